// A group item evaluated through its sub-items (663752): each sub-item
// that carries a verb object (640870) is evaluated in order; the answer is
// that of the last one.
#include "compiled/library/library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"

namespace group_items {

using namespace library;

constexpr UL kSubItems = 663752, kVerbObject = 640870;

}  // namespace group_items

double sf47322(double v1) {
  VORN_ENTER(group_items, 47322, v1);
  double subs = Ring();
  Values(v1, kSubItems, subs);
  double r = 0.0;
  Walk(subs, [&](double v) {
    if (Holds(v, kVerbObject)) r = sf38050(v);
  });
  Drop(subs);
  return Leave(r);
}
