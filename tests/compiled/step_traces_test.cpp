// The trace lines of the recorded-step words and of the two pending tests
// over candidate records: each line is written while its selector global
// holds the value of its switch cell, and only then.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "compiled/literal_cells.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "translator/compiled_fixture.h"

namespace step_traces_test {

constexpr UL kStart = 630804, kObjects = 643353, kNumbers = 643526;
constexpr UL kHolds = 455882, kOwner = 456073, kLeft1 = 107994;

class StepTraceWords : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    sfDeclNumAtr(kStart);
    sfDeclNumAtr(kNumbers);
    sfDeclNumAtr(kLeft1);
    g86707 = g86728 = 500;
    g86889 = 9001;
    g641599 = 62;
    SetLit(983725, 9002);  // none items, each unlike g86889
    SetLit(987368, 9003);
    SetLit(987738, 9004);
    SetLit(984350, 61);
    SetLit(973857, 62);
  }
  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
  static void TraceFromHere() {
    TraceSw = 1;
    sfClrTestOut();
  }
};

// One trace line of a recorded-step word: its switch cell, its label word.
struct StepLine {
  UL sw, label;
};

TEST_F(StepTraceWords, EachStepLineUnderItsOwnSwitchCell) {
  struct {
    UL code;
    std::vector<StepLine> lines;
  } const kWords[] = {
      {47013,
       {{983956, 978875}, {979125, 980375}, {980419, 980838}, {981088, 976149}, {980757, 986297},
        {986307, 986272}, {986267, 981382}, {980382, 978882}, {981963, 982963}}},
      {38207, {{983298, 983280}, {983199, 979975}, {981850, 982305}, {988431, 980610}}},
      {47153, {{982225, 983475}}},
      {56591, {{987355, 987366}, {987373, 987384}}},
      {56602, {{987753, 987733}, {987732, 987692}}},
      {56571, {{987994, 988045}, {988152, 987434}}},
  };
  // Every label a word of its own, every switch cell off (-1) to begin with.
  for (const auto& w : kWords)
    for (const StepLine& l : w.lines) {
      PlantWord(l.label, ("lbl" + std::to_string(l.label)).c_str());
      SetLit(l.sw, -1);
    }
  const UL R = onewNoHis();
  const double P = sfNewPoi(1, 2, 3), Q = sfNewPoi(4, 5, 6);
  for (const auto& w : kWords) {
    for (const StepLine& on : w.lines) {
      SetLit(on.sw, 500);
      // the words each one hands its step to answer at once
      StandIn latest(38216, 0.0), other(47181, 0.0), worker(38207, 0.0), group3(56562, 0.0), group5(56571, 0.0);
      std::vector<std::unique_ptr<StandIn>> keep;
      if (w.code != 47013) keep.push_back(std::make_unique<StandIn>(47013, 0.0));
      ClearStandIn(w.code);  // the word under test runs its own body
      TraceFromHere();
      switch (w.code) {
        case 47013: sf47013(R, 1, 2, 3, 4, 5, 6); break;
        case 38207: sf38207(R, 1, 2, 3, 4, 5); break;
        case 47153: sf47153(1, 2, 3, 4, 5); break;
        case 56591: sf56591(1, 2, 3, 4, 5, 6); break;
        case 56602: sf56602(1, 2, P, Q, 5, 6); break;
        case 56571: sf56571(R, 2, 3, P, Q, 6, 7); break;
      }
      sf18500(R, kObjects);
      sfDelAtr(R, kNumbers);
      sfDelAtr(R, kStart);
      const std::string t = Trace();
      for (const StepLine& l : w.lines)
        EXPECT_EQ(t.find("lbl" + std::to_string(l.label)) != std::string::npos, l.label == on.label)
            << w.code << " label " << l.label << " with switch " << on.sw << " on:\n"
            << t;
      SetLit(on.sw, -1);
    }
  }
  sfDelPoi(P);
  sfDelPoi(Q);
}

TEST_F(StepTraceWords, PendingTestsTraceOwnersObjectsAndResults) {
  SetLit(971898, 11);   // sf52989's initial result
  SetLit(970094, 0.5);  // threshold
  SetLit(965444, 12);   // found on the first axis
  SetLit(977762, 21);   // sf52979: nothing pending
  SetLit(977820, -7);
  SetLit(977979, 11);   // idle
  SetLit(977550, 22);   // something pending
  const UL e = onewNoHis(), x = onewNoHis(), r = onewNoHis();
  library::Store(x, kHolds, r);
  library::Store(r, kOwner, e);
  library::Store(r, kLeft1, 2);
  const UL ring = sMakeRing();
  sfApndVal(x, ring);
  struct {
    UL sw;
    std::vector<double> traced;  // what sf22805 is handed
    std::string text;            // and what the trace holds
  } const kCases[] = {
      {literal_cells::TraceCell(10), {(double)e}, ""},
      {literal_cells::TraceCell(11), {(double)x}, "2.000"},
      {literal_cells::TraceCell(13), {}, "12 "},
  };
  for (const auto& k : kCases) {
    SetLit(k.sw, 500);
    StandIn words(22805, 0.0);
    TraceFromHere();
    EXPECT_EQ(std::round(Checked([&] { return sf52989(e, ring); })), 12);
    std::vector<double> got;
    for (UL i = 0; i < words.Calls(); i++) got.push_back(words.Args(i)[0]);
    EXPECT_EQ(got, k.traced) << k.sw;
    EXPECT_NE(Trace().find(k.text), std::string::npos) << k.sw << ":\n" << Trace();
    SetLit(k.sw, -1);
  }
  // The pending test over all owners: each owner with its description, each
  // result of the test for one owner, the final result.
  PlantRing(89063, true);
  sfApndVal(e, 89063);
  StandIn one(52989, 12.0), words(22805, 0.0), description(37293, 0.0);
  SetLit(literal_cells::TraceCell(20), 500);
  SetLit(literal_cells::TraceCell(22), 500);
  TraceFromHere();
  EXPECT_EQ(std::round(Checked([] { return sf52979(); })), 22);
  ASSERT_EQ(words.Calls(), 1u);
  EXPECT_EQ(words.Args(0)[0], (double)e);
  ASSERT_EQ(description.Calls(), 1u);
  EXPECT_NE(Trace().find("22 "), std::string::npos) << Trace();
  oValiDelRing(ring);
}

// A switch cell of the registry that the store does not reach is reported
// as any literal cell past the store's end is, and reads as its own code.
TEST_F(StepTraceWords, SwitchCellPastTheStoreIsReported) {
  SetLit(977762, 21);
  SetLit(977820, -7);
  SetLit(977979, 11);
  SetLit(977550, 22);
  ASSERT_LT((UL)sfTzmx(), literal_cells::TraceCell(20));
  PlantRing(89063, true);
  const UL e = onewNoHis();
  sfApndVal(e, 89063);
  StandIn one(52989, 12.0), words(22805, 0.0), description(37293, 0.0);
  g86728 = literal_cells::TraceCell(20);
  gTextLog.clear();
  TraceFromHere();
  EXPECT_EQ(std::round(Checked([] { return sf52979(); })), 22);
  EXPECT_TRUE(Drawn("Er.VC.ovr"));
  EXPECT_TRUE(Traced("Er.VC.ovr"));
  // the cell reads as its own code, so the selector holding that code
  // turns the owner's line on
  EXPECT_EQ(words.Calls(), 1u);
}

}  // namespace step_traces_test
