// Similarity tests, distinguishing pairs and parallel counts.
//
// sf21969 compares two objects by their kinds and then by the values of
// their attributes, against an absolute number of matching values or a share
// of the attributes counted; sf22106 looks for an attribute-value pair that
// every object of one group holds and no object of another; the counters
// keep a ring of values and a ring of number variables of the same length,
// the k-th number counting the k-th value.
//
// The mode test of a step (TLan global 90695 and the threshold guard) picks
// its finer form: near-value comparisons and kind filters of attributes.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/entry_steps.h"

namespace similarity_tests {

using namespace entry_steps;

// The attribute list of x for the similarity test: its attributes, with word
// 135140 added under the mode test when sf24059 grants it.
inline void SimilarityAttrs(double x, double R, double level, double number) {
  sf21854(x, R);
  if (AtLevelGuarded(level, number)) {
    sf24059(x, 135140);
    if (oifret == 1) sfApndVal(135140, R);
  }
}

// Ring out := the union, without repeats, of sf22090 over the members of g.
inline void UnionOfRelated(double g, double out) {
  double X = Ring();
  sfClearRing(out);
  Walk(g, [&](double p) {
    sf22090(p, X);
    sfApA(X, out);
    sfUniqAry(out);
  });
  Drop(X);
}

// The cell at place k (from 1) of ring r, 0 when the ring is shorter.
inline double CellAt(double r, long k) {
  long i = 0;
  double at = 0.0;
  WalkCells(r, [&](double cell, double) {
    if (++i == k) at = cell;
  });
  return at;
}

}  // namespace similarity_tests

double sf21969(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(similarity_tests, 21969, v1, v2, v3);
  const double rSame = oVC(164402), cSame = oVC(164335);
  const double noA74 = oVC(164439), noB74 = oVC(164368);
  const double noneA = oVC(164413), noneB = oVC(164464);
  const double onlyB_a = oVC(164502), onlyB_b = oVC(164484), rOnlyB = oVC(164456);
  const double onlyA_a = oVC(164454), onlyA_b = oVC(164447), rOnlyA = oVC(164428);
  const double rKinds = oVC(164397), cKinds = oVC(164403);
  const double lvA = oVC(164391), nA = oVC(164385), lvB = oVC(164348), nB = oVC(164364);
  const double mStart = oVC(163641), tStart = oVC(164354), step = oVC(10289);
  const double lvCount = oVC(164340), nCount = oVC(163345), lvNum = oVC(163001), nNum = oVC(163977);
  const double lvNear = oVC(163118), nNear = oVC(147598);
  const double absBelow = oVC(163974), rAbs = oVC(157522), cAbs = oVC(162844);
  const double shareFrom = oVC(163302), needLess = oVC(163139), scale = oVC(162423), plus = oVC(163287);
  const double rShare = oVC(164018), cShare = oVC(163124), rNot = oVC(163160), cNot = oVC(163323);
  double Ra = Ring(), Rb = Ring();
  double ka = 0.0, kb = 0.0, M = 0.0, T = 0.0;
  if (Eq(v1, v2)) {
    r7s = AnswerWith(rSame, cSame);
    goto done;
  }
  ka = Get(v1, 108574);
  if (Eq(ka, noA74)) ka = Get(v1, 108596);
  kb = Get(v2, 108574);
  if (Eq(kb, noB74)) kb = Get(v2, 108596);
  sfAnd(sfEqint(ka, noneA), sfEqint(kb, noneB));
  if (oifret != 1) {
    sfAnd(sfEqint(ka, onlyB_a), sfNeInt(kb, onlyB_b));
    if (oifret == 1) {
      r7s = AnswerWith(rOnlyB, 1);
      goto done;
    }
    sfAnd(sfNeInt(ka, onlyA_a), sfEqint(kb, onlyA_b));
    if (oifret == 1) {
      r7s = AnswerWith(rOnlyA, 1);
      goto done;
    }
    if (!Eq(ka, kb)) {
      r7s = AnswerWith(rKinds, cKinds);
      goto done;
    }
  }
  SimilarityAttrs(v1, Ra, lvA, nA);
  SimilarityAttrs(v2, Rb, lvB, nB);
  M = mStart;
  T = tStart;
  Walk(Ra, [&](double x) {
    bool counted = false, decided = false;
    if (AtLevelGuarded(lvCount, nCount)) {
      if (Eq(x, 135140)) {
        counted = decided = true;
      } else if (CodeOf(sf24752(x)) != 1) {
        return;
      } else {
        sfIsNumAtr(x);
        if (oifret == 1) counted = decided = true;
      }
    }
    if (!decided) {
      bool fine = AtLevelGuarded(lvNum, nNum);
      sfIsNumAtr(x);
      counted = oifret == 1 ? fine : true;
    }
    if (!counted) return;
    T = sfplus(T, step);
    double va = Get(v1, x);
    sfIsMember(x, Rb);
    if (oifret != 1) return;
    Walk(Rb, [&](double y) {
      double vb = Get(v2, y);
      if (AtLevelGuarded(lvNear, nNear)) {
        sf24773(y, va, vb);
        if (oifret == 1) M = sfplus(M, step);
      } else if (Eq(va, vb)) {
        M = sfplus(M, step);
      }
    });
  });
  sfAnd(sfLtInt(v3, absBelow), sfGeInt(M, v3));
  if (oifret == 1) {
    r7s = AnswerWith(rAbs, cAbs);
    goto done;
  }
  sfGeInt(v3, shareFrom);
  if (oifret == 1) {
    double need = sfminus(v3, needLess);
    // With no attribute counted there is no share to reach: the quotient is
    // taken as 0, not as the 1e11 of a division by zero, which would find
    // any two such objects alike.
    double q = 0.0;
    sfEqReal(T, 0.0);
    if (oifret != 1) q = sfdiv(M, T);
    double share = sfplus(sfmulti(q, scale), plus);
    sfGeInt(share, need);
    if (oifret == 1) {
      r7s = AnswerWith(rShare, cShare);
      goto done;
    }
  }
  r7s = AnswerWith(rNot, cNot);
done:
  sDSR();
  Drop(Ra);
  Drop(Rb);
  return r7s;
}

double sf22023(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(similarity_tests, 22023, v1, v2, v3);
  const double rSame = oVC(166782), cSame = oVC(167781);
  if (Eq(v1, v2)) {
    r7s = AnswerWith(rSame, cSame);
  } else {
    r7s = sf21969(v1, v2, v3);
    oifret = CodeOf(r7s);
  }
  return Leave(r7s);
}

double sf22082(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(similarity_tests, 22082, v1, v2, v3);
  const double noObj = oVC(165926), rNoObj = oVC(168304), cNoObj = oVC(166342);
  const double noAtr = oVC(167617), rNoAtr = oVC(164611), cNoAtr = oVC(163960);
  const double noVal = oVC(165161), rNoVal = oVC(165036), cNoVal = oVC(164936);
  const double rHolds = oVC(164836), cHolds = oVC(164686), rNot = oVC(163433), cNot = oVC(167880);
  if (Eq(v3, noObj))
    r7s = AnswerWith(rNoObj, cNoObj);
  else if (Eq(v1, noAtr))
    r7s = AnswerWith(rNoAtr, cNoAtr);
  else if (Eq(v2, noVal))
    r7s = AnswerWith(rNoVal, cNoVal);
  else if (Eq(Get(v3, v1), v2))
    r7s = AnswerWith(rHolds, cHolds);
  else
    r7s = AnswerWith(rNot, cNot);
  return Leave(r7s);
}

double sf22098(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(similarity_tests, 22098, v1, v2, v3);
  const double anyA = oVC(166087), anyB = oVC(165882), anyC = oVC(167670);
  const double lv = oVC(167915), nm = oVC(166117);
  const double valA = oVC(166112), valB = oVC(165282), valC = oVC(165992);
  double W = Ring();
  double n1 = valA, n2 = valB, n3 = valC;
  sfClearRing(v3);
  if (Eq(v2, 164316)) {
    sfSelSub2(v1, W);
    n1 = anyA, n2 = anyB, n3 = anyC;
  } else if (AtLevelGuarded(lv, nm)) {
    sf24790(v1, v2, W);
  } else {
    Holders(v2, v1, W);
  }
  Walk(W, [&](double o) {
    double h1 = sfNeInt(FirstHolder(o, 98162), n1);
    double h2 = sfNeInt(FirstHolder(o, 97837), n2);
    double h3 = sfNeInt(FirstHolder(o, 162909), n3);
    sfOr(sfOr(h1, h2), h3);
    if (oifret == 1) sfApndVal(o, v3);
  });
  sDSR();
  Drop(W);
  return r7s;
}

double sf22106(double v1, double v2) {
  VORN_ENTER_ANSWER(similarity_tests, 22106, v1, v2);
  const double sLen = oVC(164879), rSLen = oVC(164999), cSLen = oVC(164929);
  const double rEmpty = oVC(164809), cEmpty = oVC(164784);
  const double oLen1 = oVC(165059), rOLen1 = oVC(165154), cOLen1 = oVC(165094);
  const double oLen2 = oVC(165344), rOLen2 = oVC(165439), cOLen2 = oVC(165414);
  const double lv = oVC(165484), nm = oVC(165544);
  const double rStart = oVC(165634), rStop = oVC(165824), rFound = oVC(165664);
  const double f1Start = oVC(165894), f1Stop = oVC(165919), f1Hit = oVC(165884), f1Want = oVC(165864);
  const double f1None = oVC(165774);
  const double f2Start = oVC(165789), f2Stop = oVC(165779), f2Hit = oVC(165729), f2Want = oVC(165739);
  const double f2None = oVC(165709);
  double P = Ring(), All = Ring(), D = Ring(), S = Ring(), O = Ring(), Pr = Ring();
  double R = rStart;
  sf22098(v1, v2, P);
  sf22098(v1, 164316, All);
  sfAryDiff(All, P, D);
  UnionOfRelated(P, S);
  UnionOfRelated(D, O);
  sfIsEmpty(S);
  if (oifret == 1) {
    r7s = AnswerWith(rEmpty, cEmpty);
    goto done;
  }
  if (Eq(sfRingLen(S), sLen)) {
    r7s = AnswerWith(rSLen, cSLen);
    goto done;
  }
  if (Eq(sfRingLen(O), oLen1)) {
    r7s = AnswerWith(rOLen1, cOLen1);
    goto done;
  }
  if (Eq(sfRingLen(O), oLen2)) {
    r7s = AnswerWith(rOLen2, cOLen2);
    goto done;
  }
  sfSelPairs(First(S), Pr);
  if (AtLevelGuarded(lv, nm)) sf24737(Pr, 165589);
  WalkPairs(Pr, [&](double x, double y) {
    if (Eq(R, rStop)) return;
    double F1 = f1Start;
    StopFlagWalk(S, F1, f1Stop, [&](double s) {
      if (Eq(sf22082(x, y, s), f1Want)) F1 = f1Hit;
    });
    if (Eq(F1, f1None)) return;
    double F2 = f2Start;
    StopFlagWalk(O, F2, f2Stop, [&](double o) {
      if (Eq(sf22082(x, y, o), f2Want)) F2 = f2Hit;
    });
    if (Eq(F2, f2None)) R = rFound;
  });
  r7s = AnswerWith(R, R);
done:
  sDSR();
  Drop(P);
  Drop(All);
  Drop(D);
  Drop(S);
  Drop(O);
  Drop(Pr);
  return r7s;
}

double sf22141(double v1) {
  VORN_ENTER_ANSWER(similarity_tests, 22141, v1);
  const double n = oVC(169459);
  double T = Ring(), U = Ring();
  Walk(v1, [&](double x) {
    sf22132(x, n, T);
    sfApA(T, U);
    sfUniqAry(U);
  });
  sfCpyAry(U, v1);
  sDSR();
  Drop(T);
  Drop(U);
  return r7s;
}

double sf22090(double v1, double v2) {
  VORN_ENTER_ANSWER(similarity_tests, 22090, v1, v2);
  const double pa = oVC(173896), pb = oVC(172859), sel = oVC(173689), mode = oVC(173527);
  double X = Ring(), R = Ring(), Z = Ring();
  sfClearRing(v2);
  sf25290(v1, pa, pb, X);
  Walk(X, [&](double x) {
    sf22664(111894, x, sel, mode, R, Z);
    // the scratch numbers go at once, and their codes with them: the cells
    // they leave free are soon someone else's
    sfDelSubRings(Z);
    sfClearRing(Z);
    sfApA(R, v2);
  });
  sfUniqAry(v2);
  sDSR();
  Drop(X);
  Drop(R);
  Drop(Z);
  return r7s;
}

double sf22152(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(similarity_tests, 22152, v1, v2, v3);
  const double emptyLen = oVC(169649), rEmpty = oVC(168781), cEmpty = oVC(168756);
  const double hStart = oVC(168806), nStart = oVC(168871), step = oVC(10289), want = oVC(168976);
  const double shareFrom = oVC(169001), less = oVC(169026), per = oVC(169051);
  const double rEnough = oVC(169126), rNot = oVC(169151);
  if (Eq(sfRingLen(v2), emptyLen)) {
    r7s = AnswerWith(rEmpty, cEmpty);
  } else {
    double H = hStart, N = nStart, t = v3;
    Walk(v2, [&](double x) {
      N = sfplus(N, step);
      if (Eq(sf20576(v1, Get(x, 108574), Get(x, 145283)), want)) H = sfplus(H, step);
    });
    sfGeInt(t, shareFrom);
    if (oifret == 1) t = sfmulti(sfdiv(sfminus(t, less), per), N);
    sfGeInt(H, t);
    r7s = oifret == 1 ? rEnough : rNot;
    oifret = CodeOf(r7s);
  }
  return Leave(r7s);
}

double sf22163(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(similarity_tests, 22163, v1, v2, v3);
  const double start = oVC(168966), stop = oVC(168887), hit = oVC(169137), want = oVC(169012);
  double V = Ring();
  Values(v1, 146375, V);
  double F = start;
  StopFlagWalk(V, F, stop, [&](double x) {
    if (Eq(sf22152(x, v2, v3), want)) F = hit;
  });
  r7s = AnswerWith(F, F);
  sDSR();
  Drop(V);
  return r7s;
}

double sf22123(double v1, double v2) {
  VORN_ENTER(similarity_tests, 22123, v1, v2);
  const double start = oVC(169260), step = oVC(10289);
  double r7s = start;
  Walk(v2, [&](double v) {
    if (Eq(v, v1)) r7s = sfplus(r7s, step);
  });
  return Leave(r7s);
}

double sf21986(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(similarity_tests, 21986, v1, v2, v3);
  double W = Ring();
  WalkCells(v1, [&](double cell, double) {
    sfApndNum(Eq(cell, v3) ? v2 : sfCellNum(cell), W);
  });
  sfDelSubRings(v1);
  sfCpyAryN(W, v1);
  sDSR();
  Drop(W, true);
  return r7s;
}

double sf21995(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(similarity_tests, 21995, v1, v2, v3, v4);
  const double start = oVC(164787), hit = oVC(164822), none = oVC(164847);
  double F = start;
  long k = 0;
  // d is rebuilt with new cells at every change, so its cell is found again
  // by place: the k-th value of c pairs with the k-th number of d.
  Walk(v3, [&](double v) {
    k++;
    if (!Eq(v, v1)) return;
    F = hit;
    double d = CellAt(v4, k);
    if (CodeOf(d) != 0) sf21986(v4, sfplus(sfCellNum(d), v2), d);
  });
  if (Eq(F, none)) {
    sfApndVal(v1, v3);
    sfApndNum(v2, v4);
  }
  return Leave(r7s);
}
