// The generated code is real code: the round-trip sources, translated by the
// build (roundtrip_generate) and compiled into this program with warnings as
// errors, run compiled through the interpreter's bridge and interpreted, over
// a table of arguments; the results, the condition word, the triples and the
// globals agree.
#include "stdafx.h"
#include "Trn2.h"

namespace roundtrip_generated {
#include "TrOut.cpp"
}  // namespace roundtrip_generated

#include "roundtrip_sources.h"

#ifndef VORN_ROUNDTRIP_OUT
#define VORN_ROUNDTRIP_OUT "TrOut.cpp"
#endif

namespace roundtrip_test {

struct RoundTrip : TranslationTest {
  double (*hook)(UL) = nullptr;
  UL intr = 0;
  int probes = 0;
  void SetUp() override {
    TranslationTest::SetUp();
    hook = CompiledWordHook;
    intr = IntrMode;
    TranslateRoundTripSources();
  }
  void TearDown() override {
    CompiledWordHook = hook;
    IntrMode = intr;
    TranslationTest::TearDown();
  }
  struct Outcome {
    double result;
    UL ifret;
  };
  // Runs the TLan call (e.g. "5 fib", or "count" for a verb without
  // arguments) from a new verb, with the translated verbs compiled or
  // interpreted: the answer, and the condition word the call left (a second
  // verb tests it).
  Outcome Run(const std::string& call, bool compiled) {
    CompiledWordHook = compiled ? roundtrip_generated::sJumpAndDoSF : hook;
    IntrMode = compiled ? 0 : 1;
    std::string group = call.find(' ') == std::string::npos ? call + " ret" : "( " + call + " ) ret";
    std::string name = "probe" + std::to_string(probes++);
    double r = RunNum(Prog(name.c_str(), "( " + group + " ) ;"));
    name = "probe" + std::to_string(probes++);
    double ifret = RunNum(Prog(name.c_str(), "( " + group + " ) if ( 1 ) then ( 1 ret ) else ( 0 ret ) ;"));
    CompiledWordHook = hook;
    IntrMode = intr;
    return {r, (UL)ifret};
  }
};

// The build compiled the translation of the store this case reads: the same
// sources give the same words and the same text.
TEST_F(RoundTrip, TheCompiledTranslationIsThisStores) {
  std::string here = File("TrOut.cpp"), built = File(VORN_ROUNDTRIP_OUT);
  ASSERT_FALSE(built.empty()) << VORN_ROUNDTRIP_OUT;
  EXPECT_EQ(here, built);
  EXPECT_TRUE(Holds("fib", "cifTranslated", "cYes"));
}

TEST_F(RoundTrip, EachVerbGivesTheSameAnswerBothWays) {
  struct Call {
    const char* call;
    double within;  // the interpreter keeps numbers as number pairs: large
                    // sums lose their last digits there
  };
  const Call kCalls[] = {
      {"0 fib", 0},          {"1 fib", 0},         {"2 fib", 0},          {"7 fib", 0},
      {"12 fib", 0},         {"1 2 3 add3", 0},    {"-4.5 2 0.25 add3", 0}, {"1e6 1 1e6 add3", 0.02},
      {"total", 0},          {"3 9 pick", 0},      {"9 3 pick", 0},       {"-2 -2 pick", 0},
      {"0.5 0.25 pick", 0},  {"lists", 0},         {"6 callsout", 0},     {"-1.5 callsout", 0},
  };
  for (const Call& c : kCalls) {
    Outcome in = Run(c.call, false), out = Run(c.call, true);
    EXPECT_NEAR(in.result, out.result, c.within) << c.call;
    EXPECT_EQ(in.ifret, out.ifret) << c.call;
  }
  EXPECT_EQ(Run("12 fib", true).result, 144.0);
  EXPECT_EQ(Run("-4.5 2 0.25 add3", true).result, -2.75);
  EXPECT_EQ(Run("6 callsout", true).result, 37.0) << "a verb no translation compiles runs interpreted";
}

TEST_F(RoundTrip, AGlobalKeepsItsValueFromCallToCall) {
  Outcome in1 = Run("count", false), in2 = Run("count", false);
  Outcome out1 = Run("count", true), out2 = Run("count", true);
  EXPECT_EQ(in1.result, 10.0);
  EXPECT_EQ(out1.result, in1.result);
  EXPECT_EQ(out2.result, in2.result);
  // each Run calls the verb twice: the third call adds to the twenty of two
  EXPECT_EQ(out2.result, 30.0) << "the static holds the global between calls";
}

TEST_F(RoundTrip, StoreAndQueryLeaveTheSameTriples) {
  for (bool compiled : {false, true}) {
    Outcome o = Run("facts", compiled);
    EXPECT_EQ(CodeOf(o.result), W("red")) << compiled;
    EXPECT_FALSE(Holds("box", "colour", "red")) << compiled;
    EXPECT_TRUE(Holds("box", "size", "big")) << compiled;
    to = W("box");
    ta = W("size");
    tv = W("big");
    SetTrpLinkMode();
    tkw0();
    VLinkSw = ALinkSw = 1;
    ASSERT_FALSE(Holds("box", "size", "big"));
  }
}

TEST_F(RoundTrip, ABuiltInWithoutRunTimeFunctionRunsThroughTheInterpreter) {
  gTextLog.clear();
  Outcome in = Run("7 show", false);
  std::string shownIn = Screen();
  gTextLog.clear();
  Outcome out = Run("7 show", true);
  EXPECT_EQ(Screen(), shownIn);
  EXPECT_NE(shownIn.find("7"), std::string::npos) << shownIn;
  EXPECT_EQ(in.result, out.result);
}

}  // namespace roundtrip_test
