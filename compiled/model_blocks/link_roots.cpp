// Link-tree roots and the reset of part state: the top of the link tree above
// a part (a climb that stops at its counter limit, and at the library's loop
// cap in any case, so a cycle under the link attribute ends it); the reset of
// two attributes on every part of the active assemblies; and the trace of a
// link tree with the block numbers of fixed objects. Also the words that put
// a record on the run list, and a counter that grows when two codes match.
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace link_roots {
using namespace model_steps;

// Traces label word w, then word k and the block number of object o.
inline void TraceBlock(double w, double k, double o) {
  sfTrWord(w);
  sfTrWord(k);
  sfTrNum(o);
  sfTrReal(Get(o, kBlockNumber));
}

// Appends x to the run list unless it stands there already.
inline void OnRunList(double x) {
  sfApndVal(x, kTaskList);
  sfUniqAry(kTaskList);
}

}  // namespace link_roots

double sf34036(double v1) {
  VORN_ENTER(link_roots, 34036, v1);
  const double none = oVC(553119), noneAnswer = oVC(546639), count0 = oVC(552029), noHolder = oVC(556581);
  const double step = oVC(10289), most = oVC(555982), tooLong = oVC(552812);
  if (Eq(v1, none)) return Leave(noneAnswer);
  double count = count0, cur = v1;
  for (long turns = 0;; turns++) {
    double h = Parent(cur);
    if (Eq(h, noHolder)) return Leave(cur);
    count = sfplus(count, step);
    if (Gt(count, most) || turns >= kLoopCap) {
      if (turns >= kLoopCap) ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      sfPrtWord(545619);
      return Leave(tooLong);
    }
    cur = h;
  }
}

double sf34048() {
  VORN_ENTER(link_roots, 34048);
  const double fromLevel = oVC(556351), noTop = oVC(543235), keep = oVC(554157), done = oVC(555787);
  double L = Ring(), All = Ring(), T = Ring();
  Values(kListObject, kList, L);
  if (Ge(g88573, fromLevel) && !Eq(g88573, 242521)) {
    sfApndVal(g88573, L);
    sfUniqAry(L);
  }
  Walk(L, [&](double o) {
    double top = sf34036(o);
    if (Eq(top, noTop)) return;
    sf24208(top, T);
    sfApA(T, All);
    sfUniqAry(All);
  });
  Walk(All, [&](double p) {
    if (sfHasPlainVal(p, kWaitsFor) == 1) return;
    if (Eq(Get(p, 451786), keep)) return;
    sf18500(p, 552437);
    sf18500(p, 451786);
    Store(p, 100296, 103510);
  });
  Drop(T);
  Drop(All);
  Drop(L);
  return Leave(done);
}

double sf34377(double v1) {
  VORN_ENTER(link_roots, 34377, v1);
  const double done = oVC(563330);
  double T = Ring();
  sf24208(v1, T);
  sfTrWord(563065);
  Walk(T, [&](double p) {
    sfTrWord(563090);
    sfTrWord(p);
    sfTrReal(Get(p, kBlockNumber));
  });
  TraceBlock(563120, 563145, 433508);
  TraceBlock(563175, 563145, g89762);
  TraceBlock(563205, 563145, 541204);
  TraceBlock(563235, 563145, 541229);
  TraceBlock(563265, 563145, 541254);
  TraceBlock(563295, 563145, 563320);
  Drop(T);
  return Leave(done);
}

double sf35558(double v1) {
  VORN_ENTER(link_roots, 35558, v1);
  OnRunList(v1);
  return Leave(oVC(577200));
}

double sf35538(double v1, double v2) {
  VORN_ENTER(link_roots, 35538, v1, v2);
  const double fresh = oVC(576083);
  double r = v2;
  if (Eq(v2, fresh)) r = sfNewRing();
  OnRunList(r);
  sf36319(g89965, r);
  return Leave(r);
}

double sf35587(double v1, double v2, double v3) {
  VORN_ENTER(link_roots, 35587, v1, v2, v3);
  if (Eq(v1, v2)) g88056 = sfplus(g88056, v3);
  return Leave(oVC(574103));
}
