// Ring filters, the pattern query, pair descriptions, similar objects,
// relation tests and link climbs of the first section.
#include "compiled/startup/startup.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"

namespace query_words_test {
class QueryWords : public CompiledTest {
 public:
  // Cells a word leaves when ring r comes to hold n elements in place of
  // those it holds now: one cell per element. A number variable it makes
  // is kNumVar cells more (a head and four cells); a triple new to its
  // object is kTriple (the attribute cell, the value cell and the value's
  // back-link).
  static constexpr long kNumVar = 5, kTriple = 3;
  // A triple new to its object whose value is a bare code (no ring, so no
  // back-link): its attribute cell and its value cell; under a number
  // attribute the value's number variable comes on top. An attribute that is
  // itself a ring (a word) keeps a back-link to the object as well. An object
  // made by sfNewRing: its head and its cell in the store's ring of new
  // objects.
  static constexpr long kBare = 2, kNumTriple = kBare + kNumVar, kAtrLink = 1, kNewObject = 2;
  static constexpr double kMatch = 10740;  // what cell 10740 reads as
  static void PutNum(UL o, UL atr, double x) {
    sfDeclNumAtr(atr);
    to = o;
    ta = atr;
    stv = x;
    oTP();
    stkr0();
  }
};

TEST_F(QueryWords, ValueFilterKeepsOrderAndRepeats) {
  UL a = W("fa"), b = W("fb"), atr = W("colour"), red = W("red");
  Put(a, atr, red);
  Put(b, atr, W("blue"));
  UL r = ListOf({a, b, a});
  Call(19159, {(double)r, (double)atr, (double)red}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, a}));
  UL empty = ListOf({});
  Call(19159, {(double)empty, (double)atr, (double)red});
  EXPECT_TRUE(Elems(empty).empty());

  SetLit(110294, 0);
  UL c = ListOf({W("oldc")}), d = ListOf({});
  Call(19169, {(double)ListOf({a, W("novalue"), b}), (double)atr, (double)c, (double)d}, Becomes(c, 2) + Becomes(d, 2));
  EXPECT_EQ(Elems(c), (std::vector<UL>{a, b}));
  EXPECT_EQ(Elems(d), (std::vector<UL>{red, W("blue")}));
}

TEST_F(QueryWords, NumberPairedWithAnAnswer) {
  std::vector<double> s = PlantSentinels({109147, 100708, 111715});
  SetLit(111917, kMatch);
  UL x = W("ax"), y = W("ay");
  UL answers = ListOf({x, y, x}), nums = NumRing({1, 2, 3});
  EXPECT_EQ(Call(19185, {(double)x, (double)answers, (double)nums}), 1) << "the first occurrence";
  EXPECT_EQ(Call(19185, {(double)y, (double)answers, (double)nums}), 2);
  EXPECT_EQ(Call(19185, {(double)W("absent"), (double)answers, (double)nums}), 3) << "the last cell";
  SetLit(100708, 10735);
  EXPECT_EQ(Call(19185, {(double)W("absent"), (double)answers, (double)nums}), s[2]);
  // a number ring shorter than the answers gives 0 past its end
  UL shortNums = NumRing({1});
  EXPECT_EQ(Call(19185, {(double)y, (double)answers, (double)shortNums}), 0);
  sfDelSubRings(nums);
  sfDelSubRings(shortNums);
}

TEST_F(QueryWords, PairFilterKeepsMatchingPairsAndFreesTheRest) {
  UL x = W("px"), y = W("py");
  UL answers = ListOf({x, y, x}), nums = NumRing({1, 2, 3});
  Call(19213, {(double)x, (double)answers, (double)nums}, Becomes(answers, 2) + Becomes(nums, 2) - kNumVar);
  EXPECT_EQ(Elems(answers), (std::vector<UL>{x, x}));
  EXPECT_EQ(Nums(nums), (std::vector<double>{1, 3}));
  UL nomatch = W("nomatch");
  UL a2 = ListOf({}), n2 = ListOf({});
  UL heads = LiveCells();
  sfApndVal(x, a2);
  sfApndVal(y, a2);
  sfApndNum(1, n2);
  sfApndNum(2, n2);
  Call(19213, {(double)nomatch, (double)a2, (double)n2}, Becomes(a2, 0) + Becomes(n2, 0) - 2 * kNumVar);
  EXPECT_TRUE(Elems(a2).empty());
  EXPECT_TRUE(Elems(n2).empty());
  EXPECT_EQ(LiveCells(), heads) << "the list cells and the numbers they held are freed";
  sfDelSubRings(nums);
}

TEST_F(QueryWords, AttributesUnderAParent) {
  SetLit(112911, 0);
  UL obj = W("qobj"), parent = W("qparent"), child = W("qchild"), other = W("qother"), skipped = W("qskipped");
  Put(child, 100606, parent);
  Put(skipped, 100606, parent);
  Put(skipped, 112901, W("hiddenkind"));
  SetLit(112911, W("hiddenkind"));
  Put(obj, child, W("v1"));
  Put(obj, other, W("v2"));
  Put(obj, skipped, W("v3"));
  UL c = ListOf({});
  Call(19195, {(double)obj, (double)parent, (double)c}, Becomes(c, 1));
  EXPECT_EQ(Elems(c), (std::vector<UL>{child}));
  UL c2 = ListOf({}), d2 = ListOf({});
  Call(19205, {(double)parent, (double)W("v1"), (double)c2, (double)d2}, Becomes(c2, 1) + Becomes(d2, 1));
  EXPECT_EQ(Elems(c2), (std::vector<UL>{obj}));
  EXPECT_EQ(Elems(d2), (std::vector<UL>{child}));
  Call(19205, {(double)parent, 7.0e6 + 1, (double)c2, (double)d2}, Becomes(c2, 0) + Becomes(d2, 0));
  EXPECT_TRUE(Elems(c2).empty());
  EXPECT_TRUE(Elems(d2).empty());
}

// A fact record: (r, 105040, 114913) and its object, attribute, value and
// number.
struct Fact {
  UL r, o, a, v;
  double n;
};

TEST_F(QueryWords, FactRecordsAnswerTheOpenPosition) {
  PlantSentinels({114773, 114923, 114998, 115068});
  PlantRing(114913);
  StandIn passes(19144, [](const std::vector<double>&) {
    oifret = 1;
    return 0.0;
  });
  UL o = W("tom"), a = W("likes"), v = W("fish");
  const Fact facts[] = {{W("f1"), o, a, v, 7}, {W("f2"), W("ann"), a, v, 8}};
  for (const Fact& f : facts) {
    Put(f.r, 105040, 114913);
    Put(f.r, 100126, f.o);
    Put(f.r, 100606, f.a);
    Put(f.r, 100881, f.v);
    PutNum(f.r, 99258, f.n);
  }
  UL notFact = W("f3");  // not of the fact-record class: never answers
  Put(notFact, 105040, W("other"));
  Put(notFact, 100126, W("bob"));
  Put(notFact, 100606, a);
  Put(notFact, 100881, v);
  UL e = ListOf({}), f = ListOf({});
  Call(19251, {1, 5, (double)a, (double)v, (double)e, (double)f}, Becomes(e, 2) + Becomes(f, 2) + 2 * kNumVar);
  EXPECT_EQ(Elems(e), (std::vector<UL>{o, W("ann")}));
  EXPECT_EQ(Nums(f), (std::vector<double>{7, 8}));
  sfDelSubRings(f);
  sfClearRing(e);
  sfClearRing(f);
  Call(19251, {1, (double)o, (double)a, 5, (double)e, (double)f}, Becomes(e, 1) + Becomes(f, 1) + kNumVar);
  EXPECT_EQ(Elems(e), (std::vector<UL>{v}));
  EXPECT_EQ(Nums(f), (std::vector<double>{7}));
  sfDelSubRings(f);
}

TEST_F(QueryWords, MarkedAttributeWordAddsANumberWithoutAnAnswer) {
  PlantSentinels({112911});
  SetLit(110492, 0);
  SetLit(111817, 0.75);
  SetLit(111100, 1);  // the mark test's condition word when the mark is there
  SetLit(110369, 0);
  StandIn table(19144, 1.0);
  UL b = W("mb"), parent = W("mparent"), x = W("mattr");
  Put(x, 100606, parent);
  Put(x, 112159, 112159);
  Put(b, x, W("mval"));
  UL e = ListOf({}), f = ListOf({});
  Call(19236, {1, (double)b, (double)parent, 5, (double)e, (double)f}, Becomes(e, 0) + Becomes(f, 1) + kNumVar);
  EXPECT_TRUE(Elems(e).empty()) << "the query hook answers nothing";
  EXPECT_EQ(Nums(f), (std::vector<double>{0.75}));
  sfDelSubRings(f);
}

TEST_F(QueryWords, WideningAddsTheHolderWithTheSameNumber) {
  PlantSentinels({109147, 100708});
  SetLit(115992, 0);
  SetLit(111917, kMatch);
  UL v = W("wv"), h = W("wh"), lone = W("wlone");
  Put(h, 116034, v);
  UL a = ListOf({lone, v}), b = NumRing({1, 2});
  Call(19268, {(double)a, (double)b}, Becomes(a, 3) + Becomes(b, 3) + kNumVar);
  EXPECT_EQ(Elems(a), (std::vector<UL>{lone, v, h}));
  EXPECT_EQ(Nums(b), (std::vector<double>{1, 2, 2}));
  // the second pass of sf19278 also widens what its first pass added
  SetLit(114185, 0);
  SetLit(113965, 0);
  UL g = W("wg"), k = W("wk");
  Put(g, 115575, v);
  Put(k, 115625, g);
  UL a2 = ListOf({v}), b2 = NumRing({5});
  Call(19278, {(double)a2, (double)b2}, Becomes(a2, 3) + Becomes(b2, 3) + 2 * kNumVar);
  EXPECT_EQ(Elems(a2), (std::vector<UL>{v, g, k}));
  EXPECT_EQ(Nums(b2), (std::vector<double>{5, 5, 5}));
  sfDelSubRings(b);
  sfDelSubRings(b2);
}

TEST_F(QueryWords, MembersOnADiamondAndACycle) {
  PlantSentinels({115315});
  UL a = W("ma"), x = W("mx"), y = W("my"), z = W("mz");
  Put(a, 98266, x);
  Put(a, 98266, y);
  Put(x, 98266, z);
  Put(y, 98266, z);
  UL b = ListOf({});
  Call(19421, {(double)a, (double)b}, Becomes(b, 4));
  EXPECT_EQ(Elems(b), (std::vector<UL>{a, x, y, z}));
  UL p = W("cp"), q = W("cq");
  PlantChain(98266, {p, q, p});
  Call(19413, {(double)p, (double)b}, Becomes(b, 2));
  EXPECT_EQ(Elems(b), (std::vector<UL>{q, p}));
  Call(19413, {(double)W("lonely"), (double)b}, Becomes(b, 0));
  EXPECT_TRUE(Elems(b).empty());
}

TEST_F(QueryWords, HoldersOfEveryPair) {
  SetLit(114441, 0);
  SetLit(114666, 0);  // the first pair starts the set, the others narrow it
  SetLit(114791, 0);
  UL o1 = W("o1"), o2 = W("o2"), col = W("col"), size = W("size");
  Put(o1, col, W("red"));
  Put(o2, col, W("red"));
  Put(o1, size, W("big"));
  UL alias = W("alias");
  Put(alias, 116034, o1);
  UL b = ListOf({});
  Call(19306, {(double)ListOf({col, W("red")}), (double)b}, Becomes(b, 2));
  EXPECT_EQ(Elems(b), (std::vector<UL>{alias, o2})) << "o1 is given as its first 116034 holder";
  Call(19306, {(double)ListOf({col, W("red"), size, W("big")}), (double)b}, Becomes(b, 1));
  EXPECT_EQ(Elems(b), (std::vector<UL>{alias}));
  Call(19306, {(double)ListOf({}), (double)b}, Becomes(b, 0));
  EXPECT_TRUE(Elems(b).empty());
}

TEST_F(QueryWords, CommonPairCountDividesThroughTheLibrary) {
  StandIn pairs(19375, FillsAnsweringRing(3, {1, 2, 3, 4}));
  SetLit(114145, 2);
  EXPECT_EQ(Call(19436, {1, 2, 3}), 2);
  SetLit(114145, 0);
  EXPECT_EQ(Call(19436, {1, 2, 3}), 1e11);
  EXPECT_TRUE(Drawn("ErDiv0 "));
}

TEST_F(QueryWords, SimilarObjectsNeverListTheObjectItself) {
  UL b = W("sb"), o1 = W("s1"), o2 = W("s2");
  StandIn pairs(19367, FillsAnsweringRing(2, {W("k1"), W("v1"), W("k2"), W("v2")}));
  StandIn query(19284, FillsAnsweringRing(4, {b, o1, o2, o1}));
  StandIn count(19436, [&](const std::vector<double>& args) { return (UL)args[2] == o1 ? 3.0 : 1.0; });
  UL d = ListOf({});
  Call(19384, {1, (double)b, 2, (double)d}, Becomes(d, 1));
  EXPECT_EQ(Elems(d), (std::vector<UL>{o1}));
  EXPECT_EQ(count.Calls(), 2u) << "o1 and o2, each once";
}

TEST_F(QueryWords, GeneralizationWithoutOthersStoresNothing) {
  std::vector<double> s = PlantSentinels({118540});
  StandIn common(19375, FillsAnsweringRing(3, {}));
  StandIn holders(19392, FillsAnsweringRing(2, {}));
  PlantRing(99492, true);
  UL b = W("gb"), c = W("gc"), o = W("go"), tied = W("gtied");
  UL before = LiveCells();
  EXPECT_EQ(Call(19454, {1, (double)b, (double)c}), s[0]);
  EXPECT_EQ(LiveCells(), before);
  // with a third object: a class object of b, c and it, holding the pairs
  Put(tied, 116034, b);
  StandIn common2(19375, FillsAnsweringRing(3, {W("colour"), W("red")}));
  StandIn holders2(19392, FillsAnsweringRing(2, {b, o, tied, c}));
  // the class object N1 and the pair object N2, N1's link to N2 and its
  // three members b, c and o under 98266, and the pair stored on N2 under
  // the word colour (an attribute that is a ring)
  const long kept = 2 * kNewObject + kTriple + kTriple + 2 * (kTriple - 1) + kTriple + kAtrLink;
  double n1 = Call(19454, {1, (double)b, (double)c}, kept);
  ASSERT_NE(n1, s[0]);
  UL N1 = CodeOf(n1);
  EXPECT_EQ(sfTripleHolds(N1, 98266, o), 1);
  EXPECT_EQ(sfTripleHolds(N1, 98266, tied), 0) << "an object tied to b is no other member";
  UL N2 = CodeOf(Checked([&] {
    to = N1;
    ta = 116034;
    tv = oque;
    oTP();
    return otq3ed();
  }));
  EXPECT_EQ(sfTripleHolds(N2, W("colour"), W("red")), 1);
}

TEST_F(QueryWords, RelationTestIsAFirstMatchWalk) {
  SetLit(120038, kMatch);
  UL p = W("rp"), q = W("rq");
  StandIn query(19284, FillsAnsweringRing(4, {p, q}));
  EXPECT_EQ(Call(19469, {1, 2, 3, (double)q}), 10750) << "a match ends the walk";
  EXPECT_EQ(oifret, 10750u);
  EXPECT_EQ(Call(19469, {1, 2, 3, (double)W("none")}), 10735) << "back at the head";
  EXPECT_EQ(oifret, 10735u);
}

TEST_F(QueryWords, FactRecordsOfADescription) {
  std::vector<double> s = PlantSentinels({120074, 118194});
  SetLit(120515, 1);
  SetLit(119871, 1);
  SetLit(120091, 2);
  PlantRing(114913);
  StandIn passes(19136, [](const std::vector<double>& args) { return args[0]; });
  UL r1 = W("fr1"), r2 = W("fr2"), col = W("fcol"), size = W("fsize");
  for (UL r : {r1, r2}) {
    Put(r, 105040, 114913);
    Put(r, col, W("red"));
  }
  Put(r1, size, W("big"));
  Put(W("notrecord"), col, W("red"));
  UL c = ListOf({});
  Call(19491, {1, (double)ListOf({col, W("red"), size, W("big")}), (double)c}, Becomes(c, 1));
  EXPECT_EQ(Elems(c), (std::vector<UL>{r1}));
  Call(19491, {1, (double)ListOf({col, W("red")}), (double)c}, Becomes(c, 2));
  EXPECT_EQ(Elems(c), (std::vector<UL>{r1, r2}));
  Call(19491, {1, (double)ListOf({}), (double)c}, Becomes(c, 0));
  EXPECT_TRUE(Elems(c).empty()) << "an empty description finds no record";
}

TEST_F(QueryWords, PointingObjectsInStep) {
  SetLit(122674, 0);
  UL rec = W("prec"), o = W("pobj");
  StandIn records(19521, FillsAnsweringRing(2, {rec}));
  Put(o, 97837, rec);
  Put(o, 93853, W("pv1"));
  Put(o, 93853, W("pv2"));
  UL d = ListOf({}), e = ListOf({W("old")});
  Call(19535, {1, 2, 0, (double)d, (double)e}, Becomes(d, 2) + Becomes(e, 2));
  EXPECT_EQ(Elems(d), (std::vector<UL>{W("pv1"), W("pv2")}));
  EXPECT_EQ(Elems(e), (std::vector<UL>{o, o})) << "one element of e for every element of d";
}

TEST_F(QueryWords, LinkClimbs) {
  std::vector<double> s = PlantSentinels({122179, 118719, 121698, 121592});
  SetLit(122179, 0);
  UL top = W("ltop"), mid = W("lmid"), low = W("llow"), atr = W("lattr");
  PlantChain(104685, {top, mid, low});
  Put(top, atr, W("here"));
  EXPECT_EQ(Call(19581, {(double)low, (double)atr}), top);
  Put(low, atr, W("own"));
  EXPECT_EQ(Call(19581, {(double)low, (double)atr}), low) << "its own value before the mark test";
  Put(mid, 104140, 104140);
  EXPECT_EQ(Call(19581, {(double)mid, (double)W("noattr")}), s[1]);
  UL p = W("lp"), q = W("lq");
  PlantChain(104685, {p, q, p});
  EXPECT_EQ(Call(19581, {(double)p, (double)atr}), s[3]) << "a cycle ends the climb as the top does";
  EXPECT_TRUE(Drawn("Er.LinkClimbOvr"));
}

TEST_F(QueryWords, NoObjectChosenGivesTheRefusal) {
  std::vector<double> s = PlantSentinels({121065, 121542, 120198, 122313});
  StandIn border(18718, FillsAnsweringRing(1, {}));
  EXPECT_EQ(Call(19627, {(double)W("nothing")}), s[3]);
  // greatest number at position [118097], above the start [10528]
  SetLit(118097, 1);
  UL o1 = W("n1"), o2 = W("n2");
  PutNum(o1, 108520, 20000);
  PutNum(o2, 108520, 30000);
  EXPECT_EQ(Call(19588, {(double)ListOf({o1, o2})}), o2);
  EXPECT_EQ(Call(19588, {(double)ListOf({})}), 0) << "no object: none";
}

TEST_F(QueryWords, NumberListMeasures) {
  for (UL c : {123641u, 123687u}) SetLit(c, 1);
  for (UL c : {117068u, 123541u}) SetLit(c, 2);
  for (UL c : {123418u, 123599u}) SetLit(c, 3);
  UL a = W("pa"), b = W("pb");
  for (double x : {1.0, 2.0, 3.0}) PutNum(a, 108520, x);
  for (double x : {4.0, 6.0, 3.0}) PutNum(b, 108520, x);
  EXPECT_EQ(Call(19561, {(double)a, (double)b, 0}), 5);
  EXPECT_EQ(Call(19561, {(double)a, (double)W("nolist"), 0}), std::sqrt(14.0)) << "from the origin";
  SetLit(120169, 2);
  SetLit(118395, 2);
  UL d = ListOf({});
  Call(19554, {(double)a, 0, 0, (double)d}, Becomes(d, 1) + kNumVar);
  EXPECT_EQ(Nums(d), (std::vector<double>{2}));
  sfDelSubRings(d);
}

TEST_F(QueryWords, RecordCopiesAndGroups) {
  SetLit(121991, 0);
  std::vector<double> thirteen;
  const UL cells[13] = {123910, 122188, 122065, 121933, 120245, 121810, 121336,
                        122599, 123744, 120173, 121495, 122545, 122023};
  for (int i = 0; i < 13; i++) SetLit(cells[i], i + 1);
  UL src = W("src"), cls = W("cls");
  Put(src, 123430, cls);
  Put(src, 103376, W("s1"));
  Put(src, 103376, W("s2"));
  PutNum(src, 108520, 4.5);
  UL grp = W("grp");
  Put(grp, 100696, src);
  StandIn relink(19603, 0.0);
  // G with its mark (a bare code); the part q with its link from G and its
  // mark; what sf19610 copies onto q: the class (a word), the 93698 value
  // (0, a bare code), the two list values and the number list of one number;
  // the thirteen values of sf19661 under one attribute, the codes 1 to 13 of
  // the store's fixed words (rings, so each value cell has its back-link);
  // and the two new objects W1 and W2 with their links from G
  const long copied = kTriple + kBare + kTriple + (kTriple - 1) + kNumTriple;
  const long fixedWords = 1 + 13 * (kTriple - 1);
  const long kept = (kNewObject + kBare) + (kNewObject + kTriple + kBare) + copied + fixedWords +
                    2 * (kNewObject + kTriple);
  double g = Call(19668, {(double)grp}, kept);
  UL G = CodeOf(g);
  EXPECT_EQ(sfTripleHolds(G, 121540, 121540), 1);
  to = G;
  ta = 106226;
  tv = oque;
  oTP();
  UL part = CodeOf(otq3ed());
  ASSERT_NE(part, 0u);
  EXPECT_EQ(sfTripleHolds(part, 98094, cls), 1);
  EXPECT_EQ(sfTripleHolds(part, 103376, W("s2")), 1) << "without a kind the list is copied";
  to = part;
  ta = 108531;
  tv = oque;
  oTP();
  tq3();
  EXPECT_EQ(Elems(u1h).size(), 13u);
  FreeTq3Rings();
  EXPECT_EQ(relink.Calls(), 1u);
}

// Words that only read the store leave no cell behind: their scratch rings,
// the number cells of their copies and the answer rings of their queries are
// all freed, on a store rich enough that every walk has something to walk.
class ReadOnlyWords : public QueryWords {
 public:
  void SetUp() override {
    QueryWords::SetUp();
    PlantRing(114913);
    UL a = W("likes"), v = W("fish");
    struct {
      const char *r, *o;
      double n;
    } const facts[] = {{"f1", "tom", 7}, {"f2", "ann", 8}};
    for (const auto& f : facts) {
      UL r = W(f.r);
      Put(r, 105040, 114913);
      Put(r, 100126, W(f.o));
      Put(r, 100606, a);
      Put(r, 100881, v);
      PutNum(r, 99258, f.n);
    }
    Put(W("tom"), a, v);
    Put(W("ann"), a, v);
    Put(W("tom"), W("size"), W("big"));
    Put(a, 100606, W("relation"));
    Put(W("alias"), 116034, W("tom"));
    Put(W("tom"), 115575, W("ann"));
    Put(W("grp"), 98266, W("tom"));
    Put(W("grp"), 98266, W("ann"));
    Put(W("ann"), 98266, W("tom"));
    PlantChain(104685, {W("top"), W("mid"), W("low")});
    Put(W("top"), 104140, 104140);
    Put(W("low"), 106226, W("tom"));
    Put(W("mid"), 100146, W("tom"));
    PutNum(W("tom"), 108520, 1);
    PutNum(W("tom"), 108520, 2);
    PutNum(W("ann"), 108520, 5);
    PutNum(W("tom"), 108531, 0.5);
    PutNum(W("ann"), 108526, 1);
    PlantRecord(W("rec"), {{W("colour"), W("red")}, {W("size"), W("big")}});
    Put(W("holder"), 97837, W("f1"));
    Put(W("holder"), 93853, W("f2"));
    for (UL c : {120169u, 118395u, 118097u, 123641u, 117068u, 123418u, 123687u, 123541u, 123599u}) SetLit(c, 1);
    SetLit(111917, kMatch);
  }
};

// Argument k of a case: a code, or one of the output rings.
constexpr double R1 = -1, R2 = -2, N1 = -3;

TEST_F(ReadOnlyWords, LeaveNoCellBehind) {
  StandIn border(18718, 0.0), above(19399, 0.0), up(19406, [](const std::vector<double>& args) {
    sfApndVal(args[0], args[1]);
    return args[1];
  });
  const double tom = W("tom"), ann = W("ann"), likes = W("likes"), fish = W("fish"), grp = W("grp");
  const double low = W("low"), rec = W("rec"), size = W("size"), big = W("big"), f1 = W("f1");
  struct Case {
    UL code;
    std::vector<double> args;
  };
  const Case kCases[] = {
      {18780, {rec, 102916, size}},
      {18962, {low, 106226, R1}},
      {18936, {low, (double)W("mid"), R1}},
      {18945, {low, (double)W("mid"), R1}},
      {18971, {low, (double)W("mid"), R1}},
      {18927, {f1, 94303, R1}},
      {18954, {tom, ann}},
      {19159, {R1, likes, fish}},
      {19169, {R1, likes, R1, R2}},
      {19178, {R1, N1}},
      {19195, {tom, (double)W("relation"), R1}},
      {19205, {(double)W("relation"), fish, R1, R2}},
      {19284, {1, 5, likes, fish, R1, N1}},
      {19284, {1, tom, 5, fish, R1, N1}},
      {19284, {1, tom, likes, 5, R1, N1}},
      {19291, {tom, R1}},
      {19298, {tom, ann, R1}},
      {19306, {R1, R2}},
      {19323, {tom, R1}},
      {19332, {tom, R1, R2}},
      {19343, {tom, R1}},
      {19353, {tom, R1}},
      {19360, {1, tom, R1}},
      {19367, {1, tom, R1}},
      {19375, {1, tom, ann, R1}},
      {19392, {1, R1, R2}},
      {19436, {1, tom, ann}},
      {19413, {grp, R1}},
      {19421, {grp, R1}},
      {19469, {1, tom, likes, fish}},
      {19477, {1, grp, likes, fish}},
      {19484, {1, grp, likes, 5, R1, 0}},
      {19491, {1, R1, R2}},
      {19498, {1, R1, likes, R2}},
      {19506, {1, R1, R2}},
      {19513, {1, R1, likes, R2}},
      {19521, {1, tom, R1}},
      {19528, {1, tom, R1}},
      {19535, {1, tom, 0, R1, R2}},
      {19541, {1, tom, 0, R1, R2}},
      {19384, {1, tom, 1, R1}},
      {19581, {low, 100146}},
      {19627, {low}},
      {19554, {tom, 0, 0, N1}},
      {19561, {tom, ann, 0}},
      {19588, {R1}},
      {19634, {tom, R1}},
      {18844, {rec, rec, size, R1}},
      {18859, {rec, rec, size, big, R1}},
      {19049, {tom, ann}},
      {19026, {tom}},
      {19003, {tom, ann, N1}},
  };
  for (const Case& c : kCases) {
    UL r1 = ListOf({}), r2 = ListOf({}), n1 = ListOf({});
    // rings given as input hold a description or objects
    sfApndVal(likes, r1);
    sfApndVal(fish, r1);
    sfApndVal(tom, r1);
    sfApndVal(ann, r1);
    WordMarks m = Marks();
    std::vector<double> args;
    for (double a : c.args) args.push_back(a == R1 ? r1 : a == R2 ? r2 : a == N1 ? n1 : a);
    // the cells are counted once the output rings hold the input again
    const CompiledEntry* e = FindCompiledWord(c.code);
    ASSERT_NE(e, nullptr) << c.code;
    ASSERT_EQ(args.size(), (size_t)e->arity) << e->name;
    for (size_t k = 0; k < args.size(); k++) osag[k] = args[k];
    sJumpAndDoSF(c.code);
    // what the word gave: the number cells of the number ring, and every
    // element of the output rings back to the four input elements
    sfDelSubRings(n1);
    sfClearRing(n1);
    sfClearRing(r2);
    sfClearRing(r1);
    sfApndVal(likes, r1);
    sfApndVal(fish, r1);
    sfApndVal(tom, r1);
    sfApndVal(ann, r1);
    EXPECT_TRUE(LeftAsFound(m)) << "sf" << c.code;
  }
}

TEST_F(QueryWords, BorderObjectsCanBeListedTwice) {
  std::vector<double> s = PlantSentinels({122594});
  SetLit(121969, 0);
  UL a = W("ba"), o1 = W("bo1"), o2 = W("bo2"), p2 = W("bp2");
  Put(a, 105040, W("block"));
  Put(o2, 104685, p2);
  Put(p2, 105040, W("block"));
  StandIn set(18718, FillsAnsweringRing(1, {o1, o2}));
  UL b = ListOf({});
  Call(19618, {(double)a, (double)b}, Becomes(b, 2));
  EXPECT_EQ(Elems(b), (std::vector<UL>{o1, o1})) << "o1 has no link: both tests hold; o2's link is of a's class";
}

TEST_F(QueryWords, RecordCopyTakesTheKindOrTheList) {
  SetLit(121991, 0);
  UL src = W("ksrc"), dst = W("kdst");
  Put(src, 98278, W("kind"));
  Put(src, 103376, W("l1"));
  // the class and the 93698 value (both 0 here, bare codes) and the kind
  Call(19610, {(double)src, (double)dst}, 2 * kBare + kTriple);
  EXPECT_EQ(sfTripleHolds(dst, 98278, W("kind")), 1);
  EXPECT_EQ(sfTripleHolds(dst, 103376, W("l1")), 0) << "with a kind the list is not copied";
}

TEST_F(QueryWords, MemberRelationTestsOneCombinationWithoutMembers) {
  PlantSentinels({115315});
  SetLit(119416, 1);
  SetLit(119441, kMatch);
  SetLit(119546, 10750);
  SetLit(119571, kMatch);
  SetLit(119636, 10750);
  SetLit(119696, kMatch);
  StandIn relation(19469, 1.0);
  EXPECT_EQ(Call(19477, {1, (double)W("rb"), (double)W("rc"), (double)W("rd")}), 10750);
  EXPECT_EQ(relation.Calls(), 1u);
  EXPECT_EQ(oifret, 10750u);
}

TEST_F(QueryWords, SharedRecordsNeverCountTheObjectItself) {
  std::vector<double> s = PlantSentinels({119515, 118889, 120235, 118977, 119133});
  SetLit(119515, 1);
  SetLit(119110, 1);
  UL b = W("sb"), r1 = W("sr1"), col = W("scol");
  Put(b, col, W("red"));
  StandIn mark(19313, 1.0);
  StandIn records(19506, FillsAnsweringRing(2, {b, r1}));
  UL c = ListOf({});
  EXPECT_EQ(Call(19521, {1, (double)b, (double)c}, Becomes(c, 1)), s[2]) << "one record other than b";
  EXPECT_EQ(oifret, CodeOf(s[1]));
  EXPECT_EQ(Elems(c), (std::vector<UL>{r1}));
}

TEST_F(QueryWords, AnalogyCarriesTheMissingPairs) {
  UL b = W("ab"), o = W("ao"), k1 = W("ak1"), v1 = W("av1"), k2 = W("ak2"), v2 = W("av2");
  StandIn similar(19384, FillsAnsweringRing(3, {b, o}));
  StandIn answered(19367, FillsAnsweringRing(2, {k1, v1, k2, v2}));
  StandIn common(19375, FillsAnsweringRing(3, {k1, v1}));
  StandIn newWord(19428, 0.0);
  Call(19444, {9, (double)b});
  ASSERT_EQ(newWord.Calls(), 1u) << "b itself is skipped; o lacks one pair";
  EXPECT_EQ(newWord.Args(0), (std::vector<double>{9, (double)o, (double)k2, (double)v2}));
}

TEST_F(QueryWords, NewAttributeWords) {
  UL b = W("nb"), parent = W("nparent"), v = W("nv");
  // n; b's value v under the new word n (an attribute that is a ring); n's
  // kind 7 (the code of a fixed word of the store, a ring), its parent and
  // its mark (a bare code)
  UL n = CodeOf(Call(19428, {7, (double)b, (double)parent, (double)v},
                     kNewObject + (kTriple + kAtrLink) + kTriple + kTriple + kBare));
  EXPECT_EQ(sfTripleHolds(b, n, v), 1);
  EXPECT_EQ(sfTripleHolds(n, 112901, 7), 1);
  EXPECT_EQ(sfTripleHolds(n, 100606, parent), 1);
  EXPECT_EQ(sfTripleHolds(n, 112159, 112159), 1);
  // the same without the mark; v's ring links back to b already, so b's
  // value v under m takes no second back-link in it
  UL m = CodeOf(Call(19547, {7, (double)b, (double)parent, (double)v}, kNewObject + (kBare + kAtrLink) + 2 * kTriple));
  EXPECT_EQ(sfTripleHolds(m, 100606, parent), 1);
  EXPECT_EQ(sfTripleHolds(m, 112159, 112159), 0);
}

TEST_F(QueryWords, GeneralizationOverSimilarObjectsKeepsTheLast) {
  std::vector<double> s = PlantSentinels({118540});
  UL b = W("gb"), o1 = W("go1"), o2 = W("go2");
  StandIn similar(19384, FillsAnsweringRing(3, {o1, b, o2}));
  StandIn general(19454, [&](const std::vector<double>& args) { return (UL)args[2] == o1 ? 111.0 : 222.0; });
  UL c = ListOf({W("old")});
  Call(19462, {1, (double)b, (double)c});
  EXPECT_EQ(Elems(c), (std::vector<UL>{222}));
  EXPECT_EQ(general.Calls(), 2u);
  StandIn none(19384, FillsAnsweringRing(3, {}));
  Call(19462, {1, (double)b, (double)c});
  EXPECT_EQ(Elems(c), (std::vector<UL>{CodeOf(s[0])})) << "no generalization made: the none value";
}

TEST_F(QueryWords, AnsweredPairsNeedExactlyOneAnswer) {
  SetLit(109253, 1);
  UL x1 = W("x1"), x2 = W("x2"), v = W("v"), w = W("w");
  StandIn candidates(19360, FillsAnsweringRing(2, {x1, x2}));
  StandIn query(19284, [&](const std::vector<double>& args) {
    sfApndVal(v, args[4]);
    if ((UL)args[2] == x2) sfApndVal(w, args[4]);
    return args[4];
  });
  UL c = ListOf({});
  Call(19367, {1, (double)W("obj"), (double)c}, Becomes(c, 2));
  EXPECT_EQ(Elems(c), (std::vector<UL>{x1, v}));
}

TEST_F(QueryWords, AttributesLiftedToTheirParents) {
  SetLit(115071, 1);
  SetLit(115614, 0);
  std::vector<double> s = PlantSentinels({116588, 115321});
  UL a = W("la"), keepKind = W("keepkind");
  SetLit(116588, keepKind);
  UL x1 = W("lx1"), x2 = W("lx2"), p2 = W("lp2"), x3 = W("lx3"), x4 = W("lx4"), p4 = W("lp4");
  Put(x1, 112901, keepKind);
  Put(x2, 100606, p2);
  Put(x3, 108587, 108587);  // marked: skipped
  Put(x4, 100606, p4);
  SetLit(115321, p4);
  for (UL x : {x1, x2, x3, x4}) Put(a, x, W("val"));
  UL b = ListOf({});
  Call(19323, {(double)a, (double)b}, Becomes(b, 2));
  EXPECT_EQ(Elems(b), (std::vector<UL>{x1, p2}));
}

TEST_F(QueryWords, CommonPairsOfTwoObjects) {
  UL a = W("ca"), b = W("cb"), col = W("ccol"), size = W("csize");
  Put(a, col, W("red"));
  Put(a, size, W("big"));
  Put(b, col, W("red"));
  Put(b, size, W("small"));
  StandIn above(19399, 0.0);
  UL c = ListOf({});
  Call(19298, {(double)a, (double)b, (double)c}, Becomes(c, 2));
  EXPECT_EQ(Elems(c), (std::vector<UL>{col, W("red")}));
  Call(19298, {(double)a, (double)a, (double)c}, Becomes(c, 4));
  EXPECT_EQ(Elems(c), (std::vector<UL>{col, W("red"), size, W("big")}));
}

TEST_F(QueryWords, AnswersOverMemberCombinationsOnce) {
  PlantSentinels({115315});
  UL grp = W("mgrp"), m1 = W("mm1"), m2 = W("mm2");
  Put(grp, 98266, m1);
  Put(grp, 98266, m2);
  StandIn query(19284, [](const std::vector<double>& args) {
    sfApndVal(W("answer"), args[4]);
    sfApndNum(1, args[5]);
    return args[4];
  });
  UL e = ListOf({W("old")});
  Call(19484, {1, (double)grp, (double)W("matr"), (double)W("mval"), (double)e, 0});
  EXPECT_EQ(query.Calls(), 3u) << "the group and its two members";
  EXPECT_EQ(Elems(e), (std::vector<UL>{W("answer")}));
}

TEST_F(QueryWords, RecordSearchWidenedToMembers) {
  PlantSentinels({115315, 119472, 119365});
  SetLit(118085, 1);
  SetLit(116775, 1);
  SetLit(116834, 2);
  PlantRing(114913);
  StandIn passes(19136, [](const std::vector<double>& args) { return args[0]; });
  UL x = W("wx"), x2 = W("wx2"), y = W("wy"), r1 = W("wr1"), r2 = W("wr2"), r3 = W("wr3");
  Put(x, 98266, x2);
  for (UL r : {r1, r2, r3}) Put(r, 105040, 114913);
  Put(r1, x, y);
  Put(r2, x2, y);
  Put(r3, W("wother"), y);
  UL c = ListOf({});
  Call(19506, {1, (double)ListOf({x, y}), (double)c}, Becomes(c, 2));
  EXPECT_EQ(Elems(c), (std::vector<UL>{r1, r2}));
}
}  // namespace query_words_test
