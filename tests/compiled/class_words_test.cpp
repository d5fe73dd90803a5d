// Class and status words, the marked-object search and check words, value
// propagation and shared features, code tables and pair tests.
#include "object_words.h"

namespace class_words_test {
class ClassWords : public ObjectWords {
 public:
  // An object of a class (and a status, when given).
  static UL Obj(const char* name, UL cls, UL status = 0) {
    UL o = W(name);
    if (cls) Put(o, 105040, cls);
    if (status) Put(o, 124191, status);
    return o;
  }
  static UL ClassOf(UL o) { return (UL)ValueOf(o, 105040); }
};

// ---------------------------------------------------------------------------
// Class and status words.

TEST_F(ClassWords, ClassSwitchesBothWays) {
  UL a = Obj("sa", 129488), b = Obj("sb", 131247), c = Obj("sc", 104736), d = Obj("sd", 0);
  UL r = ListOf({a, b, c, d});
  Call(20127, {(double)r});
  EXPECT_EQ(ClassOf(a), 103635u);
  EXPECT_EQ(ClassOf(b), 133222u);
  EXPECT_EQ(ClassOf(c), 104736u) << "another class is left alone";
  EXPECT_EQ(ClassOf(d), 0u);
  Call(20135, {(double)r});
  EXPECT_EQ(ClassOf(a), 129488u);
  EXPECT_EQ(ClassOf(b), 131247u);
  EXPECT_EQ(ClassOf(c), 104736u);
  EXPECT_EQ(ValuesOf(a, 105040).size(), 1u) << "one class, switched once per call";
}

TEST_F(ClassWords, StatusRemoval) {
  SetLit(133304, 0);
  SetLit(133737, 0);
  UL s1 = Obj("st1", 0, 127452), s2 = Obj("st2", 0, 132648), s3 = Obj("st3", 0, 127165);
  UL s4 = Obj("st4", 0, 134720), s5 = Obj("st5", 0, 134219), s6 = Obj("st6", 0, 128731), s7 = Obj("st7", 0);
  // four statuses go, each its attribute and value cell
  Call(20109, {(double)ListOf({s1, s2, s3, s4, s5, s6, s7})}, -4 * kCodeTriple);
  for (UL o : {s1, s2, s3, s4}) EXPECT_TRUE(ValuesOf(o, 124191).empty()) << o;
  EXPECT_EQ(ValueOf(s5, 124191), 134219);
  EXPECT_EQ(ValueOf(s6, 124191), 128731);
  // clearing takes every value unless the first is 134219
  UL m = Obj("mult", 0, 127165), k = Obj("keep", 0, 134219);
  Put(m, 124191, 127452);
  Put(k, 124191, 127165);
  Call(20118, {(double)ListOf({m, k, s6, s7})}, -(kCodeTriple + 1) - kCodeTriple);
  EXPECT_TRUE(ValuesOf(m, 124191).empty());
  EXPECT_TRUE(ValuesOf(s6, 124191).empty());
  EXPECT_EQ(ValuesOf(k, 124191), (std::vector<UL>{134219, 127165}));
}

TEST_F(ClassWords, ClassOfTheFirstChildAndThePick) {
  SetLit(134107, 0);
  std::vector<double> s = PlantSentinels({133400, 131137, 131941, 133847});
  SetLit(132994, 2);
  SetLit(134943, 1);
  SetLit(133421, 0);
  UL leaf = W("leaf"), p1 = Obj("p1", 0), p2 = Obj("p2", 0);
  Put(p1, 104685, Obj("k1", 131247));
  Put(p2, 104685, Obj("k2", 103635));
  struct Case {
    UL x;
    double want;
    UL cond;
  };
  const Case kCases[] = {{leaf, s[0], 2}, {p1, s[1], 1}, {p2, s[2], 0}};
  for (const Case& c : kCases) {
    EXPECT_EQ(Call(20092, {(double)c.x}), c.want);
    EXPECT_EQ(oifret, c.cond);
  }
  // the pick: the last object not passed over whose status is [126554] or
  // not 134219
  SetLit(134172, 5);
  SetLit(126554, 0);
  UL x1 = Obj("x1", 0, 127165), x2 = Obj("x2", 0, 134219), x3 = Obj("x3", 0), x4 = Obj("x4", 0, 127452);
  StandIn cls(20092, ByArg(0, {{x1, 5}}, 0));
  EXPECT_EQ(Call(20100, {(double)ListOf({x1, x2, x3, x4})}), (double)x4);
  EXPECT_EQ(Call(20100, {(double)ListOf({x4, x3, x2})}), (double)x3);
  EXPECT_EQ(Call(20100, {(double)ListOf({x1, x2})}), s[3]) << "x1 passed over, x2 of status 134219";
  EXPECT_EQ(Call(20100, {(double)ListOf({})}), s[3]);
}

// ---------------------------------------------------------------------------
// The marked-object search and the check.

class Marked : public ClassWords {
 public:
  std::vector<double> s;
  void SetUp() override {
    ClassWords::SetUp();
    SetLit(133660, 0);
    SetLit(10289, 1);
    SetLit(135765, 10);
    SetLit(135744, 0);
    s = PlantSentinels({135753, 135797});
    PlantWord(135794, "MarkClimbLimit");
  }
};

TEST_F(Marked, FirstMarkedObjectOnTheWayUp) {
  UL a = W("ma"), p = W("mp"), g = W("mg");
  PlantChain(104685, {g, p, a});
  Put(g, 135742, 135742);
  struct Case {
    UL from;
    double want;
  };
  const Case kCases[] = {{a, (double)g}, {p, (double)g}, {g, (double)g}, {W("mlone"), s[0]}};
  for (const Case& c : kCases) EXPECT_EQ(Call(20143, {(double)c.from}), c.want) << c.from;
  Put(a, 135742, 135742);
  EXPECT_EQ(Call(20143, {(double)a}), (double)a) << "a marked object before any link";
  EXPECT_FALSE(Drawn("MarkClimbLimit"));
}

TEST_F(Marked, LongChainsAndCyclesEndAtTheLimit) {
  // a chain of 13 unmarked objects: past the limit of 10 steps
  std::vector<UL> chain;
  for (int i = 0; i < 13; i++) chain.push_back(W(("ch" + std::to_string(i)).c_str()));
  for (size_t i = 0; i + 1 < chain.size(); i++) Put(chain[i], 104685, chain[i + 1]);
  EXPECT_EQ(Call(20143, {(double)chain.back()}), s[1]);
  EXPECT_TRUE(Drawn("MarkClimbLimit"));
  EXPECT_FALSE(Drawn("Er.MarkClimbOvr"));
  // a cycle with a limit the count never passes
  SetLit(10289, 0);
  UL x = W("cx"), y = W("cy");
  PlantChain(104685, {x, y, x});
  EXPECT_EQ(Call(20143, {(double)x}), s[1]);
  EXPECT_TRUE(Drawn("Er.MarkClimbOvr"));
}

TEST_F(Marked, PreparingAnObjectMarksItAndStoresItsList) {
  SetLit(132491, 31);
  UL a = Obj("pa", 0), b = W("pb"), d1 = Obj("pd1", 103635), e1 = W("pe1"), e2 = W("pe2"), e3 = W("pe3");
  StandIn below(20066, FillsAnsweringRing(1, {a, d1}));
  StandIn around(20043, [&](const std::vector<double>& args) {
    sfClearRing(args[1]);
    for (UL v : {b, (UL)args[0] == b ? e1 : e3, e2}) sfApndVal(v, args[1]);
    return 0.0;
  });
  StandIn record(18619, 0.0);
  // the mark and (a, 125878, 128466) are bare codes; the list b, e1, e2
  const long kept = 2 * kCodeTriple + kTriple + 2 * kValue;
  EXPECT_EQ(Call(20149, {(double)a, (double)b}, kept), 31);
  EXPECT_EQ(ValueOf(a, 135742), 135742);
  EXPECT_EQ(ValuesOf(a, 132616), (std::vector<UL>{b, e1, e2}));
  EXPECT_EQ(ValueOf(a, 125878), 128466);
  EXPECT_EQ(ClassOf(d1), 129488u) << "the collected objects are switched back";
  ASSERT_EQ(record.Calls(), 1u);
  EXPECT_EQ(record.Args(0)[0], (double)a);
  EXPECT_EQ(below.Args(0)[0], (double)a);
  EXPECT_EQ(around.Args(0)[0], (double)b);
  // again, from another object: the mark is re-stamped, the list grows by
  // what is new in it
  UL c = W("pc");
  Call(20149, {(double)a, (double)c}, kValue);
  EXPECT_EQ(ValuesOf(a, 132616), (std::vector<UL>{b, e1, e2, e3}));
}

class Check : public Marked {
 public:
  UL p = 0;
  void SetUp() override {
    Marked::SetUp();
    SetLit(133509, s[0]);  // no marked object: the search's chain end
    SetLit(133832, 0);
    SetLit(132704, 1);
    PlantZeros({133393, 134437, 132880, 133430});
    SetLit(131071, 1), SetLit(134159, 1), SetLit(134537, 2), SetLit(134030, 1);
    SetLit(134274, 1), SetLit(132057, 0), SetLit(134357, 1);
    SetLit(134524, 1), SetLit(134843, 1), SetLit(134555, 2), SetLit(133535, 1);
    SetLit(134212, 1), SetLit(134322, 0), SetLit(132646, 1);
    PlantWord(134667, "NoMarkedObject");
    PlantWord(134089, "NoStoredList");
    p = W("cp");
    Put(p, 135742, 135742);
  }
  // A fresh object below p whose marked object's list is the given one.
  UL Below(std::vector<UL> list, bool self = false) {
    static int n = 0;
    UL a = W(("ck" + std::to_string(++n)).c_str());
    Put(p, 104685, a);
    for (UL x : list) Put(p, 132616, x);
    if (self) Put(p, 132616, a);
    return a;
  }
  std::vector<UL> StatusOf(UL a) { return ValuesOf(a, 124191); }
};

TEST_F(Check, NoMarkedObjectOrNoList) {
  UL lone = W("cklone");
  Call(20156, {(double)lone}, kCodeTriple);
  EXPECT_EQ(StatusOf(lone), (std::vector<UL>{127165}));
  EXPECT_TRUE(Drawn("NoMarkedObject"));
  UL a = Below({});
  Call(20156, {(double)a}, kCodeTriple);
  EXPECT_EQ(StatusOf(a), (std::vector<UL>{127452}));
  EXPECT_TRUE(Drawn("NoStoredList"));
}

TEST_F(Check, TheTwoComparisonTablesDecide) {
  UL x = W("ckx");
  struct Case {
    const char* what;
    double first, second;  // the answers of sf20027 and sf20018
    std::vector<UL> want;
  };
  const Case kCases[] = {
      {"first table, first row", 1, 0, {127165}},
      {"first table, second row", 2, 0, {127452}},
      {"second table, first row", 0, 1, {127165}},
      {"second table, second row", 0, 2, {127452}},
      {"neither", 0, 0, {}},
  };
  for (const Case& c : kCases) {
    StandIn t1(20027, c.first), t2(20018, c.second);
    UL a = Below({x});
    // p's list grows with every case, and a is never in it but for its own
    Call(20156, {(double)a}, c.want.empty() ? 0 : kCodeTriple);
    EXPECT_EQ(StatusOf(a), c.want) << c.what;
    EXPECT_EQ(t1.Args(0)[0], (double)a) << c.what;
  }
}

TEST_F(Check, TheObjectItselfInItsListIsNeverCompared) {
  StandIn t1(20027, 1.0), t2(20018, 1.0);
  // its list holds a alone: status 127452 at once
  UL a = Below({}, true);
  Call(20156, {(double)a}, kCodeTriple);
  EXPECT_EQ(StatusOf(a), (std::vector<UL>{127452}));
  EXPECT_EQ(t1.Calls(), 0u);
  // with the one-element shortcut out of the way, both loops pass over the
  // object itself and the starting values decide nothing
  SetLit(132704, 5);
  UL q = W("cq2"), b = W("cb2");
  Put(q, 135742, 135742);
  Put(q, 104685, b);
  Put(q, 132616, b);
  Call(20156, {(double)b}, 0);
  EXPECT_TRUE(StatusOf(b).empty());
  EXPECT_EQ(t1.Calls(), 0u);
  EXPECT_EQ(t2.Calls(), 0u);
}

// ---------------------------------------------------------------------------
// Value propagation and shared features.

TEST_F(ClassWords, NumbersPropagateByProductOrMaximum) {
  SetLit(138568, 0);
  SetLit(138554, 1);
  SetLit(138479, 0);
  UL x = W("px"), w = W("pw"), z = W("pz"), leaf = W("pleaf");
  UL y1 = W("py1"), y2 = W("py2"), y3 = W("py3"), v1 = W("pv1"), v2 = W("pv2");
  PutNum(y1, 100216, 2);
  PutNum(y2, 100216, 3);
  PutNum(v1, 100216, 0.2);
  PutNum(v2, 100216, 0.7);
  PutNum(leaf, 100216, 9);
  for (UL c : {y1, y2}) Put(x, 104685, c);
  for (UL c : {v1, v2}) Put(w, 104685, c);
  Put(z, 104685, y1);
  Put(x, 112378, 94253);
  Put(w, 112378, 112342);
  Put(z, 112378, W("otherkind"));
  // z, of another kind first, stores 0; then x, w and z again, carried over
  Call(20183, {(double)ListOf({z, x, w, leaf, z})}, 3 * kNumTriple + 1 + kNumVar);
  EXPECT_EQ(ValueOf(x, 100216), 6);
  EXPECT_EQ(ValueOf(w, 100216), 0.7);
  EXPECT_EQ(ValueOf(leaf, 100216), 9) << "a leaf is passed over";
  std::vector<UL> zs = ValuesOf(z, 100216);
  ASSERT_EQ(zs.size(), 2u);
  EXPECT_EQ(GetVarNumber(zs[0]) ? VarNumber : -1, 0.0);
  EXPECT_EQ(GetVarNumber(zs[1]) ? VarNumber : -1, 0.7) << "carried from w";
  // a child without a number counts as 0
  UL u = W("pu");
  Put(u, 104685, y1);
  Put(u, 104685, W("nonum"));
  Put(u, 112378, 94253);
  Call(20183, {(double)ListOf({u})}, kNumTriple);
  EXPECT_EQ(ValueOf(u, 100216), 0);
}

TEST_F(ClassWords, ChildrenListedBeforeTheirParentsPropagateThroughLevels) {
  SetLit(138568, 0);
  SetLit(138554, 1);
  SetLit(138479, 0);
  UL g = W("lg"), m = W("lm"), l1 = W("ll1"), l2 = W("ll2");
  PutNum(l1, 100216, 2);
  PutNum(l2, 100216, 5);
  Put(m, 104685, l1);
  Put(m, 104685, l2);
  Put(g, 104685, m);
  Put(m, 112378, 94253);
  Put(g, 112378, 112342);
  Call(20183, {(double)ListOf({m, g})}, 2 * kNumTriple);
  EXPECT_EQ(ValueOf(g, 100216), 10);
  UL g2 = W("lg2");
  Put(g2, 104685, W("lm2"));
  Put(W("lm2"), 104685, l1);
  Put(W("lm2"), 112378, 94253);
  Put(g2, 112378, 112342);
  Call(20183, {(double)ListOf({g2, W("lm2")})}, 2 * kNumTriple);
  EXPECT_EQ(ValueOf(g2, 100216), 0) << "the parent first reads its child before the child has a number";
}

TEST_F(ClassWords, EnoughObjectsShareThePairs) {
  PlantZeros({137260, 137285});
  SetLit(137310, 1);
  SetLit(137375, 1);
  SetLit(137545, 1);
  SetLit(137605, 0);
  std::vector<double> s = PlantSentinels({137580, 137670});
  UL colour = W("colour"), red = W("red"), size = W("size"), big = W("big");
  UL a = W("sa"), o1 = W("so1"), o2 = W("so2"), o3 = W("so3");
  for (UL o : {a, o1, o2, o3}) Put(o, colour, red);
  for (UL o : {a, o1, o3}) Put(o, size, big);
  SetLit(137465, 2);
  EXPECT_EQ(Call(20226, {(double)a}), s[0]);
  EXPECT_EQ(oifret, 1u);
  SetLit(137465, 3);
  EXPECT_EQ(Call(20226, {(double)a}), s[1]) << "o2 lacks size, a itself does not count";
  EXPECT_EQ(oifret, 0u);
  EXPECT_EQ(Call(20226, {(double)W("bare")}), s[1]);
}

TEST_F(ClassWords, ProductAlongARecordsLinks) {
  PlantZeros({138641, 138655, 138673});
  std::vector<double> s = PlantSentinels({138650, 138660, 138685, 138692});
  PlantWord(132675, "ClimbWord");
  UL a = W("rrec"), b = W("brec"), c = W("rc"), d = W("rd"), e = W("re");
  Put(c, 97737, b);
  PlantChain(104685, {e, d, c});
  Put(e, 97737, a);
  PutNum(e, 108911, 2);
  PutNum(d, 108911, 3);
  EXPECT_EQ(Call(20236, {(double)a, (double)b}), 6);
  EXPECT_TRUE(Drawn("ClimbWord"));
  UL b2 = W("b2"), c2 = W("c2"), b3 = W("b3"), c3 = W("c3"), d3 = W("d3");
  Put(c2, 97737, b2);
  Put(c3, 97737, b3);
  Put(d3, 104685, c3);
  struct Case {
    UL a, b;
    double want;
  };
  const Case kCases[] = {
      {a, W("nobodys"), s[0]},
      {a, b2, s[1]},  // c2 has no parent
      {a, b3, s[2]},  // d3 has no parent
      {W("another"), b, s[3]},
  };
  for (const Case& cs : kCases) EXPECT_EQ(Call(20236, {(double)cs.a, (double)cs.b}), cs.want);
}

TEST_F(ClassWords, FactorStoredWhenTheRecordQualifies) {
  SetLit(138137, 4);
  SetLit(137629, 0.5);
  sfDeclNumAtr(108911);
  PlantWord(137257, "RecordIs");
  PlantWord(137652, "SharedBy");
  PlantWord(137328, "FactorSet");
  UL a = W("fa"), b = W("fb"), k = W("fk");
  Put(a, 100296, 103510);
  Put(b, 97837, k);
  StandIn shared(20226, 4.0);
  Call(20244, {(double)a, (double)b}, kNumTriple);
  EXPECT_EQ(ValueOf(b, 108911), 0.5);
  EXPECT_EQ(shared.Args(0)[0], (double)k);
  EXPECT_TRUE(Drawn("RecordIs"));
  EXPECT_TRUE(Drawn("FactorSet"));
  UL b2 = W("fb2");
  StandIn few(20226, 3.0);
  Call(20244, {(double)a, (double)b2}, 0);
  EXPECT_TRUE(ValuesOf(b2, 108911).empty());
}

// ---------------------------------------------------------------------------
// Code tables.

TEST_F(ClassWords, PairTable) {
  std::vector<double> s = PlantSentinels({136194, 137819, 136523, 137523, 136617});
  struct Case {
    UL a, b;
    double want;
  };
  const Case kCases[] = {
      {109450, 124803, s[0]}, {111556, 124809, s[1]}, {110162, 110662, s[2]},
      {111856, 111956, s[3]}, {124809, 111556, s[4]},  // ordered pairs
      {109450, 124809, s[4]},                          // rows are not crossed
  };
  for (const Case& c : kCases) EXPECT_EQ(Call(20202, {(double)c.a, (double)c.b}), c.want) << c.a << "," << c.b;
}

TEST_F(ClassWords, ListOfAKey) {
  UL x = W("lx"), y = W("ly"), z = W("lz");
  PlantList(137421, {x, y});
  PlantList(137261, {z});
  UL r = ListOf({W("old")});
  Call(20193, {137151, (double)r}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{x, y}));
  Call(20193, {110162, (double)r}, Becomes(r, 1));
  EXPECT_EQ(Elems(r), (std::vector<UL>{z}));
  Call(20193, {124809, (double)r});
  EXPECT_EQ(Elems(r), (std::vector<UL>{z})) << "a key of no row leaves r";
}

TEST_F(ClassWords, OnePairRecognisedOverCombinations) {
  std::vector<double> s = PlantSentinels({137908, 138003});
  SetLit(137818, 1);
  SetLit(137968, 0);
  EXPECT_EQ(Call(20173, {137733, 137808}), s[0]);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(20173, {137808, 137733}), s[1]);
  EXPECT_EQ(oifret, 0u);
  SetLit(138194, 2);
  SetLit(138199, 1);
  SetLit(138204, 1);
  SetLit(138222, s[0]);
  SetLit(138228, 1);
  UL a = W("ta");
  Put(a, 138192, W("tother"));
  Put(a, 138192, 137733);
  EXPECT_EQ(Call(20165, {(double)a, (double)ListOf({W("t1"), 137808})}), 1);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(20165, {(double)a, (double)ListOf({W("t1")})}), 2);
  EXPECT_EQ(Call(20165, {(double)W("tnone"), (double)ListOf({137808})}), 2);
  EXPECT_EQ(oifret, 2u);
}

// Words that take a ring from their caller, given the code 0 or a number past
// the store in its place: each ends, and changes nothing but what it stores
// (the setter's one code value).
TEST_F(ClassWords, RingArgumentsThatAreNoRing) {
  struct Case {
    UL code;
    std::vector<int> rings;  // argument places that take a ring
    UL arity;
  };
  const Case kCases[] = {
      {20297, {1}, 2}, {20289, {1}, 2}, {20358, {0, 1}, 2}, {20387, {2, 3}, 4}, {20435, {1}, 2},
      {20443, {1}, 2}, {20426, {0, 1}, 2}, {20410, {1}, 2}, {20533, {0}, 3}, {20541, {0}, 2},
      {20504, {2, 3}, 4}, {20476, {0}, 1}, {20490, {1}, 3}, {20524, {1}, 2}, {20100, {0}, 1},
      {20109, {0}, 1}, {20118, {0}, 1}, {20127, {0}, 1}, {20135, {0}, 1}, {20183, {0}, 1},
      {20193, {1}, 2}, {20165, {1}, 2},
  };
  const double obj = W("someobj");
  bool stored = false;
  for (double bad : {0.0, 7000001.0}) {
    for (const Case& c : kCases) {
      std::vector<double> args(c.arity, obj);
      for (int k : c.rings) args[k] = bad;
      long kept = 0;
      if (c.code == 20490 && !stored) kept = kTriple, stored = true;  // (obj, 144912, obj)
      Call(c.code, args, kept);
    }
  }
}
}  // namespace class_words_test
