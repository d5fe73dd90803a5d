// Objects that share attribute values with an object, and similarity over a
// ring of objects.
//
// sf22132 collects the objects that hold, under one of an object's
// attributes, the object's own value, and keeps those met at least a
// threshold number of times (an absolute number, or a share of the
// attributes that found any holder). sf24834 and sf24800 apply the
// similarity test sf21969 to the members of a ring.
#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/entry_steps.h"

double sf22132(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(entry_steps, 22132, v1, v2, v3);
  const double lvF = oVC(226840), nF = oVC(226905), kStart = oVC(226950), step = oVC(10289);
  const double lvK = oVC(222127), nK = oVC(223070), lvN = oVC(224321), nN = oVC(226335);
  const double shareFrom = oVC(226112), less = oVC(225670), per = oVC(223015);
  double W = Ring(), All = Ring(), H = Ring();
  sfSelPlain(v1, W);
  if (AtLevelGuarded(lvF, nF)) sf24745(W, 165589);
  double k = kStart;
  Walk(W, [&](double t) {
    if (Marked(t, 108587)) return;
    if (AtLevelGuarded(lvK, nK) && !Eq(t, 135140) && CodeOf(sf24752(t)) != 1) return;
    double v = Get(v1, t);
    sfClearRing(H);
    if (AtLevelGuarded(lvN, nN))
      sf24790(t, v, H);
    else
      AddHolders(v, t, H);
    sfIsEmpty(H);
    if (oifret == 1) return;
    k = sfplus(k, step);
    sfApA(H, All);
  });
  // a counts toward k through its own value, and is taken out only now
  sfRemoveVal(v1, All);
  double thr = v2;
  sfGeInt(v2, shareFrom);
  if (oifret == 1) thr = sfdiv(sfmulti(sfminus(v2, less), k), per);
  sfClearRing(v3);
  Walk(All, [&](double x) {
    sfIsMember(x, v3);
    if (oifret == 1) return;
    sfGeInt(sf22123(x, All), thr);
    if (oifret == 1) sfApndVal(x, v3);
  });
  sDSR();
  Drop(W);
  Drop(All);
  Drop(H);
  return r7s;
}

double sf24834(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_steps, 24834, v1, v2);
  const double start = oVC(222437), stop = oVC(223246), hit = oVC(220035);
  const double thr = oVC(223235), want = oVC(223206);
  double F = start;
  StopFlagWalk(v2, F, stop, [&](double u) {
    if (Eq(sf21969(v1, u, thr), want)) F = hit;
  });
  r7s = AnswerWith(F, F);
  return Leave(r7s);
}

double sf24800(double v1) {
  VORN_ENTER(entry_steps, 24800, v1);
  const double keep = oVC(223808);
  double r7s = v1;
  double K = Ring();
  Walk(v1, [&](double v) {
    if (Eq(sf24834(v, K), keep)) sfApndVal(v, K);
  });
  sfCpyAry(K, v1);
  sDSR();
  Drop(K);
  return r7s;
}
