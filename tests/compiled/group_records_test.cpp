// Group records and the three group tests.
#include "record_section_fixture.h"

namespace group_records_test {

constexpr UL kKind = 489679, kMembers = 480759, kIndexed = 141316;

class GroupRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKind, kMembers, kIndexed, 223670, 108596, 108574, 99956, 101006, 98266, 108930, 100111, 108836});
    SetLit(477672, 1);
    SetLit(476732, 2);
    SetLit(472935, 1);
  }
};

TEST_F(GroupRecords, GroupMarksMembersAndGetsARecord) {
  UL g = Obj(), m1 = Obj(), m2 = Obj(), old = Obj();
  Put(g, kMembers, old);
  Put(m1, kKind, W("stale"));
  UL ring = ListOf({m1, m2});
  StandIn entries(21137, 0.0);
  // the record and its link to the group, m2's new mark (m1's replaces its
  // old one), g's kind, and the member list of two in place of one
  Call(27940, {(double)g, (double)ring, 1}, kNewRing + kTriple + kTriple + kTriple + kVal);
  EXPECT_EQ(ValuesOf(m1, kKind), std::vector<UL>{223670});
  EXPECT_EQ(ValuesOf(m2, kKind), std::vector<UL>{223670});
  EXPECT_EQ(ValuesOf(g, kKind), std::vector<UL>{108596});
  EXPECT_EQ(ValuesOf(g, kMembers), (std::vector<UL>{m1, m2}));
  std::vector<UL> refs = Objects(99956, g);
  ASSERT_EQ(refs.size(), 1u);
  ASSERT_EQ(entries.Calls(), 1u);
  EXPECT_EQ(entries.Args(0)[0], (double)refs[0]);
  EXPECT_EQ(entries.Args(0)[1], (double)g);
  EXPECT_EQ(entries.Args(0)[2], (double)ring);
  // a second run: the member list holds the second ring only; a second
  // referring record, under 101006 for another selector
  UL ring2 = ListOf({m2});
  Call(27940, {(double)g, (double)ring2, 2}, kNewRing + kTriple - kVal);
  EXPECT_EQ(ValuesOf(g, kMembers), std::vector<UL>{m2});
  EXPECT_EQ(ValuesOf(g, kKind), std::vector<UL>{108574});
  EXPECT_EQ(Objects(101006, g).size(), 1u);
  EXPECT_EQ(Objects(99956, g).size(), 1u);
  // both kind literals equal: both stores run and the kind ends as 108574
  SetLit(476732, 1);
  Call(27940, {(double)g, (double)ring2, 1}, kNewRing + kTriple);
  EXPECT_EQ(ValuesOf(g, kKind), std::vector<UL>{108574});
}

TEST_F(GroupRecords, GroupWithEntriesFromTheEntryWord) {
  // with the entry word itself: one entry per member on the record, one
  // indexed entry per member on the group
  UL g = Obj(), m1 = Obj(), m2 = Obj();
  UL ring = ListOf({m1, m2});
  StandIn entries(21137, [&](const std::vector<double>& a) {
    int k = 1;
    for (UL x : Elems((UL)a[2])) {
      UL e = Obj(), f = Obj();
      Put((UL)a[0], 108930, e);
      Put(e, 100111, x);
      Put((UL)a[1], kIndexed, f);
      Put(f, 100111, x);
      PutNum(f, 108836, k++);
    }
    return 0.0;
  });
  sfDeclNumAtr(108836);
  // the record and its link, the two members' marks and the member list;
  // per member the entry word adds an entry and an indexed entry (an object
  // each, listed under 108930 and 141316, with the name, and the position
  // as a number)
  const long perMember = 2 + kVal + kTriple + kVal + kTriple + kNumAtr + kNumVal;
  Call(27940, {(double)g, (double)ring, 7},
       kNewRing + kTriple + 2 * kTriple + (kAtr + 2 * kVal) + 2 * kAtr + 2 * perMember);
  EXPECT_EQ(Objects(101006, g).size(), 1u) << "any other selector: under 101006";
  EXPECT_TRUE(ValuesOf(g, kKind).empty()) << "a selector of neither kind leaves the kind";
}

TEST_F(GroupRecords, KindTestByLevel) {
  std::vector<double> s = PlantSentinels({489318, 484099, 487154, 478295});
  SetLit(483404, 1);
  SetLit(473229, 0);
  SetLit(489668, 0);
  SetLit(478286, 1);
  SetLit(487224, 0);
  SetLit(485559, 3);
  UL a = Obj(), rec = Obj();
  Put(a, kKind, 108574);
  g90695 = 3;  // at the level: the kind alone
  EXPECT_EQ(Call(24752, {(double)a}), s[0]);
  EXPECT_EQ(oifret, 1u);
  Put(rec, 101006, a);
  EXPECT_EQ(Call(24752, {(double)a}), s[0]) << "the referrer is not asked";
  g90695 = 2;  // below: the referrer alone
  EXPECT_EQ(Call(24752, {(double)a}), s[3]);
  EXPECT_EQ(oifret, 1u);
  UL b = Obj();
  EXPECT_EQ(Call(24752, {(double)b}), s[2]);
  EXPECT_EQ(oifret, 0u);
  g90695 = 3;
  EXPECT_EQ(Call(24752, {(double)b}), s[1]);
  EXPECT_EQ(oifret, 0u);
  g90695 = 0;
}

TEST_F(GroupRecords, ReferrerAndListedWordTests) {
  SetLit(487684, 0);
  SetLit(487334, 0);
  SetLit(489730, 11);
  SetLit(484279, 1);
  SetLit(489494, 12);
  UL a = Obj(), rec = Obj();
  EXPECT_EQ(Call(24759, {(double)a}), 11);
  EXPECT_EQ(oifret, 0u);
  Put(rec, 99956, a);
  EXPECT_EQ(Call(24759, {(double)a}), 12);
  EXPECT_EQ(oifret, 1u);
  SetLit(489553, 1);
  SetLit(480659, 21);
  SetLit(480209, 0);
  SetLit(474872, 22);
  UL w = Obj(), other = Obj();
  EXPECT_EQ(Call(24765, {(double)w}), 22);
  Put(223670, 98266, w);
  EXPECT_EQ(Call(24765, {(double)w}), 21);
  EXPECT_EQ(oifret, 1u);
  // another holder met first answers no
  UL w2 = Obj();
  Put(other, 98266, w2);
  Put(223670, 98266, w2);
  EXPECT_EQ(Call(24765, {(double)w2}), 22);
  EXPECT_EQ(oifret, 0u);
}

}  // namespace group_records_test
