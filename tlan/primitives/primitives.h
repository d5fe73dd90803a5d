// What the executor and the rows of the built-in primitives share: the table
// of rows, reading the argument slots and giving a statement its result in
// one of its forms.
#pragma once

#include <cstdint>

#include "tlan/tlan.h"

// Argument k as a value (slot minus 1.0).
inline double ArgX(int k) { return ArgSlots[k] - 1.0; }
// Argument k as an integer: the value plus 0.5, truncated toward zero (slot
// minus 0.5); NaN gives 0 and huge values are held to +-9e18.
inline int64_t ArgI(int k) {
  double y = ArgSlots[k] - 0.5;
  if (!(y == y)) return 0;
  if (y > 9.0e18) y = 9.0e18;
  if (y < -9.0e18) y = -9.0e18;
  return (int64_t)y;
}
// Argument k as a code: the integer's low 32 bits.
inline UL ArgC(int k) { return (UL)(uint64_t)ArgI(k); }

// The result forms.
void SetNumber(double v);       // a fresh result-pool variable holding v
void SetAnsNumber(double v);    // the same, and it becomes the verb's answer
inline void SetCode(UL c) { ResultRegister = c; }
inline void SetAnsCode(UL c) { ResultVariable = ResultRegister = c; }
inline void SetTest(bool b) {
  oifret = b ? 1 : 0;
  SetNumber(b ? 1.0 : 0.0);
}
inline void SetCodeTest(bool b) {
  oifret = b ? 1 : 0;
  ResultRegister = oifret;
}

// The code of the first (second) argument word as written in the statement.
UL ArgWord(UL ring, int k);
// Frees the temporary number rings among the arguments and deletes the ring.
void ReleaseArgs(UL ring);
// The common exit for a first argument word that is no number variable: the
// message with the code, release, the code as the result.
void BadVarExit(const char* fmt, UL v, UL ring);

// 1 when c is a cell in use; otherwise reports it ("Er.CellArg=<n>", or the
// store's range report) and gives 0.
bool CellArgOk(UL c);

// One statement as a row of the table sees it: the primitive number, the
// statement cell, the argument ring and the program being run.
struct PrimCall {
  UL prim;
  UL cell;
  UL ring;
  UL prog;
};

// How a row's arguments reach the slots before the row runs. Ord: the
// ordinary fetch, and the argument ring is released. Codes: the code fetch
// (a number variable arrives as its own code), released. Keep: the ordinary
// fetch without the release; the row reads the argument words as written
// and releases the ring itself. None: nothing is fetched; the row reads the
// argument ring and releases it itself.
enum class PrimFetch : unsigned char { Ord, Codes, Keep, None };

using PrimFn = void (*)(const PrimCall&);

// The body of a row that also has a compiled-code entry: it takes the
// arguments converted by the row's kinds and gives the routine's result. The
// interpreted row and the entry both run it; they differ only in where the
// arguments come from and in the form of the result.
using PrimBody = double (*)(const double* a);

// What the interpreted statement of a body row gives: Num the body's result
// as a number, Uns that result as an unsigned 32-bit number, One the number
// 1, Plain the result as a code.
enum class PrimOut : unsigned char { Num, Uns, One, Plain };
// What the entry gives: Res the body's result, M1 -1, One 1.
enum class EntryOut : unsigned char { Res, M1, One };

// One row of the table of built-in primitives: its number, its name and the
// routine that runs it. A row without a routine is declared but not built:
// it fetches its arguments, says "NotYetAvailable.<name>" the first time it
// runs and gives the number 0. A routine of an Ord row reads nothing but the
// argument slots and the call's numbers, so it can also be run straight from
// slots that were filled another way. A row with an entry (sPVb<number>)
// has its argument count and kinds ("n" +0.5 and truncated, "t" truncated,
// "x" as it is); a built one has its body.
struct PrimRow {
  UL number;
  const char* name;
  PrimFetch fetch;
  PrimFn run;
  PrimBody body;
  unsigned char count;
  const char* kinds;
  PrimOut out;
  EntryOut entryOut;
  bool entry;
};

// The table, indexed by primitive number: row n holds the number n. Numbers
// from PrimRowCount on have no row.
extern const PrimRow PrimRows[];
extern const UL PrimRowCount;

// The row of a primitive number, or nullptr past the table.
inline const PrimRow* PrimRowOf(UL prim) { return prim < PrimRowCount ? &PrimRows[prim] : nullptr; }

// Once per row: "NotYetAvailable.<name>" on the screen and in the trace.
void SayRowNotYet(const PrimRow& row);

// The interpreted form of every body row.
void PvBody(const PrimCall& call);

// The routines of the rows, one each, declared from the list. The rows that
// run the engine (the geometry kernel, the robot code, the drawing, the
// menus' tables), the bodies of the compiled-code entries and PvBody are
// defined a room higher, in enginerows/; the table names them and the
// linker joins them, as the translator's section table names compiled/.
#define PRIM(n, name, fetch, fn) void fn(const PrimCall&);
#define LATER(n, name)
#define BODY(n, name, k, kinds, out, eout) double Pb##n(const double* a);
#define LATER_ENTRY(n, name, k, kinds)
#include "tlan/primitives/primitives.def"
#undef PRIM
#undef LATER
#undef BODY
#undef LATER_ENTRY
