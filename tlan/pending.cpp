// Services of the reader and the interpreter that the window system calls
// before they are built. Until then the store answers no query: no values.
#include "tlan/tlan.h"

#include "menus/menus.h"

unsigned Otq3ToiAnsAry(unsigned, unsigned) {
  AnsArray[1] = 0;
  return 0;
}

double RunTLanVerb(unsigned ring) {
  NotYetAvailable("TLanVerb", (long)ring);
  return 0.0;
}
