// Chain depth, list positions and the enumeration-node step.
//
// sf19970 counts the steps from an object up to the root of its chain (the
// object above o is the first holder of o under 104685; a root carries the
// root mark 104140). sf20002 makes the root of a tree of enumeration nodes for
// a list of elements and a mode and runs the record procedures from it, which
// call sf20009 for each node: a node gets one child for each element its
// chain has not chosen yet (all of them in mode 132357, only those after the
// node's own element in mode 132267), up to the depth of the list's length.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace enumeration_nodes {
using namespace library;
}  // namespace enumeration_nodes

double sf19970(double v1) {
  VORN_ENTER(enumeration_nodes, 19970, v1);
  const double countStart = oVC(128532), noAbove = oVC(127270), step = oVC(10289), most = oVC(129280);
  double count = countStart;
  double a = v1;
  // Links that close a cycle would climb for ever: an object met again ends
  // the climb with a report.
  Visited seen;
  seen.Seen(a);
  for (long k = 1;; k++) {
    if (Eq(Get(a, 104140), 104140)) break;
    a = FirstHolder(a, 104685);
    if (Eq(a, noAbove) || CodeOf(a) == 0) {
      sfPrtWord(122039);
      break;
    }
    if (seen.Seen(a)) {
      ErMsgN("Er.ChainDepthOvr=%ld", k);
      break;
    }
    count = sfplus(count, step);
    if (sfGtInt(count, most), oifret == 1) {
      sfPrtWord(129949);
      break;
    }
  }
  return Leave(count);
}

double sf19977(double v1, double v2) {
  VORN_ENTER(enumeration_nodes, 19977, v1, v2);
  double d = sf19970(v1);
  sfPrtWord(128763);
  sfPrtReal(d);
  sfGeInt(d, v2);
  return Leave(oifret == 1 ? 103510 : 90337);
}

double sf19986(double v1, double v2) {
  VORN_ENTER_ANSWER(enumeration_nodes, 19986, v1, v2);
  const double noValue = oVC(128777), noValueRet = oVC(125006), iStart = oVC(131180);
  const double notIn = oVC(127705), step = oVC(10289);
  if (Eq(v2, noValue)) {
    r7s = noValueRet;
  } else {
    double i = iStart, pos = notIn;
    Walk(v1, [&](double v) {
      i = sfplus(i, step);
      if (Eq(v, v2)) pos = i;
    });
    r7s = pos;
  }
  return Leave(r7s);
}

double sf19995(double v1, double v2) {
  VORN_ENTER(enumeration_nodes, 19995, v1, v2);
  sfCpyAry(v1, v2);
  return Leave(sfRingLen(v2));
}

double sf20002(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(enumeration_nodes, 20002, v1, v2, v3);
  const double empty = oVC(125754);
  double T = Ring();
  sfClearRing(v3);
  double r = sf18654(129163);
  Store(r, 99916, 99916);
  Store(r, 99441, v2);
  Store(r, 126028, 129373);
  Store(r, 112378, 94253);
  double n = sf19995(v1, T);
  if (Eq(n, empty)) {
    Store(r, 100296, 90337);
    r7s = 127809;
  } else {
    Store(r, 99691, n);
    Walk(T, [&](double v) { Store(r, 99566, v); });
    Store(r, 125878, 128466);
    sf18619(r);
    sf19618(r, v3);
  }
  sDSR();
  Drop(T);
  return r7s;
}

namespace enumeration_nodes {
// A new child of node a for element x; `after` runs right after its element
// is stored.
template <class F>
void MakeChild(double a, double x, F&& after) {
  double c = sfNewRing();
  Store(a, 104685, c);
  Store(c, 99816, x);
  after();
  Store(c, 126028, 129373);
  Store(c, 112378, 94253);
  Store(c, 99916, 99916);
  Store(c, 105040, 112351);
}

// The finished sibling of node a, under a's parent.
inline void MakeClosingSibling(double a, double noParent, double noElement) {
  double p = FirstHolder(a, 104685);
  if (Eq(p, noParent)) sfPrtWord(132306);
  double e2 = Get(a, 99816);
  if (Eq(e2, noElement)) sfPrtWord(132331);
  double s = sfNewRing();
  Store(p, 104685, s);
  Store(s, 100296, 103510);
  Store(s, 99816, e2);
  Store(s, 126028, 129373);
  Store(s, 112378, 94253);
  Store(s, 99916, 99916);
  Store(s, 105040, 112351);
}

}  // namespace enumeration_nodes

double sf20009(double v1) {
  VORN_ENTER_ANSWER(enumeration_nodes, 20009, v1);
  const double noRoot = oVC(132230), allChosen = oVC(132235), noElement = oVC(132240);
  const double noElementPos = oVC(132244), fStart = oVC(132249), firstPos = oVC(132270);
  const double fFirst = oVC(132274), noPos = oVC(132280), fSibling = oVC(132284), fAfter = oVC(132333);
  const double noParent = oVC(132296), noOwn = oVC(132315), fDone = oVC(132359);
  double E = Ring(), C = Ring(), F = Ring();
  double t = sf18557(v1);
  if (Eq(t, noRoot)) {
    Store(v1, 100296, 90337);
    r7s = 127809;
  } else if (sfGtInt(sf19970(v1), Get(t, 99691)), oifret == 1) {
    Store(v1, 100296, 103510);
    r7s = 127809;
  } else {
    sf18962(v1, 99566, E);
    sf18962(v1, 99816, C);
    sfAryDiff(E, C, F);
    if (Eq(sfRingLen(F), allChosen)) {
      Store(v1, 100296, 103510);
      r7s = 127809;
    } else {
      double e = Get(v1, 99816);
      double pos = Eq(e, noElement) ? noElementPos : sf19986(E, e);
      double mode = Get(t, 99441);
      double f = fStart;
      Walk(F, [&](double x) {
        double px = sf19986(E, x);
        // rules 1 and 2 exclude each other: an element gets one child
        if (Eq(mode, 132267) && Eq(pos, firstPos)) {
          MakeChild(v1, x, [&] { f = fFirst; });
        } else if (Eq(mode, 132267) && (sfGtInt(px, pos), oifret == 1) && !Eq(pos, noPos)) {
          if (Eq(f, fSibling)) MakeClosingSibling(v1, noParent, noOwn);
          MakeChild(v1, x, [&] { f = fAfter; });
        }
        if (Eq(mode, 132357)) MakeChild(v1, x, [] {});
      });
      if (Eq(mode, 132267) && Eq(f, fDone)) {
        Store(v1, 100296, 103510);
        r7s = 127809;
      } else {
        r7s = 111237;
      }
    }
  }
  sDSR();
  Drop(E);
  Drop(C);
  Drop(F);
  return r7s;
}
