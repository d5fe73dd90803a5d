// The pick-mode dispatcher: the command in progress takes one step per
// event. A command is a small state machine over iPickMode: its first code
// comes from a menu command, and each step stores the next code, or 0 when
// the command is over. One call first gives the message window's bar the
// event, then runs the first inline step whose code matches (the view
// commands, the questions answered with y, the reset question, the block
// commands, the view fitting and the mesh picks), and otherwise runs the
// handler table in its fixed order. The table's tests are not exclusive: a
// later test sees the code an earlier handler left.
//
// Also here: the menu commands that start the pick modes, and the scene
// memory of the menus. The one-key input mode is not built yet and says so.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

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
    case 7:
      if (iMS != 2) return 1;
      iPickMode = 1007;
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
    case 143:
    case 145:
      if (iMS != 2) return 1;
      PromptMsg(iPickMode == 143 ? "DragDyagonallyOfBox " : "Drag ");
      iPickMode = iPickMode == 143 ? 1432 : 1452;
      return 1;
    case 1007:
    case 1432:
    case 1452:
      break;
    default:
      return 0;
  }
  if (iMS == 1) {
    DragX = EvX;
    DragY = EvY;
    if (iPickMode != 1007) DrawCrossMark(1, EvX, EvY, 4);
    return 1;
  }
  if (iMS != 2) return 1;
  if (iPickMode == 1007) {
    if (wn >= 0 && wn < NWin) WinScale[wn] = ViewPlaneDist(wn, WinScale[wn], DragX, DragY, EvX, EvY);
    RedrawAllWindows();
    ClrWnTxt(iWn1stTx);
    PutWnTxt(iWn1stTx, "Exp=");
    if (wn >= 0 && wn < NWin) AddWnFloat(iWn1stTx, WinScale[wn]);
    ShwT(iWn1stTx);
  } else {
    DrawCrossMark(1, EvX, EvY, 4);
    Delay(2000);
    if (iPickMode == 1432) FitView(wn, 2, DragX, DragY, EvX, EvY);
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
    case 5:
      RedrawAllWindows();
      if (iMS == 2) {
        iPickMode = 1005;
        PickMessage("HitBlock ");
      }
      return true;
    case 1005: {
      if (iMS != 1) return true;
      const int b = PickUpBlknumOnWin(wn, EvX, EvY, PanX, PanY);
      ClrWnTxt(iWn1stTx);
      TextNum("Blknum=", b, true);
      if (b == 10000) {
        PrnText("NotPickedUpBlk ");
        iPickMode = 10052;
        return true;
      }
      const int32_t keep = rgh;
      if (rbBlockVolumeCenter(b) != 1) {
        rgh = keep;
        PrnText("NotPickedUp ");
        iPickMode = 10052;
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
      iPickMode = 10052;
      return true;
    }
    case 10052:
    case 10062:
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
  if (iPickMode == 6) {
    if (iMS != 2) return true;
    RedrawAllWindows();
    iPickMode = 1006;
    PickMessage("HitInTheCircle ");
    ViewCircle(wn, &px, &py, &R);
    PickText("HitInCircleAsObjcSphere ");
    return true;
  }
  if (iPickMode != 1006) return false;
  if (iMS != 1) return true;
  if (!ViewCircle(wn, &px, &py, &R) || !(WinScale[wn] > 0)) {
    iPickMode = 10062;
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
    iPickMode = 10062;
    return true;
  }
  const double d2 = (NodeArea[q][0] - O[0]) * (NodeArea[q][0] - O[0]) +
                    (NodeArea[q][1] - O[1]) * (NodeArea[q][1] - O[1]) +
                    (NodeArea[q][2] - O[2]) * (NodeArea[q][2] - O[2]);
  const double h = r * r - d2;
  rgh = keep;
  if (h < 0) {
    PickText("PickBlkToDisp!(InMenu)-BfrThisCommand. ");
    iPickMode = 10062;
    BannerCleared();
    return true;
  }
  int32_t P = WinCood2WCS(wn, u, v, std::sqrt(h));
  if (P <= 0) {
    rgh = keep;
    iPickMode = 10062;
    return true;
  }
  const double p[3] = {NodeArea[P][0], NodeArea[P][1], NodeArea[P][2]};
  rgh = keep;
  DrwCrossAtPoi(wn, 1, O, 10.0 / WinScale[wn]);
  DrwCrossAtPoi(wn, 2, p, 10.0 / WinScale[wn]);
  const double w[3] = {p[0] - O[0], p[1] - O[1], p[2] - O[2]};
  const double len = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  iPickMode = 10062;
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
// Questions answered with y: menu command m starts code 10m + 1.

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
      SaveAllB();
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
      SaveGeoFiles();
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

bool QuestionStep() {
  const int c = iPickMode;
  if (c < 1201 || c > 1302 || c % 10 < 1 || c % 10 > 2) return false;
  const int m = c / 10;
  if (m == 126) return false;
  if (c % 10 == 1) {
    PickMessage("KeyIn y(es),n(o)=?");
    iPickMode = c + 1;
    return true;
  }
  const bool yes = iKS == 1 && (unsigned char)iKC == 'y';
  PickEnd();
  if (yes) QuestionAction(m);
  return true;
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
    case 110:
      PickMessage("KeyIn c(ComAcm),i(ntface),f(ig),v(iews),d(ParamsOfDisp)=?");
      iPickMode = 1102;
      return true;
    case 1102:
      ResetLetter = iKS == 1 ? (unsigned char)iKC : 0;
      PickMessage("KeyIn y(es),n(o)=?");
      iPickMode = 1103;
      return true;
    case 1103: {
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
  if (iPickMode == 263) {
    if (iMS != 2) return true;
    PickMessage("(Bfrhand,YouNeedSet-Blk(a)) Drag ");
    iPickMode = 2632;
    return true;
  }
  if (iPickMode != 2632) return false;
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
  if (iPickMode == 264) {
    if (iMS != 2) return true;
    PickMessage("(Bfrhand,YouNeedSet-Blk(a)&Poi(a,b)-AsRotAxis)KeyIn AngDegree+EnterKey=? ");
    iPickMode = 2642;
    return true;
  }
  if (iPickMode != 2642 && iPickMode != 2643) return false;
  if (UprBarStopCheck()) return true;
  if (DoKeyInLine(2642, 2643, 1) != 1) return true;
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
  if (iPickMode == 260) {
    if (iMS != 2) return true;
    PickMessage("(Bfrhand,YouNeedSet-Blk(a)&Poi(a,b,c)KeyIn p=(1,5,9,..)+EnterKey=? ");
    iPickMode = 2602;
    return true;
  }
  if (iPickMode != 2602 && iPickMode != 2603) return false;
  if (UprBarStopCheck()) return true;
  if (DoKeyInLine(2602, 2603, 1) != 1) return true;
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

// The inline steps in their order; true when one ran.
bool InlineStep() {
  if (PickObStep() || ChViewStep()) return true;
  if (ViewDragStep()) return true;
  if (QuestionStep() || ResetStep()) return true;
  if (TranslateStep() || RotateStep() || DefAxisStep()) return true;
  return MeshPickStep() != 0;
}

void TraceMsgGroup(const char* label) {
  if (IWTextTraceSw != 1) return;
  TraceNewLine();
  TraceWinGroup(iWnMsg, label);
  PrnLabelNum("iWn1stTx=", iWn1stTx);
}

bool In(int lo, int hi) { return iPickMode >= lo && iPickMode <= hi; }
bool Is(std::initializer_list<int> codes) {
  for (int c : codes)
    if (iPickMode == c) return true;
  return false;
}

// The commands worked through an interaction box, and the number entry of a
// box field.
bool IsBoxCommand(int32_t code) {
  return code == 313 || code == 314 || code == 316 || (code >= 321 && code <= 329) || code == 331 ||
         code == 333 || code == 334 || code == 335 || code == 3351;
}

// The codes of the dispatcher's tests, the hit points and the sentence
// window; any other code has no step and ends at once.
bool KnownPickCode(int32_t c) {
  static const int32_t kCodes[] = {
      5, 6, 7, 15, 16, 17, 18, 110, 143, 145, 153, 154, 211, 212, 213, 260, 263, 264, 301, 302, 303, 304,
      305, 306, 308, 309, 311, 312, 313, 314, 315, 316, 321, 322, 323, 324, 325, 326, 327, 328, 329, 331,
      332, 333, 334, 335, 507, 508, 509, 901, 1005, 1006, 1007, 1015, 1016, 1017, 1018, 1019, 1020, 1021,
      1022, 1023, 1102, 1103, 1201, 1202, 1211, 1212, 1221, 1222, 1231, 1232, 1241, 1242, 1251, 1252,
      1271, 1272, 1281, 1282, 1291, 1292, 1301, 1302, 1432, 1452, 1533, 1544, 2602, 2603, 2632, 2642,
      2643, 3012, 3032, 3033, 3042, 3112, 3351, 9012, 9016, 10052, 10062, 10182, 10192, 10193, 10202,
      10212, 10221, 10227, 10231, 10232, 21201, 21301, 30902, 30903, 90162, 102272, 102322, 309023,
      309024, 309033, 309034};
  for (int32_t k : kCodes)
    if (k == c) return true;
  const std::pair<int32_t, int32_t> kRanges[] = {{2112, 2120}, {3022, 3028}, {3052, 3054}, {3062, 3064},
                                                 {3082, 3086}, {3093, 3094}, {3122, 3124}, {3151, 3153},
                                                 {3321, 3323}, {4001, 4008}};
  for (const auto& r : kRanges)
    if (c >= r.first && c <= r.second) return true;
  return false;
}

}  // namespace pickmodes

void RingArndPickMd1() {
  using namespace pickmodes;
  if (iPickMode != 0 && !KnownPickCode(iPickMode) && SIWmode == 0) {
    NotYetAvailable("PickMd", iPickMode);
    PickEnd();
    PickBanner = 0;
    return;
  }
  TraceMsgGroup("RingArndPickMd1.Top.IWTEXT.iWnMsg=");
  if (UprBarStopCheck()) return;
  if (InlineStep()) return;
  TraceMsgGroup("RingArndPickMd1.AftEachPkMdAA.IWTEXT.iWnMsg=");
  if (Is({1019, 10192, 10193})) PickMd1019();
  if (Is({1020, 10202})) PickMd1020();
  if (Is({1021, 10212})) PickMd1021();
  if (Is({1022, 10221})) PickMd1022();
  if (Is({1023, 10231})) PickMd1023();
  if (Is({10227, 102272})) PickMd10227();
  if (Is({10232, 102322})) PickMd10232();
  if (Is({301, 3012})) PickMd301();
  if (Is({302}) || In(3022, 3028)) RingArndPickMd302();
  if (Is({303, 3032, 3033})) PickMd303();
  if (Is({304, 3042})) PickMd304();
  if (Is({305}) || In(3052, 3054)) PickMd305();
  if (Is({153, 1533})) PickMd153();
  if (Is({154, 1544})) PickMd154();
  if (Is({306}) || In(3062, 3064)) PickMd306();
  if (Is({308}) || In(3082, 3086)) PickMd308();
  if (Is({211}) || In(2112, 2120)) PickMd211();
  if (Is({212, 21201})) PickMd212();
  if (Is({213, 21301})) PickMd213();
  if (Is({309, 3093, 3094})) PickMd309();
  if (Is({30902, 309023, 309024})) PickMd30902();
  if (Is({30903, 309033, 309034})) PickMd30903();
  if (Is({311, 3112})) PickMd311();
  if (Is({312}) || In(3122, 3124)) PickMd312();
  if (IsBoxCommand(iPickMode) && IBoxWin != 0) InterBoxKeyIn(IBoxWin);
  if (Is({315}) || In(3151, 3153)) PickMd315();
  if (Is({332}) || In(3321, 3323)) PickMd332();
  if (Is({901, 9012})) PickMd901();
  if (iPickMode == 9016 || iPickMode == 90162 || SIWmode == 1 || SIWmode == 2) ButtonClickDispatch();
  TraceMsgGroup("RingArndPickMd1.AftEachPkMdBB.IWTEXT.iWnMsg=");
  if (In(4001, 4008)) PickMd4001();
}

int OneKeyAction() {
  NotYetAvailable("OneKeyInput", EvKeyCode);
  return 0;
}

// ---------------------------------------------------------------------------
// The menu commands that start a pick mode.

int StartPickCommand(int id) {
  switch (id) {
    case 5: case 140: iPickMode = 5; return 1;
    case 6: case 141: iPickMode = 6; return 1;
    case 7: case 144: iPickMode = 7; return 1;
    case 110: case 143: case 145: case 260: case 263: case 264:
      iPickMode = id;
      return 1;
    case 153: case 154:
      StartDispSw(id);
      return 1;
    case 120: case 121: case 122: case 123: case 124: case 125:
    case 127: case 128: case 129: case 130:
      iPickMode = 10 * id + 1;
      return 1;
    case 507: case 508: case 509:
      ClrWnTxt(iWn1stTx);
      PickText(id == 508 ? "HitPoint. Need:BlkAPointDepthFromScreenBecomesSameAsBlkA'sAxOrigPoi."
                         : "HitPoint.DepthFromScreenBecomesSameAsBlkA'sAxOrigPoi.");
      iPickMode = id;
      return 1;
    case 510:
      iRotBlkARob();
      DrawWindows();
      RedrawAllWindows();
      iPickMode = 0;
      return 1;
    case 15:
      Do2DDrawMenu(id);
      return 1;
    default:
      if (id >= 220 && id <= 235) {
        Do2DDrawMenu(id);
        return 1;
      }
      return 0;
  }
}

