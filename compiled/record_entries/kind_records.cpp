// Kind records, indexed entries and record utilities.
//
// A kind record K holds word 101424 under 99806, its kind I under 101006 and
// the kind's definitions under 97179; each of its entries (108930) holds a
// name (100111), a value (100236) and a position (108836). The kind I holds
// its indexed entries under 141316, each with a name and a position; an
// indexed entry is marked when its 152521 value is 108864. A link record R
// of an object (158196) holds one value under 159933 and one under 173700.
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace kind_records {

using namespace library;
using library::AtLevelGuarded;
using library::AnswerWith;

inline bool MarkedEntry(double e) { return Eq(Get(e, 152521), 108864); }

}  // namespace kind_records

double sf20818(double v1, double v2, double v3) {
  VORN_ENTER(kind_records, 20818, v1, v2, v3);
  const double none = oVC(194831), rNone = oVC(190786), sort = oVC(189709), pStart = oVC(191125);
  const double step = oVC(10289);
  double r7s = rNone;
  if (!Eq(sfRingLen(v2), none)) {
    double K = sfNewRing(), I = sfNewRing();
    Store(K, 99806, 101424);
    Store(K, 101006, I);
    Store(K, 101454, sort);
    Walk(v2, [&](double y) { Store(K, 97179, y); });
    double pos = pStart;
    // whole pairs only: a lone last element ends the walk
    WalkPairs(v3, [&](double nm, double v) {
      double e = sfNewRing();
      Store(K, 108930, e);
      Store(e, 100111, nm);
      Store(e, 100236, v);
      Store(e, 108836, pos);
      pos = sfplus(pos, step);
      double f = sfNewRing();
      Store(I, 141316, f);
      Store(f, 100111, nm);
      Store(f, 108836, pos);
    });
    r7s = K;
  }
  return Leave(r7s);
}

double sf20663(double v1, double v2, double v3) {
  VORN_ENTER(kind_records, 20663, v1, v2, v3);
  const double pStart = oVC(193110), cStart = oVC(10390), cStep = oVC(10402), none = oVC(193735);
  const double pStep = oVC(10289), rStart = oVC(188935), noVerb = oVC(191214), rNoVerb = oVC(191464);
  const double yes = oVC(192464), rYes = oVC(191735);
  sfClearRing(v3);
  double E = Ring(), S = Ring();
  Values(v2, 108930, E);
  double n = sfRingLen(E);
  double C = sfNewRing();
  Store(C, 192735, v2);
  double pos = pStart, cnt = cStart;
  long turns = 0;
  while (sfLtInt(cnt, n), oifret == 1) {
    if (++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    cnt = sfplus(cnt, cStep);
    double v = sfNthVal(v1, pos);
    if (Eq(v, none)) v = 94702;
    sfApndVal(v, S);
    double e = sfNewRing();
    Store(C, 108930, e);
    Store(e, 100111, sf20827(v2, pos));
    Store(e, 100236, v);
    Store(e, 108836, pos);
    pos = sfplus(pos, pStep);
  }
  double r7s = rStart;
  double w = Get(v2, 154831);
  if (Eq(w, noVerb)) {
    r7s = rNoVerb;
  } else {
    sfApndVal(w, S);
    double ans = sCallDVerb(CodeOf(S));
    if (Eq(ans, yes)) {
      Walk(E, [&](double e) {
        sfApndVal(Get(e, 100111), v3);
        sfApndVal(sfNthVal(v1, Get(e, 108836)), v3);
      });
      r7s = rYes;
      sf20765(v3);
    }
  }
  sDSR();
  Drop(E);
  Drop(S);
  return r7s;
}

double sf20708(double v1, double v2, double v3) {
  VORN_ENTER(kind_records, 20708, v1, v2, v3);
  const double start = oVC(191686), done = oVC(191711), anyPos = oVC(191736), hitName = oVC(191781);
  const double noPos = oVC(191806), hitBoth = oVC(191831);
  double I = Ring();
  Values(v3, 141316, I);
  double flag = start;
  Walk(I, [&](double e) {
    if (Eq(flag, done)) return;
    double nm = Get(e, 100111), p = Get(e, 108836);
    if (Eq(v2, anyPos) && Eq(nm, v1)) flag = hitName;
    if (!Eq(v2, noPos) && Eq(nm, v1) && Eq(p, v2)) flag = hitBoth;
  });
  sDSR();
  Drop(I);
  return AnswerWith(flag, flag);
}

double sf20720(double v1, double v2) {
  VORN_ENTER(kind_records, 20720, v1, v2);
  const double start = oVC(193056), done = oVC(194147), noName = oVC(191685), found = oVC(194172);
  const double hit = oVC(193250);
  double I = Ring();
  Values(v2, 141316, I);
  double flag = start;
  Walk(I, [&](double e) {
    if (Eq(flag, done)) return;
    double nm = Get(e, 100111);
    if (Eq(nm, noName)) {
      sfPrtWord(193889);
      return;
    }
    if (Eq(sf20756(nm, v1), found)) flag = hit;
  });
  sDSR();
  Drop(I);
  return AnswerWith(flag, flag);
}

double sf23137(double v1, double v2) {
  VORN_ENTER_ANSWER(kind_records, 23137, v1, v2);
  const double noRec = oVC(186437), rNoRec = oVC(185835), noKind = oVC(185442), rNoKind = oVC(188095);
  const double cStart = oVC(187624), noName = oVC(182901), level = oVC(186337), number = oVC(187790);
  const double step = oVC(10289);
  sfClearRing(v2);
  double k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    return Leave(rNoRec);
  }
  double m = Get(k, 108596);
  if (Eq(m, noKind)) {
    return Leave(rNoKind);
  }
  double I = Ring();
  Values(m, 141316, I);
  double count = cStart;
  Walk(I, [&](double e) {
    if (!MarkedEntry(e)) return;
    double nm = Get(e, 100111);
    if (Eq(nm, noName)) return;
    if (AtLevelGuarded(level, number)) {
      sf24624(k, nm);
      if (oifret == 1) {
        sf22818(187234);
        return;
      }
    }
    count = sfplus(count, step);
    sfApndVal(nm, v2);
  });
  r7s = count;
  sDSR();
  Drop(I);
  return r7s;
}

double sf23170(double v1) {
  VORN_ENTER(kind_records, 23170, v1);
  const double cStart = oVC(187772), step = oVC(10289), one = oVC(186180), none = oVC(190190);
  double I = Ring();
  Values(v1, 141316, I);
  double count = cStart, name = 0.0;
  bool named = false;
  Walk(I, [&](double e) {
    if (!MarkedEntry(e)) return;
    count = sfplus(count, step);
    name = Get(e, 100111);
    named = true;
  });
  // a count that matches without any marked entry has no name to give
  double r7s = (Eq(count, one) && named) ? name : none;
  sDSR();
  Drop(I);
  return r7s;
}

double sf23178(double v1) {
  VORN_ENTER(kind_records, 23178, v1);
  const double start = oVC(190012), open = oVC(189438);
  double I = Ring();
  Values(v1, 141316, I);
  double val = start;
  Walk(I, [&](double e) {
    if (!Eq(val, open)) return;
    if (MarkedEntry(e)) val = e;
  });
  sDSR();
  Drop(I);
  return val;
}

double sf22861(double v1, double v2) {
  VORN_ENTER_ANSWER(kind_records, 22861, v1, v2);
  const double noKind = oVC(182977), noSort = oVC(184954);
  sfClearRing(v2);
  double t = Get(v1, 108574);
  if (!Eq(t, noKind)) {
    sfApndVal(108574, v2);
    sfApndVal(t, v2);
  }
  double s = Get(v1, 108596);
  if (!Eq(s, noSort)) {
    sfApndVal(108596, v2);
    sfApndVal(s, v2);
  }
  double N = Ring();
  sf21430(v1, N);
  Walk(N, [&](double n) {
    sfApndVal(n, v2);
    sfApndVal(sf18565(v1, n), v2);
  });
  sDSR();
  Drop(N);
  return r7s;
}

double sf23110(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(kind_records, 23110, v1, v2, v3, v4);
  const double noRec = oVC(187178), noLink = oVC(187598);
  double R = sfNewRing();
  double x = v1;
  if (Eq(v1, 188891)) {
    double k = Get(v4, 97737);
    if (Eq(k, noRec)) {
      sf22818(185550);
      // nothing is stored: the link record made for it goes again
      sfFreeIfEmpty(R);
      return Leave(r7s);
    }
    double N = sfNewRing();
    Store(k, 108574, N);
    x = N;
  }
  if (!Eq(Get(x, 158196), noLink)) sf22818(185347);
  Store(x, 158196, R);
  Store(R, 159933, v2);
  Store(R, 173700, v3);
  return Leave(r7s);
}

double sf23118(double v1) {
  VORN_ENTER_ANSWER(kind_records, 23118, v1);
  const double none = oVC(190280);
  double p = Get(v1, 99361);
  if (Eq(p, none)) {
    sf22818(190203);
  } else {
    sfDelAtr(p, 108936);
    sf18500(v1, 99361);
    sfDelAtr(v1, 94652);
    sf18500(v1, 99811);
    sf18500(p, 99486);
    sf18500(p, 99636);
    sf18500(p, 190136);
    sfDelAtr(p, 94617);
  }
  return Leave(r7s);
}

double sf23212(double v1) {
  VORN_ENTER_ANSWER(kind_records, 23212, v1);
  Walk(v1, [&](double x) {
    sf22845(x);
    sfTrWord(150050);
  });
  return Leave(r7s);
}
