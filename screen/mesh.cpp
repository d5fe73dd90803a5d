// The drawing mesh: a plane grid in world space on which 2-D figures are
// drawn, given by an origin, two directions and a pitch. The mesh point
// (i, j) is the origin + i u + j v, where u and v are the two directions
// scaled to the pitch; the mesh plane is the plane through the origin and the
// ends of the two directions. A point of the mesh's own co-ordinates (x along
// the first direction, y at right angles to it in the plane, z along the
// plane's normal) becomes a world point through the kernel's frame
// conversion.
//
// Also here: the point work list drawn on the mesh, the automatic-argument
// changes of the mesh, and the ray picking through the pixel of the current
// event. Every routine gives back the scratch nodes it takes, on every path.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "store/store.h"

double MeshOriginPoi[3] = {0, 0, 0};
double MeshVec1[3] = {10, 0, 0};
double MeshVec2[3] = {0, 10, 0};
double MeshSize = 20.0;
int MeshMarkSize = 2;
int MeshRows = 20, MeshCols = 20;
double CrsPoi[3];

void IniMesh() {
  const double o[3] = {0, 0, 0}, a[3] = {10, 0, 0}, b[3] = {0, 10, 0};
  memcpy(MeshOriginPoi, o, sizeof o);
  memcpy(MeshVec1, a, sizeof a);
  memcpy(MeshVec2, b, sizeof b);
  MeshSize = 20.0;
  MeshMarkSize = 2;
  MeshRows = MeshCols = 20;
}

void ClrPoiDefs() {
  for (auto& p : rbPoiWork) p[0] = p[1] = p[2] = 0.0;
  rbPoiWork[0][0] = PolyEnd;
}

// The two grid steps: the directions scaled to the pitch. False when a
// direction has no length, so no grid can be laid.
bool MeshSteps(double u[3], double v[3]) {
  const double l1 = std::sqrt(MeshVec1[0] * MeshVec1[0] + MeshVec1[1] * MeshVec1[1] + MeshVec1[2] * MeshVec1[2]);
  const double l2 = std::sqrt(MeshVec2[0] * MeshVec2[0] + MeshVec2[1] * MeshVec2[1] + MeshVec2[2] * MeshVec2[2]);
  if (!(l1 > 1e-9) || !(l2 > 1e-9) || !std::isfinite(l1) || !std::isfinite(l2)) return false;
  for (int k = 0; k < 3; k++) {
    u[k] = MeshVec1[k] * MeshSize / l1;
    v[k] = MeshVec2[k] * MeshSize / l2;
  }
  return true;
}

void DispMeshGridAt(int wn, int32_t eye, int32_t target, double size, int rows, int cols) {
  if (MeshSw != 1) return;
  double u[3], v[3];
  if (!MeshSteps(u, v)) return;
  if (rows > 1000) rows = 1000;
  if (cols > 1000) cols = 1000;
  for (int i = 0; i < rows; i++)
    for (int j = 0; j < cols; j++) {
      const int32_t keep = rgh;
      if (!iNodeRoom(8)) return;
      int32_t n = NewNode(MeshOriginPoi[0] + i * u[0] + j * v[0], MeshOriginPoi[1] + i * u[1] + j * v[1],
                          MeshOriginPoi[2] + i * u[2] + j * v[2]);
      DrwCross3DOnWin(wn, MeshColour, eye, target, n, size);
      rgh = keep;
    }
}

void DispMeshGrid(int wn) {
  if (MeshSw != 1) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e >= 0) DispMeshGridAt(wn, e, e + 1, MeshMarkSize, MeshRows, MeshCols);
  rgh = keep;
}

// The list as a polyline, the first point marked by two strokes of 40.
void DispMeshMarks(int wn, int) {
  if (PoiOnMeshSw != 1) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  const int32_t base = rgh;
  for (int k = 0; k < 37 && rbPoiWork[k][0] != PolyEnd; k++) {
    rgh = base;
    if (!iNodeRoom(4)) break;
    const double* p = rbPoiWork[k];
    if (k == 0) {
      int32_t a = NewNode(p[0] - 20, p[1], p[2] - 20), b = NewNode(p[0] + 20, p[1], p[2] + 20);
      DrwLine3DOnWin(wn, PoiWorkColour, e, e + 1, a, b);
      a = NewNode(p[0], p[1] - 20, p[2]);
      b = NewNode(p[0], p[1] + 20, p[2]);
      DrwLine3DOnWin(wn, PoiWorkColour, e, e + 1, a, b);
    } else {
      const double* q = rbPoiWork[k - 1];
      int32_t a = NewNode(q[0], q[1], q[2]), b = NewNode(p[0], p[1], p[2]);
      DrwLine3DOnWin(wn, PoiWorkColour, e, e + 1, a, b);
    }
  }
  rgh = keep;
}

int32_t Circle2DToNodes(double x, double y, double z) {
  if (!iNodeRoom(8)) return -1;
  const double* o = MeshOriginPoi;
  int32_t a = NewNode(o[0], o[1], o[2]);
  int32_t b = NewNode(o[0] + MeshVec1[0], o[1] + MeshVec1[1], o[2] + MeshVec1[2]);
  int32_t c = NewNode(o[0] + MeshVec2[0], o[1] + MeshVec2[1], o[2] + MeshVec2[2]);
  int32_t p = NewNode(x, y, z);
  return LcsPoiToWcs(a, b, c, p, 1);
}

// ---------------------------------------------------------------------------
// Changes of the mesh by an argument a and a choice c (from 1), as the
// automatic arguments of the sentence window give them.

namespace mesh {

void ShowMeshText(const char* text) {
  PutWnTxt(iWn1stTx, text);
  ShwT(iWn1stTx);
}

}  // namespace mesh

int SizMeshAu(int a, int c) {
  static const double kSize[6] = {20, 50, 100, 200, 500, 1000};
  static const int kMark[6] = {2, 4, 4, 10, 20, 20};
  if (a == 1 && c >= 1 && c <= 6) {
    MeshSize = kSize[c - 1];
    MeshMarkSize = kMark[c - 1];
  }
  Draw1Win(TopGWin);
  mesh::ShowMeshText("MeshSize=");
  AddWnFloat(iWn1stTx, MeshSize);
  ShwT(iWn1stTx);
  TraceLabelNumber("SizMeshAu.Sw1.iMeshSize=", MeshSize);
  return 1;
}

int TranslateMesh(int a, int c) {
  static const double kStep[10] = {100, 200, 500, 1000, -1800, -100, -200, -500, -1000, 1800};
  if (a >= 1 && a <= 3 && c >= 1 && c <= 10) MeshOriginPoi[a - 1] += kStep[c - 1];
  Draw1Win(TopGWin);
  PutWnTxt(iWn1stTx, "TranslateMesh.");
  static const char* const kLbl[3] = {" MeshOriginPoi.x=", " MeshOriginPoi.y=", " MeshOriginPoi.z="};
  for (int k = 0; k < 3; k++) {
    AddWnTxt(iWn1stTx, kLbl[k]);
    AddWnFloat(iWn1stTx, MeshOriginPoi[k]);
  }
  ShwT(iWn1stTx);
  return 1;
}

// The turn of choices 1 to 7; choice 8 has no angle of its own and is
// refused with the others outside the range, the mesh unchanged.
int OrientMesh(int a, int c) {
  static const double kAng[7] = {0, 5, 10, 20, 30, 45, 90};
  int done = 0;
  if ((a == 1 || a == 2) && c >= 1 && c <= 7) {
    double* turned = a == 1 ? MeshVec1 : MeshVec2;
    const double* axis = a == 1 ? MeshVec2 : MeshVec1;
    const double* o = MeshOriginPoi;
    const int32_t keep = rgh;
    if (iNodeRoom(40)) {
      int32_t A = NewNode(o[0], o[1], o[2]);
      int32_t B = NewNode(o[0] + axis[0], o[1] + axis[1], o[2] + axis[2]);
      if (RotPoiAroundAxis(A, B, kAng[c - 1], o[0] + turned[0], o[1] + turned[1], o[2] + turned[2]) == 1) {
        for (int k = 0; k < 3; k++) turned[k] = rbRotPoi[k] - o[k];
        done = 1;
      }
    }
    rgh = keep;
  } else {
    TraceLabelNumber("ErOrientMesh.Choice=", c);
  }
  Draw1Win(TopGWin);
  PutWnTxt(iWn1stTx, "OrientMesh.");
  static const char* const kLbl[6] = {" Vec1.x=", " Vec1.y=", " Vec1.z=", " Vec2.x=", " Vec2.y=", " Vec2.z="};
  for (int k = 0; k < 6; k++) {
    AddWnTxt(iWn1stTx, kLbl[k]);
    AddWnFloat(iWn1stTx, k < 3 ? MeshVec1[k] : MeshVec2[k - 3]);
  }
  ShwT(iWn1stTx);
  return done;
}

// The view object point of the top graphic window moved along axis a (1 to
// 3) by c times the step of choice c (1 to 10); the view is drawn again
// around it, looking from direction kind c. An argument or choice outside
// moves nothing.
int ChngVwObRepPAu(int a, int c) {
  static const double kStep[10] = {100, 200, 400, 800, -1500, -100, -200, -400, -800, 1500};
  const int wn = TopGWin;
  if (wn < 0 || wn >= NWin) return 0;
  double d[3] = {0, 0, 0};
  const bool ok = a >= 1 && a <= 3 && c >= 1 && c <= 10;
  if (ok) d[a - 1] = c * kStep[c - 1];
  TraceLabelNumber("ChngVwObRepPAu.Sw1.dx=", d[0]);
  TraceLabelNumber(",dy=", d[1]);
  TraceLabelNumber(",dz=", d[2]);
  double* p = WinObReprPoi[wn];
  for (int k = 0; k < 3; k++) p[k] += d[k];
  PutWnTxt(iWn1stTx, "WinObReprPoi.x=");
  AddWnFloat(iWn1stTx, p[0]);
  AddWnTxt(iWn1stTx, " y=");
  AddWnFloat(iWn1stTx, p[1]);
  AddWnTxt(iWn1stTx, " z=");
  AddWnFloat(iWn1stTx, p[2]);
  ShwT(iWn1stTx);
  CLRW(wn);
  const double x = p[0], y = p[1], z = p[2];
  DrawAllPlanesWinAt(wn, x, y, z, c, 1, WinScale[wn]);
  return ok ? 1 : 0;
}

// The top graphic window drawn again about its view object point, looking
// from direction kind c (1 to 9).
int SetAxisAu(int a, int c) {
  const int wn = TopGWin;
  if (wn < 0 || wn >= NWin) return 0;
  const double* p = WinObReprPoi[wn];
  TraceLabelNumber("SetAxisAu.Sw1", 1);
  TraceLabelNumber("SetAxisAu.Sw1.vox=", p[0]);
  TraceLabelNumber(",voy=", p[1]);
  TraceLabelNumber(",voz=", p[2]);
  TraceLabelNumber("SetAxisAu.Sw1.Exp=", WinScale[wn]);
  CLRW(wn);
  const bool ok = a == 1 && c >= 1 && c <= 9;
  const double x = p[0], y = p[1], z = p[2];
  DrawAllPlanesWinAt(wn, x, y, z, c, 1, WinScale[wn]);
  return ok ? 1 : 0;
}

// The five changes as automatic arguments: the verb word that names each,
// its number of arguments and of choices per argument.
namespace mesh {
struct MeshAuA {
  const char* verb;
  int args, choices;
  int (*apply)(int a, int c);
};
const MeshAuA kMeshAuA[] = {
    {"RephChangeViewObjcReprPoiAuA", 3, 10, ChngVwObRepPAu},
    {"RephSetViewWinAxisAuA", 1, 9, SetAxisAu},
    {"RephSizeMeshAuA", 1, 6, SizMeshAu},
    {"RephTrnsMeshAuA", 3, 10, TranslateMesh},
    {"RephOrientMeshAuA", 2, 8, OrientMesh},
};
}  // namespace mesh

int iMeshAutoArg(UL verb, int sw) {
  using namespace mesh;
  if (verb == 0) return 0;
  for (const MeshAuA& f : kMeshAuA) {
    if (FindWordCode(f.verb) != verb) continue;
    if (sw == 0) {
      iAuANumOfArgs = f.args;
      if (iAuANum >= 1 && iAuANum <= f.args) iAuACurArgMax = f.choices;
    } else if (sw == 1) {
      f.apply(iAuANum, iAuANthInArg);
    }
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Ray picking through the pixel of the current event.

namespace mesh {

// The crossing of the ray through the event pixel with the plane of three
// points: CrsPoi and the second result point take it. Node count and face
// count are set back.
int CrsEventRay(int wn, const double* p1, const double* p2, const double* p3) {
  const int32_t keep = rgh;
  int ok = 0;
  if (iNodeRoom(48)) {
    int32_t r1 = WinPoiToWcsPoiD(wn, EvX, EvY, 0);
    int32_t r2 = WinPoiToWcsPoiD(wn, EvX, EvY, 10);
    if (r1 > 0 && r2 > 0 && iNodeRoom(3)) {
      int32_t a = NewNode(p1[0], p1[1], p1[2]), b = NewNode(p2[0], p2[1], p2[2]), c = NewNode(p3[0], p3[1], p3[2]);
      if (CrsPoiP5ByRgn(r1, r2, a, b, c) == 1) {
        memcpy(CrsPoi, rbRotPoi, sizeof CrsPoi);
        ResultPoi2[0] = CrsPoi[0];
        ResultPoi2[1] = CrsPoi[1];
        ResultPoi2[2] = CrsPoi[2];
        ok = 1;
      }
    }
  }
  rgh = keep;
  return ok;
}

}  // namespace mesh

int CrsMesh(int wn) {
  if (wn < 0 || wn >= NWin) {
    char buf[48];
    snprintf(buf, sizeof buf, "ErCrsMesh.wn=%ld", (long)wn);
    PrnText(buf);
    TraceLabelNumber("ErCrsMesh.wn=", wn);
    return 0;
  }
  const double* o = MeshOriginPoi;
  const double a[3] = {o[0] + MeshVec1[0], o[1] + MeshVec1[1], o[2] + MeshVec1[2]};
  const double b[3] = {o[0] + MeshVec2[0], o[1] + MeshVec2[1], o[2] + MeshVec2[2]};
  return mesh::CrsEventRay(wn, o, a, b);
}

namespace mesh {

// The window number checked as the ray picking checks it: "Er<name>.wn=".
bool RayWnOk(int wn, const char* name) {
  if (wn >= 0 && wn < NWin) return true;
  char buf[64];
  snprintf(buf, sizeof buf, "Er%s.wn=%ld", name, (long)wn);
  PrnText(buf);
  snprintf(buf, sizeof buf, "Er%s.wn=", name);
  TraceLabelNumber(buf, wn);
  return false;
}

}  // namespace mesh

int WinPoiToRay(int wn) {
  if (!mesh::RayWnOk(wn, "WinPoiToRay")) return 0;
  const int32_t keep = rgh;
  int ok = 0;
  if (iNodeRoom(48)) {
    WinPixToView(wn, EvX, EvY, PanX, PanY);
    const double vx = ViewPtX, vy = ViewPtY;
    static const double kOff[3][2] = {{0, 0}, {10, 0}, {0, 10}};  // (up, toward the viewer)
    double p[3][3];
    ok = 1;
    for (int r = 0; r < 3 && ok; r++) {
      int32_t n = WinCood2WCS(wn, vx, vy + kOff[r][0], kOff[r][1]);
      if (n <= 0) ok = 0;
      else memcpy(p[r], NodeArea[n], sizeof p[r]);
    }
    if (ok)
      for (int r = 0; r < 3; r++) memcpy(PoiDef[3 + r], p[r], sizeof p[r]);
  }
  rgh = keep;
  return ok;
}

int CrsMLinMeshPln(int wn) {
  using namespace mesh;
  if (!RayWnOk(wn, "CrsMLinMeshPln")) return 0;
  // An unset register is no point of a plane.
  for (int r = 3; r <= 5; r++)
    if (std::fabs(PoiDef[r][0] - RegUnset) < 0.5) return 0;
  const double p1[3] = {PoiDef[3][0], PoiDef[3][1], PoiDef[3][2]};
  const double p2[3] = {PoiDef[4][0], PoiDef[4][1], PoiDef[4][2]};
  const double p3[3] = {PoiDef[5][0], PoiDef[5][1], PoiDef[5][2]};
  return CrsEventRay(wn, p1, p2, p3);
}

namespace mesh {

int CrsBlkPlane(int wn, int blk) {
  if (blk < 0 || blk >= rbblknum || blk >= BlkMax) {
    char buf[64];
    snprintf(buf, sizeof buf, "ErCrsMLinBlkPln.BlkNum=%ld", (long)blk);
    PrnText(buf);
    TraceLabelNumber("ErCrsMLinBlkPln.BlkNum=", blk);
    return 0;
  }
  if (wn < 0 || wn >= NWin) {
    char buf[64];
    snprintf(buf, sizeof buf, "ErCrsMLinBlkPln.wn=%ld", (long)wn);
    PrnText(buf);
    TraceLabelNumber("ErCrsMLinBlkPln.wn=", wn);
    return 0;
  }
  const int32_t keep = rgh;
  int ok = 0;
  if (iNodeRoom(64)) {
    int32_t r1 = WinPoiToWcsPoiD(wn, EvX, EvY, 0);
    int32_t h = WinPoiToWcsPoiD(wn, EvX + 10, EvY, 0);
    int32_t w = WinPoiToWcsPoiD(wn, EvX, EvY + 10, 0);
    if (r1 > 0 && h > 0 && w > 0) {
      const double* A = rbAxis[blk][1];
      double p2[3], p3[3];
      for (int k = 0; k < 3; k++) {
        p2[k] = A[k] + NodeArea[h][k] - NodeArea[r1][k];
        p3[k] = A[k] + NodeArea[w][k] - NodeArea[r1][k];
      }
      rgh = keep;
      ok = CrsEventRay(wn, A, p2, p3);
    }
  }
  rgh = keep;
  return ok;
}

}  // namespace mesh

int CrsMLinBlkPln(int wn, int blk) { return mesh::CrsBlkPlane(wn, blk); }
int CrsMLinBlkPln2(int wn, int blk) { return mesh::CrsBlkPlane(wn, blk); }
