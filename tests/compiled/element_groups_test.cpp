// The attributes an element carries for the pairing procedure and its group
// records: computed where missing, removed with their point objects
// released, cut into group records and cleared again.
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace element_groups_test {

constexpr UL kMeasures = 108520, kFirstGroup = 103376, kGroupValues = 255535, kGroupElement = 257426;

class ElementGroups : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kMeasures, kFirstGroup, kGroupValues, kGroupElement});
    sfDeclNumAtr(kMeasures);
  }
  // sf26006 as its Part states it: W holds the reference groups of the
  // element, here the values given.
  static StandIn::Script Groups(const std::vector<UL>& vals) {
    return [vals](const std::vector<double>& a) {
      sfClearRing(a[2]);
      for (UL v : vals) sfApndVal(v, a[2]);
      return 0.0;
    };
  }
};

TEST_F(ElementGroups, FirstGroupTakesTwoOrThreeValuesByKindClass) {
  std::vector<double> s = PlantSentinels({256022});
  UL a = Obj(), b = Obj(), c = Obj();
  double klass = 0;
  StandIn kind(26203, [&](const std::vector<double>&) { return klass; });
  struct {
    double klass;
    std::vector<UL> groups, want;
  } const kCases[] = {
      {1, {a, b, c}, {a, b}},
      {s[0], {a, b, c}, {a, b, c}},
      // fewer values than it takes: the head's 0 names nothing
      {s[0], {a, b}, {a, b}},
  };
  for (const auto& k : kCases) {
    StandIn groups(26006, Groups(k.groups));
    klass = k.klass;
    UL o = Obj();
    Checked([&] { return sf26272(o, 600000); }, kTriple + (long)(k.want.size() - 1) * kVal);
    EXPECT_EQ(ValuesOf(o, kFirstGroup), k.want);
  }
}

TEST_F(ElementGroups, AttributesAreComputedOnlyWhereMissing) {
  UL a = Obj(), b = Obj();
  StandIn kind(26203, 1.0);
  StandIn groups(26006, Groups({a, b}));
  StandIn measure(25998, [](const std::vector<double>& args) {
    PutNum(CodeOf(args[0]), kMeasures, 4.5);
    return 0.0;
  });
  UL bare = Obj(), done = Obj();
  PutNum(done, kMeasures, 1);
  Put(done, kFirstGroup, a);
  double r = ArgRing({bare, done});
  Checked([&] { return sf26142(r); }, kNumAtr + kNumVal + kTriple + kVal);
  ASSERT_EQ(measure.Calls(), 1u);
  EXPECT_EQ(measure.Args(0)[0], bare);
  ASSERT_EQ(groups.Calls(), 1u);
  EXPECT_EQ(groups.Args(0)[1], r);
  EXPECT_EQ(ValuesOf(bare, kFirstGroup), (std::vector<UL>{a, b}));
  // now both carry both: nothing more is computed
  Checked([&] { return sf26142(r); });
  Checked([&] { return sf26149(r); });
  EXPECT_EQ(measure.Calls(), 1u);
  double empty = ArgRing({});
  Checked([&] { return sf26149(empty); });
  Checked([&] { return sf26142(empty); });
  EXPECT_EQ(measure.Calls(), 1u);
  EXPECT_EQ(groups.Calls(), 1u);

  // removed with the point objects of the first group released
  StandIn release(25938, [&](const std::vector<double>& args) {
    EXPECT_EQ(Elems(CodeOf(args[0])), (std::vector<UL>{a, b}));
    return 0.0;
  });
  Checked([&] { return sf26195(bare); }, -(kNumAtr + kNumVal + kTriple + kVal));
  EXPECT_EQ(release.Calls(), 1u);
  EXPECT_TRUE(ValuesOf(bare, kFirstGroup).empty());
  EXPECT_TRUE(ValuesOf(bare, kMeasures).empty());
}

TEST_F(ElementGroups, GroupRecordsAreCutInRingOrderAndClearedAgain) {
  std::vector<double> s = PlantSentinels({256013, 256099, 258964});
  SetLit(259222, 0);
  SetLit(10289, 1);
  SetLit(260295, 3);
  StandIn kind(26203, s[1]);
  UL o = Obj(), a = Obj(), b = Obj(), c = Obj(), d = Obj();
  double v = ArgRing({a, b, c, d});
  double out = ArgRing({});
  // per record: its head and new-object cell, its element, two values and
  // its cell in out
  const long kGroup = kNewRing + kTriple + kTriple + kVal + 1;
  Checked([&] { return sf26213(o, v, out); }, 2 * kGroup);
  std::vector<UL> g = Elems(CodeOf(out));
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(ValuesOf(g[0], kGroupValues), (std::vector<UL>{a, b}));
  EXPECT_EQ(ValuesOf(g[1], kGroupValues), (std::vector<UL>{c, d}));
  for (UL x : g) EXPECT_EQ(ValuesOf(x, kGroupElement), (std::vector<UL>{o}));

  // the records lose their values, the point objects among them are
  // released and the emptied records go back to the free list
  std::vector<std::vector<UL>> released;
  StandIn release(25938, [&](const std::vector<double>& args) {
    released.push_back(Elems(CodeOf(args[0])));
    return 0.0;
  });
  Checked([&] { return sf26221(out); }, -2 * (kGroup - 1 - 1));
  EXPECT_EQ(released, (std::vector<std::vector<UL>>{{a, b}, {c, d}}));
  for (UL x : g) EXPECT_TRUE(Freed(x));

  // three values in pairs run round through the head until the counter
  // passes its limit, with the message
  double odd = ArgRing({a, b, c});
  double out2 = ArgRing({});
  StandIn msg(22818, 0.0);
  Checked([&] { return sf26213(o, odd, out2); }, 3 * kGroup - kVal);
  EXPECT_EQ(Elems(CodeOf(out2)).size(), 3u);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 256192);

  // a counter step of 0: stopped, reported, where a group would start again
  SetLit(10289, 0);
  double out3 = ArgRing({});
  Checked([&] { return sf26213(o, odd, out3); }, 2 * kGroup - kVal);
  EXPECT_EQ(Elems(CodeOf(out3)).size(), 2u);
  EXPECT_TRUE(Drawn("Er.GroupRecordsOvr"));
}

}  // namespace element_groups_test
