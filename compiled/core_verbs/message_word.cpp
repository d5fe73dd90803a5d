// The message word: how a compiled word reports a failed check or a state it
// did not expect. It shows the message word on the screen and writes it to
// the trace on a line of its own, then hands back one fixed value; it stops
// nothing and changes no data, so the caller decides whether to skip its
// step or go on.
//
// The second argument is a kind the caller passes from a literal cell of its
// own. It is compared with the four kind cells (each comparison ticks the
// clock like every compiled test) to pick a kind word; nothing shows or reads
// that pick, and neither the text nor the result depends on it.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/startup/startup.h"

namespace message_word {
double x1404698, x1405477, x1405727, x1406352, x1407502;
}  // namespace message_word

double sf35851(double v1, double v2) {
  VORN_ENTER_ANSWER(message_word, 35851, v1, v2);
  x1404698 = oVC(1404698);
  x1405477 = oVC(1405477);
  x1405727 = oVC(1405727);
  x1406352 = oVC(1406352);
  x1407502 = oVC(1407502);
  sfTrCRLF();
  sf22818(v1);
  // the kind word of v2: a later match replaces an earlier one
  [[maybe_unused]] double kind = 1404448;
  sfEqint(v2, x1404698);
  if (oifret == 1) kind = 1404448;
  sfEqint(v2, x1405477);
  if (oifret == 1) kind = 1405677;
  sfEqint(v2, x1405727);
  if (oifret == 1) kind = 1406302;
  sfEqint(v2, x1406352);
  if (oifret == 1) kind = 1407052;
  r7s = x1407502;
  return Leave(r7s);
}
