// The scan-line tables of the painted drawing: for every pixel row the spans
// of face fill (each with its colour code) and the single frame pixels of
// face outlines. Faces are entered one after another; a span entered later is
// drawn later, and entering it erases the frame pixels of earlier faces that
// it covers, which is all the hiding the painter needs.
//
// Columns and rows come from doubles by truncation toward zero. Everything
// works on the clip window of the bitmap lines (iVdWx0 … iVdWy1); the first
// row that is ever painted is 16 below the window's top, under its title bar.
#include <cmath>
#include <cstring>

#include "screen/screen.h"

P3SpanRow iP3MA[P3Rows];
P3FrameRow iP3MAF[P3Rows];
double P3SpanBuf[P3Rows][2];
double ixx1, iyy1, ixx2, iyy2, ixx3, iyy3;
double ixxMin, iyyMin, ixxMax, iyyMax;
uint32_t iP3TMA[P3SpanValues];
int P3ErrCount[4];
int P3TraceSw = 0;

namespace scanedges {

// A row from a double: truncated; anything not a row (negative, past the
// table, not a number) is P3Rows.
int RowOf(double t) {
  if (!(t >= 0) || t >= P3Rows) return P3Rows;
  return (int)t;
}

// The span columns of one row, clipped to the window's columns: the left
// column itself is never painted, the right one is. false when nothing of it
// lies in the window.
bool ClipColumns(double xa, double xb, uint32_t* start, uint32_t* end) {
  const int L = iVdWx0, R = iVdWx1;
  if (xb < 0 || (L > xa && L > xb) || (R <= xa && R <= xb)) return false;
  *start = L > xa ? (uint32_t)(L + 1) : (uint32_t)(int64_t)xa;
  *end = R <= xb ? (uint32_t)R : (uint32_t)(int64_t)xb;
  return true;
}

void Append(int y, uint32_t start, uint32_t end, unsigned char c) {
  P3SpanRow& r = iP3MA[y];
  r.v[r.n] = start;
  r.v[r.n + 1] = end;
  r.col[r.n] = c;
  r.n += 2;
}

}  // namespace scanedges

int P3ClYL(uint32_t y1, uint32_t y2) {
  if (y1 >= (uint32_t)P3Rows) {
    PrnLabelNum("ErP3ClYL.1=", y1);
    TraceNumber(",y2=", y2);
    return 0;
  }
  if (y2 >= (uint32_t)P3Rows) {
    PrnLabelNum("ErP3ClYL.2=", y2);
    TraceNumber(",y1=", y1);
    return 0;
  }
  for (uint32_t y = y1; y <= y2; y++) iP3MA[y].n = iP3MAF[y].n = 0;
  return 1;
}

int P3MergeSpan(int y, uint32_t start, uint32_t end, int i, unsigned char c) {
  P3SpanRow& r = iP3MA[y];
  if (r.col[i] != c) return 0;
  uint32_t& s = r.v[i];
  uint32_t& e = r.v[i + 1];
  if (s <= start && end <= e) return 1;
  if (s >= start && end >= e) {
    s = start;
    e = end;
    return 1;
  }
  if (s <= start && start <= e && e <= end) {
    e = end;
    return 1;
  }
  if (start <= s && s <= end && end <= e) {
    s = start;
    return 1;
  }
  return 0;
}

int AddP3MA(int y, uint32_t start, uint32_t end, unsigned char c) {
  if (y < 0 || y >= P3Rows) return 0;
  if (iP3MA[y].n >= P3SpanUse) return 0;
  for (int i = 0; i < iP3MA[y].n; i += 2)
    if (P3MergeSpan(y, start, end, i, c)) return 1;
  scanedges::Append(y, start, end, c);
  return 1;
}

int P3AL(int y, uint32_t start, uint32_t end, unsigned char c) {
  if (y < 0 || y >= P3Rows) {
    if (P3ErrCount[2]++ < 4) PrnLabelNum("ErP3AL.1.ovrY=", y);
    return 0;
  }
  if (iP3MA[y].n >= P3SpanUse) {
    if (P3ErrCount[3]++ < 10) PrnLabelNum("ErP3AL.2.OvrLim=", y);
    return 0;
  }
  scanedges::Append(y, start, end, c);
  return 1;
}

int P3PLMF(int y, uint32_t x, unsigned char c) {
  if (y < 0 || y >= P3Rows) {
    if (P3ErrCount[0]++ < 4) PrnLabelNum("ErP3PLMF.1.OvrY=", y);
    return 0;
  }
  P3FrameRow& r = iP3MAF[y];
  if (r.n >= P3FrameUse) {
    if (P3ErrCount[1]++ < 10) {
      PrnLabelNum("ErP3PLMF.2.OvrLim", y);
      TraceNumber(",vL=", r.n);
    }
    return 0;
  }
  r.x[r.n] = x;
  r.col[r.n] = c;
  r.n++;
  return 1;
}

int P3PutSpan(int y, double xa, double xb, unsigned char c) {
  uint32_t start, end;
  if (!scanedges::ClipColumns(xa, xb, &start, &end)) return 1;
  if (!AddP3MA(y, start, end, c)) return 0;
  P3FrameRow& r = iP3MAF[y];
  for (int i = 0; i < r.n; i++) {
    const double v = r.x[i];
    if (r.x[i] != P3Erased && xa <= v && v <= xb && iVdWx0 <= v && v <= iVdWx1 - 1) r.x[i] = P3Erased;
  }
  return 1;
}

void P3GetMM(double x1, double y1, double x2, double y2, double x3, double y3) {
  ixxMin = ixxMax = x1;
  iyyMin = iyyMax = y1;
  for (double x : {x2, x3}) {
    if (x < ixxMin) ixxMin = x;
    if (x > ixxMax) ixxMax = x;
  }
  for (double y : {y2, y3}) {
    if (y < iyyMin) iyyMin = y;
    if (y > iyyMax) iyyMax = y;
  }
}

// A: the first point with the largest y; B: the larger-y of the other two,
// the earlier one on a tie; C: the one left.
void P3Reorder(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double px[3] = {x1, x2, x3}, py[3] = {y1, y2, y3};
  int a = 0;
  for (int i = 1; i < 3; i++)
    if (py[i] > py[a]) a = i;
  int o[2], k = 0;
  for (int i = 0; i < 3; i++)
    if (i != a) o[k++] = i;
  const int b = py[o[1]] > py[o[0]] ? o[1] : o[0];
  const int c = b == o[0] ? o[1] : o[0];
  ixx1 = px[a], iyy1 = py[a];
  ixx2 = px[b], iyy2 = py[b];
  ixx3 = px[c], iyy3 = py[c];
}

namespace scanedges {

// The rows of one half of the current triangle: t from `from` in steps of
// 1.0 while t <= to and t < 800; each row in the window's painted rows takes
// the x of the long edge A-C and of the half's own edge.
template <class Edge>
void HalfRows(double xA, double yA, double xC, double yC, double from, double to, bool longIsLeft,
              Edge other) {
  const int64_t first = (int64_t)iVdWy0 + 16;
  if (!(from <= to)) return;
  // Whole steps that cannot reach a painted row are skipped in one go; the
  // rows keep the fraction of the starting y.
  double t = from;
  if (t < (double)first - 1) t += std::floor((double)first - 1 - t);
  for (; t <= to && t < P3Rows; t += 1.0) {
    const int64_t row = (int64_t)t;
    if (row < first || row >= iVdWy1 || row < 0 || row >= P3Rows) continue;
    const double ac = xA + (t - yA) * (xC - xA) / (yC - yA);
    const double ot = other(t);
    P3SpanBuf[row][0] = longIsLeft ? ac : ot;
    P3SpanBuf[row][1] = longIsLeft ? ot : ac;
  }
}

}  // namespace scanedges

void P3TriLower(double xA, double yA, double xC, double yC, double xB, double yB) {
  const double acB = xA + (yB - yA) * (xC - xA) / (yC - yA);
  scanedges::HalfRows(xA, yA, xC, yC, yB, yA, acB <= xB,
                      [&](double t) { return xA + (t - yA) * (xB - xA) / (yB - yA); });
}

void P3TriUpper(double xA, double yA, double xC, double yC, double xB, double yB) {
  const double acB = xA + (yB - yA) * (xC - xA) / (yC - yA);
  scanedges::HalfRows(xA, yA, xC, yC, yC, yB, acB <= xB,
                      [&](double t) { return xB + (t - yB) * (xC - xB) / (yC - yB); });
}

int P3FillTri(double x1, double y1, double x2, double y2, double x3, double y3) {
  P3GetMM(x1, y1, x2, y2, x3, y3);
  P3Reorder(x1, y1, x2, y2, x3, y3);
  // A row a point lies in; the three are compared as whole rows.
  auto row = [](double y) { return std::trunc(y); };
  if (row(iyy2) != row(iyy1)) P3TriLower(ixx1, iyy1, ixx3, iyy3, ixx2, iyy2);
  if (row(iyy3) != row(iyy2)) P3TriUpper(ixx1, iyy1, ixx3, iyy3, ixx2, iyy2);
  return 1;
}

int P3PtLnkMAF(double x1, double y1, double x2, double y2, unsigned char c) {
  using namespace scanedges;
  if (P3TraceSw == 1) {
    PrnLabelNum("P3PtLnkMAF.Top1.x1=", x1);
    TraceNumber(",y1=", y1);
    TraceNumber(",x2=", x2);
    TraceNumber(",y2=", y2);
  }
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return 1;
  const int L = iVdWx0, R = iVdWx1;
  const int64_t T = (int64_t)iVdWy0 + 16, B = iVdWy1;
  if (std::fabs(y2 - y1) <= std::fabs(x2 - x1)) {
    if (x2 <= x1) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    uint32_t s, e;
    if (!ClipColumns(x1, x2, &s, &e)) return 1;
    const int r1 = RowOf(y1);
    if (r1 < P3Rows && r1 == RowOf(y2) && std::trunc(y1) == std::trunc(y2)) {
      P3AL(r1, s, e, c);
      return 1;
    }
    int count = 0;
    for (int64_t x = s; x <= (int64_t)e && count < 2 * P3FrameCols; x++, count++) {
      const double yv = ((double)x - x1) * (y2 - y1) / (x2 - x1) + y1;
      const int row = RowOf(yv);
      if (row < P3Rows) P3PLMF(row, (uint32_t)x, c);
    }
    return 1;
  }
  if (y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if ((y1 < T && y2 < T) || (y1 >= B && y2 >= B)) return 1;
  const int64_t s = y1 < T ? T : (int64_t)y1;
  const int64_t e = y2 >= B ? B - 1 : (int64_t)y2;
  for (int64_t y = s < 0 ? 0 : s; y <= e && y < P3Rows; y++) {
    const double xv = ((double)y - y1) * (x2 - x1) / (y2 - y1) + x1;
    if (!(xv > -1e9 && xv < 1e9)) continue;
    const int64_t col = (int64_t)xv;
    if (L <= col && col < R) P3PLMF((int)y, (uint32_t)col, c);
  }
  return 1;
}

namespace scanedges {

// What is left of span (s, e) once columns x1 to x2 are cut out of it: up to
// two pieces, which keep the cut's own end columns.
int CutSpan(uint32_t s, uint32_t e, uint32_t x1, uint32_t x2, uint32_t* out) {
  if (x2 < s) return out[0] = s, out[1] = e, 2;
  if (x1 <= s && s <= x2 && x2 <= e) return out[0] = x2, out[1] = e, 2;
  if (x1 >= s && x2 <= e) return out[0] = s, out[1] = x1, out[2] = x2, out[3] = e, 4;
  if (s <= x1 && x1 <= e && e <= x2) return out[0] = s, out[1] = x1, 2;
  if (x1 <= s && x2 >= e) return 0;
  if (x1 > e) return out[0] = s, out[1] = e, 2;
  return 0;
}

// The spans of row y without columns x1 to x2, into vals (and their colours
// into cols when given); the number of values written.
int CutRow(int y, uint32_t x1, uint32_t x2, uint32_t* vals, unsigned char* cols) {
  int n = 0;
  const P3SpanRow& r = iP3MA[y];
  for (int i = 0; i < r.n; i += 2) {
    if (n >= P3SpanUse) {
      PrnLabelNum("ErP3CopyCut12.", 2);
      break;
    }
    uint32_t piece[4];
    const int m = CutSpan(r.v[i], r.v[i + 1], x1, x2, piece);
    if (m == 4 && n >= P3SpanUse - 2) {
      PrnLabelNum("ErP3CopyCut12.", 4);
      break;
    }
    for (int k = 0; k < m; k++) {
      if (cols) cols[n] = r.col[i];
      vals[n++] = piece[k];
    }
  }
  return n;
}

}  // namespace scanedges

int P3CopyCut12(int y, uint32_t x1, uint32_t x2) {
  if (y < 0 || y >= P3Rows) return 0;
  return scanedges::CutRow(y, x1, x2, iP3TMA, nullptr);
}

void P3CutX(uint32_t x1, uint32_t ya, uint32_t x2, uint32_t yb) {
  for (uint32_t y = ya; y <= yb && y < (uint32_t)P3Rows; y++) {
    uint32_t vals[P3SpanValues];
    unsigned char cols[P3SpanValues];
    const int n = scanedges::CutRow((int)y, x1, x2, vals, cols);
    P3SpanRow& r = iP3MA[y];
    memcpy(r.v, vals, sizeof(uint32_t) * (size_t)n);
    memcpy(r.col, cols, (size_t)n);
    r.n = n;
    P3FrameRow& f = iP3MAF[y];
    for (int i = 0; i < f.n; i++)
      if (x1 < f.x[i] && f.x[i] <= x2) f.x[i] = P3Erased;
  }
}

int P3ClipRc(uint32_t x1, uint32_t y1, uint32_t x2, uint32_t y2) {
  const uint32_t W = (uint32_t)iVdmx, H = (uint32_t)iVdmy;
  if (x1 >= W) return PrnLabelNum("ErP3ClipRc.x1", x1), 0;
  if (x2 >= W) return PrnLabelNum("ErP3ClipRc.x2", x2), 0;
  if (y1 >= H) return PrnLabelNum("ErP3ClipRc.y1", y1), 0;
  if (y2 >= H) return PrnLabelNum("ErP3ClipRc.y2", y2), 0;
  if (y1 >= 1) P3ClYL(0, y1);
  if (H - 1 >= y2) P3ClYL(y2, H - 1);
  if (x1 >= 1) P3CutX(0, y1, x1, y2);
  if (W - 1 >= x2) P3CutX(x2, y1, W, y2);
  return 1;
}

void ShwP3MA(int y) {
  if (y < 0 || y >= P3Rows) return;
  PrnLabelNum("ShwP3MA.Y=", y);
  TraceNumber(",Lim=", iP3MA[y].n);
  for (int i = 0; i < iP3MA[y].n; i++) PrnLabelNum("iP3MA[Y][adr]=", iP3MA[y].v[i]);
}

void ShwP3TMA() {
  PrnLabelNum("ShwP3TMA=", 0);
  for (int i = 0; i < 6; i++) PrnLabelNum("iP3TMA[adr]=", iP3TMA[i]);
}
