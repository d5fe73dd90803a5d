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
  if (tipjoin == 1) pltips(i, j);
  if (crossjoin == 1) pltcross(i, j, 2);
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

// ---------------------------------------------------------------------------
// Bridges between the tips of two elements that meet at about a right angle.

GPt tipa, tipb;
int16_t tipsidea, tipsideb;

namespace finishing {

GPt EndOf(int32_t i, int side) { return side == 1 ? GPt{pln[i].x1, pln[i].y1} : GPt{pln[i].x2, pln[i].y2}; }
void SetEnd(int32_t i, int side, GPt p) {
  if (side == 1)
    pln[i].x1 = p.x, pln[i].y1 = p.y;
  else
    pln[i].x2 = p.x, pln[i].y2 = p.y;
}

// The end of l on side F moved to E, unless that would leave l a point: an
// element that already runs through the crossing can be walked back onto its
// own other end.
void MoveEnd(int32_t l, int side, GPt e) {
  const GPt other = EndOf(l, 3 - side);
  if (other.x == e.x && other.y == e.y) return;
  SetEnd(l, side, e);
}

}  // namespace finishing

int plntips(int32_t a, int32_t b) {
  using namespace finishing;
  if (plnparallel(a, b, tipsin) != 0) return 0;
  if (plnlen1(a) < tipminlen || plnlen1(b) < tipminlen) return 0;
  double best = -1;
  for (int sa = 1; sa <= 2; sa++)
    for (int sb = 1; sb <= 2; sb++) {
      GPt p = EndOf(a, sa), q = EndOf(b, sb);
      double dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y);
      if (dx >= tipgap || dy >= tipgap) continue;
      if (best >= 0 && dx + dy >= best) continue;
      best = dx + dy;
      tipa = p;
      tipb = q;
      tipsidea = (int16_t)sa;
      tipsideb = (int16_t)sb;
    }
  if (best < 0) return 0;
  return lineint2(a, b);
}

void plt2tip(int32_t a, int32_t b, int arc) {
  using namespace finishing;
  const GPt X{(double)gint[0], (double)gint[1]};
  const GPt ta{std::trunc(tipa.x), std::trunc(tipa.y)}, tb{std::trunc(tipb.x), std::trunc(tipb.y)};
  double d1 = std::hypot(ta.x - X.x, ta.y - X.y), d2 = std::hypot(tb.x - X.x, tb.y - X.y);
  if (d1 == 0) d1 = 1;
  if (d2 == 0) d2 = 1;
  const double B = (d1 + d2) / 2;
  const GPt P1{X.x + (ta.x - X.x) * B / d1, X.y + (ta.y - X.y) * B / d1};
  const GPt P2{X.x + (tb.x - X.x) * B / d2, X.y + (tb.y - X.y) * B / d2};
  double x3 = StraightMark, y3 = 0;
  if (arc) {
    const GPt N{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
    double w = std::hypot(N.x - X.x, N.y - X.y);
    if (w == 0) w = 0.0001;
    const double k = B * B / w, root = std::sqrt(std::fmax(0.0, k * k - B * B));
    x3 = X.x + (N.x - X.x) * (k - root) / w;
    y3 = X.y + (N.y - X.y) * (k - root) / w;
  }
  if (PLNLEN >= PlnMax - 1) {
    BenchSay(false, "ov.pln.2tip ");
    return;
  }
  SetEnd(a, tipsidea, P1);
  SetEnd(b, tipsideb, P2);
  int32_t k = plnappend(P1.x, P1.y, P2.x, P2.y, x3, y3, 0);
  if (drawelems == 1) DrawElement(k);
}

void pltips(int32_t a, int32_t b) {
  if (tipjoin != 1 || a == b) return;
  if (!plntips(a, b)) return;
  const GPt X{(double)gint[0], (double)gint[1]};
  if (inchord(a, X.x, X.y) || inchord(b, X.x, X.y)) return;
  const int ax = (int)std::trunc(tipa.x), ay = (int)std::trunc(tipa.y);
  const int bx = (int)std::trunc(tipb.x), by = (int)std::trunc(tipb.y);
  const int mx = (int)std::trunc((tipa.x + tipb.x) / 2), my = (int)std::trunc((tipa.y + tipb.y) / 2);
  if (pltnear(mx, my, tipradius) && inkwalk(ax, ay, mx, my, tipscore, tipmiss) &&
      inkwalk(bx, by, mx, my, tipscore, tipmiss)) {
    plt2tip(a, b, 0);
    return;
  }
  const int ux = (mx + gint[0]) / 2, uy = (my + gint[1]) / 2;
  if (pltnear(ux, uy, tipradius2) && inkwalk(ax, ay, ux, uy, tipscore, tipmiss2) &&
      inkwalk(bx, by, ux, uy, tipscore, tipmiss2))
    plt2tip(a, b, 1);
}

// ---------------------------------------------------------------------------
// Joins of elements at their crossings.

GPt garc2, crossmid;

int elemcross(int32_t a, int32_t b) {
  const bool sa = plnstraight(a), sb = plnstraight(b);
  garc2 = {0, 0};
  if (sa && sb) {
    gline1[0] = {pln[a].x1, pln[a].y1};
    gline1[1] = {pln[a].x2, pln[a].y2};
    gline2[0] = {pln[b].x1, pln[b].y1};
    gline2[1] = {pln[b].x2, pln[b].y2};
    lineint();
    garc = gpt;
    gsign = 1;
    return gflag != 0 ? 1 : 0;
  }
  gidx = a;
  gidx2 = b;
  if (sa || sb) {
    elemlinecircle();
    gsign = 2;
  } else {
    elemcirclecircle();
    gsign = 3;
  }
  garc = gpt;
  garc2 = gpt2;
  return gflag != 0 ? 1 : 0;
}

int plnsplitline(int32_t i, GPt P) {
  const GPt old{pln[i].x2, pln[i].y2};
  pln[i].x2 = P.x;
  pln[i].y2 = P.y;
  if (PLNLEN > PlnMax - 1) return 0;
  const int32_t before = PLNLEN;
  plnappend(old.x, old.y, P.x, P.y, StraightMark, 0, 0);
  return PLNLEN == before + 1 ? 1 : 0;
}

int plnsplitarc(int32_t i, GPt P) {
  if (plnstraight(i)) return 0;
  const GPt keep = garc;
  gidx = i;
  plncircle();
  if (gflag == 0) return 0;
  const GPt C = gpt, S{pln[i].x1, pln[i].y1}, E{pln[i].x2, pln[i].y2};
  arcpoint(S, P, C, 0.5);
  const GPt t1 = garc;
  arcpoint(P, E, C, 0.5);
  const GPt t2 = garc;
  garc = keep;
  pln[i].x2 = P.x, pln[i].y2 = P.y, pln[i].x3 = t1.x, pln[i].y3 = t1.y;
  if (PLNLEN > PlnMax - 1) return 0;
  const int32_t before = PLNLEN;
  plnappend(P.x, P.y, E.x, E.y, t2.x, t2.y, 0);
  return PLNLEN == before + 1 ? 1 : 0;
}

int crossisnear(int kind, int reach) {
  if (kind == 1) return 0;
  const int ax = (int)std::trunc(garc.x), ay = (int)std::trunc(garc.y);
  const int bx = (int)std::trunc(garc2.x), by = (int)std::trunc(garc2.y);
  if (std::abs(ax - bx) > crossnear || std::abs(ay - by) > crossnear) return 0;
  if (pltnear((ax + bx) / 2, (ay + by) / 2, reach) == 0) return 0;
  crossmid = {(double)px, (double)py};
  return 1;
}

int nearline(int32_t i, double x, double y, double band) {
  GPt L1, L2;
  if (plnstraight(i)) {
    L1 = {std::trunc(pln[i].x1), std::trunc(pln[i].y1)};
    L2 = {std::trunc(pln[i].x2), std::trunc(pln[i].y2)};
  } else {
    const bool startNear = plnnearend(i, x, y) == 1;
    const GPt E = startNear ? GPt{pln[i].x1, pln[i].y1} : GPt{pln[i].x2, pln[i].y2};
    // The arc point at 0.7 of the way from the other end.
    elemarcpoint(i, startNear ? 0.3 : 0.7);
    const GPt P = garc;
    L1 = E;
    L2 = {4 * P.x - 3 * E.x, 4 * P.y - 3 * E.y};
  }
  auto inside = [&](double ex, double ey) {
    return ex >= std::fmin(L1.x, L2.x) && ex <= std::fmax(L1.x, L2.x) && ey >= std::fmin(L1.y, L2.y) &&
           ey <= std::fmax(L1.y, L2.y);
  };
  for (double ex : {x + band, x - band}) {
    if (L2.x == L1.x) break;
    double ey = L1.y + (ex - L1.x) * (L2.y - L1.y) / (L2.x - L1.x);
    if (std::fabs(ey - y) <= band && inside(ex, ey)) {
      walkpt = {ex, ey};
      return 1;
    }
  }
  for (double ey : {y + band, y - band}) {
    if (L2.y == L1.y) break;
    double ex = L1.x + (ey - L1.y) * (L2.x - L1.x) / (L2.y - L1.y);
    if (std::fabs(ex - x) <= band && inside(ex, ey)) {
      walkpt = {ex, ey};
      return 1;
    }
  }
  return 0;
}

int crosspoint(int32_t v, double x, double y, GPt* pn) {
  if (!plnstraight(v)) {
    gidx = v;
    plncircle();
    *pn = gflag != 0 ? gpt : GPt{0, 0};
  } else {
    GPt o = pln[v].x1 == x && pln[v].y1 == y ? GPt{pln[v].x2, pln[v].y2} : GPt{pln[v].x1, pln[v].y1};
    *pn = {x - (o.y - y), y + (o.x - x)};
  }
  return pn->x == x && pn->y == y ? 0 : 1;
}

int arcextend(int32_t l, double x, double y, GPt pn) {
  if (plnnearend(l, x, y) == 1) {
    std::swap(pln[l].x1, pln[l].x2);
    std::swap(pln[l].y1, pln[l].y2);
  }
  elemarcpoint(l, 0.5);
  const GPt half = garc, C = gpt;
  elemarcpoint(l, 0.25);
  const GPt quarter = garc;
  pln[l].x2 = half.x, pln[l].y2 = half.y, pln[l].x3 = quarter.x, pln[l].y3 = quarter.y;
  gline1[0] = {x, y};
  gline1[1] = pn;
  gline2[0] = C;
  gline2[1] = half;
  lineint();
  if (gflag == 0 || PLNLEN >= PlnMax) return 0;
  const GPt Q = gpt;
  const double r = std::hypot(x - Q.x, y - Q.y), d = std::hypot(half.x - Q.x, half.y - Q.y);
  if (d == 0) return 0;
  const GPt S{Q.x + (half.x - Q.x) * r / d, Q.y + (half.y - Q.y) * r / d};
  pln[l].x2 = S.x, pln[l].y2 = S.y;
  arcpoint(S, {x, y}, Q, 0.5);
  plnappend(S.x, S.y, x, y, garc.x, garc.y, 0);
  return 1;
}

void pltcrossjoin(int32_t a, int32_t b, int n) {
  using namespace finishing;
  if (a == b || !elemcross(a, b)) return;
  const int kind = gsign;
  const GPt first = garc, second = garc2;
  for (int c = 0; c < (kind == 1 ? 1 : 2); c++) {
    garc = c == 0 ? first : second;
    garc2 = c == 0 ? second : first;
    bool fromNear = false;
    GPt point = garc;
    if (crossisnear(kind, crossmidreach)) {
      point = crossmid;
      fromNear = true;
    }
    if (pltnear(Trunc(point.x + 0.5), Trunc(point.y + 0.5), crossradius) == 0) {
      if (fromNear) break;
      continue;
    }
    const GPt B{(double)px, (double)py};
    for (int32_t l : {a, b}) {
      const int32_t v = l == a ? b : a;
      const int F = plnnearend(l, B.x, B.y);
      GPt s = B;
      if (nearline(l, B.x, B.y, crossband)) s = walkpt;
      if (pltnear(Trunc(s.x + 0.5), Trunc(s.y + 0.5), crossradius2) == 0) continue;
      const int Ix = px, Iy = py;
      const int K = inkwalk(Ix, Iy, (int)B.x, (int)B.y, crossscore, n);
      if (K) inkextend(Ix, Iy, (int)B.x, (int)B.y, crossextend);
      const GPt E = walkpt;
      if (plnstraight(l)) {
        MoveEnd(l, F, E);
      } else if (plnlen1(l) > crossminlen) {
        if (K == 1 && fromNear) {
          GPt pn;
          if (crosspoint(v, B.x, B.y, &pn)) arcextend(l, B.x, B.y, pn);
        } else {
          MoveEnd(l, F, E);
        }
      } else if (PLNLEN < PlnMax) {
        MoveEnd(l, F, s);
        plnappend(s.x, s.y, E.x, E.y, StraightMark, 0, 0);
      }
    }
    if (fromNear) break;
  }
}

void pltcross(int32_t a, int32_t b, int n) {
  if (crossjoin != 1 || a == b || !elemcross(a, b)) return;
  const int kind = gsign;
  if (kind != 1 && (std::fabs(garc.x - garc2.x) > 4 || std::fabs(garc.y - garc2.y) > 4)) return;
  const GPt P = garc;
  int32_t pa = 0, pb = 0;
  if (onelement(a, P.x, P.y) && (plnstraight(a) ? plnsplitline(a, P) : plnsplitarc(a, P))) pa = PLNLEN - 1;
  if (onelement(b, P.x, P.y) && (plnstraight(b) ? plnsplitline(b, P) : plnsplitarc(b, P))) pb = PLNLEN - 1;
  pltcrossjoin(a, b, n);
  if (pa && pb) {
    pltcrossjoin(pa, pb, n);
  } else {
    if (pa) pltcrossjoin(pa, b, n);
    if (pb) pltcrossjoin(a, pb, n);
  }
}

// ---------------------------------------------------------------------------
// Element edits that the bench does not call.

int plnfarend(int32_t i, double x, double y) { return plnnearend(i, x, y) == 1 ? 2 : 1; }

int plnendsink(int32_t i, int32_t j) {
  using namespace finishing;
  const GPt a = EndOf(i, plnnearend(i, pln[j].x2, pln[j].y2));
  const GPt b = EndOf(j, plnnearend(j, pln[i].x1, pln[i].y1));
  return pltnear(Trunc((a.x + b.x) / 2), Trunc((a.y + b.y) / 2), 1) != 0 ? 1 : 0;
}

void plnsnapend(int32_t i, double x, double y) { finishing::SetEnd(i, plnnearend(i, x, y), {x, y}); }

void plnarcjoin(int32_t i, int32_t j, double tol) {
  gidx = j;
  plncircle();
  const GPt cj = gpt;
  const double fj = gflag;
  gidx = i;
  plncircle();
  if (gflag == 0 || fj == 0 || std::fabs(gpt.x - cj.x) > tol || std::fabs(gpt.y - cj.y) > tol) return;
  plnorient(i, j);
  const GPt P = gp, R = gline1[0], Q = gq;
  pln[i].x1 = P.x, pln[i].y1 = P.y, pln[i].x2 = Q.x, pln[i].y2 = Q.y, pln[i].x3 = R.x, pln[i].y3 = R.y;
  pln[j].y3 = DeletedMark;
  pln[j].link = 0;
}

void plnfuse(int32_t i, int32_t j, double tol) {
  const bool si = plnstraight(i), sj = plnstraight(j);
  if (!si && !sj) {
    plnarcjoin(i, j, tol);
    return;
  }
  plnorient(i, j);
  const GPt P = gp, R = gline1[0], Q = gq;
  pln[i].x1 = P.x, pln[i].y1 = P.y, pln[i].x2 = Q.x, pln[i].y2 = Q.y;
  if (si && sj) {
    pln[i].x3 = StraightMark;
    pln[i].y3 = 0;
  } else {
    pln[i].x3 = R.x;
    pln[i].y3 = R.y;
  }
  pln[i].mark = 0;
  pln[j].y3 = DeletedMark;
  pln[j].link = 0;
}

void plnsplit(int32_t i) {
  if (PLNLEN > PlnMax - 1) return;
  PlnElem& e = pln[i];
  if (plnstraight(i)) {
    const GPt m{(e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2}, end{e.x2, e.y2};
    e.x2 = m.x, e.y2 = m.y;
    plnappend(m.x, m.y, end.x, end.y, StraightMark, 0, 0);
    return;
  }
  elemarcpoint(i, 0.25);
  const GPt q1 = garc;
  elemarcpoint(i, 0.5);
  const GPt h = garc;
  elemarcpoint(i, 0.75);
  const GPt q3 = garc;
  const GPt end{e.x2, e.y2};
  e.x2 = h.x, e.y2 = h.y, e.x3 = q1.x, e.y3 = q1.y;
  plnappend(h.x, h.y, end.x, end.y, q3.x, q3.y, 0);
}

int plnarcink(int32_t i, int score, int misses) {
  using namespace finishing;
  GPt pts[5] = {{pln[i].x1, pln[i].y1}, {}, {}, {}, {pln[i].x2, pln[i].y2}};
  for (int k = 1; k <= 3; k++) {
    elemarcpoint(i, 0.25 * k);
    pts[k] = garc;
  }
  for (int k = 0; k < 4; k++)
    if (!inkwalk(Trunc(pts[k].x), Trunc(pts[k].y), Trunc(pts[k + 1].x), Trunc(pts[k + 1].y), score, misses))
      return 0;
  return 1;
}
