// Record similarity: how two subjects stand through attribute 98266, the
// pair tests built on it, the score of two records and its mean over rings.
#include <map>

#include "triple_checks.h"

namespace record_similarity_test {

class RecordSimilarity : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
  }
};

TEST_F(RecordSimilarity, HowTwoObjectsStand) {
  const std::vector<double> r = PlantSentinels({201112, 201137, 201188, 201217, 201236, 201256});
  const UL conds[] = {201107, 201126, 201165, 201212, 201227, 201251};
  for (UL i = 0; i < 6; i++) SetLit(conds[i], 11 + i);
  const UL p2 = W("hp2");
  PlantZeros({201117, 201200, 201222});
  SetLit(201142, p2);  // a shared parent equal to this literal is passed over by rule 3
  auto obj = [](const char* n) { return W(n); };
  const UL a2 = obj("ha2"), b2 = obj("hb2"), a3 = obj("ha3"), b3 = obj("hb3"), p3 = obj("hp3");
  const UL a4 = obj("ha4"), b4 = obj("hb4"), a5 = obj("ha5"), b5 = obj("hb5"), a6 = obj("ha6"), b6 = obj("hb6");
  Put(b2, 98266, a2);  // b2 is a2's parent
  Put(p3, 98266, a3);
  Put(p3, 98266, b3);
  Put(a4, 98266, b4);  // a4 is b4's parent
  Put(p2, 98266, a5);
  Put(p2, 98266, b5);
  Put(obj("hq1"), 98266, a6);
  Put(obj("hq2"), 98266, b6);
  struct {
    UL a, b;
    int rule;
  } const kCases[] = {{a2, a2, 1}, {a2, b2, 2}, {a3, b3, 3}, {a4, b4, 4}, {a5, b5, 5}, {a6, b6, 6}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(23598, {(double)k.a, (double)k.b}), r[k.rule - 1]) << "rule " << k.rule;
    EXPECT_EQ(oifret, 10u + k.rule) << "rule " << k.rule;
  }
}

TEST_F(RecordSimilarity, PairsRelatedToASubject) {
  StandIn related(23598, [](const std::vector<double>& a) { return a[0] == a[1] ? 1.0 : 0.0; });
  SetLit(201614, 0);
  SetLit(200151, 1);
  SetLit(200176, 1);
  const UL s = W("ps"), k1 = W("pk1"), k2 = W("pk2"), other = W("pother");
  UL pairs = ListOf({other, k1, s, k2});
  struct {
    UL b;
    double want;
  } const kCases[] = {{k2, 1}, {k1, 0}, {W("pk3"), 0}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(23589, {(double)s, (double)k.b, (double)pairs}), k.want) << k.b;
    EXPECT_EQ(oifret, (UL)k.want);
  }

  // a record's kinds against the pairs of its subject
  const std::vector<double> noSubject = PlantSentinels({204934});
  SetLit(204713, 0);
  SetLit(205338, 0);
  SetLit(202188, 0);
  SetLit(200227, 1);
  SetLit(200403, 1);
  SetLit(203212, 1);
  StandIn kinds(23556, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL k : {k1, k2}) sfApndVal(k, a[1]);
    return 0.0;
  });
  UL rec = W("prec");
  Put(rec, 135140, s);
  EXPECT_EQ(Call(23608, {(double)rec, (double)pairs}), 1.0) << "the pair (s, k2)";
  EXPECT_EQ(Call(23608, {(double)rec, (double)ListOf({s, W("pk9")})}), 0.0);
  EXPECT_EQ(Call(23608, {(double)W("pnosubject"), (double)pairs}), noSubject[0]);
  EXPECT_EQ(kinds.Calls(), 2u) << "a record without a subject lists no kinds";
}

// Two records of kind K with attribute lists of their own.
class Score : public RecordSimilarity {
 public:
  void SetUp() override {
    RecordSimilarity::SetUp();
    K = W("sk");
    M0 = W("smode");
    s = PlantSentinels({199797, 200777, 200912, 201997, 205702, 204241});
    SetLit(204483, 100);  // the score base
    PlantZeros({204956, 204548, 199302, 205238, 202385, 205303, 202078});
    PlantZeros({205203, 204269, 199892, 199493, 205920, 204966});
    SetLit(205663, 1);
    for (UL c : {205181u, 205466u, 202270u, 199628u, 205655u}) SetLit(c, M0);  // mode M0 skips the optional tests
    SetLit(202185, K);  // a kind equal to the literal skips the kind-number rules
  }
  UL K = 0, M0 = 0;
  std::vector<double> s;
  std::map<UL, std::vector<UL>> lists;
  UL Rec(const char* name, UL kind, std::initializer_list<std::pair<UL, UL>> atrs) {
    UL r = W(name);
    Put(r, 108574, kind);
    std::vector<UL> l;
    for (auto [x, v] : atrs) {
      if (x != 108574) Put(r, x, v);
      l.push_back(x);
    }
    lists[r] = l;
    return r;
  }
  StandIn::Script List() {
    return [this](const std::vector<double>& a) {
      sfClearRing(a[1]);
      for (UL x : lists[(UL)a[0]]) sfApndVal(x, a[1]);
      return 0.0;
    };
  }
};

TEST_F(Score, ShareOfComparedAttributes) {
  StandIn list(21854, List());
  const UL x1 = W("sx1"), x2 = W("sx2"), x3 = W("sx3"), x4 = W("sx4");
  const UL v1 = W("sv1"), v2 = W("sv2"), v3 = W("sv3"), v7 = W("sv7");
  UL a = Rec("sa", K, {{x1, v1}, {x2, v2}, {x3, v3}});
  // b holds a's value of x1 under x2, not under x1; b lacks x3
  UL b = Rec("sb", K, {{x2, v1}, {x1, v7}, {x4, v3}});
  EXPECT_NEAR(Call(23355, {(double)a, (double)b, (double)M0}), 100.0 / 3, 1e-9);

  UL c = Rec("sc", K, {{x1, v7}});
  EXPECT_EQ(Call(23355, {(double)a, (double)c, (double)M0}), s[4]) << "no match";
  UL d = Rec("sd", K, {});
  EXPECT_EQ(Call(23355, {(double)d, (double)c, (double)M0}), s[4]) << "nothing compared, so nothing matched";
  SetLit(205920, 99);
  EXPECT_EQ(Call(23355, {(double)d, (double)c, (double)M0}), s[5]) << "nothing compared";
  SetLit(204966, 55);
  EXPECT_EQ(Call(23355, {(double)d, (double)c, (double)M0}), s[5]) << "nothing compared, the literal aside";
  EXPECT_FALSE(Drawn("ErDiv0"));
  PlantZeros({205920, 204966});
  UL e = Rec("se", W("sk2"), {{x1, v1}});
  EXPECT_EQ(Call(23355, {(double)a, (double)e, (double)M0}), s[3]) << "kinds differ";

  // number attributes and the kind attribute are not compared
  sfDeclNumAtr(x2);
  UL f = Rec("sf", K, {{108574, K}, {x2, W("sv9")}, {x1, v1}});
  EXPECT_EQ(Call(23355, {(double)f, (double)a, (double)M0}), 100.0);
}

TEST_F(Score, DecidedBeforeTheAttributeLists) {
  StandIn list(21854, List());
  const UL MS = W("sself");
  SetLit(204252, MS);
  SetLit(204956, W("snone"));
  UL a = Rec("da", K, {{W("dx"), W("dv")}});
  struct {
    UL a, b, m;
    double want;
    const char* what;
  } const kCases[] = {
      {a, a, MS, 100, "a record with itself in the self mode scores the base"},
      {W("snone"), a, MS, s[0], "the first record equal to the literal"},
      {a, Rec("db", W("dk2"), {}), MS, s[3], "kinds differ, whatever the attributes"},
  };
  for (const auto& k : kCases) EXPECT_EQ(Call(23355, {(double)k.a, (double)k.b, (double)k.m}), k.want) << k.what;
  EXPECT_EQ(list.Calls(), 0u);
}

TEST_F(Score, RelatedSubjectsAndKindNumbers) {
  StandIn list(21854, List());
  double relatedAnswer = 1;
  StandIn related(23598, [&](const std::vector<double>&) { return relatedAnswer; });
  const std::vector<double> r = PlantSentinels({206020, 205968, 199398, 202021, 199599, 205073, 205138});
  const UL Mk = W("smk"), Mrel = W("smrel"), K2 = W("sk2b"), other = W("sother");
  SetLit(201988, Mk);
  SetLit(203997, M0);
  const UL x = W("sx"), v = W("sv");
  UL a = Rec("ra", K, {{x, v}}), b = Rec("rb", K, {{x, v}});
  UL c = Rec("rc", K, {{x, v}}), d = Rec("rd", K, {{x, v}});
  Put(a, 108596, K2);
  Put(b, 108596, K2);
  Put(c, 108596, other);
  const UL inRing = ListOf({W("sz"), K}), outRing = ListOf({W("sz")});
  struct {
    UL a, b, m, kNone;
    double related, want;
    const char* what;
  } const kCases[] = {
      {a, b, Mrel, K, 0, r[0], "subjects not related"},
      {a, b, Mk, 0, 1, r[1], "the kind mode, one first kind"},
      {a, b, inRing, 0, 1, r[3], "the first kind in the mode ring"},
      {a, b, outRing, 0, 1, r[4], "the first kind not in the mode ring"},
      {a, b, M0, K, 1, r[5], "one second kind"},
      {a, c, M0, K, 1, r[6], "second kinds differ"},
      {d, a, M0, K, 1, 100, "no second kind: the attributes decide"},
  };
  for (const auto& k : kCases) {
    SetLit(202185, k.kNone);
    relatedAnswer = k.related;
    EXPECT_EQ(Call(23355, {(double)k.a, (double)k.b, (double)k.m}), k.want) << k.what;
  }
}

TEST_F(Score, MeanOverRings) {
  const std::vector<double> none = PlantSentinels({206817});
  PlantZeros({206757, 206762, 206767, 206772, 206801});
  SetLit(206777, 77);
  SetLit(206782, 50);
  SetLit(206794, 1);
  const UL x1 = W("mx1"), x2 = W("mx2"), y1 = W("my1"), y2 = W("my2"), y3 = W("my3");
  std::map<std::pair<UL, UL>, double> scores = {{{x1, y1}, 10}, {{x1, y2}, 60}, {{x1, y3}, 1000}};
  StandIn score(23355, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[2], 77.0) << "the mode of the literal";
    auto it = scores.find({(UL)a[0], (UL)a[1]});
    return it == scores.end() ? 5.0 : it->second;
  });
  EXPECT_EQ(Call(23346, {(double)ListOf({x1, x2}), (double)ListOf({y1, y2, y3})}), (10 + 60 + 15) / 2.0)
      << "x1 stops at its first good score";
  EXPECT_EQ(score.Calls(), 5u);
  EXPECT_EQ(Call(23346, {(double)ListOf({}), (double)ListOf({y1})}), none[0]);
  SetLit(206801, 5);
  EXPECT_EQ(Call(23346, {(double)ListOf({}), (double)ListOf({y1})}), none[0]) << "no mean of nothing";
  EXPECT_FALSE(Drawn("ErDiv0"));
  EXPECT_EQ(score.Calls(), 5u);
}

}  // namespace record_similarity_test
