// The top of a link chain, the frame matrix of two frames given as points,
// a node written to the trace file, one range correction of an angle and the
// redraw of two graphic windows.
//
// The climb of sf30981 follows the first parent of each object. Links are
// meant to form trees, but nothing in the store keeps a cycle out: the climb
// keeps the objects it has passed, and an object met a second time ends it
// as the step limit does, with the message and the error result.
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/library/library.h"

namespace chain_roots {
using namespace library;
using library_literals::Lit;
}  // namespace chain_roots

double sf30981(double v1) {
  VORN_ENTER_ANSWER(chain_roots, 30981, v1);
  const double none = oVC(418530), rNone = oVC(418320), start = Lit(30981, 2), limit = oVC(418485);
  const double rError = oVC(418470);
  if (Eq(v1, none)) {
    return Leave(rNone);
  }
  double cur = v1, k = start;
  Visited passed;
  passed.Seen(cur);
  for (long turns = 0;; turns++) {
    double prev = cur;
    double parent = FirstHolder(cur, 104685);
    if (CodeOf(parent) == 0) {
      r7s = prev;
      break;
    }
    cur = parent;
    k = sfplus(k, 1);
    if (sfGtInt(k, limit) == 1 || passed.Seen(cur) || turns >= kLoopCap) {
      sfPrtWord(418707);
      r7s = rError;
      break;
    }
  }
  return Leave(r7s);
}

double sf25473(double v1, double v2) {
  VORN_ENTER(chain_roots, 25473, v1, v2);
  double S = Ring(), M = Ring();
  sfClearRing(v2);
  sfApndMatrix(M);
  double count = sfNodeCount();
  Walk(v1, [&](double p) { sfApndNum(sfNewNode(sfPoiX(p), sfPoiY(p), sfPoiZ(p)), S); });
  sfRbeAxToAx(S);
  sfDelSubRings(S);
  sfApndMatrix(v2);
  sfSetNodeCount(count);
  sfAryToRbe(M);
  Drop(M, true);
  Drop(S);
  return Leave(0.0);
}

double sf30973(double v1) {
  using namespace chain_roots;
  VORN_STANDIN(30973, v1);
  sfTrReal(sfNodeX(v1));
  sfTrReal(sfNodeY(v1));
  sfTrReal(sfNodeZ(v1));
  return 0.0;
}

double sf30159(double v1) {
  using namespace chain_roots;
  VORN_STANDIN(30159, v1);
  const double low = Lit(30159, 0), up = Lit(30159, 1), high = Lit(30159, 2), down = Lit(30159, 3);
  double a = v1;
  if (sfLtReal(a, low) == 1) a = sfplus(a, up);
  if (sfGeReal(a, high) == 1) a = sfminus(a, down);
  return a;
}

double sf30166() {
  using namespace chain_roots;
  VORN_STANDIN(30166);
  const double w1 = Lit(30166, 0), w2 = Lit(30166, 1), done = Lit(30166, 2);
  sfCLRW(w1);
  sfDrawAllPlanesWin(w2);
  return done;
}
