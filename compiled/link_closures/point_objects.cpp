// Point and vector objects and block faces.
//
// A point object holds x, y and z as its numbers under 108662, a vector
// object under 108675, a frame object nine numbers (three axis points) under
// 108688; all three are number attributes, so a word that writes one first
// removes the attribute and then stores the numbers in order. A word reads
// one by copying its numbers into a work ring and taking the components at
// the places its literal cells give; the copies are freed before it returns.
//
// The geometry itself (face vertices and normals, axis points, the
// point-on-face test) is the run-time library's; these words move its
// results into fixed scratch objects of the store and compare them. The
// counted face and axis loops take their step from a literal cell: a step
// that never brings the counter to its end stops them at the loop cap, with
// a report.
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_steps.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace point_objects {

using namespace library;

constexpr UL kVector = 108675, kFrame = 108688;

using point_steps::Xyz;

// The numbers of (o, a) copied as new numbers into a work ring; Free drops
// the copies with the ring.
inline double CopyNumbers(double o, double a) {
  double V = Ring(), N = Ring();
  Values(o, a, V);
  sfCpyAryN(V, N);
  Drop(V);
  return N;
}
inline void Free(double N) { Drop(N, true); }

// The components of (o, a) at the places k1, k2, k3 (counting from 1).
inline Xyz Read(double o, double a, double k1, double k2, double k3) {
  double N = CopyNumbers(o, a);
  Xyz p{sfNthNum(N, k1), sfNthNum(N, k2), sfNthNum(N, k3)};
  Free(N);
  return p;
}

// (o, a) := x, y, z, replacing what it held.
inline void Write(double o, double a, double x, double y, double z) {
  sfDelAtr(o, a);
  Store(o, a, x);
  Store(o, a, y);
  Store(o, a, z);
}

// The result point of the last geometric routine, read at once.
inline Xyz ResultPoint() {
  Xyz p;
  p.x = sfResX();
  p.y = sfResY();
  p.z = sfResZ();
  return p;
}

}  // namespace point_objects

double sf24429(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_objects, 24429, v1, v2, v3);
  const double none = oVC(214450);
  double b = Get(v1, kBlockNumber);
  if (!Eq(b, none)) sPVb379(b, v2, v3);
  return Leave(r7s);
}

double sf24495(double v1, double v2) {
  VORN_ENTER_WORD(24495, v1, v2);
  const double rYes = oVC(210336), ifYes = oVC(216578), rNo = oVC(211611), ifNo = oVC(215782);
  const double part = oVC(215949);
  double r7s = 0.0;
  double va = sf24437(v1);
  double vb = sf24437(v2);
  UL cond = 0;
  if (sfLeReal(va, sfdiv(vb, part)) == 1) {
    r7s = rYes;
    cond = CodeOf(ifYes);
  } else {
    r7s = rNo;
    cond = CodeOf(ifNo);
  }
  sDSR();
  oifret = cond;
  return r7s;
}

double sf24461(double v1, double v2) {
  VORN_ENTER_WORD(24461, v1, v2);
  double r7s = 0.0;
  sf24511(v1, 217154);
  sf24511(v2, 216617);
  r7s = sf24469(217154, 216617);
  return Leave(r7s);
}

double sf24445(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_objects, 24445, v1, v2, v3);
  sfFaceRowPoi(v1, v2);
  Xyz p = ResultPoint();
  Write(v3, kXyz, p.x, p.y, p.z);
  return Leave(r7s);
}

double sf24452(double v1, double v2) {
  VORN_ENTER_WORD(24452, v1, v2);
  const double k1 = oVC(216551), k2 = oVC(216536), d1Part = oVC(215046), d2Part = oVC(214349);
  double r7s = 0.0;
  sf24445(v2, k1, 211168);
  sf24445(v2, k2, 216000);
  sf24511(v1, 216472);
  sf24519(216472, v2, 216493);
  double d1 = sf24469(211168, 216493);
  double d2 = sf24469(216000, 216493);
  double s = sfplus(d1, d2);
  double m = sfplus(sfdiv(s, d1Part), sfdiv(s, d2Part));
  if (sfGeReal(d1, m) == 1)
    r7s = 215858;
  else if (sfGeReal(d2, m) == 1)
    r7s = 216352;
  else
    r7s = 90708;
  return Leave(r7s);
}

double sf24526(double v1) {
  VORN_ENTER_ANSWER(point_objects, 24526, v1);
  const double kx = oVC(218295), ky = oVC(218327), kz = oVC(218364), least = oVC(218274);
  Xyz v = Read(v1, kVector, kx, ky, kz);
  double q = sfplus(sfplus(sfmulti(v.x, v.x), sfmulti(v.y, v.y)), sfmulti(v.z, v.z));
  if (sfLeReal(sf19702(q), least) == 1) {
    sf22818(218376);
  } else {
    double n = sfSqrt(q);
    Write(v1, kVector, sfdiv(v.x, n), sfdiv(v.y, n), sfdiv(v.z, n));
  }
  return Leave(r7s);
}

double sf24533(double v1, double v2) {
  VORN_ENTER_ANSWER(point_objects, 24533, v1, v2);
  const double a1 = oVC(218531), a2 = oVC(218569), a3 = oVC(218602);
  const double b1 = oVC(218611), b2 = oVC(218639), b3 = oVC(218657);
  Xyz v = Read(v1, kVector, a1, a2, a3);
  Xyz w = Read(v2, kVector, b1, b2, b3);
  r7s = sfplus(sfplus(sfmulti(v.x, w.x), sfmulti(v.y, w.y)), sfmulti(v.z, w.z));
  return Leave(r7s);
}

double sf24540(double v1, double v2) {
  VORN_ENTER_ANSWER(point_objects, 24540, v1, v2);
  const double kx = oVC(217858), ky = oVC(217983), kz = oVC(218108);
  Xyz p = Read(v1, kXyz, kx, ky, kz);
  r7s = sfPoiFaceTest(p.x, p.y, p.z, v2);
  sDSR();
  oifret = CodeOf(r7s);
  return r7s;
}

double sf24548(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_objects, 24548, v1, v2, v3);
  const double px = oVC(217554), py = oVC(218179), pz = oVC(218120);
  const double qx = oVC(218203), qy = oVC(218186), qz = oVC(218210);
  Xyz p = Read(v1, kXyz, px, py, pz);
  Xyz q = Read(v2, kXyz, qx, qy, qz);
  Write(v3, kVector, sfminus(q.x, p.x), sfminus(q.y, p.y), sfminus(q.z, p.z));
  return Leave(r7s);
}

double sf24562(double v1, double v2) {
  VORN_ENTER_ANSWER(point_objects, 24562, v1, v2);
  sfFaceNormal(v1);
  Xyz n = ResultPoint();
  Write(v2, kVector, n.x, n.y, n.z);
  return Leave(r7s);
}

double sf24554(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_objects, 24554, v1, v2, v3);
  const double none = oVC(218451), rNone = oVC(217803), rDone = oVC(219140);
  const double o1 = oVC(217768), o2 = oVC(217730), o3 = oVC(217821);
  double b = Get(v1, kBlockNumber);
  if (Eq(b, none)) {
    r7s = rNone;
    return Leave(r7s);
  }
  double F = Ring();
  for (double o : {o1, o2, o3}) {
    sfGetAxisXYZ(b, v2, o);
    Xyz p = ResultPoint();
    sfApndNum(p.x, F);
    sfApndNum(p.y, F);
    sfApndNum(p.z, F);
  }
  sfDelAtr(v3, kFrame);
  sf19574(v3, kFrame, F);
  Drop(F, true);
  r7s = rDone;
  return Leave(r7s);
}

double sf24579(double v1, double v2) {
  VORN_ENTER_ANSWER(point_objects, 24579, v1, v2);
  const double first = oVC(219209), none = oVC(219197), rNone = oVC(219191);
  const double ox = oVC(219195), oy = oVC(219190), oz = oVC(219015);
  const double tStart = oVC(218935), bestStart = oVC(218765), rStart = oVC(218915);
  const double step = oVC(10289), tEnd = oVC(218870);
  const double jLess = oVC(218004), jMore = oVC(218735), jTimes = oVC(218001), jFrom = oVC(218036);
  const double dy = oVC(217976), dz = oVC(219084);
  if (Eq(sf24554(v1, first, 218985), none)) {
    r7s = rNone;
    return Leave(r7s);
  }
  double F = CopyNumbers(218985, kFrame);
  Write(219202, kXyz, sfNthNum(F, ox), sfNthNum(F, oy), sfNthNum(F, oz));
  double t = tStart, best = bestStart;
  r7s = rStart;
  for (long turns = 1;; turns++) {
    t = sfplus(t, step);
    if (sfGeReal(t, tEnd) == 1) break;
    if (turns > kLoopCap) {
      ErMsgN("Er.FrameAxisOvr=%ld", turns);
      break;
    }
    sf24562(v2, 219208);
    double j = sfplus(sfmulti(sfplus(sfminus(t, jLess), jMore), jTimes), jFrom);
    Write(219194, kXyz, sfNthNum(F, j), sfNthNum(F, sfplus(j, dy)), sfNthNum(F, sfplus(j, dz)));
    sf24548(219202, 219194, 219223);
    sf24526(219208);
    sf24526(219223);
    double c = sf19702(sf24533(219208, 219223));
    if (sfLtReal(c, best) == 1) {
      best = c;
      r7s = t;
    }
  }
  Free(F);
  return Leave(r7s);
}

namespace point_objects {

// The faces of block blk in order until sfNthFaceOfBlk answers `end`; for
// each face f over which p's projection (into 220636) lies, pick(k, f) may
// take the place k.
template <class Pick>
inline void OverFaces(double p, double blk, double kStart, double step, double end, const char* ovr, Pick&& pick) {
  double k = kStart;
  for (long turns = 1;; turns++) {
    k = sfplus(k, step);
    double f = sfNthFaceOfBlk(blk, k);
    if (Eq(f, end)) break;
    if (turns > kLoopCap) {
      ErMsgN(ovr, turns);
      break;
    }
    sf24519(p, f, 220636);
    sf24540(220636, f);
    if (oifret != 1) continue;
    pick(k, f);
  }
}

}  // namespace point_objects

double sf41183(double v1, double v2) {
  VORN_ENTER(point_objects, 41183, v1, v2);
  const double kStart = oVC(220656), bestStart = oVC(220661), rStart = oVC(220674);
  const double step = oVC(220683), end = oVC(220713);
  double r7s = rStart, best = bestStart;
  OverFaces(v1, v2, kStart, step, end, "Er.FaceOverPoiOvr=%ld", [&](double k, double f) {
    sf24562(f, 220648);
    sf24548(220636, v1, 220654);
    sf24526(220648);
    sf24526(220654);
    double c = sf24533(220648, 220654);
    if (sfGtReal(c, best) == 1) {
      best = c;
      r7s = k;
    }
  });
  return Leave(r7s);
}

double sf24571(double v1, double v2) {
  VORN_ENTER(point_objects, 24571, v1, v2);
  const double kStart = oVC(219743), step = oVC(219793), end = oVC(219878);
  const double bestStart = oVC(219718), rStart = oVC(219768);
  double r7s = rStart, best = bestStart;
  OverFaces(v1, v2, kStart, step, end, "Er.NearFaceOvr=%ld", [&](double k, double) {
    double d = sf24469(v1, 220636);
    if (sfLtReal(d, best) == 1) {
      best = d;
      r7s = k;
    }
  });
  return Leave(r7s);
}

double sf24504(double v1, double v2) {
  VORN_ENTER_WORD(24504, v1, v2);
  const double r = oVC(220446), cond = oVC(220421);
  (void)v1;
  (void)v2;
  double r7s = r;
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}
