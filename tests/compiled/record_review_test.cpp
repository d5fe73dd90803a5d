// The review of a chain record by the matching-record search, the
// chain-head record, the step kind of a linked set and the kinds of a
// record. The words of the other sections are stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace record_review_test {

class RecordReview : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({505406, 97737, 178344, 105040, 104140, 161949, 100296, 506171, 108930, 108574, 108596, 135140,
           274764, 251608, 194192, 99916, 112351, 103635});
    saved_ = g90695;
    g90695 = 0;
  }
  void TearDown() override {
    g90695 = saved_;
    FaceHubSection::TearDown();
  }
  double saved_ = 0;
};

TEST_F(RecordReview, ChainHeadRecord) {
  SetLit(504179, 0);
  UL goal = Obj(), about = Obj(), kind = Obj();
  double n = sf21340(goal, about, kind);
  EXPECT_EQ(ValuesOf(n, 505406), (std::vector<UL>{goal}));
  EXPECT_EQ(ValuesOf(n, 178344), (std::vector<UL>{about}));
  EXPECT_EQ(ValuesOf(n, 105040), (std::vector<UL>{112351}));
  EXPECT_EQ(ValuesOf(n, 104140), (std::vector<UL>{104140}));
  EXPECT_TRUE(ValuesOf(sf21340(goal, 0, kind), 178344).empty());
}

TEST_F(RecordReview, StepKindOfTheLinkedSet) {
  SetLit(505746, Sentinel(1));
  UL a = Obj(), b = Obj();
  Put(a, 105040, 103635);
  Put(b, 105040, 103635);
  StandIn set(18718, [&](const std::vector<double>& x) {
    sfApndVal(a, x[1]);
    sfApndVal(b, x[1]);
    return x[1];
  });
  EXPECT_EQ(Checked([&] { return sf21331(a); }), Sentinel(1));
  EXPECT_EQ(ValuesOf(a, 105040), (std::vector<UL>{112351}));
  EXPECT_EQ(ValuesOf(b, 105040), (std::vector<UL>{112351}));
}

TEST_F(RecordReview, KindsOfARecord) {
  SetLit(504209, 0);
  SetLit(504066, 0);
  SetLit(496692, 5);
  UL second = PlantRing(1907001), first = PlantRing(1907002), t1 = PlantRing(1907003), t2 = PlantRing(1907004);
  UL a = Obj(), b = Obj(), compound = Obj(), bare = Obj();
  Put(a, 108596, second);
  Put(a, 108574, first);
  Put(b, 108574, first);
  Put(compound, 108574, 181023);
  Put(compound, t1, 10802);
  Put(compound, 135140, Obj());
  Put(compound, t2, 10802);
  double r = OwnRing();
  EXPECT_EQ(ElemsOf(sf23556(a, r)), (std::vector<UL>{second})) << "the second kind alone";
  EXPECT_EQ(ElemsOf(sf23556(b, r)), (std::vector<UL>{first}));
  EXPECT_EQ(ElemsOf(sf23564(compound, r)), (std::vector<UL>{t1, t2}));
  EXPECT_TRUE(ElemsOf(sf23564(bare, r)).empty());
  // at the level, with the guard passing: the kind test filters
  g90695 = 5;
  StandIn guard(24892, [](const std::vector<double>&) {
    oifret = 1;
    return 1.0;
  });
  StandIn mark(19313, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  StandIn kindTest(24752, [&](const std::vector<double>& x) { return CodeOf(x[0]) == t2 ? 1.0 : 0.0; });
  EXPECT_EQ(ElemsOf(sf23564(compound, r)), (std::vector<UL>{t2}));
}

class Reviewing : public RecordReview {
 protected:
  void SetUp() override {
    RecordReview::SetUp();
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{509827, 0},
                                                          {509206, 0},
                                                          {509021, 3},
                                                          {509800, 7},
                                                          {504857, 4},
                                                          {504476, 10},
                                                          {505542, Sentinel(2)}})
      SetLit(c, x);
    goal_ = Obj();
    kinds_ = std::make_unique<StandIn>(23556, [](const std::vector<double>& x) {
      sfApndVal(5, x[1]);
      return x[1];
    });
  }
  UL goal_ = 0;
  std::unique_ptr<StandIn> kinds_;
};

TEST_F(Reviewing, MarkedRecordsGoToTheirWordsInOrder) {
  UL a = Obj();
  Put(a, 251608, 251608);
  Put(a, 99916, 99916);
  StandIn w1(26073, 61.0), w2(20009, 62.0);
  EXPECT_EQ(sf21347(a), 61);
  EXPECT_EQ(w2.Calls(), 0u);
}

TEST_F(Reviewing, MissingMatchOrKindsFailTheRecord) {
  StandIn goal(18684, (double)goal_);
  UL a = Obj();
  EXPECT_EQ(sf21347(a), 127809);
  EXPECT_EQ(ValuesOf(a, 100296), (std::vector<UL>{90337}));
  UL b = Obj(), v = Obj();
  Put(b, 506171, v);
  Put(v, 108930, Obj());
  StandIn run(21647, 7.0), drop(22037, 0.0), shown(22818, 0.0);
  StandIn none(23556, 0.0);  // no kinds
  EXPECT_EQ(sf21347(b), 127809);
  EXPECT_EQ(shown.Args(0)[0], 505572);
  EXPECT_EQ(drop.Calls(), 0u) << "the runner's unchanged result keeps v";
}

TEST_F(Reviewing, StrongScoreOrTheSearch) {
  StandIn goal(18684, (double)goal_);
  UL b = Obj(), v = Obj();
  Put(b, 506171, v);
  Put(v, 108930, Obj());
  StandIn run(21647, 1.0), drop(22037, 0.0), pick(23827, 0.0);
  {
    StandIn score(23355, 10.0);
    EXPECT_EQ(sf21347(b), 127809);
    EXPECT_EQ(ValuesOf(b, 100296), (std::vector<UL>{103510}));
    EXPECT_EQ(drop.Args(0)[0], (double)v);
  }
  StandIn score(23355, 9.0), about(22997, 0.0), linked(21331, 0.0);
  {
    StandIn search(21322, 1.0);
    EXPECT_EQ(sf21347(b), 111237);
  }
  // a chain head goes straight to the search with its own kind record
  UL head = Obj(), kind = Obj();
  Put(head, 104140, 104140);
  Put(head, 97737, kind);
  StandIn search(21322, Sentinel(2));
  EXPECT_EQ(sf21347(head), 127809);
  EXPECT_EQ(ValuesOf(head, 100296), (std::vector<UL>{90337}));
  EXPECT_EQ(search.Args(0)[2], (double)kind);
  EXPECT_EQ(search.Args(0)[3], (double)goal_);
}

}  // namespace record_review_test
