// Resemblance search, dispatch by type word and kind link records.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "entry_fixture.h"

namespace resemblance_test {

class Resemblance : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Heads({108596, 108574, 105040, 97737, 171643, 100111, 158196, 159933, 173700});
    PlantZeros({170704});
    SetLit(165603, W("stopkind"));
    for (UL c : {171512, 172031, 170897}) SetLit(c, 5);
    for (UL c : {172128, 165192, 167275}) SetLit(c, 1);
    a = O("a"), kind = O("kind"), t1 = O("t1"), tn = O("tn"), v = O("v"), v2 = O("v2");
    o1 = O("o1"), o2 = O("o2"), o3 = O("o3"), d1 = O("d1");
    sfDeclNumAtr(tn);
    for (UL o : {a, o1, o2, o3}) Put(o, 108596, kind);
    Put(a, t1, v);
    Put(o1, t1, v);
    Put(o3, t1, v2);
    PutNum(a, tn, 5);
  }
  // sf19399 fills its ring with d1 and o1; sf21742 lists the given names;
  // sf19406 gives v and v2 for v.
  void Callees(std::vector<UL> names) {
    deps.reset();
    defs.reset();
    vals.reset();
    deps = std::make_unique<StandIn>(19399, [this](const std::vector<double>& x) {
      sfClearRing(x[1]);
      sfApndVal(d1, x[1]);
      sfApndVal(o1, x[1]);
      return x[1];
    });
    defs = std::make_unique<StandIn>(21742, [names](const std::vector<double>& x) {
      sfClearRing(x[1]);
      for (UL n : names) sfApndVal(n, x[1]);
      return 0.0;
    });
    vals = std::make_unique<StandIn>(19406, [this](const std::vector<double>& x) {
      sfClearRing(x[1]);
      sfApndVal(x[0], x[1]);
      if (CodeOf(x[0]) == v) sfApndVal(v2, x[1]);
      return x[1];
    });
  }
  std::unique_ptr<StandIn> deps, defs, vals;
  UL a, kind, t1, tn, v, v2, o1, o2, o3, d1;
};

TEST_F(Resemblance, StopKindLeavesTheRingUntouched) {
  Callees({t1});
  Put(O("s"), 108596, W("stopkind"));
  UL b = ListOf({W("stale")});
  CallKeeping(21749, D({O("s"), b}), 0);
  EXPECT_EQ(Elems(b), (std::vector<UL>{W("stale")}));
}

TEST_F(Resemblance, WithoutDefinitionAllOfTheKindThenTheDependants) {
  Callees({});
  UL b = ListOf({W("stale")});
  gTextLog.clear();
  CallKeeping(21749, D({a, b}), 4);
  EXPECT_EQ(Elems(b), (std::vector<UL>{a, o1, o2, o3, d1})) << "o1 once";
  EXPECT_TRUE(OnScreen("(" + std::to_string(a) + ") a"));
}

TEST_F(Resemblance, EveryDefinedAttributeNarrowsTheKind) {
  Callees({t1, tn});
  UL b = ListOf({});
  CallKeeping(21749, D({a, b}), 4);
  // holders of v under t1: a, o1; of v2: o3 (o2 holds neither)
  EXPECT_EQ(Elems(b), (std::vector<UL>{a, o1, o3, d1}));
  ASSERT_EQ(vals->Calls(), 1u) << "a number attribute is passed over";
  EXPECT_EQ(vals->Args(0)[0], v);
  // the kind under 108574 when no object holds it under 108596
  UL k2 = O("kind2"), x = O("x"), y = O("y");
  Put(y, 108574, k2);
  Put(x, 108574, k2);
  Callees({});
  CallKeeping(21749, D({x, b}), 0);
  EXPECT_EQ(Elems(b), (std::vector<UL>{y, x, d1, o1}));
}

TEST_F(Resemblance, FineModeSelectsByNearValuesAndThins) {
  Callees({t1});
  g90695 = 5;
  StandIn guard(24892, 1.0);
  StandIn near(24790, [&](const std::vector<double>& x) {
    sfClearRing(x[2]);
    if (CodeOf(x[1]) == v) sfApndVal(o2, x[2]);
    return x[2];
  });
  std::vector<std::vector<UL>> thinned;
  StandIn thin(24800, [&](const std::vector<double>& x) {
    thinned.push_back(Elems(CodeOf(x[0])));
    return x[0];
  });
  UL b = ListOf({});
  CallKeeping(21749, D({a, b}), 3);
  EXPECT_EQ(Elems(b), (std::vector<UL>{o2, d1, o1})) << "no repeats removed: the thinning word decides";
  ASSERT_EQ(thinned.size(), 2u);
  EXPECT_EQ(thinned[0], (std::vector<UL>{o2}));
  EXPECT_EQ(near.Calls(), 2u);
  g90695 = 0;
}

struct TypeCase {
  UL type;
  UL handler;
};
const TypeCase kTypes[] = {{129488, 20156}, {131247, 20156}, {104736, 18581}, {103635, 21387},
                           {98614, 18692},  {112351, 21347}, {133222, 21353}, {174154, 19696}};

TEST_F(Resemblance, TypeWordChoosesTheHandler) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    PlantRing(c.type);
    UL x = O("x");
    Put(x, 105040, c.type);
    std::vector<UL> order;
    StandIn show(22818, [&](const std::vector<double>& v) {
      order.push_back(CodeOf(v[0]));
      return 0.0;
    });
    StandIn h(c.handler, [&](const std::vector<double>&) {
      order.push_back(c.handler);
      return 4321.0;
    });
    EXPECT_EQ(CallKeeping(18629, D({x}), 0), 4321.0);
    if (c.type == 104736)
      EXPECT_EQ(order, (std::vector<UL>{174141, 18581}));
    else
      EXPECT_EQ(order, (std::vector<UL>{c.handler}));
  }
  UL y = O("untyped");
  StandIn h(20156, 1.0);
  EXPECT_EQ(CallKeeping(18629, D({y}), 0), 111237);
  EXPECT_EQ(h.Calls(), 0u);
}

TEST_F(Resemblance, KindLinkRecordsAccumulate) {
  std::vector<double> s = PlantSentinels({173280, 173355, 173430, 173505, 173580, 173655, 173570});
  PlantZeros({173255, 173315, 173390, 173465, 173535, 173605});
  PlantWord(173620, "KindLink");
  UL b = O("b"), x = O("x"), k = O("k"), r = O("r"), n = O("n"), e = O("e"), m = O("m");
  StandIn rec(21497, [&](const std::vector<double>& v) { return CodeOf(v[0]) == a ? (double)x : 0.0; });
  // each missing step answers its own literal
  EXPECT_EQ(CallKeeping(22412, D({O("norec"), b}), 0), s[0]);
  EXPECT_EQ(CallKeeping(22412, D({a, b}), 0), s[1]);
  Put(x, 108574, k);
  EXPECT_EQ(CallKeeping(22412, D({a, b}), 0), s[2]);
  Put(b, 97737, r);
  EXPECT_EQ(CallKeeping(22412, D({a, b}), 0), s[3]);
  Put(r, 108596, n);
  EXPECT_EQ(CallKeeping(22412, D({a, b}), 0), s[4]);
  Put(k, 171643, e);
  EXPECT_EQ(CallKeeping(22412, D({a, b}), 0), s[5]);
  Put(e, 100111, m);
  gTextLog.clear();
  EXPECT_EQ(CallThenUndo(22412, D({a, b}),
                         [&] {
                           std::vector<UL> links = ValuesOf(k, 158196);
                           ASSERT_EQ(links.size(), 1u);
                           UL L = links[0];
                           EXPECT_EQ(First(L, 159933), n);
                           EXPECT_EQ(First(L, 173700), m);
                           for (auto [o, t, w] : {std::tuple{k, 158196u, L}, {L, 159933u, n}, {L, 173700u, m}}) {
                             to = o, ta = t, tv = w;
                             oTP();
                             tkw0();
                           }
                           sfFreeIfEmpty(L);
                         },
                         1),
            s[6]);
  EXPECT_EQ(Screen(), " KindLink k n m");
  // each call adds one more record; the earlier ones stay
  sf22412(a, b);
  sf22412(a, b);
  EXPECT_EQ(ValuesOf(k, 158196).size(), 2u);
}

}  // namespace resemblance_test
