// The boundary crossing of a set of contact points: from the centroid of the
// points a ray is cast in the plane of the centroid and two of the points,
// along the push projected into that plane; the pair of points whose
// segment the ray crosses farthest out is the crossed boundary, and a test
// tells whether the push reaches it. The parameter word sets the globals
// that steer these words and the tipping words.
//
// A point word answers a new point or, when it cannot make one, its 'none'
// result; the words here tell the two apart by whether the answer is a
// point of the store, delete every point they make on every path and never
// touch their arguments. Each notes the node count on entry and sets it
// back before it returns.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace boundary_crossings {

using namespace library;
using namespace axis_word_literals;
using library_steps::IsPoint;


inline void DropIfPoint(double p) {
  if (IsPoint(p)) sfDelPoi(p);
}

}  // namespace boundary_crossings

// literals: 0 tolerance, 1 'none' result
double sf31123(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(boundary_crossings, 31123, v1, v2, v3, v4, v5, v6, v7);
  const double tol = Lit(kS31123, 0), none = Lit(kS31123, 1);
  double r7s = none;
  const double count = sfNodeCount();
  double far = sf31105(v1, v6);
  if (!IsPoint(far)) {
    sfSetNodeCount(count);
    return Leave(r7s);
  }
  sf30851(v1, v4, v5);
  sf31140(v1, v4, v5, tol);
  if (oifret == 1) {
    sfSetNodeCount(count);
    return Leave(r7s);
  }
  double q = sf29675(v2, v3);
  double p = sf30870(q);
  if (IsPoint(p)) {
    double d1 = sf30905(v1, p), R = sf30905(v1, far);
    sfLtReal(d1, tol);
    if (oifret != 1) {
      double k = sfmulti(sfdiv(R, d1), v7);
      double ax = sfPoiX(v1), ay = sfPoiY(v1), az = sfPoiZ(v1);
      r7s = sfNewPoi(sfplus(sfmulti(sfminus(sfPoiX(p), ax), k), ax), sfplus(sfmulti(sfminus(sfPoiY(p), ay), k), ay),
                     sfplus(sfmulti(sfminus(sfPoiZ(p), az), k), az));
    }
  }
  DropIfPoint(p);
  DropIfPoint(q);
  sfSetNodeCount(count);
  return Leave(r7s);
}

// literals: [437436] 'none' result, [437580] growth factor, [437526] try
// limit; block: 0 the switch literal of global 89250, 1 first factor, 2
// growth start, 3 try-counter start, 4 best-distance start
double sf31045(double v1, double v2, double v3, double v4) {
  VORN_ENTER(boundary_crossings, 31045, v1, v2, v3, v4);
  const double none = oVC(437436), growth = oVC(437580), limit = oVC(437526);
  const double sw = Lit(kS31045, 0), first = Lit(kS31045, 1), kStart = Lit(kS31045, 2);
  const double tStart = Lit(kS31045, 3), bestStart = Lit(kS31045, 4);
  double r7s = none;
  const double count = sfNodeCount();
  double push = v3, own = 0.0;
  if (Eq(g89250, sw)) {
    own = sfNewPoi(g89256, g89262, g89268);
    push = own;
  }
  double c0 = sf31114(v1);
  if (!IsPoint(c0)) {
    DropIfPoint(own);
    sfClearRing(v4);
    sfSetNodeCount(count);
    return Leave(r7s);
  }
  const double R = sf30905(c0, sf31105(c0, v1));
  double best = bestStart, bi = 0.0, bj = 0.0, bestP = 0.0;
  Walk(v1, [&](double i) {
    Walk(v1, [&](double j) {
      if (Eq(i, j)) return;
      sfLtInt(i, j);
      if (oifret == 1) return;
      double r = sf31123(c0, v2, push, i, j, v1, first);
      if (!IsPoint(r)) return;
      double k = kStart, tries = tStart;
      long turns = 0;
      for (;;) {
        sfLeReal(sf30905(c0, r), R);
        if (oifret != 1) break;
        tries = sfplus(tries, 1.0);
        sfGtReal(tries, limit);
        bool over = oifret == 1;
        // a try limit that the counter never passes still ends the search
        if (!over && ++turns > kLoopCap) {
          ErMsgN("Er.CrossingTryOvr=%ld", kLoopCap);
          over = true;
        }
        if (over) {
          sf22818(437550);
          sfDelPoi(r);
          r = 0.0;
          break;
        }
        sfDelPoi(r);
        k = sfmulti(k, growth);
        sfPrtWord(437605);
        sfTrWord(437605);
        r = sf31123(c0, v2, push, i, j, v1, k);
        if (!IsPoint(r)) break;
      }
      if (!IsPoint(r)) return;
      double p = sf31057(c0, r, i, j);
      sfDelPoi(r);
      if (!IsPoint(p)) return;
      double dist = sf30905(c0, p);
      sfGeReal(dist, best);
      if (oifret == 1) {
        best = dist;
        bi = i;
        bj = j;
        DropIfPoint(bestP);
        bestP = sf29590(p);
      }
      sfDelPoi(p);
    });
  });
  sfClearRing(v4);
  if (IsPoint(bestP)) {
    sfApndVal(bi, v4);
    sfApndVal(bj, v4);
    r7s = bestP;
  }
  sfDelPoi(c0);
  DropIfPoint(own);
  sfSetNodeCount(count);
  return Leave(r7s);
}

// literals: [435680] and [435715] condition and result for an empty ring,
// [435840] and [436187] for no ray point, [436199] and [436206] 'inside',
// [436218] and [436225] 'outside'; block: 0 the factor given to sf31123
double sf31132(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(boundary_crossings, 31132, v1, v2, v3, v4, v5, v6);
  const double emptyIf = oVC(435680), emptyR = oVC(435715), noRayIf = oVC(435840), noRayR = oVC(436187);
  const double inIf = oVC(436199), inR = oVC(436206), outIf = oVC(436218), outR = oVC(436225);
  const double factor = Lit(kS31132, 0);
  const double count = sfNodeCount();
  double c0 = sf31114(v6);
  if (!IsPoint(c0)) {
    sfSetNodeCount(count);
    oifret = CodeOf(emptyIf);
    return Leave(emptyR);
  }
  double q = sf29675(c0, v3);
  double r = sf31123(c0, v2, v3, v4, v5, v6, factor);
  if (!IsPoint(r)) {
    sfDelPoi(c0);
    DropIfPoint(q);
    sfSetNodeCount(count);
    oifret = CodeOf(noRayIf);
    return Leave(noRayR);
  }
  double foot = sf30914(c0, r, q);
  double D1 = sf30905(c0, v1), D2 = sf30905(c0, foot);
  sfDelPoi(c0);
  DropIfPoint(q);
  sfDelPoi(r);
  DropIfPoint(foot);
  sfSetNodeCount(count);
  sfLeReal(D2, D1);
  bool inside = oifret == 1;
  oifret = CodeOf(inside ? inIf : outIf);
  r7s = inside ? inR : outR;
  return Leave(r7s);
}

// literals: [440535] the time step; block: 0 the value of global 89520, 1-25
// the values of the other globals in the order below (89268 aside), 26 and
// 27 the two literals whose difference global 89268 takes
double sf31412(double v1, double v2) {
  VORN_ENTER(boundary_crossings, 31412, v1, v2);
  (void)v1;
  (void)v2;
  const double step = oVC(440535);
  double L[28];
  for (UL k = 0; k < 28; k++) L[k] = Lit(kS31412, k);
  double r7s = 0.0;
  g89520 = L[0];
  Store(kScene, kPeriod, step);
  sfDelAtr(kScene, kBudget);
  sf18500(kScene, kBudget);
  Store(kScene, kBudget, step);
  double* const globals[] = {&g89152, &g89158, &g89175, &g89181, &g89187, &g89193, &g89222, &g89230, &g89250,
                             &g89256, &g89262, &g89297, &g89305, &g89324, &g89332, &g89351, &g89358, &g89365,
                             &g89372, &g89401, &g89408, &g89415, &g89422, &g89451, &g89100};
  UL k = 1;
  for (double* g : globals) *g = L[k++];
  g89268 = sfminus(L[26], L[27]);
  return Leave(r7s);
}
