// The likeness of two records, the comparable attributes, and the derived
// records of objects: made, filled, recomputed and taken apart.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace record_likeness_test {

constexpr UL kClass = 182535, kMarked = 330288, kSource = 232085, kClassValue = 184360, kDerived = 178344;

class RecordLikeness : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kClass, kMarked, kSource, kClassValue, kDerived, 99401, 99551, 307977});
    colour_ = W("colour"), size_ = W("size"), shape_ = W("shape");
    Put(99401, 99551, colour_);
    Put(99401, 99551, kClass);
    Put(99401, 99551, size_);
    Put(99401, 99551, shape_);
  }
  // The scoring literals: a same pair scores 4, a far pair 0.25; a score of
  // 2 or more passes.
  void ScoreLiterals() {
    s_ = PlantSentinels({332654, 338591, 334175, 335505, 338437, 336970, 338649, 334790, 338769, 338318});
    for (UL c : {338485, 338642, 338628, 333303, 338142, 338469, 335409, 335488, 336378, 333665, 337092})
      SetLit(c, W("never"));
    SetLit(336870, 0), SetLit(338438, 0), SetLit(338582, 0), SetLit(10289, 1);
    SetLit(333451, 2), SetLit(327944, 1);
    SetLit(333868, -1), SetLit(338497, -1), SetLit(338656, 1), SetLit(338735, 2);
    SetLit(10528, 0), SetLit(333751, 1), SetLit(336205, 4), SetLit(338047, 2), SetLit(338663, 0.5);
    SetLit(338730, -1), SetLit(335313, 3), SetLit(334024, 0.25), SetLit(335610, -1);
    SetLit(335192, 0), SetLit(338665, 0), SetLit(330788, 0), SetLit(334336, 0), SetLit(337118, -1);
    SetLit(334920, -1), SetLit(334906, 2), SetLit(338621, 1), SetLit(338586, 0);
  }
  // The cells one number cell in a caller's ring takes.
  static long NumberCell() {
    UL r = NewListRing();
    UL before = LiveCells();
    sfApndNum(1, r);
    long n = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    return n;
  }
  UL colour_ = 0, size_ = 0, shape_ = 0;
  std::vector<double> s_;
};

TEST_F(RecordLikeness, FixedScoresOfTheSpecialRecords) {
  ScoreLiterals();
  UL a = Obj(), b = Obj(), none = W("noneA"), wild = W("wildB"), ka = W("classA"), kb = W("classB");
  SetLit(338485, none), SetLit(338642, none), SetLit(333303, wild), SetLit(338142, W("preFail"));
  UL x = Obj(), y = Obj();
  Put(x, kClass, ka);
  Put(y, kClass, kb);
  UL wx = Obj();
  Put(wx, kClass, 307977);
  StandIn pre(22903, [&](const std::vector<double>& v) { return v[0] == b ? (double)W("preFail") : 0.0; });
  struct Case {
    double a, b, score;
  } cases[] = {
      {(double)none, (double)none, s_[0]},
      {(double)a, (double)a, s_[1]},  // the same record: no attribute is looked at
      {(double)a, (double)wild, s_[2]},
      {(double)b, (double)a, s_[3]},
      {(double)x, (double)y, s_[4]},  // two classes, neither a wildcard
      {(double)wx, (double)y, s_[5]}, // class 307977 stands for any: compared, nothing in common
  };
  const long cell = NumberCell();
  for (const Case& c : cases) {
    UL d = NewListRing();
    double r = Checked([&] { return sf22911(c.a, c.b, 0, d); }, cell);
    EXPECT_EQ(Nums(d), std::vector<double>{c.score}) << c.a;
    EXPECT_EQ(r, s_[8]);  // every sentinel is past the pass mark
    EXPECT_EQ(oifret, 1u);
    sfDelSubRings(d);
  }
}

TEST_F(RecordLikeness, ScoresOnlyTheAttributesEitherRecordHas) {
  ScoreLiterals();
  StandIn pre(22903, 0.0);
  StandIn pairs(22893, [](const std::vector<double>& v) { return v[0] == v[1] ? 1.0 : 3.0; });
  UL red = W("red"), blue = W("blue"), big = W("big");
  UL a = Obj(), same = Obj(), other = Obj();
  Put(a, colour_, red);
  Put(same, colour_, red);
  Put(same, size_, big);   // only one of them has a size: it scores 0
  Put(other, colour_, blue);
  Put(other, size_, big);
  struct Case {
    UL b;
    double score, result;
    unsigned cond;
  } cases[] = {
      {same, 2, s_[8], 1},       // (4 + 0) / 2: shape, which neither has, is not counted
      {other, 0.125, s_[9], 0},  // (0.25 + 0) / 2
  };
  const long cell = NumberCell();
  for (const Case& c : cases) {
    UL d = NewListRing();
    EXPECT_EQ(Checked([&] { return sf22911(a, c.b, 0, d); }, cell), c.result);
    EXPECT_EQ(oifret, c.cond);
    EXPECT_EQ(Nums(d), std::vector<double>{c.score});
    sfDelSubRings(d);
  }
  // a count that comes to 0 is no divisor: the word gives its no-count score
  SetLit(336870, -2);
  UL d = NewListRing();
  Checked([&] { return sf22911(a, same, 0, d); }, cell);
  EXPECT_EQ(Nums(d), std::vector<double>{s_[7]});
  EXPECT_FALSE(Drawn("ErDiv0"));
}

TEST_F(RecordLikeness, ComparableAttributesOfARecord) {
  UL a = Obj();
  Put(a, size_, W("big"));
  Put(a, kClass, W("cls"));
  Put(a, colour_, W("red"));
  Put(a, kMarked, colour_);
  UL b = NewListRing();
  Checked([&] { return sf22883(a, b); }, 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{colour_, size_}));
}

TEST_F(RecordLikeness, DerivedRecordFilledFromTheSource) {
  sfDeclNumAtr(size_);
  SetLit(337471, 1);
  SetLit(332729, W("noValue"));
  SetLit(328715, W("flagged"));
  UL c = Obj();
  Put(c, colour_, W("old"));
  PutNum(c, size_, 3);
  Put(c, shape_, W("oldShape"));
  StandIn calc(23015, [&](const std::vector<double>& v) {
    if (v[2] == colour_) return (double)W("new");
    if (v[2] == shape_) return (double)W("noValue");  // no value: the old one is gone all the same
    return (double)W("noValue");
  });
  // colour changes its value; size (a number attribute) and shape go
  UL ring = NewListRing();
  UL src = W("src");
  W("new");
  Checked([&] { return sf22074(src, ring, c); }, -(kNumAtr + kNumVal) - kTriple);
  EXPECT_EQ(ValuesOf(c, colour_), std::vector<UL>{W("new")});
  EXPECT_TRUE(ValuesOf(c, size_).empty());
  EXPECT_TRUE(ValuesOf(c, shape_).empty());
}

TEST_F(RecordLikeness, DerivedRecordOfAnObjectForAClass) {
  SetLit(342078, W("noSource"));
  UL a = Obj(), cls = Obj(), bare = Obj(), older = Obj();
  Put(cls, kSource, W("src"));
  Put(bare, kSource, W("noSource"));
  Put(a, kDerived, older);
  StandIn ring(22989, 0.0);
  StandIn fill(22074, 0.0);
  StandIn prep(25338, 0.0);
  EXPECT_EQ(Checked([&] { return sf22922(a, bare); }), 0.0);
  EXPECT_EQ(fill.Calls(), 0u);
  // the new record and its class; a keeps the older one as well
  double N = Checked([&] { return sf22922(a, cls); }, kNewRing + kTriple + kVal);
  EXPECT_EQ(First(N, kClass), cls);
  EXPECT_EQ(ValuesOf(a, kDerived), (std::vector<UL>{older, (UL)N}));
  EXPECT_EQ(fill.Args(0), (std::vector<double>{(double)W("src"), 90811, N}));
}

TEST_F(RecordLikeness, RecomputedRecordKeptOrTakenApart) {
  std::vector<double> lit = PlantSentinels({342440, 342486});
  SetLit(342443, W("noRec")), SetLit(342422, W("noClass")), SetLit(342402, W("noSource"));
  SetLit(342365, W("noValue"));
  UL a = Obj(), r = Obj(), cls = Obj(), old1 = Obj(), old2 = Obj();
  Put(r, kClass, cls);
  Put(cls, kSource, W("src"));
  Put(cls, kClassValue, W("cv"));
  Put(a, kDerived, old1);
  Put(a, kDerived, old2);
  StandIn review(27601, 0.0);
  StandIn ring(22989, 0.0);
  StandIn fill(22074, 0.0);
  StandIn prep(25338, 0.0);
  StandIn apart(22967, 0.0);
  StandIn msg(22818, 0.0);
  // the failures: no derived record, no class, no source
  UL noCls = Obj(), noSrc = Obj(), clsNoSrc = Obj();
  Put(noCls, kClass, W("noClass"));
  Put(noSrc, kClass, clsNoSrc);
  Put(clsNoSrc, kSource, W("noSource"));
  struct Fail {
    double rec;
    double message;
  } fails[] = {{(double)W("noRec"), 342416}, {(double)noCls, 342371}, {(double)noSrc, 342378}};
  for (const Fail& f : fails) {
    StandIn derived(22997, f.rec);
    Checked([&] { return sf22982(a); });
    EXPECT_EQ(msg.Args(msg.Calls() - 1)[0], f.message);
  }
  EXPECT_EQ(fill.Calls(), 0u);
  StandIn derived(22997, (double)r);
  const long made = kNewRing + 3 * kTriple;
  {
    StandIn like(22911, lit[0]);
    // the new record replaces both older ones under 178344
    double before = ValuesOf(a, kDerived).size();
    EXPECT_EQ(before, 2);
    // the two older values go and N comes
    Checked([&] { return sf22982(a); }, made - 2 * kVal + kVal);
    std::vector<UL> now = ValuesOf(a, kDerived);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(First(now[0], kClass), cls);
    EXPECT_EQ(First(now[0], kClassValue), W("cv"));
    EXPECT_EQ(apart.Calls(), 0u);
  }
  {
    StandIn like(22911, lit[1]);
    Checked([&] { return sf22982(a); }, made);
    ASSERT_EQ(apart.Calls(), 1u);
    EXPECT_EQ(First(apart.Args(0)[0], kSource), W("src"));
  }
}

TEST_F(RecordLikeness, RecordTakenApartOnlyWhenHeld) {
  UL held = Obj(), loose = Obj(), holder = Obj();
  Put(held, colour_, W("red"));
  Put(loose, colour_, W("red"));
  Put(holder, kDerived, held);
  Checked([&] { return sf22967(loose); });
  EXPECT_EQ(First(loose, colour_), W("red"));
  Checked([&] { return sf22967(held); }, -kTriple);
  EXPECT_TRUE(ValuesOf(held, colour_).empty());
}

}  // namespace record_likeness_test
