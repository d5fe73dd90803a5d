// Candidate sequences: the series of four candidates made one call at a
// time (the third a series of two of its own), the skip switch that passes
// over a member once, the code classification, the reach test from the
// candidates that point to a record, and the accumulated attributes.
#include <vector>

#include "compiled/startup/globals.h"
#include "hand_task_fixture.h"

namespace candidate_series_test {

constexpr UL kStage = 455773;

class CandidateSeriesWords : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    Words({kStage, 456073, 455882, 104685, 106815, 106830, 106837, 261985, 469766, 454077, 459715, 450903, 450797});
    for (UL a : {106815u, 106830u, 106837u}) sfDeclNumAtr(a);
    HandLits(32246, 40);
    HandLit(32246, 0, 0);  // the none record
    HandLit(32246, 2, 0);  // the start stage: no stage yet
    HandLits(32254, 20);
    HandLit(32254, 0, 0);
    HandLit(32254, 1, 0);
    // sf32238: every code is classified with a condition of 0
    HandLits(32238, 9);
    for (UL k = 0; k < 4; k++) HandLit(32238, k, 0);
    g88857 = 0;
    cand_.emplace(31584, 1.0);
  }
  void TearDown() override {
    cand_.reset();
    HandTaskWords::TearDown();
  }
  std::optional<StandIn> cand_;
  // The stage that sf32246 leaves on record a, as a code.
  static double StageOf(UL a) { return First(a, kStage); }
};

TEST_F(CandidateSeriesWords, EachCallMakesTheNextCandidateUntilTheSeriesIsDone) {
  UL a = Obj(), b = Obj();
  const double want[] = {261985, 469766, 450903, 450797, 459715, 469676};
  for (double w : want) {
    // the stage is one triple, replaced from call to call
    double r = Checked([&] { return sf32246(a, b, 0, 0, 0, 0); }, StageOf(a) == 0 ? kTriple : 0);
    EXPECT_EQ(Whole(r), Whole(w));
  }
  // five candidates, each linking b to a with the member's own literals
  ASSERT_EQ(cand_->Calls(), 5u);
  for (UL i = 0; i < 5; i++) {
    EXPECT_EQ(cand_->Args(i).at(0), b);
    EXPECT_EQ(cand_->Args(i).at(4), a);
  }
  EXPECT_EQ(Whole(cand_->Args(0).at(1)), Whole(Distinct(32246, 3 + 3)));       // first member's kind
  EXPECT_EQ(Whole(cand_->Args(2).at(1)), Whole(Distinct(32254, 2 + 2)));       // first inner member
  EXPECT_EQ(Whole(cand_->Args(4).at(1)), Whole(Distinct(32246, 3 + 8 * 3 + 3)));  // fourth member
  EXPECT_EQ(Whole(StageOf(a)), 459715);
}

TEST_F(CandidateSeriesWords, AFinishedRecordMakesNothing) {
  UL a = Obj(), b = Obj();
  Put(a, kStage, 459715);
  EXPECT_EQ(Whole(Checked([&] { return sf32246(a, b, 0, 0, 0, 0); })), 469676);
  EXPECT_EQ(cand_->Calls(), 0u);
  // the none record: message word 455878 and the no-record literal
  EXPECT_EQ(Whole(Checked([&] { return sf32246(0, b, 0, 0, 0, 0); })), Whole(Distinct(32246, 1)));
  EXPECT_TRUE(WasShown(455878));
  EXPECT_EQ(cand_->Calls(), 0u);
  // the inner series of the none record makes no candidate either
  EXPECT_EQ(Whole(Checked([&] { return sf32254(0, b, 0, 0, 0, 0); })), 444571);
  EXPECT_TRUE(WasShown(465336));
  EXPECT_EQ(cand_->Calls(), 0u);
}

TEST_F(CandidateSeriesWords, TheSkipSwitchPassesOverAMemberOnce) {
  UL a = Obj(), b = Obj();
  g88857 = Distinct(32246, 3);  // the first member's skip literal
  EXPECT_EQ(Whole(sf32246(a, b, 0, 0, 0, 0)), 469766);
  EXPECT_EQ(Whole(g88857), Whole(Distinct(32246, 4)));  // its second literal
  // a member whose code sf32238 classifies with condition 1 is passed over:
  // here every code but 10802, the third member's
  HandLit(32238, 3, 1);
  HandLit(32246, 3 + 8 * 2 + 2, 10802);
  UL c = Obj();
  EXPECT_EQ(Whole(sf32246(c, b, 0, 0, 0, 0)), 450903);
  EXPECT_EQ(Whole(sf32246(c, b, 0, 0, 0, 0)), 450797);
  // the inner series done, the fourth member is passed over too
  EXPECT_EQ(Whole(sf32246(c, b, 0, 0, 0, 0)), 469676);
}

TEST_F(CandidateSeriesWords, CodeClassification) {
  HandLit(32238, 8, 4321);
  for (UL k = 0; k < 4; k++) HandLit(32238, k, k == 1 ? 1 : 0);
  struct {
    double code;
    UL k;
  } const kCases[] = {{103510, 0}, {4321, 1}, {10802, 2}, {555, 3}};
  for (const auto& c : kCases) {
    double r = Checked([&] { return sf32238(c.code); });
    EXPECT_EQ(Whole(r), Whole(Distinct(32238, 4 + c.k))) << c.code;
    EXPECT_EQ(oifret, c.k == 1 ? 1u : 0u) << c.code;
  }
}

TEST_F(CandidateSeriesWords, ReachFromTheCandidatesThatPointToARecord) {
  HandLits(32451, 6);
  HandLit(32451, 0, 0);
  HandLit(32451, 1, 0);
  HandLit(32451, 3, 0);  // not found
  HandLit(32451, 4, 9);  // stop
  HandLit(32451, 5, 1);  // found
  UL rec = Obj(), lone = Obj(), b = Obj();
  // no candidate points to lone
  EXPECT_EQ(Whole(Checked([&] { return sf32451(lone, b); })), Whole(Distinct(32451, 2)));
  EXPECT_EQ(oifret, 0u);
  // a candidate x of rec, held by two owners; b hangs below the second,
  // whose link chain closes a cycle
  UL x = Obj(), o1 = Obj(), o2 = Obj(), mid = Obj();
  Put(x, 456073, rec);
  Put(o1, 455882, x);
  Put(o2, 455882, x);
  PlantChain(104685, {o2, mid, b, o2});
  EXPECT_EQ(Whole(Checked([&] { return sf32451(rec, b); })), 1);
  EXPECT_EQ(oifret, 1u);
  UL stranger = Obj();
  EXPECT_EQ(Whole(Checked([&] { return sf32451(rec, stranger); })), 0);
  EXPECT_EQ(oifret, 0u);
}

TEST_F(CandidateSeriesWords, AccumulatedAttributesByPairOfCodes) {
  HandLits(32190, 7);
  for (UL i = 0; i < 3; i++) {
    HandLit(32190, i, 10 + i);  // selectors
    HandLit(32190, 3 + i, 20 + i);  // codes
  }
  UL o = Obj();
  PutNum(o, 106830, 1.5);
  struct {
    double sel, code, d;
    UL atr;
    double want;
  } const kCases[] = {
      {11, 21, 2, 106830, 3.5},  // second pair: 1.5 + 2
      {10, 20, 4, 106815, 4},    // first pair, nothing stored before
      {12, 22, -1, 106837, -1},  // third pair
      {10, 21, 7, 0, 0},         // selector of one pair, code of another: nothing
  };
  for (const auto& c : kCases) {
    std::vector<double> before = {First(o, 106815), First(o, 106830), First(o, 106837)};
    sf32190(0, o, c.code, c.d, c.sel);
    for (UL a : {106815u, 106830u, 106837u}) {
      double want = a == c.atr ? c.want : before[a == 106815 ? 0 : a == 106830 ? 1 : 2];
      EXPECT_NEAR(First(o, a), want, 1e-6) << c.sel << " " << c.code << " " << a;
    }
  }
}

TEST_F(CandidateSeriesWords, StageReader) {
  UL a = Obj(), s = Obj();
  Put(a, kStage, s);
  EXPECT_EQ(Whole(Call(32199, {(double)a})), (long)s);
  EXPECT_EQ(Whole(Call(32199, {(double)Obj()})), 0);
}

}  // namespace candidate_series_test
