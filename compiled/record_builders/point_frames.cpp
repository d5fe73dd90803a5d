// Small words on points: a point off a line (two twins that differ in their
// shifts, tolerances and trace), a turn of a block about an axis through two
// points, the unit normal of two vectors, the check that three points span a
// plane, the matrix between two frames of three points, and the mappings of
// a point into and out of a frame of three points from the axis frame of the
// block held in global 89762.
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"

namespace point_frames {

using namespace library;

// The cells of a point-off-a-line twin: the three shifts, the line
// tolerance and the two answers that move the point on.
struct OffLine {
  double s1, t, c1, s2, c2, s3;
};

// A new point off the line through a and b: a shifted along x, moved to the
// y shift when a lies on the line through b and that point, then to the z
// shift when the line test of the current point answers c2.
inline double OffLinePoint(double a, double b, const OffLine& L) {
  const double ax = sfPoiX(a), ay = sfPoiY(a), az = sfPoiZ(a);
  const double p = sfNewPoi(sfplus(ax, L.s1), ay, az);
  if (Eq(sf31140(a, b, p, L.t), L.c1)) sfSetPoi(p, ax, sfplus(ay, L.s2), az);
  if (Eq(sf31140(a, b, p, L.t), L.c2)) sfSetPoi(p, ax, ay, sfplus(az, L.s3));
  return p;
}

// Trace lines of the frame mappings: a label word and three reals, or a
// label word and a point, each on a new line.
inline void TraceReals(double w, double x, double y, double z) {
  sfTrCRLF();
  sfTrWord(w);
  sfTrReal(x);
  sfTrReal(y);
  sfTrReal(z);
}

inline void TracePoint(double w, double p) {
  sfTrCRLF();
  sfTrWord(w);
  sf26428(p);
}

}  // namespace point_frames

double sf55100(double v1, double v2) {
  VORN_ENTER(point_frames, 55100, v1, v2);
  const OffLine L{oVC(717805), oVC(718637), oVC(718299), oVC(718924), oVC(721049), oVC(718715)};
  const double gate = oVC(718697);
  const double p = OffLinePoint(v1, v2, L);
  if (Eq(g86696, gate)) TracePoint(719478, p);
  return Leave(p);
}

double sf53787(double v1, double v2) {
  VORN_ENTER(point_frames, 53787, v1, v2);
  const OffLine L{oVC(717461), oVC(720881), oVC(720537), oVC(722046), oVC(721939), oVC(721884)};
  return Leave(OffLinePoint(v1, v2, L));
}

double sf55091(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_frames, 55091, v1, v2, v3, v4);
  const double gate = oVC(718928), done = oVC(719821);
  const double p = sf55100(v1, v2);
  if (Eq(g693618, gate)) {
    sfTrCRLF();
    sf26428(p);
  }
  sf30527(v1, v2, p, v3, v4);
  DropPoints({p});
  return Leave(done);
}

double sf54816(double v1, double v2) {
  VORN_ENTER(point_frames, 54816, v1, v2);
  const double c = sf29628(v1, v2);
  const double u = sf29642(c);
  DropPoints({c});
  return Leave(u);
}

double sf54837(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_frames, 54837, v1, v2, v3, v4);
  const double origin = oVC(720747), near = oVC(721631), nearKind = oVC(718503), nearFail = oVC(720499);
  const double onLine = oVC(718178), lineKind = oVC(718340), lineFail = oVC(718005), pass = oVC(720262);
  if (Eq(sfPoiNear(v2, origin, v4), near)) {
    sf35851(718960, nearKind);
    return Leave(nearFail);
  }
  if (Eq(sf31140(v3, v1, v2, v4), onLine)) {
    sf35851(719558, lineKind);
    return Leave(lineFail);
  }
  return Leave(pass);
}

double sf54878(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(point_frames, 54878, v1, v2, v3, v4, v5, v6, v7);
  const double done = oVC(718180);
  const double S = Ring();
  for (double p : {v1, v2, v3, v4, v5, v6}) sfApndNum(p, S);
  sf25473(S, v7);
  Drop(S, true);
  return Leave(done);
}

double sf54857(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_frames, 54857, v1, v2, v3, v4);
  const double i1 = oVC(719597), j1 = oVC(717736), i2 = oVC(720669), j2 = oVC(721469);
  const double i3 = oVC(718564), j3 = oVC(719189);
  const double atX = oVC(720468), atY = oVC(720448), atZ = oVC(720428);
  const double framesGate = oVC(719414), valuesGate = oVC(721106), resultGate = oVC(718815);
  const double M = Ring(), R = Ring();
  const double f1 = sf31484(g89762, i1, j1), f2 = sf31484(g89762, i2, j2), f3 = sf31484(g89762, i3, j3);
  if (Eq(g693447, framesGate)) {
    TracePoint(721723, v2);
    TracePoint(718989, v3);
    TracePoint(718789, v4);
    TracePoint(718714, f1);
    TracePoint(717706, f2);
    TracePoint(718345, f3);
  }
  const double vx = sfminus(sfPoiX(v1), sfPoiX(v2)), vy = sfminus(sfPoiY(v1), sfPoiY(v2));
  const double vz = sfminus(sfPoiZ(v1), sfPoiZ(v2));
  sf54878(f1, f2, f3, v2, v3, v4, M);
  sf25481(vx, vy, vz, M, R);
  if (Eq(g693447, valuesGate)) {
    TraceReals(719011, sfPoiX(v2), sfPoiY(v2), sfPoiZ(v2));
    sfTrCRLF();
    sfTrWord(720751);
    Walk(M, [](double x) { sfTrReal(x); });
    TraceReals(721038, vx, vy, vz);
  }
  const double x = sfNthNum(R, atX), y = sfNthNum(R, atY), z = sfNthNum(R, atZ);
  if (Eq(g693618, resultGate)) TraceReals(717780, x, y, z);
  const double p = sfNewPoi(x, y, z);
  DropPoints({f1, f2, f3});
  Drop(R, true);
  Drop(M, true);
  return Leave(p);
}

double sf54868(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_frames, 54868, v1, v2, v3, v4);
  const double i1 = oVC(720503), j1 = oVC(722583), i2 = oVC(722588), j2 = oVC(722593);
  const double i3 = oVC(722598), j3 = oVC(722603);
  const double atX = oVC(722608), atY = oVC(722613), atZ = oVC(722618);
  const double M = Ring(), R = Ring();
  const double f1 = sf31484(g89762, i1, j1), f2 = sf31484(g89762, i2, j2), f3 = sf31484(g89762, i3, j3);
  sf54878(v2, v3, v4, f1, f2, f3, M);
  sf25481(sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1), M, R);
  const double x = sfplus(sfNthNum(R, atX), sfPoiX(v2)), y = sfplus(sfNthNum(R, atY), sfPoiY(v2));
  const double z = sfplus(sfNthNum(R, atZ), sfPoiZ(v2));
  const double p = sfNewPoi(x, y, z);
  DropPoints({f1, f2, f3});
  Drop(R, true);
  Drop(M, true);
  return Leave(p);
}
