// Pair and triple tables, face words and constant words.
//
// A table is no object of its own: it is the records that carry its mark
// (214487 for pairs, 216232 for triples), each a new object holding its
// elements. Making a table again adds records beside the old ones, and a
// lookup answers the first record in the store's answer to the mark query.
// The lookups answer a distinct literal for each way of failing.
#include "compiled/record_entries/flag_walks.h"

namespace pair_triple_tables {

using namespace flag_walks;

// The face numbers (cells), face words and numbers back (cells), row by row.
struct FaceRow {
  UL number, word, back;
};
constexpr FaceRow kFaces[12] = {
    {214922, 214875, 207721}, {214925, 215125, 214464}, {215175, 208941, 214689}, {214044, 214269, 214864},
    {214344, 214594, 214989}, {214644, 215069, 215164}, {215119, 210421, 211422}, {208791, 209096, 211011},
    {213263, 214688, 213428}, {214763, 214988, 209706}, {215038, 214138, 214058}, {214588, 213203, 214183},
};

// The records among `marked` (in its order) that are also in `found`: the
// first of them, or `none`.
inline double FirstMarked(double mark, double found, double none) {
  double T = Ring(), K = Ring();
  Holders(mark, mark, T);
  sfAryIntsct(T, found, K);
  double r = sfIsEmpty(K) == 1 ? none : First(K);
  Drop(K);
  Drop(T);
  return r;
}

// The objects that hold a under atrA and b under atrB, into ring out.
inline void HoldingBoth(double a, double atrA, double b, double atrB, double out) {
  double X = Ring(), Y = Ring();
  Holders(a, atrA, X);
  Holders(b, atrB, Y);
  sfAryIntsct(X, Y, out);
  Drop(Y);
  Drop(X);
}

}  // namespace pair_triple_tables

double sf24348(double v1, double v2) {
  VORN_ENTER(pair_triple_tables, 24348, v1, v2);
  Walk(v1, [&](double x) {
    Walk(v2, [&](double y) {
      double n = sfNewRing();
      Store(n, 214487, 214487);
      Store(n, 214404, x);
      Store(n, 214774, y);
    });
  });
  return Leave(0.0);
}

double sf24341(double v1, double v2) {
  VORN_ENTER(pair_triple_tables, 24341, v1, v2);
  const double noA = oVC(216036), noB = oVC(216045), rNoElement = oVC(216061);
  const double rNoRecord = oVC(216068), rNoMark = oVC(216073);
  double r7s = rNoElement;
  if (!Eq(v1, noA) && !Eq(v2, noB)) {
    double I = Ring();
    HoldingBoth(v1, 214404, v2, 214774, I);
    r7s = sfIsEmpty(I) == 1 ? rNoRecord : FirstMarked(214487, I, rNoMark);
    Drop(I);
  }
  return Leave(r7s);
}

double sf24334(double v1, double v2, double v3) {
  VORN_ENTER(pair_triple_tables, 24334, v1, v2, v3);
  Walk(v1, [&](double x) {
    Walk(v2, [&](double y) {
      Walk(v3, [&](double z) {
        double n = sfNewRing();
        Store(n, 216232, 216232);
        Store(n, 216269, x);
        Store(n, 216276, y);
        Store(n, 216287, z);
      });
    });
  });
  return Leave(0.0);
}

double sf24355(double v1, double v2, double v3) {
  VORN_ENTER(pair_triple_tables, 24355, v1, v2, v3);
  const double noA = oVC(216780), noB = oVC(216797), noC = oVC(216809), rNoElement = oVC(216816);
  const double rNoRecord = oVC(216828), rNoMark = oVC(216840);
  double r7s = rNoElement;
  if (!Eq(v1, noA) && !Eq(v2, noB) && !Eq(v3, noC)) {
    double I = Ring(), Z = Ring(), J = Ring();
    HoldingBoth(v1, 216269, v2, 216276, I);
    Holders(v3, 216287, Z);
    sfAryIntsct(I, Z, J);
    r7s = sfIsEmpty(J) == 1 ? rNoRecord : FirstMarked(216232, J, rNoMark);
    Drop(J);
    Drop(Z);
    Drop(I);
  }
  return Leave(r7s);
}

double sf24312(double v1) {
  VORN_STANDIN(24312, v1);
  using namespace pair_triple_tables;
  const double rNone = oVC(214263);
  double r7s = rNone;
  for (const FaceRow& row : kFaces)
    if (Eq(v1, oVC(row.number))) {
      r7s = row.word;
      break;
    }
  sCSR();
  return Leave(r7s);
}

double sf24302(double v1) {
  VORN_STANDIN(24302, v1);
  using namespace pair_triple_tables;
  const double rNone = oVC(214358);
  double r7s = rNone;
  for (const FaceRow& row : kFaces)
    if (Eq(v1, row.word)) {
      r7s = oVC(row.back);
      break;
    }
  sCSR();
  return Leave(r7s);
}

double sf24373() {
  VORN_STANDIN(24373);
  return 214792;
}

double sf24364() {
  VORN_STANDIN(24364);
  return 210371;
}

double sf24380(double v1, double v2) {
  VORN_ENTER(pair_triple_tables, 24380, v1, v2);
  sfPrtWord(214206);
  sfPrtWord(v1);
  sfPrtWord(v2);
  sfPrtReal(Get(207611, 108697));
  return Leave(0.0);
}
