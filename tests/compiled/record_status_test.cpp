// Record status, evaluation and step history: the decision of a status
// object with its outcomes and sub-objects, the evaluation of a record with
// the counting of unexpected outcomes, the publishing of the current list,
// a step added to the history, and the trial history entry of an object.
#include <string>

#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace record_status_test {

constexpr UL kRec = 97737, kKind1 = 108574, kKind2 = 108596, kLink = 104685, kType = 105040;
constexpr UL kCollect = 161949, kVerdict = 100296;

class RecordStatus : public RecordSection {
 public:
  // A value that the object holds already under another attribute: the
  // value's ring lists the object once, so the new value cell is all it adds.
  static constexpr long kValAgain = 1;
  // An outcome adds three words next to the earlier ones; its verdict word
  // is held already under 100296 when it is added under 100366.
  static constexpr long kOutcome = 2 * kVal + kValAgain;

 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kRec, kKind1, kKind2, 108930, 135140, kLink, kType, kCollect, kVerdict, 126028, 157275, 112378,
           230819, 100366, 168358, 100666, 230787, 94253, 129373, 114913, 148287, 133935, 230761, 103510, 90337,
           230826, 230840, 167139, 167163, 103635, 154831, 108587, 181023, 233456, 232085, 227666, 227066,
           229593, 98266, 177189, 143153, 171958, 171513, 171888, 182359, 186295, 183232, 185870, 185720,
           199043, 223511, 182535, 179660});
    g90695 = g89833 = g90663 = 0;
  }
  void TearDown() override {
    g90695 = g89833 = g90663 = 0;
    RecordSection::TearDown();
  }
  static std::vector<UL> V(UL o, UL a) { return ValuesOf(o, a); }
};

class StatusDecision : public RecordStatus {
 protected:
  void SetUp() override {
    RecordStatus::SetUp();
    // no record, no kinds: every none value 0; the case starts as form A
    PlantZeros({230539, 230580, 230606, 230759, 230789, 230801});
    SetLit(230561, 1);  // the starting case
    SetLit(230589, 2);  // the case of a record with a 108596 kind
    SetLit(230612, 3);  // the case of a record with a 108574 kind
    SetLit(230625, 1);  // form A
    SetLit(230617, 2);  // form B
    SetLit(230651, 11);
    SetLit(230722, 12);
    for (UL c : {230677u, 230682u, 230747u, 230754u, 230777u}) SetLit(c, 5);
    SetLit(230691, 21);
    a_ = W("a");
    k0_ = Obj();
    Put(a_, kRec, k0_);
    // earlier status words: the outcomes replace some and add to others
    for (UL at : {126028u, 230819u, kVerdict, 100366u, 168358u, 112378u, 157275u}) Put(a_, at, Earlier(at));
  }
  // The word a held under attribute `at` before.
  static UL Earlier(UL at) { return W(("earlier" + std::to_string(at)).c_str()); }
  // The outcome words as a's values: (126028, 230819, 100296, 100366, 168358).
  void ExpectOutcome(UL status, UL mark, UL verdict, UL mode) {
    EXPECT_EQ(V(a_, 126028), (std::vector<UL>{status}));
    EXPECT_EQ(V(a_, 230819), (std::vector<UL>{Earlier(230819), mark}));
    EXPECT_EQ(V(a_, kVerdict), (std::vector<UL>{verdict}));
    EXPECT_EQ(V(a_, 100366), (std::vector<UL>{Earlier(100366), verdict}));
    EXPECT_EQ(V(a_, 168358), (std::vector<UL>{Earlier(168358), mode}));
  }
  UL a_ = 0, k0_ = 0;
};

TEST_F(StatusDecision, NoRecordTakesTheThirdOutcome) {
  Del(a_, kRec, k0_);
  PlantWord(230551, "NoRecord");
  // three words added next to the earlier ones
  EXPECT_EQ(Checked([&] { return sf21408(a_, 5, 0); }, kOutcome), 230832);
  EXPECT_NE(Screen().find("NoRecord"), std::string::npos);
  ExpectOutcome(129373, 230826, 90337, 167139);
  // a case that is neither form takes it too
  SetLit(230561, 9);
  Put(a_, kRec, k0_);
  EXPECT_EQ(Checked([&] { return sf21408(a_, 5, 0); }), 230832);
}

TEST_F(StatusDecision, FormAWithItsTwoOutcomes) {
  UL k = W("k");
  // the case word of form A: the third outcome
  {
    StandIn told(22005, 0.0);
    EXPECT_EQ(Checked([&] { return sf21408(a_, k, 11); }, kOutcome), 230832);
    ExpectOutcome(129373, 230826, 90337, 167139);
    EXPECT_EQ(told.Calls(), 0u);
  }
  // both levels reached and the derived copy classed as 21: the fourth
  g90695 = g89833 = 5;
  UL copy = Obj();
  {
    StandIn derive(21771, (double)copy);
    StandIn classify(29388, 21.0);
    StandIn drop(22037, 0.0);
    StandIn told(22005, 0.0);
    // the verdict no that is replaced stays held under 100366: its back-link
    // in the value's ring stays and the new verdict adds its own
    EXPECT_EQ(Checked([&] { return sf21408(a_, k, 0); }, kOutcome + kValAgain), 230832);
    EXPECT_EQ(derive.Args(0)[0], k0_) << "the copy is of a's own record";
    EXPECT_EQ(classify.Args(0)[0], copy);
    EXPECT_EQ(drop.Args(0)[0], copy);
    EXPECT_EQ(told.Calls(), 0u);
  }
  // V(a_, 100366) now holds the earlier word, 90337 and 103510
  EXPECT_EQ(V(a_, kVerdict), (std::vector<UL>{103510}));
  EXPECT_EQ(V(a_, 168358).back(), 167163u);
  EXPECT_EQ(V(a_, 230819).back(), 230840u);
  // otherwise the status words are set and the answer is 230709
  g89833 = 4;  // the second level is not reached
  StandIn told(22005, 0.0);
  StandIn classify(29388, 21.0);
  EXPECT_EQ(Checked([&] { return sf21408(a_, k, 0); }), 230709);
  EXPECT_EQ(told.Args(0)[0], k);
  EXPECT_EQ(classify.Calls(), 0u);
  EXPECT_EQ(V(a_, 112378), (std::vector<UL>{94253}));
  EXPECT_EQ(V(a_, 126028), (std::vector<UL>{129373}));
  EXPECT_EQ(V(a_, 157275), (std::vector<UL>{114913}));
}

class FormB : public StatusDecision {
 protected:
  void SetUp() override {
    StatusDecision::SetUp();
    q_ = W("q");
    Put(k0_, kKind2, q_);  // the case of form B
    Put(a_, kCollect, kCollect);
    Put(a_, 100666, W("pp"));
  }
  std::vector<UL> Children() { return V(a_, kLink); }
  void ExpectRecordObject(UL x, UL record) {
    EXPECT_EQ(V(x, kRec), (std::vector<UL>{record}));
    EXPECT_EQ(V(x, kCollect), (std::vector<UL>{kCollect}));
    EXPECT_EQ(V(x, 126028), (std::vector<UL>{133935}));
    EXPECT_EQ(V(x, 157275), (std::vector<UL>{114913}));
    EXPECT_EQ(V(x, kType), (std::vector<UL>{103635}));
    EXPECT_EQ(V(x, 112378), (std::vector<UL>{94253}));
    EXPECT_TRUE(V(x, 104140).empty()) << "no chain-end mark";
  }
  UL q_ = 0;
};

TEST_F(FormB, HangsTwoOrThreeSubObjects) {
  UL k3 = W("k3");
  Put(q_, 230787, k3);
  StandIn told(22015, 0.0);
  StandIn msg(22818, 0.0);
  // X1: a new object and seven triples (its six and a's link), the verdict
  // word held twice; X2: a new object, six triples and a's second link, and
  // pp; a loses its record and its collect mark
  const long x1 = kNewRing + 6 * kTriple + kAtr + kValAgain, x2 = kNewRing + 6 * kTriple + kVal + kTriple;
  const UL k = W("k");
  EXPECT_EQ(Checked([&] { return sf21408(a_, k, 0); }, x1 + x2 - 2 * kTriple), 230709);
  EXPECT_EQ(told.Calls(), 1u);
  std::vector<UL> c = Children();
  ASSERT_EQ(c.size(), 2u) << "below the level of cell 230777 no third";
  EXPECT_EQ(V(c[0], kType), (std::vector<UL>{103635}));
  EXPECT_EQ(V(c[0], 157275), (std::vector<UL>{230761}));
  EXPECT_EQ(V(c[0], kVerdict), (std::vector<UL>{103510}));
  EXPECT_EQ(V(c[0], 100366), (std::vector<UL>{103510}));
  EXPECT_TRUE(V(c[0], kRec).empty());
  ExpectRecordObject(c[1], k0_);
  EXPECT_EQ(V(c[1], 100666), (std::vector<UL>{W("pp")}));
  EXPECT_TRUE(V(a_, kRec).empty());
  EXPECT_FALSE(Holds(a_, kCollect, kCollect));
  EXPECT_EQ(V(a_, 112378), (std::vector<UL>{148287}));
  EXPECT_EQ(V(a_, 126028), (std::vector<UL>{129373}));
  EXPECT_EQ(msg.Calls(), 0u);

  // in the finer mode a third stands for the record q names
  a_ = W("a2");
  Put(a_, kRec, k0_);
  Put(a_, kCollect, kCollect);
  Put(a_, 100666, W("pp"));
  g90695 = 5;
  const long x3 = kNewRing + 6 * kTriple + kVal;
  // a2 had no status words: two more triples
  EXPECT_EQ(Checked([&] { return sf21408(a_, k, 0); }, x1 + x2 + x3 - 2 * kTriple + 2 * kTriple), 230709);
  c = Children();
  ASSERT_EQ(c.size(), 3u);
  ExpectRecordObject(c[1], k3);
  ExpectRecordObject(c[2], k0_);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 230799);
}

TEST_F(FormB, FirstOutcomeFromTheVerdictOrAMissingRecord) {
  // both levels reached and the record's verdict no: the first outcome
  g90695 = g89833 = 5;
  {
    StandIn told(22015, 0.0);
    StandIn verdict(29413, 90337.0);
    const UL k = W("k");
    EXPECT_EQ(Checked([&] { return sf21408(a_, k, 0); }, kOutcome), 230832);
    EXPECT_EQ(verdict.Args(0)[0], W("k"));
    ExpectOutcome(133935, 230826, 90337, 167139);
    EXPECT_TRUE(Children().empty());
  }
  // the case word of form B asks neither
  g90695 = g89833 = 0;
  {
    StandIn told(22015, 0.0);
    StandIn verdict(29413, 90337.0);
    SetLit(230759, k0_);  // a's record counts as missing at the second read
    PlantWord(230774, "NoRecordToHang");
    // X1 is hung; no second sub-object is made for a record that is missing
    const long x1 = kNewRing + 6 * kTriple + kAtr + kValAgain;
    // the outcome's words are held already from the first call
    const UL k = W("k");
    EXPECT_EQ(Checked([&] { return sf21408(a_, k, 12); }, x1), 230832);
    EXPECT_EQ(told.Calls(), 0u);
    EXPECT_EQ(verdict.Calls(), 0u);
    EXPECT_EQ(Children().size(), 1u);
    EXPECT_NE(Screen().find("NoRecordToHang"), std::string::npos);
    EXPECT_EQ(V(a_, kRec), (std::vector<UL>{k0_})) << "the record stays";
  }
}

class Evaluation : public RecordStatus {
 protected:
  void SetUp() override {
    RecordStatus::SetUp();
    PlantZeros({228724, 232171, 229779, 234864, 235064, 235134});
    SetLit(234942, 1);  // the deletion flag at the start
    SetLit(232029, 2);  // after a derived copy
    SetLit(235219, 2);  // deletes at the end
    SetLit(234709, 77);
    PlantZeros({234894});
    SetLit(234924, 31);
    TraceFromHere();
  }
};

TEST_F(Evaluation, NoneKindOnlyRunsTheFinalDeletion) {
  UL a = Obj();
  StandIn drop(22037, 0.0);
  StandIn count(21885, 0.0);
  Checked([&] { return sf22215(a, 5, 6); });
  EXPECT_EQ(drop.Calls(), 0u);
  SetLit(235219, 1);  // the flag at the start now deletes
  Checked([&] { return sf22215(a, 5, 6); });
  ASSERT_EQ(drop.Calls(), 1u);
  EXPECT_EQ(drop.Args(0)[0], a) << "the record itself, as no copy was made";
  EXPECT_EQ(count.Calls(), 0u);
}

TEST_F(Evaluation, WholeRecordThroughItsDerivedCopy) {
  UL a = Obj(), K = W("K"), owner = W("owner"), copy = Obj(), built = Obj();
  Put(a, kKind1, K);
  Put(a, 108930, Obj());  // a has entries
  Put(copy, 135140, owner);
  StandIn derive(21771, (double)copy);
  StandIn prepare(21756, (double)built);
  StandIn answer(18573, 5.0);
  StandIn drop(22037, 0.0);
  StandIn count(21885, 0.0);
  StandIn word(22805, 0.0);
  UL b = W("outcome");
  Checked([&] { return sf22215(a, b, 8); });
  EXPECT_EQ(derive.Args(0)[0], a);
  EXPECT_EQ(prepare.Args(0)[0], copy);
  EXPECT_EQ(answer.Args(0), (std::vector<double>{(double)built, (double)K, 8}));
  ASSERT_EQ(drop.Calls(), 2u);
  EXPECT_EQ(drop.Args(0)[0], built);
  EXPECT_EQ(drop.Args(1)[0], copy) << "the copy at the end";
  ASSERT_EQ(count.Calls(), 1u);
  EXPECT_EQ(count.Args(0), (std::vector<double>{(double)owner, (double)K, (double)b}));
  EXPECT_NE(Trace().find("234819.000  owner K outcome "), std::string::npos) << Trace();

  // the answer 77 is the expected one: nothing counted; a builder that hands
  // back the record itself does not have it deleted under the evaluation
  StandIn expected(18573, 77.0);
  StandIn same(21756, (double)copy);
  Checked([&] { return sf22215(a, b, 8); });
  EXPECT_EQ(count.Calls(), 1u);
  ASSERT_EQ(drop.Calls(), 3u);
  EXPECT_EQ(drop.Args(2)[0], copy) << "only the end deletion";
}

TEST_F(Evaluation, AttributeByAttributeCountsTheUnexpected) {
  UL r = Obj(), owner = W("owner");
  UL marked = W("marked"), noVerb = W("noVerb"), rejected = W("rejected");
  UL counted = W("counted"), expected = W("expected"), plain = W("plain");
  Put(r, 135140, owner);
  Put(r, kKind1, 181023);
  for (UL t : {marked, noVerb, rejected, counted, expected, plain}) {
    Put(r, t, W((std::string("v") + std::to_string(t)).c_str()));
    if (t != noVerb) Put(t, 154831, W("verb"));
  }
  Put(marked, 108587, 108587);
  SetLit(115549, 1);
  SetLit(115071, 1);
  SetLit(115639, 0);
  SetLit(115614, 0);
  SetLit(235134, plain);
  StandIn guard(24892, [](const std::vector<double>& a) { return CodeOf(a[0]) == 31 ? 1.0 : 0.0; });
  StandIn accept(24752, [rejected](const std::vector<double>& a) { return a[0] == rejected ? 0.0 : 1.0; });
  StandIn ask(22728, [expected](const std::vector<double>& a) { return a[1] == expected ? 0.0 : 3.0; });
  StandIn count(21885, 0.0);
  StandIn drop(22037, 0.0);
  Checked([&] { return sf22215(r, 9, 8); });
  std::vector<double> asked;
  for (UL i = 0; i < ask.Calls(); i++) {
    EXPECT_EQ(ask.Args(i)[0], owner);
    EXPECT_EQ(ask.Args(i)[3], 8);
    asked.push_back(ask.Args(i)[1]);
  }
  EXPECT_EQ(asked, (std::vector<double>{(double)counted, (double)expected, (double)plain}));
  EXPECT_EQ(ask.Args(0)[2], W((std::string("v") + std::to_string(counted)).c_str()));
  ASSERT_EQ(count.Calls(), 1u);
  EXPECT_EQ(count.Args(0), (std::vector<double>{(double)owner, (double)counted, 9}));
  // below the mode level the verb test alone holds a back
  g90695 = 0;
  SetLit(234894, 1);
  Checked([&] { return sf22215(r, 9, 8); });
  EXPECT_EQ(count.Calls(), 3u) << "rejected is counted too";
}

class CurrentList : public RecordStatus {
 protected:
  void SetUp() override {
    RecordStatus::SetUp();
    SetLit(229676, W("closed"));
    for (UL c : {228551u, 230075u, 231532u}) SetLit(c, 5);
    SetLit(230907, 41);
    SetLit(232407, 42);
    a_ = W("a");
    Put(a_, 233456, W("w1"));
    Put(a_, 233456, W("w2"));
    Put(227666, 227066, W("old"));
    Put(229593, 98266, W("old"));
  }
  void ExpectBoth(const std::vector<UL>& want) {
    EXPECT_EQ(V(227666, 227066), want);
    EXPECT_EQ(V(229593, 98266), want);
  }
  UL a_ = 0;
};

TEST_F(CurrentList, PublishedByModes) {
  UL old = W("old"), w1 = W("w1"), w2 = W("w2");
  struct Case {
    double level, guardPasses;  // the mode level; the guard's passing number
    std::vector<UL> ring, both;
    long kept;
  } const kCases[] = {
      {0, 0, {w1, w2}, {old, w1, w2}, 4 * kVal},                 // plain: added to the old
      {5, 41, {w1, w2}, {w1, w2}, 2 * kVal},                     // level of 228551: replaced
      {4, 41, {w1, w2, 177189}, {old, w1, w2, 177189}, 6 * kVal},
      {4, 42, {w1, w2}, {w1, w2}, 2 * kVal},
  };
  for (const Case& k : kCases) {
    SetLit(228551, k.level == 5 ? 5 : 9);
    g90695 = k.level == 0 ? 0 : 5;
    StandIn guard(24892, [&](const std::vector<double>& a) { return CodeOf(a[0]) == CodeOf(k.guardPasses) ? 1.0 : 0.0; });
    UL R = ListOf({W("stale")});
    // R loses its stale element and takes the list
    Checked([&] { return sf22989(a_, R); }, k.kept + (long)k.ring.size() - 1);
    EXPECT_EQ(Elems(R), k.ring) << k.level << " " << k.guardPasses;
    ExpectBoth(k.both);
    // back to the old list
    sf18500(227666, 227066);
    sf18500(229593, 98266);
    Put(227666, 227066, old);
    Put(229593, 98266, old);
  }
  // a closed list publishes nothing and leaves R empty
  Put(a_, 232085, W("closed"));
  UL R = ListOf({W("stale")});
  Checked([&] { return sf22989(a_, R); }, -1);
  EXPECT_TRUE(Elems(R).empty());
  ExpectBoth({old});
}

class StepHistory : public RecordStatus {
 protected:
  void SetUp() override {
    RecordStatus::SetUp();
    PlantZeros({222989, 228041, 230414});
    SetLit(226212, 91);
    SetLit(227565, 92);
    SetLit(224217, 93);
    SetLit(227591, 94);
    SetLit(224209, 95);
    o_ = W("o");
    s_ = Obj();
    e_ = Obj();
    Put(e_, 143153, s_);
    Put(227666, 227066, W("cur1"));
    Put(227666, 227066, W("cur2"));
  }
  UL o_ = 0, s_ = 0, e_ = 0;
};

TEST_F(StepHistory, StepEntryIsRelatedByItsKind) {
  UL p = W("p");
  Put(o_, 182359, p);
  struct Case {
    UL w;
    long kept;
    bool peer;  // the 199043 relation to o's peer
  } const kCases[] = {
      {223511, 3 * kTriple + kVal, false},  // o holds a 182359 value already
      {199043, 5 * kTriple, true},
      {4242, kTriple, false},  // neither kind: only 171513
  };
  for (const Case& k : kCases) {
    e_ = Obj();
    s_ = Obj();
    Put(e_, 143153, s_);
    StandIn check(22997, 55.0);
    StandIn show(25150, 0.0);
    StandIn ring(22812, 0.0);
    StandIn records(24996, 0.0);
    StandIn enter(20875, [&](const std::vector<double>& a) {
      EXPECT_EQ(a[0], 179660);
      EXPECT_EQ(Elems(CodeOf(a[1])), (std::vector<UL>{W("cur1"), W("cur2")}));
      EXPECT_EQ(a[3], 195965);
      EXPECT_EQ(a[4], 55);
      EXPECT_EQ(a[5], o_);
      return (double)s_;
    });
    Checked([&] { return sf22569(94702, 94702, o_, k.w, 94702, 94702); }, k.kept);
    EXPECT_EQ(enter.Calls(), 1u);
    EXPECT_EQ(check.Args(0)[0], o_);
    EXPECT_EQ(V(e_, 171513), (std::vector<UL>{171888}));
    if (k.w == 223511) {
      EXPECT_EQ(V(e_, 171958), (std::vector<UL>{223511}));
      EXPECT_TRUE(Holds(o_, 182359, e_));
      EXPECT_EQ(V(e_, 186295), (std::vector<UL>{o_}));
    } else if (k.w == 199043) {
      EXPECT_EQ(V(e_, 171958), (std::vector<UL>{199043}));
      EXPECT_TRUE(Holds(o_, 183232, e_));
      EXPECT_EQ(V(e_, 185870), (std::vector<UL>{p}));
      EXPECT_EQ(V(p, 185720), (std::vector<UL>{e_}));
      ASSERT_EQ(records.Calls(), 1u);
      EXPECT_EQ(records.Args(0)[0], s_);
    } else {
      EXPECT_TRUE(V(e_, 171958).empty());
    }
  }
}

TEST_F(StepHistory, StopsWhereAPieceIsMissing) {
  StandIn show(25150, 0.0);
  StandIn ring(22812, 0.0);
  StandIn msg(22818, 0.0);
  // the two step kinds that add nothing
  for (UL w : {172008u, 171965u}) {
    StandIn check(22997, 55.0);
    Checked([&] { return sf22569(0, 0, o_, w, 0, 0); });
    EXPECT_EQ(check.Calls(), 0u);
  }
  {
    StandIn check(22997, 0.0);  // no check value
    StandIn enter(20875, (double)s_);
    Checked([&] { return sf22569(0, 0, o_, 223511, 0, 0); });
    EXPECT_EQ(enter.Calls(), 0u);
  }
  {
    StandIn check(22997, 55.0);
    StandIn enter(20875, (double)Obj());  // a step without a history entry
    Checked([&] { return sf22569(0, 0, o_, 223511, 0, 0); });
  }
  {
    // o has no peer: the 199043 step stops after its first relation
    StandIn check(22997, 55.0);
    StandIn enter(20875, (double)s_);
    StandIn records(24996, 0.0);
    PlantWord(229960, "NoPeer");
    Checked([&] { return sf22569(0, 0, o_, 199043, 0, 0); }, 3 * kTriple);
    EXPECT_TRUE(Holds(o_, 183232, e_));
    EXPECT_TRUE(V(e_, 185870).empty());
    EXPECT_EQ(records.Calls(), 0u);
    EXPECT_NE(Screen().find("NoPeer"), std::string::npos);
  }
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(0)[0], 227440);
  EXPECT_EQ(msg.Args(1)[0], 227541);
}

TEST_F(StepHistory, TraceSelectorChoosesTheExtraWords) {
  StandIn check(22997, 55.0);
  StandIn show(25150, 0.0);
  StandIn ring(22812, 0.0);
  StandIn enter(20875, (double)s_);
  g90663 = 95;
  TraceFromHere();
  Checked([&] { return sf22569(0, 0, o_, 223511, 0, 0); }, 4 * kTriple);
  std::string t = Trace();
  EXPECT_NE(t.find("230207.000  " + std::to_string(e_) + " " + std::to_string(o_) + " "), std::string::npos) << t;
  EXPECT_EQ(t.find("226171"), std::string::npos) << "another selector's word";
}

class TrialEntry : public RecordStatus {
 protected:
  void SetUp() override {
    RecordStatus::SetUp();
    PlantZeros({195765, 195776, 195796, 195836, 195992});
    r_ = PlantSentinels({195824, 195877, 196017});
    SetLit(195819, 3);
    SetLit(195872, 4);
    SetLit(196008, 5);
    a_ = W("a");
    y_ = W("y");
    z_ = W("z");
    v_ = W("v");
    t_ = W("t");
    g_ = Obj();
    o_ = Obj();
    Put(y_, 182359, z_);
    Put(v_, 182535, t_);
    Put(o_, 143153, g_);
  }
  std::vector<double> r_;
  UL a_ = 0, y_ = 0, z_ = 0, v_ = 0, t_ = 0, g_ = 0, o_ = 0;
};

TEST_F(TrialEntry, ComparesAndRemovesTheEntry) {
  struct Case {
    double y, v;
    bool noT, noEntry;
    double want;
    UL cond;
    std::vector<double> messages;
  };
  const Case kCases[] = {
      {(double)y_, (double)v_, false, false, 1, 1, {}},
      {0, (double)v_, false, false, 1, 1, {195774, 195794}},  // warnings only
      {(double)y_, 0, false, false, r_[0], 3, {195813}},
      {(double)y_, (double)v_, true, false, r_[1], 4, {195854}},
      {(double)y_, (double)v_, false, true, r_[2], 5, {195999}},
  };
  for (const Case& k : kCases) {
    if (k.noT) Del(v_, 182535, t_);
    StandIn ancestor(22744, k.y);
    StandIn check(22997, k.v);
    StandIn publish(22989, 0.0);
    StandIn show(25150, 0.0);
    StandIn msg(22818, 0.0);
    StandIn number(22824, 0.0);
    StandIn enter(20875, k.noEntry ? (double)Obj() : (double)g_);
    StandIn compare(22530, 1.0);
    StandIn remove(22578, 0.0);
    EXPECT_EQ(Checked([&] { return sf23082(a_); }), k.want);
    EXPECT_EQ(oifret, k.cond);
    std::vector<double> shown;
    for (UL i = 0; i < msg.Calls(); i++) shown.push_back(msg.Args(i)[0]);
    EXPECT_EQ(shown, k.messages);
    bool full = k.want == 1;
    ASSERT_EQ(compare.Calls(), full ? 1u : 0u);
    if (full) {
      EXPECT_EQ(compare.Args(0), (std::vector<double>{k.y == 0 ? 0.0 : (double)z_, (double)o_}));
      EXPECT_EQ(remove.Args(0), (std::vector<double>{179660, (double)o_}));
      EXPECT_EQ(publish.Args(0)[0], t_);
      EXPECT_EQ(enter.Args(0)[1], 100914);
      EXPECT_EQ(enter.Args(0)[4], v_);
      EXPECT_EQ(enter.Args(0)[5], a_);
    }
    if (k.v == 0) EXPECT_EQ(number.Args(0)[0], a_);
    if (k.noT) Put(v_, 182535, t_);
  }
}

}  // namespace record_status_test
