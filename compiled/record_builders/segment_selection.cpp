// The selection of blocks by the segment test: the block objects of a fixed
// list whose axis point gives the chosen answer of the segment test against
// two points, with a tolerance that grows with each block's volume.
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_builders/record_builders.h"

namespace segment_selection {

using namespace library;

}  // namespace segment_selection

double sf54591(double v1, double v2, double v3, double v4) {
  VORN_ENTER(segment_selection, 54591, v1, v2, v3, v4);
  const double i = oVC(728396), j = oVC(735105), index = oVC(730601), chosen = oVC(735081);
  const double some = oVC(725585);
  double r = oVC(729076);
  sfClearRing(v4);
  Walk(90194, [&](double x) {
    const double q = sf31484(x, i, j);
    const double t = sfplus(sf24437(x), v3);
    const double answer = sf54129(q, v1, v2, t, index);
    DropPoints({q});
    if (Eq(answer, chosen)) {
      r = some;
      sfApndVal(x, v4);
    }
  });
  return LeaveWith(r, r);
}

double sf54581(double v1, double v2, double v3) {
  VORN_ENTER(segment_selection, 54581, v1, v2, v3);
  const double p = sf31484(kHand, oVC(729101), oVC(735232));
  sf54591(p, 725808, oVC(724209), v3);
  DropPoints({p});
  return Leave(oVC(728012));
}
