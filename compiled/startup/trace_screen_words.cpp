// Trace and screen words.
//
// sf26428 writes the three coordinates of a point on the current trace line
// (the standard trace line of a point is a line break, a label word and
// this); sf22818 shows a message word on the screen and writes it to the
// trace. The others write a number, the words of a ring, the points held by
// objects and small screen reports. None writes a line break of its own, and
// none has a switch: the trace and screen writers test theirs.
//
// A value handed on as a point is read through sfPoiX, sfPoiY and sfPoiZ,
// which check that it is one: anything else is reported and reads as 0.
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace trace_screen_words {
using namespace library;
}  // namespace trace_screen_words

double sf26428(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 26428, v1);
  double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  sfTrReal(x);
  sfTrReal(y);
  sfTrReal(z);
  return Leave(r7s);
}

double sf19850(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 19850, v1);
  double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  sfPrtReal(x);
  sfPrtReal(y);
  sfPrtReal(z);
  return Leave(r7s);
}

double sf22818(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 22818, v1);
  sfPrtWord(v1);
  sfTrWord(v1);
  return Leave(r7s);
}

double sf22824(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 22824, v1);
  sfPrtReal(v1);
  sfTrNum(v1);
  return Leave(r7s);
}

double sf22831(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 22831, v1);
  sfPrtRingWords(v1);
  sf22812(v1);
  return Leave(r7s);
}

double sf26436(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 26436, v1);
  const double noPoint = oVC(126114);
  double p = Get(v1, 108536);
  sfNeInt(p, noPoint);
  if (oifret == 1) sf26428(p);
  return Leave(r7s);
}

double sf39369(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 39369, v1);
  double R = Ring();
  Values(v1, 130911, R);
  sfIsEmpty(R);
  if (oifret == 1) {
    Values(v1, 130918, R);
    sfTrWord(130400);
  } else {
    sfTrWord(130929);
  }
  Walk(R, [&](double o) {
    sfTrWord(130919);
    sf26436(o);
  });
  sDSR();
  Drop(R);
  return r7s;
}

double sf19795(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 19795, v1);
  sfPrtWord(126242);
  sfPrtCodeWord(v1);
  return Leave(r7s);
}

double sf19802(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 19802, v1);
  sfPrtWord(126427);
  sfPrtCodeWord(v1);
  return Leave(r7s);
}

double sf19829(double v1) {
  VORN_ENTER_ANSWER(trace_screen_words, 19829, v1);
  sfPrtWord(125135);
  Walk(v1, [&](double x) {
    sfPrtWord(125093);
    sfPrtCodeWord(x);
    sfPrtRingWords(x);
  });
  sfPrtWord(121502);
  return Leave(r7s);
}
