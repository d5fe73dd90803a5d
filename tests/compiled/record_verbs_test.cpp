// Verbs run on records: a handler's verb run with the record, nothing run
// without a handler; the action step of a knowledge record: held back by
// its hold mark, settled as done by its finish mark (both marks removed),
// settled as failed without argument, action or verb, and otherwise running
// the action's verb, with the record and the argument from the level
// switch's cell on; and the copy of an outcome between records.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace record_verbs_test {

constexpr UL kHandler = 595128, kHoldMark = 451786, kFinishMark = 552437, kAction = 242481, kArgument = 242283;
constexpr UL kOutcome = 100296, kSucceeded = 103510, kFailed = 90337, kProgram = 154831, kClass = 105040;
constexpr UL kKnowRec = 97737, kCopied = 405265;

// A test verb of two arguments: it keeps them and answers 5.
constexpr UL kTwoCode = 1999102;
inline std::vector<std::vector<double>>& TwoCalls() {
  static std::vector<std::vector<double>> c;
  return c;
}
inline double KeepTwo(double a, double b) {
  TwoCalls().push_back({a, b});
  return 5;
}

class RecordVerbs : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kHandler, kHoldMark, kFinishMark, kAction, kArgument, kOutcome, kSucceeded, kFailed, kProgram, kClass,
           kKnowRec, kCopied, 103635});
    const std::pair<UL, double> lits[] = {{600648, 0},  {604939, 31}, {600677, 0},  {602285, 9001}, {602549, 32},
                                          {601058, 0},  {602682, 2},  {604996, 9002}, {602063, 1},  {604772, 9003},
                                          {604542, 33}, {595353, 0},  {598271, 34}, {602892, 9004}, {602889, 1},
                                          {594958, 35}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g90695 = 0;
    g88172 = 0;
    classify_ = std::make_unique<StandIn>(18533, 77.0);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
  }
  void TearDown() override {
    classify_.reset();
    shown_.reset();
    RecordSection::TearDown();
  }
  UL Record(UL action, UL argument) {
    UL a = Obj();
    if (action) Put(a, kAction, action);
    if (argument) Put(a, kArgument, argument);
    return a;
  }
  std::unique_ptr<StandIn> classify_, shown_;
};

TEST_F(RecordVerbs, AHandlersVerbRunsWithTheRecord) {
  UL a = Obj(), h = Obj();
  Put(a, kHandler, h);
  StandIn run(35747, 44.0);
  EXPECT_EQ(Checked([&] { return sf36502(a); }), 44);
  EXPECT_EQ(run.Args(0), (std::vector<double>{(double)a, (double)h}));
  UL bare = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36502(bare); })), 34);
  EXPECT_EQ(run.Calls(), 1u);
  EXPECT_EQ(R6(Checked([&] { return sf36780(bare); })), 35);
}

TEST_F(RecordVerbs, TheMarksHoldBackOrSettleTheRecordAsDone) {
  UL action = Obj(), g = Obj();
  UL held = Record(action, g);
  Put(held, kHoldMark, Obj());
  EXPECT_EQ(R6(Checked([&] { return sf23986(held); })), 31);
  EXPECT_EQ(ValuesOf(held, kAction), (std::vector<UL>{action}));
  UL finished = Record(action, g);
  Put(finished, kFinishMark, Obj());
  EXPECT_EQ(sf23986(finished), 77);
  EXPECT_TRUE(ValuesOf(finished, kFinishMark).empty());
  EXPECT_TRUE(ValuesOf(finished, kHoldMark).empty());
  EXPECT_EQ(ValuesOf(finished, kOutcome), (std::vector<UL>{kSucceeded}));
  EXPECT_EQ(ValuesOf(finished, kAction), (std::vector<UL>{action}));  // named, yet not run
}

TEST_F(RecordVerbs, AMissingArgumentActionOrVerbSettlesTheRecordAsFailed) {
  UL noVerb = Obj(), g = Obj();
  SetLit(602285, 9001);
  struct Case {
    UL action, argument;
    double want, word;
  } cases[] = {{noVerb, 0, 77, 602674}, {noVerb, g, 77, 604402}};
  for (const Case& c : cases) {
    UL a = Record(c.action, c.argument);
    UL shown = shown_->Calls();
    EXPECT_EQ(sf23986(a), c.want);
    EXPECT_EQ(shown_->Args(shown)[0], c.word);
    EXPECT_EQ(ValuesOf(a, kOutcome), (std::vector<UL>{kFailed}));
  }
  // the action's none value
  UL none = Obj();
  SetLit(604996, none);
  UL a = Record(none, g);
  EXPECT_EQ(sf23986(a), 77);
  EXPECT_TRUE(ValuesOf(a, kAction).empty());
  // no action at all
  SetLit(602285, 0);
  UL b = Record(0, g);
  EXPECT_EQ(R6(sf23986(b)), 32);
}

TEST_F(RecordVerbs, TheActionsVerbRunsWithRecordAndArgumentFromTheLevelOn) {
  static CompiledEntry words[1] = {
      CompiledEntry{kTwoCode, 2, WordCall<&KeepTwo>::params, &WordCall<&KeepTwo>::Call, "KeepTwo"}};
  static CompiledSection sec{"keep_two", words, 1};
  static const int added = AddCompiledSection(&sec);
  EXPECT_EQ(added, 1);
  PlantWord(kTwoCode, "keeptwo");
  UL verb = Def("keeptwo", 5, "( a varin ) ( b varin ) ( 0 ret )");
  Put(verb, W("cifTranslated"), W("cYes"));
  UL action = Obj(), g = Obj();
  Put(action, kProgram, verb);
  g90695 = 1;
  UL a = Record(action, g);
  sf23986(Record(action, g));  // the interpreter's first run enters what it needs
  TwoCalls().clear();
  EXPECT_EQ(R6(sf23986(a)), 33);
  ASSERT_EQ(TwoCalls().size(), 1u);
  EXPECT_EQ(TwoCalls()[0], (std::vector<double>{(double)a, (double)g}));
  EXPECT_TRUE(ValuesOf(a, kAction).empty());
  EXPECT_EQ(ValuesOf(a, kArgument), (std::vector<UL>{g}));  // below cell 602682 the argument stays
  EXPECT_TRUE(ValuesOf(a, kOutcome).empty());
  // at cell 602682 the argument goes, unless the kind keeps it
  g90695 = 2;
  UL b = Record(action, g), c = Record(action, g);
  Put(c, kClass, 103635);
  sf23986(b);
  sf23986(c);
  EXPECT_TRUE(ValuesOf(b, kArgument).empty());
  EXPECT_EQ(ValuesOf(c, kArgument), (std::vector<UL>{g}));
}

TEST_F(RecordVerbs, AnOutcomeIsCopiedAndSetWhereTheKindAllows) {
  UL a = Obj(), b = Obj(), kind = Obj();
  Put(b, kOutcome, kSucceeded);
  Put(a, kKnowRec, kind);
  Put(a, kCopied, kFailed);
  StandIn kindTest(37113, 1.0);
  EXPECT_EQ(sf27451(a, b), kSucceeded);
  EXPECT_EQ(ValuesOf(a, kCopied), (std::vector<UL>{kSucceeded}));
  EXPECT_EQ(ValuesOf(a, kOutcome), (std::vector<UL>{kSucceeded}));
  EXPECT_EQ(kindTest.Args(0)[0], kind);
  // a kind that does not allow it: copied only
  StandIn other(37113, 0.0);
  UL c = Obj();
  Put(b, kOutcome, kFailed);
  EXPECT_EQ(sf27451(c, b), kSucceeded);  // the first value of b's outcome
  EXPECT_TRUE(ValuesOf(c, kOutcome).empty());
}

}  // namespace record_verbs_test
