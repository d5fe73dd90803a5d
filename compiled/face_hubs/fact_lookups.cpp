// Look-ups along fixed attributes with fallbacks on the context object
// (sf32972, sf32963 with sf32986), the fact ring of the current situation
// (sf32905, and sf32897 for the fact ring 89928 and the expected fact), and
// the two-way match of an object against the elements of a ring (sf32997).
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace fact_lookups {

using namespace library;

}  // namespace fact_lookups

double sf32986(double v1, double v2, double v3) {
  VORN_ENTER(fact_lookups, 32986, v1, v2, v3);
  const double start = oVC(496293), searching = oVC(494108);
  double X = Ring(), Y = Ring();
  Values(v2, v3, X);
  double r = start;
  Walk(X, [&](double x) {
    if (!Eq(r, searching)) return;
    sf19406(x, Y);
    if (Member(v1, Y)) r = x;
  });
  Drop(X);
  Drop(Y);
  return Leave(r);
}

double sf32972(double v1, double v2, double v3, double v4) {
  VORN_ENTER(fact_lookups, 32972, v1, v2, v3, v4);
  const double none = oVC(498090);
  double r = Get(v3, 344072);
  if (Eq(r, none)) r = Get(v4, 495432);
  return Leave(r);
}

double sf32963(double v1, double v2, double v3, double v4) {
  VORN_ENTER(fact_lookups, 32963, v1, v2, v3, v4);
  const double none = oVC(498777);
  double v = Get(v3, 501407);
  double r = sf32986(v, v4, 494134);
  if (Eq(r, none)) r = Get(v4, 493652);
  return Leave(r);
}

double sf32905(double v1, double v2) {
  VORN_ENTER(fact_lookups, 32905, v1, v2);
  const double none1 = oVC(501172), none2 = oVC(496977), none3 = oVC(491388), start = oVC(493127),
               kept = oVC(498907), second = oVC(495057), left = oVC(495903), yes = oVC(494393);
  double o1 = Get(v1, 495432), o2 = Get(v1, 493652), o3 = Get(v1, 500733);
  double S = Ring(), T = Ring(), V = Ring();
  if (!Eq(o1, none1)) sfApndVal(o1, S);
  if (!Eq(o2, none2)) sfApndVal(o2, S);
  if (!Eq(o3, none3)) sfApndVal(o3, S);
  Walk(S, [&](double o) {
    Values(o, 500703, V);
    sfApA(V, T);
    sfUniqAry(T);
  });
  double r = start;
  sfClearRing(v2);
  Walk(T, [&](double t) {
    double x = sf32865(o1, o2, t, second);
    if (Eq(x, left) || Eq(x, 90337) || Eq(x, 134868)) return;
    r = kept;
    if (Eq(x, yes)) x = kYes;
    sfApndVal(t, v2);
    sfApndVal(x, v2);
  });
  Drop(S);
  Drop(T);
  Drop(V);
  return Leave(r);
}

double sf32897(double v1) {
  VORN_ENTER(fact_lookups, 32897, v1);
  const double noCandidate = oVC(496304), noVerdict = oVC(501060), stop = oVC(501583), found = oVC(501588),
               result = oVC(501593);
  sf32905(v1, 89928);
  double p = Get(418274, 418296), q = Get(418274, 418303);
  if (Eq(p, noCandidate) || Eq(q, noVerdict)) return Leave(result);
  WalkPairs(89928, [&](double x, double y) {
    if (Eq(g89671, stop)) return;
    if (Eq(x, p) && Eq(y, q)) g89671 = found;
  });
  return Leave(result);
}

double sf32997(double v1, double v2) {
  VORN_ENTER(fact_lookups, 32997, v1, v2);
  const double start = oVC(500867), stop = oVC(500692), matched = oVC(500852), s1 = oVC(498872),
               s2 = oVC(497322), v1Hit = oVC(493878), v2Hit = oVC(498347), f1Hit = oVC(498047),
               f2Hit = oVC(494388), want1 = oVC(500727), want2 = oVC(501299), c1 = oVC(495922),
               d1 = oVC(500749), e1 = oVC(501309), c2 = oVC(501042), d2 = oVC(497072), e2 = oVC(501057);
  double flag = start;
  Walk(v2, [&](double x) {
    if (Eq(flag, stop)) return;
    double one = s1;
    sf32460(x, v1, c1, d1, e1);
    if (Eq(g88741, v1Hit)) one = f1Hit;
    double two = s2;
    sf32460(v1, x, c2, d2, e2);
    if (Eq(g88741, v2Hit)) two = f2Hit;
    if (Eq(one, want1) && Eq(two, want2)) flag = matched;
  });
  return LeaveWith(flag, flag);
}
