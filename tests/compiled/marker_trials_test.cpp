// Arm trials toward marker blocks: the first failed trial of a sequence ends
// it with its own result, skips the rest and the carry back, and leaves no
// point behind; the scene set-up runs only between the trials that passed;
// the holder link stands only while the carry words need it; the one-object
// form moves its marker onto the offset point and runs both trials; the two
// reach tests put the world snapshot back on every exit.
//
// The marker, move, trial, reach, report and scene words are stand-ins
// scripted to their contracts.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "geometry/geometry.h"
#include "record_section_fixture.h"
#include "tlan/primitives/entries.h"

namespace marker_trials_test {

constexpr UL kHolder = 444077, kCarried = 443202, kScene = 426252, kBlock = 108712;

class MarkerTrials : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kHolder, kCarried, kScene, kBlock});
    sfDeclNumAtr(kBlock);
    g87910 = 0;
    g634019 = 0;
    // Every cell a word reads holds a value of its own, so a wrong cell
    // shows; the switches and mode cells the tests use are set again below.
    UL k = 0;
    for (UL c : kCells) SetLit(c, 1000 + k++);
    held_ = Obj();
    holder_ = Obj();
    first_ = Obj();
    carried_ = Obj();
    markerA_ = Obj();
    markerB_ = Obj();
    Put(kScene, kCarried, carried_);
    markers_ = std::make_unique<StandIn>(46919, [this](const std::vector<double>& v) {
      markerArgs_.push_back(v);
      return v[0] == holder_ ? markerB_ : markerA_;
    });
    moves_ = std::make_unique<StandIn>(30518, 0.0);
    carryStart_ = std::make_unique<StandIn>(30663, [this](const std::vector<double>& v) {
      linkAtStart_ = First(held_, kHolder);
      carriedSeen_ = ListOf(v[0]);
      return sfNewPoi(1, 2, 3);
    });
    carryBack_ = std::make_unique<StandIn>(30672, [this](const std::vector<double>& v) {
      linkAtBack_ = First(held_, kHolder);
      sfDelPoi(v[1]);  // the carry back deletes the point it is handed
      return 0.0;
    });
    trials_ = std::make_unique<StandIn>(53083, [this](const std::vector<double>& v) {
      trialArgs_.push_back(v);
      linkInTrial_.push_back(First(held_, kHolder));
      sceneCallsAt_.push_back(scene_->Calls());
      return trialArgs_.size() == failAt_ ? failValue_ : 0.0;
    });
    messages_ = std::make_unique<StandIn>(35851, 0.0);
    reports_ = std::make_unique<StandIn>(36859, 0.0);
    scene_ = std::make_unique<StandIn>(46885, [this](const std::vector<double>&) {
      sceneModes_.push_back(g634019);
      return 0.0;
    });
    frames_ = std::make_unique<StandIn>(46844, 0.0);
  }
  void TearDown() override {
    markers_.reset();
    moves_.reset();
    carryStart_.reset();
    carryBack_.reset();
    trials_.reset();
    messages_.reset();
    reports_.reset();
    scene_.reset();
    frames_.reset();
    RecordSection::TearDown();
  }
  static std::vector<double> ListOf(double r) {
    std::vector<double> out;
    for (double c = sfNextCell(r); CodeOf(c) != CodeOf(r) && out.size() < 100; c = sfNextCell(c))
      out.push_back(sfCellVal(c));
    return out;
  }

  // The literal cells of the four words.
  static constexpr UL kCells[] = {
      // sf46982
      667531, 671542, 668498, 661695, 668106, 669544, 665739, 673571, 671967, 670917, 670292, 672076, 667940,
      672221, 667156, 671062, 668773, 668595, 663716, 668042, 670442, 671991, 667030, 666545, 665559, 671023,
      671921, 655703, 659720, 669156, 668067, 669799, 669112, 669498, 668737, 672804, 671799, 664770, 667176,
      673508, 666892, 668473, 661781, 665635, 671723, 669824, 666631, 667406, 671424, 672012, 667181, 668642,
      669748, 666881, 670431, 667601, 667760, 667465, 671881, 671971, 660330, 669281, 667825, 672906, 668674,
      665089, 668050, 668520, 668845, 665816, 672501,
      // sf53304
      666957, 675075, 675080, 675090, 675095, 675100, 675105, 675110, 675115, 675128, 675153, 675174, 675234,
      675260, 675267, 675275, 675305, 675317, 675350, 675361, 675363, 675375, 675394, 675415, 675434, 675444,
      675452, 675469, 675476, 675497, 675504, 675523, 675528, 675536, 675550, 675572, 675605, 675620, 675630,
      675652, 675668, 675691, 675708, 675715, 675725, 675733, 675754, 675761, 675771, 675779, 675811, 675819,
      675828, 675835, 675849, 675879, 675887, 675906, 675937, 675951, 675946, 675940, 675930, 675933, 675916,
      675917, 675884, 675883, 675902, 675894,
      // sf46960
      667403, 667528, 667653, 667778, 668303, 668928, 669328, 669578, 669703, 669878, 670078, 670703, 670878,
      671103, 671253, 671478, 671603, 671978, 671778, 671653, 671278, 670903, 670528, 670128, 669178,
      // sf46907
      671331, 671356, 671431, 671456, 671481, 671506, 671531, 671596, 671731, 671796, 672036, 672111, 672141};

  UL held_ = 0, holder_ = 0, first_ = 0, carried_ = 0;
  double markerA_ = 0, markerB_ = 0;
  size_t failAt_ = 0;  // the trial (from 1) that fails; 0: none
  double failValue_ = 0;
  double linkAtStart_ = 0, linkAtBack_ = -1;
  std::vector<double> carriedSeen_, linkInTrial_, sceneModes_;
  std::vector<UL> sceneCallsAt_;
  std::vector<std::vector<double>> markerArgs_, trialArgs_;
  std::unique_ptr<StandIn> markers_, moves_, carryStart_, carryBack_, trials_, messages_, reports_, scene_,
      frames_;
};

// A failed trial ends the carry sequence with its result and message; the
// trials after it and the carry back do not run, the holder link is gone and
// the point of the carry start is not left in the store.
TEST_F(MarkerTrials, CarrySequenceEndsAtTheFirstFailedTrial) {
  SetLit(667156, 5);  // carry mode
  struct Case {
    size_t failAt;
    UL failCell, resultCell, message, kindCell;
  } cases[] = {
      {1, 668595, 655703, 667475, 672906},
      {2, 670442, 659720, 665291, 668674},
      {3, 666545, 669156, 668019, 665089},
      {4, 671921, 668067, 664691, 668050},
      {0, 0, 664770, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failAt);
    markerArgs_.clear();
    trialArgs_.clear();
    linkInTrial_.clear();
    linkAtBack_ = -1;
    const size_t messagesBefore = messages_->Calls(), backBefore = carryBack_->Calls();
    failAt_ = c.failAt;
    failValue_ = c.failAt ? oVC(c.failCell) : 0;
    const double r = Checked([&] { return sf46982(held_, holder_, first_, 11, 4, 13, 21, 22, 5); });
    EXPECT_EQ(r, oVC(c.resultCell));
    EXPECT_EQ(trialArgs_.size(), c.failAt ? c.failAt : 4u);
    for (double l : linkInTrial_) EXPECT_EQ(l, holder_);
    EXPECT_EQ(linkAtStart_, holder_);
    EXPECT_EQ(carriedSeen_, std::vector<double>{(double)carried_});
    EXPECT_EQ(First(held_, kHolder), 0u);
    if (c.failAt) {
      ASSERT_EQ(messages_->Calls(), messagesBefore + 1);
      EXPECT_EQ(messages_->Args(messagesBefore), (std::vector<double>{(double)c.message, oVC(c.kindCell)}));
      EXPECT_EQ(carryBack_->Calls(), backBefore);
    } else {
      EXPECT_EQ(messages_->Calls(), messagesBefore);
      EXPECT_EQ(carryBack_->Calls(), backBefore + 1);
      EXPECT_EQ(linkAtBack_, holder_);
    }
    // The trials in order: first object toward A twice, then the holder
    // toward B twice, each with its own step cells and the mode.
    const std::vector<std::vector<double>> want = {
        {(double)first_, markerA_, 21, oVC(671062), oVC(668773), 5},
        {(double)first_, markerA_, 21, oVC(663716), oVC(668042), 5},
        {(double)holder_, markerB_, 22, oVC(671991), oVC(667030), 5},
        {(double)holder_, markerB_, 22, oVC(665559), oVC(671023), 5}};
    for (size_t i = 0; i < trialArgs_.size(); i++) EXPECT_EQ(trialArgs_[i], want[i]) << i;
    EXPECT_EQ(scene_->Calls(), 0u);
  }
  // The markers are placed at the first object and at the holder, and both
  // are moved by the same move, whose middle number is the cell less a5.
  ASSERT_EQ(markerArgs_.size(), 2u);
  EXPECT_EQ(markerArgs_[0], (std::vector<double>{(double)first_, oVC(665739), oVC(673571), oVC(671967), 120186,
                                                 oVC(670917), 21}));
  EXPECT_EQ(markerArgs_[1][0], holder_);
  ASSERT_GE(moves_->Calls(), 2u);
  EXPECT_EQ(moves_->Args(0), (std::vector<double>{11, oVC(667531) - 4, 13, markerA_}));
  EXPECT_EQ(moves_->Args(1), (std::vector<double>{11, oVC(667531) - 4, 13, markerB_}));
  // Both markers are reported on every path.
  EXPECT_EQ(reports_->Calls(), 2u * 5);
}

// Outside carry mode the holder link stands only around the carry words; the
// scene set-up runs after trials 2 and 4 under its two modes, and a failure
// of the first trial runs it never.
TEST_F(MarkerTrials, OtherModeRunsTheSceneStepBetweenPassedTrials) {
  SetLit(667156, 5);
  struct Case {
    size_t failAt;
    UL failCell, resultCell;
    std::vector<UL> modes;
  } cases[] = {
      {1, 666892, 667181, {}},
      {2, 665635, 668642, {}},
      {3, 666631, 669748, {670431}},
      {0, 0, 667825, {670431, 667601}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failAt);
    trialArgs_.clear();
    linkInTrial_.clear();
    sceneModes_.clear();
    sceneCallsAt_.clear();
    linkAtBack_ = -1;
    const size_t backBefore = carryBack_->Calls();
    const UL sceneBefore = scene_->Calls();
    failAt_ = c.failAt;
    failValue_ = c.failAt ? oVC(c.failCell) : 0;
    EXPECT_EQ(Checked([&] { return sf46982(held_, holder_, first_, 11, 4, 13, 21, 22, 6); }), oVC(c.resultCell));
    std::vector<double> modes;
    for (UL m : c.modes) modes.push_back(oVC(m));
    EXPECT_EQ(sceneModes_, modes);
    EXPECT_EQ(linkAtStart_, holder_);
    for (double l : linkInTrial_) EXPECT_EQ(l, 0);
    EXPECT_EQ(First(held_, kHolder), 0u);
    // the trials alternate between the first object and the holder
    for (size_t i = 0; i < trialArgs_.size(); i++) {
      EXPECT_EQ(trialArgs_[i][0], i % 2 ? holder_ : first_) << i;
      EXPECT_EQ(trialArgs_[i][5], 6) << i;
    }
    if (!c.failAt) {
      EXPECT_EQ(sceneCallsAt_, (std::vector<UL>{sceneBefore, sceneBefore, sceneBefore + 1, sceneBefore + 1}));
      EXPECT_EQ(carryBack_->Calls(), backBefore + 1);
      EXPECT_EQ(linkAtBack_, holder_);
      EXPECT_EQ(g634019, oVC(667601));
    } else {
      EXPECT_EQ(carryBack_->Calls(), backBefore);
    }
  }
}

// The side-step form stops before anything at an amount equal to its limit,
// and hands the trials of carry mode their own cells for the last argument.
TEST_F(MarkerTrials, SideStepFormStopsAtItsLimitAndUsesItsOwnCells) {
  SetLit(666957, 2.5);
  SetLit(675350, 8);  // carry mode
  EXPECT_EQ(Checked([&] { return sf53304(held_, holder_, first_, 3, 2.5, 21, 22, 8); }), oVC(675080));
  EXPECT_EQ(markers_->Calls(), 0u);
  ASSERT_EQ(messages_->Calls(), 1u);
  EXPECT_EQ(messages_->Args(0), (std::vector<double>{675073, oVC(675075)}));
  EXPECT_EQ(trials_->Calls(), 0u);

  StandIn axis(31484, [](const std::vector<double>&) { return sfNewPoi(4, 5, 6); });
  StandIn side(35772, [](const std::vector<double>& v) {
    EXPECT_EQ(sfPoiX(v[2]), 4);
    EXPECT_EQ(sfPoiY(v[2]), oVC(675234));
    EXPECT_EQ(sfPoiZ(v[2]), 6);
    return 0.0;
  });
  failAt_ = 0;
  EXPECT_EQ(Checked([&] { return sf53304(held_, holder_, first_, 3, 2.4, 21, 22, 8); }), oVC(675715));
  EXPECT_EQ(side.Calls(), 1u);
  EXPECT_EQ(side.Args(0)[3], 3);
  ASSERT_EQ(trialArgs_.size(), 4u);
  const UL sixth[4] = {675375, 675469, 675536, 675652};
  for (size_t i = 0; i < 4; i++) EXPECT_EQ(trialArgs_[i][5], oVC(sixth[i])) << i;
  EXPECT_EQ(moves_->Args(0), (std::vector<double>{oVC(675267), oVC(675260) - 2.4, oVC(675275), markerA_}));
  EXPECT_EQ(moves_->Args(1), (std::vector<double>{oVC(675305), oVC(675260) - 2.4, oVC(675317), markerB_}));

  // A failure in the other mode: its result, the holder link gone, no point
  // left, the scene step only after the two first trials.
  trialArgs_.clear();
  failAt_ = 3;
  failValue_ = oVC(675951);
  EXPECT_EQ(Checked([&] { return sf53304(held_, holder_, first_, 3, 2.4, 21, 22, 9); }), oVC(675940));
  EXPECT_EQ(sceneModes_, std::vector<double>{oVC(675902)});
  EXPECT_EQ(trialArgs_[2][5], 9);
  EXPECT_EQ(First(held_, kHolder), 0u);
}

// The one-object form: no block on the reference object stops it; otherwise
// the marker is moved onto the offset axis point, lifted by the marker's
// height, and both trials run even when the first fails.
TEST_F(MarkerTrials, OneObjectFormMovesItsMarkerAndRunsBothTrials) {
  UL ref = Obj();
  SetLit(668928, 0);
  EXPECT_EQ(Checked([&] { return sf46960(first_, ref, 1, 2, 3, 21, 0, 5); }), oVC(669328));
  EXPECT_EQ(trials_->Calls(), 0u);

  PlantBlock(2);
  PlantBlock(3);
  PutNum(ref, kBlock, 2);
  PutNum((UL)markerA_, kBlock, 3);
  SetLit(669578, 1);
  SetLit(669703, 0);
  SetLit(669878, 0);
  SetLit(670078, 1);
  SetLit(667403, 0.5);
  rbAxis[2][1][0] = 10, rbAxis[2][1][1] = 20, rbAxis[2][1][2] = 30;
  rbAxis[3][1][0] = 1, rbAxis[3][1][1] = 2, rbAxis[3][1][2] = 3;
  SetLit(671103, 5);  // the first trial's mode skips the scene step
  failAt_ = 1;
  failValue_ = 77;
  EXPECT_EQ(Checked([&] { return sf46960(first_, ref, 100, 200, 300, 21, 0, 5); }), oVC(669178));
  ASSERT_EQ(trialArgs_.size(), 2u);
  EXPECT_EQ(trialArgs_[0], (std::vector<double>{(double)first_, markerA_, 21, oVC(670703), oVC(670878), 5}));
  EXPECT_EQ(trialArgs_[1], (std::vector<double>{(double)first_, markerA_, 21, oVC(671478), oVC(671603), 5}));
  ASSERT_EQ(moves_->Calls(), 1u);
  EXPECT_EQ(moves_->Args(0), (std::vector<double>{110 - 1, 220 - 2 - 0.5, 330 - 3, markerA_}));
  EXPECT_EQ(sceneModes_, std::vector<double>{oVC(671778)});
  EXPECT_EQ(g634019, oVC(671778));
  EXPECT_EQ(reports_->Calls(), 1u);
}

// The two reach tests: each failure ends the word with its own result after
// putting the world back; the arm step of the first object is the posture
// word in its mode; every exit restores the snapshot.
TEST_F(MarkerTrials, ReachTestsRestoreTheWorldOnEveryExit) {
  PlantBlock(3);
  rbAxis[3][1][0] = 5;
  SetLit(671481, 4);  // posture mode of the first step
  SetLit(672036, 9);  // posture mode of the second step
  struct Case {
    UL failing;  // reach test (1 or 2) that fails; 0: none
    double mode;
    UL wantCell;  // 0: the answer of the second arm step
    UL postures, steps;
  } cases[] = {
      {1, 0, 671456, 0, 0},
      {2, 0, 671796, 0, 1},
      {2, 4, 671796, 1, 0},
      {0, 4, 0, 1, 1},
      {0, 9, 672111, 1, 1},
      {0, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.failing << "/" << c.mode);
    std::vector<std::vector<double>> reach;
    StandIn test(37484, [&](const std::vector<double>& v) {
      reach.push_back(v);
      rbAxis[3][1][0] = 99;
      return reach.size() == c.failing ? oVC(reach.size() == 1 ? 671356 : 671596) : 0.0;
    });
    StandIn posture(46971, 0.0);
    StandIn step(37454, 555.0);
    const double r = Checked([&] { return sf46907(1, 2, 3, 4, 5, 6, 7, 8, c.mode); });
    EXPECT_EQ(rbAxis[3][1][0], 5);
    EXPECT_EQ(r, c.wantCell ? oVC(c.wantCell) : 555.0);
    EXPECT_EQ(reach.size(), c.failing == 1 ? 1u : 2u);
    EXPECT_EQ(reach[0], (std::vector<double>{1, 2, 3, oVC(671331)}));
    if (reach.size() == 2) EXPECT_EQ(reach[1], (std::vector<double>{4, 5, 6, oVC(671531)}));
    EXPECT_EQ(posture.Calls(), c.postures);
    EXPECT_EQ(step.Calls(), c.steps);
    if (c.mode == 0 && c.failing != 1) EXPECT_EQ(step.Args(0), (std::vector<double>{1, 7, 8, oVC(671506)}));
    if (c.mode == 9) EXPECT_EQ(posture.Args(0)[0], 4);
  }
}

}  // namespace marker_trials_test
