// Composite records from two records and the expansion of a tree object
// through its candidate test words.
#include <vector>

#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace composite_records_test {

constexpr UL kParts = 334263, kList = 308239;

class CompositeRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kParts, kList, 396038, 99956, 323171, 152521, 108824, 108830, 108864, 97737, 100296, 108574, 346324,
           322899, 352588, 366566, 108596, 135140, 135113});
    g90695 = g89833 = 0;
    for (int k : {22805, 22812, 22818}) quiet.emplace_back(std::make_unique<StandIn>(k, 0.0));
  }
  void TearDown() override {
    g90695 = g89833 = 0;
    quiet.clear();
    RecordSection::TearDown();
  }
  std::vector<std::unique_ptr<StandIn>> quiet;
};

TEST_F(CompositeRecords, TwoPartCompositeWithItsListAndHolder) {
  SetLit(396023, 0);  // c is stored, d is not
  std::vector<double> s = PlantSentinels({396028, 396040, 396050});
  UL x = W("x"), a = W("a"), b = W("b"), pa = W("pa"), pb = W("pb"), c = W("c"), e = W("e"), h1 = W("h1");
  UL name = W("name");
  Put(h1, 323171, b);  // b has no list of its own: its holders stand in
  StandIn part(27394, [=](const std::vector<double>& v) { return CodeOf(v[0]) == a ? (double)pa : (double)pb; });
  StandIn f1(27504, 0.25), f2(27510, 0.75);
  StandIn place(27409, 0.0);
  StandIn named(27401, (double)name);
  StandIn entries(21137, 0.0);
  StandIn entry(21211, s[2]);
  // N and its holder; the parts p, c and q; x; the list e, h1; the holder's
  // link to N (no indexed entry: its stores are left out)
  const long kept = 2 * kNewRing + (kTriple + 2 * kVal) + kTriple + (kTriple + kVal) + kTriple;
  double N = Checked([&] { return sf27376(x, a, b, c, s[0], e); }, kept);
  EXPECT_EQ(ValuesOf(CodeOf(N), kParts), (std::vector<UL>{pa, c, pb}));
  EXPECT_EQ(ValuesOf(CodeOf(N), kList), (std::vector<UL>{e, h1}));
  EXPECT_TRUE(Holds(CodeOf(N), 396038, x));
  EXPECT_EQ(place.Args(0), (std::vector<double>{pa, 0.25}));
  EXPECT_EQ(place.Args(1), (std::vector<double>{pb, 0.75}));
  ASSERT_EQ(Objects(99956, CodeOf(N)).size(), 1u);
  // an empty literal ring makes nothing and leaves f empty
  PlantList(385730, {});
  UL f = ListOf({x});
  StandIn two(27376, 1.0), one(27486, 2.0);
  EXPECT_EQ(Checked([&] { return sf27498(a, b, c, 0, e, f); }, -1), 0.0);
  EXPECT_TRUE(Elems(f).empty());
  // one composite per element; the composite test is made on b each time
  UL y = W("y");
  AppendToRing(x, 385730);
  AppendToRing(y, 385730);
  Put(b, kParts, pa);
  Checked([&] { return sf27498(a, b, c, 0, e, f); }, 2);
  EXPECT_EQ(Elems(f), (std::vector<UL>{2, 2}));
  EXPECT_EQ(one.Args(1), (std::vector<double>{y, a, b, c, e}));
}

TEST_F(CompositeRecords, ExpansionMakesAChildPerNewSuccessfulCandidate) {
  std::vector<double> s = PlantSentinels({386343, 386459, 386129});
  for (UL c : {386124u, 386230u, 386253u, 386314u, 386375u, 386421u, 386447u}) SetLit(c, 50);
  for (UL c : {386139u, 386167u, 386186u, 386276u}) SetLit(c, 0);
  UL a = W("a"), r = W("r"), x = W("x"), top = W("top"), w = W("w"), m1 = W("m1"), m2 = W("m2"), m3 = W("m3");
  UL n = W("n");
  Put(a, 97737, r);
  Put(r, 108574, W("kind"));
  for (UL m : {m1, m2, m3}) Put(x, 322899, m);
  Put(top, 108596, w);
  // the entry 135113 gives the literal of a single name
  StandIn entry(18780, [=](const std::vector<double>& v) { return CodeOf(v[2]) == 135140 ? (double)x : s[1]; });
  StandIn branch(27762, (double)top);
  StandIn test(28370, [=](const std::vector<double>& v) { return CodeOf(v[2]) == m2 ? s[0] : 1.0; });
  // m3 is registered already: traced and listed, no child
  StandIn seen(28410, [=](const std::vector<double>& v) {
    oifret = CodeOf(v[1]) == m3 ? 1 : 0;
    return 0.0;
  });
  StandIn child(27754, (double)n);
  std::vector<std::vector<UL>> names;
  StandIn kind(27940, [&](const std::vector<double>& v) {
    names.push_back(Elems(CodeOf(v[1])));
    return 0.0;
  });
  // a's two successful candidates under 352588 and x's child record
  Checked([&] { return sf27739(a); }, kTriple + kVal + kTriple);
  EXPECT_EQ(ValuesOf(a, 352588), (std::vector<UL>{m1, m3}));
  EXPECT_EQ(ValuesOf(x, 366566), (std::vector<UL>{n}));
  EXPECT_EQ(names, (std::vector<std::vector<UL>>{{135140}}));
  EXPECT_EQ(child.Calls(), 1u);
}

}  // namespace composite_records_test
