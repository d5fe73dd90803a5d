// Pair matching and instance splits: the stop-flag tests over value lists,
// pair lists and entry names, and the sorting of instances by the pairs of
// two instance records.
#include "record_section_fixture.h"

namespace pair_matching_test {

class PairMatching : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({108930, 100111, 135140});
    // values match when they are the same code
    match_ = std::make_unique<StandIn>(24773, [](const std::vector<double>& a) {
      oifret = CodeOf(a[1]) == CodeOf(a[2]) ? 1 : 0;
      return 0.0;
    });
    PlantZeros({226730, 229898, 229903, 229908, 229913});
    g90695 = 0;
  }
  void TearDown() override {
    match_.reset();
    RecordSection::TearDown();
  }
  // A stop flag starting at 3 that a hit sets to 8, and that stops at stop.
  static void Flags(UL startCell, UL stopCell, UL hitCell, double stop) {
    SetLit(startCell, 3);
    SetLit(stopCell, stop);
    SetLit(hitCell, 8);
  }
  std::unique_ptr<StandIn> match_;
};

TEST_F(PairMatching, AnyValueOfOneListMatchesAnyOfTheOther) {
  Flags(224293, 225143, 221992, 8);
  UL a = W("atr"), x = W("x"), y = W("y"), z = W("z");
  struct {
    std::vector<UL> P, Q;
    double want;
    UL compared;
    const char* what;
  } const kCases[] = {
      {{}, {x}, 3, 0, "an empty P: the start value"},
      {{x}, {}, 3, 0, "an empty Q: the start value"},
      {{x, y}, {z, y}, 8, 4, "a hit at the last pair"},
      {{x, y}, {x, z}, 8, 1, "a hit at the first pair passes over the rest"},
      {{x}, {y, z}, 3, 2, "no hit"},
  };
  for (const auto& c : kCases) {
    UL P = ListOf(c.P), Q = ListOf(c.Q);
    StandIn counted(24773, [](const std::vector<double>& v) {
      oifret = CodeOf(v[1]) == CodeOf(v[2]) ? 1 : 0;
      return 0.0;
    });
    EXPECT_EQ(Call(24713, {(double)a, (double)P, (double)Q}), c.want) << c.what;
    EXPECT_EQ(oifret, (UL)c.want) << c.what;
    EXPECT_EQ(counted.Calls(), c.compared) << c.what;
    for (UL k = 0; k < counted.Calls(); k++) EXPECT_EQ(counted.Args(k)[0], (double)a);
  }
}

TEST_F(PairMatching, PairListHoldsAMatchingPairOfTheAttribute) {
  Flags(231905, 229068, 229377, 8);
  UL t = W("atrT"), u = W("atrU"), v = W("val"), w = W("other");
  struct {
    std::vector<UL> P;
    double want;
    const char* what;
  } const kCases[] = {
      {{t, w, t, v}, 8, "the second pair of t matches"},
      {{u, v, t, w}, 3, "a matching value under another attribute is no hit"},
      {{}, 3, "an empty list"},
      {{u, t, v}, 3, "pairs run two cells at a time: the lone last cell is no pair"},
  };
  for (const auto& c : kCases) {
    UL P = ListOf(c.P);
    EXPECT_EQ(Call(20460, {(double)t, (double)v, (double)P}), c.want) << c.what;
    EXPECT_EQ(oifret, (UL)c.want) << c.what;
  }
}

TEST_F(PairMatching, EntryNameListedAmongTheOtherRecordsIndexedEntries) {
  Flags(231137, 231262, 232162, 8);
  SetLit(231587, 2);
  SetLit(231987, 61);
  UL a = Obj(), b = Obj(), n1 = W("name1"), n2 = W("name2");
  Entry(a, n1);
  Entry(a, n2);
  for (double listedAnswer : {61.0, 60.0}) {
    StandIn indexed(20708, [&](const std::vector<double>& v) {
      return CodeOf(v[0]) == n2 ? listedAnswer : 0.0;
    });
    double want = listedAnswer == 61 ? 8 : 3;
    EXPECT_EQ(Call(20698, {(double)a, (double)b}), want);
    ASSERT_EQ(indexed.Calls(), 2u);
    EXPECT_EQ(indexed.Args(0), (std::vector<double>{(double)n1, 2, (double)b}));
  }
  // a record without entries
  StandIn indexed(20708, 61.0);
  EXPECT_EQ(Call(20698, {(double)Obj(), (double)b}), 3);
  EXPECT_EQ(indexed.Calls(), 0u);
}

TEST_F(PairMatching, InstancesSortedByThePairsOfTheSecondRecord) {
  SetLit(226819, 11);
  SetLit(233966, 12);
  SetLit(234452, 0);
  SetLit(232888, 0);
  for (UL c : {234115, 230913, 231363, 232113, 232463}) SetLit(c, 5);  // every mode test plain
  for (UL c : {229192, 231063, 231538, 232288, 232763}) SetLit(c, 1);
  UL a = Obj(), b = W("kindword"), t = W("atrT"), u = W("atrU"), v = W("v"), w = W("w");
  Words({t, u});
  UL s1 = Obj(), s2 = Obj();
  Put(s1, t, v);
  Put(s1, u, v);
  Put(s2, t, v);  // matched in s1
  Put(s2, u, w);  // not matched in s1
  StandIn thin(20476, 0.0);
  // sf20460's flag: a hit leaves 1 in the condition word
  SetLit(231905, 0);
  SetLit(229068, 1);
  SetLit(229377, 1);
  struct Sorted {
    double pair0, pair1, ring;
  };
  struct {
    UL first;
    std::vector<std::pair<UL, UL>> toR4, toR5;
    const char* what;
  } const kCases[] = {
      {s1, {{t, v}}, {{u, w}}, "each pair of s2 goes to one ring by s1's pairs"},
      {0, {{t, v}, {u, w}}, {}, "no first record: every pair of s2 goes to R4"},
  };
  for (const auto& c : kCases) {
    UL first = c.first;
    StandIn instances(20467, [&](const std::vector<double>& args) {
      return args[2] == 11 ? (double)first : (double)s2;
    });
    UL X = ListOf({W("inst")}), R4 = ListOf({W("old4")}), R5 = ListOf({W("old5"), W("old5b")});
    std::vector<std::pair<UL, UL>> toR4, toR5;
    StandIn sorted(20504, [&](const std::vector<double>& args) {
      EXPECT_EQ(CodeOf(args[2]), X);
      auto p = std::make_pair(CodeOf(args[0]), CodeOf(args[1]));
      if (CodeOf(args[3]) == R4) toR4.push_back(p);
      else if (CodeOf(args[3]) == R5) toR5.push_back(p);
      else ADD_FAILURE() << "a ring other than R4 and R5";
      return 0.0;
    });
    Call(20773, {(double)a, (double)b, (double)X, (double)R4, (double)R5}, -3);
    EXPECT_TRUE(Elems(R4).empty() && Elems(R5).empty()) << c.what;
    EXPECT_EQ(toR4, c.toR4) << c.what;
    EXPECT_EQ(toR5, c.toR5) << c.what;
    ASSERT_EQ(instances.Calls(), 2u);
    EXPECT_EQ(instances.Args(0), (std::vector<double>{(double)a, (double)b, 11}));
  }
}

// The finer forms of sf20773: pairs filtered by kind, the owner pair of each
// instance record appended, and later pairs of an attribute already met
// removed.
TEST_F(PairMatching, FinerFormsFilterAppendTheOwnerAndDropRepeatedAttributes) {
  SetLit(226819, 11);
  SetLit(233966, 12);
  SetLit(234452, 0);
  SetLit(232888, 0);
  // the guard passes a number below 10
  SetLit(226730, 10);
  SetLit(229898, 1);
  SetLit(229903, 1);
  for (UL c : {229192, 231063, 231538, 232288, 232763}) SetLit(c, 1);
  SetLit(231905, 0);
  SetLit(229068, 1);
  SetLit(229377, 1);
  SetLit(147563, 0);  // the pair de-duplication keeps a pair without an earlier hit
  SetLit(149512, 1);
  SetLit(149517, 1);
  SetLit(149522, 0);
  g90695 = 9;
  UL t = W("atrT"), u = W("atrU"), x = W("atrX"), v = W("v"), w = W("w"), o = W("owner");
  Words({t, u, x});
  UL s1 = Obj(), s2 = Obj();
  Put(s1, t, v);
  Put(s1, u, v);
  Put(s1, 135140, o);
  Put(s2, t, v);
  Put(s2, u, w);
  Put(s2, 135140, o);
  Put(s2, x, v);
  StandIn thin(20476, 0.0), exact(24817, 0.0), shown(22818, 0.0), traced(22805, 0.0);
  StandIn record(24752, [&](const std::vector<double>& a) {
    oifret = (CodeOf(a[0]) == t || CodeOf(a[0]) == u) ? 1 : 0;
    return 0.0;
  });
  StandIn hasOwner(24059, [](const std::vector<double>&) {
    oifret = 1;
    return 0.0;
  });
  StandIn instances(20467, [&](const std::vector<double>& a) { return a[2] == 11 ? (double)s1 : (double)s2; });
  using Pairs = std::vector<std::pair<UL, UL>>;
  const std::pair<UL, UL> tv{t, v}, uw{u, w}, ov{135140, o}, xv{x, v};
  struct {
    double filterLevel, dedupLevel;
    Pairs toR4, toR5;
    const char* what;
  } const kCases[] = {
      {5, 5, {tv, ov}, {uw}, "record attributes only, the owner pair appended"},
      {50, 5, {tv, ov}, {uw, xv}, "unfiltered: the appended owner pair repeats an attribute and goes"},
      {50, 50, {tv, ov, ov}, {uw, xv}, "without the de-duplication the owner pair stands twice"},
  };
  for (const auto& c : kCases) {
    for (UL cell : {234115, 231363}) SetLit(cell, c.filterLevel);
    for (UL cell : {230913, 232113}) SetLit(cell, 5);
    SetLit(232463, c.dedupLevel);
    UL X = ListOf({W("inst")}), R4 = ListOf({}), R5 = ListOf({});
    Pairs toR4, toR5;
    StandIn sorted(20504, [&](const std::vector<double>& a) {
      (CodeOf(a[3]) == R4 ? toR4 : toR5).push_back({CodeOf(a[0]), CodeOf(a[1])});
      return 0.0;
    });
    Call(20773, {(double)Obj(), (double)W("kindword"), (double)X, (double)R4, (double)R5});
    EXPECT_EQ(toR4, c.toR4) << c.what;
    EXPECT_EQ(toR5, c.toR5) << c.what;
  }
  g90695 = 0;
}

}  // namespace pair_matching_test
