// Finger closing until contact: one finger closed toward its target in trial
// steps on the scene (restored afterwards, only the final angle applied),
// the grasp that closes the three fingers pass by pass, and the test word.
#include <cmath>
#include <vector>

#include "compiled/startup/globals.h"
#include "hand_task_fixture.h"

namespace finger_closing_test {

constexpr UL kPalm = 357021, kHolds = 421590, kTestObject = 469698;

class FingerClosingWords : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    HandLits(32076, 16);
    HandLit(32076, 0, 0);     // finger angle start
    HandLit(32076, 1, 0);     // none block number
    HandLit(32076, 4, 0);     // step counter start
    HandLit(32076, 5, 50);    // step limit
    HandLit(32076, 9, 2);     // no contact
    HandLit(32076, 10, 1);    // depth limit
    HandLit(32076, 13, 0.5);  // tolerance
    HandLit(32076, 15, 0);    // zero
  }
  // The finger: block 1 (a bar along x from the origin), named so that the
  // engine turns it; the object: block 2, a box beside it.
  void Hand(double objectX) {
    finger_ = PlantBlock(1, "fingerseg", 10, 2, 2, 0, 0, 0);
    PutNum(finger_, kBlockNumber, 1);
    // its first frame: origin on the bar's axis at x = 0, axes along x, y, z
    const double frame[4][3] = {{0, 1, 1}, {1, 1, 1}, {0, 2, 1}, {0, 1, 2}};
    // it hangs on block 3 (the palm) at the palm's frame of the same place
    PlantBlock(3, nullptr, 2, 2, 2, -2, 0, 0);
    for (int p = 0; p < 4; p++)
      for (int k = 0; k < 3; k++) rbAxis[1][1 + p][k] = rbAxis[3][1 + p][k] = frame[p][k];
    rbLowerBlk[1] = 3;
    rbLowerAxis[1] = 1;
    PlantBlock(2, "graspobj", 4, 16, 4, objectX, 4, -1);
    object_ = BlockObject(2);
  }
  std::vector<double> Faces(int f) { return std::vector<double>(rbpf[f], rbpf[f] + 12); }
  UL finger_ = 0, object_ = 0;
};

TEST_F(FingerClosingWords, MissingBlocksEndBeforeAnythingIsSaved) {
  UL bare = Obj();
  Hand(20);
  EXPECT_EQ(Whole(Call(32076, {(double)finger_, 3, (double)bare, (double)object_, 30, 5})),
            Whole(Distinct(32076, 2)));
  EXPECT_EQ(Whole(Call(32076, {(double)finger_, 3, (double)finger_, (double)bare, 30, 5})),
            Whole(Distinct(32076, 3)));
  EXPECT_EQ(g88870, 0);
}

TEST_F(FingerClosingWords, ATargetWithinOneStepIsTurnedExactly) {
  Hand(40);
  auto before = Faces(0);
  EXPECT_EQ(Whole(Call(32076, {(double)finger_, 3, (double)finger_, (double)object_, 3, 5})),
            Whole(Distinct(32076, 8)));
  EXPECT_EQ(g88870, 3);
  EXPECT_NE(Faces(0), before);  // the final turn is applied
  // a negative target turns in negative steps, down to at-or-below
  EXPECT_EQ(Whole(Call(32076, {(double)finger_, 3, (double)finger_, (double)object_, -12, 5})),
            Whole(Distinct(32076, 7)));
  EXPECT_EQ(g88870, -12);
}

TEST_F(FingerClosingWords, TheStepLimitRestoresTheScene) {
  Hand(40);
  HandLit(32076, 5, 3);
  auto before = Faces(0);
  EXPECT_EQ(Whole(Call(32076, {(double)finger_, 3, (double)finger_, (double)object_, 170, 5})),
            Whole(Distinct(32076, 6)));
  EXPECT_TRUE(WasShown(460135));
  EXPECT_EQ(Faces(0), before);
  EXPECT_EQ(g88870, 0);
}

class GraspWords : public FingerClosingWords {
 protected:
  void SetUp() override {
    FingerClosingWords::SetUp();
    HandLits(32134, 25);
    HandLit(32134, 0, 0);   // none
    HandLit(32134, 2, 7);   // skip
    HandLit(32134, 3, 8);   // move
    HandLit(32134, 12, 0);  // pass start
    HandLit(32134, 13, 4);  // pass limit
    HandLit(32134, 23, 9);  // closed
    Words({kPalm, kHolds});
    root_.emplace(30981, 5.0);
    approach_.emplace(32066, 7.0);
  }
  void TearDown() override {
    root_.reset();
    approach_.reset();
    FingerClosingWords::TearDown();
  }
  std::optional<StandIn> root_, approach_;
};

TEST_F(GraspWords, AFingerThatTouchedIsNotTurnedAgain) {
  UL d = Obj();
  int pass = 0;
  std::vector<double> turned;
  // the first finger closes at once, the second in the second pass, the
  // third in the third
  StandIn close(32076, [&](const std::vector<double>& a) {
    turned.push_back(a[0]);
    double seg = a[0];
    if (seg == 407376) return 9.0;
    if (seg == 406938) return ++pass >= 2 ? 9.0 : 1.0;
    return turned.size() >= 6 ? 9.0 : 1.0;
  });
  EXPECT_EQ(Whole(Call(32134, {1, 2, 3, (double)d}, kTriple)), Whole(Distinct(32134, 15)));
  EXPECT_EQ(turned, (std::vector<double>{407376, 406938, 311469, 406938, 311469, 311469}));
  EXPECT_EQ(ValuesOf(kPalm, kHolds), std::vector<UL>{d});
  EXPECT_EQ(close.Args(0).at(2), 400291);
  EXPECT_EQ(close.Args(0).at(3), d);
  EXPECT_EQ(Whole(close.Args(0).at(4)), Whole(Distinct(32134, 16)));
}

TEST_F(GraspWords, GivingUpStoresNoGraspAndAMissingRootStopsAtOnce) {
  UL d = Obj();
  StandIn close(32076, 1.0);
  EXPECT_EQ(Whole(Call(32134, {1, 2, 3, (double)d})), Whole(Distinct(32134, 14)));
  EXPECT_EQ(close.Calls(), 9u);  // three passes of three fingers before the limit
  EXPECT_TRUE(ValuesOf(kPalm, kHolds).empty());
  root_.emplace(30981, 0.0);
  EXPECT_EQ(Whole(Call(32134, {1, 2, 3, (double)d})), Whole(Distinct(32134, 1)));
  EXPECT_EQ(approach_->Calls(), 1u);
}

TEST_F(GraspWords, TestWordClosesThirdFirstSecondAgainstTheTestObject) {
  HandLits(32417, 18);
  HandLit(32417, 0, 0);
  std::vector<double> segs;
  StandIn close(32076, [&](const std::vector<double>& a) {
    segs.push_back(a[0]);
    EXPECT_EQ(a[3], kTestObject);
    return 1.0;
  });
  // the first turns go to the engine, which looks the segments' names up
  // (its first look-up enters the block-number word); they name no block
  BlockNumberOf(311469);
  EXPECT_EQ(Whole(Call(32417, {1, 0, 0, 0})), Whole(Distinct(32417, 2)));
  EXPECT_EQ(segs, (std::vector<double>{311469, 407376, 406938}));
  EXPECT_EQ(close.Args(0).at(2), 402663);
}

}  // namespace finger_closing_test
