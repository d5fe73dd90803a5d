// The tie between a scene block and a store object: the object holds the
// block number under 108712 and stands in the 682330 lists of objects 683789
// and 1048192. Definition, entry in the group list, removal, volume and the
// filter that keeps only objects with a block.
//
// The block table has 200 slots (built-in 569); a definition that would
// reach the reserve at its top refuses before anything is built or counted.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace object_blocks {

using namespace library;


}  // namespace object_blocks

double sf34289(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER_ANSWER(object_blocks, 34289, v1, v2, v3, v4, v5, v6, v7, v8);
  const double noneNum = oVC(1410938), reserve = oVC(1410963), kind = oVC(1411143), full = oVC(1411228);
  const double p4 = oVC(1411258), p5 = oVC(1411333), angle = oVC(1411433);
  const double l1 = oVC(1411493), l2 = oVC(1411528), l3 = oVC(1411588), sw = oVC(1411663);
  const double tr1 = oVC(1411708), div = oVC(1411888), group = oVC(1411943), tr2 = oVC(1411968);
  const double step = oVC(10289);
  double n = sf63992();
  if (Eq(n, noneNum)) n = sfBlkCount();
  const double slots = sPVb569();
  if (sfGeInt(n, sfminus(slots, reserve)) == 1) {
    sf35851(1411133, kind);
    sfTrNum(slots);
    return Leave(full);
  }
  sfSetEngParm(v5, v6, v7, p4, p5);
  sfDefPrim(v8, n);
  const double x = sfminus(v2, sfdiv(v5, l1));
  const double y = sfminus(v3, sfdiv(v6, l2));
  const double z = sfminus(v4, sfdiv(v7, l3));
  sfSetMoveParm(angle, x, y, z);
  sfRbMoveBlock2(n, sw);
  if (Eq(g834643, tr1)) {
    sfTrCRLF();
    sfTrWord(1411868);
    sfTrNum(n);
    sfTrReal(sfminus(v2, sfdiv(v5, div)));
    sfTrReal(v5);
    sfTrReal(v6);
    sfTrReal(v7);
  }
  sfSetBlkFaceVal(n, group);
  Store(v1, kBlockNumber, n);
  sf61669(v1);
  Delete(kBlockObjs, kGroupList, v1);
  Store(kBlockObjs, kGroupList, v1);
  r7s = n;
  sfSetBlkCount(sfplus(n, step));
  if (Eq(g834643, tr2)) {
    sfTrCRLF();
    sfTrWord(1411848);
    sfTrNum(sfBlkCount());
    sfTrNum(sfFaceCount());
  }
  return Leave(r7s);
}

double sf61669(double v1) {
  VORN_ENTER(object_blocks, 61669, v1);
  double r = Ring();
  Values(kGroupObj, kGroupList, r);
  sfApndVal(v1, r);
  sfUniqAry(r);
  sf18500(kGroupObj, kGroupList);
  sf19567(kGroupObj, kGroupList, r);
  sDSR();
  Drop(r);
  return 0.0;
}

double sf58666(double v1) {
  VORN_ENTER(object_blocks, 58666, v1);
  const double tr1 = oVC(1413637), tr2 = oVC(1413429), none = oVC(1413075), kind = oVC(1407571);
  if (Eq(g834160, tr1)) {
    sfTrCRLF();
    sfTrWord(1401882);
    sf22805(v1);
  }
  const double n = Get(v1, kBlockNumber);
  if (Eq(g834160, tr2)) {
    sfTrCRLF();
    sfTrWord(1404418);
    sf22805(v1);
    sfTrNum(n);
  }
  if (Eq(n, none)) {
    sf35851(1408821, kind);
  } else {
    sPVb552(n);
    sPVb549(n);
    sfDelAtr(v1, kBlockNumber);
    Delete(kGroupObj, kGroupList, v1);
    Delete(kBlockObjs, kGroupList, v1);
  }
  return Leave(0.0);
}

double sf59529(double v1) {
  VORN_ENTER_ANSWER(object_blocks, 59529, v1);
  const double none = oVC(1413635), noVol = oVC(1414033);
  const double n = Get(v1, kBlockNumber);
  r7s = Eq(n, none) ? noVol : sfBlkVol(n);
  return Leave(r7s);
}

double sf71125(double v1) {
  VORN_ENTER(object_blocks, 71125, v1);
  const double none = oVC(1408493), kind = oVC(1408236);
  double t = Ring();
  sfClearRing(t);
  Walk(v1, [&](double x) {
    if (Eq(Get(x, kBlockNumber), none)) {
      sf35851(1407986, kind);
      sf22805(x);
    } else {
      sfApndVal(x, t);
    }
  });
  sfCpyAry(t, v1);
  sDSR();
  Drop(t);
  return 0.0;
}
