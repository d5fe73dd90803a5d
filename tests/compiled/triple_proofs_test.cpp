// The match of a triple against a triple ring, and the backward proof of
// triples and of the records of a ring over the rules of the store.
#include <map>
#include <memory>
#include <set>

#include "compiled/link_closures/triple_rings.h"
#include "triple_checks.h"

namespace triple_proofs_test {

class TripleMatch : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
    s = PlantSentinels({244330, 244297, 244292, 244325, 244309, 244356, 244347, 244365, 244377, 244401});
    SetLit(244258, 0);
    SetLit(244335, 100);
    SetLit(244275, 3);  // the guard's level
    SetLit(244280, 0);
    SetLit(244383, 4);  // the related match's level
    SetLit(244389, 0);
  }
  double Match(const Triple& q, UL t, double mode = 0) {
    return Call(23417, {(double)q[0], (double)q[1], (double)q[2], (double)t, mode});
  }
  std::vector<double> s;
};

TEST_F(TripleMatch, ExactAnyValueAndNone) {
  const Triple p{11, 12, 13}, q{21, 22, 23};
  UL t = TripleRingOf({p, q});
  struct {
    Triple asked;
    UL ring;
    double want;
    const char* what;
  } const kCases[] = {
      {q, t, s[7], "an exact match"},
      {{21, 22, 164316}, t, s[8], "the any-value word matches any value"},
      {{21, 22, 99}, t, s[0], "another value"},
      {{21, 12, 23}, t, s[0], "another attribute"},
      {p, ListOf({}), s[0], "an empty ring"},
  };
  for (const auto& c : kCases) {
    oifret = 9;
    EXPECT_EQ(Match(c.asked, c.ring), c.want) << c.what;
    EXPECT_EQ(oifret, (UL)c.want) << c.what;
  }
  StandIn shown(22818, 0.0);
  SetLit(244335, 2);
  EXPECT_EQ(Match(q, t), s[5]) << "the second triple reaches the limit";
  EXPECT_EQ(oifret, (UL)s[6]);
  EXPECT_EQ(shown.Args(0)[0], 244345.0);
}

TEST_F(TripleMatch, GuardOnAttributes) {
  g90695 = 3;
  StandIn guard(24892, 1.0);
  StandIn shown(22818, 0.0);
  StandIn number(22824, 0.0);
  const UL marked = W("gmarked"), kinded = W("gkinded"), ruled = W("gruled"), foreign = W("gforeign");
  StandIn mark(19313, [&](const std::vector<double>& a) {
    oifret = a[0] == marked;
    return 0.0;
  });
  StandIn kind(24752, [&](const std::vector<double>& a) {
    oifret = a[0] == kinded;
    return 0.0;
  });
  StandIn rule(24759, [&](const std::vector<double>& a) {
    oifret = a[0] == ruled;
    return 0.0;
  });
  UL t = TripleRingOf({{1, kinded, 2}, {1, ruled, 2}, {1, marked, 2}, {1, foreign, 2}});
  struct {
    UL atr;
    double want;
    double cond;
  } const kCases[] = {
      {marked, s[1], s[2]}, {foreign, s[3], s[4]}, {kinded, s[7], s[7]}, {ruled, s[7], s[7]}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Match({1, c.atr, 2}, t), c.want) << c.atr;
    EXPECT_EQ(oifret, (UL)c.cond) << c.atr;
  }
  EXPECT_EQ(shown.Args(0)[0], 244290.0);
  EXPECT_EQ(shown.Args(1)[0], 244307.0);
  EXPECT_EQ(shown.Args(2)[0], (double)foreign);
  EXPECT_EQ(number.Args(0)[0], (double)foreign);
}

TEST_F(TripleMatch, RelatedMatch) {
  g90695 = 4;
  SetLit(244275, 9);  // the guard stays off
  StandIn guard(24892, 1.0);
  const UL near = W("rnear");
  StandIn relation(24825, [&](const std::vector<double>& a) {
    oifret = a[0] == 1 && a[1] == near && a[2] == 206492;
    return 0.0;
  });
  StandIn values(24782, [&](const std::vector<double>& a) {
    oifret = a[1] == 5 && a[2] == 6;
    return 0.0;
  });
  UL t = TripleRingOf({{near, 2, 7}, {near, 2, 6}});
  EXPECT_EQ(Match({1, 2, 5}, t, 206492), s[9]);
  EXPECT_EQ(Match({1, 3, 5}, t, 206492), s[0]) << "the attribute must be the same";
  EXPECT_EQ(Match({1, 2, 5}, t, 211418), s[0]) << "the relation in the other direction";
  g90695 = 3;
  EXPECT_EQ(Match({1, 2, 5}, t, 206492), s[0]) << "below the level";
}

// The proof words with the rules scripted: attributes with a rule, the
// premises of each triple, and the match as a plain lookup.
class TripleProof : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
    lits = PlantSentinels({239003, 239082, 241673, 241481, 239573, 238087});
    SetLit(239628, 0);
    SetLit(241003, 100);
    SetLit(237539, 0);
    match = std::make_unique<StandIn>(23417, TripleIn);
    rule = std::make_unique<StandIn>(23679, [this](const std::vector<double>& a) {
      oifret = ruled.count((UL)a[0]);
      return 0.0;
    });
    premises = std::make_unique<StandIn>(23653, [this](const std::vector<double>& a) {
      sfClearRing(a[3]);
      auto it = rules.find(Triple{(UL)a[0], (UL)a[1], (UL)a[2]});
      if (it != rules.end())
        for (const Triple& t : it->second) triple_rings::Append3(t[0], t[1], t[2], a[3]);
      return 0.0;
    });
  }
  double Prove(const std::vector<Triple>& t, UL K, UL S, long kept) {
    return Call(23691, {(double)TripleRingOf(t), (double)K, (double)S}, kept);
  }
  std::vector<double> lits;
  std::set<UL> ruled;
  std::map<Triple, std::vector<Triple>> rules;
  std::unique_ptr<StandIn> match, rule, premises;
};

TEST_F(TripleProof, KnownRuledAndUnprovable) {
  const UL a = W("pa"), b = W("pb"), c = W("pc");
  ruled = {b, c};
  const Triple known{1, a, 1}, derived{1, b, 1}, premise{1, a, 1}, bare{2, a, 2}, empty{1, c, 1};
  rules[derived] = {premise};
  UL K = TripleRingOf({known});
  struct {
    std::vector<Triple> t;
    double want;
    std::vector<Triple> taken;
    const char* what;
  } const kCases[] = {
      {{known}, lits[0], {}, "a known triple needs no rule"},
      {{bare}, lits[2], {}, "no rule and not known"},
      {{derived}, lits[0], {derived}, "proven from its premise, then taken"},
      {{empty, known}, lits[0], {empty}, "a rule without premises"},
  };
  for (const auto& k : kCases) {
    UL S = ListOf({});
    UL t = TripleRingOf(k.t);
    oifret = 9;
    EXPECT_EQ(Call(23691, {(double)t, (double)K, (double)S}, 3 * k.taken.size()), k.want) << k.what;
    EXPECT_EQ(oifret, (UL)k.want) << k.what;
    EXPECT_EQ(Triples(S), k.taken) << k.what;
  }
  // a rule without premises answers the literal; as the failed literal, the
  // triple fails
  SetLit(241481, lits[4]);
  UL S = ListOf({});
  EXPECT_EQ(Call(23691, {(double)TripleRingOf({empty}), (double)K, (double)S}, 3), lits[5]);
}

TEST_F(TripleProof, FailedPremiseAndTakenTriples) {
  SetLit(239573, lits[2]);  // a nested proof without rule fails its triple
  const UL a = W("fa"), b = W("fb");
  ruled = {b};
  const Triple derived{1, b, 1}, unprovable{1, a, 9}, other{3, b, 3};
  rules[derived] = {unprovable};
  rules[other] = {unprovable};
  UL K = TripleRingOf({});
  UL S = ListOf({});
  EXPECT_EQ(Call(23691, {(double)TripleRingOf({derived}), (double)K, (double)S}, 3), lits[5]);
  EXPECT_EQ(Triples(S), (std::vector<Triple>{derived})) << "taken whatever the outcome";
  // taken already: passed over, no rule asked
  UL premisesBefore = premises->Calls();
  EXPECT_EQ(Call(23691, {(double)TripleRingOf({derived}), (double)K, (double)S}, 0), lits[0]);
  EXPECT_EQ(premises->Calls(), premisesBefore);
  // after a failure the result equals the skip literal: later triples pass
  SetLit(239082, lits[5]);
  UL S2 = ListOf({});
  EXPECT_EQ(Call(23691, {(double)TripleRingOf({derived, other}), (double)K, (double)S2}, 3), lits[5]);
  EXPECT_EQ(Triples(S2), (std::vector<Triple>{derived}));
}

TEST_F(TripleProof, RulesLeadingBackEndTheProof) {
  SetLit(239573, lits[5]);  // a failed nested proof fails its triple
  const UL a = W("ca"), b = W("cb");
  ruled = {a, b};
  const Triple x{1, a, 1}, y{1, b, 1};
  rules[x] = {y};
  rules[y] = {x};
  UL K = TripleRingOf({});
  UL S = ListOf({});
  EXPECT_EQ(Call(23691, {(double)TripleRingOf({x}), (double)K, (double)S}, 9), lits[5]);
  EXPECT_NE(Screen().find("Er.ProofCycleOvr"), std::string::npos);
  EXPECT_EQ(Triples(S), (std::vector<Triple>{x, y, x})) << "each proof attempt took its triple";
}

TEST_F(TripleProof, WalkLimit) {
  StandIn shown(22818, 0.0);
  SetLit(241003, 2);
  const UL a = W("la");
  ruled = {};
  UL K = TripleRingOf({});
  UL S = ListOf({});
  // the first triple fails without rule; the second reaches the limit
  EXPECT_EQ(Call(23691, {(double)TripleRingOf({{1, 2, 3}, {1, a, 1}}), (double)K, (double)S}), lits[2]);
  EXPECT_EQ(shown.Args(0)[0], 238857.0);
  EXPECT_EQ(rule->Calls(), 1u);
}

class RecordProof : public TripleProof {
 public:
  void SetUp() override {
    TripleProof::SetUp();
    r = PlantSentinels({242808, 242803, 242835, 242830, 242846, 242855, 242898, 242937, 242948, 242963,
                        242968, 242979});
    SetLit(241610, 1);  // the check's two refusals
    SetLit(242813, 2);
    SetLit(242878, 0);
    SetLit(242893, 100);
    SetLit(242924, W("anyattr"));
    SetLit(242953, 0);
    check = std::make_unique<StandIn>(23723, [this](const std::vector<double>&) { return checked; });
    known = std::make_unique<StandIn>(23665, [this](const std::vector<double>& a) {
      for (const Triple& t : knownTriples) triple_rings::Append3(t[0], t[1], t[2], a[1]);
      return 0.0;
    });
    recordTriples = std::make_unique<StandIn>(23635, [this](const std::vector<double>& a) {
      sfClearRing(a[1]);
      for (const Triple& t : of[(UL)a[0]]) triple_rings::Append3(t[0], t[1], t[2], a[1]);
      return 0.0;
    });
  }
  double Prove(UL Rs, double c) { return Call(23713, {(double)Rs, (double)ListOf({}), c, 206492}); }
  std::vector<double> r;
  double checked = 0;
  std::vector<Triple> knownTriples;
  std::map<UL, std::vector<Triple>> of;
  std::unique_ptr<StandIn> check, known, recordTriples;
};

TEST_F(RecordProof, ChecksBeforeTheProof) {
  struct {
    double checked, want, cond;
  } const kCases[] = {{1, r[0], r[1]}, {2, r[2], r[3]}};
  for (const auto& c : kCases) {
    checked = c.checked;
    oifret = 9;
    EXPECT_EQ(Prove(ListOf({W("rec")}), 0), c.want);
    EXPECT_EQ(oifret, (UL)c.cond);
  }
  EXPECT_EQ(known->Calls(), 0u);
}

TEST_F(RecordProof, RecordsProvenTripleByTriple) {
  const UL a = W("ra"), b = W("rb"), c = W("rc"), e1 = W("re1"), e2 = W("re2"), e3 = W("re3");
  ruled = {b};
  knownTriples = {{1, a, 1}};
  rules[{1, b, 1}] = {{1, a, 1}};
  of[e1] = {{1, a, 1}, {1, b, 1}};
  of[e2] = {{1, c, 1}};
  UL restrict = ListOf({a, b});
  struct {
    std::vector<UL> recs;
    double c;
    double want;
    const char* what;
  } const kCases[] = {
      {{e1}, 242924, r[4], "known, and proven by its rule"},
      {{e1, e2}, 242924, r[8], "a triple without rule or knowledge fails"},
      {{e1}, (double)restrict, r[4], "every attribute allowed"},
      {{e1, e2}, (double)restrict, r[7], "an attribute outside the restriction"},
      {{e1}, (double)ListOf({}), r[4], "an empty restriction allows all"},
  };
  for (const auto& k : kCases) {
    double cc = k.c == 242924 ? (double)W("anyattr") : k.c;
    EXPECT_EQ(Prove(ListOf(k.recs), cc), k.want) << k.what;
    EXPECT_EQ(oifret, (UL)k.want) << k.what;
  }
  // a record without triples is walked as (0, 0, 0)
  std::vector<double> asked;
  match.reset();
  match = std::make_unique<StandIn>(23417, [&](const std::vector<double>& x) {
    asked = {x[0], x[1], x[2]};
    return TripleIn(x);
  });
  EXPECT_EQ(Prove(ListOf({e3}), W("anyattr")), r[8]);
  EXPECT_EQ(asked, (std::vector<double>{0, 0, 0}));
}

TEST_F(RecordProof, FailedRecordSkipsTheRest) {
  SetLit(242855, r[8]);  // a result without rule ends the records
  const UL c = W("sc"), e1 = W("se1"), e2 = W("se2");
  of[e1] = {{1, c, 1}};
  of[e2] = {{2, c, 2}};
  EXPECT_EQ(Prove(ListOf({e1, e2}), W("anyattr")), r[8]);
  EXPECT_EQ(recordTriples->Calls(), 1u);
}

TEST_F(RecordProof, OneTakenRingOverAllRecordsAndTheWalkLimit) {
  const UL a = W("ta"), b = W("tb"), e1 = W("te1"), e2 = W("te2");
  ruled = {b};
  rules[{1, b, 1}] = {{1, a, 1}};
  knownTriples = {{1, a, 1}};
  of[e1] = {{1, b, 1}};
  of[e2] = {{1, b, 1}};
  EXPECT_EQ(Prove(ListOf({e1, e2}), W("anyattr")), r[4]);
  EXPECT_EQ(premises->Calls(), 1u) << "the second record finds the triple taken";

  // the limit leaves a record for the next one
  StandIn shown(22818, 0.0);
  SetLit(242893, 2);
  const UL c = W("tc"), e3 = W("te3"), e4 = W("te4");
  of[e3] = {{1, a, 1}, {1, c, 1}};  // the second triple, without rule, is never reached
  of[e4] = {{2, c, 2}};              // the next record's first triple fails
  EXPECT_EQ(Prove(ListOf({e3}), W("anyattr")), r[4]);
  EXPECT_EQ(shown.Args(0)[0], 238857.0);
  EXPECT_EQ(Prove(ListOf({e3, e4}), W("anyattr")), r[8]);
}

TEST_F(TripleTest, ProofBothWays) {
  std::vector<std::vector<double>> calls;
  double first = 0;
  StandIn proof(23713, [&](const std::vector<double>& a) {
    calls.push_back(a);
    return calls.size() == 1 ? first : 55.0;
  });
  const std::vector<double> s = PlantSentinels({246087, 246112, 246137, 246202});
  UL Rs = ListOf({W("prs")}), B = ListOf({W("pb")}), c = ListOf({W("pc")});
  struct {
    double first, c;
    double want;
    size_t calls;
    const char* what;
  } const kCases[] = {
      {s[1], (double)c, s[1], 1, "settled by the first proof"},
      {7, s[2], 7, 1, "c the literal"},
      {7, (double)ListOf({}), 7, 1, "c empty"},
      {7, (double)c, 55, 2, "the other way round"},
  };
  for (const auto& k : kCases) {
    calls.clear();
    first = k.first;
    EXPECT_EQ(Call(23702, {(double)Rs, (double)B, k.c}), k.want) << k.what;
    EXPECT_EQ(oifret, (UL)k.want) << k.what;
    ASSERT_EQ(calls.size(), k.calls) << k.what;
    EXPECT_EQ(calls[0], (std::vector<double>{(double)Rs, (double)B, s[0], 206492}));
    if (k.calls == 2) EXPECT_EQ(calls[1], (std::vector<double>{(double)c, (double)Rs, s[3], 211418}));
  }
}

}  // namespace triple_proofs_test
