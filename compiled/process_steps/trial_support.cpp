// Trial support words: the literal of one of four fixed objects, a trace
// report on the axis distances and lower axes of two block objects, and the
// clean-up of the queued rotations of an object and of the two objects that
// lead to it through the link attribute.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace trial_support {

using namespace library;

// The lower axis of the block of object x, or x's code when it has none.
inline void LowerAxisLine(double x, UL none, UL label) {
  const double n = Get(x, kBlockNumber);
  if (Eq(n, oVC(none))) {
    sf22805(x);
    return;
  }
  sfTrCRLF();
  sfTrWord(label);
  sfTrNum(sPVb484(n));
}

}  // namespace trial_support

double sf37469(double v1) {
  VORN_ENTER(trial_support, 37469, v1);
  const struct {
    UL object, cell;
  } table[4] = {{434664, 643630}, {479182, 643705}, {kPalm, 644800}, {516131, 644486}};
  for (const auto& t : table)
    if (Eq(v1, t.object)) return Leave(oVC(t.cell));
  return Leave(oVC(644614));
}

double sf37581(double v1, double v2, double v3) {
  VORN_ENTER(trial_support, 37581, v1, v2, v3);
  const double p1 = sf31484(v1, oVC(642798), oVC(642803)), p2 = sf31484(v1, oVC(642808), oVC(642813)),
               p3 = sf31484(v2, oVC(642818), oVC(642823));
  const double d1 = sf30905(p1, p2), d2 = sf30905(p2, p3);
  sfTrCRLF();
  sfTrWord(642833);
  sfTrWord(v3);
  sfTrReal(d1);
  sfTrReal(d2);
  sfTrCRLF();
  sfTrWord(642838);
  sf22805(v1);
  sfTrWord(413968);
  sf26428(p1);
  sfTrWord(416343);
  sf26428(p2);
  sfTrCRLF();
  sfTrWord(462650);
  sf22805(v2);
  sf26428(p3);
  sfTrWord(642843);
  for (double p : {p1, p2, p3}) DropPoint(p);
  LowerAxisLine(v1, 642845, 642863);
  LowerAxisLine(v2, 642865, 642883);
  return Leave(oVC(642885));
}

double sf37494(double v1) {
  VORN_ENTER(trial_support, 37494, v1);
  const double x1 = FirstHolder(v1, kLink), x2 = FirstHolder(x1, kLink);
  for (double x : {x2, x1, v1}) sf37207(x);
  return Leave(oVC(644884));
}
