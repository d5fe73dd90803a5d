// Example groups matched against candidate records: the traced procedure
// that gathers the candidates of every subject the examples concern, runs
// the matcher on them and has words declared from the outcome, and the
// matcher itself.
//
// The example ring holds groups of codes, each ended by the word 97319. The
// rule records are the values of (101619, 98266). The working copies of the
// rules and of the candidates mark a used-up element by the word 94702, which
// every later walk over them passes over.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace example_groups {

using namespace library;

constexpr double kRuleHolder = 101619;
constexpr double kRunValue = 108810;
constexpr double kExampleOutcome = 194034, kDeclared = 183260, kDeclaredList = 90818;
constexpr double kListA = 348622, kListB = 359797, kMatchedRules = 142620;

// The elements of ring r, in order, that are not the used-up mark, read as
// the walk reaches them (a walk body may mark later elements).
template <class F>
inline void WalkLive(double r, F&& body) {
  Walk(r, [&](double x) {
    if (!Eq(x, kPlaceholder)) body(x);
  });
}

// Appends the members of `from` to `to`, leaving out duplicates.
inline void AddUnique(double from, double to) {
  sfApA(from, to);
  sfUniqAry(to);
}

inline bool LevelOn(double lit, double sel) { return AtLevel(lit) && sf24892(sel) == 1; }

}  // namespace example_groups

double sf20867(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(example_groups, 20867, v1, v2, v3, v4, v5, v6);
  const double flagStart = oVC(360804), applies = oVC(361279), stateStart = oVC(361404);
  const double stateEnd = oVC(361779), noGroup = oVC(361904), accepted = oVC(362729);
  const double covered = oVC(347323), stateMatched = oVC(347823), flagMatched = oVC(349073);
  const double lvlSkip = oVC(351073), skipOutcome = oVC(351948);
  const double lvlPairOnly = oVC(352573), pairOutcome = oVC(353198), noOutcome = oVC(339635);
  const double flagUsedUp = oVC(362929);
  sfTrWord(360629);
  sf22812(v1);
  sfTrWord(kEnd);
  sfClearRing(v5);
  sfClearRing(kMatchedRules);
  const double R = Ring(), Y = Ring(), U = Ring(), W = Ring(), B = Ring(), G = Ring();
  sfCpyAry(v2, R);
  sfCpyAry(v3, Y);
  sfTrWord(360754);
  sf22812(Y);
  sfTrWord(kEnd);
  // Each turn of the group walk takes at least one cell of the example ring
  // (a group and its end mark, or an empty group's mark), so a walk that has
  // not met the no-group answer after one turn more than the ring has cells
  // has lost its place; it stops there and says so.
  const long groupCap = (long)sfRingLen(v1) + 2;
  WalkLive(R, [&](double x) {
    double flag = flagStart;
    WalkLive(Y, [&](double y0) {
      if (!Eq(sf20698(x, y0), applies)) return;
      double p = sfNextCell(v1);
      double state = stateStart;
      bool matched = false;
      double yStar = 0.0;
      long turns = 0;
      while (!Eq(state, stateEnd)) {
        if (++turns > groupCap) {
          ErMsgN("Er.sf20867.GroupWalkOvr=%ld", groupCap);
          break;
        }
        p = sf20686(p, v1, G);
        if (Eq(p, noGroup)) break;
        const double r = sf20663(G, x, W);
        sfTrWord(362679);
        sfTrNum(x);
        sfTrNum(r);
        if (!Eq(r, accepted)) continue;
        sfApndVal(x, U);
        sf20679(x, kPlaceholder, R);
        sfApA(W, B);
        sf20765(B);
        sfTrWord(347073);
        sf22812(B);
        sfTrWord(kEnd);
        sfUniqAry(U);
        if (Eq(sf20720(U, y0), covered)) {
          state = stateMatched;
          flag = flagMatched;
          yStar = y0;
          matched = true;
        }
      }
      if (!matched) return;
      const double y = yStar;
      sf20679(y, kPlaceholder, Y);
      const double o = sf20670(B, y);
      sfTrWord(350823);
      sfTrWord(o);
      sfTrNum(o);
      if (AtLevel(lvlSkip) && (Eq(o, skipOutcome) || Eq(o, kFailed))) return;
      if (AtLevel(lvlPairOnly)) {
        if (Eq(o, pairOutcome) || Eq(o, kFailed)) {
          Store(v4, y, o);
          return;
        }
      } else if (Eq(o, noOutcome)) {
        return;
      }
      const double P = sfNewRing();
      sf20739(B, y, o, P);
      sfApndVal(P, v5);
      const double Q = sfNewRing();
      sf20747(B, y, Q);
      Store(Q, kExampleOutcome, o);
      sfApndVal(Q, v6);
      Store(v4, y, o);
    });
    if (Eq(flag, flagUsedUp)) sf20679(x, kPlaceholder, R);
  });
  sfTrWord(362804);
  sf22812(v4);
  sfTrWord(kEnd);
  for (double r : {R, Y, U, W, B, G}) Drop(r);
  return Leave(0.0);
}

double sf20875(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(example_groups, 20875, v1, v2, v3, v4, v5, v6, v7);
  const double lvlCopy = oVC(360192), selCopy = oVC(361067);
  const double lvlMore = oVC(362067), selMore = oVC(362442), moreFound = oVC(360067);
  const double lvlOne = oVC(349347), noOne = oVC(357192);
  const double lvlOrder = oVC(353293), selOrder = oVC(346222), candLit = oVC(351847);
  const double lvlKeep = oVC(346372), selKeep = oVC(351903), noRec = oVC(349497);
  const double noClass = oVC(360347), noHolder = oVC(361139), lvlWiden = oVC(357749);
  const double lvlCut = oVC(345747), cutLevel = oVC(349258);
  const double domains[8][2] = {{236501, oVC(361776)}, {236541, oVC(346233)}, {236621, oVC(362843)},
                                {236716, oVC(344632)}, {235016, oVC(344067)}, {227899, oVC(357624)},
                                {232534, oVC(362349)}, {234887, oVC(364403)}};
  const double cutSub = oVC(361818), cutOther = oVC(344572);
  const double noDeclare = oVC(360862), enough1 = oVC(352163), enough2 = oVC(351853);
  const double noReview = oVC(344917);
  sfTrWord(358442);
  sf22812(v2);
  sfTrWord(kEnd);
  sfTrWord(359067);
  const double E = Ring(), E2 = Ring(), Rules = Ring(), X = Ring(), Z = Ring(), X2 = Ring();
  const double K = Ring(), H = Ring(), PR = Ring(), QR = Ring();
  const double W1 = Ring(), W2 = Ring(), T = Ring(), D1 = Ring(), D2 = Ring();
  sfCpyAry(v2, E);
  sfApndVal(kGroupEnd, E);
  sf25338(v6);
  if (LevelOn(lvlCopy, selCopy)) sfCpyAry(E, E2);
  Values(kRuleHolder, kMembers, Rules);
  if (sfIsEmpty(Rules) == 1) sf22818(362942);
  sfTrWord(349138);
  const double N = sfNewRing(), C = sfNewRing();
  Store(v1, kRunRec, N);
  Store(N, kRunValue, v3);
  Store(N, kRunClass, C);
  sf23362(v2, v6, X);
  if (LevelOn(lvlMore, selMore) && Eq(sf26882(v2, v6, Z), moreFound)) {
    sfAryUnion(Z, X, X2);
    sfCpyAry(X2, X);
  }
  if (AtLevel(lvlOne) && !Eq(g90214, noOne)) {
    sfClearRing(X);
    sfApndVal(g90214, X);
  }
  sfTrWord(353728);
  Walk(X, [&](double x) {
    sfTrWord(344347);
    sf25018(x);
    sfTrNum(g90768);
    if (LevelOn(lvlOrder, selOrder)) sf24964(x, E2, E);
    sfClearRing(K);
    sf23281(x, v5, candLit, K);
    sfTrWord(361273);
    sf25011(K);
    sfTrWord(150050);
    sfTrWord(358994);
    const double r = Get(v6, kKnowRec);
    if (!LevelOn(lvlKeep, selKeep)) sf23547(r);
    if (!Eq(r, noRec)) {
      const double s = sf23491(r);
      if (!Eq(s, noClass)) {
        const double t = sf23290(s);
        if (!Eq(t, noHolder)) {
          sf23397(t, x, H);
          AddUnique(H, K);
        }
      }
      if (Eq(Get(r, kSubject), x)) {
        sf23564(r, H);
        sfApA(H, K);
      }
    }
    sfUniqAry(K);
    if (AtLevel(lvlWiden)) sf27288(K);
    sfTrWord(353798);
    sf22812(K);
    sfTrWord(150050);
    sfTrWord(362906);
    if (sfIsEmpty(K) == 1) return;
    const double S = sfNewRing();
    Store(S, kSubject, x);
    Store(C, kClassMembers, S);
    Store(S, kKind, kPairKind);
    sfTrWord(345222);
    double n = cutOther;
    if (AtLevel(lvlCut)) {
      n = cutLevel;
    } else {
      bool chosen = false;
      for (const auto& d : domains)
        if (!chosen && Eq(g90637, d[0])) {
          n = d[1];
          chosen = true;
        }
      if (!chosen && Eq(g90623, 90631)) n = cutSub;
    }
    sf24987(K, n);
    sf20867(E, Rules, K, S, PR, QR);
    sfTrWord(359612);
    if (Eq(g90030, noDeclare)) return;
    sf20773(v1, x, PR, W1, W2);
    sfTrWord(360908);
    sf23272(W1, QR, kListA, T);
    const double m1 = sf23263(v2, W1, kListA, T, D1);
    sf23272(W2, QR, kListB, T);
    const double m2 = sf23263(v2, W2, kListB, T, D2);
    sfTrWord(362922);
    if (sfGeInt(m1, enough1) == 1 && sfIsEmpty(D1) != 1) {
      const double w = First(D1);
      Store(x, kDeclared, w);
      sfApndVal(w, kDeclaredList);
    }
    if (sfGeInt(m2, enough2) == 1 && sfIsEmpty(D2) != 1) {
      const double w = First(D2);
      Store(x, kDeclared, w);
      sfApndVal(w, kDeclaredList);
    }
    sfTrWord(352288);
  });
  sfTrWord(362081);
  if (!Eq(v6, noReview)) sf27601(v6);
  for (double r : {E, E2, Rules, X, Z, X2, K, H, PR, QR, W1, W2, T, D1, D2}) Drop(r);
  return Leave(C);
}
