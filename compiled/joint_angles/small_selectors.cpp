// Small tests, selectors and ring builders: a message with a one-test
// answer, a fixed answer, the attachment word of an object's chain, two
// one-word selectors, the objects whose first value of 308239 is a value,
// the interleaving of three rings, and one follower object per element of a
// ring.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf27029(double v1) {
  VORN_ENTER(library, 27029, v1);
  const double other = oVC(304388), same = oVC(304513);
  sfTrCRLF();
  sf22818(304338);
  return Leave(sfNeInt(Get(v1, 105040), 104736) == 1 ? other : same);
}

double sf27036(double v1) {
  VORN_STANDIN(27036, v1);
  const double answer = oVC(301862);
  return answer;
}

double sf27436(double v1) {
  VORN_ENTER_ANSWER(library, 27436, v1);
  const double noRoot = oVC(306602), rNoRoot = oVC(307248), noAttach = oVC(307131), rNoAttach = oVC(304723);
  const double noWord = oVC(304321), rNoWord = oVC(306008);
  double h = sf18557(v1);
  if (Eq(h, noRoot)) {
    sf22818(307263);
    r7s = rNoRoot;
  } else {
    double t = Get(h, 178344);
    if (Eq(t, noAttach)) {
      sf22818(303983);
      r7s = rNoAttach;
    } else {
      double w = Get(t, 182535);
      if (Eq(w, noWord)) {
        sf22818(305883);
        r7s = rNoWord;
      } else {
        r7s = w;
      }
    }
  }
  return Leave(r7s);
}

double sf27504(double v1) {
  VORN_STANDIN(27504, v1);
  using namespace library;
  const double yes = oVC(307912), no = oVC(307917);
  return Eq(v1, 307910) ? yes : no;
}

double sf27510(double v1) {
  VORN_STANDIN(27510, v1);
  using namespace library;
  const double yes = oVC(307985), no = oVC(308211);
  return Eq(v1, 307910) ? yes : no;
}

double sf27536(double v1, double v2) {
  VORN_ENTER_ANSWER(library, 27536, v1, v2);
  const double noValue = oVC(308048), rNoValue = oVC(308047), rNone = oVC(308217);
  const double rMissed = oVC(308185), rFound = oVC(308120);
  sfClearRing(v2);
  if (Eq(v1, noValue)) {
    r7s = rNoValue;
  } else {
    double O = Ring();
    Holders(v1, 308239, O);
    sfIsEmpty(O);
    if (oifret == 1) {
      r7s = rNone;
    } else {
      r7s = rMissed;
      double V = Ring();
      Walk(O, [&](double x) {
        Values(x, 308239, V);
        if (Eq(First(V), v1)) {
          sfApndVal(x, v2);
          r7s = rFound;
        }
      });
      Drop(V);
    }
    Drop(O);
  }
  return Leave(r7s);
}

double sf25187(double v1, double v2, double v3, double v4) {
  VORN_ENTER(library, 25187, v1, v2, v3, v4);
  const double countStart = oVC(305837), step1 = oVC(10289), countTop = oVC(305068);
  double out = v4;
  // The three rings are read from copies: out may be one of them.
  double R1 = Ring(), R2 = Ring(), R3 = Ring();
  sfCpyAry(v1, R1);
  sfCpyAry(v2, R2);
  sfCpyAry(v3, R3);
  sfClearRing(out);
  double c2 = sfNextCell(R2), c3 = sfNextCell(R3);
  double count = countStart;
  // A shorter ring's cursor reaches its head (whose value, 0, is taken like
  // an element's) and starts again at its first element.
  auto step = [](double c, double head) {
    double n = sfNextCell(c);
    return CodeOf(n) == 0 ? head : n;
  };
  Walk(R1, [&](double p) {
    double q = sfCellVal2(c2), s = sfCellVal2(c3);
    c2 = step(c2, R2);
    c3 = step(c3, R3);
    count = sfplus(count, step1);
    if (sfGeInt(count, countTop) == 1) sf22818(305108);
    sfApndVal(p, out);
    sfApndVal(q, out);
    sfApndVal(s, out);
  });
  Drop(R3);
  Drop(R2);
  Drop(R1);
  return Leave(0.0);
}

double sf21243(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(library, 21243, v1, v2, v3, v4, v5, v6);
  const double traced = oVC(309722), noRec = oVC(309727);
  double d = v4, e = v5, out = v6;
  double R = Ring();
  sfCpyAry(v1, R);
  sfClearRing(out);
  Walk(R, [&](double x) {
    double y = sfNewRing();
    if (CodeOf(y) == 0) return;  // a full store
    double k = sf21203(x, v2, y, v3);
    sf24885(k, 309720, traced);
    if (sfNeInt(d, k) == 1) Store(d, 98266, k);
    Store(y, 100971, d);
    Store(y, 100666, e);
    sfApndVal(y, out);
    if (Eq(k, noRec)) sf22818(309737);
  });
  Drop(R);
  return Leave(0.0);
}
