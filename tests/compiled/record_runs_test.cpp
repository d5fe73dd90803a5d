// Knowledge records run as sentences: the pairs of verb attributes (or the
// second kind, or the first kind) each run as a sentence of its members'
// values and its verb; check mode lists every verb attribute with its result
// and fails the verdict on a result that neither agrees with the record's
// value nor leads to it; the candidate-issuing and composite verb attributes;
// the record without a verb or kind. The alternatives tried on copies, and a
// record derived from a pattern through a key record.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "record_section_fixture.h"

namespace record_runs_test {

constexpr UL kClassAtr = 489679, kVerbClass = 108574, kMembersAtr = 480759, kVerbAtr = 154831;
constexpr UL kSecondKind = 108596, kIssues = 483942, kComposite = 499776, kAlternatives = 100551;
constexpr UL kYes = 10802, kNo = 90337, kFailed = 134868, kAlsoYes = 103510;

class RecordRuns : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kClassAtr, kVerbClass, kMembersAtr, kVerbAtr, kSecondKind, kIssues, kComposite, kAlternatives, 214875,
           89063, 88735, 94702, 135140, 175523, 550958, 135113, 223670, 98266});
    MarkListRing(89063);
    SetLit(10289, 1);
    // single mode 2 answers the last result; pair mode 3 is check mode and
    // answers the verdict
    PlantZeros({547150, 546972, 546842, 549350, 551011, 170166, 170109, 167188});
    SetLit(543709, 2);
    SetLit(543825, 2);
    SetLit(542143, 3);
    SetLit(550819, 3);
    SetLit(543990, 3);
    SetLit(543239, Sentinel(1));
    SetLit(549218, Sentinel(2));
    for (UL c : {543154u, 549282u, 546292u, 543399u}) SetLit(c, Sentinel(3));
    minus_ = Def("minus", 5, "( a varin ) ( b varin ) ( a arg1 setq ) ( b arg2 setq ) ( ( b a sub ) ret )");
    m1_ = W("first");
    m2_ = W("second");
    sfDeclNumAtr(m1_);
    sfDeclNumAtr(m2_);
    // the verb attribute of the sentence second - first
    sentence_ = VerbAttr();
    Put(sentence_, kMembersAtr, m1_);
    Put(sentence_, kMembersAtr, m2_);
    Put(sentence_, kVerbAtr, minus_);
  }
  static UL VerbAttr() {
    UL e = Obj();
    Put(e, kClassAtr, kVerbClass);
    return e;
  }
  // A record with its numbers 3 and 10.
  UL Record() {
    UL a = Obj();
    PutNum(a, m1_, 3);
    PutNum(a, m2_, 10);
    return a;
  }
  // A composite verb attribute (its result comes from the stand-in).
  static UL Composite() {
    UL e = VerbAttr();
    Put(e, kComposite, Obj());
    return e;
  }
  static void Warm(UL a) {
    double b = sMakeRing();
    sf32623(a, b);
    sfClearRing(b);
  }
  UL minus_ = 0, m1_ = 0, m2_ = 0, sentence_ = 0;
};

TEST_F(RecordRuns, CheckModeListsEveryPairAndGivesTheVerdict) {
  double answer = 0;
  StandIn composite(32674, [&](const std::vector<double>&) { return answer; });
  struct Case {
    double r;
    UL v;
    double verdict;
  } cases[] = {
      {kYes, kAlsoYes, kYes},    // both positive
      {kNo, kFailed, kYes},      // both negative
      {kYes, kNo, kFailed},      // they differ
      {kFailed, kYes, kFailed},
      {Sentinel(3), kNo, kYes},  // the cells of the signs count too
  };
  for (const Case& c : cases) {
    UL a = Record(), e = Composite();
    Put(a, e, c.v);
    answer = c.r;
    double b = sMakeRing();
    EXPECT_EQ(Checked([&] { return sf32623(a, b); }, 2), c.verdict) << c.v;
    EXPECT_EQ(ElemsOf(b), (std::vector<UL>{e, CodeOf(c.r)}));
    EXPECT_EQ(g88723, c.r);
  }
  // the memo ring is emptied before each composite run, with the record's
  // four values handed on
  UL a = Record(), e = Composite();
  Put(a, e, kYes);
  Put(a, 135140, 77);
  AppendToRing(5, 88735);
  answer = kYes;
  double b = sMakeRing();
  sf32623(a, b);
  EXPECT_TRUE(Elems(88735).empty());
  EXPECT_EQ(composite.Args(composite.Calls() - 1), (std::vector<double>{(double)e, 77, 0, 0, 0}));
}

TEST_F(RecordRuns, SentencesRunInPairOrder) {
  StandIn composite(32674, (double)kYes);
  UL a = Record(), c = Composite();
  Put(a, sentence_, kYes);
  Put(a, c, kYes);
  Put(a, m1_, 9);  // not a verb attribute: no pair of its own (the number is 3)
  Warm(a);
  double b = sMakeRing();
  // second - first = 7, which the record's value neither is nor leads to
  EXPECT_EQ(sf32623(a, b), kFailed);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(ElemsOf(b).size(), 4u);
  EXPECT_EQ(ElemsOf(b)[0], sentence_);
  EXPECT_EQ(ElemsOf(b)[2], c);
  EXPECT_EQ(g88723, kYes);
}

TEST_F(RecordRuns, SecondKindOrFirstKindRunsOneSentence) {
  UL a = Record();
  Put(a, kSecondKind, sentence_);
  Warm(a);
  Warm(a);  // the interpreter's first runs may take cells of their own
  double b = sMakeRing();
  // single mode answers the last result and lists nothing
  EXPECT_EQ(Checked([&] { return sf32623(a, b); }), 7);
  EXPECT_TRUE(ElemsOf(b).empty());
  // no verb attribute pairs: the first kind with the yes word, in pair mode
  // (the second kind's cells both hold 0): the result 7 fails the verdict
  UL k = Record();
  Put(k, kVerbClass, sentence_);
  EXPECT_EQ(Checked([&] { return sf32623(k, b); }, 2), kFailed);
  EXPECT_EQ(ElemsOf(b), (std::vector<UL>{sentence_, 7}));
  EXPECT_EQ(g88723, 7);
}

TEST_F(RecordRuns, NoKindAndNoVerbAreReported) {
  StandIn shown(22818, 0.0);
  double b = sMakeRing();
  UL a = Record();
  EXPECT_EQ(Checked([&] { return sf32623(a, b); }), kFailed);
  EXPECT_EQ(g88723, Sentinel(1));
  // a verb attribute without a verb: the pairs after it are not run
  UL e = VerbAttr(), c = Composite();
  StandIn composite(32674, (double)kYes);
  UL r = Record();
  Put(r, e, kYes);
  Put(r, c, kYes);
  g88723 = 5;
  EXPECT_EQ(Checked([&] { return sf32623(r, b); }), Sentinel(2));
  EXPECT_EQ(composite.Calls(), 0u);
  EXPECT_EQ(g88723, 5);
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(shown.Args(0)[0], 543115);
  EXPECT_EQ(shown.Args(1)[0], 550794);
}

TEST_F(RecordRuns, CandidateIssuingPairJoinsTheRunListOnce) {
  StandIn issue(32681, 0.0);
  UL e = VerbAttr();
  Put(e, kIssues, Obj());
  UL a = Record(), other = Obj();
  Put(a, e, kYes);
  g89965 = Obj();
  AppendToRing(other, 89063);
  double b = sMakeRing();
  EXPECT_EQ(sf32623(a, b), kYes);
  EXPECT_EQ(sf32623(a, b), kYes);
  EXPECT_EQ(Elems(89063), (std::vector<UL>{other, CodeOf(g89965)}));
  // the factor: the record's 214875, or cell 549350
  EXPECT_EQ(issue.Args(0), (std::vector<double>{g89965, (double)e, 0}));
  Put(a, 214875, 61);
  sf32623(a, b);
  EXPECT_EQ(issue.Args(2)[2], 61);
}

TEST_F(RecordRuns, AlternativesTriedOnCopies) {
  StandIn shown(22818, 0.0);
  SetLit(541889, Sentinel(10));
  SetLit(547956, Sentinel(11));
  SetLit(548049, Sentinel(12));
  PlantZeros({547981, 548000, 547961, 548022, 548066, 487327});
  for (UL c : {547986u, 548039u, 548044u}) SetLit(c, 5);
  SetLit(548013, kNo);
  SetLit(548034, 8);
  UL e = VerbAttr(), numeric = W("numalt"), q1 = Obj(), q2 = Obj();
  sfDeclNumAtr(numeric);
  for (UL q : {numeric, q1, q2}) Put(e, kAlternatives, q);
  UL a = Obj();
  Put(a, e, 4242);
  std::vector<UL> tried;
  double answer = 8;
  StandIn run(32623, [&](const std::vector<double>& args) {
    UL R = CodeOf(args[0]);
    for (UL q : {q1, q2})
      if (!ValuesOf(R, q).empty() && ValuesOf(R, e).empty()) tried.push_back(q);
    return answer;
  });
  // every alternative fails: both tried, the numeric one refused (each
  // copy leaves its cell in the store's list of new objects)
  EXPECT_EQ(Checked([&] { return sf33006(a, 0); }, 2), Sentinel(10));
  EXPECT_EQ(tried, (std::vector<UL>{q1, q2}));
  EXPECT_EQ(shown.Calls(), 2u);
  // the first that holds ends the search
  tried.clear();
  answer = kYes;
  EXPECT_EQ(Checked([&] { return sf33006(a, 0); }, 1), Sentinel(12));
  EXPECT_EQ(tried, (std::vector<UL>{q1}));
  // the original record is not changed
  EXPECT_EQ(ValuesOf(a, e), (std::vector<UL>{4242}));
}

TEST_F(RecordRuns, PatternFilledThroughAKeyRecord) {
  PlantZeros({545098, 547295, 547474, 544969, 487327});
  UL slot = W("slotatr"), plain = W("plainatr"), num = W("numslot"), src = W("srcatr");
  Put(slot, kClassAtr, 223670);
  sfDeclNumAtr(num);
  Put(num, kClassAtr, 223670);
  UL pattern = Obj(), key = Obj(), a = Obj();
  Put(pattern, slot, W("ph1"));
  Put(pattern, 135113, W("ph2"));
  Put(pattern, plain, W("ph1"));  // no slot: copied as it is
  PutNum(pattern, num, 1);
  Put(key, src, W("ph1"));
  Put(a, src, W("filled"));
  PutNum(a, num, 6);
  double R = sf32656(a, key, pattern);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(ValuesOf(CodeOf(R), slot), (std::vector<UL>{W("filled")}));
  EXPECT_EQ(ValuesOf(CodeOf(R), 135113), (std::vector<UL>{W("ph2")}));  // no key names ph2
  EXPECT_EQ(ValuesOf(CodeOf(R), plain), (std::vector<UL>{W("ph1")}));
  EXPECT_EQ(NumsOf(CodeOf(R), num), (std::vector<double>{6}));
  EXPECT_EQ(ValuesOf(pattern, slot), (std::vector<UL>{W("ph1")}));
  // a key record without attributes fills only the number slots
  UL R2 = CodeOf(sf32656(a, Obj(), pattern));
  EXPECT_EQ(ValuesOf(R2, slot), (std::vector<UL>{W("ph1")}));
  EXPECT_EQ(NumsOf(R2, num), (std::vector<double>{6}));
}

}  // namespace record_runs_test

namespace record_runs_test {

class MemberLinks : public RecordRuns {
 protected:
  void SetUp() override {
    RecordRuns::SetUp();
    Words({161949, 97737, 570069, 567898, 100296, 104685});
    PlantZeros({560630, 567789, 560023, 568053, 570504, 571810, 570294, 571961, 570558, 570983, 213392, 213111,
                213136, 213161});
    SetLit(570039, 1);
    SetLit(571133, 1);
    SetLit(567097, 1);
    SetLit(553238, Sentinel(20));
    SetLit(566473, Sentinel(21));
    SetLit(563121, Sentinel(22));
    SetLit(570683, Sentinel(23));
    SetLit(568194, Sentinel(24));
    SetLit(565747, 7);
    SetLit(558198, 8);
    SetLit(566912, 9);
    root_ = Obj();
    for (UL k : {W("kindm"), W("kindtwo"), W("kindthree"), W("kindother")}) members_.push_back(Member(k));
    for (UL x : members_) Put(root_, 104685, x);
  }
  // A member taking part, with a knowledge record of the kind.
  static UL Member(UL kind) {
    UL x = Obj(), k = Obj();
    Put(x, 161949, 161949);
    Put(x, 97737, k);
    Put(k, 108596, kind);
    return x;
  }
  UL root_ = 0;
  std::vector<UL> members_;
};

TEST_F(MemberLinks, LinksAndRequestRecords) {
  StandIn rootOf(18557, [this](const std::vector<double>&) { return (double)root_; });
  UL a = Obj();
  double kinds = ArgRing({W("kindtwo"), W("kindthree")});
  // no member of the kind: nothing stored
  EXPECT_EQ(Call(35319, {(double)a, (double)W("nokind"), 1, 2, kinds}), Sentinel(22));
  UL M = members_[0];
  EXPECT_EQ(sf35319(a, W("kindm"), W("cval"), 8, kinds), Sentinel(20));
  EXPECT_TRUE(ScratchRegister().empty());
  // the last member of a kind of the ring stays linked
  EXPECT_EQ(ValuesOf(M, 570069), (std::vector<UL>{members_[2]}));
  std::vector<UL> reqs = ValuesOf(M, 567898);
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(ValuesOf(reqs[0], 108596), (std::vector<UL>{W("kindtwo")}));
  EXPECT_EQ(ValuesOf(reqs[1], 108596), (std::vector<UL>{W("kindthree")}));
  EXPECT_EQ(ValuesOf(reqs[0], 135113), (std::vector<UL>{W("cval")}));
  EXPECT_TRUE(ValuesOf(reqs[0], 135140).empty());  // the none value
  // a ring no member's kind is in: nothing linked
  EXPECT_EQ(Call(35319, {(double)a, (double)W("kindm"), 1, 2, ArgRing({W("nokind")})}), Sentinel(23));
}

TEST_F(MemberLinks, LinkedMembersAndRequestsRun) {
  UL a = Obj(), bare = Obj();
  UL x = members_[1], req = Obj();
  Put(a, 570069, x);
  Put(a, 567898, req);
  std::vector<double> runs;
  double answer = 134868;
  StandIn run(32623, [&](const std::vector<double>& args) {
    runs.push_back(args[0]);
    return answer;
  });
  EXPECT_EQ(Call(35302, {(double)a}, 3), Sentinel(24));  // the outcome of x, a new triple
  EXPECT_EQ(runs, (std::vector<double>{First(x, 97737), (double)req}));
  EXPECT_EQ(ValuesOf(x, 100296), (std::vector<UL>{90337}));
  answer = 9;  // the negative cell
  sf35302(a);
  EXPECT_EQ(ValuesOf(x, 100296), (std::vector<UL>{90337}));
  answer = kYes;
  sf35302(a);
  EXPECT_EQ(ValuesOf(x, 100296), (std::vector<UL>{103510}));
  runs.clear();
  EXPECT_EQ(Call(35302, {(double)bare}), Sentinel(24));
  EXPECT_TRUE(runs.empty());
}

}  // namespace record_runs_test

namespace record_runs_test {

class ConditionRuns : public RecordRuns {
 protected:
  void SetUp() override {
    RecordRuns::SetUp();
    Words({88608, 554374, 209698, 151214, 181023});
    MarkListRing(88608);
    PlantZeros({556103, 556802, 556783, 551803, 487327});
    SetLit(552651, 7);
    SetLit(554624, 1);
    SetLit(550605, 2);
    SetLit(543256, 2);  // a failed condition stops the record's run
    SetLit(548682, Sentinel(30));
    n1_ = W("condone");
    n2_ = W("condtwo");
    kind_ = Obj();
    Put(kind_, 554374, n1_);
    Put(kind_, 554374, W("valone"));
    Put(kind_, 554374, n2_);
    Put(kind_, 554374, W("valtwo"));
    a_ = Obj();
    Put(a_, 108596, kind_);
    Put(a_, 135140, W("subj"));
  }
  UL n1_ = 0, n2_ = 0, kind_ = 0, a_ = 0;
};

TEST_F(ConditionRuns, OneConditionRecord) {
  SetLit(556103, W("subj"));  // the subject is the none value: left out
  Put(a_, 135113, W("sec"));
  UL r = CodeOf(sf33850(a_, n1_, W("valone")));
  EXPECT_TRUE(ValuesOf(r, 135140).empty());
  EXPECT_EQ(ValuesOf(r, 135113), (std::vector<UL>{W("sec")}));
  EXPECT_EQ(ValuesOf(r, 108574), (std::vector<UL>{181023}));
  EXPECT_EQ(ValuesOf(r, n1_), (std::vector<UL>{W("valone")}));
}

TEST_F(ConditionRuns, UnmetConditionsRunFirst) {
  // a condition holds when its record's run gives its value; the second
  // gives another word until the later stage
  bool later = false;
  std::vector<double> runOfA;
  double stageAnswer = kYes;
  StandIn run(32623, [&](const std::vector<double>& args) -> double {
    UL r = CodeOf(args[0]);
    if (r == a_) {
      runOfA.push_back(1);
      return kYes;
    }
    if (!ValuesOf(r, n1_).empty()) return W("valone");
    return later ? stageAnswer : (double)W("notyet");
  });
  StandIn show(32752, [&](const std::vector<double>&) {
    later = true;
    return 0.0;
  });
  UL p = Obj();
  Put(209698, 151214, p);
  EXPECT_EQ(sf33860(a_), Sentinel(30));
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(show.Calls(), 1u);
  EXPECT_EQ(runOfA.size(), 1u);
  std::vector<UL> kept = Elems(88608);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ValuesOf(kept[0], n2_), (std::vector<UL>{W("valtwo")}));
  EXPECT_EQ(ValuesOf(209698, 151214), (std::vector<UL>{p}));
  // a failing condition stops the record's own run; the list's old records go
  // (the record of the last call is deleted as the new one is made: the
  // store holds as many cells as before)
  later = false;
  stageAnswer = kNo;
  WordMarks before = Marks();
  size_t listed = Elems(RingListedObjs).size();
  EXPECT_EQ(sf33860(a_), Sentinel(30));
  // (the store's list of new objects keeps a cell for each record made)
  EXPECT_TRUE(LeftAsFound(before, (long)(Elems(RingListedObjs).size() - listed)));
  EXPECT_EQ(runOfA.size(), 1u);
  EXPECT_EQ(Elems(88608).size(), 1u);
  // every condition met: the record runs once, without the show step
  Del(kind_, 554374, n2_);
  Del(kind_, 554374, W("valtwo"));
  EXPECT_EQ(sf33860(a_), Sentinel(30));
  EXPECT_EQ(runOfA.size(), 2u);
  EXPECT_EQ(show.Calls(), 2u);
  // no second kind: nothing runs, the process list is back
  UL bare = Obj();
  EXPECT_EQ(Call(33860, {(double)bare}), Sentinel(30));
  EXPECT_EQ(runOfA.size(), 2u);
  EXPECT_EQ(ValuesOf(209698, 151214), (std::vector<UL>{p}));
}

TEST_F(ConditionRuns, SingleElementHandedOnAsARing) {
  std::vector<UL> seen;
  StandIn inner(32934, [&](const std::vector<double>& a) {
    seen = ElemsOf(a[1]);
    return 42.0;
  });
  EXPECT_EQ(Call(32944, {1, (double)a_, 3, 4}), 42);
  EXPECT_EQ(seen, (std::vector<UL>{a_}));
  EXPECT_EQ(inner.Args(0)[2], 3);
}

}  // namespace record_runs_test
