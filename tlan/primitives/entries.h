// The compiled-code entries of the built-in primitives: sPVb<number>, one for
// every number from 366 to 719 that compiled words call, each taking the
// primitive's arguments as doubles and giving a double.
//
// An entry runs the same body as the interpreted row of its number: it
// converts its arguments by the row's kinds, calls the body and gives the
// row's entry result. The entries of 366 to 548 count their runs (PVUseS);
// those of 549 to 719 are the only form of their primitive and count
// nothing. An entry whose routine is not built yet says so once
// ("NotYetAvailable.<routine>") and gives 0.
#pragma once

#include <cstdint>

#define VORN_ENTRY_P0 void
#define VORN_ENTRY_P1 double
#define VORN_ENTRY_P2 double, double
#define VORN_ENTRY_P3 double, double, double
#define VORN_ENTRY_P4 double, double, double, double
#define VORN_ENTRY_P5 double, double, double, double, double
#define VORN_ENTRY_P6 double, double, double, double, double, double
#define VORN_ENTRY_P7 double, double, double, double, double, double, double
#define VORN_ENTRY_P8 double, double, double, double, double, double, double, double
#define VORN_ENTRY_P9 double, double, double, double, double, double, double, double, double

#define PRIM(n, name, fetch, fn)
#define LATER(n, name)
#define BODY(n, name, k, kinds, out, eout) double sPVb##n(VORN_ENTRY_P##k);
#define LATER_ENTRY(n, name, k, kinds) double sPVb##n(VORN_ENTRY_P##k);
#include "tlan/primitives/primitives.def"
#undef PRIM
#undef LATER
#undef BODY
#undef LATER_ENTRY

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
