// Start-up of the TLan system. Until the reader is built this only says so on
// the screen and in the trace.
#include "tlan/tlan.h"

#include "screen/screen.h"

void StartTLanSystem() {
  SetPrnXY(0, 0);
  PrnText("TLanSystemNotYetAvailable ");
  PrnLabelNum("StartTLanSystem.NotYetAvailable ", 0);
}
