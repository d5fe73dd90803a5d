// Case set-up words.
//
// Each word stores one fixed case: two objects of object 177189 with their
// kinds, the kinds' records with entry names from fixed name lists of the
// database, range entries with literal bounds, and a few settings; then it
// hands the case to the case builder sf22650 and sets TLan globals. A name
// list is copied into a working ring before use, so the list itself is
// never changed.
#include "compiled/record_entries/chain_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace case_setups {

using namespace chain_steps;

// Working rings of a case: the copied names and the builder's two rings.
struct CaseRings {
  double names = Ring(), first = Ring(), second = Ring();
  ~CaseRings() {
    Drop(names);
    Drop(first);
    Drop(second);
  }
  // The names of list `list`, copied.
  double Names(double list) { return sfCpyAry(list, names); }
  // sf22650(p, (a), (b), q).
  void Build(double p, double a, double b, double q) {
    sfClearRing(first);
    sfClearRing(second);
    sfApndVal(a, first);
    sfApndVal(b, second);
    sf22650(p, first, second, q);
  }
};

// The range entry e: word 108864 under 152521, bounds under 108824 and 108830.
// A lookup that found no entry (0) marks nothing.
inline void MarkRange(double e, double b1, double b2) {
  if (CodeOf(e) == 0) return;
  Store(e, 152521, 108864);
  Store(e, 108824, b1);
  Store(e, 108830, b2);
}

// Object o of kind k (under attribute ka) owned by object 177189.
inline void Member(double o, double ka, double k) {
  Store(o, ka, k);
  Store(o, 135140, 177189);
}

}  // namespace case_setups

double sf25027() {
  VORN_ENTER_ANSWER(case_setups, 25027);
  const double b1 = oVC(176062), b2 = oVC(178583), p = oVC(176060), q = oVC(176283);
  {
    CaseRings W;
    Store(174812, 108824, b1);
    Store(174812, 108830, b2);
    Store(174812, 148320, 148320);
    Member(175511, 108596, 178585);
    Store(175511, 174812, 174960);
    Store(174763, 99956, 178585);
    sf21137(174763, 178585, W.Names(175132));
    Store(177189, 176237, 98656);
    W.Build(p, 98656, 175511, q);
  }
  return Leave(r7s);
}

double sf25036() {
  VORN_ENTER_ANSWER(case_setups, 25036);
  const double mode = oVC(177137), p = oVC(178707), q = oVC(176933);
  {
    CaseRings W;
    Member(174788, 108574, 175829);
    Store(174788, 178522, 176030);
    Store(176779, 101006, 175829);
    sf21137(176779, 175829, W.Names(177157));
    Member(174536, 108596, 177063);
    Store(176913, 99956, 177063);
    sf21137(176913, 177063, W.Names(175506));
    double e = sf21211(175829, mode, 178522);
    if (CodeOf(e) != 0) Store(e, 100361, 177063);
    W.Build(p, 174788, 174536, q);
  }
  return Leave(r7s);
}

double sf25088() {
  VORN_ENTER_ANSWER(case_setups, 25088);
  const double mode = oVC(176705), b1 = oVC(176104), b2 = oVC(176729), set = oVC(174526);
  const double p = oVC(174651), q = oVC(175251), g1 = oVC(176076), g2 = oVC(176026);
  {
    CaseRings W;
    Member(175356, 108574, 175981);
    Store(175356, 178522, 176030);
    Store(176981, 101006, 175981);
    sf21137(176981, 175981, W.Names(175951));
    Member(175080, 108596, 175830);
    Store(176580, 99956, 175830);
    sf21137(176580, 175830, W.Names(175701));
    double e = sf21211(175830, mode, 135140);
    sfTrWord(175729);
    sf22805(e);
    MarkRange(e, b1, b2);
    Store(175981, 101454, set);
    W.Build(p, 175356, 175080, q);
    sfTrWord(175676);
  }
  g90647 = g1;
  g90652 = g2;
  return Leave(r7s);
}

double sf25096() {
  VORN_ENTER_ANSWER(case_setups, 25096);
  const double mode1 = oVC(175623), b1 = oVC(176223), b2 = oVC(176323);
  const double mode2 = oVC(176448), b3 = oVC(177198), b4 = oVC(177323);
  const double p = oVC(174547), q = oVC(174647), g = oVC(175247);
  {
    CaseRings W;
    Member(174823, 108574, 174948);
    Store(175098, 101006, 174948);
    sf21137(175098, 174948, W.Names(175822));
    Member(175248, 108596, 175398);
    Store(175248, 175523, 94702);
    Store(175673, 99956, 175398);
    sf21137(175673, 175398, W.Names(175872));
    double e = sf21211(175398, mode1, 135140);
    sfTrWord(176148);
    sf22805(e);
    MarkRange(e, b1, b2);
    double f = sf21211(175398, mode2, 175523);
    sfTrWord(177148);
    sf22805(f);
    MarkRange(f, b3, b4);
    W.Build(p, 174823, 175248, q);
    sfTrWord(174997);
  }
  g90790 = g;
  return Leave(r7s);
}

double sf25105() {
  VORN_ENTER_ANSWER(case_setups, 25105);
  const double n1 = oVC(178063), n2 = oVC(178108), n3 = oVC(178133);
  const double mode1 = oVC(178283), b1 = oVC(175944), b2 = oVC(176069);
  const double mode2 = oVC(176419), b3 = oVC(176619), b4 = oVC(176844);
  const double s1 = oVC(174943), s2 = oVC(174668), s3 = oVC(177194), s4 = oVC(177069);
  const double p = oVC(178178), q = oVC(177395);
  const double g1 = oVC(177998), g2 = oVC(175799), g3 = oVC(177164), g4 = oVC(178553), g5 = oVC(175503);
  const double g6 = oVC(177177), g7 = oVC(175125);
  {
    CaseRings W;
    for (double w : {176670.0, 176770.0, 176870.0}) {
      Store(w, 148320, 148320);
      sfDeclNumAtr(w);
    }
    Member(177020, 108574, 177170);
    Store(177345, 101006, 177170);
    sf21137(177345, 177170, W.Names(178149));
    Member(178043, 108596, 178073);
    Store(178043, 176670, n1);
    Store(178043, 176770, n2);
    Store(178043, 176870, n3);
    Store(178268, 99956, 178073);
    sf21137(178268, 178073, W.Names(176274));
    double e = sf21211(178073, mode1, 176670);
    sfTrWord(175819);
    sf22805(e);
    MarkRange(e, b1, b2);
    double f = sf21211(178073, mode2, 176770);
    sfTrWord(176669);
    sf22805(f);
    MarkRange(f, b3, b4);
    Store(177219, 108574, 174893);
    sf21129(177219, W.Names(177360));
    Store(177219, 125413, 174893);
    Store(177219, 108876, s1);
    Store(177219, 108881, s2);
    Store(177369, 108574, 177044);
    sf21129(177369, W.Names(175637));
    Store(177369, 125413, 177044);
    Store(177369, 108876, s3);
    Store(177369, 108881, s4);
    Store(176144, 101006, 174893);
    sf21137(176144, 174893, W.Names(176812));
    Store(178233, 101006, 177044);
    sf21137(178233, 177044, W.Names(178697));
    Store(177020, 178223, 177219);
    Store(177020, 178223, 177369);
    W.Build(p, 177020, 178043, q);
    sfTrWord(178003);
  }
  g90578 = g1;
  g90583 = g2;
  g90588 = g3;
  g90563 = g4;
  g90568 = g5;
  g90573 = g6;
  g90790 = g7;
  return Leave(r7s);
}

double sf25113() {
  VORN_ENTER_ANSWER(case_setups, 25113);
  const double mode1 = oVC(178359), b1 = oVC(179715), b2 = oVC(179720), mode2 = oVC(179725);
  const double set = oVC(179730), p = oVC(179735), q = oVC(179740), g1 = oVC(179746), g2 = oVC(179750);
  {
    CaseRings W;
    Member(175356, 108574, 175981);
    Store(175356, 178522, 176030);
    Store(176981, 101006, 175981);
    sf21137(176981, 175981, W.Names(179752));
    Member(175080, 108596, 175830);
    Store(176580, 99956, 175830);
    sf21137(176580, 175830, W.Names(179758));
    double e = sf21211(175830, mode1, 135140);
    sfTrWord(175729);
    sf22805(e);
    MarkRange(e, b1, b2);
    double f = sf21211(175981, mode2, 178522);
    if (CodeOf(f) != 0) Store(f, 100361, 175830);
    Store(175981, 101454, set);
    W.Build(p, 175356, 175080, q);
    sfTrWord(175676);
  }
  g90647 = g1;
  g90652 = g2;
  return Leave(r7s);
}
