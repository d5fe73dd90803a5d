// The current sequence object (global 86889) and the one to go back to
// (global 86877): selecting it, switching to the default object and back,
// and recording one step on it at a key relative to its largest key.
#include "compiled/library/library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/show_steps/show_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace sequence_objects {

using namespace library;

constexpr UL kGoBack = 670541;

// A trace line opened while global 86707 holds the cell's value.
inline bool TraceLine(UL cell) {
  if (!Eq(g86707, oVC(cell))) return false;
  sfTrCRLF();
  return true;
}

}  // namespace sequence_objects

double sf38187(double v1) {
  VORN_ENTER(sequence_objects, 38187, v1);
  g86889 = Eq(v1, kGoBack) ? g86877 : v1;
  g86877 = g86889;
  if (TraceLine(676741)) {
    sfTrWord(670965);
    sf22805(g86889);
  }
  return Leave(0.0);
}

double sf38197() {
  VORN_ENTER(sequence_objects, 38197);
  sfTrCRLF();
  sfTrWord(674435);
  sf22805(g86889);
  sfTrWord(677783);
  sfTrWord(g86889);
  sfTrWord(669841);
  sf22805(g86889);
  sfTrWord(677186);
  sfTrWord(g86889);
  sfTrWord(673785);
  g86877 = g86889;
  g86889 = oVC(672190);
  sfTrCRLF();
  sfTrWord(667946);
  sf22805(g86889);
  return Leave(0.0);
}

double sf38258(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(sequence_objects, 38258, v1, v2, v3, v4, v5);
  if (TraceLine(677063)) {
    sfTrWord(673881);
    sf22805(g86889);
  }
  if (Eq(g86707, oVC(670041))) {
    sf22805(v2);
    for (double x : {v3, v4, v5}) sfTrReal(x);
  }
  if (Eq(g86889, oVC(677575))) return Leave(oVC(669260));
  const double k = sfplus(sf38216(g86889), v1);
  sf47013(g86889, k, v2, v3, v4, v5, oVC(670055));
  if (TraceLine(668116)) {
    sfTrWord(668844);
    sf22805(665831);
  }
  if (Eq(g86707, oVC(663949))) {
    sfTrWord(670716);
    sfTrReal(k);
    sf22805(v2);
    for (double x : {v3, v4, v5}) sfTrReal(x);
  }
  return Leave(oVC(665741));
}
