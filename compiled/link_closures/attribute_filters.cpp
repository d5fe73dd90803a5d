// Attribute filters by kind, and the kind count check of a record.
//
// A filter word names the kind of attribute a list keeps: 223313 the words
// listed on object 223670 (sf24765 answers 1), 165589 the record attributes
// (sf24752 answers 1), 223338 and 225152 both, an attribute of both kinds
// standing twice, its record-attribute copy first. Any other filter word
// keeps nothing. The filtered list is built in a working ring and copied
// back, so the caller's ring keeps its head.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/library/library.h"

namespace attribute_filters {

using namespace library;
using namespace flag_walks;

constexpr double kListedKind = 223313, kBothKind = 223338, kBothKind2 = 225152;

inline bool Listed(double t) {
  sf24765(t);
  return oifret == 1;
}
inline bool RecordAtr(double t) {
  sf24752(t);
  return oifret == 1;
}

// How many copies of t the filter word m keeps, appended through add: the
// record-attribute copy comes before the listed-word copy.
template <class F>
inline void Keep(double m, double t, F&& add) {
  if (Eq(m, kListedKind)) {
    if (Listed(t)) add();
  } else if (Eq(m, kRecordKind)) {
    if (RecordAtr(t)) add();
  } else if (Eq(m, kBothKind) || Eq(m, kBothKind2)) {
    if (RecordAtr(t)) add();
    if (Listed(t)) add();
  }
}

// Counts t into c1 when it is a listed word and into c2 when it is a record
// attribute, each by step.
inline void CountKind(double t, double step, double& c1, double& c2) {
  if (Listed(t)) c1 = sfplus(c1, step);
  if (RecordAtr(t)) c2 = sfplus(c2, step);
}

}  // namespace attribute_filters

double sf24745(double v1, double v2) {
  VORN_ENTER(attribute_filters, 24745, v1, v2);
  double W = Ring();
  Walk(v1, [&](double t) { Keep(v2, t, [&] { sfApndVal(t, W); }); });
  sfCpyAry(W, v1);
  Drop(W);
  return Leave(v1);
}

double sf24737(double v1, double v2) {
  VORN_ENTER(attribute_filters, 24737, v1, v2);
  double W = Ring();
  double at = 0.0;
  WalkPairs(v1, [&](double t, double read) {
    // The value cell of a number attribute names a number variable, which a
    // read gives as its number; the pair keeps the variable itself, so that
    // the kept pair names the object's own value and not the cell the number
    // would round to.
    at = sfplus(at, 2);
    double v = sfNthVal(v1, at);
    if (CodeOf(v) == 0) v = read;
    // the warnings come for every pair, kept or dropped
    if (sfIsNumAtr(t) == 1) {
      sf22818(225207);
      sf22805(t);
    }
    sf24817(t);
    if (oifret == 1) {
      sf22818(224771);
      sf22805(t);
    }
    Keep(v2, t, [&] {
      sfApndVal(t, W);
      sfApndVal(v, W);
    });
  });
  sfCpyAry(W, v1);
  Drop(W);
  return Leave(v1);
}

double sf24722(double v1, double v2, double v3) {
  VORN_ENTER_WORD(24722, v1, v2, v3);
  sfSelPlain(v1, v3);
  sf24745(v3, v2);
  return Leave(v3);
}

double sf24730(double v1, double v2, double v3) {
  VORN_ENTER_WORD(24730, v1, v2, v3);
  sfSelPairs(v1, v3);
  sf24737(v3, v2);
  return Leave(v3);
}

double sf21854(double v1, double v2) {
  VORN_ENTER_ANSWER(attribute_filters, 21854, v1, v2);
  const double level = oVC(225750), number = oVC(226959);
  sfClearRing(v2);
  double W = Ring();
  sfSelPlain(v1, W);
  if (AtLevelGuarded(level, number)) sf24745(W, kRecordKind);
  Walk(W, [&](double t) {
    sf19313(t);
    if (oifret != 1) sfApndVal(t, v2);
  });
  Drop(W);
  return Leave(r7s);
}

double sf24885(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(attribute_filters, 24885, v1, v2, v3);
  const double least = oVC(228333), kind = oVC(228357), kind2 = oVC(228355);
  const double noEntries = oVC(228338), caseEmpty = oVC(228388), caseFilled = oVC(228439);
  const double quiet = oVC(228492), counted = oVC(228232), step = oVC(10289);
  const double atrListed0 = oVC(228276), atrRecord0 = oVC(228328), atrListedWant = oVC(228491);
  const double nameListed0 = oVC(228280), nameRecord0 = oVC(228341), nameRecordWant = oVC(228392);
  if (sfLtInt(v3, least) == 1) {
    return Leave(r7s);
  }
  if (Eq(Get(v1, 108574), kind) && Eq(Get(v1, 108596), kind2)) {
    sf22818(228265);
    sf22818(v2);
    sf22818(228305);
  }
  double theCase = Eq(Get(v1, 108930), noEntries) ? caseEmpty : caseFilled;
  if (!Eq(theCase, quiet) && Eq(theCase, counted)) {
    double W = Ring();
    sfSelPlain(v1, W);
    double c1 = atrListed0, c2 = atrRecord0;
    Walk(W, [&](double t) { CountKind(t, step, c1, c2); });
    if (!Eq(c1, atrListedWant)) {
      sfTrWord(228406);
      sfTrWord(v2);
      sfTrWord(228395);
      sfTrWord(228268);
    }
    double E = Ring();
    Values(v1, 108930, E);
    c1 = nameListed0;
    c2 = nameRecord0;
    Walk(E, [&](double e) { CountKind(Get(e, 100111), step, c1, c2); });
    if (!Eq(c2, nameRecordWant)) {
      sfTrWord(228476);
      sfTrWord(v2);
      sfTrWord(228395);
      sfTrWord(228465);
    }
    Drop(E);
    Drop(W);
  }
  return Leave(r7s);
}
