// Shared values and candidate objects.
//
// sf23221 turns the entries of a list of records into one pair list whose
// names and values each stand once. sf23491 and sf23501 look among an
// object's candidates for those with as many record-attribute pairs as the
// object and that some object refers to under 162909: the first answers the
// single one (or the result for none or for several), the second lists them
// all. Both count the same candidates, so a caller can run the second after
// the first to list what the first counted.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/library/library.h"

namespace candidate_objects {

using namespace library;
using namespace flag_walks;


// Ring C := the candidates of a: sf29331 when the mode level and the second
// level (TLan global 89833) reach theirs, sf22735 otherwise.
inline void Candidates(double a, double C, double level, double level2, double arg) {
  double l1 = sfGeInt(g90695, level);
  double l2 = sfGeInt(g89833, level2);
  sfAnd(l1, l2);
  if (oifret == 1) sf29331(a, arg, C);
  else sf22735(a, C);
}

// Ring P := the record-attribute pairs of a, filtered a second time in the
// finer form of the mode test; the number of cells before that.
inline double RecordPairs(double a, double P, double level, double number) {
  sfSelPairs(a, P);
  sf24737(P, kRecordKind);
  double m = sfRingLen(P);
  if (AtLevelGuarded(level, number)) sf24737(P, kRecordKind);
  return m;
}

// Whether candidate x has m cells of pairs, its pairs filtered by kind in
// the finer form of the mode test; Q is the working ring.
inline bool SameCount(double x, double Q, double m, double level, double number) {
  sfSelPairs(x, Q);
  if (AtLevelGuarded(level, number)) sf24737(Q, kRecordKind);
  return Eq(sfRingLen(Q), m);
}

inline double Referrer(double x) { return FirstHolder(x, 162909); }

}  // namespace candidate_objects

double sf23221(double v1, double v2) {
  VORN_ENTER_ANSWER(candidate_objects, 23221, v1, v2);
  const double level = oVC(226574), number = oVC(225235), noName = oVC(225682), noValue = oVC(224624);
  sfClearRing(v2);
  double E = Ring();
  Walk(v1, [&](double r) {
    Values(r, 108930, E);
    Walk(E, [&](double e) {
      double n = Get(e, 100111);
      if (AtLevelGuarded(level, number) && !Eq(FirstHolder(n, 98266), 223670)) return;
      double v = Get(e, 100236);
      if (Eq(n, noName) || Eq(v, noValue)) return;
      // names and values share one list: neither may stand twice
      if (sfIsMember(v, v2) == 1 || sfIsMember(n, v2) == 1) return;
      sfApndVal(n, v2);
      sfApndVal(v, v2);
    });
  });
  Drop(E);
  return Leave(r7s);
}

double sf23491(double v1) {
  VORN_ENTER_ANSWER(candidate_objects, 23491, v1);
  const double none = oVC(234041), rNone = oVC(235053), level = oVC(235792), level2 = oVC(235917);
  const double arg = oVC(236092), pLevel = oVC(236367), pNumber = oVC(236492), qLevel = oVC(236667);
  const double qNumber = oVC(229407), k0 = oVC(237099), best0 = oVC(236576), noReferrer = oVC(229513);
  const double step = oVC(10289), one = oVC(231017), zero = oVC(234973), rZero = oVC(235726);
  const double rMany = oVC(231729);
  if (Eq(v1, none)) {
    r7s = rNone;
    return Leave(r7s);
  }
  double C = Ring(), P = Ring(), Q = Ring();
  Candidates(v1, C, level, level2, arg);
  double m = RecordPairs(v1, P, pLevel, pNumber);
  double k = k0, best = best0;
  Walk(C, [&](double x) {
    if (!SameCount(x, Q, m, qLevel, qNumber)) return;
    double y = Referrer(x);
    sfTrWord(234927);
    sf22805(y);
    if (!Eq(y, noReferrer)) {
      k = sfplus(k, step);
      best = x;
    }
  });
  sfTrWord(228902);
  sfTrNum(k);
  if (Eq(k, one)) {
    r7s = best;
  } else if (Eq(k, zero)) {
    r7s = rZero;
  } else {
    sf22818(229702);
    r7s = rMany;
  }
  Drop(Q);
  Drop(P);
  Drop(C);
  return Leave(r7s);
}

double sf23501(double v1, double v2) {
  VORN_ENTER_ANSWER(candidate_objects, 23501, v1, v2);
  const double none = oVC(236423), rNone = oVC(236468), level = oVC(236493), level2 = oVC(236558);
  const double arg = oVC(236593), pLevel = oVC(236618), pNumber = oVC(236693), qLevel = oVC(237150);
  const double qNumber = oVC(237163), count0 = oVC(236398), last0 = oVC(236373), noReferrer = oVC(237188);
  const double step = oVC(10289);
  sfClearRing(v2);
  if (Eq(v1, none)) {
    r7s = rNone;
    return Leave(r7s);
  }
  double C = Ring(), P = Ring(), Q = Ring();
  Candidates(v1, C, level, level2, arg);
  double m = RecordPairs(v1, P, pLevel, pNumber);
  double count = count0, last = last0;
  Walk(C, [&](double x) {
    if (!SameCount(x, Q, m, qLevel, qNumber)) return;
    if (Eq(Referrer(x), noReferrer)) return;
    count = sfplus(count, step);
    last = x;
    sfApndVal(x, v2);
  });
  sfTrWord(228902);
  sfTrNum(count);
  r7s = last;
  Drop(Q);
  Drop(P);
  Drop(C);
  return Leave(r7s);
}
