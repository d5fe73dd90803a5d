// Record words: a key object's verb on one of two values, the four values of
// a record and its partner, their step, the deletion of a ring of records
// and the two attribute lists of an object.
#include <functional>
#include <map>

#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace record_values_test {

using library_literals::LitCell;

class RecordValues : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({97737, 108574, 108596, 405907, 154831, 100296, 94792, 94822, 135140, 135113, 10802, 90337});
    // sf18780 by name, the first-match walk stopping at a hit
    SetLit(102916, 1);
    PlantZeros({102985});
    const double walk[] = {0, 6, 1, 1, 7};
    for (UL k = 0; k < 5; k++) SetLit(10730 + 5 * k, walk[k]);
    SetLit(95905, 0);
    SetLit(104830, 1);
    SetLit(95705, 6);
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(RecordValues, KeyVerbRunsOnTheValueOfItsSide) {
  SetLit(LitCell(30055, 0), 0);
  SetLit(405703, 99);
  PlantWord(30166, "keyVerbWord");
  Def("keyVerbWord", 4, "( 0 ret )");
  Put(30166, W("cifTranslated"), W("cYes"));
  StandIn verb(30166, 5.0);
  UL a = Obj(), b = Obj();
  struct Case {
    UL side;
    bool second;
  } cases[] = {{135113, true}, {135140, false}, {0, false}};
  for (const Case& c : cases) {
    UL key = Obj();
    if (c.side) Put(key, 405907, c.side);
    Put(key, 154831, 30166);
    UL before = verb.Calls();
    Call(30055, {(double)a, (double)b, (double)key});
    EXPECT_EQ(verb.Calls(), before + 1) << c.side;
  }
  // the sentence: the chosen value, then the verb (seen in the trace)
  StandIn msg(22818, 0.0);
  StandIn who(22805, 0.0);
  UL noVerb = Obj();
  EXPECT_EQ(Call(30055, {(double)a, (double)b, (double)noVerb}), 99);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 405679);
  EXPECT_EQ(who.Args(0)[0], (double)noVerb);
}

TEST_F(RecordValues, FourValuesOrTheStepThatFailed) {
  // missing 0, kinds 201 and 202, success 1, failures 11..18, by name 1
  const double l[] = {0, 201, 202, 1, 11, 12, 13, 14, 15, 16, 17, 18, 1};
  for (UL k = 0; k < 13; k++) SetLit(LitCell(30085, k), l[k]);
  StandIn msg(22818, 0.0);
  UL partner = Obj();
  Put(partner, 108596, 777);
  StandIn part(27762, (double)partner);
  UL a = Obj(), o = Obj();
  Put(a, 97737, o);
  Put(o, 108574, 300);
  PlantRecord(o, {{135140, 501}, {135113, 502}});
  UL ring = PlantRing(1990000, true);
  EXPECT_EQ(Call(30085, {(double)a, (double)ring}, 4), 1);
  EXPECT_EQ(Elems(ring), (std::vector<UL>{300, 777, 502, 501}));

  struct Case {
    std::function<void()> spoil;
    double r, msgWord;
  } cases[] = {
      {[&] { Del(o, 108574, 300); Put(o, 108574, 201); }, 12, 403428},
      {[&] { Del(o, 108574, 201); Put(o, 108574, 202); }, 1, 0},
      {[&] { Del(a, 97737, o); }, 11, 405945},
  };
  for (const Case& c : cases) {
    c.spoil();
    UL before = msg.Calls();
    long emptied = -(long)Elems(ring).size();
    EXPECT_EQ(Call(30085, {(double)a, (double)ring}, emptied), c.r);
    EXPECT_TRUE(Elems(ring).empty()) << c.r;
    if (c.msgWord != 0) {
      ASSERT_EQ(msg.Calls(), before + 1);
      EXPECT_EQ(msg.Args(before)[0], c.msgWord);
    } else {
      EXPECT_EQ(msg.Calls(), before);
    }
  }
  // a record without its 135113 entry, and a partner without a kind
  UL a2 = Obj(), o2 = Obj();
  Put(a2, 97737, o2);
  Put(o2, 108574, 300);
  PlantRecord(o2, {{135140, 501}});
  EXPECT_EQ(Call(30085, {(double)a2, (double)ring}), 14);
  PlantRecord(o2, {{135113, 502}});
  StandIn bare(27762, (double)Obj());
  EXPECT_EQ(Call(30085, {(double)a2, (double)ring}), 18);
}

TEST_F(RecordValues, StepRunsOnTheFourValues) {
  const double l[] = {5, 90, 0, 11, 66, 1, 2, 3, 4};  // threshold 5, status 90, none 0, fail 11, done 66
  SetLit(404706, l[0]);
  SetLit(404731, l[1]);
  SetLit(404781, l[2]);
  SetLit(404806, l[3]);
  SetLit(405181, l[4]);
  SetLit(404966, l[5]);
  SetLit(404991, l[6]);
  SetLit(405061, l[7]);
  SetLit(405096, l[8]);
  StandIn end(18557, 123.0);
  StandIn four(30085, [](const std::vector<double>& a) {
    for (double v : {7.0, 8.0, 9.0, 10.0}) sfApndVal(v, a[1]);
    return 1.0;
  });
  StandIn step(30046, 0.0);
  UL a = Obj();
  EXPECT_EQ(Call(30076, {(double)a}), 66);
  ASSERT_EQ(step.Calls(), 1u);
  EXPECT_EQ(step.Args(0), (std::vector<double>{(double)a, 7, 8, 9, 10}));
  // from the threshold on, a finished status ends the word before the step
  g90695 = 5;
  Put(a, 100296, 90337);
  EXPECT_EQ(Call(30076, {(double)a}), 66);
  EXPECT_EQ(step.Calls(), 1u);
  // values that cannot be collected: the message, no step
  g90695 = 0;
  StandIn msg(22818, 0.0);
  StandIn none(30085, 11.0);
  Call(30076, {(double)a});
  EXPECT_EQ(step.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 404956);
}

TEST_F(RecordValues, RingOfRecordsDeletedOneByOne) {
  SetLit(404268, 3);
  std::vector<double> gone;
  StandIn del(22037, [&](const std::vector<double>& a) {
    gone.push_back(a[0]);
    return 0.0;
  });
  UL x = Obj(), y = Obj(), z = Obj();
  UL r = PlantList(1990000, {x, y, z});
  EXPECT_EQ(Call(30102, {(double)r}), 3);
  EXPECT_EQ(gone, (std::vector<double>{(double)x, (double)y, (double)z}));
  EXPECT_EQ(Elems(r), (std::vector<UL>{x, y, z}));
  UL empty = PlantRing(1990001, true);
  Call(30102, {(double)empty});
  EXPECT_EQ(gone.size(), 3u);
}

TEST_F(RecordValues, AttributeListsFromOwnAndRelatedRecords) {
  // switch 0, missing 0, passed-over kind 444
  const double l[] = {0, 0, 444};
  for (UL k = 0; k < 3; k++) SetLit(LitCell(30111, k), l[k]);
  // sf20765 keeps a pair whose attribute it has not met
  SetLit(147563, 0);
  SetLit(149512, 1);
  SetLit(149517, 1);
  SetLit(149522, 0);
  UL a = Obj(), b = Obj(), o = Obj(), x = Obj(), y = Obj(), ox = Obj(), oy = Obj();
  UL k0 = Obj(), k1 = Obj(), k2 = Obj(), at1 = Obj(), at2 = Obj(), at3 = Obj();
  UL v[6];
  for (UL& c : v) c = Obj();
  Put(a, 97737, o);
  Put(o, 108574, k0);
  Put(x, 97737, ox);
  Put(ox, 108574, k1);
  Put(y, 97737, oy);
  Put(oy, 108574, k2);
  Put(b, 94792, v[5]);  // an old value: replaced
  std::map<double, std::vector<double>> pairs = {{(double)o, {(double)at1, (double)v[0], (double)at2, (double)v[1]}},
                                                 {(double)ox, {(double)at3, (double)v[2], (double)at1, (double)v[3]}},
                                                 {(double)oy, {(double)at3, (double)v[4]}}};
  StandIn attrs(27902, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (double w : pairs[a[0]]) sfApndVal(w, a[1]);
    return 0.0;
  });
  StandIn related(25134, [&](const std::vector<double>& a) {
    sfApndVal(x, a[1]);
    sfApndVal(y, a[1]);
    return 0.0;
  });
  // 94792: six values for one. 94822: a new attribute with eight values;
  // three of them (at1 and both 10802) already link back to b, so each
  // takes its value cell alone
  Call(30111, {(double)a, (double)b}, 5 * kVal + kAtr + 5 * kVal + 3);
  EXPECT_EQ(ValuesOf(b, 94792), (std::vector<UL>{at1, v[0], at2, v[1], k0, 10802}));
  // the later pair of an attribute met before is dropped: y's at3
  EXPECT_EQ(ValuesOf(b, 94822), (std::vector<UL>{at3, v[2], at1, v[3], k1, 10802, k2, 10802}));
  // without a record of its own a's list stays; the related lists are
  // written again
  UL a2 = Obj();
  Call(30111, {(double)a2, (double)b}, 0);
  EXPECT_EQ(ValuesOf(b, 94792).size(), 6u);
  EXPECT_EQ(ValuesOf(b, 94822).size(), 8u);
}

}  // namespace record_values_test
