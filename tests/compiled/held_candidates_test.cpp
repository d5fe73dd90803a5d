// Candidate and held-object records: one candidate of an owner deleted per
// call, with its saved copy; the candidates of a running owner; a group's
// candidates and held-object records stripped (all, or an owner's); the
// candidate found and tested; and the saved copy cleared, saved and
// restored, which gives back every point, value and candidate.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "record_section_fixture.h"

namespace held_candidates_test {

constexpr UL kCands = 455882, kOwner = 456073, kSaved = 543482, kSavedOwner = 546603, kHeldAtr = 402043;
constexpr UL kNums[6] = {107399, 107994, 107419, 108005, 107435, 108020};
constexpr UL kSavedNums[6] = {107044, 107323, 107053, 107343, 107070, 107363};
constexpr UL kPoints[3] = {107867, 107881, 107891};
constexpr UL kSavedPoints[3] = {106924, 106931, 106966};
constexpr UL kValues[8] = {107379, 107914, 107449, 107462, 107468, 107473, 107479, 107484};
constexpr UL kSavedValues[8] = {106974, 107269, 106981, 107279, 106992, 107293, 107027, 107307};
constexpr double kKeep = 7;  // the keep value of the deletion mode

class HeldCandidates : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kCands, kOwner, kSaved, kSavedOwner, kHeldAtr, 107935, 104685, 89063});
    for (UL a : kNums) Words({a});
    for (UL a : kSavedNums) Words({a});
    for (UL a : kPoints) Words({a});
    for (UL a : kSavedPoints) Words({a});
    for (UL a : kValues) Words({a});
    for (UL a : kSavedValues) Words({a});
    for (UL a : kNums) sfDeclNumAtr(a);
    for (UL a : kSavedNums) sfDeclNumAtr(a);
    for (UL a : kValues) sfDeclNumAtr(a);
    for (UL a : kSavedValues) sfDeclNumAtr(a);
    MarkListRing(89063);
    // trace switches on 1 (the globals stay 0), limits 5, none values 0
    for (UL c : {545078u, 541933u, 544667u, 545348u, 543223u, 544010u, 549840u}) SetLit(c, 1);
    for (UL c : {544100u, 549858u}) SetLit(c, 2);
    for (UL c : {545853u, 546653u}) SetLit(c, 5);
    PlantZeros({546128, 546253, 543272, 543567, 545433, 542853, 544541, 544566, 544591, 544681, 544706, 544731,
                542073, 544153, 543878, 547056, 544200, 544295, 544430, 549882, 549888, 549900, 549921});
    PlantZeros({213392, 213111, 213136, 213161});
    // the keep values, and the mode the restore sets
    for (UL c : {546378u, 545013u, 547432u, 544616u, 544766u, 544841u, 549835u}) SetLit(c, kKeep);
    SetLit(544352, 3);
    const UL answers[] = {543597, 549046, 543603, 544482, 548683, 548185, 547477, 544901};
    for (UL k = 0; k < std::size(answers); k++) SetLit(answers[k], Sentinel(k + 1));
    g89040 = 0;
  }
  // A candidate of x owned by o with the six numbers.
  static UL Cand(UL x, UL o, std::vector<double> nums = {1, 2, 3, 4, 5, 6}) {
    UL c = CodeOf(sfNewRing());
    Put(x, kCands, c);
    Put(c, kOwner, o);
    for (int k = 0; k < 6; k++) PutNum(c, kNums[k], nums[k]);
    return c;
  }
  static UL SavedCand(UL x, UL o) {
    UL d = CodeOf(sfNewRing());
    Put(x, kSaved, d);
    Put(d, kSavedOwner, o);
    PutNum(d, kSavedNums[0], 9);
    return d;
  }
  // A held-object record of x with three points and eight values.
  static UL Held(UL x, double base) {
    UL r = CodeOf(sfNewRing());
    Put(x, kHeldAtr, r);
    for (int k = 0; k < 3; k++) Put(r, kPoints[k], CodeOf(sfNewPoi(base + k, base, base)));
    for (int k = 0; k < 8; k++) PutNum(r, kValues[k], base + 10 + k);
    Put(r, 107935, 89063);
    return r;
  }
  static std::vector<double> PointAt(UL r, UL a) {
    double p = First(r, a);
    if (!IsPoi(CodeOf(p))) return {};
    return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)};
  }
};

// Runs a word and checks the scratch-ring register and the scene's counts.
#define RUN(call) [&] { double r_ = (call); EXPECT_TRUE(ScratchRegister().empty()); return r_; }()

TEST_F(HeldCandidates, OneCandidateOfAnOwnerGoesPerCall) {
  UL x = Obj(), owner = Obj(), other = Obj();
  UL c1 = Cand(x, owner), c2 = Cand(x, owner), c3 = Cand(x, other);
  UL d1 = SavedCand(x, owner), d2 = SavedCand(x, owner);
  EXPECT_EQ(RUN(sf32373(owner)), Sentinel(1));
  EXPECT_EQ(ValuesOf(x, kCands), (std::vector<UL>{c2, c3}));
  EXPECT_TRUE(Freed(c1));
  EXPECT_EQ(ValuesOf(x, kSaved), (std::vector<UL>{d2}));
  EXPECT_TRUE(Freed(d1));
  // the saved records stay in the keep mode
  g89040 = kKeep;
  EXPECT_EQ(RUN(sf32373(owner)), Sentinel(1));
  EXPECT_EQ(ValuesOf(x, kCands), (std::vector<UL>{c3}));
  EXPECT_EQ(ValuesOf(x, kSaved), (std::vector<UL>{d2}));
  // nothing left of the owner's: nothing happens
  WordMarks before = Marks();
  EXPECT_EQ(RUN(sf32373(owner)), Sentinel(1));
  EXPECT_TRUE(LeftAsFound(before));
}

TEST_F(HeldCandidates, MoreCandidatesThanTheLimitAreReported) {
  StandIn shown(22818, 0.0);
  UL x = Obj(), owner = Obj();
  for (int k = 0; k < 6; k++) Cand(x, owner);
  RUN(sf32373(owner));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 546078);
  EXPECT_EQ(ValuesOf(x, kCands).size(), 5u);
}

TEST_F(HeldCandidates, CandidatesOfARunningOwner) {
  UL x = Obj(), idle = Obj();
  UL running = Obj();
  AppendToRing(running, 89063);
  UL y = Obj();
  Cand(x, running);
  Cand(y, idle);
  struct Case {
    double a, answer, mode;
  } cases[] = {
      {0, Sentinel(2), 0},           // none
      {(double)Obj(), Sentinel(3), 0},  // no candidate
      {(double)y, Sentinel(5), 0},   // its owner is not running
      {(double)x, Sentinel(4), 3},   // deleted, the mode set
  };
  for (const Case& c : cases) {
    g89040 = 0;
    EXPECT_EQ(RUN(sf37207(c.a)), c.answer) << c.a;
    EXPECT_EQ(g89040, c.mode) << c.a;
  }
  EXPECT_TRUE(ValuesOf(x, kCands).empty());
  EXPECT_EQ(ValuesOf(y, kCands).size(), 1u);
}

TEST_F(HeldCandidates, GroupStrippedOfCandidatesAndHeldRecords) {
  UL x = Obj(), y = Obj(), z = Obj(), o = Obj(), p = Obj();
  PlantChain(104685, {x, y, x});  // a cycle: each taken once
  Cand(x, o);
  Cand(y, p);
  Cand(z, o);  // outside the group
  SavedCand(y, o);
  Held(x, 1);
  Held(y, 2);  // only a's own records are stripped
  EXPECT_EQ(RUN(sf31618(x)), Sentinel(6));
  EXPECT_TRUE(ValuesOf(x, kCands).empty());
  EXPECT_TRUE(ValuesOf(y, kCands).empty());
  EXPECT_TRUE(ValuesOf(y, kSaved).empty());
  EXPECT_EQ(ValuesOf(z, kCands).size(), 1u);
  EXPECT_TRUE(ValuesOf(x, kHeldAtr).empty());
  EXPECT_EQ(ValuesOf(y, kHeldAtr).size(), 1u);
  // an owner's only, the saved ones kept in the keep mode
  Cand(x, o);
  Cand(y, p);
  UL d = SavedCand(y, o);
  g89040 = kKeep;
  EXPECT_EQ(RUN(sf31644(x, o)), Sentinel(7));
  EXPECT_TRUE(ValuesOf(x, kCands).empty());
  EXPECT_EQ(ValuesOf(y, kCands).size(), 1u);
  EXPECT_EQ(ValuesOf(y, kSaved), (std::vector<UL>{d}));
  g89040 = 0;
  RUN(sf31644(x, o));
  EXPECT_TRUE(ValuesOf(y, kSaved).empty());
}

TEST_F(HeldCandidates, HeldRecordStrippedOrRemoved) {
  UL x = Obj();
  WordMarks before = Marks();
  UL r = Held(x, 1);
  for (int k = 0; k < 3; k++) Put(r, kSavedPoints[k], CodeOf(sfNewPoi(k, k, k)));
  PutNum(r, kSavedValues[0], 5);
  // the keep mode: the current part goes, the record and its saved part stay
  g89040 = kKeep;
  EXPECT_EQ(RUN(sf31631(x)), Sentinel(8));
  EXPECT_EQ(ValuesOf(x, kHeldAtr), (std::vector<UL>{r}));
  for (UL a : kPoints) EXPECT_TRUE(ValuesOf(r, a).empty());
  for (UL a : kValues) EXPECT_TRUE(ValuesOf(r, a).empty());
  EXPECT_TRUE(ValuesOf(r, 107935).empty());
  EXPECT_EQ(PointAt(r, kSavedPoints[2]), (std::vector<double>{2, 2, 2}));
  EXPECT_EQ(First(r, kSavedValues[0]), 5);
  // otherwise the whole record goes, its points with it
  g89040 = 0;
  RUN(sf31631(x));
  EXPECT_TRUE(ValuesOf(x, kHeldAtr).empty());
  EXPECT_TRUE(Freed(r));
  EXPECT_TRUE(LeftAsFound(before, 1));  // x keeps the cell of its emptied attribute
}

TEST_F(HeldCandidates, CandidateFoundAndTested) {
  SetLit(544466, Sentinel(20));
  SetLit(543841, Sentinel(20));
  UL x = Obj(), y = Obj(), a = Obj(), b = Obj();
  UL c1 = Cand(x, a), c2 = Cand(x, b);
  Cand(x, b);
  EXPECT_EQ(RUN(sf31603(x, b)), c2);
  EXPECT_EQ(RUN(sf31603(x, a)), c1);
  EXPECT_EQ(RUN(sf31603(x, y)), Sentinel(20));
  // the limit test: a later axis over the limit overrides an earlier one
  SetLit(546911, 10);
  const UL answers[4] = {546936, 546961, 546986, 547111};
  for (UL k = 0; k < 4; k++) SetLit(answers[k], Sentinel(30 + k));
  struct Case {
    std::vector<double> nums;
    double answer;
  } cases[] = {
      {{0, 1, 0, 1, 0, 1}, Sentinel(30)},
      {{0, -11, 0, 1, 0, 1}, Sentinel(31)},
      {{0, 11, 0, 12, 0, 1}, Sentinel(32)},
      {{0, 11, 0, 1, 0, -10.5}, Sentinel(33)},
      {{50, 1, 50, 1, 50, 1}, Sentinel(30)},  // the first numbers are not tested
  };
  for (const Case& c : cases) {
    UL o = Obj(), z = Obj();
    Cand(z, o, c.nums);
    UL other = Obj();
    Cand(other, Obj(), {0, 99, 0, 99, 0, 99});  // another owner's: left out
    double ring = ArgRing({z, other});
    EXPECT_EQ(RUN(sf31692(o, ring)), c.answer);
    EXPECT_EQ(oifret, (long)c.answer);
  }
}

TEST_F(HeldCandidates, SaveThenRestoreGivesBackEverything) {
  UL x = Obj(), child = Obj(), o1 = Obj(), o2 = Obj();
  PlantChain(104685, {x, child});
  UL r = Held(x, 1);
  UL rc = Held(child, 5);  // listed by x: not saved
  Cand(x, o1, {1, 2, 3, 4, 5, 6});
  Cand(x, o2, {7, 8, 9, 10, 11, 12});
  double ring = ArgRing({x, child});
  RUN(sf31653(ring));
  EXPECT_EQ(PointAt(r, kSavedPoints[1]), (std::vector<double>{2, 1, 1}));
  EXPECT_EQ(First(r, kSavedValues[7]), 18);
  EXPECT_TRUE(ValuesOf(rc, kSavedPoints[0]).empty());
  EXPECT_EQ(ValuesOf(x, kSaved).size(), 2u);
  // the trial changes the current part
  double p0 = First(r, kPoints[0]);
  sfSetPoi(p0, 40, 40, 40);
  PutNum(r, kValues[0], 99);
  Cand(x, Obj());
  RUN(sf31662(ring));
  EXPECT_EQ(g89040, kKeep);
  EXPECT_EQ(PointAt(r, kPoints[0]), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(PointAt(r, kPoints[2]), (std::vector<double>{3, 1, 1}));
  for (int k = 0; k < 8; k++) EXPECT_EQ(NumsOf(r, kValues[k]), (std::vector<double>{11.0 + k})) << k;
  std::vector<UL> cands = ValuesOf(x, kCands);
  ASSERT_EQ(cands.size(), 2u);
  EXPECT_EQ(First(cands[0], kOwner), o1);
  EXPECT_EQ(First(cands[1], kOwner), o2);
  for (int k = 0; k < 6; k++) {
    EXPECT_EQ(First(cands[0], kNums[k]), 1 + k) << k;
    EXPECT_EQ(First(cands[1], kNums[k]), 7 + k) << k;
  }
  // the child's record restored from its cleared saved part: no points
  EXPECT_TRUE(ValuesOf(rc, kPoints[0]).empty());
  // the emptied saved records stay listed until the next clear, which also
  // deletes the saved points
  EXPECT_EQ(ValuesOf(x, kSaved).size(), 2u);
  RUN(sf31672(ring));
  EXPECT_TRUE(ValuesOf(x, kSaved).empty());
  for (UL a : kSavedPoints) EXPECT_TRUE(ValuesOf(r, a).empty());
}

#undef RUN

}  // namespace held_candidates_test
