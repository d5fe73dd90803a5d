// The dictionary: codes in a fixed order, buckets, texts, reserved words.
#include <cstring>

#include "store_fixture.h"

namespace dictionary_test {

class DictionaryTest : public StoreTest {
 protected:
  static std::string Text(UL code) {
    return dCodeToChars(code) ? std::string((const char*)WordBuf) : std::string("<none>");
  }
};

// On the bare fixed cells (tz = 2141) the codes follow from the order in
// which a new word takes its cells: bucket head and attribute cell when the
// bucket is new, anchor, L/4 + 1 character cells, the word's ring head (the
// code), the closing cell.
struct CodeCase {
  const char* name;
  UL code;
  UL tzAfter;
};
const CodeCase kCodes[] = {
    {"a", 2145, 2147},             // bucket 49 made: 2141, 2142; anchor 2143, char 2144
    {"b", 2151, 2153},             // bucket 85 made
    {"ab", 2155, 2157},            // bucket 49 again: anchor 2153, char 2154
    {"abc", 2161, 2163},           // bucket 2 made
    {"abcd", 2166, 2168},          // two character cells, the second 0
    {"a", 2145, 2168},             // found: no cell taken
    {"9", 2172, 2174},             // bucket 1309, reported, taken as 13
    {"#", 2176, 2178},             // bucket 13 as well
    {"HelloWorld", 2184, 2186},    // bucket 7 * 36 + 11, three character cells
    {"abcdefghijkl", 2191, 2193},  // bucket 2, four character cells
    {"ab", 2155, 2193},
};

TEST_F(DictionaryTest, SameNamesInSameOrderGiveFixedCodes) {
  for (int round = 0; round < 2; round++) {
    ClearHashAr();
    InitCells();
    for (const CodeCase& k : kCodes) {
      EXPECT_EQ(WordCode(k.name), k.code) << k.name << " round " << round;
      EXPECT_EQ(tz, k.tzAfter) << k.name;
    }
    // a released ring's cells come first: the new bucket head is the old object
    UL obj = onew();
    EXPECT_EQ(obj, 2193u);
    oDelRing(obj);
    EXPECT_EQ(WordCode("xyz"), 2197u);
    EXPECT_EQ(oHashAr[23 * 36 + 25], 2193u);
    EXPECT_EQ(tz, 2199u);
  }
  EXPECT_TRUE(Traced("Er.OvrHash"));
}

TEST_F(DictionaryTest, CodesAfterInitBase) {
  static_assert(kAfterInitBase == 10209);
  EXPECT_EQ(WordCode("a"), 10213u);
  EXPECT_EQ(WordCode("b"), 10219u);
  EXPECT_EQ(WordCode("ab"), 10223u);
  EXPECT_EQ(WordCode("cBlkNum"), 10230u);  // bucket 83 made, two character cells
}

TEST_F(DictionaryTest, EntryLayout) {
  ClearHashAr();
  InitCells();
  WordCode("a");
  WordCode("ab");
  UL h = oHashAr[49];
  EXPECT_EQ(h, 2141u);
  EXPECT_EQ(te[h], TeHead);
  EXPECT_EQ(tc[h], 1u);
  EXPECT_EQ(Cells(h), (std::vector<UL>{2142, 2143, 2144, 2146, 2147, 2148, 2150}));
  EXPECT_EQ(te[2142], TeAtr);
  EXPECT_EQ(tc[2142], 32u);
  EXPECT_EQ(tc[2143], 2147u);  // anchor chain, ending at the head
  EXPECT_EQ(tc[2147], h);
  EXPECT_EQ(tc[2144], (UL)'a' << 24);
  EXPECT_EQ(tc[2148], ((UL)'a' << 24) | ((UL)'b' << 16));
  EXPECT_EQ(te[2146], TeMark);
  EXPECT_EQ(tc[2146], 2145u);
  EXPECT_EQ(te[2145], TeHead);
  EXPECT_EQ(tc[2145], 2143u);  // the code's way back to its text
  EXPECT_EQ(tp[2145], 2145u);
  EXPECT_EQ(tc[2150], 2149u);
  EXPECT_EQ(Text(2145), "a");
  EXPECT_EQ(Text(2149), "ab");
}

TEST_F(DictionaryTest, BucketsByFirstAndThirdCharacter) {
  struct { const char* w; int bucket; } cases[] = {
      {"ab", 0 * 36 + 49}, {"abc", 0 * 36 + 2}, {"Abc", 2}, {"x9z", 23 * 36 + 25},
      {"q", 16 * 36 + 49}, {"", 0 * 36 + 49}, {"9", 13}, {"#", 13}, {"1a2", 27 * 36 + 28},
  };
  for (auto& k : cases) {
    UL code = WordCode(k.w);
    ASSERT_NE(code, 0u) << k.w;
    EXPECT_NE(oHashAr[k.bucket], 0u) << k.w;
    EXPECT_EQ(WordCode(k.w), code) << k.w;
  }
  EXPECT_NE(WordCode("ab"), WordCode("abc"));
  EXPECT_EQ(WordCode("abc"), WordCode("abc"));
  EXPECT_NE(WordCode("Abc"), WordCode("abc"));  // same bucket, different text
}

TEST_F(DictionaryTest, FoundWordTakesNoCell) {
  UL c = WordCode("cBlkNum");
  UL free = tz, top = tzmx;
  EXPECT_EQ(WordCode("cBlkNum"), c);
  EXPECT_EQ(tz, free);
  EXPECT_EQ(tzmx, top);
}

TEST_F(DictionaryTest, TextLengthsAndCharacterCells) {
  struct { int len; UL cells; bool textBack; } cases[] = {
      {1, 1, true},   {3, 1, true},   {4, 2, true},   {8, 3, true},   {12, 4, true},
      {13, 4, true},  {91, 23, true}, {92, 24, false}, {98, 25, false}, {99, 25, false},
  };
  for (auto& k : cases) {
    std::string name(k.len, 'q');
    name[0] = 'z';
    WordCode(k.len >= 3 ? "zaq" : "za");  // the bucket exists before the measured word
    UL before = tz;
    UL code = WordCode(name.c_str());
    ASSERT_NE(code, 0u) << k.len;
    EXPECT_EQ(tz - before, 1 + k.cells + 2) << k.len;
    EXPECT_EQ(code, before + 1 + k.cells) << k.len;
    EXPECT_EQ(WordCode(name.c_str()), code) << k.len;
    if (k.textBack) {
      EXPECT_EQ(Text(code), name) << k.len;
    } else {
      EXPECT_EQ(dCodeToChars(code), 0) << k.len;
    }
  }
  EXPECT_TRUE(Traced("Er.dCodeToChars"));
}

// A name that does not fit the 100-byte word buffer is refused with a report
// and takes no cell.
TEST_F(DictionaryTest, OverlongNameIsRefused) {
  std::string name(100, 'k');
  UL free = tz;
  EXPECT_EQ(WordCode(name.c_str()), 0u);
  EXPECT_EQ(tz, free);
  EXPECT_TRUE(Traced("Er.WordCodeOvr.len= 100.000"));
  std::string huge(5000, 'k');
  EXPECT_EQ(WordCode(huge.c_str()), 0u);
  EXPECT_EQ(WordCode(nullptr), 0u);
  EXPECT_EQ(tz, free);
  std::string fits(99, 'k');
  EXPECT_NE(WordCode(fits.c_str()), 0u);
}

TEST_F(DictionaryTest, WordCodeIgnoresReservedWords) {
  UL c = WordCode("if");
  EXPECT_NE(c, 2u);
  EXPECT_GE(c, kAfterInitBase);
  EXPECT_EQ(Text(c), "if");
}

TEST_F(DictionaryTest, ReservedWords) {
  auto code = [](const char* t) {
    memset(TokBuf, 0, sizeof TokBuf);
    strcpy((char*)TokBuf, t);
    return ReservedWordCode();
  };
  auto name = [](UL c) {
    return ReservedWordName(c) ? std::string((const char*)WordBuf) : std::string("<none>");
  };
  EXPECT_EQ(name(36), "_QUE");
  EXPECT_EQ(code("_QUE"), 0u);
  EXPECT_EQ(code("_SER"), 36u);
  EXPECT_EQ(code("serc"), 36u);
  EXPECT_EQ(name(8), "(");
  EXPECT_EQ(name(9), ")");
  EXPECT_EQ(name(1), "seq");
  EXPECT_EQ(code("{"), 8u);
  EXPECT_EQ(code("["), 8u);
  EXPECT_EQ(code("]"), 9u);
  EXPECT_EQ(code("SEQ"), 1u);
  EXPECT_EQ(name(34), "_REG");
  EXPECT_EQ(code("regi"), 34u);
  EXPECT_EQ(name(53), "_VERBP");
  EXPECT_EQ(code("_NVERBD"), 54u);
  EXPECT_EQ(name(67), "arg10");
  EXPECT_EQ(name(91), "N8OLD");
  EXPECT_EQ(name(140), "cExeFunc");
  EXPECT_EQ(code("seqx"), 0u);
  EXPECT_EQ(code("Seq"), 0u);
  EXPECT_EQ(name(32), "<none>");
  EXPECT_EQ(name(6), "<none>");
  // 105 codes; 114 texts read
  int names = 0;
  for (UL c = 0; c < 200; c++) names += ReservedWordName(c);
  EXPECT_EQ(names, 105);
  int read = 0;
  for (UL c = 0; c < 200; c++)
    if (ReservedWordName(c) && code((const char*)WordBuf) == c) read++;
  EXPECT_EQ(read, 104);  // every name but "_QUE" reads back as its code
}

TEST_F(DictionaryTest, CodesWithoutText) {
  EXPECT_EQ(dCodeToChars(32), 0);
  EXPECT_EQ(WordBuf[0], 0);
  UL o = onew();
  EXPECT_EQ(dCodeToChars(o), 0);  // a ring head whose value is not an anchor
  UL c = WordCode("word");
  EXPECT_EQ(dCodeToChars(tp[tc[c]]), 0);  // a character cell
  EXPECT_EQ(dCodeToChars(0), 0);
  EXPECT_EQ(dCodeToChars(DDTC), 0);
  EXPECT_EQ(dCodeToChars(tzmx + 5), 0);
  EXPECT_EQ(LastCell(o), o);
  UL l = ListOf({1, 2});
  EXPECT_EQ(LastCell(l), Cells(l)[1]);
}

TEST_F(DictionaryTest, DelDicEntryUnlinksOneEntry) {
  UL a = WordCode("a"), ab = WordCode("ab"), ac = WordCode("ac");
  EXPECT_EQ(DelDicEntry(ab), 1);
  EXPECT_EQ(WordCode("a"), a);
  EXPECT_EQ(WordCode("ac"), ac);
  EXPECT_EQ(dCodeToChars(ab), 0);
  UL ab2 = WordCode("ab");
  EXPECT_NE(ab2, 0u);
  EXPECT_EQ(Text(ab2), "ab");
  EXPECT_EQ(DelDicEntry(ab2), 1);  // the last entry: the chain ends at the head again
  EXPECT_EQ(WordCode("ac"), ac);
  EXPECT_EQ(WordCode("a"), a);
  UL ab3 = WordCode("ab");
  EXPECT_EQ(Text(ab3), "ab");
  EXPECT_EQ(WordCode("ab"), ab3);
  EXPECT_EQ(DelDicEntry(onew()), 0);
}

// A lookup goes on after "Er.OvrHash"; the report, with its verb log, must not
// change the word being looked up.
TEST_F(DictionaryTest, ReportDuringLookupKeepsTheWord) {
  UL logged = WordCode("cSomeVerb");
  LogVerb(logged);
  UL c = WordCode("9");
  EXPECT_TRUE(Traced("VerbLog:[ cSomeVerb]"));
  EXPECT_EQ(Text(c), "9");
  EXPECT_EQ(WordCode("9"), c);
}

TEST_F(DictionaryTest, HashCharClasses) {
  EXPECT_EQ(HashCharClass('a'), 0);
  EXPECT_EQ(HashCharClass('Z'), 25);
  EXPECT_EQ(HashCharClass('0'), 26);
  EXPECT_EQ(HashCharClass('9'), 35);
  EXPECT_EQ(HashCharClass('#'), 35);
  EXPECT_EQ(HashCharClass(0xB1), 0xB1 % 36);
}

}  // namespace dictionary_test
