// The selection of blocks by the segment test: the candidates whose axis
// point gives the chosen answer, with each block's volume added to the
// tolerance, in list order; an empty list; the last answer left in the
// number register and global 690233; and the run from the hand's axis point
// to the fixed point.
#include <cstring>
#include <memory>
#include <vector>

#include "compiled/record_builders/record_builders.h"
#include "menus/menus.h"
#include "point_library_fixture.h"

namespace segment_selection_test {

constexpr UL kCandidates = 90194;

class SegmentSelection : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    const std::pair<UL, double> lits[] = {{728396, 1}, {735105, 0}, {730601, 3}, {735081, 0},  {725585, 51},
                                          {729076, 52}, {714406, 1}, {714431, 0}, {714556, 0}, {728012, 53}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    std::memset(VarDef, 0, sizeof VarDef);
    // the axis point of object o: (o, 0, 0); its volume: o / 1000
    axis_ = std::make_unique<StandIn>(31484, [](const std::vector<double>& a) { return sfNewPoi(a[0], 0, 0); });
    volume_ = std::make_unique<StandIn>(24437, [](const std::vector<double>& a) { return a[0] / 1000; });
  }
  void TearDown() override {
    axis_.reset();
    volume_.reset();
    PointLibrary::TearDown();
  }
  std::unique_ptr<StandIn> axis_, volume_;
};

TEST_F(SegmentSelection, TheBlocksWhoseAxisPointGivesTheChosenAnswer) {
  // the segment from (0, 0, 0) to (10, 0, 0): axis points 2 and 9 lie on it,
  // 12 beyond it but within a tolerance of 4 plus its volume, 30 beyond that
  PlantList(kCandidates, {2, 12, 30, 9});
  double a = Pt(0, 0, 0), b = Pt(10, 0, 0), d = sMakeRing();
  sfApndVal(77, d);
  struct Case {
    double tol;
    std::vector<UL> want;
  } cases[] = {{0, {2, 9}}, {4, {2, 12, 9}}, {-100, {}}};
  for (const Case& c : cases) {
    const double r = Checked([&] { return sf54591(a, b, c.tol, d); }, (long)c.want.size() - (long)sfRingLen(d));
    EXPECT_EQ(Elems(CodeOf(d)), c.want) << c.tol;
    EXPECT_EQ(r, c.want.empty() ? oVC(729076) : oVC(725585));
    EXPECT_EQ(oifret, (int)CodeOf(r));
    // the last candidate's answer stays: 9 lies on the segment
    EXPECT_EQ(g690233, c.tol < 0 ? oVC(714406) : oVC(714431));
    EXPECT_EQ(VarDef[3], g690233);
  }
  sfClearRing(kCandidates);
  EXPECT_EQ(Checked([&] { return sf54591(a, b, 0, d); }, -(long)sfRingLen(d)), oVC(729076));
  EXPECT_EQ(sfRingLen(d), 0);
  oValiDelRing(CodeOf(d));
  sfDelPoi(a);
  sfDelPoi(b);
}

TEST_F(SegmentSelection, TheRunFromTheHandsAxisPoint) {
  SetLit(724209, 2.5);
  PlantList(kCandidates, {});
  StandIn select(54591, 0.0);
  double d = sMakeRing();
  Xyz from{};
  StandIn axis(31484, [&](const std::vector<double>& a) {
    from = Xyz{a[0], a[1], a[2]};
    return sfNewPoi(1, 2, 3);
  });
  EXPECT_EQ(Checked([&] { return sf54581(0, 0, d); }), oVC(728012));
  EXPECT_EQ(from.x, 336325);
  EXPECT_EQ(from.y, oVC(729101));
  EXPECT_EQ(from.z, oVC(735232));
  ASSERT_EQ(select.Calls(), 1u);
  EXPECT_EQ(select.Args(0)[1], 725808);
  EXPECT_EQ(select.Args(0)[2], oVC(724209));
  EXPECT_EQ(select.Args(0)[3], d);
  oValiDelRing(CodeOf(d));
}

}  // namespace segment_selection_test
