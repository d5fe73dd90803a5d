// Number cells, points and mathematics of compiled code.
//
// A point (Poi) is a list ring of exactly three list cells whose values are
// the number variables holding x, y and z; the variables belong to the point.
// Every function that makes a point returns it, and its caller deletes it with
// sfDelPoi. A point is made only when the store has room for all seven of its
// cells, so a full store never leaves half a point behind.
#include <cmath>

#include "store/walk.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

static inline double D(UL c) { return (double)c; }
static inline double Truth(bool t) {
  oifret = t ? 1 : 0;
  return t ? 1.0 : 0.0;
}

// The number of the variable v, 0.0 when v is none.
static double NumOf(UL v) {
  if (v == 0 || v >= DDTC) return 0.0;
  return GetVarNumber(v) ? VarNumber : 0.0;
}

// The value of the k-th element (from 1), 0 when there is none.
static UL Elem(UL ring, UL k) { return NthVal(ring, k); }

// ---------------------------------------------------------------------------
// Number cells.

double sfApndNum(double x, double b) {
  UL r = RtCell(b, "ApndNum");
  if (r) AppendNumToRing(x, r);
  return D(r);
}

double sfCpyAryN(double a, double b) {
  UL r = RtCell(b, "CpyAryN");
  CpyAryNum(RtCell(a, "CpyAryN"), r);
  return D(r);
}

double sfCpyAryN2(double a, double b) {
  UL r = RtCell(b, "CpyAryN2");
  AppendAryNum(RtCell(a, "CpyAryN2"), r);
  return D(r);
}

double sfCpyAryAsNum(double a, double b) {
  UL r = RtCell(b, "CpyAryAsNum");
  CpyAryAsNum(RtCell(a, "CpyAryAsNum"), r);
  return D(r);
}

double sfNthNum(double a, double k) {
  UL r = RtCell(a, "NthNum");
  return r ? NumOf(Elem(r, CodeOf(k))) : 0.0;
}

double sfCellNum(double x) {
  UL c = RtCell(x, "CellNum");
  if (c == 0) return 0.0;
  return GetVarNumber(tc[c]) ? VarNumber : 0.0;  // a value past the store: "Er.BadVarCode"
}

// ---------------------------------------------------------------------------
// Points.

static UL NewVar(double x) {
  UL v = NewEmptyRing();
  if (v == 0) return 0;
  DefVar(v);
  PutVarNumber(v, x);
  return v;
}

static UL NewPoi(double x, double y, double z) {
  if (!iRoomFor(7)) {
    ReportNoRoom();
    return 0;
  }
  UL p = NewListRing();
  if (p == 0) return 0;
  UL vx = NewVar(x), vy = NewVar(y), vz = NewVar(z);
  InsListCell(vz, p);
  InsListCell(vy, p);
  InsListCell(vx, p);
  return p;
}

// The three coordinates of point p; false when p does not hold three elements.
static bool PoiXYZ(UL p, double xyz[3]) {
  xyz[0] = xyz[1] = xyz[2] = 0.0;
  if (p == 0 || p >= DDTC) return false;
  for (UL k = 0; k < 3; k++) xyz[k] = NumOf(Elem(p, k + 1));
  return RingLen(p) == 3;
}

double sfNewPoi(double x, double y, double z) { return D(NewPoi(x, y, z)); }

double sfSetPoi(double p, double x, double y, double z) {
  UL r = RtCell(p, "SetPoi");
  if (r) {
    PutVarNumber(Elem(r, 1), x);
    PutVarNumber(Elem(r, 2), y);
    PutVarNumber(Elem(r, 3), z);
  }
  return p;
}

double sfPoiX(double p) { UL r = RtCell(p, "PoiX"); return r ? NumOf(Elem(r, 1)) : 0.0; }
double sfPoiY(double p) { UL r = RtCell(p, "PoiY"); return r ? NumOf(Elem(r, 2)) : 0.0; }
double sfPoiZ(double p) { UL r = RtCell(p, "PoiZ"); return r ? NumOf(Elem(r, 3)) : 0.0; }

double sfDelPoi(double p) {
  UL r = RtCell(p, "DelPoi");
  UL n = r ? RingLen(r) : 0;
  if (r == 0 || n != 3) {
    ErMsgN("Er.DelPoiNot3=%ld ", (long)r);
    TraceNewLine();
    TraceLabelInt("ErDelPoiLt= ", n);
    TraceBlank();
    TraceLabelInt("ErPoiNum= ", r);
    TraceBlank();
    return p;
  }
  UL v[3] = {Elem(r, 1), Elem(r, 2), Elem(r, 3)};
  for (UL x : v)
    if (IfVar(x)) oValiDelRing(x);
  oValiDelRing(r);
  return p;
}

double sfPoiDist(double p, double q) {
  double a[3], b[3];
  PoiXYZ(RtCell(p, "PoiDist"), a);
  PoiXYZ(RtCell(q, "PoiDist"), b);
  double dz = a[2] - b[2], dy = a[1] - b[1], dx = a[0] - b[0];
  return std::sqrt(dz * dz + dy * dy + dx * dx);
}

double sfPoiNear(double p, double q, double d) {
  double a[3], b[3];
  PoiXYZ(RtCell(p, "PoiNear"), a);
  PoiXYZ(RtCell(q, "PoiNear"), b);
  return Truth(std::fabs(a[0] - b[0]) <= d && std::fabs(a[1] - b[1]) <= d && std::fabs(a[2] - b[2]) <= d);
}

double sfPoiBetween(double p, double, double q, double r) {
  double a[3], b[3];
  PoiXYZ(RtCell(p, "PoiBetween"), a);
  PoiXYZ(RtCell(q, "PoiBetween"), b);
  return D(NewPoi(a[0] + (b[0] - a[0]) * r / 100, a[1] + r * (b[1] - a[1]) / 100,
                  a[2] + r * (b[2] - a[2]) / 100));
}

// Elements of a whose centre point (their value of "cCenterPoi") lies within
// a summed distance of 1 of p; an element without a centre point is left out.
double sfSelByCenterPoi(double a, double p, double c) {
  UL ra = RtCell(a, "SelByCenterPoi"), rc = RtCell(c, "SelByCenterPoi");
  if (rc == 0) return 0.0;
  ClearRing(rc);
  double q[3];
  PoiXYZ(RtCell(p, "SelByCenterPoi"), q);
  UL atr = WordCode("cCenterPoi");
  if (ra == 0) return D(rc);
  UL e = tp[ra];
  for (LoopGuard g; e != ra && LinkOk(e) && !g.Looped(e); e = tp[e]) {
    UL m = tc[e];
    if (m == 0 || m >= DDTC) continue;
    UL cell = FirstValCellOf(m, atr);
    if (cell == 0) continue;
    double xyz[3];
    if (!PoiXYZ(tc[cell], xyz)) continue;
    if (std::fabs(xyz[0] - q[0]) + std::fabs(xyz[1] - q[1]) + std::fabs(xyz[2] - q[2]) < 1)
      AppendToRing(m, rc);
  }
  VLinkSw = ALinkSw = 1;
  return D(rc);
}

// The midpoint test on the first three points of ring a: 1 when the middle
// point lies within 0.1 of the midpoint of the outer two in every coordinate;
// otherwise *made is a new point pushed five times as far towards it.
static bool MidPoi(UL a, UL* made) {
  *made = 0;
  double p[3], q[3], r[3];
  PoiXYZ(Elem(a, 1), p);
  PoiXYZ(Elem(a, 2), q);
  PoiXYZ(Elem(a, 3), r);
  double m[3];
  bool near = true;
  for (int k = 0; k < 3; k++) {
    m[k] = (p[k] + r[k]) / 2;
    if (!(std::fabs(m[k] - q[k]) < 0.1)) near = false;
  }
  if (near) return true;
  *made = NewPoi(q[0] + 5 * (m[0] - q[0]), q[1] + 5 * (m[1] - q[1]), q[2] + 5 * (m[2] - q[2]));
  return false;
}

double sfMidPoiTest(double a, double b) {
  UL ra = RtCell(a, "MidPoiTest"), rb = RtCell(b, "MidPoiTest");
  if (ra == 0) return Truth(false);
  UL made;
  MidPoi(ra, &made);
  if (rb) {
    ClearRing(rb);
    AppendToRing(made ? made : Elem(ra, 1), rb);
  }
  return Truth(made != 0);
}

double sfMidPoiOk(double a) {
  UL ra = RtCell(a, "MidPoiOk");
  if (ra == 0) return Truth(false);
  UL made;
  bool ok = MidPoi(ra, &made);
  if (made) sfDelPoi(D(made));
  return Truth(ok);
}

// ---------------------------------------------------------------------------
// Mathematics.

double sfSin(double x) { return std::sin(x); }
double sfCos(double x) { return std::cos(x); }
double sfTan(double x) { return std::tan(x); }
double sfSqrt(double x) { return std::sqrt(x); }
double sfAtan2(double a, double b) { return std::atan2(b, a); }
double sfAcos(double x) { return std::acos(x); }
double sfAbs(double x) { return std::fabs(x); }
