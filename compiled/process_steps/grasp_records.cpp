// The grasp record and the hand turn angle: a grasp of an object by a hand
// stored once relative to the two blocks (the grasp axis in the object's
// frame on the grasp word, 106378 and 106373, and the object's reference
// axis point in the hand's frame in the hand-point record of object 544628),
// a grasp whose axis is two axis points of the hand, and the angle about
// the grasp axis between the reference point that the hand carries and the
// object's present centre; and the point set-up of an approach: the
// approach point, the aim point and the displacement handed to sf37098.
//
// Every point made here is deleted before the word returns, on every path.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace grasp_records {

using namespace library;

inline void DropAll(std::initializer_list<double> points) {
  for (double p : points) DropPoint(p);
}

// A trace line with a label word and a point, opened while global 88073
// holds the cell's value.
inline bool TraceLine(UL cell) {
  if (!Eq(g88073, oVC(cell))) return false;
  sfTrCRLF();
  return true;
}
inline void TracePoint(UL word, double p) {
  sfTrWord(word);
  sf26428(p);
}

}  // namespace grasp_records

double sf36755(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(grasp_records, 36755, v1, v2, v3, v4, v5);
  if (Eq(Get(v1, kBlockNumber), oVC(658001))) return Leave(oVC(659846));
  const double tol = oVC(657251);
  const double pa = sf29834(v3, v1), qa = sf29834(v4, v1);
  if (TraceLine(660321)) {
    TracePoint(660471, pa);
    TracePoint(660371, qa);
  }
  const double a = sf31484(v1, oVC(660146), oVC(657126));
  const double ab = sf29834(a, v2);
  if (TraceLine(656376)) {
    TracePoint(656001, a);
    TracePoint(654751, ab);
  }
  double r = 0.0;
  if (Eq(sfPoiNear(v3, v4, tol), oVC(651444))) {
    sf35851(654259, oVC(652899));
    r = oVC(652155);
  } else if (Eq(sf31140(a, v3, v4, tol), oVC(653183))) {
    sf35851(620448, oVC(655390));
    r = oVC(653909);
  } else {
    sf35502(pa, v5);
    sf35495(qa, v5);
    sf35487(ab, v2, v5);
    if (TraceLine(651704)) sfTrWord(656033);
    r = oVC(657503);
  }
  DropAll({pa, qa, a, ab});
  return Leave(r);
}

double sf36768(double v1, double v2, double v3) {
  VORN_ENTER(grasp_records, 36768, v1, v2, v3);
  const double p1 = sf31484(v2, oVC(653018), oVC(651025)), p2 = sf31484(v2, oVC(653844), oVC(660929));
  if (TraceLine(652600)) {
    TracePoint(655473, p1);
    TracePoint(652033, p2);
  }
  const double r = sf36755(v1, v2, p1, p2, v3);
  sfTrCRLF();
  sfTrWord(661779);
  sfTrCRLF();
  sfTrWord(656795);
  DropAll({p1, p2});
  return Leave(r);
}

double sf34170(double v1, double v2, double v3) {
  VORN_ENTER(grasp_records, 34170, v1, v2, v3);
  const double n = Get(v1, kBlockNumber);
  if (Eq(n, oVC(657447))) {
    sf35851(652348, oVC(660643));
    return Leave(oVC(660563));
  }
  if (TraceLine(653668)) {
    sfTrWord(652415);
    for (double x : {v1, v2, v3}) sfTrWord(x);
  }
  const double p1 = sf34125(v1, v3);
  if (Eq(p1, oVC(661998))) {
    sf35851(656940, oVC(654758));
    return Leave(oVC(656856));
  }
  const double p2 = sf34133(v1, v3);
  const double p3 = sf34140(v2, v3);
  if (Eq(p3, oVC(659683))) {
    sf35851(652400, oVC(657562));
    DropAll({p1, p2});
    return Leave(oVC(648282));
  }
  double pc = 0.0;
  if (Ge(g90695, oVC(657225))) {
    sfGetAxisXYZ(n, oVC(655920), oVC(657757));
    pc = sfNewPoi(sfResX(), sfResY(), sfResZ());
  } else {
    sfBlkCenter(v1);
    pc = sfNewPoi(sfResX(), sfResY(), sfResZ());
  }
  if (TraceLine(655801)) {
    TracePoint(659756, p1);
    sf46865(p1, v1);
    TracePoint(660256, p2);
    sf46865(p2, v1);
    TracePoint(660856, p3);
    sf46865(p3, v2);
    TracePoint(661156, pc);
    sf46865(pc, v2);
  }
  if (Eq(sf31140(pc, p1, p2, oVC(656658)), oVC(661206))) {
    sf35851(660581, oVC(660631));
    DropAll({p1, p2, p3, pc});
    return Leave(oVC(660206));
  }
  const double b1 = sf31484(v2, oVC(660156), oVC(657051)), b2 = sf31484(v2, oVC(659856), oVC(656926));
  if (TraceLine(655051)) {
    TracePoint(645018, b1);
    TracePoint(652018, b2);
  }
  const double f1 = sf30914(p1, p2, p3), f2 = sf30914(p1, p2, pc);
  const double d = sf29683(f1, f2);
  const double k = sf29675(pc, d);
  const double e = sf29683(p2, p1);
  const double s = sf31402(e, oVC(656508));
  const double g = sf29675(p1, s);
  if (TraceLine(651228)) {
    TracePoint(659828, f1);
    TracePoint(660287, k);
  }
  const double angle = sfdiv(sfmulti(sf31889(f1, p3, k, g), oVC(654729)), oVC(661254));
  DropAll({p1, p2, p3, pc, b1, b2, f1, f2, d, k, e, s, g});
  return Leave(angle);
}

double sf36743(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(grasp_records, 36743, v1, v2, v3, v4, v5, v6, v7);
  const double s = sf31898(v4, v3);
  const double a0 = sf31484(v1, oVC(664096), oVC(664105));
  const double v = sf29683(v5, a0);
  const double w = sf29675(v, s);
  if (TraceLine(664110)) {
    TracePoint(664141, s);
    sf46865(s, v1);
    TracePoint(664162, a0);
    TracePoint(664184, v);
    TracePoint(664193, w);
  }
  const double qa = sf36707(v5, v4, v3);
  const double ra = sf29675(qa, v6);
  if (TraceLine(664196)) {
    TracePoint(664233, qa);
    sf46865(qa, v1);
    TracePoint(664244, ra);
    sf46865(ra, v1);
  }
  if (TraceLine(664253)) {
    const double b = sf31484(v2, oVC(664265), oVC(664277));
    TracePoint(664305, b);
    DropPoint(b);
  }
  sf37098(v1, v2, qa, ra, w, v7);
  DropAll({qa, ra, w, a0, v, s});
  return Leave(oVC(664308));
}
