// The first half of the rule engine over knowledge records: the features of
// a subject evaluated for one pair of arguments, the rules of the fixed rule
// list whose conditions those values meet fired, and one ActionQueue entry
// (global ring 89977) written per fired rule (sf30046 with sf28978); the
// entry point from TLan code (sf35239) and the one-call definition of a
// subject with its verb, action and rule (sf36328). Each trace line of
// sf30046 is written only when TLan global 88690 equals its literal.
//
// Pair lists are walked two values at a time; a last lone value (the single
// word 94702 that sf36328 stores as a subject's mark) is no pair and ends
// the walk. A feature word that is already a key or a value of the value
// ring is not evaluated again and adds no pair.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace action_queue {

using namespace library;

// The trace line of switch s runs when global 88690 equals it.
inline bool TraceOn(double s) { return Eq(g88690, s); }

// A word, the words of ring r and the closing word in the trace.
inline void TraceRing(double w, double r) {
  sfTrWord(w);
  sf22812(r);
  sfTrWord(kEnd);
}

}  // namespace action_queue

double sf30046(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(action_queue, 30046, v1, v2, v3, v4, v5);
  const double noRecord = oVC(531772), noValue = oVC(533122), fStart = oVC(534497), fStop = oVC(534872),
               fFailed = oVC(534997), fHolds = oVC(536272), noAction = oVC(529274), noVerb = oVC(529899),
               result = oVC(524663), tF = oVC(532347), tEval = oVC(532797), tV = oVC(533297),
               tRule = oVC(534197), tFlag = oVC(535797), tTaken = oVC(536747);
  const double record = Eq(v1, noRecord) ? v3 : v1;
  double F = Ring(), I = Ring(), W = Ring(), V = Ring(), R = Ring(), T = Ring(), C = Ring();
  Values(v3, 135099, F);
  WalkPairs(F, [&](double k, double) {
    Values(k, 532297, W);
    sfApA(W, I);
  });
  sfApA(I, F);
  sf20765(F);
  if (TraceOn(tF)) TraceRing(532747, F);
  WalkPairs(F, [&](double k, double) {
    if (Member(k, V)) return;
    double r = sf30055(v5, v4, k);
    if (TraceOn(tEval)) {
      sfTrWord(533072);
      sfTrWord(k);
      sf22805(r);
    }
    if (Eq(r, noValue)) return;
    sfApndVal(k, V);
    sfApndVal(r, V);
  });
  if (TraceOn(tV)) TraceRing(533647, V);
  Values(416591, 416656, R);
  Walk(R, [&](double x) {
    if (TraceOn(tRule)) {
      sfTrWord(534447);
      sf22805(x);
    }
    Values(x, 416836, C);
    double flag = fStart;
    WalkPairs(C, [&](double p, double q) {
      if (Eq(flag, fStop)) return;
      sf29217(p, q, V);
      if (oifret != 1) flag = fFailed;
    });
    if (TraceOn(tFlag)) {
      sfTrWord(535997);
      sfTrNum(flag);
    }
    if (!Eq(flag, fHolds)) return;
    if (Eq(Get(x, 536697), 536697)) return;
    if (!Eq(Get(x, 417011), v3)) return;
    sfApndVal(x, T);
  });
  if (TraceOn(tTaken)) TraceRing(528899, T);
  Walk(T, [&](double x) {
    double y = Get(x, 416811);
    if (Eq(y, noAction)) return;
    double z = Get(y, 392191);
    if (Eq(z, noVerb)) return;
    Store(x, 94732, z);
    Store(x, 94732, kYes);
    Values(v3, 417056, W);
    sf19567(x, 94762, W);
    sf30064(record, y, v4, v5, x);
  });
  for (double ring : {F, I, W, V, R, T, C}) Drop(ring);
  return Leave(result);
}

double sf28978(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(action_queue, 28978, v1, v2, v3, v4, v5);
  const double noVerb = oVC(534037), noRecord = oVC(534437), noKind = oVC(534862), level = oVC(535187),
               result = oVC(535437);
  sfTrWord(533662);
  sf22805(v1);
  sf22812(v1);
  sfTrWord(kEnd);
  sfTrWord(533837);
  sf22805(v2);
  sfTrWord(v3);
  sfTrWord(v4);
  sfTrWord(533987);
  sf22812(v5);
  sfTrWord(kEnd);
  double v = Get(v2, 392191);
  if (Eq(v, noVerb)) return Leave(result);
  sfTrWord(534262);
  sfTrWord(v);
  double s = v1;
  if (!Holds(v1, 135099)) {
    double t = sf27762(v1);
    if (Eq(t, noRecord)) return Leave(result);
    s = Get(t, kSecondKind);
    if (Eq(s, noKind)) return Leave(result);
  }
  for (double x : {v, s, v3, v4}) sfApndVal(x, 89977);
  if (Ge(g90695, level)) sfApndVal(v5, 89977);
  sfTrWord(535387);
  for (double x : {v, s, v3, v4}) sf22805(x);
  return Leave(result);
}

double sf35239(double v1, double v2, double v3) {
  VORN_ENTER(action_queue, 35239, v1, v2, v3);
  const double mode = oVC(531985), first = oVC(531991), result = oVC(532016);
  if (Eq(g88680, mode)) sf30046(first, 94702, v1, v2, v3);
  return Leave(result);
}

double sf36328(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(action_queue, 36328, v1, v2, v3, v4, v5, v6);
  const double secondWeight = oVC(533074), verbWeight = oVC(533045);
  double Y = sfNewRing(), X = sfNewRing();
  if (CodeOf(Y) == 0 || CodeOf(X) == 0) return Leave(Y);
  Store(v1, 480759, kSecond);
  g88265 = v2;
  Store(v1, 135099, 94702);
  Store(416591, 416656, X);
  Store(X, 416811, Y);
  Store(Y, 392191, v3);
  Store(v3, 361910, v4);
  sf19567(v1, 533056, 87833);
  Store(v3, 489679, 108574);
  Store(v2, 489679, 108574);
  Store(v2, 106576, secondWeight);
  Store(v3, 106576, verbWeight);
  sf19567(X, 94732, 87838);
  sf19567(X, 94762, 87843);
  sf30064(v1, Y, v5, v6, X);
  sfTrWord(533760);
  sfTrNum(X);
  g87848 = X;
  return Leave(Y);
}
