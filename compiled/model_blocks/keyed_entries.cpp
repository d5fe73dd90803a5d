// The keyed entry registry: entries with a key, two optional values and a
// list of values, registered as values of an attribute of a fixed object; an
// entry is added, and every entry of a key is stripped of its attributes
// (it stays registered, empty, and matches no key any more).
#include "compiled/model_blocks/model_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"

namespace keyed_entries {
using namespace model_steps;

inline constexpr UL kRegistry = 566564, kEntriesAtr = 561559, kKey = 567742, kFirstValue = 566117;
inline constexpr UL kSecondValue = 558427, kValuesAtr = 565501;

}  // namespace keyed_entries

double sf35335(double v1, double v2, double v3, double v4) {
  VORN_ENTER(keyed_entries, 35335, v1, v2, v3, v4);
  const double noFirst = oVC(558173), noSecond = oVC(565367), done = oVC(565866);
  double E = sfNewRing();
  Store(kRegistry, kEntriesAtr, E);
  Store(E, kKey, v1);
  if (!Eq(v2, noFirst)) Store(E, kFirstValue, v2);
  if (!Eq(v3, noSecond)) Store(E, kSecondValue, v3);
  sf19567(E, kValuesAtr, v4);
  sfTrCRLF();
  sfTrWord(562225);
  sf22812(E);
  sfTrWord(135084);
  return Leave(done);
}

double sf35343(double v1) {
  VORN_ENTER(keyed_entries, 35343, v1);
  const double done = oVC(571548);
  double L = Ring();
  Values(kRegistry, kEntriesAtr, L);
  Walk(L, [&](double E) {
    if (!Eq(Get(E, kKey), v1)) return;
    for (UL a : {kKey, kFirstValue, kSecondValue, kValuesAtr}) sf18500(E, a);
    sfFreeIfEmpty(E);
  });
  Drop(L);
  return Leave(done);
}
