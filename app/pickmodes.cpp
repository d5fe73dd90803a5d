// The pick modes as far as they are built: the bar check of the message
// window and the dispatcher of the command in progress, which runs the view
// commands by dragging, the steps of the display dialogs and hands the
// sentence window's codes to its buttons. Every other command in progress is
// not built yet: it says so in the current message window and ends, so the
// next event finds the interface idle. The one-key input mode says so too.
#include "app/app.h"
#include "geometry/geometry.h"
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

// ---------------------------------------------------------------------------
// View commands by dragging, in the top graphic window: the scale by a drag
// about the window centre (7), the zoom to a box given by its diagonal (143)
// and the pan by a drag (145). The first step comes at the release of the
// menu click and prompts; then a press notes where the drag starts and the
// release does the work and ends the command. Other events leave the command
// waiting.

namespace {

void PromptMsg(const char* text) {
  iWnMsg = GenWin(8, 0, 0, 0, 0, 0);
  MsgWin(iWnMsg, 0, 0, text);
}

void EndCommand() {
  iPickMode = 0;
  CloseWin(iWnMsg);
  iWnMsg = 0;
  PickBanner = 0;
  ShowPickModeBanner();
}

// 1 when the command in progress is one of the view drags (the event is then
// used, or ignored while the command waits).
int ViewDragStep() {
  const int wn = TopGWin;
  switch (iPickMode) {
    case 7:
      if (iMS != 2) return 1;
      iPickMode = 1007;
      PromptMsg("Drag(Exp) ");
      {
        const int32_t keep = rgh;
        int32_t e = WinViewNodes(wn);
        if (e >= 0) RPF1Blk(wn, 1, e, e + 1, 0);
        rgh = keep;
      }
      DispAxisWcs(wn);
      DispBaloon(wn, 10.0);
      return 1;
    case 143:
    case 145:
      if (iMS != 2) return 1;
      PromptMsg(iPickMode == 143 ? "DragDyagonallyOfBox " : "Drag ");
      iPickMode = iPickMode == 143 ? 1432 : 1452;
      return 1;
    case 1007:
    case 1432:
    case 1452:
      break;
    default:
      return 0;
  }
  if (iMS == 1) {
    DragX = EvX;
    DragY = EvY;
    if (iPickMode != 1007) DrawCrossMark(1, EvX, EvY, 4);
    return 1;
  }
  if (iMS != 2) return 1;
  if (iPickMode == 1007) {
    if (wn >= 0 && wn < NWin) WinScale[wn] = ViewPlaneDist(wn, WinScale[wn], DragX, DragY, EvX, EvY);
    RedrawAllWindows();
    ClrWnTxt(iWn1stTx);
    PutWnTxt(iWn1stTx, "Exp=");
    if (wn >= 0 && wn < NWin) AddWnFloat(iWn1stTx, WinScale[wn]);
    ShwT(iWn1stTx);
  } else {
    DrawCrossMark(1, EvX, EvY, 4);
    Delay(2000);
    if (iPickMode == 1432) FitView(wn, 2, DragX, DragY, EvX, EvY);
    else FitView(wn, 1, EvX, EvY, DragX, DragY);
  }
  EndCommand();
  return 1;
}

}  // namespace

// The commands worked through an interaction box, and the number entry of a
// box field.
static bool IsBoxCommand(int32_t code) {
  return code == 313 || code == 314 || code == 316 || (code >= 321 && code <= 329) || code == 331 ||
         code == 333 || code == 334 || code == 335 || code == 3351;
}

void RingArndPickMd1() {
  if (UprBarStopCheck()) return;
  if (ViewDragStep()) return;
  if (iPickMode == 9016 || iPickMode == 90162 || SIWmode == 1 || SIWmode == 2) {
    ButtonClickDispatch();
    return;
  }
  if (iPickMode >= 4001 && iPickMode <= 4008) {
    PickMd4001();
    return;
  }
  if (IsBoxCommand(iPickMode) && IBoxWin != 0) {
    InterBoxKeyIn(IBoxWin);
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
