// The word index: every story of lookups, loads, restores, deletions, hand
// edits and a full store gives the same codes, the same reports and the same
// store with the index as with the bucket walk alone.
#include <functional>
#include <random>

#include "store_fixture.h"

namespace wordindex_test {

class WordIndexTest : public StoreTest {
 protected:
  void TearDown() override {
    WordIxUse(1);
    StoreTest::TearDown();
  }

 public:
  struct Outcome {
    std::vector<UL> codes;
    StoreImage image;
    std::string trace;
  };

  // The story run from a fresh store, with the index or without.
  static Outcome RunStory(const std::function<void(std::vector<UL>&)>& story, bool indexed) {
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    TraceOpen();
    TraceSw = 1;
    WordIxUse(indexed);
    Outcome o;
    story(o.codes);
    o.image = Image();
    o.trace = Trace();
    WordIxUse(1);
    return o;
  }

  static void ExpectSameAsWalk(const std::function<void(std::vector<UL>&)>& story, const char* name) {
    Outcome walk = RunStory(story, false);
    Outcome ix = RunStory(story, true);
    ASSERT_EQ(ix.codes.size(), walk.codes.size()) << name;
    for (size_t i = 0; i < ix.codes.size(); i++) ASSERT_EQ(ix.codes[i], walk.codes[i]) << name << " lookup " << i;
    EXPECT_TRUE(ix.image == walk.image) << name;
    EXPECT_EQ(ix.trace, walk.trace) << name;
  }

  // n words that all fall into one bucket ("zzz0", "zzz1", ...), some long
  static std::string OneBucket(int i) {
    std::string s = "zzz" + std::to_string(i);
    if (i % 7 == 0) s += "-with-a-longer-tail-" + std::to_string(i * 31);
    return s;
  }
  static void Look(std::vector<UL>& out, const std::string& w) { out.push_back(WordCode(w.c_str())); }
};

// Each story: words entered and looked up again, around the events that
// change the store below the dictionary.
struct Story {
  const char* name;
  std::function<void(std::vector<UL>&)> run;
};

const Story kStories[] = {
    {"one long bucket, found again in shuffled order",
     [](std::vector<UL>& out) {
       for (int i = 0; i < 3000; i++) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
       std::vector<int> order(4000);
       for (int i = 0; i < 4000; i++) order[i] = i;
       std::shuffle(order.begin(), order.end(), std::mt19937(7));
       for (int i : order) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
       for (const char* w : {"", "z", "zz", "zzz", "9", "#", "Zzz1", "zzz1 "}) WordIndexTest::Look(out, w);
     }},
    {"a load replaces the dictionary",
     [](std::vector<UL>& out) {
       for (int i = 0; i < 500; i++) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
       out.push_back((UL)SaveAll());
       for (int i = 500; i < 900; i++) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
       out.push_back((UL)LoadAll());
       for (int i = 900; i >= 0; i -= 3) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
     }},
    {"a restore of the copy in memory",
     [](std::vector<UL>& out) {
       for (int i = 0; i < 400; i++) WordIndexTest::Look(out, "obj" + std::to_string(i));
       SaveBaseInMem();
       for (int i = 400; i < 800; i++) WordIndexTest::Look(out, "obj" + std::to_string(i));
       RestoreBaseInMem();
       for (int i = 799; i >= 0; i -= 2) WordIndexTest::Look(out, "obj" + std::to_string(i));
       RestoreBaseInMem();
       for (int i = 0; i < 800; i += 5) WordIndexTest::Look(out, "obj" + std::to_string(i));
     }},
    {"entries deleted, the first of two alike among them",
     [](std::vector<UL>& out) {
       std::vector<UL> codes;
       for (int i = 0; i < 300; i++) codes.push_back(WordCode(WordIndexTest::OneBucket(i).c_str()));
       // a second entry of "zzz5", made by hand after the bucket's last one
       strcpy((char*)WordBuf, "zzz5");
       UL h = oHashAr[HashCharClass('z') * 36 + HashCharClass('z')];
       UL last = LastCell(h);
       AtrLinkTouched(last);
       tb = last;
       tbe = TeVal;
       tbc = h;
       tim();
       UL anchor = tp[last];
       UL dup = StoreWordChars(anchor);
       for (UL c = tp[h]; c != h; c = tp[c])
         if (te[c] == TeVal && tc[c] == h && c != anchor) {
           AtrLinkTouched(c);
           tc[c] = anchor;
         }
       tc[dup] = anchor;
       out.push_back(WordCode("zzz5"));
       for (int i : {5, 0, 299, 150, 151}) out.push_back((UL)DelDicEntry(codes[i]));
       for (int i = 0; i < 320; i++) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
       out.push_back(WordCode("zzz5") == dup);
     }},
    {"hand edits of a word's characters",
     [](std::vector<UL>& out) {
       for (int i = 0; i < 200; i++) WordIndexTest::Look(out, "abc" + std::to_string(i));
       UL w = WordCode("abc42");
       UL chars = tp[tc[w]];
       // "abc42" becomes "abc43", a text that a later entry has too
       AtrLinkTouched(chars);
       tc[chars] = ((UL)'a' << 24) | ((UL)'b' << 16) | ((UL)'c' << 8) | '4';
       UL second = tp[chars];
       AtrLinkTouched(second);
       tc[second] = (UL)'3' << 24;
       for (int i = 40; i < 46; i++) WordIndexTest::Look(out, "abc" + std::to_string(i));
       // a cell put in among the characters, then taken out again
       tb = chars;
       tbe = TeVal;
       tbc = 0;
       tim();
       for (int i = 40; i < 46; i++) WordIndexTest::Look(out, "abc" + std::to_string(i));
       tb = chars;
       ter();
       for (int i = 0; i < 210; i += 3) WordIndexTest::Look(out, "abc" + std::to_string(i));
     }},
    {"the store fills up",
     [](std::vector<UL>& out) {
       for (int i = 0; i < 100; i++) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
       std::vector<UL> fill;
       while (iRoomFor(9)) fill.push_back(onew());
       for (int i = 95; i < 110; i++) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
       WordIndexTest::Look(out, "new bucket");
       for (int k = 0; k < 4; k++) {
         oDelRing(fill.back());
         fill.pop_back();
       }
       for (int i = 95; i < 110; i++) WordIndexTest::Look(out, WordIndexTest::OneBucket(i));
     }},
    {"a bucket whose chain loops",
     [](std::vector<UL>& out) {
       for (int i = 0; i < 50; i++) WordIndexTest::Look(out, "dup" + std::to_string(i));
       UL anchor = tc[WordCode("dup49")];
       UL keep = tc[anchor];
       tc[anchor] = anchor;  // damage no hook hears of, as a damaged load would bring
       WordIndexTest::Look(out, "dxp");
       WordIndexTest::Look(out, "dup");
       tc[anchor] = keep;
       WordIndexTest::Look(out, "dxp");
       for (int i = 0; i < 50; i += 7) WordIndexTest::Look(out, "dup" + std::to_string(i));
     }},
};

TEST_F(WordIndexTest, GivesWhatTheWalkGives) {
  for (const Story& s : kStories) ExpectSameAsWalk(s.run, s.name);
}

TEST_F(WordIndexTest, InUseAfterLookupsAndRebuiltAfterALoad) {
  for (int i = 0; i < 100; i++) WordCode(OneBucket(i).c_str());
  EXPECT_EQ(WordIxInUse(), 1);
  ASSERT_EQ(SaveAll(), 1);
  UL code = WordCode("zzz50");
  WordCode("zzz-after-the-save");
  ASSERT_EQ(LoadAll(), 1);
  EXPECT_EQ(WordIxInUse(), 0);  // stale until a scan pays for itself
  EXPECT_EQ(WordCode("zzz50"), code);
  EXPECT_EQ(WordIxScan(), 1);
  EXPECT_EQ(WordCode("zzz50"), code);
  // the word entered after the save is new again, at the end of the bucket
  UL again = WordCode("zzz-after-the-save");
  EXPECT_EQ(tc[tc[again]], oHashAr[HashCharClass('z') * 36 + HashCharClass('z')]);
}

TEST_F(WordIndexTest, ADamagedBucketIsLeftToTheWalk) {
  for (int i = 0; i < 20; i++) WordCode(("dup" + std::to_string(i)).c_str());
  UL anchor = tc[WordCode("dup10")];
  UL keep = tc[anchor];
  tc[anchor] = anchor;
  EXPECT_EQ(WordIxScan(), 1);  // the other buckets keep their index
  EXPECT_EQ(WordCode("dup3"), WordCode("dup3"));
  EXPECT_EQ(WordCode("dup15"), 0u);  // past the loop: the walk reports
  EXPECT_TRUE(Traced("Er.DicChain="));
  tc[anchor] = keep;
  EXPECT_EQ(WordIxScan(), 1);
  EXPECT_NE(WordCode("dup15"), 0u);
}

}  // namespace wordindex_test
