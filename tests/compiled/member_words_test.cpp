// Member-link distances and closures, correspondence records, the conflict
// check and the retrieval of similar objects.
#include "object_words.h"

namespace member_words_test {
class MemberWords : public ObjectWords {
 public:
  // The literals of the downward count: start 0, step 1, limit 50; the
  // three answers are sentinels (same object, no member, limit).
  std::vector<double> PlantDownward() {
    SetLit(10289, 1);
    SetLit(137283, 0);
    SetLit(137809, 50);
    SetLit(137679, 0);
    return PlantSentinels({136068, 137184, 138256});
  }
};

TEST_F(MemberWords, LevelsDownCountToTheFirstLevelHoldingTheObject) {
  std::vector<double> s = PlantDownward();
  UL a = W("ma"), x = W("mx"), y = W("my"), z = W("mz");
  Put(a, 98266, x);
  Put(a, 98266, y);
  Put(x, 98266, z);
  struct Case {
    UL from, to;
    double want;
  };
  const Case kCases[] = {
      {a, a, s[0]},                 // the same object, before any level
      {a, x, 1},                    // a direct member: start + step
      {a, y, 1},                    //
      {a, z, 2},                    // a member of a member
      {a, W("stranger"), s[1]},     // the levels run out
      {x, a, s[1]},                 // members only: never upwards
      {W("lonely"), x, s[1]},       // no members at all
  };
  for (const Case& c : kCases) EXPECT_EQ(Call(20209, {(double)c.from, (double)c.to}), c.want) << c.from << "->" << c.to;
}

TEST_F(MemberWords, LevelsDownOnACycleEndAtTheLimitOrTheCap) {
  std::vector<double> s = PlantDownward();
  PlantWord(138336, "MemberDepthLimit");
  UL p = W("cp"), q = W("cq");
  PlantChain(98266, {p, q, p});
  EXPECT_EQ(Call(20209, {(double)p, (double)W("elsewhere")}), s[2]);
  EXPECT_TRUE(Drawn("MemberDepthLimit"));
  EXPECT_FALSE(Drawn("Er.MemberLevelsOvr"));
  // a step of 0 never brings the count to its limit: the level cap ends it
  SetLit(10289, 0);
  EXPECT_EQ(Call(20209, {(double)p, (double)W("elsewhere")}), s[2]);
  EXPECT_TRUE(Drawn("Er.MemberLevelsOvr"));
}

class LevelsUp : public MemberWords {
 public:
  std::vector<double> down, up;
  UL a = 0, u = 0, s = 0, g = 0, c = 0, k = 0;
  void SetUp() override {
    MemberWords::SetUp();
    down = PlantDownward();
    SetLit(139094, 10);
    SetLit(139909, 60);
    SetLit(139923, 0);
    SetLit(139932, 0);  // found starts at 0, is set to 1 and then stops the walk
    SetLit(139938, 1);
    SetLit(139955, 1);
    SetLit(139962, 1);
    SetLit(139943, down[1]);  // a downward count that found nothing
    SetLit(139974, 5);
    up = PlantSentinels({139895, 139900, 139918, 139986});
    // u holds a and its sibling s; g holds u and c, which holds k
    a = W("ua"), u = W("uu"), s = W("us"), g = W("ug"), c = W("uc"), k = W("uk");
    Put(u, 98266, a);
    Put(u, 98266, s);
    Put(g, 98266, u);
    Put(g, 98266, c);
    Put(c, 98266, k);
  }
};

TEST_F(LevelsUp, CountUpAndBackDownToRelatives) {
  struct Case {
    UL from, to;
    double want;
  };
  const Case kCases[] = {
      {a, a, up[0]},                // the same object
      {a, u, 11},                   // the object right above
      {a, g, 12},                   // two levels up
      {a, s, 10},                   // a sibling: one up, less one down
      {a, k, 10},                   // a cousin's child: two up, less two down
      {W("lonely"), a, up[1]},      // nothing above: the walk runs out
      {u, a, 9},                    // below: one up, less two down
  };
  for (const Case& cs : kCases) EXPECT_EQ(Call(20305, {(double)cs.from, (double)cs.to}), cs.want) << cs.from << "->" << cs.to;
  // a count at or below the floor is raised to its literal
  SetLit(139974, 10);
  EXPECT_EQ(Call(20305, {(double)a, (double)s}), up[3]);
  EXPECT_EQ(Call(20305, {(double)a, (double)u}), 11) << "the floor applies to relatives only";
}

TEST_F(LevelsUp, ACycleAboveEndsAtTheLimitOnlyWhenTheCountMeetsIt) {
  UL p = W("yp"), q = W("yq");
  PlantChain(98266, {p, q, p});
  StandIn nowhere(20209, down[1]);
  EXPECT_EQ(Call(20305, {(double)p, (double)W("elsewhere")}), up[2]);
  EXPECT_FALSE(Drawn("Er.MemberLevelsOvr"));
  // a step that passes the limit by never meets it: the level cap ends it
  SetLit(10289, 7);
  EXPECT_EQ(Call(20305, {(double)p, (double)W("elsewhere")}), up[2]);
  EXPECT_TRUE(Drawn("Er.MemberLevelsOvr"));
}

TEST_F(MemberWords, ObjectsAboveWithAllTheirMembers) {
  SetLit(136823, 0);
  SetLit(115315, 0);  // the member closure's "no members"
  // u1 holds a, s1 (which holds t1); g holds u1 and h
  UL a = W("ca"), u1 = W("cu1"), s1 = W("cs1"), t1 = W("ct1"), g = W("cg"), h = W("ch");
  Put(u1, 98266, a);
  Put(u1, 98266, s1);
  Put(s1, 98266, t1);
  Put(g, 98266, u1);
  Put(g, 98266, h);
  UL r = ListOf({W("old")});
  Call(20297, {(double)a, (double)r}, Becomes(r, 5));
  EXPECT_EQ(Elems(r), (std::vector<UL>{u1, s1, t1, g, h}));
  Call(20289, {(double)a, (double)r}, Becomes(r, 6));
  EXPECT_EQ(Elems(r), (std::vector<UL>{u1, s1, t1, g, h, a}));
  // nothing above
  Call(20297, {(double)W("lonely"), (double)r}, Becomes(r, 0));
  EXPECT_TRUE(Elems(r).empty());
  Call(20289, {(double)W("lonely"), (double)r}, Becomes(r, 1));
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("lonely")}));
}

TEST_F(MemberWords, ObjectsAboveEndOnACycleThroughTheObject) {
  SetLit(136823, 0);
  SetLit(115315, 0);
  UL a = W("ka"), u = W("ku");
  Put(u, 98266, a);
  Put(a, 98266, u);  // a is above u as u is above a
  UL r = ListOf({});
  Call(20297, {(double)a, (double)r}, Becomes(r, 1));
  EXPECT_EQ(Elems(r), (std::vector<UL>{u})) << "a itself is never listed";
  Call(20289, {(double)a, (double)r}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{u, a}));
}

// ---------------------------------------------------------------------------
// Correspondence records.

class Correspondence : public MemberWords {
 public:
  UL a = 0, b = 0, colour = 0, red = 0, hue = 0, crimson = 0;
  void SetUp() override {
    MemberWords::SetUp();
    SetLit(136823, 0);
    SetLit(115315, 0);
    sfDeclNumAtr(140823);
    // colour and hue share a class word above them, red and crimson another
    a = W("qa"), b = W("qb"), colour = W("colour"), red = W("red"), hue = W("hue"), crimson = W("crimson");
    Put(a, colour, red);
    Put(b, hue, crimson);
    Put(b, W("size"), W("big"));
    Put(W("attrs"), 98266, colour);
    Put(W("attrs"), 98266, hue);
    Put(W("reds"), 98266, red);
    Put(W("reds"), 98266, crimson);
  }
};

TEST_F(Correspondence, RecordsPairPairsWhoseCodesShareWhatLiesAbove) {
  StandIn levels(20305, 4.0);
  // the set and one record, its five fields (the level count a number)
  const long kept = 2 * kObject + kTriple + 4 * kTriple + kNumTriple;
  UL S = (UL)Call(20314, {(double)a, (double)b}, kept);
  std::vector<UL> recs = ValuesOf(S, 136145);
  ASSERT_EQ(recs.size(), 1u) << "size/big corresponds to nothing";
  UL m = recs[0];
  EXPECT_EQ(ValueOf(m, 136320), colour);
  EXPECT_EQ(ValueOf(m, 136495), red);
  EXPECT_EQ(ValueOf(m, 136350), hue);
  EXPECT_EQ(ValueOf(m, 136535), crimson);
  EXPECT_EQ(ValueOf(m, 140823), 4);
  ASSERT_EQ(levels.Calls(), 1u);
  EXPECT_EQ(levels.Args(0), (std::vector<double>{(double)red, (double)crimson}));

  // equal pairs with nothing above them make no record
  UL twin = W("twin"), other = W("other2");
  Put(twin, W("shape"), W("round"));
  Put(other, W("shape"), W("round"));
  UL S2 = (UL)Call(20314, {(double)twin, (double)other}, kObject);
  EXPECT_TRUE(ValuesOf(S2, 136145).empty());
  // an object without attributes: an empty set
  UL S3 = (UL)Call(20314, {(double)W("bare"), (double)b}, kObject);
  EXPECT_TRUE(ValuesOf(S3, 136145).empty());
}

TEST_F(Correspondence, ClearingEmptiesEveryRecordAndUnlistsIt) {
  StandIn levels(20305, 4.0);
  UL S = (UL)Call(20314, {(double)a, (double)b}, 2 * kObject + 5 * kTriple + kNumTriple);
  UL m = ValuesOf(S, 136145).at(0);
  // the four fields, the level number and the listing go; S and m stay
  EXPECT_EQ(Call(20368, {(double)S}, -(5 * kTriple + kNumTriple)), 0.0);
  EXPECT_TRUE(ValuesOf(S, 136145).empty());
  for (UL atr : {136320, 136495, 136350, 136535, 140823}) EXPECT_TRUE(ValuesOf(m, atr).empty()) << atr;
  EXPECT_EQ(te[m] & 0x1FF, 5u) << "the record object stays";
}

TEST_F(Correspondence, RecordScoreIsTheLargerLevelCountUnlessAFieldIsMissing) {
  PlantZeros({140652, 140777, 139855, 139773});
  std::vector<double> s = PlantSentinels({140251});
  UL p = W("fp"), q = W("fq"), r = W("fr"), t = W("fs");
  StandIn levels(20305, ByArg(0, {{p, 2}, {q, 5}, {W("p2"), 7}, {W("q2"), 3}}, -1));
  struct Case {
    std::vector<UL> fields;  // 136320, 136495, 136350, 136535; 0 for none
    double want;
  };
  const Case kCases[] = {
      {{p, q, r, t}, 5},
      {{W("p2"), W("q2"), r, t}, 7},
      {{p, q, r, 0}, s[0]},
      {{0, q, r, t}, s[0]},
  };
  const UL kAtrs[] = {136320, 136495, 136350, 136535};
  for (const Case& c : kCases) {
    UL m = sfNewRing();
    for (int i = 0; i < 4; i++)
      if (c.fields[i]) Put(m, kAtrs[i], c.fields[i]);
    UL before = levels.Calls();
    EXPECT_EQ(Call(20334, {(double)m}), c.want);
    if (c.want == s[0]) EXPECT_EQ(levels.Calls(), before) << "a missing field is scored without a walk";
  }
}

TEST_F(Correspondence, BestScoreOfASet) {
  SetLit(137489, 3);
  UL m1 = W("rec1"), m2 = W("rec2"), m3 = W("rec3");
  StandIn score(20334, ByArg(0, {{m1, 2}, {m2, 5}, {m3, 1}}, 0));
  UL S = W("set1"), T = W("set2");
  Put(S, 136145, m1);
  Put(S, 136145, m2);
  Put(T, 136145, m3);
  EXPECT_EQ(Call(20324, {(double)S}), 5);
  EXPECT_EQ(Call(20324, {(double)T}), 3) << "no record scores above the floor";
  EXPECT_EQ(Call(20324, {(double)W("emptyset")}), 3);
}

TEST_F(Correspondence, CounterpartOfACode) {
  PlantZeros({136155, 136380, 136545});
  SetLit(136245, 1);
  SetLit(136410, 1);  // a match stops the walk
  SetLit(136570, 1);
  std::vector<double> s = PlantSentinels({136200});
  auto record = [&](const char* name, UL p, UL r, UL q, UL t) {
    UL m = W(name);
    Put(m, 136320, p);
    Put(m, 136350, r);
    Put(m, 136495, q);
    Put(m, 136535, t);
    return m;
  };
  UL m1 = record("cm1", W("colour"), W("hue"), W("red"), W("crimson"));
  UL m2 = record("cm2", W("size"), W("bulk"), W("big"), W("huge"));
  UL m3 = record("cm3", W("same"), W("attr3"), W("same"), W("val3"));
  UL m4 = record("cm4", W("colour"), W("tint"), W("blue"), W("navy"));
  UL S = W("cset");
  for (UL m : {m1, m2, m3, m4}) Put(S, 136145, m);
  struct Case {
    UL x;
    double want;
  };
  const Case kCases[] = {
      {W("colour"), (double)W("hue")},  // m1 matched first: the walk stops
      {W("red"), (double)W("crimson")},
      {W("big"), (double)W("huge")},
      {W("same"), (double)W("val3")},  // the value test runs after the attribute test
      {W("nothing"), s[0]},
  };
  for (const Case& c : kCases) EXPECT_EQ(Call(20218, {(double)S, (double)c.x}), c.want) << c.x;
  EXPECT_EQ(Call(20218, {(double)W("emptyset"), (double)W("colour")}), s[0]);
  // a match that does not stop the walk is overwritten by a later one
  SetLit(136410, 0);
  EXPECT_EQ(Call(20218, {(double)S, (double)W("colour")}), (double)W("tint"));
}

// ---------------------------------------------------------------------------
// The conflict check.

TEST_F(MemberWords, PairTableMatchesOnlyItsTwoRows) {
  std::vector<double> s = PlantSentinels({140195, 140420, 140545});
  struct Case {
    double a, b, c, d, want;
  };
  const Case kCases[] = {
      {1, 140305, 2, 111856, s[0]},
      {0, 140305, 0, 111856, s[0]},  // the first and third arguments are not read
      {1, 140370, 2, 111556, s[1]},
      {1, 140305, 2, 111556, s[2]},  // rows are not crossed
      {1, 140370, 2, 111856, s[2]},
      {140305, 1, 111856, 2, s[2]},
  };
  for (const Case& c : kCases) EXPECT_EQ(Call(20343, {c.a, c.b, c.c, c.d}), c.want) << c.b << "," << c.d;
}

TEST_F(MemberWords, MarkedPairsAreKeptWithTheirCondition) {
  SetLit(140205, 1);
  SetLit(139761, 0);
  std::vector<double> s = PlantSentinels({137611, 136958});
  UL size = W("size"), col = W("col");
  Put(size, 140506, 140506);
  EXPECT_EQ(Call(20350, {(double)size}), s[0]);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(20350, {(double)col}), s[1]);
  EXPECT_EQ(oifret, 0u);
  UL out = ListOf({W("stale")});
  UL r = ListOf({col, W("red"), size, W("big"), size});  // a lone last cell
  EXPECT_EQ(Call(20358, {(double)r, (double)out}, Becomes(out, 2)), out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{size, W("big")}));
}

class Conflict : public MemberWords {
 public:
  std::vector<double> s;
  UL size = 0, col = 0, red = 0;
  void SetUp() override {
    MemberWords::SetUp();
    PlantZeros({139706, 140715, 140565, 140265, 138284});
    // the first loop starts its flag at 0 and sets it to 1 on a hit
    PlantZeros({139114, 140541, 140757});
    SetLit(140541, 9);
    SetLit(140757, 9);
    SetLit(140381, 1);
    SetLit(140480, 1);
    SetLit(139215, 0);
    SetLit(140314, 9);
    SetLit(139840, 9);
    SetLit(139508, 1);
    SetLit(140297, 1);
    SetLit(140205, 1);
    SetLit(139761, 0);
    s = PlantSentinels({141035, 140640, 139841, 139843, 139716, 136110, 139166, 141097,  // statuses
                        140195, 140420, 140545});                                        // pair table
    SetLit(140332, s[8]);  // a's hit is the table's first row
    SetLit(137240, s[9]);  // b's hit is its second row
    size = W("size"), col = W("col"), red = W("red");
    Put(size, 140506, 140506);
  }
  // Two objects with the pairs given; their common pairs come from the
  // closure word, scripted to list the pairs common to both.
  double Check(std::vector<std::pair<UL, UL>> pa, std::vector<std::pair<UL, UL>> pb) {
    static int n = 0;
    std::string na = "xa" + std::to_string(++n), nb = "xb" + std::to_string(n);
    UL a = W(na.c_str()), b = W(nb.c_str());
    std::vector<UL> common;
    for (auto [x, y] : pa) {
      Put(a, x, y);
      for (auto [x2, y2] : pb)
        if (x == x2 && y == y2) common.insert(common.end(), {x, y});
    }
    for (auto [x, y] : pb) Put(b, x, y);
    StandIn pairs(19298, FillsAnsweringRing(2, common));
    return Call(20380, {(double)a, (double)b});
  }
};

TEST_F(Conflict, EachWayOutHasItsStatus) {
  UL big = W("big"), blue = W("blue");
  struct Case {
    const char* what;
    std::vector<std::pair<UL, UL>> pa, pb;
    double want;
  };
  const std::vector<Case> kCases = {
      {"a without pairs", {}, {{col, red}}, s[0]},
      {"b without pairs", {{col, red}}, {}, s[1]},
      {"nothing in common", {{col, red}}, {{col, blue}}, s[2]},
      {"the same pairs", {{col, red}}, {{col, red}}, s[3]},
      {"b has nothing more", {{col, red}, {W("shape"), big}}, {{col, red}}, s[4]},
      {"a's marked pair conflicts with b", {{col, red}, {size, 140305}}, {{col, red}, {size, 111856}}, s[5]},
      {"b's marked pair conflicts with a", {{col, red}, {size, 111556}}, {{col, red}, {size, 140370}}, s[6]},
      {"marked pairs without a conflict", {{col, red}, {size, big}}, {{col, red}, {size, 111856}}, s[7]},
      {"no marked attribute differs", {{col, red}, {W("shape"), 140305}}, {{col, red}, {W("shape"), 111856}}, s[7]},
  };
  for (const Case& c : kCases) EXPECT_EQ(Check(c.pa, c.pb), c.want) << c.what;
}

TEST_F(Conflict, ACommonValueLeavesALoneCellThatEndsThePairWalk) {
  // red is removed from a's differing pairs wherever it stands, so they
  // hold (size, red, col) once (col, red) is common: the lone cell is no pair
  EXPECT_EQ(Check({{size, red}, {col, red}, {W("extra"), W("more")}}, {{col, red}, {size, 111856}}), s[7]);
}

// ---------------------------------------------------------------------------
// Retrieval of similar objects.

class Retrieval : public MemberWords {
 public:
  std::vector<double> s;
  UL kind = 0, colour = 0, red = 0, shape = 0, round = 0;
  void SetUp() override {
    MemberWords::SetUp();
    SetLit(143735, 1);  // the mark test's "marked"
    SetLit(143740, 0);  // first: 0 until the first feature, then 1
    SetLit(143773, 0);
    SetLit(143778, 1);
    SetLit(143745, 0);  // stop: 0, set to 1 by a feature without holders
    SetLit(143750, 1);
    SetLit(143760, 1);
    PlantZeros({143755, 143783, 143807, 143861});
    SetLit(143845, 0);  // score = best / 2 * k
    SetLit(143851, 2);
    SetLit(117378, -1e9);  // sf19702 keeps its argument
    SetLit(121473, 0);
    s = PlantSentinels({143788, 143797, 143816, 143826, 143871, 143876, 143891, 143896});
    for (UL c : {143788, 143816, 143871, 143891}) SetLit(c, c % 7);  // distinct small conditions
    colour = W("colour"), red = W("red"), shape = W("shape"), round = W("round");
  }
  // A fact record (class 114913) with the pairs.
  UL Fact(const char* name, std::vector<std::pair<UL, UL>> pairs, UL cls = 114913) {
    UL o = W(name);
    Put(o, 105040, cls);
    for (auto [x, y] : pairs) Put(o, x, y);
    return o;
  }
};

TEST_F(Retrieval, CandidatesMustShareEveryMarkedFeature) {
  StandIn mark(19313, Predicate(0, {colour, shape}, 1, 0));
  StandIn self(20289, [](const std::vector<double>& args) {
    sfClearRing(args[1]);
    sfApndVal(args[0], args[1]);
    return args[1];
  });
  StandIn rules(19136, [](const std::vector<double>& args) { return args[0]; });
  StandIn records(20314, ByArg(1, {}, 1.0));
  UL q = Fact("query", {{colour, red}, {W("note"), W("any")}, {shape, round}});
  UL both = Fact("both", {{colour, red}, {shape, round}});
  UL half = Fact("half", {{colour, red}});
  UL notFact = Fact("notfact", {{colour, red}, {shape, round}}, W("otherclass"));
  StandIn best(20324, 6.0);
  StandIn conflict(20380, ByArg(1, {{both, 3}}, 0));
  StandIn clear(20368, 0.0);
  UL a3 = ListOf({W("old")}), a4 = ListOf({});
  double r = Call(20387, {1, (double)q, (double)a3, (double)a4}, Becomes(a3, 1) + 1 + kNumVar);
  EXPECT_EQ(r, s[7]);
  EXPECT_EQ(oifret, 143891u % 7);
  EXPECT_EQ(Elems(a3), (std::vector<UL>{both})) << "half lacks a feature, notfact its class, query is itself";
  EXPECT_EQ(Nums(a4), (std::vector<double>{6.0 / 2 * 3}));
  EXPECT_EQ(clear.Calls(), 1u) << "each candidate's set is cleared";
  EXPECT_EQ(mark.Calls(), 4u) << "every pair of the query is tested, its class too";
  (void)half;
  (void)notFact;
  sfDelSubRings(a4);
}

TEST_F(Retrieval, WaysOutBeforeScoring) {
  StandIn self(20289, [](const std::vector<double>& args) {
    sfClearRing(args[1]);
    sfApndVal(args[0], args[1]);
    return args[1];
  });
  StandIn rules(19136, [](const std::vector<double>& args) { return args[0]; });
  UL a3 = ListOf({W("kept")}), a4 = ListOf({W("stale")});
  {
    // no marked attribute: no feature, no candidate; a4 is emptied all the same
    StandIn mark(19313, Predicate(0, {}, 1, 0));
    UL q = Fact("query", {{colour, red}, {shape, round}});
    EXPECT_EQ(Call(20387, {1, (double)q, (double)a3, (double)a4}, Becomes(a4, 0)), s[1]);
    EXPECT_EQ(oifret, 143788u % 7);
    EXPECT_EQ(Elems(a3), (std::vector<UL>{W("kept")})) << "a3 is written only when candidates are scored";
  }
  StandIn mark(19313, Predicate(0, {colour}, 1, 0));
  {
    // every object sharing the feature is of another class
    UL q = Fact("plainq", {{colour, W("grey")}}, W("plainclass"));
    Fact("plain", {{colour, W("grey")}}, W("plainclass"));
    EXPECT_EQ(Call(20387, {1, (double)q, (double)a3, (double)a4}), s[3]);
    EXPECT_EQ(oifret, 143816u % 7);
    EXPECT_EQ(Elems(a3), (std::vector<UL>{W("kept")}));
  }
  {
    // a fact record that shares its features only with itself is never scored
    StandIn records(20314, 1.0);
    UL q = Fact("alone", {{colour, W("violet")}});
    EXPECT_EQ(Call(20387, {1, (double)q, (double)a3, (double)a4}, Becomes(a3, 0)), s[5]);
    EXPECT_EQ(oifret, 143871u % 7);
    EXPECT_TRUE(Elems(a3).empty());
    EXPECT_EQ(records.Calls(), 0u);
  }
}

TEST_F(Retrieval, AFeatureWithoutHoldersStopsTheSearch) {
  StandIn mark(19313, Predicate(0, {colour, shape}, 1, 0));
  // colour widens to a word under which nobody holds anything
  StandIn widen(20289, [&](const std::vector<double>& args) {
    sfClearRing(args[1]);
    sfApndVal((UL)args[0] == colour ? W("unheld") : args[0], args[1]);
    return args[1];
  });
  UL q = Fact("query", {{colour, red}, {shape, round}});
  Fact("other", {{colour, red}, {shape, round}});
  W("unheld");
  UL a3 = ListOf({}), a4 = ListOf({});
  EXPECT_EQ(Call(20387, {1, (double)q, (double)a3, (double)a4}), s[1]);
  EXPECT_EQ(widen.Calls(), 2u) << "the shape feature is passed over";
}

TEST_F(Retrieval, ScoresFollowTheCandidatesAndAZeroDivisorIsReported) {
  StandIn self(20289, [](const std::vector<double>& args) {
    sfClearRing(args[1]);
    sfApndVal(args[0], args[1]);
    return args[1];
  });
  StandIn mark(19313, Predicate(0, {colour}, 1, 0));
  StandIn rules(19136, [](const std::vector<double>& args) { return args[0]; });
  StandIn records(20314, 1.0);
  StandIn clear(20368, 0.0);
  UL q = Fact("query", {{colour, red}});
  UL c1 = Fact("c1", {{colour, red}}), c2 = Fact("c2", {{colour, red}});
  StandIn best(20324, ByArg(0, {}, 8.0));
  StandIn conflict(20380, ByArg(1, {{c1, 0}, {c2, 1}}, 5));
  UL a3 = ListOf({}), a4 = ListOf({});
  EXPECT_EQ(Call(20387, {1, (double)q, (double)a3, (double)a4}, 2 + 2 * (1 + kNumVar)), s[7]);
  EXPECT_EQ(Elems(a3), (std::vector<UL>{c1, c2}));
  EXPECT_EQ(Nums(a4), (std::vector<double>{0, 4})) << "a conflict status of 0 scores 0";
  sfDelSubRings(a4);
  sfClearRing(a4);
  SetLit(143851, 0);
  Call(20387, {1, (double)q, (double)a3, (double)a4}, 2 * (1 + kNumVar));
  EXPECT_EQ(Nums(a4), (std::vector<double>{0, 1e11}));
  EXPECT_TRUE(Drawn("ErDiv0 "));
  sfDelSubRings(a4);
}

}  // namespace member_words_test
