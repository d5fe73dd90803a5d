// Record filtering and definition expansion: the classification of a
// record, the filtering of a record list, the definition of a relation by
// entries or by signature records, and the expansion of records' triples
// pass after pass through the definitions.
#include <map>

#include "compiled/link_closures/link_closures.h"
#include "triple_checks.h"

namespace definition_expansion_test {

class DefinitionExpansion : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
  }
  // A relation r defined by entries (kind, value) of its definition object.
  UL DefineByEntries(UL r, std::initializer_list<std::pair<UL, UL>> entries) {
    UL p = onewNoHis();
    Put(p, 101006, r);
    for (auto [k, q] : entries) {
      UL e = onewNoHis();
      Put(p, 97179, e);
      Put(e, 108574, k);
      Put(e, 194175, q);
    }
    return p;
  }
};

TEST_F(DefinitionExpansion, RecordClassification) {
  const std::vector<double> r = PlantSentinels({204121, 204566, 200523});
  SetLit(202506, 11);
  SetLit(202553, 12);
  SetLit(205888, 13);
  const UL noSubj = W("cnosubj"), K = W("ck"), K2 = W("ck2"), other = W("cother");
  SetLit(200922, noSubj);
  SetLit(204746, K);
  SetLit(198665, K2);
  auto rec = [&](const char* n, UL s, UL k, UL k2) {
    UL x = W(n);
    Put(x, 135140, s);
    Put(x, 108574, k);
    Put(x, 108596, k2);
    return x;
  };
  struct {
    UL rec;
    double want;
    UL cond;
  } const kCases[] = {
      {rec("c1", noSubj, K, K2), r[0], 11},
      {rec("c2", W("cs"), other, K2), r[1], 12},
      {rec("c3", W("cs"), K, other), r[1], 12},
      {rec("c4", W("cs"), K, K2), r[2], 13},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(23730, {(double)k.rec}), k.want) << k.rec;
    EXPECT_EQ(oifret, k.cond);
  }
}

TEST_F(DefinitionExpansion, RecordListFiltered) {
  const std::vector<double> r =
      PlantSentinels({199908, 204586, 200993, 200677, 201023, 203906, 199863, 203834, 200899});
  const UL optMarked = W("optmarked"), optGoOn = W("optgoon");
  SetLit(201938, optMarked);
  SetLit(202254, optMarked);  // an empty option ring stands for it
  SetLit(205983, optGoOn);
  SetLit(203203, optGoOn);
  SetLit(205461, 1);
  PlantZeros({204531});
  SetLit(202030, 1);
  SetLit(203098, 1);
  const UL m = W("fm"), k = W("fk"), d = W("fd"), d2 = W("fd2");
  Put(m, 98686, 98686);
  std::map<UL, double> verdict = {{m, 1}, {k, 0}, {d, 1}, {d2, 1}};
  StandIn classify(23730, [&](const std::vector<double>& a) {
    double v = verdict[(UL)a[0]];
    oifret = (UL)v;
    return v;
  });
  StandIn shown(22818, 0.0);
  const UL others = ListOf({W("fo")});
  const UL plainOption = ListOf({W("fx")});
  struct {
    std::vector<UL> a;
    UL b, c;
    double want;
    std::vector<UL> left;
    double shows;
    const char* what;
  } const kCases[] = {
      {{}, others, plainOption, r[0], {}, 203321, "no record"},
      {{k}, ListOf({}), plainOption, r[1], {k}, 204336, "no other"},
      {{m}, others, ListOf({}), r[2], {m}, 0, "marked, and the empty option stands for the marked one"},
      {{m}, others, plainOption, r[3], {m}, 0, "marked, another option"},
      {{m}, others, optGoOn, r[4], {m}, 204992, "marked, the option goes on to the classification"},
      {{k}, others, plainOption, r[5], {k}, 0, "one kept record"},
      {{m, k, d}, others, plainOption, r[8], {k}, 202024, "the marked and the answered records dropped"},
      {{m, d}, others, plainOption, r[6], {}, 200032, "nothing left, a marked one among them"},
      {{d, d2}, others, plainOption, r[7], {}, 200032, "nothing left, none marked"},
  };
  for (const auto& c : kCases) {
    UL a = ListOf(c.a);
    UL calls = classify.Calls(), shows = shown.Calls();
    EXPECT_EQ(Call(23723, {(double)a, (double)c.b, (double)c.c}, Becomes(a, c.left.size())), c.want) << c.what;
    EXPECT_EQ(Elems(a), c.left) << c.what;
    if (c.shows != 0) {
      ASSERT_GT(shown.Calls(), shows) << c.what;
      EXPECT_EQ(shown.Args(shown.Calls() - 1)[0], c.shows) << c.what;
    } else {
      EXPECT_EQ(shown.Calls(), shows) << c.what;
    }
    if (c.want == r[2] || c.want == r[3]) EXPECT_EQ(classify.Calls(), calls) << c.what << ": not classified";
  }
}

TEST_F(DefinitionExpansion, DefinitionOfARelation) {
  const std::vector<double> r = PlantSentinels({205134, 204764, 204919});
  SetLit(205174, 11);
  SetLit(204784, 12);
  SetLit(204849, 13);
  PlantZeros({204724, 204979});
  const UL r1 = W("dr1"), r2 = W("dr2"), r3 = W("dr3");
  DefineByEntries(r1, {{W("dk"), W("dq")}});
  DefineByEntries(r2, {});
  struct {
    UL rel;
    double want;
    UL cond;
  } const kCases[] = {{r1, r[2], 13}, {r2, r[1], 12}, {r3, r[0], 11}};
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(23679, {(double)k.rel}), k.want) << k.rel;
    EXPECT_EQ(oifret, k.cond);
  }

  // signature records by their value under 149106
  PlantZeros({204645, 204101});
  const UL s1 = W("ds1"), s2 = W("ds2"), s3 = W("ds3"), v = W("dv");
  for (UL s : {s1, s2, s3}) Put(r3, 146375, s);
  Put(s1, 149106, W("dw"));
  Put(s2, 149106, v);
  Put(s3, 149106, v);
  EXPECT_EQ(Call(23643, {(double)r3, (double)v}), (double)s2) << "the first that matches";
  EXPECT_EQ(Call(23643, {(double)r3, (double)W("dnone")}), 0.0);
}

TEST_F(DefinitionExpansion, DefiningTriples) {
  PlantZeros({204032, 204157, 204482, 198606, 204645, 204101});
  StandIn shown(22818, 0.0);
  const UL s = W("ts"), k1 = W("tk1"), k2 = W("tk2"), q1 = W("tq1"), q2 = W("tq2"), v = W("tv");
  const UL byEntries = W("tre"), bySig = W("trs"), undefined = W("tru"), noEntries = W("trn");
  SetLit(205107, k2);  // an entry of this kind is shown
  DefineByEntries(byEntries, {{k1, q1}, {k2, q2}});
  DefineByEntries(noEntries, {});
  DefineByEntries(bySig, {});
  const UL sig = W("tsig"), other = W("tsig2");
  Put(bySig, 146375, other);
  Put(bySig, 146375, sig);
  Put(other, 149106, W("tw"));
  Put(sig, 149106, v);
  for (auto [k, m] : {std::pair<UL, UL>{k2, q2}, {k1, q1}}) {
    UL e = onewNoHis();
    Put(sig, 143568, e);
    Put(e, 108574, k);
    Put(e, 145283, m);
  }
  struct {
    UL rel, val;
    std::vector<Triple> want;
    const char* what;
  } const kCases[] = {
      {byEntries, v, {{s, k1, q1}, {s, k2, q2}}, "by entries"},
      {bySig, v, {{s, k2, q2}, {s, k1, q1}}, "by the signature record of the value"},
      {bySig, W("tnov"), {}, "no signature record of the value"},
      {undefined, v, {}, "no definition object"},
      {noEntries, v, {}, "a definition without entries"},
  };
  for (const auto& k : kCases) {
    UL t = ListOf({W("stale")});
    Call(23653, {(double)s, (double)k.rel, (double)k.val, (double)t}, Becomes(t, 3 * k.want.size()));
    EXPECT_EQ(Triples(t), k.want) << k.what;
  }
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(shown.Args(0)[0], 205632.0) << "the entry of the shown kind";
  EXPECT_EQ(shown.Args(1)[0], 203283.0) << "no signature record";
}

// The expansion: records whose second kind is a defined relation.
class Expansion : public DefinitionExpansion {
 public:
  void SetUp() override {
    DefinitionExpansion::SetUp();
    PlantZeros({206447, 206452, 206494, 205229});
    SetLit(206469, 1000);
    SetLit(203084, 1000);
    SetLit(206166, W("ownkind"));
    // sf23679: 1 for a defined relation
    PlantZeros({204724, 204979, 205134, 204764, 205174, 204784});
    SetLit(204849, 1);
    SetLit(204919, 1);
    PlantZeros({204032, 204157, 204482});
    s = W("es");
  }
  UL s = 0;
  UL Rec(const char* name, UL rel) {
    UL x = W(name);
    Put(x, 108596, rel);
    Put(x, 135140, s);
    return x;
  }
};

TEST_F(Expansion, PassesUntilNothingIsExpanded) {
  StandIn match(23417, TripleIn);
  const UL R1 = W("er1"), R2 = W("er2"), Ra = W("era"), Rc = W("erc");
  const UL qa = W("eqa"), qb = W("eqb"), qc = W("eqc");
  DefineByEntries(R1, {{Ra, qa}, {R2, qb}});
  DefineByEntries(R2, {{Rc, qc}});
  UL x = Rec("ex", R1);
  const Triple pre{W("p1"), W("p2"), W("p3")};
  UL out = TripleRingOf({pre});
  Call(23665, {(double)ListOf({x}), (double)out}, 12);
  EXPECT_EQ(Triples(out), (std::vector<Triple>{pre, {s, R1, 103510}, {s, Ra, qa}, {s, R2, qb}, {s, Rc, qc}}))
      << "out is appended to, repeats removed at the end";
}

TEST_F(Expansion, DefinitionsThatLeadRoundInACircle) {
  StandIn match(23417, TripleIn);
  const UL R1 = W("cr1"), R2 = W("cr2"), q = W("cq");
  DefineByEntries(R1, {{R2, q}});
  DefineByEntries(R2, {{R1, 103510}});
  UL x = Rec("cx", R1), y = Rec("cy", R2);
  UL out = ListOf({});
  Call(23665, {(double)ListOf({x, y}), (double)out}, 9);
  EXPECT_EQ(Triples(out), (std::vector<Triple>{{s, R1, 103510}, {s, R2, q}, {s, R2, 103510}}));
  EXPECT_FALSE(Drawn("Er.DefExpandOvr"));
}

TEST_F(Expansion, CounterLimitAndHardCap) {
  const UL R1 = W("lr1"), Ra = W("lra");
  DefineByEntries(R1, {{Ra, W("lqa")}});
  UL x = Rec("lx", R1);
  {
    // the literal limit: the word ends at once, repeats kept
    StandIn match(23417, TripleIn);
    StandIn shown(22818, 0.0);
    SetLit(206469, 3);
    UL out = ListOf({});
    Call(23665, {(double)ListOf({x}), (double)out}, 6);
    EXPECT_EQ(Triples(out).size(), 2u) << "pass 1 walks one triple, pass 2 stops at its second";
    EXPECT_EQ(shown.Args(0)[0], 206484.0);
  }
  // a seen test that never holds and a counter limit out of reach: the
  // expansion runs on pass after pass until the hard cap stops it
  StandIn never(23417, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  SetLit(206469, 1e9);
  UL out = ListOf({}), recs = ListOf({x});
  WordMarks before = Marks();
  sf23665(recs, out);
  EXPECT_TRUE(Drawn("Er.DefExpandOvr"));
  EXPECT_TRUE(LeftAsFound(before, (long)Elems(out).size())) << "only out keeps cells";
}

}  // namespace definition_expansion_test
