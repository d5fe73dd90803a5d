// A new open step record of a kind, inserted into the owner's link list in
// front of a given record; it stays in the store whatever the insertion
// answers.
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"

namespace open_step_records {

using namespace library;

}  // namespace open_step_records

double sf55228(double v1, double v2) {
  VORN_ENTER(open_step_records, 55228, v1, v2);
  const double R = sfNewRing();
  Store(R, 97737, v1);
  Store(R, 105040, Get(v2, 105040));
  Store(R, 161949, 161949);
  Store(R, 112378, 94253);
  Store(R, 126028, 133935);
  Store(R, 157275, 344464);
  const double s = sf54645(R, v2);
  if (Eq(g88614, oVC(762792))) {
    sfTrCRLF();
    sfTrWord(763652);
    sfTrNum(s);
  }
  if (Eq(s, oVC(763902))) return Leave(oVC(752612));
  return Leave(R);
}
