// The palm orientation operation (sf32280): in three phases, one per call,
// the palm is turned to face an object, each turn a candidate rotation
// linked back to the palm record; a turn within the tolerance makes no
// candidate but still ends its phase. And its parent operation (sf33939
// makes the parent record, sf33950 is its step).
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace palm_orient {

using namespace library;

// Axis point p + o of the block of object obj to the trace after its word.
inline void TraceAxis(double word, double obj, double p, double o) {
  sfGetAxisXYZ(Get(obj, kBlockNumber), p, o);
  double x = sfResX(), y = sfResY(), z = sfResZ();
  sfTrWord(word);
  sfTrReal(x);
  sfTrReal(y);
  sfTrReal(z);
}

}  // namespace palm_orient

double sf32280(double v1, double v2, double v3) {
  VORN_ENTER(palm_orient, 32280, v1, v2, v3);
  const double tol = oVC(530307), none = oVC(530312), fresh = oVC(530340), ok472 = oVC(530448),
               ok473 = oVC(530741), bad473 = oVC(530776);
  const double k1 = oVC(530493), val1 = oVC(530498), last1 = oVC(530505), skip1 = oVC(530482);
  const double k2 = oVC(530543), val2 = oVC(530548), last2 = oVC(530577), skip2 = oVC(530510);
  const double k3 = oVC(530818), val3 = oVC(530842), last3 = oVC(530847), skip3 = oVC(530809);
  const double goOn = 164316, finished = 106662, failedWord = 473337;
  if (Eq(v1, none)) {
    sf22818(530322);
    return Leave(failedWord);
  }
  double L = Ring();
  auto cleanUp = [&](double r) {
    sf18500(v1, 530473);
    sf18500(v1, 530479);
    sf21422(v1, kResult, r);
    sfTrCRLF();
    sfTrWord(530869);
    sf22805(r);
    Drop(L);
    return Leave(r);
  };
  auto next = [&](double state) {
    sf21422(v1, kStage, state);
    Drop(L);
    return Leave(goOn);
  };
  sf32433(v1);
  if (oifret == 1) {
    sfTrCRLF();
    sfTrWord(530329);
    return cleanUp(failedWord);
  }
  double state = sf32199(v1);
  sfTrCRLF();
  sfTrWord(530338);
  sfTrWord(state);
  sfTrWord(v2);
  sfTrWord(v3);
  if (Eq(state, finished)) return cleanUp(finished);
  if (Eq(state, 530349)) {
    double w1 = sf32359(v2, Get(v1, 106778));
    if (!GtReal(sfAbs(w1), tol)) {
      g88857 = skip2;
    } else {
      double palm = Get(v1, 530473);
      sfTrCRLF();
      sfTrWord(530541);
      sfTrWord(palm);
      sf31584(palm, k2, val2, w1, v1, last2);
    }
    return next(530355);
  }
  if (Eq(state, 530355)) {
    double palm = Get(v1, 530473), object = Get(v1, 530479);
    sfTrWord(530599);
    sfTrWord(palm);
    sfTrWord(object);
    sfTrNum(object);
    sfBlkCenter(object);
    sfTrWord(530634);
    sfTrReal(sfResX());
    sfTrReal(sfResY());
    sfTrReal(sfResZ());
    sfDelAtr(v1, 106778);
    sfDelAtr(v1, 106800);
    double r = sPVb473(palm, object);
    sfTrWord(530651);
    sfTrNum(r);
    TraceAxis(530688, kLowerArm, oVC(530653), oVC(530675));
    TraceAxis(530734, kPalm, oVC(530690), oVC(530699));
    if (!Eq(r, ok473)) {
      sfTrWord(530774);
      g88857 = bad473;
      return cleanUp(failedWord);
    }
    double t = sPVb467();
    sfTrWord(530802);
    sfTrReal(t);
    t = sf32359(palm, t);
    if (!GtReal(sfAbs(t), tol))
      g88857 = skip3;
    else
      sf31584(palm, k3, val3, t, v1, last3);
    return next(finished);
  }
  if (!Eq(state, fresh)) sf22818(530378);
  sfApndVal(v1, kTaskList);
  sfUniqAry(kTaskList);
  sf24208(v2, L);
  sf19567(v1, 471509, L);
  sfTrWord(530393);
  sf22812(L);
  sfTrWord(kEnd);
  sfTrWord(530401);
  sfTrWord(v2);
  sfTrWord(v3);
  sfTrNum(v3);
  TraceAxis(530426, kPalm, oVC(530405), oVC(530410));
  double r = sPVb472(v2, v3);
  sfTrWord(530446);
  sfTrNum(r);
  if (!Eq(r, ok472)) {
    sfTrWord(530460);
    return cleanUp(failedWord);
  }
  double w1 = sPVb468(), w2 = sPVb469();
  sfTrWord(530466);
  sfTrReal(w1);
  sfTrReal(w2);
  sf21422(v1, 530473, v2);
  sf21422(v1, 530479, v3);
  sf21422(v1, 106778, w1);
  sf21422(v1, 106800, w2);
  double f2 = sf32359(v2, Get(v1, 106800));
  if (!GtReal(sfAbs(f2), tol))
    g88857 = skip1;
  else
    sf31584(v2, k1, val1, f2, v1, last1);
  return next(530349);
}

double sf33939(double v1, double v2) {
  VORN_ENTER(palm_orient, 33939, v1, v2);
  const double result = oVC(527637);
  sfTrCRLF();
  sfTrWord(527112);
  sf22805(v1);
  sf22805(v2);
  double p = sf33243(kPalm);
  sfTrWord(527237);
  sfTrNum(p);
  DropPoints({p});
  double R = sfNewRing();
  if (CodeOf(R) == 0) return Leave(result);
  Store(R, kTaskMark, kTaskMark);
  Store(R, kTaskKind, 527487);
  sfApndVal(R, kTaskList);
  sfUniqAry(kTaskList);
  sf33950(R, v1, v2);
  return Leave(result);
}

double sf33950(double v1, double v2, double v3) {
  VORN_ENTER(palm_orient, 33950, v1, v2, v3);
  const double fresh = oVC(525601);
  const double goOn = 164316, finished = 106662, failedWord = 473337, running = 525349;
  double state = Get(v1, kStage);
  sfTrCRLF();
  sfTrWord(472762);
  sfTrWord(state);
  if (Eq(state, running)) {
    double r = Get(v1, kResult);
    if (Eq(r, failedWord) || Eq(r, finished)) {
      sf21422(v1, kResult, r);
      return Leave(r);
    }
    sf22818(527006);
    return Leave(failedWord);
  }
  if (!Eq(state, fresh)) sf22818(471437);
  double R = sfNewRing();
  if (CodeOf(R) == 0) return Leave(failedWord);
  sf32410(v1, R, 472834, running);
  double r = sf32280(R, v2, v3);
  if (Eq(r, failedWord)) {
    sfTrCRLF();
    sfTrWord(525131);
    sf21422(v1, kResult, failedWord);
    return Leave(failedWord);
  }
  return Leave(goOn);
}
