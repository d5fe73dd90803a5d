// The state of the dispatcher and the input modes, and the screen clear.
//
// Until the window system's dispatcher is built, an event is taken by no
// window: the step redraws and the event ends there.
#include "app/app.h"
#include "screen/screen.h"

int32_t InputMode = 1;
int32_t iPickMode = 0;
int32_t DragMode = 0;
int32_t MenuKeyWait = 0, MenuKeyWaitId = 0, KeyMenuState = 0, UprBarOwner = 0;
int32_t HelpItem = 0;
uint8_t PrevKeyCode = 0;
int32_t PickBanner = 0;
double FAMName = 0.0;
int32_t FAMNameCode = 0;
int32_t UMenuWin[4];

void RngArnd(CDC*) { FAMNameCode = (int32_t)(FAMName + 0.5); }

void ClearScreen() {
  SelectBrush7();
  DrawRect(0, 0, ClientW, ClientH);
  RestoreBrush();
}

void FirstScreenDemo() {}
void IniLinkedActions() {}
void ClrVecDefs() {}
