// Pair rings and group sequences: de-duplication by key, the value of a key,
// reading groups, marking used values, the group sequence of related
// objects, lookups through a second attribute and entry positions, and
// pairs turned into record entries.
#include "binding_checks.h"

namespace pair_rings_test {

class PairRings : public BindingTest {
 public:
  static constexpr UL kSep = 97319;
};

TEST_F(PairRings, DedupKeepsTheFirstPairOfEachKeyInOrder) {
  DedupFlags();
  const UL a = W("ka"), b = W("kb"), c = W("kc");
  const UL v1 = W("v1"), v2 = W("v2"), v3 = W("v3"), v4 = W("v4");
  struct {
    std::vector<UL> in, want;
    const char* what;
  } const kCases[] = {
      {{}, {}, "empty"},
      {{a, v1, b, v2, a, v3}, {a, v1, b, v2}, "a later pair of a known key goes"},
      {{a, v1, a, v2, a, v3, b, v4}, {a, v1, b, v4}, "every later pair goes"},
      {{c, v1, b, v2, c, v3, a, v4}, {c, v1, b, v2, a, v4}, "kept pairs keep their order"},
      {{a, v1, b}, {a, v1}, "a lone last cell is no pair"},
  };
  for (const auto& k : kCases) {
    UL P = ListOf(k.in);
    Call(20765, {(double)P}, Becomes(P, k.want.size()));
    EXPECT_EQ(Elems(P), k.want) << k.what << ": the argument's own head holds the result";
  }
}

TEST_F(PairRings, DedupKeepsEveryPairWhenTheFlagCellsNeverKeep) {
  // A keep value that no flag reaches drops every pair.
  DedupFlags();
  SetLit(149522, 5);
  UL P = ListOf({W("ka"), W("v1"), W("kb"), W("v2")});
  Call(20765, {(double)P}, Becomes(P, 0));
  EXPECT_TRUE(Elems(P).empty());
}

TEST_F(PairRings, ValueOfAKey) {
  const std::vector<double> none = PlantSentinels({150598});
  SetLit(150219, 0);
  SetLit(147562, 1);
  const UL a = W("ka"), b = W("kb"), v1 = W("v1"), v2 = W("v2"), v3 = W("v3");
  UL P = ListOf({a, v1, b, v2, a, v3});
  struct {
    double stop;
    UL key;
    double want;
    const char* what;
  } const kCases[] = {
      {1, a, (double)v1, "the walk stops at the first hit"},
      {9, a, (double)v3, "a flag that never stops: the last hit"},
      {1, b, (double)v2, "a value is the cell after its key"},
      {1, W("kz"), none[0], "a key without a pair"},
      {1, v1, none[0], "a value is never taken for a key"},
  };
  for (const auto& k : kCases) {
    SetLit(148798, k.stop);
    EXPECT_EQ(Call(20836, {(double)P, (double)k.key}), k.want) << k.what;
  }
  // an odd ring ends at its lone last cell
  UL odd = ListOf({a, v1, b});
  SetLit(148798, 9);
  EXPECT_EQ(Call(20836, {(double)odd, (double)b}), none[0]);
}

TEST_F(PairRings, GroupsAreReadOneAfterTheOther) {
  const std::vector<double> end = PlantSentinels({148397});
  const UL x1 = W("x1"), x2 = W("x2"), y1 = W("y1");
  UL G = ListOf({x1, x2, kSep, y1, kSep});
  const UL y1Cell = tp[tp[tp[tp[G]]]];
  UL out = ListOf({W("stale")});
  double c1 = Call(20686, {(double)tp[G], (double)G, (double)out}, Becomes(out, 2));
  EXPECT_EQ(Elems(out), (std::vector<UL>{x1, x2}));
  EXPECT_EQ(c1, (double)y1Cell) << "the first cell of the next group";
  double c2 = Call(20686, {c1, (double)G, (double)out}, Becomes(out, 1));
  EXPECT_EQ(Elems(out), (std::vector<UL>{y1}));
  EXPECT_EQ(c2, (double)G) << "the last group gives the head";
  EXPECT_EQ(Call(20686, {c2, (double)G, (double)out}, Becomes(out, 0)), end[0]);
  EXPECT_TRUE(Elems(out).empty()) << "the head gives the end and an empty group";
}

TEST_F(PairRings, AGroupWithoutItsSeparatorEndsAtTheHead) {
  PlantSentinels({148397});
  UL G = ListOf({W("x1"), kSep, W("y1"), W("y2")});
  UL out = ListOf({});
  EXPECT_EQ(Call(20686, {(double)tp[tp[tp[G]]], (double)G, (double)out}, 2), (double)G);
  EXPECT_EQ(Elems(out), Ws({"y1", "y2"}));
}

TEST_F(PairRings, UsedValuesAreOverwritten) {
  const UL a = W("ua"), b = W("ub");
  UL r = ListOf({a, b, a, b, a});
  Call(20679, {(double)a, 94702, (double)r});
  EXPECT_EQ(Elems(r), (std::vector<UL>{94702, b, 94702, b, 94702}));
  UL empty = ListOf({});
  Call(20679, {(double)a, 94702, (double)empty});
  EXPECT_TRUE(Elems(empty).empty());
}

TEST_F(PairRings, GroupSequenceOfRelatedObjects) {
  PlantSentinels({95448, 98573});  // the chain values' start and no-parent cells
  const UL o1 = W("go1"), o2 = W("go2"), top = W("gtop");
  PlantChain(104685, {top, o1});
  Put(top, 104140, 104140);
  Put(o1, 99816, W("gv1"));
  Put(top, 99816, W("gvt"));
  Put(o2, 99816, W("gv2"));
  UL objs = ListOf({W("m1"), W("m2")});
  StandIn related(20002, [&](const std::vector<double>& args) {
    EXPECT_NE(CodeOf(args[0]), objs) << "a copy of the objects";
    EXPECT_EQ(Elems(CodeOf(args[0])), Elems(objs));
    EXPECT_EQ(args[1], 132357);
    sfApndVal(o1, args[2]);
    sfApndVal(o2, args[2]);
    return 0.0;
  });
  UL out = ListOf({W("stale")});
  Call(20557, {(double)objs, 2, (double)out}, Becomes(out, 5));
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("gv1"), W("gvt"), kSep, W("gv2"), kSep}));
  EXPECT_EQ(related.Calls(), 1u);
}

TEST_F(PairRings, NoRelatedObjectsGiveNoSeparator) {
  StandIn related(20002, 0.0);
  UL out = ListOf({W("stale")});
  Call(20557, {(double)ListOf({W("m1")}), 1, (double)out}, Becomes(out, 0));
  EXPECT_TRUE(Elems(out).empty());
}

TEST_F(PairRings, ValueThroughASecondAttribute) {
  const std::vector<double> none = PlantSentinels({147761});
  SetLit(148788, 0);
  SetLit(146408, 1);
  const UL obj = W("so"), a1 = W("sa1"), a2 = W("sa2"), want = W("swant");
  const UL x1 = W("sx1"), x2 = W("sx2"), x3 = W("sx3");
  for (UL x : {x1, x2, x3}) Put(obj, a1, x);
  Put(x1, a2, W("other"));
  Put(x2, a2, want);
  Put(x3, a2, want);
  struct {
    double stop;
    UL value;
    double want;
  } const kCases[] = {{1, want, (double)x2}, {7, want, (double)x3}, {1, W("nothing"), none[0]}};
  for (const auto& k : kCases) {
    SetLit(146385, k.stop);
    EXPECT_EQ(Call(20810, {(double)obj, (double)a1, (double)a2, (double)k.value}), k.want) << k.stop;
  }
}

TEST_F(PairRings, EntryNameByPosition) {
  SetLit(148372, 500);
  SetLit(150508, 500);  // the walk looks on while nothing is found
  const UL rec = W("prec");
  std::vector<UL> e = PlantRecord(rec, {{W("n1"), W("pv1")}, {W("n2"), W("pv2")}, {W("n3"), W("pv3")}});
  Put(e[0], 108836, 11);
  Put(e[1], 108836, 12);
  Put(e[2], 108836, 12);
  struct {
    double pos, want;
  } const kCases[] = {{11, (double)W("n1")}, {12, (double)W("n2")}, {13, 500}};
  for (const auto& k : kCases) EXPECT_EQ(Call(20827, {(double)rec, k.pos}), k.want) << k.pos;
}

TEST_F(PairRings, OneOfTheRecordsHasAnEntryNamedSo) {
  SetLit(149190, 0);
  SetLit(149195, 1);
  SetLit(149200, 0);
  SetLit(149205, 1);
  SetLit(149222, W("skipped"));
  SetLit(149228, 1);
  SetLit(149241, 1);
  SetLit(149253, 1);
  const UL r1 = W("hr1"), r2 = W("hr2");
  PlantRecord(r1, {{W("n1"), W("hv1")}, {W("skipped"), W("hv2")}});
  PlantRecord(r2, {{W("n3"), W("hv3")}});
  UL recs = ListOf({r1, r2});
  struct {
    UL name;
    double want;
  } const kCases[] = {{W("n3"), 1}, {W("n1"), 1}, {W("nz"), 0}, {W("skipped"), 0}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(20756, {(double)k.name, (double)recs}), k.want) << k.name;
    EXPECT_EQ(oifret, CodeOf(k.want)) << "the flag is the condition too";
  }
}

TEST_F(PairRings, ParameterPairsOfInstances) {
  SetLit(147834, W("noname"));
  SetLit(147959, W("novalue"));
  const UL i1 = W("inst1"), i2 = W("inst2");
  auto param = [&](UL inst, UL n, UL v) {
    UL e = onewNoHis();
    Put(inst, 144732, e);
    Put(e, 100111, n);
    Put(e, 136095, v);
  };
  param(i1, W("p1"), W("q1"));
  param(i1, W("noname"), W("q2"));
  param(i2, W("p3"), W("novalue"));
  param(i2, W("p4"), W("q4"));
  UL out = ListOf({W("stale")});
  Call(20730, {(double)ListOf({i1, i2}), (double)out}, Becomes(out, 4));
  EXPECT_EQ(Elems(out), Ws({"p1", "q1", "p4", "q4"}));
}

TEST_F(PairRings, PairsBecomeEntriesInEitherArgumentOrder) {
  const UL k1 = W("ek1"), k2 = W("ek2"), x1 = W("ex1"), x2 = W("ex2");
  // per pair: a new entry, (rec, 108930, X) and the entry's name and value
  const long first = kRecord + kTriple + 2 * kTriple, further = kRecord + kValue + 2 * kTriple;
  for (UL code : {21057u, 21129u}) {
    UL rec = W(code == 21057 ? "erecA" : "erecB");
    UL P = ListOf({k1, x1, k2, x2});
    std::vector<double> args = {(double)P, (double)rec};
    if (code == 21129) std::swap(args[0], args[1]);
    Call(code, args, first + further);
    std::vector<UL> es = ValuesOf(rec, 108930);
    ASSERT_EQ(es.size(), 2u) << code;
    EXPECT_EQ(First(es[0], 100111), k1);
    EXPECT_EQ(First(es[0], 100236), x1);
    EXPECT_EQ(First(es[1], 100111), k2);
    EXPECT_EQ(First(es[1], 100236), x2);
    // a second call adds the entries again
    Call(code, args, 2 * further);
    EXPECT_EQ(ValuesOf(rec, 108930).size(), 4u) << code;
    // an empty pair ring stores nothing
    std::vector<double> none = {(double)ListOf({}), (double)rec};
    if (code == 21129) std::swap(none[0], none[1]);
    Call(code, none, 0);
  }
}

}  // namespace pair_rings_test
