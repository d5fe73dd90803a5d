// Facing and turning tests: the face of a block toward another object or a
// named direction, a vector along the facing normal, and how a point moving
// in a direction lies against one axis of a block frame.
#include <cmath>

#include <optional>

#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "point_hub_standins.h"
#include "record_section_fixture.h"

namespace facing_tests_test {

using library_literals::LitCell;

constexpr UL kBlock = 108712;

class Facing : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlock});
    sfDeclNumAtr(kBlock);
    // sf29882 and sf29992: failures 9100000 to 9300000 (and 9400000), past
    // every face row; none 0, best from -2 - 0, no face 1000000, k from 0 by
    // 1 below 100
    const double loop[] = {9100000, 9200000, 9300000, 0, -2, 0, 1000000, 0, 1, 100, 9400000};
    for (UL k = 0; k < 11; k++) SetLit(LitCell(29992, k), loop[k]);
    // sf29882 reads its cells: the three failures, the no-centre and
    // no-direction answers of sf29614 and sf29642, the best's two terms, no
    // face, the counter's start, step and limit, and the end of the faces
    const UL cells[] = {401074, 401054, 401055, 392717, 385359, 401030, 401033, 401018, 401029, 10289, 401016};
    const double vals[] = {9100000, 9200000, 9300000, 0, 0, -2, 0, 1000000, 0, 1, 100};
    for (UL k = 0; k < 11; k++) SetLit(cells[k], vals[k]);
    SetLit(401012, 1000000);
    StandInHubs();
  }
  // Block n as a named block object with its number under 108712.
  static UL BlockObj(int n, const char* name, double x, double y, double z) {
    UL o = PlantBlock(n, name, 10, 10, 10, x, y, z);
    PutNum(o, kBlock, n);
    return o;
  }
  static PointHubs::V3 Normal(double f) {
    sfFaceNormal(f);
    return {sfResX(), sfResY(), sfResZ()};
  }
  // Block centres as new points (none without a block).
  // Stand-ins go in force after the fixture's set-up, which clears them.
  void StandInHubs() {
    hubs.emplace();
    centre_.emplace(29614, [](const std::vector<double>& a) {
      double n = First(CodeOf(a[0]), kBlock);
      if (n == 0) return 0.0;
      rbBlockVolumeCenter((int32_t)n);
      return sfNewPoi(rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]);
    });
  }
  std::optional<StandIn> centre_;
  std::optional<PointHubs> hubs;
};

TEST_F(Facing, FaceTowardAnotherBlock) {
  UL b = BlockObj(1, "cube", 0, 0, 0);
  struct Case {
    double x, y, z;
    PointHubs::V3 n;
  } cases[] = {{30, 0, 0, {1, 0, 0}}, {-30, 0, 0, {-1, 0, 0}}, {0, 0, 40, {0, 0, 1}}};
  int k = 2;
  for (const Case& c : cases) {
    UL a = BlockObj(k, k == 2 ? "near2" : k == 3 ? "near3" : "near4", c.x, c.y, c.z);
    k++;
    double f = Checked([&] { return sf29882(a, b); });
    EXPECT_EQ(Normal(f), c.n) << c.x << " " << c.y << " " << c.z;
  }
  // a tie (a diagonal neighbour: +x and +y equally): the face met first
  UL d = BlockObj(5, "diagonal", 30, 30, 0);
  double first = 0;
  for (int i = 1; i <= 6 && first == 0; i++) {
    double f = sfNthFaceOfBlk(b, i);
    PointHubs::V3 n = Normal(f);
    if (std::fabs(n[0] - 1) < 1e-9 || std::fabs(n[1] - 1) < 1e-9) first = f;
  }
  EXPECT_EQ(Checked([&] { return sf29882(d, b); }), first);
  // missing centres and a null direction: one failure literal per step
  UL bare = Obj();
  EXPECT_NEAR(Checked([&] { return sf29882(bare, b); }), 9100000, 1);
  EXPECT_NEAR(Checked([&] { return sf29882(d, bare); }), 9200000, 1);
  EXPECT_NEAR(Checked([&] { return sf29882(b, b); }), 9300000, 1);
}

TEST_F(Facing, OrdinalOfTheFaceAlongANamedDirection) {
  BlockObj(1, "first", 0, 0, 0);
  UL b = BlockObj(2, "second", 50, 0, 0);
  // the direction word names (0, 1, 0) of b's frame; the frame stands on the
  // world axes at b's corner
  StandIn dir(29691, [](const std::vector<double>&) { return sfNewPoi(0, 1, 0); });
  StandIn toWorld(29825, [](const std::vector<double>& a) {
    return sfNewPoi(sfPoiX(a[0]) + 50, sfPoiY(a[0]), sfPoiZ(a[0]));
  });
  StandIn fromOrigin(30016, [](const std::vector<double>& a) {
    return sfNewPoi(sfPoiX(a[0]) - 50, sfPoiY(a[0]), sfPoiZ(a[0]));
  });
  double k = Checked([&] { return sf29992(0, b, 5); });
  double f = sfNthFaceOfBlk(b, k);
  EXPECT_EQ(Normal(f), (PointHubs::V3{0, 1, 0}));
  EXPECT_LE(k, 6);
  EXPECT_NE(k, f) << "an ordinal among b's faces, not a face-table row";
  // a direction word without a direction
  StandIn noDir(29691, 0.0);
  EXPECT_NEAR(Checked([&] { return sf29992(0, b, 5); }), 9100000, 1);
}

TEST_F(Facing, VectorAlongTheFacingNormal) {
  // no face 1000000, failures 41 42, none 0, tolerance 0.01, yes 1, no 0
  const double l[] = {1000000, 41, 42, 0, 0.01, 1, 0};
  for (UL k = 0; k < 7; k++) SetLit(LitCell(29984, k), l[k]);
  UL b = BlockObj(1, "cube", 0, 0, 0);
  UL a = BlockObj(2, "other", 30, 0, 0);
  StandIn msg(22818, 0.0);
  double plusX = 0;
  for (int i = 1; i <= 6; i++)
    if (Normal(sfNthFaceOfBlk(b, i))[0] > 0.5) plusX = sfNthFaceOfBlk(b, i);
  {
    StandIn face(29882, plusX);
    StandIn vec(29873, [](const std::vector<double>&) { return sfNewPoi(2, 0, 0); });
    EXPECT_EQ(Checked([&] { return sf29984(a, b, 7); }), 1);
    EXPECT_EQ(oifret, 1u);
  }
  {
    StandIn face(29882, plusX);
    StandIn vec(29873, [](const std::vector<double>&) { return sfNewPoi(0, 0, 2); });
    EXPECT_EQ(Checked([&] { return sf29984(a, b, 7); }), 0);
    EXPECT_EQ(oifret, 0u);
  }
  {
    StandIn face(29882, plusX);
    StandIn vec(29873, 0.0);
    EXPECT_NEAR(Checked([&] { return sf29984(a, b, 7); }), 42, 1e-5);
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], 401663);
  }
  // no face, and each failure literal of sf29882: no face number to read
  UL normals = hubs->Calls(29650).Calls();
  for (double f : {1000000.0, 9100000.0, 9200000.0, 9300000.0}) {
    StandIn face(29882, f);
    EXPECT_NEAR(Checked([&] { return sf29984(a, b, 7); }), 41, 1e-5) << f;
  }
  EXPECT_EQ(hubs->Calls(29650).Calls(), normals);
}

class TurnSense : public Facing {
 protected:
  void SetUp() override {
    Facing::SetUp();
    // no block 0, failure 51, none 0, yes 1; selectors 1 2 3; length
    // tolerance 1e-6, direction tolerance 0.01, divisor 1; degenerate 52,
    // no direction 53, threshold 0; axis points 1+0, 1+1, 1+2
    const double l[] = {0, 51, 0, 1, 1, 2, 3, 1e-6, 0.01, 1, 52, 53, 0, 1, 0, 1, 1, 1, 2};
    for (UL k = 0; k < 19; k++) SetLit(LitCell(30005, k), l[k]);
    a_ = BlockObj(1, "turner", 0, 0, 0);
    SetBlkAxisPoiChk(1, 1, 0, 0, 0);
    SetBlkAxisPoiChk(1, 2, 1, 0, 0);
    SetBlkAxisPoiChk(1, 3, 0, 1, 0);
  }
  double Sense(double s, PointHubs::V3 c, PointHubs::V3 d) {
    double pc = sfNewPoi(c[0], c[1], c[2]), pd = sfNewPoi(d[0], d[1], d[2]);
    double r = Checked([&] { return sf30005(a_, s, pc, pd); });
    sfDelPoi(pc);
    sfDelPoi(pd);
    return r;
  }
  UL a_ = 0;
};

TEST_F(TurnSense, AlongAcrossOrTurning) {
  struct Case {
    double s;
    PointHubs::V3 c, d;
    double r;
  } cases[] = {
      // c at the axis origin: only the axis tests apply
      {3, {0, 0, 0}, {0, 0, 1}, 196718},
      {3, {0, 0, 0}, {0, 0, -1}, 199146},
      {3, {0, 0, 0}, {1, 0, 0}, 52},
      // c on the axis: along or against the vector to it
      {3, {0, 0, 5}, {0, 0, 1}, 403271},
      {3, {0, 0, 5}, {0, 0, -1}, 403275},
      {1, {4, 0, 0}, {-1, 0, 0}, 403275},
      // off the axis: the sense of turning about it
      {3, {5, 0, 0}, {0, 1, 0}, 403192},
      {3, {5, 0, 0}, {0, -1, 0}, 403188},
      {1, {0, 5, 0}, {0, 0, 1}, 403192},
      {1, {0, 5, 0}, {0, 0, -1}, 403188},
  };
  for (const Case& c : cases) EXPECT_EQ(Sense(c.s, c.c, c.d), c.r) << c.s << " " << c.c[0] << c.c[1] << c.c[2];
}

TEST_F(TurnSense, SelectorOutsideTheThreeAndAFrameWithoutNormal) {
  StandIn msg(22818, 0.0);
  EXPECT_NEAR(Sense(9, {5, 0, 0}, {0, 1, 0}), 51, 1e-5);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 403329);
  // the frame's three points on one line: no normal, and no none value
  // handed on as a point
  SetBlkAxisPoiChk(1, 3, 2, 0, 0);
  const StandIn& diff = hubs->Calls(29668);
  EXPECT_NEAR(Sense(3, {5, 0, 0}, {0, 1, 0}), 51, 1e-5);
  for (UL i = 0; i < diff.Calls(); i++)
    for (double x : diff.Args(i)) EXPECT_NE(x, 0.0);
  // the axes that exist still answer
  EXPECT_EQ(Sense(1, {5, 0, 0}, {1, 0, 0}), 403271);
}

TEST_F(TurnSense, ObjectWordUsesItsStoredPointAndVector) {
  const double l[] = {3, 0, 61};  // flag 3, none 0, failure 61
  for (UL k = 0; k < 3; k++) SetLit(LitCell(30025, k), l[k]);
  UL o = Obj();
  {
    StandIn flag(29762, 3.0);
    EXPECT_EQ(Checked([&] { return sf30025(o, a_, 3, 7); }), 398433);
  }
  StandIn flag(29762, 4.0);
  StandIn stored(29963, [](const std::vector<double>&) { return sfNewPoi(5, 0, 0); });
  {
    StandIn vec(29873, [](const std::vector<double>&) { return sfNewPoi(0, 1, 0); });
    EXPECT_EQ(Checked([&] { return sf30025(o, a_, 3, 7); }), 403192);
  }
  StandIn vec(29873, 0.0);
  EXPECT_EQ(Checked([&] { return sf30025(o, a_, 3, 7); }), 61) << "no vector: nothing to test";
}

}  // namespace facing_tests_test
