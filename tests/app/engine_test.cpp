// The engine step driven through the real view: events, the first step, the
// step counter and the control file.
#include "engine.h"

#include <cstring>

namespace engine_test {

TEST_F(Engine, FirstStepClearsTheViewAndRunsTheStartUpBlock) {
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Start();
  EXPECT_EQ(StepCounter, 2u);
  EXPECT_EQ(MenuExec, 1);
  EXPECT_EQ(InputMode, 1);
  EXPECT_EQ(RegUnset, 1000000.0);
  EXPECT_EQ(ClientW, 780);
  EXPECT_EQ(ClientH, 570);
  EXPECT_TRUE(Drew("ReadRephraserFileSA"));
  EXPECT_TRUE(Drew("Trnsltn/CompileLink-Fin.(AftPV,M1,M2)DeleteWindow.(AftDM)EnterKeyOrClick."));
  // The white clear covers the client area, outlined in the default black pen.
  EXPECT_EQ(fb.At(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(fb.At(778, 568), RGB(255, 255, 255));
  EXPECT_EQ(fb.At(0, 300), RGB(0, 0, 0));
  EXPECT_EQ(fb.At(779, 569), RGB(0, 0, 0));
}

TEST_F(Engine, StepCounterCountsToTenAndHolds) {
  Start();
  std::vector<HostEvent> evs(12, LDown(100, 100));
  uint32_t want[] = {3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10};
  for (int i = 0; i < 12; i++) {
    Drive({evs[i]});
    EXPECT_EQ(StepCounter, want[i]) << "event " << i;
  }
}

// What the view stores, as the recording of run mode 1 writes it before the
// dispatcher uses the event up.
TEST_F(Engine, EventRecordFields) {
  WriteFileBytes("JCntrlMaiin.txt", "1000");
  Start();
  Drive({LDown(120, 80)});
  // A key keeps the point of the last mouse event and clears the mouse kind.
  Drive({Key(65)});
  // A mouse event clears the key fields.
  Drive({RDown(5, 6)});
  // Key codes are kept as their low byte.
  Drive({Key(0x1BE)});
  EXPECT_EQ(ReadFileBytes("JDemo.b"), DemoRecord(1, 120, 80, 0, 0) + DemoRecord(0, 120, 80, 1, 65) +
                                          DemoRecord(3, 5, 6, 0, 0) + DemoRecord(0, 5, 6, 1, 0xBE));
  EXPECT_EQ(EvKeyCode, 0xBE);
}

TEST_F(Engine, TimerCountsSecondsWithoutAStep) {
  Start();
  int32_t t0 = iTimerT;
  uint32_t steps = StepCounter;
  Drive({Tick(), Tick(), Tick()});
  EXPECT_EQ(iTimerT, t0 + 3);
  EXPECT_EQ(StepCounter, steps);
}

struct CntrlCase {
  const char* bytes;  // nullptr: no file
  int run, lang, level, delay;
};

// Values before each case: Language 1, TrMsgLevel 7, CopyDelayLevel 3.
const CntrlCase kCntrl[] = {
    {nullptr, 0, 1, 7, 3},             // missing
    {"", 0, 1, 7, 3},                  // empty
    {"2", 0, 1, 7, 3},                 // only the run mode: short, so 0
    {"31", 0, 1, 7, 3},                // short after the language
    {"1000", 1, 0, 0, 1},              // out-of-range delay level: default 1
    {"3124\r\n", 3, 1, 2, 4},          // anything after four digits is ignored
    {"4010", 4, 0, 1, 1},
    {"7902", 0, 0, 0, 2},              // run mode and language out of range
    {"\xEF\xBB\xBF" "1000", 0, 1, 7, 3},  // byte-order mark
    {"1a00", 0, 1, 7, 3},              // stops at the non-digit
    {"10x0", 0, 0, 7, 3},              // the language was read before it
};

TEST(ControlFile, DigitsAndFaults) {
  for (const CntrlCase& c : kCntrl) {
    std::remove("JCntrlMaiin.txt");
    if (c.bytes) WriteFileBytes("JCntrlMaiin.txt", c.bytes);
    Language = 1;
    TrMsgLevel = 7;
    CopyDelayLevel = 3;
    std::string name = c.bytes ? c.bytes : "(missing)";
    EXPECT_EQ(ReadCntrlFile(), c.run) << name;
    EXPECT_EQ(Language, c.lang) << name;
    EXPECT_EQ(TrMsgLevel, c.level) << name;
    EXPECT_EQ(CopyDelayLevel, c.delay) << name;
  }
}

TEST_F(Engine, ControlFileIsReadAtEveryStep) {
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Start();
  EXPECT_EQ(Language, 0);
  WriteFileBytes("JCntrlMaiin.txt", "0100");
  Drive({LDown(1, 1)});
  EXPECT_EQ(Language, 1);
  EXPECT_EQ(RunMode, 0);
}

}  // namespace engine_test
