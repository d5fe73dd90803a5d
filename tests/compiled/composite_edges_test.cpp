// The edges of a composite, collected level by level down its parts, with
// the edge test, and the kind class of a shape.
#include "shape_fixture.h"

namespace composite_edges_test {

class CompositeEdges : public ShapeTest {
 public:
  void SetUp() override {
    ShapeTest::SetUp();
    SetLit(274994, 1);
    SetLit(279099, 1);
    SetLit(268569, 0);
    SetLit(266402, 1);
    SetLit(273513, 1);
    SetLit(272047, 0);
    SetLit(268088, 0);
    PlantWord(269874, "NotAnEdge");
  }
  static UL E() { return Edge(Obj(), Obj()); }
  static UL Parts(std::initializer_list<UL> parts) {
    UL c = Obj();
    for (UL p : parts) Put(c, 106226, p);
    return c;
  }
  std::vector<UL> Collect(UL f) {
    const UL r = ListOf({Obj()});
    UL before = (UL)Elems(r).size();
    osag[0] = f;
    osag[1] = r;
    WordMarks m = Marks();
    EXPECT_EQ(sJumpAndDoSF(25718), (double)r);
    std::vector<UL> out = Elems(r);
    EXPECT_TRUE(LeftAsFound(m, (long)out.size() - (long)before));
    return out;
  }
};

TEST_F(CompositeEdges, EdgeTest) {
  SetLit(266402, 11);
  SetLit(273513, 12);
  SetLit(272047, 13);
  SetLit(268569, 2);
  const UL a = Obj(), b = Obj();
  const UL both = Edge(a, b);
  Put(both, kCarriedEnds, a);
  struct {
    UL o;
    double want;
    UL cond;
  } const kCases[] = {{Edge(a, b), 11, 1}, {Edge(a, b, kCarriedEnds), 12, 1}, {both, 11, 1}, {Obj(), 13, 2}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(26039, {(double)k.o}), k.want);
    EXPECT_EQ(oifret, k.cond);
  }
}

TEST_F(CompositeEdges, LeavesInLevelOrder) {
  const UL e1 = E(), e2 = E(), e3 = E(), e4 = Edge(Obj(), Obj(), kCarriedEnds), x = Obj();
  const UL c1 = Parts({e2, x, e3});
  const UL f = Parts({c1, e1, Parts({e4})});
  EXPECT_EQ(Collect(f), (std::vector<UL>{e1, e2, e3, e4}));
  EXPECT_NE(Screen().find("NotAnEdge"), std::string::npos);
  // an edge reached along two paths is listed twice
  EXPECT_EQ(Collect(Parts({Parts({e2}), Parts({e2}), e1})), (std::vector<UL>{e1, e2, e2}));
}

TEST_F(CompositeEdges, ObjectWithoutParts) {
  const UL e = E();
  EXPECT_EQ(Collect(e), std::vector<UL>{e});
  EXPECT_EQ(Screen().find("NotAnEdge"), std::string::npos);
  EXPECT_TRUE(Collect(Obj()).empty());
  EXPECT_NE(Screen().find("NotAnEdge"), std::string::npos);
  EXPECT_TRUE(Collect(0).empty()) << "no object";
}

TEST_F(CompositeEdges, DeepPartsAreNoCycle) {
  const UL e = E();
  UL c = Parts({e});
  for (int i = 0; i < 40; i++) c = Parts({c});
  EXPECT_EQ(Collect(c), std::vector<UL>{e});
  EXPECT_EQ(Screen().find("PartCycleOvr"), std::string::npos);
}

TEST_F(CompositeEdges, CyclicPartsEndTheWalk) {
  const UL e = E(), f = Obj(), c1 = Obj();
  Put(f, 106226, c1);
  Put(c1, 106226, f);
  Put(c1, 106226, e);
  EXPECT_EQ(Collect(f), std::vector<UL>{e});
  EXPECT_NE(Screen().find("PartCycleOvr"), std::string::npos);
  const UL self = Obj();
  Put(self, 106226, self);
  EXPECT_TRUE(Collect(self).empty());
}

class KindClass : public ShapeTest {};

TEST_F(KindClass, FourClassesInOrder) {
  SetLit(256877, 0);
  struct {
    UL kind;
    double want;
  } const kCases[] = {{0, 256574},      {256010, 259426}, {257993, 259426}, {257000, 259426}, {260221, 256791},
                      {257637, 256791}, {257642, 256791}, {257630, 259432}};
  for (const auto& k : kCases) {
    const UL o = Obj();
    if (k.kind) Put(o, 257630, k.kind);
    EXPECT_EQ(Call(26203, {(double)o}), k.want) << k.kind;
  }
  SetLit(256877, 5);
  EXPECT_EQ(Call(26203, {(double)Obj()}), 259432.0) << "no kind, and the cell is not 0";
  SetLit(256877, 256010);
  const UL o = Obj();
  Put(o, 257630, 256010);
  EXPECT_EQ(Call(26203, {(double)o}), 256574.0) << "the cell is tested first";
}

}  // namespace composite_edges_test
