// Association entries, similarity filters and ranking.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"

namespace assoc_entries_test {
class AssocEntries : public CompiledTest {
 public:
  static void PutNum(UL o, UL atr, double x) {
    sfDeclNumAtr(atr);
    to = o;
    ta = atr;
    stv = x;
    oTP();
    stkr0();
  }
  // The ranking's literals: any element qualifies, turns enough for all.
  static void RankLits(double least = 1, double limit = 1000) {
    SetLit(183891, least);
    SetLit(183886, 0);
    SetLit(10289, 1);
    SetLit(183896, limit);
    SetLit(183924, 0);
    SetLit(183929, 1e9);
  }
  // A new entry of owner o: associated value a, compared value b, count s
  // (no count when s is negative).
  static UL Entry(UL o, UL a, UL b, double s) {
    UL e = onewNoHis();
    Put(o, 181636, e);
    Put(e, 181580, a);
    Put(e, 182268, b);
    if (s >= 0) PutNum(e, 106421, s);
    return e;
  }
  static bool Holds(UL o, UL a, UL v) { return sfTripleHolds(o, a, v) == 1; }
};

TEST_F(AssocEntries, RankingByNumbersLargestFirst) {
  RankLits();
  UL a = W("ra"), b = W("rb"), c = W("rc");
  struct {
    std::vector<UL> vals;
    std::initializer_list<double> nums;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {{a, b, c}, {5, 7, 7}, {c, b, a}, "ties go to the later element"},
      {{a, b, c}, {1, 2}, {b, a, c}, "past the end of B the numbers read 0"},
      {{a, 94702, c}, {1, 9, 3}, {c, a, 94702}, "the place-holder is never picked: it follows the picks"},
      {{a, b, c}, {5, -2e9, 7}, {c, a, b}, "a number below the bound is never picked: it follows the picks"},
      {{a}, {4}, {a}, "no more elements than cell 183891: unchanged"},
  };
  for (const auto& k : kCases) {
    UL A = ListOf(k.vals), B = NumRing(k.nums);
    Call(21861, {(double)A, (double)B});
    EXPECT_EQ(Elems(A), k.want) << k.what;
    sfDelSubRings(B);
  }
}

TEST_F(AssocEntries, RankingTurnLimitLeavesTheRingAsItCame) {
  RankLits(1, 2);
  PlantWord(183920, "RankTurnsOvr");
  UL A = ListOf({W("la"), W("lb"), W("lc")}), B = NumRing({1, 2, 3});
  Call(21861, {(double)A, (double)B});
  EXPECT_EQ(Elems(A), (std::vector<UL>{W("la"), W("lb"), W("lc")})) << "no place-holder left behind";
  EXPECT_TRUE(Drawn("RankTurnsOvr"));
  sfDelSubRings(B);
}

TEST_F(AssocEntries, RankedListsGiveEachOnceWithItsFirstCount) {
  RankLits();
  SetLit(189809, W("skipval"));
  SetLit(195541, W("skipowner"));
  UL o = W("owner"), a1 = W("a1"), a2 = W("a2"), v = W("v");
  Entry(o, a1, v, 3);
  Entry(o, a2, v, 5);
  Entry(o, a1, v, 9);
  Entry(o, W("skipval"), v, 99);
  UL out = ListOf({W("stale")});
  EXPECT_EQ(Call(23335, {(double)o, (double)out}, Becomes(out, 2)), (double)out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{a2, a1})) << "a1 keeps 3, its first count";

  UL o1 = W("o1"), o2 = W("o2"), x = W("x");
  Entry(o1, x, v, 2);
  Entry(o2, x, v, 8);
  Entry(o1, x, v, 20);
  Entry(W("skipowner"), x, v, 50);
  EXPECT_EQ(Call(23325, {(double)x, (double)out}, Becomes(out, 2)), (double)out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{o2, o1}));
}

TEST_F(AssocEntries, CollectingAssociatedValuesByBoundAndScore) {
  RankLits();
  SetLit(182318, W("skipa"));
  SetLit(180568, W("anyv"));
  SetLit(179788, 0);
  SetLit(180567, 1);
  StandIn t1(25018, 0.0), t2(22812, 0.0);
  UL o = W("owner"), good = W("good"), bad = W("bad");
  Entry(o, W("p"), good, 4);
  Entry(o, W("q"), bad, 8);
  Entry(o, W("r"), good, 1);
  Entry(o, W("skipa"), good, 9);
  // the score: 1 for the good compared value, with a number in its ring as
  // the real one leaves
  StandIn score(22911, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    sfApndNum(7, a[3]);
    return a[1] == good ? 1.0 : 0.0;
  });
  UL out = ListOf({});
  struct {
    UL v;
    double lb;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {W("anyv"), 0, {W("q"), W("p"), W("r")}, "any value: all but the skipped, by count"},
      {W("anyv"), 2, {W("q"), W("p")}, "below the lower bound: out"},
      {W("someval"), 0, {W("p"), W("r")}, "by score: only the good compared value"},
  };
  for (const auto& k : kCases) {
    Call(21870, {(double)o, (double)k.v, k.lb, (double)out}, Becomes(out, k.want.size()));
    EXPECT_EQ(Elems(out), k.want) << k.what;
  }
}

TEST_F(AssocEntries, FindingAnEntryStopsAtTheFirstAndFreesEveryScore) {
  SetLit(184120, 0);
  SetLit(184133, 1);  // found: the walk passes the rest
  SetLit(184138, W("nov"));
  SetLit(184143, W("anyw"));
  SetLit(184148, 1);
  SetLit(184153, 0);
  SetLit(184196, 1);
  UL o = W("owner"), x = W("x"), y = W("y"), good = W("good"), bad = W("bad");
  Entry(o, x, good, -1);
  UL e2 = Entry(o, y, bad, -1);
  UL e3 = Entry(o, y, good, -1);
  Entry(o, y, good, -1);
  StandIn score(22911, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    sfApndNum(7, a[3]);
    return a[1] == good ? 1.0 : 0.0;
  });
  UL out = ListOf({});
  struct {
    UL v, w;
    double flag;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {y, W("anyw"), 1, {e2}, "any w: the first entry of v"},
      {y, W("w"), 1, {e3}, "by score: the first that passes, and only it"},
      {W("z"), W("w"), 0, {}, "no entry of v"},
      {W("nov"), W("anyw"), 0, {}, "v of cell 184138 passes every entry"},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(21878, {(double)o, (double)k.v, (double)k.w, (double)out}, Becomes(out, k.want.size())), k.flag)
        << k.what;
    EXPECT_EQ(oifret, (UL)k.flag) << k.what;
    EXPECT_EQ(Elems(out), k.want) << k.what;
  }
}

TEST_F(AssocEntries, DeletingEntriesAndTheOwnerFromTheList) {
  SetLit(184120, 0);
  SetLit(184133, 1);
  SetLit(184138, W("nov"));
  SetLit(184143, W("anyw"));
  SetLit(184148, 1);
  SetLit(184196, 1);
  SetLit(184386, 0);
  SetLit(184420, 0);
  StandIn tr(22805, 0.0);
  StandIn clear(21844, [](const std::vector<double>& a) {
    sf18500(a[0], 181580);
    sf18500(a[0], 182268);
    return 0.0;
  });
  UL o = W("owner"), other = W("other"), y = W("y"), z = W("z"), v = W("v");
  UL owners = PlantList(90745, {other, o});
  UL e1 = Entry(o, y, v, -1);
  UL e2 = Entry(o, z, v, -1);
  // an entry is its head, its two triples and its place under 181636 (a
  // value cell and the back-link; the attribute cell too with the last one)
  const long kEntry = 1 + 2 * 3 + 2;
  Call(22199, {(double)o, (double)y, (double)W("anyw")}, -kEntry);
  EXPECT_FALSE(Holds(o, 181636, e1));
  EXPECT_TRUE(Holds(o, 181636, e2));
  EXPECT_EQ(Elems(owners), (std::vector<UL>{other, o})) << "an entry is left";
  Call(22199, {(double)o, (double)W("absent"), (double)W("anyw")});
  // the last entry: the owner's ring empties, the owner is freed and leaves
  // the owner list
  Call(22199, {(double)o, (double)z, (double)W("anyw")}, -kEntry - 1 - 1 - 1);
  EXPECT_EQ(Elems(owners), (std::vector<UL>{other}));
}

TEST_F(AssocEntries, SweepPassesTheLastComparedValueToPhaseThree) {
  PlantZeros({182722, 182747, 180641, 181939, 183757, 183801, 182631});
  SetLit(183905, 2);  // weak: a count of at most 2
  SetLit(181890, W("keep"));
  StandIn tr(25150, 0.0);
  StandIn cell(22030, 7.0);  // every count has its cell
  StandIn del(22199, 0.0);
  StandIn drop(21815, 0.0);
  StandIn find(22876, 5.0);
  StandIn clean(22177, 0.0);
  PlantRing(90739, true);
  PlantRing(178888);
  UL o = W("owner"), u = W("u");
  PlantList(90745, {o});
  Entry(o, W("weakval"), W("b1"), 1);
  Entry(o, W("keep"), W("b2"), 1);
  Entry(o, W("strong"), W("blast"), 5);
  Put(178888, 180371, u);
  Call(22207, {(double)W("arg")});
  ASSERT_EQ(del.Calls(), 1u) << "only the weak entry whose value is not kept";
  EXPECT_EQ(del.Args(0), (std::vector<double>{(double)o, (double)W("weakval"), (double)W("b1")}));
  ASSERT_EQ(clean.Calls(), 1u);
  EXPECT_EQ(clean.Args(0), (std::vector<double>{(double)u, (double)W("blast")}))
      << "the 182268 value read last in phase 1, not u's own";
  // no entry read in phase 1: the argument
  sfClearRing(90745);
  Call(22207, {(double)W("arg")});
  EXPECT_EQ(clean.Args(1)[1], (double)W("arg"));
}

TEST_F(AssocEntries, MarkedRecordsWithoutBothCountsLeaveTheirList) {
  PlantZeros({182722, 182747, 181939, 183757});
  SetLit(183801, 11);
  SetLit(182631, 12);
  StandIn tr(25150, 0.0);
  StandIn find(22876, 0.0);
  StandIn clean(22177, 0.0);
  UL full = W("full"), half = W("half");
  StandIn cell(22030, [&](const std::vector<double>& a) {
    if (a[0] == full) return a[1] == 108918 ? 11.0 : 12.0;
    return a[1] == 108918 ? 11.0 : 0.0;
  });
  StandIn drop(21815, 0.0);
  PlantRing(90745, true);
  PlantRing(178888);
  UL marked = PlantList(90739, {full, half});
  Call(22207, {0}, -1);  // half leaves the list: one list cell
  EXPECT_EQ(Elems(marked), (std::vector<UL>{full}));
  ASSERT_EQ(drop.Calls(), 1u);
  EXPECT_EQ(drop.Args(0), (std::vector<double>{(double)half, 90806}));
}

TEST_F(AssocEntries, FirstCommonDependant) {
  std::vector<double> s = PlantSentinels({186681, 186726, 186732});
  SetLit(186582, 0);
  SetLit(186607, 1);
  SetLit(186587, 0);
  SetLit(10289, 1);
  SetLit(186641, 1);
  SetLit(186624, 0);
  SetLit(186653, 1);
  SetLit(186660, 0);
  SetLit(186712, 3);
  UL a = W("a"), b = W("b"), x = W("x"), c = W("c");
  PlantRing(186697);
  Put(x, 186697, 186697);
  StandIn deps(19406, [&](const std::vector<double>& args) {
    sfClearRing(args[1]);
    std::vector<UL> l = args[0] == a ? std::vector<UL>{a, x, c} : std::vector<UL>{b, c, x};
    if (args[0] == W("lone")) l = {W("lone")};
    for (UL v : l) sfApndVal(v, args[1]);
    return args[1];
  });
  struct {
    UL first, second;
    double iMax;
    double want;
    const char* what;
  } const kCases[] = {
      {a, b, 2, s[1], "x: second in a's list, third in b's, marked"},
      {a, b, 1, s[2], "past the depth limit of a's list"},
      {a, W("lone"), 9, s[0], "nothing in common"},
      {b, a, 9, s[2], "c comes first from b's side and has no mark"},
  };
  for (const auto& k : kCases) {
    SetLit(186700, k.iMax);
    EXPECT_EQ(Call(22893, {(double)k.first, (double)k.second}), k.want) << k.what;
  }
}

TEST_F(AssocEntries, SimilarityFiltersKeepWhatPasses) {
  SetLit(184656, 0);
  SetLit(187724, W("anyb"));
  SetLit(187554, W("anyz"));
  SetLit(186005, W("anyb"));
  SetLit(182635, W("anyz"));
  StandIn t(22812, 0.0);
  UL zGood = W("zgood"), zBad = W("zbad"), b = W("b");
  StandIn score(22911, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    sfApndNum(3, a[3]);
    oifret = a[0] == zGood ? 1 : 0;
    return (double)oifret;
  });
  UL x1 = W("x1"), x2 = W("x2"), x3 = W("x3"), x4 = W("x4");
  Put(x1, 184985, W("anyz"));
  Put(x2, 184985, zGood);
  Put(x3, 184985, zBad);
  UL r = ListOf({x1, x2, x3});
  Call(22941, {(double)r, (double)b, 0}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{x1, x2}));
  r = ListOf({x1, x3});
  Call(22941, {(double)r, (double)W("anyb"), 0});
  EXPECT_EQ(Elems(r), (std::vector<UL>{x1, x3})) << "any b keeps every element";

  // through 184858: an element without one is dropped
  UL y1 = W("y1"), y2 = W("y2"), y3 = W("y3");
  for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}, std::pair{x3, y3}}) Put(x, 184858, y);
  Put(y1, 184985, zBad);
  Put(y2, 184985, zGood);
  Put(y3, 184985, zBad);
  r = ListOf({x1, x2, x3, x4});
  Call(22932, {(double)r, (double)b, 0}, Becomes(r, 1));
  EXPECT_EQ(Elems(r), (std::vector<UL>{x2}));
}

TEST_F(AssocEntries, TypeListOverlap) {
  PlantZeros({180325, 180417, 183658, 184104, 184610, 184800, 185045, 185015, 185000, 184980});
  PlantZeros({184895, 184840, 184620});
  for (UL c : {184930u, 184955u, 185115u, 185140u, 184775u, 184780u, 184700u, 184640u, 182987u}) SetLit(c, 1);
  std::vector<double> s = PlantSentinels({182524, 181037});
  UL a = W("a"), b = W("b"), ta = W("ta"), tb = W("tb"), ca = W("ca"), cb = W("cb");
  UL atr1 = W("atr1"), atr2 = W("atr2"), atr3 = W("atr3"), atr4 = W("atr4");
  Put(a, 182535, ta);
  Put(ta, 184360, ca);
  Put(ca, 184755, atr1);
  Put(ca, 184755, atr2);
  Put(b, 182535, tb);
  Put(tb, 184360, cb);
  Put(cb, 184755, atr4);
  UL c1 = W("c1"), c2 = W("c2"), c3 = W("c3");
  Put(c1, atr2, W("x"));
  Put(c2, atr3, W("x"));
  Put(c3, atr2, W("x"));
  Put(c3, 108930, W("entry"));
  UL noType = W("notype");
  struct {
    UL a, b, c;
    bool stand;  // an object that stands for a, with a record holding atr4
    double want;
    const char* what;
  } const kCases[] = {
      {a, b, c1, false, s[0], "a's class lists an attribute of c"},
      {a, b, c2, false, s[1], "no overlap, nothing stands for a"},
      {a, b, c2, true, s[0], "b's class lists an attribute of what stands for a"},
      {a, a, c1, false, s[1], "a equal to b"},
      {a, b, c3, false, s[1], "c with entries"},
      {noType, b, c1, false, s[1], "a without a type"},
  };
  for (const auto& k : kCases) {
    if (k.stand) {
      Put(W("o"), 184985, a);
      Put(W("o"), 97837, W("prec"));
      Put(W("prec"), atr4, W("y"));
    }
    EXPECT_EQ(Call(22903, {(double)k.a, (double)k.b, (double)k.c}), k.want) << k.what;
    EXPECT_EQ(oifret, k.want == s[0] ? 1u : 0u) << k.what;
  }
}

TEST_F(AssocEntries, GatheringOverDependants) {
  PlantZeros({193557, 193792, 195364});
  StandIn t1(25150, 0.0), t2(25018, 0.0), t3(25011, 0.0);
  UL obj = W("obj"), dep = W("dep");
  StandIn deps(19406, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    sfApndVal(obj, a[1]);
    sfApndVal(dep, a[1]);
    return a[1];
  });
  const UL sObj = W("sobj"), sDep = W("sdep"), tObj = W("tobj");
  StandIn listed(22170, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    sfApndVal(a[0] == obj ? sObj : sDep, a[3]);
    return 0.0;
  });
  StandIn assoc(21870, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    sfApndVal(a[0] == obj ? tObj : sObj, a[3]);
    return 0.0;
  });
  UL out = ListOf({W("stale")});
  Call(23281, {(double)obj, (double)W("b"), (double)W("c"), (double)out}, Becomes(out, 3));
  EXPECT_EQ(Elems(out), (std::vector<UL>{sObj, tObj, sDep})) << "each value once, in the order met";
  EXPECT_EQ(assoc.Args(1)[2], (double)W("c"));
}

}  // namespace assoc_entries_test
