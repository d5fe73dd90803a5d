// One step of the procedure that pairs the elements of an object p with the
// elements of an object q.
//
// The procedure is a tree of step records in the store: the root names p, q
// and the mode, and every record carries a state word. A step reads the
// record's state, does that state's work and either makes successors, each
// with the next state (answer word 111237), or closes the record with its
// outcome under 100296 (answer word 127809). A record never changes state
// and no step removes a record an earlier step made. A failure shows its
// message word, closes the record with word 90337 and answers word 127809.
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/topic_runs/topic_steps.h"

namespace pairing_step {

using namespace library;

constexpr UL kChosenX = 265535, kChosenY = 263399, kGroupX = 262873, kGroupY = 262743, kNumbers = 108515;
constexpr UL kStartX = 264642, kStartY = 264792, kPairedX = 259518, kPairedY = 263762;
constexpr UL modeSelect = 263711, modeGroups = 262892;

using topic_steps::KindOf;

using topic_steps::AnyOf;

// A new successor of r in state s, carrying the record mark.
inline double Successor(double r, double s) {
  double n = sfNewRing();
  Store(r, kLink, n);
  sf26124(n);
  Store(n, kRecordState, s);
  return n;
}

}  // namespace pairing_step

double sf26073(double v1) {
  VORN_ENTER_ANSWER(pairing_step, 26073, v1);
  const double noRoot = oVC(264336), noP = oVC(264241), noQ = oVC(264136), noMode = oVC(263991);
  const double noState = oVC(263846), withParts = oVC(263806), withoutParts = oVC(263701);
  const double directNot = oVC(263631), selectXA = oVC(265642), messagesNot = oVC(265899), selectXB = oVC(261499);
  const double directStart = oVC(265904), directSkip = oVC(265863), directPass = oVC(265745);
  const double noteChoice = oVC(265740);
  const double noXA = oVC(263146), noXB = oVC(263997), noYB = oVC(264347);
  const double groupPairs = oVC(263802), groupTriples = oVC(265222);
  const double noYA2 = oVC(263927), noYB2 = oVC(265347), groupYA = oVC(264627), groupYB = oVC(257977);
  const double cxA = oVC(264752), cyA = oVC(265102), cgxA = oVC(262239), cgyA = oVC(261455);
  const double cxB = oVC(262617), cyB = oVC(265812), cgxB = oVC(265728), cgyB = oVC(265652);
  const double axNone = oVC(265414), ayNone = oVC(260720), agxNone = oVC(258994), agyNone = oVC(263542);
  const double akNone = oVC(263842), applySelect = oVC(264142), applyGroups = oVC(264267);
  const double allPaired = oVC(264842), noElement = oVC(265092), noStart = oVC(262249), noStartX = oVC(263084);
  const double directF = oVC(261494), directFSkip = oVC(262467), directTest = oVC(265834), directHit = oVC(265805);
  const double directFound = oVC(265775), directSkipGroups = oVC(265735);
  const double groupF = oVC(265672), groupFSkip = oVC(265648), innerF = oVC(265603), innerSkip = oVC(265564);
  const double noOwner = oVC(265506), groupHit = oVC(262514), innerFound = oVC(262951);
  const double innerDone = oVC(262984), groupFound = oVC(263255);
  const double noPair = oVC(260135), paired = oVC(262197);
  const double r = v1;
  double P = Ring(), Q = Ring(), Gx = Ring(), Gy = Ring(), N = Ring(), Sp = Ring(), Sq = Ring();
  double W = Ring(), G = Ring(), A = Ring();

  // A failure: the message word (none for 0), outcome 90337, answer 127809.
  auto fail = [&](double msg) {
    if (CodeOf(msg) != 0) sf22818(msg);
    Store(r, kOutcome, kFailed);
    r7s = kDone;
  };

  [&] {
    double R = sf18557(r);
    if (Eq(R, noRoot)) {
      sf22818(264296);
      sfPrtReal(r);
      fail(0);
      return;
    }
    double p = Get(R, 259561), q = Get(R, 261978);
    if (sfOr(sfEqint(p, noP), sfEqint(q, noQ)) == 1) return fail(264096);
    double kp = KindOf(p);
    Values(p, kParts, P);
    if (sfIsEmpty(P) == 1) return fail(264026);
    Values(q, kParts, Q);
    if (sfIsEmpty(Q) == 1) return fail(263936);
    double m = Get(R, 261970);
    if (Eq(m, noMode)) return fail(263891);
    double s = Get(r, kRecordState);
    if (Eq(s, noState)) return fail(263826);
    double f = sfHasPlainVal(p, kParts) == 1 ? withParts : withoutParts;
    sf26149(P);
    sf26142(Q);

    const bool start = Eq(s, 261985), modeA = Eq(m, modeSelect), modeB = Eq(m, modeGroups);

    // Selection of the elements of p (x) or of q (y) with the largest
    // measure number: one successor per selected element.
    auto selectX = [&](double msg, double next) {
      Values(p, kParts, P);
      sfClearRing(Sp);
      sf26099(P, Sp);
      if (sfIsEmpty(Sp) == 1) return fail(msg);
      sf26159(r, kChosenX, Sp, next);
      r7s = kStepMade;
    };
    auto selectY = [&](double msg, double next) {
      Values(q, kParts, Q);
      sfClearRing(Sq);
      sf26099(Q, Sq);
      if (sfIsEmpty(Sq) == 1) return fail(msg);
      sf26159(r, kChosenY, Sq, next);
      r7s = kStepMade;
    };
    // The reference groups of the chosen y, one successor per group.
    auto groupsY = [&](double none, double msg, double emptyMsg, double next, double g) {
      double y = sf26187(r, kChosenY);
      if (Eq(y, none)) return fail(msg);
      sfClearRing(W);
      sf26006(y, Q, W);
      if (sfIsEmpty(W) == 1) return fail(emptyMsg);
      sf26169(r, kGroupY, W, next, g);
      r7s = kStepMade;
    };
    // The comparison numbers of the chosen pair and its groups, kept on r.
    auto comparison = [&](bool groups, const double (&none)[4], const double (&msg)[4]) {
      double x = sf26187(r, kChosenX), y = sf26187(r, kChosenY);
      double gx = sf19581(r, kGroupX), gy = sf19581(r, kGroupY);
      const double got[4] = {x, y, gx, gy};
      for (int i = 0; i < 4; i++)
        if (Eq(got[i], none[i])) return fail(msg[i]);
      double a = 94702, b = 94702;
      if (groups) {
        Values(gx, kGroupX, Gx);
        Values(gy, kGroupY, Gy);
        if (sfIsEmpty(Gx) == 1) return fail(265538);
        if (sfIsEmpty(Gy) == 1) return fail(265422);
        a = Gx;
        b = Gy;
      }
      sf26014(x, y, gx, gy, a, b, N);
      sf19574(r, kNumbers, N);
      sfDelSubRings(N);
      sfClearRing(N);
      Successor(r, 262392);
      r7s = kStepMade;
    };

    if (start && modeA && sfNeInt(f, directNot) == 1) {
      // direct comparison of p with every element of q
      sf22818(263581);
      if (!AnyOf(kp, {256010, 257993})) return fail(265660);
      double F = directStart;
      Walk(Q, [&](double y) {
        if (Eq(F, directSkip)) return;
        sfPrtWord(265768);
        sfPrtWord(p);
        sfPrtWord(y);
        if (AnyOf(KindOf(y), {256010, 257993})) {
          F = sf25983(p, y);
          sfPrtWord(265762);
          sfPrtReal(F);
        }
      });
      Store(r, kOutcome, Eq(F, directPass) ? kSucceeded : kFailed);
      r7s = kDone;
    } else if (start && modeA && Eq(f, selectXA)) {
      selectX(265550, 265411);
    } else if (Eq(s, 265411)) {
      selectY(262264, 263365);
    } else if (Eq(s, 263365)) {
      double x = sf26187(r, kChosenX);
      if (Eq(x, noXA)) return fail(262522);
      sfClearRing(W);
      sf26006(x, P, W);
      if (sfIsEmpty(W) == 1) return fail(263552);
      sf26169(r, kGroupX, W, 263752, groupPairs);
      r7s = kStepMade;
    } else if (Eq(s, 263752)) {
      groupsY(noYA2, 264227, 264377, 264577, groupYA);
    } else if (Eq(s, 264577)) {
      comparison(false, {cxA, cyA, cgxA, cgyA}, {265052, 263462, 258134, 263179});
    } else if (start && modeB && sfNeInt(f, messagesNot) == 1) {
      sf22818(265807);
      if (Eq(kp, 260221))
        sf22818(CodeOf(noteChoice) == 0 ? 265490 : 263166);
      else if (AnyOf(kp, {257637, 257642}))
        sf22818(262435);
      else
        sf22818(261443);
      fail(0);
    } else if (start && modeB && Eq(f, selectXB)) {
      selectX(262372, 263572);
    } else if (Eq(s, 263572)) {
      selectY(263747, 263947);
    } else if (Eq(s, 263947)) {
      double x = sf26187(r, kChosenX);
      if (Eq(x, noXB)) return fail(264297);
      double y = sf26187(r, kChosenY);
      if (Eq(y, noYB)) return fail(264647);
      if (AnyOf(KindOf(x), {257637, 257642}) && Eq(KindOf(y), 260221)) return fail(264822);
      sfClearRing(W);
      sf26006(x, P, W);
      if (sfIsEmpty(W) == 1) return fail(264972);
      sf26169(r, kGroupX, W, 265172, groupTriples);
      r7s = kStepMade;
    } else if (Eq(s, 265172)) {
      groupsY(noYB2, 262266, 262440, 261306, groupYB);
    } else if (Eq(s, 261306)) {
      comparison(true, {cxB, cyB, cgxB, cgyB}, {265832, 265738, 265661, 265588});
    } else if (Eq(s, 262392)) {
      // the comparison numbers applied to every element of q
      double x = sf26187(r, kChosenX);
      if (Eq(x, axNone)) return fail(256025);
      double y = sf26187(r, kChosenY);
      if (Eq(y, ayNone)) return fail(262954);
      double gx = sf19581(r, kGroupX);
      if (Eq(gx, agxNone)) return fail(262972);
      double gy = sf19581(r, kGroupY);
      if (Eq(gy, agyNone)) return fail(263792);
      double k = sf26177(r, kNumbers);
      if (Eq(k, akNone)) return fail(264092);
      double V = Ring();
      Values(k, kNumbers, V);
      sfCpyAryN(V, N);
      Drop(V);
      if (modeB)
        Values(gy, kGroupY, A);
      else
        sfClearRing(A);
      if (modeA) sf26082(x, y, Q, N, applySelect, A);
      if (modeB) sf26082(x, y, Q, N, applyGroups, A);
      sfDelSubRings(N);
      sfClearRing(N);
      double n = sfNewRing();
      Store(r, kLink, n);
      Store(n, kRecordState, 264492);
      Store(n, kStartX, x);
      Store(n, kStartY, y);
      sf26124(n);
      r7s = kStepMade;
    } else if (Eq(s, 264492)) {
      // pairs the next unpaired element of p with an element of q
      double x = sf26090(r);
      if (Eq(x, allPaired)) {
        Store(r, kOutcome, kSucceeded);
        sf22818(265042);
        sf19654(r);
        r7s = kDone;
        return;
      }
      if (Eq(x, noElement)) {
        sf22818(265342);
        Store(r, kOutcome, kFailed);
        r7s = kDone;
        return;
      }
      double a = sf19581(r, kStartX);
      if (Eq(a, noStart)) {
        sf22818(261294);
        sfPrtReal(r);
        return fail(0);
      }
      double X = Get(a, kStartX);
      if (Eq(X, noStartX)) return fail(261300);
      sf26195(x);
      sf25998(x);
      double kX = KindOf(X), kx = KindOf(x);
      double mx = 0.0, my = 0.0;
      double F = directF;
      Walk(Q, [&](double y) {
        if (Eq(F, directFSkip)) return;
        if (AnyOf(kX, {257637, 257642}) && Eq(kx, 260221) && Eq(KindOf(y), 260221)) {
          double t = sf26030(X, x, y, directTest);
          if (Eq(t, directHit)) {
            F = directFound;
            mx = x;
            my = y;
          }
        }
      });
      if (!Eq(F, directSkipGroups)) {
        sfClearRing(G);
        sfClearRing(W);
        sf26006(x, P, W);
        sf26213(x, W, G);
        F = groupF;
        Walk(Q, [&](double y) {
          if (Eq(F, groupFSkip)) return;
          double F2 = innerF;
          Walk(G, [&](double g) {
            if (Eq(F2, innerSkip)) return;
            double x2 = Get(g, 257426);
            if (Eq(x2, noOwner)) {
              sf22818(261032);
              return;
            }
            double t = sf26030(X, x2, y, g);
            if (Eq(t, groupHit)) {
              F2 = innerFound;
              mx = x2;
              my = y;
            }
          });
          if (Eq(F2, innerDone)) F = groupFound;
        });
        sf26221(G);
      }
      if (Eq(F, noPair)) {
        Store(r, kOutcome, kFailed);
        r7s = kDone;
        return;
      }
      if (Eq(F, paired)) {
        sf22818(263612);
        sf22818(mx);
        sf22818(my);
        Store(r, kPairedX, mx);
        Store(r, kPairedY, my);
        double n = sfNewRing();
        Store(r, kLink, n);
        Store(n, kRecordState, 264492);
        sf26124(n);
        r7s = kStepMade;
      }
    }
  }();

  sDSR();
  for (double x : {P, Q, Gx, Gy, Sp, Sq, W, G, A}) Drop(x);
  Drop(N, true);
  return r7s;
}
