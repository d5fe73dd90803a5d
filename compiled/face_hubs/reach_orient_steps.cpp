// The step words of a reach-and-orient record: one step per call asks the
// engine for the reach of the two arm segments toward the target point, the
// target's angles in segment B's frame, the palm's orientation and a palm
// turn, and by the record's step counter issues candidate rotations for the
// segments and the palm and appends slot objects to the pending ring.
// sf34190 aims the palm at a stored point of the object and takes the grasp
// turn as the seventh angle; sf34213 aims it at the object's centre, takes
// the palm turn of the engine and may move the record to another slot.
//
// Where the generation level lies between the two level literals nothing
// chooses the reach built-in's candidate count and index: they are 0 then.
// A step that fails cleans the record itself, also after sf34213 has given
// its slot to one of the new rings.
#include <initializer_list>
#include <vector>

#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace reach_orient_steps {

using namespace library;

// One slot of the schedule: the counter values that append its object, the
// ones that make its candidate, and the candidate's kind and last literals.
struct Slot {
  std::vector<double> append, candidate;
  double kind, last;
};

// The literals and words of one step word.
struct StepLits {
  double tol, fresh, noA, outA, noB, outB, noB2, outB2, lowLevel, lowCount, lowIndex, highLevel, failed470,
      out470, ok472, out472, ok473, out473, small7, margin, step, classifyBelow, ran, failOut;
  double sayState, traceHead, traceCounter, traceState, tracePoint, traceU, traceE, traceW, traceT,
      traceCount, traceSlot, traceFail, say470, say472, say473;
  bool aimPoint;  // sf34190: the stored point, the grasp turn, a second test of B
};

inline bool Among(double x, const std::vector<double>& vs) {
  for (double v : vs)
    if (Eq(x, v)) return true;
  return false;
}

// A label and two reals in the trace, on a line of their own.
inline void TraceTwo(double w, double a, double b) {
  sfTrCRLF();
  sfTrWord(w);
  sfTrReal(a);
  sfTrReal(b);
}

// The clean-up of record r with result `result`.
inline double CleanUp(double r, double result, bool traced) {
  sf18500(r, kStage);
  if (traced) {
    sfTrCRLF();
    sfTrWord(538506);
    sfTrNum(r);
  }
  double P = Get(r, 106724);
  for (double a : {525075.0, 530197.0, 530527.0, 530657.0, 106724.0}) sf18500(r, a);
  DropPoints({P});
  sfDelAtr(r, 106402);
  sfDelAtr(r, 106421);
  sf21422(r, kResult, result);
  return result;
}

// One step of record r.
inline double Step(double r, const StepLits& L, const Slot (&S)[7]) {
  const double goOn = 164316, finished = 106662, failedWord = 473337;
  double A = Get(r, 525075), B = Get(r, 530197), palm = Get(r, 530527), object = Get(r, 530657);
  double target = Get(r, 106724), limit = Get(r, 106402), counter = Get(r, 106421);
  sfTrCRLF();
  sfTrWord(L.traceHead);
  sfTrWord(A);
  sfTrWord(B);
  sfTrWord(palm);
  sfTrNum(target);
  sfTrCRLF();
  sfTrWord(L.traceCounter);
  if (L.aimPoint) sfTrNum(r);
  sfTrNum(limit);
  sfTrNum(counter);
  double state = Get(r, kStage);
  sfTrCRLF();
  sfTrWord(L.traceState);
  sf22805(state);
  auto finish = [&] {
    if (L.aimPoint) {
      sfTrCRLF();
      sfTrWord(538564);
    }
    return CleanUp(r, finished, L.aimPoint);
  };
  if (Eq(state, finished)) return finish();
  if (!Eq(state, L.fresh)) sf22818(L.sayState);
  auto test = [&](double out) {
    if (Eq(out, L.failOut)) {
      sfTrCRLF();
      sfTrWord(L.traceFail);
      return CleanUp(r, failedWord, L.aimPoint);
    }
    return goOn;
  };
  double nA = Get(A, kBlockNumber), nB = Get(B, kBlockNumber);
  if (Eq(nA, L.noA)) {
    sf22818(526560);
    return test(L.outA);
  }
  if (Eq(nB, L.noB)) {
    sf22818(528935);
    return test(L.outB);
  }
  if (L.aimPoint && Eq(Get(B, kBlockNumber), L.noB2)) {
    sf22818(528617);
    return test(L.outB2);
  }
  double x = sfPoiX(target), y = sfPoiY(target), z = sfPoiZ(target);
  sfTrCRLF();
  sfTrWord(L.tracePoint);
  sfTrReal(x);
  sfTrReal(y);
  sfTrReal(z);
  double count = 0.0, index = 0.0;
  if (Lt(g90695, L.lowLevel)) {
    count = L.lowCount;
    index = L.lowIndex;
  } else if (Ge(g90695, L.highLevel)) {
    count = g88383;
    index = g88389;
  }
  if (Eq(sPVb470(nA, nB, x, y, z, count, index), L.failed470)) {
    sf22818(L.say470);
    return test(L.out470);
  }
  double u1 = sPVb468(), u2 = sPVb469();
  sPVb471(nB, x, y, z);
  double e1 = sPVb468(), e2 = sPVb469();
  double w1 = 0.0, w2 = 0.0, s = 0.0;
  if (L.aimPoint) {
    double P = sf34133(object, 537238);
    sPVb459();
    sPVb460(sfPoiX(P), sfPoiY(P), sfPoiZ(P));
    double r472 = sPVb472(palm, 94702);
    DropPoints({P});
    if (!Eq(r472, L.ok472)) {
      sf22818(L.say472);
      return test(L.out472);
    }
    w1 = sPVb468();
    w2 = sPVb469();
    s = sf34170(object, palm, 537238);
  } else {
    if (!Eq(sPVb472(palm, object), L.ok472)) {
      sf22818(L.say472);
      return test(L.out472);
    }
    w1 = sPVb468();
    w2 = sPVb469();
    if (!Eq(sPVb473(palm, object), L.ok473)) {
      sf22818(L.say473);
      return test(L.out473);
    }
    s = sPVb467();
  }
  TraceTwo(L.traceU, u1, u2);
  TraceTwo(L.traceE, e1, e2);
  TraceTwo(L.traceW, w1, w2);
  sfTrCRLF();
  sfTrWord(L.traceT);
  sfTrReal(s);
  if (L.aimPoint) {
    if (LtReal(sfAbs(s), L.tol) && Lt(counter, limit)) s = L.small7;
    if (LtReal(sfAbs(s), L.tol) && Ge(counter, limit)) return finish();
  }
  if (Le(counter, sfminus(limit, L.margin))) {
    sfTrCRLF();
    sfTrWord(L.traceCount);
    sfTrNum(counter);
  }
  counter = sfplus(counter, L.step);
  sf21422(r, 106421, counter);
  if (Ge(counter, limit)) {
    Store(r, kStage, finished);
    if (L.aimPoint) {
      sfTrCRLF();
      sfTrWord(537772);
      sfTrNum(counter);
    }
  }
  const double angles[7] = {u2, u1, e2, e1, w2, w1, s};
  const double parts[7] = {A, A, B, B, palm, palm, palm};
  double objs[7];
  std::vector<double> made;
  for (int k = 0; k < 6; k++) made.push_back(sfNewRing());
  if (L.aimPoint) {
    for (int k = 0; k < 6; k++) objs[k] = made[k];
    objs[6] = r;
  } else {
    objs[0] = r;
    for (int k = 1; k < 7; k++) objs[k] = made[k - 1];
    if (Lt(counter, L.classifyBelow)) {
      static const double marks[7] = {0, 530370, 529607, 528036, 525565, 529846, 524472};
      int first = -1;
      for (int k = 0; k < 7 && first < 0; k++)
        if (GeReal(sfAbs(angles[k]), L.tol)) first = k;
      if (first >= 1) {
        objs[0] = objs[first];
        objs[first] = r;
        sfTrCRLF();
        sfTrWord(marks[first]);
      }
    }
  }
  sfTrCRLF();
  sfTrWord(L.traceSlot);
  sfTrNum(L.aimPoint ? r : objs[0]);
  for (int k = 0; k < 7; k++) {
    if (!Among(counter, S[k].append)) continue;
    if (L.aimPoint && k == 6) sfRemoveVal(r, kTaskList);
    sfApndVal(objs[k], kTaskList);
  }
  sfUniqAry(kTaskList);
  for (int k = 0; k < 7; k++)
    if (Among(counter, S[k].candidate)) sf31584(parts[k], S[k].kind, angles[k], angles[k], objs[k], S[k].last);
  return test(L.ran);
}

}  // namespace reach_orient_steps

double sf34190(double v1) {
  VORN_ENTER(reach_orient_steps, 34190, v1);
  const StepLits L{oVC(537802), oVC(537698), oVC(537654), oVC(537620), oVC(537642), oVC(537626), oVC(537603),
                   oVC(537601), oVC(537581), oVC(537571), oVC(537546), oVC(537558), oVC(537557), oVC(537466),
                   oVC(537487), oVC(537506), 0.0,         0.0,         oVC(537649), oVC(537758), oVC(10289),
                   0.0,         oVC(538622), oVC(538680), 537651,      537766,      537687,      537669,
                   537588,      537513,      537615,      537677,      537653,      537691,      537754,
                   538592,      537511,      537503,      0.0,         true};
  const Slot S[7] = {
      {{oVC(537783)}, {oVC(538439)}, oVC(538396), oVC(538375)},
      {{oVC(537834)}, {oVC(538328)}, oVC(538298), oVC(538235)},
      {{oVC(538040), oVC(538247)}, {oVC(538211), oVC(538176)}, oVC(538163), oVC(538123)},
      {{oVC(538290), oVC(538369)}, {oVC(538102), oVC(538081)}, oVC(538031), oVC(538023)},
      {{oVC(538441), oVC(538522), oVC(538609)}, {oVC(537994), oVC(537955), oVC(537940)}, oVC(537900), oVC(537856)},
      {{oVC(538677), oVC(538668), oVC(538637)}, {oVC(537843), oVC(537717), oVC(537742)}, oVC(537800), oVC(537903)},
      {{oVC(538575), oVC(538548), oVC(538505), oVC(538483)},
       {oVC(538126), oVC(538258), oVC(538313), oVC(538406)},
       oVC(538466),
       oVC(538555)},
  };
  return Leave(Step(v1, L, S));
}

double sf34213(double v1) {
  VORN_ENTER(reach_orient_steps, 34213, v1);
  const StepLits L{oVC(527532), oVC(527546), oVC(528921), oVC(526935), oVC(527560), oVC(530625), 0.0,
                   0.0,         oVC(524952), oVC(527286), oVC(529205), oVC(525167), oVC(528701), oVC(527092),
                   oVC(526310), oVC(526060), oVC(525060), oVC(525796), 0.0,         oVC(526282), oVC(10289),
                   oVC(525540), oVC(527965), oVC(526385), 528671,      530282,      526296,      527296,
                   530411,      525657,      529407,      525907,      526157,      529000,      526202,
                   525457,      528617,      526185,      528532,      false};
  const Slot S[7] = {
      {{oVC(530551)}, {oVC(526496)}, oVC(526637), oVC(528315)},
      {{oVC(528715)}, {oVC(526735)}, oVC(526500), oVC(530065)},
      {{oVC(527135), oVC(528500)}, {oVC(525701), oVC(528097)}, oVC(526517), oVC(524937)},
      {{oVC(529332), oVC(526262)}, {oVC(526140), oVC(528190)}, oVC(526610), oVC(525875)},
      {{oVC(525290), oVC(524699), oVC(525465)}, {oVC(527177), oVC(526750), oVC(528982)}, oVC(527651), oVC(524940)},
      {{oVC(529746), oVC(530586), oVC(526082)}, {oVC(529221), oVC(524459), oVC(528227)}, oVC(529930), oVC(525732)},
      {{oVC(524502), oVC(525545), oVC(526402), oVC(526420)},
       {oVC(530529), oVC(529656), oVC(525971), oVC(524817)},
       oVC(529702),
       oVC(526200)},
  };
  return Leave(Step(v1, L, S));
}
