// The handlers of the menu commands that run at once (kind Now of
// menus/menucommands.def) besides the view commands: the windows of the
// older upper bar, the input-mode switch, the view file, the motion-file
// lines, the motion-name switch, the user program hooks, the TLan verbs run
// by name; and the hand-over of the numbers that the sentence window turns
// into sentences (kind Sentence).
//
// Each runs within the step of its click. A command that ends clears the
// command in progress; the numbers for the sentence window hand over to it
// and clear the key wait, as the window takes the following events.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

int32_t MenuKeyInBox = 0;
int32_t DefNewVerbFAM = 0;
char RClickModeText[121] = {0};

namespace menuroutes {

// The command ends: no command in progress, no key-menu box kept.
void CommandDone() {
  iPickMode = 0;
  iWnMsg = 0;
}

}  // namespace menuroutes

// ---------------------------------------------------------------------------
// The windows of the older upper bar.

void OpenTextWin(int) {
  const int wn = OpenMenuWin(WkText, TakeCascadeStep(), 0);
  if (wn != 0) LastOpenedWin = wn;
}

// Once closed, the number is forgotten: a later window may take it, and a
// second ClsW must not close that one.
void CloseLastWin(int) {
  CloseWin(LastOpenedWin);
  LastOpenedWin = 0;
  RedrawAllWindows();
}

// Asks first; the typed key comes back here through the key wait, and "y"
// opens a graphic window. The wait ends with the key whatever it was.
void Menu4(int) {
  if (KeyMenuState != 41) {
    const int box = OpenKeyInBox(0);
    if (box == 0) return;
    PutWnTxt(box, "Are you OK ? (y,n)=");
    Draw1Win(box);
    MenuKeyInBox = box;
    UprBarOwner = box;
    MenuKeyWait = 1;
    MenuKeyWaitId = 4;
    KeyMenuState = 41;
    return;
  }
  CloseWin(MenuKeyInBox);
  MenuKeyInBox = 0;
  if (iKC == 'y') {
    const int wn = OpenMenuWin(WkGraphic, 0, 0);
    if (wn != 0) {
      LastOpenedWin = wn;
      FitToScene(wn);
    }
  }
  ClearKeyMenuWait();
}

void Test8(int) {
  iPickMode = 0;
  char buf[48];
  snprintf(buf, sizeof buf, "Test8.iPickMode=%ld", (long)iPickMode);
  PrnText(buf);
  ShowPickModeBanner();
}

namespace menuroutes {

// ---------------------------------------------------------------------------
// The input-mode switch: 2 -> 0 -> 1 -> 2; other values stay.

void PutRClickModeText(const char* text) {
  memset(RClickModeText, ' ', 120);
  RClickModeText[120] = 0;
  const size_t n = strnlen(text, 120);
  memcpy(RClickModeText, text, n);
}

void ShowSpecial1Key() {
  ClrWnTxt(iWn1stTx);
  AddWnTxt(iWn1stTx,
           " Special-1Key a-DefABC-Register(Bfr-(b n f p v x t r))"
           "|b-SelectBlk n-GiveNum g-SaveGeo j-RestoreGeo"
           "|f-SelectFaceOnSelectedBlk p-GivePoiOnFaceOnSelectedBlk"
           "|v-GiveVectorOnSelctdFaceOnBlk x-GiveAxisOnSelctdFaceOnBlk(p=1)"
           "|t-Transltn r-Rot (w-ChangeWinView)");
  const int keep = CornerTxtSw;
  CornerTxtSw = 1;
  ShwT(iWn1stTx);
  CornerTxtSw = keep;
}

}  // namespace menuroutes

void CycleInputMode(int) {
  using namespace menuroutes;
  if (InputMode != 0 && InputMode != 1 && InputMode != 2) return;
  PutRClickModeText("");
  ClrWnTxt(iWn1stTx);
  if (InputMode == 2) {
    InputMode = 0;
    PutRClickModeText("WinRCliCmRsv");
    PutAttnMsg2("ByRightClick,FunctionInCAccumRegister-Starts.");
    // the command accumulator is kept by the sentence input, not built yet:
    // its text is empty
    SetPrnXY(140, 128);
    PrnText("Function=");
    Delay(4000);
  } else if (InputMode == 0) {
    InputMode = 1;
    PutAttnMsg2("ByRightClickOnMenu,HelpMessageIsDisplayed.");
    Delay(4000);
    PutRClickModeText("MenuRCliHelp");
  } else {
    InputMode = 2;
    ShowSpecial1Key();
  }
}

namespace menuroutes {

// ---------------------------------------------------------------------------
// The views of the top window turned about the point of register g.

void SetWinObjPoi() {
  const int wn = TopOfZStack();
  if (wn <= 0 || wn >= NWin) return;
  const double* p = PoiDef[6];
  if (!(std::fabs(p[0]) < 999999.0) || !std::isfinite(p[1]) || !std::isfinite(p[2])) {
    TraceNewLine();
    PrnLabelNum("ErSetWinObjPoi.PoiG.x", p[0]);
    return;
  }
  const int32_t keep = NodeCount();
  if (!iNodeRoom(2)) return;
  const int32_t a = NewNode(p[0], p[1], p[2]);
  const int32_t b = NewNode(p[0], p[1] + 10.0, p[2]);
  const double* o = WinAxis[wn][0];
  const int turned = RotPoiAroundAxis(a, b, 10.0, o[0], o[1], o[2]);
  NodeCountSet(keep);
  if (!turned) return;
  const double r[3] = {rbRotPoi[0], rbRotPoi[1], rbRotPoi[2]};
  // x = (R - P) x (0, 1, 0), y up, z from R towards P.
  double x[3] = {-(r[2] - p[2]), 0.0, r[0] - p[0]};
  double z[3] = {p[0] - r[0], p[1] - r[1], p[2] - r[2]};
  const double lx = std::sqrt(x[0] * x[0] + x[2] * x[2]);
  const double lz = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
  if (!(lx > 1e-9) || !(lz > 1e-9)) return;  // the eye stands on the vertical through P
  for (int c = 0; c < 3; c++) {
    x[c] /= lx;
    z[c] /= lz;
    WinObReprPoi[wn][c] = p[c];
  }
  for (int c = 0; c < 3; c++) {
    WinAxis[wn][0][c] = r[c];
    WinAxis[wn][1][c] = r[c] + x[c];
    WinAxis[wn][2][c] = r[c] + (c == 1 ? 1.0 : 0.0);
    WinAxis[wn][3][c] = r[c] + z[c];
  }
}

// ---------------------------------------------------------------------------
// The motion name and the motion file.

// 1 while a motion name is active (number register 16 above 2).
bool MotionNameActive() { return VarDef[16] > 2.0 && VarDef[16] < 2147483647.0; }

}  // namespace menuroutes

void AddMotionLine(int id) {
  using namespace menuroutes;
  if (!MotionNameActive()) return;
  const UL name = (UL)(uint32_t)(int32_t)VarDef[16];
  int ok = 0;
  const char* text = nullptr;
  if (id == 570) {
    ok = ApndF2(name, 0.0, WordCode("FAM2DRAWmn"), 0, 0.0, 0.0, 0.0);
    text = "Added draw to FAMFile. ";
  } else if (id == 573) {
    ok = ApndF2(name, 0.0, WordCode("FAM2Timer"), 0, 0.0, 0.0, 0.0);
    text = "Added timer(about 0.5 sec) to FAMFile. ";
  } else {
    ok = ApndF2Camera();
    text = "Added CameraLocation to FAMFile. ";
  }
  if (ok) PickText(text);
}

void MotionNameAside(int) {
  PickText("FAMName not active. ");
  VarDef[17] = VarDef[16];
  VarDef[16] = 0.0;
  RedrawAllWindows();
  ShowStatusSw();
}

void MotionNameBack(int) {
  if (!(VarDef[17] >= 1.0)) return;
  VarDef[16] = VarDef[17];
  PickText("FAMName active. ");
  RedrawAllWindows();
  ShowStatusSw();
}

// ---------------------------------------------------------------------------
// The numbers that the sentence window turns into sentences.

// The sentence window takes the command over from the next event on; until
// it is built, the command says so once and ends.
void ToSentenceWindow(int id) {
  NotYetAvailable("SentenceWindow", id);
  iPickMode = 0;
  ClearKeyMenuWait();
}

// After the 2-D drawing key menu, unless it waits for its key (its box would
// be left without an owner).
void Draw2DThenSentence(int id) {
  Do2DDrawMenu(id);
  if (MenuKeyWait == 0) ToSentenceWindow(id);
}

// ---------------------------------------------------------------------------
// The other commands run at once.

void NoCommand(int) {}

void SaveViewObj(int) {
  iPickMode = 0;
  // Each save reports its own failure; only a save that was made says so.
  if (SvVwObj()) PrnText("SavedViewObjcReprPoi");
  SaveGeoFiles();
}

void LoadViewObj(int) {
  iPickMode = 0;
  if (LdVwObj()) PrnText("LoadedViewObjcReprPoi");
  LoadGeoFiles();
}

// Fits the graphic window the user chose last (on top), else the main one.
void FitCurWin(int) {
  FitView(WnOk(TopGWin) && WinKind[TopGWin] == WkGraphic ? TopGWin : CurGWin, 3, 0, 0, 0, 0);
  iPickMode = 0;
  RedrawAllWindows();
}

void StopDefNewVerbFAM(int) {
  DefNewVerbFAM = 0;
  DoVerbByName("ncTFStopDefNewVerbFAM");
}

void RunTProg(int id) {
  static const char* const kVerb[3] = {"ncTProg1", "ncTProg2", "ncTProg3"};
  if (id >= 371 && id <= 373) DoVerbByName(kVerb[id - 371]);
}

// The hooks for the user's own native programs: none are linked in.
void RunCProgHook(int id) {
  static const char* const kHook[3] = {"DidiCProg1", "DidiCProg2", "DidiCProg3"};
  if (id < 374 || id > 376) return;
  TraceNewLine();
  PrnLabelNum(kHook[id - 374], 0);
}

void ReplayNewTriples(int) { iDoTF(0, 0); }

void ScrollBoardLater(int id) { NotYetAvailable("ScrollBoard", id); }

void ShowColorBar(int) {
  PenTest();
  iPickMode = 0;
}

void RotHoliBA(int) {
  iRotBlkARob();
  DrawWindows();
  RedrawAllWindows();
  iPickMode = 0;
}

void ClearMotionFile(int) {
  ClrFM2();
  PickText("File JFAM2.txt was cleared. ");
}

// Which user-menu box goes to the command accumulator is not chosen: nothing
// changes.
void UMenuIdsToWin(int) { menuroutes::CommandDone(); }

void SetWinObjPoiCmd(int) {
  menuroutes::SetWinObjPoi();
  menuroutes::CommandDone();
}

void ShowDispParams(int) {
  ShowParaD();
  iWnMsg = 0;
  iPickMode = 0;
}

void ShowStateWin(int) { OpenTWinDispS(); }

void ShowHints(int) { HelpScreen(); }
