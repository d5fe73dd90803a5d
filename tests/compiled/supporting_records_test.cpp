// Supporting records of a relation: the referrers of the holders of a
// triple, filtered and in parallel rings, the pairs of two parallel rings
// that a second pair does not hold, the (subject, relation) pairs that only
// the given value supports, and their intersection over a record's triples.
#include <map>
#include <set>

#include "triple_checks.h"

namespace supporting_records_test {

class SupportingRecords : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
    NF = W("nofilter");
    p = W("hp");
    v = W("hv");
    SetLit(196909, 0);  // sf23458: 1 when the rings share a value
    SetLit(196959, 1);
  }
  UL NF = 0, p = 0, v = 0;
  // Holder h of (p, value), referred to under attribute atr by each of refs.
  void Holder(UL h, UL value, UL atr, std::initializer_list<UL> refs) {
    Put(h, p, value);
    for (UL r : refs) Put(r, atr, h);
  }
};

TEST_F(SupportingRecords, ReferrersOfTheHolders) {
  PlantZeros({198510, 199410});
  for (UL c : {200530u, 200465u, 200086u, 198573u}) SetLit(c, NF);
  const UL h1 = W("h1"), h2 = W("h2"), r1 = W("r1"), r2 = W("r2"), r3 = W("r3");
  Holder(h1, v, 162909, {r1});
  Put(r2, 97837, h1);
  Holder(h2, v, 162909, {r3});
  UL P = ListOf({W("stale")}), H = ListOf({W("stale")});
  Call(23758, {(double)p, (double)v, (double)NF, (double)P, (double)H}, Becomes(P, 3) + Becomes(H, 2));
  EXPECT_EQ(Elems(P), (std::vector<UL>{r1, r2, r3}));
  EXPECT_EQ(Elems(H), (std::vector<UL>{h1, h2})) << "each holder once";

  UL F = ListOf({r3});
  Call(23758, {(double)p, (double)v, (double)F, (double)P, (double)H}, Becomes(P, 1) + Becomes(H, 1));
  EXPECT_EQ(Elems(P), (std::vector<UL>{r3}));
  EXPECT_EQ(Elems(H), (std::vector<UL>{h2}));

  // a filter that also stands for no filter takes the referrers twice
  SetLit(200465, F);
  Call(23758, {(double)p, (double)v, (double)F, (double)P, (double)H}, Becomes(P, 3) + Becomes(H, 2));
  EXPECT_EQ(Elems(P), (std::vector<UL>{r1, r3, r3}));
  EXPECT_EQ(Elems(H), (std::vector<UL>{h1, h2})) << "only the holders are freed of repeats";

  // any value: every object with the attribute, with the other column's cells
  PlantZeros({201313, 199260});
  for (UL c : {200815u, 201310u, 200150u, 197894u}) SetLit(c, NF);
  const UL h3 = W("h3"), r4 = W("r4");
  Holder(h3, W("hw"), 162909, {r4});
  Call(23758, {(double)p, 164316, (double)NF, (double)P, (double)H}, Becomes(P, 4) + Becomes(H, 3));
  EXPECT_EQ(Elems(P), (std::vector<UL>{r1, r2, r3, r4}));
  EXPECT_EQ(Elems(H), (std::vector<UL>{h1, h2, h3}));
}

TEST_F(SupportingRecords, ParallelReferrersOfASubject) {
  SetLit(199904, 0);
  SetLit(202605, NF);
  SetLit(202610, NF);
  SetLit(203377, NF);
  SetLit(203364, 0);
  const UL a = W("sa"), h1 = W("h1"), h2 = W("h2"), r1 = W("r1"), r3 = W("r3"), r4 = W("r4");
  Holder(h1, v, 162909, {r1, r4});
  Holder(h2, v, 162909, {r3});
  Put(h1, 135140, a);
  Put(h2, 135140, W("sother"));
  UL P = ListOf({}), H = ListOf({});
  Call(23780, {(double)p, (double)v, (double)ListOf({r4, r3}), (double)P, (double)H}, 4);
  EXPECT_EQ(Elems(P), (std::vector<UL>{r4, r3}));
  EXPECT_EQ(Elems(H), (std::vector<UL>{h1, h2}));
  Call(23780, {(double)p, (double)v, (double)NF, (double)P, (double)H}, 2);
  EXPECT_EQ(Elems(P), (std::vector<UL>{r1, r4, r3}));
  EXPECT_EQ(Elems(H), (std::vector<UL>{h1, h1, h2})) << "a holder for each of its referrers";

  Call(23801, {(double)a, (double)p, (double)v, (double)P, (double)H}, -2);
  EXPECT_EQ(Elems(P), (std::vector<UL>{r1, r4}));
  EXPECT_EQ(Elems(H), (std::vector<UL>{h1, h1}));
  StandIn parallel(23780, 0.0);
  Call(23801, {0, (double)p, (double)v, (double)P, (double)H}, -4);
  EXPECT_TRUE(Elems(P).empty() && Elems(H).empty());
  EXPECT_EQ(parallel.Calls(), 0u) << "the subject of the literal asks nothing";
}

TEST_F(SupportingRecords, PairsOfParallelRings) {
  PlantZeros({203784, 203624, 203205});
  SetLit(203496, 100);
  SetLit(199308, 100);
  SetLit(203557, 1);
  SetLit(203719, 1);
  SetLit(198324, 1);
  const std::vector<UL> x = Ws({"x0", "x1", "x2", "x3", "x4", "x5"});
  const std::vector<UL> y = Ws({"y0", "y1", "y2", "y3", "y4", "y5"});
  UL r1 = ListOf({x[1], x[2], x[3]}), r2 = ListOf({y[1], y[2], y[3], y[4]});
  struct {
    UL x, y;
    double want;
  } const kCases[] = {{x[2], y[2], 1}, {x[1], y[2], 0}, {x[3], y[3], 1}, {x[4], y[4], 0}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(23818, {(double)k.x, (double)k.y, (double)r1, (double)r2}), k.want) << k.x << "," << k.y;
    EXPECT_EQ(oifret, (UL)k.want);
  }
  UL r5 = ListOf({W("stale")}), r6 = ListOf({});
  UL q1 = ListOf({x[1], x[5], x[3], x[2]}), q2 = ListOf({y[1], y[5], y[2], y[2]});
  Call(23809, {(double)q1, (double)q2, (double)r1, (double)r2, (double)r5, (double)r6}, Becomes(r5, 2) + 2);
  EXPECT_EQ(Elems(r5), (std::vector<UL>{x[5], x[3]}));
  EXPECT_EQ(Elems(r6), (std::vector<UL>{y[5], y[2]}));

  StandIn shown(22818, 0.0);
  SetLit(203496, 2);
  EXPECT_EQ(Call(23818, {(double)x[2], (double)y[2], (double)r1, (double)r2}), 0)
      << "the second pair reaches the limit";
  EXPECT_EQ(shown.Args(0)[0], 203435.0);
  SetLit(199308, 2);
  Call(23809, {(double)q1, (double)q2, (double)r1, (double)r2, (double)r5, (double)r6}, -4);
  EXPECT_TRUE(Elems(r5).empty()) << "the first pair is held, the second reaches the limit";
  EXPECT_EQ(shown.Args(shown.Calls() - 1)[0], 200683.0);
}

TEST_F(SupportingRecords, MatchAgainstTheRecordsOfAnObject) {
  SetLit(199222, 66);
  PlantZeros({205229});
  SetLit(203084, 100);
  const UL K = W("mk"), S = W("ms"), V = W("mv"), y = W("my");
  Put(y, 98162, Plain("mr", K, S, V));
  StandIn match(23417, [&](const std::vector<double>& a) {
    if (a[4] != 66) return TripleIn(a);  // the removal of repeats
    EXPECT_EQ(Triples((UL)a[3]), (std::vector<Triple>{{S, K, V}}));
    oifret = 1;
    return 9.0;
  });
  EXPECT_EQ(Call(23790, {1, 2, 3, (double)y}), 9.0);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(match.Args(match.Calls() - 1)[4], 66.0);
}

// A subject a whose holders of p (referred to by y1 and y2) hold v and w.
class SupportedPairs : public SupportingRecords {
 public:
  void SetUp() override {
    SupportingRecords::SetUp();
    for (UL c : {202605u, 202610u, 202628u, 202645u, 203377u}) SetLit(c, NF);
    PlantZeros({199904, 202615, 203364, 203784, 203624, 203205, 205229, 197708});
    PlantZeros({200269, 202164, 202214, 198608});
    for (UL c : {203496u, 199308u, 203084u, 199182u}) SetLit(c, 100);
    for (UL c : {203557u, 203719u, 198324u, 199644u, 202589u, 202564u, 202039u, 201864u, 201889u, 201062u})
      SetLit(c, 1);
    SetLit(198656, 1);
    SetLit(198140, 1);
    s = PlantSentinels({200312, 202389, 201721, 200288});
    a = W("a");
    h1 = W("h1");
    h2 = W("h2");
    y1 = W("y1");
    y2 = W("y2");
    K = W("k");
    K2 = W("k2");
    S = W("s");
    V = W("v1");
    V2 = W("v2");
    Holder(h1, v, 162909, {y1});
    Holder(h2, W("hw"), 162909, {y2});
    Put(h1, 135140, a);
    Put(h2, 135140, a);
    Put(y1, 98162, Plain("rec1", K, S, V));
    Put(y1, 98162, Plain("rec2", K2, S, V2));
    Put(y2, 98162, Plain("rec3", K, S, V));
  }
  std::vector<double> s;
  UL a = 0, h1 = 0, h2 = 0, y1 = 0, y2 = 0, K = 0, K2 = 0, S = 0, V = 0, V2 = 0;
  // y1 supports every triple, y2 only (S, K, V).
  static double Supports(const std::vector<double>& x, UL y1, UL y2, UL K) {
    if ((UL)x[3] == y1) return 1.0;
    if ((UL)x[3] == y2 && (UL)x[1] == K) return 1.0;
    return 0.0;
  }
  static double PairIn(const std::vector<double>& x) {
    std::vector<UL> e = Elems((UL)x[2]);
    for (size_t i = 0; i + 1 < e.size(); i += 2)
      if (e[i] == (UL)x[0] && e[i + 1] == (UL)x[1]) return 1.0;
    return 0.0;
  }
};

TEST_F(SupportedPairs, PairsThatOnlyTheValueSupports) {
  StandIn match(23417, TripleIn);
  StandIn sup23790(23790, [&](const std::vector<double>& x) { return Supports(x, y1, y2, K); });
  StandIn pairIn(20460, PairIn);
  UL out = ListOf({W("stale")}), sup = ListOf({});
  EXPECT_EQ(Call(23769, {(double)a, (double)p, (double)v, (double)out, (double)sup}, Becomes(out, 2) + 1), 1.0);
  EXPECT_EQ(Elems(out), (std::vector<UL>{S, K2})) << "(S, K, V) is supported by y2's other value too";
  EXPECT_EQ(Elems(sup), (std::vector<UL>{y1}));

  // when every holder of p for the subject holds v, nothing is left to tell
  Put(h2, p, v);
  EXPECT_EQ(Call(23769, {(double)a, (double)p, (double)v, (double)out, (double)sup}, -3), s[0]);
  EXPECT_TRUE(Elems(out).empty() && Elems(sup).empty());
}

TEST_F(SupportedPairs, ReferrerWithoutRecords) {
  StandIn match(23417, TripleIn);
  StandIn shown(22818, 0.0);
  StandIn sup23790(23790, 0.0);
  UL y3 = W("y3");
  Put(y3, 162909, h1);
  UL out = ListOf({}), sup = ListOf({});
  // y1's records are gone: y3 (no records) and y1 give none
  to = y1;
  ta = 98162;
  tv = oque;
  oTP();
  tq3();
  std::vector<UL> recs = Elems(u1h);
  FreeTq3Rings();
  for (UL r : recs) {
    to = y1, ta = 98162, tv = r;
    oTP();
    tkw0();
  }
  EXPECT_EQ(Call(23769, {(double)a, (double)p, (double)v, (double)out, (double)sup}), s[2]);
  EXPECT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(shown.Args(0)[0], 201099.0);
}

TEST_F(SupportedPairs, CommonSupportOverARecordsTriples) {
  DedupFlags();
  PlantZeros({205850, 205845, 205913});
  SetLit(205855, 100);
  SetLit(205918, 1);
  const std::vector<double> none = PlantSentinels({205930});
  const UL y3 = W("y3"), own = W("own"), x1 = W("x1"), x2 = W("x2");
  Put(own, 108574, 181023);
  Put(own, 135140, S);
  Put(own, x1, V);
  Put(own, x2, V2);
  std::map<UL, std::vector<UL>> sups = {{x1, {y1, y2}}, {x2, {y2, y3}}};
  StandIn each(23769, [&](const std::vector<double>& x) {
    sfClearRing(x[3]);
    sfClearRing(x[4]);
    sfApndVal(x[0], x[3]);
    sfApndVal(x[1], x[3]);
    for (UL y : sups[(UL)x[1]]) sfApndVal(y, x[4]);
    return 0.0;
  });
  UL out = ListOf({S, x1});
  EXPECT_EQ(Call(40830, {(double)own, 0, 0, (double)out}), (double)y2);
  EXPECT_EQ(Elems(out), (std::vector<UL>{S, x1})) << "earlier pairs stay and take part in the removal";
  PlantZeros({205801, 205814});
  UL bare = W("bare");
  Put(bare, 108574, W("nokind"));
  SetLit(189217, W("nokind"));
  EXPECT_EQ(Call(40830, {(double)bare, 0, 0, (double)out}, -2), none[0]);
  EXPECT_TRUE(Elems(out).empty()) << "emptied first, and no triple";
}

}  // namespace supporting_records_test
