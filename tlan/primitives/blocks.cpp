// Built-in primitives 234 to 242 and 296 to 299: blocks and sensors named by
// their words, and the geometry state.
//
// Integer arguments that name table places (motion kinds, counts, groups,
// blocks) travel the geometry's checked road (IdxOf, IdxIn), so a value past
// 32 bits can never wrap into a valid block.
#include "geometry/geometry.h"
#include "tlan/primitives/primitives.h"

int RunBlockPrimitive(UL prim, UL ring) {
  if (!((prim >= 234 && prim <= 242) || (prim >= 296 && prim <= 299))) return 0;
  FetchArgs(ring);
  UL a = ArgC(0), b = ArgC(1);
  switch (prim) {
    case 234:
      MoveBlkByName(a, IdxOf(ArgX(1)), ArgX(2));
      SetCode(0);
      break;
    case 235:
      MoveBlkByName2(a, IdxOf(ArgX(1)), ArgX(2));
      SetCode(0);
      break;
    case 236:
      RotBlkByFaceNum(a);
      SetCode(0);
      break;
    case 237:
      RotBlkByFaceNum2(a);
      SetCode(0);
      break;
    case 238:
      SenserPoi(a);
      SetCode(0);
      break;
    case 239: SetCode(SenserNameOfBlk(a, IdxOf(ArgX(1)))); break;
    case 240:
      BlkCenByName(a);
      SetCode(a);
      break;
    case 241:
      BlkAxisVec(a);
      SetCode(a);
      break;
    case 242: SetCode(DistSenserToBlk(a, b) ? 1 : 0); break;
    case 296:
      ResetGeoState();
      ResetMoveState();
      SetCode(1);
      break;
    case 297: SetNumber((double)rbblknum); break;
    case 298: {
      // a count beyond the block tables is refused
      int32_t n = IdxIn(ArgX(0), BlkMax + 1, "SetBlkNum", "n", -1);
      if (n >= 0) rbblknum = (int16_t)n;
      SetNumber((double)rbblknum);
      break;
    }
    case 299:
      SetBlkFaceGroup(IdxOf(ArgX(0)), IdxOf(ArgX(1)));
      SetNumber((double)b);
      break;
  }
  return 1;
}
