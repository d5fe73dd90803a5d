// Arithmetic, comparisons and logic of compiled code.
//
// The translator turns every TLan operation into a call of one of these.
// Integers are CodeOf of the double (x + 0.5 truncated, low 32 bits, so -1.0
// gives 0 and -2.0 gives 0xFFFFFFFF); equality compares those 32 bits, the
// order tests compare them unsigned, the real tests compare the doubles as
// they stand. Every test leaves its truth value in oifret as well.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "tlan/tlan.h"
#include "translator/results.h"
#include "translator/translator.h"

double sfplus(double a, double b) { return a + b; }
double sfminus(double a, double b) { return a - b; }
double sfmulti(double a, double b) { return a * b; }

double sfdiv(double a, double b) {
  if (b == 0.0) {
    snprintf(MsgBuf, sizeof MsgBuf, "ErDiv0 ");
    PrnMsg(MsgBuf);
    TraceLabelInt("ErDiv0 ", 0);
    return 1e11;
  }
  return a / b;
}

// A zero divisor gives 0 with "Er.ModInt0"; the one quotient that does not
// fit 32 bits (the lowest integer by -1) has the remainder 0.
double sfModInt(double a, double b) {
  int32_t x = (int32_t)CodeOf(a), y = (int32_t)CodeOf(b);
  if (y == 0) {
    ErMsg("Er.ModInt0");
    return 0.0;
  }
  if (y == -1) return 0.0;
  return (double)(x % y);
}

// x multiplied into 1.0 int(n) times, in order. A negative count (the
// integer of n read as signed) gives 1.0 with "Er.PowIntNeg" instead of
// four thousand million steps; once the product stops changing in a way
// that further steps could undo (0, infinite, NaN) the loop ends early.
double sfPowInt(double x, double n) {
  int32_t k = (int32_t)CodeOf(n);
  if (k < 0) {
    ErMsg("Er.PowIntNeg");
    return 1.0;
  }
  double r = 1.0;
  if (x == 1.0) return 1.0;
  if (x == -1.0) return (k & 1) ? -1.0 : 1.0;
  for (int32_t i = 0; i < k; i++) {
    r *= x;
    if (r == 0.0 || !std::isfinite(r)) break;
  }
  return r;
}

double sfEqint(double a, double b) {
  LogicalTimeTick();
  return Truth(CodeOf(a) == CodeOf(b));
}
double sfSameCode(double a, double b) { return Truth(CodeOf(a) == CodeOf(b)); }
double sfNeInt(double a, double b) { return Truth(CodeOf(a) != CodeOf(b)); }
double sfGeInt(double a, double b) { return Truth(CodeOf(a) >= CodeOf(b)); }
double sfGtInt(double a, double b) { return Truth(CodeOf(a) > CodeOf(b)); }
double sfLeInt(double a, double b) { return Truth(CodeOf(a) <= CodeOf(b)); }
double sfLtInt(double a, double b) { return Truth(CodeOf(a) < CodeOf(b)); }

double sfEqReal(double a, double b) { return Truth(a == b); }
double sfNeReal(double a, double b) { return Truth(a != b); }
double sfGeReal(double a, double b) { return Truth(a >= b); }
double sfGtReal(double a, double b) { return Truth(a > b); }
double sfLeReal(double a, double b) { return Truth(a <= b); }
double sfLtReal(double a, double b) { return Truth(a < b); }

double sfAnd(double a, double b) { return Truth(CodeOf(a) == 1 && CodeOf(b) == 1); }
double sfOr(double a, double b) { return Truth(CodeOf(a) == 1 || CodeOf(b) == 1); }
double sfNot(double a) {
  double r = CodeOf(a) == 1 ? 0.0 : 1.0;
  oifret = CodeOf(r);
  return r;
}
