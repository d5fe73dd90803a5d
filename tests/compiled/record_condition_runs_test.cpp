// Record evaluation: the compound record counts its conditions (the record's
// own value wins over an entry of the same attribute, skipped attributes
// count for nothing), the simple record's failed answer becomes the false
// literal, a refused context is reported, and the object evaluations delete
// the temporary record and leave TLan global 89965 as they found it.
#include <vector>

#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace record_condition_runs_test {

using point_hub_steps::HubLitCell;
using point_hub_steps::kSlot22719;

class RecordConditionRuns : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({108574, 108596, 108930, 135140, 135113, 181023, 90337});
    const double L[14] = {501, 502, 503, 5, 5, 0, 511, 512, 513, 0, 0, 5, 0, 0};
    for (UL k = 0; k < 14; k++) SetLit(HubLitCell(kSlot22719, k), L[k]);
    SetLit(347259, 521);  // match
    SetLit(347304, 522);  // mismatch
    SetLit(352411, 5);
    g90695 = 0;
    // the pair filter: a key not met before is kept
    SetLit(147563, 1);
    SetLit(149512, 9);
    SetLit(149517, 2);
    SetLit(149522, 1);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
  }
  void TearDown() override {
    shown_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> shown_;
};

TEST_F(RecordConditionRuns, CompoundRecordCountsItsConditions) {
  UL x1 = Obj(), x2 = Obj(), x3 = Obj(), v1 = Obj(), v2 = Obj(), v3 = Obj(), q = Obj(), b = Obj();
  UL a = Obj();
  Put(a, 108574, 181023);
  Put(a, 135140, q);
  Put(a, x1, v1);
  Put(a, x2, v2);
  // the entries repeat x1 with another value and add x3
  UL other = Obj();
  StandIn pairs(22861, [&](const std::vector<double>& args) {
    sfClearRing(args[1]);
    for (UL c : {x1, other, x3, v3}) sfApndVal(c, args[1]);
    return 0.0;
  });
  StandIn context(18565, [&](const std::vector<double>& args) { return CodeOf(args[1]) == 135140 ? (double)q : 0.0; });
  // the conditions: x1 and x3 hold, x2 holds only while `x2holds`
  bool x2holds = true;
  std::vector<std::pair<UL, UL>> asked;
  StandIn twin(22728, [&](const std::vector<double>& args) {
    asked.emplace_back(CodeOf(args[1]), CodeOf(args[2]));
    bool holds = CodeOf(args[1]) != x2 || x2holds;
    return holds ? 521.0 : 522.0;
  });
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 512.0, 1e-6);
  // each attribute once, x1 with the record's own value; the kind and the
  // context are not conditions
  EXPECT_EQ(asked, (std::vector<std::pair<UL, UL>>{{x1, v1}, {x2, v2}, {x3, v3}}));
  EXPECT_EQ(twin.Args(0)[0], (double)q);
  EXPECT_EQ(twin.Args(0)[3], (double)b);
  x2holds = false;
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 511.0, 1e-6);
}

TEST_F(RecordConditionRuns, CompoundRecordWithASecondContextRunsEachConditionAsAFullRecord) {
  UL x1 = Obj(), v1 = Obj(), p = Obj(), q = Obj(), b = Obj(), a = Obj();
  Put(a, 108574, 181023);
  Put(a, x1, v1);
  StandIn pairs(22861, [](const std::vector<double>& args) { return sfClearRing(args[1]); });
  StandIn context(18565, [&](const std::vector<double>& args) { return CodeOf(args[1]) == 135140 ? (double)q : (double)p; });
  StandIn full(31849, 521.0);
  StandIn twin(22728, 522.0);
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 512.0, 1e-6);
  ASSERT_EQ(full.Calls(), 1u);
  EXPECT_EQ(full.Args(0), (std::vector<double>{(double)p, (double)q, (double)x1, (double)v1, (double)b}));
  EXPECT_EQ(twin.Calls(), 0u);
}

TEST_F(RecordConditionRuns, CompoundRecordWithOnlySkippedAttributesIsEmpty) {
  UL a = Obj(), b = Obj(), marked = Obj(), failing = Obj();
  Put(a, 108574, 181023);
  Put(a, marked, Obj());
  Put(a, failing, Obj());
  StandIn pairs(22861, [](const std::vector<double>& args) { return sfClearRing(args[1]); });
  StandIn context(18565, 0.0);
  StandIn twin(22728, 521.0);
  // at the condition level with the guard passing: a marked attribute and
  // one that fails the record-attribute test are passed over
  g90695 = 5;
  StandIn guard(24892, [](const std::vector<double>&) { oifret = 1; return 0.0; });
  StandIn mark(19313, [&](const std::vector<double>& args) { oifret = CodeOf(args[0]) == marked ? 1 : 0; return 0.0; });
  StandIn test(24752, [](const std::vector<double>&) { oifret = 0; return 0.0; });
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 513.0, 1e-6);
  EXPECT_EQ(twin.Calls(), 0u);
  // below the level the same pairs are conditions
  g90695 = 4;
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 512.0, 1e-6);
  EXPECT_EQ(twin.Calls(), 2u);
}

TEST_F(RecordConditionRuns, SimpleRecordFailureBecomesTheFalseLiteralAndTheDerivedRecordGoes) {
  UL a = Obj(), b = Obj(), kind = Obj(), D = Obj();
  Put(a, 108574, kind);
  StandIn context(18565, 0.0);
  StandIn procedure(23067, [](const std::vector<double>&) { oifret = 0; return 0.0; });
  StandIn derive(21756, (double)D);
  StandIn drop(22037, 0.0);
  double answer = 90337;
  StandIn run(21647, [&](const std::vector<double>&) { return answer; });
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 511.0, 1e-6);
  EXPECT_EQ(run.Args(0)[0], (double)D);  // below the derivation threshold: the derived record
  ASSERT_EQ(drop.Calls(), 1u);
  EXPECT_EQ(drop.Args(0)[0], (double)D);
  answer = 4242;
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 4242.0, 1e-6);
  // at the threshold the record itself, nothing derived
  g90695 = 5;
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 4242.0, 1e-6);
  EXPECT_EQ(run.Args(2)[0], (double)a);
  EXPECT_EQ(derive.Calls(), 2u);
  EXPECT_EQ(drop.Calls(), 2u);
}

TEST_F(RecordConditionRuns, RefusedContextIsReportedWithTheResultOfItsStage) {
  UL a = Obj(), b = Obj();
  StandIn context(18565, 501.0);
  StandIn code(22824, 0.0);
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 503.0, 1e-6);
  g90695 = 5;
  EXPECT_NEAR(Checked([&] { return sf22719(a, b); }), 502.0, 1e-6);
  EXPECT_EQ(shown_->Calls(), 4u);
  EXPECT_EQ(CodeOf(shown_->Args(0)[0]), 442206u);
  EXPECT_EQ(code.Args(0)[0], (double)a);
}

TEST_F(RecordConditionRuns, ConditionRecordComparesTheKindsAnswerAndIsFreed) {
  UL p = Obj(), q = Obj(), x = Obj(), v = Obj(), b = Obj(), D = Obj(), w = Obj();
  StandIn procedure(23067, [](const std::vector<double>&) { oifret = 0; return 0.0; });
  std::vector<UL> kinds;
  StandIn derive(21756, [&](const std::vector<double>& a) {
    kinds.push_back(CodeOf(First(CodeOf(a[0]), 108574)));
    return (double)D;
  });
  StandIn drop(22037, 0.0);
  double answer = v;
  StandIn run(18573, [&](const std::vector<double>&) { return answer; });
  StandIn traced(22805, 0.0);
  // the condition record goes again, but for its place in the ring of new objects
  EXPECT_NEAR(Checked([&] { return sf31849(p, q, x, v, b); }, 1), 521.0, 1e-6);
  EXPECT_EQ(kinds, std::vector<UL>{x});
  EXPECT_EQ(run.Args(0), (std::vector<double>{(double)D, (double)x, (double)b}));
  answer = w;
  // (the new condition record takes the cell of the first, listed already)
  EXPECT_NEAR(Checked([&] { return sf31849(p, q, x, v, b); }, 0), 522.0, 1e-6);
}

TEST_F(RecordConditionRuns, ObjectEvaluationsDeleteTheirRecordAndRestore89965) {
  SetLit(443206, 0);
  SetLit(443331, 531);
  SetLit(443456, 532);
  SetLit(459714, 0);
  SetLit(455244, 0);
  SetLit(455869, 533);
  SetLit(456494, 534);
  UL a = Obj(), b = Obj(), kind = Obj(), R = Obj();
  StandIn build(25371, (double)R);
  StandIn drop(22037, 0.0);
  StandIn run(18573, 77.0);
  g89965 = 4321;
  EXPECT_NEAR(Checked([&] { return sf31755(a, b); }), 531.0, 1e-6);  // no kind
  EXPECT_EQ(g89965, 4321.0);
  Put(a, 108596, kind);
  EXPECT_NEAR(Checked([&] { return sf31755(a, b); }), 77.0, 1e-6);
  EXPECT_EQ(run.Args(0), (std::vector<double>{(double)R, (double)kind, 532.0}));
  EXPECT_EQ(g89965, 4321.0);
  EXPECT_EQ(drop.Calls(), 1u);
  // sf31782: by the 108596 kind through sf27593, by 108574 through sf22719
  StandIn sentence(27593, 88.0);
  EXPECT_NEAR(Checked([&] { return sf31782(a); }), 88.0, 1e-6);
  EXPECT_EQ(sentence.Args(0), (std::vector<double>{(double)R, (double)kind, 533.0}));
  UL c = Obj();
  Put(c, 108574, kind);
  StandIn evaluate(22719, 99.0);
  EXPECT_NEAR(Checked([&] { return sf31782(c); }), 99.0, 1e-6);
  EXPECT_EQ(evaluate.Args(0), (std::vector<double>{(double)R, 533.0}));
  EXPECT_EQ(drop.Calls(), 3u);
  UL bare = Obj();
  EXPECT_NEAR(Checked([&] { return sf31782(bare); }), 534.0, 1e-6);
  // an object that is its own record is not deleted
  StandIn itself(25371, [](const std::vector<double>& a) { return a[0]; });
  EXPECT_NEAR(Checked([&] { return sf31782(a); }), 88.0, 1e-6);
  EXPECT_EQ(drop.Calls(), 3u);
}

}  // namespace record_condition_runs_test
