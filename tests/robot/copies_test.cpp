// Block copy: shifted, turned and mirrored copies, their axes, the limits of
// the face table, and the registration of the new block's name.
#include "geometry/geo_fixture.h"
#include "menus/menus.h"
#include "robot/solids.h"

namespace copies_test {

using Copies = GeoTest;

// Block 1 a box 100 x 200 x 300 with its two frames; block 2 the copy.
class CopyBox : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    Builds(1, 1, 100, 200, 300);
    rbblknum = 3;
    ClearReports();
  }
};

TEST_F(CopyBox, AShiftedCopyHasTheFacesAndAxesFurtherAlong) {
  int32_t v = N(10, 0, 0);
  int32_t keep = rgh;
  ASSERT_EQ(jCopBlk2(1, 2, v, 0, 0, 0, 0), 1);
  EXPECT_EQ(rgh, keep);
  ASSERT_EQ(rbpfl, 12);
  EXPECT_EQ(rbpf[12][0], PolyEnd);
  EXPECT_EQ(rbpflBuilt, 12);
  for (int32_t f = 0; f < 6; f++) {
    EXPECT_EQ(rblay[6 + f], 2);
    EXPECT_EQ(rbft[6 + f], 0);
    ASSERT_EQ(FaceVertexCount(6 + f), FaceVertexCount(f));
    for (int k = 0; k < FaceVertexCount(f); k++) {
      const double* a = rbpf[f] + 3 * k;
      EXPECT_TRUE(Near3(rbpf[6 + f] + 3 * k, a[0] + 10, a[1], a[2]));
    }
  }
  for (int p = 1; p <= 8; p++) EXPECT_TRUE(Near3(rbAxis[2][p], rbAxis[1][p][0] + 10, rbAxis[1][p][1], rbAxis[1][p][2]));
  EXPECT_TRUE(FrameOrthonormal(2, 1));
  EXPECT_TRUE(FrameOrthonormal(2, 5));
}

TEST_F(CopyBox, AMirrorCopyReversesEachFace) {
  int32_t a = N(0, 0, 0), b = N(0, 1, 0), c = N(0, 0, 1);   // the plane x = 0
  ASSERT_EQ(jCopBlk2(1, 2, a, b, c, 0, 1), 1);
  for (int32_t f = 0; f < 6; f++) {
    int n = FaceVertexCount(f);
    for (int k = 0; k < n; k++) {
      const double* o = rbpf[f] + 3 * k;
      EXPECT_TRUE(Near3(rbpf[6 + f] + 3 * (n - 1 - k), -o[0], o[1], o[2], 1e-9));
    }
  }
  // Reversed faces of a mirror image still face out of the copy.
  EXPECT_TRUE(ClosedAndOriented(BlockFaces(2)));
  EXPECT_NEAR(SignedVolume(BlockFaces(2)), 100.0 * 200 * 300, 1e-6);
}

TEST_F(CopyBox, ATurnedCopy) {
  int32_t p = N(0, 0, 0), q = N(0, 0, 5);
  ASSERT_EQ(jCopBlk2(1, 2, 0, p, q, 90, 0), 1);
  for (int32_t f = 0; f < 6; f++)
    for (int k = 0; k < FaceVertexCount(f); k++) {
      const double* o = rbpf[f] + 3 * k;
      EXPECT_TRUE(Near3(rbpf[6 + f] + 3 * k, -o[1], o[0], o[2], 1e-6));   // the turn constant is not pi / 180
    }
  EXPECT_TRUE(Near3(rbAxis[2][1], -100, 50, 0, 1e-6));
}

TEST_F(CopyBox, AFirstAxisOfOnePointCopiesNoAxes) {
  for (int p = 1; p <= 4; p++) rbAxis[1][p][0] = rbAxis[1][p][1] = rbAxis[1][p][2] = 5;
  ASSERT_EQ(jCopBlk2(1, 2, N(10, 0, 0), 0, 0, 0, 0), 1);
  EXPECT_EQ(rbpfl, 12);
  for (int p = 0; p < AxPoiMax; p++) EXPECT_TRUE(Near3(rbAxis[2][p], 0, 0, 0));
}

TEST_F(CopyBox, RefusedCopies) {
  int32_t v = N(10, 0, 0);
  EXPECT_EQ(jCopBlk2(3, 2, v, 0, 0, 0, 0), 0);
  EXPECT_TRUE(Traced("Er.jCopBlk2.BOld 3.000"));
  EXPECT_EQ(jCopBlk2(1, 3, v, 0, 0, 0, 0), 0);
  EXPECT_TRUE(Traced("Er.jCopBlk2.BNew 3.000"));
  EXPECT_EQ(jCopBlk2(2, 1, v, 0, 0, 0, 0), 0);   // block 2 has no faces
  EXPECT_EQ(rbpfl, 6);
  EXPECT_EQ(jCopBlk2(1, 2, rgh + 4, 0, 0, 0, 0), 0);   // a node past the node count
  EXPECT_TRUE(Drawn("ErjCopBlk2Ovr.node=" + std::to_string(rgh + 4)));
  EXPECT_EQ(jCopBlk2(1, 2, 0, v, rgh, 90, 0), 0);
  EXPECT_EQ(rbpfl, 6);
  rbblknum = 230;
  EXPECT_EQ(jCopBlk2(1, 210, v, 0, 0, 0, 0), 0);
  EXPECT_TRUE(Drawn("ErjCopBlk2Ovr.blk=210"));
  EXPECT_EQ(rbpfl, 6);
  // Near the end of the face table: nothing, or the faces up to the limit.
  rbblknum = 3;
  rbpfl = 1180;
  EXPECT_EQ(jCopBlk2(1, 2, v, 0, 0, 0, 0), 0);
  EXPECT_TRUE(Traced("Er.jCopBlk2.Ovr.RBPFM 1180.000"));
  rbpfl = 1176;
  EXPECT_EQ(jCopBlk2(1, 2, v, 0, 0, 0, 0), 0);
  EXPECT_TRUE(Traced("Er.jCopBlk2.Ovr2.RBPFM 1180.000"));
  EXPECT_EQ(rbpfl, 1179);
  EXPECT_EQ(rblay[1178], 2);
}

TEST_F(Copies, AnUnknownPointModeGivesTheOrigin) {
  int32_t n = N(4, 5, 6);
  int32_t keep = rgh;
  int32_t r = jCopPF(n, 0, 0, 0, 0, 7);
  EXPECT_EQ(rgh, keep + 1);
  EXPECT_TRUE(Near3(NodeArea[r], 0, 0, 0));
  EXPECT_TRUE(Traced("ErjCopPF.l1= " + std::to_string(n) + ".000"));
}

TEST_F(Copies, AxisExistsWhenItsEndsLieApart) {
  rbAxis[1][5][0] = 0;
  rbAxis[1][6][0] = 0.03;
  EXPECT_EQ(IfBlkAxisExists(1, 5), 1);
  rbAxis[1][6][0] = 0.01;
  EXPECT_EQ(IfBlkAxisExists(1, 5), 0);
  EXPECT_EQ(IfBlkAxisExists(1, 19), 0);
  EXPECT_TRUE(Drawn("ErIfBlkAxisExistsOvr.poi=19"));
}

class CopyNames : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    iNextNewBlkNameNth = 4;
  }
};

TEST_F(CopyNames, ANewBlockIsNamedAndNumbered) {
  ASSERT_EQ(RegNewBlkDirect(17), 1);
  EXPECT_EQ(iNextNewBlkNameNth, 5);
  EXPECT_EQ(BlockNumberOf(WordCode("BL00004")), 17);
  ASSERT_EQ(RegNewBlkDirect(18), 1);
  EXPECT_EQ(BlockNumberOf(WordCode("BL00005")), 18);
  EXPECT_EQ(RegNewBlkDirect(200), 0);
  EXPECT_EQ(iNextNewBlkNameNth, 6);
}

}  // namespace copies_test
