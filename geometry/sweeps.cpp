// Solids from figures: a planar base face swept along a vector into a column,
// a table (a column narrowing or widening to its top, optionally cut off by a
// plane), a cone or a wedge; a circle appended to the figure point list; a
// face offset within its own plane.
//
// A sweep gives the base face to the block, turns it to face away from the
// sweep, appends one side face per base edge (Q, P, then the upper points),
// and closes the solid with a top face collected from the upper edges,
// reversed so that it faces along the sweep. Every face it makes faces out of
// the solid.
//
// A sweep that cannot finish is refused before it starts: it needs room for
// all its faces in the face table and for its scratch nodes, and when either
// is missing it reports and builds nothing.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "store/store.h"

double rbPoiWork[PoiWorkMax][3] = {{PolyEnd, 0, 0}};
int32_t TillPlnSw = 0;
double TillPlnPoi[3][3];
double ClmTopEdge[2][3];

namespace sweeps {

// The top face as the sweep collects it. A face row holds 40 vertices only
// without its end mark, so a top face keeps at most 39; a 40th is refused.
constexpr int TopMax = FaceVxMax - 1;
struct TopFace {
  double p[TopMax][3];
  int n = 0;
  bool over = false;
  void Add(const double* q) {
    if (n >= TopMax) {
      if (!over) GeoReport(nullptr, "ErColumnizBlk1", 0);
      over = true;
      return;
    }
    memcpy(p[n++], q, sizeof p[0]);
  }
};

// The scratch nodes a sweep may hold at once: centre, normal, sweep vector
// and what a plane crossing takes while it runs.
constexpr int32_t SweepNodes = 32;

void ScreenN(const char* fmt, long n) {
  char buf[96];
  snprintf(buf, sizeof buf, fmt, n);
  PrnText(buf);
}

// Appends the face of the n points at rbpfl, owned by blk, live, with its end
// mark and the table's end after it. The caller has checked the room.
int32_t AppendFace(int32_t blk, const double (*pts)[3], int n) {
  if (!VORN_CHECK(rbpfl >= 0 && rbpfl < FaceMax && n > 0 && n <= FaceVxMax, "AppendFace")) return -1;
  int32_t f = rbpfl++;
  double* r = rbpf[f];
  for (int i = 0; i < n; i++) memcpy(r + 3 * i, pts[i], sizeof(double) * 3);
  if (n < FaceVxMax) r[3 * n] = PolyEnd;
  if (rbpfl < FaceMax) rbpf[rbpfl][0] = PolyEnd;
  rblay[f] = (int16_t)blk;
  rbft[f] = 0;
  return f;
}

void AddTo(const double* a, const double* v, double* out) {
  out[0] = a[0] + v[0];
  out[1] = a[1] + v[1];
  out[2] = a[2] + v[2];
}

// The plane cut of the upper points: P' and Q' become the crossings of the
// lines P-P' and Q-Q' with the plane of TillPlnPoi, built as a triangle two
// rows past the count. When either line misses the plane both stay uncut.
void CutByTillPln(const double* P, const double* Q, double* Pu, double* Qu, const char* tag2,
                  const char* tag3) {
  int32_t k = rbpfl + 2;
  if (k >= FaceMax) return;
  TillPlnToFace(k);
  int32_t keep = rgh;
  int32_t a = CrossLineFacePlane(k, P[0], P[1], P[2], Pu[0], Pu[1], Pu[2]);
  if (a <= 0) {
    GeoReport(nullptr, tag2, 0);
    rgh = keep;
    return;
  }
  double pa[3] = {NodeArea[a][0], NodeArea[a][1], NodeArea[a][2]};
  int32_t b = CrossLineFacePlane(k, Q[0], Q[1], Q[2], Qu[0], Qu[1], Qu[2]);
  if (b <= 0) {
    GeoReport(nullptr, tag3, 0);
    rgh = keep;
    return;
  }
  double qb[3] = {NodeArea[b][0], NodeArea[b][1], NodeArea[b][2]};
  rgh = keep;
  rbpf[k][0] = PolyEnd;
  memcpy(Pu, pa, sizeof pa);
  memcpy(Qu, qb, sizeof qb);
}

// A side face Q, P, P', Q' (or the triangle of a cone or a wedge side).
int32_t SideFace(int32_t blk, const double* Q, const double* P, const double* Pu, const double* Qu, bool tri_p,
                 bool tri_q) {
  double pts[4][3];
  int n = 0;
  memcpy(pts[n++], Q, sizeof pts[0]);
  memcpy(pts[n++], P, sizeof pts[0]);
  if (tri_p) memcpy(pts[n++], Pu, sizeof pts[0]);
  if (tri_q) memcpy(pts[n++], Qu, sizeof pts[0]);
  return AppendFace(blk, pts, n);
}

bool NodeVec(int32_t n, const char* where, double* v) {
  if (!NodeInUse(n, where)) return false;
  v[0] = NodeArea[n][0];
  v[1] = NodeArea[n][1];
  v[2] = NodeArea[n][2];
  return true;
}

enum class Sweep { Column, Table, Cone, Wedge };

struct SweepArgs {
  Sweep kind;
  int32_t blk, face, vec;
  double len, ratio;
  int32_t first, second;   // the wedge's sharp edge, as value positions
};

const char* SweepName(Sweep k) {
  switch (k) {
    case Sweep::Column: return "ColumnizBlk";
    case Sweep::Table: return "MkTable";
    case Sweep::Cone: return "MkCone";
    case Sweep::Wedge: return "MkWedge";
  }
  return "";
}

// The side routines' own limits: the count below which each appends.
int32_t SideRoomBelow(Sweep k) {
  switch (k) {
    case Sweep::Column: return FaceMax - 4;
    case Sweep::Table: return TillPlnSw == 1 ? FaceMax - 4 : FaceMax;
    case Sweep::Cone: return FaceMax;
    case Sweep::Wedge: return FaceMax - 3;
  }
  return FaceMax;
}

// Every side face of an n-gon within its routine's limit, and the top face
// (none for a cone) with the count after it still below the table's size.
bool RoomForSweep(const SweepArgs& s, int n) {
  int32_t sides = s.kind == Sweep::Wedge && n > 4 ? 4 : n;
  if (rbpfl < 0 || rbpfl + sides > SideRoomBelow(s.kind)) return false;
  if (s.kind != Sweep::Cone && rbpfl + sides + 1 >= FaceMax) return false;
  return true;
}

void RunSweep(const SweepArgs& s) {
  const char* name = SweepName(s.kind);
  if (!BlkInRange(s.blk, name) || !FaceInRange(s.face, name)) return;
  double v0[3];
  if (!NodeVec(s.vec, name, v0)) return;
  if (!iNodeRoom(SweepNodes)) return;
  int32_t keep = rgh;
  int n = FaceVertexCount(s.face);
  if (n < 3) {
    char tag[64];
    snprintf(tag, sizeof tag, "Er%s.Face.lf=", name);
    GeoReport(nullptr, tag, s.face);
    return;
  }
  // Room for every face first: a sweep that would run out builds nothing.
  if (!RoomForSweep(s, n)) {
    switch (s.kind) {
      case Sweep::Column: GeoReport(nullptr, "ErNewFcFLClm", 0); break;
      case Sweep::Table: GeoReport(nullptr, "ErNewFcFLClmT", 0); break;
      case Sweep::Cone: GeoReport(nullptr, "ErNewFcFLCone", 0); break;
      case Sweep::Wedge: ScreenN("ErNewFcFLWed=%ld", rbpfl); break;
    }
    return;
  }
  rblay[s.face] = (int16_t)s.blk;
  rbft[s.face] = 0;

  double centre[3] = {0, 0, 0};
  if (s.kind == Sweep::Table || s.kind == Sweep::Cone) {
    if (!FaceBBox(s.face)) {
      ScreenN(s.kind == Sweep::Table ? "ErMkTable.Face.lf=%ld" : "ErMkCone.Face.lf=%ld", s.face);
      rgh = keep;
      return;
    }
    memcpy(centre, ResultPoi, sizeof centre);
  }
  // The base faces away from the sweep.
  if (FaceNormal(s.face) && DotVec(rbFaceNrm, v0) > 0) {
    PrnText(s.kind == Sweep::Wedge ? "Wed.InvtFace" : "InvtFace");
    InvtFace(s.face);
  }
  double V[3] = {v0[0], v0[1], v0[2]};
  UnitVec(V);
  V[0] *= s.len;
  V[1] *= s.len;
  V[2] *= s.len;

  const double* base = rbpf[s.face];
  TopFace top;
  bool whole = true;
  for (int j = 0; j < n; j++) {
    if (s.kind == Sweep::Wedge && j >= 4) {
      whole = false;   // a wedge takes three or four base vertices
      break;
    }
    int jn = j + 1 < n ? j + 1 : 0;
    double P[3], Q[3];
    memcpy(P, base + 3 * j, sizeof P);
    memcpy(Q, base + 3 * jn, sizeof Q);
    switch (s.kind) {
      case Sweep::Column:
        NewFcFLClm(s.blk, V, P, Q);
        break;
      case Sweep::Table:
        NewFcFLClmT(s.blk, V, centre, s.ratio, P, Q);
        break;
      case Sweep::Cone:
        NewFcFLCone(s.blk, centre, V, P, Q);
        break;
      case Sweep::Wedge: {
        int32_t pj = 3 * j, pn = 3 * jn;
        TraceNewLine();
        TraceNumber("Wed.l1=", pj);
        TraceNumber(",l2=", pn);
        bool liftP = true, liftQ = true;
        if (pj == s.first && pn == s.second) liftP = liftQ = false;
        else if (pj == s.second) liftP = false;
        else if (pn == s.first) liftQ = false;
        NewFcFLWed(s.blk, V, P, Q, liftP, liftQ);
        break;
      }
    }
    if (s.kind == Sweep::Wedge) {
      top.Add(ClmTopEdge[0]);
      top.Add(ClmTopEdge[1]);
    } else if (s.kind != Sweep::Cone) {
      if (j == 0) top.Add(ClmTopEdge[0]);
      if (jn != 0) top.Add(ClmTopEdge[1]);
    }
  }
  if (s.kind == Sweep::Cone) {
    GeoReport(nullptr, "MkCn.le", 0);
  } else if (whole) {
    if (top.over) {
      GeoReport(nullptr, s.kind == Sweep::Table ? "ErMkTableBlk2" : "ErColumnizBlk2", 0);
    } else if (rbpfl + 1 >= FaceMax) {
      GeoReport(nullptr, s.kind == Sweep::Table ? "ErMkTableBlk2" : "ErColumnizBlk2", 0);
    } else {
      int32_t f = AppendFace(s.blk, top.p, top.n);
      InvtFace(f);
    }
  }
  rgh = keep;
  if (s.kind == Sweep::Column) {
    RedrawAllWindows();
    Delay(40000);
  }
}

}  // namespace sweeps

// ---------------------------------------------------------------------------
// Side faces.

int NewFcFLClm(int32_t blk, const double* V, const double* P, const double* Q) {
  using namespace sweeps;
  if (rbpfl < 0 || rbpfl >= FaceMax - 4) {
    GeoReport(nullptr, "ErNewFcFLClm", 0);
    return 0;
  }
  double Pu[3], Qu[3];
  AddTo(P, V, Pu);
  AddTo(Q, V, Qu);
  if (TillPlnSw == 1) CutByTillPln(P, Q, Pu, Qu, "ErNewFcFLClm.2", "ErNewFcFLClm.3");
  SideFace(blk, Q, P, Pu, Qu, true, true);
  memcpy(ClmTopEdge[0], Pu, sizeof Pu);
  memcpy(ClmTopEdge[1], Qu, sizeof Qu);
  return 1;
}

int NewFcFLClmT(int32_t blk, const double* V, const double* C, double r, const double* P, const double* Q) {
  using namespace sweeps;
  int32_t below = TillPlnSw == 1 ? FaceMax - 4 : FaceMax;
  if (rbpfl < 0 || rbpfl >= below) {
    GeoReport(nullptr, "ErNewFcFLClmT", 0);
    return 0;
  }
  if (TillPlnSw == 1) GeoReport(nullptr, "Clmnz.23a1", 0);
  double T[3], Pu[3], Qu[3];
  AddTo(C, V, T);
  for (int i = 0; i < 3; i++) {
    Pu[i] = T[i] + r * (P[i] + V[i] - T[i]);
    Qu[i] = T[i] + r * (Q[i] + V[i] - T[i]);
  }
  if (TillPlnSw == 1) CutByTillPln(P, Q, Pu, Qu, "ErNewFcFLClmT.2", "ErNewFcFLClmT.3");
  SideFace(blk, Q, P, Pu, Qu, true, true);
  memcpy(ClmTopEdge[0], Pu, sizeof Pu);
  memcpy(ClmTopEdge[1], Qu, sizeof Qu);
  return 1;
}

int NewFcFLCone(int32_t blk, const double* C, const double* V, const double* P, const double* Q) {
  using namespace sweeps;
  if (rbpfl < 0 || rbpfl >= FaceMax) {
    GeoReport(nullptr, "ErNewFcFLCone", 0);
    return 0;
  }
  double A[3];
  AddTo(C, V, A);
  SideFace(blk, Q, P, A, A, true, false);
  memcpy(ClmTopEdge[0], A, sizeof A);
  memcpy(ClmTopEdge[1], A, sizeof A);
  return 1;
}

void NewFcFLWed(int32_t blk, const double* V, const double* P, const double* Q, bool liftP, bool liftQ) {
  using namespace sweeps;
  double Pu[3], Qu[3];
  if (liftP) AddTo(P, V, Pu);
  else memcpy(Pu, P, sizeof Pu);
  if (liftQ) AddTo(Q, V, Qu);
  else memcpy(Qu, Q, sizeof Qu);
  memcpy(ClmTopEdge[0], Pu, sizeof Pu);
  memcpy(ClmTopEdge[1], Qu, sizeof Qu);
  if (!liftP && !liftQ) return;
  if (rbpfl < 0 || rbpfl >= FaceMax - 3) {
    ScreenN("ErNewFcFLWed=%ld", rbpfl);
    return;
  }
  // Q, P, P + V, Q + V; a side with one end kept low is a triangle.
  SideFace(blk, Q, P, liftP ? Pu : Qu, Qu, true, liftP && liftQ);
}

void TillPlnToFace(int32_t f) {
  if (!FaceInRange(f, "TillPlnToFace")) return;
  double* r = rbpf[f];
  for (int i = 0; i < 3; i++) memcpy(r + 3 * i, TillPlnPoi[i], sizeof(double) * 3);
  r[9] = PolyEnd;
}

// ---------------------------------------------------------------------------
// The four sweeps.

void ColumnizBlk(int32_t blk, int32_t f, int32_t v, double len) {
  using namespace sweeps;
  RunSweep({Sweep::Column, blk, f, v, len, 1.0, 0, 0});
}

void MkTable(int32_t blk, int32_t f, int32_t v, double len, double ratio) {
  using namespace sweeps;
  RunSweep({Sweep::Table, blk, f, v, len, ratio, 0, 0});
}

void MkCone(int32_t blk, int32_t f, int32_t v, double len) {
  using namespace sweeps;
  RunSweep({Sweep::Cone, blk, f, v, len, 1.0, 0, 0});
}

void MkWedge(int32_t blk, int32_t f, int32_t first, int32_t second, int32_t v, double len) {
  using namespace sweeps;
  RunSweep({Sweep::Wedge, blk, f, v, len, 1.0, first, second});
}

// ---------------------------------------------------------------------------
// The figure point list.

int PoiWorkCount() {
  int n = 0;
  while (n < PoiWorkMax && rbPoiWork[n][0] != PolyEnd) n++;
  return n;
}

void ClearPoiWork() { rbPoiWork[0][0] = PolyEnd; }

int Circle2D(double x, double y, double s, double r) {
  int32_t keep = rgh;
  int n = PoiWorkCount();
  bool first = true;
  // Every pass appends a point and the list stops at 36, so the walk ends in
  // bounds whatever the step.
  for (double a = 0; a > 2 * s - 6.28319; a -= s) {
    if (n >= 36) {
      GeoReport(nullptr, "ErCircle2DPoiWkOvr=", n);
      rgh = keep;
      return 0;
    }
    int32_t p1 = Circle2DToNodes(x + r * std::cos(a), y + r * std::sin(a), 0);
    int32_t p2 = Circle2DToNodes(x + r * std::cos(a - s), y + r * std::sin(a - s), 0);
    if (p1 < 0 || p2 < 0) {
      rgh = keep;
      return 0;
    }
    if (first) memcpy(rbPoiWork[n++], NodeArea[p1], sizeof rbPoiWork[0]);
    first = false;
    memcpy(rbPoiWork[n++], NodeArea[p2], sizeof rbPoiWork[0]);
    if (n < PoiWorkMax) rbPoiWork[n][0] = PolyEnd;
    rgh = keep;
  }
  rgh = keep;
  return 1;
}

// ---------------------------------------------------------------------------
// Offsetting a face within its plane.

int32_t EnlargeFSNode(int32_t nrm, int sw, double d, const double* P, const double* Q) {
  if (!NodeInRange(nrm, "EnlargeFSNode")) return -1;
  double e[3], u[3];
  SubVec(Q, P, e);
  CrossVec(e, NodeArea[nrm], u);
  UnitVec(u);
  double m = sw != 0 ? d : -d;
  return NewNode(P[0] + m * u[0], P[1] + m * u[1], P[2] + m * u[2]);
}

void EnlargeFSFace(int32_t nrm, int sw, double d, const double* P, const double* Q) {
  int32_t keep = rgh;
  int32_t a = EnlargeFSNode(nrm, sw, d, P, Q);
  if (a >= 0) memcpy(ClmTopEdge[0], NodeArea[a], sizeof ClmTopEdge[0]);
  int32_t b = EnlargeFSNode(nrm, sw, -d, Q, P);
  if (b >= 0) memcpy(ClmTopEdge[1], NodeArea[b], sizeof ClmTopEdge[1]);
  rgh = keep;
}

int EnlargeFS(int32_t f, double d, int sw) {
  if (!FaceInRange(f, "EnlargeFS")) return 0;
  if (!iNodeRoom(16)) return 0;
  int32_t keep = rgh;
  int n = FaceVertexCount(f);
  if (n < 3 || !FaceNormal(f)) {
    GeoReport(nullptr, "ErEnlargeFS ", 0);
    return 0;
  }
  int32_t nrm = NewNode(rbFaceNrm[0], rbFaceNrm[1], rbFaceNrm[2]);
  const double* r = rbpf[f];
  double work[FaceLen];
  int ok = 1;
  for (int j = 0; j < n; j++) {
    int q = (j + 1) % n, s = (j + 2) % n;
    int32_t base = rgh;
    EnlargeFSFace(nrm, sw, d, r + 3 * j, r + 3 * q);
    int32_t a1 = NewNode(ClmTopEdge[0][0], ClmTopEdge[0][1], ClmTopEdge[0][2]);
    int32_t a2 = NewNode(ClmTopEdge[1][0], ClmTopEdge[1][1], ClmTopEdge[1][2]);
    EnlargeFSFace(nrm, sw, d, r + 3 * q, r + 3 * s);
    int32_t b1 = NewNode(ClmTopEdge[0][0], ClmTopEdge[0][1], ClmTopEdge[0][2]);
    int32_t b2 = NewNode(ClmTopEdge[1][0], ClmTopEdge[1][1], ClmTopEdge[1][2]);
    rglin[0] = a1;
    rglin[1] = a2;
    rglin2[0] = b1;
    rglin2[1] = b2;
    int32_t x = (a1 < 0 || a2 < 0 || b1 < 0 || b2 < 0) ? -1 : CrossLines();
    if (x < 0) {
      GeoReport(nullptr, "ErEnlargeFS ", 0);
      ok = 0;
    } else {
      memcpy(work + 3 * q, NodeArea[x], sizeof(double) * 3);
    }
    rgh = base;
  }
  if (ok) memcpy(rbpf[f], work, sizeof(double) * 3 * n);
  rgh = keep;
  return ok;
}
