// The matching-record search of a reviewed record (sf21322): five stages of
// sf23869, which gathers the derived records of candidate objects selected
// by the record, by the goal or by both; at the first stage that finds any,
// one new record per match is hung under the reviewed record (sf23944).
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace matching_records {

using namespace library;

// One stage of the search.
struct Stage {
  double first, second, mode, empty, success, progress;
};

}  // namespace matching_records

double sf23869(double v1, double v2, double v3, double v4) {
  VORN_ENTER(matching_records, 23869, v1, v2, v3, v4);
  const double byFirst = oVC(504646), byBoth = oVC(505552), bySecond = oVC(504745), noFirst1 = oVC(508951),
               noFirst2 = oVC(503601), noSecond2 = oVC(501941), noSecond3 = oVC(504852), s1a = oVC(509376),
               s1b = oVC(509701), s2a = oVC(505873), s2b = oVC(506107), s3a = oVC(510634), s3b = oVC(510415),
               s4a = oVC(508552), s4b = oVC(504446), noKind = oVC(510224), nothing = oVC(504557),
               found = oVC(508447);
  double S = Ring(), T = Ring(), U = Ring(), W = Ring();
  sfClearRing(v4);
  bool select = false;
  if (Eq(v3, byFirst)) {
    if (!Eq(v1, noFirst1)) {
      sf22657(v1, s1a, s1b, S);
      sf25345(S);
      select = true;
    }
  } else if (Eq(v3, byBoth)) {
    if (!Eq(v1, noFirst2) && !Eq(v2, noSecond2)) {
      sf22657(v1, s2a, s2b, S);
      sf25345(S);
      sf22657(v2, s3a, s3b, T);
      sf25345(T);
      sfCpyAry(S, U);
      sfAryIntsct(U, T, S);
      select = true;
    }
  } else if (Eq(v3, bySecond)) {
    if (!Eq(v2, noSecond3)) {
      sf22657(v2, s4a, s4b, S);
      sf25345(S);
      select = true;
    }
  }
  if (select) {
    sfClearRing(U);
    Walk(S, [&](double x) {
      Values(x, kSubRecords, W);
      Walk(W, [&](double y) {
        if (!Eq(Get(y, kSecondKind), noKind)) sfApndVal(y, U);
      });
    });
    sfCpyAry(U, v4);
    sfUniqAry(v4);
  }
  double r = Empty(v4) ? nothing : found;
  for (double ring : {S, T, U, W}) Drop(ring);
  return Leave(r);
}

double sf23944(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(matching_records, 23944, v1, v2, v3);
  sfPrtWord(504940);
  sfPrtRingWords(v2);
  Walk(v2, [&](double r) {
    sfPrtWord(504529);
    sf18753(r);
    double n = sfNewRing();
    if (CodeOf(n) == 0) return;
    Store(v1, kLink, n);
    Store(n, 506171, r);
    Store(v1, 112378, 112342);
    Store(n, 105040, 112351);
    Store(n, 97737, v3);
    Store(n, 161949, 161949);
  });
  return Leave(r7s);
}

double sf21322(double v1, double v2, double v3, double v4) {
  VORN_ENTER(matching_records, 21322, v1, v2, v3, v4);
  const double noKind = oVC(504635), hasKind = oVC(503599), failed = oVC(504602);
  const Stage stages[5] = {
      {v3, v4, oVC(503868), oVC(502087), oVC(501610), 504843},
      {v3, oVC(505222), oVC(503364), oVC(503756), oVC(503970), 503915},
      {oVC(505790), v4, oVC(504323), oVC(505771), oVC(504735), 506377},
      {v3, v4, oVC(505341), oVC(505555), oVC(505947), 502036},
      {oVC(507367), v4, oVC(504426), oVC(503390), oVC(505657), 504303},
  };
  double R = Ring();
  auto leave = [&](double r) {
    Drop(R);
    return Leave(r);
  };
  if (!Eq(Get(v3, kSecondKind), noKind)) return leave(hasKind);
  for (int k = 0; k < 5; k++) {
    if (k == 3) {
      double b2 = sf28437(v2);
      double e = sf23914(b2, v3, v4);
      sf25338(v1);
      sf23889(e, v4);
      sf19787(e);
    }
    const Stage& s = stages[k];
    if (!Eq(sf23869(s.first, s.second, s.mode, R), s.empty)) {
      sf23944(v1, R, v3);
      return leave(s.success);
    }
    sfPrtWord(s.progress);
  }
  return leave(failed);
}
