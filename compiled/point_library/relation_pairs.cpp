// Relation attributes of objects and the relation pairs between them.
//
// 397597 and 399916 name another object; 398433 is a flag, set when its
// value is its own word. The relation list of an object is the values of
// 398741 on the end of its chain (sf18557): pairs in order, a relation word
// and the object it relates to, so a pair is found only at an odd place of
// the list. The object under evaluation is global 89965. These words work
// on the store alone and show nothing.
#include "compiled/point_library/point_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"

namespace relation_pairs {
using namespace point_steps;
using library::Drop;
using library::Eq;
using library::Get;
using library::Ring;
using library::Values;
using library::WalkPairs;

constexpr UL kNames = 399916, kOther = 397597, kFlag = 398433, kRelations = 398741;

// The relation list of the object under evaluation in scratch ring R, and
// the test of pair (r, k) in it.
struct EvalList {
  double R = Ring();
  EvalList() { sf29780(g89965, R); }
  ~EvalList() { Drop(R); }
  double Holds(double r, double k) { return sf29771(r, k, R); }
};

}  // namespace relation_pairs

double sf29583(double v1) {
  VORN_ENTER(relation_pairs, 29583, v1);
  return Leave(Get(v1, 393323));
}

double sf29788(double v1) {
  VORN_ENTER(relation_pairs, 29788, v1);
  return Leave(Get(v1, 354633));
}

double sf29744(double v1) {
  VORN_ENTER(relation_pairs, 29744, v1);
  return Leave(Get(v1, kOther));
}

double sf29762(double v1) {
  VORN_ENTER(relation_pairs, 29762, v1);
  const double yes = Lit(29762, 0), no = Lit(29762, 1);
  return Leave(Eq(Get(v1, kFlag), kFlag) ? yes : no);
}

double sf29851(double v1, double v2) {
  VORN_ENTER(relation_pairs, 29851, v1, v2);
  const double none = Lit(29851, 0), rNone = Lit(29851, 1), missing = Lit(29851, 2);
  const double rMissing = Lit(29851, 3), yes = Lit(29851, 4), no = Lit(29851, 5);
  double r7s = rNone;
  if (!Eq(v1, none)) {
    double k = Get(v1, kNames);
    if (Eq(k, missing))
      r7s = rMissing;
    else
      r7s = Eq(k, v2) ? yes : no;
  }
  sDSR();
  oifret = CodeOf(r7s);
  return r7s;
}

double sf29936(double v1, double v2, double v3) {
  VORN_ENTER(relation_pairs, 29936, v1, v2, v3);
  const double yes = Lit(29936, 0), done = Lit(29936, 1);
  sfClearRing(v3);
  if (Eq(sf29851(v1, v2), yes)) {
    sfApndVal(400087, v3);
    sfApndVal(v2, v3);
  }
  if (Eq(sf29744(v1), v2)) {
    sfApndVal(397560, v3);
    sfApndVal(v2, v3);
  }
  return Leave(done);
}

double sf29901(double v1) {
  VORN_ENTER(relation_pairs, 29901, v1);
  const double fail = Lit(29901, 0);
  double r7s = fail;
  if (Eq(v1, 400291)) r7s = 400316;
  return Leave(r7s);
}

double sf29780(double v1, double v2) {
  VORN_ENTER(relation_pairs, 29780, v1, v2);
  const double none = Lit(29780, 0), done = Lit(29780, 1);
  sfClearRing(v2);
  double e = sf18557(v1);
  if (!Eq(e, none)) Values(e, kRelations, v2);
  return Leave(done);
}

double sf29771(double v1, double v2, double v3) {
  VORN_ENTER(relation_pairs, 29771, v1, v2, v3);
  const double no = Lit(29771, 0), yes = Lit(29771, 1);
  double r7s = no;
  WalkPairs(v3, [&](double a, double b) {
    sfAnd(sfEqint(a, v1), sfEqint(b, v2));
    if (oifret == 1) r7s = yes;
  });
  sDSR();
  oifret = CodeOf(r7s);
  return r7s;
}

double sf29893(double v1, double v2) {
  VORN_ENTER(relation_pairs, 29893, v1, v2);
  const double fail = Lit(29893, 0), rFail = Lit(29893, 1), yes = Lit(29893, 2), no = Lit(29893, 3);
  double r7s = rFail;
  double k = sf29901(v1);
  if (!Eq(k, fail)) {
    EvalList L;
    double f1 = L.Holds(398858, k);
    double f2 = L.Holds(400077, v2);
    r7s = Eq(f1, yes) && Eq(f2, yes) ? yes : no;
  }
  sDSR();
  oifret = CodeOf(r7s);
  return r7s;
}

double sf29843(double v1, double v2) {
  VORN_ENTER(relation_pairs, 29843, v1, v2);
  const double fail = Lit(29843, 0), rFail = Lit(29843, 1), yes = Lit(29843, 2), no = Lit(29843, 3);
  double r7s = rFail;
  double k = sf29901(v1);
  if (!Eq(k, fail)) {
    EvalList L;
    double f1 = L.Holds(400087, k);
    double f2 = sf29851(v1, v2);
    r7s = Eq(f1, yes) && Eq(f2, yes) ? yes : no;
  }
  return Leave(r7s);
}

double sf29970(double v1, double v2) {
  VORN_ENTER(relation_pairs, 29970, v1, v2);
  const double no = Lit(29970, 0), missing = Lit(29970, 1), rMissing = Lit(29970, 2), yes = Lit(29970, 3);
  double r7s = no;
  double f = sf29893(v1, v2);
  double k = sf29744(v1);
  if (Eq(k, missing))
    r7s = rMissing;
  else if (Eq(f, yes) && Eq(k, v2))
    r7s = yes;
  sDSR();
  oifret = CodeOf(r7s);
  return r7s;
}
