// Menu windows: the names of the menu items by id, the printing of the lines
// of a menu window, and the candidate list of the picking commands.
//
// A menu window keeps the item id of each of its lines in the window table;
// the name of an id is the one last put, in whatever language the menus were
// opened in. Ids 1 to 699 have names; 4000 and above are user-menu items;
// 10000 is an empty line; 0 a line never filled.
#include <cstdio>
#include <cstring>

#include "screen/screen.h"
#include "store/store.h"

char MenuNameTable[NMenuNames][20];
int CandUNum[40];
int LastMenuX = 0, LastMenuY = 0;
int UMenuBoxWin[4];

int PutMenuName(int id, const char* name) {
  if (id <= 0 || id >= NMenuNames) {
    PrnLabelNum("ErPutMenuNameOvr.id=", id);
    char buf[48];
    snprintf(buf, sizeof buf, "ErPutMenuNameOvr.id=%ld", (long)id);
    PrnText(buf);
    Delay(40000);
    return 0;
  }
  memset(MenuNameTable[id], 0, sizeof MenuNameTable[id]);
  if (name) strncpy(MenuNameTable[id], name, 19);
  return 1;
}

namespace menulines {

// In big-menu mode the windows of user menus 2 and 3 number their first ten
// lines for the digit keys: "1 " to "9 ", then "0 ".
bool NumbersLines(int wn) {
  return BigMenuMode == 1 && wn != 0 && (wn == UMenuBoxWin[1] || wn == UMenuBoxWin[2]);
}

}  // namespace menulines

void PutMenuBox(int wn) {
  if (!WnOk(wn)) return;
  const int x = Sat((int64_t)WinLeft[wn] + 2);
  int64_t y = (int64_t)WinTop[wn] + 16;
  int lines = WinLines[wn] < NWinItems ? WinLines[wn] : NWinItems;
  for (int i = 0; i < lines; i++, y += 22) {
    int id = WinItems[wn][i];
    if (id == ItemEmpty) continue;
    SetPrnXY(x, Sat(y));
    if (menulines::NumbersLines(wn) && i < 10) {
      char num[3] = {(char)(i < 9 ? '1' + i : '0'), ' ', 0};
      PrnText(num);
    }
    if (id >= ItemUMenu) {
      WrtUMItem(id);
    } else if (id <= 0 || id >= NMenuNames) {
      continue;
    } else {
      PrnText(MenuNameTable[id]);
    }
    if (x >= 279) {
      SetPrnXY(40, 60);
      char buf[64];
      snprintf(buf, sizeof buf, "MenuBoxMustBePutAtLeft.Now.x=%ld", (long)x);
      PrnText(buf);
    }
    LastMenuX = x;
    LastMenuY = Sat(y);
  }
}

void ClrMenuItemIds(int wn) {
  if (WnOk(wn)) memset(WinItems[wn], 0, sizeof WinItems[wn]);
}

void PrnMenuIds(int wn) {
  if (!WnOk(wn)) return;
  char buf[32];
  snprintf(buf, sizeof buf, "MenuIDs(%ld)=", (long)wn);
  PrnText(buf);
  for (int i = 0; i < NWinItems; i++) {
    snprintf(buf, sizeof buf, "%ld", (long)WinItems[wn][i]);
    PrnText(buf);
  }
}

void ClrCandUNum() {
  for (int& c : CandUNum) c = ItemEmpty;
}

void AddCandUNum(int n) {
  for (int i = 0; i < 38; i++) {
    if (CandUNum[i] == n) return;
    if (CandUNum[i] == ItemEmpty) {
      CandUNum[i] = n;
      return;
    }
  }
}

void ShowCandUNums() {
  PrnText("CandUNums=");
  char buf[32];
  for (int i = 0; i < 8; i++) {
    snprintf(buf, sizeof buf, ",%ld ", (long)CandUNum[i]);
    PrnText(buf);
  }
  PrnLabelNum("CandUNums=", CandUNum[0]);
  for (int i = 1; i < 8; i++) TraceNumber(", ", CandUNum[i]);
}

void IniUserPart() {}
