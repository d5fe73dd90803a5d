// Counted occurrence records: an object keeps one record per pair (b, c)
// under 181636, with the pair under 181580 and 182268 and the count under
// the number attribute 106421, raised up to a cap.
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf21885(double v1, double v2, double v3) {
  VORN_ENTER(library, 21885, v1, v2, v3);
  const double fits = oVC(351627), cap = oVC(350602), one = oVC(10289), lvBare = oVC(351852);
  const double bare = oVC(351977), start = oVC(352102);
  sfTrWord(351327);
  for (double x : {v1, v2, v3}) {
    sfTrNum(x);
    sf22805(x);
  }
  double R = Ring();
  double s = sf21878(v1, v2, v3, R);
  sfTrWord(351477);
  sfTrNum(s);
  if (Eq(s, fits)) {
    double r = First(R);
    double n = Get(r, 106421);
    sfDelAtr(r, 106421);
    if (sfLtInt(n, cap) == 1) n = sfplus(n, one);
    Store(r, 106421, n);
  } else {
    double r = sfNewRing();
    Store(v1, 181636, r);
    Store(r, 181580, v2);
    if (!(AtLevel(lvBare) && Eq(v3, bare))) Store(r, 182268, v3);
    Store(r, 106421, start);
  }
  Drop(R);
  return Leave(0.0);
}
