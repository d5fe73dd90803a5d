// Record lists and entry lists of an object.
//
// An object's record list is its values under 142858, each record naming its
// owner under 135140; other objects refer to a record through 97837 or
// 98162, and a record that nobody refers to can go. An object's entry list
// is its values under 142580: entries with two categories (171513, 171958)
// and two numbers (108810, 108818). Lists are read into a working ring once,
// before anything is removed, so the removals do not disturb the walk.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace record_lists {

using namespace chain_steps;

// The entries of a's entry list, all of them when n is the all-entries
// value, else the one whose running number (from start, in steps of cell
// 10289) is n; each given to show.
inline void ShowEntries(double a, double n, double start, double all, double step, double (*show)(double)) {
  double R = Ring();
  Values(a, 142580, R);
  double i = start;
  Walk(R, [&](double x) {
    i = sfplus(i, step);
    if (Eq(n, all))
      show(x);
    else if (Eq(i, n))
      show(x);
  });
  Drop(R);
}

}  // namespace record_lists

double sf22441(double v1, double v2) {
  VORN_ENTER(record_lists, 22441, v1, v2);
  const double start = oVC(171100), none = oVC(169125), done = oVC(171551), hit = oVC(168439);
  double r7s = none;
  double R = Ring();
  Values(v2, 142858, R);
  double flag = start;
  Walk(R, [&](double x) {
    if (Eq(flag, done)) return;
    if (Eq(Get(x, 135140), v1)) {
      r7s = x;
      flag = hit;
    }
  });
  sDSR();
  Drop(R);
  return r7s;
}

double sf22539(double v1, double v2) {
  VORN_ENTER_ANSWER(record_lists, 22539, v1, v2);
  const double none = oVC(172862), noOwner = oVC(172887);
  sfClearRing(v2);
  double e = Get(v1, 143153);
  if (!Eq(e, none)) {
    double R = Ring();
    Values(e, 142858, R);
    Walk(R, [&](double x) {
      double v = Get(x, 135140);
      sfNeInt(v, noOwner);
      if (oifret == 1) sfApndVal(v, v2);
    });
    Drop(R);
  }
  return Leave(r7s);
}

double sf22593(double v1) {
  VORN_ENTER_ANSWER(record_lists, 22593, v1);
  const double none1 = oVC(179321), none2 = oVC(179851);
  double R = Ring(), T = Ring();
  Values(v1, 142858, R);
  Walk(R, [&](double x) {
    sfNeInt(FirstHolder(x, 97837), none1);
    if (oifret == 1) return;
    sfNeInt(FirstHolder(x, 98162), none2);
    if (oifret == 1) return;
    sfSelPlain(x, T);
    Walk(T, [&](double t) { sf21822(x, t); });
    Delete(v1, 142858, x);
  });
  sDSR();
  Drop(R);
  Drop(T);
  return r7s;
}

double sf22481(double v1) {
  VORN_ENTER(record_lists, 22481, v1);
  const double r1 = oVC(171877), c1 = oVC(171865), r2 = oVC(171904), c2 = oVC(171897);
  const double lo = oVC(171909), hi = oVC(171921), r3 = oVC(171946), c3 = oVC(171934);
  const double r4 = oVC(171918), c4 = oVC(171940);
  Answer A;
  double v = Get(v1, 171513);
  if (Eq(v, 171855)) {
    A.Set(r1, c1);
  } else if (Eq(v, 171888)) {
    A.Set(r2, c2);
  } else {
    double p = Get(v1, 108810), q = Get(v1, 108818);
    double a = sfGeInt(p, lo);
    double b = sfLeInt(q, hi);
    sfAnd(a, b);
    if (oifret == 1) {
      A.Set(r3, c3);
    } else {
      sfPrtWord(171938);
      sfPrtReal(q);
      A.Set(r4, c4);
    }
  }
  sDSR();
  return A.Give();
}

double sf22503(double v1, double v2, double v3) {
  VORN_ENTER(record_lists, 22503, v1, v2, v3);
  const double r1 = oVC(171972), c1 = oVC(171967), r2 = oVC(172015), c2 = oVC(172010);
  const double r3 = oVC(172025), c3 = oVC(172020);
  Answer A;
  double va = Get(v1, 171958), vb = Get(v2, 171958), vc = Get(v3, 171958);
  // b alone among the three holds w
  auto alone = [&](double w) {
    double b = sfEqint(vb, w);
    double a = sfNeInt(va, w);
    double c = sfNeInt(vc, w);
    sfAnd(b, sfAnd(a, c));
    return oifret == 1;
  };
  if (alone(171965))
    A.Set(r1, c1);
  else if (alone(172008))
    A.Set(r2, c2);
  else
    A.Set(r3, c3);
  sDSR();
  return A.Give();
}

double sf22585(double v1) {
  VORN_ENTER_ANSWER(record_lists, 22585, v1);
  double R = Ring();
  Values(v1, 142580, R);
  Walk(R, [&](double x) {
    sf22481(x);
    if (oifret == 1) sf22578(v1, x);
  });
  sDSR();
  Drop(R);
  return r7s;
}

double sf22578(double v1, double v2) {
  VORN_ENTER_ANSWER(record_lists, 22578, v1, v2);
  const double fNone = oVC(186345), gNone = oVC(185034), hNone = oVC(185334), kNone = oVC(185834);
  const double iNone = oVC(186134);
  double b = v2;
  Delete(v1, 142580, b);
  for (double t : {171958.0, 171513.0, 108818.0, 185720.0, 185870.0}) sf21822(b, t);
  double f = Get(b, 186295);
  if (!Eq(f, fNone)) {
    sf21822(b, 186295);
    sf21822(f, 182359);
    sf21822(f, 183232);
  }
  double g = Get(b, 184659);
  if (!Eq(g, gNone)) {
    double h = Get(g, 143153);
    if (!Eq(h, hNone)) {
      sf21822(b, 184659);
      sf21822(g, 143153);
      sf22593(h);
      FreeIfEmptyObject(h);
      FreeIfEmptyObject(g);
    }
  }
  if (!Eq(Get(b, 185609), kNone)) sf21822(b, 185609);
  sf21822(b, 108810);
  double i = Get(b, 143153);
  if (!Eq(i, iNone)) {
    Delete(b, 143153, i);
    sf22593(i);
    FreeIfEmptyObject(i);
  }
  FreeIfEmptyObject(b);
  return Leave(r7s);
}

double sf22642(double v1) {
  VORN_ENTER_ANSWER(record_lists, 22642, v1);
  const double self = oVC(178252), level = oVC(179670), level2 = oVC(179695);
  const double sw1 = oVC(175487), sw2 = oVC(175596);
  sfNeInt(v1, self);
  if (oifret == 1) sf27601(v1);
  sf22562(179660);
  sf22585(179660);
  double a = sfGeInt(g90695, level);
  double b = sfGeInt(g89833, level2);
  sfAnd(a, b);
  if (oifret == 1) {
    if (Eq(g89845, sw1)) sf29346(g89861, 89883);
    if (Eq(g89854, sw2)) sf29425(g90237, g90229);
  }
  return Leave(r7s);
}

double sf22617(double v1) {
  VORN_ENTER_ANSWER(record_lists, 22617, v1);
  sfPrtWord(173356);
  sfPrtReal(v1);
  sfPrtWord(Get(v1, 171513));
  sfPrtWord(Get(v1, 171958));
  return Leave(r7s);
}

double sf22632(double v1) {
  VORN_ENTER_ANSWER(record_lists, 22632, v1);
  sfTrWord(173356);
  sfTrNum(v1);
  sfTrWord(Get(v1, 171513));
  sfTrWord(Get(v1, 171958));
  return Leave(r7s);
}

double sf22610(double v1, double v2) {
  VORN_ENTER_ANSWER(record_lists, 22610, v1, v2);
  const double start = oVC(173874), all = oVC(172506), step = oVC(10289);
  sfPrtWord(173624);
  ShowEntries(v1, v2, start, all, step, sf22617);
  return Leave(r7s);
}

double sf22625(double v1, double v2) {
  VORN_ENTER_ANSWER(record_lists, 22625, v1, v2);
  const double start = oVC(172404), all = oVC(173059), step = oVC(10289);
  sfTrWord(173624);
  ShowEntries(v1, v2, start, all, step, sf22632);
  return Leave(r7s);
}

double sf22602(double v1) {
  VORN_ENTER_ANSWER(record_lists, 22602, v1);
  double R = Ring();
  Values(v1, 142858, R);
  Walk(R, [&](double x) {
    sfPrtWord(172082);
    sf18753(x);
  });
  sDSR();
  Drop(R);
  return r7s;
}
