// Record trace reports and ring truncation.
//
// The reports write a code, a ring of codes, a knowledge record or the
// records of a history step into the trace file and change nothing in the
// store. The report of one code names the fixed lists that hold it and
// three of its values; a record's report walks its entries (108930), each
// with its name (100111), its value (100236) and its value list (100761).
//
// sf24987 keeps the first n elements of a ring. It cuts the ring in place
// after the last element it keeps, so an element that is a number variable
// stays the same cell with the same number; the counter's cap ends the walk
// with a message however large n is.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace trace_reports {

using namespace library;

constexpr double kValueList = 100761;

// The fixed list rings whose membership the code report names, each with the
// word it writes, in report order.
constexpr double kLists[][2] = {{90818, 229179}, {90825, 234405}, {90832, 232478},
                                {90839, 233341}, {90846, 233523}, {90853, 233821}};

}  // namespace trace_reports

double sf25018(double v1) {
  VORN_ENTER_ANSWER(trace_reports, 25018, v1);
  const double noRecord = oVC(228518), noReferrer = oVC(233415), noKey = oVC(226780);
  sfTrNum(v1);
  sfTrWord(v1);
  for (const auto& l : kLists) {
    sfIsMember(v1, l[0]);
    if (oifret == 1) sfTrWord(l[1]);
  }
  if (!Eq(Get(v1, 97837), noRecord)) sfTrWord(233080);
  if (!Eq(FirstHolder(v1, 162909), noReferrer)) sfTrWord(233017);
  if (!Eq(Get(v1, 198811), noKey)) sfTrWord(231331);
  return Leave(r7s);
}

double sf25011(double v1) {
  VORN_ENTER_ANSWER(trace_reports, 25011, v1);
  // An object's own ring reads the same way: its attribute codes and values.
  Walk(v1, [](double x) { sf25018(x); });
  return Leave(r7s);
}

double sf25004(double v1) {
  VORN_ENTER(trace_reports, 25004, v1);
  const double noEntries = oVC(229709);
  sfTrWord(232817);
  sf22805(v1);
  if (Eq(Get(v1, kEntries), noEntries)) {
    sfTrWord(155427);
    sf25011(v1);
    sfTrWord(230943);
    return Leave(v1);
  }
  sfTrWord(228395);
  sf25011(v1);
  double E = Ring(), U = Ring();
  Values(v1, kEntries, E);
  Walk(E, [&](double e) {
    sfTrWord(233095);
    sf22805(e);
    sf22812(e);
    sf25018(Get(e, kName));
    sfTrWord(Get(e, kValue));
    Values(e, kValueList, U);
    Walk(U, [](double u) {
      sfTrWord(233581);
      sf22805(u);
      sf22812(u);
    });
  });
  Drop(U);
  Drop(E);
  sfTrWord(230983);
  double A = Ring();
  sf24722(v1, 223338, A);
  sf25011(A);
  Drop(A);
  sfTrWord(230943);
  return Leave(v1);
}

double sf24996(double v1) {
  VORN_ENTER_ANSWER(trace_reports, 24996, v1);
  double R = Ring();
  Values(v1, 142858, R);
  Walk(R, [](double x) {
    sfTrWord(172082);
    sf25004(x);
  });
  Drop(R);
  return Leave(r7s);
}

double sf24987(double v1, double v2) {
  VORN_ENTER_WORD(24987, v1, v2);
  const double start = oVC(228035), step = oVC(10289), cap = oVC(224800);
  // The cells up to `last` stay; the walk ends at the cap or past n.
  double i = start, last = v1;
  bool capped = false;
  LoopGuard g;
  for (double c = sfNextCell(v1); sfEqint(c, v1), oifret != 1 && CodeOf(c) != 0; c = WalkNext(c, v1, g)) {
    i = sfplus(i, step);
    if (sfGeInt(i, cap) == 1) {
      capped = true;
      break;
    }
    if (sfGtInt(i, v2) == 1) break;
    last = c;
  }
  if (capped) sf22818(227754);
  // Cut everything after `last`: the ring holds one cell fewer each turn, so
  // the cut ends after at most its length.
  double n = sfRingLen(v1);
  for (double k = 0; k < n + 1; k++) {
    double nx = sfNextCell(last);
    if (sfEqint(nx, v1), oifret == 1 || CodeOf(nx) == 0) break;
    sfDelNextCell(last);
  }
  return Leave(v1);
}
