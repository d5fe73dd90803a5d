// Kind templates and the pattern registry: the template test, the action
// records made from a template in both forms, the new kind object, the
// flat pattern records and the registry. The binding and relation words are
// stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace kind_templates_test {

class KindTemplates : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({97737, 108596, 321352, 108574, 405265, 135140, 135113, 499201, 500434, 490568, 365368, 154831,
           101006});
  }
};

TEST_F(KindTemplates, TemplateTest) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{498589, 0},
                                                        {498489, Sentinel(1)},
                                                        {498254, 11},
                                                        {498419, 0},
                                                        {498249, Sentinel(2)},
                                                        {498354, 12},
                                                        {498229, 0},
                                                        {498034, Sentinel(3)},
                                                        {498094, 13},
                                                        {498294, Sentinel(4)},
                                                        {498139, 1}})
    SetLit(c, x);
  UL q = Obj(), m = Obj(), k = Obj();
  EXPECT_EQ(Checked([&] { return sf27777(q); }), Sentinel(1));
  EXPECT_EQ(oifret, 11u);
  Put(q, 97737, m);
  EXPECT_EQ(Checked([&] { return sf27777(q); }), Sentinel(2));
  Put(m, 108596, k);
  EXPECT_EQ(Checked([&] { return sf27777(q); }), Sentinel(3));
  EXPECT_EQ(oifret, 13u);
  Put(k, 321352, Obj());
  EXPECT_EQ(Checked([&] { return sf27777(q); }), Sentinel(4));
  EXPECT_EQ(oifret, 1u);
}

TEST_F(KindTemplates, ActionRecordsFromTheTemplate) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{495906, 0},
                                                        {496531, Sentinel(5)},
                                                        {498781, 0},
                                                        {476059, Sentinel(6)},
                                                        {493025, 0},
                                                        {500471, 0},
                                                        {500203, 0},
                                                        {492868, 0},
                                                        {495994, Sentinel(7)},
                                                        {496119, 0},
                                                        {496244, Sentinel(8)},
                                                        {496369, 0},
                                                        {496494, 0}})
    SetLit(c, x);
  UL m = Obj(), b = Obj(), k = Obj(), t = Obj(), s1 = Obj();
  StandIn bindOld(27443, 0.0), bindFlat(33023, 0.0), report(28042, 0.0);
  EXPECT_EQ(sf27770(m, b), Sentinel(5));
  EXPECT_EQ(sf33031(m, b), Sentinel(7));
  Put(m, 108596, k);
  EXPECT_EQ(sf27770(m, b), Sentinel(6));
  EXPECT_EQ(sf33031(m, b), Sentinel(8));
  Put(k, 321352, t);
  Put(m, 135140, s1);
  // the older form: entries from m's entry list (the look-up a stand-in)
  StandIn entry(18780, [&](const std::vector<double>& a) { return a[2] == 135140 ? (double)s1 : 0.0; });
  EXPECT_EQ(sf27770(m, b), 242521);
  UL N = CodeOf(bindOld.Args(0)[0]);
  EXPECT_EQ(ValuesOf(N, 108574), (std::vector<UL>{t}));
  EXPECT_EQ(ValuesOf(N, 108930).size(), 1u) << "no entry for the none 135113 value";
  EXPECT_EQ(report.Calls(), 1u);
  // the flat form
  EXPECT_EQ(sf33031(m, b), 242521);
  UL F = CodeOf(bindFlat.Args(0)[0]);
  EXPECT_EQ(ValuesOf(F, 108574), (std::vector<UL>{181023}));
  EXPECT_EQ(ValuesOf(F, t), (std::vector<UL>{10802}));
  EXPECT_EQ(ValuesOf(F, 135140), (std::vector<UL>{s1}));
  // a flat template is copied whole
  Put(t, 108574, 181023);
  UL copy = Obj();
  StandIn whole(32631, (double)copy);
  EXPECT_EQ(sf33031(m, b), 242521);
  EXPECT_EQ(bindFlat.Args(1)[0], (double)copy);
  // b's 405265 answers at once
  Put(b, 405265, 777);
  EXPECT_EQ(sf27770(m, b), 777);
  EXPECT_EQ(sf33031(m, b), 777);
  EXPECT_EQ(bindFlat.Calls(), 2u);
}

TEST_F(KindTemplates, RegistryHoldsEachPatternOnce) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{493064, 0},
                                                        {498600, 0},
                                                        {499029, 0},
                                                        {480345, 0},
                                                        {498721, Sentinel(9)},
                                                        {495714, 19},
                                                        {493965, 0},
                                                        {494874, 1},
                                                        {498745, 1},
                                                        {492724, 0},
                                                        {493224, 0},
                                                        {493436, 0},
                                                        {493724, 0},
                                                        {492844, Sentinel(10)},
                                                        {493046, Sentinel(11)},
                                                        {499978, 0}})
    SetLit(c, x);
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj();
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf28410(a, b, c, d); }), 0);
  EXPECT_EQ(sf28402(a, b, c, d), Sentinel(11));
  EXPECT_EQ(sf28402(a, b, c, d), Sentinel(10));
  EXPECT_EQ(ValuesOf(499201, 500434).size(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 497476);
  EXPECT_EQ(Checked([&] { return sf28410(a, b, c, d); }), 1);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Checked([&] { return sf28410(a, b, c, 0); }), Sentinel(9));
  EXPECT_EQ(oifret, 19u);
}

TEST_F(KindTemplates, FlatPatternRecordsAndTheNewKindObject) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{497631, Sentinel(10)},
                                                        {494939, Sentinel(12)},
                                                        {495064, 0},
                                                        {495189, 0},
                                                        {495314, 31},
                                                        {495439, 32},
                                                        {495564, Sentinel(13)},
                                                        {498014, 0},
                                                        {499606, 0},
                                                        {496001, 0},
                                                        {499126, 0},
                                                        {499221, 0}})
    SetLit(c, x);
  UL slot = Obj(), verb = Obj(), kind = Obj(), slot2 = Obj();
  {
    StandIn reg(28402, Sentinel(10));
    EXPECT_EQ(sf33039(slot, verb, kind, slot2), Sentinel(12));
  }
  StandIn reg(28402, 0.0);
  StandIn relation(32934, 0.0);
  EXPECT_EQ(sf33039(slot, verb, kind, slot2), Sentinel(13));
  UL N1 = CodeOf(relation.Args(0)[0]);
  EXPECT_EQ(ValuesOf(N1, verb), (std::vector<UL>{10802}));
  EXPECT_EQ(ValuesOf(N1, 135113), (std::vector<UL>{slot2}));
  EXPECT_EQ(R6(relation.Args(0)[2]), 31);
  // sf27754: the older template with its entries; the pattern registered
  std::vector<UL> names;
  StandIn entries(21137, [&](const std::vector<double>& a) {
    names = ElemsOf(a[2]);
    return 0.0;
  });
  StandIn related(27208, 0.0);
  UL src = Obj();
  double Q = sf27754(src, slot, verb, kind, slot2);
  EXPECT_EQ(ValuesOf(Q, 490568), (std::vector<UL>{kind}));
  EXPECT_EQ(ValuesOf(Q, 365368), (std::vector<UL>{365368}));
  UL K = ValuesOf(Q, 321352).at(0);
  EXPECT_EQ(names, (std::vector<UL>{135140, 135113}));
  EXPECT_EQ(entries.Args(0)[1], (double)K);
  EXPECT_EQ(related.Args(0)[0], (double)src);
  UL N = CodeOf(related.Args(0)[1]);
  EXPECT_EQ(ValuesOf(N, 108574), (std::vector<UL>{K}));
  EXPECT_EQ(reg.Calls(), 2u) << "the pattern of an unmarked verb and a kind without template";
}

}  // namespace kind_templates_test
