// Points of TLan code and the small geometry on them.
//
// A point is a list ring of exactly three list cells whose values are the
// number variables holding x, y and z; the variables belong to the point.
// Every operation that returns a point makes a new one, which its caller
// deletes with DelPoi; the points passed in are never changed, except by
// SetPoi. The interpreter's primitives and the run-time library of compiled
// words both make, read and delete points here.
//
// A value passed as a point is checked to be one before anything is read or
// written through it: 0 (no point) gives the neutral result quietly, anything
// else that is no point is reported ("Er.<op>.NotPoi=<code>"). A point is made
// only when the store has room for all its cells, so a full store never
// leaves half a point behind.
#include <cmath>
#include <cstdio>

#include "store/walk.h"
#include "tlan/tlan.h"

namespace tlan_points {

// Cells of one point: its head, three list cells and three number variables
// of five cells each.
constexpr UL PoiCells = 1 + 3 + 3 * 5;

// The three variables of p when p is a point.
bool PoiVars(UL p, UL v[3]) {
  if (!LinkOk(p) || te[p] != TeList) return false;
  UL c = tp[p];
  for (int k = 0; k < 3; k++) {
    if (!LinkOk(c) || c == p || te[c] != TeList) return false;
    v[k] = tc[c];
    if (!LinkOk(v[k]) || te[v[k]] == TeFree || !IfVar(v[k])) return false;
    c = tp[c];
  }
  return c == p;
}

}  // namespace tlan_points

int IsPoi(UL p) {
  UL v[3];
  return tlan_points::PoiVars(p, v) ? 1 : 0;
}

namespace tlan_points {

// PoiVars with the report for a value that is no point.
bool PoiArg(UL p, UL v[3], const char* op) {
  if (PoiVars(p, v)) return true;
  if (p != 0) {
    char fmt[64];
    snprintf(fmt, sizeof fmt, "Er.%s.NotPoi=%%ld", op);
    ErMsgN(fmt, (long)p, p);
  }
  return false;
}

// The coordinates of point p; false (and zeros) when p is no point.
bool PoiXYZ(UL p, double xyz[3], const char* op) {
  UL v[3];
  xyz[0] = xyz[1] = xyz[2] = 0.0;
  if (!PoiArg(p, v, op)) return false;
  for (int k = 0; k < 3; k++) xyz[k] = GetVarNumber(v[k]) ? VarNumber : 0.0;
  return true;
}

}  // namespace tlan_points

UL NewNumVar() {
  if (!iRoomFor(5)) {
    ReportNoRoom();
    return 0;
  }
  tbc = 0;
  UL v = tlch();
  if (v == 0) return 0;
  DefVar(v);
  return v;
}

UL NewPoi(double x, double y, double z) {
  if (!iRoomFor(tlan_points::PoiCells)) {
    ReportNoRoom();
    return 0;
  }
  UL p = NewListRing();
  if (p == 0) return 0;
  UL vx = NewNumVar(), vy = NewNumVar(), vz = NewNumVar();
  InsListCell(vz, p);
  InsListCell(vy, p);
  InsListCell(vx, p);
  PutVarNumber(vx, x);
  PutVarNumber(vy, y);
  PutVarNumber(vz, z);
  return p;
}

void SetPoi(UL p, double x, double y, double z) {
  UL v[3];
  if (!tlan_points::PoiArg(p, v, "SetPoi")) return;
  PutVarNumber(v[0], x);
  PutVarNumber(v[1], y);
  PutVarNumber(v[2], z);
}

double PoiX(UL p) {
  double a[3];
  tlan_points::PoiXYZ(p, a, "PoiX");
  return a[0];
}

double PoiY(UL p) {
  double a[3];
  tlan_points::PoiXYZ(p, a, "PoiY");
  return a[1];
}

double PoiZ(UL p) {
  double a[3];
  tlan_points::PoiXYZ(p, a, "PoiZ");
  return a[2];
}

void DelPoi(UL p) {
  UL n = (LinkOk(p) && te[p] != TeFree) ? RingLen(p) : 0;
  if (n != 3) {
    ErMsgN("Er.DelPoiNot3=%ld ", (long)p, p);
    TraceNewLine();
    TraceLabelInt("ErDelPoiLt= ", n);
    TraceBlank();
    TraceLabelInt("ErPoiNum= ", p);
    TraceBlank();
    return;
  }
  // three elements that are not all number variables belong to someone else
  UL v[3];
  if (!tlan_points::PoiArg(p, v, "DelPoi")) return;
  for (UL x : v) oValiDelRing(x);
  oValiDelRing(p);
}

UL PoiBetween(UL p, UL q, double r) {
  using namespace tlan_points;
  double a[3], b[3];
  if (!PoiXYZ(p, a, "PoiBetween") || !PoiXYZ(q, b, "PoiBetween")) return 0;
  return NewPoi(a[0] + (b[0] - a[0]) * r / 100, a[1] + (b[1] - a[1]) * r / 100, a[2] + (b[2] - a[2]) * r / 100);
}

double DistOf2Poi(UL p, UL q) {
  using namespace tlan_points;
  double a[3], b[3];
  if (!PoiXYZ(p, a, "DistOf2Poi") || !PoiXYZ(q, b, "DistOf2Poi")) return 0.0;
  double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int PoiNear(UL p, UL q, double d) {
  using namespace tlan_points;
  double a[3], b[3];
  if (!PoiXYZ(p, a, "PoiNear") || !PoiXYZ(q, b, "PoiNear")) return 0;
  return std::fabs(a[0] - b[0]) <= d && std::fabs(a[1] - b[1]) <= d && std::fabs(a[2] - b[2]) <= d;
}

namespace tlan_points {

// The midpoint test on coordinates: 0 when q lies within 0.1 of the midpoint
// M of p and r on every axis, else the new point q + 5 (M - q).
UL Mid3(const double p[3], const double q[3], const double r[3]) {
  double m[3];
  bool middle = true;
  for (int k = 0; k < 3; k++) {
    m[k] = (p[k] + r[k]) / 2;
    if (!(std::fabs(m[k] - q[k]) < 0.1)) middle = false;
  }
  if (middle) return 0;
  return NewPoi(q[0] + 5 * (m[0] - q[0]), q[1] + 5 * (m[1] - q[1]), q[2] + 5 * (m[2] - q[2]));
}

}  // namespace tlan_points

UL PoiMid3(UL p, UL q, UL r) {
  using namespace tlan_points;
  double a[3], b[3], c[3];
  if (!PoiXYZ(p, a, "PoiMid3") || !PoiXYZ(q, b, "PoiMid3") || !PoiXYZ(r, c, "PoiMid3")) return 0;
  return Mid3(a, b, c);
}

UL PoiMid3OfRing(UL ring) {
  if (!LinkOk(ring) || te[ring] == TeFree) return 0;
  return PoiMid3(NthVal(ring, 1), NthVal(ring, 2), NthVal(ring, 3));
}

double AngleAtMid3(UL p, UL q, UL r) {
  using namespace tlan_points;
  UL m = PoiMid3(p, q, r);
  if (m == 0) return 0.0;
  double c[3], a[3], b[3];
  PoiXYZ(m, c, "AngleAtMid3");
  DelPoi(m);
  PoiXYZ(p, a, "AngleAtMid3");
  PoiXYZ(q, b, "AngleAtMid3");
  double H = 0, I = 0, J = 0;
  for (int k = 0; k < 3; k++) {
    double u = a[k] - c[k], w = b[k] - c[k];
    H += u * u;
    I += w * w;
    J += u * w;
  }
  if (H <= 0.0001 || I <= 0.0001) return 0.0;
  // H and I are squared lengths: the cosine is J over the product of the
  // lengths, held to [-1, 1] against rounding
  double cs = J / std::sqrt(H * I);
  if (cs > 1.0) cs = 1.0;
  if (cs < -1.0) cs = -1.0;
  return std::acos(cs);
}

void AtrValsToRing(UL o, UL a, UL ring) {
  if (!LinkOk(ring) || te[ring] == TeFree) return;
  // the answer rings of the running program's last query stay its own
  UL keep[5] = {u1h, u2h, u3h, u4h, u5h};
  {
    OwnQueries own;
    to = o;
    ta = a;
    VLinkSw = ALinkSw = 0;
    tq3();
    VLinkSw = ALinkSw = 1;
    if (u1h) CpyAry(u1h, ring);
    else ClearRing(ring);
    FreeTq3Rings();
  }
  u1h = keep[0], u2h = keep[1], u3h = keep[2], u4h = keep[3], u5h = keep[4];
}

int IsNearPoi(UL o, double x, double y, double z) {
  if (!LinkOk(o) || te[o] == TeFree) return 0;
  // the first value of "cCenterPoi", as AtrValsToRing would list it first
  UL cell = FirstValCellOf(o, WordCode("cCenterPoi"));
  if (cell == 0) return 0;  // no centre point: not near
  double c[3];
  if (!tlan_points::PoiXYZ(tc[cell], c, "IsNearPoi")) return 0;
  return std::fabs(x - c[0]) + std::fabs(y - c[1]) + std::fabs(z - c[2]) < 1.0;
}

namespace tlan_points {

// Empties out, then appends every element of objs whose centre point is near
// (x, y, z).
void SelNearXYZ(UL objs, double x, double y, double z, UL out) {
  ClearRing(out);
  if (!LinkOk(objs) || te[objs] == TeFree) return;
  for (UL c : LiveRingCells(objs))
    if (IsNearPoi(tc[c], x, y, z)) AppendToRing(tc[c], out);
}

}  // namespace tlan_points

void SelNearPoi(UL objs, UL p, UL out) {
  using namespace tlan_points;
  if (!LinkOk(out) || te[out] == TeFree) return;
  double a[3];
  if (!PoiXYZ(p, a, "SelNearPoi")) {
    ClearRing(out);
    return;
  }
  SelNearXYZ(objs, a[0], a[1], a[2], out);
}

void SelNearCenter(UL objs, UL p, UL q, UL out) {
  using namespace tlan_points;
  if (!LinkOk(out) || te[out] == TeFree) return;
  double a[3], b[3];
  if (!PoiXYZ(p, a, "SelNearCenter") || !PoiXYZ(q, b, "SelNearCenter")) {
    ClearRing(out);
    return;
  }
  SelNearXYZ(objs, (6 * a[0] - b[0]) / 5, (6 * a[1] - b[1]) / 5, (6 * a[2] - b[2]) / 5, out);
}
