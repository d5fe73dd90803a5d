// The engine rows: the built-in primitives that run the engine's own
// routines (the geometry kernel, the robot code, the drawing, the menus'
// tables and the step), their compiled-code entries (sPVb<number>) and the
// wrappers through which compiled words reach the same routines (sf...).
//
// This room stands above the engine rooms and the application shell, whose
// registers some rows read, and below the compiled words. The table of the
// rows, their declarations and the entries' declarations are the
// interpreter's (tlan/primitives/primitives.h, entries.h); the routines are
// defined here, so the interpreter never includes a room above it. An
// engine routine that both an interpreted row and an sf wrapper reach has
// one checked wrapper here, which both call: the index checks and the report
// happen in one place, the caller only says where it was called from. The
// compiled-code entries get their arguments converted by their kinds
// already (a negative index is no longer the number given), so a body that
// indexes a table checks the index as an integer (BlkInRange, WinOk).
#pragma once

#include <cstdint>

#include "geometry/geometry.h"
#include "tlan/primitives/primitives.h"

// ---------------------------------------------------------------------------
// Arguments as the rows see them.

// Argument k as an index of the engine's tables (IdxOf the value).
inline int32_t ArgIdx(int k) { return IdxOf(ArgX(k)); }

// A whole number of the engine's tables as the double a row gives back.
inline double D(int32_t x) { return (double)x; }
// A window 0 to 29, else reported.
inline bool WinOk(int32_t w, const char* where) {
  if ((uint32_t)w < (uint32_t)ViewWinMax) return true;
  ReportOvr(where, "wn", w);
  return false;
}

// The argument conversions of the entries and body rows: an integer kind
// becomes a 32-bit integer (held in a double), and NaN, infinities and
// magnitudes past 32 bits become the one number that no table accepts.
inline double ConvArgN(double x) { return (double)IdxOf(x); }
inline double ConvArgT(double x) {
  if (!(x > -2147483648.0 && x < 2147483648.0)) return (double)IdxNone;
  return (double)(int32_t)x;
}
inline double ConvArg(char kind, double x) {
  return kind == 'n' ? ConvArgN(x) : kind == 't' ? ConvArgT(x) : x;
}
// An argument a body received converted, back as an integer.
inline int32_t BI(double a) { return (int32_t)a; }
inline UL BU(double a) { return (UL)(uint32_t)(int32_t)a; }

// The index that x names in a table of n places (IdxIn: +0.5, truncated),
// or -1 after the report "Er<where>Ovr.<what>=" with x as given.
inline int32_t IdxArg(double x, int32_t n, const char* where, const char* what) {
  return IdxIn(x, n, where, what, -1);
}
inline int32_t BlkArg(double x, const char* where) { return IdxArg(x, BlkMax, where, "blk"); }
inline int32_t FaceArg(double x, const char* where) { return IdxArg(x, FaceMax, where, "face"); }
inline int32_t WinArg(double x, const char* where) { return IdxArg(x, ViewWinMax, where, "wn"); }
// A count held to its table: 0 to n; -1 after the report.
inline int32_t CountArg(double x, int32_t n, const char* where) { return IdxArg(x, n + 1, where, "n"); }

// Runs a body row: converts the arguments by the row's kinds and calls the
// body. A row not built says so once and gives 0.
double RunPrimBody(const PrimRow& row, const double* args);

// Runs primitive p of 549 to 719 with the arguments of the running built-in
// verb: the row's count of argument slots goes to SPFuncArgs (SPFuncPre) and
// the entry gets exactly those. A number outside the range runs nothing and
// gives 0.
double CallPrimitive549(uint32_t p);

// The arm points that the arm routines read: 40 points x, y, z. Rows 369 to
// 371 write point i + 1 of it.
inline constexpr int ArmPoiMax = 40;
extern double ArmPoiTable[ArmPoiMax][3];

// rbe row by row from the first nine cells after the ring's head, each a
// number variable; a cell that is no number variable is reported
// ("Er.AryToRbe ") and gives 0.0, and the walk goes on (a short ring meets
// its head and goes round again). 1, or 0 for a ring that is no cell in use.
int AryToRbe(uint32_t ring);

// ---------------------------------------------------------------------------
// The checked wrappers of the engine routines that both an interpreted row
// and a compiled word reach (checked.cpp). Each takes the numbers as its
// caller got them, checks every block, face and window against its table
// (reported with `where` as the place), and runs its routine only when all
// lie in their tables; a refused call gives the value after the arrow.

int32_t SetBlkCountChk(double n, const char* where);    // the count, or -1
int32_t SetFaceCountChk(double n, const char* where);   // face count and face limit; or -1
int32_t SetNodeCountChk(double n, const char* where);   // the count, or -1
bool DefPrimChk(double kind, double b, const char* where);          // false
bool LocateArmsChk(double b, const char* where);                    // false
bool RbMoveBlock2Chk(double b, int32_t sw, const char* where);      // false
double BlkVolChk(double b, const char* where);                      // 0.0
int OrthoBlkAxisChk(double b, int32_t p, const char* where);        // 0
// The face's normal; the result point takes the normal register when the
// face is in the table.
int FaceNormalChk(double f, const char* where);                     // 0
int32_t GetRblayChk(double f, const char* where);                   // 0
int FaceEdgeMidToRetChk(double f, int32_t n, const char* where);    // 0
int PutFacePoiChk(double f, int32_t i, double x, double y, double z, const char* where);  // 0
int32_t FaceNumInBlkChk(double f, const char* where);               // 0
int GetFaceToWorkPolyChk(double f, const char* where);              // 0
int OffsetFaceChk(double f, double d, const char* where);           // 0
int PutWorkPolyToFaceChk(double f, const char* where);              // 0
int32_t SetFaceTriangleChk(double f, int32_t b, int32_t c, int32_t d, const char* where);  // NotFound
int IfPoiInFaceChk(double x, double y, double z, double f, const char* where);             // 0
int IfPoiOnFaceChk(double x, double y, double z, double f, const char* where);             // 0
int ProjectPoiOnFacePlaneChk(double x, double y, double z, double f, const char* where);    // 0
int32_t CrossNodeLineFacePlaneChk(double f, int32_t b, int32_t c, const char* where);      // 0
bool CLRWChk(double w, const char* where);                          // false
bool DrawAllPlanesWinChk(double w, const char* where);              // false
bool DrawBlkAxisCrossesChk(double w, double b, const char* where);  // false
bool SetWinViewChk(double w, double a, double b, double c, double d, double e, double f,
                   const char* where);                              // false
