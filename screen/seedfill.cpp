// The bitmap painter: a face filled directly in the memory bitmap by a
// scan-line seed fill, with its record of filled spans; the bitmap's clip
// tests and polygon helpers; the drawing rows that TLan calls; screen notes.
//
// The seed fill works with two work codes: the outline of the polygon is
// written in the edge code, the fill spreads from a seed row by row up to
// pixels of the edge code and never past the fill box (the polygon's box
// clamped to its window). Recolouring the box afterwards gives the face and
// its outline their final colours. Every bitmap byte is read and written
// through PutVdm and GetVdm, which keep to the bitmap: a pixel outside it
// reads as background and is never written.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

int iSPTipCol = 2;
int iTest11SEP30blf = 1000000;

namespace seedfill {

constexpr int ScanRowValues = 36;   // 18 spans a row
constexpr int SeedMax = 200;
constexpr int ScanSteps = 2000;
constexpr int FillRounds = 2000;

struct ScanRow {
  int n;   // values in use
  uint16_t v[ScanRowValues];
  unsigned char col[ScanRowValues];
};
ScanRow ScanLines[P3Rows];

int ShowPoliXYKind2 = 0;   // dumps of the small-polygon warning so far

struct Seed {
  int x, y;
  bool operator==(const Seed& o) const { return x == o.x && y == o.y; }
};
std::vector<Seed> SeedList;

struct Note {
  std::string text;
  int x, y;
};
std::vector<Note> ScrNotes;
constexpr size_t NotesMax = 98;

bool Quiet() { return PaintQuietSw == 1; }

void Trace(const char* label, double v) {
  if (!Quiet()) PrnLabelNum(label, v);
}

void Mark(const char* m) {
  if (TraceWinSw == 1) PrnLabelNum(m, 0);
}

void ClipToWindow(int wn) {
  iVdWx0 = WinLeft[wn];
  iVdWy0 = WinTop[wn];
  iVdWdx = WinWidth[wn];
  iVdWdy = WinHeight[wn];
  iVdWx1 = iVdWx0 + iVdWdx - 1;
  iVdWy1 = iVdWy0 + iVdWdy - 1;
}

// A scan of PaiYL, limited to ScanSteps steps; on the limit it reports under
// its own letter and the fill fails.
struct Scan {
  const char* label;
  int y;
  int steps = 0;
  bool Step(int x) {
    if (++steps < ScanSteps) return true;
    PrnLabelNum(label, y);
    TraceNumber(",x=", x);
    PrnTextXY(80, 180, "ErPoli.Y=");
    return false;
  }
};

int Trunc(double v) {
  if (!(v > -1e9)) return -1000000000;
  if (!(v < 1e9)) return 1000000000;
  return (int)v;
}

}  // namespace seedfill

int PutVdm(int x, int y, unsigned char c) {
  if (x < 0 || y < 0 || x >= iVdmx || y >= iVdmy) return 0;
  const size_t i = (size_t)y * (size_t)iVdmx + (size_t)x;
  if (i >= (size_t)VdmSize) return 0;
  VdmBitMap[i] = c;
  return 1;
}

int GetVdm(int x, int y) {
  if (x < 0 || y < 0 || x >= iVdmx || y >= iVdmy) return 0;
  const size_t i = (size_t)y * (size_t)iVdmx + (size_t)x;
  return i < (size_t)VdmSize ? VdmBitMap[i] : 0;
}

int IfInClipWinD(double x, double y) {
  return iVdWx0 <= x && x <= iVdWx1 && iVdWy0 <= y && y <= iVdWy1 ? 1 : 0;
}

int PoliXYCentre() {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  int n = 0;
  for (; n < PoliXYMax && PoliXY[n][0] != PolyEnd; n++) {
    const double x = PoliXY[n][0], y = PoliXY[n][1];
    if (n == 0 || x < x0) x0 = x;
    if (n == 0 || x > x1) x1 = x;
    if (n == 0 || y < y0) y0 = y;
    if (n == 0 || y > y1) y1 = y;
  }
  if (n == 0) return 0;
  ResultPoi[0] = (x0 + x1) / 2;
  ResultPoi[1] = (y0 + y1) / 2;
  ResultPoi[2] = 0;
  return 1;
}

void ShowPoliXY(int kind) {
  using namespace seedfill;
  if (Quiet()) return;
  if (kind >= 0 && kind <= 3) PrnLabelNum("ShowPoliXY.ByEr.Sw=", kind);
  else PrnLabelNum("SHOWPoliXY.", kind);
  if (kind == 2 && ++ShowPoliXYKind2 >= 10) return;
  for (int n = 0; n < PoliXYMax && PoliXY[n][0] != PolyEnd; n++) {
    PrnLabelNum("x=", PoliXY[n][0]);
    TraceNumber("y=", PoliXY[n][1]);
  }
}

// The polygon is lent the first free slot of the face table for the
// winding test and the slot is marked empty again.
int ifPoiInPolig(double x, double y, int back) {
  const int32_t f = rbpfl;
  if (f >= FaceMax - 1 || f < 0) {
    PrnLabelNum("ErifPoiInPolig.OvrFace", f);
    return 0;
  }
  int n = 0;
  while (n < PoliXYMax && PoliXY[n][0] != PolyEnd) n++;
  if (n > 38) {
    PrnLabelNum("ErifPoiInPolig.OvrLp2", f);
    return 0;
  }
  for (int k = 0; k < n; k++) {
    rbpf[f][3 * k] = PoliXY[k][0];
    rbpf[f][3 * k + 1] = PoliXY[k][1];
    rbpf[f][3 * k + 2] = 0;
  }
  rbpf[f][3 * n] = PolyEnd;
  const int in = back == 1 ? IfPoiInFaceBack(x, y, 0, f) : IfPoiInFace(x, y, 0, f);
  rbpf[f][0] = PolyEnd;
  return in;
}

void ivDrw1FaceOnWin(int wn, int32_t f, double panX, double panY, unsigned char frame,
                     unsigned char face, unsigned char border, unsigned char fillWork,
                     unsigned char edgeWork) {
  if (!FaceToPoliXY(wn, f, panX, panY)) {
    PrnLabelNum("ErivDrw1FaceOnWin.AftFaceToPoli.lf=", f);
    return;
  }
  if (!PoliXYCentre()) {
    PrnLabelNum("ErivDrw1FaceOnWin.Face.lf=", f);
    return;
  }
  if (!ClipPaint(wn, ResultPoi[0], ResultPoi[1], 0, edgeWork, fillWork)) return;
  ChangeColDvmemo(fillWork, face);
  ChangeColDvmemo2(edgeWork, frame);
  PutColWin4T(wn, border, 0);
  ScanWinRLFri(0, border, 0);
  ScanWinRLFri(1, border, 0);
}

int ClipPaint(int wn, double sx, double sy, int back, unsigned char edge, unsigned char fill) {
  using namespace seedfill;
  Trace("ClipPaint1", 0);
  if (!PUT1POLL(wn, edge)) {
    Trace("WrClipPai.GoOut1", 0);
    Mark("*1");
    return 0;
  }
  Mark("*");
  Trace("ClipPaint2", 0);
  PutColWin4T(wn, edge, back);
  ScanWinRLFri(0, edge, back);
  ScanWinRLFri(1, edge, back);
  Trace("ClipPaint5", 0);
  Mark("-");
  const int r = Pai1P(wn, sx, sy, fill, edge);
  Trace("ClipPaint6.ve=", r);
  Mark("+");
  if (r == 0) return 0;
  Trace("ClipPaint7", 0);
  return 1;
}

int PutColWin4T(int wn, unsigned char colour, int back) {
  if (wn < 0 || wn >= NWin) {
    ReportOvr("PutColWin4T", "wn", wn);
    return 0;
  }
  const int64_t l = WinLeft[wn], t = WinTop[wn];
  const int64_t r = l + WinWidth[wn] - 1, b = t + WinHeight[wn] - 1;
  const int64_t corner[4][2] = {{l, t}, {r, t}, {l, b}, {r, b}};
  const char* const label[4] = {"ErPutColWin4T.a", "ErPutColWin4T.b", "ErPutColWin4T.c",
                                "ErPutColWin4T.d"};
  for (int k = 0; k < 4; k++) {
    const int64_t x = corner[k][0], y = corner[k][1];
    const int64_t i = y * iVdmx + x;
    if (i >= VdmSize || x < 0 || y < 0) {
      PrnLabelNum(label[k], (double)i);
      return 0;
    }
    if (ifPoiInPolig((double)x, (double)y, back) == 1) PutVdm((int)x, (int)y, colour);
  }
  iVdWx0 = WinLeft[wn];
  iVdWy0 = WinTop[wn];
  iVdWdx = WinWidth[wn];
  iVdWdy = WinHeight[wn];
  return 1;
}

int ScanWinRLFri(int side, unsigned char colour, int back) {
  const int x = side == 0 ? iVdWx0 : iVdWx0 + iVdWdx - 1;
  if (iVdWy0 >= VdmSize) {
    PrnLabelNum("ErScanWinRLFri.XBad.iVdWy0=", iVdWy0);
    return 0;
  }
  if ((int64_t)iVdWy0 + iVdWdy >= P3Rows) {
    PrnLabelNum("ErScanWinRLFri.YOvr=", (double)((int64_t)iVdWy0 + iVdWdy));
    return 0;
  }
  int prev = -1;
  for (int y = iVdWy0 < 0 ? 0 : iVdWy0; y < iVdWy0 + iVdWdy; y++) {
    if (GetVdm(x, y) != colour) continue;
    FillBorderRun(x, prev < 0 ? y : prev, y, back);
    prev = y;
  }
  return 1;
}

void FillBorderRun(int x, int y1, int y2, int back) {
  const unsigned char c = (unsigned char)iSPTipCol;
  if (y2 == y1 || y2 == y1 + 1) {
    PutVdm(x, y1, c);
    PutVdm(x, y2, c);
    return;
  }
  if (ifPoiInPolig(x, (y1 + y2) / 2, back) == 1)
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); y++) PutVdm(x, y, c);
}

int Pai1P(int wn, double sx, double sy, unsigned char fill, unsigned char edge) {
  using namespace seedfill;
  if (!Quiet()) {
    PrnLabelNum("Pai1P.Top.X=", sx);
    TraceNumber(",Y=", sy);
    TraceNumber(",Col=", fill);
    TraceNumber(",iSPTipCol=", iSPTipCol);
    PrnLabelNum("iVdXMin=", iVdXMin);
    TraceNumber(",iVdXMax=", iVdXMax);
    PrnLabelNum("iVdYMin=", iVdYMin);
    TraceNumber(",iVdYMax=", iVdYMax);
  }
  if (wn < 0 || wn >= NWin) {
    ReportOvr("Pai1P", "wn", wn);
    return 0;
  }
  if (wn != 0) {
    ClipToWindow(wn);
    if (iVdWx0 >= iVdXMax || iVdWy0 >= iVdYMax || iVdWx1 <= iVdXMin || iVdWy1 <= iVdYMin) return 0;
    if (Trunc(iVdXMin) < iVdWx0) iVdXMin = iVdWx0;
    if (Trunc(iVdYMin) < iVdWy0) iVdYMin = iVdWy0;
    if (Trunc(iVdXMax) > iVdWx1) iVdXMax = iVdWx1;
    if (Trunc(iVdYMax) > iVdWy1) iVdYMax = iVdWy1;
  }
  if (iVdXMax < 0) {
    PrnLabelNum("WrErPai1P.VdXMaxNega", iVdXMax);
    return 0;
  }
  if (iVdYMax < 0) {
    PrnLabelNum("WrErPai1P.VdYMaxNega", iVdYMax);
    return 0;
  }
  if (iVdXMin < 0) iVdXMin = 0;
  if (iVdYMin < 0) iVdYMin = 0;
  if (!Quiet()) {
    PrnLabelNum("Pai1P.iVdXMin=", iVdXMin);
    TraceNumber(",iVdYMin=", iVdYMin);
    TraceNumber(",iVdXMax=", iVdXMax);
    TraceNumber(",iVdYMax=", iVdYMax);
    TraceNumber(",wn=", wn);
  }
  if (!(iVdXMin < sx && sx < iVdXMax)) {
    PrnLabelNum("WrErPai1P.X=", sx);
    return 0;
  }
  if (!(iVdYMin < sy && sy < iVdYMax)) {
    PrnLabelNum("WrErPai1P.Y=", sy);
    TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
    ShowPoliXY(0);
    return 0;
  }
  if ((iVdYMax + 1) * (iVdXMax + 1) >= VdmSize) {
    PrnLabelNum("NotErPai1P.ButPending.iVdXMax=", iVdXMax);
    TraceNumber(",iVdYMax=", iVdYMax);
    TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
    ShowPoliXY(0);
    return 0;
  }
  const int y0 = Trunc(sy);
  int start = -1;
  for (int x = Trunc(iVdXMin); x <= Trunc(sx) - 1; x++)
    if (GetVdm(x, y0) == edge) start = x;
  if (start < 0) {
    PrnLabelNum("ErPai1P.NoStartVacntPoi", 0);
    TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
    ShowPoliXY(0);
    return 0;
  }
  SeedList.assign(1, Seed{start + 1, y0});
  for (int round = 1;; round++) {
    if (round >= FillRounds) {
      PrnLabelNum("ErPai1P.ForTestOnly.Ovr.vc=", FillRounds);
      return 0;
    }
    while (!SeedList.empty() && GetVdm(SeedList[0].x, SeedList[0].y) == fill)
      SeedList.erase(SeedList.begin());
    if (SeedList.empty()) return 1;
    const Seed s = SeedList[0];
    std::vector<Seed> work;
    for (size_t i = 1; i < SeedList.size(); i++)
      if (!(SeedList[i] == s)) work.push_back(SeedList[i]);
    SeedList.swap(work);
    if (!PaiYL(wn, s.x, s.y, fill, edge)) {
      PrnLabelNum("ErPai1P.xSt=", s.x);
      TraceNumber("y=", s.y);
      TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
      ShowPoliXY(0);
      return 0;
    }
  }
}

// One span of row y from xs to the first edge pixel, filled; then the runs
// of the rows above and below under that span become seeds. The seeds are
// appended to SeedList, which Pai1P has already set to the other seeds.
int PaiYL(int, int xs, int y, unsigned char fill, unsigned char edge) {
  using namespace seedfill;
  if (y >= P3Rows) {
    PrnLabelNum("ErPaiYL.OvrY1=", y);
    return 0;
  }
  if (xs >= iVdmx) {
    PrnLabelNum("ErPaiYL.Ovr.xSt=", xs);
    return 0;
  }
  const int xMin = Trunc(iVdXMin), xMax = Trunc(iVdXMax);
  const int yMin = Trunc(iVdYMin), yMax = Trunc(iVdYMax);
  if (y < yMin) {
    Trace("NotErPaiYL.LesserMin.Y=", y);
    return 1;
  }
  if (y > yMax) {
    Trace("NotErPaiYL.LargerMax.Y=", y);
    return 1;
  }
  if (xs < xMin) xs = xMin;
  auto edgeAt = [&](int x, int row) { return GetVdm(x, row) == edge; };

  // The span.
  int xe = xMax;
  bool found = false;
  {
    Scan scan{"ErYLine.a=", y};
    for (int x = xs; x <= xMax; x++) {
      if (!scan.Step(x)) return 0;
      if (edgeAt(x, y)) {
        xe = x - 1;
        found = true;
        break;
      }
    }
  }
  SelectPenN(1);
  if (found) {
    FillSpanBitMap(xs, xe, y, fill);
    WrtToBitMapL(xs, xe, y, fill);
  }
  RestorePen();

  auto push = [&](int x, int row, const char* label) {
    if ((int)SeedList.size() + 1 >= SeedMax) {
      PrnLabelNum(label, (double)SeedList.size());
      return false;
    }
    SeedList.push_back(Seed{x, row});
    return true;
  };

  for (int side = 0; side < 2; side++) {
    const bool up = side == 0;
    const int N = up ? y - 1 : y + 1;
    if (up && (y == 0 || yMin >= y)) continue;
    if (!up && yMax <= y) continue;
    // The start of the runs under the span.
    int o;
    if (edgeAt(xs, N)) {
      o = xs;
    } else {
      Scan scan{up ? "ErYLine.b=" : "ErYLine.e=", y};
      int x = xs - 1;
      bool found = false;
      for (; x >= xMin && x >= 0; x--) {
        if (!scan.Step(x)) return 0;
        if (edgeAt(x, N)) {
          found = true;
          break;
        }
      }
      if (!found && xMin <= 0) {
        PrnLabelNum(up ? "ErPaiYLUp.NoxStu.Y=" : "ErPaiYLLw.NoxStu.Y=", y);
        return 0;
      }
      if (!found) {
        if (!Quiet()) {
          PrnLabelNum(up ? "NotErPaiYLUp.No.xStu" : "NotErPaiYLLw.No.xStu", 0);
          TraceNumber("y=", y);
          TraceNumber(",xSt=", xs);
          TraceNumber(",(UL)iVdXMin=", iVdXMin);
          TraceNumber(up ? ",(UL)iVdXMin=" : ",(UL)iVdXMax=", up ? iVdXMin : iVdXMax);
          if (!up) TraceNumber(",(UL)iVdYMax=", iVdYMax);
          TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
        }
        ShowPoliXY(0);
        return 1;
      }
      o = x + 1;
    }
    // An edge column of the row and of the span's left end: the runs start at
    // the first column of the row that is not an edge.
    bool haveRun = true;
    if (edgeAt(o, N) && edgeAt(o - 1, y)) {
      int x = o;
      while (x <= xe && edgeAt(x, N)) x++;
      if (x > xe) haveRun = false;
      o = x;
    }
    int h = haveRun ? o : -1;
    int x = o;
    {
      Scan scan{up ? "ErYLine.c=" : "ErYLine.f=", y};
      for (; haveRun && x <= xe && x <= xMax; x++) {
        if (!scan.Step(x)) return 0;
        if (edgeAt(x, N)) {
          if (!push(o, N, "ErPaiYL.a.ivStAcm2Lim=")) return 0;
          break;
        }
      }
      if (!haveRun) x = xe + 1;
    }
    {
      Scan scan{up ? "ErYLine.d=" : "ErYLine.g=", y};
      int state = 0;
      for (; x <= iVdXMax; x++) {
        if (!scan.Step(x)) return 0;
        if (edgeAt(x, y)) {
          if (h >= 0 && !edgeAt(x - 1, N) && !push(h, N, "ErPaiYL.c.ivStAcm2Lim=")) return 0;
          break;
        }
        const bool e = edgeAt(x, N);
        if (state == 0 && e) {
          state = 1;
        } else if (state == 1 && !e) {
          h = x;
          state = 2;
        } else if (state == 2 && e) {
          state = 1;
          if (!push(h, N, up ? "ErPaiYL.b.ivStAcm2Lim=" : "ErPaiYLLw.b.ivStAcm2Lim=")) return 0;
        }
      }
    }
  }
  return 1;
}

void FillSpanBitMap(int x1, int x2, int y, unsigned char c) {
  for (int x = std::max(x1, 0); x <= x2 && x < iVdmx; x++) PutVdm(x, y, c);
  MoveToXY(x1, y);
  LineToXY(x2, y);
}

int WrtToBitMapL(int x1, int x2, int y, unsigned char c) {
  using namespace seedfill;
  if (y < 0 || y >= P3Rows) return 0;
  ScanRow& r = ScanLines[y];
  if (r.n >= ScanRowValues) {
    PrnLabelNum("ErWrtToBitMapL.vLim=", r.n);
    TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
    ShowPoliXY(3);
    return 0;
  }
  r.v[r.n] = (uint16_t)x1;
  r.v[r.n + 1] = (uint16_t)x2;
  r.col[r.n] = c;
  r.n += 2;
  return 1;
}

void ClrScanLines() {
  using namespace seedfill;
  for (ScanRow& r : ScanLines) r.n = 0;
}

int DrwScanLines() {
  using namespace seedfill;
  if (iVdmy > P3Rows) {
    PrnLabelNum("ErDrawBitMapL.OvriVdmy=", iVdmy);
    return 0;
  }
  for (int y = 0; y < iVdmy; y++) {
    const ScanRow& r = ScanLines[y];
    for (int i = 0; i < r.n && i < 10; i += 2) {
      SelectPenN(r.col[i] >= 1 && r.col[i] <= 4 ? r.col[i] : 5);
      MoveToXY(r.v[i], y);
      LineToXY(r.v[i + 1], y);
      RestorePen();
    }
  }
  return 1;
}

int IfOnScanLine(int x, int y, unsigned char c) {
  using namespace seedfill;
  if (y < 0 || y >= P3Rows) return 0;
  const ScanRow& r = ScanLines[y];
  for (int i = 0; i < r.n; i += 2)
    if (r.v[i] <= x && x <= r.v[i + 1] && r.col[i] == c) return 1;
  return 0;
}

namespace seedfill {

// Recolouring inside the fill box; `name` is the operation's own label.
void ChangeCol(const char* name, unsigned char from, unsigned char to) {
  const double box[4] = {iVdXMin, iVdXMax, iVdYMin, iVdYMax};
  const char* const what[4] = {".iVdXMin=", ".iVdXMax=", ".iVdYMin=", ".iVdYMax="};
  for (int k = 0; k < 4; k++)
    if (box[k] < 0) {
      // The first label is the same for both operations.
      const std::string l = std::string("NotEr") + (k == 0 ? "ChangeColDvmemo" : name) + what[k];
      PrnLabelNum(l.c_str(), box[k]);
      return;
    }
  const int x0 = Trunc(iVdXMin), x1 = Trunc(iVdXMax), y0 = Trunc(iVdYMin), y1 = Trunc(iVdYMax);
  auto label = [&](const char* pre, const char* post) { return std::string(pre) + name + post; };
  if (x1 < x0) {
    PrnLabelNum(label("Er", ".xmin=").c_str(), x0);
    TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
    ShowPoliXY(1);
    return;
  }
  if (y1 < y0) {
    PrnLabelNum(label("Er", ".ymin=").c_str(), y0);
    TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
    ShowPoliXY(1);
    return;
  }
  if (x1 >= iVdmx) {
    PrnLabelNum(label("NotEr", ".xmax=").c_str(), x1);
    return;
  }
  if (y1 >= iVdmy) {
    PrnLabelNum(label("NotEr", ".ymax=").c_str(), y1);
    TraceNumber(",iTest11SEP30blf=", iTest11SEP30blf);
    ShowPoliXY(1);
    return;
  }
  if ((int64_t)(y1 + 1) * iVdmx >= VdmSize) {
    PrnLabelNum(label("Er", ".ymaxOvrArea=").c_str(), y1);
    return;
  }
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++)
      if (GetVdm(x, y) == from) PutVdm(x, y, to);
}

}  // namespace seedfill

void ChangeColDvmemo(unsigned char from, unsigned char to) { seedfill::ChangeCol("ChangeColDvmemo", from, to); }
void ChangeColDvmemo2(unsigned char from, unsigned char to) { seedfill::ChangeCol("ChangeColDvmemo2", from, to); }

void ShwVdmPixels() {
  for (int y = 0; y < iVdmy; y++)
    for (int x = 0; x < iVdmx; x++) {
      const int c = GetVdm(x, y);
      if (c == 1) SetPixelRGB(x, y, 255, 0, 0);
      else if (c == 2) SetPixelRGB(x, y, 0, 255, 0);
      else if (c == 3) SetPixelRGB(x, y, 0, 0, 255);
    }
}

void ShwVdmCellsAt(int x0, int y0, int x1, int y1, int c, int dx, int dy) {
  for (int y = y0; y < y1 && y < iVdmy; y++)
    for (int x = x0; x < x1 && x < iVdmx; x++) {
      const int code = GetVdm(x, y);
      const bool pen = code >= 1 && code <= 3;
      if (pen) SelectPenN(code);
      const int cx = (x - dx) * c, cy = (y - dy) * c;
      DrawRect(cx, cy, cx + c, cy + c);
      if (pen) RestorePen();
    }
}

void ShwVdmCells(int x0, int y0, int x1, int y1, int c) { ShwVdmCellsAt(x0, y0, x1, y1, c, 0, 0); }

// ---------------------------------------------------------------------------
// The drawing rows of TLan.

namespace seedfill {

// Runs draw(e) with e, e + 1 the window's view origin and view object point,
// then gives the nodes back.
template <class Draw>
int WithViewNodes(int wn, const char* where, Draw draw) {
  if (wn < 0 || wn >= NWin) {
    ReportOvr(where, "wn", wn);
    return 1;
  }
  const int32_t keep = rgh;
  const int32_t e = WinViewNodes(wn);
  if (e >= 0) draw(e);
  rgh = keep;
  return 1;
}

}  // namespace seedfill

int DrwLineNodes(int wn, double x1, double y1, double z1, double x2, double y2, double z2, int pen) {
  return seedfill::WithViewNodes(wn, "DrwLineNodes", [&](int32_t e) {
    if (!iNodeRoom(2)) return;
    const int32_t a = NewNode(x1, y1, z1), b = NewNode(x2, y2, z2);
    const int kind = LabelKind;
    const long num = LabelNum;
    LabelKind = 1;
    LabelNum = 0;
    DrwLine3DOnWin(wn, pen, e, e + 1, a, b);
    LabelKind = kind;
    LabelNum = num;
  });
}

int DrwCrossNodes(int wn, double x, double y, double z, int pen, double s) {
  return seedfill::WithViewNodes(wn, "DrwCrossNodes", [&](int32_t e) {
    if (!iNodeRoom(1)) return;
    DrwCross3DOnWin(wn, pen, e, e + 1, NewNode(x, y, z), s);
  });
}

int DrwLinkNodes(int wn, int32_t f, int pen) {
  if (!FaceInRange(f, "DrwLinkNodes")) return 1;
  return seedfill::WithViewNodes(wn, "DrwLinkNodes", [&](int32_t e) { DrwPolyOnWin(wn, pen, f, e, e + 1); });
}

int DrwPoiDefLine(int wn, int k, int pen) {
  if (k < 0 || k >= 40) {
    ReportOvr("DrwPoiDefLine", "k", k);
    return 1;
  }
  return DrwLineNodes(wn, 0, 0, 0, PoiDef[k][0], PoiDef[k][1], PoiDef[k][2], pen);
}

// ---------------------------------------------------------------------------
// Screen notes.

void AddScrNote(const char* text) {
  using namespace seedfill;
  Note n{std::string(text ? text : "").substr(0, 100), LastMenuX, LastMenuY};
  if (ScrNotes.size() < NotesMax) ScrNotes.push_back(n);
  else ScrNotes.back() = n;
}

void ShwScrNotes() {
  using namespace seedfill;
  for (const Note& n : ScrNotes) {
    SetPrnXY(n.x, n.y);
    PrnText(n.text.c_str());
  }
}
