// The attribute list of the proofs, the object of a record's matching
// record, and the classification entry: candidates proven for one record or
// for each record of a ring in turn.
#include <map>
#include <memory>
#include <set>

#include "compiled/link_closures/triple_rings.h"
#include "triple_checks.h"

namespace candidate_selection_test {

TEST_F(TripleTest, AttributeListInPairs) {
  const std::vector<double> s = PlantSentinels({235844, 236219});
  SetLit(235969, 0);  // no first attribute
  SetLit(236094, 0);  // no second attribute
  const UL p = W("ap"), l1 = W("al1"), l2 = W("al2"), l3 = W("al3");
  Put(p, 198817, l1);
  Put(p, 198817, l2);
  Put(p, 198817, l3);
  Put(l1, 198827, W("ax1"));
  Put(l1, 198856, W("ay1"));
  Put(l2, 198827, W("ax2"));  // no second attribute: left out
  Put(l3, 198827, W("ax3"));
  Put(l3, 198856, W("ay3"));
  UL A = ListOf({99});
  EXPECT_EQ(Call(23580, {(double)p, (double)A}, 3), s[1]);
  EXPECT_EQ(Elems(A), Ws({"ax1", "ay1", "ax3", "ay3"}));
  EXPECT_EQ(Call(23580, {(double)W("aempty"), (double)A}, -4), s[0]) << "no attribute list";
  EXPECT_TRUE(Elems(A).empty());
}

TEST_F(TripleTest, ObjectOfTheMatchingRecord) {
  const std::vector<double> s = PlantSentinels({234701, 236088});
  const UL none = W("qnone"), noMatch = W("knone");
  SetLit(237432, none);
  SetLit(228932, noMatch);
  const UL q = W("q"), k = W("k"), carrier = W("carrier"), lone = W("lone"), k2 = W("k2");
  Put(carrier, 198811, k);
  std::map<UL, UL> matching{{q, k}, {lone, k2}};
  StandIn match(23491, [&](const std::vector<double>& a) {
    auto it = matching.find((UL)a[0]);
    return it == matching.end() ? (double)noMatch : (double)it->second;
  });
  struct {
    UL q;
    double want;
  } const kCases[] = {{none, s[0]}, {W("other"), s[1]}, {q, (double)carrier}, {lone, 0}};
  for (const auto& c : kCases) EXPECT_EQ(Call(23290, {(double)c.q}), c.want) << c.q;
}

// The classification entry with its collaborators scripted: the matching
// record, the records of each candidate (with a number cell per record that
// the entry frees), the proofs and the candidates of a record.
class Classification : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
    res = PlantSentinels({234226, 237377, 236121, 231478, 236300, 235195, 236540, 236301});
    SetLit(236720, kNoList);
    SetLit(235850, 0);  // no owner of an attribute list
    SetLit(233159, W("qnone"));
    SetLit(236590, W("knone"));
    SetLit(235965, kProven);
    SetLit(235787, kProven);
    SetLit(235263, 1);  // one candidate left
    SetLit(237396, 1);
    SetLit(235253, 1);  // the first record
    SetLit(237398, 0);  // no entry list
    SetLit(235873, 0);
    SetLit(236514, 0);  // q asks for no narrowing
    SetLit(235088, 0);
    for (UL c : {235837u, 235840u, 237394u, 234853u}) SetLit(c, 9);
    SetLit(237366, kNoList);  // no list: the proof gets the literal
    SetLit(226923, kNoList);
    SetLit(236462, 61);
    SetLit(229399, 62);
    q = W("q");
    k = W("k");
    match = std::make_unique<StandIn>(23491, [this](const std::vector<double>& a) {
      return a[0] == (double)q ? (double)k : (double)W("knone");
    });
    records = std::make_unique<StandIn>(22664, [this](const std::vector<double>& a) {
      sfClearRing(a[4]);
      sfClearRing(a[5]);
      for (UL r : recordsOf[(UL)a[1]]) {
        sfApndVal(r, a[4]);
        sfApndNum(1, a[5]);
      }
      return 0.0;
    });
    proof = std::make_unique<StandIn>(23702, [this](const std::vector<double>& a) {
      restrictions.push_back(a[2]);
      UL first = Elems((UL)a[0]).at(0);
      return provable.count(first) ? kProven : 0.0;
    });
    filter = std::make_unique<StandIn>(22941, 0.0);
  }
  double Classify(UL R, UL K, double p, double qq, UL out, long kept) {
    return Call(22695, {7, (double)R, (double)K, p, qq, (double)out}, kept);
  }
  static constexpr double kNoList = 501, kProven = 502;
  UL q = 0, k = 0;
  std::map<UL, std::vector<UL>> recordsOf;
  std::set<UL> provable;
  std::vector<double> res, restrictions;
  std::unique_ptr<StandIn> match, records, proof, filter;
};

TEST_F(Classification, EarlyExitsForOneRecord) {
  UL out = ListOf({W("stale")});
  oifret = 9;
  EXPECT_EQ(Classify(ListOf({}), ListOf({}), 0, W("qnone"), out, -1), res[0]);
  EXPECT_EQ(oifret, (UL)res[1]);
  EXPECT_TRUE(Elems(out).empty());
  EXPECT_EQ(Classify(ListOf({}), ListOf({}), 0, W("unmatched"), out, 0), res[2]);
  EXPECT_EQ(oifret, (UL)res[3]);
  EXPECT_EQ(filter->Calls(), 0u);
}

TEST_F(Classification, CandidatesOfTheMatchingRecord) {
  const UL c1 = W("c1"), c2 = W("c2"), c3 = W("c3"), e1 = W("e1"), e2 = W("e2");
  for (UL c : {c1, c2, c3}) Put(c, 162909, k);
  recordsOf[c1] = {e1};
  recordsOf[c2] = {e2};  // c3 has no records: no proof
  provable = {e2};
  UL K = ListOf({W("known")}), out = ListOf({});
  EXPECT_EQ(Classify(ListOf({}), K, 0, q, out, 1), res[4]);
  EXPECT_EQ(oifret, (UL)res[5]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{c2}));
  EXPECT_EQ(proof->Calls(), 2u);
  EXPECT_EQ(restrictions[0], 61.0) << "without attribute list the literal restriction";
  EXPECT_EQ(filter->Args(0)[1], 7.0);
  EXPECT_EQ(filter->Args(0)[2], (double)k) << "the reference record is the matching record";

  // two proven: the other answer
  provable = {e1, e2};
  EXPECT_EQ(Classify(ListOf({}), K, 0, q, out, 1), res[6]);
  EXPECT_EQ(oifret, (UL)res[7]);
}

TEST_F(Classification, AttributeListHandedToTheProofs) {
  SetLit(235969, 0);
  SetLit(236094, 0);
  SetLit(235844, 77);  // the list mode of an owner without list
  const UL p = W("owner"), l = W("list"), c1 = W("ac1"), e1 = W("ae1");
  Put(p, 198817, l);
  Put(l, 198827, W("atr1"));
  Put(l, 198856, W("atr2"));
  Put(c1, 162909, k);
  recordsOf[c1] = {e1};
  std::vector<UL> handed;
  proof.reset();
  proof = std::make_unique<StandIn>(23702, [&](const std::vector<double>& a) {
    handed = Elems((UL)a[2]);
    return 0.0;
  });
  UL out = ListOf({});
  Classify(ListOf({}), ListOf({}), p, q, out, 0);
  EXPECT_EQ(handed, Ws({"atr1", "atr2"})) << "the attribute list, not the literal";
}

TEST_F(Classification, EachRecordKeepsOnlyWhatTheEarlierAccepted) {
  const UL r1 = W("r1"), r2 = W("r2"), r3 = W("r3");
  const UL c1 = W("c1"), c2 = W("c2"), c3 = W("c3");
  std::map<UL, std::vector<UL>> candidatesOf{{r1, {c1, c2}}, {r2, {c2, c3, c1}}, {r3, {c3, c2}}};
  UL current = 0;
  StandIn collect(25290, [&](const std::vector<double>& a) {
    current = (UL)a[0];
    sfClearRing(a[3]);
    for (UL c : candidatesOf[current]) sfApndVal(c, a[3]);
    return 0.0;
  });
  for (UL c : {c1, c2, c3}) recordsOf[c] = {c};
  // r2 refuses c1: c1's proof fails for it only
  proof.reset();
  proof = std::make_unique<StandIn>(23702, [&](const std::vector<double>& a) {
    UL e = Elems((UL)a[0]).at(0);
    return current == r2 && e == c1 ? 0.0 : kProven;
  });
  UL out = ListOf({});
  Classify(ListOf({r1, r2, r3}), ListOf({}), 0, 0, out, 1);
  EXPECT_EQ(Elems(out), (std::vector<UL>{c2})) << "c1 dropped by r2 does not come back; c3 never in r1's";
  EXPECT_EQ(filter->Args(0)[2], (double)r1) << "the reference record is R's first";
}

TEST_F(Classification, FlatCopiesAndNarrowingByQ) {
  const UL r1 = W("fr1"), copy = W("fcopy"), c1 = W("fc1"), c2 = W("fc2");
  Put(r1, 108930, W("fentry"));
  StandIn flat(21771, (double)copy);
  StandIn deleted(22037, 0.0);
  StandIn collect(25290, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)copy) << "a record with entries is classified through its flat copy";
    sfClearRing(a[3]);
    for (UL c : {c1, c2}) sfApndVal(c, a[3]);
    return 0.0;
  });
  Put(c2, 162909, k);  // only c2 is a candidate of q's matching record
  recordsOf[c1] = {c1};
  recordsOf[c2] = {c2};
  provable = {c1, c2};
  UL out = ListOf({});
  EXPECT_EQ(Classify(ListOf({r1}), ListOf({}), 0, q, out, 1), res[4]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{c2}));
  ASSERT_EQ(deleted.Calls(), 1u);
  EXPECT_EQ(deleted.Args(0)[0], (double)copy);

  // a record without entries is never deleted
  const UL bare = W("fbare");
  StandIn collectBare(25290, 0.0);
  Classify(ListOf({bare}), ListOf({}), 0, 0, out, -1);
  EXPECT_EQ(deleted.Calls(), 1u);
}

}  // namespace candidate_selection_test
