// Small tests, selectors and ring builders: one-test answers, the
// attachment word of a chain, the first-value search, the interleaving of
// three rings and the follower objects of a ring.
#include <map>

#include "record_section_fixture.h"

namespace small_selectors_test {

class SmallSelectors : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({105040, 104736, 178344, 182535, 308239, 307910, 98266, 100971, 100666});
    messages_ = std::make_unique<StandIn>(22818, [this](const std::vector<double>& a) {
      shown_.push_back(CodeOf(a[0]));
      return 0.0;
    });
  }
  std::vector<UL> shown_;
  std::unique_ptr<StandIn> messages_;
};

TEST_F(SmallSelectors, OneTestAnswers) {
  std::vector<double> s = PlantSentinels({304388, 304513, 301862, 307912, 307917, 307985, 308211});
  UL x = Obj(), y = Obj();
  Put(x, 105040, 104736);
  Put(y, 105040, W("otherKind"));
  EXPECT_EQ(Call(27029, {(double)x}), s[1]);
  EXPECT_EQ(Call(27029, {(double)y}), s[0]);
  EXPECT_EQ(shown_, (std::vector<UL>{304338, 304338}));
  EXPECT_EQ(Call(27036, {(double)x}), s[2]);
  EXPECT_EQ(Call(27504, {307910}), s[3]);
  EXPECT_EQ(Call(27504, {307911}), s[4]);
  EXPECT_EQ(Call(27510, {307910}), s[5]);
  EXPECT_EQ(Call(27510, {0}), s[6]);
}

TEST_F(SmallSelectors, AttachmentWordOfTheChain) {
  PlantZeros({306602, 307131, 304321});
  std::vector<double> s = PlantSentinels({307248, 304723, 306008});
  UL x = Obj(), root = Obj(), t = Obj(), bare = Obj(), rootNoWord = Obj(), t2 = Obj();
  Put(root, 178344, t);
  Put(t, 182535, W("attached"));
  Put(rootNoWord, 178344, t2);
  std::map<UL, UL> roots = {{x, root}, {bare, bare}, {t2, rootNoWord}};
  StandIn rootOf(18557, [&](const std::vector<double>& a) {
    auto it = roots.find((UL)a[0]);
    return it == roots.end() ? 0.0 : (double)it->second;
  });
  struct Case {
    UL x;
    double want;
    std::vector<UL> shown;
  };
  const Case kCases[] = {
      {x, (double)W("attached"), {}},
      {Obj(), s[0], {307263}},   // no root
      {bare, s[1], {303983}},    // a root without attachment
      {t2, s[2], {305883}},      // an attachment without its word
  };
  for (const Case& c : kCases) {
    shown_.clear();
    EXPECT_EQ(Call(27436, {(double)c.x}), c.want);
    EXPECT_EQ(shown_, c.shown);
  }
}

TEST_F(SmallSelectors, ObjectsWhoseFirstValueIsTheValue) {
  SetLit(308048, 0);
  std::vector<double> s = PlantSentinels({308047, 308217, 308185, 308120});
  double v = W("wanted");
  UL x1 = Obj(), x2 = Obj(), x3 = Obj();
  Put(x1, 308239, (UL)v);
  Put(x2, 308239, W("before"));
  Put(x2, 308239, (UL)v);  // a later value only
  Put(x3, 308239, (UL)v);
  UL out = ListOf({W("stale")});
  EXPECT_EQ(Call(27536, {v, (double)out}, 1), s[3]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{x1, x3}));
  Del(x1, 308239, (UL)v);
  Del(x3, 308239, (UL)v);
  EXPECT_EQ(Call(27536, {v, (double)out}, -2), s[2]) << "found by the query, but not first";
  EXPECT_EQ(Call(27536, {(double)W("nobody"), (double)out}), s[1]);
  EXPECT_EQ(Call(27536, {0, (double)out}), s[0]);
}

TEST_F(SmallSelectors, InterleavesThreeRingsOverTheFirst) {
  SetLit(305837, 0);
  SetLit(10289, 1);
  SetLit(305068, 3);
  UL a1 = W("a1"), a2 = W("a2"), a3 = W("a3"), a4 = W("a4"), b1 = W("b1"), b2 = W("b2"), c1 = W("c1");
  UL r1 = ListOf({a1, a2, a3, a4}), r2 = ListOf({b1, b2}), r3 = ListOf({c1}), out = ListOf({W("stale")});
  Call(25187, {(double)r1, (double)r2, (double)r3, (double)out}, 11);
  // a shorter ring's cursor takes its head (0) and starts again
  EXPECT_EQ(Elems(out), (std::vector<UL>{a1, b1, c1, a2, b2, 0, a3, 0, c1, a4, b1, 0}));
  EXPECT_EQ(shown_, (std::vector<UL>{305108, 305108})) << "from the limit on, every pass";
  UL none = ListOf({});
  Call(25187, {(double)none, (double)r2, (double)r3, (double)out}, -12);
  EXPECT_EQ(Elems(out), std::vector<UL>{});
  // out may be the first ring itself
  Call(25187, {(double)r2, (double)r3, (double)r3, (double)r2}, 4);
  EXPECT_EQ(Elems(r2), (std::vector<UL>{b1, c1, c1, b2, 0, 0}));
}

TEST_F(SmallSelectors, OneFollowerObjectPerElement) {
  SetLit(309722, 61);
  UL d = Obj(), x1 = W("x1"), x2 = W("x2"), k1 = Obj(), noRecord = W("noRecord");
  SetLit(309727, noRecord);
  std::vector<std::vector<double>> built;
  StandIn builder(21203, [&](const std::vector<double>& a) {
    built.push_back(a);
    return (UL)a[0] == x1 ? (double)k1 : (UL)a[0] == x2 ? (double)d : (double)noRecord;
  });
  StandIn check(24885, 0.0);
  UL r = ListOf({x1, x2, W("x3")}), out = ListOf({});
  // three followers, each with its two attributes, in out; d gets k1 and
  // the cell of no record
  double e = W("eWord");
  Call(21243, {(double)r, 7, 8, (double)d, e, (double)out}, 3 * (kNewRing + 2 * kTriple + 1) + kTriple + kVal);
  std::vector<UL> y = Elems(out);
  ASSERT_EQ(y.size(), 3u);
  EXPECT_EQ(ValuesOf(d, 98266), (std::vector<UL>{k1, noRecord})) << "d equal to its record is not stored";
  for (UL f : y) {
    EXPECT_EQ(First(f, 100971), (double)d);
    EXPECT_EQ(First(f, 100666), (double)W("eWord"));
  }
  ASSERT_EQ(built.size(), 3u);
  EXPECT_EQ(built[1][2], (double)y[1]);
  EXPECT_EQ(CodeOf(built[1][3]), 8u);
  EXPECT_EQ(check.Calls(), 3u);
  EXPECT_EQ(shown_, std::vector<UL>{309737}) << "the element without a record";
  UL none = ListOf({});
  Call(21243, {(double)none, 7, 8, (double)d, 0, (double)out}, -3);
  EXPECT_EQ(builder.Calls(), 3u);
}

}  // namespace small_selectors_test
