// Record-to-sentence runners: the sentence built position by position from
// a template and a value record, numbers passed through number records,
// the remembered value, the template without a verb, the context sources of
// sf18573 and its stopped run, and the temporary record of sf28370.
#include <map>
#include <memory>

#include "record_section_fixture.h"

namespace sentence_runners_test {

constexpr UL kIndexed = 141316, kVerb = 154831, kNumbered = 148320, kHolder = 158549, kHeld = 108848;

class SentenceRunners : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kIndexed, kVerb, kNumbered, kHolder, 207611, 108697, 108338, 99636, 94617, 151437, 108864, 353375,
           108930, 100111, 100236, 108574, 135113, 135140, 167568});
    sfDeclNumAtr(kHeld);
    sfDeclNumAtr(94617);
    sfDeclNumAtr(108864);
    SetLit(10289, 1);
    SetLit(10390, 0);
    SetLit(10402, 1);
    SetLit(489040, 1);
    SetLit(488382, 1);
    // the second argument minus the first: the order of the sentence shows
    minus_ = Def("minus", 5, "( a varin ) ( b varin ) ( a arg1 setq ) ( b arg2 setq ) ( ( b a sub ) ret )");
    tmpl_ = Obj();
    Put(tmpl_, kIndexed, Obj());
    Put(tmpl_, kIndexed, Obj());
    Put(tmpl_, kVerb, minus_);
    n1_ = W("first");
    n2_ = W("second");
    for (UL n : {n1_, n2_}) Put(n, kNumbered, kNumbered);
    rec_ = Obj();
    byPosition_ = std::make_unique<StandIn>(18550, [this](const std::vector<double>& a) { return names_[a[1]]; });
    byName_ = std::make_unique<StandIn>(18565, [this](const std::vector<double>& a) { return values_[a[1]]; });
  }
  // A first run of the interpreter may enter words: run once unchecked.
  static void Warm(UL code, const std::vector<double>& args) {
    UL k = 0;
    for (double a : args) osag[k++] = a;
    sJumpAndDoSF(code);
  }
  // A checked call of a word that makes number records: the store lists
  // every new object in its ring of new objects (100), and keeps the list
  // when the object is freed, so the cells that ring gains are kept too.
  static double CallListing(UL code, const std::vector<double>& args, long kept = 0) {
    size_t listed = Elems(RingListedObjs).size();
    UL k = 0;
    for (double a : args) osag[k++] = a;
    WordMarks m = Marks();
    double r = sJumpAndDoSF(code);
    EXPECT_TRUE(LeftAsFound(m, kept + (long)(Elems(RingListedObjs).size() - listed)));
    return r;
  }
  void TearDown() override {
    byPosition_.reset();
    byName_.reset();
    RecordSection::TearDown();
  }
  UL minus_ = 0, tmpl_ = 0, n1_ = 0, n2_ = 0, rec_ = 0;
  // sf18550 names the entries by position, sf18565 gives their values.
  std::map<double, double> names_, values_;
  std::unique_ptr<StandIn> byPosition_, byName_;
};

TEST_F(SentenceRunners, SentenceOfNumberedEntriesRunsInPositionOrder) {
  names_ = {{1, n1_}, {2, n2_}};
  values_ = {{n1_, 3}, {n2_, 10}};
  Warm(27593, {(double)rec_, (double)tmpl_, 0});
  // number records and the sentence's number cells are all given back
  EXPECT_EQ(CallListing(27593, {(double)rec_, (double)tmpl_, 0}), 7);
  // the third argument is not read; sf28370 wraps two values in a record
  // that it deletes again (the store's ring of new objects keeps a cell for
  // each of its three objects)
  names_ = {{1, 135113}, {2, 135140}};
  values_ = {{135113, 4}, {135140, 9}};
  for (UL n : {135113u, 135140u}) Put(n, kNumbered, kNumbered);
  SetLit(167829, 0);
  SetLit(164522, 0);
  UL a = W("avalue"), b = W("bvalue");
  UL before = byName_->Calls();
  EXPECT_EQ(CallListing(28370, {(double)a, (double)b, (double)tmpl_, 123}), 5);
  ASSERT_EQ(byName_->Calls(), before + 2);
  UL R = (UL)byName_->Args(before)[0];
  EXPECT_TRUE(Freed(R)) << "the temporary record is deleted";
  EXPECT_TRUE(Objects(100236, a).empty()) << "with its entries";
}

TEST_F(SentenceRunners, RememberedValueIsReplaced) {
  UL v = W("remembered"), old = W("older");
  Put(207611, 108697, old);
  names_ = {{1, 108338}, {2, n2_}};
  values_ = {{108338, v}, {n2_, 1}};
  Warm(27593, {(double)rec_, (double)tmpl_, 0});
  Put(207611, 108697, old);
  CallListing(27593, {(double)rec_, (double)tmpl_, 0}, -kVal);
  EXPECT_EQ(ValuesOf(207611, 108697), std::vector<UL>{v});
}

TEST_F(SentenceRunners, TemplateWithoutAVerb) {
  SetLit(477906, 0);
  SetLit(472558, 66);
  SetLit(488474, 0);
  SetLit(488485, 77);
  UL bare = Obj();
  Put(bare, kIndexed, Obj());
  names_ = {{1, n1_}};
  values_ = {{n1_, 3}};
  StandIn message(22818, 0.0);
  EXPECT_EQ(CallListing(27593, {(double)rec_, (double)bare, 0}), 66);
  StandIn dump(22845, 0.0), linked(21234, 0.0);
  SetLit(488405, 0);
  SetLit(488387, 0);
  UL ctx = Obj();
  EXPECT_EQ(CallListing(18573, {(double)rec_, (double)bare, (double)ctx}), 77);
  ASSERT_EQ(message.Calls(), 2u);
  EXPECT_EQ(message.Args(0)[0], 476821);
  EXPECT_EQ(message.Args(1)[0], 488483);
}

TEST_F(SentenceRunners, EmptyTemplateRunsTheVerbAlone) {
  UL seven = Def("seven", 4, "( 7 ret )");
  UL t = Obj();
  Put(t, kVerb, seven);
  Warm(27593, {(double)rec_, (double)t, 0});
  EXPECT_EQ(Call(27593, {(double)rec_, (double)t, 0}), 7);
  EXPECT_EQ(byPosition_->Calls(), 0u);
}

TEST_F(SentenceRunners, ContextSources) {
  PlantZeros({488387, 488405, 488410});
  SetLit(488416, 999);
  SetLit(488430, 55);
  UL ctx = Obj(), kindR = W("kindr");
  sfDeclNumAtr(108697);  // the remembered context number
  PutNum(ctx, 94617, 20);
  Put(ctx, 99636, n1_);  // position 1 names the context object
  names_ = {{1, n1_}, {2, n2_}};
  values_ = {{n2_, 30}};
  StandIn dump(22845, 0.0);
  StandIn kindOf(21234, [&](const std::vector<double>& a) { return a[1] == n2_ ? (double)kindR : 0.0; });
  StandIn linked(21226, 0.0);
  // position 1 from the context's number, position 2 from the record
  Warm(18573, {(double)rec_, (double)tmpl_, (double)ctx});
  EXPECT_EQ(CallListing(18573, {(double)rec_, (double)tmpl_, (double)ctx}), 10);
  EXPECT_EQ(First(207611, 108697), 20) << "the context number is remembered";
  // a linked value of the stop value stops the run (the stop is asked of
  // a value that is no linked value: the stop value is then a none value)
  SetLit(488416, 0);
  EXPECT_EQ(CallListing(18573, {(double)rec_, (double)tmpl_, (double)ctx}), 55);
}

}  // namespace sentence_runners_test
