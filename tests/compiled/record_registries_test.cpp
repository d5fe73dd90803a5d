// Record matching and the record registries: the comparison of two records
// attribute by attribute, its flat-copy form, and the registration of
// records when no registered record matches.
#include <map>
#include <string>

#include "record_section_fixture.h"

namespace record_registries_test {

class RecordRegistries : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({108574, 108596, 108930, 181023, 103510, 207831, 207916, 208031, 310804, 311429, 313674});
    PlantZeros({308318, 311226, 311051, 311176, 319371, 320144, 319401, 320083, 319092, 319023});
    // the answers of the early steps, each its own
    early_ = PlantSentinels({310601, 308495, 311551, 311401, 311876, 311751, 309184, 308628, 308283, 306145,
                             320001, 319216, 319598, 318900});
    SetLit(311126, 5);
    SetLit(310876, W("noKindA"));
    SetLit(310776, W("noKindB"));
    // modes: 1 the selector's attributes, 2 and 3 every attribute
    SetLit(306201, 1), SetLit(310662, 1), SetLit(308969, 2), SetLit(318768, 2), SetLit(310378, 3);
    SetLit(319579, 3);
    // a match is 1, a miss 0; every hit mark is 1
    SetLit(318920, 1);
    SetLit(319474, 1), SetLit(319467, 1), SetLit(319428, 1), SetLit(319377, 1), SetLit(319200, 1);
    SetLit(319146, 1);
    SetLit(319940, 5);
    SetLit(319876, 5);
    SetLit(319309, 99);  // the finer comparison stays off
  }
  std::vector<double> early_;
  UL Rec(std::initializer_list<std::pair<UL, UL>> atrs) {
    UL r = Obj();
    for (auto [a, v] : atrs) Put(r, a, v);
    return r;
  }
};

TEST_F(RecordRegistries, ComparesAttributeByAttribute) {
  UL colour = W("colour"), size = W("size"), k1 = W("kindOne"), k2 = W("kindTwo");
  UL a = Rec({{colour, W("red")}, {size, W("big")}});
  UL same = Rec({{size, W("big")}, {colour, W("red")}, {W("extra"), W("x")}});
  UL other = Rec({{colour, W("blue")}, {size, W("big")}});
  UL kindA = Rec({{108574, k1}, {colour, W("red")}});
  UL kindB = Rec({{108574, k2}, {colour, W("red")}});
  UL open = Rec({{108574, 181023}, {k1, 103510}, {colour, W("red")}});
  UL noKind = Rec({{108574, W("noKindA")}});
  struct Case {
    UL a, b;
    double mode;
    long level;
    double want, cond;
  };
  const Case kCases[] = {
      {a, same, 2, 0, 1, 1},         // every attribute of a found in b
      {a, same, 3, 0, 1, 1},
      {a, other, 2, 0, 0, 0},        // one value differs
      {same, a, 2, 0, 0, 0},         // b lacks an attribute of a
      {0, a, 2, 0, early_[0], early_[1]},
      {a, 0, 2, 0, early_[2], early_[3]},
      {a, a, 9, 0, early_[4], early_[5]},  // the same record, whatever the mode
      {a, same, 9, 0, early_[10], early_[11]},  // a mode that names no ring
      {noKind, a, 2, 5, early_[6], early_[7]},
      {kindA, kindB, 2, 5, early_[8], early_[9]},  // two kinds that differ
      {kindA, kindB, 2, 0, 0, 0},                  // below the level: no kind answer, 108574 a plain attribute
      {kindA, open, 2, 5, 1, 1},                   // kind word 181023: the kind is an attribute of b
      {open, kindA, 2, 5, 1, 1},                   // 108574 of kind 181023 is passed over
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b) + " level " + std::to_string(c.level));
    g90695 = c.level;
    EXPECT_EQ(Call(22780, {(double)c.a, (double)c.b, c.mode}), c.want);
    EXPECT_EQ(oifret, CodeOf(c.cond));
  }
  // the selector's attributes
  g90695 = 0;
  StandIn selector(24722, [&](const std::vector<double>& x) {
    sfClearRing(x[2]);
    sfApndVal(size, x[2]);
    return x[2];
  });
  EXPECT_EQ(Call(22780, {(double)a, (double)other, 1}), 1.0) << "colour is not compared";
}

TEST_F(RecordRegistries, FlatCopiesAreComparedAndClearedOnly) {
  PlantZeros({319647, 319045, 320095});
  SetLit(319356, 1);  // fa starts as the clearing value
  SetLit(320125, 1);
  SetLit(320077, 1);
  SetLit(319452, 1);
  SetLit(319945, 1);
  UL a = Obj(), b = Obj(), copy = Obj();
  Entry(a, W("name"));
  StandIn flat(21771, (double)copy);
  std::vector<double> cleared;
  StandIn clear(22787, [&](const std::vector<double>& x) {
    cleared.push_back(x[0]);
    return 0.0;
  });
  std::vector<std::vector<double>> compared;
  StandIn compare(22780, [&](const std::vector<double>& x) {
    compared.push_back(x);
    return 1.0;
  });
  EXPECT_EQ(Call(22772, {(double)a, (double)b, 2}), 1.0);
  EXPECT_EQ(oifret, 1u);
  ASSERT_EQ(compared.size(), 1u);
  EXPECT_EQ(compared[0][0], (double)copy);
  EXPECT_EQ(compared[0][1], (double)b);
  EXPECT_EQ(cleared, std::vector<double>{(double)copy}) << "the copy only: b is the caller's";
  cleared.clear();
  Call(22772, {(double)b, (double)b, 2});
  EXPECT_TRUE(cleared.empty()) << "records without entry lists are never cleared";
}

TEST_F(RecordRegistries, RegistersWhenNoRegisteredRecordMatches) {
  SetLit(315087, W("unregistrable"));
  PlantZeros({316012, 313899, 316774});
  SetLit(314199, 1);
  SetLit(314724, 44);
  SetLit(314849, 1);
  SetLit(315674, 1);
  SetLit(316374, W("passKind"));
  SetLit(319585, 0);
  UL e1 = Obj(), e2 = Obj(), R1 = Obj(), R2 = Obj();
  Put(207831, 207916, e1);
  Put(e1, 208031, R1);
  Put(310804, 311429, e2);
  Put(e2, 313674, R2);
  UL x = Obj(), copy = Obj();
  Entry(x, W("name"));
  StandIn flat(21771, (double)copy);
  std::vector<double> deleted, registered, compared;
  StandIn del(22037, [&](const std::vector<double>& a) {
    deleted.push_back(a[0]);
    return 0.0;
  });
  UL matching = 0;
  StandIn match(22772, [&](const std::vector<double>& a) {
    compared.push_back(a[1]);
    EXPECT_EQ(a[0], (double)copy);
    EXPECT_EQ(CodeOf(a[2]), 44u);
    oifret = (UL)a[1] == matching ? 1 : 0;
    return (double)oifret;
  });
  UL built = Obj();
  StandIn builder(25371, (double)built);
  StandIn reg(27192, [&](const std::vector<double>& a) {
    registered.push_back(a[0]);
    return 0.0;
  });
  UL z1 = Obj(), z2 = Obj(), z3 = Obj();
  Entry(z1, W("name"));
  Put(z3, 108574, W("passKind"));
  UL r1 = ListOf({z1, z2}), r2 = ListOf({z3});
  // no match: both registries compared, the records registered
  Call(27255, {(double)r1, (double)r2, (double)x});
  EXPECT_EQ(compared, (std::vector<double>{(double)R1, (double)R2}));
  EXPECT_EQ(registered, (std::vector<double>{(double)z1, (double)built})) << "z2 built, z3 passed over";
  EXPECT_EQ(deleted, std::vector<double>{(double)copy}) << "the flat copy does not stay";
  // a match in registry 1: the walk stops and nothing is registered
  compared.clear(), registered.clear();
  matching = R1;
  Call(27255, {(double)r1, (double)r2, (double)x});
  EXPECT_EQ(compared, std::vector<double>{(double)R1});
  EXPECT_TRUE(registered.empty());
  // a record of the refused kind: nothing at all
  compared.clear();
  UL refused = Rec({{108574, W("unregistrable")}});
  Call(27255, {(double)r1, (double)r2, (double)refused});
  EXPECT_TRUE(compared.empty());
}

}  // namespace record_registries_test
