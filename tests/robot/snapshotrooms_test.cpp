// The scene snapshot packs the live tables of the rooms above the kernel: the
// step and the input mode, the sentence window, the menus' registers, save
// areas and scroll board, the interaction boxes and the primitive builder.
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "geometry/geo_fixture.h"
#include "menus/menus.h"
#include "sentence/sentence.h"

namespace snapshotrooms_test {

struct LiveTable {
  const char* name;
  void* p;
  size_t bytes;
};

// A few tables of each room, whole.
const std::vector<LiveTable>& Tables() {
  static const std::vector<LiveTable> t = {
      {"RunMode", &RunMode, sizeof RunMode},
      {"InputMode", &InputMode, sizeof InputMode},
      {"MenuExec", &MenuExec, sizeof MenuExec},
      {"iWnMsg", &iWnMsg, sizeof iWnMsg},
      {"SIWLeft", &SIWLeft, sizeof SIWLeft},
      {"SIWHeight", &SIWHeight, sizeof SIWHeight},
      {"TlanCodesDone", &TlanCodesDone, sizeof TlanCodesDone},
      {"VarDef", VarDef, sizeof VarDef},
      {"PoiDef", PoiDef, sizeof PoiDef},
      {"StrDef", StrDef, sizeof StrDef},
      {"AnsArySave", AnsArySave, sizeof AnsArySave},
      {"AnsAryArea6", AnsAryArea6, sizeof AnsAryArea6},
      {"ScrollWin", &ScrollWin, sizeof ScrollWin},
      {"ScrollOpen", &ScrollOpen, sizeof ScrollOpen},
      {"ScrollBoard", &ScrollBoard, sizeof ScrollBoard},
      {"IBFieldVal", IBFieldVal, sizeof IBFieldVal},
      {"rbilf", &rbilf, sizeof rbilf},
      {"rbis", &rbis, sizeof rbis},
      {"rbCurBlk", &rbCurBlk, sizeof rbCurBlk},
      {"sflp", sflp, sizeof sflp},
      {"UMenuItems", UMenuItems, sizeof UMenuItems},
      {"UMenuItemWord", UMenuItemWord, sizeof UMenuItemWord},
      {"PoiDefSave", PoiDefSave, sizeof PoiDefSave},
      {"LinkDefSave", LinkDefSave, sizeof LinkDefSave},
      {"BlkDefSave", BlkDefSave, sizeof BlkDefSave},
      {"VarDefSave", VarDefSave, sizeof VarDefSave},
      {"FaceDefSave", FaceDefSave, sizeof FaceDefSave},
      {"TempSavePlace", TempSavePlace, sizeof TempSavePlace},
      {"rbPoiWork", rbPoiWork, sizeof rbPoiWork},
      {"MeshOriginPoi", MeshOriginPoi, sizeof MeshOriginPoi},
      {"MeshVec1", MeshVec1, sizeof MeshVec1},
      {"MeshVec2", MeshVec2, sizeof MeshVec2},
      {"MeshSize", &MeshSize, sizeof MeshSize},
      {"MeshMarkSize", &MeshMarkSize, sizeof MeshMarkSize},
      {"MeshRows", &MeshRows, sizeof MeshRows},
      {"MeshCols", &MeshCols, sizeof MeshCols},
      {"DrawMode", &DrawMode, sizeof DrawMode},
      {"UseBitMapSw", &UseBitMapSw, sizeof UseBitMapSw},
      {"DrawBlkSel", &DrawBlkSel, sizeof DrawBlkSel},
      {"AxisMode", &AxisMode, sizeof AxisMode},
      {"AxisBColour", &AxisBColour, sizeof AxisBColour},
      {"MeshSw", &MeshSw, sizeof MeshSw},
      {"PoiOnMeshSw", &PoiOnMeshSw, sizeof PoiOnMeshSw},
      {"BlkDefSw", &BlkDefSw, sizeof BlkDefSw},
      {"VecDefLabelSw", &VecDefLabelSw, sizeof VecDefLabelSw},
  };
  return t;
}

std::vector<std::string> Now() {
  std::vector<std::string> v;
  for (const LiveTable& t : Tables()) v.emplace_back((const char*)t.p, t.bytes);
  return v;
}

class SnapshotRooms : public GeoTest {
 protected:
  // The tables as the other cases of the program left them, put back at the
  // end (the drawing reads the display switches and the mesh).
  std::vector<std::string> before;
  void TearDown() override {
    for (size_t i = 0; i < before.size(); i++) memcpy(Tables()[i].p, before[i].data(), Tables()[i].bytes);
    GeoTest::TearDown();
  }
  void SetUp() override {
    GeoTest::SetUp();
    before = Now();
    rgh = NodeReserved;
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    for (const LiveTable& t : Tables()) memset(t.p, 0, t.bytes);
    // Values that a wrong place, width or sign would spoil.
    RunMode = 3;
    InputMode = 2;
    MenuExec = 1;
    iWnMsg = 17;
    SIWLeft = 123;
    SIWHeight = -77;
    TlanCodesDone = 1;
    VarDef[3] = 42.5;
    PoiDef[39][2] = -7.125;
    strcpy(StrDef[4], "a string register");
    StrDef[9][99] = '\xe9';
    AnsArySave[99] = 7;
    AnsAryArea6[0] = 4000000000u;
    ScrollWin = 5;
    ScrollOpen = 1;
    ScrollBoard = 3;
    IBFieldVal[19] = -2.5;
    rbilf = 12;
    rbis = 34;
    rbCurBlk = -3;
    sflp[59][2] = 1e-3;
    UMenuItems[55][99] = -171510507;
    UMenuItemWord[3] = 9;
    // A drawn mesh with its point list and a save place, switched displays
    // and a kept ABC save area.
    MeshOriginPoi[0] = 100.25, MeshVec1[1] = -1.0, MeshVec2[2] = 0.5, MeshSize = 12.5;
    MeshMarkSize = 3, MeshRows = 7, MeshCols = 9;
    rbPoiWork[0][0] = 1.5, rbPoiWork[1][1] = -2.75, rbPoiWork[2][0] = PolyEnd;
    TempSavePlace[2][39][2] = 6.0;
    DrawMode = 2, UseBitMapSw = 1, DrawBlkSel = 9999, AxisMode = 3, AxisBColour = 2;
    MeshSw = PoiOnMeshSw = 1, BlkDefSw = 0, VecDefLabelSw = 1;
    PoiDefSave[5][0] = 8.0, LinkDefSave[19][5] = -1.0, BlkDefSave[2] = 4, VarDefSave[0] = 0.125;
    FaceDefSave[19] = 1199;
  }
  static void ChangeAll() {
    for (const LiveTable& t : Tables()) memset(t.p, 0x11, t.bytes);
  }
};

TEST_F(SnapshotRooms, EveryRoomHandsItsTablesIn) {
  EXPECT_EQ(StepTablesInSnapshot(), 10);
  EXPECT_EQ(RegistersInSnapshot(), 20);
  EXPECT_EQ(IBFieldsInSnapshot(), 1);
  EXPECT_EQ(BuilderInSnapshot(), 4);
  for (int tag : {SnapRunMode, SnapTlanCodesDone, SnapPoiWorkSave, SnapPoiDefSave, SnapFaceDefSave, SnapStrDef, SnapScrollBoard, SnapIBFieldVal, SnapSflp,
                  SnapUMenuItems, SnapUMenuItemWord, SnapUMenuSvItems, SnapUMenuSvLines, SnapUMenuSvCount})
    EXPECT_EQ(SnapBound(tag), 1) << tag;
}

TEST_F(SnapshotRooms, SaveChangeLoadGivesTheSavedTablesBack) {
  std::vector<std::string> saved = Now();
  ASSERT_EQ(SaveGeoFiles(), 1);
  std::vector<std::string> afterSave = Now();
  for (size_t i = 0; i < saved.size(); i++) EXPECT_TRUE(afterSave[i] == saved[i]) << "the save changed " << Tables()[i].name;
  ChangeAll();
  ASSERT_EQ(LoadGeoFiles(), 1);
  std::vector<std::string> loaded = Now();
  for (size_t i = 0; i < saved.size(); i++) EXPECT_TRUE(loaded[i] == saved[i]) << Tables()[i].name;
  EXPECT_EQ(SIWHeight, -77);
  EXPECT_EQ(rbCurBlk, -3);
  EXPECT_EQ(AnsAryArea6[0], 4000000000u);
  EXPECT_STREQ(StrDef[4], "a string register");
}

// The user menus' save slots travel with the scene: a slot saved before the
// snapshot holds its items again after a load, though it was emptied.
TEST_F(SnapshotRooms, UserMenuSaveSlotsComeBackWithTheScene) {
  ClearUMenuSaves();
  UMenuItems[0][0] = 4711;
  ASSERT_EQ(SaveUMenuChk(2), 1);
  ASSERT_EQ(SaveGeoFiles(), 1);
  ASSERT_EQ(DelUMenu(2), 1);
  EXPECT_EQ(SaveUMenu(2), 0);
  UMenuItems[0][0] = 0;
  ASSERT_EQ(LoadGeoFiles(), 1);
  EXPECT_EQ(SaveUMenu(2), 1);
  EXPECT_EQ(UMenuItems[0][0], 4711);
  UMenuItems[0][0] = 0;
  ASSERT_EQ(RestoreUMenu(2), 1);
  EXPECT_EQ(UMenuItems[0][0], 4711);
}

TEST_F(SnapshotRooms, AFailedLoadLeavesTheLiveTables) {
  ASSERT_EQ(SaveGeoFiles(), 1);
  std::string ul = ReadFileBytes("GeoUL.b");
  WriteFileBytes("GeoUL.b", ul.substr(0, ul.size() - 4));
  ChangeAll();
  std::vector<std::string> changed = Now();
  EXPECT_EQ(LoadGeoFiles(), 0);
  std::vector<std::string> after = Now();
  for (size_t i = 0; i < changed.size(); i++) EXPECT_TRUE(after[i] == changed[i]) << Tables()[i].name;
}

// A table handed in must be of the field's kind and hold the whole field.
TEST_F(SnapshotRooms, AMismatchedTableIsRefused) {
  static double d[400];
  static int32_t w[400];
  static int16_t h[4];
  struct Case {
    const char* why;
    int tag;
    void* table;
    int kind;
    int32_t count;
  };
  const Case cases[] = {
      {"doubles for a word field", SnapRunMode, d, SnapF64, 1},
      {"words for a double field", SnapIBFieldVal, w, SnapI32, 20},
      {"a table shorter than the field", SnapIBFieldVal, d, SnapF64, 19},
      {"int16 for a byte field", SnapStrDef, h, SnapI16, 1000},
      {"no such field", 9999, w, SnapI32, 1},
      {"a field kept by the kernel", 1, w, SnapI32, 1},
      {"no table", SnapRunMode, nullptr, SnapI32, 1},
      {"no such kind", SnapRunMode, w, 7, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SnapBind(c.tag, c.table, c.kind, c.count), 0) << c.why;
  // The fields keep the tables their rooms handed in.
  RunMode = 2;
  PackGeo();
  RunMode = 0;
  ASSERT_EQ(UnpackGeo(), 1);
  EXPECT_EQ(RunMode, 2);
}

}  // namespace snapshotrooms_test
