// Robot-model blocks: the part records of a model turned into engine blocks,
// a part's frame list shifted by a vector, and the choice of the model
// definition by level, after which the axis points of all blocks are copied
// to the backup table.
//
// The build numbers every part reachable from the root (each part once, even
// where the links close a cycle), completes the parts that copy the shape of
// another part in passes, builds each part's primitive, sets its axis frames,
// hangs its block on the block of its parent, applies the initial moves,
// places the robot from the root block, rebuilds the balloons and, at some
// levels, runs the per-part programs. The passes end at the pass limit, and
// in any case after the library's loop cap, with a report; every working ring
// and the number cells its copies hold are freed on every way out.
//
// A copying part's dimension list is replaced whole: its numbers (the copy
// marker first) are removed with the attribute before the source's are
// stored, so that the part reads as complete to the parts that copy it.
//
// A frame list is walked three numbers at a time; a list whose length is no
// multiple of three has a point that runs past the list's end, and is refused
// as a list that never ends at the point limit is: a line break in the trace,
// the message, and the list left as it was.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace robot_blocks {
using namespace model_steps;

// The working rings of a build, freed together (with the number cells the
// number copies hold).
struct BuildRings {
  double words = Ring(), parts = Ring(), todo = Ring(), later = Ring();
  double pairs1 = Ring(), pairs2 = Ring(), triples1 = Ring(), triples2 = Ring();
  double nums = Ring(), R = Ring();
  ~BuildRings() {
    for (double r : {words, parts, todo, later, pairs1, pairs2, triples1, triples2, R}) Drop(r);
    Drop(nums, true);
  }
};

// Completes the parts of ring todo that copy another part's shape; the parts
// whose source is not complete yet go to ring later.
inline void CompleteShapes(BuildRings& B) {
  const double copies = oVC(541069), noSource = oVC(541276), incomplete = oVC(541186), noKind = oVC(532258);
  Walk(B.todo, [&](double p) {
    if (!Eq(Get(p, kDims), copies)) return;
    double s = Get(p, kShapeSource);
    if (Eq(s, noSource)) return;
    if (Eq(Get(s, kDims), incomplete)) {
      sfApndVal(p, B.later);
      sfPrtWord(540901);
      return;
    }
    double k = Get(s, kPartKind);
    if (Eq(k, noKind)) {
      sf22818(541617);
      return;
    }
    sf21422(p, kPartKind, k);
    double D = B.nums;
    NumberCopy(s, kDims, D);
    if (Empty(D)) {
      sf22818(541588);
      return;
    }
    Values(p, kDimAdjust, B.R);
    if (!Empty(B.R)) sf24164(B.R, D);
    sfDelAtr(p, kDims);
    sf24138(p, kDims, D);
    FreeNums(D);
    Values(p, kFrameAdjust, B.R);
    if (!Empty(B.R)) {
      sf24220(B.R, p, s);
    } else {
      Values(s, kFrames, B.R);
      sf19574(p, kFrames, B.R);
    }
    sfClearRing(B.R);
  });
}

// Builds the primitive of every part.
inline void BuildPrimitives(BuildRings& B) {
  const double at1 = oVC(540451), at2 = oVC(541619), at3 = oVC(541679), parm4 = oVC(541067), parm5 = oVC(535143);
  Walk(B.parts, [&](double p) {
    double n = Get(p, kBlockNumber);
    NumberCopy(p, kDims, B.nums);
    sfSetEngParm(sfNthNum(B.nums, at1), sfNthNum(B.nums, at2), sfNthNum(B.nums, at3), parm4, parm5);
    sfDefPrim(sf24192(p), n);
    FreeNums(B.nums);
  });
}

// Sets the axis frames of every part from its frame list, nine numbers a
// frame.
inline void SetFrames(BuildRings& B) {
  const double group = oVC(541743), first0 = oVC(541798), last0 = oVC(539775), point0 = oVC(539473);
  const double gap = oVC(540887), span = oVC(535625), pointStep = oVC(525763);
  Walk(B.parts, [&](double p) {
    double n = Get(p, kBlockNumber);
    sfSetBlkFaceVal(n, group);
    double F = Ring(), G = Ring();
    NumberCopy(p, kFrames, F);
    double L = sfRingLen(F);
    double first = first0, last = last0, point = point0;
    long turns = 0;
    while (Ge(L, last)) {
      if (++turns > kLoopCap) {
        ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
        break;
      }
      sf24230(F, first, last, G);
      sfSetBlkAxisPois(n, point, G);
      sfOrthoBlkAxis(n, point);
      FreeNums(G);
      first = sfplus(last, gap);
      last = sfplus(first, span);
      point = sfplus(point, pointStep);
    }
    Drop(G, true);
    Drop(F, true);
  });
}

// Hangs each part's block on its parent's block at the part's lower axis.
inline void HangBlocks(BuildRings& B) {
  const double noParent = oVC(541271), noParentBlock = oVC(541116), noBlock = oVC(540896), noAxis = oVC(535005);
  Walk(B.parts, [&](double p) {
    double q = Parent(p);
    if (Eq(q, noParent)) return;
    double m = Get(q, kBlockNumber);
    if (Eq(m, noParentBlock)) return;
    double n = Get(p, kBlockNumber);
    if (Eq(n, noBlock)) return;
    double x = Get(p, kLowerAxis);
    if (Eq(x, noAxis)) return;
    sfLinkBlk(m, n, x);
  });
}

// Moves the block of every part that holds an initial move.
inline void InitialMoves(BuildRings& B) {
  const double atAngle = oVC(524723), atX = oVC(533414), atY = oVC(538926), atZ = oVC(533849), save = oVC(540542);
  Walk(B.parts, [&](double p) {
    if (sfHasPlainVal(p, kInitialMove) != 1) return;
    NumberCopy(p, kInitialMove, B.nums);
    sfSetMoveParm(sfNthNum(B.nums, atAngle), sfNthNum(B.nums, atX), sfNthNum(B.nums, atY), sfNthNum(B.nums, atZ));
    sfRbMoveBlock2(Get(p, kBlockNumber), save);
    FreeNums(B.nums);
  });
}

}  // namespace robot_blocks

double sf24199(double v1, double v2) {
  VORN_ENTER_ANSWER(robot_blocks, 24199, v1, v2);
  const double step = oVC(10289), pass0 = oVC(540199), passLimit = oVC(540794), noRoot = oVC(541167);
  const double lowLevel = oVC(535167), highLevel = oVC(527723), fromLevel = oVC(532739), site = oVC(539538);
  BuildRings B;
  sfCpyAry(533263, B.words);
  sf24208(v1, B.parts);
  sfCpyAry(B.parts, B.todo);
  sfCpyAry(532112, B.pairs1);
  sfCpyAry(538844, B.pairs2);
  sfCpyAry(536042, B.triples1);
  sfCpyAry(541436, B.triples2);
  sf24334(B.parts, B.pairs1, B.pairs2);
  sf24348(B.triples1, B.triples2);
  double n = sfBlkCount();
  Walk(B.parts, [&](double p) {
    Store(p, kBlockNumber, n);
    n = sfplus(n, step);
    sfSetBlkCount(n);
  });
  double pass = pass0;
  for (long turns = 0;; turns++) {
    if (turns >= kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      return Leave(r7s);
    }
    pass = sfplus(pass, step);
    if (Ge(pass, passLimit)) {
      sf22818(541691);
      return Leave(r7s);
    }
    sfClearRing(B.later);
    CompleteShapes(B);
    sfClearRing(B.todo);
    sfCpyAry(B.later, B.todo);
    if (Empty(B.todo)) break;
  }
  BuildPrimitives(B);
  SetFrames(B);
  HangBlocks(B);
  InitialMoves(B);
  double r = Get(v1, kBlockNumber);
  if (Eq(r, noRoot)) return Leave(r7s);
  sfLocateArms(r);
  sPVb506();
  Walk(B.parts, [&](double p) { sf33152(p); });
  double G = g90695, M = g90637;
  if (Lt(G, lowLevel) && !Eq(M, 324881)) sf24292(B.parts, B.pairs2);
  if (!Eq(M, 324881) && Lt(G, highLevel) && Ge(G, fromLevel) && Eq(sf24892(site), 1)) sf24284(B.parts, B.words, v2);
  return Leave(r7s);
}

double sf34282(double v1, double v2, double v3, double v4) {
  VORN_ENTER(robot_blocks, 34282, v1, v2, v3, v4);
  const double count0 = oVC(534270), step = oVC(10289), limit = oVC(540628), done = oVC(540728);
  double F = Ring(), out = Ring();
  NumberCopy(v1, kFrames, F);
  double len = sfRingLen(F);
  double count = count0;
  bool refused = !Eq(sfModInt(len, 3), 0);
  double q = sfNextCell(F);
  long turns = 0;
  while (!refused) {
    double xyz[3] = {};
    for (double& c : xyz) {
      c = NumAt(q, F);
      if (!Eq(q, F)) q = sfNextCell(q);
    }
    sfApndNum(sfplus(xyz[0], v2), out);
    sfApndNum(sfplus(xyz[1], v3), out);
    sfApndNum(sfplus(xyz[2], v4), out);
    count = sfplus(count, step);
    if (Ge(count, limit) || ++turns > kLoopCap) refused = true;
    else if (Eq(q, F)) break;
  }
  if (refused) {
    sfTrCRLF();
    sf22818(540698);
  } else {
    sfDelAtr(v1, kFrames);
    sf19574(v1, kFrames, out);
  }
  Drop(out, true);
  Drop(F, true);
  return Leave(done);
}

double sf24901(double v1, double v2) {
  VORN_ENTER_ANSWER(robot_blocks, 24901, v1, v2);
  const double top = oVC(540569), third = oVC(540791), second = oVC(540816), first = oVC(540841);
  if (Ge(g90695, top))
    sf34274(v1, v2);
  else if (Ge(g90695, third))
    sf24937(v1, v2);
  else if (Ge(g90695, second))
    sf24928(v1, v2);
  else if (Ge(g90695, first))
    sf24919(v1, v2);
  else
    sf24910(v1, v2);
  sPVb481();
  return Leave(r7s);
}
