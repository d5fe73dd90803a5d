// Correspondence records between two objects.
//
// A pair (p, q) of one object corresponds to a pair (r, s) of another when r
// lies above p, or among the members of what lies above p, through the
// member link 98266, and s likewise for q. Each correspondence is kept as a
// record object m listed under (S, 136145) of a set object S, with the four
// codes under 136320, 136495, 136350 and 136535 and the upward level count
// from q to s under 140823. The set and its records stay in the store; the
// clearing word empties them.
#include "compiled/library/library.h"

namespace correspondence_records {
using namespace library;
}  // namespace correspondence_records

double sf20314(double v1, double v2) {
  VORN_ENTER(correspondence_records, 20314, v1, v2);
  double PA = Ring(), PB = Ring(), SP = Ring(), SQ = Ring();
  double S = sfNewRing();
  sfSelPairs(v1, PA);
  sfSelPairs(v2, PB);
  WalkPairs(PA, [&](double p, double q) {
    sf20297(p, SP);
    sf20297(q, SQ);
    WalkPairs(PB, [&](double r, double s) {
      sfAnd(sfIsMember(r, SP), sfIsMember(s, SQ));
      if (oifret != 1) return;
      double m = sfNewRing();
      Store(S, 136145, m);
      Store(m, 136320, p);
      Store(m, 136495, q);
      Store(m, 136350, r);
      Store(m, 136535, s);
      double d = sf20305(q, s);
      Store(m, 140823, d);
    });
  });
  double r7s = S;
  sDSR();
  Drop(PA);
  Drop(PB);
  Drop(SP);
  Drop(SQ);
  return r7s;
}

double sf20334(double v1) {
  VORN_ENTER_ANSWER(correspondence_records, 20334, v1);
  const double noP = oVC(140652), noQ = oVC(140777), noR = oVC(139855), noS = oVC(139773);
  const double missing = oVC(140251);
  double p = Get(v1, 136320), q = Get(v1, 136495), r = Get(v1, 136350), s = Get(v1, 136535);
  sfOr(sfOr(sfOr(sfEqint(p, noP), sfEqint(q, noQ)), sfEqint(r, noR)), sfEqint(s, noS));
  if (oifret == 1) {
    r7s = missing;
  } else {
    double d1 = sf20305(p, r);
    double d2 = sf20305(q, s);
    sfGtReal(d1, d2);
    r7s = oifret == 1 ? d1 : d2;
  }
  return Leave(r7s);
}

double sf20324(double v1) {
  VORN_ENTER(correspondence_records, 20324, v1);
  const double least = oVC(137489);
  double T = Ring();
  Values(v1, 136145, T);
  double best = least;
  Walk(T, [&](double m) {
    double v = sf20334(m);
    sfGtReal(v, best);
    if (oifret == 1) best = v;
  });
  double r7s = best;
  sDSR();
  Drop(T);
  return r7s;
}

double sf20368(double v1) {
  VORN_ENTER_ANSWER(correspondence_records, 20368, v1);
  double T = Ring();
  Values(v1, 136145, T);
  Walk(T, [&](double m) {
    sf18500(m, 136320);
    sf18500(m, 136495);
    sf18500(m, 136350);
    sf18500(m, 136535);
    sfDelAtr(m, 140823);
    Delete(v1, 136145, m);
  });
  sDSR();
  Drop(T);
  return r7s;
}

double sf20218(double v1, double v2) {
  VORN_ENTER(correspondence_records, 20218, v1, v2);
  const double found0 = oVC(136155), none = oVC(136200), skip = oVC(136245), noR = oVC(136380);
  const double setR = oVC(136410), noS = oVC(136545), setS = oVC(136570);
  double T = Ring();
  Values(v1, 136145, T);
  double found = found0, res = none;
  Walk(T, [&](double m) {
    if (Eq(found, skip)) return;
    if (Eq(Get(m, 136320), v2)) {
      res = Get(m, 136350);
      sfNeInt(res, noR);
      if (oifret == 1) found = setR;
    }
    if (Eq(Get(m, 136495), v2)) {
      res = Get(m, 136535);
      sfNeInt(res, noS);
      if (oifret == 1) found = setS;
    }
  });
  double r7s = res;
  sDSR();
  Drop(T);
  return r7s;
}
