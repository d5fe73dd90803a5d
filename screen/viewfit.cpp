// View fitting and view changes of one window as a whole: fitting the view to
// the scene, zooming to a rectangle of two pixels, panning by the vector
// between two pixels, a new scale from a drag about the window centre, and
// moving the eye toward a picked point.
//
// None of them turns the direction of view except the change by picking; none
// touches the roll, the pan or the angles of the angle views. A zoom needs a
// rectangle of at least one pixel in some direction, and a scale is only ever
// set to a positive number, so that the pixel transforms can divide by it.
#include <cmath>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "screen/wnrange.h"
#include "store/store.h"

double SceneBox[6];

namespace viewfit {

bool ScaleOk(double s) { return s > 0 && s < INFINITY; }

// The new view from eye e toward target t; the view object point becomes t
// whether or not the frame could be built.
void LookFromTo(int wn, int32_t e, int32_t t) {
  if (ViewObjectPoint(wn, e, t)) SetAxisWWin(wn);
  for (int i = 0; i < 3; i++) WinObReprPoi[wn][i] = NodeArea[t][i];
}

// A world point (into three doubles) under the pixel at a view depth; false
// when it cannot be made.
bool PixToWorld(int wn, double px, double py, double depth, double* out) {
  const int32_t keep = rgh;
  int32_t n = WinPoiToWcsPoiD(wn, px, py, depth);
  bool ok = n > 0;
  if (ok)
    for (int i = 0; i < 3; i++) out[i] = NodeArea[n][i];
  rgh = keep;
  return ok;
}

// The view depth of a world point.
double DepthOf(int wn, const double* p) {
  const int32_t keep = rgh;
  int32_t n = WCS2WinCood(wn, p[0], p[1], p[2]);
  double z = n > 0 ? NodeArea[n][2] : 0;
  rgh = keep;
  return z;
}

// The largest scale at which the eight corners of SceneBox, centred on C in
// the window's current view, lie inside the window below its title bar.
double LargestFittingScale(int wn, const double* C) {
  const double cx = WinLeft[wn] + WinWidth[wn] / 2.0 - PanX;
  const double cy = WinTop[wn] + WinHeight[wn] / 2.0 + PanY;
  // Room from the centre to each side, in pixels: right, left, up, down.
  const double room[4] = {WinLeft[wn] + WinWidth[wn] - 1 - cx, cx - WinLeft[wn],
                          cy - (WinTop[wn] + TitleBarH), WinTop[wn] + WinHeight[wn] - 1 - cy};
  const int32_t keep = rgh;
  double sMax = INFINITY;
  int32_t nc = WCS2WinCood(wn, C[0], C[1], C[2]);
  if (nc <= 0) return sMax;
  const double vc[2] = {NodeArea[nc][0], NodeArea[nc][1]};
  for (int k = 0; k < 8; k++) {
    const double p[3] = {SceneBox[(k & 1) ? 3 : 0], SceneBox[(k & 2) ? 4 : 1], SceneBox[(k & 4) ? 5 : 2]};
    int32_t n = WCS2WinCood(wn, p[0], p[1], p[2]);
    if (n <= 0) break;
    const double vx = NodeArea[n][0] - vc[0], vy = NodeArea[n][1] - vc[1];
    const double need[4] = {vx, -vx, vy, -vy};
    for (int i = 0; i < 4; i++)
      if (need[i] > 0 && room[i] > 0 && room[i] / need[i] < sMax) sMax = room[i] / need[i];
  }
  rgh = keep;
  return sMax;
}

}  // namespace viewfit

int IfPolyEnd(double x) { return std::fabs(x - PolyEnd) < 0.5 ? 1 : 0; }

int GMinMaxXyzRbpf() {
  for (int i = 0; i < 3; i++) {
    SceneBox[i] = 10000000.0;
    SceneBox[3 + i] = -10000000.0;
  }
  int seen = 0;
  for (int32_t f = 0; f < rbpfl && f < FaceMax; f++) {
    if (rbft[f] != 0) continue;
    const int32_t b = rblay[f];
    if (b <= 0 || b >= rbblknum) {
      PrnLabelNum("ErGMinMaxXyzRbpf.bn=", b);
      TraceNumber(",f=", f);
      continue;
    }
    for (int k = 0; k < FaceVxMax; k++) {
      const double* v = rbpf[f] + 3 * k;
      if (IfPolyEnd(v[0])) break;
      for (int i = 0; i < 3; i++) {
        if (v[i] > SceneBox[3 + i]) SceneBox[3 + i] = v[i];
        if (v[i] < SceneBox[i]) SceneBox[i] = v[i];
      }
      seen = 1;
    }
  }
  return seen;
}

int FitView(int wn, int type, double x1, double y1, double x2, double y2) {
  using namespace viewfit;
  if (!WnInRange(wn, "FitView")) return 0;
  if (type != 1 && type != 2 && type != 3) return 0;
  if (!iNodeRoom(2)) return 0;
  const int32_t keep = rgh;
  int32_t e = NewNode(0, 0, 0), t = NewNode(0, 0, 0);
  double A1[3], A2[3], B1[3], B2[3];
  if (type != 3) {
    const double zt = DepthOf(wn, WinObReprPoi[wn]);
    const double z0 = DepthOf(wn, WinAxis[wn][0]);
    if (!PixToWorld(wn, x1, y1, zt, A1) || !PixToWorld(wn, x2, y2, zt, A2) ||
        !PixToWorld(wn, x1, y1, z0, B1) || !PixToWorld(wn, x2, y2, z0, B2)) {
      rgh = keep;
      return 0;
    }
  }

  if (type == 2) {
    // A side under one pixel gives no factor; a click without a drag gives
    // none at all, and neither does a scale that would not be positive.
    const double w = std::fabs(x1 - x2), h = std::fabs(y1 - y2);
    const double fx = w >= 1 ? WinWidth[wn] / w : INFINITY;
    const double fy = h >= 1 ? WinHeight[wn] / h : INFINITY;
    const double f = fy <= fx ? fy : fx;
    const double s = f * WinScale[wn] * 0.8;
    if (!ScaleOk(s)) {
      PrnText("ErFitView.ZoomBox ");
      PrnLabelNum("ErFitView.ZoomBox.s=", s);
      rgh = keep;
      return 0;
    }
    SetNode(e, (B1[0] + B2[0]) / 2, (B1[1] + B2[1]) / 2, (B1[2] + B2[2]) / 2);
    SetNode(t, (A1[0] + A2[0]) / 2, (A1[1] + A2[1]) / 2, (A1[2] + A2[2]) / 2);
    for (int i = 0; i < 3; i++) WinObReprPoi[wn][i] = NodeArea[t][i];
    LookFromTo(wn, e, t);
    WinScale[wn] = s;
    rgh = keep;
    RedrawAllWindows();
    return 1;
  }

  WinAxisToNodes(wn, e, t);
  if (type == 1) {
    for (int i = 0; i < 3; i++) {
      NodeArea[e][i] += B2[i] - B1[i];
      NodeArea[t][i] += A2[i] - A1[i];
    }
    LookFromTo(wn, e, t);
    rgh = keep;
    RedrawAllWindows();
    return 1;
  }

  if (!GMinMaxXyzRbpf()) {
    PrnText("WrNotFit");
    PrnLabelNum("WrNotFit", 0);
    rgh = keep;
    return 0;
  }
  double C[3], ext[3];
  for (int i = 0; i < 3; i++) {
    C[i] = (SceneBox[i] + SceneBox[3 + i]) / 2;
    ext[i] = SceneBox[3 + i] - SceneBox[i];
  }
  for (int i = 0; i < 3; i++) {
    NodeArea[e][i] += C[i] - WinObReprPoi[wn][i];
    NodeArea[t][i] = C[i];
    WinObReprPoi[wn][i] = C[i];
  }
  LookFromTo(wn, e, t);
  double m = ext[1] < ext[0] ? ext[0] : ext[1];
  if (!(m > ext[2])) m = ext[2];
  if (!(m > 0.01)) {
    PrnText("ErDispFit.s");
    PrnLabelNum("ErFit.s=", 0);
    rgh = keep;
    return 0;
  }
  double s = WinHeight[wn] / m * 0.8;
  // Seen obliquely, or in a window taller than wide, the scene may reach
  // beyond the window at that scale; it is then drawn at four fifths of the
  // largest scale at which its box lies inside the drawing area.
  const double sMax = LargestFittingScale(wn, C);
  if (s > sMax) s = sMax * 0.8;
  if (ScaleOk(s)) WinScale[wn] = s;
  rgh = keep;
  return 1;
}

void FitToScene(int wn) {
  if (!WnOk(wn) || WinKind[wn] != WkGraphic || rbpfl <= 0) return;
  FitView(wn, 3, 0, 0, 0, 0);
}

double ViewPlaneDist(int wn, double s, double x1, double y1, double x2, double y2) {
  if (!WnInRange(wn, "ViewPlaneDist")) return s;
  const double cx = ((double)WinLeft[wn] + ((double)WinLeft[wn] + WinWidth[wn])) / 2;
  const double cy = (((double)WinTop[wn] + WinHeight[wn]) + WinTop[wn]) / 2;
  const double d1 = std::hypot(x1 - cx, y1 - cy), d2 = std::hypot(x2 - cx, y2 - cy);
  if (!(d1 > 0.01)) return s;
  const double r = s * d2 / d1;
  // A drag that ends on the centre would make the scale 0.
  if (!viewfit::ScaleOk(r)) {
    PrnLabelNum("ErViewPlaneDist.s=", r);
    return s;
  }
  return r;
}

void ChViwPM(int wn, double px, double py, double d) {
  if (!WnInRange(wn, "ChViwPM") || !iNodeRoom(1)) return;
  const int32_t keep = rgh;
  const double* O = WinObReprPoi[wn];
  int32_t v = NewNode(O[0], O[1], O[2]);
  int32_t w = WinPoiToWcsPoi(wn, px, py);
  int32_t e = w > 0 ? WCS2ObjcSW(w, v, d) : 0;
  if (e > 0 && ViewObjectPoint(wn, e, v)) SetAxisWWin(wn);
  else PrnText("ErChViwPM ");
  rgh = keep;
}

void SetAxisWcsWinByVO(int wn, int32_t eye, int32_t target) {
  const int32_t keep = rgh;
  if (ViewObjectPoint(wn, eye, target)) SetAxisWWin(wn);
  else PrnText("ErSetAxisWcsWinByVO ");
  rgh = keep;
}

int RotWinYAxisPoi(int wn, double deg) {
  if (!WnInRange(wn, "RotWinYAxisPoi") || !iNodeRoom(4)) return 0;
  const int32_t keep = rgh;
  const double* P0 = WinAxis[wn][0];
  const double* P1 = WinAxis[wn][1];
  const double* P2 = WinAxis[wn][2];
  int32_t o = NewNode(P0[0], P0[1], P0[2]);
  int32_t a = NewNode(P1[0], P1[1], P1[2]);
  int32_t h = NewNode(P0[0] + 10, P0[1], P0[2]);
  if (IfNodeOnLine(o, a, h)) SetNode(h, P0[0], P0[1] + 10, P0[2]);
  AxisFrameOf2Nodes(o, a, h);
  int32_t n = NormalPoiOf3Nodes(o, a, h);
  int r = n > 0 && RotPoiAroundAxis(o, n, deg, P2[0], P2[1], P2[2]);
  if (r)
    for (int i = 0; i < 3; i++) WinAxis[wn][2][i] = rbRotPoi[i];
  rgh = keep;
  return 1;
}
