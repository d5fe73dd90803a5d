// Node-tree words and the sample tree.
#include <algorithm>

#include "compiled/startup/startup.h"
#include "object_checks.h"

namespace node_trees_test {
constexpr UL kRoot = 133768;
// The sample tree's nodes level by level, each level in store order.
const std::vector<UL> kLevelOrder = {133768, 134764, 127790, 133538, 132560, 134435, 128541,
                                     133468, 132814, 133439, 133223, 133273, 133343};

class NodeTrees : public ObjectTest {
 public:
  void SetUp() override {
    ObjectTest::SetUp();
    for (UL c : kLevelOrder) PlantRing(c);
    for (UL c : {104685u, 104140u, 112378u, 126028u, 105040u, 124191u, 94253u, 112342u, 129373u, 133935u, 129488u,
                 131247u, 127452u, 132648u, 128731u, 127165u})
      if (te[c] == TeFree) PlantRing(c);
  }
  static void Tree() { sf20035(); }
  // The class of node n becomes cls.
  static void Reclass(UL n, UL cls) {
    to = n;
    ta = 105040;
    tv = CodeOf(Get(n, 105040));
    SetTrpLinkMode();
    tkw0();
    VLinkSw = ALinkSw = 1;
    Put(n, 105040, cls);
  }
  // A node of the tree classes with its class.
  static UL Node(UL cls = 129488) {
    UL n = Obj();
    Put(n, 105040, cls);
    return n;
  }
};

TEST_F(NodeTrees, SampleTreeLoadedOnceWhateverTheRuns) {
  Tree();
  EXPECT_EQ(Get(kRoot, 104140), 104140);
  EXPECT_EQ(ValuesOf(kRoot, 104685), (std::vector<UL>{134764, 127790}));
  EXPECT_EQ(ValuesOf(128541, 104685), (std::vector<UL>{132814, 133439}));
  EXPECT_EQ(ValuesOf(133439, 104685), (std::vector<UL>{133273, 133343}));
  EXPECT_EQ(Get(133439, 112378), 112342);
  EXPECT_EQ(Get(133439, 105040), 131247);
  EXPECT_EQ(Get(133343, 126028), 133935);
  EXPECT_EQ(Get(133343, 112378), 0.0) << "a leaf has no kind";
  EXPECT_EQ(Get(127790, 105040), 129488);
  // a second run renews every value: the tree keeps one copy of each link
  Call(20035, {}, 0);
  EXPECT_EQ(ValuesOf(kRoot, 104685), (std::vector<UL>{134764, 127790}));
}

TEST_F(NodeTrees, ComparisonTables) {
  std::vector<double> s = PlantSentinels({133233, 133283, 133358, 133568, 133593, 134328});
  const struct {
    double a, r;
  } kCases[] = {{133223, s[0]}, {133273, s[1]}, {133343, s[2]}, {133468, s[3]}, {127790, s[4]}, {134435, s[4]}};
  for (const auto& c : kCases) EXPECT_EQ(Call(20018, {c.a, 1}), c.r) << c.a;
  EXPECT_EQ(Call(20027, {1, 2}), s[5]);
}

TEST_F(NodeTrees, AllDescendantsLevelByLevel) {
  Tree();
  SetLit(134636, 0);
  std::vector<double> s = PlantSentinels({134661});
  UL b = ListOf({W("stale")});
  EXPECT_EQ(Call(20066, {(double)kRoot, (double)b}, (long)kLevelOrder.size() - 1), s[0]);
  EXPECT_EQ(Elems(b), kLevelOrder);
  // a class the words do not follow cuts its node and what hangs below it
  Reclass(132560, 999);
  Call(20066, {(double)kRoot, (double)b}, -8);
  EXPECT_EQ(Elems(b), (std::vector<UL>{133768, 134764, 127790, 133538, 134435}));
}

TEST_F(NodeTrees, NearestAncestorOfTheInnerKind) {
  Tree();
  SetLit(135470, 0);
  SetLit(132598, W("stopclass"));
  std::vector<double> s = PlantSentinels({133619, 132554, 133104});
  EXPECT_EQ(Call(20083, {133273}), 133439);
  EXPECT_EQ(Call(20083, {133223}), 128541) << "through 132814, of kind 94253";
  EXPECT_EQ(Call(20083, {134435}), s[0]) << "up to the root and past it";
  Reclass(132814, W("stopclass"));
  EXPECT_EQ(Call(20083, {133223}), s[1]);
  Reclass(132814, 999);
  EXPECT_EQ(Call(20083, {133223}), s[2]);
}

TEST_F(NodeTrees, InnerKindNodesOfARing) {
  Tree();
  UL b = ListOf({W("stale")});
  std::vector<UL> all = kLevelOrder;
  UL ring = ListOf(all);
  EXPECT_EQ(Call(20050, {(double)ring, (double)b}, 1), (double)b);
  EXPECT_EQ(Elems(b), (std::vector<UL>{128541, 133439}));
}

TEST_F(NodeTrees, AncestorsAndWhatHangsBelowThem) {
  Tree();
  SetLit(134808, W("neverreached"));
  SetLit(132148, 0);
  SetLit(127037, 0);
  SetLit(126215, W("skipclass"));
  UL b = ListOf({});
  EXPECT_EQ(Call(20043, {132814, (double)b}, 10), (double)b);
  std::vector<UL> got = Elems(b);
  EXPECT_EQ(std::vector<UL>(got.begin(), got.begin() + 5), (std::vector<UL>{132814, 128541, 132560, 134764, 133768}));
  EXPECT_EQ(std::count(got.begin(), got.end(), 133439u), 0) << "nothing below a node of kind 112342";
  EXPECT_EQ(std::count(got.begin(), got.end(), 133273u), 0);
  EXPECT_EQ(got.size(), 10u) << "every node but 133439 and its two leaves, each once";
  // a node with status 128731 is not taken
  Put(127790, 124191, 128731);
  Call(20043, {132814, (double)b}, -1);
  got = Elems(b);
  EXPECT_EQ(std::count(got.begin(), got.end(), 127790u), 0);
}

TEST_F(NodeTrees, DescendantsWithStatus127452) {
  SetLit(134152, 0);
  SetLit(134277, 1), SetLit(134602, 2), SetLit(132506, 2);
  SetLit(125087, W("skipclass"));
  UL a = Node(), c1 = Node(), c2 = Node(), g1 = Node(), quiet = Node();
  PlantChain(104685, {a, c1, g1});
  Put(a, 104685, c2);
  Put(a, 104685, quiet);
  for (UL n : {c1, c2, g1}) Put(n, 124191, 127452);
  Put(quiet, 124191, 127165);
  UL b = ListOf({});
  EXPECT_EQ(Call(20058, {(double)a, (double)b}, 3), (double)b);
  EXPECT_EQ(Elems(b), (std::vector<UL>{c1, c2, g1})) << "a itself is not put in";
  // a node of kind 112342 stops at its first child with the status
  Put(a, 112378, 112342);
  Call(20058, {(double)a, (double)b}, -1);
  EXPECT_EQ(Elems(b), (std::vector<UL>{c1, g1}));
  // none of the children with the status
  Call(20058, {(double)quiet, (double)b}, -2);
  EXPECT_TRUE(Elems(b).empty());
}

TEST_F(NodeTrees, FirstChildWithAStatus) {
  SetLit(135508, 1), SetLit(133440, 1), SetLit(134730, 2);
  SetLit(134124, W("skipclass"));
  std::vector<double> s = PlantSentinels({132475});
  UL a = Node(), c1 = Node(), c2 = Node(), c3 = Node(), c4 = Node(W("skipclass"));
  for (UL c : {c4, c1, c2, c3}) Put(a, 104685, c);
  Put(c4, 124191, 127452);
  Put(c1, 124191, 127165);
  Put(c2, 124191, 132648);
  Put(c3, 124191, 127452);
  EXPECT_EQ(Call(20075, {(double)a}), (double)c2);
  EXPECT_EQ(Call(20075, {(double)c1}), s[0]);
}

TEST_F(NodeTrees, LinksThatCloseACycleEndEveryWalk) {
  SetLit(134636, 0), SetLit(127037, 0), SetLit(134152, 0);
  SetLit(134808, W("neverreached")), SetLit(132148, 0), SetLit(135470, 0);
  SetLit(134277, 1), SetLit(134602, 2), SetLit(132506, 3);
  std::vector<double> s = PlantSentinels({134661, 133619});
  UL x = Node(), y = Node(), z = Node();
  PlantChain(104685, {x, y, z, x});
  for (UL n : {x, y, z}) Put(n, 124191, 127452);
  UL b = ListOf({});
  gTextLog.clear();
  EXPECT_EQ(Call(20066, {(double)x, (double)b}, 3), s[0]);
  EXPECT_EQ(Elems(b), (std::vector<UL>{x, y, z}));
  Call(20043, {(double)x, (double)b}, 0);
  EXPECT_EQ(Elems(b), (std::vector<UL>{x, z, y})) << "the climb: x, its parent z, then y";
  EXPECT_TRUE(Drawn("Er.TreeClimbOvr"));
  Call(20058, {(double)x, (double)b}, -1);
  EXPECT_EQ(Elems(b), (std::vector<UL>{y, z})) << "each node once, x not at all";
  gTextLog.clear();
  EXPECT_EQ(Call(20083, {(double)x}), s[1]);
  EXPECT_TRUE(Drawn("Er.TreeClimbOvr"));
}
}  // namespace node_trees_test
