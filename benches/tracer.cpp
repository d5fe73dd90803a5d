// The raster tracer: strokes of ink cells followed cell by cell into the
// point chain, the cell searches the later stages share, and the
// segmentation of a finished chain into short straight and arc elements.
#include <cmath>
#include <cstdlib>

#include "benches/benches.h"

int16_t px, py, pprevx, pprevy;
int16_t pltradius = 1;
int16_t plx[20], ply[20];
int16_t pltcandn;
int16_t plax[ChainMax], play[ChainMax], plang[ChainMax];
int32_t pltresume;
int16_t segstart, segprevend, segend, segspan, inkscore;

namespace tracer {

// Adds a candidate; false once the list holds its 19.
bool AddCand(int& n, int x, int y) {
  if (n >= 19) return false;
  plx[n] = (int16_t)x;
  ply[n] = (int16_t)y;
  n++;
  plx[n] = ply[n] = -1;
  return n < 19;
}

// The ring at the search radius (r > 1), cells of value v, in four runs; the
// position after a hit is passed over.
int Ring(int v) {
  int n = 0, r = pltradius;
  plx[0] = ply[0] = -1;
  struct Run {
    int x0, y0, dx, dy, len;
  } const runs[4] = {
      {-r, -r, 1, 0, 2 * r + 1}, {-r, r, 1, 0, 2 * r + 1}, {-r, -r + 1, 0, 1, 2 * r - 1}, {r, -r + 1, 0, 1, 2 * r - 1}};
  for (const Run& run : runs)
    for (int k = 0; k < run.len; k++) {
      int x = px + run.x0 + k * run.dx, y = py + run.y0 + k * run.dy;
      if (pltcell(x, y) != v) continue;
      if (!AddCand(n, x, y)) return n;
      k++;
    }
  return n;
}

// A chain index held to the chain.
int Ix(int i) { return i < 0 ? 0 : i >= ChainMax ? ChainMax - 1 : i; }
int CX(int i) { return plax[Ix(i)]; }
int CY(int i) { return play[Ix(i)]; }

int Fold(int d) {
  while (d <= 0) d += 999;
  while (d >= 1000) d -= 999;
  return d;
}

// The average of plang over [s, e) unwrapped about the direction before it.
int Average(int s, int e) {
  if (s >= e) {
    BenchSay(false, " ER.0.div.arcang ");
    return -1;
  }
  int R = plang[Ix(s - 1)];
  long sum = 0;
  for (int i = s; i < e; i++) {
    int v = plang[Ix(i)];
    if (i > s) {
      if (R <= 250 && v >= 750) v -= 998;
      if (R >= 750 && v <= 250) v += 998;
    }
    sum += v;
  }
  return (int)(sum / (e - s));
}

// Rounded as the tracer rounds: 0.5 added, then truncated.
int Round(double v) {
  v += 0.5;
  if (!(v > -30000)) return -30000;
  if (!(v < 30000)) return 30000;
  return (int)v;
}

// The step offset of the directed step for g in the first quadrant.
void StepOffset(int g, int len, int* dx, int* dy) {
  static const int kBounds[12] = {21, 31, 62, 63, 94, 104, 146, 156, 187, 219, 229, 251};
  static const int kOff[3][12][2] = {
      {{1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 1}},
      {{2, 0}, {2, 0}, {2, 1}, {2, 1}, {2, 1}, {2, 2}, {2, 2}, {2, 2}, {1, 2}, {1, 2}, {0, 2}, {0, 2}},
      {{3, 0}, {3, 1}, {3, 1}, {3, 1}, {3, 2}, {3, 2}, {3, 3}, {2, 3}, {2, 3}, {1, 3}, {1, 3}, {0, 3}}};
  if (len >= 4) {
    *dx = (int)std::trunc(std::cos(g * 0.00628) * len);
    *dy = (int)std::trunc(std::sin(g * 0.00628) * len);
    return;
  }
  *dx = *dy = 0;
  if (len < 1) return;
  int c = 0;
  while (c < 11 && g >= kBounds[c]) c++;
  *dx = kOff[len - 1][c][0];
  *dy = kOff[len - 1][c][1];
}

}  // namespace tracer

// ---------------------------------------------------------------------------
// The driver and the strokes.

void plttrace() {
  pltresume = 0;
  while (pltfind()) {
    pltrowend();
    if (!pltstart()) {
      pltvisit(px, py);
      pltlone();
      continue;
    }
    pltvisit(plax[1], play[1]);
    pltvisit(plax[2], play[2]);
    while (pltstep())
      if (showsteps == 1) RedrawGrid();
    if (pltcandn == 0) pltseg();
  }
}

int pltfind() {
  if (pltw <= 0 || plth <= 0) return 0;
  int64_t end = (int64_t)pltw * plth;
  if (end > PltRasReach) end = PltRasReach;
  for (int64_t i = pltresume < 0 ? 0 : pltresume; i < end; i++) {
    if ((pltras[i] & 15) != 2) continue;
    px = (int16_t)(i % pltw - pltxoff);
    py = (int16_t)(plth - i / pltw - pltyoff - 1);
    pltresume = (int32_t)(i + 1);
    return 1;
  }
  pltresume = (int32_t)end;
  return 0;
}

void pltrowend() {
  while (px < pltw && pltcell(px + 1, py) == 2) px++;
}

int pltstart() {
  for (int r = 1; r <= 4; r++) {
    int16_t keep = pltradius;
    pltradius = (int16_t)r;
    int n = pltnbr();
    pltradius = keep;
    if (n == 0) continue;
    plax[1] = px;
    play[1] = py;
    plang[1] = 0;
    plax[2] = plx[0];
    play[2] = ply[0];
    pprevx = px;
    pprevy = py;
    px = plx[0];
    py = ply[0];
    plang[2] = (int16_t)pltdir();
    plax[0] = 3;
    return 1;
  }
  return 0;
}

int pltstep() {
  using namespace tracer;
  int16_t keep = pltradius;
  int n = pltnbr();
  pltcandn = (int16_t)n;
  bool moved = false;
  if (n == 1) {
    px = plx[0];
    py = ply[0];
    moved = true;
  } else {
    for (int len = 1; len <= 4 && !moved; len++)
      if (len == 1 || aheadtries >= len) moved = pltahead(len) != 0;
    if (!moved && n >= 2) {
      px = plx[0];
      py = ply[0];
      moved = true;
    }
    if (!moved) {
      int tries = radiustries - 1 < 3 ? radiustries - 1 : 3;
      for (int t = 0; t < tries && !moved; t++) {
        pltradius++;
        if (pltnbr() > 0) {
          px = plx[0];
          py = ply[0];
          moved = true;
        }
      }
    }
  }
  if (!moved) {
    pltradius = keep;
    return 0;
  }
  pltvisit(px, py);
  int c = plax[0];
  int dir = 0;
  if (c >= 2) {
    pprevx = plax[Ix(c - 1)];
    pprevy = play[Ix(c - 1)];
    dir = (int)std::trunc(pltdir());
  }
  pltaccum(dir);
  pltradius = keep;
  return 1;
}

int pltnbr() {
  using namespace tracer;
  if (pltradius > 1) return Ring(2);
  int n = 0;
  plx[0] = ply[0] = -1;
  auto ink = [](int x, int y) { return pltcell(x, y) == 2; };
  const int x = px, y = py;
  // East, north-east, north, north-west, west, south-west, south, south-east;
  // a diagonal only where neither orthogonal beside it is ink.
  const int kDirs[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (const auto& d : kDirs) {
    if (!ink(x + d[0], y + d[1])) continue;
    if (d[0] != 0 && d[1] != 0 && (ink(x + d[0], y) || ink(x, y + d[1]))) continue;
    if (!AddCand(n, x + d[0], y + d[1])) break;
  }
  return n;
}

int pltnbrv() {
  using namespace tracer;
  if (pltradius > 1) return Ring(3);
  int n = 0;
  plx[0] = ply[0] = -1;
  const int kDirs[8][2] = {{0, 1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {0, -1}, {1, -1}};
  for (const auto& d : kDirs)
    if (pltcell(px + d[0], py + d[1]) == 3 && !AddCand(n, px + d[0], py + d[1])) break;
  return n;
}

double pltdir() {
  const int Px = pprevx, Py = pprevy, Cx = px, Cy = py;
  if (pltradius == 1) {
    if (Py == Cy) return Px < Cx ? 1 : 500;
    if (Px == Cx) return Py < Cy ? 250 : 750;
    if (Px < Cx) return Py < Cy ? 125 : 875;
    return Py < Cy ? 375 : 625;
  }
  int dx = Cx - Px, dy = Cy - Py;
  if (dx == 0) return dy > 0 ? 250 : 750;
  if (dy == 0) return dx > 0 ? 1 : 500;
  double d = std::atan2((double)dy, (double)dx) * 499 / 3.1416;
  if (d < 0) d += 999;
  return d + 1;
}

int pltahead(int len) {
  int n = plax[0];
  if (n <= 0 || n >= ChainMax) return 0;
  int a = arcang(avgsteps);
  if (a == -1) return 0;
  return pltdirstep(plax[n - 1], play[n - 1], a, len);
}

int pltdirstep(int x, int y, int dir, int len) {
  using namespace tracer;
  // An unwrapped average can lie outside 0 to 999: folded back first.
  while (dir < 0) dir += 999;
  while (dir >= 1000) dir -= 999;
  int q = 1, g = dir;
  if (dir >= 250 && dir < 500) {
    g = 500 - dir;
    q = 2;
  }
  if (g >= 500 && g < 750) {
    g -= 500;
    q = 3;
  }
  if (g >= 750 && g < 1000) {
    g = 1000 - g;
    q = 4;
  }
  int dx, dy;
  StepOffset(g, len, &dx, &dy);
  if (q == 2) dx = -dx;
  if (q == 3) dx = -dx, dy = -dy;
  if (q == 4) dy = -dy;
  const int tx = x + dx, ty = y + dy;
  int h = dir > 500 ? dir - 500 : dir;
  struct Probe {
    int dx, dy, score;
  };
  static const Probe kFlat[] = {{0, 0, 10}, {0, -1, 5}, {0, 1, 5}};
  static const Probe kRising[] = {{0, 0, 10}, {1, -1, 5}, {-1, 1, 5}, {0, 1, 4}, {0, -1, 4}, {1, 0, 4}, {-1, 0, 4}};
  static const Probe kSteep[] = {{0, 0, 10}, {1, 0, 5}, {-1, 0, 5}};
  static const Probe kFalling[] = {{0, 0, 10}, {1, 1, 5}, {-1, -1, 5}, {0, 1, 4}, {0, -1, 4}, {1, 0, 4}, {-1, 0, 4}};
  const Probe* probes;
  int count;
  if (h < 62 || h >= 437) {
    probes = kFlat;
    count = 3;
  } else if (h < 187) {
    probes = kRising;
    count = 7;
  } else if (h < 312) {
    probes = kSteep;
    count = 3;
  } else {
    probes = kFalling;
    count = 7;
  }
  for (int k = 0; k < count; k++) {
    int cx = tx + probes[k].dx, cy = ty + probes[k].dy;
    if (pltcell(cx, cy) == 2) {
      px = (int16_t)cx;
      py = (int16_t)cy;
      return probes[k].score;
    }
  }
  return 0;
}

int arcang(int k) {
  int n = plax[0];
  if (n <= 2 || n >= ChainMax) return -1;
  if (n == 3) return plang[2];
  int s = n - k;
  if (s < 3) s = 3;
  if (s >= n) return plang[n - 1];
  return tracer::Average(s, n);
}

int arcang1(int k) {
  int n = plax[0];
  if (n <= 2 || n >= ChainMax) return -1;
  if (n == 3) return plang[2];
  if (k > n) k = n;
  if (k == 3) return plang[2];
  return tracer::Average(3, k);
}

int arcang2(int from, int len) {
  int n = plax[0];
  if (n <= 2 || n >= ChainMax) return -1;
  if (n == 3) return plang[2];
  if (from >= n) return -1;
  int s = from < 3 ? 3 : from;
  int e = from + len;
  if (e > n) e = n;
  if (s >= e) e = s + 1;
  if (e > n) e = n;
  return tracer::Average(s, e);
}

int pltnear(int x, int y, int reach) {
  auto ink = [](int cx, int cy) {
    int v = pltcell(cx, cy);
    return v == 2 || v == 3;
  };
  auto take = [](int cx, int cy, int score) {
    px = (int16_t)cx;
    py = (int16_t)cy;
    return score;
  };
  if (ink(x, y)) return take(x, y, 10);
  if (reach <= 0) return 0;
  static const int kRing1[8][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  for (const auto& d : kRing1)
    if (ink(x + d[0], y + d[1])) return take(x + d[0], y + d[1], 5);
  if (reach <= 1) return 0;
  static const int kRing2[16][2] = {{-2, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-2, 2}, {2, -2}, {2, -1}, {2, 0},
                                    {2, 1},   {2, 2},   {-1, -2}, {0, -2}, {1, -2}, {-1, 2}, {0, 2}, {1, 2}};
  for (const auto& d : kRing2)
    if (ink(x + d[0], y + d[1])) return take(x + d[0], y + d[1], 3);
  if (reach <= 2) return 0;
  // Ring 3 anticlockwise from (x + 3, y - 3).
  for (int dy = -3; dy <= 3; dy++)
    if (ink(x + 3, y + dy)) return take(x + 3, y + dy, 1);
  for (int dx = 2; dx >= -3; dx--)
    if (ink(x + dx, y + 3)) return take(x + dx, y + 3, 1);
  for (int dy = 2; dy >= -3; dy--)
    if (ink(x - 3, y + dy)) return take(x - 3, y + dy, 1);
  for (int dx = -2; dx <= 2; dx++)
    if (ink(x + dx, y - 3)) return take(x + dx, y - 3, 1);
  return 0;
}

void pltaccum(int dir) {
  int n = plax[0];
  if (n < 1) n = 1;
  if (n >= ChainMax) n = ChainMax - 1;
  plax[n] = px;
  play[n] = py;
  plang[n] = (int16_t)dir;
  if (n + 1 < ChainMax) {
    plax[0] = (int16_t)(n + 1);
  } else {
    plax[0] = (int16_t)n;
    BenchSay(false, " ov.plax.pltaccum ret!");
  }
}

void pltclear() { plax[0] = 1; }

void pltshowcand() {
  BenchSay(false, " plx,y_==");
  BenchSay(false, "(px,y)(%d,", px);
  BenchSay(false, "%d)", py);
  for (int i = 0; i < 20 && plx[i] != -1; i++) {
    BenchSay(false, "%d ", plx[i]);
    BenchSay(false, "%d ;", ply[i]);
  }
}

void pltshowchain() {
  BenchSay(false, " plax,y_,plang_==");
  for (int i = 1; i < plax[0] && i < ChainMax; i++) {
    BenchSay(false, "%d ", plax[i]);
    BenchSay(false, "%d ", play[i]);
    BenchSay(false, "%d;", plang[i]);
  }
}

// ---------------------------------------------------------------------------
// Segmentation of the chain.

int dirdiff(int i, int j) { return dirclose(plang[tracer::Ix(i)], plang[tracer::Ix(j)], -1); }

// The turn between two codes when tol is -1, else 1 when it is within tol.
int dirclose(int a, int b, int tol) {
  using namespace tracer;
  int d = std::abs(Fold(b) - Fold(a));
  if (d >= 500) d = 1000 - d;
  return tol < 0 ? d : d <= tol ? 1 : 0;
}

int inkline(double x1, double y1, double x2, double y2) {
  using namespace tracer;
  int mid = pltnear(Round((x1 + x2) / 2), Round((y1 + y2) / 2), 3);
  int one = pltnear(Round((2 * x1 + x2) / 3), Round((2 * y1 + y2) / 3), 3);
  int two = pltnear(Round((x1 + 2 * x2) / 3), Round((y1 + 2 * y2) / 3), 3);
  inkscore = (int16_t)(2 * mid + one + two);
  return inkscore >= inkmin ? 1 : 0;
}

int arcflat(int s, int e, int mid, double tol) {
  using namespace tracer;
  double ax = CX(s) - CX(mid), ay = CY(s) - CY(mid), bx = CX(e) - CX(mid), by = CY(e) - CY(mid);
  double ab = (ax * ax + ay * ay) * (bx * bx + by * by);
  if (ab == 0) return 1;
  return std::fabs(ax * by - ay * bx) / std::sqrt(ab) <= tol ? 1 : 0;
}

int arcinside(int s, int e, int mid) {
  using namespace tracer;
  long d1 = (long)(CX(mid) - CX(s)) * (CX(e) - CX(s)) + (long)(CY(mid) - CY(s)) * (CY(e) - CY(s));
  if (d1 <= 0) return 1;
  long d2 = (long)(CX(mid) - CX(e)) * (CX(s) - CX(e)) + (long)(CY(mid) - CY(e)) * (CY(s) - CY(e));
  return d2 <= 0 ? 1 : 0;
}

int segkind(int s, int e, int mid) {
  using namespace tracer;
  if (std::abs(CX(e) - CX(s)) + std::abs(CY(e) - CY(s)) < 1) return 2;
  if (e - s <= segminspan) return 0;
  if (arcflat(s, e, mid, arcdev)) return 0;
  if (arcinside(s, e, mid)) return 0;
  return 1;
}

int segsmooth(int s, int e) {
  using namespace tracer;
  if (s < 2) s = 2;
  if (e <= s) {
    segend = segspan = (int16_t)s;
    return plang[Ix(s)];
  }
  int i = e - 3;
  for (;;) {
    int f = s + 2 > i ? s + 1 : i;
    if (f < 2) f = 2;
    int w = i + turnwin < e ? i + turnwin : e;
    bool sharp = false;
    for (int j = f; j < w; j++) {
      if (j == s || j == s + 1 || j == 2) continue;
      if (dirdiff(j - 1, j) > turnmax) {
        sharp = true;
        break;
      }
    }
    if (sharp) {
      i--;
      if (i < s) {
        segend = (int16_t)(s + 1);
        segspan = (int16_t)s;
        return plang[Ix(s + 1)];
      }
      continue;
    }
    if (w <= f) {
      segend = (int16_t)(s + 1);
      segspan = (int16_t)f;
      return plang[Ix(s + 1)];
    }
    int r = arcang2(f, w - f);
    segend = (int16_t)(w - 1);
    segspan = (int16_t)f;
    return r;
  }
}

int segagree(int m, int k, int e) {
  using namespace tracer;
  int16_t kr = pltradius, kx = px, ky = py, kpx = pprevx, kpy = pprevy;
  pltradius = 2;
  px = (int16_t)CX(e);
  py = (int16_t)CY(e);
  pprevx = (int16_t)CX(m);
  pprevy = (int16_t)CY(m);
  int d = (int)std::trunc(pltdir());
  pltradius = kr;
  px = kx;
  py = ky;
  pprevx = kpx;
  pprevy = kpy;
  if (dirclose(k, d, dirtol)) return 0;
  if (segtol == 0) return 1;
  if (e - m <= dirspan && std::abs(CX(e) - CX(m)) <= segtol && std::abs(CY(e) - CY(m)) <= segtol) return 0;
  return 1;
}

int segbestend(int b, int e) {
  using namespace tracer;
  if (b <= 0) return e;
  int16_t keep = inkmin;
  inkmin = 3;
  int best = e, score = 0;
  for (int k = e; k >= e - 2 && k > b; k--) {
    inkline(CX(b), CY(b), CX(k), CY(k));
    if (inkscore > score) {
      score = inkscore;
      best = k;
    }
  }
  inkmin = keep;
  return score > 0 ? best : e;
}

int segturnend(int s, int e) {
  if (s + 4 >= e || segtol == 0) return 0;
  return dirdiff(e - 1, e) >= 110 ? 1 : 0;
}

namespace tracer {

// An element from chain point a to chain point b, an arc through chain point
// mid when kind is 1.
int32_t ChainElement(int a, int b, int mid, int kind, uint8_t mark) {
  if (kind == 1) return plnappend(CX(a), CY(a), CX(b), CY(b), CX(mid), CY(mid), mark);
  return plnappend(CX(a), CY(a), CX(b), CY(b), StraightMark, 0, mark);
}

}  // namespace tracer

void segnearsplit(int s, int e) {
  using namespace tracer;
  int n = plax[0];
  int dx = std::abs(CX(e) - CX(s)), dy = std::abs(CY(e) - CY(s));
  bool last = e == n - 1;
  if (dx <= neartol && dy <= neartol && !last) return;
  if (segprevend > segstart) {
    if (last && dx < neartol && dy < neartol) segprevend = (int16_t)e;
    int mid = (segstart + segprevend) / 2;
    ChainElement(segstart, segprevend, mid, segkind(segstart, segprevend, mid), 1);
  }
  segstart = (int16_t)e;
}

void pltlone() {
  if (lonepoint != 1) return;
  int n = pltnbrv();
  if (n == 0) return;
  const int x = px, y = py;
  for (int k = 0; k < n && k < 2; k++) {
    int32_t i = plnappend(x, y, plx[k], ply[k], StraightMark, 0, 0);
    if (drawelems == 1) DrawElement(i);
  }
}

void pltseg() {
  using namespace tracer;
  int n = plax[0];
  if (n <= 1) return;
  if (n > ChainMax) n = ChainMax;
  px = (int16_t)CX(1);
  py = (int16_t)CY(1);
  pltlone();
  const int32_t first = PLNLEN;
  int s = 1, e = 2;
  segstart = segprevend = 1;
  while (s < n) {
    bool corner = false, trim = true;
    if (segtol == 0) {
      if (s == 1 && e == 2 && n > 3 && dirdiff(2, 3) >= cornermin) {
        corner = true;
      } else if (s >= 3 && s + 1 < n && dirdiff(s, s + 1) >= cornermin) {
        e = s;
        corner = true;
      }
    }
    if (!corner) {
      for (;;) {
        e++;
        if (e >= n) {
          e = n - 1;
          segspan = (int16_t)s;
          trim = e - s > 4;
          break;
        }
        segsmooth(s, e);
        if (e - s <= 2) continue;
        e = segend;
        break;
      }
    }
    if (trim) {
      if (segturnend(s, e) == 1) e--;
      e = segbestend(segspan, e);
      if (showsteps == 1) DrawCellMarkerCol(CX(e), CY(e), 5);
    }
    if (nearsplit == 1) segnearsplit(s, e);
    int mid = (s + e) / 2;
    int kind = segkind(s, e, mid);
    if (kind != 2) {
      int32_t i = ChainElement(s == 1 ? 1 : s - 1, e, mid, kind, 0);
      if (showsteps == 1) DrawElementOnGrid(i);
      if (drawelems == 1) DrawElement(i);
    }
    if (s > 1 && segjoin != 0) {
      int32_t h = plnlive(PLNLEN - 1), l = plnlive(PLNLEN - 2);
      if (h != 0 && l != 0 && h != l && plnjoinable(h, l) && plnmerge(h, l) == 1) {
        int32_t kept = plnmergeapply(h, l);
        if (drawelems == 1) DrawElement(kept);
      }
    }
    segprevend = (int16_t)e;
    // Every segment moves the cursor on, whatever its end came to.
    s = e + 1 > s ? e + 1 : s + 1;
    e = s + 1;
  }
  if (n != 2) {
    px = (int16_t)CX(n - 1);
    py = (int16_t)CY(n - 1);
    pltlone();
    pltjoinrun(first, PLNLEN);
  }
}
