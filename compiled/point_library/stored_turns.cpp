// Stored turns, poses and link-tree roots: the turn angles and the
// translation that TLan code stores on the objects of a body or a ring,
// carried out through the motion verbs; the block centres of a body
// remembered; the test of the turn total about the second axis; and the root
// of a link tree within a ring.
//
// Every turn goes through the turn verb about an object's own axis, which
// raises the object's turn total for that axis; an angle whose size is below
// the word's tolerance is not turned at all.
#include "compiled/core_motion/core_motion.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace stored_turns {

using namespace library;
using namespace library_steps;

constexpr UL kPose[3] = {107677, 107688, 107695};
constexpr UL kRingTurn[3] = {107703, 107719, 107731};
constexpr UL kTurnBack[3] = {107765, 107777, 107797};
constexpr UL kPoseShift[3] = {107644, 107653, 107662};
constexpr UL kCentreXyz[3] = {107843, 107848, 107853};
constexpr UL kSecondTotal = 107827;

// The literals of a turning word: tolerance and the three axis selectors.
struct TurnLits {
  double tol, axis[3];
};
inline TurnLits TurnLitsOf(UL word) { return TurnLits{Lit(word, 0), {Lit(word, 1), Lit(word, 2), Lit(word, 3)}}; }

// Turns x about its first, second and third axes, in that order, by its
// angles under atr (base - angle when back); small angles are passed over.
inline void TurnByStored(double x, const UL atr[3], const TurnLits& L, bool back = false, double base = 0.0) {
  for (int k = 0; k < 3; k++) {
    double v = Get(x, atr[k]);
    if (Small(v, L.tol)) continue;
    sf30431(x, L.axis[k], back ? sfminus(base, v) : v);
  }
}

}  // namespace stored_turns

double sf30254(double v1) {
  VORN_ENTER(stored_turns, 30254, v1);
  const TurnLits L = TurnLitsOf(30254);
  const double done = Lit(30254, 4);
  double r7s = 0.0;
  double r = Ring();
  sf24208(v1, r);
  Walk(r, [&](double m) { TurnByStored(m, kPose, L); });
  r7s = done;
  sDSR();
  Drop(r);
  return r7s;
}

double sf30295(double v1) {
  VORN_ENTER(stored_turns, 30295, v1);
  const TurnLits L = TurnLitsOf(30295);
  const double done = Lit(30295, 4);
  double r7s = 0.0;
  Walk(v1, [&](double x) { TurnByStored(x, kRingTurn, L); });
  r7s = done;
  return Leave(r7s);
}

double sf30395(double v1) {
  VORN_ENTER(stored_turns, 30395, v1);
  const TurnLits L = TurnLitsOf(30395);
  const double base = Lit(30395, 4), done = Lit(30395, 5);
  double r7s = 0.0;
  Walk(v1, [&](double x) { TurnByStored(x, kTurnBack, L); });
  Walk(v1, [&](double x) { TurnByStored(x, kTurnBack, L, true, base); });
  r7s = done;
  return Leave(r7s);
}

double sf30263(double v1) {
  VORN_ENTER_ANSWER(stored_turns, 30263, v1);
  const double done = Lit(30263, 0);
  sf30254(v1);
  double x = Get(v1, kPoseShift[0]), y = Get(v1, kPoseShift[1]), z = Get(v1, kPoseShift[2]);
  sf30316(x, y, z, v1);
  r7s = done;
  return Leave(r7s);
}

double sf30510(double v1) {
  VORN_ENTER_ANSWER(stored_turns, 30510, v1);
  const double done = Lit(30510, 0);
  double r = Ring();
  sf24208(v1, r);
  Walk(r, [&](double m) {
    sfBlkCenter(m);
    Xyz c = Result();
    const double xyz[3] = {c.x, c.y, c.z};
    for (int k = 0; k < 3; k++) {
      sfDelAtr(m, kCentreXyz[k]);
      Store(m, kCentreXyz[k], xyz[k]);
    }
  });
  r7s = done;
  sDSR();
  Drop(r);
  return r7s;
}

double sf30423(double v1, double v2) {
  VORN_ENTER_ANSWER(stored_turns, 30423, v1, v2);
  const double limit = Lit(30423, 0), atMost = Lit(30423, 1), above = Lit(30423, 2);
  sfLeReal(Get(v2, kSecondTotal), limit);
  r7s = oifret == 1 ? atMost : above;
  return Leave(r7s);
}

double sf30413(double v1, double v2) {
  VORN_ENTER(stored_turns, 30413, v1, v2);
  return Leave(sf30423(v1, v2));
}

double sf30682(double v1) {
  VORN_ENTER(stored_turns, 30682, v1);
  const double noneRes = oVC(423677), noHolder = oVC(424027), noHost = oVC(424427);
  double r7s = noneRes;
  bool found = false;
  Walk(v1, [&](double x) {
    if (found) return;
    double parent = FirstHolder(x, kLink);
    double child = Get(x, kLink);
    if (Eq(parent, noHolder) && !Eq(child, noHost)) {
      r7s = x;
      found = true;
    }
  });
  return Leave(r7s);
}
