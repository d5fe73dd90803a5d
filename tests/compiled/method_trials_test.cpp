// The method trial of a knowledge record: the methods of its kind (or, for
// four kinds, those reached from the record's own 135140 entry) are tried in
// order until one succeeds; at the highest level sf33006 takes over.
#include <map>
#include <vector>

#include "record_section_fixture.h"

namespace method_trials_test {

constexpr UL kKind = 108574, kMethods = 100551, kValue = 100236;

class MethodTrialWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKind, kMethods, kValue, 369577});
    SetLit(485611, 30);  // hand-over level
    SetLit(485636, 20);  // the four kinds from the record
    SetLit(485661, 4), SetLit(485686, 0), SetLit(485711, 0);
    SetLit(485761, 1000), SetLit(485786, 2000), SetLit(485966, 7);
    SetLit(486026, -1), SetLit(486061, 3000);
    g90695 = 10;
    argRecord = Obj();
  }
  // The answers of the runners by method: sf28268 for the comparing methods,
  // sf27593 for the others.
  std::map<UL, double> answers;
  std::vector<UL> comparing;
  UL argRecord = 0;
  std::vector<UL> Tried(const StandIn& run, size_t methodArg) const {
    std::vector<UL> out;
    for (size_t i = 0; i < run.Calls(); i++) out.push_back(CodeOf(run.Args(i)[methodArg]));
    return out;
  }
  StandIn::Script Answer(size_t methodArg) {
    return [this, methodArg](const std::vector<double>& a) { return answers[CodeOf(a[methodArg])]; };
  }
  StandIn::Script Comparing() {
    return [this](const std::vector<double>& a) {
      for (UL m : comparing)
        if (m == CodeOf(a[0])) return oifret = 1, 1.0;
      return oifret = 0, 0.0;
    };
  }
};

TEST_F(MethodTrialWords, MethodsOfTheKindAreTriedUntilOneSucceeds) {
  UL k = Obj(), a = Obj(), m1 = Obj(), m2 = Obj(), m3 = Obj();
  Put(a, kKind, k);
  for (UL m : {m1, m2, m3}) Put(k, kMethods, m);
  StandIn argRec(28326, [this](const std::vector<double>&) { return (double)argRecord; });
  StandIn flag(28296, Comparing());
  comparing = {m2};
  struct {
    double a1, a2, a3, stop, result;
    std::vector<UL> runs, compares;
  } const kCases[] = {
      // m1 fails by the literal, m2 by the word 90337, m3 succeeds
      {-1, 90337, 5, 2000, 3000, {m1, m3}, {m2}},
      {-1, 90337, -1, 2000, 1000, {m1, m3}, {m2}},
      // a success equal to the stop value passes the rest over
      {5, 5, 5, 3000, 3000, {m1}, {}},
      {-1, 6, 5, 3000, 3000, {m1}, {m2}},
  };
  for (const auto& c : kCases) {
    answers = {{m1, c.a1}, {m2, c.a2}, {m3, c.a3}};
    SetLit(485786, c.stop);
    StandIn r(27593, Answer(1)), cmp(28268, Answer(1));
    EXPECT_EQ(Call(28286, {(double)a, 55}), c.result);
    EXPECT_EQ(Tried(r, 1), c.runs);
    EXPECT_EQ(Tried(cmp, 1), c.compares);
    for (size_t i = 0; i < r.Calls(); i++) {
      EXPECT_EQ(CodeOf(r.Args(i)[0]), argRecord);
      EXPECT_EQ(r.Args(i)[2], 7.0);
    }
    for (size_t i = 0; i < cmp.Calls(); i++) {
      EXPECT_EQ(CodeOf(cmp.Args(i)[0]), a);
      EXPECT_EQ(cmp.Args(i)[2], 55.0);
    }
  }
  // a kind without methods
  UL bare = Obj();
  Put(bare, kKind, Obj());
  EXPECT_EQ(Call(28286, {(double)bare, 0}), 1000.0);
}

TEST_F(MethodTrialWords, FourKindsTakeTheirMethodsFromTheRecordsEntry) {
  UL a = Obj(), e = Obj(), v = Obj(), x1 = Obj(), x2 = Obj(), m1 = Obj(), m2 = Obj(), m3 = Obj(), mk = Obj();
  Put(a, kKind, 369577);
  Put(369577, kMethods, mk);
  Put(e, kValue, v);
  Put(x1, kMethods, m2);
  Put(x2, kMethods, m3);
  Put(x2, kMethods, m1);
  double entry = e;
  StandIn find(18780, [&](const std::vector<double>& args) {
    EXPECT_EQ(CodeOf(args[0]), a);
    EXPECT_EQ(args[1], 4.0);
    EXPECT_EQ(CodeOf(args[2]), 135140u);
    return entry;
  });
  StandIn fill(29473, [&](const std::vector<double>& args) {
    EXPECT_EQ(CodeOf(args[0]), v);
    sfClearRing(args[1]);
    sfApndVal(x1, args[1]);
    sfApndVal(x2, args[1]);
    return args[1];
  });
  StandIn argRec(28326, [this](const std::vector<double>&) { return (double)argRecord; });
  StandIn flag(28296, Comparing());
  struct {
    double level, entry;
    std::vector<UL> tried;
  } const kCases[] = {
      {20, (double)e, {m2, m3, m1}},  // at the level: the entry's methods
      {19, (double)e, {mk}},          // below it: the kind's
      {20, 0, {mk}},                  // no entry
  };
  for (const auto& c : kCases) {
    g90695 = c.level;
    entry = c.entry;
    StandIn run(27593, -1.0);
    EXPECT_EQ(Call(28286, {(double)a, 0}), 1000.0);
    EXPECT_EQ(Tried(run, 1), c.tried) << c.level;
  }
  // an entry without a value falls back too
  Del(e, kValue, v);
  ASSERT_EQ(First(e, kValue), 0.0);
  g90695 = 20;
  entry = e;
  StandIn run(27593, -1.0);
  Call(28286, {(double)a, 0});
  EXPECT_EQ(Tried(run, 1), std::vector<UL>{mk});
}

TEST_F(MethodTrialWords, HighestLevelHandsTheTrialOverWithoutTracing) {
  UL k = Obj(), a = Obj(), m = Obj();
  Put(a, kKind, k);
  Put(k, kMethods, m);
  g90695 = 30;
  StandIn over(33006, 4.5);
  StandIn run(27593, 5.0);
  TraceFromHere();
  EXPECT_EQ(Call(28286, {(double)a, 8}), 4.5);
  ASSERT_EQ(over.Calls(), 1u);
  EXPECT_EQ(over.Args(0), (std::vector<double>{(double)a, 8}));
  EXPECT_EQ(run.Calls(), 0u);
  EXPECT_EQ(Trace(), "");
}

}  // namespace method_trials_test
