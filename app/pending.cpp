// Parts of the shell not built yet: the first-screen demonstration with its
// sequences and the one-key linked actions. The demonstration of run mode 4
// says that it is not yet available.
#include "app/app.h"
#include "menus/menus.h"

int32_t DemoSeqSw = 0;

void FirstScreenDemo() { NotYetAvailable("FirstScreenDemo", RunMode); }
void DemoSequence() { DemoSeqSw = 0; }
void IniLinkedActions() {}
