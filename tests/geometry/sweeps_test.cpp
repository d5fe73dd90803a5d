// Solids swept from figures, the figure point list, face offsets, and the
// cross points of blocks and planes.
#include <cmath>

#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace sweeps_test {

constexpr double kPi = 3.14159265358979;

class Sweeps : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    TillPlnSw = 0;
    ClearPoiWork();
  }
  void TearDown() override {
    TillPlnSw = 0;
    GeoTest::TearDown();
  }
  // A regular n-gon of radius r in the plane z = 0 as face f, counter-clockwise
  // seen from above (its normal points up).
  static void NGon(int32_t f, int n, double r) {
    for (int k = 0; k < n; k++) {
      double a = 2 * kPi * k / n;
      rbpf[f][3 * k] = r * std::cos(a);
      rbpf[f][3 * k + 1] = r * std::sin(a);
      rbpf[f][3 * k + 2] = 0;
    }
    if (3 * n < FaceLen) rbpf[f][3 * n] = PolyEnd;
    rbft[f] = 0;
    if (f + 1 > rbpfl) rbpfl = f + 1;
    if (rbpfl < FaceMax) rbpf[rbpfl][0] = PolyEnd;
  }
};

TEST_F(Sweeps, AColumnOnAnNGonIsClosedWithOutwardFaces) {
  for (int n : {3, 4, 6, 12}) {
    SCOPED_TRACE(n);
    ClearScene();
    ResetGeoState();
    NGon(0, n, 50);
    int32_t v = N(0, 0, 1);
    int32_t keep = rgh;
    ColumnizBlk(1, 0, v, 80);
    EXPECT_EQ(rgh, keep);
    EXPECT_EQ(rbpfl, n + 2);
    EXPECT_EQ(rbpf[rbpfl][0], PolyEnd);
    auto faces = BlockFaces(1);
    ASSERT_EQ((int)faces.size(), n + 2);
    EXPECT_TRUE(ClosedAndOriented(faces));
    double area = 0.5 * n * 50 * 50 * std::sin(2 * kPi / n);
    EXPECT_NEAR(SignedVolume(faces), area * 80, 1e-6 * area * 80);
  }
}

TEST_F(Sweeps, ABaseFacingAlongTheSweepIsTurnedFirst) {
  NGon(0, 4, 10);
  ColumnizBlk(1, 0, N(0, 0, 5), 30);
  EXPECT_TRUE(Drawn("InvtFace"));
  // The base now faces down, the top up.
  FaceNormal(0);
  EXPECT_NEAR(rbFaceNrm[2], -1, 1e-12);
  FaceNormal(rbpfl - 1);
  EXPECT_NEAR(rbFaceNrm[2], 1, 1e-12);
  EXPECT_TRUE(ClosedAndOriented(BlockFaces(1)));

  // A base at right angles to the sweep keeps its order.
  ClearScene();
  ResetGeoState();
  ClearReports();
  NGon(0, 4, 10);
  double before[12];
  memcpy(before, rbpf[0], sizeof before);
  ColumnizBlk(1, 0, N(1, 0, 0), 30);
  EXPECT_FALSE(Drawn("InvtFace"));
  EXPECT_EQ(memcmp(before, rbpf[0], sizeof before), 0);
}

TEST_F(Sweeps, TablesByRatio) {
  // Ratio 1 makes the column's faces.
  NGon(0, 5, 40);
  ColumnizBlk(1, 0, N(0, 0, -1), 25);
  int32_t n1 = rbpfl;
  std::vector<double> column(&rbpf[0][0], &rbpf[0][0] + n1 * FaceLen);
  ClearScene();
  ResetGeoState();
  NGon(0, 5, 40);
  MkTable(1, 0, N(0, 0, -1), 25, 1.0);
  ASSERT_EQ(rbpfl, n1);
  for (int32_t f = 0; f < n1; f++)
    for (int k = 0; k < 3 * FaceVertexCount(f); k++) EXPECT_NEAR(rbpf[f][k], column[f * FaceLen + k], 1e-9);

  // Ratio 0 brings every upper point onto the centre plus the sweep.
  ClearScene();
  ResetGeoState();
  NGon(0, 4, 40);
  MkTable(1, 0, N(0, 0, -1), 25, 0.0);
  for (int32_t f = 1; f <= 4; f++) {
    EXPECT_TRUE(Near3(rbpf[f] + 6, 0, 0, -25));
    EXPECT_TRUE(Near3(rbpf[f] + 9, 0, 0, -25));
  }
}

TEST_F(Sweeps, TheTablePlaneCutsTheTopOrLeavesItWhenParallel) {
  // A tilted plane z = 50 + x / 10 cuts every upper point onto it.
  NGon(0, 4, 20);
  const double plane[3][3] = {{0, 0, 50}, {10, 0, 51}, {0, 10, 50}};
  memcpy(TillPlnPoi, plane, sizeof plane);
  TillPlnSw = 1;
  MkTable(1, 0, N(0, 0, 1), 100, 1.0);
  int32_t top = rbpfl - 1;
  for (int k = 0; k < FaceVertexCount(top); k++) {
    const double* p = rbpf[top] + 3 * k;
    EXPECT_NEAR(p[2], 50 + p[0] / 10, 1e-6);
  }
  EXPECT_TRUE(Traced("Clmnz.23a1"));

  // A plane parallel to the sweep is never crossed: the top stays uncut and
  // the temporary triangle stays two rows past the count.
  ClearScene();
  ResetGeoState();
  ClearReports();
  NGon(0, 4, 20);
  const double wall[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  memcpy(TillPlnPoi, wall, sizeof wall);
  TillPlnSw = 1;
  MkTable(1, 0, N(0, 0, 1), 100, 1.0);
  EXPECT_TRUE(Traced("ErNewFcFLClmT.2"));
  for (int k = 0; k < FaceVertexCount(rbpfl - 1); k++) EXPECT_NEAR(rbpf[rbpfl - 1][3 * k + 2], 100, 1e-9);
  EXPECT_TRUE(ClosedAndOriented(BlockFaces(1)));
}

TEST_F(Sweeps, AConeIsClosedAndHasNoTop) {
  NGon(0, 6, 30);
  MkCone(1, 0, N(0, 0, 1), 40);
  EXPECT_EQ(rbpfl, 7);
  for (int32_t f = 1; f < 7; f++) {
    EXPECT_EQ(FaceVertexCount(f), 3);
    EXPECT_TRUE(Near3(rbpf[f] + 6, 0, 0, 40));
  }
  EXPECT_TRUE(ClosedAndOriented(BlockFaces(1)));
  EXPECT_TRUE(Traced("MkCn.le"));
}

TEST_F(Sweeps, AWedgeOnASquareAndOnAPentagon) {
  NGon(0, 4, 20);
  MkWedge(1, 0, 0, 3, N(0, 0, -1), 30);
  // No face on the sharp edge 0-1, triangles next to it, a quadrilateral
  // opposite, and the sloping top of eight points.
  ASSERT_EQ(rbpfl, 5);
  int tri = 0, quad = 0;
  for (int32_t f = 1; f <= 3; f++) (FaceVertexCount(f) == 3 ? tri : quad)++;
  EXPECT_EQ(tri, 2);
  EXPECT_EQ(quad, 1);
  EXPECT_EQ(FaceVertexCount(4), 8);
  EXPECT_TRUE(Traced("Wed.l1="));

  ClearScene();
  ResetGeoState();
  NGon(0, 5, 20);
  MkWedge(1, 0, 99, 99, N(0, 0, -1), 30);
  EXPECT_EQ(rbpfl, 5);   // four side faces and no top
}

TEST_F(Sweeps, AFullTableBuildsNothingAndKeepsTheCount) {
  NGon(1195, 4, 10);
  rbpfl = 1196;
  rbpf[1196][0] = PolyEnd;
  ColumnizBlk(1, 1195, N(0, 0, 1), 10);
  EXPECT_EQ(rbpfl, 1196);
  EXPECT_EQ(rbpf[1196][0], PolyEnd);
  EXPECT_TRUE(Traced("ErNewFcFLClm"));
}

TEST_F(Sweeps, ATopFaceOfFortyPointsIsRefused) {
  // A 40-vertex base fills its row; its top would have no end mark.
  NGon(0, 40, 50);
  ColumnizBlk(1, 0, N(0, 0, -1), 10);
  EXPECT_TRUE(Traced("ErColumnizBlk1"));
  EXPECT_TRUE(Traced("ErColumnizBlk2"));
  EXPECT_EQ(rbpfl, 41);   // the side faces, no top
  for (int32_t f = 1; f < rbpfl; f++) EXPECT_EQ(FaceVertexCount(f), 4);
}

TEST_F(Sweeps, CirclesInTheFigureList) {
  Circle2D(0, 0, 2 * kPi / 8, 10);
  EXPECT_EQ(PoiWorkCount(), 8);
  for (int i = 0; i < 8; i++) EXPECT_NEAR(std::hypot(rbPoiWork[i][0], rbPoiWork[i][1]), 10, 1e-9);
  EXPECT_NEAR(rbPoiWork[0][0], 10, 1e-9);

  // A list of 30 points stops at 36.
  ClearPoiWork();
  for (int i = 0; i < 30; i++) rbPoiWork[i][0] = i, rbPoiWork[i][1] = rbPoiWork[i][2] = 0;
  rbPoiWork[30][0] = PolyEnd;
  int32_t keep = rgh;
  EXPECT_EQ(Circle2D(0, 0, 2 * kPi / 16, 10), 0);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(PoiWorkCount(), 36);
  EXPECT_TRUE(Traced("ErCircle2DPoiWkOvr="));
}

TEST_F(Sweeps, FaceOffsets) {
  PutFace(0, 1, {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}});
  EXPECT_EQ(EnlargeFS(0, 10, 1), 1);
  const double want[4][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
  for (int k = 0; k < 4; k++) EXPECT_TRUE(Near3(rbpf[0] + 3 * k, want[k][0], want[k][1], 0));

  // Three vertices on one line: the offset edges never cross.
  PutFace(1, 1, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}});
  double before[15];
  memcpy(before, rbpf[1], sizeof before);
  EXPECT_EQ(EnlargeFS(1, 5, 1), 0);
  EXPECT_EQ(memcmp(before, rbpf[1], sizeof before), 0);
  EXPECT_TRUE(Traced("ErEnlargeFS "));
}

// ---------------------------------------------------------------------------
// Cross points.

class CrossPoints : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    BoxAt(1, 0, 0, 0, 100, 100, 100);
    ClearPoiWork();
    ClearReports();
  }
};

TEST_F(CrossPoints, AMidPlaneOfACubeGivesFourPointsAroundTheCut) {
  int32_t a = N(0, 0, 50), b = N(1, 0, 50), c = N(0, 1, 50);
  int32_t faces = rbpfl, keep = rgh;
  double end[FaceLen];
  memcpy(end, rbpf[faces], sizeof end);
  ASSERT_EQ(CrsPoiBP(1, a, b, c), 4);
  EXPECT_EQ(rbpfl, faces);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(memcmp(end, rbpf[faces], sizeof end), 0);
  CRSPoisToBRPLST(1, 4);
  EXPECT_EQ(PoiWorkCount(), 4);
  // Consecutive points share a side face: they differ in one coordinate.
  for (int i = 0; i < 4; i++) {
    const double* p = rbPoiWork[i];
    const double* q = rbPoiWork[(i + 1) % 4];
    EXPECT_NEAR(p[2], 50, 1e-9);
    int same = (std::fabs(p[0] - q[0]) < 1e-6) + (std::fabs(p[1] - q[1]) < 1e-6);
    EXPECT_EQ(same, 1) << i;
  }
}

TEST_F(CrossPoints, AVertexInThePlaneOnceAndAMissNone) {
  // x + y + z = 0 touches the cube at its corner only.
  int32_t a = N(0, 0, 0), b = N(1, -1, 0), c = N(1, 0, -1);
  EXPECT_EQ(CrsPoiBP(1, a, b, c), 1);
  EXPECT_TRUE(Near3(rbPoiWork[0], 0, 0, 0));

  for (int i = 0; i < 3; i++) rbPoiWork[i][0] = 7, rbPoiWork[i][1] = 8, rbPoiWork[i][2] = 9;
  rbPoiWork[3][0] = PolyEnd;
  int32_t p = N(0, 0, 500), q = N(1, 0, 500), r = N(0, 1, 500);
  EXPECT_EQ(CrsPoiBP(1, p, q, r), 0);
  EXPECT_EQ(PoiWorkCount(), 3);
  EXPECT_TRUE(Near3(rbPoiWork[0], 7, 8, 9));
}

TEST_F(CrossPoints, LineAndPlaneAndTwoSegments) {
  int32_t p = N(0, 0, 5), q = N(1, 0, 5), r = N(0, 1, 5);
  rbRotPoi[0] = rbRotPoi[1] = rbRotPoi[2] = -3;
  int32_t flat1 = N(0, 0, 0), flat2 = N(10, 10, 0);
  int32_t faces = rbpfl;
  EXPECT_EQ(CrsPoiP5ByRgn(flat1, flat2, p, q, r), 0);
  EXPECT_TRUE(Near3(rbRotPoi, -3, -3, -3));
  int32_t up1 = N(2, 3, 0), up2 = N(2, 3, 1);
  EXPECT_EQ(CrsPoiP5ByRgn(up1, up2, p, q, r), 1);
  EXPECT_TRUE(Near3(rbRotPoi, 2, 3, 5));
  EXPECT_EQ(rbpfl, faces);
  EXPECT_EQ(rbpf[faces][0], PolyEnd);

  // Segments whose lines cross outside them, and inside.
  int32_t a = N(0, 0, 0), b = N(1, 0, 0), c = N(5, -1, 0), d = N(5, 1, 0);
  int32_t keep = rgh;
  EXPECT_EQ(CrossOf2LinesChk(a, b, c, d), 0);
  EXPECT_EQ(rgh, keep);
  int32_t e = N(10, 0, 0);
  int32_t x = CrossOf2LinesChk(a, e, c, d);
  ASSERT_GT(x, 0);
  EXPECT_TRUE(Near3(NodeArea[x], 5, 0, 0));
}

}  // namespace sweeps_test
