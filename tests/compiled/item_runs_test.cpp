// Item-run support: the k-th cell counted from the head, the end-of-ring
// cell (not the last cell) past the length, no write at all when no cell
// was found, the step that sets nothing from the last cell; the teardown of
// an item-run record and of every registered one; the walk record; the two
// fixed marks held back by the stop switch.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace item_runs_test {

constexpr UL kRunRegistry = 667900, kRuns = 668735, kRunOwner = 670898, kRunOpen = 672367, kRunRing = 673063;

class ItemRuns : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kRunRegistry, kRuns, kRunOwner, kRunOpen, kRunRing, 636229, 636059, 635884, 635494, 667790, 125878,
           210823, 503796, 672350, 656720, 670936, 668721});
    const std::pair<UL, double> lits[] = {
        {664635, 0},  {667987, 0},   {669617, 31}, {670537, 0},  {10289, 1},  {659760, 100}, {670742, 32},
        {669456, 33}, {670331, 34},  {668720, 9001}, {669764, 35}, {667662, 36}, {666587, 37}, {666712, 1},
        {666837, 4242}, {672518, 0}, {669687, 0},  {665811, 38}, {668110, 39}, {671990, 1},   {674325, 40},
        {674950, 11}, {665170, 12},  {668662, 0}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g86707 = 0;
    message_ = std::make_unique<StandIn>(35851, 0.0);
  }
  void TearDown() override {
    message_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(ItemRuns, TheKthCellCountsFromTheHeadAndStopsAtTheEnd) {
  UL x = Obj(), y = Obj(), z = Obj();
  double r = ArgRing({x, y, z});
  const double second = Checked([&] { return sf37906(r, 2); });
  EXPECT_EQ(sfCellVal(second), y);
  EXPECT_EQ(R6(Checked([&] { return sf37906(r, 4); })), 32);  // past the length: the end cell
  EXPECT_EQ(R6(Checked([&] { return sf37906(r, 0); })), 31);
  EXPECT_EQ(message_->Calls(), 1u);
  oValiDelRing(CodeOf(r));
}

TEST_F(ItemRuns, ACellIsSetOnlyWhenTheRingHasIt) {
  UL x = Obj(), y = Obj(), victim = Obj(), w = Obj();
  double r = ArgRing({x, y});
  // the end-of-ring answer names a live cell elsewhere: it must stay
  SetLit(670742, victim);
  const UL before = tc[victim];
  EXPECT_EQ(Checked([&] { return sf37898(r, 5, w); }), victim);
  EXPECT_EQ(tc[victim], before);
  EXPECT_EQ(ElemsOf(r), (std::vector<UL>{x, y}));
  // a cell of the ring is set
  Checked([&] { return sf37898(r, 2, w); });
  EXPECT_EQ(ElemsOf(r), (std::vector<UL>{x, w}));
  // the step from the last cell sets nothing; from another, the fixed one
  const double first = sfNextCell(r), last = sfNextCell(first);
  EXPECT_EQ(R6(Checked([&] { return sf37889(r, last); })), 37);
  EXPECT_EQ(ElemsOf(r), (std::vector<UL>{x, w}));
  EXPECT_EQ(Checked([&] { return sf37889(r, first); }), last);
  EXPECT_EQ(ElemsOf(r), (std::vector<UL>{4242, w}));
  oValiDelRing(CodeOf(r));
}

TEST_F(ItemRuns, AnItemRunRecordIsTornDown) {
  StandIn freeRing(37232, 0.0);
  auto run = [&]() {
    UL n = Obj(), owner = Obj(), t = Obj();
    Put(owner, kRunOwner, n);
    Put(n, kRunOwner, owner);
    Put(n, kRunOpen, 672382);
    Put(n, kRunRing, t);
    Put(kRunRegistry, kRuns, n);
    return std::vector<UL>{n, owner, t};
  };
  std::vector<UL> a = run(), b = run();
  EXPECT_EQ(R6(sf37921(a[0])), 38);
  EXPECT_TRUE(ValuesOf(a[1], kRunOwner).empty());
  EXPECT_TRUE(ValuesOf(a[0], kRunRing).empty());
  EXPECT_EQ(ValuesOf(kRunRegistry, kRuns), (std::vector<UL>{b[0]}));
  ASSERT_EQ(freeRing.Calls(), 2u);
  EXPECT_EQ(freeRing.Args(0)[0], a[0]);
  EXPECT_EQ(freeRing.Args(1)[0], a[2]);
  // every registered one
  EXPECT_EQ(R6(sf37914()), 39);
  EXPECT_TRUE(ValuesOf(kRunRegistry, kRuns).empty());
  EXPECT_TRUE(ValuesOf(b[1], kRunOwner).empty());
  EXPECT_EQ(R6(Checked([] { return sf37914(); })), 39);
}

TEST_F(ItemRuns, TheWalkRecordAndTheFixedMarks) {
  UL k = Obj(), w = Obj();
  StandIn make(32760, (double)w);
  EXPECT_EQ(sf37960(k), w);
  EXPECT_EQ(ValuesOf(w, 125878), (std::vector<UL>{210823}));
  EXPECT_EQ(R6(Checked([] { return sf37987(0, 11, 1); })), 40);  // the stop switch
  EXPECT_TRUE(ValuesOf(503796, 672350).empty());
  sf37987(0, 11, 0);
  EXPECT_EQ(ValuesOf(503796, 672350), (std::vector<UL>{656720}));
  sf37987(0, 12, 0);
  EXPECT_EQ(ValuesOf(670936, 668721), (std::vector<UL>{656720}));
}

}  // namespace item_runs_test
