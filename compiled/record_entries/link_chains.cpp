// Link chains, order and closure tests.
//
// The chain of an object runs up the link attribute 104685: the object, the
// first object that holds it under 104685, the first that holds that one,
// and so on, to an object carrying the end mark 104140 (part of the chain)
// or to an object that nothing holds. Links that close a cycle bring a chain
// back to an object it has passed: the chain ends there, the object is not
// taken twice, and "Er.LinkChainOvr" says so. Two objects are ordered at the
// meeting point of their chains by the order of its links, when it marks
// them ordered (112378, word 148287). The closure of an object is what
// sf18718 collects.
#include "compiled/record_entries/flag_walks.h"

namespace link_chains {

using namespace library;
using namespace flag_walks;

// Fills o with the chain of x. `none` stands for no object (a missing holder,
// 0, ends the chain as well); after each object appended above x, `more`
// says whether the chain may grow.
template <class More>
inline void Chain(double x, double o, double none, More&& more) {
  sfClearRing(o);
  sfApndVal(x, o);
  Visited seen;
  seen.Seen(x);
  for (long steps = 1;; steps++) {
    if (Eq(Get(x, 104140), 104140)) return;
    x = FirstHolder(x, 104685);
    if (Eq(x, none) || CodeOf(x) == 0) return;
    if (seen.Seen(x)) {
      ErMsgN("Er.LinkChainOvr=%ld", steps);
      return;
    }
    sfApndVal(x, o);
    if (!more()) return;
  }
}

// The element before the first cell of ring r that holds m: 0 when m is the
// first element (or r does not hold it).
inline double Before(double r, double m) {
  double p = sfPrevCellOfVal(r, m);
  if (CodeOf(p) == 0 || Eq(p, r)) return 0.0;
  return sfCellVal(p);
}

}  // namespace link_chains

double sf20965(double v1, double v2) {
  VORN_ENTER_ANSWER(link_chains, 20965, v1, v2);
  const double none = oVC(152391);
  Chain(v1, v2, none, [] { return true; });
  return Leave(r7s);
}

double sf21090(double v1, double v2) {
  VORN_ENTER_ANSWER(link_chains, 21090, v1, v2);
  const double none = oVC(155059), cStart = oVC(155205), step = oVC(10289), limit = oVC(154855);
  double counter = cStart;
  Chain(v1, v2, none, [&] {
    counter = sfplus(counter, step);
    if (sfGtReal(counter, limit), oifret == 1) {
      sfPrtWord(135794);
      return false;
    }
    return true;
  });
  return Leave(r7s);
}

double sf20957(double v1, double v2) {
  VORN_ENTER(link_chains, 20957, v1, v2);
  const double cStart = oVC(150727), none = oVC(152013), start = oVC(152444), stop = oVC(149176);
  const double hit = oVC(152464), step = oVC(10289);
  double r7s = none;
  double counter = cStart;
  StopFlagWalkFrom(v1, start, stop, [&](double x, double& f) {
    counter = sfplus(counter, step);
    if (Eq(x, v2)) {
      r7s = counter;
      f = hit;
    }
  });
  return Leave(r7s);
}

double sf20973(double v1, double v2) {
  VORN_ENTER_ANSWER(link_chains, 20973, v1, v2);
  const double start = oVC(151169), stop = oVC(151703), innerStop = oVC(152045), hit = oVC(152408);
  const double apart = oVC(151671), rApart = oVC(148476), noPa = oVC(151661), noPb = oVC(148347);
  const double rNoBefore = oVC(150241), rUnordered = oVC(148848);
  double Ca = Ring(), Cb = Ring(), L = Ring();
  sf20965(v1, Ca);
  sf20965(v2, Cb);
  double m = 0.0;
  double f = StopFlagWalkFrom(Ca, start, stop, [&](double x, double& f) {
    Walk(Cb, [&](double y) {
      if (Eq(f, innerStop)) return;
      if (Eq(x, y)) {
        m = x;
        f = hit;
      }
    });
  });
  if (Eq(f, apart)) {
    r7s = rApart;
  } else {
    double pa = Before(Ca, m), pb = Before(Cb, m);
    sfOr(sfEqint(pa, noPa), sfEqint(pb, noPb));
    if (oifret == 1) {
      r7s = rNoBefore;
    } else if (!Eq(Get(m, 112378), 148287)) {
      r7s = rUnordered;
    } else {
      Values(m, 104685, L);
      sfLtInt(sf20957(L, pa), sf20957(L, pb));
      r7s = oifret == 1 ? v1 : v2;
    }
  }
  sDSR();
  Drop(Ca);
  Drop(Cb);
  Drop(L);
  return r7s;
}

double sf20981(double v1) {
  VORN_ENTER(link_chains, 20981, v1);
  const double none = oVC(154005), open = oVC(154010), start = oVC(154023), after = oVC(154028);
  const double first = oVC(154033);
  double r7s = none;
  Walk(v1, [&](double x) {
    if (!Eq(r7s, open)) return;
    double f = start;
    Walk(v1, [&](double y) {
      if (Eq(y, x)) return;
      if (Eq(sf20973(x, y), y)) f = after;
    });
    if (Eq(f, first)) r7s = x;
  });
  return Leave(r7s);
}

double sf21073(double v1) {
  VORN_ENTER_ANSWER(link_chains, 21073, v1);
  const double no280 = oVC(157282), no308 = oVC(157310);
  sfPrtWord(155115);
  sfPrtCodeWord(v1);
  for (double atr : {105040.0, 112378.0, 126028.0, 157275.0}) sfPrtWord(Get(v1, atr));
  if (!Eq(Get(v1, 157280), no280)) sfPrtWord(157280);
  if (!Eq(Get(v1, 157308), no308)) sfPrtWord(157308);
  sfPrtWord(157319);
  sfPrtCodeWord(sf18557(v1));
  return Leave(r7s);
}

double sf21081(double v1) {
  VORN_ENTER_ANSWER(link_chains, 21081, v1);
  Walk(v1, [&](double x) { sf21073(x); });
  return Leave(r7s);
}

double sf21099(double v1) {
  VORN_ENTER_ANSWER(link_chains, 21099, v1);
  double C = Ring();
  sf21090(v1, C);
  sfPrtWord(157023);
  Walk(C, [&](double x) { sf21073(x); });
  sDSR();
  Drop(C);
  return r7s;
}

double sf21122(double v1) {
  VORN_ENTER(link_chains, 21122, v1);
  const double noRec = oVC(157062), noKnow = oVC(157087), no574 = oVC(157012), no596 = oVC(157002);
  static const struct {
    double field, value, word;
  } kFields[] = {
      {105040, 103635, 155427}, {105040, 104736, 154960}, {105040, 133222, 155460},
      {112378, 94253, 155234},  {112378, 112342, 156049}, {126028, 129373, 155073},
      {126028, 133935, 153421}, {100296, 103510, 154836}, {100296, 90337, 157052},
  };
  double r7s = 0.0;
  sfPrtWord(155793);
  sfPrtCodeWord(FirstHolder(v1, 104685));
  sfPrtCodeWord(v1);
  for (const auto& f : kFields)
    if (Eq(Get(v1, f.field), f.value)) sfPrtWord(f.word);
  double st = Get(v1, 157275);
  sfPrtWord(st);
  sfOr(sfEqint(st, 114913), sfNeInt(Get(v1, 97737), noRec));
  if (oifret == 1) {
    double k = Get(v1, 97737);
    if (!Eq(k, noKnow)) {
      double k1 = Get(k, 108574);
      if (!Eq(k1, no574)) {
        sfPrtWord(156997);
        sfPrtCodeWord(k1);
      }
      double k2 = Get(k, 108596);
      if (!Eq(k2, no596)) {
        sfPrtWord(156239);
        sfPrtCodeWord(k2);
      }
    }
  }
  return Leave(r7s);
}

double sf21169(double v1) {
  VORN_ENTER(link_chains, 21169, v1);
  const double noRec = oVC(151876), rNoRec = oVC(153034), cNoRec = oVC(152909);
  const double rNotClosure = oVC(153851), cNotClosure = oVC(153977);
  const double noKind = oVC(153100), rNoKind = oVC(153021), cNoKind = oVC(153147);
  const double start = oVC(153145), stop = oVC(154056), hit = oVC(154069), none = oVC(153897);
  const double rNone = oVC(151526), cNone = oVC(153522), rPass = oVC(153101), cPass = oVC(151501);
  Answer ans;
  double E = Ring();
  double k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    ans.Set(rNoRec, cNoRec);
  } else if (!Eq(Get(v1, 126028), 133935)) {
    ans.Set(rNotClosure, cNotClosure);
  } else {
    double d = Get(k, 108596);
    if (Eq(d, noKind)) {
      ans.Set(rNoKind, cNoKind);
    } else {
      Values(d, 141316, E);
      double f = StopFlagWalkFrom(E, start, stop, [&](double e, double& f) {
        if (Eq(Get(e, 152521), 108864)) f = hit;
      });
      if (Eq(f, none))
        ans.Set(rNone, cNone);
      else
        ans.Set(rPass, cPass);
    }
  }
  sDSR();
  Drop(E);
  return ans.Give();
}

double sf21178(double v1, double v2) {
  VORN_ENTER_ANSWER(link_chains, 21178, v1, v2);
  sfClearRing(v2);
  double T = Ring();
  sf18718(v1, T);
  Walk(T, [&](double x) {
    sf21169(x);
    if (oifret == 1) sfApndVal(x, v2);
  });
  sDSR();
  Drop(T);
  return r7s;
}

double sf21152(double v1) {
  VORN_ENTER(link_chains, 21152, v1);
  const double rEmpty = oVC(153229), cEmpty = oVC(153277), rSome = oVC(153339), cSome = oVC(153254);
  Answer ans;
  double T = Ring();
  sf21178(v1, T);
  if (sfIsEmpty(T), oifret == 1)
    ans.Set(rEmpty, cEmpty);
  else
    ans.Set(rSome, cSome);
  sDSR();
  Drop(T);
  return ans.Give();
}

double sf21162(double v1) {
  VORN_ENTER_ANSWER(link_chains, 21162, v1);
  const double marked = oVC(153814);
  double T = Ring();
  sf18718(v1, T);
  Walk(T, [&](double x) {
    if (Eq(Get(x, 100366), marked)) sf18500(x, 100296);
  });
  sDSR();
  Drop(T);
  return r7s;
}
