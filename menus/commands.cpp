// The number of the next automatic block name and the scroll boards' keys.
//
// The scroll boards are not built yet; their key entry says so in the current
// message window, and their command names draw nothing.
#include "menus/menus.h"

#include <cstdio>

#include "screen/screen.h"

int32_t iNextNewBlkNameNth = 1;

void SBKeyAc(int, int board) { NotYetAvailable("ScrollBoard", board); }
void SBComndName(int, int) {}
