// Steps of the record walk: the neighbour of a walk record in a direction
// (196718 to its linking record, 199146 to one of its linked records), and
// the procedure of a record chosen by its kind (105040).
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace walk_steps {

using namespace library;

constexpr UL kUp = 196718, kDown = 199146, kAction = 104736, kBranchKind = 103635, kFirstOpen = 148287;
constexpr UL kPendingObject = 672350, kPendingState = 672367;

// One of the four kinds of walk record besides the branch kind.
inline bool WalkKind(double k) { return Eq(k, kAction) || Eq(k, 112351) || Eq(k, 133222) || Eq(k, 174154); }

}  // namespace walk_steps

double sf32880(double v1, double v2) {
  VORN_ENTER(walk_steps, 32880, v1, v2);
  if (Eq(v1, oVC(672247))) return Leave(oVC(672252));
  const double k = Get(v1, kClass), m2 = Get(v1, 112378);
  if (Eq(v2, kUp) && (Eq(k, kBranchKind) || WalkKind(k))) {
    const double h = FirstHolder(v1, kLink);
    if (Eq(k, kAction) && Eq(h, oVC(672338))) {
      const double v = Get(v1, kPendingObject);
      if (!Eq(v, oVC(672352))) {
        sf21422(v, kPendingState, 672382);
        Delete(v1, kPendingObject, v);
        sfTrCRLF();
        sfTrWord(672396);
        sf22805(v);
      }
    }
    return Leave(h);
  }
  if (Eq(v2, kDown)) {
    const bool first = Eq(m2, kFirstOpen);
    if (Eq(k, kBranchKind)) {
      const double r = first ? sf18526(v1, oVC(672277)) : sf18517(v1, oVC(672286));
      return Leave(r);
    }
    if (WalkKind(k)) {
      const double r = first ? sf18526(v1, oVC(672262)) : sf18517(v1, oVC(672267));
      return Leave(r);
    }
  }
  return Leave(oVC(672257));
}

double sf32716(double v1) {
  VORN_ENTER(walk_steps, 32716, v1);
  const double k = Get(v1, kClass);
  if (Eq(g88172, oVC(673442))) {
    sfTrCRLF();
    sfTrWord(656956);
    sf22805(v1);
    sf22805(k);
  }
  double r = kStepMade;
  if (Eq(k, kAction)) r = sf32744(v1);
  else if (Eq(k, kBranchKind)) r = sf32725(v1);
  else if (Eq(k, 133222)) r = sf33055(v1);
  else if (Eq(k, 174154)) r = sf19696(v1);
  return Leave(r);
}
