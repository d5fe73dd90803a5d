// The node area, vector operations, the plane and line registers and the
// constructions on nodes.
#include <functional>

#include "geometry/geo_fixture.h"

namespace nodes_test {

using Nodes = GeoTest;

TEST_F(Nodes, AFullAreaIsReportedAndNothingPastItIsWritten) {
  rgh = NodeMax - 1;
  NodeArea[NodeMax - 1][0] = -5;
  EXPECT_EQ(NewNode(1, 2, 3), NodeMax - 1);   // the last node is still handed out...
  EXPECT_EQ(NodeArea[NodeMax - 1][0], 1);
  EXPECT_TRUE(Drawn("Er.OvrNodeArea "));      // ...with the report
  EXPECT_TRUE(Traced("Er.OvrNodeArea "));
  ClearReports();
  EXPECT_EQ(NewNode(4, 5, 6), -1);
  EXPECT_EQ(AddNodes(7, 8), -1);
  EXPECT_EQ(NewNodeNum(), -1);
  EXPECT_EQ(rgh, NodeMax);
  EXPECT_EQ(NodeArea[NodeMax - 1][0], 1);
  EXPECT_TRUE(Drawn("Er.OvrNodeArea "));
}

// Every operation given a node number outside the area reports it and gives
// its neutral value, without writing anything.
TEST_F(Nodes, NodeNumbersOutsideTheAreaAreReportedNotUsed) {
  int32_t a = N(1, 2, 3);
  struct Case {
    const char* tag;
    std::function<double()> run;
    double want;
  };
  const Case cases[] = {
      {"ErNodeXOvr.node=20000", [] { return NodeX(NodeMax); }, 0},
      {"ErNodeYOvr.node=-1", [] { return NodeY(-1); }, 0},
      {"ErAddNodesOvr.node=25000", [&] { return AddNodes(a, 25000); }, -1},
      {"ErCrossNodesOvr.node=-3", [&] { return CrossNodes(-3, a); }, -1},
      {"ErNodeDistanceOvr.node=20001", [&] { return NodeDistance(a, NodeMax + 1); }, 0},
      {"ErNormalizeNodeOvr.node=20000", [] { return NormalizeNode(NodeMax); }, -1},
      {"ErPerpendicularFootOvr.node=99999", [&] { return PerpendicularFoot(a, a, 99999); }, -1},
      {"ErNodesEqualOvr.node=-2", [&] { return NodesEqual(a, -2); }, 0},
      {"ErSetFaceTriangleOvr.face=1200", [&] { return SetFaceTriangle(FaceMax, a, a, a); }, NotFound},
      {"ErIfNodeOnLineOvr.node=20000", [&] { return IfNodeOnLine(a, NodeMax, a); }, 0},
  };
  for (const Case& c : cases) {
    ClearReports();
    int32_t before = rgh;
    EXPECT_EQ(c.run(), c.want) << c.tag;
    EXPECT_EQ(rgh, before) << c.tag;
    EXPECT_TRUE(Drawn(c.tag)) << c.tag;
    EXPECT_TRUE(TracedTag(c.tag)) << c.tag;
  }
  ClearReports();
  SetNode(NodeMax, 9, 9, 9);
  CopyNode(a, -1);
  BlkAxisPoiToNode(BlkMax, 1, a);
  BlkAxisPoiToNode(1, AxPoiMax, a);
  EXPECT_TRUE(Drawn("ErSetNodeOvr.node=20000"));
  EXPECT_TRUE(Drawn("ErCopyNodeOvr.node=-1"));
  EXPECT_TRUE(Drawn("ErBlkAxisPoiToNodeOvr.blk=200"));
  EXPECT_TRUE(Drawn("ErBlkAxisPoiToNodeOvr.poi=21"));
  EXPECT_TRUE(Near3(NodeArea[a], 1, 2, 3));

  ClearReports();
  NodeCountSet(NodeMax + 1);
  NodeCountSet(-1);
  EXPECT_EQ(rgh, a + 1);
  EXPECT_TRUE(Drawn("ErNodeCountSetOvr.n=20001"));
  NodeCountSet(NodeMax);
  EXPECT_EQ(rgh, NodeMax);
}

TEST_F(Nodes, VectorArithmetic) {
  int32_t a = N(1, 2, 3), b = N(4, 6, 3), c = N(1, 0, 0);
  EXPECT_TRUE(Near3(NodeArea[AddNodes(a, b)], 5, 8, 6));
  EXPECT_TRUE(Near3(NodeArea[SubNodes(a, b)], -3, -4, 0));
  EXPECT_TRUE(Near3(NodeArea[SubNodesNew(a, b)], 3, 4, 0));
  EXPECT_TRUE(Near3(NodeArea[AddDiffNode(a, b, c)], -2, -4, 0));
  EXPECT_TRUE(Near3(NodeArea[CrossNodes(c, N(0, 1, 0))], 0, 0, 1));
  EXPECT_TRUE(Near3(NodeArea[NormalOf3Nodes(N(0, 0, 0), c, N(0, 2, 0))], 0, 0, 2));
  EXPECT_TRUE(Near3(NodeArea[NormalPoiOf3Nodes(a, N(2, 2, 3), N(1, 3, 3))], 1, 2, 4));
  EXPECT_TRUE(Near3(NodeArea[MidNode(a, b)], 2.5, 4, 3));
  EXPECT_TRUE(Near3(NodeArea[CentroidOf3Nodes(a, b, c)], 2, 8.0 / 3, 2));
  EXPECT_TRUE(Near3(NodeArea[PoiOnLineRatio(a, b, 2)], 7, 10, 3));
  EXPECT_DOUBLE_EQ(NodeDistance(a, b), 5);
  EXPECT_DOUBLE_EQ(NodeDist2(a, b), 25);
  EXPECT_DOUBLE_EQ(NodeDot(a, b), 4 + 12 + 9);
  EXPECT_DOUBLE_EQ(DotOf3Nodes(c, a, b), 0 * 3 + 2 * 6 + 3 * 3);
  EXPECT_DOUBLE_EQ(DotNodeDiff(c, a, b), 3);
  NegateNode(c);
  EXPECT_TRUE(Near3(NodeArea[c], -1, 0, 0));

  int32_t z = N(0, 0, 0), s = N(3, 0, 4);
  EXPECT_EQ(NormalizeNode(z), -1);
  EXPECT_TRUE(Near3(NodeArea[z], 0, 0, 0));
  EXPECT_EQ(NormalizeNode(s), 1);
  EXPECT_TRUE(Near3(NodeArea[s], 0.6, 0, 0.8));
}

TEST_F(Nodes, PerpendicularFootOfAPointLineWarnsInTheTraceOnly) {
  int32_t a = N(5, 5, 5), c = N(9, 9, 9);
  int32_t f = PerpendicularFoot(a, a, c);
  EXPECT_TRUE(Near3(NodeArea[f], 5, 5, 5));
  EXPECT_TRUE(Traced("Wr.NaisekiTnSinglr.d1="));
  EXPECT_TRUE(gTextLog.empty());
  f = PerpendicularFoot(N(0, 0, 0), N(10, 0, 0), N(3, 4, 0));
  EXPECT_TRUE(Near3(NodeArea[f], 3, 0, 0));
}

TEST_F(Nodes, Comparisons) {
  int32_t a = N(1, 1, 1), b = N(1.005, 0.995, 1.009), c = N(1, 1, 1.02);
  EXPECT_EQ(NodesEqual(a, b), 1);
  EXPECT_EQ(NodesEqual(a, c), 0);
  EXPECT_EQ(NodesEqualWithin(a, c, 0.05), 1);
  EXPECT_EQ(NodeEqualsXYZ(a, 1, 1, 1.009), 1);
  EXPECT_EQ(NodeNearXYZ(a, 11, -9, 1), 1);
  EXPECT_EQ(NodeNearXYZ(a, 11.5, 1, 1), 0);
  EXPECT_EQ(PoisEqual(1, 2, 3, 1, 2, 3.5), 0);   // z alone differs
  EXPECT_EQ(PoisEqual(1, 2, 3, 1.001, 2, 3), 1);
  int32_t p = N(0, 0, 0), q = N(10, 10, 0);
  EXPECT_EQ(IfNodeInSegment(p, q, N(5, 10.005, 0)), 1);
  EXPECT_EQ(IfNodeInSegment(q, p, N(5, 5, 0)), 1);
  EXPECT_EQ(IfNodeInSegment(p, q, N(5, 5, 0.5)), 0);
  EXPECT_EQ(IfDotNotNegative(N(1, 0, 0), N(0, 1, 0)), 1);
  EXPECT_EQ(IfDotNotNegative(N(1, 0, 0), N(-1, 1, 0)), 0);
}

TEST_F(Nodes, LineCrossings) {
  int32_t o = N(0, 0, 0), x = N(10, 0, 0);
  struct Case { double m0[3], m1[3]; int32_t code; double want[3]; };
  const Case cases[] = {
      {{5, -5, 0}, {5, 5, 0}, 0, {5, 0, 0}},      // meet
      {{0, -1, 0}, {1, 0, 0}, 0, {1, 0, 0}},      // meet at a slant
      {{0, 3, 0}, {10, 3, 0}, -1, {}},            // parallel
      {{20, 0, 0}, {30, 0, 0}, -2, {}},           // the same line
      {{4, 4, 4}, {4, 4, 4}, -3, {}},             // a point, not a line
  };
  for (const Case& c : cases) {
    rglin[0] = o;
    rglin[1] = x;
    rglin2[0] = N(c.m0[0], c.m0[1], c.m0[2]);
    rglin2[1] = N(c.m1[0], c.m1[1], c.m1[2]);
    int32_t r = CrossLines();
    if (c.code < 0) {
      EXPECT_EQ(r, c.code);
    } else {
      ASSERT_GT(r, 0);
      EXPECT_TRUE(Near3(NodeArea[r], c.want[0], c.want[1], c.want[2], 1e-9));
    }
  }
  // Segments: the crossing must lie on both.
  EXPECT_NE(CrossOf2Lines(o, x, N(5, -5, 0), N(5, 5, 0)), 0);
  EXPECT_EQ(CrossOf2Lines(o, x, N(15, -5, 0), N(15, 5, 0)), 0);   // past the first segment
  EXPECT_EQ(CrossOf2Lines(o, x, N(5, 1, 0), N(5, 5, 0)), 0);      // short of the second
  EXPECT_EQ(CrossOf2Lines(o, x, N(0, 1, 0), N(10, 1, 0)), 0);     // parallel
  int32_t keep = rgh;
  EXPECT_EQ(If2LinesCross(o, x, N(5, -5, 0), N(5, 5, 0)), 1);
  EXPECT_EQ(rgh, keep + 2);
}

TEST_F(Nodes, TripleSignAndTheSidePair) {
  int32_t a = N(0, 0, 0), b = N(1, 0, 0), c = N(1, 1, 0), up = N(0, 0, 1);
  // ((c - b) x d) . (b - a): (0,1,0) x (0,0,1) = (1,0,0), . (1,0,0) = 1.
  EXPECT_EQ(TripleSign(a, b, c, up), 1);
  EXPECT_EQ(TripleSign(a, b, c, N(0, 0, -1)), 0);
  EXPECT_EQ(TripleSign(a, b, N(2, 0, 0), up), 1);   // exactly 0 counts as not negative

  int32_t keep = rgh;
  OrderNodePairBySide(a, b, c, N(0, 0, -1));
  EXPECT_EQ(rgh, keep + 1);
  EXPECT_TRUE(Near3(NodeArea[rbCenPoi1], 1, 0, 0));   // exchanged
  EXPECT_TRUE(Near3(NodeArea[rbCenPoi2], 0, 0, 0));
  // A pair that already sits in the reserved nodes is ordered, not overwritten.
  SetNode(rbCenPoi1, 0, 0, 0);
  SetNode(rbCenPoi2, 1, 0, 0);
  OrderNodePairBySide(rbCenPoi2, rbCenPoi1, c, N(0, 0, -1));
  EXPECT_TRUE(Near3(NodeArea[rbCenPoi1], 1, 0, 0));
  EXPECT_TRUE(Near3(NodeArea[rbCenPoi2], 0, 0, 0));

  keep = rgh;
  EXPECT_EQ(NodePairAcross(a, b, up), keep);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Near3(NodeArea[rbCenPoi1], 0, 1, 0));
  EXPECT_TRUE(Near3(NodeArea[rbCenPoi2], 0, -1, 0));
}

TEST_F(Nodes, PlanesProjectCrossAndCoincide) {
  int32_t p0 = N(0, 0, 0), p1 = N(10, 0, 0), p2 = N(0, 10, 0);
  SetPlaneNodes(p0, p1, p2);
  EXPECT_EQ(IfPlaneOk(), 1);
  int32_t f = ProjectNodeOnPlane(N(3, 4, 7));
  EXPECT_TRUE(Near3(NodeArea[f], 3, 4, 0, 1e-9));

  // The plane x = z through the y axis: the planes share the y axis.
  rgpln2[0] = N(0, 0, 0);
  rgpln2[1] = N(1, 0, 1);
  rgpln2[2] = N(0, 5, 0);
  int32_t x = PlaneCrossPoi(rgpln2[1]);
  ASSERT_GE(x, 0);
  EXPECT_TRUE(Near3(NodeArea[x], 0, 0, 0, 1e-9));
  EXPECT_EQ(CrossPlanes(), 1);
  EXPECT_NEAR(NodeArea[rglin[0]][0], 0, 1e-9);
  EXPECT_NEAR(NodeArea[rglin[1]][0], 0, 1e-9);
  EXPECT_NEAR(NodeArea[rglin[1]][2], 0, 1e-9);
  EXPECT_GT(std::fabs(NodeArea[rglin[1]][1] - NodeArea[rglin[0]][1]), 1);

  rgpln2[0] = N(1, 1, 0);
  rgpln2[1] = N(5, 1, 0);
  rgpln2[2] = N(1, 7, 0);
  EXPECT_EQ(IfPlane2OnPlane(), 1);
  EXPECT_EQ(PlaneCrossPoi(rgpln2[0]), -2);

  // A degenerate plane is reported; the projection still comes.
  ClearReports();
  SetPlaneNodes(p0, p0, p2);
  EXPECT_GE(ProjectNodeOnPlane(N(1, 1, 1)), 0);
  EXPECT_TRUE(Drawn("Er.BadPlane. "));
  EXPECT_TRUE(Traced("Er.BadPlane "));
  EXPECT_EQ(CrossPlanes(), -1);
}

TEST_F(Nodes, FaceConstructions) {
  int32_t b = N(0, 0, 0), c = N(100, 0, 0), d = N(0, 100, 0);
  EXPECT_EQ(SetFaceTriangle(3, b, c, d), 3);
  EXPECT_EQ(FaceVertexCount(3), 3);

  int32_t keep = rgh;
  EXPECT_EQ(NodeCloserThan(N(50, 4, 0), b, c, 5), 1);
  EXPECT_DOUBLE_EQ(ResultPoi[0], 4);
  EXPECT_EQ(rgh, keep + 2);   // the point and its foot stay taken
  EXPECT_EQ(NodeCloserThan(N(50, 6, 0), b, c, 5), 0);

  // The edge from (100,0,0) to (0,100,0) carries both nodes; rgLnTol is put back.
  double tol = rgLnTol;
  int32_t m = FaceEdgeMidNode(3, N(75, 25, 0), N(25, 75, 0));
  ASSERT_GT(m, 0);
  EXPECT_TRUE(Near3(NodeArea[m], 50, 50, 0));
  EXPECT_EQ(rgLnTol, tol);
  EXPECT_EQ(FaceEdgeMidNode(3, N(75, 80, 0), N(25, 95, 0)), 0);

  // The segment from inside across two edges: the farther crossing wins.
  keep = rgh;
  double k = CrossLineFaceEdges(3, N(20, 20, 0), N(20, -20, 0));
  EXPECT_EQ(k, 0);   // the edge from vertex 0 to vertex 1
  EXPECT_NEAR(jDistD, 20, 1e-9);
  EXPECT_EQ(rgh, keep + 2);
  EXPECT_EQ(CrossLineFaceEdges(3, N(200, 200, 0), N(300, 300, 0)), 10000);
}

TEST_F(Nodes, Dumps) {
  ShowNode(-1);
  ASSERT_EQ(gTextLog.size(), 1u);
  EXPECT_EQ(gTextLog[0].bytes, "\nNdN=-1");
  gTextLog.clear();
  int32_t n = N(1.5, 2, 3);
  ShowNode(n);
  EXPECT_EQ(gTextLog.size(), 4u);
  EXPECT_TRUE(Drawn(" 1.500000:"));
  EXPECT_EQ(ShowNodeTrace(n), 1);
  EXPECT_TRUE(Traced(" rgn( 7.000 )x= 1.500 "));
  EXPECT_EQ(ShowNodeTrace(rgh), 0);
}

}  // namespace nodes_test
