// Trace words for codes and rings.
//
// sf22805 writes one code to the trace file as its number and its word;
// sf22812 writes every element of a ring the same way, or, for a ring of at
// least the length limit of cell 177191, the message word 179268 in its
// place; sf22556 shows message word 179572 on the screen. None of them ends
// a line of its own. The three set no result of their own: each gives 0.0,
// so a caller that passes the result on writes the same thing every time.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

double sf22805(double v1) {
  VORN_ENTER_ANSWER(library, 22805, v1);
  sfTrNum(v1);
  sfTrWord(v1);
  return Leave(r7s);
}

double sf22812(double v1) {
  VORN_ENTER_ANSWER(library, 22812, v1);
  const double limit = oVC(177191);
  const double kind = oVC(179368);
  // The length, counted only as far as the limit needs: the count stops at
  // the head, at a link of 0, and where a damaged ring loops without its head.
  const UL cap = CodeOf(limit);
  UL n = 0;
  {
    LoopGuard g;
    for (double c = sfNextCell(v1); n < cap && CodeOf(c) != 0 && CodeOf(c) != CodeOf(v1);
         c = WalkNext(c, v1, g))
      n++;
  }
  sfGeInt((double)n, limit);
  if (oifret == 1) {
    sf35851(179268, kind);
  } else {
    Walk(v1, [](double x) {
      sfTrNum(x);
      sfTrWord(x);
    });
  }
  return Leave(r7s);
}

double sf22556() {
  VORN_ENTER_ANSWER(library, 22556);
  sfPrtWord(179572);
  return Leave(r7s);
}
