// The pending-item step with its rule firing: the record words of the other
// sections are stand-ins; the lists, the rules and the facts are planted.
#include <vector>

#include "face_hubs_fixture.h"

namespace rule_firing_test {

class RuleFiring : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({485687, 479629, 409345, 409520, 409645, 407704, 108596, 135140, 135113, 492984, 207916, 208031,
           498727, 311429, 313674, 503613, 108574, 506113, 485943, 89928});
    for (UL a : {108804u, 108423u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{487307, 9},
                                                          {486742, 8},
                                                          {486557, 7},
                                                          {484889, 6},
                                                          {486763, 8},
                                                          {486342, 0},
                                                          {485832, 1},
                                                          {479675, 1},
                                                          {484693, 0},
                                                          {479204, 31},
                                                          {488168, 32},
                                                          {489847, 0},
                                                          {486222, 0},
                                                          {486517, Sentinel(1)}})
      SetLit(c, x);
  }
  static UL Rule(std::vector<UL> conditions, std::vector<UL> outputs) {
    UL r = Obj();
    Put(409345, 409520, r);
    for (UL c : conditions) Put(r, 409645, c);
    for (UL o : outputs) Put(r, 407704, o);
    return r;
  }
};

TEST_F(RuleFiring, RulesWhoseConditionsHoldProduceEachOutputOnce) {
  UL t = PlantRing(1900701), v = PlantRing(1900702), w = PlantRing(1900703);
  UL o1 = PlantRing(1900711), o2 = PlantRing(1900712), o3 = PlantRing(1900713), o4 = PlantRing(1900714);
  UL subject = PlantRing(1900721);
  Rule({t, v}, {o1, o2});  // holds
  Rule({t, w}, {o3});      // fails
  Rule({}, {o4});          // no conditions: 9, which does not fire
  Put(485687, 479629, o2);  // produced before
  double facts = OwnRing();
  for (UL x : {t, v}) sfApndVal(x, facts);
  StandIn first(32963, [&](const std::vector<double>& a) { return a[2] == o1 ? (double)subject : 0.0; });
  StandIn second(32972, 0.0);
  double b = OwnRing();
  EXPECT_EQ(sf32954(facts, b), Sentinel(1));
  EXPECT_TRUE(ScratchRegister().empty());
  std::vector<UL> made = ElemsOf(b);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(ValuesOf(made[0], 108596), (std::vector<UL>{o1}));
  EXPECT_EQ(ValuesOf(made[0], 135140), (std::vector<UL>{subject}));
  EXPECT_TRUE(ValuesOf(made[0], 135113).empty()) << "the none slot is not stored";
  EXPECT_EQ(first.Args(0), (std::vector<double>{89928, 31, (double)o1, 485943}));
  EXPECT_EQ(ValuesOf(485687, 479629), (std::vector<UL>{o2, o1}));
  // a second call produces nothing: o1 is registered now
  double b2 = OwnRing();
  sf32954(facts, b2);
  EXPECT_TRUE(ElemsOf(b2).empty());
  // a rule without conditions fires when its verdict is the firing one
  SetLit(487307, 8);
  double b3 = OwnRing();
  sf32954(facts, b3);
  ASSERT_EQ(ElemsOf(b3).size(), 1u);
  EXPECT_EQ(ValuesOf(ElemsOf(b3)[0], 108596), (std::vector<UL>{o4}));
}

TEST_F(RuleFiring, StepTakesRipeItemsAndExpandsProducedRecords) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{507092, 0},
                                                        {502528, 0},
                                                        {504738, 0},
                                                        {496262, 0},
                                                        {492862, 41},
                                                        {503588, 42},
                                                        {505633, 43},
                                                        {506188, 44},
                                                        {506877, 0},
                                                        {504853, 0},
                                                        {507362, 0}})
    SetLit(c, x);
  // pending items: ripe, not ripe, without a record; one ripe in the second list
  UL i1 = Obj(), i2 = Obj(), i3 = Obj(), j1 = Obj();
  UL r1 = Obj(), r2 = Obj(), s1 = Obj();
  for (UL i : {i1, i2, i3}) Put(492984, 207916, i);
  Put(498727, 311429, j1);
  Put(i1, 208031, r1);
  PutNum(i1, 108804, 5);
  Put(i2, 208031, r2);
  PutNum(i2, 108804, 4);
  PutNum(i3, 108804, 9);
  Put(j1, 313674, s1);
  PutNum(j1, 108423, 5);
  UL c1 = Obj(), c2 = Obj();
  StandIn copy(32631, [&](const std::vector<double>& a) { return a[0] == r1 ? (double)c1 : (double)c2; });
  StandIn remove1(32912, 0.0), remove2(32919, 0.0);
  // produced records: one with a kind of two expansion words, one without a
  // kind, one whose subject slot is none
  UL k = PlantRing(1900801), m1 = PlantRing(1900802), m2 = PlantRing(1900803);
  Put(k, 503613, m1);
  Put(k, 503613, m2);
  UL z1 = Obj(), z2 = Obj(), z3 = Obj();
  Put(z1, 135140, PlantRing(1900811));
  Put(z1, 108596, k);
  Put(z2, 135140, PlantRing(1900812));
  UL mapped = Obj();
  StandIn fire(32954, [&](const std::vector<double>& a) {
    for (UL z : {z1, z2, z3}) sfApndVal(z, a[1]);
    return 0.0;
  });
  StandIn first(32963, 0.0), second(32972, 0.0);
  StandIn mapper(32944, (double)mapped);
  StandIn shown(22818, 0.0);
  double d = OwnRing();
  sf32927(0, 89928, 5, d);
  EXPECT_TRUE(ScratchRegister().empty());
  std::vector<UL> out = ElemsOf(d);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], c1);
  EXPECT_EQ(out[1], c2);
  EXPECT_EQ(out[2], out[3]) << "one expansion record, once per expansion word";
  UL N = out[2];
  EXPECT_EQ(ValuesOf(N, m1), (std::vector<UL>{10802}));
  EXPECT_EQ(ValuesOf(N, m2), (std::vector<UL>{10802}));
  EXPECT_EQ(remove1.Calls(), 1u);
  EXPECT_EQ(remove1.Args(0)[0], (double)i1);
  EXPECT_EQ(remove2.Args(0)[0], (double)j1);
  EXPECT_EQ(mapper.Calls(), 2u);
  EXPECT_EQ(mapper.Args(0), (std::vector<double>{(double)N, (double)z1, 43, 44}));
  EXPECT_EQ(ValuesOf(mapped, 506113), (std::vector<UL>{507140}));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 503638);
}

TEST_F(RuleFiring, NothingPendingAndNothingFiringLeavesTheRingEmpty) {
  for (UL c : {507092u, 502528u, 504738u, 496262u, 506877u, 504853u, 507362u}) SetLit(c, 0);
  double d = OwnRing();
  sfApndVal(5, d);
  double facts = OwnRing();
  EXPECT_EQ(Checked([&] { return sf32927(0, facts, 1, d); }, -1), 0);
  EXPECT_TRUE(ElemsOf(d).empty());
}

}  // namespace rule_firing_test
