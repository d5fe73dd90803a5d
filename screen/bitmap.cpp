// The memory bitmap of the view: lines of one colour code written into it,
// clipped to a window, its copy onto the view, and the polygon buffer that the
// wire lines fill.
//
// The bitmap holds one colour code per client pixel, row-major, iVdmx bytes a
// row; 0 is the background. Only bytes of a pixel inside the bitmap (column
// below iVdmx, row below iVdmy) are ever written, so a line of the whole
// bitmap never runs into the next row. A line writes at most 1,999 pixels.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "settings/settings.h"
#include "store/store.h"

unsigned char VdmBitMap[VdmSize];
int iVdmx = 1200, iVdmy = 800;
int iVdWx0, iVdWy0, iVdWdx, iVdWdy, iVdWx1, iVdWy1;
int ioutx1, iouty1, ioutx2, iouty2, iout1;
double PoliXY[PoliXYMax + 1][2] = {{PolyEnd, 0}};
int PoliXYCount = 0;

namespace bitmap {

constexpr double CoordMax = 960000.0;
constexpr int PixPerLine = 2000;

// The clip window of window wn; window 0 is the whole bitmap. 0 for a window
// number out of the table.
int SetClipWin(int wn) {
  if (wn < 0 || wn >= NWin) {
    ReportOvr("PUTLNKDMtb", "wn", wn);
    return 0;
  }
  if (wn == 0) {
    iVdWx0 = iVdWy0 = 0;
    iVdWdx = WinWidth[0];
    iVdWdy = WinHeight[0];
    iVdWx1 = iVdmx - 1;
    iVdWy1 = iVdmy - 1;
  } else {
    iVdWx0 = WinLeft[wn];
    iVdWy0 = WinTop[wn];
    iVdWdx = WinWidth[wn];
    iVdWdy = WinHeight[wn];
    iVdWx1 = Sat((int64_t)iVdWx0 + iVdWdx - 1);
    iVdWy1 = Sat((int64_t)iVdWy0 + iVdWdy - 1);
  }
  return 1;
}

// Whole-pixel copy of a bitmap coordinate: cut toward zero, a negative value
// becomes the clip window's edge (lo).
int CutCoord(double v, int lo) { return v < 0 ? lo : (int)v; }

// The crossing of segment p-q with segment a-b, both ends included.
bool SegCross(const double* p, const double* q, const double* a, const double* b, double* out) {
  double r[2] = {q[0] - p[0], q[1] - p[1]};
  double s[2] = {b[0] - a[0], b[1] - a[1]};
  double den = r[0] * s[1] - r[1] * s[0];
  if (den == 0) return false;
  double ap[2] = {a[0] - p[0], a[1] - p[1]};
  double t = (ap[0] * s[1] - ap[1] * s[0]) / den;
  double u = (ap[0] * r[1] - ap[1] * r[0]) / den;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  out[0] = p[0] + t * r[0];
  out[1] = p[1] + t * r[1];
  return true;
}

// Pixel writing of one line: counted, kept inside the clip window for a window
// other than 0, and inside the bitmap always.
struct PixWriter {
  int wn;
  unsigned char code;
  int count = 0;
  // false at the 2,000th pixel.
  bool Put(int x, int y) {
    if (++count >= PixPerLine) return false;
    if (wn != 0 && (x < iVdWx0 || x > iVdWx1 || y < iVdWy0 || y > iVdWy1)) return true;
    if (x < 0 || x >= iVdmx || y < 0 || y >= iVdmy) return true;
    size_t i = (size_t)y * (size_t)iVdmx + (size_t)x;
    if (i < (size_t)VdmSize) VdmBitMap[i] = code;
    return true;
  }
};

// The colour of a single bitmap pixel on the view, and the pen of a run.
const COLORREF* PixColour(unsigned char c) {
  static const COLORREF red = RGB(255, 0, 0);
  if (c == 4 || c == 5) return &red;
  if (c >= 1 && c <= 3) return &Palette[c].col;
  if (c >= 21 && c <= 34) return &Palette[c - 14].col;
  return nullptr;
}
int RunPen(unsigned char c) {
  if (c >= 1 && c <= 3) return c;
  if (c >= 21 && c <= 34) return c - 14;
  return 1;
}

}  // namespace bitmap

void ClrBitMap() { memset(VdmBitMap, 0, sizeof VdmBitMap); }

int IfInClipWin(unsigned x, unsigned y) {
  return (int64_t)iVdWx0 <= (int64_t)x && (int64_t)x <= (int64_t)iVdWx1 &&
                 (int64_t)iVdWy0 <= (int64_t)y && (int64_t)y <= (int64_t)iVdWy1
             ? 1
             : 0;
}

int ClipWinLine2D(unsigned x1, unsigned y1, unsigned x2, unsigned y2) {
  iout1 = 0;
  const double p[2] = {(double)x1, (double)y1}, q[2] = {(double)x2, (double)y2};
  const double c[4][2] = {{(double)iVdWx0, (double)iVdWy0},
                          {(double)iVdWx1, (double)iVdWy0},
                          {(double)iVdWx1, (double)iVdWy1},
                          {(double)iVdWx0, (double)iVdWy1}};
  int n = 0;
  for (int side = 0; side < 4; side++) {
    double at[2];
    if (!bitmap::SegCross(p, q, c[side], c[(side + 1) % 4], at)) continue;
    if (n == 0) {
      ioutx1 = (int)at[0];
      iouty1 = (int)at[1];
    } else {
      ioutx2 = (int)at[0];
      iouty2 = (int)at[1];
    }
    n++;
  }
  if (n == 1) {
    if (IfInClipWin(x1, y1)) iout1 = 2;
    if (IfInClipWin(x2, y2)) iout1 = 1;
  }
  return n;
}

// Steps along x (one pixel a column) when the line is no steeper than 45
// degrees, along y otherwise; the range of columns (rows) is that of the
// whole-pixel ends before clipping, the clipping decides whether anything is
// written and the base point of the slope.
int PUTLNKDMtb(int wn, double x1, double y1, double x2, double y2, unsigned char code) {
  using namespace bitmap;
  ioutx1 = iouty1 = ioutx2 = iouty2 = iout1 = 0;
  const char* const kTag[4] = {"ErPUTLNKDMtb.x1=", "ErPUTLNKDMtb.x2=", "ErPUTLNKDMtb.y1=",
                               "ErPUTLNKDMtb.y2="};
  const double v[4] = {x1, x2, y1, y2};
  for (int k = 0; k < 4; k++)
    if (!(v[k] < CoordMax) || std::isnan(v[k])) {
      PrnLabelNum(kTag[k], v[k]);
      return 0;
    }
  if (!SetClipWin(wn)) return 0;
  const bool byRow = std::fabs(y2 - y1) > std::fabs(x2 - x1);
  // Worked as if stepping along x: a row-stepping line has x and y exchanged.
  double a1 = byRow ? y1 : x1, b1 = byRow ? x1 : y1, a2 = byRow ? y2 : x2, b2 = byRow ? x2 : y2;
  if (a2 <= a1) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int loA = byRow ? iVdWy0 : iVdWx0, loB = byRow ? iVdWx0 : iVdWy0;
  const int A1 = CutCoord(a1, loA), B1 = CutCoord(b1, loB), A2 = CutCoord(a2, loA),
            B2 = CutCoord(b2, loB);
  // The whole-pixel ends in x, y order for the clip.
  const int X1 = byRow ? B1 : A1, Y1 = byRow ? A1 : B1, X2 = byRow ? B2 : A2, Y2 = byRow ? A2 : B2;
  double slope = (b2 - b1) / (a2 - a1);
  if (!IfInClipWin((unsigned)X1, (unsigned)Y1) || !IfInClipWin((unsigned)X2, (unsigned)Y2)) {
    int n = ClipWinLine2D((unsigned)X1, (unsigned)Y1, (unsigned)X2, (unsigned)Y2);
    if (n == 0) {
      if (byRow) {
        PrnLabelNum("ErPUTLNKDM2.vl=", n);
        PrnLabelNum("PUTLNKDM2.v12.0.x1=", x1);
        TraceNumber(",y1=", y1);
        TraceNumber(",x2=", x2);
        TraceNumber(",y2=", y2);
        PrnLabelNum("PUTLNKDM2.vl=", n);
        TraceNumber(",iout1=", iout1);
        PrnLabelNum("PUTLNKDM2.ioutx1=", ioutx1);
        TraceNumber(",iouty1=", iouty1);
        TraceNumber(",ioutx2=", ioutx2);
        TraceNumber(",iouty2=", iouty2);
      }
      return 0;
    }
    // The crossings in stepping order.
    const double c1a = byRow ? iouty1 : ioutx1, c1b = byRow ? ioutx1 : iouty1;
    const double c2a = byRow ? iouty2 : ioutx2, c2b = byRow ? ioutx2 : iouty2;
    double e1a = a1, e1b = b1, e2a = a2, e2b = b2;
    if (n >= 2) {
      e1a = c1a, e1b = c1b, e2a = c2a, e2b = c2b;
    } else if (iout1 == 1) {
      e1a = c1a, e1b = c1b;  // the second end is inside: the first is replaced
    } else {
      e2a = c1a, e2b = c1b;
    }
    a1 = e1a;
    b1 = e1b;
    if (std::fabs(e2a - e1a) > 1e-9) slope = (e2b - e1b) / (e2a - e1a);
  }
  PixWriter w{wn, code};
  const bool level = B1 == B2;
  for (int a = A1; a <= A2; a++) {
    double bv = level ? B1 : (a - a1) * slope + b1;
    int b = bv > -CoordMax && bv < CoordMax ? (int)bv : -1;
    if (!(byRow ? w.Put(b, a) : w.Put(a, b))) {
      const char* tag = byRow ? (level ? "ErPUTLNKDMc.y=" : "ErPUTLNKDMd.y=")
                              : (level ? "ErPUTLNKDMa.x=" : "ErPUTLNKDMb.x=");
      PrnLabelNum(tag, a);
      return 0;
    }
  }
  return 1;
}

int RunEndBitMap(int rowStart, int x, int, unsigned char c) {
  for (int i = x + 1; i < iVdmx; i++) {
    size_t k = (size_t)rowStart + (size_t)i;
    if (k >= (size_t)VdmSize || VdmBitMap[k] != c) return i;
  }
  return iVdmx - 1;
}

// Runs of one code become one line in the code's pen, single pixels are set in
// the code's colour. A run that reaches the last column ends one short of it;
// that column is then taken as a single pixel. Rows and columns beyond the
// client area would be clipped away by the view; they are not scanned.
void DrawBitMapL() {
  using namespace bitmap;
  if (iVdmy > 800 || iVdmx > 1200 || iVdmx <= 0 || iVdmy <= 0) {
    PrnLabelNum("ErDrawBitMapL.OvriVdmy=", iVdmy);
    return;
  }
  const int rows = ClientH > 0 && ClientH < iVdmy ? ClientH : iVdmy;
  const int cols = ClientW > 0 && ClientW < iVdmx ? ClientW : iVdmx;
  for (int y = 0; y < rows; y++) {
    const int row = y * iVdmx;
    const unsigned char* r = VdmBitMap + row;
    int x = 0;
    while (x < cols) {
      // Background is skipped 32 bytes at a time, then 8.
      while (x + 32 <= cols) {
        uint64_t w[4];
        memcpy(w, r + x, 32);
        if ((w[0] | w[1] | w[2] | w[3]) != 0) break;
        x += 32;
      }
      while (x + 8 <= cols) {
        uint64_t w;
        memcpy(&w, r + x, 8);
        if (w != 0) break;
        x += 8;
      }
      if (x >= cols) break;
      const unsigned char c = r[x];
      if (c == 0) {
        x++;
        continue;
      }
      int e = RunEndBitMap(row, x, y, c);
      if (e <= x) e = x + 1;
      if (e == x + 1) {
        if (const COLORREF* col = PixColour(c); col && ViewDC) ViewDC->SetPixel(x, y, *col);
      } else {
        SelectPenN(RunPen(c));
        MoveToXY(x, y);
        LineToXY(e, y);
        if (DrawMode == 2) SetPixelRGB(e, y, 255, 0, 0);
        RestorePen();
      }
      x = e;
    }
  }
}

int AddSegToPoliXY(double x1, double y1, double x2, double y2) {
  int n = PoliXYCount;
  if (n < 0 || n >= 95) return 0;
  PoliXY[n][0] = std::trunc(x1);
  PoliXY[n][1] = std::trunc(y1);
  PoliXY[n + 1][0] = std::trunc(x2);
  PoliXY[n + 1][1] = std::trunc(y2);
  PoliXY[n + 2][0] = PolyEnd;
  PoliXYCount = n + 2;
  return 1;
}

void ClrPoliXY() {
  PoliXY[0][0] = PolyEnd;
  PoliXYCount = 0;
}

double iVdXMin, iVdYMin, iVdXMax, iVdYMax;
int SmallPolySw = 1, PaintQuietSw = 1;

// The outline of PoliXY edge by edge, the closing edge last; the fill box is
// the box of the points. A polygon whose box lies outside the window, or one
// of whose edges lies wholly beyond one side of it, writes nothing more.
int PUT1POLL(int wn, unsigned char code) {
  iVdXMin = iVdYMin = 1000000.0;
  iVdXMax = iVdYMax = -1000000.0;
  const bool tr = TraceWinSw == 1;
  if (tr) PrnLabelNum("PUT1POLL.Top.wn=", wn);
  for (int i = 0; i < 3; i++)
    if (PoliXY[i][0] == PolyEnd) {
      PrnLabelNum("ErPUT1POLL.NoLink", 0);
      return 0;
    }
  if (!bitmap::SetClipWin(wn)) return 0;
  int n = 0;  // the points before the end mark, never past the buffer
  while (n < PoliXYMax && PoliXY[n][0] != PolyEnd) {
    iVdXMin = std::min(iVdXMin, PoliXY[n][0]);
    iVdXMax = std::max(iVdXMax, PoliXY[n][0]);
    iVdYMin = std::min(iVdYMin, PoliXY[n][1]);
    iVdYMax = std::max(iVdYMax, PoliXY[n][1]);
    n++;
  }
  if (tr) {
    PrnLabelNum("PUT1POLL.iVdXMin=", iVdXMin);
    TraceNumber(",iVdYMin=", iVdYMin);
    TraceNumber(",iVdXMax=", iVdXMax);
    TraceNumber(",iVdYMax=", iVdYMax);
    PrnLabelNum("PUT1POLL.iVdWx0=", iVdWx0);
    TraceNumber(",iVdWy0=", iVdWy0);
    TraceNumber(",iVdWxMax=", iVdWx1);
    TraceNumber(",iVdWyMax=", iVdWy1);
  }
  if (iVdWx0 >= iVdXMax || iVdWy0 >= iVdYMax || iVdWx1 <= iVdXMin || iVdWy1 <= iVdYMin) return 0;
  // The window may change under the line writer (window 0 resets it); the
  // side tests use the window of the polygon.
  const int L = iVdWx0, T = iVdWy0, R = iVdWx1, B = iVdWy1;
  auto beyondOneSide = [&](const double* p, const double* q) {
    return (p[0] <= L && q[0] <= L) || (p[1] < T && q[1] < T) || (p[0] >= R && q[0] >= R) ||
           (p[1] >= B && q[1] >= B);
  };
  for (int i = 1; i < n; i++) {
    const double* p = PoliXY[i - 1];
    const double* q = PoliXY[i];
    if (beyondOneSide(p, q)) return 0;
    if (tr) {
      PrnLabelNum("PUT1POLL.BfrPLD.x1=", p[0]);
      TraceNumber(",y1=", p[1]);
      TraceNumber(",x2=", q[0]);
      TraceNumber(",y2=", q[1]);
      TraceNumber(".1.lp=", i);
    }
    if (!PUTLNKDMtb(wn, p[0], p[1], q[0], q[1], code)) {
      PrnLabelNum("ErPUT1POLL.AftPutLinka", 0);
      PrnTextXY(80, 180, "ErPUT1POLLa=");
      return 0;
    }
  }
  if (SmallPolySw == 1 && (iVdXMax - iVdXMin <= 3 || iVdYMax - iVdYMin <= 3)) {
    if (PaintQuietSw != 1) {
      PrnLabelNum("WrPUT1POLL.Small.dx=", iVdXMax - iVdXMin);
      TraceNumber(",dy=", iVdYMax - iVdYMin);
    }
    ShowPoliXY(2);
    return 0;
  }
  const double* last = PoliXY[n - 1];
  if (tr) {
    PrnLabelNum(".3.x2=", last[0]);
    TraceNumber(",y2=", last[1]);
    TraceNumber(",(x1)=", PoliXY[0][0]);
    TraceNumber(",(y1)=", PoliXY[0][1]);
  }
  if (!PUTLNKDMtb(wn, last[0], last[1], PoliXY[0][0], PoliXY[0][1], code)) {
    PrnLabelNum("ErPUT1POLL.AftPutLinkb", 0);
    PrnTextXY(80, 180, "ErPUT1POLLb=");
    return 0;
  }
  if (tr) PrnLabelNum("... ", 0);
  return 1;
}
