// The kernel's single view: projecting a point from the eye point through two
// turns to a unit direction, and drawing faces and lines with it.
//
// The direction of a point P is P - ViewEye turned about z by turn 3 and then
// about y by turn 2, made a unit vector; its x is the depth (a point with
// x < 0 lies behind the eye) and its y and z give the screen position. Every
// turn pair is a (cosine, sine) pair, so a projection itself never divides;
// the eye's own turns are made only from an eye point that is neither at the
// origin nor on the z axis.
#include <cmath>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "store/store.h"

double ViewEye[3];
double ViewDir[3];
double ViewBox[4];
double ViewAng[3];
double ViewTurn[3][2];
double WinViewPoi[ViewWinMax][3];
double WinViewPoi2[ViewWinMax][3];

namespace view {

// The direction of the point, or straight back from the eye (invisible)
// when the point cannot be projected.
void DirOrBack(const double* p, double* d) {
  if (ViewDirToPoi(p[0], p[1], p[2])) {
    d[0] = ViewDir[0];
    d[1] = ViewDir[1];
    d[2] = ViewDir[2];
  } else {
    d[0] = -1;
    d[1] = 0;
    d[2] = 0;
  }
}

}  // namespace view

void ViewMoveTo(double x, double y) { MoveToXY(PixOf(x, "ViewMoveTo"), PixOf(y, "ViewMoveTo")); }
void ViewLineTo(double x, double y) { LineToXY(PixOf(x, "ViewLineTo"), PixOf(y, "ViewLineTo")); }

int ViewDirToPoi(double x, double y, double z) {
  if (!iNodeRoom(3)) return 0;
  int32_t keep = rgh;
  int32_t n = NewNode(x - ViewEye[0], y - ViewEye[1], z - ViewEye[2]);
  rbCos = ViewTurn[2][0];
  rbSin = ViewTurn[2][1];
  n = ViewConvNode(n, 3);
  rbCos = ViewTurn[1][0];
  rbSin = ViewTurn[1][1];
  n = ViewConvNode(n, 2);
  if (n < 0 || NormalizeNode(n) < 0) {
    rgh = keep;
    return 0;
  }
  ViewDir[0] = NodeArea[n][0];
  ViewDir[1] = NodeArea[n][1];
  ViewDir[2] = NodeArea[n][2];
  rgh = keep;
  return 1;
}

// Draws face f of the window from the window's eye point, in the pen of the
// face's group. An eye point at the origin or on the z axis gives no view
// turns, and the face is not drawn.
void DrawPlanesInView(int32_t wn, int32_t f) {
  if ((uint32_t)wn >= (uint32_t)ViewWinMax) {
    ReportOvr("DrawPlanesInView", "wn", wn);
    return;
  }
  if (!FaceInRange(f, "DrawPlanesInView")) return;
  if (rbg[f] == 1) SelectPen1();
  else if (rbg[f] == 2) SelectPen2();
  else SelectPen3();

  const double left = WinLeft[wn], top = WinTop[wn], width = WinWidth[wn], height = WinHeight[wn];
  ViewBox[0] = left;
  ViewBox[1] = left + width;
  ViewBox[2] = top;
  ViewBox[3] = top + height;

  const double* E = WinViewPoi[wn];
  ViewEye[0] = E[0];
  ViewEye[1] = E[1];
  ViewEye[2] = E[2];
  double rho = std::sqrt(E[0] * E[0] + E[1] * E[1]);
  double r = std::sqrt(E[0] * E[0] + E[1] * E[1] + E[2] * E[2]);
  if (!(rho > rgNrmTol) || !(r > rgNrmTol)) {
    RestorePen();
    return;
  }
  ViewTurn[2][0] = -E[0] / rho;
  ViewTurn[2][1] = -E[1] / rho;
  ViewTurn[1][0] = -rho / r;
  ViewTurn[1][1] = -E[2] / r;
  const double* row = rbpf[f];
  if (NearPolyEnd(row[0])) {
    RestorePen();
    return;
  }

  const double xmin = ViewBox[0], xmax = ViewBox[1], ymin = ViewBox[2], ymax = ViewBox[3];
  double prev[2] = {0, 0};
  bool prevVis = false;
  // Vertices 0 to the last, then vertex 0 again to close the outline; a face
  // of 40 vertices is closed after its 40th.
  for (int k = 0; k <= FaceVxMax; k++) {
    const double* p = row + 3 * k;
    bool closing = k == FaceVxMax || NearPolyEnd(p[0]);
    if (closing) p = row;
    double d[3];
    view::DirOrBack(p, d);
    double sx = width - (xmin + (xmax - xmin) / 2 + 240 * d[1] - 100);
    double sy = height - (ymin + (ymax - ymin) / 2 + 240 * d[2] - 100);
    ViewDir[1] = sx;
    ViewDir[2] = sy;
    bool vis = d[0] >= 0 && xmin <= sx && sx <= xmax && ymin <= sy && sy <= ymax;
    if (k == 0) {
      if (vis) ViewMoveTo(sx, sy);
    } else if (prevVis && vis) {
      ViewLineTo(sx, sy);
    } else if (prevVis || vis) {
      ViewMoveTo(prev[0], prev[1]);
      ViewLineTo(sx, sy);
    }
    prev[0] = sx;
    prev[1] = sy;
    prevVis = vis;
    if (closing) break;
  }
  RestorePen();
}

void DrawLineInView(double x1, double y1, double z1, double x2, double y2, double z2) {
  using namespace view;
  for (int i = 0; i < 3; i++) {
    ViewTurn[i][0] = std::cos(ViewAng[i] * DegToRad);
    ViewTurn[i][1] = std::sin(ViewAng[i] * DegToRad);
  }
  const double p1[3] = {x1, y1, z1}, p2[3] = {x2, y2, z2};
  double d1[3], d2[3];
  DirOrBack(p1, d1);
  DirOrBack(p2, d2);
  ViewMoveTo(300 * d1[1], 300 * d1[2]);
  ViewLineTo(300 * d2[1], 300 * d2[2]);
}

int32_t SetWinView(int32_t wn, double px, double py, double pz, double qx, double qy, double qz) {
  if ((uint32_t)wn >= (uint32_t)ViewWinMax) {
    ReportOvr("SetWinView", "wn", wn);
    return 0;
  }
  WinViewPoi[wn][0] = px;
  WinViewPoi[wn][1] = py;
  WinViewPoi[wn][2] = pz;
  WinViewPoi2[wn][0] = qx;
  WinViewPoi2[wn][1] = qy;
  WinViewPoi2[wn][2] = qz;
  return wn;
}

void InitViewParams() {
  ViewEye[0] = -3000;
  ViewEye[1] = 0;
  ViewEye[2] = 0;
  ViewBox[0] = 0;
  ViewBox[1] = 400;
  ViewBox[2] = 0;
  ViewBox[3] = 400;
  ViewAng[0] = ViewAng[1] = ViewAng[2] = 0;
}
