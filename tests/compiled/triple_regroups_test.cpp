// Record sets regrouped through triples: the split of a subject's facts into
// records of listed facts and pair records, the pair record dropped when
// every fact is listed, and the reduction to independent facts with its
// set-aside records and its plain copies.
#include <map>
#include <memory>

#include "record_section_fixture.h"
#include "ring_checks.h"

namespace triple_regroups_test {

constexpr UL kSubject = 135140, kKindAtr = 108574, kPairKind = 181023, kListed = 100551;

using Triples = std::vector<UL>;

class TripleRegroups : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kSubject, kKindAtr, kPairKind, kListed, 103510});
    // the triples of each record come from the table
    triples_ = std::make_unique<StandIn>(23434, [this](const std::vector<double>& a) {
      sfClearRing(a[1]);
      for (UL v : table_[(UL)a[0]]) sfApndVal(v, a[1]);
      return a[1];
    });
    covered_ = std::make_unique<StandIn>(23426, 0.0);
    // the split: the subjects of a triple ring, and the pairs of a subject
    split_ = std::make_unique<StandIn>(25178, [](const std::vector<double>& a) {
      std::vector<UL> t = Elems((UL)a[0]);
      sfClearRing(a[1]);
      for (size_t i = 0; i + 2 < t.size(); i += 3) sfApndVal(t[i], a[1]);
      return 0.0;
    });
    pairs_ = std::make_unique<StandIn>(25198, [](const std::vector<double>& a) {
      std::vector<UL> t = Elems((UL)a[1]);
      sfClearRing(a[2]);
      for (size_t i = 0; i + 2 < t.size(); i += 3)
        if (t[i] == (UL)a[0]) {
          sfApndVal(t[i + 1], a[2]);
          sfApndVal(t[i + 2], a[2]);
        }
      return a[2];
    });
    uniq_ = std::make_unique<StandIn>(25270, 0.0);
    // one pair is two cells, at positions 1 and 2; four cells or more make
    // a pair record; a pair record that stored nothing is dropped
    SetLit(313866, 0);
    SetLit(308821, 2);
    SetLit(309181, 1);
    SetLit(314858, 2);
    SetLit(315002, 4);
    PlantZeros({318049, 310571});
    SetLit(315239, 1);
    SetLit(314647, 2);
    SetLit(313961, 1);
    listed_ = W("listed");
    plain_ = W("plain");
    red_ = W("red");
    Put(Obj(), kListed, listed_);
  }
  std::map<UL, Triples> table_;
  std::unique_ptr<StandIn> triples_, covered_, split_, pairs_, uniq_;
  UL listed_ = 0, plain_ = 0, red_ = 0;
  // The (attribute, value) pairs of object o.
  static std::vector<UL> Pairs(UL o) {
    UL r = ListOf({});
    sfSelPairs(o, r);
    return Elems(r);
  }
};

TEST_F(TripleRegroups, OneFactMakesOneRecordSortedByTheListing) {
  UL s = Obj(), rec = Obj();
  struct {
    UL atr, value;
    bool inB;
    std::vector<UL> pairs;
    const char* what;
  } const kCases[] = {
      {plain_, 103510, false, {kSubject, s, kKindAtr, plain_}, "a value of 103510 makes a kind record"},
      {listed_, 103510, true, {kSubject, s, kKindAtr, listed_}, "a listed kind goes to b"},
      {plain_, red_, false, {kSubject, s, kKindAtr, kPairKind, plain_, red_}, "a plain fact"},
      {listed_, red_, true, {kSubject, s, kKindAtr, kPairKind, listed_, red_}, "a listed fact"},
  };
  for (const auto& k : kCases) {
    table_[rec] = {s, k.atr, k.value};
    UL b = ListOf({W("stale")}), c = ListOf({});
    long kept = -1 + 1 + kNewRing + (long)(k.pairs.size() / 2) * kTriple;
    Call(42817, {(double)ListOf({rec}), (double)b, (double)c}, kept);
    UL R = k.inB ? Elems(b).at(0) : Elems(c).at(0);
    EXPECT_EQ(Elems(k.inB ? c : b).size(), 0u) << k.what;
    EXPECT_EQ(Pairs(R), k.pairs) << k.what;
  }
}

TEST_F(TripleRegroups, ManyFactsMakeAPairRecordOfTheUnlistedOnes) {
  UL s = Obj(), t = Obj(), r1 = Obj(), r2 = Obj();
  UL other = W("other");
  table_[r1] = {s, listed_, red_, s, plain_, red_};
  table_[r2] = {t, other, red_, s, other, W("blue")};
  UL b = ListOf({}), c = ListOf({});
  // b: the fact record of (listed, red); c: the one-fact record of t and the
  // pair record of s with its two unlisted facts
  long kept = 3 + 3 * kNewRing + (3 + 3 + 4) * kTriple;
  Call(42817, {(double)ListOf({r1, r2}), (double)b, (double)c}, kept);
  ASSERT_EQ(Elems(b).size(), 1u);
  EXPECT_EQ(Pairs(Elems(b)[0]), (std::vector<UL>{kSubject, s, kKindAtr, kPairKind, listed_, red_}));
  ASSERT_EQ(Elems(c).size(), 2u);
  EXPECT_EQ(Pairs(Elems(c)[0]), (std::vector<UL>{kSubject, s, kKindAtr, kPairKind, plain_, red_, other, W("blue")}))
      << "subjects in their first order";
  EXPECT_EQ(Pairs(Elems(c)[1]), (std::vector<UL>{kSubject, t, kKindAtr, kPairKind, other, red_}));
}

TEST_F(TripleRegroups, APairRecordWithNothingUnlistedIsDeleted) {
  UL s = Obj(), rec = Obj();
  UL listed2 = W("listed2");
  Put(Obj(), kListed, listed2);
  table_[rec] = {s, listed_, red_, s, listed2, red_};
  StandIn del(22037, 0.0);
  UL b = ListOf({}), c = ListOf({});
  // the two fact records and the pair record handed to the delete word
  long kept = 2 + 3 * kNewRing + (3 + 3 + 2) * kTriple;
  Call(42817, {(double)ListOf({rec}), (double)b, (double)c}, kept);
  EXPECT_EQ(Elems(b).size(), 2u);
  EXPECT_TRUE(Elems(c).empty());
  ASSERT_EQ(del.Calls(), 1u);
  EXPECT_EQ(Pairs((UL)del.Args(0)[0]), (std::vector<UL>{kSubject, s, kKindAtr, kPairKind}));
}

TEST_F(TripleRegroups, EmptyInputGivesEmptyResults) {
  UL b = ListOf({W("stale")}), c = ListOf({W("stale")});
  Call(42817, {(double)ListOf({}), (double)b, (double)c}, -2);
  EXPECT_TRUE(Elems(b).empty());
  EXPECT_TRUE(Elems(c).empty());
}

class Reduction : public TripleRegroups {
 protected:
  void SetUp() override {
    TripleRegroups::SetUp();
    SetLit(317830, 41);
    SetLit(318275, 41);
    SetLit(317890, 42);
    SetLit(317925, 43);
    SetLit(318245, 44);
    SetLit(317985, 0);
    SetLit(10289, 1);
    SetLit(318100, 2);
    order_ = std::make_unique<StandIn>(25206, 0.0);
    follows_ = std::make_unique<StandIn>(25283, Fills(3, {}));
  }
  std::unique_ptr<StandIn> order_, follows_;
};

TEST_F(Reduction, KeptTriplesAreRegroupedIntoNewRecords) {
  UL r1 = Obj(), r2 = Obj(), n1 = Obj(), aside = Obj();
  table_[r1] = {W("s1"), W("a1"), W("v1")};
  table_[r2] = {W("s2"), W("a2"), W("v2")};
  StandIn moves(25214, [&](const std::vector<double>& a) {
    sfApndVal(aside, a[1]);
    return 0.0;
  });
  StandIn keep(25245, [](const std::vector<double>& a) {
    sfCpyAry(a[0], a[2]);
    return 0.0;
  });
  struct {
    double setAside, regroup;
    UL pairs, triples;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {0, 44, 1, 0, {n1}, "by pairs"},
      {0, 45, 0, 1, {n1}, "one record per triple"},
      {41, 44, 1, 0, {n1, aside}, "the set-aside records come back last"},
  };
  for (const auto& k : kCases) {
    StandIn byPairs(25170, Fills(1, {n1}));
    StandIn perTriple(28779, Fills(1, {n1}));
    UL a = ListOf({r1, r2});
    Call(25162, {(double)a, k.setAside, 0, k.regroup}, Becomes(a, k.want.size()));
    EXPECT_EQ(Elems(a), k.want) << k.what;
    EXPECT_EQ(byPairs.Calls(), k.pairs) << k.what;
    EXPECT_EQ(perTriple.Calls(), k.triples) << k.what;
  }
  // the round limit shows its message in this and every later round
  gTextLog.clear();
  PlantWord(318170, "toomany");
  SetLit(318100, 2);
  StandIn byPairs(25170, Fills(1, {n1}));
  UL a = ListOf({r1, r2});
  Call(25162, {(double)a, 0, 0, 44}, Becomes(a, 1));
  EXPECT_TRUE(Drawn(" toomany"));
}

TEST_F(Reduction, NothingKeptLeavesTheRingAsItIs) {
  UL r1 = Obj();
  table_[r1] = {W("s1"), W("a1"), W("v1")};
  StandIn keep(25245, Fills(2, {}));
  StandIn byPairs(25170, 0.0);
  UL a = ListOf({r1});
  Call(25162, {(double)a, 0, 0, 44}, 0);
  EXPECT_EQ(Elems(a), std::vector<UL>{r1});
  EXPECT_EQ(byPairs.Calls(), 0u);
}

TEST_F(Reduction, APlainCopyGoesOnceItsTriplesAreRead) {
  UL r1 = Obj(), copy = Obj();
  table_[copy] = {W("s1"), W("a1"), W("v1")};
  StandIn flat(21771, (double)copy);
  StandIn del(22037, 0.0);
  StandIn keep(25245, Fills(2, {}));
  UL a = ListOf({r1});
  Call(25162, {(double)a, 0, 42, 44}, 0);
  ASSERT_EQ(del.Calls(), 1u);
  EXPECT_EQ((UL)del.Args(0)[0], copy);
  EXPECT_EQ((UL)triples_->Args(0)[0], copy) << "the triples are the copy's";
  // the drop mode deletes the record read, copy or not
  Call(25162, {(double)a, 0, 43, 44}, 0);
  ASSERT_EQ(del.Calls(), 2u);
  EXPECT_EQ((UL)del.Args(1)[0], r1);
}

}  // namespace triple_regroups_test
