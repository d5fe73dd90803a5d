// Blocks, groups, sensors and faces named by their words, on a scene of two
// boxes: "BoxA" is block 1, 100 on a side at the origin; "BoxB" is block 2,
// 50 on a side with its corner at (300, 0, 0).
#include "geometry/geo_fixture.h"

namespace byname_test {

class ByName : public GeoTest {
 protected:
  UL boxA = 0, boxB = 0;

  void SetUp() override {
    GeoTest::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    BoxAt(1, 0, 0, 0, 100, 100, 100);
    BoxAt(2, 300, 0, 0, 50, 50, 50);
    boxA = Named("BoxA", 1);
    boxB = Named("BoxB", 2);
    ClearReports();
  }

  static UL W(const char* name) { return WordCode(name); }
  static UL NumVar(double x) {
    UL v = NewEmptyRing();
    DefVar(v);
    PutVarNumber(v, x);
    return v;
  }
  static void Put(UL o, UL a, UL v) {
    to = o;
    ta = a;
    tv = v;
    SetTrpLinkMode();
    StoreTriple();
  }
  static UL Named(const char* name, double blk) {
    Put(W(name), W("cBlkNum"), NumVar(blk));
    return W(name);
  }
  static UL LiveCells() { return LiveCellCount(); }
  static void SetResult(double x, double y, double z) {
    ResultPoi[0] = x;
    ResultPoi[1] = y;
    ResultPoi[2] = z;
  }
};

TEST_F(ByName, BlockCentresAndDistance) {
  Named("Flat", 5);  // a block without faces has no centre
  struct Case {
    const char* name;
    int want;
    double x, y, z;
  };
  const Case kCases[] = {
      {"BoxA", 1, 50, 50, 50},
      {"BoxB", 1, 325, 25, 25},
      {"NoSuchBlock", 0, -1, -2, -3},
      {"Flat", 0, -1, -2, -3},
  };
  for (const Case& c : kCases) {
    SetResult(-1, -2, -3);
    EXPECT_EQ(BlkCenByName(W(c.name)), c.want) << c.name;
    EXPECT_EQ(BlkCenByNameW(W(c.name)), c.want) << c.name;
    EXPECT_TRUE(Near3(ResultPoi, c.x, c.y, c.z)) << c.name;
  }
  EXPECT_NEAR(DistOfBlks(boxA, boxB), std::sqrt(275.0 * 275 + 25 * 25 * 2), 1e-9);
  EXPECT_TRUE(Near3(ResultPoi, 325, 25, 25)) << "the second centre stays";
  EXPECT_FALSE(Drawn("ErDistOfBlks"));
  EXPECT_EQ(DistOfBlks(boxA, W("NoSuchBlock")), 0.0);
  EXPECT_TRUE(Drawn("ErDistOfBlks"));
}

// Every live face of a block has one ordinal, and NthFaceOfBlk and
// FaceNumInBlk are inverse to each other; faces taken out do not count.
TEST_F(ByName, FacesOfABlockByOrdinal) {
  const int32_t n = FaceCountOfBlk(boxA);
  ASSERT_EQ(n, 6);
  EXPECT_EQ(FaceCountOfBlk(boxB), 6);
  for (UL w : {boxA, boxB})
    for (int32_t k = 1; k <= n; k++) {
      int32_t f = NthFaceOfBlk(w, k);
      ASSERT_NE(f, NotFound) << k;
      EXPECT_EQ(rblay[f], w == boxA ? 1 : 2);
      EXPECT_EQ(FaceNumInBlk(f), k) << "face " << f;
    }
  EXPECT_EQ(NthFaceOfBlk(boxA, n + 1), NotFound);
  EXPECT_EQ(NthFaceOfBlk(boxA, 0), NotFound);
  EXPECT_EQ(NthFaceOfBlk(W("NoSuchBlock"), 1), NotFound);
  EXPECT_EQ(FaceCountOfBlk(W("NoSuchBlock")), 0);
  EXPECT_EQ(FaceNumInBlk(rbpfl), 0);
  EXPECT_EQ(FaceNumInBlk(-1), 0);

  // the second face of BoxA taken out: the faces after it move up
  int32_t f2 = NthFaceOfBlk(boxA, 2), f3 = NthFaceOfBlk(boxA, 3);
  rbft[f2] = 2;
  EXPECT_EQ(FaceCountOfBlk(boxA), n - 1);
  EXPECT_EQ(NthFaceOfBlk(boxA, 2), f3);
  EXPECT_EQ(FaceNumInBlk(f2), 1) << "only the live faces before it";
  EXPECT_EQ(FaceNumInBlk(f3), 2);
}

// Axis point p + o of the block; a block or point out of the tables leaves
// the result point as it was.
TEST_F(ByName, AxisPointsByFrameAndOffset) {
  for (int p = 0; p < AxPoiMax; p++) {
    rbAxis[1][p][0] = p;
    rbAxis[1][p][1] = 10 * p;
    rbAxis[1][p][2] = 0;
    rbAxisBak[1][p][2] = -p;
  }
  struct Case {
    int32_t b, p, o;
    int want;
    double x, y, z;
  };
  const Case kCases[] = {
      {1, 1, 0, 1, 1, 10, 0},   // the origin of the first frame
      {1, 1, 1, 1, 2, 20, 0},   // its x end
      {1, 5, 3, 1, 8, 80, 0},   // the z end of the second frame
      {1, 17, 3, 1, 20, 200, 0},
      {1, 17, 4, 0, -7, -7, -7},  // past the 21 points
      {1, 0, -1, 0, -7, -7, -7},
      {200, 1, 0, 0, -7, -7, -7},
      {-1, 1, 0, 0, -7, -7, -7},
  };
  for (const Case& c : kCases) {
    SetResult(-7, -7, -7);
    EXPECT_EQ(GetAxisXYZ(c.b, c.p, c.o), c.want) << c.b << " " << c.p << " " << c.o;
    EXPECT_TRUE(Near3(ResultPoi, c.x, c.y, c.z)) << c.b << " " << c.p << " " << c.o;
  }
  EXPECT_TRUE(Drawn("ErGetAxisXYZBlknum=200 "));
  EXPECT_TRUE(Traced("ErGetAxisXYZBlknum  200.000 "));
  EXPECT_EQ(GetAxisXYZBak(1, 5, 2), 1);
  EXPECT_TRUE(Near3(ResultPoi, 0, 0, -7));
  EXPECT_EQ(GetAxisXYZ(1, INT32_MAX, INT32_MAX), 0) << "no wrap into the table";
}

TEST_F(ByName, BlockSizeAndAxisVector) {
  EXPECT_NEAR(BlkVol(1), 50 * 2.0 * 1.4142, 1e-9);
  EXPECT_NEAR(BlkVol(2), 25 * 2.0 * 1.4142, 1e-9);
  EXPECT_EQ(BlkVol(7), 0.0);
  EXPECT_TRUE(Drawn("ErBlkVol.BlkNum=7"));
  EXPECT_EQ(BlkVol(200), 0.0);

  SetResult(0, 0, 0);
  EXPECT_EQ(BlkAxisVec(boxB), 1);
  double v[3];
  SubVec(rbAxis[2][5], rbAxis[2][1], v);
  EXPECT_TRUE(Near3(ResultPoi, v[0], v[1], v[2]));
  rbblknum = 2;  // BoxB is no longer below the block count
  SetResult(-1, -1, -1);
  EXPECT_EQ(BlkAxisVec(boxB), 0);
  EXPECT_TRUE(Near3(ResultPoi, -1, -1, -1));
}

TEST_F(ByName, LowerLinkHeldToTheTables) {
  struct Case {
    int32_t l, b, x, want;
  };
  const Case kCases[] = {
      {1, 2, 5, 2}, {0, 199, 17, 199}, {200, 2, 5, 0}, {1, 200, 5, 0}, {1, -1, 5, 0}, {1, 3, 21, 0}, {1, 3, -1, 0},
  };
  for (const Case& c : kCases) {
    rbLowerBlk[3] = 9;
    rbLowerAxis[3] = 9;
    EXPECT_EQ(SetLowerLink(c.l, c.b, c.x), c.want) << c.l << " " << c.b << " " << c.x;
    if (c.want) {
      EXPECT_EQ(rbLowerBlk[c.b], c.l);
      EXPECT_EQ(rbLowerAxis[c.b], c.x);
    }
  }
  EXPECT_EQ(rbLowerBlk[3], 9) << "a refused link changes nothing";
  EXPECT_EQ(rbLowerAxis[3], 9);
  EXPECT_TRUE(Drawn("ErSetLowerLinkOvr.blk=200"));
}

// A block word lists its sensors under "cSenserName" in the order of its
// sensor points; the lookups free their answer rings and keep the triple
// registers.
TEST_F(ByName, SensorsOfABlock) {
  std::vector<UL> sensors;
  for (int i = 1; i <= 22; i++) {
    std::string name = "sns" + std::to_string(i);
    sensors.push_back(W(name.c_str()));
    Put(boxA, W("cSenserName"), sensors.back());
  }
  for (int p = 0; p < AxPoiMax; p++) {
    rbSenserPoi[1][p][0] = p;
    rbSenserPoi[1][p][1] = 0;
    rbSenserPoi[1][p][2] = 500;
  }
  rbSenserPoi[1][0][2] = 5;  // near the corner (0, 0, 0)
  const UL noSensor = W("NoSensor"), noBlock = W("NoSuchBlock");
  UL live = LiveCells();
  to = 11;
  ta = 12;
  tv = 13;

  EXPECT_EQ(SenserOwner(sensors[1]), boxA);
  EXPECT_EQ(rbSenserPos, 2);
  EXPECT_EQ(SenserOwner(noSensor), 0u);
  SetResult(0, 0, 0);
  EXPECT_EQ(SenserPoi(sensors[3]), 1);
  EXPECT_TRUE(Near3(ResultPoi, 3, 0, 500));
  EXPECT_EQ(SenserPoi(sensors[21]), 0) << "the 22nd sensor has no point";
  EXPECT_EQ(SenserNameOfBlk(boxA, 2), sensors[1]);
  EXPECT_EQ(SenserNameOfBlk(boxA, 22), sensors[21]);
  EXPECT_EQ(SenserNameOfBlk(boxA, 23), 0u);
  EXPECT_EQ(SenserNameOfBlk(boxA, 0), 0u);
  EXPECT_EQ(SenserNameOfBlk(boxB, 1), 0u);
  rbSenserNear = 10;
  EXPECT_EQ(DistSenserToBlk(sensors[0], boxA), 1);
  EXPECT_EQ(DistSenserToBlk(sensors[1], boxA), 0);
  EXPECT_EQ(DistSenserToBlk(sensors[0], noBlock), 0);

  EXPECT_EQ(LiveCells(), live) << "answer rings freed";
  EXPECT_EQ(to, 11u);
  EXPECT_EQ(ta, 12u);
  EXPECT_EQ(tv, 13u);
}

TEST_F(ByName, GroupOfAWord) {
  Put(W("grp"), W("cGrpNumb"), NumVar(2.6));
  Put(W("grpWord"), W("cGrpNumb"), W("cYes"));
  EXPECT_EQ(GroupNumberOf(W("grp")), 3);
  EXPECT_EQ(GroupNumberOf(W("grpWord")), NotFound);
  EXPECT_EQ(GroupNumberOf(W("nothing")), NotFound);
  EXPECT_EQ(GroupNumberOf(0), NotFound);
}

class ByNameFaces : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    PutFace(0, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    PutFace(1, 1, {{0, 0, 50}, {10, 0, 50}, {10, 10, 50}});
  }
};

TEST_F(ByNameFaces, EdgeMidpointsAndFacePoints) {
  struct Case {
    int32_t f, n;
    int want;
    double x, y, z;
  };
  const Case kCases[] = {
      {0, 1, 1, 50, 0, 0},     // from the vertex at index 0 to the next
      {0, 4, 1, 100, 50, 0},   // from index 3
      {0, 10, 1, 0, 50, 0},    // the last vertex closes on vertex 0
      {0, 0, 0, -1, -1, -1},   // index -1
      {0, 119, 0, -1, -1, -1},  // index 118: no vertex fits
      {1200, 1, 0, -1, -1, -1},
  };
  for (const Case& c : kCases) {
    ResultPoi[0] = ResultPoi[1] = ResultPoi[2] = -1;
    EXPECT_EQ(FaceEdgeMidToRet(c.f, c.n), c.want) << c.f << " " << c.n;
    EXPECT_TRUE(Near3(ResultPoi, c.x, c.y, c.z)) << c.f << " " << c.n;
  }
  // a face of 40 vertices: its last vertex closes on the first
  for (int k = 0; k < FaceVxMax; k++) {
    rbpf[2][3 * k] = k;
    rbpf[2][3 * k + 1] = 0;
    rbpf[2][3 * k + 2] = 0;
  }
  EXPECT_EQ(FaceEdgeMidToRet(2, 118), 1);
  EXPECT_TRUE(Near3(ResultPoi, 19.5, 0, 0));

  EXPECT_EQ(PutFacePoi(0, 3, 7, 8, 9), 1);
  EXPECT_TRUE(Near3(rbpf[0] + 3, 7, 8, 9));
  EXPECT_EQ(PutFacePoi(0, 118, 7, 8, 9), 0);
  EXPECT_EQ(PutFacePoi(1200, 0, 7, 8, 9), 0);
  EXPECT_EQ(rbpf[0][119], 0.0);
}

TEST_F(ByNameFaces, FootOnAFacePlane) {
  const int32_t keep = rgh;
  rgpln[0] = 1;
  rgpln[1] = 2;
  rgpln[2] = 3;
  EXPECT_EQ(ProjectPoiOnFacePlane(10, 20, 30, 0), 1);
  EXPECT_TRUE(Near3(ResultPoi, 10, 20, 0));
  EXPECT_EQ(ProjectPoiOnFacePlane(10, 20, 30, 1), 1);
  EXPECT_TRUE(Near3(ResultPoi, 10, 20, 50));
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(rgpln[0], 1);
  EXPECT_EQ(rgpln[2], 3);
  // a full node area refuses and leaves the result point
  rgh = NodeMax - 2;
  ResultPoi[2] = -4;
  ProjectPoiOnFacePlane(10, 20, 30, 0);
  EXPECT_EQ(rgh, NodeMax - 2);
  EXPECT_EQ(ResultPoi[2], -4);
  EXPECT_TRUE(Drawn("Er.OvrNodeArea "));
}

// The work polyline keeps one face row; OffsetFace moves every vertex away
// from the centroid by d.
TEST_F(ByNameFaces, WorkPolylineAndOffset) {
  double before[FaceLen];
  memcpy(before, rbpf[0], sizeof before);
  EXPECT_EQ(OffsetFace(0, 0), 1);
  EXPECT_EQ(memcmp(before, rbpf[0], sizeof before), 0) << "d = 0 changes nothing";

  EXPECT_EQ(GetFaceToWorkPoly(0), 1);
  EXPECT_EQ(OffsetFace(0, 10 * std::sqrt(2.0)), 1);
  EXPECT_TRUE(Near3(rbpf[0], -10, -10, 0));
  EXPECT_TRUE(Near3(rbpf[0] + 6, 110, 110, 0));
  EXPECT_EQ(rbpf[0][12], PolyEnd);
  EXPECT_EQ(PutWorkPolyToFace(3), 1);
  EXPECT_EQ(memcmp(before, rbpf[3], sizeof before), 0) << "the kept row";
  EXPECT_EQ(PutWorkPolyToFace(0), 1);
  EXPECT_EQ(memcmp(before, rbpf[0], sizeof before), 0);

  rbpf[4][0] = PolyEnd;  // an empty face stays empty
  EXPECT_EQ(OffsetFace(4, 5), 1);
  EXPECT_EQ(rbpf[4][0], PolyEnd);
  EXPECT_EQ(GetFaceToWorkPoly(1200), 0);
  EXPECT_EQ(PutWorkPolyToFace(-1), 0);
  EXPECT_EQ(OffsetFace(1200, 1), 0);
}

TEST_F(ByNameFaces, SmallTableOperations) {
  rbpfl = 30;
  rbft[3] = 2;
  rbBoolMark[1199] = 1;
  rbg[7] = 4;
  InitFaceBlkTable();
  EXPECT_EQ(rbpfl, 9);
  const int16_t want[9] = {2, 2, 3, 3, 3, 3, 5, 5, 6};
  for (int f = 0; f < 9; f++) EXPECT_EQ(rblay[f], want[f]);
  EXPECT_EQ(rbft[3], 0);
  rbft[1199] = 1;
  ClearFaceBytes();
  EXPECT_EQ(rbft[1199], 0);
  EXPECT_EQ(rbBoolMark[1199], 0);
  CopyRbgToRbgnc();
  EXPECT_EQ(rbgnc[7], 4);
  ClearRbgs();
  EXPECT_EQ(rbgs[0], NotFound);
  EXPECT_EQ(rbgs[1199], NotFound);

  std::vector<unsigned> waits;
  static std::vector<unsigned>* w;
  w = &waits;
  DelayHook = [](unsigned n) { w->push_back(n); };
  BusyWait(0);
  BusyWait(-3);
  BusyWait(3);
  DelayHook = [](unsigned) {};
  EXPECT_EQ(waits, std::vector<unsigned>({3}));

  FcCen();
  EXPECT_TRUE(Drawn("ErNotYetFcCen"));
  LkCen(4, 5);
  EXPECT_TRUE(Drawn("ErLkCen>PlsUse-ltpLinkCen"));
  EXPECT_TRUE(Traced(" LinkCenter.arg1= 4.000  arg2= 5.000 "));
  DF2(1, 2, 3);
  EXPECT_TRUE(Drawn("DF2.l1=1"));
  EXPECT_TRUE(Drawn("l3=3"));
}

TEST_F(ByNameFaces, PendingRoutineSaysSoOnce) {
  PrnSwA = PrnSwB = 1;  // screen messages drawn
  for (int i = 0; i < 3; i++) EXPECT_EQ(NotYetAvailableOnce("ByNameTestRoutine"), 0);
  std::string t = Trace();
  size_t first = t.find("NotYetAvailable.ByNameTestRoutine");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(t.find("NotYetAvailable.ByNameTestRoutine", first + 1), std::string::npos);
  EXPECT_TRUE(Drawn("NotYetAvailable.ByNameTestRoutine"));
}

}  // namespace byname_test
