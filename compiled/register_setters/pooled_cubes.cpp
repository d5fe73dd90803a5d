// The pooled cube object, handed out from the pool ring 87827 or made anew,
// and the traced front of the block report.
//
// A pool member carries 586639 = 10802 while it is taken, which also keeps
// the motion verbs from recording its moves.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/register_setters/register_setters.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace pooled_cubes {

using namespace library;


}  // namespace pooled_cubes

double sf46933(double v1, double v2) {
  VORN_ENTER(pooled_cubes, 46933, v1, v2);
  const double tr1 = oVC(1366179), noObj = oVC(1366504), kind = oVC(1366854);
  const double cx = oVC(1367179), cy = oVC(1367504), cz = oVC(1367679), prim = oVC(1368054);
  const double pa = oVC(1368404), ax = oVC(1368579), ay = oVC(1368754), az = oVC(1369129);
  const double pb = oVC(1369429), bx = oVC(1369604), by = oVC(1376515), bz = oVC(1376689);
  const double pc = oVC(1376811), qx = oVC(1376901), qy = oVC(1360255), qz = oVC(1361505);
  const double ortho = oVC(1362005), tr2 = oVC(1362880), tr3 = oVC(1365380);
  const double refused = oVC(1411228);
  if (Eq(g87910, tr1)) {
    sfTrCRLF();
    sfTrWord(1366454);
    sfTrReal(v1);
    sfTrReal(v2);
  }
  const double r = sf46944(v1, v2);
  double r7s = r;
  if (Eq(r, noObj)) {
    sf35851(1366804, kind);
    const double o = sfNewRing();
    const double n = sf34289(o, cx, cy, cz, v1, v1, v1, prim);
    // A refused definition gives no block to write axis points to.
    if (!Eq(n, refused)) {
      sPVb530(n, pa, ax, ay, az);
      sPVb530(n, pb, bx, by, bz);
      sPVb530(n, pc, qx, qy, qz);
      sfOrthoBlkAxis(n, ortho);
    }
    sfApndVal(o, kPool);
    sf21422(o, kInUse, kYes);
    r7s = o;
    if (Eq(g87910, tr2)) {
      sfTrCRLF();
      sfTrWord(1365130);
      sfTrNum(o);
      sfTrNum(n);
    }
  } else if (Eq(g87910, tr3)) {
    sfTrCRLF();
    sfTrWord(1368255);
    sfTrNum(r);
    sfTrNum(Get(r, kBlockNumber));
  }
  return Leave(r7s);
}

double sf51200(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(pooled_cubes, 51200, v1, v2, v3, v4, v5, v6, v7);
  const double tr = oVC(1360140);
  if (Eq(g86707, tr)) {
    sfTrCRLF();
    sfTrWord(1365089);
    sf22805(v1);
    sfTrReal(v2);
    sfTrReal(v3);
    sfTrReal(v4);
    sfTrReal(v5);
    sfTrNum(v6);
    sf22805(v7);
  }
  const double r7s = sf46919(v1, v2, v3, v4, v5, v6, v7);
  return Leave(r7s);
}
