// Three-point records, their shifted points and default parameters.
#include "compiled/startup/startup.h"
#include "object_checks.h"

namespace three_point_records_test {
class PointRecords : public ObjectTest {
 public:
};

TEST_F(PointRecords, PointFromThreeConsecutiveNumbers) {
  SetLit(10289, 1);
  UL a = NumRing({1, 2, 3, 4, 5, 6});
  double p = Call(19816, {(double)a, 0}, kPoint);
  EXPECT_EQ(XYZ(p), (std::vector<double>{1, 2, 3}));
  double q = Call(19816, {(double)a, 2}, kPoint);
  EXPECT_EQ(XYZ(q), (std::vector<double>{3, 4, 5}));
  SetLit(10289, 2);
  double r = Call(19816, {(double)a, 0}, kPoint);
  EXPECT_EQ(XYZ(r), (std::vector<double>{2, 4, 6}));
}

TEST_F(PointRecords, PointLessOffset) {
  SetLit(128847, 1), SetLit(128872, 2), SetLit(128937, 3);
  UL p = Point(5, 6, 7);
  double q = Call(19888, {(double)p, (double)NumRing({1, 2, 3})}, kPoint);
  EXPECT_EQ(XYZ(q), (std::vector<double>{4, 4, 4}));
  SetLit(128937, 1);
  double r = Call(19888, {(double)p, (double)NumRing({-1, 2, 3})}, kPoint);
  EXPECT_EQ(XYZ(r), (std::vector<double>{6, 4, 8}));
}

TEST_F(PointRecords, MidpointClassification) {
  SetLit(130867, 1);
  SetLit(130545, 1);
  std::vector<double> s = PlantSentinels({130685});
  UL p1 = Point(0, 0, 0), p3 = Point(10, 0, 0);
  // at the midpoint: no point made, B holds p1
  UL a = ListOf({p1, Point(5, 0, 0), p3}), b = ListOf({});
  EXPECT_EQ(Call(19856, {(double)a, (double)b}, 1), 130611);
  EXPECT_EQ(Elems(b), (std::vector<UL>{p1}));
  // 0.1 off on one axis counts as off the midpoint: B holds the made point
  UL a2 = ListOf({p1, Point(5, 0.1, 0), p3});
  EXPECT_EQ(Call(19856, {(double)a2, (double)b}, kPoint), 130572);
  ASSERT_EQ(Elems(b).size(), 1u);
  EXPECT_NEAR(sfPoiY(Elems(b)[0]), 0.1 + 5 * (0 - 0.1), 1e-9);
  // neither answer: [130685]
  SetLit(130867, 7);
  SetLit(130545, 7);
  UL b2 = ListOf({});
  EXPECT_EQ(Call(19856, {(double)a2, (double)b2}, 1 + kPoint), s[0]);
}

// Three candidate lists; a's class K; the per-list states: [w0] class -> w1,
// a's class -> the match state, anything else -> w3.
class PickThree : public PointRecords {
 public:
  UL K = 0, a = 0, b = 0, l1 = 0, l2 = 0, l3 = 0, x1 = 0, x2 = 0, x3 = 0, miss = 0;
  std::vector<double> stop;
  void SetUp() override {
    PointRecords::SetUp();
    SetLit(128093, 1), SetLit(128098, 2), SetLit(128103, 3);
    SetLit(128108, 0);
    stop = PlantSentinels({128117, 128201, 128277, 128373, 128434});
    const UL states[3][4] = {
        {128129, 128136, 128159, 128166}, {128216, 128221, 128243, 128260}, {128289, 128300, 128316, 128323}};
    for (auto& st : states) {
      SetLit(st[0], W("specialclass"));
      SetLit(st[1], 1);
      SetLit(st[2], 10740);  // the match state of the first-match walk
      SetLit(st[3], 2);
    }
    PlantNumber(128171, 10735), PlantNumber(128272, 10735), PlantNumber(128328, 10735);  // the end state
    const UL pos[9] = {128380, 128387, 128396, 128403, 128418, 128435, 128448, 128442, 128439};
    const double at[9] = {1, 2, 3, 2, 3, 4, 4, 3, 2};
    for (int i = 0; i < 9; i++) SetLit(pos[i], at[i]);
    K = W("classk");
    a = Obj(), x1 = Obj(), x2 = Obj(), x3 = Obj(), miss = Obj();
    for (UL o : {a, x1, x2, x3}) Put(o, 98094, K);
    Put(miss, 98094, W("otherclass"));
    PutNums(x1, 108520, {1, 2, 3, 4});
    PutNums(x2, 108520, {5, 6, 7, 8});
    PutNums(x3, 108520, {9, 10, 11, 12});
    l1 = ListOf({miss, x1}), l2 = ListOf({x2, miss}), l3 = ListOf({x3});
    b = ListOf({l1, l2, l3});
  }
};

TEST_F(PickThree, ThreePointsFromTheFirstMatchOfEachList) {
  UL c = ListOf({});
  EXPECT_EQ(Call(19843, {(double)a, (double)b, (double)c}, 3 * (1 + kPoint)), stop[4]);
  std::vector<UL> ps = Elems(c);
  ASSERT_EQ(ps.size(), 3u);
  EXPECT_EQ(XYZ(ps[0]), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(XYZ(ps[1]), (std::vector<double>{6, 7, 8}));
  EXPECT_EQ(XYZ(ps[2]), (std::vector<double>{12, 11, 10}));
}

TEST_F(PickThree, StopsEarlyWithoutPoints) {
  UL c = ListOf({});
  // a without a class: 0 equals [128108]
  EXPECT_EQ(Call(19843, {(double)Obj(), (double)b, (double)c}), stop[0]);
  // no object of a's class in one of the lists
  UL only = ListOf({miss});
  const struct {
    UL lists[3];
    double result;
  } kCases[] = {{{only, l2, l3}, stop[1]}, {{l1, only, l3}, stop[2]}, {{l1, l2, only}, stop[3]}};
  for (const auto& k : kCases) {
    UL bb = ListOf({k.lists[0], k.lists[1], k.lists[2]});
    EXPECT_EQ(Call(19843, {(double)a, (double)bb, (double)c}), k.result);
  }
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(PointRecords, RecordKeepsItsPointsAndTheMiddleOneGoes) {
  SetLit(130867, 1);
  SetLit(130545, 1);
  SetLit(130685, 0);
  const struct {
    double mid[3];
    double kind;
    bool made;
  } kCases[] = {{{5, 3, 0}, 130572, true}, {{5, 0, 0}, 130611, false}};
  for (const auto& k : kCases) {
    UL p1 = 0, p2 = 0, p3 = 0;
    StandIn pick(19843, [&](const std::vector<double>& args) {
      p1 = Point(0, 0, 0), p2 = Point(k.mid[0], k.mid[1], k.mid[2]), p3 = Point(10, 0, 0);
      for (UL p : {p1, p2, p3}) sfApndVal(p, args[2]);
      return 0.0;
    });
    UL obj = Obj();
    Put(obj, 126667, W("copied"));
    WordMarks m = Marks();
    double r = sf19863(obj, ListOf({}));
    UL rec = CodeOf(r);
    ASSERT_NE(rec, 0u);
    EXPECT_EQ(Get(r, 127417), k.kind);
    EXPECT_EQ(Get(r, 130465), (double)W("copied"));
    EXPECT_EQ(Get(r, 130489), (double)p1);
    EXPECT_EQ(Get(r, 130557), (double)p3);
    EXPECT_TRUE(Freed(p2)) << "the middle point is no record's";
    EXPECT_FALSE(Freed(p1));
    double made = Get(r, 130520);
    EXPECT_EQ(made != 0, k.made);
    if (k.made) EXPECT_EQ(XYZ(made), (std::vector<double>{5, 3 + 5 * (0 - 3), 0}));
    // the record, the points it holds and the ring passed in
    EXPECT_TRUE(LeftAsFound(m, ObjectCells(rec) + (k.made ? 3 : 2) * kPoint + 1));
  }
}

TEST_F(PointRecords, NoRecordFreesEveryPoint) {
  SetLit(130867, 7);
  SetLit(130545, 7);
  SetLit(130685, 0);
  std::vector<UL> made;
  StandIn pick(19843, [&](const std::vector<double>& args) {
    for (double x : {0.0, 5.0, 10.0}) {
      made.push_back(Point(x, 1, 0));
      sfApndVal(made.back(), args[2]);
    }
    return 0.0;
  });
  EXPECT_EQ(Checked([&] { return sf19863(Obj(), ListOf({})); }, 1 + 1), 0.0);  // Obj and ListOf of the call
  ASSERT_EQ(made.size(), 3u);
  for (UL p : made) EXPECT_TRUE(Freed(p));
}

TEST_F(PointRecords, NoRecordWithoutThreePoints) {
  // the classification would take an empty ring for a point at the midpoint
  SetLit(130867, 1);
  SetLit(130545, 1);
  StandIn pick(19843, 7.0);
  UL obj = Obj(), cands = ListOf({});
  EXPECT_EQ(Checked([&] { return sf19863(obj, cands); }), 0.0);
}

TEST_F(PointRecords, ShiftedPointsReplaceTheLastOnes) {
  SetLit(128847, 1), SetLit(128872, 2), SetLit(128937, 3);
  PlantZeros({128928, 128878, 128503});
  SetLit(129878, W("featurekind"));
  UL rec = Obj();
  Put(rec, 127417, 130572);
  UL p1 = Point(1, 1, 1), p3 = Point(3, 3, 3), pm = Point(2, 5, 2);
  Put(rec, 130489, p1);
  Put(rec, 130557, p3);
  Put(rec, 130520, pm);
  // the first call keeps three new points and their three triples
  long triples = 0;
  for (UL a : {127899u, 128574u, 125070u}) triples += TripleCells(a, Point(0, 0, 0));
  UL first = NumRing({1, 1, 1}), second = NumRing({-1, 0, 2});
  Checked([&] { return sf19896(rec, first); }, 3 * kPoint + triples);
  UL h1 = CodeOf(Get(rec, 127899)), h3 = CodeOf(Get(rec, 128574)), hm = CodeOf(Get(rec, 125070));
  EXPECT_EQ(XYZ(h1), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(XYZ(hm), (std::vector<double>{1, 4, 1}));
  // the second offset: the points shifted by the first are gone
  Checked([&] { return sf19896(rec, second); }, 0);
  for (UL a : {127899u, 128574u, 125070u}) {
    to = rec, ta = a, tv = oque;
    oTP();
    tq3();
    EXPECT_EQ(Elems(u1h).size(), 1u) << "only the points of the second offset";
    FreeTq3Rings();
  }
  for (UL h : {h1, h3, hm})
    EXPECT_FALSE(IsPoi(h) && CodeOf(Get(rec, 127899)) != h && CodeOf(Get(rec, 128574)) != h &&
                 CodeOf(Get(rec, 125070)) != h)
        << "an old point left behind";
  EXPECT_EQ(XYZ(Get(rec, 127899)), (std::vector<double>{2, 1, -1}));
  EXPECT_EQ(XYZ(Get(rec, 128574)), (std::vector<double>{4, 3, 1}));
  EXPECT_EQ(XYZ(Get(rec, 125070)), (std::vector<double>{3, 5, 0}));
  EXPECT_FALSE(Freed(p1) || Freed(p3) || Freed(pm));
}

TEST_F(PointRecords, ShiftedPointsTheRecordStillHoldsAreNotDeleted) {
  SetLit(128847, 1), SetLit(128872, 2), SetLit(128937, 3);
  PlantZeros({128928, 128878, 128503});
  SetLit(129878, W("featurekind"));
  UL rec = Obj();
  Put(rec, 127417, 130611);
  Put(rec, 130489, Point(1, 1, 1));
  Put(rec, 130557, Point(3, 3, 3));
  UL first = NumRing({1, 1, 1}), second = NumRing({2, 2, 2});
  sf19896(rec, first);
  UL h1 = CodeOf(Get(rec, 127899)), h3 = CodeOf(Get(rec, 128574));
  // [128878] says keep the shifted points' triples, [128503] says delete
  // the points: the record still holds them, so they stay
  SetLit(128878, h1);
  sf19896(rec, second);
  EXPECT_TRUE(IsPoi(h1) && IsPoi(h3));
  EXPECT_EQ(XYZ(h1), (std::vector<double>{0, 0, 0}));
  to = rec, ta = 127899, tv = oque;
  oTP();
  tq3();
  EXPECT_EQ(Elems(u1h).size(), 2u) << "the old and the new shifted point";
  FreeTq3Rings();
}

TEST_F(PointRecords, FeatureObjectDerivedList) {
  SetLit(129878, W("featurekind"));
  SetLit(10289, 1);
  SetLit(129728, 1), SetLit(129103, 4);
  SetLit(129353, 1), SetLit(129453, 2), SetLit(128903, 3), SetLit(129203, 4);
  UL f = Obj();
  Put(f, 127417, W("featurekind"));
  PutNums(f, 108520, {10, 20, 30, 40});
  PutNums(f, 108526, {99});
  sf19896(f, NumRing({1, 2, 3, 4}));
  EXPECT_EQ(NumValues(f, 108526), (std::vector<double>{10, 18, 27, 40}));
  // a step of 0 never reaches the end: the loop is cut and reported
  SetLit(10289, 0);
  SetLit(129728, 0), SetLit(129353, 5), SetLit(129453, 6), SetLit(128903, 7), SetLit(129203, 8);
  sfDelAtr(f, 108526);
  UL one = NumRing({1});
  gTextLog.clear();
  Checked([&] { return sf19896(f, one); });
  EXPECT_TRUE(Drawn("Er.CountLoopOvr"));
  EXPECT_TRUE(NumValues(f, 108526).empty());
}

TEST_F(PointRecords, DefaultParametersOnlyWhereNoneAreSet) {
  SetLit(129916, W("featurekind"));
  PlantZeros({130041, 125258, 127752});
  const UL tolCells[13] = {130166, 130989, 131034, 131094, 131129, 131189, 131214,
                           130147, 129275, 129237, 121793, 129483, 128482};
  for (int i = 0; i < 13; i++) SetLit(tolCells[i], 0.5 + i);
  sfDeclNumAtr(108531);
  UL f = Obj();
  Put(f, 127417, W("featurekind"));
  sf19911(f);
  std::vector<double> tol = NumValues(f, 108531);
  ASSERT_EQ(tol.size(), 13u);
  for (int i = 0; i < 13; i++) EXPECT_NEAR(tol[i], 0.5 + i, 1e-6);
  sf19911(f);
  EXPECT_EQ(NumValues(f, 108531).size(), 13u) << "set once";

  SetLit(127304, W("t1")), SetLit(130194, W("t2")), SetLit(126644, W("t3"));
  SetLit(126735, W("u1")), SetLit(128923, W("u2"));
  UL off = Obj(), at = Obj(), preset = Obj();
  Put(off, 127417, 130572);
  Put(at, 127417, 130611);
  Put(preset, 127417, 130572);
  Put(preset, 129320, W("mine"));
  for (UL o : {off, at, preset}) sf19911(o);
  EXPECT_EQ(Get(off, 129320), (double)W("t1"));
  EXPECT_EQ(Get(off, 129170), (double)W("t2"));
  EXPECT_EQ(Get(off, 127950), (double)W("t3"));
  EXPECT_EQ(Get(at, 129320), (double)W("u1"));
  EXPECT_EQ(Get(at, 129170), (double)W("u2"));
  EXPECT_EQ(Get(at, 127950), 0.0);
  EXPECT_EQ(Get(preset, 129320), (double)W("mine"));
  EXPECT_EQ(Get(preset, 129170), 0.0);
}
}  // namespace three_point_records_test
