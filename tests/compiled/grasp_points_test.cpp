// Grasp-line and local point records: the line's two points read into the
// world, a missing point reported; local point records made, found by block
// object and key (the oldest first), deleted together; and the palm's hold
// point on a grasp line.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "point_library_fixture.h"

namespace grasp_points_test {

class GraspPoints : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({106378, 106373, 544628, 552965, 555652, 556240, 106393});
    for (UL a : {106378u, 106373u, 106393u}) sfDeclNumAtr(a);
    // origin (1, 2, 3), e1 = (0, 1, 0), e2 = (-1, 0, 0), e3 = (0, 0, 1)
    b_ = FrameBlock(4, {1, 2, 3}, {1, 6, 3}, {-1, 2, 3});
    const UL at[9] = {554225, 555488, 555838, 553314, 545287, 552464, 544554, 554433, 547080};
    for (UL k = 0; k < 9; k++) SetLit(at[k], 1 + k % 3);
    SetLit(543240, Sentinel(1));
    SetLit(544094, Sentinel(2));
    SetLit(553246, Sentinel(3));
    SetLit(549278, Sentinel(4));
    SetLit(547875, Sentinel(5));
    line_ = Obj();
    for (double x : {2, -1, 5}) PutNum(line_, 106378, x);
    for (double x : {0, 0, 0}) PutNum(line_, 106373, x);
  }
  UL b_ = 0, line_ = 0;
};

TEST_F(GraspPoints, LinePointsInTheWorld) {
  double p = Call(34125, {(double)b_, (double)line_}, poiCells_);
  double q = Call(34125, {(double)b_, (double)line_}, poiCells_);
  EXPECT_NE(p, q);
  EXPECT_TRUE(IsAt(p, {2, 4, 8}));
  EXPECT_TRUE(IsAt(q, {2, 4, 8}));
  EXPECT_TRUE(IsAt(Call(34133, {(double)b_, (double)line_}, poiCells_), {1, 2, 3}));
  UL bare = Obj();
  EXPECT_EQ(Call(34125, {(double)b_, (double)bare}), Sentinel(1));
  EXPECT_EQ(Call(34133, {(double)b_, (double)bare}), Sentinel(2));
  EXPECT_EQ(Shown(), (std::vector<double>{553308, 556397}));
}

TEST_F(GraspPoints, LocalPointRecords) {
  UL other = FrameBlock(5, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(Call(34140, {(double)b_, (double)line_}), Sentinel(3));  // no records at all
  EXPECT_EQ(Shown(), (std::vector<double>{554394}));
  double r1 = sf34162(other, line_, 9, 9, 9);  // the same key on another block
  double r2 = sf34162(b_, line_, 2, -1, 5);
  double r3 = sf34162(b_, line_, 0, 0, 0);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_NE(r2, r3);
  EXPECT_EQ(NumsOf(CodeOf(r2), 106393), (std::vector<double>{2, -1, 5}));
  EXPECT_TRUE(IsAt(Call(34140, {(double)b_, (double)line_}, poiCells_), {2, 4, 8}));
  EXPECT_TRUE(IsAt(Call(34140, {(double)other, (double)line_}, poiCells_), {9, 9, 9}));
  EXPECT_EQ(Call(34140, {(double)b_, (double)Obj()}), Sentinel(4));
  // one delete takes both records of b_ and the key
  WordMarks before = Marks();
  EXPECT_EQ(sf34151(b_, line_), Sentinel(5));
  EXPECT_TRUE(Freed(CodeOf(r2)));
  EXPECT_TRUE(Freed(CodeOf(r3)));
  EXPECT_FALSE(Freed(CodeOf(r1)));
  EXPECT_EQ(ValuesOf(544628, 552965), (std::vector<UL>{CodeOf(r1)}));
  EXPECT_LT(LiveCells(), before.cells);
  EXPECT_EQ(Call(34140, {(double)b_, (double)line_}), Sentinel(4));
}

TEST_F(GraspPoints, HoldPointOnAGraspLine) {
  // the target on the world frame; its axis point 5 the point held
  UL target = CodeOf(g89762);
  UL line = Obj();
  for (double x : {0, 0, 0}) PutNum(line, 106378, x);
  for (double x : {10, 0, 0}) PutNum(line, 106373, x);
  SetFrame(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  rbAxis[1][5][0] = 3;
  rbAxis[1][5][1] = 4;
  rbAxis[1][5][2] = 0;
  SetLit(564744, 5);
  SetLit(564827, 0);
  SetLit(564815, 0);
  SetLit(564807, 77);
  SetLit(564800, 10);
  SetLit(564779, 2);
  SetLit(564799, 20);
  PlantZeros({443947, 444222, 444347, 444472});
  double answer = 0;
  StandIn dir(29660, [&](const std::vector<double>&) { return answer; });
  UL palm = Obj();
  // the cells one record takes: all the word keeps
  sf34162(palm, line, 1, 2, 3);
  UL before = LiveCells();
  sf34162(palm, line, 1, 2, 3);
  long recCells = (long)LiveCells() - (long)before;
  struct Case {
    double test, d, e;
    std::vector<double> stored;
  } cases[] = {
      {0, 0, 3, {3, 0, 4}},   // s = 3 from the first point, h = 4
      {77, 0, 3, {7, 0, 4}},  // the direction test: s from the far end
      {0, 3, 3, {3, 3, std::sqrt(7.0)}},
      {0, 5, 3, {3, 5, 0}},   // the offset beyond the distance: height 0
      {0, 0, 1, {3, 0, 16}},  // the other side: 20 - h
  };
  for (const Case& c : cases) {
    answer = c.test;
    double h = Checked([&] { return sf34356(target, line, palm, c.d, c.e); }, recCells);
    std::vector<UL> recs = ValuesOf(544628, 552965);
    ASSERT_FALSE(recs.empty());
    UL r = recs.back();
    EXPECT_EQ(First(r, 555652), palm);
    EXPECT_EQ(First(r, 556240), line);
    std::vector<double> got = NumsOf(r, 106393);
    ASSERT_EQ(got.size(), 3u);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[k], c.stored[k], 1e-6) << c.d << " " << c.e;
    EXPECT_NEAR(h, c.stored[2], 1e-6);
  }
}

}  // namespace grasp_points_test

namespace grasp_points_test {

constexpr double kPi = 3.14159265358979323846;

class GraspChecks : public GraspPoints {
 protected:
  void SetUp() override {
    GraspPoints::SetUp();
    Words({561041});
    sfSetBlkCount(10);
    SetLit(10289, 1);
    SetLit(10300, 1);
    SetLit(559946, 0.01);
    for (UL c : {559971u, 560066u, 560471u}) SetLit(c, 1);  // near
    SetLit(560041, Sentinel(11));
    SetLit(560236, Sentinel(12));
    SetLit(560736, Sentinel(13));
    SetLit(560881, 0);
    SetLit(561081, 1);
    SetLit(561121, 2);
    SetLit(560966, 3);
    SetLit(561071, 1);
    PlantZeros({563923, 443947, 444222, 444347, 444472});
  }
};

TEST_F(GraspChecks, SignedAngleTakesItsSideFromTheFourthPoint) {
  double a = Pt(0, 0, 0), b = Pt(1, 0, 0), c = Pt(0, 1, 0);
  double n0 = sfBlkCount();
  EXPECT_NEAR(Call(31889, {a, b, c, Pt(0, 0, 1)}), kPi / 2, 1e-6);
  EXPECT_NEAR(Call(31889, {a, b, c, Pt(0, 0, -1)}), -kPi / 2, 1e-6);
  EXPECT_NEAR(Call(31889, {a, b, Pt(1, 1, 0), Pt(0, 0, 1)}), kPi / 4, 1e-6);
  EXPECT_EQ(sfBlkCount(), n0);
  EXPECT_TRUE(ValuesOf(561041, kBlk).empty());
  struct Case {
    double b, c, d, want, msg;
  } cases[] = {
      {a, c, b, Sentinel(11), 560031},
      {b, a, c, Sentinel(12), 560186},
      {b, c, a, Sentinel(13), 560696},
  };
  for (const Case& k : cases) EXPECT_EQ(Call(31889, {a, k.b, k.c, k.d}), k.want);
  EXPECT_EQ(Shown(), (std::vector<double>{560031, 560186, 560696}));
}

TEST_F(GraspChecks, PalmTurnBetweenTwoPoints) {
  // the palm's axis: axis points 1 and 2 of the world frame, along x
  SetFrame(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  for (UL c : {551973u, 543035u}) SetLit(c, 0);
  SetLit(555626, 1);
  SetLit(545644, 2);
  SetLit(555657, 1);
  SetLit(552661, 180);
  SetLit(546208, kPi);
  EXPECT_NEAR(Call(34516, {g89762, Pt(0, 1, 0), Pt(3, 0, 1)}), 90, 1e-6);
  EXPECT_NEAR(Call(34516, {g89762, Pt(0, 1, 0), Pt(3, 0, -1)}), -90, 1e-6);
}

TEST_F(GraspChecks, GraspCheckNeedsAllFourTests) {
  SetLit(561720, Sentinel(20));
  SetLit(562420, Sentinel(21));
  const UL want[4] = {562370, 562170, 562120, 561995};
  for (UL k = 0; k < 4; k++) SetLit(want[k], 1);
  SetLit(562870, 0);
  SetLit(562645, 1);
  for (UL c : {558795u, 558920u, 559045u, 559170u, 559295u, 559520u, 559845u, 559970u}) SetLit(c, 1);
  UL palm = g89762, target = b_;
  sf34162(palm, line_, 0, 0, 0);
  std::vector<double> answers;
  StandIn line(31140, [&](const std::vector<double>&) {
    double r = answers.front();
    answers.erase(answers.begin());
    return r;
  });
  struct Case {
    std::vector<double> tests;
    double reach, want;
  } cases[] = {
      {{1, 1, 1}, 100, Sentinel(20)},
      {{1, 0, 1}, 100, Sentinel(21)},
      {{1, 1, 1}, 1, Sentinel(21)},  // P1 (2, 4, 8) is out of reach of (1, 0, 0)
  };
  SetFrame(1, {1, 0, 0}, {1, 0, 0}, {1, 0, 0});
  for (const Case& c : cases) {
    answers = c.tests;
    EXPECT_EQ(Call(34396, {(double)palm, (double)target, (double)line_, c.reach}), c.want);
    EXPECT_EQ(oifret, (long)c.want);
  }
}

TEST_F(GraspChecks, TracedReportChangesNothing) {
  SetLit(548722, Sentinel(30));
  StandIn line(31140, 1.0);
  StandIn turn(34170, 0.5);
  sf34162(g89762, line_, 1, 1, 1);
  EXPECT_EQ(Call(34265, {g89762, (double)b_, (double)line_}), Sentinel(30));
  EXPECT_EQ(line.Calls(), 3u);
  EXPECT_EQ(turn.Args(0), (std::vector<double>{(double)b_, g89762, (double)line_}));
}

}  // namespace grasp_points_test

namespace grasp_points_test {

class PointWriters : public GraspPoints {
 protected:
  void SetUp() override {
    GraspPoints::SetUp();
    Words({575435, 566880, 574663, 570836});
    SetLit(572963, 1);
    SetLit(575364, 1);  // a missing record is made
    SetLit(575339, 5);  // found
    SetLit(575389, Sentinel(41));
    SetLit(575524, Sentinel(42));
    SetLit(578878, Sentinel(43));
    SetLit(576636, Sentinel(44));
    const UL at[9] = {573649, 573774, 573899, 574174, 574499, 569866, 573768, 574093, 574393};
    for (UL k = 0; k < 9; k++) SetLit(at[k], 1 + k % 3);
    PlantZeros({573018, 567903, 570510, 575300, 549287});
    SetLit(573243, 1);
    SetLit(563537, Sentinel(45));
    SetLit(575365, Sentinel(46));
    SetLit(575425, Sentinel(47));
    SetLit(575536, 3);
    SetLit(576904, 1);
    SetLit(576909, 2);
    SetLit(576914, 3);
    SetLit(576919, 5);
    SetLit(576899, Sentinel(48));
    SetLit(576952, Sentinel(49));
    SetLit(576971, Sentinel(50));
  }
};

TEST_F(PointWriters, GraspLineAndLocalPointReplaced) {
  double p = Pt(7, 8, 9);
  Checked([&] { return sf35502(p, line_); });
  EXPECT_EQ(NumsOf(line_, 106378), (std::vector<double>{7, 8, 9}));
  EXPECT_TRUE(IsAt(p, {7, 8, 9}));
  sf35495(p, line_);
  EXPECT_EQ(NumsOf(line_, 106373), (std::vector<double>{7, 8, 9}));
  // the local point: made once, then found and replaced
  double r1 = sf35487(p, b_, line_);
  EXPECT_EQ(r1, Sentinel(41));
  EXPECT_EQ(Checked([&] { return sf35487(Pt(1, 2, 3), b_, line_); }, poiCells_), 5);
  std::vector<UL> recs = ValuesOf(544628, 552965);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(NumsOf(recs[0], 106393), (std::vector<double>{1, 2, 3}));
  // a record of another key is not made when the flag says no
  SetLit(575364, 0);
  EXPECT_EQ(Call(35487, {p, (double)b_, (double)Obj()}), Sentinel(42));
  EXPECT_EQ(ValuesOf(544628, 552965).size(), 1u);
}

TEST_F(PointWriters, StoredPointsTurnedAboutAnAxis) {
  // the second point of line_ (local (0, 0, 0), world (1, 2, 3)) half a
  // turn about the z axis: world (-1, -2, 3), local (-4, 2, 0)
  double o = Pt(0, 0, 0), z = Pt(0, 0, 1);
  EXPECT_EQ(Call(35716, {(double)b_, (double)line_, o, z, 0}), Sentinel(43));
  EXPECT_EQ(R6(NumsOf(line_, 106373)), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Call(35716, {(double)b_, (double)line_, o, z, 180}), Sentinel(43));
  EXPECT_EQ(R6(NumsOf(line_, 106373)), (std::vector<double>{-4, 2, 0}));
  sf34162(b_, line_, 0, 0, 0);
  EXPECT_EQ(Call(35727, {(double)b_, (double)line_, o, z, 180}), Sentinel(44));
  EXPECT_EQ(R6(NumsOf(ValuesOf(544628, 552965)[0], 106393)), (std::vector<double>{-4, 2, 0}));
}

TEST_F(PointWriters, ParkedPointsPutBack) {
  UL h = Obj();
  // no local point records yet: refused, nothing kept
  EXPECT_EQ(Call(35468, {(double)h, (double)b_, (double)line_}), Sentinel(45));
  sf34162(Obj(), line_, 1, 1, 1);  // another block's record
  EXPECT_EQ(Call(35468, {(double)h, (double)b_, (double)line_}), Sentinel(46));
  sf34162(b_, line_, 7, 8, 9);
  EXPECT_EQ(sf35468(h, b_, line_), Sentinel(47));
  std::vector<UL> held = ValuesOf(h, 575435);
  ASSERT_EQ(held.size(), 3u);
  EXPECT_TRUE(IsAt(held[0], {2, -1, 5}));
  EXPECT_TRUE(IsAt(held[2], {7, 8, 9}));
  // parking again replaces the parked points
  WordMarks before = Marks();
  EXPECT_EQ(sf35468(h, b_, line_), Sentinel(47));
  EXPECT_TRUE(LeftAsFound(before));
  held = ValuesOf(h, 575435);
  // the key changes; putting back restores it and empties the holder
  sf35502(Pt(0, 0, 0), line_);
  sf35487(Pt(0, 0, 0), b_, line_);
  EXPECT_EQ(sf35480(h, b_, line_), Sentinel(50));
  EXPECT_EQ(NumsOf(line_, 106378), (std::vector<double>{2, -1, 5}));
  EXPECT_TRUE(ValuesOf(h, 575435).empty());
  for (UL p : held) EXPECT_TRUE(Freed(p));
  // an empty holder: refused before anything changes
  EXPECT_EQ(Call(35480, {(double)h, (double)b_, (double)line_}), Sentinel(48));
}

TEST_F(PointWriters, KeyPointsFromPointsStoredOnABlock) {
  SetLit(567105, 0);
  SetLit(568330, Sentinel(51));
  SetLit(567485, Sentinel(52));
  UL bare = Obj();
  EXPECT_EQ(Call(35457, {(double)b_, (double)bare, (double)line_}), Sentinel(51));
  // the temporary frame: b_'s own frame through three points stored on it
  UL a = FrameBlock(5, {9, 9, 9}, {10, 9, 9}, {9, 10, 9});
  rbAxis[5][4][0] = 9;
  rbAxis[5][4][1] = 9;
  rbAxis[5][4][2] = 10;
  Put(b_, 566880, CodeOf(Pt(0, 0, 0)));
  Put(b_, 574663, CodeOf(Pt(1, 0, 0)));
  Put(b_, 570836, CodeOf(Pt(0, 1, 0)));
  const UL pairs[4][2] = {{565619, 574728}, {575199, 562733}, {571292, 574599}, {573827, 572694}};
  for (UL k = 0; k < 4; k++) {
    SetLit(pairs[k][0], 1 + k);
    SetLit(pairs[k][1], 0);
  }
  SetLit(558258, 1);
  SetLit(570064, 2);
  SetLit(571547, 3);
  const UL back[4] = {567480, 574586, 574949, 573272};
  for (UL k = 0; k < 4; k++) SetLit(back[k], 1 + k);
  SetLit(565535, 1);
  SetLit(570265, 0);
  SetLit(574677, 2);
  SetLit(561053, 0);
  // it keeps the local point record it makes
  EXPECT_EQ(sf35457(a, b_, line_), Sentinel(52));
  EXPECT_TRUE(ScratchRegister().empty());
  // b_'s origin and its x end, in b_'s frame
  EXPECT_EQ(R6(NumsOf(line_, 106378)), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(R6(NumsOf(line_, 106373)), (std::vector<double>{4, 0, 0}));
  EXPECT_EQ(NumsOf(ValuesOf(544628, 552965)[0], 106393), (std::vector<double>{0, 0, 0}));
  // a's axis points as they were
  EXPECT_EQ(rbAxis[5][1][0], 9);
  EXPECT_EQ(rbAxis[5][2][0], 10);
  EXPECT_EQ(rbAxis[5][4][2], 10);
}

}  // namespace grasp_points_test
