// The restore step from geometry slot 2, the start-up hooks, and the
// removal of an object's 178344 record with its 125878 values.
#include <vector>

#include "face_hubs_fixture.h"

namespace restore_hooks_test {

class RestoreHooks : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    saved_ = {g88277, g88160, g88361};
    for (auto [c, x] : std::vector<std::pair<UL, double>>{
             {525718, 41}, {530263, 42}, {532638, 7}, {533435, 3}, {529253, Sentinel(1)}})
      SetLit(c, x);
  }
  void TearDown() override {
    g88277 = saved_[0];
    g88160 = saved_[1];
    g88361 = saved_[2];
    FaceHubSection::TearDown();
  }
  std::vector<double> saved_;
};

TEST_F(RestoreHooks, RestoreFromSlotTwoShowsOnlyInShowMode) {
  BoxAt(1, 0, 0, 0, 2, 2, 2);
  SaveGeomSlot2();
  ShiftBlk(1, 5, 0, 0);
  for (double mode : {6.0, 7.0}) {
    g88361 = mode;
    g88277 = g88160 = 0;
    StandIn show(37569, 0.0), redraw(24979, 0.0);
    EXPECT_EQ(Checked([] { return sf35247(1, 2); }), Sentinel(1));
    EXPECT_NEAR(g88277, 41, 1e-6);
    EXPECT_NEAR(g88160, 42, 1e-6);
    EXPECT_EQ(rbpf[0][0] == 0 || rbpf[0][0] == 2, true) << "the box is back at its place: " << rbpf[0][0];
    if (mode == 7.0) {
      ASSERT_EQ(show.Calls(), 1u);
      EXPECT_EQ(show.Args(0), (std::vector<double>{3, 536065}));
      EXPECT_EQ(redraw.Calls(), 1u);
    } else {
      EXPECT_EQ(show.Calls(), 0u);
      EXPECT_EQ(redraw.Calls(), 0u);
    }
    ShiftBlk(1, 5, 0, 0);
  }
}

TEST_F(RestoreHooks, StartUpHooks) {
  SetLit(534457, Sentinel(2));
  SetLit(538957, 12.5);
  SetLit(525773, 13.5);
  StandIn setUp(36342, 0.0);
  EXPECT_EQ(Checked([] { return sf35213(); }), Sentinel(2));
  EXPECT_EQ(setUp.Calls(), 1u);
  EXPECT_EQ(Checked([] { return sf35221(); }), 12.5);
  EXPECT_EQ(Checked([] { return sf36335(); }), 13.5);
}

TEST_F(RestoreHooks, RemovalOfTheRecordAnObjectNames) {
  Words({178344, 182535, 125878});
  SetLit(498211, 0);
  SetLit(497089, 0);
  TraceFromHere();
  PlantWord(497079, "norecord");
  PlantWord(497129, "novalue");
  UL a = Obj(), k = Obj(), x = Obj(), y = Obj();
  Put(a, 178344, k);
  Put(a, 125878, x);
  Put(a, 125878, y);
  UL bare = Obj(), halfway = Obj(), k2 = Obj();
  Put(halfway, 178344, k2);
  Put(halfway, 125878, x);
  StandIn record(22967, 0.0);
  Checked([&] { return sf22975(bare); });
  Checked([&] { return sf22975(halfway); });
  EXPECT_TRUE(Traced("norecord ")) << Trace();
  EXPECT_TRUE(Traced("novalue ")) << Trace();
  EXPECT_EQ(ValuesOf(halfway, 178344), (std::vector<UL>{k2}));
  EXPECT_EQ(ValuesOf(halfway, 125878), (std::vector<UL>{x}));
  EXPECT_EQ(record.Calls(), 0u);

  Put(k, 182535, x);
  sf22975(a);
  EXPECT_TRUE(ValuesOf(a, 178344).empty());
  EXPECT_TRUE(ValuesOf(a, 125878).empty());
  ASSERT_EQ(record.Calls(), 1u);
  EXPECT_EQ(record.Args(0)[0], (double)k);

  // sf35309 on an object without 125878 changes nothing
  EXPECT_TRUE(ValuesOf(bare, 125878).empty());
  Checked([&] { return sf35309(bare); });
}

}  // namespace restore_hooks_test
