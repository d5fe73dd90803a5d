// The compiled-code entries, the interpreted form of the body rows and the
// dispatcher of 549 to 719.
//
// Both forms of a row run its one body. An entry is a few instructions
// around it: the count (366 to 548), the conversion of each argument by its
// kind (a constant string, so the loop unrolls) and the body call through a
// constant row. The dispatcher is one switch over the numbers in order,
// which the compiler turns into a jump table: every number costs the same.
#include "enginerows/enginerows.h"
#include "tlan/primitives/entries.h"

double RunPrimBody(const PrimRow& row, const double* args) {
  double a[9];
  for (int i = 0; i < row.count; i++) a[i] = ConvArg(row.kinds[i], args[i]);
  if (row.body == nullptr) {
    SayRowNotYet(row);
    return 0.0;
  }
  return row.body(a);
}

namespace entries {

template <UL N>
inline double RunEntry(const double* args) {
  const PrimRow& row = PrimRows[N];
  if constexpr (N <= 548) CountPrimitiveUse(N);
  double r = RunPrimBody(row, args);
  if (row.body == nullptr) return r;
  switch (row.entryOut) {
    case EntryOut::M1: return -1.0;
    case EntryOut::One: return 1.0;
    default: return r;
  }
}

}  // namespace entries

#define VORN_ENTRY_D0
#define VORN_ENTRY_D1 double a1
#define VORN_ENTRY_D2 double a1, double a2
#define VORN_ENTRY_D3 double a1, double a2, double a3
#define VORN_ENTRY_D4 double a1, double a2, double a3, double a4
#define VORN_ENTRY_D5 double a1, double a2, double a3, double a4, double a5
#define VORN_ENTRY_D6 double a1, double a2, double a3, double a4, double a5, double a6
#define VORN_ENTRY_D7 double a1, double a2, double a3, double a4, double a5, double a6, double a7
#define VORN_ENTRY_D8 \
  double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8
#define VORN_ENTRY_D9 \
  double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8, double a9
#define VORN_ENTRY_A0 0
#define VORN_ENTRY_A1 a1
#define VORN_ENTRY_A2 a1, a2
#define VORN_ENTRY_A3 a1, a2, a3
#define VORN_ENTRY_A4 a1, a2, a3, a4
#define VORN_ENTRY_A5 a1, a2, a3, a4, a5
#define VORN_ENTRY_A6 a1, a2, a3, a4, a5, a6
#define VORN_ENTRY_A7 a1, a2, a3, a4, a5, a6, a7
#define VORN_ENTRY_A8 a1, a2, a3, a4, a5, a6, a7, a8
#define VORN_ENTRY_A9 a1, a2, a3, a4, a5, a6, a7, a8, a9

#define VORN_ENTRY_DEF(n, k)                      \
  double sPVb##n(VORN_ENTRY_D##k) {               \
    const double a[9] = {VORN_ENTRY_A##k};        \
    return entries::RunEntry<n>(a);               \
  }
#define PRIM(n, name, fetch, fn)
#define LATER(n, name)
#define BODY(n, name, k, kinds, out, eout) VORN_ENTRY_DEF(n, k)
#define LATER_ENTRY(n, name, k, kinds) VORN_ENTRY_DEF(n, k)
#include "tlan/primitives/primitives.def"
#undef PRIM
#undef LATER
#undef BODY
#undef LATER_ENTRY

#define VORN_ENTRY_S0
#define VORN_ENTRY_S1 SPFuncArgs[0]
#define VORN_ENTRY_S2 VORN_ENTRY_S1, SPFuncArgs[1]
#define VORN_ENTRY_S3 VORN_ENTRY_S2, SPFuncArgs[2]
#define VORN_ENTRY_S4 VORN_ENTRY_S3, SPFuncArgs[3]
#define VORN_ENTRY_S5 VORN_ENTRY_S4, SPFuncArgs[4]
#define VORN_ENTRY_S6 VORN_ENTRY_S5, SPFuncArgs[5]
#define VORN_ENTRY_S7 VORN_ENTRY_S6, SPFuncArgs[6]
#define VORN_ENTRY_S8 VORN_ENTRY_S7, SPFuncArgs[7]
#define VORN_ENTRY_S9 VORN_ENTRY_S8, SPFuncArgs[8]

double CallPrimitive549(uint32_t p) {
  switch (p) {
#define VORN_ENTRY_CASE(n, k) \
  case n:                     \
    if constexpr (n >= 549) { \
      SPFuncPre(k);           \
      return sPVb##n(VORN_ENTRY_S##k); \
    }                         \
    break;
#define PRIM(n, name, fetch, fn)
#define LATER(n, name)
#define BODY(n, name, k, kinds, out, eout) VORN_ENTRY_CASE(n, k)
#define LATER_ENTRY(n, name, k, kinds) VORN_ENTRY_CASE(n, k)
#include "tlan/primitives/primitives.def"
#undef PRIM
#undef LATER
#undef BODY
#undef LATER_ENTRY
    default:
      break;
  }
  return 0.0;
}

void PvBody(const PrimCall& call) {
  const PrimRow* row = PrimRowOf(call.prim);
  if (row == nullptr) return;
  if (call.prim >= 549) {
    SetNumber(CallPrimitive549(call.prim));
    return;
  }
  double a[9];
  for (int i = 0; i < row->count; i++) a[i] = ArgX(i);
  double r = RunPrimBody(*row, a);
  switch (row->out) {
    case PrimOut::One: SetNumber(1.0); break;
    case PrimOut::Uns: SetNumber(r < 0 && r >= -2147483648.0 ? r + 4294967296.0 : r); break;
    case PrimOut::Plain: SetCode(BU(r)); break;
    default: SetNumber(r); break;
  }
}

#undef VORN_ENTRY_D0
#undef VORN_ENTRY_D1
#undef VORN_ENTRY_D2
#undef VORN_ENTRY_D3
#undef VORN_ENTRY_D4
#undef VORN_ENTRY_D5
#undef VORN_ENTRY_D6
#undef VORN_ENTRY_D7
#undef VORN_ENTRY_D8
#undef VORN_ENTRY_D9
#undef VORN_ENTRY_A0
#undef VORN_ENTRY_A1
#undef VORN_ENTRY_A2
#undef VORN_ENTRY_A3
#undef VORN_ENTRY_A4
#undef VORN_ENTRY_A5
#undef VORN_ENTRY_A6
#undef VORN_ENTRY_A7
#undef VORN_ENTRY_A8
#undef VORN_ENTRY_A9
#undef VORN_ENTRY_DEF
#undef VORN_ENTRY_S0
#undef VORN_ENTRY_S1
#undef VORN_ENTRY_S2
#undef VORN_ENTRY_S3
#undef VORN_ENTRY_S4
#undef VORN_ENTRY_S5
#undef VORN_ENTRY_S6
#undef VORN_ENTRY_S7
#undef VORN_ENTRY_S8
#undef VORN_ENTRY_S9
#undef VORN_ENTRY_CASE
