// Record filtering and definition expansion.
//
// A relation word r may be defined: its definition object is the first
// object whose value under 101006 is r. A definition by entries lists (kind
// 108574, value 194175) entries under 97179; a definition by signature
// records (r's values under 146375) gives the elements (under 143568) of the
// signature record whose value under 149106 is the triple's value. The
// expansion of a record's triples appends, pass after pass, the defining
// triples of every definable relation not expanded before, until a pass
// expands nothing.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/library/library.h"

namespace definition_expansion {

using namespace library;
using namespace flag_walks;
using namespace triple_rings;

constexpr double kSignatures = 146375;

// The triples one expansion may walk in all. Each pass walks all of out
// again and out grows by every triple walked, so the cap bounds both the
// time and the cells: a sound seen ring ends the passes long before it.
constexpr long kExpandCap = 4096;


}  // namespace definition_expansion

double sf23730(double v1) {
  VORN_ENTER(definition_expansion, 23730, v1);
  const double noSubject = oVC(200922), noSubjectIf = oVC(202506), noSubjectR = oVC(204121);
  const double kind = oVC(204746), kindIf = oVC(202553), kindR = oVC(204566), kind2 = oVC(198665);
  const double plainIf = oVC(205888), plainR = oVC(200523);
  Answer ans;
  if (Eq(Get(v1, 135140), noSubject))
    ans.Set(noSubjectR, noSubjectIf);
  else if (!Eq(Get(v1, 108574), kind) || !Eq(Get(v1, 108596), kind2))
    ans.Set(kindR, kindIf);
  else
    ans.Set(plainR, plainIf);
  sDSR();
  return ans.Give();
}

double sf23723(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(definition_expansion, 23723, v1, v2, v3);
  const double given = oVC(203203), emptyOption = oVC(202254);
  const double noRecordsR = oVC(199908), noOthersR = oVC(204586), one = oVC(205461);
  const double markedOption = oVC(201938), markedR = oVC(200993), goOnOption = oVC(205983), markedOtherR = oVC(200677);
  const double oneDroppedR = oVC(201023), oneKeptR = oVC(203906);
  const double fStart = oVC(204531), fMarked = oVC(202030), fOnlyMarked = oVC(203098);
  const double allMarkedR = oVC(199863), allDroppedR = oVC(203834), keptR = oVC(200899);
  const double a = v1;
  double o = v3;
  if (!Eq(v3, given) && Empty(v3)) o = emptyOption;
  if (Empty(a)) {
    sf22818(203321);
    r7s = noRecordsR;
  } else if (Empty(v2)) {
    sf22818(204336);
    r7s = noOthersR;
  } else if (Eq(sfRingLen(a), one)) {
    double x = First(a);
    bool decided = false;
    if (Marked(x, 98686)) {
      if (Eq(o, markedOption)) {
        r7s = markedR;
        decided = true;
      } else if (!Eq(o, goOnOption)) {
        r7s = markedOtherR;
        decided = true;
      }
    }
    if (!decided) {
      sf23730(x);
      if (oifret == 1) {
        sf22818(204992);
        r7s = oneDroppedR;
      } else {
        r7s = oneKeptR;
      }
    }
  } else {
    double f = fStart, K = Ring();
    Walk(a, [&](double x) {
      if (Marked(x, 98686)) {
        f = fMarked;
      } else if (!Eq(sf23730(x), 1)) {
        sfApndVal(x, K);
      } else {
        sf22818(202024);
      }
    });
    sfCpyAry(K, a);
    Drop(K);
    if (Empty(a)) {
      sf22818(200032);
      r7s = Eq(f, fOnlyMarked) ? allMarkedR : allDroppedR;
    } else {
      r7s = keptR;
    }
  }
  return Leave(r7s);
}

double sf23679(double v1) {
  VORN_ENTER(definition_expansion, 23679, v1);
  const double none = oVC(204724), noneIf = oVC(205174), noneR = oVC(205134);
  const double noEntries = oVC(204979), noEntriesIf = oVC(204784), noEntriesR = oVC(204764);
  const double definedIf = oVC(204849), definedR = oVC(204919);
  Answer ans;
  double p = FirstHolder(v1, kFirstSort);
  if (Eq(p, none))
    ans.Set(noneR, noneIf);
  else if (Eq(Get(p, kRelated), noEntries))
    ans.Set(noEntriesR, noEntriesIf);
  else
    ans.Set(definedR, definedIf);
  sDSR();
  return ans.Give();
}

double sf23643(double v1, double v2) {
  VORN_ENTER(definition_expansion, 23643, v1, v2);
  const double start = oVC(204645), open = oVC(204101);
  double R = start;
  double X = Ring();
  Values(v1, kSignatures, X);
  Walk(X, [&](double x) {
    if (!Eq(R, open)) return;
    if (Eq(Get(x, 149106), v2)) R = x;
  });
  sDSR();
  Drop(X);
  return R;
}

double sf23653(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(definition_expansion, 23653, v1, v2, v3, v4);
  const double noDef = oVC(204032), byEntries = oVC(204157), noEntries = oVC(204482);
  const double eKind = oVC(205107), eValue = oVC(205682), noSig = oVC(198606);
  const double sKind = oVC(201027), sValue = oVC(205607);
  const double s = v1, r = v2, t = v4;
  sfClearRing(t);
  double p = FirstHolder(r, kFirstSort);
  if (!Eq(p, noDef)) {
    double E = Ring();
    if (Eq(Get(r, kSignatures), byEntries)) {
      Values(p, kRelated, E);
      if (!Eq(sfRingLen(E), noEntries))
        Walk(E, [&](double e) {
          double k = Get(e, 108574);
          if (Eq(k, eKind)) sf22818(205632);
          double q = Get(e, 194175);
          if (Eq(q, eValue)) sf22818(203164);
          Append3(s, k, q, t);
        });
    } else {
      double g = sf23643(r, v3);
      if (Eq(g, noSig)) {
        sf22818(203283);
      } else {
        Values(g, 143568, E);
        Walk(E, [&](double e) {
          double k = Get(e, 108574);
          if (Eq(k, sKind)) sf22818(200968);
          double m = Get(e, 145283);
          if (Eq(m, sValue)) sf22818(203432);
          Append3(s, k, m, t);
        });
      }
    }
    Drop(E);
  }
  return Leave(r7s);
}

double sf23665(double v1, double v2) {
  VORN_ENTER_ANSWER(definition_expansion, 23665, v1, v2);
  const double nStart = oVC(206447), step = oVC(10289), limit = oVC(206469), seenMode = oVC(206492);
  const double passStart = oVC(206452), nothing = oVC(206494);
  const double out = v2;
  double seen = Ring(), walk = Ring(), exp = Ring();
  bool stopped = false;
  // Every triple walked counts against the hard cap too: the literal counter
  // ends nothing when its step is 0.
  long walked = 0;
  Walk(v1, [&](double x) {
    if (stopped) return;
    sf23635(x, walk);
    double n = nStart;
    for (;;) {
      double expanded = passStart;
      WalkTriples(walk, [&](double s, double r, double v) {
        n = sfplus(n, step);
        sfGeInt(n, limit);
        if (oifret == 1) {
          sf22818(206484);
          stopped = true;
          return false;
        }
        if (++walked > kExpandCap) {
          ErMsgN("Er.DefExpandOvr=%ld", kExpandCap);
          stopped = true;
          return false;
        }
        sf23417(s, r, v, seen, seenMode);
        if (oifret == 1) return true;
        Append3(s, r, v, out);
        if (Eq(sf23679(r), 1)) {
          expanded = sfplus(expanded, step);
          sf23653(s, r, v, exp);
          sfApA(exp, out);
          Append3(s, r, v, seen);
        }
        return true;
      });
      if (stopped || Eq(expanded, nothing)) break;
      sfCpyAry(out, walk);
    }
  });
  if (!stopped) sf23426(out);
  sDSR();
  Drop(seen);
  Drop(walk);
  Drop(exp);
  return r7s;
}
