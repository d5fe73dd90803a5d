// Polygons and sets of polygons.
//
// A polygon is an object of kind 257637 (attribute 257630) that holds its
// edges under 256010, or under 260221 and as parts under 106226. The polygons
// of a step record's chain are gathered upwards by sf25431; the users of an
// edge under an edge attribute are the polygons that hold it there. A border
// edge of a set of polygons is one that a polygon of the set shares with a
// polygon outside it, or that only one polygon uses.
#include "compiled/topic_runs/shape_steps.h"

double sf26677(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26677, v1, v2, v3);
  const double edgesMode = oVC(266634), sourceMode = oVC(266759), noSource = oVC(267309);
  double f = sfNewRing();
  Store(f, 257630, 257637);
  Walk(v2, [&](double v) {
    if (Eq(v3, edgesMode)) {
      Store(f, 256010, v);
    } else {
      Store(f, 260221, v);
      Store(f, 106226, v);
    }
  });
  double a = sfEqint(v3, sourceMode);
  double b = sfNeInt(v1, noSource);
  if (sfAnd(a, b) == 1) Store(f, 267784, v1);
  return Leave(f);
}

double sf26684(double v1) {
  VORN_ENTER(shape_steps, 26684, v1);
  double c = 0.0;
  {
    OwnRings own;
    double R = own.New();
    sf25431(v1, 273134, 273334, 273334, R);
    c = sfNewRing();
    Store(c, 257630, 257642);
    Walk(R, [&](double v) {
      Store(c, 257637, v);
      Store(c, 106226, v);
    });
  }
  return Leave(c);
}

double sf26771(double v1) {
  VORN_ENTER(shape_steps, 26771, v1);
  {
    OwnRings own;
    double E = own.ValuesOf(v1, 256010);
    if (Empty(E)) {
      Values(v1, 260221, E);
      sfPrtWord(267612);
    } else {
      sfPrtWord(267962);
    }
    Walk(E, [&](double e) {
      sfPrtWord(270351);
      sfPrtReal(e);
      sf26763(e);
    });
  }
  return Leave(0.0);
}

double sf26554(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26554, v1, v2, v3);
  const double notThere = oVC(272260), rNone = oVC(273400), ifNone = oVC(268370);
  const double rNext = oVC(269220), ifNext = oVC(281116), rOther = oVC(269460), ifOther = oVC(276585);
  Answer ans;
  {
    OwnRings own;
    double R = own.ValuesOf(v3, 256010);
    double c = sfCellOfVal(R, v1);
    // a not among the edges: there is no cell to step from
    if (Eq(c, notThere) || CodeOf(c) == 0) {
      ans.Set(rNone, ifNone);
    } else {
      double n = sfNextCell(c);
      if (Eq(n, R)) n = sfNextCell(R);
      if (Eq(sfCellVal(n), v2))
        ans.Set(rNext, ifNext);
      else
        ans.Set(rOther, ifOther);
    }
  }
  sDSR();
  return ans.Give();
}

double sf26541(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26541, v1, v2, v3);
  const double start = oVC(282278), done = oVC(282283), hitAB = oVC(282296), hitBA = oVC(282301);
  const double found = oVC(282315);
  double res = start;
  {
    OwnRings own;
    double Q = own.New();
    sf25431(v1, 282269, 282276, 282276, Q);
    Walk(Q, [&](double f) {
      if (Eq(res, done)) return;
      double s1 = sf26554(v2, v3, f);
      double s2 = sf26554(v3, v2, f);
      double a = sfEqint(s1, hitAB);
      double b = sfEqint(s2, hitBA);
      if (sfOr(a, b) == 1) res = found;
    });
  }
  return Leave(res);
}

double sf26722(double v1, double v2) {
  VORN_ENTER(shape_steps, 26722, v1, v2);
  const double none = oVC(278533);
  {
    OwnRings own;
    double Q = own.New();
    sf25431(v1, 273134, 273334, 273334, Q);
    sfClearRing(v2);
    Walk(Q, [&](double v) {
      double w = Get(v, 267784);
      if (sfNeInt(w, none) == 1) sfApndVal(w, v2);
    });
    sfUniqAry(v2);
  }
  return Leave(v2);
}

double sf26780(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26780, v1, v2, v3);
  const double openMode = oVC(278368), firstAt = oVC(269956), secondAt = oVC(270831);
  const double crowded = oVC(271456), lone = oVC(267798), noPair = oVC(268146);
  {
    OwnRings own;
    const double A = Eq(v2, openMode) ? 256010 : 260221;
    double ALL = own.New();
    Walk(v1, [&](double x) {
      AddValues(x, A, ALL);
      sfUniqAry(ALL);
    });
    sfClearRing(v3);
    // the first two users of the last edge that had them
    double u1 = 0.0, u2 = 0.0;
    double U = own.New();
    Walk(ALL, [&](double v) {
      Holders(v, A, U);
      double n = Len(U);
      if (sfGeInt(n, firstAt) == 1) u1 = First(U);
      if (sfGeInt(n, secondAt) == 1) u2 = sfNthVal(U, 2);
      if (sfGeInt(n, crowded) == 1) Show(267591);
      if (Eq(n, lone) && Member(u1, v1)) sfApndVal(v, v3);
      if (!Eq(n, noPair)) {
        double in1 = sfIsMember(u1, v1), in2 = sfIsMember(u2, v1);
        double a = sfAnd(in1, sfNot(in2));
        double b = sfAnd(in2, sfNot(in1));
        if (sfOr(a, b) == 1) sfApndVal(v, v3);
      }
    });
    sfUniqAry(v3);
  }
  return Leave(v3);
}

double sf26729(double v1) {
  VORN_ENTER(shape_steps, 26729, v1);
  const double noSources = oVC(266762), openMode = oVC(266937), bestStart = oVC(267287);
  const double noChoice = oVC(267412), crowded = oVC(266687), at = oVC(266612);
  double chosen = noChoice;
  {
    OwnRings own;
    double L = own.New();
    sf26722(v1, L);
    if (Empty(L)) {
      chosen = noSources;
    } else {
      double B = own.New();
      sf26780(L, openMode, B);
      double best = bestStart;
      double U = own.New(), D = own.New(), K = own.New(), I = own.New();
      Walk(B, [&](double v) {
        Holders(v, 256010, U);
        sfAryDiff(U, L, D);
        if (Empty(D)) return;
        if (sfGeInt(Len(D), crowded) == 1) Show(266287);
        double c = sfNthVal(D, at);
        Values(c, 256010, K);
        sfAryIntsct(K, B, I);
        double k = Len(I);
        if (sfGtInt(k, best) == 1) {
          best = k;
          chosen = c;
        }
      });
    }
  }
  return Leave(chosen);
}
