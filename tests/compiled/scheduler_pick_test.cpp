// The scheduler's pick: a busy record is passed over for a ready one after
// it; of two records on one exclusive resource the first is chosen and the
// resource claimed, a record on another resource held back; a record added
// and chosen leaves the list as it was; choosing only counts repeats and
// drops a record chosen too often while rotations are pending.
#include <map>
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace scheduler_pick_test {

constexpr UL kListObject = 209698, kList = 151214, kBusy = 592503, kHoldMark = 451786, kWaitsFor = 242283;
constexpr UL kExclusive = 134883;

class SchedulerPick : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kListObject, kList, kBusy, kHoldMark, kWaitsFor, kExclusive, 108139, 194192, 194198});
    const std::pair<UL, double> lits[] = {
        {654750, 0},  {660228, 31}, {660853, 0},   {651854, 0},   {657603, 0},   {651190, 9001}, {655080, 0},
        {656815, 0},  {655866, 0},  {655086, 0},   {653679, 9002}, {660044, 9003}, {651734, 32},  {657587, 9004},
        {652405, 0},  {657350, 9005}, {651615, 9006}, {657278, 9007}, {646903, 9008}, {653308, 9009}, {10289, 1},
        {641806, 1},  {654769, 3},  {657848, 1}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g87869 = 0;
    g88229 = 0;
    g87269 = g87276 = 0;
    ends_ = std::make_unique<StandIn>(34036, [this](const std::vector<double>& a) { return ends[a[0]]; });
  }
  void TearDown() override {
    ends_.reset();
    RecordSection::TearDown();
  }
  // A ready record: no hold mark, waiting for nothing; its chain end k.
  UL Ready(UL k) {
    UL e = Obj();
    ends[(double)e] = k;
    return e;
  }
  std::map<double, double> ends;
  std::unique_ptr<StandIn> ends_;
};

TEST_F(SchedulerPick, ABusyRecordIsPassedOverForAReadyOneAfterIt) {
  UL busy = Ready(Obj()), ready = Ready(Obj()), later = Ready(Obj());
  Put(busy, kBusy, kBusy);
  double r = ArgRing({busy, ready, later});
  EXPECT_EQ(Checked([&] { return sf32846(r); }), ready);
  double none = ArgRing({});
  EXPECT_EQ(R6(Checked([&] { return sf32846(none); })), 31);
  oValiDelRing(CodeOf(r));
  oValiDelRing(CodeOf(none));
}

TEST_F(SchedulerPick, AnExclusiveResourceGoesToTheFirstRecordThatCanTakeIt) {
  UL k1 = Obj(), k2 = Obj();
  Put(k1, kExclusive, Obj());
  Put(k2, kExclusive, Obj());
  UL a = Ready(k1), b = Ready(k1), c = Ready(k2);
  double r = ArgRing({a, b});
  EXPECT_EQ(Checked([&] { return sf32846(r); }), a);
  EXPECT_EQ(g88229, k1);
  // while k1 is claimed: b on it can be chosen, c on k2 is held back
  double r2 = ArgRing({c, b});
  EXPECT_EQ(Checked([&] { return sf32846(r2); }), b);
  double r3 = ArgRing({c});
  EXPECT_EQ(R6(Checked([&] { return sf32846(r3); })), 0);
  for (double x : {r, r2, r3}) oValiDelRing(CodeOf(x));
}

TEST_F(SchedulerPick, AnAddedRecordThatIsChosenLeavesTheListAsItWas) {
  UL held = Ready(Obj()), fresh = Ready(Obj());
  Put(held, kHoldMark, Obj());
  Put(kListObject, kList, held);
  EXPECT_EQ(sf32836(fresh), fresh);
  EXPECT_EQ(ValuesOf(kListObject, kList), (std::vector<UL>{held}));
  // a ready object comes straight back
  UL quick = Obj();
  Put(quick, 194192, 194198);
  EXPECT_EQ(Checked([&] { return sf32836(quick); }), quick);
}

TEST_F(SchedulerPick, ChoosingOnlyCountsRepeatsAndDropsARecordChosenTooOften) {
  UL x = Ready(Obj()), y = Ready(Obj());
  Put(y, kHoldMark, Obj());
  Put(kListObject, kList, x);
  Put(kListObject, kList, y);
  StandIn pending(34058, 1.0);
  EXPECT_EQ(sf32836(9005), x);
  EXPECT_EQ(sf32836(9005), x);
  EXPECT_EQ(R6(g87276), 2);
  EXPECT_EQ(ValuesOf(kListObject, kList), (std::vector<UL>{x, y}));
  EXPECT_EQ(sf32836(9005), x);  // the third time in a row: dropped
  EXPECT_EQ(ValuesOf(kListObject, kList), (std::vector<UL>{y}));
}

}  // namespace scheduler_pick_test
