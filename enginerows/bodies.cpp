// The bodies of the built-in primitives 367 to 548 that have a compiled-code
// entry: each gets its arguments converted (integers as whole numbers, the
// others as they came) and gives its routine's result; the row's forms make
// the interpreted result and the entry's result of it (primitives.def).
//
// A body that indexes a table itself checks the index first: a block, face,
// window or arm point out of its table is reported ("Er<where>Ovr.<what>=")
// and nothing is written. Every other index goes to a routine that checks it.
#include <cmath>
#include <cstdio>

#include "enginerows/enginerows.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "translator/translator.h"

double ArmPoiTable[ArmPoiMax][3];

namespace bodies {

// Rows 369 to 371: coordinate c of arm point i + 1 := v, the point held to
// the table (i from -1 to 38).
double SetArmPoi(const double* a, int c, const char* where) {
  int32_t p = BI(a[1]);
  if (p < -1 || p > ArmPoiMax - 2) {
    ReportOvr(where, "i", p);
    return 0.0;
  }
  ArmPoiTable[p + 1][c] = a[0];
  return 1.0;
}

}  // namespace bodies

int AryToRbe(uint32_t ring) {
  if (!CellArgOk(ring)) return 0;
  UL c = ring;
  for (int k = 0; k < 9; k++) {
    c = tp[c];
    if (!LinkOk(c)) return 0;
    double v = 0.0;
    if (c != ring && GetVarNumber(tc[c])) {
      v = VarNumber;
    } else {
      ErMsg("Er.AryToRbe ");
    }
    rbe[k] = v;
  }
  return 1;
}

double Pb367(const double* a) {
  int32_t f = BI(a[0]);
  return FaceInRange(f, "DistPoiToFacePlane") ? DistPoiToFacePlane(f, a[1], a[2], a[3]) : 0.0;
}
double Pb369(const double* a) { return bodies::SetArmPoi(a, 0, "SetArmPoiX"); }
double Pb370(const double* a) { return bodies::SetArmPoi(a, 1, "SetArmPoiY"); }
double Pb371(const double* a) { return bodies::SetArmPoi(a, 2, "SetArmPoiZ"); }
double Pb374(const double* a) {
  ShowFace(BI(a[0]));
  return 1.0;
}
double Pb379(const double* a) {
  int32_t b = BI(a[0]);
  if (BlkInRange(b, "RotBlkLowAx")) RotBlkLowAx(b, BI(a[1]), a[2]);
  return 1.0;
}
double Pb380(const double* a) {
  SaveGroupSlot1(BI(a[0]));
  return 1.0;
}
double Pb381(const double* a) {
  RestoreGroupSlot1(BI(a[0]));
  return 1.0;
}
double Pb382(const double* a) {
  for (int i = 0; i < 3; i++) rbMovePoiXYZ[i] = a[i];
  return 1.0;
}
double Pb386(const double* a) {
  int32_t w = BI(a[0]);
  if (WinOk(w, "DrawCross3D")) DrawCross3D(w, BI(a[1]), a[2], a[3], a[4], a[5]);
  return 1.0;
}
double Pb387(const double* a) {
  int32_t w = BI(a[0]), f = BI(a[2]);
  if (WinOk(w, "DrawFaceAsGroup") && FaceInRange(f, "DrawFaceAsGroup")) DrawFaceAsGroup(w, BI(a[1]), f);
  return 1.0;
}
double Pb388(const double* a) {
  int32_t w = BI(a[0]);
  if (WinOk(w, "DrawLine3D")) DrawLine3D(w, BI(a[1]), a[2], a[3], a[4], a[5], a[6], a[7]);
  return 1.0;
}
double Pb390(const double* a) {
  int32_t w = BI(a[0]), b = BI(a[2]);
  if (WinOk(w, "DrawBlkAxisCrossesCol") && BlkInRange(b, "DrawBlkAxisCrossesCol"))
    DrawBlkAxisCrossesCol(w, BI(a[1]), b);
  return 1.0;
}
// The fraction is made whole (toward zero) before the drawing takes it.
double Pb391(const double* a) {
  int32_t w = BI(a[0]), b = BI(a[2]);
  if (WinOk(w, "DrawBlkAxisPoiCross") && BlkInRange(b, "DrawBlkAxisPoiCross"))
    DrawBlkAxisPoiCross(w, BI(a[1]), b, BI(a[3]), ConvArgT(a[4]));
  return 1.0;
}
double Pb395(const double* a) {
  ShowNode(BI(a[0]));
  return 1.0;
}
double Pb396(const double* a) {
  int32_t b = BI(a[0]);
  if (BlkInRange(b, "RotateBodySide")) RotateBodySide(b, BI(a[1]), a[2]);
  return 1.0;
}
double Pb397(const double* a) {
  CopyNode(BI(a[0]), BI(a[1]));
  return 1.0;
}
double Pb398(const double* a) {
  BlkAxisPoiToNode(BI(a[0]), BI(a[1]), BI(a[2]));
  return 1.0;
}

double Pb401(const double*) { return D(rbCenPoi1); }
double Pb402(const double*) { return D(rbCenPoi2); }
double Pb403(const double*) { return D(rbCenPoi3); }
double Pb404(const double*) { return D(NewNodeNum()); }
double Pb405(const double* a) { return D(ShowNodeTrace(BI(a[0]))); }
double Pb406(const double* a) { return D(PoiOnLineRatio(BI(a[0]), BI(a[1]), a[2])); }
double Pb407(const double* a) { return D(RotBlk(BU(a[0]), BI(a[1]), a[2])); }
double Pb410(const double*) {
  sVx2VarStrAll(0);
  return 1.0;
}
double Pb411(const double*) {
  sVx2VarStrAll(1);
  return 1.0;
}
double Pb412(const double*) {
  VarexTest();
  return 1.0;
}
double Pb413(const double* a) {
  SetPrnXY(BI(a[0]), BI(a[1]));
  return 1.0;
}
double Pb414(const double* a) { return D(GiveRfrs((UL)BI(a[0]), BI(a[1]))); }
double Pb415(const double*) {
  ReadRephraserFileSA();
  return 1.0;
}
double Pb416(const double*) { return (double)WordCode(":="); }
double Pb417(const double* a) {
  ReloFF(a[0], a[1], a[2], a[3], a[4], a[5], BI(a[6]));
  return 1.0;
}
double Pb419(const double*) {
  CopyBakToRbe();
  return 1.0;
}
double Pb421(const double*) { return rbBlkVol; }
double Pb422(const double* a) { return D(RbconvBetween(a[0], a[1], a[2], a[3], a[4], a[5], BI(a[6]))); }
double Pb423(const double* a) { return GroupCollisionDepth(BI(a[0]), BI(a[1])); }
double Pb424(const double*) {
  SaveGeomSlot1();
  return 1.0;
}
double Pb425(const double*) {
  SaveGeomSlot4();
  return 1.0;
}
double Pb426(const double*) {
  RestoreGeomSlot1();
  return 1.0;
}
double Pb427(const double*) { return D(rbColFace); }
double Pb428(const double*) { return D(rbColVx); }
double Pb429(const double* a) { return GetRbpfValW(BI(a[0]), BI(a[1])); }
double Pb430(const double*) { return D(rbColCrossFace); }
double Pb433(const double* a) { return D(If2LinesCross(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]))); }
double Pb435(const double* a) {
  SetPlaneNodes(BI(a[0]), BI(a[1]), BI(a[2]));
  return 1.0;
}
// Outside -1 to 1 the arc sine has no value; the argument is held to the
// range (and a NaN gives 0), so no NaN comes back to be used as an index.
double Pb436(const double* a) {
  double x = a[0];
  return x == x ? std::asin(x < -1 ? -1 : x > 1 ? 1 : x) : 0.0;
}
double Pb438(const double* a) {
  rbSkipTheElimRotPoi = BI(a[0]);
  return D(rbSkipTheElimRotPoi);
}
double Pb439(const double* a) {
  AddElimPoi(a[0], a[1], a[2]);
  return 1.0;
}
double Pb441(const double* a) {
  rbElimPar[0] = BI(a[0]);
  rbElimPar[1] = BI(a[1]);
  return 1.0;
}
double Pb445(const double* a) { return D(CrossOf2Lines(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]))); }

// The test trace reads the argument slots of the running built-in verb.
double Pb451(const double*) {
  TraceNewLine();
  TraceNumber("Test07AUG2", 0);
  PrnText("\n Test07AUG2 ");
  TraceNewLine();
  TraceNumber("Test07AUG2.Test09DEC4A", 0);
  const char* labels[3] = {"arg1.cd3.oADN0=", "arg2.cd4.oADN1=", "arg3.cd5.oADN2="};
  for (int k = 0; k < 3; k++) {
    TraceNewLine();
    TraceNumber(labels[k], ArgX(k));
  }
  return 1.0;
}
double Pb452(const double* a) {
  TraceNumPair(a[0]);
  return a[0];
}
double Pb454(const double*) {
  TraceSw = 0;
  return 1.0;
}
double Pb455(const double*) {
  TraceSw = 1;
  return 1.0;
}
double Pb456(const double* a) { return D(AddPoiToList(a[0], a[1], a[2])); }
double Pb457(const double*) {
  ClearWorkList100();
  return 1.0;
}
double Pb458(const double* a) { return D(FindPoiInList(a[0], a[1], a[2])); }
double Pb461(const double* a) { return D(IntersectFaces(BI(a[0]), BI(a[1]), BI(a[2]))); }
double Pb462(const double* a) { return D(CopyRbpfWork(BI(a[0]), BI(a[1]), BI(a[2]))); }
double Pb463(const double* a) { return D(SameFaceLens(BI(a[0]), BI(a[1]), BI(a[2]))); }
double Pb464(const double* a) { return D(WorkFacesEdgeNodes(BI(a[0]))); }
double Pb465(const double*) { return rbWorkEdgeLen1; }
double Pb466(const double*) { return rbWorkEdgeLen2; }
// The same routine as row 396.
double Pb475(const double* a) { return Pb396(a); }
double Pb476(const double* a) {
  rbMoveDeg = a[0];
  return rbMoveDeg;
}
double Pb477(const double* a) {
  rbMoveAxisNum = BI(a[0]);
  return D(rbMoveAxisNum);
}
double Pb478(const double* a) {
  rbWord478 = BI(a[0]);
  return D(rbWord478);
}
double Pb479(const double* a) {
  rbVecAngMode = BI(a[0]);
  return D(rbVecAngMode);
}
double Pb480(const double* a) {
  rbWord480 = BI(a[0]);
  return D(rbWord480);
}
double Pb481(const double*) {
  CopyAllBlkAxisToBak();
  return 1.0;
}
double Pb482(const double* a) {
  GetAxisXYZBak(BI(a[0]), BI(a[1]), BI(a[2]));
  return 1.0;
}
double Pb483(const double* a) {
  int32_t b = BI(a[0]);
  return BlkInRange(b, "OrthoBlkAxisPois") ? D(OrthoBlkAxisPois(b, BI(a[1]))) : 0.0;
}
// The lower axis of a block past the table is refused (reported, 0).
double Pb484(const double* a) {
  int32_t b = BI(a[0]);
  return BlkInRange(b, "LowerAxisNum") ? D(rbLowerAxis[b]) : 0.0;
}
double Pb485(const double* a) {
  UL r = BU(a[0]);
  return CellArgOk(r) ? D(IsEmptyRing(r)) : 0.0;
}
double Pb486(const double* a) { return D(ChkGar(BU(a[0]), BU(a[1]))); }
double Pb487(const double*) { return (double)ChkGarSteps; }
double Pb488(const double*) {
  SaveBlnPoiSlot1();
  return 1.0;
}
double Pb489(const double*) {
  RestoreBlnPoiSlot1();
  return 1.0;
}
double Pb490(const double* a) { return BlnStepScale(a[0]); }
double Pb491(const double*) {
  BBlnAll();
  return 1.0;
}
double Pb492(const double*) {
  rbMoveAxisOnly = 1;
  return 1.0;
}
double Pb493(const double*) {
  rbMoveAxisOnly = 0;
  return 0.0;
}
// A block outside the table stores nothing and still gives 1.
double Pb494(const double* a) {
  int32_t b = BI(a[0]);
  if ((uint32_t)b >= (uint32_t)BlkMax) return 1.0;
  rbBlnChkMark[b] = BI(a[1]);
  return D(rbBlnChkMark[b]);
}
double Pb495(const double*) {
  ClearBlnCheckMarks();
  return 1.0;
}
double Pb496(const double* a) { return D(SODistantBaloon(BI(a[0]), BI(a[1]))); }
double Pb497(const double* a) { return D(VerbTrue4(a[0], a[1], a[2], 0)); }
double Pb498(const double*) {
  SetAllBlnFlags();
  return 1.0;
}
double Pb499(const double* a) { return D(PBPR(BI(a[0]), BI(a[1]), a[2], a[3], a[4], a[5])); }
double Pb500(const double* a) { return D(PBBUA(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]), BI(a[4]), BI(a[5]))); }
double Pb501(const double* a) {
  int32_t b = BI(a[0]);
  SetBlnCount(b, BI(a[1]));
  return BlkInRange(b, "SetBlnCount") ? D(rbBlnPoiMax[b]) : 0.0;
}
double Pb502(const double* a) {
  int32_t b = BI(a[0]), p = BI(a[1]);
  SetBlnFlag(b, p, BI(a[2]));
  return (uint32_t)b < (uint32_t)BlkMax && (uint32_t)p < (uint32_t)BlnMax ? D(rbBlnState[b][p]) : 0.0;
}
double Pb503(const double* a) {
  SetBalnToWcs(BI(a[0]), BI(a[1]), BI(a[2]));
  return 1.0;
}
double Pb504(const double* a) {
  PlusXYZTBMP(BI(a[0]), BI(a[1]), a[2], a[3], a[4], BI(a[5]));
  return 1.0;
}
double Pb505(const double* a) {
  PutBlnOType(BI(a[0]), BI(a[1]));
  return 1.0;
}
double Pb506(const double*) {
  ClearBlnCounts();
  return 1.0;
}
// Rows 507 to 516 name their block by its word; the routines answer a word
// that names no block with their neutral value.
double Pb507(const double* a) { return D(SBFOWT(BU(a[0]), BI(a[1]))); }
double Pb508(const double* a) { return D(SBFFV(BU(a[0]), a[1], a[2], a[3])); }
double Pb509(const double* a) { return D(OpFace(BU(a[0]), BI(a[1]))); }
double Pb510(const double*) {
  SaveAllBlkAxis();
  return 1.0;
}
double Pb511(const double* a) { return D(BlkLayDire(BU(a[0]))); }
double Pb512(const double* a) { return PropUp(BU(a[0])); }
double Pb513(const double* a) { return D(BlkMotionVecSvJ(a[0], a[1], a[2], BU(a[3]))); }
double Pb514(const double* a) { return ArmF(a[0], a[1], a[2], BU(a[3]), BI(a[4]), a[5]); }
double Pb515(const double* a) { return D(TouchPoi(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]))); }
double Pb516(const double*) { return D(TouchPoiCount()); }
// Run twice, the vertex order of the face is back as it was.
double Pb517(const double* a) {
  int32_t f = BI(a[0]);
  if (FaceInRange(f, "FaceVertexCount")) InvtFace(f);
  return 1.0;
}
double Pb518(const double* a) {
  RestoreBlkAxisFromBak(BI(a[0]));
  return 1.0;
}
double Pb519(const double* a) {
  BlkAxisPoiSum(BI(a[0]), BI(a[1]), BI(a[2]));
  return 1.0;
}
double Pb520(const double* a) {
  ProjectNodeOn3Nodes(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]));
  return 1.0;
}
double Pb521(const double* a) { return D(GetFaceVertex(BI(a[0]), BI(a[1]))); }
double Pb522(const double* a) { return D(NextFaceNumInBlk(BI(a[0]), BI(a[1]))); }
double Pb523(const double* a) { return D(IfNormalsAlign(BI(a[0]), BI(a[1]), a[2])); }
double Pb524(const double* a) { return D(FaceBBox(BI(a[0]))); }
double Pb525(const double*) { return D(MaxFaceNum()); }
double Pb526(const double* a) {
  ClearFaceVal(BI(a[0]), BI(a[1]));
  return 1.0;
}
double Pb527(const double* a) {
  RestoreBlkAxisPoi(BI(a[0]), BI(a[1]));
  return 1.0;
}
double Pb528(const double* a) {
  int32_t w = BI(a[0]);
  if (WinOk(w, "DrawAllPlanesWinAt")) DrawAllPlanesWinAt(w, a[1], a[2], a[3], BI(a[4]), BI(a[5]), a[6]);
  return 1.0;
}
double Pb529(const double* a) {
  RotPoiAroundAxis(BI(a[0]), BI(a[1]), a[2], a[3], a[4], a[5]);
  return 1.0;
}
double Pb530(const double* a) { return D(SetBlkAxisPoiChk(BI(a[0]), BI(a[1]), a[2], a[3], a[4])); }
double Pb531(const double*) {
  SaveGeomSlot2();
  return 1.0;
}
double Pb532(const double*) {
  RestoreGeomSlot2();
  return 1.0;
}
double Pb533(const double*) { return D(rReadInRephraseeFileToWordsInN()); }
double Pb534(const double*) { return D((int16_t)SplitLine()); }
double Pb535(const double* a) { return D(rDCodesInToAry((UL)BI(a[0]))); }
double Pb536(const double* a) { return D(rDWordsInNToDWordsIn(BI(a[0]))); }
double Pb537(const double* a) {
  ShowRfrs(BI(a[0]));
  return 1.0;
}
double Pb538(const double*) {
  ShowDWordsIn();
  return 1.0;
}
double Pb539(const double*) {
  ShowDCodesIn();
  return 1.0;
}
double Pb540(const double*) {
  ShowRfr3();
  return 1.0;
}
double Pb541(const double*) {
  SaveWordsIn();
  return 1.0;
}
double Pb542(const double*) { return D(ApplyRephrasings()); }
double Pb543(const double*) {
  ClearPrimitiveUse();
  return 1.0;
}
double Pb544(const double*) {
  ChkPV();
  return 1.0;
}
double Pb545(const double* a) {
  DrawRectByCol(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]), BI(a[4]));
  return 1.0;
}
double Pb546(const double*) { return NowTime(); }
double Pb547(const double* a) {
  ShowNowTime(a[0]);
  return 1.0;
}
double Pb548(const double* a) {
  TraceCellRow(BU(a[0]));
  return 1.0;
}

// Arms, palms and two-arm operations. The arm chain is the table of rows 369
// to 371, whose point i + 1 a caller writes as point i: the routines see it
// from its second point on.
double Pb366(const double* a) { return jCalcTh(ArmPoiTable + 1, ArmPoiMax - 1, BI(a[0]), BI(a[1])); }
double Pb368(const double* a) { return jArmPowToX(a[0], a[1], a[2], a[3], BI(a[4]), a[5], a[6], a[7], a[8]); }
double Pb372(const double* a) {
  return D(ArmCol(ArmPoiTable + 1, ArmPoiMax - 1, (uint32_t)(a[0] < 0 ? 40 : BI(a[0])), BI(a[1])));
}
double Pb373(const double*) { return D(rbArmColSeg); }
double Pb375(const double* a) { return D(IfVecAlongFaceNormal(BI(a[0]), a[1], a[2], a[3], a[4], a[5], a[6])); }
double Pb376(const double* a) { return D(PalmOri(BU(a[0]), BU(a[1]))); }
double Pb377(const double* a) { return D(GetCandPoisInTwoArmsOpe(BU(a[0]), BU(a[1]), a[2], a[3], a[4], BI(a[5]))); }
double Pb378(const double* a) { return D(LayRoboAtPoi(BI(a[0]), BI(a[1]), a[2], a[3], a[4])); }
double Pb383(const double*) { return rbPalmOriDeg[0]; }
double Pb384(const double*) { return rbPalmOriDeg[1]; }
double Pb385(const double*) { return rbPalmOriDeg[2]; }
double Pb389(const double* a) { return D(TwoArmsOpe(BU(a[0]), BU(a[1]), a[2], a[3], a[4], BI(a[5]), BI(a[6]))); }
double Pb392(const double* a) {
  rbPPTCandNum = BI(a[0]);
  return 1.0;
}
double Pb393(const double* a) {
  rbPPTCandIdx = BI(a[0]);
  return 1.0;
}
double Pb394(const double* a) {
  int32_t keep = rgh;
  PrePalmTArm(BU(a[0]), BI(a[1]), BU(a[2]), BU(a[3]), BI(a[4]), a[5]);
  rgh = keep;
  return 1.0;
}
double Pb400(const double* a) { return D(MB5PHead(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]), BI(a[4]))); }
double Pb408(const double*) { return D(SaveGeoFiles()); }
double Pb409(const double*) { return D(LoadGeoFiles()); }
double Pb453(const double* a) { return GRDB0(BI(a[0]), BI(a[1]), BI(a[2]), BI(a[3]), BI(a[4])); }
double Pb459(const double*) {
  SetPalmOnce();
  return 1.0;
}
double Pb460(const double* a) {
  SetAimPoi(a[0], a[1], a[2]);
  return 1.0;
}
double Pb467(const double*) { return rbPalmRollDeg; }
double Pb468(const double*) { return rbPoiAngBDeg; }
double Pb469(const double*) { return rbPoiAngADeg; }
double Pb470(const double* a) { return D(TwoArmsOperationStW(BI(a[0]), BI(a[1]), a[2], a[3], a[4], BI(a[5]), BI(a[6]))); }
double Pb471(const double* a) { return D(PoiAnglesInBlkAxis(BI(a[0]), a[1], a[2], a[3])); }
double Pb472(const double* a) { return D(PalmOri12StW(BU(a[0]), BU(a[1]))); }
double Pb473(const double* a) { return D(PalmOri3StW(BU(a[0]), BU(a[1]))); }
double Pb474(const double* a) { return D(RotBlkTillFingerAng0(BU(a[0]), a[1])); }
