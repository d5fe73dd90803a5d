// The arm reach operation (sf32270): in four phases the upper segment b and
// the lower segment c of an arm are turned toward a target point, each turn a
// candidate rotation linked back to the reach record; a phase whose angle is
// within the tolerance makes no candidate and the next phase runs at once.
// And its parent operation: reach an object with the arm that ends in a
// given palm (sf33959 makes the parent record, sf33967 is its step).
//
// Where the generation level lies between the two level literals nothing
// chooses the reach built-in's candidate count and index: they are 0 then,
// not values left from elsewhere.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace reach_phases {

using namespace library;

// One phase's candidate: kind, value and last literals, the value given to
// global 88857 when the phase is skipped, and the state set after it.
struct Phase {
  double kind, value, last, skipped, next;
};

// Axis point p + o of the block of object obj to the trace after its word.
inline void TraceAxis(double word, double obj, double p, double o, bool backup = false) {
  double n = Get(obj, kBlockNumber);
  if (backup)
    sPVb482(n, p, o);
  else
    sfGetAxisXYZ(n, p, o);
  double x = sfResX(), y = sfResY(), z = sfResZ();
  sfTrWord(word);
  sfTrReal(x);
  sfTrReal(y);
  sfTrReal(z);
}

// A point to the trace: its word, the point as a number, and its
// coordinates.
inline void TracePoint(double word, double p) {
  sfTrWord(word);
  sfTrNum(p);
  sfTrReal(sfPoiX(p));
  sfTrReal(sfPoiY(p));
  sfTrReal(sfPoiZ(p));
}

}  // namespace reach_phases

double sf32270(double v1, double v2, double v3, double v4) {
  VORN_ENTER(reach_phases, 32270, v1, v2, v3, v4);
  const double tol = oVC(522786), none = oVC(521504), fresh = oVC(522981), noB = oVC(524195),
               noC = oVC(520819), reachFailed = oVC(522144), lowLevel = oVC(524292), highLevel = oVC(524223),
               lowCount = oVC(524269), lowIndex = oVC(524252);
  const Phase P[4] = {
      {oVC(524370), oVC(524323), oVC(524301), oVC(524030), 523013},
      {oVC(524274), oVC(524250), oVC(524220), oVC(524306), 522654},
      {oVC(523069), oVC(522771), oVC(522623), oVC(521634), 521315},
      {oVC(524363), oVC(524311), oVC(524296), oVC(524393), 106662},
  };
  const double goOn = 164316, finished = 106662, failedWord = 473337;
  double L = Ring();
  double result = failedWord;
  sfTrCRLF();
  sfTrWord(522615);
  sfTrWord(471531);
  sfTrWord(v2);
  sfTrWord(v3);
  sfTrNum(v1);
  auto leave = [&](double r) {
    Drop(L);
    return Leave(r);
  };
  if (Eq(v1, none)) {
    sf22818(521600);
    return leave(failedWord);
  }
  // The stop test before a phase: true when the operation is to stop.
  auto stopped = [&](double word) {
    sf32433(v1);
    if (oifret != 1) return false;
    sfTrCRLF();
    sfTrWord(word);
    return true;
  };
  auto cleanUp = [&](double r) {
    sfTrWord(524245);
    sfTrWord(524208);
    sfTrNum(Get(522966, 106830));
    sf18500(v1, 523630);
    sf18500(v1, 523780);
    sfDelAtr(v1, 106778);
    sfDelAtr(v1, 106800);
    sf21422(v1, kResult, r);
    TraceAxis(522765, kLowerArm, oVC(524198), oVC(521573));
    sfTrWord(522224);
    sf22805(r);
    return leave(r);
  };
  // The candidate of phase k for part `part` and angle `angle`.
  auto candidate = [&](int k, double part, double angle) {
    sf31584(part, P[k].kind, P[k].value, angle, v1, P[k].last);
    sf21422(v1, kStage, P[k].next);
    return leave(goOn);
  };
  if (stopped(522865)) return cleanUp(result);
  double state = Get(v1, kStage);
  sfTrCRLF();
  sfTrWord(522490);
  sfTrWord(state);
  sfTrNum(v1);
  int phase = 0;
  if (Eq(state, fresh))
    phase = 0;
  else if (Eq(state, 523013))
    phase = 1;
  else if (Eq(state, 522654))
    phase = 2;
  else if (Eq(state, 521315))
    phase = 3;
  else if (Eq(state, finished))
    return cleanUp(finished);
  else
    sf22818(522904);
  if (phase == 0) {
    sfTrWord(520803);
    sfApndVal(v1, kTaskList);
    sfUniqAry(kTaskList);
    sf24208(v2, L);
    sf19567(v1, 471509, L);
    sfTrWord(524378);
    sf22812(L);
    sfTrWord(kEnd);
    TracePoint(524316, v4);
    double x = sfPoiX(v4), y = sfPoiY(v4), z = sfPoiZ(v4);
    double count = 0.0, index = 0.0;
    if (Lt(g90695, lowLevel)) {
      count = lowCount;
      index = lowIndex;
    } else if (Ge(g90695, highLevel)) {
      count = g88383;
      index = g88389;
    }
    double nb = Get(v2, kBlockNumber), nc = Get(v3, kBlockNumber);
    if (Eq(nb, noB) || Eq(nc, noC)) {
      sfTrWord(523006);
      return cleanUp(result);
    }
    double r = sPVb470(nb, nc, x, y, z, count, index);
    sfTrWord(521847);
    sfTrNum(r);
    if (Eq(r, reachFailed)) {
      sfTrWord(523337);
      return cleanUp(result);
    }
    double u1 = sf32359(v2, sPVb468()), u2 = sf32359(v2, sPVb469());
    sfTrWord(522998);
    sfTrReal(u1);
    sfTrReal(u2);
    sfTrWord(v2);
    sf21422(v1, 523630, v2);
    sf21422(v1, 523780, v3);
    sf21422(v1, 106778, u1);
    sf21422(v1, 106800, u2);
    sf21422(v1, 106724, v4);
    TracePoint(523980, v4);
    if (GtReal(sfAbs(u2), tol)) return candidate(0, v2, u2);
    g88857 = P[0].skipped;
    phase = 1;
  }
  if (phase == 1) {
    sfTrWord(524242);
    sfTrWord(524201);
    sfTrNum(Get(462650, 106837));
    TraceAxis(522772, 462650, oVC(524209), oVC(524155));
    TraceAxis(522912, 462650, oVC(522881), oVC(522733));
    TraceAxis(523750, 462650, oVC(523021), oVC(522873));
    TraceAxis(524374, 462650, oVC(523800), oVC(523925));
    if (stopped(524324)) return cleanUp(result);
    double u1 = Get(v1, 106778);
    if (GtReal(sfAbs(u1), tol)) return candidate(1, Get(v1, 523630), u1);
    g88857 = P[1].skipped;
    phase = 2;
  }
  if (phase == 2) {
    sfTrWord(524157);
    sfTrWord(522647);
    sfTrNum(Get(462650, 106830));
    sfTrWord(522608);
    sf22812(kTaskList);
    sfTrWord(kEnd);
    TraceAxis(517213, 462650, oVC(522717), oVC(522569));
    TraceAxis(523945, 522966, oVC(523620), oVC(523745));
    TraceAxis(524327, 522966, oVC(523995), oVC(524387), true);
    TraceAxis(524222, kUpperArm, oVC(524309), oVC(524285));
    if (stopped(524186)) return cleanUp(result);
    double d = Get(v1, 106724);
    TracePoint(522929, d);
    double x = sfPoiX(d), y = sfPoiY(d), z = sfPoiZ(d);
    double c = Get(v1, 523780);
    sPVb471(Get(c, kBlockNumber), x, y, z);
    sfTrWord(523359);
    double e1 = sf32359(c, sPVb468()), e2 = sf32359(c, sPVb469());
    sfTrWord(521875);
    sfTrReal(e1);
    sfTrReal(e2);
    sf21422(v1, 106778, e1);
    sf21422(v1, 106800, e2);
    if (GtReal(sfAbs(e2), tol)) return candidate(2, c, e2);
    g88857 = P[2].skipped;
    phase = 3;
  }
  sfTrWord(523690);
  sfTrWord(523865);
  sfTrNum(Get(522966, 106837));
  if (stopped(524371)) return cleanUp(result);
  double e1 = Get(v1, 106778);
  if (GtReal(sfAbs(e1), tol)) return candidate(3, Get(v1, 523780), e1);
  g88857 = P[3].skipped;
  return cleanUp(finished);
}

double sf33959(double v1, double v2) {
  VORN_ENTER(reach_phases, 33959, v1, v2);
  const double result = oVC(529095);
  sfTrCRLF();
  sfTrWord(529015);
  sfTrWord(v1);
  sfTrWord(v2);
  double R = sfNewRing();
  if (CodeOf(R) == 0) return Leave(result);
  Store(R, kTaskMark, kTaskMark);
  sfTrWord(529050);
  sfTrNum(R);
  Store(R, kTaskKind, 529085);
  sfApndVal(R, kTaskList);
  sfUniqAry(kTaskList);
  sf33967(R, v1, v2);
  return Leave(result);
}

double sf33967(double v1, double v2, double v3) {
  VORN_ENTER(reach_phases, 33967, v1, v2, v3);
  const double fresh = oVC(525554), noY = oVC(525234), distance = oVC(525304);
  const double goOn = 164316, finished = 106662, failedWord = 473337, running = 525349;
  sfTrCRLF();
  sfTrWord(525639);
  sfTrNum(v1);
  sf22805(v2);
  sf22805(v3);
  double state = Get(v1, kStage);
  sfTrCRLF();
  sfTrWord(525589);
  sfTrWord(state);
  auto end = [&](double r) {
    sfTrCRLF();
    sfTrWord(526119);
    sf21422(v1, kResult, r);
    return Leave(r);
  };
  if (Eq(state, running)) {
    sfTrWord(525539);
    double r = Get(v1, kResult);
    sfTrWord(525939);
    sfTrWord(r);
    if (Eq(r, failedWord)) return end(failedWord);
    if (Eq(r, finished)) {
      sfTrWord(526474);
      double P = Get(v1, 106724);
      sf18500(v1, 106724);
      DropPoints({P});
      return end(finished);
    }
    sf22818(526374);
    return Leave(failedWord);
  }
  if (!Eq(state, fresh)) sf22818(525194);
  double X = 0.0, Y = noY;
  if (Eq(v2, kPalm)) {
    X = kUpperArm;
    Y = kLowerArm;
  } else if (Eq(v2, kOtherPalm)) {
    X = 525264;
    Y = 525179;
  }
  if (Eq(Y, noY)) return end(failedWord);
  double P = sf33988(Y, v3, distance);
  TracePoint(525604, P);
  sfTrWord(529885);
  sfTrWord(Y);
  sfTrWord(530125);
  sfTrWord(530125);
  sfTrWord(v3);
  sf21422(v1, 106724, P);
  double R = sfNewRing();
  if (CodeOf(R) == 0) return end(failedWord);
  sfTrWord(524524);
  sfTrNum(R);
  sf32410(v1, R, 473273, running);
  double r = sf32270(R, X, Y, P);
  if (Eq(r, failedWord)) {
    sfTrWord(525149);
    return end(failedWord);
  }
  return Leave(goOn);
}
