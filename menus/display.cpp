// Display switches and the scroll-board state.
#include "menus/menus.h"

int ScrollWin = 0, ScrollBoard = 0, ScrollOpen = 0;

void IniDispSws() {}
