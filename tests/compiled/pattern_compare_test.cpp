// Comparing the parts of two pattern records: pair membership, same pairs,
// one part through the prover, and the three parts folded into one verdict.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace pattern_compare_test {

class PatternCompare : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({89888, 162909, 97837, 98162, 198811, 1901201, 1901202, 1901203, 1901204, 1901205, 1901206});
  }
};

TEST_F(PatternCompare, PairMembershipAtPairBoundaries) {
  SetLit(369658, 0), SetLit(371750, 0), SetLit(371775, 1);
  UL c = PlantList(900700, {1901201, 1901202, 1901203, 1901204});
  struct Case {
    double a, b, want;
  } cases[] = {{1901201, 1901202, 1}, {1901203, 1901204, 1}, {1901202, 1901203, 0}, {1901204, 1901201, 0}, {1901205, 1901206, 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(Checked([&] { return sf29217(k.a, k.b, c); }), k.want) << k.a << " " << k.b;
    EXPECT_EQ(oifret, (UL)k.want);
  }
}

TEST_F(PatternCompare, SamePairs) {
  std::vector<double> s = PlantSentinels({376902, 376893});
  SetLit(376996, 0), SetLit(376980, 0), SetLit(376922, 0), SetLit(376898, 0);
  SetLit(376894, 1), SetLit(376940, 1), SetLit(376960, 0), SetLit(376953, 0);
  SetLit(369658, 0), SetLit(371750, 0), SetLit(371775, 1);
  UL ab = PlantList(900710, {1901201, 1901202, 1901203, 1901204});
  UL ba = PlantList(900711, {1901203, 1901204, 1901201, 1901202});
  UL other = PlantList(900712, {1901201, 1901202, 1901204, 1901203});
  UL shorter = PlantList(900713, {1901201, 1901202});
  UL empty = PlantRing(900714);
  StandIn member(29217, 0.0);
  {
    // different lengths: no pair is looked up
    EXPECT_EQ(Checked([&] { return sf29272(ab, shorter); }), s[1]);
    EXPECT_EQ(member.Calls(), 0u);
  }
  EXPECT_EQ(Checked([&] { return sf29272(ab, empty); }), s[0]);
  ClearStandIn(29217);
  EXPECT_EQ(Checked([&] { return sf29272(ab, ba); }), 1);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Checked([&] { return sf29272(ab, other); }), 0);
  EXPECT_EQ(oifret, 0u);
}

TEST_F(PatternCompare, OnePartThroughTheProver) {
  std::vector<double> s = PlantSentinels({372027, 372094, 371459, 372118});
  for (UL c : {373580u, 371351u, 372622u, 373524u}) SetLit(c, 0);
  SetLit(373705, 40), SetLit(373029, 41), SetLit(372574, 42), SetLit(372543, 43), SetLit(372308, 44);
  SetLit(371979, 7);
  UL a = Obj(), b = Obj(), ra = Obj(), rb = Obj(), fa = Obj(), fb = Obj(), ha = Obj(), hb = Obj();
  Put(a, 162909, ra);
  Put(b, 162909, rb);
  Put(a, 97837, fa);
  Put(b, 97837, fb);
  Put(ha, 198811, ra);
  Put(hb, 198811, rb);
  UL d = PlantRing(900720);
  StandIn prove(29111, [](const std::vector<double>&) {
    sfApndVal(1901205, 89888);
    return 99.0;
  });
  // parts 162909 and 97837: the holders are not read
  {
    StandIn pairs(23580, 0.0);
    EXPECT_EQ(Checked([&] { return sf29243(a, b, 97837, d); }, 2), 99);  // a cell in 89888 and in d
    EXPECT_EQ(pairs.Calls(), 0u);
    EXPECT_EQ(Elems(d), (std::vector<UL>{1901205}));
    const std::vector<double>& x = prove.Args(0);
    EXPECT_EQ(x[3], 356892);
    EXPECT_EQ(x[4], s[3]);
  }
  // a part the first record lacks: nothing proved, d emptied
  UL none = Obj();
  EXPECT_EQ(Checked([&] { return sf29243(none, b, 162909, d); }, -2), s[2]);
  EXPECT_TRUE(Elems(d).empty());
  // the third part: the holders must list as many pairs
  Put(a, 98162, fa);
  Put(b, 98162, fb);
  auto lists = [](size_t na, size_t nb, UL ha) {
    return [=](const std::vector<double>& x) {
      sfClearRing(x[1]);
      for (size_t k = 0, n = CodeOf(x[0]) == ha ? na : nb; k < n; k++) sfApndVal(1901201 + k, x[1]);
      return 0.0;
    };
  };
  {
    StandIn pairs(23580, lists(2, 4, ha));
    size_t before = prove.Calls();
    EXPECT_EQ(Checked([&] { return sf29243(a, b, 98162, d); }), s[0]);
    EXPECT_EQ(prove.Calls(), before);
  }
  {
    StandIn pairs(23580, lists(2, 2, ha));
    StandIn same(29272, 7.0);
    EXPECT_EQ(Checked([&] { return sf29243(a, b, 98162, d); }), s[1]);
  }
  {
    StandIn pairs(23580, lists(2, 2, ha));
    StandIn same(29272, 8.0);
    EXPECT_EQ(Checked([&] { return sf29243(a, b, 98162, d); }, 2), 99);
    EXPECT_EQ(prove.Args(prove.Calls() - 1)[5], (double)ra);  // the context: a's first part
  }
}

TEST_F(PatternCompare, ThreePartsFoldedIntoOneVerdict) {
  std::vector<double> s = PlantSentinels({375341, 375476, 375626});
  SetLit(375246, 1), SetLit(375271, 2), SetLit(375426, 3);
  SetLit(375296, 1), SetLit(375451, 1), SetLit(375591, 0);
  struct Case {
    double x, y, z, want;
  } cases[] = {{1, 2, 0, s[0]}, {1, 0, 3, s[1]}, {0, 2, 3, s[1]}, {0, 0, 0, s[2]}, {1, 2, 3, s[0]}};
  for (const Case& k : cases) {
    StandIn part(29243, [&](const std::vector<double>& a) {
      return a[2] == 162909 ? k.x : (a[2] == 97837 ? k.y : k.z);
    });
    EXPECT_EQ(Checked([&] { return sf29262(1, 2, 3, 4, 5); }), k.want);
    ASSERT_EQ(part.Calls(), 3u);  // always all three, in order, each with its own ring
    EXPECT_EQ(part.Args(0), (std::vector<double>{1, 2, 162909, 3}));
    EXPECT_EQ(part.Args(1), (std::vector<double>{1, 2, 97837, 4}));
    EXPECT_EQ(part.Args(2), (std::vector<double>{1, 2, 98162, 5}));
  }
}

}  // namespace pattern_compare_test
