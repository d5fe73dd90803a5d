// The motion file "JFAM2.txt": recorded motions, replayed by name.
//
// One statement a step, "FAM2 <motion> <t> <block or special word> <axis>
// <degrees x 100> <velocity x 100> <switch>;" and CR LF, at most 100
// characters before the ";". Numbers are written as rounded whole numbers, so
// a recorder passes hundredths. A replay reads the whole file and runs, in
// order, the statements of its motion; the word END, standing as a word of
// its own, ends it (a block named "BEND" does not). The camera statements
// carry every value in hundredths, as the replay reads them.
//
// The moves are TLan verbs of the working directory's sources
// ("lcDoFAMTrnsRotRobot", "ncDraw12APR", "ncAx123RefCoodDefault" and the
// sentence ending in "tcAx123RefCood"); a verb the sources do not define is
// named once ("ErNoVerbFAM2.<verb>") and its statements go on without it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "menus/menus.h"
#include "robot/robot.h"
#include "store/store.h"
#include "tlan/tlan.h"

UL FAM2Name;
int32_t iF2FAM2Code, iF2Name, iF2Blk, iF2Ax;
double iF2t, iF2Deg, iF2Velo, iF2Sw;

namespace motionfile {

const char* const kFAM2 = "JFAM2.txt";
inline constexpr int StmtMax = 100;          // characters of a statement before ";"
inline constexpr int ReadStmtMax = 200;      // characters a replay reads of one statement
inline constexpr int StmtCountMax = 32000;

// The rounded whole number of x, as the file writes numbers.
std::string NumWord(double x) {
  if (!std::isfinite(x)) x = 0;
  double a = std::fabs(x) + 0.5;
  if (a > 1e15) a = 1e15;
  long long n = (long long)a;
  if (n == 0) return "0";
  return (x < 0 ? "-" : "") + std::to_string(n);
}

std::string Spelling(UL code) {
  if (!dCodeToChars(code)) return "";
  return std::string((const char*)WordBuf, strnlen((const char*)WordBuf, sizeof WordBuf));
}

// Runs the sentence "( words numbers verb )" (a number as a new number
// variable); the number variables and the ring go after.
void RunSentence(const std::vector<UL>& words, const std::vector<double>& nums, const char* verb) {
  if (!VerbDefinedOrSay(verb, "ErNoVerbFAM2.")) return;
  UL ring = NewListRing();
  if (ring == 0) return;
  AppendToRing(CdOpen, ring);
  for (UL w : words) AppendToRing(w, ring);
  std::vector<UL> vars;
  for (double x : nums) {
    UL v = NewNumVar();
    if (v == 0) break;
    PutVarNumber(v, x);
    vars.push_back(v);
    AppendToRing(v, ring);
  }
  if (vars.size() == nums.size()) {
    AppendToRing(WordCode(verb), ring);
    AppendToRing(CdClose, ring);
    RunTLanSentence((unsigned)ring);
  }
  oValiDelRing(ring);
  for (UL v : vars) oValiDelRing(v);
}

// The registers and their save area go into the scene snapshot with the
// kernel's tables, and so do the menus' other tables that it carries: the string registers, the save
// areas of the answer array and the scroll board.
const int kRegistersBound = SnapBind(SnapPoiDef, PoiDef, SnapF64, NPoiDef * 3) +
                            SnapBind(SnapLinkDef, LinkDef, SnapF64, NLinkDef * 6) +
                            SnapBind(SnapBlkDef, BlkDef, SnapI32, NBlkDef) +
                            SnapBind(SnapVarDef, VarDef, SnapF64, NVarDef) +
                            SnapBind(SnapFaceDef, FaceDef, SnapI32, NFaceDef) +
                            SnapBind(SnapVecDef, VecDef, SnapF64, NVecDef * 6) +
                            SnapBind(SnapAnsArray, AnsArray, SnapU32, NAnsAry + 1) +
                            SnapBind(SnapPoiDefSave, PoiDefSave, SnapF64, NPoiDef * 3) +
                            SnapBind(SnapLinkDefSave, LinkDefSave, SnapF64, NLinkDef * 6) +
                            SnapBind(SnapBlkDefSave, BlkDefSave, SnapI32, NBlkDef) +
                            SnapBind(SnapVarDefSave, VarDefSave, SnapF64, NVarDef) +
                            SnapBind(SnapFaceDefSave, FaceDefSave, SnapI32, NFaceDef);
const int kMenuTablesBound = SnapBind(SnapStrDef, StrDef, SnapU8, NStrDef * StrDefLen) +
                             SnapBind(SnapAnsArySave, AnsArySave, SnapU32, NAnsAry) +
                             SnapBind(SnapAnsAryArea5, AnsAryArea5, SnapU32, NAnsAry) +
                             SnapBind(SnapAnsAryArea6, AnsAryArea6, SnapU32, NAnsAry) +
                             SnapBind(SnapAnsAryArea7, AnsAryArea7, SnapU32, NAnsAry) +
                             SnapBind(SnapScrollWin, &ScrollWin, SnapI32, 1) +
                             SnapBind(SnapScrollOpen, &ScrollOpen, SnapI32, 1) +
                             SnapBind(SnapScrollBoard, &ScrollBoard, SnapI32, 1);

}  // namespace motionfile

int RegistersInSnapshot() { return motionfile::kRegistersBound + motionfile::kMenuTablesBound; }

void ForgetMissingFAM2Verbs() { ForgetMissingVerbs(); }

// ---------------------------------------------------------------------------
// Recording.

int ClrFM2() {
  if (!ReplaceFile(motionfile::kFAM2, nullptr, 0)) {
    TraceErrNl("EriClrFAM2File ", 0);
    return 0;
  }
  return 1;
}

int iStrToF2(const char* text) {
  using namespace motionfile;
  std::string s(text, strnlen(text, StmtMax));
  s += ";\r\n";
  if (!AppendToFile(kFAM2, s.data(), s.size())) {
    ReportErrValue("EriStrToF2.FileEnd= ", 0);
    return 0;
  }
  return 1;
}

int ApndF2End() { return iStrToF2("END"); }

int ApndF2(UL name, double t, UL blk, int32_t axis, double deg, double velo, double sw) {
  using namespace motionfile;
  FAM2Name = (UL)IdxOf(VarDef[16]);
  if (name != FAM2Name) {
    TraceErrNl("ErApndF2.FAM2Name.VarDef16", FAM2Name);
    TraceErr(",FAM2Name=", name);
    TraceWordByCode(FAM2Name);
    TraceWordByCode(name);
    return 0;
  }
  if (name == 0) {
    TraceErrNl("ErApndF2.FAM2Name", 0);
    return 0;
  }
  if (blk == 0) {
    TraceErrNl("ErApndF2.Blk", 0);
    return 0;
  }
  std::string s = "FAM2 " + Spelling(name).substr(0, 100) + " " + NumWord(t) + " " + Spelling(blk).substr(0, 100) +
                  " " + NumWord(axis) + " " + NumWord(deg) + " " + NumWord(velo) + " " + NumWord(sw);
  return iStrToF2(s.c_str());
}

int ApndF2Camera() {
  double r = VarDef[16];
  if (!(std::fabs(r) < 2147483647.0) || (int32_t)r == 0) return 0;
  UL name = (UL)(int32_t)r;
  const char* words[5] = {"FAM2Camera1", "FAM2Camera2", "FAM2Camera3", "FAM2Camera4", "FAM2Camera5"};
  for (int k = 1; k <= 5; k++) {
    double v[3];
    GetCamera(k, v);
    if (!ApndF2(name, 0, WordCode(words[k - 1]), 0, v[0] * 100, v[1] * 100, v[2] * 100)) return 0;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Replay.

int jCopAx(int32_t w, int32_t b, int32_t c, int32_t d) {
  if (b == 0) {
    TraceErrNl("Er.jCopAx.vp1", w);
    return 0;
  }
  if (d == 0) {
    TraceErrNl("Er.jCopAx.vp2", w);
    return 0;
  }
  if (!BlkInRange(w, "jCopAx") || !BlkInRange(c, "jCopAx") || !AxPoiInRange(b, "jCopAx") ||
      !AxPoiInRange(b + 2, "jCopAx") || !AxPoiInRange(d, "jCopAx") || !AxPoiInRange(d + 2, "jCopAx"))
    return 0;
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 3; k++) rbAxis[c][d + i][k] = rbAxis[w][b + i][k];
  OrthoBlkAxis(c, d);
  return 1;
}

void DoF2TRRB(UL blk, int32_t axis, double deg, double velo) {
  motionfile::RunSentence({blk}, {(double)axis, deg, velo}, "lcDoFAMTrnsRotRobot");
}

namespace motionfile {

bool Is(UL code, const char* word) { return code != 0 && code == WordCode(word); }

}  // namespace motionfile

int DoF2Line(UL name) {
  using namespace motionfile;
  if (iF2Name == 0) {
    TraceErrNl("WrErDoFM2iF2Name0", 0);
    return 0;
  }
  if (iF2Blk == 0) {
    TraceErrNl("WrErDoFM2iF2Blk0", 0);
    return 0;
  }
  if ((UL)iF2Name != name) return 0;
  UL b = (UL)iF2Blk;
  if (Is(b, "FAM2DRAW") || Is(b, "FAM2DRAWmn")) {
    RunSentence({}, {}, "ncDraw12APR");
  } else if (Is(b, "FAM2Timer")) {
    Delay(10000);
  } else if (Is(b, "FAM2Camera1") || Is(b, "FAM2Camera2") || Is(b, "FAM2Camera3") || Is(b, "FAM2Camera4") ||
             Is(b, "FAM2Camera5")) {
    int k = Is(b, "FAM2Camera1") ? 1 : Is(b, "FAM2Camera2") ? 2 : Is(b, "FAM2Camera3") ? 3 : Is(b, "FAM2Camera4") ? 4 : 5;
    double v[3] = {iF2Deg / 100, iF2Velo / 100, iF2Sw / 100};
    SetCamera(k, v);
  } else if (Is(b, "FAM2ConctUprBlk")) {
    int32_t c = iF2Ax, d = IdxOf(iF2Deg / 100), w = IdxOf(iF2Velo / 100);
    if (c == 0) TraceErrNl("Er.iDF2.cn.vBlkUprNum", 0);
    else if (d == 0) TraceErrNl("Er.iDF2.cn.vp", 0);
    else if (w == 0) TraceErrNl("Er.iDF2.cn.vBlkNum", 0);
    else jCopAx(w, 1, c, d);
  } else if (iF2Ax >= 10 && iF2Ax <= 20) {
    DoF2TRRB(b, iF2Ax, iF2Deg / 100, iF2Velo / 100);
  } else if (iF2Ax != 21) {
    RunSentence({b}, {}, "tcAx123RefCood");
    RotBlk(b, iF2Ax, iF2Deg / 100);
    RunSentence({}, {}, "ncAx123RefCoodDefault");
  }
  return 1;
}

namespace motionfile {

// The words of a statement, split at blanks and commas.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> w;
  std::string cur;
  for (char ch : s) {
    if (ch == ' ' || ch == ',' || ch == '\t') {
      if (!cur.empty()) w.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) w.push_back(cur);
  return w;
}

// A word as the statement fields take it: a number its value, any other word
// its code.
double WordVal(const std::string& w, UL* code) {
  *code = 0;
  char* end = nullptr;
  double x = strtod(w.c_str(), &end);
  if (end && *end == 0 && !w.empty() && std::isfinite(x)) return x;
  *code = WordCode(w.c_str());
  return (double)*code;
}

}  // namespace motionfile

int DoFAM2(UL name, int32_t level) {
  using namespace motionfile;
  if (level == 1) {
    TraceErrNl("DFAM2Top.FAM2Name=", name);
    TraceWordByCode(name);
  }
  std::vector<uint8_t> file;
  if (ReadWholeFile(kFAM2, file) != 1) {
    TraceErrNl("ErDoFAM2NotFOpen", 0);
    return 0;
  }
  std::string stmt;
  int count = 1;
  size_t read = 0;   // characters read of this statement, CR and LF counted
  for (size_t i = 0; i < file.size(); i++) {
    char ch = (char)file[i];
    if (++read > ReadStmtMax) return 1;
    // Level 1 traces every character of the statement, CR and LF too, with
    // its place in the statement (from 1) and its byte value.
    if (level == 1) {
      TraceErrNl("DF2.c=", (double)read);
      TraceErr("DF2.vc=", (double)(unsigned char)ch);
    }
    if (ch == '\r' || ch == '\n') continue;
    if (ch != ';') {
      stmt += ch;
      continue;
    }
    std::vector<std::string> w = Words(stmt);
    for (const std::string& x : w)
      if (x == "END") {
        TraceErrNl("iReadFAM2.En", 0);
        return 1;
      }
    UL code[8] = {0};
    double val[8] = {0};
    for (size_t k = 0; k < 8 && k < w.size(); k++) val[k] = WordVal(w[k], &code[k]);
    iF2FAM2Code = (int32_t)code[0];
    iF2Name = (int32_t)code[1];
    iF2t = val[2];
    iF2Blk = (int32_t)code[3];
    iF2Ax = IdxOf(val[4]);
    iF2Deg = val[5];
    iF2Velo = val[6];
    iF2Sw = val[7];
    int r = DoF2Line(name);
    if (level == 1 || level == 2) {
      TraceErrNl("DF2.n=", count);
      TraceErr("r=", r);
    }
    stmt.clear();
    read = 0;
    if (++count >= StmtCountMax) {
      TraceErrNl("ErDoFAM2.LineOvr", count);
      return 1;
    }
  }
  // The end of the file; a last statement without ";" is not run, and a
  // last word END ends the replay the same way.
  return 1;
}

int iDoFAM3() {
  std::vector<uint8_t> file;
  if (ReadWholeFile(motionfile::kFAM2, file) != 1) {
    TraceErrNl("EriDoFAM3.in ", 0);
    return 0;
  }
  // The first statement, character by character, up to and including its
  // ";" (or the whole file when it has none).
  for (size_t i = 0; i < file.size(); i++) {
    TraceErrNl("DFAM3.c=", (double)(i + 1));
    TraceErr("DFAM3.vc=", (double)file[i]);
    if (file[i] == ';') break;
  }
  return 1;
}
