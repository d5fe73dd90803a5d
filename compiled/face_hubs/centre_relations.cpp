// The volume centre of a block as a new point (sf33545), the tests that
// compare the centres of two or three blocks: level, between, resting on,
// within a distance, and the gap to the plane of a face; and the approach
// point at a distance from one block towards another (sf33988) with the
// move that brings a block there (sf33927). Y is the vertical axis. Each
// test answers one of its result literals and leaves it, as an integer, in
// the condition word; every point a word makes for itself is deleted on
// every way out.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/library/library.h"

namespace centre_relations {

using namespace library;

// d, or base - d when d is below the fold point (at or below it when
// `atOrBelow`): the absolute value when both literals hold 0.
inline double Fold(double d, double fold, double base, bool atOrBelow) {
  bool folds = atOrBelow ? sfLeReal(d, fold) == 1 : sfLtReal(d, fold) == 1;
  return folds ? sfminus(base, d) : d;
}

// The answer r, left in the condition word too.
inline double Answer(double r) { return LeaveWith(r, r); }

}  // namespace centre_relations

double sf33545(double v1) {
  VORN_ENTER(centre_relations, 33545, v1);
  sfBlkCenter(v1);
  return Leave(sfNewPoi(sfResX(), sfResY(), sfResZ()));
}

double sf33558(double v1, double v2, double v3) {
  VORN_ENTER(centre_relations, 33558, v1, v2, v3);
  const double fold = oVC(516280), base = oVC(518181), level = oVC(518221), notLevel = oVC(518417);
  sfBlkCenter(v1);
  double ya = sfResY();
  sfBlkCenter(v2);
  double yb = sfResY();
  double d = Fold(sfminus(ya, yb), fold, base, true);
  return Answer(sfLeReal(d, v3) == 1 ? level : notLevel);
}

double sf33567(double v1, double v2, double v3, double v4) {
  VORN_ENTER(centre_relations, 33567, v1, v2, v3, v4);
  const double foldAB = oVC(517570), baseAB = oVC(517615), foldBC = oVC(517730), baseBC = oVC(517820),
               levelAB = oVC(517880), notLevelAB = oVC(517915), levelBC = oVC(517950),
               notLevelBC = oVC(517985), wantAB = oVC(517960), wantBC = oVC(517850), yes = oVC(517765),
               no = oVC(517795);
  double pa = sf33545(v1), pb = sf33545(v2), pc = sf33545(v3);
  double ya = sfPoiY(pa), yb = sfPoiY(pb), yc = sfPoiY(pc);
  DropPoints({pa, pb, pc});
  double dab = Fold(sfminus(ya, yb), foldAB, baseAB, false);
  double dbc = Fold(sfminus(yb, yc), foldBC, baseBC, false);
  double ab = sfLeReal(dab, v4) == 1 ? levelAB : notLevelAB;
  double bc = sfLeReal(dbc, v4) == 1 ? levelBC : notLevelBC;
  double t = sfAnd(sfEqint(ab, wantAB), sfEqint(bc, wantBC));
  return Answer(Eq(t, 1) ? yes : no);
}

double sf33627(double v1, double v2, double v3) {
  VORN_ENTER(centre_relations, 33627, v1, v2, v3);
  const double div = oVC(516559), threshold = oVC(518005), below = oVC(514208), within = oVC(515798),
               beyond = oVC(518397);
  double v = sfdiv(sf31251(v1), div);
  double p = sf33545(v1);
  double q = sf31979(p, v2);
  double g = sfminus(sf30905(p, q), v);
  double r = LtReal(g, threshold) ? below : (Le(g, v3) ? within : beyond);
  DropPoints({p, q});
  return Answer(r);
}

double sf33637(double v1, double v2, double v3) {
  VORN_ENTER(centre_relations, 33637, v1, v2, v3);
  const double div = oVC(517033), between = oVC(517283), no = oVC(517158);
  double pa = sf33545(v1), pb = sf33545(v2), pc = sf33545(v3);
  double ya = sfPoiY(pa), yb = sfPoiY(pb), yc = sfPoiY(pc);
  double m = sfdiv(sf31251(v2), div);
  double t = sfAnd(sfGtReal(yc, sfplus(yb, m)), sfGtReal(yb, sfplus(ya, m)));
  DropPoints({pa, pb, pc});
  return Answer(Eq(t, 1) ? between : no);
}

double sf33647(double v1, double v2, double v3) {
  VORN_ENTER(centre_relations, 33647, v1, v2, v3);
  const double divA = oVC(517478), divB = oVC(517603), tooLow = oVC(517728), rests = oVC(517853),
               tooFar = oVC(517207);
  double pa = sf33545(v1), pb = sf33545(v2);
  double xa = sfPoiX(pa), ya = sfPoiY(pa), za = sfPoiZ(pa);
  double xb = sfPoiX(pb), yb = sfPoiY(pb), zb = sfPoiZ(pb);
  double va = sf31251(v1), vb = sf31251(v2);
  double h = sfplus(sfplus(ya, sfdiv(va, divA)), sfdiv(vb, divB));
  double r = tooLow;
  if (!LtReal(yb, h)) {
    double dx = sfminus(xa, xb), dz = sfminus(za, zb);
    double d = sfSqrt(sfplus(sfmulti(dx, dx), sfmulti(dz, dz)));
    r = sfLeReal(d, v3) == 1 ? rests : tooFar;
  }
  DropPoints({pa, pb});
  return Answer(r);
}

double sf33658(double v1, double v2, double v3) {
  VORN_ENTER(centre_relations, 33658, v1, v2, v3);
  const double mapped = oVC(516606), yes = oVC(519134), no = oVC(519139);
  return Answer(Eq(sf33647(v1, v2, v3), mapped) ? yes : no);
}

double sf33881(double v1, double v2, double v3) {
  VORN_ENTER(centre_relations, 33881, v1, v2, v3);
  const double within = oVC(522308), beyond = oVC(522313);
  double pa = sf33545(v1), pb = sf33545(v2);
  double d = sf30905(pa, pb);
  DropPoints({pa, pb});
  return Answer(sfLeReal(d, v3) == 1 ? within : beyond);
}

double sf33890(double v1, double v2) {
  VORN_ENTER(centre_relations, 33890, v1, v2);
  const double limit = oVC(519810);
  return Answer(sf33881(v1, v2, limit));
}

double sf33903(double v1, double v2) {
  VORN_ENTER(centre_relations, 33903, v1, v2);
  const double limit = oVC(522423);
  return Answer(sf33881(v1, v2, limit));
}

double sf33988(double v1, double v2, double v3) {
  VORN_ENTER(centre_relations, 33988, v1, v2, v3);
  sfBlkCenter(v1);
  double xa = sfResX(), ya = sfResY(), za = sfResZ();
  sfBlkCenter(v2);
  double xb = sfResX(), yb = sfResY(), zb = sfResZ();
  double dx = sfminus(xa, xb), dy = sfminus(ya, yb), dz = sfminus(za, zb);
  double D = sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz)));
  double t = sfdiv(v3, D);
  return Leave(sfNewPoi(sfplus(xb, sfmulti(t, dx)), sfplus(yb, sfmulti(t, dy)), sfplus(zb, sfmulti(t, dz))));
}

double sf33927(double v1, double v2, double v3) {
  VORN_ENTER(centre_relations, 33927, v1, v2, v3);
  const double noEnd = oVC(523145), stepsX = oVC(523169), stepsY = oVC(523193), stepsZ = oVC(523253),
               result = oVC(523323);
  double r = sf30981(v1);
  if (Eq(r, noEnd)) return Leave(result);
  double p = sf33988(v1, v2, v3);
  double q = sf33545(v1);
  double dx = sfminus(sfPoiX(p), sfPoiX(q)), dy = sfminus(sfPoiY(p), sfPoiY(q)), dz = sfminus(sfPoiZ(p), sfPoiZ(q));
  sf30568(dx, dy, dz, sfdiv(dx, stepsX), sfdiv(dy, stepsY), sfdiv(dz, stepsZ), r);
  DropPoints({q, p});
  return Leave(result);
}
