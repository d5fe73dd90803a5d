// Node-tree words and the sample tree.
//
// Trees of node objects linked by 104685 (the children of o are its values,
// the parent of o the first holder of o), whose nodes carry a class (105040:
// 129488 and 131247 are the classes these words follow), a node kind (112378)
// and a status (124191). sf20035 loads a sample tree of thirteen nodes; the
// collecting words gather a node's ancestors and what hangs below them, the
// descendants with status 127452, or all descendants; sf20083 climbs to the
// nearest ancestor of kind 112342.
//
// Every collection keeps the nodes it has taken and takes none twice, and
// every climb keeps the nodes it has passed, so links that close a cycle end
// the walk instead of running it for ever.
#include "compiled/library/library.h"

namespace node_trees {
using namespace library;

// A class that the tree words follow.
inline bool TreeClass(double c) { return Eq(c, 129488) || Eq(c, 131247); }

}  // namespace node_trees

double sf20035() {
  VORN_ENTER_ANSWER(node_trees, 20035);
  struct Node {
    double code;
    double children[2];
    double kind;  // 0: a leaf, which has none
    double sort, cls;
  };
  static const Node kTree[13] = {
      {133768, {134764, 127790}, 94253, 129373, 129488},
      {134764, {133538, 132560}, 94253, 129373, 129488},
      {127790, {0, 0}, 0, 133935, 129488},
      {133538, {134435, 0}, 94253, 129373, 129488},
      {132560, {128541, 133468}, 94253, 129373, 129488},
      {134435, {0, 0}, 0, 133935, 129488},
      {128541, {132814, 133439}, 112342, 129373, 129488},
      {133468, {0, 0}, 0, 133935, 129488},
      {132814, {133223, 0}, 94253, 129373, 129488},
      {133439, {133273, 133343}, 112342, 129373, 131247},
      {133223, {0, 0}, 0, 133935, 129488},
      {133273, {0, 0}, 0, 133935, 131247},
      {133343, {0, 0}, 0, 133935, 131247},
  };
  Store(133768, 104140, 104140);
  for (const Node& n : kTree)
    for (double c : n.children)
      if (c != 0) Store(n.code, 104685, c);
  for (const Node& n : kTree) {
    if (n.kind != 0) Store(n.code, 112378, n.kind);
    Store(n.code, 126028, n.sort);
    Store(n.code, 105040, n.cls);
  }
  return Leave(r7s);
}

double sf20018(double v1, double v2) {
  VORN_ENTER(node_trees, 20018, v1, v2);
  const double r1 = oVC(133233), r2 = oVC(133283), r3 = oVC(133358), r4 = oVC(133568), other = oVC(133593);
  double r7s = other;
  if (Eq(v1, 133223))
    r7s = r1;
  else if (Eq(v1, 133273))
    r7s = r2;
  else if (Eq(v1, 133343))
    r7s = r3;
  else if (Eq(v1, 133468))
    r7s = r4;
  return Leave(r7s);
}

double sf20027(double v1, double v2) {
  VORN_ENTER(node_trees, 20027, v1, v2);
  const double fixed = oVC(134328);
  return Leave(fixed);
}

double sf20043(double v1, double v2) {
  VORN_ENTER(node_trees, 20043, v1, v2);
  const double stopAt = oVC(134808), noParent = oVC(132148), doneLen = oVC(127037), skipClass = oVC(126215);
  double E = Ring(), N = Ring(), C = Ring();
  sfClearRing(v2);
  double x = v1;
  Visited climbed;
  for (long k = 1;; k++) {
    if (Eq(x, stopAt)) break;
    if (climbed.Seen(x)) {
      ErMsgN("Er.TreeClimbOvr=%ld", k);
      break;
    }
    sfApndVal(x, v2);
    x = FirstHolder(x, 104685);
    if (Eq(x, noParent) || CodeOf(x) == 0) break;
  }
  sfCpyAry(v2, E);
  // level by level: the children of the last level not taken yet
  while (!Eq(sfRingLen(E), doneLen) && !(sfIsEmpty(E), oifret == 1)) {
    sfClearRing(N);
    Walk(E, [&](double y) {
      Values(y, 104685, C);
      if (Eq(Get(y, 112378), 112342)) return;
      Walk(C, [&](double z) {
        double c = Get(z, 105040);
        if (Eq(c, skipClass) || !TreeClass(c)) return;
        if (Eq(Get(z, 124191), 128731)) return;
        if (sfIsMember(z, v2), oifret == 1) return;
        if (sfIsMember(z, N), oifret == 1) return;
        sfApndVal(z, N);
      });
    });
    sfApA(N, v2);
    sfCpyAry(N, E);
  }
  double r7s = v2;
  sDSR();
  Drop(E);
  Drop(N);
  Drop(C);
  return r7s;
}

double sf20050(double v1, double v2) {
  VORN_ENTER(node_trees, 20050, v1, v2);
  sfClearRing(v2);
  Walk(v1, [&](double x) {
    if (Eq(Get(x, 112378), 112342)) sfApndVal(x, v2);
  });
  return Leave(v2);
}

double sf20058(double v1, double v2) {
  VORN_ENTER(node_trees, 20058, v1, v2);
  const double doneLen = oVC(134152), fStart = oVC(134277), fStop = oVC(134602), fFound = oVC(132506);
  const double skipClass = oVC(125087);
  double F = Ring(), N = Ring(), C = Ring();
  sfClearRing(v2);
  sfApndVal(v1, F);
  Visited taken;
  taken.Seen(v1);
  while (!Eq(sfRingLen(F), doneLen) && !(sfIsEmpty(F), oifret == 1)) {
    sfClearRing(N);
    Walk(F, [&](double x) {
      double k = Get(x, 112378);
      Values(x, 104685, C);
      double f = fStart;
      Walk(C, [&](double z) {
        sfAnd(sfEqint(k, 112342), sfEqint(f, fStop));
        if (oifret == 1) return;
        double c = Get(z, 105040);
        if (Eq(c, skipClass) || !TreeClass(c)) return;
        double st = Get(z, 124191);
        if (Eq(st, 128731)) return;
        if (Eq(st, 127452) && !taken.Seen(z)) {
          sfApndVal(z, N);
          f = fFound;
        }
      });
    });
    sfApA(N, v2);
    sfCpyAry(N, F);
  }
  double r7s = v2;
  sDSR();
  Drop(F);
  Drop(N);
  Drop(C);
  return r7s;
}

double sf20066(double v1, double v2) {
  VORN_ENTER(node_trees, 20066, v1, v2);
  const double doneLen = oVC(134636), done = oVC(134661);
  double F = Ring(), N = Ring(), D = Ring();
  sfPrtWord(132675);
  sfClearRing(v2);
  sfClearRing(F);
  sfApndVal(v1, F);
  sfApndVal(v1, v2);
  for (;;) {
    sfClearRing(N);
    Walk(F, [&](double x) {
      AddValues(x, 104685, N);
      sfUniqAry(N);
    });
    // a node taken before is not taken again: links that close a cycle end
    // the walk
    sfCpyAry(N, D);
    Walk(D, [&](double y) {
      if (!TreeClass(Get(y, 105040)) || (sfIsMember(y, v2), oifret == 1)) sfRemoveVal(y, N);
    });
    if (Eq(sfRingLen(N), doneLen) || (sfIsEmpty(N), oifret == 1)) break;
    sfCpyAry(N, F);
    sfApA(N, v2);
    sfUniqAry(v2);
  }
  double r7s = done;
  sDSR();
  Drop(F);
  Drop(N);
  Drop(D);
  return r7s;
}

double sf20075(double v1) {
  VORN_ENTER(node_trees, 20075, v1);
  const double fStart = oVC(135508), fOpen = oVC(133440), skipClass = oVC(134124), none = oVC(132475);
  const double fFound = oVC(134730);
  double C = Ring();
  Values(v1, 104685, C);
  double f = fStart, r = none;
  Walk(C, [&](double z) {
    if (!Eq(f, fOpen)) return;
    double c = Get(z, 105040);
    if (Eq(c, skipClass) || !TreeClass(c)) return;
    double st = Get(z, 124191);
    sfOr(sfEqint(st, 127452), sfEqint(st, 132648));
    if (oifret == 1) {
      r = z;
      f = fFound;
    }
  });
  double r7s = r;
  sDSR();
  Drop(C);
  return r7s;
}

double sf20083(double v1) {
  VORN_ENTER(node_trees, 20083, v1);
  const double noParent = oVC(135470), noneRet = oVC(133619), stopClass = oVC(132598);
  const double stopRet = oVC(132554), otherRet = oVC(133104);
  double r7s = noneRet;
  double a = v1;
  Visited climbed;
  climbed.Seen(a);
  for (long k = 1;; k++) {
    a = FirstHolder(a, 104685);
    if (Eq(a, noParent) || CodeOf(a) == 0) {
      r7s = noneRet;
      break;
    }
    if (climbed.Seen(a)) {
      ErMsgN("Er.TreeClimbOvr=%ld", k);
      r7s = noneRet;
      break;
    }
    double c = Get(a, 105040);
    if (Eq(c, stopClass)) {
      r7s = stopRet;
      break;
    }
    if (!TreeClass(c)) {
      r7s = otherRet;
      break;
    }
    if (Eq(Get(a, 112378), 112342)) {
      r7s = a;
      break;
    }
  }
  return Leave(r7s);
}
