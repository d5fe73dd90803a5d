// Climbs along the link attribute 104685 and the choice of a linked object.
//
// The predecessor of x is the first object that holds x under 104685; a
// climb repeats that step until an object of the sort it looks for, a root
// (an object marked 104140) or an object without predecessor. The store does
// not forbid links that lead round in a circle, so each climb keeps the
// objects it has passed and ends, reported ("...Ovr"), as a climb that found
// nothing when one comes round again.
//
// The choice words take one of an object's successors (its values under
// 104685): the best-scoring one, or the first that meets the mode's test.
#include "compiled/record_entries/entry_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"

namespace link_chain_choices {

using namespace library;


using library::Marked;
inline bool Root(double x) { return Marked(x, 104140); }
inline bool IsEither(double x, double a, double w1, double w2) {
  double v = Get(x, a);
  return Eq(v, w1) || Eq(v, w2);
}

// The score that mode m gives successor l in place of s: one literal per
// mode cell, on the attribute and words of that mode.
struct ModeScores {
  double m1, s1, m2, s2, m3, s3;
  double Apply(double m, double l, double s) const {
    if (Eq(m, m1) && IsEither(l, 100296, 103510, 90337)) s = s1;
    if (Eq(m, m2) && IsEither(l, 230819, 230840, 230826)) s = s2;
    if (Eq(m, m3) && IsEither(l, 124191, 127452, 127165)) s = s3;
    return s;
  }
};

}  // namespace link_chain_choices

double sf23163(double v1) {
  VORN_ENTER_ANSWER(link_chain_choices, 23163, v1);
  const double none = oVC(242590), rNone = oVC(240271), rPastRoot = oVC(240296);
  const double noWord = oVC(240321), noKind = oVC(240411);
  double x = v1;
  Visited seen;
  for (long steps = 1;; steps++) {
    if (seen.Seen(x)) {
      // the predecessors lead round in a circle without the sort looked for
      ErMsgN("Er.SortClimbOvr=%ld", steps);
      r7s = rNone;
      break;
    }
    double p = x;
    x = Parent(x);
    if (Eq(x, none)) {
      r7s = rNone;
      break;
    }
    if (Root(p)) {
      r7s = rPastRoot;
      break;
    }
    if (!Eq(Get(x, 157275), 171671)) continue;
    double w = Get(x, 97737);
    if (Eq(w, noWord)) continue;
    if (Marked(w, 98686)) {
      r7s = x;
      break;
    }
    if (Eq(Get(w, 108574), noKind)) continue;
    r7s = x;
    break;
  }
  return Leave(r7s);
}

double sf25378(double v1) {
  VORN_ENTER_ANSWER(link_chain_choices, 25378, v1);
  const double none = oVC(245018), rNone = oVC(252220);
  double x = v1;
  Visited seen;
  for (long steps = 1;; steps++) {
    if (seen.Seen(x)) {
      ErMsgN("Er.SortClimbOvr=%ld", steps);
      r7s = rNone;
      break;
    }
    x = Parent(x);
    if (Eq(x, none)) {
      r7s = rNone;
      break;
    }
    if (Eq(Get(x, 157275), 165845) || Root(x)) {
      r7s = x;
      break;
    }
  }
  return Leave(r7s);
}

double sf18517(double v1, double v2) {
  VORN_ENTER(link_chain_choices, 18517, v1, v2);
  const double start = oVC(10528), unscored = oVC(243365), loud = oVC(244204);
  const ModeScores ms{oVC(245091), oVC(245266), oVC(245566), oVC(245866), oVC(246041), oVC(246341)};
  const double noBest = oVC(244181);
  double r7s = v1;
  double L = Ring();
  Values(v1, kLink, L);
  if (sfIsEmpty(L) != 1) {
    double best = start;
    // Without a successor scoring above the start the choice stays the
    // object itself, as when no successor is found.
    double c = v1;
    Walk(L, [&](double l) {
      double s = unscored;
      if (sfHasPlainVal(l, 108547) == 1) s = Get(l, 108547);
      if (sfGeInt(s, loud) == 1) {
        sfTrWord(245041);
        sf22805(Get(v1, 157275));
        sf22805(Get(v1, 100816));
      }
      s = ms.Apply(v2, l, s);
      if (sfGtReal(s, best) == 1) {
        best = s;
        c = l;
      }
    });
    if (Eq(best, noBest))
      sf22818(246466);
    else
      r7s = c;
  }
  sDSR();
  Drop(L);
  return r7s;
}

double sf18526(double v1, double v2) {
  VORN_ENTER(link_chain_choices, 18526, v1, v2);
  const double unscored = oVC(244802);
  const ModeScores ms{oVC(246119), oVC(246144), oVC(246169), oVC(246234), oVC(246309), oVC(246334)};
  const double noChoice = oVC(246359);
  const FirstMatch fm = FirstMatchLits();
  double r7s = v1;
  double L = Ring();
  Values(v1, kLink, L);
  if (sfIsEmpty(L) != 1) {
    double s = 0.0, l = 0.0;
    FirstMatchWalk(L, s, fm, [&](double x) {
      l = x;
      s = ms.Apply(v2, x, unscored);
    });
    if (Eq(s, noChoice))
      sf22818(246454);
    else
      r7s = l;
  }
  sDSR();
  Drop(L);
  return r7s;
}

double sf25387(double v1) {
  VORN_ENTER(link_chain_choices, 25387, v1);
  const double noLink = oVC(242397);
  const double rHolds = oVC(239576), cHolds = oVC(239551), rFails = oVC(239691), cFails = oVC(239621);
  const double rOther = oVC(239741), cOther = oVC(239716);
  double a = sfEqint(Get(v1, 105040), 104736);
  double b = sfEqint(Get(v1, 112378), 112342);
  double c = sfNeInt(Get(v1, kLink), noLink);
  double d = sfEqint(Get(v1, 161949), 161949);
  double r7s = 0.0, cond = 0.0;
  if (sfAnd(sfAnd(sfAnd(a, b), c), d) == 1) {
    sf23626(v1);
    if (oifret == 1) {
      r7s = rHolds;
      cond = cHolds;
    } else {
      r7s = rFails;
      cond = cFails;
    }
  } else {
    r7s = rOther;
    cond = cOther;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf23968(double v1) {
  VORN_ENTER_ANSWER(link_chain_choices, 23968, v1);
  const double noRoot = oVC(242484), rNoRoot = oVC(242208), rRefused = oVC(242138);
  const double busy = oVC(242508), rBusy = oVC(242653), registered = oVC(242456);
  double e = sf18557(v1);
  if (Eq(e, noRoot)) {
    sf22818(242382);
    Store(v1, 100296, 90337);
    r7s = rNoRoot;
  } else if (Eq(Get(e, 125878), 128466)) {
    sf22818(242544);
    Store(v1, 100296, 90337);
    r7s = rRefused;
  } else if (Eq(g90682, busy)) {
    r7s = rBusy;
  } else {
    double n = sf21370(111894, 209335);
    if (CodeOf(n) == 0) {
      // no record could be made (a full store): nothing is registered
      r7s = rBusy;
    } else {
      Store(209698, 151214, n);
      Store(n, 125878, 210823);
      sfPrtWord(209493);
      sfPrtReal(n);
      g90682 = registered;
      sf18500(v1, 242283);
      Store(v1, 242283, n);
      Store(v1, 242481, 241988);
      r7s = 242521;
    }
  }
  return Leave(r7s);
}
