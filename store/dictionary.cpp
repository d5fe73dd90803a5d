// The dictionary and the reserved words.
//
// The dictionary lives in the store: oHashAr holds the heads of 1,296 bucket
// rings chosen by the first and third characters of a word. A bucket ring is
// its head (value 1), an attribute cell holding 32, then one entry per word in
// the order the words were entered: an anchor value cell whose value is the
// next entry's anchor (the head for the last), the text four bytes a cell with
// the first byte most significant up to the cell whose fourth byte is 0, and a
// closing marker cell holding the word's code. The code is the word's own ring
// head, whose value is the anchor: the way back from a code to its text.
//
// A new word takes its cells in a fixed order (bucket head and attribute cell
// when the bucket is new, anchor, characters, ring head, closing cell), so the
// same names entered in the same order get the same codes. A word that does
// not fit takes no cell at all.
//
// The reserved words are a fixed table of texts for fixed codes; the
// tokeniser consults it before the dictionary, WordCode does not.
#include <cstdio>
#include <cstring>

#include "store/store.h"
#include "store/walk.h"
#include "store/wordindex.h"

unsigned char WordBuf[100];
unsigned char TokBuf[100];
unsigned char ResWordBuf[100];
UL oHashAr[HASHN];

namespace dictionary {

UL LastCharCell = 0;  // the last character cell MatchWordChars compared
UL DicClosing = 0;    // the closing cell of the entry dCodeToChars read

}  // namespace dictionary

void ClearHashAr() {
  memset(oHashAr, 0, sizeof oHashAr);
  WordIxReset();
}
void ClearWordBuf() { memset(WordBuf, 0, sizeof WordBuf); }

int HashCharClass(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a';
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= '0' && c <= '9') return 26 + (c - '0');
  return c % 36;
}

namespace dictionary {

int BucketOfWordBuf() {
  int k = (WordBuf[1] && WordBuf[2]) ? HashCharClass(WordBuf[2]) : 49;
  int b = HashCharClass(WordBuf[0]) * 36 + k;
  if (b >= HASHN) {
    ErMsg("Er.OvrHash");
    b %= HASHN;
  }
  return b;
}

UL PackGroup(int off) {
  return ((UL)WordBuf[off] << 24) | ((UL)WordBuf[off + 1] << 16) | ((UL)WordBuf[off + 2] << 8) |
         (UL)WordBuf[off + 3];
}

// Character cells StoreWordChars takes for the text in WordBuf.
UL CharCellsOfWordBuf() {
  int off = 0;
  while (off < 96 && WordBuf[off + 3] != 0) off += 4;
  return (UL)(off / 4 + 1);
}

// A new bucket ring: head with value 1, then the attribute cell holding 32.
UL MakeBucket(int b) {
  tbc = 1;
  UL h = tlch();
  if (h == 0) return 0;
  tb = h;
  tbe = TeAtr;
  tbc = CdDicAtr;
  tim();
  oHashAr[b] = h;
  WordIxNewBucket(b, h);
  return h;
}

}  // namespace dictionary

UL HashBucket() {
  using namespace dictionary;
  int b = BucketOfWordBuf();
  if (oHashAr[b] != 0) return oHashAr[b];
  if (tz >= DDTC || !iRoomFor(2)) {
    ErMsg("Er.HashedRingAdr");
    return 0;
  }
  return MakeBucket(b);
}

UL StoreWordChars(UL cell) {
  if (cell == 0 || cell >= DDTC || te[cell] == TeFree) return 0;
  UL p = cell;
  for (int off = 0; off < 100; off += 4) {
    tb = p;
    tbe = TeVal;
    tbc = dictionary::PackGroup(off);
    UL before = tp[p];
    tim();
    if (tp[p] == before) return 0;
    p = tp[p];
    if (WordBuf[off + 3] == 0) break;
  }
  if (tz >= DDTC) {
    ErMsg("Er.DicOvTriple");
    return 0;
  }
  tbc = 0;
  UL code = tlch();
  if (code == 0) return 0;
  tb = p;
  tbe = TeMark;
  tbc = code;
  tim();
  return code;
}

int MatchWordChars(UL x) {
  using namespace dictionary;
  UL c = x;
  for (int off = 0; off < 100; off += 4) {
    if (!LinkOk(c) || tc[c] != PackGroup(off)) return 0;
    LastCharCell = c;
    if (WordBuf[off + 3] == 0) {
      UL nx = tp[c];
      return LinkOk(nx) && te[nx] == TeMark;
    }
    c = tp[c];
  }
  return 0;
}

namespace dictionary {

// Enters the word in WordBuf in bucket b (head h, 0 when the bucket is still
// to be made) after the last anchor prev (0 when none) and the ring's last
// cell; last 0 has it found by walking on from prev.
UL AppendWord(int b, UL h, UL prev, UL last, bool indexed) {
  // A new word: all its cells must be there before the first is taken.
  UL need = 1 + CharCellsOfWordBuf() + 2;
  if (h == 0) {
    if (tz >= DDTC || !iRoomFor(2)) {
      ErMsg("Er.HashedRingAdr");
      return 0;
    }
    need += 2;
  }
  if (!iRoomFor(need)) {
    ErMsg("Er.DicOvTriple");
    return 0;
  }
  if (h == 0) {
    h = MakeBucket(b);
    if (h == 0) return 0;
    last = tp[h];
  }
  if (last == 0) {
    last = prev ? prev : tp[h];  // walk on from the last entry to the ring's end
    UL steps = 0;
    RingWalk w(h, tp[last]);
    for (; w.On(); w.Step(), steps++) last = w.c;
    WordIxWalked(steps);
    if (!w.Closed()) {
      ErMsgN("Er.DicChain=%ld", (long)h);
      return 0;
    }
  }
  WordIxOwn = true;
  tb = last;
  tbe = TeVal;
  tbc = h;
  tim();
  UL anchor = tp[last];
  if (prev) tc[prev] = anchor;
  UL code = StoreWordChars(anchor);
  if (code) tc[code] = anchor;
  WordIxOwn = false;
  if (!code) WordIxForget();
  else if (indexed) WordIxAdded(b, anchor);
  return code;
}

// While set, LookupWord only finds: a word not in the dictionary answers 0
// and nothing is added.
bool FindOnly = false;

}  // namespace dictionary

UL LookupWord() {
  using namespace dictionary;
  int b = BucketOfWordBuf();
  UL h = oHashAr[b];
  UL code = 0, prev = 0, last = 0;
  switch (WordIxFind(b, h, &code, &prev, &last)) {
    case kIxFound: return code;
    case kIxNew: return FindOnly ? 0 : AppendWord(b, h, prev, last, true);
    case kIxWalk: break;
  }
  if (h != 0) {
    if (h >= DDTC || te[h] == TeFree) {
      ErMsg("Er.NoDicAtr");
      return 0;
    }
    UL at = tp[h];
    if (!LinkOk(at) || te[at] != TeAtr) {
      ErMsg("Er.NoDicAtr");
      return 0;
    }
    // the entries are chained through their anchors' values
    UL steps = 0;
    RingWalk w(h, tp[at]);
    for (; w.On(); w.To(tc[w.c]), steps++) {
      UL e = w.c;
      UL x = tp[e];
      if (LinkOk(x) && MatchWordChars(x)) {
        WordIxWalked(steps);
        return tc[tp[LastCharCell]];
      }
      prev = e;
    }
    WordIxWalked(steps);
    if (!w.Closed()) {
      ErMsgN("Er.DicChain=%ld", (long)h);
      return 0;
    }
  }
  return FindOnly ? 0 : AppendWord(b, h, prev, 0, false);
}

UL FindWordCode(const char* name) {
  using namespace dictionary;
  if (!name || strnlen(name, sizeof WordBuf) >= sizeof WordBuf) return 0;
  ClearWordBuf();
  memcpy(WordBuf, name, strnlen(name, sizeof WordBuf));
  FindOnly = true;
  UL code = LookupWord();
  FindOnly = false;
  return code;
}

UL WordCode(const char* name) {
  if (!name) {
    ErMsg("Er.WordCode.NoName");
    return 0;
  }
  size_t n = strnlen(name, sizeof WordBuf);
  if (n >= sizeof WordBuf) {
    ErMsgN("Er.WordCodeOvr.len=%ld", (long)strlen(name));
    return 0;
  }
  ClearWordBuf();
  memcpy(WordBuf, name, n);
  return LookupWord();
}

int dCodeToChars(UL code) {
  ClearWordBuf();
  if (code == 0 || code >= DDTC || code >= tzmx || te[code] != TeHead) return 0;
  UL a = tc[code];
  if (a == 0 || a >= DDTC || te[a] != TeVal) return 0;
  UL x = tp[a];
  if (!LinkOk(x) || te[x] != TeVal) return 0;
  int w = 0;
  for (;;) {
    UL v = tc[x];
    WordBuf[w] = (unsigned char)(v >> 24);
    WordBuf[w + 1] = (unsigned char)(v >> 16);
    WordBuf[w + 2] = (unsigned char)(v >> 8);
    WordBuf[w + 3] = (unsigned char)v;
    w += 4;
    if (w >= 96) {
      ErMsg("Er.dCodeToChars");
      return 0;
    }
    UL nx = tp[x];
    if (!LinkOk(nx) || te[nx] != TeVal) {
      dictionary::DicClosing = nx;
      break;
    }
    x = nx;
  }
  return 1;
}

UL LastCell(UL head) {
  if (head == 0 || head >= DDTC) return 0;
  UL last = head;
  RingWalk w(head);
  for (; w.On(); w.Step()) last = w.c;
  return w.Closed() ? last : 0;
}

int DelDicEntry(UL code) {
  if (!dCodeToChars(code)) return 0;
  UL a = tc[code];
  UL z = dictionary::DicClosing;
  if (!LinkOk(z) || te[z] != TeMark) return 0;
  UL p = LastCell(a);
  if (p == 0) return 0;
  UL after = tp[z];
  // the previous anchor: the cell holding a that follows an attribute or closing cell
  UL pc = a;
  RingWalk w(a);
  for (; w.On(); w.Step()) {
    UL c = w.c;
    if (tc[c] == a && te[c] == TeVal && (te[pc] == TeAtr || te[pc] == TeMark)) {
      tc[c] = after;
      break;
    }
    pc = c;
  }
  if (!LinkOk(w.c)) return 0;  // the ring broke off before coming back to a
  tp[p] = after;
  tp[z] = a;
  oDelRing(a);
  tc[code] = 0;  // no longer the way to a released anchor
  // a later entry of the same text may be the one the walk finds now
  WordIxForget();
  return 1;
}

// ---------------------------------------------------------------------------
// Reserved words.

namespace dictionary {

struct ResWord {
  UL code;
  const char* text;
  bool name;   // the text given back for the code
  bool read;   // the text read as the code
};

const ResWord ResWords[] = {
    {1, "seq", true, true}, {1, "SEQ", false, true},
    {2, "if", true, true}, {3, "then", true, true}, {4, "else", true, true},
    {5, "q", true, true},
    {8, "(", true, true}, {8, "{", false, true}, {8, "[", false, true},
    {9, ")", true, true}, {9, "}", false, true}, {9, "]", false, true},
    {10, ";", true, true},
    {17, "goto", true, true}, {18, "label", true, true},
    {27, "varex", true, true}, {28, "varin", true, true},
    {33, "_EXE", true, true},
    {34, "_REG", true, true}, {34, "regi", false, true},
    {35, "_DEL", true, true},
    {36, "_QUE", true, false}, {36, "_SER", false, true}, {36, "serc", false, true},
    {37, "QQ", true, true}, {38, ":=", true, true},
    {39, "U1", true, true}, {40, "U2", true, true}, {41, "U3", true, true},
    {42, "U4", true, true}, {43, "U5", true, true}, {44, "U6", true, true},
    {45, "N1", true, true}, {46, "N1OLD", true, true}, {47, "N2", true, true},
    {48, "N2OLD", true, true},
    {49, "_TVERBP", true, true}, {50, "_TVERBD", true, true},
    {51, "_LVERBP", true, true}, {52, "_LVERBD", true, true},
    {53, "_VERBP", true, true}, {53, "_NVERBP", false, true},
    {54, "_VERBD", true, true}, {54, "_NVERBD", false, true},
    {55, "_SAVEBASE", true, true}, {56, "_LOADBASE", true, true},
    {57, "_READFILE", true, true},
    {58, "arg1", true, true}, {59, "arg2", true, true}, {60, "arg3", true, true},
    {61, "arg4", true, true}, {62, "arg5", true, true}, {63, "arg6", true, true},
    {64, "arg7", true, true}, {65, "arg8", true, true}, {66, "arg9", true, true},
    {67, "arg10", true, true},
    {70, "TRY", true, true}, {71, "RETRY", true, true}, {72, "EVAL", true, true},
    {75, "_PUTQ", true, true}, {76, "OTHERNAME", true, true},
    {78, "ULNUMB", true, true}, {79, "DNUMB", true, true},
    {80, "N3", true, true}, {81, "N3OLD", true, true}, {82, "N4", true, true},
    {83, "N4OLD", true, true}, {84, "N5", true, true}, {85, "N5OLD", true, true},
    {86, "N6", true, true}, {87, "N6OLD", true, true}, {88, "N7", true, true},
    {89, "N7OLD", true, true}, {90, "N8", true, true}, {91, "N8OLD", true, true},
    {93, "<", true, true}, {94, ">", true, true},
    {95, "skip", true, true},
    {96, "nx", true, true}, {97, "nl", true, true}, {98, "nf", true, true},
    {99, "ne", true, true},
    {101, "_ERRPRINTLEVEL", true, true}, {102, "_SHOWLINECHARS", true, true},
    {103, "_SHOWLINEWORDS", true, true}, {104, "_SHOWLINECODES", true, true},
    {105, "_OTHERS", true, true},
    {108, "seqatr", true, true},
    {109, "basicatr", true, true}, {110, "crverb", true, true},
    {111, "cpnode", true, true}, {112, "cvanode", true, true},
    {113, "_INITBASE", true, true}, {114, "_TRANSLATERON", true, true},
    {115, "_TRANSLATEROFF", true, true}, {116, "_INTRMOD", true, true},
    {117, "_COPYFILE", true, true},
    {121, "_MULTIFILE", true, true}, {122, "_ASMVERBNAMES", true, true},
    {123, "_SVTROUTN", true, true}, {124, "_LDTROUTN", true, true},
    {128, "cAnyWords", true, true}, {129, "cSer1", true, true},
    {130, "cReg", true, true}, {131, "cPutCode", true, true},
    {132, "QN1", true, true}, {133, "QN2", true, true}, {134, "QN3", true, true},
    {135, "QN4", true, true}, {136, "QN5", true, true}, {137, "QN6", true, true},
    {138, "QN7", true, true}, {139, "QN8", true, true},
    {140, "cExeFunc", true, true},
};

void ToResWordBuf(const char* text) {
  memset(ResWordBuf, 0, sizeof ResWordBuf);
  strncpy((char*)ResWordBuf, text, sizeof ResWordBuf - 1);
}

}  // namespace dictionary

int CmpReservedWord() {
  for (size_t i = 0; i < sizeof TokBuf; i++) {
    if (TokBuf[i] != ResWordBuf[i]) return 0;
    if (TokBuf[i] == 0) return 1;
  }
  return 0;
}

// The texts compare with TokBuf directly; ResWordBuf is left holding the last
// text compared, as the comparison through it would leave it.
UL ReservedWordCode() {
  using namespace dictionary;
  const char* last = nullptr;
  for (const ResWord& r : ResWords) {
    if (!r.read) continue;
    last = r.text;
    if ((unsigned char)r.text[0] != TokBuf[0]) continue;
    if (strncmp((const char*)TokBuf, r.text, sizeof TokBuf) == 0) {
      ToResWordBuf(r.text);
      return r.code;
    }
  }
  if (last) ToResWordBuf(last);
  return 0;
}

void ReservedToWordBuf() {
  memcpy(WordBuf, ResWordBuf, sizeof WordBuf);
  WordBuf[sizeof WordBuf - 1] = 0;
}

int ReservedWordName(UL code) {
  using namespace dictionary;
  ClearWordBuf();
  for (const ResWord& r : ResWords) {
    if (r.code == code && r.name) {
      ToResWordBuf(r.text);
      ReservedToWordBuf();
      return 1;
    }
  }
  return 0;
}

int IsTripleByNames(const char* o, const char* a, const char* v) {
  to = WordCode(o);
  ta = WordCode(a);
  VLinkSw = 1;
  ALinkSw = 1;
  UL vc = WordCode(v);
  if (to == 0 || ta == 0 || vc == 0) return 0;
  OwnQueries own;
  tq3();
  UL first = (u1h && tp[u1h] != u1h) ? tc[tp[u1h]] : 0;
  FreeTq3Rings();
  return first == vc;
}
