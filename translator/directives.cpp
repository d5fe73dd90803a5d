// What the TLan reader asks of the translator: its switch, its output files,
// the copies of the generated files and the hand-over of a program.
//
// Until the translator writes files these keep the switch and the modes and
// otherwise leave everything as it is; each hand-over is noted in the trace.
#include "translator/translator.h"

#include "store/store.h"

UL TrSwitch = 0;
UL AsmVerbNamesMode = 0;

void OpenTranslatorFiles() { TraceNotYetAvailable("Tr.OpenFiles", 0); }
void CloseTranslatorFiles() { TraceNotYetAvailable("Tr.CloseFiles", 0); }
void ClearTrOut() {}
void TranslateFunctionEntry(UL verb) { TraceNotYetAvailable("Tr.Translate", verb); }
void CopyFileFT() { TraceNotYetAvailable("Tr.CopyFileFT", 0); }
void oCopyFile(UL from, UL to) { TraceNotYetAvailable("Tr.CopyFile", from * 100 + to); }
void oSaveTrOut(UL n) { TraceNotYetAvailable("Tr.SaveTrOut", n); }
void oLoadTrOut(UL n) { TraceNotYetAvailable("Tr.LoadTrOut", n); }
void PutTrVerbNames() {}
