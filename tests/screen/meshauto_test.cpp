// The automatic arguments of the mesh and the view object point, and the ray
// through the clicked pixel kept in point registers 3 to 5 and crossed with
// the plane they span, in the graphic window of the view fixture.
#include <cmath>
#include <cstring>
#include <string>

#include "screen/view_fixture.h"
#include "sentence/sentence.h"

namespace meshauto_test {

struct MeshAuto : ViewWin {
  int tx = 0;
  int32_t nodes = 0;
  void SetUp() override {
    ViewWin::SetUp();
    ClearHashAr();  // a store of its own, for the verb words
    ClearWordBuf();
    InitBase();
    IniMesh();
    tx = GenWin(2, 0, 0, 0, 0, 0);
    iWn1stTx = tx;
    for (int w = 0; w < NWin; w++) WinObReprPoi[w][0] = WinObReprPoi[w][1] = WinObReprPoi[w][2] = 0;
    iAuANum = iAuANthInArg = iAuANumOfArgs = iAuACurArgMax = 0;
    nodes = rgh;
  }
  void TearDown() override {
    IniMesh();
    iAuANum = iAuANthInArg = iAuANumOfArgs = iAuACurArgMax = 0;
    ViewWin::TearDown();
  }
  // Runs the automatic argument of the verb with argument a and choice c.
  static int Apply(const char* verb, int a, int c) {
    iAuANum = a;
    iAuANthInArg = c;
    return iMeshAutoArg(WordCode(verb), 1);
  }
  std::string Text() const { return WinText[tx]; }
};

struct DeclCase {
  const char* verb;
  int arg, args, max;  // max 0: the argument is not one of the verb's
};

TEST_F(MeshAuto, EachVerbDeclaresItsArgumentsAndChoices) {
  const DeclCase kCases[] = {
      {"RephChangeViewObjcReprPoiAuA", 3, 3, 10}, {"RephChangeViewObjcReprPoiAuA", 4, 3, 0},
      {"RephSetViewWinAxisAuA", 1, 1, 9},         {"RephSetViewWinAxisAuA", 2, 1, 0},
      {"RephSizeMeshAuA", 1, 1, 6},               {"RephTrnsMeshAuA", 2, 3, 10},
      {"RephOrientMeshAuA", 2, 2, 8},             {"RephOrientMeshAuA", 0, 2, 0},
  };
  for (const DeclCase& c : kCases) {
    iAuANum = c.arg;
    iAuANumOfArgs = iAuACurArgMax = -7;
    EXPECT_EQ(iMeshAutoArg(WordCode(c.verb), 0), 1) << c.verb;
    EXPECT_EQ(iAuANumOfArgs, c.args) << c.verb;
    EXPECT_EQ(iAuACurArgMax, c.max ? c.max : -7) << c.verb << " " << c.arg;
  }
  // Another verb is none of the mesh's: nothing declared, nothing applied.
  iAuANumOfArgs = -7;
  EXPECT_EQ(iMeshAutoArg(WordCode("RephSomethingElseAuA"), 0), 0);
  EXPECT_EQ(iMeshAutoArg(0, 1), 0);
  EXPECT_EQ(iAuANumOfArgs, -7);
}

struct MoveCase {
  int arg, choice;
  double want[3];
};

TEST_F(MeshAuto, TheViewObjectPointMovesByChoiceTimesItsStep) {
  const MoveCase kCases[] = {
      {3, 2, {0, 0, 400}},     // 2 x 200
      {1, 5, {-7500, 0, 0}},   // 5 x -1500
      {2, 10, {0, 15000, 0}},  // 10 x 1500
      {4, 2, {0, 0, 0}},       // no fourth axis
      {1, 11, {0, 0, 0}},      // no eleventh step
      {1, 0, {0, 0, 0}},
  };
  for (const MoveCase& c : kCases) {
    for (int k = 0; k < 3; k++) WinObReprPoi[wn][k] = 0;
    Apply("RephChangeViewObjcReprPoiAuA", c.arg, c.choice);
    for (int k = 0; k < 3; k++) EXPECT_DOUBLE_EQ(WinObReprPoi[wn][k], c.want[k]) << c.arg << "/" << c.choice;
    EXPECT_EQ(rgh, nodes);
  }
  for (int k = 0; k < 3; k++) WinObReprPoi[wn][k] = 0;
  EXPECT_EQ(ChngVwObRepPAu(3, 2), 1);
  EXPECT_EQ(Text().rfind("WinObReprPoi.x=", 0), 0u) << Text();
  EXPECT_NE(Text().find(" z=400"), std::string::npos) << Text();
}

TEST_F(MeshAuto, TheAxisViewLooksFromTheChosenDirection) {
  WinObReprPoi[wn][0] = 50;
  WinObReprPoi[wn][1] = 60;
  WinObReprPoi[wn][2] = 70;
  // Direction kind 4 puts the eye on the +x side of the view object point.
  EXPECT_EQ(Apply("RephSetViewWinAxisAuA", 1, 4), 1);
  const double* E = WinAxis[wn][0];
  EXPECT_GT(E[0] - 50, 1.0);
  EXPECT_NEAR(E[1], 60, 1e-6);
  EXPECT_NEAR(E[2], 70, 1e-6);
  EXPECT_DOUBLE_EQ(WinObReprPoi[wn][0], 50);
  EXPECT_EQ(rgh, nodes);
  EXPECT_EQ(SetAxisAu(1, 10), 0);
  EXPECT_EQ(SetAxisAu(2, 1), 0);
}

TEST_F(MeshAuto, MeshSizeOriginAndOrientationThroughTheirVerbs) {
  Apply("RephSizeMeshAuA", 1, 3);
  EXPECT_EQ(MeshSize, 100);
  EXPECT_EQ(MeshMarkSize, 4);
  Apply("RephSizeMeshAuA", 1, 7);  // no seventh size: kept, still shown
  EXPECT_EQ(MeshSize, 100);
  EXPECT_EQ(Text(), "MeshSize=100");
  Apply("RephTrnsMeshAuA", 2, 5);
  EXPECT_EQ(MeshOriginPoi[1], -1800);
  Apply("RephTrnsMeshAuA", 1, 10);
  EXPECT_EQ(MeshOriginPoi[0], 1800);
  Apply("RephOrientMeshAuA", 1, 8);  // the eighth choice has no angle
  EXPECT_EQ(MeshVec1[0], 10);
  Apply("RephOrientMeshAuA", 1, 7);
  EXPECT_NEAR(MeshVec1[0], 0, 1e-6);
  EXPECT_EQ(rgh, nodes);
}

// ---------------------------------------------------------------------------
// The ray through the event pixel.

TEST_F(MeshAuto, TheRayLiesOnTheLineOfSightThroughThePixel) {
  const double P[3] = {40, 60, 0};
  double px, py;
  Pix(P, &px, &py);
  EvX = (int32_t)std::lround(px);
  EvY = (int32_t)std::lround(py);
  ASSERT_EQ(WinPoiToRay(wn), 1);
  EXPECT_EQ(rgh, nodes);
  double x3, y3, x4, y4, x5, y5;
  Pix(PoiDef[3], &x3, &y3);
  Pix(PoiDef[4], &x4, &y4);
  Pix(PoiDef[5], &x5, &y5);
  EXPECT_NEAR(x3, EvX, 0.01);
  EXPECT_NEAR(y3, EvY, 0.01);
  EXPECT_NEAR(x5, EvX, 0.01);  // straight toward the viewer: the same pixel
  EXPECT_NEAR(y5, EvY, 0.01);
  EXPECT_NEAR(x4, EvX, 0.01);  // ten view units up the screen
  EXPECT_NEAR(y4, EvY - 10 * WinScale[wn], 0.01);
}

// A point picked in two views: the second ray crosses the plane of the first
// at the point itself.
TEST_F(MeshAuto, APointPickedInTwoViewsIsTheCrossingOfTheSecondRay) {
  const double P[3] = {40, 60, 25};
  double px, py;
  Pix(P, &px, &py);
  EvX = (int32_t)std::lround(px);
  EvY = (int32_t)std::lround(py);
  ASSERT_EQ(WinPoiToRay(wn), 1);
  // The same pixel in the same view: the ray lies in the plane.
  EXPECT_EQ(CrsMLinMeshPln(wn), 0);
  const double keep[3] = {ResultPoi2[0], ResultPoi2[1], ResultPoi2[2]};
  EXPECT_EQ(memcmp(keep, ResultPoi2, sizeof keep), 0);
  // The second view looks along -x; the pixel of P there.
  SetAxisAu(1, 4);
  double qx, qy;
  Pix(P, &qx, &qy);
  EvX = (int32_t)std::lround(qx);
  EvY = (int32_t)std::lround(qy);
  ASSERT_EQ(CrsMLinMeshPln(wn), 1);
  // Pixels are whole: the crossing is P within the width of a pixel.
  const double tol = 1.0 / WinScale[wn] + 1e-6;
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(CrsPoi[k], P[k], 2 * tol) << k;
    EXPECT_DOUBLE_EQ(ResultPoi2[k], CrsPoi[k]);
  }
  EXPECT_EQ(rgh, nodes);
}

TEST_F(MeshAuto, ABadWindowOrAnUnsetRegisterGivesNoRay) {
  PoiDef[3][0] = 7;
  EXPECT_EQ(WinPoiToRay(30), 0);
  EXPECT_TRUE(Drew("ErWinPoiToRay.wn=30"));
  EXPECT_EQ(WinPoiToRay(-1), 0);
  EXPECT_EQ(PoiDef[3][0], 7);
  EXPECT_EQ(CrsMLinMeshPln(30), 0);
  EXPECT_TRUE(Drew("ErCrsMLinMeshPln.wn=30"));
  ClrPoiDefs2();
  EvX = 300;
  EvY = 200;
  EXPECT_EQ(CrsMLinMeshPln(wn), 0);  // registers 3 to 5 unset
  EXPECT_EQ(rgh, nodes);
}

}  // namespace meshauto_test
