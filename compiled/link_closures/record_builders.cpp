// Record builders and record verb runs.
//
// Records, entries, owners, status objects and cases made here stay in the
// store; none of these words deletes anything of the store's. A record's verb
// is its first value under 154831; a sentence ring holds the arguments first
// and the verb last, and runs through the interpreter. The working rings of
// the sentences and the case rings are deleted before the words return.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace record_builders {

using namespace flag_walks;

// A new record naming its kind object k under attribute a, with an entry and
// an indexed entry of k for each name of N.
inline void KindRecord(double k, double N, double a) {
  double r = sfNewRing();
  Store(r, a, k);
  sf21137(r, k, N);
}

}  // namespace record_builders

double sf24946(double v1, double v2) {
  VORN_ENTER(record_builders, 24946, v1, v2);
  KindRecord(v1, v2, 99956);
  return Leave(0.0);
}

double sf24954(double v1, double v2) {
  VORN_ENTER(record_builders, 24954, v1, v2);
  KindRecord(v1, v2, 101006);
  return Leave(0.0);
}

double sf27564(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(record_builders, 27564, v1, v2, v3, v4, v5);
  const double mode = oVC(230314);
  Store(v1, 99956, v2);
  double N = RingOf(v3);
  sf21137(v1, v2, N);
  Drop(N);
  double e = sf21211(v2, mode, v3);
  // no indexed entry to carry the columns: nothing is stored on object 0
  if (CodeOf(e) != 0) {
    Store(e, 152521, 108864);
    Store(e, 108824, v4);
    Store(e, 108830, v5);
  }
  return Leave(0.0);
}

double sf24131(double v1, double v2) {
  VORN_ENTER(record_builders, 24131, v1, v2);
  double o = sfNewRing();
  Store(207831, 207916, o);
  Store(o, 208031, v1);
  Store(o, 108804, v2);
  return Leave(o);
}

double sf18593(double v1) {
  VORN_ENTER(record_builders, 18593, v1);
  const double weight = oVC(225699);
  double N = sfNewRing();
  Store(N, 97737, v1);
  Store(N, 105040, 103635);
  Store(N, 104140, 104140);
  Store(N, 126028, 129373);
  Store(N, 108547, weight);
  return Leave(N);
}

double sf22712(double v1, double v2, double v3) {
  VORN_ENTER(record_builders, 22712, v1, v2, v3);
  const double caseArg = oVC(227394);
  Store(v2, 176237, 98656);
  double K = RingOf(98656), C = RingOf(v3);
  sf22650(v1, K, C, caseArg);
  Drop(C);
  Drop(K);
  return Leave(0.0);
}

double sf22703(double v1, double v2, double v3) {
  VORN_ENTER(record_builders, 22703, v1, v2, v3);
  double H1 = Ring(), H2 = Ring(), I = Ring();
  Holders(v3, 108596, H1);
  Holders(v2, 135140, H2);
  sfAryIntsct(H1, H2, I);
  double r = First(I);
  Drop(I);
  Drop(H2);
  Drop(H1);
  if (CodeOf(r) != 0) {
    sfTrWord(230111);
    sf22845(r);
    sf22712(v1, v2, r);
  } else {
    r = sfNewRing();
    sf22712(v1, v2, r);
    Store(r, 108596, v3);
    Store(r, 135140, v2);
    sfTrWord(230034);
    sf22845(r);
    sfApndVal(r, 90853);
  }
  return Leave(0.0);
}

double sf20670(double v1, double v2) {
  VORN_ENTER_ANSWER(record_builders, 20670, v1, v2);
  const double pStart = oVC(233100), iStart = oVC(10390), iStep = oVC(10402), pStep = oVC(10289);
  const double gate = oVC(231328), noVerb = oVC(230941), rNoVerb = oVC(233576);
  double L = Ring(), S = Ring();
  Values(v2, 141316, L);
  double n = sfRingLen(L);
  double N = sfNewRing();
  Store(N, 108574, v2);
  double p = pStart, i = iStart;
  long turns = 0;
  while (sfLtInt(i, n) == 1) {
    // a step that does not advance the counter would bind for ever
    double next = sfplus(i, iStep);
    if (sfLeReal(next, i) == 1 || ++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", turns);
      break;
    }
    i = next;
    double e = sf18550(v2, p);
    if (sfGeInt(148270, gate) == 1 && Eq(Get(e, 148320), 148320)) sf22818(227712);
    double v = sf20836(v1, e);
    sfApndVal(v, S);
    double t = sfNewRing();
    Store(N, 108930, t);
    Store(t, 100111, e);
    Store(t, 100236, v);
    p = sfplus(p, pStep);
  }
  double w = Get(v2, 154831);
  if (Eq(w, noVerb)) {
    sfTrCRLF();
    sf22818(231730);
    sf22805(v2);
    r7s = rNoVerb;
  } else {
    sfApndVal(w, S);
    r7s = sCallDVerb(CodeOf(S));
  }
  sDSR();
  Drop(L);
  Drop(S);
  return r7s;
}

double sf23006(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(record_builders, 23006, v1, v2, v3);
  const double noVerb = oVC(227949), rNoVerb = oVC(232049);
  double S = Ring();
  sfApndVal(v1, S);
  sfApndVal(v2, S);
  double w = Get(v3, 154831);
  if (Eq(w, noVerb)) {
    r7s = rNoVerb;
  } else {
    sfApndVal(w, S);
    r7s = sCallDVerb(CodeOf(S));
  }
  sDSR();
  Drop(S);
  return r7s;
}

double sf23015(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(record_builders, 23015, v1, v2, v3);
  const double noRecord = oVC(232894), rNoRecord = oVC(231397);
  double r = Get(v3, 164673);
  if (Eq(r, noRecord)) r7s = rNoRecord;
  else r7s = sf23006(v1, v2, r);
  return Leave(r7s);
}

double sf25080() {
  VORN_ENTER(record_builders, 25080);
  double g = g90637;
  if (Eq(g, 236501)) {
    sf25036();
  } else if (Eq(g, 236541)) {
    sf25088();
  } else if (Eq(g, 236621)) {
    sf25096();
  } else if (Eq(g, 236716)) {
    sf25027();
  } else if (Eq(g, 235016)) {
    sf25105();
  } else if (Eq(g, 227899)) {
    sf25113();
  } else if (Eq(g, 232534)) {
    sfTrWord(235090);
    sf25122();
  } else if (Eq(g, 234887)) {
    sf25363();
  }
  return Leave(0.0);
}
