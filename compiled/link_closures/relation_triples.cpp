// Relation triples of records.
//
// A knowledge record gives relation triples (subject, relation, value): a
// plain record one, from its subject, its first kind number and its value
// under 194034; a record of kind 181023 one per attribute it carries, each
// with its first value. The triples of the records an object refers to are
// gathered with their repeats removed, the values of a subject and relation
// are selected from them, and two objects agree on a pair ring of (subject,
// relation) pairs when they share a value for each.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/library/library.h"

namespace relation_triples {

using namespace library;
using namespace flag_walks;
using namespace triple_rings;


}  // namespace relation_triples

double sf23434(double v1, double v2) {
  VORN_ENTER(relation_triples, 23434, v1, v2);
  const double noKind = oVC(189217), yesValue = oVC(193507), noSubject = oVC(191627);
  const double noOwnSubject = oVC(192719), level = oVC(185272), number = oVC(195280);
  double r7s = v2;
  sfClearRing(v2);
  double k = Get(v1, 108574);
  if (Eq(k, noKind)) {
    // no triple at all
  } else if (!Eq(k, kPairKind)) {
    double s = Get(v1, 135140), v = Get(v1, 194034);
    if (Eq(v, yesValue)) v = kSucceeded;
    if (!Eq(s, noSubject)) Append3(s, k, v, v2);
  } else {
    double P = Ring();
    sfSelPairs(v1, P);
    double s = Get(v1, 135140);
    if (!Eq(s, noOwnSubject)) {
      WalkPairs(P, [&](double x, double y) {
        if (Eq(x, 108574) || Eq(x, 135140)) return;
        if (AtLevelGuarded(level, number)) {
          sf19313(x);
          if (oifret == 1) return;
          if (!Eq(sf24752(x), 1)) return;
        }
        Append3(s, x, y, v2);
      });
    }
    Drop(P);
  }
  return Leave(r7s);
}

double sf23635(double v1, double v2) {
  VORN_ENTER_ANSWER(relation_triples, 23635, v1, v2);
  const double ownTriples = oVC(206166), noSubject = oVC(199382);
  sfClearRing(v2);
  double k2 = Get(v1, 108596);
  if (!Eq(k2, ownTriples)) {
    double s = Get(v1, 135140);
    if (!Eq(s, noSubject)) Append3(s, k2, kSucceeded, v2);
  } else {
    sf23434(v1, v2);
  }
  return Leave(r7s);
}

double sf23672(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(relation_triples, 23672, v1, v2, v3, v4);
  Append3(v1, v2, v3, v4);
  return Leave(r7s);
}

double sf23426(double v1) {
  VORN_ENTER(relation_triples, 23426, v1);
  const double start = oVC(205229), step = oVC(10289), limit = oVC(203084), match = oVC(199748);
  double r7s = v1;
  double w = Ring();
  double n = start;
  WalkTriples(v1, [&](double s, double r, double v) {
    n = sfplus(n, step);
    sfGeInt(n, limit);
    if (oifret == 1) {
      sf22818(200787);
      return false;
    }
    if (!Eq(sf23417(s, r, v, w, match), 1)) Append3(s, r, v, w);
    return true;
  });
  sfCpyAry(w, v1);
  sDSR();
  Drop(w);
  return r7s;
}

namespace relation_triples {

// Ring t := the triples of every record in ring recs, in order, repeats
// removed.
inline void TriplesOfRecords(double recs, double t, double level, double number, double kindCell, bool filter) {
  double w = Ring();
  Walk(recs, [&](double x) {
    if (filter && AtLevelGuarded(level, number) && !Eq(Get(x, 108596), kindCell)) return;
    sf23434(x, w);
    sfApA(w, t);
  });
  Drop(w);
  sf23426(t);
}

}  // namespace relation_triples

double sf23442(double v1, double v2) {
  VORN_ENTER(relation_triples, 23442, v1, v2);
  double r7s = v2;
  sfClearRing(v2);
  double X = Ring();
  AddValues(v1, 97837, X);
  AddValues(v1, 162909, X);
  TriplesOfRecords(X, v2, 0, 0, 0, false);
  sDSR();
  Drop(X);
  return r7s;
}

double sf23510(double v1, double v2) {
  VORN_ENTER(relation_triples, 23510, v1, v2);
  const double level = oVC(196817), number = oVC(196942), kind = oVC(197324);
  double r7s = v2;
  sfClearRing(v2);
  double X = Ring();
  Values(v1, 98162, X);
  TriplesOfRecords(X, v2, level, number, kind, true);
  sDSR();
  Drop(X);
  return r7s;
}

double sf23449(double v1, double v2, double v3, double v4) {
  VORN_ENTER(relation_triples, 23449, v1, v2, v3, v4);
  const double start = oVC(196105), step = oVC(10289), limit = oVC(196150);
  double r7s = v4;
  sfClearRing(v4);
  double n = start;
  WalkTriples(v3, [&](double s, double r, double v) {
    n = sfplus(n, step);
    sfGeInt(n, limit);
    if (oifret == 1) {
      sf22818(196300);
      return false;
    }
    if (Eq(s, v1) && Eq(r, v2)) sfApndVal(v, v4);
    return true;
  });
  return Leave(r7s);
}

double sf23458(double v1, double v2) {
  VORN_ENTER(relation_triples, 23458, v1, v2);
  const double noneIf = oVC(196781), none = oVC(196909), someIf = oVC(196934), some = oVC(196959);
  Answer ans;
  double w = Ring();
  sfAryIntsct(v1, v2, w);
  if (Empty(w))
    ans.Set(none, noneIf);
  else
    ans.Set(some, someIf);
  sDSR();
  Drop(w);
  return ans.Give();
}

namespace relation_triples {

// The agreement of the values oa and ob of one pair of relation r: the
// finer match of relation values under the mode test, else a shared value.
inline double PairMatch(double r, double oa, double ob, double level, double number) {
  if (AtLevelGuarded(level, number)) return sf24713(r, oa, ob);
  return sf23458(oa, ob);
}

}  // namespace relation_triples

double sf23473(double v1, double v2, double v3) {
  VORN_ENTER(relation_triples, 23473, v1, v2, v3);
  const double start = oVC(197090), stop = oVC(197305), noValues = oVC(196876);
  const double level = oVC(196251), number = oVC(191298), agree = oVC(195277), agreed = oVC(193914);
  Answer ans;
  double ta_ = Ring(), tb = Ring(), oa = Ring(), ob = Ring();
  sf23442(v1, ta_);
  sf23442(v2, tb);
  double f = start;
  WalkPairs(v3, [&](double s, double r) {
    if (Eq(f, stop)) return;
    sf23449(s, r, ta_, oa);
    sf23449(s, r, tb, ob);
    if (Empty(oa) || Empty(ob)) {
      f = noValues;
      return;
    }
    double m = PairMatch(r, oa, ob, level, number);
    if (Eq(m, agree)) f = agreed;
  });
  ans.Set(f, f);
  sDSR();
  Drop(ta_);
  Drop(tb);
  Drop(oa);
  Drop(ob);
  return ans.Give();
}

double sf23482(double v1, double v2, double v3) {
  VORN_ENTER(relation_triples, 23482, v1, v2, v3);
  const double agree = oVC(197382);
  double r7s = v3;
  sfClearRing(v3);
  double w = Ring();
  sfCpyAry(v1, w);
  Walk(w, [&](double x) {
    if (Member(x, v3)) return;
    Walk(w, [&](double y) {
      if (Eq(y, x)) return;
      if (Eq(sf23473(x, y, v2), agree)) sfApndVal(y, v3);
    });
  });
  sDSR();
  Drop(w);
  return r7s;
}

double sf23520(double v1, double v2, double v3, double v4) {
  VORN_ENTER(relation_triples, 23520, v1, v2, v3, v4);
  const double none = oVC(196561), start = oVC(197438), stop = oVC(196591), noValues = oVC(195344);
  const double level = oVC(196423), number = oVC(196682), agree = oVC(196846), agreed = oVC(193488);
  const double kept = oVC(196624), found = oVC(196202);
  double r7s = none;
  sfClearRing(v4);
  double ta_ = Ring(), tx = Ring(), oa = Ring(), ox = Ring(), B = Ring();
  sf23510(v1, ta_);
  double n = sfRingLen(ta_);
  sfCpyAry(v2, B);
  Walk(B, [&](double x) {
    if (Eq(x, v1)) return;
    sf23510(x, tx);
    if (!Eq(sfRingLen(tx), n)) return;
    double f = start;
    WalkPairs(v3, [&](double s, double r) {
      if (Eq(f, stop)) return;
      sf23449(s, r, ta_, oa);
      sf23449(s, r, tx, ox);
      if (Empty(oa) || Empty(ox)) {
        f = noValues;
        return;
      }
      if (Eq(PairMatch(r, oa, ox, level, number), agree)) f = agreed;
    });
    if (Eq(f, kept)) {
      sfApndVal(x, v4);
      r7s = found;
    }
  });
  sDSR();
  Drop(ta_);
  Drop(tx);
  Drop(oa);
  Drop(ox);
  Drop(B);
  return r7s;
}
