// Geometry over the axis frames of blocks: the vector of one axis of a
// block, a point at the block's stored distance (87969) along an axis, the
// angle of a point about a frame spanned by three points (through a
// temporary block on object 561041), the angle of a point about a block's
// own frame, the alignment of one block's axis with another's and of a
// four-part chain, the distance of two axis points, a point at a distance
// along a direction, the point at the stored distance in the frame of a
// chain's end part, the wrap of an angle into its range, and the turn of a
// grasp line's first point about an axis.
//
// Every point word answers a new point that the caller deletes, or a cell
// value when a part is missing or a distance too small; temporary points are
// deleted on every way out.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"

namespace frame_vectors {

using namespace library;

constexpr UL kStoredDistance = 87969;

// Axis point (frame, point) of block object a as a new point.
inline double AxisPoint(double a, UL frame, UL point) { return sf31484(a, oVC(frame), oVC(point)); }

inline void DropAll(std::initializer_list<double> points) {
  for (double p : points) DropPoint(p);
}

// A refusal of a chain word: the message with its kind, the part shown.
inline void Refuse(double word, UL kind, double part) {
  sf35851(word, oVC(kind));
  sf22818(part);
}

}  // namespace frame_vectors

double sf36072(double v1, double v2, double v3) {
  VORN_ENTER(frame_vectors, 36072, v1, v2, v3);
  const double p = sf31484(v1, v2, oVC(581288));
  const double q = sf31484(v1, v2, sfplus(v3, oVC(581493)));
  const double r = sf29683(q, p);
  DropAll({p, q});
  return Leave(r);
}

double sf36096(double v1) {
  VORN_ENTER(frame_vectors, 36096, v1);
  const double least = oVC(580997), kind = oVC(583622), tooSmall = oVC(582997);
  const double v = sf36072(v1, oVC(582521), oVC(584441));
  const double o = AxisPoint(v1, 583122, 579996);
  const double d = Get(v1, kStoredDistance);
  if (LtReal(d, least)) {
    sf35851(583747, kind);
    DropAll({o, v});
    sf22818(v1);
    return Leave(tooSmall);
  }
  const double u = sf29642(v), s = sf31402(u, d);
  const double r = sf29675(o, s);
  sfTrCRLF();
  sf22818(579965);
  DropAll({o, v, u, s});
  return Leave(r);
}

double sf46355(double v1, double v2, double v3, double v4) {
  VORN_ENTER(frame_vectors, 46355, v1, v2, v3, v4);
  const double tol = oVC(582472), rB = oVC(582581), rC = oVC(583931), rD = oVC(579916);
  const double up = oVC(10289), down = oVC(10300);
  const double origin = oVC(581292), second = oVC(581667), third = oVC(578219), frame = oVC(580542);
  const struct {
    double p, word, result;
  } refusals[3] = {{v2, 582531, rB}, {v3, 583856, rC}, {v4, 580667, rD}};
  for (const auto& t : refusals) {
    if (sfPoiNear(t.p, v1, tol) == 1) {
      sfTrCRLF();
      sf22818(t.word);
      return Leave(t.result);
    }
  }
  const double before = sfBlkCount();
  const double n = sfplus(before, up);
  sfSetBlkCount(n);
  // A full block table keeps its count: the temporary block would be the
  // last block of the scene, whose axis points the frame would overwrite.
  if (!Eq(sfBlkCount(), n)) return Leave(0.0);
  Store(kAngleFrame, kBlockNumber, n);
  sf34347(kAngleFrame, origin, sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1));
  sf34347(kAngleFrame, second, sfPoiX(v4), sfPoiY(v4), sfPoiZ(v4));
  sf34347(kAngleFrame, third, sfPoiX(v2), sfPoiY(v2), sfPoiZ(v2));
  sfOrthoBlkAxis(n, frame);
  const double c = sf29834(v3, kAngleFrame);
  // atan2(z, y): sfAtan2 takes the point's (y, z)
  const double r = sfAtan2(sfPoiY(c), sfPoiZ(c));
  sfSetBlkCount(sfminus(sfBlkCount(), down));
  sfDelAtr(kAngleFrame, kBlockNumber);
  DropPoint(c);
  return Leave(r);
}

double sf36108(double v1, double v2, double v3, double v4) {
  VORN_ENTER(frame_vectors, 36108, v1, v2, v3, v4);
  const double ratio = sfdiv(oVC(582467), oVC(582717));
  const struct {
    UL sel, frame, point;
  } axes[3] = {{581372, 581527, 584916}, {584545, 578649, 583092}, {583367, 583492, 583217}};
  double x = 0.0;
  for (const auto& t : axes)
    if (Eq(v2, oVC(t.sel))) x = AxisPoint(v1, t.frame, t.point);
  // A selector that names no axis gives no frame and the angle 0.
  if (CodeOf(x) == 0) return Leave(0.0);
  const double o = AxisPoint(v1, 583947, 581123);
  const double r = sfmulti(sf46355(o, v3, v4, x), ratio);
  DropAll({o, x});
  return Leave(r);
}

double sf36063(double v1, double v2) {
  VORN_ENTER(frame_vectors, 36063, v1, v2);
  const double frame = oVC(585269), done = oVC(585304);
  const double va = sf36072(v1, frame, oVC(585274));
  const double vb = sf36072(v2, frame, oVC(585279));
  const double ob = AxisPoint(v2, 585284, 585289);
  const double pb = sf29675(ob, vb), pa = sf29675(ob, va);
  const double angle = sf36108(v2, oVC(585294), pb, pa);
  DropAll({va, vb, ob, pb, pa});
  sf30431(v2, oVC(585299), angle);
  return Leave(done);
}

double sf36053(double v1) {
  VORN_ENTER(frame_vectors, 36053, v1);
  const double p = Parent(v1);
  if (Eq(p, oVC(582916))) {
    Refuse(583929, 583979, v1);
    return Leave(oVC(584104));
  }
  const double c = Get(v1, kLink);
  if (Eq(c, oVC(584229))) {
    Refuse(580782, 576740, v1);
    return Leave(oVC(580030));
  }
  const double g = Get(c, kLink);
  if (Eq(g, oVC(581280))) {
    Refuse(582843, 581780, v1);
    return Leave(oVC(582518));
  }
  const struct {
    double a, b;
    UL stop, result;
  } turns[3] = {{p, v1, 576615, 581530}, {v1, c, 579531, 581656}, {c, g, 579656, 580031}};
  for (const auto& t : turns)
    if (Eq(sf36063(t.a, t.b), oVC(t.stop))) return Leave(oVC(t.result));
  return Leave(oVC(581782));
}

double sf36136(double v1) {
  VORN_ENTER(frame_vectors, 36136, v1);
  const double p = AxisPoint(v1, 580610, 584038), q = AxisPoint(v1, 584163, 584288);
  const double r = sf30905(p, q);
  DropAll({p, q});
  return Leave(r);
}

double sf36144(double v1, double v2, double v3) {
  VORN_ENTER(frame_vectors, 36144, v1, v2, v3);
  const double d = sf29683(v2, v1);
  const double u = sf29642(d);
  const double s = sf31402(u, v3);
  const double r = sf29675(v1, s);
  DropAll({d, u, s});
  return Leave(r);
}

double sf36154(double v1) {
  VORN_ENTER(frame_vectors, 36154, v1);
  const double c = Get(v1, kLink);
  if (Eq(c, oVC(584299))) {
    Refuse(580881, 578039, v1);
    return Leave(oVC(582973));
  }
  const double g = Get(c, kLink);
  if (Eq(g, oVC(583184))) {
    Refuse(583459, 583366, v1);
    return Leave(oVC(583109));
  }
  const double d = Get(g, kStoredDistance);
  if (LtReal(d, oVC(583674))) {
    sf35851(585563, oVC(585574));
    return Leave(oVC(585369));
  }
  const double local = sfNewPoi(d, oVC(583913), oVC(584134));
  const double r = sf29825(local, g);
  DropPoint(local);
  return Leave(r);
}

double sf36237(double v1) {
  VORN_ENTER(frame_vectors, 36237, v1);
  const double high = oVC(587780), low = oVC(588186);
  if (GtReal(v1, high)) return Leave(sfminus(oVC(585783), sfminus(oVC(589200), v1)));
  if (LtReal(v1, low)) return Leave(sfplus(v1, oVC(588093)));
  return Leave(v1);
}

double sf35704(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(frame_vectors, 35704, v1, v2, v3, v4, v5);
  const double done = oVC(581198);
  const double p = sf34125(v1, v2);
  const double turned = sf35693(v3, v4, v5, p);
  const double local = sf29834(turned, v1);
  sf35502(local, v2);
  DropAll({p, turned, local});
  return Leave(done);
}
