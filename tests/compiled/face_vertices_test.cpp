// Face vertices and edges: one vertex with its fall-back index, three
// vertices into a ring, a corner with its unit-distance points, and the
// distance between two edges (the closing edge included); failed fetches
// report, leave the caller's ring as it was and leave no point behind.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "plane_geometry_fixture.h"

namespace face_vertices_test {


class FaceVertices : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    g86696 = 0;
    message_ = std::make_unique<StandIn>(35851, 0.0);
    for (const auto& [c, x] : std::initializer_list<std::pair<UL, double>>{
             {468914, 1},
             // one vertex
             {810081, 0}, {806380, 0}, {806505, 0}, {800354, 1}, {801562, 6301},
             // three vertices
             {804738, 0}, {803246, 3}, {799050, 6}, {799966, 0}, {804514, 0}, {800236, 0}, {806285, 6401},
             {805514, 6402}, {805785, 6403}, {805388, 6404},
             // the corner: V0 at 3, V1 at 0, V2 at 6
             {809521, 3}, {802115, 0}, {805485, 6}, {809347, 0}, {805131, 0}, {800479, 0}, {809223, 6501},
             {804110, 6502}, {805964, 6503}, {805214, 6504},
             // the distance between two edges
             {809160, 99}, {809172, 0}, {809204, 0}, {809191, 6601}, {809248, 6602}, {809260, 3}, {809271, 0},
             {809278, 0}, {809304, 3}, {809311, 3}, {809322, 0}, {809337, 0}, {809355, 3}, {809366, 0},
             {809371, 0}, {809385, 0}, {809397, 0}, {809457, 6603}, {809464, 0.5}, {809484, 99}, {809532, 99}})
      SetLit(c, x);
  }
  void TearDown() override {
    message_.reset();
    PlaneGeometry::TearDown();
  }
  static std::vector<double> Coords(double r) {
    std::vector<double> out;
    for (UL p : Elems(CodeOf(r))) {
      const Xyz v = XyzOf(p);
      out.insert(out.end(), {v.x, v.y, v.z});
    }
    return out;
  }
  std::vector<double> Messages() const {
    std::vector<double> out;
    for (UL k = 0; k < message_->Calls(); k++) out.push_back(message_->Args(k)[0]);
    return out;
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(FaceVertices, OneVertexWithItsFallBack) {
  const double f = Face({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  EXPECT_TRUE(IsAt(Call(55417, {f, 6}, poiCells_), {2, 2, 0}));
  EXPECT_TRUE(IsAt(Call(55417, {f, 12}, poiCells_), {0, 0, 0})) << "past the last vertex: the fall-back index";
  EXPECT_TRUE(IsAt(Call(55417, {f, 200}, poiCells_), {0, 0, 0}));
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Same(Call(55417, {rbpfl + 3.0, 0}), 6301));
  EXPECT_TRUE(Same(Call(55417, {Face({}), 0}), 6301));
  EXPECT_EQ(Messages(), (std::vector<double>{799104, 799104}));
}

TEST_F(FaceVertices, ThreeVerticesIntoARing) {
  const double f = Face({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  const double r = sMakeRing();
  sfApndVal(7, r);
  EXPECT_TRUE(Same(Checked([&] { return sf55454(f, r); }, 3 * poiCells_ + 2 * ElementCells()), 6404));
  EXPECT_EQ(Coords(r), (std::vector<double>{0, 0, 0, 2, 0, 0, 2, 2, 0}));
  // a failed fetch: reported, the ring as it was, no point left
  struct Case {
    double face, want, word;
  } cases[] = {{Face({}), 6401, 801635}, {Face({{1, 1, 1}}), 6402, 801107}, {Face({{1, 1, 1}, {2, 2, 2}}), 6403, 801212}};
  for (const Case& c : cases) {
    const double s = sMakeRing();
    sfApndVal(7, s);
    EXPECT_TRUE(Same(Call(55454, {c.face, s}), c.want));
    EXPECT_EQ(Elems(CodeOf(s)), (std::vector<UL>{7}));
    EXPECT_EQ(Messages().back(), c.word);
  }
}

TEST_F(FaceVertices, CornerWithUnitDistancePoints) {
  for (double size : {2.0, 10.0}) {
    const double f = Face({{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}});
    const double r = sMakeRing();
    sfApndVal(7, r);
    sfApndVal(8, r);
    EXPECT_TRUE(Same(Checked([&] { return sf55446(f, r); }, 3 * poiCells_ + ElementCells()), 6504));
    // the corner (size, 0, 0), one unit towards (0, 0, 0) and towards (size, size, 0)
    const std::vector<double> got = Coords(r), want = {size, 0, 0, size - 1, 0, 0, size, 1, 0};
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); k++) EXPECT_NEAR(got[k], want[k], 1e-6) << size << " " << k;
  }
  struct Case {
    double face, want, word;
  } cases[] = {{Face({{1, 1, 1}}), 6501, 801635}, {Face({{1, 1, 1}, {2, 2, 2}}), 6503, 801212}};
  for (const Case& c : cases) {
    const double s = sMakeRing();
    EXPECT_TRUE(Same(Call(55446, {c.face, s}), c.want));
    EXPECT_EQ(sfRingLen(s), 0);
    EXPECT_EQ(Messages().back(), c.word);
  }
}

TEST_F(FaceVertices, DistanceBetweenTwoEdges) {
  const double f = Face({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 3, 0}});
  struct Case {
    double b, c, want;
  } cases[] = {
      {0, 6, 0},     // the middle of the bottom edge from the slanted top edge's line (below)
      {3, 9, 2},     // the right edge from the closing edge
      {9, 3, 2},     // and back: the middle of the closing edge (0, 1.5) from x = 2
      {0, 3, 1},     // the middle (1, 0, 0) from the line x = 2
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    const double got = Call(55407, {f, c.b, c.c});
    if (c.b == 0 && c.c == 6) {
      // distance of (1, 0) from the line through (2, 2) and (0, 3)
      EXPECT_NEAR(got, std::fabs(1 * 1 + 2 * 0 - 6) / std::sqrt(5.0), 1e-6);
    } else {
      EXPECT_NEAR(got, c.want, 1e-6) << c.b << " " << c.c;
    }
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Same(Call(55407, {f, 30, 3}), 6601));
  EXPECT_TRUE(Same(Call(55407, {f, 3, 30}), 6602));
  EXPECT_TRUE(Same(Call(55407, {rbpfl + 2.0, 0, 3}), 6601));
  EXPECT_EQ(Messages(), (std::vector<double>{809184, 809236, 809184}));
}

}  // namespace face_vertices_test
