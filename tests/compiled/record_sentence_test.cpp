// A knowledge record run as a verb sentence: the entries in index order,
// numbers through holders made and given back, the index and the counter on
// their own cells, the record kept in the out ring by mode, and the runs
// that stop early (no kind, no verb) without leaving a holder or a number.
#include <map>
#include <memory>

#include "record_section_fixture.h"
#include "verb_recorder.h"

namespace record_sentence_test {

constexpr UL kIndexed = 141316, kVerb = 154831, kNumbered = 148320, kHolder = 158549, kHeld = 108848;

class RecordSentence : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kIndexed, kVerb, kNumbered, kHolder, 108596, 108574});
    sfDeclNumAtr(kHeld);
    SetLit(10289, 1);     // index step
    SetLit(292987, 1);    // first index
    SetLit(10390, 0);     // counter start
    SetLit(10402, 1);     // counter step
    SetLit(286610, 0);    // no kind under 108596: take 108574
    SetLit(282593, 0);    // no kind at all
    SetLit(283525, 0);    // no verb
    SetLit(293094, 41);
    SetLit(290064, 42);
    SetLit(293085, 5);    // the mode that keeps the record in out
    // the second argument minus the first: the order of the sentence shows
    minus_ = Def("minus", 5, "( a varin ) ( b varin ) ( a arg1 setq ) ( b arg2 setq ) ( ( b a sub ) ret )");
    kind_ = W("kindtwo");
    Put(kind_, kIndexed, Obj());
    Put(kind_, kIndexed, Obj());
    Put(kind_, kVerb, minus_);
    n1_ = W("first");
    n2_ = W("second");
    rec_ = Obj();
    Put(rec_, 108596, kind_);
    byIndex_ = std::make_unique<StandIn>(18550, [this](const std::vector<double>& a) {
      EXPECT_EQ(a[0], kind_) << "entry names come from the kind";
      return names_[a[1]];
    });
    byName_ = std::make_unique<StandIn>(18565, [this](const std::vector<double>& a) {
      EXPECT_EQ(a[0], rec_) << "entry values come from the record";
      return values_[a[1]];
    });
  }
  void TearDown() override {
    byIndex_.reset();
    byName_.reset();
    RecordSection::TearDown();
  }
  void Numbered(UL name) { Put(name, kNumbered, kNumbered); }
  // A first run of the interpreter may enter words: run once unchecked.
  double Warm(double m = 0, double out = 0) {
    osag[0] = rec_;
    osag[1] = m;
    osag[2] = out;
    return sJumpAndDoSF(21647);
  }
  // A checked run: the store lists every new object in its ring of new
  // objects and keeps the list when the object is freed, so those cells are
  // kept too; nothing else stays.
  double Run(double m = 0, double out = 0, long kept = 0) {
    size_t listed = Elems(RingListedObjs).size();
    osag[0] = rec_;
    osag[1] = m;
    osag[2] = out;
    WordMarks marks = Marks();
    double r = sJumpAndDoSF(21647);
    EXPECT_TRUE(LeftAsFound(marks, kept + (long)(Elems(RingListedObjs).size() - listed)));
    return r;
  }
  UL minus_ = 0, kind_ = 0, n1_ = 0, n2_ = 0, rec_ = 0;
  std::map<double, double> names_, values_;
  std::unique_ptr<StandIn> byIndex_, byName_;
};

TEST_F(RecordSentence, NumberEntriesRunInIndexOrderThroughHoldersGivenBack) {
  Numbered(n1_);
  Numbered(n2_);
  names_ = {{1, n1_}, {2, n2_}};
  values_ = {{n1_, 3}, {n2_, 10}};
  Warm();
  EXPECT_EQ(Run(), 7);
  ASSERT_EQ(byName_->Calls(), 4u);
  EXPECT_EQ(byName_->Args(2)[1], n1_);
  EXPECT_EQ(byName_->Args(3)[1], n2_);
  EXPECT_TRUE(Objects(kHolder, kHolder).empty()) << "the holders made for the run are taken apart";
}

TEST_F(RecordSentence, IndexAndCounterAdvanceOnTheirOwnCells) {
  struct Case {
    double jFrom, jStep, iFrom, iStep;
    std::vector<double> indexes;  // the indexes asked of sf18550
  };
  const Case cases[] = {
      {1, 1, 0, 1, {1, 2}},
      {3, 2, 0, 1, {3, 5}},  // j addresses the entries from its own start and step
      {1, 1, 0, 2, {1}},     // i counts past the two entries after one pass
      {1, 1, 1, 1, {1}},     // and from its own start
      {4, 0, 0, 1, {4, 4}},  // a j step of 0 asks the same index twice
  };
  Numbered(n1_);
  Numbered(n2_);
  for (const Case& c : cases) {
    SetLit(292987, c.jFrom);
    SetLit(10289, c.jStep);
    SetLit(10390, c.iFrom);
    SetLit(10402, c.iStep);
    names_ = {{c.indexes.front(), n1_}, {c.indexes.back(), n2_}};
    values_ = {{n1_, 3}, {n2_, 10}};
    Warm();
    UL before = byIndex_->Calls();
    Run();
    ASSERT_EQ(byIndex_->Calls() - before, c.indexes.size()) << c.jFrom << " " << c.iStep;
    for (size_t k = 0; k < c.indexes.size(); k++) EXPECT_EQ(byIndex_->Args(before + k)[1], c.indexes[k]);
  }
}

TEST_F(RecordSentence, ValuesGoInAsNumbersHeldNumbersOrCodes) {
  // three entries: a number-valued name, a record value that is a holder
  // already, and a plain word
  UL rec = verb_recorder::PlantRecorder(*this);
  UL kind = W("kindthree");
  for (int k = 0; k < 3; k++) Put(kind, kIndexed, Obj());
  Put(kind, kVerb, rec);
  Put(rec_, 108596, kind);
  Del(rec_, 108596, kind_);
  kind_ = kind;
  UL n3 = W("third"), word = W("plainword");
  Numbered(n1_);
  UL held = Obj();
  Put(held, kHolder, kHolder);
  PutNum(held, kHeld, 12.5);
  names_ = {{1, n1_}, {2, n2_}, {3, n3}};
  values_ = {{n1_, 2.25}, {n2_, held}, {n3, word}};
  verb_recorder::Answer() = 99;
  Warm();
  verb_recorder::Calls().clear();
  EXPECT_EQ(Run(), 99);
  ASSERT_EQ(verb_recorder::Calls().size(), 1u);
  EXPECT_EQ(verb_recorder::Calls()[0], (std::vector<double>{2.25, 12.5, (double)word}));
  EXPECT_EQ(Objects(kHolder, kHolder), std::vector<UL>{held}) << "the record's own holder stays";
  EXPECT_EQ(First(held, kHeld), 12.5);

  // a holder as the value of a number-valued name goes in as its number
  // too, not wrapped in a holder of its own
  Numbered(n2_);
  verb_recorder::Calls().clear();
  EXPECT_EQ(Run(), 99);
  ASSERT_EQ(verb_recorder::Calls().size(), 1u);
  EXPECT_EQ(verb_recorder::Calls()[0], (std::vector<double>{2.25, 12.5, (double)word}));
  EXPECT_EQ(Objects(kHolder, kHolder), std::vector<UL>{held});
}

TEST_F(RecordSentence, EmptyEntryListRunsTheVerbAlone) {
  UL seven = Def("seven", 4, "( 7 ret )");
  UL kind = W("kindnone");
  Put(kind, kVerb, seven);
  UL r = Obj();
  Put(r, 108596, kind);
  rec_ = r;
  kind_ = kind;
  Warm();
  EXPECT_EQ(Run(), 7);
  EXPECT_EQ(byIndex_->Calls(), 0u);
}

TEST_F(RecordSentence, KindFromEitherAttributeAndTheRecordKeptByMode) {
  Numbered(n1_);
  Numbered(n2_);
  names_ = {{1, n1_}, {2, n2_}};
  values_ = {{n1_, 1}, {n2_, 30}};
  UL out = ListOf({});
  Warm();
  // any other mode leaves out as it was
  EXPECT_EQ(Run(4, out), 29);
  EXPECT_TRUE(Elems(out).empty());
  // the keeping mode appends the record after the run
  EXPECT_EQ(Run(5, out, 1), 29);
  EXPECT_EQ(Elems(out), std::vector<UL>{rec_});
  // 108596 equal to its cell: the kind is 108574's
  SetLit(286610, 777);
  UL r = Obj();
  Put(r, 108596, 777);
  Put(r, 108574, kind_);
  rec_ = r;
  EXPECT_EQ(Run(), 29);
}

TEST_F(RecordSentence, NoKindAndNoVerbRunNothingAndKeepNothing) {
  StandIn message(22818, 0.0);
  UL bare = Obj();  // no kind at all
  rec_ = bare;
  UL out = ListOf({});
  EXPECT_EQ(Run(5, out), oVC(293094));
  EXPECT_EQ(message.Calls(), 0u) << "no kind is silent";
  EXPECT_EQ(byIndex_->Calls(), 0u);
  EXPECT_TRUE(Elems(out).empty());

  // a kind without a verb: the message, and the holders and numbers made
  // for the sentence given back all the same
  UL kind = W("kindnoverb");
  Put(kind, kIndexed, Obj());
  Put(kind, kIndexed, Obj());
  UL r = Obj();
  Put(r, 108596, kind);
  rec_ = r;
  kind_ = kind;
  Numbered(n1_);
  Numbered(n2_);
  names_ = {{1, n1_}, {2, n2_}};
  values_ = {{n1_, 3}, {n2_, 10}};
  EXPECT_EQ(Run(5, out), oVC(290064));
  ASSERT_EQ(message.Calls(), 1u);
  EXPECT_EQ(message.Args(0)[0], 287286);
  EXPECT_TRUE(Objects(kHolder, kHolder).empty());
  EXPECT_TRUE(Elems(out).empty()) << "nothing ran, nothing is kept";
}

TEST_F(RecordSentence, ACounterThatNeverReachesTheCountStops) {
  SetLit(10402, 0);
  names_ = {{1, n1_}};
  values_ = {{n1_, W("someword")}};
  SetLit(10289, 0);
  Warm();
  Run();
  EXPECT_TRUE(Drawn("Er.RecordSentenceOvr"));
}

}  // namespace record_sentence_test
