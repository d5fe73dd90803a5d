// Single faces and single block axes: the unit normal, bounding box and size
// of a face, its reversal, vertex comparisons and copies, the work polylines,
// the kept axis and its shift, the block lookups, the time and trace helpers
// and the face dumps.
//
// Vertex k of a face or work polyline starts at double index 3k. A face, a
// row index, a block or an axis point out of its table is reported and the
// operation changes nothing.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "geometry/boxes.h"
#include "geometry/geometry.h"
#include "store/store.h"

double rbary[FaceLen], rbary2[FaceLen];

namespace faces {

// Copies a polyline up to its end mark and ends the copy when there is room.
void CopyPoly(const double* from, double* to) {
  int n = PolyLenOf(from);
  memmove(to, from, sizeof(double) * n);
  if (n < FaceLen) to[n] = PolyEnd;
}

// Removes the three doubles at i: the rest of the row moves down and the freed
// last slot ends the polyline, so a full row loses its last vertex instead of
// repeating it.
void DelVertex(double* r, int32_t i) {
  for (int k = i; k + 3 < FaceLen; k++) r[k] = r[k + 3];
  r[FaceLen - 3] = PolyEnd;
}

}  // namespace faces

int PolyLenOf(const double* r) {
  int n = 0;
  while (n < FaceLen && r[n] != PolyEnd) n += 3;
  return n < FaceLen ? n : FaceLen;
}

// ---------------------------------------------------------------------------
// Face operations.

int FaceNormal(int32_t f) {
  if (!FaceInRange(f, "FaceNormal")) return 0;
  const double* r = rbpf[f];
  double u[3] = {r[3] - r[0], r[4] - r[1], r[5] - r[2]};
  double v[3] = {r[6] - r[0], r[7] - r[1], r[8] - r[2]};
  double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  double L = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (!(L >= rgPoiTol)) return 0;
  rbFaceNrm[0] = n[0] / L;
  rbFaceNrm[1] = n[1] / L;
  rbFaceNrm[2] = n[2] / L;
  return 1;
}

int IfNormalsAlign(int32_t a, int32_t b, double t) {
  if (!FaceInRange(a, "IfNormalsAlign") || !FaceInRange(b, "IfNormalsAlign")) return 0;
  FaceNormal(a);
  double na[3] = {rbFaceNrm[0], rbFaceNrm[1], rbFaceNrm[2]};
  FaceNormal(b);
  double d = na[0] * rbFaceNrm[0] + na[1] * rbFaceNrm[1] + na[2] * rbFaceNrm[2];
  return d >= t ? 1 : 0;
}

int FaceBBox(int32_t f) {
  if (f < 0) {
    FaceBad(f, "FaceBBox");
    return 0;
  }
  if (f >= rbpfl || f >= FaceMax) return 0;
  double lo[3] = {1e6, 1e6, 1e6}, hi[3] = {-1e6, -1e6, -1e6};
  int n = FaceVertexCount(f);
  if (n == 0) return 0;
  for (int k = 0; k < n; k++) {
    const double* v = rbpf[f] + 3 * k;
    for (int i = 0; i < 3; i++) {
      if (v[i] < lo[i]) lo[i] = v[i];
      if (v[i] > hi[i]) hi[i] = v[i];
    }
  }
  for (int i = 0; i < 3; i++) ResultPoi[i] = (lo[i] + hi[i]) / 2;
  return 1;
}

// The largest distance from the centre of the face's box to a vertex. A face
// at or past the face count still measures from whatever the result point
// holds.
double FaceSize(int32_t f) {
  if (!FaceInRange(f, "FaceSize")) return 0.0;
  FaceBBox(f);
  int n = FaceVertexCount(f);
  double best = 0.0;
  for (int k = 0; k < n; k++) {
    const double* v = rbpf[f] + 3 * k;
    double dx = v[0] - ResultPoi[0], dy = v[1] - ResultPoi[1], dz = v[2] - ResultPoi[2];
    double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d > best) best = d;
  }
  return best;
}

// Reverses the vertex order in place; the end mark stays where it was.
int InvtFace(int32_t f) {
  if (!FaceInRange(f, "InvtFace")) return 0;
  double* r = rbpf[f];
  int n = 0;
  while (n < FaceLen && std::fabs(r[n] - PolyEnd) >= 0.1) n += 3;
  if (n > FaceLen) n = FaceLen;
  int nv = n / 3;
  for (int k = 0; k < nv; k++) {
    const double* v = r + 3 * (nv - 1 - k);
    rbary2[3 * k] = v[0];
    rbary2[3 * k + 1] = v[1];
    rbary2[3 * k + 2] = v[2];
  }
  memcpy(r, rbary2, sizeof(double) * n);
  return n;
}

int ClearFaceVal(int32_t f, int32_t i) {
  if (!FaceInRange(f, "ClearFaceVal") || !RowIdxInRange(i, "ClearFaceVal")) return 0;
  rbpf[f][i] = PolyEnd;
  return 1;
}

int MaxFaceNum() { return FaceMax; }

void FaceVertexToNode(int32_t f, int32_t i, int32_t n) {
  if (!FaceInRange(f, "FaceVertexToNode") || !VxIdxInRange(i, "FaceVertexToNode") ||
      !NodeInRange(n, "FaceVertexToNode"))
    return;
  const double* v = rbpf[f] + i;
  SetNode(n, v[0], v[1], v[2]);
}

int SameVertex2Faces(int32_t a, int32_t i, int32_t b, int32_t j) {
  if (!FaceInRange(a, "SameVertex2Faces") || !FaceInRange(b, "SameVertex2Faces") ||
      !VxIdxInRange(i, "SameVertex2Faces") || !VxIdxInRange(j, "SameVertex2Faces"))
    return 0;
  return SameVertex(rbpf[a] + i, rbpf[b] + j) ? 1 : 0;
}

int SameVertexInFace(int32_t f, int32_t i, int32_t j) {
  if (!FaceInRange(f, "SameVertexInFace") || !VxIdxInRange(i, "SameVertexInFace") ||
      !VxIdxInRange(j, "SameVertexInFace"))
    return 0;
  return SameVertex(rbpf[f] + i, rbpf[f] + j) ? 1 : 0;
}

int SameRbaryVertex(int32_t i, int32_t j) {
  if (!VxIdxInRange(i, "SameRbaryVertex") || !VxIdxInRange(j, "SameRbaryVertex")) return 0;
  return SameVertex(rbary + i, rbary + j) ? 1 : 0;
}

double RbaryVertexDist2(int32_t i, int32_t j) {
  if (!VxIdxInRange(i, "RbaryVertexDist2") || !VxIdxInRange(j, "RbaryVertexDist2")) return 0.0;
  double dx = rbary[i] - rbary[j], dy = rbary[i + 1] - rbary[j + 1], dz = rbary[i + 2] - rbary[j + 2];
  return dx * dx + dy * dy + dz * dz;
}

void FaceToRbary(int32_t f) {
  if (!FaceInRange(f, "FaceToRbary")) return;
  faces::CopyPoly(rbpf[f], rbary);
}

void RbaryToFace(int32_t f) {
  if (!FaceInRange(f, "RbaryToFace")) return;
  faces::CopyPoly(rbary, rbpf[f]);
}

void DelFaceVertex(int32_t f, int32_t i) {
  if (!FaceInRange(f, "DelFaceVertex") || !RowIdxInRange(i, "DelFaceVertex")) return;
  faces::DelVertex(rbpf[f], i);
}

void DelRbaryVertex(int32_t i) {
  if (!RowIdxInRange(i, "DelRbaryVertex")) return;
  faces::DelVertex(rbary, i);
}

// ---------------------------------------------------------------------------
// Axis and point operations.

int RestoreBlkAxisFromBak(int32_t blk) {
  if (!BlkInRange(blk, "RestoreBlkAxisFromBak")) return 0;
  memcpy(BlkAxisRef[blk], rbAxis[blk], sizeof rbAxis[blk]);
  return 1;
}

int BlkAxisPoiSum(int32_t blk, int32_t a, int32_t b) {
  if (!BlkInRange(blk, "BlkAxisPoiSum")) return 0;
  int64_t p = (int64_t)a + b;
  if (p < 0 || p >= AxPoiMax) {
    ReportOvr("BlkAxisPoiSum", "poi", (double)p);
    return 0;
  }
  for (int i = 0; i < 3; i++) ResultPoi[i] = rbAxis[blk][p][i] - BlkAxisRef[blk][p][i];
  return 1;
}

int32_t ProjectNodeOn3Nodes(int32_t n, int32_t p, int32_t q, int32_t r) {
  int32_t keep = rgh;
  SetPlaneNodes(p, q, r);
  int32_t f = ProjectNodeOnPlane(n);
  if (f >= 0)
    for (int i = 0; i < 3; i++) ResultPoi[i] = NodeArea[f][i];
  rgh = keep;
  return rgh;
}

// ---------------------------------------------------------------------------
// Block lookups.

int32_t BlockNumberOf(uint32_t name) {
  if (name == 0 || name >= DDTC) return 0;
  UL keepO = to, keepA = ta;
  to = name;
  ta = WordCode("cBlkNum");
  UL v = otq3FirstVal();
  to = keepO;
  ta = keepA;
  if (v == 0 || !FirstValIsVar) return 0;
  int32_t blk = IdxOf(FirstValNum);
  if (blk == IdxNone || blk < 0 || blk >= BlkMax) {
    ReportOvr("BlockNumberOf", "blk", FirstValNum);
    return 0;
  }
  return blk;
}

int32_t GroupOfBlk(int32_t blk) {
  int32_t n = rbpfl < FaceMax ? rbpfl : FaceMax;
  for (int32_t i = 0; i < n; i++)
    if (rblay[i] == blk) return rbg[i];
  return NotFound;
}

void FillBlkGroups(int32_t* grp) {
  bool seen[BlkMax] = {};
  for (int b = 0; b < BlkMax; b++) grp[b] = NotFound;
  int32_t n = rbpfl < FaceMax ? rbpfl : FaceMax;
  for (int32_t i = 0; i < n; i++) {
    int32_t b = rblay[i];
    if (b >= 0 && b < BlkMax && !seen[b]) {
      seen[b] = true;
      grp[b] = rbg[i];
    }
  }
}

// ---------------------------------------------------------------------------
// Time and trace helpers.

double NowTime() { return (double)time(nullptr); }

void ShowNowTime(double v) {
  UL keep = TraceSw;
  TraceSw = 1;
  TraceNewLine();
  TraceNumber("NowTime=", v);
  TraceSw = keep;
}

void TraceCellRow(uint32_t cell) {
  UL keep = TraceSw;
  TraceSw = 1;
  TraceNewLine();
  TraceWord(cell);
  TraceSw = keep;
}

// ---------------------------------------------------------------------------
// Dumps.

void ShowFace(int32_t f) {
  snprintf(MsgBuf, sizeof MsgBuf, "\nrbpf[%d][]=", (int)f);
  PrnText(MsgBuf);
  if (!FaceInRange(f, "ShowFace")) return;
  for (int i = 0; i < 30 && rbpf[f][i] != PolyEnd; i++) {
    snprintf(MsgBuf, sizeof MsgBuf, "(%d)", i);
    PrnText(MsgBuf);
    snprintf(MsgBuf, sizeof MsgBuf, "%f ", rbpf[f][i]);
    PrnText(MsgBuf);
  }
}

void ShowRbpfLp(int32_t f) {
  TraceNewLine();
  TraceNumber("rbpf[lp].lp= ", f);
  if (!FaceInRange(f, "ShowRbpfLp")) return;
  for (int i = 0; i < 30 && rbpf[f][i] != PolyEnd; i++) {
    TraceNumber(" ", i);
    TraceNumber("= ", rbpf[f][i]);
  }
  TraceNewLine();
  TraceNumber("rblay=", rblay[f]);
  TraceNumber("rbTimeD=", rbTimeD[f]);
  TraceNumber("rbft=", rbft[f]);
}
