// Record copies, the chains of step objects below an object, the answers that
// move along or close a chain, the last-step tests and the removal of a chain.
#include "record_section_fixture.h"

namespace step_chains_test {

constexpr UL kEntries = 108930, kName = 100111, kValue = 100236, kNumber = 108842, kKind = 108596;
constexpr UL kLink = 104685, kRecordAtr = 97737, kExtra = 287974, kState = 100296, kTop = 299667;
constexpr UL kCount = 108491, kStepMark = 296933;
// Cutting the only link of an object frees the value cell with its back-link
// and the attribute cell; the object's back-link in the attribute's ring is
// left for the store's own sweep.
constexpr long kLastLinkCut = 3;

class StepChains : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kName, kValue, kNumber, kKind, kLink, kRecordAtr, kExtra, kState, kTop, kCount, kStepMark,
           105040, 104736, 126028, 133935, 129373, 112378, 148287, 296295, 297417, 300808, 90337, 103510,
           108574, 296364, 297340, 125878});
    for (UL a : {kNumber, kCount}) sfDeclNumAtr(a);
    SetLit(10289, 1);
  }
};

class RecordCopy : public StepChains {
 protected:
  void SetUp() override {
    StepChains::SetUp();
    SetLit(296432, 9001);  // a skipped name
    SetLit(296455, 1);     // no number: mode 1, read and stored as a word
    SetLit(296300, 2);
    SetLit(293753, 1);
    SetLit(295050, 1);
    SetLit(293490, 0);
    secret_ = W("secret");
  }
  UL secret_ = 0;
};

TEST_F(RecordCopy, EntriesAreCopiedAsWordsOrNumbersAndMarkedOnesLeftOut) {
  StandIn marks(19313, [this](const std::vector<double>& v) {
    oifret = v[0] == (double)secret_ ? 1 : 0;
    return 0.0;
  });
  UL a = Obj(), kind = W("rkind");
  Put(a, kKind, kind);
  PlantRecord(a, {{W("colour"), W("red")}, {secret_, W("hidden")}});
  UL n = Entry(a, W("weight"));
  PutNum(n, kNumber, 2.5);
  // the copy: its head, two entries (heads, names, a word and a number) and
  // its kind
  long kept = kNewRing + (kTriple + kVal) + 2 * kNewRing + 2 * kTriple + kTriple + kNumAtr + kNumVal + kTriple;
  UL N = (UL)Call(26914, {(double)a}, kept);
  std::vector<UL> es = ValuesOf(N, kEntries);
  ASSERT_EQ(es.size(), 2u);
  EXPECT_EQ(First(es[0], kName), (double)W("colour"));
  EXPECT_EQ(First(es[0], kValue), (double)W("red"));
  EXPECT_EQ(First(es[1], kName), (double)W("weight"));
  EXPECT_EQ(First(es[1], kNumber), 2.5);
  EXPECT_EQ(First(N, kKind), (double)kind);

  // all entries marked: no entries, the kind alone
  UL b = Obj();
  Put(b, kKind, kind);
  PlantRecord(b, {{secret_, W("x")}});
  UL M = (UL)Call(26914, {(double)b}, kNewRing + kTriple);
  EXPECT_TRUE(ValuesOf(M, kEntries).empty());
}

TEST_F(StepChains, SettingANamedEntryAcrossRecordsTakesZeroForMissingValues) {
  SetLit(297577, 0);
  SetLit(296358, 1);  // mode 1: values by position
  StandIn set(26930, 0.0);
  UL V = ListOf({W("v1"), W("v2")});
  UL Q = ListOf({Obj(), Obj(), Obj()});
  Call(26922, {(double)W("name"), (double)V, 1, (double)Q});
  ASSERT_EQ(set.Calls(), 3u);
  EXPECT_EQ(set.Args(0)[2], (double)W("v1"));
  EXPECT_EQ(set.Args(1)[2], (double)W("v2"));
  EXPECT_EQ(set.Args(2)[2], 0.0) << "fewer values than records";
  EXPECT_EQ(set.Args(2)[3], 1.0);
}

TEST_F(StepChains, ANamedEntryIsChangedOrAdded) {
  SetLit(296476, 1);
  SetLit(297386, 9100);  // the lookup's none answer
  SetLit(297391, 1);     // mode 1: the word value
  SetLit(297396, 9100);  // a missing entry is added
  SetLit(297401, 1);
  UL a = Obj();
  UL e = PlantRecord(a, {{W("colour"), W("red")}})[0];
  StandIn look(18780, [&](const std::vector<double>& v) { return v[2] == (double)W("colour") ? (double)e : 9100.0; });
  Call(26930, {(double)a, (double)W("colour"), (double)W("blue"), 1}, 0);
  EXPECT_EQ(First(e, kValue), (double)W("blue"));
  Call(26930, {(double)a, (double)W("size"), 4.0, 2}, kNewRing + kVal + kTriple + kNumAtr + kNumVal);
  std::vector<UL> es = ValuesOf(a, kEntries);
  ASSERT_EQ(es.size(), 2u);
  EXPECT_EQ(First(es[1], kName), (double)W("size"));
  EXPECT_EQ(First(es[1], kNumber), 4.0);
}

TEST_F(StepChains, AChainOfStepsWithTheExtraStepsAfterEverySoMany) {
  for (UL c : {296141u, 297120u, 285171u}) SetLit(c, 1.5);
  for (UL c : {296147u, 296403u, 294909u}) SetLit(c, W("w"));
  SetLit(10390, 0);
  SetLit(10402, 1);
  SetLit(288221, 0);
  SetLit(293358, 2);  // the marks at the second record
  SetLit(296912, 7.0);
  SetLit(296219, 3);
  SetLit(296324, 0);  // the extra steps after the third
  SetLit(290921, 8.0);
  StandIn msg(22818, 0.0);
  StandIn fill(26922, 0.0);
  UL x = Obj(), c = Obj(), d = Obj(), e = Obj();
  Put(c, 108574, W("ckind"));
  // kept: three records with their kind; five steps with four marks each and
  // the extra mark on two; the links; x's two marks and two counts
  long records = 3 * (kNewRing + kTriple);
  long steps = 5 * (kNewRing + 4 * kTriple) + 2 * kTriple;
  long links = kTriple + 4 * kVal;
  long marks = 2 * kTriple + kNumAtr + 2 * kNumVal;
  double first = Call(26952, {0, (double)x, (double)c, (double)d, (double)e}, records + steps + links + marks);
  std::vector<UL> s = ValuesOf(x, kLink);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(first, (double)s[0]);
  EXPECT_EQ(First(s[3], kRecordAtr), (double)d);
  EXPECT_EQ(First(s[3], kExtra), 296295.0);
  EXPECT_EQ(First(s[4], kRecordAtr), (double)e);
  EXPECT_EQ(First(s[4], kExtra), 297417.0);
  for (UL o : s) EXPECT_EQ(First(o, kStepMark), (double)kStepMark);
  EXPECT_EQ(First(x, 126028), 129373.0);
  EXPECT_EQ(Nums(ListOf(ValuesOf(x, kCount))).size(), 2u);
  EXPECT_EQ(fill.Calls(), 2u);
  EXPECT_EQ(fill.Args(0)[0], 94239.0);
  EXPECT_EQ(fill.Args(1)[0], 95154.0);
}

TEST_F(StepChains, ACountStepOfZeroMakesNoRecordsInsteadOfRunningOn) {
  SetLit(10390, 0);
  SetLit(10402, 0);
  SetLit(288221, 0);
  SetLit(293358, -1);
  SetLit(296219, 0);
  SetLit(296324, 1);
  SetLit(290921, 8.0);
  StandIn msg(22818, 0.0);
  StandIn fill(26922, 0.0);
  UL x = Obj();
  // no record and no step: x keeps only its end count
  EXPECT_EQ(Call(26952, {0, (double)x, (double)Obj(), (double)Obj(), (double)Obj()}, kNumAtr + kNumVal), 0.0);
  EXPECT_TRUE(ValuesOf(x, kLink).empty());
}

class ChainAnswers : public StepChains {
 protected:
  void SetUp() override {
    StepChains::SetUp();
    for (UL c : {300702u, 300730u, 300763u, 300946u}) SetLit(c, 0);
    SetLit(300725, 9201);
    SetLit(300757, 9202);
    SetLit(300791, 9203);
    SetLit(300957, 9204);
    SetLit(300853, 9205);
    SetLit(300755, -1);
    h_ = Obj();
    g_ = Obj();
    p1_ = Obj();
    p2_ = Obj();
    s_ = Obj();
    Put(h_, kTop, g_);
    Put(h_, kLink, g_);
    Put(g_, kLink, p1_);
    Put(g_, kLink, p2_);
    Put(p1_, kLink, s_);
  }
  UL h_ = 0, g_ = 0, p1_ = 0, p2_ = 0, s_ = 0;
};

TEST_F(ChainAnswers, AnAnswerMovesToTheNextStepOrClosesAtTheLast) {
  StandIn msg(22818, 0.0);
  StandIn remove(26986, 0.0);
  Put(s_, kExtra, 300808);
  // not the last step of g: the next one
  EXPECT_EQ(Call(26976, {(double)s_, 90337}, kTriple), (double)p2_);
  EXPECT_EQ(First(p1_, kState), 90337.0);
  EXPECT_EQ(remove.Calls(), 0u);
  // the last step: the chain closes at h
  UL s2 = Obj();
  Put(p2_, kLink, s2);
  Put(s2, kExtra, 296295);
  EXPECT_EQ(Call(26976, {(double)s2, 90337}, 2 * kTriple - kLastLinkCut), (double)h_);
  EXPECT_EQ(First(h_, kState), 90337.0);
  EXPECT_FALSE(Holds(h_, kLink, g_));
  ASSERT_EQ(remove.Calls(), 1u);
  EXPECT_EQ(remove.Args(0)[0], (double)g_);
}

TEST_F(ChainAnswers, UnmatchedPairsAndMissingLevelsAnswerTheirCells) {
  StandIn msg(22818, 0.0);
  StandIn remove(26986, 0.0);
  Put(s_, kExtra, 297417);
  EXPECT_EQ(Call(26976, {(double)s_, 90337}), 9205.0) << "90337 with 297417 matches no case";
  EXPECT_EQ(msg.Args(msg.Calls() - 1)[0], 300851.0);
  UL lone = Obj();
  EXPECT_EQ(Call(26976, {(double)lone, 90337}), 9201.0);
  EXPECT_EQ(Call(26976, {(double)g_, 90337}), 9202.0) << "g's owner h has no owner";
  EXPECT_EQ(remove.Calls(), 0u);
  // 103510 on the second extra step closes
  EXPECT_EQ(Call(26976, {(double)s_, 103510}, kTriple - kLastLinkCut), (double)h_);
}

TEST_F(ChainAnswers, LastStepTests) {
  StandIn msg(22818, 0.0);
  PlantSentinels({298780, 298525, 296120, 298270});
  SetLit(300542, 0);
  SetLit(299405, 0);
  for (UL c : {300597u, 298025u, 299196u}) SetLit(c, 0);
  SetLit(299400, 1);
  struct Case {
    UL a;
    double want;
    UL cond;
  } cases[] = {{p2_, Sentinel(3), 1}, {p1_, Sentinel(4), 0}, {h_, Sentinel(1), 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Call(27012, {(double)c.a}), c.want);
    EXPECT_EQ(oifret, c.cond);
  }
  EXPECT_EQ(msg.Args(0)[0], 300587.0) << "nothing links to h";
}

TEST_F(ChainAnswers, RemovalTakesEverythingBelowAndItsRecords) {
  UL rec = Obj();
  SetLit(300755, rec);
  Put(p1_, kRecordAtr, rec);
  UL gathered = Obj();
  Put(s_, 296364, gathered);
  StandIn drop(22037, 0.0);
  StandIn clear(19787, 0.0);
  PlantList(298675, {kLink, kRecordAtr, 296364});
  // still linked from g: p1 is emptied of the listed attributes but not freed
  sf26986(p1_);
  EXPECT_TRUE(Freed(s_)) << "emptied and freed";
  EXPECT_FALSE(Freed(p1_));
  EXPECT_TRUE(Holds(g_, kLink, p1_)) << "the link from above is the caller's to cut";
  std::vector<double> dropped;
  for (UL k = 0; k < drop.Calls(); k++) dropped.push_back(drop.Args(k)[0]);
  EXPECT_EQ(dropped, (std::vector<double>{(double)rec, (double)gathered}));
  ASSERT_EQ(clear.Calls(), 1u);
  EXPECT_EQ(clear.Args(0)[0], (double)p1_);
  // a cycle: the walk ends; q, still linked from t when it is emptied, stays
  UL q = Obj(), t = Obj();
  Put(q, kLink, t);
  Put(t, kLink, q);
  sf26986(q);
  EXPECT_TRUE(Freed(t));
  EXPECT_FALSE(Freed(q));
  ASSERT_EQ(clear.Calls(), 2u);
  EXPECT_EQ(clear.Args(1)[0], (double)q);
}

TEST_F(ChainAnswers, TheCallCountDecidesWhatHappens) {
  SetLit(297459, 1);
  SetLit(297345, 5);
  SetLit(300555, 3);
  SetLit(298820, 2);
  StandIn msg(22818, 0.0);
  StandIn rebuild(26967, 0.0);
  StandIn last(27022, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  Put(p1_, kState, 103510);
  // no count yet: n is 0, m is the step; the first step of g is the answer
  EXPECT_EQ(Call(26994, {(double)g_, 0, 0}, kNumAtr + kNumVal), (double)p1_);
  EXPECT_EQ(First(g_, kCount), 1.0);
  EXPECT_EQ(First(p1_, kState), 103510.0);
  // count 3: the steps' answers are cleared, and g takes 90337
  sfDelAtr(g_, kCount);
  PutNum(g_, kCount, 3);
  EXPECT_EQ(Call(26994, {(double)g_, 0, 0}, -kTriple + kTriple), (double)g_);
  EXPECT_EQ(sfHasPlainVal(p1_, kState), 0);
  EXPECT_EQ(First(g_, kState), 90337.0);
  EXPECT_EQ(ValuesOf(g_, kCount).size(), 1u) << "one count";
  EXPECT_EQ(rebuild.Calls(), 0u);
}

}  // namespace step_chains_test
