// Collect-mark walks along the link attribute and entry-list entries.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/topic_runs/topic_runs.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"
#include "triple_reads.h"

namespace collect_walks_test {
class CollectWalks : public CompiledTest {
 public:
  static constexpr long kTriple = 3;  // attribute cell, value cell, back-link
  // An object made with sfNewRing is its head and its cell in the store's
  // ring of listed objects; freeing the object leaves the listing cell.
  static constexpr long kNewObj = 2, kFreedObj = 1;
  // The fixed words the words store as values, as ring heads of their own.
  static void PlantFixed(std::initializer_list<UL> codes) {
    for (UL c : codes) PlantRing(c);
  }
  static void Collect(UL x) { Put(x, 161949, 161949); }
  static void EndMark(UL x) { Put(x, 104140, 104140); }
  // The first ancestor with the collect or end mark, as sf22744 gives it:
  // the nearest holder under 104685 (answered by the script, the end literal
  // when there is none).
  static StandIn::Script ParentOf(double end) {
    return [end](const std::vector<double>& a) {
      to = oque;
      ta = 104685;
      tv = CodeOf(a[0]);
      oTP();
      UL p = otq1easyret0();
      return p ? (double)p : end;
    };
  }
};

TEST_F(CollectWalks, AttachmentFoundOnTheObjectOrAbove) {
  std::vector<double> s = PlantSentinels({186508});
  PlantZeros({188129, 186378});
  SetLit(186367, 4242);  // the end of the climb
  UL top = W("top"), mid = W("mid"), low = W("low"), own = W("own");
  PlantChain(104685, {top, mid, low});
  Put(top, 178344, W("attTop"));
  Put(own, 178344, W("attOwn"));
  StandIn up(22744, ParentOf(4242));
  StandIn msg(22818, 0.0);
  struct {
    UL from;
    double want;
    UL climbs;
    const char* what;
  } const kCases[] = {
      {own, (double)W("attOwn"), 0, "its own value at once"},
      {low, (double)W("attTop"), 2, "two steps up"},
      {W("alone"), s[0], 1, "no parent: the end literal"},
  };
  for (const auto& c : kCases) {
    UL before = up.Calls();
    EXPECT_EQ(Call(22997, {(double)c.from}), c.want) << c.what;
    EXPECT_EQ(up.Calls() - before, c.climbs) << c.what;
  }
  EXPECT_TRUE(Traced(std::to_string(own))) << "the object's code is traced with word 187441";
  EXPECT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 188016);
}

TEST_F(CollectWalks, AttachmentClimbEndsOnACycle) {
  std::vector<double> s = PlantSentinels({186508});
  PlantZeros({188129, 186378});
  SetLit(186367, 4242);
  UL p = W("cyp"), q = W("cyq");
  PlantChain(104685, {p, q, p});
  StandIn up(22744, ParentOf(4242));
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Call(22997, {(double)p}), s[0]);
  EXPECT_TRUE(Drawn("Er.AttachClimbOvr"));
  EXPECT_EQ(msg.Calls(), 1u);
  EXPECT_LE(up.Calls(), 3u);
}

TEST_F(CollectWalks, CollectingDownTheTree) {
  UL a = W("ra"), m1 = W("m1"), m2 = W("m2"), m3 = W("m3"), e = W("endm"), plain = W("plain");
  UL deep = W("deep"), under = W("underm"), belowEnd = W("belowend");
  // a -> m1, m2 (both collected, not followed), e (dropped), plain (followed)
  Put(a, 104685, m1);
  Put(a, 104685, m2);
  Put(a, 104685, e);
  Put(a, 104685, plain);
  Collect(m1);
  Collect(m2);
  Collect(m3);
  EndMark(e);
  Collect(e);  // a collect mark wins over the end mark
  Put(m1, 104685, under);
  Collect(under);
  Put(plain, 104685, deep);
  Put(deep, 104685, m3);
  Put(plain, 104685, m1);  // m1 reached twice
  Put(W("endonly"), 104140, 104140);
  Put(plain, 104685, W("endonly"));
  Put(W("endonly"), 104685, belowEnd);
  Collect(belowEnd);
  UL r = ListOf({W("stale")});
  Call(23129, {(double)a, (double)r}, Becomes(r, 5));
  EXPECT_EQ(Elems(r), (std::vector<UL>{m1, m2, e, m1, m3}))
      << "level by level; a collected object is not followed; one reached twice comes twice";

  // every child collected: exactly those, nothing below them
  UL b = W("rb");
  Put(b, 104685, m1);
  Put(b, 104685, m2);
  Call(23129, {(double)b, (double)r}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{m1, m2}));
  // the start itself is never collected
  Collect(b);
  Call(23129, {(double)b, (double)r}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{m1, m2}));
}

TEST_F(CollectWalks, CollectingEndsOnACycle) {
  UL a = W("ca"), b = W("cb"), c = W("cc"), m = W("cm");
  PlantChain(104685, {a, b, c, a});
  Put(c, 104685, m);
  Put(c, 104685, b);  // a second loop, below the first
  Collect(m);
  UL r = ListOf({});
  Call(23129, {(double)a, (double)r}, Becomes(r, 1));
  EXPECT_EQ(Elems(r), (std::vector<UL>{m}));
  EXPECT_TRUE(Drawn("Er.CollectWalkOvr"));
  // a diamond is no cycle: both ways down are followed
  UL d = W("da"), l = W("dl"), rr = W("dr"), j = W("dj"), mm = W("dm");
  PlantChain(104685, {d, l, j, mm});
  PlantChain(104685, {d, rr, j});
  Collect(mm);
  gTextLog.clear();
  Call(23129, {(double)d, (double)r}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{mm, mm}));
  EXPECT_FALSE(Drawn("Er.CollectWalkOvr"));
}

TEST_F(CollectWalks, CollectedNeighboursWithTheVerdict) {
  SetLit(191491, 4242);
  SetLit(192784, 1);
  UL a = W("na"), top = W("ntop"), x = W("nx"), y = W("ny");
  for (UL o : {a, x, y}) {
    Put(top, 104685, o);
    Collect(o);
  }
  Put(a, 100296, 103510);
  Put(y, 100296, 103510);
  Put(x, 100296, 90337);
  StandIn anc(21912, [&](const std::vector<double>& args) { return (UL)args[0] == a ? (double)top : 4242.0; });
  UL r = ListOf({W("kept")});
  EXPECT_EQ(Call(23315, {(double)a, 1, (double)r}, Becomes(r, 2)), (double)r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{x, y})) << "all but a itself";
  EXPECT_EQ(Call(23315, {(double)a, 0, (double)r}, Becomes(r, 1)), (double)r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{y})) << "only the positive verdict";
  // no marked ancestor: the ring comes back untouched
  UL r2 = ListOf({W("untouched")});
  EXPECT_EQ(Call(23315, {(double)W("other"), 0, (double)r2}), (double)r2);
  EXPECT_EQ(Elems(r2), (std::vector<UL>{W("untouched")}));
}

TEST_F(CollectWalks, EntryWithoutOwnersStillMadeAndScratchFreed) {
  PlantZeros({195025, 195030, 195046});
  StandIn trace(25150, 0.0);
  UL obj = W("eobj"), c = W("ecount");
  UL owners = ListOf({});
  // H and M stay, with the three triples that tie them to the object; the
  // scratch object T goes
  double h = Call(22547, {(double)obj, (double)owners, (double)c}, 2 * kNewObj + kFreedObj + 3 * kTriple);
  UL m = FirstValOf(obj, 142580);
  ASSERT_NE(m, 0u);
  EXPECT_EQ(FirstValOf(m, 143153), (UL)h);
  EXPECT_EQ(FirstValOf(m, 108810), c);
  EXPECT_EQ(trace.Calls(), 2u);
}

TEST_F(CollectWalks, EntryRecordsPerOwnerAndDerivedRecordsGo) {
  PlantZeros({195025, 195030, 195046});
  PlantFixed({181023});
  StandIn trace(25150, 0.0);
  UL obj = W("eobj"), b = W("owner"), dep = W("dependant");
  const UL score = W("score"), k1 = W("k1"), k2 = W("k2");
  Put(b, 183260, W("k1"));
  Put(dep, 183260, W("k2"));
  Put(dep, 183260, W("k1"));
  StandIn deps(19406, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    sfApndVal(a[0], a[1]);
    sfApndVal(dep, a[1]);
    return a[1];
  });
  std::vector<UL> derived;
  StandIn build(21756, [&](const std::vector<double>&) {
    derived.push_back(onewNoHis());
    return (double)derived.back();
  });
  StandIn run(21647, [&](const std::vector<double>&) { return (double)score; });
  std::vector<double> dropped;
  StandIn del(22037, [&](const std::vector<double>& a) {
    dropped.push_back(a[0]);
    sfFreeIfEmpty(a[0]);
    return 0.0;
  });
  StandIn clear(21844, [&](const std::vector<double>& a) {
    sf18500(a[0], 135140);
    sf18500(a[0], 108574);
    return 0.0;
  });
  std::vector<std::vector<UL>> pairs;
  StandIn uniq(20765, 0.0);
  StandIn store(22463, [&](const std::vector<double>& a) {
    pairs.push_back(Elems(a[1]));
    return 0.0;
  });
  UL owners = ListOf({b});
  // H, M and one record N stay, with the six triples that tie them
  double h = Checked([&] { return sf22547(obj, owners, k1); }, 3 * kNewObj + kFreedObj + 6 * kTriple);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0], (std::vector<UL>{k1, score, k2, score})) << "each listed kind once, in order";
  EXPECT_EQ(dropped, (std::vector<double>{(double)derived[0], (double)derived[1]}))
      << "every record built for a run is handed to sf22037";
  UL n = FirstValOf((UL)h, 142858);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(FirstValOf(n, 135140), b);
  EXPECT_EQ(FirstValOf(n, 108574), 181023u);
}

}  // namespace collect_walks_test
