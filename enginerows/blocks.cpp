// Built-in primitives 234 to 242, 296 to 299 and 315: blocks and sensors
// named by their words, the geometry state and the guarded move.
//
// Integer arguments that name table places (motion kinds, counts, groups,
// blocks) travel the geometry's checked road (IdxOf, IdxIn), so a value past
// 32 bits can never wrap into a valid block.
#include "enginerows/enginerows.h"

void PvMoveBlkByName(const PrimCall&) {
  MoveBlkByName(ArgC(0), IdxOf(ArgX(1)), ArgX(2));
  SetCode(0);
}

void PvMoveBlkByName2(const PrimCall&) {
  MoveBlkByName2(ArgC(0), IdxOf(ArgX(1)), ArgX(2));
  SetCode(0);
}

void PvRotBlkByFaceNum(const PrimCall&) {
  RotBlkByFaceNum(ArgC(0));
  SetCode(0);
}

void PvRotBlkByFaceNum2(const PrimCall&) {
  RotBlkByFaceNum2(ArgC(0));
  SetCode(0);
}

// Fraction, source group, block, motion kind, amount, moving group, obstacle
// group; the value is the block.
void PvrbMoveParm(const PrimCall&) {
  UL b = ArgC(2);
  rbMoveParm(ArgX(0), IdxOf(ArgX(1)), IdxOf(ArgX(2)), IdxOf(ArgX(3)), ArgX(4), IdxOf(ArgX(5)), IdxOf(ArgX(6)));
  SetNumber((double)b);
}

void PvSenserPoi(const PrimCall&) {
  SenserPoi(ArgC(0));
  SetCode(0);
}

void PvSenserNameOfBlk(const PrimCall&) { SetCode(SenserNameOfBlk(ArgC(0), IdxOf(ArgX(1)))); }

void PvBlkCenByName(const PrimCall&) {
  UL a = ArgC(0);
  BlkCenByName(a);
  SetCode(a);
}

void PvBlkAxisVec(const PrimCall&) {
  UL a = ArgC(0);
  BlkAxisVec(a);
  SetCode(a);
}

void PvDistSenserToBlk(const PrimCall&) { SetCode(DistSenserToBlk(ArgC(0), ArgC(1)) ? 1 : 0); }

void PvResetGeoState(const PrimCall&) {
  ResetGeoState();
  ResetMoveState();
  SetCode(1);
}

void PvBlkNum(const PrimCall&) { SetNumber((double)rbblknum); }

void PvSetBlkNum(const PrimCall&) {
  // a count beyond the block tables is refused
  SetBlkCountChk(ArgX(0), "SetBlkNum");
  SetNumber((double)rbblknum);
}

void PvSetBlkFaceGroup(const PrimCall&) {
  UL b = ArgC(1);
  SetBlkFaceGroup(IdxOf(ArgX(0)), IdxOf(ArgX(1)));
  SetNumber((double)b);
}
