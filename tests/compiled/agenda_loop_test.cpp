// The agenda loop: a first take that ends the agenda goes straight to the
// end; a finished root goal is closed, rerun or settled by its state; a
// waiter takes over or waits; an open item is never freed and a freed item
// is used no more; a held-over evaluation never reaches the root-goal
// handling; the measure never exceeds its cap; every stop condition ends the
// run at the end step, which clears the saved run state; and a selection
// that keeps handing back an item stops at the turn cap.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compiled/literal_cells.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace agenda_loop_test {

constexpr UL kAgendaLitBase = literal_cells::AgendaCell(0);

// Indexes of the loop's literal block (the word's own order).
enum : UL {
  kPhaseStart1 = 0, kPassStart = 7, kInnerStart = 8, kPassLimitStage = 10, kPassLimit = 11, kRunIdle = 12,
  kRunEnd = 13, kPhase1 = 14, kPhase4 = 17, kPhase1Stage = 18, kAfterPhase1Low = 19, kInnerLimitStage = 20,
  kInnerLimit = 21, kSaveLit = 23, kStopLit = 24, kRunSwitchLit = 32, kNoItem = 50, kFirstTakeEnd = 51,
  kMeasureLit = 54, kBudgetStart = 55, kCap = 57, kMeasureAfter = 58, kHandBack = 59, kDone = 60,
  kDeleteLit = 61, kClearLit = 62, kWaiterLit = 63, kWaiterStage = 64, kTakeOverLit = 65, kDrained = 66,
  kStop = 70, kContinueLit = 76, kEndLit = 77, kLitCount = 80
};

// StageLevel thresholds: all above the stage of a test unless it lowers one.
constexpr UL kStageLits[] = {4, 5, 6, 9, 10, 18, 20, 22, 26, 28, 29, 30, 37, 53, 56, 64, 69};

class AgendaLoopWords : public RecordSection {
 protected:
  static double Lit(UL k) { return 5000.0 + k; }

  void SetUp() override {
    RecordSection::SetUp();
    Words({307977, 233456, 209698, 151214, 452806, 452871, 458360, 458034, 108542, 104140, 208992, 105040, 103635,
           104000, 125878, 242283, 242481, 100296, 457513, 426252, 107250, 443202, 451071, 416935, 416970, 417030,
           89977, 90055, 89816, 381302, 418567, 417302, 210823, 236501, 458999, 459001, 459002});
    for (UL k = 0; k < kLitCount; k++) SetLit(kAgendaLitBase + k, Lit(k));
    for (UL k : kStageLits) SetLit(kAgendaLitBase + k, 100);
    SetLit(kAgendaLitBase + kPhaseStart1, Lit(kPhase1));  // a fresh run starts in phase 1
    SetLit(kAgendaLitBase + kAfterPhase1Low, Lit(kStop));  // and stops when the agenda drains
    SetLit(kAgendaLitBase + kWaiterLit, 236501);
    g90695 = 0;
    g90275 = Lit(kRunIdle);
    g89088 = 0;
    g89671 = 0;
    g89955 = 0;
    g90637 = 0;
    g90689 = 0;
    ctxWord_ = Obj();
    g90237 = ctxWord_;
    for (UL c : {22818u, 22812u, 22805u, 22824u, 22989u, 31531u, 31700u, 31420u, 27343u, 27969u, 28824u, 24028u,
                 24036u, 22997u, 27350u, 29035u, 30182u, 29436u, 27175u, 24020u, 28222u, 28786u, 28985u})
      quiet_.push_back(std::make_unique<StandIn>(c, 0.0));
    take_ = std::make_unique<StandIn>(22951, [this](const std::vector<double>& a) {
      if (!takes_.empty()) {
        double x = takes_.front();
        takes_.pop_front();
        return x;
      }
      if (takeForever_ != 0) return (double)takeForever_;
      return a[0] == Lit(kNoItem) ? Lit(kFirstTakeEnd) : Lit(kDrained);
    });
    goal_ = std::make_unique<StandIn>(18636, [this](const std::vector<double>&) {
      if (answers_.empty()) return 0.0;
      double h = answers_.front();
      answers_.pop_front();
      return h;
    });
    more_ = std::make_unique<StandIn>(31540, [this](const std::vector<double>&) {
      return moreOnce_-- > 0 ? Lit(kContinueLit) : 0.0;
    });
  }
  void TearDown() override {
    quiet_.clear();
    take_.reset();
    goal_.reset();
    more_.reset();
    RecordSection::TearDown();
  }
  const StandIn& Quiet(UL code) const {
    static const UL codes[] = {22818, 22812, 22805, 22824, 22989, 31531, 31700, 31420, 27343, 27969, 28824, 24028,
                               24036, 22997, 27350, 29035, 30182, 29436, 27175, 24020, 28222, 28786, 28985};
    for (size_t k = 0; k < quiet_.size(); k++)
      if (codes[k] == code) return *quiet_[k];
    ADD_FAILURE() << "no quiet stand-in " << code;
    return *quiet_[0];
  }
  static void SetStageLit(UL k, double x) { SetLit(kAgendaLitBase + k, x); }
  // A root goal in state v, open or not.
  UL RootGoal(UL v, bool open) {
    UL x = Obj();
    Put(x, 104140, 104140);
    if (v != 0) Put(x, 208992, v);
    Put(x, 105040, open ? 103635 : 104000);
    return x;
  }
  bool Shown(double word) const {
    for (UL k = 0; k < Quiet(22818).Calls(); k++)
      if (Quiet(22818).Args(k)[0] == word) return true;
    return false;
  }
  // Every fresh pass replaces the context record's 233456 value.
  static constexpr long kPassKeeps = kTriple;

  UL ctxWord_ = 0;
  std::deque<double> takes_, answers_;
  UL takeForever_ = 0;
  int moreOnce_ = 0;
  std::vector<std::unique_ptr<StandIn>> quiet_;
  std::unique_ptr<StandIn> take_, goal_, more_;
};

TEST_F(AgendaLoopWords, FirstTakeEndGoesStraightToTheEnd) {
  EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps), Lit(kEndLit));
  EXPECT_EQ(take_->Calls(), 1u);
  EXPECT_EQ(take_->Args(0)[0], Lit(kNoItem));
  EXPECT_EQ(goal_->Calls(), 0u);
  EXPECT_EQ(Quiet(27343).Calls(), 1u);  // phase 1 below its threshold sets up records
  EXPECT_EQ(Quiet(31531).Calls(), 1u);
  EXPECT_NEAR(g90161, Lit(kPassStart) + 1, 0.01);  // literal cells hold numbers to store precision
  EXPECT_EQ(ValuesOf(307977, 233456), std::vector<UL>{ctxWord_});
}

TEST_F(AgendaLoopWords, EndStepMayResumeTheAgendaOnce) {
  moreOnce_ = 1;
  EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps), Lit(kEndLit));
  EXPECT_EQ(take_->Calls(), 2u);
  EXPECT_EQ(Quiet(31531).Calls(), 2u);
}

// A finished root goal without a waiter, by its state. The goal is open, so
// it is never settled; 125878 goes in every state but the unset one.
TEST_F(AgendaLoopWords, FinishedRootGoalWithoutWaiterByState) {
  struct Case {
    const char* name;
    UL state;
    UL closes, reruns;
    bool backOnList;
    double handedBack;
    long kept;  // beyond the pass: the triples the handling removes or adds
  };
  const Case cases[] = {
      {"registered", 418567, 1, 0, true, Lit(kHandBack), -kTriple - kTriple + kTriple},
      {"closed", 417302, 0, 1, false, Lit(kHandBack), -kTriple - kTriple},
      {"delete", 0, 0, 0, false, Lit(kHandBack), -kTriple},
      {"clear", 0, 0, 0, false, Lit(kHandBack), -kTriple},
      {"unset", 0, 0, 0, false, Lit(kDone), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    UL state = c.state;
    if (std::string(c.name) == "delete") {
      state = 459001;
      SetStageLit(kDeleteLit, 459001);
    }
    if (std::string(c.name) == "clear") {
      state = 459002;
      SetStageLit(kClearLit, 459002);
    }
    UL x = RootGoal(std::string(c.name) == "unset" ? 0 : state, true);
    Put(x, 125878, 210823);
    takes_ = {(double)x};
    answers_ = {Lit(kDone)};
    EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps + c.kept), Lit(kEndLit));
    EXPECT_EQ(goal_->Calls(), 1u);
    EXPECT_EQ(Quiet(24028).Calls(), c.closes);
    if (c.closes) EXPECT_EQ(Quiet(24028).Args(0)[0], (double)x);
    EXPECT_EQ(Quiet(24036).Calls(), c.reruns);
    if (c.reruns) EXPECT_EQ(Quiet(24036).Args(0)[0], (double)x);
    EXPECT_EQ(ValuesOf(209698, 151214), c.backOnList ? std::vector<UL>{x} : std::vector<UL>{});
    ASSERT_EQ(take_->Calls(), 2u);
    EXPECT_EQ(take_->Args(1)[0], c.handedBack);
    EXPECT_FALSE(Freed(x));
    EXPECT_TRUE(Shown(458115));
  }
}

// Settling: an open goal is never settled; a goal left empty by settling is
// freed and then neither closed nor put back on the list.
TEST_F(AgendaLoopWords, OpenGoalIsNeverFreedAndFreedGoalIsUsedNoMore) {
  struct Case {
    const char* name;
    bool open, emptied;
    UL settles, closes;
    bool freed;
  };
  const Case cases[] = {
      {"open", true, false, 0, 1, false},
      {"settled, kept", false, false, 1, 1, false},
      {"settled, emptied", false, true, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    long before = (long)LiveCells();
    UL x = RootGoal(418567, c.open);
    long goalCells = (long)LiveCells() - before;
    std::unique_ptr<StandIn> settle;
    if (c.emptied)
      settle = std::make_unique<StandIn>(19787, [x](const std::vector<double>&) {
        Del(x, 104140, 104140);
        Del(x, 105040, 104000);
        return 0.0;
      });
    else
      settle = std::make_unique<StandIn>(19787, 0.0);
    takes_ = {(double)x};
    answers_ = {Lit(kDone)};
    // Kept: the pass; 208992 removed; then either x back on the list or the
    // whole goal gone.
    long kept = kPassKeeps - kTriple + (c.freed ? -(goalCells - kTriple) : kTriple);
    EXPECT_EQ(Checked([] { return sf23978(); }, kept), Lit(kEndLit));
    EXPECT_EQ(settle->Calls(), c.settles);
    EXPECT_EQ(Quiet(24028).Calls(), c.closes);
    EXPECT_EQ(Freed(x), c.freed);
    EXPECT_EQ(ValuesOf(209698, 151214), c.freed ? std::vector<UL>{} : std::vector<UL>{x});
  }
}

// A finished root goal with a waiter w: the waiter's own literal makes it
// wait; otherwise, at or above the threshold, state 417302 reruns the goal
// and runs w at once and 418567 puts the goal back; below it w takes over.
TEST_F(AgendaLoopWords, WaiterTakesOverOrWaits) {
  struct Case {
    const char* name;
    bool atThreshold;
    UL state;
    bool waits;
    std::vector<int> runs;  // 0 the goal, 1 the waiter
    UL closes, reruns;
    bool takeOver;
    long kept;
  };
  const Case cases[] = {
      {"417302 at threshold", true, 417302, false, {0, 1}, 0, 1, false, 0},
      {"418567 at threshold", true, 418567, false, {0}, 1, 0, false, kTriple},
      {"418567 below", false, 418567, false, {0, 1}, 0, 0, true, 0},
      {"waiter waits", true, 417302, true, {0}, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.atThreshold) SetStageLit(kWaiterStage, 0);
    UL x = RootGoal(c.state, true);
    UL w = Obj();
    Put(w, 242283, x);
    if (c.waits) Put(w, 242481, 236501);
    takes_ = {(double)x};
    answers_ = {Lit(kDone), 0.0};
    EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps + c.kept), Lit(kEndLit));
    ASSERT_EQ(goal_->Calls(), c.runs.size());
    for (size_t k = 0; k < c.runs.size(); k++) EXPECT_EQ(goal_->Args(k)[0], (double)(c.runs[k] ? w : x));
    EXPECT_EQ(Quiet(24028).Calls(), c.closes);
    EXPECT_EQ(Quiet(24036).Calls(), c.reruns);
    EXPECT_EQ(g90689, c.takeOver ? Lit(kTakeOverLit) : 0.0);
    EXPECT_FALSE(Shown(458115));
    EXPECT_TRUE(Holds(w, 242283, x));  // an open goal keeps its waiter
  }
}

TEST_F(AgendaLoopWords, HeldOverEvaluationNeverReachesRootGoalHandling) {
  UL x = RootGoal(418567, true);
  takes_ = {(double)x};
  answers_ = {242521};
  EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps), Lit(kEndLit));
  ASSERT_EQ(take_->Calls(), 2u);
  EXPECT_EQ(take_->Args(1)[0], Lit(kHandBack));
  EXPECT_EQ(Quiet(24028).Calls(), 0u);
  EXPECT_FALSE(Shown(458115));
  EXPECT_TRUE(Holds(x, 208992, 418567));
}

// The measure is lowered to its cap; the switch is set to its after literal.
TEST_F(AgendaLoopWords, RecomputedMeasureNeverExceedsItsCap) {
  struct Case {
    double computed, expected;
  };
  const Case cases[] = {{30, 30}, {50, 50}, {75, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.computed);
    TearDown();
    SetUp();
    SetStageLit(kCap, 50);
    g89088 = Lit(kMeasureLit);
    UL a = Obj(), b = Obj(), x = Obj();
    Put(426252, 443202, a);
    Put(426252, 451071, b);
    PutNum(426252, 107250, 7);
    StandIn measure(31297, c.computed);
    takes_ = {(double)x};
    answers_ = {0.0};
    Checked([] { return sf23978(); }, kPassKeeps);
    ASSERT_EQ(measure.Calls(), 1u);
    EXPECT_EQ(measure.Args(0), (std::vector<double>{50, (double)a, (double)b}));
    EXPECT_EQ(g89485, c.expected);
    EXPECT_EQ(First(426252, 107250), c.expected);
    EXPECT_EQ(g89088, Lit(kMeasureAfter));
    EXPECT_EQ(Quiet(31420).Calls(), 1u);
  }
}

// Every stop condition leads to the ordinary end without touching the agenda.
TEST_F(AgendaLoopWords, StopConditionsEndTheRun) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    UL saves, candidateRuns;
  };
  const Case cases[] = {
      {"save trigger", [] { g89671 = Lit(kSaveLit); }, 1, 0},
      {"stop switch", [] { g89955 = Lit(kStopLit); }, 0, 0},
      {"inner limit",
       [] {
         SetStageLit(kInnerLimitStage, 0);
         SetStageLit(kInnerLimit, Lit(kInnerStart) + 0.5);
       },
       0, 0},
      {"run switch at its end", [] { g90275 = Lit(kRunEnd); }, 0, 0},
      {"pass limit",
       [] {
         SetStageLit(kPassLimitStage, 0);
         SetStageLit(kPassLimit, Lit(kPassStart) + 0.5);
       },
       0, 0},
      {"no candidates with the run switch on", [] {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    SetStageLit(kPhase1Stage, 0);  // phase 1 does its full work
    SetStageLit(kRunSwitchLit, 459001);
    c.arrange();
    EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps), Lit(kEndLit));
    EXPECT_EQ(take_->Calls(), 0u);
    EXPECT_EQ(Quiet(30182).Calls(), c.saves);
    EXPECT_EQ(Quiet(27175).Calls(), c.candidateRuns);
    EXPECT_EQ(Quiet(31531).Calls(), 1u);
  }
}

TEST_F(AgendaLoopWords, SituationWordEndsPhaseFour) {
  SetStageLit(kPhaseStart1, Lit(kPhase4));
  g90637 = 236541;
  EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps), Lit(kEndLit));
  EXPECT_EQ(take_->Calls(), 0u);
  EXPECT_EQ(Quiet(24020).Calls(), 0u);
}

// A resumed run starts at the measure with the saved item and hand-back
// value; the end step takes the whole saved state away.
TEST_F(AgendaLoopWords, ResumedRunClearsTheSavedState) {
  UL x = Obj(), ctx = Obj();
  SetStageLit(kStop, 458999);
  Put(452806, 452871, x);
  Put(452806, 458360, 459001);
  Put(452806, 458034, ctx);
  Put(452806, 108542, 458999);
  EXPECT_EQ(Checked([] { return sf23978(); }, -4 * kTriple), Lit(kEndLit));
  EXPECT_EQ(goal_->Calls(), 0u);
  ASSERT_EQ(take_->Calls(), 1u);
  EXPECT_EQ(take_->Args(0)[0], 459001.0);
  EXPECT_EQ(Quiet(27343).Calls(), 0u);
  for (UL a : {452871u, 458360u, 458034u, 108542u}) EXPECT_TRUE(ValuesOf(452806, a).empty()) << a;
}

// A selection that keeps handing the same item back never drains: the run
// stops at the turn cap, says so and ends without asking to go on.
TEST_F(AgendaLoopWords, EndlessHandBackStopsAtTheTurnCap) {
  UL x = Obj();
  takeForever_ = x;
  gTextLog.clear();
  EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps), Lit(kEndLit));
  EXPECT_NE(Screen().find("Er.AgendaLoopOvr"), std::string::npos);
  EXPECT_GT(goal_->Calls(), 1000u);
  EXPECT_EQ(more_->Calls(), 0u);
  EXPECT_EQ(Quiet(31531).Calls(), 1u);
}

// A redirected item runs as the item it names; the redirect followed goes.
TEST_F(AgendaLoopWords, RedirectedItemRunsAsItsTarget) {
  UL x = Obj(), w = Obj();
  Put(x, 457513, w);
  takes_ = {(double)x};
  answers_ = {0.0};
  EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps - kTriple), Lit(kEndLit));
  ASSERT_EQ(goal_->Calls(), 1u);
  EXPECT_EQ(goal_->Args(0)[0], (double)w);
  EXPECT_FALSE(Holds(x, 457513, w));
}

// Phase 1 at its threshold: each candidate goes on the agenda with the
// context record, and a value other than 94702 is stored on its entry.
TEST_F(AgendaLoopWords, CandidatesGoOnTheAgendaWithTheirValues) {
  SetStageLit(kPhase1Stage, 0);
  SetStageLit(kRunSwitchLit, Lit(kRunIdle));  // no end for want of candidates
  UL c1 = Obj(), c2 = Obj(), y1 = Obj(), e1 = Obj(), e2 = Obj();
  StandIn run(27175, [&](const std::vector<double>& a) {
    sfApndVal(c1, a[1]);
    sfApndVal(c2, a[1]);
    sfApndVal(y1, a[2]);
    sfApndVal(94702, a[2]);
    return 0.0;
  });
  std::deque<UL> entries = {e1, e2};
  StandIn entry(24020, [&](const std::vector<double>&) {
    UL e = entries.front();
    entries.pop_front();
    return (double)e;
  });
  // Kept: the pass and the value stored on the first entry.
  EXPECT_EQ(Checked([] { return sf23978(); }, kPassKeeps + kTriple), Lit(kEndLit));
  ASSERT_EQ(entry.Calls(), 2u);
  EXPECT_EQ(entry.Args(0), (std::vector<double>{(double)c1, 307977}));
  EXPECT_EQ(entry.Args(1), (std::vector<double>{(double)c2, 307977}));
  EXPECT_EQ(ValuesOf(e1, 381302), std::vector<UL>{y1});
  EXPECT_TRUE(ValuesOf(e2, 381302).empty());
  EXPECT_EQ(take_->Calls(), 1u);
}

}  // namespace agenda_loop_test
