// Registration of objects in the group tree: an object with everything
// linked to it as a new group under the top group 433508, the same for a
// block under a fresh name word, the register block's object, and the list
// of block objects rebuilt from the group list.
//
// The group order list of object 1283297 (attribute 1283046) always ends
// with 433508: a new head is put just before it. An object that some object
// already refers to under 98094, or that a head already lists under 1283028,
// is refused and nothing is stored.
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/motion_a/motion_a.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/register_setters/register_setters.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace group_registration {

using namespace library;

constexpr UL kRefers = 98094, kMembers = 1283028;
constexpr UL kOrderObj = 1283297, kOrder = 1283046;

inline bool Traced(UL c) { return sfEqint(sf72106(), oVC(c)) == 1; }

inline void TraceCode(UL c, UL word, double x) {
  if (!Traced(c)) return;
  sfTrCRLF();
  sfTrWord(word);
  sf22805(x);
}

inline void TraceRing(UL c, UL word, double r) {
  if (!Traced(c)) return;
  sfTrCRLF();
  sfTrWord(word);
  sf22812(r);
  sfTrWord(135084);
}

// Ring r3 := the values of (o, a), traced under the gate of cell c.
inline void TraceValues(UL c, UL word, double o, double a, double r3) {
  if (!Traced(c)) return;
  Values(o, a, r3);
  TraceRing(c, word, r3);
}

// The first holder of x under 98094 and under 1283028.
struct Holders2 {
  double q1, q2;
};
inline Holders2 Held(double x) { return {FirstHolder(x, kRefers), FirstHolder(x, kMembers)}; }

inline bool Refused(const Holders2& h, double n1, double n2) {
  return sfOr(sfNeInt(h.q1, n1), sfNeInt(h.q2, n2)) == 1;
}

// Steps shared by both registrations once r2 holds the head x and its
// members: the group list of 683789, x's own member list when r2 is long
// enough, x under the top group and x before 433508 in the order list.
struct EnterLits {
  UL listGate, listWord, minLen, memGate, memWord1, memWord2, topGate, topWord, orderGate, orderWord;
};

inline void Enter(double x, double r2, double r3, const EnterLits& L) {
  sf19567(kGroupObj, kGroupList, r2);
  TraceCode(L.listGate, L.listWord, x);
  if (sfGeInt(sfRingLen(r2), oVC(L.minLen)) == 1) {
    sf19567(x, kMembers, r2);
    if (Traced(L.memGate)) {
      sfTrCRLF();
      sfTrWord(L.memWord1);
      Values(x, kMembers, r3);
      TraceRing(L.memGate, L.memWord2, r3);
    }
  }
  Store(kFurther, kMembers, x);
  TraceValues(L.topGate, L.topWord, kFurther, kMembers, r3);
  Delete(kOrderObj, kOrder, kFurther);
  Store(kOrderObj, kOrder, x);
  Store(kOrderObj, kOrder, kFurther);
  TraceValues(L.orderGate, L.orderWord, kOrderObj, kOrder, r3);
}

inline void DropAll(double r1, double r2, double r3) {
  Drop(r1);
  Drop(r2);
  Drop(r3);
}

}  // namespace group_registration

double sf74092(double v1) {
  VORN_ENTER(group_registration, 74092, v1);
  const double n1 = oVC(1582822), n2 = oVC(1582872), m1 = oVC(1576301), m2 = oVC(1576366);
  const double refuse1 = oVC(1583162), refuse2 = oVC(1576641);
  const double kind1 = oVC(1583047), kind2 = oVC(1576596);
  double r1 = Ring(), r2 = Ring(), r3 = Ring();
  double r7s = 0.0;
  TraceCode(1584758, 1582747, v1);
  sf24208(v1, r1);
  sfRemoveVal(v1, r1);
  TraceRing(1582757, 1582812, r1);
  Holders2 h = Held(v1);
  if (Refused(h, n1, n2)) {
    sf35851(1583007, kind1);
    sf22805(v1);
    sf22805(h.q1);
    sf22805(h.q2);
    r7s = refuse1;
  } else {
    sfClearRing(r2);
    sfApndVal(v1, r2);
    sfApA(r1, r2);
    TraceCode(1583257, 1576126, v1);
    TraceRing(1576156, 1576291, r2);
    h = Held(v1);
    if (Refused(h, m1, m2)) {
      sf35851(1576586, kind2);
      sf22805(v1);
      sf22805(h.q1);
      sf22805(h.q2);
      r7s = refuse2;
    } else {
      TraceCode(1576666, 1576781, v1);
      Enter(v1, r2, r3,
            {1576796, 1576896, 1576921, 1576956, 1577101, 1577231, 1577246, 1577296, 1577311, 1577451});
      r7s = v1;
    }
  }
  sDSR();
  DropAll(r1, r2, r3);
  return r7s;
}

double sf73768(double v1) {
  VORN_ENTER(group_registration, 73768, v1);
  const double n1 = oVC(1583537), n2 = oVC(1584014), m1 = oVC(1583927), m2 = oVC(1583464);
  const double refuse1 = oVC(1583597), refuse2 = oVC(1583667);
  const double kind1 = oVC(1583531), kind2 = oVC(1583618);
  double r1 = Ring(), r2 = Ring(), r3 = Ring();
  double r7s = 0.0;
  TraceCode(1583996, 1584063, v1);
  sf24208(v1, r1);
  sfRemoveVal(v1, r1);
  TraceRing(1584067, 1584023, r1);
  Holders2 h = Held(v1);
  if (Refused(h, n1, n2)) {
    sf35851(1583559, kind1);
    sfTrNum(h.q1);
    sf22805(h.q2);
    r7s = refuse1;
  } else {
    const double b = Get(v1, kBlockNumber);
    sfDelAtr(v1, kBlockNumber);
    const double x = sf61724();
    sfClearRing(r2);
    sfApndVal(x, r2);
    sfApA(r1, r2);
    if (Traced(1583647)) {
      sfTrCRLF();
      sfTrWord(1583773);
      sf22805(x);
      sfTrNum(b);
    }
    TraceRing(1583795, 1583905, r2);
    h = Held(x);
    if (Refused(h, m1, m2)) {
      sf35851(1583596, kind2);
      sfTrNum(h.q1);
      sf22805(h.q2);
      // The fresh word is in use: the block stays with a rather than with
      // no word at all.
      Store(v1, kBlockNumber, b);
      r7s = refuse2;
    } else {
      Store(x, kBlockNumber, b);
      if (Traced(1583728)) {
        sfTrCRLF();
        sfTrWord(1583838);
        sf22805(x);
        sfTrNum(b);
      }
      Enter(x, r2, r3,
            {1583860, 1583953, 1583453, 1583512, 1583607, 1583695, 1583717, 1583842, 1583864, 1583467});
      r7s = x;
    }
  }
  sDSR();
  DropAll(r1, r2, r3);
  return r7s;
}

double sf73761() {
  VORN_ENTER(group_registration, 73761);
  const double empty = oVC(1576032), kind = oVC(1583334);
  const double o = sf67704();
  if (Eq(o, empty) || sfNot(sfHasPlainVal(o, kBlockNumber)) == 1)
    sf35851(1583332, kind);
  else
    sf73768(o);
  return Leave(0.0);
}

double sf71057() {
  VORN_ENTER(group_registration, 71057);
  double l = Ring();
  Values(kGroupObj, kGroupList, l);
  for (UL w : {1413040u, 973804u, 969149u, 1014039u, 1016172u}) sfRemoveVal(w, l);
  sf18500(kBlockObjs, kGroupList);
  sf19567(kBlockObjs, kGroupList, l);
  sDSR();
  Drop(l);
  return 0.0;
}
