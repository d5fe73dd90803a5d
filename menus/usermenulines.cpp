// Moving and deleting the lines of a user menu by name: the commands that a
// sentence runs on boxes 2 to 4 (their template windows), whose ten user
// lines are the template's first ten item ids.
//
// The arguments are number words (registers, "$a" or number variables,
// which the reader consumes), each taken as the number plus 0.5, truncated.
// A bad argument is reported in the trace only and leaves the menu as it was.
#include "menus/cfuncs.h"
#include "menus/commandsteps.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

namespace usermenulines {

constexpr int kUserLines = 10;

// The rounded number of a number word; 0 when the word gives none.
int NumArg(uint32_t w, int32_t* n) {
  if (!GetABCNum(w)) return 0;
  *n = RoundedIndex(ABCNum);
  return 1;
}

// The template window of box m (2 to 4); 0 when it has none.
int BoxWin(int32_t m) { return GetUMenuWin(m); }

void AskToReopen() {
  ClrWnTxt(0);
  AddWnTxt(0, "CloseMenu.ThenOpenMenuAgain. ");
  ShwT(0);
}

}  // namespace usermenulines

double CFuncDel1CmndInM() {
  using namespace usermenulines;
  const uint32_t wm = CFuncArgs[1], wn = CFuncArgs[2];
  int32_t m = 0, n = 0;
  if (!NumArg(wm, &m)) {
    NewTraceLine("ErCFuncDel1CmndInMNoArg2 ", 0);
    return 0.0;
  }
  if (!NumArg(wn, &n)) {
    NewTraceLine("ErCFuncDel1CmndInMNoArg1 ", 0);
    return 0.0;
  }
  if (n <= 0 || n > kUserLines) {
    NewTraceLine("ErCFuncDel1CmndInMnumBad=", n);
    return 0.0;
  }
  if (m <= 1 || m >= 5) {
    NewTraceLine("ErCFuncDel1CmndInMBadWinNum=", m);
    return 0.0;
  }
  const int win = BoxWin(m);
  if (win == 0) {
    NewTraceLine("ErCFuncDel1CmndInMBadWinNum=", m);
    return 0.0;
  }
  int* items = WinItems[win];
  for (int i = n - 1; i < kUserLines - 1; i++) items[i] = items[i + 1];
  items[kUserLines - 1] = ItemEmpty;
  if (n != kUserLines) AskToReopen();
  return 1.0;
}

double CFChangeCmdLocInM() {
  using namespace usermenulines;
  int32_t m = 0, p = 0, q = 0;
  if (!NumArg(CFuncArgs[1], &m) || !NumArg(CFuncArgs[2], &p) || !NumArg(CFuncArgs[3], &q)) return 0.0;
  if (p <= 0 || p > kUserLines) {
    NewTraceLine("ErCFChangeCmdLocInMnum1Bad=", p);
    return 0.0;
  }
  if (q <= 0 || q > kUserLines) {
    NewTraceLine("ErCFChangeCmdLocInMnum2Bad=", q);
    return 0.0;
  }
  if (m <= 1 || m >= 5) {
    NewTraceLine("ErCFChangeCmdLocInMBadWinNum=", m);
    return 0.0;
  }
  const int win = BoxWin(m);
  if (win == 0 || win >= 30) {
    // A box without a template window of the user menus has no lines to move.
    NewTraceLine("ChngeComLocInMnu.wn=", win);
    return win == 0 ? 0.0 : 1.0;
  }
  int* items = WinItems[win];
  const int t = items[p - 1];
  items[p - 1] = items[q - 1];
  items[q - 1] = t;
  AskToReopen();
  return 1.0;
}

double cChangeComndLocInMenu() { return CFChangeCmdLocInM(); }
double cDel1ComndInMenu() { return CFuncDel1CmndInM(); }
