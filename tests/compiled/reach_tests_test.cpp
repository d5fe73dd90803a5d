// Reach and facing tests and the target box: the facing face is the one of
// least dot product (a later equal one wins) among the faces whose
// projection test passes; a point at exactly the distance is within it, one
// at exactly the full reach is out of reach; a part's length is its stored
// one for the two special parts; the box is centred off the point along the
// direction and given its axis frame.
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"

namespace reach_tests_test {

constexpr UL kLink = 104685, kPartLength = 87516;

class ReachTests : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({kLink, kPartLength, 434312, 480077});
    sfDeclNumAtr(kPartLength);
    W("cBlkNum");
  }
};

TEST_F(ReachTests, TheFacingFaceIsTheLeastDotProductOfTheFacesThatPass) {
  UL a = Obj();
  UL b = PlantBlock(1, "blkFacing", 10, 10, 10, 0, 0, 0);
  PutNum(b, kBlk, 1);
  const std::pair<UL, double> lits[] = {{628838, 9001}, {615882, 9002}, {617382, 9003}, {612831, 0},
                                        {613507, 77},   {614007, 1e9},  {615007, 0},    {613007, 7},
                                        {626427, 1000000}, {10289, 1}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn position(29614, [&](const std::vector<double>& v) {
    return CodeOf(v[0]) == a ? Pt(0, 0, 100) : Pt(0, 0, 0);
  });
  // faces 1 to 6 of the block in order; their dot products with the
  // direction: the third and the fifth are equal and least, and the fifth's
  // projection does not pass
  std::vector<double> faces;
  for (int k = 1; k <= 6; k++) faces.push_back(sfNthFaceOfBlk(b, k));
  ASSERT_NE(faces[5], 1000000);  // the n-th face counts from 1
  std::map<double, double> dot = {{faces[0], 0.5}, {faces[1], 0.2}, {faces[2], -1},
                                  {faces[3], -1},  {faces[4], -2},  {faces[5], 0.9}};
  // the direction is (0, 0, -1): a normal (0, 0, -d) gives the product d
  StandIn normal(29650, [&](const std::vector<double>& v) { return Pt(0, 0, -dot[v[0]]); });
  StandIn project(31979, [&](const std::vector<double>& v) {
    // inside the face (the centre of its four corners) except for the fifth
    if (v[1] == faces[4]) return Pt(1e6, 1e6, 1e6);
    double c[3] = {0, 0, 0};
    for (int k = 0; k < 4; k++) {
      GetFaceVertex((int32_t)v[1], 3 * k);
      c[0] += sfResX() / 4;
      c[1] += sfResY() / 4;
      c[2] += sfResZ() / 4;
    }
    return Pt(c[0], c[1], c[2]);
  });
  EXPECT_EQ(Checked([&] { return sf37256(a, b); }), faces[3]);
  // a without a position
  StandIn none(29614, 9001.0);
  EXPECT_EQ(R6(Checked([&] { return sf37256(a, b); })), R6(oVC(629511)));
}

TEST_F(ReachTests, WithinADistanceAndWithinTheChainsReach) {
  const std::pair<UL, double> lits[] = {{614877, 1}, {626176, 0}, {622096, 31}, {613682, 32}, {616312, 1},
                                        {617791, 0}, {619161, 2}, {615496, 0}, {619041, 1}, {625011, 0},
                                        {614942, 33}, {620366, 34}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL a = FrameBlock(1, {0, 0, 0}, {3, 4, 0}, {0, 1, 0});
  double p = Pt(6, 8, 0);
  EXPECT_EQ(R6(Checked([&] { return sf37215(a, p, 10); })), 31);  // exactly at the distance
  EXPECT_EQ(oifret, 31u);
  EXPECT_EQ(R6(Checked([&] { return sf37215(a, p, 9.5); })), 32);
  // lengths: 5 from the axis points, the stored length for a special part
  EXPECT_NEAR(Checked([&] { return sf37167(a); }), 5, 1e-9);
  PutNum(434312, kPartLength, 7);
  EXPECT_NEAR(Checked([] { return sf37167(434312); }), 7, 1e-9);
  // a chain of three parts of length 5: reach 15 less the margin
  UL b = FrameBlock(2, {0, 0, 0}, {3, 4, 0}, {0, 1, 0}), c = FrameBlock(3, {0, 0, 0}, {3, 4, 0}, {0, 1, 0});
  Put(a, kLink, b);
  Put(b, kLink, c);
  EXPECT_EQ(R6(Checked([&] { return sf37160(a, 15, 0, 0, 0); })), 33);  // exactly at the full reach
  EXPECT_EQ(R6(Checked([&] { return sf37160(a, 14.5, 0, 0, 0); })), 34);
  EXPECT_EQ(oifret, 34u);
  EXPECT_EQ(R6(Checked([&] { return sf37160(a, 14.5, 0, 0, 1); })), 33);
  sfDelPoi(p);
}

TEST_F(ReachTests, TheTargetBoxIsCentredOffThePointAndFramed) {
  PlantBlock(5, nullptr, 1, 1, 1, 50, 50, 50);
  const std::pair<UL, double> lits[] = {{612815, 1}, {612917, 2}, {619997, 3}, {615687, 1}, {617557, 2},
                                        {617042, 1}, {625537, 3}, {618491, 1}, {624471, 1}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  std::vector<double> defined;
  StandIn define(34289, [&](const std::vector<double>& v) {
    defined = v;
    return 5.0;
  });
  double dir = Pt(0, 0, 1), c = Pt(10, 10, 10);
  // the centre: c + dir * (1 - 4 / 2) = (10, 10, 9)
  const double box = Checked([&] { return sf36730(4, dir, c); }, kNewRing);
  ASSERT_EQ(defined.size(), 8u);
  EXPECT_EQ(defined[0], box);
  EXPECT_TRUE(Near({defined[1], defined[2], defined[3]}, {10, 10, 9}));
  EXPECT_EQ(defined[4], 4);
  EXPECT_NEAR(rbAxis[5][1][2], 9, 1e-9);
  EXPECT_NEAR(rbAxis[5][2][0], 11, 1e-9);
  sfDelPoi(dir);
  sfDelPoi(c);
}

TEST_F(ReachTests, TheDistanceTraceLeavesNoPoint) {
  SetLit(626611, 41);
  double p = Pt(1, 1, 1);
  EXPECT_EQ(R6(Checked([&] { return sf37357(p); })), 41);
  sfDelPoi(p);
}

}  // namespace reach_tests_test
