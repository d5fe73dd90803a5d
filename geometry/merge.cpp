// Coplanar face merging, the inverse tidy-up of face division: faces of one
// block that lie in one plane and share an edge are joined into one face, the
// face table is compacted, and the vertex orders of a block's faces can be
// made consistent across shared edges.
//
// The compaction moves every per-face array with its face, so that a face's
// owner, type, group, time and marks stay with its polyline.
#include <cmath>
#include <cstring>

#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "store/store.h"

uint8_t rbOrientSeed[FaceMax], rbOrientDone[FaceMax];
uint8_t rbVtxMark[FaceMax][FaceLen];

namespace merge {

bool SameVx(const double* a, const double* b) {
  return std::fabs(a[0] - b[0]) <= rbpfTol && std::fabs(a[1] - b[1]) <= rbpfTol &&
         std::fabs(a[2] - b[2]) <= rbpfTol;
}

// Value indices of the vertex after and before i in a polyline of len doubles.
int NextIdx(int i, int len) { return i + 3 < len ? i + 3 : 0; }
int PrevIdx(int i, int len) { return i > 0 ? i - 3 : len - 3; }

// Face i tidied: cleaned, its spikes removed while there are any (at most 20
// rounds).
void TidyFace(int32_t f) {
  FaceToRbary(f);
  CleanRbary();
  for (int round = 0; round < 20; round++) {
    RemoveSpikes();
    CleanRbary();
    if (rbExtPrev != 1) break;
  }
  RbaryToFace(f);
}

// Face j's row and every per-face array copied into face i.
void MoveFace(int32_t j, int32_t i) {
  memcpy(rbpf[i], rbpf[j], sizeof rbpf[i]);
  rbBoolMark[i] = rbBoolMark[j];
  rblay[i] = rblay[j];
  rbft[i] = rbft[j];
  rbTimeD[i] = rbTimeD[j];
  rbg[i] = rbg[j];
  rbgnc[i] = rbgnc[j];
  rbgs[i] = rbgs[j];
  rbCutMark[i] = rbCutMark[j];
  rbPlacedMark[i] = rbPlacedMark[j];
  rbOrientSeed[i] = rbOrientSeed[j];
  rbOrientDone[i] = rbOrientDone[j];
  memcpy(rbVtxMark[i], rbVtxMark[j], sizeof rbVtxMark[i]);
}

}  // namespace merge

int CommonFaceEdge(int32_t a, int32_t b) {
  using namespace merge;
  if (!FaceInRange(a, "CommonFaceEdge") || !FaceInRange(b, "CommonFaceEdge")) return 0;
  const double *ra = rbpf[a], *rb = rbpf[b];
  const int la = 3 * FaceVertexCount(a), lb = 3 * FaceVertexCount(b);
  if (la < 6 || lb < 6) return 0;
  for (int k = 0; k < la; k += 3)
    for (int l = 0; l < lb; l += 3) {
      if (!SameVx(ra + k, rb + l)) continue;
      const int kn = NextIdx(k, la), kp = PrevIdx(k, la), ln = NextIdx(l, lb), lp = PrevIdx(l, lb);
      const struct {
        int ka, lb, flag;
      } tries[4] = {{kn, ln, 0}, {kp, ln, 1}, {kn, lp, 1}, {kp, lp, 0}};
      for (const auto& t : tries)
        if (SameVx(ra + t.ka, rb + t.lb)) {
          rbCrsNode = k;
          rbCrsNode2 = l;
          rbRingCrs = t.ka;
          rbRingStartEdge = t.lb;
          rbRingEndEdge = t.flag;
          return 1;
        }
    }
  return 0;
}

int MergeFaceAlongEdge(int32_t a, int32_t b, int32_t k1, int32_t l1, int32_t k2, int32_t l2, int32_t flag) {
  using namespace merge;
  if (!FaceInRange(a, "MergeFaceAlongEdge") || !FaceInRange(b, "MergeFaceAlongEdge")) return 0;
  const int la = 3 * FaceVertexCount(a);
  int lb = 3 * FaceVertexCount(b);
  if (flag == 0) {
    // both run the edge the same way: b is turned to run it the other way
    InvtFace(b);
    l1 = lb - l1 - 3;
    l2 = lb - l2 - 3;
    if (l1 < 0 || l2 < 0) {
      PrnText("Err=RBER1. ");
      return 0;
    }
  }
  if (k1 < 0 || k2 < 0 || k1 >= la || k2 >= la || l1 < 0 || l2 < 0 || l1 >= lb || l2 >= lb) return 0;
  // The joined face must keep its end mark within its row.
  if (la + lb - 6 > FaceLen - 3) {
    GeoReport("ErMergeFaceAlongEdge.Ovr ", "ErMergeFaceAlongEdge.Ovr ", a);
    return 0;
  }
  // p -> q is the edge in a's order; b holds it as q -> p.
  int q = k2, pb = l1;
  if (NextIdx(k2, la) == k1) {
    q = k1;
    pb = l2;
  }
  double out[FaceLen];
  int n = 0;
  for (int i = 0, k = q; i < la; i += 3, k = NextIdx(k, la)) {
    memcpy(out + n, rbpf[a] + k, sizeof(double) * 3);
    n += 3;
  }
  for (int i = 0, k = NextIdx(pb, lb); i < lb - 6; i += 3, k = NextIdx(k, lb)) {
    memcpy(out + n, rbpf[b] + k, sizeof(double) * 3);
    n += 3;
  }
  memcpy(rbpf[a], out, sizeof(double) * n);
  rbpf[a][n] = PolyEnd;
  return 1;
}

int OrientBlkFaces() {
  const int32_t end = LiveFaceEnd();
  for (int32_t f = 0; f < end; f++) rbOrientDone[f] = rbOrientSeed[f];
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_t j = 0; j < end; j++) {
      if (!rbOrientDone[j]) continue;
      for (int32_t k = 0; k < end; k++) {
        if (rbOrientDone[k] || rblay[k] != rblay[j] || !CommonFaceEdge(j, k)) continue;
        if (rbRingEndEdge == 0) InvtFace(k);
        rbOrientDone[k] = 1;
        changed = true;
      }
    }
  }
  return 0;
}

int IfFacePairCoplanar(int32_t a, int32_t b) {
  if (!FaceInRange(a, "IfFacePairCoplanar") || !FaceInRange(b, "IfFacePairCoplanar")) return 0;
  if (FaceVertexCount(a) < 3 || FaceVertexCount(b) < 3 || !iNodeRoom(6)) return 0;
  const int32_t keep = rgh;
  const int32_t pl[3] = {rgpln[0], rgpln[1], rgpln[2]}, pl2[3] = {rgpln2[0], rgpln2[1], rgpln2[2]};
  int32_t n = NewNodeNum();
  for (int i = 1; i < 6; i++) NewNodeNum();
  for (int i = 0; i < 3; i++) {
    SetNode(n + i, rbpf[a][3 * i], rbpf[a][3 * i + 1], rbpf[a][3 * i + 2]);
    SetNode(n + 3 + i, rbpf[b][3 * i], rbpf[b][3 * i + 1], rbpf[b][3 * i + 2]);
    rgpln[i] = n + i;
    rgpln2[i] = n + 3 + i;
  }
  int r = IfPlane2OnPlane() == 1 ? 1 : 0;
  // the nodes are given back: the merge asks this of every face pair
  rgh = keep;
  memcpy(rgpln, pl, sizeof pl);
  memcpy(rgpln2, pl2, sizeof pl2);
  return r;
}

int IfSpikeVertex(int32_t i) {
  using namespace merge;
  const int len = PolyLenOf(rbary);
  if (len < 9 || i < 0 || i % 3 || i >= len) return 0;
  return SameVx(rbary + PrevIdx(i, len), rbary + NextIdx(i, len)) ? 1 : 0;
}

int RemoveSpikes() {
  rbExtPrev = 0;
  for (;;) {
    const int len = PolyLenOf(rbary);
    if (len < 9) return len;
    int spike = -1;
    for (int i = 0; i < len && spike < 0; i += 3)
      if (IfSpikeVertex(i)) spike = i;
    if (spike < 0) return len;
    DelRbaryVertex(spike);
    rbExtPrev = 1;
  }
}

int RotateRbary(int32_t s) {
  const int len = PolyLenOf(rbary);
  if (s <= 0 || s % 3 || s >= len) return 0;
  for (int i = 0; i < len; i++) rbary2[i] = rbary[(s + i) % len];
  memcpy(rbary, rbary2, sizeof(double) * len);
  return len;
}

void MarkFaceVertices(int32_t f) {
  if (!FaceInRange(f, "MarkFaceVertices")) return;
  for (int i = 0, n = PolyLenOf(rbpf[f]); i < n; i++) rbVtxMark[f][i] = 1;
}

int IfFaceMarked(int32_t f) {
  if (!FaceInRange(f, "IfFaceMarked")) return 0;
  for (int i = 0, n = PolyLenOf(rbpf[f]); i < n; i++)
    if (rbVtxMark[f][i]) return 1;
  return 0;
}

int IfFaceUnlinked(int32_t f) {
  if (!FaceInRange(f, "IfFaceUnlinked") || IfFaceMarked(f)) return 0;
  for (int i = 0, n = PolyLenOf(rbpf[f]); i < n; i++)
    if (rbcrsFace[f][i] >= 0) return 0;
  return 1;
}

int32_t MergeCoplanarFaces(int32_t) {
  using namespace merge;
  int32_t end = LiveFaceEnd();
  for (int32_t f = 0; f < end; f++) rbBoolMark[f] = 0;
  if (rbIntSw3 == 1)
    for (int32_t f = 0; f < end; f++) TidyFace(f);
  if (rbDivSw1 == 1) OrientBlkFaces();
  if (rbDivSw2 == 1)
    for (int32_t i = 0; i < end; i++)
      for (int32_t j = 0; j < end; j++) {
        if (i == j || rblay[i] != rblay[j] || rbBoolMark[i] == 2 || rbBoolMark[j] == 2) continue;
        if (!IfFacePairCoplanar(i, j) || !CommonFaceEdge(i, j)) continue;
        if (!MergeFaceAlongEdge(i, j, rbCrsNode, rbCrsNode2, rbRingCrs, rbRingStartEdge, rbRingEndEdge)) continue;
        if (rbIntSw4 == 1) TidyFace(i);
        rbBoolMark[j] = 2;
      }
  // Compaction: the faces merged away leave the table, the rest close up in
  // their order with all their arrays.
  int32_t w = 0;
  for (int32_t r = 0; r < end; r++) {
    if (rbBoolMark[r] == 2) continue;
    if (w != r) MoveFace(r, w);
    w++;
  }
  for (int32_t f = w; f < end; f++) {
    rbpf[f][0] = PolyEnd;
    rbBoolMark[f] = 0;
  }
  end = LiveFaceEnd();
  for (int32_t f = 0; f < FaceMax; f++) rbBoolMark[f] = 0;
  rbpflBuilt = end;
  return end;
}
