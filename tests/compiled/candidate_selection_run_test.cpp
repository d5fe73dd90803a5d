// The candidate selection run: records taken from the registries, records
// made from the generators' candidates, the cut to the second candidate,
// and the selectors handed to the selector test.
#include <initializer_list>
#include <memory>

#include "compiled/block_axes/axis_word_literals.h"
#include "record_section_fixture.h"

namespace candidate_selection_run_test {

namespace awl = axis_word_literals;

constexpr UL kNoValue = 94702, kMade = 90875;

class CandidateSelectionRunWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({207831, 207916, 208031, 108804, 310804, 311429, 313674, 108423, 182535, 135140, 135113, 108596, 108574,
           327322, 325067, 437357, kNoValue});
    sfDeclNumAtr(108804);
    sfDeclNumAtr(108423);
    PlantRing(kMade, true);
    PlantRing(89928, true);
    const double L[39] = {-100, 0, -101, 0, -102, 0,    // the set literals of StageLevel
                          50,                           // selector threshold
                          0, 0, 3,                      // counter start, 'none', level threshold
                          10, 0, 10, 0, 10, 0, 10, 0,   // the end tests
                          100, 100, 1,                  // sf28537, sf30141, the cut value
                          0, 0,                         // kind counter start, 'none' context
                          100, 1, 100, 0, -5, 100,      // the partner path
                          100, 1, 2, 3, 4, 5, 0, 100, -5, 100};  // the table path
    for (UL k = 0; k < 39; k++) SetLit(awl::LitCell(awl::kS27175, k), L[k]);
    g90695 = 0;
    g90275 = 0;
    g89833 = 0;
    g90229 = 71;
    g90237 = 72;
    g90201 = 73;
    // the context record a, its object o and the table's kind object t
    a = Obj();
    o = Obj();
    t = Obj();
    Put(o, 182535, a);
    Put(t, 325067, 437357);
    auto yes = [](const std::vector<double>&) {
      oifret = 1;
      return 1.0;
    };
    auto no = [](const std::vector<double>&) {
      oifret = 0;
      return 0.0;
    };
    for (UL w : {22818u, 22805u, 22845u, 28831u, 27208u, 28537u, 30141u, 28387u, 28394u})
      quiet_.push_back(std::make_unique<StandIn>(w, 0.0));
    quiet_.push_back(std::make_unique<StandIn>(28420, yes));
    quiet_.push_back(std::make_unique<StandIn>(27183, no));
    // a record made from R: a new object of the test's
    quiet_.push_back(std::make_unique<StandIn>(25371, [this](const std::vector<double>& x) {
      made_.push_back(CodeOf(x[0]));
      return (double)Obj();
    }));
  }
  void TearDown() override {
    quiet_.clear();
    RecordSection::TearDown();
  }
  // A generator that appends its candidates and values to its rings.
  std::unique_ptr<StandIn> Generator(UL code, std::vector<UL> cands, std::vector<UL> vals) {
    return std::make_unique<StandIn>(code, [cands, vals](const std::vector<double>& x) {
      for (UL c : cands) sfApndVal(c, x[1]);
      for (UL v : vals) sfApndVal(v, x[2]);
      return 0.0;
    });
  }
  // A candidate with its context word.
  static UL Candidate(bool context = true) {
    UL x = Obj();
    if (context) Put(x, 135140, Obj());
    return x;
  }
  UL a = 0, o = 0, t = 0;
  std::vector<UL> made_;
  std::vector<std::unique_ptr<StandIn>> quiet_;
};

TEST_F(CandidateSelectionRunWords, ARegistryRecordAboveTheLevelEndsTheRunAtALowStage) {
  UL r = Obj(), low = Obj(), e1 = Obj(), e2 = Obj();
  Put(207831, 207916, e1);
  Put(e1, 208031, r);
  PutNum(e1, 108804, 5);
  Put(207831, 207916, e2);
  Put(e2, 208031, low);
  PutNum(e2, 108804, 1);  // below the level threshold
  auto gen = Generator(27636, {Candidate()}, {Obj()});
  StandIn taken(28387, 0.0);
  UL b = sMakeRing(), c = sMakeRing();
  sfApndVal(Obj(), b);  // b and c are emptied first
  sf27175(a, b, c);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(Elems(b), std::vector<UL>{r});
  EXPECT_EQ(Elems(c), std::vector<UL>{kNoValue});
  ASSERT_EQ(taken.Calls(), 1u);
  EXPECT_EQ(CodeOf(taken.Args(0)[0]), e1);
  EXPECT_EQ(gen->Calls(), 0u);
}

TEST_F(CandidateSelectionRunWords, GeneratedCandidatesBecomeRecordsMemberForMember) {
  UL x1 = Candidate(), x2 = Candidate(), bare = Candidate(false), y1 = Obj(), y2 = Obj(), y3 = Obj();
  auto g1 = Generator(27636, {x1}, {y1});
  auto g2 = Generator(27873, {bare, x2}, {y2, y3});
  auto g3 = Generator(27826, {}, {});
  UL b = sMakeRing(), c = sMakeRing();
  sf27175(a, b, c);
  EXPECT_TRUE(ScratchRegister().empty());
  ASSERT_EQ(made_.size(), 2u);
  EXPECT_EQ(Elems(b).size(), 2u);
  // the candidate without a context word is passed over, its value with it
  EXPECT_EQ(Elems(c), (std::vector<UL>{y1, y3}));
  EXPECT_EQ(Elems(kMade), (std::vector<UL>{made_[0], o, made_[1], o}));
  for (size_t i = 0; i < 2; i++) {
    UL R = made_[i];
    EXPECT_EQ(ValuesOf(R, 108574), std::vector<UL>{t});
    EXPECT_EQ(ValuesOf(R, 135140), ValuesOf(i == 0 ? x1 : x2, 135140));
    EXPECT_EQ(ValuesOf(R, 135113), std::vector<UL>{71});
    EXPECT_EQ(ValuesOf(R, 327322).size(), 1u);
  }
  EXPECT_EQ(g1->Calls() + g2->Calls() + g3->Calls(), 3u);
}

TEST_F(CandidateSelectionRunWords, TheCutKeepsTheSecondCandidateAlone) {
  g90275 = 1;
  struct {
    std::vector<UL> cands;
    size_t records;
  } const kCases[] = {{{Candidate(), Candidate(), Candidate()}, 1}, {{Candidate()}, 0}};
  for (const auto& k : kCases) {
    made_.clear();
    std::vector<UL> vals;
    for (size_t i = 0; i < k.cands.size(); i++) vals.push_back(Obj());
    auto g1 = Generator(27636, k.cands, vals);
    auto g2 = Generator(27873, {}, {}), g3 = Generator(27826, {}, {});
    UL b = sMakeRing(), c = sMakeRing();
    sf27175(a, b, c);
    ASSERT_EQ(made_.size(), k.records);
    if (k.records == 1) {
      EXPECT_EQ(ValuesOf(made_[0], 135140), ValuesOf(k.cands[1], 135140));
      EXPECT_EQ(Elems(c), std::vector<UL>{vals[1]});
    }
  }
}

TEST_F(CandidateSelectionRunWords, SelectorsFollowTheStage) {
  UL r = Obj(), e = Obj();
  Put(207831, 207916, e);
  Put(e, 208031, r);
  PutNum(e, 108804, 5);
  auto g1 = Generator(27636, {}, {}), g2 = Generator(27873, {}, {}), g3 = Generator(27826, {}, {});
  for (double stage : {0.0, 60.0}) {
    g90695 = stage;
    StandIn selectorTest(28420, [](const std::vector<double>&) {
      oifret = 0;
      return 0.0;
    });
    UL b = sMakeRing(), c = sMakeRing();
    sf27175(a, b, c);
    ASSERT_GE(selectorTest.Calls(), 1u);
    const auto& args = selectorTest.Args(0);
    // below the threshold the two context values; at or above it the high
    // selector and 'no value' in place of a second selector
    EXPECT_EQ(args[1], stage < 50 ? 71 : 73);
    EXPECT_EQ(args[2], stage < 50 ? 72 : (double)kNoValue);
  }
}

TEST_F(CandidateSelectionRunWords, PartnerPathGathersThePartnersAndLeavesNothingForACandidatePassedOver) {
  SetLit(awl::LitCell(awl::kS27175, 25), 0);  // the partner path at every stage
  StandIn shown(22818, 0.0), former(28817, 66.0);
  UL kd = Obj(), p1 = Obj(), p2 = Obj();
  std::vector<UL> partners;
  StandIn partnerSearch(31452, [&](const std::vector<double>& x) {
    for (UL p : partners) sfApndVal(p, x[1]);
    return x[1];
  });
  UL x = Candidate();
  Put(x, 108596, kd);
  auto g1 = Generator(27636, {x}, {Obj()});
  auto g2 = Generator(27873, {}, {}), g3 = Generator(27826, {}, {});
  // no partner: the message word, and no record or ring left behind
  UL b = sMakeRing(), c = sMakeRing();
  Checked([&] { return sf27175(a, b, c); });
  EXPECT_TRUE(made_.empty());
  ASSERT_GE(shown.Calls(), 1u);
  EXPECT_EQ(CodeOf(shown.Args(shown.Calls() - 1)[0]), 437982u);
  // two partners: one R gathers both kinds, a record made after each
  partners = {p1, p2};
  sf27175(a, b, c);
  ASSERT_EQ(made_.size(), 2u);
  EXPECT_EQ(made_[0], made_[1]);
  EXPECT_EQ(ValuesOf(made_[0], 108574), (std::vector<UL>{p1, p2}));
  EXPECT_EQ(Elems(b).size(), 2u);
}

}  // namespace candidate_selection_run_test
