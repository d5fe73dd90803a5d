// The goal-triple prover: goals supported by facts or by the sub-goals of
// their definitions, the visited goals, a definition that leads back to its
// own goal, the verdicts, and the relation test of two subjects.
#include <map>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace goal_prover_test {

using Triple = std::vector<UL>;

class GoalProver : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({89888, 1900801, 1900802, 1900803, 1900804, 1900805, 1900806, 1900811, 1900812, 1900813, 1900821, 1900822});
    SetLit(10289, 1);
    // sf29124 and sf29402: the flags and the counters
    SetLit(373078, 1), SetLit(371211, 0), SetLit(370929, 1000), SetLit(371390, 99);
    SetLit(370623, 2), SetLit(372106, 1), SetLit(372256, 3), SetLit(372406, 3);
    SetLit(369097, 1), SetLit(373188, 0), SetLit(373193, 0), SetLit(373198, 1000), SetLit(373215, 99);
    SetLit(373224, 2), SetLit(373229, 0), SetLit(373234, 3), SetLit(373239, 3);
    // sf29111
    SetLit(373749, 55), SetLit(373754, 1), SetLit(373759, 2);
    SetLit(373764, 61), SetLit(373769, 0), SetLit(373793, 7000101);
    SetLit(373813, 62), SetLit(373820, 0), SetLit(373825, 7000102);
    SetLit(373858, 20), SetLit(373865, 0), SetLit(373870, 0), SetLit(373885, 21);
    SetLit(373898, 0), SetLit(373907, 1000), SetLit(373914, 30), SetLit(373924, 22);
    SetLit(373937, 23), SetLit(373948, 55), SetLit(373958, 31), SetLit(373981, 32), SetLit(373992, 33);
    SetLit(374001, 31), SetLit(374006, 24), SetLit(374020, 1), SetLit(374025, 31), SetLit(374030, 25);
    SetLit(373993, 24), SetLit(373968, 0), SetLit(373999, 7000103);
    SetLit(373989, 0.5), SetLit(373975, 1), SetLit(373967, 7000104);
    SetLit(373954, 0), SetLit(373943, 7000105), SetLit(378424, 1);
    facts.clear();
    subs.clear();
    defined.clear();
  }
  // The neighbours as their Parts state them: exact triple match, relations
  // with a definition, and the sub-goals of a goal.
  static std::vector<Triple> Triples(UL r) {
    std::vector<UL> e = Elems(r);
    std::vector<Triple> t;
    for (size_t i = 0; i + 2 < e.size(); i += 3) t.push_back({e[i], e[i + 1], e[i + 2]});
    return t;
  }
  static void Append(const std::vector<Triple>& ts, double ring) {
    for (const Triple& t : ts)
      for (UL x : t) sfApndVal(x, ring);
  }
  std::vector<Triple> facts;
  std::map<Triple, std::vector<Triple>> subs;
  std::vector<UL> defined;
  struct Neighbours {
    StandIn match, def, sub;
    explicit Neighbours(GoalProver* g)
        : match(23417,
                [](const std::vector<double>& a) {
                  Triple want{CodeOf(a[0]), CodeOf(a[1]), CodeOf(a[2])};
                  bool hit = false;
                  for (const Triple& t : Triples(CodeOf(a[3]))) hit = hit || t == want;
                  oifret = hit;
                  return (double)hit;
                }),
          def(23679,
              [g](const std::vector<double>& a) {
                bool d = false;
                for (UL p : g->defined) d = d || p == CodeOf(a[0]);
                oifret = d;
                return (double)d;
              }),
          sub(23653, [g](const std::vector<double>& a) {
            sfClearRing(a[3]);
            auto it = g->subs.find({CodeOf(a[0]), CodeOf(a[1]), CodeOf(a[2])});
            if (it != g->subs.end()) Append(it->second, a[3]);
            return 0.0;
          }) {}
  };
};

TEST_F(GoalProver, SubGoalsSupportedByFactsAndByTheVisitedRing) {
  Neighbours n(this);
  defined = {1900802, 1900803};
  subs[{1900801, 1900802, 1900811}] = {{1900801, 1900803, 1900812}, {1900801, 1900804, 1900813}};
  subs[{1900801, 1900803, 1900812}] = {{1900801, 1900804, 1900813}};
  UL facts = PlantList(900500, {1900801, 1900804, 1900813});
  UL goals = PlantList(900501, {1900801, 1900802, 1900811});
  UL visited = PlantRing(900502);
  // each expanded goal enters the visited ring once its proof has returned
  EXPECT_EQ(Checked([&] { return sf29124(goals, facts, visited, 0); }, 6), 1);
  EXPECT_EQ(Elems(visited), (std::vector<UL>{1900801, 1900803, 1900812, 1900801, 1900802, 1900811}));
  EXPECT_EQ(n.sub.Calls(), 2u);
  // a goal found in the visited ring is not expanded again
  EXPECT_EQ(Checked([&] { return sf29402(goals, facts, visited, 0); }), 1);
  EXPECT_EQ(n.sub.Calls(), 2u);
  // the count: one sub-goal by a fact, one through the visited ring
  UL v2 = PlantRing(900503);
  EXPECT_EQ(Checked([&] { return sf29402(goals, facts, v2, 0); }, 6), 2);
  // a relation without a definition sets its own flag in the step below;
  // only a failed sub-proof is passed up
  defined = {1900802};
  UL v3 = PlantRing(900504);
  EXPECT_EQ(Checked([&] { return sf29124(goals, facts, v3, 0); }, 3), 1);
  UL one = PlantList(900505, {1900801, 1900803, 1900812});
  EXPECT_EQ(Checked([&] { return sf29124(one, facts, v3, 0); }), 2);
}

TEST_F(GoalProver, DefinitionThatLeadsBackToItsGoalEnds) {
  Neighbours n(this);
  defined = {1900802, 1900803};
  // 1900801 1900802 1900811 needs 1900801 1900803 1900812, which needs 1900801 1900802 1900811 again
  subs[{1900801, 1900802, 1900811}] = {{1900801, 1900803, 1900812}};
  subs[{1900801, 1900803, 1900812}] = {{1900801, 1900802, 1900811}};
  UL facts = PlantRing(900510);
  UL goals = PlantList(900511, {1900801, 1900802, 1900811});
  UL visited = PlantRing(900512);
  EXPECT_EQ(Checked([&] { return sf29124(goals, facts, visited, 0); }, 6), 3);
  EXPECT_EQ(n.sub.Calls(), 2u);
  UL v2 = PlantRing(900513);
  EXPECT_EQ(Checked([&] { return sf29402(goals, facts, v2, 0); }, 6), 0);
  // a self-referring goal under the entry word ends too, unsupported
  subs[{1900801, 1900802, 1900811}] = {{1900801, 1900802, 1900811}};
  StandIn check(23723, 0.0), load(23665, 0.0);
  StandIn rec(23635, [](const std::vector<double>& a) {
    Append({{1900801, 1900802, 1900811}}, a[1]);
    return 0.0;
  });
  UL recs = PlantList(900514, {1900821});
  UL stop = PlantRing(900515), g = PlantRing(900516);
  EXPECT_EQ(Checked([&] { return sf29111(recs, 900517, 55, 0, stop, 0, g); }, 3), 7000105);
  EXPECT_EQ(Elems(g), (std::vector<UL>{1900801, 1900802, 1900811}));
  EXPECT_EQ(oifret, 0u);
}

TEST_F(GoalProver, VerdictsOfTheEntry) {
  Neighbours n(this);
  StandIn check(23723, 0.0);
  StandIn load(23665, [](const std::vector<double>& a) {
    Append({{1900801, 1900802, 1900811}}, a[1]);
    return 0.0;
  });
  std::map<UL, std::vector<Triple>> goalsOf = {
      {1900821, {{1900801, 1900802, 1900811}, {1900801, 1900805, 1900812}}},  // one by a fact, one without definition
      {1900822, {{1900801, 1900806, 1900813}}},                   // stop relation
  };
  StandIn rec(23635, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    Append(goalsOf[CodeOf(a[0])], a[1]);
    return 0.0;
  });
  UL stop = PlantList(900520, {1900806});
  UL g = PlantRing(900521);
  sfApndVal(5, g);  // emptied first
  sfClearRing(89888);
  UL one = PlantList(900522, {1900821});
  // held 1 of tried 2 reaches the ratio .5 and the need 1; the goal without
  // definition under res 31 sets the state that ends with its own verdict
  EXPECT_EQ(Checked([&] { return sf29111(one, 0, 55, 0, stop, 0, g); }, -1 + 3), 7000103);
  EXPECT_EQ(Elems(89888), (std::vector<UL>{1900801, 1900802, 1900811}));
  EXPECT_TRUE(Elems(g).empty());
  // with a relation list: only goals whose relation is listed are tried
  SetLit(374001, 77);
  UL list = PlantList(900523, {1900802, 1900999});
  sfClearRing(89888);
  EXPECT_EQ(Checked([&] { return sf29111(one, 0, list, 0, stop, 0, g); }, 3), 7000104);
  EXPECT_EQ(oifret, 1u);
  // the need is the list's pairs: 2 listed pairs need 2 held
  UL list2 = PlantList(900524, {1900802, 1900999, 1900805, 1900998});
  sfClearRing(89888);
  EXPECT_EQ(Checked([&] { return sf29111(one, 0, list2, 0, stop, 0, g); }, 3), 7000105);
  EXPECT_TRUE(Elems(g).empty());  // a goal without definition is not expanded
  // rejections end the entry before anything is done
  for (auto [lit, want] : {std::pair<double, double>{61, 7000101}, {62, 7000102}}) {
    StandIn reject(23723, lit);
    EXPECT_EQ(Checked([&] { return sf29111(one, 0, 55, 0, stop, 0, g); }), want);
  }
}

TEST_F(GoalProver, SupportedTriplesOfARing) {
  Neighbours n(this);
  SetLit(373489, 0), SetLit(375883, 1000), SetLit(373668, 0);
  StandIn uniq(23426, 0.0);
  UL facts = PlantList(900530, {1900801, 1900802, 1900811, 1900801, 1900803, 1900812});
  UL a = PlantList(900531, {1900801, 1900802, 1900811, 1900801, 1900804, 1900813, 1900801, 1900803, 1900812});
  UL c = PlantRing(900532);
  Checked([&] { return sf29280(a, facts, c); }, 6);
  EXPECT_EQ(Elems(c), (std::vector<UL>{1900801, 1900802, 1900811, 1900801, 1900803, 1900812}));
  UL empty = PlantRing(900533);
  Checked([&] { return sf29280(empty, facts, c); }, -6);
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(GoalProver, SubjectsRelatedUnderAMode) {
  std::vector<double> s = PlantSentinels({345237, 369678, 368043, 368489, 350447, 369488, 367792, 369790,
                                          369496, 368444, 367989});
  SetLit(369276, 12345);
  for (UL c : {366255u, 365123u, 357805u, 369491u, 366820u}) SetLit(c, 1);
  for (UL c : {369291u, 361995u, 356570u, 367832u, 366614u, 359392u}) SetLit(c, 0);
  Words({98266});
  UL top = Obj(), low = Obj(), other = Obj();
  Put(low, 98266, top);  // low is below top
  struct Case {
    double a, b, mode, want;
  } cases[] = {
      {1900801, 1900801, 12345, s[0]},       {1900801, 1900802, 12345, s[1]},
      {(double)low, (double)top, 206492, s[2]}, {(double)top, (double)low, 206492, s[3]},
      {(double)top, (double)low, 211418, s[4]}, {(double)low, (double)top, 211418, s[5]},
      {(double)top, (double)low, 369136, s[6]}, {(double)top, (double)other, 369136, s[7]},
      {(double)top, (double)other, 356892, s[8]}, {(double)top, (double)top, 356892, s[9]},
      {(double)low, (double)top, 356892, s[9]}, {(double)top, (double)low, 4242, s[10]},
  };
  for (const Case& c : cases) {
    double got = Checked([&] { return sf24825(c.a, c.b, c.mode); });
    EXPECT_EQ(got, c.want) << c.a << " " << c.b << " " << c.mode;
    EXPECT_EQ(oifret, (got == s[0] || got == s[2] || got == s[4] || got == s[6] || got == s[8]) ? 1u : 0u);
  }
}

}  // namespace goal_prover_test
