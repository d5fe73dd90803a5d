// The scaled copy of an entry list: each entry's code (attribute 643353)
// and its four numbers (attribute 643526), the third and fourth times a
// factor, added to another object's entries.
//
// A source with fewer than four numbers for an entry gives 0 for each number
// it lacks; the numbers are never read twice.
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/startup.h"

namespace entry_list_copy {

using namespace library;

}  // namespace entry_list_copy

double sf54913(double v1, double v2, double v3) {
  VORN_ENTER(entry_list_copy, 54913, v1, v2, v3);
  const double C = Ring(), N = Ring(), C2 = Ring(), N2 = Ring();
  Values(v1, 643353, C);
  NumberCopy(v1, 643526, N);
  double q = N;
  bool passed = false;  // the cursor is back at N's head
  Walk(C, [&](double x) {
    double n[4] = {0.0, 0.0, 0.0, 0.0};
    for (double& v : n) {
      if (passed) break;
      q = sfNextCell(q);
      if (CodeOf(q) == CodeOf(N)) passed = true;
      else v = NumAt(q, N);
    }
    sfApndVal(x, C2);
    sfApndNum(n[0], N2);
    sfApndNum(n[1], N2);
    sfApndNum(sfmulti(n[2], v2), N2);
    sfApndNum(sfmulti(n[3], v2), N2);
  });
  sf19567(v3, 643353, C2);
  sf19574(v3, 643526, N2);
  Drop(N, true);
  Drop(N2, true);
  Drop(C);
  Drop(C2);
  return Leave(oVC(746102));
}
