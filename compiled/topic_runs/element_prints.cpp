// Print and trace words of the elements and group records of the pairing
// procedure: a label word, an object's code and characters, and one of its
// value rings on the screen; and the marks of a record as words in the trace
// file. They change nothing in the store: every ring they print is a copy of
// their own, deleted (with its numbers) before they return.
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace element_prints {

using namespace library;

// The label, then the code and characters of o, then the point objects held
// under (h, a) shown by sf26107.
inline void PrintPoints(double label, double o, double h, double a) {
  sfPrtWord(label);
  sfPrtCodeWord(o);
  double R = Ring();
  Values(h, a, R);
  sf26107(R);
  Drop(R);
}

// The label, the code and characters of o, then its numbers under a.
inline void PrintNumbers(double label, double o, double a) {
  sfPrtWord(label);
  sfPrtCodeWord(o);
  double N = Ring();
  library::NumberCopy(o, a, N);
  sfPrtRingNums(N);
  Drop(N, true);
}

// A mark traced by sf22838: the word written when the record's value of the
// attribute is the given word.
struct TracedMark {
  double atr, value, word;
};
constexpr TracedMark kMarks[] = {
    {105040, 103635, 260373}, {105040, 104736, 261710}, {105040, 133222, 261714}, {105040, 112351, 261718},
    {112378, 94253, 155234},  {112378, 148287, 261723}, {112378, 112342, 261727}, {126028, 129373, 155073},
    {126028, 133935, 153421}, {100296, 103510, 261731}, {100296, 90337, 157052},
};

}  // namespace element_prints

double sf26229(double v1) {
  VORN_ENTER_ANSWER(element_prints, 26229, v1);
  PrintPoints(255819, Get(v1, 257426), v1, 255535);
  return Leave(r7s);
}

double sf26238(double v1) {
  VORN_ENTER_ANSWER(element_prints, 26238, v1);
  PrintPoints(255869, v1, v1, 259890);
  return Leave(r7s);
}

double sf26245(double v1) {
  VORN_ENTER_ANSWER(element_prints, 26245, v1);
  PrintNumbers(259671, v1, 108520);
  return Leave(r7s);
}

double sf26253(double v1) {
  VORN_ENTER_ANSWER(element_prints, 26253, v1);
  PrintNumbers(259625, v1, 108526);
  return Leave(r7s);
}

double sf22838(double v1) {
  VORN_ENTER_ANSWER(element_prints, 22838, v1);
  const double unsetMark = oVC(261733);
  for (const TracedMark& m : kMarks)
    if (Eq(Get(v1, m.atr), m.value)) sfTrWord(m.word);
  if (sfNeInt(Get(v1, 210415), unsetMark) == 1) sfTrWord(233080);
  if (Eq(Get(v1, 161949), 161949)) sfTrWord(261764);
  sfTrWord(Get(v1, 157275));
  return Leave(r7s);
}
