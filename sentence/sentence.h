// Sentence input and the rephraser: what other subsystems call.
#pragma once

#include "store/store.h"

void ReadRephraserFileSA();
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

// The rephrasing table: emptied, loaded from "tlrphrs.txt", and applied to a
// program statement in dCodesIn (saved, matched, cleaned up in two passes,
// restored). MatchRephrasings gives 0 when the rephrased statement would not
// fit.
void ClrRfrs();
int ReadRephraserFile();
void SaveWordsIn();
int MatchRephrasings();
void RephRingScanA();
void RephRingScanB();
void RestoreWordsIn();

// The rephraser's running switch: 1 while it runs its TLan verb on a sentence,
// else 0 (built-in primitive 174 reads it). The marker character that begins
// a rephraser's place-holder words ("$"), and the test for such a word.
extern UL RephrasingSw;
extern US RephMarkChar;
int IfCodeIsMark(UL code);
