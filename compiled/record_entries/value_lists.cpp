// Value lists with counts.
//
// An object's value list is its values under 180430: entry objects, each with
// a value (111861) and the count of how often it was met (106421), which
// stops growing at the limit of cell 182643. An owner lists objects under
// 183260; object 178888 registers under 180371 every object given a value
// list from a record. Values are compared with sf22911, whose number
// variables are freed at once.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf22185(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 22185, v1, v2);
  Store(v1, 183260, v2);
  sfTrWord(182398);
  sf22805(v2);
  return Leave(r7s);
}

double sf22192(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 22192, v1, v2);
  const double start = oVC(179100), how = oVC(183153), same = oVC(182723), hit = oVC(183083);
  const double limit = oVC(182643), step = oVC(10289), none = oVC(180310), first = oVC(180845);
  sfTrWord(181559);
  sfTrWord(v2);
  double found = start;
  double E = Ring(), W = Ring();
  Values(v1, 180430, E);
  Walk(E, [&](double x) {
    double v = Get(x, 111861);
    sfTrWord(183208);
    sfTrWord(v);
    sfTrWord(v2);
    double s = sf22911(v, v2, how, W);
    FreeNums(W);
    if (Eq(s, same)) {
      sfTrWord(182913);
      found = hit;
      double c = Get(x, 106421);
      sfLtInt(c, limit);
      if (oifret == 1) c = sfplus(c, step);
      sfDelAtr(x, 106421);
      Store(x, 106421, c);
    }
  });
  if (Eq(found, none)) {
    double e = sfNewRing();
    if (CodeOf(e) != 0) {
      Store(v1, 180430, e);
      sfTrWord(181581);
      sfTrWord(v2);
      sfTrWord(v1);
      Store(e, 111861, v2);
      Store(e, 106421, first);
    }
  }
  sDSR();
  Drop(E);
  Drop(W);
  return r7s;
}

double sf22876(double v1, double v2) {
  VORN_ENTER(chain_steps, 22876, v1, v2);
  const double none = oVC(181598), open = oVC(179113), how = oVC(179066), same = oVC(177065);
  double r7s = none;
  double E = Ring(), W = Ring();
  sfTrWord(181548);
  Values(v1, 180430, E);
  Walk(E, [&](double x) {
    if (!Eq(r7s, open)) return;
    double v = Get(x, 111861);
    if (Eq(v, v2)) {
      r7s = x;
      return;
    }
    double s = sf22911(v2, v, how, W);
    FreeNums(W);
    sfTrWord(181079);
    sfTrNum(s);
    if (Eq(s, same)) {
      sfTrWord(174540);
      r7s = x;
    }
  });
  sDSR();
  Drop(E);
  Drop(W);
  return r7s;
}

double sf22177(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 22177, v1, v2);
  const double how = oVC(178132), near = oVC(177040), same = oVC(181789), any = oVC(181630);
  double E = Ring(), W = Ring();
  sfTrWord(183106);
  Values(v1, 180430, E);
  Walk(E, [&](double x) {
    double v = Get(x, 111861);
    double s = sf22911(v, v2, how, W);
    FreeNums(W);
    if (Eq(s, near)) sfTrWord(183054);
    if (Eq(s, same) || Eq(v2, any) || Eq(v, v2)) {
      Delete(v1, 180430, x);
      sfTrWord(183200);
      sfTrWord(v1);
      sfDelAtr(x, 106421);
      sf18500(x, 111861);
      FreeIfEmptyObject(x);
    }
  });
  // An object left with nothing goes back to the free list; it can be no
  // longer registered then, since the register's back-link would remain.
  if (Empty(v1)) {
    FreeIfEmptyObject(v1);
  } else {
    Values(v1, 180430, E);
    if (Empty(E)) {
      Delete(178888, 180371, v1);
      FreeIfEmptyObject(v1);
    }
  }
  sDSR();
  Drop(E);
  Drop(W);
  return r7s;
}

double sf22170(double v1, double v2, double v3, double v4) {
  VORN_ENTER(chain_steps, 22170, v1, v2, v3, v4);
  (void)v3;  // not used
  const double all = oVC(183262), sStart = oVC(183271), how = oVC(183280), near = oVC(183298);
  const double same = oVC(183321), least = oVC(183328), sHit = oVC(183339), keep = oVC(183365);
  const double fallback = oVC(183370);
  double r7s = 0.0;
  sfClearRing(v4);
  double L = Ring(), E = Ring(), W = Ring();
  Values(v1, 183260, L);
  Walk(L, [&](double x) {
    if (Eq(g90768, all)) {
      sfApndVal(x, v4);
      return;
    }
    double score = sStart;
    Values(x, 180430, E);
    Walk(E, [&](double y) {
      double w = Get(y, 106421);
      double v = Get(y, 111861);
      double s = sf22911(v2, v, how, W);
      FreeNums(W);
      if (Eq(s, near)) sfTrWord(183319);
      double a = sfEqint(s, same);
      double b = sfGeInt(w, least);
      sfAnd(a, b);
      if (oifret == 1) score = sHit;
    });
    sfTrWord(183361);
    sfTrNum(score);
    if (Eq(score, keep)) sfApndVal(x, v4);
  });
  if (Eq(g90768, fallback) && Empty(v4)) sfCpyAry(L, v4);
  sDSR();
  Drop(L);
  Drop(E);
  Drop(W);
  return r7s;
}

double sf22115(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 22115, v1, v2);
  const double delStart = oVC(182044), noRec = oVC(180849), noKind = oVC(181124), noEntries = oVC(180051);
  const double delDerived = oVC(180748), noOwner = oVC(179400), noVerb = oVC(179558);
  const double level = oVC(180447), number = oVC(180672), yes = oVC(179222);
  const double noOwner2 = oVC(174805), noVerb2 = oVC(180822), delIf = oVC(180797);
  double del = delStart;
  double k = Get(v1, 97737);
  double n = 0.0;
  double T = 0.0;
  if (Eq(k, noRec)) goto done;
  sfTrWord(181074);
  n = Get(k, 108574);
  if (Eq(n, noKind)) goto done;
  sfNeInt(Get(k, 108930), noEntries);
  if (oifret == 1) {
    sfTrWord(180698);
    del = delDerived;
    k = sf21771(k);
  }
  if (Eq(n, 181023)) {
    T = Ring();
    sfSelPlain(k, T);
    double c = Get(k, 135140);
    if (!Eq(c, noOwner)) {
      Walk(T, [&](double t) {
        sf19313(t);
        if (oifret == 1) return;
        if (Eq(t, 135140) || Eq(t, 108596)) return;
        if (Eq(Get(t, 154831), noVerb)) return;
        if (AtLevelGuarded(level, number)) {
          sf24752(t);
          if (oifret != 1) return;
        }
        double v = Get(k, t);
        double s = sf22106(t, v);
        sfTrWord(181147);
        sfTrNum(s);
        if (Eq(s, yes)) {
          sf22192(t, v2);
          sf22185(c, t);
          Store(178888, 180371, t);
          sfTrWord(178959);
          sfTrWord(t);
        }
      });
    }
  } else {
    double c = Get(k, 135140);
    if (!Eq(c, noOwner2) && !Eq(Get(n, 154831), noVerb2)) {
      sf22192(n, v2);
      sf22185(c, n);
      Store(178888, 180371, n);
      sfTrWord(180747);
      sf25018(n);
    }
  }
  if (Eq(del, delIf)) sf22037(k);
done:
  sDSR();
  Drop(T);
  return r7s;
}

double sf24652(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 24652, v1, v2);
  const double none = oVC(180852);
  WalkPairs(v1, [&](double p, double q) {
    double r = sf24644(p, q, v2);
    if (Eq(r, none)) return;
    sf22192(q, r);
    sf21885(p, q, r);
    sfTrWord(181651);
    sf22805(p);
    sf22805(q);
    sf22805(r);
  });
  return Leave(r7s);
}
