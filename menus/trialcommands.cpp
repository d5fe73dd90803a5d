// The small named commands around the trials: a pause, a numbered
// explanation, the empty trial and the tree operation. The numbers are read
// by the number reader (a number register word, "$a" or a number variable,
// which the reader consumes).
#include <cmath>

#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "store/store.h"

namespace trialcommands {

// The number of the argument rounded, held to what a pause can take; 0 when
// the argument gives no number.
int RoundedArg(uint32_t w, const char* refusal, int32_t* n) {
  if (!GetABCNum(w)) {
    TraceNewLine();
    PrnLabelNum(refusal, 0);
    return 0;
  }
  *n = RoundedIndex(ABCNum);
  return 1;
}

}  // namespace trialcommands

double cFuncTimer() {
  int32_t n = 0;
  if (!trialcommands::RoundedArg(CFuncArgs[1], "ErCFuncTimerNoArg ", &n)) return 0.0;
  if (n > 0) Delay((unsigned)n);
  return 1.0;
}

double cFuncExplane() {
  int32_t n = 0;
  if (!trialcommands::RoundedArg(CFuncArgs[1], "ErCFuncExplaneNoArg ", &n)) return 0.0;
  GetExplane(n);
  return 1.0;
}

double cDoTrial() { return 1.0; }

double cDoTreeOpe() {
  DoVerbByName("ncMultiProcA08");
  return 1.0;
}
