// The plane constructions of the tracer, worked through global registers:
// perpendiculars, feet, the crossing of two lines, circles of three points
// and of arc elements, and points along an arc. A degenerate input (a chord of
// length 0, parallel lines) gives a flag of 0 and never divides by zero.
#include <cmath>
#include <utility>

#include "benches/benches.h"

GPt gpt, gpt2, gp, gq, garc, gcentre;
GPt gseg[2], gline1[2], gline2[2];
double gflag, gradius, gidx, gidx2;
int16_t gsign;
int16_t gint[2];

namespace planekit {

GPt Perp(GPt v) { return {-v.y, v.x}; }

// The foot of x on the line through l1 and l2; l1 when they coincide.
GPt Foot(GPt x, GPt l1, GPt l2) {
  double dx = l2.x - l1.x, dy = l2.y - l1.y, dd = dx * dx + dy * dy;
  if (dd == 0) return l1;
  double t = ((x.x - l1.x) * dx + (x.y - l1.y) * dy) / dd;
  return {l1.x + t * dx, l1.y + t * dy};
}

// The perpendicular bisector of p and q into line.
void Bisect(GPt p, GPt q, GPt* line) {
  GPt m{(p.x + q.x) / 2, (p.y + q.y) / 2};
  GPt a = Perp({p.x - m.x, p.y - m.y}), b = Perp({q.x - m.x, q.y - m.y});
  line[0] = {m.x + a.x, m.y + a.y};
  line[1] = {m.x + b.x, m.y + b.y};
  gseg[0] = line[0];
  gseg[1] = line[1];
}

int32_t Elem(double idx) {
  if (!(idx >= 1 && idx < PlnMax)) return 0;
  return (int32_t)idx;
}

}  // namespace planekit

int dotpos(double ax, double ay, double bx, double by) { return ax * bx + ay * by > 0 ? 1 : 0; }

void perpend() {
  GPt s1 = gseg[0], s2 = gseg[1];
  gseg[1] = {s1.x - (s2.y - s1.y), s1.y + (s2.x - s1.x)};
}

void bisect1() { planekit::Bisect(gp, gq, gline1); }
void bisect2() { planekit::Bisect(gp, gq, gline2); }
void footline1() { gpt = planekit::Foot(gpt, gline1[0], gline1[1]); }
void footline2() { gpt = planekit::Foot(gpt, gline2[0], gline2[1]); }

void footchord() {
  int32_t i = planekit::Elem(gidx);
  if (i == 0) return;
  gpt = planekit::Foot(gpt, {pln[i].x1, pln[i].y1}, {pln[i].x2, pln[i].y2});
  gflag = 1;
}

void lineint() {
  GPt A = gline1[0];
  gpt = A;
  footline2();
  GPt F1 = gpt;
  footline1();
  GPt F2 = gpt;
  if (F2.x == F1.x && F2.y == F1.y) {
    gpt = F2;
    gflag = 1;
    return;
  }
  double a = (A.x - F1.x) * (A.x - F1.x) + (A.y - F1.y) * (A.y - F1.y);
  double b = (F1.x - F2.x) * (F1.x - F2.x) + (F1.y - F2.y) * (F1.y - F2.y);
  if (a - b == 0) {
    gflag = 0;
    gpt = F2;
    return;
  }
  gpt = {A.x + (F2.x - A.x) * a / (a - b), A.y + (F2.y - A.y) * a / (a - b)};
  gflag = 1;
}

void plncircle() {
  gflag = 0;
  int32_t i = planekit::Elem(gidx);
  if (i == 0) return;
  const PlnElem& e = pln[i];
  planekit::Bisect({e.x1, e.y1}, {e.x3, e.y3}, gline1);
  planekit::Bisect({e.x2, e.y2}, {e.x3, e.y3}, gline2);
  lineint();
  if (gflag != 0) gradius = std::hypot(gpt.x - e.x1, gpt.y - e.y1);
}

void circle3(int ax, int ay, int bx, int by, int mx, int my) {
  planekit::Bisect({(double)ax, (double)ay}, {(double)mx, (double)my}, gline1);
  planekit::Bisect({(double)bx, (double)by}, {(double)mx, (double)my}, gline2);
  lineint();
  if (gflag != 0) gradius = std::hypot(gpt.x - ax, gpt.y - ay);
}

double cosangle(GPt a, GPt b, GPt c) {
  double ux = a.x - c.x, uy = a.y - c.y, vx = b.x - c.x, vy = b.y - c.y;
  double l = std::hypot(ux, uy) * std::hypot(vx, vy);
  if (l == 0) return 0;
  double cr = -(ux * vy - uy * vx);
  gsign = (int16_t)(cr > 0 ? 1 : cr < 0 ? -1 : 0);
  return (ux * vx + uy * vy) / l;
}

double arcangle(GPt a, GPt b, GPt c) {
  double k = cosangle(a, b, c);
  if (k > 1) k = 1;
  if (k < -1) k = -1;
  double h = std::acos(k);
  return gsign < 0 ? -h : h;
}

void arcpoint(GPt a, GPt b, GPt c, double t) {
  double h = t * arcangle(a, b, c);
  double ax = a.x - c.x, ay = a.y - c.y;
  garc = {c.x + std::cos(h) * ax + std::sin(h) * ay, c.y - std::sin(h) * ax + std::cos(h) * ay};
}

void elemarcpoint(int32_t i, double f) {
  if (i <= 0 || i >= PlnMax) return;
  gidx = i;
  plncircle();
  GPt c = gpt;
  if (gflag == 0) {
    // No circle (the third point on the chord): the point along the chord.
    garc = {pln[i].x1 + f * (pln[i].x2 - pln[i].x1), pln[i].y1 + f * (pln[i].y2 - pln[i].y1)};
    return;
  }
  arcpoint({pln[i].x1, pln[i].y1}, {pln[i].x2, pln[i].y2}, c, f);
  gpt = c;
}

void linecircle() {
  GPt F = gpt, C = gcentre;
  double d2 = (F.x - C.x) * (F.x - C.x) + (F.y - C.y) * (F.y - C.y), r = gradius;
  gflag = 0;
  if (r * r < d2 || !(d2 > 0)) return;
  GPt D = planekit::Perp({C.x - F.x, C.y - F.y});
  double h = std::sqrt(r * r - d2) / std::hypot(D.x, D.y);
  gpt = {F.x + h * D.x, F.y + h * D.y};
  gpt2 = {F.x - h * D.x, F.y - h * D.y};
  gflag = 1;
}

// ---------------------------------------------------------------------------
// Crossings of elements and their extent.

void elemlinecircle() {
  int32_t a = planekit::Elem(gidx), b = planekit::Elem(gidx2);
  gflag = 0;
  if (a == 0 || b == 0) return;
  if (!plnstraight(a)) std::swap(a, b);
  gidx = b;
  plncircle();
  gidx = a;
  gidx2 = b;
  if (gflag == 0) return;
  gcentre = gpt;
  const double r = gradius;
  footchord();
  const GPt F = gpt;
  const double d = std::hypot(F.x - gcentre.x, F.y - gcentre.y);
  if (r < d && d < r + arcgap) {
    gflag = 2;
    gpt = gpt2 = F;
    return;
  }
  gradius = r;
  linecircle();
}

void elemcirclecircle() {
  int32_t a = planekit::Elem(gidx), b = planekit::Elem(gidx2);
  gflag = 0;
  if (a == 0 || b == 0) return;
  gidx = b;
  plncircle();
  const GPt C2 = gpt;
  const double r2 = gradius, f2 = gflag;
  gidx = a;
  plncircle();
  const GPt C1 = gpt;
  const double r1 = gradius;
  if (gflag == 0 || f2 == 0) {
    gflag = 0;
    return;
  }
  const double d = std::hypot(C2.x - C1.x, C2.y - C1.y);
  if (d == 0 || d >= r1 + r2 + arcgap2) {
    gpt.x = StraightMark;
    gflag = 0;
    return;
  }
  if (r1 + r2 < d) {
    gflag = 2;
    gpt = gpt2 = {C1.x + (C2.x - C1.x) * r1 / (r1 + r2), C1.y + (C2.y - C1.y) * r1 / (r1 + r2)};
    return;
  }
  const double t = (d * d - r2 * r2 + r1 * r1) / (2 * d) / d;
  gpt = {C1.x + (C2.x - C1.x) * t, C1.y + (C2.y - C1.y) * t};
  gcentre = C1;
  gradius = r1;
  linecircle();
}

int lineint2(int32_t a, int32_t b) {
  const GPt A1{pln[a].x1, pln[a].y1}, A2{pln[a].x2, pln[a].y2};
  const GPt B1{pln[b].x1, pln[b].y1}, B2{pln[b].x2, pln[b].y2};
  auto set = [](GPt p) {
    gint[0] = (int16_t)std::trunc(std::fmax(-30000, std::fmin(30000, p.x)));
    gint[1] = (int16_t)std::trunc(std::fmax(-30000, std::fmin(30000, p.y)));
    return 1;
  };
  if (B1.x == B2.x && B1.y == B2.y) return set(B1);
  if (A1.x == A2.x && A1.y == A2.y) return set(A1);
  const GPt F = planekit::Foot(A1, B1, B2), G = planekit::Foot(F, A1, A2);
  if (G.x == A1.x && G.y == A1.y) return 0;
  const double fg = (F.x - G.x) * (F.x - G.x) + (F.y - G.y) * (F.y - G.y);
  const double ga = (G.x - A1.x) * (G.x - A1.x) + (G.y - A1.y) * (G.y - A1.y);
  const double k = 1 + fg / ga;
  return set({A1.x + (G.x - A1.x) * k, A1.y + (G.y - A1.y) * k});
}

int inchord(int32_t i, double x, double y) {
  const PlnElem& e = pln[i];
  double mx = (e.x1 + e.x2) / 2, my = (e.y1 + e.y2) / 2;
  return std::hypot(x - mx, y - my) <= std::hypot(e.x2 - e.x1, e.y2 - e.y1) / 2 ? 1 : 0;
}

int insector(int32_t i, double x, double y) {
  if (plnstraight(i)) return 0;
  gidx = i;
  plncircle();
  if (gflag == 0) return 0;
  const GPt C = gpt;
  const PlnElem& e = pln[i];
  auto cross = [&](GPt u, GPt v) { return (u.x - C.x) * (v.y - C.y) - (u.y - C.y) * (v.x - C.x); };
  auto between = [&](GPt u, GPt v, GPt p) {
    double uv = cross(u, v);
    return cross(u, p) * uv >= 0 && cross(p, v) * uv >= 0;
  };
  const GPt s{e.x1, e.y1}, t{e.x3, e.y3}, n{e.x2, e.y2}, p{x, y};
  return between(s, t, p) || between(t, n, p) ? 1 : 0;
}

int atend(int32_t i, double x, double y) {
  const PlnElem& e = pln[i];
  bool s = std::fabs(x - e.x1) <= crossends && std::fabs(y - e.y1) <= crossends;
  bool n = std::fabs(x - e.x2) <= crossends && std::fabs(y - e.y2) <= crossends;
  return s || n ? 1 : 0;
}

int onelement(int32_t i, double x, double y) {
  bool on = plnstraight(i) ? inchord(i, x, y) != 0 : insector(i, x, y) != 0;
  return on && !atend(i, x, y) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Constructions of the kit that the bench does not call.

int plnperp(int32_t a, int32_t b, double limit) {
  double ax = pln[a].x2 - pln[a].x1, ay = pln[a].y2 - pln[a].y1;
  double bx = pln[b].x2 - pln[b].x1, by = pln[b].y2 - pln[b].y1;
  double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0 || lb == 0) return 1;
  return std::fabs(ax * bx + ay * by) / (la * lb) <= limit ? 1 : 0;
}

void inbox() {
  int32_t i = planekit::Elem(gidx);
  gflag = i != 0 && plninbox(gpt.x, gpt.y, i) ? 1.0 : 0.0;
}

void sameside() {
  int32_t i = planekit::Elem(gidx);
  gflag = 0;
  if (i == 0) return;
  const PlnElem& e = pln[i];
  double dx = e.x2 - e.x1, dy = e.y2 - e.y1;
  double s1 = dx * (gpt.y - e.y1) - dy * (gpt.x - e.x1), s2 = dx * (e.y3 - e.y1) - dy * (e.x3 - e.x1);
  gflag = s1 * s2 > 0 ? 1.0 : 0.0;
}

void sagitta() {
  int32_t i = planekit::Elem(gidx);
  plncircle();
  if (i == 0 || gflag == 0) {
    gflag = 0;
    return;
  }
  const PlnElem& e = pln[i];
  double len = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
  double d = len == 0 ? std::hypot(gpt.x - e.x1, gpt.y - e.y1)
                      : std::fabs((e.x2 - e.x1) * (gpt.y - e.y1) - (e.y2 - e.y1) * (gpt.x - e.x1)) / len;
  gflag = (gradius - d) * 5;
}

void arcdist() {
  int32_t i = planekit::Elem(gidx);
  const GPt old = gpt;
  plncircle();
  if (i == 0 || gflag == 0) {
    gpt = old;
    gflag = 0;
    return;
  }
  const GPt C = gpt;
  const double r = gradius, d = std::hypot(old.x - C.x, old.y - C.y);
  if (d == 0) {
    gpt = old;
    gflag = r;
    return;
  }
  gpt = {C.x + (old.x - C.x) * r / d, C.y + (old.y - C.y) * r / d};
  const PlnElem& e = pln[i];
  double dx = e.x2 - e.x1, dy = e.y2 - e.y1;
  double s1 = dx * (gpt.y - e.y1) - dy * (gpt.x - e.x1), s2 = dx * (e.y3 - e.y1) - dy * (e.x3 - e.x1);
  double best = s1 * s2 < 0 ? 10000 : std::fabs(d - r);
  best = std::fmin(best, std::hypot(old.x - e.x1, old.y - e.y1));
  best = std::fmin(best, std::hypot(old.x - e.x2, old.y - e.y2));
  gflag = best;
}
