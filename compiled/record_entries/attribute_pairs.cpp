// Attribute pairs, value removal and record values.
//
// A pair ring holds attribute-value pairs in consecutive cells; the value
// cell holds a code or the number variable of a number attribute, which
// sfCellVal reads back as its number. Pair walks end at the head in either
// step, so a ring of odd length ends the walk at its lone last cell instead
// of running past the head.
#include "compiled/record_entries/chain_steps.h"

double sf22449(double v1, double v2) {
  VORN_ENTER(chain_steps, 22449, v1, v2);
  sfSelPairs(v1, v2);
  return Leave(v2);
}

double sf22463(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 22463, v1, v2);
  WalkPairs(v2, [&](double t, double v) { Store(v1, t, v); });
  return Leave(r7s);
}

double sf22456(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(chain_steps, 22456, v1, v2, v3);
  const double start = oVC(174079), done = oVC(174104), level = oVC(174129), number = oVC(172161);
  const double fineHit = oVC(171536), plainHit = oVC(172167), keep = oVC(172418);
  sfClearRing(v3);
  WalkPairs(v2, [&](double p, double q) {
    double flag = start;
    WalkPairs(v1, [&](double r, double s) {
      if (Eq(flag, done)) return;
      if (AtLevelGuarded(level, number)) {
        if (Eq(p, r) && Eq(sf24773(p, q, s), 1)) flag = fineHit;
      } else {
        if (Eq(p, r) && Eq(q, s)) flag = plainHit;
      }
    });
    if (Eq(flag, keep)) {
      sfApndVal(p, v3);
      sfApndVal(q, v3);
    }
  });
  return Leave(r7s);
}

double sf22787(double v1) {
  VORN_ENTER_ANSWER(chain_steps, 22787, v1);
  sf21844(v1);
  FreeIfEmptyObject(v1);
  return Leave(r7s);
}

double sf22472(double v1) {
  VORN_ENTER_ANSWER(chain_steps, 22472, v1);
  const double step = oVC(10289);
  double v = sfplus(Get(v1, 108911), step);
  sfPrtReal(v);
  sf21422(v1, 108911, v);
  return Leave(r7s);
}

double sf18565(double v1, double v2) {
  VORN_ENTER(chain_steps, 18565, v1, v2);
  const double direct = oVC(174695), start = oVC(178769), none = oVC(176129), done = oVC(176847);
  const double hit = oVC(177071);
  double r7s = none;
  double v = Get(v1, v2);
  sfNeInt(v, direct);
  if (oifret == 1) {
    sf22818(174638);
    sf22818(177355);
    sf22812(v1);
    r7s = v;
  } else {
    double E = Ring();
    Values(v1, 108930, E);
    double flag = start;
    bool numbers = Marked(v2, 148320);
    Walk(E, [&](double x) {
      if (Eq(flag, done)) return;
      if (Eq(Get(x, 100111), v2)) {
        flag = hit;
        r7s = numbers ? Get(x, 108842) : Get(x, 100236);
      }
    });
    Drop(E);
  }
  return Leave(r7s);
}
