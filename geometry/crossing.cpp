// Face intersection: crossing the faces of two blocks pair by pair, the point
// lists of the crossings (sorting, thinning, overlap), the cross lists of the
// faces and their chaining into point rings, and the driver that crosses,
// divides and classifies.
//
// The crossing of faces a and b: the line where their planes meet is cut by
// the edges of each face; the sorted points of one face, taken in pairs, are
// the pieces of the line inside that face (the even-odd rule along the line),
// and the overlap of the two sets of pieces is what lies inside both faces.
// Each such cross segment is appended to the cross lists of both faces.
//
// A cross list is a row of 120 doubles with a face number per double in
// rbcrsFace. While faces are crossed it holds segments (two points each), the
// segments of one crossing followed by a separator slot whose first value is
// CrsSep; afterwards it holds point rings separated by separator slots, the
// last one followed by PolyEnd. No write ever passes the row.
#include <cmath>
#include <cstring>

#include "geometry/boxes.h"
#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "store/store.h"

double rbary3[FaceLen];
int32_t rbaryFace[FaceLen], rbary3Face[FaceLen];
double rbpb[3][RbpbMax], rbpb2[3][RbpbMax], rbpb3[3][RbpbMax], rbpb4[3][RbpbMax];
double rbOvlLast[3];
double rbcrs[FaceMax][FaceLen];
int16_t rbcrsl[FaceMax];
int32_t rbcrsFace[FaceMax][FaceLen];
int32_t rbpfCrsFace[FaceMax][FaceLen];
int32_t rbCrossPair[CrossPairMax][2];
int32_t rbCrossPairN, rbCrossFound;
int32_t rbCrsNode, rbCrsNode2, rbRingCrs, rbRingStartEdge, rbRingEndEdge, rbRingFaceLen;
int16_t rbRingEnd, rbExtPrev, rbExtNext;
double rbCrsPoi[3];
int32_t rbpflBuilt;

namespace crossing {

// p lies in the box of a and b widened by t on each axis.
bool InBox(const double* p, const double* a, const double* b, double t) {
  for (int i = 0; i < 3; i++) {
    double lo = a[i] < b[i] ? a[i] : b[i], hi = a[i] < b[i] ? b[i] : a[i];
    if (!(lo - t <= p[i] && p[i] <= hi + t)) return false;
  }
  return true;
}

void PbGet(const double (*pb)[RbpbMax], int i, double* p) {
  p[0] = pb[0][i];
  p[1] = pb[1][i];
  p[2] = pb[2][i];
}
void PbPut(double (*pb)[RbpbMax], int i, const double* p) {
  pb[0][i] = p[0];
  pb[1][i] = p[1];
  pb[2][i] = p[2];
}

// Rows that the segment tests read: points i and i + 3 lie in the row.
bool SegIdxOk(int32_t i, const char* where) {
  if (i >= 0 && i + 6 <= FaceLen) return true;
  ReportOvr(where, "i", i);
  return false;
}

void AppendCrossPair(int32_t f, int32_t g) {
  rbCrossPair[rbCrossPairN][0] = f;
  rbCrossPair[rbCrossPairN][1] = g;
  rbCrossPairN++;
  if (rbCrossPairN >= CrossPairMax) {
    PrnText("Er.Ov.DvF");
    rbCrossPairN = CrossPairMax - 1;
  }
}

// The edges of face f cut by the line in rbary2 (points 0 and 1): the
// crossing points in rbpb, sorted and thinned; -1 when 80 points are reached.
// m is the node count to which every edge test goes back.
int EdgeCrossings(int32_t f, int32_t m) {
  const double* r = rbpf[f];
  int nv = FaceVertexCount(f);
  int cnt = 0;
  for (int k = 0; k < nv; k++) {
    const double* v1 = r + 3 * k;
    const double* v2 = r + 3 * ((k + 1) % nv);
    memcpy(rbary, v1, 3 * sizeof(double));
    memcpy(rbary + 3, v2, 3 * sizeof(double));
    rbary[6] = PolyEnd;
    rgh = m;
    if (SegmentCrossLine(0, 0) == 1) {
      NodeToRbpb(cnt++, rbCrsNode);
      if (cnt >= RbpbMax) {
        PrnText("Er.Ov.rbpb ");
        return -1;
      }
    }
  }
  return ThinRbpb(SortRbpb(cnt));
}

// The boxes of two faces lie apart by more than any tolerance of the
// crossing: no cross segment can lie in both faces.
Box FaceBox(int32_t f) {
  Box b = {{1e300, 1e300, 1e300}, {-1e300, -1e300, -1e300}};
  int nv = FaceVertexCount(f);
  for (int k = 0; k < nv; k++)
    for (int i = 0; i < 3; i++) {
      double x = rbpf[f][3 * k + i];
      if (x < b.lo[i]) b.lo[i] = x;
      if (x > b.hi[i]) b.hi[i] = x;
    }
  return b;
}
bool BoxesApart(const Box& a, const Box& b) {
  const double gap = 1.0;
  for (int i = 0; i < 3; i++)
    if (a.lo[i] > b.hi[i] + gap || b.lo[i] > a.hi[i] + gap) return true;
  return false;
}

}  // namespace crossing

// ---------------------------------------------------------------------------
// Planes and segment tests.

namespace crossing {

// The first three vertices of face f into nodes n..n+2, named by pln.
void FacePlaneInto(int32_t f, int32_t n, int32_t* pln, const char* where) {
  if (!FaceInRange(f, where) || !NodeInRange(n, where) || !NodeInRange(n + 2, where)) return;
  for (int k = 0; k < 3; k++) {
    SetNode(n + k, rbpf[f][3 * k], rbpf[f][3 * k + 1], rbpf[f][3 * k + 2]);
    pln[k] = n + k;
  }
}

}  // namespace crossing

void FacePlaneToNodes(int32_t f, int32_t n) { crossing::FacePlaneInto(f, n, rgpln, "FacePlaneToNodes"); }

void FacePlane2ToNodes(int32_t f, int32_t n) { crossing::FacePlaneInto(f, n, rgpln2, "FacePlane2ToNodes"); }

// Segment i of rbary against the line j of rbary2. The four nodes and the
// nodes of the crossing stay taken; the caller gives them back.
int SegmentCrossLine(int32_t i, int32_t j) {
  using namespace crossing;
  if (!SegIdxOk(i, "SegmentCrossLine") || !SegIdxOk(j, "SegmentCrossLine")) return 0;
  if (!iNodeRoom(4)) return 0;
  int32_t a = NewNode(rbary[i], rbary[i + 1], rbary[i + 2]);
  int32_t b = NewNode(rbary[i + 3], rbary[i + 4], rbary[i + 5]);
  int32_t c = NewNode(rbary2[j], rbary2[j + 1], rbary2[j + 2]);
  int32_t d = NewNode(rbary2[j + 3], rbary2[j + 4], rbary2[j + 5]);
  rglin[0] = a;
  rglin[1] = b;
  rglin2[0] = c;
  rglin2[1] = d;
  rbCrsNode = CrossLines();
  if (rbCrsNode == -3) return 0;
  if (rbCrsNode < 0) return rbCrsNode;
  return IfNodeInSegment(a, b, rbCrsNode);
}

int SegmentCrossSegment(int32_t i, int32_t j) {
  using namespace crossing;
  if (!SegIdxOk(i, "SegmentCrossSegment") || !SegIdxOk(j, "SegmentCrossSegment")) return 0;
  if (!iNodeRoom(4)) return 0;
  int32_t a = NewNode(rbary[i], rbary[i + 1], rbary[i + 2]);
  int32_t b = NewNode(rbary[i + 3], rbary[i + 4], rbary[i + 5]);
  int32_t c = NewNode(rbary2[j], rbary2[j + 1], rbary2[j + 2]);
  int32_t d = NewNode(rbary2[j + 3], rbary2[j + 4], rbary2[j + 5]);
  rglin[0] = a;
  rglin[1] = b;
  rglin2[0] = c;
  rglin2[1] = d;
  int32_t x = CrossLines();
  rbCrsNode = x;
  if (x == -3) return 0;
  if (x == -2) {
    if (!CollinearOverlap()) rbCrsNode = -1;
    return -2;
  }
  if (x < 0) return -1;
  rbCrsPoi[0] = NodeArea[x][0];
  rbCrsPoi[1] = NodeArea[x][1];
  rbCrsPoi[2] = NodeArea[x][2];
  return IfNodeInSegment(a, b, x) && IfNodeInSegment(c, d, x) ? 1 : 0;
}

int CollinearOverlap() {
  if (!NodeInRange(rglin[0], "CollinearOverlap") || !NodeInRange(rglin[1], "CollinearOverlap") ||
      !NodeInRange(rglin2[0], "CollinearOverlap") || !NodeInRange(rglin2[1], "CollinearOverlap"))
    return 0;
  const int32_t A1 = rglin[0], A2 = rglin[1], B1 = rglin2[0], B2 = rglin2[1];
  const int32_t tests[4][3] = {{A1, A2, B1}, {A1, A2, B2}, {B1, B2, A1}, {B1, B2, A2}};
  int32_t found[2];
  int n = 0;
  for (int t = 0; t < 4 && n < 2; t++)
    if (IfNodeInSegment(tests[t][0], tests[t][1], tests[t][2])) found[n++] = tests[t][2];
  if (n < 2) return 0;
  rbCrsNode = found[0];
  rbCrsNode2 = found[1];
  return 1;
}

// ---------------------------------------------------------------------------
// Point lists.

void NodeToRbpb(int i, int32_t n) {
  if (i < 0 || i >= RbpbMax) {
    ReportOvr("NodeToRbpb", "i", i);
    return;
  }
  if (!NodeInRange(n, "NodeToRbpb")) return;
  crossing::PbPut(rbpb, i, NodeArea[n]);
}

namespace crossing {

int CopyRbpb(double (*to)[RbpbMax], int k, const char* where) {
  if (k < 0 || k > RbpbMax) {
    ReportOvr(where, "k", k);
    return 0;
  }
  for (int c = 0; c < 3; c++) memcpy(to[c], rbpb[c], k * sizeof(double));
  return k;
}

}  // namespace crossing
int CopyRbpbTo2(int k) { return crossing::CopyRbpb(rbpb2, k, "CopyRbpbTo2"); }
int CopyRbpbTo4(int k) { return crossing::CopyRbpb(rbpb4, k, "CopyRbpbTo4"); }

// The points of rbpb in decreasing order along the axis of their largest
// spread (z, then y, then x on equal spreads). The sorted list holds 39
// points; the fortieth is reported and the points not taken are dropped.
int SortRbpb(int k) {
  if (k < 0 || k > RbpbMax) {
    ReportOvr("SortRbpb", "k", k);
    return 0;
  }
  if (k == 0) return 0;
  double spread[3];
  for (int c = 0; c < 3; c++) {
    double lo = rbpb[c][0], hi = rbpb[c][0];
    for (int i = 1; i < k; i++) {
      if (rbpb[c][i] < lo) lo = rbpb[c][i];
      if (rbpb[c][i] > hi) hi = rbpb[c][i];
    }
    spread[c] = hi - lo;
  }
  int ax = spread[2] >= spread[0] && spread[2] >= spread[1] ? 2 : spread[1] >= spread[0] && spread[1] >= spread[2] ? 1 : 0;
  constexpr int SortedMax = 39;
  double sorted[3][SortedMax];
  double key[RbpbMax];
  memcpy(key, rbpb[ax], k * sizeof(double));
  int n = 0;
  for (int t = 0; t < k; t++) {
    int best = -1;
    for (int i = 0; i < k; i++)
      if (key[i] >= -1000000.0 && (best < 0 || key[i] >= key[best])) best = i;
    if (best < 0) break;
    if (n >= SortedMax) {
      PrnText("Err=ov.RBPRING3. ");
      break;
    }
    for (int c = 0; c < 3; c++) {
      sorted[c][n] = rbpb[c][best];
      if (NearPolyEnd(rbpb[c][best])) PrnText("Err=RBER01. ");
    }
    n++;
    key[best] = -1000001.0;
  }
  for (int c = 0; c < 3; c++) memcpy(rbpb[c], sorted[c], n * sizeof(double));
  return n;
}

// Removes a point equal to the one before it; each point is compared only
// with its successor at the time it is reached, so of three equal points two
// remain. A single point gives 0.
int ThinRbpb(int k) {
  using namespace crossing;
  if (k < 0 || k > RbpbMax) {
    ReportOvr("ThinRbpb", "k", k);
    return 0;
  }
  for (int i = 0; i < k - 1; i++) {
    double p[3], q[3];
    PbGet(rbpb, i, p);
    PbGet(rbpb, i + 1, q);
    if (!WithinEach(p, q, rgLnTol)) continue;
    for (int j = i + 1; j + 1 < k; j++)
      for (int c = 0; c < 3; c++) rbpb[c][j] = rbpb[c][j + 1];
    k--;
  }
  return k == 1 ? 0 : k;
}

// The overlap of segment s of rbpb and segment t of rbpb2 into rbpb3 at w.
int OverlapSegPair(int s, int t, int w) {
  using namespace crossing;
  rbOvlLast[0] = rbOvlLast[1] = rbOvlLast[2] = PolyEnd;
  if (s < 0 || s + 1 >= RbpbMax || t < 0 || t + 1 >= RbpbMax) {
    ReportOvr("OverlapSegPair", "i", s < 0 || s + 1 >= RbpbMax ? s : t);
    return w;
  }
  if (w < 0 || w + 2 > RbpbMax) {
    PrnText("Er.Ov.rbpb ");
    return w;
  }
  double s0[3], s1[3], t0[3], t1[3];
  PbGet(rbpb, s, s0);
  PbGet(rbpb, s + 1, s1);
  PbGet(rbpb2, t, t0);
  PbGet(rbpb2, t + 1, t1);
  struct Test {
    const double *p, *a, *b;
  };
  const Test tests[4] = {{t0, s0, s1}, {t1, s0, s1}, {s0, t0, t1}, {s1, t0, t1}};
  int found = 0;
  for (const Test& x : tests) {
    if (!InBox(x.p, x.a, x.b, rg1tol) || WithinEach(x.p, rbOvlLast, rg1tol)) continue;
    PbPut(rbpb3, w + found, x.p);
    memcpy(rbOvlLast, x.p, sizeof rbOvlLast);
    if (++found == 2) return w + 2;
  }
  return w;
}

int OverlapSegSets(int k1, int k2) {
  int w = 0;
  for (int s = 0; s + 1 < k1; s += 2)
    for (int t = 0; t + 1 < k2; t += 2) w = OverlapSegPair(s, t, w);
  return w;
}

int IfPoiOnFaceEdge(const double* p, int32_t f, int32_t i, int32_t j) {
  if (!FaceInRange(f, "IfPoiOnFaceEdge") || !VxIdxInRange(i, "IfPoiOnFaceEdge") ||
      !VxIdxInRange(j, "IfPoiOnFaceEdge"))
    return 0;
  const double *a = rbpf[f] + i, *b = rbpf[f] + j;
  if (!crossing::InBox(p, a, b, rgLnTol)) return 0;
  if (rgh + 6 >= NodeMax) {
    PrnText("ERR. ");
    return 0;
  }
  int32_t keep = rgh;
  int32_t P = NewNode(p[0], p[1], p[2]);
  int32_t A = NewNode(a[0], a[1], a[2]);
  int32_t B = NewNode(b[0], b[1], b[2]);
  int32_t F = PerpendicularFoot(A, B, P);
  int r = F >= 0 && NodeDist2(P, F) <= rgLnTol ? 1 : 0;
  rgh = keep;
  return r;
}

int IfSegOnFaceEdge(int32_t f, int s) {
  using namespace crossing;
  if (!FaceInRange(f, "IfSegOnFaceEdge")) return 0;
  if (s < 0 || s + 1 >= RbpbMax) {
    ReportOvr("IfSegOnFaceEdge", "s", s);
    return 0;
  }
  double p[3], q[3];
  PbGet(rbpb3, s, p);
  PbGet(rbpb3, s + 1, q);
  int nv = FaceVertexCount(f);
  for (int k = 0; k < nv; k++) {
    int32_t i = 3 * k, j = 3 * ((k + 1) % nv);
    if (IfPoiOnFaceEdge(p, f, i, j) && IfPoiOnFaceEdge(q, f, i, j)) return 1;
  }
  return 0;
}

// Appends the k points of rbpb3 (k / 2 segments) to the cross lists of faces a
// and b, each segment with the other face as its crossing face, leaving out a
// segment that lies along an edge of the face it would be appended to.
void AppendCrossSegs(int k, int32_t a, int32_t b) {
  if (k % 2 != 0) return;
  if (k < 0 || k > RbpbMax || !FaceInRange(a, "AppendCrossSegs") || !FaceInRange(b, "AppendCrossSegs")) return;
  const int32_t face[2] = {a, b}, other[2] = {b, a};
  for (int side = 0; side < 2; side++) {
    int32_t f = face[side];
    double* row = rbcrs[f];
    int c = rbcrsl[f];
    if (c < 0 || c > FaceLen) {
      ReportOvr("AppendCrossSegs", "c", c);
      return;
    }
    if (c != 0 && row[c - 1] == CrsSep) c += 2;
    int d = 0;
    for (int s = 0; s < k; s += 2) {
      if (IfSegOnFaceEdge(f, s)) continue;
      // Face a is limited by where it writes, face b by where it would have
      // written had no segment been left out.
      int at = side == 0 ? c + d : c + 3 * s;
      if (at >= FaceLen - 6) {
        PrnText("Err=ov.RBPRING3. ");
        return;
      }
      for (int e = 0; e < 2; e++) {
        double p[3];
        crossing::PbGet(rbpb3, s + e, p);
        memcpy(row + c + d + 3 * e, p, sizeof p);
      }
      for (int e = 0; e < 6; e++) rbcrsFace[f][c + d + e] = other[side];
      d += 6;
    }
    if (c + d < FaceLen) {
      row[c + d] = CrsSep;
      rbcrsl[f] = c + d == 0 ? 0 : (int16_t)(c + d + 1);
    }
  }
}

// ---------------------------------------------------------------------------
// Crossing two faces.

void CrsAppend(int32_t a, int32_t b) {
  using namespace crossing;
  if (!FaceInRange(a, "CrsAppend") || !FaceInRange(b, "CrsAppend")) return;
  if (rgh + 6 >= NodeMax) {
    PrnText("Err=WorkNodeBufferOverInCrsAppend. ");
    return;
  }
  int32_t m = rgh;
  FacePlaneToNodes(a, m);
  FacePlane2ToNodes(b, m + 3);
  rgh = m + 6;
  if (CrossPlanes() < 0) {
    rgh = m;
    return;
  }
  for (int k = 0; k < 2; k++) {
    const double* p = NodeArea[rglin[k]];
    memcpy(rbary2 + 3 * k, p, 3 * sizeof(double));
  }
  rbary2[6] = PolyEnd;
  int ka = EdgeCrossings(a, m + 6);
  if (ka < 0) {
    rgh = m;
    return;
  }
  CopyRbpbTo2(ka);
  int kb = EdgeCrossings(b, m + 6);
  if (kb < 0) {
    rgh = m;
    return;
  }
  int k = OverlapSegSets(kb, ka);
  if (k > 0) {
    rbCrossFound = 1;
    AppendCrossSegs(k, a, b);
    AppendCrossPair(a, b);
    AppendCrossPair(b, a);
  }
  rgh = m;
}

// ---------------------------------------------------------------------------
// Cross lists into rings.

// Joins the segments in rbary (point pairs 0-1, 2-3, ...) into point rings in
// rbary3, written back into rbary: a chain that closes ends with a point equal
// to its first; an open chain runs from one loose end to the other.
void ChainSegments() {
  int n = PolyLenOf(rbary) / 3;
  bool taken[FaceVxMax] = {};
  bool full = false;
  int w = 0;
  auto put = [&](int pt) {
    if (w > FaceLen - 6) {   // a slot stays free for the separator
      if (!full) PrnText("Err=ov.RBPRING3. ");
      full = true;
      return;
    }
    memcpy(rbary3 + w, rbary + 3 * pt, 3 * sizeof(double));
    for (int e = 0; e < 3; e++) rbary3Face[w + e] = rbaryFace[3 * pt + e];
    w += 3;
  };
  auto reverse = [&](int from) {
    for (int i = from, j = w - 3; i < j; i += 3, j -= 3)
      for (int e = 0; e < 3; e++) {
        double t = rbary3[i + e];
        rbary3[i + e] = rbary3[j + e];
        rbary3[j + e] = t;
        int32_t u = rbary3Face[i + e];
        rbary3Face[i + e] = rbary3Face[j + e];
        rbary3Face[j + e] = u;
      }
  };
  auto same = [&](int x, int y) {
    const double *p = rbary + 3 * x, *q = rbary + 3 * y;
    return std::fabs(p[0] - q[0]) < rbpfTol && std::fabs(p[1] - q[1]) < rbpfTol && std::fabs(p[2] - q[2]) < rbpfTol;
  };
  auto find = [&](int q) {
    for (int r = 0; r < n; r++)
      if (!taken[r] && r != q && same(r, q)) return r;
    return -1;
  };

  for (;;) {
    int p = 0;
    while (p < n && taken[p]) p++;
    if (p >= n) break;
    taken[p] = true;
    int start = w;
    put(p);
    int cur = p, reversals = 0;
    for (;;) {
      int q = cur % 2 == 0 ? cur + 1 : cur - 1;   // the other end of the segment
      if (q < n) {
        int r = find(q);
        if (r >= 0) {
          put(r);
          taken[q] = taken[r] = true;
          cur = r;
          continue;
        }
        put(q);
        taken[q] = true;
      }
      reverse(start);
      if (++reversals == 2) break;
      int r = find(p);   // the ring grows at its other end
      if (r < 0) break;
      taken[r] = true;
      cur = r;
    }
    if (w + 3 <= FaceLen) {
      rbary3[w] = CrsSep;
      w += 3;
    }
  }
  int end = w >= 3 ? w - 3 : 0;
  rbary3[end] = PolyEnd;
  memcpy(rbary, rbary3, end * sizeof(double));
  memcpy(rbaryFace, rbary3Face, end * sizeof(int32_t));
  rbary[end] = PolyEnd;
}

void RbaryToCrossList(int32_t f) {
  if (!FaceInRange(f, "RbaryToCrossList")) return;
  int n = PolyLenOf(rbary);
  if (n > FaceLen - 3) n = FaceLen - 3;
  memcpy(rbcrs[f], rbary, n * sizeof(double));
  memcpy(rbcrsFace[f], rbaryFace, n * sizeof(int32_t));
  rbcrs[f][n] = PolyEnd;
  rbcrsl[f] = (int16_t)(n + 1);
}

// Crosses every face of block a with every face of block b and turns each
// face's cross list into rings.
void CrossFacesOfBlks(int32_t a, int32_t b) {
  using namespace crossing;
  int32_t nf = LiveFaceEnd();
  for (int32_t i = 0; i < nf; i++) rbcrsl[i] = 0;

  // The faces of the two blocks that may be crossed, in face order; a pair
  // (i, j < i) of different owners is crossed unless the faces' boxes lie
  // apart, which leaves nothing to cross.
  static int32_t pick[FaceMax];
  static Box box[FaceMax];
  int np = 0;
  int32_t built = rbpflBuilt < nf ? rbpflBuilt : nf;
  if (a != b)
    for (int32_t i = 0; i < built; i++)
      if (rblay[i] == a || rblay[i] == b) {
        pick[np] = i;
        box[np++] = FaceBox(i);
      }
  for (int x = 0; x < np; x++)
    for (int y = 0; y < x; y++)
      if (rblay[pick[x]] != rblay[pick[y]] && !BoxesApart(box[x], box[y])) CrsAppend(pick[x], pick[y]);

  for (int32_t i = 0; i < nf; i++) {
    double* row = rbcrs[i];
    int c = rbcrsl[i];
    if (c == 0) {
      row[0] = PolyEnd;
      rbcrsl[i] = 1;
      continue;
    }
    if (c < 0 || c > FaceLen) c = FaceLen;
    if (row[c - 1] == CrsSep) c--;
    if (c > FaceLen - 1) c = FaceLen - 1;
    row[c] = PolyEnd;
    rbcrsl[i] = (int16_t)(c + 1);
    int w = 0;
    for (int k = 0; k + 3 <= FaceLen && !NearPolyEnd(row[k]); k += 3) {
      if (row[k] == CrsSep) continue;
      memcpy(rbary + w, row + k, 3 * sizeof(double));
      for (int e = 0; e < 3; e++) rbaryFace[w + e] = rbcrsFace[i][k + e];
      w += 3;
    }
    if (w < FaceLen) rbary[w] = PolyEnd;
    ChainSegments();
    RbaryToCrossList(i);
  }
}

// Draws the cross segments of face f in the kernel's view.
void DrawCrsRow(int32_t f) {
  if (!FaceInRange(f, "DrawCrsRow")) return;
  int n = rbcrsl[f];
  if (n == 0 || n == 3) return;
  const double* row = rbcrs[f];
  for (int i = 0; i < n - 3 && i + 3 < FaceLen; i += 3) {
    if (row[i] == CrsSep) continue;
    if (NearPolyEnd(row[i])) break;
    const double* q = row + i + 3;
    if (q[0] == CrsSep || NearPolyEnd(q[0])) continue;
    DrawLineInView(row[i], row[i + 1], row[i + 2], q[0], q[1], q[2]);
  }
}

// ---------------------------------------------------------------------------
// The driver.

// Crosses the faces of blocks a and b, divides them along the cross rings into
// new faces appended from face n on, marks the new faces by side and answers
// the new face count (which the caller stores). With rbIntMode 1 the cross
// segments are drawn instead and nothing is divided.
int32_t IntersectFaces(int32_t n, int32_t a, int32_t b) { return IntersectFacesClean(n, a, b, 0); }

// Cleaning a face goes through rbary only when the face has a vertex to
// remove; a clean face would come back unchanged.
int32_t IntersectFacesClean(int32_t n, int32_t a, int32_t b, int32_t clean) {
  if (n < 0 || n > FaceMax) {
    ReportOvr("IntersectFaces", "n", n);
    return rbpfl;
  }
  if (!BlkInRange(a, "IntersectFaces") || !BlkInRange(b, "IntersectFaces")) return n;
  int32_t keep = rgh;
  const int32_t n0 = n;
  int32_t nf = LiveFaceEnd();
  for (int32_t f = 0; f < nf; f++) {
    if (rbIntSw1 == 1 && f >= clean && !IfPolyClean(rbpf[f])) {
      FaceToRbary(f);
      CleanRbary();
      RbaryToFace(f);
    }
    int len = PolyLenOf(rbpf[f]);
    for (int i = 0; i < len; i++) rbpfCrsFace[f][i] = -1;
  }
  // Faces below this are clean and no division writes them.
  const int32_t cleanNow = rbIntSw1 == 1 ? nf : clean;
  const int32_t known = cleanNow < n0 ? cleanNow : n0;
  CrossFacesOfBlks(a, b);

  if (rbIntMode == 1) {
    for (int32_t f = 0; f < n && f < FaceMax; f++) {
      rbIntLevelCur = rbIntLevel;
      DrawCrsRow(f);
    }
    rgh = keep;
    return n;
  }

  for (int32_t f = 0; f < FaceMax && f < n && !NearPolyEnd(rbpf[f][0]); f++) {
    if (n + 4 >= FaceMax) {
      PrnText("\033[2;2H Warn:Ov.FaceNumber.InInter ");
      break;
    }
    int32_t c = DivideFace(f, n);
    if (c > n && c < FaceMax) rbpf[c][0] = PolyEnd;
    n = c;
  }
  ClassifyFaceSides();
  if (rbIntSw2 == 1)
    for (int32_t f = known; f < FaceMax && !NearPolyEnd(rbpf[f][0]); f++) {
      if (IfPolyClean(rbpf[f])) continue;
      FaceToRbary(f);
      CleanRbaryLinked(f);
      RbaryToFace(f);
    }
  rgh = keep;
  return n;
}

int32_t IntersectBlkFaces(int32_t a, int32_t b) {
  rbCrossFound = 0;
  rbpfl = IntersectFaces(rbpfl, a, b);
  return rbCrossFound;
}
