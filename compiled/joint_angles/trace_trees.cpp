// The record trace tree: one node for each record that takes part in a
// derivation, joined by the link attribute 104685, the roots listed under
// 329262 of the fixed object 329012 in the order they were added. A node
// (made by sfNewRing) holds its record (328637), its kind word (325391), a
// number given when it was made (320646) and values attached later (145283).
// The tree is only looked at: it is written to the trace file on request.
//
// The walks over a tree go through sf24208, which takes each node once
// whatever the links hold; the climb of sf28020 keeps the ancestors it has
// passed and ends, with a report, where one comes round again.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace trace_trees {

using namespace library;

constexpr double kRootOwner = 329012, kRoots = 329262, kRec = 328637, kTreeKind = 325391, kNum = 320646;
constexpr double kTreeValue = 145283;

using library::Marked;

// A new node of record a and kind word w; 0 when the store is full.
inline double NewNode(double a, double w) {
  double n = sfNewRing();
  if (CodeOf(n) == 0) return 0.0;
  Store(n, kRec, a);
  Store(n, kTreeKind, w);
  return n;
}

}  // namespace trace_trees

double sf28042(double v1, double v2) {
  VORN_ENTER(trace_trees, 28042, v1, v2);
  const double off = oVC(335967), noKind = oVC(335972), no352 = oVC(336005), noB = oVC(336010);
  const double kOther = oVC(336084), bPlain = oVC(336122), noAnc = oVC(336167), noNode = oVC(336191);
  do {
    if (Eq(g90264, off)) break;
    double k = sf21218(v1, 94702);
    if (Eq(k, noKind)) break;
    if (Marked(k, 329071)) {
      double n = sfNewRing();
      if (CodeOf(n) == 0) break;
      Store(kRootOwner, kRoots, n);
      Store(n, kRec, v1);
      Store(n, kTreeKind, 329071);
      sfTrWord(335980);
      break;
    }
    double w = Get(k, 329071);
    if (Eq(w, 335986) || Eq(w, 335992) || Eq(w, 335998)) {
      double n = sfNewRing();
      if (CodeOf(n) == 0) break;
      Store(kRootOwner, kRoots, n);
      Store(n, kTreeKind, w);
      Store(n, kRec, v1);
      Store(n, kNum, v2);
      sfTrWord(336003);
      sfTrNum(n);
      sfTrNum(v2);
    }
    if (!Eq(Get(k, 321352), no352) && !Eq(v2, noB)) {
      sfPrtWord(336034);
      double n = sfNewRing(), m = sfNewRing();
      if (CodeOf(n) == 0 || CodeOf(m) == 0) {  // a full store: neither is kept
        if (CodeOf(m) != 0) oValiDelRing(CodeOf(m));
        if (CodeOf(n) != 0) oValiDelRing(CodeOf(n));
        break;
      }
      Store(n, kLink, m);
      Store(m, kRec, v2);
      Store(m, kTreeKind, 329471);
      Store(n, kRec, v1);
      Store(n, kTreeKind, 329471);
      Store(kRootOwner, kRoots, n);
      sfTrWord(336079);
      sfPrtRingWords(n);
      sfPrtWord(135084);
      sf28028(n);
    } else if (!Eq(k, kOther) && Eq(v2, bPlain)) {
      double p = sf22744(v1);
      if (Eq(p, noAnc)) break;
      double q = sf28009(p);
      if (Eq(q, noNode)) break;
      double n = NewNode(v1, 336207);
      if (CodeOf(n) == 0) break;
      Store(q, kLink, n);
      sfTrWord(336228);
    }
  } while (false);
  return Leave(0.0);
}

double sf28009(double v1) {
  VORN_ENTER(trace_trees, 28009, v1);
  const double none = oVC(329312), rootGo = oVC(329437), nodeGo = oVC(329562), noRec = oVC(328862);
  double found = none;
  double R = Ring(), T = Ring();
  Values(kRootOwner, kRoots, R);
  Walk(R, [&](double r) {
    if (!Eq(found, rootGo)) return;
    sf24208(r, T);
    Walk(T, [&](double w) {
      if (!Eq(found, nodeGo)) return;
      double x = Get(w, kRec);
      if (!Eq(x, noRec) && Eq(x, v1)) found = w;
    });
  });
  Drop(T);
  Drop(R);
  return Leave(found);
}

double sf28035(double v1, double v2) {
  VORN_ENTER(trace_trees, 28035, v1, v2);
  const double off = oVC(330391), none = oVC(324852);
  if (!Eq(g90264, off)) {
    double n = sf28009(v1);
    if (!Eq(n, none)) {
      Store(n, kTreeValue, v2);
      double w = Get(n, kTreeKind);
      if (Eq(w, 329071) || (Eq(w, 329471) && Eq(FirstHolder(n, kRoots), kRootOwner))) sf28028(n);
    }
  }
  return Leave(0.0);
}

double sf28028(double v1) {
  VORN_ENTER(trace_trees, 28028, v1);
  const double n0 = oVC(331256), step = oVC(10289);
  sfTrCRLF();
  sfTrWord(326385);
  sf22805(v1);
  sfTrCRLF();
  for (double w : {331720, 331613, 331559, 331532, 331423, 331398, 331336, 331278}) sfTrWord(w);
  double T = Ring(), C = Ring();
  sf24208(v1, T);
  double num = n0;
  Walk(T, [&](double o) {
    num = sfplus(num, step);
    sfTrCRLF();
    sfTrNum(num);
    sf22805(o);
    sfTrWord(331613);
    Values(o, kLink, C);
    Walk(C, [&](double c) { sfTrNum(sf19986(T, c)); });
    sfTrWord(Get(o, kTreeKind));
    double rec = Get(o, kRec);
    sf22805(rec);
    sf22805(sf21218(rec, 94702));
    sfTrWord(331398);
    sf22805(Get(o, kTreeValue));
    sfTrReal(Get(o, kNum));
  });
  Drop(C);
  Drop(T);
  return Leave(0.0);
}

double sf28051() {
  VORN_ENTER(trace_trees, 28051);
  double R = Ring();
  Values(kRootOwner, kRoots, R);
  Walk(R, [&](double r) { sf28028(r); });
  Drop(R);
  return Leave(0.0);
}

double sf28020(double v1, double v2) {
  VORN_ENTER(trace_trees, 28020, v1, v2);
  const double none = oVC(331773);
  sfClearRing(v2);
  Visited seen;
  seen.Seen(v1);
  double a = v1;
  for (;;) {
    a = sf22744(a);
    if (Eq(a, none) || CodeOf(a) == 0) break;
    if (seen.Seen(a)) {  // the marked ancestors come round: the chain so far
      ErMsgN("Er.MarkedChainOvr=%ld", (long)seen.seen.size());
      break;
    }
    sfApndVal(a, v2);
  }
  return Leave(0.0);
}
