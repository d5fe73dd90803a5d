// One step of the pairing procedure: the prologue's failures, a state no
// step handles, the direct comparison, the selections and groups that make
// successors, the comparison numbers kept on the record, and the pairing
// step with its outcomes.
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace pairing_step_test {

constexpr UL kLink = 104685, kState = 257584, kOutcome = 100296, kKind = 257630, kParts = 106226;
constexpr UL kChosenX = 265535, kChosenY = 263399, kGroupX = 262873, kNumbers = 108515;
constexpr UL wMore = 111237, wDone = 127809, wSuccess = 103510, wFailure = 90337;

class PairingStep : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kState, kOutcome, kKind, kParts, kChosenX, kChosenY, kGroupX, 262743, kNumbers, 264642, 264792,
           259518, 263762, 259561, 261978, 261970, 104140, 105040, 112351, 161949, 251608, wSuccess, wFailure,
           263711, 262892, 261985, 265411, 263365, 263752, 264577, 262392, 264492, 256010, 257993, 257000, 260221,
           257637, 257642, 257426});
    sfDeclNumAtr(kNumbers);
    // every "none" cell past the store: no code equals one
    PlantSentinels({264336, 264241, 264136, 263991, 263846, 263146, 263997, 264347, 263927, 265347, 264752,
                    265102, 262239, 261455, 262617, 265812, 265728, 265652, 265414, 260720, 258994, 263542, 263842,
                    264842, 265092, 262249, 263084, 265506});
    // p carries its parts: f is cell 263806
    SetLit(263806, 1);
    SetLit(263701, 2);
    p = Obj(), q = Obj();
    for (int i = 0; i < 3; i++) {
      P.push_back(Obj());
      Put(p, kParts, P.back());
      Q.push_back(Obj());
      Put(q, kParts, Q.back());
    }
    root = CodeOf(sf26065(p, q, 263711));
  }
  UL p = 0, q = 0, root = 0;
  std::vector<UL> P, Q;

  // A successor of r in the state, made as the steps make them.
  static UL Child(UL r, UL state) {
    UL n = onewNoHis();
    Put(r, kLink, n);
    Put(n, kState, state);
    return n;
  }
  static double ListOf(const std::vector<UL>& vals) {
    double r = (double)sMakeRing();
    for (UL v : vals) sfApndVal(v, r);
    return r;
  }
  // Per new record: its head and new-object cell, its three marks and its
  // state.
  static constexpr long kRecord = kNewRing + 4 * kTriple;
};

TEST_F(PairingStep, PrologueFailuresAndAStateNoStepHandles) {
  StandIn elems1(26149, 0.0), elems2(26142, 0.0);
  StandIn msg(22818, 0.0);
  double rootAnswer = root;
  StandIn rootOf(18557, [&](const std::vector<double>&) { return rootAnswer; });

  // no root: message, r printed, failure
  UL r1 = Child(root, 265411);
  rootAnswer = Sentinel(1);
  EXPECT_EQ(Checked([&] { return sf26073(r1); }, kTriple), wDone);
  EXPECT_EQ(ValuesOf(r1, kOutcome), (std::vector<UL>{wFailure}));
  EXPECT_EQ(msg.Args(0)[0], 264296);

  // p without elements, then q without elements
  rootAnswer = root;
  UL bareP = onewNoHis(), bareRoot = CodeOf(sf26065(bareP, q, 263711));
  rootAnswer = bareRoot;
  UL r2 = Child(bareRoot, 265411);
  EXPECT_EQ(Checked([&] { return sf26073(r2); }, kTriple), wDone);
  EXPECT_EQ(msg.Args(msg.Calls() - 1)[0], 264026);
  UL bareQRoot = CodeOf(sf26065(p, onewNoHis(), 263711));
  rootAnswer = bareQRoot;
  UL r3 = Child(bareQRoot, 265411);
  EXPECT_EQ(Checked([&] { return sf26073(r3); }, kTriple), wDone);
  EXPECT_EQ(msg.Args(msg.Calls() - 1)[0], 263936);

  // a state no step handles: nothing shown, nothing stored, 0
  rootAnswer = root;
  UL r4 = Child(root, 4242);
  UL shown = msg.Calls();
  EXPECT_EQ(Checked([&] { return sf26073(r4); }), 0);
  EXPECT_EQ(msg.Calls(), shown);
  EXPECT_TRUE(Successors(r4).empty());
}

TEST_F(PairingStep, DirectComparisonOutcomeFollowsTheFlag) {
  SetLit(263631, 9);  // f (1) differs: the direct comparison
  std::vector<double> s = PlantSentinels({265904, 265863});
  StandIn elems1(26149, 0.0), elems2(26142, 0.0), msg(22818, 0.0);
  StandIn rootOf(18557, (double)root);
  Put(p, kKind, 256010);
  StandIn compare(25983, 41.0);
  struct {
    std::vector<UL> kinds;
    double pass;
    UL outcome, compared;
  } const kCases[] = {
      // no element of q of kind 256010 or 257993: F keeps cell 265904
      {{257000, 260221, 257000}, s[0], wSuccess, 0},
      {{257000, 260221, 257000}, 41, wFailure, 0},
      {{256010, 257000, 257993}, 41, wSuccess, 2},
  };
  for (const auto& c : kCases) {
    for (int i = 0; i < 3; i++) {
      for (UL k : {257000, 260221, 256010, 257993}) Del(Q[i], kKind, k);
      Put(Q[i], kKind, c.kinds[i]);
    }
    SetLit(265745, c.pass);
    UL calls = compare.Calls();
    for (UL w : {wSuccess, wFailure}) Del(root, kOutcome, w);
    EXPECT_EQ(Checked([&] { return sf26073(root); }, kTriple), wDone);
    EXPECT_EQ(ValuesOf(root, kOutcome), (std::vector<UL>{c.outcome}));
    EXPECT_EQ(compare.Calls() - calls, c.compared);
  }
  // p of another kind: failure
  Del(p, kKind, 256010);
  Put(p, kKind, 257000);
  for (UL w : {wSuccess, wFailure}) Del(root, kOutcome, w);
  EXPECT_EQ(Checked([&] { return sf26073(root); }, kTriple), wDone);
  EXPECT_EQ(msg.Args(msg.Calls() - 1)[0], 265660);
}

TEST_F(PairingStep, SelectionsAndGroupsMakeOneSuccessorEach) {
  SetLit(263631, 1);  // f equals it: no direct comparison
  SetLit(265642, 1);  // selection of x
  StandIn elems1(26149, 0.0), elems2(26142, 0.0), msg(22818, 0.0);
  StandIn rootOf(18557, (double)root);
  std::vector<UL> selected = {P[0], P[2]};
  StandIn select(26099, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL v : selected) sfApndVal(v, a[1]);
    return 0.0;
  });
  // one successor per selected element, in state 265411
  EXPECT_EQ(Checked([&] { return sf26073(root); }, 2 * (kRecord + kTriple) + kTriple + kVal), wMore);
  std::vector<UL> n = Successors(root);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(ValuesOf(n[1], kChosenX), (std::vector<UL>{P[2]}));
  EXPECT_EQ(ValuesOf(n[1], kState), (std::vector<UL>{265411}));

  // selection of y finds nothing: failure with the state's message
  selected.clear();
  EXPECT_EQ(Checked([&] { return sf26073(n[0]); }, kTriple), wDone);
  EXPECT_EQ(msg.Args(msg.Calls() - 1)[0], 262264);
  EXPECT_TRUE(Successors(n[0]).empty());

  // groups for x: pairs of the reference groups, one successor per group
  SetLit(263802, 3);
  SetLit(255789, 3);
  SetLit(257932, 4);
  SetLit(257519, 5);
  SetLit(256808, 0);
  SetLit(10289, 1);
  SetLit(258937, 100);
  PlantZeros({255465, 258704});
  UL rx = Child(n[1], 263365);
  UL g1 = Obj(), g2 = Obj(), g3 = Obj(), g4 = Obj();
  StandIn groups(26006, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], P[2]);
    for (UL v : {g1, g2, g3, g4}) sfApndVal(v, a[2]);
    return 0.0;
  });
  EXPECT_EQ(Checked([&] { return sf26073(rx); }, 2 * (kRecord + kTriple + kVal) + kTriple + kVal), wMore);
  std::vector<UL> m = Successors(rx);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(ValuesOf(m[0], kGroupX), (std::vector<UL>{g1, g2}));
  EXPECT_EQ(ValuesOf(m[1], kGroupX), (std::vector<UL>{g3, g4}));
  EXPECT_EQ(ValuesOf(m[1], kState), (std::vector<UL>{263752}));
}

TEST_F(PairingStep, ComparisonNumbersAreKeptOnTheRecord) {
  StandIn elems1(26149, 0.0), elems2(26142, 0.0), msg(22818, 0.0);
  StandIn rootOf(18557, (double)root);
  StandIn chosen(26187, [&](const std::vector<double>& a) { return CodeOf(a[1]) == kChosenX ? 801.0 : 802.0; });
  StandIn back(19581, [&](const std::vector<double>& a) { return CodeOf(a[1]) == kGroupX ? 803.0 : 804.0; });
  StandIn numbers(26014, [](const std::vector<double>& a) {
    EXPECT_EQ(a[4], 94702);
    EXPECT_EQ(a[5], 94702);
    for (double x : {1.5, 2.5, 3.5}) sfApndNum(x, a[6]);
    return 0.0;
  });
  UL r = Child(root, 264577);
  // the numbers, and one successor in state 262392 with the mark
  EXPECT_EQ(Checked([&] { return sf26073(r); }, kNumAtr + 3 * kNumVal + kRecord + kTriple), wMore);
  std::vector<double> got;
  for (UL v : ValuesOf(r, kNumbers)) got.push_back(GetVarNumber(v) ? VarNumber : NAN);
  EXPECT_EQ(got, (std::vector<double>{1.5, 2.5, 3.5}));
  ASSERT_EQ(Successors(r).size(), 1u);
  EXPECT_EQ(ValuesOf(Successors(r)[0], kState), (std::vector<UL>{262392}));
}

TEST_F(PairingStep, PairingStepOutcomes) {
  StandIn elems1(26149, 0.0), elems2(26142, 0.0), msg(22818, 0.0);
  StandIn rootOf(18557, (double)root);
  StandIn unmeasure(26195, 0.0), measure(25998, 0.0);
  std::vector<double> s = PlantSentinels({265775, 265735, 262197, 261494, 262467, 265672, 265648, 265603, 265564,
                                          262514, 262951, 262984, 263255, 260135});
  SetLit(264842, 901);
  SetLit(265805, 61);
  // the direct search's find skips the group search and is the pair
  SetLit(265735, s[0]);
  SetLit(262197, s[0]);
  // a group search that finds nothing ends on cell 260135
  SetLit(260135, s[5]);
  double next = 0;
  StandIn unpaired(26090, [&](const std::vector<double>&) { return next; });
  StandIn gather(19654, 0.0);
  UL a = Obj(), X = Obj();
  Put(a, 264642, X);
  Put(X, kKind, 257637);
  StandIn start(19581, (double)a);
  for (UL y : Q) Put(y, kKind, 260221);
  Put(P[1], kKind, 260221);
  double hit = 0;
  StandIn test(26030, [&](const std::vector<double>& x) { return CodeOf(x[2]) == hit ? 61.0 : 0.0; });
  StandIn refs(26006, 0.0), cut(26213, 0.0), clear(26221, 0.0);

  // every element of p paired along the chain: success, gathered on r
  next = 901;
  UL r1 = Child(root, 264492);
  EXPECT_EQ(Checked([&] { return sf26073(r1); }, kTriple), wDone);
  EXPECT_EQ(ValuesOf(r1, kOutcome), (std::vector<UL>{wSuccess}));
  EXPECT_EQ(msg.Args(msg.Calls() - 1)[0], 265042);
  ASSERT_EQ(gather.Calls(), 1u);
  EXPECT_EQ(gather.Args(0)[0], r1);

  // the direct search pairs P[1] with Q[2]: the pair on r, a successor
  next = P[1];
  hit = Q[2];
  UL r2 = Child(root, 264492);
  EXPECT_EQ(Checked([&] { return sf26073(r2); }, 2 * kTriple + kRecord + kTriple), wMore);
  EXPECT_TRUE(Holds(r2, 259518, P[1]));
  EXPECT_TRUE(Holds(r2, 263762, Q[2]));
  ASSERT_EQ(Successors(r2).size(), 1u);
  EXPECT_EQ(ValuesOf(Successors(r2)[0], kState), (std::vector<UL>{264492}));
  EXPECT_EQ(clear.Calls(), 0u);

  // neither search finds a pair: failure, and the group records cleared
  hit = 0;
  UL r3 = Child(root, 264492);
  EXPECT_EQ(Checked([&] { return sf26073(r3); }, kTriple), wDone);
  EXPECT_EQ(ValuesOf(r3, kOutcome), (std::vector<UL>{wFailure}));
  EXPECT_EQ(clear.Calls(), 1u);
  EXPECT_TRUE(Successors(r3).empty());
}

}  // namespace pairing_step_test
