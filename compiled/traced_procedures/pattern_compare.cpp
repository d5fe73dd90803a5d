// Comparing two pattern records part by part through the goal prover: the
// part records of the first are the goals, those of the second the facts.
// For the third part (98162) the holders of the two first parts must list
// the same relation pairs first.
#include "compiled/link_closures/link_closures.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf29217(double v1, double v2, double v3) {
  VORN_ENTER(library, 29217, v1, v2, v3);
  const double r0 = oVC(369658), open = oVC(371750), found = oVC(371775);
  double r = r0;
  WalkPairs(v3, [&](double x, double y) {
    if (!Eq(r, open)) return;
    if (Eq(x, v1) && Eq(y, v2)) r = found;
  });
  sDSR();
  oifret = CodeOf(r);
  return r;
}

double sf29272(double v1, double v2) {
  VORN_ENTER(library, 29272, v1, v2);
  const double emptyA = oVC(376996), emptyB = oVC(376980), emptyIf = oVC(376922), rEmpty = oVC(376902);
  const double otherIf = oVC(376898), rOther = oVC(376893), flag0 = oVC(376894), open = oVC(376940);
  const double missing = oVC(376960), flagMissing = oVC(376953);
  double m = sfRingLen(v1), n = sfRingLen(v2);
  double r7s = 0.0, cond = 0.0;
  if (Eq(m, emptyA) || Eq(n, emptyB)) {
    sf22818(376926);
    r7s = rEmpty;
    cond = emptyIf;
  } else if (!Eq(m, n)) {
    r7s = rOther;
    cond = otherIf;
  } else {
    double flag = flag0;
    WalkPairs(v1, [&](double p, double q) {
      if (!Eq(flag, open)) return;
      if (Eq(sf29217(p, q, v2), missing)) flag = flagMissing;
    });
    r7s = cond = flag;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf29243(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(library, 29243, v1, v2, v3, v4);
  const double noT = oVC(373580), mNoT = oVC(373705), noH = oVC(371351), mNoH = oVC(373029);
  const double noT2 = oVC(372622), nNoT = oVC(372574), noH2 = oVC(373524), nNoH = oVC(372543);
  const double rOther = oVC(372027), mSkip = oVC(372308), same = oVC(371979), rSame = oVC(372094);
  const double rEmpty = oVC(371459), stop = oVC(372118);
  double A = Ring(), B = Ring(), P = Ring(), Q = Ring(), V = Ring();
  Values(v1, v3, A);
  Values(v2, v3, B);
  double t = 0.0;
  bool prove = true;
  if (Eq(v3, 98162)) {
    // The number of pairs listed by the holder of a record's first part.
    auto pairsOf = [&](double rec, double ring, double noFirst, double lenNoFirst, double noHolder,
                       double lenNoHolder, double& first) {
      first = Get(rec, 162909);
      if (Eq(first, noFirst)) return lenNoFirst;
      double h = FirstHolder(first, 198811);
      if (Eq(h, noHolder)) return lenNoHolder;
      sf23580(h, ring);
      return sfRingLen(ring);
    };
    double t2 = 0.0;
    double m = pairsOf(v1, P, noT, mNoT, noH, mNoH, t);
    double n = pairsOf(v2, Q, noT2, nNoT, noH2, nNoH, t2);
    if (!Eq(m, n)) {
      r7s = rOther;
      prove = false;
    } else if (!Eq(m, mSkip) && Eq(sf29272(P, Q), same)) {
      r7s = rSame;
      prove = false;
    }
  } else {
    sfClearRing(P);
  }
  if (prove) {
    sfClearRing(V);
    sfClearRing(89888);
    sfClearRing(v4);
    if (sfIsEmpty(A) == 1 || sfIsEmpty(B) == 1) {
      r7s = rEmpty;
    } else {
      r7s = sf29111(A, B, P, 356892, stop, t, V);
      sfCpyAry(89888, v4);
    }
  }
  Drop(V);
  Drop(Q);
  Drop(P);
  Drop(B);
  Drop(A);
  return Leave(r7s);
}

double sf29262(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(library, 29262, v1, v2, v3, v4, v5);
  const double xOk = oVC(375246), yOk = oVC(375271), bothIf = oVC(375296), rBoth = oVC(375341);
  const double zOk = oVC(375426), zIf = oVC(375451), rZ = oVC(375476), elseIf = oVC(375591);
  const double rElse = oVC(375626);
  double x = sf29243(v1, v2, 162909, v3);
  double y = sf29243(v1, v2, 97837, v4);
  double z = sf29243(v1, v2, 98162, v5);
  double r7s = rElse, cond = elseIf;
  if (Eq(x, xOk) && Eq(y, yOk)) {
    r7s = rBoth;
    cond = bothIf;
  } else if (Eq(z, zOk)) {
    r7s = rZ;
    cond = zIf;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}
