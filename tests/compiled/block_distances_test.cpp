// Block centres and distances, and the nearest blocks to a face: the volume
// of a block object, its centre and projections kept as point objects, the
// distance of two point objects, the ranking of the listed blocks by their
// distance to a face, the classing of the nearest one, and the recording of
// the relation found.
#include <cmath>
#include <map>

#include "record_section_fixture.h"

namespace block_distances_test {

constexpr UL kPoint = 108662, kBlock = 108712;

class BlockDistances : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPoint, kBlock, 226042, 232623, 207611, 216475, 216500, 90811});
    for (UL a : {kPoint, kBlock}) sfDeclNumAtr(a);
    // places 1, 2, 3 of every point read, a sum that starts at 0
    for (UL c : {233321u, 231808u, 228556u}) SetLit(c, 1);
    for (UL c : {229359u, 231483u, 232136u}) SetLit(c, 2);
    for (UL c : {231661u, 232202u, 229542u}) SetLit(c, 3);
    PlantZeros({228010, 232558});
    // the scratch points hold a point already, so replacing them keeps no cell
    SetXyz(226042, 0, 0, 0);
    SetXyz(232623, 0, 0, 0);
  }
  static void SetXyz(UL o, double x, double y, double z) {
    sfDelAtr(o, kPoint);
    PutNum(o, kPoint, x);
    PutNum(o, kPoint, y);
    PutNum(o, kPoint, z);
  }
  static std::vector<double> Xyz(UL o) {
    std::vector<double> out;
    for (UL v : ValuesOf(o, kPoint)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
  // The face of the named block whose unit normal is n.
  static double FaceWithNormal(UL name, double nx, double ny, double nz) {
    for (int k = 1; k <= 6; k++) {
      double f = sfNthFaceOfBlk(name, k);
      sfFaceNormal(f);
      if (std::fabs(sfResX() - nx) + std::fabs(sfResY() - ny) + std::fabs(sfResZ() - nz) < 1e-6) return f;
    }
    ADD_FAILURE() << "no face with that normal";
    return 0;
  }
};

TEST_F(BlockDistances, VolumeOfABlockObjectOrItsNoneAnswer) {
  std::vector<double> s = PlantSentinels({228693});
  UL name = PlantBlock(3, "blkC", 10, 10, 10);
  PutNum(name, kBlock, 3);
  EXPECT_EQ(Checked([&] { return sf24437(name); }), sfBlkVol(3));
  EXPECT_GT(sfBlkVol(3), 0.0);

  // no block number: the message word, then the object's own word
  UL bare = W("bare");
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf24437(bare); }), s[0]);
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(0)[0], 226457);
  EXPECT_EQ(msg.Args(1)[0], bare);
}

TEST_F(BlockDistances, CentreAndProjectionBecomePointObjects) {
  UL name = PlantBlock(1, "blkA", 10, 20, 30, 1, 2, 3);
  sfBlkCenter2(name);
  std::vector<double> centre{sfResX(), sfResY(), sfResZ()};
  UL p = Obj();
  SetXyz(p, 9, 9, 9);
  Checked([&] { return sf24511(name, p); });
  EXPECT_EQ(Xyz(p), centre) << "the old point is replaced";
  // a point object that had no point gains the attribute and three numbers
  UL fresh = Obj();
  Checked([&] { return sf24511(name, fresh); }, kNumAtr + 3 * kNumVal);
  EXPECT_EQ(Xyz(fresh), centre);

  // the top face lies in the plane z = 33; p is read at places (3, 1, 2)
  double top = FaceWithNormal(name, 0, 0, 1);
  SetLit(233321, 3);
  SetLit(229359, 1);
  SetLit(231661, 2);
  SetXyz(p, 4, 50, 7);  // read as x = 7, y = 4, z = 50
  UL q = Obj();
  SetXyz(q, 0, 0, 0);
  Checked([&] { return sf24519(p, top, q); });
  std::vector<double> foot = Xyz(q);
  ASSERT_EQ(foot.size(), 3u);
  EXPECT_NEAR(foot[0], 7, 1e-9);
  EXPECT_NEAR(foot[1], 4, 1e-9);
  EXPECT_NEAR(foot[2], 33, 1e-9);
}

TEST_F(BlockDistances, DistanceReadsItsPlacesAndStartsFromItsCell) {
  UL p = Obj(), q = Obj();
  SetXyz(p, 1, 2, 3);
  SetXyz(q, 4, 6, 3);
  EXPECT_DOUBLE_EQ(Checked([&] { return sf24469(p, q); }), 5);
  // the sum starts at the value of its cell
  SetLit(228010, 11);
  EXPECT_DOUBLE_EQ(Checked([&] { return sf24469(p, q); }), 6);
  SetLit(228010, 0);
  // q read as (z, y, x) = (3, 6, 4): differences 2, 4, 1
  SetLit(228556, 3);
  SetLit(229542, 1);
  EXPECT_DOUBLE_EQ(Checked([&] { return sf24469(p, q); }), std::sqrt(4 + 16 + 1));
}

TEST_F(BlockDistances, BlockToFacePlaneLeavesTheScratchPointsOfTheLastCall) {
  UL a = PlantBlock(1, "blkA", 10, 10, 10, 0, 0, 0);
  UL b = PlantBlock(2, "blkB", 10, 10, 10, 0, 0, 40);
  UL c = PlantBlock(3, "blkC", 4, 4, 4, 20, 20, 0);
  double top = FaceWithNormal(a, 0, 0, 1);  // z = 10
  // b's centre (5, 5, 45) lies 35 above the plane
  EXPECT_NEAR(Checked([&] { return sf24479(b, top); }), 35, 1e-6);
  // c's centre (22, 22, 2) lies 8 below it; the scratch points are c's
  EXPECT_NEAR(Checked([&] { return sf24479(c, top); }), 8, 1e-6);
  std::vector<double> centre = Xyz(226042), foot = Xyz(232623);
  ASSERT_EQ(centre.size(), 3u);
  ASSERT_EQ(foot.size(), 3u);
  EXPECT_NEAR(centre[2], 2, 1e-6);
  EXPECT_NEAR(foot[0], 22, 1e-6);
  EXPECT_NEAR(foot[1], 22, 1e-6);
  EXPECT_NEAR(foot[2], 10, 1e-6);
}

// The nearest-block search over the listed blocks, with the distances, the
// volume test, the side and the centre distance scripted.
class NearestBlocks : public BlockDistances {
 protected:
  void SetUp() override {
    BlockDistances::SetUp();
    MarkListRing(90811);
    a_ = PlantBlock(1, "blkA", 10, 10, 10);
    PlantZeros({228129});
    SetLit(228997, 1000000);
    SetLit(224606, 1000);  // start distances
    start_ = PlantSentinels({229861, 226769, 228861});
    SetLit(227834, 10);  // T1
    SetLit(229063, 20);  // T2
    SetLit(229688, 30);  // T3
    g90701 = 0;
  }
  // The listed blocks x with their distances; a itself is listed too.
  void List(const std::vector<std::pair<UL, double>>& blocks) {
    sfClearRing(90811);
    for (auto [x, d] : blocks) {
      AppendToRing(x, 90811);
      dist_[x] = d;
    }
  }
  double Distance(const std::vector<double>& a) {
    auto it = dist_.find(CodeOf(a[0]));
    EXPECT_NE(it, dist_.end()) << "measured " << a[0];
    return it == dist_.end() ? 0.0 : it->second;
  }
  UL a_ = 0;
  std::vector<double> start_;
  std::map<UL, double> dist_;
};

TEST_F(NearestBlocks, NearestIsClassedByTheBounds) {
  UL x1 = W("x1"), x2 = W("x2"), x3 = W("x3");
  struct Case {
    double d1, d2;    // the two nearest distances
    double small;     // sf24495's answer
    UL faceCond;      // sf24504's condition
    double centres;   // sf24461's distance
    double want, side;
  } const kCases[] = {
      {5, 50, 1, 1, 0, 227681, 215858},   // near, alone and small, over the face
      {5, 50, 1, 0, 0, 223325, 228802},   // not over the face
      {5, 8, 1, 1, 0, 223325, 228802},    // a second block near as well
      {5, 50, 0, 1, 0, 223325, 228802},   // too large
      {15, 50, 1, 1, 40, 229618, 228802}, // middle distance, centres far apart
      {15, 50, 1, 1, 10, 233982, 215858}, // middle distance, centres close
      {15, 18, 1, 1, 10, 229618, 228802}, // a second block in the middle band
      {25, 50, 1, 1, 10, 234037, 228802}, // far
  };
  for (const Case& k : kCases) {
    List({{x1, k.d2}, {a_, 0}, {x2, k.d1}, {x3, 500}});
    StandIn face(24302, 1.0);
    StandIn dist(24479, [&](const std::vector<double>& a) { return Distance(a); });
    StandIn small(24495, k.small);
    StandIn over(24504, [&](const std::vector<double>&) {
      oifret = k.faceCond;
      return 0.0;
    });
    StandIn side(24452, 215858);
    StandIn centres(24461, k.centres);
    double r = Checked([&] { return sf24587(a_, 4711, 0); });
    EXPECT_EQ(r, k.want) << k.d1 << " " << k.d2;
    EXPECT_EQ(g90701, k.side) << k.d1 << " " << k.d2;
    EXPECT_EQ(dist.Calls(), 3u) << "a itself is not measured";
    if (small.Calls() > 0) {
      EXPECT_EQ(small.Args(0)[0], x2) << "the nearest block";
      EXPECT_EQ(small.Args(0)[1], a_);
    }
  }
}

TEST_F(NearestBlocks, NearestIsFoundWhereverItStands) {
  UL x1 = W("x1"), x2 = W("x2"), x3 = W("x3");
  SetLit(227834, 4);  // T1: the nearest (3) is within, the second (6) beyond
  const std::vector<std::vector<double>> kOrders = {{9, 3, 6}, {3, 9, 6}, {6, 9, 3}, {3, 6, 9}};
  for (const auto& d : kOrders) {
    List({{x1, d[0]}, {x2, d[1]}, {x3, d[2]}});
    UL nearest = d[0] == 3 ? x1 : d[1] == 3 ? x2 : x3;
    StandIn face(24302, 1.0);
    StandIn dist(24479, [&](const std::vector<double>& a) { return Distance(a); });
    StandIn small(24495, 1.0);
    StandIn over(24504, [](const std::vector<double>&) {
      oifret = 1;
      return 0.0;
    });
    StandIn side(24452, 216352);
    EXPECT_EQ(Checked([&] { return sf24587(a_, 4711, 0); }), 227681);
    ASSERT_EQ(small.Calls(), 1u);
    EXPECT_EQ(small.Args(0)[0], nearest) << d[0] << d[1] << d[2];
    ASSERT_EQ(side.Calls(), 1u);
    EXPECT_EQ(side.Args(0)[0], nearest);
    EXPECT_EQ(g90701, 216352);
  }
}

TEST_F(NearestBlocks, EmptyListClassesTheStartValues) {
  StandIn face(24302, 1.0);
  StandIn small(24495, 1.0);
  StandIn centres(24461, 0.0);
  EXPECT_EQ(Checked([&] { return sf24587(a_, 4711, 0); }), 234037) << "start distances of 1000";
  // a list of a alone is as empty; start distances of 15 are a middle band
  // whose second distance is not beyond T2
  AppendToRing(a_, 90811);
  SetLit(224606, 15);
  EXPECT_EQ(Checked([&] { return sf24587(a_, 4711, 0); }), 229618);
  EXPECT_EQ(g90701, 228802);
  EXPECT_EQ(small.Calls(), 0u);
}

TEST_F(NearestBlocks, NoSearchWithoutAFace) {
  std::vector<double> s = PlantSentinels({229497, 229111});
  StandIn msg(22818, 0.0);
  StandIn dist(24479, 0.0);
  {
    StandIn face(24302, 99.0);  // a has no 99th face
    EXPECT_EQ(Checked([&] { return sf24587(a_, 4711, 0); }), s[1]);
  }
  SetLit(228129, 223688);
  {
    StandIn face(24302, 1.0);
    EXPECT_EQ(Checked([&] { return sf24587(a_, 4711, 0); }), s[0]);
  }
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(0)[0], 229361);
  EXPECT_EQ(msg.Args(1)[0], 229747);
  EXPECT_EQ(dist.Calls(), 0u);
}

TEST_F(NearestBlocks, RelationIsRecordedOnlyWithBothRows) {
  std::vector<double> s = PlantSentinels({233621, 233644, 233661});
  SetLit(227782, 111);
  SetLit(233616, 222);
  SetLit(233632, 333);
  SetLit(233649, 444);
  UL old1 = W("old1"), old2 = W("old2"), r1 = W("row1"), r2 = W("row2");
  Put(207611, 216475, old1);
  Put(207611, 216500, old2);
  struct Case {
    double w, g, row1, row2, want;
    bool stored;
  } const kCases[] = {
      {111, 5, (double)r1, (double)r2, s[0], false},        // no relation
      {7, 222, (double)r1, (double)r2, s[0], false},        // no side
      {7, 5, 333, (double)r2, s[1], false},                  // no row in the three-key table
      {7, 5, (double)r1, 444, s[2], false},                  // no row in the two-key table
      {7, 5, (double)r1, (double)r2, 103510, true},
  };
  for (const Case& k : kCases) {
    StandIn row1(24355, k.row1);
    StandIn search(24587, [&](const std::vector<double>&) {
      g90701 = k.g;
      return k.w;
    });
    StandIn row2(24341, k.row2);
    StandIn msg(22818, 0.0);
    EXPECT_EQ(Checked([&] { return sf24327(a_, 4711, 99); }), k.want) << k.w << " " << k.g;
    EXPECT_EQ(row1.Args(0), (std::vector<double>{(double)a_, 4711, 99}));
    if (row2.Calls() > 0) EXPECT_EQ(row2.Args(0), (std::vector<double>{7, 5}));
    EXPECT_EQ(row2.Calls(), k.w == 111 || k.g == 222 ? 0u : 1u);
    if (!k.stored) {
      EXPECT_EQ(ValuesOf(207611, 216475), (std::vector<UL>{old1}));
      EXPECT_EQ(ValuesOf(207611, 216500), (std::vector<UL>{old2}));
    }
  }
  EXPECT_EQ(ValuesOf(207611, 216475), (std::vector<UL>{r1}));
  EXPECT_EQ(ValuesOf(207611, 216500), (std::vector<UL>{r2}));
}

}  // namespace block_distances_test
