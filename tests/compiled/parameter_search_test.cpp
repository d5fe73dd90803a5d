// The parameter search of a request: the climb to the chain top (a chain
// that comes round ends), the set-up and the start phase of the secant step,
// and the measured value stored by the stopping rule.
#include "record_section_fixture.h"

namespace parameter_search_test {

constexpr UL kLink = 104685, kState = 108936;

class ParameterSearch : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kState, 190136, 99486, 99636, 99811, 328527, 104140, 161949, 97737, 98686, 108574, 94617, 94652, 108830, 108824, 99361, 101454});
    for (UL a : {kState, 94617u, 94652u, 108830u, 108824u, 101454u}) sfDeclNumAtr(a);
    SetLit(327957, 0);
    PlantSentinels({328977, 331637});
    SetLit(328561, 0);
    SetLit(331292, -5);
  }
};

TEST_F(ParameterSearch, ChainTop) {
  UL a = Obj(), b = Obj(), c = Obj(), rec = Obj();
  // no parent
  EXPECT_EQ(Call(28195, {(double)a}), Sentinel(1));
  // a parent that is no candidate, then a candidate with a record
  PlantChain(kLink, {c, b, a});
  Put(c, 161949, 161949);
  Put(c, 97737, rec);
  EXPECT_EQ(Call(28195, {(double)a}), (double)c);
  // an object that carries the 104140 mark itself, once a parent exists
  Put(a, 104140, 104140);
  EXPECT_EQ(Call(28195, {(double)a}), Sentinel(2));
}

TEST_F(ParameterSearch, ChainTopOfACycleEnds) {
  UL a = Obj(), b = Obj(), c = Obj();
  PlantChain(kLink, {a, b, c, a});
  TraceFromHere();
  EXPECT_EQ(Call(28195, {(double)a}), Sentinel(1));
  EXPECT_TRUE(Traced("ChainTopOvr"));
}

TEST_F(ParameterSearch, SetUpAndStartPhase) {
  UL req = Obj(), top = Obj(), rec = Obj(), e = Obj();
  PutNum(e, 108830, 2);
  PutNum(e, 108824, 10);
  StandIn entry(23178, (double)e);
  SetLit(326160, 0), SetLit(324405, 0);
  Call(21298, {(double)req, 0, (double)rec, 0}, 12 * kNumVal + kNumAtr + kNumAtr + kNumVal);
  EXPECT_EQ(NumsOf(req, kState), (std::vector<double>{0, 0, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(NumsOf(req, 94617), std::vector<double>{2});
  // the start phase: x moves to the weighted point of the bounds, the phase
  // takes its literal (not the step) and nothing is clamped
  SetLit(10289, 1), SetLit(326423, 5), SetLit(326473, 50), SetLit(326523, 0);
  SetLit(326548, 1), SetLit(326573, 3), SetLit(326598, 2), SetLit(326703, 40);
  PlantSentinels({327253});
  PutNum(top, 94652, -4);
  g90652 = 0;
  EXPECT_EQ(Call(21314, {(double)req, (double)top}), Sentinel(1));
  EXPECT_EQ(NumsOf(req, 94617), std::vector<double>{16});  // (2*1 + 10*3) / 2, above the upper bound
  EXPECT_EQ(NumsOf(req, kState), (std::vector<double>{0, 40, 10, 2, 2, 0, -4, 0, 2, 0, -4, 0}));
  EXPECT_EQ(g90652, 1);
}

TEST_F(ParameterSearch, SecantStepWithEqualValuesNudges) {
  UL req = Obj(), top = Obj();
  SetLit(10289, 1), SetLit(326423, 5), SetLit(326473, 50), SetLit(326523, -1), SetLit(326998, -2);
  SetLit(327083, 100), SetLit(324457, 100), SetLit(315415, 100), SetLit(317190, 0), SetLit(321528, 9);
  SetLit(326373, -1);  // a flat limit below 0: equal values must still not divide
  SetLit(327273, 0.5);
  PlantSentinels({327253});
  for (double x : {0.0, 5.0, 10.0, 0.0, 3.0, 3.0, 7.0, 7.0, 0.0, 0.0, 0.0, 0.0}) PutNum(req, kState, x);
  PutNum(req, 94617, 3);
  PutNum(top, 94652, 7);
  EXPECT_EQ(Call(21314, {(double)req, (double)top}), Sentinel(1));
  EXPECT_EQ(NumsOf(req, 94617), std::vector<double>{3.5});
}

TEST_F(ParameterSearch, RestartLimitEndsTheStep) {
  UL req = Obj(), top = Obj();
  // a restart step of 0 never reaches the restart limit by itself
  SetLit(10289, 0), SetLit(326423, 5), SetLit(326473, 50), SetLit(326523, -1), SetLit(326998, -2);
  SetLit(327083, 0), SetLit(327208, 0), SetLit(323324, 5);
  PlantSentinels({326448});
  for (double x : {0.0, 5.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}) PutNum(req, kState, x);
  PutNum(req, 94617, 3);
  PutNum(top, 94652, 7);
  TraceFromHere();
  EXPECT_EQ(Call(21314, {(double)req, (double)top}), Sentinel(1));
  EXPECT_TRUE(Traced("SearchRestartOvr"));
  EXPECT_EQ(NumsOf(req, 94617), std::vector<double>{3}) << "nothing stored";
}

TEST_F(ParameterSearch, StoppingRuleStoresArgumentOrCurrentValue) {
  UL top = Obj(), rec = Obj(), req = Obj(), ka = Obj();
  Put(top, 97737, rec);
  SetLit(331442, 0), SetLit(330744, 0), SetLit(330839, 0), SetLit(330564, 0);
  PlantSentinels({325937, 325337, 326804});
  StandIn kind(21218, (double)ka);
  StandIn clear(21282, 0.0);
  Put(top, 99361, req);
  PutNum(req, 94617, 0.25);
  PutNum(ka, 101454, 1);
  // the first mode, limit not reached: the request's current value is stored
  g90637 = 324881;
  SetLit(331139, 10);
  g90652 = 3;
  EXPECT_EQ(Call(21291, {(double)top, 99}, kNumAtr + kNumVal), Sentinel(1));
  EXPECT_EQ(NumsOf(top, 94652), std::vector<double>{0.25});
  // limit reached: its own literal, nothing stored
  g90652 = 10;
  EXPECT_EQ(Call(21291, {(double)top, 99}), Sentinel(3));
  // another mode: |v| at or above the tolerance
  g90637 = 1;
  sfDelAtr(ka, 101454);
  PutNum(ka, 101454, 0.1);
  EXPECT_EQ(Call(21291, {(double)top, 99}), Sentinel(2));
}

// The dispatcher: a word that is no request, the first call that pairs the
// request with its chain top, and a later call whose step reports done.
TEST_F(ParameterSearch, DispatcherPairsThenSteps) {
  UL req = Obj(), top = Obj(), rec = Obj(), ka = Obj();
  PlantSentinels({331332, 329376, 327282, 326003});
  PlantZeros({328581, 325835, 329076, 329626, 331116});
  SetLit(331081, 9), SetLit(329401, 9), SetLit(329676, 9), SetLit(329051, 9), SetLit(329992, 9);
  SetLit(329957, 9), SetLit(331586, 4);
  g90695 = 1;
  EXPECT_EQ(Call(21307, {(double)req}), Sentinel(1));
  Put(req, 190136, 99361);
  StandIn climb(28195, (double)top);
  StandIn kind(21218, (double)ka);
  StandIn param(23170, (double)W("angle"));
  Put(top, 97737, rec);
  // kept: (top, 99361, req), (req, 99486, top), (req, 99636, name)
  EXPECT_EQ(Call(21307, {(double)req}, 3 * kTriple), Sentinel(2));
  EXPECT_TRUE(Holds(top, 99361, req));
  EXPECT_TRUE(Holds(req, 99486, top));
  double res = 0;
  StandIn step(21314, [&](const std::vector<double>&) { return res; });
  EXPECT_EQ(Call(21307, {(double)req}), Sentinel(4));
  EXPECT_FALSE(Holds(top, 99811, 328527));
  res = 4;
  EXPECT_EQ(Call(21307, {(double)req}, kTriple), Sentinel(3));
  EXPECT_TRUE(Holds(top, 99811, 328527));
  EXPECT_EQ(step.Args(0), (std::vector<double>{(double)req, (double)top}));
}

}  // namespace parameter_search_test
