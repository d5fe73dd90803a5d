// The stepwise parameter search: the parameter of an operation record, the
// definition picked for a pair record, the checks before the search, the
// trials, the round limit and the final run.
#include <deque>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace step_search_test {

constexpr UL kKnowRec = 97737, kSkip = 98686, kKind = 108574, kDef = 108596, kTarget = 108172;
constexpr UL kStepBase = 108156, kExecutor = 334263;

class StepSearch : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKnowRec, kSkip, kKind, kDef, kTarget, kStepBase, kExecutor, 141316, 152521, 108864, 100111, 108842,
           181023, 1900901, 1900902, 1900903});
    for (UL a : {108842u, 108156u, 108172u}) sfDeclNumAtr(a);
    g90695 = 0;
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(StepSearch, ParameterOfAnOperationRecord) {
  std::vector<double> s = PlantSentinels({353273, 359039});
  SetLit(356624, 1), SetLit(359749, 0), SetLit(362874, 2), SetLit(358144, 1), SetLit(346903, 0);
  SetLit(364377, 4);
  UL def = Obj(), rec = Obj(), plain = Obj(), marked = Obj(), last = Obj(), entry = Obj();
  Put(def, 141316, plain);
  Put(def, 141316, marked);
  Put(def, 141316, last);
  Put(plain, 100111, 1900901);
  Put(marked, 152521, 108864);
  Put(marked, 100111, 1900902);
  Put(last, 152521, 108864);
  Put(last, 100111, 1900903);  // the last marked entry names the parameter
  PutNum(entry, 108842, 6.5);
  {
    StandIn find(18780, (double)entry);
    StandIn set(21422, 0.0);
    EXPECT_EQ(Checked([&] { return sf28688(rec, def, 9); }), 6.5);
    EXPECT_EQ(find.Args(0), (std::vector<double>{(double)rec, 4, 1900903}));
    EXPECT_EQ(set.Args(0), (std::vector<double>{(double)entry, 108842, 9}));
  }
  {
    StandIn find(18780, 0.0);
    StandIn set(21422, 0.0);
    EXPECT_EQ(Checked([&] { return sf28688(rec, def, 9); }), s[1]);
    EXPECT_EQ(set.Calls(), 0u);
  }
  // no marked entry: the definition names no parameter
  UL bare = Obj();
  Put(bare, 141316, plain);
  StandIn find(18780, (double)entry);
  EXPECT_EQ(Checked([&] { return sf28688(rec, bare, 9); }), s[0]);
  EXPECT_EQ(find.Calls(), 0u);
}

TEST_F(StepSearch, DefinitionPickedForAPairRecord) {
  SetLit(357386, 0), SetLit(361308, 0);
  UL rec = Obj();
  Put(rec, 1900901, 1);
  Put(rec, 181023, 1);
  Put(rec, 1900902, 1);
  Put(rec, 1900903, 1);
  // kind words: 181023 and 1900902, 1900903; the first that passes is kept
  StandIn kind(24752, [](const std::vector<double>& a) {
    bool k = a[0] == 181023 || a[0] == 1900902 || a[0] == 1900903;
    oifret = k;
    return (double)k;
  });
  EXPECT_EQ(Checked([&] { return sf29015(rec); }), 1900902);
  UL none = Obj();
  Put(none, 1900901, 1);
  EXPECT_EQ(Checked([&] { return sf29015(none); }), 0);
}

class Search : public StepSearch {
 protected:
  void SetUp() override {
    StepSearch::SetUp();
    lits = PlantSentinels({362263, 346172, 360344, 362574, 351798, 347767, 360071, 359507, 353068});
    for (UL c : {346753u, 349297u, 364226u, 348272u, 360081u}) SetLit(c, 0);
    SetLit(358039, 5);           // the level of the second look at the definition
    SetLit(358941, 77);          // the probe
    SetLit(361288, 0);           // the total
    SetLit(356816, 0), SetLit(364464, 4);
    SetLit(362099, 2);           // the step is half the base
    SetLit(346457, 1);           // the face group
    SetLit(353378, 0), SetLit(10289, 1), SetLit(361508, 10);
    SetLit(360136, 7), SetLit(350748, 8);  // the executor switches of the trials and the final run
    SetLit(352298, 0), SetLit(348253, 0), SetLit(360907, 0);
    a = Obj(), b = Obj(), Q = Obj(), R = Obj(), QD = Obj(), RD = Obj();
    Put(a, kKnowRec, Q);
    Put(b, kKnowRec, R);
    Put(Q, kKind, QD);
    Put(R, kDef, RD);
    PutNum(RD, kStepBase, 2);
    PutNum(QD, kTarget, 5);
    Put(RD, kExecutor, 7);
  }
  std::vector<double> lits;
  UL a = 0, b = 0, Q = 0, R = 0, QD = 0, RD = 0;
};

TEST_F(Search, StepsUntilTheMeasureFallsBelowItsTarget) {
  std::deque<double> measures = {9, 8, 4, 1};
  StandIn param(28688, [](const std::vector<double>& x) { return x[2] == 77 ? 42.0 : 0.0; });
  StandIn trial(18573, 0.0), stepwise(27385, 0.0), dump(22845, 0.0);
  StandIn measure(27593, [&](const std::vector<double>&) {
    double m = measures.front();
    measures.pop_front();
    return m;
  });
  EXPECT_EQ(Checked([&] { return sf28680(a, b); }), lits[8]);
  // the probe, the first value back, one step per trial, the total, the first value again
  std::vector<double> xs;
  for (UL k = 0; k < param.Calls(); k++) xs.push_back(param.Args(k)[2]);
  EXPECT_EQ(xs, (std::vector<double>{77, 42, 1, 1, 1, 2, 42}));
  EXPECT_EQ(trial.Calls(), 3u);     // every trial through the direct executor
  EXPECT_EQ(stepwise.Calls(), 1u);  // the final run through the other
  EXPECT_EQ(stepwise.Args(0), (std::vector<double>{(double)R, (double)b}));
}

TEST_F(Search, FirstTrialBelowAndTheRoundLimit) {
  StandIn param(28688, [](const std::vector<double>& x) { return x[2] == 77 ? 42.0 : 0.0; });
  StandIn trial(18573, 0.0), stepwise(27385, 0.0), dump(22845, 0.0);
  {
    StandIn measure(27593, 3.0);  // already below: the total falls back to its start
    EXPECT_EQ(Checked([&] { return sf28680(a, b); }), lits[8]);
    EXPECT_EQ(param.Args(param.Calls() - 2)[2], 0);
  }
  size_t before = param.Calls();
  SetLit(361508, 4);
  StandIn measure(27593, 50.0);  // never falls: three trials, then the step not tried
  EXPECT_EQ(Checked([&] { return sf28680(a, b); }), lits[8]);
  EXPECT_EQ(measure.Calls(), 3u);
  EXPECT_EQ(param.Args(param.Calls() - 2)[2], 4);
  EXPECT_EQ(param.Calls() - before, 2u + 3u + 2u);
}

TEST_F(Search, ChecksBeforeAnythingMoves) {
  StandIn param(28688, 0.0), trial(18573, 0.0), stepwise(27385, 0.0), measure(27593, 0.0);
  UL none = Obj(), skipped = Obj(), noKind = Obj(), noDef = Obj(), pair = Obj(), noTarget = Obj();
  UL sq = Obj(), kq = Obj(), pq = Obj(), tq = Obj(), sr = Obj(), dr = Obj(), tqd = Obj();
  Put(sq, kSkip, kSkip);
  Put(skipped, kKnowRec, sq);
  Put(noKind, kKnowRec, kq);
  Put(pq, kKind, 181023);
  Put(pair, kKnowRec, pq);
  Put(tq, kKind, tqd);
  Put(noTarget, kKnowRec, tq);
  Put(sr, kSkip, kSkip);
  UL skippedOp = Obj(), noDefOp = Obj();
  Put(skippedOp, kKnowRec, sr);
  Put(noDefOp, kKnowRec, dr);
  (void)noDef;
  StandIn pick(29015, 0.0);
  struct Case {
    UL x, y;
    double level, want;
  } cases[] = {
      {none, b, 0, lits[0]},     {skipped, b, 0, lits[1]}, {a, none, 0, lits[2]},
      {a, skippedOp, 0, lits[3]}, {noKind, b, 0, lits[4]}, {pair, b, 5, lits[5]},
      {a, noDefOp, 0, lits[6]},  {noTarget, b, 0, lits[7]},
  };
  for (const Case& c : cases) {
    g90695 = c.level;
    EXPECT_EQ(Checked([&] { return sf28680(c.x, c.y); }), c.want) << c.want;
  }
  EXPECT_EQ(pick.Calls(), 1u);  // the pair record's definition is picked again only at its level
  EXPECT_EQ(trial.Calls() + stepwise.Calls() + measure.Calls(), 0u);
}

TEST_F(Search, ZeroDivisorRunsNoTrial) {
  SetLit(362099, 0);
  StandIn param(28688, 0.0), trial(18573, 0.0), stepwise(27385, 0.0), measure(27593, 0.0);
  EXPECT_EQ(Checked([&] { return sf28680(a, b); }), 0);
  EXPECT_EQ(param.Calls(), 2u);  // the probe and the first value back
  EXPECT_EQ(trial.Calls() + stepwise.Calls() + measure.Calls(), 0u);
}

}  // namespace step_search_test
