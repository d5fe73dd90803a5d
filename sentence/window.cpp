// The sentence input window's state. The window itself, its word codes and
// candidate lists are set up here once they are built; until then the set-ups
// find nothing to do.
#include "sentence/sentence.h"

int SIWWin = 0, SIWBoxWin = 0, SIWmode = 0, SIWKeyOwner = 0, SenModeSw = 0;
int TlanCodesDone = 0;

void ReadRephraserFileSA() {}
void IniSenWordCodes() {}
void IniCandLists() {}
void TSenIniParam() {}
void DefSIWButtons() {}
void ClrBoxSave() {}
