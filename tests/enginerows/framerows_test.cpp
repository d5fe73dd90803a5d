// The rows of the move loop bound (317), the line through a triangle (431)
// and the axis copies (518, 519, 527), run as statements and, where a row
// has one, through its compiled-code entry.
#include <cmath>
#include <cstring>
#include <string>

#include "geometry/geo_fixture.h"
#include "tlan/primitives/entries.h"
#include "tlan/primitives/primitives.h"
#include "tlan/tlan_fixture.h"

namespace framerows_test {

struct FrameRows : PrimTest {
  void SetUp() override {
    PrimTest::SetUp();
    ClearScene();
    ResetGeoState();
    gTextLog.clear();
  }
  static double Run(UL prim, std::initializer_list<double> xs) {
    std::vector<UL> codes;
    for (double x : xs) codes.push_back(Num(x));
    return ExecNum(prim, codes);
  }
  static std::string Bytes(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }
};

// The bound is kept as given; a negative one, or a number that is no whole
// number at all, is refused and the bound stays. The resets put it to 0.
TEST_F(FrameRows, TheMoveLoopBound) {
  EXPECT_EQ(Run(317, {12.4}), 12);
  EXPECT_EQ(MoveLoopCount, 12);
  EXPECT_EQ(Run(317, {-3}), 0);
  EXPECT_TRUE(Drawn("ErSetMoveLoopCountOvr.n=-3"));
  EXPECT_EQ(Run(317, {3e12}), 0);
  EXPECT_EQ(MoveLoopCount, 12);
  ResetGeoState();
  EXPECT_EQ(MoveLoopCount, 0);
}

// A triangle in the plane z = 0 and lines that go down through it, beside
// it and along it. The triangle lives at the table's end only while it is
// tested: the face count, the faces in use, the table's end and the node
// count are as before.
TEST_F(FrameRows, ALineThroughATriangle) {
  PutFace(0, 1, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const int32_t o = NewNode(0, 0, 0), p = NewNode(100, 0, 0), q = NewNode(0, 100, 0);
  const int32_t in = NewNode(10, 10, 50), out = NewNode(90, 90, 50);
  const int32_t down = NewNode(0, 0, -1), side = NewNode(1, 0, 0);
  struct Case {
    int32_t a, d;
    double want;
  } const kCases[] = {{in, down, 1}, {out, down, 0}, {in, side, 0}};
  const std::string face = Bytes(rbpf[0], sizeof rbpf[0]);
  for (const Case& c : kCases) {
    const int32_t keep = rgh;
    EXPECT_EQ(Run(431, {(double)o, (double)p, (double)q, (double)c.a, (double)c.d}), c.want);
    EXPECT_EQ(rgh, keep);
    EXPECT_EQ(rbpfl, 1);
    EXPECT_TRUE(Bytes(rbpf[0], sizeof rbpf[0]) == face);
    EXPECT_EQ(rbpf[1][0], PolyEnd);
  }
  // A node not in use is refused before anything is built.
  EXPECT_EQ(Run(431, {(double)o, (double)p, (double)q, (double)in, (double)rgh}), 0);
  EXPECT_TRUE(Drawn("ErAddFaceFromNodesChkOvr.node="));
  // A full table has no room for the triangle.
  gTextLog.clear();
  rbpfl = FaceMax - 1;
  EXPECT_EQ(Run(431, {(double)o, (double)p, (double)q, (double)in, (double)down}), 0);
  EXPECT_TRUE(Drawn("Er.Ov.rbpflVPT "));
  EXPECT_EQ(rbpfl, FaceMax - 1);
}

// The reference copy of a block's axis points, the displacement since it
// was taken, and the copy of one frame; statements give 1, entries -1.
TEST_F(FrameRows, AxisCopiesAndTheDisplacement) {
  for (int p = 0; p < AxPoiMax; p++)
    for (int i = 0; i < 3; i++) rbAxis[3][p][i] = 10 * p + i;
  EXPECT_EQ(Run(518, {3}), 1);
  EXPECT_EQ(Bytes(BlkAxisRef[3], sizeof BlkAxisRef[3]), Bytes(rbAxis[3], sizeof rbAxis[3]));
  rbAxis[3][9][0] += 3;
  rbAxis[3][9][2] -= 1;
  EXPECT_EQ(Run(519, {3, 5, 4}), 1);
  EXPECT_EQ(ResultPoi[0], 3);
  EXPECT_EQ(ResultPoi[1], 0);
  EXPECT_EQ(ResultPoi[2], -1);
  memset(ResultPoi, 0, sizeof ResultPoi);
  EXPECT_EQ(sPVb519(3, 9, 0), -1);
  EXPECT_EQ(ResultPoi[0], 3);
  EXPECT_EQ(ResultPoi[2], -1);
  EXPECT_EQ(Run(527, {3, 5}), 1);
  EXPECT_EQ(Bytes(FrameCopy[3][5], 4 * sizeof FrameCopy[3][5]), Bytes(rbAxis[3][5], 4 * sizeof rbAxis[3][5]));
  EXPECT_EQ(FrameCopy[3][4][0], 0);   // the points around the frame stay
  EXPECT_EQ(FrameCopy[3][9][0], 0);
  EXPECT_EQ(sPVb527(3, 17), -1);
  EXPECT_EQ(FrameCopy[3][20][2], 202);
  BlkAxisRef[4][1][0] = 99;
  EXPECT_EQ(sPVb518(4), -1);
  EXPECT_EQ(BlkAxisRef[4][1][0], 0);
}

// A block, point or frame out of its table is reported and nothing is
// written: the copies and the result point stay as they were.
TEST_F(FrameRows, AxisCopiesRefuseWhatLiesOutsideTheirTables) {
  rbAxis[3][1][0] = 5;
  ResultPoi[0] = 42;
  const std::string ref = Bytes(BlkAxisRef, sizeof BlkAxisRef), frames = Bytes(FrameCopy, sizeof FrameCopy);
  struct Case {
    UL prim;
    std::vector<double> args;
    const char* tag;
  } const kCases[] = {
      {518, {200}, "ErRestoreBlkAxisFromBakOvr.blk=200"},
      {518, {-1.6}, "ErRestoreBlkAxisFromBakOvr.blk=-1"},
      {519, {3, 17, 4}, "ErBlkAxisPoiSumOvr.poi=21"},
      {519, {250, 1, 0}, "ErBlkAxisPoiSumOvr.blk=250"},
      {527, {3, 18}, "ErRestoreBlkAxisPoiOvr.poi=18"},
      {527, {200, 1}, "ErRestoreBlkAxisPoiOvr.blk=200"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.tag);
    for (int asEntry = 0; asEntry < 2; asEntry++) {
      gTextLog.clear();
      double a[3] = {0, 0, 0};
      for (size_t i = 0; i < c.args.size(); i++) a[i] = c.args[i];
      if (asEntry) {
        EXPECT_EQ(RunPrimBody(PrimRows[c.prim], a), 1.0);
      } else {
        std::vector<UL> codes;
        for (double x : c.args) codes.push_back(Num(x));
        EXPECT_EQ(ExecNum(c.prim, codes), 1.0);
      }
      EXPECT_TRUE(Drawn(c.tag)) << Screen();
      EXPECT_TRUE(Bytes(BlkAxisRef, sizeof BlkAxisRef) == ref);
      EXPECT_TRUE(Bytes(FrameCopy, sizeof FrameCopy) == frames);
      EXPECT_EQ(ResultPoi[0], 42);
    }
  }
  // A frame whose first point is the largest whole number the entry takes.
  gTextLog.clear();
  EXPECT_EQ(sPVb527(3, 2147483646.6), -1);
  EXPECT_TRUE(Drawn("ErRestoreBlkAxisPoiOvr.poi=2147483647"));
  EXPECT_TRUE(Bytes(FrameCopy, sizeof FrameCopy) == frames);
}

}  // namespace framerows_test
