// Shape definitions of the primitive kinds: prisms of a profile, prisms with
// chamfered caps, frusta, pyramids, plates, limb segments and elbows.
//
// A definition turns the sizes a, b, c of rbPrimSize into the points of one
// solid in sflp, writes its faces at rows rbpfl, rbpfl + 1, ... (owned by the
// block, type 0), ends the table after them and sets the block's frames 1 and
// 5. rbDefPrim has checked the room for the faces before it calls one.
//
// Points are numbered by ring: the first ring (usually the top) is points 1
// to n, the second (usually the bottom at z = 0) 11 to 10 + n, further rings
// 21 and 31 on. Profiles run counter-clockwise seen from +z, so that the side
// faces (bottom k, bottom k + 1, top k + 1, top k) face outward.
#include <cmath>
#include <initializer_list>

#include "robot/robot.h"
#include "store/store.h"

namespace shapes {

struct XY {
  double x, y;
};

int16_t Blk;   // the block being built
int NFaces;    // faces written so far

double A() { return rbPrimSize[0]; }
double B() { return rbPrimSize[1]; }
double C() { return rbPrimSize[2]; }

void NextFace(std::initializer_list<int> pts) {
  rbilf = rbpfl + NFaces++;
  rbis = 0;
  for (int p : pts) Rbp(p);
  if (rbilf >= 0 && rbilf < FaceMax) {
    rblay[rbilf] = Blk;
    rbft[rbilf] = 0;
  }
}

// A face of the points first + 1 to first + n, ascending or descending.
void Cap(int first, int n, bool up) {
  rbilf = rbpfl + NFaces++;
  rbis = 0;
  for (int k = 1; k <= n; k++) Rbp(up ? first + k : first + n + 1 - k);
  if (rbilf >= 0 && rbilf < FaceMax) {
    rblay[rbilf] = Blk;
    rbft[rbilf] = 0;
  }
}

// The faces (lo + k, lo + k', hi + k', hi + k) for k = 1 to n, k' the next.
void Band(int lo, int hi, int n) {
  for (int k = 1; k <= n; k++) {
    int k2 = k % n + 1;
    NextFace({lo + k, lo + k2, hi + k2, hi + k});
  }
}

// Ring of points first + 1 to first + n: the profile scaled by s at height z.
void Ring(int first, const XY* prof, int n, double z, double s = 1.0) {
  for (int k = 0; k < n; k++) SetSflpPoi(first + 1 + k, prof[k].x * s, prof[k].y * s, z);
}

void CloseFaces() {
  rbpfl += NFaces;
  if (rbpfl < FaceMax) rbpf[rbpfl][0] = PolyEnd;
}

// Rule E: the sides, the top 1 .. n, the bottom 10 + n .. 11.
void RuleE(int n) {
  Band(10, 0, n);
  Cap(0, n, true);
  Cap(10, n, false);
}

// Rule C: the sides, the chamfer faces up to ring 21, the bottom, the top 21 ...
void RuleC(int n) {
  Band(10, 0, n);
  Band(0, 20, n);
  Cap(10, n, false);
  Cap(20, n, true);
}

// Rule K: the sides, the top cap, the bottom cap when there is one, the top
// face, the bottom face.
void RuleK(int n, bool bottomCap) {
  Band(10, 0, n);
  Band(0, 20, n);
  if (bottomCap) Band(30, 10, n);
  Cap(20, n, true);
  Cap(bottomCap ? 30 : 10, n, false);
}

void Prism(const XY* prof, int n, double h) {
  Ring(0, prof, n, h);
  Ring(10, prof, n, 0);
  RuleE(n);
}

// One frame from its origin, a point along its x axis and a point on the side
// of its y axis.
void FrameAt(int p, double ox, double oy, double oz, double xx, double xy, double xz, double yx,
             double yy, double yz) {
  SetBlkAxisPoi(Blk, p, ox, oy, oz);
  SetBlkAxisPoi(Blk, p + 1, xx, xy, xz);
  SetBlkAxisPoi(Blk, p + 2, yx, yy, yz);
  BlkAxisFrom3Nodes(Blk, p);
}

// S(h): at the origin and at height h; x along world +z, y along +y.
void FrameS5(double h) { FrameAt(5, 0, 0, h, 0, 0, h + 1, 0, 1, h); }
void FramesS(double h) {
  FrameAt(1, 0, 0, 0, 0, 0, 1, 0, 1, 0);
  FrameS5(h);
}
// P(L): at the origin and at (0, L, 0); x along +y, y along +z.
void FramesP(double L, double hint3y = 0) {
  FrameAt(1, 0, 0, 0, 0, 1, 0, 0, hint3y, 1);
  FrameAt(5, 0, L, 0, 0, L + 1, 0, 0, L, 1);
}
// L(y0): at the top end and at the bottom end; x along -z, y along +x.
void FramesL(double y0) {
  const double c = C();
  FrameAt(1, 0, y0, c, 0, y0, c - 1, 1, y0, c);
  FrameAt(5, 0, y0, 0, 0, y0, -1, 1, y0, 0);
}

// The eight points of radius r at the given angles in degrees.
void Octo(XY* out, double r, const double* deg) {
  for (int k = 0; k < 8; k++) out[k] = {r * DegCos(deg[k]), r * DegSin(deg[k])};
}
const double RegularDeg[8] = {-22.5, 22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5};
const double CutSquareDeg[8] = {-40, 40, 50, 130, 140, 220, 230, 310};

// A rectangle of half-widths a and b with its corners cut by c.
void CutRect(XY* out) {
  const double a = A(), b = B(), c = C();
  const XY q[8] = {{c - a, -b}, {a - c, -b}, {a, c - b}, {a, b - c}, {a - c, b}, {c - a, b}, {-a, b - c}, {-a, c - b}};
  for (int k = 0; k < 8; k++) out[k] = q[k];
}

// ---------------------------------------------------------------------------
// Prisms of a profile.

void DefPrim11(int16_t) {
  XY p[8];
  Octo(p, A(), RegularDeg);
  Prism(p, 8, B());
  CloseFaces();
  FramesS(B());
}

void DefPrim1102(int16_t) {
  XY p[8];
  Octo(p, A(), CutSquareDeg);
  Prism(p, 8, B());
  CloseFaces();
  FramesS(B());
}

// A profile extruded to 800 with the frames S(800).
void Prism800(std::initializer_list<XY> prof) {
  Prism(prof.begin(), (int)prof.size(), 800);
  CloseFaces();
  FramesS(800);
}

void DefPrim1202(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{-b, -c}, {b, -c}, {a, 0}, {b, c}, {-b, c}, {-a, 0}});
}
void DefPrim13(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{-b, c / 2}, {b, c / 2}, {a, 0}, {b, c}, {-b, c}, {-a, 0}});
}
void DefPrim1402(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{-b, c / 2}, {b, c / 2}, {a, 0}, {a, c / 2}, {b, c}, {-b, c}, {-a, c / 2}, {-a, 0}});
}
void DefPrim15(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{-a, 0}, {a, 0}, {b, c}, {-b, c}});
}
void DefPrim16(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{0, 0}, {a, b}, {a, c}});
}
void DefPrim17(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{0, 0}, {a, -b}, {a, c}});
}
void DefPrim18(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{0, 0}, {b, 0}, {b - a, c}, {-a, c}});
}
void DefPrim19(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{0, 0}, {a, 0}, {b, c}});
}
const XY* Prof24(XY* p) {
  const double a = A(), b = B(), c = C();
  const XY q[6] = {{-a, 0}, {a, 0}, {a, b + c - a}, {b, c}, {-b, c}, {-a, b + c - a}};
  for (int k = 0; k < 6; k++) p[k] = q[k];
  return p;
}
const XY* Prof25(XY* p) {
  const double a = A(), b = B(), c = C();
  const XY q[5] = {{0, 0}, {a, 0}, {a, b + c - a}, {b, c}, {0, c}};
  for (int k = 0; k < 5; k++) p[k] = q[k];
  return p;
}
const XY* Prof36(XY* p) {
  const double a = A(), b = B(), c = C();
  const XY q[4] = {{0, 0}, {a, 0}, {b, c}, {0, c}};
  for (int k = 0; k < 4; k++) p[k] = q[k];
  return p;
}
const XY* Prof3602(XY* p) {
  const double a = A(), b = B(), c = C();
  const XY q[4] = {{0, 0}, {a, 0}, {a, c}, {0, b}};
  for (int k = 0; k < 4; k++) p[k] = q[k];
  return p;
}
void DefPrim24(int16_t) {
  XY p[6];
  Prism(Prof24(p), 6, 800);
  CloseFaces();
  FramesS(800);
}
void DefPrim25(int16_t) {
  XY p[5];
  Prism(Prof25(p), 5, 800);
  CloseFaces();
  FramesS(800);
}
void DefPrim26(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{-a, 0}, {0, b}, {a, 0}, {a, c}, {0, b + c}, {-a, c}});
}
void DefPrim27(int16_t) {
  const double a = A(), b = B(), c = C();
  Prism800({{-a, 0}, {0, b}, {a, 0}, {0, c}});
}
void DefPrim36(int16_t) {
  XY p[4];
  Prism(Prof36(p), 4, 800);
  CloseFaces();
  FramesS(800);
}
void DefPrim3602(int16_t) {
  XY p[4];
  Prism(Prof3602(p), 4, 800);
  CloseFaces();
  FramesS(800);
}

// ---------------------------------------------------------------------------
// Pyramids.

void DefPrim21(int16_t) {
  const double a = A(), b = B(), c = C();
  SetSflpPoi(1, 0, 0, 800);
  SetSflpPoi(2, b, 0, 800);
  SetSflpPoi(3, b - a, c, 800);
  SetSflpPoi(4, -a, c, 800);
  SetSflpPoi(5, 0, 0, 0);
  NextFace({5, 2, 1});
  NextFace({5, 3, 2});
  NextFace({5, 4, 3});
  NextFace({5, 1, 4});
  NextFace({1, 2, 3, 4});
  CloseFaces();
  FramesS(800);
}

void DefPrim22(int16_t) {
  const double b = B(), c = C();
  SetSflpPoi(1, 0, 0, 800);
  SetSflpPoi(2, b, 0, 800);
  SetSflpPoi(3, b, c, 800);
  SetSflpPoi(5, 0, 0, 0);
  NextFace({5, 2, 1});
  NextFace({5, 3, 2});
  NextFace({5, 1, 3});
  NextFace({1, 2, 3});
  CloseFaces();
  FramesS(800);
}

void DefPrim44(int16_t) {
  XY p[8];
  Octo(p, A(), RegularDeg);
  Ring(0, p, 8, 0);
  SetSflpPoi(9, 0, 0, B());
  for (int k = 1; k <= 8; k++) NextFace({k, k % 8 + 1, 9});
  Cap(0, 8, false);
  CloseFaces();
  FramesS(B());
}

// ---------------------------------------------------------------------------
// Prisms with a chamfered top (rule C).

void DefPrim35(int16_t) {
  const double a = A(), b = B(), c = C();
  XY p[4];
  Prof36(p);
  Ring(0, p, 4, 800);
  Ring(10, p, 4, 0);
  const XY t[4] = {{0, 0}, {b, 0}, {2 * b - a, b + c - a}, {0, b + c - a}};
  Ring(20, t, 4, 800 + a - b);
  RuleC(4);
  CloseFaces();
  FramesS(800 + a - b);
}

void DefPrim3502(int16_t) {
  const double a = A(), b = B(), c = C();
  XY p[4];
  Prof3602(p);
  Ring(0, p, 4, 800);
  Ring(10, p, 4, 0);
  const XY t[4] = {{0, 0}, {a - b + c, 0}, {a - b + c, 2 * c - b}, {0, c}};
  Ring(20, t, 4, 800 + b - c);
  RuleC(4);
  CloseFaces();
  FramesS(800 + b - c);
}

void DefPrim34(int16_t) {
  const double a = A(), b = B(), c = C();
  XY p[5];
  Prof25(p);
  Ring(0, p, 5, 800);
  Ring(10, p, 5, 0);
  const XY t[5] = {{0, 0}, {b, 0}, {b, 2 * b + c - 2 * a}, {2 * b - a, b + c - a}, {0, b + c - a}};
  Ring(20, t, 5, 800 + a - b);
  RuleC(5);
  CloseFaces();
  FramesS(800 + a - b);
}

void DefPrim2402(int16_t) {
  const double a = A(), b = B(), c = C();
  XY p[6];
  Prof24(p);
  Ring(0, p, 6, 800);
  Ring(10, p, 6, 0);
  const XY t[6] = {{-b, 0},
                   {b, 0},
                   {b, 2 * b + c - 2 * a},
                   {2 * b - a, b + c - a},
                   {a - 2 * b, b + c - a},
                   {-b, 2 * b + c - 2 * a}};
  Ring(20, t, 6, 800 + a - b);
  RuleC(6);
  CloseFaces();
  FramesS(800 + a - b);
}

// ---------------------------------------------------------------------------
// Frusta and capped eight-sided prisms.

void DefPrim43(int16_t) {
  XY p[8], q[8];
  Octo(p, A(), RegularDeg);
  Octo(q, C(), RegularDeg);
  Ring(0, p, 8, B());
  Ring(10, q, 8, 0);
  RuleE(8);
  CloseFaces();
  FramesS(B());
}

void DefPrim1103(int16_t) {
  XY p[8], q[8];
  Octo(p, A(), CutSquareDeg);
  Octo(q, C(), CutSquareDeg);
  Ring(0, p, 8, B());
  Ring(10, q, 8, 0);
  RuleE(8);
  CloseFaces();
  FramesS(B());
}

void Capped8(bool bottomCap) {
  const double a = A(), b = B(), c = C();
  XY p[8], q[8];
  Octo(p, a, RegularDeg);
  Octo(q, c, RegularDeg);
  Ring(0, p, 8, b);
  Ring(10, p, 8, 0);
  Ring(20, q, 8, a + b - c);
  if (bottomCap) Ring(30, q, 8, c - a);
  RuleK(8, bottomCap);
  CloseFaces();
}

void DefPrim4302(int16_t) {
  Capped8(false);
  FramesS(A() + B() - C());
}

void DefPrim4303(int16_t) {
  Capped8(true);
  const double z = C() - A();
  FrameAt(1, 0, 0, z, 0, 0, z + 1, 0, 1, z);
  FrameS5(A() + B() - C());
}

void CappedRect(bool bottomCap) {
  const double a = A(), c = C();
  XY q[8];
  CutRect(q);
  Ring(0, q, 8, 600);
  Ring(10, q, 8, 0);
  Ring(20, q, 8, 600 + c, c / a);
  if (bottomCap) Ring(30, q, 8, -c, c / a);
  RuleK(8, bottomCap);
  CloseFaces();
}

void DefPrim46(int16_t) {
  CappedRect(false);
  FramesS(600 + C());
}

void DefPrim4602(int16_t) {
  CappedRect(true);
  const double c = C();
  FrameAt(1, 0, 0, -c, 0, 0, 1 - c, 0, 1, -c);
  FrameS5(600 + c);
}

// ---------------------------------------------------------------------------
// Elbows: a cut square centred at (a, 0) in the plane z = 0, swept about the
// y axis in three steps to the plane x = 0.

void Elbow(const double* t, const double* push) {
  const double a = A(), b = B(), c = C();
  const XY r[8] = {{a - b + c, -b}, {a + b - c, -b}, {a + b, c - b}, {a + b, b - c},
                   {a + b - c, b},  {a - b + c, b},  {a - b, b - c}, {a - b, c - b}};
  Ring(0, r, 8, 0);
  for (int s = 0; s < 3; s++)
    for (int k = 0; k < 8; k++) {
      double x = push[s] * r[k].x;
      SetSflpPoi(10 * (s + 1) + 1 + k, x * std::cos(t[s]), r[k].y, x * std::sin(t[s]));
    }
  Band(0, 10, 8);
  Band(10, 20, 8);
  Band(20, 30, 8);
  Cap(30, 8, true);
  Cap(0, 8, false);
  CloseFaces();
  FrameAt(1, a, 0, 0, a, 0, 1, a, 1, 0);
  FrameAt(5, 0, 0, a, -1, 0, a, 0, 1, a);
}

void DefPrim47(int16_t) {
  const double t[3] = {0.523598775, 1.04719755, 1.570796325};
  const double push[3] = {1, 1, 1};
  Elbow(t, push);
}

void DefPrim4702(int16_t) {
  const double t[3] = {0.733038285, 0.83775804, 1.570796325};
  const double push[3] = {1.4, 1.4, 1};
  const char* label[3] = {"DefPrim4602.30vC=", "DefPrim4602.60vC=", "DefPrim4602.90vC="};
  for (int s = 0; s < 3; s++) {
    PrnLabelNum(label[s], std::cos(t[s]));
    TraceNumber(",vS=", std::sin(t[s]));
  }
  Elbow(t, push);
}

// ---------------------------------------------------------------------------
// Frusta of a box and sloping blocks: eight corners, faces as kind 42.

void Faces42() {
  NextFace({4, 3, 2, 1});
  NextFace({5, 6, 7, 8});
  NextFace({6, 2, 3, 7});
  NextFace({7, 3, 4, 8});
  NextFace({8, 4, 1, 5});
  NextFace({5, 1, 2, 6});
  CloseFaces();
}

void Bottom42(double a, double b) {
  SetSflpPoi(1, 0, 0, 0);
  SetSflpPoi(2, a, 0, 0);
  SetSflpPoi(3, a, b, 0);
  SetSflpPoi(4, 0, b, 0);
}

void DefPrim42(int16_t) {
  const double a = A(), b = B(), c = C();
  Bottom42(a, b);
  SetSflpPoi(5, c, c, b);
  SetSflpPoi(6, a - c, c, b);
  SetSflpPoi(7, a - c, b - c, b);
  SetSflpPoi(8, c, b - c, b);
  Faces42();
  FrameAt(1, a / 2, b / 2, 0, a / 2, b / 2, 1, a / 2, b / 2 + 1, 0);
  FrameAt(5, a / 2, b / 2, b, a / 2, b / 2, b + 1, a / 2, b / 2 + 1, b);
}

void DefPrim4202(int16_t) {
  const double a = A(), b = B(), c = C();
  Bottom42(a, b);
  SetSflpPoi(5, c, 0, b);
  SetSflpPoi(6, a - c, 0, b);
  SetSflpPoi(7, a - c, b - c, b);
  SetSflpPoi(8, c, b - c, b);
  Faces42();
  FrameAt(1, a / 2, 0, 0, a / 2, 0, 1, a / 2, 1, 0);
  FrameAt(5, a / 2, 0, b, a / 2, 0, b + 1, a / 2, 1, b);
}

void Sloping(bool lowered) {
  const double a = A(), b = B(), c = C();
  SetSflpPoi(1, 0, 0, 0);
  SetSflpPoi(2, a, 0, 0);
  SetSflpPoi(3, a - c, 400, 0);
  SetSflpPoi(4, 0, 400, 0);
  SetSflpPoi(5, 0, 0, b);
  SetSflpPoi(6, b, 0, b);
  SetSflpPoi(7, b - c, 400, lowered ? b - c : b);
  SetSflpPoi(8, 0, 400, lowered ? b - c : b);
  Faces42();
  FramesS(b);
}

void DefPrim50(int16_t) { Sloping(false); }
void DefPrim51(int16_t) { Sloping(true); }

// ---------------------------------------------------------------------------
// Plates, 100 thick, with the frames P(L).

void Plate(std::initializer_list<XY> prof) {
  Ring(0, prof.begin(), (int)prof.size(), 100);
  Ring(10, prof.begin(), (int)prof.size(), 0);
  RuleE((int)prof.size());
  CloseFaces();
}

void DefPrim55(int16_t) {
  const double a = A(), b = B(), c = C();
  Plate({{0, 0}, {a, 0}, {c, a}, {c, b / 2}, {0, b}, {-c, b / 2}, {-c, a}, {-a, 0}});
  FramesP(b);
}
void DefPrim56(int16_t) {
  const double a = A(), b = B(), c = C();
  Plate({{0, 0}, {a, 0}, {2 * a, b}, {0, c}, {-2 * a, b}, {-a, 0}});
  FramesP(c);
}
void DefPrim57(int16_t) {
  const double a = A(), b = B(), c = C();
  Plate({{0, 0}, {a, 0}, {2 * a, b}, {a, c}, {0, b / 2}, {-a, c}, {-2 * a, b}, {-a, 0}});
  FramesP(b / 2);
}
void DefPrim58(int16_t) {
  const double a = A(), b = B(), c = C();
  Plate({{0, 0}, {a, b}, {2 * a, c}, {a, 3 * b}, {0, 2 * b}, {-a, 3 * b}, {-2 * a, c}, {-a, b}});
  FramesP(2 * b);
}
void DefPrim59(int16_t) {
  const double a = A(), b = B(), c = C();
  Plate({{0, 0}, {a, b}, {0, c}, {-a, b}});
  FramesP(c, b);
}

// ---------------------------------------------------------------------------
// Limb segments: a profile extruded to c.

void Limb(std::initializer_list<XY> prof) {
  Ring(0, prof.begin(), (int)prof.size(), C());
  Ring(10, prof.begin(), (int)prof.size(), 0);
  RuleE((int)prof.size());
  CloseFaces();
}

void Limb60() {
  const double a = A(), b = B();
  Limb({{a / 2, 0}, {a / 2, b / 2}, {a / 2 - b / 2, b}, {b / 2 - a / 2, b}, {-a / 2, b / 2}, {-a / 2, 0}});
}
void Limb61() {
  const double a = A(), b = B();
  Limb({{a / 2 - b / 8, 0},
        {a / 2, b / 8},
        {a / 2, 7 * b / 8},
        {a / 2 - b / 8, b},
        {b / 8 - a / 2, b},
        {-a / 2, 7 * b / 8},
        {-a / 2, b / 8},
        {b / 8 - a / 2, 0}});
}
void Hexagon62(XY* p) {
  const double a = A(), b = B();
  const XY q[6] = {{0, 0}, {a / 2, b / 4}, {a / 2, 3 * b / 4}, {0, b}, {-a / 2, 3 * b / 4}, {-a / 2, b / 4}};
  for (int k = 0; k < 6; k++) p[k] = q[k];
}
void Limb62() {
  XY p[6];
  Hexagon62(p);
  Limb({p[0], p[1], p[2], p[3], p[4], p[5]});
}

void DefPrim60(int16_t) {
  Limb60();
  FramesL(0);
}
void DefPrim61(int16_t) {
  Limb61();
  FramesL(B() / 2);
}
void DefPrim62(int16_t) {
  Limb62();
  FramesL(B() / 2);
}
void DefPrim63(int16_t) {
  Limb60();
  FramesL(0);
}
void DefPrim64(int16_t) {
  Limb61();
  FramesL(0);
}
void DefPrim65(int16_t) {
  Limb62();
  FramesL(0);
}
void DefPrim66(int16_t) {
  const double a = A(), b = B(), c = C();
  Limb61();
  FrameAt(1, -a / 2, b, c, -a / 2, b, c - 1, 1 - a / 2, b, c);
  FrameAt(5, -a / 2, b, 0, -a / 2, b, -1, -a / 2, b + 1, 0);
}

// Kind 62's hexagon with a waist (scaled by 0.8) at height w.
void Waisted(double w) {
  XY p[6];
  Hexagon62(p);
  Ring(0, p, 6, C());
  Ring(10, p, 6, w, 0.8);
  Ring(20, p, 6, 0);
  Band(10, 0, 6);
  Band(20, 10, 6);
  Cap(0, 6, true);
  Cap(20, 6, false);
  CloseFaces();
  FramesL(0);
}

void DefPrim67(int16_t) { Waisted(C() / 4); }
void DefPrim68(int16_t) { Waisted(3 * C() / 4); }

// ---------------------------------------------------------------------------

struct ShapeDef {
  int kind;
  int faces;
  void (*def)(int16_t);
};

const ShapeDef Shapes[] = {
    {11, 10, DefPrim11},     {1102, 10, DefPrim1102}, {1202, 8, DefPrim1202}, {13, 8, DefPrim13},
    {1402, 10, DefPrim1402}, {15, 6, DefPrim15},      {16, 5, DefPrim16},     {17, 5, DefPrim17},
    {18, 6, DefPrim18},      {19, 5, DefPrim19},      {21, 5, DefPrim21},     {22, 4, DefPrim22},
    {24, 8, DefPrim24},      {25, 7, DefPrim25},      {26, 8, DefPrim26},     {27, 6, DefPrim27},
    {36, 6, DefPrim36},      {3602, 6, DefPrim3602},  {35, 10, DefPrim35},    {3502, 10, DefPrim3502},
    {34, 12, DefPrim34},     {2402, 14, DefPrim2402}, {43, 10, DefPrim43},    {44, 9, DefPrim44},
    {1103, 10, DefPrim1103}, {4302, 18, DefPrim4302}, {4303, 26, DefPrim4303}, {46, 18, DefPrim46},
    {4602, 26, DefPrim4602}, {47, 26, DefPrim47},     {4702, 26, DefPrim4702}, {42, 6, DefPrim42},
    {4202, 6, DefPrim4202},  {50, 6, DefPrim50},      {51, 6, DefPrim51},     {55, 10, DefPrim55},
    {56, 8, DefPrim56},      {57, 10, DefPrim57},     {58, 10, DefPrim58},    {59, 6, DefPrim59},
    {60, 8, DefPrim60},      {61, 10, DefPrim61},     {62, 8, DefPrim62},     {63, 8, DefPrim63},
    {64, 10, DefPrim64},     {65, 8, DefPrim65},      {66, 10, DefPrim66},    {67, 14, DefPrim67},
    {68, 14, DefPrim68},
};

const ShapeDef* FindShape(int kind) {
  for (const ShapeDef& s : Shapes)
    if (s.kind == kind) return &s;
  return nullptr;
}

}  // namespace shapes

int ShapeFaceCount(int kind) {
  using namespace shapes;
  const ShapeDef* s = FindShape(kind);
  return s ? s->faces : -1;
}

void DefPrimShape(int kind, int16_t blk) {
  using namespace shapes;
  const ShapeDef* s = FindShape(kind);
  if (!s) return;
  Blk = blk;
  NFaces = 0;
  s->def(blk);
}
