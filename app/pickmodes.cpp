// The pick-mode dispatcher: the command in progress takes one step per
// event. A command is a small state machine over iPickMode: its first state
// comes from a menu command, and each step stores the next state, or 0 when
// the command is over. The states and the step of each are the rows of
// app/pickstates.def. One call first gives the message window's bar the
// event, then runs the step of the state: an inline step (the view commands,
// the questions answered with y, the reset question, the block commands, the
// view fitting and the mesh picks) takes the event whole; after any other
// step the sentence window takes its turn, and the display dialogs come
// last.
//
// Also here: the menu commands that start the pick modes, and the scene
// memory of the menus. The one-key input mode is not built yet and says so.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "robot/robot.h"
#include "sentence/sentence.h"
#include "store/store.h"
#include "tlan/tlan.h"

double TolleranceOfHit = 40.0, TolOfHitLink = 40.0;

int UprBarStopCheck() {
  int r = UprBarCMC(iWnMsg, 1);
  if (r == 2) {
    if (iPickMode != 0 && iWn1stTx != 0) {
      PutWnTxt(iWn1stTx, "CommandStopD ");
      ShwT(iWn1stTx);
    }
    iWnMsg = 0;
    iPickMode = 0;
    return 1;
  }
  return r == 1 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// View commands by dragging, in the top graphic window: the scale by a drag
// about the window centre (7), the zoom to a box given by its diagonal (143)
// and the pan by a drag (145). The first step comes at the release of the
// menu click and prompts; then a press notes where the drag starts and the
// release does the work and ends the command. Other events leave the command
// waiting.

namespace pickmodes {

void PromptMsg(const char* text) {
  iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  MsgWin(iWnMsg, 0, 0, text);
}

void EndCommand() {
  PickEnd();
  PickBanner = 0;
  ShowPickModeBanner();
}

// 1 when the command in progress is one of the view drags (the event is then
// used, or ignored while the command waits).
int ViewDragStep() {
  const int wn = TopGWin;
  switch (iPickMode) {
    case PmExpand:
      if (iMS != 2) return 1;
      iPickMode = PmExpandDrag;
      PromptMsg("Drag(Exp) ");
      {
        const int32_t keep = rgh;
        int32_t e = WinViewNodes(wn);
        if (e >= 0) RPF1Blk(wn, 1, e, e + 1, 0);
        rgh = keep;
      }
      DispAxisWcs(wn);
      DispBaloon(wn, 10.0);
      return 1;
    case PmDispInBox:
    case PmPan:
      if (iMS != 2) return 1;
      PromptMsg(iPickMode == PmDispInBox ? "DragDyagonallyOfBox " : "Drag ");
      iPickMode = iPickMode == PmDispInBox ? PmDispInBoxDrag : PmPanDrag;
      return 1;
    case PmExpandDrag:
    case PmDispInBoxDrag:
    case PmPanDrag:
      break;
    default:
      return 0;
  }
  if (iMS == 1) {
    DragX = EvX;
    DragY = EvY;
    if (iPickMode != PmExpandDrag) DrawCrossMark(1, EvX, EvY, 4);
    return 1;
  }
  if (iMS != 2) return 1;
  if (iPickMode == PmExpandDrag) {
    if (wn >= 0 && wn < NWin) WinScale[wn] = ViewPlaneDist(wn, WinScale[wn], DragX, DragY, EvX, EvY);
    RedrawAllWindows();
    ClrWnTxt(iWn1stTx);
    PutWnTxt(iWn1stTx, "Exp=");
    if (wn >= 0 && wn < NWin) AddWnFloat(iWn1stTx, WinScale[wn]);
    ShwT(iWn1stTx);
  } else {
    DrawCrossMark(1, EvX, EvY, 4);
    Delay(2000);
    if (iPickMode == PmDispInBoxDrag) FitView(wn, 2, DragX, DragY, EvX, EvY);
    else FitView(wn, 1, EvX, EvY, DragX, DragY);
  }
  EndCommand();
  return 1;
}

}  // namespace pickmodes


// ---------------------------------------------------------------------------
// The shared words of the steps.

void ClearKeyMenuWait() { MenuKeyWait = MenuKeyWaitId = KeyMenuState = 0; }

void PickEnd() {
  iPickMode = 0;
  if (iWnMsg != 0) CloseWin(iWnMsg);
  iWnMsg = 0;
  ClearKeyMenuWait();
}

void PickText(const char* text) {
  PutWnTxt(iWn1stTx, text);
  ShwT(iWn1stTx);
}

void PickMessage(const char* text) {
  if (iWnMsg != 0) CloseWin(iWnMsg);
  iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  ClrWnTxt(iWnMsg);
  MsgWin(iWnMsg, 0, 0, text);
}

namespace pickmodes {

void TextNum(const char* text, double v, bool asInt) {
  PutWnTxt(iWn1stTx, text);
  if (asInt) AddWnInt(iWn1stTx, (uint32_t)(int64_t)v);
  else AddWnFloat(iWn1stTx, v);
  ShwT(iWn1stTx);
}

bool BlkABad() { return BlkDef[0] <= 0 || BlkDef[0] >= rbblknum; }
bool RegUnsetAt(int k) { return std::fabs(PoiDef[k][0] - RegUnset) < 0.5; }

// ---------------------------------------------------------------------------
// The view commands: look at a picked block (5), turn the view by a click on
// a sphere about the view object point (6).

bool PickObStep() {
  const int wn = TopGWin;
  switch (iPickMode) {
    case PmPickOb:
      RedrawAllWindows();
      if (iMS == 2) {
        iPickMode = PmPickObHit;
        PickMessage("HitBlock ");
      }
      return true;
    case PmPickObHit: {
      if (iMS != 1) return true;
      const int b = PickUpBlknumOnWin(wn, EvX, EvY, PanX, PanY);
      ClrWnTxt(iWn1stTx);
      TextNum("Blknum=", b, true);
      if (b == 10000) {
        PrnText("NotPickedUpBlk ");
        iPickMode = PmPickObEnd;
        return true;
      }
      const int32_t keep = rgh;
      if (rbBlockVolumeCenter(b) != 1) {
        rgh = keep;
        PrnText("NotPickedUp ");
        iPickMode = PmPickObEnd;
        return true;
      }
      const double c[3] = {ResultPoi[0], ResultPoi[1], ResultPoi[2]};
      rgh = keep;
      RPFMode = 2;  // the picked block alone
      RPFFaceTo = b;
      RPF(wn);
      RPFMode = 0;
      for (int k = 0; k < 3; k++) WinObReprPoi[wn][k] = c[k];
      VOAW(wn);
      rgh = keep;
      int ok = 0;
      if (iNodeRoom(2)) {
        const double* A = WinAxis[wn][0];
        const double* Z = WinAxis[wn][3];
        int32_t e = NewNode(c[0] + Z[0] - A[0], c[1] + Z[1] - A[1], c[2] + Z[2] - A[2]);
        int32_t t = NewNode(c[0], c[1], c[2]);
        ok = ViewObjectPoint(wn, e, t);
      }
      rgh = keep;
      if (ok != 1) {
        PrnText(" PickObjcBlk.lret0");
        return true;
      }
      SetAxisWWin(wn);
      iPickMode = PmPickObEnd;
      return true;
    }
    case PmPickObEnd:
    case PmChViewEnd:
      if (iMS == 2) {
        PickEnd();
        BannerCleared();
      }
      return true;
    default:
      return false;
  }
}

// The circle of the view change: its pixel centre and radius.
bool ViewCircle(int wn, double* px, double* py, double* R) {
  if (wn < 0 || wn >= NWin) return false;
  *R = 0.8 * (WinWidth[wn] < WinHeight[wn] ? WinWidth[wn] : WinHeight[wn]) / 2.0;
  const int32_t keep = rgh;
  const double* O = WinObReprPoi[wn];
  int32_t n = WCS2WinCood(wn, O[0], O[1], O[2]);
  bool ok = n > 0;
  if (ok) {
    ViewToWinPix(wn, NodeArea[n][0], NodeArea[n][1], PanX, PanY);
    *px = WinPixX;
    *py = WinPixY;
  }
  rgh = keep;
  if (ok) DrawBalloonCircles(1, *px, *py, *R);
  return ok;
}

bool ChViewStep() {
  const int wn = TopGWin;
  double px = 0, py = 0, R = 0;
  if (iPickMode == PmChView) {
    if (iMS != 2) return true;
    RedrawAllWindows();
    iPickMode = PmChViewHit;
    PickMessage("HitInTheCircle ");
    ViewCircle(wn, &px, &py, &R);
    PickText("HitInCircleAsObjcSphere ");
    return true;
  }
  if (iPickMode != PmChViewHit) return false;
  if (iMS != 1) return true;
  if (!ViewCircle(wn, &px, &py, &R) || !(WinScale[wn] > 0)) {
    iPickMode = PmChViewEnd;
    return true;
  }
  const double r = R / WinScale[wn];
  const double* O = WinObReprPoi[wn];
  const int32_t keep = rgh;
  int32_t q = WinPoiToWcsPoi(wn, EvX, EvY);
  WinPixToView(wn, EvX, EvY, PanX, PanY);
  const double u = ViewPtX, v = ViewPtY;
  if (q <= 0) {
    rgh = keep;
    iPickMode = PmChViewEnd;
    return true;
  }
  const double d2 = (NodeArea[q][0] - O[0]) * (NodeArea[q][0] - O[0]) +
                    (NodeArea[q][1] - O[1]) * (NodeArea[q][1] - O[1]) +
                    (NodeArea[q][2] - O[2]) * (NodeArea[q][2] - O[2]);
  const double h = r * r - d2;
  rgh = keep;
  if (h < 0) {
    PickText("PickBlkToDisp!(InMenu)-BfrThisCommand. ");
    iPickMode = PmChViewEnd;
    BannerCleared();
    return true;
  }
  int32_t P = WinCood2WCS(wn, u, v, std::sqrt(h));
  if (P <= 0) {
    rgh = keep;
    iPickMode = PmChViewEnd;
    return true;
  }
  const double p[3] = {NodeArea[P][0], NodeArea[P][1], NodeArea[P][2]};
  rgh = keep;
  DrwCrossAtPoi(wn, 1, O, 10.0 / WinScale[wn]);
  DrwCrossAtPoi(wn, 2, p, 10.0 / WinScale[wn]);
  const double w[3] = {p[0] - O[0], p[1] - O[1], p[2] - O[2]};
  const double len = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  iPickMode = PmChViewEnd;
  if (len < 0.01) return true;
  int ok = 0;
  if (iNodeRoom(2)) {
    int32_t E = NewNode(O[0] + w[0] * 8000 / len, O[1] + w[1] * 8000 / len, O[2] + w[2] * 8000 / len);
    int32_t T = NewNode(O[0], O[1], O[2]);
    ok = ViewObjectPoint(wn, E, T);
  }
  rgh = keep;
  if (ok != 1) return true;
  SetAxisWWin(wn);
  DispBaloon(wn, 10.0);
  ClrWnTxt(iWn1stTx);
  ShwT(iWn1stTx);
  RedrawAllWindows();
  return true;
}

// ---------------------------------------------------------------------------
// Questions answered with y: the menu command's question state asks, its
// answer state takes the key.

void RunVerbNoArgs(const char* name) {
  UL ring = NewArgRing();
  if (ring == 0) return;
  AppendToRing(WordCode(name), ring);
  RunTLanVerb(ring);
  oValiDelRing(ring);
}

void QuestionAction(int m) {
  switch (m) {
    case 120:
      // A save that failed has said why; the files before it stay in place.
      if (!SaveAllB()) {
        PickText("NotSaved.TriplesDataFilesKeptAsBefore.");
        return;
      }
      PickText("SaveTriplesData.ToFile.ohd.b,otctp.b,etc.");
      return;
    case 121:
      // Nothing saved, or a set the loader refused: the store stays as it is.
      if (!LoadAllB()) {
        PickText("NothingSaved(orDamaged).TriplesDataNotLoaded.");
        return;
      }
      RedrawAllWindows();
      TextNum("LoadTriplesData.FromFile.ohd.b,otctp.b,etc. tzmx(CurntMaxCellNum)=", (double)tzmx, true);
      return;
    case 122:
      if (!SaveGeoFiles()) {
        PickText("NotSaved.GeometricDataFilesKeptAsBefore.");
        return;
      }
      PickText("SaveInterfaceParameters&GeometricData.ToFile.GeoDB.b,GeoHdr.b,etc.");
      return;
    case 123:
      if (!LoadGeoFiles()) {
        PickText("NothingSaved(orDamaged).GeometricDataNotLoaded.");
        return;
      }
      RedrawAllWindows();
      PickText("LoadInterfaceParameters&GeometricData.FromFile.GeoDB.b,GeoHdr.b,etc.");
      return;
    case 124:
      iSvGeo();
      PickText("SaveGeometricData.ToMemoryArea.");
      return;
    case 125:
      if (TPFaceCount == 0) {
        PickText("NothingSaved.GeometricDataNotLoaded.FromMemoryArea.");
        return;
      }
      iRestoreGeo();
      RunVerbNoArgs("ncProcBlkOfNoUseInRestore");
      RedrawAllWindows();
      PickText("LoadGeometricData.FromMemoryArea.");
      return;
    default: {
      static const char* const kVerb[4] = {"ncSaveTPbForGM", "ncRestoreTPbForGMWithArxV", "ncSaveSNForGM",
                                           "ncRestoreSNForGMWithArxV"};
      static const char* const kText[4] = {"SaveGeometricData.ToMemoryAreaTPb.", "LoadGeometricData.FromMemoryAreaTPb.",
                                           "SaveGeometricData.ToMemoryAreaSN.", "LoadGeometricData.FromMemoryAreaSN."};
      if (m < 127 || m > 130) return;
      DoVerbByName(kVerb[m - 127]);
      RedrawAllWindows();
      PickText(kText[m - 127]);
      return;
    }
  }
}

struct Question {
  int32_t ask, answer;
  int menu;  // the menu command whose action a "y" runs
};

const Question kQuestions[] = {
    {PmSvTriples, PmSvTriplesYes, 120}, {PmLdTriples, PmLdTriplesYes, 121},
    {PmSvGeoF, PmSvGeoFYes, 122},       {PmLdGeoF, PmLdGeoFYes, 123},
    {PmSvGeoM, PmSvGeoMYes, 124},       {PmLdGeoM, PmLdGeoMYes, 125},
    {PmSvGeMTPb, PmSvGeMTPbYes, 127},   {PmLdGeMTPb, PmLdGeMTPbYes, 128},
    {PmSvGeMSN, PmSvGeMSNYes, 129},     {PmLdGeMSN, PmLdGeMSNYes, 130},
};

void QuestionStep() {
  for (const Question& q : kQuestions) {
    if (iPickMode == q.ask) {
      PickMessage("KeyIn y(es),n(o)=?");
      iPickMode = q.answer;
      return;
    }
    if (iPickMode == q.answer) {
      const bool yes = iKS == 1 && (unsigned char)iKC == 'y';
      PickEnd();
      if (yes) QuestionAction(q.menu);
      return;
    }
  }
}

// The reset question (110): the letter, then y.
int ResetLetter = 0;

void ResetAction(int letter) {
  switch (letter) {
    case 'c':
      ClrBoxSave();
      break;
    case 'f':
      ResetGeoState();
      DelBlkRpbf(0, 1200, 0);
      rbpfl = 0;
      for (int f = 0; f < FaceMax; f++) rbpf[f][0] = PolyEnd;
      rbblknum = 1;
      // The block names go with the blocks.
      DelTrpByObjAtr(WordCode("cBlk"), WordCode("cNames"));
      DelTrpByObjAtr(WordCode("cSBBlkAdded"), WordCode("cNames"));
      RedrawAllWindows();
      break;
    case 'd':
      IniDispSws();
      RedrawAllWindows();
      break;
    case 'i':
      ClrZStack();
      ClrWinArgs();
      ClrAllWnTxt();
      RedrawAllWindows();
      InitInterface(ViewDC);
      break;
    case 'v':
      for (int wn = 0; wn < 30; wn++) {
        IniWinAxis(wn);
        FitToScene(wn);
      }
      RedrawAllWindows();
      break;
    default:
      break;
  }
}

bool ResetStep() {
  switch (iPickMode) {
    case PmReset:
      PickMessage("KeyIn c(ComAcm),i(ntface),f(ig),v(iews),d(ParamsOfDisp)=?");
      iPickMode = PmResetLetter;
      return true;
    case PmResetLetter:
      ResetLetter = iKS == 1 ? (unsigned char)iKC : 0;
      PickMessage("KeyIn y(es),n(o)=?");
      iPickMode = PmResetYes;
      return true;
    case PmResetYes: {
      const bool yes = iKS == 1 && (unsigned char)iKC == 'y';
      const int letter = ResetLetter;
      ResetLetter = 0;
      PickEnd();
      if (yes) ResetAction(letter);
      return true;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// The block commands on block register A: translate by a drag (263), rotate
// about the axis of point registers a and b by a typed angle (264), an axis
// frame from point registers a, b and c at a typed axis point (260).

bool TranslateStep() {
  const int wn = TopGWin;
  if (iPickMode == PmTranslate) {
    if (iMS != 2) return true;
    PickMessage("(Bfrhand,YouNeedSet-Blk(a)) Drag ");
    iPickMode = PmTranslateDrag;
    return true;
  }
  if (iPickMode != PmTranslateDrag) return false;
  if (iMS == 1) {
    DragX = EvX;
    DragY = EvY;
    DrawCrossMark(1, EvX, EvY, 4);
    return true;
  }
  if (iMS != 2) return true;
  DrawCrossMark(1, EvX, EvY, 4);
  Delay(2000);
  const int32_t keep = rgh;
  int32_t a = WinPoiToWcsPoiD(wn, DragX, DragY, 0);
  double pa[3] = {0, 0, 0};
  if (a > 0) memcpy(pa, NodeArea[a], sizeof pa);
  int32_t b = a > 0 ? WinPoiToWcsPoiD(wn, EvX, EvY, 0) : 0;
  double v[3] = {0, 0, 0};
  if (b > 0)
    for (int k = 0; k < 3; k++) v[k] = NodeArea[b][k] - pa[k];
  rgh = keep;
  if (BlkABad()) {
    TraceLabelNumber("WrMnTranslateBlk.BadBlkNum=", BlkDef[0]);
    TextNum("TranslateBlk-A BadBlkNum=", BlkDef[0], false);
  } else if (b > 0) {
    memcpy(rbMoveXYZ, v, sizeof v);
    rbMoveDeg = 0;
    RbMoveBlock2(BlkDef[0], 0);
    LocateArms(BlkDef[0]);
    RedrawAllWindows();
  }
  PickEnd();
  return true;
}

bool RotateStep() {
  if (iPickMode == PmRotate) {
    if (iMS != 2) return true;
    PickMessage("(Bfrhand,YouNeedSet-Blk(a)&Poi(a,b)-AsRotAxis)KeyIn AngDegree+EnterKey=? ");
    iPickMode = PmRotateAngle;
    return true;
  }
  if (iPickMode != PmRotateAngle && iPickMode != PmRotateAngleKeys) return false;
  if (UprBarStopCheck()) return true;
  if (DoKeyInLine(PmRotateAngle, PmRotateAngleKeys, 1) != 1) return true;
  if (PickKeyInLine[0] == 0) {
    PickText("BadInput,CommandStop34 ");
    PickEnd();
    return true;
  }
  const double ang = KeyInNum;
  const double* a = PoiDef[0];
  const double* b = PoiDef[1];
  if (BlkABad()) {
    TextNum("RotateBlk-a BadBlkNum=", BlkDef[0], false);
  } else if (RegUnsetAt(0) || RegUnsetAt(1)) {
    TraceLabelNumber("WrMnRotateBlk BadAxisPoi-a,b.x=", a[0]);
    TextNum("RotateBlk BadAxisPoi-a,b.x=", a[0], false);
    AddWnFloat(iWn1stTx, b[0]);
    ShwT(iWn1stTx);
  } else {
    const double d = PoiDistance(a[0], a[1], a[2], b[0], b[1], b[2]);
    if (d < 0.01) {
      TraceLabelNumber("WrMnRotateBlk.TooNear2Pois=", d);
      TextNum("RotateBlk.TooNear2Pois.x=", a[0], false);
      AddWnFloat(iWn1stTx, b[0]);
      ShwT(iWn1stTx);
    } else {
      SetNode(rbCenPoi1, a[0], a[1], a[2]);
      SetNode(rbCenPoi2, b[0], b[1], b[2]);
      static const double kTry[3][3] = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}};
      int t = 0;
      for (; t < 3; t++) {
        SetNode(rbCenPoi3, kTry[t][0], kTry[t][1], kTry[t][2]);
        if (!NodeCloserThan(rbCenPoi3, rbCenPoi1, rbCenPoi2, 1.0)) break;
      }
      if (t == 3) {
        TraceLabelNumber("WrMnRotateBlk.PoisSingular", 0);
      } else {
        rbMoveDeg = ang;
        RbMoveBlock2(BlkDef[0], 0);
        LocateArms(BlkDef[0]);
        RedrawAllWindows();
        TextNum("RotateBlk AngDegree=", ang, false);
      }
    }
  }
  PickEnd();
  return true;
}

bool DefAxisStep() {
  if (iPickMode == PmDefAxis) {
    if (iMS != 2) return true;
    PickMessage("(Bfrhand,YouNeedSet-Blk(a)&Poi(a,b,c)KeyIn p=(1,5,9,..)+EnterKey=? ");
    iPickMode = PmDefAxisPoi;
    return true;
  }
  if (iPickMode != PmDefAxisPoi && iPickMode != PmDefAxisPoiKeys) return false;
  if (UprBarStopCheck()) return true;
  if (DoKeyInLine(PmDefAxisPoi, PmDefAxisPoiKeys, 1) != 1) return true;
  if (PickKeyInLine[0] == 0) {
    PickText("BadInput,CommandStop34 ");
    PickEnd();
    return true;
  }
  const double v = KeyInNum;
  const long p = v >= 0 && v < 1e6 ? (long)v : -1;
  if (BlkABad()) {
    TextNum("DefAxis.BadBlkNum", BlkDef[0], false);
  } else if (p != 1 && p != 5 && p != 9 && p != 13 && p != 17) {
    TextNum("DefAxis.Bad-p=", v, v >= 0 && v < 4e9);
  } else if (RegUnsetAt(0) || RegUnsetAt(1) || RegUnsetAt(2)) {
    PutWnTxt(iWn1stTx, "DefAxis.BadPoi-");
    if (RegUnsetAt(0)) AddWnTxt(iWn1stTx, " a");
    if (RegUnsetAt(1)) AddWnTxt(iWn1stTx, " b");
    if (RegUnsetAt(2)) AddWnTxt(iWn1stTx, " c");
    ShwT(iWn1stTx);
  } else {
    for (int r = 0; r < 3; r++) memcpy(rbAxis[BlkDef[0]][p + r], PoiDef[r], sizeof PoiDef[0]);
    TextNum("DefAxis.AxisWasSet p=", (double)p, true);
  }
  PickEnd();
  return true;
}

void TraceMsgGroup(const char* label) {
  if (IWTextTraceSw != 1) return;
  TraceNewLine();
  TraceWinGroup(iWnMsg, label);
  PrnLabelNum("iWn1stTx=", iWn1stTx);
}

// The interaction box of the command takes the event, while it is open.
void InterBoxStep() {
  if (IBoxWin != 0) InterBoxKeyIn(IBoxWin);
}

void NoPickStep() {}

enum class Stage { Inline, Step, Late, Box, Wait };

struct PickRow {
  int32_t first, last;
  Stage stage;
  void (*step)();
};

// Any step as a row's step; what a step answers is not needed, since a state
// belongs to one step.
template <auto F>
void RunStep() {
  F();
}

const PickRow kPickRows[] = {
#define PSTATE(name, number, stage, step) {name, name, Stage::stage, &RunStep<step>},
#define PSTEPS(name, first, last, stage, step) {name, name##Last, Stage::stage, &RunStep<step>},
#include "app/pickstates.def"
#undef PSTATE
#undef PSTEPS
};

const PickRow* FindPickRow(int32_t state) {
  for (const PickRow& r : kPickRows)
    if (state >= r.first && state <= r.last) return &r;
  return nullptr;
}

// The sentence window's turn: its states, or the window open.
bool SentenceWindowTurn() {
  return iPickMode == PmSentence || iPickMode == PmSentenceBox || SIWmode == 1 || SIWmode == 2;
}

}  // namespace pickmodes

bool KnownPickState(int32_t state) { return pickmodes::FindPickRow(state) != nullptr; }

void RingArndPickMd1() {
  using namespace pickmodes;
  if (iPickMode != 0 && !KnownPickState(iPickMode) && SIWmode == 0) {
    NotYetAvailable("PickMd", iPickMode);
    PickEnd();
    PickBanner = 0;
    return;
  }
  TraceMsgGroup("RingArndPickMd1.Top.IWTEXT.iWnMsg=");
  if (UprBarStopCheck()) return;
  const PickRow* row = FindPickRow(iPickMode);
  if (row && row->stage == Stage::Inline) {
    row->step();
    return;
  }
  TraceMsgGroup("RingArndPickMd1.AftEachPkMdAA.IWTEXT.iWnMsg=");
  if (row && (row->stage == Stage::Step || row->stage == Stage::Box)) row->step();
  // The hand-over: after the command's step the sentence window takes the
  // same event when the step left it open or in one of its states.
  if (SentenceWindowTurn()) ButtonClickDispatch();
  TraceMsgGroup("RingArndPickMd1.AftEachPkMdBB.IWTEXT.iWnMsg=");
  row = FindPickRow(iPickMode);
  if (row && row->stage == Stage::Late) row->step();
}

int OneKeyAction() {
  NotYetAvailable("OneKeyInput", EvKeyCode);
  return 0;
}

// ---------------------------------------------------------------------------
// The menu commands that start a pick mode: the rows of kind Pick of the
// menu-command list, each with its first state. The hit points write their
// line first.

namespace pickmodes {

struct PickStart {
  int id;
  int32_t state;
};

const PickStart kPickStarts[] = {
#define PICKSTART_Open(id, handler)
#define PICKSTART_Close(id, handler)
#define PICKSTART_Now(id, handler)
#define PICKSTART_Key(id, handler)
#define PICKSTART_Pick(id, handler) {id, handler},
#define PICKSTART_View(id, handler)
#define PICKSTART_Sentence(id, handler)
#define PICKSTART_None(id, handler)
#define MENU(menu, x, lines)
#define LINE(menu, line, id, kind, handler, en, ja) PICKSTART_##kind(id, handler)
#define SAME(menu, line, id, en, ja)
#define EMPTY(menu, line)
#define CMD(id, kind, handler) PICKSTART_##kind(id, handler)
#include "menus/menucommands.def"
#undef MENU
#undef LINE
#undef SAME
#undef EMPTY
#undef CMD
#undef PICKSTART_Open
#undef PICKSTART_Close
#undef PICKSTART_Now
#undef PICKSTART_Key
#undef PICKSTART_Pick
#undef PICKSTART_View
#undef PICKSTART_Sentence
#undef PICKSTART_None
};

}  // namespace pickmodes

int StartPickCommand(int id) {
  using namespace pickmodes;
  for (const PickStart& p : kPickStarts) {
    if (p.id != id) continue;
    if (p.state == PmSwDisp || p.state == PmSwDispABC) {
      StartDispSw(id);  // prompts with its key list and sets the state
      return 1;
    }
    if (p.state == PmHitRotBlkA || p.state == PmHitPoiA || p.state == PmHitTrnsBA) {
      ClrWnTxt(iWn1stTx);
      PickText(p.state == PmHitPoiA ? "HitPoint. Need:BlkAPointDepthFromScreenBecomesSameAsBlkA'sAxOrigPoi."
                                    : "HitPoint.DepthFromScreenBecomesSameAsBlkA'sAxOrigPoi.");
    }
    iPickMode = p.state;
    return 1;
  }
  return 0;
}
