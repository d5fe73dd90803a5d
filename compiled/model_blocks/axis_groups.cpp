// Groups of axis points of a block: one axis point written from a point;
// four saved on a holding object and restored from it; four moved along the
// direction of the first two; two turned about the x axis of the block's
// frame; four turned, shifted, printed and written back; four printed; four
// turned about the axis through two points.
//
// Each axis point is read as a new point and written through the axis-point
// setter; every point a word makes is deleted before it returns, except the
// saved ones, which the holding object keeps until they are restored. A save
// over an earlier one deletes the earlier points it replaces.
#include <array>

#include "compiled/block_axes/block_axes.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"

namespace axis_groups {
using namespace model_steps;

// An axis point named by a (first, offset) pair.
struct AxisAt {
  double first, offset;
};

// Writes point p to axis point `at` of block object a.
inline void WriteAxis(double a, double at, double p) { sf35404(a, at, p); }

// One saved axis point: its attribute on the holding object, where it is
// read, where it is restored to, and the restore's failure.
struct SavedRow {
  UL atr;
  AxisAt from;
  double to, missing;
  UL msg;
  double fail;
};

inline std::array<SavedRow, 4> SavedRows() {
  return {{
      {572517, {oVC(572742), oVC(572942)}, oVC(572238), oVC(572602), 575181, oVC(574897)},
      {574042, {oVC(573117), oVC(573592)}, oVC(565397), oVC(573127), 574297, oVC(573422)},
      {575142, {oVC(574117), oVC(574342)}, oVC(575173), oVC(572922), 568413, oVC(574559)},
      {574978, {oVC(575130), oVC(575084)}, oVC(572627), oVC(574887), 572752, oVC(565921)},
  }};
}

}  // namespace axis_groups

double sf35404(double v1, double v2, double v3) {
  VORN_ENTER(axis_groups, 35404, v1, v2, v3);
  const double done = oVC(574643);
  double x = sfPoiX(v3), y = sfPoiY(v3), z = sfPoiZ(v3);
  sf34347(v1, v2, x, y, z);
  return Leave(done);
}

double sf35375(double v1, double v2) {
  VORN_ENTER(axis_groups, 35375, v1, v2);
  const double done = oVC(574937);
  const auto rows = SavedRows();
  if (sfHasPlainVal(v1, 572517) == 1) {
    sfTrCRLF();
    sf22818(572692);
    sfTrNum(v1);
  }
  for (const SavedRow& row : rows) {
    double p = sf31484(v2, row.from.first, row.from.offset);
    double old = Get(v1, row.atr);
    if (IsPoint(old)) sfDelPoi(old);
    sf21422(v1, row.atr, p);
  }
  return Leave(done);
}

double sf35385(double v1, double v2) {
  VORN_ENTER(axis_groups, 35385, v1, v2);
  const double done = oVC(566296);
  const auto rows = SavedRows();
  for (const SavedRow& row : rows) {
    double p = Get(v1, row.atr);
    if (Eq(p, row.missing)) {
      sfTrCRLF();
      sf22818(row.msg);
      return Leave(row.fail);
    }
    sf34347(v2, row.to, sfPoiX(p), sfPoiY(p), sfPoiZ(p));
    sfDelPoi(p);
    sf18500(v1, row.atr);
  }
  return Leave(done);
}

double sf35396(double v1, double v2) {
  VORN_ENTER(axis_groups, 35396, v1, v2);
  const double done = oVC(573305);
  const AxisAt at[4] = {{oVC(572425), oVC(572450)}, {oVC(572630), oVC(572725)},
                        {oVC(572755), oVC(572780)}, {oVC(572945), oVC(573050)}};
  const double to[4] = {oVC(573085), oVC(573110), oVC(573240), oVC(573335)};
  double P[4] = {};
  P[0] = sf31484(v1, at[0].first, at[0].offset);
  P[1] = sf31484(v1, at[1].first, at[1].offset);
  double d = sf29683(P[1], P[0]);
  double u = sf29642(d);
  double s = sf31402(u, v2);
  P[2] = sf31484(v1, at[2].first, at[2].offset);
  P[3] = sf31484(v1, at[3].first, at[3].offset);
  double N[4] = {};
  for (int k = 0; k < 4; k++) N[k] = sf29675(P[k], s);
  for (int k = 0; k < 4; k++) WriteAxis(v1, to[k], N[k]);
  for (double p : {d, u, s}) FreePoint(p);
  for (int k = 0; k < 4; k++) {
    FreePoint(P[k]);
    FreePoint(N[k]);
  }
  return Leave(done);
}

double sf35415(double v1, double v2) {
  VORN_ENTER(axis_groups, 35415, v1, v2);
  const double done = oVC(573986);
  const AxisAt at[2] = {{oVC(573107), oVC(570561)}, {oVC(572671), oVC(574705)}};
  const double to[2] = {oVC(574236), oVC(573361)};
  double P[2] = {}, N[2] = {};
  for (int k = 0; k < 2; k++) P[k] = sf31484(v1, at[k].first, at[k].offset);
  for (int k = 0; k < 2; k++) N[k] = sf35425(v1, P[k], v2);
  for (int k = 0; k < 2; k++) WriteAxis(v1, to[k], N[k]);
  for (int k = 0; k < 2; k++) {
    FreePoint(P[k]);
    FreePoint(N[k]);
  }
  return Leave(done);
}

double sf35446(double v1, double v2, double v3, double v4) {
  VORN_ENTER(axis_groups, 35446, v1, v2, v3, v4);
  const double done = oVC(573885);
  const AxisAt at[4] = {{oVC(573455), oVC(573500)}, {oVC(573680), oVC(573925)},
                        {oVC(574165), oVC(574150)}, {oVC(574115), oVC(574020)}};
  const double label[4] = {574060, 574025, 573930, 573995};
  const double to[4] = {oVC(573990), oVC(573855), oVC(573850), oVC(573795)};
  double P[4] = {}, N[4] = {};
  for (int k = 0; k < 4; k++) {
    P[k] = sf31484(v1, at[k].first, at[k].offset);
    N[k] = sf35513(P[k], v1, v4, v2, v3);
  }
  for (int k = 0; k < 4; k++) {
    sfPrtWord(label[k]);
    sf19850(N[k]);
  }
  for (int k = 0; k < 4; k++) WriteAxis(v1, to[k], N[k]);
  for (int k = 0; k < 4; k++) {
    FreePoint(P[k]);
    FreePoint(N[k]);
  }
  return Leave(done);
}

double sf35529(double v1, double v2) {
  VORN_ENTER(axis_groups, 35529, v1, v2);
  const double done = oVC(566987);
  const double offset[4] = {oVC(574401), oVC(570250), oVC(575072), oVC(566922)};
  const double label[4] = {528042, 562903, 566809, 566105};
  sfTrWord(569666);
  sfPrtCodeWord(v1);
  for (int k = 0; k < 4; k++) {
    double p = sf31484(v1, v2, offset[k]);
    sfPrtWord(label[k]);
    sf19850(p);
    FreePoint(p);
  }
  return Leave(done);
}

double sf35680(double v1, double v2, double v3, double v4) {
  VORN_ENTER(axis_groups, 35680, v1, v2, v3, v4);
  const double done = oVC(576734);
  const AxisAt at[4] = {{oVC(578506), oVC(577496)}, {oVC(577621), oVC(577746)},
                        {oVC(577871), oVC(577996)}, {oVC(576155), oVC(578148)}};
  const double to[4] = {oVC(578722), oVC(565998), oVC(578307), oVC(577693)};
  double P[4] = {}, N[4] = {};
  for (int k = 0; k < 4; k++) {
    P[k] = sf31484(v1, at[k].first, at[k].offset);
    N[k] = sf35693(v2, v3, v4, P[k]);
  }
  for (int k = 0; k < 4; k++) WriteAxis(v1, to[k], N[k]);
  for (int k = 0; k < 4; k++) {
    FreePoint(P[k]);
    FreePoint(N[k]);
  }
  return Leave(done);
}
