// The scene snapshot and the view file: what they hold, what comes back, and
// damaged files that change nothing.
#include <cmath>
#include <cstring>
#include <string>

#include "geometry/geo_fixture.h"

namespace snapshot_test {

std::string Bytes(const void* p, size_t n) { return std::string((const char*)p, n); }

// The scene a load may write, as bytes: the nodes and faces in use, the
// block, window and view tables.
std::string SceneBytes() {
  int32_t g = rgh < 0 ? 0 : rgh > NodeMax ? NodeMax : rgh, n = rbpfl < 0 ? 0 : rbpfl > FaceMax - 1 ? FaceMax - 1 : rbpfl;
  return Bytes(&rgh, 4) + Bytes(&rbpfl, 4) + Bytes(NodeArea, g * 24) + Bytes(rbpf, n * sizeof rbpf[0]) +
         Bytes(&rbpf[n][0], 8) + Bytes(rblay, n * 2) + Bytes(rbft, n) + Bytes(rbg, n * 4) + Bytes(rbAxis, sizeof rbAxis) +
         Bytes(rbLowerBlk, sizeof rbLowerBlk) + Bytes(rbLowerAxis, sizeof rbLowerAxis) + Bytes(&rbblknum, 2) +
         Bytes(WinAxis, sizeof WinAxis) + Bytes(WinObReprPoi, sizeof WinObReprPoi) + Bytes(WinText, sizeof WinText) +
         Bytes(&rbCenPoi1, 4) + Bytes(rbBlnPoi, sizeof rbBlnPoi) + Bytes(ViewSaveArea, sizeof ViewSaveArea);
}

std::string AreaBytes() {
  return Bytes(&LGMCount, 4) + Bytes(&DBMCount, 4) + Bytes(&SHMCount, 4) + Bytes(&CHMCount, 4) + Bytes(&ULMCount, 4) +
         Bytes(LGM, LGMCount * 4) + Bytes(DBM, DBMCount * 8) + Bytes(SHM, SHMCount * 2) + Bytes(CHM, CHMCount) +
         Bytes(ULM, ULMCount * 4);
}

class Snapshot : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    rgh = NodeReserved;
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
  }
  // A scene of two boxes, some nodes, window views and texts.
  void SmallScene() {
    BoxAt(1, 0, 0, 0, 100, 50, 20);
    BoxAt(2, 300, 0, 0, 40, 40, 40);
    rbLowerBlk[2] = 1;
    rbLowerAxis[2] = 5;
    NewNode(1.5, -2.5, 1e9);
    for (int w = 0; w < NWin; w++) {
      WinAxis[w][1][0] = 10 + w;
      WinObReprPoi[w][2] = -w;
    }
    strcpy(WinText[3], "a window text");
    rbBlnPoi[2][3][1] = 7.25;
    rbPalmRollDeg = -1;   // a whole number packed unsigned
  }
};

TEST_F(Snapshot, AnEmptyScenePacksToTheGivenCounts) {
  PackGeo();
  EXPECT_EQ(LGMCount, 25);
  EXPECT_EQ(DBMCount, 119559);
  EXPECT_EQ(SHMCount, 616);
  EXPECT_EQ(CHMCount, 66311);
  EXPECT_EQ(ULMCount, 193423);
  ASSERT_EQ(SaveGeoFiles(), 1);
  std::string h = ReadFileBytes("GeoHdr.b");
  const int32_t want[5] = {25, 119559, 616, 66311, 193423};
  EXPECT_EQ(h, Bytes(want, sizeof want));
  EXPECT_EQ(ReadFileBytes("GeoDB.b").size(), 119559u * 8);
}

TEST_F(Snapshot, FacesAndNodesAreCountedRuns) {
  for (int f = 0; f < 3; f++) PutFace(f, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}});
  PackGeo();
  EXPECT_EQ(DBMCount, 119538 + 21 + 3 * 16);
  EXPECT_EQ(SHMCount, 616 + 3);
  EXPECT_EQ(CHMCount, 66311 + 4 * 3);
  EXPECT_EQ(ULMCount, 193423 + 4 * 3);
  // GeoDB.b: the 21 node values, 9 more, then the faces.
  EXPECT_EQ(DBM[21 + 9 + 15], PolyEnd);
  EXPECT_EQ(SHM[0], 1);   // GeoSH.b begins with the face owners
}

TEST_F(Snapshot, PackUnpackPackIsByteIdentical) {
  SmallScene();
  PackGeo();
  std::string first = AreaBytes();
  ASSERT_EQ(UnpackGeo(), 1);
  EXPECT_EQ(rbPalmRollDeg, 4294967295.0);
  PackGeo();
  EXPECT_TRUE(AreaBytes() == first);
}

TEST_F(Snapshot, SaveChangeLoadBringsTheSceneBack) {
  SmallScene();
  std::string saved = SceneBytes();
  ASSERT_EQ(SaveGeoFiles(), 1);
  BoxAt(3, 0, 500, 0, 10, 10, 10);
  rbAxis[1][1][0] = 99;
  strcpy(WinText[3], "changed");
  WinAxis[0][0][0] = 123;
  rgh += 20;
  ASSERT_TRUE(SceneBytes() != saved);
  ASSERT_EQ(LoadGeoFiles(), 1);
  std::string now = SceneBytes();
  size_t i = 0;
  while (i < now.size() && i < saved.size() && now[i] == saved[i]) i++;
  EXPECT_TRUE(now == saved) << "first difference at byte " << i;
}

struct Damage {
  const char* name;
  const char* file;
  size_t at;           // byte to overwrite, or the new size when cut
  std::string with;
  bool cut;
};
std::string I32(int32_t v) { return Bytes(&v, 4); }
std::string I16(int16_t v) { return Bytes(&v, 2); }

const Damage kDamage[] = {
    {"no header", "GeoHdr.b", 0, "", true},
    {"short header", "GeoHdr.b", 12, "", true},
    {"header count above the area", "GeoHdr.b", 4, I32(DBMCap + 1), false},
    {"negative header count", "GeoHdr.b", 16, I32(-5), false},
    {"short node file", "GeoDB.b", 1000, "", true},
    {"short byte file", "GeoCH.b", 10, "", true},
    {"node count past the area", "GeoLG.b", 0, I32(NodeMax + 1), false},
    {"node count below the reserved nodes", "GeoLG.b", 0, I32(3), false},
    {"face count past the table", "GeoLG.b", 4, I32(5000), false},
    {"face count more than the stream holds", "GeoLG.b", 4, I32(900), false},
    {"face owner past the blocks", "GeoSH.b", 0, I16(300), false},
    {"two node counts that differ", "GeoLG.b", 8, I32(12), false},
};

TEST_F(Snapshot, ADamagedOrShortFileChangesNothing) {
  SmallScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  std::string files[6];
  const char* names[6] = {"GeoHdr.b", "GeoLG.b", "GeoDB.b", "GeoSH.b", "GeoCH.b", "GeoUL.b"};
  for (int i = 0; i < 6; i++) files[i] = ReadFileBytes(names[i]);
  BoxAt(3, 0, 500, 0, 10, 10, 10);   // a scene that differs from the snapshot
  for (const Damage& d : kDamage) {
    SCOPED_TRACE(d.name);
    for (int i = 0; i < 6; i++) {
      std::string b = files[i];
      if (d.file == std::string(names[i])) {
        if (d.cut) b.resize(d.at);
        else b.replace(d.at, d.with.size(), d.with);
      }
      WriteFileBytes(names[i], b);
      if (d.cut && d.at == 0 && d.file == std::string(names[i])) remove(names[i]);
    }
    std::string before = SceneBytes();
    ClearReports();
    EXPECT_EQ(LoadGeoFiles(), 0);
    EXPECT_TRUE(SceneBytes() == before);
    EXPECT_FALSE(gTextLog.empty());
  }
}

TEST_F(Snapshot, AFullAreaDropsTheValueAndSaysSo) {
  LGMCount = LGMCap;
  PutLGM(5);
  EXPECT_EQ(LGMCount, LGMCap);
  EXPECT_TRUE(Drawn("tEr.OvrMEMLGM "));
  DBMCount = DBMCap;
  EXPECT_EQ(GetDBM(), 0.0);
  EXPECT_TRUE(Drawn("tEr.OvrMEMDBM2 "));
  LGMCount = 0;
  PutLGMn(3, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(LGMCount, 3);
  EXPECT_EQ(LGM[2], 3);
}

// ---------------------------------------------------------------------------
// The view file and the view save areas.

class ViewFile : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    for (int w = 0; w < NWin; w++) {
      for (int p = 0; p < 4; p++)
        for (int c = 0; c < 3; c++) WinAxis[w][p][c] = w * 100 + p * 10 + c + 0.5;
      for (int c = 0; c < 3; c++) WinObReprPoi[w][c] = -w - c * 0.25;
    }
  }
  static std::string Views() { return Bytes(WinAxis, sizeof WinAxis) + Bytes(WinObReprPoi, sizeof WinObReprPoi); }
};

TEST_F(ViewFile, HoldsTheViewPointsThenTheViewObjectPoints) {
  ASSERT_EQ(SvVwObj(), 1);
  std::string f = ReadFileBytes("ViewObjc.b");
  ASSERT_EQ(f.size(), 3600u);
  EXPECT_EQ(f.substr(0, 24), Bytes(WinAxis[0][0], 24));
  EXPECT_EQ(f.substr(360 * 8, 24), Bytes(WinObReprPoi[0], 24));
  std::string v = Views();
  memset(WinAxis, 0, sizeof WinAxis);
  memset(WinObReprPoi, 0, sizeof WinObReprPoi);
  ASSERT_EQ(LdVwObj(), 1);
  EXPECT_TRUE(Views() == v);
}

TEST_F(ViewFile, AShortOrDamagedFileLeavesTheViews) {
  ASSERT_EQ(SvVwObj(), 1);
  std::string f = ReadFileBytes("ViewObjc.b");
  double nan = NAN;
  std::string withNan = f;
  withNan.replace(400 * 8, 8, Bytes(&nan, 8));
  const std::string cases[] = {f.substr(0, 100), f.substr(0, 3599), withNan};
  for (int w = 0; w < NWin; w++) WinAxis[w][0][0] = -7;
  std::string before = Views();
  for (const std::string& c : cases) {
    WriteFileBytes("ViewObjc.b", c);
    ClearReports();
    EXPECT_EQ(LdVwObj(), 0);
    EXPECT_TRUE(Views() == before);
    EXPECT_FALSE(gTextLog.empty());
  }
  remove("ViewObjc.b");
  EXPECT_EQ(LdVwObj(), 0);
  EXPECT_TRUE(Drawn("ErLdVwObj.FileOpen "));
}

TEST_F(ViewFile, SaveAreasHoldTheWholeViewsAndTouchNoFile) {
  WinScale[4] = 2.5;
  WinRollAng[4] = 30;
  ASSERT_EQ(SaveViewOnA(2), 1);
  std::string v = Views();
  WinScale[4] = 1;
  WinRollAng[4] = 0;
  WinAxis[4][1][1] = 0;
  ASSERT_EQ(LoadViewOnA(2), 1);
  EXPECT_TRUE(Views() == v);
  EXPECT_EQ(WinScale[4], 2.5);
  EXPECT_EQ(WinRollAng[4], 30);
  EXPECT_EQ(SaveViewOnA(4), 0);
  EXPECT_TRUE(Drawn(" ErSaveViewOnA.n="));
  EXPECT_EQ(ReadFileBytes("ViewObjc.b"), "");
}

}  // namespace snapshot_test
