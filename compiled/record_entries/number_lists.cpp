// Number lists of objects and the numbers of knowledge records.
//
// An object's number list holds entries under 161233, each a name (161023)
// and a number (108859). A record's number entries are its entries whose
// name carries the number mark 148320. Besides setting and emptying number
// lists, the words here turn a record's numbers about around a run of the
// record as a sentence, and replace a ring of records by derived records.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/entry_steps.h"

namespace number_lists {

using namespace entry_steps;

// Sets every number entry n of record x to base minus its present datum.
inline void TurnNumbers(double x, double names, double base) {
  Walk(names, [&](double n) {
    if (!Marked(n, 148320)) return;
    double f = sf18565(x, n);
    sf21505(x, n, sfminus(base, f));
  });
}

}  // namespace number_lists

double sf21533(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(number_lists, 21533, v1, v2, v3);
  const double noName = oVC(160913), start = oVC(162123), stop = oVC(162128);
  const double hit = oVC(162133), none = oVC(162146);
  sfClearRing(157534);
  if (!Eq(v2, noName)) {
    double E = Ring();
    Values(v1, 161233, E);
    double F = start;
    StopFlagWalk(E, F, stop, [&](double L) {
      if (!Eq(Get(L, 161023), v2)) return;
      F = hit;
      if (Marked(v2, 148320)) sf21422(L, 108859, v3);
    });
    if (Eq(F, none)) {
      double L = sfNewRing();
      if (CodeOf(L) != 0) {
        Store(v1, 161233, L);
        Store(L, 161023, v2);
        if (Marked(v2, 148320)) sf21422(L, 108859, v3);
      }
    }
    Drop(E);
  }
  return Leave(r7s);
}

double sf21620(double v1) {
  VORN_ENTER_ANSWER(number_lists, 21620, v1);
  double E = Ring();
  Values(v1, 161233, E);
  Walk(E, [&](double L) {
    sf18500(L, 108574);
    sfDelAtr(L, 108859);
    Delete(v1, 161233, L);
  });
  sDSR();
  Drop(E);
  return r7s;
}

double sf21525(double v1, double v2) {
  VORN_ENTER_ANSWER(number_lists, 21525, v1, v2);
  const double noRec = oVC(161243), skip = oVC(161103);
  double C = Ring(), Lb = Ring(), E = Ring(), N = Ring();
  sf18718(v1, C);
  Values(v2, 161233, Lb);
  Walk(C, [&](double o) {
    double r = Get(o, 97737);
    if (Eq(r, noRec)) sfPrtWord(161118);  // reported; the word goes on with r
    sfClearRing(N);
    Values(r, 108930, E);
    Walk(E, [&](double e) {
      double n = Get(e, 100111);
      if (!Eq(n, skip)) sfApndVal(n, N);
    });
    Walk(Lb, [&](double f) {
      double n = Get(f, 161023), v = Get(f, 108859);
      sfIsMember(n, N);
      if (oifret == 1) sf21514(o, n, v);
    });
  });
  sDSR();
  Drop(C);
  Drop(Lb);
  Drop(E);
  Drop(N);
  return r7s;
}

double sf21445(double v1) {
  VORN_ENTER_ANSWER(number_lists, 21445, v1);
  const double before = oVC(160161), mode = oVC(158674), after = oVC(155349);
  double N = Ring(), Wr = Ring();
  // run last first, and leave the caller's ring in the order it had
  sfInvtAry(v1);
  Walk(v1, [&](double x) {
    sf21430(x, N);
    TurnNumbers(x, N, before);
    sfClearRing(Wr);
    sf21549(x, mode, Wr);
    TurnNumbers(x, N, after);
  });
  sfInvtAry(v1);
  sDSR();
  Drop(N);
  Drop(Wr);
  return r7s;
}

double sf21581(double v1, double v2) {
  VORN_ENTER_ANSWER(number_lists, 21581, v1, v2);
  const double noRec = oVC(160428), base = oVC(160131), mode = oVC(161146);
  double N = Ring(), Wr = Ring();
  // the saved numbers stay on S after the word, as the record's old values
  double S = sfNewRing();
  double r = Get(v1, 97737);
  if (!Eq(r, noRec) && CodeOf(S) != 0) {
    sf21430(r, N);
    Walk(N, [&](double n) {
      if (!Marked(n, 148320)) return;
      Store(S, n, sf18565(r, n));
      sf21505(r, n, sfminus(base, Get(v2, n)));
    });
    sf21549(r, mode, Wr);
    Walk(N, [&](double n) {
      if (!Marked(n, 148320)) return;
      sf21505(r, n, Get(S, n));
    });
  }
  sDSR();
  Drop(N);
  Drop(Wr);
  return r7s;
}

double sf21788(double v1) {
  VORN_ENTER_ANSWER(number_lists, 21788, v1);
  const double none = oVC(158087);
  double K = Ring();
  Walk(v1, [&](double x) {
    double y = sf21756(x);
    if (!Eq(y, none)) sfApndVal(y, K);
  });
  sfCpyAry(K, v1);
  sDSR();
  Drop(K);
  return r7s;
}

double sf21808(double v1) {
  VORN_ENTER_ANSWER(number_lists, 21808, v1);
  const double noEntries = oVC(159212), none = oVC(157247);
  double K = Ring();
  Walk(v1, [&](double x) {
    if (Eq(Get(x, 108930), noEntries)) {
      sfApndVal(x, K);
      return;
    }
    double y = sf21771(x);
    if (!Eq(y, none)) sfApndVal(y, K);
  });
  sfCpyAry(K, v1);
  sDSR();
  Drop(K);
  return r7s;
}
