// Three-dimensional lines and marks in the graphic windows.
//
// One routine draws every line of the scene: two world points (nodes) go into
// the view frame of the window, their view x and y become pixels about the
// window centre, the line is clipped to the window below its title bar, drawn
// with pen 1, 2 or 3, entered into the memory bitmap and, when asked,
// labelled. Crosses, outlines, vectors and point marks are built on it.
//
// The frame and its rotation cost three cross products; a face pass computes
// them for its first line and lets the later lines reuse them (ViewKeptSw).
// The kept rotation is held here with the window, eye, target and roll it was
// made for, so a line of another view, or one drawn before any frame was
// made, computes its own.
// Every routine gives back the nodes it took, on every path.
#include <cmath>
#include <cstdio>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "screen/wnrange.h"
#include "store/store.h"

int ViewKeptSw = 0;
int LabelKind = 0;
long LabelNum = 0;
int RecLinesSw = 0;
double ClipX1, ClipY1, ClipX2, ClipY2;

namespace lines {

int KeptWn = -1;        // the window the kept rotation was made for, -1 none
double KeptRot[9];      // the rotation of the last frame a line made
double KeptFrom[7];     // its eye, target and roll

// The kept frame was made for this window from these nodes.
bool KeptFor(int wn, int32_t eye, int32_t target) {
  if (KeptWn != wn || !NodeInRange(eye, "DrwLine3DOnWin") || !NodeInRange(target, "DrwLine3DOnWin"))
    return false;
  const double v[7] = {NodeArea[eye][0], NodeArea[eye][1], NodeArea[eye][2], NodeArea[target][0],
                       NodeArea[target][1], NodeArea[target][2], WinRollAng[wn]};
  for (int i = 0; i < 7; i++)
    if (v[i] != KeptFrom[i]) return false;
  return true;
}

void SelectPenOfCode(int pen) {
  if (pen == 1) SelectPen1();
  else if (pen == 2) SelectPen2();
  else SelectPen3();
}

// The view co-ordinates of world point p in the frame with origin o and
// rotation m.
void ToView(const double* m, const double* o, const double* p, double* v) {
  const double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
  ConvByMatrix(m, d, v);
}

// The y of the line through (x1, y1) and (x2, y2) at x, and its x at y, with
// the slope of the first call of a clipping kept for the later ones. A line
// whose x differ by less than 0.001 counts as vertical.
struct Slope {
  double m = 0;
  bool made = false;
  void Make(double x1, double y1, double x2, double y2) {
    if (made) return;
    made = true;
    m = std::fabs(x2 - x1) < 0.001 ? 1000000.0 : (y2 - y1) / (x2 - x1);
  }
  bool Vertical() const { return m >= 999999.0; }
  double YAt(double x, double x1, double y1) const { return Vertical() ? y1 : y1 + m * (x - x1); }
  double XAt(double y, double x1, double y1) const {
    if (Vertical()) return x1;
    // A level line has no x for another y; it never reaches here, since a
    // level line beyond the top or bottom is rejected whole.
    return m == 0 ? x1 : x1 + (y - y1) / m;
  }
};

// Moves one end onto the drawing area, the tests in the order left, right,
// top, bottom, each on the end as moved by the ones before.
void ClipEnd(double& x, double& y, double L, double T, double R, double B, Slope& k, double x1,
             double y1, double x2, double y2) {
  if (x <= L) {
    k.Make(x1, y1, x2, y2);
    y = k.YAt(L, x, y);
    x = L;
  }
  if (x >= R) {
    k.Make(x1, y1, x2, y2);
    y = k.YAt(R - 1, x, y);
    x = R - 1;
  }
  if (y <= T) {
    k.Make(x1, y1, x2, y2);
    x = k.XAt(T, x, y);
    y = T;
  }
  if (y >= B) {
    k.Make(x1, y1, x2, y2);
    x = k.XAt(B - 1, x, y);
    y = B - 1;
  }
}

// A label of the 2-D line at the pixel point, by LabelKind.
void PrnLineLabel(double x, double y) {
  if (LabelKind < 1 || LabelKind > 3) return;
  static const char* const kFmt[4] = {"", "ax%ld", "bln%ld", "ms%ld"};
  char buf[32];
  snprintf(buf, sizeof buf, kFmt[LabelKind], LabelNum);
  SetPrnXY(PixOf(x, "DrwAxBlnMs"), PixOf(y, "DrwAxBlnMs"));
  PrnText(buf);
}

}  // namespace lines

// ---------------------------------------------------------------------------
// The line.

int DrwLine3DOnWin(int wn, int pen, int32_t eye, int32_t target, int32_t a, int32_t b) {
  using namespace lines;
  if (!WnInRange(wn, "DrwLine3DOnWin")) return 0;
  if (!NodeInRange(a, "DrwLine3DOnWin") || !NodeInRange(b, "DrwLine3DOnWin")) return 0;
  const int32_t keep = rgh;
  double o[3];
  if (ViewKeptSw == 1 && KeptFor(wn, eye, target)) {
    for (int i = 0; i < 3; i++) o[i] = WinAxis[wn][0][i];
  } else {
    KeptWn = -1;
    if (!ViewObjectPoint(wn, eye, target)) {
      rgh = keep;
      return 0;
    }
    for (int i = 0; i < 3; i++) {
      KeptFrom[i] = NodeArea[eye][i];
      KeptFrom[3 + i] = NodeArea[target][i];
    }
    KeptFrom[6] = WinRollAng[wn];
    SetAxisWWin(wn);
    RbeOf3Nodes2(ViewAxNode[0], ViewAxNode[1], ViewAxNode[2], 0);
    for (int i = 0; i < 9; i++) KeptRot[i] = rbe2[i];
    for (int i = 0; i < 3; i++) o[i] = NodeArea[ViewAxNode[0]][i];
    KeptWn = wn;
  }
  double va[3], vb[3];
  ToView(KeptRot, o, NodeArea[a], va);
  ToView(KeptRot, o, NodeArea[b], vb);
  DrwAxBlnMs(wn, pen, va[0], va[1], vb[0], vb[1], PanX, PanY);
  rgh = keep;
  return 1;
}

void DrwAxBlnMs(int wn, int pen, double x1, double y1, double x2, double y2, double panX,
                double panY) {
  if (!WnInRange(wn, "DrwAxBlnMs")) return;
  lines::SelectPenOfCode(pen);
  const double L = WinLeft[wn], R = L + WinWidth[wn], T = WinTop[wn], B = T + WinHeight[wn];
  const double cx = (R + L) / 2, cy = (T + B) / 2, s = WinScale[wn];
  double p1x = x1 * s + cx - panX, p1y = panY + cy - y1 * s;
  double p2x = x2 * s + cx - panX, p2y = panY + cy - y2 * s;
  if (ClipLn2DOnWin(wn, L, T, R, B, p1x, p1y, p2x, p2y)) {
    p1x = ClipX1, p1y = ClipY1, p2x = ClipX2, p2y = ClipY2;
    MoveToXY(PixOf(p1x, "DrwAxBlnMs"), PixOf(p1y, "DrwAxBlnMs"));
    LineToXY(PixOf(p2x, "DrwAxBlnMs"), PixOf(p2y, "DrwAxBlnMs"));
    PUTLNKDMtb(0, p1x, p1y, p2x, p2y, 3);
    if (RecLinesSw == 1) AddSegToPoliXY(p1x, p1y, p2x, p2y);
  }
  RestorePen();
  if (LabelKind != 0) lines::PrnLineLabel((2 * p1x + p2x) / 3, (2 * p1y + p2y) / 3);
}

// An end that a clip moves beyond the area (a line passing outside a corner
// of it) means that the line misses the area: it is not drawn.
int ClipLn2DOnWin(int, double L, double T, double R, double B, double x1, double y1, double x2,
                  double y2) {
  using namespace lines;
  const double Tt = T + TitleBarH;
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) return 0;
  if ((x1 <= L && x2 <= L) || (x1 >= R && x2 >= R) || (y1 <= Tt && y2 <= Tt) ||
      (y1 >= B && y2 >= B))
    return 0;
  Slope k;
  double ax = x1, ay = y1, bx = x2, by = y2;
  ClipEnd(ax, ay, L, Tt, R, B, k, x1, y1, x2, y2);
  ClipEnd(bx, by, L, Tt, R, B, k, x1, y1, x2, y2);
  const double eps = 1e-7;
  for (double x : {ax, bx})
    if (x < L - eps || x >= R) return 0;
  for (double y : {ay, by})
    if (y < Tt - eps || y >= B) return 0;
  ClipX1 = ax;
  ClipY1 = ay;
  ClipX2 = bx;
  ClipY2 = by;
  return 1;
}

// ---------------------------------------------------------------------------
// Outlines, crosses, vectors and marks.

int DrwPolyOnWin(int wn, int pen, int32_t f, int32_t eye, int32_t target) {
  if (f < 0 || f >= FaceMax) {
    PrnText("Er.OvrRbpflP1F");
    PrnLabelNum("Er.OvrRbpflP1F", f);
    return 0;
  }
  if (!iNodeRoom(2)) return 0;
  const int32_t keep = rgh;
  int32_t p = NewNode(0, 0, 0), q = NewNode(0, 0, 0);
  const double* r = rbpf[f];
  int ok = 1;
  for (int i = 0; i < 38 && r[3 * i] != PolyEnd; i++) {
    const double* v = r + 3 * i;
    const double* w = r[3 * i + 3] == PolyEnd ? r : v + 3;
    SetNode(p, v[0], v[1], v[2]);
    SetNode(q, w[0], w[1], w[2]);
    if (!DrwLine3DOnWin(wn, pen, eye, target, p, q)) {
      ok = 0;
      break;
    }
  }
  rgh = keep;
  return ok;
}

int DrwCross3DOnWin(int wn, int pen, int32_t eye, int32_t target, int32_t n, double size) {
  if (!WnInRange(wn, "DrwCross3DOnWin") || !NodeInRange(n, "DrwCross3DOnWin")) return 0;
  double q = MarkSizeFactor * 0.4 / WinScale[wn];
  if (!(q > -1e9 && q < 1e9)) q = 0;
  double h = std::trunc(q) * size;
  if (!(h >= 2)) h = 2;
  if (!iNodeRoom(2)) return 0;
  const int32_t keep = rgh;
  const double P[3] = {NodeArea[n][0], NodeArea[n][1], NodeArea[n][2]};
  for (int axis = 0; axis < 3; axis++) {
    int32_t a = NewNode(P[0], P[1], P[2]);
    int32_t b = NewNode(P[0], P[1], P[2]);
    NodeArea[a][axis] += h;
    NodeArea[b][axis] -= h;
    int r = DrwLine3DOnWin(wn, pen, eye, target, a, b);
    rgh = keep;
    if (!r) return 0;
  }
  return 1;
}

void DrwVecOnWin(int wn, double x, double y, double z) {
  if (!WnInRange(wn, "DrwVecOnWin") || !iNodeRoom(4)) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  int32_t a = NewNode(0, 0, 0), b = NewNode(x, y, z);
  DrwLine3DOnWin(wn, 1, e, e + 1, a, b);
  rgh = keep;
}

void DrawVcFrmPANE(int wn, double x, double y, double z) {
  const double R = 1.0;
  PrnLabelNum("DrawVcFrmPANE.x*R=", x * R);
  TraceNumber(",", y * R);
  TraceNumber(",", z * R);
  if (!WnInRange(wn, "DrawVcFrmPANE") || !iNodeRoom(4)) return;
  const int32_t keep = rgh;
  const double* A = PoiDef[0];
  int32_t e = WinViewNodes(wn);
  int32_t a = NewNode(A[0], A[1], A[2]);
  int32_t b = NewNode(A[0] + x * R, A[1] + y * R, A[2] + z * R);
  DrwLine3DOnWin(wn, 1, e, e + 1, a, b);
  rgh = keep;
}

void DrwPoiMark(int wn, double x, double y, double z) {
  if (wn == 0) return;
  if (!WnInRange(wn, "DrwPoiMark") || !iNodeRoom(3)) return;
  const int32_t keep = rgh;
  int32_t n = NewNode(x, y, z);
  int32_t e = WinViewNodes(wn);
  DrwCross3DOnWin(wn, 2, e, e + 1, n, 10);
  rgh = keep;
}
