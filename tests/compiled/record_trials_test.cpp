// Trials of the candidate records of ring 90867 against a chain, the class
// records of an attribute, the test against the listed chains, and the
// fixture that fills ring 90867.
#include "record_section_fixture.h"

namespace record_trials_test {

constexpr UL kCandidates = 90867, kRecordAtr = 97737;

class RecordTrials : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kRecordAtr, 108574, 135140, 182535, 97837, 303632, 303574, 303591, 90337, 103510, 181023, 177189,
           209698, 151214});
    PlantRing(kCandidates, true);
    SetLit(307497, 0);
    SetLit(307722, 0);
    SetLit(306892, 0);
    SetLit(307949, 0);
    SetLit(307623, 9700);  // v of a candidate of a plain kind
    SetLit(307848, 9700);
    SetLit(306534, 9701);  // z that keeps the derived record
    SetLit(306290, 9700);
    SetLit(306296, -5);
    SetLit(306355, 1);     // never the first holder: no class records
    root_ = Obj();
    rec_ = Obj();
    Put(root_, kRecordAtr, rec_);
  }
  UL root_ = 0, rec_ = 0;
};

TEST_F(RecordTrials, EachVerdictDropsOrChainsTheDerivedRecord) {
  UL a = Obj(), x1 = Obj(), x2 = Obj();
  Put(x1, 108574, W("kind1"));
  Put(x2, 108574, W("kind2"));
  AppendToRing(x1, kCandidates);
  AppendToRing(x2, kCandidates);
  UL y1 = Obj(), y2 = Obj();
  StandIn root(18557, (double)root_);
  StandIn attach(22997, 0.0);
  StandIn derive(25371, [&](const std::vector<double>& v) { return v[0] == (double)x1 ? (double)y1 : (double)y2; });
  StandIn match(22772, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  // x1's sentence answers the keeping z, x2's another
  StandIn run(27593, [&](const std::vector<double>& v) { return v[0] == (double)y1 ? 9701.0 : 1.0; });
  StandIn drop(22037, 0.0);
  StandIn listed(27619, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  StandIn chain(24020, 0.0);
  Call(27601, {(double)a});
  ASSERT_EQ(drop.Calls(), 1u);
  EXPECT_EQ(drop.Args(0)[0], (double)y2) << "verdict 103510 drops the derived record";
  ASSERT_EQ(chain.Calls(), 1u);
  EXPECT_EQ(chain.Args(0), (std::vector<double>{(double)y1, 307977.0})) << "verdict 90337 starts a chain";
  EXPECT_EQ(run.Args(0)[1], (double)W("kind1"));
}

TEST_F(RecordTrials, AMatchOrAListedChainGetsNoTrialOrNoChain) {
  UL a = Obj(), x = Obj();
  AppendToRing(x, kCandidates);
  StandIn root(18557, (double)root_);
  StandIn attach(22997, 0.0);
  StandIn derive(25371, (double)Obj());
  StandIn run(27593, 9701.0);
  StandIn drop(22037, 0.0);
  StandIn chain(24020, 0.0);
  {
    StandIn match(22772, [](const std::vector<double>&) {
      oifret = 1;
      return 0.0;
    });
    Call(27601, {(double)a});
    EXPECT_EQ(run.Calls(), 0u) << "the derived record matches the chain's";
  }
  StandIn match(22772, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  StandIn listed(27619, [](const std::vector<double>&) {
    oifret = 1;
    return 0.0;
  });
  Call(27601, {(double)a});
  EXPECT_EQ(run.Calls(), 1u);
  EXPECT_EQ(chain.Calls(), 0u);
  EXPECT_EQ(drop.Calls(), 0u);
  // no root: nothing is tried
  StandIn noRoot(18557, 0.0);
  StandIn msg(22818, 0.0);
  Call(27601, {(double)a});
  EXPECT_EQ(msg.Args(0)[0], 307797.0);
  EXPECT_EQ(run.Calls(), 1u);
}

TEST_F(RecordTrials, AnEmptyActiveListAnswersTheStartCell) {
  SetLit(303290, 9801);
  SetLit(303315, 9802);
  EXPECT_EQ(Call(27619, {(double)Obj()}), 9801.0);
  EXPECT_EQ(oifret, 9801u);
}

TEST_F(RecordTrials, AValueListHoldingOnlyTheValueMakesNoSecondRecord) {
  SetLit(303274, 9901);
  SetLit(303309, 0);
  SetLit(303409, 0);
  SetLit(303544, 0);
  SetLit(302710, -7);
  UL t = W("tatr"), d = W("tclass"), v = W("tval");
  Put(t, 303632, d);
  Put(d, 303591, v);
  UL x = Obj();
  StandIn member(22650, 0.0);
  // x takes its mode, its kind and (t, v)
  EXPECT_EQ(Call(25354, {(double)t, (double)v, 0, (double)W("m"), (double)x}, 3 * kTriple), 9901.0);
  EXPECT_EQ(member.Calls(), 0u);
  EXPECT_EQ(First(x, 108574), 181023.0);
  EXPECT_EQ(First(x, t), (double)v);
  SetLit(303434, 9902);
  EXPECT_NEAR(Call(25354, {(double)W("noclass"), (double)v, 0, 0, (double)x}), 9902.0, 1e-3);
}

TEST_F(RecordTrials, TheFixtureLeavesExactlyTheOneCandidate) {
  Words({303568, 303574, 303580, 303586, 303596, 303609, 303624, 303648, 303743, 303750, 303766, 303786,
         303792, 101006, 238906, 303695});
  AppendToRing(W("old"), kCandidates);
  StandIn refs(21137, 0.0);
  // the class triples (one a second value), the five references and the
  // candidate's three triples; the ring's old element gives its cell to 238906
  Call(27611, {}, 4 * kTriple + kVal + 5 * kTriple + 3 * kTriple);
  EXPECT_EQ(Elems(kCandidates), std::vector<UL>{238906});
  EXPECT_EQ(refs.Calls(), 5u);
}

}  // namespace record_trials_test
