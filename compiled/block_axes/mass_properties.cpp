// Mass properties of block objects, kept on the object once measured.
//
// The volume of an object's block is measured once and cached under 107134;
// nothing here invalidates the cache, so a block that changes size keeps its
// cached volume until the attribute is removed.
#include "compiled/block_axes/block_axes.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace mass_properties {

using namespace library;

constexpr UL kBlockVolume = 107134;

}  // namespace mass_properties

double sf31251(double v1) {
  VORN_ENTER_ANSWER(mass_properties, 31251, v1);
  const double none = oVC(433173), rNone = oVC(434831);
  if (sfHasPlainVal(v1, kBlockVolume) == 1) {
    r7s = Get(v1, kBlockVolume);
    return Leave(r7s);
  }
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) {
    sfTrCRLF();
    sf22818(434837);
    sf22818(v1);
    r7s = rNone;
    return Leave(r7s);
  }
  double v = sfBlkVol(n);
  Store(v1, kBlockVolume, v);
  r7s = v;
  return Leave(r7s);
}
