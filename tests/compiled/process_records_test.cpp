// Motion-process records: scheduling stores count, action and limit; the
// repeat action runs the record's kind, hands count, action and limit on to
// the record it gets back, ends the process once the count passes the limit
// (deleting the points the record lists), and changes nothing when the kind
// fails or says stop; the verb runner runs a word's verb with one argument;
// the face-slide step releases a fresh request, places the target block on
// the face (the cached face once there is one), reaches, and schedules only
// on a fresh request.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"
#include "tlan/primitives/entries.h"

namespace process_records_test {

constexpr UL kRequest = 581926, kFresh = 579959, kKind = 582097, kAction = 579714, kCount = 87948;
constexpr UL kLimit = 88049, kRepeat = 579749, kPoints = 587394, kSlideKind = 579509, kProgram = 154831;
constexpr UL kState[9] = {579499, 579649, 582123, 88026, 88031, 562479, 88008, 88014, 88021};

// The body of a test verb of one argument: the argument plus one.
constexpr UL kEchoCode = 1999101;
inline double EchoPlusOne(double a) { return a + 1; }

// The words, attributes and literal cells of the process records.
inline void PlantProcessWords() {
  using T = RecordSection;
  T::Words({kRequest, kFresh, kKind, kAction, kCount, kLimit, kRepeat, kPoints, kSlideKind, kProgram});
  for (UL c : kState) T::Words({c});
  for (UL a : {kCount, kLimit, 88026u, 88031u, 88008u, 88014u, 88021u}) sfDeclNumAtr(a);
  T::SetLit(10289, 1);
  T::SetLit(579759, 11);  // scheduled
  // the repeat action
  T::SetLit(586388, 9001);
  T::SetLit(588638, 9002);
  T::SetLit(585717, 9003);
  T::SetLit(581583, 21);
  T::SetLit(586308, 1);
  T::SetLit(588433, 9004);
  T::SetLit(583164, 9005);
  T::SetLit(588552, 22);
  T::SetLit(588652, 23);
  // the verb runner
  T::SetLit(590981, 0);
  T::SetLit(597666, 24);
  T::SetLit(579767, 25);
}

class ProcessRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    PlantProcessWords();
  }
  // A record holding count n, the repeat action, limit m and kind k.
  UL Scheduled(double n, double m, UL k) {
    UL a = Obj();
    PutNum(a, kCount, n);
    Put(a, kAction, kRepeat);
    PutNum(a, kLimit, m);
    Put(a, kKind, k);
    return a;
  }
  static bool Bare(UL o) { return tp[o] == o; }
};

TEST_F(ProcessRecords, SchedulingStoresCountActionAndLimitWithoutRemovingOlderValues) {
  UL a = Obj();
  EXPECT_EQ(R6(sf35814(a, 4, 9)), 11);
  EXPECT_EQ(NumsOf(a, kCount), (std::vector<double>{4}));
  EXPECT_EQ(ValuesOf(a, kAction), (std::vector<UL>{kRepeat}));
  EXPECT_EQ(NumsOf(a, kLimit), (std::vector<double>{9}));
  sf35814(a, 5, 9);
  EXPECT_EQ(NumsOf(a, kCount), (std::vector<double>{4, 5}));
  EXPECT_EQ(ValuesOf(a, kAction), (std::vector<UL>{kRepeat}));
}

TEST_F(ProcessRecords, TheRepeatActionHandsCountActionAndLimitOnToTheNewRecord) {
  UL kind = Obj(), next = Obj();
  UL a = Scheduled(2, 5, kind);
  PutNum(next, kCount, 77);  // a count the step left: replaced, not added to
  StandIn step(35747, (double)next);
  EXPECT_EQ(Checked([&] { return sf35780(a); }, -(2 * kNumAtr + 2 * kNumVal + 2 * kTriple) + kTriple + kNumAtr +
                                                    kNumVal),
            (double)next);
  ASSERT_EQ(step.Calls(), 1u);
  EXPECT_EQ(step.Args(0)[0], a);
  EXPECT_EQ(step.Args(0)[1], kind);
  EXPECT_TRUE(Bare(a));
  EXPECT_EQ(NumsOf(next, kCount), (std::vector<double>{3}));
  EXPECT_EQ(ValuesOf(next, kAction), (std::vector<UL>{kRepeat}));
  EXPECT_EQ(NumsOf(next, kLimit), (std::vector<double>{5}));
}

TEST_F(ProcessRecords, TheRepeatActionLeavesTheRecordAsItIsWhenItCannotStep) {
  UL kind = Obj();
  StandIn step(35747, 9005.0);  // the failed-step value
  struct Case {
    double n, m;
    UL kind;
    double want;
    UL steps;
  } cases[] = {
      {9002, 5, kind, 21, 0},  // the none count
      {2, 9003, kind, 21, 0},  // the none limit
      {0, 5, kind, 23, 0},     // below the first count
      {2, 5, 9004, 23, 0},     // the stop kind
      {2, 5, kind, 23, 1},     // a failed step
  };
  SetLit(588433, 0);
  for (const Case& c : cases) {
    UL k = c.kind;
    if (k == 9004) {
      k = Obj();
      SetLit(588433, k);
    }
    UL a = Scheduled(c.n, c.m, k);
    UL before = step.Calls();
    EXPECT_EQ(R6(Checked([&] { return sf35780(a); })), c.want) << c.n << " " << c.m;
    EXPECT_EQ(step.Calls() - before, c.steps);
    EXPECT_EQ(NumsOf(a, kCount), (std::vector<double>{c.n}));
    EXPECT_EQ(NumsOf(a, kLimit), (std::vector<double>{c.m}));
    EXPECT_EQ(ValuesOf(a, kKind), (std::vector<UL>{k}));
  }
  SetLit(586388, Obj());
  UL a = Scheduled(2, 5, kind);
  SetLit(586388, a);
  EXPECT_EQ(R6(Checked([&] { return sf35780(a); })), 21);  // the none record
  EXPECT_EQ(NumsOf(a, kCount), (std::vector<double>{2}));
}

TEST_F(ProcessRecords, ACountPastTheLimitEndsTheProcessAndDeletesTheListedPoints) {
  UL kind = Obj();
  StandIn step(35747, 0.0);
  // a limit below the first count: the first cycle ends the process
  UL a = Scheduled(3, 2, kind);
  WordMarks m = Marks();
  double p = sfNewPoi(1, 2, 3), q = sfNewPoi(4, 5, 6);
  Put(a, kPoints, CodeOf(p));
  Put(a, kPoints, CodeOf(q));
  EXPECT_EQ(R6(sf35780(a)), 22);
  EXPECT_EQ(step.Calls(), 0u);
  EXPECT_TRUE(Bare(a));
  // the points and the record's attributes are gone; the record stays
  EXPECT_TRUE(LeftAsFound(m, -(2 * kNumAtr + 2 * kNumVal + 2 * kTriple)));
}

TEST_F(ProcessRecords, TheVerbRunnerRunsTheWordsVerbOnItsOneArgument) {
  // the verb answers its argument plus one: the record, not the verb's word
  static CompiledEntry words[1] = {CompiledEntry{kEchoCode, 1, WordCall<&EchoPlusOne>::params,
                                                 &WordCall<&EchoPlusOne>::Call, "EchoPlusOne"}};
  static CompiledSection sec{"echo_plus_one", words, 1};
  static const int added = AddCompiledSection(&sec);
  EXPECT_EQ(added, 1);
  PlantWord(kEchoCode, "echoplusone");
  UL verb = Def("echoplusone", 5, "( a varin ) ( 0 ret )");
  Put(verb, W("cifTranslated"), W("cYes"));
  UL word = Obj(), none = Obj(), rec = Obj();
  Put(word, kProgram, verb);
  sf35747(rec, word);  // the interpreter's first run enters what it needs
  EXPECT_EQ(Checked([&] { return sf35747(rec, word); }), rec + 1);
  StandIn shown(22818, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf35747(rec, none); })), 24);
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(R6(shown.Args(0)[0]), 597664);
  EXPECT_EQ(shown.Args(1)[0], none);
  // the none cell names a verb of its own: that one is not run either
  SetLit(590981, verb);
  EXPECT_EQ(R6(Checked([&] { return sf35747(rec, word); })), 24);
}

TEST_F(ProcessRecords, DeletingTheRingsPointsKeepsItsCells) {
  double r = ArgRing({});
  WordMarks m = Marks();
  double p = sfNewPoi(1, 2, 3), q = sfNewPoi(4, 5, 6);
  sfApndVal(p, r);
  sfApndVal(q, r);
  EXPECT_EQ(R6(sf35940(r)), 25);
  EXPECT_EQ(ElemsOf(r).size(), 2u);
  sfClearRing(r);
  EXPECT_TRUE(LeftAsFound(m));
  oValiDelRing(CodeOf(r));
}

// The face-slide step on a box face: the face object's face comes from the
// direction test, its vertices from the scene.
class FaceSlide : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    PlantProcessWords();
    PlantBlock(1, nullptr, 10, 10, 10, 0, 0, 0);
    PlantBlock(2, nullptr, 10, 10, 10, 50, 0, 0);
    face1_ = FaceOf(1);
    face2_ = FaceOf(2);
    SetLit(581849, 1);   // not scheduling
    SetLit(578210, 2);   // fresh: scheduling
    SetLit(580284, 2);
    SetLit(579538, 9101);  // no face
    SetLit(579608, 31);
    SetLit(579618, 0);   // the empty face cache
    g88038 = 0;
    SetLit(579693, 3);   // vertex positions
    SetLit(578805, 6);
    SetLit(578305, 9);
    SetLit(579673, 0);   // the vertex built-in's failure
    SetLit(578154, 32);
    SetLit(577305, 1);   // ratio 1
    SetLit(577805, 1);
    SetLit(577657, 0);   // the count offset
    SetLit(582085, 41);  // outcome: tried
    SetLit(580084, 9102);  // the reach's failure
    SetLit(578459, 42);  // outcome: failed
    SetLit(582244, 33);
    SetLit(580409, 1);   // the first count
    g87880 = 0;
    hand_ = Obj();
    faceObj_ = Obj();
    target_ = Obj();
    line_ = Obj();
    next_ = Obj();
    face_ = std::make_unique<StandIn>(29882, [this](const std::vector<double>&) { return faceAnswer_; });
    plane_ = std::make_unique<StandIn>(35656, [this](const std::vector<double>& a) {
      planes_.push_back(Coords(a[0]));
      return 0.0;
    });
    place_ = std::make_unique<StandIn>(35667, [this](const std::vector<double>& a) {
      placedA_.push_back(Coords(a[2]));
      return 0.0;
    });
    reach_ = std::make_unique<StandIn>(34416, [this](const std::vector<double>&) { return reachAnswer_; });
    message_ = std::make_unique<StandIn>(35851, 0.0);
    faceAnswer_ = face1_;
    reachAnswer_ = next_;
  }
  void TearDown() override {
    face_.reset();
    plane_.reset();
    place_.reset();
    reach_.reset();
    message_.reset();
    PointLibrary::TearDown();
  }
  // A record of the process: a fresh request, or one at step count n.
  UL Request(bool fresh, double n = 0, double limit = 7) {
    UL a = Obj();
    const double vals[9] = {(double)hand_, (double)faceObj_, (double)target_, 1.5, 2.5, (double)line_, 3, 4, limit};
    for (int k = 0; k < 9; k++) {
      if (k == 0 || k == 1 || k == 2 || k == 5) Put(a, kState[k], CodeOf(vals[k]));
      else PutNum(a, kState[k], vals[k]);
    }
    if (fresh) Put(a, kRequest, kFresh);
    else PutNum(a, kCount, n);
    return a;
  }
  static std::vector<double> Coords(double p) { return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }
  static bool Bare(UL o) { return tp[o] == o; }
  // The first face of block n.
  static double FaceOf(int n) {
    for (int32_t f = 0; f < rbpfl; f++)
      if (sfFaceBlkNum(f) == n) return f;
    ADD_FAILURE() << "no face of block " << n;
    return 0;
  }
  std::vector<double> Vertex(double f, int pos) {
    GetFaceVertex((int32_t)f, pos);
    return {sfResX(), sfResY(), sfResZ()};
  }
  double face1_ = 0, face2_ = 0, faceAnswer_ = 0, reachAnswer_ = 0;
  UL hand_ = 0, faceObj_ = 0, target_ = 0, line_ = 0, next_ = 0;
  std::vector<std::vector<double>> planes_, placedA_;
  std::unique_ptr<StandIn> face_, plane_, place_, reach_, message_;
};

TEST_F(FaceSlide, AFreshRequestIsReleasedAndTheNextRecordScheduled) {
  long before = (long)LiveCells();
  UL a = Request(true);
  long requestCells = (long)LiveCells() - before;
  WordMarks m = Marks();
  EXPECT_EQ(sf35845(a), (double)next_);
  EXPECT_TRUE(Freed(a));
  ASSERT_EQ(reach_->Calls(), 1u);
  EXPECT_EQ(reach_->Args(0), (std::vector<double>{(double)hand_, (double)target_, (double)line_, 3, 4}));
  EXPECT_EQ(R6(g87880), 41);
  EXPECT_EQ(g88038, face1_);  // the empty cache takes the face
  EXPECT_EQ(ValuesOf(next_, kKind), (std::vector<UL>{kSlideKind}));
  EXPECT_EQ(ValuesOf(next_, kState[0]), (std::vector<UL>{hand_}));
  EXPECT_EQ(ValuesOf(next_, kState[5]), (std::vector<UL>{line_}));
  EXPECT_EQ(NumsOf(next_, kState[3]), (std::vector<double>{1.5}));
  EXPECT_EQ(NumsOf(next_, kState[8]), (std::vector<double>{7}));
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{1}));
  EXPECT_EQ(ValuesOf(next_, kAction), (std::vector<UL>{kRepeat}));
  EXPECT_EQ(NumsOf(next_, kLimit), (std::vector<double>{7}));
  // every temporary point is gone: clearing the next record leaves the
  // store as before, less the released request
  sf35802(next_);
  EXPECT_TRUE(LeftAsFound(m, -requestCells));
}

TEST_F(FaceSlide, AStepRunByTheRepeatActionSchedulesNothingAndMovesAlongTheFace) {
  UL a0 = Request(false, 0), a2 = Request(false, 2);
  WordMarks m = Marks();
  EXPECT_EQ(sf35845(a0), (double)next_);
  // no temporary point is left: clearing the next record leaves the store
  // as before
  sf35802(next_);
  EXPECT_TRUE(LeftAsFound(m));
  EXPECT_EQ(sf35845(a2), (double)next_);
  EXPECT_TRUE(ValuesOf(next_, kAction).empty());
  EXPECT_TRUE(ValuesOf(next_, kCount).empty());
  EXPECT_FALSE(Freed(a0));
  EXPECT_EQ(ValuesOf(a0, kState[0]), (std::vector<UL>{hand_}));
  // A moves by the count times the edge from the second to the third vertex
  ASSERT_EQ(placedA_.size(), 2u);
  std::vector<double> p2 = Vertex(face1_, 6), p3 = Vertex(face1_, 9), want(3);
  for (int k = 0; k < 3; k++) want[k] = placedA_[0][k] + 2 * (p3[k] - p2[k]);
  EXPECT_TRUE(Near(placedA_[1], want));
  // A lies off the face, one unit along its normal from the first vertex
  std::vector<double> p1 = Vertex(face1_, 3);
  double off = 0;
  for (int k = 0; k < 3; k++) off += (placedA_[0][k] - p1[k]) * (placedA_[0][k] - p1[k]);
  EXPECT_NEAR(off, 1, 1e-6);
  // the plane goes through the first vertex
  EXPECT_TRUE(Near(planes_[0], Vertex(face1_, 3)));
}

TEST_F(FaceSlide, OnceTheCacheHoldsAFaceEveryStepUsesIt) {
  g88038 = face2_;
  UL a = Request(false, 0);
  EXPECT_EQ(sf35845(a), (double)next_);
  EXPECT_EQ(g88038, face2_);
  ASSERT_EQ(planes_.size(), 1u);
  EXPECT_TRUE(Near(planes_[0], Vertex(face2_, 3)));
}

TEST_F(FaceSlide, FailuresReturnTheirCellsAndLeaveNoRecordOrPoint) {
  struct Case {
    double face, reach, want;
    UL reaches;
    double outcome;
  } cases[] = {
      {9101, 0, 31, 0, 0},   // no face
      {9999, 0, 32, 0, 0},   // a face past the table: no vertex
      {-1, 9102, 33, 1, 42},  // the reach fails
  };
  for (const Case& c : cases) {
    faceAnswer_ = c.face < 0 ? face1_ : c.face;
    g88038 = 0;
    reachAnswer_ = c.reach;
    g87880 = 0;
    long before = (long)LiveCells();
    UL a = Request(true);
    long requestCells = (long)LiveCells() - before;
    UL calls = reach_->Calls();
    EXPECT_EQ(R6(Checked([&] { return sf35845(a); }, -requestCells)), c.want) << c.face;
    EXPECT_TRUE(Freed(a));
    EXPECT_EQ(reach_->Calls() - calls, c.reaches);
    EXPECT_EQ(R6(g87880), c.outcome);
  }
  EXPECT_EQ(message_->Calls(), 3u);  // the failed reach's three messages
}

TEST_F(FaceSlide, TheCreatorMakesAFreshRequestAndRunsTheStepOnIt) {
  UL made = 0;
  StandIn step(35845, [&](const std::vector<double>& a) {
    made = CodeOf(a[0]);
    EXPECT_EQ(ValuesOf(made, kRequest), (std::vector<UL>{kFresh}));
    EXPECT_EQ(ValuesOf(made, kState[1]), (std::vector<UL>{faceObj_}));
    EXPECT_EQ(NumsOf(made, kState[4]), (std::vector<double>{2.5}));
    EXPECT_EQ(NumsOf(made, kState[8]), (std::vector<double>{7}));
    return 55.0;
  });
  EXPECT_EQ(R6(sf35835(hand_, faceObj_, target_, 1.5, 2.5, line_, 3, 4, 7)), 55);
  EXPECT_NE(made, 0u);
}

}  // namespace process_records_test

namespace process_records_test {

constexpr UL kSubLimit = 87892, kSubSteps = 87898, kPhase = 87904, kDivisor = 87935, kSmall = 87942;

// The self-scheduling face slide.
class FaceSteps : public FaceSlide {
 protected:
  void SetUp() override {
    FaceSlide::SetUp();
    Words({kSubLimit, kSubSteps, kPhase, kDivisor, kSmall, 593068});
    for (UL a : {kSubLimit, kSubSteps, kPhase, kDivisor, kSmall}) sfDeclNumAtr(a);
    const std::pair<UL, double> lits[] = {
        {590211, 61}, {590336, 62},  {590811, 5},   {591086, 6},   {591211, 9004}, {587686, 9101}, {589641, 63},
        {586846, 0},  {587858, 3},   {586316, 0},   {589633, 64},  {592865, 6},    {592845, 9},    {593145, 1},
        {593223, 1},  {590763, 41},  {591388, 9102}, {593322, 42}, {593314, 65},   {593255, 9103}, {593121, 7},
        {593058, 8}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g87910 = 0;
    arm_ = std::make_unique<StandIn>(36206, [this](const std::vector<double>&) {
      if (!answers_.empty()) {
        double r = answers_.front();
        answers_.erase(answers_.begin());
        return r;
      }
      return reachAnswer_;
    });
  }
  void TearDown() override {
    arm_.reset();
    FaceSlide::TearDown();
  }
  // A face record at count n, sub-step s and phase p, limit and sub-step
  // limit as given, divisor 8.
  UL Record(double n, double s, double p, double limit = 20, double subLimit = 10) {
    UL a = Request(false, n, limit);
    PutNum(a, kSubSteps, s);
    PutNum(a, kPhase, p);
    PutNum(a, kSubLimit, subLimit);
    PutNum(a, kDivisor, 8);
    PutNum(a, kSmall, 0.5);
    return a;
  }
  std::vector<double> answers_;
  std::unique_ptr<StandIn> arm_;
};

TEST_F(FaceSteps, AReachedAnswerRepeatsTheStepWithinTheCall) {
  UL a = Record(0, 0, 0);
  answers_ = {9103, 9103};
  EXPECT_EQ(sf36256(a), (double)next_);
  EXPECT_EQ(arm_->Calls(), 3u);
  // three placements, each one sub-step further along the face
  ASSERT_EQ(placedA_.size(), 3u);
  std::vector<double> p2 = Vertex(face1_, 6), p3 = Vertex(face1_, 9);
  for (int k = 0; k < 3; k++) EXPECT_NEAR(placedA_[2][k] - placedA_[1][k], p3[k] - p2[k], 1e-6);
  // the face geometry's divisor replaces the record's
  EXPECT_EQ(arm_->Args(0)[5], 1);
  EXPECT_TRUE(ValuesOf(a, kState[0]).empty());
  EXPECT_EQ(ValuesOf(next_, kAction), (std::vector<UL>{593068}));
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{3}));
  EXPECT_EQ(NumsOf(next_, kSubSteps), (std::vector<double>{3}));
  EXPECT_EQ(NumsOf(next_, kPhase), (std::vector<double>{8}));
  EXPECT_EQ(NumsOf(next_, kDivisor), (std::vector<double>{1}));
  EXPECT_EQ(NumsOf(next_, kSubLimit), (std::vector<double>{10}));
  EXPECT_EQ(ValuesOf(next_, kState[1]), (std::vector<UL>{faceObj_}));
}

TEST_F(FaceSteps, TheKeptPhaseSkipsTheFaceAndKeepsTheDivisor) {
  UL a = Record(0, 2, 5);
  EXPECT_EQ(sf36256(a), (double)next_);
  EXPECT_EQ(face_->Calls(), 0u);
  EXPECT_TRUE(placedA_.empty());
  EXPECT_EQ(arm_->Args(0)[5], 8);
  EXPECT_EQ(NumsOf(next_, kSubSteps), (std::vector<double>{2}));
}

TEST_F(FaceSteps, TheLimitsComeFirstAndEndTheProcessWithoutMotion) {
  struct Case {
    double n, s, limit, subLimit, want;
  } cases[] = {{4, 0, 5, 10, 61}, {0, 11, 20, 10, 62}};
  for (const Case& c : cases) {
    UL a = Record(c.n, c.s, 0, c.limit, c.subLimit);
    EXPECT_EQ(R6(sf36256(a)), c.want);
    EXPECT_TRUE(ValuesOf(a, kState[0]).empty());
  }
  EXPECT_EQ(arm_->Calls(), 0u);
  EXPECT_TRUE(placedA_.empty());
  // a reached answer repeated up to the limit ends the process too
  UL b = Record(0, 0, 0, 3);
  reachAnswer_ = 9103;
  EXPECT_EQ(R6(sf36256(b)), 61);
  EXPECT_EQ(arm_->Calls(), 2u);
}

TEST_F(FaceSteps, AFailedReachKeepsTheRecord) {
  UL a = Record(0, 0, 0);
  reachAnswer_ = 9102;
  EXPECT_EQ(R6(sf36256(a)), 65);
  EXPECT_EQ(R6(g87880), 42);
  EXPECT_EQ(message_->Calls(), 3u);
  EXPECT_EQ(ValuesOf(a, kState[0]), (std::vector<UL>{hand_}));
}

TEST_F(FaceSteps, TheCreatorStoresTheStartingCounts) {
  const std::pair<UL, double> lits[] = {{586312, 0}, {592913, 0}, {592918, 0}, {592923, 10}, {592928, 8},
                                        {592933, 0.5}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  EXPECT_EQ(sf36247(hand_, faceObj_, target_, 1.5, 2.5, line_, 3, 4, 7), (double)next_);
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{1}));
  EXPECT_EQ(NumsOf(next_, kSubSteps), (std::vector<double>{1}));
  EXPECT_EQ(NumsOf(next_, kSubLimit), (std::vector<double>{10}));
}

}  // namespace process_records_test
