// Shared values and candidate objects: the entry pairs of a list of records
// without repeats, and the referred candidates with the object's number of
// record-attribute pairs, as one candidate and as a list.
#include <set>

#include "record_section_fixture.h"

namespace candidate_objects_test {

class CandidateObjects : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({108930, 100111, 100236, 98266, 223670, 162909});
    // the guard passes a number below 10; every mode test starts plain
    PlantZeros({229908, 229913});
    SetLit(226730, 10);
    SetLit(229898, 1);
    SetLit(229903, 1);
    g90695 = 0;
    g89833 = 0;
    record_ = std::make_unique<StandIn>(24752, [this](const std::vector<double>& a) {
      oifret = recordSet_.count(CodeOf(a[0])) ? 1 : 0;
      return 0.0;
    });
    exact_ = std::make_unique<StandIn>(24817, [](const std::vector<double>&) {
      oifret = 0;
      return 0.0;
    });
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    traced_ = std::make_unique<StandIn>(22805, 0.0);
  }
  void TearDown() override {
    record_.reset();
    exact_.reset();
    shown_.reset();
    traced_.reset();
    g90695 = 0;
    g89833 = 0;
    RecordSection::TearDown();
  }
  std::set<UL> recordSet_;
  std::unique_ptr<StandIn> record_, exact_, shown_, traced_;
};

TEST_F(CandidateObjects, EntryPairsWithoutRepeats) {
  SetLit(226574, 5);
  SetLit(225235, 1);
  SetLit(225682, 0);
  SetLit(224624, 0);
  UL n1 = W("n1"), n2 = W("n2"), n3 = W("n3"), n4 = W("n4"), v1 = W("v1"), v4 = W("v4"), x = W("x");
  UL r1 = Obj(), r2 = Obj();
  PlantRecord(r1, {{n1, v1}, {n2, n1}, {v1, x}, {n3, 0}});
  PlantRecord(r2, {{n4, v4}, {n1, v4}});
  // n4 alone is on the word list of 223670
  Put(223670, 98266, n4);
  struct {
    double level;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {0, {n1, v1, n4, v4}, "a value that is an earlier name, a name that is an earlier value, a missing value "
                            "and a repeated value are dropped"},
      {9, {n4, v4}, "finer form: only names listed on 223670"},
  };
  for (const auto& c : kCases) {
    g90695 = c.level;
    UL A = ListOf({r1, r2}), B = ListOf({W("stale")});
    Call(23221, {(double)A, (double)B}, (long)c.want.size() - 1);
    EXPECT_EQ(Elems(B), c.want) << c.what;
  }
}

class Candidates : public CandidateObjects {
 protected:
  void SetUp() override {
    CandidateObjects::SetUp();
    t2_ = W("atrRecord");
    t3_ = W("atrRecord2");
    t4_ = W("atrPlain");
    Words({t2_, t3_, t4_});
    recordSet_ = {t2_, t3_};
    UL v = W("val");
    a_ = Obj();
    Put(a_, t2_, v);
    Put(a_, t4_, v);  // a's record-attribute pairs: one pair, two cells
    x1_ = Obj();
    Put(x1_, t3_, v);
    y1_ = Obj();
    Put(y1_, 162909, x1_);
    x2_ = Obj();  // two pairs: another count in the plain form
    Put(x2_, t2_, v);
    Put(x2_, t4_, v);
    y2_ = Obj();
    Put(y2_, 162909, x2_);
    x3_ = Obj();  // the right count, referred by nothing
    Put(x3_, t2_, v);
    x4_ = Obj();
    Put(x4_, t2_, v);
    y4_ = Obj();
    Put(y4_, 162909, x4_);
    for (UL c : {235792, 235917, 236493, 236558}) SetLit(c, 5);
    for (UL c : {236367, 236667, 236618, 237150}) SetLit(c, 50);  // the second filters stay plain
    for (UL c : {236492, 229407, 236693, 237163}) SetLit(c, 1);
    SetLit(10289, 1);
  }
  // A stand-in candidate word that fills the ring of argument `at` with C.
  static StandIn::Script Fill(const std::vector<UL>& C, size_t at) {
    return [C, at](const std::vector<double>& args) {
      for (UL x : C) sfApndVal(x, args[at]);
      return 0.0;
    };
  }
  UL a_ = 0, x1_ = 0, x2_ = 0, x3_ = 0, x4_ = 0, y1_ = 0, y2_ = 0, y4_ = 0;
  UL t2_ = 0, t3_ = 0, t4_ = 0;
};

TEST_F(Candidates, SingleCandidateOnlyWhenExactlyOneCounts) {
  std::vector<double> s = PlantSentinels({235053, 235726, 231729, 236576});
  SetLit(234041, 0);
  SetLit(237099, 0);
  SetLit(231017, 1);
  SetLit(234973, 0);
  SetLit(229513, 0);
  struct {
    std::vector<UL> C;
    double want;
    std::vector<UL> referrers;
    bool many;
    const char* what;
  } const kCases[] = {
      {{x1_, x2_, x3_}, (double)x1_, {y1_, 0}, false, "one referred candidate with a's count"},
      {{x1_, x4_}, s[2], {y1_, y4_}, true, "two counted: the many result"},
      {{x2_, x3_}, s[1], {0}, false, "none counted: the none result"},
  };
  for (const auto& c : kCases) {
    StandIn plain(22735, Fill(c.C, 1)), finer(29331, 0.0);
    traced_.reset();  // a fresh record of calls for each case
    shown_.reset();
    traced_ = std::make_unique<StandIn>(22805, 0.0);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    EXPECT_EQ(Call(23491, {(double)a_}), c.want) << c.what;
    ASSERT_EQ(traced_->Calls(), c.referrers.size()) << c.what;
    for (UL k = 0; k < c.referrers.size(); k++) EXPECT_EQ(traced_->Args(k)[0], (double)c.referrers[k]) << c.what;
    EXPECT_EQ(shown_->Calls(), c.many ? 1u : 0u) << c.what;
    EXPECT_EQ(finer.Calls(), 0u);
  }
  // of several counted, the last in C is the best: with one as the count
  // that returns the best, two counted return the later one
  SetLit(231017, 2);
  {
    StandIn plain(22735, Fill({x4_, x1_}, 1));
    EXPECT_EQ(Call(23491, {(double)a_}), (double)x1_);
  }
  // the none object asks for no candidates
  StandIn plain(22735, 0.0);
  EXPECT_EQ(Call(23491, {0.0}), s[0]);
  EXPECT_EQ(plain.Calls(), 0u);
  // both levels reached: the candidates come from sf29331 with its cell
  SetLit(236092, 77);
  g90695 = 9;
  g89833 = 9;
  StandIn finer(29331, Fill({x1_}, 2));
  SetLit(231017, 1);
  EXPECT_EQ(Call(23491, {(double)a_}), (double)x1_);
  ASSERT_EQ(finer.Calls(), 1u);
  EXPECT_EQ(finer.Args(0)[1], 77);
  EXPECT_EQ(plain.Calls(), 0u);
}

TEST_F(Candidates, EveryCandidateListedInTheOrderOfTheCandidates) {
  std::vector<double> s = PlantSentinels({236468, 236373});
  SetLit(236423, 0);
  SetLit(236398, 0);
  SetLit(237188, 0);
  {
    StandIn plain(22735, Fill({x4_, x2_, x3_, x1_}, 1));
    UL R = ListOf({W("stale")});
    EXPECT_EQ(Call(23501, {(double)a_, (double)R}, 1), (double)x1_);
    EXPECT_EQ(Elems(R), (std::vector<UL>{x4_, x1_}));
  }
  {
    StandIn plain(22735, Fill({x2_, x3_}, 1));
    UL R = ListOf({W("stale")});
    EXPECT_EQ(Call(23501, {(double)a_, (double)R}, -1), s[1]) << "none found: the start value";
    EXPECT_TRUE(Elems(R).empty());
  }
  UL R = ListOf({W("stale")});
  EXPECT_EQ(Call(23501, {0.0, (double)R}, -1), s[0]);
  EXPECT_TRUE(Elems(R).empty()) << "the none object empties R all the same";
}

}  // namespace candidate_objects_test
