// Stored relation triples: stored once, found, listed by first term and
// relation, and removed.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace stored_triples_test {

constexpr UL kList = 369949, kListed = 369941, kFirst = 369929, kRelation = 100881, kSecond = 369960;

class StoredTriples : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kList, kListed, kFirst, kRelation, kSecond, 1900501, 1900502, 1900503, 1900504, 1900505});
    // The none answer of the finder is the one its callers test for.
    for (UL c : {361845u, 369020u, 369480u, 367613u}) SetLit(c, 0);
    lits = PlantSentinels({358560, 370149, 369931, 369951});
    SetLit(369962, 0);
  }
  std::vector<double> lits;
  // A triple record: its head and cell of new objects, its listing (a value
  // of a listed attribute) and three attributes of one value each.
  static constexpr long kRecord = kNewRing + kVal + 3 * kTriple;
};

TEST_F(StoredTriples, StoredOnceFoundAndRemoved) {
  // the first triple also gives the list object its attribute
  EXPECT_EQ(Checked([&] { return sf29083(1900501, 1900502, 1900503); }, kRecord + kAtr), lits[0]);
  EXPECT_EQ(Checked([&] { return sf29083(1900501, 1900502, 1900503); }), lits[0]);
  std::vector<UL> listed = ValuesOf(kList, kListed);
  ASSERT_EQ(listed.size(), 1u);
  UL R = listed[0];
  EXPECT_EQ(First(R, kFirst), 1900501);
  EXPECT_EQ(First(R, kRelation), 1900502);
  EXPECT_EQ(First(R, kSecond), 1900503);
  EXPECT_EQ(Checked([&] { return sf29090(1900501, 1900502, 1900503); }), (double)R);
  // another second term, relation or first term is another triple
  struct Case {
    double a, b, c;
  } others[] = {{1900501, 1900502, 1900504}, {1900501, 1900504, 1900503}, {1900504, 1900502, 1900503}};
  for (const Case& c : others) EXPECT_EQ(Checked([&] { return sf29090(c.a, c.b, c.c); }), 0) << c.a << c.b << c.c;
  // removing a triple that is not stored changes nothing
  EXPECT_EQ(Checked([&] { return sf29100(1900501, 1900502, 1900504); }), lits[1]);
  EXPECT_EQ(ValuesOf(kList, kListed), listed);
  // removed: not found again, and the emptied record is freed
  EXPECT_EQ(Checked([&] { return sf29100(1900501, 1900502, 1900503); }, -kRecord - kAtr + 1), lits[1]);  // the last listing takes the list attribute along; the cell in the store's ring of new objects stays
  EXPECT_EQ(Checked([&] { return sf29090(1900501, 1900502, 1900503); }), 0);
  EXPECT_TRUE(Freed(R));
  EXPECT_TRUE(ValuesOf(kList, kListed).empty());
}

TEST_F(StoredTriples, SecondTermsOfAFirstTermAndRelation) {
  Checked([&] { return sf29083(1900501, 1900502, 1900503); }, kRecord + kAtr);
  Checked([&] { return sf29083(1900501, 1900502, 1900504); }, kRecord);
  Checked([&] { return sf29083(1900501, 1900505, 1900503); }, kRecord);
  // an object that holds the first term but is not listed is no triple
  UL stray = Obj();
  Put(stray, kFirst, 1900501);
  Put(stray, kRelation, 1900502);
  Put(stray, kSecond, 1900505);
  UL c = PlantRing(900100);
  sfApndVal(77, c);  // emptied first
  EXPECT_EQ(Checked([&] { return sf29073(1900501, 1900502, c); }, 1), lits[3]);
  EXPECT_EQ(Elems(c), (std::vector<UL>{1900503, 1900504}));
  EXPECT_EQ(Checked([&] { return sf29090(1900501, 1900502, 1900505); }), 0);
  // only under another relation: nothing, and the none literal
  EXPECT_EQ(Checked([&] { return sf29073(1900501, 1900503, c); }, -2), lits[2]);
  EXPECT_TRUE(Elems(c).empty());
  EXPECT_EQ(Checked([&] { return sf29073(1900503, 1900502, c); }), lits[2]);
}

TEST_F(StoredTriples, RemoveLeavesAnUnlistedObjectAlone) {
  // A finder that answers an object which is not a listed triple (here a
  // stand-in) must not strip that object's values.
  UL stray = Obj();
  Put(stray, kFirst, 1900501);
  Put(stray, kRelation, 1900502);
  StandIn find(29090, (double)stray);
  EXPECT_EQ(Checked([&] { return sf29100(1900501, 1900502, 1900503); }), lits[1]);
  EXPECT_EQ(First(stray, kFirst), 1900501);
  EXPECT_EQ(First(stray, kRelation), 1900502);
}

}  // namespace stored_triples_test
