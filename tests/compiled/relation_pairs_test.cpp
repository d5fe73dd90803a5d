// Relation tests: the attribute getters and the flag, the relation through
// 399916 with its none and missing cases, the relation pairs that join two
// objects, the pair walk that finds pairs only at odd places, the relation
// list of a chain end, and the tests on the list of the object under
// evaluation.
#include "point_library_fixture.h"

namespace relation_pairs_test {

class RelationPairs : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({400087, 397560, 398858, 400077, 400291, 400316});
  }
  // A ring of the values, the caller's.
  static double RingOf(std::initializer_list<UL> vals) {
    double r = sMakeRing();
    for (UL v : vals) sfApndVal(v, r);
    return r;
  }
};

TEST_F(RelationPairs, GettersAndTheFlag) {
  UL a = Obj(), x = Obj();
  Put(a, 393323, x);
  Put(a, 354633, x + 1);
  Put(a, 397597, x + 2);
  EXPECT_EQ(Call(29583, {(double)a}), x);
  EXPECT_EQ(Call(29788, {(double)a}), x + 1);
  EXPECT_EQ(Call(29744, {(double)a}), x + 2);
  EXPECT_EQ(Call(29583, {(double)x}), 0);

  Plant(29762, 0, 11);
  Plant(29762, 1, 12);
  UL set = Obj(), other = Obj();
  Put(set, 398433, 398433);
  Put(other, 398433, x);
  EXPECT_EQ(Call(29762, {(double)set}), 11);
  EXPECT_EQ(Call(29762, {(double)other}), 12);
  EXPECT_EQ(Call(29762, {(double)Obj()}), 12);  // no value at all
}

TEST_F(RelationPairs, RelationThroughItsAttribute) {
  PlantSentinels({L(29851, 1), L(29851, 3), L(29851, 4), L(29851, 5)});  // none, missing, yes, no
  UL a = Obj(), b = Obj(), c = Obj();
  Put(a, 399916, b);
  struct Case {
    double a, b, want;
  } cases[] = {
      {(double)a, (double)b, Sentinel(3)},
      {(double)a, (double)c, Sentinel(4)},
      {(double)c, (double)b, Sentinel(2)},  // c names nothing
      {0, (double)b, Sentinel(1)},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Call(29851, {k.a, k.b}), k.want);
    EXPECT_EQ(oifret, CodeOf(k.want));
  }
}

TEST_F(RelationPairs, RelationPairsJoiningTwoObjects) {
  UL a = Obj(), b = Obj(), c = Obj();
  double r = RingOf({77});  // emptied first
  struct Case {
    UL names, other;
    std::vector<UL> want;
  } cases[] = {
      {b, b, {400087, b, 397560, b}},
      {b, c, {400087, b}},
      {c, b, {397560, b}},
      {c, c, {}},
  };
  for (const Case& k : cases) {
    Put(a, 399916, k.names);
    Put(a, 397597, k.other);
    sf29936(a, b, r);
    EXPECT_EQ(ElemsOf(r), k.want);
    Del(a, 399916, k.names);
    Del(a, 397597, k.other);
  }
}

TEST_F(RelationPairs, PairsAreFoundOnlyAtOddPlaces) {
  Plant(29771, 0, 12);
  Plant(29771, 1, 11);
  UL a = 5001, b = 5002, x = 5003;
  struct Case {
    std::vector<UL> ring;
    double want;
  } cases[] = {
      {{a, b}, 11},
      {{x, a, b, x}, 12},  // (a, b) straddles two pairs
      {{x, x, a, b}, 11},
      {{b, a}, 12},
      {{a, x, x, b}, 12},
      {{x, x, a}, 12},  // a lone last element is no pair
      {{}, 12},
  };
  for (const Case& c : cases) {
    double r = sMakeRing();
    for (UL v : c.ring) sfApndVal(v, r);
    EXPECT_EQ(Call(29771, {(double)a, (double)b, r}), c.want) << c.ring.size();
    EXPECT_EQ(oifret, CodeOf(c.want));
  }
}

TEST_F(RelationPairs, RelationListOfTheChainEnd) {
  UL a = Obj(), e = Obj(), x = Obj();
  Put(e, 398741, 398858);
  Put(e, 398741, x);
  StandIn end(18557, [&](const std::vector<double>& args) { return args[0] == a ? (double)e : 0.0; });
  double r = RingOf({77, 78});
  // the two values take the places of the two the ring held
  Checked([&] { return sf29780(a, r); }, 0);
  EXPECT_EQ(ElemsOf(r), (std::vector<UL>{398858, x}));
  // no marked object up the chain: r is left empty
  UL before = LiveCells();
  sf29780(x, r);
  EXPECT_LT(LiveCells(), before);
  EXPECT_TRUE(ElemsOf(r).empty());
}

TEST_F(RelationPairs, TestsOnTheListOfTheObjectUnderEvaluation) {
  PlantSentinels({L(29893, 1), L(29843, 1), L(29970, 2)});  // the failure and missing results
  UL ev = Obj(), e = Obj(), b = Obj(), a = 400291;
  g89965 = ev;
  UL ev2 = Obj(), e2 = Obj();
  StandIn end(18557, [&](const std::vector<double>& args) {
    return args[0] == ev ? (double)e : args[0] == ev2 ? (double)e2 : 0.0;
  });
  for (UL v : {398858u, 400316u, 400077u, (UL)b}) Put(e, 398741, v);

  EXPECT_EQ(Call(29893, {(double)a, (double)b}), 1);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(29893, {(double)a, (double)Obj()}), 0);
  EXPECT_EQ(oifret, 0u);
  // the mapping runs one way only
  EXPECT_EQ(Call(29901, {400316}), 0);
  EXPECT_EQ(Call(29901, {400291}), 400316);
  EXPECT_EQ(Call(29893, {400316, (double)b}), Sentinel(1));

  // 29843 wants (400087, 400316) in the list and a's 399916 naming b
  g89965 = ev2;
  Put(e2, 398741, 400087);
  Put(e2, 398741, 400316);
  Put(a, 399916, b);
  EXPECT_EQ(Call(29843, {(double)a, (double)b}), 1);
  EXPECT_EQ(Call(29843, {(double)a, (double)Obj()}), 0);
  EXPECT_EQ(Call(29843, {400316, (double)b}), Sentinel(2));

  // 29970 wants 29893 and a's 397597 naming b
  g89965 = ev;
  EXPECT_EQ(Call(29970, {(double)a, (double)b}), Sentinel(3));  // no 397597 at all
  Put(a, 397597, b);
  EXPECT_EQ(Call(29970, {(double)a, (double)b}), 1);
  EXPECT_EQ(oifret, 1u);
  Del(a, 397597, b);
  Put(a, 397597, Obj());
  EXPECT_EQ(Call(29970, {(double)a, (double)b}), 0);
  EXPECT_EQ(oifret, 0u);
}

}  // namespace relation_pairs_test
