// The engine wrappers of compiled code: thin shells over the geometry kernel,
// the robot code and the window drawing.
//
// A wrapper takes doubles and gives a double. A number that names a block,
// face, node, window or axis point becomes an integer by the kernel's checked
// road (IdxOf: +0.5, truncated; NaN and infinities give a number no table
// accepts), and a wrapper that indexes a table with it checks it first: a
// place out of its table is reported ("Er<where>Ovr.<what>=") and the wrapper
// gives 0 without calling its routine. A routine that an interpreted row
// also runs is reached through its checked wrapper (checked.cpp), which both
// call. The count setters hold the counts to
// their tables, so a later walk over blocks, faces or nodes stays inside them.
//
// A routine that leaves a point leaves it in the result point; the compiled
// caller reads it with sfResX, sfResY and sfResZ straight after, since every
// such routine writes the same three doubles. A wrapper whose routine is not
// built yet says so once and gives 0.
#include <cstdio>

#include "enginerows/enginerows.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "translator/translator.h"

namespace wrappers {

// int(x) of a result that is only handed back: +0.5, truncated, low 32 bits.
inline int32_t IntOf(double x) { return (int32_t)CodeOf(x); }

}  // namespace wrappers

// ---------------------------------------------------------------------------
// Engine state.

double sfResetEngState() {
  ResetGeoState();
  ResetMoveState();
  return 1.0;
}

double sfBlkCount() { return D(rbblknum); }

double sfSetBlkCount(double n) {
  int32_t k = SetBlkCountChk(n, "sfSetBlkCount");
  return k < 0 ? 0.0 : D(k);
}

double sfFaceCount() { return D(rbpfl); }

double sfSetFaceCount(double n) {
  int32_t k = SetFaceCountChk(n, "sfSetFaceCount");
  return k < 0 ? 0.0 : D(k);
}

double sfNodeCount() { return D(NodeCount()); }

double sfSetNodeCount(double n) {
  int32_t k = SetNodeCountChk(n, "sfSetNodeCount");
  return k < 0 ? 0.0 : D(k);
}

double sfResetCounter() {
  jElimPoisLim = 0;
  return 1.0;
}

double sfSetEngWord(double n) {
  int32_t f = FaceArg(n, "sfSetEngWord");
  if (f < 0) return 0.0;
  SetColExclFace(f);
  return 1.0;
}

double sfSetCollBlkLimit(double n) {
  int32_t k = IdxOf(n);
  if (k < 0) {
    ReportOvr("sfSetCollBlkLimit", "n", n);
    return 0.0;
  }
  rbGrpCnt = (uint32_t)k;
  return D(k);
}

double sfResX() { return ResultPoi[0]; }
double sfResY() { return ResultPoi[1]; }
double sfResZ() { return ResultPoi[2]; }

// ---------------------------------------------------------------------------
// Blocks.

double sfSetEngParm(double a, double b, double c, double d, double e) {
  SetPrimSize(a, b, c, d, e);
  return a;
}

double sfDefPrim(double k, double b) { return DefPrimChk(k, b, "sfDefPrim") ? D(IdxOf(b)) : 0.0; }

double sfSetBlkAxisPois(double b, double p, double r) {
  int32_t blk = BlkArg(b, "sfSetBlkAxisPois");
  if (blk < 0) return 0.0;
  int32_t pt = IdxArg(p, AxPoiMax - 2, "sfSetBlkAxisPois", "poi");
  if (pt < 0) return 0.0;
  UL ring = RtCell(r, "sfSetBlkAxisPois");
  if (ring == 0) return 0.0;
  // Nine steps along the ring; a shorter ring meets its head, which holds no
  // number (0.0), and goes on with its first cell.
  double v[9];
  UL c = ring;
  for (int k = 0; k < 9; k++) {
    c = tp[c];
    if (!LinkOk(c)) {
      ReportOvr("sfSetBlkAxisPois", "ring", r);
      return 0.0;
    }
    v[k] = c != ring && GetVarNumber(tc[c]) ? VarNumber : 0.0;
  }
  for (int k = 0; k < 3; k++) SetBlkAxisPoi(blk, pt + k, v[3 * k], v[3 * k + 1], v[3 * k + 2]);
  return D(pt + 2);
}

double sfLinkBlk(double l, double b, double x) { return D(SetLowerLink(IdxOf(l), IdxOf(b), IdxOf(x))); }

double sfSetBlkFaceVal(double b, double g) {
  using namespace wrappers;
  int32_t blk = BlkArg(b, "sfSetBlkFaceVal");
  if (blk < 0) return 0.0;
  SetBlkFaceGroup(IntOf(g), blk);
  return D(IntOf(g));
}

double sfLocateArms(double b) { return LocateArmsChk(b, "sfLocateArms") ? D(IdxOf(b)) : 0.0; }

double sfSetMoveParm(double a, double x, double y, double z) {
  rbMoveDeg = a;
  rbMoveXYZ[0] = x;
  rbMoveXYZ[1] = y;
  rbMoveXYZ[2] = z;
  return 1.0;
}

double sfRbMoveBlock2(double b, double s) {
  return RbMoveBlock2Chk(b, wrappers::IntOf(s), "sfRbMoveBlock2") ? D(IdxOf(b)) : 0.0;
}

double sfRbMoveParm(double t, double a, double b, double k, double amount, double g, double h) {
  int32_t blk = BlkArg(b, "sfRbMoveParm");
  if (blk < 0) return 0.0;
  rbMoveParm(t, IdxOf(a), blk, IdxOf(k), amount, IdxOf(g), IdxOf(h));
  return D(blk);
}

double sfMoveBlkByName(double n, double m, double s) {
  MoveBlkByName(CodeOf(n), IdxOf(m), s);
  return 0.0;
}

double sfBlkPairMove(double n, double m, double x, double d) { return D(SMPBlk(CodeOf(n), CodeOf(m), IdxOf(x), d)); }

double sfBlkCenter(double n) {
  UL w = CodeOf(n);
  BlkCenByName(w);
  return (double)w;
}

double sfBlkCenter2(double n) { return D(BlkCenByNameW(CodeOf(n))); }

double sfBlkVol(double b) { return BlkVolChk(b, "sfBlkVol"); }

double sfGetAxisXYZ(double b, double p, double o) { return D(GetAxisXYZ(IdxOf(b), IdxOf(p), IdxOf(o))); }

double sfOrthoBlkAxis(double b, double p) { return D(OrthoBlkAxisChk(b, IdxOf(p), "sfOrthoBlkAxis")); }

double sfDistOfBlks(double n, double m) { return DistOfBlks(CodeOf(n), CodeOf(m)); }

double sfFcCen(double) {
  FcCen();
  return 0.0;
}

double sfLkCen(double n, double m) {
  using namespace wrappers;
  LkCen(D(IntOf(n)), D(IntOf(m)));
  return 0.0;
}

double sfVerbTrue(double a, double) { return D(wrappers::IntOf(a)); }
double sfVerbFalse(double, double, double, double) { return 0.0; }

// ---------------------------------------------------------------------------
// Faces.

double sfFaceNormal(double f) { return D(FaceNormalChk(f, "sfFaceNormal")); }

double sfFaceRowVal(double f, double j) { return GetRbpfVal(IdxOf(f), IdxOf(j)); }

double sfFaceBlkNum(double f) { return D(GetRblayChk(f, "sfFaceBlkNum")); }
double sfFaceRowPoi(double f, double v) { return D(FaceEdgeMidToRetChk(f, IdxOf(v), "sfFaceRowPoi")); }

double sfSetFaceRowPoi(double f, double i, double x, double y, double z) {
  return D(PutFacePoiChk(f, IdxOf(i), x, y, z, "sfSetFaceRowPoi"));
}

double sfFaceOrdInBlk(double f) { return D(FaceNumInBlkChk(f, "sfFaceOrdInBlk")); }

double sfNthFaceOfBlk(double n, double k) { return D(NthFaceOfBlk(CodeOf(n), IdxOf(k))); }
double sfFaceCountOfBlk(double n) { return D(FaceCountOfBlk(CodeOf(n))); }

double sfCopyFaceVals() {
  CopyRbgToRbgnc();
  return 1.0;
}

double sfResetFaceVals() {
  ClearRbgs();
  return 1.0;
}

double sfClearFaceFlags() {
  ClearFaceBytes();
  return 1.0;
}

double sfInitFaceBlkTable(double, double, double c) {
  InitFaceBlkTable();
  return D(wrappers::IntOf(c));
}

double sfSaveFaceRow(double f) { return D(GetFaceToWorkPolyChk(f, "sfSaveFaceRow")); }
double sfFaceRowCalc(double f, double d) { return D(OffsetFaceChk(f, d, "sfFaceRowCalc")); }
double sfRestoreFaceRow(double f) { return D(PutWorkPolyToFaceChk(f, "sfRestoreFaceRow")); }

// A face out of the table gives NotFound, as a triangle not set does.
double sfNodeToFaceRow(double f, double a, double b, double c) {
  return SetFaceTriangleChk(f, IdxOf(a), IdxOf(b), IdxOf(c), "sfNodeToFaceRow") == NotFound ? 0.0 : D(IdxOf(f));
}

// Nodes a, b, c make the triangle, d the point of the line and e its vector;
// each must be a node in use.
double sfAddFaceFromNodes(double a, double b, double c, double d, double e) {
  const double x[5] = {a, b, c, d, e};
  int32_t n[5];
  for (int k = 0; k < 5; k++) {
    n[k] = IdxOf(x[k]);
    if (!NodeInUse(n[k], "sfAddFaceFromNodes")) return 0.0;
  }
  return D(AddFaceFromNodesChk(n[0], n[1], n[2], n[3], n[4]));
}

double sfPoiFaceTest(double x, double y, double z, double f) {
  int r = IfPoiInFaceChk(x, y, z, f, "sfPoiFaceTest");
  oifret = r ? 1 : 0;
  return D(r);
}

double sfPoiNearFaceTest(double x, double y, double z, double f) {
  return D(IfPoiOnFaceChk(x, y, z, f, "sfPoiNearFaceTest"));
}

double sfNewNodeTagged(double x, double y, double z, double f) {
  return D(ProjectPoiOnFacePlaneChk(x, y, z, f, "sfNewNodeTagged"));
}

double sfProjPoiOnFacePlane(double x, double y, double z, double f) {
  return D(ProjectPoiOnFacePlaneChk(x, y, z, f, "sfProjPoiOnFacePlane"));
}

// ---------------------------------------------------------------------------
// Nodes. The node routines check their node numbers themselves.

double sfNodeX(double n) { return NodeX(IdxOf(n)); }
double sfNodeY(double n) { return NodeY(IdxOf(n)); }
double sfNodeZ(double n) { return NodeZ(IdxOf(n)); }
double sfNewNode(double x, double y, double z) { return D(NewNode(x, y, z)); }
double sfPerpFoot(double a, double b, double c) { return D(PerpendicularFoot(IdxOf(a), IdxOf(b), IdxOf(c))); }
double sfNodeDist(double a, double b) { return NodeDistance(IdxOf(a), IdxOf(b)); }

double sfNodeCloserThan(double a, double b, double c, double d) {
  return D(NodeCloserThan(IdxOf(a), IdxOf(b), IdxOf(c), d));
}

double sfNodeSideTest(double a, double b, double c, double d) {
  int32_t keep = rgh;
  int r = TripleSign(IdxOf(a), IdxOf(b), IdxOf(c), IdxOf(d));
  rgh = keep;
  return D(r);
}

double sfBlkNodeRec(double f, double a, double b) {
  return D(CrossNodeLineFacePlaneChk(f, IdxOf(a), IdxOf(b), "sfBlkNodeRec"));
}

double sfFacePlane(double a) { return D(ProjectNodeOnPlane(IdxOf(a))); }
double sfRbconvxyz(double n) { return D(Rbconvxyz(IdxOf(n))); }

// ---------------------------------------------------------------------------
// The matrix rbe.

// The geometry's rotation matrix, row by row, as new number variables at the
// end of the ring.
void AppendRbe(UL ring) {
  for (int i = 0; i < 9; i++) AppendNumToRing(rbe[i], ring);
}

double sfApndMatrix(double r) {
  UL ring = RtCell(r, "sfApndMatrix");
  if (ring == 0) return 0.0;
  AppendRbe(ring);
  return (double)ring;
}

double sfAryToRbe(double r) {
  UL ring = RtCell(r, "sfAryToRbe");
  if (ring == 0 || !AryToRbe(ring)) return 0.0;
  return (double)ring;
}

double sfRbeAxToAx(double r) {
  UL ring = RtCell(r, "sfRbeAxToAx");
  if (ring == 0 || !RbeAxToAx(ring)) return 0.0;
  return (double)ring;
}

// ---------------------------------------------------------------------------
// Drawing.

double sfCLRW(double w) { return CLRWChk(w, "sfCLRW") ? D(IdxOf(w)) : 0.0; }
double sfDrawAllPlanesWin(double w) { return DrawAllPlanesWinChk(w, "sfDrawAllPlanesWin") ? D(IdxOf(w)) : 0.0; }

double sfDrawBlkAxisCrosses(double w, double b) {
  return DrawBlkAxisCrossesChk(w, b, "sfDrawBlkAxisCrosses") ? D(IdxOf(b)) : 0.0;
}

double sfSetWinView(double w, double a, double b, double c, double d, double e, double f) {
  return SetWinViewChk(w, a, b, c, d, e, f, "sfSetWinView") ? D(IdxOf(w)) : 0.0;
}

double sfShowFace(double n) {
  long f = (long)(int32_t)CodeOf(n);
  snprintf(MsgBuf, sizeof MsgBuf, "l343.l1=%ld", f);
  PrnMsg(MsgBuf);
  ShowFace((int32_t)f);  // checks the face number itself
  return 1.0;
}
