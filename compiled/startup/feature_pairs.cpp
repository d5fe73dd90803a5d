// Feature-list match of object pairs and the five-element pick.
//
// sf19823 tells whether two objects carry the same feature list (108520)
// within a tolerance, number by number. sf19836 pairs the objects of two
// rings that share a class (98094), counts the pairs whose lists match
// (appending each to the shared ring of word 126019), and picks five elements
// of an accumulating ring.
#include "compiled/library/library.h"

namespace feature_pairs {
using namespace library;
}  // namespace feature_pairs

double sf19823(double v1, double v2, double v3) {
  VORN_ENTER(feature_pairs, 19823, v1, v2, v3);
  const double noIf = oVC(125735), noRet = oVC(125925), yesIf = oVC(125880), yesRet = oVC(125895);
  double P = Ring(), Q = Ring();
  NumberCopy(v1, 108520, P);
  NumberCopy(v2, 108520, Q);
  bool match = false;
  double x = sfNextCell(P), y = sfNextCell(Q);
  sfOr(sfEqint(x, P), sfEqint(y, Q));
  if (oifret != 1) {
    for (;;) {
      double u = sfCellNum(x), w = sfCellNum(y);
      sfGtReal(sf19702(sfminus(w, u)), v3);
      if (oifret == 1) break;
      x = sfNextCell(x);
      y = sfNextCell(y);
      if (Eq(x, P)) {
        match = true;
        break;
      }
      // a second list shorter than the first does not match it
      if (Eq(y, Q)) break;
    }
  }
  double cond = match ? yesIf : noIf;
  double r7s = match ? yesRet : noRet;
  sDSR();
  Drop(P, true);
  Drop(Q, true);
  oifret = CodeOf(cond);
  return r7s;
}

double sf19836(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(feature_pairs, 19836, v1, v2, v3, v4, v5);
  const double countStart = oVC(125769), noClassY = oVC(125819), noClassX = oVC(125246);
  const double matched = oVC(125672), step = oVC(10289), noCount = oVC(124153), noneRet = oVC(124511);
  const double least = oVC(124324), shortRet = oVC(119208);
  const double at1 = oVC(126333), at2 = oVC(125234), at3 = oVC(125185), per = oVC(125574);
  const double n1 = oVC(126199), m1 = oVC(124499), n2 = oVC(126093), m2 = oVC(125262);
  const double n3 = oVC(126111), m3 = oVC(125950), done = oVC(125587);
  double count = countStart;
  Walk(v2, [&](double y) {
    Walk(v1, [&](double x) {
      double ky = Get(y, 98094), kx = Get(x, 98094);
      sfOr(sfEqint(ky, noClassY), sfEqint(kx, noClassX));
      if (oifret == 1) return;
      if (Eq(ky, kx) && Eq(sf19823(x, y, v5), matched)) {
        count = sfplus(count, step);
        sfApndVal(y, 126019);
      }
    });
  });
  sfApndVal(126019, v3);
  if (Eq(count, noCount)) {
    r7s = noneRet;
  } else {
    double n = sfRingLen(v3);
    if (sfLtInt(n, least), oifret == 1) {
      r7s = shortRet;
    } else {
      double e1 = sfNthVal(v3, at1), e2 = sfNthVal(v3, at2), e3 = sfNthVal(v3, at3);
      double en = sfNthVal(v3, n);
      double m = sfdiv(n, per);
      if (Eq(n, n1)) m = m1;
      if (Eq(n, n2)) m = m2;
      if (Eq(n, n3)) m = m3;
      double em = sfNthVal(v3, m);
      sfClearRing(v4);
      for (double e : {e1, e2, e3, em, en}) sfApndVal(e, v4);
      r7s = done;
    }
  }
  return Leave(r7s);
}
