// Support and contact questions by block name, on boxes: the face a box
// stands on, the opposite face, the laying direction and the prop-up
// measure, the motion of a point since the axes were saved, the force on an
// arm, and the contact points of two faces.
#include "geometry/geo_fixture.h"

namespace support_test {

class Support : public GeoTest {
 protected:
  UL box = 0;   // "Box": block 1, 100 x 100 x 100 at the origin, its frame at the middle of its bottom

  void SetUp() override {
    GeoTest::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    BoxAt(1, 0, 0, 0, 100, 100, 100);
    box = Named("Box", 1);
    ClearReports();
  }
  static UL Named(const char* name, double blk) {
    UL v = NewEmptyRing();
    DefVar(v);
    PutVarNumber(v, blk);
    to = WordCode(name);
    ta = WordCode("cBlkNum");
    tv = v;
    SetTrpLinkMode();
    StoreTriple();
    return WordCode(name);
  }
  // The face of the block whose normal is nearest to n.
  static int32_t FaceAlong(int32_t blk, double x, double y, double z) {
    for (int32_t f = 0; f < rbpfl; f++)
      if (rblay[f] == blk && FaceNormal(f) && rbFaceNrm[0] * x + rbFaceNrm[1] * y + rbFaceNrm[2] * z > 0.99) return f;
    return -1;
  }
};

TEST_F(Support, FaceItStandsOn) {
  const int32_t bottom = FaceAlong(1, 0, 0, -1), top = FaceAlong(1, 0, 0, 1);
  EXPECT_EQ(SBFOWT(box, 1), bottom);
  EXPECT_EQ(SBFOWT(box, 0), top);
  EXPECT_EQ(SBFFV(box, 0, 0, -9.8), bottom);
  EXPECT_EQ(SBFFV(box, 3, 0, 0), FaceAlong(1, 1, 0, 0));
  EXPECT_EQ(OpFace(box, top), bottom);
  EXPECT_EQ(OpFace(box, FaceAlong(1, 0, 1, 0)), FaceAlong(1, 0, -1, 0));
  // A face split in two: the later of two equal normals answers.
  memcpy(rbpf[rbpfl], rbpf[top], sizeof rbpf[top]);
  rblay[rbpfl] = 1;
  rbpfl++;
  rbpf[rbpfl][0] = PolyEnd;
  EXPECT_EQ(SBFFV(box, 0, 0, 1), rbpfl - 1);
  EXPECT_EQ(SBFOWT(box, 0), rbpfl - 1);
}

// The n-th live face of a block and the ordinal of a face in its block
// undo each other, with faces of another block and taken-out faces between.
TEST_F(Support, NthFaceAndOrdinalAgree) {
  BoxAt(2, 300, 0, 0, 50, 50, 50);
  BoxAt(3, 600, 0, 0, 50, 50, 50);
  for (int32_t f = 0; f < 3; f++) std::swap(rblay[2 * f + 1], rblay[12 + 2 * f]);   // interleave blocks 1 and 3
  rbft[4] = 2;
  rbft[13] = 1;
  UL w3 = Named("Box3", 3);
  for (UL w : {box, w3}) {
    const int32_t n = FaceCountOfBlk(w);
    EXPECT_EQ(n, 5);
    for (int32_t k = 1; k <= n; k++) EXPECT_EQ(FaceNumInBlk(NthFaceOfBlk(w, k)), k) << k;
    EXPECT_EQ(NthFaceOfBlk(w, n + 1), NotFound);
  }
}

TEST_F(Support, RefusedQuestions) {
  const int32_t n = rgh;
  struct Case {
    const char* report;
    std::function<int32_t()> ask;
    int32_t want;
  };
  const Case kCases[] = {
      {"ErSBFOWTOvr.sw=2", [&] { return SBFOWT(box, 2); }, -1},
      {"ErSBFOWTOvr.sw=-1", [&] { return SBFOWT(box, -1); }, -1},
      {"ErSBFFVBlkNum", [] { return SBFFV(WordCode("Nothing"), 0, 0, 1); }, -1},
      {"Er0DivSBFOFV", [&] { return SBFFV(box, 0, 0, 0.05); }, -1},
      {"Er0DivSBFOFV", [&] { return SBFFV(box, NAN, 0, 0); }, -1},
      {"ErOpFaceBlkNum", [] { return OpFace(WordCode("Nothing"), 0); }, -1},
      {"ErOpFaceOvr.face=1200", [&] { return OpFace(box, 1200); }, -1},
      {"ErBlkMotionVecSvJBlkNum", [] { return BlkMotionVecSvJ(0, 0, 0, WordCode("Nothing")); }, -2},
      {"ErArmFBlkNum", [] { return (int32_t)ArmF(0, 0, 0, WordCode("Nothing"), 1, 5); }, 0},
      {"ErTouchPoiOvr.m=0", [] { return TouchPoi(0, 1, 0, 4); }, 0},
      {"ErTouchPoiOvr.k=0", [] { return TouchPoi(0, 1, 4, 0); }, 0},
      {"ErTouchPoiOvr.m=-3", [] { return TouchPoi(0, 1, -3, -3); }, 0},
      {"ErTooManyN1N2TouchPoi=5", [] { return TouchPoi(0, 1, 5, 10); }, 0},
      {"ErTooManyN1N2TouchPoi=100000", [] { return TouchPoi(0, 1, 100000, 100000); }, 0},
      {"ErTouchPoiOvr.face=1300", [] { return TouchPoi(1300, 1, 2, 2); }, 0},
  };
  for (const Case& c : kCases) {
    ClearReports();
    EXPECT_EQ(c.ask(), c.want) << c.report;
    EXPECT_TRUE(Drawn(c.report)) << c.report;
    EXPECT_EQ(rgh, n) << c.report;
  }
  EXPECT_EQ(SBFOWT(WordCode("Nothing"), 1), -1);
  EXPECT_EQ(BlkLayDire(WordCode("Nothing")), 0);
  EXPECT_EQ(PropUp(WordCode("Nothing")), -2);
  // A frame origin at the volume centre gives no direction.
  for (int p = 1; p <= 4; p++)
    for (int i = 0; i < 3; i++) rbAxis[1][p][i] += i == 2 ? 50 : 0;
  ClearReports();
  EXPECT_EQ(SBFOWT(box, 1), -1);
  EXPECT_TRUE(Drawn("ErSBFOWT"));
}

TEST_F(Support, LayingDirectionAndPropUp) {
  const int32_t n = rgh;
  int32_t d = BlkLayDire(box);
  ASSERT_EQ(d, n);
  EXPECT_EQ(rgh, n + 1);   // the answer stays taken
  EXPECT_TRUE(Near3(NodeArea[d], 0, 0, 50));
  NodeCountSet(n);

  SaveAllBlkAxis();
  ClearReports();
  EXPECT_EQ(PropUp(box), -2);   // nothing moved
  EXPECT_TRUE(Drawn("Er0DivPUD2"));
  EXPECT_EQ(rgh, n);
  struct Lift {
    double dx, dy, dz, want;
  };
  for (const Lift& l : {Lift{0, 0, 30, 1}, Lift{0, 0, -5, -1}, Lift{40, 0, 0, 0}, Lift{10, 0, 10, std::sqrt(0.5)}}) {
    SaveAllBlkAxis();
    ShiftBlk(1, l.dx, l.dy, l.dz);
    EXPECT_NEAR(PropUp(box), l.want, 1e-9) << l.dx << " " << l.dz;
    EXPECT_EQ(rgh, n);
  }
}

TEST_F(Support, MotionOfAPointSinceTheSave) {
  SaveAllBlkAxis();
  ShiftBlk(1, 10, 20, 30);
  const int32_t n = rgh;
  int32_t v = BlkMotionVecSvJ(5, 6, 7, box);
  ASSERT_EQ(v, n);
  EXPECT_EQ(rgh, n + 1);
  EXPECT_TRUE(Near3(NodeArea[v], 10, 20, 30, 1e-9));
  // A quarter turn about the frame's x axis (world z through the frame
  // origin, now (60, 70, 30)): the point 50 along the frame's y axis goes
  // from +y of the origin to -x of it.
  SaveAllBlkAxis();
  int32_t a = N(60, 70, 0), b = N(60, 70, 100);
  for (int p = 1; p <= 4; p++) {
    RotPoiAroundAxis(a, b, 90, rbAxis[1][p][0], rbAxis[1][p][1], rbAxis[1][p][2]);
    memcpy(rbAxis[1][p], rbRotPoi, sizeof rbRotPoi);
  }
  NodeCountSet(n);
  v = BlkMotionVecSvJ(0, 50, 0, box);
  EXPECT_TRUE(Near3(NodeArea[v], -50, -50, 0, 1e-6));
  // The full area refuses.
  NodeCountSet(NodeMax - 10);
  ClearReports();
  EXPECT_EQ(BlkMotionVecSvJ(0, 0, 0, box), 0);
  EXPECT_TRUE(Drawn("ErBMVBSJ.lp=19990"));
  EXPECT_EQ(rgh, NodeMax - 10);
}

TEST_F(Support, ForceOnAnArm) {
  const int32_t n = rgh;
  // The box's frame: x along world z, y along world y, z along world -x.
  EXPECT_NEAR(ArmF(0, 50, 0, box, 1, 100), 2, 1e-9);    // 50 from the x axis
  EXPECT_NEAR(ArmF(0, 0, 20, box, 2, 100), 5, 1e-9);    // 20 from the y axis
  EXPECT_NEAR(ArmF(30, 0, 0, box, 3, 90), 3, 1e-9);     // 30 from the z axis
  EXPECT_NEAR(ArmF(0, 30, 40, box, 0, 100), 2, 1e-9);  // axis 0: from the origin
  EXPECT_TRUE(Traced("Wr.NaisekiTnSinglr"));
  ClearReports();
  EXPECT_EQ(ArmF(30, 0, 0, box, 1, 100), 0);   // on the axis
  EXPECT_TRUE(Drawn("Er0DivArmF"));
  EXPECT_EQ(rgh, n);
  NodeCountSet(NodeMax - 5);
  ClearReports();
  EXPECT_EQ(ArmF(0, 50, 0, box, 1, 100), 0);
  EXPECT_TRUE(Drawn("ErArmF.OvrRgn.lp=19995"));
}

TEST_F(Support, ContactPoints) {
  BoxAt(2, 0, 0, 100, 100, 100, 100);    // on the box
  BoxAt(3, 100, 0, 0, 100, 100, 100);    // beside it
  const int32_t top = FaceAlong(1, 0, 0, 1), under = FaceAlong(2, 0, 0, -1);
  const int32_t topBeside = FaceAlong(3, 0, 0, 1);
  const int32_t n = rgh;
  struct Case {
    int32_t a, b, m, k, want, inA;
  };
  const Case kCases[] = {
      {top, under, 4, 4, 25, 25},
      {top, under, 2, 3, 12, 12},
      {top, under, 1, 1, 4, 4},
      {top, topBeside, 4, 4, 0, 25},
  };
  for (const Case& c : kCases) {
    rbTouchCnt1 = -1;
    EXPECT_EQ(TouchPoi(c.a, c.b, c.m, c.k), c.want) << c.m << "x" << c.k;
    EXPECT_EQ(TouchPoiCount(), c.inA);
    EXPECT_EQ(rgh, n);
  }
  ClearReports();
  EXPECT_EQ(TouchPoi(top, under, 5, 5), 0);   // 36 points pass the grid list
  EXPECT_TRUE(Drawn("ErOvrArTouchPoil=99"));
}

}  // namespace support_test
