// Choice records from the action queue: sf32806 takes the first entry off
// the queue and hands it to sf32798, which makes the choice record with one
// action record and one ActiveList wrapper per alternative of the subject,
// unless an equal choice record exists. Each trace line is written only
// when TLan global 88690 equals its literal.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace choice_records {

using namespace library;

// The trace line of switch s runs when global 88690 equals it.
inline bool TraceOn(double s) { return Eq(g88690, s); }

}  // namespace choice_records

double sf32806(double v1) {
  VORN_ENTER(choice_records, 32806, v1);
  const double empty = oVC(539283), start = oVC(539299), step = oVC(10289), atVerb = oVC(539304),
               atSubject = oVC(539309), atSecond = oVC(539318), atSubjectArg = oVC(539339),
               atRule = oVC(539344), result = oVC(539393), t1 = oVC(536093), t2 = oVC(539288),
               t3 = oVC(539349);
  if (TraceOn(t1)) sfTrWord(539281);
  if (Empty(v1)) return Leave(empty);
  if (TraceOn(t2)) sfTrWord(539297);
  double verb = 0.0, subject = 0.0, second = 0.0, first = 0.0, rule = 0.0;
  double Rest = Ring();
  double n = start;
  Walk(v1, [&](double x) {
    n = sfplus(n, step);
    if (Eq(n, atVerb))
      verb = x;
    else if (Eq(n, atSubject))
      subject = x;
    else if (Eq(n, atSecond))
      second = x;
    else if (Eq(n, atSubjectArg))
      first = x;
    else if (Eq(n, atRule))
      rule = x;
    else
      sfApndVal(x, Rest);
  });
  sfCpyAry(Rest, v1);
  Drop(Rest);
  if (TraceOn(t3)) {
    sfTrWord(539382);
    for (double x : {first, second, verb, subject}) sf22805(x);
  }
  sf32798(first, second, verb, g88265, subject, rule);
  return Leave(result);
}

double sf32798(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(choice_records, 32798, v1, v2, v3, v4, v5, v6);
  const double notFound = oVC(535491), exists = oVC(535686), counter = oVC(535741), noSecondVerb = oVC(535871),
               noAlternatives = oVC(533116), noSecondArg = oVC(533881), noFirstArg = oVC(534356),
               wrapperMark = oVC(533436), t1 = oVC(532296), t2 = oVC(535946), t3 = oVC(535666),
               t4 = oVC(533371), t5 = oVC(534841), t6 = oVC(535371), t7 = oVC(532991);
  if (TraceOn(t1)) {
    sfTrWord(535461);
    sf22805(v3);
  }
  if (!Eq(sf28872(v1, v2, v3, v4, v5), notFound)) return Leave(exists);
  if (TraceOn(t2)) {
    sfTrWord(535641);
    sf22805(v3);
    sf22805(v5);
  }
  double P = sfNewRing();
  if (CodeOf(P) == 0) return Leave(P);
  Store(P, 368037, 368037);
  Store(P, 108133, counter);
  Store(P, 368187, v5);
  Store(P, 368077, v1);
  Store(P, 368106, v2);
  Store(P, 368120, v3);
  if (!Eq(v4, noSecondVerb)) Store(P, 368170, v4);
  Store(P, 388107, v6);
  if (TraceOn(t3)) {
    sfTrWord(535616);
    sf22812(P);
    sfTrWord(kEnd);
  }
  double A = Ring();
  if (CodeOf(FirstHolder(v3, 392191)) != 0) Values(v5, 533056, A);
  if (Empty(A)) {
    Drop(A);
    return Leave(noAlternatives);
  }
  Walk(A, [&](double v) {
    if (TraceOn(t4)) {
      sfTrWord(533781);
      sf22805(v);
    }
    Store(P, 351842, v);
    double K = sfNewRing();
    if (CodeOf(K) == 0) return;
    Store(K, 108574, 181023);
    Store(K, v3, kYes);
    if (!Eq(v2, noSecondArg)) Store(K, kSecond, v2);
    if (!Eq(v1, noFirstArg)) Store(K, kSubject, v1);
    double N = sf32760(K, 94702);
    if (TraceOn(t5)) {
      sfTrWord(535206);
      sf22805(N);
    }
    Store(N, 134883, P);
    Store(P, 394891, N);
    Store(N, 108115, wrapperMark);
    if (TraceOn(t6)) {
      sfTrWord(532896);
      sf22805(N);
      sf22812(N);
      sfTrWord(kEnd);
    }
    if (TraceOn(t7)) {
      sfTrWord(533361);
      sf22845(K);
    }
  });
  Drop(A);
  return Leave(P);
}
