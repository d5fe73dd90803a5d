// Pair matching and instance splits.
//
// The value match under an attribute (sf24773) lifted to lists: any value of
// one list against any of another, a pair list against one pair, a record's
// entry names against another record's indexed entries. sf20773 compares the
// pairs of two instance records of an object and sorts the instances that
// carry each pair of the second into two rings, by whether the first record
// has a matching pair. Each test keeps a stop flag and answers with it, the
// condition word holding it rounded.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/flag_walks.h"

namespace pair_matching {

using namespace flag_walks;

inline bool Matches(double a, double b, double c) {
  sf24773(a, b, c);
  return oifret == 1;
}

// The flag as the word's answer: its value, and its rounded value in the
// condition word.
inline double FlagAnswer(double f) {
  oifret = CodeOf(f);
  return f;
}

// Ring P := the pairs of instance record s, thinned by the mark test, filtered
// by kind in the finer form of the first mode test and given s's owner pair
// in the finer form of the second. P stays empty when s is `none`.
inline void InstancePairs(double s, bool none, double P, double filterLevel, double filterNumber,
                          double ownerLevel, double ownerNumber) {
  sfClearRing(P);
  if (none) return;
  sfSelPairs(s, P);
  sf20476(P);
  if (AtLevelGuarded(filterLevel, filterNumber)) sf24737(P, 165589);
  if (AtLevelGuarded(ownerLevel, ownerNumber)) {
    sf24059(s, 135140);
    if (oifret == 1) {
      double owner = Get(s, 135140);
      sfApndVal(135140, P);
      sfApndVal(owner, P);
    }
  }
}

}  // namespace pair_matching

double sf24713(double v1, double v2, double v3) {
  VORN_ENTER(pair_matching, 24713, v1, v2, v3);
  const double start = oVC(224293), stop = oVC(225143), hit = oVC(221992);
  double f = start;
  Walk(v2, [&](double p) {
    if (Eq(f, stop)) return;
    Walk(v3, [&](double q) {
      if (Eq(f, stop)) return;
      if (Matches(v1, p, q)) f = hit;
    });
  });
  sDSR();
  return FlagAnswer(f);
}

double sf20460(double v1, double v2, double v3) {
  VORN_ENTER(pair_matching, 20460, v1, v2, v3);
  const double start = oVC(231905), stop = oVC(229068), hit = oVC(229377);
  double f = start;
  WalkPairs(v3, [&](double k, double w) {
    if (Eq(f, stop)) return;
    if (Eq(k, v1) && Matches(k, w, v2)) f = hit;
  });
  sDSR();
  return FlagAnswer(f);
}

double sf20698(double v1, double v2) {
  VORN_ENTER(pair_matching, 20698, v1, v2);
  const double start = oVC(231137), stop = oVC(231262), hit = oVC(232162);
  const double place = oVC(231587), listed = oVC(231987);
  double E = Ring();
  Values(v1, 108930, E);
  double f = StopFlagWalkFrom(E, start, stop, [&](double e, double& flag) {
    double n = Get(e, 100111);
    if (Eq(sf20708(n, place, v2), listed)) flag = hit;
  });
  Drop(E);
  sDSR();
  return FlagAnswer(f);
}

double sf20773(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(pair_matching, 20773, v1, v2, v3, v4, v5);
  const double sel1 = oVC(226819), sel2 = oVC(233966), none1 = oVC(234452), none2 = oVC(232888);
  const double f1Level = oVC(234115), f1Number = oVC(229192), o1Level = oVC(230913), o1Number = oVC(231063);
  const double f2Level = oVC(231363), f2Number = oVC(231538), o2Level = oVC(232113), o2Number = oVC(232288);
  const double dLevel = oVC(232463), dNumber = oVC(232763);
  sfClearRing(v4);
  sfClearRing(v5);
  double s1 = sf20467(v1, v2, sel1);
  double s2 = sf20467(v1, v2, sel2);
  double P1 = Ring(), P2 = Ring();
  InstancePairs(s1, Eq(s1, none1), P1, f1Level, f1Number, o1Level, o1Number);
  InstancePairs(s2, false, P2, f2Level, f2Number, o2Level, o2Number);
  if (AtLevelGuarded(dLevel, dNumber)) {
    sf20765(P1);
    sf20765(P2);
  }
  if (Eq(s1, none2)) {
    WalkPairs(P2, [&](double t, double v) { sf20504(t, v, v3, v4); });
  } else {
    WalkPairs(P2, [&](double t, double v) {
      sf20460(t, v, P1);
      sf20504(t, v, v3, oifret == 1 ? v4 : v5);
    });
  }
  Drop(P2);
  Drop(P1);
  return Leave(r7s);
}
