// The time-step motion stepper: steps cut by the pending-motion step word
// (scripted here by holder and rate attribute), the moves and turns they
// give, the collecting rings of the collect mode and the moved flag 89596.
#include <map>
#include <utility>
#include <vector>

#include "compiled/startup/globals.h"
#include "hand_task_fixture.h"

namespace time_step_stepper_test {

constexpr UL kMotionRec = 402043, kOwnTurns = 89534, kRecordObjects = 89544;

class TimeStepStepper : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    Words({kMotionRec, 107867, 107881, 107891, 107379});
    PlantList(kOwnTurns, {});
    PlantList(kRecordObjects, {});
    HandLits(30538, 24);
    HandLit(30538, 0, 0.001);  // tolerance
    HandLit(30538, 1, 0);      // flag start
    HandLit(30538, 2, 1);      // flag set
    HandLit(30538, 3, 0);      // count start
    HandLit(30538, 4, 1);      // count step
    HandLit(30538, 5, 2);      // ended threshold
    HandLit(30538, 6, 11);     // moving state of 89474
    HandLit(30538, 7, 12);     // ended state
    HandLit(30538, 8, 21);     // collect mode
    HandLit(30538, 9, 22);     // plain turn
    HandLit(30538, 10, 23);    // counted turn
    HandLit(30538, 20, 31);    // moved
    HandLit(30538, 21, 32);    // still
    HandLit(30538, 23, 0);     // no record
    step_.emplace(45709, [this](const std::vector<double>& a) {
      auto it = steps_.find({CodeOf(a[0]), CodeOf(a[2])});
      double s = it == steps_.end() ? 0.0 : it->second.first;
      g89474 = it == steps_.end() ? 12 : it->second.second;
      calls_.push_back(a);
      return s;
    });
    move_.emplace(30316, 1.0);
    turn_.emplace(30527, 1.0);
    counted_.emplace(30431, 1.0);
    tag_.emplace(31181, 1.0);
  }
  void TearDown() override {
    step_.reset();
    move_.reset();
    turn_.reset();
    counted_.reset();
    tag_.reset();
    HandTaskWords::TearDown();
  }
  // The step and the state that sf45709 gives for (holder, rate attribute);
  // any other motion gives 0 in the ended state.
  std::map<std::pair<UL, UL>, std::pair<double, double>> steps_;
  std::vector<std::vector<double>> calls_;
  std::optional<StandIn> step_, move_, turn_, counted_, tag_;
  // An object with a motion record; the record.
  std::pair<UL, UL> WithRecord() {
    UL v = Obj(), k = Obj();
    Put(v, kMotionRec, k);
    return {v, k};
  }
  // The word on a ring of the objects; kept: the cells of the collecting
  // rings it fills, less those it empties.
  double Run(double s, double m, std::initializer_list<UL> objs, long kept = 0) {
    UL r = PlantList(2700000 + (UL)(ring_++), {});
    for (UL o : objs) sfApndVal(o, r);
    return Checked([&] { return sf30538(s, m, r); }, kept);
  }
  long ring_ = 100;
};

TEST_F(TimeStepStepper, NothingBelowTheToleranceMovesOrIsTraced) {
  auto [v, k] = WithRecord();
  steps_[{k, 107449}] = {0.0005, 11};
  UL w = Obj();  // own turns, none above the tolerance
  TraceFromHere();
  EXPECT_EQ(Whole(Run(0.1, 0, {v, w})), Whole(Distinct(30538, 22)));
  EXPECT_EQ(move_->Calls() + turn_->Calls() + tag_->Calls(), 0u);
  EXPECT_EQ(Whole(g89596), 32);
  EXPECT_EQ(Trace().find("\r\n"), std::string::npos) << Trace();
  // record objects: three linear motions and the turn; own turns: three
  EXPECT_EQ(calls_.size(), 4u + 3u);
  EXPECT_EQ(calls_[0], (std::vector<double>{(double)k, 0.1, 107449, 107462}));
  EXPECT_EQ(calls_[3], (std::vector<double>{(double)k, 0.1, 107379, 107914}));
  EXPECT_EQ(calls_[4], (std::vector<double>{(double)w, 0.1, 107399, 107994}));
}

TEST_F(TimeStepStepper, StepsMoveAndTurnTheObject) {
  auto [v, k] = WithRecord();
  UL p1 = Obj(), p2 = Obj(), p3 = Obj();
  Put(k, 107867, p1);
  Put(k, 107881, p2);
  Put(k, 107891, p3);
  steps_[{k, 107468}] = {2, 11};
  steps_[{k, 107379}] = {5, 12};
  Run(0.1, 0, {v});
  ASSERT_EQ(move_->Calls(), 1u);
  EXPECT_EQ(move_->Args(0), (std::vector<double>{0, 2, 0, (double)v}));
  ASSERT_EQ(turn_->Calls(), 1u);
  EXPECT_EQ(turn_->Args(0), (std::vector<double>{(double)p1, (double)p2, (double)p3, 5, (double)v}));
  EXPECT_EQ(Whole(g89596), 31);
}

TEST_F(TimeStepStepper, OwnTurnsByMode) {
  HandLit(30538, 15, 42);  // sf30431's literal for own axis 2
  HandLit(30538, 18, 52);  // sf31181's literal for own axis 2
  UL w = Obj();
  steps_[{w, 107419}] = {3, 11};
  Run(0.1, 23, {w});
  ASSERT_EQ(counted_->Calls(), 1u);
  EXPECT_EQ(counted_->Args(0), (std::vector<double>{(double)w, 42, 3}));
  ASSERT_EQ(tag_->Calls(), 1u);
  EXPECT_EQ(tag_->Args(0), (std::vector<double>{(double)w, 52, 3}));
  // the plain mode turns through the engine (w names no block: nothing
  // turns, once the engine has looked the name up): the counted turn is
  // not used
  BlockNumberOf(w);
  Run(0.1, 22, {w});
  EXPECT_EQ(counted_->Calls(), 1u);
  EXPECT_EQ(tag_->Calls(), 2u);
}

TEST_F(TimeStepStepper, CollectModeListsRestingObjectsOnce) {
  auto [v, k] = WithRecord();
  UL w = Obj();  // every motion ended: four (record) and three (own) ended states
  auto [busy, kb] = WithRecord();
  steps_[{kb, 107449}] = {1, 11};  // still moving: not collected
  Run(0.1, 21, {v, w, v, busy}, 2);
  EXPECT_EQ(Elems(kRecordObjects), std::vector<UL>{v});
  EXPECT_EQ(Elems(kOwnTurns), std::vector<UL>{w});
  // another mode collects nothing, and every call empties the rings first
  Run(0.1, 0, {v, w}, -2);
  EXPECT_TRUE(Elems(kRecordObjects).empty());
  EXPECT_TRUE(Elems(kOwnTurns).empty());
}

}  // namespace time_step_stepper_test
