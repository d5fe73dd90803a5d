// The set-up words that store data: the group-record tables, the hand-model
// definitions, and the step-record procedure that runs records step by step.
#include <map>
#include <optional>

#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace setup_tables_test {

using library_literals::BlockLitCell;
using library_literals::LitCell;

class SetupTables : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({368687, 365928, 326806, 322989, 352988, 409345, 409520, 409645, 407704, 108128, 148320, 108156,
           361910, 108172, 152521, 108824, 108830, 198834});
    for (UL list : {418035u, 418050u, 418097u, 418133u, 415891u, 415801u, 415711u, 415596u, 407096u})
      PlantList(list, {Obj(), Obj()});
    // every object, attribute and value the set-up words name
    Words({108128,108156,108172,108824,108830,108864,135099,148320,152521,198834,322989,326806,327336,352988,361665,361890,361910,362723,365907,365928,367811,368643,368649,368655,368687,368788,368805,368813,368899,368920,369577,369584,369591,370283,379571,382073,384112,390530,390573,390602,390616,390660,390690,390714,390810,390844,390853,390866,390890,392191,406278,406471,407096,407704,409345,409520,409645,411958,413622,413897,414029,414172,414472,415536,415596,415711,415801,415891,416266,416441,416491,416516,416536,416591,416656,416694,416736,416811,416836,417011,417056,417071,417186,417251,417266,418035,418050,418097,418133});
    StandIns();
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
  // A direct call of an argument-less word that stores what it sets up: the
  // register is empty after it and the scene is as it was.
  static void Run(double (*word)()) {
    WordMarks m = Marks();
    word();
    EXPECT_TRUE(ScratchRegister().empty());
    EXPECT_EQ(rbblknum, m.blocks);
  }
  // Stand-ins go in force after the fixture's set-up, which clears them.
  void StandIns() {
    msg_.emplace(22818, 0.0);
    group_.emplace(27940, 0.0);
    reg_.emplace(29083, 0.0);
    entry_.emplace(21211, [](const std::vector<double>&) { return (double)onewNoHis(); });
    tie_.emplace(29483, [this](const std::vector<double>& a) {
      ties_.push_back(a);
      Put(CodeOf(a[0]), 326806, CodeOf(a[1]));
      return 0.0;
    });
  }
  std::optional<StandIn> msg_, group_, reg_, entry_, tie_;
  std::vector<std::vector<double>> ties_;
};

TEST_F(SetupTables, TwinsBuildTheSameStageChain) {
  for (auto word : {&sf29529, &sf30175}) {
    ties_.clear();
    for (UL o : {368920u, 382073u, 379571u, 370283u, 384112u}) sfDelAtr(o, 368687);
    sfDelAtr(198834, 326806);
    // the switch literal differs from both switch values: every step runs
    for (UL b : {2u, 3u}) {
      SetLit(BlockLitCell(b, 25), 1);
      SetLit(BlockLitCell(b, 26), 2);
      SetLit(BlockLitCell(b, 27), 3);
      SetLit(BlockLitCell(b, 28), 5555);
    }
    Run(word);
    const UL chain[] = {368920, 382073, 379571, 370283, 384112, 390714};
    for (int i = 0; i + 1 < 6; i++) EXPECT_EQ(ValuesOf(chain[i], 368687), (std::vector<UL>{chain[i + 1]})) << i;
    EXPECT_EQ(ValuesOf(198834, 326806), (std::vector<UL>{368920, 382073, 379571, 370283, 384112, 390714}));
    ASSERT_EQ(ties_.size(), 5u);
    // the z of one step is the object of the next
    double z2 = word == &sf30175 ? 390660 : 5555;
    EXPECT_EQ(ties_[2][4], z2);
    EXPECT_EQ(ties_[3][2], z2);
    EXPECT_TRUE(Holds(108128, 148320, 148320));
  }
  EXPECT_EQ(group_->Calls(), 2u * (25 + 4));
}

TEST_F(SetupTables, SwitchesLeaveOutTheirSteps) {
  SetLit(BlockLitCell(2, 25), 2);  // equal to the first switch value
  SetLit(BlockLitCell(2, 26), 2);
  SetLit(BlockLitCell(2, 27), 3);
  Run(&sf29529);
  // 20 objects, 368649 and 368813, then the four groups of the last block
  EXPECT_EQ(group_->Calls(), 26u);
  EXPECT_TRUE(Holds(361890, 361910, 365907));
  Del(361890, 361910, 365907);
  SetLit(BlockLitCell(2, 25), 3);  // equal to the second switch value
  Run(&sf29529);
  EXPECT_EQ(group_->Calls(), 26u + 25u);
  EXPECT_FALSE(Holds(361890, 361910, 365907));
}

TEST_F(SetupTables, CandidateTableOnlyFromTheStageThreshold) {
  SetLit(BlockLitCell(4, 11), 10);
  Run(&sf30120);
  EXPECT_TRUE(ValuesOf(409345, 409520).empty());
  EXPECT_EQ(ValuesOf(416736, 416836).size(), 4u);
  g90695 = 10;
  Run(&sf30120);
  EXPECT_EQ(ValuesOf(409345, 409520), (std::vector<UL>{406278}));
  EXPECT_EQ(ValuesOf(406278, 409645), (std::vector<UL>{368920, 406471}));
}

// ---------------------------------------------------------------------------
// Hand models.

class HandModels : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    for (UL a : {108768u, 108774u, 108781u, 108712u}) {
      Words({a});
      sfDeclNumAtr(a);
    }
    Words({409476, 104685, 354633, 233456, 409185, 354767, 198834, 336325, 406638, 402367, 356726, 401370, 357021,
           407376, 409186, 400291, 406938, 407540, 400316, 311469, 411598, 402663});
    PlantRing(90134, true);
    for (UL def : {0u, 1u}) {
      // stage 0 (the node count stays), blocks from 7, a box of 10 x 10 x 10
      const double l[] = {0, 0, 0, 7, 10, 10, 10, 0, 0, 1, 0, 0, 0, 0, 0, 0};
      for (UL k = 0; k < 16; k++) SetLit(BlockLitCell(def, 900 + k), l[k]);
    }
  }
};

TEST_F(HandModels, DefinitionsStoreTheTreeAndTheExtraBlock) {
  struct Case {
    double (*word)(double, double);
    size_t frames406638;
  } cases[] = {{&sf24919, 18}, {&sf24928, 27}};
  for (const Case& c : cases) {
    StandIn build(24199, 0.0), collect(27527, 0.0);
    for (UL p : {336325u, 406638u, 402367u, 356726u, 401370u, 357021u, 407376u, 409186u, 400291u, 406938u,
                 407540u, 400316u, 311469u, 411598u, 402663u, 198834u})
      for (UL a : {409476u, 108768u, 108774u, 108781u, 104685u, 354633u, 108712u}) sfDelAtr(p, a);
    UL a = Obj();
    c.word(a, 55);
    EXPECT_TRUE(ScratchRegister().empty());
    ASSERT_EQ(build.Calls(), 1u);
    EXPECT_EQ(build.Args(0), (std::vector<double>{336325, 55}));
    EXPECT_EQ(collect.Args(0), (std::vector<double>{336325, 94702, 90134}));
    EXPECT_EQ(ValuesOf(406638, 108774).size(), c.frames406638);
    EXPECT_EQ(ValuesOf(357021, 108774).size(), 36u);
    EXPECT_EQ(ValuesOf(400291, 108774).size(), 9u);
    EXPECT_TRUE(ValuesOf(336325, 108781).empty()) << "the root has no joint axis";
    EXPECT_EQ(ValuesOf(402367, 108781).size(), 1u);
    EXPECT_EQ(ValuesOf(357021, 104685), (std::vector<UL>{407376, 406938, 311469}));
    EXPECT_TRUE(Objects(104685, 336325).empty()) << "nothing links to the root";
    EXPECT_EQ(ValuesOf(336325, 108768).size(), 3u);
    EXPECT_EQ(Objects(354633, 354767).size(), 9u);
    // the extra block: the block count of the reset, numbered to 198834
    EXPECT_EQ(First(198834, 108712), 7);
    EXPECT_EQ(ValuesOf(a, 233456), (std::vector<UL>{198834}));
    EXPECT_EQ(sfBlkCount(), 8);
  }
}

TEST_F(HandModels, TheStageWithoutAModelOnlySaysSo) {
  StandIn msg(22818, 0.0);
  PlantBlock(1);
  EXPECT_EQ(Call(24910, {1, 2}), 0);
  EXPECT_EQ(msg.Args(0)[0], 408935);
}

// ---------------------------------------------------------------------------
// The step-record procedure.

class StepProcedures : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    for (UL a : {108394u, 108357u, 108364u, 108842u}) {
      Words({a});
      sfDeclNumAtr(a);
    }
    Words({108596, 334263, 108574, 405265, 99636, 94617, 90337});
    // none 0, index from 0 (stored 0), count 3 by default, stop 998 (91),
    // no kind 92, positions from 0, stopped 93, stage 10, run-once 0,
    // failure 5, next pass from 0 (stored 0), nothing run 94, by name 1
    const double l[] = {0, 0, 0, 3, 998, 91, 92, 0, 93, 10, 0, 995, 0, 0, 94, 1};
    SetLit(LitCell(27385, 0), l[0]);
    SetLit(405340, l[0]);  // no kind
    SetLit(LitCell(27385, 1), l[1]);
    SetLit(405010, l[2]);
    SetLit(405115, l[3]);
    SetLit(405150, l[4]);
    SetLit(405305, l[5]);
    SetLit(405465, l[6]);
    SetLit(LitCell(27385, 7), l[7]);
    SetLit(LitCell(27385, 8), l[8]);
    SetLit(LitCell(27385, 9), l[9]);
    SetLit(LitCell(27385, 10), l[10]);
    SetLit(LitCell(27385, 11), l[11]);
    SetLit(LitCell(27385, 12), l[12]);
    SetLit(LitCell(27385, 13), l[13]);
    SetLit(LitCell(27385, 14), l[14]);
    SetLit(LitCell(27385, 15), l[15]);
    SetLit(102916, 1);
    PlantZeros({102985});
    var_.emplace(27401, 0.0);
    start_.emplace(27545, 0.0);
    del_.emplace(22037, 0.0);
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
  // A procedure record of kind k whose steps are records of the kinds given.
  UL Procedure(std::initializer_list<UL> stepKinds) {
    UL r = Obj(), k = Obj();
    Put(r, 108596, k);
    for (UL sk : stepKinds) {
      UL e = Obj();
      Put(e, 108596, sk);
      Put(k, 334263, e);
      steps_.push_back(e);
    }
    return r;
  }
  std::vector<UL> steps_;
  std::optional<StandIn> var_, start_, del_;
};

TEST_F(StepProcedures, RunsTheListOncePerIndexAndCleansUp) {
  UL ka = Obj(), kb = Obj();
  UL r = Procedure({ka, kb});
  UL s = Obj();
  std::vector<double> kinds;
  StandIn run(27593, [&](const std::vector<double>& a) {
    kinds.push_back(a[1]);
    return 5.0;
  });
  EXPECT_EQ(sf27385(r, s), 5);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(kinds, (std::vector<double>{(double)ka, (double)kb, (double)ka, (double)kb, (double)ka, (double)kb}));
  for (UL a : {108394u, 108357u, 108364u}) EXPECT_TRUE(ValuesOf(s, a).empty()) << a;
}

TEST_F(StepProcedures, AStepWithWorkOfItsOwnSuspendsAndResumes) {
  UL ka = Obj(), kb = Obj(), kc = Obj();
  UL r = Procedure({ka, kb, kc});
  Put(steps_[1], 108574, Obj());  // the second step needs work of its own
  UL s = Obj();
  PutNum(s, 108364, 1);
  StandIn agenda(27443, 0.0);
  std::vector<double> kinds;
  StandIn run(27593, [&](const std::vector<double>& a) {
    kinds.push_back(a[1]);
    return 5.0;
  });
  EXPECT_EQ(sf27385(r, s), 242521);
  EXPECT_EQ(kinds, (std::vector<double>{(double)ka}));
  EXPECT_EQ(First(s, 108394), 2);
  ASSERT_EQ(agenda.Calls(), 1u);
  // resumed: the step at the resume position is not run again
  EXPECT_EQ(sf27385(r, s), 5);
  EXPECT_EQ(kinds, (std::vector<double>{(double)ka, (double)kc}));
  EXPECT_EQ(agenda.Calls(), 1u);
  // resumed after its work failed: the pass ends there
  PutNum(s, 108364, 1);
  PutNum(s, 108394, 2);
  Put(s, 405265, 90337);
  EXPECT_EQ(sf27385(r, s), 93);
  EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(StepProcedures, KindWithoutVariableRunsOncePerCall) {
  g90695 = 10;
  UL ka = Obj();
  UL r = Procedure({ka, ka});
  UL s = Obj();
  PutNum(s, 108364, 2);
  StandIn run(27593, 5.0);
  sf27385(r, s);
  EXPECT_EQ(run.Calls(), 1u);
  // the count's stop value and a record without kind
  SetLit(405150, 999);
  sfDelAtr(s, 108364);
  PutNum(s, 108364, 999);
  StandIn msg(22818, 0.0);
  EXPECT_NEAR(sf27385(r, s), 91, 1e-5);
  EXPECT_NEAR(sf27385(Obj(), Obj()), 92, 1e-5);
  EXPECT_EQ(msg.Args(0)[0], 405230);
  EXPECT_EQ(msg.Args(1)[0], 405455);
}

}  // namespace setup_tables_test
