// Class derivation and link-chain words.
//
// sf18542 derives a record's class on the class attribute of its kind from
// the classes of its successors (104685) and stores a derived value so that
// the next call answers at once; sf21282 clears stored classes along a chain
// of predecessors; sf21108 looks a named value up along such a chain;
// sf23093 grades an object by the entry counts of the records above it.
//
// The store does not forbid a chain of predecessors that closes on itself,
// so both climbs keep the objects they have passed and end, with a report,
// where one comes round again.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace class_derivation {

using namespace library;



inline bool Either(double v, double a, double b) {
  bool r = Eq(v, a);
  return Eq(v, b) || r;
}

// Stores (o, a, w) and gives w: a derived class.
inline double Keep(double o, double a, double w) {
  Store(o, a, w);
  return w;
}

// The climb to the predecessor of x: 0 and a report when x has been passed
// before (a chain that comes round without meeting its end).
inline double Climb(double x, Visited& seen, long& steps) {
  double p = Parent(x);
  ++steps;
  if (seen.Seen(p)) {
    ErMsgN("Er.ChainClimbOvr=%ld", steps);
    return -1.0;
  }
  return p;
}

}  // namespace class_derivation

double sf18542(double v1) {
  VORN_ENTER(class_derivation, 18542, v1);
  const double q_m = oVC(310963), q_none = oVC(311028), q_s = oVC(311053), q_a = oVC(311143), q_b = oVC(311178);
  const double q_b2 = oVC(311203);
  const double p_m = oVC(311263), p1_level = oVC(311333), p1_s = oVC(311358), p1_m = oVC(311418);
  const double p1_none = oVC(311488), p1_a = oVC(311523), p1_yes = oVC(311548), p1_open = oVC(311613);
  const double p2_level = oVC(311563), p2_none = oVC(311578), p2_a = oVC(311468), p2_b = oVC(311503);
  const double p2_no = oVC(311378), p2_m = oVC(311303);
  const double p4_none = oVC(311288), p4_a = oVC(311248), p4_b = oVC(311218), p4_yes = oVC(311158);
  const double r_m = oVC(311123), r1_none = oVC(311078), r1_a = oVC(310968), r1_b = oVC(313326);
  const double r1_no = oVC(313372), r1_m = oVC(313411);
  const double r2_none = oVC(313449), r2_a = oVC(313494), r2_b = oVC(313541), r2_yes = oVC(313565);
  const double k_m = oVC(313487), k_s = oVC(313459), k_none = oVC(313397), k_a = oVC(313318), k_yes = oVC(313282);
  const library::FirstMatch A = FirstMatchLits();
  const library::AllHold B = library::AllHoldLits();
  double o = v1, r7s = 0.0;
  double k = Get(o, 105040), e = Get(o, 112378);
  double cP = Get(o, 100296), cQ = Get(o, 230819), cR = Get(o, 124191);
  bool kR = Either(k, 129488, 131247), kQ = Eq(k, 103635);
  bool kP = Eq(k, 104736) || Eq(k, 98614) || Eq(k, 112351) || Eq(k, 133222);
  double U = Ring();
  if (kR && Either(cR, 127452, 127165)) {
    r7s = cR;
  } else if (!kQ && Either(cP, 103510, 90337)) {
    r7s = cP;
  } else if (kQ && Either(cQ, 230840, 230826)) {
    r7s = cQ;
  } else if (Values(o, kLink, U), sfIsEmpty(U) == 1) {
    r7s = kR ? 134763 : kQ ? 230709 : 111237;
  } else if (kQ) {
    double m = q_m, s = 0.0;
    library::AllHoldWalk(U, s, B, [&](double u) {
      double v = Get(u, 230819);
      if (Eq(v, q_none)) m = 230709;
      s = q_s;
      if (Eq(v, 230840)) s = q_a;
      if (Eq(v, 230826)) s = q_b;
    });
    if (Eq(s, q_b2))
      r7s = Keep(o, 230819, 230826);
    else if (Eq(m, 230709))
      r7s = 230709;
    else
      r7s = Keep(o, 230819, 230840);
  } else if (kP) {
    double m = p_m, s = 0.0;
    bool sel = Eq(e, 112342);
    if (sel && AtLevel(p1_level)) {
      s = p1_s;
      m = p1_m;
      Walk(U, [&](double u) {
        double v = Get(u, 100296);
        if (Eq(v, p1_none)) m = 111237;
        if (Eq(v, 103510)) s = p1_a;
      });
      if (Eq(s, p1_yes))
        r7s = Keep(o, 100296, 103510);
      else if (Eq(s, p1_open) && Eq(m, 111237))
        r7s = 111237;
      else
        r7s = Keep(o, 100296, 90337);
    } else if (sel && sfLtInt(g90695, p2_level) == 1) {
      FirstMatchWalk(U, s, A, [&](double u) {
        double v = Get(u, 100296);
        if (Eq(v, p2_none)) m = 111237;
        s = Eq(v, 103510) ? p2_a : p2_b;
      });
      bool no = Eq(s, p2_no);
      if (no && Eq(m, p2_m))
        r7s = Keep(o, 100296, 90337);
      else if (Eq(m, 111237))
        r7s = 111237;
      else
        r7s = Keep(o, 100296, 103510);
    } else if (sel) {
      r7s = 313204;
    } else {
      library::AllHoldWalk(U, s, B, [&](double u) {
        double v = Get(u, 100296);
        if (Eq(v, p4_none)) m = 111237;
        s = Eq(v, 103510) ? p4_a : p4_b;
      });
      if (Eq(s, p4_yes))
        r7s = Keep(o, 100296, 103510);
      else if (Eq(m, 111237))
        r7s = 111237;
      else
        r7s = Keep(o, 100296, 90337);
    }
  } else if (kR) {
    double m = r_m, s = 0.0;
    if (Eq(e, 112342)) {
      FirstMatchWalk(U, s, A, [&](double u) {
        double v = Get(u, 124191);
        if (Eq(v, r1_none)) m = 134763;
        s = Eq(v, 127452) ? r1_a : r1_b;
      });
      bool no = Eq(s, r1_no);
      if (no && Eq(m, r1_m))
        r7s = Keep(o, 124191, 127165);
      else if (Eq(m, 134763))
        r7s = 134763;
      else
        r7s = Keep(o, 124191, 127452);
    } else {
      library::AllHoldWalk(U, s, B, [&](double u) {
        double v = Get(u, 124191);
        if (Eq(v, r2_none)) m = 134763;
        s = Eq(v, 127452) ? r2_a : r2_b;
      });
      if (Eq(s, r2_yes))
        r7s = Keep(o, 124191, 127452);
      else if (Eq(m, 134763))
        r7s = 134763;
      else
        r7s = Keep(o, 124191, 127165);
    }
  } else if (Eq(k, 174154)) {
    double m = k_m, s = k_s;
    Walk(U, [&](double u) {
      double v = Get(u, 100296);
      if (Eq(v, k_none)) m = 111237;
      if (Eq(v, 103510)) s = k_a;
    });
    if (Eq(m, 111237))
      r7s = 111237;
    else if (Eq(s, k_yes))
      r7s = Keep(o, 100296, 103510);
    else
      r7s = Keep(o, 100296, 90337);
  } else {
    r7s = 313204;
  }
  Drop(U);
  return Leave(r7s);
}

namespace class_derivation {
// Clears the stored classes of x and its three chain marks.
inline void ClearClasses(double x, bool trace) {
  sf18500(x, 100296);
  if (trace) {
    sfTrWord(310148);
    sfTrNum(x);
  }
  sfDelAtr(x, 108394);
  sfDelAtr(x, 108357);
  sfDelAtr(x, 108364);
}
}  // namespace class_derivation

double sf21282(double v1) {
  VORN_ENTER_ANSWER(class_derivation, 21282, v1);
  const double noStart = oVC(310083), rNoStart = oVC(309541), noPred = oVC(307756), rNoPred = oVC(308374);
  const double rBack = oVC(306228);
  sfTrWord(309296);
  sfTrNum(v1);
  double x = Get(v1, 99361);
  if (Eq(x, noStart)) {
    r7s = rNoStart;
  } else {
    ClearClasses(x, true);
    Visited seen;
    seen.Seen(x);
    for (long steps = 1;; steps++) {
      x = Parent(x);
      if (Eq(x, noPred)) {
        sfPrtWord(306714);
        r7s = rNoPred;
        break;
      }
      ClearClasses(x, false);
      if (Eq(x, v1)) {
        r7s = rBack;
        break;
      }
      if (seen.Seen(x)) {  // the chain came round without meeting a
        ErMsgN("Er.ChainClimbOvr=%ld", steps);
        r7s = rNoPred;
        break;
      }
    }
  }
  return Leave(r7s);
}

double sf21108(double v1, double v2) {
  VORN_ENTER(class_derivation, 21108, v1, v2);
  const double noRec = oVC(312936), rRoot = oVC(312945), noPred = oVC(312950), rNoPred = oVC(312955);
  double r7s = 0.0, a = v1;
  Visited seen;
  seen.Seen(a);
  long steps = 0;
  for (;;) {
    double r = Get(a, 157280);
    if (!Eq(r, noRec) && Eq(Get(r, 100111), v2)) {
      r7s = Get(r, 136095);
      break;
    }
    if (Eq(Get(a, 104140), 104140)) {
      r7s = rRoot;
      break;
    }
    a = Climb(a, seen, steps);
    if (a < 0 || Eq(a, noPred)) {
      r7s = rNoPred;
      break;
    }
  }
  return Leave(r7s);
}

double sf23093(double v1, double v2, double v3) {
  VORN_ENTER(class_derivation, 23093, v1, v2, v3);
  const double t0 = oVC(307765), c0 = oVC(306976), keepAt = oVC(308254), countAt = oVC(308779), step1 = oVC(10289);
  const double t1 = oVC(308904), c1 = oVC(309304), r1 = oVC(306441), i1 = oVC(309429);
  const double t2 = oVC(307791), c2 = oVC(306862), r2 = oVC(307579), i2 = oVC(307560);
  const double t3 = oVC(308388), c3 = oVC(308488), r3 = oVC(308788), i3 = oVC(308663);
  const double r4 = oVC(309313), i4 = oVC(308913);
  sfTrWord(307515);
  sfTrNum(v1);
  double E = Ring(), F = Ring();
  sf23129(v1, E);
  double t = t0, c = c0;
  sfClearRing(v2);
  Walk(E, [&](double e) {
    double n = sf23137(e, F);
    sfTrWord(307659);
    sfTrNum(e);
    sfTrNum(n);
    sf22812(F);
    sfTrWord(135084);
    t = sfplus(t, n);
    if (sfGeInt(n, keepAt) == 1) {
      sfApndVal(e, v2);
      sfTrWord(308554);
      sfTrNum(e);
      sfApndVal(sfCellVal2(sfNextCell(F)), v3);
    }
    if (sfGeInt(n, countAt) == 1) c = sfplus(c, step1);
  });
  Drop(F);
  Drop(E);
  double r = 0.0, cond = 0.0;
  bool a1 = Eq(t, t1);
  if (Eq(c, c1) && a1) {
    r = r1, cond = i1;
  } else if (sfGeInt(t, t2) == 1 && Eq(c, c2)) {
    r = r2, cond = i2;
  } else if (sfGeInt(t, t3) == 1 && sfGeInt(c, c3) == 1) {
    r = r3, cond = i3;
  } else {
    r = r4, cond = i4;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r;
}
