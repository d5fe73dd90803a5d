// Rule records, their source copies, situation records, two-step plans, the
// fixed rule and its registration, and the membership test.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace rule_records_test {

constexpr UL kMember = 97837, kCondition = 162909, kPrior = 98162, kSource = 184985;
constexpr UL kSubject = 135140, kStep = 135113, kKind = 108574, kDef = 108596, kVerb = 154831;

class RuleRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kMember, kCondition, kPrior, kSource, 333184, 108911, 307681, 315153, 125306, 94253, 148287,
           98686, kSubject, kStep, kKind, kDef, kVerb, 181023, 329071, 335986, 335992, 335998, 321352, 337233,
           341242, 313674, 108423, 310804, 311429, 101006, 330994, 332881, 334786, 293431, 211000});
    g90695 = 0;
    g90229 = 0;
  }
  void TearDown() override {
    g90695 = 0;
    g90229 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(RuleRecords, RuleRecordKeepsTheMembersItsConditionLeaves) {
  UL keepAll = W("keepAll"), self = W("selfCond"), noCond = W("noCond"), plain = W("plainCond");
  UL count = W("countWord");
  SetLit(330328, W("noTest"));
  SetLit(332705, self);
  SetLit(334455, keepAll);
  SetLit(328822, noCond);
  SetLit(332684, count);
  SetLit(335830, 4);
  SetLit(334258, 0);         // the copy is never none here
  SetLit(335479, 0);         // level 0 reaches the plain limit: no holder step
  SetLit(335036, 1);         // below the registry level
  UL src = Obj(), m1 = Obj(), m2 = Obj(), p1 = Obj(), copy = Obj();
  UL flagged = Obj();
  Put(flagged, 98686, 98686);
  double members = ListOf({m1, m2}), priors = ListOf({p1});
  StandIn copier(27466, (double)copy);
  // the condition matches m1 only
  StandIn matches(22772, [&](const std::vector<double>& a) { return a[1] == m1 ? 1.0 : 0.0; });
  struct Case {
    UL d;
    std::vector<UL> kept;
    UL cond;  // 0: none stored
    double condAsked;
  } cases[] = {
      {keepAll, {m1, m2}, keepAll, 0},  // every member, no test
      {plain, {m2}, plain, plain},      // the matched member is left out
      {flagged, {m2}, self, self},      // a self-flagged condition becomes the literal first
      {noCond, {m2}, 0, noCond},
  };
  for (const Case& c : cases) {
    size_t asked = matches.Calls();
    // 94253 stands under two attributes of N: its ring holds one back-link
    // to N
    long stored = kNewRing + kAtr + (long)c.kept.size() * kVal + (c.cond ? kTriple : 0) + kTriple +
                  4 * kTriple - 1 + kTriple;
    double N = Checked([&] { return sf22650(src, members, priors, c.d); }, stored);
    EXPECT_EQ(ValuesOf(N, kMember), c.kept);
    EXPECT_EQ(ValuesOf(N, kCondition), c.cond ? std::vector<UL>{c.cond} : std::vector<UL>{});
    EXPECT_EQ(ValuesOf(N, kPrior), std::vector<UL>{p1});
    EXPECT_EQ(First(N, 333184), 125306);
    EXPECT_EQ(First(N, 108911), count);
    EXPECT_EQ(First(N, 307681), 94253);
    EXPECT_EQ(First(N, 315153), 94253);
    EXPECT_EQ(First(N, kSource), copy);
    if (c.condAsked != 0) {
      ASSERT_EQ(matches.Calls(), asked + 2);
      EXPECT_EQ(matches.Args(asked)[0], c.condAsked);
      EXPECT_EQ(matches.Args(asked)[2], 4);
    } else {
      EXPECT_EQ(matches.Calls(), asked);
    }
  }
}

TEST_F(RuleRecords, RuleRecordRegistersAndAddsHolderEntriesByLevel) {
  SetLit(330328, 0), SetLit(334455, 0), SetLit(328822, 0), SetLit(334258, 0);
  SetLit(332684, W("countWord"));
  SetLit(335479, 5);  // level 0: the holder step runs
  SetLit(335036, 0);  // and so does the registry
  UL skipKind = W("skipKind");
  SetLit(332508, skipKind);
  SetLit(336128, W("noHolder"));
  SetLit(337159, W("unmatched"));
  UL src = Obj(), pa = Obj(), pb = Obj(), holder = Obj();
  Put(pa, kKind, skipKind);
  double members = ListOf({}), priors = ListOf({pa, pb});
  StandIn copier(27466, 0.0);
  StandIn first(24123, (double)holder);
  StandIn match(24114, (double)W("unmatched"));
  StandIn entry(24092, 0.0);
  StandIn msg(22818, 0.0);
  StandIn reg(28545, 0.0);
  double N = Checked([&] { return sf22650(src, members, priors, 0); },
                     kNewRing + kAtr + 2 * kVal + 4 * kTriple - 1);
  // the prior record of the passed kind gets no entry
  ASSERT_EQ(entry.Calls(), 1u);
  EXPECT_EQ(entry.Args(0), (std::vector<double>{(double)holder, (double)pb}));
  EXPECT_EQ(msg.Args(0)[0], 335256);
  ASSERT_EQ(reg.Calls(), 1u);
  EXPECT_EQ(reg.Args(0)[0], N);
}

TEST_F(RuleRecords, CopyTakesTheFirstValueOfEachAttribute) {
  UL a = Obj(), colour = W("colour"), size = W("size");
  Put(a, colour, W("red"));
  Put(a, colour, W("blue"));
  Put(a, size, W("big"));
  double N = Checked([&] { return sf27466(a); }, kNewRing + 2 * kTriple);
  EXPECT_EQ(ValuesOf(N, colour), std::vector<UL>{W("red")});
  EXPECT_EQ(ValuesOf(N, size), std::vector<UL>{W("big")});
  EXPECT_EQ(Checked([&] { return sf28437(a); }, kNewRing + 2 * kTriple) != 0, true);
}

TEST_F(RuleRecords, SituationRecordFromPairs) {
  UL noStep = W("noStep"), subj = W("subj"), step = W("step1"), colour = W("colour"), red = W("red");
  SetLit(342465, noStep);
  struct Case {
    std::vector<UL> pairs;
    UL step;
    std::vector<std::pair<UL, UL>> has;
    long triples;
  } cases[] = {
      {{}, step, {}, 3},
      {{}, noStep, {}, 2},
      {{colour, red}, step, {{colour, red}}, 4},
      {{colour, red, W("size")}, step, {{colour, red}}, 4},  // the lone last attribute is left out
  };
  for (const Case& c : cases) {
    double ring = ListOf(c.pairs);
    double N = Checked([&] { return sf27921(subj, ring, c.step); }, kNewRing + c.triples * kTriple);
    EXPECT_EQ(First(N, kKind), 181023);
    EXPECT_EQ(First(N, kSubject), subj);
    EXPECT_EQ(ValuesOf(N, kStep), c.step == noStep ? std::vector<UL>{} : std::vector<UL>{step});
    for (auto [atr, v] : c.has) EXPECT_EQ(First(N, atr), v);
  }
}

TEST_F(RuleRecords, PlanChecksItsArgumentsFirst) {
  std::vector<double> s = PlantSentinels({339211, 329039, 341661, 342685, 332821});
  UL noA = W("noA"), noC = W("noC"), noB = W("noB"), noK = W("noK"), noS = W("noS");
  SetLit(339736, noA), SetLit(333590, noC), SetLit(325675, noB), SetLit(341286, noK), SetLit(342333, noS);
  SetLit(339936, 9), SetLit(339186, 9);
  UL a = Obj(), c = Obj(), subjNone = Obj();
  Put(a, kSubject, W("subj"));
  Put(c, kKind, W("kindRec"));
  Put(subjNone, kSubject, noS);
  UL cNoK = Obj();
  Put(cNoK, kKind, noK);
  StandIn msg(22818, 0.0);
  StandIn act(27754, 0.0);
  struct Case {
    double a, b, c;
    double want, message;
  } cases[] = {
      {(double)noA, 1, (double)c, s[0], 0},
      {(double)a, 1, (double)noC, s[1], 0},
      {(double)a, (double)noB, (double)c, s[2], 341836},
      {(double)a, 1, (double)cNoK, s[3], 342797},
      {(double)subjNone, 1, (double)c, s[4], 333159},
  };
  for (const Case& k : cases) {
    size_t shown = msg.Calls();
    EXPECT_EQ(Checked([&] { return sf27836(k.a, k.b, k.c, 0, 0); }), k.want);
    if (k.message != 0) {
      ASSERT_EQ(msg.Calls(), shown + 1);
      EXPECT_EQ(msg.Args(shown)[0], k.message);
    } else {
      EXPECT_EQ(msg.Calls(), shown);
    }
  }
  EXPECT_EQ(act.Calls(), 0u);
}

TEST_F(RuleRecords, PlanStampsEveryRecordWithTheStepReadLast) {
  PlantZeros({339736, 333590, 325675, 341286, 342333});
  // every stamp reads the step, and every second limit sets it
  for (UL c : {339936, 339186, 340221, 340846, 342233, 342872, 337161, 339016, 342516, 342135, 341846, 341496})
    SetLit(c, 0);
  g90695 = 1;
  UL verb = W("stepVerb");
  Put(337233, kVerb, verb);
  UL a = Obj(), subj = W("subj"), d = Obj(), e = Obj(), word = W("planWord");
  Put(a, kSubject, subj);
  UL c = Obj();
  Put(c, kKind, 181023);  // a situation record is its own kind record
  UL A1 = Obj(), x = Obj(), N1 = Obj(), N2 = Obj();
  StandIn act(27754, (double)A1);
  StandIn members(27940, 0.0);
  StandIn copy(21945, (double)x);
  std::vector<std::vector<UL>> ruleArgs;
  int rules = 0;
  StandIn rule(22650, [&](const std::vector<double>& v) {
    ruleArgs.push_back(Elems(CodeOf(v[1])));
    ruleArgs.push_back(Elems(CodeOf(v[2])));
    return (double)(rules++ == 0 ? N1 : N2);
  });
  // each read of the step gives the next step word; the global is left alone
  std::vector<UL> st;
  for (const char* n : {"st0", "st1", "st2", "st3", "st4", "st5", "st6"}) st.push_back(W(n));
  size_t reads = 0;
  StandIn part(28817, [&](const std::vector<double>&) { return (double)st.at(++reads); });
  g90229 = st[0];
  const long rec3 = kNewRing + 3 * kTriple;
  long kept = kTriple /* A1 */ + 5 * rec3 + (kNewRing + kTriple) + (kNewRing + 2 * kTriple) +
              2 * (kNewRing + 2 * kTriple) + 2 * kTriple /* N1, N2 */;
  double L2 = Checked([&] { return sf27836(a, word, c, d, e); }, kept);
  ASSERT_NE(L2, 0);
  EXPECT_EQ(First(L2, 329071), 329071);
  double P2 = First(L2, 321352);
  EXPECT_EQ(First(P2, 329071), 335998);
  EXPECT_EQ(First(P2, kVerb), verb);
  ASSERT_EQ(act.Calls(), 1u);
  // the action gets the source, subject, kind record (c itself), word and the saved step
  EXPECT_EQ(act.Args(0)[0], e);
  EXPECT_EQ(act.Args(0)[1], subj);
  EXPECT_EQ(act.Args(0)[2], c);
  EXPECT_EQ(act.Args(0)[3], word);
  EXPECT_EQ(act.Args(0)[4], st[0]);  // the step saved before the first read is set
  EXPECT_EQ(First(A1, 329071), 335986);
  // the second rule's priors: the copy of a and S3
  ASSERT_EQ(ruleArgs.size(), 4u);
  EXPECT_EQ(ruleArgs[2].size(), 1u);
  ASSERT_EQ(ruleArgs[3].size(), 2u);
  EXPECT_EQ(ruleArgs[3][0], x);
  UL S3 = ruleArgs[3][1];
  EXPECT_EQ(First(S3, kSubject), subj);
  // a stamp stores the current step, then sets the one it read
  EXPECT_EQ(First(S3, kStep), st[4]);
  EXPECT_EQ(First(N1, 315153), 148287);
  EXPECT_EQ(First(N2, 315153), 148287);
  // the global holds the step read last
  EXPECT_EQ(g90229, st[6]);
}

TEST_F(RuleRecords, FixedRuleAndItsRegistrationTakenBack) {
  SetLit(337234, W("ruleSource"));
  UL x = Obj();
  StandIn entries(21137, 0.0);
  StandIn rule(27208, 0.0);
  StandIn know(25371, (double)x);
  StandIn reg(27192, 0.0);
  PlantList(335612, {W("nameA"), W("nameB")});
  Checked([&] { return sf28186(); }, 4 * kTriple);
  EXPECT_EQ(First(332881, 101006), 334786);
  EXPECT_EQ(First(334786, 330994), 330994);
  EXPECT_EQ(First(293431, kSubject), 211000);
  EXPECT_EQ(First(293431, kKind), 334786);
  ASSERT_EQ(entries.Calls(), 1u);
  EXPECT_EQ(entries.Args(0)[0], 332881);
  EXPECT_EQ(rule.Args(0), (std::vector<double>{(double)W("ruleSource"), 293431, 337279}));
  EXPECT_EQ(reg.Args(0)[0], x);

  // a registration taken back, and one with no record
  SetLit(354264, W("noneRec"));
  UL g = Obj(), v = Obj(), bare = Obj();
  Put(g, 313674, v);
  sfDeclNumAtr(108423);  // the registration's number, as sf27192 stores it
  PutNum(g, 108423, 5);
  Put(310804, 311429, g);
  StandIn msg(22818, 0.0);
  // its two triples, its number attribute and g's own cell go
  Call(28394, {(double)g}, -2 * kTriple - (kNumAtr + kNumVal) - 1);
  EXPECT_TRUE(ValuesOf(g, 313674).empty());
  EXPECT_TRUE(ValuesOf(g, 108423).empty());
  EXPECT_TRUE(ValuesOf(310804, 311429).empty());
  EXPECT_TRUE(Freed(g));
  Put(bare, 313674, W("noneRec"));
  Checked([&] { return sf28394(bare); });
  EXPECT_EQ(msg.Args(0)[0], 354273);
  EXPECT_FALSE(Freed(bare));
}

TEST_F(RuleRecords, MembershipSetsTheConditionWord) {
  std::vector<double> s = PlantSentinels({341277, 341427});
  SetLit(341252, 1), SetLit(341342, 0);
  UL a = Obj(), w = W("member"), other = W("stranger");
  Put(a, 341242, w);
  EXPECT_EQ(Checked([&] { return sf27727(a, w); }), s[0]);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Checked([&] { return sf27727(a, other); }), s[1]);
  EXPECT_EQ(oifret, 0u);
}

}  // namespace rule_records_test
