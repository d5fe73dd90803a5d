// Trial moves with contact roll-back: a body (a block object with its linked
// set) is moved or turned the whole way, every moved block is tested against
// the blocks of the contact list (the ring of word 89633), and after a
// contact the scene is restored from save slot 1 and the move made again,
// shortened by the smallest contact fraction found.
//
// Both trials overwrite save slots 1 and 4. The turn trial borrows the
// current motion's two axis nodes and its centre node: it keeps their
// contents in three scratch nodes above the node count it found and puts
// them back, with that count, on every way out.
#include "compiled/core_motion/core_motion.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/library/library.h"

namespace trial_moves {

using namespace library;
using library_literals::Lit;

constexpr double kContactList = 89633;
}  // namespace trial_moves

double sf30386(double v1, double v2) {
  VORN_ENTER(trial_moves, 30386, v1, v2);
  const double start = Lit(30386, 0), upper = Lit(30386, 1);
  double least = start;
  Walk(v2, [&](double o) {
    double v = sPVb423(v1, Get(o, kBlockNumber));
    if (sfLeReal(v, upper) == 1 && sfLtReal(v, least) == 1) least = v;
  });
  return Leave(least);
}

double sf30500(double v1, double v2, double v3, double v4) {
  VORN_ENTER(trial_moves, 30500, v1, v2, v3, v4);
  const double start = Lit(30500, 0), upper = Lit(30500, 1), threshold = Lit(30500, 2);
  const double none = Lit(30500, 3), rFree = Lit(30500, 4), rContact = Lit(30500, 5);
  double r7s = rFree;
  double R = Ring();
  sf24208(v4, R);
  sPVb424();
  sPVb425();
  double least = start;
  Walk(R, [&](double m) {
    double n = Get(m, kBlockNumber);
    if (Eq(n, none)) return;
    sf30518(v1, v2, v3, m);
    double v = sf30386(n, kContactList);
    if (sfLeReal(v, upper) == 1 && sfLtReal(v, least) == 1) least = v;
  });
  if (sfLeReal(least, threshold) == 1) {
    sPVb426();
    sf30316(sfmulti(v1, least), sfmulti(v2, least), sfmulti(v3, least), v4);
    r7s = rContact;
  }
  Drop(R);
  return Leave(r7s);
}

double sf30323(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(trial_moves, 30323, v1, v2, v3, v4, v5);
  const double start = Lit(30323, 0), upper = Lit(30323, 1), threshold = Lit(30323, 2);
  const double rFree = Lit(30323, 3), rContact = Lit(30323, 4);
  const double tx = Lit(30323, 5), ty = Lit(30323, 6), tz = Lit(30323, 7);
  const double save = Lit(30323, 8), noBlock = Lit(30323, 9);
  const double off1 = Lit(30323, 10), off2 = Lit(30323, 11), past = Lit(30323, 12);
  double r7s = rFree;
  double c0 = sfNodeCount();
  double s0 = c0, s1 = sfplus(c0, off1), s2 = sfplus(c0, off2);
  sfSetNodeCount(sfplus(c0, past));
  double axis0 = sPVb401(), axis1 = sPVb402(), centre = sPVb403();
  sPVb397(axis0, s0);
  sPVb397(axis1, s1);
  sPVb397(centre, s2);
  sPVb397(sf30338(v1), axis0);
  sPVb397(sf30338(v2), axis1);
  sPVb397(sf30338(v3), centre);
  sfSetMoveParm(v4, tx, ty, tz);
  double R = Ring();
  sf24208(v5, R);
  sPVb424();
  sPVb425();
  double least = start;
  Walk(R, [&](double m) {
    double n = Get(m, kBlockNumber);
    if (!Eq(n, noBlock)) sfRbMoveBlock2(n, save);
    double v = sf30386(n, kContactList);
    if (sfLeReal(v, upper) == 1 && sfLtReal(v, least) == 1) least = v;
  });
  if (sfLeReal(least, threshold) == 1) {
    sPVb426();
    double d = sfmulti(v4, least);
    sfSetMoveParm(d, tx, ty, tz);
    sfPrtWord(419320);
    sfPrtReal(least);
    sfPrtWord(419290);
    sfPrtReal(d);
    Walk(R, [&](double m) {
      double n = Get(m, kBlockNumber);
      if (!Eq(n, noBlock)) sfRbMoveBlock2(n, save);
    });
    r7s = rContact;
  }
  sPVb397(s0, axis0);
  sPVb397(s1, axis1);
  sPVb397(s2, centre);
  sfSetNodeCount(c0);
  Drop(R);
  return Leave(r7s);
}
