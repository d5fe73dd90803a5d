// Group binding and threshold classes: candidates bound to groups until the
// target is covered, the candidate records of a kind, the kind object of a
// word, the band of a number on a word's scale, and the registry sorted by
// band.
#include <map>

#include "binding_checks.h"

namespace group_bindings_test {

class GroupBindings : public BindingTest {
 public:
  static constexpr UL kSep = 97319;
  static constexpr double kEnd = 555;  // no group left
  // The flags of the binding walk: a fitting candidate reads every group
  // until one binds; a covered target ends the walk.
  static void BindFlags() {
    SetLit(156372, 0);
    SetLit(156399, 1);
    SetLit(156556, 1);
    SetLit(156421, 1);
    SetLit(156433, 0);
    SetLit(156471, 9);
    SetLit(148397, kEnd);
    SetLit(156500, kEnd);
    SetLit(156512, 1);
    SetLit(156517, 1);
    SetLit(156529, 2);
    SetLit(156545, 0);
  }
  // A binding step that binds record x to a group whose first value is one
  // of `takes`, with (name of x, that value) as its pairs.
  static double Bind(const std::vector<double>& a, const std::map<UL, std::vector<UL>>& takes) {
    UL group = CodeOf(a[0]), x = CodeOf(a[1]), P = CodeOf(a[2]);
    std::vector<UL> g = Elems(group);
    auto it = takes.find(x);
    if (g.empty() || it == takes.end()) return 0;
    for (UL v : it->second)
      if (v == g[0]) {
        sfClearRing(P);
        sfApndVal(x + 1, P);  // the name: the code after the record's
        sfApndVal(v, P);
        return 1;
      }
    return 0;
  }
};

TEST_F(GroupBindings, CandidatesTakeTheFirstGroupThatBindsUntilTheTargetIsCovered) {
  BindFlags();
  const std::vector<double> none = PlantSentinels({156378});
  DedupFlags();
  const UL g1 = W("bg1"), g2 = W("bg2"), c1 = W("bc1"), c2 = W("bc2"), c3 = W("bc3"), target = W("btarget");
  UL G = ListOf({g1, kSep, g2, kSep});
  UL cands = ListOf({c1, c2, c1, c3});
  const std::map<UL, std::vector<UL>> takes = {{c1, {g2}}, {c2, {g1, g2}}, {c3, {g1}}};
  StandIn fits(20698, [&](const std::vector<double>& a) { return a[0] == c3 ? 0.0 : 1.0; });
  StandIn binds(20663, [&](const std::vector<double>& a) { return Bind(a, takes); });
  std::vector<UL> boundAtCover;
  StandIn covers(20720, [&](const std::vector<double>& a) {
    boundAtCover = Elems(CodeOf(a[0]));
    return boundAtCover.size() == 2 ? 1.0 : 0.0;
  });
  std::vector<UL> bindings;
  StandIn run(20670, [&](const std::vector<double>& a) {
    bindings = Elems(CodeOf(a[0]));
    EXPECT_EQ(a[1], (double)target);
    return 4242.0;
  });
  EXPECT_EQ(Call(21007, {(double)G, (double)cands, (double)target}), 4242);
  EXPECT_EQ(bindings, (std::vector<UL>{c1 + 1, g2, c2 + 1, g1})) << "c2 takes the first group, which c1 left";
  EXPECT_EQ(boundAtCover, (std::vector<UL>{c1, c2}));
  EXPECT_EQ(fits.Calls(), 2u) << "c1 is used once; after the run the walk passes over the rest";
  EXPECT_EQ(Elems(cands), (std::vector<UL>{c1, c2, c1, c3})) << "the caller's ring stays";
  (void)none;
}

TEST_F(GroupBindings, NothingRunsWithoutACoveringBinding) {
  BindFlags();
  DedupFlags();
  const std::vector<double> none = PlantSentinels({156378});
  SetLit(156433, 5);  // a start flag that differs from the not-covered value
  const UL g1 = W("bg1"), c1 = W("bc1"), c2 = W("bc2"), target = W("btarget");
  UL G = ListOf({g1, kSep});
  StandIn fits(20698, [&](const std::vector<double>& a) { return a[0] == c1 ? 1.0 : 0.0; });
  StandIn binds(20663, 0.0);  // no group binds
  StandIn covers(20720, 0.0);
  StandIn run(20670, 4242.0);
  struct {
    std::vector<UL> cands;
    const char* what;
  } const kCases[] = {
      {{}, "no candidate"},
      {{c2}, "a candidate that does not fit is passed over"},
      {{c1}, "a fitting candidate that no group binds"},
  };
  for (const auto& k : kCases)
    EXPECT_EQ(Call(21007, {(double)G, (double)ListOf(k.cands), (double)target}), none[0]) << k.what;
  EXPECT_EQ(run.Calls(), 0u);
  EXPECT_EQ(binds.Calls(), 1u) << "c1 tried on the one group";
}

TEST_F(GroupBindings, CandidateRecordsOfAKind) {
  SetLit(154619, W("kskip"));
  const UL kind = W("kkind"), s1 = W("ks1"), s2 = W("ks2");
  for (UL n : {s1, s2, s2, W("kskip")}) {
    UL e = onewNoHis();
    Put(kind, 141316, e);
    Put(e, 100111, n);
  }
  const UL R1 = W("kr1"), R2 = W("kr2"), R3 = W("kr3"), R4 = W("kr4");
  auto own = [&](UL R, UL name) {
    UL X = onewNoHis();
    Put(R, 108930, X);
    Put(X, 100111, name);
  };
  own(R1, s1);
  own(R2, s1);
  own(R1, s2);
  own(R3, s2);
  own(R4, W("kskip"));
  for (UL R : {R1, R3, R4}) Put(R, 154819, 154944);
  UL o = ListOf({W("stale")});
  Call(21024, {(double)kind, (double)o}, Becomes(o, 2));
  EXPECT_EQ(Elems(o), (std::vector<UL>{R1, R3})) << "open records, each once; R2 is not open, kskip no slot";
  // one name, appended without emptying or removing repeats
  EXPECT_EQ(Call(21047, {(double)s2, (double)o}, 2), (double)o);
  EXPECT_EQ(Elems(o), (std::vector<UL>{R1, R3, R1, R3}));
}

TEST_F(GroupBindings, KindObjectOfAWord) {
  const std::vector<double> s = PlantSentinels({155965, 156030});
  const UL w = W("kw"), v = W("kv"), k = W("kk"), w2 = W("kw2");
  Put(w, 155955, v);
  Put(v, 156075, k);
  EXPECT_EQ(Call(22326, {(double)w}), (double)k);
  SetLit(155965, v);
  EXPECT_EQ(Call(22326, {(double)w}), s[1]);
  EXPECT_EQ(Call(22326, {(double)w2}), 0) << "no value: the kind of nothing";
}

TEST_F(GroupBindings, BandOfANumberOnTheScale) {
  const std::vector<double> band = PlantSentinels({155593, 155107, 154978, 154690, 154645, 151940, 153120,
                                                    155992, 154746, 152415, 153198, 153193});
  SetLit(154742, 0);
  SetLit(153119, 1);
  const UL up = W("sup"), down = W("sdown"), odd = W("sodd"), bare = W("sbare");
  const UL kUp = W("skup"), kDown = W("skdown"), kOdd = W("skodd");
  auto scale = [&](UL w, UL k, UL dir, double t1, double t2, double t3, double t4) {
    Put(w, 152849, k);
    Put(k, 155429, dir);
    PutNum(k, 154999, t1);
    PutNum(k, 154652, t2);
    PutNum(k, 155902, t3);
    PutNum(k, 155728, t4);
  };
  scale(up, kUp, 156023, 10, 5, 3, 1);
  scale(down, kDown, 152245, 1, 3, 5, 10);
  scale(odd, kOdd, W("sideways"), 1, 3, 5, 10);
  struct {
    UL w;
    double x, want;
  } const kCases[] = {
      {up, 12, band[0]},   {up, 10, band[0]},   {up, 7, band[1]},    {up, 1, band[2]},   {up, 0.5, band[2]},
      {up, 2, band[3]},    {up, 4, band[4]},    {down, 1, band[5]},  {down, 2, band[6]}, {down, 10, band[7]},
      {down, 7, band[8]},  {down, 4, band[9]},  {odd, 4, band[10]},  {bare, 4, band[11]},
  };
  for (const auto& k : kCases) EXPECT_EQ(Call(21039, {(double)k.w, k.x}), k.want) << k.w << " " << k.x;
  // the scale object of cell 153119 is graded upwards whatever it holds
  SetLit(153119, kDown);
  EXPECT_EQ(Call(21039, {(double)down, 12}), band[0]);
}

TEST_F(GroupBindings, RegistrySortedByBand) {
  SetLit(154674, 61);
  SetLit(154636, 62);
  PlantRing(148189);
  UL objs = ListOf({W("ro")});
  const UL w1 = W("rw1"), w2 = W("rw2"), w3 = W("rw3");
  UL o1 = ListOf({W("stale")}), o2 = ListOf({});
  {
    StandIn run(21032, 0.0);
    Call(22333, {(double)objs, (double)o1, (double)o2}, Becomes(o1, 0));
    EXPECT_TRUE(Elems(o1).empty()) << "an empty registry";
    EXPECT_EQ(run.Calls(), 0u);
  }
  for (UL w : {w1, w2, w3}) Put(148189, 98266, w);
  StandIn run(21032, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)objs);
    return a[1] + 0.25;
  });
  StandIn grade(21039, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[1], a[0] + 0.25) << "the run's result";
    return a[0] == w1 ? 61.0 : a[0] == w2 ? 62.0 : 63.0;
  });
  Call(22333, {(double)objs, (double)o1, (double)o2}, 2);
  EXPECT_EQ(Elems(o1), (std::vector<UL>{w1}));
  EXPECT_EQ(Elems(o2), (std::vector<UL>{w2}));
}

TEST_F(GroupBindings, WordRunGroupsFindsTheKindAndBinds) {
  const UL w = W("gw"), v = W("gv"), kind = W("gkind");
  Put(w, 155955, v);
  Put(v, 156075, kind);
  UL objs = ListOf({W("go1"), W("go2")});
  StandIn groups(20557, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[1], 2);
    sfApndVal(W("gg"), a[2]);
    return 0.0;
  });
  StandIn cands(21024, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)kind);
    sfApndVal(W("gc"), a[1]);
    return 0.0;
  });
  StandIn bind(21007, [&](const std::vector<double>& a) {
    EXPECT_EQ(Elems(CodeOf(a[0])), (std::vector<UL>{W("gg")}));
    EXPECT_EQ(Elems(CodeOf(a[1])), (std::vector<UL>{W("gc")}));
    EXPECT_EQ(a[2], (double)kind);
    return 31.5;
  });
  W("gg");
  W("gc");
  EXPECT_EQ(Call(21032, {(double)objs, (double)w}), 31.5);
  EXPECT_EQ(bind.Calls(), 1u);
}

TEST_F(GroupBindings, DistinctValuesOfANameOverEveryBinding) {
  SetLit(148397, kEnd);
  SetLit(155425, kEnd);
  SetLit(153024, 1);
  KeyValueFlags(W("gnone"));
  SetLit(154335, W("gnovalue"));
  const UL a = W("ga"), b = W("gb"), y1 = W("gy1"), y2 = W("gy2");
  const UL va = W("gva"), vb = W("gvb"), name = W("gname"), novalue = W("gnovalue");
  StandIn groups(20557, [&](const std::vector<double>& x) {
    for (UL v : {a, kSep, b, kSep}) sfApndVal(v, x[2]);
    return 0.0;
  });
  StandIn binds(20663, [&](const std::vector<double>& x) {
    std::vector<UL> g = Elems(CodeOf(x[0]));
    UL P = CodeOf(x[2]);
    sfClearRing(P);
    UL val = g[0] == a ? (x[1] == y1 ? va : novalue) : vb;
    sfApndVal(name, P);
    sfApndVal(val, P);
    return 1.0;
  });
  UL d = ListOf({W("stale")});
  Call(21066, {(double)ListOf({W("go")}), (double)ListOf({y1, y2}), (double)name, (double)d}, Becomes(d, 2));
  EXPECT_EQ(Elems(d), (std::vector<UL>{va, vb})) << "each value once; the no-value literal left out";
  EXPECT_EQ(binds.Calls(), 4u) << "every group for every record";
  Call(21066, {(double)ListOf({W("go")}), (double)ListOf({}), (double)name, (double)d}, Becomes(d, 0));
  EXPECT_TRUE(Elems(d).empty());
}

}  // namespace group_bindings_test
