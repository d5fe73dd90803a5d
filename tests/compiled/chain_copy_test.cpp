// Copying a link chain into new objects: the collection by class, the ratio
// test of the records and the copy level by level.
#include "object_words.h"

namespace chain_copy_test {
class ChainCopy : public ObjectWords {
 public:
  std::vector<double> s;
  UL top = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0;
  void SetUp() override {
    ObjectWords::SetUp();
    SetLit(143208, W("frozen"));
    SetLit(143033, 0);
    PlantZeros({141776, 143469, 145268, 145246, 144998, 145249, 144783});
    SetLit(141153, 0.5);
    SetLit(141478, 1);
    SetLit(141853, 0);
    s = PlantSentinels({143265, 143624, 140110,   // sf20451
                        142408, 144370,           // sf20435
                        138556, 141703, 141978}); // sf20418
    SetLit(143651, s[6]);  // a record passes when the ratio test answers [141703]
    // top -> c1 -> c2, c1 -> c5 -> c6, top -> c3 -> c4; c3 is of another
    // class, c5 lacks 103510
    top = Node("top", 104736, true, 3, 1);
    c1 = Node("c1", 98614, true, 2, 1);
    c2 = Node("c2", 133222, true, 5, 5);
    c3 = Node("c3", W("otherclass"), true, 5, 0);
    c4 = Node("c4", 104736, true, 5, 0);
    c5 = Node("c5", 104736, false, 5, 0);
    c6 = Node("c6", 104736, true, 0, 1);  // its record fails the ratio test
    Put(c2, 112378, 94253);
    PlantChain(104685, {top, c1, c2});
    PlantChain(104685, {c1, c5, c6});
    PlantChain(104685, {top, c3, c4});
  }
  // An object of a class, with 103510 under 145283 when marked, and a
  // record whose two numbers are p and q.
  static UL Node(const char* name, UL cls, bool marked, double p, double q) {
    UL o = W(name);
    Put(o, 105040, cls);
    if (marked) Put(o, 145283, 103510);
    std::string rn = std::string(name) + "rec";
    UL k = W(rn.c_str());
    PutNum(k, 143269, p);
    PutNum(k, 143419, q);
    Put(o, 97737, k);
    return o;
  }
};

TEST_F(ChainCopy, DescendantsByClassLevelByLevel) {
  UL out = ListOf({W("stale")});
  EXPECT_EQ(Call(20435, {(double)top, (double)out}, Becomes(out, 5)), s[4]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{top, c1, c2, c5, c6})) << "c3 is of another class, so c4 is not reached";
  EXPECT_EQ(Call(20443, {(double)top, (double)out}, Becomes(out, 4)), 0.0);
  EXPECT_EQ(Elems(out), (std::vector<UL>{top, c1, c2, c6})) << "c5 lacks 103510";
  // a leaf: itself alone
  EXPECT_EQ(Call(20435, {(double)c6, (double)out}, Becomes(out, 1)), s[4]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{c6}));
  // an object of the stop class: nothing
  UL cold = W("cold");
  Put(cold, 105040, W("frozen"));
  EXPECT_EQ(Call(20435, {(double)cold, (double)out}, Becomes(out, 0)), s[3]);
}

TEST_F(ChainCopy, DescendantsEndOnACycleAndOnTwoPaths) {
  UL x = W("lx"), y = W("ly"), z = W("lz");
  for (UL o : {x, y, z}) Put(o, 105040, 104736);
  PlantChain(104685, {x, y, z, x});  // a cycle of three
  Put(x, 104685, z);                 // and z also on a second path
  UL out = ListOf({});
  EXPECT_EQ(Call(20435, {(double)x, (double)out}, Becomes(out, 3)), s[4]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{x, y, z}));
  // a last-level figure the walk never meets: it still ends once nothing new comes
  SetLit(143033, 99);
  EXPECT_EQ(Call(20435, {(double)x, (double)out}, Becomes(out, 3)), s[4]);
}

TEST_F(ChainCopy, RatioTestOfARecord) {
  struct Case {
    double p, q, want;
    UL cond;
  };
  const Case kCases[] = {
      {3, 1, s[6], 1},  // 0.75 at least 0.5
      {1, 1, s[6], 1},  // 0.5: "at least"
      {1, 3, s[7], 0},
      {0, 0, s[5], 1},  // a sum of [143469] is answered before any division (the test's condition)
  };
  for (const Case& c : kCases) {
    UL k = sfNewRing();
    PutNum(k, 143269, c.p);
    PutNum(k, 143419, c.q);
    oifret = 7;
    EXPECT_EQ(Call(20418, {(double)k}), c.want) << c.p << "/" << c.q;
    EXPECT_EQ(oifret, c.cond) << c.p << "/" << c.q;
  }
  EXPECT_FALSE(Drawn("ErDiv0 "));
  // a zero sum that is not [143469] reaches the division, which reports it
  SetLit(143469, -5);
  UL k = sfNewRing();
  PutNum(k, 143269, 0);
  PutNum(k, 143419, 0);
  EXPECT_EQ(Call(20418, {(double)k}), s[6]);
  EXPECT_TRUE(Drawn("ErDiv0 "));
}

TEST_F(ChainCopy, RecordFilterKeepsThePassingObjects) {
  UL norec = W("norec");
  UL out = ListOf({W("stale")});
  Call(20426, {(double)ListOf({top, c1, norec, c6, c2}), (double)out}, Becomes(out, 3));
  EXPECT_EQ(Elems(out), (std::vector<UL>{top, c1, c2}));
}

TEST_F(ChainCopy, CopiesHangBelowTheCopiesOfTheirParents) {
  // the copies of top, c1 and c2 (c5 is not among the objects to copy, so
  // nothing below it is reached): each a new object listed under 145219 of
  // its source, with the source's 145283 and 105040 values (and c2's
  // 112378), c1's and c2's copies linked below their parents' copies
  const long kept = 3 * (kObject + kTriple + 2 * kCodeTriple) + kCodeTriple + 2 * kTriple;
  UL r = ListOf({top, c1, c2, c6});
  UL n0 = (UL)Call(20410, {(double)top, (double)r}, kept);
  ASSERT_EQ(ValuesOf(top, 145219), (std::vector<UL>{n0})) << "the root is the first copy";
  std::vector<UL> k1 = ValuesOf(n0, 104685);
  ASSERT_EQ(k1.size(), 1u);
  EXPECT_EQ(ValuesOf(c1, 145219), k1);
  std::vector<UL> k2 = ValuesOf(k1[0], 104685);
  ASSERT_EQ(k2.size(), 1u);
  EXPECT_EQ(ValuesOf(c2, 145219), k2);
  EXPECT_EQ(ValueOf(k2[0], 145283), 103510);
  EXPECT_EQ(ValueOf(k2[0], 105040), 133222);
  EXPECT_EQ(ValueOf(k2[0], 112378), 94253);
  EXPECT_EQ(ValueOf(n0, 112378), 0) << "a missing value is not copied";
  EXPECT_TRUE(ValuesOf(c6, 145219).empty());

  // an object not among those to copy: nothing, the root literal
  SetLit(145268, 4242);
  EXPECT_EQ(Call(20410, {(double)c3, (double)r}), 4242);
}

TEST_F(ChainCopy, CopyOfACycleMakesOneCopyPerObject) {
  UL x = W("yx"), y = W("yy");
  PlantChain(104685, {x, y, x});
  // x's copy first (its parent y has no copy yet), then y's below it
  const long kept = 2 * (kObject + kTriple) + kTriple;
  UL n = (UL)Call(20410, {(double)x, (double)ListOf({x, y})}, kept);
  EXPECT_EQ(ValuesOf(x, 145219), (std::vector<UL>{n}));
  EXPECT_EQ(ValuesOf(y, 145219).size(), 1u);
  EXPECT_EQ(ValuesOf(n, 104685), ValuesOf(y, 145219));
}

TEST_F(ChainCopy, AttributeCopyPassesOverTheMissingValue) {
  UL a = W("src"), b = sfNewRing();
  Put(a, 105040, 98614);
  Call(20394, {(double)a, (double)b, 105040}, kCodeTriple);
  EXPECT_EQ(ValueOf(b, 105040), 98614);
  Call(20394, {(double)a, (double)b, 145283}, 0);
  EXPECT_TRUE(ValuesOf(b, 145283).empty());
  UL b2 = sfNewRing();
  EXPECT_EQ(Call(20402, {(double)a, (double)b2}, kCodeTriple), (double)b2);
}

TEST_F(ChainCopy, EntryWordAnswersWhatItDid) {
  // nothing collected: an object without 103510 and without children
  UL bare = W("bare");
  EXPECT_EQ(Call(20451, {(double)bare}), s[0]);
  // collected, but no record passes
  EXPECT_EQ(Call(20451, {(double)c6}), s[1]);
  // copied: top, c1 and c2 as above
  const long kept = 3 * (kObject + kTriple + 2 * kCodeTriple) + kCodeTriple + 2 * kTriple;
  EXPECT_EQ(Call(20451, {(double)top}, kept), s[2]);
  EXPECT_EQ(ValuesOf(c2, 145219).size(), 1u);
  // a second run adds a second copy; the first stays, and the new copies
  // hang below the first copies of their parents (each source's first value)
  const long again = 3 * (kObject + kValue + 2 * kCodeTriple) + kCodeTriple + 2 * kValue;
  EXPECT_EQ(Call(20451, {(double)top}, again), s[2]);
  std::vector<UL> c1copies = ValuesOf(c1, 145219);
  ASSERT_EQ(c1copies.size(), 2u);
  EXPECT_EQ(ValuesOf(ValuesOf(top, 145219)[0], 104685), c1copies);
}

}  // namespace chain_copy_test
