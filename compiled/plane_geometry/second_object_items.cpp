// An item that carries a second object (686798): handed with its verb
// object to sf47297, unless the verb object is the none value.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/record_builders/record_builders.h"

namespace second_object_items {

using namespace library;

}  // namespace second_object_items

double sf47313(double v1) {
  VORN_ENTER(second_object_items, 47313, v1);
  const double k = Get(v1, 640870), m = Get(v1, 686798);
  if (Eq(k, oVC(692867))) {
    sf35851(696288, oVC(696298));
    return Leave(oVC(696323));
  }
  sDSR();
  return sf47297(k, m);
}
