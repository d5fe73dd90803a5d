// Link closure and link-chain walks.
//
// The values of an object under 104685 are its children; its parent is the
// first object that holds it there. sf24208 collects an object with
// everything below it, breadth first; sf23835, sf23905 and sf23934 walk up
// to a marked ancestor; sf23626, sf23617 and sf23850 test the children of
// objects. None of them stores or deletes a triple.
//
// Links are meant to form trees, but nothing in the store keeps a cycle out.
// sf24208 expands each object only the first time it is reached (on links
// without a cycle that gives the same ring, in the same order), so a cycle
// below the start adds nothing and the walk ends; the upward walks keep the
// objects they have passed and stop, reported, where the parents close a
// cycle.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace link_closure_walks {

using namespace library;

using library::Marked;
}  // namespace link_closure_walks

double sf24208(double v1, double v2) {
  VORN_ENTER_ANSWER(link_closure_walks, 24208, v1, v2);
  const double none = oVC(213392), rNone = oVC(213111), endCount = oVC(213136), rEnd = oVC(213161);
  sfClearRing(v2);
  if (Eq(v1, none)) {
    r7s = rNone;
    return Leave(r7s);
  }
  double cur = Ring(), next = Ring();
  sfApndVal(v1, cur);
  sfApndVal(v1, v2);
  Visited expanded;
  for (;;) {
    sfClearRing(next);
    Walk(cur, [&](double x) {
      if (expanded.Seen(x)) return;
      AddValues(x, 104685, next);
      sfUniqAry(next);
    });
    // The end count ends the walk; an empty level ends it too, whatever
    // that count holds, since every later level would be empty as well.
    double n = sfRingLen(next);
    if (Eq(n, endCount) || Eq(n, 0)) {
      r7s = rEnd;
      break;
    }
    sfCpyAry(next, cur);
    sfApA(next, v2);
    sfUniqAry(v2);
  }
  Drop(next);
  Drop(cur);
  return Leave(r7s);
}

double sf23835(double v1, double v2) {
  VORN_ENTER_ANSWER(link_closure_walks, 23835, v1, v2);
  const double none = oVC(212516), noParent = oVC(208559);
  sfClearRing(v2);
  if (!Eq(v1, none)) {
    double x = v1;
    Visited seen;
    for (long steps = 1;; steps++) {
      if (seen.Seen(x)) {
        ErMsgN("Er.MarkedPathOvr=%ld", steps);
        break;
      }
      sfApndVal(x, v2);
      if (Marked(x, 104140)) break;
      x = Parent(x);
      if (Eq(x, noParent)) break;
    }
  }
  return Leave(r7s);
}

double sf23905(double v1) {
  VORN_ENTER_ANSWER(link_closure_walks, 23905, v1);
  const double noParent = oVC(212597), rNoParent = oVC(212654), rMarked = oVC(210385);
  const double noObject = oVC(212694);
  double x = v1;
  Visited seen;
  seen.Seen(x);
  for (long steps = 1;; steps++) {
    x = Parent(x);
    if (Eq(x, noParent)) {
      r7s = rNoParent;
      break;
    }
    if (Marked(x, 161949)) {
      r7s = rMarked;
      break;
    }
    if (!Eq(Get(x, 210415), noObject)) {
      r7s = x;
      break;
    }
    // the parents close a cycle: no ancestor has the value
    if (seen.Seen(x)) {
      ErMsgN("Er.LinkedAncestorOvr=%ld", steps);
      r7s = rNoParent;
      break;
    }
  }
  return Leave(r7s);
}

double sf23626(double v1) {
  VORN_ENTER_ANSWER(link_closure_walks, 23626, v1);
  const double start = oVC(209205), stop = oVC(210954), wanted = oVC(210979), hit = oVC(211004);
  double C = Ring();
  Values(v1, 104685, C);
  double flag = start;
  Walk(C, [&](double c) {
    if (Eq(flag, stop)) return;
    if (Eq(Get(c, 100296), wanted)) flag = hit;
  });
  Drop(C);
  oifret = CodeOf(flag);
  r7s = flag;
  return Leave(r7s);
}

double sf23617(double v1) {
  VORN_ENTER_ANSWER(link_closure_walks, 23617, v1);
  const double noChild = oVC(209439), ifFail = oVC(210889), rFail = oVC(209805);
  const double ifHit = oVC(209664), rHit = oVC(210114), ifMiss = oVC(210414), rMiss = oVC(210589);
  double verdict = Get(v1, 100296), answer = Get(v1, 112378), first = Get(v1, 104685);
  double type = Get(v1, 105040), mark = Get(v1, 161949);
  bool holds = Eq(type, 104736) && Eq(verdict, 90337) && Eq(answer, 94253) && !Eq(first, noChild) &&
               Eq(mark, 161949);
  if (!holds) {
    r7s = rFail;
    oifret = CodeOf(ifFail);
  } else {
    sf23626(v1);
    if (oifret == 1) {
      r7s = rHit;
      oifret = CodeOf(ifHit);
    } else {
      r7s = rMiss;
      oifret = CodeOf(ifMiss);
    }
  }
  UL cond = oifret;
  sDSR();
  oifret = cond;
  return r7s;
}

double sf23850(double v1) {
  VORN_ENTER_ANSWER(link_closure_walks, 23850, v1);
  const double start = oVC(212674), found0 = oVC(207385), pathStop = oVC(211494);
  const double childStop = oVC(212693), wanted = oVC(207714), hit = oVC(212197);
  double P = Ring(), C = Ring();
  sf23835(v1, P);
  double flag = start, found = found0;
  Walk(P, [&](double x) {
    if (Eq(flag, pathStop)) return;
    Values(x, 104685, C);
    Walk(C, [&](double c) {
      if (Eq(flag, childStop)) return;
      if (Eq(Get(c, 100296), wanted)) {
        flag = hit;
        found = x;
      }
    });
  });
  Drop(C);
  Drop(P);
  r7s = found;
  return Leave(r7s);
}

double sf23934(double v1) {
  VORN_ENTER_ANSWER(link_closure_walks, 23934, v1);
  const double noEnd = oVC(212528), ifNoEnd = oVC(208528), rNoEnd = oVC(212870);
  const double wanted = oVC(210535), rYes = oVC(210119), rNo = oVC(207360);
  double e = sf18557(v1);
  if (Eq(e, noEnd)) {
    sf22818(210269);
    r7s = rNoEnd;
    oifret = CodeOf(ifNoEnd);
  } else {
    r7s = Eq(Get(e, 208945), wanted) ? rYes : rNo;
    oifret = CodeOf(r7s);
  }
  UL cond = oifret;
  sDSR();
  oifret = cond;
  return r7s;
}
