// Relation triples of records: the triples of one record, of the records an
// object refers to, repeats removed, values selected by subject and
// relation, and the agreement of objects on pairs of subject and relation.
#include "triple_checks.h"

namespace relation_triples_test {

class RelationTriples : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    ModeOff();
    SetLit(205229, 0);    // the de-duplication counter from 0 ...
    SetLit(203084, 100);  // ... to a limit it does not reach
    SetLit(199748, 0);
    SetLit(196105, 0);
    SetLit(196150, 100);
  }
};

TEST_F(RelationTriples, TriplesOfOneRecord) {
  const UL noKind = W("tnokind"), yes = W("tyes"), noSubj = W("tnosubj");
  SetLit(189217, noKind);
  SetLit(193507, yes);
  SetLit(191627, noSubj);
  SetLit(192719, noSubj);
  const UL K = W("tk"), S = W("ts"), V = W("tv");
  const UL x1 = W("tx1"), x2 = W("tx2"), y1 = W("ty1"), y1b = W("ty1b"), y2 = W("ty2");
  UL own = W("town");
  Put(own, 108574, 181023);
  Put(own, x1, y1);
  Put(own, x1, y1b);
  Put(own, 135140, S);
  Put(own, x2, y2);
  UL ownNoSubject = W("townnos");
  Put(ownNoSubject, 108574, 181023);
  Put(ownNoSubject, 135140, noSubj);
  Put(ownNoSubject, x1, y1);
  struct {
    UL rec;
    std::vector<Triple> want;
    const char* what;
  } const kCases[] = {
      {Plain("tp1", K, S, V), {{S, K, V}}, "a plain record gives one triple"},
      {Plain("tp2", K, S, yes), {{S, K, 103510}}, "the value of the literal becomes the positive word"},
      {Plain("tp3", noKind, S, V), {}, "a kind equal to the literal gives nothing"},
      {Plain("tp4", K, noSubj, V), {}, "a subject equal to the literal gives nothing"},
      {own, {{S, x1, y1}, {S, x2, y2}}, "own attributes, first values only, kind and subject never relations"},
      {ownNoSubject, {}, "own attributes without a subject"},
  };
  for (const auto& k : kCases) {
    UL t = ListOf({W("stale1"), W("stale2")});
    EXPECT_EQ(Call(23434, {(double)k.rec, (double)t}, Becomes(t, 3 * k.want.size())), (double)t) << k.what;
    EXPECT_EQ(Triples(t), k.want) << k.what;
  }
}

TEST_F(RelationTriples, OwnAttributesUnderTheModeTest) {
  SetLit(185272, 3);
  SetLit(195280, 0);
  g90695 = 5;
  StandIn guard(24892, 1.0);
  const UL S = W("ms"), plain = W("mplain"), marked = W("mmarked"), foreign = W("mforeign"), v = W("mv");
  StandIn mark(19313, [&](const std::vector<double>& a) {
    oifret = a[0] == marked ? 1 : 0;
    return 0.0;
  });
  StandIn kind(24752, [&](const std::vector<double>& a) { return a[0] == foreign ? 0.0 : 1.0; });
  UL own = W("mown");
  Put(own, 108574, 181023);
  Put(own, 135140, S);
  Put(own, plain, v);
  Put(own, marked, v);
  Put(own, foreign, v);
  UL t = ListOf({});
  Call(23434, {(double)own, (double)t}, 3);
  EXPECT_EQ(Triples(t), (std::vector<Triple>{{S, plain, v}}));
}

TEST_F(RelationTriples, SecondKindFirst) {
  const UL own = W("sown"), noSubj = W("snosubj");
  SetLit(206166, own);
  SetLit(199382, noSubj);
  const UL K = W("sk"), K2 = W("sk2"), S = W("ss"), V = W("sv");
  UL a = Plain("sa", K, S, V);
  Put(a, 108596, K2);
  UL b = Plain("sb", K, S, V);
  Put(b, 108596, own);
  UL c = Plain("sc", K, noSubj, V);
  Put(c, 108596, K2);
  struct {
    UL rec;
    std::vector<Triple> want;
  } const kCases[] = {{a, {{S, K2, 103510}}}, {b, {{S, K, V}}}, {c, {}}};
  for (const auto& k : kCases) {
    UL t = ListOf({W("stale")});
    Call(23635, {(double)k.rec, (double)t}, Becomes(t, 3 * k.want.size()));
    EXPECT_EQ(Triples(t), k.want) << k.rec;
  }
  UL t = ListOf({});
  Call(23672, {1, 2, 3, (double)t}, 3);
  Call(23672, {4, 5, 6, (double)t}, 3);
  EXPECT_EQ(Triples(t), (std::vector<Triple>{{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(RelationTriples, RepeatsRemovedInOrderOfFirstAppearance) {
  StandIn match(23417, TripleIn);
  const Triple p{11, 12, 13}, q{21, 22, 23}, r{31, 32, 33};
  UL t = TripleRingOf({p, q, p, r, q, p});
  EXPECT_EQ(Call(23426, {(double)t}, -9), (double)t);
  EXPECT_EQ(Triples(t), (std::vector<Triple>{p, q, r}));
  for (UL k = 0; k < match.Calls(); k++) EXPECT_EQ(match.Args(k)[4], 0.0) << "the match mode of the literal";

  // the counter limit keeps what was kept before it
  StandIn shown(22818, 0.0);
  SetLit(203084, 3);
  UL u = TripleRingOf({p, q, r, r});
  Call(23426, {(double)u}, -6);
  EXPECT_EQ(Triples(u), (std::vector<Triple>{p, q}));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 200787.0);
}

TEST_F(RelationTriples, TriplesOfReferredRecords) {
  StandIn match(23417, TripleIn);
  const UL K = W("rk"), S = W("rs"), V1 = W("rv1"), V2 = W("rv2");
  UL r1 = Plain("rr1", K, S, V1), r2 = Plain("rr2", K, S, V2), r3 = Plain("rr3", K, S, V1);
  UL o = W("ro");
  Put(o, 162909, r2);
  Put(o, 97837, r1);
  Put(o, 97837, r3);
  UL t = ListOf({W("stale")});
  Call(23442, {(double)o, (double)t}, Becomes(t, 6));
  EXPECT_EQ(Triples(t), (std::vector<Triple>{{S, K, V1}, {S, K, V2}})) << "97837 first, repeats removed";

  // the object's own records, and the kind filter of the mode test
  UL x = W("rx");
  Put(x, 98162, r1);
  Put(x, 98162, r2);
  Put(r2, 108596, W("rk2"));
  SetLit(197324, 0);
  Call(23510, {(double)x, (double)t}, Becomes(t, 6));
  EXPECT_EQ(Triples(t), (std::vector<Triple>{{S, K, V1}, {S, K, V2}}));
  SetLit(196817, 3);
  SetLit(196942, 0);
  g90695 = 5;
  StandIn guard(24892, 1.0);
  Call(23510, {(double)x, (double)t}, Becomes(t, 3));
  EXPECT_EQ(Triples(t), (std::vector<Triple>{{S, K, V1}})) << "a record with a second kind is passed over";
}

TEST_F(RelationTriples, ValuesOfASubjectAndRelation) {
  const UL s = 11, r = 12;
  UL t = TripleRingOf({{s, r, 1}, {s, 99, 2}, {98, r, 3}, {s, r, 4}, {s, r, 5}});
  UL o = ListOf({W("stale")});
  EXPECT_EQ(Call(23449, {(double)s, (double)r, (double)t, (double)o}, Becomes(o, 3)), (double)o);
  EXPECT_EQ(Elems(o), (std::vector<UL>{1, 4, 5}));
  StandIn shown(22818, 0.0);
  SetLit(196150, 4);
  Call(23449, {(double)s, (double)r, (double)t, (double)o}, -2);
  EXPECT_EQ(Elems(o), (std::vector<UL>{1})) << "the fourth triple reaches the limit";
  EXPECT_EQ(shown.Args(0)[0], 196300.0);
}

TEST_F(RelationTriples, SharedValue) {
  const std::vector<double> s = PlantSentinels({196781, 196909, 196934, 196959});
  SetLit(196781, 0);
  SetLit(196934, 1);
  struct {
    std::vector<UL> a, b;
    double want;
    UL cond;
  } const kCases[] = {
      {{1, 2, 3}, {4, 3}, s[3], 1},
      {{1, 2}, {3, 4}, s[1], 0},
      {{}, {1}, s[1], 0},
  };
  for (const auto& k : kCases) {
    oifret = 7;
    EXPECT_EQ(Call(23458, {(double)ListOf(k.a), (double)ListOf(k.b)}), k.want);
    EXPECT_EQ(oifret, k.cond);
  }
}

// Two objects referring to records of their own, and the agreement cells.
class Agreement : public RelationTriples {
 public:
  void SetUp() override {
    RelationTriples::SetUp();
    SetLit(197090, 10);  // the flag starts agreeing
    SetLit(197305, 20);  // disagreement stops the walk
    SetLit(196876, 20);  // a pair without values disagrees
    SetLit(195277, 0);   // no shared value ...
    SetLit(193914, 20);  // ... disagrees
    SetLit(196909, 0);   // sf23458: 0 when nothing is shared, 1 otherwise
    SetLit(196959, 1);
    K = W("ak");
    S = W("as");
    T = W("at");
  }
  UL K = 0, S = 0, T = 0;
  // An object whose records give (S, K, v) for each v and (T, K, w).
  UL Obj(const char* name, std::initializer_list<UL> vs, UL w) {
    UL o = W(name);
    int i = 0;
    for (UL v : vs) Put(o, 162909, Plain((std::string(name) + "r" + std::to_string(i++)).c_str(), K, S, v));
    Put(o, 162909, Plain((std::string(name) + "w").c_str(), K, T, w));
    return o;
  }
};

TEST_F(Agreement, ObjectsAgreeOnEveryPair) {
  StandIn match(23417, TripleIn);
  const UL v1 = W("av1"), v2 = W("av2"), v3 = W("av3"), w1 = W("aw1"), w2 = W("aw2");
  UL a = Obj("oa", {v1, v2}, w1), b = Obj("ob", {v2, v3}, w1), c = Obj("oc", {v1}, w2), d = Obj("od", {v3}, w1);
  UL pairs = ListOf({S, K, T, K});
  struct {
    UL x, y, pr;
    double want;
    const char* what;
  } const kCases[] = {
      {a, b, pairs, 10, "a value shared under each pair"},
      {a, c, pairs, 20, "the second pair shares nothing"},
      {a, d, pairs, 20, "the first pair shares nothing"},
      {a, b, ListOf({S, W("anorel")}), 20, "a pair without values"},
      {a, d, ListOf({}), 10, "no pair leaves the starting flag"},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(23473, {(double)k.x, (double)k.y, (double)k.pr}), k.want) << k.what;
    EXPECT_EQ(oifret, (UL)k.want) << k.what;
  }

  // the objects of a ring that agree with another one of it: b agrees with a
  // and with d; b itself, once in the result, is not asked again, and d
  // appends b a second time
  SetLit(197382, 10);
  UL out = ListOf({W("stale")});
  Call(23482, {(double)ListOf({a, b, c, d}), (double)pairs, (double)out}, Becomes(out, 2));
  EXPECT_EQ(Elems(out), (std::vector<UL>{b, b}));
}

TEST_F(Agreement, FinerMatchUnderTheModeTest) {
  StandIn match(23417, TripleIn);
  SetLit(196251, 3);
  SetLit(191298, 0);
  g90695 = 5;
  StandIn guard(24892, 1.0);
  StandIn finer(24713, 0.0);  // never agrees
  const UL v1 = W("fv1"), w1 = W("fw1");
  UL a = Obj("fa", {v1}, w1), b = Obj("fb", {v1}, w1);
  EXPECT_EQ(Call(23473, {(double)a, (double)b, (double)ListOf({S, K})}), 20);
  ASSERT_EQ(finer.Calls(), 1u);
  EXPECT_EQ(finer.Args(0)[0], (double)K);
}

TEST_F(Agreement, CandidatesWhoseRecordsAgree) {
  StandIn match(23417, TripleIn);
  const std::vector<double> s = PlantSentinels({196561, 196202});
  SetLit(197438, 10);
  SetLit(196591, 20);
  SetLit(195344, 20);
  SetLit(196846, 0);
  SetLit(193488, 20);
  SetLit(196624, 10);
  const UL v1 = W("cv1"), v2 = W("cv2"), w1 = W("cw1");
  // own records under 98162
  auto own = [&](const char* name, std::initializer_list<UL> vs) {
    UL o = W(name);
    int i = 0;
    for (UL v : vs) Put(o, 98162, Plain((std::string(name) + std::to_string(i++)).c_str(), K, S, v));
    Put(o, 98162, Plain((std::string(name) + "w").c_str(), K, T, w1));
    return o;
  };
  UL a = own("ca", {v1}), b = own("cb", {v1}), c = own("cc", {v2}), d = own("cd", {v1, v2});
  UL pairs = ListOf({S, K, T, K});
  UL out = ListOf({W("stale")});
  EXPECT_EQ(Call(23520, {(double)a, (double)ListOf({a, c, b, d}), (double)pairs, (double)out}, Becomes(out, 1)), s[1]);
  EXPECT_EQ(Elems(out), (std::vector<UL>{b})) << "a is not compared with itself, d has three triples";
  EXPECT_EQ(Call(23520, {(double)a, (double)ListOf({a, c}), (double)pairs, (double)out}, -1), s[0]);
  EXPECT_TRUE(Elems(out).empty());
}

}  // namespace relation_triples_test
