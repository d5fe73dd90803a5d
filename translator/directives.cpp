// What the TLan reader asks of the translator: its switch, its output files,
// the copies of the generated files and the hand-over of a program.
//
// Until the translator writes files these keep the switch and the modes and
// otherwise leave everything as it is; each hand-over is noted in the trace.
#include "translator/translator.h"

#include "store/store.h"

UL TrSwitch = 0;
UL AsmVerbNamesMode = 0;

void OpenTranslatorFiles() { TraceLabelNumber("Tr.OpenFiles.NotYetAvailable", 0); }
void CloseTranslatorFiles() { TraceLabelNumber("Tr.CloseFiles.NotYetAvailable", 0); }
void ClearTrOut() {}
void TranslateFunctionEntry(UL verb) { TraceLabelNumber("Tr.Translate.NotYetAvailable", verb); }
void CopyFileFT() { TraceLabelNumber("Tr.CopyFileFT.NotYetAvailable", 0); }
void oCopyFile(UL from, UL to) { TraceLabelNumber("Tr.CopyFile.NotYetAvailable", from * 100 + to); }
void oSaveTrOut(UL n) { TraceLabelNumber("Tr.SaveTrOut.NotYetAvailable", n); }
void oLoadTrOut(UL n) { TraceLabelNumber("Tr.LoadTrOut.NotYetAvailable", n); }
void PutTrVerbNames() {}
