// Built-in primitives 228 to 233: running verbs and sentences from TLan code.
//
// 228 makes a ring a temporary verb, 229 runs such a ring and deletes it, 231
// runs a sentence ring, 232 and 233 run the sentence "a b dvd12" ("dvd13").
// Each nested run is a process of its own that the running stack waits for;
// the executor keeps ovel and oPVc around 229 and 231 to 233 and sends the
// loop on after the statement for 229 and 231.
#include "tlan/primitives/primitives.h"

int RunVerbPrimitive(UL prim, UL cell, UL ring) {
  if (prim < 228 || prim > 233) return 0;
  FetchArgs(ring);
  UL a = ArgC(0), b = ArgC(1);
  switch (prim) {
    case 228:
      MakeTempVerb(a, b);
      SetCode(0);
      break;
    case 229: SetCode(RunVerbRing(a)); break;
    case 230:
      TraceLabelNumber("ltest.tz=", (double)tz);
      TraceLabelNumber("ltest.tzmx=", (double)tzmx);
      break;
    case 231: SetCode((UL)RunTLanVerb(a)); break;
    case 232: SetCode(RunDvd12(a, b, cell, oPVc)); break;
    case 233: SetCode(RunDvd13(a, b, cell, oPVc)); break;
  }
  return 1;
}
