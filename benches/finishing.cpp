// Finishing the element table over all strokes: elements of different
// strokes that continue each other are merged, the table is packed, the ends
// are rounded to whole cells (and, when asked, stretched along the ink and
// squared to the axes), very short elements are dropped and everything is
// shifted by the output shift.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "benches/benches.h"

GPt walkpt;

namespace finishing {

int Trunc(double v) {
  if (!(v > -30000)) return -30000;
  if (!(v < 30000)) return 30000;
  return (int)v;
}

// The direction code from a to b at search radius 2; the tracer's point,
// previous point and radius are as they were.
int Dir(int ax, int ay, int bx, int by) {
  int16_t kr = pltradius, kx = px, ky = py, kpx = pprevx, kpy = pprevy;
  pltradius = 2;
  pprevx = (int16_t)ax;
  pprevy = (int16_t)ay;
  px = (int16_t)bx;
  py = (int16_t)by;
  int d = (int)std::trunc(pltdir());
  pltradius = kr;
  px = kx;
  py = ky;
  pprevx = kpx;
  pprevy = kpy;
  return d;
}

// The walks step along x for a direction near the x axis, else along y.
bool AlongX(int d) { return (d >= 0 && d < 125) || (d > 374 && d < 625) || (d > 874 && d <= 1000); }

}  // namespace finishing

void plnfinish() {
  const int32_t end = PLNLEN < PlnMax ? PLNLEN : PlnMax;
  for (int32_t i = plnfirst; i < end; i++)
    for (int32_t j = plnfirst; j < end; j++) {
      int32_t a = plnactive(i), b = plnactive(j);
      if (a != 0 && b != 0 && b > a) plnpair(a, b);
    }
  plncompact();
  if (snapscore != 0 || shortlen != 0) {
    for (int32_t i = plnfirst; i < PLNLEN && i < PlnMax; i++) {
      if (plndeleted(i)) continue;   // only in a table that could not be packed
      PlnElem& e = pln[i];
      double x1 = finishing::Trunc(e.x1 + 0.5), y1 = finishing::Trunc(e.y1 + 0.5);
      double x2 = finishing::Trunc(e.x2 + 0.5), y2 = finishing::Trunc(e.y2 + 0.5);
      if (snapscore != 0) plnsnap(&x1, &y1, &x2, &y2);
      e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
      if (shortlen != 0 && plnshort(x1, y1, x2, y2)) {
        e.y3 = DeletedMark;
        e.link = 0;
      }
    }
  }
  if (!plncompact()) {
    BenchSay(false, "ov.PLNLEN-01 ");
    return;
  }
  if (axisround != 0) plnaxisall();
  for (int32_t i = plnfirst; i < PLNLEN && i < PlnMax; i++) pltshift(i);
}

void plnpair(int32_t i, int32_t j) {
  double d = std::fabs(pln[i].x1 - pln[j].x1) + std::fabs(pln[i].y1 - pln[j].y1);
  if (plnlen1(i) * 3 < d && plnlen1(j) * 3 < d) return;
  if (plnmerge(i, j) == 1) {
    int32_t kept = plnmergeapply(i, j);
    if (drawelems == 1) DrawElement(kept);
  }
}

// A table whose live elements would pass slot 998 is left as it is, unpacked,
// and the answer is 0.
int plncompact() {
  int32_t end = PLNLEN < PlnMax ? PLNLEN : PlnMax;
  int32_t live = 0;
  for (int32_t i = plnfirst; i < end; i++)
    if (!plndeleted(i)) live++;
  if (plnfirst + live > 998) return 0;
  int32_t w = plnfirst;
  for (int32_t i = plnfirst; i < end; i++) {
    if (plndeleted(i)) {
      pln[i].link = 0;
      pln[i].y3 = 0;
      continue;
    }
    PlnElem e = pln[i];
    e.link = 0;
    pln[w++] = e;
  }
  PLNLEN = w;
  return 1;
}

int plnshort(double x1, double y1, double x2, double y2) {
  return std::fabs(x2 - x1) + std::fabs(y2 - y1) <= shortlen ? 1 : 0;
}

void plnsnap(double* x1, double* y1, double* x2, double* y2) {
  using namespace finishing;
  const int ax = Trunc(*x1), ay = Trunc(*y1), bx = Trunc(*x2), by = Trunc(*y2);
  inkextend(ax, ay, bx, by, snapscore);
  *x2 = Trunc(walkpt.x);
  *y2 = Trunc(walkpt.y);
  inkextend(bx, by, ax, ay, snapscore);
  *x1 = Trunc(walkpt.x);
  *y1 = Trunc(walkpt.y);
}

int plnends(double x, double y) {
  int n = 0;
  for (int32_t i = plnfirst; i < PLNLEN && i < PlnMax; i++) {
    if (plndeleted(i)) continue;
    if (pln[i].x1 == x && pln[i].y1 == y) n++;
    if (pln[i].x2 == x && pln[i].y2 == y) n++;
  }
  return n;
}

void plnmoveends(GPt from, GPt to) {
  for (int32_t i = plnfirst; i < PLNLEN && i < PlnMax; i++) {
    if (plndeleted(i)) continue;
    if (pln[i].x1 == from.x && pln[i].y1 == from.y) pln[i].x1 = to.x, pln[i].y1 = to.y;
    if (pln[i].x2 == from.x && pln[i].y2 == from.y) pln[i].x2 = to.x, pln[i].y2 = to.y;
  }
}

void plnaxis(int32_t i) {
  using namespace finishing;
  PlnElem& e = pln[i];
  int d = Dir(Trunc(e.x2), Trunc(e.y2), Trunc(e.x1), Trunc(e.y1));
  if (plnends(e.x1, e.y1) < plnends(e.x2, e.y2)) {
    std::swap(e.x1, e.x2);
    std::swap(e.y1, e.y2);
  }
  const int v = ((d % 500) + 500) % 500, u = axisround;
  const GPt old{e.x2, e.y2};
  GPt moved = old;
  if (v <= u || v >= 500 - u)
    moved.y = e.y1;
  else if (v >= 250 - u && v <= 250 + u)
    moved.x = e.x1;
  if (moved.x != old.x || moved.y != old.y) plnmoveends(old, moved);
}

void plnaxisall() {
  if (axisround == 0) return;
  for (int32_t i = plnfirst; i < PLNLEN && i < PlnMax; i++)
    if (!plndeleted(i)) plnaxis(i);
}

void pltshift(int32_t i) {
  const int16_t sx = (int16_t)OutShiftX;
  PlnElem& e = pln[i];
  e.x1 += sx;
  e.x2 += sx;
  e.y1 += OutShiftY;
  e.y2 += OutShiftY;
  if (!plnstraight(i)) {
    e.x3 += sx;
    e.y3 += OutShiftY;
  }
}

int dirprobe(int x, int y, int dir) {
  struct Probe {
    int dx, dy, score;
  };
  static const Probe kFlat[] = {{0, 0, 10}, {0, -1, 6}, {0, 1, 6}, {0, -2, 2}, {0, 2, 2}};
  static const Probe kRising[] = {{0, 0, 10}, {1, -1, 6}, {-1, 1, 6}, {0, 1, 4},  {0, -1, 4}, {1, 0, 4},  {-1, 0, 4},
                                  {2, -2, 2}, {-2, 2, 2}, {1, -2, 2}, {-1, 2, 2}, {2, -1, 2}, {-2, 1, 2}};
  static const Probe kSteep[] = {{0, 0, 10}, {1, 0, 6}, {-1, 0, 6}, {2, 0, 2}, {-2, 0, 2}};
  static const Probe kFalling[] = {{0, 0, 10}, {1, 1, 6},   {-1, -1, 6}, {0, 1, 4},  {0, -1, 4}, {1, 0, 4},  {-1, 0, 4},
                                   {2, 2, 2},  {-2, -2, 2}, {1, 2, 2},   {-1, -2, 2}, {2, 1, 2}, {-2, -1, 2}};
  int h = dir > 500 ? dir - 500 : dir;
  const Probe* p;
  int n;
  if (h < 62 || h >= 437)
    p = kFlat, n = 5;
  else if (h < 187)
    p = kRising, n = 13;
  else if (h < 312)
    p = kSteep, n = 5;
  else
    p = kFalling, n = 13;
  for (int k = 0; k < n; k++) {
    int v = pltcell(x + p[k].dx, y + p[k].dy);
    if (v == 2 || v == 3) {
      px = (int16_t)(x + p[k].dx);
      py = (int16_t)(y + p[k].dy);
      return p[k].score;
    }
  }
  return 0;
}

int inkwalk(int x1, int y1, int x2, int y2, int minscore, int maxmiss) {
  using namespace finishing;
  const int16_t kr = pltradius, kx = px, ky = py, kpx = pprevx, kpy = pprevy;
  const int d = Dir(x1, y1, x2, y2);
  const bool alongX = AlongX(d);
  const int from = alongX ? x1 : y1, to = alongX ? x2 : y2;
  const int step = to > from ? 1 : -1;
  int misses = 0, ok = 1;
  if (from != to)
    for (int t = from;; t += step) {
      int x, y;
      if (alongX) {
        x = t;
        y = y1 + (int)std::trunc((double)(t - x1) * (y2 - y1) / (x2 - x1));
      } else {
        y = t;
        x = x1 + (int)std::trunc((double)(t - y1) * (x2 - x1) / (y2 - y1));
      }
      if (dirprobe(x, y, d) < minscore) misses++;
      walkpt = {(double)px, (double)py};
      if (misses >= maxmiss && misses > 0) {
        ok = 0;
        break;
      }
      if (t == to) break;
    }
  pltradius = kr;
  px = kx;
  py = ky;
  pprevx = kpx;
  pprevy = kpy;
  return ok;
}

int inkextend(int x1, int y1, int x2, int y2, int minscore) {
  using namespace finishing;
  const int16_t kr = pltradius, kx = px, ky = py, kpx = pprevx, kpy = pprevy;
  const int d = Dir(x1, y1, x2, y2);
  const bool alongX = AlongX(d);
  walkpt = {(double)x2, (double)y2};
  const int from = alongX ? x1 : y1, to = alongX ? x2 : y2;
  int gone = 0;
  if (from != to) {
    const int step = to > from ? 1 : -1;
    const int limit = step > 0 ? 7 : 5;
    for (int k = 1; k <= limit; k++) {
      int t = to + k * step, x, y;
      if (alongX) {
        x = t;
        y = y1 + (int)std::trunc((double)(t - x1) * (y2 - y1) / (x2 - x1));
      } else {
        y = t;
        x = x1 + (int)std::trunc((double)(t - y1) * (x2 - x1) / (y2 - y1));
      }
      if (dirprobe(x, y, d) < minscore) break;
      walkpt = {(double)px, (double)py};
      gone = k;
    }
  }
  pltradius = kr;
  px = kx;
  py = ky;
  pprevx = kpx;
  pprevy = kpy;
  return gone;
}
