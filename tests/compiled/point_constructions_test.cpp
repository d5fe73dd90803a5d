// Point, direction and plane constructions: turning about an axis, the
// turned triangle, offsets, unit directions and the in-plane perpendicular,
// the corner-spanned points in both modes (also from a face's vertices), the
// projection on a plane, the angle about an axis, a block's fixed frame
// points, the separation along a direction and the above-or-below word; the
// refusals and the points given back or deleted on every path.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "plane_geometry_fixture.h"

namespace point_constructions_test {


class PointConstructions : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    g86696 = 0;
    // the unit normal of two vectors: their cross product made a unit
    normal_ = std::make_unique<StandIn>(54816, [](const std::vector<double>& a) {
      if (!IsPoi(CodeOf(a[0])) || !IsPoi(CodeOf(a[1]))) return 0.0;
      Xyz u = XyzOf(a[0]), v = XyzOf(a[1]);
      double n[3] = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
      double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      if (l == 0) return 0.0;
      return sfNewPoi(n[0] / l, n[1] / l, n[2] / l);
    });
    message_ = std::make_unique<StandIn>(35851, 0.0);
    // one mode value for every mode cell: the unit vector towards the third point
    for (UL c : {792784, 793044, 791377, 791355}) SetLit(c, 1);
    SetLit(791348, 2);  // the parallelogram
  }
  void TearDown() override {
    normal_.reset();
    message_.reset();
    PlaneGeometry::TearDown();
  }
  std::unique_ptr<StandIn> normal_, message_;
};

TEST_F(PointConstructions, TurnAboutAnAxis) {
  const double a = Pt(0, 0, 0), b = Pt(0, 0, 1), d = Pt(1, 0, 0);
  const double same = Call(48057, {a, b, 0, d}, poiCells_);
  EXPECT_TRUE(IsAt(same, {1, 0, 0}));
  EXPECT_NE(CodeOf(same), CodeOf(d)) << "a new point, also for the angle 0";
  const double turned = Call(48057, {a, b, 90, d}, poiCells_), back = Call(48057, {b, a, 90, d}, poiCells_);
  const Xyz t = XyzOf(turned), u = XyzOf(back);
  EXPECT_NEAR(std::fabs(t.y), 1, 1e-6);
  EXPECT_NEAR(t.x, 0, 1e-6);
  EXPECT_TRUE(IsAt(back, {t.x, -t.y, t.z})) << "the reversed axis turns the other way";
  EXPECT_NEAR(u.z, 0, 1e-6);
  EXPECT_TRUE(IsAt(d, {1, 0, 0}));
}

TEST_F(PointConstructions, TriangleTurnedInItsPlane) {
  const double a = Pt(0, 0, 0), b = Pt(1, 0, 0), c = Pt(0, 1, 0);
  const double e = sMakeRing();
  sfApndVal(5, e);  // emptied first
  const double turned = sf48057(a, Pt(0, 0, 1), 90, b);
  const double sign = XyzOf(turned).y;
  // three new points; the ring holds three values where it held one
  EXPECT_EQ(Checked([&] { return sf48050(a, b, c, 90, e); }, 3 * poiCells_ + 2 * ElementCells()), e);
  ASSERT_EQ(sfRingLen(e), 3);
  const double p0 = sfNthVal(e, 1), p1 = sfNthVal(e, 2), p2 = sfNthVal(e, 3);
  EXPECT_NE(CodeOf(p0), CodeOf(a)) << "the first corner is a copy";
  EXPECT_TRUE(IsAt(p0, {0, 0, 0}));
  EXPECT_TRUE(IsAt(p1, {0, sign, 0}));
  EXPECT_TRUE(IsAt(p2, {-sign, 0, 0}));
}

TEST_F(PointConstructions, OffsetsInTwoFormsAgree) {
  struct Case {
    Xyz p, d;
  } cases[] = {{{1, 2, 3}, {0, 0, 0}}, {{1, 2, 3}, {-1, 4.5, 10}}, {{-7, 0, 2}, {7, -0.25, -2}}};
  for (const Case& c : cases) {
    const double p = Pt(c.p);
    const Xyz want{c.p.x + c.d.x, c.p.y + c.d.y, c.p.z + c.d.z};
    EXPECT_TRUE(IsAt(Call(48065, {p, c.d.x, c.d.y, c.d.z}, poiCells_), want));
    EXPECT_TRUE(IsAt(Call(48131, {p, c.d.x, c.d.y, c.d.z}, poiCells_), want));
  }
}

TEST_F(PointConstructions, UnitDirectionAndInPlanePerpendicular) {
  EXPECT_TRUE(IsAt(Call(48074, {Pt(1, 1, 0), Pt(4, 5, 0)}, poiCells_), {0.6, 0.8, 0}));
  // the perpendicular lies on the side of c, whichever side that is
  EXPECT_TRUE(IsAt(Call(48084, {Pt(1, 1, 0), Pt(5, 1, 0), Pt(2, 7, 0)}, poiCells_), {1, 2, 0}));
  EXPECT_TRUE(IsAt(Call(48084, {Pt(1, 1, 0), Pt(5, 1, 0), Pt(2, -7, 0)}, poiCells_), {1, 0, 0}));
  EXPECT_TRUE(IsAt(Call(48084, {Pt(0, 0, 0), Pt(0, 0, 3), Pt(0, 5, 9)}, poiCells_), {0, 1, 0}));
  // coinciding points and three points on a line: no point, nothing kept
  EXPECT_FALSE(IsPoi(CodeOf(Call(48074, {Pt(2, 2, 2), Pt(2, 2, 2)}))));
  EXPECT_FALSE(IsPoi(CodeOf(Call(48084, {Pt(0, 0, 0), Pt(1, 0, 0), Pt(3, 0, 0)}))));
}

TEST_F(PointConstructions, PointSpannedAtACorner) {
  const double a = Pt(0, 0, 0), b = Pt(2, 0, 0), c = Pt(1, 3, 0);
  const double r10 = std::sqrt(10.0);
  struct Case {
    double d, e, mode;
    Xyz want;
  } cases[] = {
      {2, 1, 1, {2 + 1 / r10, 3 / r10, 0}},  // towards c
      {2, 1, 5, {2, 1, 0}},                  // the in-plane perpendicular
      {0, 0, 5, {0, 0, 0}},
      {-1, 2, 1, {-1 + 2 / r10, 6 / r10, 0}},
  };
  for (const Case& k : cases) EXPECT_TRUE(IsAt(Call(48092, {a, b, c, k.d, k.e, k.mode}, poiCells_), k.want)) << k.mode;
  // a mode that passes neither test: no point, and nothing left behind
  SetLit(793044, 7);
  EXPECT_FALSE(IsPoi(CodeOf(Call(48092, {a, b, c, 1, 1, 7}))));
}

TEST_F(PointConstructions, ParallelogramAndRectangle) {
  const double a = Pt(0, 0, 0), b = Pt(4, 0, 0), c = Pt(1, 2, 0);
  struct Case {
    double d, e, mode;
    Xyz want;
  } cases[] = {
      {1, 0, 2, {4, 0, 0}},         // b, parallelogram
      {1, 0, 3, {4, 0, 0}},         // b, rectangle
      {0, 1, 2, {1, 2, 0}},         // c
      {0, 1, 3, {0, 2, 0}},         // the foot of c on the perpendicular through a
      {0.5, 0.5, 2, {2.5, 1, 0}},   // a + d (b - a) + e (c - a)
      {0.25, 1.5, 3, {1, 3, 0}},    // a + d (b - a) + e h n
  };
  for (const Case& k : cases)
    EXPECT_TRUE(IsAt(Call(48102, {a, b, c, k.d, k.e, k.mode}, poiCells_), k.want)) << k.d << " " << k.e << " " << k.mode;
}

TEST_F(PointConstructions, CornerFromThreeVerticesOfAFace) {
  SetLit(781760, 1);
  SetLit(781885, 2);
  SetLit(782010, 3);
  {
    StandIn vertices(48042, [](const std::vector<double>& a) {
      sfApndVal(sfNewPoi(0, 3, 0), a[2]);  // p1
      sfApndVal(sfNewPoi(0, 0, 0), a[2]);  // p2: the corner
      sfApndVal(sfNewPoi(2, 0, 0), a[2]);  // p3
      return 0.0;
    });
    // corner p2, first side to p3, p1 gives the plane
    EXPECT_TRUE(IsAt(Call(48163, {17, 4, 0.5, 1.0 / 3, 2}, poiCells_), {1, 1, 0}));
    ASSERT_EQ(vertices.Calls(), 1u);
    EXPECT_EQ(vertices.Args(0)[0], 17);
    EXPECT_EQ(vertices.Args(0)[1], 4);
    // the trace blocks write the three vertices under their gates
    SetLit(782135, 1);
    SetLit(782460, 1);
    SetLit(783985, 1);
    g86696 = 1;
    StandIn written(26428, 0.0);
    Call(48163, {17, 4, 0.5, 0.5, 2}, poiCells_);
    EXPECT_EQ(written.Calls(), 3u);
  }
  // a face without vertices there: no point, nothing kept
  StandIn none(48042, 0.0);
  EXPECT_FALSE(IsPoi(CodeOf(Call(48163, {17, 4, 0.5, 0.5, 2}))));
}

TEST_F(PointConstructions, ProjectionOnAPlaneKeepsThePlanesNodes) {
  const double a = Pt(0, 0, 1), b = Pt(1, 0, 1), c = Pt(0, 1, 1), d = Pt(2, 3, 5);
  const auto nodes = rgh;
  const UL cells = LiveCells();
  const double r = sf48221(a, b, c, d);
  EXPECT_TRUE(IsAt(r, {2, 3, 1}));
  EXPECT_EQ(rgh, nodes + 3) << "the plane keeps its three nodes";
  EXPECT_EQ((long)LiveCells(), (long)cells + poiCells_);
  EXPECT_TRUE(ScratchRegister().empty());
}

TEST_F(PointConstructions, AngleAboutAnAxisInTheCellsUnit) {
  SetLit(780219, 180);
  SetLit(791580, 2);
  StandIn angle(46355, [](const std::vector<double>& a) {
    EXPECT_TRUE(IsPoi(CodeOf(a[2])));
    Xyz t = XyzOf(a[2]);
    EXPECT_EQ(t.x, 3);
    EXPECT_EQ(t.y, 5);
    EXPECT_EQ(t.z, 7);
    return 0.5;
  });
  const double a = Pt(0, 0, 0), b = Pt(0, 0, 1), c = Pt(1, 2, 3), d = Pt(2, 3, 4);
  EXPECT_TRUE(Same(Call(48153, {a, b, c, d}), 45));
  ASSERT_EQ(angle.Calls(), 1u);
  EXPECT_EQ(angle.Args(0)[0], a);
  EXPECT_EQ(angle.Args(0)[1], c);
  EXPECT_EQ(angle.Args(0)[3], b);
}

TEST_F(PointConstructions, FixedFramePointsOfABlock) {
  // origin (1, 2, 3), e1 = (0, 1, 0), e2 = (-1, 0, 0), e3 = (0, 0, 1)
  const UL blk = FrameBlock(4, {1, 2, 3}, {1, 6, 3}, {-1, 2, 3});
  for (UL c : {787157, 781234, 784359, 779132, 778794, 792043}) SetLit(c, 0);
  SetLit(787157, 1);
  SetLit(778794, 1);
  EXPECT_TRUE(IsAt(Call(48260, {(double)blk, 780907}, poiCells_), {1, 3, 3}));
  EXPECT_TRUE(IsAt(Call(48260, {(double)blk, 780908}, poiCells_), {0, 2, 3}));
  // an object without a frame: the conversion's refusal, nothing kept
  EXPECT_FALSE(IsPoi(CodeOf(Call(48260, {(double)Obj(), 780907}))));
}

TEST_F(PointConstructions, SeparationAlongADirection) {
  for (UL c : {780870, 790907, 791595}) SetLit(c, 0);
  SetLit(785162, 1e-9);
  SetLit(786087, 8181);
  SetLit(780450, 3);
  EXPECT_NEAR(Call(48252, {Pt(3, 5, 1), Pt(7, -2, 0), Pt(1, 0, 0)}), 4, 1e-9);
  EXPECT_NEAR(Call(48252, {Pt(3, 5, 1), Pt(7, -2, 0), Pt(0, 0, 2)}), 1, 1e-9);
  EXPECT_NEAR(Call(48252, {Pt(3, 5, 1), Pt(3, 9, 1), Pt(1, 0, 0)}), 0, 1e-9);
  EXPECT_EQ(message_->Calls(), 0u);
  EXPECT_TRUE(Same(Call(48252, {Pt(3, 5, 1), Pt(7, -2, 0), Pt(0, 0, 0)}), 8181));
  ASSERT_EQ(message_->Calls(), 1u);
  EXPECT_EQ(message_->Args(0), (std::vector<double>{776623, 3}));
}

TEST_F(PointConstructions, AboveOrBelow) {
  SetLit(776103, 5);
  SetLit(790339, 9191);
  SetLit(779075, 4);
  struct Case {
    double axis, y, want;
  } cases[] = {
      {402367, 5, 395806}, {402367, 9, 395806}, {402367, 4.999, 388760}, {402367, -5, 388760}, {402368, 9, 9191},
  };
  for (const Case& c : cases) EXPECT_TRUE(Same(Call(57685, {c.axis, Pt(0, c.y, 0), 0}), c.want)) << c.y;
  ASSERT_EQ(message_->Calls(), 1u);
  EXPECT_EQ(message_->Args(0), (std::vector<double>{789938, 4}));
}

}  // namespace point_constructions_test
