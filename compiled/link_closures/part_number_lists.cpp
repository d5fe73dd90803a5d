// Robot-part number lists and profile modifiers.
//
// A robot part keeps its three dimensions (108768) and its profile (108774)
// as number lists. A part defined after a model part takes the model's lists
// with dimension deltas added and profile modifiers (mirror and shift steps)
// applied. Every rewrite of a list makes new number cells and frees the old
// ones, so no two lists share a number cell. An element that holds no number
// reads as 0.
#include "compiled/record_entries/flag_walks.h"

namespace part_number_lists {

using namespace flag_walks;

// Empties the number list r. Its number cells belong to it alone, so they
// are freed with it rather than left behind unreachable.
inline void EmptyNumbers(double r) {
  sfDelSubRings(r);
  sfClearRing(r);
}

// A number list of the numbers of ring r, in new number cells.
inline double CopyNumbers(double r) {
  double W = Ring();
  sfCpyAryN(r, W);
  return W;
}

// A number list of the values of (o, a), in new number cells.
inline double ValueNumbers(double o, double a) {
  double T = Ring();
  Values(o, a, T);
  double W = CopyNumbers(T);
  Drop(T);
  return W;
}

// o's values under a := the numbers of W.
inline void ReplaceNumbers(double o, double a, double W) {
  sfDelAtr(o, a);
  sf19574(o, a, W);
}

// The base position of a mode: the first of five rows whose mode cell holds
// m; a mode that matches no row is its own base.
struct ModeRow {
  UL mode, base, factor;  // factor 0: the base is the cell's value alone
};
inline double BasePosition(double m, const ModeRow (&rows)[5]) {
  for (const ModeRow& row : rows) {
    if (!Eq(m, oVC(row.mode))) continue;
    return row.factor == 0 ? oVC(row.base) : sfmulti(oVC(row.base), oVC(row.factor));
  }
  return m;
}

// The three positions p, p + s1 and p + s1 + s2 of a step.
inline void ThreePositions(double p, double s1, double s2, double (&q)[3]) {
  q[0] = p;
  q[1] = sfplus(p, s1);
  q[2] = sfplus(q[1], s2);
}

}  // namespace part_number_lists

double sf24155(double v1, double v2, double v3) {
  VORN_ENTER(part_number_lists, 24155, v1, v2, v3);
  const double first = oVC(211347), step = oVC(10289);
  double W = Ring();
  double pos = first;
  WalkCells(v1, [&](double c, double) {
    sfApndNum(Eq(pos, v3) ? v2 : sfCellNum(c), W);
    pos = sfplus(pos, step);
  });
  EmptyNumbers(v1);
  sfCpyAryN(W, v1);
  Drop(W, true);
  return Leave(0.0);
}

double sf24147(double v1, double v2, double v3) {
  VORN_ENTER_WORD(24147, v1, v2, v3);
  sf24155(v1, sfplus(sfNthNum(v1, v2), v3), v2);
  return Leave(0.0);
}

double sf24164(double v1, double v2) {
  VORN_ENTER(part_number_lists, 24164, v1, v2);
  const double p1 = oVC(213262), p2 = oVC(207943), p3 = oVC(208756);
  Walk(v1, [&](double x) {
    sf24147(v2, p1, Get(x, 108721));
    sf24147(v2, p2, Get(x, 108726));
    sf24147(v2, p3, Get(x, 108731));
  });
  return Leave(0.0);
}

double sf24138(double v1, double v2, double v3) {
  VORN_ENTER_WORD(24138, v1, v2, v3);
  sf18500(v1, v2);
  sf19567(v1, v2, v3);
  return Leave(0.0);
}

double sf24220(double v1, double v2, double v3) {
  VORN_ENTER(part_number_lists, 24220, v1, v2, v3);
  const double noMirror = oVC(213175), noShift = oVC(213290);
  double W = ValueNumbers(v3, 108774);
  Walk(v1, [&](double x) {
    double s = Get(x, 213065);
    if (!Eq(s, noMirror)) sf24174(Get(x, 108738), s, W);
    s = Get(x, 213280);
    if (!Eq(s, noShift)) sf24184(Get(x, 108745), s, Get(x, 108759), W);
  });
  ReplaceNumbers(v2, 108774, W);
  Drop(W, true);
  return Leave(0.0);
}

// An axis word other than the three has no reference position; the mirror
// step is skipped for it rather than reflected about an unset one.
double sf24174(double v1, double v2, double v3) {
  VORN_STANDIN(24174, v1, v2, v3);
  using namespace part_number_lists;
  static const ModeRow kRows[5] = {{213904, 213916, 0},
                                   {213923, 213935, 213959},
                                   {213968, 214000, 214011},
                                   {214023, 214037, 214017},
                                   {214032, 214027, 214019}};
  static const struct {
    UL word, offset, ref;
  } kAxes[3] = {{213979, 213993, 213953}, {213982, 213970, 213936}, {213964, 213966, 213944}};
  const double noPosition = oVC(213939), spacing1 = oVC(213930), spacing2 = oVC(213529);
  double base = BasePosition(v1, kRows);
  double p = oVC(213990), r = 0.0;
  bool axis = false;
  for (const auto& a : kAxes)
    if (Eq(v2, a.word)) {
      p = sfplus(base, oVC(a.offset));
      r = oVC(a.ref);
      axis = true;
      break;
    }
  sCSR();
  if (axis && !Eq(p, noPosition)) {
    double R = sfNthNum(v3, r);
    double q[3];
    ThreePositions(p, spacing1, spacing2, q);
    for (double at : q) sf24155(v3, sfminus(R, sfminus(sfNthNum(v3, at), R)), at);
  }
  return Leave(0.0);
}

double sf24184(double v1, double v2, double v3, double v4) {
  VORN_STANDIN(24184, v1, v2, v3, v4);
  using namespace part_number_lists;
  static const ModeRow kRows[5] = {{213184, 215254, 0},
                                   {215259, 215264, 215269},
                                   {215278, 215292, 215302},
                                   {215308, 215322, 215328},
                                   {215342, 215348, 215362}};
  static const struct {
    UL word, offset;
  } kAxes[3] = {{215385, 215391}, {215407, 215409}, {215425, 215429}};
  const double noPosition = oVC(215440), spacing1 = oVC(215447), spacing2 = oVC(215455);
  double base = BasePosition(v1, kRows);
  double p = oVC(215368);
  for (const auto& a : kAxes)
    if (Eq(v2, a.word)) {
      p = sfplus(base, oVC(a.offset));
      break;
    }
  sCSR();
  if (!Eq(p, noPosition)) {
    double q[3];
    ThreePositions(p, spacing1, spacing2, q);
    for (double at : q) sf24155(v4, sfplus(sfNthNum(v4, at), v3), at);
  }
  return Leave(0.0);
}

double sf24230(double v1, double v2, double v3, double v4) {
  VORN_ENTER(part_number_lists, 24230, v1, v2, v3, v4);
  const double noFirst = oVC(213664), noLast = oVC(210726), emptyLen = oVC(214057), start = oVC(214092);
  const double step = oVC(10289);
  EmptyNumbers(v4);
  double len = sfRingLen(v1);
  if (sfGtInt(v2, v3) == 1 || Eq(v2, noFirst) || Eq(v3, noLast)) {
  } else if (sfGtInt(v3, len) == 1) {
    sf22818(212944);
  } else if (!Eq(len, emptyLen)) {
    // The last position lies within the list, so a step that advances ends
    // the walk within t + 1 turns; a step of 0 would never end it, and a
    // position that wraps round would start again: both are stopped.
    const long cap = (long)CodeOf(v3) + 2;
    long steps = 0;
    for (double k = start; sfLeInt(k, v3) == 1; k = sfplus(k, step)) {
      if (++steps > cap || Eq(step, 0)) {
        ErMsgN("Er.CutPieceOvr=%ld", steps);
        sfDelSubRings(v4);
        sfClearRing(v4);
        break;
      }
      if (sfGeInt(k, v2) == 1) sfApndNum(sfNthNum(v1, k), v4);
    }
  }
  return Leave(0.0);
}

double sf24247(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(part_number_lists, 24247, v1, v2, v3, v4, v5);
  const double start = oVC(214665), end = oVC(214790), step = oVC(10289);
  // Positions past 10,000 read as 0 in every list: no pass beyond them adds
  // anything but zeros, so a walk that misses its end stops there.
  constexpr long kPassCap = 10000 / 3 + 1;
  EmptyNumbers(v5);
  double k = start;
  const bool up = sfLeInt(start, end) == 1;
  for (long passes = 0; !Eq(k, end); passes++) {
    if (passes >= kPassCap || (up && sfGtInt(k, end) == 1)) {
      ErMsgN("Er.MovedCopyOvr=%ld", passes);
      break;
    }
    for (double d : {v2, v3, v4}) {
      sfApndNum(sfplus(sfNthNum(v1, k), d), v5);
      k = sfplus(k, step);
    }
  }
  return Leave(0.0);
}

double sf24256(double v1, double v2, double v3, double v4) {
  VORN_ENTER(part_number_lists, 24256, v1, v2, v3, v4);
  double W1 = ValueNumbers(v1, 108774);
  double W2 = Ring();
  sf24247(W1, v2, v3, v4, W2);
  double W3 = Ring();
  sfCpyAryN2(W1, W3);
  sfCpyAryN2(W2, W3);
  ReplaceNumbers(v1, 108774, W3);
  Drop(W3, true);
  Drop(W2, true);
  Drop(W1, true);
  return Leave(0.0);
}

double sf24239(double v1, double v2, double v3, double v4) {
  VORN_ENTER(part_number_lists, 24239, v1, v2, v3, v4);
  double n = sfNewRing();
  Store(v1, 211082, n);
  Store(n, 108745, v2);
  Store(n, 213280, v3);
  Store(n, 108759, v4);
  return Leave(0.0);
}

double sf24265(double v1, double v2, double v3) {
  VORN_ENTER(part_number_lists, 24265, v1, v2, v3);
  double n = sfNewRing();
  Store(v1, 211082, n);
  Store(n, 108738, v2);
  Store(n, 213065, v3);
  return Leave(0.0);
}

double sf24275(double v1, double v2, double v3) {
  VORN_ENTER(part_number_lists, 24275, v1, v2, v3);
  double n = sfNewRing();
  Store(v1, 214393, n);
  Store(n, v2, v3);
  return Leave(0.0);
}
