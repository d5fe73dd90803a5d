// The next record of the record walk and the procedure of an action record.
// A finished record goes up without its step test; an open plain record goes
// by its step test; an action record whose procedure failed is examined
// again in the same call; the procedure's answer and the kind choose the
// direction at the end. The action procedure writes the state from the
// outcome of its sentence, hands a started sub-record or process on at once,
// releases its claim and clears the current record on every path but a
// failed item-list start, which keeps both.
//
// The neighbours, step tests, procedures, sentence runs and item-list words
// are stand-ins scripted to their contracts.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace walk_procedures_test {

constexpr UL kClass = 105040, kState = 100296, kBranchState = 333946, kLink = 104685, kM = 126028,
             kKnow = 97737, kFlag = 161949, kX = 108596, kN = 108574;
constexpr UL kAction = 104736, kBranch = 103635, kPlain = 112351, kStarted = 242521, kDone = 127809,
             kNoStep = 111237, kOk = 103510, kFail = 90337, kUp = 196718, kDown = 199146;

class WalkProcedures : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kClass, kState, kBranchState, kLink, kM, kKnow, kFlag, kX, kN, 99361, 157275, 301873, 104140, 134883,
           623672, 643353, 661201, kAction, kBranch, kPlain, 133222, 174154, kOk, kFail, 230840, 230826, 129373,
           171671, 672860});
    // Every cell distinct, so a wrong cell shows.
    PlantSentinels({663782, 665872, 665884, 665894, 665899, 665904, 665909, 665933, 665973, 666000, 666026,
                    666059, 666355, 666354, 666066, 666089, 666108, 666113, 666151, 666159, 666179, 666237,
                    666302, 666338, 666343, 666386, 666391, 666408, 666419, 666428, 666452, 666479, 666484,
                    666463, 666461, 666445, 666440, 666400, 666358, 666352, 666333, 666308, 666297, 666273,
                    666274, 666263, 666241, 666234, 666209});
    PlantSentinels({660835, 664734, 665734, 666909, 667309, 667559, 667684, 667384, 664984, 661411, 659680,
                    650644, 657541, 665470, 659905, 665229, 666533, 667098, 666638, 664865, 663819, 665601,
                    664676, 672619, 673743, 673546, 672762, 672507, 657166, 665079, 666928, 667013, 665790,
                    664815, 661705, 673479, 664956, 661536, 665704, 666958, 667028, 664679, 665690, 665165,
                    661250, 661766, 664751, 673474, 673726, 673531, 673242, 673057, 672781, 664831});
    g88707 = g88172 = g88195 = g88361 = g88680 = 0;
    g89965 = 0;
    // The walk's own first test lets every record on.
    first_ = std::make_unique<StandIn>(23986, [](const std::vector<double>&) { return oVC(665904); });
    neighbour_ = std::make_unique<StandIn>(32880, [](const std::vector<double>& v) {
      return v[1] == kUp ? 501.0 : v[1] == kDown ? 502.0 : 503.0;
    });
    linked_ = std::make_unique<StandIn>(18533, [](const std::vector<double>& v) {
      return v[1] == kUp ? 601.0 : v[1] == kDown ? 602.0 : 603.0;
    });
    stepTest_ = std::make_unique<StandIn>(32889, [this](const std::vector<double>&) { return stepAnswer_; });
    procedure_ = std::make_unique<StandIn>(32716, [this](const std::vector<double>&) { return procAnswer_; });
    show_ = std::make_unique<StandIn>(22818, 0.0);
  }
  void TearDown() override {
    first_.reset();
    neighbour_.reset();
    linked_.reset();
    stepTest_.reset();
    procedure_.reset();
    show_.reset();
    RecordSection::TearDown();
  }
  UL Record(UL kind) {
    UL a = Obj();
    Put(a, kClass, kind);
    return a;
  }
  double stepAnswer_ = 0, procAnswer_ = 0;
  std::unique_ptr<StandIn> first_, neighbour_, linked_, stepTest_, procedure_, show_;
};

TEST_F(WalkProcedures, TheWalksOwnFirstTestCanEndTheStep) {
  UL a = Record(kPlain);
  {
    StandIn first(23986, [](const std::vector<double>&) { return oVC(665894); });
    EXPECT_EQ(Checked([&] { return sf32706(a); }), oVC(665899));
  }
  {
    StandIn first(23986, 77.0);
    EXPECT_EQ(Checked([&] { return sf32706(a); }), 77);
  }
  EXPECT_EQ(stepTest_->Calls(), 0u);
}

// A finished record goes to its linking record without its step test: by
// its state, or for the branch kind by its own finish mark even with no
// state; a branch record with a state goes on to its procedure instead.
TEST_F(WalkProcedures, AFinishedRecordGoesUpWithoutItsStepTest) {
  struct Case {
    UL kind, state, branchState;
    double procedure, want;
  } cases[] = {
      {kPlain, kOk, 0, 0, 501},
      {kAction, kFail, 0, 0, 501},
      {kBranch, 0, 230826, 0, 501},
      {kBranch, 0, 230840, 0, 501},
      {kBranch, kOk, 0, 230709, 502},  // not finished by its state: its procedure goes down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.state << "/" << c.branchState);
    UL a = Record(c.kind);
    if (c.state) Put(a, kState, c.state);
    if (c.branchState) Put(a, kBranchState, c.branchState);
    procAnswer_ = c.procedure;
    const UL tests = stepTest_->Calls();
    EXPECT_EQ(Checked([&] { return sf32706(a); }), c.want);
    EXPECT_EQ(stepTest_->Calls(), tests);
  }
}

// An open plain record goes by its step test: down when no step was made,
// up when one was, and to its procedure when no step was made and its link
// is the cell's.
TEST_F(WalkProcedures, AnOpenPlainRecordGoesByItsStepTest) {
  UL linkedTo = Obj();
  SetLit(666059, linkedTo);
  struct Case {
    bool linkedToCell;
    double step, procedure, want;
  } cases[] = {
      {false, kNoStep, 0, 602},
      {false, 5, 0, 601},
      {true, 5, 0, 601},
      {true, kNoStep, kDone, 501},
      {true, kNoStep, kNoStep, 502},
      {true, kNoStep, kStarted, kStarted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.linkedToCell << "/" << c.step << "/" << c.procedure);
    UL a = Record(kPlain);
    Put(a, kLink, c.linkedToCell ? linkedTo : Obj());
    stepAnswer_ = c.step;
    procAnswer_ = c.procedure;
    const UL procs = procedure_->Calls();
    EXPECT_EQ(Checked([&] { return sf32706(a); }), c.want);
    EXPECT_EQ(procedure_->Calls(), procs + (c.procedure != 0 ? 1 : 0));
  }
}

// An action record that may run its procedure: a procedure that started
// something is handed on, one that succeeded goes up, and one that failed
// has its state deleted and the record is examined again through its step
// test in the same call.
TEST_F(WalkProcedures, AnActionRecordWhoseProcedureFailedIsExaminedAgain) {
  struct Case {
    double outcomeState, answer;
    bool reexamined;
    double want;
  } cases[] = {
      {kFail, kDone, true, 502},
      {kOk, kDone, false, 501},
      {0, kStarted, false, kStarted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.outcomeState << "/" << c.answer);
    UL a = Record(kAction), p = Obj();
    Put(a, kM, 129373);
    Put(a, kKnow, p);
    Put(a, kFlag, kFlag);
    StandIn action(32744, [&](const std::vector<double>& v) {
      if (c.outcomeState) Put((UL)v[0], kState, (UL)c.outcomeState);
      return c.answer;
    });
    stepAnswer_ = kNoStep;
    const UL tests = stepTest_->Calls();
    const long kept = c.outcomeState && !c.reexamined ? kTriple : 0;  // a failure's state is deleted again
    EXPECT_EQ(Checked([&] { return sf32706(a); }, kept), c.want);
    EXPECT_EQ(action.Calls(), 1u);
    EXPECT_EQ(stepTest_->Calls(), tests + (c.reexamined ? 1 : 0));
    if (c.reexamined) EXPECT_TRUE(ValuesOf(a, kState).empty());
  }
}

// The end of the step: the procedure's answer and the kind choose.
TEST_F(WalkProcedures, TheProceduresAnswerAndTheKindChooseTheDirection) {
  UL none = Obj();
  SetLit(666263, none);
  struct Case {
    UL kind;
    bool linkedToCell;
    double procedure, want;
    UL state;  // the state written, 0: none
  } cases[] = {
      {kAction, false, kStarted, kStarted, 0},
      {kAction, true, kNoStep, 501, kFail},
      {kAction, false, kNoStep, 502, 0},
      {kAction, false, kDone, 501, 0},
      {kBranch, false, 230832, 501, 0},
      {kBranch, false, 230709, 502, 0},
      {kBranch, false, kDone, 0, 0},
      {4242, false, kNoStep, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.procedure);
    UL a = Record(c.kind);
    if (c.linkedToCell) Put(a, kLink, none);
    if (c.kind == kAction) Put(a, kKnow, Obj());  // no flag: the procedure does not run first
    procAnswer_ = c.procedure;
    stepAnswer_ = kNoStep;
    SetLit(666338, c.linkedToCell ? none : 0);  // an action record without a step goes to its procedure
    const UL shown = show_->Calls();
    const double want = c.want ? c.want : oVC(666209);
    if (c.kind == kAction && !c.linkedToCell) Put(a, kLink, Obj());
    if (c.kind == kAction && !c.linkedToCell) SetLit(666338, First(a, kLink));
    EXPECT_EQ(Checked([&] { return sf32706(a); }, c.state ? kTriple : 0), want);
    EXPECT_EQ(ValuesOf(a, kState), c.state ? std::vector<UL>{c.state} : std::vector<UL>{});
    EXPECT_EQ(show_->Calls(), shown + (c.state ? 1 : 0));
  }
}

class ActionProcedure : public WalkProcedures {
 protected:
  void SetUp() override {
    WalkProcedures::SetUp();
    claim_ = std::make_unique<StandIn>(28575, [](const std::vector<double>&) { return oVC(673057); });
    release_ = std::make_unique<StandIn>(28583, 0.0);
    run_ = std::make_unique<StandIn>(32623, [this](const std::vector<double>& v) {
      currentInRun_ = g89965;
      return runAnswer_;
    });
    request_ = std::make_unique<StandIn>(28969, 0.0);
    sub_ = std::make_unique<StandIn>(27777, [this](const std::vector<double>&) {
      oifret = sub_holds_ ? 1 : 0;
      return 0.0;
    });
    follow_ = std::make_unique<StandIn>(35302, 0.0);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    a_ = Record(kAction);
    p_ = Obj();
    Put(a_, kKnow, p_);
  }
  void TearDown() override {
    claim_.reset();
    release_.reset();
    run_.reset();
    request_.reset();
    sub_.reset();
    follow_.reset();
    message_.reset();
    WalkProcedures::TearDown();
  }
  UL a_ = 0, p_ = 0;
  bool sub_holds_ = false;
  double runAnswer_ = 0, currentInRun_ = 0;
  std::unique_ptr<StandIn> claim_, release_, run_, request_, sub_, follow_, message_;
};

// Without a knowledge record the record fails at once; the current record
// is cleared at the end.
TEST_F(ActionProcedure, ARecordWithoutKnowledgeFails) {
  SetLit(667559, 0);
  UL a = Record(kAction);
  EXPECT_EQ(Checked([&] { return sf32744(a); }, kTriple), kDone);
  EXPECT_EQ(ValuesOf(a, kState), std::vector<UL>{kFail});
  EXPECT_EQ(g89965, oVC(664831));
  EXPECT_EQ(claim_->Calls(), 0u);
}

// The sentence of a record of the first kind: its answer becomes the state
// through the outcome cells; the request word gets the kind and the answer;
// the claim is released.
TEST_F(ActionProcedure, TheSentenceAnswerBecomesTheState) {
  SetLit(664984, 0);     // no second kind number
  SetLit(650644, oVC(659905));  // a first kind number makes the sentence path
  Put(p_, kN, 171671);
  struct Case {
    double answer, handed;
    UL state;
  } cases[] = {
      {kFail, oVC(664865), kOk},
      {134868, oVC(663819), kOk},
      {oVC(664751), oVC(664751), kFail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    sf18500(a_, kState);
    runAnswer_ = c.answer;
    const UL released = release_->Calls();
    EXPECT_EQ(Checked([&] { return sf32744(a_); }, kTriple), kDone);
    EXPECT_EQ(currentInRun_, a_);
    EXPECT_EQ(ValuesOf(a_, kState), std::vector<UL>{c.state});
    ASSERT_GE(request_->Calls(), 1u);
    EXPECT_EQ(request_->Args(request_->Calls() - 1), (std::vector<double>{(double)a_, 171671, c.handed}));
    EXPECT_EQ(release_->Calls(), released + 1);
    EXPECT_EQ(g89965, oVC(664831));
  }
  // the record's own mark stops it before the sentence
  SetLit(665229, 129373);
  Put(a_, kM, 129373);
  sf18500(a_, kState);
  const UL runs = run_->Calls();
  EXPECT_EQ(Checked([&] { return sf32744(a_); }, kTriple), kDone);
  EXPECT_EQ(run_->Calls(), runs);
  EXPECT_EQ(ValuesOf(a_, kState), std::vector<UL>{kFail});
}

// A record whose knowledge names a second kind without an item list: a
// started sub-record is handed on without a state; otherwise the outcome of
// the sub-record word becomes the state.
TEST_F(ActionProcedure, AStartedSubRecordIsHandedOnWithoutAState) {
  UL x = Obj();
  Put(p_, kX, x);
  sub_holds_ = true;
  StandIn subRecord(33031, [](const std::vector<double>&) { return (double)kStarted; });
  EXPECT_EQ(Checked([&] { return sf32744(a_); }), kStarted);
  EXPECT_TRUE(ValuesOf(a_, kState).empty());
  EXPECT_EQ(release_->Calls(), 1u);
  EXPECT_EQ(g89965, oVC(664831));
  // not held: the sentence runs, its follow-up records run, and the answer
  // becomes the state
  sub_holds_ = false;
  runAnswer_ = oVC(665165);  // outcome cell 661250
  SetLit(664751, oVC(661250));
  EXPECT_EQ(Checked([&] { return sf32744(a_); }, kTriple), kDone);
  EXPECT_EQ(follow_->Calls(), 1u);
  EXPECT_EQ(ValuesOf(a_, kState), std::vector<UL>{kFail});
}

// An item list: a failed start shows its message and ends with the cell's
// value, keeping the current record and the claim; a started process is
// handed on and its record deleted.
TEST_F(ActionProcedure, AnItemListProcessIsStartedOrItsFailureReported) {
  UL x = Obj();
  Put(p_, kX, x);
  Put(x, 643353, Obj());
  {
    StandIn start(38058, [](const std::vector<double>&) { return oVC(665079); });
    EXPECT_EQ(Checked([&] { return sf32744(a_); }), oVC(667013));
    ASSERT_EQ(message_->Calls(), 1u);
    EXPECT_EQ(message_->Args(0), (std::vector<double>{666738, oVC(666928)}));
    EXPECT_EQ(g89965, a_);
    EXPECT_EQ(release_->Calls(), 0u);
  }
  {
    const double t = sfNewRing();
    StandIn start(38058, [&](const std::vector<double>& v) {
      EXPECT_EQ(v, (std::vector<double>{(double)x, (double)a_}));  // the current record is a
      return t;
    });
    StandIn next(38065, 5.0);
    StandIn clear(35802, 0.0), drop(37232, 0.0);
    EXPECT_EQ(Checked([&] { return sf32744(a_); }), kStarted);
    ASSERT_EQ(clear.Calls(), 1u);
    ASSERT_EQ(drop.Calls(), 1u);
    EXPECT_EQ(clear.Args(0)[0], t);
    EXPECT_EQ(drop.Args(0)[0], t);
    EXPECT_TRUE(ValuesOf(a_, kState).empty());
    EXPECT_EQ(g89965, oVC(664831));
  }
}

}  // namespace walk_procedures_test
