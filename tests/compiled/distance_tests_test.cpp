// Object distance tests and the balloon-scaled trial: a face-tested object
// hands the question to the face test (b's kind first), a missing block
// gives the neutral answer, the balloon test answers through the condition
// word; the centre distance counts as apart only strictly above the bound;
// the trial step runs twice and answers the first run's measure.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace distance_tests_test {

constexpr UL kBlk = 108712, kTestKind = 626902, kFaceTested = 626907;

class DistanceTests : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlk, kTestKind, kFaceTested, 336325, 444077});
    sfDeclNumAtr(kBlk);
    W("cBlkNum");
    const std::pair<UL, double> lits[] = {{626858, 0},  {626863, 0},  {626881, 3},  {626886, 31},
                                          {629308, 1},  {629313, 41}, {629318, 0},  {629323, 42}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    faces_ = std::make_unique<StandIn>(31307, [this](const std::vector<double>& a) {
      oifret = 7;
      return 50.0 + (a[0] == a_ ? 1 : 2);
    });
    size_ = std::make_unique<StandIn>(31251, 2.0);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    a_ = Block(1, "blkA", 0);
    b_ = Block(2, "blkB", 30);
  }
  void TearDown() override {
    faces_.reset();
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
  std::unique_ptr<StandIn> faces_, size_, shown_;
};

TEST_F(DistanceTests, TheBalloonTestHandsFaceTestedObjectsToTheFaceTest) {
  const double r = Checked([&] { return sf33193(a_, b_); });
  EXPECT_TRUE(r == 0 || r == 1);
  EXPECT_EQ(oifret, (UL)r);
  EXPECT_EQ(faces_->Calls(), 0u);
  // both face-tested: a against the faces of b
  Put(a_, kTestKind, kFaceTested);
  Put(b_, kTestKind, kFaceTested);
  EXPECT_EQ(Checked([&] { return sf33193(a_, b_); }), 51);
  EXPECT_EQ(faces_->Args(0), (std::vector<double>{(double)a_, (double)b_, 550879}));
  EXPECT_EQ(oifret, 51u);
  // a missing block: the neutral answer, no test
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf33193(none, b_); })), 31);
  EXPECT_EQ(oifret, 3u);
  EXPECT_EQ(faces_->Calls(), 1u);
}

TEST_F(DistanceTests, CentresCountAsApartOnlyStrictlyAboveTheBound) {
  // centres 30 apart; sizes 2 and 2
  struct Case {
    double c, d, want;
    UL cond;
  } cases[] = {{10, 15, 41, 1}, {13, 13, 42, 0}, {20, 10, 42, 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(R6(Checked([&] { return sf31260(a_, b_, k.c, k.d); })), k.want) << k.c << " " << k.d;
    EXPECT_EQ(oifret, k.cond);
  }
  // the kind test first, also without a block
  UL none = Obj();
  Put(none, kTestKind, kFaceTested);
  EXPECT_EQ(Checked([&] { return sf31260(a_, none, 1, 1); }), 51);
  EXPECT_EQ(oifret, 7u);
  // a centre missing: not apart
  UL bare = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf31260(a_, bare, 0, 0); })), 42);
}

TEST_F(DistanceTests, TheTrialRunsTwiceAndAnswersTheFirstMeasure) {
  const std::pair<UL, double> lits[] = {{629195, 1}, {627591, 2}, {629280, 9001}, {627719, 9002}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn save(31653, 0.0), restore(31662, 0.0), clear(31672, 0.0), apply(30672, 0.0);
  std::vector<double> holds = {9001, 5};
  StandIn record(30663, [&](const std::vector<double>&) {
    double h = holds.front();
    holds.erase(holds.begin());
    return h;
  });
  StandIn motion(31573, 0.0);
  double ring = ArgRing({a_});
  EXPECT_EQ(Checked([&] { return sf33144(4, ring); }), 4);  // no marked block: the step itself
  ASSERT_EQ(motion.Calls(), 2u);
  EXPECT_EQ(motion.Args(0), (std::vector<double>{4, 1, ring}));
  EXPECT_EQ(motion.Args(1), (std::vector<double>{4, 2, ring}));
  // the first record is the none cell of its trial: nothing applied then
  ASSERT_EQ(apply.Calls(), 1u);
  EXPECT_EQ(apply.Args(0), (std::vector<double>{ring, 5}));
  EXPECT_EQ(restore.Calls(), 2u);
  EXPECT_EQ(clear.Calls(), 2u);
  oValiDelRing(CodeOf(ring));
}

}  // namespace distance_tests_test
