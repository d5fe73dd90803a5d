// Size classes: seven class words for a quantity, against six limits that
// sf30034 derives from the volumes of three parts of the hand model and
// keeps in TLan globals (89776 to 89807, limits 1 to 6).
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace size_classes {
using namespace library;
using library_literals::Lit;
}  // namespace size_classes

double sf29606(double v1) {
  using namespace size_classes;
  VORN_STANDIN(29606, v1);
  return sf24437(v1);
}

double sf30034() {
  VORN_ENTER(size_classes, 30034);
  const double f1 = Lit(30034, 0), f2 = Lit(30034, 1), f3 = Lit(30034, 2), done = Lit(30034, 3);
  g89776 = sf29606(311469);
  g89783 = sfmulti(g89776, f1);
  g89789 = sfmulti(g89783, f2);
  g89795 = sf29606(401370);
  g89801 = sf29606(402367);
  g89807 = sfmulti(g89801, f3);
  return Leave(done);
}

double sf29621(double v1) {
  VORN_ENTER(size_classes, 29621, v1);
  const double limits[6] = {g89776, g89783, g89789, g89795, g89801, g89807};
  const double words[6] = {397122, 391922, 395221, 384260, 393096, 375566};
  double r7s = 389285;
  for (UL i = 0; i < 6; i++)
    if (sfLeReal(v1, sfmulti(limits[i], Lit(29621, i))) == 1) {
      r7s = words[i];
      break;
    }
  return Leave(r7s);
}

double sf29752(double v1) {
  using namespace size_classes;
  VORN_STANDIN(29752, v1);
  return sf29621(sf29606(v1));
}

double sf29954(double v1) {
  VORN_ENTER(size_classes, 29954, v1);
  const double none = Lit(29954, 0), fail = Lit(29954, 1);
  double r7s = fail;
  // an object without a partner or a block has no distance to classify
  double v = sf29736(v1);
  if (!Eq(v, none)) {
    r7s = sf29621(sf29713(v));
    sf29567(v);
  }
  return Leave(r7s);
}
