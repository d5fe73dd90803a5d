// Ring store words: triples stored from a ring (an object followed by
// attribute and value pairs), and the family that sets one attribute of
// every object of a ring to one value.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/record_entries/record_entries.h"

namespace ring_store_words {

using namespace library;

// Every value of attribute a of each object of ring r replaced by v.
inline void SetEach(double r, double a, double v) {
  Walk(r, [&](double x) { sf21422(x, a, v); });
}

}  // namespace ring_store_words

double sf55136(double v1) {
  VORN_ENTER(ring_store_words, 55136, v1);
  const double o = sfCellVal2(sfNextCell(v1));
  double k = oVC(754471);
  double e = sfNextCell(v1);
  for (;;) {
    k = sfplus(k, oVC(10289));
    if (Ge(k, oVC(756154))) {
      sf35851(752198, oVC(757101));
      break;
    }
    e = sfNextCell(e);
    if (Eq(e, v1)) break;
    const double t = sfCellVal(e);
    e = sfNextCell(e);
    if (Eq(e, v1)) break;
    Store(o, t, sfCellVal(e));
  }
  return Leave(oVC(763951));
}

double sf55143(double v1) {
  VORN_ENTER(ring_store_words, 55143, v1);
  sf55136(v1);
  return Leave(oVC(754690));
}

double sf55152(double v1) {
  VORN_ENTER_ANSWER(ring_store_words, 55152, v1);
  SetEach(v1, 489679, 489790);
  return Leave(r7s);
}

double sf55160(double v1) {
  VORN_ENTER_ANSWER(ring_store_words, 55160, v1);
  SetEach(v1, 489679, 108574);
  return Leave(r7s);
}

double sf55169(double v1) {
  VORN_ENTER_ANSWER(ring_store_words, 55169, v1);
  SetEach(v1, 489679, 108596);
  return Leave(r7s);
}

double sf55179(double v1, double v2) {
  VORN_ENTER_ANSWER(ring_store_words, 55179, v1, v2);
  SetEach(v1, 106576, v2);
  return Leave(r7s);
}
