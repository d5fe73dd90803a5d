// The group and step-chain definitions of the world: the group records made,
// the start and goal of the world object, the step chain with its relation
// tags, and the variant parts of the larger world.
#include <initializer_list>
#include <memory>

#include "compiled/block_axes/axis_word_literals.h"
#include "record_section_fixture.h"

namespace world_definitions_test {

namespace awl = axis_word_literals;

constexpr UL kWorld = 198834, kStart = 326806, kGoal = 322989, kNext = 368687, kNextToo = 365928, kFollowOn = 352988;

class WorldDefinitionWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kWorld, kStart, kGoal, kNext, kNextToo, kFollowOn, 98266, 347392, 439510, 10802, 440220, 336325, 447214,
           361910, 365907, 108128, 148320, 152521, 108864, 108824, 108830, 108156, 108172, 367811});
    Words({368920, 445472, 445547, 445622, 445772, 445952, 382073, 368813, 390810, 390530, 411958});
    Words({379571, 370283, 384112, 390714, 390616, 390660, 390690, 390844, 390853, 390866, 390890, 361890, 368899,
           368788});
    for (UL a : {108824u, 108830u, 108156u, 108172u}) sfDeclNumAtr(a);
    SetLit(439715, -1);  // the tag word's 'none' follow-on
    SetLit(437325, 0);
    PlantList(446012, {Obj(), Obj()});
    PlantList(441643, {Obj()});
    PlantList(447215, {Obj()});
    PlantList(443490, {Obj()});
    PlantList(449144, {Obj()});
    groups_ = std::make_unique<StandIn>(27940, [this](const std::vector<double>& a) {
      made_.push_back({CodeOf(a[0]), Elems(CodeOf(a[1])), a[2]});
      return 0.0;
    });
  }
  void TearDown() override {
    groups_.reset();
    RecordSection::TearDown();
  }
  struct Group {
    UL word;
    std::vector<UL> members;
    double selector;
  };
  std::vector<Group> made_;
  std::unique_ptr<StandIn> groups_;
};

TEST_F(WorldDefinitionWords, SmallWorldMakesItsGroupsChainAndTag) {
  UL k = 0;
  for (double s : {11, 12, 13, 14}) SetLit(awl::LitCell(awl::kS31512, k++), s);
  StandIn shown(22818, 0.0), partnerKind(24752, [](const std::vector<double>&) {
    oifret = 1;
    return 1.0;
  });
  sf31512();
  EXPECT_TRUE(ScratchRegister().empty());
  ASSERT_EQ(made_.size(), 4u);
  const UL kWords[] = {368920, 445472, 445547, 445622};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(made_[i].word, kWords[i]);
    EXPECT_EQ(made_[i].members, Elems(446012));
    EXPECT_NEAR(made_[i].selector, 11 + i, 1e-6);
  }
  // the tag adds its own related values: the world states the step, the
  // step names the tag's follow-on
  EXPECT_EQ(ValuesOf(kWorld, kStart), (std::vector<UL>{368920, 445547}));
  EXPECT_EQ(ValuesOf(kWorld, kGoal), std::vector<UL>{445472});
  EXPECT_EQ(ValuesOf(368920, kNext), std::vector<UL>{445547});
  EXPECT_EQ(ValuesOf(445547, kFollowOn), (std::vector<UL>{445952, 445622}));
  UL r = sMakeRing();
  sf31452(445547, r);
  EXPECT_EQ(Elems(r), std::vector<UL>{445472});
  oValiDelRing(r);
  // a second run stores nothing new, and makes the group records again
  Checked([&] { return sf31512(); });
  EXPECT_EQ(made_.size(), 8u);
  EXPECT_EQ(ValuesOf(kWorld, kStart), (std::vector<UL>{368920, 445547}));
}

TEST_F(WorldDefinitionWords, LargerWorldFollowsItsVariant) {
  // selectors 100 + k, the variant (39) against switches 1 and 2 (40, 41)
  for (UL k = 0; k < 43; k++) SetLit(awl::LitCell(awl::kS31503, k), 100 + k);
  SetLit(awl::LitCell(awl::kS31503, 27), 9);
  SetLit(awl::LitCell(awl::kS31503, 28), 4);
  SetLit(awl::LitCell(awl::kS31503, 40), 1);
  SetLit(awl::LitCell(awl::kS31503, 41), 2);
  SetLit(awl::LitCell(awl::kS31503, 42), -1);
  StandIn shown(22818, 0.0), fact(29083, 0.0);
  StandIn entry(21211, [](const std::vector<double>&) { return (double)Obj(); });
  struct {
    double variant;
    size_t groups;
  } const kCases[] = {{3, 20 + 3 + 2 + 1 + 4}, {1, 20 + 2 + 1 + 4}, {2, 20 + 3 + 2 + 1}};
  for (const auto& c : kCases) {
    made_.clear();
    SetLit(awl::LitCell(awl::kS31503, 39), c.variant);
    sf31503();
    EXPECT_TRUE(ScratchRegister().empty());
    EXPECT_EQ(made_.size(), c.groups) << c.variant;
    EXPECT_EQ(made_.front().word, 327336u);
    EXPECT_NEAR(made_[19].selector, 119, 1e-6);
  }
  // the step chain and its tags
  EXPECT_EQ(ValuesOf(382073, kNext), std::vector<UL>{379571});
  EXPECT_EQ(ValuesOf(384112, kNextToo), std::vector<UL>{390714});
  EXPECT_EQ(ValuesOf(kWorld, kGoal), std::vector<UL>{368813});
  EXPECT_EQ(ValuesOf(384112, 390866), std::vector<UL>{10802});  // the step reached
  EXPECT_EQ(ValuesOf(390660, 390866), std::vector<UL>{10802});
  EXPECT_TRUE(ValuesOf(390714, kFollowOn).empty());  // the last step has no follow-on
  EXPECT_EQ(ValuesOf(384112, kFollowOn), std::vector<UL>{390690});
  // the variant part: 361890 keeps the difference of its two literals
  EXPECT_NEAR(First(361890, 108172), 5, 1e-6);
  EXPECT_EQ(ValuesOf(361890, 361910), std::vector<UL>{365907});
}

}  // namespace world_definitions_test
