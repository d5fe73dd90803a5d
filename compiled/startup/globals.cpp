// The statics of the TLan globals and their rows in the variable exchange.
// Every global starts at 0.0 until a start-up word or the exchange sets it.
#include "compiled/startup/globals.h"

#define G(code) double g##code = 0.0;
#include "compiled/startup/globals.def"
#undef G

namespace globals {
const VarexRow kGlobalRows[] = {
#define G(code) {&g##code, code},
#include "compiled/startup/globals.def"
#undef G
};
// The exchange's table is plain data, zero before any initialiser runs, so
// the rows can be added from here whatever the order of start-up.
[[maybe_unused]] const int kGlobalRowsAdded =
    AddVarexRows(kGlobalRows, sizeof kGlobalRows / sizeof kGlobalRows[0]);
}  // namespace globals
