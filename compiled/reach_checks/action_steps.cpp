// Recorded turn and move steps of an action item. The item (TLan global
// 86889) keeps its start time under 630804, the object of each step under
// 643353 and four numbers per step under 643526 (time, axis or kind word,
// first value, second value); the i-th object belongs to the i-th group of
// four. Both lists only grow and are stored again whole on every append.
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/range_records/range_records.h"
#include "compiled/show_steps/show_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace action_steps {

using library::Drop;
using library::Eq;
using library::Ring;
using library::Store;
using library::Values;

constexpr double kStart = 630804, kObjects = 643353, kNumbers = 643526;

// A trace line under the step selector (TLan global 86707): the label word
// on a new line while the selector holds the switch cell's value.
inline bool StepTrace(double sw, double label) {
  if (!Eq(g86707, sw)) return false;
  sfTrCRLF();
  sfTrWord(label);
  return true;
}

}  // namespace action_steps

double sf47013(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(action_steps, 47013, v1, v2, v3, v4, v5, v6, v7);
  const double smallOn = oVC(980625), newList = oVC(983625), res = oVC(982713);
  const double trTop = oVC(983956), trArgs = oVC(979125);
  const double trSmall = oVC(980419), trNew = oVC(981088), trA = oVC(980757), trObjs = oVC(986307);
  const double trB = oVC(986267), trNums = oVC(980382), trEnd = oVC(981963);
  if (StepTrace(trTop, 978875)) sfTrNum(sfTzmx());
  if (StepTrace(trArgs, 980375)) {
    sf22805(v1);
    for (double x : {v2, v3, v4, v5, v6, v7}) sfTrReal(x);
  }
  double A = Ring(), B = Ring();
  double u2 = v6;
  if (Eq(g630539, smallOn)) {
    sfLtReal(sfAbs(u2), g630839);
    if (oifret == 1) {
      sf52998(982375, v5, u2, v4, v3);
      u2 = sfmulti(v5, g633452);
    }
  }
  if (StepTrace(trSmall, 980838)) sfTrNum(sfTzmx());
  if (Eq(v7, newList)) {
    sf18500(v1, kObjects);
    sfDelAtr(v1, kNumbers);
    sfDelAtr(v1, kStart);
    Store(v1, kStart, v2);
  }
  if (StepTrace(trNew, 976149)) sfTrNum(sfTzmx());
  if (CodeOf(A) != 0 && CodeOf(B) != 0) {
    Values(v1, kObjects, A);
    sfApndVal(v3, A);
    if (StepTrace(trA, 986297)) sfTrNum(sfRingLen(A));
    sf18500(v1, kObjects);
    // One value per step, also when a step moves an object that an earlier
    // step moved: each value gets a cell of its own, so a repeated object
    // is not folded into the value already stored.
    library::Walk(A, [&](double x) {
      NewCellSw = 1;
      Store(v1, kObjects, x);
      NewCellSw = 0;
    });
    if (StepTrace(trObjs, 986272)) sfTrNum(sfTzmx());

    library::NumberCopy(v1, kNumbers, B);
    sfApndNum(v2, B);
    sfApndNum(v4, B);
    sfApndNum(v5, B);
    sfApndNum(u2, B);
    if (StepTrace(trB, 981382)) sfTrNum(sfRingLen(B));
    sfDelAtr(v1, kNumbers);
    sf19574(v1, kNumbers, B);
    if (StepTrace(trNums, 978882)) sfTrNum(sfTzmx());
  }
  Drop(A);
  Drop(B, true);
  if (StepTrace(trEnd, 982963)) sfTrNum(sfTzmx());
  return Leave(res);
}

double sf38207(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(action_steps, 38207, v1, v2, v3, v4, v5, v6);
  const double res = oVC(980600), mode = oVC(982224);
  const double trItem = oVC(983298), trStep = oVC(983199), trTime = oVC(981850), trNew = oVC(988431);
  if (StepTrace(trItem, 983280)) {
    sf22805(v1);
    sf22805(g86889);
  }
  if (StepTrace(trStep, 979975)) {
    sf22805(v4);
    sfTrReal(v5);
    sfTrReal(v6);
  }
  const double latest = sf38216(v1);
  if (StepTrace(trTime, 982305)) {
    sfTrReal(latest);
    sfTrReal(v2);
  }
  double time = sfplus(latest, v2);
  if (StepTrace(trNew, 980610)) {
    sf22805(v1);
    sfTrWord(670716);
    sfTrReal(time);
    sf22805(v4);
    sfTrReal(v5);
    sfTrReal(v6);
  }
  sf47013(v1, time, v3, v4, v5, v6, mode);
  return Leave(res);
}

double sf47153(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(action_steps, 47153, v1, v2, v3, v4, v5);
  const double none = oVC(983725), first = oVC(984350), noSecond = oVC(973857);
  const double trOn = oVC(982225);
  if (StepTrace(trOn, 983475)) {
    sfTrReal(v1);
    sfTrNum(g86889);
    sfTrNum(g641599);
  }
  if (!Eq(g86889, none)) {
    if (Eq(g641599, first)) sf38207(g86889, v1, v2, v3, v4, v5);
    if (!Eq(g641599, noSecond)) sf47181(g641599, v1, v2, v3, v4, v5);
  }
  return Leave(0.0);
}

double sf56562(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_ENTER_WORD(56562, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  const double res = oVC(982308), mode = oVC(987410);
  const double k1 = oVC(987406), k2 = oVC(978808), k3 = oVC(981433);
  sf47013(v1, v3, v2, k1, v4, v7, mode);
  sf47013(v1, v3, v2, k2, v5, v8, mode);
  sf47013(v1, v3, v2, k3, v6, v9, mode);
  return Leave(res);
}

double sf56591(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(action_steps, 56591, v1, v2, v3, v4, v5, v6);
  const double res = oVC(987391), none = oVC(987368);
  const double trArgs = oVC(987355), trNew = oVC(987373);
  if (StepTrace(trArgs, 987366)) {
    sfTrReal(v1);
    sf22805(v2);
    for (double x : {v3, v4, v5, v6}) sfTrReal(x);
  }
  if (!Eq(g86889, none)) {
    double item = g86889;
    double time = sfplus(sf38216(item), v1);
    if (StepTrace(trNew, 987384)) {
      sfTrNum(g684441);
      sfTrNum(g86889);
      sfTrReal(time);
    }
    sf56562(item, v2, time, v3, v4, v5, v3, v4, v5);
  }
  return Leave(res);
}

double sf56571(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(action_steps, 56571, v1, v2, v3, v4, v5, v6, v7);
  const double res = oVC(988132), mode = oVC(988219);
  const double kPxy = oVC(988228), kPz = oVC(987809), pz2 = oVC(988186);
  const double kQxy = oVC(987952), kQz = oVC(987781), qz2 = oVC(988430);
  const double kV = oVC(987814);
  const double trP = oVC(987994), trQ = oVC(988152);
  const double px = sfPoiX(v4), py = sfPoiY(v4), pz = sfPoiZ(v4);
  const double qx = sfPoiX(v5), qy = sfPoiY(v5), qz = sfPoiZ(v5);
  if (StepTrace(trP, 988045)) {
    sfTrReal(px);
    sfTrReal(py);
    sfTrReal(pz);
  }
  if (StepTrace(trQ, 987434)) {
    sfTrReal(qx);
    sfTrReal(qy);
    sfTrReal(qz);
  }
  sf47013(v1, v3, v2, kPxy, px, py, mode);
  sf47013(v1, v3, v2, kPz, pz, pz2, mode);
  sf47013(v1, v3, v2, kQxy, qx, qy, mode);
  sf47013(v1, v3, v2, kQz, qz, qz2, mode);
  sf47013(v1, v3, v2, kV, v6, v6, mode);
  return Leave(res);
}

double sf56602(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(action_steps, 56602, v1, v2, v3, v4, v5, v6);
  const double res = oVC(987662), none = oVC(987738);
  const double trArgs = oVC(987753), trNew = oVC(987732);
  if (StepTrace(trArgs, 987733)) {
    sfTrReal(v1);
    sf22805(v2);
    sf26428(v3);
    sf26428(v4);
    sfTrReal(v5);
    sfTrReal(v6);
  }
  if (!Eq(g86889, none)) {
    double item = g86889;
    double time = sfplus(sf38216(item), v1);
    if (StepTrace(trNew, 987692)) {
      sfTrNum(g684441);
      sfTrNum(g86889);
      sfTrReal(time);
    }
    sf56571(item, v2, time, v3, v4, v5, v5);
  }
  return Leave(res);
}
