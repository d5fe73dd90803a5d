// The scene and database files through the program's own commands: the
// questions of "SvVornGeoF" (122) and "LdVornGeoF" (123), and of the B set
// (120, 121), answered with "y", on a disk that fills, with a save killed
// part-way and with files that no longer match their seal.
#include "engine.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/view_fixture.h"
#include "smalldisk.h"
#include "store/setcommit.h"

namespace scenefiles_test {

namespace fs = std::filesystem;

struct SceneFiles : Engine {
  void TearDown() override {
    SetStopAt = -1;
    SetStopped = false;
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    memset(rbft, 0, sizeof rbft);
    memset(rblay, 0, sizeof rblay);
    rbblknum = 1;
    ClrBitMap();
    Engine::TearDown();
  }
  // A menu command as a click on its item, and its question answered "y".
  void Ask(int id) {
    DoMenuCommand(id);
    Drive({LUp(700, 470)});
  }
  void Yes() { Drive({Key('Y')}); }
  void Answer(int id) {
    Ask(id);
    Yes();
  }
  std::string Text1st() const { return WinText[iWn1stTx]; }
  static void Blocks(int boxes) {
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    rbblknum = 1;
    for (int b = 1; b <= boxes; b++) ViewWin::Box(b, 40 + 10 * b, 30, 20 + b, 200.0 * b, 0, 0);
  }
  // What a load brings back of the blocks: the counts, the faces and owners.
  static std::string Scene() {
    std::string s((const char*)&rbpfl, 4);
    s.append((const char*)&rbblknum, 2);
    s.append((const char*)rbpf, (size_t)rbpfl * sizeof rbpf[0]);
    s.append((const char*)rblay, (size_t)rbpfl * sizeof rblay[0]);
    return s;
  }
  static void StopAfter(long k) { StopSetAfter(k); }
};

const char* const kSaved = "SaveInterfaceParameters&GeometricData.ToFile.GeoDB.b,GeoHdr.b,etc.";
const char* const kNotSaved = "NotSaved.GeometricDataFilesKeptAsBefore.";
const char* const kLoaded = "LoadInterfaceParameters&GeometricData.FromFile.GeoDB.b,GeoHdr.b,etc.";
const char* const kNotLoaded = "NothingSaved(orDamaged).GeometricDataNotLoaded.";

// Four blocks and eighteen faces saved, then three blocks and twelve faces
// saved over them on a disk that fills at some point of the save: the load
// gives the four blocks, or the three once a save had room; never a scene
// that is neither.
TEST_F(SceneFiles, AFullDiskKeepsTheOldScene) {
  Start();
  Blocks(3);
  ASSERT_EQ(rbpfl, 18);
  ASSERT_EQ(rbblknum, 4);
  Answer(122);
  ASSERT_EQ(Text1st(), kSaved);
  const std::string old = Scene();
  size_t total = 0;
  for (auto& e : fs::directory_iterator("."))
    if (e.path().filename().string().rfind("Geo", 0) == 0) total += e.file_size();
  std::map<std::string, std::string> oldFiles;
  for (auto& e : fs::directory_iterator("."))
    if (e.path().filename().string().rfind("Geo", 0) == 0) oldFiles[e.path().filename().string()] = ReadFileBytes(e.path());
  SmallDisk disk(2 * total + (256 << 10));
  if (!disk.Ready()) GTEST_SKIP() << disk.Why();
  int failed = 0;
  bool fitted = false;
  for (size_t leave = 0; !fitted; leave += 48 << 10) {
    ASSERT_LT(leave, total + (256 << 10));
    SCOPED_TRACE("free " + std::to_string(leave));
    disk.Unfill();
    for (auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    for (auto& [n, b] : oldFiles) WriteFileBytes(n, b);
    disk.Fill(leave);
    Blocks(2);
    ASSERT_EQ(rbpfl, 12);
    ASSERT_EQ(rbblknum, 3);
    const std::string now = Scene();
    gTextLog.clear();
    Answer(122);
    bool saidFailure = false;
    for (const char* t : {"ErSvGF.LG ", "ErSvGF.DB ", "ErSvGF.SH ", "ErSvGF.CH ", "ErSvGF.UL ", "ErSvHd1 "})
      saidFailure = saidFailure || Drew(t);
    // The question's answer says what happened: saved, or nothing saved.
    EXPECT_EQ(Text1st(), saidFailure ? kNotSaved : kSaved);
    disk.Unfill();
    fitted = !saidFailure;
    failed += saidFailure;
    Blocks(1);
    Answer(123);
    EXPECT_EQ(Text1st(), kLoaded);
    EXPECT_TRUE(Scene() == (fitted ? now : old)) << rbblknum << " blocks, " << rbpfl << " faces";
  }
  EXPECT_GT(failed, 3);
}

// A save killed after each of its steps: the load that follows gives the old
// scene or the new one.
TEST_F(SceneFiles, AKilledSaveGivesTheOldOrTheNewScene) {
  Start();
  bool sawNew = false;
  for (long k = 1;; k++) {
    for (auto& e : fs::directory_iterator("."))
      if (e.path().filename().string().rfind("Geo", 0) == 0) fs::remove_all(e.path());
    Blocks(3);
    Answer(122);
    const std::string old = Scene();
    Blocks(2);
    const std::string now = Scene();
    StopAfter(k);
    Answer(122);
    bool stopped = SetStopped;
    StopAfter(-1);
    if (!stopped) break;
    Blocks(1);
    Answer(123);
    ASSERT_EQ(Text1st(), kLoaded) << "step " << k;
    bool isNew = Scene() == now;
    EXPECT_TRUE(isNew || Scene() == old) << "a mixture after step " << k;
    EXPECT_FALSE(sawNew && !isNew) << "step " << k;
    sawNew = sawNew || isNew;
  }
  EXPECT_TRUE(sawNew);
}

// A saved scene with a bit flipped in one of its files is refused as it
// stands, and the scene on the screen stays.
TEST_F(SceneFiles, ADamagedSceneIsNotLoaded) {
  Start();
  Blocks(3);
  Answer(122);
  std::string db = ReadFileBytes("GeoDB.b");
  db[db.size() / 3] ^= 1;
  WriteFileBytes("GeoDB.b", db);
  Blocks(2);
  const std::string live = Scene();
  gTextLog.clear();
  Answer(123);
  EXPECT_EQ(Text1st(), kNotLoaded);
  EXPECT_TRUE(Drew("ErLdGF.Unsealed "));
  EXPECT_TRUE(Scene() == live);
}

// The B set of the database with a same-length "ottB.b" of random bytes: the
// load refuses it, and the store in use stays.
TEST_F(SceneFiles, ADamagedDatabaseSetIsNotLoaded) {
  Start();
  Answer(120);
  ASSERT_EQ(Text1st(), std::string("SaveTriplesData.ToFile.ohd.b,otctp.b,etc."));
  std::string tt = ReadFileBytes("ottB.b");
  ASSERT_FALSE(tt.empty());
  uint32_t x = 2463534242u;
  for (char& c : tt) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    c = (char)x;
  }
  WriteFileBytes("ottB.b", tt);
  const UL word = WordCode("aWordAfterTheSave");
  Ask(121);
  const UL cells = tzmx;  // the question takes its own cells
  Yes();
  EXPECT_EQ(Text1st(), std::string("NothingSaved(orDamaged).TriplesDataNotLoaded."));
  EXPECT_EQ(tzmx, cells);
  EXPECT_EQ(FindWordCode("aWordAfterTheSave"), word);
}

// The B set saved onto a disk with no room for it: the answer says nothing
// was saved, and the set saved before is still there, byte for byte.
TEST_F(SceneFiles, ADatabaseSaveWithoutRoomSaysNothingWasSaved) {
  Start();
  Answer(120);
  ASSERT_EQ(Text1st(), std::string("SaveTriplesData.ToFile.ohd.b,otctp.b,etc."));
  std::map<std::string, std::string> before;
  size_t total = 0;
  for (auto& e : fs::directory_iterator("."))
    if (e.is_regular_file()) {
      before[e.path().filename().string()] = ReadFileBytes(e.path());
      total += e.file_size();
    }
  SmallDisk disk(2 * total + (256 << 10));
  if (!disk.Ready()) GTEST_SKIP() << disk.Why();
  for (auto& [n, b] : before) WriteFileBytes(n, b);
  ASSERT_EQ(ReadFileBytes("ottB.b"), before["ottB.b"]) << "the small disk holds the set saved before";
  disk.Fill(0);
  Answer(120);
  EXPECT_EQ(Text1st(), std::string("NotSaved.TriplesDataFilesKeptAsBefore."));
  for (auto& [n, b] : before)
    if (n.find(".b") != std::string::npos) EXPECT_TRUE(ReadFileBytes(n) == b) << n;
}

}  // namespace scenefiles_test
