// Object groups, link chains and contact-point records: a ring widened by
// the members of the groups its objects name, the centre of mass of a linked
// set, the chain from an object up to the root of its link tree, a record
// found by its key, contact records sorted into one group per link-tree
// root, a point tested against the contact points of a ring of records, and
// the trace dumps of contact records and contact groups.
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace contact_groups {

using namespace library;
using namespace library_steps;

constexpr UL kKeyed = 423676, kKey = 107199;

}  // namespace contact_groups

double sf31190(double v1) {
  VORN_ENTER_ANSWER(contact_groups, 31190, v1);
  double s = Ring();
  Walk(v1, [&](double e) { AddValues(e, kHolds, s); });
  sfUniqAry(s);
  sfApA(s, v1);
  sfUniqAry(v1);
  r7s = v1;
  sDSR();
  Drop(s);
  return r7s;
}

double sf31356(double v1) {
  VORN_ENTER_ANSWER(contact_groups, 31356, v1);
  const double zero = Lit(31356, 0), base = oVC(427176), tol = oVC(427690), dflt = oVC(422070);
  double r = Ring();
  sf24208(v1, r);
  sf31190(r);
  double X = zero, Y = zero, Z = zero, W = zero;
  Walk(r, [&](double o) {
    sfBlkCenter(o);
    Xyz c = Result();
    double V = sPVb421();
    double w = sfminus(base, V);
    double d = Get(o, kDensity);
    if (Small(d, tol)) d = dflt;
    w = sfmulti(w, d);
    W = sfplus(W, w);
    X = sfplus(X, sfmulti(c.x, w));
    Y = sfplus(Y, sfmulti(c.y, w));
    Z = sfplus(Z, sfmulti(c.z, w));
  });
  g89125 = W;
  r7s = sfNewPoi(sfdiv(X, W), sfdiv(Y, W), sfdiv(Z, W));
  sDSR();
  Drop(r);
  return r7s;
}

double sf31284(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_groups, 31284, v1, v2);
  const double start = Lit(31284, 0), step = oVC(10289), limit = Lit(31284, 2), none = Lit(31284, 3);
  sfClearRing(v2);
  double n = start, x = v1;
  // A chain that comes back to an object it holds already is a cycle of
  // links: it ends there as at the limit, with the same report.
  Visited seen;
  for (long turns = 0;; turns++) {
    n = sfplus(n, step);
    sfGeReal(n, limit);
    if (oifret == 1 || seen.Seen(x) || turns >= kLoopCap) {
      sf22818(432828);
      break;
    }
    sfApndVal(x, v2);
    double p = FirstHolder(x, kLink);
    if (Eq(p, none)) break;
    x = p;
  }
  r7s = v2;
  return Leave(r7s);
}

double sf30788(double v1, double v2) {
  VORN_ENTER(contact_groups, 30788, v1, v2);
  // the none answer is also the mark of a search still going on
  const double start = oVC(426681), searching = start;
  double r7s = start;
  double S = Ring();
  Values(v1, kKeyed, S);
  Walk(S, [&](double e) {
    if (!Eq(r7s, searching)) return;
    if (Eq(Get(e, kKey), v2)) r7s = e;
  });
  sDSR();
  Drop(S);
  return r7s;
}

double sf30992(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_groups, 30992, v1, v2);
  const double done = oVC(432126), start = oVC(432123), notFound = oVC(432101);
  sfClearRing(v2);
  Walk(v1, [&](double o) {
    double root = sf30981(Get(o, kOwner));
    double v = Get(o, kContactPoint);
    double R = start;
    Walk(v2, [&](double g) {
      if (Eq(Get(g, kTreeRoot), root)) R = g;
    });
    if (Eq(R, notFound)) {
      R = sfNewRing();
      Store(R, kTreeRoot, root);
      sfApndVal(R, v2);
    }
    double side = Get(o, kSide);
    if (Eq(side, kSecond))
      Store(R, kLowerPoints, v);
    else if (Eq(side, kSubject))
      Store(R, kUpperPoints, v);
  });
  r7s = done;
  return Leave(r7s);
}

double sf31092(double v1, double v2) {
  VORN_ENTER(contact_groups, 31092, v1, v2);
  const double notFound = Lit(31092, 0), found = Lit(31092, 1), none = Lit(31092, 2), tol = Lit(31092, 3);
  double r7s = notFound;
  Walk(v2, [&](double o) {
    if (Eq(r7s, found)) return;
    double p = Get(o, kContactPoint);
    if (Eq(p, none)) return;
    sfPoiNear(v1, p, tol);
    if (oifret == 1) r7s = found;
  });
  oifret = CodeOf(r7s);
  return Leave(r7s);
}

double sf31149(double v1) {
  VORN_ENTER_ANSWER(contact_groups, 31149, v1);
  const double done = Lit(31149, 0);
  sfTrCRLF();
  sfTrWord(427219);
  Walk(v1, [&](double o) {
    sf26428(Get(o, kContactPoint));
    sf22812(o);
  });
  sfTrWord(135084);
  r7s = done;
  return Leave(r7s);
}

double sf31158(double v1) {
  VORN_ENTER_ANSWER(contact_groups, 31158, v1);
  const double done = Lit(31158, 0);
  double S = Ring();
  sfTrCRLF();
  sfTrWord(432049);
  Walk(v1, [&](double R) {
    sfTrCRLF();
    sfTrWord(Get(R, kTreeRoot));
    sfTrCRLF();
    sfTrWord(431939);
    Values(R, kLowerPoints, S);
    Walk(S, [&](double p) { sf26428(p); });
    sfTrCRLF();
    sfTrWord(428412);
    Values(R, kUpperPoints, S);
    Walk(S, [&](double p) { sf26428(p); });
  });
  sfTrWord(135084);
  r7s = done;
  sDSR();
  Drop(S);
  return r7s;
}
