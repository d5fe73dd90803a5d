// Record scoring and selection: every record of one ring matched in another,
// candidates narrowed in place by score, two records scored through their
// derived copies, the answer table of a subject, and the records of a fixed
// list by bound.
#include <map>

#include "record_section_fixture.h"

namespace record_scoring_test {

constexpr UL kEntries = 108930, kKind = 108574, kSubject = 135140;

class RecordScoring : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kKind, kSubject, 212789, 181023, 207831, 207916, 208031, 108804, 94702});
    SetLit(10289, 1);
  }
};

TEST_F(RecordScoring, EveryRecordHasAMatch) {
  SetLit(211953, 0);
  SetLit(211963, 0);  // no kind ring
  SetLit(211973, 0);
  SetLit(211978, 0);
  SetLit(211983, 5);
  SetLit(211988, 1);
  SetLit(211993, 0);
  SetLit(212011, 0);
  SetLit(212025, 3);
  const std::vector<double> s = PlantSentinels({211958, 211968, 211998, 212031});
  UL x1 = Obj(), x2 = Obj(), y1 = Obj(), y2 = Obj(), K = ListOf({W("k")});
  std::map<std::pair<double, double>, double> score = {{{x1, y1}, 2}, {{x1, y2}, 5}, {{x2, y1}, 6}, {{x2, y2}, 9}};
  StandIn scorer(23355, [&](const std::vector<double>& a) { return score[{a[0], a[1]}]; });
  UL B = ListOf({y1, y2});
  EXPECT_EQ(Call(23538, {(double)ListOf({x1, x2}), (double)B, 0}), s[0]);
  EXPECT_EQ(oifret, CodeOf(s[0]));
  EXPECT_EQ(scorer.Calls(), 3u) << "x2 stops at its first match";
  score[{x1, y2}] = 4.5;
  EXPECT_EQ(Call(23538, {(double)ListOf({x1, x2}), (double)B, 0}), s[2]) << "x1 has no match";
  EXPECT_EQ(Call(23538, {(double)ListOf({}), (double)B, 0}), s[3]) << "an empty ring: the count decides";
  EXPECT_EQ(oifret, 3u);
  // with a kind ring: a record of another kind takes no part
  StandIn kinds(23556, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    sfApndVal(a[0], a[1]);
    return a[1];
  });
  StandIn share(23458, [&](const std::vector<double>& a) { return Elems(CodeOf(a[0])) == std::vector<UL>{x1} ? 1.0 : 0.0; });
  // x1 takes part and has no match; x2 is of another kind
  EXPECT_EQ(Call(23538, {(double)ListOf({x2, x1}), (double)B, (double)K}), s[2]) << "the last failure decides";
  EXPECT_EQ(Call(23538, {(double)ListOf({x1, x2}), (double)B, (double)K}), s[1]) << "the last failure decides";
  EXPECT_EQ(Call(23538, {(double)ListOf({x2}), (double)B, (double)K}), s[3]) << "none took part";
  EXPECT_EQ(share.Args(0)[1], (double)K);
}

TEST_F(RecordScoring, CandidatesNarrowedInPlace) {
  SetLit(212716, 0);
  SetLit(212048, 4);
  SetLit(208890, 5);
  const std::vector<double> s = PlantSentinels({209765, 210390});
  UL o1 = Obj(), o2 = Obj(), o3 = Obj(), o4 = Obj(), b = Obj();
  UL r1 = Obj(), r2 = Obj(), r4 = Obj();
  Put(o1, 212789, r1);
  Put(o2, 212789, r2);
  Put(o4, 212789, r4);
  std::map<double, double> score = {{r1, 5}, {r2, 4.9}, {r4, 8}};
  StandIn scorer(23355, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[1], (double)b);
    EXPECT_EQ(a[2], 4);
    return score[a[0]];
  });
  UL A = ListOf({o1, o2, o3, o4});
  EXPECT_EQ(Call(23862, {(double)A, (double)b}, -2), s[1]);
  EXPECT_EQ(Elems(A), (std::vector<UL>{o1, o4}));
  EXPECT_EQ(scorer.Calls(), 3u) << "an object without a record is not scored";
  score[r1] = score[r4] = 0;
  EXPECT_EQ(Call(23862, {(double)A, (double)b}, -2), s[0]);
  EXPECT_TRUE(Elems(A).empty());
  EXPECT_EQ(Call(23862, {(double)A, (double)b}), s[0]) << "an empty ring";
}

TEST_F(RecordScoring, ScoreThroughDerivedCopies) {
  SetLit(208593, 0);
  SetLit(208643, 0);
  SetLit(208713, 6);
  UL a = Obj(), b = Obj(), ca = Obj(), cb = Obj();
  Put(a, kEntries, Obj());
  StandIn derive(21771, [&](const std::vector<double>& x) { return x[0] == a ? (double)ca : (double)cb; });
  StandIn del(22037, 0.0);
  StandIn scorer(23355, 42.0);
  EXPECT_EQ(Call(23925, {(double)a, (double)b, 0}), 42);
  ASSERT_EQ(scorer.Calls(), 1u);
  EXPECT_EQ(scorer.Args(0), (std::vector<double>{(double)ca, (double)b, 6}));
  ASSERT_EQ(del.Calls(), 1u) << "only the copy is deleted";
  EXPECT_EQ(del.Args(0)[0], (double)ca);
  Put(b, kEntries, Obj());
  Call(23925, {(double)b, (double)a, 0});
  EXPECT_EQ(scorer.Args(1), (std::vector<double>{(double)cb, (double)ca, 6}));
  EXPECT_EQ(del.Calls(), 3u);
}

TEST_F(RecordScoring, AnswerTableOfASubject) {
  SetLit(207960, 8);
  const UL subject = W("subject"), k1 = W("k1"), k2 = W("k2"), d1 = Obj(), yes = W("yes");
  StandIn derive(21756, (double)d1);
  StandIn evaluate(21647, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[1], 8);
    EXPECT_EQ(a[2], 94702);
    return a[0] == d1 ? (double)yes : 0.0;
  });
  StandIn del(22037, 0.0);
  // The question records stay here only because the deleting word is a
  // stand-in: the table (its head and two triples), then per kind a triple
  // of the table and a question record with two triples.
  const long table = kNewRing + 2 * kTriple, perKind = kTriple + kNewRing + 2 * kTriple;
  double n = Call(23827, {(double)subject, (double)ListOf({})}, table);
  EXPECT_EQ(First(n, kKind), 181023u);
  EXPECT_EQ(First(n, kSubject), subject);
  EXPECT_EQ(del.Calls(), 0u);
  n = Call(23827, {(double)subject, (double)ListOf({k2})}, table + perKind);
  EXPECT_EQ(First(n, k2), yes);
  // the same answer under a second kind: the table already links to it, so
  // that value costs its value cell alone
  n = Call(23827, {(double)subject, (double)ListOf({k1, k2})}, table + 2 * perKind - 1);
  EXPECT_EQ(First(n, k1), yes);
  EXPECT_EQ(First(n, k2), yes);
  ASSERT_EQ(del.Calls(), 6u) << "each derived copy, then each question record";
  EXPECT_EQ(del.Args(2)[0], (double)d1);
  const double m = del.Args(3)[0];
  EXPECT_EQ(First(m, kSubject), subject);
  EXPECT_EQ(First(m, kKind), k1);
}

TEST_F(RecordScoring, RecordsOfTheFixedListByBound) {
  SetLit(207946, 0);
  SetLit(208041, 0);
  sfDeclNumAtr(108804);
  UL e1 = Obj(), e2 = Obj(), e3 = Obj(), e4 = Obj(), v1 = Obj(), v4 = Obj();
  for (UL e : {e1, e2, e3, e4}) Put(207831, 207916, e);
  Put(e1, 208031, v1);
  Put(e3, 208031, v1);
  Put(e4, 208031, v4);
  PutNum(e1, 108804, 5);
  PutNum(e2, 108804, 9);
  PutNum(e3, 108804, 7);
  PutNum(e4, 108804, 2);
  UL b = ListOf({W("stale")});
  EXPECT_EQ(Call(24099, {4, (double)b}, 1), 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{v1, v1})) << "once for each element that carries it";
  EXPECT_EQ(Call(24099, {2, (double)b}, 1), 3);
  EXPECT_EQ(Call(24099, {10, (double)b}, -3), 0);
}

}  // namespace record_scoring_test
