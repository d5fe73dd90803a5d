// Face division: the rings of a cross list, their class against a face's
// boundary, the division of a face along its rings into new faces, the marks
// of the new faces by side, and the cleaning of redundant vertices.
//
// A ring that runs from boundary to boundary (class 1) cuts its face into two
// pieces that share the ring as an edge chain, run in opposite directions; a
// closed ring inside the face (class 6) and a ring that touches the boundary
// once (class 8) or twice on one edge (class 754) become faces of their own.
// The divided face is taken out (type 2) and its pieces are appended; every
// vertex that a cut made carries, in rbpfCrsFace, the face of the other block
// that made the cut, from which the side of the piece is decided.
//
// Every write into a face row, a cross list or the face table is checked
// first: a ring or a piece that would not fit is reported and left out, and
// the face it belongs to is not divided by it.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "geometry/boxes.h"
#include "geometry/geometry.h"
#include "store/store.h"

namespace division {

// The length in doubles of the ring that starts at s in row: up to its
// separator or the end value, at most to the end of the row.
int RingLen(const double* row, int s) {
  int i = s;
  while (i + 3 <= FaceLen && row[i] != CrsSep && !NearPolyEnd(row[i])) i += 3;
  return i - s;
}

// A new face of the division: the marks of whatever face used the row before
// are cleared, and it belongs to the block and the group of face f.
void NewFaceRow(int32_t g, int32_t f) {
  rblay[g] = rblay[f];
  rbg[g] = rbg[f];
  rbft[g] = 0;
  rbBoolMark[g] = 0;
  rbCutMark[g] = 0;
}

// The vertex at double index j of a face of len doubles, and the next one.
int NextVx(int j, int len) { return j + 3 >= len ? 0 : j + 3; }

}  // namespace division

// ---------------------------------------------------------------------------
// Rings of a cross list.

int NextRing(int32_t f, int s) {
  if (!FaceInRange(f, "NextRing")) return -1;
  const double* row = rbcrs[f];
  rbRingEnd = -1;
  if (s == -1) {
    if (NearPolyEnd(row[0])) return -1;
    rbRingEnd = 0;
    return 0;
  }
  if (s < 0 || s >= FaceLen) {
    ReportOvr("NextRing", "s", s);
    return -1;
  }
  for (int i = s; i + 3 <= FaceLen; i += 3) {
    if (NearPolyEnd(row[i])) {
      rbRingEnd = (int16_t)i;
      return -1;
    }
    if (i + 3 < FaceLen && row[i + 3] == CrsSep) {
      rbRingEnd = (int16_t)(i + 3);
      return i + 6 < FaceLen ? i + 6 : -1;
    }
  }
  return -1;
}

void DeleteRing(int32_t f, int s) {
  if (!FaceInRange(f, "DeleteRing")) return;
  if (s < 0 || s >= FaceLen) {
    ReportOvr("DeleteRing", "s", s);
    return;
  }
  double* row = rbcrs[f];
  int32_t* fc = rbcrsFace[f];
  int nx = NextRing(f, s);
  if (nx < 0) {
    row[s] = PolyEnd;
    rbcrsl[f] = (int16_t)(s + 1);
    if (s > 2 && row[s - 3] == CrsSep) {
      row[s - 3] = PolyEnd;
      rbcrsl[f] = (int16_t)(s - 2);
    }
    return;
  }
  int e = nx;
  while (e + 3 <= FaceLen && !NearPolyEnd(row[e])) e += 3;
  if (e >= FaceLen) e = FaceLen - 3;   // a list without its end: the row's last slot ends it
  int n = e - nx + 1;
  memmove(row + s, row + nx, n * sizeof(double));
  memmove(fc + s, fc + nx, n * sizeof(int32_t));
  row[s + e - nx] = PolyEnd;
  rbcrsl[f] = (int16_t)(s + e - nx + 1);
}

// Appends the ring at s of f's list to g's list; 0, with g's list unchanged,
// when it does not fit.
int MoveRing(int32_t f, int s, int32_t g) {
  if (!FaceInRange(f, "MoveRing") || !FaceInRange(g, "MoveRing")) return 0;
  if (s < 0 || s >= FaceLen) {
    ReportOvr("MoveRing", "s", s);
    return 0;
  }
  double* to = rbcrs[g];
  int i = rbcrsl[g] == 1 ? 0 : rbcrsl[g];
  if (i < 0 || i > FaceLen) i = FaceLen;
  bool sep = i > 0 && NearPolyEnd(to[i - 1]);
  int at = sep ? i + 2 : i;
  int len = division::RingLen(rbcrs[f], s);
  if (at + len + 1 > FaceLen) {
    PrnText("Err=ov.RBPRING3. ");
    return 0;
  }
  if (sep) to[i - 1] = CrsSep;
  memcpy(to + at, rbcrs[f] + s, len * sizeof(double));
  memcpy(rbcrsFace[g] + at, rbcrsFace[f] + s, len * sizeof(int32_t));
  to[at + len] = PolyEnd;
  rbcrsl[g] = (int16_t)(at + len + 1);
  return 1;
}

// The class of the ring at s of f's list against the boundary of face g (f
// itself for g = -1): 6 no crossing, 8 one crossing (or ends that lie on no
// crossing), 754 two crossings on one edge, 1 a ring from boundary to
// boundary, 2 no ring. The segment tests give their nodes back at once.
int ClassifyRing(int32_t f, int s, int32_t g) {
  rbRingCrs = 0;
  rbRingStartEdge = rbRingEndEdge = -1;
  if (!FaceInRange(f, "ClassifyRing")) return 2;
  int32_t gf = g == -1 ? f : g;
  if (!FaceInRange(gf, "ClassifyRing")) return 2;
  const double* row = rbcrs[f];
  if (s < 0 || s >= FaceLen) {
    ReportOvr("ClassifyRing", "s", s);
    return 2;
  }
  if (rbcrsl[f] < 3 || NearPolyEnd(row[s]) || NearPolyEnd(row[0]) || s >= rbcrsl[f] || row[s] == CrsSep) return 2;

  // The boundary, closed by its first vertex again.
  int len = PolyLenOf(rbpf[gf]);
  if (len > 115) {
    PrnText("Err=RBER1. ");
    return 2;
  }
  memcpy(rbary, rbpf[gf], len * sizeof(double));
  if (len > 0) memcpy(rbary + len, rbpf[gf], 3 * sizeof(double));
  rbary[len + 3] = PolyEnd;
  rbRingFaceLen = len;

  int rl = division::RingLen(row, s);
  if (rl > FaceLen - 3) rl = FaceLen - 3;
  memcpy(rbary2, row + s, rl * sizeof(double));
  rbary2[rl] = PolyEnd;
  const double* first = rbary2;
  const double* last = rbary2 + (rl >= 3 ? rl - 3 : 0);

  int count = 0;
  bool twoOnOneEdge = false;
  for (int k = 0; k + 3 <= len && !twoOnOneEdge; k += 3) {
    int onEdge = 0;
    for (int m = 0; m + 6 <= rl && !twoOnOneEdge; m += 3) {
      int32_t keep = rgh;
      int r = SegmentCrossSegment(k, m);
      rgh = keep;
      if (r != 1) continue;
      count++;
      onEdge++;
      int32_t after = k + 3 < len ? k + 3 : 0;
      if (WithinEach(rbCrsPoi, first, rgPoiTol)) rbRingStartEdge = after;
      if (WithinEach(rbCrsPoi, last, rgPoiTol)) rbRingEndEdge = after;
      if (onEdge == 2) twoOnOneEdge = true;
    }
  }
  rbRingCrs = count;
  if (count == 0) return 6;
  if (count == 1) return 8;
  if (count == 2 && twoOnOneEdge) return 754;
  if (rbRingStartEdge == -1 || rbRingEndEdge == -1) return 8;
  return 1;
}

// ---------------------------------------------------------------------------
// New faces from rings.

// Face g := the ring at r of f's list; a closed ring is stored without its
// repeated point. 0 when the ring is too long for a face.
int RingToFace(int32_t f, int r, int32_t g, int c) {
  if (!FaceInRange(f, "RingToFace") || !FaceInRange(g, "RingToFace")) return 0;
  if (r < 0 || r >= FaceLen) {
    ReportOvr("RingToFace", "r", r);
    return 0;
  }
  const double* row = rbcrs[f];
  double* to = rbpf[g];
  int len = division::RingLen(row, r);
  if (len > FaceLen - 3) {
    PrnText("Err=ov.RBPRING3. ");
    return 0;
  }
  memcpy(to, row + r, len * sizeof(double));
  if (len >= 6 && SameVertex(to + len - 3, to)) len -= 3;
  to[len] = PolyEnd;
  for (int i = 0; i < FaceLen; i++) rbpfCrsFace[g][i] = -1;
  rbft[g] = c == 8 ? 1 : 0;
  rbcrsl[g] = 0;
  rbcrs[g][0] = PolyEnd;
  rblay[g] = rblay[f];
  return 1;
}

// Faces c1 and c2 := the two sides of f cut along the ring at r, from the
// boundary vertices rbRingStartEdge (S, after the ring's first point) and
// rbRingEndEdge (E, after its last point) of the last ClassifyRing of that
// ring. 0, with nothing written, when a piece would not fit in a face row.
int SplitFace(int32_t f, int r, int32_t c1, int32_t c2) {
  using namespace division;
  if (!FaceInRange(f, "SplitFace") || !FaceInRange(c1, "SplitFace") || !FaceInRange(c2, "SplitFace")) return 0;
  if (r < 0 || r >= FaceLen) {
    ReportOvr("SplitFace", "r", r);
    return 0;
  }
  const int len = PolyLenOf(rbpf[f]);
  const int nv = len / 3;
  const int S = rbRingStartEdge, E = rbRingEndEdge;
  if (nv == 0 || S < 0 || S >= len || S % 3 || E < 0 || E >= len || E % 3) {
    ReportOvr("SplitFace", "edge", S < 0 || S >= len || S % 3 ? S : E);
    return 0;
  }
  int rl = RingLen(rbcrs[f], r);
  if (rl > FaceLen - 3) rl = FaceLen - 3;
  int rn = rl / 3;
  int side1 = ((S - E) / 3 + nv) % nv;   // boundary vertices E .. S - 1
  int side2 = ((E - S) / 3 + nv) % nv;   // boundary vertices S .. E - 1
  if (side1 + rn > FaceVxMax || side2 + rn > FaceVxMax) {
    ReportOvr("SplitFace", "vx", (side1 > side2 ? side1 : side2) + rn);
    return 0;
  }
  memcpy(rbary3, rbcrs[f] + r, rl * sizeof(double));
  memcpy(rbary3Face, rbcrsFace[f] + r, rl * sizeof(int32_t));
  rbary3[rl] = PolyEnd;

  const double* src = rbpf[f];
  auto build = [&](int32_t c, int from, int to) {
    double* row = rbpf[c];
    int32_t* link = rbpfCrsFace[c];
    int w = 0;
    for (int j = from; j != to; j = NextVx(j, len)) {
      memcpy(row + w, src + j, 3 * sizeof(double));
      link[w] = link[w + 1] = link[w + 2] = -1;
      w += 3;
    }
    memcpy(row + w, rbary3, rl * sizeof(double));
    memcpy(link + w, rbary3Face, rl * sizeof(int32_t));
    w += rl;
    if (w < FaceLen) row[w] = PolyEnd;
    for (int i = w; i < FaceLen; i++) link[i] = -1;
  };
  build(c1, E, S);
  for (int i = 0, j = rl - 3; i < j; i += 3, j -= 3)
    for (int e = 0; e < 3; e++) {
      double t = rbary3[i + e];
      rbary3[i + e] = rbary3[j + e];
      rbary3[j + e] = t;
      int32_t u = rbary3Face[i + e];
      rbary3Face[i + e] = rbary3Face[j + e];
      rbary3Face[j + e] = u;
    }
  build(c2, S, E);
  return 1;
}

// Divides face f along the rings of its cross list into new faces from face p
// on; answers the next free face number. A face is made only where it and the
// table's end mark after it fit below 1,200.
int32_t DivideFace(int32_t f, int32_t p) {
  using namespace division;
  if (!FaceInRange(f, "DivideFace")) return p;
  if (p < 0 || p + 2 >= FaceMax || NearPolyEnd(rbcrs[f][0])) return p;

  // Rings that become faces of their own. Every turn either moves to the
  // next ring or deletes one, so the walk ends.
  int r = NextRing(f, -1);
  while (r >= 0) {
    if (r >= FaceLen) {
      PrnText("facediv.ov-1.RBPRING3 ");
      break;
    }
    int c = ClassifyRing(f, r, -1);
    if (c != 6 && c != 8 && c != 754) {
      r = NextRing(f, r);
      continue;
    }
    if (p + 1 >= FaceMax) {
      PrnText("Err=RBER4. ");
      return p;
    }
    NewFaceRow(p, f);
    if (c == 6) rbCutMark[p] = 2;
    if (!RingToFace(f, r, p, c)) {
      r = NextRing(f, r);
      continue;
    }
    rbBoolMark[p] = 1;
    if (c == 8) rbft[p] = 1;
    p++;
    DeleteRing(f, r);
    if (NearPolyEnd(rbcrs[f][r])) break;
  }

  // The two pieces of a cut from boundary to boundary.
  if (p + 2 >= FaceMax) {
    PrnText("Err=RBER4. ");
    return p;
  }
  const int32_t c1 = p, c2 = p + 1;
  r = NextRing(f, -1);
  while (r >= 0) {
    if (r >= FaceLen) {
      PrnText("facediv.ov.RBPRING3 ");
      r = -1;
      break;
    }
    if (ClassifyRing(f, r, -1) == 1) break;
    r = NextRing(f, r);
  }
  if (r < 0) return p;
  if (!SplitFace(f, r, c1, c2)) return p;
  for (int32_t c : {c1, c2}) {
    NewFaceRow(c, f);
    rbcrs[c][0] = PolyEnd;
    rbcrsl[c] = 1;
  }
  DeleteRing(f, r);
  p += 2;

  // The other rings go to the piece they cut or touch; a ring that fits
  // neither stays with f and is dropped with it.
  r = NextRing(f, -1);
  while (r >= 0) {
    if (r >= FaceLen) {
      PrnText("facediv.ov4.RBPRING3 ");
      break;
    }
    int k1 = ClassifyRing(f, r, c1);
    int k2 = ClassifyRing(f, r, c2);
    int32_t target = -1;
    if (k1 == 1 || k1 == 8) target = c1;
    if (k2 == 1 || k2 == 8) target = c2;
    if (target >= 0 && MoveRing(f, r, target)) {
      DeleteRing(f, r);
      if (NearPolyEnd(rbcrs[f][r])) break;
      continue;
    }
    r = NextRing(f, r);
  }
  rbft[f] = 2;
  return p;
}

// ---------------------------------------------------------------------------
// Sides of the new faces.

int32_t ExtremeVertex(int32_t f) {
  if (!FaceInRange(f, "ExtremeVertex")) return -1;
  int nv = FaceVertexCount(f);
  if (nv == 0) return -1;
  const double* r = rbpf[f];
  int best = 0;
  for (int k = 1; k < nv; k++) {
    const double *v = r + 3 * k, *b = r + 3 * best;
    if (v[0] > b[0] || (v[0] == b[0] && (v[1] > b[1] || (v[1] == b[1] && v[2] > b[2])))) best = k;
  }
  rbExtPrev = (int16_t)(3 * (best == 0 ? nv - 1 : best - 1));
  rbExtNext = (int16_t)(3 * (best == nv - 1 ? 0 : best + 1));
  return 3 * best;
}

int IfFaceDegenerate(int32_t f) {
  if (!FaceInRange(f, "IfFaceDegenerate")) return -1;
  const double* r = rbpf[f];
  if (NearPolyEnd(r[0])) return -1;
  if (rbft[f] == 1) return 1;
  const double d = 3 * rbpfTol;
  int nv = 1, near = 0;
  for (int j = 3; j < FaceLen && r[j] != PolyEnd; j += 3, nv++)
    if (WithinEach(r + j, r, d)) near++;
  if (nv == 2 && near == 1) return 1;
  return near >= 2 ? 1 : 0;
}

// 0 when face f lies on the inner side of face g at its cut vertex j, else 1.
int OutFace(int32_t f, int32_t j, int32_t g) {
  if (!FaceInRange(f, "OutFace") || !FaceInRange(g, "OutFace") || !VxIdxInRange(j, "OutFace")) return 1;
  if (rgh + 6 >= NodeMax) {
    PrnText("Err=WorkNodeBufferOverInOutFace. ");
    return 0;
  }
  int32_t keep = rgh;
  int32_t nd[6];
  for (int i = 0; i < 6; i++) nd[i] = NewNode(0, 0, 0);
  const int32_t faces[2] = {f, g};
  for (int s = 0; s < 2; s++) {
    int32_t e = ExtremeVertex(faces[s]);
    if (e < 0) {
      rgh = keep;
      return 1;
    }
    FaceVertexToNode(faces[s], rbExtPrev, nd[3 * s]);
    FaceVertexToNode(faces[s], e, nd[3 * s + 1]);
    FaceVertexToNode(faces[s], rbExtNext, nd[3 * s + 2]);
  }
  int32_t na = NormalOf3Nodes(nd[1], nd[0], nd[2]);
  int32_t nb = NormalOf3Nodes(nd[4], nd[3], nd[5]);
  int32_t L = CrossNodes(na, nb);
  const double* r = rbpf[f];
  int jn = j + 3 >= FaceLen || r[j + 3] == PolyEnd ? 0 : j + 3;
  double D[3];
  SubVec(r + jn, r + j, D);
  double dot = L >= 0 ? DotVec(NodeArea[L], D) : 0.0;
  rgh = keep;
  return dot > 0 ? 0 : 1;
}

// Marks every face not yet marked and not taken out: 1 on the inner side of
// the other block's face that cut it, 2 on the outer side or degenerate.
void ClassifyFaceSides() {
  for (int32_t i = 0; i < FaceMax && !NearPolyEnd(rbpf[i][0]); i++) {
    if (rbBoolMark[i] != 0 || rbft[i] == 2) continue;
    if (IfFaceDegenerate(i) == 1) {
      rbBoolMark[i] = 2;
      continue;
    }
    const double* r = rbpf[i];
    int32_t A = -1, B = -1;
    for (int j = 0; j + 3 <= FaceLen && r[j] != PolyEnd; j += 3) {
      int32_t L = rbpfCrsFace[i][j];
      if (L < 0) continue;
      if (A < 0) A = L;
      if (j + 3 >= FaceLen || r[j + 3] == PolyEnd) B = L;
      int32_t by = -1;
      if (A >= 0 && A < FaceMax && IfFaceDegenerate(A) == 0) by = A;
      else if (B >= 0 && B < FaceMax && IfFaceDegenerate(B) == 0) by = B;
      if (by < 0) continue;
      rbBoolMark[i] = OutFace(i, j, by) == 0 ? 1 : 2;
      break;
    }
  }
}

// ---------------------------------------------------------------------------
// Cleaning.

namespace division {

// Vertex k of the closed polyline r of len doubles (at least three points)
// repeats a neighbour or lies on the line between its neighbours.
bool RedundantAt(const double* r, int len, int k) {
  const double* v = r + k;
  const double* prev = r + (k == 0 ? len - 3 : k - 3);
  const double* next = r + NextVx(k, len);
  if (SameVertex(v, prev) || SameVertex(v, next)) return true;
  double around = DistVec(prev, v) + DistVec(v, next);
  return std::fabs(DistVec(prev, next) - around) <= rgCrsTol;
}

}  // namespace division

int IfRedundantVertex(int k) {
  int len = PolyLenOf(rbary);
  if (len < 9 || k < 0 || k % 3 || k >= len) return 0;
  return division::RedundantAt(rbary, len, k) ? 1 : 0;
}

bool IfPolyClean(const double* r) {
  int len = PolyLenOf(r);
  if (len <= 6) return true;
  for (int k = 0; k < len; k += 3)
    if (division::RedundantAt(r, len, k)) return false;
  return true;
}

namespace division {

// Removes the redundant vertices of rbary, first from index 0 each time; f
// names the face row of links that follow the vertices, or -1.
int CleanRbaryOf(int32_t f) {
  for (;;) {
    int len = PolyLenOf(rbary);
    if (len <= 6) return len;
    int k = 0;
    while (k < len && !RedundantAt(rbary, len, k)) k += 3;
    if (k >= len) return len;
    DelRbaryVertex(k);
    if (f >= 0) {
      int32_t* link = rbpfCrsFace[f];
      memmove(link + k, link + k + 3, (FaceLen - k - 3) * sizeof(int32_t));
      link[FaceLen - 3] = link[FaceLen - 2] = link[FaceLen - 1] = -1;
    }
  }
}

}  // namespace division

int CleanRbary() { return division::CleanRbaryOf(-1); }

int CleanRbaryLinked(int32_t f) {
  if (!FaceInRange(f, "CleanRbaryLinked")) return PolyLenOf(rbary);
  return division::CleanRbaryOf(f);
}
