// The resets, the checked road from numbers to table places, and the
// reporting of numbers out of range.
#include <cmath>
#include <limits>

#include "geometry/geo_fixture.h"

namespace tables_test {

using Tables = GeoTest;

TEST_F(Tables, ResetsSetReservedNodesBlockCountAndTolerances) {
  rgh = 500;
  rbblknum = 40;
  rgPoiTol = 3;
  ResetGeoState();
  const int32_t reserved[7] = {rbCenPoi1, rbCenPoi2, rbCenPoi3, rbFixPoi3, rbFixPoi4, rbFixPoi5, rbCenPoi0};
  for (int i = 0; i < 7; i++) EXPECT_EQ(reserved[i], i);
  EXPECT_EQ(NewNode(1, 2, 3), 7);
  EXPECT_EQ(rbblknum, 1);
  EXPECT_EQ(rgPoiTol, 0.01);
  EXPECT_EQ(rgNrmTol, 0.000001);
  EXPECT_EQ(rbFaceTo, FaceMax);

  rbDrwSw = 1;
  InitGeoState();
  EXPECT_EQ(rbblknum, 9);
  EXPECT_EQ(rgh, 7);
  EXPECT_EQ(rbDrwSw, 0);
}

TEST_F(Tables, ResetsLeaveTheFacesAlone) {
  Builds(1, 3, 10, 20, 30);
  ASSERT_EQ(rbpfl, 6);
  double before = rbpf[4][5];
  ResetGeoState();
  ResetScene();
  EXPECT_EQ(rbpfl, 6);
  EXPECT_EQ(rbpf[4][5], before);
  // A face appended after the reset lands at the old count.
  Builds(1, 4, 10, 20, 30);
  EXPECT_EQ(rblay[6], 4);
  EXPECT_EQ(rbblknum, 9);   // ResetScene runs InitGeoState
  EXPECT_EQ(rbSenserNear, 10.0);
}

TEST_F(Tables, IndexesFromDoublesRoundAndRefuseWhatHasNoIndex) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { double x; int32_t want; };
  const Case cases[] = {
      {2.6, 3}, {2.4, 2}, {-0.4, 0}, {-1.6, -1}, {199.5, 200},
      {nan, IdxNone}, {inf, IdxNone}, {-inf, IdxNone}, {3e9, IdxNone}, {-3e9, IdxNone},
  };
  for (const Case& c : cases) EXPECT_EQ(IdxOf(c.x), c.want) << c.x;

  // The checked form gives the neutral value and reports.
  EXPECT_EQ(IdxIn(199.4, BlkMax, "T", "blk", -7), 199);
  EXPECT_FALSE(Drawn("Ovr"));
  for (double bad : {199.5, -0.6 - 1, nan, inf, 1e300}) {
    ClearReports();
    EXPECT_EQ(IdxIn(bad, BlkMax, "T", "blk", -7), -7) << bad;
    EXPECT_TRUE(Drawn("ErTOvr.blk=")) << bad;
    EXPECT_TRUE(Traced("ErTOvr.blk=")) << bad;
  }
}

TEST_F(Tables, PixelsTruncateAndRefuseNonNumbers) {
  EXPECT_EQ(PixOf(12.9, "P"), 12);
  EXPECT_EQ(PixOf(-12.9, "P"), -12);
  EXPECT_FALSE(Drawn("Ovr"));
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 5e6, -5e9}) {
    ClearReports();
    EXPECT_EQ(PixOf(bad, "P"), 0);
    EXPECT_TRUE(Drawn("ErPOvr.pix=")) << bad;
  }
}

TEST_F(Tables, FaceVertexCountStopsAtTheMarkOrAtForty) {
  rbpf[0][9] = PolyEnd;
  EXPECT_EQ(FaceVertexCount(0), 3);
  for (int i = 0; i < FaceLen; i++) rbpf[1][i] = i;
  EXPECT_EQ(FaceVertexCount(1), 40);
  rbpf[2][0] = PolyEnd;
  EXPECT_EQ(FaceVertexCount(2), 0);
  EXPECT_EQ(FaceVertexCount(FaceMax), 0);
  EXPECT_TRUE(Drawn("ErFaceVertexCountOvr.face=1200"));
}

}  // namespace tables_test
