// Facing face, face direction and face marker: of the faces whose foot test
// passes the one of least dot product wins (the later of two equal ones);
// the direction ignores its first argument; the marker is made and handed
// on, refused without a facing face, and left unhanded when a vertex cannot
// be read.
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"

namespace face_markers_test {

class FaceMarkers : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    W("cBlkNum");
    g87910 = 0;
    message_ = std::make_unique<StandIn>(35851, 0.0);
  }
  void TearDown() override {
    message_.reset();
    PointLibrary::TearDown();
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(FaceMarkers, TheLaterOfTwoEquallyFacingFacesWins) {
  UL b = PlantBlock(1, "blkMarker", 10, 10, 10, 0, 0, 0);
  PutNum(b, kBlk, 1);
  const std::pair<UL, double> lits[] = {{644073, 9001}, {641110, 31}, {641210, 9002}, {641235, 32},
                                        {641720, 0},    {641790, 77}, {641855, 1e9},  {641900, 7},
                                        {641935, 1000000}, {642055, 0}, {10289, 1}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  std::vector<double> faces;
  for (int k = 1; k <= 6; k++) faces.push_back(sfNthFaceOfBlk(b, k));
  StandIn centre(29614, [](const std::vector<double>&) { return Pt(0, 0, 0); });
  std::map<double, double> dot = {{faces[0], 0.5}, {faces[1], -1}, {faces[2], -1}, {faces[3], 0.2},
                                  {faces[4], -3},  {faces[5], 0.9}};
  // the direction is unit(c - a) = (0, 0, 1) for a = (0, 0, -5)
  StandIn normal(29650, [&](const std::vector<double>& v) { return Pt(0, 0, dot[v[0]]); });
  StandIn foot(31979, [&](const std::vector<double>& v) {
    if (v[1] == faces[4]) return Pt(1e6, 1e6, 1e6);  // its foot lies off the face
    double c[3] = {0, 0, 0};
    for (int k = 0; k < 4; k++) {
      GetFaceVertex((int32_t)v[1], 3 * k);
      c[0] += sfResX() / 4;
      c[1] += sfResY() / 4;
      c[2] += sfResZ() / 4;
    }
    return Pt(c[0], c[1], c[2]);
  });
  double a = Pt(0, 0, -5);
  EXPECT_EQ(Checked([&] { return sf37522(a, b); }), faces[2]);
  sfDelPoi(a);
}

TEST_F(FaceMarkers, TheDirectionIgnoresItsFirstArgument) {
  const std::pair<UL, double> lits[] = {{643003, 0}, {642978, 0}, {622235, 0}, {643504, 1}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn turn(34338, [](const std::vector<double>& v) {
    ResultPoi[0] = v[3];
    ResultPoi[1] = v[4];
    ResultPoi[2] = v[5];
    return 0.0;
  });
  double b = Pt(0, 0, 0), c = Pt(2, 0, 0), d = Pt(0, 3, 0);
  // 2 along the normal (0, 0, 1), 3 along the unturned edge (1, 0, 0)
  double q1 = Checked([&] { return sf37533(0, b, c, d, 0, 2, 3); }, poiCells_);
  double q2 = Checked([&] { return sf37533(4242, b, c, d, 0, 2, 3); }, poiCells_);
  EXPECT_TRUE(IsAt(q1, {3, 0, 2}));
  EXPECT_TRUE(IsAt(q2, {3, 0, 2}));
  for (double x : {b, c, d, q1, q2}) sfDelPoi(x);
}

TEST_F(FaceMarkers, TheMarkerIsHandedOnUnlessAVertexCannotBeRead) {
  UL block = PlantBlock(1, "blkMarked", 10, 10, 10, 0, 0, 0);
  PutNum(block, kBlk, 1);
  int32_t face = (int32_t)sfNthFaceOfBlk(block, 1);
  const std::pair<UL, double> lits[] = {{643727, 9001}, {644015, 41}, {644770, 42}, {644056, 2},
                                        {644788, 0},    {644717, 3},  {644605, 6},  {644225, 0},
                                        {644475, 0},    {644041, 0}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  double faceAnswer = face;
  StandIn facing(37522, [&](const std::vector<double>&) { return faceAnswer; });
  StandIn foot(31979, [](const std::vector<double>&) { return Pt(1, 1, 0); });
  StandIn normal(29650, [](const std::vector<double>&) { return Pt(0, 0, -1); });
  UL cube = Obj();
  StandIn box(36730, (double)cube);
  StandIn dir(37533, [](const std::vector<double>&) { return Pt(1, 0, 0); });
  StandIn hand(36743, 0.0);
  double c = Pt(1, 1, -5);
  EXPECT_EQ(Checked([&] { return sf37508(block, 11, c, 13, 14); }), cube);
  ASSERT_EQ(hand.Calls(), 1u);
  EXPECT_EQ(hand.Args(0)[0], cube);
  EXPECT_EQ(hand.Args(0)[1], 11);
  EXPECT_EQ(hand.Args(0)[2], 14);
  EXPECT_EQ(hand.Args(0)[6], 13);
  faceAnswer = 9001;
  EXPECT_EQ(R6(Checked([&] { return sf37508(block, 11, c, 13, 14); })), 41);
  EXPECT_EQ(box.Calls(), 1u);
  faceAnswer = 9999;  // no vertex to read on a face past the table
  EXPECT_EQ(R6(Checked([&] { return sf37508(block, 11, c, 13, 14); })), 42);
  EXPECT_EQ(box.Calls(), 2u);
  EXPECT_EQ(hand.Calls(), 1u);
  sfDelPoi(c);
}

}  // namespace face_markers_test
