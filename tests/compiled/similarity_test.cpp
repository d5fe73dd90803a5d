// Similarity tests, distinguishing pairs, objects sharing values and the
// parallel counters.
#include <map>
#include <memory>

#include "compiled/startup/globals.h"
#include "record_fixture.h"
#include "ring_checks.h"

namespace similarity_test {
class Similarity : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    g90695 = 0;  // the mode level: every mode test takes its plain form
    SetLit(10289, 1);
  }
  void TearDown() override {
    g90695 = 0;
    RecordTest::TearDown();
  }
  // The finer form at the site whose level cell is `level`: the mode level
  // reaches it (no other site's, whose cells read as their own codes) and
  // the threshold guard passes.
  std::unique_ptr<StandIn> guard;
  void FineAt(std::initializer_list<UL> levels) {
    g90695 = 10;
    for (UL l : levels) SetLit(l, 5);
    guard.reset();  // one stand-in per word: the old one's end would end the new one
    guard = std::make_unique<StandIn>(24892, [](const std::vector<double>&) {
      oifret = 1;
      return 1.0;
    });
  }
  // sf21854's contract, plain form: the attributes of the object.
  static double Attrs(const std::vector<double>& args) {
    sfSelPlain(args[0], args[1]);
    return 0;
  }
};

class SimilarityTest : public Similarity {
 protected:
  std::vector<double> r;
  UL a = 0, b = 0, x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, v1 = 0, v3 = 0;
  void SetUp() override {
    Similarity::SetUp();
    PlantZeros({164439, 164368, 164413, 164464, 164502, 164484, 164454, 164447, 163641, 164354});
    SetLit(163974, 100);  // below: an absolute number of matches
    SetLit(163302, 100);  // from here: a share
    SetLit(163139, 100);
    SetLit(162423, 100);
    SetLit(163287, 0);
    r = PlantSentinels({164402, 164456, 164428, 164397, 157522, 164018, 163160});
    SetLit(164335, 1);
    SetLit(164403, 0);
    SetLit(162844, 1);
    SetLit(163124, 1);
    SetLit(163323, 0);
    a = W("a");
    b = W("b");
    x1 = W("x1"), x2 = W("x2"), x3 = W("x3"), x4 = W("x4"), x5 = W("x5");
    v1 = W("v1"), v3 = W("v3");
    Put(a, x1, v1);
    Put(a, x2, W("v2"));
    Put(a, x3, v3);
    Put(b, x1, v1);
    Put(b, x2, W("other"));
    Put(b, x4, v3);  // a's x3 value under another attribute: x3 is not b's
    Put(b, x5, v1);  // a second attribute of b holding a's x1 value
  }
};

TEST_F(SimilarityTest, AbsoluteAndShareThresholds) {
  StandIn attrs(21854, Attrs);
  // counted: x1, x2, x3 (T = 3); x1's value is met under x1 and x5 of b (M = 2)
  struct {
    double c, want;
    UL cond;
    const char* what;
  } const kCases[] = {
      {2, r[4], 1, "absolute: M at least c"},
      {3, r[6], 0, "absolute: M below c"},
      {160, r[5], 1, "share: 2/3 of 100 reaches 60"},
      {170, r[6], 0, "share: 67 does not reach 70"},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(21969, {(double)a, (double)b, k.c}), k.want) << k.what;
    EXPECT_EQ(oifret, k.cond) << k.what;
  }
  EXPECT_EQ(Call(21969, {(double)a, (double)a, 2}), r[0]) << "a equal to b: no kinds, no attributes";
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(attrs.Calls(), 8u);
}

TEST_F(SimilarityTest, KindsDecideFirst) {
  StandIn attrs(21854, Attrs);
  UL k1 = W("k1"), k2 = W("k2");
  UL p = W("p"), q = W("q"), s = W("s");
  Put(p, 108574, k1);
  Put(q, 108596, k1);  // the fallback kind
  Put(s, 108574, k2);
  EXPECT_EQ(Call(21969, {(double)p, (double)s, 0}), r[3]) << "different kinds";
  EXPECT_EQ(oifret, 0u);
  EXPECT_EQ(Call(21969, {(double)a, (double)p, 0}), r[1]) << "only b has a kind";
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(21969, {(double)p, (double)a, 0}), r[2]) << "only a has a kind";
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(21969, {(double)p, (double)q, 0}), r[4]) << "same kind: on to the attributes, 0 matches needed";
  EXPECT_EQ(attrs.Calls(), 2u);
}

TEST_F(SimilarityTest, ShareWithNoAttributeCountedIsNoDivisionByZero) {
  StandIn attrs(21854, Attrs);
  UL e1 = W("empty1"), e2 = W("empty2");
  EXPECT_EQ(Call(21969, {(double)e1, (double)e2, 150}), r[6]) << "nothing compared: not alike";
  EXPECT_FALSE(Drawn("ErDiv0"));
}

TEST_F(SimilarityTest, NumberAttributesAndNearValuesInTheFinerForms) {
  StandIn attrs(21854, Attrs);
  UL xn = W("xn");
  sfDeclNumAtr(xn);
  PutNum(a, xn, 7);
  PutNum(b, xn, 7);
  // plain: the number attribute is passed over, T = 3, M = 2
  EXPECT_EQ(Call(21969, {(double)a, (double)b, 167}), r[5]);
  EXPECT_EQ(Call(21969, {(double)a, (double)b, 168}), r[6]);
  // counted in the finer form of its site: T = 4, M = 3, a share of 75
  FineAt({163001});
  EXPECT_EQ(Call(21969, {(double)a, (double)b, 175}), r[5]);
  EXPECT_EQ(Call(21969, {(double)a, (double)b, 176}), r[6]);
  // near values: every attribute of b that the comparison accepts counts
  FineAt({163118});
  StandIn near(24773, [](const std::vector<double>&) {
    oifret = 1;
    return 1.0;
  });
  // each of x1, x2 and xn (the counted attributes b has too) meets all five
  // of b's values: M = 15
  EXPECT_EQ(Call(21969, {(double)a, (double)b, 15}), r[4]);
  EXPECT_EQ(near.Calls(), 15u);
  EXPECT_EQ(Call(21969, {(double)a, (double)b, 16}), r[6]);
}

TEST_F(Similarity, SameObjectOrTheSimilarityTest) {
  std::vector<double> s = PlantSentinels({166782});
  SetLit(167781, 1);
  StandIn sim(21969, 7.0);
  UL a = W("a"), b = W("b");
  EXPECT_EQ(Call(22023, {(double)a, (double)a, 2}), s[0]);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(sim.Calls(), 0u);
  EXPECT_EQ(Call(22023, {(double)a, (double)b, 2}), 7);
  EXPECT_EQ(oifret, 7u) << "the result, rounded, in the condition word";
  EXPECT_EQ(sim.Args(0), (std::vector<double>{(double)a, (double)b, 2}));
}

TEST_F(Similarity, OneAttributeValue) {
  PlantZeros({165926, 167617, 165161});
  std::vector<double> s = PlantSentinels({168304, 164611, 165036, 164836, 163433});
  SetLit(164686, 1);
  SetLit(167880, 0);
  UL c = W("c"), at = W("colour"), red = W("red");
  Put(c, at, red);
  Put(c, at, W("blue"));
  struct {
    double a, b, c, want;
  } const kCases[] = {
      {(double)at, (double)red, (double)c, s[3]},
      {(double)at, (double)W("blue"), (double)c, s[4]},  // only the first value counts
      {(double)at, (double)red, 0, s[0]},
      {0, (double)red, (double)c, s[1]},
      {(double)at, 0, (double)c, s[2]},
  };
  for (const auto& k : kCases) EXPECT_EQ(Call(22082, {k.a, k.b, k.c}), k.want) << k.a << " " << k.b << " " << k.c;
  Call(22082, {(double)at, (double)red, (double)c});
  EXPECT_EQ(oifret, 1u);
}

TEST_F(Similarity, ReferredHoldersOfAValue) {
  PlantZeros({166112, 165282, 165992, 166087, 165882, 167670});
  UL at = W("colour"), v = W("red");
  UL o1 = W("o1"), o2 = W("o2"), o3 = W("o3"), o4 = W("o4");
  Put(o1, at, v);
  Put(o2, at, v);
  Put(o3, at, v);
  Put(o4, at, W("blue"));
  Put(W("r1"), 98162, o1);
  Put(W("r2"), 162909, o3);
  Put(W("r3"), 97837, o4);
  UL c = ListOf({W("stale")});
  Call(22098, {(double)at, (double)v, (double)c}, Becomes(c, 2));
  EXPECT_EQ(Elems(c), (std::vector<UL>{o1, o3}));
  Call(22098, {(double)at, 164316, (double)c}, Becomes(c, 3));
  EXPECT_EQ(Elems(c), (std::vector<UL>{o1, o3, o4})) << "any value: every holder of the attribute";
  FineAt({167915});
  StandIn widened(24790, FillsAnsweringRing(2, {o2, o3}));
  Call(22098, {(double)at, (double)v, (double)c}, Becomes(c, 1));
  EXPECT_EQ(Elems(c), (std::vector<UL>{o3}));
}

class DistinguishingPair : public Similarity {
 protected:
  std::vector<double> s;
  UL at = 0, val = 0, p1 = 0, d1 = 0, s1 = 0, s2 = 0, o1 = 0, colour = 0, size = 0;
  void SetUp() override {
    Similarity::SetUp();
    SetLit(164879, 99);
    SetLit(165059, 98);
    SetLit(165344, 97);
    s = PlantSentinels({164809, 164999, 165154, 165439});
    SetLit(164784, 1);
    SetLit(165634, 0);
    SetLit(165824, 5);
    SetLit(165664, 5);
    SetLit(165894, 0);  // F1: a member lacking the pair ...
    SetLit(165919, 2);
    SetLit(165884, 2);
    SetLit(165864, 0);
    SetLit(165774, 2);  // ... passes the pair over
    SetLit(165789, 0);  // F2: a member holding the pair ...
    SetLit(165779, 2);
    SetLit(165729, 2);
    SetLit(165739, 1);
    SetLit(165709, 0);  // ... keeps R
    PlantZeros({165926, 167617, 165161, 163433});
    SetLit(164836, 1);
    at = W("at"), val = W("val"), p1 = W("p1"), d1 = W("d1");
    s1 = W("s1"), s2 = W("s2"), o1 = W("o1"), colour = W("colour"), size = W("size");
    Put(s1, colour, W("red"));
    Put(s1, size, W("big"));
    Put(s2, colour, W("red"));
    Put(s2, size, W("small"));
    Put(o1, colour, W("blue"));
    Put(o1, size, W("big"));
  }
  // sf22098 and sf22090 scripted: the holders of the value are p1, all
  // holders p1 and d1; p1 relates to s1 and s2, d1 to o1.
  StandIn Holders() {
    return StandIn(22098, [this](const std::vector<double>& args) {
      sfClearRing(args[2]);
      sfApndVal(p1, args[2]);
      if ((UL)args[1] == 164316) sfApndVal(d1, args[2]);
      return 0.0;
    });
  }
  StandIn Related() {
    return StandIn(22090, [this](const std::vector<double>& args) {
      sfClearRing(args[1]);
      if ((UL)args[0] == p1) {
        sfApndVal(s1, args[1]);
        sfApndVal(s2, args[1]);
      } else {
        sfApndVal(o1, args[1]);
      }
      return 0.0;
    });
  }
};

TEST_F(DistinguishingPair, PairHeldByAllOfOneGroupAndNoneOfTheOther) {
  StandIn h = Holders();
  StandIn g = Related();
  EXPECT_EQ(Call(22106, {(double)at, (double)val}), 5) << "colour red: s1 and s2 hold it, o1 does not";
  EXPECT_EQ(oifret, 5u);
  // o1 red as well: no pair distinguishes
  Put(o1, colour, W("red"));
  UL o2 = W("o2");
  Put(o2, colour, W("red"));
  StandIn g2(22090, [&](const std::vector<double>& args) {
    sfClearRing(args[1]);
    if ((UL)args[0] == p1) {
      sfApndVal(s1, args[1]);
      sfApndVal(s2, args[1]);
    } else {
      sfApndVal(o2, args[1]);
    }
    return 0.0;
  });
  EXPECT_EQ(Call(22106, {(double)at, (double)val}), 0);
}

TEST_F(DistinguishingPair, EarlyAnswersOnTheGroupSizes) {
  StandIn h = Holders();
  StandIn none(22090, FillsAnsweringRing(1, {}));
  EXPECT_EQ(Call(22106, {(double)at, (double)val}), s[0]) << "S empty";
  EXPECT_EQ(oifret, 1u);
  StandIn g = Related();
  SetLit(165059, 1);  // O of length one
  EXPECT_EQ(Call(22106, {(double)at, (double)val}), s[2]);
  SetLit(164879, 2);  // S of length two
  EXPECT_EQ(Call(22106, {(double)at, (double)val}), s[1]);
}

TEST_F(Similarity, UnionOfSharersOverARing) {
  SetLit(169459, 3);
  UL x1 = W("x1"), x2 = W("x2"), p = W("p"), q = W("q"), r = W("r");
  StandIn share(22132, [&](const std::vector<double>& args) {
    sfClearRing(args[2]);
    for (UL v : (UL)args[0] == x1 ? std::vector<UL>{p, q} : std::vector<UL>{q, r}) sfApndVal(v, args[2]);
    return 0.0;
  });
  UL a = ListOf({x1, x2});
  Call(22141, {(double)a}, Becomes(a, 3));
  EXPECT_EQ(Elems(a), (std::vector<UL>{p, q, r}));
  EXPECT_EQ(share.Args(0)[1], 3);
}

class SharedValues : public Similarity {
 protected:
  UL a = 0, o1 = 0, o2 = 0, o3 = 0, t1 = 0, t2 = 0, t3 = 0;
  void SetUp() override {
    Similarity::SetUp();
    SetLit(226950, 0);
    SetLit(226112, 100);
    SetLit(225670, 100);
    SetLit(223015, 100);
    SetLit(169260, 0);
    a = W("a"), o1 = W("o1"), o2 = W("o2"), o3 = W("o3");
    t1 = W("t1"), t2 = W("t2"), t3 = W("t3");
    UL v1 = W("v1"), v2 = W("v2"), priv = W("secret"), vp = W("vp");
    Mark(priv, 108587);
    Put(a, t1, v1);
    Put(a, t2, v2);
    Put(a, t3, W("v3"));  // nobody else holds it; a itself does
    Put(a, priv, vp);
    Put(o1, t1, v1);
    Put(o1, t2, v2);
    Put(o2, t1, v1);
    Put(o3, priv, vp);  // a private attribute shares nothing
  }
};

TEST_F(SharedValues, AbsoluteAndShareThresholds) {
  UL c = ListOf({W("stale")});
  struct {
    double n;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {2, {o1}, "two shared values"},
      {1, {o1, o2}, "one shared value, each object once"},
      {3, {}, "nobody shares three"},
      {150, {o1}, "a share: (150 - 100) x 3 / 100 = 1.5 rounds to 2"},
      {116, {o1, o2}, "(116 - 100) x 3 / 100 = 0.48 rounds to 0"},
  };
  for (const auto& k : kCases) {
    Call(22132, {(double)a, k.n, (double)c}, Becomes(c, k.want.size()));
    EXPECT_EQ(Elems(c), k.want) << k.what;
  }
}

TEST_F(SharedValues, WidenedSelectionInTheFinerForm) {
  FineAt({224321});
  StandIn widened(24790, [&](const std::vector<double>& args) {
    sfClearRing(args[2]);
    sfApndVal(o3, args[2]);
    sfApndVal(a, args[2]);
    return args[2];
  });
  UL c = ListOf({});
  Call(22132, {(double)a, 3, (double)c}, Becomes(c, 1));
  EXPECT_EQ(Elems(c), (std::vector<UL>{o3})) << "o3 met under each of the three attributes";
  EXPECT_EQ(widened.Calls(), 3u) << "the private attribute is not asked";
}

TEST_F(Similarity, SimilarityOverARing) {
  SetLit(222437, 0);
  SetLit(223246, 1);
  SetLit(220035, 1);
  SetLit(223206, 1);
  SetLit(223235, 42);
  SetLit(223808, 0);
  UL a1 = W("a1"), a2 = W("a2"), b1 = W("b1"), b2 = W("b2"), c1 = W("c1");
  std::map<UL, int> g = {{a1, 1}, {a2, 1}, {b1, 2}, {b2, 2}, {c1, 3}};
  StandIn sim(21969, [&](const std::vector<double>& args) {
    EXPECT_EQ(args[2], 42) << "the threshold of cell 223235";
    return g[(UL)args[0]] == g[(UL)args[1]] ? 1.0 : 0.0;
  });
  EXPECT_EQ(Call(24834, {(double)a2, (double)ListOf({b1, a1, c1})}), 1);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(24834, {(double)a2, (double)ListOf({b1, c1})}), 0);
  UL r = ListOf({a1, b1, a2, c1, b2});
  EXPECT_EQ(Call(24800, {(double)r}, Becomes(r, 3)), (double)r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a1, b1, c1}));
  // all alike: only the first stays
  for (auto& [k, v] : g) v = 1;
  UL all = ListOf({b2, a1, c1});
  Call(24800, {(double)all}, Becomes(all, 1));
  EXPECT_EQ(Elems(all), (std::vector<UL>{b2}));
}

TEST_F(Similarity, UnionOfTheRecordsOfRelatedObjects) {
  UL a = W("a"), x1 = W("x1"), x2 = W("x2"), r1 = W("r1"), r2 = W("r2"), r3 = W("r3");
  StandIn related(25290, FillsAnsweringRing(3, {x1, x2}));
  StandIn records(22664, [&](const std::vector<double>& args) {
    sfClearRing(args[4]);
    sfClearRing(args[5]);
    for (UL v : (UL)args[1] == x1 ? std::vector<UL>{r1, r2} : std::vector<UL>{r2, r3}) {
      sfApndVal(v, args[4]);
      sfApndNum(1, args[5]);  // the caller frees these
    }
    return 0.0;
  });
  UL b = ListOf({W("stale")});
  Call(22090, {(double)a, (double)b}, Becomes(b, 3));
  EXPECT_EQ(Elems(b), (std::vector<UL>{r1, r2, r3}));
  EXPECT_EQ(records.Args(0)[0], 111894);
}

TEST_F(Similarity, EnoughMatchingInstances) {
  SetLit(169649, 0);
  std::vector<double> s = PlantSentinels({168781});
  PlantZeros({168806, 168871});
  SetLit(168976, 1);
  SetLit(169001, 100);
  SetLit(169026, 100);
  SetLit(169051, 100);
  SetLit(169126, 1);
  SetLit(169151, 0);
  UL k1 = W("k1"), k2 = W("k2"), v = W("v"), sig = W("sig");
  std::vector<UL> xs;
  for (UL k : {k1, k2, k1}) {
    UL x = onewNoHis();
    Put(x, 108574, k);
    Put(x, 145283, v);
    xs.push_back(x);
  }
  StandIn test(20576, [&](const std::vector<double>& args) { return (UL)args[1] == k1 ? 1.0 : 0.0; });
  UL b = ListOf(xs);
  struct {
    double c, want;
  // H = 2 of N = 3; a share c needs (c - 100) / 100 x 3, rounded: 150 needs
  // 1.5 -> 2, 190 needs 2.7 -> 3
  } const kCases[] = {{2, 1}, {3, 0}, {150, 1}, {190, 0}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(22152, {(double)sig, (double)b, k.c}), k.want) << k.c;
    EXPECT_EQ(oifret, (UL)k.want);
  }
  EXPECT_EQ(test.Args(0), (std::vector<double>{(double)sig, (double)k1, (double)v}));
  EXPECT_EQ(Call(22152, {(double)sig, (double)ListOf({}), 1}), s[0]) << "an empty ring: its length first";
}

TEST_F(Similarity, SignatureRecordThatPasses) {
  SetLit(168966, 0);
  SetLit(168887, 3);
  SetLit(169137, 3);
  SetLit(169012, 1);
  UL verb = W("verb"), s1 = W("sig1"), s2 = W("sig2"), s3 = W("sig3");
  Put(verb, 146375, s1);
  Put(verb, 146375, s2);
  Put(verb, 146375, s3);
  StandIn test(22152, [&](const std::vector<double>& args) { return (UL)args[0] == s2 ? 1.0 : 0.0; });
  EXPECT_EQ(Call(22163, {(double)verb, 7, 8}), 3);
  EXPECT_EQ(oifret, 3u);
  EXPECT_EQ(test.Calls(), 2u) << "the walk passes over s3 after the hit";
  EXPECT_EQ(Call(22163, {(double)W("noverb"), 7, 8}), 0);
}

TEST_F(Similarity, CountersInParallelRings) {
  SetLit(169260, 10);
  UL x = W("x"), y = W("y");
  EXPECT_EQ(Call(22123, {(double)x, (double)ListOf({x, y, x})}), 12);
  EXPECT_EQ(Call(22123, {(double)W("z"), (double)ListOf({x, y})}), 10);
  // one number replaced, the ring rebuilt under its head
  UL d = ListOf({});
  for (double n : {1.0, 2.0, 3.0}) sfApndNum(n, d);
  UL second = tp[tp[d]];
  Call(21986, {(double)d, 9, (double)second});
  EXPECT_EQ(Nums(d), (std::vector<double>{1, 9, 3}));
  // counts: a value held twice raises both its counts
  SetLit(164787, 0);
  SetLit(164822, 1);
  SetLit(164847, 0);
  UL c = ListOf({x, y, x});
  Call(21995, {(double)x, 5, (double)c, (double)d});
  EXPECT_EQ(Nums(d), (std::vector<double>{6, 9, 8}));
  EXPECT_EQ(Elems(c), (std::vector<UL>{x, y, x}));
  // a value not held: appended with its count
  Call(21995, {(double)W("z"), 4, (double)c, (double)d}, 2 + kNumVar);
  EXPECT_EQ(Elems(c), (std::vector<UL>{x, y, x, W("z")}));
  EXPECT_EQ(Nums(d), (std::vector<double>{6, 9, 8, 4}));
  // a start flag other than the no-hit value appends nothing
  SetLit(164787, 7);
  Call(21995, {(double)W("w"), 4, (double)c, (double)d});
  EXPECT_EQ(Elems(c).size(), 4u);
}
}  // namespace similarity_test
