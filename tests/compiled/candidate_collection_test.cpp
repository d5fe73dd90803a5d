// The candidates of a knowledge record by the three collection modes, the
// second-chance collection of a record of own attributes, the ordering by
// score, and the collection over a record's derived records.
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

#include "compiled/link_closures/triple_rings.h"
#include "triple_checks.h"

namespace candidate_collection_test {

class CandidateCollection : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
    SetLit(245149, 0);  // no entry list: no notice
    SetLit(246027, 0);  // no matching record
    SetLit(244781, 5);
    SetLit(244835, kB1);
    SetLit(245286, kB2);
    SetLit(243268, kC);
    SetLit(245014, 0);
    for (UL c : {243400u, 245476u, 245007u, 241211u, 244705u, 243202u, 244704u, 245432u}) SetLit(c, 9);
    SetLit(243870, 0);
    SetLit(245831, kUnordered);
    SetLit(245214, kB2);  // mode B2 keeps every candidate
    SetLit(245081, kKept);
    SetLit(245901, 0);
    match = std::make_unique<StandIn>(23491, [this](const std::vector<double>&) { return matching; });
    all = std::make_unique<StandIn>(23501, [this](const std::vector<double>& a) {
      for (UL m : allMatching) sfApndVal(m, a[1]);
      return allMatching.empty() ? 0.0 : (double)allMatching.back();
    });
    related = std::make_unique<StandIn>(22735, [this](const std::vector<double>& a) {
      sfClearRing(a[1]);
      for (UL w : relatedRecords) sfApndVal(w, a[1]);
      return a[1];
    });
  }
  double Collect(UL r, double m, double c, UL R) {
    return Call(22657, {(double)r, m, c, (double)R}, Becomes(R, expected));
  }
  static constexpr double kB1 = 401, kB2 = 402, kC = 403, kUnordered = 404, kKept = 405;
  double matching = 0;
  std::vector<UL> allMatching, relatedRecords;
  size_t expected = 0;
  std::unique_ptr<StandIn> match, all, related;
};

TEST_F(CandidateCollection, MatchingRecordCandidates) {
  const UL r = W("cr"), k = W("ck"), c1 = W("cc1"), c2 = W("cc2");
  Put(c1, 162909, k);
  Put(c2, 162909, k);
  matching = k;
  UL R = ListOf({W("stale")});
  expected = 2;
  Collect(r, 0, kUnordered, R);
  EXPECT_EQ(Elems(R), (std::vector<UL>{c1, c2}));
  EXPECT_EQ(related->Calls(), 0u);
}

TEST_F(CandidateCollection, OrderedByScoreAgainstTheValues) {
  const UL r = W("or"), k = W("ok"), c1 = W("oc1"), c2 = W("oc2"), c3 = W("oc3");
  const UL e1 = W("oe1"), e2 = W("oe2"), g1 = W("og1"), g2 = W("og2"), w1 = W("ow1");
  for (UL c : {c1, c2, c3}) Put(c, 162909, k);
  Put(c1, 97837, e1);
  Put(c2, 97837, e2);  // c3 has no records: it drops out
  Put(g1, 97737, w1);
  matching = k;
  StandIn values(23315, [&](const std::vector<double>& a) {
    sfClearRing(a[2]);
    for (UL g : {g1, g2}) sfApndVal(g, a[2]);
    return a[2];
  });
  StandIn score(23346, [&](const std::vector<double>& a) {
    EXPECT_EQ(Elems((UL)a[1]), (std::vector<UL>{w1})) << "g2 without value gives none";
    return Elems((UL)a[0]).at(0) == e2 ? 9.0 : 3.0;
  });
  StandIn sort(21861, [](const std::vector<double>& a) {
    std::vector<UL> r = Elems((UL)a[0]);
    std::vector<double> k = Nums((UL)a[1]);
    std::vector<size_t> ix(r.size());
    std::iota(ix.begin(), ix.end(), 0);
    std::stable_sort(ix.begin(), ix.end(), [&](size_t x, size_t y) { return k.at(x) > k.at(y); });
    sfClearRing(a[0]);
    for (size_t i : ix) sfApndVal(r[i], a[0]);
    return 0.0;
  });
  UL R = ListOf({});
  expected = 2;
  Collect(r, 0, 77, R);
  EXPECT_EQ(Elems(R), (std::vector<UL>{c2, c1}));
  EXPECT_EQ(values.Args(0)[0], 77.0);
}

TEST_F(CandidateCollection, RelatedRecordsWhenNoMatchingCandidates) {
  const UL r = W("rr"), w1 = W("rw1"), w2 = W("rw2"), c1 = W("rc1"), c2 = W("rc2");
  Put(c1, 97837, w1);
  Put(c2, 97837, w2);
  Put(c1, 97837, w2);  // c1 twice: once
  relatedRecords = {w1, w2};
  StandIn traced(22845, 0.0);
  UL R = ListOf({});
  expected = 2;
  Collect(r, 0, kUnordered, R);
  EXPECT_EQ(Elems(R), (std::vector<UL>{c1, c2}));
  EXPECT_EQ(traced.Calls(), 2u);

  // at both levels the finer search finds the related records
  g90695 = g89833 = 9;
  StandIn finer(29331, [&](const std::vector<double>& a) {
    sfClearRing(a[2]);
    sfApndVal(w2, a[2]);
    return a[2];
  });
  Collect(r, 0, kUnordered, R);
  EXPECT_EQ(Elems(R), (std::vector<UL>{c2, c1}));
  EXPECT_EQ(finer.Args(0)[0], (double)r);
  EXPECT_EQ(finer.Args(0)[1], 246037.0);
}

TEST_F(CandidateCollection, SecondChanceForOwnAttributes) {
  const UL r = W("sr"), o = W("so"), a = W("sa"), b = W("sb"), v = W("sv");
  Put(r, 108574, 181023);
  Put(r, 135140, o);
  Put(r, a, v);
  Put(r, b, v);
  // records of the same subject whose kind is one of r's attributes
  const UL e1 = W("se1"), e2 = W("se2"), e3 = W("se3"), c1 = W("sc1"), c2 = W("sc2");
  Put(e1, 135140, o);
  Put(e1, 108574, a);
  Put(e2, 135140, W("otherobj"));
  Put(e2, 108574, a);
  Put(e3, 135140, o);
  Put(e3, 108574, b);
  Put(c1, 162909, e1);
  Put(c2, 162909, e2);
  Put(c1, 162909, e3);
  UL R = ListOf({});
  expected = 1;
  Collect(r, 0, kUnordered, R);
  EXPECT_EQ(Elems(R), (std::vector<UL>{c1}));

  // another kind: nothing
  const UL plain = W("splain");
  Put(plain, 108574, W("somekind"));
  Put(plain, 135140, o);
  Put(plain, a, v);
  expected = 0;
  Collect(plain, 0, kUnordered, R);
  EXPECT_TRUE(Elems(R).empty());

  // at the level: the collection of the other section fills R
  g90695 = 9;
  StandIn other(28771, [&](const std::vector<double>& x) {
    sfApndVal(c2, x[3]);
    sfApndNum(1.5, x[4]);
    return 0.0;
  });
  expected = 1;
  Collect(r, 0, kUnordered, R);
  EXPECT_EQ(Elems(R), (std::vector<UL>{c2}));
  EXPECT_EQ(other.Args(0)[1], 97837.0);
}

TEST_F(CandidateCollection, ModesBAndC) {
  const UL r = W("mr"), w = W("mw"), b1 = W("mb1"), b2 = W("mb2"), c1 = W("mc1");
  relatedRecords = {w};
  Put(b1, 98162, w);
  Put(b2, 98162, w);
  Put(b2, 212789, kKept);
  Put(c1, 212789, w);
  struct {
    double mode;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {kB1, {b2}, "mode B keeps the marked candidates"},
      {kB2, {b1, b2}, "the unfiltered mode B"},
      {kC, {c1}, "mode C"},
  };
  for (const auto& c : kCases) {
    UL R = ListOf({W("stale")});
    expected = c.want.size();
    Collect(r, c.mode, kUnordered, R);
    EXPECT_EQ(Elems(R), c.want) << c.what;
  }
  g90695 = g89833 = 9;
  StandIn finer(29331, [&](const std::vector<double>& a) {
    sfApndVal(w, a[2]);
    return a[2];
  });
  UL R = ListOf({});
  expected = 1;
  Collect(r, kC, kUnordered, R);
  EXPECT_EQ(finer.Args(0), (std::vector<double>{96604, 245151, finer.Args(0)[2]}));
}

TEST_F(CandidateCollection, NoticesAndAllMatchingRecords) {
  StandIn shown(22818, 0.0);
  const UL r = W("nr"), m1 = W("nm1"), m2 = W("nm2"), c = W("nc");
  Put(r, 108930, W("nentry"));
  Put(c, 162909, m2);
  allMatching = {m1, m2};
  SetLit(244781, 2);
  UL R = ListOf({});
  expected = 1;
  Collect(r, 0, kUnordered, R);
  EXPECT_EQ(Elems(R), (std::vector<UL>{c})) << "the last matching record";
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(shown.Args(0)[0], 246940.0);
  EXPECT_EQ(shown.Args(1)[0], 246019.0);
}

TEST_F(TripleTest, CollectionOverDerivedRecords) {
  StepOne();
  SetLit(246505, 9);
  SetLit(246485, 1);
  SetLit(246500, 2);
  const UL r = W("dr"), q1 = W("dq1"), q2 = W("dq2");
  std::map<UL, std::vector<UL>> candidates{{q1, {11, 12}}, {q2, {12, 13}}, {r, {13, 14}}};
  StandIn collect(22657, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    for (UL c : candidates[(UL)a[0]]) sfApndVal(c, a[3]);
    return 0.0;
  });
  StandIn derived(25223, 0.0);
  StandIn build(25170, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL q : {q1, q2}) sfApndVal(q, a[1]);
    return 0.0;
  });
  UL d = ListOf({99});
  Call(25290, {(double)r, 5, 6, (double)d}, 2);
  EXPECT_EQ(Elems(d), (std::vector<UL>{12, 13, 14})) << "the last derived record's, then r's, repeats removed";
  EXPECT_EQ(collect.Calls(), 3u);
  EXPECT_EQ(collect.Args(2)[1], 5.0);
  EXPECT_EQ(collect.Args(2)[2], 6.0);

  // at the level each triple becomes a record of the other section's builder
  g90695 = 9;
  StandIn perTriple(28779, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    sfApndVal(q1, a[1]);
    return 0.0;
  });
  Call(25290, {(double)r, 5, 6, (double)d}, 1);
  EXPECT_EQ(Elems(d), (std::vector<UL>{11, 12, 13, 14}));
  EXPECT_EQ(build.Calls(), 1u);
  g90695 = 0;

  // the direct way: r alone
  SetLit(246500, 1);
  Call(25290, {(double)r, 5, 6, (double)d}, -2);
  EXPECT_EQ(Elems(d), (std::vector<UL>{13, 14}));
  EXPECT_EQ(derived.Calls(), 2u);
}

}  // namespace candidate_collection_test
