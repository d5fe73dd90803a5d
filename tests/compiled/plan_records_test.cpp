// The record of a new child object, pair records from an object's pair
// lists, the argument ring of the plan entry, the closing step of a top
// object and the globals of the step procedure.
#include <vector>

#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace plan_records_test {

constexpr UL kEntries = 108930, kName = 100111, kValue = 100236, kRecord = 97737, kLink = 104685;

class PlanRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kName, kValue, kRecord, kLink, 99956, 101006, 105040, 103635, 112378, 112342, 94253, 126028,
           129373, 157275, 114913, 161949, 108574, 181023, 135140, 135113, 108596, 94792, 94732, 94822, 94762,
           134883, 100296, 103510, 108139, 361910});
    g90695 = 0;
    for (int k : {22805, 22812, 22818, 22845}) quiet.emplace_back(std::make_unique<StandIn>(k, 0.0));
  }
  void TearDown() override {
    g90695 = g90183 = g90003 = g89750 = 0;
    quiet.clear();
    RecordSection::TearDown();
  }
  std::vector<std::unique_ptr<StandIn>> quiet;
};

TEST_F(PlanRecords, ChildRecordFromTheKindHolderAndItsLinks) {
  std::vector<double> s = PlantSentinels({397082, 397215, 389610, 387974, 394729, 394479});
  SetLit(396474, 0);
  SetLit(397184, 50);
  UL a = W("a"), b = W("kind"), c = W("child"), o = W("holder"), n1 = W("n1"), n2 = W("n2"), v1 = W("v1");
  Put(o, 99956, b);
  Entry(o, n1);
  Entry(o, n2);
  StandIn lookup(21108, [=](const std::vector<double>& x) { return CodeOf(x[1]) == n1 ? (double)v1 : s[4]; });
  StandIn tested(23934, [](const std::vector<double>&) {
    oifret = 1;
    return 0.0;
  });
  // an object with a record: nothing made, c not linked
  UL withRec = W("withRec");
  Put(withRec, kRecord, W("rec"));
  EXPECT_EQ(Checked([&] { return sf21203(withRec, b, c, s[2]); }), s[0]);
  // a mode of neither kind finds no holder
  EXPECT_EQ(Checked([&] { return sf21203(a, b, c, 12345); }), s[1]);
  EXPECT_TRUE(ValuesOf(a, kLink).empty());
  EXPECT_EQ(lookup.Calls(), 0u);
  // the holder's entries: n2 has no value and is left out; then the links
  const long entry = kNewRing + 3 * kTriple, links = 7 * kTriple;
  double N = Checked([&] { return sf21203(a, b, c, s[2]); }, kNewRing + entry + links);
  std::vector<UL> es = ValuesOf(CodeOf(N), kEntries);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_TRUE(Holds(es[0], kName, n1));
  EXPECT_TRUE(Holds(es[0], kValue, v1));
  EXPECT_TRUE(Holds(a, kLink, c));
  EXPECT_TRUE(Holds(c, kRecord, CodeOf(N)));
  EXPECT_TRUE(Holds(c, 112378, 112342));
  EXPECT_TRUE(ValuesOf(CodeOf(N), 108596).empty());  // below the kind level
}

TEST_F(PlanRecords, PairListsFallBackAndAFailedMatchLeavesNothing) {
  std::vector<double> s = PlantSentinels({390175, 390019, 390332, 390051, 389457});
  UL e = W("e"), colour = W("colour"), red = W("red"), size = W("size"), big = W("big");
  UL b = W("b"), c = W("c"), d = W("d");
  StandIn match(22695, 0.0);
  StandIn build(22650, 0.0);
  // no first list: nothing made
  EXPECT_EQ(Checked([&] { return sf30095(0, b, c, d, e); }), s[0]);
  // the fallback attributes give the lists
  Put(e, 94732, colour);
  Put(e, 94732, red);
  Put(e, 94762, size);
  Put(e, 94762, big);
  const long pairRec = kNewRing + 4 * kTriple, kindRec = kNewRing + 3 * kTriple;
  EXPECT_EQ(Checked([&] { return sf30095(0, b, c, d, e); }, 2 * pairRec + kindRec), s[3]);
  ASSERT_EQ(build.Calls(), 1u);
  // a failed match: every record handed to the deleting word once
  StandIn fail(22695, s[4]);
  std::vector<UL> deleted;
  StandIn del(30102, [&](const std::vector<double>& x) {
    deleted.push_back(CodeOf(x[0]));
    return 0.0;
  });
  EXPECT_EQ(Checked([&] { return sf30095(0, b, c, d, e); }, 2 * pairRec + kindRec), s[2]);
  ASSERT_EQ(deleted.size(), 3u);
  EXPECT_TRUE(Holds(deleted[0], colour, red));
  EXPECT_TRUE(Holds(deleted[1], size, big));
  EXPECT_TRUE(Holds(deleted[2], 108596, d));
}

TEST_F(PlanRecords, ArgumentsTakenFromTheRingByPosition) {
  std::vector<double> s = PlantSentinels({395213, 389956});
  SetLit(10289, 1);
  SetLit(395463, 0);
  SetLit(395588, 1);  // c
  SetLit(395713, 2);  // e
  SetLit(388416, 3);  // b
  SetLit(380627, 4);  // the first argument
  SetLit(382022, 5);  // f, at the level
  SetLit(389998, 50);
  UL v[6] = {W("v1"), W("v2"), W("v3"), W("v4"), W("v5"), W("v6")};
  StandIn plan(28865, 0.0);
  UL none = ListOf({});
  EXPECT_EQ(Checked([&] { return sf28985(none); }), s[0]);
  EXPECT_EQ(plan.Calls(), 0u);
  UL ring = ListOf({v[0], v[1], v[2], v[3], v[4], v[5]});
  EXPECT_EQ(Checked([&] { return sf28985(ring); }, -4), s[1]);
  EXPECT_EQ(plan.Args(0), (std::vector<double>{v[3], v[2], v[0], 368649, v[1], 0}));
  EXPECT_EQ(Elems(ring), (std::vector<UL>{v[4], v[5]}));  // below the level f stays
  // a short ring: the arguments it does not reach are 0
  UL shortRing = ListOf({v[0], v[1]});
  Checked([&] { return sf28985(shortRing); }, -2);
  EXPECT_EQ(plan.Args(1), (std::vector<double>{0, 0, v[0], 368649, v[1], 0}));
  // at the level f is taken
  g90695 = 50;
  UL full = ListOf({v[0], v[1], v[2], v[3], v[4], v[5]});
  Checked([&] { return sf28985(full); }, -5);
  EXPECT_EQ(plan.Args(2)[5], v[4]);
}

TEST_F(PlanRecords, ClosingStepUsesTheChainEndBelowItsLevel) {
  std::vector<double> s = PlantSentinels({393864, 394189, 396169});
  SetLit(388131, 5);
  UL a = W("a"), e = W("end");
  StandIn end(18557, (double)e);
  g90695 = 5;
  EXPECT_EQ(Checked([&] { return sf28891(a); }), s[0]);
  g90695 = 0;
  EXPECT_EQ(Checked([&] { return sf28891(a); }), s[1]);  // the chain end is no top object
  // the globals of the step procedure
  SetLit(392836, 3);
  SetLit(388447, 11);
  SetLit(392772, 12);
  SetLit(395897, 13);
  SetLit(392571, 1);
  g90183 = 0;
  EXPECT_EQ(Checked([&] { return sf28793(0, 0); }), 1);
  EXPECT_EQ(g90183, 0);
  EXPECT_EQ(g90003, 12);
  EXPECT_EQ(g89750, 13);
  g90695 = 3;
  sf28793(0, 0);
  EXPECT_EQ(g90183, 11);
}

}  // namespace plan_records_test
