// Climbs through the predecessors of an object, the choice of a linked
// object by score or by the mode's test, the form test of an object and the
// registration of an object on the active list.
#include "triple_checks.h"

namespace link_chain_choices_test {

constexpr UL kLink = 104685, kRoot = 104140, kSort = 157275;

class LinkChainChoices : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
  }
  static bool OnScreen(const std::string& s) { return Screen().find(s) != std::string::npos; }
};

TEST_F(LinkChainChoices, ClimbToAnObjectOfTheSort) {
  const std::vector<double> s = PlantSentinels({240271, 240296});
  SetLit(242590, 0);  // no predecessor
  SetLit(240321, 0);  // no word under 97737
  SetLit(240411, 0);  // a word without a kind
  const UL sorted = 171671;
  // a chain per case: each object holds the one before it
  const UL o1 = W("o1"), p1 = W("p1"), wMarked = W("wmarked");
  Link(p1, o1);
  Put(p1, kSort, sorted);
  Put(p1, 97737, wMarked);
  Put(wMarked, 98686, 98686);

  const UL o2 = W("o2"), q1 = W("q1"), q2 = W("q2"), wKindless = W("wkindless"), wKind = W("wkind");
  Link(q1, o2);
  Link(q2, q1);
  Put(q1, kSort, sorted);
  Put(q1, 97737, wKindless);  // neither marked nor of a kind: passed
  Put(q2, kSort, sorted);
  Put(q2, 97737, wKind);
  Put(wKind, 108574, W("somekind"));

  const UL o3 = W("o3"), r1 = W("r1"), r2 = W("r2");
  Link(r1, o3);
  Link(r2, r1);
  Put(r1, kRoot, kRoot);  // a root, not of the sort ...
  Put(r2, kSort, sorted);  // ... above it one that would match
  Put(r2, 97737, wMarked);

  const UL o4 = W("o4"), t1 = W("t1");
  Link(t1, o4);
  Put(t1, kSort, W("othersort"));

  struct {
    UL o;
    double want;
    const char* what;
  } const kCases[] = {
      {o1, (double)p1, "a predecessor of the sort whose word is marked"},
      {o2, (double)q2, "a word without kind is passed, one with a kind taken"},
      {o3, s[1], "stops one step after a root, before it looks at the new object"},
      {o4, s[0], "no predecessor of the sort"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(23163, {(double)c.o}), c.want) << c.what;
  EXPECT_FALSE(OnScreen("Er.SortClimbOvr"));

  // predecessors leading round in a circle end the climb, reported
  const UL a = W("cyca"), b = W("cycb"), c = W("cycc");
  Link(a, b);
  Link(b, c);
  Link(c, a);
  EXPECT_EQ(Call(23163, {(double)a}), s[0]);
  EXPECT_TRUE(OnScreen("Er.SortClimbOvr"));
}

TEST_F(LinkChainChoices, ClimbToTheSortOrARoot) {
  const std::vector<double> s = PlantSentinels({252220});
  SetLit(245018, 0);
  const UL o1 = W("o1"), p1 = W("p1"), p2 = W("p2");
  Link(p1, o1);
  Link(p2, p1);
  Put(p2, kSort, 165845);
  const UL o2 = W("o2"), root = W("root"), above = W("above");
  Link(root, o2);
  Link(above, root);
  Put(root, kRoot, kRoot);
  Put(above, kSort, 165845);
  const UL a = W("cyca"), b = W("cycb");
  Link(a, b);
  Link(b, a);
  struct {
    UL o;
    double want;
    const char* what;
  } const kCases[] = {
      {o1, (double)p2, "the first predecessor of the sort"},
      {o2, (double)root, "a root predecessor, though not of the sort"},
      {p2, s[0], "no predecessor"},
      {a, s[0], "a circle of predecessors"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(25378, {(double)c.o}), c.want) << c.what;
  EXPECT_TRUE(OnScreen("Er.SortClimbOvr"));
}

class LinkedChoice : public LinkChainChoices {
 public:
  void SetUp() override {
    LinkChainChoices::SetUp();
    SetLit(10528, 0);      // the best score starts at 0
    SetLit(243365, 1);     // a successor without a score
    SetLit(244204, 1000);  // scores this high are traced
    SetLit(244181, 0);     // no successor above the start
    SetLit(245091, M1);
    SetLit(245266, 40);
    SetLit(245566, M2);
    SetLit(245866, 50);
    SetLit(246041, M3);
    SetLit(246341, 60);
    o = W("lo");
    for (const char* n : {"la", "lb", "lc", "ld"}) {
      L.push_back(W(n));
      Link(o, L.back());
    }
  }
  static constexpr double M1 = 301, M2 = 302, M3 = 303;
  UL o = 0;
  std::vector<UL> L;
};

TEST_F(LinkedChoice, BestScoringSuccessor) {
  PutNum(L[0], 108547, 5);
  PutNum(L[1], 108547, 7);
  PutNum(L[2], 108547, 7);  // the same score later: the first keeps it
  Put(L[3], 100296, 90337);
  Put(L[3], 230819, 230826);
  Put(L[2], 124191, 127452);
  StandIn traced(22805, 0.0);
  struct {
    double mode;
    UL want;
    const char* what;
  } const kCases[] = {
      {0, L[1], "the highest number, the first of two equal ones"},
      {M1, L[3], "mode one scores the 100296 words"},
      {M2, L[3], "mode two scores the 230819 words"},
      {M3, L[2], "mode three scores the 124191 words"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(18517, {(double)o, c.mode}), (double)c.want) << c.what;
  EXPECT_EQ(traced.Calls(), 0u);
  const UL loud = W("lloud"), top = W("ltop");
  Link(top, L[0]);
  Link(top, loud);
  PutNum(loud, 108547, 2000);
  EXPECT_EQ(Call(18517, {(double)top, 0}), (double)loud);
  EXPECT_EQ(traced.Calls(), 2u) << "a score past the trace limit writes two values of o";

  const UL lone = W("lone");
  EXPECT_EQ(Call(18517, {(double)lone, 0}), (double)lone) << "no successors";
}

TEST_F(LinkedChoice, NoScoreAboveTheStart) {
  StandIn shown(22818, 0.0);
  SetLit(243365, -1);  // every successor scores below the start
  EXPECT_EQ(Call(18517, {(double)o, 0}), (double)o);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 246466.0);
  // best still at the start but the literal of no choice elsewhere: no
  // choice was made, so the object itself
  SetLit(244181, 99);
  EXPECT_EQ(Call(18517, {(double)o, 0}), (double)o);
  EXPECT_EQ(shown.Calls(), 1u);
}

TEST_F(LinkedChoice, FirstSuccessorMeetingTheMode) {
  // the first-match walk: a score of 10740 stops it
  SetLit(10730, 0);
  SetLit(10735, 70);
  SetLit(10740, 44);
  SetLit(10745, 1);
  SetLit(10750, 45);
  SetLit(244802, 1);
  SetLit(246119, M1);
  SetLit(246144, 44);
  SetLit(246169, M2);
  SetLit(246234, 44);
  SetLit(246309, M3);
  SetLit(246334, 2);  // mode three scores, but not to the match
  SetLit(246359, 999);
  Put(L[1], 100296, 103510);
  Put(L[2], 100296, 90337);
  Put(L[2], 230819, 230840);
  Put(L[0], 124191, 127165);
  struct {
    double mode;
    UL want;
    const char* what;
  } const kCases[] = {
      {M1, L[1], "the first that meets mode one"},
      {M2, L[2], "the first that meets mode two"},
      {M3, L[3], "no match: the last successor"},
      {0, L[3], "no mode: the last successor"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(18526, {(double)o, c.mode}), (double)c.want) << c.what;
  StandIn shown(22818, 0.0);
  SetLit(246359, 70);  // the end state of a walk without a match
  EXPECT_EQ(Call(18526, {(double)o, 0}), (double)o);
  EXPECT_EQ(shown.Calls(), 1u);
  const UL lone = W("lone");
  EXPECT_EQ(Call(18526, {(double)lone, M1}), (double)lone);
}

TEST_F(LinkChainChoices, FormTest) {
  const std::vector<double> s = PlantSentinels({239576, 239551, 239691, 239621, 239741, 239716});
  SetLit(239551, 11);
  SetLit(239621, 12);
  SetLit(239716, 13);
  SetLit(242397, 0);  // no link
  auto object = [&](const char* name, bool form, bool linked, bool collect) {
    UL x = W(name);
    Put(x, 105040, form ? 104736 : W("otherform"));
    Put(x, 112378, 112342);
    if (linked) Link(x, W("succ"));
    if (collect) Put(x, 161949, 161949);
    return x;
  };
  bool holds = true;
  StandIn inner(23626, [&](const std::vector<double>&) {
    oifret = holds ? 1 : 0;
    return holds ? 1.0 : 0.0;
  });
  struct {
    UL o;
    bool holds;
    double want;
    UL cond;
  } const kCases[] = {
      {object("f1", true, true, true), true, s[0], 11},
      {object("f2", true, true, true), false, s[2], 12},
      {object("f3", false, true, true), true, s[4], 13},
      {object("f4", true, false, true), true, s[4], 13},
      {object("f5", true, true, false), true, s[4], 13},
  };
  for (const auto& c : kCases) {
    holds = c.holds;
    oifret = 7;
    EXPECT_EQ(Call(25387, {(double)c.o}), c.want) << c.o;
    EXPECT_EQ(oifret, c.cond) << c.o;
  }
}

class Registration : public LinkChainChoices {
 public:
  void SetUp() override {
    LinkChainChoices::SetUp();
    s = PlantSentinels({242208, 242138, 242653});
    SetLit(242484, 0);  // no root
    SetLit(242508, 1);  // busy
    SetLit(242456, 1);  // a registration makes it busy
    // objects and values are ring heads; the attributes stay plain codes
    Heads({209698, 210823, 241988, 90337, 128466, 242521});
    g90682 = 0;
  }
  std::vector<double> s;
};

TEST_F(Registration, RegistersOnceThroughANewRecord) {
  const UL o = W("regobj"), root = W("regroot"), old = W("oldrec");
  Put(o, 242283, old);
  StandIn chainRoot(18557, (double)root);
  double made = 0;
  StandIn newRecord(21370, [&](const std::vector<double>&) { return made = sfNewRing(); });
  // the record, three triples with attributes new to their objects; the old
  // value of 242283 gives way to n
  EXPECT_EQ(Call(23968, {(double)o}, kRecord + 3 * kTriple), 242521.0);
  ASSERT_EQ(newRecord.Calls(), 1u);
  EXPECT_EQ(newRecord.Args(0), (std::vector<double>{111894, 209335}));
  EXPECT_EQ(ValuesOf(209698, 151214), (std::vector<UL>{(UL)made}));
  EXPECT_EQ(ValuesOf((UL)made, 125878), (std::vector<UL>{210823}));
  EXPECT_EQ(ValuesOf(o, 242283), (std::vector<UL>{(UL)made}));
  EXPECT_EQ(ValuesOf(o, 242481), (std::vector<UL>{241988}));
  EXPECT_EQ(g90682, 1);
  // a second call finds the register busy
  EXPECT_EQ(Call(23968, {(double)o}), s[2]);
  EXPECT_EQ(newRecord.Calls(), 1u);
}

TEST_F(Registration, RefusedObjectsAreMarked) {
  StandIn shown(22818, 0.0);
  StandIn newRecord(21370, 0.0);
  const UL o = W("refobj"), root = W("refroot");
  Put(root, 125878, 128466);
  double answer = 0;
  StandIn chainRoot(18557, [&](const std::vector<double>&) { return answer; });
  struct {
    double root;
    double want;
    double msg;
  } const kCases[] = {{0, s[0], 242382}, {(double)root, s[1], 242544}};
  long kept = kTriple;
  for (const auto& c : kCases) {
    answer = c.root;
    EXPECT_EQ(Call(23968, {(double)o}, kept), c.want);
    EXPECT_EQ(shown.Args(shown.Calls() - 1)[0], c.msg);
    EXPECT_EQ(ValuesOf(o, 100296), (std::vector<UL>{90337}));
    kept = 0;  // the mark stands already
  }
  EXPECT_EQ(newRecord.Calls(), 0u);
  // a full store: no record, nothing registered
  answer = W("goodroot");
  EXPECT_EQ(Call(23968, {(double)W("fullobj")}), s[2]);
  EXPECT_EQ(g90682, 0);
}

}  // namespace link_chain_choices_test
