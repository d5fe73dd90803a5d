// Code tables and pair tests.
//
// Small fixed tables of word codes compiled into the words: a table of code
// pairs, a table of the lists that belong to key codes, and one recognised
// pair applied to every combination of an object's 138192 values with the
// elements of a ring.
#include "compiled/library/library.h"

namespace code_tables {
using namespace library;
}  // namespace code_tables

double sf20202(double v1, double v2) {
  VORN_ENTER(code_tables, 20202, v1, v2);
  struct Row {
    double a, b, result;
  };
  const Row rows[] = {{109450, 124803, oVC(136194)},
                      {111556, 124809, oVC(137819)},
                      {110162, 110662, oVC(136523)},
                      {111856, 111956, oVC(137523)}};
  const double other = oVC(136617);
  double r7s = other;
  for (const Row& row : rows) {
    sfAnd(sfEqint(v1, row.a), sfEqint(v2, row.b));
    if (oifret == 1) {
      r7s = row.result;
      break;
    }
  }
  return Leave(r7s);
}

double sf20193(double v1, double v2) {
  VORN_ENTER(code_tables, 20193, v1, v2);
  struct Row {
    double key, list;
  };
  static const Row rows[] = {{110162, 137261}, {111856, 137281}, {110662, 137301}, {111956, 137326},
                             {136686, 137376}, {136866, 137391}, {136991, 137411}, {137151, 137421}};
  double r7s = 0.0;
  for (const Row& row : rows)
    if (Eq(row.key, v1)) sfCpyAry(row.list, v2);
  return Leave(r7s);
}

double sf20173(double v1, double v2) {
  VORN_ENTER(code_tables, 20173, v1, v2);
  const double ifPair = oVC(137818), rPair = oVC(137908), ifOther = oVC(137968), rOther = oVC(138003);
  double r7s = 0.0, cond = 0.0;
  sfAnd(sfEqint(v1, 137733), sfEqint(v2, 137808));
  if (oifret == 1) {
    cond = ifPair, r7s = rPair;
  } else {
    cond = ifOther, r7s = rOther;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf20165(double v1, double v2) {
  VORN_ENTER(code_tables, 20165, v1, v2);
  const double f0 = oVC(138194), skipX = oVC(138199), skipY = oVC(138204), hit = oVC(138222);
  const double fSet = oVC(138228);
  double L = Ring();
  Values(v1, 138192, L);
  double f = f0;
  Walk(L, [&](double x) {
    if (Eq(f, skipX)) return;
    Walk(v2, [&](double y) {
      if (Eq(f, skipY)) return;
      if (Eq(sf20173(x, y), hit)) f = fSet;
    });
  });
  double r7s = f;
  sDSR();
  Drop(L);
  oifret = CodeOf(f);
  return r7s;
}
