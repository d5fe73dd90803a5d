// Evaluation of knowledge records: classes, direct evaluation, expansion,
// combination of sub-node verdicts and evaluation trees.
#include <array>

#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "translator/compiled_fixture.h"
#include "triple_reads.h"
#include "verb_recorder.h"

namespace record_evaluation_test {
class RecordEvaluation : public CompiledTest {
 public:
  static constexpr long kTriple = 3;
  static constexpr long kNewObj = 2, kFreedObj = 1;
  // 104140 is a word of its own here: as the attribute of the end mark it
  // keeps a back-link to the object too
  static constexpr long kEndMark = kTriple + 1;
  static bool Holds(UL o, UL a, UL v) { return sfTripleHolds(o, a, v) == 1; }
  // The verdict words, the result words and the node type as words of
  // their own, since nodes hold them as values.
  void SetUp() override {
    CompiledTest::SetUp();
    for (UL c : {103510u, 90337u, 111237u, 127809u, 112351u, 194198u, 104140u, 128466u}) PlantRing(c);
  }
  // A node with a record of kind m; the record.
  static UL Node(UL a, UL m) {
    UL k = onewNoHis();
    Put(a, 97737, k);
    if (m) Put(k, 108574, m);
    return k;
  }
  // A sub-node of a with the verdict t, the result q and the compared value
  // p (each left out when 0).
  static UL Sub(UL a, UL t, UL q, UL p) {
    UL x = onewNoHis();
    Put(a, 104685, x);
    if (t) Put(x, 100296, t);
    if (q) Put(x, 189655, q);
    if (p) Put(x, 191004, p);
    return x;
  }
};

TEST_F(RecordEvaluation, ClassesOfARecord) {
  PlantZeros({188283, 188554, 188472, 188420, 186023});
  std::vector<double> r67 = PlantSentinels({188555, 188485, 188474});
  SetLit(188507, 1);  // kind, kind record and definitions: 1
  SetLit(188565, 21);
  SetLit(188500, 22);
  SetLit(188437, 23);
  SetLit(188440, 24);
  SetLit(185706, 31);
  SetLit(186680, 32);
  SetLit(180980, 33);
  SetLit(184987, 34);
  UL noKindRec = W("nokindrec"), noDefs = W("nodefs"), plain = W("plainkind"), sig = W("sigkind");
  Put(W("kr1"), 101006, noDefs);
  Put(W("kr2"), 101006, plain);
  Put(W("kr2"), 97179, W("def"));
  Put(W("kr3"), 101006, sig);
  Put(W("kr3"), 97179, W("def"));
  Put(sig, 146375, W("signature"));
  struct {
    UL kind;
    double r67;
    UL c67;
    double cls;
    const char* what;
  } const kCases[] = {
      {0, r67[0], 21, 31, "no kind"},
      {noKindRec, r67[1], 22, 32, "a kind without a kind record"},
      {noDefs, r67[2], 23, 32, "a kind record without definitions"},
      {plain, 1, 24, 33, "definitions, no signature"},
      {sig, 1, 24, 34, "definitions and a signature"},
  };
  for (const auto& c : kCases) {
    UL k = onewNoHis();
    if (c.kind) Put(k, 108574, c.kind);
    EXPECT_EQ(Call(23067, {(double)k}), c.r67) << c.what;
    EXPECT_EQ(oifret, c.c67) << c.what;
    EXPECT_EQ(Call(23046, {(double)k}), c.cls) << c.what;
  }
}

TEST_F(RecordEvaluation, DirectEvaluationRunsTheVerbOnValuesInPositionOrder) {
  UL verb = verb_recorder::PlantRecorder(*this);
  verb_recorder::Answer() = 77;
  PlantZeros({188381, 187546, 187591, 187696, 187756, 10390});
  SetLit(187636, 1);
  SetLit(10402, 1);
  SetLit(10289, 1);
  UL m = W("kind"), k = W("rec");
  Put(k, 108574, m);
  for (int i = 0; i < 3; i++) Put(m, 141316, W(("ie" + std::to_string(i)).c_str()));
  Put(m, 154831, verb);
  // the names by position: position 1 is "second", 2 "first", 3 "third"
  UL first = W("first"), second = W("second"), third = W("third");
  StandIn names(18550, [&](const std::vector<double>& a) {
    UL n[] = {0, second, first, third};
    return (double)n[(int)a[1]];
  });
  Put(k, first, W("vfirst"));
  Put(k, second, W("vsecond"));
  Put(k, third, W("vthird"));
  StandIn derive(21771, 0.0);
  StandIn del(22037, 0.0);
  EXPECT_EQ(Call(18812, {(double)k}), 77);
  ASSERT_EQ(verb_recorder::Calls().size(), 1u);
  EXPECT_EQ(verb_recorder::Calls()[0],
            (std::vector<double>{(double)W("vsecond"), (double)W("vfirst"), (double)W("vthird")}));
  EXPECT_EQ(derive.Calls(), 0u) << "a record without entries is evaluated itself";

  // a record with entries: a derived record is read and then deleted
  UL d = W("derived");
  Put(d, first, W("dfirst"));
  Put(d, second, W("dsecond"));
  Put(d, third, W("dthird"));
  Put(k, 108930, W("anentry"));
  StandIn derive2(21771, (double)d);
  Call(18812, {(double)k});
  EXPECT_EQ(verb_recorder::Calls()[1][0], (double)W("dsecond"));
  ASSERT_EQ(del.Calls(), 1u);
  EXPECT_EQ(del.Args(0)[0], (double)d);

  // no verb word: the message and the literal
  SetLit(187941, 4242);
  StandIn msg(22818, 0.0);
  UL k2 = W("rec2"), m2 = W("kind2");
  Put(k2, 108574, m2);
  EXPECT_EQ(Call(18812, {(double)k2}), 4242);
  EXPECT_EQ(msg.Calls(), 1u);
}

TEST_F(RecordEvaluation, CombiningByComparison) {
  PlantZeros({190891, 190914, 190938, 190982, 190987, 191018});
  SetLit(191065, 1);  // failed: set by a no verdict or a difference
  SetLit(191031, 1e6);  // the mode level is never reached: the plain comparison
  SetLit(190957, 1);   // the comparison class
  SetLit(190968, 2);
  SetLit(191006, 1);
  SetLit(191053, 1);
  SetLit(191013, W("undecided"));
  std::vector<double> s = PlantSentinels({191080, 191086, 190926, 190944, 190977});
  StandIn cls(23046, 1.0);
  StandIn guard(24892, 0.0);
  UL p = W("pv"), q = W("qv"), other = W("otherv");
  struct {
    std::vector<std::array<UL, 3>> subs;  // verdict, result, compared value
    double want;
    UL verdict;
    const char* what;
  } const kCases[] = {
      {{{103510, p, p}, {103510, q, q}}, s[1], 103510, "every result equals its value"},
      {{{103510, p, p}, {103510, q, other}}, s[0], 90337, "one result differs"},
      {{{90337, p, other}, {103510, q, q}}, s[0], 90337, "a no verdict fails without a comparison"},
      {{{103510, p, 0}, {103510, q, q}}, s[1], 103510, "no compared value: passed over"},
      {{{W("undecided"), p, p}, {90337, q, other}}, 111237, 0, "undecided: nothing stored"},
      {{}, 111237, 0, "no sub-nodes"},
  };
  for (const auto& c : kCases) {
    UL a = onewNoHis();
    Node(a, W("kind"));
    for (const auto& x : c.subs) Sub(a, x[0], x[1], x[2]);
    // the verdict word under 100296 and 189655: one back-link serves both
    long kept = c.verdict ? 2 * kTriple - 1 : 0;
    EXPECT_EQ(Call(18804, {(double)a}, kept), c.want) << c.what;
    EXPECT_EQ(FirstValOf(a, 100296), c.verdict) << c.what;
    EXPECT_EQ(FirstValOf(a, 189655), c.verdict) << c.what;
  }
}

TEST_F(RecordEvaluation, CombiningBySignature) {
  PlantZeros({190891, 190914, 190938, 191095, 191090, 191071, 190943, 190950});
  SetLit(191020, 1);  // failed: set by a no result or a no verdict
  SetLit(191100, 1);
  SetLit(191078, 1);
  SetLit(190957, 1);
  SetLit(190968, 2);  // the signature class
  SetLit(191057, W("undecided"));
  std::vector<double> s = PlantSentinels({190911});
  StandIn cls(23046, 2.0);
  StandIn clear(21844, [](const std::vector<double>& a) {
    sf18500(a[0], 108574);
    sf18500(a[0], 145283);
    return 0.0;
  });
  UL sig = W("sig"), v = W("sigvalue"), km = W("subkind");
  Put(sig, 149106, v);
  std::vector<std::vector<UL>> seen;
  StandIn match(23058, [&](const std::vector<double>& a) {
    std::vector<UL> inst;
    for (UL n : Elems(CodeOf(a[1]))) inst.push_back(FirstValOf(n, 145283));
    seen.push_back(inst);
    return (double)sig;
  });
  UL a = onewNoHis();
  Node(a, W("kind"));
  for (UL q : {W("q1"), W("q2")}) Node(Sub(a, 103510, q, 0), km);
  // two instances made and freed; the verdict and the result stay
  EXPECT_EQ(Call(18804, {(double)a}, 2 * kFreedObj + 2 * kTriple), (double)v);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (std::vector<UL>{W("q1"), W("q2")}));
  EXPECT_EQ(FirstValOf(a, 100296), 103510u);
  EXPECT_EQ(FirstValOf(a, 189655), v);
  // a sub-node whose record has no kind makes no instance
  UL b = onewNoHis();
  Node(b, W("kind"));
  Node(Sub(b, 103510, W("q1"), 0), 0);
  EXPECT_EQ(Call(18804, {(double)b}, 2 * kTriple), (double)v);
  EXPECT_EQ(seen[1], (std::vector<UL>{}));
  // a no result fails the node
  UL c = onewNoHis();
  Node(c, W("kind"));
  Sub(c, 103510, 90337, 0);
  EXPECT_EQ(Call(18804, {(double)c}, 2 * kTriple - 1), s[0]);
  EXPECT_EQ(FirstValOf(c, 100296), 90337u);
}

TEST_F(RecordEvaluation, OneStepOfANode) {
  PlantZeros({190302, 187371, 189765, 189225, 189142});
  SetLit(189731, 1);
  SetLit(187777, 2);
  SetLit(189037, W("notexpanded"));
  StandIn t1(22805, 0.0), t2(22845, 0.0), t3(22812, 0.0);
  UL m = W("kind");
  Put(W("kindrec"), 101006, m);
  double cls = 0;
  StandIn classOf(23046, [&](const std::vector<double>&) { return cls; });
  StandIn direct(18812, (double)W("answer"));
  double expanded = 0;
  StandIn expand(18819, [&](const std::vector<double>&) { return expanded; });
  StandIn combine(18804, 103510.0);
  // direct: the result and the yes verdict are stored
  UL a = onewNoHis();
  Node(a, m);
  cls = 2;
  EXPECT_EQ(Call(18836, {(double)a}, 2 * kTriple), 127809);
  EXPECT_EQ(FirstValOf(a, 189655), W("answer"));
  EXPECT_EQ(FirstValOf(a, 100296), 103510u);
  // unexpanded: expanded, nothing stored
  UL b = onewNoHis();
  Node(b, m);
  cls = 5;
  expanded = 9;
  EXPECT_EQ(Call(18836, {(double)b}), 127809);
  EXPECT_EQ(expand.Args(0)[1], (double)W("kindrec"));
  expanded = W("notexpanded");
  EXPECT_EQ(Call(18836, {(double)b}), 111237);
  EXPECT_EQ(FirstValOf(b, 100296), 0u);
  // with sub-nodes: the combined verdict is stored
  Sub(b, 103510, 0, 0);
  EXPECT_EQ(Call(18836, {(double)b}, kTriple), 127809);
  EXPECT_EQ(FirstValOf(b, 100296), 103510u);
}

TEST_F(RecordEvaluation, TreesAreFreedAndTheirRecordsLeftToTheirDeleter) {
  PlantZeros({188760});
  StandIn clear(21844, [](const std::vector<double>& a) {
    for (UL atr : {97737u, 105040u, 104140u, 194192u, 104685u, 125878u}) sf18500(a[0], atr);
    return 0.0;
  });
  std::vector<double> asked;
  StandIn del(22037, [&](const std::vector<double>& a) {
    asked.push_back(a[0]);
    return 0.0;
  });
  UL rec = W("record"), subRec = W("subrecord");
  UL before = LiveCells();
  double t = Call(18827, {(double)rec}, kNewObj + 3 * kTriple + kEndMark);
  EXPECT_TRUE(Holds(t, 97737, rec));
  EXPECT_TRUE(Holds(t, 104140, 104140));
  // a sub-node of the root's type goes with it
  UL sub = onewNoHis();
  Put(t, 104685, sub);
  Put(sub, 105040, 112351);
  Put(sub, 97737, subRec);
  // the root and its sub-node go; the root's place among the listed objects stays
  Call(23023, {t}, (long)before + kFreedObj - (long)LiveCells());
  EXPECT_EQ(asked, (std::vector<double>{(double)rec, (double)subRec}));
}

TEST_F(RecordEvaluation, EvaluatingARecordAsAWhole) {
  SetLit(194716, 1);
  SetLit(190776, 2);
  SetLit(189773, 3);
  SetLit(183749, 4);
  SetLit(189741, 4);
  SetLit(187447, 0);
  std::vector<double> s = PlantSentinels({190651});
  double cls = 0;
  StandIn classOf(23046, [&](const std::vector<double>&) { return cls; });
  StandIn direct(18812, 55.0);
  StandIn msg(22818, 0.0);
  UL derived = W("derived");
  StandIn derive(21756, (double)derived);
  const UL result = W("result");
  StandIn engine(18619, [&](const std::vector<double>& a) {
    CompiledTest::Put(CodeOf(a[0]), 100296, 103510);
    CompiledTest::Put(CodeOf(a[0]), 189655, result);
    return 0.0;
  });
  StandIn report(22853, 0.0);
  std::vector<double> freed;
  StandIn tree(23023, [&](const std::vector<double>& a) {
    freed.push_back(a[0]);
    return 0.0;
  });
  StandIn del(22037, 0.0);
  UL k = W("rec");
  struct {
    double cls;
    double want;
    const char* what;
  } const kCases[] = {
      {1, s[0], "no kind: the message"},
      {2, 55, "direct"},
      {3, 103510, "a tree: its verdict"},
      {7, 0, "a class no way takes: the neutral 0"},
  };
  for (const auto& c : kCases) {
    cls = c.cls;
    // a tree's root stays here, since its deleter is scripted: the root
    // with its four triples, the mark 125878 and the engine's two values
    long kept = c.cls == 3 ? kNewObj + 6 * kTriple + kEndMark : 0;
    EXPECT_EQ(Checked([&] { return sf23074(k); }, kept), c.want) << c.what;
  }
  EXPECT_EQ(msg.Calls(), 1u);
  ASSERT_EQ(freed.size(), 1u);
  EXPECT_EQ(del.Args(0)[0], (double)derived) << "the derived record goes after the tree";
}

TEST_F(RecordEvaluation, SmallNodeWords) {
  // sf23038: a value two attributes away
  SetLit(184442, 0);
  SetLit(188189, 4242);
  UL x = W("x"), y = W("y");
  Put(x, W("a1"), y);
  Put(y, W("a2"), W("far"));
  EXPECT_EQ(Call(23038, {(double)x, (double)W("a1"), (double)W("a2")}), (double)W("far"));
  EXPECT_EQ(Call(23038, {(double)y, (double)W("a1"), (double)W("a2")}), 4242);

  // sf23146: the sub-nodes' verdicts against the value of cell 184906
  SetLit(184906, 103510);
  std::vector<double> s = PlantSentinels({180501, 184819});
  UL a = onewNoHis(), b = onewNoHis();
  Sub(a, 103510, 0, 0);
  Sub(a, 103510, 0, 0);
  Sub(b, 103510, 0, 0);
  Sub(b, 90337, 0, 0);
  EXPECT_EQ(Call(23146, {(double)a}), s[0]);
  EXPECT_EQ(Call(23146, {(double)b}), s[1]);
  EXPECT_EQ(oifret, CodeOf(s[1]));

  // sf23058: the first signature that the match accepts
  PlantZeros({182329, 187099});
  SetLit(187124, 1);
  UL m = W("m"), g1 = W("g1"), g2 = W("g2"), g3 = W("g3");
  for (UL g : {g1, g2, g3}) Put(m, 146375, g);
  StandIn match(20595, [&](const std::vector<double>& args) { return args[0] == g1 ? 0.0 : 1.0; });
  UL inst = ListOf({});
  EXPECT_EQ(Call(23058, {(double)m, (double)inst}), (double)g2);
  EXPECT_EQ(match.Calls(), 2u) << "the walk passes the rest once a signature is found";
  EXPECT_EQ(Call(23058, {(double)W("nosigs"), (double)inst}), 0);

  // sf23031: every object cleared and freed
  StandIn clear(21844, [](const std::vector<double>& args) {
    sf18500(args[0], W("tag"));
    return 0.0;
  });
  UL o1 = onewNoHis(), o2 = onewNoHis();
  Put(o1, W("tag"), W("t"));
  // the two heads and o1's triple, whose attribute is a word and so kept a
  // back-link of its own
  Call(23031, {(double)ListOf({o1, o2})}, -2 - kTriple - 1);
  EXPECT_EQ(te[o1], TeFree);
  EXPECT_EQ(te[o2], TeFree);
}

}  // namespace record_evaluation_test
