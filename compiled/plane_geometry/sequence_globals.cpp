// The current sequence object (global 86889) and its companion value
// (global 641599), each set from the argument, which is also the answer.
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"

namespace sequence_globals {

using namespace library;

}  // namespace sequence_globals

double sf53687(double v1) {
  VORN_ENTER(sequence_globals, 53687, v1);
  g86889 = v1;
  if (Eq(g86707, oVC(709338))) {
    sfTrCRLF();
    sfTrWord(709588);
    sf22805(g86889);
  }
  return Leave(v1);
}

double sf53696(double v1) {
  VORN_ENTER(sequence_globals, 53696, v1);
  g641599 = v1;
  if (Eq(g86707, oVC(710044))) {
    sfTrCRLF();
    sfTrWord(703502);
    sf22805(g641599);
  }
  return Leave(v1);
}
