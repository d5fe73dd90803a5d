// Point words and axis-point groups of the robot-model section: a point
// offset by three numbers; a point turned about one axis of a block's frame,
// turned and shifted in it, turned about the axis through two points; the
// plane through a point and two offsets; a block brought to a centre; one
// axis point set; groups of axis points saved and restored, moved, turned,
// printed. Every word frees the points it makes and leaves the block it
// cannot reach alone.
#include <array>
#include <cmath>
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "point_library_fixture.h"

namespace model_points_test {

constexpr double kPi = 3.14159265358979323846;

class ModelPoints : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    // origin (1, 2, 3), e1 = (0, 1, 0), e2 = (-1, 0, 0), e3 = (0, 0, 1)
    b_ = FrameBlock(4, {1, 2, 3}, {1, 6, 3}, {-1, 2, 3});
    // the angle and sine bases of the three turns, the shifts of the turn
    // and shift, and the block-number test of the axis-point setter
    PlantZeros({574056, 565869, 573407, 561103, 577024, 579234, 572474, 572499, 572604, 563923});
    // the answers, distinct
    const UL answers[] = {578866, 577860, 574643, 574937, 566296, 573305, 573986, 573885, 566987,
                          576734, 564988, 564977, 549287};
    for (UL k = 0; k < std::size(answers); k++) SetLit(answers[k], Sentinel(k + 1));
    // the fallback point of the axis-point reader, and its block-number test
    PlantZeros({443947, 444222, 444347, 444472});
  }
  double Answer(UL code) const {
    const UL answers[] = {578866, 577860, 574643, 574937, 566296, 573305, 573986, 573885, 566987,
                          576734, 564988, 564977, 549287};
    for (UL k = 0; k < std::size(answers); k++)
      if (answers[k] == code) return Sentinel(k + 1);
    return -1;
  }
  // b_'s frame: a point of the frame in the world, and back.
  static Xyz World(const Xyz& l) { return {1 - l.y, 2 + l.x, 3 + l.z}; }
  static Xyz Local(const Xyz& w) { return {w.y - 2, 1 - w.x, w.z - 3}; }
  static Xyz Axis(int n, int p) { return {rbAxis[n][p][0], rbAxis[n][p][1], rbAxis[n][p][2]}; }
  static void SetAxis(int n, int p, const Xyz& v) {
    rbAxis[n][p][0] = v.x;
    rbAxis[n][p][1] = v.y;
    rbAxis[n][p][2] = v.z;
  }
  static ::testing::AssertionResult Near(const Xyz& a, const Xyz& b) {
    if (std::fabs(a.x - b.x) > 1e-6 || std::fabs(a.y - b.y) > 1e-6 || std::fabs(a.z - b.z) > 1e-6)
      return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                           << b.y << ", " << b.z << ")";
    return ::testing::AssertionSuccess();
  }
  UL b_ = 0;
};

TEST_F(ModelPoints, OffsetIsANewPoint) {
  double a = Pt(1, 2, 3);
  double r = Call(35522, {a, 0, 0, 0}, poiCells_);
  EXPECT_NE(r, a);
  EXPECT_TRUE(IsAt(r, {1, 2, 3}));
  EXPECT_TRUE(IsAt(a, {1, 2, 3}));
  EXPECT_TRUE(IsAt(Call(35522, {a, 0.5, -2, 10}, poiCells_), {1.5, 0, 13}));
}

TEST_F(ModelPoints, TurnsAboutTheAxesOfABlockFrame) {
  // local (2, -1, 5), world (2, 4, 8), turned by a quarter turn
  struct Case {
    UL code;
    Xyz local;
  } cases[] = {
      {35425, {2, -5, -1}},  // about x: x kept
      {35435, {1, 2, 5}},    // about z: z kept
      {35645, {5, -1, -2}},  // about y: y kept
  };
  for (const Case& c : cases) {
    double w = Pt(2, 4, 8);
    EXPECT_TRUE(IsAt(Call(c.code, {(double)b_, w, kPi / 2}, poiCells_), World(c.local))) << c.code;
    EXPECT_TRUE(IsAt(w, {2, 4, 8})) << c.code;
  }
  // an angle base equal to the angle: no turn at all
  SetLit(574056, kPi / 2);
  SetLit(573407, kPi / 2);
  SetLit(577024, kPi / 2);
  for (const Case& c : cases)
    EXPECT_TRUE(IsAt(Call(c.code, {(double)b_, Pt(2, 4, 8), kPi / 2}, poiCells_), {2, 4, 8})) << c.code;
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ModelPoints, TurnOfAnObjectWithoutABlockLeavesNothing) {
  UL bare = Obj();
  for (UL code : {35425u, 35435u, 35645u}) {
    size_t before = Shown().size();
    // both conversions fail: the answer is the second one's failure (0)
    EXPECT_EQ(Call(code, {(double)bare, Pt(2, 4, 8), 1.0}), 0) << code;
    std::vector<double> all = Shown();
    EXPECT_EQ(std::vector<double>(all.begin() + before, all.end()), (std::vector<double>{397981, 399518})) << code;
  }
}

TEST_F(ModelPoints, TurnAndShiftTakesThePointIntoTheFrameTwice) {
  SetLit(572474, 1);
  SetLit(572499, 2);
  SetLit(572604, 3);
  const Xyz a{3, 1, 4};
  const double c = kPi / 2, d = 0.5, e = -1;
  // a in b's frame, handed on as a world point: into the frame again, turned
  // about z, back once, shifted in the frame and brought to the world
  Xyz p = Local(Local(a));
  Xyz t{p.x * std::cos(c) - p.y * std::sin(c), p.x * std::sin(c) + p.y * std::cos(c), p.z};
  Xyz q = World(t);
  Xyz r{q.x + 1 - d, q.y + 2 - e, q.z + 3};
  EXPECT_TRUE(IsAt(Call(35513, {Pt(a), (double)b_, c, d, e}, poiCells_), World(r)));
}

TEST_F(ModelPoints, RotationAboutAnAxisGivesTheNodesBack) {
  double before = sfNodeCount();
  double a = Pt(0, 0, 0), b = Pt(0, 0, 1);
  for (double deg : {0.0, 90.0, 180.0}) {
    EXPECT_EQ(Call(34338, {a, b, deg, 1, 0, 2}), Answer(549287));
    EXPECT_EQ(sfNodeCount(), before);
    double r = deg * kPi / 180;
    // a quarter turn about z takes (1, 0) to (0, 1) or (0, -1), and z stays
    EXPECT_NEAR(std::hypot(sfResX(), sfResY()), 1, 1e-6) << deg;
    EXPECT_NEAR(std::fabs(sfResX()), std::fabs(std::cos(r)), 1e-6) << deg;
    EXPECT_NEAR(sfResZ(), 2, 1e-6) << deg;
  }
  // the point word hands the turned point on as a new point
  EXPECT_TRUE(IsAt(Call(35693, {a, b, 0, Pt(1, 0, 2)}, poiCells_), {1, 0, 2}));
  double r = Call(35693, {a, b, 180, Pt(1, 0, 2)}, poiCells_);
  EXPECT_TRUE(IsAt(r, {-1, 0, 2}));
  EXPECT_EQ(sfNodeCount(), before);
}

TEST_F(ModelPoints, PlaneThroughAPointAndTwoOffsetsFreesBothSums) {
  std::vector<std::array<double, 3>> seen;
  StandIn plane(30851, [&](const std::vector<double>& a) {
    for (double p : {a[1], a[2]}) seen.push_back({sfPoiX(p), sfPoiY(p), sfPoiZ(p)});
    return 0.0;
  });
  double a = Pt(1, 1, 1);
  EXPECT_EQ(Call(35656, {a, Pt(1, 0, 0), Pt(0, 0, 2)}), Answer(578866));
  ASSERT_EQ(plane.Calls(), 1u);
  EXPECT_EQ(plane.Args(0)[0], a);
  EXPECT_EQ(seen, (std::vector<std::array<double, 3>>{{2, 1, 1}, {1, 1, 3}}));
}

TEST_F(ModelPoints, BlockCentreBroughtToAPoint) {
  UL blk = PlantBlock(2, "cube", 10, 10, 10, 0, 0, 0);  // centre (5, 5, 5)
  StandIn move(30518, 0.0);
  EXPECT_EQ(Call(35825, {(double)blk, Pt(15, 4, 5)}), Answer(577860));
  EXPECT_EQ(Call(35825, {(double)blk, Pt(5, 5, 5)}), Answer(577860));
  ASSERT_EQ(move.Calls(), 2u);
  EXPECT_EQ(move.Args(0), (std::vector<double>{10, -1, 0, (double)blk}));
  EXPECT_EQ(move.Args(1), (std::vector<double>{0, 0, 0, (double)blk}));
}

TEST_F(ModelPoints, AxisPointSetter) {
  double p = Pt(7, 8, 9);
  EXPECT_EQ(Call(35404, {(double)b_, 9, p}), Answer(574643));
  EXPECT_TRUE(Near(Axis(4, 9), {7, 8, 9}));
  EXPECT_TRUE(IsAt(p, {7, 8, 9}));  // the point is the caller's still
  EXPECT_EQ(Call(34347, {(double)b_, 10, 1, 2, 3}), Answer(564988));
  EXPECT_TRUE(Near(Axis(4, 10), {1, 2, 3}));
  // an object without a block: message 564991, nothing written
  UL bare = Obj();
  SetAxis(4, 9, {0, 0, 0});
  EXPECT_EQ(Call(34347, {(double)bare, 9, 1, 2, 3}), Answer(564977));
  EXPECT_EQ(Call(35404, {(double)bare, 9, p}), Answer(574643));
  EXPECT_TRUE(Near(Axis(4, 9), {0, 0, 0}));
  EXPECT_EQ(Shown(), (std::vector<double>{564991, 564991}));
}

class SavedAxisPoints : public ModelPoints {
 protected:
  void SetUp() override {
    ModelPoints::SetUp();
    Words({572517, 574042, 575142, 574978});
    // saved from points 1, 2, 3 and 1 + 3; restored to 10 to 13; a missing
    // value reads 0; the failures distinct
    const UL from[4][2] = {{572742, 572942}, {573117, 573592}, {574117, 574342}, {575130, 575084}};
    const double at[4][2] = {{1, 0}, {2, 0}, {3, 0}, {1, 3}};
    for (int k = 0; k < 4; k++) {
      SetLit(from[k][0], at[k][0]);
      SetLit(from[k][1], at[k][1]);
    }
    const UL to[4] = {572238, 565397, 575173, 572627};
    for (int k = 0; k < 4; k++) SetLit(to[k], 10 + k);
    PlantZeros({572602, 573127, 572922, 574887});
    const UL fail[4] = {574897, 573422, 574559, 565921};
    for (int k = 0; k < 4; k++) SetLit(fail[k], Sentinel(40 + k));
    SetAxis(4, 4, {1, 2, 4});
    h_ = Obj();
  }
  UL h_ = 0;
  const UL atrs_[4] = {572517, 574042, 575142, 574978};
};

TEST_F(SavedAxisPoints, SaveThenRestoreWritesTheRestorePoints) {
  WordMarks before = Marks();
  // four points, each a value of its attribute (the attribute's cell and the
  // value's)
  EXPECT_EQ(Checked([&] { return sf35375(h_, b_); }, 4 * (poiCells_ + 2)), Answer(574937));
  for (UL a : atrs_) EXPECT_EQ(ValuesOf(h_, a).size(), 1u);
  EXPECT_EQ(Call(35385, {(double)h_, (double)b_}, -4 * (poiCells_ + 2)), Answer(566296));
  const Xyz want[4] = {{1, 2, 3}, {1, 6, 3}, {-1, 2, 3}, {1, 2, 4}};
  for (int k = 0; k < 4; k++) EXPECT_TRUE(Near(Axis(4, 10 + k), want[k])) << k;
  for (UL a : atrs_) EXPECT_TRUE(ValuesOf(h_, a).empty());
  EXPECT_TRUE(LeftAsFound(before));
  // a second restore finds nothing under the first attribute
  EXPECT_EQ(Call(35385, {(double)h_, (double)b_}), Sentinel(40));
  EXPECT_EQ(Shown(), (std::vector<double>{575181}));
}

TEST_F(SavedAxisPoints, SaveOverAnEarlierSaveKeepsOnlyTheNewPoints) {
  WordMarks before = Marks();
  sf35375(h_, b_);
  SetAxis(4, 1, {5, 5, 5});
  // the earlier points are deleted, not left in the store unheld
  EXPECT_EQ(Checked([&] { return sf35375(h_, b_); }), Answer(574937));
  EXPECT_EQ(Shown(), (std::vector<double>{572692}));
  EXPECT_TRUE(LeftAsFound(before, 4 * (poiCells_ + 2)));
  sf35385(h_, b_);
  EXPECT_TRUE(Near(Axis(4, 10), {5, 5, 5}));
  EXPECT_TRUE(LeftAsFound(before));
}

TEST_F(SavedAxisPoints, RestoreStopsAtTheFirstMissingRow) {
  sf35375(h_, b_);
  double third = First(h_, atrs_[2]);
  sfDelPoi(third);
  Del(h_, atrs_[2], CodeOf(third));
  EXPECT_EQ(Call(35385, {(double)h_, (double)b_}, -2 * (poiCells_ + 2)), Sentinel(42));
  EXPECT_EQ(Shown(), (std::vector<double>{568413}));
  // rows one and two restored, row four still held
  EXPECT_TRUE(Near(Axis(4, 10), {1, 2, 3}));
  EXPECT_TRUE(Near(Axis(4, 11), {1, 6, 3}));
  EXPECT_EQ(ValuesOf(h_, atrs_[3]).size(), 1u);
  sfDelPoi(First(h_, atrs_[3]));
}

class AxisGroups : public ModelPoints {
 protected:
  void SetUp() override {
    ModelPoints::SetUp();
    // block 4's points 5 to 8: a second frame
    const Xyz pts[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 4; k++) SetAxis(4, 5 + k, pts[k]);
  }
  // Cells naming point k of the group from 5: first k + 5, offset 0.
  static void Reads(std::initializer_list<std::pair<UL, UL>> cells) {
    UL k = 0;
    for (auto [first, offset] : cells) {
      SetLit(first, 5 + k++);
      SetLit(offset, 0);
    }
  }
  static void Writes(std::initializer_list<UL> cells) {
    UL k = 0;
    for (UL c : cells) SetLit(c, 15 + k++);
  }
};

TEST_F(AxisGroups, MoveAlongTheFirstDirection) {
  Reads({{572425, 572450}, {572630, 572725}, {572755, 572780}, {572945, 573050}});
  Writes({573085, 573110, 573240, 573335});
  EXPECT_EQ(Call(35396, {(double)b_, 0}), Answer(573305));
  const Xyz pts[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int k = 0; k < 4; k++) EXPECT_TRUE(Near(Axis(4, 15 + k), pts[k])) << k;
  EXPECT_EQ(Call(35396, {(double)b_, 2.5}), Answer(573305));
  for (int k = 0; k < 4; k++) EXPECT_TRUE(Near(Axis(4, 15 + k), {pts[k].x + 2.5, pts[k].y, pts[k].z})) << k;
  // the first two points at one place: no direction, nothing left behind
  SetAxis(4, 6, {0, 0, 0});
  Call(35396, {(double)b_, 1});
}

TEST_F(AxisGroups, TwoPointsTurnedAboutTheFrameX) {
  Reads({{573107, 570561}, {572671, 574705}});
  Writes({574236, 573361});
  // world (0, 0, 0) is local (-2, 1, -3); (1, 0, 0) is (-2, 0, -3)
  EXPECT_EQ(Call(35415, {(double)b_, kPi}), Answer(573986));
  EXPECT_TRUE(Near(Axis(4, 15), World({-2, -1, 3})));
  EXPECT_TRUE(Near(Axis(4, 16), World({-2, 0, 3})));
}

TEST_F(AxisGroups, TurnShiftPrintAndWriteBack) {
  Reads({{573455, 573500}, {573680, 573925}, {574165, 574150}, {574115, 574020}});
  Writes({573990, 573855, 573850, 573795});
  std::vector<Xyz> printed;
  StandIn print(19850, [&](const std::vector<double>& a) {
    printed.push_back(XyzOf(a[0]));
    return 0.0;
  });
  // no angle and no shift: each point taken into the frame and out again
  EXPECT_EQ(Call(35446, {(double)b_, 0, 0, 0}), Answer(573885));
  const Xyz pts[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  ASSERT_EQ(printed.size(), 4u);
  for (int k = 0; k < 4; k++) {
    Xyz want = World(Local(pts[k]));
    EXPECT_TRUE(Near(printed[k], want)) << k;
    EXPECT_TRUE(Near(Axis(4, 15 + k), want)) << k;
  }
}

TEST_F(AxisGroups, PrintAGroup) {
  for (UL c : {574401u, 570250u, 575072u, 566922u}) SetLit(c, c == 574401u ? 0 : c == 570250u ? 1 : c == 575072u ? 2 : 3);
  std::vector<Xyz> printed;
  StandIn print(19850, [&](const std::vector<double>& a) {
    printed.push_back(XyzOf(a[0]));
    return 0.0;
  });
  EXPECT_EQ(Call(35529, {(double)b_, 5}), Answer(566987));
  const Xyz pts[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  ASSERT_EQ(printed.size(), 4u);
  for (int k = 0; k < 4; k++) EXPECT_TRUE(Near(printed[k], pts[k])) << k;
}

TEST_F(AxisGroups, TurnAboutAnAxisThroughTwoPoints) {
  Reads({{578506, 577496}, {577621, 577746}, {577871, 577996}, {576155, 578148}});
  Writes({578722, 565998, 578307, 577693});
  double before = sfNodeCount();
  // half a turn about the z axis through the origin
  EXPECT_EQ(Call(35680, {(double)b_, Pt(0, 0, 0), Pt(0, 0, 1), 180}), Answer(576734));
  const Xyz want[4] = {{0, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
  for (int k = 0; k < 4; k++) EXPECT_TRUE(Near(Axis(4, 15 + k), want[k])) << k;
  EXPECT_EQ(sfNodeCount(), before);
}

}  // namespace model_points_test

namespace model_points_test {

class FrameMatrices : public AxisGroups {
 protected:
  void SetUp() override {
    AxisGroups::SetUp();
    // frames named by their first point; origin, x end and y end at 0, 1, 2
    for (UL c : {527768u, 532732u, 539222u}) SetLit(c, 0);
    for (UL c : {536658u, 539191u, 532651u}) SetLit(c, 1);
    for (UL c : {533359u, 525003u, 534489u}) SetLit(c, 2);
    PlantZeros({535087, 533294, 537018, 539641, 528634, 539145, 534361});
    SetLit(532215, Sentinel(20));
    SetLit(538897, Sentinel(21));
    SetLit(535890, Sentinel(22));
    SetLit(529349, Sentinel(23));
    SetLit(534580, Sentinel(24));
    SetLit(532980, 1);  // the block's frame first
    SetLit(539250, 1);  // the reference frame at point 1
    SetLit(528963, 1);
    const UL at[6] = {539896, 539901, 539906, 536681, 533033, 537002};
    for (UL k = 0; k < 6; k++) SetLit(at[k], 1 + k % 3);
    SetLit(539911, 1);  // with the origin
    SetLit(529264, 1);
  }
  double Matrix(std::function<double(double)> call) {
    double m = sMakeRing();
    Checked([&] { return call(m); }, 9 * numCells_);
    return m;
  }
};

TEST_F(FrameMatrices, SameFrameGivesTheIdentity) {
  double m = sMakeRing();
  EXPECT_EQ(Checked([&] { return sf34467(b_, 1, b_, 1, m); }, 9 * numCells_), Sentinel(20));
  std::vector<double> id = R6(Nums(CodeOf(m)));
  EXPECT_EQ(id, (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
  // b's frame against the points of the same frame, either way round
  double o = Pt(1, 2, 3), x = Pt(1, 6, 3), y = Pt(-1, 2, 3);
  sfDelSubRings(m);  // the nine cells of the ring go with the word's emptying
  EXPECT_EQ(Checked([&] { return sf34438(b_, 1, o, x, y, 1, m); }, 9 * numCells_ - 9), Sentinel(22));
  EXPECT_EQ(R6(Nums(CodeOf(m))), id);
  // against the world frame: a matrix and its transpose
  double wo = Pt(0, 0, 0), wx = Pt(1, 0, 0), wy = Pt(0, 1, 0);
  sfDelSubRings(m);
  sf34438(b_, 1, wo, wx, wy, 1, m);
  std::vector<double> a = R6(Nums(CodeOf(m)));
  sfDelSubRings(m);
  sf34438(b_, 1, wo, wx, wy, 0, m);
  std::vector<double> t = R6(Nums(CodeOf(m)));
  EXPECT_NE(a, t);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) EXPECT_EQ(a[3 * i + j], t[3 * j + i]) << i << j;
  EXPECT_TRUE(Shown().empty());
}

TEST_F(FrameMatrices, ObjectWithoutABlockMakesNoMatrix) {
  UL bare = Obj();
  double m = sMakeRing();
  EXPECT_EQ(Checked([&] { return sf34467(bare, 1, b_, 1, m); }), Sentinel(20));
  EXPECT_EQ(sfRingLen(m), 0);
  EXPECT_EQ(Call(34467, {(double)b_, 1, (double)bare, 1, m}), Sentinel(20));
  EXPECT_EQ(Call(34438, {(double)bare, 1, Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0), 1, m}), Sentinel(21));
  EXPECT_EQ(Call(34476, {Pt(1, 0, 0), (double)bare, 1, 1}), Sentinel(23));
  EXPECT_EQ(Call(34485, {Pt(1, 0, 0), (double)bare, 1, 1}), Sentinel(24));
  EXPECT_EQ(Shown(), (std::vector<double>{532874, 532874, 538847, 534645, 534645}));
  // an axis point past the block's table: reported, no matrix from a stale
  // result point
  EXPECT_EQ(Call(34467, {(double)b_, 40, (double)b_, 1, m}), Sentinel(20));
  EXPECT_EQ(sfRingLen(m), 0);
}

TEST_F(FrameMatrices, ConversionsAgreeWithTheFrameWords) {
  struct Case {
    Xyz v;
  } cases[] = {{{1, 0, 0}}, {{0, 1, 0}}, {{2, -1, 5}}};
  for (const Case& c : cases) {
    // a point of b's frame placed in the world, as the frame word places it
    double w = Call(29825, {Pt(c.v), (double)b_}, poiCells_);
    double p = Call(34476, {Pt(c.v), (double)b_, 1, 1}, poiCells_);
    EXPECT_TRUE(IsAt(p, XyzOf(w)));
    // a direction: turned only, and turned back by the other word
    double d = Call(34476, {Pt(c.v), (double)b_, 1, 0}, poiCells_);
    Xyz wd = XyzOf(w);
    EXPECT_TRUE(IsAt(d, {wd.x - 1, wd.y - 2, wd.z - 3}));
    EXPECT_TRUE(IsAt(Call(34485, {d, (double)b_, 1, 0}, poiCells_), c.v));
    // the point back: turned, then the origin added (not taken off first)
    Xyz l = Local(XyzOf(w));
    Xyz o = Local({0, 0, 0});
    EXPECT_TRUE(IsAt(Call(34485, {w, (double)b_, 1, 1}, poiCells_), {l.x - o.x + 1, l.y - o.y + 2, l.z - o.z + 3}));
  }
}

TEST_F(FrameMatrices, FrameMovedOntoThreePointsCarriesTheSecondFrame) {
  // the matrix from the given frame to the block's: the turn that takes the
  // block's frame onto the given one
  PlantZeros({560007, 560132, 561441, 563950, 560032});
  SetLit(560157, Sentinel(25));
  SetLit(563545, Sentinel(26));
  SetLit(558586, Sentinel(27));
  const UL at[3] = {560057, 560082, 560107};
  for (UL k = 0; k < 3; k++) SetLit(at[k], 1 + k);
  // the carried frame: points 5, 6 and 7, written back to themselves
  const UL from[3][2] = {{558260, 557885}, {561816, 559006}, {558850, 558634}};
  for (UL k = 0; k < 3; k++) {
    SetLit(from[k][0], 5);
    SetLit(from[k][1], k);
  }
  const UL pos[9] = {562441, 563066, 562316, 562210, 559216, 562851, 563977, 564017, 563221};
  for (UL k = 0; k < 9; k++) SetLit(pos[k], 1 + k % 3);
  const UL to[3] = {560165, 557896, 564537};
  for (UL k = 0; k < 3; k++) SetLit(to[k], 5 + k);
  SetLit(563366, 5);
  SetLit(560310, 1);
  SetLit(558071, 2);
  // the vector word: with the frame's own points, no turn
  double r = sMakeRing();
  double fo = Pt(1, 2, 3), fx = Pt(1, 6, 3), fy = Pt(-1, 2, 3);
  EXPECT_EQ(Checked([&] { return sf34493(1, 2, 3, b_, 1, fo, fx, fy, r); }, 3 * numCells_), Sentinel(25));
  EXPECT_EQ(R6(Nums(CodeOf(r))), (std::vector<double>{1, 2, 3}));
  struct Case {
    Xyz o, x, y;
    Xyz carried[3];
  } cases[] = {
      // the frame where it is: nothing moves
      {{1, 2, 3}, {1, 6, 3}, {-1, 2, 3}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
      // shifted by 10 along x
      {{11, 2, 3}, {11, 6, 3}, {9, 2, 3}, {{10, 0, 0}, {11, 0, 0}, {10, 1, 0}}},
      // a quarter turn about z through the origin (1, 2, 3), from where the
      // last case left it
      {{11, 2, 3}, {7, 2, 3}, {11, 0, 3}, {{13, 1, 0}, {13, 2, 0}, {12, 1, 0}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(34427, {(double)b_, 1, Pt(c.o), Pt(c.x), Pt(c.y)}), Sentinel(26));
    for (int k = 0; k < 3; k++) EXPECT_TRUE(Near(Axis(4, 5 + k), c.carried[k])) << k;
    EXPECT_TRUE(Near(Axis(4, 1), c.o));
  }
  UL bare = Obj();
  EXPECT_EQ(Call(34427, {(double)bare, 1, Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0)}), Sentinel(27));
  EXPECT_EQ(Shown(), (std::vector<double>{558775}));
}

}  // namespace model_points_test

namespace model_points_test {

TEST_F(FrameMatrices, MatrixAgainstBlockZeroFillsOnlyAnOutRing) {
  for (UL c : {538962u, 529934u}) SetLit(c, 0);
  for (UL c : {536020u, 525138u}) SetLit(c, 1);
  for (UL c : {534195u, 539221u}) SetLit(c, 2);
  SetLit(535794, Sentinel(30));
  SetLit(527878, 7);
  SetLit(528289, 8);
  SetFrame(0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  double m = sMakeRing();
  EXPECT_EQ(Checked([&] { return sf34449(b_, 1, m, 1); }, 9 * numCells_), Sentinel(30));
  EXPECT_EQ(sfRingLen(m), 9);
  // a block object in the out ring's place keeps its store ring
  UL other = FrameBlock(5, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(Call(34449, {(double)b_, 1, (double)other, 1}), Sentinel(30));
  EXPECT_EQ(First(other, kBlk), 5);
  EXPECT_EQ(Shown(), (std::vector<double>{536382}));
  // an emptied ring reads block 0; a none cell of 0 refuses it
  SetLit(528289, 0);
  double m2 = sMakeRing();
  EXPECT_EQ(Call(34449, {(double)b_, 1, m2, 1}), Sentinel(30));
  EXPECT_EQ(sfRingLen(m2), 0);
  EXPECT_EQ(Shown(), (std::vector<double>{536382, 536382}));
}

}  // namespace model_points_test

namespace model_points_test {

TEST_F(ModelPoints, BlockPlacedAgainstThePlane) {
  // the plane z = 0
  StandIn project(30870, [](const std::vector<double>& a) { return sfNewPoi(sfPoiX(a[0]), sfPoiY(a[0]), 0); });
  SetLit(427716, 0);
  SetLit(431844, 0);
  SetLit(431849, 0);
  SetLit(431854, 1);
  SetLit(431859, 0);
  SetLit(576645, 0.001);
  SetLit(576673, Sentinel(60));
  SetLit(578225, Sentinel(61));
  SetLit(577754, Sentinel(62));
  SetLit(578326, 1);
  SetLit(579406, 2);
  SetLit(576340, 3);
  SetLit(577800, 4);
  SetLit(577564, 1);
  SetLit(577419, 2);
  SetLit(577299, 10);
  std::vector<std::vector<double>> moved, first, second, local;
  auto keep = [](std::vector<std::vector<double>>& to, UL at) {
    return [&to, at](const std::vector<double>& a) {
      to.push_back({sfPoiX(a[at]), sfPoiY(a[at]), sfPoiZ(a[at])});
      for (size_t k = 0; k < a.size(); k++)
        if (k != at) to.back().push_back(a[k]);
      return 0.0;
    };
  };
  StandIn move(35825, keep(moved, 1));
  StandIn w1(35502, keep(first, 0)), w2(35495, keep(second, 0)), w3(35487, keep(local, 0));
  UL key = Obj(), holder = Obj();
  W("cBlkNum");  // the engine's centre reads it by name: entered beforehand
  EXPECT_EQ(Call(35667, {(double)b_, (double)holder, Pt(1, 2, 5), Pt(4, 2, 5), 2, 3, (double)key}), Sentinel(60));
  // the centre three below the projection of c, the frame on the plane
  EXPECT_EQ(moved, (std::vector<std::vector<double>>{{1, 2, -3, (double)b_}}));
  EXPECT_TRUE(Near(Axis(4, 1), {1, 2, -3}));
  EXPECT_TRUE(Near(Axis(4, 2), {2, 2, -3}));
  EXPECT_TRUE(Near(Axis(4, 3), {1, 3, -3}));
  EXPECT_TRUE(Near(Axis(4, 4), {1, 2, -2}));
  // the grasp line two above the plane along the line, in the new frame
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(R6(first[0]), (std::vector<double>{0, 0, 5, (double)key}));
  EXPECT_EQ(R6(second[0]), (std::vector<double>{3, 0, 5, (double)key}));
  EXPECT_EQ(local[0], (std::vector<double>{1, 2, 7, (double)holder, (double)key}));
  // refused: one projection for both points, or c in the plane
  EXPECT_EQ(Call(35667, {(double)b_, (double)holder, Pt(1, 2, 5), Pt(1, 2, 9), 2, 3, (double)key}), Sentinel(61));
  EXPECT_EQ(Call(35667, {(double)b_, (double)holder, Pt(1, 2, 0), Pt(4, 2, 5), 2, 3, (double)key}), Sentinel(62));
  EXPECT_EQ(move.Calls(), 1u);
  EXPECT_EQ(Shown(), (std::vector<double>{577975, 577794}));
}

}  // namespace model_points_test

namespace model_points_test {

TEST_F(ModelPoints, ThirdPointBesideTwo) {
  SetLit(559891, 1);
  SetLit(568507, 2);
  SetLit(568497, 0.1);
  SetLit(568502, 1);
  double a = Pt(0, 0, 0);
  // off the line: beside a along x; on it: beside a along y
  StandIn line(31140, [](const std::vector<double>& x) { return sfPoiY(x[1]) == 0 ? 1.0 : 0.0; });
  EXPECT_TRUE(IsAt(Call(34524, {a, Pt(0, 5, 0)}, poiCells_), {1, 0, 0}));
  EXPECT_TRUE(IsAt(Call(34524, {a, Pt(5, 0, 0)}, poiCells_), {0, 2, 0}));
}

TEST_F(ModelPoints, FrameTrace) {
  SetLit(566984, 0);
  SetLit(559585, Sentinel(70));
  SetLit(566784, Sentinel(71));
  for (UL c : {561808u, 559752u, 561334u}) SetLit(c, 0);
  EXPECT_EQ(Call(35230, {(double)b_, 1}), Sentinel(71));
  EXPECT_EQ(Call(35230, {(double)Obj(), 1}), Sentinel(70));
  EXPECT_EQ(Shown(), (std::vector<double>{560380}));
  EXPECT_EQ(Call(35230, {(double)b_, 40}), Sentinel(71));  // refused points: traced as none
}

}  // namespace model_points_test
