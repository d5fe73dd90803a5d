// The frame of compiled words: the scratch-ring register, the object-query
// copy, and the bridge from the interpreter through the dispatcher.
#include "compiled_fixture.h"

namespace frame_test {

class FrameTest : public CompiledTest {
 public:
  // A query of (o, a) made as compiled code makes it.
  static void Query(UL o, UL a) {
    to = o;
    ta = a;
    tv = oque;
    oTP();
    sSrMod = 1;
    tq3();
    sSrMod = 0;
  }
};

TEST_F(FrameTest, RingsOfQueriesAreDeletedAtTheWordsExit) {
  UL o = W("obj"), a = W("colour");
  Put(o, a, W("red"));
  sCSR();
  UL live = LiveCells();
  sDSR();  // no query: only the clear
  EXPECT_TRUE(ScratchRegister().empty());
  for (int i = 0; i < 3; i++) Query(o, a);
  EXPECT_EQ(ScratchRegister().size(), 15u);
  sDSR();
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(LiveCells(), live);
}

TEST_F(FrameTest, ObjectQueryCopiesTheAnswerRings) {
  UL o = W("obj"), a = W("colour");
  Put(o, a, W("red"));
  sCSR();
  to = oque;
  ta = a;
  tv = W("red");
  oTP();
  sSrMod = 1;
  tq1();
  sSrMod = 0;
  sU6hTo1();
  EXPECT_EQ(u1h, u6h);
  EXPECT_EQ(u5h, u10h);
  EXPECT_EQ(ScratchRegister().size(), 5u) << "listed once";
  EXPECT_EQ(sfU1First(), (double)o);
  sDSR();
}

TEST_F(FrameTest, DamagedRegisterStopsTheWalk) {
  UL o = W("obj"), a = W("colour");
  Put(o, a, W("red"));
  sCSR();
  Query(o, a);
  AppendToRing(0, RingScratch);  // a register cell holding 0
  Query(o, a);
  gTextLog.clear();
  sDSR();
  EXPECT_TRUE(Drawn("sErDSR2"));
  EXPECT_EQ(ScratchRegister().size(), 11u) << "a stopped walk leaves the register";
  sCSR();
  EXPECT_TRUE(ScratchRegister().empty());

  // a register that loops without coming back to its head
  Query(o, a);
  UL first = tp[RingScratch];
  UL last = first;
  while (tp[last] != RingScratch) last = tp[last];
  tp[last] = first;
  UL live = LiveCells();
  gTextLog.clear();
  sDSR();
  EXPECT_TRUE(Drawn("sErDSR"));
  EXPECT_EQ(LiveCells(), live) << "a looping register deletes nothing";
  tp[last] = RingScratch;  // mend it for the next test's store
}

static double Sum3(double a, double b, double c) { return a * 100 + b * 10 + c; }
static double Nest0() {
  // runs a compiled verb through the interpreter while its own call is open
  osag[0] = 7;
  osag[1] = 8;
  osag[2] = 9;
  return sJumpAndDoSF(CodeOf(osag[9]));
}

TEST_F(FrameTest, InterpreterRunsATranslatedVerbThroughTheDispatcher) {
  UL v = Def("csum", 5, "( a varin ) ( b varin ) ( c varin ) ( 0 ret )");
  UL n = Def("cnest", 4, "( 0 ret )");
  Put(v, W("cifTranslated"), W("cYes"));
  Put(n, W("cifTranslated"), W("cYes"));
  static CompiledEntry words[2];
  words[0] = CompiledEntry{v, 3, WordCall<&Sum3>::params, &WordCall<&Sum3>::Call, "Sum3"};
  words[1] = CompiledEntry{n, 0, WordCall<&Nest0>::params, &WordCall<&Nest0>::Call, "Nest0"};
  static CompiledSection sec{"tests", words, 2};
  ASSERT_EQ(AddCompiledSection(&sec), 1);
  EXPECT_EQ(AddCompiledSection(&sec), 0) << "codes held already";
  EXPECT_EQ(IsTranslated(v), 1);
  UL main = Prog("callscsum", "( ( 1 2 3 csum ) ret )");
  EXPECT_NEAR(RunNum(main), 123, 1e-9);
  // the dispatcher passes the first n entries of osag, whatever else it holds
  for (int i = 0; i < 10; i++) osag[i] = 50 + i;
  EXPECT_EQ(sJumpAndDoSF(v), 5000 + 510 + 52);
  EXPECT_EQ(sJumpAndDoSF(0), 0.0);
  EXPECT_EQ(sJumpAndDoSF(123456789), 0.0);
  // a nested dispatch refills osag; the outer word keeps its arguments
  osag[9] = v;
  EXPECT_EQ(sJumpAndDoSF(n), 789);
  // a value other than "cYes" is not the mark
  UL w = Def("cother", 4, "( 4 ret )");
  Put(w, W("cifTranslated"), W("cNo"));
  EXPECT_EQ(IsTranslated(w), 0);
}

// The interpreter reaches compiled words only through the hook that the
// translator sets at start-up: what the hook gives becomes the verb's result;
// with the hook empty no word runs and the result is the number 0.
TEST_F(FrameTest, CompiledWordsRunThroughTheTranslatorsHook) {
  ASSERT_EQ(CompiledWordHook, &sJumpAndDoSF);
  static UL asked = 0;
  CompiledWordHook = [](UL v) {
    asked = v;
    return 7.0;
  };
  UL v = W("cseven");
  UL r = RunCompiledVerb(v);
  EXPECT_EQ(asked, v);
  ASSERT_TRUE(r != 0 && IfVar(r));
  EXPECT_EQ(GVC(r), 7.0);
  CompiledWordHook = nullptr;
  r = RunCompiledVerb(v);
  ASSERT_TRUE(r != 0 && IfVar(r));
  EXPECT_EQ(GVC(r), 0.0);
  HookTranslatorResets();
  EXPECT_EQ(CompiledWordHook, &sJumpAndDoSF);
}

}  // namespace frame_test
