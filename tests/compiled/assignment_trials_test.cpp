// Assignment alternatives: evenly spread numbers (a count of 0 included),
// the alternative set of an object, the scored trials with their cap and
// their start value, the trial on a stand-in parent, and two readers.
#include <tuple>

#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "entry_fixture.h"

namespace assignment_trials_test {

class AssignmentTrials : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Heads({97737, 108596, 108574, 141316, 152521, 108864, 108830, 108824, 100111, 151437, 151462, 151214, 108639,
           148267, 149134, 151597, 108645, 125878, 128466, 105040, 104736, 178344, 100361});
    for (UL c : {108639u, 108864u, 108645u, 108830u, 108824u}) sfDeclNumAtr(c);
    SetLit(10289, 1);
    SetLit(10402, 1);
    PlantZeros({10390, 176160});
  }
  // Every value of x removed (number attributes with their numbers), then x
  // freed when nothing refers to it.
  static void Clear(UL x) {
    UL T = ListOf({});
    sfSelPlain(x, T);
    for (UL t : Elems(T)) {
      if (sfIsNumAtr(t) == 1)
        sfDelAtr(x, t);
      else
        sf18500(x, t);
    }
    oDelRing(T);
    sfFreeIfEmpty(x);
  }
};

struct SpreadCase {
  double x1, x2, n;
  std::vector<double> want;
};
const SpreadCase kSpreads[] = {
    {0, 10, 5, {0, 2, 4, 6, 8, 10}},
    {10, 0, 2, {10, 5, 0}},
    {-1, 1, 4, {-1, -0.5, 0, 0.5, 1}},
    {3, 9, 0, {3}},  // no step: the first bound alone
};

TEST_F(AssignmentTrials, EvenlySpreadNumbers) {
  for (const SpreadCase& c : kSpreads) {
    UL r = ListOf({W("stale")});
    gTextLog.clear();
    CallThenUndo(20883, {c.x1, c.x2, c.n, (double)r}, [&] {
      EXPECT_EQ(Nums(r), c.want);
      sfDelSubRings(r);
      sfClearRing(r);
      AppendToRing(W("stale"), r);
    });
    EXPECT_EQ(OnScreen("Er.RangeCount0"), c.n == 0);
    EXPECT_FALSE(OnScreen("ErDiv0"));
  }
  // a loop step of 0 would never reach the count: it stops and says so
  SetLit(10402, 0);
  UL r = ListOf({});
  gTextLog.clear();
  sf20883(0, 1, 1, r);
  EXPECT_TRUE(OnScreen("Er.RangeCountOvr"));
  EXPECT_EQ(Elems(r).size(), 10000u);
  sfDelSubRings(r);
}

class AltSets : public AssignmentTrials {
 protected:
  void SetUp() override {
    AssignmentTrials::SetUp();
    PlantZeros({174544, 174579, 174087});
    SetLit(174659, 2);
    SetLit(177465, 1);
    a = O("a"), o1 = O("o1"), o2 = O("o2"), o3 = O("o3");
  }
  // o's kind with one range entry named `name` from lo to hi, and one plain
  // entry.
  void RangeKind(UL o, const char* name, double lo, double hi) {
    std::string s = std::to_string(o);
    UL k = W(("rec" + s).c_str()), n = W(("kind" + s).c_str());
    Put(o, 97737, k);
    Put(k, 108596, n);
    UL e = NewObj(), plain = NewObj();
    Put(n, 141316, plain);
    Put(n, 141316, e);
    Put(e, 152521, 108864);
    PutNum(e, 108830, lo);
    PutNum(e, 108824, hi);
    Put(e, 100111, W(name));
  }
  UL a, o1, o2, o3;
};

TEST_F(AltSets, OneVariablePerRangeEntryAndOneAlternativePerCombination) {
  RangeKind(o1, "width", 0, 2);
  RangeKind(o3, "height", 10, 20);
  StandIn closure(21178, [&](const std::vector<double>& x) {
    sfClearRing(x[1]);
    for (UL o : {o1, o2, o3}) sfApndVal(o, x[1]);
    return 0.0;
  });
  StandIn tr1(22812, 0.0), tr2(22805, 0.0);
  StandIn split(20899, 0.0);
  UL N = 0;
  std::vector<UL> vars, alts, entries;
  CallThenUndo(
      20915, D({a}),
      [&] {
        std::vector<UL> sets = ValuesOf(a, 151437);
        ASSERT_EQ(sets.size(), 1u);
        N = sets[0];
        vars = ValuesOf(N, 151462);
        ASSERT_EQ(vars.size(), 2u);
        EXPECT_EQ(First(vars[0], 151214), o1);
        EXPECT_EQ(First(vars[0], 100111), W("width"));
        EXPECT_EQ(First(vars[1], 151214), o3);
        std::vector<double> cands;
        for (UL v : ValuesOf(vars[1], 108639)) cands.push_back(GVC(v));
        EXPECT_EQ(cands, (std::vector<double>{10, 15, 20}));
        alts = ValuesOf(N, 148267);
        ASSERT_EQ(alts.size(), 3u) << "one per candidate of the first variable";
        std::vector<double> nums;
        for (UL P : alts) {
          std::vector<UL> q = ValuesOf(P, 149134);
          ASSERT_EQ(q.size(), 1u);
          entries.push_back(q[0]);
          EXPECT_EQ(First(q[0], 151214), o1);
          EXPECT_EQ(First(q[0], 100111), W("width"));
          nums.push_back(First(q[0], 108864));
        }
        EXPECT_EQ(nums, (std::vector<double>{0, 1, 2}));
        // the second variable splits every alternative made so far
        ASSERT_EQ(split.Calls(), 3u);
        for (UL k = 0; k < 3; k++) EXPECT_EQ(split.Args(k), D({N, alts[k], vars[1]}));
        // take the set apart: what stays is the listing of each new ring
        to = a, ta = 151437, tv = N;
        oTP();
        tkw0();
        Clear(N);
        for (UL x : alts) Clear(x);
        for (UL x : entries) Clear(x);
        for (UL x : vars) Clear(x);
      },
      1 + 2 + 3 + 3);
}

TEST_F(AltSets, NoRangeEntriesLeaveAnEmptySet) {
  StandIn closure(21178, [&](const std::vector<double>& x) {
    sfClearRing(x[1]);
    sfApndVal(o2, x[1]);
    return 0.0;
  });
  StandIn split(20899, 0.0);
  sf20915(a);
  std::vector<UL> sets = ValuesOf(a, 151437);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_TRUE(ValuesOf(sets[0], 151462).empty());
  EXPECT_TRUE(ValuesOf(sets[0], 148267).empty());
}

class Trials : public AssignmentTrials {
 protected:
  void SetUp() override {
    AssignmentTrials::SetUp();
    SetLit(178206, -1000);  // the best score starts below every score
    SetLit(177234, 1);      // below every score tried
    PlantZeros({178001, 178026, 178181, 176359});
    SetLit(175909, 10);
    SetLit(176834, 99);
    SetLit(174683, 1);
    a = O("a"), k = O("k"), N = NewObj();
    Put(a, 97737, k);
    c1 = NewObj(), c2 = NewObj(), c3 = NewObj();
  }
  // the callees of a trial; sf20940 gives the alternatives in turn, then 0
  void Callees(std::vector<UL> alts, std::vector<double> scores) {
    set = std::make_unique<StandIn>(20915, [this](const std::vector<double>&) {
      if (withSet) Put(a, 151437, N);
      return 0.0;
    });
    next = std::make_unique<StandIn>(20940, [this, alts](const std::vector<double>&) {
      UL n = next->Calls() - 1;
      return n < alts.size() ? (double)alts[n] : 0.0;
    });
    score = std::make_unique<StandIn>(22719, [this, scores](const std::vector<double>&) {
      UL n = score->Calls() - 1;
      return n < scores.size() ? scores[n] : 0.0;
    });
    for (UL c : {21162u, 18619u, 25338u, 20923u, 22818u}) others.push_back(std::make_unique<StandIn>(c, 0.0));
  }
  UL a, k, N, c1, c2, c3;
  bool withSet = true;
  std::unique_ptr<StandIn> set, next, score;
  std::vector<std::unique_ptr<StandIn>> others;
};

TEST_F(Trials, BestScoreOfTheTriedAlternatives) {
  Callees({c1, c2, c3}, {3, 7, 99});
  g90606 = 1;
  g90722 = 5;
  EXPECT_EQ(sf23198(a), 7);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(First(c1, 108645), 3);
  EXPECT_EQ(First(c2, 108645), 7);
  EXPECT_EQ(First(c3, 108645), 1) << "an unscored trial takes the stand-in score";
  EXPECT_EQ(ValuesOf(N, 151597), (std::vector<UL>{c3})) << "the current alternative is the last one tried";
  EXPECT_TRUE(Holds(a, 125878, 128466));
  EXPECT_EQ(score->Calls(), 3u);
  EXPECT_EQ(score->Args(0), D({k, a}));
  EXPECT_EQ(others[3]->Calls(), 1u) << "the set is taken apart";
  EXPECT_EQ(g90722, 7) << "two steps";
  g90606 = 0;
  EXPECT_EQ(sf23198(a), -1000.0) << "no alternative left";
  EXPECT_EQ(g90722, 7);
  g90722 = 0;
}

TEST_F(Trials, CountCapAndMissingSet) {
  SetLit(175909, 2);
  Callees({c1, c2, c3}, {3, 7, 9});
  EXPECT_EQ(sf23198(a), 7) << "two trials only";
  EXPECT_EQ(score->Calls(), 2u);
  // without an alternative set nothing is tried and the start value answers
  withSet = false;
  to = a, ta = 151437, tv = N;
  oTP();
  tkw0();
  UL tried = score->Calls();
  EXPECT_EQ(sf23198(a), -1000.0);
  EXPECT_EQ(score->Calls(), tried);
  EXPECT_EQ(others[3]->Calls(), 2u) << "the set is taken apart all the same";
}

TEST_F(Trials, TrialOnAStandInParentPutsTheObjectBack) {
  std::vector<double> r = PlantSentinels({178300, 178320, 178336});
  PlantZeros({178289, 178309, 178325});
  UL p = O("p"), other = O("other"), oldtype = O("oldtype");
  Link(p, other);
  Link(p, a);
  StandIn check(22997, (double)W("checked")), derive(28437, (double)W("derived"));
  UL c = 0;
  StandIn node(18593, [&](const std::vector<double>& x) {
    EXPECT_EQ(x[0], k);
    c = NewObj();
    Put(c, 97737, k);
    Put(c, 105040, oldtype);
    return (double)c;
  });
  StandIn trial(23198, [&](const std::vector<double>& x) {
    EXPECT_EQ(x[0], c);
    EXPECT_EQ(ValuesOf(p, kLink), (std::vector<UL>{other})) << "a is no longer p's child";
    EXPECT_EQ(ValuesOf(c, kLink), (std::vector<UL>{a}));
    EXPECT_EQ(ValuesOf(c, 105040), (std::vector<UL>{104736}));
    EXPECT_EQ(First(c, 178344), W("derived"));
    return 17.0;
  });
  StandIn clear(21844, [](const std::vector<double>& x) {
    Clear(CodeOf(x[0]));
    return 0.0;
  });
  StandIn show(22818, 0.0);
  // the trial object goes with everything it held
  EXPECT_EQ(CallKeeping(23192, D({a}), 0), 17);
  EXPECT_EQ(ValuesOf(p, kLink), (std::vector<UL>{other, a}));
  EXPECT_EQ(show.Calls(), 0u);

  // the failures change nothing and say which
  struct Fail {
    UL object;
    double checkAnswer;
    UL word;
    double result;
  } fails[] = {{O("orphan"), 1, 178298, r[0]}, {O("norecord"), 1, 178318, r[1]}, {a, 0, 178334, r[2]}};
  Link(p, O("norecord"));
  for (const Fail& f : fails) {
    StandIn chk(22997, f.checkAnswer);
    UL shown = show.Calls();
    EXPECT_EQ(CallKeeping(23192, D({f.object}), 0), f.result);
    ASSERT_EQ(show.Calls(), shown + 1);
    EXPECT_EQ(show.Args(shown), D({f.word}));
  }
  EXPECT_EQ(trial.Calls(), 1u);
}

TEST_F(Trials, ChainEndWithOrWithoutASet) {
  std::vector<double> r = PlantSentinels({177407, 177445, 177460});
  SetLit(177402, 1);
  SetLit(177440, 0);
  SetLit(177455, 1);
  PlantZeros({172487, 177416});
  UL end = O("end"), bare = O("bare");
  Put(end, 151437, N);
  struct Case {
    double chainEnd;
    double result;
    UL cond;
  } cases[] = {{0, r[0], 1}, {(double)bare, r[1], 0}, {(double)end, r[2], 1}};
  for (const Case& c : cases) {
    StandIn chain(18557, c.chainEnd);
    oifret = 5;
    EXPECT_EQ(CallKeeping(23185, D({a}), 0), c.result);
    EXPECT_EQ(oifret, c.cond);
  }
}

TEST_F(Trials, SetValueOfTheKindsIndexedEntries) {
  std::vector<double> r = PlantSentinels({178804, 175060, 175833});
  PlantZeros({176752, 178674, 176039});
  SetLit(174557, W("open"));
  UL n = O("n"), e1 = NewObj(), e2 = NewObj();
  Put(k, 108574, n);  // no 108596 kind: the 108574 kind is taken
  Put(n, 141316, e1);
  Put(n, 141316, e2);
  Put(e1, 100361, O("w1"));
  Put(e2, 100361, O("w2"));
  EXPECT_EQ(CallKeeping(22372, D({a}), 0), r[2]) << "a start other than the open value stays";
  SetLit(175833, W("open"));
  EXPECT_EQ(CallKeeping(22372, D({a}), 0), (double)O("w1")) << "the first set value ends the search";
  EXPECT_EQ(CallKeeping(22372, D({O("norec")}), 0), r[0]);
  UL b = O("b");
  Put(b, 97737, O("kindless"));
  EXPECT_EQ(CallKeeping(22372, D({b}), 0), r[1]);
}

}  // namespace assignment_trials_test
