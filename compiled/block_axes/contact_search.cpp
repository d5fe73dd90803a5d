// Contact search by face intersection.
//
// How far may a motion run before two blocks touch? The motion is replayed
// from the world snapshot (geometry save slot 1) by a trial step, the
// engine's face intersection tells whether the blocks then overlap, the
// step is shrunk until the intersection has the shape it had at the start,
// and a secant step on two edge lengths of the intersection estimates the
// step at which the contact begins. The intersection appends its faces past
// the face count; every way out of the search sets the count back, so no
// face is left behind.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace contact_search {

using namespace library;
using hand_task_literals::HandLit;

constexpr UL kReplayRing = 423627, kFinalRing = 455073, kReplayWord = 210691;

}  // namespace contact_search

// Literals: 0 the contact mode, 1 the depth method, 2 the search method,
// 3 the refused result.
double sf32144(double v1, double v2, double v3, double v4) {
  VORN_ENTER(contact_search, 32144, v1, v2, v3, v4);
  const double contact = HandLit(32144, 0), depth = HandLit(32144, 1), search = HandLit(32144, 2);
  const double refused = HandLit(32144, 3);
  double r7s = refused;
  if (Eq(v3, contact)) {
    if (Eq(v4, depth))
      r7s = sPVb423(Get(v1, kBlockNumber), Get(v2, kBlockNumber));
    else if (Eq(v4, search))
      r7s = sf32155(v1, v2, v3);
  }
  return Leave(r7s);
}

// Literals: 0 the search range D, 1 the start fraction, 2 the offset L0,
// 3 the divisor, 4 the same-shape value, 5 the failure value of the edge
// walk, 6 the factor, 7 the ring mode, 8 the final-replay mode, 9 and 10 the
// first and second half of the work area, 11 the most trial rounds.
double sf32155(double v1, double v2, double v3) {
  VORN_ENTER(contact_search, 32155, v1, v2, v3);
  const double D = HandLit(32155, 0), fStart = HandLit(32155, 1), L0 = HandLit(32155, 2);
  const double div = HandLit(32155, 3), same = HandLit(32155, 4), failed = HandLit(32155, 5);
  const double factor = HandLit(32155, 6), ringMode = HandLit(32155, 7), finalMode = HandLit(32155, 8);
  const double half1 = HandLit(32155, 9), half2 = HandLit(32155, 10), rounds = HandLit(32155, 11);
  double r7s = D;
  const double N = sfFaceCount();
  const double a = Get(v1, kBlockNumber), b = Get(v2, kBlockNumber);
  double M = sPVb461(N, a, b);
  if (Eq(M, N)) {
    sfSetFaceCount(N);
    return Leave(r7s);
  }
  sPVb462(N, M, half1);
  double f = fStart;
  double estimate = D;
  bool found = false;
  // Every trial either shrinks the fraction or ends the search; a fraction
  // that never gives the starting shape would try for ever, so the rounds
  // are bounded and running out of them is a search that found nothing.
  const long cap = CodeOf(rounds) > 0 && CodeOf(rounds) < kLoopCap ? (long)CodeOf(rounds) : kLoopCap;
  for (long round = 0; round < cap; round++) {
    double s = sfmulti(D, sfminus(L0, f));
    sfSetFaceCount(N);
    if (Eq(v3, ringMode))
      sf32173(s, kReplayRing);
    else
      sf32164(s, kReplayWord);
    if (!Eq(sfFaceCount(), N)) {
      sf22818(456775);
      break;
    }
    double M2 = sPVb461(N, a, b);
    if (Eq(M2, N)) {
      f = sfdiv(f, div);
      continue;
    }
    sPVb462(N, M2, half2);
    if (!Eq(sPVb463(N, M, M2), same)) {
      f = sfdiv(f, div);
      continue;
    }
    // The walk compares the faces of this intersection, the rows from N.
    if (Eq(sPVb464(sfminus(M, N)), failed)) {
      sf22818(455849);
      break;
    }
    estimate = sfmulti(sf32182(sPVb465(), sPVb466(), D, s), factor);
    found = true;
    break;
  }
  if (found) {
    if (Eq(v3, finalMode)) sf32173(estimate, kFinalRing);
    r7s = estimate;
  }
  sfSetFaceCount(N);
  return Leave(r7s);
}

// Literal: 0 the done result.
double sf32164(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_search, 32164, v1, v2);
  const double done = HandLit(32164, 0);
  sfClearRing(kReplayRing);
  double r = Ring();
  sfApndVal(v2, r);
  sf32173(v1, r);
  Drop(r);
  r7s = done;
  return Leave(r7s);
}

// Literals: 0 the mode of the replay, 1 the done result.
double sf32173(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_search, 32173, v1, v2);
  const double mode = HandLit(32173, 0), done = HandLit(32173, 1);
  sPVb426();
  sf30593(v2);
  sf30602(v2);
  sf31573(v1, mode, v2);
  r7s = done;
  return Leave(r7s);
}

// Literal: 0 the offset L. The reference value is the first value a: with L
// at 0 the result is c - a / k, where the line through (c, a) and (d, b)
// crosses zero.
double sf32182(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(contact_search, 32182, v1, v2, v3, v4);
  const double L = HandLit(32182, 0);
  double k = sfdiv(sfminus(v1, v2), sfminus(v3, v4));
  r7s = sfminus(L, sfdiv(sfminus(v1, sfmulti(k, v3)), k));
  return Leave(r7s);
}
