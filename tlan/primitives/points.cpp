// Built-in primitives 272 to 285 on points.
//
// Every row fetches its arguments and calls the point operations, which check
// that a value is a point before they use it; a point a row makes is its
// result, and the TLan code that gets it deletes it (285).
#include "tlan/primitives/primitives.h"

int RunPointPrimitive(UL prim, UL ring) {
  if (prim < 272 || prim > 285) return 0;
  FetchArgs(ring);
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2), d = ArgC(3);
  switch (prim) {
    case 272: SetCode(NewPoi(ArgX(0), ArgX(1), ArgX(2))); break;
    case 273:
      SetPoi(a, ArgX(1), ArgX(2), ArgX(3));
      SetCode(a);
      break;
    case 274: SetNumber(PoiX(a)); break;
    case 275: SetNumber(PoiY(a)); break;
    case 276: SetNumber(PoiZ(a)); break;
    case 277:
      if (CellArgOk(d)) SelNearCenter(a, b, c, d);
      SetCode(d);
      break;
    case 278:
      if (CellArgOk(c)) SelNearPoi(a, b, c);
      SetCode(c);
      break;
    case 279: SetCode(PoiBetween(a, c, ArgX(3))); break;
    case 280: SetNumber(DistOf2Poi(a, b)); break;
    case 281: SetNumber(AngleAtMid3(a, b, c)); break;
    case 282: SetCodeTest(PoiNear(a, b, ArgX(2)) != 0); break;
    case 283: {
      UL m = CellArgOk(a) ? PoiMid3OfRing(a) : 0;
      if (CellArgOk(b)) {
        ClearRing(b);
        UL first = NthVal(a, 1);
        if (m != 0 || first != 0) AppendToRing(m ? m : first, b);
      } else if (m) {
        DelPoi(m);  // no ring to hand it over in
      }
      SetCodeTest(m != 0);
      break;
    }
    case 284: {
      UL m = CellArgOk(a) ? PoiMid3OfRing(a) : 0;
      if (m) DelPoi(m);
      SetCodeTest(m == 0);
      break;
    }
    case 285:
      DelPoi(a);
      SetCode(a);
      break;
  }
  return 1;
}
