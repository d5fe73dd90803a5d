// Knowledge-record entries, chain values, rule tables, feature lists and
// search nodes of the first section.
#include "compiled/startup/startup.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"

namespace record_words_test {
class RecordWords : public CompiledTest {
 public:
  // Cells a word leaves when ring r comes to hold n elements in place of
  // those it holds now: one cell per element. A number variable it makes
  // is kNumVar cells more (a head and four cells); a triple new to its
  // object is kTriple (the attribute cell, the value cell and the value's
  // back-link).
  static constexpr long kNumVar = 5, kTriple = 3;
  // A triple new to its object whose value is a bare code (no ring, so no
  // back-link): its attribute cell and its value cell. An object made by
  // sfNewRing: its head and its cell in the store's ring of new objects.
  static constexpr long kBare = 2, kNewObject = 2;
  // The entry the pattern table of 95855 stores: (106295, 108930, 98436)
  // to a ring, then the bare name and value of 98436.
  static constexpr long kPatternEntry = kTriple + 2 * kBare;
  // A first-match walk ends at a match when the matching state is 10740,
  // the value its cell reads as.
  static constexpr double kMatch = 10740;
};

TEST_F(RecordWords, FirstMatchCellsReadAsTheirCodes) {
  EXPECT_EQ(oVC(10740), 10740);
  EXPECT_EQ(oVC(10735), 10735);
}

TEST_F(RecordWords, EntrySearchFindsByNameOrValue) {
  SetLit(102916, 1);  // by name
  SetLit(103590, 2);  // by value
  SetLit(95905, 0);
  SetLit(104830, kMatch);
  SetLit(93721, kMatch);
  SetLit(95705, 3);
  SetLit(102985, 99);
  UL rec = W("rec");
  std::vector<UL> e = PlantRecord(rec, {{W("colour"), W("red")}, {W("size"), W("big")}, {W("shape"), W("round")}});
  struct {
    double mode;
    UL key;
    double want;
    const char* what;
  } const kCases[] = {
      {1, W("size"), (double)e[1], "by name: the walk ends at the match"},
      {2, W("red"), (double)e[0], "by value"},
      {1, W("nothing"), (double)e[2], "no match: the last entry examined"},
      {5, W("size"), 99, "a mode of neither cell examines no entry: the refusal"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Call(18780, {(double)rec, c.mode, (double)c.key}), c.want) << c.what;
  // a record without entries examines nothing either
  const UL bare = W("bare"), size = W("size");
  EXPECT_EQ(Checked([&] { return sf18780(bare, 1, size); }), 99);
  EXPECT_EQ(oifret, 0u) << "the last test: s against [95705]";
  // a walk that ends at the head with s equal to the refusal state
  SetLit(95705, 10735);
  EXPECT_EQ(Checked([&] { return sf18780(rec, 1, W("nothing")); }), 99);
  EXPECT_EQ(oifret, 1u);
}

TEST_F(RecordWords, RewritingRules) {
  SetLit(102635, 4242);
  struct {
    double x, want;
  } const k95[] = {{96605, 98000}, {99125, 99750}, {97875, 97125}, {12345, 4242}};
  for (auto c : k95) EXPECT_EQ(Call(18795, {c.x}), c.want) << c.x;
  struct {
    double x, y, want;
  } const k88[] = {{101445, 102245, 102470}, {101445, 1, 101445}, {7, 102245, 7}};
  for (auto c : k88) EXPECT_EQ(Call(18788, {c.x, c.y}), c.want) << c.x << " " << c.y;
}

TEST_F(RecordWords, EntryDerivation) {
  // status values all distinct
  std::vector<double> st = PlantSentinels({101323, 101588, 101938, 102013, 102088, 102258, 102313, 102358});
  UL a = W("ra"), b = W("rb"), c = W("rc"), d = W("dname");
  // b without related records: the count test ends the word first
  SetLit(101298, 0);
  EXPECT_EQ(Call(18921, {(double)a, (double)b, (double)c, (double)d}), st[0]);
  // one related record q whose entry f names d; its value k has no entry in b
  UL q = W("rq"), f = W("fentry"), k = W("kval");
  Put(b, 97179, q);
  Put(f, 100361, 96605);
  Put(f, 100236, k);
  SetLit(101488, 0);  // f differs: the walk's state becomes [101523]
  SetLit(101523, kMatch);
  SetLit(101693, 0);  // f has no sub-record
  SetLit(101988, 555);
  StandIn search(18780, [&](const std::vector<double>& args) {
    if ((UL)args[0] == q) return (double)f;
    return 555.0;  // nothing found in b
  });
  EXPECT_EQ(Call(18921, {(double)a, (double)b, (double)c, (double)d}, 1 + 3 * kTriple), st[3]);
  std::vector<UL> entries = ValuesOf(c, 108930);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(sfTripleHolds(entries[0], 100111, d), 1);
  EXPECT_EQ(sfTripleHolds(entries[0], 100236, 98000), 1) << "the value rewritten by sf18795";
  EXPECT_EQ(search.Args(1)[0], (double)b);
  EXPECT_EQ(search.Args(1)[2], (double)k);
}

TEST_F(RecordWords, ChainValuesClimbToTheRoot) {
  PlantSentinels({95448, 98573});
  UL top = W("top"), mid = W("mid"), low = W("low"), atr = W("choice");
  PlantChain(104685, {top, mid, low});
  Put(top, 104140, 104140);
  Put(low, atr, W("v1"));
  Put(mid, atr, W("v2"));
  Put(top, atr, W("v3"));
  Put(W("above"), 104685, top);  // above the root: never reached
  Put(W("above"), atr, W("v4"));
  UL c = ListOf({W("stale")});
  Call(18962, {(double)low, (double)atr, (double)c}, Becomes(c, 3));
  EXPECT_EQ(Elems(c), (std::vector<UL>{W("v1"), W("v2"), W("v3")}));
  // the start equal to [95448]: empty
  SetLit(95448, mid);
  Call(18962, {(double)mid, (double)atr, (double)c}, Becomes(c, 0));
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(RecordWords, ChainClimbEndsOnACycle) {
  PlantSentinels({95448, 98573});
  UL p = W("cp"), q = W("cq"), atr = W("choice");
  PlantChain(104685, {p, q, p});
  Put(p, atr, W("vp"));
  Put(q, atr, W("vq"));
  UL c = ListOf({});
  Call(18962, {(double)p, (double)atr, (double)c}, Becomes(c, 2));
  EXPECT_EQ(Elems(c), (std::vector<UL>{W("vp"), W("vq")}));
  EXPECT_TRUE(Drawn("Er.ChainClimbOvr"));
}

TEST_F(RecordWords, CandidatesArePartsLessInheritedChoices) {
  PlantSentinels({95448, 98573});
  UL node = W("node"), ref = W("ref");
  Put(node, 104140, 104140);
  for (const char* n : {"p1", "p2", "p3"}) Put(ref, 106226, W(n));
  Put(node, 100426, W("p2"));
  Put(node, 100146, W("p1"));
  Put(node, 100546, W("p3"));
  struct {
    UL code;
    double a, b;
    std::vector<UL> want;
  } const kCases[] = {
      {18936, (double)node, (double)ref, {W("p1"), W("p3")}},
      {18945, (double)node, (double)ref, {W("p1"), W("p2")}},
      {18971, (double)ref, (double)node, {W("p2"), W("p3")}},  // parts of a, choices from b
      {18936, (double)node, (double)W("noparts"), {}},
  };
  for (const auto& k : kCases) {
    UL c = ListOf({});
    Call(k.code, {k.a, k.b, (double)c}, Becomes(c, k.want.size()));
    EXPECT_EQ(Elems(c), k.want) << k.code;
  }
}

TEST_F(RecordWords, CompareAndKinds) {
  std::vector<double> s = PlantSentinels({94948, 100573, 94113, 105084, 98409});
  UL a = W("ca"), b = W("cb"), x = W("cx");
  Put(a, 93698, W("same"));
  Put(b, 93698, W("same"));
  Put(x, 93698, W("other"));
  EXPECT_EQ(Call(18954, {(double)a, (double)b}), s[3]);
  EXPECT_EQ(Call(18954, {(double)a, (double)x}), s[4]);
  SetLit(94948, W("same"));  // the guard wins even when both are equal
  EXPECT_EQ(Call(18954, {(double)a, (double)b}), s[2]);

  std::vector<double> k = PlantSentinels({105049, 94303, 105174, 105299, 105924, 93628, 94478, 94703, 95228, 95403});
  SetLit(105049, 1);
  SetLit(94303, 2);
  UL code = W("kcode"), holder = W("kholder");
  Put(holder, 97837, code);
  Put(holder, 93853, W("l1"));
  Put(holder, 93853, W("l2"));
  UL c = ListOf({W("old")});
  EXPECT_EQ(Call(18927, {(double)code, 1, (double)c}, Becomes(c, 2)), 94253);
  EXPECT_EQ(Elems(c), (std::vector<UL>{W("l1"), W("l2")}));
  EXPECT_EQ(Call(18927, {(double)code, 3, (double)c}, Becomes(c, 0)), k[9]);
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(RecordWords, RuleTableRowsInOrder) {
  std::vector<double> s = PlantSentinels(
      {111642, 112824, 110543, 113008, 110619, 110775, 108968, 112927, 110461, 111109, 109425, 113233, 94604, 104814,
       112040, 110001});
  SetLit(111642, 1);
  SetLit(113008, 2);
  struct {
    double a, b;
    double cond, want;
  } const kCases[] = {
      {2, 1, s[1], s[2]},             // row 1 wins over the class test
      {2, 7, s[4], s[5]},             // row 2
      {112213, 111894, s[6], s[7]},   // row 3
      {109402, 111894, s[8], s[9]},   // row 4
      {112117, 7, s[10], s[11]},      // row 5
      {3, 110696, s[12], s[13]},      // row 6
      {3, 4, s[14], s[15]},           // otherwise
  };
  for (auto c : kCases) {
    EXPECT_EQ(Call(19144, {c.a, c.b}), c.want) << c.a << " " << c.b;
    EXPECT_EQ(oifret, CodeOf(c.cond)) << c.a << " " << c.b;
  }
}

TEST_F(RecordWords, RingFilterKeepsWhatPasses) {
  UL keep = W("keep"), drop = W("drop");
  Put(keep, 111861, 112117);
  StandIn table(19144, [](const std::vector<double>& args) {
    oifret = CodeOf(args[0]) == 112117 ? 1 : 0;
    return 0.0;
  });
  UL r = ListOf({drop, keep, drop, keep});
  Call(19136, {(double)r, 9}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{keep, keep}));
  UL none = ListOf({drop});
  Call(19136, {(double)none, 9}, Becomes(none, 0));
  EXPECT_TRUE(Elems(none).empty());
}

TEST_F(RecordWords, SmallEntryWords) {
  UL b = ListOf({});
  Call(19114, {113465, (double)b}, Becomes(b, 2));
  Call(19114, {4, (double)b});
  EXPECT_EQ(Elems(b), (std::vector<UL>{110138, 110888}));
  EXPECT_EQ(Call(19121), 110850);
  UL d = ListOf({W("x")}), e = ListOf({W("y")});
  Call(19128, {1, 2, 3, (double)d, (double)e}, Becomes(d, 0) + Becomes(e, 0));
  EXPECT_TRUE(Elems(d).empty());
  EXPECT_TRUE(Elems(e).empty());
}

TEST_F(RecordWords, QueryOverEveryCombination) {
  StandIn up(19406, [](const std::vector<double>& args) {
    sfApndVal(args[0], args[1]);
    sfApndVal(W("sub"), args[1]);
    return args[1];
  });
  StandIn query(19284, 0.0);
  UL e = ListOf({}), f = ListOf({});
  Call(19107, {7, 5, 5, 5, (double)e, (double)f});
  ASSERT_EQ(query.Calls(), 1u);
  EXPECT_EQ(query.Args(0)[1], 5);
  EXPECT_EQ(query.Args(0)[3], 5);
  Call(19107, {7, (double)W("obj"), 5, 5, (double)e, (double)f});
  EXPECT_EQ(query.Calls(), 3u) << "the object and its sub-object";
}

TEST_F(RecordWords, PatternTables) {
  std::vector<double> s = PlantSentinels({99832, 98730, 98800, 102425, 99675});
  EXPECT_EQ(Call(18851, {96680, 97892, 103380}), s[0]);
  EXPECT_EQ(Call(18851, {101550, 102175, 96855}), s[3]);
  EXPECT_EQ(Call(18851, {96680, 97892, 96855}), s[4]);
  UL c = ListOf({W("x")});
  Call(18905, {0, 0, (double)c}, Becomes(c, 6));
  EXPECT_EQ(Elems(c), (std::vector<UL>{99102, 101550, 97319, 101550, 99102, 97319}));
  std::vector<double> t = PlantSentinels({95489, 96404, 95765});
  PlantRing(106295);
  PlantRing(98436);
  UL d = ListOf({});
  EXPECT_EQ(Call(18897, {0, 0, 95855, (double)d}, Becomes(d, 1) + kPatternEntry), t[0]);
  EXPECT_EQ(Elems(d), (std::vector<UL>{106295}));
  EXPECT_EQ(sfTripleHolds(98436, 100236, 99102), 1);
  EXPECT_EQ(Call(18897, {0, 0, 12, (double)d}, Becomes(d, 0)), t[2]);
  EXPECT_TRUE(Elems(d).empty());
}

TEST_F(RecordWords, RecordPredicates) {
  std::vector<double> s = PlantSentinels({98664, 98789, 98914, 99039});
  UL a = W("pa");
  Put(a, 105040, 104736);
  Put(a, 104140, 104140);
  EXPECT_EQ(Call(18884, {(double)a}), s[1]);
  EXPECT_EQ(oifret, CodeOf(s[0]));
  EXPECT_EQ(Call(18884, {(double)W("pb")}), s[3]);
  EXPECT_EQ(oifret, CodeOf(s[2]));
}

TEST_F(RecordWords, ScaleAndOffsetOfTwoSegments) {
  // positions 1..6 of each ring, exponents 2
  const UL posB[6] = {99973, 98723, 99348, 96098, 93598, 105444};
  const UL posA[6] = {102871, 93869, 99615, 94219, 98058, 99433};
  for (int i = 0; i < 6; i++) SetLit(posB[i], i + 1), SetLit(posA[i], i + 1);
  for (UL c : {95308u, 94183u, 97523u, 93809u, 98524u, 94148u}) SetLit(c, 2);
  SetLit(94523, 0);
  SetLit(99383, 1);
  UL a = ListOf({}), b = ListOf({});
  for (double x : {1.0, 1.0, 1.0, 1.0, 1.0, 7.0}) sfApndNum(x, a);  // length 6
  for (double x : {4.0, 5.0, 6.0, 4.0, 5.0, 9.0}) sfApndNum(x, b);  // length 3
  UL c = ListOf({});
  Call(18995, {(double)a, (double)b, (double)c}, Becomes(c, 4) + 4 * kNumVar);
  EXPECT_EQ(Nums(c), (std::vector<double>{2, 3, 4, 5}));
  // a zero length b is replaced by [99383] before the division
  UL z = ListOf({});
  for (int i = 0; i < 6; i++) sfApndNum(0, z);
  Call(18995, {(double)a, (double)z, (double)c}, Becomes(c, 4) + 4 * kNumVar);
  EXPECT_EQ(Nums(c), (std::vector<double>{6, -1, -1, -1}));
  sfDelSubRings(a);
  sfDelSubRings(b);
  sfDelSubRings(z);
  sfDelSubRings(c);
}

TEST_F(RecordWords, ToleranceMatchStopsAtTheFirstMiss) {
  // one step per element: k runs from 1 by the counter step [10289] and the
  // loop ends after three; the absolute rule only (r = d - f + step)
  SetLit(100508, 1);
  SetLit(109360, 50);
  SetLit(109306, 50);
  SetLit(109130, 49);
  SetLit(99899, 0);
  SetLit(109181, 30000);  // three steps of [10289]
  SetLit(103386, 1);
  SetLit(98158, 10289);  // r must stay within [step - tol, step + tol]
  SetLit(106068, 10289);
  std::vector<double> s = PlantSentinels({95658, 103596});
  UL a = W("feat"), b = W("derived");
  sfDeclNumAtr(108520);
  sfDeclNumAtr(108526);
  sfDeclNumAtr(108531);
  auto put = [](UL o, UL atr, double x) {
    to = o;
    ta = atr;
    stv = x;
    oTP();
    stkr0();
  };
  for (double x : {1.0, 2.0, 3.0}) put(a, 108520, x);
  for (double x : {0.5, 0.5, 0.5}) put(a, 108531, x);
  for (double x : {1.2, 2.1, 3.4}) put(b, 108526, x);
  EXPECT_EQ(Call(19049, {(double)a, (double)b}), s[0]);
  EXPECT_EQ(oifret, CodeOf(s[0]));
  UL c = W("derived2");
  for (double x : {1.0, 9.0, 3.0}) put(c, 108526, x);
  EXPECT_EQ(Call(19049, {(double)a, (double)c}), s[1]) << "the second element is out of tolerance";
  // a tolerance divisor of 0 goes through the library's division
  SetLit(103386, 0);
  Call(19049, {(double)a, (double)c});
  EXPECT_TRUE(Drawn("ErDiv0 "));
}

TEST_F(RecordWords, SearchNodeExpansion) {
  SetLit(110880, 0);
  SetLit(111005, 0);
  UL node = W("node"), ref = W("ref");
  Put(node, 99871, 111162);
  Put(node, 100021, 100819);
  Put(node, 104140, 104140);
  for (const char* n : {"c1", "c2"}) Put(ref, 106226, W(n));
  StandIn inherited(18684, (double)ref);
  PlantSentinels({95448, 98573});
  // the node kind (a bare code), two links to the children, and per child
  // the new object with its class, phase and mode (bare codes) and its
  // choice (a word)
  const long perChild = kNewObject + 3 * kBare + kTriple;
  EXPECT_EQ(Call(19086, {(double)node}, kBare + kTriple + (kTriple - 1) + 2 * perChild), 111237);
  std::vector<UL> kids = ValuesOf(node, 104685);
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(sfTripleHolds(kids[1], 100146, W("c2")), 1);
  EXPECT_EQ(sfTripleHolds(kids[1], 99871, 111162), 1);
  EXPECT_EQ(sfTripleHolds(node, 112378, 112342), 1);
  // a first-phase node of another mode is refused and left unchanged
  UL other = W("other");
  Put(other, 99871, 111162);
  Put(other, 100021, 105204);
  EXPECT_EQ(Call(19086, {(double)other}), 90337);
  EXPECT_TRUE(ValuesOf(other, 104685).empty());
  EXPECT_EQ(Call(19086, {(double)W("nophase")}), 90337);
  EXPECT_EQ(Call(19076, {(double)node}), 103510);
}

TEST_F(RecordWords, SearchNodeEvaluationFirstPhase) {
  UL node = W("enode");
  Put(node, 99871, 111162);
  Put(node, 100021, 100819);
  Put(node, 104140, 104140);
  PlantSentinels({95448, 98573});
  SetLit(111189, 3);
  Put(node, 100146, W("x1"));
  // fewer choices than [111189]: done without any store
  EXPECT_EQ(Call(19067, {(double)node}), 111237);
  EXPECT_EQ(sfTripleHolds(node, 99871, 111162), 1);
  // enough choices: the references get them and the node moves on
  Put(node, 100146, W("x2"));
  Put(node, 100146, W("x3"));
  UL p = W("pref"), q = W("qref");
  PlantSentinels({111253, 111279});
  StandIn inherited(18684, [&](const std::vector<double>& args) { return (double)(args[1] == 99571 ? p : q); });
  StandIn derive(19012, 0.0), ratio(19003, 0.0), rewrite(19059, 0.0);
  // three references under 103376 of q (words), the first-phase phase and
  // mode deleted (each its attribute's only value) and the second phase
  // stored
  const long kept = kTriple + 2 * (kTriple - 1) - 2 * kBare + kBare;
  EXPECT_EQ(Call(19067, {(double)node}, kept), 111237) << "a completed first phase reports the step made";
  EXPECT_EQ(ValuesOf(q, 103376), (std::vector<UL>{W("x3"), W("x2"), W("x1")})) << "nearest the root first";
  EXPECT_EQ(sfTripleHolds(node, 99871, 111172), 1);
  EXPECT_EQ(sfTripleHolds(node, 99871, 111162), 0);
  EXPECT_EQ(sfTripleHolds(node, 100021, 100819), 0);
  EXPECT_EQ(derive.Calls(), 1u);
}
TEST_F(RecordWords, ResultRecordOfThePatternPass) {
  std::vector<double> s = PlantSentinels({101364, 101504, 101634, 101654});
  SetLit(101279, 0);
  UL empty = ListOf({});
  UL before = LiveCells();
  EXPECT_EQ(Call(18876, {(double)ListOf({}), (double)empty}), s[0]);
  EXPECT_EQ(LiveCells(), before + 1) << "only the argument ring made above: no object";
  // no pattern registered: kind, value object and related records only
  UL x = W("relx"), y = W("rely");
  // R and V, R's kind (a bare code), its link to V, its number [101504]
  // (a bare code) and the two related records
  const long record = 2 * kNewObject + kBare + kTriple + kBare;
  UL R = CodeOf(Call(18876, {(double)ListOf({}), (double)ListOf({x, y})}, record + kTriple + (kTriple - 1)));
  EXPECT_EQ(sfTripleHolds(R, 99806, 101424), 1);
  EXPECT_EQ(sfTripleHolds(R, 97179, x), 1);
  EXPECT_EQ(sfTripleHolds(R, 97179, y), 1);
  EXPECT_EQ(ValuesOf(R, 108930).size(), 0u);
  // pattern 95855 answers each of the two sequences; the cursor steps past
  // each separator
  PlantRing(101619);
  PlantRing(95855);
  PlantRing(106295);
  PlantRing(98436);
  Put(101619, 98266, 95855);
  SetLit(95489, 1);
  SetLit(101704, 1);
  StandIn entries(18868, 0.0);
  Call(18876, {(double)ListOf({}), (double)ListOf({x})}, record + kTriple + kPatternEntry);
  ASSERT_EQ(entries.Calls(), 2u);
  EXPECT_EQ(entries.Args(0)[0], 106295);
  EXPECT_EQ(sfCellVal(entries.Args(0)[1]), 99102);
  EXPECT_EQ(sfCellVal(entries.Args(1)[1]), 101550);
}

TEST_F(RecordWords, ResultRecordOfALinkedRecord) {
  std::vector<double> s = PlantSentinels({94429, 96459, 104009, 95784, 94809, 100644, 103449});
  UL b = W("lrec"), y = W("linked");
  Put(b, 97737, W("kindb"));
  Put(y, 97737, W("kindy"));
  StandIn recordTest(18891, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  bool linkedOk = false;
  StandIn linkTest(18884, [&](const std::vector<double>&) {
    oifret = linkedOk ? 1 : 0;
    return 0.0;
  });
  StandIn border(18718, [&](const std::vector<double>& args) {
    sfApndVal(y, args[1]);
    return args[1];
  });
  EXPECT_EQ(Call(18913, {(double)ListOf({}), (double)b}), s[0]);
  linkedOk = true;
  // R and V, R's kind (a bare code), its link to V and b's own kind; the
  // gathered kind is stored and deleted again
  UL R = CodeOf(Call(18913, {(double)ListOf({}), (double)b}, 2 * kNewObject + kBare + 2 * kTriple));
  EXPECT_EQ(sfTripleHolds(R, 99806, 99084), 1);
  EXPECT_EQ(sfTripleHolds(R, 97179, W("kindb")), 1) << "b's own kind stays";
  EXPECT_EQ(sfTripleHolds(R, 97179, W("kindy")), 0) << "the gathered kinds are removed after the pass";
  SetLit(100644, W("kindb"));
  EXPECT_EQ(Call(18913, {(double)ListOf({}), (double)b}), s[2]) << "a refused kind makes no record";
}

TEST_F(RecordWords, DerivedListIsRewrittenInStepWithTheRatio) {
  // k runs 1, 10290, 20579 by the counter step [10289]
  SetLit(104966, 1);
  SetLit(95754, 1);       // k = 1: q x r
  SetLit(104839, 10290);  // k = 10290: q - r
  SetLit(93824, 10290);
  SetLit(98138, 20579);  // k = 20579: q
  SetLit(95533, 20579);
  UL c = W("dc");
  sfDeclNumAtr(108520);
  sfDeclNumAtr(108526);
  for (double x : {10.0, 20.0, 30.0}) {
    to = c;
    ta = 108520;
    stv = x;
    oTP();
    stkr0();
  }
  to = c;
  ta = 108526;
  stv = 99;
  oTP();
  stkr0();
  StandIn ratio(19003, [](const std::vector<double>& args) {
    sfApndNum(2, args[2]);
    sfApndNum(3, args[2]);
    return 0.0;
  });
  Call(19012, {0, (double)W("db"), (double)c}, 2 * (1 + kNumVar));
  std::vector<double> got;
  to = c;
  ta = 108526;
  tv = oque;
  oTP();
  tq3();
  for (UL v : Elems(u1h)) got.push_back(GetVarNumber(v) ? VarNumber : NAN);
  FreeTq3Rings();
  EXPECT_EQ(got, (std::vector<double>{20, 17, 30})) << "the earlier list is gone; the short ratio list reads 0 at its head";
}

TEST_F(RecordWords, FixedListTables) {
  SetLit(109690, 1);
  PlantSentinels({98263, 97998, 109492});
  PlantList(97583, {Num(1.5), Num(2.5)});
  UL e = ListOf({});
  Call(19041, {1, 99858, 0, 0, (double)e}, Becomes(e, 2) + 2 * kNumVar);
  EXPECT_EQ(Nums(e), (std::vector<double>{1.5, 2.5}));
  Call(19041, {1, 4, 0, 0, (double)e});
  EXPECT_EQ(Nums(e), (std::vector<double>{1.5, 2.5})) << "no row holds: e as it was";
  sfDelSubRings(e);

  SetLit(93819, 1);
  SetLit(105383, 2);
  PlantList(94368, {W("c1")});
  PlantList(96288, {W("d1")});
  PlantList(104864, {W("c2")});
  PlantList(99315, {W("d2")});
  UL c = ListOf({W("old")}), d = ListOf({});
  Call(19019, {1, 99858, (double)c, (double)d}, Becomes(c, 1) + Becomes(d, 1));
  EXPECT_EQ(Elems(c), (std::vector<UL>{W("c1")}));
  EXPECT_EQ(Elems(d), (std::vector<UL>{W("d1")}));
  Call(19019, {2, (double)ListOf({102941}), (double)c, (double)d});
  EXPECT_EQ(Elems(c), (std::vector<UL>{W("c2")}));
  Call(19019, {3, 99858, (double)c, (double)d}, Becomes(c, 0) + Becomes(d, 0));
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(RecordWords, NewFeatureObject) {
  PlantList(94338, {W("s1"), W("s2")});
  UL part = W("fpart"), cls = W("fcls"), cmp = W("fcmp");
  // o and n; the two references, the link to n, the class, the compound
  // and the part, all words
  const long kept = 2 * kNewObject + kTriple + (kTriple - 1) + 4 * kTriple;
  UL o = CodeOf(Call(18987, {(double)ListOf({part}), (double)cls, (double)cmp}, kept));
  EXPECT_EQ(ValuesOf(o, 103376), (std::vector<UL>{W("s1"), W("s2")}));
  EXPECT_EQ(sfTripleHolds(o, 98094, cls), 1);
  EXPECT_EQ(sfTripleHolds(o, 93698, cmp), 1);
  EXPECT_EQ(sfTripleHolds(o, 106226, part), 1);
  EXPECT_EQ(ValuesOf(o, 108712).size(), 1u);
}

TEST_F(RecordWords, StartUpWordsRunAgain) {
  PlantList(113076, {W("x")});
  StandIn first(18465, 0.0), second(18480, 0.0);
  Call(19094, {}, Becomes(113076, 0));
  EXPECT_TRUE(Elems(113076).empty());
  EXPECT_EQ(first.Calls(), 1u);
  EXPECT_EQ(second.Calls(), 1u);
}

TEST_F(RecordWords, SearchNodeEvaluationSecondPhase) {
  PlantSentinels({111316, 111337, 111352, 95448, 98573});
  SetLit(111393, 10735);  // a walk that ends at the head is a miss
  UL node = W("snode"), q = W("sq"), c1 = W("sc1"), c2 = W("sc2");
  Put(node, 99871, 111172);
  Put(node, 104140, 104140);
  Put(node, 100426, W("target"));
  Put(q, 106226, c1);
  Put(q, 106226, c2);
  StandIn inherited(18684, (double)q);
  UL good = c2;
  StandIn match(19049, [&](const std::vector<double>& args) { return (UL)args[1] == good ? 10740.0 : 0.0; });
  EXPECT_EQ(Call(19067, {(double)node}, kTriple), 111237);
  EXPECT_EQ(ValuesOf(node, 100546), (std::vector<UL>{c2}));
  EXPECT_EQ(match.Args(0)[0], (double)W("target"));
  good = W("none");
  UL other = W("snode2");
  Put(other, 99871, 111172);
  Put(other, 104140, 104140);
  Put(other, 100426, W("target"));
  EXPECT_EQ(Call(19067, {(double)other}), 90337) << "no candidate matches";
  EXPECT_TRUE(ValuesOf(other, 100546).empty());
}
}  // namespace record_words_test
