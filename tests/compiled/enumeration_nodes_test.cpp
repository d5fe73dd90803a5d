// Chain depth, list positions and the enumeration-node step.
#include "compiled/startup/startup.h"
#include "object_checks.h"

namespace enumeration_nodes_test {
class ChainDepth : public ObjectTest {
 public:
  void SetUp() override {
    ObjectTest::SetUp();
    SetLit(128532, 0);
    SetLit(10289, 1);
    SetLit(127270, 0);
    SetLit(129280, 100);
    PlantWord(122039, "noabove");
    PlantWord(129949, "toodeep");
    // the attribute and value words of the tree
    for (UL c : {104685u, 104140u, 99816u, 100296u, 126028u, 112378u, 99916u,  105040u, 99441u,  99691u,
                 99566u,  125878u, 90337u, 103510u, 129373u, 94253u,  112351u, 128466u, 132357u, 132267u})
      if (te[c] == TeFree) PlantRing(c);
    sfDeclNumAtr(99691);
  }
};

TEST_F(ChainDepth, StepsUpToTheRoot) {
  UL root = Obj(), c1 = Obj(), c2 = Obj();
  Put(root, 104140, 104140);
  PlantChain(104685, {root, c1, c2});
  EXPECT_EQ(Call(19970, {(double)root}), 0);
  EXPECT_EQ(Call(19970, {(double)c1}), 1);
  EXPECT_EQ(Call(19970, {(double)c2}), 2);
  SetLit(128532, 5);
  EXPECT_EQ(Call(19970, {(double)c2}), 7);
  // a chain without a root: the climb finds nothing above
  UL top = Obj(), below = Obj();
  PlantChain(104685, {top, below});
  gTextLog.clear();
  EXPECT_EQ(Call(19970, {(double)below}), 6);
  EXPECT_TRUE(Drawn(" noabove"));
  // past [129280] steps
  SetLit(128532, 0);
  SetLit(129280, 1);
  gTextLog.clear();
  EXPECT_EQ(Call(19970, {(double)c2}), 2);
  EXPECT_TRUE(Drawn(" toodeep"));
}

TEST_F(ChainDepth, LinksThatCloseACycleEndTheClimb) {
  UL x = Obj(), y = Obj(), z = Obj();
  PlantChain(104685, {x, y, z, x});
  SetLit(129280, 1000000);
  gTextLog.clear();
  EXPECT_EQ(Call(19970, {(double)x}), 2);
  EXPECT_TRUE(Drawn("Er.ChainDepthOvr")) << Screen();
  // the depth report against a bound
  PlantWord(128763, "depth");
  UL root = Obj(), c = Obj();
  Put(root, 104140, 104140);
  PlantChain(104685, {root, c});
  gTextLog.clear();
  EXPECT_EQ(Call(19977, {(double)c, 1}), 103510);
  EXPECT_EQ(Screen(), " depth 1.000000");
  EXPECT_EQ(Call(19977, {(double)c, 2}), 90337);
  EXPECT_EQ(Call(19977, {(double)root, 0}), 103510);
}

TEST_F(ChainDepth, PositionsAndCopies) {
  SetLit(131180, 0);
  std::vector<double> s = PlantSentinels({127705, 125006});
  SetLit(128777, W("novalue"));
  UL a = W("pa"), b = W("pb"), c = W("pc");
  UL r = ListOf({a, b, c, b});
  const struct {
    double v;
    double pos;
  } kCases[] = {
      {(double)a, 1}, {(double)b, 4}, {(double)c, 3}, {(double)W("absent"), s[0]}, {(double)W("novalue"), s[1]}};
  for (const auto& k : kCases) EXPECT_EQ(Call(19986, {(double)r, k.v}), k.pos) << k.v;
  EXPECT_EQ(Call(19986, {(double)ListOf({}), (double)a}), s[0]);
  UL copy = ListOf({W("old")});
  EXPECT_EQ(Call(19995, {(double)r, (double)copy}, 3), 4);
  EXPECT_EQ(Elems(copy), Elems(r));
}

TEST_F(ChainDepth, RootOfAnEnumerationTree) {
  SetLit(125754, 0);
  UL root = Obj(), e1 = W("el1"), e2 = W("el2");
  StandIn newRoot(18654, (double)root), run(18619, 0.0), leaving(19618, 0.0);
  UL c = ListOf({W("stale")});
  long refused = Cells([] {
                   UL twin = Obj();
                   Store(twin, 99916, 99916), Store(twin, 99441, 132357), Store(twin, 126028, 129373);
                   Store(twin, 112378, 94253), Store(twin, 100296, 90337);
                 }) -
                 1;
  EXPECT_EQ(Call(20002, {(double)ListOf({}), 132357, (double)c}, refused - 1), 127809);
  EXPECT_TRUE(Elems(c).empty());
  EXPECT_EQ(Get(root, 100296), 90337);
  EXPECT_EQ(Get(root, 99441), 132357);
  EXPECT_EQ(run.Calls(), 0u) << "no record procedure for an empty list";
  EXPECT_EQ(newRoot.Args(0)[0], 129163);

  UL root2 = Obj();
  StandIn newRoot2(18654, (double)root2);
  long stored = Cells([&] {
                  UL twin = Obj();
                  Store(twin, 99916, 99916), Store(twin, 99441, 132267), Store(twin, 126028, 129373);
                  Store(twin, 112378, 94253), Store(twin, 99691, 2), Store(twin, 99566, e1), Store(twin, 99566, e2);
                  Store(twin, 125878, 128466);
                }) -
                1;
  EXPECT_EQ(Call(20002, {(double)ListOf({e1, e2}), 132267, (double)c}, stored), 0.0);
  EXPECT_EQ(Get(root2, 99691), 2);
  EXPECT_EQ(ValuesOf(root2, 99566), (std::vector<UL>{e1, e2}));
  EXPECT_EQ(Get(root2, 125878), 128466);
  EXPECT_EQ(Get(root2, 112378), 94253);
  EXPECT_EQ(Get(root2, 100296), 0.0);
  ASSERT_EQ(run.Calls(), 1u);
  EXPECT_EQ(run.Args(0)[0], (double)root2);
  ASSERT_EQ(leaving.Calls(), 1u);
  EXPECT_EQ(leaving.Args(0), (std::vector<double>{(double)root2, (double)c}));
}

// A tree: root t with the list (e1, e2, e3) and a mode; node a below it has
// chosen e2.
class NodeStep : public ChainDepth {
 public:
  UL t = 0, a = 0, e1 = 0, e2 = 0, e3 = 0;
  void SetUp() override {
    ChainDepth::SetUp();
    PlantZeros({95448, 98573, 131180, 132230, 132235, 132240, 132244, 132249, 132270});
    SetLit(132280, 99);
    SetLit(132284, 5);
    SetLit(132274, 6), SetLit(132333, 7), SetLit(132359, 8);
    t = Obj(), a = Obj(), e1 = W("ne1"), e2 = W("ne2"), e3 = W("ne3");
    Put(t, 104140, 104140);
    PlantChain(104685, {t, a});
    for (UL e : {e1, e2, e3}) Put(t, 99566, e);
    Store(t, 99691, 3);
    Put(a, 99816, e2);
  }
  // The cells the children for `elems` take when made under a node like a:
  // the stores a child is made of, replayed on a twin.
  static long ChildCells(std::vector<UL> elems) {
    UL twin = Obj();
    UL before = LiveCells();
    for (UL x : elems) {
      double c = sfNewRing();
      Store(twin, 104685, c);
      Store(c, 99816, x);
      Store(c, 126028, 129373);
      Store(c, 112378, 94253);
      Store(c, 99916, 99916);
      Store(c, 105040, 112351);
    }
    return (long)LiveCells() - (long)before;
  }
  std::vector<UL> ChosenBelow(UL node) {
    std::vector<UL> out;
    for (UL c : ValuesOf(node, 104685)) out.push_back(CodeOf(Get(c, 99816)));
    return out;
  }
};

TEST_F(NodeStep, AnyElementNotChosenInMode132357) {
  Put(t, 99441, 132357);
  StandIn rootOf(18557, (double)t);
  EXPECT_EQ(Call(20009, {(double)a}, ChildCells({e1, e3})), 111237);
  EXPECT_EQ(ChosenBelow(a), (std::vector<UL>{e1, e3}));
  UL c = ValuesOf(a, 104685)[0];
  EXPECT_EQ(Get(c, 105040), 112351);
  EXPECT_EQ(Get(c, 126028), 129373);
}

TEST_F(NodeStep, OnlyLaterElementsInMode132267) {
  Put(t, 99441, 132267);
  StandIn rootOf(18557, (double)t);
  EXPECT_EQ(Call(20009, {(double)a}, ChildCells({e3})), 111237);
  EXPECT_EQ(ChosenBelow(a), (std::vector<UL>{e3}));
  // the node's last child finishes it when f then equals [132359]
  SetLit(132359, 7);
  UL b = Obj();
  PlantChain(104685, {t, b});
  Put(b, 99816, e1);
  UL twin = Obj();
  long finished = Cells([&] { Store(twin, 100296, 103510); });
  EXPECT_EQ(Call(20009, {(double)b}, ChildCells({e2, e3}) + finished), 127809);
  EXPECT_EQ(ChosenBelow(b), (std::vector<UL>{e2, e3}));
  EXPECT_EQ(Get(b, 100296), 103510);
}

TEST_F(NodeStep, NodeWithoutElementTakesEveryElementFirst) {
  Put(t, 99441, 132267);
  StandIn rootOf(18557, (double)t);
  UL top = Obj();
  PlantChain(104685, {t, top});
  EXPECT_EQ(Call(20009, {(double)top}, ChildCells({e1, e2, e3})), 111237);
  EXPECT_EQ(ChosenBelow(top), (std::vector<UL>{e1, e2, e3}));
}

TEST_F(NodeStep, ClosingSiblingBeforeTheFirstLaterChild) {
  Put(t, 99441, 132267);
  SetLit(132284, 0);  // equal to the start of f
  SetLit(132296, 0), SetLit(132315, 0);
  StandIn rootOf(18557, (double)t);
  // the sibling under a parent that has children already
  long sibling = Cells([&] {
                   UL p = Obj();
                   Store(p, 104685, Obj());
                   UL before = LiveCells();
                   double s = sfNewRing();
                   Store(p, 104685, s), Store(s, 100296, 103510), Store(s, 99816, e2), Store(s, 126028, 129373);
                   Store(s, 112378, 94253), Store(s, 99916, 99916), Store(s, 105040, 112351);
                   return before;
                 }) -
                 Cells([] {
                   UL p = Obj();
                   Store(p, 104685, Obj());
                 });
  Call(20009, {(double)a}, ChildCells({e3}) + sibling);
  std::vector<UL> siblings = ValuesOf(t, 104685);
  ASSERT_EQ(siblings.size(), 2u);
  EXPECT_EQ(siblings[0], a);
  UL s = siblings[1];
  EXPECT_EQ(Get(s, 100296), 103510);
  EXPECT_EQ(Get(s, 99816), (double)e2);
  EXPECT_EQ(ChosenBelow(a), (std::vector<UL>{e3}));
}

TEST_F(NodeStep, FinishedNodes) {
  Put(t, 99441, 132357);
  UL twin = Obj();
  long mark = Cells([&] { Store(twin, 100296, 90337); });
  {
    StandIn noRoot(18557, 0.0);
    EXPECT_EQ(Call(20009, {(double)a}, mark), 127809);
    EXPECT_EQ(Get(a, 100296), 90337);
  }
  StandIn rootOf(18557, (double)t);
  // deeper than the list is long
  UL d1 = Obj(), d2 = Obj(), d3 = Obj();
  PlantChain(104685, {a, d1, d2, d3});
  EXPECT_EQ(Call(20009, {(double)d3}, mark), 127809);
  EXPECT_EQ(Get(d3, 100296), 103510);
  // every element chosen on the way: no child
  Put(d1, 99816, e1);
  Put(d2, 99816, e3);
  EXPECT_EQ(Call(20009, {(double)d2}, mark), 127809);
  EXPECT_EQ(Get(d2, 100296), 103510);
  EXPECT_EQ(ValuesOf(d2, 104685), (std::vector<UL>{d3})) << "no child made";
}
}  // namespace enumeration_nodes_test
