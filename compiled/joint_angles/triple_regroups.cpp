// Record sets regrouped through their triples.
//
// Both words flatten a ring of records into one triple ring (subject,
// attribute, value), drop the triples that an earlier one covers, and build
// new records from what is left: sf42817 one record per fact whose attribute
// is listed under 100551 and one pair record per subject for the others;
// sf25162 keeps only the triples that follow from no other and regroups them.
//
// A plain copy that sf25162 makes of a record only serves to read its
// triples: it goes as soon as they are read, whatever the mode, since
// nothing else holds it.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/link_closures/triple_rings.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace triple_regroups {

using namespace library;


// x is listed: some object holds x under 100551 (the first holder differs
// from the none literal).
inline bool Listed(double x, double none) { return !Eq(FirstHolder(x, kListed), none); }

// A new record of subject s for the one fact (x, v): a fact of value 103510
// is the kind x, any other a pair record holding v under x. 0 on a full store.
inline double FactRecord(double s, double x, double v) {
  double R = sfNewRing();
  if (CodeOf(R) == 0) return 0.0;
  Store(R, kSubject, s);
  if (Eq(v, kSucceeded)) {
    Store(R, kKind, x);
  } else {
    Store(R, kKind, kPairKind);
    Store(R, x, v);
  }
  return R;
}

// Appends the triples of record x to T and drops the covered ones.
inline void AddTriples(double x, double T) {
  double X = Ring();
  sf23434(x, X);
  sfApA(X, T);
  sf23426(T);
  Drop(X);
}

}  // namespace triple_regroups

double sf42817(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(triple_regroups, 42817, v1, v2, v3);
  const double none1 = oVC(313866), one = oVC(308821), posA = oVC(309181), posV = oVC(314858);
  const double notListed1 = oVC(318049), many = oVC(315002), flagStart = oVC(315239);
  const double notListed2 = oVC(310571), flagStored = oVC(314647), flagDrop = oVC(313961);
  double T = Ring(), O = Ring(), A = Ring(), V = Ring(), D = Ring();
  sfClearRing(v2);
  sfClearRing(v3);
  Walk(v1, [&](double x) { AddTriples(x, T); });
  sf25178(T, O, A, V);
  sfUniqAry(O);
  Walk(O, [&](double s) {
    sf25198(s, T, D);
    sf25270(D);
    double n = sfRingLen(D);
    if (Eq(n, none1)) return;
    if (Eq(n, one)) {
      double x = sfNthVal(D, posA), v = sfNthVal(D, posV);
      double R = FactRecord(s, x, v);
      if (CodeOf(R) == 0) return;
      sfApndVal(R, Listed(x, notListed1) ? v2 : v3);
      return;
    }
    if (sfGeInt(n, many) != 1) return;
    double R = sfNewRing();
    if (CodeOf(R) == 0) return;  // a full store: no record for s
    Store(R, kSubject, s);
    Store(R, kKind, kPairKind);
    double flag = flagStart;
    WalkPairs(D, [&](double x, double v) {
      if (Listed(x, notListed2)) {
        double F = FactRecord(s, x, v);
        if (CodeOf(F) != 0) sfApndVal(F, v2);
      } else {
        Store(R, x, v);
        flag = flagStored;
      }
    });
    if (Eq(flag, flagDrop))
      sf22037(R);
    else
      sfApndVal(R, v3);
  });
  Drop(D);
  Drop(V);
  Drop(A);
  Drop(O);
  Drop(T);
  return Leave(r7s);
}

double sf25162(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(triple_regroups, 25162, v1, v2, v3, v4);
  const double setAside = oVC(317830), plain = oVC(317890), dropRead = oVC(317925), start = oVC(317985);
  const double step = oVC(10289), limit = oVC(318100), byPairs = oVC(318245), giveBack = oVC(318275);
  double A = Ring(), T = Ring(), C = Ring(), E = Ring(), F = Ring(), K = Ring(), N = Ring();
  if (Eq(v2, setAside)) sf25214(v1, A);
  Walk(v1, [&](double x) {
    double y = x;
    bool copy = false;
    if (Eq(v3, plain)) {
      double c = sf21771(x);
      if (CodeOf(c) != 0) {
        y = c;
        copy = true;
      }
    }
    AddTriples(y, T);
    if (Eq(v3, dropRead) || copy) sf22037(y);
  });
  sf25206(T);
  sfCpyAry(T, C);
  double n = start;
  triple_rings::WalkTriples(C, [&](double p, double q, double r) {
    n = sfplus(n, step);
    if (sfGeInt(n, limit) == 1) sf22818(318170);
    sfClearRing(F);
    sf25283(p, q, r, F);
    sfApA(F, E);
    sf23426(E);
    return true;
  });
  sf25245(C, E, K);
  if (!Eq(sfRingLen(K), sfRingLen(C))) sfTrWord(318230);
  sfIsEmpty(K);
  if (oifret != 1) {
    if (Eq(v4, byPairs))
      sf25170(K, N);
    else
      sf28779(K, N);
    sfClearRing(v1);
    sfApA(N, v1);
  }
  if (Eq(v2, giveBack)) sfApA(A, v1);
  Drop(N);
  Drop(K);
  Drop(F);
  Drop(E);
  Drop(C);
  Drop(T);
  Drop(A);
  return Leave(r7s);
}
