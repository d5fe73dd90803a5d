// The current part and subject: the next part of a chain, the part borrowed
// for an object, the subject entry of a knowledge record and the subject
// found for an object.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace walk_subjects_test {

constexpr UL kSubject = 135140, kEntryValue = 100236, kOpen = 358334;
constexpr UL kLink = 104685, kPartOf = 344072, kKnowRec = 97737, kSubjectWord = 349893;

class WalkSubjects : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kSubject, kEntryValue, kOpen, kLink, kPartOf, kKnowRec, kSubjectWord, 242521});
    g90229 = g90237 = g90695 = 0;
  }
  void TearDown() override {
    g90229 = g90237 = g90695 = 0;
    RecordSection::TearDown();
  }
};

// The chain of a as its Part gives it: a, then each link in turn.
static double ChainOf(const std::vector<double>& a) {
  double r = a[1];
  for (double o = a[0]; CodeOf(o) != 0;) {
    sfApndVal(o, r);
    to = CodeOf(o);
    ta = kLink;
    tv = oque;
    oTP();
    o = otq3ed();
  }
  return 0;
}

TEST_F(WalkSubjects, NextPartOfAChainFromItsFarEnd) {
  std::vector<double> s = PlantSentinels({356592, 357467, 359342, 359967, 361717, 353122, 358202, 351143});
  SetLit(351143, 5);  // the level that switches the walk off
  SetLit(359342, 0);  // no cell holds b
  UL a = Obj(), m = Obj(), e = Obj(), stray = Obj();
  Put(a, kLink, m);
  Put(m, kLink, e);  // walked from the far end: e, m, a
  StandIn chain(28214, ChainOf);
  struct Case {
    double b, want;
  } cases[] = {
      {s[1], (double)e},   // the first part: the far end
      {(double)e, (double)m},
      {(double)m, (double)a},
      {(double)a, s[4]},   // a itself is the last
      {(double)stray, s[3]},
  };
  for (const Case& c : cases) EXPECT_EQ(Checked([&] { return sf28205(a, c.b); }), c.want) << c.b;
  // a part with no chain at all
  {
    StandIn none(28214, 0.0);
    EXPECT_EQ(Checked([&] { return sf28205(a, s[1]); }), s[0]);
  }
  // at or above the level the chain is not walked
  g90695 = 5;
  size_t walks = chain.Calls();
  EXPECT_EQ(Checked([&] { return sf28205(a, s[6]); }), (double)a);
  EXPECT_EQ(Checked([&] { return sf28205(a, (double)e); }), s[5]);
  EXPECT_EQ(chain.Calls(), walks);
}

TEST_F(WalkSubjects, CurrentPartBorrowedForAnObject) {
  std::vector<double> s = PlantSentinels({349817});
  SetLit(350322, 0);
  UL part = Obj(), withPart = Obj(), without = Obj();
  Put(withPart, kPartOf, part);
  g90229 = 77;
  EXPECT_EQ(Checked([&] { return sf28817(withPart); }), 77);
  EXPECT_EQ(g90229, (double)part);
  g90229 = 77;
  EXPECT_EQ(Checked([&] { return sf28817(without); }), 77);
  EXPECT_EQ(g90229, 77);
  EXPECT_EQ(Checked([&] { return sf28817(s[0]); }), 77);
  EXPECT_EQ(g90229, 77);
}

TEST_F(WalkSubjects, SubjectEntryFilledOnlyWhileOpenAndOpenedAgain) {
  std::vector<double> s = PlantSentinels({358434, 357509, 357059, 358109, 362534, 362634});
  UL rec = Obj(), open = Obj(), shut = Obj();
  Put(open, kEntryValue, kOpen);
  Put(shut, kEntryValue, 4242);
  g90237 = 555;
  struct Case {
    double entry, want;
    size_t sets;
  } cases[] = {
      {(double)open, s[1], 1},
      {(double)shut, s[2], 0},
      {s[0], s[3], 0},
  };
  for (const Case& c : cases) {
    StandIn find(18780, c.entry);
    StandIn set(21422, 0.0);
    EXPECT_EQ(Checked([&] { return sf28575(rec); }), c.want);
    ASSERT_EQ(set.Calls(), c.sets);
    if (c.sets) EXPECT_EQ(set.Args(0), (std::vector<double>{(double)open, kEntryValue, 555}));
    EXPECT_EQ(find.Args(0)[2], kSubject);
  }
  // sf28583 opens any entry there is, and answers the same without one
  for (double entry : {(double)shut, s[4]}) {
    StandIn find(18780, entry);
    StandIn set(21422, 0.0);
    EXPECT_EQ(Checked([&] { return sf28583(rec); }), s[5]);
    if (entry == s[4]) {
      EXPECT_EQ(set.Calls(), 0u);
    } else {
      ASSERT_EQ(set.Calls(), 1u);
      EXPECT_EQ(set.Args(0), (std::vector<double>{(double)shut, kEntryValue, kOpen}));
    }
  }
}

TEST_F(WalkSubjects, SubjectOfAnObjectFallsBackInTurn) {
  std::vector<double> s = PlantSentinels({361033, 349658, 362496, 350918, 363304, 346808, 358447, 359697, 360322});
  g90237 = 999;
  // the plain objects: the current subject, nothing looked up
  {
    StandIn end(28802, 1.0), rec(28810, 2.0);
    EXPECT_EQ(Checked([&] { return sf28824(s[0]); }), 999);
    EXPECT_EQ(Checked([&] { return sf28824(242521); }), 999);
    EXPECT_EQ(end.Calls() + rec.Calls(), 0u);
  }
  UL o = Obj();
  struct Case {
    double end, rec, want;
  } cases[] = {
      {11, 12, 11},
      {s[1], 12, 12},
      {s[1], s[2], 999},
      {s[2], 12, 999},  // the chain end's own answer can be the none of the record
  };
  for (const Case& c : cases) {
    StandIn end(28802, c.end), rec(28810, c.rec);
    EXPECT_EQ(Checked([&] { return sf28824(o); }), c.want);
  }
}

TEST_F(WalkSubjects, SubjectHeldInTheRecordAndAtTheChainEnd) {
  std::vector<double> s = PlantSentinels({350918, 363304, 346808, 358447, 359697, 360322});
  SetLit(346808, 0);
  UL o = Obj(), rec = Obj(), entry = Obj(), bare = Obj(), end = Obj();
  Put(o, kKnowRec, rec);
  Put(entry, kEntryValue, 4321);
  Put(end, kSubjectWord, 8765);
  EXPECT_EQ(Checked([&] { return sf28810(bare); }), s[3]);
  {
    StandIn find(18780, (double)entry);
    EXPECT_EQ(Checked([&] { return sf28810(o); }), 4321);
    EXPECT_EQ(find.Args(0)[0], (double)rec);
  }
  {
    StandIn find(18780, s[4]);
    EXPECT_EQ(Checked([&] { return sf28810(o); }), s[5]);
  }
  {
    StandIn chainEnd(18557, (double)end);
    EXPECT_EQ(Checked([&] { return sf28802(o); }), 8765);
  }
  {
    StandIn chainEnd(18557, s[0]);
    EXPECT_EQ(Checked([&] { return sf28802(o); }), s[1]);
  }
}

}  // namespace walk_subjects_test
