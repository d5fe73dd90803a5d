// Writers of grasp-line and local point records: the two points of a grasp
// line replaced; the local point of a block object and a key replaced, or
// its record made; a stored point turned about an axis and stored back; the
// three points of a key parked in a holder and put back; and a key's points
// derived from points stored on a block.
//
// A point is stored as three numbers under its number attribute, replacing
// the old ones; the point handed in is only read. The parked points are the
// holder's: parking again deletes the points parked before, and a park that
// fails deletes the points it made for it.
#include "compiled/block_axes/block_axes.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"

namespace point_writers {
using namespace model_steps;

inline constexpr UL kHeldPoints = 575435;

// (o, atr) := the three numbers of point p.
inline void WritePoint(double o, double atr, double p) {
  double x = sfPoiX(p), y = sfPoiY(p), z = sfPoiZ(p);
  double L = Ring();
  sfApndNum(x, L);
  sfApndNum(y, L);
  sfApndNum(z, L);
  sfDelAtr(o, atr);
  sf19574(o, atr, L);
  Drop(L, true);
}

// A new point of the numbers at positions at[] of the values of (o, atr);
// the message is shown when there are none.
inline double ReadNumbers(double o, double atr, const double (&at)[3]) {
  double N = Ring();
  NumberCopy(o, atr, N);
  double p = sfNewPoi(sfNthNum(N, at[0]), sfNthNum(N, at[1]), sfNthNum(N, at[2]));
  Drop(N, true);
  return p;
}

// The first local point record of block object b and key c, 0 when none.
inline double LocalRecord(double b, double c) {
  double L = Ring(), found = 0.0;
  Values(kLocalList, kLocalListAtr, L);
  Walk(L, [&](double r) {
    if (CodeOf(found) == 0 && Eq(Get(r, kLocalKey), c) && Eq(Get(r, kLocalBlock), b)) found = r;
  });
  Drop(L);
  return found;
}

// Shows a message after a line break in the trace.
inline void Say(double w) {
  sfTrCRLF();
  sf22818(w);
}

}  // namespace point_writers

double sf35502(double v1, double v2) {
  VORN_ENTER_ANSWER(point_writers, 35502, v1, v2);
  WritePoint(v2, 106378, v1);
  return Leave(r7s);
}

double sf35495(double v1, double v2) {
  VORN_ENTER_ANSWER(point_writers, 35495, v1, v2);
  WritePoint(v2, 106373, v1);
  return Leave(r7s);
}

double sf35487(double v1, double v2, double v3) {
  VORN_ENTER(point_writers, 35487, v1, v2, v3);
  const double flag = oVC(572963), mayMake = oVC(575364);
  double r = LocalRecord(v2, v3);
  if (CodeOf(r) != 0) {
    WritePoint(r, kLocalPoint, v1);
    return Leave(oVC(575339));
  }
  if (!Eq(flag, mayMake)) return Leave(oVC(575524));
  r = sfNewRing();
  Store(kLocalList, kLocalListAtr, r);
  Store(r, kLocalKey, v3);
  Store(r, kLocalBlock, v2);
  WritePoint(r, kLocalPoint, v1);
  return Leave(oVC(575389));
}

double sf35716(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(point_writers, 35716, v1, v2, v3, v4, v5);
  double p = sf34133(v1, v2);
  double q = sf35693(v3, v4, v5, p);
  double l = sf29834(q, v1);
  sf35495(l, v2);
  for (double x : {p, q, l}) FreePoint(x);
  return Leave(oVC(578878));
}

double sf35727(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(point_writers, 35727, v1, v2, v3, v4, v5);
  double p = sf34140(v1, v2);
  double q = sf35693(v3, v4, v5, p);
  double l = sf29834(q, v1);
  sf35487(l, v1, v2);
  for (double x : {p, q, l}) FreePoint(x);
  return Leave(oVC(576636));
}

double sf35468(double v1, double v2, double v3) {
  VORN_ENTER(point_writers, 35468, v1, v2, v3);
  const double at1[3] = {oVC(573649), oVC(573774), oVC(573899)}, at2[3] = {oVC(574174), oVC(574499), oVC(569866)};
  const double at3[3] = {oVC(573768), oVC(574093), oVC(574393)};
  const double open = oVC(573018), foundG = oVC(573243), missing = oVC(575300);
  if (!Holds(v3, 106378)) {
    Say(573599);
    sfTrWord(135025);
    sf22805(v3);
  }
  double P1 = ReadNumbers(v3, 106378, at1);
  if (!Holds(v3, 106373)) {
    Say(574124);
    sfTrWord(135025);
    sf22805(v3);
  }
  double P2 = ReadNumbers(v3, 106373, at2);
  double L = Ring();
  Values(kLocalList, kLocalListAtr, L);
  auto fail = [&](double w, double r) {
    FreePoint(P1);
    FreePoint(P2);
    Drop(L);
    Say(w);
    return Leave(r);
  };
  if (Empty(L)) {
    sfTrWord(135025);
    sf22805(v3);
    return fail(554394, oVC(563537));
  }
  double F = oVC(567903), G = oVC(570510);
  Walk(L, [&](double r) {
    if (!Eq(F, open)) return;
    if (Eq(Get(r, kLocalKey), v3) && Eq(Get(r, kLocalBlock), v2)) {
      G = foundG;
      F = ReadNumbers(r, kLocalPoint, at3);
    }
  });
  if (Eq(G, missing)) {
    FreePoint(F);
    return fail(575375, oVC(575365));
  }
  Drop(L);
  double H = Ring();
  Values(v1, kHeldPoints, H);
  Walk(H, [](double p) { FreePoint(p); });
  Drop(H);
  sf18500(v1, kHeldPoints);
  for (double p : {P1, P2, F}) Store(v1, kHeldPoints, p);
  return Leave(oVC(575425));
}

double sf35480(double v1, double v2, double v3) {
  VORN_ENTER(point_writers, 35480, v1, v2, v3);
  double L = Ring();
  Values(v1, kHeldPoints, L);
  if (!Eq(sfRingLen(L), oVC(575536))) {
    Drop(L);
    Say(576897);
    return Leave(oVC(576899));
  }
  double P1 = sfNthVal(L, oVC(576904)), P2 = sfNthVal(L, oVC(576909)), P3 = sfNthVal(L, oVC(576914));
  Drop(L);
  sf35502(P1, v3);
  sf35495(P2, v3);
  double k = sf35487(P3, v2, v3);
  if (!Eq(k, oVC(576919))) {
    Say(576949);
    return Leave(oVC(576952));
  }
  sf18500(v1, kHeldPoints);
  for (double p : {P1, P2, P3}) FreePoint(p);
  return Leave(oVC(576971));
}

double sf35457(double v1, double v2, double v3) {
  VORN_ENTER(point_writers, 35457, v1, v2, v3);
  double p0 = Get(v2, 566880);
  if (Eq(p0, oVC(567105))) {
    Say(574581);
    return Leave(oVC(568330));
  }
  double p1 = Get(v2, 574663), p2 = Get(v2, 570836);
  double w[3] = {sf29825(p0, v2), sf29825(p1, v2), sf29825(p2, v2)};
  const double pairs[4][2] = {{oVC(565619), oVC(574728)}, {oVC(575199), oVC(562733)},
                              {oVC(571292), oVC(574599)}, {oVC(573827), oVC(572694)}};
  double A[4];
  for (int k = 0; k < 4; k++) A[k] = sf31484(v1, pairs[k][0], pairs[k][1]);
  sf35404(v1, oVC(558258), w[0]);
  sf35404(v1, oVC(570064), w[1]);
  sf35404(v1, oVC(571547), w[2]);
  double B0 = sf31484(v2, oVC(565535), oVC(570265)), B1 = sf31484(v2, oVC(574677), oVC(561053));
  double l0 = sf29834(B0, v1), l1 = sf29834(B1, v1);
  sf35502(l0, v3);
  sf35495(l1, v3);
  sf35487(p0, v2, v3);
  const double back[4] = {oVC(567480), oVC(574586), oVC(574949), oVC(573272)};
  for (int k = 0; k < 4; k++) sf35404(v1, back[k], A[k]);
  for (double x : {w[0], w[1], w[2], A[0], A[1], A[2], A[3], B0, B1, l0, l1}) FreePoint(x);
  return Leave(oVC(567485));
}
