// Copies of pending motions (copy, copy back, remove), the clean-up of an
// object's motion, and the two small attribute clears.
#include <initializer_list>

#include "compiled/block_axes/axis_word_literals.h"
#include "record_section_fixture.h"

namespace motion_copies_test {

namespace awl = axis_word_literals;

constexpr UL kLink = 104685, kMotion = 402043;
constexpr UL kRecordAmounts[4] = {107914, 107462, 107473, 107484}, kRecordCopies[4] = {107269, 107279, 107293, 107307};
constexpr UL kOwnAmounts[3] = {107994, 108005, 108020}, kOwnCopies[3] = {107323, 107343, 107363};
constexpr UL kOwnRates[3] = {107399, 107419, 107435};
constexpr UL kRecordPoints[3] = {107867, 107881, 107891};
constexpr UL kRecordFields[9] = {107935, 107379, 107914, 107449, 107462, 107468, 107473, 107479, 107484};

class MotionCopyWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kMotion, 125878, 426252, 443202, 444077, 433620});
    for (const UL* set : {kRecordAmounts, kRecordCopies, kOwnAmounts, kOwnCopies, kOwnRates, kRecordFields})
      for (int i = 0; i < (set == kOwnAmounts || set == kOwnCopies || set == kOwnRates ? 3 : set == kRecordFields ? 9 : 4); i++) {
        Words({set[i]});
        sfDeclNumAtr(set[i]);
      }
    Words({kRecordPoints[0], kRecordPoints[1], kRecordPoints[2]});
    AxisLits(awl::kS30585, {0, 0});
    AxisLits(awl::kS30593, {0});
    AxisLits(awl::kS30602, {0});
    // stage threshold 5, switch value 77, 'none' 0, result 78
    SetLit(432624, 5);
    SetLit(434523, 77);
    SetLit(433870, 0);
    SetLit(434560, 78);
    AxisLits(awl::kS30549, {1, 0});
    g86740 = 0;
    g90695 = 0;
  }
  static void Set(UL o, UL a, double x) {
    for (UL v : ValuesOf(o, a)) Del(o, a, v);
    PutNum(o, a, x);
  }
};

TEST_F(MotionCopyWords, CopyChangeAndCopyBackRestoresTheAmountsAndRemovalDropsTheCopies) {
  // top: a motion record and no parent; child: own-axis turns, hangs on top;
  // both: a record and a parent
  UL top = Obj(), child = Obj(), both = Obj(), n = Obj(), m = Obj();
  Put(top, kMotion, n);
  Put(both, kMotion, m);
  Put(top, kLink, child);
  Put(top, kLink, both);
  for (int i = 0; i < 4; i++) {
    PutNum(n, kRecordAmounts[i], 10 + i);
    PutNum(m, kRecordAmounts[i], 20 + i);
  }
  for (int i = 0; i < 3; i++) {
    PutNum(child, kOwnAmounts[i], 30 + i);
    PutNum(both, kOwnAmounts[i], 40 + i);
  }
  UL r = RingOf({top, child, both});
  // ten copies made: four of n, three of child, three of both
  Checked([&] { return sf30585(r); }, 10 * (kNumAtr + kNumVal));
  for (int i = 0; i < 4; i++) EXPECT_NEAR(NumOf(n, kRecordCopies[i]), 10 + i, 1e-6);
  for (int i = 0; i < 3; i++) EXPECT_NEAR(NumOf(child, kOwnCopies[i]), 30 + i, 1e-6);
  // a member with a parent copies its own-axis amounts, not its record's
  for (int i = 0; i < 3; i++) EXPECT_NEAR(NumOf(both, kOwnCopies[i]), 40 + i, 1e-6);
  EXPECT_EQ(sfHasPlainVal(m, kRecordCopies[0]), 0);
  for (int i = 0; i < 4; i++) Set(n, kRecordAmounts[i], -1);
  for (int i = 0; i < 3; i++) Set(child, kOwnAmounts[i], -1);
  Checked([&] { return sf30593(r); });
  for (int i = 0; i < 4; i++) EXPECT_NEAR(NumOf(n, kRecordAmounts[i]), 10 + i, 1e-6);
  for (int i = 0; i < 3; i++) EXPECT_NEAR(NumOf(child, kOwnAmounts[i]), 30 + i, 1e-6);
  // ... and copies back by its record, which has no copies: the query's 0
  for (int i = 0; i < 4; i++) EXPECT_NEAR(NumOf(m, kRecordAmounts[i]), 0, 1e-6);
  Checked([&] { return sf30602(r); }, -7 * (kNumAtr + kNumVal));
  for (int i = 0; i < 4; i++) EXPECT_EQ(sfHasPlainVal(n, kRecordCopies[i]), 0);
  for (int i = 0; i < 3; i++) EXPECT_EQ(sfHasPlainVal(child, kOwnCopies[i]), 0);
  // both's own-axis copies stay: the removal goes by the record
  for (int i = 0; i < 3; i++) EXPECT_NEAR(NumOf(both, kOwnCopies[i]), 40 + i, 1e-6);
  oValiDelRing(r);
}

TEST_F(MotionCopyWords, CleanUpDropsTheRecordWithItsPointsAndTheTurnsOfTheLinkedSet) {
  StandIn candidates(31618, 0.0);
  for (double stage : {0.0, 5.0}) {
    g90695 = stage;
    g89040 = 0;
    UL a = Obj(), b = Obj(), n = Obj();
    PlantChain(kLink, {a, b, a});  // a cycle
    Put(a, kMotion, n);
    double pts[3];
    for (int i = 0; i < 3; i++) {
      pts[i] = sfNewPoi(i, i, i);
      Put(n, kRecordPoints[i], CodeOf(pts[i]));
    }
    for (UL f : kRecordFields) PutNum(n, f, 1);
    for (UL o : {a, b})
      for (int i = 0; i < 3; i++) {
        PutNum(o, kOwnAmounts[i], 5);
        PutNum(o, kOwnRates[i], 6);
      }
    const WordMarks before = Marks();
    const long freed = (long)before.cells;
    EXPECT_NEAR(sf30549(a), 78, 1e-6);
    EXPECT_TRUE(ScratchRegister().empty());
    EXPECT_TRUE(Freed(n));
    for (double p : pts) EXPECT_TRUE(Freed(CodeOf(p)));
    EXPECT_TRUE(ValuesOf(a, kMotion).empty());
    for (UL o : {a, b})
      for (int i = 0; i < 3; i++) {
        EXPECT_EQ(sfHasPlainVal(o, kOwnAmounts[i]), 0);
        EXPECT_EQ(sfHasPlainVal(o, kOwnRates[i]), 0);
      }
    EXPECT_LT((long)LiveCells(), freed);
    // the candidate records go only at or above the stage threshold
    EXPECT_EQ(candidates.Calls(), stage >= 5 ? 1u : 0u);
    EXPECT_EQ(g89040, stage >= 5 ? 77 : 0);
  }
  // without a record the own-axis turns of the linked set still go
  UL a = Obj(), b = Obj();
  Put(a, kLink, b);
  PutNum(b, kOwnAmounts[0], 5);
  EXPECT_NEAR(Checked([&] { return sf30549(a); }, -(kNumAtr + kNumVal)), 78, 1e-6);
  EXPECT_EQ(sfHasPlainVal(b, kOwnAmounts[0]), 0);
}

TEST_F(MotionCopyWords, SmallClearsDeleteTheirAttributesValues) {
  UL a = Obj(), x = Obj(), y = Obj();
  Put(a, 125878, x);
  Put(a, 125878, y);
  Checked([&] { return sf19787(a); }, -(kAtr + 2 * kVal));
  EXPECT_TRUE(ValuesOf(a, 125878).empty());
  AxisLits(awl::kS31531, {79});
  Put(426252, 443202, x);
  Put(426252, 443202, y);
  Put(x, 444077, a);
  Put(y, 444077, a);
  Put(y, 444077, x);
  EXPECT_NEAR(Checked([&] { return sf31531(); }, -(kTriple + kAtr + 2 * kVal)), 79, 1e-6);
  EXPECT_TRUE(ValuesOf(x, 444077).empty());
  EXPECT_TRUE(ValuesOf(y, 444077).empty());
  EXPECT_EQ(ValuesOf(426252, 443202).size(), 2u);
}

}  // namespace motion_copies_test
