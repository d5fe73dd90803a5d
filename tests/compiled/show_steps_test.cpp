// Show steps and the reset word: with showing off the view step does
// nothing at all; with it on it captions the step and redraws the standard
// view for a selector of no view, or draws its views; the caption clears
// its window first; the reset word runs the start-up words in their order,
// empties its rings and leaves the last of the selector's values.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace show_steps_test {

class ShowSteps : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    const std::pair<UL, double> lits[] = {{640527, 1}, {638201, 2}, {641977, 11}, {640122, 12}, {639547, 31},
                                          {643554, 0}, {643613, 0}, {643666, 32}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    for (UL c : {639591, 636657, 639782, 626420, 637847, 638422, 638922, 639172, 640322, 640197, 639772, 639822})
      SetLit(c, 0);
    W("cBlkNum");
  }
};

TEST_F(ShowSteps, WithShowingOffTheViewStepDoesNothing) {
  StandIn caption(37569, 0.0), redraw(24979, 0.0);
  g88453 = 0;
  TraceFromHere();
  EXPECT_EQ(R6(Checked([] { return sf37285(); })), 31);
  EXPECT_EQ(caption.Calls(), 0u);
  EXPECT_EQ(redraw.Calls(), 0u);
  EXPECT_TRUE(Trace().empty());
}

TEST_F(ShowSteps, WithShowingOnTheStepIsCaptionedAndItsViewDrawn) {
  StandIn caption(37569, 0.0), redraw(24979, 0.0);
  g88453 = 1;
  g87030 = 4242;
  g88515 = 99;  // no view of its own: the standard view window
  EXPECT_EQ(R6(Checked([] { return sf37285(); })), 31);
  ASSERT_EQ(caption.Calls(), 1u);
  EXPECT_EQ(caption.Args(0), (std::vector<double>{2, 4242}));
  EXPECT_EQ(redraw.Calls(), 1u);
  for (double selector : {11.0, 12.0}) {
    g88515 = selector;
    EXPECT_EQ(R6(Checked([] { return sf37285(); })), 31);
  }
  EXPECT_EQ(caption.Calls(), 3u);
  EXPECT_EQ(redraw.Calls(), 1u);  // the two views draw their own windows
}

TEST_F(ShowSteps, TheCaptionIsWrittenOnItsWindow) {
  UL word = W("stepcaption");
  EXPECT_EQ(R6(Checked([&] { return sf37569(1, word); })), 32);
  EXPECT_TRUE(OnScreen("stepcaption"));
}

TEST_F(ShowSteps, TheResetRunsTheStartUpWordsInOrderAndSetsItsGlobals) {
  std::vector<UL> order;
  std::vector<std::unique_ptr<StandIn>> words;
  for (UL c : {18465u, 18472u, 24856u, 25331u, 18480u, 18487u})
    words.push_back(std::make_unique<StandIn>(c, [&order, c](const std::vector<double>&) {
      order.push_back(c);
      return 0.0;
    }));
  const std::pair<UL, double> lits[] = {{637523, 0}, {640683, 5}, {640808, 0}, {641133, 1}, {641458, 2},
                                        {641783, 3}, {642008, 6}, {642333, 7}, {642658, 8}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  PlantList(88067, {Obj(), Obj()});
  PlantList(90516, {Obj()});
  sf34297();
  EXPECT_EQ(order, (std::vector<UL>{18465, 18472, 24856, 25331, 18480, 18487}));
  EXPECT_TRUE(Elems(88067).empty());
  EXPECT_TRUE(Elems(90516).empty());
  EXPECT_EQ(R6(g90695), 3);
  EXPECT_EQ(R6(g90534), 5);
  EXPECT_EQ(R6(g87724), 8);
  EXPECT_EQ(R6(g87880), 7);
}

}  // namespace show_steps_test
