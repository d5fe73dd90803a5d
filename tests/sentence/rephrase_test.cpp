// The rephrasing table applied to statements, the bracket clean-ups and the
// rule file.
#include "sentence_fixture.h"

namespace rephrase_test {

// The reader's order for one statement: saved, matched, cleaned, restored.
int RephraseStatement() {
  SaveWordsIn();
  int r = MatchRephrasings();
  if (r) {
    RephRingScanA();
    RephRingScanB();
    RestoreWordsIn();
  }
  return r;
}

struct RuleCase {
  std::vector<std::string> rules;
  const char* stmt;
  const char* want;   // the statement afterwards (unchanged when the status is 0)
  int status;
};

const RuleCase kRuleCases[] = {
    // no rules: nothing changes
    {{}, "_REG v seq a b ;", "_REG v seq a b ;", 2},
    // a plain word
    {{"a := z ;"}, "_REG v seq a b ;", "_REG v seq z b ;", 1},
    // a pattern that meets nothing
    {{"x y := z ;"}, "_REG v seq x b ;", "_REG v seq x b ;", 2},
    // every place, also inside brackets
    {{"b := d ;"}, "_REG v seq ( a b ) b ;", "_REG v seq ( a d ) d ;", 1},
    // QQ takes a whole group; U1 gives it back with its brackets
    {{"f QQ := g U1 U1 ;"}, "_REG v seq f ( b c ) ;", "_REG v seq g ( b c ) ( b c ) ;", 1},
    // two captures swapped once, the rest of the line kept
    {{"swap QQ QQ := U2 U1 ;"}, "_REG v seq swap a ( b c ) d ;", "_REG v seq ( b c ) a d ;", 1},
    // a literal "(" in a pattern never matches
    {{"( a := z ;"}, "_REG v seq ( a ) ;", "_REG v seq a ;", 2},
    // U1 whose QQ captured nothing: the replacement fails, no rewrite
    {{"a := U1 ;"}, "_REG v seq a ;", "_REG v seq a ;", 2},
    // N1OLD before N1 writes 0, which ends the replacement there
    {{"a := b N1OLD c ;"}, "_REG v seq a d ;", "_REG v seq b d ;", 1},
    // ten QQ never match
    {{"QQ QQ QQ QQ QQ QQ QQ QQ QQ QQ := z ;"}, "_REG v seq a b c d e f g h i j k ;",
     "_REG v seq a b c d e f g h i j k ;", 2},
    // nine do
    {{"m QQ QQ QQ QQ QQ QQ QQ QQ QQ := U6 ;"}, "_REG v seq m a b c d e f g h i ;", "_REG v seq f ;", 1},
    // rules in table order, each over the line the one before left
    {{"a := b ;", "b := c ;"}, "_REG v seq a ;", "_REG v seq c ;", 1},
    // a rule tried again where it rewrote: a run folds into one word
    {{"x x := x ;"}, "_REG v seq x x x x y ;", "_REG v seq x y ;", 1},
    // a rule that keeps growing the line gives 0 at its code limit
    {{"a := a a ;"}, "_REG v seq a ;", "_REG v seq a ;", 0},
    // a rule that keeps giving back its own pattern never settles: 0
    {{"a := a ;"}, "_REG v seq a ;", "_REG v seq a ;", 0},
    {{"s QQ QQ := s U2 U1 ;"}, "_REG v seq s a b ;", "_REG v seq s a b ;", 0},
    // an empty row ends the table
    {{"a := b ;", "", "b := c ;"}, "_REG v seq a ;", "_REG v seq b ;", 1},
    // the clean-ups after a rewrite: the group around one group, the bracket
    // around one word
    {{"w := ( ( k l ) ) ( m ) ;"}, "_REG v seq w ;", "_REG v seq ( k l ) m ;", 1},
};

TEST_F(SentenceTest, RulesRewriteStatements) {
  for (const RuleCase& c : kRuleCases) {
    Rules(c.rules);
    Statement(c.stmt);
    EXPECT_EQ(RephraseStatement(), c.status) << c.stmt;
    EXPECT_EQ(CodesInText(), c.want) << (c.rules.empty() ? "" : c.rules[0]);
  }
}

TEST_F(SentenceTest, NewRingsOfOneReplacementAreShared) {
  Rules({"a := N1 N1OLD N2 ;"});
  Statement("_REG v seq a ;");
  ASSERT_EQ(RephraseStatement(), 1);
  UL r1 = dCodesIn[3], r2 = dCodesIn[4], r3 = dCodesIn[5];
  EXPECT_TRUE(IsRingHead(r1));
  EXPECT_EQ(r1, r2);
  EXPECT_NE(r1, r3);
  EXPECT_TRUE(IsRingHead(r3));
  EXPECT_EQ(dCodesIn[6], CdSemi);
}

TEST_F(SentenceTest, RephrasingLeavesNoWorkingRing) {
  Rules({"a := b c ;", "c := d ;"});
  Statement("_REG v seq a a ( a ) ;");
  UL live = LiveCells();
  ASSERT_EQ(RephraseStatement(), 1);
  EXPECT_EQ(CodesInText(), "_REG v seq b d b d ( b d ) ;");
  EXPECT_EQ(LiveCells(), live);
}

struct ScanCase {
  const char* line;
  const char* afterA;
  const char* afterB;
};

const ScanCase kScans[] = {
    {"( ( a b ) ) ;", "( a b ) ;", "( ( a b ) ) ;"},
    {"( ( ( a ) ) ) ;", "( a ) ;", "a ;"},
    {"( ( a ) ( b ) ) ;", "( ( a ) ( b ) ) ;", "( a b ) ;"},
    {"( ( a ) b ) ;", "( ( a ) b ) ;", "( a b ) ;"},
    {"f ( g ( a ) ) ;", "f ( g ( a ) ) ;", "f ( g a ) ;"},
    {"( ) ;", "( ) ;", "( ) ;"},
    // a group not closed before ";" is left alone
    {"( ( a ) ;", "( ( a ) ;", "( a ;"},
    // the scan stops at the first ";"
    {"a ; ( b ) ;", "a ; ( b ) ;", "a ; ( b ) ;"},
};

TEST_F(SentenceTest, BracketCleanUps) {
  for (const ScanCase& c : kScans) {
    Statement(c.line);
    SaveWordsIn();
    RephRingScanA();
    EXPECT_EQ(Rfr3Text(), c.afterA) << c.line;
    SaveWordsIn();
    RephRingScanB();
    EXPECT_EQ(Rfr3Text(), c.afterB) << c.line;
  }
}

// ---------------------------------------------------------------------------
// The rule file.

struct FileCase {
  const char* bytes;
  int status;
  std::vector<std::string> rows;
};

const FileCase kFiles[] = {
    {"a := b ;\r\nc := d ;\r\nEND", 1, {"a := b ;", "c := d ;"}},
    // a line break joins the text on either side
    {"a := b\r\nc ;", 1, {"a := bc ;"}},
    // "END" ends the read only as a word of its own
    {"aEND := b ; ENDx := c ; END d := e ;", 1, {"aEND := b ;", "ENDx := c ;"}},
    {"a := b ;\r\nEND\r\nc := d ;", 1, {"a := b ;"}},
    // a rule without its ";" at the end of the file is dropped
    {"a := b ; c := d", 1, {"a := b ;"}},
    // a byte 0xFF stops the read
    {"a := b ; \xff c := d ;", 0, {"a := b ;"}},
    // code page 932 characters stay whole, their second bytes "|" and "\"
    // included
    {"\x83\x7c := \x95\x5c ;", 1, {"\x83\x7c := \x95\x5c ;"}},
    {"a\x81\x5b\x81\x5d := \x8f\x7b ;", 1, {"a\x81\x5b\x81\x5d := \x8f\x7b ;"}},
    {"\x83" "END := b ;", 1, {"\x83" "END := b ;"}},
};

TEST_F(SentenceTest, RuleFileIsReadIntoTheTable) {
  for (const FileCase& c : kFiles) {
    WriteFileBytes("tlrphrs.txt", c.bytes);
    EXPECT_EQ(ReadRephraserFile(), c.status) << c.bytes;
    ASSERT_EQ(RowCount(), (int)c.rows.size()) << c.bytes;
    for (size_t i = 0; i < c.rows.size(); i++) EXPECT_EQ(RowText((int)i), c.rows[i]) << c.bytes;
  }
}

TEST_F(SentenceTest, MissingOrEmptyRuleFileLeavesStatementsAlone) {
  Rules({"a := b ;"});
  EXPECT_EQ(ReadRephraserFile(), 0);
  EXPECT_EQ(RowCount(), 0);
  WriteFileBytes("tlrphrs.txt", "");
  EXPECT_EQ(ReadRephraserFile(), 1);
  Statement("_REG v seq a ;");
  EXPECT_EQ(RephraseStatement(), 2);
  EXPECT_EQ(CodesInText(), "_REG v seq a ;");
}

TEST_F(SentenceTest, RuleFileLimitsAreReported) {
  // a rule of 200 words without ";"
  std::string longRule;
  for (int i = 0; i < 205; i++) longRule += "w ";
  WriteFileBytes("tlrphrs.txt", "a := b ; " + longRule + ";");
  EXPECT_EQ(ReadRephraserFile(), 0);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_TRUE(Traced("lrf="));
  // 80 rules fill the table; the read stops there, reported
  std::string many;
  for (int i = 0; i < 85; i++) many += "r" + std::to_string(i) + " := x ;\r\n";
  WriteFileBytes("tlrphrs.txt", many);
  TraceOpen();
  EXPECT_EQ(ReadRephraserFile(), 0);
  EXPECT_EQ(RowCount(), NRfrs);
  EXPECT_EQ(RowText(79), "r79 := x ;");
  EXPECT_TRUE(Traced("lrf="));
  // a rule text past the line buffer
  WriteFileBytes("tlrphrs.txt", std::string(40000, 'x'));
  EXPECT_EQ(ReadRephraserFile(), 0);
  EXPECT_EQ(RowCount(), 0);
}

}  // namespace rephrase_test

namespace rephrase_test {

// The rephraser's counters and the cells it remembers name cells of one
// store: the reset of the store's working state (a new or loaded store)
// forgets them.
TEST_F(SentenceTest, StoreResetClearsTheRephrasersCounters) {
  QQCount = 3;
  QQSlots[0][0] = 5000;
  RestCell = 5001;
  NSlots[2] = 5002;
  QNCount = 4;
  QNAnswers[0] = 5003;
  SPGRecording = 1;
  SPGObject = 5004;
  ResetBaseState();
  EXPECT_EQ(QQCount, 0);
  EXPECT_EQ(QQSlots[0][0], 0u);
  EXPECT_EQ(RestCell, 0u);
  EXPECT_EQ(NSlots[2], 0u);
  EXPECT_EQ(QNCount, 0);
  EXPECT_EQ(QNAnswers[0], 0u);
  EXPECT_EQ(SPGRecording, 0);
  EXPECT_EQ(SPGObject, 0u);
}

}  // namespace rephrase_test
