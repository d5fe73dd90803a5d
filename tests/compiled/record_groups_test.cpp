// Record groups, reference parts and group matching; the feature-list match
// of object pairs and the five-element pick.
#include "compiled/startup/startup.h"
#include "object_checks.h"

namespace record_groups_test {
class Groups : public ObjectTest {
 public:
  // A three-point record with its first, made and third points.
  static UL Record(UL p1, UL pm, UL p3) {
    UL r = Obj();
    Put(r, 127417, 130572);
    if (p1) Put(r, 130489, p1);
    if (pm) Put(r, 130520, pm);
    if (p3) Put(r, 130557, p3);
    return r;
  }
};

TEST_F(Groups, GroupsThatListAPart) {
  UL x = Obj(), g1 = Obj(), g2 = Obj(), other = Obj();
  Put(g1, 106226, x);
  Put(g2, 106226, x);
  Put(other, 106226, Obj());
  UL b = ListOf({W("old")});
  EXPECT_EQ(Call(19809, {(double)x, (double)b}, 1), (double)b);
  EXPECT_EQ(Elems(b), (std::vector<UL>{g1, g2}));
}

TEST_F(Groups, ReferencePartAtTheFractionOfTheWay) {
  UL center = W("cCenterPoi");
  std::vector<double> s = PlantSentinels({128979, 129029, 129344});
  PlantZeros({128954, 129004, 129199});
  SetLit(129164, 25);
  UL near1 = Obj(), near2 = Obj(), far = Obj(), g = Obj();
  Put(far, center, Point(0, 0, 0));
  Put(near1, center, Point(2.6, 0, 0));
  Put(near2, center, Point(2.4, 0.3, 0));
  for (UL x : {far, near1, near2}) Put(g, 106226, x);
  UL rec = Record(Point(0, 0, 0), Point(9, 9, 9), Point(10, 0, 0));
  EXPECT_EQ(Call(19871, {(double)g, 128944, (double)rec}), (double)near1) << "the first near part in order";
  EXPECT_EQ(Call(19871, {(double)g, 77, (double)rec}), 0.0) << "another mode reads nothing";
  UL rec2 = Record(Point(50, 0, 0), 0, Point(60, 0, 0));
  EXPECT_EQ(Call(19871, {(double)g, 128944, (double)rec2}), s[2]) << "no part near";
  EXPECT_EQ(Call(19871, {(double)g, 128944, (double)Record(0, 0, Point(1, 1, 1))}), s[0]);
  EXPECT_EQ(Call(19871, {(double)g, 128944, (double)Record(Point(1, 1, 1), 0, 0)}), s[1]);
  EXPECT_EQ(Call(19871, {(double)Obj(), 128944, (double)rec}), s[2]) << "a group without parts";
}

TEST_F(Groups, RecordComparisonRules) {
  PlantZeros({126649, 127024, 127166, 121884, 130145, 127112});
  SetLit(128945, 1), SetLit(130613, 1), SetLit(128494, 1);
  SetLit(129390, 1), SetLit(127195, 100);
  const UL condCells[7] = {127095, 129595, 128845, 126077, 130015, 130426, 127704};
  for (int i = 0; i < 7; i++) SetLit(condCells[i], 11 + i);
  std::vector<double> ret = PlantSentinels({127916, 129570, 127325, 128765, 121029, 126650, 129010});
  auto rec = [&](std::vector<double> p1, std::vector<double> pm, double t, double ratio) {
    UL r = Record(Point(p1[0], p1[1], p1[2]), Point(pm[0], pm[1], pm[2]), Point(1, 2, 3));
    PutNums(r, 129320, {t});
    PutNums(r, 129170, {ratio});
    return r;
  };
  // b's shifted points
  auto shifted = [&](std::vector<double> s1, std::vector<double> sm) {
    UL r = Obj();
    Put(r, 127899, Point(s1[0], s1[1], s1[2]));
    Put(r, 125070, Point(sm[0], sm[1], sm[2]));
    Put(r, 128574, Point(0, 0, 0));
    return r;
  };
  UL b = shifted({0, 0, 0}, {20, 0, 0});
  const struct {
    UL a, b;
    int rule;
  } kCases[] = {
      {Record(Point(0, 0, 0), 0, Point(1, 1, 1)), b, 0},       // a without its made point
      {rec({0, 0, 0}, {10, 0, 0}, 1, 1), Record(0, 0, 0), 1},  // b without shifted points
      {rec({5, 5, 5}, {19.5, 0, 0}, 1, 1), b, 2},              // made points near
      {rec({0.5, 0, 0}, {10, 0, 0}, 1, 1), b, 3},              // first points near
      {rec({30, 0, 0}, {30.5, 0, 0}, 0.1, 1), b, 4},           // a's points closer than [129390]
      {rec({40, 0, 0}, {50, 0, 0}, 0.1, 150), b, 5},           // (20 / 10) x 100 >= 150
      {rec({40, 0, 0}, {50, 0, 0}, 0.1, 250), b, 6},           // below the ratio bound
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(19879, {(double)c.a, (double)c.b}), ret[c.rule]) << c.rule;
    EXPECT_EQ(oifret, 11u + c.rule) << c.rule;
  }
  // a's first and made points at one place: the ratio divides by 0, which
  // the library reports and answers with 1e11
  SetLit(129390, -1);
  gTextLog.clear();
  EXPECT_EQ(Call(19879, {(double)rec({40, 0, 0}, {40, 0, 0}, 0.1, 250), (double)b}), ret[5]);
  EXPECT_TRUE(Drawn("ErDiv0")) << Screen();
}

TEST_F(Groups, GroupFromPartsAndARecord) {
  SetLit(131294, 0);
  std::vector<double> s = PlantSentinels({131299});
  UL x1 = Obj(), x2 = Obj(), ref = Obj(), rec = Obj();
  Put(ref, 131308, W("refval1"));
  Put(ref, 131308, W("refval2"));
  PutNums(ref, 108520, {1.5, 2.5, 3.5});
  StandIn defaults(19911, 0.0);
  StandIn reference(19871, (double)ref);
  UL parts = ListOf({x1, x2});
  WordMarks m = Marks();
  double g = sf19904(rec, parts);
  EXPECT_TRUE(LeftAsFound(m, ObjectCells(CodeOf(g)) + 3 * 5)) << "the group and its three numbers";
  EXPECT_EQ(ValuesOf(CodeOf(g), 106226), (std::vector<UL>{x1, x2, rec}));
  EXPECT_EQ(ValuesOf(CodeOf(g), 131308), (std::vector<UL>{W("refval1"), W("refval2")}));
  EXPECT_EQ(NumValues(CodeOf(g), 108520), (std::vector<double>{1.5, 2.5, 3.5}));
  ASSERT_EQ(defaults.Calls(), 3u);
  EXPECT_EQ(defaults.Args(2)[0], (double)rec);
  ASSERT_EQ(reference.Calls(), 1u);
  EXPECT_EQ(reference.Args(0), (std::vector<double>{g, 128944, (double)rec}));
  // no reference part: the group stays with its parts, the answer is [131299]
  StandIn none(19871, 0.0);
  EXPECT_EQ(sf19904(rec, parts), s[0]);
  double g2 = sfNewRingHist1();
  EXPECT_EQ(ValuesOf(CodeOf(g2), 106226), (std::vector<UL>{x1, x2}));
}

TEST_F(Groups, PairTestByKind) {
  SetLit(128010, W("derivedkind"));
  SetLit(129825, 4);
  std::vector<double> s = PlantSentinels({123792});
  UL a = Obj(), derived = Obj(), three = Obj(), other = Obj();
  Put(derived, 127417, W("derivedkind"));
  Put(three, 127417, 130572);
  Put(other, 127417, W("otherkind"));
  StandIn shift(19896, 0.0), match(19049, 1.0), compare(19879, 2.0);
  EXPECT_EQ(Call(19919, {(double)a, (double)derived, 5}), 1.0);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(19919, {(double)a, (double)three, 5}), 2.0);
  EXPECT_EQ(oifret, 2u);
  EXPECT_EQ(Call(19919, {(double)a, (double)other, 5}), s[0]);
  EXPECT_EQ(oifret, 4u);
  EXPECT_EQ(shift.Calls(), 3u);
  EXPECT_EQ(shift.Args(0), (std::vector<double>{(double)derived, 5}));
  EXPECT_EQ(match.Calls(), 1u);
  EXPECT_EQ(compare.Calls(), 1u);
}

// Group matching: the inner first-match walk ends on a hit with state
// [10750]; the outer all-hold walk goes on while the state equals [10772].
class Matching : public Groups {
 public:
  UL g = 0, y1 = 0, y2 = 0, a = 0, x1 = 0, x2 = 0;
  void SetUp() override {
    Groups::SetUp();
    SetLit(10772, 10750);
    SetLit(129066, 10750);
    SetLit(131511, 10782);
    PlantRing(126594, true);
    sfApndNum(7, 126594);
    sfApndNum(8, 126594);
    g = Obj(), y1 = Obj(), y2 = Obj(), a = Obj(), x1 = Obj(), x2 = Obj();
    Put(g, 106226, y1);
    Put(g, 106226, y2);
    Put(a, 106226, x1);
    Put(a, 106226, x2);
  }
  // The pair test: 10740 (a hit) for the pairs listed.
  StandIn::Script Pairs(std::vector<std::pair<UL, UL>> hits, std::vector<std::vector<double>>* offsets) {
    return [hits, offsets](const std::vector<double>& args) {
      offsets->push_back(Nums(CodeOf(args[2])));
      for (auto [x, y] : hits)
        if (args[0] == x && args[1] == y) return 10740.0;
      return 0.0;
    };
  }
};

TEST_F(Matching, EveryPartMatchedFillsTheOutputRing) {
  std::vector<std::vector<double>> offsets;
  StandIn make(19904, (double)g), pair(19919, Pairs({{x1, y2}, {x2, y1}}, &offsets));
  UL d = ListOf({W("stale")});
  EXPECT_EQ(Call(19928, {(double)a, 1, 2, (double)d}, 1), 10767);
  EXPECT_EQ(oifret, 10767u);
  EXPECT_EQ(Elems(d), (std::vector<UL>{y2, y1}));
  ASSERT_EQ(pair.Calls(), 3u) << "(x1, y1), (x1, y2), (x2, y1)";
  EXPECT_EQ(offsets[0], (std::vector<double>{7, 8}));
  EXPECT_EQ(make.Args(0), (std::vector<double>{1, 2}));
}

TEST_F(Matching, APartWithoutAMatchEmptiesTheOutputRing) {
  std::vector<std::vector<double>> offsets;
  StandIn make(19904, (double)g), pair(19919, Pairs({{x1, y2}}, &offsets));
  UL d = ListOf({});
  EXPECT_EQ(Call(19928, {(double)a, 1, 2, (double)d}), 10782);
  EXPECT_EQ(oifret, 10782u);
  EXPECT_TRUE(Elems(d).empty());
  // with another failure state the hits found stay
  SetLit(131511, 1);
  EXPECT_EQ(Call(19928, {(double)a, 1, 2, (double)d}, 1), 10782);
  EXPECT_EQ(Elems(d), (std::vector<UL>{y2}));
  // a group without parts: the all-hold walk ends at once
  EXPECT_EQ(Call(19928, {(double)Obj(), 1, 2, (double)d}, -1), 10767);
  EXPECT_TRUE(Elems(d).empty());
}

TEST_F(Matching, CandidateGroupsCollected) {
  SetLit(126534, 1), SetLit(127159, 2), SetLit(127784, 1);
  std::vector<double> s = PlantSentinels({128526});
  UL ga = Obj(), gb = Obj(), gc = Obj();
  StandIn match(19928, [&](const std::vector<double>& args) {
    oifret = args[0] == gb ? 1 : 0;
    return 0.0;
  });
  StandIn make(19904, 4242.0);
  UL d = ListOf({W("stale")});
  EXPECT_EQ(Call(19937, {(double)ListOf({ga, gb, gc}), 1, 2, (double)d}), s[0]) << "a group matched";
  EXPECT_EQ(Elems(d), (std::vector<UL>{gb}));
  EXPECT_EQ(Call(19937, {(double)ListOf({ga, gc}), 1, 2, (double)d}, -1), 4242.0) << "none matched: a new group";
  EXPECT_EQ(make.Args(0), (std::vector<double>{1, 2}));
}

TEST_F(Groups, RecordsOfTheSameKindInGroups) {
  PlantZeros({131786, 128955});
  UL k = W("akind"), r1 = Obj(), r2 = Obj(), a = Obj(), g = Obj();
  for (UL r : {r1, r2, a}) Put(r, 127417, k);
  Put(g, 106226, r1);
  Put(g, 106226, a);
  UL b = ListOf({W("stale")});
  EXPECT_EQ(Call(19945, {(double)a, (double)b}, 1), (double)b);
  EXPECT_EQ(Elems(b), (std::vector<UL>{r1, a}));
  EXPECT_EQ(Call(19945, {(double)Obj(), (double)b}, -2), (double)b);
  EXPECT_TRUE(Elems(b).empty());
  UL lone = Obj();
  Put(lone, 127417, W("lonekind"));
  Call(19945, {(double)lone, (double)b});
  EXPECT_TRUE(Elems(b).empty()) << "a kind no other record has, in no group";
}

TEST_F(Groups, GroupsForCandidates) {
  SetLit(128654, 0), SetLit(125648, 0);
  std::vector<double> s = PlantSentinels({128486, 126911, 127869, 131060});
  PlantList(131045, {W("shared")});
  UL rec = Obj(), p1 = Obj(), p2 = Obj(), x = Obj(), y = Obj();
  Put(x, 106226, p1);
  Put(x, 106226, rec);
  Put(y, 106226, p2);
  std::vector<std::vector<UL>> parts;
  double next = 9000;
  StandIn make(19904, [&](const std::vector<double>& args) {
    parts.push_back(Elems(CodeOf(args[1])));
    return next;
  });
  UL a = ListOf({p1, p2}), d = ListOf({});
  EXPECT_EQ(Call(19953, {(double)a, (double)rec, (double)ListOf({}), (double)d}, 1 - 1), s[1]);
  EXPECT_EQ(Elems(d), (std::vector<UL>{9000}));
  EXPECT_TRUE(Elems(131045).empty());
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0], (std::vector<UL>{p1, p2})) << "exactly one group, from the parts in a";
  next = 0;
  EXPECT_EQ(Call(19953, {(double)a, (double)rec, (double)ListOf({}), (double)d}), s[0]);
  parts.clear();
  next = 9001;
  UL d2 = ListOf({});
  EXPECT_EQ(Call(19953, {(double)a, (double)rec, (double)ListOf({x, y}), (double)d2}, 2), s[3]);
  EXPECT_EQ(parts, (std::vector<std::vector<UL>>{{p1}, {p2}})) << "each group's parts without the record";
  next = 0;
  UL d3 = ListOf({});
  EXPECT_EQ(Call(19953, {(double)a, (double)rec, (double)ListOf({x}), (double)d3}), s[2]);
}

// The feature-list match.
class FeatureMatch : public Groups {
 public:
  std::vector<double> ret;
  void SetUp() override {
    Groups::SetUp();
    SetLit(125880, 1);
    SetLit(125735, 0);
    ret = PlantSentinels({125895, 125925});
    // the absolute value: 0 - x below 0
    PlantZeros({117378, 121473});
  }
  static UL Featured(std::initializer_list<double> xs) {
    UL o = Obj();
    PutNums(o, 108520, xs);
    return o;
  }
};

TEST_F(FeatureMatch, NumberByNumberWithinTheTolerance) {
  const struct {
    std::initializer_list<double> a, b;
    double tol;
    bool match;
  } kCases[] = {
      {{1, 2, 3}, {1, 2, 3}, 0, true},
      {{1, 2, 3}, {1, 2.5, 3}, 0.5, true},  // differing by exactly the tolerance
      {{1, 2, 3}, {1, 2.5, 3}, 0.25, false},
      {{1, 2, 3}, {9, 2, 3}, 0.5, false},  // the first number already too far
      {{}, {1}, 5, false},                 // no list
      {{1, 2, 3}, {1, 2}, 5, false},       // the second list shorter
      {{1, 2}, {1, 2, 99}, 0, true},       // only the first list's length counts
  };
  for (const auto& c : kCases) {
    UL a = Featured(c.a), b = Featured(c.b);
    EXPECT_EQ(Call(19823, {(double)a, (double)b, c.tol}), c.match ? ret[0] : ret[1]) << c.tol;
    EXPECT_EQ(oifret, c.match ? 1u : 0u);
  }
}

TEST_F(FeatureMatch, PairsOfOneClassCountedAndFiveElementsPicked) {
  PlantZeros({125769, 125819, 125246, 124153});
  SetLit(10289, 1);
  SetLit(125672, ret[0]);
  SetLit(124324, 3);
  SetLit(126333, 1), SetLit(125234, 2), SetLit(125185, 3), SetLit(125574, 2);
  SetLit(126199, 100), SetLit(126093, 101), SetLit(126111, 102);
  std::vector<double> s = PlantSentinels({124511, 119208, 125587});
  PlantRing(126019, true);
  UL k = W("fclass");
  UL a1 = Featured({1, 2}), a2 = Featured({5, 5}), b1 = Featured({1, 2}), b2 = Featured({5, 5.1}),
     nb = Featured({1, 2});
  for (UL o : {a1, a2, b1, b2}) Put(o, 98094, k);
  // tried once per (y, x): b outer, a inner
  std::vector<std::pair<double, double>> tried;
  {
    StandIn m(19823, [&](const std::vector<double>& args) {
      tried.push_back({args[0], args[1]});
      return 0.0;
    });
    UL c = ListOf({}), d = ListOf({});
    EXPECT_EQ(Call(19836, {(double)ListOf({a1, a2}), (double)ListOf({b1, nb, b2}), (double)c, (double)d, 0.2}, 1), s[0])
        << "no pair matched";
    EXPECT_EQ(Elems(c), (std::vector<UL>{126019}));
  }
  EXPECT_EQ(tried, (std::vector<std::pair<double, double>>{{a1, b1}, {a2, b1}, {a1, b2}, {a2, b2}}));
  // the real match: (a1, b1) and (a2, b2) within 0.2
  UL c = ListOf({W("e1"), W("e2"), W("e3"), W("e4"), W("e5"), W("e6")}), d = ListOf({W("stale")});
  EXPECT_EQ(Call(19836, {(double)ListOf({a1, a2}), (double)ListOf({b1, nb, b2}), (double)c, (double)d, 0.2}, 1 + 2 + 4),
            s[2]);
  EXPECT_EQ(Elems(126019), (std::vector<UL>{b1, b2}));
  // c now holds 7 elements: e1, e2, e3, the one at 7 / 2 (rounded to 4) and the last
  EXPECT_EQ(Elems(d), (std::vector<UL>{W("e1"), W("e2"), W("e3"), W("e4"), 126019}));
  UL shortc = ListOf({});
  EXPECT_EQ(Call(19836, {(double)ListOf({a1}), (double)ListOf({b1}), (double)shortc, (double)d, 0.2}, 1 + 1), s[1]);
}
}  // namespace record_groups_test
