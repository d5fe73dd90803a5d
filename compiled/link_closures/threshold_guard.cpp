// The threshold guard: the second half of the mode test.
//
// A call site takes its finer form when the mode level (TLan global 90695)
// is at least the site's level and sf24892 of the site's number answers 1;
// sf24892 tests that number against the limit of cell 226730, read afresh at
// every call.
#include "compiled/link_closures/link_closures.h"
#include "compiled/library/library.h"

double sf24892(double v1) {
  VORN_ENTER_WORD(24892, v1);
  const double limit = oVC(226730);
  const double ifBelow = oVC(229898), rBelow = oVC(229903), ifOther = oVC(229908), rOther = oVC(229913);
  double r7s = 0.0;
  UL cond = 0;
  if (sfLtInt(v1, limit) == 1) {
    r7s = rBelow;
    cond = CodeOf(ifBelow);
  } else {
    r7s = rOther;
    cond = CodeOf(ifOther);
  }
  sDSR();
  oifret = cond;
  return r7s;
}
