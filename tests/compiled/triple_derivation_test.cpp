// Triples derived from the attribute and value rules of the store: the rules
// a triple meets, the triples it supports, its premises, and the triples
// derived for a record.
#include <algorithm>
#include <map>

#include "compiled/link_closures/triple_rings.h"
#include "triple_checks.h"

namespace triple_derivation_test {

using Pair = std::pair<UL, UL>;

class TripleDerivation : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
    DedupFlags();
  }
  static std::vector<Pair> Pairs(UL r) {
    std::vector<UL> e = Elems(r);
    std::vector<Pair> out;
    for (size_t i = 0; i + 1 < e.size(); i += 2) out.push_back({e[i], e[i + 1]});
    return out;
  }
  static UL PairRingOf(const std::vector<Pair>& ps) {
    std::vector<UL> v;
    for (const Pair& p : ps) v.insert(v.end(), {p.first, p.second});
    return ListOf(v);
  }
  // A condition object asking for attribute a to have value v under valueAtr.
  static UL Condition(const char* name, UL a, UL v, UL valueAtr) {
    UL z = W(name);
    Put(z, 108574, a);
    Put(z, valueAtr, v);
    return z;
  }
  // The relation of two values under a key: equal values are related.
  static double SameValueKept(const std::vector<double>& a) {
    double hit = 0;
    for (const Pair& p : Pairs((UL)a[2]))
      if (p.first == (UL)a[0] && p.second == (UL)a[1]) hit = 1;
    oifret = (UL)hit;
    return hit;
  }
};

TEST_F(TripleDerivation, AttributeRules) {
  const std::vector<double> s = PlantSentinels({242258, 237519});
  SetLit(241330, 0);
  SetLit(241220, 0);
  SetLit(239539, 0);
  const UL a = W("da"), v = W("dv"), d1 = W("dd1"), other = W("dother");
  const UL z1 = Condition("dz1", a, v, 194175), z2 = Condition("dz2", a, v, 194175);
  const UL z3 = Condition("dz3", a, v, 194175), z4 = Condition("dz4", a, v, 194175);
  Condition("dz5", a, other, 194175);  // asks for another value
  const UL p1 = W("dp1"), p3 = W("dp3"), p4 = W("dp4");
  Put(p1, 97179, z1);
  Put(p1, 101006, d1);
  Put(p3, 97179, z3);
  Put(p3, 101006, d1);  // the same attribute again: its pair goes
  Put(p4, 97179, z4);   // a rule without the attribute it derives
  (void)z2;             // asked by no rule
  UL C = ListOf({99}), D = ListOf({98});
  EXPECT_EQ(Call(25261, {(double)a, (double)v, (double)C, (double)D}, Becomes(C, 3) + Becomes(D, 2)), s[1]);
  EXPECT_EQ(Elems(C), (std::vector<UL>{z1, z3, z4}));
  EXPECT_EQ(Pairs(D), (std::vector<Pair>{{d1, 103510}}));
  EXPECT_EQ(Call(25261, {(double)a, (double)W("dnone"), (double)C, (double)D}, -5), s[0])
      << "a value that no condition asks for";
  EXPECT_TRUE(Elems(C).empty());
  EXPECT_TRUE(Elems(D).empty());
}

TEST_F(TripleDerivation, ValueRules) {
  const std::vector<double> s = PlantSentinels({238443, 238993});
  SetLit(237843, 0);
  SetLit(238143, 0);
  SetLit(238293, 0);
  StandIn related(20460, SameValueKept);
  const UL a = W("va"), v = W("vv"), g = W("vg"), h = W("vh"), w1 = W("vw1"), w2 = W("vw2");
  const UL z1 = Condition("vz1", a, v, 145283), z2 = Condition("vz2", a, v, 145283);
  const UL z3 = Condition("vz3", a, v, 145283), z4 = Condition("vz4", a, v, 145283);
  const UL z5 = Condition("vz5", a, v, 145283);
  const UL x1 = W("vx1"), x2 = W("vx2"), x3 = W("vx3"), x4 = W("vx4"), x5 = W("vx5");
  Put(x1, 143568, z1);
  Put(x1, 149106, w1);
  Put(g, 146375, x1);
  Put(x2, 143568, z2);
  Put(x2, 149106, w2);
  Put(g, 146375, x2);  // the same owner, another value: both stay
  Put(x3, 143568, z3);
  Put(x3, 149106, w1);
  Put(g, 146375, x3);  // the same owner and value: dropped
  Put(x4, 143568, z4);  // a rule without value
  Put(h, 146375, x4);
  Put(x5, 143568, z5);
  Put(x5, 149106, w1);  // a rule without owner
  UL C = ListOf({}), D = ListOf({});
  EXPECT_EQ(Call(25253, {(double)a, (double)v, (double)C, (double)D}, 5 + 4), s[1]);
  EXPECT_EQ(Elems(C), (std::vector<UL>{z1, z2, z3, z4, z5}));
  EXPECT_EQ(Pairs(D), (std::vector<Pair>{{g, w1}, {g, w2}}));
  EXPECT_EQ(Call(25253, {(double)W("vnone"), (double)v, (double)C, (double)D}, -9), s[0]);

  // the thinning alone
  UL P = PairRingOf({{1, 2}, {1, 3}, {1, 2}, {4, 2}});
  EXPECT_EQ(Call(25270, {(double)P}, -2), (double)P);
  EXPECT_EQ(Pairs(P), (std::vector<Pair>{{1, 2}, {1, 3}, {4, 2}}));
}

TEST_F(TripleDerivation, SupportedTriplesValueRulesFirst) {
  StandIn values(25253, [](const std::vector<double>& a) {
    sfClearRing(a[3]);
    for (UL x : {11u, 21u, 12u, 22u}) sfApndVal(x, a[3]);
    return 0.0;
  });
  StandIn attributes(25261, [](const std::vector<double>& a) {
    sfClearRing(a[3]);
    for (UL x : {11u, 103510u, 13u, 103510u}) sfApndVal(x, a[3]);
    return 0.0;
  });
  UL R = TripleRingOf({{9, 9, 9}});
  Call(25236, {5, 6, 7, (double)R}, 6);
  EXPECT_EQ(Triples(R), (std::vector<Triple>{{5, 11, 21}, {5, 12, 22}, {5, 13, 103510}}));
  EXPECT_EQ(values.Args(0)[0], 6.0);
  EXPECT_EQ(values.Args(0)[1], 7.0);
}

TEST_F(TripleDerivation, PremisesLeaveNoRecordBehind) {
  SetLit(167829, 0);
  SetLit(164522, 0);
  StandIn match(23417, TripleIn);
  const UL o = W("po"), a = W("pa"), v = W("pv"), b = W("pb");
  UL record = 0;
  StandIn closure(23665, [&](const std::vector<double>& x) {
    std::vector<UL> recs = Elems((UL)x[0]);
    EXPECT_EQ(recs.size(), 1u);
    record = recs.at(0);
    EXPECT_EQ(First(record, 135140), o);
    EXPECT_EQ(First(record, 108574), 181023u);
    EXPECT_EQ(First(record, a), v);
    triple_rings::Append3(o, a, v, x[1]);
    triple_rings::Append3(o, b, v, x[1]);
    return 0.0;
  });
  UL R = TripleRingOf({{1, 1, 1}});
  // the record is deleted; its place in the store's ring of new objects stays
  const long listed = 1;
  Call(25283, {(double)o, (double)a, (double)v, (double)R}, listed);
  EXPECT_EQ(Triples(R), (std::vector<Triple>{{o, b, v}})) << "the triple itself is no premise";
  ASSERT_NE(record, 0u);
  EXPECT_NE(sfTripleHolds(record, 135140, o), 1.0) << "the one-triple record is gone";
}

class RecordDerivation : public TripleDerivation {
 public:
  void SetUp() override {
    TripleDerivation::SetUp();
    s = PlantSentinels({243209, 237558, 240627});
    SetLit(241092, 0);
    SetLit(241405, 0);  // no second kind
    SetLit(243323, 0);  // no entry list
    SetLit(243498, 1);
    SetLit(238909, 1);  // a flat copy is deleted
    SetLit(238137, 1);  // proven
    for (UL c : {241283u, 243651u, 244151u}) SetLit(c, 0);
    for (UL c : {243101u, 243826u, 243576u}) SetLit(c, 100);
  }
  std::vector<double> s;
};

TEST_F(RecordDerivation, ProvableSupportedTriplesKept) {
  const UL r = W("rr");
  const Triple f1{1, 10, 1}, f2{2, 20, 2}, p1{1, 11, 1}, j1{1, 30, 1}, j2{2, 40, 2}, j3{1, 50, 1};
  StandIn triples(23434, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)r);
    for (const Triple& t : {f1, f2}) triple_rings::Append3(t[0], t[1], t[2], a[1]);
    return a[1];
  });
  StandIn premisesOf(25283, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    if (a[1] == 10) triple_rings::Append3(p1[0], p1[1], p1[2], a[3]);
    return 0.0;
  });
  StandIn supported(25236, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    for (const Triple& t : a[1] == 10 ? std::vector<Triple>{j1, j2} : std::vector<Triple>{j2, j3})
      triple_rings::Append3(t[0], t[1], t[2], a[3]);
    return 0.0;
  });
  StandIn dedup(23426, [](const std::vector<double>& a) {
    std::vector<Triple> seen;
    for (const Triple& t : Triples((UL)a[0]))
      if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
    sfClearRing(a[0]);
    for (const Triple& t : seen) triple_rings::Append3(t[0], t[1], t[2], a[0]);
    return a[0];
  });
  std::vector<std::vector<Triple>> tried;
  std::vector<Triple> known;
  StandIn proof(23691, [&](const std::vector<double>& a) {
    tried.push_back(Triples((UL)a[0]));
    known = Triples((UL)a[1]);
    EXPECT_TRUE(Elems((UL)a[2]).empty()) << "the taken ring is emptied for each trial";
    triple_rings::Append3(7, 7, 7, a[2]);
    // a trial holding j2 fails
    for (const Triple& t : tried.back())
      if (t == j2) return 0.0;
    return 1.0;
  });
  UL T = TripleRingOf({{9, 9, 9}});
  EXPECT_EQ(Call(25223, {(double)r, (double)T}, -3 + 3), s[1]);
  EXPECT_EQ(Triples(T), (std::vector<Triple>{j1}));
  EXPECT_EQ(known, (std::vector<Triple>{f1, p1, f2}));
  ASSERT_EQ(tried.size(), 3u);
  EXPECT_EQ(tried[0], (std::vector<Triple>{j1}));
  EXPECT_EQ(tried[2], (std::vector<Triple>{j1, j2, j3})) << "a failed triple stays in the trial ring";
}

TEST_F(RecordDerivation, RefusedAndFlatCopies) {
  const UL refused = W("rref");
  Put(refused, 108596, W("secondkind"));
  UL T = TripleRingOf({{9, 9, 9}});
  EXPECT_EQ(Call(25223, {(double)refused, (double)T}, -3), s[2]);
  EXPECT_TRUE(Elems(T).empty());

  const UL withEntries = W("rwe"), copy = W("rcopy");
  Put(withEntries, 108930, W("rentry"));
  StandIn flat(21771, (double)copy);
  StandIn deleted(22037, 0.0);
  StandIn triples(23434, [](const std::vector<double>& a) { return a[1]; });
  StandIn dedup(23426, 0.0);
  EXPECT_EQ(Call(25223, {(double)withEntries, (double)T}), s[0]);
  EXPECT_EQ(triples.Args(0)[0], (double)copy);
  ASSERT_EQ(deleted.Calls(), 1u);
  EXPECT_EQ(deleted.Args(0)[0], (double)copy);
  SetLit(238909, 2);  // the flat mark that deletes is another literal
  Call(25223, {(double)withEntries, (double)T});
  EXPECT_EQ(deleted.Calls(), 1u);
}

}  // namespace triple_derivation_test
