// Object-group measures and block tests: the group's moment and mass stored
// on an object, the object of a block number, the least pair value of two
// rings (and the trial and default that replace it), the chain of holders
// within a limit (a looping chain too); block centres along an axis and near
// each other, the signed angle about a line, the number-list trace; and the
// model definition chosen by level, the backup axis copy after each.
#include <cmath>
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "point_library_fixture.h"

namespace group_measures_test {

constexpr double kPi = 3.14159265358979323846;

class GroupMeasures : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({104685, 107181, 107187, 430628, 426252, 107262, 531501});
    sfDeclNumAtr(107181);
    sfDeclNumAtr(107187);
    sfDeclNumAtr(107262);
    PlantZeros({213392, 213111, 213136, 213161});
    SetLit(10289, 1);
  }
};

TEST_F(GroupMeasures, MomentAndMassStoredOnTheObject) {
  const UL pts[6] = {534458, 541482, 541487, 541496, 541513, 541518};
  for (UL k = 0; k < 6; k++) SetLit(pts[k], (double)k);
  SetLit(541523, Sentinel(1));
  UL a = Obj(), b = Obj();
  PlantChain(104685, {a, b, a});
  std::vector<double> axis;
  std::vector<UL> group;
  double moment = 12.5;
  StandIn m(31317, [&](const std::vector<double>& x) {
    group = ElemsOf(x[0]);
    axis.clear();
    for (double p : {x[1], x[2]})
      for (double c : {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}) axis.push_back(c);
    return moment;
  });
  StandIn w(31382, 3.0);
  EXPECT_EQ(sf34322(a), Sentinel(1));
  moment = 20;
  EXPECT_EQ(sf34322(a), Sentinel(1));
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(group, (std::vector<UL>{a, b}));
  EXPECT_EQ(axis, (std::vector<double>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(NumsOf(a, 107181), (std::vector<double>{20}));
  EXPECT_EQ(NumsOf(a, 107187), (std::vector<double>{3}));
  EXPECT_EQ(ValuesOf(a, 430628), (std::vector<UL>{430778}));
}

TEST_F(GroupMeasures, ObjectOfABlockNumber) {
  SetLit(541264, Sentinel(1));
  SetLit(541464, Sentinel(1));
  UL a = Obj(), b = Obj(), listed = Obj();
  PlantChain(104685, {a, b});
  PutNum(b, kBlk, 7);
  PutNum(listed, kBlk, 8);
  AppendToRing(listed, 531501);
  PutNum(CodeOf(g89762), kBlk, 9);  // the reference object: block 1 first
  struct Case {
    double n, want;
  } cases[] = {{7, (double)b}, {8, (double)listed}, {1, g89762}, {3, Sentinel(1)}};
  for (const Case& c : cases) EXPECT_EQ(Call(34314, {(double)a, c.n}), c.want) << c.n;
}

TEST_F(GroupMeasures, LeastPairValue) {
  PlantZeros({550890, 550930, 551055, 551024});
  SetLit(550911, 5);
  SetLit(550923, 6);
  g88669 = 1;
  g90482 = 1000000;
  g90695 = 0;
  PutNum(426252, 107262, 77);
  UL x = Obj(), y = Obj(), z = Obj();
  StandIn margin(31243, 0.0);
  // z is apart from everything; x and y are 30 apart, y and x 40
  StandIn apart(31260, [&](const std::vector<double>& a) { return a[0] == z || a[1] == z ? 0.0 : 1.0; });
  StandIn dist(31268, [&](const std::vector<double>& a) { return a[0] == x ? 30.0 : 40.0; });
  StandIn tasks(32208, 0.0);
  double b = ArgRing({x, y, z}), c = ArgRing({y, x, z});
  EXPECT_EQ(Call(31297, {2, b, c}), 30);
  // the pairs with x equal to y are printed but not measured
  EXPECT_EQ(apart.Calls(), 6u);
  EXPECT_EQ(dist.Calls(), 2u);
  EXPECT_EQ(margin.Args(0)[1], 2);
  // nothing near enough: the default
  double only = ArgRing({z});
  EXPECT_EQ(Call(31297, {2, only, c}), 77);
  EXPECT_EQ(Call(31297, {2, ArgRing({}), c}), 77);
  // a value within 411944 of the start value is replaced by the default
  g90482 = 400000;
  EXPECT_EQ(Call(31297, {2, b, c}), 77);
  EXPECT_EQ(tasks.Calls(), 0u);
  // at the levels of the trial: the tasks run first, the trial's value is
  // kept below the start value
  g90482 = 1000;
  g90695 = 6;
  double answer = 12;
  StandIn trial(33132, [&](const std::vector<double>&) { return answer; });
  EXPECT_EQ(Call(31297, {2, b, c}), 12);
  answer = 1000;
  EXPECT_EQ(Call(31297, {2, b, c}), 77);
  EXPECT_EQ(tasks.Calls(), 2u);
  EXPECT_EQ(tasks.Args(0)[0], 89063);
}

TEST_F(GroupMeasures, ChainOfHoldersWithinALimit) {
  SetLit(551288, 0);
  SetLit(549534, 0);  // no holder: the chain ended
  SetLit(549784, 4);
  SetLit(549659, Sentinel(1));
  SetLit(548655, Sentinel(2));
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj(), e = Obj();
  PlantChain(104685, {a, b, c});
  PlantChain(104685, {d, e, d});  // a loop
  UL deep[5];
  for (UL& o : deep) o = Obj();
  PlantChain(104685, {deep[0], deep[1], deep[2], deep[3], deep[4]});
  struct Case {
    UL x;
    double want;
  } cases[] = {{c, Sentinel(1)}, {a, Sentinel(1)}, {e, Sentinel(2)}, {deep[4], Sentinel(2)}};
  for (const Case& k : cases) {
    EXPECT_EQ(Call(34118, {(double)k.x}), k.want);
    EXPECT_EQ(oifret, (long)k.want);
  }
  // a step of 0 never reaches the limit: the loop cap ends the walk
  SetLit(10289, 0);
  EXPECT_EQ(Call(34118, {(double)e}), Sentinel(2));
  EXPECT_TRUE(OnScreen("CountLoopOvr"));
}

class BlockTests : public GroupMeasures {
 protected:
  void SetUp() override {
    GroupMeasures::SetUp();
    one_ = PlantBlock(2, "blockone", 2, 2, 2, 0, 0, 0);    // centre (1, 1, 1)
    two_ = PlantBlock(3, "blocktwo", 2, 2, 2, 3, 0, 0);    // centre (4, 1, 1)
    three_ = PlantBlock(5, "blockthree", 2, 2, 2, 0, 6, 0);  // centre (1, 7, 1)
    const UL answers[] = {546390, 547574, 545760, 548104, 544568, 549740};
    for (UL k = 0; k < std::size(answers); k++) SetLit(answers[k], Sentinel(k + 1));
    PlantZeros({546699, 545393});
    SetLit(544319, 3.5);
  }
  UL one_ = 0, two_ = 0, three_ = 0;
};

TEST_F(BlockTests, CentresNearEachOther) {
  struct Case {
    UL a, b;
    double want;
  } cases[] = {{one_, one_, Sentinel(5)}, {one_, two_, Sentinel(5)}, {one_, three_, Sentinel(6)}};
  for (const Case& c : cases) {
    EXPECT_EQ(Call(33760, {(double)c.a, (double)c.b, 0}), c.want);
    EXPECT_EQ(oifret, (long)c.want);
    EXPECT_EQ(Call(34110, {(double)c.a, (double)c.b, 0}), c.want);
  }
  UL bare = Obj();
  EXPECT_EQ(Call(33760, {(double)bare, (double)one_, 0}), Sentinel(1));
  EXPECT_EQ(oifret, (long)Sentinel(2));
  EXPECT_EQ(Call(33760, {(double)one_, (double)bare, 0}), Sentinel(3));
  EXPECT_EQ(oifret, (long)Sentinel(4));
  EXPECT_EQ(Shown(), (std::vector<double>{545388, (double)bare, 549565, (double)one_}));
}

TEST_F(BlockTests, CentreAlongAnAxis) {
  PlantZeros({542157, 542277, 542332});
  SetLit(542182, Sentinel(10));
  SetLit(542247, 1);
  SetLit(542307, 2);
  SetLit(542357, 0.5);
  // block 2's axis points 1 and 2: from (1, 1, 1) along x
  PutNum(one_, kBlk, 2);
  SetFrame(2, {1, 1, 1}, {2, 1, 1}, {1, 2, 1});
  std::vector<std::vector<double>> seen;
  StandIn cosine(33723, [&](const std::vector<double>& a) {
    for (double p : {a[0], a[1]}) seen.push_back(R6(std::vector<double>{sfPoiX(p), sfPoiY(p), sfPoiZ(p)}));
    EXPECT_EQ(a[2], 0.5);
    return 520534.0;
  });
  EXPECT_EQ(Call(33741, {(double)one_, (double)two_, 5}), 520534);
  EXPECT_EQ(seen, (std::vector<std::vector<double>>{{1, 0, 0}, {3, 0, 0}}));
  // no block number; a block that names no block
  UL bare = Obj();
  EXPECT_EQ(Call(33741, {(double)bare, (double)two_, 5}), Sentinel(10));
  EXPECT_EQ(Call(33741, {(double)one_, (double)bare, 5}), Sentinel(10));
  EXPECT_EQ(cosine.Calls(), 1u);
}

TEST_F(BlockTests, SignedAngleAboutALine) {
  SetLit(539877, 0);
  SetLit(539724, kPi);
  double a = Pt(0, 0, 0), b = Pt(1, 0, 0);
  struct Case {
    Xyz c, d;
    double want;
  } cases[] = {
      {{3, 0, 0}, {0, 0, 1}, 0},              // on the line beyond a
      {{0, 2, 0}, {0, 0, 1}, kPi / 2},        // straight above a
      {{1, 1, 0}, {0, 0, 1}, kPi / 4},
      {{1, 1, 0}, {0, 0, -1}, kPi - kPi / 4},  // d on the other side
  };
  for (const Case& c : cases) EXPECT_NEAR(Call(34368, {a, b, Pt(c.c), Pt(c.d)}), c.want, 1e-6) << c.c.x << c.c.y;
}

TEST_F(BlockTests, NumberListTrace) {
  SetLit(540219, 1);
  SetLit(540224, 3);
  SetLit(540238, Sentinel(20));
  double r = sMakeRing();
  EXPECT_EQ(Call(34457, {r}), Sentinel(20));
  for (double x : {1.5, 2.5, 3.5}) sfApndNum(x, r);
  EXPECT_EQ(Call(34457, {r}), Sentinel(20));
  EXPECT_TRUE(Shown().empty());
  sfApndNum(4.5, r);
  EXPECT_EQ(Call(34457, {r}), Sentinel(20));
  EXPECT_EQ(Shown(), (std::vector<double>{540236}));
}

TEST_F(GroupMeasures, ModelDefinitionChosenByLevel) {
  SetLit(540569, 9);
  SetLit(540791, 7);
  SetLit(540816, 5);
  SetLit(540841, 3);
  const UL defs[5] = {34274, 24937, 24928, 24919, 24910};
  StandIn d0(defs[0], 0.0), d1(defs[1], 0.0), d2(defs[2], 0.0), d3(defs[3], 0.0), d4(defs[4], 0.0);
  const StandIn* ins[5] = {&d0, &d1, &d2, &d3, &d4};
  struct Case {
    double level;
    int def;
  } cases[] = {{9, 0}, {12, 0}, {8, 1}, {7, 1}, {5, 2}, {4, 3}, {3, 3}, {2, 4}, {0, 4}};
  UL calls[5] = {};
  for (const Case& c : cases) {
    g90695 = c.level;
    rbAxis[4][7][0] = c.level;
    rbAxisBak[4][7][0] = -1;
    Call(24901, {11, 12});
    calls[c.def]++;
    for (int k = 0; k < 5; k++) EXPECT_EQ(ins[k]->Calls(), calls[k]) << c.level;
    EXPECT_EQ(ins[c.def]->Args(calls[c.def] - 1), (std::vector<double>{11, 12}));
    // the backup axis table copied whichever definition ran
    EXPECT_EQ(rbAxisBak[4][7][0], c.level);
  }
}

}  // namespace group_measures_test
