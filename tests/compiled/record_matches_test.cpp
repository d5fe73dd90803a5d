// Record matching on attribute values and the match pairs of a ring of
// records: the pair-by-pair intersection, the kind membership at its level,
// the entry-list filter, the holders of matches, one pair per match per call,
// the flat copy of a record with entries and the fallback matchers.
#include <algorithm>

#include "record_section_fixture.h"
#include "ring_checks.h"

namespace record_matches_test {

constexpr UL kKindAtr = 108574, kEntries = 108930, kPairRecord = 318718, kPairMatch = 184858;

class RecordMatches : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKindAtr, kEntries, kPairRecord, kPairMatch, 181023, 103510, 314794, 316283, 135140});
    g90695 = 0;
    g89833 = 0;
    // the running set: the first pair fills it, later pairs intersect
    SetLit(317995, 7);
    SetLit(314185, 7);
    SetLit(314310, 8);
    SetLit(314435, 9);
    // every level out of reach
    for (UL c : {313810, 314060, 314560, 315211, 310955, 315831, 318618}) SetLit(c, 50);
    SetLit(314685, 0);
    colour_ = W("colour");
    size_ = W("size");
    red_ = W("red");
    big_ = W("big");
  }
  UL colour_ = 0, size_ = 0, red_ = 0, big_ = 0;
  // sf22735 on a into a ring that held one stale value: the matches, with
  // the ring all the word keeps.
  std::vector<UL> Matches(UL a, size_t n) {
    UL b = ListOf({W("stale")});
    Checked([&] { return sf22735(a, b); }, (long)n - 1);
    return Elems(b);
  }
};

TEST_F(RecordMatches, IntersectsThePairsInTheFirstPairsOrder) {
  UL o1 = With({{colour_, red_}, {size_, big_}});
  UL o2 = With({{colour_, red_}});
  UL o3 = With({{size_, big_}, {colour_, red_}});
  UL a = With({{colour_, red_}, {size_, big_}});
  std::vector<UL> want;
  for (UL x : Objects(colour_, red_))
    if (Holds(x, size_, big_)) want.push_back(x);
  ASSERT_EQ(want.size(), 3u);
  EXPECT_EQ(Matches(a, want.size()), want) << "a is a match already and is not added twice";
  (void)o1, (void)o2, (void)o3;
  // a pair that nothing else carries leaves a alone
  UL lone = With({{colour_, red_}, {W("shape"), W("odd")}});
  EXPECT_EQ(Matches(lone, 1), std::vector<UL>{lone});
}

TEST_F(RecordMatches, RecordsWithoutMatchablePairsGiveThemselves) {
  struct {
    std::vector<std::pair<UL, UL>> pairs;
    const char* what;
  } const kCases[] = {
      {{}, "no attributes"},
      {{{kKindAtr, 181023}}, "the kind pair of a pair record is never matched"},
  };
  With({{kKindAtr, 181023}});  // another pair record, not a match
  for (const auto& k : kCases) {
    UL a = Obj();
    for (const auto& [x, v] : k.pairs) Put(a, x, v);
    EXPECT_EQ(Matches(a, 1), std::vector<UL>{a}) << k.what;
  }
}

TEST_F(RecordMatches, MembershipAtItsLevelUsesTheKind) {
  UL kind = W("vehicle");
  UL car = With({{kKindAtr, kind}});
  UL a = With({{kind, 103510}});
  UL other = With({{kind, 103510}});
  g90695 = 60;
  SetLit(314060, 60);
  EXPECT_EQ(Matches(a, 2), (std::vector<UL>{car, a})) << "objects of the kind, then a";
  // no object of the kind: the holders of 103510 under it
  Del(car, kKindAtr, kind);
  std::vector<UL> got = Matches(a, Objects(kind, 103510).size());
  EXPECT_EQ(got, Objects(kind, 103510));
  EXPECT_NE(std::find(got.begin(), got.end(), other), got.end());
  // below the level: the plain holders even when there is a kind
  Put(car, kKindAtr, kind);
  g90695 = 0;
  EXPECT_EQ(Matches(a, 2), Objects(kind, 103510));
}

TEST_F(RecordMatches, TheEntryFilterDropsEveryOtherObject) {
  UL list = W("entrylist");
  UL o1 = With({{colour_, red_}, {kEntries, list}});
  With({{colour_, red_}});
  UL a = With({{colour_, red_}});
  SetLit(314685, list);
  g90695 = 60;
  SetLit(314560, 60);
  EXPECT_EQ(Matches(a, 1), std::vector<UL>{o1}) << "a itself lacks the entry value and goes too";
}

TEST_F(RecordMatches, FineLevelAsksTheWidenedSelection) {
  UL w = Obj();
  StandIn widened(24790, Fills(2, {w}));
  StandIn guard(24892, 1.0);
  g90695 = 60;
  SetLit(313810, 60);
  UL a = With({{colour_, red_}});
  EXPECT_EQ(Matches(a, 2), (std::vector<UL>{w, a}));
  EXPECT_EQ(widened.Calls(), 1u);
}

TEST_F(RecordMatches, HoldersOfMatchesEachOnce) {
  UL m1 = Obj(), m2 = Obj(), h1 = Obj(), h2 = Obj(), h3 = Obj();
  Put(h1, 314794, m1);
  Put(h2, 314794, m1);
  Put(h1, 314794, m2);
  Put(h3, 316283, m2);
  UL a = Obj();
  struct {
    UL code;
    std::vector<UL> matches, want;
    const char* what;
  } const kCases[] = {
      {27312, {}, {}, "no match: b ends empty"},
      {27312, {m1, m2}, {h1, h2}, "a match held twice gives both holders once"},
      {27320, {m1, m2}, {h3}, "the twin reads 316283"},
  };
  for (const auto& k : kCases) {
    StandIn match(22735, Fills(1, k.matches));
    UL b = ListOf({W("stale")});
    Call(k.code, {(double)a, (double)b}, Becomes(b, k.want.size()));
    EXPECT_EQ(Elems(b), k.want) << k.what;
    EXPECT_EQ(match.Calls(), 1u);
  }
}

TEST_F(RecordMatches, BothLevelsTurnToTheRelatedRecords) {
  UL m = Obj(), h = Obj();
  Put(h, 314794, m);
  SetLit(317033, 4242);
  StandIn plain(22735, Fills(1, {}));
  StandIn related(29331, Fills(2, {m}));
  struct {
    double level, level2;
    UL viaRelated;
  } const kCases[] = {{50, 50, 1}, {50, 0, 0}, {0, 50, 0}};
  for (const auto& k : kCases) {
    g90695 = k.level;
    g89833 = k.level2;
    UL before = related.Calls();
    UL b = ListOf({});
    Call(27312, {(double)Obj(), (double)b}, Becomes(b, k.viaRelated));
    EXPECT_EQ(related.Calls() - before, k.viaRelated);
  }
  EXPECT_EQ(related.Args(0)[1], 4242.0);
}

class MatchPairs : public RecordMatches {
 protected:
  void SetUp() override {
    RecordMatches::SetUp();
    // round flags: a copy is kept unless the flag says drop
    SetLit(316384, 1);
    SetLit(311730, 2);
    SetLit(316898, 3);
    SetLit(317999, 0);
    SetLit(311321, 1);
    SetLit(313718, 2);
    SetLit(314297, 3);
    SetLit(310524, 0);
    SetLit(316343, 11);
    SetLit(316968, 12);
  }
  // A match pair: its head and the two triples it holds.
  static constexpr long kPair = kNewRing + 2 * kTriple;
  static std::vector<std::pair<UL, UL>> PairsOf(UL d) {
    std::vector<std::pair<UL, UL>> out;
    for (UL p : Elems(d)) out.push_back({(UL)First(p, kPairRecord), (UL)First(p, kPairMatch)});
    return out;
  }
};

TEST_F(MatchPairs, AMatchIsPairedOnceWithTheFirstRecord) {
  UL r1 = Obj(), r2 = Obj(), x = Obj(), y = Obj(), z = Obj();
  StandIn matcher(25290, [&](const std::vector<double>& a) {
    sfClearRing(a[3]);
    std::vector<UL> m = (UL)a[0] == r1 ? std::vector<UL>{x, y} : std::vector<UL>{y, z};
    for (UL v : m) sfApndVal(v, a[3]);
    return 0.0;
  });
  StandIn order(25345, 0.0);
  UL d = ListOf({W("stale")});
  Call(22681, {(double)ListOf({r1, r2}), 5, 6, (double)d}, Becomes(d, 3) + 3 * kPair);
  EXPECT_EQ(PairsOf(d), (std::vector<std::pair<UL, UL>>{{r1, x}, {r1, y}, {r2, z}}));
  EXPECT_EQ(matcher.Args(0)[1], 5.0);
  EXPECT_EQ(order.Calls(), 2u);
}

TEST_F(MatchPairs, TheCopyOfARecordWithEntriesGoesWhenNothingNamesIt) {
  UL rec = Obj();
  Put(rec, kEntries, Obj());
  UL copy = Obj(), x = Obj();
  StandIn flat(21771, (double)copy);
  StandIn del(22037, 0.0);
  StandIn order(25345, 0.0);
  struct {
    std::vector<UL> matches;
    double drop;
    bool deleted;
    const char* what;
  } const kCases[] = {
      {{x}, 3, false, "a named copy stays while the flag keeps it"},
      {{x}, 2, true, "the flag drops the copy"},
      {{}, 3, true, "a copy that no pair names goes"},
  };
  for (const auto& k : kCases) {
    SetLit(316898, k.drop);
    StandIn matcher(25290, Fills(3, k.matches));
    UL before = del.Calls();
    UL d = ListOf({});
    Call(22681, {(double)ListOf({rec}), 0, 0, (double)d}, Becomes(d, k.matches.size()) + k.matches.size() * kPair);
    EXPECT_EQ(del.Calls() - before, k.deleted ? 1u : 0u) << k.what;
    if (k.deleted) EXPECT_EQ((UL)del.Args(before)[0], copy) << k.what;
    if (!k.matches.empty()) EXPECT_EQ(PairsOf(d)[0].first, copy) << "the pair names the copy";
  }
}

TEST_F(MatchPairs, FallbackRunsOnlyWhenTheFirstPassFindsNothing) {
  UL r = Obj(), m = Obj(), pre = Obj();
  StandIn first(27312, Fills(1, {m}));
  StandIn second(27320, Fills(1, {m}));
  {
    StandIn pass(22681, Fills(3, {pre}));
    UL d = ListOf({});
    Call(27297, {(double)ListOf({r}), 11, 0, (double)d}, 1);
    EXPECT_EQ(Elems(d), std::vector<UL>{pre});
    EXPECT_EQ(first.Calls(), 0u) << "a first pass with a pair never falls back";
  }
  StandIn pass(22681, Fills(3, {}));
  struct {
    double mode;
    UL firstCalls, secondCalls;
    size_t pairs;
  } const kCases[] = {{11, 1, 0, 1}, {12, 0, 1, 1}, {13, 0, 0, 0}};
  for (const auto& k : kCases) {
    UL f0 = first.Calls(), s0 = second.Calls();
    UL d = ListOf({});
    Call(27297, {(double)ListOf({r}), k.mode, 0, (double)d}, Becomes(d, k.pairs) + k.pairs * kPair);
    EXPECT_EQ(first.Calls() - f0, k.firstCalls);
    EXPECT_EQ(second.Calls() - s0, k.secondCalls);
    if (k.pairs) EXPECT_EQ(PairsOf(d), (std::vector<std::pair<UL, UL>>{{r, m}}));
  }
}

TEST_F(MatchPairs, FrontEndFallsBackOnTheRecordLists) {
  SetLit(313983, 21);
  SetLit(314663, 31);
  SetLit(314983, 32);
  SetLit(315394, 33);
  UL a = Obj(), hit = Obj();
  UL f = ListOf({W("stale")});
  {
    StandIn front(22688, [&](const std::vector<double>& v) {
      EXPECT_TRUE(Elems((UL)v[5]).empty()) << "f is emptied before the front matcher";
      sfApndVal(hit, v[4]);
      return 77.0;
    });
    StandIn lists(22664, 88.0);
    UL e = ListOf({});
    EXPECT_EQ(Call(27305, {(double)a, 21, 0, 0, (double)e, (double)f}, 1 - 1), 77.0);
    EXPECT_EQ(lists.Calls(), 0u);
  }
  StandIn front(22688, 77.0);
  StandIn lists(22664, 88.0);
  for (double sel : {21.0, 22.0}) {
    UL e = ListOf({});
    EXPECT_EQ(Call(27305, {(double)a, sel, 0, 0, (double)e, (double)ListOf({})}), 88.0);
  }
  EXPECT_EQ(lists.Args(0)[0], 111894.0);
  EXPECT_EQ(lists.Args(0)[2], 31.0);
  EXPECT_EQ(lists.Args(1)[2], 32.0);
  EXPECT_EQ(lists.Args(1)[3], 33.0);
}

}  // namespace record_matches_test
