// The goal evaluation step: one agenda goal's record evaluated (a counted
// goal, a kind procedure, a compound record, the verb of the record's kind
// or a special treatment switched on by StageLevel), the outcome stored as
// the goal's status (90337 failed, 103510 satisfied; every write replaces
// the old values), the answer handed to whatever waits for the record's kind,
// and a step code returned: 127809 done, 242521 held over, 111237 refused.
// A held-over evaluation leaves the status as it was. When the record's
// context entry was bound to TLan global 90237 on the way in, it holds its
// placeholder again on every way out.
//
// Literal cells, in the block of point_hub_steps.h (slot 18581): the default
// result 0; settled 1; false 2; true 3; compound-set 4; mark 5; special 6;
// the direct-run value of 108930 7; the direct value of 334263 8; accept 9,
// refuse 10, reject 11, marked 12; the refusal word 13; the bind flag's start
// 14 and the bound answer of sf28575 15; the thresholds of StageLevel:
// opening 16, failed kind 17, report 18, second kind 19; none 20; the
// literal of 90275 21; the arguments of sf28793 22 and sf28042 23; the
// special answer 24; the three tail classes 25-27; the result of a missing
// record or kind 28; the guard's argument 29. Slot 18581b: the kind classes
// of first-kind and second-kind records 0, 1.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/block_axes/value_steps.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace goal_step {

using namespace library;
using namespace point_hub_steps;
using library::Replace;

constexpr UL kHeldOver = 242521;
constexpr UL kAccepted = 450589;


}  // namespace goal_step

double sf18581(double v1) {
  VORN_ENTER(goal_step, 18581, v1);
  double L[30];
  for (UL k = 0; k < 30; k++) L[k] = HubLit(kSlot18581, k);
  const double classFirst = HubLit(kSlot18581b, 0), classSecond = HubLit(kSlot18581b, 1);
  const double no = L[2], yes = L[3], none = L[20];
  const double g = v1;
  double result = L[0], answer = 0.0, bind = L[14], kind = 0.0, kindClass = 0.0;
  double r = 0.0;
  auto level = [&](double thr) { return AtLevel(thr); };
  // every way out puts the record's context entry back when it was bound
  auto leave = [&](double code) {
    if (Eq(bind, L[15])) sf28583(r);
    return Leave(code);
  };
  auto setStatus = [&](double s) { Replace(g, kOutcome, s); };

  g89965 = g;
  if (level(L[16]) && Eq(Get(g, 104140), 104140) && CodeOf(Get(g, kOutcome)) == 0 &&
      CodeOf(Get(g, 134883)) != 0 && CodeOf(Get(g, 104685)) != 0) {
    sf28929(g);
    if (oifret == 1) {
      sfTrWord(450281);
      sf28793(g, L[22]);
    }
  }

  enum { kTail, kAccept, kThirteen } next = kTail;
  if (Eq(Get(g, 343660), 343667)) {
    // a counted goal
    r = Get(g, kKnowRec);
    if (!Eq(r, none)) {
      if (Eq(Get(r, 98686), 98686)) {
        result = L[1];
      } else {
        bind = sf28575(r);
        result = sf23204(g);
        sfTrWord(450317);
        sf22805(result);
      }
    }
    g90722 = sfplus(g90722, 1.0);
    sfTrWord(450322);
  } else {
    if (Eq(Get(g, 99811), 328527)) {
      setStatus(kFailed);
      return leave(kDone);
    }
    r = Get(g, kKnowRec);
    if (Eq(r, none)) {
      sf22818(450343);
      sf22805(g);
      setStatus(kFailed);
      return leave(kDone);
    }
    bind = sf28575(r);
    double k96 = Get(r, 108596), k74 = Get(r, 108574);
    if (CodeOf(k96) == 0 && CodeOf(k74) == 0) {
      sfPrtWord(450410);
      sf18753(r);
      setStatus(kSucceeded);
      return leave(kDone);
    }
    double refusal = Get(g, 126028);
    sfTrWord(450425);
    sf22805(refusal);
    if (CodeOf(k96) == 0) {
      // first-kind record
      kind = k74;
      kindClass = classFirst;
      bool companion = CodeOf(Get(g, 99361)) != 0;
      if (Eq(refusal, L[13])) {
        sfPrtWord(450452);
        setStatus(kFailed);
        return leave(kDone);
      }
      if (Eq(Get(r, 98686), 98686)) {
        result = kSucceeded;
        sfTrWord(450460);
        sf22805(g);
        if (companion) {
          result = 94702;
          next = kAccept;
        }
      } else if (Eq(k74, 181023)) {
        sfTrWord(450486);
        sf22845(r);
        result = sf22719(r, g);
        sfTrWord(450502);
        sf22805(result);
        sf25338(g);
        if (companion)
          next = kThirteen;
        else if (Eq(g90275, L[21]) && CodeOf(Get(r, 325236)) != 0)
          result = L[4];
      } else {
        sf23067(r);
        if (oifret == 1) {
          if (Eq(Get(r, 108930), L[7])) {
            result = sf23074(r);
          } else {
            double D = sf21771(r);
            result = sf23074(D);
            sf25338(g);
            sf22787(D);
          }
          sf25338(g);
        } else {
          result = sf18573(r, kind, g);
          answer = result;
        }
        next = kThirteen;
      }
      if (next == kThirteen) {
        if (Eq(result, kFailed)) result = no;
        if (level(L[17])) sf28969(g, kind, result);
        next = kAccept;
      }
      if (next == kAccept) {
        double j = sf21291(g, result);
        sfTrWord(450576);
        sf22805(j);
        if (Eq(j, L[9])) {
          Replace(g, kAccepted, kSucceeded);
          if (level(L[17])) {
            sfRemoveVal(kind, kKindList);
            sf28969(g, kind, result);
          }
          if (CodeOf(Get(g, 210415)) != 0) {
            sf23118(g);
            double a = sf21912(g);
            if (Eq(a, none))
              sf22818(450621);
            else
              Store(a, 193637, g);
          }
          if (CodeOf(FirstHolder(kind, kWaitsFor)) != 0) Replace(g, kAnswer, answer);
          if (level(L[18])) sf28891(g);
          return leave(kDone);
        }
        if (Eq(j, L[10])) return leave(kStepMade);
      }
    } else {
      // second-kind record
      kindClass = classSecond;
      r = Get(g, kKnowRec);
      kind = Get(r, 108596);
      if (Eq(r, none) || Eq(kind, none)) {
        result = L[28];
      } else {
        double c = sf21307(g);
        sfTrWord(450721);
        sf22805(g);
        const bool at = level(L[19]);
        bool done = false, eight = false;
        if (Eq(c, L[11])) {
          setStatus(kFailed);
          double a = sf23163(g);
          if (Eq(a, none)) {
            sf22818(450742);
            setStatus(kFailed);
          } else {
            sf23118(a);
          }
          return leave(kDone);
        }
        if (at && Eq(c, L[12]) && Marked(g, 335861)) {
          result = L[5];
          eight = true;
        }
        if (!eight && at) {
          sf24892(L[29]);
          if (oifret == 1) {
            sfTrWord(450708);
            sf24634(r);
            if (oifret == 1) {
              result = sf24704(g);
              done = true;
            }
          }
        }
        if (!eight && !done) {
          if (at && Marked(g, 296933)) {
            sfPrtWord(450673);
            Replace(g, 297340, r);
          }
          if (at) sf27129(g, r);
          bool viaGoal = false;
          if (at) {
            sf27777(g);
            viaGoal = oifret == 1;
          }
          if (viaGoal) {
            result = sf27770(r, g);
            if (Eq(result, kHeldOver)) return leave(kHeldOver);
          } else if (at) {
            if (Eq(Get(kind, 334263), L[8])) {
              result = sf18573(r, kind, g);
            } else {
              result = sf27385(r, g);
              sfTrWord(450550);
              sf22805(result);
              sf28042(g, L[23]);
              if (Eq(result, kHeldOver)) return leave(kHeldOver);
            }
            sfTrCRLF();
            sfTrWord(450607);
            sf22805(g);
            if (Eq(result, kHeldOver)) return leave(kHeldOver);
            sf28042(g, L[23]);
          } else {
            result = sf18573(r, kind, g);
            if (Eq(result, kHeldOver)) return leave(kHeldOver);
            sf28042(g, L[23]);
          }
          eight = true;
        }
        if (eight) {
          answer = result;
          sfTrWord(450492);
          sf22805(answer);
          result = yes;
          if (at && Eq(answer, kFailed)) result = no;
          if (at && Eq(answer, L[24])) result = L[6];
        }
      }
    }
  }

  // the tail
  sfTrWord(450482);
  sf22805(result);
  // a failed evaluation (90337) fails the goal on every path, the counted
  // goal's and the compound record's among them
  if (Eq(result, no) || Eq(result, kFailed)) {
    setStatus(kFailed);
  } else {
    setStatus(kSucceeded);
    if (CodeOf(kind) != 0 && CodeOf(FirstHolder(kind, kWaitsFor)) != 0) {
      Replace(g, kAnswer, answer);
      sfTrWord(450411);
      sf22805(answer);
    }
  }
  if (level(L[18])) sf28891(g);
  if (Eq(kindClass, L[25])) sf22569(94702, 94702, g, 171965, 94702, r);
  sf28035(g, result);
  if (Eq(kindClass, L[26]))
    sf27739(g);
  else if (Eq(kindClass, L[27]))
    sf22982(g);
  return leave(kDone);
}
