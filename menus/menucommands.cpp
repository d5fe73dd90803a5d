// The check of the menu-command list (menus/menucommands.def): the build
// stops when the menus, the routing and the list disagree.
#include "menus/menus.h"

static_assert(CheckMenuList(kMenuCmds, kMenuWins) != MenuListFault::GivenTwice,
              "menucommands.def: a number is given twice, or SAME before its LINE");
static_assert(CheckMenuList(kMenuCmds, kMenuWins) != MenuListFault::OpenNoMenu,
              "menucommands.def: an Open number without its MENU");
static_assert(CheckMenuList(kMenuCmds, kMenuWins) != MenuListFault::MenuNoOpen,
              "menucommands.def: a MENU that no Open number opens");
static_assert(CheckMenuList(kMenuCmds, kMenuWins) != MenuListFault::CloseCount,
              "menucommands.def: a menu without exactly one Close line");
static_assert(CheckMenuList(kMenuCmds, kMenuWins) != MenuListFault::CloseNoLine,
              "menucommands.def: a Close number on no menu line");
static_assert(CheckMenuList(kMenuCmds, kMenuWins) == MenuListFault::None,
              "menucommands.def: a line outside its menu, or two on one line");
