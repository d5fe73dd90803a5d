// Counted occurrence records: a new record per pair, its count raised up to
// the cap and stored back unchanged from there on.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace occurrence_counts_test {

constexpr UL kRecords = 181636, kFirstWord = 181580, kSecondWord = 182268, kCount = 106421;

class OccurrenceCounts : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kRecords, kFirstWord, kSecondWord, kCount, 1900601, 1900602, 1900603});
    g90695 = 0;
    sfDeclNumAtr(kCount);
    SetLit(351627, 11);  // the fitting record was found
    SetLit(350602, 3);   // the cap
    SetLit(10289, 1);
    SetLit(352102, 1);  // the starting count
    SetLit(351852, 5);  // the level at which the bare second word is left out
    SetLit(351977, 1900603);
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
  // sf21878 as its Part states: the record of a that holds the pair, in R.
  static double Finder(const std::vector<double>& a) {
    for (UL r : ValuesOf(CodeOf(a[0]), kRecords))
      if (First(r, kFirstWord) == a[1] && First(r, kSecondWord) == a[2]) {
        sfApndVal(r, a[3]);
        return 11;
      }
    return 12;
  }
  static double CountOf(UL r) { return First(r, kCount); }
};

TEST_F(OccurrenceCounts, CountRisesToTheCapAndStaysThere) {
  UL a = Obj();
  StandIn find(21878, Finder);
  // a new record: its cells, the first-word and second-word triples and the
  // count attribute with its number
  const long made = kNewRing + kTriple + 2 * kTriple + kNumAtr + kNumVal;
  Checked([&] { return sf21885(a, 1900601, 1900602); }, made);
  std::vector<UL> recs = ValuesOf(a, kRecords);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(First(recs[0], kFirstWord), 1900601);
  EXPECT_EQ(First(recs[0], kSecondWord), 1900602);
  EXPECT_EQ(CountOf(recs[0]), 1);
  for (double want : {2, 3, 3, 3}) {
    Checked([&] { return sf21885(a, 1900601, 1900602); });
    EXPECT_EQ(CountOf(recs[0]), want);
    EXPECT_EQ(ValuesOf(recs[0], kCount).size(), 1u);
  }
  // another pair gets a record of its own
  Checked([&] { return sf21885(a, 1900602, 1900601); }, made - kAtr);  // a has 181636 already
  EXPECT_EQ(ValuesOf(a, kRecords).size(), 2u);
  EXPECT_EQ(CountOf(recs[0]), 3);
}

TEST_F(OccurrenceCounts, BareSecondWordLeftOutOnlyAtItsLevel) {
  struct Case {
    double level, second;
    bool stored;
  } cases[] = {{0, 1900603, true}, {5, 1900602, true}, {5, 1900603, false}};
  for (const Case& c : cases) {
    g90695 = c.level;
    UL a = Obj();
    StandIn find(21878, 12.0);
    Checked([&] { return sf21885(a, 1900601, c.second); }, kNewRing + kTriple + (c.stored ? 2 : 1) * kTriple + kNumAtr + kNumVal);
    std::vector<UL> recs = ValuesOf(a, kRecords);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(ValuesOf(recs[0], kSecondWord).size(), c.stored ? 1u : 0u) << c.level << " " << c.second;
  }
}

}  // namespace occurrence_counts_test
