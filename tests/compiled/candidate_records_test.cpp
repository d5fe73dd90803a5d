// Two-arm candidate records: the builder with its early ends, the sign fold
// and the small-rate rule; the pair set straight on an object; and the three
// pending tests over the records.
#include <cmath>

#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "translator/compiled_fixture.h"

namespace candidate_records_test {

constexpr UL kHolds = 455882, kOwner = 456073;
constexpr UL kRate[3] = {107399, 107419, 107435};
constexpr UL kLeft[3] = {107994, 108005, 108020};

class CandidateRecords : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    for (int k = 0; k < 3; k++) {
      sfDeclNumAtr(kRate[k]);
      sfDeclNumAtr(kLeft[k]);
    }
    // sf31584
    SetLit(981052, -1);  // trace selector that 86707 never holds
    SetLit(983349, 9001);  // the none owner
    SetLit(986991, 11);    // owner none
    SetLit(988306, 12);    // nothing to turn
    SetLit(980559, 13);    // record made
    SetLit(986722, 0.5);   // smallest turn
    SetLit(988418, 5);     // fold 1: d below
    SetLit(980437, 0);     //         c at or above
    SetLit(981147, 100);   //         c := 100 - c
    SetLit(988019, 1);     // fold 2: d at or above
    SetLit(979922, 0);     //         c below
    SetLit(988415, -200);  //         c := -200 - c
    SetLit(971487, 77);    // small-rate switch value
    SetLit(986542, 1);     // axis selectors
    SetLit(987042, 2);
    SetLit(972347, 3);
    // sf30578
    SetLit(980684, 78);
    SetLit(980452, 4);
    SetLit(979787, 5);
    SetLit(981934, 6);
    SetLit(984214, 14);
    g630539 = 0;
    g630839 = 0.25;
    g633452 = 0.1;
    g86707 = 0;
  }
  static double Num(UL o, UL a) {
    std::vector<UL> v = ValuesOf(o, a);
    if (v.size() != 1) return NAN;
    return GetVarNumber(v[0]) ? VarNumber : NAN;
  }
  // Runs fn, then deletes every record of a with its owner link and pairs
  // and every pair standing on a itself (a held none before) and expects
  // every cell back but the history entry that each new ring leaves: the
  // records and pairs are all the words keep.
  template <class F>
  static double KeepsOnlyRecords(UL a, F&& fn) {
    WordMarks m = Marks();
    double r = fn();
    EXPECT_TRUE(ScratchRegister().empty());
    const std::vector<UL> recs = ValuesOf(a, kHolds);
    for (UL rec : recs) {
      for (int k = 0; k < 3; k++) {
        sfDelAtr(rec, kRate[k]);
        sfDelAtr(rec, kLeft[k]);
      }
      sf18500(rec, kOwner);
      library::Delete(a, kHolds, rec);
      sfFreeIfEmpty(rec);
    }
    for (int k = 0; k < 3; k++) {
      sfDelAtr(a, kRate[k]);
      sfDelAtr(a, kLeft[k]);
    }
    EXPECT_TRUE(LeftAsFound(m, (long)recs.size()));
    return r;
  }
};

TEST_F(CandidateRecords, BuilderEarlyEndsStoreNothing) {
  const UL a = onewNoHis(), e = onewNoHis();
  struct {
    double owner, d, want;
    const char* what;
  } const kCases[] = {
      {9001, 5, 11, "the none owner"},
      {(double)e, 0.25, 12, "a remaining amount below the smallest turn"},
      {(double)e, -0.49, 12, "a negative one below it too"},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Checked([&] { return sf31584(a, 1, 3, k.d, k.owner, 0); }), k.want) << k.what;
    EXPECT_TRUE(ValuesOf(a, kHolds).empty()) << k.what;
  }
}

TEST_F(CandidateRecords, BuilderFoldsTheRateAndStoresOnePair) {
  struct {
    double axis, c, d, rate;
    const char* what;
  } const kCases[] = {
      {1, 3, 0.5, 97, "|d| equal to the smallest turn makes a record; first fold only"},
      {2, -3, 2, -197, "second fold only"},
      {3, 150, 2, -150, "the second test sees the rate the first fold left"},
      {1, -3, -2, -3, "neither fold"},
      {2, 3, 6, 3, "d past both bounds, c not below 0: neither fold"},
  };
  for (const auto& k : kCases) {
    const UL a = onewNoHis(), e = onewNoHis();
    EXPECT_EQ(KeepsOnlyRecords(a, [&] {
                double res = sf31584(a, k.axis, k.c, k.d, e, 0);
                std::vector<UL> recs = ValuesOf(a, kHolds);
                EXPECT_EQ(recs.size(), 1u) << k.what;
                if (recs.size() != 1) return res;
                UL r = recs[0];
                EXPECT_EQ(ValuesOf(r, kOwner), std::vector<UL>{e}) << k.what;
                int ax = (int)k.axis - 1;
                for (int j = 0; j < 3; j++) {
                  if (j == ax) {
                    EXPECT_NEAR(Num(r, kRate[j]), k.rate, 1e-6) << k.what;
                    EXPECT_NEAR(Num(r, kLeft[j]), k.d, 1e-6) << k.what;
                  } else {
                    EXPECT_TRUE(ValuesOf(r, kRate[j]).empty() && ValuesOf(r, kLeft[j]).empty()) << k.what;
                  }
                }
                return res;
              }),
              13)
        << k.what;
  }
}

TEST_F(CandidateRecords, BuilderSmallRateRuleIsNotFoldedAgain) {
  // c = -0.1 and d = -2 pass neither fold, so the small rate becomes
  // d x factor = -0.2, which is stored as it is.
  StandIn trace(52998, 0.0);
  g630539 = 77;
  const UL a = onewNoHis(), e = onewNoHis();
  EXPECT_EQ(KeepsOnlyRecords(a, [&] {
              double res = sf31584(a, 2, -0.1, -2, e, 0);
              EXPECT_NEAR(Num(ValuesOf(a, kHolds).at(0), kRate[1]), -0.2, 1e-6);
              return res;
            }),
            13);
  ASSERT_EQ(trace.Calls(), 1u);
  EXPECT_EQ(trace.Args(0).at(1), -2);
  EXPECT_EQ(trace.Args(0).at(2), -0.1);
  // With the switch on another value the rate is kept.
  g630539 = 78;
  const UL b = onewNoHis();
  KeepsOnlyRecords(b, [&] {
    double res = sf31584(b, 2, -0.1, -2, e, 0);
    EXPECT_NEAR(Num(ValuesOf(b, kHolds).at(0), kRate[1]), -0.1, 1e-6);
    return res;
  });
  EXPECT_EQ(trace.Calls(), 1u);
}

TEST_F(CandidateRecords, BuilderWithAnUnknownAxisAndTwiceForOneOwner) {
  const UL a = onewNoHis(), e = onewNoHis();
  EXPECT_EQ(KeepsOnlyRecords(a, [&] {
              double res = sf31584(a, 9, 3, 2, e, 0);
              UL r = ValuesOf(a, kHolds).at(0);
              EXPECT_EQ(ValuesOf(r, kOwner), std::vector<UL>{e});
              for (int j = 0; j < 3; j++) EXPECT_TRUE(ValuesOf(r, kRate[j]).empty());
              return res;
            }),
            13);
  const UL b = onewNoHis();
  KeepsOnlyRecords(b, [&] {
    sf31584(b, 1, 3, 2, e, 0);
    sf31584(b, 1, 4, 3, e, 0);
    EXPECT_EQ(ValuesOf(b, kHolds).size(), 2u) << "an older record of the same owner and axis stays";
    return 0.0;
  });
}

TEST_F(CandidateRecords, PairOnTheObjectReplacesTheOldPair) {
  StandIn trace(52998, 0.0);
  const UL a = onewNoHis();
  struct {
    double axis, c, d, switchValue, rate;
    const char* what;
  } const kCases[] = {
      {4, 2, 3, 0, 3, "first axis: rate d, remaining c"},
      {4, 5, -3, 0, -3, "again: the old pair goes, no fold"},
      {6, 0, 0.1, 0, 0.1, "third axis, a zero remaining amount is stored"},
      {5, 2, 0.1, 78, 0.2, "small rate: c x factor"},
  };
  KeepsOnlyRecords(a, [&] {
    for (const auto& k : kCases) {
      g630539 = k.switchValue;
      EXPECT_EQ(sf30578(a, k.axis, k.c, k.d), 14) << k.what;
      int ax = (int)k.axis - 4;
      EXPECT_NEAR(Num(a, kRate[ax]), k.rate, 1e-6) << k.what;
      EXPECT_NEAR(Num(a, kLeft[ax]), k.c, 1e-6) << k.what;
      EXPECT_EQ(ValuesOf(a, kRate[ax]).size(), 1u) << k.what;
    }
    return 0.0;
  });
  EXPECT_EQ(trace.Calls(), 1u);
}

class PendingTests : public CandidateRecords {
 protected:
  void SetUp() override {
    CandidateRecords::SetUp();
    SetLit(971898, 21);  // initial result
    SetLit(970094, 0.01);
    SetLit(965444, 22);  // first axis pending
    SetLit(973331, 23);
    SetLit(973194, 24);
    SetLit(977762, 31);  // nothing pending
    SetLit(977820, 32);  // stop value (never reached here)
    SetLit(977979, 21);  // what the owner test gives for nothing
    SetLit(977550, 33);  // something pending
  }
  // A record of x owned by e with remaining amounts per axis.
  static UL Record(UL x, UL e, std::vector<double> left) {
    UL r = onewNoHis();
    Put(x, kHolds, r);
    Put(r, kOwner, e);
    for (size_t k = 0; k < left.size(); k++) library::Store(r, kLeft[k], left[k]);
    return r;
  }
};

TEST_F(PendingTests, OwnerTestReadsTheFirstRecordOfEachObject) {
  const UL e = onewNoHis(), other = onewNoHis();
  const UL x1 = onewNoHis(), x2 = onewNoHis(), x3 = onewNoHis(), x4 = onewNoHis();
  Record(x1, e, {0.5, 0, 0});
  Record(x2, e, {0, 0.005, 0.5});
  Record(x3, other, {0, 0.5, 0});
  Record(x3, e, {0, 0.5, 0});  // second record: not looked at
  Record(x4, e, {0, -0.5});
  struct {
    std::vector<UL> xs;
    double want;
    const char* what;
  } const kCases[] = {
      {{}, 21, "an empty ring"},
      {{x3}, 21, "first record of another owner"},
      {{x1}, 22, "first axis"},
      {{x2}, 24, "third axis; the second is within the threshold"},
      {{x4}, 23, "a negative remaining amount counts by its size"},
      {{x1, x2}, 24, "a later object overwrites"},
      {{x2, x3}, 24, "a later object that passes nothing keeps the result"},
  };
  for (const auto& k : kCases) {
    UL R = sMakeRing();
    for (UL x : k.xs) AppendToRing(x, R);
    EXPECT_NEAR(Checked([&] { return sf52989(e, R); }), k.want, 1e-6) << k.what;
    EXPECT_EQ((double)oifret, k.want) << k.what << ": oifret holds the result";
  }
}

TEST_F(PendingTests, AllOwnersAgainstTheSceneObjects) {
  const UL scene = PlantRing(426252);
  PlantRing(89063, true);
  const UL e1 = onewNoHis(), e2 = onewNoHis();
  const UL x1 = onewNoHis(), x2 = onewNoHis();
  Put(scene, 443202, x1);
  Put(scene, 443202, x2);
  {
    StandIn owner(52989, 0.0);
    EXPECT_EQ(Checked([] { return sf52979(); }), 31) << "an empty owner list";
    EXPECT_EQ(owner.Calls(), 0u);
  }
  AppendToRing(e1, 89063);
  AppendToRing(e2, 89063);
  Record(x1, e1, {0, 0, 0});
  EXPECT_EQ(Checked([] { return sf52979(); }), 31) << "nothing left to turn";
  Record(x2, e2, {0, 0.5});
  EXPECT_EQ(Checked([] { return sf52979(); }), 33) << "the second owner has a turn";
  Put(e2, 472434, e2);
  EXPECT_EQ(Checked([] { return sf52979(); }), 31) << "a held owner is skipped";
}

TEST_F(PendingTests, RecordOfAnOwner) {
  SetLit(986578, 41);  // not found
  SetLit(1002685, 51);
  SetLit(1002690, 52);
  SetLit(1002695, 53);
  SetLit(1002700, 54);
  const UL a = onewNoHis(), e = onewNoHis();
  {
    StandIn find(31603, 41.0);
    EXPECT_EQ(Checked([&] { return sf52731(a, e); }), 52);
    EXPECT_EQ(oifret, 51u);
    ASSERT_EQ(find.Calls(), 1u);
    EXPECT_EQ(find.Args(0), (std::vector<double>{(double)a, (double)e}));
  }
  StandIn find(31603, 777.0);
  EXPECT_EQ(Checked([&] { return sf52731(a, e); }), 54);
  EXPECT_EQ(oifret, 53u);
}

}  // namespace candidate_records_test
