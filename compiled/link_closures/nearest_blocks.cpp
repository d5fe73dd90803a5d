// Nearest blocks to a face.
//
// sf24587 measures, for every block of the list ring 90811 but the given
// block a, the distance from the block's centre to the plane of a face of a,
// keeps the three smallest with their blocks, and classes the relation of a
// to the nearest one by three bounds. A distance equal to one already kept
// goes behind it, so of two blocks at the same distance the one met first in
// the list ranks first. The side word of the relation (or word 228802 when
// there is none to report) is left in TLan global 90701 for the caller.
// sf24327 records the relation found next to the row of the relation tables.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace nearest_blocks {

using namespace library;

// True when both answers round to 1, as sfAnd reads them.
inline bool Both(double a, double b) { return sfAnd(a, b) == 1; }

// The second distance lies beyond the bound and the nearest block is small
// against a (its volume is asked only then: B1 may still be a start value
// that names no block).
inline bool AloneAndSmall(double d2, double bound, double b1, double a) {
  if (sfGtReal(d2, bound) != 1) return false;
  return sfAnd(1, sf24495(b1, a)) == 1;
}

}  // namespace nearest_blocks

double sf24587(double v1, double v2, double v3) {
  VORN_ENTER(nearest_blocks, 24587, v1, v2, v3);
  (void)v3;  // not read
  const double dStart = oVC(224606), b1Start = oVC(229861), b2Start = oVC(226769), b3Start = oVC(228861);
  const double off = oVC(228129), rOff = oVC(229497), noFace = oVC(228997), rNoFace = oVC(229111);
  const double t1 = oVC(227834), t2 = oVC(229063), t3 = oVC(229688);
  double d1 = dStart, d2 = dStart, d3 = dStart;
  double b1 = b1Start, b2 = b2Start, b3 = b3Start;
  double k = sf24302(v2);
  if (Eq(223688, off)) {
    sf22818(229747);
    return Leave(rOff);
  }
  double f = sfNthFaceOfBlk(v1, k);
  if (Eq(f, noFace)) {
    sf22818(229361);
    return Leave(rNoFace);
  }
  Walk(90811, [&](double x) {
    if (Eq(x, v1)) return;
    double e = sf24479(x, f);
    if (Both(sfLeReal(d2, e), sfLeReal(e, d3))) {
      d3 = e;
      b3 = x;
    } else if (Both(sfLeReal(d1, e), sfLeReal(e, d2))) {
      d3 = d2;
      b3 = b2;
      d2 = e;
      b2 = x;
    } else if (sfLeReal(e, d1) == 1) {
      d3 = d2;
      b3 = b2;
      d2 = d1;
      b2 = b1;
      d1 = e;
      b1 = x;
    }
  });
  double r7s = 0.0;
  if (sfLeReal(d1, t1) == 1) {
    if (AloneAndSmall(d2, t1, b1, v1)) {
      sf24504(b1, f);
      if (oifret == 1) {
        g90701 = sf24452(b1, f);
        r7s = 227681;
      } else {
        g90701 = 228802;
        r7s = 223325;
      }
    } else {
      g90701 = 228802;
      r7s = 223325;
    }
  } else if (sfLeReal(d1, t2) == 1) {
    if (AloneAndSmall(d2, t2, b1, v1)) {
      if (sfGeReal(sf24461(b1, v1), t3) == 1) {
        g90701 = 228802;
        r7s = 229618;
      } else {
        g90701 = sf24452(b1, f);
        r7s = 233982;
      }
    } else {
      g90701 = 228802;
      r7s = 229618;
    }
  } else {
    g90701 = 228802;
    r7s = 234037;
  }
  return Leave(r7s);
}

double sf24327(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(nearest_blocks, 24327, v1, v2, v3);
  const double noRelation = oVC(227782), noSide = oVC(233616), rNoRelation = oVC(233621);
  const double noRow1 = oVC(233632), rNoRow1 = oVC(233644), noRow2 = oVC(233649), rNoRow2 = oVC(233661);
  double r1 = sf24355(v1, v2, v3);
  double w = sf24587(v1, v2, v3);
  double g = g90701;
  double a = sfEqint(w, noRelation), b = sfEqint(g, noSide);
  if (sfOr(a, b) == 1) {
    r7s = rNoRelation;
  } else {
    double r2 = sf24341(w, g);
    sfTrWord(233630);
    sf22805(r1);
    sf22805(r2);
    if (Eq(r1, noRow1)) {
      sf22818(233642);
      r7s = rNoRow1;
    } else if (Eq(r2, noRow2)) {
      sf22818(233659);
      r7s = rNoRow2;
    } else {
      sf21422(207611, 216475, r1);
      sf21422(207611, 216500, r2);
      r7s = 103510;
    }
  }
  return Leave(r7s);
}
