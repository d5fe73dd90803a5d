// The record trace tree (its nodes, the search for a record's node in trees
// that may close on themselves, the climb of marked ancestors), the staged
// set-up's counter, the search of the link trees for accepted nodes and the
// lower-axis block turn.
#include "record_section_fixture.h"

namespace trace_trees_test {

constexpr UL kLink = 104685, kRoots = 329262, kRootOwner = 329012, kRec = 328637, kKind = 325391;

class TraceTrees : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kRoots, kRootOwner, kRec, kKind, 329071, 321352, 335986, 320646, 145283, 329471, 323108,
           310395, 207611, 108697});
    sfDeclNumAtr(320646);
    sfDeclNumAtr(108697);
  }
};

TEST_F(TraceTrees, KindOfItsOwnGetsOneRootAndNoPair) {
  UL rec = Obj(), k = Obj();
  Put(k, 329071, 329071);
  StandIn kind(21218, (double)k);
  g90264 = 0;
  SetLit(335967, 9), SetLit(335972, 0);
  // kept: the node with its three triples (the root list is new)
  Call(28042, {(double)rec, 0}, kNewRing + 3 * kTriple);
  std::vector<UL> roots = ValuesOf(kRootOwner, kRoots);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(First(roots[0], kRec), (double)rec);
  EXPECT_EQ(First(roots[0], kKind), 329071);
  EXPECT_TRUE(ValuesOf(roots[0], kLink).empty());
  // the switch off: nothing
  g90264 = 9;
  Call(28042, {(double)rec, 0});
  EXPECT_EQ(ValuesOf(kRootOwner, kRoots).size(), 1u);
}

TEST_F(TraceTrees, NodeSearchInACyclicTree) {
  UL r = Obj(), x = Obj(), y = Obj(), rec = Obj();
  PlantChain(kLink, {r, x, y, r});
  Put(kRootOwner, kRoots, r);
  Put(y, kRec, rec);
  PlantSentinels({329312});
  SetLit(329437, Sentinel(1)), SetLit(329562, Sentinel(1)), SetLit(328862, 0);
  EXPECT_EQ(Call(28009, {(double)rec}), (double)y);
  EXPECT_EQ(Call(28009, {(double)Obj()}), Sentinel(1));
  // a value goes to the node; a record without a node stores nothing
  SetLit(330391, 9), SetLit(324852, Sentinel(1));
  g90264 = 0;
  Call(28035, {(double)rec, 77}, kTriple);
  EXPECT_TRUE(Holds(y, 145283, 77));
  Call(28035, {(double)Obj(), 78});
}

TEST_F(TraceTrees, MarkedAncestorsThatComeRoundEnd) {
  UL a = Obj(), b = Obj(), c = Obj();
  SetLit(331773, 0);
  std::vector<double> next = {(double)b, (double)c, (double)b};
  size_t k = 0;
  StandIn up(22744, [&](const std::vector<double>&) { return k < next.size() ? next[k++] : 0.0; });
  UL ring = ListOf({});
  TraceFromHere();
  Call(28020, {(double)a, (double)ring}, 2);
  EXPECT_EQ(Elems(ring), (std::vector<UL>{b, c}));
  EXPECT_TRUE(Traced("MarkedChainOvr"));
}

TEST_F(TraceTrees, StagedSetUpCounter) {
  SetLit(325229, 9), SetLit(324560, 1), SetLit(325384, 2), SetLit(325289, 3), SetLit(10289, 1);
  SetLit(320453, 33);
  struct Case {
    double count, after, mode;
  };
  // the final count does nothing; an unmatched count only counts; the third
  // stage sets the mode
  const Case cases[] = {{9, 9, -1}, {5, 6, -1}, {3, 4, 33}};
  for (const Case& c : cases) {
    g90275 = c.count;
    g90647 = -1;
    Call(27969);
    EXPECT_EQ(g90275, c.after) << c.count;
    EXPECT_EQ(g90647, c.mode) << c.count;
  }
}

TEST_F(TraceTrees, AcceptedNodesOfCyclicTrees) {
  PlantSentinels({324027, 320777});
  SetLit(324304, 1), SetLit(323174, 0), SetLit(324158, 5);
  UL d = ListOf({});
  // no roots
  EXPECT_EQ(Call(27881, {0, 0, 0, (double)d}), Sentinel(1));
  EXPECT_TRUE(Elems(d).empty());
  UL r = Obj(), x = Obj(), leaf = Obj();
  PlantChain(kLink, {r, x, r});
  Put(x, kLink, leaf);
  Put(323108, 310395, r);
  StandIn test(27892, [&](const std::vector<double>& a) { return a[0] == (double)x || a[0] == (double)leaf ? 5.0 : 0.0; });
  EXPECT_EQ(Call(27881, {1, 2, 0, (double)d}, 2), Sentinel(2));
  EXPECT_EQ(Elems(d), (std::vector<UL>{x, leaf}));
  EXPECT_EQ(test.Calls(), 3u) << "each node tested once";
  // leaf mode: only the nodes without links
  EXPECT_EQ(Call(27881, {1, 2, 1, (double)d}, -1), Sentinel(2));
  EXPECT_EQ(Elems(d), (std::vector<UL>{leaf}));
}

TEST_F(TraceTrees, LowerAxisTurn) {
  SetLit(315215, 11), SetLit(317854, 12), SetLit(316529, 13);
  PlantSentinels({315914, 311234});
  SetLit(317906, 5);
  PutNum(207611, 108697, 45);
  UL blk = Obj();
  StandIn turn(24429, 0.0);
  struct Case {
    double dir, level;
    double result;
    std::vector<double> args;  // of the turn, empty for none
  };
  const Case cases[] = {
      {999, 9, Sentinel(1), {}},
      {317068, 9, Sentinel(2), {(double)blk, 12, 30}},
      {314965, 0, Sentinel(2), {(double)blk, 11, 45}},  // below the level: the stored value
  };
  for (const Case& c : cases) {
    g90695 = c.level;
    UL before = turn.Calls();
    EXPECT_EQ(Call(24388, {(double)blk, c.dir, 30}), c.result) << c.dir;
    if (c.args.empty()) {
      EXPECT_EQ(turn.Calls(), before);
    } else {
      ASSERT_EQ(turn.Calls(), before + 1);
      EXPECT_EQ(turn.Args(before), c.args);
    }
  }
}

}  // namespace trace_trees_test
