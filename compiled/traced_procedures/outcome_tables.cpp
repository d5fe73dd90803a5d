// Outcome tables, the kinds of test words, and the readiness and retry steps
// of the nodes of a linked-record tree.
//
// A test word is evaluated on an argument record with two entries (named
// 135140 and 135113) copied from a source record. An OutcomeTable keeps three
// lists of one object in step: the test word (351495), a non-numeric outcome
// (351856, else 94702) and a numeric outcome (108195, else a literal).
// A node's children are its 104685 values, its parent the first object that
// holds it under 104685, its done mark its 100296 value.
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace outcome_tables {

using namespace library;

constexpr UL kTestWords = 351495, kOutcomes = 351856, kNumbers = 108195;
constexpr UL kAttempts = 108187;

// Deletes an argument record made by sf28326; its failure answer is a
// literal, not a record, and is left alone.
inline void DropArgRecord(double R, double failed) {
  if (!Eq(R, failed)) sf22037(R);
}

}  // namespace outcome_tables

double sf28334(double v1) {
  VORN_ENTER(outcome_tables, 28334, v1);
  const double yesIf = oVC(345835), yes = oVC(345960), noIf = oVC(346085), no = oVC(346410);
  bool numeric = Eq(Get(v1, 345785), kYes);
  sDSR();
  oifret = CodeOf(numeric ? yesIf : noIf);
  return numeric ? yes : no;
}

double sf28296(double v1) {
  VORN_ENTER(outcome_tables, 28296, v1);
  const double yes = oVC(356188), no = oVC(349110);
  bool comparing = Eq(Get(v1, 351160), kYes);
  sDSR();
  oifret = comparing ? 1 : 0;
  return comparing ? yes : no;
}

double sf28326(double v1, double v2) {
  VORN_ENTER(outcome_tables, 28326, v1, v2);
  const double mode1 = oVC(335839), none1 = oVC(346196), failed = oVC(348241);
  const double mode2 = oVC(352156), none2 = oVC(352781);
  double R = sfNewRing(), E1 = sfNewRing(), E2 = sfNewRing();
  Store(R, kKind, v2);
  Store(R, kEntries, E1);
  Store(R, kEntries, E2);
  double e = sf18780(v1, mode1, kSubject);
  if (Eq(e, none1)) {
    sf22818(346991);
    // The caller gets no record on this path: the one made is deleted
    // rather than left in the store with no one to free it.
    sf22037(R);
    return Leave(failed);
  }
  Store(E1, kName, kSubject);
  Store(E1, kValue, Get(e, kValue));
  e = sf18780(v1, mode2, kSecond);
  if (Eq(e, none2)) {
    sf22818(353781);
  } else {
    Store(E2, kName, kSecond);
    Store(E2, kValue, Get(e, kValue));
  }
  return Leave(R);
}

double sf28260(double v1, double v2) {
  VORN_ENTER(outcome_tables, 28260, v1, v2);
  const double noRec = oVC(355902), mode = oVC(352360), noNumber = oVC(345160), failed = oVC(348241);
  sf18500(v2, kTestWords);
  sf18500(v2, kOutcomes);
  sfDelAtr(v2, kNumbers);
  double r = Get(v1, kKnowRec);
  if (Eq(r, noRec)) {
    sf22818(352105);
  } else {
    Walk(90900, [&](double x) {
      double R = sf28326(r, x);
      sfPrtWord(349980);
      sf22845(R);
      sfTrWord(135084);
      double o = sf27593(R, x, mode);
      Store(v2, kTestWords, x);
      sf28334(x);
      if (oifret == 1) {
        Store(v2, kOutcomes, kPlaceholder);
        Store(v2, kNumbers, o);
      } else {
        Store(v2, kOutcomes, o);
        Store(v2, kNumbers, noNumber);
      }
      DropArgRecord(R, failed);
    });
  }
  return Leave(0.0);
}

double sf28277(double v1, double v2) {
  VORN_ENTER(outcome_tables, 28277, v1, v2);
  const double start = oVC(351485), flag0 = oVC(349300), found = oVC(356502);
  const double missing = oVC(352525), rMissing = oVC(350840);
  double W = Ring(), O = Ring(), N = Ring(), T = Ring();
  Values(v1, kTestWords, W);
  Values(v1, kOutcomes, O);
  Values(v1, kNumbers, T);
  sfCpyAryN(T, N);
  Drop(T);
  double r = start, flag = flag0;
  double cO = O, cN = N;
  LoopGuard gO, gN;
  bool endO = false, endN = false;
  // The k-th cells of the outcome lists go with the k-th test word; a list
  // that ends early stays at its head and gives no outcome for the words
  // past its end.
  auto next = [](double& c, double head, LoopGuard& g, bool& end) {
    if (end) return;
    c = WalkNext(c, head, g);
    if (Eq(c, head)) end = true;
  };
  Walk(W, [&](double x) {
    next(cO, O, gO, endO);
    next(cN, N, gN, endN);
    if (!Eq(x, v2)) return;
    flag = found;
    sf28334(v2);
    if (oifret == 1) {
      if (!Eq(cN, N)) r = sfCellNum(cN);
    } else if (!Eq(cO, O)) {
      r = sfCellVal(cO);
    }
  });
  sfDelSubRings(N);
  Drop(N);
  Drop(O);
  Drop(W);
  if (Eq(flag, missing)) {
    sf22818(345460);
    r = rMissing;
  }
  return Leave(r);
}

double sf28268(double v1, double v2, double v3) {
  VORN_ENTER(outcome_tables, 28268, v1, v2, v3);
  const double mode = oVC(351801), failed = oVC(348241);
  const double differ = oVC(353426), same = oVC(355089), less = oVC(354702), notLess = oVC(354469);
  double R = sf28326(v1, v2);
  sfTrWord(348341);
  sf22845(R);
  sfTrWord(135084);
  double fresh = sf27593(R, v2, mode);
  DropArgRecord(R, failed);
  double stored = sf28277(v3, v2);
  sf28334(v2);
  double r7s;
  if (oifret == 0)
    r7s = Eq(stored, fresh) ? same : differ;
  else
    r7s = sfLtReal(stored, fresh) == 1 ? less : notLess;
  return Leave(r7s);
}

double sf28316(double v1) {
  VORN_ENTER(outcome_tables, 28316, v1);
  const double none = oVC(351415), skip = oVC(352215);
  double S = Ring();
  sf23129(v1, S);
  double r = none;
  Walk(S, [&](double x) {
    double k = Get(x, kKnowRec);
    if (!Eq(Get(k, kSecondKind), skip)) r = x;
  });
  Drop(S);
  return Leave(r);
}

double sf28306(double v1) {
  VORN_ENTER(outcome_tables, 28306, v1);
  const double count0 = oVC(350490), noRec = oVC(351100), plain = oVC(351075), step = oVC(10289);
  const double odd = oVC(344405), wantCount = oVC(346421), countIf = oVC(354076), rCount = oVC(349125);
  const double flag0 = oVC(348795), notDone = oVC(351015), flagHit = oVC(344876);
  const double doneIf = oVC(356300), rDone = oVC(346735);
  const double noOwn = oVC(348001), ownIf = oVC(354056), rOwn = oVC(351715);
  const double noChoice = oVC(355879), choiceIf = oVC(345456), rChoice = oVC(345366);
  double S = Ring();
  sf23129(v1, S);
  double count = count0, r = 0.0, cond = 0.0;
  Walk(S, [&](double x) {
    double k = Get(x, kKnowRec);
    if (Eq(k, noRec)) return;
    if (!Eq(Get(k, kSecondKind), plain))
      count = sfplus(count, step);
    else if (Eq(Get(k, kKind), odd))
      sf22818(355498);
  });
  double flag = flag0, rec = 0.0, c = 0.0;
  if (!Eq(count, wantCount)) {
    cond = countIf;
    r = rCount;
  } else {
    Walk(S, [&](double x) {
      if (!Eq(Get(x, kOutcome), kSucceeded)) flag = notDone;
    });
    if (Eq(flag, flagHit)) {
      cond = doneIf;
      r = rDone;
    } else if (rec = Get(v1, kKnowRec), Eq(rec, noOwn)) {
      cond = ownIf;
      r = rOwn;
    } else if (c = sf28316(v1), Eq(c, noChoice)) {
      cond = choiceIf;
      r = rChoice;
    } else {
      r = cond = sf28286(rec, c);
    }
  }
  Drop(S);
  sDSR();
  oifret = CodeOf(cond);
  return r;
}

double sf28238(double v1) {
  VORN_ENTER_ANSWER(outcome_tables, 28238, v1);
  const double notReady = oVC(355759), first = oVC(344170), firstN = oVC(344295), step = oVC(10289);
  const double limit = oVC(344420), noChoice = oVC(344845), rNoChoice = oVC(345645);
  sf28306(v1);
  if (oifret == 0) {
    r7s = notReady;
  } else {
    double n;
    if (sfHasPlainVal(v1, kAttempts) == 0) {
      Store(v1, kAttempts, first);
      n = firstN;
    } else {
      n = sfplus(Get(v1, kAttempts), step);
      if (sfGtInt(n, g90482) == 1) n = g90482;
      sf21422(v1, kAttempts, n);
    }
    if (sfGeInt(n, limit) == 1) {
      sfTrCRLF();
      sf22818(344795);
      sfTrReal(n);
      r7s = notReady;
    } else {
      double c = sf28316(v1);
      if (Eq(c, noChoice)) {
        sf22818(345570);
        r7s = rNoChoice;
      } else {
        sf28380(v1, c);
        r7s = c;
      }
    }
  }
  return Leave(r7s);
}

double sf28380(double v1, double v2) {
  VORN_ENTER(outcome_tables, 28380, v1, v2);
  const double i0 = oVC(346746), step = oVC(10289), limit = oVC(356088), stop = oVC(348791);
  double i = i0, x = v2;
  // The step count ends the climb only when its step moves it; the objects
  // met end it too, so a chain of parents that closes a cycle (or a step of
  // 0) cannot keep it going.
  Visited met;
  for (long turns = 0;; turns++) {
    i = sfplus(i, step);
    if (sfGeInt(i, limit) == 1 || turns >= kLoopCap) {
      sf22818(347541);
      break;
    }
    if (Eq(x, stop) || CodeOf(x) == 0 || met.Seen(x)) break;
    sf18500(x, kOutcome);
    x = FirstHolder(x, kLink);
  }
  return Leave(0.0);
}

double sf28248(double v1) {
  VORN_ENTER(outcome_tables, 28248, v1);
  double S = Ring();
  sf24208(v1, S);
  Walk(S, [&](double x) { sf18500(x, kOutcome); });
  Drop(S);
  return Leave(0.0);
}

double sf28351() {
  VORN_ENTER(outcome_tables, 28351);
  double T = Ring();
  struct Row {
    UL holder, link, kind, names;
  };
  static const Row rows[] = {
      {354865, 101006, 354641, 354547}, {348000, 101006, 354928, 0}, {347695, 99956, 345345, 0},
      {340823, 0, 355271, 0},           {327329, 101006, 327336, 334056}, {345466, 101006, 346820, 356471},
      {348451, 99956, 354880, 346125},
  };
  for (const Row& w : rows) {
    if (w.names != 0) sfCpyAry(w.names, T);
    if (w.link != 0) Store(w.holder, w.link, w.kind);
    sf21137(w.holder, w.kind, T);
  }
  Drop(T);
  return Leave(0.0);
}
