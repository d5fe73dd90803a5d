// The trace file.
#include "store_fixture.h"

namespace trace_test {

using TraceTest = StoreTest;

TEST_F(TraceTest, NothingWhileTheSwitchIsOff) {
  TraceSw = 0;
  TraceStr("abc");
  TraceLabelNumber("Er.Label", 3);
  ErMsg("Er.Reported");
  TraceNumPair(2.0);
  TraceSw = 1;
  EXPECT_EQ(Trace(), "");
}

TEST_F(TraceTest, LineBreakEveryHundredCharacters) {
  TraceNewLine();
  TraceOpen();
  std::string text(250, 'x');
  TraceStr(text.c_str());
  EXPECT_EQ(Trace(), std::string(100, 'x') + "\r\n" + std::string(100, 'x') + "\r\n" + std::string(50, 'x'));
  EXPECT_EQ(TraceCol, 50u);
  TraceStr(std::string(60, 'y').c_str());  // the column runs on across writes
  EXPECT_EQ(Trace().substr(254), std::string(50, 'y') + "\r\n" + std::string(10, 'y'));
}

TEST_F(TraceTest, NumbersWithThreeDecimalsCut) {
  struct { double x; const char* want; } cases[] = {
      {3.14159, "L 3.141 "},       {-2, "L -2.000 "},         {0.0009, "L 0.000 "},
      {2.5e9, "L 2500000000.000 "}, {12.3456, "L 12.345 "},    {0, "L 0.000 "},
      {4294967295.0, "L 4294967295.000 "}, {1234567890123.25, "L 1234567890123.250 "},
      {-0.5, "L -0.500 "},
  };
  for (auto& k : cases) {
    TraceOpen();
    TraceNumber("L", k.x);
    EXPECT_EQ(Trace(), k.want) << k.x;
  }
  TraceOpen();
  TraceNumber("L", 2e18);
  EXPECT_EQ(Trace().rfind("L TooBigNumFloatF ", 0), 0u);
  TraceOpen();
  TraceNumber("L", std::nan(""));
  EXPECT_EQ(Trace(), "L NaN ");
  TraceOpen();
  TraceLabelNumber("Lab=", 5);
  TraceLabelInt("n=", 4294967294u);
  EXPECT_EQ(Trace(), "\r\nLab= 5.000 n=4294967294");
}

TEST_F(TraceTest, NumberPairForm) {
  struct { double x; const char* want; } cases[] = {
      {1234.5, "1.234e+3 "}, {-0.05, "-5.000e-2 "}, {1.05, "1.050e+0 "}, {0, "0.0 "},
      {23, "2.299e+1 "},     {1e-7, "1.000e-7 "},   {10, "1.000e+1 "},
  };
  for (auto& k : cases) {
    TraceOpen();
    TraceNumPair(k.x);
    EXPECT_EQ(Trace(), k.want) << k.x;
  }
}

TEST_F(TraceTest, WordsAndCodes) {
  UL w = WordCode("cTraced");
  TraceWord(w);
  TraceWord(36);
  TraceWord(w + 1);  // a character cell: no text, its number
  EXPECT_EQ(Trace(), "cTraced_QUE " + std::to_string(w + 1) + ".000 ");
  TraceOpen();
  TraceWordByCode(w);
  TraceWordByCode(tp[tc[w]]);
  EXPECT_EQ(Trace(), " cTraced");
  TraceWordByCode(0);
  EXPECT_TRUE(Drawn("Wr.0Cd3F "));
  EXPECT_TRUE(Traced("Wr.0Cd3F "));
  TraceWordByCode(DDTC);
  EXPECT_TRUE(Traced("Wr.OvCd3Fb "));
  EXPECT_TRUE(Traced("Wr.OvrCd3Fb "));
  std::string longName(60, 'L');
  UL lw = WordCode(longName.c_str());
  TraceOpen();
  TraceWord(lw);
  EXPECT_EQ(Trace(), std::string(40, 'L'));
}

TEST_F(TraceTest, RingDumps) {
  UL v = NewEmptyRing();
  DefVar(v);
  PutVarNumber(v, 1.5);
  UL w = WordCode("cElem");
  UL r = ListOf({w, v});
  ShowAry(r);
  std::string t = Trace();
  EXPECT_NE(t.find("ShowAry.AryHd== " + std::to_string(r) + ".000 "), std::string::npos);
  EXPECT_NE(t.find(",cd= " + std::to_string(w) + ".000  cElem"), std::string::npos);
  EXPECT_NE(t.find("(d=) 1.500 "), std::string::npos);
  ShowAry(NewListRing());
  EXPECT_TRUE(Traced("NILL  0.000 "));
  ShowRingWords(r);
  EXPECT_TRUE(Drawn("cElem"));
  gTextLog.clear();
  ShowAryNums(r);
  ASSERT_EQ(gTextLog.size(), 2u);
  EXPECT_EQ(gTextLog[0].bytes, std::to_string(w) + ".000000");
  EXPECT_EQ(gTextLog[1].bytes, "1.500000");
  gTextLog.clear();
  ShowAryNums(NewListRing());
  EXPECT_TRUE(Drawn("NILL "));
}

}  // namespace trace_test
