// The active list: the first selectable item wins (held-back and waiting
// items are passed over), a ready item comes straight back, a handed-back
// item joins the end of the list, the chosen item leaves it entirely, and
// every stop leaves the list as it was.
#include <vector>

#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace active_list_test {

using point_hub_steps::HubLitCell;
using point_hub_steps::kSlot22951;
using point_hub_steps::kSlot22960;

class ActiveListWords : public RecordSection {
 protected:
  static constexpr UL kListObject = 209698, kList = 151214;
  void SetUp() override {
    RecordSection::SetUp();
    Words({kListObject, kList, 194192, 194198, 451786, 242283, 182535, 90811});
    const double sel[5] = {601, 602, 603, 5, 0};
    for (UL k = 0; k < 5; k++) SetLit(HubLitCell(kSlot22960, k), sel[k]);
    const double take[12] = {0, 611, 3, 612, 613, 614, 615, 616, 617, 618, 0, 0};
    for (UL k = 0; k < 12; k++) SetLit(HubLitCell(kSlot22951, k), take[k]);
    g90695 = 0;
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    traced_ = std::make_unique<StandIn>(22812, 0.0);
    context_ = std::make_unique<StandIn>(22997, [this](const std::vector<double>&) { return (double)ctx_; });
    current_ = std::make_unique<StandIn>(22989, 0.0);
    ctx_ = Obj();
    rec_ = Obj();
    Put(ctx_, 182535, rec_);
  }
  void TearDown() override {
    shown_.reset();
    traced_.reset();
    context_.reset();
    current_.reset();
    RecordSection::TearDown();
  }
  void List(std::initializer_list<UL> items) {
    for (UL x : items) Put(kListObject, kList, x);
  }
  std::vector<UL> ListNow() { return ValuesOf(kListObject, kList); }
  // One take through sf22951, checked: it keeps nothing but what the list's
  // new length brings.
  double Take(double a) {
    long before = (long)ListNow().size();
    WordMarks m = Marks();
    double r = sf22951(a);
    long after = (long)ListNow().size();
    EXPECT_TRUE(LeftAsFound(m, (after - before) * kVal + (before == 0 && after > 0 ? kAtr : 0) -
                                   (after == 0 && before > 0 ? kAtr : 0)));
    return r;
  }
  UL ctx_ = 0, rec_ = 0;
  std::unique_ptr<StandIn> shown_, traced_, context_, current_;
};

TEST_F(ActiveListWords, FirstSelectableItemWinsAndLeavesTheList) {
  UL held = Obj(), waiting = Obj(), x = Obj(), y = Obj();
  Put(held, 451786, Obj());
  Put(waiting, 242283, Obj());
  List({held, waiting, x, y, x});
  EXPECT_EQ(Take(0), (double)x);
  // an item that stood twice leaves entirely
  EXPECT_EQ(ListNow(), (std::vector<UL>{held, waiting, y}));
  EXPECT_EQ(current_->Calls(), 1u);
  EXPECT_EQ(CodeOf(current_->Args(0)[0]), rec_);
  EXPECT_EQ(CodeOf(current_->Args(0)[1]), 90811u);
}

TEST_F(ActiveListWords, AHandedBackItemJoinsTheEndAndIsChosenOnlyWhenNothingBeforeItIs) {
  UL held = Obj(), x = Obj(), h = Obj();
  Put(held, 451786, Obj());
  List({held, x});
  EXPECT_EQ(Take(h), (double)x);
  EXPECT_EQ(ListNow(), (std::vector<UL>{held, h}));
  // now h is the first selectable one: chosen without a change of context
  EXPECT_EQ(Take(h), (double)h);
  EXPECT_EQ(ListNow(), (std::vector<UL>{held}));
  EXPECT_EQ(current_->Calls(), 1u);
}

TEST_F(ActiveListWords, AReadyItemComesStraightBack) {
  UL ready = Obj(), x = Obj();
  Put(ready, 194192, 194198);
  List({x});
  EXPECT_EQ(Take(ready), (double)ready);
  EXPECT_EQ(ListNow(), (std::vector<UL>{x}));
  // chosen from the list, a ready item is announced on the screen
  UL r2 = Obj();
  Put(r2, 194192, 194198);
  UL ring = PlantList(2790201, {r2});
  EXPECT_EQ(Checked([&] { return sf22960(ring); }), (double)r2);
}

TEST_F(ActiveListWords, EveryItemHeldBackOrWaitingIsBlockedAndTheListStays) {
  UL held = Obj(), waiting = Obj(), h = Obj();
  Put(held, 451786, Obj());
  Put(waiting, 242283, Obj());
  Put(h, 242283, Obj());
  UL ring = PlantList(2790201, {held, waiting});
  EXPECT_NEAR(Checked([&] { return sf22960(ring); }), 603, 1e-6);
  UL none = PlantList(2790202, {});
  EXPECT_NEAR(Checked([&] { return sf22960(none); }), 601, 1e-6);
  List({held, waiting});
  EXPECT_NEAR(Take(0), 614, 1e-6);
  EXPECT_NEAR(Take(h), 616, 1e-6);  // a waiting item handed back: blocked, and it stays out
  EXPECT_EQ(ListNow(), (std::vector<UL>{held, waiting}));
}

TEST_F(ActiveListWords, AnEmptyListStopsAsNothingToChoose) {
  EXPECT_NEAR(Take(0), 613, 1e-6);
  EXPECT_TRUE(ListNow().empty());
  EXPECT_EQ(context_->Calls(), 0u);
}

TEST_F(ActiveListWords, AChosenItemWithoutContextStopsAndTheListStays) {
  UL x = Obj(), h = Obj();
  List({x});
  UL noCtx = ctx_;
  ctx_ = 0;
  EXPECT_NEAR(Take(h), 617, 1e-6);
  ASSERT_EQ(shown_->Calls(), 1u);
  EXPECT_EQ(CodeOf(shown_->Args(0)[0]), 457437u);
  EXPECT_EQ(ListNow(), (std::vector<UL>{x}));
  // a context object without a context record
  ctx_ = Obj();
  EXPECT_NEAR(Take(0), 618, 1e-6);
  EXPECT_EQ(ListNow(), (std::vector<UL>{x}));
  ctx_ = noCtx;
  EXPECT_EQ(current_->Calls(), 0u);
}

TEST_F(ActiveListWords, TheClearLiteralEmptiesAListOfTheClearCount) {
  UL a = Obj(), b = Obj(), c = Obj();
  List({a, b, c});
  EXPECT_NEAR(Take(611), 612, 1e-6);
  EXPECT_TRUE(ListNow().empty());
  // with another count the list stays and an item is chosen
  SetLit(HubLitCell(kSlot22951, 2), 5);
  List({a, b, c});
  EXPECT_EQ(Take(0), (double)a);
  EXPECT_EQ(ListNow(), (std::vector<UL>{b, c}));
}

}  // namespace active_list_test
