// Candidate sequences and record tests.
//
// Two-arm candidate records are made one at a time: each call of sf32246
// makes the next candidate of a fixed series of four for a block object and
// records in the owning record's stage which one it made; its third member
// is itself a series of two, made by sf32254. The skip switch (88857) lets
// a caller pass over a member once. The small words read a record's stage,
// classify a code into the condition word, test whether an object is reached
// from the candidates that point to a record, and add a number to one of
// three accumulated attributes.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace candidate_series {

using namespace library;
using hand_task_literals::HandLit;

constexpr double kSeriesDone = 469676, kInnerDone = 444571;
constexpr double kSeriesStage[4] = {261985, 469766, 454077, 459715};
constexpr double kInnerStage[2] = {450903, 450797};

// The skip switch: when it holds the member's skip literal it takes the
// member's second literal and the member is passed over.
inline bool Skipped(double skip, double second) {
  if (!Eq(g88857, skip)) return false;
  g88857 = second;
  return true;
}

}  // namespace candidate_series

double sf32199(double v1) {
  VORN_ENTER(candidate_series, 32199, v1);
  return Leave(Get(v1, kStage));
}

// Literals: 0-3 the condition values and 4-7 the results of the four cases
// (103510, the literal code, 10802, any other), 8 the literal code.
double sf32238(double v1) {
  VORN_ENTER(candidate_series, 32238, v1);
  const double code = HandLit(32238, 8);
  UL k = 3;
  if (Eq(v1, 103510))
    k = 0;
  else if (Eq(v1, code))
    k = 1;
  else if (Eq(v1, 10802))
    k = 2;
  const double cond = HandLit(32238, k), r7s = HandLit(32238, 4 + k);
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

// Literals: 0 the none record, 1 the no-record result, 2 the start stage;
// member m (0 to 3) from 3 + 8m: its skip literal, its second literal, the
// code it tests with sf32238 (none for the first member: the source gives
// it no value, so it tests 0), its candidate's kind, two values and last
// argument, and (third member) the last argument of sf32254.
double sf32246(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(candidate_series, 32246, v1, v2, v3, v4, v5, v6);
  const double none = HandLit(32246, 0), noRecord = HandLit(32246, 1), start = HandLit(32246, 2);
  if (Eq(v1, none)) {
    sf22818(455878);
    r7s = noRecord;
    return Leave(r7s);
  }
  double s = sf32199(v1);
  int begin = 0;
  if (Eq(s, start) || Eq(s, kSeriesStage[0]))
    begin = 0;
  else if (Eq(s, kSeriesStage[1]))
    begin = 1;
  else if (Eq(s, kSeriesStage[2]) || Eq(s, kInnerStage[0]) || Eq(s, kInnerStage[1]))
    begin = 2;
  else if (Eq(s, kSeriesStage[3]))
    begin = 3;
  else
    sf22818(451297);
  for (int m = begin; m < 4; m++) {
    const UL b = 3 + 8 * m;
    if (Skipped(HandLit(32246, b), HandLit(32246, b + 1))) continue;
    if (Eq(Get(v1, kStage), kSeriesStage[m])) continue;
    const double code = m == 0 ? 0.0 : HandLit(32246, b + 2);
    sf32238(code);
    if (oifret == 1) continue;
    if (m != 2) {
      sf31584(v2, HandLit(32246, b + 3), HandLit(32246, b + 4), HandLit(32246, b + 5), v1, HandLit(32246, b + 6));
      sf21422(v1, kStage, kSeriesStage[m]);
      r7s = kSeriesStage[m];
      return Leave(r7s);
    }
    if (!Eq(s, kInnerStage[0]) && !Eq(s, kInnerStage[1])) sf18500(v1, kStage);
    double r = sf32254(v1, v2, v3, v4, v5, HandLit(32246, b + 7));
    if (!Eq(r, kInnerDone)) {
      r7s = r;
      return Leave(r7s);
    }
    sf21422(v1, kStage, kSeriesStage[2]);
  }
  r7s = kSeriesDone;
  return Leave(r7s);
}

// Literals: 0 the none record, 1 the start stage; inner member i (0, 1)
// from 2 + 6i: its skip literal, its second literal, its candidate's kind,
// two values and last argument.
double sf32254(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(candidate_series, 32254, v1, v2, v3, v4, v5, v6);
  const double none = HandLit(32254, 0), start = HandLit(32254, 1);
  double r7s = kInnerDone;
  // No candidate is made for the none object: its series counts as done.
  if (Eq(v1, none)) {
    sf22818(465336);
    return Leave(r7s);
  }
  double s = sf32199(v1);
  int begin = 0;
  if (Eq(s, start) || Eq(s, kInnerStage[0])) {
    begin = 0;
  } else if (Eq(s, kInnerStage[1])) {
    begin = 1;
  } else if (Eq(s, kInnerDone)) {
    return Leave(r7s);
  } else {
    sf22818(465952);
    sfTrWord(s);
    sfTrNum(s);
  }
  for (int i = begin; i < 2; i++) {
    const UL b = 2 + 6 * i;
    if (Skipped(HandLit(32254, b), HandLit(32254, b + 1))) continue;
    if (Eq(Get(v1, kStage), kInnerStage[i])) continue;
    sf31584(v2, HandLit(32254, b + 2), HandLit(32254, b + 3), HandLit(32254, b + 4), v1, HandLit(32254, b + 5));
    sf21422(v1, kStage, kInnerStage[i]);
    r7s = kInnerStage[i];
    return Leave(r7s);
  }
  return Leave(r7s);
}

// Literals: 0 the none candidate, 1 the condition and 2 the result when no
// candidate points to a, 3 not found, 4 the stop value, 5 found.
double sf32451(double v1, double v2) {
  VORN_ENTER_ANSWER(candidate_series, 32451, v1, v2);
  const double none = HandLit(32451, 0), noCandIf = HandLit(32451, 1), noCand = HandLit(32451, 2);
  const double notFound = HandLit(32451, 3), stop = HandLit(32451, 4), found = HandLit(32451, 5);
  double owners = Ring(), closure = Ring();
  sfTrCRLF();
  sfTrWord(469262);
  sfTrNum(v1);
  sfTrWord(v2);
  double x = FirstHolder(v1, 456073);
  double cond = noCandIf;
  if (Eq(x, none)) {
    r7s = noCand;
  } else {
    Holders(x, 455882, owners);
    sfTrWord(462742);
    sf22812(owners);
    sfTrWord(135084);
    double flag = notFound;
    Walk(owners, [&](double o) {
      if (Eq(flag, stop)) return;
      sf24208(o, closure);
      if (sfIsMember(v2, closure) == 1.0) flag = found;
    });
    cond = r7s = flag;
  }
  Drop(owners);
  Drop(closure);
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

// Literals: 0-2 the three selectors, 3-5 the three codes, 6 the result.
double sf32190(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(candidate_series, 32190, v1, v2, v3, v4, v5);
  constexpr UL kSums[3] = {106815, 106830, 106837};
  const double done = HandLit(32190, 6);
  double d = v4;
  for (UL i = 0; i < 3; i++) {
    if (!Eq(v5, HandLit(32190, i)) || !Eq(v3, HandLit(32190, 3 + i))) continue;
    d = sfplus(Get(v2, kSums[i]), d);
    sf21422(v2, kSums[i], d);
  }
  return Leave(done);
}
