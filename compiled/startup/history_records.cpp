// History records and list setters.
//
// A history record h is listed under (144464, 142580) in the order of making;
// it holds its subject under 108810 and, under 143153, a code whose 142858
// values are objects each carrying a code under 135140. The setters store a
// code, or every element of a ring, under fixed attributes.
#include "compiled/library/library.h"

namespace history_records {
using namespace library;
}  // namespace history_records

double sf20484(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(history_records, 20484, v1, v2, v3);
  double h = sfNewRing();
  Store(144464, 142580, h);
  Store(h, 108810, v2);
  Store(h, 143153, v3);
  return Leave(r7s);
}

double sf20467(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(history_records, 20467, v1, v2, v3);
  const double shift = oVC(143564), noRecord = oVC(144580), rNoRecord = oVC(144897);
  const double noList = oVC(143181), rNoList = oVC(142822), f0 = oVC(142499), open = oVC(141923);
  double H = Ring(), L = Ring();
  Values(v1, 142580, H);
  double n = sfRingLen(H);
  double i = sfplus(sfminus(n, v3), shift);
  // An index of 0 or less, or past the end, reads as 0 (sfNthVal).
  double h = sfNthVal(H, i);
  if (Eq(h, noRecord)) {
    r7s = rNoRecord;
  } else {
    double s = Get(h, 143153);
    if (Eq(s, noList)) {
      r7s = rNoList;
    } else {
      Values(s, 142858, L);
      double f = f0;
      Walk(L, [&](double x) {
        sfNeInt(f, open);
        if (oifret == 1) return;
        if (Eq(Get(x, 135140), v2)) f = x;
      });
      r7s = f;
    }
  }
  sDSR();
  Drop(H);
  Drop(L);
  return r7s;
}

double sf20490(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(history_records, 20490, v1, v2, v3);
  Store(v1, 144912, v3);
  Walk(v2, [&](double x) { Store(v1, 143328, x); });
  return Leave(r7s);
}

double sf20524(double v1, double v2) {
  VORN_ENTER_ANSWER(history_records, 20524, v1, v2);
  Walk(v2, [&](double x) { Store(v1, 143370, x); });
  return Leave(r7s);
}

double sf20280(double v1, double v2) {
  VORN_ENTER_ANSWER(history_records, 20280, v1, v2);
  Store(v1, 137646, v2);
  return Leave(r7s);
}

double sf20271(double v1) {
  VORN_ENTER(history_records, 20271, v1);
  const double f0 = oVC(139199), open = oVC(139204);
  double L = Ring();
  Values(v1, 139197, L);
  double f = f0;
  Walk(L, [&](double x) {
    sfNeInt(f, open);
    if (oifret == 1) return;
    if (Eq(Get(x, 139222), 103510)) f = x;
  });
  double r7s = f;
  sDSR();
  Drop(L);
  return r7s;
}
