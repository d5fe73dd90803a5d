// Balloons and mass points: spheres that stand for a block's volume in fast
// tests, and the points that carry its masses.
//
// A balloon's centre is kept twice: in the block's own terms (rbBlnPoiL) and
// in world coordinates (rbBlnPoi), which follow the block after every move.
// Own terms are coordinates in the block's first axis frame (object type 0)
// or offsets from its volume centre (object type 1). Balloons bound how far
// a block may move in one step, and give cheap overlap and distance tests.
//
// A balloon number is below 20, a mass point below 10, a block below 200;
// every operation refuses other numbers with a report and changes nothing,
// and every loop stops at those bounds whatever the counts say.
#include <cmath>
#include <cstdio>

#include "geometry/geometry.h"
#include "geometry/prints.h"
#include "screen/screen.h"
#include "store/store.h"

double rbBlnPoiL[BlkMax][BlnMax][3];
double rbMassPoiL[BlkMax][MassMax][3];
int32_t rbBlnChkMark[BlkMax];
int32_t rbBlnOvrList[BlnOvrMax];

namespace balloons {

bool BlnOk(int32_t p, const char* fmt) {
  if (p >= 0 && p < BlnMax) return true;
  Say(fmt, p);
  return false;
}

int BlnCount(int32_t b) {
  int n = rbBlnPoiMax[b];
  return n < 0 ? 0 : n > BlnMax ? BlnMax : n;
}
int32_t LiveBlkCount() { return rbblknum < 0 ? 0 : rbblknum > BlkMax ? BlkMax : rbblknum; }

// The balloon is on and not standing in for an active balloon of its upper
// block.
bool BlnCounts(int32_t b, int32_t p) {
  if (rbBlnState[b][p] == 0) return false;
  int32_t ub = rbBlnUprBlk[b][p], up = rbBlnPoiUprPoi[b][p];
  if (ub == 0) return true;
  if (ub < 0 || ub >= BlkMax || up < 0 || up >= BlnMax) return true;
  return rbBlnState[ub][up] != 1;
}

// The 21 segments of a circle at (x, y), angles 0, 0.3, 0.6 ... below 6.28319.
void Circle21(double x, double y, double r) {
  for (double a = 0; a < 6.28319; a += 0.3) {
    MoveToXY(PixOf(x + r * std::cos(a), "DrawBalloonCircles"), PixOf(y + r * std::sin(a), "DrawBalloonCircles"));
    LineToXY(PixOf(x + r * std::cos(a + 0.3), "DrawBalloonCircles"),
             PixOf(y + r * std::sin(a + 0.3), "DrawBalloonCircles"));
  }
}

void SelectPenOf(int pen) {
  if (pen == 1) SelectPen1();
  else if (pen == 2) SelectPen2();
  else SelectPen3();
}

}  // namespace balloons

// ---------------------------------------------------------------------------
// Setting balloons up.

int PBPR(int32_t b, int32_t p, double x, double y, double z, double r) {
  if (!balloons::BlnOk(p, "ErPBPR.p=%ld") || !BlkInRange(b, "PBPR")) return 0;
  rbBlnPoiL[b][p][0] = x;
  rbBlnPoiL[b][p][1] = y;
  rbBlnPoiL[b][p][2] = z;
  rbBlnR[b][p] = r;
  return 1;
}

int PBBUA(int32_t b, int32_t p, int32_t mark, int32_t upBlk, int32_t upP, int32_t state) {
  using namespace balloons;
  if (!BlnOk(p, "ErPBBUA.p=%ld") || !BlnOk(upP, "PBBUA.UprBlkP=%ld") || !BlkInRange(b, "PBBUA") ||
      !BlkInRange(upBlk, "PBBUA"))
    return 0;
  rbBlnMark[b][p] = mark;
  rbBlnUprBlk[b][p] = upBlk;
  rbBlnPoiUprPoi[b][p] = upP;
  rbBlnState[b][p] = state;
  return 1;
}

void SetBlnCount(int32_t b, int32_t n) {
  if (!BlkInRange(b, "SetBlnCount")) return;
  if (n < 0 || n > BlnMax) {
    ReportOvr("SetBlnCount", "n", n);
    return;
  }
  rbBlnPoiMax[b] = n;
}

void SetBlnFlag(int32_t b, int32_t p, int32_t state) {
  if (!BlkInRange(b, "SetBlnFlag")) return;
  if (p < 0 || p >= BlnMax) {
    ReportOvr("SetBlnFlag", "p", p);
    return;
  }
  rbBlnState[b][p] = state;
}

int32_t PutBlnOType(int32_t b, int32_t type) {
  if (b < 0 || b >= BlkMax) {
    Say("ErPutBlnOType.BlkNum=%ld", b);
    TraceNewLine();
    TraceNumber("ErPutBlnOType.BlkNum=", b);
    return 0;
  }
  rbBlnObjcType[b] = type;
  return type;
}

void ClearBlnCounts() {
  for (int b = 0; b < BlkMax; b++) rbBlnPoiMax[b] = rbMassPoiMax[b] = 0;
}

void SetAllBlnFlags() {
  for (int b = 0; b < BlkMax; b++)
    for (int p = 0; p < BlnMax; p++) rbBlnState[b][p] = 1;
}

void ClearBlnCheckMarks() {
  for (int b = 0; b < BlkMax; b++) rbBlnChkMark[b] = 0;
}

// ---------------------------------------------------------------------------
// World positions.

void SetBalnToWcs(int32_t b, int32_t i, int32_t sw) {
  if (sw == 0 && (i < 0 || i >= BlnMax)) return Say("ErSBMPWb.p=%ld", i);
  if (sw == 1 && (i < 0 || i >= MassMax)) return Say("ErSBMPWm.p=%ld", i);
  if (sw != 0 && sw != 1) return Say("ErSetBalnToWcs.Sw=%ld", sw);
  if (!BlkInRange(b, "SetBalnToWcs")) return;
  if (!iNodeRoom(16)) return;
  int32_t keep = rgh;
  const double(*ax)[3] = rbAxis[b];
  int32_t o = NewNode(ax[1][0], ax[1][1], ax[1][2]);
  int32_t x = NewNode(ax[2][0], ax[2][1], ax[2][2]);
  int32_t y = NewNode(ax[3][0], ax[3][1], ax[3][2]);
  const double* l = sw == 0 ? rbBlnPoiL[b][i] : rbMassPoiL[b][i];
  int32_t p = NewNode(l[0], l[1], l[2]);
  int32_t w = LcsPoiToWcs(o, x, y, p, 1);
  if (w >= 0) {
    double* to = sw == 0 ? rbBlnPoi[b][i] : rbMassPoi[b][i];
    to[0] = NodeArea[w][0];
    to[1] = NodeArea[w][1];
    to[2] = NodeArea[w][2];
  }
  rgh = keep;
}

void PlusXYZTBMP(int32_t b, int32_t i, double dx, double dy, double dz, int32_t sw) {
  if (sw == 0 && (i < 0 || i >= BlnMax)) return Say("ErPlusXYZTBMPb.p=%ld", i);
  if (sw == 1 && (i < 0 || i >= MassMax)) return Say("ErPlusXYZTBMPm.p=%ld", i);
  if (sw != 0 && sw != 1) return;
  if (!BlkInRange(b, "PlusXYZTBMP")) return;
  const double* l = sw == 0 ? rbBlnPoiL[b][i] : rbMassPoiL[b][i];
  double* to = sw == 0 ? rbBlnPoi[b][i] : rbMassPoi[b][i];
  to[0] = l[0] + dx;
  to[1] = l[1] + dy;
  to[2] = l[2] + dz;
}

// ---------------------------------------------------------------------------
// Step scaling, overlap and distance.

// How many radii the balloon travelled since slot 1 was saved.
double NoBlnR(int32_t b, int32_t j) {
  if (!BlkInRange(b, "NoBlnR")) return 0.0;
  if (j < 0 || j >= BlnMax) {
    ReportOvr("NoBlnR", "p", j);
    return 0.0;
  }
  double r = rbBlnR[b][j];
  if (!(r > rgPoiTol)) {
    Say("ErNoBlnR.Blk=%ld", b);
    Say("p=%ld", j);
    r = 100;
  }
  return DistVec(rbBlnPoi[b][j], GeomCopySlot[0].bln[b][j]) / r;
}

double BlnStepScale(double x) {
  using namespace balloons;
  double m = 1;
  bool found = false;
  for (int32_t i = 1; i < LiveBlkCount(); i++) {
    if (rbBlnChkMark[i] != 1) continue;
    for (int32_t j = 0; j < BlnCount(i); j++) {
      if (rbBlnState[i][j] == 0 || rbBlnUprBlk[i][j] != 0) continue;
      double r = NoBlnR(i, j);
      if (r >= 1 && r > m) {
        m = r;
        found = true;
      }
    }
  }
  return found ? x / m : x;
}

void ClearBlnOvrList() {
  for (int i = 0; i < BlnOvrMax; i++) rbBlnOvrList[i] = 0;
}

void BlnOvrListOff() {
  for (int i = 0; i + 1 < BlnOvrMax && rbBlnOvrList[i] != 0; i += 2) {
    int32_t b = rbBlnOvrList[i], p = rbBlnOvrList[i + 1];
    if (b > 0 && b < BlkMax && p >= 0 && p < BlnMax) rbBlnState[b][p] = 0;
  }
}

// Lists the two balloons when they overlap (touching counts), each unless its
// mark is 1; a balloon that is off or stands for an active upper balloon
// takes no part.
void BBln(int32_t a, int32_t p, int32_t c, int32_t q) {
  using namespace balloons;
  if (!BlkInRange(a, "BBln") || !BlkInRange(c, "BBln")) return;
  if (p < 0 || p >= BlnMax || q < 0 || q >= BlnMax) {
    ReportOvr("BBln", "p", p < 0 || p >= BlnMax ? p : q);
    return;
  }
  if (!BlnCounts(a, p) || !BlnCounts(c, q)) return;
  if (DistVec(rbBlnPoi[a][p], rbBlnPoi[c][q]) > rbBlnR[a][p] + rbBlnR[c][q]) return;
  int at = 0;
  while (at < BlnOvrMax && rbBlnOvrList[at] != 0) at += 2;
  if (at + 4 > BlnOvrMax) {
    Say("ErBBln.l=%ld", at);
    TraceNewLine();
    TraceNumber("ErBBln.l=", at);
    return;
  }
  if (rbBlnMark[a][p] != 1) {
    rbBlnOvrList[at++] = a;
    rbBlnOvrList[at++] = p;
  }
  if (rbBlnMark[c][q] != 1) {
    rbBlnOvrList[at++] = c;
    rbBlnOvrList[at++] = q;
  }
}

void BBlnAll() {
  using namespace balloons;
  ClearBlnOvrList();
  for (int32_t i = 1; i < LiveBlkCount(); i++) {
    if (rbBlnChkMark[i] != 1) continue;
    for (int32_t k = 1; k < LiveBlkCount(); k++) {
      if (rbBlnChkMark[k] != 2) continue;
      for (int32_t p = 0; p < BlnCount(i); p++)
        for (int32_t q = 0; q < BlnCount(k); q++) BBln(i, p, k, q);
    }
  }
  BlnOvrListOff();
}

// 1 when no balloon of mark 1 of one block touches one of the other.
int SODistantBaloon(int32_t b1, int32_t b2) {
  using namespace balloons;
  if (b1 < 0 || b1 >= BlkMax || b2 < 0 || b2 >= BlkMax) {
    Say("SODistantBaloon1=%ld", b1 < 0 || b1 >= BlkMax ? b1 : b2);
    return 1;
  }
  if (BlnCount(b1) == 0) {
    Say("WrErNoBlnPMax1=%ld", b1);
    TraceNewLine();
    TraceNumber("WrErNoBlnPMax1=", b1);
    return 1;
  }
  if (BlnCount(b2) == 0) {
    Say("WrErNoBlnPMax2=%ld", b2);
    TraceNewLine();
    TraceNumber("WrErNoBlnPMax2=", b2);
    return 1;
  }
  for (int32_t i = 0; i < BlnCount(b1); i++)
    for (int32_t j = 0; j < BlnCount(b2); j++) {
      if (rbBlnMark[b1][i] != 1 || rbBlnMark[b2][j] != 1) continue;
      if (DistVec(rbBlnPoi[b1][i], rbBlnPoi[b2][j]) <= rbBlnR[b1][i] + rbBlnR[b2][j]) return 0;
    }
  return 1;
}

int VerbTrue4(double, double, double, double) { return 1; }

// ---------------------------------------------------------------------------
// Drawing.

void DrawBalloonCircles(int pen, double x, double y, double r) {
  using namespace balloons;
  SelectPenOf(pen);
  Circle21(x, y, r);
  RestorePen();
}

// A marker at a world point on window wn: a line 20 up from it and a circle
// of s times the window's scale around its projection, through the window's
// view.
void DrawPoiMarker(int32_t wn, int pen, double x, double y, double z, double s) {
  using namespace balloons;
  if ((uint32_t)wn >= (uint32_t)NWin) {
    ReportOvr("DrawPoiMarker", "wn", wn);
    return;
  }
  int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  if (e < 0 || !iNodeRoom(2)) {
    rgh = keep;
    return;
  }
  int32_t a = NewNode(x, y, z), b = NewNode(x, y, z + 20);
  DrwLine3DOnWin(wn, pen, e, e + 1, a, b);
  if (ProjPoiOnWin(wn, e, e + 1, x, y, z, PanX, PanY, 1)) {
    const double cx = ProjPoiX, cy = ProjPoiY;
    SelectPenOf(pen);
    Circle21(cx, cy, s * WinScale[wn]);
    RestorePen();
  }
  rgh = keep;
}
