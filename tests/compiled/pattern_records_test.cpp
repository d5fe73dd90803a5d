// Three-part pattern records: part records from triple rings, the choice of
// the best candidate pair, the folds of a group, the pairs common to the
// members of a group, the generalisation over a pair and the match-ratio
// test.
#include <string>
#include <vector>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace pattern_records_test {

constexpr UL kSubject = 135140, kKind = 108574, kPairKind = 181023, kSecond = 135113, kMembers = 98266;
constexpr UL kPart1 = 162909, kPart2 = 97837, kPart3 = 98162, kGenMark = 374834, kGenMark2 = 378234;

class PatternRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kSubject, kKind, kPairKind, kSecond, kMembers, kPart1, kPart2, kPart3, kGenMark, kGenMark2, 101006,
           378922, 371321});
    SetLit(10289, 1);
  }
  // A stand-in of the part comparison that fills C1, C2 and C3 with the
  // given numbers of cells for the pair (x, y) and answers 0.
  using Fill = std::function<std::vector<size_t>(UL x, UL y)>;
  static StandIn::Script Compare(Fill f) {
    return [f](const std::vector<double>& a) {
      std::vector<size_t> n = f(CodeOf(a[0]), CodeOf(a[1]));
      for (int k = 0; k < 3; ++k) {
        UL r = CodeOf(a[2 + k]);
        ClearRing(r);
        for (size_t i = 0; i < n[k]; ++i) AppendToRing(kPart1, r);
      }
      return 0.0;
    };
  }
};

TEST_F(PatternRecords, PatternRecordFromTripleRings) {
  std::vector<double> s = PlantSentinels({375690, 377027, 374936, 374974});
  SetLit(374343, 0);
  SetLit(371449, 0);
  SetLit(374565, 0);
  for (UL k : {373597u, 375009u, 371358u}) SetLit(k, 0);
  for (UL k : {375993u, 371236u}) SetLit(k, 100);
  SetLit(375313, 3);  // the third part takes two triples
  UL group = W("group"), subj = W("subj"), a1 = W("a1"), a2 = W("a2"), a3 = W("a3"), v = W("v");
  UL e1 = ListOf({}), e2 = ListOf({});
  // three empty rings of the lengths given: nothing made
  EXPECT_EQ(Checked([&] { return sf29306(group, e1, e2, ListOf({})); }, 1), s[0]);
  // only the third ring: one part under 98162; the subject cell is not used
  UL t3 = ListOf({subj, a1, v, 999999, a2, v});
  StandIn msg(22818, 0.0);
  // (the value v, held twice by the part, shares its back-link)
  double p = Checked([&] { return sf29306(group, e1, e2, t3); }, 2 * kNewRing + 5 * kTriple - 1);
  ASSERT_TRUE(Holds(CodeOf(p), kPart3, CodeOf(First(CodeOf(p), kPart3))));
  EXPECT_TRUE(ValuesOf(CodeOf(p), kPart1).empty());
  UL q = CodeOf(First(CodeOf(p), kPart3));
  EXPECT_TRUE(Holds(q, kKind, kPairKind));
  EXPECT_TRUE(Holds(q, kSubject, group));
  EXPECT_TRUE(Holds(q, a1, v));
  EXPECT_TRUE(Holds(q, a2, v));
  EXPECT_EQ(msg.Calls(), 0u);
  // a third triple reaches the limit: its message word and literal; what was
  // stored stays
  UL t3long = ListOf({subj, a1, v, subj, a2, v, subj, a3, v});
  EXPECT_EQ(Checked([&] { return sf29306(group, e1, e2, t3long); }, 2 * kNewRing + 5 * kTriple - 1), s[3]);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 376026);
}

TEST_F(PatternRecords, PartRecordTakesTheFirstSubjectsTriplesOnly) {
  std::vector<double> s = PlantSentinels({377763, 379296, 375267});
  SetLit(372498, 3);
  SetLit(378365, 0);
  SetLit(376482, 100);
  UL x = W("x"), y = W("y"), a1 = W("a1"), a2 = W("a2"), v = W("v"), word = W("second");
  UL shortRing = ListOf({x, a1});
  EXPECT_EQ(Checked([&] { return sf29376(word, shortRing); }), s[0]);
  UL t = ListOf({x, a1, v, y, a2, v, x, a2, v});
  double q = Checked([&] { return sf29376(word, t); }, kNewRing + 5 * kTriple - 1);
  EXPECT_TRUE(Holds(CodeOf(q), kSubject, x));
  EXPECT_TRUE(Holds(CodeOf(q), kSecond, word));
  EXPECT_TRUE(Holds(CodeOf(q), a1, v));
  EXPECT_TRUE(Holds(CodeOf(q), a2, v));
  EXPECT_EQ(ValuesOf(CodeOf(q), a2).size(), 1u);  // y's triple passed over
  // the second word left out when it is the literal of none
  double q2 = Checked([&] { return sf29376(s[1], t); }, kNewRing + 4 * kTriple - 1);
  EXPECT_TRUE(ValuesOf(CodeOf(q2), kSecond).empty());
  // sf29364 stores what sf29376 gives, a record or its literal
  UL o = W("o"), atr = W("atr");
  SetLit(379708, 7);
  // the literal is past the store: a value without a back-link
  EXPECT_EQ(Checked([&] { return sf29364(o, atr, shortRing, word); }, kTriple - 1), 7);
  EXPECT_EQ(First(o, atr), s[0]);
}

TEST_F(PatternRecords, BestPairIsTheFirstOfTheHighestScores) {
  std::vector<double> s = PlantSentinels({376565, 371794, 374591, 374441, 376634});
  // scores are compared as whole codes: the start and the scores of the
  // failed comparisons at 0, below every pair with common parts
  SetLit(376780, 0);
  SetLit(374148, 0);
  SetLit(374941, 0);
  SetLit(374891, 0);
  SetLit(374841, s[0]);
  SetLit(374416, s[1]);
  SetLit(374266, 0);
  SetLit(373613, 2);
  SetLit(376047, 3);
  UL x1 = W("x1"), x2 = W("x2"), y1 = W("y1"), y2 = W("y2");
  // (x1, y2) and (x2, y1) both score 3; the first met wins
  StandIn cmp(29262, Compare([=](UL x, UL y) -> std::vector<size_t> {
    if (x == x1 && y == y2) return {1, 1, 1};
    if (x == x2 && y == y1) return {0, 2, 1};
    return {1, 0, 1};
  }));
  UL a = ListOf({x1, x2}), b = ListOf({y1, y2}), d = ListOf({}), e = ListOf({}), f = ListOf({});
  EXPECT_EQ(Checked([&] { return sf29253(a, b, 2, d, e, f); }, 3), x1);
  EXPECT_EQ(Elems(d).size(), 1u);  // the common rings of (x1, y2) copied
  EXPECT_EQ(cmp.Args(4)[0], x1);   // compared once more, the chosen pair
  EXPECT_EQ(cmp.Args(4)[1], y2);
  // no pair scores above the start: no candidate
  StandIn none(29262, Compare([](UL, UL) -> std::vector<size_t> { return {0, 0, 0}; }));
  EXPECT_EQ(Checked([&] { return sf29253(a, b, 2, d, e, f); }), s[2]);
  EXPECT_EQ(Elems(d).size(), 1u);
}

TEST_F(PatternRecords, FoldOfAGroupWithoutMembersOrCandidates) {
  std::vector<double> s = PlantSentinels({372621, 374220, 371847, 374174, 376087, 374587, 372448});
  SetLit(374406, 0);
  SetLit(344062, 0);
  SetLit(374095, -7);
  SetLit(369546, 1);
  SetLit(372103, 2);
  SetLit(348737, -9);
  SetLit(375712, s[1]);  // the state of a member without candidates ends the fold
  UL group = W("group"), used = ListOf({}), made = ListOf({});
  StandIn cands(29233, 0.0);
  StandIn build(29306, s[4]);
  EXPECT_EQ(Checked([&] { return sf29287(group, used, made); }), s[0]);
  EXPECT_EQ(cands.Calls(), 0u);
  // a member whose candidates are all used
  UL m = W("m"), c = W("c");
  Put(group, kMembers, m);
  AppendToRing(c, used);
  StandIn fill(29233, [c](const std::vector<double>& a) {
    AppendToRing(c, CodeOf(a[1]));
    return 0.0;
  });
  EXPECT_EQ(Checked([&] { return sf29287(group, used, made); }), s[2]);
  EXPECT_EQ(Elems(used), (std::vector<UL>{c}));
  EXPECT_TRUE(Elems(made).empty());
}

TEST_F(PatternRecords, FoldsStopAtTheirCapWhenTheEndNeverComes) {
  std::vector<double> s = PlantSentinels({374174});
  SetLit(372551, 0);
  UL group = W("group");
  int calls = 0;
  StandIn fold(29287, [&calls, s](const std::vector<double>&) { return ++calls < 4 ? 1.0 : s[0]; });
  EXPECT_EQ(Checked([&] { return sf29295(group); }), 3);
  StandIn endless(29287, 1.0);
  EXPECT_EQ(Checked([&] { return sf29295(group); }), 10000);
  EXPECT_EQ(endless.Calls(), 10000u);
}

TEST_F(PatternRecords, CommonPairsOfTheMembersLeaveNumbersAndMarkedOut) {
  std::vector<double> s = PlantSentinels({377495, 377520, 377580, 377615, 377755, 380154, 379984, 380084, 380109});
  SetLit(375694, 0);
  SetLit(377725, 1);
  SetLit(378924, 5);
  UL group = W("group"), m1 = W("m1"), m2 = W("m2"), m3 = W("m3");
  UL colour = W("colour"), red = W("red"), size = W("size"), big = W("big"), weight = W("weight");
  UL secret = W("secret");
  sfDeclNumAtr(weight);
  Put(secret, 378922, 378922);
  for (UL m : {m1, m2}) {
    Put(m, colour, red);
    Put(m, secret, big);
    PutNum(m, weight, 3);
  }
  Put(m1, size, big);
  // m3: only a marked attribute and a number
  Put(m3, secret, red);
  PutNum(m3, weight, 4);
  // the pair filter keeps colour and size of m1
  UL pairs = ListOf({colour, red, weight, 3, secret, big, size, big});
  EXPECT_EQ(Checked([&] { return sf29324(pairs); }, -4), 5);
  EXPECT_EQ(Elems(pairs), (std::vector<UL>{colour, red, size, big}));
  UL members = ListOf({m1, m3, m2});
  StandIn common(26838, [](const std::vector<double>& a) {
    // C := the pairs of T that occur in P
    UL t = CodeOf(a[0]), p = CodeOf(a[1]), c = CodeOf(a[2]);
    ClearRing(c);
    std::vector<UL> T = Elems(t), P = Elems(p);
    for (size_t i = 0; i + 1 < T.size(); i += 2)
      for (size_t j = 0; j + 1 < P.size(); j += 2)
        if (T[i] == P[j] && T[i + 1] == P[j + 1]) {
          AppendToRing(T[i], c);
          AppendToRing(T[i + 1], c);
        }
    return 0.0;
  });
  EXPECT_EQ(Checked([&] { return sf29315(group, members); }, kTriple + kTriple + 2 * kVal), s[3]);
  EXPECT_TRUE(Holds(group, colour, red));
  EXPECT_TRUE(ValuesOf(group, size).empty());
  EXPECT_TRUE(ValuesOf(group, weight).empty());
  EXPECT_EQ(ValuesOf(group, kMembers), (std::vector<UL>{m1, m3, m2}));
  // members that share nothing: no pairs, no members
  UL g2 = W("g2"), n1 = W("n1"), n2 = W("n2");
  Put(n1, colour, red);
  Put(n2, colour, big);
  UL apart = ListOf({n1, n2});
  EXPECT_EQ(Checked([&] { return sf29315(g2, apart); }), s[4]);
  EXPECT_TRUE(ValuesOf(g2, kMembers).empty());
  // the entry: an empty ring answers before a is looked at
  UL none = ListOf({});
  StandIn common2(29315, s[8]);
  StandIn folds(29295, 42.0);
  EXPECT_EQ(Checked([&] { return sf29346(s[6], none); }), s[5]);
  EXPECT_EQ(Checked([&] { return sf29346(s[6], apart); }), s[7]);
  EXPECT_EQ(Checked([&] { return sf29346(g2, apart); }), 42);
  // holders, one per element
  SetLit(378404, 9);
  UL two = ListOf({n1, n2});
  EXPECT_EQ(Checked([&] { return sf29338(two); }, 2 * (kNewRing + kTriple)), 9);
  EXPECT_EQ(Objects(101006, n1).size(), 1u);
}

TEST_F(PatternRecords, GeneralisationComparesTheFirstMarkedOwnerWithTheOthers) {
  std::vector<double> s = PlantSentinels({378624, 376647, 377848});
  SetLit(376090, 2);
  SetLit(375185, 0);
  SetLit(378867, 100);
  SetLit(378681, -1);
  SetLit(366629, 1);
  SetLit(375529, 2);
  UL a = W("a"), word = W("word"), colour = W("colour"), red = W("red");
  // three part records of a that hold the pair, each owned under 98162
  std::vector<UL> owners;
  for (int k = 0; k < 4; ++k) {
    UL part = Obj(), owner = Obj();
    Put(part, kSubject, a);
    Put(part, colour, red);
    Put(owner, kPart3, part);
    if (k != 1) Put(owner, kGenMark, kGenMark);  // the second owner has no mark
    owners.push_back(owner);
  }
  StandIn cmp(29262, Compare([](UL, UL) -> std::vector<size_t> { return {1, 1, 1}; }));
  StandIn narrow(29280, 0.0);
  StandIn part(29364, 0.0);
  double p = Checked([&] { return sf29355(a, word, colour, red); }, kNewRing + 2 * kTriple);
  ASSERT_EQ(cmp.Calls(), 2u);
  EXPECT_EQ(cmp.Args(0)[0], owners[0]);
  EXPECT_EQ(cmp.Args(0)[1], owners[2]);
  EXPECT_EQ(cmp.Args(1)[0], owners[0]);
  EXPECT_EQ(cmp.Args(1)[1], owners[3]);
  EXPECT_TRUE(Holds(CodeOf(p), kGenMark2, kGenMark2));
  ASSERT_EQ(part.Calls(), 3u);
  EXPECT_EQ(part.Args(2)[1], kPart3);
  EXPECT_EQ(part.Args(2)[3], word);
  // a pair held by fewer marked owners than the least number
  SetLit(376090, 4);
  EXPECT_EQ(Checked([&] { return sf29355(a, word, colour, red); }), s[0]);
  // a pair of owners with no common third part
  SetLit(376090, 2);
  StandIn apart(29262, Compare([](UL, UL) -> std::vector<size_t> { return {1, 1, 0}; }));
  EXPECT_EQ(Checked([&] { return sf29355(a, word, colour, red); }), s[2]);
  // sf29425: each pair of the owned part records, once per part record
  SetLit(379875, 0);
  SetLit(380264, 6);
  UL lone = Obj();
  Put(lone, kSubject, a);
  Put(lone, W("size"), W("big"));  // no owner: contributes no pair
  StandIn gen(29355, 0.0);
  EXPECT_EQ(Checked([&] { return sf29425(a, word); }), 6);
  // every pair of each owned part record: its subject and the shared pair
  ASSERT_EQ(gen.Calls(), 8u);
  for (size_t k = 0; k < 8; k += 2) {
    EXPECT_EQ(gen.Args(k), (std::vector<double>{a, word, kSubject, a}));
    EXPECT_EQ(gen.Args(k + 1), (std::vector<double>{a, word, colour, red}));
  }
}

TEST_F(PatternRecords, MatchRatioFailsEarlyOrComparesTheShare) {
  std::vector<double> s = PlantSentinels({380759, 380764, 380790, 380800, 380810, 380820, 380863, 380881});
  for (UL c : {380754u, 380785u, 380805u, 380815u, 380875u}) SetLit(c, 0);
  SetLit(380835, 1);
  SetLit(380825, 3);    // three cells a triple
  SetLit(380830, 0.5);  // half the triples
  UL rec = W("rec"), subj = W("subj"), derived = W("derived"), a1 = W("a1"), v = W("v");
  auto fills = [&](std::vector<UL> mine, std::vector<UL> theirs) {
    return [=](const std::vector<double>& a) {
      UL r = CodeOf(a[1]);
      ClearRing(r);
      for (UL x : CodeOf(a[0]) == rec ? mine : theirs) AppendToRing(x, r);
      return 0.0;
    };
  };
  StandIn derive(28476, (double)derived);
  // the derived record has no triples: step 4, before any division
  {
    StandIn triples(23635, fills({subj, a1, v}, {}));
    StandIn match(29402, 0.0);
    oifret = 1;
    EXPECT_EQ(Checked([&] { return sf29388(rec); }), s[5]);
    EXPECT_EQ(oifret, 0u);
    EXPECT_EQ(match.Calls(), 0u);
  }
  struct Case {
    double matched, want;
    UL cond;
  } cases[] = {{1, s[6], 1}, {0, s[7], 0}};
  for (const Case& c : cases) {
    StandIn triples(23635, fills({subj, a1, v}, {subj, a1, v, subj, a1, v}));
    StandIn match(29402, c.matched);
    EXPECT_EQ(Checked([&] { return sf29388(rec); }), c.want);
    EXPECT_EQ(oifret, c.cond);
    EXPECT_EQ(match.Args(0)[3], 356892);
  }
  // no triples of its own
  StandIn empty(23635, fills({}, {}));
  EXPECT_EQ(Checked([&] { return sf29388(rec); }), s[0]);
}

}  // namespace pattern_records_test
