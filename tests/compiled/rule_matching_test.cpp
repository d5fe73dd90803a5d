// Rule matching: common pairs of two pair lists, the objects that satisfy
// the counted pairs, the objects one conclusion designates (pair and direct
// forms, filters, failures), the selection and ordering of the rules for a
// record, the strong direct conclusions about an object, and the rules
// applied to a record with the rules it used noted on it.
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace rule_matching_test {

constexpr UL kCond = 283749, kConcl = 283602, kWeight = 108501, kValue = 287449, kAside = 287465;
constexpr UL kKind = 285212, kRefers = 284249, kPair = 283468, kPairKind = 282594, kUsed = 288940;
constexpr UL kCondKind = 207831, kDirect = 135140, kAsideMark = 287571;

class RuleMatching : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kCond, kConcl, kWeight, kValue, kAside, kKind, kRefers, kPair, kPairKind, kUsed, kCondKind, kDirect,
           kAsideMark, 97737, 108930});
    sfDeclNumAtr(kWeight);
    SetLit(10289, 1);
    // sf20765 keeps the first pair of each attribute
    PlantZeros({147563, 149522});
    SetLit(149512, 1);
    SetLit(149517, 1);
  }
  static UL Side(UL kind, std::initializer_list<UL> refs) {
    UL s = Obj();
    Put(s, kKind, kind);
    for (UL r : refs) Put(s, kRefers, r);
    return s;
  }
  static UL Rule(UL cond, UL concl, double weight) {
    UL g = Obj();
    Put(g, kCond, cond);
    if (concl != 0) Put(g, kConcl, concl);
    PutNum(g, kWeight, weight);
    return g;
  }
  static UL PairObj(UL a, UL v) {
    UL p = Obj();
    Put(p, kPair, a);
    Put(p, kPair, v);
    return p;
  }
  // sf22735 as its Part states it: out holds the records that match x.
  std::unique_ptr<StandIn> Matches(std::map<UL, std::vector<UL>> m) {
    matches_ = std::move(m);
    return std::make_unique<StandIn>(22735, [this](const std::vector<double>& a) {
      auto it = matches_.find(CodeOf(a[0]));
      Fill(a[1], it == matches_.end() ? std::vector<UL>{CodeOf(a[0])} : it->second);
      return 0.0;
    });
  }
  // sf24987: keeps the first n values of r.
  static std::unique_ptr<StandIn> Cut() {
    return std::make_unique<StandIn>(24987, [](const std::vector<double>& a) {
      std::vector<UL> v = Elems(CodeOf(a[0]));
      if (v.size() > (size_t)CodeOf(a[1])) v.resize(CodeOf(a[1]));
      Fill(a[0], v);
      return a[0];
    });
  }
  // sf21861: orders P by the numbers of N, largest first.
  static std::unique_ptr<StandIn> Order() {
    return std::make_unique<StandIn>(21861, [](const std::vector<double>& a) {
      std::vector<UL> p = Elems(CodeOf(a[0]));
      std::vector<double> n = Nums(CodeOf(a[1]));
      std::vector<size_t> idx(p.size());
      for (size_t i = 0; i < idx.size(); i++) idx[i] = i;
      std::stable_sort(idx.begin(), idx.end(), [&](size_t x, size_t y) { return n.at(x) > n.at(y); });
      std::vector<UL> out;
      for (size_t i : idx) out.push_back(p[i]);
      Fill(a[0], out);
      return 0.0;
    });
  }
  std::map<UL, std::vector<UL>> matches_;
};

TEST_F(RuleMatching, CommonPairsOncePerMatchInTheFirstListsOrder) {
  UL a1 = W("pa1"), a2 = W("pa2"), b1 = W("pb1"), b2 = W("pb2"), c1 = W("pc1"), c2 = W("pc2");
  struct Case {
    std::vector<UL> a, b, want;
  };
  const Case cases[] = {
      {{a1, a2, b1, b2, c1, c2}, {b1, b2, a1, a2, a1, a2}, {a1, a2, a1, a2, b1, b2}},
      {{a1, a2}, {a2, a1}, {}},  // the same codes in other places are no pair
      {{a1, a2, b1}, {a1, a2, b1, b2}, {a1, a2}},  // a lone last element is no pair
      {{}, {a1, a2}, {}},
  };
  for (const Case& c : cases) {
    UL out = ListOf({W("stale")});
    Call(26838, {(double)ListOf(c.a), (double)ListOf(c.b), (double)out}, (long)c.want.size() - 1);
    EXPECT_EQ(Elems(out), c.want);
  }
}

TEST_F(RuleMatching, ObjectsSatisfyingTheCountedPairs) {
  PlantZeros({282555, 284017});
  UL A1 = W("atrone"), A2 = W("atrtwo"), X = W("atrskipped");
  UL v1 = W("valone"), v2 = W("valtwo"), vx = W("valx");
  UL o1 = Obj(), o2 = Obj(), o3 = Obj(), o4 = Obj();
  Put(o1, A1, v1);
  Put(o1, A2, v2);
  Put(o2, A1, v1);
  Put(o3, A2, v2);
  Put(o4, X, vx);
  StandIn counted(24044, [&](const std::vector<double>& a) { return CodeOf(a[0]) == X ? 0.0 : 1.0; });
  struct Case {
    std::vector<UL> pairs, want;
  };
  const Case cases[] = {
      {{X, vx, A1, v1, A2, v2}, {o1}},  // the first counted pair sets R, the next narrows it
      {{A1, v1}, {o1, o2}},
      {{X, vx}, {}},  // no attribute counted
      {{A2, v2, A1, W("nobodys")}, {}},
  };
  for (const Case& c : cases) {
    UL out = ListOf({W("stale")});
    Call(26865, {(double)ListOf(c.pairs), (double)out}, (long)c.want.size() - 1);
    EXPECT_EQ(Elems(out), c.want);
  }
}

TEST_F(RuleMatching, ObjectsOneConclusionDesignates) {
  SetLit(286146, 0);  // no referent
  SetLit(284804, W("badkind"));
  SetLit(281600, 501);  // the pair mode
  SetLit(284318, 502);  // any kind
  SetLit(283718, 0);    // no filter (pair form)
  SetLit(283943, 0);    // no filter (direct form)
  PlantZeros({282555, 284017});
  StandIn counted(24044, 1.0);
  StandIn message(22818, 0.0);
  UL A = W("colour"), B = W("size"), red = W("red"), big = W("big");
  UL o1 = Obj(), o2 = Obj(), o3 = Obj();
  Put(o1, A, red);
  Put(o1, B, big);
  Put(o2, A, red);
  Put(o3, A, red);
  // the second pair of colour is dropped: the first pair of each attribute counts
  UL pairs = Side(kPairKind, {PairObj(A, red), PairObj(B, big), PairObj(A, W("blue"))});
  UL empties = Side(kPairKind, {Obj(), Obj()});
  UL direct = Side(kDirect, {o2, o3});
  UL noRef = Side(kDirect, {});
  UL bad = Side(W("badkind"), {o1});
  UL filter = ListOf({o3, o1});
  struct Case {
    UL s;
    double f, m;
    UL answer;  // the cell answered, 0 for none
    std::vector<UL> want;
  };
  const Case cases[] = {
      {pairs, 0, 501, 284093, {o1}},
      {pairs, 0, kDirect, 284018, {}},  // not the pair mode: the direct form, whose kind differs
      {empties, 0, 501, 284018, {}},    // no pairs: falls back to the direct form's mode test
      {direct, 0, kDirect, 283518, {o2, o3}},
      {direct, (double)filter, 502, 283518, {o3}},
      {direct, 0, 501, 284018, {}},
      {noRef, 0, kDirect, 0, {}},
      {bad, 0, 502, 0, {}},
  };
  for (const Case& c : cases) {
    UL out = ListOf({W("stale")});
    double r = Call(26857, {(double)c.s, c.f, c.m, (double)out}, (long)c.want.size() - 1);
    EXPECT_EQ(r, c.answer ? oVC(c.answer) : 0.0) << c.s;
    EXPECT_EQ(Elems(out), c.want) << c.s;
  }
  ASSERT_EQ(message.Calls(), 2u);
  EXPECT_EQ(message.Args(0)[0], 284754);
  EXPECT_EQ(message.Args(1)[0], 281369);
}

TEST_F(RuleMatching, PairFormFilteredAndFallbackListsThePairObjects) {
  SetLit(281600, 501);
  SetLit(284318, 502);
  SetLit(283718, 0);
  SetLit(283943, 0);
  PlantZeros({282555, 284017, 286146});
  StandIn counted(24044, 1.0);
  UL A = W("colour"), red = W("red");
  UL o1 = Obj(), o2 = Obj();
  Put(o1, A, red);
  Put(o2, A, red);
  UL pairs = Side(kPairKind, {PairObj(A, red)});
  UL out = ListOf({});
  EXPECT_EQ(Call(26857, {(double)pairs, (double)ListOf({o2}), 501, (double)out}, 1), oVC(284093));
  EXPECT_EQ(Elems(out), std::vector<UL>{o2});
  UL p1 = Obj(), p2 = Obj();
  UL empties = Side(kPairKind, {p1, p2});
  EXPECT_EQ(Call(26857, {(double)empties, 0, 502, (double)out}, 1), oVC(283518));
  EXPECT_EQ(Elems(out), (std::vector<UL>{p1, p2}));
}

class RuleSelection : public RuleMatching {
 protected:
  void SetUp() override {
    RuleMatching::SetUp();
    PlantZeros({287468});     // no conclusion
    SetLit(287473, 0);        // filter passed to sf26857
    SetLit(287488, 501);      // mode passed to sf26857
    SetLit(287502, 7);        // sf26857's answer that keeps a pair rule
    SetLit(287514, 10);       // the pair rule's bonus
    SetLit(287521, 0);        // no value to compare
    SetLit(287533, 3);
    SetLit(287554, 66);       // sf22911's answer for an unlike value
    SetLit(287573, 999);      // any kind
    x_ = Obj();
    e2_ = Obj();
    o1_ = Obj();
    o2_ = Obj();
    h1_ = Side(kDirect, {o1_});
    h2_ = Side(kDirect, {o2_});
    hp_ = Side(kPairKind, {});
    hq_ = Side(kPairKind, {});
    hOther_ = Side(W("otherkind"), {o1_});
    g1_ = Rule(Side(kCondKind, {x_}), h1_, 5);
    g2_ = Rule(Side(kCondKind, {e2_}), h2_, 9);
    gp_ = Rule(Side(kCondKind, {x_}), hp_, 1);        // 1 + 10 with its pair answer
    gq_ = Rule(Side(kCondKind, {x_}), hq_, 100);      // its pair answer has no objects
    gAside_ = Rule(Side(kCondKind, {e2_}), h1_, 50);  // set aside
    Put(gAside_, kAside, kAsideMark);
    gKind_ = Rule(Side(W("elsekind"), {x_}), h1_, 70);  // another condition kind
    gNone_ = Rule(Side(kCondKind, {x_}), 0, 80);        // no conclusion
    gOther_ = Rule(Side(kCondKind, {e2_}), hOther_, 4);
    Put(g2_, kValue, W("unlikevalue"));
    matches_ = {{x_, {x_, e2_}}};
    match_ = Matches(matches_);
    cut_ = Cut();
    order_ = Order();
    pairAnswer_ = std::make_unique<StandIn>(26857, [this](const std::vector<double>& a) {
      EXPECT_EQ(a[1], 0);
      EXPECT_EQ(a[2], 501);
      if (CodeOf(a[0]) == hp_) Fill(a[3], {o1_});
      else ClearRing(CodeOf(a[3]));
      return 7.0;
    });
  }
  void TearDown() override {
    match_.reset();
    cut_.reset();
    order_.reset();
    pairAnswer_.reset();
    RuleMatching::TearDown();
  }
  UL x_ = 0, e2_ = 0, o1_ = 0, o2_ = 0, h1_ = 0, h2_ = 0, hp_ = 0, hq_ = 0, hOther_ = 0;
  UL g1_ = 0, g2_ = 0, gp_ = 0, gq_ = 0, gAside_ = 0, gKind_ = 0, gNone_ = 0, gOther_ = 0;
  std::unique_ptr<StandIn> match_, cut_, order_, pairAnswer_;
};

TEST_F(RuleSelection, RulesOrderedByWeightCutAndTheirConclusionsByKind) {
  struct Case {
    double y, m, t;
    std::vector<UL> want;
  };
  const Case cases[] = {
      // gp (11), gOther (4) ... ordered: gp 11, g2 9, g1 5, gOther 4
      {0, kDirect, 9, {hp_, h2_, h1_}},
      {0, 999, 9, {hp_, h2_, h1_, hOther_}},
      {0, (double)W("otherkind"), 9, {hp_, hOther_}},
      {0, kDirect, 2, {hp_, h2_}},
  };
  for (const Case& c : cases) {
    UL out = ListOf({W("stale")});
    Call(26873, {(double)kCondKind, (double)x_, c.y, c.m, c.t, (double)out}, (long)c.want.size() - 1);
    EXPECT_EQ(Elems(out), c.want);
  }
}

TEST_F(RuleSelection, AValueComparedByTheSimilarityTest) {
  // the rules' values are compared with y; an unlike one is passed over,
  // and the score numbers sf22911 leaves are freed
  StandIn like(22911, [this](const std::vector<double>& a) {
    EXPECT_EQ(a[2], 3);
    sfApndNum(0.25, a[3]);
    return CodeOf(a[1]) == W("unlikevalue") ? 66.0 : 1.0;
  });
  UL out = ListOf({});
  Call(26873, {(double)kCondKind, (double)x_, (double)W("yvalue"), (double)kDirect, 9, (double)out}, 2);
  EXPECT_EQ(Elems(out), (std::vector<UL>{hp_, h1_}));
  EXPECT_EQ(like.Args(0)[0], W("yvalue"));
}

TEST_F(RuleSelection, NoConditionsReferringToTheRecords) {
  UL lone = Obj();
  UL out = ListOf({W("stale")});
  StandIn order(21861, 0.0);
  Call(26873, {(double)kCondKind, (double)lone, 0, (double)kDirect, 9, (double)out}, -1);
  EXPECT_TRUE(Elems(out).empty());
  EXPECT_EQ(order.Calls(), 0u);
}

TEST_F(RuleSelection, StrongDirectConclusionsAboutAnObject) {
  pairAnswer_.reset();
  PlantZeros({289222, 289232, 289249, 283943, 286146});
  SetLit(289227, 4);  // weights of 4 or less are weak
  SetLit(284318, 502);
  // about x: g1 (5, direct o1), gp (1, pair), gq (100, pair), gKind (70,
  // direct o1 again), gNone (80, no conclusion); a condition without a rule
  Side(kCondKind, {x_});
  UL out = ListOf({W("stale")});
  Call(26848, {(double)x_, (double)out}, 0);
  EXPECT_EQ(Elems(out), std::vector<UL>{o1_});
  // about e2: g2 (9, o2), gAside (50, o1: the mark does not matter here),
  // gOther (4: weak)
  Call(26848, {(double)e2_, (double)out}, 1);
  EXPECT_EQ(Elems(out), (std::vector<UL>{o2_, o1_}));
}

class RulesApplied : public RuleMatching {
 protected:
  void SetUp() override {
    RuleMatching::SetUp();
    SetLit(288035, 1);  // z starts different from the no-copy cell
    SetLit(288385, 0);
    SetLit(288060, 0);
    SetLit(288105, 31);
    SetLit(288130, 0);
    SetLit(288175, 32);
    SetLit(288220, 0);
    SetLit(288250, 33);
    SetLit(288275, 0);  // a record without entries is taken as it is
    SetLit(288355, 4);
    SetLit(288415, 5);
    SetLit(288495, 34);
    PlantZeros({288545, 288770, 289005, 289090});
    SetLit(288570, 1);  // a pair conclusion used already
    SetLit(288950, 1);
    SetLit(288980, 1);  // a pair conclusion ends the direct ones too
    SetLit(288745, 501);
    SetLit(289115, 35);
    x_ = Obj();
    h_ = Obj();
    d_ = Obj();
    Put(h_, 97737, d_);
    climb_ = std::make_unique<StandIn>(19581, [this](const std::vector<double>&) { return (double)h_; });
    value_ = std::make_unique<StandIn>(22997, 444.0);
    match_ = Matches({});
    cut_ = Cut();
  }
  void TearDown() override {
    climb_.reset();
    value_.reset();
    match_.reset();
    cut_.reset();
    RuleMatching::TearDown();
  }
  UL x_ = 0, h_ = 0, d_ = 0;
  std::unique_ptr<StandIn> climb_, value_, match_, cut_;
};

TEST_F(RulesApplied, StopsEarlyLeavingOutAlone) {
  UL out = ListOf({W("kept")});
  StandIn rules(26873, 0.0);
  EXPECT_EQ(Call(26882, {0, 0, (double)out}), oVC(288105));
  climb_.reset();
  climb_ = std::make_unique<StandIn>(19581, 0.0);
  EXPECT_EQ(Call(26882, {0, (double)x_, (double)out}), oVC(288175));
  climb_.reset();
  climb_ = std::make_unique<StandIn>(19581, (double)h_);
  SetLit(288220, 96604);
  EXPECT_EQ(Call(26882, {0, (double)x_, (double)out}), oVC(288250));
  SetLit(288220, 0);
  EXPECT_EQ(Call(26882, {0, (double)x_, (double)out}), oVC(288495)) << "no rule gives a conclusion";
  EXPECT_EQ(Elems(out), std::vector<UL>{W("kept")});
}

TEST_F(RulesApplied, OnlyTheFlatCopyMadeHereIsDeleted) {
  StandIn rules(26873, 0.0);
  StandIn deleted(22037, 0.0);
  UL copy = Obj();
  StandIn flat(21771, (double)copy);
  // a record without entries is taken as it is: nothing is deleted, though
  // z's starting cell differs from the no-copy cell
  Call(26882, {0, (double)x_, (double)ListOf({})});
  EXPECT_EQ(flat.Calls(), 0u);
  EXPECT_EQ(deleted.Calls(), 0u);
  EXPECT_EQ(matches_.size(), 0u);
  // a record with entries is copied; the copy is matched and deleted
  Put(d_, 108930, Obj());
  UL before = deleted.Calls();
  Call(26882, {0, (double)x_, (double)ListOf({})});
  ASSERT_EQ(flat.Calls(), 1u);
  EXPECT_EQ(flat.Args(0)[0], d_);
  ASSERT_EQ(deleted.Calls(), before + 1);
  EXPECT_EQ(deleted.Args(before)[0], copy);
  // the copy is deleted also when the record's code is the no-copy cell's
  SetLit(288385, d_);
  Call(26882, {0, (double)x_, (double)ListOf({})});
  ASSERT_EQ(deleted.Calls(), before + 2);
  EXPECT_EQ(deleted.Args(before + 1)[0], copy);
}

TEST_F(RulesApplied, PairConclusionReplacesOutDirectOnesGather) {
  UL o1 = Obj(), o2 = Obj(), o3 = Obj();
  UL hd1 = Side(kDirect, {}), hd2 = Side(kDirect, {}), hp = Side(kPairKind, {}), hn = Side(kDirect, {});
  UL gd1 = Rule(Obj(), hd1, 1), gd2 = Rule(Obj(), hd2, 1), gp = Rule(Obj(), hp, 1);
  std::map<UL, std::vector<UL>> designated = {{hd1, {o1, o2}}, {hd2, {o2, o3}}, {hp, {o3}}, {hn, {}}};
  StandIn side(26857, [&](const std::vector<double>& a) {
    Fill(a[3], designated[CodeOf(a[0])]);
    return 0.0;
  });
  std::vector<UL> conclusions;
  StandIn rules(26873, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], kCondKind);
    EXPECT_EQ(a[2], 444);
    EXPECT_EQ(a[3], kDirect);
    EXPECT_EQ(a[4], 4);
    Fill(a[5], conclusions);
    return 0.0;
  });
  struct Case {
    std::vector<UL> conclusions, want, used;
  };
  const Case cases[] = {
      {{hd1, hn, hd2}, {o1, o2, o3}, {gd1, gd2}},  // gathered without repeats; hn has no objects
      {{hd1, hp, hd2}, {o3}, {gd1, gp}},           // the pair replaces out; later directs are passed over
      {{hp, hd1}, {o3}, {gp}},
  };
  for (const Case& c : cases) {
    conclusions = c.conclusions;
    UL x = Obj();
    UL out = ListOf({W("stale")});
    long kept = (long)c.want.size() - 1 + kAtr + (long)c.used.size() * kVal;
    EXPECT_EQ(Call(26882, {(double)ListOf({}), (double)x, (double)out}, kept), oVC(289115));
    EXPECT_EQ(Elems(out), c.want);
    EXPECT_EQ(ValuesOf(x, kUsed), c.used) << "the rules used are noted on x";
  }
}

}  // namespace rule_matching_test
