// The two-arm reach process: the creator fills and registers the record and
// runs the first step; the step word checks its arguments, ends the process
// at its step limit or when the reach step reports failure or completion,
// and otherwise moves the whole process onto the newest rotation record;
// the reach step works out on the saved world the turns of the upper link,
// the lower link and the hand that bring the hand nearer to the target,
// puts the world back, and turns every turn large enough into a candidate
// record on a new rotation ring of the list of word 89063.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace two_arm_reach {

using namespace library;

constexpr UL kStepCount = 87948, kAction = 579714, kNextStep = 646475;
// The creator's values, in its order.
constexpr UL kState[8] = {579499, 579649, 562479, 88008, 88014, 87935, 87942, 88049};
enum Slot { kA, kB, kC, kD, kE, kF, kG, kN };

// A trace line opened while global 87910 holds the cell's value.
inline bool TraceLine(UL cell, UL word) {
  if (!Eq(g87910, oVC(cell))) return false;
  sfTrCRLF();
  sfTrWord(word);
  return true;
}

// A refusal of the reach step: its message with its kind, the object
// traced.
inline double Refuse(double word, UL kind, double x, UL result) {
  sf35851(word, oVC(kind));
  sf22805(x);
  return oVC(result);
}

// The two result angles of the last arm built-in, brought into range.
struct Angles {
  double p, q;
};
inline Angles Turns() { return Angles{sf36237(sPVb468()), sf36237(sPVb469())}; }

// One of the seven changes: its trial rotation, magnitude cells and record.
struct Change {
  UL c1, c2, sel, note;
};
constexpr Change kChanges[7] = {{650275, 650269, 646235, 648094}, {650239, 650244, 646491, 647062},
                                {650237, 650216, 647457, 646306}, {650227, 650213, 647205, 646054},
                                {650205, 650193, 642731, 648028}, {650197, 650184, 646795, 642561},
                                {650188, 650180, 647666, 648237}};

}  // namespace two_arm_reach

double sf36218(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_STANDIN(36218, v1, v2, v3, v4, v5, v6, v7, v8);
  using namespace two_arm_reach;
  const double p = sfNewRing();
  const double vals[8] = {v1, v2, v3, v4, v5, v6, v7, v8};
  for (int k = 0; k < 8; k++) Store(p, kState[k], vals[k]);
  sf36868(g89965, p);
  return sf36229(p);
}

double sf36229(double v1) {
  VORN_ENTER(two_arm_reach, 36229, v1);
  g87782 = v1;
  double s[8];
  for (int k = 0; k < 8; k++) s[k] = Get(v1, kState[k]);
  const double held = Get(v1, kHeldWord);
  double n = Get(v1, kStepCount);
  if (TraceLine(646950, 630659)) sf22805(held);
  if (TraceLine(647706, 647105)) {
    sfTrNum(v1);
    for (int k = kA; k <= kC; k++) sfTrWord(s[k]);
  }
  if (TraceLine(647355, 646079)) {
    sfTrNum(s[kD]);
    sfTrReal(s[kE]);
  }
  if (TraceLine(647329, 646803)) {
    for (double x : {s[kF], s[kG], s[kN], n}) sfTrNum(x);
  }
  const struct {
    int slot;
    UL none, word, kind, result;
  } checks[3] = {{kA, 646553, 648178, 648428, 642101},
                 {kB, 645402, 646027, 646652, 647236},
                 {kC, 645645, 641441, 646260, 645178}};
  for (const auto& c : checks) {
    if (!Eq(s[c.slot], oVC(c.none))) continue;
    sf35851(c.word, oVC(c.kind));
    return Leave(oVC(c.result));
  }
  if (!Ge(n, s[kN])) {
    n = sfplus(n, oVC(10289));
    if (Eq(g87910, oVC(648204))) sf34265(s[kA], s[kB], s[kC]);
    const double r = sf36206(s[kA], s[kB], s[kC], s[kD], s[kE], s[kF], s[kG]);
    if (TraceLine(647079, 627964)) sfTrNum(r);
    if (Eq(r, oVC(646579))) {
      sf35851(641736, oVC(647375));
    } else if (!Eq(r, oVC(645674))) {
      sf35802(v1);
      if (TraceLine(647324, 633806)) sfTrNum(r);
      for (int k = 0; k < 8; k++) Store(r, kState[k], s[k]);
      Store(r, kHeldWord, held);
      Store(r, kStepCount, n);
      Store(r, kAction, kNextStep);
      return Leave(r);
    }
  }
  sf36878(v1);
  sf35802(v1);
  sf36859(s[kB], s[kA], s[kC]);
  if (TraceLine(647051, 642587)) sfTrNum(n);
  return Leave(oVC(648227));
}

double sf36206(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(two_arm_reach, 36206, v1, v2, v3, v4, v5, v6, v7);
  const double t = oVC(650223), u = oVC(650283);
  if (TraceLine(650290, 650320)) {
    for (double x : {v1, v2, v3}) sfTrWord(x);
    sfTrReal(v4);
    sfTrReal(v5);
  }
  const double l = FirstHolder(v1, kLink);
  if (Eq(l, oVC(650322))) return Leave(Refuse(650338, 650340, v1, 650351));
  const double up = FirstHolder(l, kLink);
  if (Eq(up, oVC(650356))) return Leave(Refuse(650372, 650382, l, 650389));
  sfTrCRLF();
  sfTrWord(650417);
  sf22805(up);
  sf22805(l);
  const double na = Get(v1, kBlockNumber), nl = Get(l, kBlockNumber), nu = Get(up, kBlockNumber);
  if (Eq(na, oVC(650423))) return Leave(Refuse(650445, 650448, v1, 650458));
  if (Eq(nl, oVC(650466))) return Leave(Refuse(650480, 650485, l, 650490));
  if (Eq(nu, oVC(650492))) return Leave(Refuse(650507, 650508, up, 650510));
  const double p = sf34125(v2, v3);
  const double x = sfPoiX(p), y = sfPoiY(p), z = sfPoiZ(p);
  DropPoint(p);
  if (Eq(g87910, oVC(650519))) {
    sfTrCRLF();
    sfTrCRLF();
    sfTrCRLF();
    sfTrWord(650529);
    for (double c : {x, y, z}) sfTrReal(c);
  }
  if (TraceLine(650531, 650541)) {
    for (double o : {up, l, v1}) sfTrWord(o);
  }
  if (Eq(g88073, oVC(650543))) {
    sfTrCRLF();
    sfTrWord(650553);
    for (double c : {x, y, z}) sfTrReal(c);
  }
  sPVb424();
  sfTrCRLF();
  sfTrWord(650569);
  for (double c : {x, y, z}) sfTrReal(c);
  const double way = sPVb470(nu, nl, x, y, z, v4, v5);
  sfTrCRLF();
  sfTrWord(650582);
  sfTrNum(way);
  if (Eq(way, oVC(650584))) {
    sfTrCRLF();
    if (Eq(g88289, oVC(650589))) sf22818(650561);
    sPVb426();
    return Leave(oVC(650574));
  }
  const Angles upper = Turns();
  sf32332(up, oVC(650564), upper.q);
  sf32332(up, oVC(650476), upper.p);
  if (TraceLine(650456, 650447)) {
    sfTrReal(upper.q);
    sfTrReal(upper.p);
  }
  sPVb471(nl, x, y, z);
  const Angles lower = Turns();
  sf32332(l, oVC(650432), lower.q);
  sf32332(l, oVC(650433), lower.p);
  if (TraceLine(650400, 650396)) {
    sfTrReal(lower.q);
    sfTrReal(lower.p);
  }
  const double q = sf34133(v2, v3);
  const double ax = sfPoiX(q), ay = sfPoiY(q), az = sfPoiZ(q);
  if (Eq(g88073, oVC(650404))) {
    sfTrCRLF();
    sfTrWord(650375);
    for (double c : {ax, ay, az}) sfTrReal(c);
  }
  sPVb459();
  sPVb460(ax, ay, az);
  const double palm = sPVb472(v1, kPlaceholder);
  DropPoint(q);
  if (!Eq(palm, oVC(650387))) {
    sfTrCRLF();
    sf22818(579971);
    sPVb426();
    return Leave(oVC(650377));
  }
  const Angles hand = Turns();
  sf32332(v1, oVC(650367), hand.q);
  sf32332(v1, oVC(650314), hand.p);
  if (TraceLine(650323, 650311)) {
    sfTrReal(hand.q);
    sfTrReal(hand.p);
  }
  const double grasp = sf36237(sf34170(v2, v1, v3));
  if (TraceLine(650295, 650276)) sfTrReal(grasp);
  sPVb426();
  double v[7] = {sfplus(upper.q, g87293), sfplus(upper.p, g87298), sfplus(lower.q, g87303),
                 sfplus(lower.p, g87308), sfplus(hand.q, g87313), sfplus(hand.p, g87318),
                 sfplus(grasp, g87323)};
  const double objects[7] = {up, up, l, l, v1, v1, v1};
  double mag[7];
  double m = oVC(650277);
  for (int k = 0; k < 7; k++) {
    mag[k] = LtReal(v[k], oVC(kChanges[k].c1)) ? sfminus(oVC(kChanges[k].c2), v[k]) : v[k];
    if (GtReal(mag[k], m)) m = mag[k];
  }
  if (!GtReal(m, u)) return Leave(oVC(650179));
  const double k = GeReal(m, oVC(650171)) ? oVC(650166) : v6;
  if (TraceLine(650155, 650140)) {
    sfTrNum(k);
    sfTrReal(v7);
  }
  bool allBelow = true;
  for (double x : mag)
    if (!LtReal(x, v7)) allBelow = false;
  if (!allBelow) {
    for (double& x : v) x = sfdiv(x, k);
    m = sfdiv(m, k);
  }
  if (!GtReal(m, u)) return Leave(oVC(650135));
  if (TraceLine(650128, 645305)) {
    sfTrReal(v[0]);
    sfTrReal(v[1]);
    sfTrCRLF();
    sfTrWord(637181);
    sfTrReal(v[2]);
    sfTrReal(v[3]);
    sfTrCRLF();
    sfTrWord(634181);
    sfTrReal(v[4]);
    sfTrReal(v[5]);
    sfTrCRLF();
    sfTrWord(645916);
    sfTrReal(v[6]);
  }
  double last = oVC(645664);
  for (int j = 0; j < 7; j++) {
    if (!GtReal(sfAbs(v[j]), t)) continue;
    const double r = sfNewRing();
    sf31584(objects[j], oVC(kChanges[j].sel), v[j], v[j], r, oVC(kChanges[j].note));
    last = r;
    sfApndVal(r, kTaskList);
    sfUniqAry(kTaskList);
    if (j == 0 && TraceLine(612899, 635506)) {
      sfTrNum(r);
      sfTrReal(v[0]);
    }
    if (j == 1 && TraceLine(646695, 645400)) {
      sfTrNum(r);
      sfTrReal(v[1]);
    }
  }
  if (Eq(last, oVC(647870))) return Leave(oVC(646391));
  if (!Eq(last, oVC(646962))) sf36319(g89965, last);
  return Leave(last);
}
