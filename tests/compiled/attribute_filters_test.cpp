// Attribute filters by kind: the four filter words over attribute and pair
// lists, the warnings about number and exact attributes, the unmarked
// attributes of an object, and the kind count check of a record.
#include <set>
#include <string>

#include "record_section_fixture.h"

namespace attribute_filters_test {

class AttributeFilters : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({108587, 108574, 108596, 108930, 100111});
    listed_ = std::make_unique<StandIn>(24765, [this](const std::vector<double>& a) {
      oifret = listedSet_.count(CodeOf(a[0])) ? 1 : 0;
      return 0.0;
    });
    record_ = std::make_unique<StandIn>(24752, [this](const std::vector<double>& a) {
      oifret = recordSet_.count(CodeOf(a[0])) ? 1 : 0;
      return 0.0;
    });
    exact_ = std::make_unique<StandIn>(24817, [this](const std::vector<double>& a) {
      oifret = exactSet_.count(CodeOf(a[0])) ? 1 : 0;
      return 0.0;
    });
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    traced_ = std::make_unique<StandIn>(22805, 0.0);
    t1_ = W("atrListed");
    t2_ = W("atrRecord");
    t3_ = W("atrBoth");
    t4_ = W("atrNeither");
    listedSet_ = {t1_, t3_};
    recordSet_ = {t2_, t3_};
  }
  void TearDown() override {
    listed_.reset();
    record_.reset();
    exact_.reset();
    shown_.reset();
    traced_.reset();
    RecordSection::TearDown();
  }
  std::vector<double> ShownWords() const {
    std::vector<double> out;
    for (UL k = 0; k < shown_->Calls(); k++) out.push_back(shown_->Args(k)[0]);
    return out;
  }
  std::set<UL> listedSet_, recordSet_, exactSet_;
  std::unique_ptr<StandIn> listed_, record_, exact_, shown_, traced_;
  UL t1_ = 0, t2_ = 0, t3_ = 0, t4_ = 0;
};

TEST_F(AttributeFilters, FilterWordsOverAttributeLists) {
  struct {
    UL m;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {223313, {t3_, t1_}, "listed words"},
      {165589, {t2_, t3_}, "record attributes"},
      {223338, {t2_, t3_, t3_, t1_}, "both: an attribute of both kinds twice, record copy first"},
      {225152, {t2_, t3_, t3_, t1_}, "the second word of both"},
      {W("otherFilter"), {}, "any other word keeps nothing"},
  };
  for (const auto& c : kCases) {
    UL r = ListOf({t4_, t2_, t3_, t1_});
    const std::vector<UL>& want = c.want;
    EXPECT_EQ(Call(24745, {(double)r, (double)c.m}, (long)want.size() - 4), (double)r) << c.what;
    EXPECT_EQ(Elems(r), want) << c.what;
  }
}

TEST_F(AttributeFilters, PairListsKeepPairsAndWarnForEveryPair) {
  UL num = W("atrNumber"), v1 = W("v1"), v2 = W("v2"), v3 = W("v3"), v4 = W("v4");
  sfDeclNumAtr(num);
  exactSet_ = {t1_};
  // a number attribute that the filter drops, an exact listed one, a record one
  UL r = ListOf({num, v4, t1_, v1, t2_, v2, t4_, v3});
  EXPECT_EQ(Call(24737, {(double)r, 165589.0}, -6), (double)r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{t2_, v2}));
  EXPECT_EQ(ShownWords(), (std::vector<double>{225207, 224771})) << "dropped pairs warn too";
  ASSERT_EQ(traced_->Calls(), 2u);
  EXPECT_EQ(traced_->Args(0)[0], (double)num);
  EXPECT_EQ(traced_->Args(1)[0], (double)t1_);
  // both kinds: the pair of an attribute of both kinds twice
  UL b = ListOf({t3_, v3, t1_, v1});
  Call(24737, {(double)b, 223338.0}, 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{t3_, v3, t3_, v3, t1_, v1}));
}

TEST_F(AttributeFilters, KeptPairOfANumberAttributeNamesItsOwnValue) {
  UL num = W("atrWeight"), a = Obj();
  sfDeclNumAtr(num);
  recordSet_ = {num};
  PutNum(a, num, 2.5);
  UL p = ListOf({});
  sfSelPairs(a, p);
  const std::vector<UL> pairs = Elems(p);
  ASSERT_EQ(pairs.size(), 2u);
  Call(24737, {(double)p, 165589.0});
  EXPECT_EQ(Elems(p), pairs) << "the number variable of a, not the cell its number rounds to";
  EXPECT_EQ(Nums(p)[1], 2.5);
}

TEST_F(AttributeFilters, ObjectListsFilledAndFiltered) {
  UL a = Obj(), v = W("val");
  Words({t1_, t2_, t3_, t4_});
  Put(a, t4_, v);
  Put(a, t2_, v);
  Put(a, t1_, v);
  UL c = ListOf({W("stale")});
  EXPECT_EQ(Call(24722, {(double)a, 223313.0, (double)c}, 0), (double)c);
  EXPECT_EQ(Elems(c), (std::vector<UL>{t1_}));
  UL p = ListOf({W("stale")});
  EXPECT_EQ(Call(24730, {(double)a, 165589.0, (double)p}, 1), (double)p);
  EXPECT_EQ(Elems(p), (std::vector<UL>{t2_, v}));
}

TEST_F(AttributeFilters, UnmarkedAttributesOfAnObject) {
  // the guard passes a number below 10
  PlantZeros({229908, 229913});
  SetLit(226730, 10);
  SetLit(229898, 1);
  SetLit(229903, 1);
  SetLit(225750, 5);
  SetLit(226959, 1);
  UL a = Obj(), v = W("val");
  Words({t1_, t2_, t3_, t4_});
  Put(a, t4_, v);
  Put(a, t2_, v);
  Put(a, t1_, v);
  Put(a, t3_, v);
  StandIn mark(19313, [this](const std::vector<double>& v) {
    oifret = CodeOf(v[0]) == t1_ ? 1 : 0;  // t1 carries the mark
    return 0.0;
  });
  struct {
    double level;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {0, {t4_, t2_, t3_}, "plain form: every unmarked attribute, in a's order"},
      {9, {t2_, t3_}, "finer form: record attributes only"},
  };
  for (const auto& c : kCases) {
    g90695 = c.level;
    UL b = ListOf({W("stale")});
    Call(21854, {(double)a, (double)b}, (long)c.want.size() - 1);
    EXPECT_EQ(Elems(b), c.want) << c.what;
  }
  g90695 = 0;
}

TEST_F(AttributeFilters, KindCountCheckTracesDifferingCounts) {
  SetLit(228333, 3);
  SetLit(228357, 77);  // no kind equals it: no heading
  SetLit(228355, 0);
  SetLit(228338, 0);
  SetLit(228388, 40);
  SetLit(228439, 41);
  SetLit(228492, 40);
  SetLit(228232, 41);
  SetLit(10289, 1);
  SetLit(228276, 0);
  SetLit(228328, 0);
  SetLit(228280, 0);
  SetLit(228341, 0);
  UL a = Obj(), v = W("val"), label = W("label");
  Words({t1_, t2_, t3_, t4_});
  Put(a, t1_, v);
  Put(a, t3_, v);
  PlantRecord(a, {{t2_, v}, {t4_, v}});
  // two listed attributes (t1, t3), one record-attribute entry name (t2)
  struct {
    double n, listedWant, recordWant;
    const char* traced;
    const char* what;
  } const kCases[] = {
      {2, 5, 5, "", "n below the threshold: nothing"},
      {3, 2, 1, "", "both counts as expected"},
      {3, 1, 1, "w228406 label w228395 w228268 ", "attribute count differs"},
      {3, 2, 2, "w228476 label w228395 w228465 ", "entry count differs"},
  };
  PlantWord(228406, "w228406");
  PlantWord(228395, "w228395");
  PlantWord(228268, "w228268");
  PlantWord(228476, "w228476");
  PlantWord(228465, "w228465");
  for (const auto& c : kCases) {
    SetLit(228491, c.listedWant);
    SetLit(228392, c.recordWant);
    TraceFromHere();
    Call(24885, {(double)a, (double)label, c.n});
    std::string t;
    for (char ch : Trace())
      if (ch != '\r' && ch != '\n') t += ch;
    EXPECT_EQ(t, c.traced) << c.what;
    EXPECT_EQ(shown_->Calls(), 0u) << c.what;
  }
  // the kind values shown as a heading, in three messages
  SetLit(228357, 0);
  Call(24885, {(double)Obj(), (double)label, 3});
  EXPECT_EQ(ShownWords(), (std::vector<double>{228265, (double)label, 228305}));
}

}  // namespace attribute_filters_test
