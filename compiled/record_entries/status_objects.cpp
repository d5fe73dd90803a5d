// Status objects and goal expansion.
//
// Small objects that carry a type word under 105040 and are marked as the end
// of their chain (104140). A goal object (type 133222) holds its goal word
// under 168878 and is expanded into two sub-goals hung on it under the link
// attribute 104685; a decided goal holds its verdict (103510 yes, 90337 no)
// under 100296.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/entry_steps.h"

namespace status_objects {

using namespace entry_steps;

// Hangs a new sub-goal with goal word g on goal a.
inline void SubGoal(double a, double g) {
  double S = sfNewRing();
  if (CodeOf(S) == 0) return;
  Store(a, 104685, S);
  Store(S, 105040, 133222);
  Store(S, 168878, g);
}

inline bool IsVerdict(double r) {
  sfOr(sfEqint(r, 103510), sfEqint(r, 90337));
  return oifret == 1;
}

}  // namespace status_objects

double sf18645(double v1) {
  VORN_ENTER(status_objects, 18645, v1);
  const double weight = oVC(166618);
  double N = sfNewRing();
  if (CodeOf(N) != 0) {
    Store(N, 97737, v1);
    Store(N, 105040, 98614);
    Store(N, 104140, 104140);
    Store(N, 126028, 129373);
    Store(N, 108547, weight);
  }
  return Leave(N);
}

double sf18654(double v1) {
  VORN_ENTER(status_objects, 18654, v1);
  double N = sfNewRing();
  if (CodeOf(N) != 0) {
    Store(N, 166393, v1);
    Store(N, 105040, 112351);
    Store(N, 104140, 104140);
  }
  return Leave(N);
}

double sf18662(double v1) {
  VORN_ENTER(status_objects, 18662, v1);
  double N = sfNewRing();
  if (CodeOf(N) != 0) {
    Store(N, 105040, 133222);
    Store(N, 104140, 104140);
    Store(N, 168878, v1);
  }
  return Leave(N);
}

double sf18677(double v1) {
  VORN_ENTER(status_objects, 18677, v1);
  const double noGoal = oVC(164575), noWord = oVC(167583);
  double r7s = 90337;
  if (Eq(v1, noGoal)) {
    sfPrtWord(167533);
  } else {
    double t = Get(v1, 168878);
    if (Eq(t, noWord)) {
      sfPrtWord(168410);
    } else if (Eq(t, 168435)) {
      Store(v1, 112378, 94253);
      SubGoal(v1, 168495);
      SubGoal(v1, 168570);
      r7s = 111237;
    } else if (Eq(t, 168495)) {
      Store(v1, 112378, 94253);
      SubGoal(v1, 168600);
      SubGoal(v1, 168620);
      r7s = 111237;
    } else {
      sfPrtWord(168680);
    }
  }
  return Leave(r7s);
}

double sf18669(double v1) {
  VORN_ENTER_ANSWER(status_objects, 18669, v1);
  const double noWord = oVC(167070), rNoWord = oVC(165200);
  double t = Get(v1, 168878);
  if (Eq(t, noWord)) {
    sfPrtWord(168492);
    r7s = rNoWord;
  } else {
    double r = sf22015(t);
    if (!IsVerdict(r)) r = sf18677(v1);
    if (IsVerdict(r)) {
      Store(v1, 100296, r);
      r7s = 127809;
    } else {
      r7s = 111237;  // expanded
    }
  }
  return Leave(r7s);
}

double sf18692(double v1) {
  VORN_ENTER_ANSWER(status_objects, 18692, v1);
  const double rOther = oVC(166433);
  if (!Eq(Get(v1, 126028), 133935)) {
    sf21387(v1);
    double C = Ring();
    sf18727(v1, C);
    Walk(C, [&](double x) {
      Delete(x, 105040, 103635);
      Store(x, 105040, 98614);
    });
    Drop(C);
    r7s = 111237;
  } else {
    double s = Get(v1, 168358);
    if (Eq(s, 167139)) {
      r7s = 127809;
    } else if (Eq(s, 167163)) {
      Store(v1, 100296, sf18700(v1));
      r7s = 127809;
    } else {
      sfPrtWord(167239);
      r7s = rOther;
    }
  }
  return Leave(r7s);
}
