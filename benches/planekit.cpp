// The plane constructions of the tracer, worked through global registers:
// perpendiculars, feet, the crossing of two lines, circles of three points
// and of arc elements, and points along an arc. A degenerate input (a chord of
// length 0, parallel lines) gives a flag of 0 and never divides by zero.
#include <cmath>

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
