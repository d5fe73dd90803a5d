// Knowledge-record entry search and entry derivation.
//
// sf18780 finds the entry of a record whose name (or value) equals a key;
// sf18921 derives a new entry of one record from two others and the records
// related to one of them; sf18788 and sf18795 are the small rewriting rules
// on codes that the derivation applies to the value it stores.
#include "compiled/library/library.h"

namespace record_entry_words {
using namespace library;
}  // namespace record_entry_words

double sf18780(double v1, double v2, double v3) {
  VORN_ENTER(record_entry_words, 18780, v1, v2, v3);
  const double byName = oVC(102916), byValue = oVC(103590);
  const double start = oVC(95905), nameHit = oVC(104830), valueHit = oVC(93721);
  const double refused = oVC(95705), none = oVC(102985);
  const FirstMatch L = FirstMatchLits();
  double r7s = 0.0;
  double E = Ring();
  Values(v1, 108930, E);
  double s = start;
  double e = 0.0;
  bool examined = false;
  if (Eq(v2, byName))
    FirstMatchWalk(E, s, L, [&](double x) {
      e = x;
      examined = true;
      if (Eq(Get(e, 100111), v3)) s = nameHit;
    });
  if (Eq(v2, byValue))
    FirstMatchWalk(E, s, L, [&](double x) {
      e = x;
      examined = true;
      if (Eq(Get(e, 100236), v3)) s = valueHit;
    });
  // The last test leaves its answer in the condition word. Without any entry
  // examined there is no entry to give: the refusal stands for it.
  if (Eq(s, refused) || !examined)
    r7s = none;
  else
    r7s = e;
  sDSR();
  Drop(E);
  return r7s;
}

double sf18921(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_entry_words, 18921, v1, v2, v3, v4);
  const double sStart = oVC(101273), noRelated = oVC(101298), rNoRelated = oVC(101323);
  const double fStart = oVC(101388), fMode = oVC(101413), fNone = oVC(101488), sHit = oVC(101523);
  const double fMiss = oVC(101558), rMiss = oVC(101588);
  const double tStart = oVC(101633), uNone = oVC(101693), kNone = oVC(101728), tNone = oVC(101833);
  const double kVal = oVC(101868), rKVal = oVC(101938);
  const double gMode = oVC(101963), gNone = oVC(101988), rNew = oVC(102013);
  const double mNone = oVC(102063), rMNone = oVC(102088);
  const double hMode = oVC(102198), hNone = oVC(102233), rHNone = oVC(102258);
  const double mStop = oVC(102288), rMStop = oVC(102313), tKeep = oVC(102338), rDerived = oVC(102358);
  const FirstMatch L = FirstMatchLits();
  double r7s = 0.0;
  double R = Ring();
  Values(v2, 97179, R);
  double s = sStart;
  double f = 0.0, n = 0.0, u = 0.0, t = 0.0, k = 0.0, g = 0.0, m = 0.0, h = 0.0, v = 0.0, e = 0.0;
  if (Eq(sfRingLen(R), noRelated)) {
    r7s = rNoRelated;
    goto done;
  }
  f = fStart;
  FirstMatchWalk(R, s, L, [&](double q) {
    f = sf18780(q, fMode, v4);
    sfNeInt(f, fNone);
    if (oifret == 1) s = sHit;
  });
  if (Eq(f, fMiss)) {
    r7s = rMiss;
    goto done;
  }
  n = Get(f, 100361);
  u = Get(f, 100761);
  t = tStart;
  if (Eq(u, uNone)) goto fromEntry;
  k = Get(u, 99681);
  t = Get(u, 99406);
  sfOr(sfEqint(k, kNone), sfEqint(t, tNone));
  if (oifret == 1) goto fromEntry;
  goto search;
fromEntry:
  k = Get(f, 100236);
  if (Eq(k, kVal)) {
    r7s = rKVal;
    goto done;
  }
search:
  g = sf18780(v2, gMode, k);
  if (Eq(g, gNone)) {
    e = sfNewRing();
    v = sf18795(n);
    Store(v3, 108930, e);
    Store(e, 100111, v4);
    Store(e, 100236, v);
    r7s = rNew;
    goto done;
  }
  m = Get(g, 100111);
  if (Eq(m, mNone)) {
    r7s = rMNone;
    goto done;
  }
  h = sf18780(v1, hMode, m);
  if (Eq(h, hNone)) {
    r7s = rHNone;
    goto done;
  }
  v = Get(h, 100236);
  if (Eq(m, mStop)) {
    r7s = rMStop;
    goto done;
  }
  e = sfNewRing();
  sfNeInt(t, tKeep);
  if (oifret == 1) v = sf18788(v, t);
  Store(v3, 108930, e);
  Store(e, 100111, v4);
  Store(e, 100236, v);
  r7s = rDerived;
done:
  sDSR();
  Drop(R);
  return r7s;
}

double sf18788(double v1, double v2) {
  VORN_ENTER(record_entry_words, 18788, v1, v2);
  double r7s = v1;
  sfAnd(sfEqint(v1, 101445), sfEqint(v2, 102245));
  if (oifret == 1) r7s = 102470;
  return Leave(r7s);
}

double sf18795(double v1) {
  VORN_ENTER(record_entry_words, 18795, v1);
  const double other = oVC(102635);
  double r7s = other;
  if (Eq(v1, 96605)) r7s = 98000;
  if (Eq(v1, 99125)) r7s = 99750;
  if (Eq(v1, 97875)) r7s = 97125;
  return Leave(r7s);
}
