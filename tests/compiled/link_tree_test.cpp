// The traced growth of the link tree, its containment test, the relation
// value of a record, the value words a record calls for and the lookup of
// node values.
#include <map>
#include <vector>

#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace link_tree_test {

constexpr UL kLink = 104685, kRootHolder = 323108, kRoots = 310395, kSubject = 135140, kRecord = 93853;
constexpr UL kValue = 367758;

class LinkTree : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kRootHolder, kRoots, kSubject, kRecord, kValue, 381302, 100296, 103510, 381370, 352988,
           314928});
    g90695 = g90229 = g90201 = g90275 = 0;
    for (int k : {22805, 22812, 22818}) quiet.emplace_back(std::make_unique<StandIn>(k, 0.0));
  }
  void TearDown() override {
    g90695 = g90229 = g90201 = g90275 = 0;
    quiet.clear();
    RecordSection::TearDown();
  }
  std::vector<std::unique_ptr<StandIn>> quiet;
  // A stand-in of sf27902 that fills the ring with the pairs listed for
  // each object.
  static StandIn::Script PairsOf(std::map<UL, std::vector<UL>> pairs) {
    return [pairs](const std::vector<double>& x) {
      UL r = CodeOf(x[1]);
      ClearRing(r);
      auto it = pairs.find(CodeOf(x[0]));
      if (it != pairs.end())
        for (UL v : it->second) AppendToRing(v, r);
      return 0.0;
    };
  }
};

TEST_F(LinkTree, ContainmentNeedsEveryPairOfTheRecord) {
  std::vector<double> s = PlantSentinels({384571, 384576, 384581, 384611});
  for (UL c : {384547u, 384561u, 384586u, 384596u, 384606u}) SetLit(c, 0);
  SetLit(384591, 0);  // a pair not found keeps found at the miss value
  SetLit(384596, 1);  // a pair found ends the inner walk
  SetLit(384601, 1);
  UL n = W("n"), subj = W("subj"), nrec = W("nrec"), r = W("r"), empty = W("empty"), part = W("part");
  UL colour = W("colour"), red = W("red"), size = W("size"), big = W("big"), other = W("other");
  Put(n, kSubject, subj);
  Put(n, kRecord, nrec);
  StandIn pairs(27902, PairsOf({{nrec, {colour, red, size, big}}, {r, {size, big}}, {part, {colour, big}}}));
  struct Case {
    UL subject, record;
    double want;
  } cases[] = {
      {subj, r, s[2]},       // every pair of r is in n's record
      {subj, part, s[3]},    // colour big is not
      {subj, empty, s[1]},   // a record without pairs is no success
      {other, r, s[0]},      // n is about another subject
  };
  for (const Case& c : cases)
    EXPECT_EQ(Checked([&] { return sf27892(n, c.subject, c.record); }), c.want) << c.record;
}

TEST_F(LinkTree, RelationValueAndValueWordsByLevel) {
  std::vector<double> s = PlantSentinels({375004, 378685, 381702, 382327});
  SetLit(383097, s[0]);
  SetLit(383122, 0);
  UL rec = W("rec"), w = W("w"), other = W("other"), value = W("value");
  Put(w, 352988, value);
  StandIn pairs(27902, PairsOf({{rec, {other, 103510, w, 103510}}}));
  EXPECT_EQ(Checked([&] { return sf28761(rec, w); }), value);
  UL absent = W("absent");
  EXPECT_EQ(Checked([&] { return sf28761(rec, absent); }), s[0]);
  // the lowest level: word 314928 unless the switch holds; b is not read
  for (UL c : {381734u, 381652u, 382984u, 381698u, 384538u}) SetLit(c, 50);
  SetLit(375034, 9);
  UL out = ListOf({});
  EXPECT_EQ(Checked([&] { return sf27911(rec, 12345, out); }, 1), s[1]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{314928}));
  g90275 = 9;
  EXPECT_EQ(Checked([&] { return sf27911(rec, 0, out); }, -1), s[1]);
  EXPECT_TRUE(Elems(out).empty());
  // the one-relation level: the relation value of 368805
  SetLit(382984, 0);
  StandIn rel(28761, (double)value);
  EXPECT_EQ(Checked([&] { return sf27911(rec, 0, out); }, 1), s[2]);
  EXPECT_EQ(rel.Args(0)[1], 368805);
  EXPECT_EQ(Elems(out), (std::vector<UL>{value}));
}

TEST_F(LinkTree, GrowthHangsValueNodesAndCombinesBesideParents) {
  std::vector<double> s = PlantSentinels({381304, 381516, 381520, 381493});
  for (UL c : {381404u, 381409u, 381435u, 381480u}) SetLit(c, 0);
  for (UL c : {381282u, 381335u, 381473u}) SetLit(c, 50);
  SetLit(381345, 0);  // the fixed ring is not used
  SetLit(381506, 99);  // the containment test passes
  UL a = W("a"), b = W("b"), X = W("X"), s1 = W("s1"), q = W("q"), qx = W("qx"), r = W("r"), v = W("v");
  UL k = W("k"), rel = W("rel");
  // X is a root with the child b; b is about s1 and has its record q
  Put(kRootHolder, kRoots, X);
  Put(X, kLink, b);
  Put(X, kRecord, qx);
  Put(b, kSubject, s1);
  Put(b, kRecord, q);
  Put(a, 381302, b);
  Put(a, 100296, 103510);
  StandIn chainValue(22997, 0.0);
  StandIn outcomes(27672, [rel](const std::vector<double>& x) {
    UL R = CodeOf(x[1]);
    ClearRing(R);
    AppendToRing(rel, R);
    AppendToRing(103510, R);
    return 0.0;
  });
  StandIn record(27921, (double)r);
  StandIn words(27911, [v](const std::vector<double>& x) {
    UL V = CodeOf(x[2]);
    ClearRing(V);
    AppendToRing(v, V);
    return 0.0;
  });
  StandIn contain(27892, 0.0);
  StandIn combine(27836, (double)k);
  // b's record r and its new value node n1; beside n1's parent b (under X)
  // a node m1; beside b's parent X (a root) a new root m2
  const long valueNode = kNewRing + 4 * kTriple;
  const long m1 = kNewRing + kVal + 3 * kTriple, m2 = kNewRing + kVal + 3 * kTriple;
  Checked([&] { return sf27844(a); }, kTriple + valueNode + m1 + m2);
  EXPECT_TRUE(Holds(b, 381370, r));
  std::vector<UL> children = ValuesOf(b, kLink);
  ASSERT_EQ(children.size(), 1u);
  EXPECT_TRUE(Holds(children[0], kValue, v));
  std::vector<UL> xs = ValuesOf(X, kLink);
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_TRUE(Holds(xs[1], kRecord, q));
  EXPECT_TRUE(Holds(xs[1], kValue, k));
  std::vector<UL> roots = ValuesOf(kRootHolder, kRoots);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_TRUE(Holds(roots[1], kRecord, qx));
  ASSERT_EQ(combine.Calls(), 2u);
  // the leaves in the order met: n1 (from the root), then b
  EXPECT_EQ(combine.Args(0)[2], r);
  EXPECT_EQ(combine.Args(1)[2], q);
  // a cycle in the links: the walk still ends; b gets one more value node
  // and every combination is refused
  Put(children[0], kLink, X);
  StandIn refuse(27836, s[3]);
  Checked([&] { return sf27844(a); }, kNewRing + kVal + 3 * kTriple);
}

TEST_F(LinkTree, NodeValuesOnePerValueAtTheHigherLevel) {
  SetLit(380005, 50);
  SetLit(380880, 0);
  SetLit(378629, 5);
  SetLit(375715, 0);
  SetLit(365212, 0);
  UL a = W("a"), r = W("r"), n1 = W("n1"), n2 = W("n2"), n3 = W("n3"), v = W("v");
  Put(n1, kValue, v);
  Put(n2, kValue, v);  // n3 has no value
  StandIn outcomes(27672, [](const std::vector<double>& x) {
    AppendToRing(103510, CodeOf(x[1]));
    AppendToRing(103510, CodeOf(x[1]));
    return 0.0;
  });
  StandIn record(27921, (double)r);
  StandIn drop(22037, 0.0);
  StandIn nodes(27881, [=](const std::vector<double>& x) {
    UL c = CodeOf(x[3]);
    ClearRing(c);
    for (UL n : {n1, n2, n3}) AppendToRing(n, c);
    return 0.0;
  });
  UL b = ListOf({}), c = ListOf({});
  g90695 = 5;
  Checked([&] { return sf27863(a, b, c); }, 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{v}));
  EXPECT_EQ(Elems(c), (std::vector<UL>{n1}));
  EXPECT_EQ(drop.Args(0)[0], r);
  g90695 = 0;
  Checked([&] { return sf27863(a, b, c); }, 3);
  EXPECT_EQ(Elems(b), (std::vector<UL>{v, v}));
  EXPECT_EQ(Elems(c), (std::vector<UL>{n1, n2, n3}));
  // no pairs found: both rings empty
  StandIn none(27672, 0.0);
  Checked([&] { return sf27863(a, b, c); }, -5);
  EXPECT_TRUE(Elems(b).empty() && Elems(c).empty());
}

}  // namespace link_tree_test
