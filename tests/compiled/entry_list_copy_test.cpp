// The scaled copy of an entry list: codes kept, first two numbers kept, the
// last two scaled; an empty source; a target that already holds entries; a
// source short of numbers.
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "plane_geometry_fixture.h"

namespace entry_list_copy_test {

constexpr UL kCodes = 643353, kNums = 643526;

class EntryListCopy : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    sfDeclNumAtr(kNums);
    SetLit(746102, 4242);
  }
  // An object with these entries: a code and its numbers each.
  static UL Source(const std::vector<std::pair<UL, std::vector<double>>>& entries) {
    const UL o = Obj();
    for (const auto& [code, nums] : entries) {
      Put(o, kCodes, code);
      for (double x : nums) PutNum(o, kNums, x);
    }
    return o;
  }
};

TEST_F(EntryListCopy, CodesKeptLastTwoNumbersScaled) {
  const UL w1 = Obj(), w2 = Obj();
  const UL a = Source({{w1, {1, 2, 3, 4}}, {w2, {5, 6, 7, 8}}});
  struct Case {
    double factor;
    std::vector<double> want;
  } cases[] = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8}}, {0, {1, 2, 0, 0, 5, 6, 0, 0}}, {2.5, {1, 2, 7.5, 10, 5, 6, 17.5, 20}},
  };
  for (const Case& c : cases) {
    const UL t = Obj();
    const long before = (long)LiveCells();
    EXPECT_TRUE(std::fabs(sf54913(a, c.factor, t) - 4242) < 1e-3);
    EXPECT_GT((long)LiveCells(), before);
    EXPECT_TRUE(ScratchRegister().empty());
    EXPECT_EQ(ValuesOf(t, kCodes), (std::vector<UL>{w1, w2}));
    EXPECT_EQ(R6(NumsOf(t, kNums)), c.want) << c.factor;
  }
  // the source as it was
  EXPECT_EQ(ValuesOf(a, kCodes), (std::vector<UL>{w1, w2}));
  EXPECT_EQ(R6(NumsOf(a, kNums)), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(EntryListCopy, EmptySourceAndATargetWithEntries) {
  const UL t = Obj();
  EXPECT_TRUE(std::fabs(Call(54913, {(double)Obj(), 2, (double)t}) - 4242) < 1e-3);
  EXPECT_TRUE(ValuesOf(t, kCodes).empty());
  EXPECT_TRUE(NumsOf(t, kNums).empty());
  // onto entries of its own: the numbers follow the old ones, a code is held once
  const UL w1 = Obj(), w2 = Obj();
  const UL held = Source({{w1, {9, 9, 9, 9}}});
  sf54913(Source({{w1, {1, 2, 3, 4}}, {w2, {5, 6, 7, 8}}}), 1, held);
  EXPECT_EQ(ValuesOf(held, kCodes), (std::vector<UL>{w1, w2}));
  EXPECT_EQ(R6(NumsOf(held, kNums)), (std::vector<double>{9, 9, 9, 9, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(EntryListCopy, ASourceShortOfNumbers) {
  const UL w1 = Obj(), w2 = Obj(), t = Obj();
  const UL a = Obj();
  Put(a, kCodes, w1);
  Put(a, kCodes, w2);
  for (double x : {1.0, 2.0, 3.0, 4.0, 5.0}) PutNum(a, kNums, x);
  sf54913(a, 2, t);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(R6(NumsOf(t, kNums)), (std::vector<double>{1, 2, 6, 8, 5, 0, 0, 0}));
}

}  // namespace entry_list_copy_test
