// The sentence input window's state and rectangles. The window itself, its
// word codes, candidate lists, the command accumulator and the one-key
// linked actions are set up here once they are built; until then their
// entries find nothing to do or say that they are not yet available.
#include "sentence/sentence.h"
#include "store/store.h"


int SIWWin = 0, SIWBoxWin = 0, SIWmode = 0, SIWKeyOwner = 0, SenModeSw = 0;
int SenCandFlag = 0, SenStateWord1 = 0, SenStateWord2 = 0;
int TlanCodesDone = 0;
int SIWLeft = 40, SIWTop = 170, SIWWidth = 540, SIWHeight = 174;
int SIWBoxLeft = 44, SIWBoxTop = 318, SIWBoxWidth = 540, SIWBoxHeight = 20;
int AuAModeSw = 0, AuASmallAreaSw = 0, iAuANum = 0, iAuANthInArg = 0, CandBlkDispSw = 0;
int iAuANumOfArgs = 0, iAuACurArgMax = 0;

void IniSenWordCodes() {}
void IniCandLists() {}

void TSenIniParam() {
  RephrasingSw = 0;
  RephMarkChar = 0x24;
  SIWLeft = 40;
  SIWTop = 170;
  SIWWidth = 540;
  SIWHeight = 174;
}

// The button bar inside the sentence window; the buttons themselves come
// with the window.
void DefSIWButtons() {
  SIWBoxLeft = 44;
  SIWBoxTop = 318;
  SIWBoxWidth = 540;
  SIWBoxHeight = 20;
}

void ClrBoxSave() {}

void DrawSIW(int) {}
void DrawSIWRTB(int) {}

void DoComAcm2() { NotYetAvailable("CommandAccumulator", 0); }

int DoFuncOneKeyInp(int key) {
  NotYetAvailable("OneKeyInput", key);
  return 0;
}
