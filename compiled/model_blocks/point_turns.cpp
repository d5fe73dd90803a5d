// Point and vector words: a point offset by three numbers, a point turned
// about one axis of a block's frame, turned and shifted in that frame, turned
// about the axis through two points; the engine's current plane through a
// point and two offsets, and a block moved so that its centre comes to a
// point.
//
// Every point a word returns is new and the caller's; the points handed in
// are only read. A frame conversion that cannot make its point (an object
// without a block number) answers its own failure value: the words go on with
// it, read it as no point and free only the points they made themselves.
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"

namespace point_turns {
using namespace model_steps;

// The literals of a turn in one plane of a frame: the angle base and the sine
// base of the second co-ordinate.
struct TurnLits {
  double angleBase, sineBase;
};

// The plane of a turn: which co-ordinates turn (u first, w second).
enum class Plane { YZ, XY, ZX };

// Point b (world) turned by c about one axis of the frame of block object a,
// back in the world.
inline double TurnInFrame(double a, double b, double c, const TurnLits& L, Plane plane) {
  double th = sfminus(L.angleBase, c);
  double q = sf29834(b, a);
  Xyz v;
  ReadPoi(q, v);
  double co = sfCos(th), si = sfSin(th);
  double* u = &v.y;
  double* w = &v.z;
  if (plane == Plane::XY) u = &v.x, w = &v.y;
  if (plane == Plane::ZX) u = &v.z, w = &v.x;
  double nu = sfplus(sfmulti(*u, co), sfmulti(*w, si));
  double nw = sfplus(sfmulti(*u, sfminus(L.sineBase, si)), sfmulti(*w, co));
  *u = nu;
  *w = nw;
  double r = NewPoi(v);
  double out = sf29825(r, a);
  FreePoint(q);
  sfDelPoi(r);
  return out;
}

}  // namespace point_turns

double sf35522(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_turns, 35522, v1, v2, v3, v4);
  double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  return Leave(sfNewPoi(sfplus(v2, x), sfplus(v3, y), sfplus(v4, z)));
}

double sf35425(double v1, double v2, double v3) {
  VORN_ENTER(point_turns, 35425, v1, v2, v3);
  const TurnLits L{oVC(574056), oVC(565869)};
  return Leave(TurnInFrame(v1, v2, v3, L, Plane::YZ));
}

double sf35435(double v1, double v2, double v3) {
  VORN_ENTER(point_turns, 35435, v1, v2, v3);
  const TurnLits L{oVC(573407), oVC(561103)};
  return Leave(TurnInFrame(v1, v2, v3, L, Plane::XY));
}

double sf35645(double v1, double v2, double v3) {
  VORN_ENTER(point_turns, 35645, v1, v2, v3);
  const TurnLits L{oVC(577024), oVC(579234)};
  return Leave(TurnInFrame(v1, v2, v3, L, Plane::ZX));
}

double sf35513(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(point_turns, 35513, v1, v2, v3, v4, v5);
  const double sx = oVC(572474), sy = oVC(572499), sz = oVC(572604);
  double p = sf29834(v1, v2);
  double q = sf35435(v2, p, v3);
  double r = sf35522(q, sfminus(sx, v4), sfminus(sy, v5), sz);
  double r7s = sf29825(r, v2);
  FreePoint(p);
  FreePoint(q);
  FreePoint(r);
  return Leave(r7s);
}

double sf35693(double v1, double v2, double v3, double v4) {
  VORN_ENTER(point_turns, 35693, v1, v2, v3, v4);
  double x = sfPoiX(v4), y = sfPoiY(v4), z = sfPoiZ(v4);
  sf34338(v1, v2, v3, x, y, z);
  return Leave(sfNewPoi(sfResX(), sfResY(), sfResZ()));
}

double sf35656(double v1, double v2, double v3) {
  VORN_ENTER(point_turns, 35656, v1, v2, v3);
  const double done = oVC(578866);
  double p = sf29675(v1, v2), q = sf29675(v1, v3);
  sf30851(v1, p, q);
  FreePoint(p);
  FreePoint(q);
  return Leave(done);
}

double sf35825(double v1, double v2) {
  VORN_ENTER(point_turns, 35825, v1, v2);
  const double done = oVC(577860);
  sfBlkCenter(v1);
  double dx = sfminus(sfPoiX(v2), sfResX()), dy = sfminus(sfPoiY(v2), sfResY()), dz = sfminus(sfPoiZ(v2), sfResZ());
  sf30518(dx, dy, dz, v1);
  return Leave(done);
}
