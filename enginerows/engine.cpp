// Built-in primitives 300 to 365 and the rows of 399 to 450 that have no
// compiled-code entry: faces, blocks, nodes, the result point, the matrix rbe
// and run-time declarations, each handing its arguments to one routine of
// the geometry kernel, the robot code or the drawing.
//
// Numbers that name a block, face, window or axis point travel the kernel's
// checked road (IdxOf): a value past 32 bits, a NaN or an infinity becomes a
// number that no table accepts. A row that indexes a table itself checks the
// index first; a row whose routine compiled words also reach goes through the
// routine's checked wrapper (checked.cpp); every other index is checked by
// the routine that uses it.
#include <cmath>
#include <cstdio>

#include "enginerows/enginerows.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "translator/translator.h"

void PvSetPrimParms(const PrimCall&) {
  SetPrimSize(ArgX(0), ArgX(1), ArgX(2), ArgX(3), ArgX(4));
  SetCode(BU(ConvArgT(ArgX(0))));
}

void PvBuildPrimitive(const PrimCall&) {
  DefPrimChk(ArgX(0), ArgX(1), "BuildPrimitive");
  SetNumber(D(ArgIdx(1)));
}

namespace engine {

// Nine numbers of a ring, in ring order; a short ring meets its head (no
// number: 0.0) and goes on with its first cell. False when the ring is no
// cell in use or a link leaves the store.
bool NineOfRing(UL ring, double* v) {
  if (!CellArgOk(ring)) return false;
  UL c = ring;
  for (int k = 0; k < 9; k++) {
    c = tp[c];
    if (!LinkOk(c)) return false;
    v[k] = c != ring && GetVarNumber(tc[c]) ? VarNumber : 0.0;
  }
  return true;
}

}  // namespace engine

void PvSetBlkAxisPoi(const PrimCall&) {
  int32_t b = ArgIdx(0), p = ArgIdx(1);
  double v[9];
  if (BlkInRange(b, "SetBlkAxisPoi") && IdxIn(p, AxPoiMax - 2, "SetBlkAxisPoi", "poi", -1) >= 0 &&
      engine::NineOfRing(ArgC(2), v))
    for (int k = 0; k < 3; k++) SetBlkAxisPoi(b, p + k, v[3 * k], v[3 * k + 1], v[3 * k + 2]);
  SetNumber(D(p) + 2);
}

void PvSetLowerLink(const PrimCall&) {
  SetLowerLink(ArgIdx(0), ArgIdx(1), ArgIdx(2));
  SetNumber(D(ArgIdx(1)));
}

void PvInitFaceBlkTable(const PrimCall&) {
  InitFaceBlkTable();
  SetCode(ArgC(2));
}

void PvDF2(const PrimCall&) {
  DF2(ArgIdx(0), ArgIdx(1), ArgIdx(2));
  SetCode(ArgC(2));
}

void PvGetRbpfl(const PrimCall&) { SetNumber(D(rbpfl)); }

// The face count and the face limit of the collision tests, held to the
// table so that a later walk over the faces stays inside it.
void PvSetRbpfl(const PrimCall&) {
  SetFaceCountChk(ArgX(0), "SetRbpfl");
  SetNumber(D(ArgIdx(0)));
}

void PvCopyRbgToRbgnc(const PrimCall&) {
  CopyRbgToRbgnc();
  SetCode(1);
}

void PvClearRbgs(const PrimCall&) {
  ClearRbgs();
  SetCode(1);
}

void PvBusyWait(const PrimCall&) {
  BusyWait(ArgIdx(0));
  SetNumber(D(ArgIdx(0)));
}

void PvCLRW(const PrimCall&) {
  CLRWChk(ArgX(0), "CLRW");
  SetNumber(D(ArgIdx(0)));
}

void PvDrawAllPlanesWin(const PrimCall&) {
  DrawAllPlanesWinChk(ArgX(0), "rbDrawAllPlanesWin");
  SetNumber(D(ArgIdx(0)));
}

void PvLocateArms(const PrimCall&) {
  LocateArmsChk(ArgX(0), "LocateArms");
  SetNumber(D(ArgIdx(0)));
}

void PvDrawBlkAxisCrosses(const PrimCall&) {
  DrawBlkAxisCrossesChk(ArgX(0), ArgX(1), "DrawBlkAxisCrosses");
  SetNumber(D(ArgIdx(1)));
}

void PvClearFaceBytes(const PrimCall&) {
  ClearFaceBytes();
  SetCode(1);
}

// A loop bound below 0, or no whole number at all, is refused: reported, the
// bound as it was, the number 0.
void PvSetMoveLoopCount(const PrimCall&) {
  int32_t n = ArgIdx(0);
  if (n < 0) {
    ReportOvr("SetMoveLoopCount", "n", ArgX(0));
    SetNumber(0.0);
    return;
  }
  MoveLoopCount = n;
  SetNumber(D(n));
}

void PvSetMotion(const PrimCall&) {
  rbMoveDeg = ArgX(0);
  for (int i = 0; i < 3; i++) rbMoveXYZ[i] = ArgX(1 + i);
  SetCode(1);
}

void PvRbMoveBlock2(const PrimCall&) {
  RbMoveBlock2Chk(ArgX(0), ArgIdx(1), "RbMoveBlock2");
  SetNumber(D(ArgIdx(0)));
}

void PvSetWinView(const PrimCall&) {
  SetWinViewChk(ArgX(0), ArgX(1), ArgX(2), ArgX(3), ArgX(4), ArgX(5), ArgX(6), "SetWinView");
  SetNumber(D(ArgIdx(0)));
}

void PvSeqCode(const PrimCall&) { SetNumber(1.0); }
void PvArg3Code(const PrimCall&) { SetNumber(60.0); }
void PvSemiCode(const PrimCall&) { SetNumber(10.0); }

void PvRegProgByAry(const PrimCall&) {
  UL w = ArgC(0), r = ArgC(1);
  if (CellArgOk(w) && CellArgOk(r)) RegProgByAry(w, r);
  SetNumber((double)w);
}

void PvFaceNumInBlk(const PrimCall&) { SetNumber(D(FaceNumInBlkChk(ArgX(0), "FaceNumInBlk"))); }

void PvNthFaceOfBlk(const PrimCall&) { SetNumber(D(NthFaceOfBlk(ArgC(0), ArgIdx(1)))); }
void PvFaceCountOfBlk(const PrimCall&) { SetNumber(D(FaceCountOfBlk(ArgC(0)))); }
void PvVerbTrue(const PrimCall&) { SetNumber(D(ArgIdx(0))); }
void PvBlkCenByNameW(const PrimCall&) { SetNumber(D(BlkCenByNameW(ArgC(0)))); }

void PvFcCen(const PrimCall&) {
  FcCen();
  SetNumber(0.0);
}

void PvLkCen(const PrimCall&) {
  LkCen(D(ArgIdx(0)), D(ArgIdx(1)));
  SetNumber(0.0);
}

void PvVerbFalse(const PrimCall&) { SetNumber(0.0); }
void PvDistOfBlks(const PrimCall&) { SetNumber(DistOfBlks(ArgC(0), ArgC(1))); }
void PvRetPoiX(const PrimCall&) { SetNumber(ResultPoi[0]); }
void PvRetPoiY(const PrimCall&) { SetNumber(ResultPoi[1]); }
void PvRetPoiZ(const PrimCall&) { SetNumber(ResultPoi[2]); }

void PvIfPoiInFace(const PrimCall&) {
  SetCodeTest(IfPoiInFaceChk(ArgX(0), ArgX(1), ArgX(2), ArgX(3), "IfPoiInFace") != 0);
}

void PvProjectPoiOnFacePlane(const PrimCall&) {
  ProjectPoiOnFacePlaneChk(ArgX(0), ArgX(1), ArgX(2), ArgX(3), "ProjectPoiOnFacePlane");
  SetCode(1);
}

// Axis point p + o of block b, as the compiled form reads it.
void PvGetAxisXYZ(const PrimCall&) {
  GetAxisXYZ(ArgIdx(0), ArgIdx(1), ArgIdx(2));
  SetCode(1);
}

// The result point takes the normal register also when the face gave none
// (then the normal before).
void PvFaceNormal(const PrimCall&) {
  int r = FaceNormalChk(ArgX(0), "FaceNormal");
  for (int i = 0; i < 3; i++) ResultPoi[i] = rbFaceNrm[i];
  SetCode(r ? 1 : 0);
}

void PvBlkVol(const PrimCall&) { SetNumber(BlkVolChk(ArgX(0), "BlkVol")); }

void PvFacePoiToRet(const PrimCall&) {
  FaceEdgeMidToRetChk(ArgX(0), ArgIdx(1), "FacePoiToRet");
  SetCode(1);
}

void PvShowFaceNum(const PrimCall&) {
  int32_t f = ArgIdx(0);
  char buf[48];
  snprintf(buf, sizeof buf, "l343.l1=%ld", (long)f);
  PrnText(buf);
  if (FaceInRange(f, "ShowFace")) ShowFace(f);
  SetCode(1);
}

void PvPutFacePoi(const PrimCall&) {
  PutFacePoiChk(ArgX(0), ArgIdx(1), ArgX(2), ArgX(3), ArgX(4), "PutFacePoi");
  SetCode(1);
}

void PvRetCode(const PrimCall&) { SetNumber((double)WordCode("ret")); }
void PvNodeCount(const PrimCall&) { SetNumber(D(NodeCount())); }

void PvNodeCountSet(const PrimCall&) {
  SetNodeCountChk(ArgX(0), "NodeCountSet");
  SetNumber(D(ArgIdx(0)));
}

void PvNodeX(const PrimCall&) { SetNumber(NodeX(ArgIdx(0))); }
void PvNodeY(const PrimCall&) { SetNumber(NodeY(ArgIdx(0))); }
void PvNodeZ(const PrimCall&) { SetNumber(NodeZ(ArgIdx(0))); }
void PvNewNode(const PrimCall&) { SetNumber(D(NewNode(ArgX(0), ArgX(1), ArgX(2)))); }
void PvPerpendicularFoot(const PrimCall&) { SetNumber(D(PerpendicularFoot(ArgIdx(0), ArgIdx(1), ArgIdx(2)))); }
void PvNodeDistance(const PrimCall&) { SetNumber(NodeDistance(ArgIdx(0), ArgIdx(1))); }
void PvRbconvxyz(const PrimCall&) { SetNumber(D(Rbconvxyz(ArgIdx(0)))); }

void PvAppendRbe(const PrimCall&) {
  UL r = ArgC(0);
  if (CellArgOk(r)) AppendRbe(r);
  SetNumber((double)r);
}

void PvAryToRbe(const PrimCall&) {
  UL r = ArgC(0);
  AryToRbe(r);
  SetNumber((double)r);
}

void PvAtan2(const PrimCall&) { SetNumber(std::atan2(ArgX(1), ArgX(0))); }

void PvRbeAxToAx(const PrimCall&) {
  UL r = ArgC(0);
  if (CellArgOk(r)) RbeAxToAx(r);
  SetNumber((double)r);
}

void PvSetFaceTriangle(const PrimCall&) {
  SetFaceTriangleChk(ArgX(0), ArgIdx(1), ArgIdx(2), ArgIdx(3), "SetFaceTriangle");
  SetNumber(D(ArgIdx(0)));
}

void PvCrossNodeLineFacePlane(const PrimCall&) {
  SetNumber(D(CrossNodeLineFacePlaneChk(ArgX(0), ArgIdx(1), ArgIdx(2), "CrossNodeLineFacePlane")));
}

// Rows 361, 363 and 364: the word becomes a verb defined in TLan (kind 4, 6
// or 5) through a kind cell of value 100 after its head; the T and L forms
// link the word's uses in the running program.
void PvDeclrPVb(const PrimCall& call) {
  const char* label = call.prim == 361 ? "iMs.DeclrPVbNINTR " : call.prim == 363 ? "iMs.DeclrPVbTINTR" : "iMs.DeclrPVbLINTR";
  int kind = call.prim == 361 ? 4 : call.prim == 363 ? 6 : 5;
  UL w = ArgC(0);
  TraceLabelNumber(label, 0);
  if (!CellArgOk(w)) {
    SetCode(w);
    return;
  }
  TraceWord(w);
  tb = w;
  tbe = TeKind;
  tbc = 100;
  UL before = tp[w];
  tim();
  if (tp[w] != before) SetWordKind(tp[w], kind);
  if (kind != 4 && call.prog != 0 && call.prog < DDTC && te[call.prog] != TeFree) LinkVrbArgsOf(call.prog, w);
  SetCode(w);
}

void PvTraceNum(const PrimCall&) {
  double x = ArgX(0);
  TraceNumber("", x);
  SetNumber(x);
}

void PvNodeCloserThan(const PrimCall&) { SetCodeTest(NodeCloserThan(ArgIdx(0), ArgIdx(1), ArgIdx(2), ArgX(3)) != 0); }

// Turns only the faces of block b about an axis of block a (SMPBlk).
void PvSMPBlk(const PrimCall&) { SetNumber(D(SMPBlk(ArgC(0), ArgC(1), ArgIdx(2), ArgX(3)))); }

void PvOrthoBlkAxis(const PrimCall&) { SetNumber(D(OrthoBlkAxisChk(ArgX(0), ArgIdx(1), "OrthoBlkAxis"))); }

// The projection and nearness test of the scene that is loaded; the
// statement's arguments play no part.
void PvGeometrySelfTest(const PrimCall&) { SetNumber((double)(uint32_t)GeometrySelfTest()); }

void PvAbsVal(const PrimCall&) {
  double x = ArgX(0);
  SetNumber(x >= 0 ? x : -x);
}

// The five nodes are nodes in use, else the row is reported and gives 0.
void PvAddFaceFromNodesChk(const PrimCall&) {
  int32_t n[5];
  for (int k = 0; k < 5; k++) {
    n[k] = ArgIdx(k);
    if (!NodeInUse(n[k], "AddFaceFromNodesChk")) {
      SetNumber(0.0);
      return;
    }
  }
  SetNumber(D(AddFaceFromNodesChk(n[0], n[1], n[2], n[3], n[4])));
}

void PvProjectNodeOnPlane(const PrimCall&) { SetNumber(D(ProjectNodeOnPlane(ArgIdx(0)))); }
void PvTripleSign(const PrimCall&) { SetNumber(D(TripleSign(ArgIdx(0), ArgIdx(1), ArgIdx(2), ArgIdx(3)))); }

// Outside -1 to 1 the arc cosine has no value; the argument is held to the
// range (and a NaN gives 0), so no NaN comes back to be used as an index.
void PvAcos(const PrimCall&) {
  double x = ArgX(0);
  SetNumber(x == x ? std::acos(x < -1 ? -1 : x > 1 ? 1 : x) : 0.0);
}

void PvClearElimPois(const PrimCall&) {
  jElimPoisLim = 0;
  SetNumber(1.0);
}

void PvGetRbpfVal(const PrimCall&) { SetNumber(GetRbpfVal(ArgIdx(0), ArgIdx(1))); }

// The owner of a face past the table is refused (reported, 0).
void PvGetRblay(const PrimCall&) { SetNumber(D(GetRblayChk(ArgX(0), "GetRblay"))); }

void PvIfPoiOnFace(const PrimCall&) { SetNumber(D(IfPoiOnFaceChk(ArgX(0), ArgX(1), ArgX(2), ArgX(3), "IfPoiOnFace"))); }

void PvSetFaceModeSw(const PrimCall&) {
  SetColExclFace(ArgIdx(0));
  SetNumber(1.0);
}

void PvGetFaceToWorkPoly(const PrimCall&) {
  GetFaceToWorkPolyChk(ArgX(0), "GetFaceToWorkPoly");
  SetNumber(1.0);
}

void PvOffsetFace(const PrimCall&) {
  OffsetFaceChk(ArgX(0), ArgX(1), "OffsetFace");
  SetNumber(1.0);
}

void PvPutWorkPolyToFace(const PrimCall&) {
  PutWorkPolyToFaceChk(ArgX(0), "PutWorkPolyToFace");
  SetNumber(1.0);
}
