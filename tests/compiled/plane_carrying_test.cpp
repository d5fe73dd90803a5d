// Polygons carried onto planes: the planes chosen by the chain's count of
// polygons to carry, three corners of a plane polygon, an edge carried
// through the shared pool of point objects, a polygon carried onto every
// chosen plane, and three corners shifted onto a point.
#include <deque>

#include "shape_fixture.h"

namespace plane_carrying_test {

class PlaneCarrying : public ShapeTest {};

TEST_F(PlaneCarrying, PlanesByTheChainsCount) {
  ChainWords chain;
  SetLit(268620, 1);
  SetLit(267890, 2);
  SetLit(271870, 3);
  struct {
    int n;
    std::vector<UL> want;
  } const kCases[] = {{1, {276040}}, {2, {274145, 271411}}, {3, {271480}}, {4, {}}, {0, {}}};
  for (const auto& k : kCases) {
    const UL o = Obj();
    Put(o, 273334, 273334);
    for (int i = 0; i < k.n; i++) Put(o, 275500, Obj());
    const UL r = ListOf({Obj(), Obj()});
    EXPECT_EQ(Call(26403, {(double)o, 0, (double)r}, Becomes(r, k.want.size())), 0.0) << k.n;
    EXPECT_EQ(Elems(r), k.want) << k.n;
  }
}

class PlaneCorners : public PlaneCarrying {
 public:
  void SetUp() override {
    PlaneCarrying::SetUp();
    SetLit(278030, 1);
    SetLit(271970, 1);
    SetLit(278285, 2);
    SetLit(280874, 2);
    SetLit(268570, 2);
    SetLit(268215, 1);
    SetLit(275450, 2);
    SetLit(274825, 1);
    SetLit(277501, 2);
    PlantWord(270720, "FewEdges");
    PlantWord(274446, "FirstEdgeEnds");
    PlantWord(276981, "SecondEdgeEnds");
  }
};

TEST_F(PlaneCorners, ThreeCornersOfAPlanePolygon) {
  PointWords pw;
  const UL a = At(0, 0, 0), b = At(1, 0, 0), a2 = At(0, 0, 0), c = At(5, 5, 0), d = At(0, 1, 0);
  struct {
    UL e2first;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {a2, {a, b, d}, "the second edge starts where the first does: its other end"},
      {c, {a, b, c}, "elsewhere: its first end"},
  };
  for (const auto& k : kCases) {
    const UL f = Holding({Edge(a, b, kCarriedEnds), Edge(k.e2first, d, kCarriedEnds)}, kPlaneEdges);
    const UL r = ListOf({Obj()});
    EXPECT_EQ(Call(26412, {(double)f, (double)r}, Becomes(r, 3)), 0.0) << k.what;
    EXPECT_EQ(Elems(r), k.want) << k.what;
  }
}

TEST_F(PlaneCorners, BadPlanePolygonsLeaveTheRingEmpty) {
  PointWords pw;
  const UL a = At(0, 0), b = At(1, 0), c = At(2, 0);
  const UL good = Edge(a, b, kCarriedEnds);
  const UL three = Holding({a, b, c}, kCarriedEnds), one = Holding({c}, kCarriedEnds);
  struct {
    std::vector<UL> edges;
    const char* msg;
  } const kCases[] = {
      {{good}, "FewEdges"},
      {{three, good}, "FirstEdgeEnds"},
      {{good, one}, "SecondEdgeEnds"},
  };
  for (const auto& k : kCases) {
    const UL f = Holding(k.edges, kPlaneEdges);
    const UL r = ListOf({Obj()});
    Call(26412, {(double)f, (double)r}, Becomes(r, 0));
    EXPECT_TRUE(Elems(r).empty()) << k.msg;
    EXPECT_NE(Screen().find(k.msg), std::string::npos) << k.msg;
  }
}

class CarriedEdges : public PlaneCarrying {
 public:
  void SetUp() override {
    PlaneCarrying::SetUp();
    SetLit(267298, 0);  // an end without a point
    SetLit(275188, 1);
    SetLit(267448, 2);
    SetLit(269722, 3);
    SetLit(278539, 0);  // nothing pooled there
    SetLit(266848, 1);
    PlantWord(275223, "NoPoint");
    PlantWord(269059, "OneEnd");
    i = Obj();
    j = Obj();
    k = Obj();
  }
  // The plane corners of any plane polygon: i, j, k.
  StandIn::Script Corners() {
    return [this](const std::vector<double>& a) {
      sfClearRing(a[1]);
      for (UL v : {i, j, k}) sfApndVal(v, a[1]);
      return 0.0;
    };
  }
  UL i = 0, j = 0, k = 0;
};

TEST_F(CarriedEdges, EndWithoutPointStaysAndNewPointJoinsThePool) {
  const UL b = Obj(), f = Obj(), x1 = Obj(), x2 = At(1, 1, 1), y2 = At(2, 2, 0);
  const UL e = Edge(x1, x2);
  const UL pool = ListOf({});
  StandIn corners(26412, Corners());
  StandIn cross(26361, (double)y2);
  StandIn pooled(26740, 0.0);
  StandIn release(25991, 0.0);
  const long kept = StoreCells({{kCarriedEnds, x1}, {kCarriedEnds, y2}, {257630, 260221}, {267819, e}}) + 1;
  const UL n = (UL)Call(26747, {(double)b, (double)e, (double)f, (double)pool}, kept);
  EXPECT_EQ(Vals(n, kCarriedEnds), (std::vector<UL>{x1, y2}));
  EXPECT_EQ(Vals(n, 257630), std::vector<UL>{260221});
  EXPECT_EQ(Vals(n, 267819), std::vector<UL>{e});
  EXPECT_EQ(Elems(pool), std::vector<UL>{y2});
  ASSERT_EQ(cross.Calls(), 1u);
  EXPECT_EQ(cross.Args(0), (std::vector<double>{(double)b, (double)x2, (double)i, (double)j, (double)k}));
  EXPECT_EQ(pooled.Args(0), (std::vector<double>{(double)y2, (double)pool}));
  EXPECT_EQ(release.Calls(), 0u);
  EXPECT_NE(Screen().find("NoPoint"), std::string::npos);
  EXPECT_EQ(Screen().find("OneEnd"), std::string::npos);
}

TEST_F(CarriedEdges, BothEndsOntoOnePooledPoint) {
  const UL b = Obj(), f = Obj(), x1 = At(1, 0, 0), x2 = At(2, 0, 0), p = At(0, 0, 5);
  const UL y1 = At(0, 0, 5), y2 = At(0, 0, 5);
  const UL e = Edge(x1, x2);
  const UL pool = ListOf({p});
  std::deque<UL> made = {y1, y2};
  StandIn corners(26412, Corners());
  StandIn cross(26361, [&](const std::vector<double>&) {
    UL y = made.front();
    made.pop_front();
    return (double)y;
  });
  StandIn pooled(26740, (double)p);
  StandIn release(25991, 0.0);
  const long kept = StoreCells({{kCarriedEnds, p}, {kCarriedEnds, p}, {257630, 260221}, {267819, e}});
  const UL n = (UL)Call(26747, {(double)b, (double)e, (double)f, (double)pool}, kept);
  EXPECT_EQ(Vals(n, kCarriedEnds), std::vector<UL>{p}) << "the edge keeps one end";
  ASSERT_EQ(release.Calls(), 2u) << "each point made for the comparison is released";
  EXPECT_EQ(release.Args(0)[0], (double)y1);
  EXPECT_EQ(release.Args(1)[0], (double)y2);
  EXPECT_EQ(Elems(pool), std::vector<UL>{p});
  EXPECT_NE(Screen().find("OneEnd"), std::string::npos);
}

class CarriedPolygons : public PlaneCarrying {
 public:
  void SetUp() override {
    PlaneCarrying::SetUp();
    SetLit(272436, 0);
    SetLit(272601, 0);
    PlantWord(272561, "NoRoot");
    PlantWord(272756, "NoLinePoint");
    PlantRing(90516, true);
  }
};

TEST_F(CarriedPolygons, OnePolygonPerPlane) {
  ChainWords chain;
  const UL root = Obj(), o = Obj(), line = Obj(), w1 = Obj(), w2 = Obj();
  Chain({root, o});
  Put(root, 272591, line);
  const UL x1 = Obj(), x2 = Obj(), x3 = Obj();
  const UL c = Holding({x1, x2, x3}, kEdges);
  StandIn planes(26403, [&](const std::vector<double>& a) {
    sfClearRing(a[2]);
    sfApndVal(w1, a[2]);
    sfApndVal(w2, a[2]);
    return 0.0;
  });
  // the stand-ins' new objects are the test's own cells
  long madeCells = 0;
  auto made = [&madeCells] {
    UL before = LiveCells();
    UL x = Obj();
    madeCells += (long)(LiveCells() - before);
    return x;
  };
  std::vector<UL> carried;
  StandIn carry(26747, [&](const std::vector<double>& a) {
    carried.push_back(made());
    EXPECT_EQ(a[0], (double)line);
    EXPECT_EQ(a[3], 90516.0);
    return (double)carried.back();
  });
  std::vector<std::vector<UL>> polygonEdges;
  std::vector<UL> polygons;
  StandIn make(26677, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)c);
    EXPECT_EQ(a[2], 272766.0);
    polygonEdges.push_back(Elems((UL)a[1]));
    polygons.push_back(made());
    return (double)polygons.back();
  });
  const UL r = ListOf({Obj()});
  const long grows = Becomes(r, 2);
  osag[0] = o;
  osag[1] = c;
  osag[2] = r;
  WordMarks m = Marks();
  EXPECT_EQ(sJumpAndDoSF(26755), 0.0);
  EXPECT_TRUE(LeftAsFound(m, grows + madeCells));
  EXPECT_EQ(Elems(r), polygons);
  ASSERT_EQ(carry.Calls(), 6u);
  EXPECT_EQ(carry.Args(0)[1], (double)x1);
  EXPECT_EQ(carry.Args(0)[2], (double)w1);
  EXPECT_EQ(carry.Args(5)[1], (double)x3);
  EXPECT_EQ(carry.Args(5)[2], (double)w2);
  ASSERT_EQ(polygonEdges.size(), 2u);
  EXPECT_EQ(polygonEdges[0], (std::vector<UL>{carried[0], carried[1], carried[2]}));
  EXPECT_EQ(polygonEdges[1], (std::vector<UL>{carried[3], carried[4], carried[5]}));
}

TEST_F(CarriedPolygons, NoRootNoLinePointOrNoPlane) {
  ChainWords chain;
  StandIn carry(26747, 0.0);
  StandIn make(26677, 0.0);
  const UL c = Holding({Obj()}, kEdges);
  // no root: the chain's first object is not marked
  const UL top = Obj(), o1 = Obj();
  Chain({top, o1}, false);
  StandIn planes(26403, [](const std::vector<double>& a) {
    sfClearRing(a[2]);
    return 0.0;
  });
  const UL r = ListOf({Obj()});
  Call(26755, {(double)o1, (double)c, (double)r}, Becomes(r, 0));
  EXPECT_NE(Screen().find("NoRoot"), std::string::npos);
  // a root without a line point
  const UL root = Obj(), o2 = Obj();
  Chain({root, o2});
  Call(26755, {(double)o2, (double)c, (double)r});
  EXPECT_NE(Screen().find("NoLinePoint"), std::string::npos);
  EXPECT_EQ(planes.Calls(), 0u);
  // no plane for the chain's count: no polygon
  Put(root, 272591, Obj());
  Call(26755, {(double)o2, (double)c, (double)r});
  EXPECT_EQ(planes.Calls(), 1u);
  EXPECT_TRUE(Elems(r).empty());
  EXPECT_EQ(carry.Calls() + make.Calls(), 0u);
}

TEST_F(PlaneCarrying, ThreeCornersShiftedOntoAPoint) {
  PointWords pw;
  StandIn move(26466, [](const std::vector<double>& a) {
    double p = library::Get(a[0], kPointAtr);
    sfSetPoi(p, sfPoiX(p) + a[1], sfPoiY(p) + a[2], sfPoiZ(p) + a[3]);
    return 0.0;
  });
  SetLit(272110, 1);
  SetLit(280907, 2);
  SetLit(268670, 1);
  SetLit(281034, 2);
  SetLit(268387, 1);
  const UL t = At(10, 20, 30);
  {
    const UL a = At(1, 1, 1), b = At(2, 1, 1), c = At(1, 2, 1), d = At(5, 5, 5);
    const UL f = Holding({Edge(a, b, kCarriedEnds), Edge(c, d, kCarriedEnds)}, kPlaneEdges);
    EXPECT_EQ(Call(26457, {(double)f, (double)t}), 0.0);
    EXPECT_EQ(XYZ(a), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(XYZ(b), (std::vector<double>{11, 20, 30}));
    EXPECT_EQ(XYZ(c), (std::vector<double>{10, 21, 30}));
    EXPECT_EQ(XYZ(d), (std::vector<double>{5, 5, 5}));
  }
  {
    // the third corner is the first: it moves twice
    const UL a = At(1, 1, 1), b = At(2, 1, 1), d = At(5, 5, 5);
    const UL f = Holding({Edge(a, b, kCarriedEnds), Edge(a, d, kCarriedEnds)}, kPlaneEdges);
    Call(26457, {(double)f, (double)t});
    EXPECT_EQ(XYZ(a), (std::vector<double>{19, 39, 59}));
    EXPECT_EQ(XYZ(b), (std::vector<double>{11, 20, 30}));
  }
}

}  // namespace plane_carrying_test
