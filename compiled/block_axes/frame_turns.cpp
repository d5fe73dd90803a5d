// Frame points and finger turns.
//
// A task record keeps the four points of one axis frame of a block (origin
// and the ends of its three axes) as points of its own, under 460267,
// 462745, 451947 and 461125. The hand block is turned about an axis through
// two of them, put into the engine's reserved nodes, by the angles that the
// two-arm operations left in the record. The node area is given back as it
// was found: every node made here lies above the count noted at the start.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace frame_turns {

using namespace library;
using hand_task_literals::HandLit;

constexpr UL kKept[4] = {460267, 462745, 451947, 461125};
constexpr UL kFirstTurn = 106778, kSecondTurn = 106800;
constexpr UL kTracedFrameOwner = 462650;

// The nodes of the four kept points of record a.
inline void KeptNodes(double a, double q[4]) {
  for (int i = 0; i < 4; i++) q[i] = sf25494(Get(a, kKept[i]));
}

}  // namespace frame_turns

// Literals: 0-3 the offsets of the four points of a frame, 4 traced.
double sf32288(double v1, double v2) {
  VORN_ENTER(frame_turns, 32288, v1, v2);
  constexpr UL kLabel[4] = {462992, 460642, 463734, 463036};
  const double traced = HandLit(32288, 4);
  double n = Get(v1, kBlockNumber);
  for (UL i = 0; i < 4; i++) {
    sfTrCRLF();
    sfTrWord(kLabel[i]);
    if (i < 3) sfTrNum(v2);
    // A block the engine does not hold leaves no point to write.
    if (sfGetAxisXYZ(n, v2, HandLit(32288, i)) == 0.0) continue;
    sfTrReal(sfResX());
    sfTrReal(sfResY());
    sfTrReal(sfResZ());
  }
  return Leave(traced);
}

// Literals: 0 the none block number, 1 no block, 2 the first point of the
// frame made orthonormal, 3-6 the offsets of the four points, 7 kept.
double sf32296(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(frame_turns, 32296, v1, v2, v3);
  const double none = HandLit(32296, 0), noBlock = HandLit(32296, 1), ortho = HandLit(32296, 2);
  const double kept = HandLit(32296, 7);
  double n = Get(v2, kBlockNumber);
  if (Eq(n, none)) {
    sf22818(462610);
    r7s = noBlock;
    return Leave(r7s);
  }
  sfOrthoBlkAxis(n, ortho);
  for (UL i = 0; i < 4; i++) {
    double x = 0.0, y = 0.0, z = 0.0;
    if (sfGetAxisXYZ(n, v3, HandLit(32296, 3 + i)) != 0.0) {
      x = sfResX();
      y = sfResY();
      z = sfResZ();
    }
    Store(v1, kKept[i], sfNewPoi(x, y, z));
  }
  r7s = kept;
  return Leave(r7s);
}

// Literal: 0 freed.
double sf32304(double v1) {
  VORN_ENTER(frame_turns, 32304, v1);
  const double freed = HandLit(32304, 0);
  for (UL a : kKept) {
    double p = Get(v1, a);
    sf18500(v1, a);
    if (CodeOf(p) != 0) sfDelPoi(p);
  }
  return Leave(freed);
}

// Literals: 0 the none block number, 1 no block, 2 the first point of the
// frame of 462650 that is traced. A turn that is made sets no result (0).
double sf32314(double v1, double v2) {
  VORN_ENTER_ANSWER(frame_turns, 32314, v1, v2);
  const double none = HandLit(32314, 0), noBlock = HandLit(32314, 1), traced = HandLit(32314, 2);
  double count = sfNodeCount();
  double n = Get(v2, kBlockNumber);
  if (Eq(n, none)) {
    sf22818(462410);
    sfSetNodeCount(count);
    r7s = noBlock;
    return Leave(r7s);
  }
  double q[4];
  KeptNodes(v1, q);
  sPVb397(q[0], sPVb401());
  sPVb397(q[3], sPVb402());
  double angle = Get(v1, kSecondTurn);
  sPVb476(angle);
  sfTrCRLF();
  sfTrWord(470442);
  sPVb405(sPVb402());
  sfTrReal(angle);
  sPVb474(v2, angle);
  sfTrCRLF();
  sfTrWord(470001);
  sf32288(kTracedFrameOwner, traced);
  sfSetNodeCount(count);
  return Leave(r7s);
}

// Literals: 0 the none block number, 1 no block, 2 the first point of the
// traced frame, 3 and 4 the two modes of the turn of the frame on which the
// block hangs, 5 turned.
double sf32324(double v1, double v2) {
  VORN_ENTER_ANSWER(frame_turns, 32324, v1, v2);
  const double none = HandLit(32324, 0), noBlock = HandLit(32324, 1), traced = HandLit(32324, 2);
  const double mode1 = HandLit(32324, 3), mode2 = HandLit(32324, 4), turned = HandLit(32324, 5);
  double count = sfNodeCount();
  double n = Get(v2, kBlockNumber);
  if (Eq(n, none)) {
    sf22818(465485);
    sfSetNodeCount(count);
    r7s = noBlock;
    return Leave(r7s);
  }
  double q[4];
  KeptNodes(v1, q);
  sPVb397(q[0], sPVb401());
  sPVb397(q[2], sPVb402());
  double first = Get(v1, kFirstTurn);
  sPVb476(first);
  sfTrCRLF();
  sfTrWord(444949);
  sPVb405(sPVb402());
  sfTrReal(first);
  sPVb474(v2, first);
  sfTrCRLF();
  sfTrWord(465011);
  sf32288(kTracedFrameOwner, traced);
  sPVb397(q[1], sPVb401());
  sPVb397(q[2], sPVb402());
  sPVb397(q[3], sPVb403());
  sPVb475(n, mode1, Get(v1, kSecondTurn));
  sPVb475(n, mode2, first);
  sfSetNodeCount(count);
  r7s = turned;
  return Leave(r7s);
}
