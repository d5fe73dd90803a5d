// Candidate subject records for the subjects of an object: the three
// proposal words, the definitions related to a subject or held by its
// relatives, and the removal of a record from the registry.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace candidate_subjects_test {

class CandidateSubjects : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    sfDeclNumAtr(108804);
    Words({108596, 135140, 135113, 108128, 367758, 341242, 322989, 366566, 323171, 308239, 98266, 208031, 108804,
           207831, 207916, 362473, 1901601, 1901602, 1901603, 1901604, 1901605, 1901606});
    g90201 = g90229 = g90237 = g90695 = 0;
    for (UL c : {365091u, 365216u, 365741u, 359850u, 365566u, 366041u, 364382u, 347518u, 359162u, 351608u})
      SetLit(c, 5);
  }
  void TearDown() override {
    g90201 = g90229 = g90237 = g90695 = 0;
    RecordSection::TearDown();
  }
  // The subjects of an object, as sf22989 lists them.
  static StandIn::Script Lists(std::vector<UL> vals) {
    return [vals](const std::vector<double>& a) {
      sfClearRing(a[1]);
      for (UL v : vals) sfApndVal(v, a[1]);
      return 0.0;
    };
  }
  // The same for a word that fills its argument k.
  static StandIn::Script ListsAt(size_t k, std::vector<UL> vals) {
    return [k, vals](const std::vector<double>& a) {
      sfClearRing(a[k]);
      for (UL v : vals) sfApndVal(v, a[k]);
      return 0.0;
    };
  }
  static double Never(const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  }
};

TEST_F(CandidateSubjects, ProposalsWithANodeEach) {
  g90229 = 1901605;
  StandIn subjects(22989, Lists({1901601, 1901602})), defs(27647, Lists({1901603, 1901604}));
  StandIn used(27727, [](const std::vector<double>& a) {
    oifret = a[0] == 1901602 && a[1] == 1901604;  // this definition already applies to 1901602
    return 0.0;
  });
  StandIn skip(28846, Never), mark(28956, Never), pairs(27672, Lists({1901606})), pairRec(27921, 0.0);
  StandIn node(27852, [](const std::vector<double>&) { return (double)Obj(); });
  StandIn after(19567, 0.0);
  UL b = PlantRing(901100), c = PlantRing(901101);
  // three proposals: a record with three values, and a node with its value
  const long each = kNewRing + 3 * kTriple + 1 + 1 + 1 + kTriple;
  Checked([&] { return sf27636(1901600, b, c); }, 3 * each);
  std::vector<UL> recs = Elems(b), nodes = Elems(c);
  ASSERT_EQ(recs.size(), 3u);
  ASSERT_EQ(nodes.size(), 3u);
  std::vector<std::pair<UL, UL>> want = {{1901601, 1901603}, {1901601, 1901604}, {1901602, 1901603}};
  for (size_t k = 0; k < 3; k++) {
    EXPECT_EQ(First(recs[k], 135140), want[k].first);
    EXPECT_EQ(First(recs[k], 108596), want[k].second);
    EXPECT_EQ(First(recs[k], 135113), 1901605);
    EXPECT_EQ(First(nodes[k], 367758), want[k].second);
  }
  EXPECT_EQ(after.Calls(), 2u);
  EXPECT_EQ(after.Args(1)[0], 1901602);
  // above the pass-over level only the current subject gets proposals
  g90695 = 5;
  g90237 = 1901602;
  StandIn borrow(28817, [](const std::vector<double>&) {
    double old = g90229;
    g90229 = 1901606;  // the part of the definition, for this store only
    return old;
  });
  Checked([&] { return sf27636(1901600, b, c); }, -6 + each);
  ASSERT_EQ(Elems(b).size(), 1u);
  EXPECT_EQ(First(Elems(b)[0], 135113), 1901606);
  EXPECT_EQ(g90229, 1901605);
  // an object without subjects: two empty rings
  StandIn none(22989, Lists({}));
  Checked([&] { return sf27636(1901600, b, c); }, -2);
  EXPECT_TRUE(Elems(b).empty());
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(CandidateSubjects, LookupNodesPairedInStep) {
  g90229 = 1901605;
  StandIn subjects(22989, Lists({1901601}));
  UL n1 = Obj(), n2 = Obj(), n3 = Obj();
  StandIn lookup(27863, [&](const std::vector<double>& a) {
    for (UL v : {1901603u, 1901604u, 1901606u}) sfApndVal(v, a[1]);
    for (UL v : {n1, n2, n3}) sfApndVal(v, a[2]);
    return 0.0;
  });
  StandIn used(27727, [](const std::vector<double>& a) {
    oifret = a[1] == 1901603;
    return 0.0;
  });
  StandIn skip(28846, Never), mark(28956, Never), after(19567, 0.0);
  UL b = PlantRing(901110), c = PlantRing(901111);
  Checked([&] { return sf27873(1901600, b, c); }, 2 * (kNewRing + 3 * kTriple + 1 + 1));
  EXPECT_EQ(Elems(c), (std::vector<UL>{n2, n3}));
}

TEST_F(CandidateSubjects, RobotPartsProposedFirst) {
  SetLit(358392, 9), SetLit(341593, 9), SetLit(352158, 9), SetLit(359844, 9), SetLit(334094, 9);
  g90229 = 1901605;
  StandIn subjects(22989, Lists({})), parts(24208, Lists({1901601, 1901602}));
  StandIn rel(27790, ListsAt(2, {1901603}));
  UL b = PlantRing(901120), c = PlantRing(901121);
  Checked([&] { return sf27826(1901600, b, c); }, 2 * (kNewRing + 3 * kTriple + 1 + 1));
  EXPECT_EQ(Elems(c), (std::vector<UL>{94702, 94702}));
  for (UL r : Elems(b)) {
    EXPECT_EQ(First(r, 135140), 362473);
    EXPECT_EQ(First(r, 108596), 1901603);
    EXPECT_EQ(First(r, 135113), 1901605);
  }
}

TEST_F(CandidateSubjects, DefinitionsOfRelativesAndOwnedObjects) {
  SetLit(366121, 1), SetLit(366211, 5), SetLit(366236, 0), SetLit(366281, 0);
  UL a = Obj(), below = Obj(), owned = Obj(), rec = Obj();
  Put(below, 98266, a);
  Put(a, 366566, 1901603);
  Put(below, 366566, 1901603);
  Put(below, 366566, 1901604);
  Put(a, 323171, rec);
  Put(owned, 308239, a);
  UL c = PlantRing(901130);
  Checked([&] { return sf27790(a, 1, c); }, 2);
  EXPECT_EQ(Elems(c), (std::vector<UL>{1901603, 1901604}));
  Checked([&] { return sf27790(a, 2, c); });
  EXPECT_EQ(Elems(c), (std::vector<UL>{rec, owned}));
  g90695 = 5;
  Checked([&] { return sf27790(a, 2, c); }, -2);
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(CandidateSubjects, RecordTakenOutOfTheRegistry) {
  SetLit(365622, 0);
  UL r = Obj(), bare = Obj();
  Put(207831, 207916, r);
  Put(207831, 207916, bare);
  Put(r, 208031, 1901601);
  PutNum(r, 108804, 4);
  Checked([&] { return sf28387(bare); });
  EXPECT_EQ(ValuesOf(207831, 207916), (std::vector<UL>{r, bare}));
  // its entry, its data and its place go; the emptied record is freed
  Checked([&] { return sf28387(r); }, -(1 + kNumAtr + kNumVal + kTriple + kVal));
  EXPECT_EQ(ValuesOf(207831, 207916), (std::vector<UL>{bare}));
  EXPECT_TRUE(Freed(r));
}

}  // namespace candidate_subjects_test
