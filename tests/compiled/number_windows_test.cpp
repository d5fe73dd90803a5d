// Number-ring words: the first to fifth element, one measure number, the two
// window tests and a run of consecutive numbers.
#include "topic_points_fixture.h"

namespace number_windows_test {

class NumberWindows : public TopicPoints {};

TEST_F(NumberWindows, ElementWordsStepThroughTheHeadAndRound) {
  UL word = Obj();
  UL seven = NumRing({1, 2, 3, 4, 5, 6, 7});
  UL three = NumRing({10, 20, 30});
  UL mixed = RingOf({word});
  sfApndNum(8, mixed);
  struct Case {
    UL code;
    double on7, on3, onMixed;
  } cases[] = {
      {25593, 1, 10, 0},  // a value that is no number reads 0
      {25599, 2, 20, 8},
      {25605, 3, 30, 0},  // the head: no number
      {25611, 4, 0, 0},
      {25618, 5, 10, 8},  // round again past the head
      {25625, 5, 10, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(c.code, {(double)seven}), c.on7) << c.code;
    EXPECT_EQ(Call(c.code, {(double)three}), c.on3) << c.code;
    EXPECT_EQ(Call(c.code, {(double)mixed}), c.onMixed) << c.code;
    EXPECT_EQ(Call(c.code, {(double)RingOf({})}), 0) << c.code;
  }
}

TEST_F(NumberWindows, OneMeasureNumberAndItsCopiesFreed) {
  SetLit(252133, 2);
  UL o = Obj();
  PutNums(o, kMeasures, {3, 8, 13});
  EXPECT_EQ(Call(25870, {(double)o}), 8);
  SetLit(252133, 4);
  EXPECT_EQ(Call(25870, {(double)o}), 0);  // past the end
  EXPECT_EQ(Call(25870, {(double)Obj()}), 0);
}

TEST_F(NumberWindows, RatioWindowIsInclusive) {
  SetLit(253455, 1);
  SetLit(253919, 2);
  SetLit(253917, 1);
  SetLit(253927, 1);
  SetLit(253935, 1);
  SetLit(253986, 0);
  SetLit(253966, 71);
  SetLit(254052, 72);
  UL w = NumRing({50, 0, 0, 0, 0});  // 50 / 100: q within [0.5, 1.5]
  UL a = Obj();
  PutNums(a, kMeasures, {2, 99});
  struct Case {
    double y;
    UL want, cond;
  } cases[] = {{3, 253966, 1}, {1, 253966, 1}, {2, 253966, 1}, {3.2, 254052, 0}, {0.8, 254052, 0}};
  for (const Case& c : cases) {
    UL b = Obj();
    PutNums(b, kMapped, {77, c.y});
    EXPECT_EQ(Call(25878, {(double)w, (double)a, (double)b}), L(c.want)) << c.y;
    EXPECT_EQ(oifret, c.cond) << c.y;
  }
  // a zero divisor: reported, and the huge ratio fails the window
  UL z = Obj(), b = Obj();
  PutNums(z, kMeasures, {0});
  PutNums(b, kMapped, {0, 1});
  EXPECT_EQ(Call(25878, {(double)w, (double)z, (double)b}), L(254052));
  EXPECT_TRUE(OnScreen("ErDiv0"));
}

TEST_F(NumberWindows, ThreeWindowsOrTwo) {
  // A's places 2, 3, 4 against B's places 1, 2, 3; the scale at A's place 1
  SetLit(252133, 1);
  SetLit(252143, 2);
  SetLit(246083, 1);
  SetLit(251086, 3);
  SetLit(245363, 2);
  SetLit(249758, 4);
  SetLit(250383, 3);
  SetLit(251670, 7);
  SetLit(245458, 1);
  SetLit(249914, 0);
  UL w = NumRing({0, 100, 100, 100, 0});  // each window: scale x 1
  UL a = Obj();
  PutNums(a, kMeasures, {2, 10, 20, 30});  // windows [8, 12], [18, 22], [28, 32]
  struct Case {
    double b1, b2, b3, mode;
    bool pass;
  } cases[] = {
      {12, 18, 30, 1, true},  {8, 22, 32, 1, true},    // bounds inclusive
      {12, 18, 33, 1, false}, {12, 18, 33, 7, true},   // two windows in the mode of the cell
      {12, 23, 30, 7, false}, {7.9, 20, 30, 1, false},
  };
  for (const Case& c : cases) {
    UL b = Obj();
    PutNums(b, kMapped, {c.b1, c.b2, c.b3});
    double r = Call(25886, {(double)w, (double)a, (double)b, c.mode});
    EXPECT_EQ(r, c.pass ? 1 : 0) << c.b1 << " " << c.b2 << " " << c.b3 << " " << c.mode;
    EXPECT_EQ(oifret, c.pass ? 1u : 0u);
  }
  // a first window that fails reads neither of the others
  UL b = Obj();
  PutNums(b, kMapped, {0, 20, 30});
  StandIn second(25605, 100.0), third(25611, 100.0);
  EXPECT_EQ(Call(25886, {(double)w, (double)a, (double)b, 1}), 0);
  EXPECT_EQ(second.Calls(), 0u);
  EXPECT_EQ(third.Calls(), 0u);
  // the third is not read in the two-window mode
  UL ok = Obj();
  PutNums(ok, kMapped, {10, 20, 30});
  EXPECT_EQ(Call(25886, {(double)w, (double)a, (double)ok, 7}), 1);
  EXPECT_EQ(second.Calls(), 1u);
  EXPECT_EQ(third.Calls(), 0u);
}

TEST_F(NumberWindows, RunOfConsecutiveNumbers) {
  SetLit(10390, 0);
  SetLit(10402, 1);
  SetLit(249843, 3);
  UL r = NumRing({10, 20, 30});
  UL out = RingOf({Obj()});
  struct Case {
    double k;
    std::vector<double> want;
  } cases[] = {
      {2, {20, 30, 0}},  // through the head, which holds no number
      {1, {10, 20, 30}},
      {0, {0, 10, 20}},  // at or below the start: from the head itself
      {5, {10, 20, 30}},  // round the ring
  };
  long before = ValCells();
  for (const Case& c : cases) {
    Call(25929, {(double)r, c.k, (double)out}, 3 * NumCells() - before);
    EXPECT_EQ(NumsOf(out), c.want) << c.k;
    sfDelSubRings(out);
    before = 3 * ValCells();
  }
  // a ring code past the store is refused once; the run reads 0 after it
  Call(25929, {7e6, 2, (double)out}, -before + 3 * NumCells());
  EXPECT_EQ(NumsOf(out), (std::vector<double>{0, 0, 0}));
  std::string screen = Screen();
  size_t first = screen.find("Ovr=");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(screen.find("Ovr=", first + 1), std::string::npos) << screen;
  sfDelSubRings(out);
}

TEST_F(NumberWindows, RunWithAStepThatNeverEndsStopsAtTheCap) {
  SetLit(10390, 0);
  SetLit(10402, 0);
  SetLit(249843, 0);
  UL r = NumRing({10, 20, 30});
  UL out = RingOf({});
  Call(25929, {(double)r, 2, (double)out});
  EXPECT_TRUE(OnScreen("Er.NumRunStartOvr"));
  EXPECT_TRUE(Elems(out).empty());
  SetLit(249843, 2);
  // at most as many numbers as a ring walk of the library follows links
  Call(25929, {(double)r, 0, (double)out}, 10000 * NumCells());
  EXPECT_TRUE(OnScreen("Er.NumRunOvr"));
  EXPECT_EQ(Elems(out).size(), 10000u);
  sfDelSubRings(out);
}

}  // namespace number_windows_test
