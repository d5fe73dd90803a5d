// The named-command dispatcher and the argument layer of the commands.
//
// A named command arrives as word codes in the call slots: CFuncName is its
// c-name, CFuncArgs 1 to 7 its arguments as the sentence held them. The
// dispatcher finds the row of the c-name in the list of menus/cfuncs.def and
// runs its body once. Rows are found through an index from the spelling of
// the c-name, which gives the row the in-order walk of the list would give:
// two words are equal exactly when their spellings are, and every c-name of
// the list is distinct.
//
// The register words name the registers by kind and letter ("$pa" is point
// register A, "$ni" number register I); "$a", "$ap" and "$av" name the
// accumulators. The readers compare a word with these words by spelling and
// leave what they read in the ABC globals; a word they do not know is a
// failure, reported to the trace while ArgErrTraceSw is 1.
//
// Block names tie the store to the geometry: a block's name word carries the
// attribute "cBlkNum", whose value is a number variable holding the block
// number; ("cBlk", "cNames") lists the names of the scene's blocks and
// ("cBlksInFile", "cNames") those held in the block file.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>

#include "geometry/geometry.h"
#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"
#include "tlan/tlan.h"

uint32_t CFuncType = 0, CFuncName = 0;
uint32_t CFuncArgs[10];
double ABCPoi[3], ABCVecEnd[3], ABCNum = 0.0;
int32_t ABCArgVal = 0;
int32_t ArgIntByCdn[10];
double ArgNumByCdn[10];
int ArgErrTraceSw = 0;

namespace namedcommands {

// The readers' trace switch and the next block-name number travel with the
// scene snapshot.
const int kNamedCommandsBound = SnapBind(SnapArgErrTraceSw, &ArgErrTraceSw, SnapI32, 1) +
                                       SnapBind(SnapNextNewBlkName, &iNextNewBlkNameNth, SnapI32, 1);


using Body = double (*)();

double LaterBody(const char* name) {
  NotYetAvailableOnce(name);
  return 0.0;
}

#define CFUNC(name) name,
#define CFUNC_LATER(name) [] { return LaterBody(#name); },
const Body kBodies[NCFuncNames] = {
#include "menus/cfuncs.def"
};
#undef CFUNC
#undef CFUNC_LATER

#define CFUNC(name) #name,
#define CFUNC_LATER(name) #name,
const char* const kNames[NCFuncNames] = {
#include "menus/cfuncs.def"
};
#undef CFUNC
#undef CFUNC_LATER

// Row index (0 to 99) by spelling.
const std::unordered_map<std::string, int>& RowIndex() {
  static const std::unordered_map<std::string, int> index = [] {
    std::unordered_map<std::string, int> m;
    for (int i = NCFuncNames - 1; i >= 0; i--) m[kNames[i]] = i;   // the first row wins
    return m;
  }();
  return index;
}

// The spelling of a word, "" when the code is no word.
std::string Spelling(UL code) {
  if (code == 0 || code >= DDTC || !dCodeToChars(code)) return "";
  return std::string((const char*)WordBuf, strnlen((const char*)WordBuf, sizeof WordBuf));
}

// The register letter of a word "$" kind letter (a to i), as entry 0 to 8;
// -1 when the word is not such a word.
int RegWordEntry(UL w, char kind) {
  if (w == 0 || w >= DDTC || !dCodeToChars(w)) return -1;
  const unsigned char* b = WordBuf;
  if (b[0] != '$' || b[1] != (unsigned char)kind || b[2] < 'a' || b[2] > 'i' || b[3] != 0) return -1;
  return b[2] - 'a';
}

bool IsWord(UL w, const char* name) {
  if (w == 0 || w >= DDTC || !dCodeToChars(w)) return false;
  return strncmp((const char*)WordBuf, name, sizeof WordBuf) == 0;
}

void ReaderError(const char* tag, UL w) {
  if (ArgErrTraceSw != 1) return;
  TraceNewLine();
  PrnLabelNum(tag, (double)w);
  TraceWordByCode(w);
}

}  // namespace namedcommands

const char* CFuncNameOfRow(int n) { return n >= 1 && n <= NCFuncNames ? namedcommands::kNames[n - 1] : nullptr; }

double CFuncDispatch() {
  using namespace namedcommands;
  std::string name = Spelling(CFuncName);
  if (name.empty()) return 0.0;
  const auto& index = RowIndex();
  auto it = index.find(name);
  if (it == index.end()) return 0.0;
  const int row = it->second + 1;
  double r = kBodies[it->second]();
  if (row >= 2 && row <= 87) {
    if (!std::isfinite(r)) return 0.0;
    return std::trunc(r);
  }
  return 1.0;
}

// ---------------------------------------------------------------------------
// Register-word readers.

int GetABCPoiXYZ(uint32_t w) {
  using namespace namedcommands;
  if (IsWord(w, "$ap")) {
    memcpy(ABCPoi, PointAccumlater, sizeof ABCPoi);
    return 1;
  }
  int e = RegWordEntry(w, 'p');
  if (e < 0) {
    ReaderError("ErGetABCPoiXYZ.NoABC ", w);
    return 0;
  }
  memcpy(ABCPoi, PoiDef[e], sizeof ABCPoi);
  return 1;
}

int GetABCVecXYZ(uint32_t w) {
  using namespace namedcommands;
  const double* v = nullptr;
  if (IsWord(w, "$av")) {
    v = VectorAccumlater;
  } else {
    int e = RegWordEntry(w, 'v');
    if (e < 0) {
      ReaderError("ErGetABCVecXYZ.NoABC ", w);
      return 0;
    }
    v = VecDef[e];
  }
  memcpy(ABCPoi, v, sizeof ABCPoi);
  memcpy(ABCVecEnd, v + 3, sizeof ABCVecEnd);
  return 1;
}

uint32_t GetABCBlk(uint32_t w) {
  using namespace namedcommands;
  if (IsWord(w, "$a")) return (uint32_t)RoundedIndex(FloatNumAccumlater);
  int e = RegWordEntry(w, 'b');
  if (e < 0) {
    ReaderError("ErGetABCBlk.NoABC ", w);
    return 0;
  }
  return (uint32_t)BlkDef[e];
}

int GetABCNum(uint32_t w) {
  using namespace namedcommands;
  if (IsWord(w, "$a")) {
    ABCNum = FloatNumAccumlater;
    return 1;
  }
  int e = RegWordEntry(w, 'n');
  if (e >= 0) {
    ABCNum = VarDef[e];
    return 1;
  }
  if (w != 0 && w < DDTC && CheckVarCode(w)) {
    ABCNum = NumberToDouble(NumMant, NumExp);
    ResultPoi2[1] = ABCNum;
    oValiDelRing(w);
    return 1;
  }
  ReaderError("ErGetABCNum.cd=", w);
  return 0;
}

int32_t GetABCFace(uint32_t w) {
  using namespace namedcommands;
  if (IsWord(w, "$a")) {
    double t = std::trunc(FloatNumAccumlater);
    return std::isfinite(t) && std::fabs(t) < 2e9 ? (int32_t)t : (int32_t)RegUnset;
  }
  int e = RegWordEntry(w, 'f');
  if (e < 0 || FaceDef[e] == (int32_t)RegUnset) {
    ReaderError("ErGetABCFace.cd=", w);
    return (int32_t)RegUnset;
  }
  return FaceDef[e];
}

int32_t ABCPoiToNode(uint32_t w) {
  if (!GetABCPoiXYZ(w)) return 0;
  return NewNode(ABCPoi[0], ABCPoi[1], ABCPoi[2]);
}

int32_t ABCVecToNode(uint32_t w) {
  if (!GetABCVecXYZ(w)) return 0;
  return NewNode(ABCPoi[0], ABCPoi[1], ABCPoi[2]);
}

// ---------------------------------------------------------------------------
// Block names and numbers.

int32_t BlkName2Num(uint32_t name) {
  if (name == 0 || name >= DDTC) return 0;
  to = name;
  ta = WordCode("cBlkNum");
  UL v = otq3FirstVal();
  VLinkSw = ALinkSw = 1;
  if (v == 0 || !FirstValIsVar) return 0;
  return RoundedIndex(FirstValNum);
}

namespace namedcommands {

// The first name among the values of (object, "cNames") whose block number
// is n; 0 when none.
UL NameOfNumIn(const char* object, int32_t n) {
  UL count = Otq3ToiAnsAry(WordCode(object), WordCode("cNames"));
  VLinkSw = ALinkSw = 1;
  UL names[NIANSARY];
  memcpy(names, iAnsAry, sizeof names);
  for (UL i = 0; i < count && i < 100 && names[i] != 0; i++)
    if (BlkName2Num(names[i]) == n) return names[i];
  return 0;
}

}  // namespace namedcommands

uint32_t BlkNameOrNum(uint32_t w) {
  using namespace namedcommands;
  uint32_t b = GetABCBlk(w);
  if (b == 0) return w;
  if ((int64_t)b >= rbblknum) return 0;
  UL name = NameOfNumIn("cBlk", (int32_t)b);
  if (name == 0) name = NameOfNumIn("cBlksInFile", (int32_t)b);
  return name;
}

uint32_t ABCBlkNameOrWord(uint32_t w) {
  uint32_t n = BlkNameOrNum(w);
  return n != 0 ? n : w;
}

uint32_t BlkNum2Name(uint32_t object, uint32_t attribute, int32_t n) {
  if (n <= 0 || n >= rbblknum) {
    char line[64];
    snprintf(line, sizeof line, "WrBlkNum2Blk.BlkNum=%ld", (long)n);
    PrnLabelNum(line, 0);
    return 0;
  }
  UL count = Otq3ToiAnsAry(object, attribute);
  VLinkSw = ALinkSw = 1;
  UL names[NIANSARY];
  memcpy(names, iAnsAry, sizeof names);
  for (UL i = 0; i < count && i < 100 && names[i] != 0; i++)
    if (BlkName2Num(names[i]) == n) return names[i];
  PrnLabelNum("ErBlkNum2Name.BlkNum=", n);
  return 0;
}

int32_t BlkNumOfArg(uint32_t w) {
  uint32_t name = BlkNameOrNum(w);
  return name == 0 ? 0 : BlkName2Num(name);
}

// ---------------------------------------------------------------------------
// Argument converters.

int Set1ArgByiCdn(int n, int kind, uint32_t w) {
  bool ok = false;
  switch (kind) {
    case 'b': ABCArgVal = (int32_t)GetABCBlk(w); ok = ABCArgVal != 0; break;
    case 'v': ABCArgVal = ABCVecToNode(w); ok = ABCArgVal != 0; break;
    case 'p': ABCArgVal = ABCPoiToNode(w); ok = ABCArgVal != 0; break;
    case 'f': ABCArgVal = GetABCFace(w); ok = ABCArgVal != (int32_t)RegUnset; break;
    case 'n': ok = GetABCNum(w) == 1; if (ok) ABCArgVal = 1; break;
    default: break;
  }
  if (ok) return 1;
  if (ArgErrTraceSw == 1) {
    TraceNewLine();
    PrnLabelNum("ErSet1ArgByiCdn.cd=", (double)w);
    PrnLabelNum("n=", n);
    TraceWordByCode(w);
  }
  return 0;
}

int SetArgsByiCdn(int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8, int k9) {
  const int kinds[10] = {0, k1, k2, k3, k4, k5, k6, k7, k8, k9};
  for (int slot = 1; slot <= 9; slot++) {
    if (kinds[slot] == 0) continue;
    uint32_t w = slot == 1 ? CFuncType : slot == 2 ? CFuncName : CFuncArgs[slot - 2];
    if (!Set1ArgByiCdn(slot, kinds[slot], w)) return 0;
    ArgIntByCdn[slot] = ABCArgVal;
    ArgNumByCdn[slot] = ABCNum;
  }
  return 1;
}

uint32_t GetArgByCode(uint32_t w) {
  int32_t f = GetABCFace(w);
  if (f != (int32_t)RegUnset) return (uint32_t)f;
  if (GetABCPoiXYZ(w)) {
    ResultPoi2[0] = 1.0;
    memcpy(ResultPoi, ABCPoi, sizeof ABCPoi);
    return w;
  }
  if (GetABCNum(w)) return MkNumVar(ABCNum);
  return ABCBlkNameOrWord(w);
}

int ArgNum(uint32_t w, double* x) {
  if (w == 0 || w >= DDTC || !IfVar(w) || !CheckVarCode(w)) return 0;
  *x = NumberToDouble(NumMant, NumExp);
  return 1;
}

int32_t RoundedIndex(double x) {
  if (!std::isfinite(x)) return 0;
  double r = std::floor(x + 0.5);
  if (r > 2147483647.0 || r < -2147483648.0) return 0;
  return (int32_t)r;
}

// ---------------------------------------------------------------------------
// Services: number variables, argument rings and verbs run by name.

uint32_t MkVarStrPutDNum(double x) {
  if (tz >= DDTC) {
    PrnLabelNum("ErMkVarStrPutDNum.DNum=", x);
    return 0;
  }
  UL v = NewEmptyRing();
  if (v == 0) {
    PrnLabelNum("ErMkVarStrPutDNum.DNum=", x);
    return 0;
  }
  DefVar(v);
  PutVarNumber(v, std::isfinite(x) ? x : 0.0);
  return v;
}

uint32_t MkNumVar(double x) { return MkVarStrPutDNum(x); }

uint32_t NewArgRing() { return NewListRing(); }

void DelWordInRing(uint32_t word, uint32_t ring) { DelValInAry(word, ring); }

uint32_t RunVerbWithArgs(const char* name, const uint32_t* args, int n) {
  if (!VerbDefinedOrSay(name, "ErNoVerb.")) return 0;
  UL ring = NewArgRing();
  if (ring == 0) return 0;
  for (int i = 0; i < n; i++) AppendToRing(args[i], ring);
  AppendToRing(WordCode(name), ring);
  double r = RunTLanSentence((unsigned)ring);
  oValiDelRing(ring);
  return std::isfinite(r) && r >= 0 && r < 4294967296.0 ? (uint32_t)r : 0;
}

uint32_t DoVerbByName(const char* name) { return RunVerbWithArgs(name, nullptr, 0); }

void RegBlkNameByVerb(uint32_t name, int32_t n) {
  UL num = MkNumVar(n);
  if (name != 0 && num != 0) {
    to = name;
    ta = WordCode("cBlkNum");
    tv = num;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
  }
  RunVerbWithArgs("lcRegNewBlkDirect", &name, 1);
}

uint32_t NumToBlkName(int kind, uint32_t n) {
  char name[16];
  snprintf(name, sizeof name, "%s%05u", kind == 1 ? "BL" : "NM", (unsigned)(n % 100000u));
  return WordCode(name);
}
