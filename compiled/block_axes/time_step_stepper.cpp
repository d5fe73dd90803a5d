// Time-step motion stepper.
//
// sf30538 advances every object of a ring by one time step along its pending
// motions: the linear move and the turn about an axis through points of the
// object's motion record, or, for an object without a record, the turns
// about its own three axes. The step of a motion is its rate times the time
// step cut to what remains (sf45709, which also lowers the remaining amount
// and leaves the motion's state in 89474). In the collect mode the objects
// whose motions have all come to an end are gathered in the rings 89544
// (with a record) and 89534 (own turns); 89596 tells whether anything moved.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/range_records/range_records.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace time_step_stepper {

using namespace library;
using hand_task_literals::HandLit;

constexpr UL kOwnTurns = 89534, kRecordObjects = 89544;
constexpr UL kLinRate[3] = {107449, 107468, 107479}, kLinRest[3] = {107462, 107473, 107484};
constexpr UL kPathPoints[3] = {107867, 107881, 107891};
constexpr UL kOwnRate[3] = {107399, 107419, 107435}, kOwnRest[3] = {107994, 108005, 108020};
constexpr UL kOwnTrace[3] = {444457, 460752, 456563};

// The literals of one call.
struct StepperLits {
  double tol, flagStart, flagSet, countStart, countStep, threshold, movingState, endedState;
  double collect, plainTurn, countedTurn, rotAxis[3], countedAxis[3], tagAxis[3], moved, still, done, none;
};

// The moving flag and the ended count of one object.
struct MotionState {
  double flag, count;
  void After(const StepperLits& L, double step) {
    if (Eq(g89474, L.movingState)) {
      sfGeReal(step, L.tol);
      if (oifret == 1) flag = L.flagSet;
    }
    if (Eq(g89474, L.endedState)) count = sfplus(count, L.countStep);
  }
  // Collect mode, the flag still clear and enough motions ended.
  bool Rests(const StepperLits& L, double mode) const {
    if (!Eq(mode, L.collect) || Eq(flag, L.flagSet)) return false;
    sfGeReal(count, L.threshold);
    return oifret == 1;
  }
};

}  // namespace time_step_stepper

// Literals: 0 the tolerance, 1 the moving flag's start and 2 the value it is
// set to, 3 the ended count's start, 4 its step and 5 the ended threshold,
// 6 the state of 89474 that sets the flag and 7 the state counted as ended,
// 8 the collect mode, 9 the plain-turn and 10 the counted-turn mode, 11-13
// the axes of RotBlk, 14-16 those of sf30431, 17-19 those of sf31181 (own
// axes 1 to 3), 20 moved and 21 still (89596), 22 done, 23 the none value of
// a missing record.
double sf30538(double v1, double v2, double v3) {
  VORN_ENTER(time_step_stepper, 30538, v1, v2, v3);
  StepperLits L{};
  L.tol = HandLit(30538, 0);
  L.flagStart = HandLit(30538, 1);
  L.flagSet = HandLit(30538, 2);
  L.countStart = HandLit(30538, 3);
  L.countStep = HandLit(30538, 4);
  L.threshold = HandLit(30538, 5);
  L.movingState = HandLit(30538, 6);
  L.endedState = HandLit(30538, 7);
  L.collect = HandLit(30538, 8);
  L.plainTurn = HandLit(30538, 9);
  L.countedTurn = HandLit(30538, 10);
  for (UL i = 0; i < 3; i++) {
    L.rotAxis[i] = HandLit(30538, 11 + i);
    L.countedAxis[i] = HandLit(30538, 14 + i);
    L.tagAxis[i] = HandLit(30538, 17 + i);
  }
  L.moved = HandLit(30538, 20);
  L.still = HandLit(30538, 21);
  L.done = HandLit(30538, 22);
  L.none = HandLit(30538, 23);
  double r7s = 0.0;
  sfClearRing(kOwnTurns);
  sfClearRing(kRecordObjects);
  bool moved = false;
  // The objects are copied first: the motion words that run for each may
  // change the caller's ring.
  double objs = Ring();
  sfCpyAry(v3, objs);
  Walk(objs, [&](double v) {
    double k = Get(v, kHeld);
    MotionState st{L.flagStart, L.countStart};
    if (!Eq(k, L.none)) {
      double step[3];
      for (int i = 0; i < 3; i++) {
        step[i] = sf45709(k, v1, kLinRate[i], kLinRest[i]);
        st.After(L, step[i]);
      }
      if (GeReal(step[0], L.tol) || GeReal(step[1], L.tol) || GeReal(step[2], L.tol)) {
        moved = true;
        sf30316(step[0], step[1], step[2], v);
        sfTrCRLF();
        sfTrWord(461696);
        for (double s : step) sfTrReal(s);
        sfTrWord(v);
      }
      double p1 = Get(k, kPathPoints[0]), p2 = Get(k, kPathPoints[1]), p3 = Get(k, kPathPoints[2]);
      double turn = sf45709(k, v1, kTurnRate, kTurnRest);
      st.After(L, turn);
      if (GeReal(turn, L.tol)) {
        moved = true;
        sf30527(p1, p2, p3, turn, v);
        sfTrCRLF();
        sfTrWord(460207);
        sfTrReal(turn);
        sfTrWord(v);
        sfTrWord(461641);
        sfTrReal(Get(k, kTurnRate));
        sfTrWord(460491);
        sfTrReal(Get(k, kTurnRest));
      }
      if (st.Rests(L, v2)) {
        sfApndVal(v, kRecordObjects);
        sfUniqAry(kRecordObjects);
      }
      return;
    }
    for (int i = 0; i < 3; i++) {
      double turn = sf45709(v, v1, kOwnRate[i], kOwnRest[i]);
      st.After(L, turn);
      if (!GeReal(turn, L.tol)) continue;
      sfTrCRLF();
      sfTrWord(kOwnTrace[i]);
      sfTrReal(turn);
      sfTrWord(v);
      moved = true;
      if (Eq(v2, L.plainTurn))
        sPVb407(v, L.rotAxis[i], turn);
      else if (Eq(v2, L.countedTurn))
        sf30431(v, L.countedAxis[i], turn);
      sf31181(v, L.tagAxis[i], turn);
    }
    if (st.Rests(L, v2)) {
      sfApndVal(v, kOwnTurns);
      sfUniqAry(kOwnTurns);
    }
  });
  Drop(objs);
  g89596 = moved ? L.moved : L.still;
  r7s = L.done;
  return Leave(r7s);
}
