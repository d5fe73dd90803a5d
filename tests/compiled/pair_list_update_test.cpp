// The pair-list update of the reasoning run: the pair ring rebuilt, the save
// trigger, stale links dropped by stage, the follow-on lists stored.
#include <initializer_list>

#include "compiled/block_axes/axis_word_literals.h"
#include "record_section_fixture.h"

namespace pair_list_update_test {

namespace awl = axis_word_literals;

constexpr UL kPairs = 89928, kNext = 89937, kFurther = 89946;

class PairListUpdateWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({418274, 418296, 418303, 346324, 322899, 384997, 108574, 97837, 327336, 369577, 369584, 369591});
    PlantRing(kPairs, true);
    PlantRing(kNext, true);
    PlantRing(kFurther, true);
    // 'none' 0, 'set' 5, stage thresholds 10 (with level 1), 20 and 3, result 9
    UL k = 0;
    for (double v : {0, 5, 10, 1, 20, 3, 9}) SetLit(awl::LitCell(awl::kS29035, k++), v);
    g89671 = 0;
    g89833 = 0;
    g90695 = 0;
  }
  // The stand-ins of the pair and follow-on list words: each fills its ring
  // argument with fixed members.
  static StandIn::Script Fill(UL arg, std::vector<UL> members) {
    return [arg, members](const std::vector<double>& a) {
      sfClearRing(a[arg]);
      for (UL m : members) sfApndVal(m, a[arg]);
      return 0.0;
    };
  }
};

TEST_F(PairListUpdateWords, ListsAreRebuiltTheTriggerSetAndOldValuesDropped) {
  UL ctx = Obj(), r1 = Obj(), v1 = Obj(), r2 = Obj(), v2 = Obj(), n1 = Obj(), f1 = Obj(), f2 = Obj(), old = Obj();
  StandIn pairs(29043, Fill(2, {r1, v1, r2, v2})), next(29052, Fill(1, {n1})), further(29063, Fill(1, {f1, f2}));
  Put(418274, 418296, r2);
  Put(418274, 418303, v2);
  for (UL a : {346324u, 322899u, 384997u}) Put(ctx, a, old);
  EXPECT_NEAR(sf29035(1, ctx), 9, 1e-6);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(pairs.Args(0)[1], ctx);
  EXPECT_EQ(CodeOf(pairs.Args(0)[2]), kPairs);
  EXPECT_EQ(g89671, 5);
  EXPECT_EQ(ValuesOf(ctx, 346324), std::vector<UL>{n1});
  EXPECT_EQ(ValuesOf(ctx, 384997), (std::vector<UL>{f1, f2}));
  EXPECT_TRUE(ValuesOf(ctx, 322899).empty());
  // run again on what it left, through the dispatcher: the lists are
  // rewritten and the store holds as many cells as before
  EXPECT_NEAR(Call(29035, {1, (double)ctx}), 9, 1e-6);
  EXPECT_EQ(ValuesOf(ctx, 384997), (std::vector<UL>{f1, f2}));
}

TEST_F(PairListUpdateWords, TriggerNeedsTheWholePairAndStaysOnceSet) {
  UL ctx = Obj(), r1 = Obj(), v1 = Obj(), r2 = Obj(), v2 = Obj();
  StandIn pairs(29043, Fill(2, {r1, v2, r2, v1})), next(29052, 0.0), further(29063, 0.0);
  Put(418274, 418296, r2);
  Put(418274, 418303, v2);
  sf29035(1, ctx);
  EXPECT_EQ(g89671, 0);  // r2 comes with v1, v2 with r1: no pair matches
  g89671 = 5;
  sf29035(1, ctx);
  EXPECT_EQ(g89671, 5);
}

TEST_F(PairListUpdateWords, StaleLinksOfGroupMembersGoOnlyAtTheMiddleStages) {
  StandIn pairs(29043, 0.0), next(29052, 0.0), further(29063, 0.0);
  struct {
    double stage, level;
    bool dropped;
  } const kCases[] = {{0, 0, false}, {3, 0, true}, {10, 0, true}, {10, 1, false}, {20, 0, false}};
  for (const auto& c : kCases) {
    g90695 = c.stage;
    g89833 = c.level;
    UL member = Obj(), other = Obj(), linker = Obj();
    Put(member, 108574, 369584);
    Put(other, 108574, Obj());
    Put(linker, 97837, member);
    Put(linker, 97837, other);
    sf29035(1, Obj());
    EXPECT_EQ(ValuesOf(linker, 97837).size(), c.dropped ? 1u : 2u) << c.stage << " " << c.level;
  }
}

}  // namespace pair_list_update_test
