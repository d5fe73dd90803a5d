// The engine step: the one entry of the engine, run by every repaint.
//
// The first step (StepCounter 0) initialises the interface and runs the
// start-up block once; every step reads the control file, records or plays
// demonstration events, redraws the windows and hands the event to the
// dispatcher.
#include <cstring>

#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "store/store.h"
#include "tlan/tlan.h"

uint32_t StepCounter = 0;
int32_t DemoRecSw = 0;
int32_t DemoEndSw = 0;
int32_t IWTextTraceSw = 0;
double SavedViews[4][30];
int SavedViewCursor[2];

namespace step {

// The scene snapshot carries the step's switches, the input mode, the three
// save places of the mesh point list and the sentence window's rectangle and
// start-up flag (the sentence room does not reach the kernel, so its tables
// are handed in from here).
const int kStepInSnapshot =
    SnapBind(SnapPoiWorkSave, TempSavePlace, SnapF64, 3 * 40 * 3) +
    SnapBind(SnapRunMode, &RunMode, SnapI32, 1) + SnapBind(SnapInputMode, &InputMode, SnapI32, 1) +
    SnapBind(SnapMenuExec, &MenuExec, SnapI32, 1) + SnapBind(SnapMsgWin, &iWnMsg, SnapI32, 1) +
    SnapBind(SnapSIWLeft, &SIWLeft, SnapI32, 1) + SnapBind(SnapSIWTop, &SIWTop, SnapI32, 1) +
    SnapBind(SnapSIWWidth, &SIWWidth, SnapI32, 1) + SnapBind(SnapSIWHeight, &SIWHeight, SnapI32, 1) +
    SnapBind(SnapTlanCodesDone, &TlanCodesDone, SnapI32, 1);

}  // namespace step
int StepTablesInSnapshot() { return step::kStepInSnapshot; }

void (*EngineStep)(CDC* dc) = MainStep;

void MainStep(CDC* dc) {
  TraceFlushAtEnd flushTrace;
  RunMode = ReadCntrlFile();
  if (RunMode == 1) DemoRecSw = 1;

  if (RunMode == 2 && StepCounter == 0) {
    DemoRecSw = 0;
    PlayDemo(dc);
    PickText("DemoEnded ");
    RunMode = 0;
    StepCounter = 3;
    return;
  }

  if (DemoEndSw == 0 && RunMode == 3 && iKS == 1 && EvKeyCode == 13) {
    DemoRecSw = 0;
    if (StepCounter == 2) {
      ClrDemoArea();
      RdJDemoFile();
    }
    int r = PlayDemoStep(dc);
    if (r == 1) {
      PickText("HitEnterKeyToNextStep ");
    } else {
      PickText("DemoEnded. ClickOnce. ");
      RunMode = 0;
      DemoEndSw = 1;
    }
    StepCounter++;
    return;
  }

  // The step's context first: a recording that fails says so on the screen.
  ViewDC = dc;
  SelectPenDefault();
  SelectBrushDefault();

  if (DemoRecSw == 1) RecDemoEvent();

  if (IWTextTraceSw == 1) {
    PrnLabelNum("Mn.Top.iMS=", iMS);
    PrnLabelNum("iKS=", iKS);
  }
  TraceWinGroup(iWnMsg, "Mn.Top.IWTEXT.iWnMsg=");

  if (StepCounter == 0) {
    InitInterface(dc);
    TraceWinGroup(iWnMsg, "Mn.BfrLa.IWTEXT.iWnMsg=");
  }

  StepCounter++;
  if (StepCounter >= 10) StepCounter = 10;

  TraceWinGroup(iWnMsg, "Mn.BfrDoAtEvrTS.IWTEXT.iWnMsg=");
  RedrawWindows();
  TraceWinGroup(iWnMsg, "Mn.AftDoAtEvrTS.IWTEXT.iWnMsg=");

  if (StepCounter < 3) {
    IniUserPart();
    ResetScene();
    SelectBrush7();
    DrawRect(0, 0, ClientW, ClientH);
    RestoreBrush();
    StartTLanSystem();
    PrnText("ReadRephraserFileSA");
    TraceNewLine();
    TraceNewLine();
    TraceNumber("ReadRephSAInMaiin ", 0);
    TraceNewLine();
    ReadRephraserFileSA();
    IniSenWordCodes();
    IniCandLists();
    IniLinkedActions();
    PrnText("Trnsltn/CompileLink-Fin.(AftPV,M1,M2)DeleteWindow.(AftDM)EnterKeyOrClick.");
    if (RunMode == 4) FirstScreenDemo();
  }

  // The picture was drawn before the event; an event that moves, resizes,
  // minimises or restores the main graphic window draws it again over a
  // clear view, so that nothing (its status line above all) stays where the
  // window was.
  const int gw = CurGWin;
  const bool gwOk = WnOk(gw);
  const int was[5] = {gwOk ? WinLeft[gw] : 0, gwOk ? WinTop[gw] : 0, gwOk ? WinWidth[gw] : 0,
                      gwOk ? WinHeight[gw] : 0, gwOk ? WinState[gw] : 0};
  RngArnd(ViewDC);
  if (gwOk && gw == CurGWin && WnOk(gw) &&
      (was[0] != WinLeft[gw] || was[1] != WinTop[gw] || was[2] != WinWidth[gw] || was[3] != WinHeight[gw] ||
       was[4] != WinState[gw])) {
    if (ViewDC) ViewDC->FillSolidRect(0, 0, ClientW, ClientH, RGB(255, 255, 255));
    RedrawWindows();
  }
  TraceWinGroup(iWnMsg, "Mn.AftRngArnd.IWTEXT.iWnMsg=");

  if (RunMode == 3 && StepCounter <= 2) PickText("HitEnterKeyForNextStepOfDemo ");
}

void ResetEngineState() {
  StepCounter = 0;
  RunMode = 0;
  DemoRecSw = 0;
  DemoEndSw = 0;
  DemoFileNo = 0;
  DemoRecStopped = 0;
  IWTextTraceSw = 0;
  iMS = iKS = 0;
  EvX = EvY = 0;
  EvKeyCode = 0;
  ViewDC = nullptr;
  ClrDemoArea();
  SetPrnXY(10, 0);
  ClrZStack();
  ClrWinArgs();
  SIWWin = SIWBoxWin = SIWmode = SIWKeyOwner = SenModeSw = 0;
  InputMode = 1;
}

void ClrSavedViews() {
  for (auto& slot : SavedViews) slot[0] = 0.0;
}

// The first-step initialisation of the interface state. A value not set here
// keeps what it had; the reset command of the pick modes runs it again.
int InitInterface(CDC* dc) {
  ViewDC = dc;
  // The command state of the dispatcher.
  DragMode = 0;
  iPickMode = 0;
  ClearKeyMenuWait();
  UprBarOwner = 0;
  GWinCount = 0;
  UMenuWin[0] = 29;
  UMenuWin[1] = 28;
  UMenuWin[2] = 27;
  UMenuWin[3] = 26;
  InputMode = 1;
  // The layout of the windows.
  IniWinTable();
  BigMenuWinW = 140;
  BigMenuMode = 0;
  WinCascadeStep = 1;
  ViewToggleX = ViewToggleY = ViewToggleZ = ViewAngleDir = ViewLoadIdx = ViewSaveIdx = 0;
  ViewDist = 8000.0;
  UseBitMapSw = 1;
  // The view cleared.
  ClearScreen();
  // The window picked last, the key-in lines, the window items and texts.
  HitWin = 1;
  PrevGTWin = 0;
  TopGWin = 0;
  ClrKeyHistory();
  memset(PickKeyInLine, 0, sizeof PickKeyInLine);
  ClrKeyInLine();
  memset(WinItems, 0, sizeof WinItems);
  memset(UMenuBoxWin, 0, sizeof UMenuBoxWin);
  ClrAllWnTxt();
  StatusWin = 0;
  // No candidate block or robot of the block files is shown.
  iCurBlk = 0;
  iCurBlkRbpfl = 0;
  CurCandRobot = 0;
  // The display switches.
  IniDispSws();
  // Menu items through the menu-id routing; the drawing area.
  MenuExec = 1;
  iVdmx = 1200;
  iVdmy = 800;
  // The start values of the redraw, the window texts and the pick modes.
  DrawMode = 1;
  TraceWinSw = 0;
  MarkPoiSw = 0;
  VecFromASw = 0;
  CornerTxtSw = 0;
  MarkSizeFactor = 1.0;
  HiddenFaceSw = 1;
  RPFMode = 0;
  MarkBlkOnce = 0;
  ViewKeptSw = 0;
  LabelKind = 0;
  RecLinesSw = 0;
  TolleranceOfHit = TolOfHitLink = 40.0;
  iWnMsg = 0;
  IBoxWin = 0;
  IBoxCmd = 0;
  IBCurField = 20;
  IBFieldPicked = 0;
  DispMenuId = 0;
  SenKeyInWin = 0;
  // The upper bar and the windows drawn, each window's axis and no pan.
  DefUprBar();
  DrawWindows();
  for (int wn = 0; wn < 30; wn++) IniWinAxis(wn);
  PanX = PanY = 0;
  // No event pending; one more step counted.
  PickBanner = 0;
  iMS = 0;
  iKS = 0;
  PrevKeyCode = 0;
  StepCounter++;
  // The candidate numbers, the window layout, balloon and mass-point counts.
  ClrCandUNum();
  IniWinLayout();
  ClrBalloonCounts();
  ClrMassPoiCounts();
  // The registers emptied with their unset mark.
  RegUnset = 1000000.0;
  ClrFaceDefs();
  ClrPoiDefs2();
  ClrLinkDefs();
  ClrBlkDefs();
  ClrVarDefs();
  ClrVecDefs();
  // The sentence window's parameters, the geometry state, the sentence buttons.
  TSenIniParam();
  InitGeoState();
  DefSIWButtons();
  // The sentence window closed; the point registers and saved boxes emptied.
  SIWmode = 0;
  SIWKeyOwner = 0;
  IWTextTraceSw = 0;
  ClrPoiDefs();
  IniMesh();
  iCandUNumOldBfr = 0;
  ClrBoxSave();
  // The user-menu templates.
  IniUMenuTemplates();
  // No help item, no demonstration events, no saved views.
  HelpItem = 0;
  ClrDemoArea();
  SavedViewCursor[0] = SavedViewCursor[1] = 0;
  ClrSavedViews();
  // The scan lines, the scroll board, the sentence codes and the names.
  ClrScanLines();
  ScrollWin = ScrollBoard = ScrollOpen = 0;
  TlanCodesDone = 0;
  FAMName = 0.0;
  FAMNameCode = 0;
  iNextNewBlkNameNth = 1;
  return 1;
}
