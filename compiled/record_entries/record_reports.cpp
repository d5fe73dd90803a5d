// Reports of an object and its lists: four on the screen, one in the trace.
//
// Each report starts with fixed label words and reads the store only. A
// missing value shows as 0, or as the word of code 0, which prints nothing.
#include "compiled/record_entries/entry_steps.h"

double sf21597(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_steps, 21597, v1, v2);
  double L = Ring();
  sfPrtWord(158951);
  Walk(v1, [&](double x) {
    sfPrtWord(161166);
    sfPrtWord(Get(x, 161039));
    sfPrtWord(161671);
    sfPrtReal(Get(x, 108854));
  });
  Values(v2, 161233, L);
  Walk(L, [&](double f) {
    sfPrtWord(161946);
    sfPrtWord(Get(f, 161023));
    sfPrtWord(159921);
    sfPrtReal(Get(f, 108859));
  });
  sDSR();
  Drop(L);
  return r7s;
}

double sf21605(double v1) {
  VORN_ENTER_ANSWER(entry_steps, 21605, v1);
  double S = Ring();
  sfPrtWord(161659);
  sfSelPlain(v1, S);
  Walk(S, [&](double x) {
    sfPrtWord(x);
    sfPrtReal(Get(v1, x));
  });
  sDSR();
  Drop(S);
  return r7s;
}

double sf21612(double v1) {
  VORN_ENTER_ANSWER(entry_steps, 21612, v1);
  double E = Ring(), V = Ring();
  sfPrtWord(161874);
  sfPrtWord(162515);
  sfPrtReal(Get(v1, 108871));
  Values(v1, 157682, E);
  Walk(E, [&](double e) {
    sfPrtWord(Get(e, 100111));
    sfPrtReal(Get(e, 108864));
  });
  sfPrtWord(161590);
  Values(v1, 159548, V);
  sfPrtRingWords(V);
  sDSR();
  Drop(E);
  Drop(V);
  return r7s;
}

double sf21780(double v1) {
  VORN_ENTER_ANSWER(entry_steps, 21780, v1);
  double S = Ring();
  sfPrtWord(161225);
  sfSelPlain(v1, S);
  Walk(S, [&](double x) {
    sfPrtWord(x);
    double v = Get(v1, x);
    sfPrtReal(v);
    sfPrtWord(v);
  });
  sDSR();
  Drop(S);
  return r7s;
}

double sf21415(double v1) {
  VORN_ENTER_ANSWER(entry_steps, 21415, v1);
  if (Eq(Get(v1, 105040), 103635)) {
    sfTrWord(132180);
    sf22805(FirstHolder(v1, 104685));
    sf22805(v1);
    sfTrWord(Get(v1, 100296));
    double t = Get(v1, 157275);
    if (Eq(t, 158256)) {
      sfTrWord(158618);
    } else {
      sfTrWord(t);
      if (Eq(Get(v1, 126028), 133935)) sfTrWord(153421);
    }
  }
  return Leave(r7s);
}
