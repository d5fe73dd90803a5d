// Class derivation and link-chain words: a record's class derived from its
// successors and stored, stored classes cleared along a chain of
// predecessors, a named value looked up along it, and the grade of an
// object by the entry counts of the records above it.
#include <map>
#include <string>

#include "record_section_fixture.h"

namespace class_derivation_test {

constexpr UL kLink = 104685;

class ClassDerivation : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, 105040, 112378, 100296, 230819, 124191, 103510, 90337, 111237, 230840, 230826, 230709, 127452,
           127165, 134763, 313204, 112342, 99361, 108394, 108357, 108364, 157280, 100111, 136095, 104140});
    // form A stops once a pass leaves 1; form B once a pass leaves other than 1
    SetLit(10730, 0);
    SetLit(10735, 6);
    SetLit(10740, 1);
    SetLit(10745, 1);
    SetLit(10750, 7);
    SetLit(10762, 0);
    SetLit(10767, 8);
    SetLit(10772, 1);
    SetLit(10777, 1);
    SetLit(10782, 9);
    // kind 103635
    SetLit(310963, 5), SetLit(311028, 0), SetLit(311053, 3), SetLit(311143, 1), SetLit(311178, 2);
    SetLit(311203, 9);
    // kinds of attribute 100296
    SetLit(311263, 5), SetLit(311333, 10), SetLit(311358, 0), SetLit(311418, 5), SetLit(311488, 0);
    SetLit(311523, 1), SetLit(311548, 1), SetLit(311613, 0);
    SetLit(311563, 3), SetLit(311578, 0), SetLit(311468, 1), SetLit(311503, 2), SetLit(311378, 6);
    SetLit(311303, 5);
    SetLit(311288, 0), SetLit(311248, 1), SetLit(311218, 2), SetLit(311158, 8);
    // kinds of attribute 124191
    SetLit(311123, 5), SetLit(311078, 0), SetLit(310968, 1), SetLit(313326, 2), SetLit(313372, 6);
    SetLit(313411, 5);
    SetLit(313449, 0), SetLit(313494, 1), SetLit(313541, 2), SetLit(313565, 8);
    // kind 174154
    SetLit(313487, 5), SetLit(313459, 0), SetLit(313397, 0), SetLit(313318, 1), SetLit(313282, 1);
  }
  // A record of kind k and selector e whose successors hold the classes
  // under attribute a (0: no class).
  UL Record(UL k, UL e, UL a, std::initializer_list<UL> classes) {
    UL o = Obj();
    Put(o, 105040, k);
    if (e) Put(o, 112378, e);
    for (UL c : classes) {
      UL u = Obj();
      Put(o, kLink, u);
      if (c) Put(u, a, c);
    }
    return o;
  }
};

TEST_F(ClassDerivation, DerivesTheClassFromTheSuccessors) {
  struct Case {
    UL kind, sel;
    long level;
    UL atr;
    std::initializer_list<UL> classes;
    UL want;
    bool stored;
  };
  const Case kCases[] = {
      // not selector 112342: every successor must hold
      {104736, 0, 0, 100296, {103510, 103510}, 103510, true},
      {98614, 0, 0, 100296, {103510, 90337, 0}, 90337, true},
      {112351, 0, 0, 100296, {103510, 0, 90337}, 111237, false},
      // selector 112342, high level: any successor that holds
      {133222, 112342, 10, 100296, {90337, 103510}, 103510, true},
      {104736, 112342, 10, 100296, {90337, 0}, 111237, false},
      {104736, 112342, 10, 100296, {90337}, 90337, true},
      // low level: the first that holds ends the walk
      {104736, 112342, 2, 100296, {90337, 103510, 0}, 103510, true},
      {104736, 112342, 2, 100296, {90337, 90337}, 90337, true},
      {104736, 112342, 2, 100296, {90337, 0}, 111237, false},
      // neither level range
      {104736, 112342, 5, 100296, {103510}, 313204, false},
      // kind 103635
      {103635, 0, 0, 230819, {230840, 230840}, 230840, true},
      {103635, 0, 0, 230819, {230840, 230826, 0}, 230826, true},
      {103635, 0, 0, 230819, {0}, 230826, true},   // a successor without class stops the walk too
      // kinds of attribute 124191
      {129488, 0, 0, 124191, {127452, 127452}, 127452, true},
      {131247, 0, 0, 124191, {127452, 127165}, 127165, true},
      {129488, 0, 0, 124191, {0}, 134763, false},
      {129488, 112342, 0, 124191, {127165, 127452}, 127452, true},
      {131247, 112342, 0, 124191, {127165}, 127165, true},
      // kind 174154: any that holds, unless one has no class
      {174154, 0, 0, 100296, {90337, 103510}, 103510, true},
      {174154, 0, 0, 100296, {90337}, 90337, true},
      {174154, 0, 0, 100296, {103510, 0}, 111237, false},
      // another kind
      {W("otherKind"), 0, 0, 100296, {103510}, 313204, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.level) + " -> " + std::to_string(c.want));
    g90695 = c.level;
    UL o = Record(c.kind, c.sel, c.atr, c.classes);
    EXPECT_EQ(Call(18542, {(double)o}, c.stored ? kTriple : 0), (double)c.want);
    EXPECT_EQ(First(o, c.atr), c.stored ? (double)c.want : 0.0);
    if (c.stored) EXPECT_EQ(Call(18542, {(double)o}), (double)c.want) << "the stored class answers";
  }
}

TEST_F(ClassDerivation, StoredClassesAndRecordsWithoutSuccessors) {
  struct Case {
    UL kind, atr, cls, want;
  };
  const Case kCases[] = {
      {129488, 124191, 127165, 127165},   // the stored class of the kind's attribute
      {104736, 100296, 90337, 90337},
      {103635, 230819, 230840, 230840},
      {129488, 100296, 103510, 103510},   // no 124191 class: the 100296 class
      {103635, 100296, 103510, 230709},   // kind 103635 never reads 100296 (and has no successors)
      {129488, 0, 0, 134763},             // no successors: the fallback word
      {174154, 0, 0, 111237},
      {W("otherKind"), 0, 0, 111237},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    UL o = Obj();
    Put(o, 105040, c.kind);
    if (c.atr) Put(o, c.atr, c.cls);
    UL u = Obj();
    Put(u, 100296, 90337);
    Put(u, 124191, 127452);
    // a successor that would derive something else, unless the case is
    // about a record without successors
    if (c.atr != 0 && c.kind != 103635) Put(o, kLink, u);
    EXPECT_EQ(Call(18542, {(double)o}), (double)c.want);
  }
}

TEST_F(ClassDerivation, ClearsStoredClassesUpTheChain) {
  SetLit(310083, 0);
  SetLit(307756, 0);
  std::vector<double> s = PlantSentinels({309541, 308374, 306228});
  PlantWord(306714, "ChainEndsHere");
  for (UL a : {108394, 108357, 108364}) sfDeclNumAtr(a);
  UL a = Obj(), y = Obj(), x0 = Obj();
  PlantChain(kLink, {a, y, x0});
  Put(a, 99361, x0);
  for (UL x : {a, y, x0}) {
    Put(x, 100296, 103510);
    PutNum(x, 108394, 4);
  }
  EXPECT_EQ(Call(21282, {(double)a}, -3 * (kTriple + kNumAtr + kNumVal)), s[2]);
  for (UL x : {a, y, x0}) {
    EXPECT_EQ(First(x, 100296), 0.0);
    EXPECT_EQ(First(x, 108394), 0.0);
  }
  // a chain that ends before it comes back to a
  UL b = Obj(), z = Obj();
  Put(b, 99361, z);
  Put(z, 100296, 90337);
  EXPECT_EQ(Call(21282, {(double)b}, -kTriple), s[1]);
  EXPECT_TRUE(Drawn("ChainEndsHere"));
  // a chain that comes round without meeting a
  UL c = Obj(), p = Obj(), q = Obj();
  PlantChain(kLink, {p, q, p});
  Put(c, 99361, q);
  EXPECT_EQ(Call(21282, {(double)c}), s[1]);
  EXPECT_TRUE(Drawn("Er.ChainClimbOvr"));
  // no start
  EXPECT_EQ(Call(21282, {(double)Obj()}), s[0]);
}

TEST_F(ClassDerivation, LooksANamedValueUpTheChain) {
  SetLit(312936, 0);
  SetLit(312950, 0);
  std::vector<double> s = PlantSentinels({312945, 312955});
  UL root = Obj(), m = Obj(), a = Obj(), r1 = Obj(), r2 = Obj();
  PlantChain(kLink, {root, m, a});
  Put(root, 104140, 104140);
  Put(a, 157280, r1);
  Put(r1, 100111, W("other"));
  Put(r1, 136095, W("near"));
  Put(m, 157280, r2);
  Put(r2, 100111, W("wanted"));
  Put(r2, 136095, W("found"));
  double wanted = W("wanted"), other = W("other"), missing = W("missing");
  EXPECT_EQ(Call(21108, {(double)a, wanted}), (double)W("found"));
  EXPECT_EQ(Call(21108, {(double)a, other}), (double)W("near"));
  EXPECT_EQ(Call(21108, {(double)a, missing}), s[0]) << "the root ends the climb";
  UL lone = Obj();
  EXPECT_EQ(Call(21108, {(double)lone, wanted}), s[1]);
  UL p = Obj(), q = Obj();
  PlantChain(kLink, {p, q, p});
  EXPECT_EQ(Call(21108, {(double)q, wanted}), s[1]);
  EXPECT_TRUE(Drawn("Er.ChainClimbOvr"));
}

TEST_F(ClassDerivation, GradesByTheEntryCountsAbove) {
  PlantZeros({307765, 306976, 308904, 309304});
  SetLit(10289, 1);
  SetLit(308254, 2);
  SetLit(308779, 1);
  SetLit(307791, 3);
  SetLit(306862, 1);
  SetLit(308388, 10);
  SetLit(308488, 2);
  std::vector<double> s = PlantSentinels({306441, 307579, 308788, 309313});
  SetLit(309429, 11), SetLit(307560, 12), SetLit(308663, 13), SetLit(308913, 14);
  UL e1 = Obj(), e2 = Obj(), e3 = Obj();
  std::vector<UL> above;
  StandIn records(23129, [&](const std::vector<double>& a) {
    for (UL e : above) sfApndVal(e, a[1]);
    return a[1];
  });
  std::map<UL, std::vector<UL>> names = {{e1, {W("nA"), W("nB"), W("nC")}}, {e2, {}}, {e3, {}}};
  std::map<UL, double> counts = {{e1, 3}, {e2, 0}, {e3, 2}};
  StandIn entryCount(23137, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL n : names[(UL)a[0]]) sfApndVal(n, a[1]);
    return counts[(UL)a[0]];
  });
  UL r1 = ListOf({W("stale")}), r2 = ListOf({W("kept")});
  above = {};
  EXPECT_EQ(Call(23093, {9, (double)r1, (double)r2}, -1), s[0]);
  EXPECT_EQ(oifret, 11u);
  EXPECT_EQ(Elems(r2), std::vector<UL>{W("kept")});
  above = {e1, e2};
  EXPECT_EQ(Call(23093, {9, (double)r1, (double)r2}, 2), s[1]);
  EXPECT_EQ(oifret, 12u);
  EXPECT_EQ(Elems(r1), std::vector<UL>{e1});
  EXPECT_EQ(Elems(r2), (std::vector<UL>{W("kept"), W("nA")})) << "the first name of a record counted";
  above = {e1, e3, e1, e3};
  EXPECT_EQ(Call(23093, {9, (double)r1, (double)r2}, 3 + 4), s[2]);
  EXPECT_EQ(oifret, 13u);
  // a record counted with an empty name ring gives 0
  EXPECT_EQ(Elems(r2), (std::vector<UL>{W("kept"), W("nA"), W("nA"), 0, W("nA"), 0}));
  above = {e3};
  EXPECT_EQ(Call(23093, {9, (double)r1, (double)r2}, -3 + 1), s[3]);
  EXPECT_EQ(oifret, 14u);
}

}  // namespace class_derivation_test
