// The travel of a part's block centre in one step: along the chain from the
// part up to its root, each joint turns by the turn values recorded on its
// part (sf31217), and the root turns and moves by its held-object record
// (sf31229); sf31276 sums the terms. In CandRec mode a turn value is the sum
// over the part's CandRec records (sf31683). Every temporary point is
// deleted before a word leaves; the stored points of a record stay.
#include "compiled/core_motion/core_motion.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace turn_travel {

using namespace library;

// The literals of one axis of a joint term.
struct AxisLits {
  double attr, level, zero;
  double* code;
  double p1Bak, p1BakOff, p1Cur, p1CurOff, p2Bak, p2BakOff, p2Cur, p2CurOff, notMade;
};

// One end of an axis line as a new point: from the backup axis table of
// block M at frame j when the axis code is `bak`, from the current table of
// block N at frame `own` when it is `cur` (both tested, in that order).
inline double AxisEnd(double code, double bak, double bakOff, double cur, double curOff, double M, double j,
                      double N, double own) {
  if (Eq(code, bak)) sPVb482(M, j, bakOff);
  if (Eq(code, cur)) sfGetAxisXYZ(N, own, curOff);
  return sfNewPoi(sfResX(), sfResY(), sfResZ());
}

// The travel terms' line distance: the distance of C from the line through
// P1 and P2.
inline double LineDistance(double P1, double P2, double C) {
  double F = sf30914(P1, P2, C);
  double d = sf30905(C, F);
  DropPoints({F});
  return d;
}

}  // namespace turn_travel

double sf31276(double v1) {
  VORN_ENTER(turn_travel, 31276, v1);
  const double noParent = oVC(502256), start = oVC(502381), rootParent = oVC(502506);
  if (Eq(Parent(v1), noParent)) return Leave(sf31229(v1, v1));
  double sum = start;
  double R = Ring();
  sf31284(v1, R);
  Walk(R, [&](double p) {
    double term = Eq(Parent(p), rootParent) ? sf31229(p, v1) : sf31217(p, v1);
    sum = sfplus(sum, term);
  });
  Drop(R);
  return Leave(sum);
}

double sf31217(double v1, double v2) {
  VORN_ENTER(turn_travel, 31217, v1, v2);
  const double k = sfdiv(oVC(498890), oVC(495117)), eps = oVC(496929), own = oVC(499092),
               orthoFrame = oVC(502230), notMadeEnd = oVC(501969);
  double C = oVC(493543);
  const double noBlock = oVC(496114), noParent = oVC(495643), noParentBlock = oVC(495887),
               noAxis = oVC(500888), rNoBlock = oVC(495313), rNoParent = oVC(496512),
               rNoParentBlock = oVC(493467), rNoAxis = oVC(500790);
  const AxisLits axes[3] = {
      {107399, oVC(498337), oVC(500690), &g88797, oVC(500804), oVC(502884), oVC(502899), oVC(502879),
       oVC(502774), oVC(503192), oVC(503173), oVC(503126), oVC(503026)},
      {107419, oVC(502991), oVC(502984), &g88804, oVC(494454), oVC(500761), oVC(498876), oVC(495443),
       oVC(499057), oVC(497067), oVC(500850), oVC(501980), oVC(502105)},
      {107435, oVC(502355), oVC(502480), &g88811, oVC(502730), oVC(502855), oVC(501054), oVC(492792),
       oVC(498867), oVC(500921), oVC(500894), oVC(495692), oVC(498737)},
  };
  double N = Get(v1, kBlockNumber);
  if (Eq(N, noBlock)) {
    sfTrCRLF();
    sf22818(495852);
    return Leave(rNoBlock);
  }
  double X = Parent(v1);
  if (Eq(X, noParent)) {
    sfTrCRLF();
    sf22818(500799);
    return Leave(rNoParent);
  }
  double M = Get(X, kBlockNumber);
  if (Eq(M, noParentBlock)) {
    sfTrCRLF();
    sf22818(495967);
    return Leave(rNoParentBlock);
  }
  double j = sPVb484(N);
  if (Eq(j, noAxis)) {
    sfTrCRLF();
    sf22818(498242);
    sf22818(X);
    sf22818(v1);
    return Leave(rNoAxis);
  }
  sPVb483(M, j);
  sf32340(v1);
  double comp[3] = {0.0, 0.0, 0.0};
  bool made = false;
  for (int i = 0; i < 3; i++) {
    const AxisLits& A = axes[i];
    if (i == 2) sfOrthoBlkAxis(N, orthoFrame);
    double v = sfGeInt(g90695, A.level) == 1 ? sf31683(v1, A.attr) : Get(v1, A.attr);
    if (LtReal(sfAbs(v), eps)) {
      comp[i] = A.zero;
      continue;
    }
    double P1 = AxisEnd(*A.code, A.p1Bak, A.p1BakOff, A.p1Cur, A.p1CurOff, M, j, N, own);
    double P2 = AxisEnd(*A.code, A.p2Bak, A.p2BakOff, A.p2Cur, A.p2CurOff, M, j, N, own);
    // The centre is made once, for the first axis that needs it.
    if (!made && Eq(C, A.notMade)) {
      sfBlkCenter(v2);
      C = sfNewPoi(sfResX(), sfResY(), sfResZ());
      made = true;
    }
    double d = LineDistance(P1, P2, C);
    DropPoints({P1, P2});
    comp[i] = sfmulti(sfmulti(d, v), k);
  }
  if (made && !Eq(C, notMadeEnd)) DropPoints({C});
  double s = sfplus(sfplus(sfmulti(comp[0], comp[0]), sfmulti(comp[1], comp[1])), sfmulti(comp[2], comp[2]));
  double r = sfSqrt(s);
  sf32350();
  return Leave(r);
}

double sf31229(double v1, double v2) {
  VORN_ENTER(turn_travel, 31229, v1, v2);
  const double k = sfdiv(oVC(506556), oVC(506561)), none = oVC(506566), rNone = oVC(506571),
               noP1 = oVC(506576), tNoP1 = oVC(506581), noP2 = oVC(506590), tNoP2 = oVC(506595),
               bound = oVC(506620), base = oVC(506642);
  double R = Get(v1, 402043);
  if (Eq(R, none)) return Leave(rNone);
  double P1 = Get(R, 107867), P2 = Get(R, 107881);
  double t;
  if (Eq(P1, noP1)) {
    t = tNoP1;
  } else if (Eq(P2, noP2)) {
    t = tNoP2;
  } else {
    double w = Get(R, 107379);
    sfBlkCenter(v2);
    double C = sfNewPoi(sfResX(), sfResY(), sfResZ());
    double d = LineDistance(P1, P2, C);
    t = sfmulti(sfmulti(d, w), k);
    if (LtReal(t, bound)) t = sfminus(base, t);
    DropPoints({C});
  }
  double x = Get(R, 107449), y = Get(R, 107468), z = Get(R, 107479);
  double m = sfSqrt(sfplus(sfplus(sfmulti(x, x), sfmulti(y, y)), sfmulti(z, z)));
  return Leave(sfplus(m, t));
}

double sf31683(double v1, double v2) {
  VORN_ENTER(turn_travel, 31683, v1, v2);
  const double eps = oVC(502913), none = oVC(502918), start = oVC(502923), leftOut = oVC(502932);
  double R = Ring();
  Values(v1, 455882, R);
  if (Empty(R)) {
    Drop(R);
    return Leave(none);
  }
  double sum = start;
  Walk(R, [&](double c) {
    double x = Get(c, v2);
    if (LtReal(sfAbs(x), eps)) return;
    if (Eq(Get(c, 456073), leftOut)) return;
    sum = sfplus(sum, x);
  });
  Drop(R);
  return Leave(sum);
}
