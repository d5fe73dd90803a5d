// Sentence input and the rephraser: what other subsystems call.
#pragma once

#include "store/store.h"

void IniSenWordCodes();
void IniCandLists();
void TSenIniParam();
void DefSIWButtons();
void ClrBoxSave();

// The sentence window and its key owner, its candidate flag and two words of
// its state that the ESC key clears.
extern int SIWWin, SIWBoxWin, SIWmode, SIWKeyOwner, SenModeSw;
extern int SenCandFlag, SenStateWord1, SenStateWord2;
// 1 once "JTlanCodes.txt" has run in this run.
extern int TlanCodesDone;

// The rectangles of the sentence input window and of the first box inside it.
extern int SIWLeft, SIWTop, SIWWidth, SIWHeight;
extern int SIWBoxLeft, SIWBoxTop, SIWBoxWidth, SIWBoxHeight;

// The automatic-argument state and the candidate-block display switch.
extern int AuAModeSw, AuASmallAreaSw, iAuANum, iAuANthInArg, CandBlkDispSw;
// What an automatic-argument function declares: its number of arguments and
// the number of choices of argument iAuANum.
extern int iAuANumOfArgs, iAuACurArgMax;

// Drawing the sentence window and the buttons of one of its boxes.
void DrawSIW(int wn);
void DrawSIWRTB(int wn);
// The command accumulator: the right-click function of input mode 0.
void DoComAcm2();
// A digit key of the one-key mode: runs the item of that digit of the menu
// that holds the enlarge item. 2 for a menu item, 1 for a user-menu item, 0
// when nothing ran.
int DoFuncOneKeyInp(int key);

// ---------------------------------------------------------------------------
// The rephraser.
//
// Rules are statements of word codes: a pattern, ":=", a replacement and ";".
// The table rfrs holds 80 rules of 200 codes; a row whose first code is 0
// ends it. A statement being rewritten lies in the working line rfr3 (codes,
// its ";" last, then 0) and, while rules are tried on it, in a ring of the
// store: a head and one value cell per word.
inline constexpr int NRfrs = 80, RfrLen = 200;
inline constexpr UL RfrBufN = 4000;  // codes of rfr, rfr2 and rfr3
inline constexpr int NQQSlots = 10, NNSlots = 8, NQNAnswers = 8;
// The fixed codes of the rule words QQ, ":=", U1 to U6; N1 to N8 and N1OLD to
// N8OLD by their index 0 to 7 (-1 for any other word).
inline constexpr UL CdQQ = 37, CdAssign = 38, CdU1 = 39, CdU6 = 44;
// The reserved words of extended rules: cAnyWords, cSer1, cReg, QN1 to QN8,
// cExeFunc ("q" is the store's CdQue).
inline constexpr UL CdAnyWords = 128, CdSer1 = 129, CdReg = 130, CdQN1 = 132, CdQN8 = 139, CdExeFunc = 140;
inline int RfrNIndex(UL w) {
  if (w == 45) return 0;
  if (w == 47) return 1;
  if (w >= 80 && w <= 90 && w % 2 == 0) return (int)(w - 80) / 2 + 2;
  return -1;
}
inline int RfrNOldIndex(UL w) {
  if (w == 46) return 0;
  if (w == 48) return 1;
  if (w >= 81 && w <= 91 && w % 2 == 1) return (int)(w - 81) / 2 + 2;
  return -1;
}
extern UL rfrs[NRfrs][RfrLen];
extern UL rfr[RfrBufN];    // the rule being tried, up to its ";"
extern UL rfr2[RfrBufN];   // the replacement built from it, ended by 0
extern UL rfr3[RfrBufN];   // the working line
// Per captured element its first cell and the cell after it.
extern UL QQSlots[NQQSlots][2];
extern int QQCount;
extern UL RestCell;            // where the matched part of the line ends
extern UL NSlots[NNSlots];     // the rings made by N1 to N8 in one replacement
extern UL QNAnswers[NQNAnswers];
extern int QNCount;
// Call recording of extended rephrasing: while SPGRecording is 1, the verb
// calls of replacements are stored in the sequence object SPGObject.
extern int SPGRecording;
extern UL SPGObject;

// The rule file "tlrphrs.txt": ClrRfrs empties the table, ReadRephraserFile
// clears and fills it (1 when read to its end or "END", 0 otherwise).
void ClrRfrs();
int ReadRephraserFile();
// A statement of the reader's second pass in dCodesIn: saved into rfr3,
// rewritten by every rule (1 some rewrite, 2 none, 0 failure: the line would
// pass 4,000 codes, a rule never settles, or the store has no room), cleaned
// of redundant brackets in two scans, and copied back.
void SaveWordsIn();
int MatchRephrasings();
void RephRingScanA();
void RephRingScanB();
void RestoreWordsIn();

// The shared steps of both rephrasers.
void LoadRfr(int i);
void ClrQQSlots();
void ClrRfr2();
void ClrRfr3();
// Appends the words of slot s to rfr2 from position k: the new length, -1
// on failure (no capture, a broken link, or past 4,000 codes). A capture can
// be empty (a run of no words), so a length of 0 is no failure.
long QQToRfr2(int s, UL k);
// Where the replacement of the rule in rfr begins: the place after its ":=".
UL ReplacementStart();
// Puts one word of a replacement into rfr2 at len: what a `U` word took, a
// new ring for an `N` word, the last one for an `N..OLD` word, any other
// word as it stands. 1, or 0 when it cannot (no capture, no ring, no room).
int PutReplacementWord(UL w, UL& len);
// Appends the codes of rfr3 to the ring as value cells: 1, or 0 when the
// store has no room or the ring is broken.
int Rfr3ToRing(UL ring);
// rfr3 := the words of the ring's cells (at most 4,000): 1, 0 on a broken ring.
int RingToRfr3(UL ring);
// Every rule of rfrs applied to rfr3 by the rule matcher and builder of a
// rephraser; prepare, when given, runs before the first try of each rule.
int RunRephrasings(int (*match)(int, UL, UL), int (*build)(), void (*prepare)(int));
// The rephraser's counters and the cells it remembers, cleared whenever the
// store is laid out or replaced.
void ResetRephraser();

// Stored rephrasers. "tlrphrsSA.txt" puts each rephraser into the store: its
// name under ("cRephsers", "cRephName"), its priority, its own pairs and its
// rule as the values of ("cRefSeq"). Reading it first clears rfrs; 1 when
// read to its end, 0 otherwise.
int ReadRephraserFileSA();
// Row n of rfrs := the rule of the stored rephraser called name: 1, or 0
// for a row out of the table or a rule past 199 words.
int GiveRfrs(UL name, int n);
// The statements of "TRephrasee.txt" (98 lines of 200 bytes): the line
// count, 0 when the file is missing or overflows.
inline constexpr int NRephraseeLines = 98, RephraseeLineLen = 200;
extern unsigned char RephraseeLines[NRephraseeLines][RephraseeLineLen];
int rReadInRephraseeFileToWordsInN();
int rDWordsInNToDWordsIn(int n);
int rDCodesInToAry(UL ring);
// Runs the TLan verb "ncRephrase1Rephrasee" on the sentence in dWordsIn.
double Rephrase1Rephrasee();
// Trace prints of the rephraser's buffers.
void ShowRfrs(int i);
void ShowDWordsIn();
void ShowDCodesIn();
void ShowRfr3();

// Extended rephrasing of rfr3: patterns that skip runs of words and test
// elements against the store, replacements that query and fill the store and
// call named commands or TLan verbs. 1 some rewrite, 2 none, 0 failure.
int ApplyRephrasings();
int MatchRfrExtAt(int i, UL cell, UL ring);
int MakeRfr2Ext();
int IdentAryWd(UL k, UL m, UL cell);
int IdentOnePar(UL k, UL m);
UL RfrParEnd(UL k);
void RightParPrc(UL j);
UL RfrWordValue(UL w);

// What the actions of extended rephrasing need of the named commands, put
// here by the application when it starts: a named command run with its kind,
// c-name and arguments; an argument word as the commands read it; a new
// number variable. Unset, a call action runs nothing.
extern double (*RephCommandHook)(UL kind, UL name, const UL* args, int n);
extern UL (*RephArgHook)(UL w);
extern UL (*RephNumVarHook)(double x);

// The sentence file "JSIWs.txt": iSIW2SIWsFile appends the text (at most 100
// characters) and ";" CR LF; iDoSIWsFile runs every sentence of the file
// through Rephrase1Rephrasee, in order (its caller redraws the windows).
int iSIW2SIWsFile(const char* text);
void iDoSIWsFile();

// The rephraser's running switch: 1 while it runs its TLan verb on a sentence,
// else 0 (built-in primitive 174 reads it). The marker character that begins
// a rephraser's place-holder words ("$"), and the test for such a word.
extern UL RephrasingSw;
extern US RephMarkChar;
int IfCodeIsMark(UL code);
