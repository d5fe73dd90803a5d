// Small record, volume and constant words: the kind found among plain
// attributes, the entry found by kind and two slots, the primitive number of
// a part kind, volume ratios, the timed step with its budget and the
// constant and wrapper words.
#include <vector>

#include "compiled/literal_cells.h"
#include "compiled/startup/globals.h"
#include "hand_task_fixture.h"

namespace small_record_words_test {

constexpr UL kEntryHolder = 468239, kEntries = 468279, kEntryRecord = 468318;
constexpr UL kKind = 108574, kSlot1 = 135113, kSlot2 = 135140, kCompound = 181023;
constexpr UL kScene = 426252, kBudget = 107250, kPeriod = 107262;

class SmallRecordWords : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    Words({kEntryHolder, kEntries, kEntryRecord, kKind, kSlot1, kSlot2, kCompound, 409476, 409185, 469821, 469855,
           450888, kScene, kBudget, kPeriod});
    sfDeclNumAtr(kBudget);
    sfDeclNumAtr(kPeriod);
  }
};

TEST_F(SmallRecordWords, KindAmongPlainAttributesSkipsNumberAttributes) {
  SetLit(460299, 0);
  UL o = Obj(), num = Obj(), plain = Obj(), kind1 = Obj(), kind2 = Obj();
  Words({num, plain, kind1, kind2});
  sfDeclNumAtr(num);
  PutNum(o, num, 2);
  Put(o, plain, Obj());
  Put(o, kind1, Obj());
  Put(o, kind2, Obj());
  // the kind test holds for kind1 and kind2, and would hold for the number
  // attribute too
  StandIn test(24752, [&](const std::vector<double>& a) {
    UL x = CodeOf(a[0]);
    oifret = (x == kind1 || x == kind2 || x == num) ? 1 : 0;
    return 0.0;
  });
  EXPECT_EQ(Whole(Call(31828, {(double)o})), (long)kind1);
  EXPECT_EQ(Whole(Call(31828, {(double)Obj()})), 0);
}

TEST_F(SmallRecordWords, EntryByKindAndSlots) {
  SetLit(468616, 0);
  SetLit(467617, 0);  // an entry without a question
  SetLit(468722, 77);  // unset first slot
  SetLit(468289, 77);
  SetLit(468002, 78);  // unset second slot
  SetLit(468013, 78);
  UL k = Obj(), p = Obj(), q = Obj(), other = Obj();
  auto entry = [&](UL kind, UL s1, UL s2) {
    UL v = Obj(), r = Obj();
    Put(kEntryHolder, kEntries, v);
    Put(v, kEntryRecord, r);
    Put(r, kKind, kind);
    Put(r, kSlot1, s1);
    Put(r, kSlot2, s2);
    return v;
  };
  Put(kEntryHolder, kEntries, Obj());  // an entry without a record
  entry(other, p, q);                   // another kind
  entry(k, q, p);                       // the slots the other way round
  UL hit = entry(k, p, q);
  EXPECT_EQ(Whole(Call(31870, {(double)p, (double)q, (double)k})), (long)hit);
  // a compound kind is derived by sf31828
  UL k2 = Obj();
  UL hit2 = entry(kCompound, q, q);
  StandIn derive(31828, (double)k2);
  EXPECT_EQ(Whole(Call(31870, {(double)q, (double)q, (double)k2})), (long)hit2);
  // the right kind and slots, but a or b unset: nothing
  UL u = entry(k, 77, q);
  (void)u;
  EXPECT_EQ(Whole(Call(31870, {77, (double)q, (double)k})), 0);
}

TEST_F(SmallRecordWords, PrimitiveNumberOfAPartKind) {
  SetLit(460142, Distinct(24192, 0));
  SetLit(469948, Distinct(24192, 1));
  SetLit(460871, Distinct(24192, 2));
  SetLit(465402, Distinct(24192, 3));
  SetLit(469833, Distinct(24192, 4));
  SetLit(469864, Distinct(24192, 5));
  SetLit(443597, Distinct(24192, 6));
  SetLit(469906, Distinct(24192, 7));
  SetLit(460142, 0);
  SetLit(469845, 0);  // the kind value that means no kind: a missing one
  UL part = Obj(), bare = Obj();
  struct {
    UL kind;
    UL lit;
  } const kCases[] = {{409185, 3}, {469821, 4}, {469855, 5}, {450888, 6}, {0, 7}};
  for (const auto& c : kCases) {
    UL kind = c.kind ? c.kind : Obj();
    Del(part, 409476, (UL)First(part, 409476));
    Put(part, 409476, kind);
    EXPECT_EQ(Whole(Call(24192, {(double)part})), Whole(Distinct(24192, c.lit))) << c.kind;
  }
  EXPECT_EQ(Whole(Call(24192, {(double)bare})), Whole(Distinct(24192, 2)));  // no kind, not the default
  EXPECT_EQ(Whole(Call(24192, {0})), Whole(Distinct(24192, 1)));
}

TEST_F(SmallRecordWords, VolumeRatiosAndProduct) {
  HandLit(31268, 0, 0.001);
  g90482 = 6.5;
  double measure[2] = {0, 0};
  UL a = Obj(), b = Obj();
  StandIn vol(31251, [&](const std::vector<double>& x) { return CodeOf(x[0]) == a ? 10.0 : 30.0; });
  StandIn grp(31276, [&](const std::vector<double>& x) { return measure[CodeOf(x[0]) == a ? 0 : 1]; });
  // both measures zero: the ratio of 90482
  EXPECT_EQ(Call(31268, {(double)a, (double)b}), 6.5);
  measure[0] = 4;  // a: 2.5
  measure[1] = 5;  // b: 6
  EXPECT_EQ(Call(31268, {(double)a, (double)b}), 2.5);
  EXPECT_EQ(Call(31268, {(double)b, (double)a}), 2.5);
  measure[0] = 1;  // a: 10, b stays 6
  EXPECT_EQ(Call(31268, {(double)a, (double)b}), 6);
  EXPECT_EQ(Call(31243, {(double)b, 3}), 15);
}

class TimedStep : public SmallRecordWords {
 protected:
  void SetUp() override {
    SmallRecordWords::SetUp();
    HandLits(30621, 12);
    HandLit(30621, 0, 0.5);  // threshold
    HandLit(30621, 1, 100);  // full step
    HandLit(30621, 2, 200);  // stop
    HandLit(30621, 3, 1);    // first kind
    HandLit(30621, 4, 2);    // second kind
    HandLit(30621, 5, 1);    // the first kind pays
    HandLit(30621, 6, 0.25);
    HandLit(30621, 7, 0.125);
    HandLit(30621, 8, 0);  // unset
    PutNum(kScene, kPeriod, 5);
  }
};

TEST_F(TimedStep, BudgetBelowTheThresholdRunsNothing) {
  PutNum(kScene, kBudget, 0.25);
  StandIn step(30636, 100.0);
  UL r = PlantList(literal_cells::kEndCell + 1, {});
  UL a = Obj();
  EXPECT_EQ(Whole(Checked([&] { return sf30621(a, r, 0); }, 1)), Whole(Distinct(30621, 10)));
  EXPECT_EQ(step.Calls(), 0u);
  EXPECT_TRUE(WasShown(470498));
  EXPECT_EQ(First(kScene, kBudget), 0.25);
  EXPECT_EQ(Elems(r), std::vector<UL>{a});
}

TEST_F(TimedStep, TheBudgetIsRewrittenByTheStepKind) {
  UL r = PlantList(literal_cells::kEndCell + 2, {});
  UL a = Obj();
  struct {
    double budget, used;
    double g72, g85;
    double want;
    long result;
  } const kCases[] = {
      {2, 100, 1, 1, 5 - 2 - 0.25, 11},  // full step, the paying kind: P - t - extra1
      {4.5, 100, 1, 1, 5, 11},           // P - t - extra below the threshold: P
      {2, 3, 1, 1, 5, 11},               // the other kind: P
      {2, 200, 1, 1, 2, 9},              // stop: nothing rewritten
  };
  for (const auto& c : kCases) {
    Del(kScene, kBudget, 0);
    sfDelAtr(kScene, kBudget);
    PutNum(kScene, kBudget, c.budget);
    g89572 = c.g72;
    g89585 = c.g85;
    StandIn step(30636, c.used);
    StandIn k(30655, 0.0);
    double res = sf30621(a, r, 0);
    EXPECT_EQ(Whole(res), Whole(Distinct(30621, c.result))) << c.budget << " " << c.used;
    EXPECT_NEAR(First(kScene, kBudget), c.want, 1e-6) << c.budget << " " << c.used;
    EXPECT_EQ(step.Calls(), 1u);
    EXPECT_EQ(step.Args(0).at(0), c.budget);
  }
  // a appended once to r
  EXPECT_EQ(Elems(r), std::vector<UL>{a});
}

TEST_F(SmallRecordWords, WrapperAndConstants) {
  g89029 = 0.75;
  StandIn cosine(38704, [](const std::vector<double>&) {
    g89029 = 0.5;
    return 0.0;
  });
  EXPECT_EQ(Call(38726, {1, 2}), 0.5);
  StandIn stops(38704, 0.0);
  g89029 = 0.75;
  EXPECT_EQ(Call(38726, {1, 2}), 0.75);
  SetLit(468777, 31);
  HandLit(32111, 0, 32);
  HandLit(32262, 0, 33);
  EXPECT_EQ(Whole(Call(31839, {9})), 31);
  EXPECT_EQ(Whole(Call(32111)), 32);
  EXPECT_EQ(Whole(Call(32262, {9, 9})), 33);
}

}  // namespace small_record_words_test
