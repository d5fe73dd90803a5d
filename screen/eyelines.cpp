// The older line drawing: lines by their directions from the kernel's
// per-window eye point, for built-in verbs, the geometry self-test and test
// scenes.
//
// The eye E = (A, B, C) gives two turns, about z by (-A, -B) / r and about y
// by (-r, -C) / R, with r = |(A, B)| and R = |E|. An eye at the origin or on
// the z axis gives no turns (r = 0): nothing is drawn from it and the trace
// says so. A point is mapped to pixels as the kernel's face drawing maps it,
// so that lines and faces of this view lie on each other.
#include <cmath>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "screen/wnrange.h"

namespace eyelines {

// The pixel of a direction d in window wn.
void DirToPix(int wn, const double* d, double* px, double* py) {
  const double L = WinLeft[wn], T = WinTop[wn], W = WinWidth[wn], H = WinHeight[wn];
  *px = W - (L + W / 2 + 240 * d[1] - 100);
  *py = H - (T + H / 2 + 240 * d[2] - 100);
}

void DirOf(const double* p, double* d) {
  if (ViewDirToPoi(p[0], p[1], p[2])) {
    d[0] = ViewDir[0], d[1] = ViewDir[1], d[2] = ViewDir[2];
  } else {
    d[0] = -1, d[1] = 0, d[2] = 0;
  }
}

// Three lines of half-length h through p, parallel to the axes.
void Cross3(int wn, int pen, const double* p, double h) {
  DrawLine3D(wn, pen, p[0] - h, p[1], p[2], p[0] + h, p[1], p[2]);
  DrawLine3D(wn, pen, p[0], p[1] - h, p[2], p[0], p[1] + h, p[2]);
  DrawLine3D(wn, pen, p[0], p[1], p[2] - h, p[0], p[1], p[2] + h);
}

}  // namespace eyelines

void DrawLine3D(int wn, int pen, double x1, double y1, double z1, double x2, double y2, double z2) {
  using namespace eyelines;
  if (!WnInRange(wn, "DrawLine3D")) return;
  const double* E = WinViewPoi[wn];
  const double r = std::sqrt(E[0] * E[0] + E[1] * E[1]);
  const double R = std::sqrt(E[0] * E[0] + E[1] * E[1] + E[2] * E[2]);
  if (!(r > rgNrmTol) || !(R > rgNrmTol)) {
    PrnLabelNum("ErDrawLine3D.EyeOnZAxis.wn=", wn);
    return;
  }
  if (pen == 1) SelectPen1();
  else if (pen == 2) SelectPen2();
  else SelectPen3();
  for (int i = 0; i < 3; i++) ViewEye[i] = E[i];
  ViewTurn[2][0] = -E[0] / r;
  ViewTurn[2][1] = -E[1] / r;
  ViewTurn[1][0] = -r / R;
  ViewTurn[1][1] = -E[2] / R;
  const double p1[3] = {x1, y1, z1}, p2[3] = {x2, y2, z2};
  double d1[3], d2[3], ax, ay, bx, by;
  DirOf(p1, d1);
  DirOf(p2, d2);
  DirToPix(wn, d1, &ax, &ay);
  DirToPix(wn, d2, &bx, &by);
  ViewMoveTo(ax, ay);
  ViewLineTo(bx, by);
  RestorePen();
}

void DrawCross3D(int wn, int pen, double x, double y, double z, double h) {
  const double p[3] = {x, y, z};
  eyelines::Cross3(wn, pen, p, h);
}

void DrawNodeCross(int wn, int pen, int32_t n, double h) {
  if (!NodeInRange(n, "DrawNodeCross")) return;
  eyelines::Cross3(wn, pen, NodeArea[n], h);
}

void DrawBlkAxisCrossesCol(int wn, int pen, int32_t blk) {
  if (!BlkInRange(blk, "DrawBlkAxisCrosses")) return;
  for (int p = 1; p < AxPoiMax; p++) {
    const double* q = rbAxis[blk][p];
    if (std::fabs(q[0] - PolyEnd) < 0.1) break;
    if (p % 4 != 0) eyelines::Cross3(wn, pen, q, 100);
  }
}

void DrawBlkAxisCrosses(int wn, int32_t blk) { DrawBlkAxisCrossesCol(wn, 3, blk); }

void DrawBlkAxisPoiCross(int wn, int pen, int32_t blk, int32_t p, double f) {
  if (!BlkInRange(blk, "DrawBlkAxisPoiCross")) return;
  if (p < 0 || p + 2 >= AxPoiMax) {
    ReportOvr("DrawBlkAxisPoiCross", "poi", p);
    return;
  }
  const double* O = rbAxis[blk][p];
  for (int k = 1; k <= 2; k++) {
    const double* X = rbAxis[blk][p + k];
    DrawLine3D(wn, pen, O[0], O[1], O[2], O[0] + f * (X[0] - O[0]), O[1] + f * (X[1] - O[1]),
               O[2] + f * (X[2] - O[2]));
  }
}

void DrawBlkAxisCrosses40(int wn, int32_t blk) {
  if (!BlkInRange(blk, "DrawBlkAxisCrosses40")) return;
  for (int p = 0; p < AxPoiMax; p++) {
    const double* q = rbSenserPoi[blk][p];
    if (std::fabs(q[0] - PolyEnd) < 0.1) break;
    eyelines::Cross3(wn, 1, q, 40);
  }
}

void DrawFaceAsGroup(int wn, int pen, int32_t f) {
  if (!FaceInRange(f, "DrawFaceAsGroup")) return;
  const int32_t g = rbg[f];
  rbg[f] = pen;
  DrawPlanesInView(wn, f);
  rbg[f] = g;
}
