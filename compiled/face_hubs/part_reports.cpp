// Reports written to the trace file or the graphics window: the values that
// attribute c holds on each object that a holds under b (sf34078 collects
// them, sf34065 traces them, sf34072 prints them), and the axis points and
// distances of fixed parts of the robot models (sf34085, sf34093, sf34101).
// None of them changes the store or the scene.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace part_reports {

using namespace library;

// The literals of one axis point: index + offset.
struct AxisAt {
  double index, offset;
};

// The distance of axis point p of block n from axis point q of block m.
inline double AxisDistance(double n, const AxisAt& p, double m, const AxisAt& q) {
  sfGetAxisXYZ(n, p.index, p.offset);
  double x = sfResX(), y = sfResY(), z = sfResZ();
  sfGetAxisXYZ(m, q.index, q.offset);
  double dx = sfminus(sfResX(), x), dy = sfminus(sfResY(), y), dz = sfminus(sfResZ(), z);
  return sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz)));
}

// Axis point index + offset of block n to the trace after its word.
inline void TraceAxisPoint(double word, double n, double index, double offset) {
  sfGetAxisXYZ(n, index, offset);
  double x = sfResX(), y = sfResY(), z = sfResZ();
  sfTrWord(word);
  sfTrReal(x);
  sfTrReal(y);
  sfTrReal(z);
}

// A line break, the word and the distance in the trace.
inline void TraceDistance(double word, double d) {
  sfTrCRLF();
  sfTrWord(word);
  sfTrReal(d);
}

}  // namespace part_reports

double sf34078(double v1, double v2, double v3, double v4) {
  VORN_ENTER(part_reports, 34078, v1, v2, v3, v4);
  sfClearRing(v4);
  double L = Ring(), T = Ring();
  Values(v1, v2, L);
  const bool numbers = sfIsNumAtr(v3) == 1;
  Walk(L, [&](double x) {
    if (numbers) {
      NumberCopy(x, v3, T);
      sfCpyAryN2(T, v4);
      FreeNums(T);
    } else {
      Values(x, v3, T);
      sfApA(T, v4);
    }
  });
  Drop(L);
  Drop(T, true);
  return Leave(v4);
}

double sf34065(double v1, double v2, double v3) {
  VORN_ENTER(part_reports, 34065, v1, v2, v3);
  const double result = oVC(527220);
  double R = Ring();
  sf34078(v1, v2, v3, R);
  if (sfIsNumAtr(v3) == 1) {
    Walk(R, [](double x) { sfTrReal(x); });
    sfTrWord(kEnd);
    sfDelSubRings(R);
  } else {
    sf22812(R);
    sfTrWord(kEnd);
  }
  Drop(R);
  return Leave(result);
}

double sf34072(double v1, double v2, double v3) {
  VORN_ENTER(part_reports, 34072, v1, v2, v3);
  const double result = oVC(529747);
  double R = Ring();
  sf34078(v1, v2, v3, R);
  if (sfIsNumAtr(v3) == 1) {
    Walk(R, [](double x) { sfPrtReal(x); });
    sfPrtWord(kEnd);
    sfDelSubRings(R);
  } else {
    sfPrtRingWords(R);
    sfPrtWord(kEnd);
  }
  Drop(R);
  return Leave(result);
}

double sf34085(double v1, double v2) {
  VORN_ENTER_ANSWER(part_reports, 34085, v1, v2);
  const double none = oVC(526137), noBlock = oVC(530627), o1 = oVC(527167), o2 = oVC(528292), o3 = oVC(525056);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) {
    sf22818(530721);
    sf22818(v1);
    return Leave(noBlock);
  }
  sfTrCRLF();
  sfTrWord(525917);
  sfTrWord(v1);
  sfTrNum(v2);
  TraceAxisPoint(528042, n, v2, o1);
  sfTrCRLF();
  TraceAxisPoint(423443, n, v2, o2);
  TraceAxisPoint(424193, n, v2, o3);
  return Leave(r7s);
}

double sf34093() {
  VORN_ENTER(part_reports, 34093);
  const double i1 = oVC(530012), i2 = oVC(527592), i3 = oVC(530567), i4 = oVC(525501), i5 = oVC(525975),
               i6 = oVC(530172), noUpper = oVC(524629), noLower = oVC(530036), missing = oVC(527706),
               result = oVC(529270);
  const AxisAt a1{oVC(528751), oVC(524592)}, b1{oVC(524947), oVC(524942)}, a2{oVC(524987), oVC(530725)},
      b2{oVC(525772), oVC(528300)};
  sf34085(kArmBase, i1);
  sf34085(kArmBase, i2);
  sf34085(kUpperArm, i3);
  sf34085(kUpperArm, i4);
  sf34085(kLowerArm, i5);
  sf34085(kLowerArm, i6);
  double n = Get(kUpperArm, kBlockNumber), m = Get(kLowerArm, kBlockNumber);
  if (Eq(n, noUpper) || Eq(m, noLower)) {
    sf22818(530710);
    return Leave(missing);
  }
  TraceDistance(527825, AxisDistance(n, a1, m, b1));
  TraceDistance(524644, AxisDistance(n, a2, n, b2));
  return Leave(result);
}

double sf34101() {
  VORN_ENTER(part_reports, 34101);
  const double none = oVC(528161), missing = oVC(525527), expected = oVC(527352), result = oVC(527877);
  const AxisAt a{oVC(525652), oVC(525777)}, b{oVC(525902), oVC(526027)};
  double n = Get(kUpperArm, kBlockNumber);
  if (Eq(n, none)) {
    sf22818(525477);
    return Leave(missing);
  }
  double d = AxisDistance(n, a, n, b);
  TraceDistance(527302, d);
  if (Ne(d, expected)) sfTrWord(527827);
  return Leave(result);
}
