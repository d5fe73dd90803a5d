// The geometry tables, their resets and the checked road into them.
//
// Every table is zero when the program starts; the first engine step runs
// InitGeoState before any geometry is made. The resets give the node count,
// the block count, the tolerances and the switches their start values; they
// never touch the faces, the block tables, the balloons, the plane and line
// registers or the matrices. The nodes above the reserved ones become free
// only because rgh goes back to 7.
#include <cmath>
#include <cstdio>

#include "geometry/geometry.h"
#include "store/store.h"

double NodeArea[NodeMax][3];
int32_t rgh;
int32_t rbCenPoi1, rbCenPoi2, rbCenPoi3, rbFixPoi3, rbFixPoi4, rbFixPoi5, rbCenPoi0;

int32_t rgpln[3], rgpln2[3];
int32_t rglin[2], rglin2[2];
double ResultPoi[3], ResultPoi2[3], ResultPoi3[3];
double rbFaceNrm[3];
double jDistD;

double rbpf[FaceMax][FaceLen];
int32_t rbpfl;
int16_t rblay[FaceMax];
uint8_t rbft[FaceMax];
double rbTimeD[FaceMax];
int32_t rbg[FaceMax], rbgnc[FaceMax], rbgs[FaceMax];
uint8_t rbBoolMark[FaceMax];
int32_t rbCutMark[FaceMax];

int16_t rbblknum;
double rbAxis[BlkMax][AxPoiMax][3];
double rbAxisBak[BlkMax][AxPoiMax][3];
double rbSenserPoi[BlkMax][AxPoiMax][3];
double BlkAxisRef[BlkMax][AxPoiMax][3];
double FrameCopy[BlkMax][AxPoiMax][3];
int16_t rbLowerBlk[BlkMax];
int32_t rbLowerAxis[BlkMax];

double rbBlnPoi[BlkMax][BlnMax][3];
double rbBlnR[BlkMax][BlnMax];
int32_t rbBlnMark[BlkMax][BlnMax], rbBlnUprBlk[BlkMax][BlnMax];
int32_t rbBlnPoiUprPoi[BlkMax][BlnMax], rbBlnState[BlkMax][BlnMax];
int32_t rbBlnPoiMax[BlkMax], rbBlnObjcType[BlkMax];
double rbMassPoi[BlkMax][MassMax][3];
double rbMassPoiW[BlkMax][MassMax];
int32_t rbMassPoiMax[BlkMax];

double rgPoiTol, rgLnTol, rg1tol, rbpfTol, rgCrsTol, rgNrmTol, rgUnitD;

int16_t rbIntSw1, rbIntSw2, rbIntMode, rbIntLevel, rbIntLevelCur;
int16_t rbIntSw3, rbIntSw4, rbDivSw1, rbDivSw2;
int32_t rbColSkip, rbSkipTheElimRotPoi, rbElimPar[2], jElimPoisLim, rbColExclFace;
uint32_t rbGrpCnt, rbColLim;
int32_t rbLayTry, rbPalmOnce, rbVecAngMode, rbAxDispMode;
int32_t rbFaceFrom, rbFaceTo, rbDrwSw;
int32_t rbWord478, rbWord480, rbTestWorldWord;
int32_t MoveLoopCount;

double rbMoveStep, rbSenserNear;

// ---------------------------------------------------------------------------
// Reports and range checks.

void GeoReport(const char* screen, const char* tag, double x) {
  if (screen) PrnText(screen);
  TraceNewLine();
  TraceNumber(tag, x);
}

void ReportOvr(const char* where, const char* what, double n) {
  char tag[96];
  snprintf(tag, sizeof tag, "Er%sOvr.%s=", where ? where : "", what ? what : "");
  // The screen shows the number as a whole number; a number that has none
  // (NaN, infinite, too large) is shown as its text.
  if (n > -1e15 && n < 1e15) snprintf(MsgBuf, sizeof MsgBuf, "%s%ld ", tag, (long)n);
  else snprintf(MsgBuf, sizeof MsgBuf, "%s%g ", tag, n);
  GeoReport(MsgBuf, tag, n);
}

int32_t IdxIn(double x, int32_t n, const char* where, const char* what, int32_t neutral) {
  int32_t i = IdxOf(x);
  if (i == IdxNone || i < 0 || i >= n) {
    ReportOvr(where, what, x);
    return neutral;
  }
  return i;
}

int32_t PixOf(double x, const char* where) {
  if (!(x > -PixMax && x < PixMax)) {
    ReportOvr(where, "pix", x);
    return 0;
  }
  return (int32_t)x;
}

bool NodeBad(int32_t n, const char* where) {
  ReportOvr(where, "node", n);
  return false;
}
bool FaceBad(int32_t f, const char* where) {
  ReportOvr(where, "face", f);
  return false;
}
bool BlkBad(int32_t b, const char* where) {
  ReportOvr(where, "blk", b);
  return false;
}
bool AxPoiBad(int32_t p, const char* where) {
  ReportOvr(where, "poi", p);
  return false;
}
bool RowIdxBad(int32_t i, const char* where) {
  ReportOvr(where, "i", i);
  return false;
}

bool NodeUnused(int32_t n, const char* where) {
  ReportOvr(where, "node", n);
  return false;
}

int iNodeRoom(int32_t k) {
  VORN_CHECK(rgh >= 0 && rgh <= NodeMax, "NodeCount");
  if (rgh >= 0 && k >= 0 && rgh <= NodeMax - k) return 1;
  GeoReport("Er.OvrNodeArea ", "Er.OvrNodeArea ", 0);
  return 0;
}

int FaceVertexCount(int32_t f) {
  if (!FaceInRange(f, "FaceVertexCount")) return 0;
  const double* r = rbpf[f];
  int k = 0;
  while (k < FaceVxMax && r[3 * k] != PolyEnd) k++;
  return k;
}

bool UnitVec(double* v) {
  double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (!(std::fabs(len) > rgNrmTol)) return false;
  v[0] /= len;
  v[1] /= len;
  v[2] /= len;
  return true;
}

// ---------------------------------------------------------------------------
// Resets.

void ResetGeoTols() {
  rbIntSw1 = rbIntSw2 = rbIntSw3 = rbIntSw4 = 1;
  rbIntLevel = 4;
  rbDivSw1 = rbDivSw2 = 1;
  rbIntMode = 0;
  rgLnTol = rg1tol = rgCrsTol = rgPoiTol = rbpfTol = 0.01;
  rgNrmTol = 0.000001;
  rgUnitD = 1.0;
}

namespace tables {

// The sequence both resets share; only the block count differs.
void ResetGeoWords(int16_t blocks) {
  rbCenPoi1 = 0;
  rbCenPoi2 = 1;
  rbCenPoi3 = 2;
  rbFixPoi3 = 3;
  rbFixPoi4 = 4;
  rbFixPoi5 = 5;
  rbCenPoi0 = 6;
  rgh = NodeReserved;

  rbColSkip = 0;
  rbSkipTheElimRotPoi = 0;
  rbElimPar[0] = rbElimPar[1] = 0;
  jElimPoisLim = 0;
  rbColExclFace = 0;
  rbIntLevelCur = 1;
  rbblknum = blocks;
  rbGrpCnt = 0;

  ResetGeoTols();

  rbLayTry = 0;
  rbTestWorldWord = 0;
  rbPalmOnce = 0;
  rbColLim = 0;
  MoveLoopCount = 0;
  rbWord478 = rbWord480 = 1;
  rbVecAngMode = 1;
  rbAxDispMode = 0;
  rbFaceFrom = 0;
  rbFaceTo = FaceMax;
}

}  // namespace tables

void ResetGeoState() { tables::ResetGeoWords(1); }

void InitGeoState() {
  tables::ResetGeoWords(9);
  rbDrwSw = 0;
}
