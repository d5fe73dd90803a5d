// Object-group measures: the moment and mass of an object's group stored on
// it, the object of a group (or of a fixed list, or the reference object)
// with a given block number, the least pair value over two rings of objects
// that are not apart, and the length of the chain of holders above an
// object.
//
// The chain walk stops at its counter limit, and in any case at the
// library's loop cap, so a chain that loops ends with the too-long answer.
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace group_measures {
using namespace model_steps;
}  // namespace group_measures

double sf34322(double v1) {
  VORN_ENTER(group_measures, 34322, v1);
  const double done = oVC(541523);
  double G = Ring();
  sf24208(v1, G);
  double P1 = sfNewPoi(oVC(534458), oVC(541482), oVC(541487));
  double P2 = sfNewPoi(oVC(541496), oVC(541513), oVC(541518));
  double M = sf31317(G, P1, P2);
  double W = sf31382(v1);
  ReplaceNumber(v1, 107181, M);
  ReplaceNumber(v1, 107187, W);
  sf21422(v1, 430628, 430778);
  sfDelPoi(P1);
  sfDelPoi(P2);
  Drop(G);
  return Leave(done);
}

double sf34314(double v1, double v2) {
  VORN_ENTER(group_measures, 34314, v1, v2);
  const double open = oVC(541464);
  double r = oVC(541264);
  double L = Ring();
  sf24208(v1, L);
  sfApA(531501, L);
  sfApndVal(g89762, L);
  Walk(L, [&](double x) {
    if (Eq(r, open) && Eq(Get(x, kBlockNumber), v2)) r = x;
  });
  Drop(L);
  return Leave(r);
}

double sf31297(double v1, double v2, double v3) {
  VORN_ENTER(group_measures, 31297, v1, v2, v3);
  const double trace0 = oVC(550890), runTasks = oVC(550911), byTrial = oVC(550923), traceTrial = oVC(550930);
  const double apart = oVC(551024), traceEnd = oVC(551055);
  if (Eq(g88669, trace0)) {
    sfTrWord(550909);
    sfTrReal(v1);
  }
  if (Ge(g90695, runTasks)) sf32208(kTaskList);
  if (Ge(g90695, byTrial)) {
    double r = sf33132(v1, v2, v3);
    if (Eq(g88669, traceTrial)) {
      sfTrWord(550962);
      sfTrReal(r);
    }
    if (Ge(r, g90482)) r = Get(426252, 107262);
    return Leave(r);
  }
  double m = g90482;
  Walk(v2, [&](double x) {
    Walk(v3, [&](double y) {
      sfNewTextLine();
      sfPrtWord(550966);
      sfPrtWord(x);
      sfPrtWord(y);
      sfTrWord(550978);
      sfTrNum(x);
      sfTrNum(y);
      if (Eq(x, y)) return;
      double dx = sf31243(x, v1), dy = sf31243(y, v1);
      sfTrWord(550987);
      sfTrReal(dx);
      sfTrReal(dy);
      double k = sf31260(x, y, dx, dy);
      sfTrWord(551008);
      sfTrWord(550966);
      sfTrWord(551022);
      if (Eq(k, apart)) {
        sfTrWord(551041);
        sfTrWord(550966);
        sfTrNum(x);
        sfTrNum(y);
        return;
      }
      double d = sf31268(x, y);
      sfTrWord(551053);
      sfTrReal(d);
      if (Le(d, m)) m = d;
    });
  });
  if (Eq(g88669, traceEnd)) {
    sfTrWord(551082);
    sfTrReal(m);
  }
  if (Le(sfAbs(sfminus(m, g90482)), 411944)) m = Get(426252, 107262);
  sfTrWord(551090);
  sfTrReal(m);
  return Leave(m);
}

double sf34118(double v1) {
  VORN_ENTER(group_measures, 34118, v1);
  const double count0 = oVC(551288), step = oVC(10289), end = oVC(549534), ended = oVC(549659);
  const double limit = oVC(549784), tooLong = oVC(548655);
  double x = v1, count = count0, r = tooLong;
  for (long turns = 0;; turns++) {
    if (Eq(x, end)) {
      r = ended;
      break;
    }
    x = Parent(x);
    count = sfplus(count, step);
    if (Ge(count, limit)) break;
    if (turns >= kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
  }
  return LeaveWith(r, r);
}
