// Candidate records by part kind: the part of a kind and position from the
// fixed table; three records for a kind with scaled angles; the multi-kind
// words in table order on one ring; the fixed-part words; and a divisor of 0,
// which issues no record.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "record_section_fixture.h"

namespace kind_candidates_test {

class KindCandidates : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    // the positions of every row: 1, 2, 3 (those of the last row 4, 5, 6)
    const UL at[10][3] = {{576802, 576709, 572803}, {575865, 576976, 576084}, {576579, 576692, 576668},
                          {577043, 574003, 576387}, {577066, 576667, 573684}, {573754, 575826, 573514},
                          {570382, 576729, 575859}, {576249, 576439, 575761}, {576012, 572753, 565642},
                          {576184, 557997, 576769}};
    for (UL r = 0; r < 10; r++)
      for (UL k = 0; k < 3; k++) SetLit(at[r][k], (r == 9 ? 4 : 1) + k);
    SetLit(574173, Sentinel(1));
    SetLit(573789, 1);
    SetLit(575306, 2);
    SetLit(573328, 3);
    for (UL c : {561485u, 572053u, 576523u}) SetLit(c, 100 + (c % 7));
    for (UL c : {575417u, 576934u, 576528u}) SetLit(c, 0);
    SetLit(576398, Sentinel(2));
  }
  struct Rec {
    double part, sel, first, second, ring;
  };
  std::vector<Rec> recs_;
  std::unique_ptr<StandIn> cand_;
  void Record() {
    cand_ = std::make_unique<StandIn>(31584, [this](const std::vector<double>& a) {
      recs_.push_back({a[0], a[1], a[2], a[3], a[4]});
      return 0.0;
    });
  }
  void TearDown() override {
    cand_.reset();
    RecordSection::TearDown();
  }
};

TEST_F(KindCandidates, PartOfAKind) {
  struct Case {
    double kind, at, part;
  } cases[] = {{576287, 6, 576559}, {576287, 4, 576944}, {576287, 1, Sentinel(1)}, {576867, 2, 411598},
               {575987, 3, 400291}, {12345, 1, Sentinel(1)}};
  for (const Case& c : cases) EXPECT_EQ(Call(46208, {c.kind, c.at}), c.part) << c.kind << " " << c.at;
}

TEST_F(KindCandidates, ThreeRecordsForAKind) {
  Record();
  EXPECT_EQ(Call(35548, {9, 576867, 2, 1, 2, 3, 4}), Sentinel(2));
  ASSERT_EQ(recs_.size(), 3u);
  const double parts[3] = {311469, 411598, 402663};
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(recs_[k].part, parts[k]);
    EXPECT_EQ(recs_[k].second, 2 * (k + 1));
    EXPECT_EQ(recs_[k].first, 2 * (k + 1) / 4.0);
    EXPECT_EQ(recs_[k].ring, 9);
  }
  // a divisor of 0: reported, no record
  recs_.clear();
  Call(35548, {9, 576867, 2, 1, 2, 3, 0});
  EXPECT_TRUE(recs_.empty());
  EXPECT_TRUE(OnScreen("ErDiv0"));
}

TEST_F(KindCandidates, MultiKindAndFixedPartWords) {
  Record();
  for (UL c : {578956u, 578963u, 578968u, 579342u, 577412u, 577437u}) SetLit(c, 1);
  SetLit(578975, Sentinel(3));
  SetLit(577462, Sentinel(4));
  EXPECT_EQ(Call(35569, {9, 2, 1, 2, 3, 4, 0, 1}), Sentinel(3));
  ASSERT_EQ(recs_.size(), 12u);
  const double firsts[4] = {311469, 407376, 406938, 575403};
  for (int k = 0; k < 4; k++) {
    EXPECT_EQ(recs_[3 * k].part, firsts[k]) << k;
    EXPECT_EQ(recs_[3 * k].second, 2 * (k + 1)) << k;  // scale times the kind's factor
    EXPECT_EQ(recs_[3 * k].ring, 9);
  }
  recs_.clear();
  EXPECT_EQ(Call(35598, {9, 1, 5, 6, 1}), Sentinel(4));
  ASSERT_EQ(recs_.size(), 6u);
  EXPECT_EQ(recs_[3].part, 407376);
  EXPECT_EQ(recs_[3].second, 6);
  // the fixed parts
  SetLit(576661, 10);
  SetLit(578723, Sentinel(5));
  SetLit(578822, Sentinel(6));
  recs_.clear();
  EXPECT_EQ(Call(35618, {9, 4, 2, 3, 2}), Sentinel(5));
  ASSERT_EQ(recs_.size(), 2u);
  EXPECT_EQ(recs_[0].part, 406638);
  EXPECT_EQ(recs_[0].second, 12);
  EXPECT_EQ(recs_[0].first, 6);
  EXPECT_EQ(recs_[1].part, 402367);
  EXPECT_EQ(recs_[1].second, 18);
  recs_.clear();
  EXPECT_EQ(Call(35626, {9, 30, 1}), Sentinel(6));
  ASSERT_EQ(recs_.size(), 2u);
  EXPECT_EQ(recs_[1].part, 525264);
  EXPECT_EQ(recs_[1].first, recs_[1].second);
  // one kind, one record
  SetLit(570966, 2);
  SetLit(576577, Sentinel(7));
  recs_.clear();
  EXPECT_EQ(Call(35635, {9, 8, 575987, 2}), Sentinel(7));
  ASSERT_EQ(recs_.size(), 1u);
  EXPECT_EQ(recs_[0].part, 409186);
  EXPECT_EQ(recs_[0].first, 4);
  // the second set of four kinds
  for (UL c : {579186u, 576629u, 575582u}) SetLit(c, 1);
  SetLit(576848, Sentinel(8));
  recs_.clear();
  EXPECT_EQ(Call(35579, {9, 1, 1, 1, 1, 1, 0, 1}), Sentinel(8));
  ASSERT_EQ(recs_.size(), 12u);
  EXPECT_EQ(recs_[0].part, 576777);
  EXPECT_EQ(recs_[9].part, 574037);
  for (UL c : {577777u, 577337u, 579377u}) SetLit(c, 1);
  SetLit(578943, Sentinel(9));
  recs_.clear();
  EXPECT_EQ(Call(35609, {9, 1, 1, 1, 1}), Sentinel(9));
  EXPECT_EQ(recs_.size(), 6u);
}

}  // namespace kind_candidates_test

namespace kind_candidates_test {

class TurnList : public KindCandidates {
 protected:
  void SetUp() override {
    KindCandidates::SetUp();
    Words({89063, 104685, 357176});
    MarkListRing(89063);
    for (UL w : {88130u, 88136u, 88142u, 88148u}) {
      Words({w});
      MarkListRing(w);
    }
  }
};

TEST_F(TurnList, CandidatesOnTheRunList) {
  Record();
  SetLit(566921, 1);
  SetLit(566946, 2);
  SetLit(566971, 10);
  SetLit(566896, 3);
  SetLit(567021, Sentinel(10));
  UL part = Obj();
  EXPECT_EQ(Call(33977, {(double)part}, 3), Sentinel(10));  // the new ring and its list cell
  ASSERT_EQ(recs_.size(), 1u);
  EXPECT_EQ(recs_[0].second, 7);
  EXPECT_EQ(Elems(89063), (std::vector<UL>{CodeOf(recs_[0].ring)}));
  // the children of a part, all on the one fixed candidate
  SetLit(565070, 90);
  SetLit(565245, 180);
  SetLit(563632, Sentinel(11));
  SetLit(562130, Sentinel(12));
  recs_.clear();
  UL lone = Obj();
  EXPECT_EQ(Call(34241, {(double)lone, 5, 0}), Sentinel(11));
  EXPECT_TRUE(recs_.empty());
  EXPECT_EQ(Elems(89063).size(), 1u);
  UL p = Obj(), c1 = Obj(), c2 = Obj(), c3 = Obj();
  for (UL c : {c1, c2, c3}) Put(p, 104685, c);
  EXPECT_EQ(Call(34241, {(double)p, 5, 0}, 1), Sentinel(11));
  ASSERT_EQ(recs_.size(), 3u);
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(recs_[k].part, (double)(k == 0 ? c1 : k == 1 ? c2 : c3));
    EXPECT_EQ(recs_[k].ring, 357176);
    EXPECT_EQ(recs_[k].second, 85);
  }
  EXPECT_EQ(Elems(89063).size(), 2u);
  recs_.clear();
  EXPECT_EQ(Call(34249, {(double)p, 5, 0}), Sentinel(12));
  EXPECT_EQ(recs_[0].second, 90 - 175);
}

TEST_F(TurnList, TurnsAppendedAndReplayed) {
  SetLit(565569, Sentinel(13));
  SetLit(561828, Sentinel(14));
  SetLit(568199, Sentinel(15));
  SetLit(567697, 1);
  SetLit(567824, 2);
  SetLit(565876, 3);
  SetLit(566198, 1);
  SetLit(563254, 2);
  StandIn rot(32332, 0.0), counted(30431, 0.0), pairs(31181, 0.0);
  // an empty list turns nothing
  EXPECT_EQ(Call(35293, {1}), Sentinel(15));
  EXPECT_EQ(pairs.Calls(), 0u);
  UL a = Obj(), b = Obj();
  EXPECT_EQ(sf35285(a, 560129, 30, 1), Sentinel(14));
  sf35285(b, 558583, -45, 2);
  sf35285(b, W("nosuchaxis"), 5, 3);
  EXPECT_EQ(Call(35293, {1}), Sentinel(15));
  ASSERT_EQ(rot.Calls(), 2u);
  EXPECT_EQ(rot.Args(0), (std::vector<double>{(double)a, 2, 30}));
  EXPECT_EQ(rot.Args(1), (std::vector<double>{(double)b, 3, -45}));
  // the counting verb in its mode; another mode turns nothing itself
  Call(35293, {2});
  EXPECT_EQ(counted.Calls(), 2u);
  Call(35293, {7});
  EXPECT_EQ(rot.Calls(), 2u);
  EXPECT_EQ(pairs.Calls(), 6u);
  EXPECT_EQ(pairs.Args(5), (std::vector<double>{(double)b, 3, -45}));
  // emptied, with the number cells
  WordMarks before = Marks();
  EXPECT_EQ(sf35277(), Sentinel(13));
  EXPECT_TRUE(Elems(88142).empty());
  EXPECT_LT(LiveCells(), before.cells - 12);
}

}  // namespace kind_candidates_test
