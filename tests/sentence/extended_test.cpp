// Extended rephrasing: skipped runs, store conditions, and the query, store
// and call actions of replacements.
#include "sentence_fixture.h"

#include "app/app.h"

namespace extended_test {

struct Call {
  UL kind, name;
  std::vector<UL> args;
};
std::vector<Call> calls;
void (*onCall)() = nullptr;

double RecordCommand(UL kind, UL name, const UL* args, int n) {
  calls.push_back({kind, name, std::vector<UL>(args, args + n)});
  if (onCall) onCall();
  return 1;
}

struct ExtendedTest : SentenceTest {
  double (*keepCommand)(UL, UL, const UL*, int) = nullptr;
  UL (*keepArg)(UL) = nullptr;
  UL (*keepNumVar)(double) = nullptr;
  void SetUp() override {
    SentenceTest::SetUp();
    keepCommand = RephCommandHook;
    keepArg = RephArgHook;
    keepNumVar = RephNumVarHook;
    RephCommandHook = RecordCommand;
    RephArgHook = nullptr;
    RephNumVarHook = [](double x) { return Num(x); };
    calls.clear();
    onCall = nullptr;
    // the store the conditions ask
    Put("apple", "cIs", "fruit");
    Put("pear", "cIs", "fruit");
    Put("basket", "cHolds", "apple");
    Put("apple", "cColour", "red");
  }
  void TearDown() override {
    RephCommandHook = keepCommand;
    RephArgHook = keepArg;
    RephNumVarHook = keepNumVar;
    SPGRecording = 0;
    SPGObject = 0;
    SentenceTest::TearDown();
  }
  static void Put(const char* o, const char* a, const char* v) {
    to = W(o);
    ta = W(a);
    tv = W(v);
    VLinkSw = ALinkSw = 1;
    StoreTriple();
  }
  // The rules applied to the statement by extended rephrasing.
  static int Apply(const std::vector<std::string>& rules, const char* stmt) {
    Rules(rules);
    Statement(stmt);
    SaveWordsIn();
    return ApplyRephrasings();
  }
};

struct ExtCase {
  std::vector<std::string> rules;
  const char* stmt;
  const char* want;
  int status;
};

const ExtCase kExtCases[] = {
    // the pattern must reach the statement's ";"
    {{"take := got ;"}, "take apple ;", "take apple ;", 2},
    {{"take QQ := got U1 ;"}, "take apple ;", "got apple ;", 1},
    // a "$" word takes any one element, like QQ
    {{"take $thing := got U1 ;"}, "take ( a b ) ;", "got ( a b ) ;", 1},
    // a run skipped up to a word, captured first
    {{"go cAnyWords to QQ := U2 U1 ;"}, "go a b c to d ;", "d a b c ;", 1},
    {{"go cAnyWords to QQ := U2 U1 ;"}, "go a b c d ;", "go a b c d ;", 2},
    // a run of no words is an empty capture, no failure
    {{"go cAnyWords to QQ := U1 U2 ;"}, "go to d ;", "d ;", 1},
    // cAnyWords before ":=" is reported and never matches
    {{"go cAnyWords := x ;"}, "go a ;", "go a ;", 2},
    {{"go cAnyWords QQ := x ;"}, "go a ;", "go a ;", 2},
    // conditions on an element: (m cIs fruit), (basket cHolds m), both
    {{"take ( q cIs fruit ) := got U1 ;"}, "take apple ;", "got apple ;", 1},
    {{"take ( q cIs fruit ) := got U1 ;"}, "take stone ;", "take stone ;", 2},
    {{"take ( basket cHolds q ) := in U1 ;"}, "take apple ;", "in apple ;", 1},
    {{"take ( basket cHolds q ) := in U1 ;"}, "take pear ;", "take pear ;", 2},
    {{"take ( ( q cIs fruit ) ( basket cHolds q ) ) := both U1 ;"}, "take apple ;", "both apple ;", 1},
    {{"take ( ( q cIs fruit ) ( basket cHolds q ) ) := both U1 ;"}, "take pear ;", "take pear ;", 2},
    // a condition with q in the middle is reported as bad
    {{"take ( apple q fruit ) := x ;"}, "take apple ;", "take apple ;", 2},
    // a run up to an element that meets a condition: run first, then the element
    {{"eat cAnyWords ( q cIs fruit ) := U1 U2 ;"}, "eat big red pear now ;", "big red pear now ;", 1},
    // a query action and its answer; an answer of 0 ends the replacement
    {{"col QQ := ( cSer1 U1 cColour q ) QN1 ;"}, "col apple ;", "red ;", 1},
    {{"who QQ := ( cSer1 q cIs U1 ) QN1 QN2 ;"}, "who fruit ;", "apple ;", 1},
    {{"how QQ := ( cSer1 apple q U1 ) QN1 ;"}, "how red ;", "cColour ;", 1},
    // a store action writes no words
    {{"mk QQ := ( cReg U1 cIs made ) done ;"}, "mk thing ;", "done ;", 1},
};

TEST_F(ExtendedTest, ExtendedRulesRewriteTheWorkingLine) {
  for (const ExtCase& c : kExtCases) {
    EXPECT_EQ(Apply(c.rules, c.stmt), c.status) << c.rules[0] << " / " << c.stmt;
    if (c.status != 0) EXPECT_EQ(Rfr3Text(), c.want) << c.rules[0] << " / " << c.stmt;
  }
  EXPECT_TRUE(IsTripleByNames("thing", "cIs", "made"));
  EXPECT_TRUE(Traced("ErLeftIdentAnyWords.Any:= "));
  EXPECT_TRUE(Traced("ErLeftIdentAnyWords.AnyQQ "));
  EXPECT_TRUE(Traced("ErIdentOneParBadAtr "));
}

TEST_F(ExtendedTest, MarkWordsBecomeQQInTheRow) {
  Apply({"take $it := U1 ;"}, "take apple ;");
  EXPECT_EQ(RowText(0), "take QQ := U1 ;");
}

TEST_F(ExtendedTest, NineAnswersKeepTheFirstEight) {
  std::string rule = "ask :=";
  for (int i = 0; i < 9; i++) rule += " ( cSer1 apple cColour q )";
  rule += " QN8 ;";
  EXPECT_EQ(Apply({rule}, "ask ;"), 1);
  EXPECT_EQ(QNCount, 8);
  EXPECT_EQ(Rfr3Text(), "red ;");
  EXPECT_TRUE(Traced("Er.rQNpOvr3 "));
}

TEST_F(ExtendedTest, CommandCallsGetTheirResolvedWords) {
  EXPECT_EQ(Apply({"paint QQ QQ := ( cExeFunc cFType1 cPaint U2 U1 N1 ) painted ;"}, "paint box blue ;"), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, W("cFType1"));
  EXPECT_EQ(calls[0].name, W("cPaint"));
  ASSERT_EQ(calls[0].args.size(), 3u);
  EXPECT_EQ(calls[0].args[0], W("blue"));
  EXPECT_EQ(calls[0].args[1], W("box"));
  EXPECT_TRUE(IsRingHead(calls[0].args[2]));
  EXPECT_EQ(Rfr3Text(), "painted ;");
}

// A command that rephrases again while the outer replacement is being built:
// the outer rule still sees its own rule, captures and answers.
TEST_F(ExtendedTest, AnActionThatRephrasesDoesNotDisturbTheOuterRule) {
  onCall = [] {
    Statement("other words ;");
    SaveWordsIn();
    ApplyRephrasings();
  };
  EXPECT_EQ(Apply({"go QQ := ( cSer1 apple cColour q ) ( cExeFunc cFType1 cInner U1 ) went U1 QN1 ;"}, "go home ;"), 1);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(Rfr3Text(), "went home red ;");
}

TEST_F(ExtendedTest, VerbCallsRunOrAreRecorded) {
  Def("shout", 4, "( 77 prnum )");
  EXPECT_EQ(Apply({"say := ( cExeFunc cFType2 shout ) said ;"}, "say ;"), 1);
  EXPECT_TRUE(Drawn("77"));
  // recording: the call is stored in the sequence object, not run
  Put("procShout", "cVerb", "shout");
  gTextLog.clear();
  UL seq = W("mySeq");
  std::string rule = "rec := ( cExeFunc cFType2 cStartRegSPG mySeq ) ( cExeFunc cFType2 shout 5 ) "
                     "( cExeFunc cFType2 cStopRegSPG ) done ;";
  EXPECT_EQ(Apply({rule}, "rec ;"), 1);
  EXPECT_FALSE(Drawn("77"));
  EXPECT_EQ(SPGRecording, 0);
  EXPECT_TRUE(IsTripleByNames("mySeq", "seqSPG", "cCRSB"));
  to = seq;
  ta = W("seqSPG");
  ASSERT_TRUE(tq3());
  std::vector<UL> vals = Elems(u1h);
  FreeTq3Rings();
  ASSERT_EQ(vals.size(), 2u);
  UL c = vals[1];
  to = c;
  ta = W("cRPFunc");
  EXPECT_EQ(otq3First(), W("procShout"));
  to = c;
  ta = W("cFuncArgs");
  UL arg = otq3First();
  ASSERT_TRUE(arg != 0 && IfVar(arg));
  EXPECT_DOUBLE_EQ(GVC(arg), 5.0);
  // recording without a sequence object switches recording off, runs nothing
  SPGRecording = 1;
  SPGObject = 0;
  EXPECT_EQ(Apply({"say := ( cExeFunc cFType2 shout ) said ;"}, "say ;"), 1);
  EXPECT_EQ(SPGRecording, 0);
  EXPECT_FALSE(Drawn("77"));
  EXPECT_TRUE(Traced("ErRightParnProcSPGName0"));
}

// The commands' argument reader deletes the number variables it reads: a
// number written in the rule goes to it as a copy, so the rule keeps it.
TEST_F(ExtendedTest, NumbersOfTheRuleSurviveTheCalls) {
  HookSentenceCommands();
  Def("shout", 4, "( 77 prnum )");
  Rules({"say := ( cExeFunc cFType2 shout 5 ) ( cExeFunc cFType1 cFuncTimer 2 ) said ;"});
  UL five = rfrs[0][6], two = rfrs[0][12];
  ASSERT_TRUE(IfVar(five) && IfVar(two));
  for (int round = 0; round < 2; round++) {
    Statement("say ;");
    SaveWordsIn();
    EXPECT_EQ(ApplyRephrasings(), 1);
    EXPECT_EQ(Rfr3Text(), "said ;");
    ASSERT_TRUE(IfVar(five) && IfVar(two)) << round;
    EXPECT_DOUBLE_EQ(GVC(five), 5.0);
    EXPECT_DOUBLE_EQ(GVC(two), 2.0);
  }
}

TEST_F(ExtendedTest, RephraseeRunsTheSourcesVerb) {
  EXPECT_EQ(Rephrase1Rephrasee(), 0);
  EXPECT_TRUE(Traced("ErNoVerb.ncRephrase1Rephrasee"));
  Def("ncRephrase1Rephrasee", 4, "( 31 prnum )");
  Rephrase1Rephrasee();
  EXPECT_TRUE(Drawn("31"));
  EXPECT_EQ(RephrasingSw, 0u);
}

}  // namespace extended_test
