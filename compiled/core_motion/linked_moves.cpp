// Moving and turning a block object together with everything linked to it.
//
// The scene changes only through the engine's block move, one block at a
// time; the move is recorded as motion steps only for objects of the group
// list of object 683789 that do not carry 586639. The turn borrows the
// engine's two axis nodes and its centre node and gives them back, with the
// node count, exactly as it found them.
#include "compiled/core_motion/motion_steps.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace linked_moves {

using namespace library;
using namespace motion_steps;


// Ring l := the linked set of d: d, what it reaches under 104685 and what
// its members hold under 421590.
inline void LinkedSet(double d, double l) {
  sf24208(d, l);
  sf31190(l);
}

// Moves the block of every member of l by the engine's current motion; a
// member whose number is the none value has no block and is skipped.
inline void MoveMembers(double l, UL traceCell, UL traceWord, double none, double sw) {
  Walk(l, [&](double o) {
    double n = Get(o, kBlockNumber);
    if (Traced(traceCell)) {
      sfTrCRLF();
      sfTrWord(traceWord);
      sf22805(o);
    }
    if (!Eq(n, none)) sfRbMoveBlock2(n, sw);
  });
}

inline bool Registered(double d) { return sfTripleHolds(kGroupObj, kGroupList, d) == 1; }

}  // namespace linked_moves

double sf30316(double v1, double v2, double v3, double v4) {
  VORN_ENTER(linked_moves, 30316, v1, v2, v3, v4);
  const double done = oVC(1600635), angle = oVC(1609717);
  const double none = oVC(1610839), sw = oVC(1610864);
  double l = Ring();
  if (Traced(1609881)) {
    sfTrCRLF();
    sfTrWord(1609667);
    sfTrReal(v1);
    sfTrReal(v2);
    sfTrReal(v3);
    sf22805(v4);
  }
  sfSetMoveParm(angle, v1, v2, v3);
  LinkedSet(v4, l);
  MoveMembers(l, 1610619, 1610809, none, sw);
  if (Recording({1601811, 1608576, 1608626, 1608851}) && Registered(v4)) {
    if (Traced(1609426)) {
      sfTrCRLF();
      sfTrWord(1609751);
      sfPrtCodeWord(v4);
      sf22805(v4);
      if (!Eq(v4, 336325)) {
        sfTrCRLF();
        sf22812(v4);
        sfTrWord(135084);
      }
    }
    if (sfHasPlainVal(v4, kInUse) != 1) {
      double p = sfNewPoi(v1, v2, v3);
      double v = sf52085(p, v4);
      double x = sfPoiX(v), y = sfPoiY(v), z = sfPoiZ(v);
      Step(v4, oVC(1609801), x, oVC(1609501), oVC(1609401));
      Step(v4, oVC(1609326), y, oVC(1609026), oVC(1609076));
      Step(v4, oVC(1608376), z, oVC(1608476), oVC(1608326));
      sfDelPoi(p);
      sfDelPoi(v);
    }
  }
  sDSR();
  Drop(l);
  return done;
}

double sf30527(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(linked_moves, 30527, v1, v2, v3, v4, v5);
  const double done = oVC(1606517);
  const double o2 = oVC(1608666), o3 = oVC(1608816), saved = oVC(1608966);
  const double none = oVC(1603043), sw = oVC(1604802);
  double l = Ring();
  if (Traced(1609832)) {
    sfTrCRLF();
    sfTrWord(1610622);
    sf26428(v1);
    sf26428(v2);
  }
  if (Traced(1610632)) {
    sfTrCRLF();
    sfTrWord(1610682);
    sf26428(v3);
    sfTrReal(v4);
  }
  // The axis points in e's frame as it is before anything moves.
  double a = sf29834(v1, v5), b = sf29834(v2, v5);
  const double ax = sfPoiX(a), ay = sfPoiY(a), az = sfPoiZ(a);
  const double bx = sfPoiX(b), by = sfPoiY(b), bz = sfPoiZ(b);
  if (Traced(1610817)) {
    sfTrCRLF();
    sfTrWord(769798);
    sf26428(v1);
    sfTrCRLF();
    sfTrWord(1606490);
    sf26428(v2);
    sfTrCRLF();
    sfTrWord(1608441);
    sf26428(a);
    sfTrCRLF();
    sfTrWord(430478);
    sf26428(b);
  }
  sfDelPoi(a);
  sfDelPoi(b);
  const double h = sfNodeCount();
  sfSetNodeCount(sfplus(h, saved));
  const double k1 = sPVb401(), k2 = sPVb402(), k3 = sPVb403();
  sPVb397(k1, h);
  sPVb397(k2, sfplus(h, o2));
  sPVb397(k3, sfplus(h, o3));
  double m1 = sf30338(v1), m2 = sf30338(v2), m3 = sf30338(v3);
  if (Traced(1609666)) {
    sfTrCRLF();
    sfTrWord(1605472);
    sf30973(m1);
  }
  if (Traced(1605567)) {
    sfTrCRLF();
    sfTrWord(1606394);
    sf30973(m2);
  }
  sPVb397(m1, k1);
  sPVb397(m2, k2);
  sPVb397(m3, k3);
  sfSetMoveParm(v4, oVC(1606883), oVC(1607344), oVC(1607256));
  if (Traced(1608250)) {
    sfTrCRLF();
    sfTrWord(1608675);
    sf30973(sPVb401());
    sfTrWord(1608975);
    sf30973(sPVb402());
  }
  LinkedSet(v5, l);
  MoveMembers(l, 1609025, 1606773, none, sw);
  sPVb397(h, k1);
  sPVb397(sfplus(h, o2), k2);
  sPVb397(sfplus(h, o3), k3);
  sfSetNodeCount(h);  // also releases m1, m2 and m3
  if (Recording({1605520, 1607160, 1603145, 1605045}) && Registered(v5) && sfHasPlainVal(v5, kInUse) != 1) {
    Step(v5, oVC(1600873), ax, ay, oVC(1600710));
    Step(v5, oVC(1606882), az, oVC(1600343), oVC(1607139));
    Step(v5, oVC(1609775), bx, by, oVC(1609825));
    Step(v5, oVC(1609650), bz, oVC(1609450), oVC(1609475));
    Step(v5, oVC(1609350), v4, oVC(1607425), oVC(1608350));
  }
  sDSR();
  Drop(l);
  return done;
}
