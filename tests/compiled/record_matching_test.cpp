// Record attribute matching: the value and attribute-class tests, the
// selected attributes of a record read through its derived copy, the value
// match through the collected dependants, the finer comparison, the record
// comparison that stops at the first mismatch, and the agreeing records of a
// kind with their owners.
#include <map>

#include "record_section_fixture.h"

namespace record_matching_test {

constexpr UL kEntries = 108930, kKind = 108574, kKind96 = 108596, kOwner = 208031, kMark = 108587;

class RecordMatching : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kKind, kKind96, kOwner, kMark, 98266, 165589, 211418});
    // the value test: a first value equal to [207672] (none) leaves 0, any
    // other 1; so a record with an entry list is read through a copy
    SetLit(207672, 0);
    SetLit(207828, 0);
    SetLit(207053, 1);
    hit_ = PlantSentinels({211863, 207143});
    // the plain form at every mode test
    g90695 = 0;
  }
  // A stand-in that leaves the condition word as its script says.
  static StandIn::Script Cond(std::function<bool(const std::vector<double>&)> f, double r = 0) {
    return [f, r](const std::vector<double>& a) {
      oifret = f(a) ? 1 : 0;
      return r;
    };
  }
  std::vector<double> hit_;
};

TEST_F(RecordMatching, ValueTestAndAttributeClass) {
  UL a = Obj(), b = W("colour");
  EXPECT_EQ(Call(24059, {(double)a, (double)b}), hit_[0]) << "no value";
  EXPECT_EQ(oifret, 0u);
  Put(a, b, W("red"));
  EXPECT_EQ(Call(24059, {(double)a, (double)b}), hit_[1]) << "a value";
  EXPECT_EQ(oifret, 1u);

  const std::vector<double> cls = PlantSentinels({205198, 209002});
  SetLit(211708, 1);
  SetLit(211563, 0);
  UL marked = W("secret");
  StandIn mark(19313, Cond([marked](const std::vector<double>& x) { return x[0] == marked; }));
  struct {
    UL x;
    bool record;
  } const kCases[] = {{kEntries, true}, {kKind, true}, {kKind96, true}, {marked, true}, {W("plain"), false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(24044, {(double)c.x}), c.record ? cls[0] : cls[1]) << c.x;
    EXPECT_EQ(oifret, c.record ? 1u : 0u) << c.x;
  }
}

TEST_F(RecordMatching, SelectedAttributesReadThroughTheDerivedCopy) {
  SetLit(211708, 1);
  SetLit(211563, 0);
  UL marked = W("secret"), plain = W("plain"), other = W("other");
  StandIn mark(19313, Cond([marked](const std::vector<double>& x) { return x[0] == marked; }));
  UL a = Obj(), copy = Obj();
  Put(a, kKind, W("k"));
  Put(a, plain, W("v"));
  Put(copy, other, W("w"));
  Put(copy, marked, W("m"));
  Put(copy, kKind, W("k"));
  StandIn derive(21771, (double)copy);
  StandIn del(22037, 0.0);
  // without an entry list: a's own attributes
  UL b = ListOf({W("stale")});
  EXPECT_EQ(Call(24052, {(double)a, (double)b}), 1);
  EXPECT_EQ(Elems(b), (std::vector<UL>{kKind}));
  EXPECT_EQ(derive.Calls(), 0u);
  EXPECT_EQ(Call(24067, {(double)a, (double)plain}), (double)W("v"));
  // with one: the copy's attributes, in order, and the copy deleted
  Put(a, kEntries, Obj());
  EXPECT_EQ(Call(24052, {(double)a, (double)b}, 1), 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{marked, kKind}));
  ASSERT_EQ(del.Calls(), 1u);
  EXPECT_EQ(del.Args(0)[0], (double)copy);
  EXPECT_EQ(Call(24067, {(double)a, (double)other}), (double)W("w"));
  EXPECT_EQ(Call(24067, {(double)a, (double)plain}), 0.0) << "the copy has no such value";
  EXPECT_EQ(del.Calls(), 3u);
  // a record none of whose attributes is selected
  UL c = Obj();
  Put(c, plain, W("v"));
  EXPECT_EQ(Call(24052, {(double)c, (double)b}, -2), 0);
  EXPECT_TRUE(Elems(b).empty());
}

TEST_F(RecordMatching, ValueMatchThroughTheCollectedObjects) {
  SetLit(210592, 1);
  SetLit(210179, 22);
  SetLit(209917, 0);
  SetLit(209792, 11);
  UL a = W("a"), dep = W("dep"), far = W("far");
  StandIn collect(19406, [&](const std::vector<double>& x) {
    sfClearRing(x[1]);
    sfApndVal(x[0], x[1]);
    if (x[0] == a) sfApndVal(dep, x[1]);
    return x[1];
  });
  struct {
    UL b;
    double want;
  } const kCases[] = {{a, 11}, {dep, 11}, {far, 22}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(24076, {(double)a, (double)c.b}), c.want) << c.b;
    EXPECT_EQ(oifret, c.want == 11 ? 1u : 0u);
  }
}

TEST_F(RecordMatching, FinerComparisonByAttribute) {
  UL scaleAtr = W("scaleatr"), num = W("numatr"), exact = W("exactatr"), plain = W("plainatr");
  SetLit(225174, scaleAtr);
  sfDeclNumAtr(num);
  const std::vector<double> s =
      PlantSentinels({225224, 225491, 225510, 225522, 225532, 225542});
  SetLit(225199, 1);
  SetLit(225484, 0);
  SetLit(225497, 1);
  SetLit(225515, 0);
  SetLit(225527, 1);
  SetLit(225537, 0);
  UL scale = W("tall"), v = W("v"), w = W("w");
  StandIn isScale(24841, Cond([scale](const std::vector<double>& x) { return x[0] == scale; }));
  StandIn window(24849, 1.0);
  StandIn isExact(24817, Cond([exact](const std::vector<double>& x) { return x[0] == exact; }));
  // the relation holds for (v, v) under relation word 7 only
  StandIn relate(24825, Cond([v](const std::vector<double>& x) { return x[0] == v && x[1] == v && x[2] == 7; }));
  struct {
    UL a;
    double b, c, x, want;
    const char* what;
  } const kCases[] = {
      {scaleAtr, (double)scale, (double)v, 7, 1.0, "a scale word: the window's flag"},
      {scaleAtr, (double)v, (double)v, 7, s[0], "the relation holds"},
      {scaleAtr, (double)v, (double)v, 8, s[1], "another relation word"},
      {num, 2.4, 1.6, 7, s[2], "a number attribute compares rounded values"},
      {num, 2.4, 3.0, 7, s[3], "unequal numbers"},
      {exact, (double)v, (double)v, 8, s[2], "a number name compares by equality, not the relation"},
      {plain, (double)v, (double)v, 7, s[4], "a plain attribute: the relation holds"},
      {plain, (double)v, (double)w, 7, s[5], "a plain attribute: it does not"},
      {plain, (double)scale, (double)v, 7, 1.0, "a plain attribute with a scale word"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(24782, {(double)c.a, c.b, c.c, c.x}), c.want) << c.what;
}

TEST_F(RecordMatching, ComparisonStopsAtTheFirstMismatch) {
  SetLit(211843, 5);
  SetLit(209047, 9);
  SetLit(211598, 9);
  SetLit(211008, 9);
  SetLit(209922, 1);
  SetLit(210933, 0);
  PlantWord(209422, "RecordMismatch");
  UL a = Obj(), c = Obj(), x1 = W("x1"), x2 = W("x2"), x3 = W("x3");
  StandIn read(24067, [&](const std::vector<double>& v) { return v[1] == x2 && v[0] == c ? 99.0 : v[1]; });
  StandIn match(24076, [](const std::vector<double>& v) { return v[0] == v[1] ? 1.0 : 0.0; });
  StandIn guard(24892, 1.0);
  UL B = ListOf({x1, x2, x3});
  EXPECT_EQ(Call(24086, {(double)a, (double)B, (double)c}), 9);
  EXPECT_EQ(oifret, 9u);
  EXPECT_EQ(read.Calls(), 4u) << "nothing is read after the mismatch";
  EXPECT_TRUE(Drawn("RecordMismatch"));
  // all equal: the start flag
  UL B2 = ListOf({x1, x3});
  EXPECT_EQ(Call(24086, {(double)a, (double)B2, (double)c}), 5);
  // the fine mode compares through sf24782 with relation word 211418
  g90695 = 3;
  StandIn fine(24782, 0.0);
  SetLit(211008, 7);
  SetLit(209047, 7);
  EXPECT_EQ(Call(24086, {(double)a, (double)B2, (double)c}), 7);
  ASSERT_EQ(fine.Calls(), 1u);
  EXPECT_EQ(fine.Args(0)[3], 211418);
  EXPECT_EQ(match.Calls(), 4u) << "the plain match is not asked in the fine mode";
}

TEST_F(RecordMatching, AgreeingRecordsOfTheKind) {
  SetLit(211828, 0);
  SetLit(209227, 0);
  SetLit(207706, 1);
  SetLit(210767, 1);
  SetLit(211467, 1);
  StandIn guard(24892, 0.0);
  UL k = W("kind"), p = W("p"), q = W("q"), r = W("r"), s = W("s");
  UL a = Obj(), y1 = Obj(), y2 = Obj(), y3 = Obj(), other = Obj();
  for (UL x : {a, y1, y2, y3}) Put(x, kKind, k);
  Put(other, kKind, W("kind2"));
  std::map<UL, std::vector<UL>> atrs = {{a, {p, q}}, {y1, {p}}, {y2, {p, q, r}}, {y3, {p, s}}};
  StandIn select(24052, [&](const std::vector<double>& x) {
    sfClearRing(x[1]);
    for (UL t : atrs[CodeOf(x[0])]) sfApndVal(t, x[1]);
    return (double)atrs[CodeOf(x[0])].size();
  });
  StandIn compare(24086, 1.0);
  UL C = ListOf({W("stale")});
  Call(24107, {(double)a, 0, (double)C}, 1);
  EXPECT_EQ(Elems(C), (std::vector<UL>{a, y1})) << "a itself, and y1 whose attributes are among a's";
  ASSERT_EQ(compare.Calls(), 2u);
  EXPECT_EQ(compare.Args(1)[2], (double)y1);
  // the filter keeps only records some object holds under 208031
  Put(Obj(), kOwner, y1);
  Call(24107, {(double)a, (double)kOwner, (double)C}, -1);
  EXPECT_EQ(Elems(C), (std::vector<UL>{y1}));
  // a comparison that does not agree keeps the candidate out
  StandIn disagree(24086, 2.0);
  Call(24107, {(double)a, (double)kOwner, (double)C}, -1);
  EXPECT_TRUE(Elems(C).empty());
  // no kind: nothing
  UL C2 = ListOf({W("stale")});
  Call(24107, {(double)Obj(), 0, (double)C2}, -1);
  EXPECT_TRUE(Elems(C2).empty());
}

TEST_F(RecordMatching, OwnersOfTheFirstAgreeingRecord) {
  const std::vector<double> none = PlantSentinels({212598, 213654});
  SetLit(210852, none[1]);
  SetLit(209508, none[0]);
  UL rec = Obj(), owner = Obj(), a = Obj(), b = Obj();
  Put(owner, kOwner, rec);
  StandIn agree(24107, [&](const std::vector<double>& x) {
    sfClearRing(x[2]);
    if (x[0] == b) sfApndVal(rec, x[2]);
    EXPECT_EQ(x[1], kOwner);
    return 0.0;
  });
  EXPECT_EQ(Call(24114, {(double)a}), none[0]) << "nothing agrees";
  EXPECT_EQ(Call(24114, {(double)b}), (double)owner);
  EXPECT_EQ(Call(24123, {(double)ListOf({})}), none[1]) << "an empty ring";
  EXPECT_EQ(Call(24123, {(double)ListOf({a, b, a})}), (double)owner);
  EXPECT_EQ(agree.Calls(), 4u) << "the walk ends at the first owner";
}

}  // namespace record_matching_test
