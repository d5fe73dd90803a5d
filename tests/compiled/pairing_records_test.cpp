// The step records of the pairing procedure: the root, successors one per
// value or one per group of values, and the look-ups back along a chain,
// which end at a broken or cyclic chain too.
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace pairing_records_test {

constexpr UL kLink = 104685, kRoot = 104140, kState = 257584;

class PairingRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kRoot, kState, 105040, 112351, 161949, 251608, 261970, 259561, 261978, 261985, 106226, 259518,
           262873, 777001, 777002});
    PlantZeros({255465, 258704});
  }
  static void ExpectMarked(UL n, UL state) {
    EXPECT_TRUE(Holds(n, 105040, 112351));
    EXPECT_TRUE(Holds(n, 161949, 161949));
    EXPECT_TRUE(Holds(n, 251608, 251608));
    EXPECT_EQ(ValuesOf(n, kState), (std::vector<UL>{state}));
  }
  // Every record keeps its head, its cell among the new objects, its three
  // marks and its state (the link from r and its values apart).
  static constexpr long kRecord = kNewRing + 4 * kTriple;
};

TEST_F(PairingRecords, RootAndOneSuccessorPerValue) {
  UL p = Obj(), q = Obj();
  UL R = CodeOf(Checked([&] { return sf26065(p, q, 777001); }, kNewRing + 8 * kTriple));
  EXPECT_TRUE(Holds(R, kRoot, kRoot));
  EXPECT_TRUE(Holds(R, 261970, 777001));
  EXPECT_TRUE(Holds(R, 259561, p));
  EXPECT_TRUE(Holds(R, 261978, q));
  ExpectMarked(R, 261985);

  double none = ArgRing({});
  Checked([&] { return sf26159(R, 262873, none, 777002); });
  EXPECT_TRUE(Successors(R).empty());

  UL a = Obj(), b = Obj(), c = Obj();
  double three = ArgRing({a, b, c});
  // the first link adds the attribute, the others a value each
  Checked([&] { return sf26159(R, 262873, three, 777002); }, 3 * kRecord + (3 * kTriple - 2 * kAtr) + 3 * kTriple);
  std::vector<UL> n = Successors(R);
  ASSERT_EQ(n.size(), 3u);
  const UL vals[] = {a, b, c};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(ValuesOf(n[i], 262873), (std::vector<UL>{vals[i]}));
    ExpectMarked(n[i], 777002);
  }
}

TEST_F(PairingRecords, OneSuccessorPerGroupAndARunThroughTheHeadEndsAtTheLimit) {
  std::vector<double> s = PlantSentinels({257932, 255789, 257519});
  SetLit(256808, 0);
  SetLit(10289, 1);
  SetLit(258937, 3);
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj();

  // pairs from four values: two successors, in order
  UL R = Obj();
  double four = ArgRing({a, b, c, d});
  Checked([&] { return sf26169(R, 262873, four, 777002, s[1]); },
          2 * kRecord + (2 * kTriple - kAtr) + 2 * (kTriple + kVal));
  std::vector<UL> n = Successors(R);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(ValuesOf(n[0], 262873), (std::vector<UL>{a, b}));
  EXPECT_EQ(ValuesOf(n[1], 262873), (std::vector<UL>{c, d}));
  ExpectMarked(n[1], 777002);

  // three values in pairs: the second group runs into the head, whose
  // value (0, no value) is not stored; the walk goes round until the
  // counter passes 3, with its message
  UL R2 = Obj();
  double odd = ArgRing({a, b, c});
  {
    StandIn msg(22818, 0.0);
    Checked([&] { return sf26169(R2, 106226, odd, 777002, s[1]); },
            3 * kRecord + (3 * kTriple - 2 * kAtr) + 3 * kTriple + 2 * kVal);
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], 259016);
  }
  std::vector<UL> m = Successors(R2);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(ValuesOf(m[0], 106226), (std::vector<UL>{a, b}));
  EXPECT_EQ(ValuesOf(m[1], 106226), (std::vector<UL>{c}));
  EXPECT_EQ(ValuesOf(m[2], 106226), (std::vector<UL>{a, b}));

  // a counter step of 0 never reaches the limit: the walk stops, reported,
  // when a group would start where one started before
  SetLit(10289, 0);
  UL R4 = Obj();
  Checked([&] { return sf26169(R4, 106226, odd, 777002, s[1]); },
          2 * kRecord + (2 * kTriple - kAtr) + 2 * kTriple + kVal);
  EXPECT_TRUE(Drawn("Er.GroupRecordsOvr"));
  ASSERT_EQ(Successors(R4).size(), 2u);
  EXPECT_EQ(ValuesOf(Successors(R4)[1], 106226), (std::vector<UL>{c}));
  SetLit(10289, 1);

  // a class that is neither: records with marks and state, no values
  UL R3 = Obj();
  double two = ArgRing({a, b});
  Checked([&] { return sf26169(R3, 262873, two, 777001, 4242); }, kRecord + kTriple);
  ASSERT_EQ(Successors(R3).size(), 1u);
  EXPECT_TRUE(ValuesOf(Successors(R3)[0], 262873).empty());
  ExpectMarked(Successors(R3)[0], 777001);
}

TEST_F(PairingRecords, LookUpsBackAlongTheChain) {
  std::vector<double> s = PlantSentinels({257920, 258829, 259371});
  SetLit(260999, s[0]);
  UL root = Obj(), r1 = Obj(), r2 = Obj();
  Put(root, kRoot, kRoot);
  PlantChain(kLink, {root, r1, r2});
  Put(r1, 262873, 777001);
  struct {
    const char* name;
    UL from, atr;
    double record, value;
  } const kCases[] = {
      {"on the record itself", r1, 262873, (double)r1, 777001},
      {"one back", r2, 262873, (double)r1, 777001},
      {"none to the root", r2, 259518, s[0], s[2]},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Checked([&] { return sf26177(c.from, c.atr); }), c.record) << c.name;
    EXPECT_EQ(Checked([&] { return sf26187(c.from, c.atr); }), c.value) << c.name;
  }
  // a chain without a root breaks where nothing links to it
  UL lone = Obj(), next = Obj();
  PlantChain(kLink, {lone, next});
  EXPECT_EQ(Checked([&] { return sf26177(next, 259518); }), s[1]);
  // a cycle with no root is a broken chain, reported
  UL c1 = Obj(), c2 = Obj(), c3 = Obj();
  PlantChain(kLink, {c1, c2, c3, c1});
  EXPECT_EQ(Checked([&] { return sf26177(c3, 259518); }), s[1]);
  EXPECT_TRUE(Drawn("Er.RecordChainOvr"));
}

TEST_F(PairingRecords, NextUnpairedElementOfP) {
  std::vector<double> s = PlantSentinels({259528, 259553, 259563, 259568, 259573});
  SetLit(259578, 1);
  UL p = Obj(), a = Obj(), b = Obj(), c = Obj(), root = Obj(), r = Obj();
  for (UL e : {a, b, c}) Put(p, 106226, e);
  Put(root, 259561, p);
  std::vector<UL> paired;
  StandIn along(25431, [&](const std::vector<double>& args) {
    EXPECT_EQ(args[1], 259518);
    EXPECT_EQ(args[2], kRoot);
    EXPECT_EQ(args[3], kRoot);
    for (UL v : paired) sfApndVal(v, args[4]);
    return args[4];
  });
  double rootAnswer = root;
  StandIn rootOf(18557, [&](const std::vector<double>&) { return rootAnswer; });
  struct {
    std::vector<UL> paired;
    double want;
  } const kCases[] = {
      {{}, (double)a},
      {{a}, (double)b},
      {{b, a}, (double)c},
      {{c, a, b}, s[4]},
  };
  for (const auto& k : kCases) {
    paired = k.paired;
    EXPECT_EQ(Checked([&] { return sf26090(r); }), k.want) << k.paired.size();
  }
  rootAnswer = s[0];
  EXPECT_EQ(Checked([&] { return sf26090(r); }), s[1]);
}

}  // namespace pairing_records_test
