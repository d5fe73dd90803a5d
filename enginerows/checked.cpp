// The checked wrappers of the engine routines that both an interpreted row
// and a compiled word reach.
//
// A wrapper takes the numbers as its caller got them. A number that names a
// block, face or window becomes its index by the kernel's checked road
// (IdxIn: +0.5, truncated; a place out of its table is reported
// "Er<where>Ovr.<what>=" with the number as it was given), and the routine
// runs only when every index lies in its table; a refused call changes
// nothing and gives the wrapper's neutral value. The caller names the place
// it was called from and makes its own result of what the wrapper gives.
#include "enginerows/enginerows.h"
#include "robot/robot.h"
#include "screen/screen.h"

// ---------------------------------------------------------------------------
// Counts.

int32_t SetBlkCountChk(double n, const char* where) {
  int32_t k = CountArg(n, BlkMax, where);
  if (k >= 0) rbblknum = (int16_t)k;
  return k;
}

int32_t SetFaceCountChk(double n, const char* where) {
  int32_t k = CountArg(n, FaceMax, where);
  if (k >= 0) rbpfl = rbpflBuilt = k;
  return k;
}

int32_t SetNodeCountChk(double n, const char* where) {
  int32_t k = CountArg(n, NodeMax, where);
  if (k >= 0) NodeCountSet(k);
  return k;
}

// ---------------------------------------------------------------------------
// Blocks.

bool DefPrimChk(double kind, double b, const char* where) {
  int32_t blk = BlkArg(b, where);
  if (blk < 0) return false;
  rbDefPrim(IdxOf(kind), blk);
  return true;
}

bool LocateArmsChk(double b, const char* where) {
  int32_t blk = BlkArg(b, where);
  if (blk < 0) return false;
  LocateArms(blk);
  return true;
}

bool RbMoveBlock2Chk(double b, int32_t sw, const char* where) {
  int32_t blk = BlkArg(b, where);
  if (blk < 0) return false;
  RbMoveBlock2(blk, sw);
  return true;
}

double BlkVolChk(double b, const char* where) {
  int32_t blk = BlkArg(b, where);
  return blk < 0 ? 0.0 : BlkVol(blk);
}

int OrthoBlkAxisChk(double b, int32_t p, const char* where) {
  int32_t blk = BlkArg(b, where);
  return blk < 0 ? 0 : OrthoBlkAxis(blk, p);
}

// ---------------------------------------------------------------------------
// Faces.

int FaceNormalChk(double f, const char* where) {
  int32_t face = FaceArg(f, where);
  if (face < 0) return 0;
  int r = FaceNormal(face);
  // the register, also when the face gave no normal (then the last one)
  for (int i = 0; i < 3; i++) ResultPoi[i] = rbFaceNrm[i];
  return r;
}

int32_t GetRblayChk(double f, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : GetRblay(face);
}

int FaceEdgeMidToRetChk(double f, int32_t n, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : FaceEdgeMidToRet(face, n);
}

int PutFacePoiChk(double f, int32_t i, double x, double y, double z, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : PutFacePoi(face, i, x, y, z);
}

int32_t FaceNumInBlkChk(double f, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : FaceNumInBlk(face);
}

int GetFaceToWorkPolyChk(double f, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : GetFaceToWorkPoly(face);
}

int OffsetFaceChk(double f, double d, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : OffsetFace(face, d);
}

int PutWorkPolyToFaceChk(double f, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : PutWorkPolyToFace(face);
}

int32_t SetFaceTriangleChk(double f, int32_t b, int32_t c, int32_t d, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? NotFound : SetFaceTriangle(face, b, c, d);
}

int IfPoiInFaceChk(double x, double y, double z, double f, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : IfPoiInFace(x, y, z, face);
}

int IfPoiOnFaceChk(double x, double y, double z, double f, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : IfPoiOnFace(x, y, z, face);
}

int ProjectPoiOnFacePlaneChk(double x, double y, double z, double f, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : ProjectPoiOnFacePlane(x, y, z, face);
}

int32_t CrossNodeLineFacePlaneChk(double f, int32_t b, int32_t c, const char* where) {
  int32_t face = FaceArg(f, where);
  return face < 0 ? 0 : CrossNodeLineFacePlane(face, b, c);
}

// ---------------------------------------------------------------------------
// Windows.

bool CLRWChk(double w, const char* where) {
  int32_t wn = WinArg(w, where);
  if (wn < 0) return false;
  CLRW(wn);
  return true;
}

bool DrawAllPlanesWinChk(double w, const char* where) {
  int32_t wn = WinArg(w, where);
  if (wn < 0) return false;
  rbDrawAllPlanesWin(wn);
  return true;
}

bool DrawBlkAxisCrossesChk(double w, double b, const char* where) {
  int32_t wn = WinArg(w, where);
  if (wn < 0) return false;
  int32_t blk = BlkArg(b, where);
  if (blk < 0) return false;
  DrawBlkAxisCrosses(wn, blk);
  return true;
}

bool SetWinViewChk(double w, double a, double b, double c, double d, double e, double f, const char* where) {
  int32_t wn = WinArg(w, where);
  if (wn < 0) return false;
  SetWinView(wn, a, b, c, d, e, f);
  return true;
}
