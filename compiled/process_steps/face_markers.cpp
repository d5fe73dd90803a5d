// Facing face, face direction and face marker: the face of a block that
// faces a point best, a direction made from three vertices of a face (along
// its normal and along an edge turned about the normal), and a marker cube
// put at the foot of a point on the facing face and handed on with the
// face normal, the foot and the direction.
//
// Every point made here for the word's own use is deleted before it
// returns, on every path.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace face_markers {

using namespace library;

inline void DropAll(std::initializer_list<double> points) {
  for (double p : points) DropPoint(p);
}

// A trace line with a label word and a point, written while global 87910
// holds the cell's value.
inline void TracePoint(UL cell, UL word, double p) {
  if (!Eq(g87910, oVC(cell))) return;
  sfTrCRLF();
  sfTrWord(word);
  sf26428(p);
}

// A trace line with a label word alone.
inline void TraceWord(UL cell, UL word) {
  if (!Eq(g87910, oVC(cell))) return;
  sfTrCRLF();
  sfTrWord(word);
}

}  // namespace face_markers

double sf37522(double v1, double v2) {
  VORN_ENTER(face_markers, 37522, v1, v2);
  const double c = sf29614(v2, kCentre);
  if (Eq(c, oVC(644073))) return Leave(oVC(641110));
  const double d = sf29683(c, v1);
  double u = sf29642(d);
  if (Eq(v2, kFurther)) {
    DropPoint(u, {oVC(641210)});
    u = sfNewPoi(oVC(641135), oVC(641160), oVC(641185));
  }
  if (Eq(u, oVC(641210))) {
    DropAll({c, d});
    return Leave(oVC(641235));
  }
  TracePoint(641260, 641315, v1);
  TracePoint(641325, 641420, c);
  TracePoint(641470, 641550, d);
  TracePoint(641575, 641695, u);
  const FacingLits lits{oVC(641720), oVC(10289), oVC(641900), oVC(641935),
                        oVC(642055), oVC(641790), oVC(641855)};
  const double best = FacingFace(v2, v1, u, lits);
  DropAll({c, d, u});
  return Leave(best);
}

double sf37533(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(face_markers, 37533, v1, v2, v3, v4, v5, v6, v7);
  const double a = sf29683(v3, v2), b = sf29683(v4, v2);
  const double x = sf29628(a, b);
  TracePoint(643266, 643171, a);
  TracePoint(643142, 643086, b);
  TracePoint(643077, 643019, x);
  const double ux = sf29642(x);
  const double s1 = sf31898(ux, v6);
  const double r = sfNewPoi(oVC(643003), oVC(642978), oVC(622235));
  sf34338(r, x, sfmulti(v5, oVC(643504)), sfPoiX(a), sfPoiY(a), sfPoiZ(a));
  const double w = sfNewPoi(sfResX(), sfResY(), sfResZ());
  const double uw = sf29642(w);
  const double s2 = sf31898(uw, v7);
  const double q = sf29675(s1, s2);
  TracePoint(618423, 631229, q);
  DropAll({a, b, x, r, w, ux, s1, uw, s2});
  return Leave(q);
}

double sf37508(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(face_markers, 37508, v1, v2, v3, v4, v5);
  TracePoint(643835, 643997, v3);
  sfBlkCenter(v1);
  const double m = sfNewPoi(sfResX(), sfResY(), sfResZ());
  TracePoint(644074, 644307, m);
  const double f = sf37522(v3, v1);
  if (Eq(f, oVC(643727))) {
    sf35851(644902, oVC(644457));
    DropPoint(m);
    TraceWord(644731, 644106);
    return Leave(oVC(644015));
  }
  if (Eq(g87910, oVC(644303))) {
    sfTrCRLF();
    sfTrWord(644220);
    sfTrNum(f);
  }
  const double p = sf31979(v3, f), n = sf29650(f);
  TracePoint(644590, 644483, p);
  TracePoint(644326, 644584, n);
  if (Eq(g87910, oVC(644597))) {
    sfTrCRLF();
    sfTrWord(644678);
    sfTrReal(oVC(644056));
  }
  const double o = sf36730(oVC(644056), n, p);
  const struct {
    UL vertex, fail;
  } vs[3] = {{644788, 644225}, {644717, 644475}, {644605, 644041}};
  double vx[3] = {};
  bool failed = false;
  for (int k = 0; k < 3; k++) {
    if (Eq(sPVb521(f, oVC(vs[k].vertex)), oVC(vs[k].fail))) failed = true;
    vx[k] = sfNewPoi(sfResX(), sfResY(), sfResZ());
  }
  const double q = sf37533(v3, vx[0], vx[1], vx[2], oVC(643723), oVC(644795), oVC(643991));
  double r = 0.0;
  if (failed) {
    sf35851(644903, oVC(644341));
    r = oVC(644770);
  } else {
    TracePoint(644657, 644088, q);
    sf36743(o, v2, v5, n, p, q, v4);
    if (Eq(g87910, oVC(643889))) {
      sfTrCRLF();
      sfTrWord(643946);
      sfTrNum(v4);
    }
    r = o;
  }
  TraceWord(644135, 644583);
  DropAll({m, p, n, vx[0], vx[1], vx[2], q});
  TraceWord(644731, 644106);
  return Leave(r);
}
