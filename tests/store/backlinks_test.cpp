// The index of attribute back-links: whenever it answers, its answer is what
// the walk of the attribute's ring gives, after stores, deletes, released
// rings, loads, restores, links made by other code, damage and a full store;
// and a store that goes through it leaves the rings as the walk would.
#include "store_fixture.h"

namespace backlinks_test {

class BackLinksTest : public StoreTest {
 protected:
  std::vector<UL> objs, atrs, vals;

  void SetUp() override {
    StoreTest::SetUp();
    for (int i = 0; i < 12; i++) objs.push_back(WordCode(("bObj" + std::to_string(i)).c_str()));
    for (int i = 0; i < 5; i++) atrs.push_back(WordCode(("cBAtr" + std::to_string(i)).c_str()));
    for (int i = 0; i < 4; i++) vals.push_back(WordCode(("bVal" + std::to_string(i)).c_str()));
  }

  // The search without the index: the last cell of a's ring when it holds no
  // attribute back-link for o, else 0.
  static UL WalkPlace(UL a, UL o) {
    UL p = a, c = tp[a];
    for (UL n = 0; n < DDTC; n++) {
      if (c == a) return p;
      if (!LinkOk(c)) return 0;
      if (te[c] == TeAtrLink && tc[c] == o) return 0;
      p = c;
      c = tp[c];
    }
    return 0;
  }
  static UL CountLinks(UL a, UL o) {
    UL n = 0;
    for (UL c : Cells(a))
      if (te[c] == TeAtrLink && tc[c] == o) n++;
    return n;
  }
  // Every answer of the index over the pairs agrees with the walk; returns
  // how many pairs it answered.
  int ExpectAgrees(const char* where) {
    int answered = 0;
    for (UL a : atrs)
      for (UL o : objs) {
        UL f = AtrLinkFastPlace(a, o);
        if (!f) continue;
        answered++;
        EXPECT_EQ(f, WalkPlace(a, o)) << where << ": a=" << a << " o=" << o;
      }
    return answered;
  }
  void ExpectOneLinkEach(const char* where) {
    for (UL a : atrs)
      for (UL o : objs) EXPECT_LE(CountLinks(a, o), 1u) << where << ": a=" << a << " o=" << o;
  }
  // A deterministic mix of stores and deletes over the pairs.
  void Churn(int steps, unsigned seed) {
    for (int i = 0; i < steps; i++) {
      seed = seed * 1103515245u + 12345u;
      UL o = objs[(seed >> 8) % objs.size()];
      UL a = atrs[(seed >> 16) % atrs.size()];
      UL v = vals[(seed >> 20) % vals.size()];
      if ((seed >> 28) < 11)
        Put(o, a, v);
      else
        Del(o, a, v);
    }
  }
};

TEST_F(BackLinksTest, StoresAndDeletesAgreeWithTheWalk) {
  int answered = 0;
  for (int round = 0; round < 20; round++) {
    Churn(25, 7u + round);
    answered += ExpectAgrees("churn");
    ExpectOneLinkEach("churn");
  }
  EXPECT_GT(answered, 0);  // the index is in use
}

TEST_F(BackLinksTest, StoreThroughTheIndexBuildsTheSameRings) {
  // the same stores and deletes on a fresh store with the index forgotten
  // before each (no last cell is known, so every search walks) give the same
  // cells
  auto run = [&](bool forget) {
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    objs.clear();
    atrs.clear();
    vals.clear();
    for (int i = 0; i < 12; i++) objs.push_back(WordCode(("bObj" + std::to_string(i)).c_str()));
    for (int i = 0; i < 5; i++) atrs.push_back(WordCode(("cBAtr" + std::to_string(i)).c_str()));
    for (int i = 0; i < 4; i++) vals.push_back(WordCode(("bVal" + std::to_string(i)).c_str()));
    for (int i = 0; i < 300; i++) {
      if (forget) AtrLinksForget();
      Churn(1, 99u + i);
    }
    return StoreSum();
  };
  uint64_t through = run(false);
  EXPECT_EQ(run(true), through);
}

TEST_F(BackLinksTest, ReleasedRingsAndRemovedLinks) {
  Churn(200, 3u);
  // a ring emptied link by link, an object ring released whole, and a value
  // ring cleared
  ClearRing(atrs[0]);
  oDelRing(objs[1]);
  ClearRing(vals[2]);
  ExpectAgrees("released");
  objs.erase(objs.begin() + 1);
  Churn(200, 4u);
  ExpectAgrees("after release");
  ExpectOneLinkEach("after release");
  for (UL o : objs) Put(o, atrs[0], vals[0]);
  for (UL o : objs) EXPECT_EQ(CountLinks(atrs[0], o), 1u);
}

TEST_F(BackLinksTest, LoadAndRestoreRebuildTheIndex) {
  Churn(200, 11u);
  ASSERT_EQ(SaveAll(), 1);
  SaveBaseInMem();
  StoreImage saved = Image();
  // a load and a restore bring back rings the index was not told of (InitBase
  // left it empty)
  for (int how = 0; how < 2; how++) {
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    if (how == 0)
      ASSERT_EQ(LoadAll(), 1);
    else
      RestoreBaseInMem();
    ASSERT_TRUE(Image() == saved);
    for (int i = 0; i < 10; i++) {
      Churn(20, 12u + i);
      ExpectAgrees(how ? "restore" : "load");
      ExpectOneLinkEach(how ? "restore" : "load");
    }
  }
}

TEST_F(BackLinksTest, LinksMadeByOtherCode) {
  Churn(100, 21u);
  UL a = atrs[1], o = objs[2], o2 = objs[3];
  Del(o, a, vals[0]);
  Del(o, a, vals[1]);
  Del(o, a, vals[2]);
  Del(o, a, vals[3]);
  Del(o2, a, vals[0]);
  Del(o2, a, vals[1]);
  Del(o2, a, vals[2]);
  Del(o2, a, vals[3]);
  // right after the head, as the interpreter makes them: the ring is known
  tb = a;
  tbe = TeAtrLink;
  tbc = o;
  tim();
  EXPECT_EQ(AtrLinkFastPlace(a, o), 0u);
  // after a cell the index cannot place: no ring is certain for that object
  UL mid = tp[a];
  tb = mid;
  tbe = TeAtrLink;
  tbc = o2;
  tim();
  for (UL x : atrs) EXPECT_EQ(AtrLinkFastPlace(x, o2), 0u);
  ExpectAgrees("other code");
  Put(o, a, vals[0]);
  Put(o2, a, vals[0]);
  EXPECT_EQ(CountLinks(a, o), 1u);
  EXPECT_EQ(CountLinks(a, o2), 1u);
}

TEST_F(BackLinksTest, HandRelinkedRingsAfterForget) {
  Churn(200, 31u);
  // move the first back-link of one attribute ring to the end of another by
  // hand, and say so
  UL from = atrs[0], into = atrs[1];
  UL first = tp[from];
  ASSERT_EQ(te[first], TeAtrLink);
  UL o = tc[first];
  tp[from] = tp[first];
  // drop o's own link from the target ring, if any, so the moved one is its only one
  for (UL p = into; tp[p] != into; p = tp[p])
    if (te[tp[p]] == TeAtrLink && tc[tp[p]] == o) {
      tb = p;
      ter();
      break;
    }
  UL intoLast = into;
  while (tp[intoLast] != into) intoLast = tp[intoLast];
  tp[intoLast] = first;
  tp[first] = into;
  AtrLinksForget();
  ExpectAgrees("relinked");
  Put(o, into, vals[1]);
  EXPECT_EQ(CountLinks(into, o), 1u);
}

TEST_F(BackLinksTest, DamagedRingsStayWithTheWalk) {
  Churn(200, 41u);
  // a ring that runs into a loop: the scan cannot close it, so no search of
  // it is answered without the walk; the other rings still are
  UL a = atrs[2];
  UL c1 = tp[a], c2 = tp[c1];
  ASSERT_NE(c2, a);
  UL keep = tp[c2];
  tp[c2] = c1;
  AtrLinksForget();
  for (UL o : objs) EXPECT_EQ(AtrLinkFastPlace(a, o), 0u);
  tp[c2] = keep;
  AtrLinksForget();
  ExpectAgrees("repaired");
}

TEST_F(BackLinksTest, ScanAgreesWithTheIndexKeptInStep) {
  Churn(300, 51u);
  std::vector<UL> before;
  for (UL a : atrs)
    for (UL o : objs) before.push_back(WalkPlace(a, o));
  EXPECT_EQ(AtrLinksScan(), 1);
  ExpectAgrees("scan");
  size_t i = 0;
  for (UL a : atrs)
    for (UL o : objs) EXPECT_EQ(WalkPlace(a, o), before[i++]);
}

TEST_F(BackLinksTest, FullStore) {
  Churn(100, 61u);
  // take every free cell but a few, then store until the store refuses
  std::vector<UL> fill;
  while (iRoomFor(6)) fill.push_back(NewEmptyRing());
  for (int i = 0; i < 40; i++) Churn(1, 62u + i);
  ExpectAgrees("full");
  ExpectOneLinkEach("full");
  for (UL h : fill) oDelRing(h);
  Churn(100, 63u);
  ExpectAgrees("emptied again");
  ExpectOneLinkEach("emptied again");
}

}  // namespace backlinks_test
