// The compiled-code entries of the built-in primitives: sPVb<number>, one for
// every number from 366 to 719 that compiled words call, each taking the
// primitive's arguments as doubles and giving a double.
//
// An entry runs the same body as the interpreted row of its number: it
// converts its arguments by the row's kinds, calls the body and gives the
// row's entry result. The entries of 366 to 548 count their runs (PVUseS);
// those of 549 to 719 are the only form of their primitive and count
// nothing. An entry whose routine is not built yet says so once
// ("NotYetAvailable.<routine>") and gives 0. The entries are defined with
// the rows' bodies in enginerows/.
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
