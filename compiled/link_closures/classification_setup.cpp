// Classification set-up over linked records: the frontier objects of a
// group walked up to their marked ancestors, the kind lists and reference
// record handed to the classification procedure (sf22673), and the pair
// records an object gets the first time the classification meets it.
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace classification_setup {

using namespace flag_walks;

using library::Marked;

}  // namespace classification_setup

double sf23889(double v1, double v2) {
  VORN_ENTER(classification_setup, 23889, v1, v2);
  double W = Ring(), D = Ring(), P = Ring();
  sf19618(v1, W);
  Walk(W, [&](double x) {
    if (!Eq(Get(x, 210490), 208744)) return;
    sf23835(x, P);
    Walk(P, [&](double y) {
      sf21422(y, 100296, 103510);
      if (!Marked(y, 161949) || sfIsMember(y, D) == 1) return;
      sfPrtWord(208098);
      sfPrtCodeWord(y);
      sf23878(y, v2);
      sfApndVal(y, D);
    });
  });
  Drop(P);
  Drop(D);
  Drop(W);
  return Leave(0.0);
}

double sf23878(double v1, double v2) {
  VORN_ENTER(classification_setup, 23878, v1, v2);
  const double noObject = oVC(210849), noMarked = oVC(212917), noLinked = oVC(212312);
  const double noCarrier = oVC(204253), noReference = oVC(208525), context = oVC(209400), tag = oVC(210025);
  double k = 0.0, q = 0.0, r = 0.0;
  bool ready = !Eq(v1, noObject) && !Eq(k = sf21912(v1), noMarked) && Eq(Get(v1, 100296), 103510);
  if (ready) {
    double p = sf23905(v1);
    ready = !Eq(p, noLinked) && !Eq(q = Get(p, 210415), noCarrier) && !Eq(r = sf23897(q), noReference);
  }
  if (ready) {
    double Ka = Ring(), Kk = Ring(), R = Ring();
    Values(v1, 97737, Ka);
    Values(k, 97737, Kk);
    sfApndVal(r, R);
    sf22673(context, Ka, Kk, R, tag, v2);
    Drop(R);
    Drop(Kk);
    Drop(Ka);
  }
  return Leave(0.0);
}

double sf23897(double v1) {
  VORN_ENTER(classification_setup, 23897, v1);
  const double start = oVC(212670), stop = oVC(209154), noKind = oVC(211429), found = oVC(212339);
  const double none = oVC(211564);
  double r7s = none;
  double C = Ring();
  Values(v1, 98162, C);
  StopFlagWalkFrom(C, start, stop, [&](double e, double& f) {
    if (Eq(Get(e, 108596), noKind)) return;
    r7s = e;
    f = found;
  });
  Drop(C);
  return Leave(r7s);
}

// The word's second stage, which would compare the collected objects with an
// object that nothing ever sets, is left out: its rings were discarded and it
// stored nothing, so all it could add are the reports of words called about
// no object.
double sf23530(double v1) {
  VORN_ENTER(classification_setup, 23530, v1);
  const double noPairs = oVC(210810), noRecord = oVC(210835);
  if (!Eq(Get(v1, 198817), noPairs)) {
    return Leave(0.0);
  }
  double r = Get(v1, 198811);
  if (Eq(r, noRecord)) {
    sf22818(210970);
    return Leave(0.0);
  }
  double L = Ring();
  sfCpyAry(211415, L);
  // A lone last element is no pair and makes nothing.
  WalkPairs(L, [&](double p, double q) {
    double n = sfNewRing();
    Store(v1, 198817, n);
    Store(n, 198827, p);
    Store(n, 198856, q);
  });
  Drop(L);
  return Leave(0.0);
}
