// Reach processes with block moves: the path-reach step moves the block at
// every step, before the reach, also when the reach fails, and schedules
// only on a fresh request; the list-reach step picks its operands by
// position (a short list gives the limit 0) and hands the three lists on;
// the move kinds move the block along a path, along an axis, or both, and
// any other kind moves nothing; the fixed scripts reach for block 541204,
// the staged one storing nothing on a failed reach.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace reach_processes_test {

constexpr UL kRequest = 581926, kFresh = 579959, kKind = 582097, kAction = 579714, kCount = 87948;
constexpr UL kLimit = 88049, kRepeat = 579749, kNumbers = 87976, kWords = 589198, kPoints = 587394;
constexpr UL kTaskList = 89063, kStaged = 589635;
constexpr UL kPathState[9] = {579499, 582123, 584855, 584846, 88001, 562479, 88008, 88014, 88021};

class ReachProcesses : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kRequest, kFresh, kKind, kAction, kCount, kLimit, kRepeat, kNumbers, kWords, kPoints, kStaged, 581450,
           587367, 587851});
    for (UL c : kPathState) Words({c});
    for (UL a : {kCount, kLimit, kNumbers, 88001u, 88008u, 88014u, 88021u}) sfDeclNumAtr(a);
    PlantList(kTaskList, {});
    SetLit(10289, 1);
    SetLit(579759, 0);
    g87880 = 0;
    g88073 = 0;
    next_ = Obj();
    reachAnswer_ = next_;
    // the reach lists what it hands on on RunList, as the real one does
    reach_ = std::make_unique<StandIn>(34416, [this](const std::vector<double>&) {
      if (CodeOf(reachAnswer_) == next_) AppendToRing(next_, kTaskList);
      return reachAnswer_;
    });
    path_ = std::make_unique<StandIn>(35772, 0.0);
    align_ = std::make_unique<StandIn>(35895, [this](const std::vector<double>&) { return aligned_; });
    message_ = std::make_unique<StandIn>(35851, 0.0);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    traced_ = std::make_unique<StandIn>(22805, 0.0);
    ring_ = std::make_unique<StandIn>(22812, 0.0);
  }
  void TearDown() override {
    reach_.reset();
    path_.reset();
    align_.reset();
    message_.reset();
    shown_.reset();
    traced_.reset();
    ring_.reset();
    RecordSection::TearDown();
  }
  static bool Bare(UL o) { return tp[o] == o; }
  UL next_ = 0;
  double reachAnswer_ = 0, aligned_ = 0;
  std::unique_ptr<StandIn> reach_, path_, align_, message_, shown_, traced_, ring_;
};

class PathReach : public ReachProcesses {
 protected:
  void SetUp() override {
    ReachProcesses::SetUp();
    const std::pair<UL, double> lits[] = {{584923, 1},   {580926, 2},   {581051, 2},   {581675, 2},
                                          {581826, 31},  {579575, 9001}, {580975, 32},  {581100, 41},
                                          {581500, 1}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    hand_ = Obj();
    target_ = Obj();
    start_ = Obj();
    end_ = Obj();
    line_ = Obj();
  }
  UL Request(bool fresh, double n = 0) {
    UL a = Obj();
    Put(a, kPathState[0], hand_);
    Put(a, kPathState[1], target_);
    Put(a, kPathState[2], start_);
    Put(a, kPathState[3], end_);
    PutNum(a, kPathState[4], 0.5);
    Put(a, kPathState[5], line_);
    PutNum(a, kPathState[6], 3);
    PutNum(a, kPathState[7], 4);
    PutNum(a, kPathState[8], 6);
    if (fresh) Put(a, kRequest, kFresh);
    else PutNum(a, kCount, n);
    return a;
  }
  UL hand_ = 0, target_ = 0, start_ = 0, end_ = 0, line_ = 0;
};

TEST_F(PathReach, AFreshRequestMovesReachesAndSchedules) {
  UL a = Request(true);
  aligned_ = 1;
  EXPECT_EQ(sf35886(a), (double)next_);
  // the request is released: no record holds the marker or the state
  EXPECT_TRUE(Objects(kRequest, kFresh).empty());
  EXPECT_EQ(Objects(kPathState[0], hand_), (std::vector<UL>{next_}));
  ASSERT_EQ(path_->Calls(), 1u);
  EXPECT_EQ(path_->Args(0), (std::vector<double>{(double)target_, (double)start_, (double)end_, 0.5}));
  EXPECT_EQ(reach_->Args(0), (std::vector<double>{(double)hand_, (double)target_, (double)line_, 3, 4}));
  EXPECT_EQ(message_->Calls(), 1u);  // the alignment notice; the step goes on
  EXPECT_EQ(R6(g87880), 31);
  EXPECT_EQ(ValuesOf(next_, kKind), (std::vector<UL>{581450}));
  EXPECT_EQ(ValuesOf(next_, kPathState[3]), (std::vector<UL>{end_}));
  EXPECT_EQ(NumsOf(next_, kPathState[4]), (std::vector<double>{0.5}));
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{1}));
  EXPECT_EQ(NumsOf(next_, kLimit), (std::vector<double>{6}));
}

TEST_F(PathReach, AStepOfTheRepeatActionMovesAndReachesWithoutNoticeOrSchedule) {
  UL a = Request(false, 3);
  aligned_ = 1;
  EXPECT_EQ(sf35886(a), (double)next_);
  EXPECT_FALSE(Freed(a));
  EXPECT_EQ(path_->Calls(), 1u);
  EXPECT_EQ(align_->Calls(), 0u);
  EXPECT_TRUE(ValuesOf(next_, kAction).empty());
}

TEST_F(PathReach, AFailedReachStillMovedTheBlockAndLeavesNothing) {
  reachAnswer_ = 9001;
  long before = (long)LiveCells();
  UL a = Request(true);
  long cells = (long)LiveCells() - before;
  EXPECT_EQ(R6(Checked([&] { return sf35886(a); }, -cells)), 41);
  EXPECT_EQ(path_->Calls(), 1u);
  EXPECT_EQ(message_->Calls(), 3u);
  EXPECT_EQ(R6(g87880), 32);
}

TEST_F(PathReach, TheCreatorMakesTheFreshRequest) {
  UL made = 0;
  StandIn step(35886, [&](const std::vector<double>& a) {
    made = CodeOf(a[0]);
    EXPECT_EQ(ValuesOf(made, kRequest), (std::vector<UL>{kFresh}));
    EXPECT_EQ(ValuesOf(made, kPathState[2]), (std::vector<UL>{start_}));
    EXPECT_EQ(NumsOf(made, kPathState[8]), (std::vector<double>{6}));
    return 5.0;
  });
  EXPECT_EQ(sf35873(hand_, target_, start_, end_, 0.5, line_, 3, 4, 6), 5);
  EXPECT_NE(made, 0u);
}

class ListReach : public ReachProcesses {
 protected:
  void SetUp() override {
    ReachProcesses::SetUp();
    const std::pair<UL, double> lits[] = {
        {586073, 1}, {587618, 2}, {587707, 2}, {587182, 2}, {585693, 9002}, {588818, 31}, {587457, 9001},
        {587348, 32}, {586999, 42}, {589548, 1},
        // positions: words hand 1, target 2, line 3; numbers p1 1, p2 2, limit 3, kind 4
        {585868, 1}, {588118, 2}, {588868, 3}, {588022, 1}, {585822, 2}, {588167, 3}, {587243, 4}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    hand_ = Obj();
    target_ = Obj();
    line_ = Obj();
    p_ = Obj();
    move_ = std::make_unique<StandIn>(35949, 0.0);
  }
  void TearDown() override {
    move_.reset();
    ReachProcesses::TearDown();
  }
  UL hand_ = 0, target_ = 0, line_ = 0, p_ = 0;
  std::unique_ptr<StandIn> move_;
};

TEST_F(ListReach, TheCreatorsRecordCarriesTheListsAndTheStepPicksByPosition) {
  double nums = ArgRing({}), words = ArgRing({hand_, target_, line_}), pts = ArgRing({p_});
  for (double x : {3.0, 4.0, 6.0, 2.0}) sfApndNum(x, nums);
  EXPECT_EQ(sf35909(nums, words, pts), (double)next_);
  EXPECT_EQ(reach_->Args(0), (std::vector<double>{(double)hand_, (double)target_, (double)line_, 3, 4}));
  ASSERT_EQ(move_->Calls(), 1u);
  EXPECT_EQ(move_->Args(0)[0], target_);
  EXPECT_EQ(move_->Args(0)[1], 2);
  EXPECT_EQ(move_->Args(0)[2], 0);
  // the record handed on: kind, the lists in order, scheduled with the limit
  EXPECT_EQ(ValuesOf(next_, kKind), (std::vector<UL>{587367}));
  EXPECT_EQ(NumsOf(next_, kNumbers), (std::vector<double>{3, 4, 6, 2}));
  EXPECT_EQ(ValuesOf(next_, kWords), (std::vector<UL>{hand_, target_, line_}));
  EXPECT_EQ(ValuesOf(next_, kPoints), (std::vector<UL>{p_}));
  EXPECT_EQ(NumsOf(next_, kLimit), (std::vector<double>{6}));
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{1}));
  // the caller's rings are unchanged
  EXPECT_EQ(ElemsOf(words), (std::vector<UL>{hand_, target_, line_}));
  sfDelSubRings(nums);
  for (double r : {nums, words, pts}) oValiDelRing(CodeOf(r));
}

TEST_F(ListReach, AShortNumberListGivesTheLimitZero) {
  UL a = Obj();
  PutNum(a, kNumbers, 3);
  PutNum(a, kNumbers, 4);
  for (UL w : {hand_, target_, line_}) Put(a, kWords, w);
  Put(a, kRequest, kFresh);
  EXPECT_EQ(sf35922(a), (double)next_);
  EXPECT_EQ(NumsOf(next_, kLimit), (std::vector<double>{0}));
  EXPECT_TRUE(Objects(kRequest, kFresh).empty());
}

TEST_F(ListReach, AFailedReachReportsAndLeavesNoScratchRing) {
  reachAnswer_ = 9001;
  UL a = Obj();
  for (double x : {3.0, 4.0, 6.0, 2.0}) PutNum(a, kNumbers, x);
  for (UL w : {hand_, target_, line_}) Put(a, kWords, w);
  PutNum(a, kCount, 2);
  EXPECT_EQ(R6(Checked([&] { return sf35922(a); })), 42);
  EXPECT_EQ(message_->Calls(), 3u);
  EXPECT_EQ(R6(g87880), 32);
  EXPECT_EQ(move_->Args(0)[2], 2);  // the step count of the record
  EXPECT_EQ(NumsOf(a, kNumbers), (std::vector<double>{3, 4, 6, 2}));  // an old record stays
}

class ListMoveKinds : public ReachProcesses {
 protected:
  void SetUp() override {
    ReachProcesses::SetUp();
    const std::pair<UL, double> lits[] = {
        {587969, 11}, {588239, 12}, {588439, 13}, {588034, 44},
        {587994, 1},  {588054, 2},  {588089, 1},                  // path: points 1, 2, parameter 1
        {588334, 2},  {588309, 3},                                // axis: number 2, distance number 3
        {588649, 4},  {588739, 21}, {588519, 22}, {588194, 23},   // selector number 4
        {588679, 1},  {588499, 0},  {588619, 2},  {588509, 0},
        {588454, 3},  {588474, 0},  {588354, 4},  {588284, 0},
        {588169, 5},  {588249, 0},  {588179, 6},  {588134, 0},
        {588544, 3},  {588714, 1},  {588579, 2}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    shift_ = std::make_unique<StandIn>(36030, 0.0);
    axis_ = std::make_unique<StandIn>(31484, [](const std::vector<double>& a) { return sfNewPoi(a[1], a[2], 0); });
  }
  void TearDown() override {
    shift_.reset();
    axis_.reset();
    ReachProcesses::TearDown();
  }
  std::unique_ptr<StandIn> shift_, axis_;
};

TEST_F(ListMoveKinds, EachKindMovesItsWayAndAnyOtherKindMovesNothing) {
  UL block = Obj(), p = Obj(), q = Obj();
  double pts = ArgRing({p, q}), words = ArgRing({}), nums = ArgRing({});
  for (double x : {0.25, 2.0, 7.5, 22.0}) sfApndNum(x, nums);
  EXPECT_EQ(R6(Checked([&] { return sf35949(block, 11, 0, pts, words, nums); })), 44);
  ASSERT_EQ(path_->Calls(), 1u);
  EXPECT_EQ(path_->Args(0), (std::vector<double>{(double)block, (double)p, (double)q, 0.25}));
  EXPECT_EQ(R6(Checked([&] { return sf35949(block, 12, 0, pts, words, nums); })), 44);
  ASSERT_EQ(shift_->Calls(), 1u);
  EXPECT_EQ(shift_->Args(0), (std::vector<double>{(double)block, 2, 7.5}));
  // axis and path: points (3, 0) and (4, 0) of the second selector, taken
  // before the shift, then deleted
  std::vector<std::vector<double>> seen;
  StandIn seePath(35772, [&](const std::vector<double>& a) {
    seen.push_back({sfPoiX(a[1]), sfPoiX(a[2]), a[3]});
    return 0.0;
  });
  EXPECT_EQ(R6(Checked([&] { return sf35949(block, 13, 0, pts, words, nums); })), 44);
  EXPECT_EQ(shift_->Args(1), (std::vector<double>{(double)block, 22, 7.5}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (std::vector<double>{3, 4, 0.25}));
  // a selector of no axis, and a kind of no move, move nothing
  sfSetCellVal(sfLastCell(nums), 0);
  UL moves = shift_->Calls();
  EXPECT_EQ(R6(Checked([&] { return sf35949(block, 13, 0, pts, words, nums); })), 44);
  EXPECT_EQ(R6(Checked([&] { return sf35949(block, 99, 0, pts, words, nums); })), 44);
  EXPECT_EQ(shift_->Calls(), moves);
  EXPECT_EQ(seen.size(), 1u);
  sfDelSubRings(nums);
  for (double r : {nums, words, pts}) oValiDelRing(CodeOf(r));
}

class Scripts : public ReachProcesses {
 protected:
  void SetUp() override {
    ReachProcesses::SetUp();
    const std::pair<UL, double> lits[] = {
        {586457, 1},   {588422, 2},   {588547, 3},   {588672, 4},   {588797, 5},  {585926, 9001}, {586901, 45},
        {587901, 7},   {588251, 1},   {588426, 9},   {588625, 9003}, {588650, 0}, {589659, 3},    {589664, 4},
        {589794, 6},   {589805, 46},  {589812, 47},  {588830, 3},   {588705, 1},  {588730, 0},    {588755, 0},
        {588780, 4},   {588805, 5},   {589731, 0},   {589743, 1},   {589758, 0},  {589772, 4},    {589780, 5}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    robot_ = std::make_unique<StandIn>(30518, 0.0);
  }
  void TearDown() override {
    robot_.reset();
    ReachProcesses::TearDown();
  }
  UL Staged(double n) {
    UL a = Obj();
    PutNum(a, kCount, n);
    Put(a, kAction, kStaged);
    return a;
  }
  std::unique_ptr<StandIn> robot_;
};

TEST_F(Scripts, TheFixedReachSchedulesOnlyOnItsFirstCall) {
  EXPECT_EQ(sf35794(7), (double)next_);
  EXPECT_EQ(robot_->Args(0), (std::vector<double>{1, 2, 3, 541204}));
  EXPECT_EQ(reach_->Args(0), (std::vector<double>{357021, 541204, 537238, 4, 5}));
  EXPECT_EQ(ValuesOf(next_, kKind), (std::vector<UL>{587851}));
  EXPECT_EQ(NumsOf(next_, kLimit), (std::vector<double>{9}));
  UL n2 = Obj();
  reachAnswer_ = n2;
  next_ = n2;
  EXPECT_EQ(sf35794(8), (double)n2);
  EXPECT_TRUE(ValuesOf(n2, kAction).empty());
  reachAnswer_ = 9001;
  EXPECT_EQ(R6(Checked([] { return sf35794(7); })), 45);
}

TEST_F(Scripts, TheStagedScriptRunsByItsStageNumber) {
  // first stage
  UL a = Staged(0);
  EXPECT_EQ(sf35760(a), (double)next_);
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{3}));
  EXPECT_EQ(ValuesOf(next_, kAction), (std::vector<UL>{kStaged}));
  // second stage: the count goes on by one, the old record loses its stage
  UL b = Staged(3), n2 = Obj();
  next_ = n2;
  reachAnswer_ = n2;
  EXPECT_EQ(sf35760(b), (double)n2);
  EXPECT_EQ(NumsOf(n2, kCount), (std::vector<double>{4}));
  EXPECT_TRUE(ValuesOf(b, kCount).empty());
  EXPECT_TRUE(ValuesOf(b, kAction).empty());
  EXPECT_EQ(robot_->Args(1), (std::vector<double>{0, 1, 0, 541204}));
  // the end, and a count of no stage
  UL c = Staged(6), d = Staged(5);
  EXPECT_EQ(R6(Checked([&] { return sf35760(c); }, -(kNumAtr + kNumVal + kTriple))), 46);
  EXPECT_EQ(R6(Checked([&] { return sf35760(d); })), 47);
  EXPECT_EQ(NumsOf(d, kCount), (std::vector<double>{5}));
}

TEST_F(Scripts, AFailedStagedReachStoresNothingOnItsValue) {
  reachAnswer_ = 9001;
  UL a = Staged(0), b = Staged(3);
  EXPECT_EQ(R6(sf35760(a)), 9001);
  EXPECT_EQ(R6(sf35760(b)), 9001);
  // the failure value names no record: nothing was stored under it
  EXPECT_TRUE(Objects(kAction, kStaged).size() == 1u);  // a's own
}

}  // namespace reach_processes_test

namespace reach_processes_test {

constexpr UL kDivisor = 87935, kSmall = 87942;

class SelfScheduling : public PathReach {
 protected:
  void SetUp() override {
    PathReach::SetUp();
    Words({kDivisor, kSmall, 586084, 591866});
    sfDeclNumAtr(kDivisor);
    sfDeclNumAtr(kSmall);
    const std::pair<UL, double> lits[] = {
        {588872, 8},    {588506, 0.5},  {589669, 9004}, {586086, 51},   {586931, 1},   {586135, 2},
        {588010, 31},   {588260, 9001}, {586218, 32},   {586440, 52},   {587486, 9005}, {586585, 53},
        {587556, 301},
        // the list process: positions as the list-reach step's
        {591202, 1},    {591212, 2},    {591257, 3},    {591312, 1},    {591292, 2},   {591132, 3},
        {591152, 4},    {590717, 9004}, {591167, 54},   {590802, 1},    {591975, 9002}, {591999, 1},
        {591608, 33},   {591582, 9001}, {587646, 34},   {587225, 55},   {590367, 9005}, {591948, 56},
        {589531, 9004}, {591523, 9004}, {591536, 8},    {591563, 0.5}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g87910 = 0;
    arm_ = std::make_unique<StandIn>(36206, [this](const std::vector<double>&) { return reachAnswer_; });
    move_ = std::make_unique<StandIn>(35949, 0.0);
  }
  void TearDown() override {
    arm_.reset();
    move_.reset();
    PathReach::TearDown();
  }
  UL PathRecord(double n, double limit) {
    UL a = Request(false, n);
    sfDelAtr(a, kPathState[8]);
    PutNum(a, kPathState[8], limit);
    PutNum(a, kDivisor, 8);
    PutNum(a, kSmall, 0.5);
    return a;
  }
  std::unique_ptr<StandIn> arm_, move_;
};

TEST_F(SelfScheduling, ALimitAtMostOneStepEndsAtTheCreatorsOwnCall) {
  EXPECT_EQ(R6(sf36269(hand_, target_, start_, end_, 0.5, line_, 3, 4, 1)), 51);
  EXPECT_EQ(path_->Calls(), 0u);
  EXPECT_EQ(arm_->Calls(), 0u);
  EXPECT_TRUE(Objects(kPathState[0], hand_).empty());  // the record was cleared
}

TEST_F(SelfScheduling, ThePathMoveStopsOnceTheCountPassesItsCellWhileTheReachesGoOn) {
  UL a = PathRecord(0, 9);
  aligned_ = 1;
  EXPECT_EQ(sf36282(a), (double)next_);
  EXPECT_EQ(path_->Calls(), 1u);
  EXPECT_EQ(message_->Calls(), 1u);  // the alignment notice at the first step
  EXPECT_EQ(arm_->Args(0), (std::vector<double>{(double)hand_, (double)target_, (double)line_, 3, 4, 8, 0.5}));
  EXPECT_TRUE(ValuesOf(a, kPathState[0]).empty());  // the old record is cleared
  EXPECT_EQ(ValuesOf(next_, kAction), (std::vector<UL>{586084}));
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{1}));
  EXPECT_EQ(NumsOf(next_, kDivisor), (std::vector<double>{8}));
  EXPECT_EQ(ValuesOf(next_, kPathState[2]), (std::vector<UL>{start_}));
  // the record handed on, run again twice: moves once more, then only reaches
  UL n2 = Obj(), n3 = Obj();
  reachAnswer_ = n2;
  EXPECT_EQ(sf36282(next_), (double)n2);
  reachAnswer_ = n3;
  EXPECT_EQ(sf36282(n2), (double)n3);
  EXPECT_EQ(path_->Calls(), 2u);
  EXPECT_EQ(arm_->Calls(), 3u);
  EXPECT_EQ(NumsOf(n3, kCount), (std::vector<double>{3}));
  EXPECT_EQ(message_->Calls(), 1u);
}

TEST_F(SelfScheduling, AFailedReachKeepsTheRecordAndReachingTheTargetEndsIt) {
  UL a = PathRecord(4, 9);
  reachAnswer_ = 9001;
  EXPECT_EQ(R6(Checked([&] { return sf36282(a); })), 52);
  EXPECT_EQ(message_->Calls(), 3u);
  EXPECT_EQ(R6(g87880), 32);
  EXPECT_EQ(ValuesOf(a, kPathState[0]), (std::vector<UL>{hand_}));
  reachAnswer_ = 9005;
  EXPECT_EQ(R6(sf36282(a)), 53);
  EXPECT_TRUE(ValuesOf(a, kPathState[0]).empty());
}

TEST_F(SelfScheduling, TheListProcessHandsOnItsListsAndMovesWhileTheCountAllows) {
  UL p = Obj();
  double nums = ArgRing({}), words = ArgRing({hand_, target_, line_}), pts = ArgRing({p});
  for (double x : {3.0, 4.0, 6.0, 2.0}) sfApndNum(x, nums);
  EXPECT_EQ(sf36296(nums, words, pts), (double)next_);
  ASSERT_EQ(move_->Calls(), 1u);
  EXPECT_EQ(move_->Args(0)[0], target_);
  EXPECT_EQ(move_->Args(0)[2], 1);
  EXPECT_EQ(arm_->Args(0), (std::vector<double>{(double)hand_, (double)target_, (double)line_, 3, 4, 8, 0.5}));
  EXPECT_EQ(ValuesOf(next_, kAction), (std::vector<UL>{591866}));
  EXPECT_EQ(NumsOf(next_, kNumbers), (std::vector<double>{3, 4, 6, 2}));
  EXPECT_EQ(ValuesOf(next_, kWords), (std::vector<UL>{hand_, target_, line_}));
  EXPECT_EQ(ValuesOf(next_, kPoints), (std::vector<UL>{p}));
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{1}));
  // the next step: no move past cell 591999, the reach goes on
  UL n2 = Obj();
  reachAnswer_ = n2;
  EXPECT_EQ(sf36310(next_), (double)n2);
  EXPECT_EQ(move_->Calls(), 1u);
  // the limit (6) ends the process
  UL last = Obj();
  for (double x : {3.0, 4.0, 6.0, 2.0}) PutNum(last, kNumbers, x);
  PutNum(last, kCount, 5);
  EXPECT_EQ(R6(sf36310(last)), 54);
  EXPECT_TRUE(ValuesOf(last, kNumbers).empty());
  sfDelSubRings(nums);
  for (double r : {nums, words, pts}) oValiDelRing(CodeOf(r));
}

}  // namespace reach_processes_test
