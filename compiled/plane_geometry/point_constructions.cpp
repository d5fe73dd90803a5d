// Point, direction and plane constructions: a point turned about an axis, a
// triangle turned in its own plane, a point moved by an offset, unit
// directions, the in-plane perpendicular of an edge, points spanned at a
// corner (also from three vertices of a face), the projection of a point on
// a plane, an angle about an axis, a fixed frame point of a block, the
// separation of two points along a direction and an above-or-below word.
//
// Every point returned is new and the caller's; every temporary point is
// deleted before the word returns. A callee that cannot make its point
// answers a value that is no point, which passes on and is never deleted.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/plane_geometry/plane_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace point_constructions {

using namespace library;
using namespace plane_steps;

}  // namespace point_constructions

double sf48057(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_constructions, 48057, v1, v2, v3, v4);
  sf34338(v1, v2, v3, sfPoiX(v4), sfPoiY(v4), sfPoiZ(v4));
  return Leave(ResultPoint());
}

double sf48050(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(point_constructions, 48050, v1, v2, v3, v4, v5);
  sfClearRing(v5);
  const double db = sf29683(v2, v1), dc = sf29683(v3, v1);
  const double n = sf54816(db, dc);
  const double t = sf29675(v1, n);
  const double rb = sf48057(v1, t, v4, v2), rc = sf48057(v1, t, v4, v3);
  sfApndVal(sf29590(v1), v5);
  sfApndVal(rb, v5);
  sfApndVal(rc, v5);
  DropPoints({db, dc, n, t});
  return Leave(v5);
}

double sf48065(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_constructions, 48065, v1, v2, v3, v4);
  const double d = sfNewPoi(v2, v3, v4);
  const double r = sf29675(v1, d);
  DropPoints({d});
  return Leave(r);
}

double sf48131(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_constructions, 48131, v1, v2, v3, v4);
  return Leave(sfNewPoi(sfplus(sfPoiX(v1), v2), sfplus(sfPoiY(v1), v3), sfplus(sfPoiZ(v1), v4)));
}

double sf48074(double v1, double v2) {
  VORN_ENTER(point_constructions, 48074, v1, v2);
  const double d = sf29683(v2, v1);
  const double u = sf29642(d);
  DropPoints({d});
  return Leave(u);
}

double sf48084(double v1, double v2, double v3) {
  VORN_ENTER(point_constructions, 48084, v1, v2, v3);
  const double u1 = sf48074(v1, v2), u2 = sf48074(v1, v3);
  const double n = sf54816(u1, u2);
  const double m = sf54816(n, u1);
  const double r = sf29675(v1, m);
  DropPoints({u1, u2, n, m});
  return Leave(r);
}

double sf48092(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(point_constructions, 48092, v1, v2, v3, v4, v5, v6);
  const double towards = oVC(792784), inPlane = oVC(793044);
  const double u = sf48074(v1, v2);
  // a mode that passes neither test leaves w no point, and the sums then
  // answer no point either
  double w = 0.0;
  if (Eq(v6, towards)) w = sf48074(v1, v3);
  if (!Eq(v6, inPlane)) {
    DropPoints({w});
    const double m = sf48084(v1, v2, v3);
    w = sf29683(m, v1);
    DropPoints({m});
  }
  const double su = sf31898(u, v4), sw = sf31898(w, v5);
  const double s = sf29675(su, sw);
  const double r = sf29675(s, v1);
  DropPoints({u, w, su, sw, s});
  return Leave(r);
}

double sf48102(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(point_constructions, 48102, v1, v2, v3, v4, v5, v6);
  const double lb = sf30905(v1, v2), lc = sf30905(v1, v3);
  const double s1 = sfmulti(lb, v4);
  double r = 0.0;
  if (!Eq(v6, oVC(791348))) {
    const double m = sf48084(v1, v2, v3);
    const double q = sf30914(v1, m, v3);
    const double s2 = sfmulti(sf30905(v1, q), v5);
    r = sf48092(v1, v2, q, s1, s2, oVC(791377));
    DropPoints({m, q});
  } else {
    r = sf48092(v1, v2, v3, s1, sfmulti(lc, v5), oVC(791355));
  }
  return Leave(r);
}

double sf48163(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(point_constructions, 48163, v1, v2, v3, v4, v5);
  const double R = sMakeRing();
  sf48042(v1, v2, R);
  const double p1 = sfNthVal(R, oVC(781760)), p2 = sfNthVal(R, oVC(781885)), p3 = sfNthVal(R, oVC(782010));
  if (Eq(g86696, oVC(782135))) {
    sfTrWord(782410);
    sf26428(p2);
  }
  if (Eq(g86696, oVC(782460))) {
    sfTrWord(783935);
    sf26428(p3);
  }
  if (Eq(g86696, oVC(783985))) {
    sfTrWord(785635);
    sf26428(p1);
  }
  const double r = sf48102(p2, p3, p1, v3, v4, v5);
  // every point the ring received goes, also one not taken by a position
  Walk(R, [](double p) { DropPoints({p}); });
  oValiDelRing(CodeOf(R));
  return Leave(r);
}

double sf48221(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_constructions, 48221, v1, v2, v3, v4);
  sf30851(v1, v2, v3);
  return Leave(sf30870(v4));
}

double sf48153(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_constructions, 48153, v1, v2, v3, v4);
  const double t = sf29675(v3, v4);
  const double r = sf46355(v1, v3, t, v2);
  DropPoints({t});
  return Leave(sfmulti(r, sfdiv(oVC(780219), oVC(791580))));
}

double sf48260(double v1, double v2) {
  VORN_ENTER(point_constructions, 48260, v1, v2);
  double f = 0.0;
  if (Eq(v2, 780907))
    f = sfNewPoi(oVC(787157), oVC(781234), oVC(784359));
  else
    f = sfNewPoi(oVC(779132), oVC(778794), oVC(792043));
  const double r = sf29825(f, v1);
  DropPoints({f});
  return Leave(r);
}

double sf48252(double v1, double v2, double v3) {
  VORN_ENTER(point_constructions, 48252, v1, v2, v3);
  const double o = sfNewPoi(oVC(780870), oVC(790907), oVC(791595));
  if (!GtReal(sf29713(v3), oVC(785162))) {
    sf35851(776623, oVC(780450));
    DropPoints({o});
    return Leave(oVC(786087));
  }
  const double fa = sf30914(o, v3, v1), fb = sf30914(o, v3, v2);
  const double r = sf30905(fa, fb);
  DropPoints({o, fa, fb});
  return Leave(r);
}

double sf57685(double v1, double v2, double v3) {
  VORN_ENTER(point_constructions, 57685, v1, v2, v3);
  if (Eq(v1, 402367)) return Leave(GeReal(sfPoiY(v2), oVC(776103)) ? 395806 : 388760);
  sf35851(789938, oVC(779075));
  return Leave(oVC(790339));
}
