// The line tokeniser: spacing, splitting, numeric words, the limits.
#include <cstring>

#include "store_fixture.h"

namespace tokens_test {

class TokensTest : public StoreTest {
 protected:
  static void Line(const std::string& text) {
    ClearLineBuf();
    memcpy(LineBuf, text.data(), text.size() < LINEBUFN ? text.size() : LINEBUFN);
  }
  // The codes of dCodesIn up to and with the ";" (or up to a 0).
  static std::vector<UL> Codes() {
    std::vector<UL> v;
    for (UL j = 0; j < DCODESN && dCodesIn[j] != 0; j++) {
      v.push_back(dCodesIn[j]);
      if (dCodesIn[j] == CdSemi) break;
    }
    return v;
  }
  static double Value(UL var) {
    EXPECT_TRUE(GetVarNumber(var)) << var;
    return VarNumber;
  }
  // The value and the number pair WordToNumber gives a word.
  static bool Number(const char* w, double* v) {
    ClearWordBuf();
    strncpy((char*)WordBuf, w, sizeof WordBuf - 1);
    if (!WordToNumber()) return false;
    *v = NumberToDouble(LitMant, LitExp);
    return true;
  }
};

struct SpaceCase {
  const char* in;
  const char* out;
};
const SpaceCase kSpace[] = {
    {"a+b", "a + b"},
    {"x=-1", "x = -1"},
    {"f(a)", "f ( a ) "},
    {"x:=5;", "x := 5 ;"},
    {"f(a,b);", "f ( a,b )  ;"},
    {"$(x$=y", "$(x$=y"},
    {"a*b|c&d/e", "a * b | c & d / e"},
    {"a:b", "a : b"},
    {";x", " ;x"},
    {"{[<>]}", " {  [  <  >  ]  } "},
};

TEST_F(TokensTest, SpacingPass) {
  for (const SpaceCase& k : kSpace) {
    Line(k.in);
    EXPECT_EQ(SpaceOutLine(), 1) << k.in;
    EXPECT_STREQ((const char*)LineBuf, k.out) << k.in;
  }
}

TEST_F(TokensTest, StatementsBecomeCodes) {
  Line("x := 5;");
  ASSERT_EQ(SplitLine(), 1);
  UL x = WordCode("x");
  std::vector<UL> c = Codes();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], x);
  EXPECT_EQ(c[1], 38u);
  EXPECT_EQ(Value(c[2]), 5.0);
  EXPECT_EQ(c[3], CdSemi);
  EXPECT_EQ(dCodesIn[4], 0u);

  Line("f(a,b);");
  ASSERT_EQ(SplitLine(), 1);
  EXPECT_EQ(Codes(), (std::vector<UL>{WordCode("f"), 8, WordCode("a"), WordCode("b"), 9, 10}));

  // a minus before a digit is a sign: one word; with blanks three
  Line("a-1;");
  ASSERT_EQ(SplitLine(), 1);
  EXPECT_EQ(Codes(), (std::vector<UL>{WordCode("a-1"), 10}));
  Line("a - 1;");
  ASSERT_EQ(SplitLine(), 1);
  c = Codes();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[1], WordCode("-"));
  EXPECT_EQ(Value(c[2]), 1.0);

  // reserved words before the dictionary; ";x" is a word of its own
  Line("if { [ SEQ ;x ;");
  ASSERT_EQ(SplitLine(), 1);
  EXPECT_EQ(Codes(), (std::vector<UL>{2, 8, 8, 1, WordCode(";x"), 10}));

  // tabs belong to the word, commas separate without being skipped
  Line("a\tb,,c;");
  ASSERT_EQ(SplitLine(), 1);
  EXPECT_EQ(Codes(), (std::vector<UL>{WordCode("a\tb"), WordCode("c"), 10}));
}

TEST_F(TokensTest, EveryNumericLiteralTakesFiveCells) {
  UL before = tz;
  Line("7 7;");
  ASSERT_EQ(SplitLine(), 1);
  EXPECT_EQ(tz, before + 10);
  EXPECT_NE(dCodesIn[0], dCodesIn[1]);
  EXPECT_EQ(dCodesIn[0], before);
  EXPECT_EQ(tc[before], 3u);  // the ring's head value
  EXPECT_EQ(NewObjHis[0], before + 5);
}

struct NumCase {
  const char* word;
  double value;
};
const NumCase kNum[] = {
    {"2-3", -23},   {"3rd", 973},   {".", 0},       {"0x1F", 31},  {"0b101", 5},
    {"0o17", 15},   {"+x10", 16},   {"1e3", 1000},  {"12.34", 12.34}, {"--5", -5},
    {"-.5", -0.5},  {"0.25", 0.25}, {"1E-2", 0.01}, {"0h10", 16},  {"+5", 5},
};

TEST_F(TokensTest, NumericWords) {
  for (const NumCase& k : kNum) {
    double v;
    ASSERT_TRUE(Number(k.word, &v)) << k.word;
    EXPECT_NEAR(v, k.value, 1e-7 * (1 + std::fabs(k.value))) << k.word;  // nine digits, cut
  }
  double v;
  for (const char* w : {"-", "+", "a1", "x.5", ""}) EXPECT_FALSE(Number(w, &v)) << w;
}

struct WordPairCase {
  const char* word;
  UL mant, exp;
};
const WordPairCase kWordPairs[] = {
    {"12.5", 125000000, 0x80000007},
    {"-0.5", 0x80000000u | 500000000, 0x80000009},
    {"23", 229999999, 0x80000007},  // cut toward zero after 23 / 10
    {"0", 0, 0},
    {"10", 1000000000, 0x80000008},
};

TEST_F(TokensTest, NumberPairsOfNumericWords) {
  for (const WordPairCase& k : kWordPairs) {
    double v;
    ASSERT_TRUE(Number(k.word, &v)) << k.word;
    EXPECT_EQ(LitMant, k.mant) << k.word;
    EXPECT_EQ(LitExp, k.exp) << k.word;
  }
}

TEST_F(TokensTest, ExtremeExponentsEnd) {
  double v;
  ASSERT_TRUE(Number("1e99999999999999999999", &v));
  EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(v, 1e300);
  ASSERT_TRUE(Number("1e-99999999999999999999", &v));
  EXPECT_EQ(v, 0.0);
  ASSERT_TRUE(Number("0e999999", &v));
  EXPECT_EQ(v, 0.0);
}

// Only digits count in an exponent; signs set its sign, anything else is
// passed over, however long the word.
TEST_F(TokensTest, ExponentsTakeDigitsOnly) {
  const NumCase kExp[] = {
      {"1e!!!!!!!!!!!!!!!!!!!!!!!!!", 1},
      {"2e1!", 20},
      {"3e!2!", 300},
      {"1e+2x", 100},
      {"1e-1a1", 1e-11},
      {"5e\xff\xff\x01" "3", 5000},
      {"7E::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::::", 7},
      {"-4f~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~", -4},
  };
  for (const NumCase& k : kExp) {
    double v;
    ASSERT_TRUE(Number(k.word, &v)) << k.word;
    EXPECT_NEAR(v, k.value, 1e-7 * std::fabs(k.value)) << k.word;
  }
  double v;
  ASSERT_TRUE(Number("-1e!9999999999999999999999999999999999999999999999999999999999999999999", &v));
  EXPECT_TRUE(std::isfinite(v));
  EXPECT_LT(v, -1e300);
  // and through the tokeniser into a number variable
  Line("x 1e!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!;");
  ASSERT_EQ(SplitLine(), 1);
  EXPECT_EQ(Value(dCodesIn[1]), 1.0);
}

TEST_F(TokensTest, RetAndRetlAreRemembered) {
  EXPECT_EQ(RetWordCode, 0u);
  Line("x ret retl;");
  ASSERT_EQ(SplitLine(), 1);
  EXPECT_EQ(RetWordCode, WordCode("ret"));
  EXPECT_EQ(RetlWordCode, WordCode("retl"));
  ResetBaseState();
  EXPECT_EQ(RetWordCode, 0u);
}

TEST_F(TokensTest, SplitLineFileGivesValues) {
  UL fam = WordCode("FAM2"), walk = WordCode("walk");
  WordCode("x");
  UL before = tz;
  Line("FAM2 walk 12.5 -3 ( x );");
  ASSERT_EQ(SplitLineFile(), 1);
  EXPECT_EQ(dValsIn[0], (double)fam);
  EXPECT_EQ(dValsIn[1], (double)walk);
  EXPECT_EQ(dValsIn[2], 12.5);
  EXPECT_NEAR(dValsIn[3], -3, 1e-12);
  EXPECT_EQ(dValsIn[4], 8.0);
  EXPECT_EQ(dValsIn[6], 9.0);
  EXPECT_EQ(dValsIn[7], 10.0);
  EXPECT_EQ(dValsIn[8], 1000000.0);
  EXPECT_EQ(tz, before);  // no number variables
}

TEST_F(TokensTest, CodesBackToText) {
  Line("f(a, b) := 5;");
  ASSERT_EQ(SplitLine(), 1);
  ASSERT_EQ(CodesToLine(), 1);
  EXPECT_STREQ((const char*)LineBuf, "f ( a b ) := xx ;");
}

// The limits: each gives its report and 0.
TEST_F(TokensTest, StatementWithoutEnd) {
  Line("a b c");
  EXPECT_EQ(SplitLine(), 0);
  EXPECT_TRUE(Traced("Er.DWILen")) << Trace();
  EXPECT_TRUE(Drawn("dic.lin=32000"));
}

TEST_F(TokensTest, WordLimit) {
  Line(std::string(99, 'w') + ";");
  EXPECT_EQ(SplitLine(), 1);
  Line(std::string(100, 'w') + ";");
  EXPECT_EQ(SplitLine(), 0);
  EXPECT_TRUE(Traced("Er.DWSTLen"));
}

TEST_F(TokensTest, TooManyWords) {
  std::string s;
  for (int i = 0; i < 3996; i++) s += "w ";
  Line(s + ";");
  EXPECT_EQ(SplitLine(), 1);
  EXPECT_EQ(dCodesIn[3996], CdSemi);
  Line(s + "w ;");
  EXPECT_EQ(SplitLine(), 0);
  EXPECT_TRUE(Traced("Er.TooManyWordsIn1Line "));
}

TEST_F(TokensTest, SpacingThatDoesNotFit) {
  Line(std::string(12000, '+') + ";");
  EXPECT_EQ(SplitLine(), 0);
  EXPECT_TRUE(Traced("Er.dic.dep "));
  // a buffer without its NUL
  memset(LineBuf, 'a', LINEBUFN);
  EXPECT_EQ(SpaceOutLine(), 0);
}

// A full store: a numeric word gets no variable ("Er.Number") and, like any
// word the dictionary cannot take, leaves no code behind: the statement is
// not whole and is refused.
TEST_F(TokensTest, FullStore) {
  UL known = WordCode("known");
  dCodesIn[1] = 77777;
  while (iRoomFor(1)) onew();
  UL before = tz;
  Line("known 5;");
  EXPECT_EQ(SplitLine(), 0);
  EXPECT_TRUE(Traced("Er.Number"));
  EXPECT_EQ(dCodesIn[0], known);
  EXPECT_EQ(dCodesIn[1], 0u);
  Line("unknownword;");
  EXPECT_EQ(SplitLine(), 0);
  EXPECT_EQ(dCodesIn[0], 0u);
  EXPECT_EQ(tz, before);
}

TEST_F(TokensTest, LineDumps) {
  Line("go 5;");
  ASSERT_EQ(SplitLine(), 1);
  ShowLineCodes();
  EXPECT_TRUE(Drawn("LineCodes:["));
  EXPECT_TRUE(Drawn("go"));
  EXPECT_TRUE(Traced("LineCodes:[ 0.000"));
  char buf[32];
  snprintf(buf, sizeof buf, "= %u.000  go", (unsigned)WordCode("go"));
  EXPECT_TRUE(Traced(buf)) << Trace();
  ShowLineWords();
  EXPECT_TRUE(Traced("LineWords:[ 0.000  go"));
}

}  // namespace tokens_test
