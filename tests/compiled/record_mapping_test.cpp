// The evaluation of decision records, CandRec records from a template, the
// RelationRec builder and the two argument orders of the verb runner. The
// stored verbs, the record matcher and the CandRec builder are stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace record_mapping_test {

class RecordMapping : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({497596, 499776, 493573, 497551, 98266, 483942, 97837, 98162, 333184, 108911, 307681, 315153,
           125306, 94253});
    PlantRing(88735, true);
    SetLit(170166, 0);  // the closure's none
    SetLit(480609, 0);  // the memo look-up: nothing found, still searching
    SetLit(489168, 0);
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{493219, Sentinel(1)},
                                                          {493823, 1},
                                                          {494073, 0},
                                                          {494571, 0},
                                                          {495979, 1},
                                                          {495198, 0},
                                                          {495823, 1},
                                                          {496448, 1},
                                                          {494659, 0}})
      SetLit(c, x);
  }
  // A case of record d: condition pairs (element, kind) and its result.
  static UL Case(UL d, std::vector<std::pair<UL, UL>> conds, UL result) {
    UL z = Obj();
    Put(d, 499776, z);
    for (auto [e, k] : conds) {
      Put(z, 493573, e);
      Put(z, 493573, k);
    }
    Put(z, 497551, result);
    return z;
  }
};

TEST_F(RecordMapping, CasesOverMappedElementsTheLaterHoldingCaseWins) {
  UL D = Obj(), e1 = Obj(), e2 = Obj();
  UL v1 = PlantRing(1900901), v2 = PlantRing(1900902), kind = PlantRing(1900903);
  PlantChain(98266, {kind, v1});  // kind reaches v1
  Put(D, 497596, e1);
  Put(D, 497596, e2);
  Put(D, 497596, e1);  // met twice: its verb runs once
  UL r1 = PlantRing(1900911), r2 = PlantRing(1900912), r3 = PlantRing(1900913);
  Case(D, {{e1, kind}}, r1);             // holds through 98266
  Case(D, {{e1, kind}, {e2, kind}}, r2); // e2 maps to v2: fails
  Case(D, {{e2, v2}}, r3);               // holds, and comes later
  StandIn verbs(32616, [&](const std::vector<double>& a) {
    return CodeOf(a[4]) == e1 ? (double)v1 : (double)v2;
  });
  EXPECT_EQ(Checked([&] { return sf32674(D, 1, 2, 3, 4); }, 4), r3);
  EXPECT_EQ(verbs.Calls(), 2u);
  EXPECT_EQ(verbs.Args(0), (std::vector<double>{1, 2, 3, 4, (double)e1}));
  EXPECT_EQ(ElemsOf(88735), (std::vector<UL>{e1, v1, e2, v2}));
  // a record without cases
  UL bare = Obj();
  Put(bare, 497596, e1);
  EXPECT_EQ(Checked([&] { return sf32674(bare, 1, 2, 3, 4); }), Sentinel(1));
  EXPECT_EQ(verbs.Calls(), 2u) << "e1 comes from the memo ring";
}

TEST_F(RecordMapping, NestedRecordsAndARecordThatHoldsItself) {
  UL D = Obj(), N = Obj(), e = Obj();
  UL v = PlantRing(1901001), rN = PlantRing(1901002), rD = PlantRing(1901003);
  Put(N, 497596, e);
  Case(N, {{e, v}}, rN);
  Put(D, 497596, N);
  Case(D, {{N, rN}}, rD);
  StandIn verbs(32616, (double)v);
  EXPECT_EQ(Checked([&] { return sf32674(D, 0, 0, 0, 0); }, 4), rD);
  EXPECT_EQ(ElemsOf(88735), (std::vector<UL>{e, v, N, rN}));
  sfClearRing(88735);

  // L holds itself through M: the walk ends with the cycle's report
  UL L = Obj(), M = Obj();
  Put(L, 497596, M);
  Put(M, 497596, L);
  Case(L, {}, rD);
  Case(M, {}, rN);
  EXPECT_EQ(Checked([&] { return sf32674(L, 0, 0, 0, 0); }, 2), rD);
  EXPECT_NE(Screen().find("DecisionCycleOvr"), std::string::npos) << Screen();
  EXPECT_EQ(ElemsOf(88735), (std::vector<UL>{M, rN}));
}

TEST_F(RecordMapping, CandRecsFromParallelLists) {
  for (UL a : {106591u, 106598u, 106620u, 106627u})
    if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
  SetLit(501103, 77);
  SetLit(501108, Sentinel(2));
  UL T = Obj(), o1 = Obj(), o2 = Obj();
  Put(T, 483942, o1);
  Put(T, 483942, o2);
  for (double x : {1, 2}) PutNum(T, 106591, x);
  for (double x : {10, 20}) PutNum(T, 106598, x);
  for (double x : {0.5, 3.0}) PutNum(T, 106620, x);
  PutNum(T, 106627, 4);  // one number short
  StandIn cand(31584, 0.0);
  EXPECT_EQ(Checked([&] { return sf32681(9, T, 2); }), Sentinel(2));
  ASSERT_EQ(cand.Calls(), 2u);
  EXPECT_EQ(cand.Args(0), (std::vector<double>{(double)o1, 1, 10, 4, 9, 77}));
  EXPECT_EQ(cand.Args(1), (std::vector<double>{(double)o2, 2, 20, 0, 9, 77})) << "the missing number is 0";
}

TEST_F(RecordMapping, RelationRecordUnlessOneMatches) {
  SetLit(486588, 5);
  SetLit(499128, 1);
  SetLit(498768, Sentinel(3));
  SetLit(495051, 66);
  UL src = Obj(), m1 = Obj(), m2 = Obj();
  double members = OwnRing();
  sfApndVal(m1, members);
  sfApndVal(m2, members);
  {
    StandIn match(32582, 1.0);
    EXPECT_EQ(Checked([&] { return sf32934(src, members, 3, 4); }), Sentinel(3));
    EXPECT_EQ(match.Args(0), (std::vector<double>{(double)src, members, 3, 4, 5}));
  }
  StandIn match(32582, 0.0);
  double R = sf32934(src, members, 3, 4);
  EXPECT_EQ(ValuesOf(R, 97837), (std::vector<UL>{src}));
  EXPECT_EQ(ValuesOf(R, 98162), (std::vector<UL>{m1, m2}));
  EXPECT_EQ(ValuesOf(R, 333184), (std::vector<UL>{125306}));
  EXPECT_EQ(ValuesOf(R, 307681), (std::vector<UL>{94253}));
  EXPECT_EQ(ValuesOf(R, 315153), (std::vector<UL>{94253}));
}

TEST_F(RecordMapping, VerbRunnerArgumentOrders) {
  SetLit(501433, 31);
  SetLit(498022, 41);
  SetLit(500376, 42);
  StandIn runner(32616, 5.0);
  EXPECT_EQ(Checked([] { return sf32865(1, 2, 3, 4); }), 5);
  EXPECT_EQ(R6(runner.Args(0)), (std::vector<double>{2, 4, 31, 1, 3}));
  EXPECT_EQ(Checked([] { return sf32873(1, 2, 3); }), 5);
  EXPECT_EQ(R6(runner.Args(1)), (std::vector<double>{1, 3, 41, 42, 2}));
}

}  // namespace record_mapping_test
