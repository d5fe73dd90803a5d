// Number lists kept under an owner by key: set, get (or the default list),
// take out and print; and the mark of a step record.
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace keyed_number_lists_test {

constexpr UL kEntries = 249981, kKey = 250256, kNumbers = 108531;

class KeyedNumberLists : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kKey, kNumbers, 105040, 161949, 251608, 112351});
    sfDeclNumAtr(kNumbers);
    // no entry found yet: start, open and not-found are one value
    PlantZeros({247326, 247551, 247876});
    s = PlantSentinels({249135, 247201, 248026, 250307, 249736});
    // the answers that tell "no entry" to the writers
    SetLit(252182, s[2]);
    SetLit(247331, s[1]);
    SetLit(250121, s[2]);
    SetLit(250246, s[1]);
    const UL defaults[] = {254400, 255193, 254491, 250663, 252050};
    for (int i = 0; i < 5; i++) SetLit(defaults[i], 0.5 + i);
    double r = (double)sMakeRing();
    UL before = LiveCells();
    sfApndNum(1.5, r);
    kNumCell = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    oValiDelRing(CodeOf(r));
  }
  std::vector<double> s;
  long kNumCell = 0;

  static double List(std::initializer_list<double> xs) {
    double r = (double)sMakeRing();
    for (double x : xs) sfApndNum(x, r);
    return r;
  }
  static std::vector<double> NumbersOf(UL e) {
    std::vector<double> out;
    for (UL v : ValuesOf(e, kNumbers)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
  // r's numbers, freed with r's cells.
  static std::vector<double> Take(double r) {
    std::vector<double> out = Nums(CodeOf(r));
    sfDelSubRings(r);
    sfClearRing(r);
    return out;
  }
};

TEST_F(KeyedNumberLists, SetGetAndReplaceTheListOfAKey) {
  UL o = Obj(), k1 = Obj(), k2 = Obj();
  double r = (double)sMakeRing();

  // an owner without entries answers the default list
  EXPECT_EQ(Checked([&] { return sf25675(o, k1, r); }, 5 * kNumCell), s[2]);
  EXPECT_EQ(Take(r), (std::vector<double>{0.5, 1.5, 2.5, 3.5, 4.5}));

  // a new key adds one entry: the record, the owner's triple, the key and
  // three numbers
  double l3 = List({1, 2, 3});
  Checked([&] { return sf25668(o, k1, l3); }, kNewRing + kTriple + kTriple + kNumAtr + 3 * kNumVal);
  ASSERT_EQ(ValuesOf(o, kEntries).size(), 1u);
  UL e1 = ValuesOf(o, kEntries)[0];
  EXPECT_TRUE(Holds(e1, kKey, k1));
  EXPECT_EQ(NumbersOf(e1), (std::vector<double>{1, 2, 3}));

  double l2 = List({7, 8});
  Checked([&] { return sf25668(o, k2, l2); }, kNewRing + kVal + kTriple + kNumAtr + 2 * kNumVal);

  // the key held already: its numbers are replaced, no second entry
  double l1 = List({9});
  Checked([&] { return sf25668(o, k1, l1); }, -2 * kNumVal);
  EXPECT_EQ(ValuesOf(o, kEntries).size(), 2u);
  EXPECT_EQ(NumbersOf(e1), (std::vector<double>{9}));

  // read back as new number variables of r
  EXPECT_EQ(Checked([&] { return sf25675(o, k2, r); }, 2 * kNumCell), (double)ValuesOf(o, kEntries)[1]);
  EXPECT_EQ(Take(r), (std::vector<double>{7, 8}));

  // the refused owner: a message and nothing stored; no list for it either
  {
    StandIn msg(22818, 0.0);
    Checked([&] { return sf25668(s[3], k1, l1); });
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], 251932);
  }
  sfApndVal(5, r);
  EXPECT_EQ(Checked([&] { return sf25675(s[0], k1, r); }, -1), s[1]);
  EXPECT_EQ(sfIsEmpty(r), 1);
}

TEST_F(KeyedNumberLists, TakingOutAKeyOrAMissingKey) {
  UL o = Obj(), k1 = Obj(), k2 = Obj(), k3 = Obj(), missing = Obj();
  for (UL k : {k1, k2, k3}) {
    double l = List({(double)k, 1});
    sf25668(o, k, l);
  }
  std::vector<UL> e = ValuesOf(o, kEntries);
  ASSERT_EQ(e.size(), 3u);

  // a held key: its entry leaves with its key and numbers, the others stay
  Checked([&] { return sf25682(o, k2); }, -(kVal + kTriple + kNumAtr + 2 * kNumVal));
  EXPECT_EQ(ValuesOf(o, kEntries), (std::vector<UL>{e[0], e[2]}));
  EXPECT_FALSE(Holds(e[1], kKey, k2));
  EXPECT_TRUE(NumbersOf(e[1]).empty());

  // a missing key: every entry leaves the table and loses its numbers, and
  // keeps its own key triple
  Checked([&] { return sf25682(o, missing); }, -(kAtr + 2 * kVal + 2 * (kNumAtr + 2 * kNumVal)));
  EXPECT_TRUE(ValuesOf(o, kEntries).empty());
  EXPECT_TRUE(Holds(e[0], kKey, k1));
  EXPECT_TRUE(Holds(e[2], kKey, k3));
  EXPECT_TRUE(NumbersOf(e[0]).empty());
}

TEST_F(KeyedNumberLists, PrintShowsNillForAnEntryWithoutNumbers) {
  UL o = Obj(), k1 = Obj();
  double empty = (double)sMakeRing();
  sf25668(o, k1, empty);
  Checked([&] { return sf25661(o); });
  EXPECT_TRUE(Drawn("NILL "));
}

TEST_F(KeyedNumberLists, RecordMarkIsStoredOnce) {
  UL o = Obj();
  Checked([&] { return sf26124(o); }, 3 * kTriple);
  for (auto [a, v] : {std::pair<UL, UL>{105040, 112351}, {161949, 161949}, {251608, 251608}})
    EXPECT_EQ(ValuesOf(o, a), (std::vector<UL>{v})) << a;
  // the store renews the triples: no second value
  Checked([&] { return sf26124(o); });
  EXPECT_EQ(ValuesOf(o, 105040).size(), 1u);
  // the default list, whatever the ring held
  double r = (double)sMakeRing();
  sfApndVal(12, r);
  Checked([&] { return sf26115(r); }, 5 * kNumCell - 1);
  EXPECT_EQ(Take(r), (std::vector<double>{0.5, 1.5, 2.5, 3.5, 4.5}));
}

}  // namespace keyed_number_lists_test
