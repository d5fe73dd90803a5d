// Triple rings split, subtracted, picked by object, rebuilt into records and
// ordered by their relations' numbers; records moved by kind, stripped of
// the triples two rings share, and prepared in pairs.
#include <algorithm>
#include <map>
#include <numeric>

#include "compiled/link_closures/triple_rings.h"
#include "triple_checks.h"

namespace triple_ring_utilities_test {

class TripleRingUtilities : public TripleTest {
 public:
  // A triple whose attribute is a word of the dictionary also leaves an
  // attribute back-link in that word's ring.
  static constexpr long kAtrLink = 1;
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
    // every counter from 0 to a limit it does not reach
    for (UL c : {237664u, 238224u, 241430u, 240108u}) SetLit(c, 0);
    for (UL c : {237689u, 238901u, 240520u, 243410u}) SetLit(c, 100);
    SetLit(239001, 0);
    SetLit(241801, W("nokey"));
    if (te[181023] == TeFree) PlantRing(181023);
  }
  // A stand-in for the record triples: the triples the map gives a record.
  static StandIn::Script RecordTriples(const std::map<UL, std::vector<Triple>>& m) {
    return [m](const std::vector<double>& a) {
      sfClearRing(a[1]);
      auto it = m.find((UL)a[0]);
      if (it != m.end())
        for (const Triple& t : it->second)
          for (UL x : t) sfApndVal(x, a[1]);
      return a[1];
    };
  }
  // A stand-in for the de-duplication of a triple ring, keeping first ones.
  static double Dedup(const std::vector<double>& a) {
    std::vector<Triple> seen;
    for (const Triple& t : Triples((UL)a[0]))
      if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
    sfClearRing(a[0]);
    for (const Triple& t : seen)
      for (UL x : t) sfApndVal(x, a[0]);
    return a[0];
  }
  // The pairs of a record made from triples, other than its object and kind.
  static std::vector<std::pair<UL, UL>> PairsOf(UL n) {
    UL P = ListOf({});
    sfSelPairs(n, P);
    std::vector<UL> e = Elems(P);
    std::vector<std::pair<UL, UL>> out;
    for (size_t i = 0; i + 1 < e.size(); i += 2)
      if (e[i] != 135140 && e[i] != 108574) out.push_back({e[i], e[i + 1]});
    return out;
  }
};

TEST_F(TripleRingUtilities, SplitAndPickByObject) {
  const Triple p{11, 12, 13}, q{21, 22, 23}, r{11, 32, 33};
  UL t = TripleRingOf({p, q, r});
  UL O = ListOf({99}), A = ListOf({}), V = ListOf({});
  Call(25178, {(double)t, (double)O, (double)A, (double)V}, 8);
  EXPECT_EQ(Elems(O), (std::vector<UL>{11, 21, 11}));
  EXPECT_EQ(Elems(A), (std::vector<UL>{12, 22, 32}));
  EXPECT_EQ(Elems(V), (std::vector<UL>{13, 23, 33}));

  UL out = ListOf({99});
  EXPECT_EQ(Call(25198, {11, (double)t, (double)out}, 3), (double)out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{12, 13, 32, 33}));
  EXPECT_EQ(Call(25198, {(double)W("nokey"), (double)t, (double)out}, -4), (double)out);
  EXPECT_TRUE(Elems(out).empty()) << "the literal key gives nothing";

  // every triple at or past the limit shows the message; the walk goes on
  StandIn shown(22818, 0.0);
  SetLit(237689, 2);
  Call(25178, {(double)t, (double)O, (double)A, (double)V}, 0);
  EXPECT_EQ(Elems(V), (std::vector<UL>{13, 23, 33}));
  EXPECT_EQ(shown.Calls(), 2u);
}

TEST_F(TripleRingUtilities, Subtraction) {
  StandIn match(23417, TripleIn);
  const Triple p{11, 12, 13}, q{21, 22, 23}, r{31, 32, 33};
  UL t = TripleRingOf({p, q, r, p}), s = TripleRingOf({q}), out = ListOf({7});
  EXPECT_EQ(Call(25245, {(double)t, (double)s, (double)out}, 8), (double)out);
  EXPECT_EQ(Triples(out), (std::vector<Triple>{p, r, p}));
  EXPECT_EQ(Triples(t), (std::vector<Triple>{p, q, r, p}));
  EXPECT_EQ(Triples(s), (std::vector<Triple>{q}));
}

TEST_F(TripleRingUtilities, MoveByKind) {
  const UL kind = W("movekind");
  SetLit(242271, kind);
  const UL a = W("ka"), b = W("kb"), c = W("kc");
  Put(b, 108574, kind);
  Put(a, 108574, W("otherkind"));
  UL r = ListOf({a, b, c, b}), moved = ListOf({99});
  EXPECT_EQ(Call(25214, {(double)r, (double)moved}, -2 + 1), (double)r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, c}));
  EXPECT_EQ(Elems(moved), (std::vector<UL>{b, b}));
}

TEST_F(TripleRingUtilities, RecordsFromTriples) {
  const UL o1 = W("ro1"), o2 = W("ro2"), a1 = W("ra1"), a2 = W("ra2"), v1 = W("rv1"), v2 = W("rv2");
  UL t = TripleRingOf({{o2, a1, v1}, {o1, a1, v2}, {o2, a2, v2}});
  UL r = ListOf({W("stale")});
  // two records: each its head, its object and kind, and its pairs
  Call(25170, {(double)t, (double)r}, 1 + 2 * (kRecord + 2 * kTriple) + 3 * (kTriple + kAtrLink));
  std::vector<UL> recs = Elems(r);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(First(recs[0], 135140), o2) << "objects keep the order of their first triple";
  EXPECT_EQ(First(recs[1], 135140), o1);
  EXPECT_EQ(First(recs[0], 108574), 181023u);
  EXPECT_EQ(PairsOf(recs[0]), (std::vector<std::pair<UL, UL>>{{a1, v1}, {a2, v2}}));
  EXPECT_EQ(PairsOf(recs[1]), (std::vector<std::pair<UL, UL>>{{a1, v2}}));
}

TEST_F(TripleRingUtilities, OrderedByRelationNumbers) {
  SetLit(240934, 50);
  SetLit(240959, 0);   // a relation without a number ...
  SetLit(241024, -1);  // ... comes last
  StandIn shown(22818, 0.0);
  StandIn sort(21861, [](const std::vector<double>& a) {
    std::vector<UL> r = Elems((UL)a[0]);
    std::vector<double> k = Nums((UL)a[1]);
    std::vector<size_t> ix(r.size());
    std::iota(ix.begin(), ix.end(), 0);
    std::stable_sort(ix.begin(), ix.end(), [&](size_t x, size_t y) { return k.at(x) > k.at(y); });
    sfClearRing(a[0]);
    for (size_t i : ix) sfApndVal(r[i], a[0]);
    return 0.0;
  });
  StandIn zip(25187, [](const std::vector<double>& a) {
    std::vector<UL> o = Elems((UL)a[0]), r = Elems((UL)a[1]), v = Elems((UL)a[2]);
    sfClearRing(a[3]);
    for (size_t i = 0; i < o.size(); i++) triple_rings::Append3(o[i], r[i], v[i], a[3]);
    return 0.0;
  });
  const UL low = W("rlow"), high = W("rhigh"), bare = W("rbare");
  PutNum(low, 108629, 2);
  PutNum(high, 108629, 9);
  const Triple p{1, low, 2}, q{3, bare, 4}, r{5, high, 6}, s{7, 240889, 8};
  UL t = TripleRingOf({p, q, r, s});
  EXPECT_EQ(Call(25206, {(double)t}), (double)t);
  EXPECT_EQ(Triples(t), (std::vector<Triple>{s, r, p, q}));
  EXPECT_EQ(shown.Calls(), 1u) << "the named relation shows its message";

  // equal keys: the order the ordering gives, here the same
  const Triple a{1, low, 1}, b{2, low, 2}, c{3, low, 3};
  UL u = TripleRingOf({a, b, c});
  Call(25206, {(double)u});
  EXPECT_EQ(Triples(u), (std::vector<Triple>{a, b, c}));
}

TEST_F(TripleRingUtilities, GreatestRelationNumber) {
  SetLit(241817, 1);
  const UL low = W("glow"), high = W("ghigh"), r1 = W("gr1"), r2 = W("gr2");
  PutNum(low, 108629, 3);
  PutNum(high, 108629, 8);
  StandIn triples(23434, RecordTriples({{r1, {{1, low, 1}}}, {r2, {{2, high, 2}, {2, W("gbare"), 2}}}}));
  EXPECT_EQ(Call(25305, {(double)ListOf({r1, r2})}), 8.0);
  EXPECT_EQ(Call(25305, {(double)ListOf({r1})}), 3.0);
  EXPECT_EQ(Call(25305, {(double)ListOf({})}), 1.0) << "an empty ring gives the literal";
}

TEST_F(TripleRingUtilities, StripWhatTwoRingsShare) {
  SetLit(240320, 3);
  StandIn match(23417, TripleIn);
  StandIn dedup(23426, Dedup);
  PlantWord(243653, "astripped");
  PlantWord(243890, "bstripped");
  const UL s = W("ss"), x = W("sx"), y = W("sy"), z = W("sz"), v = W("sv");
  const UL ra = W("sra"), rb = W("srb"), rc = W("src");
  StandIn triples(23434, RecordTriples({{ra, {{s, x, v}, {s, y, v}}}, {rb, {{s, y, v}, {s, x, v}}}, {rc, {{s, z, v}}}}));
  UL Ra = ListOf({ra}), Rb = ListOf({rb});
  Call(25314, {(double)Ra, (double)Rb}, -2);
  EXPECT_TRUE(Elems(Ra).empty());
  EXPECT_TRUE(Elems(Rb).empty());
  EXPECT_NE(Trace().find("astripped"), std::string::npos);
  EXPECT_NE(Trace().find("bstripped"), std::string::npos);

  // what only one side has is rebuilt into a new record on that side
  UL Ra2 = ListOf({ra, rc}), Rb2 = ListOf({rb});
  Call(25314, {(double)Ra2, (double)Rb2}, -2 + kRecord + 2 * kTriple + kTriple + kAtrLink);
  ASSERT_EQ(Elems(Ra2).size(), 1u);
  EXPECT_EQ(PairsOf(Elems(Ra2)[0]), (std::vector<std::pair<UL, UL>>{{z, v}}));
  EXPECT_TRUE(Elems(Rb2).empty());

  // at the mode level the second ring goes to the per-triple builder
  g90695 = 5;
  StandIn perTriple(28779, 0.0);
  UL Ra3 = ListOf({ra}), Rb3 = ListOf({rb, rc});
  Call(25314, {(double)Ra3, (double)Rb3}, -1);
  ASSERT_EQ(perTriple.Calls(), 1u);
  EXPECT_EQ(perTriple.Args(0)[1], (double)Rb3);
}

TEST_F(TripleRingUtilities, PreparedPairs) {
  const std::vector<double> s = PlantSentinels({243091, 239152});
  std::vector<std::vector<double>> calls;
  StandIn prep(25162, [&](const std::vector<double>& a) {
    calls.push_back(a);
    if (calls.size() == 2) sfClearRing(a[0]);
    return 0.0;
  });
  UL a = ListOf({98656, 1}), b = ListOf({2});
  EXPECT_EQ(Call(25298, {(double)a, (double)b}), s[0]) << "a first value 98656: nothing prepared";
  EXPECT_TRUE(calls.empty());
  UL c = ListOf({}), d = ListOf({2});
  EXPECT_EQ(Call(25298, {(double)c, (double)d}, -1), s[1]) << "an empty a reads its head's 0; b emptied";
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], (std::vector<double>{(double)c, 243613, 243738, 243863}));
  EXPECT_EQ(calls[1], (std::vector<double>{(double)d, 241387, 240769, 239172}));
  EXPECT_EQ(Call(25298, {(double)c, (double)ListOf({3})}), s[0]);
}

}  // namespace triple_ring_utilities_test
