// Window views: the view record of every window slot, how it is set (from an
// eye and a target, from angles, as a standard view, point by point), and the
// transforms between world points, view co-ordinates and window pixels.
//
// A frame built by ViewObjectPoint is orthonormal and right-handed: the view
// looks from the eye toward the target, screen right is perpendicular to the
// world y axis, screen up is world up brought into the screen plane, and the
// z end points back toward the eye. Frames set point by point are not
// checked; the transforms rebuild their rotation from P0, P1 and P2 and never
// divide by a length, so a degenerate frame only gives a degenerate picture.
// The pixel transforms divide by the scale, which must be a positive number;
// any other scale gives no view point.
#include <cmath>
#include <cstdio>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "screen/wnrange.h"
#include "store/store.h"

double WinAxis[NWin][4][3];
double WinScale[NWin];
double WinObReprPoi[NWin][3];
double WinRollAng[NWin];
double ViewDist = 8000.0;
double PanX = 0, PanY = 0;
double ViewLat = 0, ViewLon = 0;
int32_t ViewAxNode[4];
double ViewPtX, ViewPtY;
double WinPixX, WinPixY;
double ProjPoiX, ProjPoiY;
int ProjPoiIn;

void WinCentre(int wn, double* cx, double* cy) {
  *cx = ((double)WinLeft[wn] + ((double)WinLeft[wn] + WinWidth[wn])) / 2;
  *cy = (((double)WinTop[wn] + WinHeight[wn]) + WinTop[wn]) / 2;
}

namespace views {


void SetP(int wn, int i, double x, double y, double z) {
  WinAxis[wn][i][0] = x;
  WinAxis[wn][i][1] = y;
  WinAxis[wn][i][2] = z;
}

// A new node at point i of the window's record.
int32_t NodeOfP(int wn, int i) {
  const double* p = WinAxis[wn][i];
  return NewNode(p[0], p[1], p[2]);
}

void Report(const char* screen, const char* label, double v) {
  if (screen) PrnText(screen);
  PrnLabelNum(label, v);
}

// One of the six axis views of CurGWin: P0 at dist along the axis d, and the
// screen right and up given.
void StdView(const double* d, const double* right, const double* up) {
  int wn = CurGWin;
  if (!WnInRange(wn, "SetStdView")) return;
  const double D = ViewDist;
  SetP(wn, 0, D * d[0], D * d[1], D * d[2]);
  SetP(wn, 1, D * d[0] + right[0], D * d[1] + right[1], D * d[2] + right[2]);
  SetP(wn, 2, D * d[0] + up[0], D * d[1] + up[1], D * d[2] + up[2]);
  int32_t keep = rgh;
  VOAW(wn);
  rgh = keep;
}

}  // namespace views

void IniWinAxis(int wn) {
  using namespace views;
  if (!WnInRange(wn, "IniWinAxis")) return;
  const double D = ViewDist;
  SetP(wn, 0, 0, 0, D);
  SetP(wn, 1, 1, 0, D);
  SetP(wn, 2, 0, 1, D);
  SetP(wn, 3, 0, 0, D + 1);
  WinScale[wn] = 1.0;
  WinObReprPoi[wn][0] = WinObReprPoi[wn][1] = WinObReprPoi[wn][2] = 0;
  WinRollAng[wn] = 0;
}

// ---------------------------------------------------------------------------
// Building a view frame.

int ViewObjectPoint(int wn, int32_t a, int32_t b) {
  if (!WnInRange(wn, "ViewObjectPoint")) return 0;
  if (!NodeInRange(a, "ViewObjectPoint") || !NodeInRange(b, "ViewObjectPoint")) return 0;
  if (NodesEqual(a, b)) {
    PrnText("ErMSA1ViewObjcPoiSame ");
    TraceNewLine();
    PrnLabelNum("ErMSA1ViewObjcPoiSame ", 0);
    return 0;
  }
  if (!iNodeRoom(16)) return 0;
  const int32_t keep = rgh;
  const double A[3] = {NodeArea[a][0], NodeArea[a][1], NodeArea[a][2]};
  int32_t o = NewNode(A[0], A[1], A[2]);
  int32_t t = NewNode(A[0], A[1] + 1, A[2]);

  if (NodeCloserThan(t, a, b, rgPoiTol)) {
    PrnLabelNum("WrMSA2ViewObjcPoiOneLinStep0 ", 0);
    SetPrnXY(60, 40);
    if (NodeArea[b][1] > A[1]) {
      PrnText("WrMSA2ViewObjcPoiOneLinStep1b ");
      PrnLabelNum("WrMSA2ViewObjcPoiOneLinStep1b Under ", 0);
      SetNode(t, A[0], A[1], A[2] + 1);
    } else {
      PrnText("WrMSA2ViewObjcPoiOneLinStep1a ");
      PrnLabelNum("WrMSA2ViewObjcPoiOneLinStep1a Above ", 0);
      SetNode(t, A[0], A[1], A[2] - 1);
    }
    if (NodeCloserThan(t, a, b, rgPoiTol)) {
      SetPrnXY(60, 40);
      views::Report("ErMSA2ViewObjcPoiOneLine ", "ErMSA2ViewObjcPoiOneLine ", 0);
      rgh = keep;
      return 0;
    }
  }

  int32_t x = NormalOf3Nodes(a, b, t);
  if (x < 0 || NormalizeNode(x) < 0) {
    PrnText("ErMSA1l3Gaiseki ");
    rgh = keep;
    return 0;
  }
  int32_t xe = AddNodes(o, x);
  int32_t y = NormalOf3Nodes(a, xe, b);
  if (y < 0 || NormalizeNode(y) < 0) {
    PrnText("ErMSA1l4Gaiseki ");
    rgh = keep;
    return 0;
  }
  int32_t ye = AddNodes(o, y);
  int32_t z = NormalOf3Nodes(a, xe, ye);
  if (z < 0 || NormalizeNode(z) < 0) {
    PrnText("ErMSA1l5Gaiseki ");
    rgh = keep;
    return 0;
  }
  int32_t ze = AddNodes(o, z);
  if (xe < 0 || ye < 0 || ze < 0) {
    rgh = keep;
    return 0;
  }
  // The roll turns both ends about the view z axis; a roll of 0 leaves them.
  const double roll = WinRollAng[wn];
  if (roll != 0) {
    for (int32_t e : {xe, ye}) {
      if (!RotPoiAroundAxis(ze, o, roll, NodeArea[e][0], NodeArea[e][1], NodeArea[e][2])) {
        rgh = keep;
        return 0;
      }
      SetNode(e, rbRotPoi[0], rbRotPoi[1], rbRotPoi[2]);
    }
  }
  ViewAxNode[0] = o;
  ViewAxNode[1] = xe;
  ViewAxNode[2] = ye;
  ViewAxNode[3] = ze;
  return 1;
}

void SetAxisWWin(int wn) {
  if (wn < 0 || wn >= NWin) {
    TraceNewLine();
    PrnLabelNum("ErSetAxisWWin= ", wn);
    return;
  }
  for (int i = 0; i < 4; i++) {
    int32_t n = ViewAxNode[i];
    if (!NodeInRange(n, "SetAxisWWin")) return;
  }
  for (int i = 0; i < 4; i++) {
    const double* p = NodeArea[ViewAxNode[i]];
    views::SetP(wn, i, p[0], p[1], p[2]);
  }
}

void SetAxisWWinPoi(int wn, int i, double x, double y, double z) {
  if (wn < 0 || wn >= NWin) {
    TraceNewLine();
    PrnLabelNum("ErSetAxisWWin= ", wn);
    return;
  }
  if (i < 0 || i > 3) {
    ReportOvr("SetAxisWWinPoi", "i", i);
    return;
  }
  views::SetP(wn, i, x, y, z);
}

int32_t VOAW(int wn) {
  if (!WnInRange(wn, "VOAW")) return 0;
  if (!iNodeRoom(6)) return 0;
  const double* P0 = WinAxis[wn][0];
  const double* P1 = WinAxis[wn][1];
  const double* P2 = WinAxis[wn][2];
  int32_t d1 = NewNode(P1[0] - P0[0], P1[1] - P0[1], P1[2] - P0[2]);
  int32_t d2 = NewNode(P2[0] - P0[0], P2[1] - P0[1], P2[2] - P0[2]);
  int32_t n = CrossNodes(d1, d2);
  const double* N = NodeArea[n];
  double len = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
  if (!(std::fabs(len) >= rgPoiTol)) {
    PrnText("ErVOAW.0Div");
    TraceNewLine();
    TraceNumber("ErVOAW.0Div", 0);
    len = 0.01;
  }
  int32_t u = NewNode(N[0] / len, N[1] / len, N[2] / len);
  const double* U = NodeArea[u];
  views::SetP(wn, 3, P0[0] + U[0], P0[1] + U[1], P0[2] + U[2]);
  return u;
}

// ---------------------------------------------------------------------------
// Standard views and views from angles.

void SetStdView1() {
  const double d[3] = {1, 0, 0}, r[3] = {0, 0, -1}, u[3] = {0, 1, 0};
  views::StdView(d, r, u);
}
void SetStdView2() {
  const double d[3] = {-1, 0, 0}, r[3] = {0, 0, 1}, u[3] = {0, 1, 0};
  views::StdView(d, r, u);
}
void SetStdView3() {
  const double d[3] = {0, 1, 0}, r[3] = {1, 0, 0}, u[3] = {0, 0, -1};
  views::StdView(d, r, u);
}
void SetStdView4() {
  const double d[3] = {0, -1, 0}, r[3] = {1, 0, 0}, u[3] = {0, 0, 1};
  views::StdView(d, r, u);
}
void SetStdView5() {
  const double d[3] = {0, 0, 1}, r[3] = {1, 0, 0}, u[3] = {0, 1, 0};
  views::StdView(d, r, u);
}
void SetStdView6() {
  const double d[3] = {0, 0, -1}, r[3] = {-1, 0, 0}, u[3] = {0, 1, 0};
  views::StdView(d, r, u);
}

void ChangeViewAngles(double dLat, double dLon) {
  double lat = ViewLat + dLat;
  if (lat > 88) lat = 88;
  if (lat < -88) lat = -88;
  if (lat > 77 && lat < 79) lat = 80;
  if (lat > -79 && lat < -77) lat = -80;
  double lon = ViewLon + dLon;
  if (lon > 180) lon -= 360;
  if (lon < -180) lon += 360;
  SetViewByAngles(1000, lat, lon);
  ViewLat = lat;
  ViewLon = lon;
}

void SetViewByAngles(double dist, double lat, double lon) {
  const double k = 3.14159 / 180;
  int wn = TopGWin;
  if (!WnInRange(wn, "SetViewByAngles")) return;
  if (!iNodeRoom(2)) return;
  const double* c = WinObReprPoi[wn];
  const double la = lat * k, lo = lon * k;
  int32_t keep = rgh;
  int32_t e = NewNode(c[0] + dist * std::cos(la) * std::cos(lo), c[1] + dist * std::sin(la),
                      c[2] - dist * std::cos(la) * std::sin(lo));
  int32_t t = NewNode(c[0], c[1], c[2]);
  if (!ViewObjectPoint(wn, e, t)) {
    rgh = keep;
    return;
  }
  SetAxisWWin(wn);
  rgh = keep;
  RedrawAllWindows();
}

// ---------------------------------------------------------------------------
// World points and view co-ordinates.

int32_t WCS2WinCood(int wn, double x, double y, double z) {
  using namespace views;
  if (wn < 0 || wn >= NWin) {
    snprintf(MsgBuf, sizeof MsgBuf, "Er.WCS2WinCood.wn=%ld", (long)wn);
    Report(MsgBuf, "Er.WCS2WinCood.wn=", wn);
    return 0;
  }
  if (!iNodeRoom(16)) return 0;
  int32_t n0 = NodeOfP(wn, 0), n1 = NodeOfP(wn, 1), n2 = NodeOfP(wn, 2);
  int32_t p = NewNode(x, y, z);
  int32_t v = WcsPoiToLcs(n0, n1, n2, p, 1);
  return v > 0 ? v : 0;
}

int32_t WinCood2WCS(int wn, double x, double y, double z) {
  using namespace views;
  if (wn < 0 || wn >= NWin) {
    snprintf(MsgBuf, sizeof MsgBuf, "Er.WinCood2WCS.wn=%ld", (long)wn);
    Report(MsgBuf, "Er.WinCood2WCS.wn=", wn);
    return 0;
  }
  if (!iNodeRoom(16)) return 0;
  int32_t n0 = NodeOfP(wn, 0), n1 = NodeOfP(wn, 1), n2 = NodeOfP(wn, 2);
  int32_t p = NewNode(x, y, z);
  int32_t w = LcsPoiToWcs(n0, n1, n2, p, 1);
  return w > 0 ? w : 0;
}

// ---------------------------------------------------------------------------
// View co-ordinates and pixels.

void WinPixToView(int wn, double px, double py, double dx, double dy) {
  ViewPtX = ViewPtY = 0;
  if (!WnInRange(wn, "WinPixToView")) return;
  const double s = WinScale[wn];
  if (!(s > 0 && s < INFINITY)) {
    ReportOvr("WinPixToView", "s", s);
    return;
  }
  double cx, cy;
  WinCentre(wn, &cx, &cy);
  ViewPtX = (px - cx + dx) / s;
  ViewPtY = (dy + cy - py) / s;
}

void ViewToWinPix(int wn, double vx, double vy, double dx, double dy) {
  WinPixX = WinPixY = 0;
  if (!WnInRange(wn, "ViewToWinPix")) return;
  const double s = WinScale[wn];
  double cx, cy;
  WinCentre(wn, &cx, &cy);
  WinPixX = vx * s + cx - dx;
  WinPixY = dy + cy - vy * s;
}

int32_t WinPoiToWcsPoi(int wn, double px, double py) { return WinPoiToWcsPoiD(wn, px, py, 0); }

int32_t WinPoiToWcsPoiD(int wn, double px, double py, double depth) {
  WinPixToView(wn, px, py, PanX, PanY);
  return WinCood2WCS(wn, ViewPtX, ViewPtY, depth);
}

int ProjPoiOnWin(int wn, int32_t eye, int32_t target, double x, double y, double z, double dx,
                 double dy, int sw) {
  const int32_t keep = rgh;
  if (!ViewObjectPoint(wn, eye, target)) {
    rgh = keep;
    return 0;
  }
  int32_t p = NewNode(x, y, z);
  int32_t v = p < 0 ? -1 : WcsPoiToLcs(ViewAxNode[0], ViewAxNode[1], ViewAxNode[2], p, sw);
  if (v < 0) {
    rgh = keep;
    return 0;
  }
  const double s = WinScale[wn];
  double cx, cy;
  WinCentre(wn, &cx, &cy);
  ProjPoiX = NodeArea[v][0] * s + cx - dx;
  ProjPoiY = cy + dy - s * NodeArea[v][1];
  ProjPoiIn = 1;
  if (ProjPoiX < WinLeft[wn]) ProjPoiIn = 0;
  if (ProjPoiX + 48 > (double)WinLeft[wn] + WinWidth[wn]) ProjPoiIn = 0;
  if ((double)WinTop[wn] + TitleBarH + 18 > ProjPoiY) ProjPoiIn = 0;
  if (ProjPoiY + 9 > (double)WinTop[wn] + WinHeight[wn]) ProjPoiIn = 0;
  // A projection that is no number fits nowhere.
  if (!(std::isfinite(ProjPoiX) && std::isfinite(ProjPoiY))) ProjPoiIn = 0;
  rgh = keep;
  return 1;
}

int32_t WCS2ObjcSW(int32_t a, int32_t b, double d) {
  if (!NodeInRange(a, "WCS2ObjcSW") || !NodeInRange(b, "WCS2ObjcSW")) return 0;
  const double* A = NodeArea[a];
  const double* B = NodeArea[b];
  double diff[3] = {A[0] - B[0], A[1] - B[1], A[2] - B[2]};
  double len = std::sqrt(diff[0] * diff[0] + diff[1] * diff[1] + diff[2] * diff[2]);
  int32_t r;
  if (len > 0.01) {
    double k = d / len;
    r = NewNode(B[0] + diff[0] * k, B[1] + diff[1] * k, B[2] + diff[2] * k);
  } else {
    PrnText("WrWCS2ObjcSW ");
    r = NewNode(A[0], A[1], A[2] + 1);
  }
  return r > 0 ? r : 0;
}

void WinAxisToNodes(int wn, int32_t p, int32_t q) {
  if (!WnInRange(wn, "WinAxisToNodes")) return;
  const double* P0 = WinAxis[wn][0];
  const double* O = WinObReprPoi[wn];
  SetNode(p, P0[0], P0[1], P0[2]);
  SetNode(q, O[0], O[1], O[2]);
}

int32_t WinViewNodes(int wn) {
  if (!WnInRange(wn, "WinViewNodes") || !iNodeRoom(2)) return -1;
  int32_t e = NewNode(0, 0, 0);
  NewNode(0, 0, 0);
  WinAxisToNodes(wn, e, e + 1);
  return e;
}

void ShowWinAxWcs(int wn, int i) {
  if (wn < 0 || wn > 29) {
    snprintf(MsgBuf, sizeof MsgBuf, "Er.ShowWinAxWcs.wn=%ld", (long)wn);
    views::Report(MsgBuf, "Er.ShowWinAxWcs.wn=", wn);
    return;
  }
  if (i < 0 || i > 3) {
    ReportOvr("ShowWinAxWcs", "i", i);
    return;
  }
  const double* p = WinAxis[wn][i];
  char buf[64];
  snprintf(buf, sizeof buf, "iAxWwn=%ld", (long)wn);
  PrnText(buf);
  snprintf(buf, sizeof buf, "p=%ld ", (long)i);
  PrnText(buf);
  for (int k = 0; k < 3; k++) {
    snprintf(buf, sizeof buf, "%lf", p[k]);
    PrnText(buf);
  }
  TraceNewLine();
  TraceNumber("ShwWAx.wn=", wn);
  TraceNumber("p= ", i);
  TraceNumber(",", p[0]);
  TraceNumber(",", p[1]);
  TraceNumber(",", p[2]);
}
