// The registers of the commands. Until the register tables are built, the
// clears have nothing to clear.
#include "menus/menus.h"

void ClrFaceDefs() {}
void ClrPoiDefs2() {}
void ClrLinkDefs() {}
void ClrBlkDefs() {}
void ClrVarDefs() {}
