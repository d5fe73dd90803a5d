// Verb runs, a cell scan and small words.
//
// sf22060 and sf22067 run the verb an object holds under 154831 through the
// interpreter, on one argument or on the members of a ring; sf22030 scans an
// object's cells for the first value of an attribute; sf21476 tests a number
// against an object's bound. The scan and the counting loop stop at a hard
// cap: a step cell of 0 would otherwise never end them.
#include "compiled/record_entries/entry_steps.h"

double sf22060(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_steps, 22060, v1, v2);
  const double noVerb = oVC(168637), rNoVerb = oVC(166944);
  double S = Ring();
  sfApndVal(v1, S);
  double v = Get(v2, 154831);
  if (Eq(v, noVerb)) {
    r7s = rNoVerb;
  } else {
    sfApndVal(v, S);
    r7s = sCallDVerb(CodeOf(S));
  }
  sDSR();
  Drop(S);
  return r7s;
}

double sf22067(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_steps, 22067, v1, v2);
  const double noObj = oVC(168963), rNoObj = oVC(167410), start = oVC(164763), goOn = oVC(167881);
  double v = Get(v2, 164673);
  if (Eq(v, noObj)) {
    r7s = rNoObj;
  } else {
    r7s = start;
    Walk(v1, [&](double x) {
      if (!Eq(r7s, goOn)) return;
      r7s = sf22060(x, v);
    });
  }
  return Leave(r7s);
}

double sf22030(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_steps, 22030, v1, v2);
  const double start = oVC(167507), end = oVC(167761), rEnd = oVC(163393), step = oVC(10289);
  const double limit = oVC(168306), rLong = oVC(165337), rRound = oVC(165687);
  double R = Ring();
  double n = start, p = v1;
  for (long turns = 0;; turns++) {
    if (turns >= kLoopCap) {
      ErMsgN("Er.ScanSeqOvr=%ld", turns);
      r7s = rLong;
      break;
    }
    sfClearRing(R);
    p = sfScanSeq(v1, p, R);
    if (Eq(p, end)) {
      r7s = rEnd;
      break;
    }
    // the end of the ring is 0 from sfScanSeq, whatever the end cell holds
    if (CodeOf(p) == 0) {
      r7s = rEnd;
      break;
    }
    if (Eq(First(R), v2)) {
      r7s = p;
      break;
    }
    n = sfplus(n, step);
    if (Eq(n, limit)) {
      sfPrtWord(165287);
      r7s = rLong;
      break;
    }
    if (Eq(p, v1)) {
      r7s = rRound;
      break;
    }
  }
  sDSR();
  Drop(R);
  return r7s;
}

double sf21476(double v1, double v2) {
  VORN_ENTER(entry_steps, 21476, v1, v2);
  const double slack = oVC(159622), rIn = oVC(160197), rBelow = oVC(160267), rOther = oVC(160302);
  double r7s = rOther;
  double p = Get(v1, 158002), q = Get(v1, 158797);
  if (Eq(p, 159572)) {
    sfHasPlainVal(v1, 158797);
    if (oifret == 1) r7s = sfGeReal(v2, sfminus(q, slack)) == 1.0 ? rIn : rBelow;
  }
  return Leave(r7s);
}

double sf22869(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(entry_steps, 22869, v1, v2, v3, v4, v5, v6, v7, v8);
  (void)v1, (void)v2, (void)v3, (void)v4, (void)v5, (void)v6, (void)v7, (void)v8;  // not read
  const double r = oVC(164943);
  return Leave(r);
}

double sf21961(double v1) {
  VORN_ENTER(entry_steps, 21961, v1);
  return Leave(v1);
}

double sf22237() {
  VORN_ENTER_ANSWER(entry_steps, 22237);
  const double from = oVC(10390), to_ = oVC(168557), step = oVC(10402);
  double x = from;
  for (long turns = 0; sfLtInt(x, to_), oifret == 1; turns++) {
    if (turns >= kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", turns);
      break;
    }
    x = sfplus(x, step);
  }
  return Leave(r7s);
}
