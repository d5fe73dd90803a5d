// Stored rephrasers, the rephrasee file and the tools of the sentence
// rephraser, and their built-in rows.
#include "sentence_fixture.h"

namespace rephrasers_test {

// 1 when (o, a) has the value v among its values.
bool Holds(const char* o, const char* a, const char* v) {
  to = WordCode(o);
  ta = WordCode(a);
  UL want = WordCode(v);
  VLinkSw = ALinkSw = 1;
  bool found = false;
  if (tq3())
    for (UL c = tp[u1h]; c != u1h && LinkOk(c); c = tp[c]) found |= tc[c] == want;
  FreeTq3Rings();
  return found;
}

TEST_F(SentenceTest, StoredRephraserComesBackWhole) {
  Rules({"x := y ;"});
  WriteFileBytes("tlrphrsSA.txt",
                 "// two rephrasers\r\n"
                 "rpSwap 5 cReg cKind cMove cReg cArgs two cRephraser swap QQ QQ := U2 U1 ;\r\n"
                 "rpFold 3 cRephraser QQ QQ x := U1 ;\r\nEND");
  EXPECT_EQ(ReadRephraserFileSA(), 1);
  EXPECT_EQ(RowCount(), 0) << "reading the stored rephrasers clears the table";
  EXPECT_TRUE(Holds("cRephsers", "cRephName", "rpSwap"));
  EXPECT_TRUE(Holds("cRephsers", "cRephName", "rpFold"));
  EXPECT_TRUE(Holds("rpSwap", "cKind", "cMove"));
  EXPECT_TRUE(Holds("rpSwap", "cArgs", "two"));
  EXPECT_EQ(GiveRfrs(W("rpSwap"), 3), 1);
  EXPECT_EQ(RowText(3), "swap QQ QQ := U2 U1 ;");
  EXPECT_EQ(GiveRfrs(W("rpFold"), 0), 1);
  EXPECT_EQ(RowText(0), "QQ QQ x := U1 ;");
  // the priority is kept as the statement's number
  to = W("rpSwap");
  ta = W("cRephrPriority1");
  UL prio = otq3First();
  ASSERT_NE(prio, 0u);
  EXPECT_DOUBLE_EQ(GVC(prio), 5.0);
  // read again, the rule is the same, not doubled
  EXPECT_EQ(ReadRephraserFileSA(), 1);
  EXPECT_EQ(GiveRfrs(W("rpSwap"), 3), 1);
  EXPECT_EQ(RowText(3), "swap QQ QQ := U2 U1 ;");
}

TEST_F(SentenceTest, StoredRephrasersFileCases) {
  // missing: the table is still cleared
  Rules({"x := y ;"});
  EXPECT_EQ(ReadRephraserFileSA(), 0);
  EXPECT_EQ(RowCount(), 0);
  // without "cRephraser": reported, stored with the word found in its place first
  WriteFileBytes("tlrphrsSA.txt", "rpBare 1 a := b ;");
  EXPECT_EQ(ReadRephraserFileSA(), 1);
  EXPECT_TRUE(Traced("ErTlrphrsSA.txt.Put-cRefrsr.Line="));
  EXPECT_EQ(GiveRfrs(W("rpBare"), 1), 1);
  EXPECT_EQ(RowText(1), "a := b ;");
  // a comment in a statement drops the text before it
  WriteFileBytes("tlrphrsSA.txt", "lost 1 // note\r\nrpKept 2 cRephraser c := d ;");
  EXPECT_EQ(ReadRephraserFileSA(), 1);
  EXPECT_FALSE(Holds("cRephsers", "cRephName", "lost"));
  EXPECT_EQ(GiveRfrs(W("rpKept"), 1), 1);
  EXPECT_EQ(RowText(1), "c := d ;");
  // "END" inside a word does not end the read; 0xFF does
  WriteFileBytes("tlrphrsSA.txt", "rpEND 1 cRephraser e := f ; \xff rpAfter 1 cRephraser g := h ;");
  EXPECT_EQ(ReadRephraserFileSA(), 0);
  EXPECT_TRUE(Holds("cRephsers", "cRephName", "rpEND"));
  EXPECT_FALSE(Holds("cRephsers", "cRephName", "rpAfter"));
}

TEST_F(SentenceTest, StoredRephraserLimits) {
  // a statement of more than 2,000 words
  std::string words;
  for (int i = 0; i < 2100; i++) words += "w ";
  WriteFileBytes("tlrphrsSA.txt", "rpLong 1 cRephraser " + words + ";");
  EXPECT_EQ(ReadRephraserFileSA(), 0);
  EXPECT_TRUE(Traced("ErRephraser1LineTooLong.Line="));
  // a stored rule of more than 199 words: the row keeps 199, reported
  words.clear();
  for (int i = 0; i < 250; i++) words += "w ";
  WriteFileBytes("tlrphrsSA.txt", "rpWide 1 cRephraser " + words + ";");
  EXPECT_EQ(ReadRephraserFileSA(), 1);
  EXPECT_EQ(GiveRfrs(W("rpWide"), 2), 0);
  EXPECT_TRUE(Traced("ErGiveRfrs"));
  EXPECT_EQ(rfrs[2][RfrLen - 2], W("w"));
  EXPECT_EQ(rfrs[2][RfrLen - 1], 0u);
  // a row outside the table: nothing written
  Rules({"a := b ;"});
  EXPECT_EQ(GiveRfrs(W("rpWide"), NRfrs), 0);
  EXPECT_EQ(GiveRfrs(W("rpWide"), -1), 0);
  EXPECT_TRUE(Traced("ErGiveRfrs.n="));
  EXPECT_EQ(RowText(0), "a := b ;");
  // a name without a rule empties the row, which then ends the table
  EXPECT_EQ(GiveRfrs(W("nobody"), 0), 1);
  EXPECT_EQ(RowCount(), 0);
}

TEST_F(SentenceTest, RephraseeFile) {
  EXPECT_EQ(rReadInRephraseeFileToWordsInN(), 0);
  std::string longOne(250, 'k');
  WriteFileBytes("TRephrasee.txt", "go a b;\r\nput c\r\nd;" + longOne + ";END;ignored;");
  EXPECT_EQ(rReadInRephraseeFileToWordsInN(), 3);
  EXPECT_STREQ((const char*)RephraseeLines[0], "go a b;");
  EXPECT_STREQ((const char*)RephraseeLines[1], "put cd;");
  EXPECT_EQ(strlen((const char*)RephraseeLines[2]), 198u) << "cut, its \";\" lost";
  EXPECT_EQ(rDWordsInNToDWordsIn(1), 1);
  EXPECT_STREQ((const char*)LineBuf, "put cd;");
  EXPECT_EQ(rDWordsInNToDWordsIn(-1), 0);
  EXPECT_EQ(rDWordsInNToDWordsIn(NRephraseeLines), 0);
  EXPECT_TRUE(Traced("Er.09M6c"));
  // 98 statements: the 98th is stored, the overflow reported
  std::string many;
  for (int i = 0; i < 100; i++) many += "s" + std::to_string(i) + ";";
  WriteFileBytes("TRephrasee.txt", many);
  EXPECT_EQ(rReadInRephraseeFileToWordsInN(), 0);
  EXPECT_TRUE(Traced("Er.09M6a"));
  EXPECT_STREQ((const char*)RephraseeLines[97], "s97;");
}

TEST_F(SentenceTest, CodesIntoARingAndTracePrints) {
  Statement("go ( a b ) ;");
  UL ring = ListOf({W("old")});
  EXPECT_EQ(rDCodesInToAry(ring), 1);
  EXPECT_EQ(Elems(ring), (Vals{W("go"), CdOpen, W("a"), W("b"), CdClose, CdSemi}));
  EXPECT_EQ(rDCodesInToAry(0), 0);
  Rules({"a := b ;"});
  SaveWordsIn();
  EXPECT_EQ(sPVb537(0), -1);
  EXPECT_EQ(sPVb539(), -1);
  EXPECT_EQ(sPVb540(), -1);
  strcpy((char*)LineBuf, "a sentence longer than twenty-four");
  EXPECT_EQ(sPVb538(), -1);
  std::string t = Trace();
  EXPECT_NE(t.find("rfrs[i][],i="), std::string::npos);
  EXPECT_NE(t.find("a := b ;"), std::string::npos);
  EXPECT_NE(t.find("go ( a b ) ;"), std::string::npos);
  EXPECT_NE(t.find("a sentence longer than t"), std::string::npos);
  EXPECT_EQ(t.find("a sentence longer than tw"), std::string::npos);
}

TEST_F(SentenceTest, RowsRunTheRephraser) {
  WriteFileBytes("tlrphrsSA.txt", "rpRow 1 cRephraser QQ := U1 U1 ;");
  EXPECT_EQ(sPVb415(), -1);
  EXPECT_EQ(sPVb414(W("rpRow"), 0), 1);
  EXPECT_EQ(sPVb414(W("rpRow"), 80), 0);
  Statement("z ;");
  EXPECT_EQ(sPVb541(), -1);
  // the rule keeps doubling the word: it fails within the code limit
  EXPECT_EQ(sPVb542(), 0);
  Rules({"QQ := U1 ;"});
  Statement("z ;");
  SaveWordsIn();
  EXPECT_EQ(sPVb542(), 0) << "a rule that gives back its own pattern never settles";
  Statement("z w ;");
  SaveWordsIn();
  Rules({"z := y ;"});
  EXPECT_EQ(sPVb542(), 2) << "an extended pattern must reach the \";\"";
  Rules({"z QQ := y ;"});
  EXPECT_EQ(sPVb542(), 1);
  EXPECT_EQ(Rfr3Text(), "y ;");
  WriteFileBytes("TRephrasee.txt", "one;two;");
  EXPECT_EQ(sPVb533(), 2);
  EXPECT_EQ(sPVb536(1), 1);
  EXPECT_STREQ((const char*)LineBuf, "two;");
  Statement("a b ;");
  UL ring = ListOf({});
  EXPECT_EQ(sPVb535(ring), 1);
  EXPECT_EQ(Elems(ring).size(), 3u);
}

}  // namespace rephrasers_test
