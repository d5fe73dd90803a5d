// The point and vector hubs: a point between two points, a scaled point, the
// foot of a point on a face's plane and the near-zero test, which words all
// over the library call, and the small point words beside them.
//
// Every point a word returns is new and belongs to its caller; every point it
// makes for itself is deleted before it returns. A value handed in as a point
// that is no point makes nothing: the word answers its failure literal (the
// none value), after the run-time's read has reported the value.
//
// Literal cells: the range of sf31907 is cell 468914; the tolerance, the
// results and the condition values of sf32101 are cells 465817, 456789,
// 461174, 457138 and 466238. The failure literals of the hubs lie in the
// block of point_hub_steps.h.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/point_library/point_library.h"

namespace point_hubs {

using namespace point_hub_steps;

// A row of points longer than this is no row a segment is divided into: a
// step literal of 0 or a count past reason would never end or fill the store.
constexpr long kPointRowCap = 10000;

}  // namespace point_hubs

double sf31907(double v1, double v2, double v3) {
  VORN_ENTER(point_hubs, 31907, v1, v2, v3);
  const double L = oVC(468914);
  const double none = HubLit(kSlot31907, 0);
  double r7s = none;
  HubXyz a, b;
  if (ReadHubPoint(v1, a) && ReadHubPoint(v2, b)) {
    double w = sfminus(L, v3);
    r7s = sfNewPoi(sfplus(sfmulti(a.x, w), sfmulti(b.x, v3)), sfplus(sfmulti(a.y, w), sfmulti(b.y, v3)),
                   sfplus(sfmulti(a.z, w), sfmulti(b.z, v3)));
  }
  return Leave(r7s);
}

double sf31898(double v1, double v2) {
  VORN_ENTER(point_hubs, 31898, v1, v2);
  const double none = HubLit(kSlot31898, 0);
  double r7s = none;
  HubXyz a;
  if (ReadHubPoint(v1, a)) r7s = sfNewPoi(sfmulti(a.x, v2), sfmulti(a.y, v2), sfmulti(a.z, v2));
  return Leave(r7s);
}

double sf31979(double v1, double v2) {
  VORN_ENTER(point_hubs, 31979, v1, v2);
  const double none = HubLit(kSlot31979, 0);
  double r7s = none;
  HubXyz a;
  // A face the engine refuses leaves the result point as an earlier routine
  // set it, a point of something else: the word then makes none.
  if (ReadHubPoint(v1, a) && sfNewNodeTagged(a.x, a.y, a.z, v2) != 0.0) r7s = NewHubPoint(ResultHubXyz());
  return Leave(r7s);
}

double sf32101(double v1) {
  VORN_ENTER_ANSWER(point_hubs, 32101, v1);
  const double tol = oVC(465817), yes = oVC(456789), no = oVC(461174);
  // A value that is no point has no direction: it counts as the zero vector,
  // so a caller that gives up on a zero vector gives up on it too.
  HubXyz a;
  bool zero = true;
  if (ReadHubPoint(v1, a)) {
    double t = sfAnd(sfLeReal(sfAbs(a.x), tol), sfLeReal(sfAbs(a.y), tol));
    t = sfAnd(t, sfLeReal(sfAbs(a.z), tol));
    zero = CodeOf(t) == 1;
  }
  r7s = zero ? yes : no;
  sDSR();
  oifret = zero ? 1 : 0;
  return r7s;
}

// The small point words. Their literals lie in the block of
// point_hub_steps.h: sf32018 the three selectors (0-2), the three
// replacement coordinates (3-5) and its failure literal (6); sf32093 the
// mode M (0) and its failure literal (1); sf32007 the counter's start (0)
// and step (1); sf31958 the degrees-per-radian pair (0, 1), the z, x and y
// selectors (2-4) and its failure literal (5); sf31948 its failure literal
// (0); sf31968 the no-face value of sf29882 (0) and its failure literal (1).

double sf32018(double v1, double v2) {
  VORN_ENTER(point_hubs, 32018, v1, v2);
  const double sx = HubLit(kSlot32018, 0), sy = HubLit(kSlot32018, 1), sz = HubLit(kSlot32018, 2);
  const double lx = HubLit(kSlot32018, 3), ly = HubLit(kSlot32018, 4), lz = HubLit(kSlot32018, 5);
  const double fail = HubLit(kSlot32018, 6);
  double r7s = fail;
  HubXyz a;
  bool known = Eq(v2, sx) || Eq(v2, sy) || Eq(v2, sz);
  if (!known) {
    sfTrCRLF();
    sf22818(462308);
  } else if (ReadHubPoint(v1, a)) {
    if (Eq(v2, sx))
      a.x = lx;
    else if (Eq(v2, sy))
      a.y = ly;
    else
      a.z = lz;
    r7s = NewHubPoint(a);
  }
  return Leave(r7s);
}

double sf32093(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_hubs, 32093, v1, v2, v3, v4);
  const double M = HubLit(kSlot32093, 0), fail = HubLit(kSlot32093, 1);
  double r7s = fail;
  HubXyz a, b, c;
  if (ReadHubPoint(v1, a) && ReadHubPoint(v2, b) && ReadHubPoint(v3, c)) {
    HubXyz u{sfminus(b.x, a.x), sfminus(b.y, a.y), sfminus(b.z, a.z)};
    HubXyz v{sfminus(c.x, a.x), sfminus(c.y, a.y), sfminus(c.z, a.z)};
    HubXyz n{sfminus(sfmulti(u.y, v.z), sfmulti(u.z, v.y)), sfminus(sfmulti(u.z, v.x), sfmulti(u.x, v.z)),
             sfminus(sfmulti(u.x, v.y), sfmulti(u.y, v.x))};
    double np = NewHubPoint(n);
    if (Eq(v4, M)) {
      r7s = sfNewPoi(sfplus(a.x, n.x), sfplus(a.y, n.y), sfplus(a.z, n.z));
      sfDelPoi(np);
    } else {
      r7s = np;
    }
  }
  return Leave(r7s);
}

double sf32007(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_hubs, 32007, v1, v2, v3, v4);
  const double start = HubLit(kSlot32007, 0), step = HubLit(kSlot32007, 1);
  double r7s = v4;
  HubXyz a, b;
  // The counter is compared with the count as codes, unsigned: a count at
  // or below zero would never be reached from below, so it appends nothing.
  sfGtReal(v3, 0.0);
  bool some = oifret == 1;
  if (ReadHubPoint(v1, a) && ReadHubPoint(v2, b)) {
    HubXyz d{sfdiv(sfminus(b.x, a.x), v3), sfdiv(sfminus(b.y, a.y), v3), sfdiv(sfminus(b.z, a.z), v3)};
    HubXyz run = a;
    double i = start;
    long made = 0;
    while (some) {
      sfLtInt(i, v3);
      if (oifret != 1) break;
      if (made >= kPointRowCap) {
        ErMsgN("Er.PoiRowOvr=%ld", kPointRowCap);
        break;
      }
      i = sfplus(i, step);
      run = HubXyz{sfplus(run.x, d.x), sfplus(run.y, d.y), sfplus(run.z, d.z)};
      sfApndVal(NewHubPoint(run), v4);
      made++;
    }
  }
  return Leave(r7s);
}

double sf31958(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_hubs, 31958, v1, v2, v3, v4);
  (void)v1;
  const double deg = HubLit(kSlot31958, 0), rad = HubLit(kSlot31958, 1);
  const double sz = HubLit(kSlot31958, 2), sx = HubLit(kSlot31958, 3), sy = HubLit(kSlot31958, 4);
  const double fail = HubLit(kSlot31958, 5);
  double r7s = fail;
  double t = sfdiv(v3, sfdiv(deg, rad));
  double c = sfCos(t), s = sfSin(t);
  HubXyz p;
  bool z = Eq(v2, sz), x = !z && Eq(v2, sx), y = !z && !x && Eq(v2, sy);
  if ((z || x || y) && ReadHubPoint(v4, p)) {
    HubXyz q = p;
    if (z) {
      q.x = sfminus(sfmulti(p.x, c), sfmulti(p.y, s));
      q.y = sfplus(sfmulti(p.x, s), sfmulti(p.y, c));
    } else if (x) {
      q.y = sfminus(sfmulti(p.y, c), sfmulti(p.z, s));
      q.z = sfplus(sfmulti(p.y, s), sfmulti(p.z, c));
    } else {
      q.x = sfplus(sfmulti(p.z, s), sfmulti(p.x, c));
      q.z = sfminus(sfmulti(p.z, c), sfmulti(p.x, s));
    }
    r7s = NewHubPoint(q);
  }
  return Leave(r7s);
}

double sf31948(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_hubs, 31948, v1, v2, v3, v4);
  const double fail = HubLit(kSlot31948, 0);
  double r7s = fail;
  // Each step's failure is its word's failure literal, which is no point:
  // the test is whether a point came back.
  double q = sf29834(v3, v1);
  if (IsHubPoint(q)) {
    double r = sf31958(v1, v2, v4, q);
    if (IsHubPoint(r)) {
      double w = sf29825(r, v1);
      if (IsHubPoint(w)) {
        r7s = w;
      } else {
        sfTrCRLF();
        sf22818(463489);
      }
      sfDelPoi(r);
    }
    sfDelPoi(q);
  }
  return Leave(r7s);
}

double sf31968(double v1, double v2, double v3) {
  VORN_ENTER(point_hubs, 31968, v1, v2, v3);
  const double noFace = HubLit(kSlot31968, 0), fail = HubLit(kSlot31968, 1);
  double r7s = fail;
  double f = sf29882(v1, v2);
  if (!Eq(f, noFace)) {
    double p = sf29553(v1);
    double q = sf29675(p, v3);
    double p1 = sf31979(p, f), q1 = sf31979(q, f);
    if (IsHubPoint(p1) && IsHubPoint(q1)) r7s = sf29683(q1, p1);
    DropHubPoint(p);
    DropHubPoint(q);
    DropHubPoint(p1);
    DropHubPoint(q1);
  }
  return Leave(r7s);
}
