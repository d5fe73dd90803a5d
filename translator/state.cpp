// The translator's registers, which the base initialisation and the database
// loads reset.
#include "translator/generation.h"

UL TrErrCount = 0;
UL MultiFileMode[3] = {0, 0, 0};
UL TrStaticCount[2] = {0, 0};

void ResetTranslator() {
  for (int b = 0; b < TextBufferCount; b++) BufClear(b);
  BufOverflow = false;
  TrStaticCount[0] = 0;
  TrStaticCount[1] = 0;
  TrSwitch = 0;
}

void ResetTranslatorModes() {
  MultiFileMode[0] = MultiFileMode[1] = MultiFileMode[2] = 0;
  TrErrCount = 0;
  AsmVerbNamesMode = 0;
}

namespace state {

void SetStaticCount(UL count) {
  TrStaticCount[0] = count;
  TrStaticCount[1] = count;
}

}  // namespace state

void HookTranslatorResets() {
  StoreResetHooks[RsTranslator] = ResetTranslator;
  StoreResetHooks[RsTranslatorModes] = ResetTranslatorModes;
  StaticCountHook = state::SetStaticCount;
  CompiledWordHook = sJumpAndDoSF;
}

namespace state {

const bool kResetsHooked = (HookTranslatorResets(), true);

}  // namespace state
