// A fresh store with a small set of built-in verbs for every interpreter test,
// and a reader in miniature: programs are written as text, one word per
// token, and stored as the "seq" values of their verb, numbers as number
// variables and reserved words by their fixed codes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "store/store.h"
#include "store/walk.h"
#include "tlan/tlan.h"

// The TLan sources a start of the system reads, the main one first.
inline const char* const kTLanSources[9] = {"tlaninA.txt",     "tlaninPlus0.txt", "tlaninPlus.txt",
                                            "tlaninPlus2.txt", "tlaninPlus3.txt", "tlaninPlus4.txt",
                                            "tlaninPlus5.txt", "tlaninPlus6.txt", "tlaninPlus7.txt"};

// Codes or cells of a ring, in order.
using Vals = std::vector<UL>;

class TLanTest : public ::testing::Test {
 protected:
  Framebuffer fb;
  std::unique_ptr<CDC> dc;

  void SetUp() override {
    ClearHashAr();
    ClearWordBuf();
    UL runs = InterpLayoutRuns;
    InitBase();
    if (InterpLayoutRuns == runs) {
      // a base initialisation that does not lay out the interpreter yet
      ResetInterpState();
      MakeProcessLists();
    }
    AfterInitBase();
    TraceOpen();
    fb.Resize(780, 570);
    dc = std::make_unique<CDC>(&fb);
    ViewDC = dc.get();
    HookScreenText();
    gTextLogOn = true;
    gTextLog.clear();
    SetPrnXY(10, 0);
    DelayHook = [](unsigned) {};
    ClearPrimitiveUse();
    // the built-in verbs the tests use: name, kind (1 N, 2 L, 3 T), primitive
    const struct {
      const char* name;
      int kind;
      UL prim;
    } kBuiltins[] = {
        {"add", 2, 1},      {"sub", 2, 4},       {"mul", 2, 5},     {"div", 2, 6},
        {"mod", 2, 7},      {"setq", 2, 2},      {"ret", 3, 21},    {"lt", 2, 20},
        {"gt", 2, 18},      {"ge", 2, 17},       {"le", 2, 19},     {"eq", 2, 15},
        {"ne", 2, 16},      {"ieq", 2, 56},      {"ine", 2, 57},    {"and", 2, 8},
        {"or", 2, 9},       {"sin", 3, 59},      {"cos", 3, 60},    {"tan", 3, 61},
        {"sqrt", 3, 62},    {"pow", 2, 63},      {"trunc", 3, 96},  {"round", 3, 97},
        {"prnum", 3, 3},    {"prword", 3, 101},  {"newline", 1, 104}, {"space", 1, 105},
        {"num", 3, 27},     {"score", 3, 23},    {"chosen", 3, 26}, {"newvar", 3, 154},
        {"code", 3, 64},    {"answer", 3, 58},   {"setif", 3, 68},  {"not", 3, 69},
        {"searchmode", 3, 22}, {"isvar", 3, 112}, {"declN", 3, 137}, {"undecl", 3, 138},
        {"declT", 3, 139},  {"declL", 3, 141},   {"mklist", 3, 30}, {"echo", 3, 147},
        {"geq", 2, 92},     {"ggt", 2, 93},      {"ieqa", 2, 115},  {"nop", 2, 13},
        {"defvar", 3, 89},  {"varnum", 3, 153},  {"indirect", 3, 29}, {"plain", 3, 134},
        {"open", 1, 135},   {"close", 1, 136},   {"prim600", 2, 600}, {"prim280", 2, 280},
        {"empty", 3, 77},   {"selfnum", 3, 80},  {"steps", 3, 24},  {"plev", 3, 145},
        {"showchars", 3, 148},
    };
    for (const auto& b : kBuiltins) Declare(W(b.name), b.kind, b.prim);
  }
  // Runs on the fresh store before anything of the fixture's own takes a cell.
  virtual void AfterInitBase() {}
  void TearDown() override {
    ViewDC = nullptr;
    gTextLogOn = false;
    gTextLog.clear();
  }

 public:
  static UL W(const char* name) { return WordCode(name); }

  // A new number variable holding x, as the tokeniser makes one per number.
  static UL Num(double x) {
    UL v = NewEmptyRing();
    DefVar(v);
    DoubleToNumber(x);
    oPutVar(v, NumMant, NumExp);
    return v;
  }

  // Gives a word its kind cell holding the value, as a declaration does.
  static void Declare(UL w, int kind, UL value) {
    tb = w;
    tbe = TeKind;
    tbc = value;
    tim();
    SetWordKind(tp[w], kind);
  }

  // The codes of a program text.
  static std::vector<UL> Codes(const std::string& text) {
    std::vector<UL> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
      char* end = nullptr;
      double x = strtod(tok.c_str(), &end);
      if (end && *end == 0 && !tok.empty() && (isdigit((unsigned char)tok[0]) || tok[0] == '-' || tok[0] == '.')) {
        out.push_back(Num(x));
        continue;
      }
      memset(TokBuf, 0, sizeof TokBuf);
      strncpy((char*)TokBuf, tok.c_str(), sizeof TokBuf - 1);
      UL r = ReservedWordCode();
      out.push_back(r ? r : W(tok.c_str()));
    }
    return out;
  }

  // Stores the codes as the program of the verb ("seq" values, in order).
  static void StoreProgram(UL verb, const std::vector<UL>& codes) {
    for (UL c : codes) {
      to = verb;
      ta = CdSeq;
      tv = c;
      SetTrpLinkMode();
      StoreTriple();
    }
    VLinkSw = ALinkSw = 1;
  }

  // A TLan-defined verb (kind 4 N, 5 L, 6 T) with the program text; a ";" is
  // added unless the text has one.
  static UL Def(const char* name, int kind, const std::string& text) {
    UL v = W(name);
    if (KindOfWord(v) == 0) Declare(v, kind, 0);
    std::vector<UL> c = Codes(text);
    if (c.empty() || c.back() != CdSemi) c.push_back(CdSemi);
    StoreProgram(v, c);
    return v;
  }
  static UL Prog(const char* name, const std::string& text) { return Def(name, 4, text); }

  // Runs the verb as a process with a result; the result code.
  static UL Run(UL verb) { return ExeVerbStack(verb, 1); }
  // The run's result as a number.
  static double RunNum(UL verb) { return GVC(Run(verb)); }

  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
  static bool Traced(const std::string& s) { return Trace().find(s) != std::string::npos; }
  static bool Drawn(const std::string& s) {
    for (const TextDraw& d : gTextLog)
      if (d.bytes.find(s) != std::string::npos) return true;
    return false;
  }
  // The drawn texts, joined in order.
  static std::string Screen() {
    std::string s;
    for (const TextDraw& d : gTextLog) s += d.bytes;
    return s;
  }

  static std::vector<UL> Elems(UL head) {
    std::vector<UL> v;
    if (head == 0 || head >= DDTC) return v;
    for (UL c = tp[head]; c != head && LinkOk(c) && v.size() < 100000; c = tp[c]) v.push_back(tc[c]);
    return v;
  }
  static UL ListOf(const std::vector<UL>& vals) {
    UL h = NewListRing();
    for (UL v : vals) AppendToRing(v, h);
    return h;
  }
  // Cells in use (type not 0) below tzmx.
  static UL LiveCells() { return LiveCellCount(); }
  // Nothing of a run is left: no try-table line, no process row, no history
  // entry, no frame link in rings 21 and 22.
  static void ExpectNoRunLeft() {
    EXPECT_EQ(FirstUsedTtLine(), 0u);
    EXPECT_EQ(CountProcesses(), 0u);
    EXPECT_TRUE(IsEmptyRing(CdCopyFrame));
    EXPECT_TRUE(IsEmptyRing(CdVerbStack));
    UL end = tp[tp[HistoryHead]];
    EXPECT_EQ(tc[end], tp[end]) << "history entries left";
  }
};

// Runs single built-in primitive rows through the executor with an argument
// ring as the interpreter builds one.
struct PrimTest : TLanTest {
  // Runs the primitive on the argument codes; the statement's result.
  static UL Exec(UL prim, const std::vector<UL>& args) {
    UL r = ListOf(args);
    UL verb = ListOf({W("primverb")});
    ExecuteBuiltinVerb(2, tp[verb], prim, r, 0);
    oDelRing(verb);
    return ResultRegister;
  }
  static double ExecNum(UL prim, const std::vector<UL>& args) { return GVC(Exec(prim, args)); }
  static std::vector<UL> CellsOf(UL head) {
    std::vector<UL> v;
    for (UL c = tp[head]; c != head && LinkOk(c); c = tp[c]) v.push_back(c);
    return v;
  }
  // Stores the triple (o, a, v) with back-links.
  static void Store(UL o, UL a, UL v) {
    to = o, ta = a, tv = v;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
  }
};
