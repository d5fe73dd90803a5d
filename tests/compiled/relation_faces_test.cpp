// The tests over relation 397597 and the ones that join it with faces: the
// facing-face word is a stand-in that names a face; the faces, the vertex
// walk and the engine's alignment test are the real ones.
#include <vector>

#include "face_hubs_fixture.h"

namespace relation_faces_test {

class RelationFaces : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({397597});
  }
  static UL Related(std::initializer_list<UL> to) {
    UL o = Obj();
    for (UL x : to) Put(o, 397597, x);
    return o;
  }
};

TEST_F(RelationFaces, FirstValueAgainstAnObject) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{517011, 0},
                                                        {517061, Sentinel(1)},
                                                        {517036, 11},
                                                        {517231, Sentinel(2)},
                                                        {517086, 12},
                                                        {517406, Sentinel(3)},
                                                        {517371, 13}})
    SetLit(c, x);
  UL x = Obj(), y = Obj();
  UL none = Obj(), a = Related({x, y});
  struct {
    UL a, b;
    double want;
    UL cond;
  } const kCases[] = {{none, x, Sentinel(1), 11}, {a, x, Sentinel(2), 12}, {a, y, Sentinel(3), 13}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Checked([&] { return sf33499(k.a, k.b); }), k.want);
    EXPECT_EQ(oifret, k.cond);
    EXPECT_EQ(Call(33576, {(double)k.a, (double)k.b}), k.want);
    EXPECT_EQ(oifret, CodeOf(k.want)) << "the forwarder leaves its result";
  }
}

TEST_F(RelationFaces, MembershipAmongTheValues) {
  SetLit(517526, Sentinel(4));
  SetLit(522075, Sentinel(5));
  UL x = Obj(), y = Obj(), z = Obj();
  UL a = Related({x, y, z}), none = Obj();
  EXPECT_EQ(Checked([&] { return sf33872(a, y); }), Sentinel(5));
  EXPECT_EQ(oifret, CodeOf(Sentinel(5)));
  EXPECT_EQ(Checked([&] { return sf33872(a, a); }), Sentinel(4));
  EXPECT_EQ(Checked([&] { return sf33872(none, y); }), Sentinel(4));
}

TEST_F(RelationFaces, ListCountSkipsTheFirstMemberEverywhere) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{518808, 1},
                                                        {520786, 2},
                                                        {519097, 0},
                                                        {10289, 1},
                                                        {520626, 77},
                                                        {521284, 2},
                                                        {521449, Sentinel(6)},
                                                        {521489, Sentinel(7)},
                                                        // sf33499: same value 77
                                                        {517011, 0},
                                                        {517061, 70},
                                                        {517036, 0},
                                                        {517231, 77},
                                                        {517086, 1},
                                                        {517406, 78},
                                                        {517371, 0}})
    SetLit(c, x);
  UL t = Obj();
  UL w = Related({t}), m1 = Related({t}), m2 = Related({t}), m3 = Related({Obj()});
  PlantList(521464, {w, m1, w, m3, w});  // one counted member: not enough
  PlantList(521419, {w, m1, m3, m2});    // two
  EXPECT_EQ(Checked([] { return sf33835(1); }), Sentinel(7));
  EXPECT_EQ(Checked([] { return sf33835(2); }), Sentinel(6));
  EXPECT_EQ(oifret, CodeOf(Sentinel(6)));
  // a selector naming neither list: nothing counted
  EXPECT_EQ(Checked([] { return sf33835(3); }), Sentinel(7));
  SetLit(519097, 2);
  EXPECT_EQ(Checked([] { return sf33835(3); }), Sentinel(6)) << "the counter's start alone";
}

class RelationGeometry : public RelationFaces {
 protected:
  void SetUp() override {
    RelationFaces::SetUp();
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{513967, 0},
                                                          {514102, 1200},
                                                          {513992, 0},
                                                          {514017, 1e6},
                                                          {514182, 1e6},
                                                          {514217, 0},
                                                          {10289, 1}})
      SetLit(c, x);
  }
};

TEST_F(RelationGeometry, RelatedWithAFaceAlignedToTheFacingFace) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{516658, 0},
                                                        {516663, 1},
                                                        {516668, 0},
                                                        {516678, Sentinel(8)},
                                                        {516673, 18},
                                                        {516683, Sentinel(30)},
                                                        {516721, Sentinel(9)},
                                                        {516696, 19},
                                                        {516728, Sentinel(10)},
                                                        {516733, Sentinel(11)},
                                                        {516752, 1},
                                                        {516789, Sentinel(11)}})
    SetLit(c, x);
  UL a = NamedBlock(1, "rela", 2, 2, 2);
  UL b = NamedBlock(2, "relb", 2, 2, 2, 5, 0, 0);
  Put(a, 397597, b);
  // the face of a with the normal +x faces b
  int facing = -1;
  for (int f = 0; f < rbpfl; f++)
    if (rblay[f] == 1 && sfFaceNormal(f) == 1 && sfResX() > 0.9) facing = f;
  ASSERT_GE(facing, 0);
  StandIn faces(29882, (double)facing);
  UL unrelated = NamedBlock(3, "relc", 2, 2, 2, 9, 9, 9);
  struct {
    UL b;
    double c, want;
  } const kCases[] = {
      {b, 0, Sentinel(11)},      // a face of b at most a right angle away
      {b, 1, Sentinel(11)},      // the face of b parallel to it
      {b, 2, Sentinel(10)},      // no face passes: the flag keeps its start
      {unrelated, 0, Sentinel(8)},
  };
  for (const auto& k : kCases) {
    oifret = 5;
    EXPECT_EQ(Checked([&] { return sf33462(a, k.b, k.c); }), k.want) << k.c;
    EXPECT_EQ(Checked([&] { return sf33667(a, k.b, k.c); }), k.want) << k.c;
  }
  EXPECT_EQ(oifret, 18u);
  StandIn noFace(29882, Sentinel(30));
  EXPECT_EQ(Checked([&] { return sf33462(a, b, 0); }), Sentinel(9));
  EXPECT_EQ(oifret, 19u);
}

TEST_F(RelationGeometry, RelatedWithAnExtremeVertexNearAFace) {
  PlantVertexWalk(0);
  PlantRing(513543);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{514891, 0}, {514896, 0}, {514901, 0}}) SetLit(c, x);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{520737, 0},
                                                        {520919, 1},
                                                        {520944, 0},
                                                        {521131, Sentinel(12)},
                                                        {521126, 22},
                                                        {521148, Sentinel(13)},
                                                        {521167, Sentinel(14)},
                                                        {521177, Sentinel(15)},
                                                        {521191, Sentinel(14)}})
    SetLit(c, x);
  UL a = NamedBlock(1, "vera", 2, 2, 2);
  UL b = Obj(), other = Obj();
  Put(a, 397597, b);
  {
    StandIn near(33409, Sentinel(15));
    EXPECT_EQ(Checked([&] { return sf33780(a, b, 0, 1); }), Sentinel(14));
    EXPECT_EQ(near.Calls(), 1u) << "both vertices near: the second is not tested";
    EXPECT_EQ(oifret, CodeOf(Sentinel(14)));
  }
  {
    StandIn far(33409, 0.0);
    EXPECT_EQ(Checked([&] { return sf33780(a, b, 0, 1); }), Sentinel(13));
    EXPECT_EQ(far.Calls(), 2u);
  }
  EXPECT_EQ(Checked([&] { return sf33780(a, other, 0, 1); }), Sentinel(12));
  EXPECT_EQ(oifret, 22u);

  // sf33800: the face of b that faces a, handed on; none: its literal.
  SetLit(522133, Sentinel(16));
  SetLit(521771, Sentinel(17));
  {
    StandIn facing(29882, 4.0);
    StandIn vertex(33780, Sentinel(18));
    EXPECT_EQ(Checked([&] { return sf33800(a, b, 2.5); }), Sentinel(18));
    EXPECT_EQ(vertex.Args(0), (std::vector<double>{(double)a, (double)b, 4, 2.5}));
    EXPECT_EQ(oifret, CodeOf(Sentinel(18)));
  }
  StandIn facing(29882, Sentinel(16));
  EXPECT_EQ(Checked([&] { return sf33800(a, b, 2.5); }), Sentinel(17));
  EXPECT_EQ(oifret, CodeOf(Sentinel(17)));
}

}  // namespace relation_faces_test
