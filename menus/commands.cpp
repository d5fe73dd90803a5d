// The menu command executor, as far as the commands built so far reach: the
// key menus and the display dialogs of the input modes, the status window and
// the hint screen. Every other command number says in the current message
// window that it is not yet available, and changes nothing.
//
// The scroll boards and the sentence window's buttons are not built either;
// their entries say so too.
#include "menus/menus.h"

#include <cstdio>

#include "app/app.h"
#include "screen/screen.h"
#include "sentence/sentence.h"

int32_t iNextNewBlkNameNth = 1;

void NotYetAvailable(const char* what, long n) {
  char buf[96];
  snprintf(buf, sizeof buf, "NotYetAvailable.%s=%ld ", what, n);
  PutWnTxt(0, buf);
  ShwT(0);
  PrnLabelNum(buf, (double)n);
}

void DoMenuCommand(int id, int a1, int a2, int a3, int a4) {
  if (id == 0) return;
  switch (id) {
    case 9:
    case 103:
      SentenceInMenu(id, a1, a2, a3, a4);
      return;
    case 30:
    case 200: case 201: case 202: case 203: case 204: case 205: case 206: case 207:
    case 208: case 209: case 211: case 212: case 213:
      MenuFc30(id, a1, a2, a3, a4);
      return;
    case 31:
      MenuFc31(id, a1, a2, a3, a4);
      return;
    case 32:
      MenuFc32(id, a1, a2, a3, a4);
      return;
    case 33:
      MenuFc33(id, a1, a2, a3, a4);
      return;
    case 400:
    case 401:
    case 402:
      KeyInABCMenu(id, id - 400, a2, a3, a4);
      return;
    case 440:
      OpenTWinDispS();
      return;
    case 581:
      HelpScreen();
      return;
    case 104:
    case 152:
      return;  // their sub-menus opened already
    default:
      NotYetAvailable("Cm", id);
      return;
  }
}

// The sentence window would open here and take over the keys; until it is
// built the command that asked for it ends.
void ButtonClickDispatch() {
  NotYetAvailable("SentenceWindow", iPickMode);
  iPickMode = 0;
  SIWmode = 0;
}

void SBKeyAc(int, int board) { NotYetAvailable("ScrollBoard", board); }
void SBComndName(int, int) {}
