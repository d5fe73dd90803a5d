// The event dispatcher: what the event of a step means.
//
// RngArnd tests the event against the states of the interface in a fixed
// order and hands it to the first that claims it: a full database stops
// everything; then a demonstration sequence, ESC, the open scroll board, the
// one-key input mode, the hit-point commands, the right click, the sentence
// window, the command in progress, a menu command waiting for a key, and last
// the idle state with its title bars, buttons, icons, drags, menu items and
// typed keys. Also here: the input mode, the typed character, the key-in
// lines, the attention messages, the pick-mode banner and the screen clear.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "store/store.h"

int32_t InputMode = 1;
int32_t iPickMode = 0;
int32_t PrevGTWin = 0;
int32_t MenuKeyWait = 0, MenuKeyWaitId = 0, KeyMenuState = 0, UprBarOwner = 0;
int32_t HelpItem = 0;
uint8_t PrevKeyCode = 0;
char PickKeyInLine[400];
char KeyHistory[200];
int KeyHistoryPos = 0, KeyHistoryPos0 = 0;

namespace app_dispatch {

const char kDbFull[] = "NearFatalEr.NotEnoughDataBaseSize(Triples).iRingArnd.NoMoreOperation";

}  // namespace app_dispatch
unsigned char KeyToLower(uint8_t prev, uint8_t key) {
  if (key >= 65 && key <= 96 && prev != 16) return (unsigned char)(key + 32);
  return key;
}

// Shift and Enter add nothing; Backspace takes the last character back; a
// full line loses its last character whatever the key.
int AddKeyToKeyInLine(unsigned char c) {
  if (c == 16 || c == 13) return 0;
  size_t n = strnlen(PickKeyInLine, sizeof PickKeyInLine);
  if (n >= 399) {
    PickKeyInLine[398] = 0;
    return 0;
  }
  if (c == 8) {
    if (n > 0) PickKeyInLine[n - 1] = 0;
    return 0;
  }
  PickKeyInLine[n] = (char)c;
  PickKeyInLine[n + 1] = 0;
  return 1;
}

void PutAttnMsg(int, int, const char* text) { PutAttnMsg2(text); }

void PutAttnMsg2(const char* text) {
  PutWnTxt(iWn1stTx, text);
  AddWnTxt(iWn1stTx, " !!! !!!");
  ShwT(iWn1stTx);
}

void ClrKeyHistory() {
  memset(KeyHistory, 0, sizeof KeyHistory);
  KeyHistoryPos = KeyHistoryPos0 = 0;
}

namespace app_dispatch {

// Enter in the idle state: the typed line goes into the history ring and
// what it added is appended to the window's text, up to the text's limit of
// 397 characters and its ending zero. The line is then empty for the next.
void KeyLineToHistory(int wn) {
  const int p0 = KeyHistoryPos;
  int pos = p0;
  for (int i = 0; i < 400 && PickKeyInLine[i]; i++) {
    KeyHistory[pos] = PickKeyInLine[i];
    pos = (pos + 1) % 200;
  }
  KeyHistoryPos0 = p0;
  KeyHistoryPos = pos;
  memset(PickKeyInLine, 0, sizeof PickKeyInLine);
  if (pos == p0 || !WnOk(wn)) return;
  char* t = WinText[wn];
  size_t end = strnlen(t, 400);
  if (end >= 400) end = 0;  // a text without its zero counts as empty
  for (int k = p0; k != pos && end < 397; k = (k + 1) % 200) t[end++] = KeyHistory[k];
  t[end] = 0;
}

}  // namespace app_dispatch

// The trace group of a window: the label with the window number, the codes of
// the first two characters of its text, and the current message window.
void TraceWinGroup(int wn, const char* label) {
  if (IWTextTraceSw != 1) return;
  int w = WnOk(wn) ? wn : 0;
  PrnLabelNum(label, wn);
  PrnLabelNum(",", (unsigned char)WinText[w][0]);
  PrnLabelNum(",", (unsigned char)WinText[w][1]);
  PrnLabelNum("iWn1stTx=", iWn1stTx);
}

namespace app_dispatch {

// The typed character of a key event; Shift applies to the key after it.
void TakeKey() {
  iKC = (char)KeyToLower(PrevKeyCode, EvKeyCode);
  PrevKeyCode = EvKeyCode;
}

// A window closed by its bar while a key was awaited or the sentence window
// had the keys: the command stops.
void StopByClose(const char* text) {
  if (iPickMode != 0 && iWn1stTx != 0) {
    PutWnTxt(iWn1stTx, text);
    ShwT(iWn1stTx);
  }
  iWnMsg = 0;
  iPickMode = 0;
  ClearKeyMenuWait();
}

void EscReset() {
  PutAttnMsg(140, 100, "ESC-Key was hit.Interface was set as NormalState.");
  ClearWinTexts();
  InputMode = 1;
  SIWWin = SIWBoxWin = SIWmode = SIWKeyOwner = 0;
  SenCandFlag = 0;
  iPickMode = 0;
  if (iWnMsg != 0) CloseWin(iWnMsg);  // the prompt goes with its command
  iWnMsg = 0;
  if (ScrollOpen == 1) {
    CloseWin(ScrollWin);
    ScrollWin = 0;
    ScrollOpen = 0;
    RedrawAllWindows();
  }
  ShowStatusSw();
}

void IconTest(int x, int y) {
  int ic = HitWinIcon(x, y);
  if (ic) RestoreWin(ic);
}

void IdleLeftDown() {
  const int x = EvX, y = EvY;
  const int prevHit = HitWin;
  SelectBrush2();
  DrawRect(x, y, Sat((int64_t)x + 10), Sat((int64_t)y + 10));
  RestoreBrush();
  int wn = HitWinInZStack(x, y);
  if (wn != 0) {
    if (wn != TopOfZStack()) {
      PrnText("ErActiveWin ");
      PrnLabelNum("ErActiveWin ", 0);
    }
    if (WnOk(prevHit) && (WinKind[prevHit] == WkGraphic || WinKind[prevHit] == WkText))
      PrevGTWin = prevHit;
    HitWin = wn;
    if (WnOk(WinTxWin[wn])) Draw1Win(WinTxWin[wn]);
    if ((WinKind[wn] == WkGraphic || WinKind[wn] == WkText) && WinState[wn] == WsMin) {
      IconTest(x, y);
    } else {
      int b = HitWinButtons(wn, x, y);
      switch (b) {
        case 0: {
          DragMode = 0;
          int item = ScrollOpen == 1 ? 0 : HitMenuItem(wn, x, y);
          if (item != 0) {
            if (MenuExec == 0) DoMenuCommand(item);
            else RouteMenuId(item, wn);
          }
          IconTest(x, y);
          break;
        }
        case 1:
          MinimizeWin(wn);
          DragMode = 0;
          break;
        case 2:
          if (WinState[wn] == WsMax) RestoreWin(wn);
          else if (WinState[wn] == WsNormal) MaximizeWin(wn);
          DragMode = 0;
          break;
        case 3:
          CloseWin(wn);
          DragMode = 0;
          RedrawAllWindows();
          if (iWn1stTx != 0) {
            PutWnTxt(iWn1stTx, "CommandStopA ");
            ShwT(iWn1stTx);
          }
          iWnMsg = 0;
          iPickMode = 0;
          break;
        case 4:
        case 5:
          DragMode = b;
          DragX = x;
          DragY = y;
          break;
        default:
          DragMode = 0;
          IconTest(x, y);
          break;
      }
    }
  }
  iMS = 0;
}

}  // namespace app_dispatch

void RngArnd(CDC*) {
  using namespace app_dispatch;
  // The motion-recording name as an integer.
  double f = FAMName + 0.5;
  FAMNameCode = (f > -2147483648.0 && f < 2147483648.0) ? (int32_t)f : 0;

  // A full database stops all further operation.
  uint32_t freeCells = (uint32_t)CountFreeChain();
  if ((uint32_t)(tzmx - freeCells) >= StepCellLimit) {
    PrnText(kDbFull);
    Delay(160000);
    TraceNumber(kDbFull, tzmx);
    return;
  }

  // The event in the trace while the interface trace is on.
  if (IWTextTraceSw == 1) {
    PrnLabelNum("RngArnd.Top.iMS=", iMS);
    PrnLabelNum("iKS=", iKS);
  }
  TraceWinGroup(iWnMsg, "RngArnd.Top.IWTEXT.iWnMsg=");

  // A demonstration sequence.
  if (DemoSeqSw == 1) {
    DemoSequence();
    return;
  }

  // ESC back to the normal state, unless the sentence window takes it.
  if (iKS == 1 && EvKeyCode == 27) {
    if (SenModeSw == 1) {
      SenModeSw = 0;
      SenStateWord1 = SenStateWord2 = 0;
      iPickMode = 0;
      SIWmode = 0;
      CloseWin(SIWWin);
      CloseWin(SIWBoxWin);
      SIWmode = SIWKeyOwner = 0;
      SenCandFlag = 0;
      SIWBoxWin = SIWWin = 0;
      iPickMode = 0;
      EscReset();
      return;
    }
    if (!(iPickMode == PmSentence || iPickMode == PmSentenceBox || SIWmode == 1 || SIWKeyOwner != 0)) {
      EscReset();
      return;
    }
  }

  // Keys on the open scroll board; the event goes on.
  if (ScrollOpen == 1 && iKS == 1) SBKeyAc(ScrollWin, ScrollBoard);

  // The window on top; nothing to do without one.
  HitWin = TopOfZStack();
  if (HitWin == 0) return;

  // One-key input mode takes every event but a click on the input-mode item.
  int item = 0;
  if (iMS == 1) {
    int wn = HitWinInZStack(EvX, EvY);
    if (wn != 0) item = HitMenuItem(wn, EvX, EvY);
  }
  if (InputMode == 2 && !(iMS == 1 && item == 100)) {
    if (iKS == 1) {
      if (OneKeyAction() != 0) return;
      if (EvKeyCode >= '0' && EvKeyCode <= '9') DoFuncOneKeyInp(EvKeyCode);
      return;
    }
    PutAttnMsg(140, 100, "1KeyInputMode.NotAcceptTheMouseClickOtherThan-ChngeInpMd.");
    return;
  }

  // The hit-point commands take the next left click.
  if (iMS == 1 && (iPickMode == PmHitRotBlkA || iPickMode == PmHitPoiA || iPickMode == PmHitTrnsBA)) {
    if (iPickMode == PmHitRotBlkA) iRotBlRobHitP();
    else if (iPickMode == PmHitPoiA) HitPoiToPoiA(TopGWin);
    else iTrBARob();
    DrawWindows();
    RedrawAllWindows();
    iPickMode = 0;
    return;
  }

  // The right click.
  if (iMS == 3 && InputMode == 0) {
    DoComAcm2();
    return;
  }
  if (iMS == 3 && InputMode == 1) {
    int wn = HitWinInZStack(EvX, EvY);
    int hit = HitMenuItem(wn, EvX, EvY);
    if (hit == 0) return;
    HelpItem = hit;
    // A menu command picked this way is what the user-menu command places.
    if (hit <= 1000) UMPreId = hit;
    HelpMsg(hit);
    return;
  }

  // The sentence window.
  if (iPickMode == PmSentenceBox || SIWmode != 0) {
    if (iMS == 1 || iMS == 2) {
      if (SIWWin == 0 && SIWBoxWin == 0) return;
      int r = UprBarCMC(SIWWin != 0 ? SIWWin : SIWBoxWin, 0);
      if (r == 2) {
        StopByClose("CommandStopF ");
        return;
      }
    }
    if (iKS == 1) TakeKey();
    RingArndPickMd1();
    return;
  }

  // The command in progress.
  if (iPickMode != 0) {
    if (IWTextTraceSw == 1) PrnLabelNum("RngArnd.3.iMS=", iMS);
    TraceWinGroup(iWnMsg, "RngArnd.PickMd1.IWTEXT.iWnMsg=");
    if (iKS == 1) TakeKey();
    RingArndPickMd1();
    return;
  }

  // The idle state.
  TraceWinGroup(3, "RngArnd.AftJumpPkMd1.IWTEXT.wn=");

  // A menu command waiting for a key.
  if (MenuKeyWait != 0) {
    if (iKS == 1) {
      TakeKey();
      if (MenuExec == 0) DoMenuCommand(MenuKeyWaitId);
      else RouteMenuId(MenuKeyWaitId, 0);
      return;
    }
    if (iMS == 1 || iMS == 2) {
      if (UprBarCMC(UprBarOwner, 0) == 2) StopByClose("CommandStopE ");
    }
    return;
  }

  // Left button down.
  if (iMS == 1) {
    IdleLeftDown();
    return;
  }

  // Left button up: the end of a drag.
  if (iMS == 2) {
    if (DragMode == 4) {
      MoveWin(DragX, DragY, EvX, EvY, HitWin);
      DragMode = 0;
    } else if (DragMode == 5) {
      ResizeWin(DragX, DragY, EvX, EvY, HitWin);
      DragMode = 0;
    }
    iMS = 0;
    return;
  }

  // A typed key: into the key-in line as the character it types, echoed in
  // the active window.
  if (iKS == 1) {
    const bool shifted = PrevKeyCode == 16;
    TakeKey();
    AddKeyToKeyInLine(TypedKeyChar((unsigned char)iKC, shifted));
    PrnTypedLineInWin(HitWin, PickKeyInLine, 2);
    if ((unsigned char)iKC == 13) KeyLineToHistory(HitWin);
    iKS = 0;
    return;
  }
}
