// The goal-triple prover: how far goal triples (subject, relation, value)
// are supported by fact triples, directly or through the sub-goals that a
// defined relation gives, and the test that relates two subjects under a
// match mode.
//
// A TripleRing holds three cells per triple. The visited ring takes a goal
// once its expansion has been tried, so an equal goal met later counts as
// supported; but a goal is entered there only after the proof of its
// sub-goals has returned, and a definition may lead back to the goal being
// expanded. The recursion therefore keeps the goals under expansion: a goal
// met again while it is being expanded cannot rest on itself and counts as
// a failed sub-proof, without a second expansion. The depth is capped as
// well ("Er.GoalProofDepthOvr").
#include <array>
#include <vector>

#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace goal_prover {

using namespace library;

constexpr long kDepthCap = 200;

using Goal = std::array<UL, 3>;
std::vector<Goal> underExpansion;

// Marks a goal as under expansion for the length of a scope.
struct Expanding {
  explicit Expanding(double s, double p, double o) { underExpansion.push_back({CodeOf(s), CodeOf(p), CodeOf(o)}); }
  ~Expanding() { underExpansion.pop_back(); }
  Expanding(const Expanding&) = delete;
  Expanding& operator=(const Expanding&) = delete;
};

// The goal is already being expanded further up, or the recursion is as
// deep as it may go (reported).
inline bool MayNotExpand(double s, double p, double o) {
  Goal g{CodeOf(s), CodeOf(p), CodeOf(o)};
  for (const Goal& u : underExpansion)
    if (u == g) return true;
  if ((long)underExpansion.size() >= kDepthCap) {
    ErMsgN("Er.GoalProofDepthOvr=%ld", kDepthCap);
    return true;
  }
  return false;
}

}  // namespace goal_prover

double sf29207(double v1, double v2) {
  VORN_ENTER(goal_prover, 29207, v1, v2);
  (void)v1;
  (void)v2;
  const double ok = oVC(378424);
  return Leave(ok);
}

double sf29124(double v1, double v2, double v3, double v4) {
  VORN_ENTER(goal_prover, 29124, v1, v2, v3, v4);
  const double flag0 = oVC(373078), count0 = oVC(371211), limit = oVC(370929), skip = oVC(371390);
  const double noDef = oVC(370623), noSub = oVC(372106), failed = oVC(372256), failFlag = oVC(372406);
  const double one = oVC(10289);
  double flag = flag0, count = count0;
  double R = Ring();
  WalkTriplesLive(v1, [&](double s, double p, double o) {
    count = sfplus(count, one);
    if (sfGeInt(count, limit) == 1) {
      sf22818(238857);
      return false;
    }
    if (Eq(flag, skip)) return true;
    sfTrWord(237742);
    sfTrWord(s);
    sfTrWord(p);
    sfTrWord(o);
    sf23417(s, p, o, v2, v4);
    if (oifret == 1) return true;
    sf23679(p);
    if (oifret != 1) {
      flag = noDef;
      return true;
    }
    sf23417(s, p, o, v3, v4);
    if (oifret == 1) return true;
    if (MayNotExpand(s, p, o)) {
      flag = failFlag;
      return true;
    }
    sfClearRing(R);
    sf23653(s, p, o, R);
    double r = noSub;
    if (sfIsEmpty(R) != 1) {
      Expanding e(s, p, o);
      r = sf29124(R, v2, v3, v4);
    }
    Append3(s, p, o, v3);
    if (Eq(r, failed)) flag = failFlag;
    return true;
  });
  Drop(R);
  oifret = CodeOf(flag);
  sDSR();
  oifret = CodeOf(flag);
  return flag;
}

double sf29402(double v1, double v2, double v3, double v4) {
  VORN_ENTER(goal_prover, 29402, v1, v2, v3, v4);
  const double flag0 = oVC(369097), total0 = oVC(373188), count0 = oVC(373193), limit = oVC(373198);
  const double skip = oVC(373215), noDef = oVC(373224), noSub = oVC(373229), failed = oVC(373234);
  const double failFlag = oVC(373239), one = oVC(10289);
  double flag = flag0, total = total0, count = count0;
  double R = Ring();
  WalkTriplesLive(v1, [&](double s, double p, double o) {
    count = sfplus(count, one);
    if (sfGeInt(count, limit) == 1) {
      sf22818(238857);
      return false;
    }
    if (Eq(flag, skip)) return true;
    sfTrWord(237742);
    sfTrWord(s);
    sfTrWord(p);
    sfTrWord(o);
    sf23417(s, p, o, v2, v4);
    if (oifret == 1) {
      total = sfplus(total, one);
      return true;
    }
    sf23679(p);
    if (oifret != 1) {
      flag = noDef;
      return true;
    }
    sf23417(s, p, o, v3, v4);
    if (oifret == 1) {
      total = sfplus(total, one);
      return true;
    }
    if (MayNotExpand(s, p, o)) {
      flag = failFlag;
      return true;
    }
    sfClearRing(R);
    sf23653(s, p, o, R);
    double r = noSub;
    if (sfIsEmpty(R) != 1) {
      Expanding e(s, p, o);
      r = sf29402(R, v2, v3, v4);
      total = sfplus(total, r);
    }
    Append3(s, p, o, v3);
    if (Eq(r, failed)) flag = failFlag;
    return true;
  });
  (void)flag;
  Drop(R);
  return Leave(total);
}

double sf29111(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(goal_prover, 29111, v1, v2, v3, v4, v5, v6, v7);
  const double noList = oVC(373749), need0 = oVC(373754), perPair = oVC(373759);
  const double rej1 = oVC(373764), rej1If = oVC(373769), rRej1 = oVC(373793);
  const double rej2 = oVC(373813), rej2If = oVC(373820), rRej2 = oVC(373825);
  const double state0 = oVC(373858), tried0 = oVC(373865), held0 = oVC(373870), stateSkip = oVC(373885);
  const double count0 = oVC(373898), limit = oVC(373907), res0 = oVC(373914), stateSkip2 = oVC(373924);
  const double stopState = oVC(373937), listAll = oVC(373948), resAll = oVC(373958), resEmpty = oVC(373981);
  const double resIn = oVC(373992), resNoDef = oVC(374001), stateNoDef = oVC(374006), subHeld = oVC(374020);
  const double resFail = oVC(374025), stateFail = oVC(374030), stateEnd = oVC(373993), endIf = oVC(373968);
  const double rEnd = oVC(373999), ratio = oVC(373989), holdIf = oVC(373975), rHold = oVC(373967);
  const double failIf = oVC(373954), rFail = oVC(373943), one = oVC(10289), relOk = oVC(378424);
  (void)relOk;
  double need = need0;
  if (!Eq(v3, noList)) need = sfdiv(sfRingLen(v3), perPair);
  double v = sf23723(v1, v2, v3);
  if (Eq(v, rej1)) {
    sDSR();
    oifret = CodeOf(rej1If);
    return rRej1;
  }
  if (Eq(v, rej2)) {
    sDSR();
    oifret = CodeOf(rej2If);
    return rRej2;
  }
  double F = Ring(), T = Ring(), S = Ring();
  sf23665(v2, F);
  double state = state0, tried = tried0, held = held0;
  sfClearRing(v7);
  bool listGiven = !Eq(v3, noList) && !Eq(v3, listAll);
  Walk(v1, [&](double r) {
    if (Eq(state, stateSkip)) return;
    sfClearRing(T);
    sf23635(r, T);
    double count = count0;
    WalkTriplesLive(T, [&](double s, double p, double o) {
      count = sfplus(count, one);
      if (sfGeInt(count, limit) == 1) {
        sf22818(238857);
        return false;
      }
      double res = res0;
      if (Eq(state, stateSkip2)) return true;
      if (sfIsMember(p, v5) == 1) {
        state = stopState;
        return true;
      }
      if (!listGiven) {
        res = resAll;
      } else if (sfIsEmpty(v3) == 1) {
        res = resEmpty;
      } else if (sfIsMember(p, v3) != 1) {
        return true;
      } else {
        res = resIn;
      }
      if (!Eq(sf29207(v6, p), 1)) return true;
      tried = sfplus(tried, one);
      sf23417(s, p, o, F, v4);
      if (oifret == 1) {
        Append3(s, p, o, 89888);
        held = sfplus(held, one);
        return true;
      }
      sf23679(p);
      if (oifret != 1) {
        if (Eq(res, resNoDef)) state = stateNoDef;
        return true;
      }
      sf23417(s, p, o, v7, v4);
      if (oifret == 1) {
        held = sfplus(held, one);
        return true;
      }
      sfClearRing(S);
      sf23653(s, p, o, S);
      if (sfIsEmpty(S) != 1) {
        Expanding e(s, p, o);
        if (Eq(sf29124(S, F, v7, v4), subHeld)) {
          held = sfplus(held, one);
          return true;
        }
      }
      Append3(s, p, o, v7);
      if (Eq(res, resFail)) {
        state = stateFail;
        sfPrtWord(373995);
      }
      return true;
    });
  });
  Drop(S);
  Drop(T);
  Drop(F);
  double r7s = 0.0, cond = 0.0;
  if (Eq(state, stateEnd)) {
    r7s = rEnd;
    cond = endIf;
  } else {
    double a = sfGeReal(sfdiv(held, tried), ratio);
    double b = sfGeInt(held, need);
    if (CodeOf(a) == 1 && CodeOf(b) == 1) {
      r7s = rHold;
      cond = holdIf;
    } else {
      r7s = rFail;
      cond = failIf;
    }
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf29280(double v1, double v2, double v3) {
  VORN_ENTER(goal_prover, 29280, v1, v2, v3);
  const double count0 = oVC(373489), limit = oVC(375883), mode = oVC(373668), one = oVC(10289);
  sfClearRing(v3);
  double count = count0;
  WalkTriplesLive(v1, [&](double s, double p, double o) {
    count = sfplus(count, one);
    if (sfGeInt(count, limit) == 1) sf22818(242678);
    sf23417(s, p, o, v2, mode);
    if (oifret == 1) Append3(s, p, o, v3);
    return true;
  });
  sf23426(v3);
  return Leave(v3);
}

double sf24825(double v1, double v2, double v3) {
  VORN_ENTER(goal_prover, 24825, v1, v2, v3);
  const double same = oVC(369276);
  double r7s = 0.0, cond = 0.0;
  if (Eq(v3, same)) {
    if (Eq(v1, v2)) {
      cond = oVC(366255);
      r7s = oVC(345237);
    } else {
      cond = oVC(369291);
      r7s = oVC(369678);
    }
    sDSR();
    oifret = CodeOf(cond);
    return r7s;
  }
  double A = Ring(), B = Ring(), X = Ring();
  sf19406(v1, A);
  sf19406(v2, B);
  auto in = [](double x, double r) { return sfIsMember(x, r) == 1; };
  auto decide = [&](bool t, UL ci, UL ri, UL cf, UL rf) {
    cond = oVC(t ? ci : cf);
    r7s = oVC(t ? ri : rf);
  };
  if (Eq(v3, 206492)) {
    decide(in(v1, B), 365123, 368043, 361995, 368489);
  } else if (Eq(v3, 211418)) {
    decide(in(v2, A), 357805, 350447, 356570, 369488);
  } else if (Eq(v3, 369136)) {
    decide(in(v1, B) || in(v2, A), 369491, 367792, 367832, 369790);
  } else if (Eq(v3, 356892)) {
    sfAryIntsct(A, B, X);
    decide(sfIsEmpty(X) == 1, 366820, 369496, 366614, 368444);
  } else {
    cond = oVC(359392);
    r7s = oVC(367989);
  }
  Drop(X);
  Drop(B);
  Drop(A);
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}
