// Feature-list words: scale and offset, derived lists, tolerance match.
//
// A feature object carries a feature list (108520), a tolerance list
// (108531) and a derived list (108526), all numbers, and names a reference
// segment through its kind (98278) or the first three of its 103376 values.
// Lists are read through number copies that each word frees again.
#include "compiled/library/library.h"

namespace feature_lists {
using namespace library;
using library::NumAt;
using library::NumberCopy;
}  // namespace feature_lists

double sf18995(double v1, double v2, double v3) {
  VORN_ENTER(feature_lists, 18995, v1, v2, v3);
  static const UL kPosB[6] = {99973, 98723, 99348, 96098, 93598, 105444};
  static const UL kPosA[6] = {102871, 93869, 99615, 94219, 98058, 99433};
  double pb[6], pa[6];
  for (int i = 0; i < 6; i++) pb[i] = oVC(kPosB[i]);
  for (int i = 0; i < 6; i++) pa[i] = oVC(kPosA[i]);
  const double nb1 = oVC(95308), nb2 = oVC(94183), nb3 = oVC(97523);
  const double na1 = oVC(93809), na2 = oVC(98524), na3 = oVC(94148);
  const double zero = oVC(94523), instead = oVC(99383);
  double r7s = 0.0;
  double b[6], a[6];
  for (int i = 0; i < 6; i++) b[i] = sfNthNum(v2, pb[i]);
  for (int i = 0; i < 6; i++) a[i] = sfNthNum(v1, pa[i]);
  // sfPowInt refuses a negative exponent itself (reported, 1)
  double Lb = sfplus(sfplus(sfPowInt(sfminus(b[0], b[3]), nb1), sfPowInt(sfminus(b[1], b[4]), nb2)),
                     sfPowInt(sfminus(b[2], b[5]), nb3));
  Lb = sfSqrt(Lb);
  double La = sfplus(sfplus(sfPowInt(sfminus(a[0], a[3]), na1), sfPowInt(sfminus(a[1], a[4]), na2)),
                     sfPowInt(sfminus(a[2], a[5]), na3));
  La = sfSqrt(La);
  sfEqReal(Lb, zero);
  if (oifret == 1) Lb = instead;
  double ratio = sfdiv(La, Lb);
  double dx = sfminus(b[0], a[0]), dy = sfminus(b[1], a[1]), dz = sfminus(b[2], a[2]);
  sfClearRing(v3);
  sfApndNum(ratio, v3);
  sfApndNum(dx, v3);
  sfApndNum(dy, v3);
  sfApndNum(dz, v3);
  return Leave(r7s);
}

double sf19041(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(feature_lists, 19041, v1, v2, v3, v4, v5);
  const double a1 = oVC(109690), a2 = oVC(98263), a3 = oVC(97998), a4 = oVC(109492);
  const double rows[4][3] = {
      {a1, 99858, 97583}, {a2, 102941, 105603}, {a3, 99319, 98229}, {a4, 109307, 104723}};
  for (const auto& row : rows) {
    sfAnd(sfEqint(v1, row[0]), sfEqint(v2, row[1]));
    if (oifret == 1) {
      // the copy an earlier row left is this word's own: its numbers go
      sfDelSubRings(v5);
      sfCpyAryN(row[2], v5);
    }
  }
  return Leave(r7s);
}

namespace feature_lists {
// The segment ring S of object o: through its kind, then through its first
// three 103376 values.
inline void SegmentOf(double o, double S, double noKind, double kindRow, double noList, double listRow) {
  double T = Ring();
  double v = Get(o, 98278);
  sfNeInt(v, noKind);
  if (oifret == 1) sf19041(kindRow, v, 94702, 94702, S);
  sfNeInt(Get(o, 103376), noList);
  if (oifret == 1) {
    Values(o, 103376, T);
    sf19041(listRow, sfNthVal(T, 1), sfNthVal(T, 2), sfNthVal(T, 3), S);
  }
  Drop(T);
}
}  // namespace feature_lists

double sf19003(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(feature_lists, 19003, v1, v2, v3);
  const double a1 = oVC(109609), a2 = oVC(109614), a3 = oVC(109619), a4 = oVC(109624);
  const double b1 = oVC(109629), b2 = oVC(109634), b3 = oVC(109639), b4 = oVC(109652);
  double A = Ring(), B = Ring();
  SegmentOf(v1, A, a1, a2, a3, a4);
  SegmentOf(v2, B, b1, b2, b3, b4);
  sf18995(A, B, v3);
  sDSR();
  Drop(A, true);
  Drop(B, true);
  return r7s;
}

double sf19012(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(feature_lists, 19012, v1, v2, v3);
  const double kStart = oVC(104966), kMul = oVC(95754), kSubLo = oVC(104839), kSubHi = oVC(93824);
  const double kCopy = oVC(98138), step = oVC(10289), kLast = oVC(95533);
  sfDelAtr(v3, 108526);
  double R = Ring(), Q = Ring();
  sf19003(v2, v3, R);
  NumberCopy(v3, 108520, Q);
  double k = kStart;
  double rc = sfNextCell(R), qc = sfNextCell(Q);
  long turns = 0;
  do {
    if (++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    double r = NumAt(rc, R), q = NumAt(qc, Q);
    if (Eq(k, kMul)) Store(v3, 108526, sfmulti(q, r));
    sfAnd(sfGeInt(k, kSubLo), sfLeInt(k, kSubHi));
    if (oifret == 1) Store(v3, 108526, sfminus(q, r));
    sfGeInt(k, kCopy);
    if (oifret == 1) Store(v3, 108526, q);
    k = sfplus(k, step);
    rc = sfNextCell(rc);
    qc = sfNextCell(qc);
  } while (sfLeInt(k, kLast), oifret == 1);
  sDSR();
  Drop(R, true);
  Drop(Q, true);
  return r7s;
}

double sf19049(double v1, double v2) {
  VORN_ENTER(feature_lists, 19049, v1, v2);
  const double kStart = oVC(100508), kFirst = oVC(109360), fZero = oVC(94138), fixed = oVC(109232);
  const double kRelLo = oVC(109306), kRelHi = oVC(109130), kAbs = oVC(99899), step = oVC(10289);
  const double per = oVC(103386), match = oVC(95658), low = oVC(98158), high = oVC(106068);
  const double miss = oVC(103596), kEnd = oVC(109181);
  double F = Ring(), D = Ring(), T = Ring();
  NumberCopy(v1, 108520, F);
  NumberCopy(v2, 108526, D);
  NumberCopy(v1, 108531, T);
  double k = kStart, r = 0.0, s = 0.0, res = 0.0;
  double fc = sfNextCell(F), dc = sfNextCell(D), tc_ = sfNextCell(T);
  long turns = 0;
  for (;;) {
    if (++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    double f = NumAt(fc, F), d = NumAt(dc, D), t = NumAt(tc_, T);
    double tol = sfdiv(t, per);
    res = match;
    if (Eq(k, kFirst)) {
      s = f;
      if (Eq(f, fZero))
        r = fixed;
      else
        r = sfdiv(d, f);
    }
    sfAnd(sfGeInt(k, kRelLo), sfLeInt(k, kRelHi));
    if (oifret == 1) r = sfplus(sfdiv(sfminus(d, f), s), step);
    sfGeInt(k, kAbs);
    if (oifret == 1) r = sfplus(sfminus(d, f), step);
    sfOr(sfLtReal(r, sfminus(low, tol)), sfLtReal(sfplus(high, tol), r));
    if (oifret == 1) {
      res = miss;
      break;
    }
    k = sfplus(k, step);
    fc = sfNextCell(fc);
    dc = sfNextCell(dc);
    tc_ = sfNextCell(tc_);
    if (sfGeInt(k, kEnd), oifret == 1) break;
  }
  sDSR();
  Drop(F, true);
  Drop(D, true);
  Drop(T, true);
  oifret = CodeOf(res);
  double r7s = res;
  return r7s;
}

namespace feature_lists {
// Prints the numbers of (o, a) on the screen.
inline void PrintNumbers(double o, double a) {
  double R = Ring();
  NumberCopy(o, a, R);
  sfPrtRingNums(R);
  Drop(R, true);
}
}  // namespace feature_lists

double sf19026(double v1) {
  VORN_ENTER_ANSWER(feature_lists, 19026, v1);
  PrintNumbers(v1, 108520);
  PrintNumbers(v1, 108531);
  return Leave(r7s);
}

double sf19034(double v1) {
  VORN_ENTER_ANSWER(feature_lists, 19034, v1);
  sfPrtWord(109546);
  PrintNumbers(v1, 108526);
  return Leave(r7s);
}

double sf18987(double v1, double v2, double v3) {
  VORN_ENTER(feature_lists, 18987, v1, v2, v3);
  double o = sfNewRing();
  double T = Ring();
  sfCpyAry(94338, T);
  Walk(T, [&](double v) { Store(o, 103376, v); });
  double n = sfNewRing();
  Store(o, 108712, n);
  Store(o, 98094, v2);
  Store(o, 93698, v3);
  sf18978(v1, o, 0.0, 0.0);
  double r7s = o;
  sDSR();
  Drop(T);
  return r7s;
}

double sf19019(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(feature_lists, 19019, v1, v2, v3, v4);
  const double a1 = oVC(93819), a2 = oVC(105383);
  sfClearRing(v3);
  sfClearRing(v4);
  sfAnd(sfEqint(v1, a1), sfEqint(v2, 99858));
  if (oifret == 1) {
    sfCpyAry(94368, v3);
    sfCpyAry(96288, v4);
  }
  // b is a ring here only when a asks for it
  if (Eq(v1, a2) && Eq(First(v2), 102941)) {
    sfCpyAry(104864, v3);
    sfCpyAry(99315, v4);
  }
  return Leave(r7s);
}
