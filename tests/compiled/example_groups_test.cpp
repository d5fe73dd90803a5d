// Example groups matched against candidate records: the matcher's three
// records of an evaluated candidate, the outcomes that the level keeps from
// the records, the used-up marks of rules and candidates, a group walk that
// never meets its end answer; and the traced procedure's run record, its
// subjects, the candidate cut and the declarations.
#include <vector>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace example_groups_test {

constexpr UL kEnd = 97319, kUsed = 94702, kOutcome = 194034, kMatchedRules = 142620;
constexpr UL kRunRec = 142580, kRunValue = 108810, kRunClass = 143153;
constexpr UL kSubject = 135140, kKind = 108574, kMembers = 142858, kDeclared = 183260, kDeclaredList = 90818;

class ExampleGroupWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEnd, kUsed, kOutcome, kRunRec, kRunValue, kRunClass, kSubject, kKind, kMembers, kDeclared, 181023,
           90337, 101619, 98266, 97737});
    PlantRing(kMatchedRules, true);
    PlantRing(kDeclaredList, true);
    PlantRing(348622, true);
    PlantRing(359797, true);
    // sf20867
    SetLit(360804, 1);    // flag at start
    SetLit(361279, 2);    // the rule applies
    SetLit(361404, 3);    // group walk state at start
    SetLit(361779, 4);    // state that ends the walk
    SetLit(361904, 5);    // no group left
    SetLit(148397, 5);    // sf20686's end answer
    SetLit(362729, 6);    // group accepted
    SetLit(347323, 7);    // rules cover the candidate
    SetLit(347823, 4);    // state after a match
    SetLit(349073, 8);    // flag after a match
    skipOut = W("skipout");
    pairOut = W("pairout");
    noOut = W("noout");
    SetLit(351073, 100);  // level that skips the outcome below
    SetLit(351948, skipOut);
    SetLit(352573, 50);  // level that stores the pair alone
    SetLit(353198, pairOut);
    SetLit(339635, noOut);  // outcome that makes nothing below that level
    SetLit(362929, 8);   // flag that marks the rule used up
    g90695 = 0;
    x1 = W("rule1");
    x2 = W("rule2");
    y1 = W("cand1");
    y2 = W("cand2");
    o = W("outcome");
    a = ListOf({W("g1"), kEnd, W("g2"), kEnd});
  }
  UL x1 = 0, x2 = 0, y1 = 0, y2 = 0, o = 0, a = 0, skipOut = 0, pairOut = 0, noOut = 0;

  // The callees of the matcher: every rule applies to every candidate, the
  // second group is accepted with one binding, the rules used cover every
  // candidate, and y's verb gives `outcome`.
  struct MatcherStandIns {
    MatcherStandIns(UL accept, double outcome)
        : applies(20698, 2.0),
          judge(20663,
                [accept](const std::vector<double>& g) {
                  std::vector<UL> group = Elems(CodeOf(g[0]));
                  sfClearRing(g[2]);
                  if (group.empty() || group[0] != accept) return 0.0;
                  sfApndVal(accept, g[2]);
                  sfApndVal(accept, g[2]);
                  return 6.0;
                }),
          names(20765, 0.0),
          cover(20720, 7.0),
          verb(20670, outcome),
          p(20739, 0.0),
          q(20747, 0.0) {}
    StandIn applies, judge, names, cover, verb, p, q;
  };
};

TEST_F(ExampleGroupWords, MatcherRecordsAnEvaluatedCandidateThreeWays) {
  const UL rules = ListOf({x1}), cands = ListOf({y1});
  const UL d = Obj(), e = ListOf({W("old")}), f = ListOf({});
  MatcherStandIns s(W("g2"), (double)o);
  const WordMarks before = Marks();
  sf20867(a, rules, cands, d, e, f);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(s.judge.Calls(), 2u) << "the first group is refused, the second accepted";
  ASSERT_EQ(s.verb.Calls(), 1u);
  EXPECT_EQ(CodeOf(s.verb.Args(0)[1]), y1);
  const std::vector<UL> P = Elems(e), Q = Elems(f);
  ASSERT_EQ(P.size(), 1u) << "e was emptied first";
  ASSERT_EQ(Q.size(), 1u);
  EXPECT_EQ(CodeOf(s.p.Args(0)[1]), y1);
  EXPECT_EQ(CodeOf(s.p.Args(0)[2]), o);
  EXPECT_EQ(CodeOf(s.p.Args(0)[3]), P[0]);
  EXPECT_EQ(CodeOf(s.q.Args(0)[2]), Q[0]);
  EXPECT_EQ(ValuesOf(Q[0], kOutcome), std::vector<UL>{o});
  EXPECT_EQ(ValuesOf(d, y1), std::vector<UL>{o});
  EXPECT_EQ(Elems(rules), std::vector<UL>{x1}) << "the caller's rings are only copied";
  EXPECT_EQ(Elems(cands), std::vector<UL>{y1});
  // What the matcher keeps is the two records and the outcome triples;
  // taken away, they leave the history entries of the two records and the
  // emptied ring e one cell shorter.
  Del(Q[0], kOutcome, o);
  Del(d, y1, o);
  sfClearRing(e);
  sfClearRing(f);
  sfFreeIfEmpty(P[0]);
  sfFreeIfEmpty(Q[0]);
  EXPECT_TRUE(LeftAsFound(before, 2 - 1));
}

TEST_F(ExampleGroupWords, TheLevelDecidesWhatAnOutcomeLeaves) {
  struct {
    double level;
    UL outcome;
    bool records, pair;
    const char* what;
  } const kCases[] = {
      {0, o, true, true, "below both levels any other outcome makes the records"},
      {0, noOut, false, false, "below them the no-outcome literal makes nothing"},
      {60, pairOut, false, true, "at the pair level that outcome leaves the triple alone"},
      {60, 90337, false, true, "and so does the met word"},
      {60, noOut, true, true, "at the pair level the no-outcome literal makes records"},
      {120, skipOut, false, false, "at the skip level the skip outcome leaves nothing"},
      {120, 90337, false, false, "and neither does the met word"},
  };
  for (const auto& k : kCases) {
    g90695 = k.level;
    const UL out = k.outcome;
    const UL d = Obj(), e = ListOf({}), f = ListOf({});
    MatcherStandIns s(W("g1") /* found by spelling: the same word */, (double)out);
    sf20867(a, ListOf({x1}), ListOf({y1}), d, e, f);
    EXPECT_EQ(Elems(e).size(), k.records ? 1u : 0u) << k.what;
    EXPECT_EQ(Elems(f).size(), k.records ? 1u : 0u) << k.what;
    EXPECT_EQ(ValuesOf(d, y1).size(), k.pair ? 1u : 0u) << k.what;
    EXPECT_TRUE(ScratchRegister().empty()) << k.what;
  }
}

TEST_F(ExampleGroupWords, UsedUpRulesAndCandidatesArePassedOver) {
  // x1 stands twice among the rules; once it has accepted a group its second
  // place is used up. The rules used cover y1 alone: y1, evaluated under x1,
  // is passed over by x2, which is still asked about y2.
  MatcherStandIns s(W("g1"), (double)o);
  const UL only = y1;
  StandIn cover(20720, [only](const std::vector<double>& g) { return CodeOf(g[1]) == only ? 7.0 : 0.0; });
  sf20867(a, ListOf({x1, x1, x2}), ListOf({y1, y2}), Obj(), ListOf({}), ListOf({}));
  std::vector<std::pair<UL, UL>> asked;
  for (UL i = 0; i < s.applies.Calls(); i++)
    asked.push_back({CodeOf(s.applies.Args(i)[0]), CodeOf(s.applies.Args(i)[1])});
  EXPECT_EQ(asked, (std::vector<std::pair<UL, UL>>{{x1, y1}, {x1, y2}, {x2, y2}}));
  EXPECT_EQ(s.verb.Calls(), 1u);
}

TEST_F(ExampleGroupWords, AGroupWalkThatNeverMeetsItsEndStops) {
  // The end answer of the group copier is not the no-group literal: the walk
  // would run on past the ring's head for ever. It stops after one turn
  // more than the example ring has cells.
  SetLit(148397, 12);
  MatcherStandIns s(W("none"), (double)o);
  sf20867(a, ListOf({x1}), ListOf({y1}), Obj(), ListOf({}), ListOf({}));
  EXPECT_EQ(s.judge.Calls(), Elems(a).size() + 2);
  EXPECT_EQ(s.verb.Calls(), 0u);
  EXPECT_TRUE(ScratchRegister().empty());
}

class ExampleGroupRuns : public ExampleGroupWords {
 protected:
  void SetUp() override {
    ExampleGroupWords::SetUp();
    SetLit(360192, 1000);  // levels: none of the optional steps runs at level 0
    SetLit(362067, 1000);
    SetLit(349347, 1000);
    SetLit(353293, 1000);
    SetLit(346372, 1000);
    SetLit(357749, 1000);
    SetLit(345747, 1000);
    SetLit(349497, 21);  // no record
    SetLit(360347, 22);
    SetLit(361139, 23);
    SetLit(351847, 24);
    SetLit(344572, 31);  // the cut of no domain
    SetLit(361776, 32);
    SetLit(362843, 33);
    SetLit(361818, 34);
    SetLit(360862, 41);  // declare nothing
    SetLit(352163, 1);
    SetLit(351853, 1);
    SetLit(344917, 0);
    SetLit(357192, 0);  // no single subject
    g90214 = 0;
    g90030 = g90637 = g90623 = 0;
    sub1 = W("sub1");
    sub2 = W("sub2");
    decl = W("declared");
  }
  UL sub1 = 0, sub2 = 0, decl = 0;
  // An object whose 97737 holds a record.
  static UL Holder() {
    UL f = Obj();
    Put(f, 97737, Obj());
    return f;
  }

  // The callees of the procedure: subjects sub1 and sub2; candidates for sub1
  // alone; the first declaration list gives `decl` with 1.
  struct RunStandIns {
    RunStandIns(UL s1, UL s2, UL cand, UL word)
        : review(25338, 0.0),
          subjects(23362,
                   [s1, s2](const std::vector<double>& g) {
                     sfClearRing(g[2]);
                     sfApndVal(s1, g[2]);
                     sfApndVal(s2, g[2]);
                     return g[2];
                   }),
          trace(25018, 0.0),
          candidates(23281,
                     [s1, cand](const std::vector<double>& g) {
                       sfClearRing(g[3]);
                       if (CodeOf(g[0]) == s1) sfApndVal(cand, g[3]);
                       return 0.0;
                     }),
          traces(25011, 0.0),
          keep(23547, 0.0),
          cls(23491, 22.0),
          cut(24987, 0.0),
          matcher(20867, 0.0),
          lists(20773, 0.0),
          match(23272, 0.0),
          declare(23263,
                  [word](const std::vector<double>& g) {
                    if (CodeOf(g[2]) != 348622) return 0.0;
                    sfClearRing(g[4]);
                    sfApndVal(word, g[4]);
                    return 1.0;
                  }),
          message(22818, 0.0),
          last(27601, 0.0) {}
    StandIn review, subjects, trace, candidates, traces, keep, cls, cut, matcher, lists, match, declare, message, last;
  };
};

TEST_F(ExampleGroupRuns, RunRecordSubjectsAndDeclarations) {
  const UL owner = Obj(), f = Holder(), cand = W("cand");
  const UL b = ListOf({W("g1"), kEnd, W("g2")});
  Put(101619, 98266, x1);
  RunStandIns s(sub1, sub2, cand, decl);
  const double C = sf20875(owner, b, 777, 0, Obj(), f, 0);
  EXPECT_TRUE(ScratchRegister().empty());
  const std::vector<UL> N = ValuesOf(owner, kRunRec);
  ASSERT_EQ(N.size(), 1u);
  EXPECT_EQ(ValuesOf(N[0], kRunClass), std::vector<UL>{CodeOf(C)});
  EXPECT_EQ(ValuesOf(N[0], kRunValue), std::vector<UL>{777});
  const std::vector<UL> S = ValuesOf(CodeOf(C), kMembers);
  ASSERT_EQ(S.size(), 1u) << "a subject without candidates gets no pair record";
  EXPECT_EQ(ValuesOf(S[0], kSubject), std::vector<UL>{sub1});
  EXPECT_EQ(ValuesOf(S[0], kKind), std::vector<UL>{181023});
  ASSERT_EQ(s.matcher.Calls(), 1u);
  const std::vector<double>& m = s.matcher.Args(0);
  EXPECT_EQ(CodeOf(m[3]), S[0]);
  ASSERT_EQ(s.cut.Calls(), 1u);
  EXPECT_EQ(s.cut.Args(0)[1], 31);
  EXPECT_EQ(ValuesOf(sub1, kDeclared), std::vector<UL>{decl});
  EXPECT_EQ(Elems(kDeclaredList), std::vector<UL>{decl});
  EXPECT_EQ(s.message.Calls(), 0u);
}

TEST_F(ExampleGroupRuns, TheExampleCopyEndsItsLastGroup) {
  const UL b = ListOf({W("g1"), kEnd, W("g2")});
  RunStandIns s(sub1, sub2, W("cand"), decl);
  std::vector<UL> seen;
  StandIn matcher(20867, [&](const std::vector<double>& g) {
    seen = Elems(CodeOf(g[0]));
    return 0.0;
  });
  sf20875(Obj(), b, 0, 0, Obj(), Holder(), 0);
  EXPECT_EQ(seen, (std::vector<UL>{W("g1"), kEnd, W("g2"), kEnd}));
  EXPECT_EQ(Elems(b).size(), 3u) << "the caller's ring is unchanged";
  EXPECT_EQ(s.message.Calls(), 1u) << "no rule records: the message, and the run goes on";
  EXPECT_EQ(s.message.Args(0)[0], 362942);
}

TEST_F(ExampleGroupRuns, CutByLevelDomainOrSubDomainAndNoDeclarations) {
  struct {
    double level, domain, sub, noDeclare, cut;
    bool declared;
  } const kCases[] = {
      {0, 236501, 0, 0, 32, true},   {0, 236621, 90631, 0, 33, true}, {0, 1, 90631, 0, 34, true},
      {1000, 236501, 0, 0, 0, true}, {0, 1, 0, 41, 31, false},
  };
  SetLit(349258, 0);
  for (const auto& k : kCases) {
    g90695 = k.level;
    g90637 = k.domain;
    g90623 = k.sub;
    g90030 = k.noDeclare;
    const UL sub = W(("s" + std::to_string((int)k.cut) + (k.declared ? "y" : "n")).c_str());
    RunStandIns s(sub, sub2, W("cand"), decl);
    StandIn more(26882, 0.0), order(24964, 0.0), widen(27288, 0.0), one(24892, 0.0);
    sf20875(Obj(), ListOf({}), 0, 0, Obj(), Holder(), 0);
    ASSERT_EQ(s.cut.Calls(), 1u);
    EXPECT_EQ(s.cut.Args(0)[1], k.cut) << k.level << " " << k.domain << " " << k.sub;
    EXPECT_EQ(s.lists.Calls(), k.declared ? 1u : 0u);
    EXPECT_EQ(ValuesOf(sub, kDeclared).size(), k.declared ? 1u : 0u);
  }
}

}  // namespace example_groups_test
