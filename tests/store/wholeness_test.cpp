// The store's check of itself: every kind of damage is found and named with
// its cell, the indexes are held to the cells, and the stories that change
// the store through its own routines leave it whole. The invariant checks
// report through the message path and the hook.
#include <functional>

#include "store_fixture.h"

namespace wholeness_test {

class WholenessTest : public StoreTest {
 public:
  // A small store: words (one of two text cells), a triple with both
  // back-links, a released cell at the front of the free chain.
  struct Scene {
    UL box, color, red, word, anchor, freed;
  };
  static Scene Lay() {
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    Scene s{};
    s.box = WordCode("box");
    s.color = WordCode("color");
    s.red = WordCode("red");
    s.word = WordCode("abcdefg");  // "abcd", "efg" and a 0
    s.anchor = tc[s.word];
    Put(s.box, s.color, s.red);
    s.freed = NewListRing();
    tb = s.freed;
    txch();
    return s;
  }
  static std::string Why() {
    char why[200];
    return StoreWhole(why, sizeof why) ? std::string() : std::string(why);
  }
};

// Each damage is made by hand, found with its cell, and undone.
struct Damage {
  const char* name;
  const char* fault;
  // makes the damage; gives the cell the report names, and what undoes it
  std::function<UL(const WholenessTest::Scene&, std::function<void()>*)> make;
};

// A field set by hand, and put back.
template <class T>
UL Poke(T* field, UL cell, T value, std::function<void()>* undo) {
  T keep = field[cell];
  field[cell] = value;
  *undo = [=] { field[cell] = keep; };
  return cell;
}

const Damage kDamages[] = {
    {"taken cell on the chain", "a taken cell is on the free chain",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) {
       UL keep = tz;
       tz = s.box;
       *undo = [=] { tz = keep; };
       return s.box;
     }},
    {"chain past the top", "the free chain runs past the top of the taken cells",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) {
       Poke(tp, s.freed, tzmx + 5, undo);
       return tzmx + 5;
     }},
    {"chain loops", "the free chain loops",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) { return Poke(tp, s.freed, s.freed, undo), s.freed; }},
    {"chain loops through a run", "the free chain loops",
     [](const WholenessTest::Scene&, std::function<void()>* undo) {
       // two cells side by side released: b, then a, then the top; a's link
       // of 0 sends the chain on to b again
       UL a = NewListRing(), b = NewListRing();
       EXPECT_EQ(b, a + 1);
       tb = a;
       txch();
       tb = b;
       txch();
       Poke(tp, a, 0u, undo);
       return b;
     }},
    {"free cell off the chain", "a free cell is not on the free chain",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) { return Poke(te, s.red, TeFree, undo); }},
    {"written above the top", "a cell above the taken cells is not 0",
     [](const WholenessTest::Scene&, std::function<void()>* undo) { return Poke(tc, tzmx + 100, 7u, undo); }},
    {"fixed ring cut", "a fixed ring links out of the store",
     [](const WholenessTest::Scene&, std::function<void()>* undo) {
       Poke(tp, RingScratch, 0u, undo);
       return RingScratch;
     }},
    {"code outside the taken cells", "a word's code lies outside the taken cells",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) {
       UL z = tp[tp[tp[s.anchor]]];  // "abcd", "efg", then the closing cell
       return Poke(tc, z, tzmx + 3, undo);
     }},
    {"anchor names itself", "an anchor does not name the next entry of its bucket",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) { return Poke(tc, s.anchor, s.anchor, undo); }},
    {"text cut short", "a word's text is cut short",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) { return Poke(te, tp[s.anchor], TeList, undo); }},
    {"bucket not a head", "a bucket of the dictionary is not a live ring head",
     [](const WholenessTest::Scene&, std::function<void()>* undo) {
       int b = 0;
       while (oHashAr[b] == 0) b++;
       UL keep = oHashAr[b];
       UL list = NewListRing();
       oHashAr[b] = list;
       *undo = [=] { oHashAr[b] = keep; };
       return list;
     }},
    {"text changed behind the word index", "a word of the dictionary is missing from the word index",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) {
       EXPECT_EQ(WordIxScan(), 1);
       // "efg" becomes "eff": same bucket, still closed, another text
       UL g = tp[tp[s.anchor]];
       Poke(tc, g, tc[g] ^ 0x100u, undo);
       return s.anchor;
     }},
    {"back-link made behind the index", "an attribute back-link is missing from the back-link index",
     [](const WholenessTest::Scene& s, std::function<void()>* undo) {
       EXPECT_EQ(AtrLinksScan(), 1);
       UL c = InsCell(LastCell(s.color), TeVal, WordCode("ball"));
       Poke(te, c, TeAtrLink, undo);
       return c;
     }},
};

TEST_F(WholenessTest, EveryDamageIsFoundWithItsCell) {
  for (const Damage& d : kDamages) {
    Scene s = Lay();
    ASSERT_EQ(Why(), "") << d.name;
    std::function<void()> undo;
    UL cell = d.make(s, &undo);
    std::string why = Why();
    EXPECT_NE(why.find(d.fault), std::string::npos) << d.name << ": " << why;
    EXPECT_NE(why.find("(cell " + std::to_string(cell) + ","), std::string::npos) << d.name << ": " << why;
    undo();
    EXPECT_EQ(Why(), "") << d.name;
  }
}

// The stories the store tells through its own routines, with both indexes in
// use, leave it whole after every step.
TEST_F(WholenessTest, StoriesLeaveTheStoreWhole) {
  Scene s = Lay();
  EXPECT_EQ(WordIxScan(), 1);
  EXPECT_EQ(AtrLinksScan(), 1);
  EXPECT_EQ(Why(), "");
  // many words in one bucket, each the object of a triple
  std::vector<UL> words;
  for (int i = 0; i < 300; i++) {
    words.push_back(WordCode(("zzz" + std::to_string(i)).c_str()));
    Put(words.back(), s.color, s.red);
  }
  EXPECT_EQ(Why(), "");
  for (int i = 0; i < 300; i += 3) Del(words[i], s.color, s.red);
  EXPECT_EQ(Why(), "");
  // a word deleted from the dictionary, one looked up again
  EXPECT_EQ(DelDicEntry(words[7]), 1);
  EXPECT_EQ(WordCode("zzz8"), words[8]);
  EXPECT_EQ(Why(), "");
  // the in-memory copy put back over words entered since
  SaveBaseInMem();
  for (int i = 0; i < 50; i++) WordCode(("late" + std::to_string(i)).c_str());
  RestoreBaseInMem();
  EXPECT_EQ(Why(), "");
  EXPECT_EQ(FindWordCode("late3"), 0u);
  EXPECT_EQ(Why(), "");
}

// A base initialisation without the dictionary cleared leaves buckets that
// name cells of the old store: the store is not whole until it is cleared.
TEST_F(WholenessTest, InitBaseKeepsTheBucketsItDoesNotClear) {
  Lay();
  for (int i = 0; i < 40; i++) WordCode(("w" + std::to_string(i) + "xyz").c_str());
  InitBase();
  EXPECT_NE(Why().find("bucket of the dictionary"), std::string::npos) << Why();
  ClearHashAr();
  EXPECT_EQ(Why(), "");
}

TEST_F(WholenessTest, CheckReportsThroughTheMessagePathAndTheHook) {
  auto keep = CheckHook;
  static std::string heard;
  heard.clear();
  CheckHook = [](const char* tag, const char*, int) { heard = tag; };
  int x = 3;
  EXPECT_TRUE(VORN_CHECK(x == 3, "Quiet"));
  EXPECT_EQ(heard, "");
  EXPECT_FALSE(VORN_CHECK(x == 4, "Loud"));
  CheckHook = keep;
  EXPECT_EQ(heard, "Loud");
  EXPECT_TRUE(Drawn("Er.Check.Loud"));
  EXPECT_TRUE(Traced("Er.Check.Loud"));
}

// The invariants checked where a wrong value would go on silently: each is
// broken by hand, heard by the hook, and the routine gives its neutral value.
TEST_F(WholenessTest, BrokenInvariantsAreHeard) {
  static std::vector<std::string> heard;
  auto keep = CheckHook;
  CheckHook = [](const char* tag, const char*, int) { heard.push_back(tag); };
  struct Case {
    const char* tag;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"FrameRegs",
       [] {
         // a frame whose register run lost its last three cells
         UL f = onew();
         oPVc = 11, oPVp = 12, oPVArgAryHd = 0, oVerbElem = 14, oStackHdrAdr = 15, oPVpp = 16;
         SaveFrameRegs(f);
         UL third = 0;
         for (UL c : Cells(f))
           if (te[c] == TeVal && tc[c] == 0) third = c;
         ASSERT_NE(third, 0u);
         tp[third] = f;  // the three cells after it are left out of the ring
         oPVc = oPVp = 0;
         LoadFrameRegs(f);
         EXPECT_EQ(oPVc, 11u);  // what was read before the cut
         EXPECT_EQ(oPVp, 12u);
         ClearHashAr();
         InitBase();
       }},
      {"NodeCount",
       [] {
         int32_t keepRgh = rgh;
         rgh = -3;
         EXPECT_EQ(NewNodeNum(), -1);
         rgh = keepRgh;
       }},
  };
  for (const Case& c : cases) {
    heard.clear();
    c.run();
    ASSERT_EQ(heard.size(), 1u) << c.tag;
    EXPECT_EQ(heard[0], c.tag);
    EXPECT_TRUE(Drawn(std::string("Er.Check.") + c.tag)) << c.tag;
  }
  CheckHook = keep;
}

}  // namespace wholeness_test
