// The held-object record: a pending holder is promoted even when a later
// check stops the word; the holder's frame is recorded in one record whose
// old points are replaced on the next call, and a copy of the first point
// is handed back; the relocation after the motion runs from the current
// frame to the point handed back, and the point is deleted on every path.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"

namespace held_objects_test {

constexpr UL kPendingHolder = 619631, kHolder = 444077, kHeld = 402043, kAxis1 = 107867, kAxis2 = 107881,
             kAxis3 = 107891;

class HeldObjects : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({kPendingHolder, kHolder, kHeld, kAxis1, kAxis2, kAxis3});
    const std::pair<UL, double> lits[] = {
        {651642, 0},  {655383, 31}, {654473, 0},  {644948, 32}, {653729, 0},  {655393, 33}, {650963, 0},
        {654374, 9001}, {655066, 34}, {657191, 0}, {659959, 35}, {660259, 1}, {660559, 0},  {660684, 1},
        {660984, 2},  {661109, 0},  {660759, 0},  {657066, 0},  {661508, 0},  {661908, 0},  {662033, 0},
        {651080, 0},  {650878, 0},  {655375, 41}, {656293, 1},  {651863, 0},  {656808, 1},  {657424, 2}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    for (UL c : {657359, 651008, 654749, 652240, 662499, 662481, 662403, 655230, 651302}) SetLit(c, 0);
    g86728 = 0;
    o_ = Obj();
    pick_ = std::make_unique<StandIn>(30682, [this](const std::vector<double>&) { return picked_; });
    picked_ = o_;
  }
  void TearDown() override {
    pick_.reset();
    PointLibrary::TearDown();
  }
  UL o_ = 0;
  double picked_ = 0;
  std::unique_ptr<StandIn> pick_;
};

TEST_F(HeldObjects, APendingHolderIsPromotedEvenWhenALaterCheckStops) {
  UL v = Obj();
  Put(o_, kPendingHolder, v);
  double ring = ArgRing({o_});
  EXPECT_EQ(R6(sf30663(ring)), 33);  // o has no block number
  EXPECT_EQ(ValuesOf(o_, kHolder), (std::vector<UL>{v}));
  EXPECT_TRUE(ValuesOf(o_, kPendingHolder).empty());
  picked_ = 0;
  EXPECT_EQ(R6(Checked([&] { return sf30663(ring); })), 31);
  oValiDelRing(CodeOf(ring));
}

TEST_F(HeldObjects, TheHoldersFrameIsRecordedInOneRecord) {
  UL h = FrameBlock(2, {1, 2, 3}, {4, 5, 6}, {7, 8, 9});
  PutNum(o_, kBlk, 1);
  Put(o_, kHolder, h);
  double ring = ArgRing({o_});
  const double q = sf30663(ring);
  EXPECT_TRUE(IsAt(q, {1, 2, 3}));
  std::vector<UL> rec = ValuesOf(o_, kHeld);
  ASSERT_EQ(rec.size(), 1u);
  const UL first = ValuesOf(rec[0], kAxis1).at(0);
  EXPECT_TRUE(IsAt(first, {1, 2, 3}));
  EXPECT_TRUE(IsAt(ValuesOf(rec[0], kAxis3).at(0), {7, 8, 9}));
  // a second call: the same record, its points replaced, a new point back
  SetFrame(2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const double q2 = Checked([&] { return sf30663(ring); }, poiCells_);
  EXPECT_NE(q2, q);
  EXPECT_EQ(ValuesOf(o_, kHeld), rec);
  EXPECT_TRUE(IsAt(ValuesOf(rec[0], kAxis2).at(0), {1, 0, 0}));
  sfDelPoi(q);
  sfDelPoi(q2);
  oValiDelRing(CodeOf(ring));
}

TEST_F(HeldObjects, TheRelocationRunsToThePointAndThePointIsAlwaysDeleted) {
  UL h = FrameBlock(2, {1, 2, 3}, {4, 5, 6}, {7, 8, 9});
  PutNum(o_, kBlk, 1);
  Put(o_, kHolder, h);
  double ring = ArgRing({o_});
  const double q = sf30663(ring);
  StandIn matrix(30217, [](const std::vector<double>& a) {
    for (double x : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}) sfApndNum(x, a[6]);
    return 0.0;
  });
  StandIn relocate(30227, 0.0);
  SetFrame(2, {10, 20, 30}, {11, 20, 30}, {10, 21, 30});
  EXPECT_EQ(R6(Checked([&] { return sf30672(ring, q); }, -poiCells_)), 41);
  ASSERT_EQ(relocate.Calls(), 1u);
  EXPECT_EQ(relocate.Args(0), (std::vector<double>{10, 20, 30, 1, 2, 3, (double)o_}));
  EXPECT_EQ(matrix.Calls(), 2u);
  // no held object: the point goes all the same
  picked_ = 0;
  const double p = Pt(1, 1, 1);
  EXPECT_EQ(R6(Checked([&] { return sf30672(ring, p); }, -poiCells_)), 41);
  EXPECT_EQ(relocate.Calls(), 1u);
  oValiDelRing(CodeOf(ring));
}

}  // namespace held_objects_test
