// Two-dimensional projection of blocks onto the view plane of a window, and
// the overlap and nearness tests of two projected blocks.
//
// BProjXY fills the nine tables (screen.h) for one block; the tests read them.
// Every list of the tables ends at its first entry that is not below
// Proj2DListEnd; an entry that names no row of the table it indexes (a
// damaged snapshot can hold one) ends it too, so that no test reads past a
// table. Every routine hands its scratch nodes back before it returns.
#include <cmath>
#include <cstdio>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "screen/wnrange.h"
#include "store/store.h"

static_assert(Proj2DBlks == BlkMax && Proj2DFaces == FaceMax, "the projection tables follow the kernel's");

int32_t BlkFace2D[BlkMax][Proj2DBlkFaces];
int32_t FaceLink2D[FaceMax][Proj2DFaceLinks];
double Link2D[Proj2DLinkMax][6];
double FaceMidPoi[FaceMax][3];
double FaceNormVec[FaceMax][3];
double BlkCen2D[BlkMax][2];
double BlkRad2D[BlkMax];
double TempPoi2DA[Proj2DTempMax][2];
double TempPoi2DB[Proj2DTempMax][2];
double jNewLinkNum2D;
double Proj2DLimit = Proj2DEmpty;

namespace projection {

constexpr int32_t EmptyInt = 1000000;
constexpr double RadToDeg = 57.29577957855229;

// The tag on the screen, and a line break and the tag with x in the trace.
void Say(const char* tag, double x) { GeoReport(tag, tag, x); }

bool IsEmpty(double v) { return !(v < Proj2DListEnd); }

// Entry i of a face or link list, or -1 where the list has ended.
int32_t ListEntry(int32_t v, int32_t rows) { return v >= 0 && v < rows ? v : -1; }
int32_t FaceOfBlk(int32_t b, int i) { return ListEntry(BlkFace2D[b][i], FaceMax); }
int32_t LinkOfFace(int32_t f, int i) { return ListEntry(FaceLink2D[f][i], Proj2DLinkMax); }

// The first empty entry of a row of n, n when there is none.
int FirstEmpty(const int32_t* row, int n) {
  for (int i = 0; i < n; i++)
    if (row[i] >= 999999) return i;
  return n;
}

void FillInts(int32_t* p, size_t n) {
  for (size_t i = 0; i < n; i++) p[i] = EmptyInt;
}
void FillDoubles(double* p, size_t n) {
  for (size_t i = 0; i < n; i++) p[i] = Proj2DEmpty;
}

// The view x and y of a world point in window wn; the node count is as it was.
void ToView(int wn, double x, double y, double z, double* vx, double* vy) {
  const int32_t keep = rgh;
  int32_t n = WCS2WinCood(wn, x, y, z);
  if (n > 0) {
    *vx = NodeArea[n][0];
    *vy = NodeArea[n][1];
  } else {
    *vx = *vy = 0.0;
  }
  rgh = keep;
}

// The link count as a row number: a count that is no whole number of 0 to
// Proj2DLinkMax (a damaged snapshot) counts as a full table.
int32_t LinkCount() {
  double n = jNewLinkNum2D;
  if (!(n >= 0 && n <= Proj2DLinkMax) || n != std::floor(n)) {
    Say("ErBProjXYNewLinkNum2D=", n);
    return Proj2DLinkMax;
  }
  return (int32_t)n;
}

double (*TempList(int list))[2] {
  if (list == 1) return TempPoi2DA;
  if (list == 2) return TempPoi2DB;
  return nullptr;
}

double Dot3(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace projection

void ClrProj2DTab1() { projection::FillInts(&BlkFace2D[0][0], sizeof BlkFace2D / sizeof(int32_t)); }
void ClrProj2DTab2() { projection::FillInts(&FaceLink2D[0][0], sizeof FaceLink2D / sizeof(int32_t)); }
void ClrProj2DTab3() { projection::FillDoubles(&Link2D[0][0], sizeof Link2D / sizeof(double)); }
void ClrProj2DTab4() { projection::FillDoubles(&FaceMidPoi[0][0], sizeof FaceMidPoi / sizeof(double)); }
void ClrProj2DTab5() { projection::FillDoubles(&FaceNormVec[0][0], sizeof FaceNormVec / sizeof(double)); }
void ClrProj2DTab6() { projection::FillDoubles(&BlkCen2D[0][0], sizeof BlkCen2D / sizeof(double)); }
void ClrProj2DTab7() { projection::FillDoubles(BlkRad2D, BlkMax); }
void ClrProj2DTab8() { projection::FillDoubles(&TempPoi2DA[0][0], sizeof TempPoi2DA / sizeof(double)); }
void ClrProj2DTab9() { projection::FillDoubles(&TempPoi2DB[0][0], sizeof TempPoi2DB / sizeof(double)); }

void ClrProj2D() {
  ClrProj2DTab1();
  ClrProj2DTab2();
  ClrProj2DTab3();
  ClrProj2DTab4();
  ClrProj2DTab5();
  ClrProj2DTab6();
  ClrProj2DTab7();
  ClrProj2DTab8();
  ClrProj2DTab9();
  jNewLinkNum2D = 0;
}

double BlkMaxRad(int32_t b) {
  if (!rbBlockVolumeCenter(b)) {
    char msg[64];
    snprintf(msg, sizeof msg, "ErBlkMaxRad.BlkVolCen.BlkNum=%ld", (long)b);
    PrnText(msg);
    TraceNewLine();
    TraceNumber("ErBlkMaxRad.BlkVolCen.BlkNum=", b);
    return 0.0;
  }
  const double c[3] = {rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]};
  double r = 0.0;
  for (int32_t f = 0; f < rbpfl && f < FaceMax; f++) {
    if (rblay[f] != b || rbft[f] != 0) continue;
    for (int v = 0; v < 39 && rbpf[f][3 * v] < 999999.0; v++) {
      const double* p = rbpf[f] + 3 * v;
      double d = std::sqrt((p[0] - c[0]) * (p[0] - c[0]) + (p[1] - c[1]) * (p[1] - c[1]) +
                           (p[2] - c[2]) * (p[2] - c[2]));
      if (d > r) r = d;
    }
  }
  return r;
}

int BProjXY(int wn, int32_t b) {
  using namespace projection;
  TraceNewLine();
  TraceNumber(" ProjXY.BlkNum=", b);
  if (!WnInRange(wn, "BProjXY")) return 0;
  if (b < 0 || b >= BlkMax) {
    Say("ErBProjXYBlkNum=", b);
    return 0;
  }
  const int32_t keep = rgh;
  int32_t n = LinkCount();
  auto stop = [&](const char* tag, double x) {
    Say(tag, x);
    jNewLinkNum2D = n;
    rgh = keep;
    return 0;
  };
  for (int32_t f = 0; f < rbpfl && f < FaceMax; f++) {
    int32_t owner = rblay[f];
    if (owner < 0 || owner >= BlkMax) return stop("ErBProjXYBlkNum=", owner);
    if (owner != b) continue;

    int k = FirstEmpty(BlkFace2D[b], Proj2DBlkFaces);
    if (k >= Proj2DBlkFaces - 1) {
      Say("ErBProjXYFaceOvrvBFFront=", k);
      TraceNumber(" ProjXY.BlkNum=", b);
      k = Proj2DBlkFaces - 1;
    }
    BlkFace2D[b][k] = f;

    if (IsEmpty(BlkCen2D[b][0])) {
      rbBlockVolumeCenter(b);
      ToView(wn, rbBlkCen[0], rbBlkCen[1], rbBlkCen[2], &BlkCen2D[b][0], &BlkCen2D[b][1]);
    }
    if (IsEmpty(BlkRad2D[b])) BlkRad2D[b] = BlkMaxRad(b);

    if (!FaceBBox(f)) return stop("ErBProjXYMidPoi=", f);
    for (int i = 0; i < 3; i++) FaceMidPoi[f][i] = ResultPoi[i];
    if (!FaceNormal(f)) return stop("ErBProjXYFaceVecNorm=", f);
    for (int i = 0; i < 3; i++) FaceNormVec[f][i] = rbFaceNrm[i];

    const double* row = rbpf[f];
    for (int v = 0; v < 38 && row[3 * v] < 999999.0; v++) {
      int w = row[3 * (v + 1)] < 999999.0 ? v + 1 : 0;
      double x1, y1, x2, y2;
      ToView(wn, row[3 * v], row[3 * v + 1], row[3 * v + 2], &x1, &y1);
      ToView(wn, row[3 * w], row[3 * w + 1], row[3 * w + 2], &x2, &y2);
      int l = FirstEmpty(FaceLink2D[f], Proj2DFaceLinks);
      if (l >= Proj2DFaceLinks - 1) {
        Say("ErBProjXYlpp=", l);
        l = Proj2DFaceLinks - 1;
      }
      if (n < Proj2DLinkMax) {
        double* link = Link2D[n];
        link[0] = x1;
        link[1] = y1;
        link[2] = x2;
        link[3] = y2;
        FaceLink2D[f][l] = n;
        n++;
      } else {
        Say("ErBProjXYNewLinkNum2D=", n);
      }
    }
  }
  jNewLinkNum2D = n;
  rgh = keep;
  return 1;
}

double AngleVec2D(double px, double py, double bx, double by, double cx, double cy) {
  using namespace projection;
  double bc = std::hypot(bx - cx, by - cy), pc = std::hypot(px - cx, py - cy);
  if (bc <= rgPoiTol || pc <= rgPoiTol) return 0.0;
  // F: the foot of c on the line p-b, p itself when b lies on p.
  double fx = px, fy = py;
  double ux = bx - px, uy = by - py, uu = ux * ux + uy * uy;
  if (std::sqrt(uu) > 0.1) {
    double t = ((cx - px) * ux + (cy - py) * uy) / uu;
    fx = px + t * ux;
    fy = py + t * uy;
  }
  double ratio = std::hypot(px - fx, py - fy) / pc;
  if (ratio > 1.0) ratio = 1.0;
  double th = std::acos(ratio) * RadToDeg;
  if (ux * (cx - px) + uy * (cy - py) < 0) th = 180.0 - th;
  return th;
}

int PoiInFig2D(double x, double y, int32_t f) {
  using namespace projection;
  if (f < 0 || f >= FaceMax) return 0;
  double sum = 0.0;
  for (int i = 0; i < Proj2DFaceLinks; i++) {
    int32_t l = LinkOfFace(f, i);
    if (l < 0) break;
    const double* k = Link2D[l];
    sum += AngleVec2D(x, y, k[0], k[1], k[2], k[3]);
  }
  return std::fabs(sum - 360.0) < 2.0 ? 1 : 0;
}

int If2LinksCrs2DVw(int32_t l1, int32_t l2) {
  using namespace projection;
  ResultPoi[0] = ResultPoi[1] = ResultPoi[2] = 0.0;
  if (l1 < 0 || l1 >= Proj2DLinkMax) {
    Say("ErIf2LinksCrs2DVw.Link1Num2D=", l1);
    return 0;
  }
  if (l2 < 0 || l2 >= Proj2DLinkMax) {
    Say("ErIf2LinksCrs2DVw.Link2Num2D=", l2);
    return 0;
  }
  const int32_t keep = rgh;
  if (!iNodeRoom(16)) return 0;
  const double *a = Link2D[l1], *b = Link2D[l2];
  int32_t n1 = NewNode(a[0], a[1], 0), n2 = NewNode(a[2], a[3], 0);
  int32_t n3 = NewNode(b[0], b[1], 0), n4 = NewNode(b[2], b[3], 0);
  int32_t x = CrossOf2Lines(n1, n2, n3, n4);
  int r = 0;
  if (x > 0) {
    for (int i = 0; i < 3; i++) ResultPoi[i] = NodeArea[x][i];
    r = 1;
  }
  rgh = keep;
  return r;
}

int IfExistTP(double x, double y, double tol, int list) {
  using namespace projection;
  double(*t)[2] = TempList(list);
  if (!t) {
    Say("ErIfExistTP.Sw=", list);
    return 0;
  }
  for (int i = 0; i < Proj2DTempMax; i++) {
    if (IsEmpty(t[i][0]) || IsEmpty(t[i][1])) break;
    if (std::fabs(x - t[i][0]) <= tol && std::fabs(y - t[i][1]) < tol) return 1;
  }
  return 0;
}

void Face2DToP2D(int32_t f, int list) {
  using namespace projection;
  double(*t)[2] = TempList(list);
  if (!t) {
    Say("ErIfExistTP.Sw=", list);
    return;
  }
  if (f < 0 || f >= FaceMax) return;
  int n = 0;
  for (int i = 0; i < Proj2DFaceLinks; i++) {
    int32_t l = LinkOfFace(f, i);
    if (l < 0) break;
    for (int e = 0; e < 2; e++) {
      double x = Link2D[l][2 * e], y = Link2D[l][2 * e + 1];
      if (IsEmpty(x) || IsEmpty(y)) continue;
      if (!IfExistTP(x, y, 0.1, list)) {
        t[n][0] = x;
        t[n][1] = y;
        t[n + 1][0] = t[n + 1][1] = Proj2DEmpty;
        n++;
      }
      if (n >= Proj2DTempMax - 2) {
        PrnText("Er.Face2DToP2D.OvrTempPoi ");
        TraceNewLine();
        TraceNumber("ErFace2DToP2D.OvrTempPoi=", 0);
        n = Proj2DTempMax - 2;
      }
    }
  }
}

int If2Figs2DOvr(int32_t f1, int32_t f2) {
  using namespace projection;
  if (f1 < 0 || f1 >= FaceMax || f2 < 0 || f2 >= FaceMax) return 0;
  ClrProj2DTab8();
  Face2DToP2D(f1, 1);
  ClrProj2DTab9();
  Face2DToP2D(f2, 2);
  for (int i = 0; i < Proj2DTempMax && !IsEmpty(TempPoi2DA[i][0]) && !IsEmpty(TempPoi2DA[i][1]); i++)
    if (PoiInFig2D(TempPoi2DA[i][0], TempPoi2DA[i][1], f2)) return 1;
  for (int i = 0; i < Proj2DTempMax && !IsEmpty(TempPoi2DB[i][0]) && !IsEmpty(TempPoi2DB[i][1]); i++)
    if (PoiInFig2D(TempPoi2DB[i][0], TempPoi2DB[i][1], f1)) return 1;
  for (int i = 0; i < Proj2DFaceLinks; i++) {
    int32_t a = LinkOfFace(f1, i);
    if (a < 0) break;
    for (int j = 0; j < Proj2DFaceLinks; j++) {
      int32_t b = LinkOfFace(f2, j);
      if (b < 0) break;
      if (If2LinksCrs2DVw(a, b)) return 1;
    }
  }
  return 0;
}

int If2BlksDD(int32_t b1, int32_t b2, double d) {
  using namespace projection;
  if (b1 < 0 || b1 >= BlkMax) {
    Say("ErIf2BlksDDBlkNum12D=", b1);
    return 0;
  }
  if (b2 < 0 || b2 >= BlkMax) {
    Say("ErIf2BlksDDBlkNum22D=", b2);
    return 0;
  }
  double dist = std::hypot(BlkCen2D[b1][0] - BlkCen2D[b2][0], BlkCen2D[b1][1] - BlkCen2D[b2][1]);
  return dist - BlkRad2D[b1] - BlkRad2D[b2] >= d ? 1 : 0;
}

int If2BD2D(int32_t b1, int32_t b2) {
  using namespace projection;
  if (b1 == b2) {
    Say("ErIf2BD2D.SameBlk", b1);
    return 1;
  }
  if (If2BlksDD(b1, b2, 10.0) == 1) return 0;
  if (b1 < 0 || b1 >= BlkMax || b2 < 0 || b2 >= BlkMax) return 0;
  for (int i = 0; i < Proj2DBlkFaces; i++) {
    int32_t fa = FaceOfBlk(b1, i);
    if (fa < 0) break;
    for (int j = 0; j < Proj2DBlkFaces; j++) {
      int32_t fb = FaceOfBlk(b2, j);
      if (fb < 0) break;
      if (fa == fb) {
        Say("ErIf2BD2D.SameFace", fa);
        continue;
      }
      if (If2Figs2DOvr(fa, fb) == 1) return 1;
    }
  }
  return 0;
}

int Blk1Nr(int wn, int32_t b1, int32_t b2) {
  using namespace projection;
  if (b1 == b2) {
    Say("ErBlk1Nr.SameBlkNums=", b1);
    return 0;
  }
  if (b1 < 0 || b1 >= BlkMax || b2 < 0 || b2 >= BlkMax) return 0;
  const int32_t keep = rgh;
  int32_t zn = VOAW(wn);
  if (zn <= 0) {
    rgh = keep;
    return 0;
  }
  const double z[3] = {NodeArea[zn][0], NodeArea[zn][1], NodeArea[zn][2]};
  rbBlockVolumeCenter(b2);
  const double c2[3] = {rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]};
  for (int i = 0; i < Proj2DBlkFaces; i++) {
    int32_t f1 = FaceOfBlk(b1, i);
    if (f1 < 0) break;
    const double* n1 = FaceNormVec[f1];
    for (int j = 0; j < Proj2DBlkFaces; j++) {
      int32_t f2 = FaceOfBlk(b2, j);
      if (f2 < 0) break;
      const double *m2 = FaceMidPoi[f2], *n2 = FaceNormVec[f2];
      if (!(Dot3(z, n2) > 0.01)) continue;
      if (!(Dot3(n1, n2) <= -0.01)) continue;
      double q[3];
      for (int k = 0; k < 3; k++) q[k] = (9 * m2[k] + c2[k]) / 10;
      ProjectPoiOnFacePlane(q[0], q[1], q[2], f1);
      const double rq[3] = {ResultPoi[0] - q[0], ResultPoi[1] - q[1], ResultPoi[2] - q[2]};
      if (Dot3(rq, z) > 0.01) {
        rgh = keep;
        return 1;
      }
    }
  }
  rgh = keep;
  return 0;
}

void BlkNameOfNum(int32_t b) {
  uint32_t name = BlkNum2Name(WordCode("cBlk"), WordCode("cNames"), b);
  if (name != 0) TraceWordByCode(name);
}

int32_t GeometrySelfTest() {
  TraceNewLine();
  TraceNumber(" rgh=", rgh);
  TraceNewLine();
  TraceNewLine();
  ClrProj2D();
  jNewLinkNum2D = 0;
  for (int32_t b : {2, 4, 7, 11, 8, 12, 15}) BProjXY(CurGWin, b);
  TraceNewLine();
  TraceNumber(" jNewLinkNum2DAft1.jNewLinkNum2D=", jNewLinkNum2D);
  for (int i = 0; i < 4; i++) TraceNewLine();
  void (*const views[4])() = {SetStdView1, SetStdView2, SetStdView3, SetStdView4};
  for (auto view : views) {
    view();
    int r = Blk1Nr(2, 12, 7);
    TraceNewLine();
    TraceNumber(" LB5RB4lret=", r);
    r = Blk1Nr(2, 7, 12);
    TraceNewLine();
    TraceNumber(" RB4LB5lret=", r);
  }
  TraceNewLine();
  TraceNumber(" jNewLinkNum2DAft2.jNewLinkNum2D=", jNewLinkNum2D);
  TraceNewLine();
  TraceNumber(" rghAft=", rgh);
  return 0;
}
