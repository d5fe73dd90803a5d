// The linked attribute lists in the trace and on the window, and the axis
// reports of the arm parts.
#include <string>
#include <vector>

#include "face_hubs_fixture.h"

namespace part_reports_test {

class PartReports : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    PlantWord(135084, "endlist");
    TraceFromHere();
  }
  static size_t Count(const std::string& s, const std::string& w) {
    size_t n = 0;
    for (size_t p = s.find(w); p != std::string::npos; p = s.find(w, p + 1)) n++;
    return n;
  }
};

TEST_F(PartReports, ValuesOfLinkedObjectsInOrderWithRepeats) {
  UL b = 1900101, c = 1900102;
  Words({b, c});
  UL a = Obj(), x = Obj(), y = Obj(), z = Obj();
  UL u = PlantRing(1900111), v = PlantRing(1900112);
  Put(a, b, x);
  Put(a, b, y);
  Put(a, b, z);
  Put(x, c, u);
  Put(x, c, v);
  Put(z, c, u);  // y has none
  double d = OwnRing();
  sfApndVal(9, d);  // emptied first
  EXPECT_EQ(Checked([&] { return sf34078(a, b, c, d); }, 3 - 1), d);
  EXPECT_EQ(ElemsOf(d), (std::vector<UL>{u, v, u}));
  double e = OwnRing();
  UL bare = Obj();
  Checked([&] { return sf34078(bare, b, c, e); });
  EXPECT_TRUE(ElemsOf(e).empty());
}

TEST_F(PartReports, NumberValuesAreCopiedAndTraced) {
  UL b = 1900201, c = 1900202;
  Words({b});
  if (sfIsNumAtr(c) != 1) sfDeclNumAtr(c);
  SetLit(527220, Sentinel(1));
  SetLit(529747, Sentinel(2));
  UL a = Obj(), x = Obj(), y = Obj();
  Put(a, b, x);
  Put(a, b, y);
  PutNum(x, c, 1.5);
  PutNum(y, c, -2);
  PutNum(y, c, 3);
  double d = OwnRing();
  UL before = LiveCells();
  sf34078(a, b, c, d);
  EXPECT_EQ(Nums(CodeOf(d)), (std::vector<double>{1.5, -2, 3}));
  EXPECT_GT(LiveCells(), before) << "new number cells: the caller's to free";
  EXPECT_EQ(Checked([&] { return sf34065(a, b, c); }), Sentinel(1));
  EXPECT_TRUE(Traced(" 1.500  -2.000  3.000 endlist ")) << Trace();
  EXPECT_EQ(Checked([&] { return sf34072(a, b, c); }), Sentinel(2));
  EXPECT_TRUE(OnScreen("endlist")) << Screen();
  EXPECT_TRUE(OnScreen("-2.0")) << Screen();
}

TEST_F(PartReports, WordValuesTracedAndAnEmptyListIsTheEndWordAlone) {
  UL b = 1900301, c = 1900302;
  Words({b, c});
  PlantWord(1900311, "alpha");
  PlantWord(1900312, "beta");
  SetLit(527220, Sentinel(1));
  UL a = Obj(), x = Obj();
  Put(a, b, x);
  Put(x, c, 1900311);
  Put(x, c, 1900312);
  EXPECT_EQ(Checked([&] { return sf34065(a, b, c); }), Sentinel(1));
  EXPECT_TRUE(Traced("alpha")) << Trace();
  EXPECT_LT(Trace().find("alpha"), Trace().find("beta"));
  EXPECT_LT(Trace().find("beta"), Trace().find("endlist"));
  TraceFromHere();
  UL bare = Obj();
  Checked([&] { return sf34065(bare, b, c); });
  EXPECT_EQ(Count(Trace(), "endlist"), 1u);
  EXPECT_EQ(Trace().find("alpha"), std::string::npos);
}

class ArmPartReports : public PartReports {
 protected:
  void SetUp() override {
    PartReports::SetUp();
    Words({402367, 356726, 401370});
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{526137, 0},
                                                          {530627, Sentinel(3)},
                                                          {527167, 0},
                                                          {528292, 1},
                                                          {525056, 2},
                                                          {524629, 0},
                                                          {530036, 0},
                                                          {527706, Sentinel(4)},
                                                          {529270, Sentinel(5)},
                                                          {528161, 0},
                                                          {525527, Sentinel(6)},
                                                          {527877, Sentinel(7)}})
      SetLit(c, x);
    PlantWord(525917, "frameof");
    PlantWord(527825, "firstdist");
    PlantWord(524644, "seconddist");
    PlantWord(527302, "armdist");
    PlantWord(527827, "offdist");
  }
};

TEST_F(ArmPartReports, FrameOfABlockObject) {
  BoxAt(1, 0, 0, 0, 2, 2, 2);
  rbAxis[1][5][0] = 1.25;
  const double o = BlockObject(1), none = BlockObject(0);
  Checked([&] { return sf34085(o, 5); });
  EXPECT_TRUE(Traced("frameof")) << Trace();
  EXPECT_TRUE(Traced(" 5 ")) << Trace();
  EXPECT_TRUE(Traced(" 1.250 ")) << Trace();
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf34085(none, 5); }), Sentinel(3));
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(shown.Args(0)[0], 530721);
  EXPECT_EQ(shown.Args(1)[0], none);
}

TEST_F(ArmPartReports, DistancesOfTheArmParts) {
  BoxAt(1, 0, 0, 0, 2, 2, 2);
  BoxAt(2, 0, 0, 0, 2, 2, 2);
  PutNum(356726, 108712, 1);
  PutNum(401370, 108712, 2);
  // first: point 1 of block 1 to point 1 of block 2; second: points 2 and 3
  // of block 1
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{528751, 1},
                                                        {524592, 0},
                                                        {524947, 1},
                                                        {524942, 0},
                                                        {524987, 2},
                                                        {530725, 0},
                                                        {525772, 3},
                                                        {528300, 0},
                                                        {525652, 2},
                                                        {525777, 0},
                                                        {525902, 3},
                                                        {526027, 0}})
    SetLit(c, x);
  const double p[4][3] = {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
  for (int k = 0; k < 3; k++) {
    rbAxis[1][1][k] = p[0][k];
    rbAxis[2][1][k] = k == 2 ? 12 : 0;
    rbAxis[1][2][k] = p[2][k];
    rbAxis[1][3][k] = p[3][k];
  }
  StandIn frames(34085, 0.0);
  EXPECT_EQ(Checked([] { return sf34093(); }), Sentinel(5));
  EXPECT_EQ(frames.Calls(), 6u);
  EXPECT_TRUE(Traced("firstdist  12.000 ")) << Trace();
  EXPECT_TRUE(Traced("seconddist  4.000 ")) << Trace();

  SetLit(527352, 4.4);
  EXPECT_EQ(Checked([] { return sf34101(); }), Sentinel(7));
  EXPECT_TRUE(Traced("armdist  4.000 ")) << Trace();
  EXPECT_FALSE(Traced("offdist")) << "4 and 4.4 round alike";
  SetLit(527352, 4.6);
  Checked([] { return sf34101(); });
  EXPECT_TRUE(Traced("offdist")) << Trace();
}

TEST_F(ArmPartReports, APartWithoutABlockStopsTheReports) {
  PutNum(356726, 108712, 0);
  StandIn frames(34085, 0.0);
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([] { return sf34093(); }), Sentinel(4));
  EXPECT_EQ(frames.Calls(), 6u) << "the six frames first";
  EXPECT_EQ(shown.Args(0)[0], 530710);
  EXPECT_EQ(Checked([] { return sf34101(); }), Sentinel(6));
  EXPECT_EQ(shown.Args(1)[0], 525477);
  EXPECT_FALSE(Traced("firstdist"));
}

}  // namespace part_reports_test
