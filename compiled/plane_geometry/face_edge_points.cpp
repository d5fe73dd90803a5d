// Face edge and face point procedures: the base edge of a face (the edge in a
// fixed direction from its centre) with a corner frame turned in the face's
// plane, a point placed on a face by two fractions along the base edge and
// the side edge at its first end, and the projection of a point on the face
// of a block under it, or under one of eight neighbour points.
//
// Edge rings are scratch rings of the word; points handed to the caller's
// ring are the caller's, every other point is deleted on every path.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/plane_geometry/plane_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace face_edge_points {

using namespace library;
using namespace plane_steps;

// Deletes the scratch rings (their points are the caller's business).
inline void DropRings(std::initializer_list<double> rings) {
  for (double r : rings) oValiDelRing(CodeOf(r));
}

// The neighbour tries of the projection: the try count cell and the cells
// subtracted from c for x, y and z (0 where the offset is c itself).
struct NeighbourTry {
  UL count, x, y, z;
};
constexpr NeighbourTry kTries[] = {
    {784162, 0, 790094, 0},      {785436, 0, 786587, 779178}, {778439, 782403, 786487, 0},
    {776419, 792611, 776728, 782978}, {792829, 0, 0, 0},     {786637, 0, 0, 780619},
    {784228, 791487, 0, 0},      {781160, 792710, 0, 786844},
};
// At most this many neighbour tries, whatever the count cells hold.
constexpr int kTryCap = 64;

inline double Offset(UL cell, double c) { return cell == 0 ? c : sfminus(oVC(cell), c); }

}  // namespace face_edge_points

double sf48230(double v1, double v2, double v3, double v4) {
  VORN_ENTER(face_edge_points, 48230, v1, v2, v3, v4);
  const double R = sMakeRing();
  sfClearRing(v4);
  if (Gate(782150, 782400)) {
    sfTrNum(v1);
    sf22805(v2);
    sfTrReal(v3);
  }
  const bool level = Eq(v2, 784450), reversed = Eq(v2, 784675), corner = level || reversed;
  const double dir = corner ? sfNewPoi(oVC(784725), oVC(784875), oVC(785300))
                            : sfNewPoi(oVC(782450), oVC(783150), oVC(783675));
  if (Eq(sf48121(v1, dir, v3, R), oVC(785475))) {
    sf35851(786550, oVC(786600));
    DropPoints({dir});
    sf35940(R);
    DropRings({R});
    return Leave(oVC(787250));
  }
  const double p1 = sfNthVal(R, oVC(772413)), p2 = sfNthVal(R, oVC(773913));
  if (Gate(775709, 776584)) {
    sf26428(p1);
    sf26428(p2);
  }
  sfFaceNormal(v1);
  const double n = reversed ? sfNewPoi(sfminus(oVC(776659), sfResX()), sfminus(oVC(777184), sfResY()),
                                       sfminus(oVC(777609), sfResZ()))
                            : ResultPoint();
  const double t = sf29675(p1, n);
  const double r3 = sf48057(p1, t, oVC(778084), p2);
  PointLine(778459, 778784, dir);
  PointLine(778909, 779334, n);
  PointLine(779659, 780009, t);
  PointLine(779809, 777334, p1);
  PointLine(779534, 778559, p2);
  PointLine(778984, 778234, r3);
  double r7s = 0.0;
  if (corner) {
    sfApndVal(p1, v4);
    sfApndVal(p2, v4);
    sfApndVal(r3, v4);
    r7s = oVC(778134);
  } else {
    sf35940(R);
    DropPoints({r3});
    r7s = oVC(777634);
  }
  DropPoints({dir, n, t});
  DropRings({R});
  return Leave(r7s);
}

double sf48242(double v1, double v2, double v3, double v4) {
  VORN_ENTER(face_edge_points, 48242, v1, v2, v3, v4);
  const double R1 = sMakeRing(), R2 = sMakeRing();
  if (Gate(787259, 775743)) {
    sfTrNum(v1);
    sfTrReal(v2);
    sfTrReal(v3);
    sf22805(v4);
  }
  if (!Eq(v4, 791418)) {
    sf35851(777018, oVC(777318));
    DropRings({R1, R2});
    return Leave(oVC(777493));
  }
  sf48230(v1, 784450, oVC(775818), R1);
  // no base edge (reported by sf48230): nothing to place the point by
  if (Empty(R1)) {
    DropRings({R1, R2});
    return Leave(oVC(781618));
  }
  const double p1 = sfNthVal(R1, oVC(777793)), p2 = sfNthVal(R1, oVC(778318));
  if (Gate(778493, 779018)) {
    sf26428(p1);
    sf26428(p2);
  }
  const double v = sf29683(p1, p2);
  PointLine(780543, 775743, v);
  sfClearRing(R2);
  if (Eq(sf48121(v1, v, oVC(780718), R2), oVC(780918))) {
    sf35851(781393, oVC(781493));
    DropPoints({v});
    sf35940(R1);
    DropRings({R1, R2});
    return Leave(oVC(781618));
  }
  const double q1 = sfNthVal(R2, oVC(781843)), q2 = sfNthVal(R2, oVC(781993));
  PointLine(782193, 782593, p1);
  PointLine(782693, 783293, p2);
  PointLine(783343, 784343, q1);
  PointLine(784393, 784643, q2);
  const double e1 = sf29683(p2, p1), e2 = sf29683(q1, p1);
  PointLine(784568, 784418, e1);
  PointLine(784193, 783943, e2);
  const double s1 = sf31402(e1, v2);
  const double m = sf29675(p1, s1);
  const double s2 = sf31402(e2, v3);
  const double r = sf29675(m, s2);
  PointLine(783668, 782893, s1);
  PointLine(783168, 782493, m);
  PointLine(782618, 781068, s2);
  sf35940(R1);
  sf35940(R2);
  DropPoints({v, e1, e2, m, s1, s2});
  DropRings({R1, R2});
  return Leave(r);
}

double sf48213(double v1, double v2, double v3, double v4) {
  VORN_ENTER(face_edge_points, 48213, v1, v2, v3, v4);
  const double noFace = oVC(786494);
  double p = sf29590(v2), count = oVC(792907), f = noFace;
  for (int tries = 0;; tries++) {
    // a try count without an offset of its own has no point to test
    if (IsPoi(CodeOf(p)) != 0) f = sf37522(p, v1);
    if (!Eq(f, noFace)) break;
    DropPoints({p});
    p = 0.0;
    count = sfplus(count, oVC(10289));
    if (Ge(count, oVC(785419)) || tries >= kTryCap) return Leave(oVC(782369));
    for (const NeighbourTry& t : kTries) {
      if (!Eq(count, oVC(t.count))) continue;
      const double o = sfNewPoi(Offset(t.x, v3), Offset(t.y, v3), Offset(t.z, v3));
      p = sf29675(v2, o);
      DropPoints({o});
      break;
    }
    if (IsPoi(CodeOf(p)) != 0 && Gate(791518, 790819)) {
      sf26428(p);
      sfTrNum(count);
    }
  }
  if (Eq(g86696, oVC(786837))) {
    sfTrCRLF();
    sfTrCRLF();
    sfTrWord(780828);
    sfTrNum(f);
    sf33400(f);
  }
  if (Eq(g86696, oVC(792407))) {
    sfTrCRLF();
    sfTrCRLF();
    sfTrWord(784487);
    sf26428(p);
  }
  const double r = (Eq(v4, 791418) || Eq(v4, 388760)) ? sf31979(p, f) : oVC(777894);
  DropPoints({p});
  return Leave(r);
}
