// Keyed lookups, registries and ring runs.
//
// The keyed records of the run-time programs carry a mark (their value under
// the mark attribute is the mark itself) and their keys under 216269 and the
// second and third key attributes; a lookup intersects the holders of each
// key in turn and keeps the first marked object, in the order of the marked
// ones. The selection list hangs on 207831 under 207916: each element holds
// a record under 208031 and a number under 108804. A ring of runs is cut by
// word 97319; the run walk takes one run and stops at that word, or at its
// counter limit, which the caller's walk then ends on too.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/library/library.h"

namespace keyed_lookups {

using namespace library;


// The run walk stops after this many words when its counter's step never
// brings it to the limit (each word is appended at the end of the ring it
// fills, so a longer run would cost more than any program's run).
constexpr long kRunCap = 10000;

// Ring `out` := the members of a that are in b, in a's order (out may be a).
inline void Intersect(double a, double b, double out) {
  double t = Ring();
  sfAryIntsct(a, b, t);
  sfCpyAry(t, out);
  Drop(t);
}

// The first object that carries `mark` and holds every key (attribute,
// value), in the order of the marked objects; rNoCommon when the keyed
// objects have none in common, rNoMark when none of them carries the mark.
inline double Keyed(double mark, std::initializer_list<std::pair<double, double>> keys, double rNoCommon,
                    double rNoMark) {
  double M = Ring(), X = Ring(), K = Ring();
  Holders(mark, mark, M);
  bool first = true;
  for (const auto& [atr, key] : keys) {
    Holders(key, atr, first ? X : K);
    if (!first) Intersect(X, K, X);
    first = false;
  }
  double r = 0.0;
  if (sfIsEmpty(X) == 1) {
    r = rNoCommon;
  } else {
    Intersect(M, X, K);
    r = sfIsEmpty(K) == 1 ? rNoMark : First(K);
  }
  Drop(K);
  Drop(X);
  Drop(M);
  return r;
}

// The result of the first row whose key equals w, else `other`.
inline double FixedMap(double w, std::initializer_list<std::pair<double, double>> rows, double other) {
  for (const auto& [key, result] : rows)
    if (Eq(key, w)) return result;
  return other;
}

}  // namespace keyed_lookups

double sf24397(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(keyed_lookups, 24397, v1, v2, v3);
  const double noA = oVC(216588), noB = oVC(217182), noC = oVC(217187), rNone = oVC(217192);
  const double rNoCommon = oVC(217218), rNoMark = oVC(217240);
  if (Eq(v1, noA) || Eq(v2, noB) || Eq(v3, noC))
    r7s = rNone;
  else
    r7s = Keyed(217206, {{kPart, v1}, {217216, v2}, {216287, v3}}, rNoCommon, rNoMark);
  return Leave(r7s);
}

double sf24406(double v1, double v2) {
  VORN_ENTER_ANSWER(keyed_lookups, 24406, v1, v2);
  const double noA = oVC(215070), noB = oVC(216417), rNone = oVC(216172);
  const double rNoCommon = oVC(217130), rNoMark = oVC(217155);
  if (Eq(v1, noA) || Eq(v2, noB))
    r7s = rNone;
  else
    r7s = Keyed(217010, {{kPart, v1}, {217120, v2}}, rNoCommon, rNoMark);
  return Leave(r7s);
}

double sf24414(double v1) {
  VORN_ENTER(keyed_lookups, 24414, v1);
  const double k1 = oVC(217094), r1 = oVC(217012), k2 = oVC(217137), r2 = oVC(216686);
  const double k3 = oVC(216532), r3 = oVC(216378), k4 = oVC(208711), r4 = oVC(211286);
  const double k5 = oVC(217131), r5 = oVC(216025), other = oVC(214829);
  return Leave(FixedMap(v1, {{k1, r1}, {k2, r2}, {k3, r3}, {k4, r4}, {k5, r5}}, other));
}

double sf24422(double v1) {
  VORN_ENTER(keyed_lookups, 24422, v1);
  const double k1 = oVC(217464), r1 = oVC(210446), k2 = oVC(215005), r2 = oVC(214241);
  const double k3 = oVC(214718), r3 = oVC(216357), k4 = oVC(217049), r4 = oVC(215929);
  const double k5 = oVC(216401), r5 = oVC(216553), other = oVC(216684);
  return Leave(FixedMap(v1, {{k1, r1}, {k2, r2}, {k3, r3}, {k4, r4}, {k5, r5}}, other));
}

double sf24487(double v1, double v2, double v3, double v4) {
  VORN_ENTER_WORD(24487, v1, v2, v3, v4);
  const double p1 = oVC(219568), p2 = oVC(219019), p3 = oVC(218455);
  const double q1 = oVC(218861), q2 = oVC(219242), q3 = oVC(219292);
  double r7s = 0.0;
  double s1 = sfNthNum(v3, p1), s2 = sfNthNum(v3, p2), s3 = sfNthNum(v3, p3);
  double t1 = sfNthVal(v4, q1), t2 = sfNthVal(v4, q2), t3 = sfNthVal(v4, q3);
  sfDelSubRings(v3);
  const double x = v1, y = v2;
  if (sfLeReal(s3, x) == 1 && sfLeReal(x, s2) == 1) {
    s3 = x;
    t3 = y;
  } else if (sfLeReal(s2, x) == 1 && sfLeReal(x, s1) == 1) {
    s3 = s2;
    t3 = t2;
    s2 = x;
    t2 = y;
  } else if (sfGeReal(x, s1) == 1) {
    s3 = s2;
    t3 = t2;
    s2 = s1;
    t2 = t1;
    s1 = x;
    t1 = y;
  }
  sfClearRing(v3);
  sfApndNum(s1, v3);
  sfApndNum(s2, v3);
  sfApndNum(s3, v3);
  sfClearRing(v4);
  sfApndVal(t1, v4);
  sfApndVal(t2, v4);
  sfApndVal(t3, v4);
  return Leave(r7s);
}

double sf24972(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(keyed_lookups, 24972, v1, v2, v3);
  const double rAtHead = oVC(219976), start = oVC(219851), step = oVC(10289), limit = oVC(220744);
  if (Eq(v1, v2)) {
    r7s = rAtHead;
    return Leave(r7s);
  }
  // The walk runs past the head of h: only the end word or the counter ends
  // it. Where the counter ends it, the head is returned, which ends the
  // caller's walk over h; a step that never brings the counter to its limit
  // is stopped at the run cap.
  double n = start;
  double c = v1;
  for (long turns = 1;; turns++) {
    n = sfplus(n, step);
    if (sfGeInt(n, limit) == 1) {
      sf22818(219384);
      r7s = v2;
      break;
    }
    if (turns > kRunCap) {
      ErMsgN("Er.RingRunOvr=%ld", turns);
      r7s = v2;
      break;
    }
    // a link of 0 leads nowhere: the run ends there as at the limit
    if (CodeOf(c) == 0) {
      r7s = v2;
      break;
    }
    double v = sfCellVal(c);
    sfApndVal(v, v3);
    if (Eq(v, kGroupEnd)) {
      r7s = sfNextCell(c);
      break;
    }
    c = sfNextCell(c);
  }
  return Leave(r7s);
}

double sf24964(double v1, double v2, double v3) {
  VORN_ENTER(keyed_lookups, 24964, v1, v2, v3);
  const double stop = oVC(219346);
  double P = Ring(), Q = Ring();
  double c = sfNextCell(v2);
  for (long runs = 1; !Eq(c, v2) && !Eq(c, stop) && CodeOf(c) != 0; runs++) {
    if (runs > kLoopCap) {
      ErMsgN("Er.RingRunsOvr=%ld", runs);
      break;
    }
    c = sf24972(c, v2, Eq(sfCellVal(c), v1) ? P : Q);
  }
  sfCpyAry(P, v3);
  sfApA(Q, v3);
  double r7s = v3;
  Drop(Q);
  Drop(P);
  return Leave(r7s);
}

double sf24594(double v1) {
  VORN_ENTER(keyed_lookups, 24594, v1);
  const double start = oVC(219766);
  double r7s = start;
  double R = Ring();
  sf22735(v1, R);
  Walk(R, [&](double u) { r7s = FirstHolder(u, 208031); });
  Drop(R);
  return Leave(r7s);
}

double sf24604(double v1) {
  VORN_ENTER_ANSWER(keyed_lookups, 24604, v1);
  const double noOwner = oVC(220785), number = oVC(220030);
  if (Eq(sf24594(v1), noOwner)) {
    double n = sfNewRing();
    Store(207831, 207916, n);
    Store(n, 208031, v1);
    Store(n, 108804, number);
  }
  return Leave(r7s);
}

double sf24661(double v1, double v2, double v3) {
  VORN_ENTER(keyed_lookups, 24661, v1, v2, v3);
  const double mode = oVC(221459);
  double R = Ring();
  sf23510(v3, R);
  double r7s = sf23417(v1, v2, kStepPending, R, mode);
  UL cond = oifret;
  Drop(R);
  sDSR();
  oifret = cond;
  return r7s;
}

double sf24644(double v1, double v2, double v3) {
  VORN_ENTER(keyed_lookups, 24644, v1, v2, v3);
  const double start = oVC(219711), flagStart = oVC(221447), stop = oVC(220135);
  const double wanted = oVC(220234), hit = oVC(221294);
  double r7s = start;
  double flag = flagStart;
  double R = Ring();
  sfCpyAry(v3, R);
  Walk(R, [&](double v) {
    if (Eq(flag, stop)) return;
    if (Eq(sf24661(v1, v2, v), wanted)) {
      r7s = Get(v, 184985);
      flag = hit;
    }
  });
  Drop(R);
  return Leave(r7s);
}

double sf24320(double v1, double v2) {
  VORN_ENTER_ANSWER(keyed_lookups, 24320, v1, v2);
  const double noVerb = oVC(216320), answered = oVC(216345);
  double L = Ring();
  Values(v1, 98266, L);
  sfClearRing(v2);
  Walk(L, [&](double u) {
    double w = Get(u, 154831);
    if (Eq(w, noVerb)) return;
    double S = Ring();
    sfApndVal(w, S);
    double res = sCallDVerb(CodeOf(S));
    Drop(S);
    if (Eq(res, answered)) {
      sfApndVal(Get(207611, 216475), v2);
      sfApndVal(Get(207611, 216500), v2);
    }
  });
  Drop(L);
  return Leave(r7s);
}
