// Item evaluation: an entry of an item list evaluated by what it carries (a
// second object, a verb object and numbers, or a knowledge record run as a
// sentence); an item's numbers followed by its verb word run through the
// interpreter; a marked value found in a ring; the first item-run record in
// the open state; and an object's item list run, after which the action
// record is finished and its linking record joins the process list.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace item_evaluation {

using namespace library;

constexpr UL kVerbObject = 640870, kValues = 86956, kSubItems = 663752, kSecondObject = 686798, kSteps = 643353;
constexpr UL kSequenceKind = 691966, kMarkWord = 676318, kRunRegistry = 667900, kRuns = 668735;
constexpr UL kRunState = 672367, kOpenRun = 672382, kListState = 623672, kRunnable = 672860, kReportsTo = 667790;
constexpr UL kStarted = 242521;

// A trace line opened while global 86707 holds the cell's value.
inline bool TraceLine(UL cell, UL word) {
  if (!Eq(g86707, oVC(cell))) return false;
  sfTrCRLF();
  sfTrWord(word);
  return true;
}

}  // namespace item_evaluation

double sf38050(double v1) {
  VORN_ENTER(item_evaluation, 38050, v1);
  double w = Ring();
  g86929 = oVC(697167);
  g86943 = oVC(696640);
  if (TraceLine(692862, 694185)) sf22805(v1);
  const double p = Get(v1, 108596), q = Get(v1, 108574), k = Get(v1, kVerbObject);
  double r = 0.0;
  if (Eq(p, oVC(692462)) && Eq(q, oVC(691121)) && Eq(k, oVC(697134))) {
    sf35851(690916, oVC(695805));
    sf22805(v1);
    g86943 = oVC(694327);
    r = oVC(690427);
  } else if (Holds(v1, kSecondObject)) {
    r = sf47313(v1);
    if (TraceLine(695996, 692066)) sfTrReal(r);
    g86943 = oVC(696200);
  } else if (Holds(v1, kVerbObject)) {
    r = sf38041(v1);
    if (TraceLine(696159, 695950)) sfTrReal(r);
    g86943 = oVC(691222);
  } else {
    r = sf32623(v1, w);
    if (TraceLine(692502, 695896)) sfTrReal(r);
    g86943 = oVC(692711);
  }
  sDSR();
  Drop(w, true);
  return r;
}

double sf38041(double v1) {
  VORN_ENTER(item_evaluation, 38041, v1);
  double s = Ring(), t = Ring();
  g86929 = oVC(695643);
  double r = 0.0;
  bool done = false;
  if (Holds(v1, kSubItems)) {
    r = sf47322(v1);
    done = true;
  }
  const double k = done ? 0.0 : Get(v1, kVerbObject);
  if (!done && Eq(k, oVC(695768))) {
    sf35851(690201, oVC(692701));
    sf22805(v1);
    r = oVC(695841);
    done = true;
  }
  if (!done && Eq(k, kSequenceKind)) {
    const double y = Get(v1, kValues);
    if (TraceLine(694142, 695070)) sf22805(y);
    if (Holds(y, kSteps)) {
      if (TraceLine(692586, 696359)) sf22805(y);
      sf38073(y);
      r = oVC(696409);
      done = true;
    }
  }
  if (!done) {
    NumberCopy(v1, kValues, t);
    const double step = oVC(10289), limit = oVC(696783);
    double n = oVC(696259);
    bool overflow = false;
    LoopGuard g;
    for (double c = sfNextCell(t); !Eq(c, t) && CodeOf(c) != 0; c = WalkNext(c, t, g)) {
      n = sfplus(n, step);
      if (Ge(n, limit)) {
        sf35851(696946, oVC(693868));
        r = oVC(696974);
        overflow = true;
        break;
      }
      const double x = sfCellNum(c);
      if (TraceLine(689581, 695651)) sfTrReal(x);
      sfApndNum(x, s);
    }
    if (!overflow) {
      const double v = Get(k, kProgram);
      if (Eq(v, oVC(695751))) {
        sf35851(690902, oVC(694416));
        sf22818(k);
        r = oVC(690487);
      } else {
        sfApndVal(v, s);
        r = sCallDVerb(CodeOf(s));
      }
    }
  }
  sDSR();
  Drop(t, true);
  Drop(s, true);
  return r;
}

double sf37949(double v1, double v2, double v3) {
  VORN_ENTER(item_evaluation, 37949, v1, v2, v3);
  const double step = oVC(10289), limit = oVC(695683), passLimit = oVC(696515), firstPass = oVC(696560);
  double x = v1, n = oVC(695908), u = oVC(696826), w = oVC(690511);
  for (;;) {
    x = sfNextCell(x);
    if (Eq(x, v3) && Ge(w, passLimit)) return Leave(oVC(696758));
    if (Eq(x, v3) && Eq(w, firstPass)) w = sfplus(w, step);
    n = sfplus(n, step);
    if (Ge(n, limit)) {
      sf35851(695933, oVC(695708));
      return Leave(oVC(695808));
    }
    const double v = sfCellVal2(x);
    if (Eq(u, kMarkWord) && Eq(v, v2)) return Leave(x);
    u = v;
  }
}

double sf37970() {
  VORN_ENTER(item_evaluation, 37970);
  double r = oVC(696500);
  const double open = oVC(690462);
  double runs = Ring();
  Values(kRunRegistry, kRuns, runs);
  if (TraceLine(696625, 693006)) {
    sf22812(runs);
    sfTrWord(kEnd);
  }
  Walk(runs, [&](double v) {
    if (!Holds(v, kRunState)) {
      sf35851(694409, oVC(689828));
      sf22805(v);
      return;
    }
    if (!Eq(r, open)) return;
    if (TraceLine(695634, 695759)) sf22805(v);
    if (Eq(Get(v, kRunState), kOpenRun)) r = v;
  });
  sfTrCRLF();
  sfTrWord(695854);
  sf22805(r);
  Drop(runs);
  return Leave(r);
}

double sf38033(double v1, double v2) {
  VORN_ENTER(item_evaluation, 38033, v1, v2);
  const double saved = g89965;
  double r = 0.0;
  if (!Eq(Get(v2, kListState), kRunnable)) {
    r = oVC(690846);
  } else {
    const double l = sf37929(v2, oVC(691746), oVC(696865), oVC(689511), oVC(694045));
    const double s = sf37938(l);
    if (Eq(s, oVC(696426)) || Eq(s, oVC(697016)) || Eq(s, oVC(696416))) {
      sf21422(v1, kOutcome, kSucceeded);
      const double o = FirstHolder(v1, kLink);
      if (Eq(o, oVC(696041))) {
        sf35851(694419, oVC(689611));
        r = oVC(694149);
      } else {
        sf21422(o, kBusy, kBusy);
        Store(kListObject, kList, o);
        sf21422(l, kReportsTo, o);
        r = kStarted;
      }
    } else {
      if (Eq(s, oVC(697092))) r = oVC(697122);
      if (Eq(s, oVC(691137))) r = oVC(692487);
    }
  }
  g89965 = saved;
  return Leave(r);
}
