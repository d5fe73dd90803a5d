// Link-tree roots, the reset of part state and the run-list words: the top
// above a part (itself when nothing holds it; too long for a deep tree or a
// cycle); the reset on the parts of the active assemblies, sparing the parts
// that wait; the trace changes nothing; a record put on the run list once, a
// new record made in place of the fresh marker and registered; the counter.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "record_section_fixture.h"

namespace link_roots_test {

class LinkRoots : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({104685, 209698, 151214, 242283, 451786, 552437, 100296, 89063});
    MarkListRing(89063);
    SetLit(10289, 1);
    PlantZeros({553119, 552029, 556581, 543235, 554157, 213392, 213111, 213136, 213161});
    SetLit(555982, 3);
    SetLit(546639, Sentinel(1));
    SetLit(552812, Sentinel(2));
    SetLit(555787, Sentinel(3));
    SetLit(556351, 99);
  }
};

TEST_F(LinkRoots, TopOfTheLinkTree) {
  UL a = Obj(), b = Obj(), c = Obj(), x = Obj(), y = Obj();
  PlantChain(104685, {a, b, c});
  PlantChain(104685, {x, y, x});
  UL deep[6];
  for (UL& o : deep) o = Obj();
  PlantChain(104685, {deep[0], deep[1], deep[2], deep[3], deep[4], deep[5]});
  struct Case {
    double part, want;
  } cases[] = {{(double)c, (double)a}, {(double)a, (double)a}, {0, Sentinel(1)},
               {(double)y, Sentinel(2)}, {(double)deep[5], Sentinel(2)}, {(double)deep[3], (double)deep[0]}};
  for (const Case& k : cases) EXPECT_EQ(Call(34036, {k.part}), k.want) << k.part;
}

TEST_F(LinkRoots, ResetOnThePartsOfTheActiveAssemblies) {
  UL top = Obj(), arm = Obj(), waiting = Obj(), kept = Obj(), outside = Obj();
  PlantChain(104685, {top, arm, waiting});
  PlantChain(104685, {top, kept});
  for (UL p : {top, arm, waiting, kept, outside}) {
    Put(p, 451786, W("busy"));
    Put(p, 552437, W("turn"));
  }
  Put(waiting, 242283, W("other"));
  Del(kept, 451786, W("busy"));  // its 451786 is the keep value (none)
  // an empty list: nothing changes
  EXPECT_EQ(Call(34048, {}), Sentinel(3));
  EXPECT_EQ(ValuesOf(arm, 451786), (std::vector<UL>{W("busy")}));
  Put(209698, 151214, arm);  // a part of the assembly is on the list
  EXPECT_EQ(sf34048(), Sentinel(3));
  EXPECT_TRUE(ScratchRegister().empty());
  for (UL p : {top, arm}) {
    EXPECT_TRUE(ValuesOf(p, 451786).empty());
    EXPECT_TRUE(ValuesOf(p, 552437).empty());
    EXPECT_EQ(ValuesOf(p, 100296), (std::vector<UL>{103510}));
  }
  EXPECT_EQ(ValuesOf(waiting, 451786), (std::vector<UL>{W("busy")}));
  EXPECT_EQ(ValuesOf(kept, 552437), (std::vector<UL>{W("turn")}));
  EXPECT_EQ(ValuesOf(outside, 451786), (std::vector<UL>{W("busy")}));
  // the global's assembly joins at its level
  SetLit(556351, 1);
  g88573 = outside;
  sf34048();
  EXPECT_TRUE(ValuesOf(outside, 451786).empty());
}

TEST_F(LinkRoots, TraceChangesNothing) {
  SetLit(563330, Sentinel(4));
  UL a = Obj(), b = Obj();
  PlantChain(104685, {a, b});
  EXPECT_EQ(Call(34377, {(double)a}), Sentinel(4));
}

TEST_F(LinkRoots, RunListWordsAndTheCounter) {
  SetLit(577200, Sentinel(5));
  SetLit(576083, 7);
  SetLit(574103, Sentinel(6));
  UL a = Obj(), b = Obj();
  AppendToRing(a, 89063);
  AppendToRing(b, 89063);
  EXPECT_EQ(Call(35558, {(double)a}), Sentinel(5));
  EXPECT_EQ(Elems(89063), (std::vector<UL>{a, b}));
  UL c = Obj();
  EXPECT_EQ(Call(35558, {(double)c}, 1), Sentinel(5));  // its list cell
  EXPECT_EQ(Elems(89063), (std::vector<UL>{a, b, c}));
  std::vector<std::vector<double>> registered;
  StandIn reg(36319, [&](const std::vector<double>& x) {
    registered.push_back(x);
    return 0.0;
  });
  g89965 = 55;
  EXPECT_EQ(sf35538(0, b), b);
  double r = sf35538(0, 7);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_NE(r, 7);
  EXPECT_EQ(Elems(89063), (std::vector<UL>{a, b, c, CodeOf(r)}));
  EXPECT_EQ(registered, (std::vector<std::vector<double>>{{55, (double)b}, {55, r}}));
  g88056 = 10;
  EXPECT_EQ(Call(35587, {3, 4, 5}), Sentinel(6));
  EXPECT_EQ(g88056, 10);
  EXPECT_EQ(Call(35587, {3, 3.2, 5}), Sentinel(6));
  EXPECT_EQ(g88056, 15);
}

}  // namespace link_roots_test

namespace link_roots_test {

TEST_F(LinkRoots, KeyedEntries) {
  Words({566564, 561559, 567742, 566117, 558427, 565501});
  SetLit(558173, 7);
  SetLit(565367, 8);
  SetLit(565866, Sentinel(7));
  SetLit(571548, Sentinel(8));
  UL k1 = W("keyone"), k2 = W("keytwo");
  double list = ArgRing({W("va"), W("vb")});
  EXPECT_EQ(sf35335(k1, W("first"), 8, list), Sentinel(7));
  EXPECT_EQ(sf35335(k1, 7, W("second"), ArgRing({})), Sentinel(7));
  EXPECT_EQ(sf35335(k2, 7, 8, ArgRing({})), Sentinel(7));
  EXPECT_TRUE(ScratchRegister().empty());
  std::vector<UL> entries = ValuesOf(566564, 561559);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(ValuesOf(entries[0], 565501), (std::vector<UL>{W("va"), W("vb")}));
  EXPECT_EQ(ValuesOf(entries[0], 566117), (std::vector<UL>{W("first")}));
  EXPECT_TRUE(ValuesOf(entries[0], 558427).empty());
  EXPECT_EQ(ValuesOf(entries[1], 558427), (std::vector<UL>{W("second")}));
  // the third holds only its key
  EXPECT_EQ(ValuesOf(entries[2], 567742), (std::vector<UL>{k2}));
  EXPECT_TRUE(ValuesOf(entries[2], 566117).empty());
  EXPECT_TRUE(ValuesOf(entries[2], 565501).empty());
  // a key no entry has: nothing changes
  EXPECT_EQ(Call(35343, {(double)W("nokey")}), Sentinel(8));
  EXPECT_EQ(sf35343(k1), Sentinel(8));
  for (int i = 0; i < 2; i++)
    for (UL a : {567742u, 566117u, 558427u, 565501u}) EXPECT_TRUE(ValuesOf(entries[i], a).empty());
  EXPECT_EQ(ValuesOf(entries[2], 567742), (std::vector<UL>{k2}));
  EXPECT_EQ(ValuesOf(566564, 561559).size(), 3u);  // still registered
}

}  // namespace link_roots_test

namespace link_roots_test {

class CentreDistances : public LinkRoots {
 protected:
  void SetUp() override {
    LinkRoots::SetUp();
    low_ = PlantBlock(2, "lowblock", 2, 2, 2, 0, 0, 0);     // centre (1, 1, 1)
    high_ = PlantBlock(3, "highblock", 2, 2, 2, 0, 10, 0);  // centre (1, 11, 1)
    far_ = PlantBlock(5, "farblock", 2, 2, 2, 6, 0, 8);     // centre (7, 1, 9)
    SetLit(552788, 5);
  }
  UL low_ = 0, high_ = 0, far_ = 0;
};

TEST_F(CentreDistances, FloorDistanceWithinReach) {
  g90248 = 99;
  EXPECT_EQ(Call(34006, {(double)low_, (double)high_}), 10802);  // one above the other
  EXPECT_EQ(g90248, 0);
  EXPECT_EQ(Call(34006, {(double)low_, (double)far_}), 134868);
  EXPECT_EQ(g90248, 10);
  // a name without a block: out of reach, the last distance kept
  EXPECT_EQ(Call(34006, {(double)low_, (double)Obj()}), 134868);
  EXPECT_EQ(g90248, 10);
  SetLit(559446, Sentinel(1));
  SetLit(564130, Sentinel(2));
  EXPECT_EQ(Call(34386, {(double)low_, (double)high_, 10}), Sentinel(1));
  EXPECT_EQ(Call(34386, {(double)low_, (double)high_, 9.5}), Sentinel(2));
  EXPECT_EQ(Call(34386, {(double)low_, (double)Obj(), 100}), Sentinel(2));
}

TEST_F(CentreDistances, ApproachStartedAndMeasured) {
  SetLit(544378, 1);
  SetLit(552320, 2);
  SetLit(550608, 3);
  SetLit(544858, 4);
  for (UL c : {552818u, 549359u, 552567u, 554152u}) SetLit(c, 0);
  SetLit(552416, 7);
  SetLit(543260, Sentinel(3));
  StandIn move(30568, 0.0);
  EXPECT_EQ(Call(33997, {(double)far_, (double)low_}), Sentinel(3));
  EXPECT_EQ(g90253, 10);
  EXPECT_EQ(g88636, 7);
  ASSERT_EQ(move.Calls(), 1u);
  // d = (6, 0, 8): x = 1 - 6 / 2, z = 3 - 8 / 4
  EXPECT_EQ(move.Args(0), (std::vector<double>{-2, 0, 1, 0, 0, 0, (double)far_}));
  SetLit(551620, 1);
  SetLit(541893, 0.5);
  SetLit(553243, Sentinel(4));
  SetLit(546298, Sentinel(5));
  SetLit(544188, Sentinel(6));
  EXPECT_EQ(Call(34017, {(double)far_, (double)low_}), Sentinel(5));  // no ground gained
  g90253 = 20;
  EXPECT_EQ(Call(34017, {(double)far_, (double)low_}), Sentinel(4));
  g90253 = 0.5;  // before any approach
  EXPECT_EQ(Call(34017, {(double)far_, (double)low_}), Sentinel(6));
}

TEST_F(CentreDistances, BalloonsToTheWorld) {
  Words({106517, 508778});
  sfDeclNumAtr(106517);
  SetLit(548356, 0);
  SetLit(553371, Sentinel(7));
  SetLit(553400, Sentinel(8));
  SetLit(553376, 0);
  SetLit(553381, 1);
  StandIn shown(22818, 0.0);
  UL bare = Obj();
  EXPECT_EQ(Call(33182, {(double)bare, 0}), Sentinel(7));
  EXPECT_EQ(shown.Args(0)[0], 553369);
  UL blk = Obj();
  PutNum(blk, 108712, 2);
  EXPECT_EQ(Call(33182, {(double)blk, 0}), Sentinel(8));  // no points to place
  PutNum(blk, 106517, 2);
  EXPECT_EQ(Call(33182, {(double)blk, 0}), Sentinel(8));
  EXPECT_EQ(Call(33182, {(double)blk, 1}), Sentinel(8));
  // points stored about the centre: a block object that names no block
  Put(blk, 508778, 511043);
  EXPECT_EQ(Call(33182, {(double)blk, 0}), Sentinel(8));
  UL missing = 0;
  for (UL k = 0; k < shown.Calls(); k++)
    if (shown.Args(k)[0] == 553398) missing++;
  EXPECT_EQ(missing, 2u);  // once for each point
}

}  // namespace link_roots_test

namespace link_roots_test {

class RephraserChoice : public LinkRoots {
 protected:
  void SetUp() override {
    LinkRoots::SetUp();
    Words({562380, 565216, 565576, 94677, 108051, 108032, 571799, 565863});
    sfDeclNumAtr(108051);
    sfDeclNumAtr(108032);
    SetLit(566343, 40);
    SetLit(572155, 2);
    SetLit(565941, 1);
    SetLit(567188, 5);
    PlantZeros({567793, 571746, 570993, 567375});
    SetLit(568094, 80);
    // the engine's first calls enter words and say once what is missing
    sPVb416();
    sfSemicolonCode();
    sPVb533();
    sPVb414(0, 0);
    sPVb542();
  }
  // A rephraser of priority p on the list.
  static UL Rephraser(double p) {
    UL r = Obj();
    Put(r, 94677, W("someword"));
    PutNum(r, 108051, p);
    Put(562380, 565216, r);
    return r;
  }
};

TEST_F(RephraserChoice, BestRephrasersLoadedOnce) {
  double sentence = ArgRing({W("someword")});
  // an empty list loads nothing
  EXPECT_EQ(Call(30207, {sentence}), 40);
  // the word match counts nothing here (its verb is not defined): the score
  // is the start score 2, times each priority
  UL r1 = Rephraser(3), r2 = Rephraser(1), r3 = Rephraser(3);
  EXPECT_EQ(sf30207(sentence), 42);  // r1 and r3 (6 each); r2's 2 is below 5
  EXPECT_TRUE(ScratchRegister().empty());
  for (UL r : {r1, r2, r3}) {
    EXPECT_TRUE(ValuesOf(r, 108032).empty());
    EXPECT_TRUE(ValuesOf(r, 571799).empty());
  }
  // the row limit ends the loading
  StandIn shown(22818, 0.0);
  SetLit(568094, 41);
  EXPECT_EQ(sf30207(sentence), 41);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 569680);
}

TEST_F(RephraserChoice, RephrasingRuns) {
  SetLit(574524, 0);
  SetLit(574529, Sentinel(30));
  // the sentence file gives no sentence
  EXPECT_EQ(Call(35356, {}), Sentinel(30));
  Call(35366, {});
}

}  // namespace link_roots_test
