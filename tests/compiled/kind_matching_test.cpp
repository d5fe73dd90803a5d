// Kind matching over rings of instances.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"
#include "triple_reads.h"

namespace kind_matching_test {
class KindMatching : public CompiledTest {
 public:
  static constexpr long kTriple = 3;
  void SetUp() override {
    CompiledTest::SetUp();
    for (UL c : {94702u, 188891u, 98686u}) PlantRing(c);
  }
  // An instance of kind k (none when 0) with value v under 145283 and w
  // under 194175 (each left out when 0).
  static UL Inst(const char* name, UL k, UL v = 0, UL w = 0) {
    UL x = W(name);
    if (k) Put(x, 108574, k);
    if (v) Put(x, 145283, v);
    if (w) Put(x, 194175, w);
    return x;
  }
};

TEST_F(KindMatching, InstancesWithSignedKinds) {
  PlantZeros({190425, 190550, 190675});
  SetLit(10289, 1);
  SetLit(191122, 11);
  SetLit(191147, 12);
  UL signedKind = W("signed"), plain = W("plain");
  Put(signedKind, 146375, W("sig"));
  UL r = ListOf({Inst("i1", signedKind), Inst("i2", plain), Inst("i3", signedKind), Inst("i4", 0)});
  struct {
    double least, want;
  } const kCases[] = {{2, 11}, {3, 12}, {0, 11}};
  for (auto c : kCases) {
    SetLit(190800, c.least);
    EXPECT_EQ(Call(23229, {(double)r}), c.want) << c.least;
  }
}

TEST_F(KindMatching, NarrowingTheDeclaringObjects) {
  PlantZeros({193193, 193368, 193843, 190792, 192519});
  SetLit(193668, 99);  // a status no test sets: every instance is examined
  SetLit(191790, 1);
  SetLit(185675, 21);  // a missing kind or value
  SetLit(194287, 22);  // no object holds both
  SetLit(193040, 23);  // no object declares them
  SetLit(193439, 24);  // nothing in common
  SetLit(187657, 21);
  std::vector<double> s = PlantSentinels({189654, 190769, 193093});
  SetLit(190421, 31);
  SetLit(193993, 32);
  SetLit(193618, 33);
  UL K = W("K"), v = W("v"), L = W("L"), u = W("u");
  UL x1 = Inst("x1", K, 0, v), x2 = Inst("x2", L, 0, u), lone = Inst("lone", W("M"), 0, W("mv"));
  UL o1 = Inst("o1", K, 0, v), o2 = Inst("o2", L, 0, u);
  UL h1 = W("h1"), h2 = W("h2");
  Put(h1, 97179, o1);
  Put(h1, 97179, o2);
  Put(h2, 97179, o1);
  Inst("bare", K, 0, 0);
  struct {
    std::vector<UL> inst;
    double want;
    UL cond;
    const char* what;
  } const kCases[] = {
      {{x1}, s[2], 33, "both h1 and h2 declare x1's kind and value"},
      {{x1, x2}, s[2], 33, "only h1 declares both"},
      {{lone}, s[1], 32, "objects that no object declares: the status of cell 193040, nothing in common"},
      {{W("bare")}, s[0], 31, "an instance without a value"},
  };
  for (const auto& c : kCases) {
    UL r = ListOf(c.inst);
    EXPECT_EQ(Call(23245, {(double)r}), c.want) << c.what;
    EXPECT_EQ(oifret, c.cond) << c.what;
  }
}

TEST_F(KindMatching, ValuesByKindBetweenInstanceRings) {
  SetLit(192767, 0);
  SetLit(193615, 1);
  SetLit(193094, 1);
  SetLit(192637, 0);
  SetLit(191429, 4242);
  StandIn msg(22818, 0.0);
  UL A = W("A"), B = W("B"), va = W("va"), va2 = W("va2"), vb = W("vb");
  UL Wr = ListOf({Inst("i1", A, va), Inst("i2", B, vb), Inst("i3", A, va2)});
  EXPECT_EQ(Call(23255, {(double)Wr, (double)A}), (double)va) << "the first of the kind";
  EXPECT_EQ(Call(23255, {(double)Wr, (double)W("C")}), 4242) << "none of the kind: the missing value";
  UL x = Inst("x", A), y = Inst("y", W("C")), z = Inst("z", 0);
  Call(23238, {(double)Wr, (double)ListOf({x, y, z})}, kTriple);
  EXPECT_EQ(FirstValOf(x, 194175), va);
  EXPECT_EQ(FirstValOf(y, 194175), 0u);
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(0)[0], 191220);
  EXPECT_EQ(msg.Args(1)[0], 193825);
}

TEST_F(KindMatching, PairingInstancesByKind) {
  PlantZeros({194675, 191614, 191829, 192878});
  SetLit(192034, 1);
  SetLit(193972, 1);
  SetLit(191201, 1);
  UL K = W("K"), L = W("L");
  UL y1 = Inst("y1", K), y2 = Inst("y2", K), y3 = Inst("y3", L);
  UL x1 = Inst("x1", K), x2 = Inst("x2", W("M")), x3 = Inst("x3", L);
  std::vector<std::vector<UL>> given;
  StandIn params(20730, [&](const std::vector<double>& a) {
    given.push_back(Elems(CodeOf(a[0])));
    sfClearRing(a[1]);
    sfApndVal(W("name"), a[1]);
    sfApndVal(Elems(CodeOf(a[0]))[0], a[1]);
    return 0.0;
  });
  StandIn uniq(20765, 0.0);
  UL out1 = ListOf({W("stale")}), out2 = ListOf({});
  W("name");
  Call(23272, {(double)ListOf({y1, y2, y3}), (double)ListOf({x1, x2, x3}), (double)out1, (double)out2},
       Becomes(out1, 2) + Becomes(out2, 4));
  EXPECT_EQ(Elems(out1), (std::vector<UL>{x1, x3}));
  EXPECT_EQ(given, (std::vector<std::vector<UL>>{{y1}, {y3}})) << "the first instance of the kind is the partner";
  EXPECT_EQ(Elems(out2), (std::vector<UL>{W("name"), y1, W("name"), y3}));
  EXPECT_EQ(uniq.Calls(), 2u);
}

TEST_F(KindMatching, DescribingTheRecordOfAnObject) {
  SetLit(187972, 1);
  PlantZeros({188810, 188844, 188873, 188907, 188920, 188893, 188884});
  SetLit(188913, 1);
  SetLit(188877, 1);
  std::vector<double> s = PlantSentinels({188831});
  UL a = W("a"), y = W("y"), z = W("z"), uk = W("ukind");
  UL e1 = W("e1"), e2 = W("e2"), k1 = W("k1"), m1 = W("m1");
  Put(e1, 97737, k1);
  Put(k1, 108574, m1);
  StandIn kind(21218, [&](const std::vector<double>& args) { return args[0] == y ? (double)uk : 0.0; });
  double sRes = 0;
  StandIn collect(23093, [&](const std::vector<double>& args) {
    sfClearRing(args[1]);
    sfApndVal(y, args[1]);
    sfApndVal(z, args[2]);
    return sRes;
  });
  StandIn chain(20965, [&](const std::vector<double>& args) {
    sfClearRing(args[1]);
    sfApndVal(e2, args[1]);
    sfApndVal(e1, args[1]);
    return 0.0;
  });
  UL r = ListOf({W("stale")});
  Call(23101, {(double)a, (double)r}, Becomes(r, 3));
  EXPECT_EQ(Elems(r), (std::vector<UL>{94702, uk, z})) << "no mark and no kind value: the place-holder first";
  EXPECT_EQ(oifret, 0u);
  // the record's mark, then a kind with a 188888 value
  Put(k1, 98686, 98686);
  Call(23101, {(double)a, (double)r});
  EXPECT_EQ(Elems(r), (std::vector<UL>{188891, uk, z}));
  Put(m1, 188888, W("somevalue"));
  EXPECT_EQ(Call(23101, {(double)a, (double)r}), 1);
  EXPECT_EQ(Elems(r), (std::vector<UL>{m1, uk, z}));
  // the collection fails: the literal, r left empty
  sRes = 5;
  EXPECT_EQ(Call(23101, {(double)a, (double)r}, Becomes(r, 0)), s[0]);
}

}  // namespace kind_matching_test
