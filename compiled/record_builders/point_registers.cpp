// Point register commands: a point computed from the geometry, left in a
// point register when its index passes the word's index test and, for most
// words, in the point held by global 690033, where calling words pick it up.
#include "compiled/library/library.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/point_checks.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"

namespace point_registers {

using namespace library;
using namespace point_checks;

// Point P = (x, y, z) into point register n when n passes the index test of
// cell `least`, then, for a word that keeps its result there, into the point
// held by global 690033.
inline void StorePoint(double x, double y, double z, double n, double least, bool glob = true) {
  if (Ge(n, least)) sPVb587(x, y, z, n);
  if (glob) sfSetPoi(g690033, x, y, z);
}

// The same for the coordinates of point p, which is then deleted.
inline void StoreNewPoint(double p, double n, double least, bool glob = true) {
  StorePoint(sfPoiX(p), sfPoiY(p), sfPoiZ(p), n, least, glob);
  DropPoints({p});
}

// The same for the point that an engine routine left in the result registers.
inline void StoreResult(double n, double least, bool glob = true) {
  StorePoint(sfResX(), sfResY(), sfResZ(), n, least, glob);
}

// A direction word's entry of a table: the word and the cells of its
// coordinates.
struct Direction {
  UL word, x, y, z;
};

// The coordinates of the first entry whose word equals w, tested in table
// order, else of the default cells.
template <size_t N>
inline void DirectionOf(double w, UL dx, UL dy, UL dz, const Direction (&table)[N], double& x, double& y, double& z) {
  x = oVC(dx);
  y = oVC(dy);
  z = oVC(dz);
  for (const Direction& d : table)
    if (Eq(w, d.word)) {
      x = oVC(d.x);
      y = oVC(d.y);
      z = oVC(d.z);
      return;
    }
}

// A stored point chosen by selector a among four selector cells and their
// globals; a selector outside (low, high) is refused with the message word
// and kind, and a selector inside the range that equals none of the four
// stores nothing.
struct StoredSet {
  UL sel[4];
  double* glob[4];
  UL low, high, word, kind, done, refused, least;
};

inline double StoreSelected(double a, double n, const StoredSet& S) {
  double chosen = 0.0;
  for (int k = 0; k < 4; k++)
    if (Eq(a, oVC(S.sel[k]))) {
      chosen = *S.glob[k];
      break;
    }
  if (Le(a, oVC(S.low)) || Ge(a, oVC(S.high))) {
    sf35851(S.word, oVC(S.kind));
    return oVC(S.refused);
  }
  if (CodeOf(chosen) != 0) StorePoint(sfPoiX(chosen), sfPoiY(chosen), sfPoiZ(chosen), n, oVC(S.least), false);
  return oVC(S.done);
}

}  // namespace point_registers

double sf54094(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(point_registers, 54094, v1, v2, v3, v4, v5, v6);
  const double least = oVC(714342), noCross = oVC(713251);
  const double nx = oVC(714293), ny = oVC(714298), nz = oVC(714303), none = oVC(714308), crossing = oVC(714325);
  const double nodes = sfNodeCount(), faces = sfFaceCount();
  const double n1 = sf25494(v3), n2 = sf25494(v4), n3 = sf25494(v5);
  sfNodeToFaceRow(faces, n1, n2, n3);
  const double na = sfNewNode(sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1));
  const double nb = sfNewNode(sfPoiX(v2), sfPoiY(v2), sfPoiZ(v2));
  const double k = sfBlkNodeRec(faces, na, nb);
  double x = nx, y = ny, z = nz, r = none;
  if (!Eq(k, noCross)) {
    x = sfNodeX(k);
    y = sfNodeY(k);
    z = sfNodeZ(k);
    r = crossing;
  }
  sfSetFaceCount(faces);
  sfSetNodeCount(nodes);
  StorePoint(x, y, z, v6, least);
  return Leave(r);
}

double sf54121(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(point_registers, 54121, v1, v2, v3, v4, v5);
  const double least = oVC(715955), done = oVC(715023);
  const double nodes = sfNodeCount();
  sf30851(v2, v3, v4);
  const double q = sf30870(v1);
  sfSetNodeCount(nodes);
  StoreNewPoint(q, v5, least);
  return Leave(done);
}

double sf53873(double v1, double v2) {
  VORN_ENTER(point_registers, 53873, v1, v2);
  const double least = oVC(702070), done = oVC(701065);
  StorePoint(sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1), v2, least);
  return Leave(done);
}

double sf53894(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_registers, 53894, v1, v2, v3, v4);
  const double least = oVC(708223), done = oVC(712593);
  const double s = sf31898(v2, v3);
  StorePoint(sfplus(sfPoiX(v1), sfPoiX(s)), sfplus(sfPoiY(v1), sfPoiY(s)), sfplus(sfPoiZ(v1), sfPoiZ(s)), v4, least);
  DropPoints({s});
  return Leave(done);
}

double sf53901(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_registers, 53901, v1, v2, v3, v4);
  const double least = oVC(709354), done = oVC(712253);
  StoreNewPoint(sf31907(v1, v2, v3), v4, least);
  return Leave(done);
}

double sf53910(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_registers, 53910, v1, v2, v3, v4);
  const double least = oVC(708007), done = oVC(703900);
  StoreNewPoint(sf31484(v1, v2, v3), v4, least, false);
  return Leave(done);
}

double sf53920(double v1, double v2) {
  VORN_ENTER(point_registers, 53920, v1, v2);
  const double least = oVC(710674), done = oVC(711382);
  sfBlkCenter(v1);
  StoreResult(v2, least);
  return Leave(done);
}

double sf53937(double v1, double v2, double v3) {
  VORN_ENTER(point_registers, 53937, v1, v2, v3);
  const double least = oVC(709506), done = oVC(710602);
  const double q = sf33436(v1, v2);
  // an empty ring gives no element: nothing to trace or store
  if (!IsPoint(q)) return Leave(done);
  const double x = sfPoiX(q), y = sfPoiY(q), z = sfPoiZ(q);
  sfTrCRLF();
  sfTrWord(708162);
  sfTrReal(x);
  sfTrReal(y);
  sfTrReal(z);
  StorePoint(x, y, z, v3, least);
  return Leave(done);
}

double sf53945(double v1, double v2) {
  VORN_ENTER(point_registers, 53945, v1, v2);
  const double least = oVC(710549), done = oVC(711497);
  const UL s = sMakeRing();
  if (s != 0) {
    oANA(v1, s);
    oAA(13875, s);
    sCallDVerb(s);
    sVS(s);
    oDelRing(s);
  }
  StoreResult(v2, least);
  return Leave(done);
}

double sf53962(double v1, double v2, double v3) {
  VORN_ENTER(point_registers, 53962, v1, v2, v3);
  const double first = oVC(711422), second = oVC(711738), done = oVC(712553);
  const double R = Ring();
  sf33417(v1, R);
  const double p1 = sfNthVal(R, 1), p2 = sfNthVal(R, 2);
  if (IsPoint(p1)) StorePoint(sfPoiX(p1), sfPoiY(p1), sfPoiZ(p1), v2, first);
  if (IsPoint(p2)) StorePoint(sfPoiX(p2), sfPoiY(p2), sfPoiZ(p2), v3, second, false);
  Walk(R, [](double p) { DropPoints({p}); });
  Drop(R);
  return Leave(done);
}

double sf53969(double v1, double v2) {
  VORN_ENTER(point_registers, 53969, v1, v2);
  const double least = oVC(711353), done = oVC(703508);
  sfFaceNormal(v1);
  StoreResult(v2, least);
  return Leave(done);
}

double sf53977(double v1, double v2) {
  VORN_ENTER(point_registers, 53977, v1, v2);
  const double least = oVC(711426), done = oVC(708013);
  static const Direction table[] = {
      {196718, 701349, 705767, 710939}, {199146, 705965, 712458, 703093}, {704333, 712250, 711479, 702708},
      {702518, 709774, 704883, 711443}, {709164, 708229, 707929, 703980}, {712604, 704353, 708000, 701629},
  };
  double x, y, z;
  DirectionOf(v1, 704686, 708320, 710967, table, x, y, z);
  StorePoint(x, y, z, v2, least);
  return Leave(done);
}

double sf53986(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_registers, 53986, v1, v2, v3, v4);
  const double least = oVC(712777), done = oVC(712743), direction = oVC(712776);
  const double oi = oVC(712790), oj = oVC(712783);
  static const Direction table[] = {
      {196718, 712666, 712679, 712695}, {199146, 712704, 712711, 712721}, {388760, 712731, 712738, 712747},
      {395806, 712758, 712765, 712781}, {393031, 712801, 712811, 712825}, {712787, 712796, 712795, 712791},
  };
  double x, y, z;
  DirectionOf(v1, 701955, 712656, 712661, table, x, y, z);
  const double local = sfNewPoi(x, y, z);
  const double w = sf29825(local, v2);
  const double o = sf31484(v2, oi, oj);
  x = sfPoiX(w);
  y = sfPoiY(w);
  z = sfPoiZ(w);
  if (Eq(v3, direction)) {
    x = sfminus(x, sfPoiX(o));
    y = sfminus(y, sfPoiY(o));
    z = sfminus(z, sfPoiZ(o));
  }
  StorePoint(x, y, z, v4, least);
  DropPoints({local, w, o});
  return Leave(done);
}

double sf54016(double v1, double v2, double v3) {
  VORN_ENTER(point_registers, 54016, v1, v2, v3);
  const double least = oVC(712837), done = oVC(712862);
  StorePoint(sfminus(sfPoiX(v2), sfPoiX(v1)), sfminus(sfPoiY(v2), sfPoiY(v1)), sfminus(sfPoiZ(v2), sfPoiZ(v1)), v3,
             least);
  return Leave(done);
}

double sf54024(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_registers, 54024, v1, v2, v3, v4);
  const double least = oVC(713617), done = oVC(713577);
  if (Eq(v3, oVC(713417))) {
    sf35851(713472, oVC(713482));
    return Leave(oVC(713567));
  }
  if (Eq(v3, oVC(701978))) {
    sf35851(708269, oVC(711440));
    return Leave(oVC(704813));
  }
  if (Ge(v3, oVC(701631))) {
    sf35851(711545, oVC(707892));
    return Leave(oVC(711336));
  }
  const double p = sf31484(v1, v2, v3), o = sf31484(v1, v2, oVC(713607));
  StorePoint(sfminus(sfPoiX(p), sfPoiX(o)), sfminus(sfPoiY(p), sfPoiY(o)), sfminus(sfPoiZ(p), sfPoiZ(o)), v4, least);
  DropPoints({p, o});
  return Leave(done);
}

double sf54031(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(point_registers, 54031, v1, v2, v3, v4, v5);
  const double least = oVC(712984), done = oVC(713009);
  sf34338(v1, v3, v4, sfPoiX(v2), sfPoiY(v2), sfPoiZ(v2));
  StoreResult(v5, least);
  return Leave(done);
}

double sf54046(double v1, double v2, double v3) {
  VORN_ENTER(point_registers, 54046, v1, v2, v3);
  const double least = oVC(705513), done = oVC(712945);
  StoreNewPoint(sf29675(v1, v2), v3, least);
  return Leave(done);
}

double sf54053(double v1, double v2, double v3) {
  VORN_ENTER(point_registers, 54053, v1, v2, v3);
  const double least = oVC(712030), done = oVC(711890);
  StoreNewPoint(sf29683(v1, v2), v3, least);
  return Leave(done);
}

double sf54061(double v1, double v2, double v3) {
  VORN_ENTER(point_registers, 54061, v1, v2, v3);
  const double least = oVC(713366), done = oVC(712015);
  StoreNewPoint(sf29628(v1, v2), v3, least);
  return Leave(done);
}

double sf54068(double v1, double v2) {
  VORN_ENTER(point_registers, 54068, v1, v2);
  const double least = oVC(713031), done = oVC(713156);
  StoreNewPoint(sf29642(v1), v2, least);
  return Leave(done);
}

double sf54077(double v1, double v2, double v3) {
  VORN_ENTER(point_registers, 54077, v1, v2, v3);
  const double least = oVC(709630), done = oVC(713226);
  StoreNewPoint(sf31402(v1, v2), v3, least);
  return Leave(done);
}

double sf54103(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(point_registers, 54103, v1, v2, v3, v4, v5);
  const double least = oVC(712839), done = oVC(715661);
  const double q = sf31057(v1, v2, v3, v4);
  // segments that do not cross give no point: nothing is stored
  if (IsPoint(q)) StoreNewPoint(q, v5, least);
  return Leave(done);
}

double sf54112(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_registers, 54112, v1, v2, v3, v4);
  const double least = oVC(715961), done = oVC(713999);
  StoreNewPoint(sf30914(v2, v3, v1), v4, least);
  return Leave(done);
}

double sf54166(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_registers, 54166, v1, v2, v3, v4);
  const double least = oVC(715560), done = oVC(715517);
  const double d1 = sf29683(v2, v1), d2 = sf29683(v3, v1);
  const double c = sf29628(d1, d2);
  const double u = sf29642(c);
  DropPoints({d1, d2, c});
  StoreNewPoint(u, v4, least);
  return Leave(done);
}

double sf54222(double v1, double v2) {
  VORN_ENTER(point_registers, 54222, v1, v2);
  const StoredSet S{{714854, 716007, 716032, 716057}, {&g690033, &g690083, &g690113, &g690143},
                    716082, 716127, 715367, 715474, 714599, 714824, 715244};
  return Leave(StoreSelected(v1, v2, S));
}

double sf54230(double v1, double v2) {
  VORN_ENTER(point_registers, 54230, v1, v2);
  const StoredSet S{{716110, 716135, 716160, 716225}, {&g690793, &g690823, &g690913, &g690943},
                    716260, 716295, 716385, 716594, 716627, 716601, 716608};
  return Leave(StoreSelected(v1, v2, S));
}

double sf54238(double v1, double v2) {
  VORN_ENTER(point_registers, 54238, v1, v2);
  const double least = oVC(716169), done = oVC(716744);
  sPVb586(v1);
  StoreResult(v2, least, false);
  return Leave(done);
}

double sf53883(double v1, double v2, double v3) {
  VORN_ENTER(point_registers, 53883, v1, v2, v3);
  const double least = oVC(710854), done = oVC(704745);
  if (Ge(v3, least))
    sPVb592(sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1), sfPoiX(v2), sfPoiY(v2), sfPoiZ(v2), v3);
  return Leave(done);
}
