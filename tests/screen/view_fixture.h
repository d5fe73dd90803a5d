// A graphic window over an empty scene: window 1 at (100, 50), 400 x 300,
// every view at its start, every register unset, the display switches at
// their start values and the memory bitmap empty. Boxes are built with the
// primitive builder; the view transform is written out here independently of
// the code, so that a drawn point can be checked against where it belongs.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "fixture.h"
#include "geometry/geometry.h"
#include "robot/robot.h"
#include "screen_fixture.h"
#include "store/store.h"

struct ViewWin : WinDC {
  int wn = 0;
  void SetUp() override {
    WinDC::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    InitGeoState();
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    memset(rbft, 0, sizeof rbft);
    memset(rblay, 0, sizeof rblay);
    memset(rbAxis, 0, sizeof rbAxis);
    memset(rbBlnPoiMax, 0, sizeof rbBlnPoiMax);
    memset(rbMassPoiMax, 0, sizeof rbMassPoiMax);
    ViewDist = 8000.0;
    for (int w = 0; w < NWin; w++) IniWinAxis(w);
    PanX = PanY = 0;
    ViewLat = ViewLon = 0;
    IniDispSws();
    DrawMode = 1;
    HiddenFaceSw = 1;
    RPFMode = 0;
    MarkBlkOnce = 0;
    ViewKeptSw = 0;
    LabelKind = 0;
    RecLinesSw = 0;
    MarkSizeFactor = 1.0;
    RegUnset = 1000000.0;
    ClrBlkDefs();
    ClrFaceDefs();
    ClrPoiDefs2();
    ClrLinkDefs();
    ClrVecDefs();
    ClrBitMap();
    TraceSw = 0;
    wn = GenWin(1, 0, 0, 0, 0, 0);
    WinLeft[wn] = 100;
    WinTop[wn] = 50;
    WinWidth[wn] = 400;
    WinHeight[wn] = 300;
    CurGWin = TopGWin = wn;
    SetPrnXY(10, 0);
  }
  void TearDown() override {
    TraceSw = 0;
    WinDC::TearDown();
  }

  // Where the view of window w draws world point p.
  static void Pix(int w, const double* p, double* x, double* y) {
    const double* P0 = WinAxis[w][0];
    double X[3], Y[3], Z[3], u[3];
    for (int i = 0; i < 3; i++) {
      X[i] = WinAxis[w][1][i] - P0[i];
      u[i] = WinAxis[w][2][i] - P0[i];
    }
    Unit(X);
    Cross(X, u, Z);
    Unit(Z);
    Cross(Z, X, Y);
    double d[3] = {p[0] - P0[0], p[1] - P0[1], p[2] - P0[2]};
    const double cx = WinLeft[w] + WinWidth[w] / 2.0, cy = WinTop[w] + WinHeight[w] / 2.0;
    *x = cx + WinScale[w] * Dot(X, d) - PanX;
    *y = cy - WinScale[w] * Dot(Y, d) + PanY;
  }
  void Pix(const double* p, double* x, double* y) const { Pix(wn, p, x, y); }

  // A box block of a x b x c with its lowest corner at (x, y, z); the block
  // count grows to take it.
  static void Box(int32_t blk, double a, double b, double c, double x, double y, double z) {
    int32_t first = rbpfl;
    SetPrimSize(a, b, c, 0, 0);
    ASSERT_EQ(rbDefPrim(1, blk), 1);
    for (int32_t f = first; f < rbpfl; f++)
      for (int k = 0; k < FaceVertexCount(f); k++) {
        rbpf[f][3 * k] += x;
        rbpf[f][3 * k + 1] += y;
        rbpf[f][3 * k + 2] += z;
      }
    for (int p = 1; p < 9; p++) {
      rbAxis[blk][p][0] += x;
      rbAxis[blk][p][1] += y;
      rbAxis[blk][p][2] += z;
    }
    if (rbblknum <= blk) rbblknum = (int16_t)(blk + 1);
  }

  // The colour c within one pixel of (x, y): where a line through that point
  // is drawn, whichever way its end pixels were rounded.
  bool Near(double x, double y, COLORREF c, int r = 1) const {
    for (int dy = -r; dy <= r; dy++)
      for (int dx = -r; dx <= r; dx++)
        if (fb.At((int)x + dx, (int)y + dy) == c) return true;
    return false;
  }
  // Pixels of colour c inside the rectangle.
  int Count(COLORREF c, int l, int t, int w, int h) const {
    int n = 0;
    for (int y = t; y < t + h; y++)
      for (int x = l; x < l + w; x++)
        if (fb.At(x, y) == c) n++;
    return n;
  }
  int CountInWin(COLORREF c) const {
    return Count(c, WinLeft[wn] + 1, WinTop[wn] + TitleBarH + 1, WinWidth[wn] - 2,
                 WinHeight[wn] - TitleBarH - 2);
  }
  // A clean picture: every pixel white again.
  void Wipe() { fb.Resize(780, 570); }
  std::string Trace() const { return ReadFileBytes("TestOut.txt"); }

  static void Unit(double* v) {
    double l = std::sqrt(Dot(v, v));
    for (int i = 0; i < 3; i++) v[i] /= l;
  }
  static double Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
  static void Cross(const double* a, const double* b, double* r) {
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
  }
};

// The colour code of the memory bitmap at (x, y).
inline unsigned char Vdm(int x, int y) { return VdmBitMap[y * 1200 + x]; }
