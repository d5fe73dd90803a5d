// The expansion of a node into alternative, candidate and value nodes.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace node_expansion_test {

constexpr UL kLink = 104685, kKnowRec = 97737;

class NodeExpansion : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kKnowRec, 161949, 105040, 112378, 126028, 157275, 103635, 112342, 129373, 344464, 171671,
           165845, 158256, 94253, 230826, 90337, 167139, 100816, 346159, 210415, 108547, 97179, 318718, 184858,
           108930, 100111, 100236, 157308, 346009, 163746, 157280, 136095, 108574, 108596, 230819, 100296,
           168358, 98686, 208945, 100516});
    g90695 = 0;
    g90757 = 0;
    g90637 = 0;
    g90623 = 0;
    // every level, mode and none literal out of the way
    for (UL c : {352716, 346354, 356084, 353135}) SetLit(c, 99);
    for (UL c : {348149, 347999, 345075, 345729, 344890, 346590, 353466, 348525, 355987, 353121, 334599,
                 345391, 354085, 346034, 352870, 354146, 334695})
      SetLit(c, W("never"));
    SetLit(346154, 0);   // the root's 208945 (none) keeps the finder's type
    SetLit(348169, 0), SetLit(346846, 1), SetLit(328600, 1);
    r_ = PlantSentinels({346841, 353505});
    SetLit(348374, 0), SetLit(10289, 1), SetLit(344640, 100);
  }
  void TearDown() override {
    g90695 = g90757 = g90637 = g90623 = 0;
    RecordSection::TearDown();
  }
  std::vector<double> r_;
};

TEST_F(NodeExpansion, GuardsEndWithoutNodes) {
  UL a = Obj(), root = Obj(), rr = Obj(), r = Obj();
  Put(root, kKnowRec, rr);
  Put(a, kKnowRec, r);
  SetLit(348149, W("noRoot"));
  StandIn msg(22818, 0.0);
  StandIn trace(25004, 0.0);
  StandIn dump(22845, 0.0);
  StandIn items(22681, 0.0);  // no items
  StandIn derived(22997, (double)W("never"));
  UL c = ListOf({W("stale")});
  {
    StandIn noRoot(18557, (double)W("noRoot"));
    // c emptied, a marked 161949
    EXPECT_EQ(Checked([&] { return sf21398(a, 0, c); }, kTriple - 1), r_[1]);
    EXPECT_EQ(msg.Args(0)[0], 348114);
  }
  StandIn rootOf(18557, (double)root);
  StandIn linked(19406, [&](const std::vector<double>& v) {
    sfClearRing(v[1]);
    sfApndVal(v[0], v[1]);
    return v[1];
  });
  EXPECT_EQ(Checked([&] { return sf21398(a, 0, c); }), r_[1]);
  EXPECT_TRUE(ValuesOf(a, kLink).empty());
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(NodeExpansion, TwoEntriesOfTwoValuesGiveFourLeavesAndTheSecondGoals) {
  UL a = Obj(), root = Obj(), rr = Obj(), r = Obj();
  Put(root, kKnowRec, rr);
  Put(a, kKnowRec, r);
  UL t = Obj(), s = Obj(), item = Obj();
  Put(item, 318718, t);
  Put(item, 184858, s);
  UL y = Obj(), kA = W("kindA"), kB = W("kindB");
  Put(y, 108574, kA);
  Put(y, 108596, kB);
  UL n1 = W("nameOne"), n2 = W("nameTwo");
  PlantRecord(y, {{n1, 0}, {n2, 0}});
  std::vector<UL> vals1 = {W("v1"), W("v2")}, vals2 = {W("w1"), W("w2")};
  std::vector<UL> goalsA = {W("gA1"), W("gA2"), W("gA3"), W("gA4")}, goalB = {W("gB")};
  UL comp = W("companion");
  StandIn msg(22818, 0.0);
  StandIn t1(25004, 0.0), t2(25018, 0.0), t3(22845, 0.0), t4(27459, 0.0), keep(21798, 0.0), same(22756, 0.0);
  StandIn rootOf(18557, (double)root);
  StandIn linked(19406, [&](const std::vector<double>& v) {
    sfClearRing(v[1]);
    sfApndVal(v[0], v[1]);
    return v[1];
  });
  StandIn items(22681, [&](const std::vector<double>& v) {
    sfApndVal(item, v[3]);
    return 0.0;
  });
  StandIn derived(22997, (double)W("never"));
  StandIn cands(22688, [&](const std::vector<double>& v) {
    sfClearRing(v[4]);
    sfApndVal(y, v[4]);
    sfClearRing(v[5]);
    sfApndVal(comp, v[5]);
    return (double)W("typeQ");
  });
  StandIn fixed(21144, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  StandIn values(21252, [&](const std::vector<double>& v) {
    sfClearRing(v[4]);
    for (UL x : (CodeOf(v[2]) == n1 ? vals1 : vals2)) sfApndVal(x, v[4]);
    return 0.0;
  });
  std::vector<size_t> leaves;
  StandIn goals(21243, [&](const std::vector<double>& v) {
    leaves.push_back(Elems(CodeOf(v[0])).size());
    EXPECT_EQ(v[4], comp);
    sfClearRing(v[5]);
    if (CodeOf(v[1]) == kA)
      for (UL g : goalsA) sfApndVal(g, v[5]);
    else
      sfApndVal(goalB[0], v[5]);
    return 0.0;
  });
  W("typeQ");
  UL c = NewListRing();
  // what the expansion keeps: N, M, three value-list objects, six value
  // nodes and six value pairs, with their triples
  const long N = kNewRing + 8 * kTriple - 1 /* s under two attributes */ + kTriple /* 104685 */;
  const long onA = 6 * kTriple;
  const long M = kNewRing + 6 * kTriple + kAtr + 2 * kVal;
  const long P = kNewRing + kTriple + kAtr + 2 * kVal;
  const long Qlast = kNewRing + 6 * kTriple - 1 /* 158256 twice */;
  const long Qfirst = Qlast + kAtr + 2 * kVal + kTriple;
  const long S = kNewRing + 2 * kTriple;
  const long itemGone = -(2 * kTriple) - 1;  // emptied and freed
  const long kept = onA + N + M + 3 * P + 2 * Qfirst + 4 * Qlast + 6 * S + itemGone + 4 /* goals in c */;
  // the done-mark row does not apply (its count is never reached); the other row does
  EXPECT_EQ(Checked([&] { return sf21398(a, 0, c); }, kept), r_[0]);
  EXPECT_EQ(leaves, (std::vector<size_t>{4, 4}));
  EXPECT_EQ(Elems(c), goalsA);  // only the second call's goals reach c
  std::vector<UL> alts = ValuesOf(a, kLink);
  ASSERT_EQ(alts.size(), 1u);
  UL n = alts[0];
  EXPECT_EQ(First(n, 112378), W("typeQ"));
  EXPECT_EQ(First(n, 157275), 171671);
  std::vector<UL> ms = ValuesOf(n, kLink);
  ASSERT_EQ(ms.size(), 1u);
  EXPECT_EQ(First(ms[0], kKnowRec), y);
  std::vector<UL> level1 = ValuesOf(ms[0], kLink);
  ASSERT_EQ(level1.size(), 2u);
  EXPECT_EQ(First(First(level1[1], 157280), 136095), vals1[1]);
  EXPECT_EQ(ValuesOf(level1[0], kLink).size(), 2u);
  EXPECT_TRUE(ValuesOf(t, 97179).empty());  // the candidates' temporary triples are gone
  EXPECT_TRUE(Freed(item));
}

TEST_F(NodeExpansion, TheFirstItemIsWorkedOnWhateverTheStepLimit) {
  SetLit(344640, 0);  // the limit is reached after the first item
  UL a = Obj(), root = Obj(), r = Obj();
  Put(root, kKnowRec, Obj());
  Put(a, kKnowRec, r);
  UL i1 = Obj(), i2 = Obj();
  StandIn msg(22818, 0.0);
  StandIn t1(25004, 0.0), t3(22845, 0.0), keep(21798, 0.0), same(22756, 0.0);
  StandIn rootOf(18557, (double)root);
  StandIn linked(19406, [&](const std::vector<double>& v) {
    sfClearRing(v[1]);
    sfApndVal(v[0], v[1]);
    return v[1];
  });
  StandIn items(22681, [&](const std::vector<double>& v) {
    sfApndVal(i1, v[3]);
    sfApndVal(i2, v[3]);
    return 0.0;
  });
  StandIn derived(22997, (double)W("never"));
  StandIn cands(22688, [](const std::vector<double>& v) {
    sfClearRing(v[4]);
    return 0.0;
  });
  UL c = NewListRing();
  EXPECT_EQ(Checked([&] { return sf21398(a, 0, c); }, kTriple - 2), r_[1]);
  EXPECT_EQ(cands.Calls(), 1u);
}

}  // namespace node_expansion_test
