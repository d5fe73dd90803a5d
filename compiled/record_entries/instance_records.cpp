// Record instances and bound verb calls.
//
// The slots of a kind object are its indexed entries (141316: name 100111,
// position 108836); a slot is bound to the value that its name has in a pair
// ring (sf20836). A binding is recorded as an instance (kind 108574, value
// 145283, parameter entries 144732 of name, value 136095 and position), as a
// record of the kind (entries 108930 of name and value), or as the record of
// a call whose verb (the kind's 154831 value) the interpreter runs on the
// bound values. Nothing is removed before the stores: binding an object twice
// gives it two kinds and two sets of entries.
#include "compiled/record_entries/flag_walks.h"

namespace instance_records {

using namespace library;
using namespace flag_walks;

// The trace gate: the number 148270 at least the site's literal, and object
// 101560 carrying the number mark 148320.
inline bool TraceGate(double lit) {
  double a = sfGeInt(148270, lit);
  double b = sfEqint(Get(101560, 148320), 148320);
  sfAnd(a, b);
  return oifret == 1;
}

}  // namespace instance_records

double sf20739(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(instance_records, 20739, v1, v2, v3, v4);
  const double gate = oVC(148280);
  Store(v4, 108574, v2);
  Store(v4, 145283, v3);
  double S = Ring();
  Values(v2, 141316, S);
  Walk(S, [&](double e) {
    double name = Get(e, 100111);
    if (TraceGate(gate)) sf22818(148625);
    double pos = Get(e, 108836);
    double val = sf20836(v1, name);
    double X = sfNewRing();
    Store(v4, 144732, X);
    Store(X, 100111, name);
    Store(X, 136095, val);
    Store(X, 108836, pos);
  });
  sDSR();
  Drop(S);
  return r7s;
}

double sf20747(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(instance_records, 20747, v1, v2, v3);
  const double gate = oVC(148901), level = oVC(148932), number = oVC(148937);
  Store(v3, 108574, v2);
  double S = Ring();
  Values(v2, 141316, S);
  Walk(S, [&](double e) {
    double name = Get(e, 100111);
    if (TraceGate(gate)) sf22818(148930);
    double val = sf20836(v1, name);
    double X = sfNewRing();
    Store(v3, 108930, X);
    Store(X, 100111, name);
    // In the finer form a number name keeps its value as a number; every
    // other name keeps it under 100236, as in the plain form, so that no
    // entry is left without its value.
    if (AtLevelGuarded(level, number) && Eq(Get(name, 148320), 148320)) {
      sf22818(148945);
      Store(X, 108842, val);
    } else {
      Store(X, 100236, val);
    }
  });
  sDSR();
  Drop(S);
  return r7s;
}

double sf20844(double v1) {
  VORN_ENTER_ANSWER(instance_records, 20844, v1);
  sfTrWord(149452);
  sfTrNum(v1);
  sfTrWord(Get(v1, 108574));
  sfTrWord(Get(v1, 145283));
  double E = Ring();
  Values(v1, 144732, E);
  Walk(E, [&](double e) {
    sfTrWord(Get(e, 100111));
    sfTrWord(Get(e, 136095));
  });
  sfTrWord(135084);
  sDSR();
  Drop(E);
  return r7s;
}

double sf20852(double v1) {
  VORN_ENTER_ANSWER(instance_records, 20852, v1);
  Walk(v1, [&](double x) { sf20844(x); });
  return Leave(r7s);
}

double sf20860(double v1) {
  VORN_ENTER_ANSWER(instance_records, 20860, v1);
  Walk(v1, [&](double x) { sf22845(x); });
  return Leave(r7s);
}

double sf21015(double v1, double v2) {
  VORN_ENTER_ANSWER(instance_records, 21015, v1, v2);
  const double pStart = oVC(154791), iStart = oVC(10390), iStep = oVC(10402), pStep = oVC(10289);
  const double noVerb = oVC(154881), rNoVerb = oVC(154956);
  double L = Ring(), S = Ring();
  Values(v2, 141316, L);
  double n = sfRingLen(L);
  double E = sfNewRing();
  Store(E, 108596, v2);
  double p = pStart, i = iStart;
  long turns = 0;
  while (sfLtInt(i, n), oifret == 1) {
    // A step that does not advance the counter would bind for ever.
    double next = sfplus(i, iStep);
    if ((sfLeReal(next, i), oifret == 1) || ++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", turns);
      break;
    }
    i = next;
    double name = sf18550(v2, p);
    double val = sf20836(v1, name);
    sfApndVal(val, S);
    double X = sfNewRing();
    Store(E, 108930, X);
    Store(X, 100111, name);
    Store(X, 100236, val);
    p = sfplus(p, pStep);
  }
  double v = Get(v2, 154831);
  if (Eq(v, noVerb)) {
    sf22818(154946);
    r7s = rNoVerb;
  } else {
    sfApndVal(v, S);
    r7s = sCallDVerb(CodeOf(S));
  }
  sDSR();
  Drop(L);
  Drop(S);
  return r7s;
}

double sf20999(double v1) {
  VORN_ENTER(instance_records, 20999, v1);
  (void)v1;  // not read
  const double noRecord = oVC(151850), noName = oVC(152903), noValue = oVC(153053);
  const double firstPos = oVC(153203), firstIndex = oVC(153703), step = oVC(10289);
  double r7s = 0.0;
  double L = Ring(), P = Ring(), E = Ring();
  sfCpyAry(154327, L);
  Walk(L, [&](double x) {
    double k = Get(x, 97737);
    if (Eq(k, noRecord)) return;
    Values(k, 108930, E);
    Walk(E, [&](double e) {
      double name = Get(e, 100111), val = Get(e, 100236);
      sfOr(sfEqint(name, noName), sfEqint(val, noValue));
      if (oifret == 1) return;
      sfApndVal(name, P);
      sfApndVal(val, P);
    });
  });
  sf20765(P);
  double R = sfNewRing(), N = sfNewRing();
  Store(R, 99806, 99084);
  Store(R, 99956, N);
  double pos = firstPos;
  WalkPairs(P, [&](double name, double val) {
    double X = sfNewRing();
    Store(R, 108930, X);
    Store(X, 100111, name);
    Store(X, 100236, val);
    Store(X, 108836, pos);
    pos = sfplus(pos, step);
  });
  Store(R, 100481, 152855);
  Store(N, 99961, 153603);
  pos = firstIndex;
  WalkPairs(P, [&](double name, double) {
    double Y = sfNewRing();
    Store(N, 141316, Y);
    Store(Y, 100111, name);
    Store(Y, 108836, pos);
    pos = sfplus(pos, step);
  });
  r7s = R;
  sDSR();
  Drop(L);
  Drop(P);
  Drop(E);
  return r7s;
}

double sf21115(double v1) {
  VORN_ENTER(instance_records, 21115, v1);
  double r7s = v1;
  sfPrtWord(157015);
  sfPrtCodeWord(v1);
  double E = Ring();
  Values(v1, 108930, E);
  Walk(E, [&](double e) {
    sfPrtWord(Get(e, 100111));
    sfPrtWord(Get(e, 100236));
  });
  sDSR();
  Drop(E);
  return r7s;
}
