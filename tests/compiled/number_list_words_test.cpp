// Number-list record words: best-three selection, three-element records,
// derived lists, candidate selection and the three-level record.
#include <algorithm>

#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "translator/compiled_fixture.h"
#include "word_checks.h"

namespace number_list_words_test {
constexpr UL kNums = 108520, kDerived = 108526, kParts = 106226;

class NumberListWords : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    for (UL c : {kNums, kDerived, kParts, 103376u, 98792u, 98266u}) PlantRing(c);
    sfDeclNumAtr(kNums);
    sfDeclNumAtr(kDerived);
  }

 public:
  static void PutNum(UL o, UL a, double x) {
    to = o, ta = a, stv = x, tv = CodeOf(x);
    oTP();
    stkr0();
  }
  static std::vector<double> NumsOf(UL o, UL a) {
    to = o;
    ta = a;
    tv = oque;
    oTP();
    tq3();
    std::vector<double> v = Nums(u1h);
    FreeTq3Rings();
    return v;
  }
};

// sf19588 stands in as: the element of the ring with the greatest code.
static double Greatest(const std::vector<double>& a) {
  std::vector<UL> e = CompiledTest::Elems(CodeOf(a[0]));
  return e.empty() ? 0.0 : (double)*std::max_element(e.begin(), e.end());
}

TEST_F(NumberListWords, BestThreeByLength) {
  std::vector<double> s = PlantSentinels({100367, 100817, 100967});
  SetLit(100042, 0);
  SetLit(100667, 2);
  StandIn best(19588, Greatest);
  struct {
    std::vector<UL> in, out;
    double answer;
  } const kCases[] = {
      {{}, {}, s[0]},
      {{5, 9}, {9}, s[1]},
      {{5, 9, 7, 3, 8}, {9, 8, 7}, s[2]},
  };
  for (const auto& c : kCases) {
    UL a = ListOf(c.in), b = ListOf({W("stale")});
    EXPECT_EQ(CallKeeping(19596, {(double)a, (double)b}, (long)c.out.size() - 1), c.answer);
    EXPECT_EQ(Elems(b), c.out);
    EXPECT_EQ(Elems(a), c.in) << "the given ring stays";
  }
}

TEST_F(NumberListWords, ThreeElementRecordStopsOrStoresThenWrites) {
  std::vector<double> s = PlantSentinels({95001, 104576, 104701, 104451, 95546, 101926});
  SetLit(97671, 1);
  SetLit(102876, 2);
  SetLit(103051, 3);
  SetLit(102051, 1);
  SetLit(102426, 3);
  SetLit(102776, 2);
  UL p = W("pp"), q = W("qq"), r = W("rr"), rec = W("record");
  for (double x : {1.5, 2.5, 3.5}) PutNum(p, kNums, x);
  double answer = 0;
  UL chosen = ListOf({p, q, r});
  StandIn pick(19596, [&](const std::vector<double>& a) {
    sfCpyAry(chosen, a[1]);
    return answer;
  });
  StandIn dist(19561, 42.0);
  StandIn run(19554, [](const std::vector<double>& a) {
    sfApndNum(9.5, a[3]);
    return 0.0;
  });
  UL in = ListOf({});
  answer = s[0];
  EXPECT_EQ(CallKeeping(19603, {(double)in, (double)rec, 5}, 0), s[1]);
  answer = s[2];
  EXPECT_EQ(CallKeeping(19603, {(double)in, (double)rec, 5}, 0), s[3]);
  answer = 123;
  EXPECT_EQ(CallKeeping(19603, {(double)in, (double)rec, 5}, 0), 5) << "none of the tested answers";
  EXPECT_TRUE(ValuesOf(rec, 103376).empty());
  // the chosen first element is the none value: nothing is stored
  answer = s[4];
  SetLit(101576, p);
  EXPECT_EQ(CallKeeping(19603, {(double)in, (double)rec, 5}, 0), s[5]);
  EXPECT_TRUE(ValuesOf(rec, 103376).empty());
  // the whole record
  SetLit(101576, W("nonep"));
  EXPECT_EQ(CallKeeping(19603, {(double)in, (double)rec, 5}, 39), 5);
  EXPECT_EQ(ValuesOf(rec, 103376), (std::vector<UL>{p, q, r}));
  EXPECT_EQ(NumsOf(rec, kNums), (std::vector<double>{42, 1.5, 3.5, 2.5, 9.5}));
  // run again after removing what it stored: no number it copied is left
  auto clear = [&] {
    sfDelAtr(rec, kNums);
    sf18500(rec, 103376);
  };
  clear();
  UL live = LiveCells();
  EXPECT_EQ(CallKeeping(19603, {(double)in, (double)rec, 5}, 39), 5);
  clear();
  EXPECT_EQ(LiveCells(), live);
}

// Steps 1, 2, 3 of the loop: the product, the difference, the number itself.
static void PlantDeriveLoop(double step) {
  CompiledTest::SetLit(106261, 1);
  CompiledTest::SetLit(10289, step);
  CompiledTest::SetLit(93640, 3);
  CompiledTest::SetLit(106286, 1);
  CompiledTest::SetLit(106321, 2);
  CompiledTest::SetLit(93545, 2);
  CompiledTest::SetLit(93605, 3);
}

TEST_F(NumberListWords, DerivedListsOfEveryPart) {
  PlantDeriveLoop(1);
  UL group = W("group"), x1 = W("partx"), x2 = W("party");
  Put(group, kParts, x1);
  Put(group, kParts, x2);
  for (double x : {10, 20, 30}) PutNum(x1, kNums, x);
  PutNum(x2, kNums, 4);  // one number: the walk goes on from the head
  PutNum(x1, kDerived, 99);
  UL b = ListOf({});
  for (double x : {2, 1, 1}) sfApndNum(x, b);
  EXPECT_EQ(CallKeeping(19059, {(double)group, (double)b}, 31), 0);
  EXPECT_EQ(NumsOf(x1, kDerived), (std::vector<double>{20, 19, 30})) << "the old list is gone";
  EXPECT_EQ(NumsOf(x2, kDerived), (std::vector<double>{8, -1, 4}));
  // run again: the same lists, and nothing copied is left
  UL live = LiveCells();
  EXPECT_EQ(CallKeeping(19059, {(double)group, (double)b}, 0), 0);
  EXPECT_EQ(NumsOf(x1, kDerived), (std::vector<double>{20, 19, 30}));
  EXPECT_EQ(LiveCells(), live);
}

TEST_F(NumberListWords, DerivationLoopThatNeverReachesItsEndIsCut) {
  PlantDeriveLoop(0);
  UL group = W("group"), x1 = W("partx");
  Put(group, kParts, x1);
  PutNum(x1, kNums, 10);
  UL b = ListOf({});
  sfApndNum(2, b);
  gTextLog.clear();
  // the loop stops after its last allowed step: one attribute cell and a
  // stored number (a value cell and its variable of five) per step
  EXPECT_EQ(CallKeeping(19059, {(double)group, (double)b}, 1 + 1000 * 6), 0);
  EXPECT_TRUE(Drawn("Er.DeriveListStepOvr")) << Screen();
  EXPECT_FALSE(NumsOf(x1, kDerived).empty());
  sfDelAtr(x1, kDerived);
}

TEST_F(NumberListWords, CandidateSelectionPaths) {
  std::vector<double> s = PlantSentinels({99882, 101472, 100847, 94521, 96271, 94646, 93646, 94396});
  SetLit(97146, 1);
  UL out99492 = PlantList(99492, {W("made")});
  UL cand = ListOf({W("c1"), W("c2")}), lists = ListOf({cand});
  UL parts = ListOf({}), g1 = W("g1"), groups = ListOf({g1});
  W("w1"), W("w2");
  Put(g1, kParts, W("z"));
  Put(g1, kParts, W("keep"));
  UL d = ListOf({W("stale")});
  // the record of candidate cN is the object recN
  UL rec1 = W("rec1"), rec2 = W("rec2");
  StandIn build(19863, [&](const std::vector<double>& a) { return a[0] == W("c1") ? rec1 : rec2; });
  // no record of the candidates' kind in a group
  {
    StandIn inGroup(19945, 0.0);
    StandIn makeGroups(19953, [&](const std::vector<double>& a) { return a[1] == rec1 ? s[0] : 0; });
    EXPECT_EQ(CallKeeping(19961, {(double)parts, (double)lists, (double)groups, (double)d}, 6), s[2]);
    EXPECT_EQ(Elems(d), std::vector<UL>{W("made")});
    EXPECT_EQ(sfTripleHolds(98792, 98266, rec1), 1);
    EXPECT_EQ(makeGroups.Calls(), 2u);
    EXPECT_EQ(makeGroups.Args(0)[3], 99492);
  }
  {
    StandIn inGroup(19945, 0.0);
    StandIn makeGroups(19953, 0.0);
    EXPECT_EQ(CallKeeping(19961, {(double)parts, (double)lists, (double)groups, (double)d}, -1), s[1]);
    EXPECT_TRUE(Elems(d).empty());
  }
  // records in a group: the groups that match part by part
  StandIn inGroup(19945, [&](const std::vector<double>& a) {
    sfApndVal(W("z"), a[1]);
    return 0.0;
  });
  StandIn listing(19809, [&](const std::vector<double>& a) {
    sfApndVal(W("w1"), a[1]);
    sfApndVal(W("w2"), a[1]);
    return 0.0;
  });
  {
    std::vector<std::vector<UL>> seen;
    StandIn match(19928, [&](const std::vector<double>& a) {
      seen.push_back(Elems(CodeOf(a[2])));
      return a[0] == W("w2") ? s[3] : 0;
    });
    EXPECT_EQ(CallKeeping(19961, {(double)parts, (double)lists, (double)groups, (double)d}, 1), s[7]);
    EXPECT_EQ(Elems(d), std::vector<UL>{W("w2")});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], std::vector<UL>{W("keep")}) << "the group's parts without the record";
  }
  {
    StandIn match(19928, 0.0);
    StandIn makeGroups(19953, [&](const std::vector<double>&) { return s[4]; });
    EXPECT_EQ(CallKeeping(19961, {(double)parts, (double)lists, (double)groups, (double)d}, 0), s[6]);
    EXPECT_EQ(Elems(d), std::vector<UL>{W("made")});
    sfClearRing(out99492);
    EXPECT_EQ(CallKeeping(19961, {(double)parts, (double)lists, (double)groups, (double)d}, -1), s[5]);
  }
}

TEST_F(NumberListWords, ThreeLevelRecordTakenApart) {
  StandIn remove(21822, [](const std::vector<double>& a) { return sf18500(a[0], a[1]); });
  UL a = W("top"), c = W("down1"), e = W("down2"), b1 = W("atrb"), dkeep = W("atrkeep");
  UL d1 = W("atrd"), f1 = W("atrf");
  UL v = NewEmptyRing(), w = NewEmptyRing();
  Put(a, b1, W("bv"));
  Put(a, dkeep, W("kv"));
  Put(a, c, v);
  Put(v, d1, W("dv"));
  Put(v, e, w);
  Put(w, f1, W("fv"));
  UL listB = ListOf({b1, c}), listD = ListOf({d1, e}), listF = ListOf({f1});
  EXPECT_EQ(CallKeeping(21836, {(double)a, (double)listB, (double)c, (double)listD, (double)e, (double)listF}, -22), 0);
  EXPECT_TRUE(ValuesOf(a, b1).empty());
  EXPECT_TRUE(ValuesOf(a, c).empty());
  EXPECT_EQ(ValuesOf(a, dkeep), std::vector<UL>{W("kv")}) << "an attribute b does not name";
  EXPECT_EQ(te[v], TeFree);
  EXPECT_EQ(te[w], TeFree);
  EXPECT_EQ(remove.Calls(), 3u);
  // empty lists: only an object already empty is freed
  UL none = ListOf({});
  EXPECT_EQ(CallKeeping(21836, {(double)a, (double)none, 0, (double)none, 0, (double)none}, 0), 0);
  EXPECT_NE(te[a], TeFree);
  UL bare = NewEmptyRing();
  EXPECT_EQ(CallKeeping(21836, {(double)bare, (double)none, 0, (double)none, 0, (double)none}, -1), 0);
  EXPECT_EQ(te[bare], TeFree);
}
}  // namespace number_list_words_test
