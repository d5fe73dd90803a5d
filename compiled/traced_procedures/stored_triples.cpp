// Stored relation triples: each triple (first term, relation, second term)
// is a record object with 369929, 100881 and 369960, listed under 369941 of
// the fixed object 369949. An object that holds 369929 but is not listed
// there is no triple of the list. One triple is stored at most once.
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace stored_triples {

using namespace library;

constexpr UL kTripleList = 369949, kTripleListed = 369941, kFirst = 369929, kRelation = 100881, kTripleSecond = 369960;

// R is a listed triple with relation b.
inline bool ListedWith(double R, double b) {
  double h = FirstHolder(R, kTripleListed);
  double v = Get(R, kRelation);
  return Eq(h, kTripleList) && Eq(v, b);
}

}  // namespace stored_triples

double sf29090(double v1, double v2, double v3) {
  VORN_ENTER(stored_triples, 29090, v1, v2, v3);
  const double none = oVC(361845), open = oVC(369020);
  double S = Ring();
  Holders(v1, kFirst, S);
  double r = none;
  Walk(S, [&](double R) {
    if (!Eq(r, open)) return;
    if (ListedWith(R, v2) && Eq(Get(R, kTripleSecond), v3)) r = R;
  });
  Drop(S);
  return Leave(r);
}

double sf29083(double v1, double v2, double v3) {
  VORN_ENTER(stored_triples, 29083, v1, v2, v3);
  const double absent = oVC(369480), done = oVC(358560);
  if (Eq(sf29090(v1, v2, v3), absent)) {
    double R = sfNewRing();
    Store(kTripleList, kTripleListed, R);
    Store(R, kFirst, v1);
    Store(R, kRelation, v2);
    Store(R, kTripleSecond, v3);
  }
  return Leave(done);
}

double sf29100(double v1, double v2, double v3) {
  VORN_ENTER(stored_triples, 29100, v1, v2, v3);
  const double none = oVC(367613), done = oVC(370149);
  double R = sf29090(v1, v2, v3);
  // Only a listed triple is taken apart: a none answer that is not the none
  // literal of this word must not strip the values of some other object.
  if (!Eq(R, none) && Eq(FirstHolder(R, kTripleListed), kTripleList)) {
    Delete(kTripleList, kTripleListed, R);
    sf18500(R, kFirst);
    sf18500(R, kRelation);
    sf18500(R, kTripleSecond);
    sfFreeIfEmpty(R);
  }
  return Leave(done);
}

double sf29073(double v1, double v2, double v3) {
  VORN_ENTER(stored_triples, 29073, v1, v2, v3);
  const double r0 = oVC(369931), found = oVC(369951), noSecond = oVC(369962);
  sfClearRing(v3);
  double S = Ring();
  Holders(v1, kFirst, S);
  double r = r0;
  Walk(S, [&](double R) {
    if (!ListedWith(R, v2)) return;
    r = found;
    double w = Get(R, kTripleSecond);
    if (!Eq(w, noSecond)) sfApndVal(w, v3);
  });
  Drop(S);
  return Leave(r);
}
