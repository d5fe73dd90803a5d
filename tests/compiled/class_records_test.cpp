// Derived class records, the member lists of an object and the two-pass
// evaluation of a step list.
#include <vector>

#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace class_records_test {

constexpr UL kClass = 143153, kMembers = 142858, kSubject = 135140, kHolder = 184659;
constexpr UL kState = 171513, kOpen = 171888, kMarked = 171855, kKindOf = 171958, kOutcome = 108818;

class ClassRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kClass, kMembers, kSubject, kHolder, 185720, 186295, kState, kOpen, kMarked, kKindOf, kOutcome,
           142580, 172008, 171965, 223511, 199043});
    g90695 = g89833 = 0;
  }
  void TearDown() override {
    g90695 = g89833 = 0;
    RecordSection::TearDown();
  }
  // Stand-ins of the helpers whose output is only traced.
  void Quiet() {
    quiet.emplace_back(std::make_unique<StandIn>(25150, 0.0));
    quiet.emplace_back(std::make_unique<StandIn>(25018, 0.0));
    quiet.emplace_back(std::make_unique<StandIn>(25011, 0.0));
    quiet.emplace_back(std::make_unique<StandIn>(22812, 0.0));
    quiet.emplace_back(std::make_unique<StandIn>(23212, 0.0));
    quiet.emplace_back(std::make_unique<StandIn>(22818, 0.0));
  }
  std::vector<std::unique_ptr<StandIn>> quiet;
};

TEST_F(ClassRecords, SharedPairsBecomeMembersOfOneDerivedClass) {
  std::vector<double> s = PlantSentinels({382953, 383788, 383008, 383113});
  for (UL c : {382983u, 383043u, 383468u, 383503u}) SetLit(c, 0);
  SetLit(383753, 2);
  SetLit(383938, 50);
  // the first-subject literals disagree: the class record is still made at
  // the first subject that qualifies, and only there
  SetLit(383223, 1);
  SetLit(383963, 2);
  SetLit(384133, 3);
  Quiet();
  UL a = W("a"), b = W("b"), ka = W("ka"), kb = W("kb"), x1 = W("x1"), x2 = W("x2"), x3 = W("x3");
  Put(a, kClass, ka);
  Put(b, kClass, kb);
  StandIn subjects(22539, [=](const std::vector<double>& v) {
    for (UL x : {x1, x2, x3}) AppendToRing(x, CodeOf(v[1]));
    return 0.0;
  });
  StandIn member(22441, [](const std::vector<double>& v) { return v[0]; });
  StandIn pairs(22449, 0.0);
  StandIn filter(24737, 0.0);
  // x1 and x3 share two cells, x2 one
  int calls = 0;
  UL colour = W("colour"), red = W("red");
  StandIn shared2(22456, [&](const std::vector<double>& v) {
    UL c = CodeOf(v[2]);
    ClearRing(c);
    AppendToRing(colour, c);
    if (++calls != 2) AppendToRing(red, c);
    return 0.0;
  });
  StandIn store(22463, 0.0);
  // holder and class record, their two links; two members with their
  // subjects, under the class record
  long kept = 2 * kNewRing + 2 * kTriple + 2 * (kNewRing + kTriple) + kTriple + kVal;
  EXPECT_EQ(Checked([&] { return sf22530(a, b); }, kept), s[1]);
  std::vector<UL> holders = ValuesOf(b, kHolder);
  ASSERT_EQ(holders.size(), 1u);
  UL k = CodeOf(First(holders[0], kClass));
  std::vector<UL> members = ValuesOf(k, kMembers);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_TRUE(Holds(members[0], kSubject, x1));
  EXPECT_TRUE(Holds(members[1], kSubject, x3));
  // no subject shares enough: the plain answer and no holder
  StandIn few(22456, 0.0);
  UL b2 = W("b2");
  Put(b2, kClass, kb);
  EXPECT_EQ(Checked([&] { return sf22530(a, b2); }), s[0]);
  EXPECT_TRUE(ValuesOf(b2, kHolder).empty());
  // no class record of a
  EXPECT_EQ(Checked([&] { return sf22530(W("plain"), b); }), s[2]);
}

TEST_F(ClassRecords, MemberListsStopWithoutAPartner) {
  SetLit(381742, 0);
  Quiet();
  UL a = W("a"), x = W("x");
  UL b = ListOf({x}), c = ListOf({x}), d = ListOf({x});
  EXPECT_EQ(Checked([&] { return sf22521(a, b, c, d); }, -3), 0.0);
  EXPECT_TRUE(Elems(b).empty() && Elems(c).empty() && Elems(d).empty());
}

TEST_F(ClassRecords, StepListMarksMiddlesAndEvaluatesOpenSteps) {
  std::vector<double> s = PlantSentinels({391256, 391276, 391531, 391533, 391339, 391369});
  for (UL c : {391241u, 391246u, 391251u, 391266u, 391281u, 391394u}) SetLit(c, 0);
  SetLit(391339, 0);  // a pair step without a class record
  SetLit(391522, 5);  // the chain-end exit of a word step
  g90695 = 5;
  Quiet();
  UL list = W("list"), p1 = W("p1"), m = W("m"), w1 = W("w1"), p2 = W("p2"), word = W("word");
  std::vector<std::pair<UL, UL>> steps = {{p1, 172008}, {m, 171965}, {w1, 223511}, {p2, 172008}};
  for (auto [x, k] : steps) {
    Put(list, 142580, x);
    Put(x, kKindOf, k);
    Put(x, kState, kOpen);
  }
  Put(w1, 186295, word);  // a word step without a target (185720)
  StandIn differ(22503, 1.0);
  StandIn derive(22530, 0.0);
  StandIn end(18557, s[2]);
  // kept: two outcomes (literals past the store, without back-links); gone:
  // the word of the closed word step
  Checked([&] { return sf22562(list); }, 2 * (kTriple - 1) - kTriple);
  // the first pass marks only the middle step; first and last stay open
  EXPECT_EQ(differ.Calls(), 1u);
  EXPECT_EQ(differ.Args(0), (std::vector<double>{p1, m, w1}));
  EXPECT_TRUE(Holds(m, kState, kMarked));
  // a pair step that is first; a pair step without a class record
  EXPECT_EQ(First(p1, kOutcome), s[1]);
  EXPECT_EQ(First(p2, kOutcome), s[5]);
  EXPECT_TRUE(Holds(p1, kState, kState));
  // the word step leaves through the chain-end exit: closed, its word
  // removed, and no outcome written anywhere without a target
  EXPECT_TRUE(Holds(w1, kState, kState));
  EXPECT_TRUE(ValuesOf(w1, 186295).empty());
  EXPECT_TRUE(ValuesOf(w1, kOutcome).empty());
  EXPECT_TRUE(ValuesOf(0, kOutcome).empty());
}

}  // namespace class_records_test
