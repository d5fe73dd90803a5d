// The rule engine's first half: features, rules that fire, queue entries,
// the TLan entry point and the one-call subject definition. The feature
// evaluator, the queue forwarder and the record finder are stand-ins where
// a test needs chosen answers.
#include <vector>

#include "face_hubs_fixture.h"

namespace action_queue_test {

class ActionQueue : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({135099, 417056, 532297, 416591, 416656, 416836, 417011, 416811, 536697, 94732, 94762, 392191,
           108596, 480759, 533056, 361910, 489679, 108574, 106576, 89977, 87833, 87838, 87843, 94702});
    saved_ = {g90695, g88680, g88690, g88265, g87848};
    g88690 = -1;
  }
  void TearDown() override {
    g90695 = saved_[0];
    g88680 = saved_[1];
    g88690 = saved_[2];
    g88265 = saved_[3];
    g87848 = saved_[4];
    FaceHubSection::TearDown();
  }
  std::vector<double> saved_;
};

TEST_F(ActionQueue, EntryPointRunsOnlyInItsMode) {
  SetLit(531985, 4);
  SetLit(531991, 44);
  SetLit(532016, Sentinel(1));
  StandIn rules(30046, 0.0);
  g88680 = 3;
  EXPECT_EQ(Checked([] { return sf35239(1, 2, 3); }), Sentinel(1));
  EXPECT_EQ(rules.Calls(), 0u);
  g88680 = 4;
  EXPECT_EQ(Checked([] { return sf35239(1, 2, 3); }), Sentinel(1));
  ASSERT_EQ(rules.Calls(), 1u);
  EXPECT_EQ(R6(rules.Args(0)), (std::vector<double>{44, 94702, 1, 2, 3}));
}

TEST_F(ActionQueue, QueueEntriesOfFourOrFiveValues) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {534037, 0}, {534437, 0}, {534862, 0}, {535187, 5}, {535437, Sentinel(2)}})
    SetLit(c, x);
  UL subject = Obj(), action = Obj(), verb = Obj(), rule = Obj(), none = Obj();
  Put(subject, 135099, 94702);
  Put(action, 392191, verb);
  g90695 = 5;
  EXPECT_EQ(Checked([&] { return sf28978(subject, action, 7, 8, rule); }, 5), Sentinel(2));
  EXPECT_EQ(ElemsOf(89977), (std::vector<UL>{verb, subject, 7, 8, rule}));
  sfClearRing(89977);
  g90695 = 4;
  sf28978(subject, action, 7, 8, rule);
  EXPECT_EQ(ElemsOf(89977), (std::vector<UL>{verb, subject, 7, 8})) << "below the level: no rule";
  sfClearRing(89977);
  // a record: the subject is the kind of the record it leads to
  UL record = Obj(), known = Obj(), kind = Obj();
  Put(known, 108596, kind);
  StandIn find(27762, [&](const std::vector<double>& a) { return CodeOf(a[0]) == record ? (double)known : 0.0; });
  sf28978(record, action, 7, 8, rule);
  EXPECT_EQ(ElemsOf(89977), (std::vector<UL>{verb, kind, 7, 8}));
  sfClearRing(89977);
  // no verb, no record: nothing queued
  sf28978(subject, none, 7, 8, rule);
  sf28978(none, action, 7, 8, rule);
  EXPECT_TRUE(ElemsOf(89977).empty());
}

TEST_F(ActionQueue, MatchingRulesOfTheSubjectFireInListOrder) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{531772, 0},
                                                        {533122, 0},
                                                        {534497, 1},
                                                        {534872, 0},
                                                        {534997, 0},
                                                        {536272, 1},
                                                        {529274, 0},
                                                        {529899, 0},
                                                        {524663, Sentinel(3)},
                                                        {371775, 1},
                                                        {369658, 0},
                                                        {371750, 0},
                                                        // the pair filter: keep a key met first
                                                        {147563, 0},
                                                        {149512, 1},
                                                        {149517, 1},
                                                        {149522, 0}})
    SetLit(c, x);
  UL c = Obj(), other = Obj();
  UL k1 = Obj(), k2 = Obj(), k3 = Obj(), v1 = PlantRing(1902001), v2 = PlantRing(1902002);
  // the values of the feature pairs are not read: distinct objects
  Put(c, 135099, k1);
  Put(c, 135099, Obj());
  Put(c, 135099, k3);
  Put(c, 135099, Obj());
  Put(k1, 532297, k2);  // inherited
  Put(k1, 532297, Obj());
  Put(k1, 532297, k1);  // the subject's own pair wins
  Put(k1, 532297, Obj());
  UL effect = Obj();
  Put(c, 417056, effect);
  StandIn feature(30055, [&](const std::vector<double>& a) {
    UL k = CodeOf(a[2]);
    return k == k1 ? (double)v1 : k == k2 ? (double)v2 : 0.0;  // k3 gives no value
  });
  auto rule = [&](UL subject, std::vector<UL> conds, bool off) {
    UL x = Obj(), y = Obj(), z = Obj();
    Put(416591, 416656, x);
    for (UL q : conds) Put(x, 416836, q);
    Put(x, 417011, subject);
    Put(x, 416811, y);
    Put(y, 392191, z);
    if (off) Put(x, 536697, 536697);
    return std::vector<UL>{x, y, z};
  };
  auto r1 = rule(c, {k1, v1}, false);
  auto r2 = rule(c, {k1, v1, k3, v2}, false);  // k3 has no value
  auto r3 = rule(c, {k2, v2}, true);           // passed over
  auto r4 = rule(other, {k1, v1}, false);      // another subject
  auto r5 = rule(c, {k2, v2, k1, v1}, false);
  StandIn queue(30064, 0.0);
  EXPECT_EQ(sf30046(0, 0, c, 11, 12), Sentinel(3));
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(feature.Calls(), 3u) << "k1 once, k3 and k2";
  ASSERT_EQ(queue.Calls(), 2u);
  EXPECT_EQ(R6(queue.Args(0)), (std::vector<double>{(double)c, (double)r1[1], 11, 12, (double)r1[0]}));
  EXPECT_EQ(R6(queue.Args(1)), (std::vector<double>{(double)c, (double)r5[1], 11, 12, (double)r5[0]}));
  EXPECT_EQ(ValuesOf(r1[0], 94732), (std::vector<UL>{r1[2], 10802}));
  EXPECT_EQ(ValuesOf(r1[0], 94762), (std::vector<UL>{effect}));
  EXPECT_TRUE(ValuesOf(r2[0], 94732).empty());
  EXPECT_TRUE(ValuesOf(r3[0], 94732).empty());
  EXPECT_TRUE(ValuesOf(r4[0], 94732).empty());
  // on behalf of a record: the record goes to the queue
  UL rec = Obj();
  sf30046(rec, 0, c, 11, 12);
  EXPECT_EQ(queue.Args(2)[0], (double)rec);
}

TEST_F(ActionQueue, SubjectDefinitionInOneCall) {
  SetLit(533074, 5);
  SetLit(533045, 6);
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj(), alt = Obj(), cause = Obj(), eff = Obj();
  sfApndVal(alt, 87833);
  sfApndVal(cause, 87838);
  sfApndVal(eff, 87843);
  StandIn queue(30064, 0.0);
  double Y = sf36328(a, b, c, d, 7, 8);
  UL X = ValuesOf(416591, 416656).back();
  EXPECT_EQ(ValuesOf(X, 416811), (std::vector<UL>{(UL)Y}));
  EXPECT_EQ(ValuesOf(Y, 392191), (std::vector<UL>{c}));
  EXPECT_EQ(ValuesOf(c, 361910), (std::vector<UL>{d}));
  EXPECT_EQ(ValuesOf(a, 135099), (std::vector<UL>{94702}));
  EXPECT_EQ(ValuesOf(a, 533056), (std::vector<UL>{alt}));
  EXPECT_EQ(ValuesOf(X, 94732), (std::vector<UL>{cause}));
  EXPECT_EQ(ValuesOf(X, 94762), (std::vector<UL>{eff}));
  EXPECT_EQ(g88265, (double)b);
  EXPECT_EQ(g87848, (double)X);
  ASSERT_EQ(queue.Calls(), 1u);
  EXPECT_EQ(R6(queue.Args(0)), (std::vector<double>{(double)a, Y, 7, 8, (double)X}));
}

}  // namespace action_queue_test
