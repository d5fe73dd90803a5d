// The engine wrappers of compiled code: thin shells over the geometry kernel,
// the robot code and the window drawing.
//
// A wrapper takes doubles and gives a double. A number that names a block,
// face, node, window or axis point becomes an integer by the kernel's checked
// road (IdxOf: +0.5, truncated; NaN and infinities give a number no table
// accepts), and a wrapper that indexes a table with it checks it first: a
// place out of its table is reported ("Er<where>Ovr.<what>=") and the wrapper
// gives 0 without calling its routine. The count setters hold the counts to
// their tables, so a later walk over blocks, faces or nodes stays inside them.
//
// A routine that leaves a point leaves it in the result point; the compiled
// caller reads it with sfResX, sfResY and sfResZ straight after, since every
// such routine writes the same three doubles. A wrapper whose routine is not
// built yet says so once and gives 0.
#include <cstdio>

#include "geometry/geometry.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"
#include "tlan/primitives/primitives.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

namespace wrappers {

// int(x) of a result that is only handed back: +0.5, truncated, low 32 bits.
inline int32_t IntOf(double x) { return (int32_t)CodeOf(x); }

// The index that x names in a table of n places, or -1 after the report.
int32_t Idx(double x, int32_t n, const char* where, const char* what) { return IdxIn(x, n, where, what, -1); }

int32_t Blk(double x, const char* where) { return Idx(x, BlkMax, where, "blk"); }
int32_t Face(double x, const char* where) { return Idx(x, FaceMax, where, "face"); }
int32_t Win(double x, const char* where) { return Idx(x, ViewWinMax, where, "wn"); }

// A count held to its table: 0 to n; -1 after the report.
int32_t Count(double x, int32_t n, const char* where) { return Idx(x, n + 1, where, "n"); }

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
  int32_t k = wrappers::Count(n, BlkMax, "sfSetBlkCount");
  if (k < 0) return 0.0;
  rbblknum = (int16_t)k;
  return D(k);
}

double sfFaceCount() { return D(rbpfl); }

double sfSetFaceCount(double n) {
  int32_t k = wrappers::Count(n, FaceMax, "sfSetFaceCount");
  if (k < 0) return 0.0;
  rbpfl = k;
  rbpflBuilt = k;
  return D(k);
}

double sfNodeCount() { return D(NodeCount()); }

double sfSetNodeCount(double n) {
  int32_t k = wrappers::Count(n, NodeMax, "sfSetNodeCount");
  if (k < 0) return 0.0;
  NodeCountSet(k);
  return D(k);
}

double sfResetCounter() {
  jElimPoisLim = 0;
  return 1.0;
}

double sfSetEngWord(double n) {
  int32_t f = wrappers::Face(n, "sfSetEngWord");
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

double sfDefPrim(double k, double b) {
  int32_t blk = wrappers::Blk(b, "sfDefPrim");
  if (blk < 0) return 0.0;
  rbDefPrim(IdxOf(k), blk);
  return D(blk);
}

double sfSetBlkAxisPois(double b, double p, double r) {
  using namespace wrappers;
  int32_t blk = Blk(b, "sfSetBlkAxisPois");
  if (blk < 0) return 0.0;
  int32_t pt = Idx(p, AxPoiMax - 2, "sfSetBlkAxisPois", "poi");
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
  int32_t blk = Blk(b, "sfSetBlkFaceVal");
  if (blk < 0) return 0.0;
  SetBlkFaceGroup(IntOf(g), blk);
  return D(IntOf(g));
}

double sfLocateArms(double b) {
  int32_t blk = wrappers::Blk(b, "sfLocateArms");
  if (blk < 0) return 0.0;
  LocateArms(blk);
  return D(blk);
}

double sfSetMoveParm(double a, double x, double y, double z) {
  rbMoveDeg = a;
  rbMoveXYZ[0] = x;
  rbMoveXYZ[1] = y;
  rbMoveXYZ[2] = z;
  return 1.0;
}

double sfRbMoveBlock2(double b, double s) {
  using namespace wrappers;
  int32_t blk = Blk(b, "sfRbMoveBlock2");
  if (blk < 0) return 0.0;
  RbMoveBlock2(blk, IntOf(s));
  return D(blk);
}

double sfRbMoveParm(double t, double a, double b, double k, double amount, double g, double h) {
  int32_t blk = wrappers::Blk(b, "sfRbMoveParm");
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

double sfBlkVol(double b) {
  int32_t blk = wrappers::Blk(b, "sfBlkVol");
  return blk < 0 ? 0.0 : BlkVol(blk);
}

double sfGetAxisXYZ(double b, double p, double o) { return D(GetAxisXYZ(IdxOf(b), IdxOf(p), IdxOf(o))); }

double sfOrthoBlkAxis(double b, double p) {
  int32_t blk = wrappers::Blk(b, "sfOrthoBlkAxis");
  if (blk < 0) return 0.0;
  return D(OrthoBlkAxis(blk, IdxOf(p)));
}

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

double sfFaceNormal(double f) {
  int32_t face = wrappers::Face(f, "sfFaceNormal");
  if (face < 0) return 0.0;
  int r = FaceNormal(face);
  // the register, also when the face gave no normal (then the last one)
  ResultPoi[0] = rbFaceNrm[0];
  ResultPoi[1] = rbFaceNrm[1];
  ResultPoi[2] = rbFaceNrm[2];
  return D(r);
}

double sfFaceRowVal(double f, double j) { return GetRbpfVal(IdxOf(f), IdxOf(j)); }

double sfFaceBlkNum(double f) {
  int32_t face = wrappers::Face(f, "sfFaceBlkNum");
  return face < 0 ? 0.0 : D(GetRblay(face));
}

double sfFaceRowPoi(double f, double v) {
  int32_t face = wrappers::Face(f, "sfFaceRowPoi");
  return face < 0 ? 0.0 : D(FaceEdgeMidToRet(face, IdxOf(v)));
}

double sfSetFaceRowPoi(double f, double i, double x, double y, double z) {
  int32_t face = wrappers::Face(f, "sfSetFaceRowPoi");
  return face < 0 ? 0.0 : D(PutFacePoi(face, IdxOf(i), x, y, z));
}

double sfFaceOrdInBlk(double f) {
  int32_t face = wrappers::Face(f, "sfFaceOrdInBlk");
  return face < 0 ? 0.0 : D(FaceNumInBlk(face));
}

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

double sfSaveFaceRow(double f) {
  int32_t face = wrappers::Face(f, "sfSaveFaceRow");
  return face < 0 ? 0.0 : D(GetFaceToWorkPoly(face));
}

double sfFaceRowCalc(double f, double d) {
  int32_t face = wrappers::Face(f, "sfFaceRowCalc");
  return face < 0 ? 0.0 : D(OffsetFace(face, d));
}

double sfRestoreFaceRow(double f) {
  int32_t face = wrappers::Face(f, "sfRestoreFaceRow");
  return face < 0 ? 0.0 : D(PutWorkPolyToFace(face));
}

double sfNodeToFaceRow(double f, double a, double b, double c) {
  int32_t face = wrappers::Face(f, "sfNodeToFaceRow");
  if (face < 0) return 0.0;
  return SetFaceTriangle(face, IdxOf(a), IdxOf(b), IdxOf(c)) == NotFound ? 0.0 : D(face);
}

double sfAddFaceFromNodes(double, double, double, double, double) {
  return NotYetAvailableOnce("AddFaceFromNodesChk");
}

double sfPoiFaceTest(double x, double y, double z, double f) {
  int32_t face = wrappers::Face(f, "sfPoiFaceTest");
  int r = face < 0 ? 0 : IfPoiInFace(x, y, z, face);
  oifret = r ? 1 : 0;
  return D(r);
}

double sfPoiNearFaceTest(double x, double y, double z, double f) {
  int32_t face = wrappers::Face(f, "sfPoiNearFaceTest");
  return face < 0 ? 0.0 : D(IfPoiOnFace(x, y, z, face));
}

double sfNewNodeTagged(double x, double y, double z, double f) {
  int32_t face = wrappers::Face(f, "sfNewNodeTagged");
  return face < 0 ? 0.0 : D(ProjectPoiOnFacePlane(x, y, z, face));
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
  int32_t face = wrappers::Face(f, "sfBlkNodeRec");
  return face < 0 ? 0.0 : D(CrossNodeLineFacePlane(face, IdxOf(a), IdxOf(b)));
}

double sfFacePlane(double a) { return D(ProjectNodeOnPlane(IdxOf(a))); }
double sfRbconvxyz(double n) { return D(Rbconvxyz(IdxOf(n))); }

// ---------------------------------------------------------------------------
// The matrix rbe.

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

double sfCLRW(double w) {
  int32_t wn = wrappers::Win(w, "sfCLRW");
  if (wn < 0) return 0.0;
  CLRW(wn);
  return D(wn);
}

double sfDrawAllPlanesWin(double w) {
  int32_t wn = wrappers::Win(w, "sfDrawAllPlanesWin");
  if (wn < 0) return 0.0;
  rbDrawAllPlanesWin(wn);
  return D(wn);
}

double sfDrawBlkAxisCrosses(double w, double b) {
  using namespace wrappers;
  int32_t wn = Win(w, "sfDrawBlkAxisCrosses"), blk = Blk(b, "sfDrawBlkAxisCrosses");
  if (wn < 0 || blk < 0) return 0.0;
  DrawBlkAxisCrosses(wn, blk);
  return D(blk);
}

double sfSetWinView(double w, double a, double b, double c, double d, double e, double f) {
  int32_t wn = wrappers::Win(w, "sfSetWinView");
  if (wn < 0) return 0.0;
  SetWinView(wn, a, b, c, d, e, f);
  return D(wn);
}
