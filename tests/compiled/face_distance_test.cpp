// The face test of a face-tested object: the centre of a comes near a face
// of b's block only when its projection falls inside the face enlarged by
// a's size and the margin, and the plane lies closer than that sum; b
// without a block, a without a centre, an empty range of rows and a step
// that does not advance all end with their answers and leave no point.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace face_distance_test {

constexpr UL kBlk = 108712;

class FaceDistance : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlk});
    sfDeclNumAtr(kBlk);
    W("cBlkNum");
    const std::pair<UL, double> lits[] = {{628060, 0},   {628075, 31}, {628118, 0},  {10289, 1},
                                          {628132, 1000}, {628137, 0},  {628162, 41}, {628089, 42}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    size_ = std::make_unique<StandIn>(31251, 2.0);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    a_ = Block(1, "blkA", 0);  // centre (5, 5, 5)
    b_ = Block(2, "blkB", 30);  // its nearest face in the plane x = 30
  }
  void TearDown() override {
    size_.reset();
    shown_.reset();
    RecordSection::TearDown();
  }
  static UL Block(int32_t n, const char* name, double x) {
    UL w = PlantBlock(n, name, 10, 10, 10, x, 0, 0);
    PutNum(w, kBlk, n);
    return w;
  }
  UL a_ = 0, b_ = 0;
  std::unique_ptr<StandIn> size_, shown_;
};

// The plane of the near face lies 25 from a's centre; a's size is 2.
TEST_F(FaceDistance, NearOnlyWhenThePlaneLiesWithinSizeAndMargin) {
  struct Case {
    double margin, want;
  } cases[] = {{22, 42}, {24, 41}, {100, 41}, {1, 42}};
  for (const Case& c : cases) {
    EXPECT_EQ(R6(Checked([&] { return sf31307(a_, b_, c.margin); })), c.want) << c.margin;
    EXPECT_EQ(oifret, (UL)c.want) << c.margin;
  }
  // the faces are put back as they were
  EXPECT_EQ(R6(Checked([&] { return sf31307(a_, b_, 22); })), 42);
}

TEST_F(FaceDistance, MissingBlocksRowsAndStepsEndTheTest) {
  // b without a block: the message and the cell
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf31307(a_, none, 24); })), 31);
  EXPECT_EQ(shown_->Calls(), 1u);
  EXPECT_EQ(shown_->Args(0)[0], 628077);
  // a without a centre: no measure, counted near
  EXPECT_EQ(R6(Checked([&] { return sf31307(none, b_, 1); })), 41);
  // no row of b's block in the range scanned
  SetLit(628132, 0);
  EXPECT_EQ(R6(Checked([&] { return sf31307(a_, b_, 100); })), 42);
  SetLit(628132, 1000);
  // a step of 0 scans the first row only, and ends
  SetLit(10289, 0);
  EXPECT_EQ(R6(Checked([&] { return sf31307(a_, b_, 100); })), 42);  // row 0 is a face of block 1
}

}  // namespace face_distance_test
