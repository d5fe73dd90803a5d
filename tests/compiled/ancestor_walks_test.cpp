// Chain walks: what the climbs collect and pick, where they stop (end mark,
// collect mark, no parent), that a cycle ends them with a report, and the
// two phases of the downward search.
#include "compiled/joint_angles/joint_angles.h"
#include "entry_fixture.h"

namespace ancestor_walks_test {

class AncestorWalks : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Heads({kLink, kEnd, kCollect, 97737, 108574, 171643, 172289, 10802, 105040, 104736, 100296, 103510, 100816,
           100971, 157275, 171671, 112378});
    // no parent, no record, no kind: 0, as a query without an answer gives
    PlantZeros({171615, 171620, 171625, 171645, 172229, 172239, 172293, 179157, 175295, 180091});
    SetLit(10289, 1);
  }
  // x's record with a kind K whose 171643 entry is set when `picked`.
  void KindOf(UL x, bool picked) {
    std::string n = std::to_string(x);
    UL rec = W(("rec" + n).c_str()), kind = W(("kind" + n).c_str());
    Put(x, 97737, rec);
    Put(rec, 108574, kind);
    if (picked) Put(kind, 171643, W("entry"));
  }
};

// the chain top -> p2 -> p1 -> a: the parent of a is p1
struct ClimbCase {
  const char* what;
  bool endOnA, endOnP1, cycle;
  int pick;  // 0 none, else the ancestor p<pick> whose kind passes
  std::vector<const char*> collected;
  bool picked;
};
const ClimbCase kClimbs[] = {
    {"the object itself ends the climb", true, false, false, 2, {"a"}, false},
    {"the picked ancestor is last", false, false, false, 2, {"a", "p1", "p2"}, true},
    {"an end mark above stops before the pick", false, true, false, 2, {"a", "p1"}, false},
    {"no pick up to the top", false, false, false, 0, {"a", "p1", "p2", "top"}, false},
    {"a cycle ends the climb", false, false, true, 0, {"a", "p1"}, false},
};

TEST_F(AncestorWalks, ClimbCollectsUpToThePickedAncestor) {
  for (const ClimbCase& c : kClimbs) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    std::vector<double> s = PlantSentinels({170846});
    UL a = O("a"), p1 = O("p1"), p2 = O("p2"), top = O("top");
    if (c.cycle) {
      PlantChain(kLink, {a, p1, a});
    } else {
      PlantChain(kLink, {top, p2, p1, a});
    }
    if (c.endOnA) Mark(a, kEnd);
    if (c.endOnP1) Mark(p1, kEnd);
    KindOf(p1, false);
    if (c.pick == 2) KindOf(p2, true);
    UL b = ListOf({W("stale")});
    gTextLog.clear();
    double r = CallKeeping(22432, D({a, b}), (long)c.collected.size() - 1);
    EXPECT_EQ(Elems(b), Codes(c.collected));
    EXPECT_EQ(r, c.picked ? (double)p2 : s[0]);
    EXPECT_EQ(OnScreen("Er.ChainWalkOvr"), c.cycle);
  }
}

TEST_F(AncestorWalks, PickAmongTheClimbCountsPassingObjects) {
  std::vector<double> s = PlantSentinels({170894, 166483, 171267, 170009});
  PlantZeros({170912});
  SetLit(170956, 1);
  SetLit(170846, 0);
  UL a = O("a"), p1 = O("p1"), p2 = O("p2");
  PlantChain(kLink, {p2, p1, a});
  KindOf(p2, true);
  struct Case {
    std::vector<UL> passing;
    double want;
  } cases[] = {{{p1}, (double)p1}, {{a, p1}, s[3]}, {{}, s[3]}};
  for (const Case& c : cases) {
    StandIn test(22380, [&](const std::vector<double>& x) {
      bool pass = false;
      for (UL p : c.passing) pass |= CodeOf(x[0]) == p;
      oifret = pass ? 1 : 0;
      return pass ? 1.0 : 0.0;
    });
    UL b = ListOf({});
    EXPECT_EQ(CallKeeping(22363, D({a, b}), 1), c.want);
    EXPECT_EQ(Elems(b), (std::vector<UL>{p2})) << "the pick of the climb";
    EXPECT_EQ(test.Calls(), 3u) << "a, p1 and p2 are tested";
  }
  // the climb picks nothing: its none value answers
  SetLit(170894, 0);
  SetLit(170846, 0);
  Mark(a, kEnd);
  StandIn test(22380, 1.0);
  UL b = ListOf({});
  EXPECT_EQ(CallKeeping(22363, D({a, b}), 0), s[1]);
  EXPECT_EQ(test.Calls(), 0u);
}

TEST_F(AncestorWalks, FirstAncestorWithAKindPassesOverFlaggedOnes) {
  std::vector<double> s = PlantSentinels({172234});
  UL a = O("a"), p1 = O("p1"), p2 = O("p2"), p3 = O("p3");
  PlantChain(kLink, {p3, p2, p1, a});
  KindOf(a, true);   // the start is not tested
  KindOf(p1, true);  // flagged with 10802 under 172289
  Put(p1, 172289, 10802);
  Mark(p1, kEnd);  // the end mark does not stop this walk
  KindOf(p3, true);
  EXPECT_EQ(CallKeeping(22492, D({a}), 0), (double)p3);
  EXPECT_EQ(CallKeeping(22492, D({p3}), 0), s[0]) << "no parent";
  UL x = O("x"), y = O("y");
  PlantChain(kLink, {x, y, x});
  gTextLog.clear();
  EXPECT_EQ(CallKeeping(22492, D({x}), 0), s[0]);
  EXPECT_TRUE(OnScreen("Er.ChainWalkOvr"));
}

TEST_F(AncestorWalks, NearestMarkedAncestor) {
  std::vector<double> s = PlantSentinels({178985});
  UL a = O("a"), p1 = O("p1"), p2 = O("p2"), p3 = O("p3");
  PlantChain(kLink, {p3, p2, p1, a});
  Mark(a, kCollect);  // the start is not tested
  Mark(p2, kCollect);
  Mark(p3, kEnd);
  EXPECT_EQ(CallKeeping(22744, D({a}), 0), (double)p2);
  EXPECT_EQ(CallKeeping(22744, D({p2}), 0), (double)p3) << "the end mark counts too";
  EXPECT_EQ(CallKeeping(22744, D({p3}), 0), s[0]) << "no parent";
  UL x = O("x"), y = O("y");
  PlantChain(kLink, {x, y, x});
  EXPECT_EQ(CallKeeping(22744, D({x}), 0), s[0]) << "a cycle";
}

TEST_F(AncestorWalks, CollectMarkedObjectsOfTheChain) {
  UL a = O("a"), p1 = O("p1"), p2 = O("p2"), p3 = O("p3"), p4 = O("p4");
  PlantChain(kLink, {p4, p3, p2, p1, a});
  Mark(a, kCollect);
  Mark(p2, kCollect);
  Mark(p3, kCollect);
  Mark(p3, kEnd);  // collected, and the end
  Mark(p4, kCollect);
  UL b = ListOf({W("stale")});
  CallKeeping(22765, D({a, b}), 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{a, p2, p3}));
  UL lone = O("lone");
  CallKeeping(22765, D({lone, b}), -3);
  EXPECT_TRUE(Elems(b).empty()) << "an unmarked object without a parent";
  UL x = O("x"), y = O("y");
  PlantChain(kLink, {x, y, x});
  Mark(x, kCollect);
  Mark(y, kCollect);
  CallKeeping(22765, D({x, b}), 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{x, y})) << "a cycle";
}

TEST_F(AncestorWalks, KeepValuesAcceptedByAMarkedRecordOfTheChain) {
  PlantZeros({179012, 179676});
  SetLit(176093, 1);
  SetLit(179205, 1);
  SetLit(178014, 1);
  UL a = O("a"), p1 = O("p1"), ka = O("ka"), kp = O("kp");
  Link(p1, a);
  Mark(a, kCollect);
  Mark(p1, kCollect);
  Put(a, 97737, ka);
  Put(p1, 97737, kp);
  UL x1 = O("x1"), x2 = O("x2"), x3 = O("x3");
  StandIn cmp(22772, [&](const std::vector<double>& v) {
    bool ok = (CodeOf(v[0]) == ka && CodeOf(v[1]) == x1) || (CodeOf(v[0]) == kp && CodeOf(v[1]) == x3);
    oifret = ok;
    return ok ? 1.0 : 0.0;
  });
  UL b = ListOf({x1, x2, x3});
  CallKeeping(22756, D({a, b}), -1);
  EXPECT_EQ(Elems(b), (std::vector<UL>{x1, x3}));
  EXPECT_EQ(cmp.Calls(), 5u) << "a hit passes over the rest of the marked objects";
}

TEST_F(AncestorWalks, MarkedMembersWhoseNearestMarkedAncestorIsTheObject) {
  SetLit(179157, 0);
  SetLit(178985, 0);
  UL top = O("top"), m = O("m");
  UL x1 = O("x1"), x2 = O("x2"), x3 = O("x3"), x4 = O("x4");
  Mark(top, kCollect);
  Mark(m, kCollect);
  Link(top, x1);
  Link(top, x2);
  Link(top, m);
  Link(m, x3);
  for (UL x : {x1, x3, x4}) Mark(x, kCollect);
  UL b = ListOf({x1, x2, x3, x4}), c = ListOf({W("stale")});
  CallKeeping(22798, D({top, b, c}), 0);
  EXPECT_EQ(Elems(c), (std::vector<UL>{x1}));
  UL e = ListOf({});
  CallKeeping(22798, D({top, e, c}), -1);
  EXPECT_TRUE(Elems(c).empty());
}

class DownSearch : public AncestorWalks {
 protected:
  void SetUp() override {
    AncestorWalks::SetUp();
    s_ = PlantSentinels({174321, 173728, 174078});
    PlantZeros({174469, 172112});
    for (UL c : {171187, 173134, 174009}) SetLit(c, 1);
    SetLit(174003, W("goon"));
  }
  // y hangs on x and is walked through
  void Child(UL x, UL y) {
    Link(x, y);
    Put(y, 105040, 104736);
    Put(y, 100296, 103510);
  }
  std::vector<double> s_;
};

TEST_F(DownSearch, FindsTheObjectThenCollectsValuesBelowIt) {
  UL a = O("a"), c1 = O("c1"), c2 = O("c2"), c3 = O("c3"), g1 = O("g1");
  UL h1 = O("h1"), h2 = O("h2"), h3 = O("h3"), i1 = O("i1"), key = O("key"), v1 = O("v1"), v2 = O("v2");
  Child(a, c1);
  Child(a, c2);
  Link(a, c3);  // not judged yes: not walked through
  Put(c3, 105040, 104736);
  Put(c3, 100816, key);
  Child(c1, g1);
  Put(g1, 100816, key);
  Child(g1, h1);
  Put(h1, 100971, v1);
  Child(g1, h2);
  Put(h2, 100816, W("goon"));
  Child(g1, h3);  // neither a value nor going on: dropped
  Child(h2, i1);
  Put(i1, 100971, v2);
  Put(g1, 157275, 171671);
  Put(g1, 112378, W("answer"));
  UL c = ListOf({W("stale")}), d = ListOf({});
  EXPECT_EQ(CallKeeping(21194, D({a, key, c, d}), 3), (double)W("answer"));
  EXPECT_EQ(Elems(c), (std::vector<UL>{v1, v2}));
  EXPECT_EQ(Elems(d), (std::vector<UL>{h1, i1}));

  // without the 171671 flag the start answer stands
  to = g1, ta = 157275, tv = 171671;
  oTP();
  tkw0();
  EXPECT_EQ(CallKeeping(21194, D({a, key, c, d}), 0), s_[0]);
  // the object itself holds the key: found on the first level, nothing below
  Put(i1, 100816, key);
  EXPECT_EQ(CallKeeping(21194, D({i1, key, c, d}), -4), s_[2]);
  EXPECT_TRUE(Elems(c).empty());
  // nothing holds the value
  EXPECT_EQ(CallKeeping(21194, D({a, W("nokey"), c, d}), 0), s_[1]);
}

TEST_F(DownSearch, CycleEndsTheSearchWithAReport) {
  UL a = O("a"), b = O("b");
  Child(a, b);
  Child(b, a);
  UL c = ListOf({}), d = ListOf({});
  gTextLog.clear();
  EXPECT_EQ(CallKeeping(21194, D({a, W("nokey"), c, d}), 0), s_[1]);
  EXPECT_TRUE(OnScreen("Er.LinkSearchOvr"));
  // a cycle below the found object ends the collection too
  UL key = O("key"), g = O("g"), h = O("h");
  Put(a, 100816, key);
  Child(a, g);
  Put(g, 100816, W("goon"));
  Child(g, h);
  Put(h, 100816, W("goon"));
  Child(h, g);
  gTextLog.clear();
  EXPECT_EQ(CallKeeping(21194, D({a, key, c, d}), 0), s_[2]);
  EXPECT_TRUE(OnScreen("Er.LinkSearchOvr"));
}

}  // namespace ancestor_walks_test
