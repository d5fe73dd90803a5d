// Built-in primitives 228 to 233: running verbs and sentences from TLan code.
//
// 228 makes a ring a temporary verb, 229 runs such a ring and deletes it, 231
// runs a sentence ring, 232 and 233 run the sentence "a b dvd12" ("dvd13").
// Each nested run is a process of its own that the running stack waits for,
// and leaves the current stack (ovel) and program (oPVc) as it found them;
// after 229 and 231 the loop goes on at the value cell after the statement.
#include "tlan/primitives/primitives.h"

namespace runs {

// Keeps ovel and oPVc around a nested run.
struct KeepRunRegs {
  UL vel = ovel, pvc = oPVc;
  ~KeepRunRegs() {
    ovel = vel;
    oPVc = pvc;
  }
};

}  // namespace runs

void PvMakeTempVerb(const PrimCall&) {
  MakeTempVerb(ArgC(0), ArgC(1));
  SetCode(0);
}

void PvRunVerbNested(const PrimCall& call) {
  {
    runs::KeepRunRegs keep;
    SetCode(RunVerbRing(ArgC(0)));
  }
  NextStmtReg = NextVal(call.cell, oPVc);
}

void PvTraceTz(const PrimCall&) {
  TraceLabelNumber("ltest.tz=", (double)tz);
  TraceLabelNumber("ltest.tzmx=", (double)tzmx);
}

void PvRunTLanVerb(const PrimCall& call) {
  {
    runs::KeepRunRegs keep;
    SetCode((UL)RunTLanVerb(ArgC(0)));
  }
  NextStmtReg = NextVal(call.cell, oPVc);
}

void PvRunDvd12(const PrimCall& call) {
  runs::KeepRunRegs keep;
  SetCode(RunDvd12(ArgC(0), ArgC(1), call.cell, oPVc));
}

void PvRunDvd13(const PrimCall& call) {
  runs::KeepRunRegs keep;
  SetCode(RunDvd13(ArgC(0), ArgC(1), call.cell, oPVc));
}
