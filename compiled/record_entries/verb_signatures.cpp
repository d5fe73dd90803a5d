// Verb signature records.
//
// A verb keeps one signature record per pattern it was made for, under
// 146375; a signature record holds its elements under 143568 (and an empty
// ring of its own under 149106), each element the kind (108574) and value
// (145283) of one instance of the pattern. The tests answer with a result and
// a condition value, which the callers of sf20604 and sf20639 read from the
// condition word; the finders list verbs by the signature records that hold
// elements like the pattern's instances.
#include "compiled/record_entries/flag_walks.h"

namespace verb_signatures {

using namespace library;
using namespace flag_walks;

// The signature record of element y, and the verb of signature record s.
inline double SigOf(double y) { return FirstHolder(y, 143568); }

inline double VerbOf(double s) { return FirstHolder(s, 146375); }

// The walk of a signature's entries: the literals of the empty answer and of
// the stop-flag walk, read by each word from its own cells.
struct EntryWalk {
  double empty, rEmpty, cEmpty, start, stop, match, hit;
};

// Every entry e of ring v2 fits: fit(e) gives the match value. An empty v2
// answers its own pair.
template <class Fit>
double EveryEntryFits(double v2, const EntryWalk& L, Fit fit) {
  sCSR();
  Answer ans;
  if (Eq(sfRingLen(v2), L.empty)) {
    ans.Set(L.rEmpty, L.cEmpty);
  } else {
    double f = StopFlagWalkFrom(v2, L.start, L.stop, [&](double e, double& f) {
      if (Eq(fit(e), L.match)) f = L.hit;
    });
    ans.Set(f, f);
  }
  sDSR();
  return ans.Give();
}

// The three answers of a signature test: a miss of the entry walk, a
// signature of v1's length, or another one.
struct SigAnswers {
  double miss, rMiss, cMiss, rSame, cSame, rOther, cOther;
};

inline double SignatureAnswer(double walked, double v1, double v2, const SigAnswers& L) {
  sCSR();
  Answer ans;
  if (Eq(walked, L.miss))
    ans.Set(L.rMiss, L.cMiss);
  else if (Eq(sf20567(v1), sfRingLen(v2)))
    ans.Set(L.rSame, L.cSame);
  else
    ans.Set(L.rOther, L.cOther);
  sDSR();
  return ans.Give();
}

// Some subject of v1 (its values under 146375) passes test(s).
template <class Test>
double AnySubject(double v1, double start, double stop, double match, double hit, Test test) {
  sCSR();
  Answer ans;
  double S = Ring();
  Values(v1, 146375, S);
  double f = StopFlagWalkFrom(S, start, stop, [&](double s, double& f) {
    if (Eq(test(s), match)) f = hit;
  });
  ans.Set(f, f);
  sDSR();
  Drop(S);
  return ans.Give();
}

}  // namespace verb_signatures

double sf20803(double v1, double v2) {
  VORN_ENTER(verb_signatures, 20803, v1, v2);
  double s = sfNewRing();
  Store(v1, 146375, s);
  Store(s, 149106, sfNewRing());
  Walk(v2, [&](double e) {
    double y = sfNewRing();
    Store(s, 143568, y);
    double k = Get(e, 108574), x = Get(e, 145283);
    Store(y, 108574, k);
    Store(y, 145283, x);
  });
  return Leave(s);
}

double sf20567(double v1) {
  VORN_ENTER(verb_signatures, 20567, v1);
  double E = Ring();
  Values(v1, 143568, E);
  double r7s = sfRingLen(E);
  sDSR();
  Drop(E);
  return r7s;
}

double sf20576(double v1, double v2, double v3) {
  VORN_ENTER(verb_signatures, 20576, v1, v2, v3);
  const double noRec = oVC(141764), rNoRec = oVC(143589), cNoRec = oVC(145858);
  const double noKind = oVC(146031), rNoKind = oVC(142668), cNoKind = oVC(145906);
  const double noVal = oVC(141668), rNoVal = oVC(142252), cNoVal = oVC(145938);
  const double start = oVC(141114), stop = oVC(146115), fineHit = oVC(142706), plainHit = oVC(145452);
  const double level = oVC(146026), number = oVC(145901);
  Answer ans;
  double E = Ring();
  if (Eq(v1, noRec)) {
    ans.Set(rNoRec, cNoRec);
  } else if (Eq(v2, noKind)) {
    ans.Set(rNoKind, cNoKind);
  } else if (Eq(v3, noVal)) {
    ans.Set(rNoVal, cNoVal);
  } else {
    Values(v1, 143568, E);
    double f = StopFlagWalkFrom(E, start, stop, [&](double y, double& f) {
      double yk = Get(y, 108574), yx = Get(y, 145283);
      if (AtLevelGuarded(level, number)) {
        if (Eq(yk, v2) && Eq(sf24773(yk, yx, v3), 1)) f = fineHit;
      } else {
        sfAnd(sfEqint(yk, v2), sfEqint(yx, v3));
        if (oifret == 1) f = plainHit;
      }
    });
    ans.Set(f, f);
  }
  sDSR();
  Drop(E);
  return ans.Give();
}

double sf20585(double v1, double v2) {
  VORN_STANDIN(20585, v1, v2);
  using namespace verb_signatures;
  const EntryWalk L{oVC(146843), oVC(146855), oVC(146850), oVC(146861), oVC(146867), oVC(146872), oVC(146879)};
  return EveryEntryFits(v2, L, [&](double e) { return sf20576(v1, Get(e, 108574), Get(e, 145283)); });
}

double sf20595(double v1, double v2) {
  VORN_STANDIN(20595, v1, v2);
  using namespace verb_signatures;
  const SigAnswers L{oVC(142790), oVC(142750), oVC(141348), oVC(142724), oVC(146045), oVC(145446), oVC(144727)};
  return SignatureAnswer(sf20585(v1, v2), v1, v2, L);
}

double sf20604(double v1, double v2) {
  VORN_STANDIN(20604, v1, v2);
  using namespace verb_signatures;
  return AnySubject(v1, oVC(146425), oVC(146550), oVC(142480), oVC(146222),
                    [&](double s) { return sf20595(s, v2); });
}

double sf20612(double v1, double v2) {
  VORN_ENTER(verb_signatures, 20612, v1, v2);
  const double noKind = oVC(143277), rNoKind = oVC(146729), cNoKind = oVC(146704);
  const double start = oVC(146794), stop = oVC(141395), hit = oVC(143176);
  Answer ans;
  double E = Ring();
  if (Eq(v2, noKind)) {
    ans.Set(rNoKind, cNoKind);
  } else {
    Values(v1, 143568, E);
    double f = StopFlagWalkFrom(E, start, stop, [&](double y, double& f) {
      if (Eq(Get(y, 108574), v2)) f = hit;
    });
    ans.Set(f, f);
  }
  sDSR();
  Drop(E);
  return ans.Give();
}

double sf20621(double v1, double v2) {
  VORN_STANDIN(20621, v1, v2);
  using namespace verb_signatures;
  const EntryWalk L{oVC(146613), oVC(146663), oVC(146638), oVC(146728), oVC(146763), oVC(146788), oVC(147062)};
  return EveryEntryFits(v2, L, [&](double e) { return sf20612(v1, Get(e, 108574)); });
}

double sf20630(double v1, double v2) {
  VORN_STANDIN(20630, v1, v2);
  using namespace verb_signatures;
  const SigAnswers L{oVC(146297), oVC(147239), oVC(147234), oVC(147257), oVC(147244), oVC(147272), oVC(147267)};
  return SignatureAnswer(sf20621(v1, v2), v1, v2, L);
}

double sf20639(double v1, double v2) {
  VORN_STANDIN(20639, v1, v2);
  using namespace verb_signatures;
  return AnySubject(v1, oVC(147278), oVC(143563), oVC(146646), oVC(146772),
                    [&](double s) { return sf20630(s, v2); });
}

double sf20647(double v1, double v2) {
  VORN_ENTER_ANSWER(verb_signatures, 20647, v1, v2);
  const double cStart = oVC(147452), first = oVC(147466), step = oVC(10289);
  double I = Ring(), Q = Ring(), T = Ring();
  double counter = cStart;
  Walk(v1, [&](double y) {
    Holders(y, 143568, Q);
    counter = sfplus(counter, step);
    if (Eq(counter, first)) {
      sfCpyAry(Q, I);
    } else {
      sfAryIntsct(Q, I, T);
      sfCpyAry(T, I);
    }
  });
  sfCpyAry(I, v2);
  sDSR();
  Drop(I);
  Drop(Q);
  Drop(T);
  return r7s;
}

double sf20656(double v1, double v2) {
  VORN_ENTER_ANSWER(verb_signatures, 20656, v1, v2);
  const double noKind = oVC(147653), noVerb = oVC(147692);
  sfClearRing(v2);
  double C = Ring(), E = Ring();
  Walk(v1, [&](double e) {
    double k = Get(e, 108574);
    if (Eq(k, noKind)) sfPrtWord(147673);
    Holders(k, 108574, C);
    sfRemoveVal(e, C);
    if (sfIsEmpty(C), oifret == 1) sfPrtWord(147683);
    sf20647(C, E);
  });
  Walk(E, [&](double s) {
    double v = VerbOf(s);
    if (!Eq(v, noVerb)) sfApndVal(v, v2);
  });
  sfUniqAry(v2);
  sDSR();
  Drop(C);
  Drop(E);
  return r7s;
}

double sf20780(double v1, double v2) {
  VORN_ENTER_ANSWER(verb_signatures, 20780, v1, v2);
  const double cStart = oVC(148415), noKind = oVC(148888), noVal = oVC(149425);
  const double level = oVC(149450), number = oVC(149495), step = oVC(10289);
  const double cEmpty = oVC(149739), cNarrow = oVC(149746), noSig = oVC(149768), noVerb = oVC(149784);
  sfClearRing(v2);
  double Prev = Ring(), Next = Ring(), C = Ring(), K = Ring(), X = Ring();
  double counter = cStart;
  Walk(v1, [&](double e) {
    double k = Get(e, 108574), x = Get(e, 145283);
    sfOr(sfEqint(k, noKind), sfEqint(x, noVal));
    if (oifret == 1) sfPrtWord(147673);
    Holders(k, 108574, K);
    if (AtLevelGuarded(level, number)) {
      sfClearRing(X);
      sf24790(145283, x, X);
    } else {
      Holders(x, 145283, X);
    }
    sfAryIntsct(K, X, C);
    sfRemoveVal(e, C);
    counter = sfplus(counter, step);
    if (sfIsEmpty(C), oifret == 1) {
      counter = cEmpty;
      return;
    }
    if (sfGeInt(counter, cNarrow), oifret == 1)
      sf20788(C, Prev, Next);
    else
      sfCpyAry(C, Next);
    sfCpyAry(Next, Prev);
  });
  Walk(Prev, [&](double y) {
    double s = SigOf(y);
    if (Eq(s, noSig)) return;
    double v = VerbOf(s);
    if (!Eq(v, noVerb)) sfApndVal(v, v2);
  });
  sfUniqAry(v2);
  sDSR();
  Drop(Prev);
  Drop(Next);
  Drop(C);
  Drop(K);
  Drop(X);
  return r7s;
}

double sf20788(double v1, double v2, double v3) {
  VORN_ENTER(verb_signatures, 20788, v1, v2, v3);
  const double noSig = oVC(150829);
  sfClearRing(v3);
  double R = Ring();
  sf20795(v2, R);
  Walk(v1, [&](double y) {
    double s = SigOf(y);
    if (Eq(s, noSig)) return;
    if (sfIsMember(s, R), oifret == 1) sfApndVal(y, v3);
  });
  double r7s = v3;
  sDSR();
  Drop(R);
  return r7s;
}

double sf20795(double v1, double v2) {
  VORN_ENTER(verb_signatures, 20795, v1, v2);
  const double noSig = oVC(151125);
  sfClearRing(v2);
  Walk(v1, [&](double y) {
    double s = SigOf(y);
    if (!Eq(s, noSig)) sfApndVal(s, v2);
  });
  return Leave(v2);
}
