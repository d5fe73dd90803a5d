// Classification set-up over linked records: the walked paths marked with
// the yes verdict and each marked object started once, the six pieces the
// classification needs (and the quiet end at each missing one), the
// reference record, and the pair records made once per object.
#include "record_section_fixture.h"

namespace classification_setup_test {

constexpr UL kVerdict = 100296, kYes = 103510, kCollect = 161949;

class ClassificationSetup : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kVerdict, kYes, kCollect, 210490, 208744, 97737, 98162, 108596, 210415, 198817, 198811, 198827,
           198856, 90337});
  }
};

TEST_F(ClassificationSetup, PathsAboveTheFrontierAreMarkedAndEachMarkedObjectStartedOnce) {
  PlantWord(208098, "StartClassify");
  const UL g = Obj(), x1 = Obj(), x2 = Obj(), x3 = Obj(), mid = Obj(), top = Obj(), b = W("context");
  for (UL x : {x1, x3}) Put(x, 210490, 208744);
  Put(x2, 210490, W("other"));
  Put(mid, kCollect, kCollect);
  Put(top, kCollect, kCollect);
  Put(x3, kVerdict, 90337);  // an old verdict is replaced
  StandIn frontier(19618, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)g);
    sfClearRing(a[1]);
    for (UL x : {x1, x2, x3}) sfApndVal(x, a[1]);
    return a[1];
  });
  StandIn path(23835, [&](const std::vector<double>& a) {
    EXPECT_NE(a[0], (double)x2) << "a frontier object without the selecting word is not walked";
    sfClearRing(a[1]);
    for (UL y : {CodeOf(a[0]), mid, top}) sfApndVal(y, a[1]);
    return 0.0;
  });
  StandIn start(23878, 0.0);
  // a new verdict on x1, mid and top; x3's replaced in place
  Call(23889, {(double)g, (double)b}, 3 * kTriple);
  for (UL y : {x1, x3, mid, top}) EXPECT_EQ(ValuesOf(y, kVerdict), std::vector<UL>{kYes}) << y;
  EXPECT_TRUE(ValuesOf(x2, kVerdict).empty());
  ASSERT_EQ(start.Calls(), 2u) << "mid and top once each, though two paths reach them";
  EXPECT_EQ(start.Args(0), (std::vector<double>{(double)mid, (double)b}));
  EXPECT_EQ(start.Args(1), (std::vector<double>{(double)top, (double)b}));
  EXPECT_TRUE(Drawn("StartClassify"));
}

TEST_F(ClassificationSetup, ClassificationStartsOnlyWithEveryPiece) {
  const std::vector<double> s = PlantSentinels({209400, 210025});
  PlantZeros({210849, 212917, 212312, 204253, 208525});
  const UL a = Obj(), k = Obj(), p = Obj(), q = Obj(), r = Obj(), b = W("context");
  Put(a, 97737, W("ka1"));
  Put(a, 97737, W("ka2"));
  Put(k, 97737, W("kk"));
  Put(a, kVerdict, kYes);
  Put(p, 210415, q);
  double kOf = k, pOf = p, rOf = r;
  StandIn marked(21912, [&](const std::vector<double>&) { return kOf; });
  StandIn linked(23905, [&](const std::vector<double>&) { return pOf; });
  StandIn reference(23897, [&](const std::vector<double>& x) {
    EXPECT_EQ(x[0], (double)q);
    return rOf;
  });
  std::vector<std::vector<UL>> rings;
  StandIn classify(22673, [&](const std::vector<double>& x) {
    rings = {Elems(CodeOf(x[1])), Elems(CodeOf(x[2])), Elems(CodeOf(x[3]))};
    return 0.0;
  });
  Call(23878, {(double)a, (double)b});
  ASSERT_EQ(classify.Calls(), 1u);
  EXPECT_EQ(classify.Args(0)[0], s[0]);
  EXPECT_EQ(classify.Args(0)[4], s[1]);
  EXPECT_EQ(classify.Args(0)[5], (double)b);
  EXPECT_EQ(rings[0], (std::vector<UL>{W("ka1"), W("ka2")}));
  EXPECT_EQ(rings[1], (std::vector<UL>{W("kk")}));
  EXPECT_EQ(rings[2], (std::vector<UL>{r}));
  // each missing piece ends it quietly
  struct {
    std::function<void()> lose, restore;
    const char* what;
  } const kCases[] = {
      {[&] {}, [&] {}, "no object"},
      {[&] { kOf = 0; }, [&] { kOf = k; }, "no marked ancestor"},
      {[&] { Del(a, kVerdict, kYes); }, [&] { Put(a, kVerdict, kYes); }, "no yes verdict"},
      {[&] { pOf = 0; }, [&] { pOf = p; }, "no ancestor with a carrier"},
      {[&] { Del(p, 210415, q); }, [&] { Put(p, 210415, q); }, "no carrier"},
      {[&] { rOf = 0; }, [&] { rOf = r; }, "no reference record"},
  };
  bool first = true;
  for (const auto& c : kCases) {
    c.lose();
    Call(23878, {first ? 0.0 : (double)a, (double)b});
    first = false;
    c.restore();
    EXPECT_EQ(classify.Calls(), 1u) << c.what;
  }
}

TEST_F(ClassificationSetup, ReferenceRecordIsTheFirstWithAKind) {
  SetLit(212670, 0);
  SetLit(209154, 1);
  SetLit(212339, 1);
  SetLit(211429, 0);
  const std::vector<double> none = PlantSentinels({211564});
  const UL q = Obj(), e1 = Obj(), e2 = Obj(), e3 = Obj();
  EXPECT_EQ(Call(23897, {(double)q}), none[0]) << "no candidates";
  for (UL e : {e1, e2, e3}) Put(q, 98162, e);
  EXPECT_EQ(Call(23897, {(double)q}), none[0]) << "none with a kind";
  Put(e2, 108596, W("k"));
  Put(e3, 108596, W("k"));
  EXPECT_EQ(Call(23897, {(double)q}), (double)e2);
}

TEST_F(ClassificationSetup, PairRecordsMadeOncePerObject) {
  PlantZeros({210810, 210835});
  const UL p1 = W("p1"), q1 = W("q1"), p2 = W("p2"), q2 = W("q2");
  PlantList(211415, {p1, q1, p2, q2});
  StandIn shown(22818, 0.0);
  // the comparison stage, which would compare against an object never set,
  // does not run
  StandIn agree(23473, 0.0), grow(23520, 0.0);
  const UL a = Obj();
  Call(23530, {(double)a});
  ASSERT_EQ(shown.Calls(), 1u) << "an object that names no record";
  EXPECT_EQ(shown.Args(0)[0], 210970);
  EXPECT_TRUE(ValuesOf(a, 198817).empty());
  Put(a, 198811, W("rec"));
  // two records, each with its two elements, and a's two links to them
  const long made = 2 * (kNewRing + 2 * kTriple) + kTriple + kVal;
  Call(23530, {(double)a}, made);
  const std::vector<UL> pairs = ValuesOf(a, 198817);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(First(pairs[0], 198827), p1);
  EXPECT_EQ(First(pairs[0], 198856), q1);
  EXPECT_EQ(First(pairs[1], 198827), p2);
  EXPECT_EQ(First(pairs[1], 198856), q2);
  Call(23530, {(double)a});
  EXPECT_EQ(ValuesOf(a, 198817).size(), 2u) << "an object that has its pair records makes nothing";
  // a list of odd length: its lone last element makes no pair
  const UL c = Obj();
  Put(c, 198811, W("rec"));
  sfApndVal(W("p3"), 211415);
  Call(23530, {(double)c}, 2 * (kNewRing + 2 * kTriple) + kTriple + kVal);
  EXPECT_EQ(ValuesOf(c, 198817).size(), 2u);
  EXPECT_EQ(agree.Calls() + grow.Calls(), 0u);
}

}  // namespace classification_setup_test
