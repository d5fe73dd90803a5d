// The block files: records that come back bit for bit, faces in chunks,
// deletes through the twins, and damaged files that change nothing.
#include <cmath>
#include <cstring>
#include <string>

#include "geometry/geo_fixture.h"
#include "menus/menus.h"
#include "robot/robot.h"

namespace blockfiles_test {

// Every table a block-file reader may write, as bytes.
std::string SceneBytes() {
  std::string s;
  auto add = [&](const void* p, size_t n) { s.append((const char*)p, n); };
  add(rbpf, sizeof rbpf);
  add(rblay, sizeof rblay);
  add(rbft, sizeof rbft);
  add(rbTimeD, sizeof rbTimeD);
  add(&rbpfl, sizeof rbpfl);
  add(&rbblknum, sizeof rbblknum);
  add(rbAxis, sizeof rbAxis);
  add(rbLowerBlk, sizeof rbLowerBlk);
  add(rbLowerAxis, sizeof rbLowerAxis);
  add(rbBlnPoi, sizeof rbBlnPoi);
  add(rbBlnR, sizeof rbBlnR);
  add(rbBlnMark, sizeof rbBlnMark);
  add(rbBlnUprBlk, sizeof rbBlnUprBlk);
  add(rbBlnPoiUprPoi, sizeof rbBlnPoiUprPoi);
  add(rbBlnPoiMax, sizeof rbBlnPoiMax);
  add(rbBlnObjcType, sizeof rbBlnObjcType);
  add(rbMassPoi, sizeof rbMassPoi);
  add(rbMassPoiW, sizeof rbMassPoiW);
  add(rbMassPoiMax, sizeof rbMassPoiMax);
  return s;
}

// Block b's entries, as JAxis.b carries them.
std::string BlkEntryBytes(int b) {
  std::string s;
  auto add = [&](const void* p, size_t n) { s.append((const char*)p, n); };
  add(rbAxis[b], sizeof rbAxis[b]);
  add(&rbLowerAxis[b], 4);
  add(&rbLowerBlk[b], 2);
  add(rbBlnPoi[b], sizeof rbBlnPoi[b]);
  add(rbBlnR[b], sizeof rbBlnR[b]);
  add(rbBlnMark[b], sizeof rbBlnMark[b]);
  add(rbBlnUprBlk[b], sizeof rbBlnUprBlk[b]);
  add(rbBlnPoiUprPoi[b], sizeof rbBlnPoiUprPoi[b]);
  add(&rbBlnPoiMax[b], 4);
  add(&rbBlnObjcType[b], 4);
  add(rbMassPoi[b], sizeof rbMassPoi[b]);
  add(rbMassPoiW[b], sizeof rbMassPoiW[b]);
  add(&rbMassPoiMax[b], 4);
  return s;
}

// Distinct values in every field of block b, awkward doubles included.
void FillBlk(int b) {
  const double odd[] = {-0.0, 5e-324, 1e300, -123.456, 0.1, 1.0 / 3.0};
  int k = 0;
  for (int i = 0; i < AxPoiMax; i++)
    for (int c = 0; c < 3; c++) rbAxis[b][i][c] = odd[k++ % 6] + i * 7 + c;
  rbLowerAxis[b] = 5;
  rbLowerBlk[b] = 3;
  for (int i = 0; i < BlnMax; i++) {
    for (int c = 0; c < 3; c++) rbBlnPoi[b][i][c] = odd[k++ % 6] - i;
    rbBlnR[b][i] = 10.5 + i;
    rbBlnMark[b][i] = -i;
    rbBlnUprBlk[b][i] = i % 7;
    rbBlnPoiUprPoi[b][i] = i % 3;
  }
  rbBlnPoiMax[b] = 17;
  rbBlnObjcType[b] = 4;
  for (int i = 0; i < MassMax; i++) {
    for (int c = 0; c < 3; c++) rbMassPoi[b][i][c] = odd[k++ % 6] * 2 + i;
    rbMassPoiW[b][i] = 0.25 * i;
  }
  rbMassPoiMax[b] = 9;
}

class BlockFiles : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    memset(RbBlksToFile, 0, sizeof RbBlksToFile);
    rbBlkFileMode = 0;
  }
  // A square of n vertices on a circle, owned by blk.
  static void PolyFace(int32_t f, int32_t blk, int n) {
    for (int k = 0; k < n; k++) {
      rbpf[f][3 * k] = 100 * std::cos(k * 6.283 / n);
      rbpf[f][3 * k + 1] = 100 * std::sin(k * 6.283 / n);
      rbpf[f][3 * k + 2] = f;
    }
    if (3 * n < FaceLen) rbpf[f][3 * n] = PolyEnd;
    rblay[f] = (int16_t)blk;
    rbft[f] = 0;
    if (f + 1 > rbpfl) rbpfl = f + 1;
    rbpf[rbpfl][0] = PolyEnd;
  }
  // Deletes the stored block the way the delete command does.
  static void DeleteStored(int32_t blk, int32_t action, double time) {
    RbBlksToFile[0] = 0;
    SetBlkFileMode(2);
    RAcF(blk, action, time, 0, 0);
    jCopyFile(1);
    SetBlkFileMode(2);
    RsAxF(blk, action, 0);
    jCopyFile(2);
  }
};

TEST_F(BlockFiles, AxisRecordRoundTripsEveryFieldBitExactly) {
  FillBlk(12);
  std::string want = BlkEntryBytes(12);
  ASSERT_EQ(ApAxF(12, 12, 77), 1);
  EXPECT_EQ(ReadFileBytes("JAxis.b").size(), (size_t)AxRecSize);
  ClrAxEtcBlkNum(12);
  rbLowerAxis[12] = 0;
  rbLowerBlk[12] = 0;
  SetBlkFileMode(0);
  ASSERT_EQ(RsAxF(12, 77, 40), 1);
  EXPECT_TRUE(BlkEntryBytes(40) == want);
  EXPECT_EQ(rbBlkFileMode, 0);
  EXPECT_EQ(iRetValForExeArFunc, 1.0);
}

TEST_F(BlockFiles, AxisRecordByListGoesToTheListedBlock) {
  FillBlk(7);
  std::string want = BlkEntryBytes(7);
  ASSERT_EQ(ApAxF(7, 7, 5), 1);
  ASSERT_EQ(ApAxF(8, 8, 6), 1);   // another action code: not taken
  ClrAxEtcBlkNum(7);
  PutNumToRbBlksToFile(7, 0);
  SetBlkFileMode(0);
  ASSERT_EQ(RsAxF(0, 5, 0), 1);
  EXPECT_TRUE(BlkEntryBytes(7) == want);
  EXPECT_EQ(RbBlksToFile[0], 0);
}

struct ChunkCase {
  int vertices;
  int chunks;   // 0: refused
};
const ChunkCase kChunks[] = {{3, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {38, 8}, {39, 0}, {40, 0}};

TEST_F(BlockFiles, AFaceTakesChunksForItsVerticesAndTheEnd) {
  for (const ChunkCase& c : kChunks) {
    SCOPED_TRACE(c.vertices);
    ClearJActionFile();
    ClearScene();
    PolyFace(0, 3, c.vertices);
    int r = ApAcF(3, 3, 2, 0.0, 0, 1);
    size_t size = ReadFileBytes("JAction.b").size();
    if (c.chunks == 0) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(size, 0u);
      EXPECT_TRUE(Drawn("ErApAcFPR36="));
    } else {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(size, (size_t)c.chunks * 140);
      EXPECT_EQ((int)size / 140, (c.vertices + 1 + 4) / 5);
    }
  }
}

TEST_F(BlockFiles, FacesComeBackUnderTheNewBlockAfterTheGivenFace) {
  PolyFace(0, 3, 4);
  PolyFace(1, 3, 12);
  PolyFace(2, 5, 6);
  std::string f0((const char*)rbpf[0], 4 * 24), f1((const char*)rbpf[1], 12 * 24);
  ASSERT_EQ(ApAcF(3, 3, 2, 1.5, 0, 3), 1);
  rbblknum = 6;
  SetBlkFileMode(0);
  EXPECT_EQ(RAcF(3, 2, 1.5, 3, 9), 5);
  EXPECT_EQ(rbpfl, 5);
  EXPECT_EQ(std::string((const char*)rbpf[3], 4 * 24), f0);
  EXPECT_EQ(std::string((const char*)rbpf[4], 12 * 24), f1);
  EXPECT_EQ(rbpf[3][12], PolyEnd);
  EXPECT_EQ(rblay[3], 9);
  EXPECT_EQ(rblay[4], 9);
  EXPECT_EQ(rbTimeD[4], 1.5);
  EXPECT_EQ(rbpf[5][0], PolyEnd);
  // Another time finds nothing; the time 100001 is taken at any time.
  SetBlkFileMode(1);
  EXPECT_EQ(RAcF(3, 2, 7.0, 0, 0), 0);
  ClearJActionFile();
  ASSERT_EQ(ApAcF(3, 3, 2, 100001.0, 0, 3), 1);
  SetBlkFileMode(1);
  EXPECT_EQ(RAcF(3, 1, 7.0, 0, 0), 1);
}

TEST_F(BlockFiles, DeletingABlockNotStoredLeavesBothFilesByteIdentical) {
  FillBlk(3);
  PolyFace(0, 3, 5);
  ASSERT_EQ(ApAxF(3, 3, 2), 1);
  ASSERT_EQ(ApAcF(3, 3, 2, 0.0, 0, 1), 1);
  std::string ax = ReadFileBytes("JAxis.b"), ac = ReadFileBytes("JAction.b");
  DeleteStored(44, 2, 0.0);
  EXPECT_EQ(ReadFileBytes("JAxis.b"), ax);
  EXPECT_EQ(ReadFileBytes("JAction.b"), ac);
}

TEST_F(BlockFiles, DeletingAStoredBlockKeepsTheOthers) {
  FillBlk(3);
  FillBlk(4);
  PolyFace(0, 3, 5);
  PolyFace(1, 4, 4);
  ASSERT_EQ(ApAxF(4, 4, 2), 1);
  ASSERT_EQ(ApAcF(4, 4, 2, 0.0, 0, 2), 1);
  std::string ax4 = ReadFileBytes("JAxis.b"), ac4 = ReadFileBytes("JAction.b");
  ASSERT_EQ(ApAxF(3, 3, 2), 1);
  ASSERT_EQ(ApAcF(3, 3, 2, 0.0, 0, 2), 1);
  DeleteStored(3, 2, 0.0);
  EXPECT_EQ(ReadFileBytes("JAxis.b"), ax4);
  EXPECT_EQ(ReadFileBytes("JAction.b"), ac4);
}

TEST_F(BlockFiles, AFailedCopyPassLeavesTheFileToJCopyFile) {
  PolyFace(0, 3, 5);
  ASSERT_EQ(ApAcF(3, 3, 2, 0.0, 0, 1), 1);
  WriteFileBytes("JActionNw.b", "stale twin");
  std::string ac = ReadFileBytes("JAction.b") + "xyz";   // no longer whole chunks
  WriteFileBytes("JAction.b", ac);
  SetBlkFileMode(2);
  EXPECT_EQ(RAcF(3, 2, 0.0, 0, 0), 0);
  EXPECT_EQ(jCopyFile(1), 0);
  EXPECT_EQ(ReadFileBytes("JAction.b"), ac);
}

// A damaged file of either kind is reported and changes nothing.
struct Damage {
  const char* name;
  bool axis;
  size_t at;        // byte to overwrite (or the new size when cut)
  std::string with;
  bool cut;
};

std::string I32(int32_t v) { return std::string((const char*)&v, 4); }
std::string F64(double v) { return std::string((const char*)&v, 8); }

const Damage kDamage[] = {
    {"axis cut short", true, AxRecSize - 1, "", true},
    {"axis lower block 200", true, 8 + 504 + 4, I32(200), false},
    {"axis lower axis 21", true, 8 + 504, I32(21), false},
    {"axis NaN point", true, 8 + 16, F64(NAN), false},
    {"axis 21 balloons", true, 8 + 504 + 8 + 880, I32(21), false},
    {"axis 11 mass points", true, AxRecSize - 4, I32(11), false},
    {"axis -1 mass points", true, AxRecSize - 4, I32(-1), false},
    {"action cut short", false, 140 * 2 - 3, "", true},
    {"action kind 2", false, 0, I32(2), false},
    {"action block 200", false, 8, I32(200), false},
    {"action block -1", false, 8, I32(-1), false},
    {"action NaN time", false, 12, F64(NAN), false},
    {"action NaN vertex", false, 20 + 24, F64(NAN), false},
    {"action no end vertex", false, 140 + 20 + 2 * 24, F64(5.0), false},
    {"action kind 0 first", false, 0, I32(0), false},
};

TEST_F(BlockFiles, ADamagedFileChangesNothing) {
  FillBlk(3);
  PolyFace(0, 3, 7);   // two chunks: the end vertex in slot 3 of the second
  ASSERT_EQ(ApAxF(3, 3, 2), 1);
  ASSERT_EQ(ApAcF(3, 3, 2, 0.0, 0, 1), 1);
  std::string ax = ReadFileBytes("JAxis.b"), ac = ReadFileBytes("JAction.b");
  ASSERT_EQ(ac.size(), 280u);
  ClearScene();
  PolyFace(0, 1, 4);
  rbblknum = 2;
  for (const Damage& d : kDamage) {
    SCOPED_TRACE(d.name);
    std::string bytes = d.axis ? ax : ac;
    if (d.cut) bytes.resize(d.at);
    else bytes.replace(d.at, d.with.size(), d.with);
    WriteFileBytes(d.axis ? "JAxis.b" : "JAction.b", bytes);
    std::string before = SceneBytes();
    ClearReports();
    SetBlkFileMode(0);
    int r = d.axis ? RsAxF(3, 2, 3) : RAcF(3, 2, 0.0, 1, 3);
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(SceneBytes() == before);
    EXPECT_FALSE(gTextLog.empty());
  }
}

TEST_F(BlockFiles, MoreFacesThanTheTableHoldsChangesNothing) {
  PolyFace(0, 3, 3);
  ASSERT_EQ(ApAcF(3, 3, 2, 0.0, 0, 1), 1);
  std::string one = ReadFileBytes("JAction.b"), many;
  for (int i = 0; i < 20; i++) many += one;
  WriteFileBytes("JAction.b", many);
  std::string before = SceneBytes();
  SetBlkFileMode(0);
  EXPECT_EQ(RAcF(3, 2, 0.0, FaceMax - 15, 3), 0);
  EXPECT_TRUE(SceneBytes() == before);
}

TEST_F(BlockFiles, FaceRangesCopyUnderANewBlock) {
  PolyFace(0, 3, 4);
  PolyFace(1, 4, 4);
  PolyFace(2, 3, 5);
  EXPECT_EQ(CopyRpbfByNew(3, 8, 0, 3, 10), 12);
  EXPECT_EQ(rblay[10], 8);
  EXPECT_EQ(rblay[11], 8);
  EXPECT_EQ(rbpf[11][15], PolyEnd);
  // A target range just as long as the source is refused after the last copy.
  EXPECT_EQ(CopyRpbfArea(0, 3, 9, 20, 23), 0);
  EXPECT_EQ(CopyRpbfArea(0, 3, 9, 20, 24), 23);
  EXPECT_EQ(ClRpA(20, 23), 1);
  EXPECT_EQ(rbpf[21][0], 0.0);
  EXPECT_EQ(ClRpA(0, FaceMax), 0);
  EXPECT_EQ(jCopyFile(0), 0);
  EXPECT_EQ(jCopyFile(3), 0);
}

// The registers travel in the scene snapshot with the kernel's tables.
TEST_F(BlockFiles, RegistersComeBackWithTheScene) {
  EXPECT_EQ(RegistersInSnapshot(), 20);  // the registers, their save area and the menus' tables
  rgh = NodeReserved;
  rbpfl = 0;
  VarDef[3] = 42.5;
  PoiDef[5][1] = -7;
  BlkDef[2] = 9;
  AnsArray[99] = 4000000000u;
  ASSERT_EQ(SaveGeoFiles(), 1);
  VarDef[3] = 0;
  PoiDef[5][1] = 0;
  BlkDef[2] = 0;
  AnsArray[99] = 0;
  ASSERT_EQ(LoadGeoFiles(), 1);
  EXPECT_EQ(VarDef[3], 42.5);
  EXPECT_EQ(PoiDef[5][1], -7);
  EXPECT_EQ(BlkDef[2], 9);
  EXPECT_EQ(AnsArray[99], 4000000000u);
}

}  // namespace blockfiles_test
