// The sentence file and the code file as the menus and the named commands
// run them, and what the rephraser's actions reach of the named commands.
//
// The sentence file runs its sentences through the rephraser and then draws
// every window again. The code file "JTlanCodes.txt" runs once in a run of
// the program: the rule file is read again first (its rules serve while the
// code file is read), then the reader reads it in two passes; a second try
// says so and runs nothing.
#include <cstdio>

#include "app/app.h"
#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace sentencefiles {

// A named command run for a rephrased sentence: its kind, c-name and
// arguments go into the call slots, then to the dispatcher.
double RunNamedCommand(UL kind, UL name, const UL* args, int n) {
  CFuncType = kind;
  CFuncName = name;
  for (int i = 1; i < 10; i++) CFuncArgs[i] = i - 1 < n ? args[i - 1] : 0;
  return CFuncDispatch();
}

}  // namespace sentencefiles

void HookSentenceCommands() {
  using namespace sentencefiles;
  RephCommandHook = RunNamedCommand;
  RephArgHook = [](UL w) -> UL { return GetArgByCode(w); };
  RephNumVarHook = [](double x) -> UL { return MkVarStrPutDNum(x); };
}

namespace sentencefiles {

const bool kSentenceHooked = (HookSentenceCommands(), true);

void ShowInFirstText(const char* text) {
  AddWnTxt(iWn1stTx, text);
  ShwT(iWn1stTx);
}

}  // namespace sentencefiles

void iDoInterpreterFile() {
  using namespace sentencefiles;
  if (TlanCodesDone == 1) {
    PutAttnMsg(140, 100, "JTlanCodes.txt-CanNotBeExecutedTwiceInOneSession.");
    Delay(80000);
    return;
  }
  ClrRfrs();
  ReadRephraserFile();
  CodeFileMode = 1;
  ReadPass = 1;
  if (iReadFW() == 1) {
    ShowInFirstText("Pass1Fin");
    ReadPass = 2;
    iReadFW();
    ShowInFirstText(" DoCodeFile.Fin(Interpreter)");
    CodeFileMode = 0;
  } else {
    ReadPass = 2;
  }
  TlanCodesDone = 1;
  RedrawAllWindows();
}

void RunSentenceFile(int) {
  iDoSIWsFile();
  RedrawAllWindows();
}

double cDoSenFile() {
  RunSentenceFile(0);
  return 1.0;
}

double cDoCodeFile() {
  iDoInterpreterFile();
  return 1.0;
}
