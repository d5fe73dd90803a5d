// Picking with the mouse: a click in the top graphic window becomes a pick
// ray, and the ray a block, a face, an edge (link) or a vertex (point) of the
// face table, or a point of the mesh plane.
//
// The pick ray is the whole line through the points of the window's view at
// depth +10,000 and -10,000 under the clicked pixel. What a click could mean
// is collected in the candidate list CandUNum: at most 38 entries, the slot
// behind the last always empty (10000). Faces and blocks are listed by
// number; links and points by the vertex index (a multiple of 3) with its
// face in CandFace. An edge or a corner that several faces share is listed
// once, as part of the first face in the table. Only live faces (type 0)
// count; a live face without an owning block is reported and skipped.
//
// Every pick notes the node count and sets it back before it returns, on
// every path; a full node area ends the pick with the area's own report.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

int32_t CandFace[40];
int32_t iCandUNumOldBfr = 0;
double TolOfSameVtx = 2.0;
double MouseRay[2][3];
int RegField = 0, PickedFace = 0, PickedVtx = 0, PickedBlk = 0, CandIdx = 0;
double PickedLink[2][3];

// ---------------------------------------------------------------------------
// The ray.

int GetMouseRay(int wn, double px, double py, double panX, double panY) {
  const int32_t keep = rgh;
  int ok = 0;
  WinPixToView(wn, px, py, panX, panY);
  const double vx = ViewPtX, vy = ViewPtY;
  if (iNodeRoom(40)) {
    int32_t a = WinCood2WCS(wn, vx, vy, 10000.0);
    if (a > 0) {
      memcpy(MouseRay[0], NodeArea[a], sizeof MouseRay[0]);
      int32_t b = WinCood2WCS(wn, vx, vy, -10000.0);
      if (b > 0) {
        memcpy(MouseRay[1], NodeArea[b], sizeof MouseRay[1]);
        ok = 1;
      }
    }
  }
  rgh = keep;
  return ok;
}

int GetCrsByMouse(int wn, double px, double py, double panX, double panY) {
  const int32_t keep = rgh, faces = rbpfl;
  int ok = 0;
  if (GetMouseRay(wn, px, py, panX, panY) && iNodeRoom(5)) {
    const double* o = MeshOriginPoi;
    int32_t a = NewNode(MouseRay[0][0], MouseRay[0][1], MouseRay[0][2]);
    int32_t b = NewNode(MouseRay[1][0], MouseRay[1][1], MouseRay[1][2]);
    int32_t p = NewNode(o[0], o[1], o[2]);
    int32_t q = NewNode(o[0] + MeshVec1[0], o[1] + MeshVec1[1], o[2] + MeshVec1[2]);
    int32_t r = NewNode(o[0] + MeshVec2[0], o[1] + MeshVec2[1], o[2] + MeshVec2[2]);
    if (CrsPoiP5ByRgn(a, b, p, q, r) == 1) {
      memcpy(CrsPoi, rbRotPoi, sizeof CrsPoi);
      ok = 1;
    }
  }
  if (ok) {
    TraceLabelNumber("GETCrsPM.jX,Y,Z=", CrsPoi[0]);
    TraceLabelNumber(",", CrsPoi[1]);
    TraceLabelNumber(",", CrsPoi[2]);
  } else {
    PrnText("ErGetCrsByMouse ");
  }
  rgh = keep;
  rbpfl = faces;
  return ok;
}

// ---------------------------------------------------------------------------
// The candidates.

namespace picking {

// The faces a pick looks at: live, below the face count and the table.
int32_t PickFaceEnd() { return rbpfl < 0 ? 0 : rbpfl > FaceMax ? FaceMax : rbpfl; }

void ReportNoOwner(int32_t f) {
  char buf[48];
  snprintf(buf, sizeof buf, "ErPickUpFaceOnWin=%ld ", (long)f);
  PrnText(buf);
}

}  // namespace picking

int NextCandBlk() {
  char buf[48];
  snprintf(buf, sizeof buf, " iCandUNumOldBfr=%ld", (long)iCandUNumOldBfr);
  PrnText(buf);
  int n = 0;
  while (n < 40 && CandUNum[n] != NoHit) n++;
  int r;
  if (n == 0) r = NoHit;
  else if (n == 1 || iCandUNumOldBfr == 0 || iCandUNumOldBfr == NoHit) r = CandUNum[0];
  else {
    r = CandUNum[0];
    for (int i = 0; i < n; i++)
      if (CandUNum[i] == iCandUNumOldBfr) {
        r = i + 1 < n ? CandUNum[i + 1] : CandUNum[0];
        break;
      }
  }
  iCandUNumOldBfr = r;
  return r;
}

namespace picking {

// 1 when the ray (MouseRay) crosses face f inside it.
int RayHitsFace(int32_t f) {
  const int32_t keep = rgh;
  const double* a = MouseRay[0];
  const double* b = MouseRay[1];
  int32_t n = LineHitsFace(f, a[0], a[1], a[2], b[0], b[1], b[2]);
  rgh = keep;
  return n > 0 ? 1 : 0;
}

}  // namespace picking

int PickUpBlknumOnWin(int wn, double px, double py, double panX, double panY) {
  using namespace picking;
  ClrCandUNum();
  const int32_t keep = rgh;
  if (!GetMouseRay(wn, px, py, panX, panY)) {
    iCandUNumOldBfr = NoHit;
    return NoHit;
  }
  for (int32_t f = 0; f < PickFaceEnd(); f++) {
    if (rbft[f] != 0) continue;
    int hit = RayHitsFace(f);
    if (rblay[f] == 0) {
      char buf[64];
      snprintf(buf, sizeof buf, "ErPickUpBlknumOnWin=%ld ", (long)f);
      PrnText(buf);
      snprintf(buf, sizeof buf, "lcp=%ld", (long)hit);
      PrnText(buf);
      continue;
    }
    if (hit) AddCandUNum(rblay[f]);
  }
  rgh = keep;
  return NextCandBlk();
}

int PickUpFaceOnWin(int wn, int px, int py, double panX, double panY) {
  using namespace picking;
  ClrCandUNum();
  const int32_t keep = rgh;
  if (!GetMouseRay(wn, px, py, panX, panY)) return NoHit;
  for (int32_t f = 0; f < PickFaceEnd(); f++) {
    if (rbft[f] != 0) continue;
    if (rblay[f] == 0) {
      ReportNoOwner(f);
      continue;
    }
    if (RayHitsFace(f)) {
      int i = 0;
      while (i < 38 && CandUNum[i] != NoHit) i++;
      if (i >= 38) break;  // the list is full; the first 38 faces stay
      AddCandUNum(f);
    }
  }
  rgh = keep;
  return CandUNum[0];
}

namespace picking {

// The vertex after vertex k of face f: 0 after the last.
int32_t NextVx(int32_t f, int32_t k) {
  return k + 3 >= FaceLen || rbpf[f][k + 3] == PolyEnd ? 0 : k + 3;
}

bool SameVx(const double* a, const double* b, double tol) {
  for (int i = 0; i < 3; i++)
    if (std::fabs(a[i] - b[i]) > tol) return false;
  return true;
}

// The first empty slot of the 38, or -1.
int FreeCandSlot() {
  for (int i = 0; i < 38; i++)
    if (CandUNum[i] == NoHit) return i;
  return -1;
}

void PutCand(int i, int32_t f, int32_t k) {
  CandUNum[i] = k;
  CandFace[i] = f;
  CandUNum[i + 1] = NoHit;
}

}  // namespace picking

void CheckAndPutRbpfLink(int32_t f, int32_t k, double tol) {
  using namespace picking;
  const int i = FreeCandSlot();
  if (i < 0) {
    PrnText("       ErCAPRL.OvrCandUNum.Check-HitTollerance");
    return;
  }
  const double* A = rbpf[f] + k;
  const double* B = rbpf[f] + NextVx(f, k);
  for (int c = 0; c < i; c++) {
    const int32_t g = CandFace[c], m = CandUNum[c];
    const double* C = rbpf[g] + m;
    const double* D = rbpf[g] + NextVx(g, m);
    if ((SameVx(A, C, tol) && SameVx(B, D, tol)) || (SameVx(A, D, tol) && SameVx(B, C, tol))) return;
  }
  PutCand(i, f, k);
}

void CheckAndPutRbpfPoi(int32_t f, int32_t k, double tol) {
  using namespace picking;
  const int i = FreeCandSlot();
  if (i < 0) {
    PrnText("       ErCAPRP.OvrCandUNum");
    return;
  }
  for (int c = 0; c < i; c++)
    if (SameVx(rbpf[f] + k, rbpf[CandFace[c]] + CandUNum[c], tol)) return;
  PutCand(i, f, k);
}

namespace picking {

// The link and point picks differ only in the test of a vertex.
int PickUpVx(int wn, int px, int py, double panX, double panY, double tol, bool link) {
  ClrCandUNum();
  PickedFace = 0;
  const int32_t keep = rgh;
  if (!GetMouseRay(wn, px, py, panX, panY)) return NoHit;
  const double* a = MouseRay[0];
  const double* b = MouseRay[1];
  for (int32_t f = 0; f < PickFaceEnd(); f++) {
    if (rbft[f] != 0) continue;
    if (rblay[f] == 0) {
      ReportNoOwner(f);
      continue;
    }
    for (int32_t k = 0; k < FaceLen && rbpf[f][k] != PolyEnd; k += 3) {
      int hit = link ? FaceEdgeLineCross(f, k, a[0], a[1], a[2], b[0], b[1], b[2], tol)
                     : FaceVertexNearLine(f, k, a[0], a[1], a[2], b[0], b[1], b[2], tol);
      rgh = keep;
      if (hit != 1) continue;
      if (link) CheckAndPutRbpfLink(f, k, TolOfSameVtx);
      else CheckAndPutRbpfPoi(f, k, TolOfSameVtx);
    }
  }
  rgh = keep;
  if (CandUNum[0] == NoHit) return NoHit;
  PickedFace = CandFace[0];
  return CandUNum[0];
}

}  // namespace picking

int PickUpLinkOnWin(int wn, int px, int py, double panX, double panY, double tol) {
  return picking::PickUpVx(wn, px, py, panX, panY, tol, true);
}

int PickUpPoiOnWin(int wn, int px, int py, double panX, double panY, double tol) {
  return picking::PickUpVx(wn, px, py, panX, panY, tol, false);
}

// ---------------------------------------------------------------------------
// The mesh grid and drawing through a window's view.

int SnapToMeshGrid(double x, double y, double z, int ni, int nj) {
  double u[3], v[3];
  if (ni <= 0 || nj <= 0 || ni > 1000 || nj > 1000 || !MeshSteps(u, v)) {
    TraceLabelNumber("ErSnapToMeshGrid.n=", ni <= 0 || ni > 1000 ? ni : nj);
    return 0;
  }
  double best = 999999.0, bp[3] = {0, 0, 0};
  bool found = false;
  for (int i = 0; i < ni; i++)
    for (int j = 0; j < nj; j++) {
      double g[3];
      for (int k = 0; k < 3; k++) g[k] = MeshOriginPoi[k] + i * u[k] + j * v[k];
      const double d = PoiDistance(g[0], g[1], g[2], x, y, z);
      if (d < best) {
        best = d;
        memcpy(bp, g, sizeof bp);
        found = true;
      }
    }
  if (!found) return 0;
  memcpy(CrsPoi, bp, sizeof CrsPoi);
  return 1;
}

void DrwLineFromWinAxis(int wn, int pen, int32_t a, int32_t b) {
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e >= 0) DrwLine3DOnWin(wn, pen, e, e + 1, a, b);
  rgh = keep;
}

void DrwCrossAtNode(int wn, int pen, int32_t n, double size) {
  double kept[3];
  memcpy(kept, CrsPoi, sizeof kept);
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e >= 0) DrwCross3DOnWin(wn, pen, e, e + 1, n, size);
  rgh = keep;
  memcpy(CrsPoi, kept, sizeof kept);
}

void DrwCrossAtPoi(int wn, int pen, const double* p, double size) {
  const int32_t keep = rgh;
  if (iNodeRoom(1)) {
    int32_t n = NewNode(p[0], p[1], p[2]);
    DrwCrossAtNode(wn, pen, n, size);
  }
  rgh = keep;
}

void DrwMesh2D(int wn, double size, int rows, int cols) {
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e >= 0) DispMeshGridAt(TopGWin, e, e + 1, size, rows, cols);
  rgh = keep;
}

void RedrawGWinRegs(int wn) {
  if (wn == 0) return;
  RPFMode = 0;
  RPF(wn);
  DispBOnRbBlkDef(wn);
}

int IfTopGWinOpen() {
  if (TopGWin >= 0 && TopGWin < NWin && WinState[TopGWin] == 3) return 0;
  return 1;
}

int UprBarGWinStopCheck() {
  int r = UprBarCMC(iWnMsg, 1);
  if (r == 2) {
    if (iPickMode != 0 && iWn1stTx != 0) {
      PutWnTxt(iWn1stTx, "CommandStopC ");
      ShwT(iWn1stTx);
    }
    iWnMsg = 0;
    iPickMode = 0;
    return 1;
  }
  if (r == 1) return 1;
  if (!IfTopGWinOpen()) {
    PutWnTxt(iWn1stTx, "GraphicWinNotActive CommandStop ");
    ShwT(iWn1stTx);
    CloseWin(iWnMsg);
    iWnMsg = 0;
    iPickMode = 0;
    return 1;
  }
  return 0;
}

namespace picking {

void AddWnNum(double v) { AddWnInt(iWn1stTx, (uint32_t)(int64_t)(v + 0.5)); }

}  // namespace picking

void ShowPickInReg(int kind, int idx, const double* v) {
  using namespace picking;
  ClrWnTxt(iWn1stTx);
  switch (kind) {
    case 1:
      PutWnTxt(iWn1stTx, "iDNum,PoiXYZ=");
      AddWnNum(idx);
      AddWnTxt(iWn1stTx, ": ");
      for (int k = 0; k < 3; k++) {
        if (k) AddWnTxt(iWn1stTx, " ");
        AddWnFloat(iWn1stTx, v[k]);
      }
      AddWnTxt(iWn1stTx, "     iDNum:0=Poi.a 1=Poi.b");
      break;
    case 2:
      PutWnTxt(iWn1stTx, "iDNum,2TipXYZs=");
      AddWnNum(idx);
      AddWnTxt(iWn1stTx, ": ");
      for (int k = 0; k < 6; k++) {
        if (k) AddWnTxt(iWn1stTx, k == 3 ? "  " : " ");
        AddWnFloat(iWn1stTx, v[k]);
      }
      AddWnTxt(iWn1stTx, "     iDNum:0=Link.a 1=Link.b");
      break;
    case 3:
      PutWnTxt(iWn1stTx, "iDNum,FaceNum,Face1234Num=");
      AddWnNum(idx);
      AddWnTxt(iWn1stTx, ":");
      AddWnNum(v[0]);
      AddWnTxt(iWn1stTx, ":");
      AddWnNum(FaceNumInBlk((int32_t)v[0]));
      AddWnTxt(iWn1stTx, "     iDNum:0=Face.a 1=Face.b");
      break;
    default:
      PutWnTxt(iWn1stTx, "iDNum,BlkNum=");
      AddWnNum(idx);
      AddWnTxt(iWn1stTx, ":");
      AddWnNum(v[0]);
      AddWnTxt(iWn1stTx, "     iDNum:0=Blk.a 1=Blk.b");
      break;
  }
  ShwT(iWn1stTx);
}
