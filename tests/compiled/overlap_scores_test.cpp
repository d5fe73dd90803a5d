// Attribute-overlap scores and kind lookups: the two counts, the score
// against its threshold with the pattern or the kind count as divisor, a
// zero divisor, the subject narrowing, the nodes of kept objects, the listed
// kind pairs and the owner lookups.
#include <memory>

#include "record_section_fixture.h"
#include "ring_checks.h"

namespace overlap_scores_test {

class OverlapScores : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({135140, 108930, 93853, 100551, 317145, 108596, 308239});
    SetLit(10289, 1);
    SetLit(323648, 0);
    SetLit(321069, 0);
    SetLit(321619, 2);
    SetLit(321636, 2);
    SetLit(321339, 100);
    SetLit(321861, 100);
    SetLit(321511, 0);
    x1_ = W("x1");
    x2_ = W("x2");
    x3_ = W("x3");
    v_ = W("v");
    // x1, x2 and x3 are kind attributes, nothing else is
    kinds_ = std::make_unique<StandIn>(24752, [this](const std::vector<double>& a) {
      UL x = (UL)a[0];
      double r = (x == x1_ || x == x2_ || x == x3_) ? 1 : 0;
      oifret = (UL)r;
      return r;
    });
  }
  UL x1_ = 0, x2_ = 0, x3_ = 0, v_ = 0;
  std::unique_ptr<StandIn> kinds_;
};

TEST_F(OverlapScores, CountsStartAndStepFromTheirCells) {
  SetLit(323648, 10);
  UL a = With({{x1_, v_}, {W("plain"), v_}, {x3_, v_}});
  UL pattern = ListOf({x1_, W("w1"), x2_, W("w2"), x3_, W("w3")});
  EXPECT_EQ(Call(27718, {(double)a, (double)pattern}), 12.0) << "x1 and x3 of the pattern, from 10";
  EXPECT_EQ(Call(27718, {(double)Obj(), (double)pattern}), 10.0);
  EXPECT_EQ(Call(27710, {(double)a}), 2.0) << "two kind attributes";
}

TEST_F(OverlapScores, ScoresAgainstTheThreshold) {
  UL full = With({{x1_, v_}, {x2_, W("w")}});
  UL half = With({{x1_, v_}});
  With({{x2_, W("other")}});  // shares no pair
  UL pattern = ListOf({x1_, v_, x2_, W("w")});
  struct {
    double threshold;
    std::vector<UL> want;
  } const kCases[] = {{0, {full, half}}, {50, {full, half}}, {51, {full}}, {101, {}}};
  for (const auto& k : kCases) {
    UL c = ListOf({W("stale")});
    Call(27662, {(double)pattern, k.threshold, (double)c}, Becomes(c, k.want.size()));
    EXPECT_EQ(Elems(c), k.want) << "threshold " << k.threshold;
  }
}

TEST_F(OverlapScores, AZeroDivisorKeepsNothing) {
  With({{x1_, v_}});
  SetLit(321619, 0);
  gTextLog.clear();
  UL c = ListOf({});
  Call(27662, {(double)ListOf({x1_, v_}), 1000, (double)c});
  EXPECT_TRUE(Elems(c).empty()) << "no score passes a threshold";
  EXPECT_FALSE(Drawn("ErDiv0"));
}

TEST_F(OverlapScores, SubjectCandidatesScoredAgainstTheLargerCount) {
  UL subj = W("subj"), rel = W("rel"), stranger = W("stranger");
  UL exact = With({{135140, subj}, {x1_, v_}, {x2_, v_}});
  UL extra = With({{135140, rel}, {x1_, v_}, {x2_, v_}, {x3_, W("z")}});
  With({{135140, stranger}, {x1_, v_}, {x2_, v_}});  // not a related subject
  UL entries = With({{135140, subj}, {x1_, v_}, {108930, W("e")}});
  StandIn related(19406, Fills(1, {subj, rel}));
  StandIn widened(24790, [](const std::vector<double>& a) {
    sfClearRing(a[2]);
    for (UL o : Objects((UL)a[0], (UL)a[1])) sfApndVal(o, a[2]);
    return 0.0;
  });
  UL pattern = ListOf({x1_, v_, x2_, v_});
  struct {
    double threshold;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {60, {exact, extra}, "three kind attributes divide the second: 66"},
      {70, {exact}, "the second falls below the threshold"},
  };
  for (const auto& k : kCases) {
    UL d = ListOf({});
    Call(27702, {(double)subj, (double)pattern, k.threshold, (double)d}, Becomes(d, k.want.size()));
    EXPECT_EQ(Elems(d), k.want) << k.what;
  }
  (void)entries;
  // the nodes of the kept objects; an object without a node adds nothing
  UL node = Obj();
  Put(node, 93853, exact);
  PlantZeros({320632});
  StandIn kept(27702, Fills(3, {exact, extra}));
  UL d = ListOf({W("stale")});
  Call(27683, {(double)subj, (double)pattern, 0, (double)d}, 0);
  EXPECT_EQ(Elems(d), std::vector<UL>{node});
}

TEST_F(OverlapScores, ListedKindPairsWithTheirValues) {
  PlantZeros({322120});
  SetLit(322851, W("unset"));
  Put(Obj(), 100551, x1_);
  Put(Obj(), 100551, x3_);
  UL a = With({{x1_, W("one")}, {x2_, W("two")}, {W("plain"), W("p")}, {x3_, W("unset")}});
  UL b = ListOf({W("stale")});
  Call(27655, {(double)a, (double)b}, 1);
  EXPECT_EQ(Elems(b), (std::vector<UL>{x1_, W("one")})) << "x2 is not listed, x3 is unset";
}

TEST_F(OverlapScores, KindOfTheObjectNamedUnder317145) {
  const std::vector<double> lits = PlantSentinels({316980, 320865});
  UL noValue = W("novalue"), noKind = W("nokind");
  SetLit(311895, noValue);
  SetLit(320640, noKind);
  UL kind = W("kind");
  UL v1 = With({{108596, kind}}), v2 = With({{108596, noKind}});
  struct {
    UL value;
    double want;
    const char* what;
  } const kCases[] = {
      {noValue, lits[0], "no object: its literal"},
      {v1, (double)kind, "the object's kind"},
      {v2, lits[1], "an object without a kind"},
  };
  for (const auto& k : kCases) {
    UL a = With({{317145, k.value}});
    EXPECT_EQ(Call(27692, {(double)a}), k.want) << k.what;
  }
}

TEST_F(OverlapScores, OwnersByTheirFirstOwnerValue) {
  UL a = Obj(), other = Obj();
  UL h1 = With({{308239, a}});
  With({{308239, other}, {308239, a}});  // a second value does not count
  UL h3 = With({{308239, a}, {308239, other}});
  UL b = ListOf({W("stale")});
  Call(27798, {(double)a, (double)b}, 1);
  EXPECT_EQ(Elems(b), (std::vector<UL>{h1, h3}));
}

}  // namespace overlap_scores_test
