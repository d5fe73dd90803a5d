// The bodies of the built-in primitives 549 to 719, which exist only as
// compiled-code entries: blocks and the face table, drawing aids, the
// registers and the answer array, window texts and views, the triple
// journal, checks of the store and the face and shape tables. Each gives its
// row's result; the interpreter reaches them through CallPrimitive549.
//
// The rows that index a table without a routine of their own check the
// index here: a face below 1,200 and a value position below 120, a window
// below 30 and a view point below 4, an open graphic window to draw on;
// outside them the row is reported ("Er<row>Ovr.<what>="), writes nothing
// and gives 0.
#include <cmath>
#include <cstdio>

#include "app/app.h"
#include "enginerows/enginerows.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"

namespace entryrows {

double U(uint32_t x) { return (double)x; }

bool Face(int32_t f, const char* where) { return FaceInRange(f, where); }
bool Pos(int32_t j, const char* where) { return RowIdxInRange(j, where); }
bool ViewPoi(int32_t j, const char* where) {
  if ((uint32_t)j < 4u) return true;
  ReportOvr(where, "j", j);
  return false;
}
// The end of a face range: 0 to 1,200.
bool FaceEnd(int32_t f, const char* where) {
  if ((uint32_t)f <= (uint32_t)FaceMax) return true;
  ReportOvr(where, "end", f);
  return false;
}
// An open graphic window to draw on.
bool DrawingWin(int w, const char* where) {
  if (WnOk(w) && WinKind[w] == WkGraphic) return true;
  ReportOvr(where, "wn", w);
  return false;
}
// The notice labels of some rows: a trace line with the label and 0.
void Notice(const char* label) {
  TraceNewLine();
  TraceNumber(label, 0);
}

}  // namespace entryrows

double Pb549(const double* a) {
  int32_t b = BI(a[0]);
  entryrows::Notice("WrNotERButAnxClearAxisChangedTrnsltrPart09SEP8C");
  if ((uint32_t)b >= (uint32_t)BlkMax) {
    ErMsgN("ErClearAxisOvrBlkNum=%ld", (long)b);
    return 0.0;
  }
  for (int p = 0; p < AxPoiMax; p++) rbAxis[b][p][0] = rbAxis[b][p][1] = rbAxis[b][p][2] = 0.0;
  return 1.0;
}
double Pb552(const double* a) {
  int32_t b = BI(a[0]);
  if (BlkInRange(b, "DelBlk")) DelBlk(b);
  return 1.0;
}
double Pb556(const double* a) {
  entryrows::Notice("sfsf5");
  return GetRbTimeD(BI(a[0]));
}
double Pb557(const double* a) {
  int32_t w = BI(a[0]), b = BI(a[2]);
  entryrows::Notice("sfsf6");
  if (WinOk(w, "RGBPth1BlkW2") && BlkInRange(b, "RGBPth1BlkW2")) RGBPth1BlkW2(w, BI(a[1]), b, BI(a[3]), BI(a[4]));
  return 1.0;
}
double Pb558(const double*) { return D(MaxBlkNum()); }
double Pb562(const double* a) {
  int32_t w = BI(a[0]);
  entryrows::Notice("sfsf11");
  if (WinOk(w, "DrawAllPlanesWinAtT"))
    DrawAllPlanesWinAtT(w, a[1], a[2], a[3], BI(a[4]), BI(a[5]), a[6], BI(a[7]), BI(a[8]));
  return 1.0;
}
double Pb564(const double* a) {
  int32_t w = BI(a[0]), b = BI(a[1]);
  entryrows::Notice("sfsf13");
  if (WinOk(w, "DrawBlkAxisCrosses") && BlkInRange(b, "DrawBlkAxisCrosses")) DrawBlkAxisCrosses(w, b);
  return 1.0;
}
double Pb569(const double*) { return D(BlkSlotCount()); }
double Pb570(const double* a) {
  entryrows::Notice("sfsf18");
  return D(UpperBlk(BI(a[0])));
}
// Deletes nothing: the notice says that the operation is not offered.
double Pb576(const double*) {
  using namespace entryrows;
  Notice("sfsf22");
  Notice("Er-jDelFile-IsNotAvailable.09SEP17 ");
  return 1.0;
}
// Rows 577 and 578 draw on the current drawing window, the top graphic
// window; without one they are reported and give 0.
double Pb577(const double* a) {
  using namespace entryrows;
  const int w = TopGWin;
  if (!DrawingWin(w, "DrawWinByRPF")) return 0.0;
  const int32_t range = BI(a[3]), first = BI(a[4]), end = BI(a[5]);
  if (range == 1 && (!Face(first, "DrawWinByRPF") || !FaceEnd(end, "DrawWinByRPF"))) return 0.0;
  DrawWinByRPF(w, BI(a[0]), a[1], a[2], 0.0, range, first, end);
  return 1.0;
}
double Pb578(const double*) {
  const int w = TopGWin;
  if (!entryrows::DrawingWin(w, "DispAxisBlnMass")) return 0.0;
  DispAxisWcs(w);
  DispBaloon(w, 10.0);
  DispMass(w, 10.0);
  return 1.0;
}
double Pb579(const double* a) {
  int32_t f = BI(a[0]);
  if ((uint32_t)f >= (uint32_t)FaceMax) {
    ErMsgN("ErPutRBDummy=%ld", (long)f);
    return 0.0;
  }
  rbpf[f][0] = PolyEnd;
  return 1.0;
}
double Pb580(const double* a) {
  entryrows::Notice("sfsf25");
  return D(LowerAxis(BI(a[0])));
}
// The TLan verb that rephrases the sentence in the rephrasee file, run as
// a sentence of its own.
double Pb583(const double*) {
  UL ring = NewListRing();
  if (ring == 0) return 0.0;
  AppendToRing(WordCode("ncRephrase1Rephrasee"), ring);
  return RunTLanVerb(ring);
}
double Pb584(const double* a) { return entryrows::U(GetBlkDef(BU(a[0]))); }
double Pb585(const double* a) { return D(PutBlkDef(BU(a[0]), BU(a[1]))); }
double Pb586(const double* a) { return D(GetPoiDef(BU(a[0]))); }
double Pb587(const double* a) { return D(PutPoiDef(a[0], a[1], a[2], BU(a[3]))); }
double Pb588(const double* a) { return D(MovePoiInPoiDef(BU(a[0]), BU(a[1]))); }
double Pb589(const double* a) { return GetVarDef(BU(a[0])); }
double Pb590(const double* a) { return D(PutVarDef(a[0], BU(a[1]))); }
double Pb591(const double* a) { return D(GetVecDef(BU(a[0]))); }
double Pb592(const double* a) { return D(PutVecDef(a[0], a[1], a[2], a[3], a[4], a[5], BU(a[6]))); }
double Pb593(const double* a) { return D(PutVecDefByPoiDef(BU(a[0]), BU(a[1]), BU(a[2]))); }
double Pb594(const double* a) { return D(GetLinkDef(BU(a[0]))); }
double Pb595(const double* a) { return D(PutLinkDef(a[0], a[1], a[2], a[3], a[4], a[5], BU(a[6]))); }
double Pb596(const double* a) { return D(PutLinkDefByPoiDef(BU(a[0]), BU(a[1]), BU(a[2]))); }
double Pb597(const double* a) { return entryrows::U(GetFaceDef(BU(a[0]))); }
double Pb598(const double* a) { return D(iPutFaceDef(BU(a[0]), BU(a[1]))); }
double Pb599(const double* a) { return D(GetStrDef(BU(a[0]))); }
double Pb600(const double* a) { return D(PutStrDef(BU(a[0]))); }
double Pb601(const double*) { return ResultPoi2[0]; }
double Pb602(const double*) { return ResultPoi2[1]; }
double Pb603(const double*) { return ResultPoi2[2]; }
double Pb604(const double*) {
  ShowAnsAry();
  return 1.0;
}
double Pb605(const double* a) { return entryrows::U(GetFromAnsAry(BU(a[0]))); }
double Pb606(const double* a) { return D(PutToAnsAry(BU(a[0]), BU(a[1]))); }

double Pb607(const double* a) {
  ClrWnTxt(BI(a[0]));
  return 1.0;
}
// An explanation of "JExplane.txt" into a window (0: the current message
// window), emptied first (608) or appended to (609).
double Pb608(const double* a) {
  if (!WinOk(BI(a[0]), "ExplaneInWin")) return 0.0;
  return D(ExplaneInWin(BI(a[0]), BI(a[1])));
}
double Pb609(const double* a) {
  if (!WinOk(BI(a[0]), "AddExplaneInWin")) return 0.0;
  return D(AddExplaneInWin(BI(a[0]), BI(a[1])));
}
double Pb610(const double* a) {
  AddWnFloat(BI(a[0]), a[1]);
  return 1.0;
}
double Pb611(const double* a) {
  AddWnInt(BI(a[0]), BU(a[1]));
  return 1.0;
}
double Pb612(const double* a) {
  ShwT(BI(a[0]));
  return 1.0;
}
double Pb613(const double* a) {
  FloatNumAccumlater = a[0];
  return a[0];
}
double Pb614(const double*) { return FloatNumAccumlater; }
double Pb615(const double* a) {
  AnsAryToFromSave(BI(a[0]));
  return 1.0;
}
double Pb616(const double* a) { return D(AnsAryToFromVarDef(BI(a[0]))); }
double Pb617(const double* a) { return D(AnsAryToFromBlkDef(BI(a[0]))); }
double Pb618(const double* a) { return RegisterTrpByAnsAry(BU(a[0]), BU(a[1])); }
double Pb619(const double* a) { return D(WrAdWTxtCd3(BI(a[0]), BU(a[1]))); }
// The two-dimensional projection of blocks in the current graphic window.
double Pb620(const double* a) { return D(If2BD2D(BI(a[0]), BI(a[1]))); }
double Pb621(const double* a) { return D(Blk1Nr(CurGWin, BI(a[0]), BI(a[1]))); }
double Pb622(const double* a) {
  BlkNameOfNum(BI(a[0]));
  return 1.0;
}
double Pb623(const double* a) { return D(BProjXY(CurGWin, BI(a[0]))); }
double Pb624(const double*) {
  ClrProj2D();
  return 1.0;
}
double Pb625(const double*) { return D(CurGWin); }
double Pb626(const double*) { return D(iWn1stTx); }
double Pb627(const double*) {
  SetStdView1();
  return 1.0;
}
double Pb628(const double*) {
  SetStdView3();
  return 1.0;
}
double Pb629(const double*) {
  SetStdView5();
  return 1.0;
}
double Pb630(const double*) {
  SetStdView2();
  return 1.0;
}
double Pb631(const double*) {
  SetStdView4();
  return 1.0;
}
double Pb632(const double*) {
  SetStdView6();
  return 1.0;
}
double Pb633(const double* a) { return (double)BlkNameOrNum(BU(a[0])); }
double Pb634(const double* a) { return (double)GetABCBlk(BU(a[0])); }
double Pb635(const double* a) { return (double)NumToBlkName(BI(a[0]), BU(a[1])); }
double Pb636(const double* a) {
  int32_t f = BI(a[0]);
  if (entryrows::Face(f, "CheckBlkFaceItems")) FaceAreaCen(f);
  return 1.0;
}
double Pb637(const double*) { return rbFaceCen[0]; }
double Pb638(const double*) { return rbFaceCen[1]; }
double Pb639(const double*) { return rbFaceCen[2]; }
double Pb640(const double*) { return rbFaceArea; }
double Pb641(const double*) { return D(CurGWin); }
double Pb642(const double*) { return D(iWn1stTx); }
double Pb643(const double* a) {
  int32_t w = BI(a[0]), b = BI(a[4]);
  if (WinOk(w, "RPF1Blk") && BlkInRange(b, "RPF1Blk")) RPF1Blk(w, BI(a[1]), BI(a[2]), BI(a[3]), b);
  return 1.0;
}
double Pb644(const double* a) {
  int32_t w = BI(a[0]);
  if (WinOk(w, "RPF")) RPF(w);
  return 1.0;
}
double Pb645(const double*) {
  DrawWindows();
  return 1.0;
}
double Pb646(const double*) {
  RedrawAllBitMap();
  return 1.0;
}
double Pb647(const double*) { return ResultPoi3[0]; }
double Pb648(const double*) { return ResultPoi3[1]; }
double Pb649(const double*) { return ResultPoi3[2]; }
double Pb650(const double* a) {
  int32_t w = BI(a[0]);
  if (WinOk(w, "CLRW")) CLRW(w);
  return 1.0;
}
double Pb651(const double* a) {
  int32_t w = BI(a[0]);
  if (WinOk(w, "DispAxisWcs")) DispAxisWcs(w);
  return 1.0;
}
double Pb652(const double* a) {
  ChangeViewAngles(a[0], a[1]);
  return 1.0;
}
double Pb653(const double*) { return D(iNextNewBlkNameNth); }
double Pb654(const double* a) {
  iNextNewBlkNameNth = BI(a[0]);
  return 1.0;
}
double Pb655(const double*) {
  RedrawAllWindows();
  return 1.0;
}
double Pb656(const double*) {
  iClrTFile();
  return 1.0;
}
double Pb657(const double* a) {
  RegTF(BU(a[0]), BU(a[1]), a[2]);
  return 1.0;
}
double Pb658(const double* a) {
  Q1TF(BU(a[0]), BU(a[1]));
  return 1.0;
}
double Pb659(const double* a) {
  Q3TF(BU(a[0]), BU(a[1]));
  return 1.0;
}
double Pb660(const double* a) {
  DelTF(BU(a[0]), BU(a[1]), BU(a[2]));
  return 1.0;
}
double Pb661(const double* a) {
  DelOATF(BU(a[0]), BU(a[1]));
  return 1.0;
}
double Pb662(const double* a) {
  iDoTF(0, BI(a[0]));
  return 1.0;
}
double Pb663(const double* a) {
  AddWnTxt(BI(a[0]), " ");
  return 1.0;
}
// Every face of the old block in use goes to the new block.
double Pb664(const double* a) {
  int32_t nb = BI(a[0]), ob = BI(a[1]);
  if (!BlkInRange(nb, "RenumBlkFaces") || !BlkInRange(ob, "RenumBlkFaces")) return 0.0;
  RenumBlkFaces(ob, nb);
  return 1.0;
}
double Pb665(const double*) { return 1.0; }
double Pb666(const double* a) { return D(SetFaceVertices(BI(a[0]), BI(a[1]), a[2], a[3], a[4])); }
double Pb667(const double* a) {
  AddWnTxt(BI(a[0]), " ");
  return 1.0;
}
double Pb668(const double* a) {
  AddWnTxt(BI(a[0]), "|");
  return 1.0;
}
double Pb669(const double* a) { return D(IfVarInTzTzmx(BU(a[0]), BU(a[1]))); }
double Pb670(const double* a) { return D(IfTzmxIncr(BU(a[0]))); }
double Pb671(const double* a) {
  PutToOldTzmx(BU(a[0]));
  return 1.0;
}
double Pb672(const double*) {
  SaveBaseInMem();
  return 1.0;
}
double Pb673(const double*) {
  RestoreBaseInMem();
  return 1.0;
}
double Pb678(const double* a) {
  int32_t b = BI(a[3]);
  return BlkInRange(b, "IfPoiInBlk") ? D(IfPoiInBlk(a[0], a[1], a[2], b)) : 0.0;
}
double Pb679(const double* a) {
  using namespace entryrows;
  int32_t f = BI(a[0]), j = BI(a[1]);
  if (!Face(f, "PutFaceVal") || !Pos(j, "PutFaceVal")) return 0.0;
  rbpf[f][j] = a[2];
  return a[2];
}
double Pb680(const double* a) {
  int32_t f = BI(a[0]);
  if (!entryrows::Face(f, "PutFaceBlk")) return 0.0;
  rblay[f] = (int16_t)BI(a[1]);
  return a[1];
}
double Pb681(const double* a) {
  int32_t f = BI(a[0]);
  return entryrows::Face(f, "FaceKind") ? D((int8_t)rbft[f]) : 0.0;
}
double Pb682(const double* a) {
  int32_t f = BI(a[0]);
  if (!entryrows::Face(f, "PutFaceKind")) return 0.0;
  rbft[f] = (uint8_t)BI(a[1]);
  return a[1];
}
double Pb683(const double*) { return PolyEnd; }
double Pb684(const double*) { return D(FaceLen); }
double Pb685(const double* a) { return sflpGetpn(BI(a[0]), BI(a[1])); }
double Pb686(const double* a) {
  sflppn(BI(a[0]), BI(a[1]), a[2]);
  return a[2];
}
double Pb687(const double*) { return D(iTimerT); }
double Pb688(const double* a) {
  iTimerT = BI(a[0]);
  return D(iTimerT);
}
double Pb689(const double*) { return D(dReadFW()); }
double Pb690(const double*) { return D(iReadFW()); }
double Pb691(const double*) { return D(CountFreeChain()); }
double Pb692(const double*) { return (double)tz; }
double Pb698(const double*) {
  SaveGeomSlot3();
  return 1.0;
}
double Pb699(const double*) {
  RestoreGeomSlot3();
  return 1.0;
}
double Pb700(const double*) { return D(DrawMode); }
double Pb701(const double* a) {
  const double m = a[0];
  DrawMode = m > -1e9 && m < 1e9 ? (int)m : 0;
  return m;
}
double Pb702(const double*) { return D(RunMode); }
double Pb703(const double*) {
  ClrPoiDefs2();
  return 1.0;
}
double Pb704(const double*) {
  ClrFaceDefs();
  return 1.0;
}
double Pb705(const double*) {
  ClrBlkDefs();
  return 1.0;
}
double Pb706(const double*) {
  ClrVarDefs();
  return 1.0;
}
double Pb707(const double* a) {
  return D(DrwLineNodes(BI(a[0]), a[1], a[2], a[3], a[4], a[5], a[6], BI(a[7])));
}
double Pb708(const double* a) { return D(DrwCrossNodes(BI(a[0]), a[1], a[2], a[3], BI(a[4]), a[5])); }
double Pb709(const double* a) { return D(DrwLinkNodes(BI(a[0]), BI(a[1]), BI(a[2]))); }
double Pb710(const double* a) { return D(DrwPoiDefLine(BI(a[0]), BI(a[1]), BI(a[2]))); }
// The axis display switch takes any whole number; a value that is none is
// refused and the switch stays.
double Pb711(const double* a) {
  const int32_t s = BI(a[0]);
  if (s == IdxNone) {
    ReportOvr("SetiDAxis", "s", s);
    return 0.0;
  }
  AxisMode = s;
  return D(AxisMode);
}
double Pb712(const double* a) {
  BlkDefSw = BI(a[0]);
  return a[0];
}
double Pb713(const double* a) {
  int32_t w = BI(a[0]);
  return WinOk(w, "WinScale") ? WinScale[w] : 0.0;
}
// A scale of 0 would put every point of the window's view on its centre and
// divide by nothing on the way back: refused.
double Pb714(const double* a) {
  int32_t w = BI(a[0]);
  if (!WinOk(w, "SetWinScale")) return 0.0;
  if (!(a[1] != 0.0) || !std::isfinite(a[1])) {
    ReportOvr("SetWinScale", "scale", 0);
    return 0.0;
  }
  WinScale[w] = a[1];
  return a[1];
}
double Pb715(const double* a) {
  int32_t w = BI(a[0]);
  if (!WinOk(w, "WinObReprPoi")) return 0.0;
  for (int i = 0; i < 3; i++) ResultPoi[i] = WinObReprPoi[w][i];
  return 1.0;
}
double Pb716(const double* a) {
  int32_t w = BI(a[0]);
  if (!WinOk(w, "SetWinObReprPoi")) return 0.0;
  for (int i = 0; i < 3; i++) WinObReprPoi[w][i] = a[1 + i];
  return 1.0;
}
double Pb717(const double*) { return D(PrevGTWin); }
double Pb718(const double* a) {
  int32_t w = BI(a[0]), j = BI(a[1]);
  if (!WinOk(w, "WinAxisPoi") || !entryrows::ViewPoi(j, "WinAxisPoi")) return 0.0;
  for (int i = 0; i < 3; i++) ResultPoi[i] = WinAxis[w][j][i];
  return 1.0;
}
double Pb719(const double* a) {
  int32_t w = BI(a[0]), j = BI(a[1]);
  if (!WinOk(w, "SetWinAxisPoi") || !entryrows::ViewPoi(j, "SetWinAxisPoi")) return 0.0;
  for (int i = 0; i < 3; i++) WinAxis[w][j][i] = a[2 + i];
  return 1.0;
}

// Two-arm operations, the block files and the motion file.
double Pb550(const double* a) {
  return D(TwoArmsOperation4(BI(a[0]), BI(a[1]), a[2], a[3], a[4], BI(a[5]), BI(a[6]), BI(a[7])));
}
double Pb551(const double* a) {
  return D(TwoArmsOperation4B(BI(a[0]), BI(a[1]), a[2], a[3], a[4], a[5], a[6], BI(a[7]), BI(a[8])));
}
double Pb553(const double* a) {
  PutNumToRbBlksToFile(BI(a[0]), BI(a[1]));
  return 1.0;
}
double Pb554(const double* a) {
  SetBlkFileMode(IdxOf(a[0]));
  return a[0];
}
double Pb555(const double* a) { return D(RAcF(BI(a[0]), BI(a[1]), a[2], BI(a[3]), BI(a[4]))); }
double Pb559(const double* a) { return D(ApAcF(BI(a[0]), BI(a[1]), BI(a[2]), a[3], BI(a[4]), BI(a[5]))); }
double Pb560(const double* a) {
  entryrows::Notice("sfsf9");
  ClRpA(BI(a[0]), BI(a[1]));
  return 1.0;
}
double Pb561(const double*) { return D(ClearJActionFile()); }
double Pb563(const double*) { return D(ClearJActionNwFile()); }
double Pb565(const double* a) { return D(ClrAxEtcBlkNum(BI(a[0]))); }
double Pb566(const double* a) { return D(DelBlkRpbf(BI(a[0]), BI(a[1]), BI(a[2]))); }
double Pb567(const double* a) { return D(CopyRpbfArea(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]), BI(a[4]))); }
double Pb568(const double* a) { return D(CopyAxEtcBlkNum(BI(a[0]), BI(a[1]))); }
double Pb571(const double*) { return D(ClearJAxisNwFile()); }
double Pb572(const double* a) { return D(ApAxF(BI(a[0]), BI(a[1]), BI(a[2]))); }
double Pb573(const double* a) { return D(RsAxF(BI(a[0]), BI(a[1]), BI(a[2]))); }
double Pb574(const double*) { return D(ClearJAxisFile()); }
double Pb575(const double* a) {
  jCopyFile(BI(a[0]));
  return 1.0;
}
double Pb581(const double* a) { return D(CopyRpbfByNew(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]), BI(a[4]))); }
double Pb674(const double*) { return D(rbCandTenDeg); }
double Pb675(const double* a) {
  rbCandTenDeg = BI(a[0]);
  return 1.0;
}
double Pb693(const double*) {
  entryrows::Notice("ClrFM2Top");
  return D(ClrFM2());
}
double Pb694(const double*) {
  ApndF2End();
  return 1.0;
}
double Pb695(const double* a) { return D(ApndF2(BU(a[0]), a[1], BU(a[2]), BI(a[3]), a[4], a[5], a[6])); }
double Pb696(const double* a) { return D(DoFAM2(BU(a[0]), BI(a[1]))); }
double Pb697(const double* a) {
  DoF2TRRB(BU(a[0]), BI(a[1]), a[2], a[3]);
  return 1.0;
}
