// Linear relations fitted from four samples, stored as experience, picked by
// the similarity of observations and applied to a new target.
#include "record_section_fixture.h"

namespace linear_relations_test {

constexpr UL kTarget = 108871, kSampleEntries = 157682, kName = 100111, kFound = 108864;
constexpr UL kRelation = 288271, kRelName = 108697, kForm = 291547, kLinear = 293271;
constexpr UL kSlope = 108887, kIntercept = 108899;

class LinearRelations : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kTarget, kSampleEntries, kName, kFound, kRelation, kRelName, kForm, kLinear, kSlope, kIntercept,
           108574, 289769, 159548, 161039, 108854, 125413, 108876, 108881});
    for (UL a : {kTarget, kFound, kSlope, kIntercept, 108854u, 108876u, 108881u}) sfDeclNumAtr(a);
    // sf19702 is the absolute value
    SetLit(117378, 0);
    SetLit(121473, 0);
    SetLit(10289, 1);
    // sf21541: the last entry of the name, nothing skipped
    SetLit(292688, -77);
    SetLit(292334, 0);
    SetLit(294326, 1);
    SetLit(296102, -1);
    // sf21666
    SetLit(288284, 4);
    SetLit(288159, 9301);
    SetLit(290720, 1e9);
    SetLit(290970, 0);
    SetLit(289449, 0);
    SetLit(287933, -1);
    for (UL c : {290199u, 290074u, 288832u, 287111u}) SetLit(c, 1e-9);
    SetLit(290556, 1e-9);
    SetLit(292448, 1);
    SetLit(292348, 1);
    SetLit(292023, 1);
    SetLit(292442, 0);
    SetLit(292297, 9302);
    a_ = W("angle");
    b_ = W("speed");
  }
  // A sample with target y and entries (name, value).
  UL Sample(double y, std::initializer_list<std::pair<UL, double>> entries) {
    UL s = Obj();
    PutNum(s, kTarget, y);
    for (const auto& [n, x] : entries) {
      UL e = Obj();
      Put(s, kSampleEntries, e);
      Put(e, kName, n);
      PutNum(e, kFound, x);
    }
    return s;
  }
  UL a_ = 0, b_ = 0;
};

TEST_F(LinearRelations, TheStraightestEntryGivesTheRelation) {
  // a: y = 2x + 1 exactly; b: bent
  UL S = ListOf({Sample(1, {{b_, 0}, {a_, 0}}), Sample(3, {{b_, 1}, {a_, 1}}), Sample(5, {{b_, 4}, {a_, 2}}),
                 Sample(7, {{b_, 5}, {a_, 3}})});
  // the relation record stays: its head and four triples (two numbers)
  long kept = kNewRing + 2 * kTriple + 2 * (kNumAtr + kNumVal);
  UL rel = (UL)Call(21666, {(double)S}, kept);
  EXPECT_EQ(First(rel, kRelName), (double)a_);
  EXPECT_EQ(First(rel, kForm), (double)kLinear);
  EXPECT_DOUBLE_EQ(First(rel, kSlope), 2.0);
  EXPECT_DOUBLE_EQ(First(rel, kIntercept), 1.0);
}

TEST_F(LinearRelations, TooFewSamplesFlatEntriesAndAZeroRatioFitNothing) {
  UL three = ListOf({Sample(1, {{a_, 0}}), Sample(2, {{a_, 1}}), Sample(3, {{a_, 2}})});
  EXPECT_EQ(Call(21666, {(double)three}), 9301.0);
  // the entry values hardly differ
  UL flat = ListOf({Sample(1, {{a_, 1}}), Sample(2, {{a_, 1}}), Sample(3, {{a_, 1}}), Sample(4, {{a_, 1}})});
  EXPECT_EQ(Call(21666, {(double)flat}), 9302.0);
  // the fourth sample has the first's target: its ratio is 0 and the ratio
  // of ratios cannot be formed, so the entry is not fitted (no division by 0)
  for (UL c : {290199u, 290074u, 288832u, 287111u, 290556u}) SetLit(c, 0);
  UL zero = ListOf({Sample(1, {{a_, 0}}), Sample(3, {{a_, 1}}), Sample(5, {{a_, 2}}), Sample(1, {{a_, 3}})});
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Call(21666, {(double)zero}), 9302.0);
}

TEST_F(LinearRelations, ARelationGivesTheEntryValueForATarget) {
  SetLit(292124, 0);
  SetLit(295384, 9401);
  SetLit(291786, 1e-9);
  UL rel = Obj();
  Put(rel, kRelName, a_);
  Put(rel, kForm, kLinear);
  PutNum(rel, kSlope, 2);
  PutNum(rel, kIntercept, 1);
  UL s = Obj();
  Put(s, kRelation, rel);
  EXPECT_DOUBLE_EQ(Call(21705, {9, (double)s, (double)a_}), 4.0);
  EXPECT_EQ(Call(21705, {9, (double)s, (double)b_}), 9401.0) << "another entry";
  EXPECT_EQ(Call(21705, {9, (double)Obj(), (double)a_}), 9401.0) << "no relation";
  sfDelAtr(rel, kSlope);
  PutNum(rel, kSlope, 0);
  SetLit(291786, 0);
  EXPECT_EQ(Call(21705, {9, (double)s, (double)a_}), 9401.0) << "a slope of 0 has no inverse";
  Del(rel, kForm, kLinear);
  Put(rel, kForm, W("curved"));
  EXPECT_EQ(Call(21705, {9, (double)s, (double)a_}), 0.0);
}

TEST_F(LinearRelations, ObservationsOfOneKindAreComparedOnTheirRanges) {
  for (UL c : {295115u, 295120u, 295135u, 295151u}) SetLit(c, 0);
  PlantSentinels({295125, 295130, 295146, 295168, 295206, 295244, 295275, 295315});
  SetLit(295173, 5);
  SetLit(295239, 1e-9);
  SetLit(295258, 1e-9);
  SetLit(295287, 1);
  SetLit(295294, 0);
  UL k = W("okind"), other = W("okind2");
  UL range = Obj();
  Put(range, 125413, k);
  PutNum(range, 108876, 10);
  PutNum(range, 108881, 0);
  auto obs = [&](UL kind, double x) {
    UL g = Obj();
    Put(g, 161039, kind);
    PutNum(g, 108854, x);
    return g;
  };
  UL x = obs(k, 2), y = obs(k, 5), z = obs(other, 5);
  UL d = ListOf({});
  EXPECT_DOUBLE_EQ(Call(21674, {(double)x, (double)y, 0, (double)d}), 0.7);
  EXPECT_EQ(Call(21674, {(double)x, (double)z, 0, (double)d}), Sentinel(2)) << "kinds differ";
  EXPECT_EQ(Call(21674, {(double)Obj(), (double)y, 0, (double)d}), Sentinel(1));
  // the similarity sum over pairs, divided by the count of A
  SetLit(288358, 0);
  SetLit(289513, 0);
  SetLit(286935, 1);
  SetLit(291163, 9501);
  UL A = ListOf({x, y}), B = ListOf({y});
  EXPECT_DOUBLE_EQ(Call(21683, {(double)A, (double)B, 0, (double)d}), (0.7 + 1.0) / 2);
  EXPECT_EQ(Call(21683, {(double)ListOf({}), (double)B, 0, (double)d}), 9501.0);
  SetLit(286935, 0);
  EXPECT_EQ(Call(21683, {(double)ListOf({}), (double)B, 0, (double)d}), 9501.0) << "a count of 0 divides nothing";
}

TEST_F(LinearRelations, TheBestStoredSampleIsPickedAndTheFirstOfEqualsStays) {
  SetLit(291958, 0);
  SetLit(293418, 9601);
  UL kC = W("ckind"), X = Obj();
  EXPECT_EQ(Call(21696, {(double)kC, (double)X, 0, (double)ListOf({})}), 9601.0) << "nothing stored";
  UL s1 = Obj(), s2 = Obj(), s3 = Obj();
  for (UL s : {s1, s2, s3}) Put(kC, 289769, s);
  StandIn score(21683, [&](const std::vector<double>&) {
    static const double v[] = {0.5, 0.9, 0.9};
    return v[score.Calls() - 1];
  });
  EXPECT_EQ(Call(21696, {(double)kC, (double)X, 0, (double)ListOf({})}), (double)s2);
}

TEST_F(LinearRelations, FittingStoresTheRelationOnTheFirstSample) {
  SetLit(294777, 0);
  PlantSentinels({296251, 296301, 296371, 296884});
  SetLit(296276, 9302);
  SetLit(296326, 0);
  UL C = Obj(), kC = W("ckind");
  Put(C, 108574, kC);
  UL s1 = Obj(), rel = Obj();
  StandIn fit(21666, (double)rel);
  EXPECT_EQ(Call(21728, {(double)C, (double)ListOf({s1})}, 2 * kTriple), Sentinel(4));
  EXPECT_EQ(First(s1, kRelation), (double)rel);
  EXPECT_EQ(ValuesOf(kC, 289769), std::vector<UL>{s1});
  EXPECT_EQ(Call(21728, {(double)Obj(), (double)ListOf({s1})}), Sentinel(1)) << "no kind";
}

}  // namespace linear_relations_test
