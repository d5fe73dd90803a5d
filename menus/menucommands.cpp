// The checks of the menu-command list (menus/menucommands.def): the build
// stops when the menus, the routing and the list disagree.
#include "menus/menus.h"

namespace menucommands {

constexpr bool HasMenu(int id) {
  for (const MenuWin& w : kMenuWins)
    if (w.id == id) return true;
  return false;
}

// Every number has one row that gives its command, and a SAME row repeats a
// number that such a row gave on a line before it.
constexpr bool EachNumberOnce() {
  constexpr int n = sizeof kMenuCmds / sizeof kMenuCmds[0];
  for (int i = 0; i < n; i++) {
    int given = 0;
    for (int j = 0; j < n; j++)
      if (kMenuCmds[j].id == kMenuCmds[i].id && !kMenuCmds[j].same) {
        given++;
        if (kMenuCmds[i].same && j > i) return false;
      }
    if (given != 1) return false;
  }
  return true;
}

// The numbers that open a menu are the menus (but the main menu 0, which the
// upper bar opens).
constexpr bool OpensAreMenus() {
  for (const MenuCmd& c : kMenuCmds)
    if (c.kind == MenuKind::Open && !HasMenu(c.id)) return false;
  for (const MenuWin& w : kMenuWins)
    if (w.id != 0 && MenuKindOf(w.id) != MenuKind::Open) return false;
  return true;
}

// Every menu but 0 has exactly one Close line, and a Close number stands on
// a menu line.
constexpr bool OneCloseAMenu() {
  for (const MenuCmd& c : kMenuCmds)
    if (c.kind == MenuKind::Close && c.menu < 0) return false;
  for (const MenuWin& w : kMenuWins) {
    int closes = 0;
    for (const MenuCmd& c : kMenuCmds)
      if (c.menu == w.id && c.kind == MenuKind::Close) closes++;
    if (closes != (w.id == 0 ? 0 : 1)) return false;
  }
  return true;
}

// Lines lie within their menu, each line of a menu once.
constexpr bool LinesFit() {
  for (const MenuCmd& c : kMenuCmds) {
    if (c.menu < 0) continue;
    int lines = -1;
    for (const MenuWin& w : kMenuWins)
      if (w.id == c.menu) lines = w.lines;
    if (c.line < 0 || c.line >= lines) return false;
    for (const MenuCmd& d : kMenuCmds)
      if (&d != &c && d.menu == c.menu && d.line == c.line) return false;
  }
  return true;
}

}  // namespace menucommands

static_assert(menucommands::EachNumberOnce(), "menucommands.def: a number is given twice, or SAME before its LINE");
static_assert(menucommands::OpensAreMenus(), "menucommands.def: an Open number without its MENU, or a MENU nothing opens");
static_assert(menucommands::OneCloseAMenu(), "menucommands.def: a menu without exactly one Close line");
static_assert(menucommands::LinesFit(), "menucommands.def: a line outside its menu, or two on one line");
