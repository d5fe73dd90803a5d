// Attribute pairs: pair rings in and out of objects, matching pairs in the
// plain and the fine mode, rings of odd length, clearing and freeing an
// object, the count echo and the value a record gives an attribute.
#include "entry_fixture.h"

namespace attribute_pairs_test {

class AttributePairs : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Heads({108911, 108930, 100111, 100236, 108842, 148320});
    sfDeclNumAtr(108911);
    sfDeclNumAtr(108842);
    SetLit(10289, 1);
  }
};

TEST_F(AttributePairs, PairsOutOfAnObjectAndBackOntoAnother) {
  UL a = O("a"), t1 = O("t1"), t2 = O("t2"), v1 = O("v1");
  sfDeclNumAtr(t2);
  Put(a, t1, v1);
  PutNum(a, t2, 3.5);
  UL b = ListOf({W("stale")});
  EXPECT_EQ(CallKeeping(22449, D({a, b}), 3), (double)b);
  ASSERT_EQ(Elems(b).size(), 4u);
  EXPECT_EQ(Elems(b)[0], t1);
  EXPECT_EQ(Elems(b)[1], v1);
  EXPECT_EQ(Elems(b)[2], t2);
  UL fourth = tp[tp[tp[tp[b]]]];
  EXPECT_EQ(sfCellVal(fourth), 3.5) << "the number attribute's number";
  UL c = O("c");
  sf22463(c, b);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(ValuesOf(c, t1), (std::vector<UL>{v1}));
  EXPECT_EQ(First(c, t2), 3.5);
}

TEST_F(AttributePairs, StoringAPairRing) {
  UL t1 = O("t1"), t2 = O("t2"), v1 = O("v1"), v2 = O("v2");
  sfDeclNumAtr(t2);
  UL c = O("c");
  // an empty ring stores nothing
  CallKeeping(22463, D({c, ListOf({})}), 0);
  EXPECT_TRUE(ValuesOf(c, t1).empty());
  // a number pair keeps its number; a lone last cell is no pair and ends
  // the walk
  UL n = Num(7.25);
  UL r = ListOf({t1, v1, t2, n, t1, v2, t2});
  UL before = LiveCells();
  sf22463(c, r);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(ValuesOf(c, t1), (std::vector<UL>{v1, v2}));
  EXPECT_EQ(First(c, t2), 7.25);
  EXPECT_GT(LiveCells(), before);
}

class PairMatch : public AttributePairs {
 protected:
  void SetUp() override {
    AttributePairs::SetUp();
    PlantZeros({174079});
    for (UL c : {174104, 171536, 172167, 172418}) SetLit(c, 1);
    SetLit(174129, 3);
    SetLit(172161, 42);
    t1 = O("t1"), t3 = O("t3"), x = O("x"), y = O("y"), z = O("z");
  }
  UL t1, t3, x, y, z;
};

TEST_F(PairMatch, PlainModeKeepsPairsHeldExactly) {
  g90695 = 2;  // below the site's level: plain whatever the guard says
  StandIn guard(24892, 1.0);
  StandIn near(24773, 1.0);
  UL a = ListOf({t1, x, t3, y}), b = ListOf({t1, x, t1, z, t3, x, t3, y});
  UL c = ListOf({W("stale")});
  CallKeeping(22456, D({a, b, c}), 3);
  EXPECT_EQ(Elems(c), (std::vector<UL>{t1, x, t3, y}));
  EXPECT_EQ(near.Calls(), 0u);
  EXPECT_GT(guard.Calls(), 0u) << "both halves of the mode test run";
  g90695 = 0;
}

TEST_F(PairMatch, FineModeAsksTheValueComparison) {
  g90695 = 3;
  StandIn guard(24892, [](const std::vector<double>& v) { return v[0] == 42 ? 1.0 : 0.0; });
  StandIn near(24773, [&](const std::vector<double>& v) {
    bool ok = CodeOf(v[0]) == t1 && CodeOf(v[2]) == x;  // anything near x under t1
    oifret = ok;
    return ok ? 1.0 : 0.0;
  });
  UL a = ListOf({t1, x}), b = ListOf({t1, y, t1, z, t3, x});
  UL c = ListOf({});
  CallKeeping(22456, D({a, b, c}), 4);
  EXPECT_EQ(Elems(c), (std::vector<UL>{t1, y, t1, z}));
  EXPECT_EQ(near.Calls(), 2u) << "only pairs of the same attribute are compared";
  g90695 = 0;
}

TEST_F(PairMatch, EmptyOrOddRingDecidesByTheStartFlag) {
  StandIn guard(24892, 0.0);
  UL b = ListOf({t1, x, t3, y}), c = ListOf({});
  CallKeeping(22456, D({ListOf({}), b, c}), 0);
  EXPECT_TRUE(Elems(c).empty()) << "the start flag is not the keep value";
  SetLit(174079, 1);
  CallKeeping(22456, D({ListOf({}), b, c}), 4);
  EXPECT_EQ(Elems(c), (std::vector<UL>{t1, x, t3, y}));
  // a ring of odd length ends at its lone cell, in either ring
  SetLit(174079, 0);
  CallKeeping(22456, D({ListOf({t3, y, t1}), ListOf({t1, x, t3, y, z}), c}), -2);
  EXPECT_EQ(Elems(c), (std::vector<UL>{t3, y}));
}

TEST_F(AttributePairs, ClearingAnObjectFreesItWhenNothingIsLeft) {
  StandIn clear(21844, [](const std::vector<double>& v) {
    UL T = ListOf({});
    sfSelPlain(v[0], T);
    for (UL t : Elems(T)) {
      if (sfIsNumAtr(t) == 1)
        sfDelAtr(v[0], t);
      else
        sf18500(v[0], t);
    }
    oDelRing(T);
    return 0.0;
  });
  UL t = O("t"), v = O("v");
  UL before = LiveCells();
  UL a = NewObj();
  Put(a, t, v);
  PutNum(a, 108911, 2);
  long planted = (long)(LiveCells() - before);
  CallKeeping(22787, D({a}), -planted);
  EXPECT_EQ(te[a], TeFree);
  // an object that something refers to keeps its back-link and stays
  UL held = NewObj();
  Put(held, t, v);
  Put(O("holder"), t, held);
  CallKeeping(22787, D({held}), -4);
  EXPECT_NE(te[held], TeFree);
  // a word of the dictionary loses its values but stays a word
  UL word = O("word");
  Put(word, t, v);
  CallKeeping(22787, D({word}), -4);
  EXPECT_EQ(te[word], TeHead);
  EXPECT_EQ(W("word"), word);
  EXPECT_EQ(clear.Calls(), 3u);
}

TEST_F(AttributePairs, CountRisesByOneStepWithAnEcho) {
  StandIn set(21422, [](const std::vector<double>& v) {
    sfDelAtr(v[0], v[1]);
    library::Store(v[0], v[1], v[2]);
    return 0.0;
  });
  SetLit(10289, 2);
  UL a = O("a");
  PutNum(a, 108911, 4);
  gTextLog.clear();
  CallKeeping(22472, D({a}), 0);
  EXPECT_EQ(First(a, 108911), 6);
  EXPECT_TRUE(OnScreen(" 6.000000"));
  ASSERT_EQ(set.Calls(), 1u);
  EXPECT_EQ(set.Args(0), (std::vector<double>{(double)a, 108911, 6}));
}

class RecordValue : public AttributePairs {
 protected:
  void SetUp() override {
    AttributePairs::SetUp();
    s_ = PlantSentinels({176129});
    PlantZeros({174695, 178769});
    SetLit(176847, 1);
    SetLit(177071, 1);
    rec = O("rec"), t = O("t"), n = O("n");
    Mark(n, 148320);
    UL e[4];
    for (UL& x : e) {
      x = NewObj();
      Put(rec, 108930, x);
    }
    Put(e[0], 100111, O("other"));
    Put(e[0], 100236, O("oval"));
    Put(e[1], 100111, t);
    Put(e[1], 100236, O("tval"));
    Put(e[2], 100111, t);  // a later entry of the same name is passed over
    Put(e[2], 100236, O("later"));
    Put(e[3], 100111, n);
    PutNum(e[3], 108842, 12.5);
    Put(e[3], 100236, O("nval"));
  }
  std::vector<double> s_;
  UL rec, t, n;
};

TEST_F(RecordValue, EntryValueOrNumberByTheNumberMark) {
  StandIn show(22818, 0.0), trace(22812, 0.0);
  EXPECT_EQ(CallKeeping(18565, D({rec, t}), 0), (double)O("tval"));
  EXPECT_EQ(CallKeeping(18565, D({rec, n}), 0), 12.5) << "the number, not the value";
  EXPECT_EQ(CallKeeping(18565, D({rec, O("absent")}), 0), s_[0]);
  EXPECT_EQ(show.Calls(), 0u);
  EXPECT_EQ(trace.Calls(), 0u);
}

TEST_F(RecordValue, DirectValueIsAWarningAndStillAnswers) {
  StandIn show(22818, 0.0), trace(22812, 0.0);
  Put(rec, t, O("direct"));
  EXPECT_EQ(CallKeeping(18565, D({rec, t}), 0), (double)O("direct"));
  ASSERT_EQ(show.Calls(), 2u);
  EXPECT_EQ(show.Args(0), D({174638}));
  EXPECT_EQ(show.Args(1), D({177355}));
  ASSERT_EQ(trace.Calls(), 1u);
  EXPECT_EQ(trace.Args(0), D({rec}));
}

}  // namespace attribute_pairs_test
