// The check of the menu-command list, tried on small lists: each fault it
// names is caught, among them a menu that nothing opens and a CloseMenu line
// that closes nothing, and the real list has none.
#include <gtest/gtest.h>

#include <vector>

#include "menus/menus.h"

namespace menucommands_test {

constexpr MenuWin kWins[] = {{0, 0, 2}, {155, 56, 2}};

// Menu 0 opens menu 155, whose lines run a key menu and close it.
std::vector<MenuCmd> Whole() {
  return {{155, 0, 0, MenuKind::Open, false},
          {9, 0, 1, MenuKind::Key, false},
          {400, 155, 0, MenuKind::Key, false},
          {404, 155, 1, MenuKind::Close, false}};
}

TEST(MenuCommands, TheCheckFindsEachFaultOfASmallList) {
  struct Case {
    const char* what;
    void (*spoil)(std::vector<MenuCmd>&);
    MenuListFault want;
  };
  const Case cases[] = {
      {"whole", [](std::vector<MenuCmd>&) {}, MenuListFault::None},
      {"the CloseMenu line does nothing", [](std::vector<MenuCmd>& c) { c[3].kind = MenuKind::None; },
       MenuListFault::CloseCount},
      {"a second CloseMenu line",
       [](std::vector<MenuCmd>& c) { c[2].kind = MenuKind::Close; }, MenuListFault::CloseCount},
      {"the menu's number opens nothing", [](std::vector<MenuCmd>& c) { c[0].kind = MenuKind::Now; },
       MenuListFault::MenuNoOpen},
      {"a number opens a menu that is not there",
       [](std::vector<MenuCmd>& c) { c.push_back({118, -1, -1, MenuKind::Open, false}); },
       MenuListFault::OpenNoMenu},
      {"a Close number on no line",
       [](std::vector<MenuCmd>& c) { c.push_back({426, -1, -1, MenuKind::Close, false}); },
       MenuListFault::CloseNoLine},
      {"a number given twice",
       [](std::vector<MenuCmd>& c) { c.push_back({400, -1, -1, MenuKind::Key, false}); },
       MenuListFault::GivenTwice},
      {"a further line before the number's own",
       [](std::vector<MenuCmd>& c) { c[1] = {400, 0, 1, MenuKind::None, true}; },
       MenuListFault::GivenTwice},
      {"a line past the menu's end", [](std::vector<MenuCmd>& c) { c[2].line = 2; },
       MenuListFault::LineOutside},
      {"two numbers on one line", [](std::vector<MenuCmd>& c) { c[1].line = 0; },
       MenuListFault::LineOutside},
  };
  for (const Case& k : cases) {
    std::vector<MenuCmd> cmds = Whole();
    k.spoil(cmds);
    EXPECT_EQ(CheckMenuList(cmds, kWins), k.want) << k.what;
  }
}

TEST(MenuCommands, TheListHasNoFaultAndSettlesTheMenusWithoutAnOpeningLine) {
  EXPECT_EQ(CheckMenuList(kMenuCmds, kMenuWins), MenuListFault::None);
  // 118 and 155 open their menus though no line shows them; 404 closes 155
  EXPECT_EQ(MenuKindOf(118), MenuKind::Open);
  EXPECT_EQ(MenuKindOf(155), MenuKind::Open);
  EXPECT_EQ(MenuKindOf(404), MenuKind::Close);
  EXPECT_FALSE(OnMenuLine(118));
  EXPECT_TRUE(OnMenuLine(404));
  // a number the list does not hold does nothing
  EXPECT_EQ(FindMenuCmd(699), nullptr);
  EXPECT_EQ(MenuKindOf(699), MenuKind::None);
}

}  // namespace menucommands_test
