// Verdict counts: which marked records match, the predicted verdict from the
// two counts, and learning a verdict (a count raised up to the limit, or a
// new marked record).
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "entry_fixture.h"

namespace verdict_counts_test {

class VerdictCounts : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Heads({108574, 108596, 108615, 97812, 100296, 103510, 90337, 97737, 108930, 108918, 108925});
    sfDeclNumAtr(108918);
    sfDeclNumAtr(108925);
    SetLit(10289, 1);
    kind = O("kind");
    a = O("a"), m1 = O("m1"), m2 = O("m2"), u = O("u");
    for (UL r : {a, m1, u, m2}) Put(r, 108574, kind);
    for (UL r : {a, m1, m2}) Mark(r, 108615);
  }
  UL kind, a, m1, m2, u;
};

class VerdictMatching : public VerdictCounts {
 protected:
  void SetUp() override {
    VerdictCounts::SetUp();
    PlantZeros({181256, 181261, 181266, 181315});
    for (UL c : {181320, 181359, 181432}) SetLit(c, 1);
    SetLit(181337, W("nomatch"));
    SetLit(181344, W("plain"));
    SetLit(181407, W("yes"));
    SetLit(181365, 4);
    r_ = PlantSentinels({181290});
    SetLit(181275, 1);
  }
  std::vector<double> r_;
};

TEST_F(VerdictMatching, FirstMatchingMarkedRecordOfTheKind) {
  StandIn writer(22845, 0.0);
  StandIn cmp(21969, [&](const std::vector<double>& v) {
    return CodeOf(v[1]) == m1 ? (double)W("nomatch") : 1.0;
  });
  UL d = ListOf({W("stale")});
  oifret = 0;
  EXPECT_EQ(CallKeeping(21895, {(double)a, (double)W("plain"), 3, (double)d}, 0), 1);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Elems(d), (std::vector<UL>{m2})) << "m1 does not match, u is not marked, a is not its own match";
  ASSERT_EQ(cmp.Calls(), 2u);
  EXPECT_EQ(cmp.Args(0), (std::vector<double>{(double)a, (double)m1, 3}));
  ASSERT_EQ(writer.Calls(), 1u);
  // no candidate matches: the start flag answers
  StandIn none(21969, (double)W("nomatch"));
  EXPECT_EQ(CallKeeping(21895, {(double)a, (double)W("plain"), 3, (double)d}, -1), 0);
  EXPECT_EQ(oifret, 0u);
  EXPECT_TRUE(Elems(d).empty());
}

TEST_F(VerdictMatching, KindUnder108596AndNoKind) {
  StandIn writer(22845, 0.0);
  StandIn cmp(21969, 1.0);
  UL k2 = O("k2"), b = O("b"), c = O("c");
  Put(b, 108596, k2);
  Put(c, 108596, k2);
  Mark(c, 108615);
  UL d = ListOf({});
  EXPECT_EQ(CallKeeping(21895, {(double)b, (double)W("plain"), 0, (double)d}, 1), 1);
  EXPECT_EQ(Elems(d), (std::vector<UL>{c}));
  EXPECT_EQ(CallKeeping(21895, {(double)O("kindless"), (double)W("plain"), 0, (double)d}, -1), r_[0]);
  EXPECT_EQ(oifret, 1u);
}

TEST_F(VerdictMatching, SituationComparedUnlessTheModeSkipsIt) {
  StandIn writer(22845, 0.0);
  StandIn cmp(21969, 1.0);
  UL sit = O("sit"), other = O("othersit");
  Put(a, 97812, sit);
  SetLit(181379, sit);
  std::vector<std::vector<double>> asked;
  StandIn value(22911, [&](const std::vector<double>& v) {
    asked.push_back(v);
    sfApndNum(5, v[3]);  // a number variable, freed by the caller
    return CodeOf(v[0]) == other ? (double)W("yes") : 0.0;
  });
  UL d = ListOf({});
  g90695 = 4;  // the situation equals the skip value: every candidate is passed over
  EXPECT_EQ(CallKeeping(21895, {(double)a, (double)other, 0, (double)d}, 0), 0);
  EXPECT_TRUE(asked.empty());
  g90695 = 0;
  EXPECT_EQ(CallKeeping(21895, {(double)a, (double)other, 0, (double)d}, 1), 1);
  EXPECT_EQ(Elems(d), (std::vector<UL>{m1}));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0][1], sit);
  EXPECT_EQ(asked[0][2], oVC(181386));
}

TEST_F(VerdictCounts, PredictionFromTheCountsOfTheFirstMatch) {
  PlantZeros({181872});
  SetLit(181867, W("nomatch"));
  std::vector<double> r = PlantSentinels({181898});
  SetLit(181881, 1);
  SetLit(181903, 2);
  SetLit(181908, 2);
  struct Case {
    double yes, no, fYes, fNo;
    UL want;
  } cases[] = {{5, 2, 2, 2, 103510}, {2, 5, 2, 2, 90337}, {4, 2, 2, 2, 111237}, {3, 3, 1, 1, 111237},
               {1, 0, 7, 7, 103510}};
  for (const Case& c : cases) {
    SetLit(181903, c.fYes);
    SetLit(181908, c.fNo);
    UL x = onewNoHis();
    PutNum(x, 108918, c.yes);
    PutNum(x, 108925, c.no);
    StandIn match(21895, [&](const std::vector<double>& v) {
      sfApndVal(x, v[3]);
      return 1.0;
    });
    EXPECT_EQ(CallKeeping(21902, {(double)a, 0, 0}, 0), (double)c.want) << c.yes << " " << c.no;
  }
  StandIn nomatch(21895, (double)W("nomatch"));
  EXPECT_EQ(CallKeeping(21902, {(double)a, 0, 0}, 0), 111237);
  StandIn empty(21895, 1.0);
  oifret = 0;
  EXPECT_EQ(CallKeeping(21902, {(double)a, 0, 0}, 0), r[0]);
  EXPECT_EQ(oifret, 1u);
}

TEST_F(VerdictCounts, TwoFixedSettings) {
  std::vector<double> s = PlantSentinels({182184, 181638, 180979, 180335});
  StandIn predict(21902, 90337.0);
  EXPECT_EQ(CallKeeping(22005, {(double)a}, 0), 90337);
  EXPECT_EQ(CallKeeping(22015, {(double)a}, 0), 90337);
  ASSERT_EQ(predict.Calls(), 2u);
  EXPECT_EQ(predict.Args(0), (std::vector<double>{(double)a, s[0], s[1]}));
  EXPECT_EQ(predict.Args(1), (std::vector<double>{(double)a, s[2], s[3]}));
}

class Learning : public VerdictCounts {
 protected:
  void SetUp() override {
    VerdictCounts::SetUp();
    PlantZeros({179103, 179366, 177318, 179498});
    SetLit(178998, 1);
    SetLit(179067, 5);
    SetLit(179489, 1);
    SetLit(176350, 1);
    SetLit(176674, 0);
    obj = O("obj"), k = O("k");
    Put(obj, 97737, k);
  }
  UL obj, k;
};

TEST_F(Learning, CountRisesUpToTheLimit) {
  StandIn trace(22812, 0.0);
  UL x = onewNoHis();
  PutNum(x, 108918, 3);
  PutNum(x, 108925, 5);
  StandIn match(21895, [&](const std::vector<double>& v) {
    sfApndVal(x, v[3]);
    return 1.0;
  });
  Put(obj, 100296, 103510);
  CallKeeping(22222, {(double)obj, 0}, 0);
  EXPECT_EQ(ValuesOf(x, 108918).size(), 1u);
  EXPECT_EQ(First(x, 108918), 4);
  EXPECT_EQ(First(x, 108925), 5);
  // at the limit the count is stored back unchanged
  to = obj, ta = 100296, tv = 103510;
  oTP();
  tkw0();
  Put(obj, 100296, 90337);
  CallKeeping(22222, {(double)obj, 0}, 0);
  EXPECT_EQ(ValuesOf(x, 108925).size(), 1u);
  EXPECT_EQ(First(x, 108925), 5);
  EXPECT_EQ(First(x, 108918), 4);
  EXPECT_EQ(match.Args(0)[0], k) << "a record without entries is matched itself";
}

TEST_F(Learning, NoMatchMarksTheRecordWithAFirstCount) {
  StandIn trace(22812, 0.0);
  StandIn nomatch(21895, 0.0);
  UL sit = O("sit");
  Put(obj, 100296, 103510);
  CallThenUndo(22222, {(double)obj, (double)sit}, [&] {
    EXPECT_TRUE(Holds(k, 108615, 108615));
    EXPECT_EQ(First(k, 108918), 1);
    EXPECT_EQ(First(k, 108925), 0);
    EXPECT_TRUE(Holds(k, 97812, sit));
    sfDelAtr(k, 108918);
    sf18500(k, 108615);
    sf18500(k, 97812);
  });
  // a verdict other than yes or no: marked, without a count, without the
  // situation when it is the none value
  UL obj2 = O("obj2"), k2 = O("k2");
  Put(obj2, 97737, k2);
  Put(obj2, 100296, W("maybe"));
  sf22222(obj2, 0);
  EXPECT_TRUE(Holds(k2, 108615, 108615));
  EXPECT_TRUE(ValuesOf(k2, 108918).empty());
  EXPECT_TRUE(ValuesOf(k2, 108925).empty());
  EXPECT_TRUE(ValuesOf(k2, 97812).empty());
}

TEST_F(Learning, RecordWithEntriesIsLearnedThroughADerivedRecord) {
  StandIn trace(22812, 0.0);
  StandIn nomatch(21895, 0.0);
  UL derived = O("derived");
  StandIn derive(21771, (double)derived);
  Put(k, 108930, O("entry"));
  Put(obj, 100296, 90337);
  sf22222(obj, 0);
  EXPECT_TRUE(Holds(derived, 108615, 108615));
  EXPECT_EQ(First(derived, 108925), 1);
  EXPECT_FALSE(Holds(k, 108615, 108615));
  EXPECT_EQ(nomatch.Args(0)[0], derived);
}

TEST_F(Learning, NoVerdictOrNoRecordDoesNothing) {
  StandIn match(21895, 1.0);
  CallKeeping(22222, {(double)obj, 0}, 0);
  UL bare = O("bare");
  Put(bare, 100296, 103510);
  CallKeeping(22222, {(double)bare, 0}, 0);
  EXPECT_EQ(match.Calls(), 0u);
}

}  // namespace verdict_counts_test
