// The build glue of a robot model and the plain link closure: which parts
// build, which of their linked parts build with them, the order in which the
// built items reach the caller's ring, the levels that narrow the walk, and
// walks that end on cyclic links.
#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace robot_part_builds_test {

constexpr UL kLink = 104685, kMark = 354633, kKey = 323171, kOwner = 308239;
constexpr UL kBuild = 354767, kOther = 354805;

class RobotPartBuilds : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kMark, kKey, kOwner, kBuild, kOther, 354859, 354924});
    PlantList(90126, {});
    // the level tests pass at level 0; every "none" literal is 0
    SetLit(354481, 90);
    SetLit(354558, 80);
    SetLit(354705, 70);
    SetLit(354942, 60);
    SetLit(354771, 50);
    PlantZeros({354645, 354384, 354411, 354606, 354637, 354692});
    SetLit(354735, 7);
    level_ = g90695;
    part_ = g90229;
    g90695 = 0;
  }
  void TearDown() override {
    g90695 = level_;
    g90229 = part_;
    RecordSection::TearDown();
  }
  double level_ = 0, part_ = 0;
};

// A model: root r -> part p (build mark, key k) -> q1 (same mark, two items),
// q2 (another mark), q3 (same mark, no items: its own key stands in).
struct Model {
  UL r, p, q1, q2, q3, i1, i2, k, k3;
};

TEST_F(RobotPartBuilds, LinkedPartsWithThePartsMarkBuildTheirItemsInOrder) {
  Model m{Obj(), Obj(), Obj(), Obj(), Obj(), W("item1"), W("item2"), W("key"), W("key3")};
  PlantChain(kLink, {m.r, m.p, m.q1});
  Put(m.p, kLink, m.q2);
  Put(m.p, kLink, m.q3);
  Put(m.p, kMark, kBuild);
  Put(m.p, kKey, m.k);
  Put(m.q1, kMark, kBuild);
  Put(m.q2, kMark, kOther);  // a build mark, but not p's
  Put(m.q3, kMark, kBuild);
  Put(m.q3, kKey, m.k3);
  StandIn items(27536, [&](const std::vector<double>& a) {
    if ((UL)a[0] != m.q1) return 0.0;  // none
    sfApndVal(m.i1, a[1]);
    sfApndVal(m.i2, a[1]);
    return 1.0;
  });
  StandIn build(27498, [&](const std::vector<double>& a) {
    sfApndVal(a[1], a[5]);
    return 0.0;
  });
  struct {
    double level, part;
    std::vector<UL> want, fixed;  // the caller's ring and ring 90126 after
    const char* what;
  } const kCases[] = {
      {0, 0, {m.i1, m.i2, m.k3}, {}, "every selected part"},
      {90, 0, {}, {}, "the level that passes every part over"},
      {80, 0, {}, {}, "the one-part level with another part"},
      {80, 0, {m.i1, m.i2, m.k3}, {m.i1, m.i2, m.k3}, "the one-part level with p"},
      {70, 0, {m.i1, m.i2, m.k3}, {m.i1, m.i2, m.k3}, "the later level empties 90126 for p first"},
  };
  int n = 0;
  for (const auto& c : kCases) {
    g90695 = c.level;
    g90229 = n == 3 ? (double)m.p : (double)m.q1;
    SCOPED_TRACE(c.what);
    UL out = ListOf({W("stale")});
    UL before = build.Calls();
    long was = (long)Elems(90126).size();
    Call(27527, {(double)m.r, 94702, (double)out}, (long)c.want.size() - 1 + (long)c.fixed.size() - was);
    EXPECT_EQ(Elems(out), c.want) << c.what;
    EXPECT_EQ(Elems(90126), c.fixed) << c.what;
    for (UL k = before; k < build.Calls(); k++) {
      EXPECT_EQ(build.Args(k)[0], (double)m.k) << c.what;
      EXPECT_EQ(build.Args(k)[2], 94702) << c.what;
      EXPECT_EQ(build.Args(k)[3], 7) << c.what;
      EXPECT_EQ(build.Args(k)[4], (double)m.p) << c.what;
    }
    n++;
  }
  // a part without a build key builds nothing
  g90695 = 0;
  PlantZeros({354411});
  Del(m.p, kKey, m.k);
  UL out = ListOf({});
  Call(27527, {(double)m.r, 94702, (double)out});
  EXPECT_TRUE(Elems(out).empty());
}

TEST_F(RobotPartBuilds, BuildEndsOnCyclicLinksAndCollectsIntoTheFixedRing) {
  UL r = Obj(), p = Obj(), q = Obj(), k = W("key"), item = W("item");
  PlantChain(kLink, {r, p, q, r});
  Put(p, kMark, kBuild);
  Put(p, kKey, k);
  Put(q, kMark, kOther);
  Put(q, kKey, k);
  Put(r, kMark, kOther);
  StandIn items(27536, [&](const std::vector<double>& a) {
    sfApndVal(item, a[1]);
    return 1.0;
  });
  StandIn build(27498, [&](const std::vector<double>& a) {
    sfApndVal(a[1], a[5]);
    return 0.0;
  });
  g90695 = 50;  // the built items also enter ring 90126
  UL out = ListOf({});
  // q builds r's item (both 354805), r builds... nothing: p is 354767
  Call(27527, {(double)r, 94702, (double)out}, 2);
  EXPECT_EQ(Elems(out), (std::vector<UL>{item}));
  EXPECT_EQ(Elems(90126), (std::vector<UL>{item}));
}

TEST_F(RobotPartBuilds, ClosureLevelByLevelEndsOnCycles) {
  double rEnd = PlantSentinels({348650})[0];
  SetLit(347561, 0);
  UL a = Obj(), x = Obj(), y = Obj(), z = Obj();
  PlantChain(kLink, {a, x, z});
  PlantChain(kLink, {a, y, z});
  UL b = ListOf({W("stale")});
  EXPECT_EQ(Call(28214, {(double)a, (double)b}, 3), rEnd);
  EXPECT_EQ(Elems(b), (std::vector<UL>{a, x, y, z}));
  // z links back to a: the walk still ends, each object once
  Put(z, kLink, a);
  Put(z, kLink, x);
  SetLit(347561, 9);  // an end count that no level reaches
  b = ListOf({});
  EXPECT_EQ(Call(28214, {(double)a, (double)b}, 4), rEnd);
  EXPECT_EQ(Elems(b), (std::vector<UL>{a, x, y, z}));
}

}  // namespace robot_part_builds_test
