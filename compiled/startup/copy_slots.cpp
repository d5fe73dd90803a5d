// Geometry copy-slot words and group release.
//
// Two pairs keep the whole block geometry in the engine's copy slots 1 and 3
// around a trial, with the block count and the face-row count of the save in
// TLan globals (86649 and 86655 for slot 1, 86672 and 86678 for slot 3). A
// restore sets both counts back before the engine copies the slot, since the
// engine copies as many blocks and face rows as the counts hold; a kept count
// equal to its literal shows a message and restores nothing. The release
// words restore slot 1 or 3 and then undo the temporary group objects of the
// trial, listed in the ring of word 87827; the objects themselves stay.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/startup/globals.h"
#include "compiled/library/ring_walk.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace copy_slots {

using namespace library;
// The literals each word loads at entry.
double x1, x2, x3, x4, x5, x6, x7, x8;


// Restores a slot after the checks of its kept counts: 1 when it was restored.
inline bool RestoreSlot(double blocks, double faces, double blockNone, double blockMsg, double faceNone,
                 double faceMsg, double (*restore)()) {
  sfEqint(blocks, blockNone);
  if (oifret == 1) {
    sf35851(1815960, blockMsg);
    return false;
  }
  sfEqint(faces, faceNone);
  if (oifret == 1) {
    sf35851(1829051, faceMsg);
    return false;
  }
  sfSetBlkCount(blocks);
  sfSetFaceCount(faces);
  restore();
  return true;
}

// Clears (1287544, 108864) and undoes the trial's temporary groups: each
// loses its 586639 values and its place in the group list 683789; the ring
// is emptied. The answer of the last sf18500.
inline double ReleaseGroups() {
  double r = 0.0;
  sfDelAtr(1287544, 108864);
  LoopGuard g;
  for (double e = WalkNext(kPool, kPool, g); sfEqint(e, kPool), oifret != 1;
       e = WalkNext(e, kPool, g)) {
    double x = sfCellVal(e);
    r = sf18500(x, 586639);
    to = 683789;
    ta = 682330;
    tv = CodeOf(x);
    oTP();
    tkw0();
  }
  sfClearRing(kPool);
  return r;
}

}  // namespace copy_slots

double sf18410() {
  VORN_ENTER_ANSWER(copy_slots, 18410);
  g86649 = sfBlkCount();
  g86655 = sfFaceCount();
  sPVb424();
  return Leave(r7s);
}

double sf18430() {
  VORN_ENTER_ANSWER(copy_slots, 18430);
  x1 = oVC(1816675);
  x2 = oVC(1817085);
  x3 = oVC(1823701);
  x4 = oVC(1829426);
  RestoreSlot(g86649, g86655, x1, x2, x3, x4, sPVb426);
  return Leave(r7s);
}

double sf18438() {
  VORN_ENTER_ANSWER(copy_slots, 18438);
  g86672 = sfBlkCount();
  g86678 = sfFaceCount();
  sPVb698();
  return Leave(r7s);
}

double sf18458() {
  VORN_ENTER_ANSWER(copy_slots, 18458);
  x5 = oVC(1827956);
  x6 = oVC(1827931);
  x7 = oVC(1829056);
  x8 = oVC(1814185);
  RestoreSlot(g86672, g86678, x5, x6, x7, x8, sPVb699);
  return Leave(r7s);
}

double sf18421() {
  VORN_ENTER_ANSWER(copy_slots, 18421);
  sf18430();
  r7s = ReleaseGroups();
  return Leave(r7s);
}

double sf18449() {
  VORN_ENTER_ANSWER(copy_slots, 18449);
  sf18458();
  r7s = ReleaseGroups();
  return Leave(r7s);
}
