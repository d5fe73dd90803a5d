// The menus of the system, made from the menu-command list
// (menus/menucommands.def): for each menu id, where its window opens, how
// many lines it has, and the id and the English and Japanese name of the item
// on each line.
//
// A menu opened names its items again in the language of the control file,
// so the last language used wins. Menus 108, 116, 117 and 118 are the four
// user-menu boxes: their lines live in the template windows 29, 28, 27 and
// 26, which the box's window copies when it opens.
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "settings/settings.h"
#include "store/store.h"

namespace menudefs {

struct MenuLine {
  int menu, line, id;
  const char* en;  // nullptr: an empty line
  const char* ja;
};

const MenuWin* FindMenu(int id) {
  for (const MenuWin& m : kMenuWins)
    if (m.id == id) return &m;
  return nullptr;
}

// The lines of all menus, menu by menu, from menus/menucommands.def.
const MenuLine kLines[] = {
#define MENU(menu, x, lines)
#define LINE(menu, line, id, kind, handler, en, ja) {menu, line, id, en, ja},
#define SAME(menu, line, id, en, ja) {menu, line, id, en, ja},
#define EMPTY(menu, line) {menu, line, ItemEmpty, nullptr, nullptr},
#define CMD(id, kind, handler)
#include "menus/menucommands.def"
#undef MENU
#undef LINE
#undef SAME
#undef EMPTY
#undef CMD
};

// The user-menu box of a menu id (0 to 3), or -1.
int UMenuBoxOf(int menu) {
  switch (menu) {
    case 108: return 0;
    case 116: return 1;
    case 117: return 2;
    case 118: return 3;
    default: return -1;
  }
}

void NameLine(const MenuLine& l) {
  if (!l.en) return;
  if (Language == 0) PutMenuName(l.id, l.en);
  else if (Language == 1) PutMenuName(l.id, l.ja);
}

}  // namespace menudefs

const char* MenuItemName(int id, int language) {
  using namespace menudefs;
  for (const MenuLine& l : kLines)
    if (l.id == id && l.en) return language == 1 ? l.ja : l.en;
  return nullptr;
}

void CopyMenuItemIds(int from, int to) {
  if (from < 0 || from >= NWin || to < 0 || to >= NWin) return;
  memcpy(WinItems[to], WinItems[from], sizeof WinItems[to]);
}

// The new window is drawn by GenWin before its lines are known; once they
// are written and named it is drawn again, so the menu shows its own items
// in the step that opened it.
void DefMenuItems(int menu) {
  using namespace menudefs;
  const MenuWin* m = FindMenu(menu);
  if (!m) return;
  int box = UMenuBoxOf(menu);
  if (box >= 0) {
    int tpl = UMenuWin[box];
    if (!WnOk(tpl)) return;
    const int closeId = 424 + box;
    if (WinItems[tpl][13] != closeId) {
      for (const MenuLine& l : kLines)
        if (l.menu == menu) WinItems[tpl][l.line] = l.id;
      WinLines[tpl] = m->lines;
    }
    for (const MenuLine& l : kLines)
      if (l.menu == menu) NameLine(l);
    int wn = GenWin(3, m->x, 0, 0, m->lines, 0);
    if (!wn) return;
    CopyMenuItemIds(tpl, wn);
    UMenuBoxWin[box] = wn;
    Draw1Win(wn);
    return;
  }
  int wn = GenWin(3, m->x, 0, 0, m->lines, 0);
  for (const MenuLine& l : kLines)
    if (l.menu == menu) NameLine(l);
  if (!wn) return;
  ClrMenuItemIds(wn);
  for (const MenuLine& l : kLines)
    if (l.menu == menu) WinItems[wn][l.line] = l.id;
  Draw1Win(wn);
}

// Boxes 2 to 4 get their fixed lines 10 to 13 at start, so their first ten
// lines stay free for user-menu items.
void IniUMenuTemplates() {
  static const int kTpl[3] = {28, 27, 26}, kClose[3] = {425, 426, 427};
  static const int kFixed[3] = {540, 541, 542};
  for (int k = 0; k < 3; k++) {
    int wn = kTpl[k];
    for (int i = 0; i < 10; i++) WinItems[wn][i] = ItemEmpty;
    WinItems[wn][13] = kClose[k];
    WinLines[wn] = 14;
    for (int i = 0; i < 3; i++) WinItems[wn][10 + i] = kFixed[i];
    if (Language == 0 || Language == 1) {
      PutMenuName(kClose[k], MenuItemName(kClose[k], Language));
      for (int f : kFixed) PutMenuName(f, MenuItemName(f, Language));
    }
  }
}

// ---------------------------------------------------------------------------
// User menus.
//
// Box b (1 to 4) keeps its lines in the template window UMenuWin[b - 1]
// (29, 28, 27, 26); line n of a box is template line n - 1, so there is no
// line 0. A line holds ItemEmpty (or 0), a menu item id, or a user-menu item
// id ItemUMenu + k, whose sentence is the 0-ended word list UMenuItems[k].
// Box 1 has the user lines 1 to 4, the other boxes 1 to 10. The ten save
// slots keep the items, the first 14 template lines and the line counts.

int32_t UMPreId = 0;
int32_t UMenuWin[4];
int32_t UMenuItems[NUMenuItems][UMenuItemLen];
int32_t UMenuItemWord[NUMenuItems];
int32_t UMenuNextLine = 1;
int32_t UMenuBox4Cleared = 0;

namespace menudefs {

// The ten save slots: the items, the lines of the four boxes and their
// sizes, each a table of its own, as the scene snapshot carries them.
int32_t UMenuSvItems[NUMenuSaves][NUMenuItems][UMenuItemLen];
int32_t UMenuSvLines[NUMenuSaves][4][UMBoxLines];
int32_t UMenuSvCount[NUMenuSaves][4];
const int kUMenuBound =
    SnapBind(SnapUMenuItems, UMenuItems, SnapU32, NUMenuItems * UMenuItemLen) +
    SnapBind(SnapUMenuItemWord, UMenuItemWord, SnapU32, NUMenuItems) +
    SnapBind(SnapUMenuSvItems, UMenuSvItems, SnapU32, NUMenuSaves * NUMenuItems * UMenuItemLen) +
    SnapBind(SnapUMenuSvLines, UMenuSvLines, SnapU32, NUMenuSaves * 4 * UMBoxLines) +
    SnapBind(SnapUMenuSvCount, UMenuSvCount, SnapU32, NUMenuSaves * 4);

// An "Er" report: the screen, the trace and the error report.
void UMenuErr(const char* fmt, long n) {
  char m[96];
  snprintf(m, sizeof m, fmt, n);
  PrnMsg(m);
  TraceLabelNumber(m, (double)n);
  ReportError(0);
}

// A "Wr" report: the trace, and the screen at (80, 180).
void UMenuWarn(const char* fmt, long n) {
  char m[96];
  snprintf(m, sizeof m, fmt, n);
  TraceLabelNumber(m, (double)n);
  PrnTextXY(80, 180, m);
}

bool SlotHoldsAnything(int slot) {
  for (const auto& item : UMenuSvItems[slot])
    for (int32_t w : item)
      if (w != 0) return true;
  for (const auto& box : UMenuSvLines[slot])
    for (int32_t l : box)
      if (l != 0 && l != ItemEmpty) return true;
  return false;
}

}  // namespace menudefs

int GetUMid(int box, int line) {
  long k = ((long)box - 1) * UMBoxLines + line - 1;
  if (k >= NUMenuItems) {
    menudefs::UMenuErr("ErGetUMid.BigWn=%ld", k);
    return 0;
  }
  return k < 0 ? 0 : (int)k;
}

int GetUMenuWin(int box) {
  if (box < 1 || box > 4) return 0;
  int wn = UMenuWin[box - 1];
  return WnOk(wn) ? wn : 0;
}

int IfUMenu4Id(int id) { return id >= ItemUMenu + 42 && id <= ItemUMenu + 55 ? 1 : 0; }

void GiveUsrMenuPrompt(int box, int line) {
  if (UMPreId == 0) {
    ShowInMsgWin("GiveUsrMenu>NoInput Pre:MenuRightClick,SIWHelpButnLeftClick");
    return;
  }
  if (UMPreId > 1000) GivUMenu(1, UMPreId, 1, box, line);
  else GivUMenu(0, UMPreId, 1, box, line);
}

int RN2UStr(uint32_t word, int k) {
  if (k < 0 || k >= NUMenuItems) {
    menudefs::UMenuErr("ErRN2UStr.idum=%ld", k);
    return 0;
  }
  UL n = Otq3ToiAnsAry(word, WordCode("cRefSeq"));
  VLinkSw = ALinkSw = 1;
  const UL stop = WordCode(":=");
  int i = 0;
  for (UL j = 0; j < n && j < NIANSARY && i < 98; j++) {
    if (iAnsAry[j] == 0 || iAnsAry[j] == stop) break;
    UMenuItems[k][i++] = (int32_t)iAnsAry[j];
  }
  for (; i < UMenuItemLen; i++) UMenuItems[k][i] = 0;
  return 1;
}

int GivUMenu(int kind, int value, int insert, int box, int line) {
  using namespace menudefs;
  ShowInMsgWin("AtnGivUMenu.Sw1=3,4");
  if ((kind == 3 || kind == 4) && UMPreId >= 1 && UMPreId <= 3999) {
    value = UMPreId;
    insert = 1;
    box = 1;
    if (kind == 3) {
      line = UMenuNextLine;
      UMenuNextLine = UMenuNextLine + 1 > 4 ? 4 : UMenuNextLine + 1;
    } else {
      UMenuNextLine = line + 1 > 4 ? 4 : line + 1;
    }
    kind = 0;
    UMPreId = 0;
  }
  auto refuse = [](void (*say)(const char*, long), const char* fmt, long n) {
    say(fmt, n);
    UMPreId = 0;
    return 0;
  };
  if (box == 1 && line >= 5) return refuse(UMenuWarn, "WrUMenuBox1TooBigLineNumThan5.Line=%ld", line);
  if (line >= 13) return refuse(UMenuWarn, "WrUMenuTooBigLineNumThan13.Line=%ld", line);
  const int tpl = GetUMenuWin(box);
  if (tpl == 0) return refuse(UMenuErr, "ErGvUMenuWinNotActive=%ld", box);
  if (line >= 11) return refuse(UMenuErr, "ErGvUMenuNL=%ld", line);
  // Line n is template line n - 1: a line below 1 has no place in the box.
  if (line < 1) return refuse(UMenuErr, "ErGvUMenuLine0.Line=%ld", line);
  if (kind >= 3 || kind < 0) return refuse(UMenuErr, "ErGvUMenuSw1=%ld", kind);
  if (insert >= 2 || insert < 0) return refuse(UMenuErr, "ErGvUMenuSw2=%ld", insert);
  int32_t* lines = WinItems[tpl];
  if (insert == 0) {
    const int last = box == 1 ? 4 : 13;
    for (int i = last - 1; i >= 1; i--) lines[i] = lines[i - 1];
  }
  if (kind == 2) {
    UMPreId = 0;
    NotYetAvailable("SentenceWindow", 0);
    return 0;
  }
  if (kind == 1) {
    int k = GetUMid(box, line);
    if (k >= NUMenuItems) return refuse(UMenuErr, "ErGvUMenu.idUM=%ld", k);
    RN2UStr((uint32_t)value, k);
    lines[line - 1] = ItemUMenu + k;
    UMenuItemWord[k] = value;
    ShowInMsgWin("CloseUserMenu&RedrawUserMenu.101");
  } else {
    lines[line - 1] = value;
    ShowInMsgWin("NeedClose&RedrawUserMenu.");
  }
  UMPreId = 0;
  return 1;
}

void WrtUMItem(int id) {
  if (id < ItemUMenu) {
    char m[48];
    snprintf(m, sizeof m, "ErWrtUMItem.id=%ld", (long)id);
    PrnText(m);
    return;
  }
  int k = id - ItemUMenu;
  if (k >= NUMenuItems) return;
  PrnWordByCode((UL)UMenuItems[k][0]);
}

int ClearUMenu(int box) {
  using namespace menudefs;
  const int tpl = GetUMenuWin(box);
  if (tpl == 0) {
    UMenuWarn("WrClearUMenu.BcseNotDispUserMenu.RemainUserMenuBox.nb=%ld", box);
    return 0;
  }
  for (int i = 0; i < NWinItems; i++) {
    int id = WinItems[tpl][i];
    if (id >= ItemUMenu && id != ItemEmpty) {
      if (id - ItemUMenu < NUMenuItems) memset(UMenuItems[id - ItemUMenu], 0, sizeof UMenuItems[0]);
      else UMenuErr("ErClearUMenu.id=%ld", id);
    }
    WinItems[tpl][i] = ItemEmpty;
  }
  if (box == 4) UMenuBox4Cleared = 1;
  return 1;
}

int ClearAllUMenu() {
  for (int b = 1; b <= 4; b++)
    if (!ClearUMenu(b)) break;
  memset(UMenuItems, 0, sizeof UMenuItems);
  return 0;
}

int SaveUMenu(int slot) {
  if (slot < 0 || slot >= NUMenuSaves) return 0;
  return menudefs::SlotHoldsAnything(slot) ? 1 : 0;
}

int SaveUMenuChk(int slot) {
  using namespace menudefs;
  if (slot < 0 || slot >= NUMenuSaves) {
    PrnLabelNum("ErSaveUserMenueBigSavingNum=", slot);
    return 0;
  }
  if (SaveUMenu(slot)) {
    PrnLabelNum("ErNeedDoDelUMenuSave.sn=", slot);
    return 0;
  }
  memcpy(UMenuSvItems[slot], UMenuItems, sizeof UMenuItems);
  for (int b = 1; b <= 4; b++) {
    int tpl = GetUMenuWin(b);
    if (tpl == 0) {
      UMenuWarn("WrSaveUMenu.BcseNotDispUserMenu.NotSavedUserMenuBox.nb=%ld", b);
      continue;
    }
    memcpy(UMenuSvLines[slot][b - 1], WinItems[tpl], sizeof UMenuSvLines[0][0]);
    UMenuSvCount[slot][b - 1] = WinLines[tpl];
  }
  return 1;
}

int RestoreUMenu(int slot) {
  using namespace menudefs;
  if (slot < 0 || slot >= NUMenuSaves) {
    PrnLabelNum("ErLoadUserMenueBigSavingNum.sn=", slot);
    return 0;
  }
  memcpy(UMenuItems, UMenuSvItems[slot], sizeof UMenuItems);
  for (int b = 1; b <= 4; b++) {
    int tpl = GetUMenuWin(b);
    if (tpl == 0) {
      UMenuWarn("WrRestoreUMenu.BcseNotDispUserMenu.NotRestoredUserMenuBox.nb=%ld", b);
      continue;
    }
    memcpy(WinItems[tpl], UMenuSvLines[slot][b - 1], sizeof UMenuSvLines[0][0]);
    WinLines[tpl] = UMenuSvCount[slot][b - 1];
  }
  return 1;
}

// Slot 0 can be saved once but never emptied.
int DelUMenu(int slot) {
  using namespace menudefs;
  if (slot <= 0 || slot >= NUMenuSaves) {
    PrnLabelNum("ErDelUMenu.SaveNum=", slot);
    return 0;
  }
  memset(UMenuSvItems[slot], 0, sizeof UMenuSvItems[slot]);
  memset(UMenuSvLines[slot], 0, sizeof UMenuSvLines[slot]);
  memset(UMenuSvCount[slot], 0, sizeof UMenuSvCount[slot]);
  return 1;
}

void ClearUMenuSaves() {
  using namespace menudefs;
  memset(UMenuSvItems, 0, sizeof UMenuSvItems);
  memset(UMenuSvLines, 0, sizeof UMenuSvLines);
  memset(UMenuSvCount, 0, sizeof UMenuSvCount);
}

// The sentence window that runs an item's sentence is not built yet: a
// valid item says so and nothing is run.
int DoUMenuReph(int id) {
  if (id == 0 || id == ItemEmpty || id < ItemUMenu) return 0;
  int k = id - ItemUMenu;
  if (k >= NUMenuItems) {
    menudefs::UMenuErr("ErDoUMenuReph.Big.idUM=%ld", k);
    return 0;
  }
  if (UMenuItems[k][0] == 0) return 0;
  NotYetAvailable("SentenceWindow", id);
  return 0;
}
