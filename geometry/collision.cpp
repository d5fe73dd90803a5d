// Collision depth: how deep the vertices of a moved block went into the
// blocks of a face group, the fraction of the last step at which a block
// entered another, the plane distances they are measured with, the face
// groups, and the two point lists that leave points out of the test.
//
// The test lets face intersection find the face pairs that cross, then looks
// at the vertices of the moved block's crossing faces that lie inside the
// group. The faces that the intersection appended are dropped again and the
// faces it divided get back the types they had, so a test leaves the face
// table, the face count and the node count as it found them.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/boxes.h"
#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "store/store.h"

int32_t rbColFace, rbColVx, rbColOther, rbColCrossFace;
double rbColPoi[3];
double rbElimPoi[ElimPoiMax][3];
double MarkPoiList[100];

namespace collision {

// The blocks below the block count whose group is g, in ascending order; a
// block without faces is in no group.
int GroupMembers(int32_t g, int32_t* out) {
  static int32_t grp[BlkMax];
  FillBlkGroups(grp);
  int n = 0;
  for (int32_t i = 0; i < BlkCountNow(); i++)
    if (grp[i] == g && (g != NotFound || IfBlkHasFace(i))) out[n++] = i;
  return n;
}

// Faces at and above n are dropped: the table ends at n again, and the rows
// that held the dropped faces keep no marks for the faces built there next.
void DropFacesFrom(int32_t n, int32_t hi) {
  rbpfl = n;
  if (n < FaceMax) rbpf[n][0] = PolyEnd;
  for (int32_t f = n; f < hi && f < FaceMax; f++) {
    rbBoolMark[f] = 0;
    rbCutMark[f] = 0;
  }
}

}  // namespace collision

// ---------------------------------------------------------------------------
// Plane distances.

double PoiDistance(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double a[3] = {x1, y1, z1}, b[3] = {x2, y2, z2};
  return DistVec(a, b);
}

double DistPoiToFacePlane(int32_t f, double x, double y, double z) {
  if (!FaceInRange(f, "DistPoiToFacePlane")) return 0.0;
  if (rgh + 7 >= NodeMax) {
    GeoReport("Er.OvrNodeArea ", "Er.OvrNodeArea ", 0);
    return 0.0;
  }
  int32_t keep = rgh;
  int32_t P = NewNode(x, y, z);
  int32_t pl = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  FacePlaneToNodes(f, pl);
  int32_t F = ProjectNodeOnPlane(P);
  double d = F >= 0 ? NodeDistance(P, F) : 0.0;
  rgh = keep;
  return d;
}

double SignedDistToFacePlane(int32_t f, double x, double y, double z) {
  if (!FaceInRange(f, "SignedDistToFacePlane")) return 0.0;
  double d = DistPoiToFacePlane(f, x, y, z);
  if (rgh + 7 >= NodeMax) {
    PrnText("Er.Ov.P2.RGNM ");
    return d;
  }
  const double* r = rbpf[f];
  const double p[3] = {x, y, z};
  double a[3], b[3], n[3], v[3];
  SubVec(r + 6, r + 3, a);
  SubVec(r, r + 3, b);
  CrossVec(a, b, n);   // (V2 - V1) x (V0 - V1), which is (V1 - V0) x (V2 - V0)
  SubVec(p, r + 3, v);
  return DotVec(n, v) < 0 ? -d : d;
}

double VertexDistToFacePlane(int32_t p, int32_t f, int32_t j) {
  if (!FaceInRange(f, "VertexDistToFacePlane") || !VxIdxInRange(j, "VertexDistToFacePlane")) return 0.0;
  const double* v = rbpf[f] + j;
  return SignedDistToFacePlane(p, v[0], v[1], v[2]);
}

// The signed distance of vertex j of face f from the plane of face p, times
// the cosine between p's normal and the vertex's move since slot 1 was saved.
double PenetrationDepth(int32_t p, int32_t f, int32_t j) {
  if (!FaceInRange(p, "PenetrationDepth") || !FaceInRange(f, "PenetrationDepth") ||
      !VxIdxInRange(j, "PenetrationDepth"))
    return 0.0;
  const double* P = rbpf[f] + j;
  const double* Q = GeomCopySlot[0].pf[f] + j;
  double s = SignedDistToFacePlane(p, P[0], P[1], P[2]);
  const double* r = rbpf[p];
  double u[3], w[3], n[3], m[3];
  SubVec(r + 3, r, u);
  SubVec(r + 6, r, w);
  CrossVec(u, w, n);
  double ln = std::sqrt(DotVec(n, n));
  if (ln == 0) {
    PrnText("ErDPP3d0 ");
    ln = 1;
  }
  SubVec(P, Q, m);
  double lm = std::sqrt(DotVec(m, m));
  if (lm == 0) return 0.0;
  return s * (DotVec(n, m) / (ln * lm));
}

int NodeToLineWithin(double x, double y, double z, int32_t b, int32_t c, double d) {
  if (!NodeInUse(b, "NodeToLineWithin") || !NodeInUse(c, "NodeToLineWithin")) return 0;
  if (rgh + 2 >= NodeMax) {
    GeoReport("Er.OvrNodeArea ", "Er.OvrNodeArea ", 0);
    return 0;
  }
  int32_t keep = rgh;
  int32_t P = NewNode(x, y, z);
  int r = NodeCloserThan(P, b, c, d);
  rgh = keep;
  return r;
}

// The crossing of the segment P1-P2 with face f: a node just above the node
// count (read it at once), or 0.
int32_t SegmentCrossFace(int32_t f, double x1, double y1, double z1, double x2, double y2, double z2) {
  int32_t keep = rgh;
  int32_t C = CrossLineFacePlane(f, x1, y1, z1, x2, y2, z2);
  if (C <= 0) {
    rgh = keep;
    return 0;
  }
  const double c[3] = {NodeArea[C][0], NodeArea[C][1], NodeArea[C][2]};
  int in = IfPoiInFace(c[0], c[1], c[2], f);
  rgh = keep;
  if (!in || !iNodeRoom(3)) return 0;
  int32_t a = NewNode(x1, y1, z1), b = NewNode(x2, y2, z2), x = NewNode(c[0], c[1], c[2]);
  int between = IfNodeInSegment(a, b, x);
  rgh = keep;
  if (!between) return 0;
  SetNode(keep, c[0], c[1], c[2]);
  return keep;
}

// ---------------------------------------------------------------------------
// Point lists.

int IfPoiEliminated(int32_t n1, int32_t n2, double x, double y, double z) {
  const double p[3] = {x, y, z};
  if (n1 != 0 && !NodeInUse(n1, "IfPoiEliminated")) return 0;
  if (n2 != 0 && !NodeInUse(n2, "IfPoiEliminated")) return 0;
  if (n1 != 0 && WithinEach(p, NodeArea[n1], rgPoiTol)) return 1;
  if (n2 != 0 && WithinEach(p, NodeArea[n2], rgPoiTol)) return 1;
  if (n1 != 0 && n2 != 0 && NodeToLineWithin(x, y, z, n1, n2, 1.0)) return 1;
  int lim = jElimPoisLim < 0 ? 0 : jElimPoisLim > ElimPoiMax ? ElimPoiMax : jElimPoisLim;
  for (int i = 0; i < lim; i++)
    if (PoisEqual(x, y, z, rbElimPoi[i][0], rbElimPoi[i][1], rbElimPoi[i][2])) return 1;
  return 0;
}

int FindPoiInList(double x, double y, double z) {
  const double p[3] = {x, y, z};
  for (int e = 0; e < 25; e++) {
    const double* m = MarkPoiList + 4 * e;
    if (m[0] < 0.5) return 0;
    if (WithinEach(m + 1, p, 0.1)) return 1;
  }
  return 0;
}

int AddPoiToList(double x, double y, double z) {
  for (int e = 0; e < 24; e++) {
    double* m = MarkPoiList + 4 * e;
    if (m[0] >= 1.0) continue;
    m[0] = 2.0;
    m[1] = x;
    m[2] = y;
    m[3] = z;
    return 1;
  }
  return 0;
}

void ClearWorkList100() { memset(MarkPoiList, 0, sizeof MarkPoiList); }

void HookGeometryResets() { StoreResetHooks[RsGeoWorkList] = ClearWorkList100; }

namespace collision {

const bool kResetsHooked = (HookGeometryResets(), true);

}  // namespace collision

int FindPoiInList3(double x, double y, double z) {
  const double p[3] = {x, y, z};
  for (uint32_t i = 0; i + 2 <= 99; i += 3) {
    if (i >= rbColLim || MarkPoiList[i] < 0.5) return 0;
    if (WithinEach(MarkPoiList + i, p, 0.1)) return 1;
  }
  return 0;
}

void AddElimPoi(double x, double y, double z) {
  if (jElimPoisLim < 0 || jElimPoisLim >= ElimPoiMax) {
    PrnText("Er.Ov.RBELIMPOISM ");
    return;
  }
  rbElimPoi[jElimPoisLim][0] = x;
  rbElimPoi[jElimPoisLim][1] = y;
  rbElimPoi[jElimPoisLim][2] = z;
  if (jElimPoisLim + 1 < ElimPoiMax) jElimPoisLim++;
}

// ---------------------------------------------------------------------------
// Face groups.

int IfBlkInGroup(int32_t k, int32_t g) {
  if (!BlkInRange(k, "IfBlkInGroup")) return 0;
  return IfBlkHasFace(k) && GroupOfBlk(k) == g ? 1 : 0;
}

void SetBlkFaceGroup(int32_t g, int32_t k) {
  if (!BlkInRange(k, "SetBlkFaceGroup")) return;
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rblay[f] == k) rbg[f] = g;
}

void RenameFaceGroup(int32_t from, int32_t to) {
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rbg[f] == from) rbg[f] = to;
}

void MoveGroupBlks(int32_t g) {
  static int32_t members[BlkMax];
  int n = collision::GroupMembers(g, members);
  for (int m = 0; m < n; m++) RbMoveBlock2(members[m], 0);
}

void ClearPairFaceTypes(int32_t n, int32_t a, int32_t b) {
  for (int32_t f = 0; f < n && f < FaceMax; f++)
    if (rblay[f] == a || rblay[f] == b) rbft[f] = 0;
}

// ---------------------------------------------------------------------------
// Collision depth.

// The deepest vertex of block a's crossing faces inside the blocks of group
// b: 1 when one was found (the collision record names it), else 0. s = 0
// weights the depth by the vertex's move since slot 1; otherwise the plain
// depth. Pairs whose partner face lies in the plane of face c are left out
// (c = 1000000: none).
int BlockCollisionDepth(int32_t a, int32_t b, int32_t s, int32_t c) {
  using namespace collision;
  if (!BlkInRange(a, "BlockCollisionDepth")) return 0;
  if (c != NotFound && !FaceInRange(c, "BlockCollisionDepth")) return 0;
  int32_t keep = rgh;
  rbCrossPairN = 0;
  rbCrossPair[0][0] = NotFound;

  static int32_t members[BlkMax];
  int nm = GroupMembers(b, members);
  const int32_t F0 = FaceCountNow();
  static uint8_t ftKeep[FaceMax];
  memcpy(ftKeep, rbft, F0);
  int32_t hi = F0;
  bool crossed = false;
  // After one intersection with both cleaning passes every face up to the
  // new count is clean, and the later intersections need not clean it again.
  int32_t clean = 0;
  for (int m = 0; m < nm; m++) {
    int32_t i = members[m];
    rbCrossFound = 0;
    rbpfl = IntersectFacesClean(rbpfl, a, i, clean);
    clean = rbIntSw1 == 1 && rbIntSw2 == 1 ? rbpfl : 0;
    if (rbpfl > hi) hi = rbpfl;
    // The faces of the pair that the intersection took out are live again,
    // with the types they had before the test.
    for (int32_t f = 0; f < F0; f++)
      if (rblay[f] == a || rblay[f] == i) rbft[f] = ftKeep[f];
    if (rbCrossFound == 1) crossed = true;
  }
  DropFacesFrom(F0, hi + 1);
  if (!crossed) {
    rgh = keep;
    return 0;
  }

  // The faces of each member that the inside test visits, with their areas
  // and centres, found once for all the vertices.
  static int32_t memberFace[FaceMax];
  static double memberArea[FaceMax], memberCen[FaceMax][3];
  static int memberFrom[BlkMax + 1];
  int nfc = 0;
  for (int m = 0; m < nm; m++) {
    memberFrom[m] = nfc;
    for (int32_t f = 0; f < F0; f++) {
      if (rblay[f] != members[m] || rbCutMark[f] == 2) continue;
      FaceAreaCen(f);
      memberFace[nfc] = f;
      memberArea[nfc] = rbFaceArea;
      memcpy(memberCen[nfc], rbFaceCen, sizeof rbFaceCen);
      nfc++;
    }
  }
  memberFrom[nm] = nfc;

  const bool elim = rbSkipTheElimRotPoi == 1;
  const bool nearAxis = !elim && rbColSkip != 1 && NodeInRange(rbCenPoi1, "BlockCollisionDepth") &&
                        NodeInRange(rbCenPoi2, "BlockCollisionDepth");
  double best = 0.0;
  bool found = false;
  for (int32_t e = 0; e < rbCrossPairN; e++) {
    int32_t f = rbCrossPair[e][0], p = rbCrossPair[e][1];
    if (f < 0 || f >= FaceMax || p < 0 || p >= FaceMax) continue;
    if (rblay[f] != a) continue;
    if (c != NotFound && IfFacesCoplanar(p, c)) continue;
    const double* r = rbpf[f];
    for (int32_t j = 0; j < FaceLen && r[j] != PolyEnd; j += 3) {
      const double* v = r + j;
      if (elim) {
        if ((rbColExclFace != 0 && p == rbColExclFace) || IfPoiEliminated(rbElimPar[0], rbElimPar[1], v[0], v[1], v[2]) ||
            FindPoiInList(v[0], v[1], v[2]))
          continue;
      } else if (nearAxis) {
        // Points at the joint about which the block turns are no penetration.
        if (WithinEach(v, NodeArea[rbCenPoi1], 10) || WithinEach(v, NodeArea[rbCenPoi2], 10) ||
            NodeToLineWithin(v[0], v[1], v[2], rbCenPoi1, rbCenPoi2, 0.5))
          continue;
      }
      bool inside = false;
      for (int m = 0; m < nm && !inside; m++) {
        int from = memberFrom[m], n = memberFrom[m + 1] - from;
        inside = IfPoiInBlkListed(v, memberFace + from, n, memberArea + from, memberCen + from) == 1;
      }
      if (!inside) continue;
      double d = s == 0 ? PenetrationDepth(p, f, j) : -VertexDistToFacePlane(p, f, j);
      TraceNewLine();
      TraceNumber("CBTd= ", d);
      if (d >= best) {
        best = d;
        found = true;
        rbColOther = p;
        rbColFace = f;
        rbColVx = j;
        rbColPoi[0] = v[0];
        rbColPoi[1] = v[1];
        rbColPoi[2] = v[2];
      }
    }
  }
  rgh = keep;
  return found ? 1 : 0;
}

// The fraction of the last step after which block a's deepest vertex entered
// block b: 2.0 when it did not, 1.0 when the vertex did not move.
double GroupCollisionDepth(int32_t a, int32_t b) {
  if (!BlkInRange(a, "GroupCollisionDepth") || !BlkInRange(b, "GroupCollisionDepth")) return 2.0;
  int32_t keep = rgh;
  rbpflBuilt = rbpfl;
  static int32_t grpKeep[FaceMax];
  const int32_t nf = FaceCountNow();
  memcpy(grpKeep, rbg, nf * sizeof(int32_t));
  for (int32_t f = 0; f < nf; f++) rbg[f] = rblay[f] == b ? 1 : 0;
  int32_t skipKeep = rbColSkip;
  rbColSkip = 0;
  int hit = BlockCollisionDepth(a, 1, 0, NotFound);
  rbColSkip = skipKeep;
  memcpy(rbg, grpKeep, nf * sizeof(int32_t));
  if (!hit || rbColFace < 0 || rbColFace >= FaceMax || rbColVx < 0 || rbColVx > FaceLen - 3) {
    rgh = keep;
    return 2.0;
  }
  const double* P1 = GeomCopySlot[3].pf[rbColFace] + rbColVx;
  const double* P2 = rbpf[rbColFace] + rbColVx;
  double bestD = 0, C[3] = {0, 0, 0};
  bool crossed = false;
  for (int32_t k = 0; k < nf; k++) {
    if (rblay[k] != b) continue;
    int32_t x = SegmentCrossFace(k, P2[0], P2[1], P2[2], P1[0], P1[1], P1[2]);
    if (x == 0) continue;
    double d = DistVec(NodeArea[x], P1);
    if (!crossed || d < bestD) {
      crossed = true;
      bestD = d;
      memcpy(C, NodeArea[x], sizeof C);
      rbColCrossFace = k;
    }
  }
  rgh = keep;
  if (!crossed) return 2.0;
  double L = DistVec(P2, P1);
  if (L == 0) return 1.0;
  return (L - DistVec(P2, C)) / L;
}
