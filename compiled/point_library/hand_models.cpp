// The hand-model definitions: the two smallest robot models, a tree of 15
// part records (kind, three dimensions, frame list, joint axis, links) built
// by the model builder, one further block for the central object 198834, the
// finger segments marked and collected. sf24910 only says that this stage has
// no model.
//
// Every number a definition stores is a literal of its own, taken in store
// order from the definition's block of literal cells; the engine numbers of
// the extra block stand at fixed places after them.
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace hand_models {

using namespace library;
using library_literals::BlockLit;


// Places of the extra block's numbers and of the start-up numbers in a
// definition's block of literals.
enum : UL {
  kStage = 900, kNodes, kFaceRows, kBlocks, kParm1, kParm2, kParm3, kParm4, kParm5, kPrim,
  kMove1, kMove2, kMove3, kMove4, kSave, kFaceVal
};

// One record in store order: the link to it (parent 0 for none) and its
// frame-list numbers (9 per frame).
struct PartStep {
  double parent, part;
  UL frameNums;
};

inline void Define(UL def, double a, double b) {
  auto L = [&](UL k) { return BlockLit(def, k); };
  const UL chain2 = def == 0 ? 18 : 27;  // the frames of 406638
  const PartStep steps[15] = {
      {401370, kPalm, 36},  {kPalm, 407376, 18},  {407376, 409186, 18}, {409186, 400291, 9},
      {kPalm, 406938, 18},  {406938, 407540, 18}, {407540, 400316, 9},  {kPalm, 311469, 18},
      {311469, 411598, 18}, {411598, 402663, 9},  {402367, 356726, 18}, {356726, 401370, 18},
      {0, kHand, 18},       {kHand, 406638, chain2}, {406638, 402367, 18}};
  if (sfLtReal(g90695, L(kStage)) == 1) sfSetNodeCount(L(kNodes));
  sfResetEngState();
  sfSetFaceCount(L(kFaceRows));
  sfSetBlkCount(L(kBlocks));
  UL k = 0;
  for (const PartStep& s : steps) {
    if (s.parent != 0) Store(s.parent, kLink, s.part);
    Store(s.part, kPartKind, kBox);
    for (int d = 0; d < 3; d++) Store(s.part, kDims, L(k++));
    for (UL f = 0; f < s.frameNums; f++) Store(s.part, kFrames, L(k++));
    if (s.part != kHand) Store(s.part, kLowerAxis, L(k++));
  }
  sf24199(kHand, b);
  double n = sfBlkCount();
  sfSetEngParm(L(kParm1), L(kParm2), L(kParm3), L(kParm4), L(kParm5));
  sfDefPrim(L(kPrim), n);
  sfSetMoveParm(L(kMove1), L(kMove2), L(kMove3), L(kMove4));
  sfRbMoveBlock2(n, L(kSave));
  sfSetBlkFaceVal(n, L(kFaceVal));
  Store(198834, 108712, n);
  Store(a, 233456, 198834);
  sfSetBlkCount(sfplus(n, 1));
  sfClearFaceFlags();
  sfSetFaceCount(sfFaceCount());
  sfCopyFaceVals();
  sfResetFaceVals();
  for (double p : {311469, 411598, 402663, 407376, 409186, 400291, 406938, 407540, 400316})
    Store(p, 354633, 354767);
  sfClearRing(90134);
  sf27527(kHand, 94702, 90134);
}

}  // namespace hand_models

double sf24910(double v1, double v2) {
  VORN_ENTER(hand_models, 24910, v1, v2);
  (void)v1;
  (void)v2;
  sf22818(408935);
  return Leave(0.0);
}

double sf24919(double v1, double v2) {
  VORN_ENTER(hand_models, 24919, v1, v2);
  Define(0, v1, v2);
  return Leave(0.0);
}

double sf24928(double v1, double v2) {
  VORN_ENTER(hand_models, 24928, v1, v2);
  Define(1, v1, v2);
  return Leave(0.0);
}
