// Three-point records, their shifted points and default parameters.
//
// sf19843 picks one object of the right class out of each of three candidate
// lists and makes a point from the feature list (108520) of each; sf19856
// classifies the three points by whether the middle one lies at the midpoint
// of the outer two; sf19863 keeps the outcome as a new record object (kind
// 127417, first point 130489, third point 130557, made point 130520).
// sf19896 shifts a record's points by an offset (or rewrites a feature
// object's derived list), sf19911 gives defaults, sf19816 makes a point from
// three consecutive numbers of a list.
//
// A point belongs to whoever holds it: the record holds the points it stores,
// and a point that no record takes is deleted by the word that made it.
#include <unordered_set>

#include "compiled/library/library.h"

namespace three_point_records {
using namespace library;

// Deletes p when it is a point (a record's old value may be anything).
inline void DelPoint(double p) {
  UL c = CodeOf(p);
  if (c != 0 && c < DDTC && IsPoi(c)) sfDelPoi(p);
}

}  // namespace three_point_records

double sf19843(double v1, double v2, double v3) {
  VORN_ENTER(three_point_records, 19843, v1, v2, v3);
  const double at1 = oVC(128093), at2 = oVC(128098), at3 = oVC(128103);
  const double noClass = oVC(128108), stopClass = oVC(128117);
  const double w1[4] = {oVC(128129), oVC(128136), oVC(128159), oVC(128166)};
  const double miss1 = oVC(128171), stop1 = oVC(128201);
  const double w2[4] = {oVC(128216), oVC(128221), oVC(128243), oVC(128260)};
  const double miss2 = oVC(128272), stop2 = oVC(128277);
  const double w3[4] = {oVC(128289), oVC(128300), oVC(128316), oVC(128323)};
  const double miss3 = oVC(128328), stop3 = oVC(128373);
  const double pos[3][3] = {{oVC(128380), oVC(128387), oVC(128396)},
                            {oVC(128403), oVC(128418), oVC(128435)},
                            {oVC(128448), oVC(128442), oVC(128439)}};
  const double done = oVC(128434);
  const FirstMatch L = FirstMatchLits();
  double r7s = 0.0;
  double P[3] = {Ring(), Ring(), Ring()};
  double lists[3] = {sfNthVal(v2, at1), sfNthVal(v2, at2), sfNthVal(v2, at3)};
  const double* w[3] = {w1, w2, w3};
  const double miss[3] = {miss1, miss2, miss3}, stop[3] = {stop1, stop2, stop3};
  double k = Get(v1, 98094);
  double x[3] = {0.0, 0.0, 0.0};
  if (Eq(k, noClass)) {
    r7s = stopClass;
    goto out;
  }
  // per list: the state is w[1] for an object of class w[0], w[2] for one of
  // a's class, else w[3]; the walk stops at the first match
  for (int i = 0; i < 3; i++) {
    double s = 0.0;
    FirstMatchWalk(lists[i], s, L, [&](double o) {
      x[i] = o;
      double c = Get(o, 98094);
      if (Eq(c, w[i][0]))
        s = w[i][1];
      else if (Eq(c, k))
        s = w[i][2];
      else
        s = w[i][3];
    });
    if (Eq(s, miss[i])) {
      r7s = stop[i];
      goto out;
    }
  }
  for (int i = 0; i < 3; i++) NumberCopy(x[i], 108520, P[i]);
  for (int i = 0; i < 3; i++)
    sfApndVal(sfNewPoi(sfNthNum(P[i], pos[i][0]), sfNthNum(P[i], pos[i][1]), sfNthNum(P[i], pos[i][2])), v3);
  r7s = done;
out:
  sDSR();
  for (double p : P) Drop(p, true);
  return r7s;
}

double sf19856(double v1, double v2) {
  VORN_ENTER_ANSWER(three_point_records, 19856, v1, v2);
  const double off = oVC(130867), at = oVC(130545), neither = oVC(130685);
  double t = sfMidPoiTest(v1, v2);
  if (Eq(t, off))
    r7s = 130572;
  else if (Eq(sfMidPoiOk(v1), at))
    r7s = 130611;
  else
    r7s = neither;
  return Leave(r7s);
}

double sf19863(double v1, double v2) {
  VORN_ENTER_ANSWER(three_point_records, 19863, v1, v2);
  double A = Ring(), B = Ring();
  double w = Get(v1, 126667);
  sf19843(v1, v2, A);
  // Without its three points (the pick stopped early) a record would hold
  // none: the classification is not made and no record either.
  double k = 0.0;
  if (CodeOf(sfRingLen(A)) == 3) k = sf19856(A, B);
  std::unordered_set<UL> kept;
  if (Eq(k, 130572) || Eq(k, 130611)) {
    double r = sfNewRing();
    double p1 = sfNthVal(A, 1), p3 = sfNthVal(A, 3);
    Store(r, 127417, k);
    Store(r, 130465, w);
    Store(r, 130489, p1);
    Store(r, 130557, p3);
    kept.insert(CodeOf(p1));
    kept.insert(CodeOf(p3));
    if (Eq(k, 130572)) {
      double m = First(B);
      Store(r, 130520, m);
      kept.insert(CodeOf(m));
    }
    r7s = r;
  }
  // The points no record holds (the middle one always; all of them when no
  // record is made) are the word's own: deleted, each once.
  auto drop = [&](double p) {
    if (kept.insert(CodeOf(p)).second) DelPoint(p);
  };
  Walk(A, drop);
  Walk(B, drop);
  sDSR();
  Drop(A);
  Drop(B);
  return r7s;
}

double sf19888(double v1, double v2) {
  VORN_ENTER(three_point_records, 19888, v1, v2);
  const double k1 = oVC(128847), k2 = oVC(128872), k3 = oVC(128937);
  double q1 = sfNthNum(v2, k1), q2 = sfNthNum(v2, k2), q3 = sfNthNum(v2, k3);
  return Leave(sfNewPoi(sfminus(sfPoiX(v1), q1), sfminus(sfPoiY(v1), q2), sfminus(sfPoiZ(v1), q3)));
}

double sf19896(double v1, double v2) {
  VORN_ENTER_ANSWER(three_point_records, 19896, v1, v2);
  const double feature = oVC(129878), kStart = oVC(129728), kMul = oVC(129353), kSubLo = oVC(129453);
  const double kSubHi = oVC(128903), kCopy = oVC(129203), step = oVC(10289), kLast = oVC(129103);
  const double noShift = oVC(128928), keepShift = oVC(128878), keepPoints = oVC(128503);
  double k = Get(v1, 127417);
  if (Eq(k, feature)) {
    sfDelAtr(v1, 108526);
    double F = Ring();
    NumberCopy(v1, 108520, F);
    double i = kStart;
    double bc = sfNextCell(v2), fc = sfNextCell(F);
    long turns = 0;
    do {
      if (++turns > kLoopCap) {
        ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
        break;
      }
      double x = NumAt(bc, v2), y = NumAt(fc, F);
      if (Eq(i, kMul)) Store(v1, 108526, sfmulti(y, x));
      sfAnd(sfGeInt(i, kSubLo), sfLeInt(i, kSubHi));
      if (oifret == 1) Store(v1, 108526, sfminus(y, x));
      sfGeInt(i, kCopy);
      if (oifret == 1) Store(v1, 108526, y);
      i = sfplus(i, step);
      bc = sfNextCell(bc);
      fc = sfNextCell(fc);
    } while (sfLeInt(i, kLast), oifret == 1);
    Drop(F, true);
  } else {
    bool made = Eq(k, 130572);
    double p1 = Get(v1, 130489), p3 = Get(v1, 130557), pm = Get(v1, 130520);
    double s = Get(v1, 127899);
    double o1 = 0.0, o3 = 0.0, om = 0.0;
    bool read = !Eq(s, noShift);
    if (read) {
      o1 = Get(v1, 127899);
      o3 = Get(v1, 128574);
      om = Get(v1, 125070);
    }
    bool removed = !Eq(s, keepShift);
    if (removed) {
      sf18500(v1, 127899);
      sf18500(v1, 128574);
      if (made) sf18500(v1, 125070);
    }
    double h1 = sf19888(p1, v2), h3 = sf19888(p3, v2), hm = 0.0;
    if (made) hm = sf19888(pm, v2);
    // the old points go only once the record no longer holds them
    if (!Eq(s, keepPoints) && read && removed) {
      DelPoint(o1);
      DelPoint(o3);
      if (made) DelPoint(om);
    }
    Store(v1, 127899, h1);
    Store(v1, 128574, h3);
    if (made) Store(v1, 125070, hm);
  }
  return Leave(r7s);
}

double sf19911(double v1) {
  VORN_ENTER(three_point_records, 19911, v1);
  const double feature = oVC(129916), noTol = oVC(130041);
  static const UL kTol[13] = {130166, 130989, 131034, 131094, 131129, 131189, 131214,
                              130147, 129275, 129237, 121793, 129483, 128482};
  double tol[13];
  for (int i = 0; i < 13; i++) tol[i] = oVC(kTol[i]);
  const double offUnset = oVC(125258), off1 = oVC(127304), off2 = oVC(130194), off3 = oVC(126644);
  const double atUnset = oVC(127752), at1 = oVC(126735), at2 = oVC(128923);
  double r7s = 0.0;
  double k = Get(v1, 127417);
  if (Eq(k, feature) && Eq(Get(v1, 108531), noTol))
    for (double t : tol) Store(v1, 108531, t);
  if (Eq(k, 130572) && Eq(Get(v1, 129320), offUnset)) {
    Store(v1, 129320, off1);
    Store(v1, 129170, off2);
    Store(v1, 127950, off3);
  }
  if (Eq(k, 130611) && Eq(Get(v1, 129320), atUnset)) {
    Store(v1, 129320, at1);
    Store(v1, 129170, at2);
  }
  return Leave(r7s);
}

double sf19816(double v1, double v2) {
  VORN_ENTER(three_point_records, 19816, v1, v2);
  const double step = oVC(10289);
  double b = sfplus(v2, step);
  double x = sfNthNum(v1, b);
  b = sfplus(b, step);
  double y = sfNthNum(v1, b);
  b = sfplus(b, step);
  double z = sfNthNum(v1, b);
  return Leave(sfNewPoi(x, y, z));
}
