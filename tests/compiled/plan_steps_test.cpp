// Plan records: the lookup by keys, the fixed plan record, the next
// candidate as an item of the node expansion, the chain-end check and the
// test of linked objects.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace plan_steps_test {

constexpr UL kMark = 368037, kKeys[] = {368077, 368106, 368120, 368170, 368187};

class PlanSteps : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    sfDeclNumAtr(108133);
    Words({kMark, 368077, 368106, 368120, 368170, 368187, 134883, 108115, 108133, 351842, 358700, 104685, 100296,
           108574, 108596, 135140, 135113, 97837, 98162, 318718, 184858, 94702, 1901501, 1901502, 1901503, 1901504, 1901505,
           1901506, 1901507});
  }
  UL Plan(std::initializer_list<UL> keys) {
    UL p = Obj();
    Put(p, kMark, kMark);
    size_t k = 0;
    for (UL w : keys) Put(p, kKeys[k++], w);
    return p;
  }
};

TEST_F(PlanSteps, LookupByKeysWithWildcards) {
  SetLit(368047, 0), SetLit(368064, 0), SetLit(368069, 0), SetLit(368079, 0), SetLit(368130, 0);
  UL p1 = Plan({1901501, 1901502, 1901503, 1901504, 1901505});
  UL p2 = Plan({1901506, 1901507, 1901503, 1901506, 1901505});
  struct Case {
    double a, b, c, d, e, want;
  } cases[] = {
      {1901501, 1901502, 1901503, 1901504, 1901505, (double)p1},
      {1901506, 1901507, 1901503, 1901506, 1901505, (double)p2},
      {94702, 94702, 1901503, 94702, 1901505, (double)p1},  // two match: the first of the mark query
      {94702, 1901507, 1901503, 94702, 1901505, (double)p2},
      {1901501, 1901502, 1901503, 1901504, 1901506, 0},
      {1901501, 1901502, 94702, 1901504, 1901505, 0},  // the third and fifth keys take no wildcard
  };
  for (const Case& k : cases)
    EXPECT_EQ(Checked([&] { return sf28872(k.a, k.b, k.c, k.d, k.e); }), k.want) << k.a << k.b << k.d;
  std::vector<double> s = PlantSentinels({368657, 368662});
  StandIn make(28865, 0.0);
  EXPECT_EQ(Checked([&] { return sf28786(336325, 198834); }), s[0]);
  EXPECT_EQ(make.Args(0), (std::vector<double>{336325, 198834, 368643, 368649, 368655, 94702}));
  EXPECT_EQ(Checked([&] { return sf28786(336325, 1901501); }), s[1]);
  EXPECT_EQ(make.Calls(), 1u);
}

TEST_F(PlanSteps, NextCandidateBecomesAnItem) {
  std::vector<double> s = PlantSentinels({366522, 367859, 346362, 358210, 361765});
  SetLit(365806, 0), SetLit(368085, 0), SetLit(365439, 0), SetLit(347937, 0), SetLit(10289, 1);
  UL top = Obj(), k = Plan({1901501, 1901502, 1901503, 1901504, 1901505});
  Put(top, 134883, k);
  Put(k, 351842, 1901506);
  Put(k, 351842, 1901507);
  PutNum(k, 108133, 1);
  UL derived = Obj();
  Put(derived, 135113, 1901502);
  Put(derived, 135140, 1901501);
  UL b = PlantList(901000, {1901503});
  UL c = PlantRing(901001);
  StandIn derive(21771, (double)derived);
  {
  StandIn end(18557, [](const std::vector<double>& a) { return a[0]; });
  // kind record, candidate record, source and item with their values; the
  // item's cell in c; the source under 358700; the position stored anew
  const long step = 4 * kNewRing + 3 * kTriple + 3 * kTriple + (2 * kTriple + kVal) + 2 * kTriple + 1 + kVal;
  EXPECT_EQ(Checked([&] { return sf28881(top, b, c); }, step + kAtr), s[4]);
  EXPECT_EQ(Checked([&] { return sf28881(top, b, c); }, step), s[4]);
  std::vector<UL> items = Elems(c);
  ASSERT_EQ(items.size(), 2u);
  std::vector<UL> sources = ValuesOf(k, 358700);
  ASSERT_EQ(sources.size(), 2u);
  for (size_t n = 0; n < 2; n++) {
    EXPECT_EQ(First(items[n], 318718), derived);
    EXPECT_EQ(First(items[n], 184858), sources[n]);
    std::vector<UL> parts = ValuesOf(sources[n], 98162);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(First(parts[0], 108574), 1901504);
    EXPECT_EQ(First(parts[0], 135113), 1901502);
    EXPECT_EQ(First(parts[1], 108596), 1901506 + n);  // the first, then the second candidate
    EXPECT_EQ(First(parts[1], 135140), 1901501);
  }
  EXPECT_EQ(First(k, 108133), 3);
  }
  // an object that is not its own chain end: nothing changes
  StandIn other(18557, 1505.0);
  EXPECT_EQ(Checked([&] { return sf28881(top, b, c); }), s[1]);
  EXPECT_EQ(derive.Calls(), 2u);
}

TEST_F(PlanSteps, ChainEndCarriesAPlanAndLinkedObjectsDone) {
  std::vector<double> s = PlantSentinels({366577, 366387, 369292, 368763, 365149});
  SetLit(369023, 0);
  UL endNone = Obj(), noTop = Obj(), full = Obj();
  Put(noTop, 134883, 1901501);
  Put(full, 134883, 1901501);
  Put(full, 108115, 1);
  struct Case {
    double end, want;
  } cases[] = {{0, s[0]}, {(double)endNone, s[1]}, {(double)noTop, s[2]}, {(double)full, (double)full}};
  for (const Case& c : cases) {
    StandIn end(18557, c.end);
    EXPECT_EQ(Checked([&] { return sf29004(1901505); }), c.want);
  }
  UL a = Obj(), x = Obj(), y = Obj();
  Put(a, 104685, x);
  Put(a, 104685, y);
  EXPECT_EQ(Checked([&] { return sf28929(a); }), s[3]);
  Put(y, 100296, 1901502);
  EXPECT_EQ(Checked([&] { return sf28929(a); }), s[4]);
}

}  // namespace plan_steps_test
