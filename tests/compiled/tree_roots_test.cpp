// Tree roots, the pattern of an object, the kind of the nearest marked
// object and the one-entry record run as a sentence.
#include <memory>

#include "record_section_fixture.h"
#include "ring_checks.h"

namespace tree_roots_test {

class TreeRoots : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({323108, 310395, 93853, 135140, 135113, 108574, 108596, 108930, 97737, 100111, 100236, 104685, 161949,
           104140});
  }
};

TEST_F(TreeRoots, EveryCallPlantsANewRoot) {
  UL subj = W("subj"), rec = Obj();
  // a node with its two triples, and its place among the roots: the first
  // root adds the attribute, the second a further value
  long node = kNewRing + 2 * kTriple;
  UL r1 = (UL)Call(27852, {(double)subj, (double)rec}, node + kTriple);
  UL r2 = (UL)Call(27852, {(double)subj, (double)rec}, node + kVal);
  EXPECT_NE(r1, r2);
  EXPECT_EQ(ValuesOf(323108, 310395), (std::vector<UL>{r1, r2}));
  for (UL r : {r1, r2}) {
    EXPECT_EQ(First(r, 135140), (double)subj);
    EXPECT_EQ(First(r, 93853), (double)rec);
  }
}

TEST_F(TreeRoots, PatternLeavesOutTheBookkeepingAttributes) {
  UL secret = W("secret"), colour = W("colour"), red = W("red");
  StandIn mark(19313, [secret](const std::vector<double>& a) {
    oifret = (UL)a[0] == secret ? 1 : 0;
    return (double)oifret;
  });
  SetLit(321500, 5);
  SetLit(322619, 7);
  UL second = W("second"), list = W("list");
  UL a = Obj();
  Put(a, 135140, W("subj"));
  Put(a, secret, W("hidden"));
  Put(a, 135113, second);
  Put(a, colour, red);
  Put(a, 108930, list);
  Put(a, 108574, W("kind"));
  struct {
    double level;
    std::vector<UL> want;
  } const kCases[] = {
      {0, {135113, second, colour, red, 108930, list}},
      {5, {colour, red, 108930, list}},
      {7, {colour, red}},
  };
  for (const auto& k : kCases) {
    g90695 = k.level;
    UL b = ListOf({W("stale")});
    Call(27902, {(double)a, (double)b}, (long)k.want.size() - 1);
    EXPECT_EQ(Elems(b), k.want) << "level " << k.level;
  }
  UL bare = Obj();
  Put(bare, 135140, W("subj"));
  Put(bare, 108574, W("kind"));
  Put(bare, secret, W("hidden"));
  UL b = ListOf({});
  Call(27902, {(double)bare, (double)b});
  EXPECT_TRUE(Elems(b).empty());
}

TEST_F(TreeRoots, KindOfTheFirstCountingMarkedObject) {
  SetLit(324104, 5);
  SetLit(321646, 5);
  UL noKind = W("nokind"), noOwn = W("noown");
  SetLit(322822, noKind);
  SetLit(321685, noOwn);
  UL k2 = Obj(), k3 = Obj(), k4 = Obj();
  Put(k2, 108596, noOwn);
  UL x1 = Obj(), x2 = Obj(), x3 = Obj(), x4 = Obj();
  Put(x1, 97737, noKind);
  Put(x2, 97737, k2);
  Put(x3, 97737, k3);
  Put(x4, 97737, k4);
  {
    StandIn marked(23129, Fills(1, {x1, x2, x3, x4}));
    EXPECT_EQ(Call(27762, {(double)Obj()}), (double)k3) << "the first that counts; later ones are passed over";
  }
  StandIn none(23129, Fills(1, {}));
  EXPECT_EQ(Call(27762, {(double)Obj()}), 5.0);
}

TEST_F(TreeRoots, KindWalkEndsOnACycleOfLinks) {
  SetLit(324104, 5);
  SetLit(321646, 5);
  UL a = Obj(), b = Obj();
  Put(a, 104685, b);
  Put(b, 104685, a);
  EXPECT_EQ(Call(27762, {(double)a}), 5.0);
}

TEST_F(TreeRoots, OneEntryRecordRunsAndGoes) {
  UL kind = W("kind"), value = W("value");
  std::vector<UL> seen;
  StandIn run(27593, [&](const std::vector<double>& a) {
    UL R = (UL)a[0];
    UL E = (UL)First(R, 108930);
    seen = {(UL)First(R, 108574), (UL)First(E, 100111), (UL)First(E, 100236), (UL)a[1], (UL)a[2]};
    return 99.0;
  });
  StandIn del(22037, 0.0);
  // the record stays only because the delete word is scripted here
  double r = Call(27746, {(double)value, (double)kind, 31}, 2 * kNewRing + 4 * kTriple);
  EXPECT_EQ(r, 99.0);
  EXPECT_EQ(seen, (std::vector<UL>{kind, 135140, value, kind, 31}));
  ASSERT_EQ(del.Calls(), 1u);
}

}  // namespace tree_roots_test
