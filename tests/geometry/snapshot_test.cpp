// The scene snapshot and the view file: what they hold, what comes back, and
// damaged files that change nothing.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "geometry/geo_fixture.h"
#include "smalldisk.h"
#include "store/setcommit.h"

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

// With the seal the damage is refused as the seal's, or by the check that
// sees it first; without it (a scene saved before seals), by the checks.
TEST_F(Snapshot, ADamagedOrShortFileChangesNothing) {
  SmallScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  std::string files[6];
  const char* names[6] = {"GeoHdr.b", "GeoLG.b", "GeoDB.b", "GeoSH.b", "GeoCH.b", "GeoUL.b"};
  for (int i = 0; i < 6; i++) files[i] = ReadFileBytes(names[i]);
  std::string seal = ReadFileBytes("GeoSet.b");
  ASSERT_EQ(seal.size(), 128u);
  BoxAt(3, 0, 500, 0, 10, 10, 10);   // a scene that differs from the snapshot
  for (bool sealed : {true, false})
  for (const Damage& d : kDamage) {
    SCOPED_TRACE(std::string(d.name) + (sealed ? ", sealed" : ", without a seal"));
    if (sealed) WriteFileBytes("GeoSet.b", seal);
    else remove("GeoSet.b");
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
// The six files as one set, with their seal "GeoSet.b".

const char* const kSceneFiles[6] = {"GeoHdr.b", "GeoLG.b", "GeoDB.b", "GeoSH.b", "GeoCH.b", "GeoUL.b"};

class SceneSet : public Snapshot {
 protected:
  void TearDown() override {
    NoStop();
    Snapshot::TearDown();
  }
  static void StopAfter(long k) { StopSetAfter(k); }
  static void NoStop() { StopAfter(-1); }
  // The scene of the first save: four blocks (three boxes on block 0's
  // place), eighteen faces.
  void OldScene() {
    ClearScene();
    ResetGeoState();
    rgh = NodeReserved;
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    BoxAt(1, 0, 0, 0, 100, 50, 20);
    BoxAt(2, 300, 0, 0, 40, 40, 40);
    BoxAt(3, 0, 400, 0, 60, 60, 10);
    strcpy(WinText[3], "the old scene");
  }
  // The scene saved over it: three blocks, twelve faces.
  void NewScene() {
    ClearScene();
    ResetGeoState();
    rgh = NodeReserved;
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    BoxAt(1, 50, 50, 0, 10, 20, 30);
    BoxAt(2, -300, 0, 0, 80, 40, 20);
    WinAxis[0][0][0] = 77;
    strcpy(WinText[3], "the new scene");
  }
  // A third scene, live while the files are loaded.
  void OtherScene() {
    ClearScene();
    ResetGeoState();
    rgh = NodeReserved;
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    BoxAt(1, 0, 0, 900, 5, 5, 5);
    strcpy(WinText[3], "live");
  }
  // Files that a save leaves only while it runs.
  static std::vector<std::string> Leftovers() {
    std::vector<std::string> v;
    for (auto& e : std::filesystem::directory_iterator(".")) {
      std::string ext = e.path().extension().string();
      if (ext == ".tmp" || ext == ".old") v.push_back(e.path().filename().string());
    }
    return v;
  }
  static void RemoveSceneFiles() {
    for (auto& e : std::filesystem::directory_iterator(".")) {
      std::string n = e.path().filename().string();
      if (n.rfind("Geo", 0) == 0) std::filesystem::remove_all(e.path());
    }
  }
  // The files of the scene by name, read in one piece each.
  static std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> m;
    for (auto& e : std::filesystem::directory_iterator(".")) {
      std::string n = e.path().filename().string();
      if (n.rfind("Geo", 0) != 0 || !e.is_regular_file()) continue;
      std::string& b = m[n];
      b.resize(e.file_size());
      FILE* f = fopen(n.c_str(), "rb");
      if (!f) continue;
      b.resize(fread(b.data(), 1, b.size(), f));
      fclose(f);
    }
    return m;
  }
  static bool SaidFailedSave() {
    for (const char* t : {"ErSvGF.LG ", "ErSvGF.DB ", "ErSvGF.SH ", "ErSvGF.CH ", "ErSvGF.UL ", "ErSvHd1 "})
      if (Drawn(t)) return true;
    return false;
  }
};

TEST_F(SceneSet, SaveLeavesTheSixFilesAndTheirSeal) {
  OldScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  auto f = Files();
  EXPECT_EQ(f.size(), 7u);
  for (const char* n : kSceneFiles) EXPECT_TRUE(f.count(n)) << n;
  EXPECT_EQ(f["GeoSet.b"].size(), 128u);
  EXPECT_TRUE(Leftovers().empty());
  // the files are the areas as packed: the seal changes none of them
  EXPECT_TRUE(f["GeoHdr.b"] == Bytes(&LGMCount, 4) + Bytes(&DBMCount, 4) + Bytes(&SHMCount, 4) +
                                  Bytes(&CHMCount, 4) + Bytes(&ULMCount, 4));
  EXPECT_TRUE(f["GeoDB.b"] == Bytes(DBM, (size_t)DBMCount * 8));
  std::string old = SceneBytes();
  NewScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  EXPECT_TRUE(ReadFileBytes("GeoSet.b") != f["GeoSet.b"]);
  OtherScene();
  ClearReports();
  ASSERT_EQ(LoadGeoFiles(), 1);
  EXPECT_TRUE(gTextLog.empty());
  EXPECT_EQ(rbpfl, 12);
  EXPECT_EQ(rbblknum, 3);
  EXPECT_FALSE(SceneBytes() == old);
}

// A scene saved before seals were kept (no "GeoSet.b") loads as it always
// did, without a word.
TEST_F(SceneSet, ASceneWithoutASealLoads) {
  OldScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  std::string saved = SceneBytes();
  remove("GeoSet.b");
  OtherScene();
  ClearReports();
  ASSERT_EQ(LoadGeoFiles(), 1);
  EXPECT_TRUE(SceneBytes() == saved);
  EXPECT_TRUE(gTextLog.empty());
}

// A sealed scene whose files are not the ones its seal names (a file of
// random bytes of the same length, a bit flipped in any file, a damaged
// seal) is refused whole: the live scene and the files stay as they were.
TEST_F(SceneSet, ADamagedSealedSceneIsRefusedWhole) {
  OldScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  const auto good = Files();
  struct Case {
    const char* file;
    bool random;
    double at;  // the flipped bit's place, as a part of the file's length
  };
  const Case kCases[] = {
      {"GeoDB.b", true, 0},   {"GeoUL.b", true, 0},   {"GeoCH.b", true, 0},  {"GeoDB.b", false, 0.99},
      {"GeoDB.b", false, 0.5}, {"GeoLG.b", false, 0.9}, {"GeoSH.b", false, 0.5}, {"GeoCH.b", false, 0.2},
      {"GeoUL.b", false, 0.7}, {"GeoHdr.b", false, 0.05}, {"GeoSet.b", false, 0.5},
  };
  OtherScene();
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.file) + (c.random ? " random" : " one bit"));
    for (auto& [n, b] : good) WriteFileBytes(n, b);
    std::string b = good.at(c.file);
    if (c.random) {
      uint32_t x = 88172645u;
      for (char& ch : b) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        ch = (char)x;
      }
    } else {
      b[std::min(b.size() - 1, (size_t)(c.at * (double)b.size()))] ^= 0x02;
    }
    WriteFileBytes(c.file, b);
    const auto onDisk = Files();
    std::string live = SceneBytes();
    ClearReports();
    EXPECT_EQ(LoadGeoFiles(), 0);
    EXPECT_TRUE(SceneBytes() == live);
    EXPECT_FALSE(gTextLog.empty());
    EXPECT_TRUE(Files() == onDisk);
  }
  // an area counted empty and its file empty: no bytes to compare
  for (auto& [n, b] : good) WriteFileBytes(n, b);
  std::string hdr = good.at("GeoHdr.b");
  hdr.replace(12, 4, I32(0));
  WriteFileBytes("GeoHdr.b", hdr);
  WriteFileBytes("GeoCH.b", "");
  ClearReports();
  EXPECT_EQ(LoadGeoFiles(), 0);
  EXPECT_TRUE(Drawn("ErLdGF.Unsealed "));
  // a flipped bit that the checks alone would take: the seal's report
  for (auto& [n, b] : good) WriteFileBytes(n, b);
  std::string db = good.at("GeoDB.b");
  db[db.size() / 2] ^= 0x02;
  WriteFileBytes("GeoDB.b", db);
  ClearReports();
  EXPECT_EQ(LoadGeoFiles(), 0);
  EXPECT_TRUE(Drawn("ErLdGF.Unsealed "));
  remove("GeoSet.b");
  EXPECT_EQ(LoadGeoFiles(), 1);
}

// A save killed after each of its steps: the next load gives exactly the old
// scene up to some step and exactly the new one from there on, says when it
// put the old one back, and leaves nothing beside the set.
TEST_F(SceneSet, AKilledSaveLeavesTheOldOrTheNewScene) {
  for (bool first : {false, true}) {
    SCOPED_TRACE(first ? "the first save" : "over a saved scene");
    bool sawNew = false, saidPutBack = false;
    long k = 1;
    for (;; k++) {
      RemoveSceneFiles();
      OldScene();
      if (!first) ASSERT_EQ(SaveGeoFiles(), 1);
      std::string oldBytes = SceneBytes();
      NewScene();
      std::string newBytes = SceneBytes();
      StopAfter(k);
      int saved = SaveGeoFiles();
      bool stopped = SetStopped;
      NoStop();
      if (!stopped) {
        EXPECT_EQ(saved, 1);
        EXPECT_TRUE(Leftovers().empty());
        break;
      }
      ASSERT_EQ(saved, 0) << "step " << k;
      OtherScene();
      std::string live = SceneBytes();
      ClearReports();
      int loaded = LoadGeoFiles();
      if (Drawn("WarnGF.PutBack ")) saidPutBack = true;
      std::string now = SceneBytes();
      if (first && !sawNew && loaded == 0) {
        EXPECT_TRUE(now == live) << "step " << k;
      } else {
        ASSERT_EQ(loaded, 1) << "step " << k;
        bool isNew = now == newBytes;
        EXPECT_TRUE(isNew || now == oldBytes) << "a mixture after step " << k;
        EXPECT_FALSE(sawNew && !isNew) << "the old scene again after step " << k;
        sawNew = sawNew || isNew;
      }
      EXPECT_TRUE(Leftovers().empty()) << "step " << k;
      // the next load finds the same and says nothing
      if (loaded) {
        OtherScene();
        ClearReports();
        EXPECT_EQ(LoadGeoFiles(), 1);
        EXPECT_TRUE(SceneBytes() == now) << "step " << k;
        EXPECT_FALSE(Drawn("WarnGF.PutBack ")) << "step " << k;
      }
    }
    EXPECT_TRUE(sawNew);
    if (!first) EXPECT_TRUE(saidPutBack);
    EXPECT_GT(k, 14);  // six files written, the pending seal, the moves, the commit
  }
}

// The put-back of a killed save, itself killed after each of its steps: the
// load after that finishes it and gives the old scene.
TEST_F(SceneSet, AKilledPutBackIsFinishedByTheNextLoad) {
  OldScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  std::string oldBytes = SceneBytes();
  NewScene();
  StopAfter(12);  // some of the old files kept, none of the new moved yet
  ASSERT_EQ(SaveGeoFiles(), 0);
  ASSERT_TRUE(SetStopped);
  NoStop();
  const auto left = Files();
  ASSERT_TRUE(left.count("GeoSet.b.tmp"));
  for (long j = 1;; j++) {
    RemoveSceneFiles();
    for (auto& [n, b] : left) WriteFileBytes(n, b);
    OtherScene();
    StopAfter(j);
    int loaded = LoadGeoFiles();
    bool stopped = SetStopped;
    NoStop();
    if (!stopped) {
      EXPECT_EQ(loaded, 1);
      EXPECT_TRUE(SceneBytes() == oldBytes);
      break;
    }
    EXPECT_EQ(loaded, 0);
    OtherScene();
    ASSERT_EQ(LoadGeoFiles(), 1) << "put-back stopped at " << j;
    EXPECT_TRUE(SceneBytes() == oldBytes) << "put-back stopped at " << j;
    EXPECT_TRUE(Leftovers().empty()) << j;
  }
}

// A save after a save that was killed: the old scene is put back first and
// the new one saved over it.
TEST_F(SceneSet, ASaveAfterAKilledSave) {
  OldScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  NewScene();
  StopAfter(9);
  EXPECT_EQ(SaveGeoFiles(), 0);
  ASSERT_TRUE(SetStopped);
  NoStop();
  ASSERT_FALSE(Leftovers().empty());
  std::string want = SceneBytes();
  ClearReports();
  ASSERT_EQ(SaveGeoFiles(), 1);
  EXPECT_TRUE(Drawn("WarnGF.PutBack "));
  EXPECT_TRUE(Leftovers().empty());
  OtherScene();
  ASSERT_EQ(LoadGeoFiles(), 1);
  EXPECT_TRUE(SceneBytes() == want);
}

// A disk that fills during the save, at every size it can have: the save
// says so and leaves the old scene loadable bit for bit, or it is whole.
TEST_F(SceneSet, AFullDiskLeavesTheOldScene) {
  OldScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  const auto oldFiles = Files();
  size_t total = 0;
  for (auto& [n, b] : oldFiles) total += b.size();
  // room for the old set and a new one beside it, a little more
  SmallDisk disk(2 * total + (256 << 10));
  if (!disk.Ready()) GTEST_SKIP() << disk.Why();
  std::string oldBytes = SceneBytes();
  NewScene();
  std::string newBytes = SceneBytes();
  int failed = 0, whole = 0;
  // the free room in pages, from none to more than a second set needs
  for (size_t leave = 0; whole < 2; leave += 4096) {
    ASSERT_LT(leave, total + (128 << 10)) << "a save never fitted";
    SCOPED_TRACE("free " + std::to_string(leave));
    disk.Unfill();
    RemoveSceneFiles();
    for (auto& [n, b] : oldFiles) WriteFileBytes(n, b);
    disk.Fill(leave);
    NewScene();
    ClearReports();
    int saved = SaveGeoFiles();
    disk.Unfill();
    EXPECT_TRUE(Leftovers().empty());
    if (!saved) {
      // the old files bit for bit, which load as the old scene (below)
      failed++;
      EXPECT_TRUE(SaidFailedSave());
      ASSERT_TRUE(Files() == oldFiles);
      continue;
    }
    whole++;
    OtherScene();
    ASSERT_EQ(LoadGeoFiles(), 1);
    EXPECT_TRUE(SceneBytes() == newBytes);
  }
  EXPECT_GT(failed, 10);
  RemoveSceneFiles();
  for (auto& [n, b] : oldFiles) WriteFileBytes(n, b);
  OtherScene();
  ASSERT_EQ(LoadGeoFiles(), 1);
  EXPECT_TRUE(SceneBytes() == oldBytes);
}

// A place of the set that holds a folder: the save is refused before anything
// moves.
TEST_F(SceneSet, APlaceThatCannotBeReplaced) {
  OldScene();
  ASSERT_EQ(SaveGeoFiles(), 1);
  std::string oldBytes = SceneBytes();
  const auto before = Files();
  remove("GeoSH.b");
  std::filesystem::create_directory("GeoSH.b");
  NewScene();
  ClearReports();
  EXPECT_EQ(SaveGeoFiles(), 0);
  EXPECT_TRUE(Drawn("ErSvGF.SH "));
  auto now = Files();
  EXPECT_EQ(now.count("GeoSH.b"), 0u);
  for (auto& [n, b] : now) EXPECT_TRUE(b == before.at(n)) << n;
  EXPECT_TRUE(Leftovers().empty());
  std::filesystem::remove("GeoSH.b");
  WriteFileBytes("GeoSH.b", before.at("GeoSH.b"));
  OtherScene();
  ASSERT_EQ(LoadGeoFiles(), 1);
  EXPECT_TRUE(SceneBytes() == oldBytes);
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
