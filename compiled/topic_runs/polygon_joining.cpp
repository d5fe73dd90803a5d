// Joining a carried polygon to the polygons above it on its chain.
//
// The polygons here hold their edges under 260221, whose ends stand under
// 130918. The border edges of a set of polygons are found by comparing the
// ends of every edge with those of every other edge by position. Joining
// pairs each own edge of the polygon with the border edges it meets; in the
// status that rewrites the polygon, the polygon takes over the border edges
// in place of its paired own edges, which are taken apart.
#include "compiled/topic_runs/shape_steps.h"

double sf26421(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26421, v1, v2, v3);
  {
    OwnRings own;
    double T = own.New();
    Walk(v3, [&](double x) { sfApndVal(Eq(x, v1) ? v2 : x, T); });
    sfCpyAry(T, v3);
  }
  return Leave(v3);
}

double sf26446(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26446, v1, v2, v3);
  const double dStart = oVC(278366), dDone = oVC(264970), meets = oVC(266290), dMet = oVC(266325);
  const double dKeep = oVC(266360);
  {
    OwnRings own;
    double ALL = own.New();
    Walk(v1, [&](double p) {
      AddValues(p, 260221, ALL);
      sfUniqAry(ALL);
    });
    sfClearRing(v3);
    Walk(ALL, [&](double e) {
      double d = dStart;
      Walk(ALL, [&](double g) {
        if (Eq(g, e)) return;
        if (Eq(d, dDone)) return;
        if (Eq(sf26609(e, g), meets)) d = dMet;
      });
      if (Eq(d, dKeep)) sfApndVal(e, v3);
    });
  }
  return Leave(v3);
}

double sf26797(double v1) {
  VORN_ENTER_ANSWER(shape_steps, 26797, v1);
  const double noPolygon = oVC(277617), rNoPolygon = oVC(274651), alone = oVC(278031);
  const double rAlone = oVC(276281), unread = oVC(277656), rNoBorder = oVC(275281);
  const double statusStart = oVC(274656), stStart = oVC(268762), flStart = oVC(277166);
  const double stSkip1 = oVC(275566), stSkip2 = oVC(274591);
  const double pairS1 = oVC(270536), pairS2 = oVC(277967), stPaired = oVC(272434);
  const double nearS1 = oVC(273936), nearS2 = oVC(277061), stNear = oVC(271686);
  const double flS1 = oVC(275181), flSet = oVC(269481);
  const double stA = oVC(268331), statusA = oVC(276426), stB = oVC(271326), statusB = oVC(274546);
  const double flC = oVC(277671), stC = oVC(271186), statusC = oVC(275161), rewrite = oVC(275841);
  {
    OwnRings own;
    double f = Get(v1, 273134);
    if (Eq(f, noPolygon)) {
      Show(274401);
      r7s = rNoPolygon;
    } else {
      double OWN = own.ValuesOf(f, 260221);
      double CHAIN = own.New();
      sf25431(v1, 273134, 273334, 273334, CHAIN);
      if (Eq(Len(CHAIN), alone)) {
        r7s = rAlone;
      } else {
        sfRemoveVal(f, CHAIN);
        double BND = own.New();
        sf26446(CHAIN, unread, BND);
        if (Empty(BND)) {
          Show(274406);
          r7s = rNoBorder;
        } else {
          double status = statusStart;
          // border edge, own edge, border edge, own edge, ...
          double PAIRS = own.New();
          Walk(OWN, [&](double e) {
            double st = stStart, fl = flStart;
            Walk(BND, [&](double g) {
              if (Eq(st, stSkip1)) return;
              if (Eq(st, stSkip2)) return;
              double s1 = sf26788(g, e);
              double s2 = sf26609(g, e);
              if (sfAnd(sfEqint(s1, pairS1), sfEqint(s2, pairS2)) == 1) {
                st = stPaired;
                if (!Member(g, PAIRS)) {
                  sfApndVal(g, PAIRS);
                  sfApndVal(e, PAIRS);
                }
              }
              if (sfAnd(sfEqint(s1, nearS1), sfEqint(s2, nearS2)) == 1) st = stNear;
              if (Eq(s1, flS1)) fl = flSet;
            });
            if (Eq(st, stA)) status = statusA;
            if (Eq(st, stB)) status = statusB;
            if (sfAnd(sfEqint(fl, flC), sfEqint(st, stC)) == 1) status = statusC;
          });
          Show(277041);
          sf22824(status);
          if (Eq(status, rewrite)) {
            double NEW = own.New();
            sfCpyAry(OWN, NEW);
            WalkPairs(PAIRS, [&](double g, double e) {
              sf26670(g, e);
              if (Member(e, NEW)) sf26421(e, g, NEW);
            });
            sf18500(f, 260221);
            sf19567(f, 260221, NEW);
          }
          r7s = status;
        }
      }
    }
  }
  return Leave(r7s);
}
