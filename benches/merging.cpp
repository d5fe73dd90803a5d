// Merging and rounding of neighbouring elements: two nearly parallel touching
// elements become one (or the contained one is dropped), two elements that
// meet at an obtuse angle become one arc when the arc lies on ink, and a
// gentle corner is rounded by a fillet arc.
#include <cmath>
#include <cstdlib>

#include "benches/benches.h"

int16_t mergestate;
int16_t mergej1[2], mergej2[2];
double enddist;

namespace merging {

struct IPt {
  int x, y;
};

// Truncated toward zero, held to the tracer's 16-bit range.
int Trunc(double v) {
  if (!(v > -30000)) return -30000;
  if (!(v < 30000)) return 30000;
  return (int)v;
}
int Round(double v) { return Trunc(v + 0.5); }

GPt Start(int32_t i) { return {pln[i].x1, pln[i].y1}; }
GPt End(int32_t i) { return {pln[i].x2, pln[i].y2}; }
bool Same(GPt a, GPt b) { return a.x == b.x && a.y == b.y; }

void Delete(int32_t gone, int32_t kept) {
  pln[gone].y3 = DeletedMark;
  pln[gone].link = kept;
}

// The end pair tested last by plnmerge: J, the end of a in the pair.
IPt MergeJ;

// The pair passed over by the stroke pass, so that one pair is not tried twice
// in a row.
int32_t LastD, LastE;

}  // namespace merging

int32_t plnlive(int32_t i) {
  if (i <= 0 || i >= PLNLEN || i >= PlnMax) return 0;
  for (int steps = 0; plndeleted(i); steps++) {
    i = pln[i].link;
    if (i <= 0 || i >= PLNLEN || i >= PlnMax || steps >= PlnMax) return 0;
  }
  return i;
}

int32_t plnactive(int32_t i) {
  if (i <= 0 || i >= PLNLEN || i >= PlnMax) return 0;
  for (int steps = 0; plndeleted(i); steps++) {
    i = pln[i].link;
    if (i <= 0 || i < plnfirst || i >= PLNLEN || i >= PlnMax || steps >= PlnMax) return 0;
  }
  return i;
}

double plnlen1(int32_t i) { return std::fabs(pln[i].x1 - pln[i].x2) + std::fabs(pln[i].y1 - pln[i].y2); }
double plnlen(int32_t i) { return std::hypot(pln[i].x1 - pln[i].x2, pln[i].y1 - pln[i].y2); }

int plnmidok(int32_t i) {
  if (plnstraight(i)) return 1;
  const PlnElem& e = pln[i];
  return std::fabs(e.x3 - (e.x1 + e.x2) / 2) <= midtol && std::fabs(e.y3 - (e.y1 + e.y2) / 2) <= midtol ? 1 : 0;
}

int plnparallel(int32_t a, int32_t b, double limit) {
  double ax = pln[a].x2 - pln[a].x1, ay = pln[a].y2 - pln[a].y1;
  double bx = pln[b].x2 - pln[b].x1, by = pln[b].y2 - pln[b].y1;
  double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0 || lb == 0) return 1;
  return std::fabs(ax * by - ay * bx) / (la * lb) <= limit ? 1 : 0;
}

int plninbox(double x, double y, int32_t i) {
  const PlnElem& e = pln[i];
  bool inx = (x >= e.x1 && x <= e.x2) || (x >= e.x2 && x <= e.x1);
  bool iny = (y >= e.y1 && y <= e.y2) || (y >= e.y2 && y <= e.y1);
  return inx && iny ? 1 : 0;
}

int plncontains(int32_t a, int32_t i) {
  using namespace merging;
  return plninbox(Trunc(pln[i].x1), Trunc(pln[i].y1), a) && plninbox(Trunc(pln[i].x2), Trunc(pln[i].y2), a) ? 1 : 0;
}

int closeends(int x1, int y1, int x2, int y2) {
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  enddist = dx + dy;
  if (dx > gaptol || dy > gaptol) return 0;
  if (inkcheck != 0 && pltnear((x1 + x2) / 2, (y1 + y2) / 2, linkradius) == 0) return 0;
  return 1;
}

int plnoverlap(int n) {
  using namespace merging;
  (void)n;
  auto strictly = [](int v, int a, int b) { return (v > a && v < b) || (v > b && v < a); };
  const IPt J = MergeJ, j1{mergej1[0], mergej1[1]}, j2{mergej2[0], mergej2[1]};
  if (strictly(j1.x, J.x, j2.x) && strictly(j1.y, J.y, j2.y)) return 1;
  if (strictly(j2.x, J.x, j1.x) && strictly(j2.y, J.y, j1.y)) return 2;
  return 0;
}

int plnjoinable(int32_t h, int32_t l) {
  auto box = [](int32_t i, double* cx, double* cy, double* hx, double* hy) {
    const PlnElem& e = pln[i];
    double mx = (e.x1 + e.x2) / 2, my = (e.y1 + e.y2) / 2;
    if (plnstraight(i)) {
      *cx = mx;
      *cy = my;
    } else {
      *cx = (2 * mx + e.x3) / 3;
      *cy = (2 * my + e.y3) / 3;
    }
    double lx = std::fabs(*cx - e.x1), ly = std::fabs(*cy - e.y1);
    if (plnstraight(i)) {
      *hx = lx;
      *hy = ly;
    } else {
      *hx = *hy = 2 * (lx + ly);
    }
  };
  double hcx, hcy, hhx, hhy, lcx, lcy, lhx, lhy;
  box(h, &hcx, &hcy, &hhx, &hhy);
  box(l, &lcx, &lcy, &lhx, &lhy);
  return std::fabs(hcx - lcx) <= (joinslack + hhx) + (joinslack + lhx) &&
                 std::fabs(hcy - lcy) <= (joinslack + hhy) + (joinslack + lhy)
             ? 1
             : 0;
}

int plnmerge(int32_t a, int32_t b) {
  using namespace merging;
  if (a < 1 || a >= PLNLEN || a >= PlnMax || b < 1 || b >= PLNLEN || b >= PlnMax) return 0;
  if (!(plnstraight(a) && plnstraight(b)) && !(plnmidok(a) && plnmidok(b))) return 0;
  double la = plnlen1(a), lb = plnlen1(b);
  double limit = linksin;
  if (la < linklen || lb < linklen) limit = linksin2;
  if (la < linklen2 && lb < linklen2) limit = linksin3;
  if (!plnparallel(a, b, limit)) return 0;
  mergestate = 0;
  if (plncontains(b, a)) {
    mergestate = 11;
    return inkline(pln[b].x1, pln[b].y1, pln[b].x2, pln[b].y2);
  }
  if (plncontains(a, b)) {
    mergestate = 12;
    return inkline(pln[a].x1, pln[a].y1, pln[a].x2, pln[a].y2);
  }
  const IPt ends[2][2] = {{{Trunc(pln[a].x1), Trunc(pln[a].y1)}, {Trunc(pln[a].x2), Trunc(pln[a].y2)}},
                          {{Trunc(pln[b].x1), Trunc(pln[b].y1)}, {Trunc(pln[b].x2), Trunc(pln[b].y2)}}};
  // Pairs in order: (a start, b start), (a start, b end), (a end, b start),
  // (a end, b end); the nearest that is close enough.
  int n = 0;
  double best = 100000;
  for (int k = 0; k < 4; k++) {
    const IPt p = ends[0][k / 2], q = ends[1][k % 2];
    if (closeends(p.x, p.y, q.x, q.y) && enddist < best) {
      n = k + 1;
      best = enddist;
    }
  }
  if (n == 0) return 0;
  const int ia = (n - 1) / 2, ib = (n - 1) % 2;
  MergeJ = ends[0][ia];
  const IPt j1 = ends[0][1 - ia], j2 = ends[1][1 - ib];
  mergej1[0] = (int16_t)j1.x;
  mergej1[1] = (int16_t)j1.y;
  mergej2[0] = (int16_t)j2.x;
  mergej2[1] = (int16_t)j2.y;
  int over = plnoverlap(n);
  if (over != 0) mergestate = (int16_t)over;
  if (pltnear((j1.x + j2.x) / 2, (j1.y + j2.y) / 2, linkradius) == 0) return 0;
  return inkline(j1.x, j1.y, j2.x, j2.y);
}

int32_t plnmergeapply(int32_t h, int32_t l) {
  using namespace merging;
  switch (mergestate) {
    case 1:
    case 11:
      Delete(h, l);
      return l;
    case 2:
    case 12:
      Delete(l, h);
      return h;
    default:
      pln[h].x1 = mergej1[0];
      pln[h].y1 = mergej1[1];
      pln[h].x2 = mergej2[0];
      pln[h].y2 = mergej2[1];
      pln[h].x3 = StraightMark;
      pln[h].y3 = 0;
      Delete(l, h);
      return h;
  }
}

void plt2ad2(int32_t a, int32_t b) {
  using namespace merging;
  GPt FA, FB, J;
  if (Same(Start(a), Start(b))) {
    J = Start(a), FA = End(a), FB = End(b);
  } else if (Same(End(a), Start(b))) {
    J = End(a), FA = Start(a), FB = End(b);
  } else if (Same(Start(a), End(b))) {
    J = Start(a), FA = End(a), FB = Start(b);
  } else if (Same(End(a), End(b))) {
    J = End(a), FA = Start(a), FB = Start(b);
  } else {
    return;
  }
  const double la = plnlen1(a), lb = plnlen1(b);
  if (!(la > joinminlen && lb > joinminlen) || la == 0 || lb == 0) return;
  if (joinratio == 0) {
    BenchSay(true, " FatalErr:plt2ad2.01 ");
    return;
  }
  IPt fa{Round(FA.x), Round(FA.y)}, fb{Round(FB.x), Round(FB.y)}, j{Round(J.x), Round(J.y)};
  auto middle = [](int32_t i) -> IPt {
    if (!plnstraight(i)) return {Round(pln[i].x3), Round(pln[i].y3)};
    return {Trunc((pln[i].x1 + pln[i].x2) / 2), Trunc((pln[i].y1 + pln[i].y2) / 2)};
  };
  double ratio = la / lb;
  if (ratio > joinratio) j = middle(a);
  if (ratio < 1 / joinratio) j = middle(b);
  if ((long)(fa.x - j.x) * (fb.x - j.x) + (long)(fa.y - j.y) * (fb.y - j.y) > 0) return;
  circle3(fa.x, fa.y, fb.x, fb.y, j.x, j.y);
  if (gflag == 0) return;
  const GPt C = gpt;
  for (double t : {0.25, 0.75, 0.62, 0.37, 0.5}) {
    arcpoint({(double)fa.x, (double)fa.y}, {(double)fb.x, (double)fb.y}, C, t);
    if (pltnear(Trunc(garc.x), Trunc(garc.y), joinradius) == 0) return;
  }
  pln[a].x1 = FA.x;
  pln[a].y1 = FA.y;
  pln[a].x2 = FB.x;
  pln[a].y2 = FB.y;
  pln[a].x3 = garc.x;
  pln[a].y3 = garc.y;
  if (drawelems == 1) DrawElement(a);
  Delete(b, a);
}

void pltjoinrun(int32_t first, int32_t end) {
  using namespace merging;
  if (end > PlnMax) end = PlnMax;
  for (int pass = 1; pass <= 2; pass++) {
    if ((pass == 1 ? joinpass1 : joinpass2) == 0) continue;
    const int back = pass == 1 ? 8 : 15;
    LastD = LastE = 0;
    for (int32_t i = first + 1; i < end; i++) {
      if (pass == 2 && i <= 14) continue;
      int32_t d = plnlive(i);
      if (d == 0) continue;
      int32_t k = i - 1, e = plnlive(k);
      while ((e == 0 || e == d) && k > i - back) e = plnlive(--k);
      if (e == 0 || e == d || e < first || (d == LastD && e == LastE)) continue;
      LastD = d;
      LastE = e;
      if (pass == 1)
        plt2ad2(d, e);
      else if (plnparallel(d, e, cornersin))
        plncorner(d, e, cornerpos);
    }
  }
}

int plnnearend(int32_t i, double x, double y) {
  double ds = std::fabs(pln[i].x1 - x) + std::fabs(pln[i].y1 - y);
  double de = std::fabs(pln[i].x2 - x) + std::fabs(pln[i].y2 - y);
  return ds < de ? 1 : 2;
}

void plnorient(int32_t a, int32_t b) {
  using namespace merging;
  GPt P, R, Q, S;
  if (plnnearend(a, pln[b].x1, pln[b].y1) == 2) {
    P = Start(a);
    R = End(a);
  } else {
    P = End(a);
    R = Start(a);
  }
  if (plnnearend(b, R.x, R.y) == 2) {
    Q = Start(b);
    S = End(b);
  } else {
    Q = End(b);
    S = Start(b);
  }
  gp = P;
  gq = Q;
  gline1[0] = R;
  gline1[1] = S;
}

void plncut(int32_t i, double f) {
  if (plnstraight(i)) {
    pln[i].x2 = pln[i].x1 + f * (pln[i].x2 - pln[i].x1);
    pln[i].y2 = pln[i].y1 + f * (pln[i].y2 - pln[i].y1);
    return;
  }
  elemarcpoint(i, f);
  const GPt end = garc;
  elemarcpoint(i, f / 2);
  const GPt third = garc;
  pln[i].x2 = end.x;
  pln[i].y2 = end.y;
  pln[i].x3 = third.x;
  pln[i].y3 = third.y;
}

void plnfillet(int32_t a, int32_t k, double x1, double y1, double x2, double y2) {
  using namespace merging;
  // The normal to a at its end nearer to k's start.
  GPt E = plnnearend(a, x1, y1) == 1 ? Start(a) : End(a);
  GPt dir{pln[a].x2 - pln[a].x1, pln[a].y2 - pln[a].y1};
  gline1[0] = E;
  gline1[1] = {E.x - dir.y, E.y + dir.x};
  gp = {x1, y1};
  gq = {x2, y2};
  bisect2();
  lineint();
  if (gflag == 0 || (dir.x == 0 && dir.y == 0)) {
    pln[k].x3 = StraightMark;
    pln[k].y3 = 0;
    return;
  }
  arcpoint({x1, y1}, {x2, y2}, gpt, 0.5);
  pln[k].x3 = garc.x;
  pln[k].y3 = garc.y;
}

void plncorner(int32_t a, int32_t b, double f) {
  using namespace merging;
  bool near = false;
  for (GPt p : {Start(a), End(a)})
    for (GPt q : {Start(b), End(b)})
      if (std::fabs(p.x - q.x) <= 2 && std::fabs(p.y - q.y) <= 2) near = true;
  if (!near) return;
  // Each round shortens both elements; a bound keeps a fraction of 1 or
  // more from going round for ever.
  for (int round = 0; round < 64; round++) {
    for (int32_t i : {a, b})
      if (!(plnlen1(i) >= cornerminlen && plnlen1(i) <= cornermaxlen)) return;
    plnorient(a, b);
    const GPt P = gp, Q = gq, R = gline1[0], S = gline1[1];
    if (std::fabs(R.x - S.x) > cornertol || std::fabs(R.y - S.y) > cornertol) return;
    pln[a].x1 = P.x, pln[a].y1 = P.y, pln[a].x2 = R.x, pln[a].y2 = R.y;
    pln[b].x1 = Q.x, pln[b].y1 = Q.y, pln[b].x2 = R.x, pln[b].y2 = R.y;
    if (!plnmidok(a) || !plnmidok(b)) return;
    if ((P.x - R.x) * (Q.x - R.x) + (P.y - R.y) * (Q.y - R.y) > 0) return;
    double la = plnlen(a), lb = plnlen(b);
    if (la == 0) la = 1e-4;
    if (lb == 0) lb = 1e-4;
    if (lb >= la) {
      plncut(a, f);
      plncut(b, (f * la + lb - la) / lb);
    } else {
      plncut(b, f);
      plncut(a, (f * lb + la - lb) / la);
    }
    int32_t k = plnappend(pln[a].x2, pln[a].y2, pln[b].x2, pln[b].y2, StraightMark, 0, 0);
    if (plnstraight(a) && plnstraight(b)) {
      plnfillet(a, k, pln[k].x1, pln[k].y1, pln[k].x2, pln[k].y2);
      if (drawelems == 1) DrawElement(k);
      return;
    }
  }
}
