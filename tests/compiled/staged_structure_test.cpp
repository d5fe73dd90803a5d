// The definition entries of the staged object structure and the four
// message words beside them.
#include <string>
#include <tuple>
#include <vector>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace staged_structure_test {

constexpr UL kRoot = 198834, kStages = 326806, kTop = 322989, kFirst = 368920, kNext = 368687;
constexpr UL kAlsoNext = 365928, kRegistry = 347392, kAttrs = 98266, kYes = 10802;

// One kind definition as the entry asked for it: object, selector and the
// names the name ring held at that moment.
struct KindCall {
  UL object;
  double sel;
  std::vector<UL> names;
  bool operator==(const KindCall&) const = default;
};

class StagedStructure : public RecordSection {
 protected:
  // A value that its object already holds under another attribute shares
  // the back-link of the first: a stage linked under both 368687 and 365928.
  static constexpr long kShared = kTriple - 1;
  // The written relations: 14 triples, 3 of them on attributes their object
  // already holds, one of them a shared link.
  static constexpr long kStructure = 10 * kTriple + kShared + 3 * kVal;
  void SetUp() override {
    RecordSection::SetUp();
    Words({kRoot, kStages, kTop, kFirst, kNext, kAlsoNext, kRegistry, kAttrs, kYes, 352988, 366122, 344862,
           367811, 368805, 368813, 362723, 361665, 361890, 368899, 368788, 368649, 365907, 327336, 108128,
           148320, 108172, 108156, 108824, 108830, 152521, 108864, 361910, 382073, 379571, 370283, 384112,
           390714, 390530, 390616, 390660, 390690});
    for (UL a : {108172u, 108156u, 108824u, 108830u}) sfDeclNumAtr(a);
  }
  // The kind definitions asked for, in order.
  std::vector<KindCall> kinds;
  StandIn::Script RecordKinds() {
    return [this](const std::vector<double>& a) {
      kinds.push_back({CodeOf(a[0]), a[2], Elems(CodeOf(a[1]))});
      return 0.0;
    };
  }
};

TEST_F(StagedStructure, BaseEntryWritesKindsChainAndNumberPortion) {
  std::vector<UL> r1 = {W("n1"), W("n2")}, r2 = {W("top")}, r3 = {W("amount")}, r4 = {W("low"), W("high")},
                  r5 = {W("close")};
  PlantList(365998, {r1[0], r1[1]});
  PlantList(367913, {r2[0]});
  PlantList(366194, {r3[0]});
  PlantList(365719, {r4[0], r4[1]});
  PlantList(348043, {r5[0]});
  SetLit(362827, 9);
  SetLit(368446, 4);
  SetLit(368877, 1.5);
  SetLit(368881, 2.5);
  SetLit(365251, 7);
  SetLit(366684, 8);
  UL entry = Obj();
  StandIn kind(27940, RecordKinds());
  StandIn rel(29083, 0.0);
  // 368899 has its indexed entry, 368788 none
  StandIn find(21211, [entry](const std::vector<double>& a) {
    return CodeOf(a[0]) == 368899 ? (double)entry : 159798.0;
  });
  // Cells the contract keeps: the written structure (14 triples, 3 of them
  // on attributes already held, and the stage's second link to 362723 shares
  // the back-link of its first), then the number portion: 5 numbers, 3 plain
  // triples and the declaration of 108128.
  long structure = kStructure;
  long numbers = 5 * (kNumAtr + kNumVal) + 3 * kTriple + 1;
  EXPECT_EQ(Call(28749, {}, structure + numbers), 0.0);
  std::vector<KindCall> want = {
      {368920, 368989, r1}, {368805, 368691, r1}, {361665, 344137, r1}, {362723, 366082, r1},
      {361890, 366348, r1}, {368899, 368955, r1}, {368788, 368914, r1}, {368649, 368818, r1},
      {368813, 368728, r2}, {361890, 361373, r3}, {368899, 368917, r4}, {368788, 368993, r4},
      {365907, 366527, r5},
  };
  EXPECT_EQ(kinds, want);
  EXPECT_EQ(ValuesOf(kRoot, kStages), (std::vector<UL>{kFirst, 368805, 362723}));
  EXPECT_EQ(ValuesOf(kRoot, kTop), (std::vector<UL>{368813}));
  EXPECT_EQ(ValuesOf(kRegistry, kAttrs), (std::vector<UL>{366122, 344862}));
  EXPECT_TRUE(Holds(368805, 352988, 361665));
  EXPECT_TRUE(ValuesOf(362723, 352988).empty());  // the last stage has no next
  EXPECT_TRUE(Holds(368805, kAlsoNext, 362723));
  ASSERT_EQ(rel.Calls(), 1u);
  EXPECT_EQ(rel.Args(0), (std::vector<double>{kFirst, 367811, 368805}));
  // the number portion
  EXPECT_EQ(NumsOf(361890, 108172), (std::vector<double>{5}));
  EXPECT_TRUE(Holds(361890, 361910, 365907));
  EXPECT_TRUE(Holds(entry, 152521, 108864));
  EXPECT_EQ(NumsOf(entry, 108824), (std::vector<double>{1.5}));
  EXPECT_EQ(NumsOf(entry, 108830), (std::vector<double>{2.5}));
  EXPECT_EQ(NumsOf(368899, 108156), (std::vector<double>{7}));
  EXPECT_EQ(NumsOf(368788, 108156), (std::vector<double>{8}));  // stored without an entry
  EXPECT_EQ(sfIsNumAtr(108128), 1.0);
  ASSERT_EQ(find.Calls(), 2u);
  EXPECT_EQ(find.Args(0), (std::vector<double>{368899, 368820, 108128}));
  EXPECT_EQ(find.Args(1), (std::vector<double>{368788, 368682, 108128}));
}

TEST_F(StagedStructure, SwitchLeavesOutTheFirstKindsOrTheNumberPortion) {
  struct Case {
    double s;
    std::vector<UL> objects;
    bool numbers;
  } cases[] = {
      // the step-3 literal: the first portion leaves three kinds out, the
      // number portion still gives them
      {359344, {368920, 368805, 361665, 362723, 368649, 368813, 361890, 368899, 368788, 365907}, true},
      // the step-6 literal: nothing of the number portion
      {339429, {368920, 368805, 361665, 362723, 361890, 368899, 368788, 368649, 368813}, false},
  };
  long structure = kStructure;
  long numbers = 3 * (kNumAtr + kNumVal) + 2 * kTriple + 1;
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    for (UL ring : {365998u, 367913u, 366194u, 365719u, 348043u}) PlantList(ring, {});
    SetLit(362465, c.s);
    kinds.clear();
    StandIn kind(27940, RecordKinds());
    StandIn r(29083, 0.0);
    StandIn f(21211, 159798.0);
    Call(28749, {}, structure + (c.numbers ? numbers : 0));
    std::vector<UL> got;
    for (const KindCall& k : kinds) got.push_back(k.object);
    EXPECT_EQ(got, c.objects) << c.s;
    EXPECT_EQ(sfIsNumAtr(108128), c.numbers ? 1.0 : 0.0) << c.s;
    EXPECT_EQ(ValuesOf(361890, 361910).empty(), !c.numbers) << c.s;
    EXPECT_EQ(ValuesOf(361890, 108172).empty(), !c.numbers) << c.s;
  }
}

TEST_F(StagedStructure, VariantsDeclareTheirStagesThroughTheSharedWord) {
  using Decl = std::vector<double>;
  struct Case {
    UL code, sLit, endLit, message, first;
    std::vector<Decl> decls;
    std::vector<UL> stages;  // the values of (198834, 326806) the entry stores itself
    long kept;
  } cases[] = {
      {29463, 375006, 382295, 374167, 368805,
       {{kRoot, 368805, 368813, 366122, 361665}, {kRoot, 362723, 361665, 344862, 41}},
       {kFirst}, 4 * kTriple + kShared},
      {29492, 385569, 387833, 383447, 368805,
       {{kRoot, 368805, 368813, 366122, 361665}, {kRoot, 362723, 361665, 344862, 42}},
       {kFirst}, 4 * kTriple + kShared},
      {29510, 390430, 390897, 390428, 382073,
       {{kRoot, 382073, 368813, 390810, 390530},
        {kRoot, 379571, 390530, 390844, 390616},
        {kRoot, 370283, 390616, 390853, 390660},
        {kRoot, 384112, 390660, 390866, 390690},
        {kRoot, 390714, 390690, 390890, 43}},
       {kFirst}, 3 * kTriple + 4 * (kTriple + kShared)},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    SetLit(382616, 41);
    SetLit(387773, 42);
    SetLit(390892, 43);
    // the switch ends the run before the number portion
    SetLit(c.sLit, 5);
    SetLit(c.endLit, 5);
    StandIn kind(27940, 0.0), rel(29083, 0.0), decl(29483, 0.0), msg(22818, 0.0);
    Call(c.code, {}, c.kept);
    ASSERT_EQ(decl.Calls(), c.decls.size()) << c.code;
    for (size_t k = 0; k < c.decls.size(); ++k) {
      std::vector<double> got;
      for (double x : decl.Args(k)) got.push_back(CodeOf(x));
      EXPECT_EQ(got, c.decls[k]) << c.code << " " << k;
    }
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], c.message);
    ASSERT_EQ(rel.Calls(), 1u);
    EXPECT_EQ(rel.Args(0), (std::vector<double>{kFirst, 367811, (double)c.first}));
    EXPECT_EQ(ValuesOf(kRoot, kStages), c.stages) << c.code;
    EXPECT_EQ(ValuesOf(kRoot, kTop), (std::vector<UL>{368813})) << c.code;
    EXPECT_EQ(ValuesOf(kFirst, kNext), (std::vector<UL>{c.first})) << c.code;
    // a stage chained from a stage is held under both links; 368920 under one
    EXPECT_TRUE(ValuesOf(kFirst, kAlsoNext).empty());
    if (c.code == 29510) {
      EXPECT_TRUE(Holds(382073, kAlsoNext, 379571));
      EXPECT_TRUE(Holds(384112, kNext, 390714));
    } else {
      EXPECT_TRUE(Holds(368805, kAlsoNext, 362723));
    }
    EXPECT_EQ(sfIsNumAtr(108128), 0.0);
  }
}

TEST_F(StagedStructure, FirstVariantWritesItsRelationsOutAndKindsByRing) {
  std::vector<UL> r1 = {W("a1")}, r2 = {W("b1"), W("b2")};
  PlantList(379779, {r1[0]});
  PlantList(379676, {r2[0], r2[1]});
  SetLit(383640, 6);
  SetLit(386672, 6);
  StandIn kind(27940, RecordKinds());
  StandIn rel(29083, 0.0), decl(29483, 0.0), msg(22818, 0.0);
  Call(29454, {}, kStructure);
  EXPECT_EQ(decl.Calls(), 0u);
  EXPECT_EQ(msg.Args(0)[0], 382390);
  ASSERT_EQ(kinds.size(), 10u);
  EXPECT_EQ(kinds[0], (KindCall{327336, 385795, r1}));
  EXPECT_EQ(kinds[8], (KindCall{368649, 385521, r1}));
  EXPECT_EQ(kinds[9], (KindCall{368813, 386622, r2}));
  EXPECT_EQ(ValuesOf(kRoot, kStages), (std::vector<UL>{kFirst, 368805, 362723}));
  EXPECT_TRUE(Holds(361665, 344862, kYes));
  // the third variant's 368813 takes its names from the first ring
  TearDown();
  SetUp();
  kinds.clear();
  PlantList(387733, {r1[0]});
  SetLit(385569, 6);
  SetLit(387833, 6);
  StandIn kind3(27940, RecordKinds());
  StandIn rel3(29083, 0.0), decl3(29483, 0.0), msg3(22818, 0.0);
  Call(29492, {}, 4 * kTriple + kShared);
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds.back(), (KindCall{368813, 387705, r1}));
}

TEST_F(StagedStructure, MessageWordsShowTheirWord) {
  struct Case {
    UL code, word;
  } cases[] = {{28713, 368516}, {28722, 367816}, {28731, 359085}, {28740, 345247}};
  for (const Case& c : cases) {
    StandIn msg(22818, 0.0);
    EXPECT_EQ(Call(c.code, {}), 0.0);
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], c.word);
  }
}

}  // namespace staged_structure_test
