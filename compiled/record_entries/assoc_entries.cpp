// Association entries, similarity filters and ranking.
//
// An owner holds association entries under 181636; an entry holds its
// associated value under 181580, a value to compare under 182268 and its
// count, a number, under 106421. The ring of word 90745 lists the owners, the
// ring of word 90739 the marked records. sf21861 orders a ring by a parallel
// ring of numbers, largest first; the other words collect, find and delete
// entries, sweep weak ones away and filter rings by the similarity score of
// sf22911, whose two comparison steps sf22893 and sf22903 live here.
//
// sf21861 marks each element it has taken with the place-holder word 94702
// while it orders. Whatever way it ends, the ring it was given holds each of
// its values once: ordered when every turn found a pick, the values no turn
// could pick after the ordered ones in their own order, and the ring as it
// came when the turn limit stops it.
#include <unordered_set>

#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace assoc_entries {

using namespace library;
using library::AnswerWith;
using library::Marked;

// The first element of L1 that occurs in L2, as a stop-flag walk of two
// levels: the flag passes while it equals `open` outside and `openIn`
// inside, and becomes `hit` at the match.
inline double OverlapFlag(double L1, double L2, double start, double open, double openIn, double hit) {
  double flag = start;
  Walk(L1, [&](double x) {
    if (Eq(flag, open)) return;
    Walk(L2, [&](double y) {
      if (Eq(flag, openIn)) return;
      if (Eq(x, y)) flag = hit;
    });
  });
  return flag;
}

}  // namespace assoc_entries

double sf21861(double v1, double v2) {
  VORN_ENTER_ANSWER(assoc_entries, 21861, v1, v2);
  const double least = oVC(183891), start = oVC(183886), step = oVC(10289), limit = oVC(183896);
  const double hi = oVC(183924), lo = oVC(183929);
  double n = sfRingLen(v1);
  sfLeInt(n, least);
  if (oifret == 1 || CodeOf(v1) == 0) {
    return Leave(r7s);
  }
  double W = Ring(), O = Ring();
  sfCpyAry(v1, O);
  std::unordered_set<UL> taken;
  double counter = start;
  for (;;) {
    counter = sfplus(counter, step);
    sfGeInt(counter, limit);
    if (oifret == 1) {
      sfPrtWord(183920);
      sfCpyAry(O, v1);
      break;
    }
    double bound = sfminus(hi, lo);
    double pick = 0.0;
    LoopGuard ga, gb;
    double b = sfNextCell(v2);
    for (double a = sfNextCell(v1); sfEqint(a, v1), oifret != 1 && CodeOf(a) != 0; a = WalkNext(a, v1, ga)) {
      // a B shorter than A gives no number for the rest: 0
      bool bEnd = Eq(b, v2) || CodeOf(b) == 0;
      double num = bEnd ? 0.0 : sfCellNum(b);
      if (!Eq(sfCellVal2(a), 94702)) {
        sfGeReal(num, bound);
        if (oifret == 1) {
          pick = a;
          bound = num;
        }
      }
      if (!bEnd) b = WalkNext(b, v2, gb);
    }
    if (CodeOf(pick) == 0) {
      // No element qualifies: the rest follow the picks in their order.
      LoopGuard g, gr;
      double o = sfNextCell(O);
      for (double a = sfNextCell(v1); sfEqint(a, v1), oifret != 1 && CodeOf(a) != 0; a = WalkNext(a, v1, gr)) {
        if (!taken.count(CodeOf(a))) sfApndVal(sfCellVal2(o), W);
        o = WalkNext(o, O, g);
      }
      sfCpyAry(W, v1);
      break;
    }
    sfApndVal(sfCellVal2(pick), W);
    sfSetCellVal(pick, 94702);
    taken.insert(CodeOf(pick));
    sfGeInt(sfRingLen(W), n);
    if (oifret == 1) {
      sfCpyAry(W, v1);
      break;
    }
  }
  sDSR();
  Drop(W);
  Drop(O);
  return r7s;
}

double sf21870(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(assoc_entries, 21870, v1, v2, v3, v4);
  const double skipA = oVC(182318), any = oVC(180568), crit = oVC(179788), yes = oVC(180567);
  sfClearRing(v4);
  double R = Ring(), E = Ring(), S = Ring();
  Values(v1, 181636, E);
  Walk(E, [&](double e) {
    double a = Get(e, 181580), b = Get(e, 182268), s = Get(e, 106421);
    if (Eq(a, skipA)) return;
    sfGtReal(v3, s);
    if (oifret == 1) return;
    if (Eq(v2, any)) {
      sfApndVal(a, v4);
      sfApndNum(s, R);
      return;
    }
    double res = sf22911(v2, b, crit, S);
    sfDelSubRings(S);
    if (Eq(res, yes)) {
      sfTrWord(181775);
      sfApndVal(a, v4);
      sfApndNum(s, R);
    }
  });
  sfTrWord(182312);
  sf25018(v1);
  sf22812(v4);
  sfTrWord(150050);
  sf21861(v4, R);
  sfDelSubRings(R);
  sDSR();
  Drop(R);
  Drop(E);
  Drop(S);
  return r7s;
}

double sf21878(double v1, double v2, double v3, double v4) {
  VORN_ENTER(assoc_entries, 21878, v1, v2, v3, v4);
  const double start = oVC(184120), open = oVC(184133), skipV = oVC(184138), anyW = oVC(184143);
  const double hitA = oVC(184148), crit = oVC(184153), hitB = oVC(184196);
  sfClearRing(v4);
  double E = Ring(), S = Ring();
  Values(v1, 181636, E);
  double flag = start;
  Walk(E, [&](double e) {
    if (Eq(flag, open)) return;
    double a = Get(e, 181580), b = Get(e, 182268);
    if (Eq(v2, skipV)) return;
    if (Eq(v3, anyW) && Eq(v2, a)) {
      flag = hitA;
      sfApndVal(e, v4);
      return;
    }
    double res = sf22911(v3, b, crit, S);
    // the score's number goes at once, whatever the answer
    sfDelSubRings(S);
    sfAnd(res, sfEqint(v2, a));
    if (oifret == 1) {
      sfTrWord(184176);
      sfTrWord(184192);
      flag = hitB;
      sfApndVal(e, v4);
    }
  });
  double r7s = flag;
  sDSR();
  Drop(E);
  Drop(S);
  return AnswerWith(r7s, flag);
}

double sf22199(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(assoc_entries, 22199, v1, v2, v3);
  const double notFound = oVC(184386), noneLeft = oVC(184420);
  double R = Ring();
  double f = sf21878(v1, v2, v3, R);
  sfTrWord(184384);
  sfTrNum(f);
  if (!Eq(f, notFound)) {
    double e = First(R);
    sfTrWord(184411);
    sf22805(v3);
    Delete(v1, 181636, e);
    sf21844(e);
    sfFreeIfEmpty(e);
    sfTrWord(184418);
    // read before the owner may go: a freed owner has no values either
    double left = Get(v1, 181636);
    sfFreeIfEmpty(v1);
    if (Eq(left, noneLeft)) sfRemoveVal(v1, 90745);
  }
  sDSR();
  Drop(R);
  return r7s;
}

double sf22207(double v1) {
  VORN_ENTER_ANSWER(assoc_entries, 22207, v1);
  const double sw1 = oVC(182722), noCell = oVC(180641), weak = oVC(183905), keepA = oVC(181890);
  const double sw2 = oVC(182747), c108918 = oVC(183801), c108925 = oVC(182631);
  const double noEntry = oVC(181939), noCount = oVC(183757);
  double O = Ring(), E = Ring(), U = Ring();
  double y = v1;
  // phase 1: weak entries of every owner
  sf25150(183160, sw1);
  sfCpyAry(90745, O);
  Walk(O, [&](double o) {
    Values(o, 181636, E);
    Walk(E, [&](double e) {
      if (Eq(sf22030(e, 106421), noCell)) return;
      double s = Get(e, 106421), a = Get(e, 181580), b = Get(e, 182268);
      y = b;
      sfLeInt(s, weak);
      if (oifret == 1 && !Eq(a, keepA)) sf22199(o, a, b);
    });
  });
  // phase 2: marked records without both outcome counts
  sf25150(180871, sw2);
  sfCpyAry(90739, O);
  Walk(O, [&](double o) {
    bool both = Eq(sf22030(o, 108918), c108918) && Eq(sf22030(o, 108925), c108925);
    if (!both) {
      sf21815(o, 90806);
      sfRemoveVal(o, 90739);
    }
  });
  // phase 3: value lists of object 178888
  Values(178888, 180371, U);
  Walk(U, [&](double u) {
    double t = sf22876(u, y);
    if (Eq(t, noEntry)) return;
    if (Eq(sf22030(t, 106421), noCount)) return;
    sf22177(u, y);
  });
  sDSR();
  Drop(O);
  Drop(E);
  Drop(U);
  return r7s;
}

double sf23335(double v1, double v2) {
  VORN_ENTER(assoc_entries, 23335, v1, v2);
  const double skipA = oVC(189809);
  sfClearRing(v2);
  double R = Ring(), E = Ring();
  Values(v1, 181636, E);
  Walk(E, [&](double e) {
    double a = Get(e, 181580);
    if (Eq(a, skipA)) return;
    double s = Get(e, 106421);
    sfIsMember(a, v2);
    if (oifret != 1) {
      sfApndVal(a, v2);
      sfApndNum(s, R);
    }
  });
  sf21861(v2, R);
  sfDelSubRings(R);
  double r7s = v2;
  sDSR();
  Drop(R);
  Drop(E);
  return r7s;
}

double sf23325(double v1, double v2) {
  VORN_ENTER(assoc_entries, 23325, v1, v2);
  const double skipO = oVC(195541);
  sfClearRing(v2);
  double R = Ring(), E = Ring();
  Holders(v1, 181580, E);
  Walk(E, [&](double e) {
    double o = FirstHolder(e, 181636);
    if (Eq(o, skipO)) return;
    double s = Get(e, 106421);
    sfIsMember(o, v2);
    if (oifret != 1) {
      sfApndVal(o, v2);
      sfApndNum(s, R);
    }
  });
  sf21861(v2, R);
  sfDelSubRings(R);
  double r7s = v2;
  sDSR();
  Drop(R);
  Drop(E);
  return r7s;
}

double sf23281(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(assoc_entries, 23281, v1, v2, v3, v4);
  const double sw1 = oVC(193557), unused = oVC(193792), sw2 = oVC(195364);
  sfClearRing(v4);
  double D = Ring(), S = Ring(), T = Ring();
  sf19406(v1, D);
  sf25150(193585, sw1);
  Walk(D, [&](double y) {
    sf22170(y, v2, unused, S);
    sfTrWord(193508);
    sf25018(y);
    sf25011(S);
    sfTrWord(150050);
    sfApA(S, v4);
    sf21870(y, v2, v3, T);
    sfApA(T, v4);
    sfUniqAry(v4);
  });
  sf25150(195319, sw2);
  sDSR();
  Drop(D);
  Drop(S);
  Drop(T);
  return r7s;
}

double sf22932(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(assoc_entries, 22932, v1, v2, v3);
  const double noY = oVC(184656), anyB = oVC(187724), anyZ = oVC(187554);
  double K = Ring(), S = Ring();
  Walk(v1, [&](double x) {
    double y = Get(x, 184858);
    if (Eq(y, noY)) return;
    double z = Get(y, 184985);
    sfTrWord(188464);
    sfTrNum(v2);
    sf22812(v2);
    sfTrWord(135084);
    sfTrWord(187974);
    sfTrNum(z);
    sf22812(z);
    sfTrWord(135084);
    bool keep = Eq(v2, anyB) || Eq(z, anyZ);
    if (!keep) {
      sf22911(z, v2, v3, S);
      keep = oifret == 1;
      if (keep) sfTrWord(186133);
      sfDelSubRings(S);
    }
    if (keep) sfApndVal(x, K);
  });
  sfCpyAry(K, v1);
  sDSR();
  Drop(K);
  Drop(S);
  return r7s;
}

double sf22941(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(assoc_entries, 22941, v1, v2, v3);
  const double anyB = oVC(186005), anyZ = oVC(182635);
  double K = Ring(), S = Ring();
  Walk(v1, [&](double x) {
    double z = Get(x, 184985);
    bool keep = Eq(v2, anyB) || Eq(z, anyZ);
    if (!keep) {
      sf22911(z, v2, v3, S);
      keep = oifret == 1;
      if (keep) sfTrWord(186344);
      sfDelSubRings(S);
    }
    if (keep) sfApndVal(x, K);
  });
  sfCpyAry(K, v1);
  sDSR();
  Drop(K);
  Drop(S);
  return r7s;
}

double sf22893(double v1, double v2) {
  VORN_ENTER(assoc_entries, 22893, v1, v2);
  const double fStart = oVC(186582), fOpen = oVC(186607), iStart = oVC(186587), step = oVC(10289);
  const double fOpenIn = oVC(186641), jStart = oVC(186624), hit = oVC(186653), fNone = oVC(186660);
  const double rNone = oVC(186681), iMax = oVC(186700), jMax = oVC(186712), rNear = oVC(186726);
  const double rFar = oVC(186732);
  double La = Ring(), Lb = Ring();
  sf19406(v1, La);
  sf19406(v2, Lb);
  double flag = fStart, i = iStart, ci = 0.0, cj = 0.0, common = 0.0;
  Walk(La, [&](double x) {
    i = sfplus(i, step);
    if (Eq(flag, fOpen)) return;
    double j = jStart;
    Walk(Lb, [&](double y) {
      j = sfplus(j, step);
      if (Eq(flag, fOpenIn)) return;
      if (Eq(y, x)) {
        common = x;
        ci = i;
        cj = j;
        flag = hit;
      }
    });
  });
  double r7s = rFar;
  if (Eq(flag, fNone)) {
    r7s = rNone;
  } else if (Marked(common, 186697)) {
    sfLeInt(ci, iMax);
    bool nearA = oifret == 1;
    sfLeInt(cj, jMax);
    if (nearA && oifret == 1) r7s = rNear;
  }
  sDSR();
  Drop(La);
  Drop(Lb);
  return r7s;
}

double sf22903(double v1, double v2, double v3) {
  VORN_ENTER(assoc_entries, 22903, v1, v2, v3);
  const double noR = oVC(181037), noC = oVC(184620), noA = oVC(180325), noB = oVC(180417);
  const double noCrit = oVC(183658), noTypeA = oVC(184104), noClassA = oVC(184610), plainC = oVC(184800);
  const double f1Start = oVC(184895), f1Open = oVC(184930), f1OpenIn = oVC(184955), f1Hit = oVC(185115);
  const double f1Yes = oVC(185140), yesR = oVC(182524), yesC = oVC(182987);
  const double noTypeB = oVC(185045), noClassB = oVC(185015), noO = oVC(185000), noP = oVC(184980);
  const double f2Start = oVC(184840), f2Open = oVC(184775), f2OpenIn = oVC(184780), f2Hit = oVC(184700);
  const double f2Yes = oVC(184640);
  double L1 = Ring(), L2 = Ring();
  double r7s = noR, cond = noC;
  double t = 0.0, k = 0.0, o = 0.0, p = 0.0;
  if (Eq(v1, noA) || Eq(v2, noB) || Eq(v1, v2) || Eq(v3, noCrit)) goto done;
  t = Get(v1, 182535);
  if (Eq(t, noTypeA)) goto done;
  k = Get(t, 184360);
  if (Eq(k, noClassA)) goto done;
  Values(k, 184755, L1);
  if (!Eq(Get(v3, 108930), plainC)) {
    sfTrWord(184885);
    goto done;
  }
  sfSelPlain(v3, L2);
  if (Eq(OverlapFlag(L1, L2, f1Start, f1Open, f1OpenIn, f1Hit), f1Yes)) {
    r7s = yesR;
    cond = yesC;
    goto done;
  }
  t = Get(v2, 182535);
  if (Eq(t, noTypeB)) goto done;
  k = Get(t, 184360);
  if (Eq(k, noClassB)) goto done;
  Values(k, 184755, L1);
  o = FirstHolder(v1, 184985);
  if (Eq(o, noO)) goto done;
  p = Get(o, 97837);
  if (Eq(p, noP)) goto done;
  sfSelPlain(p, L2);
  if (Eq(OverlapFlag(L1, L2, f2Start, f2Open, f2OpenIn, f2Hit), f2Yes)) {
    r7s = yesR;
    cond = yesC;
  }
done:
  sDSR();
  Drop(L1);
  Drop(L2);
  return AnswerWith(r7s, cond);
}
