// Cross points of blocks and planes: where the edges of a block pass through
// a plane, collected in the figure point list and ordered around the cut;
// where a line crosses the plane of three points; the crossing of two
// segments; and three transforms of the point lists.
//
// A plane is crossed as a temporary triangle face in the first free row of
// the face table. That row is the table's end, so every routine here leaves
// it as it found it: the face count and the table's end mark are the same
// after every call as before it.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "geometry/geometry.h"
#include "store/store.h"

double rbTestPoiList[PoiWorkMax][3] = {{PolyEnd, 0, 0}};

namespace crosspoints {

// The row at the face count, kept while a temporary plane face stands in it.
struct PlaneRow {
  int32_t f;
  double keep[FaceLen];
  explicit PlaneRow(int32_t row) : f(row) { memcpy(keep, rbpf[f], sizeof keep); }
  ~PlaneRow() { memcpy(rbpf[f], keep, sizeof keep); }
  void Set(const double* p, const double* q, const double* r) {
    memcpy(rbpf[f], p, sizeof(double) * 3);
    memcpy(rbpf[f] + 3, q, sizeof(double) * 3);
    memcpy(rbpf[f] + 6, r, sizeof(double) * 3);
    rbpf[f][9] = PolyEnd;
  }
};

void TraceTag(const char* tag) { GeoReport(nullptr, tag, 0); }

bool Near(const double* a, const double* b) { return DistVec(a, b) <= rgLnTol; }

// The crossing of the line p-q with the plane face f into c; false when the
// line runs parallel to it. The node count is as it was.
bool LineCrossesPlane(int32_t f, const double* p, const double* q, double* c) {
  int32_t keep = rgh;
  int32_t x = CrossLineFacePlane(f, p[0], p[1], p[2], q[0], q[1], q[2]);
  if (x > 0) memcpy(c, NodeArea[x], sizeof(double) * 3);
  rgh = keep;
  return x > 0;
}

}  // namespace crosspoints

int IfPoiInPoiWork(int32_t n, double x, double y, double z) {
  const double p[3] = {x, y, z};
  for (int32_t i = 0; i < n && i < PoiWorkMax; i++)
    if (crosspoints::Near(rbPoiWork[i], p)) return 1;
  return 0;
}

int32_t CrsPoiBP(int32_t blk, int32_t b, int32_t c, int32_t d) {
  using namespace crosspoints;
  const int32_t G = rgh, F = rbpfl;
  if (F < 0 || F >= FaceMax) {
    TraceTag("ErCrsPoiBP ");
    return 0;
  }
  if (!BlkInRange(blk, "CrsPoiBP") || !NodeInUse(b, "CrsPoiBP") || !NodeInUse(c, "CrsPoiBP") ||
      !NodeInUse(d, "CrsPoiBP"))
    return 0;
  if (!iNodeRoom(32)) return 0;
  PlaneRow plane(F);
  plane.Set(NodeArea[b], NodeArea[c], NodeArea[d]);
  int32_t e = 0;
  for (int32_t i = 0; i < F; i++) {
    if (rblay[i] != blk) continue;
    const double* r = rbpf[i];
    int nv = FaceVertexCount(i);
    for (int j = 0; j < nv; j++) {
      const double* p = r + 3 * j;
      const double* q = r + 3 * ((j + 1) % nv);
      double C[3];
      if (!LineCrossesPlane(F, p, q, C)) continue;
      int32_t keep = rgh;
      int32_t np = NewNode(p[0], p[1], p[2]), nq = NewNode(q[0], q[1], q[2]);
      int32_t nc = NewNode(C[0], C[1], C[2]);
      bool in = np >= 0 && nq >= 0 && nc >= 0 && IfNodeInSegment(np, nq, nc);
      rgh = keep;
      if (!in || IfPoiInPoiWork(e, C[0], C[1], C[2])) continue;
      memcpy(rbPoiWork[e++], C, sizeof C);
      if (e >= PoiWorkMax) {
        TraceTag("ErCrsPoiBPWrk ");
        rgh = G;
        return 0;
      }
    }
  }
  rgh = G;
  return e;
}

int IfPoisOnOneFace(int32_t a, int32_t b, int32_t blk) {
  if (!NodeInRange(a, "IfPoisOnOneFace") || !NodeInRange(b, "IfPoisOnOneFace")) return 0;
  const double A[3] = {NodeArea[a][0], NodeArea[a][1], NodeArea[a][2]};
  const double B[3] = {NodeArea[b][0], NodeArea[b][1], NodeArea[b][2]};
  const double M[3] = {(A[0] + B[0]) / 2, (A[1] + B[1]) / 2, (A[2] + B[2]) / 2};
  int32_t n = rbpfl < FaceMax ? rbpfl : FaceMax;
  for (int32_t i = 0; i < n; i++) {
    if (rblay[i] != blk) continue;
    ProjectPoiOnFacePlane(A[0], A[1], A[2], i);
    if (!(DistVec(A, ResultPoi) < rgLnTol)) continue;
    ProjectPoiOnFacePlane(B[0], B[1], B[2], i);
    if (!(DistVec(B, ResultPoi) < rgLnTol)) continue;
    if (IfPoiInFace(M[0], M[1], M[2], i)) return 1;
  }
  return 0;
}

void CRSPoisToBRPLST(int32_t blk, int32_t n) {
  if (n >= PoiWorkMax || n < 0) {
    crosspoints::TraceTag("ErCRSPoisToBRPLST ");
    return;
  }
  if (n == 0) {
    rbPoiWork[0][0] = PolyEnd;
    return;
  }
  if (!iNodeRoom(2)) return;
  double work[PoiWorkMax][3];
  memcpy(work, rbPoiWork, sizeof(double) * 3 * n);
  bool placed[PoiWorkMax] = {};
  int order[PoiWorkMax];
  int m = 0, cur = 0;
  order[m++] = 0;
  while (m < n) {
    int32_t keep = rgh;
    int32_t nc = NewNode(work[cur][0], work[cur][1], work[cur][2]);
    int next = -1;
    bool tried = false;
    for (int k = 0; k < n && next < 0; k++) {
      if (k == cur || placed[k]) continue;
      tried = true;
      int32_t nk = NewNode(work[k][0], work[k][1], work[k][2]);
      if (IfPoisOnOneFace(nc, nk, blk)) next = k;
      rgh = keep + 1;
    }
    rgh = keep;
    if (next < 0) {
      if (!tried) GeoReport("ErCRSPoisToBRPLST2 ", "ErCRSPoisToBRPLST2 ", 0);
      GeoReport("ErCRSPoisToBRPLST3 ", "ErCRSPoisToBRPLST3 ", 0);
      break;
    }
    placed[cur] = true;
    order[m++] = next;
    cur = next;
  }
  // The placed points in outline order; any left unplaced follow in their
  // first order, so that no point is lost.
  bool used[PoiWorkMax] = {};
  for (int i = 0; i < m; i++) used[order[i]] = true;
  for (int k = 0; k < n; k++)
    if (!used[k]) order[m++] = k;
  for (int i = 0; i < n; i++) memcpy(rbPoiWork[i], work[order[i]], sizeof rbPoiWork[0]);
  rbPoiWork[n][0] = PolyEnd;
}

int CrsPoiP5ByRgn(int32_t a, int32_t b, int32_t p, int32_t q, int32_t r) {
  const int32_t F = rbpfl;
  if (F < 0 || F >= FaceMax) {
    crosspoints::TraceTag("ErCrsPoiP5ByRgn ");
    return 0;
  }
  for (int32_t n : {a, b, p, q, r})
    if (!NodeInRange(n, "CrsPoiP5ByRgn")) return 0;
  return CrsPoiP5Points(NodeArea[a], NodeArea[b], NodeArea[p], NodeArea[q], NodeArea[r], "ErCrsPoiP5ByRgn ");
}

int CrsPoiP5Points(const double* a, const double* b, const double* p, const double* q, const double* r,
                   const char* tag) {
  using namespace crosspoints;
  const int32_t F = rbpfl, G = rgh;
  if (F < 0 || F >= FaceMax) {
    TraceTag(tag);
    return 0;
  }
  const double A[3] = {a[0], a[1], a[2]}, B[3] = {b[0], b[1], b[2]};
  PlaneRow plane(F);
  plane.Set(p, q, r);
  double C[3];
  int ok = LineCrossesPlane(F, A, B, C) ? 1 : 0;
  if (ok) memcpy(rbRotPoi, C, sizeof C);
  rbpfl = F;
  rgh = G;
  return ok;
}

int32_t CrossOf2LinesChk(int32_t a, int32_t b, int32_t c, int32_t d) {
  for (int32_t n : {a, b, c, d})
    if (!NodeInRange(n, "CrossOf2LinesChk")) return 0;
  int32_t keep = rgh;
  rglin[0] = a;
  rglin[1] = b;
  rglin2[0] = c;
  rglin2[1] = d;
  int32_t R = CrossLines();
  if (R < 0) {
    rgh = keep;
    return 0;
  }
  int32_t top = rgh;
  bool ok = IfNodeOnLine(a, b, R) && IfNodeOnLine(c, d, R) && IfNodeInSegment(a, b, R) &&
            IfNodeInSegment(c, d, R);
  rgh = top;
  if (!ok) {
    rgh = keep;
    return 0;
  }
  return R;
}

void TranslatePoiWork(double dx, double dy, double dz) {
  for (int i = 0; i < PoiWorkMax && rbPoiWork[i][0] != PolyEnd; i++) {
    rbPoiWork[i][0] += dx;
    rbPoiWork[i][1] += dy;
    rbPoiWork[i][2] += dz;
  }
}

void RotPoiWorkZ(int32_t n, double angle) {
  if (!NodeInRange(n, "RotPoiWorkZ")) return;
  const double t = angle * DegToRad, c = std::cos(t), s = std::sin(t);
  const double nx = NodeArea[n][0], ny = NodeArea[n][1];
  for (int i = 0; i < PoiWorkMax && rbPoiWork[i][0] != PolyEnd; i++) {
    double x = rbPoiWork[i][0] - nx, y = rbPoiWork[i][1] - ny;
    rbPoiWork[i][0] = nx + c * x - s * y;
    rbPoiWork[i][1] = ny + s * x + c * y;
  }
}

void ScaleTestPoiList(int32_t n, double k, int type) {
  if (!NodeInRange(n, "ScaleTestPoiList")) return;
  const double* o = NodeArea[n];
  for (int i = 0; i < PoiWorkMax && rbTestPoiList[i][0] != PolyEnd; i++)
    for (int a = 0; a < 3; a++)
      if (type == 0 || type == a + 1) rbTestPoiList[i][a] = o[a] + (rbTestPoiList[i][a] - o[a]) * k;
}
