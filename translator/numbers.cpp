// Number cells, points and mathematics of compiled code.
//
// A point (Poi) is a list ring of exactly three list cells whose values are
// the number variables holding x, y and z; the variables belong to the point.
// Every function that makes a point returns it, and its caller deletes it with
// sfDelPoi. The points are made, read and deleted by the interpreter's point
// operations, which check that a value is a point before they use it.
#include <cmath>

#include "tlan/tlan.h"
#include "translator/results.h"
#include "translator/translator.h"

namespace translator_numbers {

// The number of the variable v, 0.0 when v is none.
double NumOf(UL v) {
  if (v == 0 || v >= DDTC) return 0.0;
  return GetVarNumber(v) ? VarNumber : 0.0;
}

// The value of the k-th element (from 1), 0 when there is none.
UL Elem(UL ring, UL k) { return NthVal(ring, k); }

}  // namespace translator_numbers

// ---------------------------------------------------------------------------
// Number cells.

double sfApndNum(double x, double b) {
  UL r = RtCell(b, "ApndNum");
  if (r) AppendNumToRing(x, r);
  return U(r);
}

double sfCpyAryN(double a, double b) {
  UL r = RtCell(b, "CpyAryN");
  CpyAryNum(RtCell(a, "CpyAryN"), r);
  return U(r);
}

double sfCpyAryN2(double a, double b) {
  UL r = RtCell(b, "CpyAryN2");
  AppendAryNum(RtCell(a, "CpyAryN2"), r);
  return U(r);
}

double sfCpyAryAsNum(double a, double b) {
  UL r = RtCell(b, "CpyAryAsNum");
  CpyAryAsNum(RtCell(a, "CpyAryAsNum"), r);
  return U(r);
}

double sfNthNum(double a, double k) {
  using namespace translator_numbers;
  UL r = RtCell(a, "NthNum");
  return r ? NumOf(Elem(r, CodeOf(k))) : 0.0;
}

double sfCellNum(double x) {
  UL c = RtCell(x, "CellNum");
  if (c == 0) return 0.0;
  return GetVarNumber(tc[c]) ? VarNumber : 0.0;  // a value past the store: "Er.BadVarCode"
}

// ---------------------------------------------------------------------------
// Points. The points themselves are the interpreter's (tlan.h): these words
// turn their doubles into cells, with the run-time library's reports for a
// value that is no cell, and call them.

double sfNewPoi(double x, double y, double z) { return U(NewPoi(x, y, z)); }

double sfSetPoi(double p, double x, double y, double z) {
  UL r = RtCell(p, "SetPoi");
  if (r) SetPoi(r, x, y, z);
  return p;
}

double sfPoiX(double p) { UL r = RtCell(p, "PoiX"); return r ? PoiX(r) : 0.0; }
double sfPoiY(double p) { UL r = RtCell(p, "PoiY"); return r ? PoiY(r) : 0.0; }
double sfPoiZ(double p) { UL r = RtCell(p, "PoiZ"); return r ? PoiZ(r) : 0.0; }

double sfDelPoi(double p) {
  DelPoi(RtCell(p, "DelPoi"));
  return p;
}

double sfPoiDist(double p, double q) { return DistOf2Poi(RtCell(p, "PoiDist"), RtCell(q, "PoiDist")); }

double sfPoiNear(double p, double q, double d) {
  return Truth(PoiNear(RtCell(p, "PoiNear"), RtCell(q, "PoiNear"), d) != 0);
}

double sfPoiBetween(double p, double, double q, double r) {
  return U(PoiBetween(RtCell(p, "PoiBetween"), RtCell(q, "PoiBetween"), r));
}

// Elements of a whose centre point (their value of "cCenterPoi") lies within
// a summed distance of 1 of p; an element without a centre point is left out.
double sfSelByCenterPoi(double a, double p, double c) {
  UL ra = RtCell(a, "SelByCenterPoi"), rc = RtCell(c, "SelByCenterPoi");
  if (rc == 0) return 0.0;
  UL rp = RtCell(p, "SelByCenterPoi");
  if (ra == 0) ClearRing(rc);
  else SelNearPoi(ra, rp, rc);
  VLinkSw = ALinkSw = 1;
  return U(rc);
}

// The midpoint test on the first three points of ring a (PoiMid3): b gets the
// point made, or the first point when the middle one passes.
double sfMidPoiTest(double a, double b) {
  UL ra = RtCell(a, "MidPoiTest"), rb = RtCell(b, "MidPoiTest");
  if (ra == 0) return Truth(false);
  UL made = PoiMid3OfRing(ra);
  if (rb) {
    ClearRing(rb);
    AppendToRing(made ? made : NthVal(ra, 1), rb);
  } else if (made) {
    DelPoi(made);  // no ring to hand it over in
  }
  return Truth(made != 0);
}

double sfMidPoiOk(double a) {
  UL ra = RtCell(a, "MidPoiOk");
  if (ra == 0) return Truth(false);
  UL made = PoiMid3OfRing(ra);
  if (made) DelPoi(made);
  return Truth(made == 0);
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
