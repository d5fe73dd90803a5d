// Built-in primitives 272 to 285 on points.
//
// Every row calls the point operations, which check that a value is a point
// before they use it; a point a row makes is its result, and the TLan code
// that gets it deletes it (285).
#include "tlan/primitives/primitives.h"

void PvNewPoi(const PrimCall&) { SetCode(NewPoi(ArgX(0), ArgX(1), ArgX(2))); }

void PvSetPoi(const PrimCall&) {
  UL a = ArgC(0);
  SetPoi(a, ArgX(1), ArgX(2), ArgX(3));
  SetCode(a);
}

void PvPoiX(const PrimCall&) { SetNumber(PoiX(ArgC(0))); }
void PvPoiY(const PrimCall&) { SetNumber(PoiY(ArgC(0))); }
void PvPoiZ(const PrimCall&) { SetNumber(PoiZ(ArgC(0))); }

void PvSelNearCenter(const PrimCall&) {
  UL d = ArgC(3);
  if (CellArgOk(d)) SelNearCenter(ArgC(0), ArgC(1), ArgC(2), d);
  SetCode(d);
}

void PvSelNearPoi(const PrimCall&) {
  UL c = ArgC(2);
  if (CellArgOk(c)) SelNearPoi(ArgC(0), ArgC(1), c);
  SetCode(c);
}

void PvPoiBetween(const PrimCall&) { SetCode(PoiBetween(ArgC(0), ArgC(2), ArgX(3))); }
void PvDistOf2Poi(const PrimCall&) { SetNumber(DistOf2Poi(ArgC(0), ArgC(1))); }
void PvAngleAtMid3(const PrimCall&) { SetNumber(AngleAtMid3(ArgC(0), ArgC(1), ArgC(2))); }
void PvPoiNear(const PrimCall&) { SetCodeTest(PoiNear(ArgC(0), ArgC(1), ArgX(2)) != 0); }

// Row 283: the middle point of the ring's first three points, or its first
// value when there is none, into the ring out.
void PvPoiMid3Into(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  UL m = CellArgOk(a) ? PoiMid3OfRing(a) : 0;
  if (CellArgOk(b)) {
    ClearRing(b);
    UL first = NthVal(a, 1);
    if (m != 0 || first != 0) AppendToRing(m ? m : first, b);
  } else if (m) {
    DelPoi(m);  // no ring to hand it over in
  }
  SetCodeTest(m != 0);
}

void PvNoPoiMid3(const PrimCall&) {
  UL a = ArgC(0);
  UL m = CellArgOk(a) ? PoiMid3OfRing(a) : 0;
  if (m) DelPoi(m);
  SetCodeTest(m == 0);
}

void PvDelPoi(const PrimCall&) {
  UL a = ArgC(0);
  DelPoi(a);
  SetCode(a);
}
