// Block faces as wire frames: the outline of every face of the face table
// drawn as a closed polygon through the view of a graphic window.
//
// RPF is the wire drawing of every redraw; RPFMode asks the next call for a
// face range, one block or only the highlight of marked blocks, and is set
// back by it. RPF1Blk draws one block (or all) in a given pen. A face pass
// computes the view for its first drawn face and lets every later line reuse
// it (ViewKeptSw); skipped, deleted and culled faces do not count. When the
// view of the window cannot be set at all, the first face reports it and the
// pass ends, since every further line would fail the same way.
#include <cstdio>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "screen/wnrange.h"
#include "store/store.h"

int HiddenFaceSw = 1;
int RPFMode = 0;
int32_t RPFFaceFrom = 0, RPFFaceTo = 0;
int32_t MarkBlkOnce = 0;

namespace wireframes {

constexpr int32_t PassFaceLimit = 1000;   // the range, block and highlight passes stop here

// One of the 20 block registers holds the block (0 never counts).
bool BlkInBlkDef(int32_t b) {
  if (b == 0) return false;
  for (uint32_t i = 0; i < NBlkDef; i++)
    if (BlkDef[i] == b) return true;
  return false;
}

// The faces turned away from the viewer: v is the unit view z axis.
bool FaceTurnedAway(int32_t f, const double* v) {
  if (!FaceNormal(f)) return false;
  return v[0] * rbFaceNrm[0] + v[1] * rbFaceNrm[1] + v[2] * rbFaceNrm[2] < 0;
}

int32_t FaceCount() { return rbpfl < FaceMax ? rbpfl : FaceMax; }

// The unit view z axis of the window, toward the viewer.
void ViewZ(int wn, double* v) {
  v[0] = v[1] = v[2] = 0;
  const int32_t keep = rgh;
  int32_t u = VOAW(wn);
  if (u > 0)
    for (int i = 0; i < 3; i++) v[i] = NodeArea[u][i];
  rgh = keep;
}

// The block names at their volume centres.
void PrnBlkNames(int wn, int32_t e) {
  const uint32_t cBlk = WordCode("cBlk"), cNames = WordCode("cNames");
  for (int32_t b = 1; b < BlkMax && b < rbblknum; b++) {
    double c[3];
    if (!VolCentreOfBlk(b, c)) continue;
    if (!ProjPoiOnWin(wn, e, e + 1, c[0], c[1], c[2], PanX, PanY, 1)) continue;
    SetPrnXY(PixOf(ProjPoiX - TxtOffX / 2, "RPF"), PixOf(ProjPoiY - TxtOffY / 2, "RPF"));
    uint32_t name = BlkNum2Name(cBlk, cNames, b);
    if (name != 0) PrnWordByCode(name);
  }
}

void NormalPass(int wn) {
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  ViewKeptSw = 0;
  double v[3];
  ViewZ(wn, v);
  ClrPoliXY();
  RecLinesSw = 1;
  if (DrawBlkSel != 0) {
    const bool cull = DrawMode != 0 && HiddenFaceSw != 0;
    for (int32_t f = 0; f < FaceCount(); f++) {
      if (rbft[f] != 0) continue;
      if (DrawBlkSel != 9999 && rblay[f] != DrawBlkSel && rblay[f] != MarkBlk) continue;
      if (cull && FaceTurnedAway(f, v)) continue;
      if (!DrwPolyOnWin(wn, FaceColour, f, e, e + 1)) break;
      ViewKeptSw = 1;
    }
  }
  ClrPoliXY();
  RecLinesSw = 0;
  if (MarkBlkOnce != 0) {
    RPF1Blk(wn, FaceColour == 1 ? 2 : 1, e, e + 1, MarkBlkOnce);
    MarkBlkOnce = 0;
  }
  ViewKeptSw = 0;
  if (BlkNameSw != 0) PrnBlkNames(wn, e);
  rgh = keep;
}

// The range, block and highlight passes: every line computes its view.
void OtherPass(int wn) {
  if (DrawBlkSel == 0) return;
  DrawBlkSel = 9999;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  ViewKeptSw = 0;
  if (RPFMode != 3) {
    int32_t from = 0, to = FaceMax;
    if (RPFMode == 1) {
      from = RPFFaceFrom;
      to = RPFFaceTo;
    } else if (RPFMode == 2) {
      DrawBlkSel = RPFFaceTo;
    }
    if (from < 0) from = 0;
    for (int32_t f = from; f < to && f < FaceCount(); f++) {
      if (f == PassFaceLimit) {
        PrnText("ErRPFTooManyFaces ");
        break;
      }
      if (rbft[f] != 0) continue;
      if (DrawBlkSel != 9999 && rblay[f] != DrawBlkSel) continue;
      if (!DrwPolyOnWin(wn, FaceColour, f, e, e + 1)) break;
    }
  }
  if (MarkBlk != 0 && MarkBlk != 10000) {
    for (int32_t f = 0; f < FaceCount(); f++) {
      if (f == PassFaceLimit) {
        PrnText("ErRPFTooManyFaces ");
        break;
      }
      if (rbft[f] != 0) continue;
      if (rblay[f] == MarkBlk || (MarkBlk == 9998 && BlkInBlkDef(rblay[f])))
        if (!DrwPolyOnWin(wn, MarkBlkColour, f, e, e + 1)) break;
    }
  }
  RPFMode = 0;
  rgh = keep;
}

}  // namespace wireframes

// The volume centre of a block from the pyramids over its live faces, taken
// from one apex; false when the block has no volume.
bool VolCentreOfBlk(int32_t b, double* c) {
  if (b < 0 || b >= BlkMax) return false;
  const double* apex = nullptr;
  double vol = 0, m[3] = {0, 0, 0};
  for (int32_t f = 0; f < wireframes::FaceCount(); f++) {
    if (rblay[f] != b || rbft[f] != 0) continue;
    const double* r = rbpf[f];
    int n = FaceVertexCount(f);
    if (n < 3) continue;
    if (!apex) apex = r;
    for (int k = 1; k + 1 < n; k++) {
      const double* p[3] = {r, r + 3 * k, r + 3 * k + 3};
      double u[3], w[3], x[3], cr[3];
      for (int i = 0; i < 3; i++) {
        u[i] = p[0][i] - apex[i];
        w[i] = p[1][i] - apex[i];
        x[i] = p[2][i] - apex[i];
      }
      CrossVec(w, x, cr);
      double dv = (u[0] * cr[0] + u[1] * cr[1] + u[2] * cr[2]) / 6;
      vol += dv;
      for (int i = 0; i < 3; i++) m[i] += dv * (apex[i] + p[0][i] + p[1][i] + p[2][i]) / 4;
    }
  }
  if (!(vol > 1e-9 || vol < -1e-9)) return false;
  for (int i = 0; i < 3; i++) c[i] = m[i] / vol;
  return true;
}

void RPF(int wn) {
  using namespace wireframes;
  if (!WnInRange(wn, "RPF")) return;
  if (RPFMode == 0) NormalPass(wn);
  else OtherPass(wn);
}

void RPF1Blk(int wn, int pen, int32_t eye, int32_t target, int32_t blk) {
  using namespace wireframes;
  if (!WnInRange(wn, "RPF1Blk")) return;
  const int32_t keep = rgh;
  double v[3];
  ViewZ(wn, v);
  ViewKeptSw = 0;
  for (int32_t f = 0; f < FaceCount(); f++) {
    if (f == PassFaceLimit) {
      PrnText("ErRPFTooManyFaces ");
      break;
    }
    if (rbft[f] != 0) continue;
    if (blk != 0 && rblay[f] != blk) continue;
    if (f < BlkFaceFrom || f >= BlkFaceTo) continue;
    if (HiddenFaceSw != 0 && FaceTurnedAway(f, v)) continue;
    if (!DrwPolyOnWin(wn, pen, f, eye, target)) break;
    ViewKeptSw = 1;
  }
  BlkFaceFrom = 0;
  BlkFaceTo = FaceMax;
  ViewKeptSw = 0;
  rgh = keep;
}

void RGBPth1BlkW2(int wn, int pen, int32_t blk, int32_t eye, int32_t target) {
  PrnText("RGBPth1BlkW2 ");
  PrnLabelNum("RGBPth1BlkW2 ", blk);
  RPF1Blk(wn, pen, eye, target, blk);
}

void rbDrawAllPlanesWin(int wn) {
  if (!WnInRange(wn, "rbDrawAllPlanesWin") || !iNodeRoom(2)) return;
  const double scale = WinScale[wn];
  const int32_t keep = rgh;
  int32_t e = NewNode(1000, 1000, 1000), t = NewNode(0, 0, 0);
  if (ViewObjectPoint(wn, e, t)) SetAxisWWin(wn);
  WinScale[wn] = 0.05;
  RPF1Blk(wn, 1, e, t, 0);
  rgh = keep;
  WinScale[wn] = scale;
}

void DrawAllPlanesWinAt(int wn, double x, double y, double z, int type, int keep, double scale) {
  if (!WnInRange(wn, "DrawAllPlanesWinAt") || !iNodeRoom(2)) return;
  static const double kEye[11][3] = {
      {100, 100, 100}, {-100, 100, 100}, {100, -100, 100}, {100, 100, -100},
      {100, 0, 0},     {0, 100, 1},      {0, 0, 100},      {-100, 0, 0},
      {0, -100, 1},    {0, 0, -100},     {-100, -100, -100}};
  const int k = type < 0 ? 0 : type > 10 ? 10 : type;
  const double E[3] = {x + kEye[k][0], y + kEye[k][1], z + kEye[k][2]};
  const double was = WinScale[wn];
  const int32_t count = rgh;
  int32_t t = NewNode(x, y, z), e = NewNode(E[0], E[1], E[2]);
  if (ViewObjectPoint(wn, e, t)) SetAxisWWin(wn);
  WinScale[wn] = scale;
  RPF1Blk(wn, 2, e, t, 0);
  rgh = count;
  WinScale[wn] = was;
  if (keep == 1) {
    for (int i = 0; i < 3; i++) WinAxis[wn][0][i] = E[i];
    WinObReprPoi[wn][0] = x;
    WinObReprPoi[wn][1] = y;
    WinObReprPoi[wn][2] = z;
    WinScale[wn] = scale;
  }
  BlkFaceFrom = 0;
  BlkFaceTo = FaceMax;
}

void DrawAllPlanesWinAtT(int wn, double x, double y, double z, int type, int keep, double scale,
                         int32_t first, int32_t end) {
  BlkFaceFrom = first;
  BlkFaceTo = end;
  DrawAllPlanesWinAt(wn, x, y, z, type, keep, scale);
}

void DrawWinByRPF(int wn, int side, double, double, double, int range, int32_t first,
                  int32_t end) {
  if (!WnInRange(wn, "DrawWinByRPF")) return;
  if (range == 1) {
    RPFMode = 1;
    RPFFaceFrom = first;
    RPFFaceTo = end;
  }
  const double P0[3] = {1001, side == 1 ? 200.0 : 1400.0, side == 1 ? 400.0 : 1900.0};
  for (int i = 0; i < 3; i++) WinAxis[wn][0][i] = P0[i];
  WinObReprPoi[wn][0] = 1;
  WinObReprPoi[wn][1] = 200;
  WinObReprPoi[wn][2] = 400;
  if (TopGWin >= 0 && TopGWin < NWin) WinScale[TopGWin] = 0.06;
  RPF(wn);
}
