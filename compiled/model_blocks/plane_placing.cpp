// A block placed against the engine's current plane: from two points, a frame
// on the plane (x along the projected line, z the normal toward the first
// point, y their cross product); the block's centre moved to a depth below
// the first point's projection, its axis frame set to that frame, and the key
// given a grasp line at a height above the plane and a local point. Two
// points with one projection, or a first point in the plane, are refused
// before anything moves. Every point made is deleted.
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"

namespace plane_placing {
using namespace model_steps;

// Traces a line break, a label word and a point.
inline void TraceAt(double w, double p) {
  sfTrCRLF();
  sfTrWord(w);
  sf26428(p);
}

// True when point v lies within tol of the near test's reference point.
inline bool NearZero(double v, double tol) {
  sf30966(v, tol);
  return oifret == 1;
}

}  // namespace plane_placing

double sf35667(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(plane_placing, 35667, v1, v2, v3, v4, v5, v6, v7);
  const double tol = oVC(576645);
  double pc = sf30870(v3), pd = sf30870(v4);
  TraceAt(572476, pc);
  sfTrNum(v1);
  TraceAt(576590, pd);
  double v = sf29683(pd, pc), w = sf29683(v3, pc);
  auto refuse = [&](double msg, double p, double r) {
    sfTrCRLF();
    sf22818(msg);
    sf26428(p);
    for (double x : {pc, pd, v, w}) FreePoint(x);
    return Leave(r);
  };
  if (NearZero(v, tol)) return refuse(577975, v4, oVC(578225));
  if (NearZero(w, tol)) return refuse(577794, v3, oVC(577754));
  double u = sf29642(v), n = sf29642(w);
  double m = sf29628(n, u);
  TraceAt(577464, v);
  TraceAt(577324, w);
  TraceAt(567103, u);
  TraceAt(577311, m);
  TraceAt(577991, n);
  double s = sf31402(n, v6);
  TraceAt(577700, s);
  double o = sf29683(pc, s);
  FreePoint(s);
  TraceAt(578325, o);
  double ox = sf29675(o, u), oy = sf29675(o, m), oz = sf29675(o, n);
  TraceAt(577854, ox);
  TraceAt(577669, oy);
  TraceAt(577504, oz);
  double s2 = sf31402(n, v5);
  TraceAt(577700, s2);
  double q = sf29675(pc, s2);
  FreePoint(s2);
  double q2 = sf29675(q, v);
  TraceAt(576885, q);
  TraceAt(578576, q2);
  sf35825(v1, o);
  sfBlkCenter(v1);
  sfTrWord(561039);
  sfTrReal(sfResX());
  sfTrReal(sfResY());
  sfTrReal(sfResZ());
  sf35404(v1, oVC(578326), o);
  sf35404(v1, oVC(579406), ox);
  sf35404(v1, oVC(576340), oy);
  sf35404(v1, oVC(577800), oz);
  double lq = sf29834(q, v1);
  TraceAt(577884, lq);
  sf35502(lq, v7);
  FreePoint(lq);
  double lq2 = sf29834(q2, v1);
  TraceAt(577639, lq2);
  sf35495(lq2, v7);
  FreePoint(lq2);
  double r = sfNewPoi(oVC(577564), oVC(577419), sfminus(oVC(577299), v6));
  TraceAt(578551, r);
  sf35487(r, v2, v7);
  FreePoint(r);
  for (double x : {pc, pd, v, w, u, m, n, o, q, q2, ox, oy, oz}) FreePoint(x);
  return Leave(oVC(576673));
}
