// Register and scene displays over the blocks of a graphic window: the block,
// face, link, point and vector registers, the axis frames of blocks or the
// world axes, the balloons and the mass points.
//
// Each display is switched, coloured and labelled by its display switches and
// reads the registers and the scene as they are; only the axis display writes
// the scene, making every frame it shows orthonormal. A register label is
// printed only where a label of four characters fits inside the window's
// drawing area; frame, balloon and mass labels wherever their point projects.
// A register letter goes through the box key-in line, which is empty again
// after every label.
#include <cmath>
#include <cstdio>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "settings/settings.h"
#include "store/store.h"

namespace displays {

bool Unset(double v) { return std::fabs(v - RegUnset) < 0.5; }

// The label position of world point (x, y, z): its projection less half the
// text offsets of window texts. false when the point does not project, or
// when fit is asked and a label would not fit.
bool LabelAt(int wn, int32_t e, const double* p, bool fit, double* lx, double* ly) {
  if (!ProjPoiOnWin(wn, e, e + 1, p[0], p[1], p[2], PanX, PanY, 1)) return false;
  if (fit && ProjPoiIn != 1) return false;
  *lx = ProjPoiX - TxtOffX / 2;
  *ly = ProjPoiY - TxtOffY / 2;
  return true;
}

void PrnAtPix(double x, double y, const char* text) {
  SetPrnXY(PixOf(x, "DispLabel"), PixOf(y, "DispLabel"));
  PrnText(text);
}

// A register label: the prefix and the letter of register i (none from 20).
void PrnRegLabel(double x, double y, const char* prefix, int i) {
  PutLetterInKeyInLine(i);
  char buf[8];
  snprintf(buf, sizeof buf, "%s%c", prefix, KeyInLine[0]);
  PrnAtPix(x, y, buf);
  KeyInLine[0] = 0;
}

// A line of the window between two world points, in the pen code.
int Line(int wn, int pen, int32_t e, const double* a, const double* b) {
  const int32_t keep = rgh;
  int32_t na = NewNode(a[0], a[1], a[2]), nb = NewNode(b[0], b[1], b[2]);
  int r = na < 0 || nb < 0 ? 0 : DrwLine3DOnWin(wn, pen, e, e + 1, na, nb);
  rgh = keep;
  return r;
}

// Three lines of half-length h through p along x, y and z.
void Cross(int wn, int pen, int32_t e, const double* p, double h) {
  for (int k = 0; k < 3; k++) {
    double a[3] = {p[0], p[1], p[2]}, b[3] = {p[0], p[1], p[2]};
    a[k] -= h;
    b[k] += h;
    Line(wn, pen, e, a, b);
  }
}

// The frame at point p of the block made orthonormal in place: x end := o +
// unit(x - o), z end := o + unit normal of (o, x end, y end), y end := o +
// unit(z x x). Nothing is written when the frame is degenerate.
void OrthoFrame(int32_t b, int p) {
  double(*ax)[3] = rbAxis[b];
  const double* o = ax[p];
  double u[3] = {ax[p + 1][0] - o[0], ax[p + 1][1] - o[1], ax[p + 1][2] - o[2]};
  double y[3] = {ax[p + 2][0] - o[0], ax[p + 2][1] - o[1], ax[p + 2][2] - o[2]};
  double w[3], v[3];
  CrossVec(u, y, w);
  if (!UnitVec(u) || !UnitVec(w)) return;
  CrossVec(w, u, v);
  if (!UnitVec(v)) return;
  for (int i = 0; i < 3; i++) {
    ax[p + 1][i] = o[i] + u[i];
    ax[p + 2][i] = o[i] + v[i];
    ax[p + 3][i] = o[i] + w[i];
  }
}

// The block numbers of the registers from entry 0 up to the first unset one.
bool BlkInLeadingRegs(int32_t b) {
  for (uint32_t i = 0; i < NBlkDef && !Unset(BlkDef[i]); i++)
    if (BlkDef[i] == b) return true;
  return false;
}

const char* AxisCaption(int mode) {
  static const char* const kWcs[3] = {"AxisOfWorldCoodSystem(Wcs =AbsoluteCoodSys) Red:x G:y B:z",
                                      "AxisOfWorldCoodSystem(Wcs =AbsoluteCoodSys) Grn:x B:y R:z",
                                      "AxisOfWorldCoodSystem(Wcs =AbsoluteCoodSys) Blu:x R:y G:z"};
  static const char* const kRegs[3] = {"AxisOfBlkABC..,p=1,5,9,13(3),17(7) Red:x G:y B:z",
                                       "AxisOfBlkABC..,p=1,5,9,13(3),17(7) Grn:x B:y R:z",
                                       "AxisOfBlkABC..,p=1,5,9,13(3),17(7) Blu:x R:y G:z"};
  static const char* const kAll[3] = {"AxisOfAllBlks,p=1,5,9,13(3),17(7) Red:x G:y B:z",
                                      "AxisOfAllBlks,p=1,5,9,13(3),17(7) Grn:x B:y R:z",
                                      "AxisOfAllBlks,p=1,5,9,13(3),17(7) Blu:x R:y G:z"};
  if (AxisColourX < 1 || AxisColourX > 3) return nullptr;
  const char* const* t = mode == 3 ? kWcs : mode == 1 ? kRegs : kAll;
  return t[AxisColourX - 1];
}

int32_t BlkCount() { return rbblknum < BlkMax ? rbblknum : BlkMax; }

}  // namespace displays

int IfVecZero(double x, double y, double z) {
  return std::fabs(x) < 0.01 && std::fabs(y) < 0.01 && std::fabs(z) < 0.01 ? 1 : 0;
}

void DispBOnRbBlkDef(int wn) {
  using namespace displays;
  if (BlkDefSw == 0) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  const uint32_t cBlk = WordCode("cBlk"), cNames = WordCode("cNames");
  for (uint32_t i = 0; i < NBlkDef && BlkDefSw != 0; i++) {
    const int32_t b = BlkDef[i];
    if (Unset(b)) continue;
    if (b == 0) {
      PrnLabelNum("Er.iDispBOnRbBlkDef.BlkNum0", 0);
      PrnAtPix(60, 60, "Er.iDispBOnRbBlkDef.BlkNum0");
      continue;
    }
    if (!BlkInRange(b, "DispBOnRbBlkDef")) continue;
    double c[3];
    if (!VolCentreOfBlk(b, c)) continue;
    for (int32_t f = 0; f < rbpfl && f < FaceMax; f++)
      if (rblay[f] == b && rbft[f] == 0) DrwPolyOnWin(wn, BlkDefColour, f, e, e + 1);
    double lx, ly;
    if (BlkDefLabelSw != 0 && LabelAt(wn, e, c, true, &lx, &ly)) {
      PrnRegLabel(lx, AxisMode == 1 ? ly + 16 : ly, "b", (int)i);
      uint32_t name = BlkNum2Name(cBlk, cNames, b);
      if (name != 0) {
        SetPrnXY(PixOf(lx + 18, "DispLabel"), PixOf(ly, "DispLabel"));
        PrnWordByCode(name);
      }
    }
  }
  rgh = keep;
}

void DispFaceDef(int wn) {
  using namespace displays;
  if (FaceDefSw == 0) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  for (uint32_t i = 0; i < NFaceDef; i++) {
    const int32_t f = FaceDef[i];
    if (Unset(f)) continue;
    if (!FaceInRange(f, "DispFaceDef")) continue;
    if (f >= rbpfl || rbft[f] != 0) continue;
    DrwPolyOnWin(wn, FaceDefColour, f, e, e + 1);
    if (FaceDefLabelSw == 0 || !FaceBBox(f)) continue;
    const double c[3] = {ResultPoi[0], ResultPoi[1], ResultPoi[2]};
    double lx, ly;
    if (LabelAt(wn, e, c, true, &lx, &ly)) PrnRegLabel(lx, ly, "f", (int)i);
  }
  rgh = keep;
}

namespace displays {

// Links and vectors: a line from the start point to the end point, labelled
// at a point of the line (the midpoint of a link, three quarters along a
// vector).
void DispPairs(int wn, double (*reg)[6], int sw, int colour, int labelSw, const char* prefix,
                      double at) {
  if (sw == 0) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  for (int i = 0; i < 20; i++) {
    const double* S = reg[i];
    const double* E = reg[i] + 3;
    if (Unset(S[0])) continue;
    Line(wn, colour, e, S, E);
    if (labelSw == 0) continue;
    const double m[3] = {S[0] + (E[0] - S[0]) * at, S[1] + (E[1] - S[1]) * at,
                         S[2] + (E[2] - S[2]) * at};
    double lx, ly;
    if (LabelAt(wn, e, m, true, &lx, &ly)) PrnRegLabel(lx, ly, prefix, i);
  }
  rgh = keep;
}

}  // namespace displays

void DispLinkDef(int wn) { displays::DispPairs(wn, LinkDef, LinkDefSw, LinkDefColour, LinkDefLabelSw, "L", 0.5); }
void DispVecDef(int wn) { displays::DispPairs(wn, VecDef, VecDefSw, VecDefColour, VecDefLabelSw, "v", 0.75); }

void DispPoiDef(int wn) {
  using namespace displays;
  if (PoiDefSw == 0) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  for (int i = 0; i < (int)NPoiDef; i++) {
    const double* p = PoiDef[i];
    if (Unset(p[0])) continue;
    int32_t n = NewNode(p[0], p[1], p[2]);
    if (n < 0) break;
    DrwCross3DOnWin(wn, PoiDefColour, e, e + 1, n, 10);
    rgh = e + 2;
    double lx, ly;
    if (PoiDefLabelSw != 0 && LabelAt(wn, e, p, true, &lx, &ly)) PrnRegLabel(lx + 6, ly, "p", i);
  }
  rgh = keep;
}

void DispAxisWcs(int wn) {
  using namespace displays;
  if (AxisMode == 0) return;
  if (AxisMode != 1 && AxisMode != 2 && AxisMode != 3) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  if (AxisMode == 3) {
    const double L = MarkSizeFactor * 20 * 80;
    const double o[3] = {0, 0, 0}, x[3] = {L, 0, 0}, y[3] = {0, L, 0}, z[3] = {0, 0, L};
    LabelKind = 0;
    Line(wn, AxisColourX, e, o, x);
    Line(wn, AxisColourY, e, o, y);
    Line(wn, AxisColourZ, e, o, z);
    if (const char* cap = AxisCaption(3)) PrnAtPix(120, 20, cap);
    rgh = keep;
    return;
  }
  const double s = WinScale[wn];
  if (!(s > 0 && s < INFINITY)) {
    ReportOvr("DispAxisWcs", "s", s);
    rgh = keep;
    return;
  }
  static const int kFrame[5] = {1, 5, 9, 13, 17};
  static const char* const kDigit[5] = {"1", "5", "9", "3", "7"};
  for (int32_t b = 0; b < BlkCount(); b++) {
    double L = MarkSizeFactor * 20 / s;
    if (AxisMode == 1) {
      if (!BlkInLeadingRegs(b)) continue;
      L = MarkSizeFactor * 80 / s;
    }
    for (int k = 0; k < 5; k++) {
      const int p = kFrame[k];
      OrthoFrame(b, p);
      const double* O = rbAxis[b][p];
      const int colour[3] = {AxisColourX, AxisColourY, AxisColourZ};
      bool skipped = false;
      for (int a = 0; a < 3; a++) {
        const double* X = rbAxis[b][p + 1 + a];
        if (IfVecZero(O[0], O[1], O[2]) && IfVecZero(X[0], X[1], X[2])) {
          skipped = true;
          break;
        }
        const double end[3] = {O[0] + L * (X[0] - O[0]), O[1] + L * (X[1] - O[1]),
                               O[2] + L * (X[2] - O[2])};
        if (a == 0 && AxisLabelSw == 1) {
          LabelKind = 1;
          LabelNum = p;
        }
        Line(wn, colour[a], e, O, end);
        LabelKind = 0;
      }
      if (skipped) continue;
      double lx, ly;
      if (AxisMode == 1 && LabelAt(wn, e, O, false, &lx, &ly)) PrnAtPix(lx + 6, ly, kDigit[k]);
      if (const char* cap = AxisCaption(AxisMode)) PrnAtPix(120, 20, cap);
    }
  }
  rgh = keep;
}

void DispBaloon(int wn, double h) {
  using namespace displays;
  if (BlnSw == 0) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  for (int32_t b = 1; b < BlkCount(); b++) {
    for (int32_t j = 0; j < rbBlnPoiMax[b] && j < BlnMax; j++) {
      const double* c = rbBlnPoi[b][j];
      const double r = rbBlnR[b][j];
      DrawPoiMarker(wn, BlnColour, c[0], c[1], c[2], r);
      Cross(wn, BlnColour, e, c, h);
      double lx, ly;
      if (BlnLabelSw == 1 && LabelAt(wn, e, c, false, &lx, &ly)) {
        char buf[48];
        snprintf(buf, sizeof buf, "r%d", r > -2e9 && r < 2e9 ? (int)r : 0);
        PrnAtPix(lx, ly, buf);
        snprintf(buf, sizeof buf, "p=%d", (int)j);
        PrnAtPix(lx + 32, ly, buf);
      }
    }
  }
  rgh = keep;
}

void DispMass(int wn, double h) {
  using namespace displays;
  if (MassSw == 0) return;
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0) return;
  for (int32_t b = 1; b < BlkCount(); b++) {
    for (int32_t j = 0; j < rbMassPoiMax[b] && j < MassMax; j++) {
      const double* p = rbMassPoi[b][j];
      if (IfVecZero(p[0], p[1], p[2])) continue;
      Cross(wn, MassColour, e, p, h);
      double lx, ly;
      if (MassLabelSw == 1 && LabelAt(wn, e, p, false, &lx, &ly)) {
        char buf[64];
        snprintf(buf, sizeof buf, "m=%f", rbMassPoiW[b][j]);
        PrnAtPix(lx + 8, ly, buf);
        snprintf(buf, sizeof buf, "p=%d", (int)j);
        PrnAtPix(lx + 8, ly + 16, buf);
      }
    }
  }
  rgh = keep;
}
