// Points and rings of points from block frames: the point beside a line at
// distance 1 in the plane of three points, the point square to a direction,
// the three plane points with their two offset tests, the placing of a block
// on that plane (each point of the word's ring deleted once, whatever
// positions its selectors name), the ring conversions and the append.
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "compiled/record_builders/record_builders.h"
#include "menus/menus.h"
#include "point_library_fixture.h"

namespace plane_points_test {

// Points keep about seven digits: the geometry is checked to 1e-5.
class PlanePoints : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    message_ = std::make_unique<StandIn>(35851, 0.0);
    const double r = sMakeRing(), p = Pt(0, 0, 0);
    const UL before = LiveCells();
    sfApndVal(p, r);
    cellCells_ = (long)LiveCells() - (long)before;
    oValiDelRing(CodeOf(r));
    sfDelPoi(p);
    last_ = Pt(0, 0, 0);
    g690033 = last_;
  }
  void TearDown() override {
    sfDelPoi(last_);
    g690033 = 0;
    message_.reset();
    PointLibrary::TearDown();
  }
  static double Dot(const Xyz& a, const Xyz& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Xyz Minus(const Xyz& a, const Xyz& b) { return Xyz{a.x - b.x, a.y - b.y, a.z - b.z}; }
  // The points of ring r, deleted, the ring emptied.
  static std::vector<Xyz> TakePoints(double r) {
    std::vector<Xyz> out;
    for (double k = 1; k <= sfRingLen(r); k++) {
      const double p = sfNthVal(r, k);
      out.push_back(XyzOf(p));
      sfDelPoi(p);
    }
    sfClearRing(r);
    return out;
  }
  std::unique_ptr<StandIn> message_;
  long cellCells_ = 0;
  double last_ = 0;
};

TEST_F(PlanePoints, ThePointBesideALineLiesAtDistanceOneSquareToItOnTheSideOfTheThird) {
  struct Case {
    Xyz a, b, c;
  } cases[] = {
      {{0, 0, 0}, {5, 0, 0}, {2, 7, 0}},
      {{1, 2, 3}, {1, 2, 13}, {-4, 2, 0}},
      {{1, 1, 1}, {2, 3, 4}, {0, 5, -2}},
  };
  for (const Case& k : cases) {
    double a = Pt(k.a), b = Pt(k.b), c = Pt(k.c);
    const double r = Checked([&] { return sf53864(a, b, c); }, poiCells_);
    ASSERT_TRUE(IsPoi(CodeOf(r)));
    const Xyz d = Minus(XyzOf(r), k.a), ab = Minus(k.b, k.a), ac = Minus(k.c, k.a);
    EXPECT_NEAR(Dot(d, d), 1, 1e-5);
    EXPECT_NEAR(Dot(d, ab), 0, 1e-5);
    // in the plane: the part of ac square to ab points along d
    const double t = Dot(ac, ab) / Dot(ab, ab);
    const Xyz perp{ac.x - t * ab.x, ac.y - t * ab.y, ac.z - t * ab.z};
    EXPECT_NEAR(Dot(d, perp), std::sqrt(Dot(perp, perp)), 1e-5);
    for (double p : {r, a, b, c}) sfDelPoi(p);
  }
}

TEST_F(PlanePoints, PointsInLineGiveTheUnitWordsAnswerAndKeepNothing) {
  double a = Pt(0, 0, 0), b = Pt(1, 1, 1), c = Pt(3, 3, 3);
  const double r = Checked([&] { return sf53864(a, b, c); });
  EXPECT_FALSE(IsPoi(CodeOf(r)));
  for (double p : {a, b, c}) sfDelPoi(p);
}

TEST_F(PlanePoints, ThePointSquareToADirection) {
  SetLit(721122, 4);
  SetLit(721127, 5);
  SetLit(721132, 0);
  SetLit(721137, 0);
  SetLit(721142, 1);
  StandIn axis(31484, [](const std::vector<double>&) { return sfNewPoi(1, 1, 1); });
  double b = Pt(3, 1, 1);
  const double r = Checked([&] { return sf54408(77, b); }, poiCells_);
  EXPECT_TRUE(IsAt(r, {1, 2, 1}));
  EXPECT_EQ(axis.Args(0), (std::vector<double>{77, oVC(721122), oVC(721127)}));
  sfDelPoi(r);
  // b on the axis point: a vector of length zero, no point and nothing kept
  sfSetPoi(b, 1, 1, 1);
  EXPECT_FALSE(IsPoi(CodeOf(Checked([&] { return sf54408(77, b); }))));
  // b in line with the direction from the axis point
  sfSetPoi(b, 1, 1, 4);
  EXPECT_FALSE(IsPoi(CodeOf(Checked([&] { return sf54408(77, b); }))));
  sfDelPoi(b);
}

TEST_F(PlanePoints, ThreePointsOfThePlaneSquareToTheLineFromTheAxisPoint) {
  SetLit(711968, 1);
  SetLit(703946, 2);
  SetLit(709981, 3);
  SetLit(711893, 0.5);
  SetLit(711993, 41);
  SetLit(704772, 42);
  SetLit(700389, 61);
  StandIn axis(31484, [](const std::vector<double>&) { return sfNewPoi(0, 0, 0); });
  StandIn world(29825, [](const std::vector<double>& a) {
    return sfNewPoi(sfPoiX(a[0]) + 10, sfPoiY(a[0]), sfPoiZ(a[0]));
  });
  struct Case {
    double first, second;
    Xyz q;  // the candidate the second test sees
  } cases[] = {{0, 0, {10, 5, 1}}, {41, 0, {10, 7, 0}}, {41, 42, {10, 7, 0}}, {42, 41, {10, 5, 1}}};
  for (const Case& k : cases) {
    std::vector<Xyz> seen;
    int n = 0;
    StandIn line(31140, [&](const std::vector<double>& a) {
      seen.push_back(XyzOf(a[2]));
      return n++ == 0 ? k.first : k.second;
    });
    double b = Pt(0, 5, 0), c = sMakeRing(), old = Pt(9, 9, 9);
    sfApndVal(old, c);
    EXPECT_EQ(Checked([&] { return sf53835(77, b, c); }, 3 * poiCells_ + 2 * cellCells_), oVC(700389));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].x, k.q.x);
    EXPECT_EQ(seen[1].y, k.q.y);
    EXPECT_EQ(seen[1].z, k.q.z);
    // the old point is no longer listed, but still a point
    EXPECT_TRUE(IsPoi(CodeOf(old)));
    std::vector<Xyz> pts = TakePoints(c);
    ASSERT_EQ(pts.size(), 3u);
    const Xyz P{10, 5, 0};
    EXPECT_NEAR(pts[0].x, 10, 1e-5);
    EXPECT_NEAR(pts[0].y, 5, 1e-5);
    for (int j = 1; j < 3; j++) {
      const Xyz d = Minus(pts[j], P);
      EXPECT_NEAR(Dot(d, d), 1, 1e-5);
      EXPECT_NEAR(Dot(d, P), 0, 1e-5);  // square to the line from the axis point (0, 0, 0)
    }
    EXPECT_NEAR(Dot(Minus(pts[1], P), Minus(pts[2], P)), 0, 1e-5);
    oValiDelRing(CodeOf(c));
    sfDelPoi(b);
    sfDelPoi(old);
  }
}

TEST_F(PlanePoints, PlacingABlockCarriesItsAxisPointsOntoTheirProjections) {
  SetLit(709290, 0);
  SetLit(702638, 1);
  SetLit(705057, 2);
  SetLit(715955, 0);
  SetLit(705743, 62);
  // the plane z = 5 in the word's ring
  StandIn plane(53835, [](const std::vector<double>& a) {
    sfClearRing(a[2]);
    sfApndVal(sfNewPoi(0, 0, 5), a[2]);
    sfApndVal(sfNewPoi(1, 0, 5), a[2]);
    sfApndVal(sfNewPoi(0, 1, 5), a[2]);
    return 0.0;
  });
  int made = 0;
  StandIn axis(31484, [&](const std::vector<double>&) {
    made++;
    return sfNewPoi(made, 2 * made, 10 * made);
  });
  std::vector<std::vector<Xyz>> moved;
  StandIn move(53843, [&](const std::vector<double>& a) {
    std::vector<Xyz> v;
    for (int k = 1; k < 7; k++) v.push_back(XyzOf(a[k]));
    moved.push_back(v);
    return 0.0;
  });
  // ring positions: the three points, then one point named three times
  for (double at : {0.0, 1.0}) {
    SetLit(702943, 1);
    SetLit(705393, at == 0 ? 2 : 1);
    SetLit(710562, at == 0 ? 3 : 1);
    made = 0;
    std::memset(PoiDef, 0, sizeof PoiDef);
    EXPECT_EQ(Checked([&] { return sf53825(71, 72, 73, 74, 75); }), oVC(705743));
    ASSERT_EQ(moved.size(), at == 0 ? 1u : 2u);
    if (at == 0) {
      for (int k = 0; k < 3; k++) {
        const Xyz A = moved[0][k], G = moved[0][3 + k];
        EXPECT_EQ(A.x, k + 1);
        EXPECT_NEAR(G.x, A.x, 1e-5);
        EXPECT_NEAR(G.y, A.y, 1e-5);
        EXPECT_NEAR(G.z, 5, 1e-5);
        EXPECT_NEAR(PoiDef[k][2], 5, 1e-5);
      }
      // the last point is the third projection
      EXPECT_NEAR(sfPoiX(g690033), 3, 1e-5);
    }
  }
  EXPECT_EQ(move.Args(0)[0], 71);
  EXPECT_EQ(axis.Args(1), (std::vector<double>{73, 74, oVC(710551)}));
}

TEST_F(PlanePoints, RingsOfPointsConvertedInOrder) {
  SetLit(713633, 63);
  SetLit(713888, 64);
  StandIn world(29825, [](const std::vector<double>& a) { return sfNewPoi(sfPoiX(a[0]) + 10, 0, a[1]); });
  StandIn local(29834, [](const std::vector<double>& a) { return sfNewPoi(sfPoiX(a[0]) - 10, 0, a[1]); });
  double a = sMakeRing(), c = sMakeRing(), old = Pt(9, 9, 9);
  for (double x : {1.0, 2.0, 3.0}) sfApndVal(Pt(x, 0, 0), a);
  struct Case {
    UL code, done;
    double dx;
  } cases[] = {{53997, 713633, 10}, {54008, 713888, -10}};
  for (const Case& k : cases) {
    sfApndVal(old, c);
    auto call = [&] { return k.code == 53997 ? sf53997(a, 88, c) : sf54008(a, 88, c); };
    EXPECT_EQ(Checked(call, 3 * poiCells_ + 2 * cellCells_), oVC(k.done));
    std::vector<Xyz> pts = TakePoints(c);
    ASSERT_EQ(pts.size(), 3u);
    for (int j = 0; j < 3; j++) {
      EXPECT_EQ(pts[j].x, j + 1 + k.dx);
      EXPECT_EQ(pts[j].z, 88);
    }
    // an empty ring a leaves c empty
    const double e = sMakeRing();
    sfApndVal(old, c);
    Checked([&] { return k.code == 53997 ? sf53997(e, 88, c) : sf54008(e, 88, c); }, -cellCells_);
    EXPECT_EQ(sfRingLen(c), 0);
    oValiDelRing(CodeOf(e));
  }
  TakePoints(a);
  oValiDelRing(CodeOf(a));
  oValiDelRing(CodeOf(c));
  sfDelPoi(old);
}

TEST_F(PlanePoints, AValueAppendedAtTheEnd) {
  SetLit(702119, 65);
  double b = sMakeRing();
  sfApndVal(11, b);
  EXPECT_EQ(Checked([&] { return sf53928(12, b); }, cellCells_), oVC(702119));
  EXPECT_EQ(sfRingLen(b), 2);
  EXPECT_EQ(sfNthVal(b, 2), 12);
  oValiDelRing(CodeOf(b));
}

}  // namespace plane_points_test
