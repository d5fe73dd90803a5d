// Face vertices and edges: one vertex of a face with a fall-back index,
// three vertices into a ring, a corner with the points one unit from it
// towards two other vertices, and the distance between two edges of a face.
//
// A failed fetch is reported and answered with the word's own cell; every
// point made before it is deleted and the caller's ring stays as it was.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/plane_geometry/plane_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace face_vertices {

using namespace library;
using namespace plane_steps;

// One fetch of the opening of the three-vertex words: the index cell, the
// cell a failed fetch answers, its message word and kind cell, and the
// word's answer for it.
struct Fetch {
  UL index, fails, word, kind, answer;
};

// Fetches the three vertices of face f into v[0..2]; on a failed fetch
// reports it, deletes the vertices made and gives its answer cell's value.
inline bool ThreeVertices(double f, const Fetch (&fetches)[3], double (&v)[3], double& refusal) {
  for (int k = 0; k < 3; k++) {
    const Fetch& x = fetches[k];
    if (Eq(sPVb521(f, oVC(x.index)), oVC(x.fails))) {
      sf35851(x.word, oVC(x.kind));
      for (int j = 0; j < k; j++) DropPoints({v[j]});
      refusal = oVC(x.answer);
      return false;
    }
    v[k] = ResultPoint();
  }
  return true;
}

// The vertex after the one at index i: at i + step, or at the closing index
// when there is none there (then the edge closes the polyline).
inline double NextVertex(double f, double i, UL step, UL fails, UL closing, UL again) {
  if (Eq(sPVb521(f, sfplus(i, oVC(step))), oVC(fails)))
    sPVb521(f, oVC(closing));
  else
    sPVb521(f, sfplus(i, oVC(again)));
  return ResultPoint();
}

}  // namespace face_vertices

double sf55417(double v1, double v2) {
  VORN_ENTER(face_vertices, 55417, v1, v2);
  if (Eq(sPVb521(v1, v2), oVC(810081)) && Eq(sPVb521(v1, oVC(806380)), oVC(806505))) {
    sf35851(799104, oVC(800354));
    return Leave(oVC(801562));
  }
  return Leave(ResultPoint());
}

double sf55454(double v1, double v2) {
  VORN_ENTER(face_vertices, 55454, v1, v2);
  static constexpr Fetch kFetches[3] = {{804738, 799966, 801635, 805410, 806285},
                                        {803246, 804514, 801107, 802357, 805514},
                                        {799050, 800236, 801212, 804910, 805785}};
  double v[3] = {0.0, 0.0, 0.0}, refusal = 0.0;
  if (!ThreeVertices(v1, kFetches, v, refusal)) return Leave(refusal);
  sfClearRing(v2);
  for (double p : v) sfApndVal(p, v2);
  return Leave(oVC(805388));
}

double sf55446(double v1, double v2) {
  VORN_ENTER(face_vertices, 55446, v1, v2);
  static constexpr Fetch kFetches[3] = {{809521, 809347, 801635, 809307, 809223},
                                        {802115, 805131, 801107, 806131, 804110},
                                        {805485, 800479, 801212, 802530, 805964}};
  double v[3] = {0.0, 0.0, 0.0}, refusal = 0.0;
  if (!ThreeVertices(v1, kFetches, v, refusal)) return Leave(refusal);
  const double d1 = sf29683(v[1], v[0]), d2 = sf29683(v[2], v[0]);
  const double u1 = sf29642(d1), u2 = sf29642(d2);
  const double q1 = sf29675(v[0], u1), q2 = sf29675(v[0], u2);
  sfClearRing(v2);
  sfApndVal(v[0], v2);
  sfApndVal(q1, v2);
  sfApndVal(q2, v2);
  DropPoints({v[1], v[2], d1, d2, u1, u2});
  return Leave(oVC(805214));
}

double sf55407(double v1, double v2, double v3) {
  VORN_ENTER(face_vertices, 55407, v1, v2, v3);
  if (Eq(g86696, oVC(809160))) {
    sfTrCRLF();
    sfTrWord(809170);
    sfTrNum(v1);
    sfTrNum(v2);
    sfTrNum(v3);
  }
  if (Eq(sPVb521(v1, v2), oVC(809172))) {
    sf35851(809184, oVC(809186));
    return Leave(oVC(809191));
  }
  if (Eq(sPVb521(v1, v3), oVC(809204))) {
    sf35851(809236, oVC(809239));
    return Leave(oVC(809248));
  }
  sPVb521(v1, v2);
  const double p1 = ResultPoint();
  const double p2 = NextVertex(v1, v2, 809260, 809271, 809278, 809304);
  sPVb521(v1, v3);
  const double p3 = ResultPoint();
  const double p4 = NextVertex(v1, v3, 809311, 809322, 809337, 809355);
  if (Eq(p1, oVC(809366)) || Eq(p2, oVC(809371)) || Eq(p3, oVC(809385)) || Eq(p4, oVC(809397))) {
    sf35851(809450, oVC(809452));
    DropPoints({p1, p2, p3, p4});
    return Leave(oVC(809457));
  }
  const double m = sf31907(p1, p2, oVC(809464));
  PointLine(809484, 809529, m);
  const double f = sf30914(p3, p4, m);
  PointLine(809532, 809549, f);
  const double r = sf30905(f, m);
  DropPoints({p1, p2, p3, p4, m, f});
  return Leave(r);
}
