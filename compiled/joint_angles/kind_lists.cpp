// Kind-list words over attribute 100551.
//
// A word may list other words under 100551. These words copy one list,
// widen a ring of words by one step along the lists, test a record's kind
// against them, filter and split a ring of records by that test, and make a
// small record (135140 value and one listed word as its kind) for each word
// listed under a record's kind words.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace kind_lists {

using namespace library;

// A new record holding w under 135140 and kind y, appended to out.
inline void NewKindRecord(double w, double y, double out) {
  double n = sfNewRing();
  if (CodeOf(n) == 0) return;  // a full store
  Store(n, 135140, w);
  Store(n, 108574, y);
  sfApndVal(n, out);
}
}  // namespace kind_lists

double sf27236(double v1, double v2) {
  VORN_ENTER(kind_lists, 27236, v1, v2);
  Values(v1, kListed, v2);
  return Leave(0.0);
}

double sf27288(double v1) {
  VORN_ENTER(kind_lists, 27288, v1);
  double K = Ring(), L = Ring(), R = Ring();
  sfCpyAry(v1, K);
  sfCpyAry(v1, R);
  Walk(R, [&](double x) {
    sf27236(x, L);
    sfApA(L, K);
  });
  sfUniqAry(K);
  sfCpyAry(K, v1);
  Drop(R);
  Drop(L);
  Drop(K);
  return Leave(0.0);
}

double sf27183(double v1) {
  VORN_ENTER(kind_lists, 27183, v1);
  const double rOwn = oVC(319799), iOwn = oVC(319641), noList = oVC(319765), rUnlisted = oVC(319728);
  const double iUnlisted = oVC(319772), rListed = oVC(319677), iListed = oVC(319712);
  double r = 0.0, cond = 0.0;
  double k = Get(v1, 108574);
  if (Eq(k, 181023)) {
    r = rOwn, cond = iOwn;
  } else if (Eq(FirstHolder(k, kListed), noList)) {
    r = rUnlisted, cond = iUnlisted;
  } else {
    r = rListed, cond = iListed;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r;
}

double sf27216(double v1) {
  VORN_ENTER(kind_lists, 27216, v1);
  double R = Ring(), K = Ring();
  sfCpyAry(v1, R);
  Walk(R, [&](double x) {
    if (sfNot(sf27183(x)) == 1) sfApndVal(x, K);
  });
  sfCpyAry(K, v1);
  Drop(K);
  Drop(R);
  return Leave(0.0);
}

double sf27228(double v1, double v2, double v3) {
  VORN_ENTER(kind_lists, 27228, v1, v2, v3);
  double K = Ring(), R = Ring();
  sfCpyAry(v1, R);  // the outs may be r itself
  sfCpyAry(R, K);
  sf27216(K);
  sfCpyAry(K, v3);
  sfAryDiff(R, K, v2);
  Drop(R);
  Drop(K);
  return Leave(0.0);
}

double sf27244(double v1, double v2) {
  VORN_ENTER(kind_lists, 27244, v1, v2);
  double d = sf21771(v1);
  double w = Get(d, 135140), k = Get(d, 108574);
  double L = Ring();
  if (Eq(k, 181023)) {
    double R1 = Ring();
    sf24722(d, 165589, R1);
    Walk(R1, [&](double x) {
      Values(x, kListed, L);
      Walk(L, [&](double y) { NewKindRecord(w, y, v2); });
    });
    Drop(R1);
  } else {
    Values(k, kListed, L);
    Walk(L, [&](double y) { NewKindRecord(w, y, v2); });
  }
  Drop(L);
  if (CodeOf(d) != 0) sf22037(d);
  return Leave(0.0);
}

double sf27280(double v1, double v2) {
  VORN_ENTER(kind_lists, 27280, v1, v2);
  const double yes = oVC(317904);
  double out = v2;
  sfClearRing(out);
  double w = Get(v1, 135140);
  double Q = Ring(), P = Ring(), L = Ring();
  sf23564(v1, Q);
  sfApndVal(135140, P);
  sfApndVal(w, P);
  Walk(Q, [&](double q) {
    Values(q, kListed, L);
    Walk(L, [&](double y) {
      double t = sf20670(P, y);
      if (Eq(t, yes)) NewKindRecord(w, y, out);
    });
  });
  Drop(L);
  Drop(P);
  Drop(Q);
  return Leave(0.0);
}
