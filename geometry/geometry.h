// The block geometry kernel: what other subsystems call or read.
//
// The whole scene lives in fixed global tables indexed by small integers: the
// node area (points and vectors that computations take and give back), the
// face table (polylines with per-face owner, type and group), the per-block
// tables (axis frames, lower-block links, sensor points, balloons, mass
// points), a few registers (planes, lines, result points), the tolerances and
// the switches. All of them are zero when the program starts; the resets give
// the words their start values and leave the faces and blocks alone.
//
// Every number that comes from outside (TLan code, compiled words, the
// registers, a table entry) and names a place in a table is checked before it
// is used: a node, face, block, axis point or row index out of its table is
// reported with an "Ovr" tag and the operation gives its neutral value and
// changes nothing.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/store.h"

// ---------------------------------------------------------------------------
// Sizes.

inline constexpr int32_t NodeMax = 20000;    // nodes 0 to 19,999
inline constexpr int32_t NodeReserved = 7;   // nodes 0 to 6 are the reserved nodes
inline constexpr int32_t FaceMax = 1200;     // faces 0 to 1,199
inline constexpr int32_t FaceLen = 120;      // doubles of a face row: 40 vertices
inline constexpr int32_t FaceVxMax = 40;
inline constexpr int32_t BlkMax = 200;       // blocks 0 to 199
inline constexpr int32_t AxPoiMax = 21;      // axis points 0 to 20 of a block
inline constexpr int32_t BlnMax = 20;        // balloons of a block
inline constexpr int32_t MassMax = 10;       // mass points of a block
inline constexpr double PolyEnd = 1000000.0; // ends a polyline: the x of the slot after the last vertex
inline constexpr double DegToRad = 0.0174532925;   // every turn of the kernel uses this constant
inline constexpr int32_t NotFound = 1000000;       // no face, no group

// ---------------------------------------------------------------------------
// The one checked road from numbers to table places.
//
// Indexes and codes travel as doubles and come back by adding 0.5 and
// truncating toward zero. NaN, infinities and magnitudes of 2^31 or more give
// IdxNone, which no table accepts, so the range check that follows refuses
// them.

inline constexpr int32_t IdxNone = INT32_MIN;

inline int32_t IdxOf(double x) {
  double y = x + 0.5;
  if (!(y > -2147483648.0 && y < 2147483648.0)) return IdxNone;
  return (int32_t)y;
}

// Reports a number out of its table: "Er<where>Ovr.<what>=%ld" on the screen,
// and a trace line with the same tag and the number.
void ReportOvr(const char* where, const char* what, double n);

// The index that x stands for when it lies in 0 to n - 1; otherwise reported
// (ReportOvr) and `neutral` is the answer.
int32_t IdxIn(double x, int32_t n, const char* where, const char* what, int32_t neutral = 0);

// A pixel position: truncated toward zero. NaN, infinities and values beyond
// PixMax are reported ("Er<where>Ovr.pix=") and give 0.
inline constexpr double PixMax = 1000000.0;
int32_t PixOf(double x, const char* where);

// Range checks of the tables; each reports through ReportOvr and answers
// false for a number out of range.
bool NodeBad(int32_t n, const char* where);
bool FaceBad(int32_t f, const char* where);
bool BlkBad(int32_t b, const char* where);
bool AxPoiBad(int32_t p, const char* where);
bool RowIdxBad(int32_t i, const char* where);
// (The bad cases always answer false; spelling that out lets the compiler see
// that an index past a check lies in its table.)
inline bool NodeInRange(int32_t n, const char* where) {
  if ((uint32_t)n < (uint32_t)NodeMax) return true;
  NodeBad(n, where);
  return false;
}
inline bool FaceInRange(int32_t f, const char* where) {
  if ((uint32_t)f < (uint32_t)FaceMax) return true;
  FaceBad(f, where);
  return false;
}
inline bool BlkInRange(int32_t b, const char* where) {
  if ((uint32_t)b < (uint32_t)BlkMax) return true;
  BlkBad(b, where);
  return false;
}
inline bool AxPoiInRange(int32_t p, const char* where) {
  if ((uint32_t)p < (uint32_t)AxPoiMax) return true;
  AxPoiBad(p, where);
  return false;
}
// A double index of a face row or a work polyline (0 to 119).
inline bool RowIdxInRange(int32_t i, const char* where) {
  if ((uint32_t)i < (uint32_t)FaceLen) return true;
  RowIdxBad(i, where);
  return false;
}
// A vertex index: the three doubles i, i + 1, i + 2 lie in the row.
inline bool VxIdxInRange(int32_t i, const char* where) {
  if ((uint32_t)i <= (uint32_t)(FaceLen - 3)) return true;
  RowIdxBad(i, where);
  return false;
}

// The kernel's report: the text on the screen at the running text cursor (when
// not null), and a line break and the tag with x in the trace.
void GeoReport(const char* screen, const char* tag, double x);

// ---------------------------------------------------------------------------
// Node area.
//
// Nodes 0 to rgh - 1 are in use and rgh is the next node to hand out. The area
// is a stack: a routine that needs scratch nodes saves rgh, takes its nodes
// and puts rgh back before it returns; a routine whose result is a new node
// leaves it (and any scratch nodes its description names) taken, and its
// caller gives them back. 0 <= rgh <= NodeMax always holds.

extern double NodeArea[NodeMax][3];
extern int32_t rgh;

// The numbers of the seven reserved nodes; only the resets and the snapshot
// restore write them.
extern int32_t rbCenPoi1, rbCenPoi2, rbCenPoi3, rbFixPoi3, rbFixPoi4, rbFixPoi5, rbCenPoi0;

// 1 when k more nodes can be taken; otherwise reports "Er.OvrNodeArea " and
// answers 0. Composite routines ask once before they start, so that a full
// area refuses the whole operation instead of part of it.
int iNodeRoom(int32_t k);

// A node number handed in from outside names a node in use (0 to rgh - 1);
// otherwise it is reported like any number out of its table. Routines that
// read their own scratch nodes above the count use NodeInRange instead.
bool NodeUnused(int32_t n, const char* where);
inline bool NodeInUse(int32_t n, const char* where) {
  if (n >= 0 && n < rgh && n < NodeMax) return true;
  NodeUnused(n, where);
  return false;
}

// ---------------------------------------------------------------------------
// Registers.

extern int32_t rgpln[3], rgpln2[3];   // planes: three node numbers each
extern int32_t rglin[2], rglin2[2];   // lines: two node numbers each
// The result points in which routines leave a point for their callers.
extern double ResultPoi[3], ResultPoi2[3], ResultPoi3[3];
extern double rbFaceNrm[3];           // the unit normal FaceNormal leaves
extern double jDistD;                 // the farthest crossing of CrossLineFaceEdges

// ---------------------------------------------------------------------------
// Face table.
//
// A face is a row of 120 doubles: up to 40 vertices x, y, z in world
// coordinates, ended at the first vertex slot whose x is PolyEnd (only x is
// written) or after 40 vertices. Faces 0 to rbpfl - 1 are in use, and the
// table as a whole ends at the first face whose first value is PolyEnd.

extern double rbpf[FaceMax][FaceLen];
extern int32_t rbpfl;
extern int16_t rblay[FaceMax];       // owning block
extern uint8_t rbft[FaceMax];        // 0 live, 1 line face, 2 taken out
extern double rbTimeD[FaceMax];
extern int32_t rbg[FaceMax], rbgnc[FaceMax], rbgs[FaceMax];
extern uint8_t rbBoolMark[FaceMax];
extern int32_t rbCutMark[FaceMax];

// The number of vertices of a face: up to its end mark, at most 40.
int FaceVertexCount(int32_t f);
// The length in doubles of a face row or work polyline: up to its first end
// mark, at most 120.
int PolyLenOf(const double* row);
// The end mark as the tolerant readers test it: within 0.1 of PolyEnd.
inline bool NearPolyEnd(double x) { return std::fabs(x - PolyEnd) < 0.1; }

// ---------------------------------------------------------------------------
// Block tables.

extern int16_t rbblknum;                          // block count and next free block
extern double rbAxis[BlkMax][AxPoiMax][3];        // frames at points 1, 5, 9, 13, 17
extern double rbAxisBak[BlkMax][AxPoiMax][3];
extern double rbSenserPoi[BlkMax][AxPoiMax][3];
// The reference copy of a block's axis points from which its displacement is
// taken (RestoreBlkAxisFromBak, BlkAxisPoiSum), and the copies of single
// frames (RestoreBlkAxisPoi): both with the layout of rbAxis.
extern double BlkAxisRef[BlkMax][AxPoiMax][3];
extern double FrameCopy[BlkMax][AxPoiMax][3];
extern int16_t rbLowerBlk[BlkMax];
extern int32_t rbLowerAxis[BlkMax];

// Balloons and mass points.
extern double rbBlnPoi[BlkMax][BlnMax][3];
extern double rbBlnR[BlkMax][BlnMax];
extern int32_t rbBlnMark[BlkMax][BlnMax], rbBlnUprBlk[BlkMax][BlnMax];
extern int32_t rbBlnPoiUprPoi[BlkMax][BlnMax], rbBlnState[BlkMax][BlnMax];
extern int32_t rbBlnPoiMax[BlkMax], rbBlnObjcType[BlkMax];
extern double rbMassPoi[BlkMax][MassMax][3];
extern double rbMassPoiW[BlkMax][MassMax];
extern int32_t rbMassPoiMax[BlkMax];

// ---------------------------------------------------------------------------
// Tolerances, switches and the state reset with the geometry.

extern double rgPoiTol, rgLnTol, rg1tol, rbpfTol, rgCrsTol, rgNrmTol, rgUnitD;

extern int16_t rbIntSw1, rbIntSw2, rbIntMode, rbIntLevel, rbIntLevelCur;
extern int16_t rbIntSw3, rbIntSw4, rbDivSw1, rbDivSw2;
extern int32_t rbColSkip, rbSkipTheElimRotPoi, rbElimPar[2], jElimPoisLim, rbColExclFace;
extern uint32_t rbGrpCnt, rbColLim;
extern int32_t rbLayTry, rbPalmOnce, rbVecAngMode, rbAxDispMode;
extern int32_t rbFaceFrom, rbFaceTo, rbDrwSw;
// Words that built-in verbs 478 and 480 store and the two-arm test world
// clears; nothing reads them, the snapshot keeps them.
extern int32_t rbWord478, rbWord480, rbTestWorldWord;
// The loop bound that built-in verb 317 sets for the stepped moves; 0 after
// the resets.
extern int32_t MoveLoopCount;

// The move words that the scene reset sets.
extern double rbMoveStep, rbSenserNear;

// Small vector helpers on three doubles. UnitVec normalises in place and is
// false (v unchanged) when the length lies within rgNrmTol of 0.
inline void CrossVec(const double* a, const double* b, double* r) {
  r[0] = a[1] * b[2] - a[2] * b[1];
  r[1] = a[2] * b[0] - a[0] * b[2];
  r[2] = a[0] * b[1] - a[1] * b[0];
}
inline double DotVec(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline void SubVec(const double* a, const double* b, double* r) {
  r[0] = a[0] - b[0];
  r[1] = a[1] - b[1];
  r[2] = a[2] - b[2];
}
inline double DistVec(const double* a, const double* b) {
  double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  return std::sqrt(DotVec(d, d));
}
bool UnitVec(double* v);

void ResetGeoTols();
void ResetGeoState();
void InitGeoState();
void ResetMoveState();
// Empties the scene's state: InitGeoState, then ResetMoveState. The faces and
// rbpfl keep their values.
void ResetScene();

// ---------------------------------------------------------------------------
// Node primitives and vector operations. Node arguments are node numbers; an
// operation marked "new" takes one node for its result and answers its number,
// or -1 when the node area is full or an argument is out of range.

int32_t NewNode(double x, double y, double z);
int32_t NewNodeXYZ(double x, double y, double z);
int32_t NewNodeNum();
void SetNode(int32_t n, double x, double y, double z);
void CopyNode(int32_t a, int32_t b);          // node b := node a
int32_t NodeCount();
void NodeCountSet(int32_t n);
double NodeX(int32_t n);
double NodeY(int32_t n);
double NodeZ(int32_t n);
void BlkAxisPoiToNode(int32_t blk, int32_t p, int32_t n);
void BlkAxisBakToNode(int32_t blk, int32_t p, int32_t n);

int32_t AddNodes(int32_t a, int32_t b);             // new a + b
int32_t SubNodes(int32_t a, int32_t b);             // new a - b
int32_t SubNodesNew(int32_t a, int32_t b);          // new b - a
int32_t AddDiffNode(int32_t a, int32_t b, int32_t c);   // new c + a - b
void NegateNode(int32_t a);
int NormalizeNode(int32_t a);                       // 1, or -1 when too short
double NodeDot(int32_t a, int32_t b);
double DotOf3Nodes(int32_t a, int32_t b, int32_t c);    // (b - a) . (c - a)
double DotNodeDiff(int32_t a, int32_t b, int32_t c);    // a . (c - b)
int32_t CrossNodes(int32_t a, int32_t b);           // new a x b
int32_t NormalOf3Nodes(int32_t a, int32_t b, int32_t c);    // new (b - a) x (c - a)
int32_t NormalOf3NodesW(int32_t a, int32_t b, int32_t c);
int32_t NormalPoiOf3Nodes(int32_t a, int32_t b, int32_t c); // new a + (b - a) x (c - a)
double NodeDistance(int32_t a, int32_t b);
double NodeDistanceW(int32_t a, int32_t b);
double NodeDist2(int32_t a, int32_t b);
int32_t MidNode(int32_t a, int32_t b);
int32_t CentroidOf3Nodes(int32_t a, int32_t b, int32_t c);
int32_t PoiOnLineRatio(int32_t a, int32_t b, double t);     // new a + t (b - a)
int32_t PerpendicularFoot(int32_t a, int32_t b, int32_t c); // new foot of c on the line a-b

// Comparisons, 1 or 0.
int NodesEqual(int32_t a, int32_t b);
int NodesEqualWithin(int32_t a, int32_t b, double d);
int NodeEqualsXYZ(int32_t a, double x, double y, double z);
int NodeNearXYZ(int32_t a, double x, double y, double z);
int PoisEqual(double x1, double y1, double z1, double x2, double y2, double z2);
int IfNodeInSegment(int32_t a, int32_t b, int32_t c);
int IfDotNotNegative(int32_t a, int32_t b);

// The plane and line registers.
int32_t SetPlaneNodes(int32_t a, int32_t b, int32_t c);
void SwapPlanes();
int IfLineOk();
int IfLine2Ok();
int IfPlaneOk();
int IfPlane2Ok();
int IfLine2OnLine();
int IfPlane2OnPlane();
int32_t ProjectNodeOnPlane(int32_t a);
int32_t PlaneCrossPoi(int32_t a);
int CrossPlanes();
int32_t CrossLines();
int32_t CrossOf2Lines(int32_t a, int32_t b, int32_t c, int32_t d);
int If2LinesCross(int32_t a, int32_t b, int32_t c, int32_t d);
int TripleSign(int32_t a, int32_t b, int32_t c, int32_t d);
int32_t NodePairAcross(int32_t a, int32_t b, int32_t c);
void OrderNodePairBySide(int32_t a, int32_t b, int32_t c, int32_t d);

// Constructions from nodes and faces.
int32_t SetFaceTriangle(int32_t f, int32_t b, int32_t c, int32_t d);
int NodeCloserThan(int32_t a, int32_t b, int32_t c, double d);
int32_t FaceEdgeMidNode(int32_t f, int32_t a, int32_t b);
double CrossLineFaceEdges(int32_t f, int32_t b, int32_t c);

// Dumps.
void ShowNode(int32_t n);
void ShowNodeTr(int32_t n);
int ShowNodeTrace(int32_t n);
void ShowRgh();
void ShowPlanes();

// ---------------------------------------------------------------------------
// Faces and axes.
//
// Vertex k of a face or work polyline starts at double index 3k.

extern double rbary[FaceLen], rbary2[FaceLen];   // work polylines

int FaceNormal(int32_t f);
int IfNormalsAlign(int32_t a, int32_t b, double t);
int FaceBBox(int32_t f);
double FaceSize(int32_t f);
int InvtFace(int32_t f);
int ClearFaceVal(int32_t f, int32_t i);
int MaxFaceNum();
void FaceVertexToNode(int32_t f, int32_t i, int32_t n);
int SameVertex2Faces(int32_t a, int32_t i, int32_t b, int32_t j);
int SameVertexInFace(int32_t f, int32_t i, int32_t j);
int SameRbaryVertex(int32_t i, int32_t j);
double RbaryVertexDist2(int32_t i, int32_t j);
void FaceToRbary(int32_t f);
void RbaryToFace(int32_t f);
void DelFaceVertex(int32_t f, int32_t i);
void DelRbaryVertex(int32_t i);

// BlkAxisRef of the block := its 21 axis points; 1, or 0 for a block out of
// the table.
int RestoreBlkAxisFromBak(int32_t blk);
// Result point := axis point a + b of the block minus the same point of
// BlkAxisRef (how far it moved since RestoreBlkAxisFromBak); 1, or 0 when the
// block or the point is out of its table (the result point stays).
int BlkAxisPoiSum(int32_t blk, int32_t a, int32_t b);
int32_t ProjectNodeOn3Nodes(int32_t n, int32_t p, int32_t q, int32_t r);

// The block number of a name word (its "cBlkNum" value, rounded), 0 when it
// has none.
int32_t BlockNumberOf(uint32_t name);
int32_t GroupOfBlk(int32_t blk);
// The group of every block at once: grp[b] := GroupOfBlk(b) for all 200
// blocks, in one walk over the faces.
void FillBlkGroups(int32_t* grp);

double NowTime();
void ShowNowTime(double v);
void TraceCellRow(uint32_t cell);
void ShowFace(int32_t f);
void ShowRbpfLp(int32_t f);

// ---------------------------------------------------------------------------
// Frames and matrices.
//
// A matrix is 3 x 3 doubles stored row by row. Element (j, i) is the dot
// product of axis j of the source frame with axis i of the target frame, and a
// point is converted as a row vector: component i of the result is
// x·m(0, i) + y·m(1, i) + z·m(2, i). The frame of three nodes A, B, C has its
// origin at A, x axis U = unit(B - A), z axis W = unit(U x (C - A)) and y axis
// V = unit(W x U): right-handed, with C in its xy plane on the side of +y.
// A degenerate frame gives the identity matrix.

extern double rbe[9];     // the current conversion matrix
extern double rbeM2[9];   // a frame-to-world matrix kept while rbe is rebuilt
extern double rbeBak[9];  // a plain backup of rbe
extern double rbe2[9];    // the matrix of the window line drawing
extern double rbCos, rbSin;   // the current rotation angle

// Converts p by the matrix m into out (p and out may not overlap).
inline void ConvByMatrix(const double* m, const double* p, double* out) {
  out[0] = p[0] * m[0] + p[1] * m[3] + p[2] * m[6];
  out[1] = p[0] * m[1] + p[1] * m[4] + p[2] * m[7];
  out[2] = p[0] * m[2] + p[1] * m[5] + p[2] * m[8];
}

// Turns p about the x (type 1), y (2) or z (3) axis by the angle of rbCos and
// rbSin, right-handed; any other type copies it.
inline void TurnAboutAxis(const double* p, int type, double* out) {
  const double c = rbCos, s = rbSin;
  switch (type) {
    case 1:
      out[0] = p[0];
      out[1] = p[1] * c - p[2] * s;
      out[2] = p[1] * s + p[2] * c;
      break;
    case 2:
      out[0] = p[2] * s + p[0] * c;
      out[1] = p[1];
      out[2] = p[2] * c - p[0] * s;
      break;
    case 3:
      out[0] = p[0] * c - p[1] * s;
      out[1] = p[0] * s + p[1] * c;
      out[2] = p[2];
      break;
    default:
      out[0] = p[0];
      out[1] = p[1];
      out[2] = p[2];
  }
}

int UnitFrameOf3Nodes(int32_t n);
void RbeOf2Frames(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
void RbeOf3Nodes(int32_t a, int32_t b, int32_t c, int dir);
int32_t RbeFrom2Axes(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
int32_t Rbconvxyz(int32_t n);
int32_t RbconvxyzM2(int32_t n);
int32_t Rbconvxyz2(int32_t n);
void RbeOf3Nodes2(int32_t a, int32_t b, int32_t c, int dir);
void RbeOf2Frames2(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
int32_t LcsPoiToWcs(int32_t a, int32_t b, int32_t c, int32_t p, int sw);
int32_t WcsPoiToLcs(int32_t a, int32_t b, int32_t c, int32_t p, int sw);
int32_t ViewConvNode(int32_t n, int type);
// Replaces axis points p + 1 to p + 3 of the block by the unit ends of the
// right-handed frame of points p, p + 1 and p + 2; 0 when they give none.
int BlkAxisFrom3Nodes(int32_t blk, int32_t p);
void CopyRbeToM2();
void CopyM2ToRbe();
void CopyRbeToBak();
void CopyBakToRbe();

// ---------------------------------------------------------------------------
// Volume centre and inside tests of blocks and faces.
//
// The faces of a block face outward: (V1 - V0) x (V2 - V0) of a face's first
// three vertices points out of the block. The volume is the sum of the
// pyramids from one apex over the block's faces, and a point lies inside a
// block when it lies, for every face, on the side opposite to that normal or
// in the face's plane.

extern double rbBlkVol;
extern double rbBlkCen[3];
extern double rbFaceArea;
extern double rbFaceCen[3];

int rbBlockVolumeCenter(int32_t k);
void FacePyramid(double x, double y, double z, int32_t f);
void FaceAreaCen(int32_t f);
void TriAreaCen(const double* q0, int32_t f, int32_t k);
int IfPoiInFace(double x, double y, double z, int32_t f);
int IfPoiInFaceBack(double x, double y, double z, int32_t f);
int IfPoiInBlk(double x, double y, double z, int32_t k);
// IfPoiInBlk for a caller that tests many points against one block: faces
// lists the n faces IfPoiInBlk would visit, in its order, and area and cen
// hold what FaceAreaCen gives for each of them. The answer and the words it
// leaves (rbBlkVol, rbBlkCen, rbFaceArea, rbFaceCen) are those of IfPoiInBlk.
int IfPoiInBlkListed(const double* p, const int32_t* faces, int n, const double* area, const double (*cen)[3]);

// ---------------------------------------------------------------------------
// Rotations about an axis.

extern double rbRotPoi[3];       // the point RotPoiAroundAxis turned last
extern int16_t rbBlkn;           // pivot block of MovePoints; -1 selects rbMoveFrame
extern double rbMoveFrame[9];    // origin, x end, y side
extern int32_t rbMoveFrameSet;   // 1: MovePoints reuses the matrices it built
extern double rbMovedPoi[3];
extern double rbMovePoiXYZ[3];   // the shift of mode 0
inline constexpr int RbupMax = 198;
extern int16_t rbup[RbupMax + 1];   // a block and every block above it, ended by -1

int RotPoiAroundAxis(int32_t a, int32_t b, double deg, double x, double y, double z);
int IfNodeOnLine(int32_t a, int32_t b, int32_t c);
int AxisFrameOf2Nodes(int32_t a, int32_t b, int32_t c);
void MovePoints(double x, double y, double z, int mode);
int RotBlkLowAx(int32_t blk, int mode, double deg);
void RotateBlockAboutLowerAxis(int32_t blk, int mode, double deg);
void CollectRbup(int32_t blk);
int RotateBodySide(int32_t blk, int mode, double deg);
void NodeToBlkAxisPoi(int32_t n, int32_t blk, int32_t p);
void NodeToBlkAxisBak(int32_t n, int32_t blk, int32_t p);
void CopyBlkAxisPois(int32_t a, int32_t b, int32_t c, int32_t d);
void CopyAllBlkAxisToBak();
int OrthoBlkAxisPois(int32_t blk, int32_t b);

// ---------------------------------------------------------------------------
// View projection and face drawing.
//
// The kernel's single view: an eye point and two turns (about z, then about
// y) map a point to a unit direction; its y and z give the screen position.
// A face is drawn as its closed outline, each segment drawn whole when one of
// its ends is visible.

inline constexpr int ViewWinMax = 30;   // windows 0 to 29
extern double ViewEye[3];
extern double ViewDir[3];        // the last direction; the drawers put the screen x, y into [1], [2]
extern double ViewBox[4];        // xmin, xmax, ymin, ymax in pixels
extern double ViewAng[3];        // degrees
extern double ViewTurn[3][2];    // (cosine, sine) of turns 1, 2 (about y) and 3 (about z)
extern double WinViewPoi[ViewWinMax][3];
extern double WinViewPoi2[ViewWinMax][3];

void ViewMoveTo(double x, double y);
void ViewLineTo(double x, double y);
int ViewDirToPoi(double x, double y, double z);
void DrawPlanesInView(int32_t wn, int32_t f);
void DrawLineInView(double x1, double y1, double z1, double x2, double y2, double z2);
int32_t SetWinView(int32_t wn, double px, double py, double pz, double qx, double qy, double qz);
void InitViewParams();

// ---------------------------------------------------------------------------
// Face intersection and division.
//
// The faces of two blocks are crossed pair by pair; the cross segments of a
// face are chained into point rings in its cross list, and the face is
// divided along its rings into new faces appended to the table. Each new face
// is then marked with the side of the other block it lies on, and every
// crossing face pair is listed.

inline constexpr double CrsSep = 1000001.0;   // first value of a separator slot of a cross list
inline constexpr int RbpbMax = 80;            // points of a point list
inline constexpr int CrossPairMax = 200;

extern double rbary3[FaceLen];
extern int32_t rbaryFace[FaceLen], rbary3Face[FaceLen];
// Point lists: [0] all x, [1] all y, [2] all z; their counts travel as arguments.
extern double rbpb[3][RbpbMax], rbpb2[3][RbpbMax], rbpb3[3][RbpbMax], rbpb4[3][RbpbMax];
extern double rbOvlLast[3];
extern double rbcrs[FaceMax][FaceLen];
extern int16_t rbcrsl[FaceMax];
extern int32_t rbcrsFace[FaceMax][FaceLen];
extern int32_t rbpfCrsFace[FaceMax][FaceLen];
extern int32_t rbCrossPair[CrossPairMax][2];
extern int32_t rbCrossPairN, rbCrossFound;
extern int32_t rbCrsNode, rbCrsNode2, rbRingCrs, rbRingStartEdge, rbRingEndEdge, rbRingFaceLen;
extern int16_t rbRingEnd, rbExtPrev, rbExtNext;
extern double rbCrsPoi[3];
extern int32_t rbpflBuilt;

int32_t IntersectFaces(int32_t n, int32_t a, int32_t b);
// IntersectFaces for a caller that knows faces 0 to clean - 1 to be clean
// already (no repeated or collinear vertex), so that their cleaning is left
// out; the result is the same.
int32_t IntersectFacesClean(int32_t n, int32_t a, int32_t b, int32_t clean);
int32_t IntersectBlkFaces(int32_t a, int32_t b);
void CrossFacesOfBlks(int32_t a, int32_t b);
void CrsAppend(int32_t a, int32_t b);
int32_t DivideFace(int32_t f, int32_t p);
void ClassifyFaceSides();
int OutFace(int32_t f, int32_t j, int32_t g);
int IfFaceDegenerate(int32_t f);
int32_t ExtremeVertex(int32_t f);
void FacePlaneToNodes(int32_t f, int32_t n);
void FacePlane2ToNodes(int32_t f, int32_t n);
int SegmentCrossLine(int32_t i, int32_t j);
int SegmentCrossSegment(int32_t i, int32_t j);
int CollinearOverlap();
int SortRbpb(int k);
int ThinRbpb(int k);
int OverlapSegSets(int k1, int k2);
int OverlapSegPair(int s, int t, int w);
void AppendCrossSegs(int k, int32_t a, int32_t b);
int IfSegOnFaceEdge(int32_t f, int s);
int IfPoiOnFaceEdge(const double* p, int32_t f, int32_t i, int32_t j);
int CopyRbpbTo2(int k);
int CopyRbpbTo4(int k);
void NodeToRbpb(int i, int32_t n);
void ChainSegments();
void RbaryToCrossList(int32_t f);
void DrawCrsRow(int32_t f);
int NextRing(int32_t f, int s);
void DeleteRing(int32_t f, int s);
int MoveRing(int32_t f, int s, int32_t g);
int ClassifyRing(int32_t f, int s, int32_t g);
int RingToFace(int32_t f, int r, int32_t g, int c);
int SplitFace(int32_t f, int r, int32_t c1, int32_t c2);
int CleanRbary();
int CleanRbaryLinked(int32_t f);
int IfRedundantVertex(int k);
// The polyline has no redundant vertex: cleaning it would change nothing.
bool IfPolyClean(const double* row);

// ---------------------------------------------------------------------------
// Line, face and view-angle tests. The vertical is z.

extern int32_t rbLinePartner;   // the partner node of ClosestPointsOfLines

int32_t CrossLineFacePlane(int32_t f, double x1, double y1, double z1, double x2, double y2, double z2);
int32_t LineHitsFace(int32_t f, double x1, double y1, double z1, double x2, double y2, double z2);
int FaceEdgeNodes2(int32_t f, int32_t j);
double SumLVwAng(double x, double y, double z, int32_t f);
double EdgeAngleAtPoi(double x, double y, double z, int32_t f, int32_t j, const double* o, const double* n);
int FaceEdgeLineCross(int32_t f, int32_t j, double x1, double y1, double z1, double x2, double y2, double z2, double d);
int32_t ClosestPointsOfLines(int32_t a, int32_t b, int32_t c, int32_t d);
int FaceVertexNearLine(int32_t f, int32_t j, double x1, double y1, double z1, double x2, double y2, double z2, double d);
int IfFacesCoplanar(int32_t a, int32_t b);
int32_t BottomFaceOfBlk(int32_t k, double x, double y, double z);
int32_t SupportFaceBelow(int32_t k, double x, double y, double z);
int IfBlkHasFace(int32_t k);
double MinVertexDist(int32_t k, double x, double y, double z);

// ---------------------------------------------------------------------------
// Geometry save slots.
//
// Four in-memory copies of the moving parts of the scene. Slot 2 is the
// user's memory area, slots 1 and 3 serve trial moves, slot 4 is the
// reference copy of the faces that the collision tests read. A slot holds no
// counts: a restore assumes the counts of the save.

struct GeomSlot {
  double pf[FaceMax][FaceLen];
  uint8_t ft[FaceMax];
  int16_t lay[FaceMax];
  double ax[BlkMax][AxPoiMax][3];
  double axBak[BlkMax][AxPoiMax][3];     // not in slot 4
  double sens[BlkMax][AxPoiMax][3];
  double bln[BlkMax][BlnMax][3];         // not in slot 4
  double mass[BlkMax][MassMax][3];       // not in slot 4
};
extern GeomSlot GeomCopySlot[4];          // slots 1 to 4 at 0 to 3
// The counts the user-level commands keep beside slot 2; 0 faces means
// nothing has been saved.
extern int32_t TPFaceCount, TPBlkCount;

void SaveGeomSlot1();
void SaveGeomSlot2();
void SaveGeomSlot3();
void SaveGeomSlot4();
void RestoreGeomSlot1();
void RestoreGeomSlot2();
void RestoreGeomSlot3();
void SaveGroupSlot1(int32_t g);
void SaveGroupSlot4(int32_t g);
void RestoreGroupSlot1(int32_t g);
void SaveBlnPoiSlot1();
void RestoreBlnPoiSlot1();
void SaveBlnPoiSlot2();
void RestoreBlnPoiSlot2();
void SaveBlnPoiSlot3();
void RestoreBlnPoiSlot3();
void SaveMassPoiSlot1();
void RestoreMassPoiSlot1();
void SaveMassPoiSlot2();
void RestoreMassPoiSlot2();
void SaveMassPoiSlot3();
void RestoreMassPoiSlot3();
// The per-block copies, slot n of 1 to 4 (no restore from slot 4).
void SaveBlkAxisSlot(int n, int32_t b);
void RestoreBlkAxisSlot(int n, int32_t b);
void SaveSenserSlot(int n, int32_t b);
void RestoreSenserSlot(int n, int32_t b);
void ShowSavedMoveFace(int32_t f);
void ShowWPoi(double x, double y, double z);

// ---------------------------------------------------------------------------
// Balloons and mass points.

extern double rbBlnPoiL[BlkMax][BlnMax][3];
extern double rbMassPoiL[BlkMax][MassMax][3];
extern int32_t rbBlnChkMark[BlkMax];
inline constexpr int BlnOvrMax = 200;
extern int32_t rbBlnOvrList[BlnOvrMax];

int PBPR(int32_t b, int32_t p, double x, double y, double z, double r);
int PBBUA(int32_t b, int32_t p, int32_t mark, int32_t upBlk, int32_t upP, int32_t state);
void SetBlnCount(int32_t b, int32_t n);
void SetBlnFlag(int32_t b, int32_t p, int32_t state);
int32_t PutBlnOType(int32_t b, int32_t type);
void ClearBlnCounts();
void SetAllBlnFlags();
void ClearBlnCheckMarks();
void SetBalnToWcs(int32_t b, int32_t i, int32_t sw);
void PlusXYZTBMP(int32_t b, int32_t i, double dx, double dy, double dz, int32_t sw);
double NoBlnR(int32_t b, int32_t j);
double BlnStepScale(double x);
void BBlnAll();
void BBln(int32_t a, int32_t p, int32_t c, int32_t q);
void ClearBlnOvrList();
void BlnOvrListOff();
int SODistantBaloon(int32_t b1, int32_t b2);
int VerbTrue4(double a, double b, double c, double d);
void DrawBalloonCircles(int pen, double x, double y, double r);
void DrawPoiMarker(int32_t wn, int pen, double x, double y, double z, double s);

// ---------------------------------------------------------------------------
// Block motion over linked blocks.
//
// The current motion is a turn by rbMoveDeg degrees about the axis from node
// rbCenPoi1 to node rbCenPoi2 (rbCenPoi3 fixes the side of the frame), or a
// shift by rbMoveXYZ when the angle lies within rgPoiTol.

extern double rbMoveDeg;
extern double rbMoveXYZ[3];
extern int32_t rbMoveAxisNum, rbMoveAxisOnly, rbMoveTraceSw;
inline constexpr int SvWrtMax = 40;
extern double SvWrtrbpf[SvWrtMax][FaceLen];
extern double SvWrtrbpfNum[SvWrtMax];
extern int32_t rbPlacedMark[FaceMax];

int SMP(int32_t k, int32_t type, double amount);
int SMPN(int32_t k, int32_t type, double amount);
void RbMoveBlock2(int32_t k, int32_t sw);
int RotBlk(uint32_t name, int32_t axis, double deg);
void LocateArms(int32_t k);
void LocateBlkOnLowerAxis(int32_t L, int32_t k, int32_t X);
int OrthoBlkAxis(int32_t k, int32_t b);
void rbpfSave(int32_t k);
void MarkBlkPlaced(int32_t k);
int IsBlkPlaced(int32_t k);
// 1 when the lower-block links below block k end at block 0 without meeting
// a block twice; otherwise the loop is reported ("ErBlkLinkLoop.blk=") and
// the answer is 0. A block linked to itself is such a loop.
int iBlkLinksOk(int32_t k, const char* where);

// ---------------------------------------------------------------------------
// Collision depth, face groups and the point lists of the collision tests.

extern int32_t rbColFace, rbColVx, rbColOther, rbColCrossFace;
extern double rbColPoi[3];
inline constexpr int ElimPoiMax = 10;
extern double rbElimPoi[ElimPoiMax][3];
extern double MarkPoiList[100];

int BlockCollisionDepth(int32_t a, int32_t b, int32_t s, int32_t c);
double GroupCollisionDepth(int32_t a, int32_t b);
double PenetrationDepth(int32_t p, int32_t f, int32_t j);
double VertexDistToFacePlane(int32_t p, int32_t f, int32_t j);
double SignedDistToFacePlane(int32_t f, double x, double y, double z);
double DistPoiToFacePlane(int32_t f, double x, double y, double z);
double PoiDistance(double x1, double y1, double z1, double x2, double y2, double z2);
int NodeToLineWithin(double x, double y, double z, int32_t b, int32_t c, double d);
int32_t SegmentCrossFace(int32_t f, double x1, double y1, double z1, double x2, double y2, double z2);
int IfPoiEliminated(int32_t n1, int32_t n2, double x, double y, double z);
int FindPoiInList(double x, double y, double z);
int FindPoiInList3(double x, double y, double z);
int AddPoiToList(double x, double y, double z);
void ClearWorkList100();
// Puts ClearWorkList100 into the store's reset slot of the geometry.
void HookGeometryResets();
void AddElimPoi(double x, double y, double z);
void ClearPairFaceTypes(int32_t n, int32_t a, int32_t b);
int IfBlkInGroup(int32_t k, int32_t g);
void SetBlkFaceGroup(int32_t g, int32_t k);
void RenameFaceGroup(int32_t from, int32_t to);
void MoveGroupBlks(int32_t g);

// ---------------------------------------------------------------------------
// Line and plane constructions on faces.

extern int32_t APLN, UPLN;

int32_t CrossNodeLineFacePlane(int32_t f, int32_t b, int32_t c);
int32_t CrossLineTriPlane(int32_t p, int32_t q, int32_t r, int32_t a, int32_t d);
int IfLineCrossTri(int32_t p, int32_t q, int32_t r, int32_t a, int32_t d);
// 1 when the line through node a along the vector node d meets the triangle
// p, q, r (IfLineCrossTri: the triangle a temporary face at the table's end,
// "Er.Ov.rbpflVPT " when the table has no room for it), else 0.
inline int AddFaceFromNodesChk(int32_t p, int32_t q, int32_t r, int32_t a, int32_t d) {
  return IfLineCrossTri(p, q, r, a, d);
}
double DistNodeToFacePlane(int32_t f, int32_t n);
int FindGroupFaceNear(int32_t g1, int32_t g2, int32_t a, int32_t b, int32_t c);

// ---------------------------------------------------------------------------
// Solids from figures.
//
// The figure point list rbPoiWork holds up to 40 points, ended by the first
// whose x is PolyEnd. A sweep takes block blk's base face f, turns it away
// from the sweep vector (node v, scaled to len) and appends a side face per
// base edge and a top face, all facing out of the solid; it needs room for
// all of them (and for its scratch nodes) before it starts, and otherwise
// reports and builds nothing. While TillPlnSw is 1 the columns and tables are
// cut off by the plane of the three points TillPlnPoi. ClmTopEdge holds the
// upper edge of the side face made last.

inline constexpr int PoiWorkMax = 40;
extern double rbPoiWork[PoiWorkMax][3];
extern int32_t TillPlnSw;
extern double TillPlnPoi[3][3];
extern double ClmTopEdge[2][3];

void ColumnizBlk(int32_t blk, int32_t f, int32_t v, double len);
void MkTable(int32_t blk, int32_t f, int32_t v, double len, double ratio);
void MkCone(int32_t blk, int32_t f, int32_t v, double len);
// first and second name the wedge's sharp edge by value positions (0, 3, 6, 9).
void MkWedge(int32_t blk, int32_t f, int32_t first, int32_t second, int32_t v, double len);
// The side faces: V the sweep vector, P and Q an edge of the base; 1 added,
// 0 when the table has no room.
int NewFcFLClm(int32_t blk, const double* V, const double* P, const double* Q);
int NewFcFLClmT(int32_t blk, const double* V, const double* C, double r, const double* P, const double* Q);
int NewFcFLCone(int32_t blk, const double* C, const double* V, const double* P, const double* Q);
void NewFcFLWed(int32_t blk, const double* V, const double* P, const double* Q, bool liftP, bool liftQ);
void TillPlnToFace(int32_t f);
int PoiWorkCount();
void ClearPoiWork();
// Appends a circle about (x, y) of the drawing mesh, from angle 0 down in
// steps of s radians; 0 when the list reaches 36 points.
int Circle2D(double x, double y, double s, double r);
// Offsets face f within its plane by d on every edge (sw 1 out, 0 in); 0,
// with the face unchanged, when two offset edges do not cross.
int EnlargeFS(int32_t f, double d, int sw);
void EnlargeFSFace(int32_t nrm, int sw, double d, const double* P, const double* Q);
int32_t EnlargeFSNode(int32_t nrm, int sw, double d, const double* P, const double* Q);

// ---------------------------------------------------------------------------
// Cross points of blocks and planes.
//
// The cross points of a block's edges with a plane go into rbPoiWork, and
// CRSPoisToBRPLST orders them around the cut so that two consecutive points
// lie on one face. A crossing of a line and a plane is left in rbRotPoi. The
// face count and the table's end are as they were after every call.

extern double rbTestPoiList[PoiWorkMax][3];

// The number of cross points of block blk with the plane of nodes b, c, d
// written to rbPoiWork (a vertex in the plane once), 0 on failure.
int32_t CrsPoiBP(int32_t blk, int32_t b, int32_t c, int32_t d);
void CRSPoisToBRPLST(int32_t blk, int32_t n);
int IfPoisOnOneFace(int32_t a, int32_t b, int32_t blk);
int IfPoiInPoiWork(int32_t n, double x, double y, double z);
// 1 with the crossing of the line a-b and the plane p, q, r in rbRotPoi; 0
// when the line runs parallel to it (rbRotPoi unchanged).
int CrsPoiP5ByRgn(int32_t a, int32_t b, int32_t p, int32_t q, int32_t r);
int CrsPoiP5Points(const double* a, const double* b, const double* p, const double* q, const double* r,
                   const char* tag);
// The crossing node of the segments a-b and c-d, or 0.
int32_t CrossOf2LinesChk(int32_t a, int32_t b, int32_t c, int32_t d);
void TranslatePoiWork(double dx, double dy, double dz);
void RotPoiWorkZ(int32_t n, double angle);
void ScaleTestPoiList(int32_t n, double k, int type);

// ---------------------------------------------------------------------------
// Block placement by frames and face transforms. Each moves the polylines of
// the block's faces only; ReloFF also its axis points 1 to 20.

void TranslateBlkFaces(int32_t blk, double dx, double dy, double dz);
// Turned by deg degrees about the axis through nodes a and b.
void RotBlkFaces(int32_t blk, double deg, int32_t a, int32_t b);
// Scaled about node n by k on the axes of t (0 all, 1 x, 2 y, 3 z).
void ScaleBlkFaces(int32_t blk, int32_t n, double k, int t);
// Mirrored in the plane of nodes a, b, c, every face reversed so that it
// still faces out.
void MirrorBlkInPlane(int32_t blk, int32_t a, int32_t b, int32_t c);
// Carried from the frame of nodes a, b, c onto the frame of d, e, f; the node
// count at entry.
int32_t ConvBlkBetweenFrames(int32_t blk, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
// Every vertex V becomes RbconvxyzM2(Rbconvxyz(V - P1)) + P2, and so do the
// block's axis points 1 to 20; the node count at entry.
int32_t ReloFF(double x1, double y1, double z1, double x2, double y2, double z2, int32_t blk);
// A new node: node n converted as ReloFF converts a vertex (printed on the
// way); the node before it holds n - P1.
int32_t RbconvBetween(double x1, double y1, double z1, double x2, double y2, double z2, int32_t n);
void ScaleNode(int32_t n, double k);
void SetNodeSum(int32_t a, int32_t b, int32_t c);   // node a := node b + node c
void MoveNode(int32_t n, double dx, double dy, double dz);

// ---------------------------------------------------------------------------
// Coplanar face merging. Faces of one block in one plane that share an edge
// are joined; the table is compacted with all its per-face arrays and the new
// count is the answer (the caller stores it in rbpfl). The switches rbIntSw3
// (tidy every face first), rbDivSw1 (orient the faces from the seeds),
// rbDivSw2 (merge) and rbIntSw4 (tidy a merged face) select the steps.

extern uint8_t rbOrientSeed[FaceMax], rbOrientDone[FaceMax];
extern uint8_t rbVtxMark[FaceMax][FaceLen];

int32_t MergeCoplanarFaces(int32_t blk);
// 1 when faces a and b share an edge: rbCrsNode, rbCrsNode2 the value index
// of a shared vertex in a and in b, rbRingCrs and rbRingStartEdge those of
// the edge's other end, rbRingEndEdge 0 when both run it the same way.
int CommonFaceEdge(int32_t a, int32_t b);
// Face a joined with face b along their shared edge (b stays); 0 when the
// joined face would not fit its row.
int MergeFaceAlongEdge(int32_t a, int32_t b, int32_t k1, int32_t l1, int32_t k2, int32_t l2, int32_t flag);
int OrientBlkFaces();
int IfFacePairCoplanar(int32_t a, int32_t b);
int RemoveSpikes();
int IfSpikeVertex(int32_t i);
int RotateRbary(int32_t s);
void MarkFaceVertices(int32_t f);
int IfFaceMarked(int32_t f);
int IfFaceUnlinked(int32_t f);

// ---------------------------------------------------------------------------
// An engine routine that is not built yet says so once, "NotYetAvailable.
// <routine>" on the screen and in the trace, the first time it is asked for,
// and its caller gives the routine's neutral value. Always 0.

// ---------------------------------------------------------------------------
// Blocks, groups and sensors named by their words.
//
// A block's name word carries "cBlkNum" (its block number), a group's word
// "cGrpNumb" (a face group), and a block's word lists its sensor words under
// "cSenserName", in the order of its sensor points 0 to 20. A word that names
// no block gives 0 for a block, NotFound for a face or group, and leaves the
// result point as it was. The lookups keep to, ta and tv as they found them.

extern int32_t rbSenserPos;                        // position (from 1) of the last sensor SenserOwner found
extern double rbFaceKeep[FaceLen];                 // the work polyline: one face row kept

// The guarded moves by name; each gives 0. Moves the named block by amount
// with the fraction rbMoveStep (kind 0 along its first axis, 1 to 3 a turn
// about x, y or z) through rbMoveParm; 2 through rbMoveParmMAT.
int MoveBlkByName(uint32_t word, int32_t kind, double amount);
int MoveBlkByName2(uint32_t word, int32_t kind, double amount);
// The face group that the word holds under "cGrpNumb" joins group 1
// (AttachGroup), and gets its own faces back (DetachGroup, then settling).
int RotBlkByFaceNum(uint32_t word);
int RotBlkByFaceNum2(uint32_t word);

// The face group of a word ("cGrpNumb", rounded), NotFound when it has none.
int32_t GroupNumberOf(uint32_t word);
// The first block word that lists the sensor under "cSenserName", 0 when
// none; rbSenserPos := the sensor's place in that list (from 1).
uint32_t SenserOwner(uint32_t sensor);
// The sensor's point into the result point; 1 when found.
int SenserPoi(uint32_t sensor);
// The n-th sensor word of the block (n from 1), 0 when none.
uint32_t SenserNameOfBlk(uint32_t word, int32_t n);
// The block's volume centre into the result point; 1, or 0 when the word
// names no block or the block has no volume (the result point unchanged).
int BlkCenByName(uint32_t word);
int BlkCenByNameW(uint32_t word);
// Result point := axis point 5 minus axis point 1 of the named block; 1, or 0
// when the word names no block below rbblknum.
int BlkAxisVec(uint32_t word);
// 1 when the sensor's point lies nearer than rbSenserNear to a vertex of the
// named block.
int DistSenserToBlk(uint32_t sensor, uint32_t word);
// The distance of the two blocks' volume centres; 0.0 ("ErDistOfBlks") when
// either has none. The result point keeps the second centre.
double DistOfBlks(uint32_t a, uint32_t b);

// Block b hangs on block l at l's axis x: rbLowerBlk, rbLowerAxis. b, or 0
// when a block or the axis is out of its table (nothing changes).
int32_t SetLowerLink(int32_t l, int32_t b, int32_t x);
// Result point := axis point p + o of block b (rbAxis, rbAxisBak); 1, or 0
// when the block or the point is out of its table (the result point stays).
int GetAxisXYZ(int32_t b, int32_t p, int32_t o);
int GetAxisXYZBak(int32_t b, int32_t p, int32_t o);
// FrameCopy points p to p + 3 of block b (one local frame) := the same points
// of rbAxis; 1, or 0 when the block or the frame is out of its table.
int RestoreBlkAxisPoi(int32_t b, int32_t p);
// A size of the block: 2 x 1.4142 x the largest coordinate distance from its
// volume centre to a vertex of its live faces; 0.0 ("ErBlkVol.BlkNum=") when
// it has no centre.
double BlkVol(int32_t b);

// Faces of a block in face order, live faces (rbft 0) only.
int32_t FaceNumInBlk(int32_t f);                   // ordinal from 1 of face f in its block, 0 when none
int32_t NthFaceOfBlk(uint32_t word, int32_t k);    // the k-th (from 1), NotFound when none
int32_t FaceCountOfBlk(uint32_t word);

// Result point := the midpoint of the three doubles at index n - 1 of face f
// and the three after them (those at index 0 past the face's end); 1, or 0
// when the face or the index is out of its row.
int FaceEdgeMidToRet(int32_t f, int32_t n);
// Doubles i, i + 1, i + 2 of face f := x, y, z; 1, or 0 when out of the row.
int PutFacePoi(int32_t f, int32_t i, double x, double y, double z);
// Result point := the foot of the point on the plane of face f's first three
// vertices. The node count and the plane register are as they were. 1.
int ProjectPoiOnFacePlane(double x, double y, double z, int32_t f);

// The work polyline: a face row kept and written back, and the offset of a
// face's vertices from their centroid by d (vertices at the centroid stay).
int GetFaceToWorkPoly(int32_t f);
int PutWorkPolyToFace(int32_t f);
int OffsetFace(int32_t f, double d);

// Small table operations of the by-name verbs.
void InitFaceBlkTable();                 // faces 0 to 8: owners 2,2,3,3,3,3,5,5,6, live; rbpfl := 9
void DF2(int32_t l1, int32_t l2, int32_t l3);
void CopyRbgToRbgnc();                   // rbgnc := rbg, all faces
void ClearRbgs();                        // rbgs := 1000000, all faces
void ClearFaceBytes();                   // rbBoolMark and rbft := 0, all faces
void BusyWait(int32_t n);                // n x 10,000 empty turns (Delay); none for n <= 0
void FcCen();                            // says "ErNotYetFcCen"
void LkCen(double a, double b);          // traces both, says "ErLkCen>PlsUse-ltpLinkCen"

// ---------------------------------------------------------------------------
// The work face area and the face accessors.
//
// Rows 0 to 39 of rbWorkFace are the first half and rows 40 to 79 the second;
// row i of one half is compared with row i of the other, to tell whether two
// runs of face intersection gave the same faces, only stretched along their
// edges. A face or row index out of its table answers the neutral value.

inline constexpr int WorkFaceHalf = 40;
extern double rbWorkFace[2 * WorkFaceHalf][FaceLen];
extern double rbWorkEdgeLen1, rbWorkEdgeLen2;

int CopyRbpfWork(int32_t first, int32_t end, int32_t half);
int SameFaceLens(int32_t a, int32_t b, int32_t c);
int WorkFacesEdgeNodes(int32_t n);
int WorkFaceNodeTest(int32_t f, int32_t n);
int IfWorkFaceCoplanar(int32_t f, int32_t area, int32_t g);
// Area 0 the face table, 1 the first half, 2 the second; 0.0 elsewhere.
double GetAreaFaceVal(int32_t area, int32_t f, int32_t i);

// rbpf(f, i): GetRbpfVal answers PolyEnd for a face at or past rbpfl, an
// index past the row and the end mark itself; GetRbpfValW reads any face of
// the table (a place out of it is reported and answers PolyEnd).
double GetRbpfVal(int32_t f, int32_t i);
double GetRbpfValW(int32_t f, int32_t i);
int32_t GetRblay(int32_t f);
// 1 when the point lies within 10 of the face's plane and inside the face.
int IfPoiOnFace(double x, double y, double z, int32_t f);
// rbColExclFace := f; f, or 0 for a face out of the table (unchanged).
int32_t SetColExclFace(int32_t f);

// A vertex at a position (3 x its number) of a live face row: into the result
// point, or overwritten; 1, or 0 past rbpfl, at position 117 or more, or at
// the end mark. SetFaceVertices never appends.
int GetFaceVertex(int32_t f, int32_t pos);
int SetFaceVertices(int32_t f, int32_t pos, double x, double y, double z);
// The first live face of the block after face n (from face 0 when n is
// NotFound), NotFound when none.
int32_t NextFaceNumInBlk(int32_t n, int32_t blk);
// Axis point p of block b := (x, y, z); 1, or 0 out of the tables.
int SetBlkAxisPoiChk(int32_t b, int32_t p, double x, double y, double z);
int32_t MaxBlkNum();       // 200
int32_t BlkSlotCount();    // 200
int32_t UpperBlk(int32_t b);    // rbLowerBlk of the block, 0 out of the table
int32_t LowerAxis(int32_t b);   // rbLowerAxis of the block, 0 out of the table
double GetRbTimeD(int32_t f);   // rbTimeD of the face, 0.0 out of the table
// rbe from the first six elements of a ring, node numbers held as number
// variables: the matrix that carries the frame of the first three nodes onto
// the frame of the last three (RbeFrom2Axes). An element that is no number
// is reported ("Er.RbeAxToAx ") and names node 0. 1, or 0 for no ring.
int RbeAxToAx(uint32_t ring);

// ---------------------------------------------------------------------------
// Guarded moves: collision-avoiding moves of face groups, pushing, settling.
//
// A move takes a block and what hangs on it as the moving group g and steps
// the current motion in trial steps against the other face groups: it is cut
// back in front of the obstacle group h, other groups that it runs into are
// laid against it and pushed along, and afterwards the blocks that were
// disturbed settle onto the faces below them. rbg is the working group of
// each face, rbgnc the group the scene gives it, rbgs the group a face was
// attached from (NotFound: not attached).
//
// The entry points (rbMoveParm, rbMoveParmMAT, MAT, SettleBlocks and the
// group routines) leave the node count and the current motion (rbMoveDeg,
// rbMoveXYZ, the axis nodes and what they hold) as they found them, on every
// path. A refused move ("Er.rbMoveParm") changes nothing.

extern int32_t rbMATDone;     // 1 when the last MAT cut its motion short
extern int32_t rbMATBlk;      // the moving block whose contact cut it shortest; NotFound when none
extern int32_t rbMATGrp;      // the obstacle group of that contact; NotFound when none
extern int32_t rbMATColFace, rbMATColVx, rbMATColOther;   // its collision record
extern double rbSlideXYZ[3];  // the last slide of SlideGroupAlongFace

// Moves block b of source group a, with every block that hangs on it, by
// the fraction t of the motion SMP(b, k, amount) makes (kind 0 a shift along
// b's x axis, 1 to 3 a turn about its x, y, z axis), stopping in front of
// group h and pushing other groups along; then the disturbed blocks settle
// and the scene's groups are back.
void rbMoveParm(double t, int32_t a, int32_t b, int32_t k, double amount, int32_t g, int32_t h);
// The same set-up, then MAT: the fraction moved, 0.0 when refused. The
// move's groups stay in rbg and nothing settles.
double rbMoveParmMAT(double t, int32_t a, int32_t b, int32_t k, double amount, int32_t g, int32_t h);
// Moves group g by the fraction t of the current motion, or by less when a
// block of g would run into another group (group 0 is no obstacle), in
// sub-steps of a tenth of the motion; answers the fraction moved.
double MAT(double t, int32_t g, int32_t unused);
// The share of t at which the deepest vertex of the last collision test
// meets its partner face's plane, measured from its place in slot 1.
double StepFractionToPlane(double t);

void MoveGroupPush(double t, int32_t g, int32_t h);
// t + 1.0 when block b does not go into group q, else StepFractionToPlane(t).
double GroupStepFraction(double t, int32_t b, int32_t q);
// The face of block b with a vertex at P whose normal is most nearly opposite
// to face F's (dot product 0 or less; the later face of equals); -1 when none.
int32_t FacingFaceAtPoi(int32_t F, int32_t b, double x, double y, double z);
int FaceHasVertexAt(int32_t f, double x, double y, double z);
void MoveGroupBack(int32_t q);

void SettleBlocks(int32_t g, int32_t h, double t);
void SettleGroupOnFace(int32_t f, int32_t b, int32_t g, int32_t h, double t);
int SlideCorrection(int32_t G, int32_t F, int32_t J, int32_t f, int32_t b, double t);
int SlideGroupAlongFace(double x, double y, double z, int32_t f, int32_t b);
// Turns and shifts the group so that its face a lies flat on the plane of
// face b; rbMoveXYZ keeps the last shift, the rest of the motion is kept.
void LayGroupFaceOnFace(int32_t grp, int32_t a, int32_t b);
// The turn about the edge from vertex i to vertex j of face a (indexes of x
// values) that brings vertex k level with the edge over face b's plane: sets
// rbCenPoi1, rbCenPoi2, rbCenPoi3 to three new nodes and rbMoveDeg.
void EdgeTiltToFace(int32_t a, int32_t i, int32_t j, int32_t k, int32_t b);
// A new node: the foot of node n on the plane of face f; -1 when refused.
int32_t ProjectNodeOnFacePlane(int32_t n, int32_t f);

void RestoreRbgFromRbgnc();
void SetMoveGroups(int32_t a, int32_t b, int32_t g, int32_t h);
void SetGroupOfBlk(int32_t blk, int32_t g);
void AddAttachedToGroup(int32_t g);
void AttachGroup(int32_t g, int32_t g2);
void DetachGroup(int32_t g, int32_t a, int32_t b);

// ---------------------------------------------------------------------------
// Support and contact questions about blocks named by their words.

extern double rbAxisSvJ[BlkMax][AxPoiMax][3];   // rbAxis as SaveAllBlkAxis found it
extern int32_t rbTouchCnt1;                     // grid points the last TouchPoi found in its first face

// The face of the block whose outward normal points most nearly from the
// volume centre to the first frame's origin (sw 1) or away from it (sw 0);
// -1 when there is none or sw is neither.
int32_t SBFOWT(uint32_t name, int32_t sw);
// The face whose normal points most nearly along (x, y, z); -1 when none.
int32_t SBFFV(uint32_t name, double x, double y, double z);
// The face of the block most nearly opposite to face f; -1 when none.
int32_t OpFace(uint32_t name, int32_t f);
void SaveAllBlkAxis();
// A new node: the volume centre less the first frame's origin; 0 when none.
int32_t BlkLayDire(uint32_t name);
// How the laying direction and the motion of the volume centre since
// SaveAllBlkAxis agree: a cosine, -2 when either has no direction.
double PropUp(uint32_t name);
// A new node: how the point (x, y, z), in the block's first frame, moved in
// the world since SaveAllBlkAxis; -2 for no block, 0 for a full node area.
int32_t BlkMotionVecSvJ(double x, double y, double z, uint32_t name);
// v over the arm of the point (x, y, z), in the block's first frame, about
// the frame's x, y or z axis (1, 2, 3); 0 when there is no arm.
double ArmF(double x, double y, double z, uint32_t name, int32_t axis, double v);
// Of an m x k grid over face a, how many points projected on face a and then
// on face b lie in both; 0 when refused.
int32_t TouchPoi(int32_t a, int32_t b, int32_t m, int32_t k);
int32_t TouchPoiCount();

// ---------------------------------------------------------------------------
// Whole files of the working directory (the scene, view, block and motion
// files). ReadWholeFile: 1 and the bytes, 0 when the file cannot be opened
// or what stands under its name is no regular file (a folder), -1 when it is
// longer than limit bytes (the most its format can have; nothing is read or
// reserved then, out stays empty) or reading failed part way. ReplaceFile writes "<name>.tmp" and
// renames it over the file: 1, or 0 with the old file untouched.
// AppendToFile appends the bytes whole or not at all: 1, or 0.

int ReadWholeFile(const char* name, std::vector<uint8_t>& out, uint64_t limit = WholeFileMax);
int ReplaceFile(const char* name, const void* data, size_t n);
int AppendToFile(const char* name, const void* data, size_t n);

// ---------------------------------------------------------------------------
// The view file "ViewObjc.b" and the view save areas (geometry/viewfiles.cpp).
// The views are the windows' (screen/screen.h): view points, scale, turn
// angle and view object point of windows 0 to 29.

inline constexpr int ViewAreaMax = 4;
struct ViewArea {
  double axis[ViewWinMax][4][3];
  double angle[ViewWinMax];
  double scale[ViewWinMax];
  double objc[ViewWinMax][3];
};
extern ViewArea ViewSaveArea[ViewAreaMax];
extern int32_t SaveViewNum, LoadViewNum;

int SvVwObj();
// 1 when the whole file was taken; a short or damaged file changes nothing.
int LdVwObj();
int SaveViewOnA(int32_t n);
int LoadViewOnA(int32_t n);
// The camera of the current graphic window, k = 1 to 5 (three values each).
void GetCamera(int k, double* v);
void SetCamera(int k, const double* v);

// ---------------------------------------------------------------------------
// Arm, palm and block-file state that the scene snapshot carries; the robot
// code (robot/) works it.

extern double rbPalmOriDeg[3];   // [0]: the roll of the last PalmOri, degrees
extern double rbAimPoi[3];       // the aim point of SetAimPoi
extern double rbPalmRollDeg;     // the roll PalmOri3StW found
extern double rbPoiAngADeg, rbPoiAngBDeg;   // the two angles of PoiAnglesInAxis, degrees
extern int32_t rbPPTCandNum, rbPPTCandIdx;  // the candidate count and index PrePalmTArm hands on
extern int32_t rbGCPBlkA, rbGCPBlkB;        // the links of the grasp-point search
extern int32_t rbCandTenDeg;                // not 0: candidate k is the one at 10 k degrees
extern double rbGCPVol;                     // the volume the last GCP counted
extern int32_t rbNewRotPoi1, rbNewRotPoi2;  // the edge FNewRot found, 0 when none
extern double rbLineVal, rbLineSlope;       // LineYAtX and LineXAtY
extern int32_t RbBlksToFile[BlkMax];        // blocks of the next block-file call, ended by 0
extern int32_t rbBlkFileMode;               // 0 load, 1 scan, 2 copy the others to the twin, 3 look for an action code

// ---------------------------------------------------------------------------
// The scene snapshot (geometry/snapshot.cpp): five typed areas and their
// files. A load checks the header, the files and the whole stream before it
// changes anything; a failure is reported and the scene stays.

inline constexpr int32_t LGMCap = 100, DBMCap = 323538, SHMCap = 1816, CHMCap = 80000, ULMCap = 200000;
extern int32_t LGM[LGMCap];
extern double DBM[DBMCap];
extern int16_t SHM[SHMCap];
extern uint8_t CHM[CHMCap];
extern uint32_t ULM[ULMCap];
extern int32_t LGMCount, DBMCount, SHMCount, CHMCount, ULMCount;

void PutLGM(int32_t v);
void PutDBM(double v);
void PutSHM(int16_t v);
void PutCHM(uint8_t v);
void PutULM(uint32_t v);
void PutLGMn(int n, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
void PutDBMn(int n, double a, double b, double c, double d, double e, double f);
void PutSHMn(int n, int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, int16_t f);
void PutCHMn(int n, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f);
void PutULMn(int n, uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f);
int32_t GetLGM();
double GetDBM();
int16_t GetSHM();
uint8_t GetCHM();
uint32_t GetULM();
// The tables of other rooms that the snapshot packs, handed in by their
// rooms at start-up: the field's number, the table, its element kind and how
// many elements it holds. 1 when the field takes it; 0 when the tag names no
// such field, or the kind is not the field's area or the table is smaller
// than the field (the field then stays with the snapshot's own storage).
enum SnapTag : int16_t {
  SnapRbilf = 85, SnapRbis = 86, SnapRbCurBlk = 88, SnapSflp = 89,
  SnapPoiWorkSave = 240, SnapPoiDef = 243, SnapLinkDef = 244, SnapBlkDef = 245, SnapVarDef = 246, SnapFaceDef = 247,
  SnapPoiDefSave = 309, SnapLinkDefSave = 310, SnapBlkDefSave = 311, SnapVarDefSave = 312,
  SnapFaceDefSave = 313, SnapVecDef = 314, SnapRunMode = 349, SnapIBFieldVal = 421, SnapStrDef = 502,
  SnapSIWLeft = 505, SnapSIWTop = 506, SnapSIWWidth = 507, SnapSIWHeight = 508,
  SnapAnsArray = 537, SnapAnsArySave = 540, SnapMenuExec = 550, SnapMsgWin = 551, SnapInputMode = 595,
  SnapUMenuItems = 609, SnapUMenuItemWord = 610, SnapUMenuSvItems = 611, SnapUMenuSvLines = 612,
  SnapUMenuSvCount = 613, SnapTableRatio = 652, SnapWedgeVtx1 = 653, SnapWedgeVtx2 = 654,
  SnapScrollWin = 738, SnapScrollOpen = 739, SnapScrollBoard = 740,
  SnapArgErrTraceSw = 779, SnapNextNewBlkName = 780,
  SnapAnsAryArea5 = 786, SnapAnsAryArea6 = 787, SnapAnsAryArea7 = 788, SnapTlanCodesDone = 805
};
enum SnapKind { SnapI32 = 0, SnapU32 = 1, SnapF64 = 2, SnapI16 = 3, SnapU8 = 4 };
int SnapBind(int tag, void* table, int kind, int32_t count);
// 1 when a room has handed in the table of that field.
int SnapBound(int tag);
void PackGeo();
// 1 when the areas held a whole, sound stream and it was stored; 0 (reported)
// leaves every table as it was.
int UnpackGeo();
// The scene snapshot's six files, saved and loaded as one set with the seal
// "GeoSet.b": 1 when the whole scene was written or loaded, else 0 with the
// report shown; a failed save leaves the previous files, a failed load every
// table, as they were.
int SaveGeoFiles();
int LoadGeoFiles();
// The trace dump of the self-test: axis points 0 to 8 of blocks 0 to 7, their
// lower blocks and lower axes, and the groups of faces 0 to 9.
void ShowRbAxis();
