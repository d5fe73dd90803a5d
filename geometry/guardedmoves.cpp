// Guarded moves: a block and what it carries moved as a face group without
// running into the other groups, the groups it meets pushed along, and the
// blocks that were disturbed settled onto the faces below them.
//
// A move works on face groups (rbg). It first takes the scene's groups
// (rbgnc), makes the moved block and every block that hangs on it the moving
// group g, the rest of the block's source group the obstacle group h, and
// adds the faces attached by AttachGroup (rbgs) to g. The motion is tried on
// g and the penetration of its blocks into the other groups measured; the
// step is cut back until g stops just short of h, and a group met on the way
// is laid flat against the face that hit it and joins g. Group save slot 1
// holds the places the trials start from.
//
// The current motion (rbMoveDeg, rbMoveXYZ, the axis nodes and what they
// hold) and the node count are the caller's: the entry points keep them and
// put them back on every path, so a caller that set a motion before a move
// finds it again afterwards. A move that cannot be set up (a block out of
// the table, a kind other than 0 to 3, a fraction that is negative or not a
// number, the same group to move and to stop at, SMP refusing the block's
// axis) says "Er.rbMoveParm" and changes nothing.
//
// The back-off tries every block of g against h (a block carried by the moved
// one stops the move as well as the moved one itself); it lowers the fraction
// by at least 0.02 and stops at 0: a group that already touches its obstacle
// does not move, and no group moves backward.
//
// The trial loops ask the collision test only for pairs that can meet: a
// block whose box (widened by 1) does not reach any block of a group cannot
// go into it, so the answer would be "no" and the trial's save and restore of
// that group would change nothing.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/boxes.h"
#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "screen/screen.h"

int32_t rbMATDone;
int32_t rbMATBlk = NotFound, rbMATGrp = NotFound;
int32_t rbMATColFace, rbMATColVx, rbMATColOther;
double rbSlideXYZ[3];

namespace guardedmoves {

// Scratch nodes a whole move may take at its deepest: the laying turns, the
// collision tests and the plane feet. Asked for once before a move starts.
constexpr int32_t kMoveRoom = 256;
constexpr double kBackOff = 0.02;
constexpr double kBoxMargin = 1.0;

// The current motion: the turn angle, the shift and the axis nodes with
// their points.
struct Motion {
  double deg, xyz[3];
  int32_t cp[3];
  double pt[3][3];
};

Motion MotionNow() {
  Motion m;
  m.deg = rbMoveDeg;
  memcpy(m.xyz, rbMoveXYZ, sizeof m.xyz);
  m.cp[0] = rbCenPoi1, m.cp[1] = rbCenPoi2, m.cp[2] = rbCenPoi3;
  for (int i = 0; i < 3; i++)
    if (m.cp[i] >= 0 && m.cp[i] < NodeMax) memcpy(m.pt[i], NodeArea[m.cp[i]], sizeof m.pt[i]);
  return m;
}

void PutMotion(const Motion& m) {
  rbMoveDeg = m.deg;
  memcpy(rbMoveXYZ, m.xyz, sizeof m.xyz);
  rbCenPoi1 = m.cp[0], rbCenPoi2 = m.cp[1], rbCenPoi3 = m.cp[2];
  for (int i = 0; i < 3; i++)
    if (m.cp[i] >= 0 && m.cp[i] < NodeMax) memcpy(NodeArea[m.cp[i]], m.pt[i], sizeof m.pt[i]);
}

// The motion m times f about the same axis.
void SetMotionTimes(const Motion& m, double f) {
  rbMoveDeg = m.deg * f;
  for (int i = 0; i < 3; i++) rbMoveXYZ[i] = m.xyz[i] * f;
}

// The motion and the node count of an entry point, put back when it ends.
struct KeepMotion {
  Motion m = MotionNow();
  int32_t n = rgh;
  ~KeepMotion() {
    PutMotion(m);
    rgh = n;
  }
};

// ---------------------------------------------------------------------------
// Boxes of blocks.

Box EmptyBox() { return {{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}}; }
Box AllSpace() { return {{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}, {HUGE_VAL, HUGE_VAL, HUGE_VAL}}; }

void Widen(Box& b, const double* p) {
  for (int i = 0; i < 3; i++) {
    b.lo[i] = std::fmin(b.lo[i], p[i]);
    b.hi[i] = std::fmax(b.hi[i], p[i]);
  }
}

bool BoxesMeet(const Box& a, const Box& b) {
  for (int i = 0; i < 3; i++)
    if (!(a.lo[i] <= b.hi[i] + kBoxMargin && b.lo[i] <= a.hi[i] + kBoxMargin)) return false;
  return true;
}

Box BlkBox(int32_t k) {
  Box b = EmptyBox();
  ForBlkVertices(k, [&](const double* p) { Widen(b, p); });
  return b;
}

// The blocks below the block count with their groups and boxes, taken at
// once; the trial loops keep them up to date as groups join and blocks move.
struct BlkTable {
  int32_t n = 0;
  int32_t grp[BlkMax];
  bool has[BlkMax];
  Box box[BlkMax];

  void Fill() {
    n = BlkCountNow();
    FillBlkGroups(grp);
    for (int32_t b = 0; b < BlkMax; b++) {
      has[b] = false;
      box[b] = EmptyBox();
    }
    int32_t nf = FaceCountNow();
    for (int32_t f = 0; f < nf; f++) {
      int32_t b = rblay[f];
      if (b < 0 || b >= n) continue;
      has[b] = true;
      const double* r = rbpf[f];
      for (int v = 0; v < FaceVxMax && !NearPolyEnd(r[3 * v]); v++) Widen(box[b], r + 3 * v);
    }
  }
  bool InGroup(int32_t b, int32_t g) const { return has[b] && grp[b] == g; }
  // The smallest group above `after` that may be an obstacle (0 up to
  // rbGrpCnt - 1, neither g nor h) and has a block that the box reaches;
  // -1 when none.
  int32_t NextGroupMet(const Box& a, int32_t after, int32_t lowest, int32_t g, int32_t h) const {
    int32_t best = -1;
    for (int32_t m = 0; m < n; m++) {
      if (!has[m]) continue;
      int32_t q = grp[m];
      if (q < lowest || q <= after || (uint32_t)q >= rbGrpCnt || q == g || q == h) continue;
      if (best != -1 && q >= best) continue;
      if (BoxesMeet(a, box[m])) best = q;
    }
    return best;
  }
  // Whether the box reaches a block of group q.
  bool MeetsGroup(const Box& a, int32_t q) const {
    for (int32_t m = 0; m < n; m++)
      if (has[m] && grp[m] == q && BoxesMeet(a, box[m])) return true;
    return false;
  }
  void Rename(int32_t from, int32_t to) {
    for (int32_t m = 0; m < n; m++)
      if (grp[m] == from) grp[m] = to;
  }
};

// Where block k may be during the sub-steps of MAT: its box moved by 0.1 to
// 1.1 of the motion m when a tenth of it is a shift, else every vertex's
// circle about the turn axis.
Box SweptBox(int32_t k, const Motion& m) {
  Box b = BlkBox(k);
  if (std::fabs(m.deg / 10) <= rgPoiTol) {
    Box e = b;
    for (int i = 0; i < 3; i++) {
      e.lo[i] += 1.1 * m.xyz[i];
      e.hi[i] += 1.1 * m.xyz[i];
    }
    Widen(b, e.lo);
    Widen(b, e.hi);
    return b;
  }
  if (!NodeInRange(m.cp[0], "MAT") || !NodeInRange(m.cp[1], "MAT")) return AllSpace();
  const double* o = m.pt[0];
  double u[3];
  SubVec(m.pt[1], o, u);
  double lu = std::sqrt(DotVec(u, u));
  if (!(lu > 0)) return AllSpace();
  for (double& x : u) x /= lu;
  Box s = EmptyBox();
  ForBlkVertices(k, [&](const double* p) {
    double d[3];
    SubVec(p, o, d);
    double a = DotVec(d, u);
    double c[3] = {o[0] + a * u[0], o[1] + a * u[1], o[2] + a * u[2]};
    double r = DistVec(p, c);
    for (int i = 0; i < 3; i++) {
      double ext = r * std::sqrt(std::fmax(0.0, 1 - u[i] * u[i])) + 1e-9 * (1 + r);
      s.lo[i] = std::fmin(s.lo[i], c[i] - ext);
      s.hi[i] = std::fmax(s.hi[i], c[i] + ext);
    }
  });
  return s;
}

// The foot of p on the plane of face f; false when there is no room for the
// nodes. The node count and the plane register are as they were.
bool FootOnFacePlane(int32_t f, const double* p, double* out) {
  if (!FaceInRange(f, "FootOnFacePlane") || !iNodeRoom(8)) return false;
  int32_t keep = rgh;
  int32_t pln[3] = {rgpln[0], rgpln[1], rgpln[2]};
  int32_t P = NewNode(p[0], p[1], p[2]);
  int32_t n = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  FacePlaneToNodes(f, n);
  int32_t foot = ProjectNodeOnPlane(P);
  bool ok = foot >= 0;
  if (ok) memcpy(out, NodeArea[foot], 3 * sizeof(double));
  rgh = keep;
  memcpy(rgpln, pln, sizeof pln);
  return ok;
}

bool VertexOk(int32_t f, int32_t j) {
  return f >= 0 && f < FaceMax && j >= 0 && j <= FaceLen - 3 && j % 3 == 0;
}

// A back-off: e less the step, never below 0.
double BackedOff(double e) { return e - kBackOff > 0 ? e - kBackOff : 0.0; }

// The arguments of a move, the motion SMP sets from them and the groups of
// the move; false, after "Er.rbMoveParm", when the move cannot be made. SMP
// comes first, so that a refused move leaves the groups alone.
bool iMoveSetUp(double t, int32_t a, int32_t b, int32_t k, double amount, int32_t g, int32_t h) {
  bool ok = BlkInRange(b, "rbMoveParm") && t >= 0 && std::isfinite(t) && std::isfinite(amount) && k >= 0 &&
            k <= 3 && g != h && SMP(b, k, amount) == 1;
  if (!ok) {
    GeoReport("Er.rbMoveParm", "Er.rbMoveParm", b);
    return false;
  }
  RestoreRbgFromRbgnc();
  SetMoveGroups(a, b, g, h);
  AddAttachedToGroup(g);
  return true;
}

}  // namespace guardedmoves

// ---------------------------------------------------------------------------
// Face groups around a move.

void RestoreRbgFromRbgnc() { memcpy(rbg, rbgnc, sizeof rbg); }

void SetGroupOfBlk(int32_t blk, int32_t g) {
  if (!BlkInRange(blk, "SetGroupOfBlk")) return;
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rblay[f] == blk) rbg[f] = g;
}

void SetMoveGroups(int32_t a, int32_t b, int32_t g, int32_t h) {
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rbgnc[f] == a) rbg[f] = h;
  if (!BlkInRange(b, "SetMoveGroups")) return;
  CollectRbup(b);
  for (int e = 0; e <= RbupMax && rbup[e] != -1; e++) SetGroupOfBlk(rbup[e], g);
}

void AddAttachedToGroup(int32_t g) {
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rbgs[f] != NotFound) rbg[f] = g;
}

void AttachGroup(int32_t g, int32_t g2) {
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rbg[f] == g) {
      rbgs[f] = g;
      rbg[f] = g2;
    }
}

void DetachGroup(int32_t g, int32_t a, int32_t b) {
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rbgs[f] == g) {
      rbg[f] = g;
      rbgs[f] = NotFound;
    }
  SettleBlocks(a, b, 1.0);
}

// ---------------------------------------------------------------------------
// Moves.

void rbMoveParm(double t, int32_t a, int32_t b, int32_t k, double amount, int32_t g, int32_t h) {
  using namespace guardedmoves;
  KeepMotion keep;
  if (!iNodeRoom(kMoveRoom)) {
    GeoReport("Er.rbMoveParm", "Er.rbMoveParm", b);
    return;
  }
  if (!iMoveSetUp(t, a, b, k, amount, g, h)) return;
  MoveGroupPush(t, g, h);
  RestoreRbgFromRbgnc();
  SettleBlocks(g, h, 1.0);
  RestoreRbgFromRbgnc();
}

double rbMoveParmMAT(double t, int32_t a, int32_t b, int32_t k, double amount, int32_t g, int32_t h) {
  using namespace guardedmoves;
  KeepMotion keep;
  if (!iNodeRoom(kMoveRoom)) {
    GeoReport("Er.rbMoveParm", "Er.rbMoveParm", b);
    return 0.0;
  }
  if (!iMoveSetUp(t, a, b, k, amount, g, h)) return 0.0;
  return MAT(t, g, h);
}

double MAT(double t, int32_t g, int32_t) {
  using namespace guardedmoves;
  if (!std::isfinite(t)) {
    ReportOvr("MAT", "t", t);
    return 0.0;
  }
  KeepMotion keep;
  if (!iNodeRoom(kMoveRoom)) return 0.0;
  const Motion M = keep.m;
  rbMATDone = 0;
  rbMATBlk = NotFound;
  rbMATGrp = NotFound;
  const int32_t colFace = rbColFace, colVx = rbColVx, colOther = rbColOther;
  const double colPoi[3] = {rbColPoi[0], rbColPoi[1], rbColPoi[2]};

  static BlkTable bt;
  bt.Fill();
  // The obstacles: the groups 1 to rbGrpCnt - 1 of the blocks, g left out.
  static int32_t groups[BlkMax];
  int ng = 0;
  for (int32_t m = 0; m < bt.n; m++) {
    int32_t q = bt.grp[m];
    if (!bt.has[m] || q < 1 || (uint32_t)q >= rbGrpCnt || q == g) continue;
    bool seen = false;
    for (int i = 0; i < ng && !seen; i++) seen = groups[i] == q;
    if (!seen) groups[ng++] = q;
  }
  SaveGroupSlot1(g);
  for (int i = 0; i < ng; i++) SaveGroupSlot1(groups[i]);

  double best = t;
  for (int32_t i = 0; i < bt.n; i++) {
    if (!bt.InGroup(i, g)) continue;
    const Box swept = SweptBox(i, M);
    for (int32_t q = bt.NextGroupMet(swept, -1, 1, g, NotFound); q != -1;
         q = bt.NextGroupMet(swept, q, 1, g, NotFound)) {
      RestoreGroupSlot1(q);
      SetMotionTimes(M, 0.1);
      int s = 0;
      bool hit = false;
      for (; s <= 10; s++) {
        SaveGroupSlot4(g);
        MoveGroupBlks(g);
        if (BlockCollisionDepth(i, q, 0, NotFound) == 1) {
          RestoreGroupSlot1(q);
          hit = true;
          break;
        }
      }
      SetMotionTimes(M, 1.0);
      double e = t + 1;
      if (hit && VertexOk(rbColFace, rbColVx)) {
        const double* P0 = GeomCopySlot[3].pf[rbColFace] + rbColVx;
        const double* P1 = rbpf[rbColFace] + rbColVx;
        double L = DistVec(P1, P0);
        double d = DistPoiToFacePlane(rbColOther, P1[0], P1[1], P1[2]);
        if (L == 0) {
          PrnText("WrMATd0 ");
          if (s == 0) PrnText("WrMATll0");
          e = (t / 10) * s;
        } else {
          e = (t / 10) * s + (t / 10) * (L - d) / L;
        }
        // A vertex that was deeper than its sub-step went gives no fraction
        // below 0: the group stays, it is not moved backward.
        if (!(e >= 0)) e = 0;
      }
      if (e < t && e < best) {
        best = e;
        rbMATDone = 1;
        rbMATBlk = i;
        rbMATGrp = q;
        rbMATColFace = rbColFace;
        rbMATColVx = rbColVx;
        rbMATColOther = rbColOther;
      }
      RestoreGroupSlot1(g);
      RestoreGroupSlot1(q);
    }
  }
  RestoreGroupSlot1(g);
  rbColFace = colFace, rbColVx = colVx, rbColOther = colOther;
  memcpy(rbColPoi, colPoi, sizeof colPoi);
  SetMotionTimes(M, best);
  MoveGroupBlks(g);
  return best;
}

double StepFractionToPlane(double t) {
  if (!guardedmoves::VertexOk(rbColFace, rbColVx)) return 0.0;
  const double* P = rbpf[rbColFace] + rbColVx;
  const double* P0 = GeomCopySlot[0].pf[rbColFace] + rbColVx;
  double L = DistVec(P, P0);
  if (L == 0) return 0.0;
  double d = DistPoiToFacePlane(rbColOther, P[0], P[1], P[2]);
  return t * (L - d) / L;
}

double GroupStepFraction(double t, int32_t b, int32_t q) {
  if (BlockCollisionDepth(b, q, 0, NotFound) != 1) return t + 1.0;
  return StepFractionToPlane(t);
}

int FaceHasVertexAt(int32_t f, double x, double y, double z) {
  if (!FaceInRange(f, "FaceHasVertexAt")) return 0;
  const double* r = rbpf[f];
  for (int v = 0; v < FaceVxMax && r[3 * v] != PolyEnd; v++) {
    const double* p = r + 3 * v;
    if (std::fabs(p[0] - x) < rgPoiTol && std::fabs(p[1] - y) < rgPoiTol && std::fabs(p[2] - z) < rgPoiTol) return 1;
  }
  return 0;
}

int32_t FacingFaceAtPoi(int32_t F, int32_t b, double x, double y, double z) {
  if (!FaceInRange(F, "FacingFaceAtPoi") || !BlkInRange(b, "FacingFaceAtPoi")) return -1;
  if (!FaceNormal(F)) return -1;
  const double nF[3] = {rbFaceNrm[0], rbFaceNrm[1], rbFaceNrm[2]};
  int32_t ans = -1;
  double best = 0;
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++) {
    if (rblay[f] != b || !FaceHasVertexAt(f, x, y, z) || !FaceNormal(f)) continue;
    double d = DotVec(nF, rbFaceNrm);
    if (d <= 0 && (ans == -1 || d <= best)) {
      best = d;
      ans = f;
    }
  }
  return ans;
}

void MoveGroupBack(int32_t q) {
  const double deg = rbMoveDeg, xyz[3] = {rbMoveXYZ[0], rbMoveXYZ[1], rbMoveXYZ[2]};
  rbMoveDeg = -deg;
  for (int i = 0; i < 3; i++) rbMoveXYZ[i] = -xyz[i];
  MoveGroupBlks(q);
  rbMoveDeg = deg;
  memcpy(rbMoveXYZ, xyz, sizeof xyz);
}

void MoveGroupPush(double t, int32_t g, int32_t h) {
  using namespace guardedmoves;
  const Motion M = MotionNow();
  SaveGroupSlot1(g);
  SaveGroupSlot1(h);
  static BlkTable bt;
  bt.Fill();

  // Back-off: every block of g that reaches h, the shortest share wins.
  for (;;) {
    SetMotionTimes(M, t);
    MoveGroupBlks(g);
    double e = t + 1.0;
    for (int32_t j = 0; j < bt.n; j++)
      if (bt.InGroup(j, g) && bt.MeetsGroup(BlkBox(j), h)) e = std::fmin(e, GroupStepFraction(t, j, h));
    RestoreGroupSlot1(g);
    RestoreGroupSlot1(h);
    if (!(e < t) || t <= 0) break;
    t = BackedOff(e);
  }

  // Pushing: pass after pass while a block of g meets another group.
  for (int hits = 1; hits > 0;) {
    hits = 0;
    RestoreGroupSlot1(g);
    RestoreGroupSlot1(h);
    SetMotionTimes(M, t);
    MoveGroupBlks(g);
    bt.Fill();
    for (int32_t j = 0; j < bt.n; j++) {
      if (!bt.InGroup(j, g)) continue;
      Box bj = BlkBox(j);
      for (int32_t q = bt.NextGroupMet(bj, -1, 0, g, h); q != -1; q = bt.NextGroupMet(bj, q, 0, g, h)) {
        SaveGroupSlot1(q);
        int r = BlockCollisionDepth(j, q, 0, NotFound);
        RestoreGroupSlot1(q);
        if (r != 1) continue;
        hits++;
        const Motion kept = MotionNow();
        double P[3] = {0, 0, 0};
        if (VertexOk(rbColFace, rbColVx)) memcpy(P, rbpf[rbColFace] + rbColVx, sizeof P);
        const int32_t F = rbColOther;
        const int32_t f = FacingFaceAtPoi(F, j, P[0], P[1], P[2]);
        if (f != -1) {
          LayGroupFaceOnFace(q, F, f);
          PutMotion(kept);
          MoveGroupBack(q);
          RestoreGroupSlot1(g);
          SaveGroupSlot1(q);
          RestoreGroupSlot1(g);
          for (bool cut = true; cut;) {
            cut = false;
            MoveGroupBlks(g);
            MoveGroupBlks(q);
            for (int32_t l = 0; l < bt.n && !cut; l++) {
              if (!bt.InGroup(l, q) || !bt.MeetsGroup(BlkBox(l), h)) continue;
              double e = GroupStepFraction(t, l, h);
              if (!(e < t) || t <= 0) continue;
              RestoreGroupSlot1(g);
              RestoreGroupSlot1(q);
              RestoreGroupSlot1(h);
              t = BackedOff(e);
              SetMotionTimes(M, t);
              cut = true;
            }
          }
        }
        RenameFaceGroup(q, g);
        bt.Rename(q, g);
        bj = BlkBox(j);
      }
    }
  }
  RestoreGroupSlot1(g);
  SetMotionTimes(M, t);
  MoveGroupBlks(g);
  SetMotionTimes(M, 1.0);
}

// ---------------------------------------------------------------------------
// Settling.

void SettleBlocks(int32_t g, int32_t h, double t) {
  using namespace guardedmoves;
  KeepMotion keep;
  if (!iNodeRoom(kMoveRoom)) return;
  for (int pass = 0; pass < 9; pass++) {
    int changed = 0;
    for (int32_t i = 0; i < BlkCountNow(); i++) {
      int32_t gi = GroupOfBlk(i);
      if (gi == g || gi == h || gi == NotFound) continue;
      if (!rbBlockVolumeCenter(i)) continue;
      const double c[3] = {rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]};
      int32_t a = BottomFaceOfBlk(i, c[0], c[1], c[2]);
      if (a == NotFound) continue;
      int32_t b = SupportFaceBelow(i, c[0], c[1], c[2]);
      if (b == NotFound || IfFacesCoplanar(a, b) == 1) continue;
      LayGroupFaceOnFace(gi, a, b);
      SettleGroupOnFace(gi, b, g, h, t);
      changed++;
    }
    if (changed == 0) break;
  }
}

void SettleGroupOnFace(int32_t f, int32_t b, int32_t g, int32_t h, double t) {
  if (f == g || f == h) return;
  bool any = false;
  int pass = 0;
  for (; pass < 201; pass++) {
    memset(rbSlideXYZ, 0, sizeof rbSlideXYZ);
    bool changed = false;
    for (int32_t i = 0; i < BlkCountNow(); i++) {
      if (!IfBlkInGroup(i, f)) continue;
      for (int k = 0; k < 2; k++) {
        int hit = k == 0 ? BlockCollisionDepth(i, g, 1, b) : BlockCollisionDepth(i, h, 1, NotFound);
        if (hit == 1 && rbColOther != b && rbColFace != b &&
            SlideCorrection(rbColOther, rbColFace, rbColVx, f, b, t) == 1)
          changed = true;
      }
    }
    if (!changed) break;
    any = true;
  }
  if (pass < 201 && any) RenameFaceGroup(f, h);
}

int SlideCorrection(int32_t G, int32_t F, int32_t J, int32_t f, int32_t b, double t) {
  memset(rbSlideXYZ, 0, sizeof rbSlideXYZ);
  if (!FaceInRange(G, "SlideCorrection") || !FaceInRange(F, "SlideCorrection") || !VxIdxInRange(J, "SlideCorrection"))
    return 0;
  const double* P = rbpf[F] + J;
  double Q[3];
  if (!guardedmoves::FootOnFacePlane(G, P, Q)) return 0;
  double d[3];
  SubVec(Q, P, d);
  if (d[0] < t && d[1] < t && d[2] < t) return 0;
  return SlideGroupAlongFace(d[0], d[1], d[2], f, b);
}

int SlideGroupAlongFace(double x, double y, double z, int32_t f, int32_t b) {
  using namespace guardedmoves;
  const double O[3] = {0, 0, 0}, D[3] = {x, y, z};
  double O1[3], D1[3];
  if (!FootOnFacePlane(b, O, O1) || !FootOnFacePlane(b, D, D1)) return 0;
  double a = DistVec(O, O1), c = DistVec(O1, D1), e = DistVec(D, D1) - a;
  if (std::fabs(c) <= rgPoiTol) return 0;
  double S[3];
  SubVec(D1, O1, S);
  for (double& s : S) s = s * (c + e * e / c) / c;
  memcpy(rbSlideXYZ, S, sizeof S);
  const double deg = rbMoveDeg, xyz[3] = {rbMoveXYZ[0], rbMoveXYZ[1], rbMoveXYZ[2]};
  memcpy(rbMoveXYZ, S, sizeof S);
  rbMoveDeg = 0;
  MoveGroupBlks(f);
  rbMoveDeg = deg;
  memcpy(rbMoveXYZ, xyz, sizeof xyz);
  return 1;
}

// ---------------------------------------------------------------------------
// Laying a face on a face.

int32_t ProjectNodeOnFacePlane(int32_t n, int32_t f) {
  if (!NodeInUse(n, "ProjectNodeOnFacePlane")) return -1;
  double p[3];
  if (!guardedmoves::FootOnFacePlane(f, NodeArea[n], p)) return -1;
  return NewNode(p[0], p[1], p[2]);
}

void EdgeTiltToFace(int32_t a, int32_t i, int32_t j, int32_t k, int32_t b) {
  rbMoveDeg = 0;
  if (!FaceInRange(a, "EdgeTiltToFace") || !FaceInRange(b, "EdgeTiltToFace")) return;
  int nv = FaceVertexCount(a);
  for (int32_t x : {i, j, k})
    if (x < 0 || x % 3 != 0 || x / 3 >= nv) {
      ReportOvr("EdgeTiltToFace", "vx", x);
      return;
    }
  if (!iNodeRoom(16)) return;
  const double* r = rbpf[a];
  int32_t N0 = NewNode(r[i], r[i + 1], r[i + 2]);
  int32_t N1 = NewNode(r[j], r[j + 1], r[j + 2]);
  int32_t N2 = NewNode(r[k], r[k + 1], r[k + 2]);
  rbCenPoi1 = N0, rbCenPoi2 = N1, rbCenPoi3 = N2;
  const int32_t top = rgh;
  int32_t F = PerpendicularFoot(N0, N1, N2);
  if (F < 0) {
    rgh = top;
    return;
  }
  const double* p2 = NodeArea[N2];
  const double* pf = NodeArea[F];
  double dd = SignedDistToFacePlane(b, p2[0], p2[1], p2[2]) - SignedDistToFacePlane(b, pf[0], pf[1], pf[2]);
  double L = NodeDistance(N2, F);
  if (L > 0) {
    // The ratio can pass 1 by rounding; the turn is then a right angle.
    double s = std::fmax(-1.0, std::fmin(1.0, dd / L));
    rbMoveDeg = std::fabs(std::asin(s)) * 57.29577957855229;
  }
  // The side of the turn: the normal of the triangle F, N2 and N2's foot on
  // the plane through F parallel to face b, so that it follows dd. (Taken
  // from N2's foot on face b's own plane, a face lying above that plane
  // would turn away from it whenever N2 is the lower end of the tilt.)
  int32_t foot = ProjectNodeOnFacePlane(N2, b);
  int32_t Fb = ProjectNodeOnFacePlane(F, b);
  int32_t level = -1;
  if (foot >= 0 && Fb >= 0) {
    const double *q = NodeArea[foot], *f = NodeArea[F], *g = NodeArea[Fb];
    level = NewNode(q[0] + f[0] - g[0], q[1] + f[1] - g[1], q[2] + f[2] - g[2]);
  }
  int32_t m = level < 0 ? -1 : NormalOf3Nodes(F, level, N2);
  int32_t e = SubNodes(N1, N0);
  if (m >= 0 && e >= 0 && IfDotNotNegative(e, m) == 0) rbMoveDeg = -rbMoveDeg;
  rgh = top;
}

void LayGroupFaceOnFace(int32_t grp, int32_t a, int32_t b) {
  if (!FaceInRange(a, "LayGroupFaceOnFace") || !FaceInRange(b, "LayGroupFaceOnFace")) return;
  if (FaceVertexCount(a) < 3) return;
  if (!iNodeRoom(32)) return;
  const int32_t n = rgh, c1 = rbCenPoi1, c2 = rbCenPoi2, c3 = rbCenPoi3;
  const double deg = rbMoveDeg;
  for (int e = 0; e < 2; e++) {
    if (e == 0) EdgeTiltToFace(a, 0, 3, 6, b);
    else EdgeTiltToFace(a, 3, 6, 0, b);
    rbMoveDeg = -rbMoveDeg;
    rbMoveXYZ[0] = rbMoveXYZ[1] = rbMoveXYZ[2] = 0;
    MoveGroupBlks(grp);
  }
  double Q[3];
  const double P[3] = {rbpf[a][0], rbpf[a][1], rbpf[a][2]};
  if (guardedmoves::FootOnFacePlane(b, P, Q)) {
    rbMoveDeg = 0;
    SubVec(Q, P, rbMoveXYZ);
    MoveGroupBlks(grp);
  }
  rgh = n;
  rbCenPoi1 = c1, rbCenPoi2 = c2, rbCenPoi3 = c3;
  rbMoveDeg = deg;
}

// ---------------------------------------------------------------------------
// The moves by name.

int MoveBlkByName(uint32_t word, int32_t kind, double amount) {
  int32_t b = BlockNumberOf(word);
  if (b != 0) rbMoveParm(rbMoveStep, 1, b, kind, amount, 1, 2);
  return 0;
}

int MoveBlkByName2(uint32_t word, int32_t kind, double amount) {
  int32_t b = BlockNumberOf(word);
  if (b != 0) rbMoveParmMAT(rbMoveStep, 1, b, kind, amount, 1, 2);
  return 0;
}

int RotBlkByFaceNum(uint32_t word) {
  int32_t g = GroupNumberOf(word);
  if (g != NotFound) AttachGroup(g, 1);
  return 0;
}

int RotBlkByFaceNum2(uint32_t word) {
  int32_t g = GroupNumberOf(word);
  if (g != NotFound) DetachGroup(g, 1, 2);
  return 0;
}
