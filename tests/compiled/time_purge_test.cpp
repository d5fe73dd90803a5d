// The object mark tests, the class table and the time-window purge of stored
// triples; storing and deleting facts through sub-attribute words.
#include "compiled/startup/startup.h"
#include "object_checks.h"
#include "word_checks.h"

namespace time_purge_test {
class PurgeWords : public ObjectTest {
 public:
  // The value cell of v under attribute a in o's ring, 0 when none.
  static UL ValueCell(UL o, UL a, UL v) {
    UL atr = 0;
    for (UL c = tp[o]; c != o && LinkOk(c); c = tp[c]) {
      if (te[c] == TeAtr)
        atr = tc[c];
      else if ((te[c] & 0xC0) == 0x80 && atr == a && tc[c] == v)
        return c;
    }
    return 0;
  }
};

TEST_F(PurgeWords, MarkTestsAnswerWithTheirLiterals) {
  const struct {
    UL word, mark, yes, no;
  } kCases[] = {
      {19741, 104140, 124135, 125266},
      {19748, 125306, 125299, 124224},
      {19755, 112159, 125490, 121754},
      {19772, 125413, 116814, 124280},
  };
  for (const auto& c : kCases) {
    std::vector<double> s = PlantSentinels({c.yes, c.no});
    UL marked = Obj(), other = Obj(), bare = Obj();
    Put(marked, c.mark, c.mark);
    Put(other, c.mark, W("notthemark"));
    EXPECT_EQ(Call(c.word, {(double)marked}), s[0]) << c.word;
    EXPECT_EQ(oifret, 1u) << c.word;
    EXPECT_EQ(Call(c.word, {(double)other}), s[1]) << c.word;
    EXPECT_EQ(oifret, 0u) << c.word;
    EXPECT_EQ(Call(c.word, {(double)bare}), s[1]) << c.word;
  }
  // sf19710 compares (o, 112901) with [124004] instead
  std::vector<double> s = PlantSentinels({123894, 119648});
  UL kind = W("thekind"), o = Obj();
  SetLit(124004, kind);
  Put(o, 112901, kind);
  EXPECT_EQ(Call(19710, {(double)o}), s[0]);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(19710, {(double)Obj()}), s[1]);
  EXPECT_EQ(oifret, 0u);
}

TEST_F(PurgeWords, ClassTableFirstEqualKeyWins) {
  const UL keyCells[8] = {125432, 124192, 124406, 123607, 124464, 125370, 125435, 125397};
  std::vector<double> cls = PlantSentinels(
      {124339, 120270, 121840, 124428, 125380, 125498, 125352, 121083, 125309, 122040, 125445, 125392, 123850});
  for (int k = 0; k < 8; k++) SetLit(keyCells[k], 500 + k);
  for (int k = 0; k < 8; k++) EXPECT_EQ(Call(19765, {500.0 + k}), cls[k]) << k;
  const double fixedKeys[4] = {125413, 112159, 104140, 125306};
  for (int k = 0; k < 4; k++) EXPECT_EQ(Call(19765, {fixedKeys[k]}), cls[8 + k]) << k;
  EXPECT_EQ(Call(19765, {999}), cls[12]) << "none of the keys";
  // two keys holding one value: the earlier row
  SetLit(124464, 501);
  EXPECT_EQ(Call(19765, {501}), cls[1]);
  SetLit(125397, 104140);
  EXPECT_EQ(Call(19765, {104140}), cls[7]);
}

// The purge over objects handed out by verb 13093, here the built-in verb of
// the next ring head after a cell.
class Purge : public PurgeWords {
 public:
  UL purged = 0, kept = 0, skipped = 0;
  void SetUp() override {
    PurgeWords::SetUp();
    purged = W("purgedatr"), kept = W("keptatr"), skipped = W("skippedatr");
    // the mark tests answer 1001 .. 1006; the purge acts on 1001, 1003, 1005
    SetLit(124135, 1001), SetLit(125266, 1002), SetLit(118967, 1001);
    SetLit(125299, 1003), SetLit(124224, 1004), SetLit(124994, 1003);
    SetLit(125490, 1005), SetLit(121754, 1006), SetLit(121466, 1005);
    PlantZeros({124116, 125007, 125069});
    SetLit(121630, 1);
    SetLit(122484, skipped);
    // the class of `purged` and of `skipped` is [124230], that of `kept` not
    SetLit(125432, purged), SetLit(124192, skipped), SetLit(124339, 777), SetLit(120270, 777);
    SetLit(124230, 777);
    PlantWord(121861, "candidate");
    PlantWord(123745, "deleted");
  }
  // Verb 13093 is the built-in verb of the next ring head after a cell.
  static void NextRingHeads() {
    PlantWord(13093, "nextringhead");
    Declare(13093, 3, 261);
  }
  // o holds v under a, stamped at time t with put count f.
  static void Stamped(UL o, UL a, UL v, double t, double f) {
    Put(o, a, v);
    UL c = ValueCell(o, a, v);
    ASSERT_NE(c, 0u);
    sfSetCellTime(c, t);
    sfSetCellPutCount(c, f);
  }
  // The cells one deletion of (o, a, v) frees, measured on a twin object.
  static long DeletionCells(UL a, UL v, bool last) {
    UL twin = Obj();
    Put(twin, a, v);
    if (!last) Put(twin, a, W("twinother"));
    UL before = LiveCells();
    Del(twin, a, v);
    return (long)LiveCells() - (long)before;
  }
};

TEST_F(Purge, DeletesTheTriplesOfTheClassInsideTheWindow) {
  NextRingHeads();
  UL o = Obj();
  UL v1 = W("instamp"), v2 = W("atlower"), v3 = W("atupper"), v4 = W("bigcount"), v5 = W("otherclass"),
     v6 = W("skipval");
  Stamped(o, purged, v1, 15, 2);
  Stamped(o, purged, v2, 10, 1);  // equal to the lower bound: outside
  Stamped(o, purged, v3, 20, 3);  // equal to the upper bound: inside
  Stamped(o, purged, v4, 15, 4);  // put count above the bound
  Stamped(o, kept, v5, 15, 1);
  Stamped(o, skipped, v6, 15, 1);
  SetLit(125182, o - 1);
  long freed = DeletionCells(purged, v1, false) + DeletionCells(purged, v3, false);
  gTextLog.clear();
  CallKeeping(19780, {10, 20, 3}, freed);
  EXPECT_FALSE(Holds(o, purged, v1));
  EXPECT_TRUE(Holds(o, purged, v2));
  EXPECT_FALSE(Holds(o, purged, v3)) << "the scan starts again after a deletion and finds the second";
  EXPECT_TRUE(Holds(o, purged, v4));
  EXPECT_TRUE(Holds(o, kept, v5));
  EXPECT_TRUE(Holds(o, skipped, v6));
  EXPECT_TRUE(Drawn(" deleted"));
  EXPECT_NE(Screen().find("(" + std::to_string(v2) + ") atlower"), std::string::npos)
      << "every triple of the class is reported";
  EXPECT_FALSE(Drawn("otherclass"));
  EXPECT_FALSE(Drawn("skipval"));
}

TEST_F(Purge, EmptyWindowDeletesNothing) {
  NextRingHeads();
  UL o = Obj();
  UL v1 = W("w1"), v2 = W("w2");
  Stamped(o, purged, v1, 15, 1);
  Stamped(o, purged, v2, 20, 1);
  SetLit(125182, o - 1);
  // the scan ends at the end of a ring whatever [125069] holds
  SetLit(125069, W("notthescanend"));
  gTextLog.clear();
  CallKeeping(19780, {20, 20, 5}, 0);
  EXPECT_TRUE(Holds(o, purged, v1));
  EXPECT_TRUE(Holds(o, purged, v2));
  EXPECT_TRUE(Drawn(" w1"));
  EXPECT_TRUE(Drawn(" w2"));
}

TEST_F(Purge, MarkedObjectsAreReportedNotScanned) {
  NextRingHeads();
  UL root = Obj(), marked = Obj(), other = Obj(), plain = Obj();
  Put(root, 104140, 104140);
  Put(marked, 125306, 125306);
  Put(other, 112159, 112159);
  for (UL o : {root, marked, other, plain}) Stamped(o, purged, W("inwin"), 15, 1);
  SetLit(125182, root - 1);
  StandIn rootWord(19787, 0.0), r1(19795, 0.0), r2(19802, 0.0);
  CallKeeping(19780, {10, 20, 3}, DeletionCells(purged, W("inwin"), true));
  ASSERT_EQ(rootWord.Calls(), 1u);
  EXPECT_EQ(rootWord.Args(0)[0], (double)root);
  ASSERT_EQ(r1.Calls(), 1u);
  EXPECT_EQ(r1.Args(0)[0], (double)marked);
  ASSERT_EQ(r2.Calls(), 1u);
  EXPECT_EQ(r2.Args(0)[0], (double)other);
  for (UL o : {root, marked, other}) EXPECT_TRUE(Holds(o, purged, W("inwin")));
  EXPECT_FALSE(Holds(plain, purged, W("inwin")));
}

TEST_F(Purge, NumberValueThatCannotBeDeletedIsPassed) {
  NextRingHeads();
  sfDeclNumAtr(purged);
  UL o = Obj();
  to = o, ta = purged, stv = 42.0;
  oTP();
  stkr0();
  UL c = tp[tp[o]];
  ASSERT_TRUE((te[c] & 0xC0) == 0x80);
  sfSetCellTime(c, 15);
  sfSetCellPutCount(c, 1);
  SetLit(125182, o - 1);
  CallKeeping(19780, {10, 20, 3}, 0);
  EXPECT_EQ(te[c] & 0xC0, 0x80) << "the number stays";
}

TEST_F(Purge, AnEnumeratorThatHandsAnObjectOutAgainEndsTheWalk) {
  // verb 13093 gives back the object it is given
  PlantWord(13093, "echoobject");
  Def("echoobject", 6, "( ( arg1 0 add ) ret )");
  UL o = Obj();
  Stamped(o, purged, W("again"), 15, 1);
  SetLit(125182, o);
  SetLit(124116, W("neverhandedout"));
  // the interpreter's first run enters what it needs once
  UL s = ListOf({});
  oANA(o, s);
  oAA(13093, s);
  EXPECT_EQ(sCallDVerb(s), (double)o);
  sVS(s);
  oDelRing(s);
  gTextLog.clear();
  CallKeeping(19780, {10, 20, 3}, DeletionCells(purged, W("again"), true));
  EXPECT_TRUE(Drawn("Er.PurgeObjectOvr")) << Screen() << Trace();
  EXPECT_FALSE(Holds(o, purged, W("again"))) << "the object was purged once";
}

// Facts through sub-attribute words.
class FactWords : public PurgeWords {
 public:
  UL b = 0, c = 0, d = 0, sub = 0, stranger = 0;
  void SetUp() override {
    PurgeWords::SetUp();
    SetLit(121082, 1);
    SetLit(121481, 2);
    b = Obj(), c = W("parentatr"), d = W("theval"), sub = W("subatr"), stranger = W("strangeratr");
    Put(sub, 100606, c);
    Put(stranger, 100606, W("otherparent"));
  }
  // The pattern query answers the values with a number each.
  static StandIn::Script Answers(std::vector<UL> vals) {
    return [vals](const std::vector<double>& a) {
      for (UL v : vals) {
        sfApndVal(v, a[4]);
        sfApndNum(1, a[5]);
      }
      return a[4];
    };
  }
};

TEST_F(FactWords, OwnRequirementStoresOrDeletesTheTriple) {
  StandIn query(19236, 0.0);
  long cells = TripleCells(c, d);
  Checked([&] { return sf19717(1, b, c, d); }, cells);
  EXPECT_TRUE(Holds(b, c, d)) << "stored though c has no sub-attribute holding it";
  EXPECT_EQ(query.Calls(), 0u);
  Checked([&] { return sf19724(2, b, c, d); }, -cells);
  EXPECT_FALSE(Holds(b, c, d));
  Checked([&] { return sf19724(2, b, c, d); });  // a triple not there
}

TEST_F(FactWords, OtherRequirementRenewsMatchingSubAttributesOnly) {
  Put(b, sub, d);
  Put(b, stranger, d);
  UL cell = ValueCell(b, sub, d), other = ValueCell(b, stranger, d);
  double before = sfCellPutCount(cell), otherBefore = sfCellPutCount(other);
  StandIn query(19236, Answers({W("differs"), d}));
  Checked([&] { return sf19717(7, b, c, d); });
  EXPECT_EQ(sfCellPutCount(cell), before + 1);
  EXPECT_EQ(sfCellPutCount(other), otherBefore);
  EXPECT_FALSE(Holds(b, c, d)) << "the triple itself is not stored";
  ASSERT_EQ(query.Calls(), 1u);
  EXPECT_EQ(query.Args(0)[3], 5.0) << "the value is the open position";
  // no matching sub-attribute: nothing stored
  UL b2 = Obj();
  Checked([&] { return sf19717(7, b2, c, d); });
  EXPECT_FALSE(Holds(b2, c, d));
  // deleting through the sub-attributes
  UL cells = LiveCells();
  Del(b, sub, d);
  long freed = (long)LiveCells() - (long)cells;
  Put(b, sub, d);
  Checked([&] { return sf19724(7, b, c, d); }, freed);
  EXPECT_FALSE(Holds(b, sub, d));
  EXPECT_TRUE(Holds(b, stranger, d));
}

TEST_F(FactWords, FactListAppliedOncePerLinkedObject) {
  UL root = Obj(), x1 = Obj(), x2 = Obj();
  Put(root, 104140, 104140);
  SetLit(124813, 55);
  SetLit(124811, 0);
  UL o1 = W("fo1"), t1 = W("ft1"), v1 = W("fv1"), o2 = W("fo2"), t2 = W("ft2"), v2 = W("fv2");
  // two whole facts and three elements of a third
  PlantList(124829, {9, o1, t1, v1, W("unread1"), 124795, o2, t2, v2, W("unread2"), 9, o1, t1});
  StandIn linked(18718, [&](const std::vector<double>& a) {
    for (UL x : {root, x1, x2}) sfApndVal(x, a[1]);
    return a[1];
  });
  StandIn apply(19717, 0.0);
  Call(19732, {(double)root});
  ASSERT_EQ(apply.Calls(), 4u) << "two facts for each of the two objects that are not the root";
  for (UL k = 0; k < 4; k += 2) {
    EXPECT_EQ(apply.Args(k), (std::vector<double>{9, (double)o1, (double)t1, (double)v1}));
    EXPECT_EQ(apply.Args(k + 1), (std::vector<double>{55, (double)o2, (double)t2, (double)v2}));
  }
  // a list whose length equals [124811] applies nothing
  SetLit(124811, 13);
  Call(19732, {(double)root});
  EXPECT_EQ(apply.Calls(), 4u);
}
}  // namespace time_purge_test
