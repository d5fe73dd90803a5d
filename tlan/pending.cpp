// Services of the interpreter that the window system calls before they are
// built.
#include "tlan/tlan.h"

#include "menus/menus.h"

double RunTLanVerb(unsigned ring) {
  NotYetAvailable("TLanVerb", (long)ring);
  return 0.0;
}
