// What the view commands keep and bring back: the scene memory (SaveGeo and
// LoadGeo) and "ViewObjc.b" come back bit for bit, a short view file loads
// nothing, and a full node area leaves every view command without a write
// past its end.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fixture.h"
#include "geometry/geo_fixture.h"
#include "screen/screen_fixture.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

namespace viewmemory_test {

class ViewMemory : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    ResetWindowTable();
    DelayHook = [](unsigned) {};
    CurGWin = 1;
    iWn1stTx = 2;
    ClrWnTxt(2);
    RegUnset = 1000000.0;
    for (auto& p : PoiDef) p[0] = p[1] = p[2] = RegUnset;
    memset(VarDef, 0, sizeof VarDef);
    memset(BlkDef, 0, sizeof BlkDef);
    TPFaceCount = TPBlkCount = 0;
  }
  void TearDown() override {
    DelayHook = nullptr;
    GeoTest::TearDown();
  }
  // The bytes of the moving parts of the scene under the counts.
  static std::string SceneBytes() {
    std::string s;
    auto add = [&](const void* p, size_t n) { s.append((const char*)p, n); };
    add(&rbpfl, sizeof rbpfl);
    add(&rbblknum, sizeof rbblknum);
    add(rbpf, rbpfl * sizeof rbpf[0]);
    add(rbft, rbpfl * sizeof rbft[0]);
    add(rblay, rbpfl * sizeof rblay[0]);
    add(rbAxis, rbblknum * sizeof rbAxis[0]);
    add(rbAxisBak, rbblknum * sizeof rbAxisBak[0]);
    add(rbSenserPoi, rbblknum * sizeof rbSenserPoi[0]);
    add(rbBlnPoi, sizeof rbBlnPoi);
    add(rbMassPoi, sizeof rbMassPoi);
    return s;
  }
  static std::string ViewBytes() {
    std::string s((const char*)WinAxis, sizeof WinAxis);
    s.append((const char*)WinObReprPoi, sizeof WinObReprPoi);
    return s;
  }
  // Values whose bits a decimal round trip would lose.
  static void OddViews() {
    const double odd[] = {1.0 / 3.0, -0.0, 5e-324, -1e300, 0.1, 7.0000000000000009};
    int k = 0;
    for (int w = 0; w < NWin; w++) {
      for (int p = 0; p < 4; p++)
        for (int c = 0; c < 3; c++) WinAxis[w][p][c] = odd[k++ % 6] * (w + 1);
      for (int c = 0; c < 3; c++) WinObReprPoi[w][c] = odd[k++ % 6] + w;
    }
  }
};

TEST_F(ViewMemory, TheSceneComesBackBitForBit) {
  BoxAt(0, 0, 0, 0, 10, 20, 30);
  BoxAt(1, 100.1, -3.3, 1.0 / 3.0, 10, 10, 10);
  rbpf[0][0] = -0.0;
  rbBlnPoi[1][2][0] = 1.0 / 7.0;
  rbMassPoi[0][1][2] = 5e-324;
  const std::string kept = SceneBytes();
  DoViewMenuCommand(566);
  EXPECT_EQ(TPFaceCount, rbpfl);
  EXPECT_EQ(TPBlkCount, rbblknum);

  // The scene changes: a block moves, another is added, a balloon and a mass
  // point change.
  ShiftBlk(0, 0.25, 0, 0);
  BoxAt(2, 500, 0, 0, 5, 5, 5);
  rbBlnPoi[1][2][0] = 9;
  rbMassPoi[0][1][2] = 9;
  ASSERT_NE(SceneBytes(), kept);
  DoViewMenuCommand(567);
  EXPECT_TRUE(SceneBytes() == kept);
  EXPECT_EQ(std::signbit(rbpf[0][0]), true);
}

TEST_F(ViewMemory, TheViewFileComesBackBitForBit) {
  OddViews();
  const std::string kept = ViewBytes();
  ASSERT_EQ(SvVwObj(), 1);
  const std::string file = ReadFileBytes("ViewObjc.b");
  ASSERT_EQ(file.size(), 450 * sizeof(double));
  // For windows 0 to 29 the four view points, then the view object points.
  EXPECT_EQ(file, kept);
  memset(WinAxis, 0, sizeof WinAxis);
  memset(WinObReprPoi, 0, sizeof WinObReprPoi);
  ASSERT_EQ(LdVwObj(), 1);
  EXPECT_TRUE(ViewBytes() == kept);
}

TEST_F(ViewMemory, AShortOrDamagedViewFileLoadsNothing) {
  OddViews();
  ASSERT_EQ(SvVwObj(), 1);
  const std::string whole = ReadFileBytes("ViewObjc.b");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::string withNaN = whole;
  memcpy(&withNaN[449 * sizeof(double)], &nan, sizeof nan);
  const struct {
    const char* what;
    std::string bytes;
  } kFiles[] = {
      {"empty", ""},
      {"one double short", whole.substr(0, 449 * sizeof(double))},
      {"one byte short", whole.substr(0, whole.size() - 1)},
      {"only the view points", whole.substr(0, 360 * sizeof(double))},
      {"a value that is no number", withNaN},
  };
  for (const auto& f : kFiles) {
    SCOPED_TRACE(f.what);
    WriteFileBytes("ViewObjc.b", f.bytes);
    memset(WinAxis, 0, sizeof WinAxis);
    for (int w = 0; w < NWin; w++) WinObReprPoi[w][0] = 42.0 + w;
    const std::string before = ViewBytes();
    EXPECT_EQ(LdVwObj(), 0);
    EXPECT_TRUE(ViewBytes() == before);
    EXPECT_TRUE(Traced("ErLdVwObj"));
  }
}

TEST_F(ViewMemory, AFullNodeAreaStopsTheViewCommandsAtItsEnd) {
  BoxAt(0, 0, 0, 0, 10, 10, 10);
  BlkDef[0] = 0;
  for (int r = 0; r < 3; r++) {
    PoiDef[r][0] = 10.0 * (r + 1);
    PoiDef[r][1] = r == 2 ? 5.0 : 0.0;
    PoiDef[r][2] = r == 1 ? 7.0 : 0.0;
  }
  VarDef[0] = 30;
  VarDef[1] = 2;
  WinObReprPoi[1][0] = 1;
  // No node left: every command here needs one or more.
  const int32_t full = NodeMax;
  for (int id : {148, 149, 150, 256, 257, 258}) {
    SCOPED_TRACE(id);
    NodeCountSet(full);
    const double last[3] = {NodeArea[NodeMax - 1][0], NodeArea[NodeMax - 1][1], NodeArea[NodeMax - 1][2]};
    const std::string views = std::string((const char*)WinAxis[1], sizeof WinAxis[1]);
    const int32_t blocks = rbblknum, faces = rbpfl;
    DoViewMenuCommand(id);
    EXPECT_EQ(NodeCount(), full);
    EXPECT_EQ(NodeArea[NodeMax - 1][0], last[0]);
    EXPECT_EQ(NodeArea[NodeMax - 1][1], last[1]);
    EXPECT_EQ(NodeArea[NodeMax - 1][2], last[2]);
    EXPECT_EQ(std::string((const char*)WinAxis[1], sizeof WinAxis[1]), views);
    EXPECT_EQ(rbpfl, faces) << "no face of a copy";
    EXPECT_LE(rbblknum, blocks + 2) << "at most the numbers taken";
    EXPECT_TRUE(Traced("Er.OvrNodeArea"));
  }
  NodeCountSet(0);
}

}  // namespace viewmemory_test
