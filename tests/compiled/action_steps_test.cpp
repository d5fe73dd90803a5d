// Recorded steps of an action item: the appender with its new-list mode and
// the small-rate rule, the worker that times a step after the latest one, the
// dispatcher between the two recorders, and the group appenders of a turn
// about three axes and of a move between two points.
#include <cmath>

#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "translator/compiled_fixture.h"

namespace action_steps_test {

constexpr UL kStart = 630804, kObjects = 643353, kNumbers = 643526;

class ActionSteps : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    sfDeclNumAtr(kStart);
    sfDeclNumAtr(kNumbers);
    SetLit(980625, 71);   // small-rate switch value of the appender
    SetLit(983625, 72);   // mode: start a new list
    SetLit(982713, 73);   // appender result
    SetLit(982224, 74);   // worker's mode
    SetLit(980600, 75);   // worker result
    SetLit(983725, 9001); // none item of the dispatcher
    SetLit(984350, 61);   // second recorder value that records in the item
    SetLit(973857, 62);   // second recorder value that means none
    SetLit(982308, 76);   // three-axis group result
    SetLit(987410, 77);   // and mode
    SetLit(987406, 801);  // axis words
    SetLit(978808, 802);
    SetLit(981433, 803);
    SetLit(987391, 78);   // sf56591 result
    SetLit(987368, 9002); // and its none item
    SetLit(988132, 79);   // point group result
    SetLit(988219, 80);   // and mode
    SetLit(988228, 811);  // kind words of the point group
    SetLit(987809, 812);
    SetLit(988186, -1.5);
    SetLit(987952, 813);
    SetLit(987781, 814);
    SetLit(988430, -2.5);
    SetLit(987814, 815);
    SetLit(987662, 81);   // sf56602 result
    SetLit(987738, 9003); // and its none item
    g630539 = 0;
    g630839 = 0.25;
    g633452 = 0.5;
    g641599 = 62;
    g86707 = 0;
  }
  // Runs fn, then takes the lists off item R (it had none before) and
  // expects every cell back: the lists are all that the words keep.
  template <class F>
  static double KeepsOnlyTheLists(UL R, F&& fn) {
    WordMarks m = Marks();
    double r = fn();
    EXPECT_TRUE(ScratchRegister().empty());
    sf18500(R, kObjects);
    sfDelAtr(R, kNumbers);
    sfDelAtr(R, kStart);
    EXPECT_TRUE(LeftAsFound(m, 0));
    return r;
  }
  static void ExpectNums(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); i++) EXPECT_NEAR(got[i], want[i], 1e-6) << "number " << i;
  }
  // The numbers of (R, 643526), rounded to 1e-6 (a number cell keeps its
  // value to within the last bits).
  static std::vector<double> Numbers(UL R) {
    std::vector<double> out;
    for (UL v : ValuesOf(R, kNumbers))
      out.push_back(GetVarNumber(v) ? std::round(VarNumber * 1e6) / 1e6 : NAN);
    return out;
  }
};

TEST_F(ActionSteps, AppendsKeepTheOrderOfTheSteps) {
  const UL R = onewNoHis(), x = onewNoHis(), y = onewNoHis();
  KeepsOnlyTheLists(R, [&] {
    EXPECT_EQ(sf47013(R, 5, x, 801, 1.5, 2.5, 0), 73);
    EXPECT_EQ(sf47013(R, 7, y, 802, -3, 4, 0), 73);
    EXPECT_EQ(sf47013(R, 9, x, 803, 6, -7, 0), 73);
    EXPECT_EQ(ValuesOf(R, kObjects), (std::vector<UL>{x, y, x})) << "the same object moved twice";
    ExpectNums(Numbers(R), {5, 801, 1.5, 2.5, 7, 802, -3, 4, 9, 803, 6, -7});
    EXPECT_TRUE(ValuesOf(R, kStart).empty()) << "only the new-list mode sets the start time";
    return 0.0;
  });
}

TEST_F(ActionSteps, NewListModeStartsAgain) {
  const UL R = onewNoHis(), x = onewNoHis(), y = onewNoHis();
  KeepsOnlyTheLists(R, [&] {
    sf47013(R, 5, x, 801, 1.5, 2.5, 0);
    sf47013(R, 6, x, 802, 1.5, 2.5, 0);
    EXPECT_EQ(sf47013(R, 20, y, 803, 3, 4, 72), 73);
    EXPECT_EQ(ValuesOf(R, kObjects), std::vector<UL>{y});
    return 0.0;
  });
  sf47013(R, 5, x, 801, 1.5, 2.5, 0);
  sf47013(R, 20, y, 803, 3, 4, 72);
  EXPECT_EQ(ValuesOf(R, kObjects), std::vector<UL>{y});
  ExpectNums(Numbers(R), {20, 803, 3, 4});
  ASSERT_EQ(ValuesOf(R, kStart).size(), 1u);
  EXPECT_TRUE(GetVarNumber(ValuesOf(R, kStart)[0]));
  EXPECT_EQ(VarNumber, 20);
}

TEST_F(ActionSteps, SmallRateRuleOnTheSecondValue) {
  StandIn trace(52998, 0.0);
  struct {
    double sw, u1, u2, want;
    const char* what;
  } const kCases[] = {
      {71, 3, 0.1, 1.5, "below the threshold: u1 x factor"},
      {71, 3, -0.2, 1.5, "by its size"},
      {71, 3, 0.25, 0.25, "at the threshold: kept"},
      {70, 3, 0.1, 0.1, "switch off: kept"},
  };
  for (const auto& k : kCases) {
    const UL R = onewNoHis(), x = onewNoHis();
    g630539 = k.sw;
    KeepsOnlyTheLists(R, [&] {
      sf47013(R, 1, x, 801, k.u1, k.u2, 0);
      EXPECT_NEAR(Numbers(R).at(3), k.want, 1e-6) << k.what;
      return 0.0;
    });
  }
  EXPECT_EQ(trace.Calls(), 2u);
}

TEST_F(ActionSteps, WorkerTimesAStepAfterTheLatest) {
  const UL R = onewNoHis(), x = onewNoHis();
  struct {
    double latest, t, time;
    const char* what;
  } const kCases[] = {
      {-1, 4, 3, "an empty list: the none value of the latest time plus t"},
      {10, 2.5, 12.5, "after the latest time"},
  };
  for (const auto& k : kCases) {
    StandIn latest(38216, k.latest);
    StandIn append(47013, 0.0);
    EXPECT_EQ(Checked([&] { return sf38207(R, k.t, x, 801, 1, 2); }), 75) << k.what;
    ASSERT_EQ(append.Calls(), 1u);
    EXPECT_EQ(append.Args(0), (std::vector<double>{(double)R, k.time, (double)x, 801, 1, 2, 74})) << k.what;
    EXPECT_EQ(latest.Args(0), std::vector<double>{(double)R});
  }
}

TEST_F(ActionSteps, DispatcherChoosesTheRecorders) {
  const UL R = onewNoHis(), x = onewNoHis();
  struct {
    double item, second;
    UL worker, recorder;
    const char* what;
  } const kCases[] = {
      {9001, 61, 0, 0, "no item: nothing at all"},
      {(double)R, 61, 1, 1, "the recording value: both recorders"},
      {(double)R, 62, 0, 0, "the none value: neither"},
      {(double)R, 63, 0, 1, "another recorder: that one only"},
  };
  for (const auto& k : kCases) {
    StandIn worker(38207, 0.0), recorder(47181, 0.0);
    g86889 = k.item;
    g641599 = k.second;
    EXPECT_EQ(Checked([&] { return sf47153(2, x, 801, 3, 4); }), 0.0) << k.what;
    EXPECT_EQ(worker.Calls(), k.worker) << k.what;
    EXPECT_EQ(recorder.Calls(), k.recorder) << k.what;
    if (k.worker) {
      EXPECT_EQ(worker.Args(0), (std::vector<double>{(double)R, 2, (double)x, 801, 3, 4})) << k.what;
    }
    if (k.recorder) {
      EXPECT_EQ(recorder.Args(0), (std::vector<double>{k.second, 2, (double)x, 801, 3, 4})) << k.what;
    }
  }
}

TEST_F(ActionSteps, NoneItemChangesNothing) {
  StandIn latest(38216, 0.0);
  const UL x = onewNoHis();
  const UL P = (UL)sfNewPoi(1, 2, 3), Q = (UL)sfNewPoi(4, 5, 6);
  g86889 = 9002;
  EXPECT_EQ(Checked([&] { return sf56591(1, x, 1, 2, 3, 0); }), 78);
  g86889 = 9003;
  EXPECT_EQ(Checked([&] { return sf56602(1, x, P, Q, 7, 0); }), 81);
  EXPECT_EQ(latest.Calls(), 0u);
}

TEST_F(ActionSteps, ThreeAxisTurnGroup) {
  StandIn latest(38216, 10.0);
  const UL R = onewNoHis(), x = onewNoHis();
  g86889 = R;
  EXPECT_EQ(KeepsOnlyTheLists(R, [&] {
              double r = sf56591(2, x, 0.5, -0.75, 1.25, 0);
              EXPECT_EQ(ValuesOf(R, kObjects), (std::vector<UL>{x, x, x}));
              ExpectNums(Numbers(R), {12, 801, 0.5, 0.5, 12, 802, -0.75, -0.75, 12, 803, 1.25, 1.25});
              return r;
            }),
            78);
  // The group word itself: u and w paired per axis, at one time.
  const UL S = onewNoHis();
  EXPECT_EQ(KeepsOnlyTheLists(S, [&] {
              double r = sf56562(S, x, 3, 1, 2, 3, 4, 5, 6);
              ExpectNums(Numbers(S), {3, 801, 1, 4, 3, 802, 2, 5, 3, 803, 3, 6});
              return r;
            }),
            76);
}

TEST_F(ActionSteps, MoveBetweenTwoPointsGroup) {
  StandIn latest(38216, 10.0);
  const UL R = onewNoHis(), x = onewNoHis();
  const UL P = (UL)sfNewPoi(1, 2, 3), Q = (UL)sfNewPoi(4, 5, 6);
  g86889 = R;
  EXPECT_EQ(KeepsOnlyTheLists(R, [&] {
              double r = sf56602(1, x, P, Q, 9, 0);
              EXPECT_EQ(ValuesOf(R, kObjects).size(), 5u);
              ExpectNums(Numbers(R), {11, 811, 1, 2, 11, 812, 3, -1.5, 11, 813, 4, 5, 11, 814, 6, -2.5, 11, 815, 9, 9});
              return r;
            }),
            81);
}

}  // namespace action_steps_test
