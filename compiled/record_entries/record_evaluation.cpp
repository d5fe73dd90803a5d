// Evaluation of knowledge records.
//
// A record (kind under 108574, entries under 108930) holds when the verb of
// its kind, run on the record's values, says so, or when the definitions of
// its kind hold. An evaluation node holds its record under 97737, its
// sub-nodes under 104685, its verdict (103510 yes, 90337 no) under 100296,
// its result under 189655 and the value its result is compared with under
// 191004; every node made here is of type 112351 (105040) and carries
// 194198 under 194192, and a root also the end mark 104140. sf23046 gives a
// record's class, which chooses how sf18836, sf18804 and sf23074 evaluate
// it. A tree lives from sf18827, its root, to sf23023, which frees its
// nodes and leaves their records to sf22037.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace record_evaluation {

using namespace library;
using library::AtLevelGuarded;
using library::AnswerWith;

}  // namespace record_evaluation

double sf23038(double v1, double v2, double v3) {
  VORN_ENTER(record_evaluation, 23038, v1, v2, v3);
  const double none = oVC(184442), rNone = oVC(188189);
  double v = Get(v1, v2);
  return Leave(Eq(v, none) ? rNone : Get(v, v3));
}

double sf23067(double v1) {
  VORN_ENTER(record_evaluation, 23067, v1);
  const double noKind = oVC(188283), rNoKind = oVC(188555), cNoKind = oVC(188565);
  const double noRec = oVC(188554), rNoRec = oVC(188485), cNoRec = oVC(188500);
  const double noDef = oVC(188472), rNoDef = oVC(188474), cNoDef = oVC(188437);
  const double rAll = oVC(188507), cAll = oVC(188440);
  double r7s = rAll, c = cAll;
  double m = Get(v1, 108574);
  if (Eq(m, noKind)) {
    r7s = rNoKind;
    c = cNoKind;
  } else {
    double o = FirstHolder(m, 101006);
    if (Eq(o, noRec)) {
      r7s = rNoRec;
      c = cNoRec;
    } else if (Eq(Get(o, 97179), noDef)) {
      r7s = rNoDef;
      c = cNoDef;
    }
  }
  sDSR();
  return AnswerWith(r7s, c);
}

double sf23046(double v1) {
  VORN_ENTER_ANSWER(record_evaluation, 23046, v1);
  const double noKind = oVC(188420), rNoKind = oVC(185706), rNoDefs = oVC(186680);
  const double noSig = oVC(186023), rNoSig = oVC(180980), rSig = oVC(184987);
  double m = Get(v1, 108574);
  if (Eq(m, noKind)) {
    r7s = rNoKind;
  } else {
    sfNot(sf23067(v1));
    if (oifret == 1)
      r7s = rNoDefs;
    else if (Eq(Get(m, 146375), noSig))
      r7s = rNoSig;
    else
      r7s = rSig;
  }
  return Leave(r7s);
}

double sf18812(double v1) {
  VORN_ENTER_ANSWER(record_evaluation, 18812, v1);
  const double noKind = oVC(188381), rNoKind = oVC(187521), plain = oVC(187546), none = oVC(187591);
  const double pStart = oVC(187636), cStart = oVC(10390), cStep = oVC(10402), pStep = oVC(10289);
  const double missing = oVC(187696), noVerb = oVC(187756), rNoVerb = oVC(187941);
  double m = Get(v1, 108574);
  if (Eq(m, noKind)) {
    return Leave(rNoKind);
  }
  double r = v1;
  if (!Eq(Get(v1, 108930), plain)) r = sf21771(v1);
  double I = Ring(), S = Ring();
  Values(m, 141316, I);
  double n = sfRingLen(I);
  if (!Eq(n, none)) {
    double pos = pStart, cnt = cStart;
    long turns = 0;
    while (sfLtInt(cnt, n), oifret == 1) {
      if (++turns > kLoopCap) {
        ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
        break;
      }
      cnt = sfplus(cnt, cStep);
      double nm = sf18550(m, pos);
      double val = Get(r, nm);
      if (Eq(val, missing)) sfTrWord(187746);
      sfApndVal(val, S);
      pos = sfplus(pos, pStep);
    }
  }
  if (!Eq(r, v1)) sf22037(r);
  double w = Get(m, 154831);
  if (Eq(w, noVerb)) {
    sf22818(188001);
    r7s = rNoVerb;
  } else {
    sfApndVal(w, S);
    r7s = sCallDVerb(CodeOf(S));
  }
  sDSR();
  Drop(I);
  Drop(S);
  return r7s;
}

double sf23058(double v1, double v2) {
  VORN_ENTER(record_evaluation, 23058, v1, v2);
  const double start = oVC(182329), open = oVC(187099), match = oVC(187124);
  double G = Ring();
  Values(v1, 146375, G);
  double val = start;
  Walk(G, [&](double x) {
    if (!Eq(val, open)) return;
    if (Eq(sf20595(x, v2), match)) val = x;
  });
  sDSR();
  Drop(G);
  return AnswerWith(val, val);
}

double sf18836(double v1) {
  VORN_ENTER_ANSWER(record_evaluation, 18836, v1);
  const double noRec = oVC(190302), rNoRec = oVC(187643), noKind = oVC(187371), rNoKind = oVC(189831);
  const double cNone = oVC(189731), rNone = oVC(189087), cDirect = oVC(187777), rNo = oVC(189765);
  const double unexpanded = oVC(189225), noKindRec = oVC(189142), rNoKindRec = oVC(189962);
  const double rNotExpanded = oVC(189037);
  double k = 0.0, m = 0.0, o = 0.0, c = 0.0, r = 0.0;
  sfTrCRLF();
  sfTrWord(187221);
  sf22805(v1);
  k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    r7s = rNoRec;
    goto done;
  }
  m = Get(k, 108574);
  if (Eq(m, noKind)) {
    r7s = rNoKind;
    goto done;
  }
  o = FirstHolder(m, 101006);
  sfTrWord(189806);
  sf22845(k);
  c = sf23046(k);
  if (Eq(c, cNone)) {
    sfPrtWord(187500);
    r7s = rNone;
    goto done;
  }
  if (Eq(c, cDirect)) {
    r = sf18812(k);
    Store(v1, 189655, r);
    Store(v1, 100296, Eq(r, rNo) ? 90337 : 103510);
    sfTrWord(189515);
    sf22812(v1);
    sfTrWord(189350);
    r7s = 127809;
    goto done;
  }
  if (Eq(Get(v1, 104685), unexpanded)) {
    if (Eq(o, noKindRec)) {
      r7s = rNoKindRec;
      goto done;
    }
    r = sf18819(v1, o);
    sfTrWord(189342);
    sfTrNum(r);
    r7s = Eq(r, rNotExpanded) ? 111237 : 127809;
    goto done;
  }
  sfTrWord(186111);
  r = sf18804(v1);
  sfTrWord(188140);
  sfTrNum(r);
  if (Eq(r, 103510) || Eq(r, 90337)) {
    Store(v1, 100296, r);
    r7s = 127809;
  } else {
    r7s = 111237;
  }
done:
  return Leave(r7s);
}

double sf18819(double v1, double v2) {
  VORN_ENTER_ANSWER(record_evaluation, 18819, v1, v2);
  const double noRec = oVC(194100), rNoRec = oVC(194110), noDefs = oVC(194122), rNoDefs = oVC(194132);
  const double noKind = oVC(194141), noVal = oVC(194209), noName = oVC(194216), failed = oVC(194238);
  const double rDone = oVC(194252);
  double k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    sfTrWord(194108);
    return Leave(rNoRec);
  }
  sfTrWord(194120);
  sf22845(k);
  sfTrWord(150050);
  double D = Ring(), E = Ring();
  Values(v2, 97179, D);
  if (Eq(sfRingLen(D), noDefs)) {
    sfTrWord(194130);
    r7s = rNoDefs;
  } else {
    Walk(D, [&](double d) {
      double N = sfNewRing(), R = sfNewRing();
      double km = Get(d, 108574);
      if (Eq(km, noKind))
        sf22818(194161);
      else
        Store(R, 108574, km);
      double v = Get(d, 194175);
      Store(v1, 104685, N);
      Store(N, 97737, R);
      Store(N, 105040, 112351);
      Store(N, 194192, 194198);
      if (!Eq(v, noVal)) Store(N, 191004, v);
      Values(d, 108930, E);
      Walk(E, [&](double e) {
        double nm = Get(e, 100111);
        if (Eq(nm, noName)) return;
        double s = sf18921(k, v2, R, nm);
        sfTrWord(194236);
        sf22845(R);
        sfTrWord(150050);
        if (Eq(s, failed)) {
          sfPrtWord(194250);
          sfPrtCodeWord(R);
        }
      });
    });
    r7s = rDone;
  }
  sDSR();
  Drop(D);
  Drop(E);
  return r7s;
}

double sf18804(double v1) {
  VORN_ENTER(record_evaluation, 18804, v1);
  const double noRec = oVC(190891), noKind = oVC(190914), rNoKind = oVC(190926), off = oVC(190938);
  const double rOff = oVC(190944), cCompare = oVC(190957), cSig = oVC(190968), rOther = oVC(190977);
  // the comparison way
  const double failStart = oVC(190982), undStart = oVC(190987), failNo = oVC(191006), undTest = oVC(191013);
  const double noP = oVC(191018), level = oVC(191031), number = oVC(191038), scaleAtr = oVC(191043);
  const double failNear = oVC(191048), failDiff = oVC(191053), failed = oVC(191065);
  const double rFailed = oVC(191080), rPassed = oVC(191086);
  // the signature way
  const double sFailStart = oVC(191095), sUndStart = oVC(191090), sFailQ = oVC(191100), sFailT = oVC(191078);
  const double sUndTest = oVC(191057), sNoKind = oVC(191071), sFailed = oVC(191020), noSig = oVC(190943);
  const double noSigVal = oVC(190950), rSigFailed = oVC(190911);
  double r7s = 0.0;
  double k = 0.0, c = 0.0, m = 0.0;
  double L = Ring(), W = Ring();
  sfTrCRLF();
  sfTrWord(190880);
  sfTrNum(v1);
  k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    sfPrtWord(190903);
    r7s = 90337;
    goto done;
  }
  c = sf23046(k);
  m = Get(k, 108574);
  if (Eq(m, noKind)) {
    r7s = rNoKind;
    goto done;
  }
  if (Eq(190936, off)) {
    r7s = rOff;
    goto done;
  }
  Values(v1, 104685, L);
  sfIsEmpty(L);
  if (oifret == 1) {
    r7s = 111237;
    goto done;
  }
  if (Eq(c, cCompare)) {
    double fail = failStart, und = undStart;
    Walk(L, [&](double x) {
      double p = Get(x, 191004), q = Get(x, 189655), t = Get(x, 100296);
      if (Eq(t, 90337)) {
        fail = failNo;
        return;
      }
      if (Eq(t, undTest)) und = 111237;
      if (Eq(p, noP)) return;
      if (AtLevelGuarded(level, number)) {
        sfNot(sfEqint(sf24773(scaleAtr, p, q), 1));
        if (oifret == 1) fail = failNear;
      } else {
        sfNeInt(p, q);
        if (oifret == 1) fail = failDiff;
      }
    });
    if (Eq(und, 111237)) {
      r7s = 111237;
      goto done;
    }
    sf18500(v1, 100296);
    if (Eq(fail, failed)) {
      Store(v1, 100296, 90337);
      Store(v1, 189655, 90337);
      r7s = rFailed;
    } else {
      Store(v1, 100296, 103510);
      Store(v1, 189655, 103510);
      r7s = rPassed;
    }
  } else if (Eq(c, cSig)) {
    double fail = sFailStart, und = sUndStart;
    Walk(L, [&](double x) {
      double q = Get(x, 189655), t = Get(x, 100296);
      if (Eq(q, 90337)) {
        fail = sFailQ;
        return;
      }
      if (Eq(t, 90337)) {
        fail = sFailT;
        return;
      }
      if (Eq(t, sUndTest)) und = 111237;
      double km = sf23038(x, 97737, 108574);
      if (Eq(km, sNoKind)) {
        sfPrtWord(190997);
        return;
      }
      // the instance is made only for a kind it can hold
      double N = sfNewRing();
      Store(N, 108574, km);
      Store(N, 145283, q);
      sfApndVal(N, W);
    });
    if (Eq(und, 111237)) {
      sf23031(W);
      r7s = 111237;
      goto done;
    }
    bool ok = false;
    double v = 0.0;
    if (!Eq(fail, sFailed)) {
      double s = sf23058(m, W);
      if (!Eq(s, noSig)) {
        v = Get(s, 149106);
        if (Eq(v, noSigVal))
          sfPrtWord(190910);
        else
          ok = true;
      }
    }
    sf23031(W);
    sf18500(v1, 100296);
    if (ok) {
      Store(v1, 100296, 103510);
      Store(v1, 189655, v);
      r7s = v;
    } else {
      Store(v1, 100296, 90337);
      Store(v1, 189655, 90337);
      r7s = rSigFailed;
    }
  } else {
    r7s = rOther;
  }
done:
  sDSR();
  Drop(L);
  Drop(W);
  return r7s;
}

double sf23074(double v1) {
  VORN_ENTER(record_evaluation, 23074, v1);
  const double cNone = oVC(194716), rNone = oVC(190651), cDirect = oVC(190776), cTree1 = oVC(189773);
  const double cTree2 = oVC(183749), plain = oVC(187447), cResult = oVC(189741), mode = oVC(190605);
  // A class none of the four ways takes (the literal cells disagree) gives
  // 0, the neutral result.
  double r7s = 0.0;
  double c = sf23046(v1);
  if (Eq(c, cNone)) {
    sf22818(190601);
    r7s = rNone;
  } else if (Eq(c, cDirect)) {
    r7s = sf18812(v1);
  } else if (Eq(c, cTree1) || Eq(c, cTree2)) {
    double r = Eq(Get(v1, 108930), plain) ? sf21756(v1) : v1;
    double t = sf18827(r);
    Store(t, 125878, 128466);
    sf18619(t);
    r7s = Eq(c, cResult) ? Get(t, 189655) : Get(t, 100296);
    sfTrWord(190530);
    sf22853(t, mode);
    sf23023(t);
    if (!Eq(r, v1)) sf22037(r);
  }
  return Leave(r7s);
}

double sf18827(double v1) {
  VORN_ENTER(record_evaluation, 18827, v1);
  double t = sfNewRing();
  Store(t, 97737, v1);
  Store(t, 105040, 112351);
  Store(t, 104140, 104140);
  Store(t, 194192, 194198);
  return Leave(t);
}

double sf23023(double v1) {
  VORN_ENTER_ANSWER(record_evaluation, 23023, v1);
  const double noRec = oVC(188760);
  double R = Ring();
  sfPrtWord(185497);
  sf18718(v1, R);
  sfPrtWord(188673);
  sfPrtRingWords(R);
  Walk(R, [&](double e) {
    double k = Get(e, 97737);
    if (!Eq(k, noRec)) sf22037(k);
    sf21844(e);
    sfFreeIfEmpty(e);
  });
  sDSR();
  Drop(R);
  return r7s;
}

double sf23031(double v1) {
  VORN_ENTER_ANSWER(record_evaluation, 23031, v1);
  Walk(v1, [&](double e) {
    sf21844(e);
    sfFreeIfEmpty(e);
  });
  return Leave(r7s);
}

double sf23146(double v1) {
  VORN_ENTER(record_evaluation, 23146, v1);
  const double start = oVC(180501), yes = oVC(184906), other = oVC(184819);
  double L = Ring();
  Values(v1, 104685, L);
  double val = start;
  Walk(L, [&](double x) {
    if (!Eq(Get(x, 100296), yes)) val = other;
  });
  sDSR();
  Drop(L);
  return AnswerWith(val, val);
}
