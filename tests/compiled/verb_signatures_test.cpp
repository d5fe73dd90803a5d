// Verb signature records: the writer, the exact test and the test on kinds
// alone (element, pattern, record, verb), and the finders of verbs by kind
// and by kind and value.
#include "binding_checks.h"

namespace verb_signatures_test {

class VerbSignatures : public BindingTest {
 public:
  UL K1 = 0, K2 = 0, K3 = 0, x1 = 0, x2 = 0, x3 = 0, x9 = 0;
  void SetUp() override {
    BindingTest::SetUp();
    K1 = W("vk1");
    K2 = W("vk2");
    K3 = W("vk3");
    x1 = W("vx1");
    x2 = W("vx2");
    x3 = W("vx3");
    x9 = W("vx9");
  }
  // An object of kind k and value x (an instance or an element).
  static UL KindValue(const char* name, UL k, UL x) {
    UL e = W(name);
    Put(e, 108574, k);
    Put(e, 145283, x);
    return e;
  }
  // A signature record of verb v with elements of the given kinds and values.
  static UL Sig(UL v, const char* name, std::initializer_list<std::pair<UL, UL>> kx) {
    UL s = W(name);
    Put(v, 146375, s);
    int k = 0;
    for (const auto& [kind, x] : kx) {
      UL y = KindValue((std::string(name) + "y" + std::to_string(k++)).c_str(), kind, x);
      Put(s, 143568, y);
    }
    return s;
  }
  static UL ElementOf(UL s, size_t k) { return ValuesOf(s, 143568).at(k); }
};

TEST_F(VerbSignatures, WriterCopiesEachInstance) {
  const UL v = W("vverb");
  UL p = ListOf({KindValue("ve1", K1, x1), KindValue("ve2", K2, x2)});
  // s under 146375 and a new ring under 149106; per instance an element
  // under 143568 with its kind and value
  const long head = 2 * kRecord + 2 * kTriple;
  const long elements = (kRecord + kTriple + 2 * kTriple) + (kRecord + kValue + 2 * kTriple);
  UL s = CodeOf(Call(20803, {(double)v, (double)p}, head + elements));
  EXPECT_EQ(ValuesOf(v, 146375), (std::vector<UL>{s}));
  UL own = First(s, 149106);
  ASSERT_NE(own, 0u);
  EXPECT_EQ(Elems(own), (std::vector<UL>{s})) << "a new ring: only its back-link to s";
  std::vector<UL> ys = ValuesOf(s, 143568);
  ASSERT_EQ(ys.size(), 2u);
  EXPECT_EQ(First(ys[0], 108574), K1);
  EXPECT_EQ(First(ys[0], 145283), x1);
  EXPECT_EQ(First(ys[1], 108574), K2);
  EXPECT_EQ(First(ys[1], 145283), x2);
  EXPECT_EQ(Call(20567, {(double)s}), 2);
  // an empty pattern: a record with only its own ring; one more, none replaced
  UL s2 = CodeOf(Call(20803, {(double)v, (double)ListOf({})}, 2 * kRecord + kValue + kTriple));
  EXPECT_EQ(ValuesOf(v, 146375), (std::vector<UL>{s, s2}));
  EXPECT_EQ(Call(20567, {(double)s2}), 0);
}

TEST_F(VerbSignatures, ExactTestsFromElementToVerb) {
  const std::vector<double> early = PlantSentinels({143589, 145858, 142668, 145906, 142252, 145938});
  const std::vector<double> pat = PlantSentinels({146855, 146850});
  const std::vector<double> rec = PlantSentinels({142750, 141348, 142724, 146045, 145446, 144727});
  SetLit(141764, W("vnorec"));
  SetLit(146031, W("vnokind"));
  SetLit(141668, W("vnoval"));
  // an element with the kind and value sets the flag to 1
  SetLit(141114, 0);
  SetLit(146115, 1);
  SetLit(145452, 1);
  SetLit(142706, 1);
  SetLit(146026, 5);
  SetLit(145901, 0);
  // a pattern passes while every instance passes
  SetLit(146843, 0);
  SetLit(146861, 1);
  SetLit(146867, 0);
  SetLit(146872, 0);
  SetLit(146879, 0);
  SetLit(142790, 0);
  // a verb passes when one of its records gives the same-count answer
  SetLit(146425, 0);
  SetLit(146550, 1);
  SetLit(142480, rec[2]);
  SetLit(146222, 1);
  StandIn guard(24892, 1.0);
  g90695 = 0;  // the plain form
  const UL v = W("vv"), other = W("vother");
  const UL s3 = Sig(v, "vs3", {{K1, x1}, {K2, x2}, {K3, x3}});
  const UL s2 = Sig(v, "vs2", {{K1, x1}, {K2, x2}});
  const UL sWrong = Sig(other, "vsw", {{K1, x1}, {K2, x9}});
  UL p = ListOf({KindValue("vi1", K1, x1), KindValue("vi2", K2, x2)});
  UL empty = ListOf({});

  struct Case {
    UL code;
    std::vector<double> args;
    double want, cond;
    const char* what;
  };
  const Case kCases[] = {
      {20576, {(double)s2, (double)K2, (double)x2}, 1, 1, "an element with the kind and value"},
      {20576, {(double)s2, (double)K2, (double)x1}, 0, 0, "the kind without the value"},
      {20576, {(double)W("vnorec"), (double)K1, (double)x1}, early[0], early[1], "no record"},
      {20576, {(double)s2, (double)W("vnokind"), (double)W("vnoval")}, early[2], early[3], "no kind first"},
      {20576, {(double)s2, (double)K1, (double)W("vnoval")}, early[4], early[5], "no value"},
      {20585, {(double)s2, (double)p}, 1, 1, "every instance has its element"},
      {20585, {(double)sWrong, (double)p}, 0, 0, "an instance without its element"},
      {20585, {(double)s2, (double)empty}, pat[0], pat[1], "an empty pattern"},
      {20595, {(double)s2, (double)p}, rec[2], rec[3], "exactly"},
      {20595, {(double)s3, (double)p}, rec[4], rec[5], "a record with more elements"},
      {20595, {(double)sWrong, (double)p}, rec[0], rec[1], "a miss"},
      {20604, {(double)v, (double)p}, 1, 1, "the verb's second record matches"},
      {20604, {(double)other, (double)p}, 0, 0, "no record of the verb matches"},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(k.code, k.args), k.want) << k.code << ": " << k.what;
    EXPECT_EQ(oifret, CodeOf(k.cond)) << k.code << ": " << k.what;
  }
  StandIn element(20576, 1.0);
  EXPECT_EQ(Call(20585, {(double)s2, (double)empty}), pat[0]);
  EXPECT_EQ(element.Calls(), 0u) << "an empty pattern is answered without looking at the record";
}

TEST_F(VerbSignatures, ExactElementTestInTheFinerForm) {
  SetLit(141114, 0);
  SetLit(146115, 1);
  SetLit(145452, 3);
  SetLit(142706, 4);
  SetLit(146026, 5);
  SetLit(145901, 6);
  const UL s = Sig(W("vfv"), "vfs", {{K1, x9}, {K2, x2}});
  StandIn guard(24892, 1.0);
  StandIn near(24773, [&](const std::vector<double>& a) { return a[1] == x9 && a[2] == x1 ? 1.0 : 0.0; });
  g90695 = 5;
  EXPECT_EQ(Call(20576, {(double)s, (double)K1, (double)x1}), 4) << "a near value under the same kind";
  ASSERT_EQ(near.Calls(), 1u) << "asked only for an element of the kind";
  EXPECT_EQ(near.Args(0), (std::vector<double>{(double)K1, (double)x9, (double)x1}));
  EXPECT_EQ(guard.Args(0)[0], 6);
  g90695 = 4;
  EXPECT_EQ(Call(20576, {(double)s, (double)K2, (double)x2}), 3) << "below the level: the plain test";
  EXPECT_EQ(near.Calls(), 1u);
  g90695 = 0;
}

TEST_F(VerbSignatures, KindTestsFromElementToVerb) {
  const std::vector<double> early = PlantSentinels({146729, 146704, 146663, 146638});
  const std::vector<double> rec = PlantSentinels({147239, 147234, 147257, 147244, 147272, 147267});
  SetLit(143277, W("vnokind"));
  SetLit(146794, 0);
  SetLit(141395, 1);
  SetLit(143176, 1);
  SetLit(146613, 0);
  SetLit(146728, 1);
  SetLit(146763, 0);
  SetLit(146788, 0);
  SetLit(147062, 0);
  SetLit(146297, 0);
  SetLit(147278, 0);
  SetLit(143563, 1);
  SetLit(146646, rec[2]);
  SetLit(146772, 1);
  const UL v = W("vkv"), other = W("vkother");
  const UL s2 = Sig(v, "vks2", {{K1, x9}, {K2, x9}});
  const UL s3 = Sig(other, "vks3", {{K1, x1}, {K3, x3}});
  UL p = ListOf({KindValue("vki1", K1, x1), KindValue("vki2", K2, x2)});
  struct Case {
    UL code;
    std::vector<double> args;
    double want, cond;
    const char* what;
  };
  const Case kCases[] = {
      {20612, {(double)s2, (double)K2}, 1, 1, "an element of the kind, whatever its value"},
      {20612, {(double)s2, (double)K3}, 0, 0, "no element of the kind"},
      {20612, {(double)s2, (double)W("vnokind")}, early[0], early[1], "no kind"},
      {20621, {(double)s2, (double)p}, 1, 1, "every kind of the pattern"},
      {20621, {(double)s3, (double)p}, 0, 0, "a kind missing"},
      {20621, {(double)s2, (double)ListOf({})}, early[2], early[3], "an empty pattern"},
      {20630, {(double)s2, (double)p}, rec[2], rec[3], "the kinds, as many as the instances"},
      {20630, {(double)s3, (double)p}, rec[0], rec[1], "a miss"},
      {20639, {(double)v, (double)p}, 1, 1, "the verb's record"},
      {20639, {(double)other, (double)p}, 0, 0, "no record of the verb"},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(k.code, k.args), k.want) << k.code << ": " << k.what;
    EXPECT_EQ(oifret, CodeOf(k.cond)) << k.code << ": " << k.what;
  }
  StandIn element(20612, 1.0);
  EXPECT_EQ(Call(20621, {(double)s2, (double)ListOf({})}), early[2]);
  EXPECT_EQ(element.Calls(), 0u) << "an empty pattern is answered without looking at the record";
}

TEST_F(VerbSignatures, RecordsCommonToTheElements) {
  SetLit(147452, 0);
  SetLit(10289, 1);
  SetLit(147466, 1);
  const UL y1 = W("cy1"), y2 = W("cy2"), s1 = W("cs1"), s2 = W("cs2"), s3 = W("cs3");
  Put(s1, 143568, y1);
  Put(s2, 143568, y1);
  Put(s2, 143568, y2);
  Put(s3, 143568, y2);
  UL o = ListOf({W("stale")});
  Call(20647, {(double)ListOf({y1, y2}), (double)o}, Becomes(o, 1));
  EXPECT_EQ(Elems(o), (std::vector<UL>{s2}));
  Call(20647, {(double)ListOf({y2}), (double)o}, Becomes(o, 2));
  EXPECT_EQ(Elems(o), (std::vector<UL>{s2, s3}));
  Call(20647, {(double)ListOf({}), (double)o}, Becomes(o, 0));
  EXPECT_TRUE(Elems(o).empty());
}

TEST_F(VerbSignatures, VerbsFoundByKindOfTheLastInstance) {
  SetLit(147452, 0);
  SetLit(10289, 1);
  SetLit(147466, 1);
  SetLit(147653, W("vnokind"));
  SetLit(147692, 0);
  PlantWord(147673, "PatternKindMissing");
  PlantWord(147683, "KindAlone");
  const UL v1 = W("fv1"), v3 = W("fv3");
  Sig(v1, "fs1", {{K1, x1}});
  Sig(v3, "fs3", {{K2, x2}});
  UL o = ListOf({W("stale")});
  Call(20656, {(double)ListOf({KindValue("fi1", K1, x9)}), (double)o}, Becomes(o, 1));
  EXPECT_EQ(Elems(o), (std::vector<UL>{v1}));
  Call(20656, {(double)ListOf({KindValue("fi2", K1, x9), KindValue("fi3", K2, x9)}), (double)o}, Becomes(o, 1));
  EXPECT_EQ(Elems(o), (std::vector<UL>{v3})) << "the records found for the last instance only";
  EXPECT_FALSE(Drawn("KindAlone"));
  Call(20656, {(double)ListOf({KindValue("fi4", K3, x9)}), (double)o}, Becomes(o, 0));
  EXPECT_TRUE(Elems(o).empty());
  EXPECT_TRUE(Drawn("KindAlone"));
  EXPECT_FALSE(Drawn("PatternKindMissing"));
  Call(20656, {(double)ListOf({KindValue("fi5", W("vnokind"), x9)}), (double)o}, Becomes(o, 0));
  EXPECT_TRUE(Drawn("PatternKindMissing"));
}

TEST_F(VerbSignatures, VerbsFoundByKindAndValue) {
  SetLit(148415, 0);
  SetLit(10289, 1);
  SetLit(149739, 0);
  SetLit(149746, 2);  // from the second instance on, the candidates narrow
  SetLit(149768, 0);
  SetLit(149784, 0);
  SetLit(150829, 0);
  SetLit(151125, 0);
  SetLit(148888, W("vnokind"));
  SetLit(149425, W("vnoval"));
  SetLit(149450, 5);
  SetLit(149495, 0);
  StandIn guard(24892, 1.0);
  g90695 = 0;
  const UL v1 = W("kv1"), v2 = W("kv2");
  Sig(v1, "ks1", {{K1, x1}, {K2, x2}});
  Sig(v2, "ks2", {{K1, x1}, {K2, x9}});
  const UL e1 = KindValue("ki1", K1, x1), e2 = KindValue("ki2", K2, x2), e3 = KindValue("ki3", K3, x3);
  UL o = ListOf({W("stale")});
  Call(20780, {(double)ListOf({e1}), (double)o}, Becomes(o, 2));
  EXPECT_EQ(Elems(o), (std::vector<UL>{v1, v2}));
  Call(20780, {(double)ListOf({e1, e2}), (double)o}, Becomes(o, 1));
  EXPECT_EQ(Elems(o), (std::vector<UL>{v1}));
  Call(20780, {(double)ListOf({e1, e2, e3}), (double)o}, Becomes(o, 1));
  EXPECT_EQ(Elems(o), (std::vector<UL>{v1})) << "an instance that matches nothing keeps the candidates";
  Call(20780, {(double)ListOf({}), (double)o}, Becomes(o, 0));
  EXPECT_TRUE(Elems(o).empty());

  // the finer form widens the value through sf24790
  g90695 = 5;
  StandIn near(24790, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], 145283);
    to = oque;
    ta = 145283;
    tv = a[1] == x2 ? x9 : CodeOf(a[1]);
    oTP();
    tq1();
    sfApA(u6h, a[2]);
    FreeTq1Rings();
    return a[2];
  });
  Call(20780, {(double)ListOf({e1, e2}), (double)o}, Becomes(o, 1));
  EXPECT_EQ(Elems(o), (std::vector<UL>{v2}));
  EXPECT_EQ(near.Calls(), 2u);
  g90695 = 0;
}

TEST_F(VerbSignatures, ElementsKeptByTheirRecords) {
  SetLit(150829, 0);
  SetLit(151125, 0);
  const UL s1 = Sig(W("ev1"), "es1", {{K1, x1}, {K2, x2}});
  const UL s2 = Sig(W("ev2"), "es2", {{K1, x1}});
  const UL y11 = ElementOf(s1, 0), y12 = ElementOf(s1, 1), y21 = ElementOf(s2, 0), loose = W("eloose");
  UL R = ListOf({W("stale")});
  EXPECT_EQ(Call(20795, {(double)ListOf({y11, loose, y12, y21}), (double)R}, Becomes(R, 3)), (double)R);
  EXPECT_EQ(Elems(R), (std::vector<UL>{s1, s1, s2})) << "repeats stay; an element without a record is left out";
  UL o = ListOf({});
  EXPECT_EQ(Call(20788, {(double)ListOf({y21, y12, loose}), (double)ListOf({y11}), (double)o}, Becomes(o, 1)),
            (double)o);
  EXPECT_EQ(Elems(o), (std::vector<UL>{y12}));
}

}  // namespace verb_signatures_test
