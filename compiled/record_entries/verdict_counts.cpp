// Verdict counts of marked records.
//
// A marked record holds word 108615 under 108615 and counts the verdicts it
// was learned with: 108918 the yes verdicts (word 103510), 108925 the no
// verdicts (word 90337), each one number that stops growing at the count
// limit of cell 179067. sf22222 raises the count on the first matching
// marked record or marks a new one; sf21902 predicts a verdict from the
// counts of the first matching marked record.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf21895(double v1, double v2, double v3, double v4) {
  VORN_ENTER(chain_steps, 21895, v1, v2, v3, v4);
  const double none1 = oVC(181256), none2 = oVC(181261), none3 = oVC(181266);
  const double rNoKind = oVC(181290), cNoKind = oVC(181275);
  const double start = oVC(181315), done = oVC(181320), noMatch = oVC(181337), plain = oVC(181344);
  const double hit = oVC(181359), level = oVC(181365), noSit = oVC(181379), how = oVC(181386);
  const double yes = oVC(181407), hit2 = oVC(181432);
  Answer A;
  sfClearRing(v4);
  double C = Ring(), W = Ring();
  double k = Get(v1, 108574);
  bool candidates = true;
  sfNeInt(k, none1);
  if (oifret == 1) {
    Holders(k, 108574, C);
  } else {
    if (Eq(k, none2)) k = Get(v1, 108596);
    if (Eq(k, none3)) {
      A.Set(rNoKind, cNoKind);
      candidates = false;
    } else {
      Holders(k, 108596, C);
    }
  }
  if (candidates) {
    sfRemoveVal(v1, C);
    sfTrWord(181313);
    sf22845(C);
    double flag = start;
    Walk(C, [&](double x) {
      if (Eq(flag, done)) return;
      if (!Marked(x, 108615)) return;
      double m = sf21969(v1, x, v3);
      if (Eq(m, noMatch)) return;
      if (Eq(v2, plain)) {
        flag = hit;
        sfApndVal(x, v4);
        return;
      }
      double t = Get(v1, 97812);
      double a = sfGeInt(g90695, level);
      double b = sfEqint(t, noSit);
      sfAnd(a, b);
      if (oifret == 1) return;
      double s = sf22911(v2, t, how, W);
      FreeNums(W);
      sfTrWord(181396);
      sfTrNum(s);
      if (Eq(s, yes)) {
        sfTrWord(181429);
        flag = hit2;
        sfApndVal(x, v4);
      }
    });
    A.Set(flag, flag);
  }
  sDSR();
  Drop(C);
  Drop(W);
  return A.Give();
}

double sf21902(double v1, double v2, double v3) {
  VORN_ENTER(chain_steps, 21902, v1, v2, v3);
  const double none = oVC(181867), noFirst = oVC(181872), rNoFirst = oVC(181898), cNoFirst = oVC(181881);
  const double fYes = oVC(181903), fNo = oVC(181908);
  double r7s = 111237;
  bool answered = false;
  double cond = 0.0;
  double W = Ring();
  double n = sf21895(v1, v2, v3, W);
  sfTrWord(181865);
  sfTrNum(n);
  if (!Eq(n, none)) {
    double x = First(W);
    if (Eq(x, noFirst)) {
      r7s = rNoFirst;
      cond = cNoFirst;
      answered = true;
    } else {
      double p = Get(x, 108918), q = Get(x, 108925);
      sfGtInt(p, sfmulti(q, fYes));
      if (oifret == 1) {
        r7s = 103510;
      } else {
        sfGtInt(q, sfmulti(p, fNo));
        if (oifret == 1) r7s = 90337;
      }
    }
  }
  sDSR();
  Drop(W);
  if (answered) oifret = CodeOf(cond);
  return r7s;
}

double sf22005(double v1) {
  VORN_ENTER(chain_steps, 22005, v1);
  const double b = oVC(182184), c = oVC(181638);
  double r7s = sf21902(v1, b, c);
  UL cond = oifret;
  sDSR();
  oifret = cond;
  return r7s;
}

double sf22015(double v1) {
  VORN_ENTER(chain_steps, 22015, v1);
  const double b = oVC(180979), c = oVC(180335);
  double r7s = sf21902(v1, b, c);
  UL cond = oifret;
  sDSR();
  oifret = cond;
  return r7s;
}

double sf22222(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 22222, v1, v2);
  const double noVerdict = oVC(179103), noRec = oVC(179366), noEntries = oVC(177318), how = oVC(179662);
  const double found = oVC(178998), noFirst = oVC(179498), limit = oVC(179067), step = oVC(10289);
  const double firstYes = oVC(179489), firstNo = oVC(176350), noSit = oVC(176674);
  double t = Get(v1, 100296);
  double k = 0.0, r = 0.0, W = 0.0;
  if (Eq(t, noVerdict)) goto done;
  k = Get(v1, 97737);
  if (Eq(k, noRec)) goto done;
  sfNeInt(Get(k, 108930), noEntries);
  r = oifret == 1 ? sf21771(k) : k;
  W = Ring();
  {
    double n = sf21895(r, v2, how, W);
    sfTrWord(176270);
    sfTrNum(n);
    sf22812(W);
    if (Eq(n, found)) {
      double x = First(W);
      if (!Eq(x, noFirst)) {
        // the count of the verdict rises by one step up to the limit
        auto count = [&](double atr) {
          double v = Get(x, atr);
          sfLtInt(v, limit);
          if (oifret == 1) v = sfplus(v, step);
          sfDelAtr(x, atr);
          Store(x, atr, v);
        };
        if (Eq(t, 103510)) count(108918);
        if (Eq(t, 90337)) count(108925);
      }
    } else {
      Store(r, 108615, 108615);
      if (Eq(t, 103510)) Store(r, 108918, firstYes);
      if (Eq(t, 90337)) Store(r, 108925, firstNo);
      sfNeInt(v2, noSit);
      if (oifret == 1) Store(r, 97812, v2);
    }
  }
done:
  sDSR();
  Drop(W);
  return r7s;
}
