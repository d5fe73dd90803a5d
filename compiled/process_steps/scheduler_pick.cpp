// The process scheduler's pick: the choice of the next record of a list
// (busy records and held-back ones passed over, an exclusive resource of
// the chain end claimed in global 88229 by the first record that can take
// it), and the process list kept around that choice: a record added before
// choosing, the chosen one taken out, and a record chosen too many times in
// a row dropped while rotation records are pending.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace scheduler_pick {

using namespace library;

constexpr UL kExclusive = 134883, kUnavailable = 108139, kHoldMark = 451786, kReady = 194192, kReadyWord = 194198;

// A trace line with a label word, opened while global 87869 holds the
// cell's value.
inline bool TraceLine(UL cell, UL word) {
  if (!Eq(g87869, oVC(cell))) return false;
  sfTrCRLF();
  sfTrWord(word);
  return true;
}

// The process list replaced by the elements of ring w.
inline void WriteList(double w) {
  sf18500(kListObject, kList);
  sf19567(kListObject, kList, w);
}

}  // namespace scheduler_pick

double sf32846(double v1) {
  VORN_ENTER(scheduler_pick, 32846, v1);
  if (Eq(sfRingLen(v1), oVC(654750))) return Leave(oVC(660228));
  const double unchosen = oVC(657603), noEnd = oVC(651190), noResource = oVC(655080), held = oVC(656815);
  const double chooseIf = oVC(655086), keepIf = oVC(655866);
  double f = oVC(660853), c = oVC(651854);
  if (TraceLine(661478, 655198)) {
    sf22812(v1);
    sfTrWord(kEnd);
  }
  Walk(v1, [&](double e) {
    if (TraceLine(654484, 656729)) sf22805(e);
    if (!Eq(c, unchosen)) return;
    if (TraceLine(652213, 661172)) sf22805(e);
    if (Holds(e, kBusy)) {
      f = oVC(662568);
      if (TraceLine(659764, 647069)) sf22805(e);
      return;
    }
    const double k = sf34036(e);
    if (Eq(k, noEnd)) {
      sf22818(660363);
      return;
    }
    if (Holds(k, kExclusive)) {
      if (TraceLine(661613, 650624)) {
        sf22805(k);
        sf22805(e);
      }
      if (TraceLine(659854, 651549)) sf22805(g88229);
      if (Holds(k, kUnavailable)) return;
      if (Eq(g88229, noResource)) {
        TraceLine(654898, 660364);
        c = e;
        g88229 = k;
      } else if (Eq(g88229, k)) {
        TraceLine(662604, 653323);
        c = e;
      } else {
        TraceLine(657747, 661497);
        f = oVC(660169);
      }
      return;
    }
    if (!Eq(Get(e, kHoldMark), held)) {
      f = oVC(659993);
      TraceLine(661619, 451851);
      return;
    }
    const double s = Get(e, kWaitsFor);
    if (!Eq(s, keepIf)) f = oVC(653320);
    if (Eq(s, chooseIf)) c = e;
  });
  if (TraceLine(650944, 647606)) {
    sf22805(c);
    sf22805(f);
  }
  if (Eq(c, oVC(653679)) && Eq(f, oVC(660044))) {
    TraceLine(657561, 662446);
    return Leave(oVC(651734));
  }
  if (TraceLine(660313, 651225)) sf22805(c);
  return Leave(c);
}

double sf32836(double v1) {
  VORN_ENTER(scheduler_pick, 32836, v1);
  if (Eq(Get(v1, kReady), kReadyWord)) return Leave(v1);
  double w = Ring();
  Values(kListObject, kList, w);
  double r = 0.0;
  bool takeOut = false;
  double x = 0.0;
  if (Eq(v1, oVC(657587)) && Eq(sfRingLen(w), oVC(652405))) {
    sf18500(kListObject, kList);
    r = oVC(651688);
  } else if (Eq(v1, oVC(657350))) {
    TraceLine(656633, 655328);
    x = sf32846(w);
    if (Eq(x, oVC(651615))) {
      TraceLine(662237, 645904);
      r = oVC(655309);
    } else if (Eq(x, oVC(657278))) {
      r = oVC(648294);
    } else {
      if (Eq(g87269, x)) g87276 = sfplus(g87276, oVC(10289));
      else g87276 = oVC(641806);
      g87269 = x;
      // the repeat count is compared as an unsigned whole number
      if (CodeOf(g87276) >= CodeOf(oVC(654769)) && Eq(sf34058(), oVC(657848))) {
        sf35851(652830, oVC(654080));
        takeOut = true;
      } else {
        r = x;
      }
    }
  } else {
    sfApndVal(v1, w);
    sfUniqAry(w);
    if (Eq(g87869, oVC(652784))) {
      sfTrCRLF();
      sf22805(v1);
    }
    x = sf32846(w);
    if (Eq(x, oVC(646903))) {
      TraceLine(652775, 655854);
      r = oVC(645554);
    } else if (Eq(x, oVC(653308))) {
      r = oVC(652095);
    } else {
      takeOut = true;
    }
  }
  if (takeOut) {
    if (TraceLine(656470, 655799)) sf22805(x);
    sfRemoveVal(x, w);
    if (Eq(g87869, oVC(646417))) {
      sfTrCRLF();
      sf22805(x);
      sfTrWord(653713);
      sf22812(w);
      sfTrWord(kEnd);
    }
    WriteList(w);
    r = x;
  }
  Drop(w);
  return Leave(r);
}
