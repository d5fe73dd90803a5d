// Filing a record among the known records, and checking a kind on an object.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace known_records_test {

constexpr UL kCount = 108911, kContext = 212789;

class KnownRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kCount, kContext, 198811, 135140, 108574, 108930});
    sfDeclNumAtr(kCount);
    g90695 = 0;
    // the plain form, the split lists, the cover test and the member lists
    // stay off; the level test of the skipped record is below its limit
    for (UL c : {364537, 364496, 364200, 364076, 364501, 363671}) SetLit(c, 99);
    SetLit(364554, 99);
    for (UL c : {364130, 364166, 364177, 364153, 364099, 364044, 364043, 363184, 363374, 363779, 363809,
                 364493, 364050, 364543, 364505})
      SetLit(c, W("never"));
    SetLit(364099, 0);  // a tag of 0 is no tag
    SetLit(10289, 1);
    SetLit(363553, 0);
    start_ = PlantSentinels({364186, 364128})[0];
    SetLit(364513, 1);
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
  double start_ = 0;
};

// The words a filing asks along the way, answering as given.
struct Filing {
  Filing(double g, double h)
      : cls(23491, g), holder(23290, h), dump(22845, 0.0), full(23307, [](const std::vector<double>&) {
          oifret = 0;
          return 0.0;
        }) {}
  StandIn cls, holder, dump, full;
};

TEST_F(KnownRecords, EmptiedRingWithNoClassRecordTouchesNothing) {
  UL noClass = W("noClass");
  SetLit(364177, noClass);
  UL e = Obj();
  Filing f(noClass, 0);
  StandIn match(22695, 0.0);
  StandIn make(22650, 0.0);
  UL b = ListOf({e}), c = ListOf({}), d = ListOf({});
  EXPECT_EQ(Checked([&] { return sf22673(0, b, c, d, e, 0); }, -1), start_);
  EXPECT_EQ(match.Calls(), 0u);
  EXPECT_EQ(make.Calls(), 0u);
}

TEST_F(KnownRecords, MatchesCountedUpAndTheLastCountReturned) {
  UL e = Obj(), g = Obj(), x1 = Obj(), x2 = Obj(), x3 = Obj();
  PutNum(x1, kCount, 5);
  PutNum(x2, kCount, 2);
  PutNum(x3, kCount, 7);
  Filing f(g, 0);
  StandIn match(22695, [&](const std::vector<double>& v) {
    for (UL x : {x1, x2, x3}) sfApndVal(x, v[5]);
    return 1.0;
  });
  StandIn make(22650, 0.0);
  UL b = ListOf({}), c = ListOf({}), d = ListOf({});
  EXPECT_EQ(Checked([&] { return sf22673(0, b, c, d, e, 0); }), 8);
  auto count = [&](UL x) { return First(x, kCount); };
  EXPECT_EQ(count(x1), 6);
  EXPECT_EQ(count(x2), 3);
  EXPECT_EQ(count(x3), 8);
  EXPECT_EQ(make.Calls(), 0u);
  // the last match decides, whatever the others hold
  sfDelAtr(x3, kCount);
  PutNum(x3, kCount, 1);
  EXPECT_EQ(Checked([&] { return sf22673(0, b, c, d, e, 0); }), 2);
}

TEST_F(KnownRecords, NewKnownRecordStartsWithTheStartingCount) {
  UL noMatch = W("noMatch");
  SetLit(364044, noMatch);
  SetLit(364513, 4);
  UL e = Obj(), g = Obj(), n = Obj(), tag = W("tag");
  Filing f(g, Obj());
  StandIn match(22695, (double)noMatch);
  StandIn tagged(23862, (double)noMatch);
  StandIn notCovered(25298, 0.0);
  StandIn make(22650, (double)n);
  StandIn msg(22818, 0.0);
  UL b = ListOf({}), c = ListOf({}), d = ListOf({});
  EXPECT_EQ(Checked([&] { return sf22673(0, b, c, d, e, tag); }, kTriple + kNumAtr + kNumVal), 4);
  EXPECT_EQ(First(n, kCount), 4);
  EXPECT_EQ(First(n, kContext), tag);
  ASSERT_EQ(make.Calls(), 1u);
  EXPECT_EQ(make.Args(0)[3], g);
  // the record that is left unmade gets no count, and the word says nothing matched
  UL cover = W("cover");
  SetLit(364505, cover);
  SetLit(364543, g);
  StandIn covered(25298, (double)cover);
  EXPECT_EQ(Checked([&] { return sf22673(0, b, c, d, e, 0); }), (double)noMatch);
  EXPECT_EQ(make.Calls(), 1u);
}

TEST_F(KnownRecords, KindCheckedThroughATemporaryRecordOnBothPaths) {
  std::vector<double> s = PlantSentinels({347259, 347304});
  SetLit(352411, 99);
  UL a = Obj(), kind = W("kindWord"), yes = W("yes"), no = W("no"), D = Obj();
  W("direct");
  for (bool direct : {true, false}) {
    StandIn has(23067, [&](const std::vector<double>&) {
      oifret = direct ? 1 : 0;
      return 0.0;
    });
    StandIn run(23074, (double)yes);
    StandIn derive(21756, (double)D);
    StandIn outcome(18573, (double)no);
    StandIn drop(22037, 0.0);
    // R is made and freed: only its listing among the new objects stays
    WordMarks m = Marks();
    size_t listed = Elems(RingListedObjs).size();
    double r = sf22728(a, kind, yes, 0);
    EXPECT_TRUE(LeftAsFound(m, (long)Elems(RingListedObjs).size() - (long)listed));
    EXPECT_EQ(r, direct ? s[0] : s[1]);
    if (!direct) {
      EXPECT_EQ(outcome.Args(0), (std::vector<double>{(double)D, (double)kind, 0}));
      EXPECT_EQ(drop.Args(0)[0], D);
    }
  }
}

}  // namespace known_records_test
