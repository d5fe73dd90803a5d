// The agenda loop: the top-level reasoning run. It fills the ActiveList
// (209698, 151214) in one of four phases chosen by StageLevel, then drains
// it: one item at a time comes from the active-list selection, the goal
// processor runs it, the outcome is dealt with and handed back to the
// selection. When the list runs dry the phase decides between another
// dispatch and the end. The saved run state on 452806 is read at the start
// when it is there and removed at the end.
//
// The literals of the run have no cells of their own in the database: they
// sit in the registry's agenda block, literal k in cell
// literal_cells::AgendaCell(k) (AgendaLit).
//
// Every way round the loop (a dispatch, a take from the list, a run of an
// item, a repeat of the pair worker) counts one turn; the run stops at
// kAgendaTurnCap turns and reports it, since a selection that keeps handing
// back an item, or a phase that keeps repeating, would otherwise never end.
#include "compiled/block_axes/block_axes.h"
#include "compiled/literal_cells.h"
#include "compiled/block_axes/value_steps.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace agenda_loop {

using namespace library;
using library::Replace;

inline double AgendaLit(UL k) { return oVC(literal_cells::AgendaCell(k)); }

constexpr long kAgendaTurnCap = 10000;

// The literals by role: index into the block.
enum AgendaLitIx : UL {
  kPhaseStart1,       // 0-3 the four start phases
  kPhaseStart2,
  kPhaseStart3,
  kPhaseStart4,
  kPhaseStage2,       // 4-6 StageLevel thresholds for start phases 2-4
  kPhaseStage3,
  kPhaseStage4,
  kPassStart,         // 7 the pass counter's start
  kInnerStart,        // 8 the inner counter's start
  kSeedStage,         // 9 threshold: seed 90229 / 90237 from 416935
  kPassLimitStage,    // 10 threshold of the pass limit
  kPassLimit,         // 11
  kRunIdle,           // 12 idle literal of 90275
  kRunEnd,            // 13 end literal of 90275
  kPhase1,            // 14-17 the four phases
  kPhase2,
  kPhase3,
  kPhase4,
  kPhase1Stage,       // 18 threshold of phase 1's full work
  kAfterPhase1Low,    // 19
  kInnerLimitStage,   // 20
  kInnerLimit,        // 21
  kPairUpdateStage,   // 22 threshold of sf29035
  kSaveLit,           // 23 89671's save literal
  kStopLit,           // 24 89955's stop literal
  kSkipLit,           // 25 89955's skip literal
  kLevelStage,        // 26 threshold of the 89833 test
  kLevelLimit,        // 27 the limit of 89833
  kNoneStage1,        // 28-30 thresholds when there were no candidates
  kNoneStage2,
  kNoneStage3,
  kGoOnLit,           // 31 sf28786's go-on literal
  kRunSwitchLit,      // 32 90275's literal of step 8.6
  kAfterPhase1,       // 33
  kRepeatFirst,       // 34 the repetition counter's literal of phase 2
  kPhase2Arg,         // 35 sf27200's first argument
  kAfterPhase2,       // 36
  kCompoundStage,     // 37 threshold of the sf24892 test
  kCompoundArg,       // 38 sf24892's argument
  kLevel1,            // 39-41 registration levels of phase 3
  kLevel2,
  kLevel3,
  kAfterPhase3,       // 42
  kCounter90716,      // 43-46 start literals of the phase 4 counters
  kCounter90722,
  kCounter90727,
  kCounter90732,
  kLevel4,            // 47-48 registration levels of phase 4
  kLevel5,
  kAfterPhase4,       // 49
  kNoItem,            // 50 the selection's no-item argument
  kFirstTakeEnd,      // 51
  kRefill,            // 52
  kContextStage,      // 53 threshold of sf28824
  kMeasureLit,        // 54 89088's measure literal
  kBudgetStart,       // 55 107250's start literal
  kMeasureStage,      // 56 sf33132 at or above, sf31297 below
  kCap,               // 57 the measure's cap
  kMeasureAfter,      // 58 89088's after literal
  kHandBack,          // 59
  kDoneWord,          // 60
  kDeleteLit,         // 61
  kClearLit,          // 62
  kWaiterLit,         // 63 the waiter's 242481 literal
  kWaiterStage,       // 64
  kTakeOverLit,       // 65 90689's literal
  kDrained,           // 66
  kRepeat,            // 67
  kStagedRepeat,      // 68
  kStagedStage,       // 69
  kStop,              // 70
  kCountedRepeat,     // 71
  kRepeatLimit,       // 72
  kCondRepeat,        // 73
  kCondLit,           // 74 90275's literal of the conditional repeat
  kRepeatStart,       // 75 the repetition counter's start
  kContinueLit,       // 76 sf31540's continue literal
  kEndLit,            // 77 the result
  kFinishLit,         // 78 sf28222's finish result
  kCompoundPass,      // 79 sf24892's passing result
  kAgendaLitCount
};

constexpr UL kSaved = 452806;

inline void ScreenAndTrace(double word) {
  sfPrtWord(word);
  sfTrWord(word);
}

inline void ScreenAndTraceReal(double x) {
  sfPrtReal(x);
  sfTrReal(x);
}

// Where the run goes next.
enum class AgendaStep { kPass, kDispatch, kAgenda, kRun, kMeasure, kOutcome, kHandOver, kDecide, kEnd };

}  // namespace agenda_loop

double sf23978() {
  VORN_ENTER(agenda_loop, 23978);
  double L[kAgendaLitCount];
  for (UL k = 0; k < kAgendaLitCount; k++) L[k] = AgendaLit(k);
  double r7s = 0.0;
  double phase = 0.0, x = 0.0, h = 0.0, rep = L[kRepeatStart];
  double ctx = kAnyClass;
  // The private rings: candidates and values, the pairs of phase 2, the
  // context lists L of phase 3 (kept for phase 4), the word ring W and a
  // scratch ring for values walked.
  double cand = Ring(), vals = Ring(), pairs = Ring(), ctxLists = Ring(), words = Ring(), scratch = Ring();
  bool phase3Ran = false, capped = false;
  long turns = 0;
  auto Turn = [&]() {
    if (++turns <= kAgendaTurnCap) return true;
    if (!capped) ErMsgN("Er.AgendaLoopOvr=%ld", kAgendaTurnCap);
    capped = true;
    return false;
  };
  auto Stage = [&](UL ix) { return GeReal(g90695, L[ix]); };
  auto PutOnAgenda = [&](double r, double traceWord) {
    Walk(r, [&](double c) {
      sf24020(c, ctx);
      sfTrCRLF();
      sfTrWord(traceWord);
    });
  };
  // Settling x: unless it is open, its values of the fixed attribute go and
  // x is freed when nothing is left on it. Says whether x is gone.
  auto Settle = [&](double item) {
    if (Eq(Get(item, 105040), 103635)) return false;
    sf19787(item);
    if (sfIsEmpty(item) != 1) return false;
    sfFreeIfEmpty(item);
    return true;
  };

  // Start.
  sfTrCRLF();
  sf22818(451131);
  ScreenAndTrace(451281);
  ScreenAndTraceReal(g90695);
  AgendaStep step = AgendaStep::kPass;
  if (CodeOf(Get(kSaved, 452871)) != 0) {
    sfTrWord(457502);
    x = Get(kSaved, 452871);
    h = Get(kSaved, 458360);
    ctx = Get(kSaved, 458034);
    phase = Get(kSaved, 108542);
    step = AgendaStep::kMeasure;
  } else {
    sf22989(ctx, 90055);
    sf18500(kListObject, kList);
    phase = L[kPhaseStart1];
    if (Stage(kPhaseStage2)) phase = L[kPhaseStart2];
    if (Stage(kPhaseStage3)) phase = L[kPhaseStart3];
    if (Stage(kPhaseStage4)) phase = L[kPhaseStart4];
    ScreenAndTrace(453366);
    ScreenAndTraceReal(phase);
    sfPrtReal(g90695);
    g90161 = L[kPassStart];
  }

  bool running = true;
  while (running) {
    switch (step) {
      case AgendaStep::kPass: {
        g90172 = L[kInnerStart];
        if (Stage(kSeedStage)) {
          const double a = Get(416935, 416970), b = Get(416935, 417030);
          sf18500(416935, 416970);
          sf18500(416935, 417030);
          if (CodeOf(a) != 0 && CodeOf(b) != 0) {
            g90229 = a;
            g90237 = b;
          } else if (Eq(sf28222(), L[kFinishLit])) {
            step = AgendaStep::kEnd;
            break;
          }
        }
        sfTrWord(453506);
        sf22805(g90237);
        sf22805(g90229);
        Replace(ctx, 233456, g90237);
        g90161 = sfplus(g90161, 1);
        if (Stage(kPassLimitStage) && GeReal(g90161, L[kPassLimit])) {
          step = AgendaStep::kEnd;
          break;
        }
        step = AgendaStep::kDispatch;
        break;
      }

      case AgendaStep::kDispatch: {
        if (!Turn()) {
          step = AgendaStep::kEnd;
          break;
        }
        step = AgendaStep::kAgenda;
        if (!Eq(g90275, L[kRunIdle])) {
          if (GeReal(g90275, L[kRunEnd])) {
            step = AgendaStep::kEnd;
            break;
          }
          sf27969();
        }
        if (Eq(phase, L[kPhase1])) {
          if (!Stage(kPhase1Stage)) {
            sf27343();
            phase = L[kAfterPhase1Low];
            break;
          }
          sf27350();
          sfTrCRLF();
          sfTrWord(452956);
          sfTrReal(g89671);
          sfTrCRLF();
          sfTrWord(452931);
          g90172 = sfplus(g90172, 1);
          if (Stage(kInnerLimitStage) && GeReal(g90172, L[kInnerLimit])) {
            step = AgendaStep::kEnd;
            break;
          }
          if (Stage(kPairUpdateStage)) sf29035(g90229, g90237);
          if (Eq(g89671, L[kSaveLit])) {
            sf30182();
            step = AgendaStep::kEnd;
            break;
          }
          if (Eq(g89955, L[kStopLit])) {
            step = AgendaStep::kEnd;
            break;
          }
          sfClearRing(cand);
          sfClearRing(vals);
          if (!Eq(g89955, L[kSkipLit])) {
            if (Stage(kLevelStage) && GeReal(g89833, L[kLevelLimit])) sf29436(89816);
            sf27175(ctx, cand, vals);
          }
          // The two rings are walked in step, member for member.
          double vc = sfNextCell(vals);
          Walk(cand, [&](double c) {
            double y = 94702;
            if (!Eq(vc, vals) && CodeOf(vc) != 0) {
              y = sfCellVal(vc);
              vc = sfNextCell(vc);
            }
            double e = sf24020(c, ctx);
            sfTrCRLF();
            sfTrWord(458201);
            if (!Eq(y, 94702)) Store(e, 381302, y);
          });
          const bool none = sfIsEmpty(cand) == 1;
          if (none && Stage(kNoneStage1)) {
            if (Stage(kNoneStage2)) {
              while (sfIsEmpty(89977) != 1 && !Eq(g89955, L[kStopLit])) {
                if (!Turn()) break;
                sf28985(89977);
              }
              if (capped) {
                step = AgendaStep::kEnd;
                break;
              }
              sfClearRing(89977);
            } else if (!(Stage(kNoneStage3) && Eq(sf28786(g90229, g90237), L[kGoOnLit]))) {
              step = AgendaStep::kPass;
              break;
            }
          }
          if (!Eq(g90275, L[kRunSwitchLit]) && none) {
            step = AgendaStep::kEnd;
            break;
          }
          phase = L[kAfterPhase1];
        } else if (Eq(phase, L[kPhase2])) {
          sfTrWord(458399);
          sfClearRing(cand);
          sfClearRing(vals);
          if (Eq(rep, L[kRepeatFirst])) {
            sf27336(cand);
          } else {
            sfClearRing(pairs);
            sf27327(pairs);
            WalkPairs(pairs, [&](double u, double w) {
              sf27200(L[kPhase2Arg], u, w);
              double r = sf25371(u);
              sf27192(r);
            });
            sf27175(ctx, cand, vals);
          }
          PutOnAgenda(cand, 457532);
          phase = L[kAfterPhase2];
        } else if (Eq(phase, L[kPhase3])) {
          sf22989(ctx, ctxLists);
          phase3Ran = true;
          Walk(ctxLists, [&](double c) {
            sfTrWord(442699);
            sf25018(c);
            Values(c, 176237, words);
            sfTrWord(451221);
            sfTrWord(458232);
            sf22812(words);
            sfTrWord(135084);
            sfUniqAry(words);
            Walk(words, [&](double w) { sf24131(w, L[kLevel1]); });
          });
          sf24099(L[kLevel2], words);
          sfTrWord(458602);
          sfTrWord(458272);
          sf25011(words);
          sfTrWord(135084);
          sf25071(words);
          sfTrWord(458002);
          Walk(words, [&](double w) {
            sf22805(w);
            sf24020(w, ctx);
          });
          sfTrCRLF();
          sfTrWord(457744);
          sfTrWord(457476);
          if (!(Stage(kCompoundStage) && Eq(sf24892(L[kCompoundArg]), L[kCompoundPass]))) {
            Store(450766, 135140, 198834);
            Store(450766, 108574, 181023);
            Store(450766, 211035, 458057);
            Store(450766, 211110, 458288);
            sf24131(450766, L[kLevel3]);
          }
          sfTrWord(458671);
          phase = L[kAfterPhase3];
        } else if (Eq(phase, L[kPhase4])) {
          sfTrCRLF();
          sfTrWord(457860);
          bool situation = false;
          for (UL s : {236501u, 236541u, 236621u, 236716u, 235016u, 227899u, 232534u, 234887u})
            if (Eq(g90637, s)) situation = true;
          if (situation) {
            step = AgendaStep::kEnd;
            break;
          }
          g90716 = L[kCounter90716];
          g90722 = L[kCounter90722];
          g90727 = L[kCounter90727];
          g90732 = L[kCounter90732];
          if (phase3Ran)
            Walk(ctxLists, [&](double c) {
              sfTrWord(458224);
              Values(c, 451061, scratch);
              sf22812(scratch);
              Walk(scratch, [&](double w) { sf24131(w, L[kLevel4]); });
            });
          sf24099(L[kLevel5], words);
          Walk(words, [&](double w) { sf24020(w, ctx); });
          phase = L[kAfterPhase4];
        }
        break;
      }

      case AgendaStep::kAgenda: {
        if (!Turn()) {
          step = AgendaStep::kEnd;
          break;
        }
        sfTrCRLF();
        sfTrWord(458128);
        x = sf22951(L[kNoItem]);
        sfTrCRLF();
        sfTrWord(457602);
        sfTrWord(x);
        if (Eq(x, L[kFirstTakeEnd])) {
          step = AgendaStep::kEnd;
          break;
        }
        if (Eq(x, L[kRefill])) {
          sfTrCRLF();
          sf22818(457929);
          sf31700();
          break;
        }
        const double w = Get(x, 457513);
        if (CodeOf(w) != 0) {
          // The redirect followed is taken away, so that x does not lead to
          // w a second time.
          Delete(x, 457513, w);
          x = w;
        }
        if (Stage(kContextStage)) g90237 = sf28824(x);
        step = AgendaStep::kRun;
        break;
      }

      case AgendaStep::kRun: {
        if (!Turn()) {
          step = AgendaStep::kEnd;
          break;
        }
        sfTrCRLF();
        sfTrWord(442036);
        sfTrWord(x);
        h = sf18636(x);
        sfTrCRLF();
        sfTrWord(458112);
        sfTrWord(h);
        if (Stage(kContextStage)) g90237 = sf28824(h);
        step = AgendaStep::kMeasure;
        break;
      }

      case AgendaStep::kMeasure: {
        if (Eq(g89088, L[kMeasureLit])) {
          Replace(kScene, 107250, L[kBudgetStart]);
          const double a = Get(kScene, 443202), b = Get(kScene, 451071);
          const double cap = L[kCap];
          double m = Stage(kMeasureStage) ? sf33132(cap, a, b) : sf31297(cap, a, b);
          sfTrCRLF();
          sfTrWord(458385);
          sfTrReal(m);
          if (GeReal(m, cap)) m = cap;
          g89485 = m;
          sfTrCRLF();
          sfTrWord(457946);
          sfTrReal(m);
          Replace(kScene, 107250, m);
          g89088 = L[kMeasureAfter];
          sf31420();
        }
        step = AgendaStep::kOutcome;
        break;
      }

      case AgendaStep::kOutcome: {
        step = AgendaStep::kHandOver;
        if (Eq(h, 242521)) {
          sfTrCRLF();
          sfTrWord(443101);
          h = L[kHandBack];
          break;
        }
        sfTrWord(96733);
        if (!Eq(h, L[kDoneWord])) break;
        sfTrWord(102941);
        if (!Eq(Get(x, 104140), 104140)) {
          sf22818(458323);
          break;
        }
        sfTrWord(458504);
        const double waiter = FirstHolder(x, 242283);
        if (CodeOf(waiter) == 0) {
          sf22818(458115);
          sf22824(x);
          sfTrWord(Get(x, 100296));
          const double v = Get(x, 208992);
          if (Eq(v, L[kDeleteLit])) {
            sf18500(x, 125878);
            sf22818(457422);
            Settle(x);
            h = L[kHandBack];
            break;
          }
          sfTrWord(446811);
          if (CodeOf(v) == 0) {
            sfTrWord(457719);
            sfTrWord(458461);
            break;
          }
          sfTrWord(458118);
          if (Eq(v, L[kClearLit])) {
            sf18500(x, 125878);
            sfTrWord(458517);
            Settle(x);
            h = L[kHandBack];
            break;
          }
          sfTrWord(458361);
          sf18500(x, 125878);
          sf18500(x, 208992);
          // A freed item is closed and run no more: its cell is no longer it.
          const bool gone = Settle(x);
          sfTrWord(444536);
          if (!gone && Eq(v, 418567)) {
            sfTrWord(451296);
            sf24028(x);
            Store(kListObject, kList, x);
          } else if (!gone && Eq(v, 417302)) {
            sfTrWord(458262);
            sf24036(x);
          }
          sfTrWord(458476);
          h = L[kHandBack];
          break;
        }
        sfTrWord(457719);
        if (Eq(Get(waiter, 242481), L[kWaiterLit])) {
          sfTrWord(458461);
          break;
        }
        sfTrWord(458643);
        const double v = Get(x, 208992);
        bool gone = false;
        if (!Eq(Get(x, 105040), 103635)) {
          Delete(x, 125878, 210823);
          if (!Stage(kWaiterStage)) Delete(waiter, 242283, x);
          gone = Settle(x);
        }
        if (Stage(kWaiterStage) && Eq(v, 418567)) {
          if (!gone) {
            sfTrWord(457805);
            sfTrWord(457526);
            const double c = sf22997(x);
            sf22805(c);
            sf24028(x);
            Store(kListObject, kList, x);
            h = L[kHandBack];
            sfTrWord(440516);
            sf22805(c);
          } else {
            h = L[kHandBack];
          }
          break;
        }
        if (Stage(kWaiterStage) && Eq(v, 417302)) {
          if (!gone) {
            sfTrWord(450208);
            sfTrWord(x);
            sf24036(x);
          }
        } else {
          g90689 = L[kTakeOverLit];
        }
        x = waiter;
        step = AgendaStep::kRun;
        break;
      }

      case AgendaStep::kHandOver: {
        sfTrCRLF();
        sfTrWord(458667);
        x = sf22951(h);
        sfTrCRLF();
        sfTrWord(458494);
        sfTrWord(x);
        if (Eq(x, L[kDrained])) {
          step = AgendaStep::kDecide;
        } else if (Eq(x, L[kRefill])) {
          sfTrCRLF();
          sf22818(457293);
          sf31700();
          step = AgendaStep::kAgenda;
        } else {
          if (Stage(kContextStage)) g90237 = sf28824(x);
          step = AgendaStep::kRun;
        }
        break;
      }

      case AgendaStep::kDecide: {
        step = AgendaStep::kEnd;
        if (Eq(phase, L[kRepeat])) {
          step = AgendaStep::kDispatch;
        } else if (Eq(phase, L[kStagedRepeat])) {
          if (Stage(kStagedStage)) step = AgendaStep::kDispatch;
        } else if (Eq(phase, L[kStop])) {
        } else if (Eq(phase, L[kCountedRepeat])) {
          rep = sfplus(rep, 1);
          sfLeReal(rep, L[kRepeatLimit]);
          if (oifret == 1) step = AgendaStep::kDispatch;
        } else if (Eq(phase, L[kCondRepeat])) {
          if (!Eq(g90275, L[kCondLit])) step = AgendaStep::kDispatch;
        }
        break;
      }

      case AgendaStep::kEnd: {
        sfTrWord(458356);
        sf31531();
        if (!capped && Eq(sf31540(), L[kContinueLit])) {
          step = AgendaStep::kAgenda;
          break;
        }
        for (UL a : {452871u, 458360u, 458034u, 108542u}) sf18500(kSaved, a);
        r7s = L[kEndLit];
        running = false;
        break;
      }
    }
  }
  Drop(cand);
  Drop(vals);
  Drop(pairs);
  Drop(ctxLists);
  Drop(words);
  Drop(scratch);
  return Leave(r7s);
}
