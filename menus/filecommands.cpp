// The block and robot file commands: a block or a whole robot of the scene
// into the block files ("JAxis.b" and "JAction.b"), back into the scene, and
// out of the block files. The commands check their arguments and choose the
// numbers and names; the file work itself is done by TLan verbs of the
// library (run by name with their argument words) and by the readers and
// copiers of the block files, which replace a file only through its twin.
//
// A block in the block files has its own number there (below 197), which its
// candidate name carries as "cBlkNum"; a robot is kept under an action code
// of 3 or more (2 is the code of a block's own records, 1 matches any code).
// An argument still holding its sentence template's placeholder stops the
// command. Number arguments are number variables, truncated toward zero.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "geometry/geometry.h"
#include "menus/cfuncs.h"
#include "menus/commandsteps.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

// Kept here until the sentence window is built: the candidate-block switch
// and the menu command routed through the sentence window.
int iCandBlkOn = 0;
int32_t SIWMenuCmd = 0;

namespace filecommands {

constexpr int32_t kFileBlkLimit = 197;

bool Is(uint32_t w, const char* word) { return w == WordCode(word); }

// A number argument truncated toward zero and held to 32 bits; 0 when it is
// no number variable.
int TruncArg(uint32_t w, double* x) {
  double v;
  if (!ArgNum(w, &v)) return 0;
  v = std::trunc(v);
  *x = !std::isfinite(v) ? 0.0 : v > 2147483647.0 ? 2147483647.0 : v < -2147483647.0 ? -2147483647.0 : v;
  return 1;
}

// The whole number of a truncated argument, held to 32 bits.
int32_t Whole(double x) { return x > 2147483647.0 ? 2147483647 : x < -2147483647.0 ? -2147483647 : (int32_t)x; }

void Say(const char* text) {
  PutWnTxt(0, text);
  ShwT(0);
}
void SayNum(const char* text, double n) {
  PutWnTxt(0, text);
  AddWnInt(0, (uint32_t)(int64_t)n);
  ShwT(0);
}

int32_t JointResult() {
  double r = iRetValForExeArFunc + 0.5;
  return std::isfinite(r) && std::fabs(r) < 2e9 ? (int32_t)r : 0;
}

// Runs a verb with the argument words and deletes the number variables
// among them (vars marks which) after it.
uint32_t RunAndDrop(const char* verb, uint32_t* args, int n, unsigned vars) {
  uint32_t r = RunVerbWithArgs(verb, args, n);
  for (int i = 0; i < n; i++)
    if ((vars >> i & 1) && args[i] != 0 && IfVar(args[i])) oValiDelRing(args[i]);
  return r;
}

// A new block name from the counter, which goes up by one.
uint32_t NewBlkName() {
  uint32_t name = NumToBlkName(1, (uint32_t)iNextNewBlkNameNth);
  iNextNewBlkNameNth++;
  return name;
}

void ReaderList(int32_t mode) {
  RbBlksToFile[0] = 0;
  rbBlkFileMode = mode;
}

}  // namespace filecommands

// The statements that make the name a candidate block again, written to the
// triple journal; the store itself does not change.
int RegTFBlkBlkN(uint32_t name, int with) {
  UL n = Otq3ToiAnsAry(name, WordCode("cBlkNum"));
  VLinkSw = ALinkSw = 1;
  double k = 0;
  if (n > 0 && ArgNum(QueryAnsAry[0], &k)) k = std::trunc(k);
  Progress("RegTFBlkBlkN.vBkNum=", k);
  RegTF(WordCode("cCandBlks"), WordCode("cCandElem"), (double)name);
  DelOATF(name, WordCode("cBlkNum"));
  RegTF(name, WordCode("cBlkNum"), k);
  UL holders = Otq1ToiAnsAry(WordCode("cBranch"), name);
  VLinkSw = ALinkSw = 1;
  UL t = holders > 0 ? QueryAnsAry[0] : 0;
  if (t != 0) {
    DelTF(t, WordCode("cBranch"), name);
    RegTF(t, WordCode("cBranch"), (double)name);
  }
  if (with == 1) {
    DelTF(WordCode("cBlk"), WordCode("cNames"), name);
    RegTF(WordCode("cBlk"), WordCode("cNames"), (double)name);
  }
  return 1;
}

int IfBlkWordHasFaces(uint32_t word) {
  int32_t b = BlkName2Num(word);
  return b == 0 ? 0 : IfBlkHasFace(b);
}

int IfRobotBlksExist(uint32_t base) {
  if (IfBlkWordHasFaces(base) == 1) return 1;
  UL n = Otq3ToiAnsAry(base, WordCode("cRobotElemBlks"));
  VLinkSw = ALinkSw = 1;
  UL blks[NAnsAry];
  memcpy(blks, QueryAnsAry, sizeof blks);
  for (UL i = 0; i < n && i < 100 && blks[i] != 0; i++)
    if (IfBlkWordHasFaces(blks[i]) == 1) return 1;
  return 0;
}

int32_t MaxBlkNumInFaces() {
  int32_t m = 0;
  for (int32_t f = 0; f < rbpfl && f < FaceMax; f++)
    if (rblay[f] > m) m = rblay[f];
  return m;
}

double cAddBlkToFile() {
  using namespace filecommands;
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2];
  iRetValForExeArFunc = 0;
  if (a1 == 0 || Is(a1, "$BlkName") || Is(a2, "$BiasNumInFile")) {
    Say("BadBlkName.CommandStop(AddBlkToFile)");
    return 0.0;
  }
  const uint32_t w = BlkNameOrNum(a1);
  double bias = 0;
  if (!TruncArg(a2, &bias)) {
    Say("Er.BadArg2(NotNum).");
    return 0.0;
  }
  const int32_t n = BlkName2Num(w);
  Progress("CFAdBlkToF.BlkNameJ=", w);
  if (CFuncTraceSw == 1) TraceWordByCode(w);
  Progress("CFAdBlkToF.Bias=", bias);
  Progress("CFAdBlkToF.BlkNumJ=", n);
  if (n == 0) {
    Say("Er.BlkNameHasNotBlkNum.");
    return 0.0;
  }
  if (Is(a1, "$BlkNameJ") || Is(a2, "$BiasNumF")) {
    Say("BadBlkName.CommandStop(AddBlkToFile)");
    return 0.0;
  }
  ReaderList(1);
  // The file number as an unsigned sum: a negative bias that goes below 0
  // gives a number far past the limit.
  const uint32_t F = (uint32_t)(int64_t)(n + (int64_t)bias);
  if ((int64_t)n + (int64_t)bias < 0 || F >= (uint32_t)kFileBlkLimit) {
    PutWnTxt(0, "NotAddToFile.overRBAXISM=");
    AddWnInt(0, 200);
    AddWnTxt(0, " BlkNumF=");
    AddWnInt(0, F);
    ShwT(0);
    return 0.0;
  }
  if (RAcF((int32_t)F, 2, 100000.0, 0, 0) == 1) {
    SayNum("BlkExistsInFile(JAction.b&JAxis.b).NotAdded.BlkNumF=", F);
    return 0.0;
  }
  uint32_t args[2] = {w, MkNumVar(F)};
  RunAndDrop("lcRegCandBlkAndAxisEtcToFile", args, 2, 2);
  const int32_t ok = JointResult();
  const uint32_t N = NewBlkName();
  uint32_t args2[2] = {MkNumVar((double)N), MkNumVar(F)};
  RunAndDrop("lcAddBlkFFAdditive", args2, 2, 3);
  Progress("CFAdBlkToF.vBlkNew=", N);
  Progress("BlkNumF=", F);
  RegTFBlkBlkN(N, 0);
  if (ok != 0) {
    PutWnTxt(0, "BlkWasAddedToFile(JAction.b&JAxis.b).BlkName&NumSoFar=");
    WrAdWTxtCd3(0, w);
    AddWnTxt(0, ",");
    AddWnInt(0, (uint32_t)n);
    AddWnTxt(0, " BlkName&NumInFile=");
    WrAdWTxtCd3(0, N);
    AddWnTxt(0, ",");
    AddWnInt(0, F);
    AddWnTxt(0, " BlkNumBias=");
    AddWnFloat(0, bias);
  } else {
    PutWnTxt(0, "BlkWasNotAddedToFile(JAction.b&JAxis.b).BlkNameJ=");
    WrAdWTxtCd3(0, w);
    AddWnTxt(0, ",BlkNumF=");
    AddWnInt(0, F);
  }
  ShwT(0);
  return 1.0;
}

double cLoadBlkFromFile() {
  using namespace filecommands;
  const uint32_t a1 = CFuncArgs[1];
  Progress("CFLdBlkFFTop", 0);
  iRetValForExeArFunc = 0;
  if (a1 == 0 || Is(a1, "$BlkNameInFile")) {
    Say("BadBlkName.CommandStop(LoadBlkFromFile)");
    return 0.0;
  }
  Progress("CFLdBlkFFb", 0);
  const int32_t F = BlkName2Num(a1);
  const uint32_t N = NewBlkName();
  if (N == 0) {
    NewTraceLine("ErLoadBlkFFNoNewBlkName", 0);
    return 0.0;
  }
  const int32_t b = rbblknum;
  if (b >= kFileBlkLimit) {
    NewTraceLine("ErLoadBlkFFBlkNumOvr", b);
    return 0.0;
  }
  Progress("CFLdBlkFrmF.BlkNameF=", a1);
  Progress("CFLdBlkFrmF.BlkNumF=", F);
  Progress("CFLdBlkFrmF.vBlkNew=", N);
  Progress("CFLdBlkFrmF.vBlkNewN=", b);
  Progress("CFLdBlkFrmF.iCandBlkOn=", iCandBlkOn);
  if (F <= 0 || F >= kFileBlkLimit) {
    PutWnTxt(0, "BlkWasNotLoadedFromFile(JAction.b&JAxis.b)2.BlkNumF=");
    AddWnInt(0, (uint32_t)F);
    AddWnTxt(0, ",BlkNumJ=");
    AddWnInt(0, (uint32_t)b);
    ShwT(0);
    return 0.0;
  }
  if (IfBlkHasFace(F)) {
    Say("BlkNumExist.CommandStop(36)(LoadBlkFF).YouNeedToDelBlkInDataBaseBfrhands.");
    return 0.0;
  }
  const int32_t f = rbpfl;
  if (f >= 1198) {
    PrnText("ErLoadBlkFromFile");
    return 0.0;
  }
  uint32_t args[3] = {MkNumVar(F), MkNumVar(f), MkNumVar(b)};
  if (args[0] == 0 || args[1] == 0 || args[2] == 0) {
    for (uint32_t v : args)
      if (v != 0) oValiDelRing(v);
    NewTraceLine("ErLoadBlkFl.Arg", 0);
    return 0.0;
  }
  const uint32_t r = RunAndDrop("lcRestoreBlkAndAxisEtcToTempAreaFromFile", args, 3, 7);
  const int32_t ok = JointResult();
  if (ok != 0 && iCandBlkOn == 1) {
    SayNum("CandBlk.BlkNumInFile=", F);
  } else if (ok != 0) {
    rbblknum = (int16_t)(b + 1);
    to = N, ta = WordCode("cBlkNum"), tv = MkNumVar(b);
    SetTrpLinkMode();
    StoreTriple();
    to = WordCode("cBlk"), ta = WordCode("cNames"), tv = N;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
    RedrawAllWindows();
    PutWnTxt(0, "BlkWasLoadedFromFile(JAction.b&JAxis.b).BlkNumInFile=");
    AddWnInt(0, (uint32_t)F);
    AddWnTxt(0, " BlkName=");
    WrAdWTxtCd3(0, N);
    AddWnTxt(0, " BlkNum=");
    AddWnInt(0, (uint32_t)b);
    ShwT(0);
  } else {
    PutWnTxt(0, "BlkWasNotLoadedFromFile(JAction.b&JAxis.b).BlkNameJ=");
    WrAdWTxtCd3(0, N);
    AddWnTxt(0, ",BlkNumF=");
    AddWnInt(0, (uint32_t)F);
    ShwT(0);
  }
  return (double)r;
}

double cDelBlkInFile() {
  using namespace filecommands;
  const uint32_t a1 = CFuncArgs[1];
  iRetValForExeArFunc = 0;
  if (a1 == 0 || Is(a1, "$BlkNameInFile")) {
    Say("BadBlkName.CommandStop(DelBlkInFile)");
    return 0.0;
  }
  const uint32_t w = BlkNameOrNum(a1);
  const int32_t F = BlkName2Num(w);
  if (F == 0) {
    Say("Er.BlkNameHasNotBlkNum.");
    return 0.0;
  }
  Progress("CFDelBlkInF.BlkNumF,NameF=", F);
  if (F >= 200 || F < 0) {
    SayNum("BlkWasNotDelFromFile(JAction.b&JAxis.b)2.BlkNumF=", F);
    return 0.0;
  }
  Progress("CFDelBlkInF.ActionCode=", 2);
  Progress("CFDelBlkInF.Time=", 100001);
  Progress("CFDelBlkInF.BlkNumF=", F);
  if (CFuncTraceSw == 1) NewTraceLine("WrErDelBlkFl.SkipContents", 0);
  // Each file is copied without the block's records into its twin, and the
  // twin takes the file's place only when the copy was made whole.
  ReaderList(2);
  RAcF(F, 2, 100001.0, 0, 0);
  jCopyFile(1);
  ReaderList(2);
  iRetValForExeArFunc = 0;
  RsAxF(F, 2, 0);
  const int32_t ok = JointResult();
  if (ok != 0) jCopyFile(2);
  Progress("CFDelBlkInF.lret=", ok);
  if (ok != 0) {
    to = WordCode("cCandBlks"), ta = WordCode("cCandElem"), tv = w;
    SetTrpLinkMode();
    tkw0();
    VLinkSw = ALinkSw = 1;
    PutWnTxt(0, "BlkWasDeletedInFile(JAction.b&JAxis.b).BlkNameF=");
  } else {
    PutWnTxt(0, "BlkWasNotDeletedInFile(JAction.b&JAxis.b).BlkNameF=");
  }
  WrAdWTxtCd3(0, w);
  AddWnTxt(0, ",BlkNumF=");
  AddWnInt(0, (uint32_t)F);
  ShwT(0);
  return 0.0;
}

// ---------------------------------------------------------------------------
// Robots: a base block and an action code of 3 or more.

namespace filecommands {

struct RobotCmd {
  const char* name;         // AddRobotToFile ...
  const char* placeholder;  // of argument 1
  const char* trace;        // Add, Load, Del
  const char* stopUnset;
  const char* verb;
  const char* done;
  const char* notDone;
};

const RobotCmd kAddRobot = {"AddRobotToFile", "$BaseBlkName", "Add",
                            "CommandStop37(AddRobotToFile).BadBlkName,OrActionCode=", "lcRegRobotToActionAxFile",
                            "RobotWasAddedToFile(JAction.b&JAxis.b).BaseName=",
                            "RobotWasNotAddedToFile(JAction.b&JAxis.b).BaseName="};
const RobotCmd kLoadRobot = {"LoadRobotFromFile", "$BaseName", "Load",
                             "CommandStop38(LoadRobotFromFile).BadBlkName,OrActionCode=",
                             "lcRestoreRobotToJoeAreaFromFile", "RobotWasLoadedFromFile(JAction.b&JAxis.b).BaseName=",
                             "RobotWasNotLoadedFromFile(JAction.b&JAxis.b).BaseName="};
const RobotCmd kDelRobot = {"DelRobotInFile", "$BaseName", "Del",
                            "CommandStop(DelRobotInFile).BadBlkName,OrActionCode=", "lcDelRobotInActionAxFile",
                            "RobotWasDeletedInFile(JAction.b&JAxis.b).BaseName=",
                            "RobotWasNotDeletedInFile(JAction.b&JAxis.b).BaseName="};

std::string Cat(const char* a, const char* b, const char* c = "") { return std::string(a) + b + c; }

void BadName(const RobotCmd& k) { Say(Cat("BadBlkName.CommandStop(", k.name, ")").c_str()); }

void RobotMessage(const char* text, uint32_t B, double c) {
  PutWnTxt(0, text);
  WrAdWTxtCd3(0, B);
  AddWnTxt(0, ",ActionCode=");
  AddWnFloat(0, c);
  ShwT(0);
}

double RobotCommand(const RobotCmd& k) {
  const uint32_t a1 = CFuncArgs[1], a2 = CFuncArgs[2];
  const bool del = &k == &kDelRobot, add = &k == &kAddRobot;
  iRetValForExeArFunc = 0;
  Progress(Cat(k.name, ".iSIWOnlyFuncid=").c_str(), SIWMenuCmd);
  double c = 0;
  const bool isNum = TruncArg(a2, &c) != 0;
  const uint32_t B = BlkNameOrNum(a1);
  const bool placeholder = a1 == 0 || Is(a1, k.placeholder) || Is(a2, "$ActionNum");
  if (del) {
    if (!isNum) {
      Say("Er.BadArg2(NotNum).");
      return 0.0;
    }
    if (placeholder || B == 0) {
      BadName(k);
      return 0.0;
    }
  } else {
    if (placeholder) {
      BadName(k);
      return 0.0;
    }
    if (!isNum) {
      Say("Er.BadArg2(NotNum).");
      return 0.0;
    }
    if (B == 0) {
      BadName(k);
      return 0.0;
    }
  }
  Progress(Cat(k.trace, "Robotfl.ActionCode=").c_str(), c);
  if (c == 0 || c == 1 || c == 2) {
    NewTraceLine(Cat("Er", k.trace, "RobotFl.AcCd=").c_str(), c);
    PutWnTxt(0, Cat("CommandStop(", k.name, ").BadActionCode(>=3)=").c_str());
    AddWnFloat(0, c);
    ShwT(0);
    return 0.0;
  }
  if (std::fabs(c - RegUnset) <= 0.5) {
    PutWnTxt(0, k.stopUnset);
    AddWnFloat(0, c);
    ShwT(0);
    return 0.0;
  }
  if (add) {
    ReaderList(3);
    rbAcFound = 0;
    RAcF(99999, Whole(c), 100000.0, 0, 0);
    Progress("AddRobo.jIfExistActionCd=", rbAcFound);
    if (rbAcFound == 1) {
      Progress("WrErCFunc.AddRobotInFile.ActionCodeExistsInFile.ActionCode=", c);
      PutWnTxt(0, "ActionCodeExistsInFile(JAction.b&JAxis.b).NotAdded.ActionCode=");
      AddWnFloat(0, c);
      ShwT(0);
      return 0.0;
    }
  } else if (!del && IfRobotBlksExist(B)) {
    Say("RobotBlksExist.CommandStop35.YouNeedToDelRobotInDataBaseBfrhands.");
    return 0.0;
  }
  uint32_t args[2] = {B, MkNumVar(c)};
  if (args[1] == 0) {
    NewTraceLine(Cat("Er", k.trace, "RobotFl.Arg").c_str(), 0);
    return 0.0;
  }
  Progress(Cat(k.trace, "RobotFl.BlkName=").c_str(), B);
  const uint32_t r = RunAndDrop(k.verb, args, 2, 2);
  const int32_t ok = JointResult();
  Progress(Cat(k.trace, "RobotFl.lret=").c_str(), ok);
  if (&k == &kLoadRobot) RedrawAllWindows();
  RobotMessage(ok != 0 ? k.done : k.notDone, B, c);
  if (add && ok != 0) {
    // The robot's blocks are journalled as candidates: the tree walk leaves
    // them as the values of ("cTemp", "cElem").
    QueryAnsAry[0] = 0;
    RunVerbWithArgs("tcTreeWalkcTempcElem", &args[0], 1);
    UL n = Otq3ToiAnsAry(WordCode("cTemp"), WordCode("cElem"));
    VLinkSw = ALinkSw = 1;
    UL blks[NAnsAry];
    memcpy(blks, QueryAnsAry, sizeof blks);
    for (UL i = 0; i < n && i < 100 && blks[i] != 0; i++) RegTFBlkBlkN(blks[i], 1);
  }
  return (double)r;
}

double ActionCommand(const char* name) {
  TraceNewLine();
  PrnLabelNum(Cat(name, ".iSIWOnlyFuncid=").c_str(), SIWMenuCmd);
  PrnLabelNum(Cat(name, ".NotYet09DEC14").c_str(), 0);
  return 0.0;
}

}  // namespace filecommands

double cAddRobotToFile() { return filecommands::RobotCommand(filecommands::kAddRobot); }
double cLoadRobotFromFile() { return filecommands::RobotCommand(filecommands::kLoadRobot); }
double cDelRobotInFile() { return filecommands::RobotCommand(filecommands::kDelRobot); }
double cAddActionToFile() { return filecommands::ActionCommand("AddActionToFile"); }
double cLoadActionFromFile() { return filecommands::ActionCommand("LoadActionFromFile"); }
double cDelActionInFile() { return filecommands::ActionCommand("DelActionInFile"); }

// ---------------------------------------------------------------------------
// The candidates of the sentence window: one candidate block and one
// candidate robot from the block files shown at a time, the one shown before
// taken out of the scene first.

uint32_t iCurBlk = 0;
int32_t iCurBlkRbpfl = 0;
uint32_t CurCandRobot = 0;

double DelRobotInJoe(uint32_t base) {
  Progress("DelRobotInJoe.Bfr.rbblknum=", rbblknum);
  Progress("rbpfl=", rbpfl);
  RunVerbWithArgs("tcDelRobotInJoe", &base, 1);
  // A face owned by a block past the table does not carry the count past it.
  const int32_t next = MaxBlkNumInFaces() + 1;
  rbblknum = (int16_t)(next < BlkMax ? next : BlkMax);
  Progress("DelRobotInJoe.Aft.rbblknum=", rbblknum);
  Progress("rbpfl=", rbpfl);
  return 1.0;
}

// A previous candidate whose name has lost its block number cannot be taken
// out of the scene: it is forgotten, so that the next call loads again.
double LoadCandBlk(int mode, uint32_t word) {
  if (mode != 2) {
    NewTraceLine("ErLoadCandBlk.iModeOfDrawButtons=", mode);
    return 0.0;
  }
  Progress("LoadCandBlkTop.rbpfl=", rbpfl);
  Progress(",rbblknum=", rbblknum);
  Progress(",iCurBlk=", iCurBlk);
  Progress(",iCurBlkRbpfl=", iCurBlkRbpfl);
  if (CFuncTraceSw == 1) TraceWordByCode(word);
  if (iCurBlk != 0) {
    const int32_t b = BlkName2Num(iCurBlk);
    if (b == 0) {
      iCurBlk = 0;
      return 0.0;
    }
    Progress("LoadCandBlkDelBlk.BlkNum=", b);
    DelBlk(b);
    if (rbpfl != iCurBlkRbpfl) {
      char line[64];
      snprintf(line, sizeof line, "ErLoadCandBlk.iCurBlkRbpfl=%ld", (long)iCurBlkRbpfl);
      PrnText(line);
      NewTraceLine("ErLoadCandBlk.iCurBlkRbpfl=", iCurBlkRbpfl);
      iCurBlk = 0;
      iCurBlkRbpfl = rbpfl;
      return 0.0;
    }
  }
  Progress("LoadCandBlkA.rbpfl=", rbpfl);
  Progress(",rbblknum=", rbblknum);
  Progress(",iCurBlk=", iCurBlk);
  iCurBlk = word;
  iCurBlkRbpfl = rbpfl;
  const uint32_t keep1 = CFuncArgs[1], keep2 = CFuncArgs[2];
  CFuncArgs[1] = CFuncArgs[2] = word;
  const double r = cLoadBlkFromFile();
  CFuncArgs[1] = keep1;
  CFuncArgs[2] = keep2;
  if (r > -0.01 && r < 0.01) {
    PrnText("ErLoadCandBlk.Load");
    NewTraceLine("ErLoadCandBlk.Load", 0);
  }
  Progress("LoadCandBlkLast.rbpfl=", rbpfl);
  Progress(",rbblknum=", rbblknum);
  Progress(",iCurBlk=", iCurBlk);
  return r;
}

// The action code 4 goes into number register A and reaches the load as a
// number variable holding it, since the load reads its action code from a
// number variable only. The call slots are the caller's again afterwards.
double LoadCandRobot(int mode, uint32_t word) {
  if (mode != 3) {
    NewTraceLine("ErLoadCandRobot.iModeOfDrawButtons=", mode);
    return 0.0;
  }
  Progress("LoadCandRobot.BfrDel.rbblknum=", rbblknum);
  Progress("rbpfl=", rbpfl);
  if (CurCandRobot != 0) DelRobotInJoe(CurCandRobot);
  Progress("LoadCandRobotA.rbblknum=", rbblknum);
  Progress("rbpfl=", rbpfl);
  CurCandRobot = word;
  const uint32_t keep1 = CFuncArgs[1], keep2 = CFuncArgs[2];
  VarDef[0] = 4.0;
  const uint32_t code = MkNumVar(VarDef[0]);
  CFuncArgs[1] = word;
  CFuncArgs[2] = code;
  cLoadRobotFromFile();
  if (code != 0 && IfVar(code)) oValiDelRing(code);
  CFuncArgs[1] = keep1;
  CFuncArgs[2] = keep2;
  Progress("LoadCandRobotLast.rbblknum=", rbblknum);
  Progress("rbpfl=", rbpfl);
  return 1.0;
}
