// Palm-anchored trials: a chain that lacks a parent or a block stops before
// the world is saved; a complete trial turns the parts on the saved world,
// restores it and leaves one candidate ring per turn on the run list in the
// order of the turns (twelve for the displacement trial, seven for the
// object trial, whose last turn, the palm's twist, is only recorded); a
// failed palm step restores the world and issues nothing.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "point_library_fixture.h"

namespace palm_trials_test {

class PalmTrials : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({104685, 89063});
    MarkListRing(89063);
    for (int k = 0; k < 5; k++) chain_[k] = FrameBlock(6 + k, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    for (int k = 4; k > 0; k--) Put(chain_[k], 104685, chain_[k - 1]);
    // no none cell matches; the steps fail only on 7; the palm answers 1
    PlantZeros({561063, 560688, 560263, 559238, 558738, 558488, 557342, 562147, 561582, 568656, 569337, 569232,
                569253, 569275});
    for (UL c : {561815u, 558593u, 568697u}) SetLit(c, 7);
    SetLit(546437, 1);
    SetLit(569605, 1);
    SetLit(560327, Sentinel(1));
    SetLit(569405, Sentinel(2));
    SetLit(559037, Sentinel(3));
    SetLit(569543, Sentinel(4));
    SetLit(560788, Sentinel(5));
    SetLit(559463, Sentinel(6));
    SetLit(561272, Sentinel(7));
  }
  UL chain_[5] = {};  // the palm and its four parents
};

struct Turns {
  std::vector<std::vector<double>> made, recorded;
};

TEST_F(PalmTrials, DisplacementTrial) {
  Turns t;
  StandIn rot(32332, [&](const std::vector<double>& a) {
    t.made.push_back(a);
    return 0.0;
  });
  StandIn rec(31584, [&](const std::vector<double>& a) {
    t.recorded.push_back(a);
    return 0.0;
  });
  StandIn conv(34476, [](const std::vector<double>&) { return sfNewPoi(1, 0, 0); });
  StandIn grasp(34133, [](const std::vector<double>&) { return sfNewPoi(0, 0, 1); });
  StandIn twist(34516, 3.0), palmTwist(34170, 4.0);
  UL other = Obj();
  AppendToRing(other, 89063);
  double f = Pt(1, 0, 0);
  double r = sf34505(chain_[0], Obj(), Obj(), 0, 0, f);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(r, Sentinel(1));
  ASSERT_EQ(t.made.size(), 12u);
  ASSERT_EQ(t.recorded.size(), 12u);
  const int part[12] = {4, 4, 3, 3, 3, 2, 2, 1, 1, 0, 0, 0};
  for (int k = 0; k < 12; k++) {
    EXPECT_EQ(t.recorded[k][0], chain_[part[k]]) << k;
    EXPECT_EQ(t.recorded[k][2], t.recorded[k][3]) << k;
    EXPECT_EQ(t.recorded[k][2], t.made[k][2]) << k;
  }
  EXPECT_EQ(t.recorded[4][2], 3);   // the twist of the third parent
  EXPECT_EQ(t.recorded[11][2], 4);  // the palm's twist
  std::vector<UL> run = Elems(89063);
  ASSERT_EQ(run.size(), 13u);
  EXPECT_EQ(run[0], other);
  for (int k = 0; k < 12; k++) EXPECT_EQ(run[1 + k], CodeOf(t.recorded[k][4])) << k;
  EXPECT_TRUE(IsAt(f, {1, 0, 0}));
  // a palm step that fails: the world restored, nothing issued
  SetLit(546437, 5);
  t.recorded.clear();
  EXPECT_EQ(Call(34505, {(double)chain_[0], (double)Obj(), (double)Obj(), 0, 0, f}), Sentinel(3));
  EXPECT_TRUE(t.recorded.empty());
  EXPECT_EQ(Elems(89063).size(), 13u);
}

TEST_F(PalmTrials, ChainChecksStopBeforeTheSave) {
  StandIn rot(32332, 0.0), rec(31584, 0.0);
  // a palm with three parents
  EXPECT_EQ(Call(34505, {(double)chain_[1], 0, 0, 0, 0, Pt(0, 0, 0)}), Sentinel(6));
  EXPECT_EQ(Shown(), (std::vector<double>{559438}));
  EXPECT_EQ(TracedObjects().back(), chain_[4]);
  // a parent without a block
  Del(chain_[4], kBlk, CodeOf(First(chain_[4], kBlk)));
  sfDelAtr(chain_[4], kBlk);
  EXPECT_EQ(Call(34505, {(double)chain_[0], 0, 0, 0, 0, Pt(0, 0, 0)}), Sentinel(7));
  UL lone = Obj();
  EXPECT_EQ(Call(34505, {(double)lone, 0, 0, 0, 0, Pt(0, 0, 0)}), Sentinel(5));
  EXPECT_EQ(rot.Calls(), 0u);
  EXPECT_EQ(rec.Calls(), 0u);
  EXPECT_TRUE(Elems(89063).empty());
}

TEST_F(PalmTrials, ObjectTrialRecordsTheTwistWithoutTurning) {
  Turns t;
  StandIn rot(32332, [&](const std::vector<double>& a) {
    t.made.push_back(a);
    return 0.0;
  });
  StandIn rec(31584, [&](const std::vector<double>& a) {
    t.recorded.push_back(a);
    return 0.0;
  });
  StandIn grasp(34133, [](const std::vector<double>&) { return sfNewPoi(0, 0, 1); });
  StandIn palmTwist(34170, 4.0);
  StandIn shift(30316, 0.0), moveRec(30568, 0.0);
  SetLit(569322, 1);
  SetLit(568687, 1);
  SetLit(568734, 9);
  double r = sf34534(chain_[0], Obj(), Obj(), Obj(), 0, 1, 2, 3, 4);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(r, Sentinel(2));
  EXPECT_EQ(t.made.size(), 6u);
  ASSERT_EQ(t.recorded.size(), 7u);
  EXPECT_EQ(t.recorded[6][2], 4);
  EXPECT_EQ(Elems(89063).size(), 7u);
  ASSERT_EQ(shift.Calls(), 1u);
  EXPECT_EQ(shift.Args(0)[0], 2);
  ASSERT_EQ(moveRec.Calls(), 1u);
  EXPECT_EQ(g88636, 9);
}

}  // namespace palm_trials_test
