// The run-time programs per (part, word) with their ProgRecs, the records of
// the particular parts, and the SubjectRec makers.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace program_runs_test {

constexpr UL kRings[] = {90075, 90082, 90089, 90096, 90103, 90110, 90117, 90126, 90134, 90141, 90148, 90155};

class ProgramRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({108596, 108574, 135140, 135113, 348652, 359513, 154831, 323171, 356696, 325067, 354633, 99956,
           217010, 216269, 217120, 90839, 108351, 148320, 320583, 152521, 108864, 108824, 108830, 336325,
           356726, 357021, 314965, 317068, 354767, 358334, 100969, 356636, 356671, 356926, 357146, 357176,
           356596, 356846, 357071, 352098, 1901101, 1901102, 1901103, 1901104, 1901105});
    for (UL r : kRings) Words({r});
    for (UL names : {357401u, 357456u, 357476u, 357486u, 358858u}) PlantList(names, {1901105});
    g90695 = g90637 = g90623 = 0;
  }
  void TearDown() override {
    g90695 = g90637 = g90623 = 0;
    RecordSection::TearDown();
  }
  static void FillRings() {
    for (UL r : kRings) {
      sfClearRing(r);
      sfApndVal(1901105, r);
    }
  }
};

TEST_F(ProgramRecords, SubjectRecordMakersReturnTheirLiteral) {
  std::vector<double> s = PlantSentinels({360734, 360123, 359878});
  const long rec3 = kNewRing + 3 * kTriple;
  EXPECT_EQ(Checked([&] { return sf28593(1901101, 1901102, 1901103); }, rec3), s[0]);
  EXPECT_EQ(Checked([&] { return sf28613(1901101, 1901102, 1901103); }, rec3), s[1]);
  EXPECT_EQ(Checked([&] { return sf28603(1901101, 1901102, 1901103, 1901104, 1901105); }, kNewRing + 4 * kTriple), s[2]);
  std::vector<UL> defs = Objects(108596, 1901101), kinds = Objects(108574, 1901101);
  ASSERT_EQ(defs.size(), 2u);
  ASSERT_EQ(kinds.size(), 1u);
  EXPECT_EQ(First(defs[0], 135140), 1901103);
  EXPECT_EQ(First(defs[0], 135113), 1901102);
  EXPECT_EQ(First(kinds[0], 135140), 1901103);
  EXPECT_EQ(First(kinds[0], 135113), 1901102);
  EXPECT_EQ(First(defs[1], 348652), 1901105);
  EXPECT_EQ(First(defs[1], 135113), 1901102);
  EXPECT_EQ(First(defs[1], 359513), 1901103);
}

TEST_F(ProgramRecords, ParticularPartsFileTheirRecords) {
  StandIn holder(21137, 0.0), param(21211, 0.0), subj(28593, 1111.0), kind(28613, 1112.0);
  UL q = Obj();
  Put(q, 325067, 356596);
  UL c = Obj(), marked = Obj();
  Put(marked, 354633, 354767);
  struct Case {
    UL part, word;
    std::vector<std::pair<UL, std::vector<UL>>> rings;  // rings that are not empty afterwards
  } cases[] = {
      {336325, 314965, {{90075, {356636}}}},
      {356726, 314965, {{90082, {0}}, {90089, {1111}}, {90096, {1112}}}},
      {357021, 314965, {{90110, {0}}, {90148, {1111}}}},
      {marked, 317068, {{90117, {c}}, {90155, {0}}}},
      {336325, 317068, {}},  // no case: the rings are emptied all the same
  };
  for (const Case& k : cases) {
    FillRings();
    sf28567(k.part, k.word, c, 0);
    EXPECT_TRUE(ScratchRegister().empty());
    for (UL r : kRings) {
      std::vector<UL> want;
      for (const auto& [ring, vals] : k.rings)
        if (ring == r) want = vals;
      std::vector<UL> got = Elems(r);
      if (!want.empty() && want[0] == 0) {
        ASSERT_EQ(got.size(), 1u) << r;
        if (r != 90155) {
          EXPECT_EQ(First(k.part, 323171), got[0]);
          EXPECT_EQ(First(got[0], 356696), 356696);
        } else {
          EXPECT_EQ(First(got[0], 108596), c);
        }
      } else {
        EXPECT_EQ(got, want) << k.part << " ring " << r;
      }
    }
  }
  EXPECT_EQ(First(336325, 323171), 356636);
  EXPECT_EQ(First(356636, 154831), q);
  EXPECT_EQ(First(356671, 99956), 356636);
}

class ProgramRuns : public ProgramRecords {
 protected:
  void SetUp() override {
    ProgramRecords::SetUp();
    SetLit(359948, 0), SetLit(10289, 1), SetLit(360323, 0);
    SetLit(359593, 50), SetLit(351598, 50), SetLit(357159, 60), SetLit(363131, 61), SetLit(359049, 70);
    SetLit(353723, 80), SetLit(359393, 0), SetLit(357238, 1);
    SetLit(349973, 3), SetLit(360208, 100), SetLit(357779, 100);
    verb = Obj();
    Put(verb, 325067, 352098);
  }
  UL verb = 0;
  // A ProgRec and its program word (two new objects), the program word's
  // value and the record's three marks, its cell in ring 90839, and the
  // program: a "seq" attribute cell with a cell per code.
  static constexpr long kProgRec = 2 * kNewRing + 4 * kTriple + 1 + 1 + 10;
};

TEST_F(ProgramRuns, OneProgramPerPairInPartThenWordOrder) {
  StandIn parts(28567, 0.0), guard(24892, 1.0), holder(24946, 0.0), other(22703, 0.0);
  UL a = PlantList(901200, {1901101, 1901102}), b = PlantList(901201, {1901103, 1901104});
  g90637 = 324925;  // every pair that passes the level test gets a holder, none calls sf22703
  Checked([&] { return sf24284(a, b, 1901105); }, 4 * kProgRec);
  std::vector<UL> recs = Elems(90839);
  ASSERT_EQ(recs.size(), 4u);
  std::vector<std::pair<UL, UL>> want = {{1901101, 1901103}, {1901101, 1901104}, {1901102, 1901103}, {1901102, 1901104}};
  for (size_t k = 0; k < 4; k++) {
    EXPECT_EQ(First(recs[k], 216269), want[k].first);
    EXPECT_EQ(First(recs[k], 217120), want[k].second);
    EXPECT_EQ(First(recs[k], 217010), 217010);
    UL P = First(recs[k], 154831);
    // the program: ( ( part word arg1 verb ) ret ) ;
    std::vector<UL> codes;
    for (UL c = tp[P]; c != P && codes.size() < 20; c = tp[c])
      if (te[c] == TeVal) codes.push_back(tc[c]);
    ASSERT_EQ(codes.size(), 10u);
    EXPECT_EQ(codes[2], want[k].first);
    EXPECT_EQ(codes[3], want[k].second);
    EXPECT_EQ(codes[5], verb);
  }
  EXPECT_EQ(holder.Calls(), 4u);
  EXPECT_EQ(other.Calls(), 0u);
  EXPECT_EQ(parts.Calls(), 0u);
}

TEST_F(ProgramRuns, LevelAndModeDecideTheFurtherRecords) {
  StandIn parts(28567, 0.0), guard(24892, 1.0), holder(24946, 0.0), other(22703, 0.0);
  UL a = PlantList(901210, {1901101, 1901102}), b = PlantList(901211, {1901103, 1901104});
  // at the part level every pair calls sf28567 and nothing more
  g90695 = 50;
  Checked([&] { return sf24284(a, b, 1901105); }, 4 * kProgRec);
  EXPECT_EQ(parts.Calls(), 4u);
  EXPECT_EQ(parts.Args(3), (std::vector<double>{1901102, 1901104, (double)Elems(90839)[3], 1901105}));
  EXPECT_EQ(holder.Calls() + other.Calls(), 0u);
  // mode 236501: the first pairs while the count is below its limit call
  // sf22703 before the holder, the later ones get the holder alone
  g90695 = 0;
  g90637 = 236501;
  Checked([&] { return sf24284(a, b, 1901105); }, 4 * kProgRec);
  EXPECT_EQ(other.Calls(), 2u);
  EXPECT_EQ(holder.Calls(), 4u);
  EXPECT_EQ(other.Args(0)[0], 1901105);
  EXPECT_EQ(other.Args(0)[1], 177189);
  // mode 311214: nothing after the count
  g90637 = 311214;
  Checked([&] { return sf24284(a, b, 1901105); }, 4 * kProgRec);
  EXPECT_EQ(other.Calls(), 2u);
  EXPECT_EQ(holder.Calls(), 4u);
}

TEST_F(ProgramRuns, NoProgramVerbMakesNothing) {
  Del(verb, 325067, 352098);
  UL a = PlantList(901220, {1901101}), b = PlantList(901221, {1901103});
  Checked([&] { return sf24284(a, b, 1901105); });
  EXPECT_TRUE(Elems(90839).empty());
}

}  // namespace program_runs_test
