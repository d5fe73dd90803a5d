// What the executor and the rows of the built-in primitives share: reading
// the argument slots and giving a statement its result in one of its forms.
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

// Runs a row of the primitives on numbers, variables, words and settings;
// 0 when the number has no row there.
int RunWordPrimitive(UL prim, UL cell, UL ring, UL prog);

// Runs a row of the primitives 176 to 227 on lists, clauses and case frames;
// 0 when the number has no row there.
int RunClausePrimitive(UL prim, UL ring);
// Runs a row of the primitives 161 to 173 on the cells of rings; 0 when the
// number has no row there.
int RunRingPrimitive(UL prim, UL ring);
// Runs a row of the primitives on single cells, new object rings, rings used
// as lists, the answer rings of the last query and triples; 0 when the
// number has no row there.
int RunCellPrimitive(UL prim, UL ring);
// Runs a row of the primitives 228 to 233 that run verbs and sentences from
// TLan code; 0 when the number has no row there. The executor keeps ovel and
// oPVc around the nested runs.
int RunVerbPrimitive(UL prim, UL cell, UL ring);
// Runs a row of the primitives 243 to 271 and 286 to 295 on rings, cells,
// number variables, the clock and the trace file; 0 when the number has no
// row there.
int RunValuePrimitive(UL prim, UL ring);
// Runs a row of the primitives 272 to 285 on points; 0 when the number has
// no row there.
int RunPointPrimitive(UL prim, UL ring);
// Runs a row of the primitives 234 to 242 and 296 to 299 on blocks and
// sensors by name and the geometry state; 0 when the number has no row there.
int RunBlockPrimitive(UL prim, UL ring);
