// The pick modes as far as they are built: the bar check of the message
// window and the dispatcher of the command in progress, which runs the steps
// of the display dialogs and hands the sentence window's codes to its
// buttons. Every other command in progress is not built yet: it says so in
// the current message window and ends, so the next event finds the
// interface idle. The one-key input mode says so too.
#include "app/app.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"

double TolleranceOfHit = 40.0, TolOfHitLink = 40.0;

int UprBarStopCheck() {
  int r = UprBarCMC(iWnMsg, 1);
  if (r == 2) {
    if (iPickMode != 0 && iWn1stTx != 0) {
      PutWnTxt(iWn1stTx, "CommandStopD ");
      ShwT(iWn1stTx);
    }
    iWnMsg = 0;
    iPickMode = 0;
    return 1;
  }
  return r == 1 ? 1 : 0;
}

void RingArndPickMd1() {
  if (UprBarStopCheck()) return;
  if (iPickMode == 9016 || iPickMode == 90162 || SIWmode == 1 || SIWmode == 2) {
    ButtonClickDispatch();
    return;
  }
  if (iPickMode >= 4001 && iPickMode <= 4008) {
    PickMd4001();
    return;
  }
  NotYetAvailable("PickMd", iPickMode);
  CloseWin(iWnMsg);
  iWnMsg = 0;
  iPickMode = 0;
  PickBanner = 0;
}

int OneKeyAction() {
  NotYetAvailable("OneKeyInput", EvKeyCode);
  return 0;
}
