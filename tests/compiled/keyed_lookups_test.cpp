// Keyed lookups, registries and ring runs: the first marked record with the
// given keys, the two fixed maps, the three best scores, runs reordered by
// their first word (a run without its end word stops at the counter), the
// selection list, the triple look-up and the verbs of a list.
#include <algorithm>

#include "record_section_fixture.h"

namespace keyed_lookups_test {

constexpr UL kEnd = 97319;

class KeyedLookups : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({217206, 217010, 216269, 217216, 216287, 217120, 207831, 207916, 208031, 108804, 184985, 98266,
           154831, 207611, 216475, 216500});
    sfDeclNumAtr(108804);
  }
  // A record with keys (a, b, c) under the three-key attributes.
  static UL Keyed3(UL a, UL b, UL c, bool marked) {
    UL r = Obj();
    Put(r, 216269, a);
    Put(r, 217216, b);
    Put(r, 216287, c);
    if (marked) Mark(r, 217206);
    return r;
  }
};

TEST_F(KeyedLookups, ThreeAndTwoKeyRecords) {
  std::vector<double> s = PlantSentinels({217192, 217218, 217240, 216172, 217130, 217155});
  SetLit(216588, -1);
  SetLit(217182, -2);
  SetLit(217187, -3);
  SetLit(215070, -1);
  SetLit(216417, -2);
  UL a = W("ka"), b = W("kb"), c = W("kc"), d = W("kd");
  UL unmarked = Keyed3(a, b, d, false);
  UL r2 = Obj(), r1 = Obj();
  // r1 is marked before r2 but keyed after it: the order of the marked
  // objects decides
  Mark(r1, 217206);
  for (UL r : {r2, r1}) {
    Put(r, 216269, a);
    Put(r, 217216, b);
    Put(r, 216287, c);
  }
  Mark(r2, 217206);
  UL half = Keyed3(a, d, c, true);  // a and c, but not b
  (void)unmarked;
  (void)half;
  struct {
    double a, b, c, want;
    const char* what;
  } const kCases[] = {
      {-1, (double)b, (double)c, s[0], "no first key"},
      {(double)a, -2, (double)c, s[0], "no second key"},
      {(double)a, (double)b, -3, s[0], "no third key"},
      {(double)W("kz"), (double)b, (double)c, s[1], "keys that no record bears"},
      {(double)b, (double)a, (double)c, s[1], "keys under the wrong attributes"},
      {(double)a, (double)b, (double)d, s[2], "keys that only an unmarked object bears"},
      {(double)a, (double)b, (double)c, (double)r1, "the first of the marked ones"},
      {(double)a, (double)d, (double)c, (double)half, "a record with other keys is told apart"},
  };
  for (const auto& k : kCases) EXPECT_EQ(Call(24397, {k.a, k.b, k.c}), k.want) << k.what;

  // two keys
  UL t1 = Obj(), t2 = Obj(), t3 = Obj();
  Put(t1, 216269, a);
  Put(t1, 217120, b);
  Put(t2, 216269, a);
  Put(t2, 217120, c);
  Put(t3, 216269, a);
  Put(t3, 217120, c);
  Mark(t3, 217010);
  struct {
    double a, b, want;
    const char* what;
  } const kTwo[] = {
      {-1, (double)b, s[3], "no first key"},
      {(double)a, -2, s[3], "no second key"},
      {(double)a, (double)d, s[4], "nothing in common"},
      {(double)a, (double)b, s[5], "only unmarked"},
      {(double)a, (double)c, (double)t3, "the marked one"},
  };
  for (const auto& k : kTwo) EXPECT_EQ(Call(24406, {k.a, k.b}), k.want) << k.what;
}

TEST_F(KeyedLookups, FixedMapsTakeTheFirstMatchingRow) {
  struct Map {
    UL code;
    std::vector<UL> keys, results;
    UL other;
  } const kMaps[] = {
      {24414, {217094, 217137, 216532, 208711, 217131}, {217012, 216686, 216378, 211286, 216025}, 214829},
      {24422, {217464, 215005, 214718, 217049, 216401}, {210446, 214241, 216357, 215929, 216553}, 216684},
  };
  for (const Map& m : kMaps) {
    for (size_t i = 0; i < 5; i++) {
      SetLit(m.keys[i], 100 + i);
      SetLit(m.results[i], 200 + i);
    }
    SetLit(m.other, 299);
    // (numbers come back from their cells to within the store's precision)
    for (size_t i = 0; i < 5; i++) EXPECT_NEAR(Call(m.code, {100.0 + i}), 200.0 + i, 1e-6) << m.code << " row " << i + 1;
    EXPECT_NEAR(Call(m.code, {150}), 299, 1e-6) << m.code;
    // a key repeated in a later row: the earlier row gives the result
    SetLit(m.keys[3], 101);
    EXPECT_NEAR(Call(m.code, {101}), 201, 1e-6) << m.code;
  }
}

TEST_F(KeyedLookups, ThreeBestScores) {
  for (UL c : {219568u, 218861u}) SetLit(c, 1);
  for (UL c : {219019u, 219242u}) SetLit(c, 2);
  for (UL c : {218455u, 219292u}) SetLit(c, 3);
  UL t1 = W("t1"), t2 = W("t2"), t3 = W("t3"), y = W("ty");
  struct {
    double s1, s2, s3, x;
    std::vector<double> scores;
    std::vector<UL> values;
    const char* what;
  } const kCases[] = {
      {9, 6, 3, 2, {9, 6, 3}, {t1, t2, t3}, "below the third: unchanged"},
      {9, 6, 3, 4, {9, 6, 4}, {t1, t2, y}, "between the third and the second"},
      {9, 6, 3, 7, {9, 7, 6}, {t1, y, t2}, "between the second and the first"},
      {9, 6, 3, 10, {10, 9, 6}, {y, t1, t2}, "above the first"},
      {9, 6, 6, 6, {9, 6, 6}, {t1, t2, y}, "equal to the third and the second: the third place only"},
      {9, 6, 3, 9, {9, 9, 6}, {t1, y, t2}, "equal to the first: below it"},
      {9, 6, 3, 3, {9, 6, 3}, {t1, t2, y}, "equal to the third: replaces it"},
  };
  for (const auto& c : kCases) {
    UL S = NewListRing(), T = ListOf({t1, t2, t3});
    for (double v : {c.s1, c.s2, c.s3}) sfApndNum(v, S);
    Call(24487, {c.x, (double)y, (double)S, (double)T});
    EXPECT_EQ(Nums(S), c.scores) << c.what;
    EXPECT_EQ(Elems(T), c.values) << c.what;
  }
}

class RingRuns : public KeyedLookups {
 protected:
  void SetUp() override {
    KeyedLookups::SetUp();
    PlantWord(kEnd, "runEnd");
    SetLit(219976, -4);
    SetLit(219851, 0);
    SetLit(10289, 1);
    SetLit(220744, 50);
    SetLit(219346, -9);
  }
};

TEST_F(RingRuns, RunsThatBeginWithTheWordComeFirst) {
  UL w = W("rw"), a = W("ra"), b = W("rb"), c = W("rc"), d = W("rd");
  struct {
    std::vector<UL> h, want;
    const char* what;
  } const kCases[] = {
      {{w, a, kEnd, b, c, kEnd, w, d, kEnd}, {w, a, kEnd, w, d, kEnd, b, c, kEnd}, "mixed runs"},
      {{w, a, kEnd, w, kEnd}, {w, a, kEnd, w, kEnd}, "all begin with w: unchanged"},
      {{a, kEnd, b, w, kEnd}, {a, kEnd, b, w, kEnd}, "none begins with w"},
      {{}, {}, "empty"},
  };
  for (const auto& k : kCases) {
    UL h = ListOf(k.h), out = ListOf({d});
    EXPECT_EQ(Call(24964, {(double)w, (double)h, (double)out}, (long)k.want.size() - 1), out) << k.what;
    EXPECT_EQ(Elems(out), k.want) << k.what;
    EXPECT_EQ(Elems(h), k.h) << k.what;
  }
  // one run from a cell: the cell after the end word; at the head, [219976]
  UL h = ListOf({a, kEnd, b}), out = NewListRing();
  UL second = tp[tp[h]];
  EXPECT_EQ(Call(24972, {(double)tp[h], (double)h, (double)out}, 2), tp[second]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{a, kEnd}));
  EXPECT_EQ(Call(24972, {(double)h, (double)h, (double)out}), -4);
}

TEST_F(RingRuns, RunWithoutEndWordStopsAtTheCounter) {
  UL w = W("rw"), a = W("ra"), b = W("rb");
  SetLit(220744, 6);
  // the walk goes past the head: five turns append five values, the sixth
  // reaches the limit; the caller's walk ends there too
  UL h = ListOf({a, b}), out = NewListRing();
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Call(24964, {(double)w, (double)h, (double)out}, 5), out);
  std::vector<UL> got = Elems(out);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0], a);
  EXPECT_EQ(got[1], b);
  EXPECT_EQ(got[3], a);
  EXPECT_EQ(got[4], b);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 219384);

  // a ring whose last link leads back to its first element, missing the
  // head: the run walk goes round until the counter ends it and the caller
  // with it
  SetLit(220744, 8);
  UL hc = ListOf({a, b}), outc = NewListRing();
  UL last = tp[tp[hc]];
  tp[last] = tp[hc];
  EXPECT_EQ(Call(24964, {(double)w, (double)hc, (double)outc}, 7), outc);
  EXPECT_EQ(Elems(outc), (std::vector<UL>{a, b, a, b, a, b, a}));
  EXPECT_EQ(msg.Calls(), 2u);
  tp[last] = hc;

  // a step that never reaches the limit stops at the loop cap
  SetLit(10289, 0);
  UL h2 = ListOf({a, kEnd}), out2 = NewListRing();
  EXPECT_EQ(Call(24972, {(double)tp[h2], (double)h2, (double)out2}, 2), h2);
  UL h3 = ListOf({a, b}), out3 = NewListRing();
  double r = sf24972(tp[h3], h3, out3);
  EXPECT_EQ(r, h3);
  EXPECT_TRUE(Drawn("Er.RingRunOvr")) << Screen();
  // a start that is no cell ends the run at once, on the head
  UL out4 = NewListRing();
  EXPECT_EQ(Call(24972, {0.0, (double)h3, (double)out4}), h3);
  EXPECT_TRUE(Elems(out4).empty());
}

TEST_F(KeyedLookups, SelectionListOwners) {
  SetLit(219766, -6);
  SetLit(220785, 0);
  SetLit(220030, 5);
  UL o = Obj(), u1 = Obj(), u2 = Obj(), rec1 = Obj(), owner1 = Obj();
  Put(owner1, 208031, u1);
  std::vector<UL> matches;
  StandIn match(22735, [&](const std::vector<double>& a) {
    for (UL m : matches) sfApndVal(m, a[1]);
    return 0.0;
  });
  struct {
    std::vector<UL> matches;
    double want;
    const char* what;
  } const kCases[] = {
      {{}, -6, "no match: the start value"},
      {{u1}, (double)owner1, "an owned match"},
      {{u1, u2}, 0, "the last match decides, and it has no owner"},
      {{u2, u1}, (double)owner1, "the last match has an owner"},
  };
  for (const auto& c : kCases) {
    matches = c.matches;
    EXPECT_EQ(Call(24594, {(double)o}), c.want) << c.what;
  }
  (void)rec1;

  // sf24604 adds nothing while an owner is found
  matches = {u1};
  Call(24604, {(double)o});
  EXPECT_TRUE(ValuesOf(207831, 207916).empty());
  // and an element of o with the number when none is
  matches = {u2};
  Call(24604, {(double)o}, kNewRing + kTriple + kTriple + kNumAtr + kNumVal);
  std::vector<UL> el = ValuesOf(207831, 207916);
  ASSERT_EQ(el.size(), 1u);
  EXPECT_EQ(First(el[0], 208031), o);
  EXPECT_EQ(GVC(First(el[0], 108804)), 5);
}

TEST_F(KeyedLookups, TripleLookUpOverTheDerivedTriples) {
  SetLit(221459, 3);
  UL a = Obj(), b = W("tb"), c = Obj(), x = W("tx");
  StandIn derive(23510, [&](const std::vector<double>& r) {
    sfApndVal(a, r[1]);
    sfApndVal(b, r[1]);
    sfApndVal(x, r[1]);
    return 0.0;
  });
  std::vector<UL> seen;
  StandIn matched(23417, [&](const std::vector<double>& r) {
    seen = Elems(CodeOf(r[3]));
    EXPECT_EQ(r[2], 164316);
    EXPECT_EQ(r[4], 3);
    oifret = 1;
    return 77.0;
  });
  oifret = 0;
  EXPECT_EQ(Call(24661, {(double)a, (double)b, (double)c}), 77);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(seen, (std::vector<UL>{a, b, x}));
  EXPECT_EQ(matched.Args(0)[0], a);
  EXPECT_EQ(matched.Args(0)[1], b);
  EXPECT_EQ(derive.Args(0)[0], c);
}

TEST_F(KeyedLookups, FirstElementWhoseTriplesMatch) {
  SetLit(219711, -7);
  SetLit(221447, 0);
  SetLit(220135, 1);
  SetLit(221294, 1);
  SetLit(220234, 5);
  UL v1 = Obj(), v2 = Obj(), v3 = Obj();
  Put(v1, 184985, W("val1"));
  Put(v2, 184985, W("val2"));
  Put(v3, 184985, W("val3"));
  UL r = ListOf({v1, v2, v3});
  std::vector<UL> hits;
  StandIn test(24661, [&](const std::vector<double>& a) {
    return std::find(hits.begin(), hits.end(), CodeOf(a[2])) != hits.end() ? 5.0 : 4.0;
  });
  struct {
    std::vector<UL> hits;
    double want;
    UL calls;
  } const kCases[] = {
      {{}, -7, 3},
      {{v2}, (double)W("val2"), 2},
      {{v2, v3}, (double)W("val2"), 2},
      {{v3, v1}, (double)W("val1"), 1},
  };
  for (const auto& c : kCases) {
    hits = c.hits;
    UL before = test.Calls();
    EXPECT_EQ(Call(24644, {1, 2, (double)r}), c.want);
    EXPECT_EQ(test.Calls() - before, c.calls);
  }
}

TEST_F(KeyedLookups, VerbsOfAListCollectTheirAnswers) {
  SetLit(216320, 0);
  SetLit(216345, 7);
  UL yes = Prog("vyes", "( 7 ret )"), no = Prog("vno", "( 8 ret )");
  sCallDVerb(ListOf({yes}));  // the first runs may enter words
  sCallDVerb(ListOf({no}));
  UL a1 = W("ans1"), a2 = W("ans2");
  Put(207611, 216475, a1);
  Put(207611, 216500, a2);
  UL a = Obj(), u1 = Obj(), u2 = Obj(), u3 = Obj(), u4 = Obj();
  Put(u1, 154831, yes);
  Put(u2, 154831, no);
  // u3 has no verb
  Put(u4, 154831, yes);
  for (UL u : {u1, u2, u3, u4}) Put(a, 98266, u);
  UL r = ListOf({W("stale")});
  Call(24320, {(double)a, (double)r}, 3);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a1, a2, a1, a2}));
  // an object without a list leaves r empty
  Call(24320, {(double)Obj(), (double)r}, -4);
  EXPECT_TRUE(Elems(r).empty());
}

}  // namespace keyed_lookups_test
