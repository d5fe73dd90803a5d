// Kind definitions: the choice of the definition by the domain globals, the
// list step over ring 90859, the registration of instance pairs, the short
// table, the one-entry record, the per-kind instances and the entries added
// after a kind's own.
#include <memory>
#include <set>
#include <string>

#include "record_section_fixture.h"
#include "ring_checks.h"

namespace domain_kinds_test {

class DomainKinds : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({101006, 99956, 108574, 108596, 135140, 135113, 154831, 308239, 323171, 108930, 141316, 100111, 100236, 108836,
           148320, 108338, 320583, 317068, 325086, 325067, 325075, 325046});
    SetLit(10289, 1);
    g90695 = 0;
    g90275 = 0;
  }
};

TEST_F(DomainKinds, TheDomainGlobalsChooseTheDefinition) {
  StandIn d1(27627, 0.0), d2(27806, 0.0), d3(27930, 0.0), d4(27816, 0.0), d5(38668, 0.0), d6(28186, 0.0);
  StandIn regs(27574, 0.0);
  SetLit(324927, 3);
  SetLit(325043, 1);
  g90275 = 1;  // the list step runs wherever the table sends it
  struct {
    double domain, sub, level;
    const StandIn* runs;
    bool list;
    const char* what;
  } const kCases[] = {
      {324881, 324886, 0, &d1, false, "table D1"},
      {324881, 324900, 0, &d2, false, "the later table"},
      {324881, 324906, 0, &d3, false, "table D2"},
      {324881, 324912, 0, &d4, false, "the short list"},
      {324925, 324912, 0, &d4, true, "the short list below the level, then the list step"},
      {324925, 324912, 3, &d5, true, "the other list at the level, then the list step"},
      {324881, 1, 0, nullptr, false, "another sub-domain: nothing"},
      {324925, 1, 0, nullptr, false, "another sub-domain: nothing"},
      {324966, 1, 0, &d6, false, "its own word"},
      {1, 1, 0, nullptr, true, "any other domain: the list step alone"},
  };
  for (const auto& k : kCases) {
    g90637 = k.domain;
    g90297 = k.sub;
    g90695 = k.level;
    UL before[6] = {d1.Calls(), d2.Calls(), d3.Calls(), d4.Calls(), d5.Calls(), d6.Calls()};
    const StandIn* all[6] = {&d1, &d2, &d3, &d4, &d5, &d6};
    UL r0 = regs.Calls();
    Call(27350, {}, 0);
    for (int i = 0; i < 6; i++) EXPECT_EQ(all[i]->Calls() - before[i], all[i] == k.runs ? 1u : 0u) << k.what;
    EXPECT_EQ(regs.Calls() - r0, k.list ? 1u : 0u) << k.what;
  }
}

TEST_F(DomainKinds, ListStepMakesAKindPerRecord) {
  SetLit(325043, 1);
  g90275 = 1;
  g90637 = 1;
  g90297 = 1;
  SetLit(325064, 0);
  SetLit(325121, 100);
  SetLit(325126, 3);  // the third element is past the limit
  PlantZeros({325111, 325047});
  SetLit(325096, W("nosubject"));
  PlantWord(322614, "nosubj");
  UL k1 = Obj(), k2 = Obj(), k3 = Obj(), c1 = W("c1");
  Put(k1, 308239, c1);
  Put(k2, 308239, W("nosubject"));
  Put(k3, 308239, W("c3"));
  UL x1 = Obj(), x2 = Obj(), x3 = Obj();
  Put(x1, 108596, k1);
  Put(x2, 108596, k2);
  Put(x3, 108596, k3);
  PlantList(90859, {x1, x2, x3});
  StandIn entries(21137, 0.0);
  StandIn regs(27574, [](const std::vector<double>& a) {
    EXPECT_EQ(Elems((UL)a[1]).size(), 2u) << "one pair: the instance and its record";
    return 0.0;
  });
  gTextLog.clear();
  // one holder and one instance: (H, 101006, N), (R, 108574, N), (R, 135113, c)
  Call(27350, {}, 2 * kNewRing + 3 * kTriple);
  EXPECT_TRUE(Drawn(" nosubj")) << "the record without a subject is reported";
  ASSERT_EQ(entries.Calls(), 1u);
  EXPECT_EQ((UL)entries.Args(0)[1], 325086u) << "every element shares the kind word";
  std::vector<UL> inst = Objects(108574, 325086);
  ASSERT_EQ(inst.size(), 1u);
  EXPECT_EQ(First(inst[0], 135113), (double)c1);
}

TEST_F(DomainKinds, OwnDomainMakesNewKindsAndKeepsTheLastVerb) {
  SetLit(325043, 1);
  g90275 = 1;
  g90637 = 325119;
  g90297 = 1;
  SetLit(325064, 0);
  SetLit(325121, 10);
  SetLit(325126, 10);
  PlantZeros({325111, 325047, 325096, 325058});
  SetLit(325089, 1);
  UL verb = Obj();
  Put(verb, 325067, 325075);
  UL x1 = Obj(), x2 = Obj(), k = Obj();
  Put(k, 308239, W("c"));
  Put(x1, 108596, k);
  Put(x2, 108596, k);
  PlantList(90859, {x1, x2});
  StandIn entries(21137, 0.0);
  StandIn regs(27574, 0.0);
  // per element: holder, instance and kind word, (H, 101006, N), the verb,
  // (R, 108574, N) and (R, 135113, c)
  Call(27350, {}, 2 * (3 * kNewRing + 4 * kTriple));
  ASSERT_EQ(entries.Calls(), 2u);
  UL n1 = (UL)entries.Args(0)[1], n2 = (UL)entries.Args(1)[1];
  EXPECT_NE(n1, n2) << "a new kind word per record";
  EXPECT_EQ(First(n1, 154831), (double)verb);
  EXPECT_EQ(First(n2, 154831), (double)verb) << "the later kind repeats the last verb found";
}

TEST_F(DomainKinds, PairsAreRegisteredInOrder) {
  StandIn link(27208, 0.0);
  UL rec = Obj();
  StandIn derive(25371, (double)rec);
  StandIn reg(27192, 0.0);
  UL x1 = Obj(), y1 = Obj(), x2 = Obj(), y2 = Obj();
  Call(27574, {7, (double)ListOf({x1, y1, x2, y2})});
  ASSERT_EQ(link.Calls(), 2u);
  EXPECT_EQ(link.Args(1), (std::vector<double>{7, (double)x2, (double)y2}));
  EXPECT_EQ((UL)derive.Args(0)[0], x1);
  EXPECT_EQ(reg.Calls(), 2u);
}

TEST_F(DomainKinds, OtherDomainStoresTheShortTable) {
  Words({317571, 317316, 311095, 312220, 313915, 312131});
  PlantList(317283, {W("n1"), W("n2")});
  g90637 = 1;
  StandIn pair(27200, 0.0);
  StandIn derive(25371, 0.0);
  StandIn reg(27192, 0.0);
  StandIn subjects(22185, 0.0);
  StandIn entries(21137, [](const std::vector<double>& a) {
    EXPECT_EQ(Elems((UL)a[2]), (std::vector<UL>{W("n1"), W("n2")})) << "a copy of the list";
    EXPECT_NE((UL)a[2], 317283u);
    return 0.0;
  });
  StandIn select(27175, 0.0);
  Call(27343, {}, 4 * kTriple);
  ASSERT_EQ(pair.Calls(), 1u);
  EXPECT_EQ(pair.Args(0)[1], 317571.0);
  EXPECT_EQ(pair.Args(0)[2], 317316.0);
  EXPECT_EQ(First(317316, 108596), 312220.0);
  EXPECT_EQ((UL)entries.Args(0)[0], 312131u);
}

TEST_F(DomainKinds, OneEntryRecordIsAppended) {
  Words({313965, 313915});
  UL old = Obj();
  UL a = ListOf({old});
  Call(27336, {(double)a}, 1 + 2 * kNewRing + 4 * kTriple);
  ASSERT_EQ(Elems(a).size(), 2u);
  EXPECT_EQ(Elems(a)[0], old) << "a is not emptied";
  UL R = Elems(a)[1];
  EXPECT_EQ(First(R, 108574), 313965.0);
  UL E = (UL)First(R, 108930);
  EXPECT_EQ(First(E, 100111), 135140.0);
  EXPECT_EQ(First(E, 100236), 313915.0);
}

TEST_F(DomainKinds, FurtherEntriesAreNumberedAfterTheKindsOwn) {
  sfDeclNumAtr(108836);
  UL holder = Obj(), kind = Obj();
  for (int i = 0; i < 3; i++) Put(kind, 141316, Obj());
  UL names = ListOf({W("n1"), W("n2")});
  // per name: two entry objects, the holder's entry, two names, the kind's
  // indexed entry and its number
  long kept = 2 * (2 * kNewRing + 2 * kTriple + kVal) + kTriple - kVal + 2 * kNumVal + kNumAtr * 2 + 2 * kVal;
  Call(27948, {(double)holder, (double)kind, (double)names}, kept);
  std::vector<UL> idx = ValuesOf(kind, 141316);
  ASSERT_EQ(idx.size(), 5u);
  EXPECT_EQ(First(idx[3], 108836), 4.0) << "three entries: the first new one is the fourth";
  EXPECT_EQ(First(idx[4], 108836), 5.0);
  EXPECT_EQ(First(idx[4], 100111), (double)W("n2"));
  EXPECT_EQ(ValuesOf(holder, 108930).size(), 2u);
}

TEST_F(DomainKinds, InstancesPerKind) {
  SetLit(323009, 0);
  SetLit(322196, W("nosubject"));
  SetLit(322162, 0);
  SetLit(323719, W("argval"));
  PlantWord(322614, "nosubj");
  PlantWord(320566, "noholder");
  UL good = Obj(), lost = Obj(), bare = Obj(), c = W("c");
  Put(good, 308239, c);
  Put(Obj(), 99956, good);
  Put(lost, 308239, W("nosubject"));
  Put(bare, 308239, c);
  UL e = Obj();
  StandIn more(27948, 0.0);
  StandIn entry(21211, (double)e);
  StandIn set(21422, 0.0);
  gTextLog.clear();
  UL b = ListOf({W("stale")});
  // the mark of 108338; two instances of four values each (the kind without
  // a holder keeps its own, outside b); b gains one
  long kept = kTriple + 2 * (kNewRing + 4 * kTriple) + 0;
  Call(27584, {(double)ListOf({good, lost, bare}), (double)b}, kept);
  ASSERT_EQ(Elems(b).size(), 1u);
  UL R = Elems(b)[0];
  EXPECT_EQ(First(R, 108596), (double)good);
  EXPECT_EQ(First(R, 135140), (double)c);
  EXPECT_EQ(First(R, 108338), (double)W("argval"));
  EXPECT_TRUE(Drawn(" nosubj"));
  EXPECT_TRUE(Drawn(" noholder"));
  std::vector<UL> byBare = Objects(108596, bare);
  ASSERT_EQ(byBare.size(), 1u) << "the instance without a holder stays, outside b";
  EXPECT_TRUE(Objects(108596, lost).empty()) << "a kind without a subject leaves no instance";
  EXPECT_EQ(more.Calls(), 1u);
  EXPECT_EQ(set.Calls(), 3u);
  EXPECT_EQ((UL)set.Args(0)[0], e);
}

// The definition tables: the holders handed to the entry word, the stored
// facts, the range marks and the globals they set.
class DefinitionTables : public DomainKinds {
 protected:
  void SetUp() override {
    DomainKinds::SetUp();
    Words({318356, 318429, 318446, 318473, 316675, 310716, 198834, 317596, 318293, 152521, 108864, 108824,
           108830, 101454, 211000, 321352, 327295, 327240, 321131, 322006, 322631, 322125, 320748, 322704,
           322929, 314466, 316761, 320448});
    entries_ = std::make_unique<StandIn>(21137, 0.0);
    link_ = std::make_unique<StandIn>(27208, 0.0);
    derive_ = std::make_unique<StandIn>(25371, 0.0);
    reg_ = std::make_unique<StandIn>(27192, 0.0);
  }
  std::unique_ptr<StandIn> entries_, link_, derive_, reg_;
  std::vector<std::pair<UL, UL>> Holders() const {
    std::vector<std::pair<UL, UL>> out;
    for (UL k = 0; k < entries_->Calls(); k++) out.push_back({(UL)entries_->Args(k)[0], (UL)entries_->Args(k)[1]});
    return out;
  }
};

TEST_F(DefinitionTables, FirstTableWithItsRangeMarks) {
  UL e = Obj();
  StandIn entry(21211, (double)e);
  SetLit(323560, W("argvalue"));
  SetLit(323629, W("high"));
  SetLit(323663, W("low"));
  SetLit(323709, W("extra"));
  SetLit(323746, 77);
  Call(27627, {}, 13 * kTriple);
  EXPECT_EQ(Holders(), (std::vector<std::pair<UL, UL>>{{318356, 318429}, {318446, 318473}}));
  EXPECT_EQ(entry.Args(0)[2], 318293.0);
  EXPECT_EQ(First(e, 152521), 108864.0);
  EXPECT_EQ(First(e, 108824), (double)W("high"));
  EXPECT_EQ(First(e, 108830), (double)W("low"));
  EXPECT_EQ(First(317596, 318293), (double)W("argvalue"));
  EXPECT_EQ(link_->Args(0), (std::vector<double>{77, 316675, 317596}));
  EXPECT_EQ(derive_->Args(0)[0], 316675.0);
}

TEST_F(DefinitionTables, StandAloneTableSetsItsLevel) {
  SetLit(324302, 9);
  SetLit(323247, 78);
  g90647 = 0;
  Call(27962, {}, 8 * kTriple);
  EXPECT_EQ(Holders(), (std::vector<std::pair<UL, UL>>{{318356, 318429}, {318446, 318473}, {327240, 327295}}));
  EXPECT_EQ(First(318473, 321352), 327295.0);
  EXPECT_EQ(link_->Args(0), (std::vector<double>{78, 316675, 317596}));
  EXPECT_EQ(g90647, 9.0);
}

TEST_F(DefinitionTables, SecondTableAroundAComputedKind) {
  UL k = Obj();
  StandIn kind(27836, (double)k);
  SetLit(320973, 11);
  SetLit(321273, 12);
  SetLit(321448, 13);
  PlantList(321698, {W("n1")});
  Call(27930, {}, 13 * kTriple);
  EXPECT_EQ(Holders(), (std::vector<std::pair<UL, UL>>{
                           {318356, 318429}, {322704, 318473}, {322929, 314466}, {316761, 322006}, {320448, 322125}}));
  EXPECT_EQ(First(320748, 108596), (double)k);
  EXPECT_EQ((std::vector<double>{g90647, g90669, g90675}), (std::vector<double>{11, 12, 13}));
}

TEST_F(DefinitionTables, SixInstancesTableLeavesFourInOrder) {
  Words({317571, 317316, 310559, 316840, 311095, 315745, 312220, 312116, 311081, 313965, 313915, 315525, 310781,
         312131, 311584, 312709, 312234});
  StandIn subjects(22185, 0.0);
  UL a = ListOf({W("stale")});
  Call(27327, {(double)a}, Becomes(a, 4) + 12 * kTriple);
  EXPECT_EQ(Elems(a), (std::vector<UL>{317571, 317316, 310559, 316840}));
  EXPECT_EQ(Holders(), (std::vector<std::pair<UL, UL>>{
                           {312131, 311095}, {311584, 315745}, {312709, 313965}, {312234, 310781}}));
  EXPECT_EQ(subjects.Calls(), 2u);
}

TEST_F(DefinitionTables, DomainTableBRegistersItsPairAndReports) {
  Words({317960, 313790, 95154, 315770, 315020, 315620, 310819, 311255, 309684, 316696, 315725, 314995, 314695,
         317532});
  std::vector<UL> es = {Obj(), Obj(), Obj(), Obj()};
  UL next = 0;
  StandIn entry(21211, [&](const std::vector<double>&) { return (double)es.at(next++); });
  UL k = Obj();
  StandIn kind(27376, (double)k);
  StandIn pair(27200, 0.0);
  StandIn subjects(22185, 0.0);
  UL z = Obj();
  StandIn select(27175, [&](const std::vector<double>& a) {
    sfApndVal(z, a[1]);
    return 0.0;
  });
  StandIn report(24020, 0.0);
  for (UL c : {311884, 311695, 317696, 310959, 310641, 306850, 313878, 311320, 317214})
    SetLit(c, W(("lit" + std::to_string(c)).c_str()));
  SetLit(313951, 2.5);
  g90637 = 315852;
  // 28 triples, 95154 entered among the number attributes, the number under
  // it and the new holder of the kind
  Call(27343, {}, 28 * kTriple + 1 + kNumAtr + kNumVal + kNewRing);
  ASSERT_EQ(pair.Calls(), 1u);
  EXPECT_EQ(pair.Args(0)[1], 314995.0);
  EXPECT_EQ(pair.Args(0)[2], 315725.0);
  EXPECT_EQ(First(315725, 95154), 2.5);
  std::vector<UL> holders = Objects(99956, k);
  ASSERT_EQ(holders.size(), 1u) << "a new holder of the computed kind";
  EXPECT_EQ(First(es[3], 108824), (double)W("lit313878"));
  ASSERT_EQ(report.Calls(), 1u);
  EXPECT_EQ(report.Args(0), (std::vector<double>{(double)z, 307977}));
}

TEST_F(DefinitionTables, FixedKindsWithTheirInstancesAndNodes) {
  Words({309684, 326431, 326456, 326481, 326506, 326531, 326616, 326756, 326806, 326866, 308323, 326916, 315872, 326941,
         326981, 327006, 327076, 327101, 98266, 327156, 327176, 327126, 327146, 326856, 93853, 317145, 327011,
         326881, 326841});
  PlantList(326836, {W("n1")});
  // eight holders, the four kinds under 326806 (one attribute, three more
  // values), the related subject, eight instance facts and eight node facts;
  // the two holders stored again add nothing
  Call(27955, {}, 26 * kTriple + 3 * kVal);
  EXPECT_EQ(entries_->Calls(), 8u);
  std::set<UL> lists;
  for (UL k = 0; k < 8; k++) lists.insert((UL)entries_->Args(k)[2]);
  EXPECT_EQ(lists.size(), 1u) << "one copy of the list serves every holder";
  EXPECT_EQ(ValuesOf(211000, 326806), (std::vector<UL>{326456, 326506, 309684, 326756}));
  EXPECT_EQ(ValuesOf(326431, 101006).size(), 1u);
  EXPECT_EQ(First(327146, 326756), 327126.0);
  EXPECT_EQ(First(326881, 317145), 326841.0);
}

}  // namespace domain_kinds_test
