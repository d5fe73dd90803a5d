// Sentence input and the rephraser: what other subsystems call.
#pragma once

void ReadRephraserFileSA();
void IniSenWordCodes();
void IniCandLists();
void TSenIniParam();
void DefSIWButtons();
void ClrBoxSave();

// The sentence window and its key owner.
extern int SIWWin, SIWBoxWin, SIWmode, SIWKeyOwner, SenModeSw;
// 1 once "JTlanCodes.txt" has run in this run.
extern int TlanCodesDone;
