// The match of a triple against a triple ring and the backward proof of
// triples over the rules of the store.
//
// A triple that the known ring does not hold is proven through its rule: the
// premises of the rule are proven in turn, and the triple then enters the
// taken ring S, so that no later proof takes it up again. A triple enters S
// only after its premises, so rules whose premises lead back to a triple
// still being proven would recurse without end: the triples under proof are
// kept on a stack, and a triple met again on it fails, reported
// ("Er.ProofCycleOvr"), as a triple that cannot be proven; a hard cap on the
// depth holds as well.
//
// Every word leaves its result, rounded, in the condition word; "holds"
// below is that condition word being 1 after the call.
#include <array>
#include <vector>

#include "compiled/link_closures/triple_rings.h"
#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace triple_proofs {

using namespace library;
using namespace flag_walks;
using namespace triple_rings;

constexpr double kBackward = 211418;
// Proofs nested deeper than this stop as failed.
constexpr size_t kProofDepthCap = 2000;

using Key = std::array<UL, 3>;
std::vector<Key> gProving;

inline bool Holds() { return oifret == 1; }

// The triple (o, a, v) is under proof further up, or the proofs are nested
// past the cap: either is reported.
inline bool ProofCycle(double o, double a, double v) {
  Key k{CodeOf(o), CodeOf(a), CodeOf(v)};
  for (const Key& p : gProving)
    if (p == k) {
      ErMsgN("Er.ProofCycleOvr=%ld", (long)gProving.size());
      return true;
    }
  if (gProving.size() >= kProofDepthCap) {
    ErMsgN("Er.ProofDepthOvr=%ld", (long)gProving.size());
    return true;
  }
  return false;
}

// The proof of (o, a, v) through its rule: `none` when its rule has no
// premises, `failed` when it leads back to itself, else the proof of the
// premises P against K with the taken ring S.
inline double ProveByRule(double o, double a, double v, double K, double S, double P, double none, double failed) {
  if (ProofCycle(o, a, v)) return failed;
  gProving.push_back(Key{CodeOf(o), CodeOf(a), CodeOf(v)});
  sf23653(o, a, v, P);
  double u = Empty(P) ? none : sf23691(P, K, S);
  gProving.pop_back();
  return u;
}

// The walk of a triple ring that takes its first triple before it tests for
// the end: an empty ring is walked once, as the triple of its head's value.
template <class F>
void WalkTriplesOnce(double t, F&& body) {
  if (Empty(t)) {
    double h = sfCellVal(t);
    body(h, h, h);
    return;
  }
  WalkTriples(t, body);
}

}  // namespace triple_proofs

double sf23417(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(triple_proofs, 23417, v1, v2, v3, v4, v5);
  const double none = oVC(244330), start = oVC(244258), level = oVC(244275), number = oVC(244280);
  const double rMarked = oVC(244297), cMarked = oVC(244292), rForeign = oVC(244325), cForeign = oVC(244309);
  const double step = oVC(10289), limit = oVC(244335), rLimit = oVC(244356), cLimit = oVC(244347);
  const double exact = oVC(244365), anyValue = oVC(244377), level2 = oVC(244383), number2 = oVC(244389);
  const double related = oVC(244401);
  Answer ans;
  ans.Set(none, none);
  bool early = false;
  if (AtLevelGuarded(level, number)) {
    sf19313(v2);
    if (Holds()) {
      sf22818(244290);
      ans.Set(rMarked, cMarked);
      early = true;
    } else {
      sf24752(v2);
      bool kind = Holds();
      if (!kind) {
        sf24759(v2);
        kind = Holds();
      }
      if (!kind) {
        sf22818(244307);
        sf22824(v2);
        sf22818(v2);
        ans.Set(rForeign, cForeign);
        early = true;
      }
    }
  }
  if (!early) {
    double n = start;
    WalkTriples(v4, [&](double o, double a, double v) {
      n = sfplus(n, step);
      if (sfGeInt(n, limit) == 1) {
        sf22818(244345);
        ans.Set(rLimit, cLimit);
        return false;
      }
      bool same = Eq(v1, o) && Eq(v2, a);
      if (same && Eq(v3, v)) {
        ans.Set(exact, exact);
        return false;
      }
      if (same && Eq(v3, kStepPending)) {
        ans.Set(anyValue, anyValue);
        return false;
      }
      if (AtLevelGuarded(level2, number2)) {
        sf24825(v1, o, v5);
        if (Holds() && Eq(v2, a)) {
          sf24782(v2, v3, v, v5);
          if (Holds()) {
            ans.Set(related, related);
            return false;
          }
        }
      }
      return true;
    });
  }
  sDSR();
  return ans.Give();
}

double sf23691(double v1, double v2, double v3) {
  VORN_ENTER(triple_proofs, 23691, v1, v2, v3);
  const double ok = oVC(239003), start = oVC(239628), step = oVC(10289), limit = oVC(241003);
  const double skip = oVC(239082), noRule = oVC(241673), taken = oVC(237539), noPremises = oVC(241481);
  const double subFailed = oVC(239573), failed = oVC(238087);
  double r7s = ok;
  double n = start;
  double P = Ring();
  WalkTriplesOnce(v1, [&](double o, double a, double v) {
    n = sfplus(n, step);
    if (sfGeInt(n, limit) == 1) {
      sf22818(238857);
      return false;
    }
    if (Eq(r7s, skip)) return true;
    sfTrWord(237742);
    sfTrWord(o);
    sfTrWord(a);
    sfTrWord(v);
    sf23417(o, a, v, v2, kForward);
    if (Holds()) return true;
    sf23679(a);
    if (!Holds()) {
      r7s = noRule;
      return true;
    }
    sf23417(o, a, v, v3, taken);
    if (Holds()) return true;
    double u = ProveByRule(o, a, v, v2, v3, P, noPremises, subFailed);
    sf23672(o, a, v, v3);
    if (Eq(u, subFailed)) r7s = failed;
    return true;
  });
  sDSR();
  Drop(P);
  oifret = CodeOf(r7s);
  return r7s;
}

double sf23713(double v1, double v2, double v3, double v4) {
  VORN_ENTER(triple_proofs, 23713, v1, v2, v3, v4);
  const double noRecords = oVC(241610), rNoRecords = oVC(242808), cNoRecords = oVC(242803);
  const double noKnown = oVC(242813), rNoKnown = oVC(242835), cNoKnown = oVC(242830);
  const double ok = oVC(242846), skipRecord = oVC(242855), start = oVC(242878), step = oVC(10289);
  const double limit = oVC(242893), skip = oVC(242898), anyAtr = oVC(242924), outside = oVC(242937);
  const double noRule = oVC(242948), taken = oVC(242953), noPremises = oVC(242963);
  const double subFailed = oVC(242968), failed = oVC(242979);
  Answer ans;
  double u = sf23723(v1, v2, v3);
  if (Eq(u, noRecords)) {
    ans.Set(rNoRecords, cNoRecords);
  } else if (Eq(u, noKnown)) {
    ans.Set(rNoKnown, cNoKnown);
  } else {
    double K = Ring(), S = Ring(), F = Ring(), P = Ring();
    sf23665(v2, K);
    sfTrWord(242844);
    sf22812(K);
    sfTrWord(150050);
    double r = ok;
    Walk(v1, [&](double e) {
      if (Eq(r, skipRecord)) return;
      sf23635(e, F);
      double n = start;
      WalkTriplesOnce(F, [&](double o, double a, double v) {
        n = sfplus(n, step);
        if (sfGeInt(n, limit) == 1) {
          sf22818(238857);
          return false;
        }
        if (Eq(r, skip)) return true;
        if (!Eq(v3, anyAtr) && !Empty(v3) && !Member(a, v3)) {
          r = outside;
          return true;
        }
        sfTrWord(242946);
        sfTrWord(o);
        sfTrWord(a);
        sfTrWord(v);
        sf23417(o, a, v, K, v4);
        if (Holds()) return true;
        sf23679(a);
        if (!Holds()) {
          r = noRule;
          return true;
        }
        sf23417(o, a, v, S, taken);
        if (Holds()) return true;
        double w = ProveByRule(o, a, v, K, S, P, noPremises, subFailed);
        sf23672(o, a, v, S);
        if (Eq(w, subFailed)) r = failed;
        return true;
      });
    });
    ans.Set(r, r);
    Drop(K);
    Drop(S);
    Drop(F);
    Drop(P);
  }
  sDSR();
  return ans.Give();
}

double sf23702(double v1, double v2, double v3) {
  VORN_ENTER(triple_proofs, 23702, v1, v2, v3);
  const double restrict1 = oVC(246087), settled = oVC(246112), noRing = oVC(246137), restrict2 = oVC(246202);
  double u = sf23713(v1, v2, restrict1, kForward);
  if (!Eq(u, settled) && !Eq(v3, noRing) && !Empty(v3)) u = sf23713(v3, v1, restrict2, kBackward);
  sDSR();
  oifret = CodeOf(u);
  return u;
}
