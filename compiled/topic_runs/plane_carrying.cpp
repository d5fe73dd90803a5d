// Polygons carried onto planes.
//
// A plane polygon holds its edges under 260221 and its edges hold their ends
// under 130918; three of those ends span the plane. Carrying an edge takes
// each of its ends along the line from the chain root's line point through
// the end onto the plane. The point objects that carrying makes are pooled
// in the ring the caller passes (the ring of word 90516): an end that lands
// where a pooled point already stands takes the pooled one, and the new
// point object made to find that out is released at once.
#include "compiled/topic_runs/shape_steps.h"

double sf26403(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26403, v1, v2, v3);
  const double one = oVC(268620), two = oVC(267890), three = oVC(271870);
  {
    OwnRings own;
    double Q = own.New();
    sf25431(v1, 275500, 273334, 273334, Q);
    double n = Len(Q);
    sfClearRing(v3);
    if (Eq(n, one)) sfApndVal(276040, v3);
    if (Eq(n, two)) {
      sfApndVal(274145, v3);
      sfApndVal(271411, v3);
    }
    if (Eq(n, three)) sfApndVal(271480, v3);
  }
  return Leave(0.0);
}

double sf26412(double v1, double v2) {
  VORN_ENTER(shape_steps, 26412, v1, v2);
  const double fewest = oVC(278030), at1 = oVC(271970), at2 = oVC(278285);
  const double ends1 = oVC(280874), ends2 = oVC(268570);
  const double atA = oVC(268215), atB = oVC(275450), atC = oVC(274825), atD = oVC(277501);
  {
    OwnRings own;
    sfClearRing(v2);
    double E = own.ValuesOf(v1, 260221);
    if (sfLeInt(Len(E), fewest) == 1) {
      Show(270720);
    } else {
      double e1 = sfNthVal(E, at1), e2 = sfNthVal(E, at2);
      double S1 = own.ValuesOf(e1, 130918), S2 = own.ValuesOf(e2, 130918);
      if (sfNeInt(Len(S1), ends1) == 1) {
        Show(274446);
      } else if (sfNeInt(Len(S2), ends2) == 1) {
        Show(276981);
      } else {
        double a = sfNthVal(S1, atA), b = sfNthVal(S1, atB);
        double c = sfNthVal(S2, atC), d = sfNthVal(S2, atD);
        sfApndVal(a, v2);
        sfApndVal(b, v2);
        sf26646(a, c);
        sfApndVal(oifret == 1 ? d : c, v2);
      }
    }
  }
  return Leave(0.0);
}

double sf26747(double v1, double v2, double v3, double v4) {
  VORN_ENTER(shape_steps, 26747, v1, v2, v3, v4);
  const double noPoint = oVC(267298), atI = oVC(275188), atJ = oVC(267448), atK = oVC(269722);
  const double noPooled = oVC(278539), fewest = oVC(266848);
  double n = 0.0;
  {
    OwnRings own;
    n = sfNewRing();
    double Q = own.ValuesOf(v2, 130911);
    double S = own.New();
    Walk(Q, [&](double x) {
      double y = x;
      if (Eq(Get(x, 108536), noPoint)) {
        Show(275223);
      } else {
        sf26412(v3, S);
        double i = sfNthVal(S, atI), j = sfNthVal(S, atJ), k = sfNthVal(S, atK);
        double y0 = sf26361(v1, x, i, j, k);
        y = sf26740(y0, v4);
        if (sfNeInt(y, noPooled) == 1) {
          sf25991(y0);
        } else {
          sfApndVal(y0, v4);
          y = y0;
        }
      }
      Store(n, 130918, y);
    });
    double N = own.ValuesOf(n, 130918);
    if (sfLeInt(Len(N), fewest) == 1) Show(269059);
    Store(n, 257630, 260221);
    Store(n, 267819, v2);
  }
  return Leave(n);
}

double sf26755(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26755, v1, v2, v3);
  const double noRoot = oVC(272436), noLinePoint = oVC(272601), mode = oVC(272766);
  {
    OwnRings own;
    sfClearRing(v3);
    double t = sf18557(v1);
    if (Eq(t, noRoot)) {
      Show(272561);
    } else {
      double b = Get(t, 272591);
      if (Eq(b, noLinePoint)) {
        Show(272756);
      } else {
        double D = own.New();
        sf26403(v1, v2, D);
        double E = own.New(), F = own.New();
        Walk(D, [&](double w) {
          Values(v2, 256010, E);
          sfClearRing(F);
          Walk(E, [&](double x) { sfApndVal(sf26747(b, x, w, 90516), F); });
          sfApndVal(sf26677(v2, F, mode), v3);
        });
      }
    }
  }
  return Leave(0.0);
}

double sf26457(double v1, double v2) {
  VORN_ENTER(shape_steps, 26457, v1, v2);
  const double at1 = oVC(272110), at2 = oVC(280907), atA = oVC(268670), atB = oVC(281034), atC = oVC(268387);
  {
    OwnRings own;
    double E = own.ValuesOf(v1, 260221);
    double e1 = sfNthVal(E, at1), e2 = sfNthVal(E, at2);
    double V1 = own.ValuesOf(e1, 130918), V2 = own.ValuesOf(e2, 130918);
    double a = sfNthVal(V1, atA), b = sfNthVal(V1, atB), c = sfNthVal(V2, atC);
    double xa = sf26624(a), ya = sf26631(a), za = sf26638(a);
    double xt = sf26624(v2), yt = sf26631(v2), zt = sf26638(v2);
    double dx = sfminus(xt, xa), dy = sfminus(yt, ya), dz = sfminus(zt, za);
    sf26466(a, dx, dy, dz);
    sf26466(b, dx, dy, dz);
    sf26466(c, dx, dy, dz);
  }
  return Leave(0.0);
}
