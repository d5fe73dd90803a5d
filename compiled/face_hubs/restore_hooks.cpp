// The restore step from geometry save slot 2 (sf35247), the start-up hooks
// sf35213, sf35221 and sf36335, and the clearing of attribute 125878
// (sf35309), and the removal of the record an object names under 178344
// with the object's 125878 values (sf22975).
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace restore_hooks {

using namespace library;

}  // namespace restore_hooks

double sf35247(double v1, double v2) {
  VORN_ENTER(restore_hooks, 35247, v1, v2);
  const double before = oVC(525718), after = oVC(530263), showMode = oVC(532638), window = oVC(533435),
               result = oVC(529253);
  g88277 = before;
  sPVb532();
  sfTrCRLF();
  sfTrWord(524918);
  g88160 = after;
  if (Eq(g88361, showMode)) {
    sfTrCRLF();
    sfTrWord(537015);
    sf37569(window, 536065);
    sf24979();
  }
  return Leave(result);
}

double sf35213() {
  VORN_ENTER(restore_hooks, 35213);
  const double result = oVC(534457);
  sf36335();
  sf36342();
  return Leave(result);
}

double sf35221() {
  VORN_ENTER(restore_hooks, 35221);
  return Leave(oVC(538957));
}

double sf36335() {
  VORN_ENTER(restore_hooks, 36335);
  return Leave(oVC(525773));
}

double sf35309(double v1) {
  VORN_ENTER_ANSWER(restore_hooks, 35309, v1);
  sf18500(v1, 125878);
  return Leave(r7s);
}

double sf22975(double v1) {
  VORN_ENTER_ANSWER(restore_hooks, 22975, v1);
  const double noRecord = oVC(498211), noValue = oVC(497089);
  double k = Get(v1, 178344);
  if (Eq(k, noRecord)) {
    sfTrWord(497079);
    return Leave(r7s);
  }
  if (Eq(Get(k, 182535), noValue)) {
    sfTrWord(497129);
    return Leave(r7s);
  }
  sf18500(v1, 178344);
  sf22967(k);
  sf35309(v1);
  return Leave(r7s);
}
