// The database files: the whole store in six raw little-endian files.
//
// A set is six files: "oHashAr" (the 1,296 bucket heads), "ohd" (tz and
// tzmx), and the cell fields of cells 0 to tzmx - 1 in "ote", "ott", "otctp"
// (tc then tp for each cell) and "otsf". The working set is named "ohd.b" and
// so on, the B set "ohdB.b", the numbered copies "ohd1.b" to "ohd4.b" and
// "ohd1B.b" to "ohd4B.b". Nothing but the bytes is in a file: no header, no
// version; every length follows from tzmx.
//
// A set is one unit. Saving or copying writes all six files beside their
// places and commits them in one step with the set's seal (setcommit.h): a
// save that fails or is killed at any point leaves the previous set or the
// new one, never a mixture, and the next save, load or start-up puts back
// the previous set where a save stopped before its commit, and says so.
// Loading stages all six files (mapped, not yet in the store) and checks
// them: that they are the files their seal names, their sizes, tz and tzmx,
// the bucket heads, the links, the free list, the kind of every cell and the
// fixed rings 1 to 140; the live store is replaced only when all of it is
// good, otherwise it stays as it was and the report says why. A set whose
// files are not the ones its seal names is damaged and refused whole; a set
// without a seal (written before seals were kept) is checked the same way as
// a sealed one.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "store/setcommit.h"
#include "store/store.h"

namespace basefiles {

enum { FHash, FHd, FTe, FTt, FTctp, FTsf, NFiles };

const char* const BaseName[NFiles] = {"oHashAr", "ohd", "ote", "ott", "otctp", "otsf"};

// Bytes per cell of the four cell files.
const UL CellBytes[NFiles] = {0, 0, 2, 2, 8, 2};

// Messages of saving and loading, by file (the working set's; the B set adds
// "B" to the tags of a file that does not open and ".B" to the others).
const char* const SaveOpenTag[NFiles] = {"Error database save.Hash.f", "Error database save.hdf",
                                         "Er.database.save.te.f", "Er.DataBaseSave.tt.f",
                                         "Er.DataBaseSve.tc.tp.f", "Er.SaveBase.tsf.f"};
const char* const SaveWriteTag[NFiles] = {"Error database save.Hash", "Error database save.hd",
                                          "Error database save.te", "Error database save.tt",
                                          "Error database save.tc.tp", "Error database save.tsf"};
const char* const LoadOpenLabel[NFiles] = {"OldHashAry.NotOpen=", "ohd.b.NotOpen=", "ote.b.NotOpen=",
                                           "ott.b.NotOpen=", "otctp.b.NotOpen=", "otsf.b.NotOpen="};
const char* const LoadOpenLabelB[NFiles] = {"OldHashAryB.NotOpen=", "ohd.b.NotOpen.B=",
                                            "ote.b.NotOpen.B=", "ott.b.NotOpen.B=",
                                            "otctp.b.NotOpen.B=", "otsf.b.NotOpen.B="};
const char* const LoadReadTag[NFiles] = {"Error database load.Hash", "Error database load.hd",
                                         "Error database load.te", "Error database load.tt",
                                         "Error database load.tc.tp", "Error database load.tsf"};

// Messages of copying, by file: from = to, bad from, bad to, source does not
// open, destination does not open, read, write.
enum { CSame, CBadFrom, CBadTo, CSource, CDest, CRead, CWrite, NCopyTags };
const char* const CopyTag[NFiles][NCopyTags] = {
    {"Er.CopyBSH", "Er.CopyBSHIn", "Er.CopyBSHOut", "Er.CopyBS.load.Hash.i.f",
     "Er.CopyBS.load.Hash.o.f", "Er.CopyBS.load.Hash", "Er.CopyBS.save.Hash"},
    {"Er.CopyBShd", "Er.CopyBShdIn", "Er.CopyBShdOut", "Er.loadBS.hd.i.f", "Er.loadBS.hd.o.f",
     "Er.loadBS.hd", "Er.saveBS.hd"},
    {"Er.CopyBSte", "Er.CopyBSteIn", "Er.CopyBSteOut", "Er.CopyBSIn.te.i.f", "Er.CopyBSIn.te.o.f",
     "Er.CopyBSIn.te", "Er.CopyBSOut.te"},
    {"Er.CopyBStt", "Er.CopyBSttIn", "Er.CopyBSttOut", "Er.CopyBSIn.tt.i.f", "Er.CopyBSIn.tt,o.f",
     "Er.CopyBSIn.tt", "Er.CopyBSOut.tt"},
    {"Er.CopyBStctp", "Er.CopyBStctpIn", "Er.CopyBStctpOut", "Er.SaveBase.tc.tp.i.f",
     "Er.SaveBase.tc.tp.o.f", "Er.loadBS.tc.tp", "Er.saveBS.tc.tp"},
    {"Er.CopyBStsf", "Er.CopyBStsfIn", "Er.CopyBStsfOut", "Er.CopyBSIn.tsf.i.f",
     "Er.CopyBSIn.tsf.o.f", "Er.CopyBSIn.tsf", "Er.CopyBSOut.tsf"},
};

// A tag of the set: the working set's as it is; the B set's with "B" after a
// tag of a file that does not open (and after every tag of the bucket file's
// copy) and ".B" after the others.
void SetTag(char* out, size_t n, const char* tag, bool b, bool openTag) {
  if (!b) snprintf(out, n, "%s", tag);
  else snprintf(out, n, "%s%s", tag, openTag ? "B" : ".B");
}

void Report(const char* tag, bool b, bool openTag) {
  char t[96];
  SetTag(t, sizeof t, tag, b, openTag);
  ErMsg(t);
}

// "ohd.b", "ohdB.b", "ohd3.b", "ohd3B.b".
void FileName(char* out, size_t n, int f, int num, bool b) {
  char digit[2] = {(char)(num > 0 ? '0' + num : 0), 0};
  snprintf(out, n, "%s%s%s.b", BaseName[f], digit, b ? "B" : "");
}

// ---------------------------------------------------------------------------
// Little-endian words.

inline void PutLE16(unsigned char* p, US v) {
  p[0] = (unsigned char)v;
  p[1] = (unsigned char)(v >> 8);
}
inline void PutLE32(unsigned char* p, UL v) {
  p[0] = (unsigned char)v;
  p[1] = (unsigned char)(v >> 8);
  p[2] = (unsigned char)(v >> 16);
  p[3] = (unsigned char)(v >> 24);
}
inline US GetLE16(const unsigned char* p) { return (US)(p[0] | (p[1] << 8)); }
inline UL GetLE32(const unsigned char* p) {
  return (UL)p[0] | ((UL)p[1] << 8) | ((UL)p[2] << 16) | ((UL)p[3] << 24);
}

constexpr bool HostLE = std::endian::native == std::endian::little;

// ---------------------------------------------------------------------------
// Writing one file: the bytes of a field array, in pieces through one buffer.

constexpr size_t ChunkBytes = 1 << 20;

// A file being written, and the hash of what went into it.
struct SetOut {
  FILE* fp = nullptr;
  SetHasher h;
};

bool WriteHashed(SetOut& o, const void* p, size_t n) {
  if (n == 0) return true;
  o.h.Add(p, n);
  return fwrite(p, 1, n, o.fp) == n;
}

bool WriteU16s(SetOut& f, const US* a, UL n) {
  if constexpr (HostLE) return WriteHashed(f, a, (size_t)n * 2);
  static unsigned char buf[ChunkBytes];
  for (UL i = 0; i < n;) {
    UL k = 0;
    for (; i < n && k + 2 <= ChunkBytes; i++, k += 2) PutLE16(buf + k, a[i]);
    if (!WriteHashed(f, buf, k)) return false;
  }
  return true;
}

bool WriteU32s(SetOut& f, const UL* a, UL n) {
  if constexpr (HostLE) return WriteHashed(f, a, (size_t)n * 4);
  static unsigned char buf[ChunkBytes];
  for (UL i = 0; i < n;) {
    UL k = 0;
    for (; i < n && k + 4 <= ChunkBytes; i++, k += 4) PutLE32(buf + k, a[i]);
    if (!WriteHashed(f, buf, k)) return false;
  }
  return true;
}

bool WriteTcTp(SetOut& f, UL n) {
  static unsigned char buf[ChunkBytes];
  for (UL i = 0; i < n;) {
    UL k = 0;
    for (; i < n && k + 8 <= ChunkBytes; i++, k += 8) {
      PutLE32(buf + k, tc[i]);
      PutLE32(buf + k + 4, tp[i]);
    }
    if (!WriteHashed(f, buf, k)) return false;
  }
  return true;
}

// Closes a written file whose bytes are on their way to the disk (CommitSet
// waits for them); false when a write failed.
bool CloseWritten(SetOut& o, int f, SetSeal& seal) {
  bool ok = fflush(o.fp) == 0;
  if (ok) StartWriteback(fileno(o.fp));
  if (fclose(o.fp) != 0) ok = false;
  seal.size[f] = o.h.Size();
  seal.hash[f] = o.h.Final();
  return ok;
}

// Writes file f of the live store and notes it in the seal; 0, or the open
// (1) or write (2) failure.
int WriteBaseFile(const char* name, int f, UL n, SetSeal& seal) {
  SetOut o;
  o.fp = fopen(name, "w+b");
  if (!o.fp) return 1;
  bool ok = false;
  switch (f) {
    case FHash: ok = WriteU32s(o, oHashAr, HASHN); break;
    case FHd: {
      UL hd[2] = {tz, n};
      ok = WriteU32s(o, hd, 2);
      break;
    }
    case FTe: ok = WriteU16s(o, te, n); break;
    case FTt: ok = WriteU16s(o, tt, n); break;
    case FTctp: ok = WriteTcTp(o, n); break;
    case FTsf: ok = WriteU16s(o, tsf, n); break;
  }
  if (!CloseWritten(o, f, seal)) ok = false;
  return ok ? 0 : 2;
}

// ---------------------------------------------------------------------------
// The names of a set, and a set made whole before it is used.

// "oset.b", "osetB.b", "oset3.b", "oset3B.b": the seal of the set.
void SealName(char* out, size_t n, int num, bool b) {
  snprintf(out, n, "oset%.0d%s.b", num, b ? "B" : "");
}

void PathsOf(SetPaths& p, int num, bool b) {
  for (int f = 0; f < NFiles; f++) FileName(p.file[f], sizeof p.file[f], f, num, b);
  SealName(p.seal, sizeof p.seal, num, b);
}

// A note about set num on the screen and in the trace:
// "Warn.database.PutBack=3", "Warn.database.PutBack.B=0".
void SayOfSet(const char* tag, int num, bool b) {
  snprintf(MsgBuf, sizeof MsgBuf, "%s%s=%d", tag, b ? ".B" : "", num);
  PrnMsg(MsgBuf);
  TraceNewLine();
  TraceStr(MsgBuf);
}

// Before a set is loaded, copied or replaced: the set before a save that
// stopped is put back (and the report says so) and what saves left beside
// the set is removed. sealMatch as for SetUnfinished. 1 when the set is in a
// state to be used, 2 when it is so after a put-back, 0 when a put-back
// failed (reported), -1 when the stop seam stopped it.
int iMakeSetWhole(const SetPaths& p, int num, bool b, int sealMatch) {
  int r = MakeFileSetWhole(p, sealMatch);
  if (r == 0) {
    char t[64];
    snprintf(t, sizeof t, "Er.database.PutBack%s=%%ld", b ? ".B" : "");
    ErMsgN(t, num);
  }
  if (r == 2) SayOfSet("Warn.database.PutBack", num, b);
  return r;
}

// ---------------------------------------------------------------------------
// Reading and checking a set.

// The six files of a set as read, and tz and tzmx. The live store is
// written only from a set whose every file has been checked through these
// mappings; the files are the system's own and nothing else writes them
// while a set is loaded.
struct StagedSet {
  Bytes bytes[NFiles];
  UL tz = 0, tzmx = 0;
  void Free() {
    for (Bytes& x : bytes) x.Free();
    tz = tzmx = 0;
  }
  // 1 when the set's seal names exactly these bytes.
  bool Matches(const SetSeal& seal) const {
    const unsigned char* p[NFiles];
    size_t n[NFiles];
    for (int f = 0; f < NFiles; f++) {
      p[f] = bytes[f].data();
      n[f] = bytes[f].size();
    }
    return SealMatches(seal, p, n);
  }
};

// The byte length of file f for a store of n cells.
size_t WantedBytes(int f, UL n) {
  if (f == FHash) return HASHN * 4;
  if (f == FHd) return 8;
  return (size_t)n * CellBytes[f];
}

// The cells a database may hold: the fixed cells at least, and never the last
// cell, which the store does not hand out.
bool TzmxOk(UL tzMax) { return tzMax >= FirstFreeCell && tzMax < DDTC; }

// Reads the six files of a set and checks their lengths and the two words of
// "ohd". report(f, what) is told each failure: what 0 the file did not open,
// 1 a length or a value is wrong. true when all six are there and of the
// lengths that tzmx gives. Without a good "ohd" the cell files are not read;
// with probeRest they are still looked for, and those missing reported.
template <typename R>
bool StageSet(int num, bool b, StagedSet& s, R report, bool probeRest = false) {
  char name[32];
  bool ok = true;
  s.Free();
  for (int f : {FHash, FHd}) {
    FileName(name, sizeof name, f, num, b);
    int r = MapWholeFile(name, s.bytes[f], WantedBytes(f, 0));
    if (r == 0) {
      report(f, 0);
      ok = false;
    } else if (r != 1 || s.bytes[f].size() != WantedBytes(f, 0)) {
      report(f, 1);
      ok = false;
    }
  }
  bool hdOk = s.bytes[FHd].size() == 8;
  if (hdOk) {
    s.tz = GetLE32(s.bytes[FHd].data());
    s.tzmx = GetLE32(s.bytes[FHd].data() + 4);
    if (!TzmxOk(s.tzmx) || s.tz == 0 || s.tz > s.tzmx) {
      report(FHd, 1);
      hdOk = false;
    }
  }
  if (!hdOk) {
    for (int f : {FTe, FTt, FTctp, FTsf}) {
      FileName(name, sizeof name, f, num, b);
      struct stat st;
      if (probeRest && stat(name, &st) != 0) report(f, 0);
    }
    return false;
  }
  for (int f : {FTe, FTt, FTctp, FTsf}) {
    FileName(name, sizeof name, f, num, b);
    size_t want = WantedBytes(f, s.tzmx);
    int r = MapWholeFile(name, s.bytes[f], want);
    if (r == 0) {
      report(f, 0);
      ok = false;
    } else if (r != 1 || s.bytes[f].size() != want) {
      report(f, 1);
      ok = false;
    }
  }
  return ok;
}

// The kinds a cell can have: the fixed types, and the kind and marker cells
// with any kind in bits 12-15.
constexpr bool CellKindOk(US e) {
  switch (e) {
    case TeFree:
    case TeValLink:
    case TeAtrLink:
    case TeHead:
    case TeAtr:
    case TeVal:
    case TeNum:
    case TeQuote:
    case TeList:
      return true;
    default:
      break;
  }
  US low = e & 0x0FFF;
  return low == TeKind || low == TeMark;
}

// CellKindOk of every 16-bit word, for the walk over all cells of a load.
struct KindTable {
  bool ok[0x10000];
  KindTable() {
    for (unsigned e = 0; e < 0x10000; e++) ok[e] = CellKindOk((US)e);
  }
};
const KindTable CellKinds;

// One bit per cell: the cells the walk of the fixed rings has met.
uint64_t FixedSeen[DDTC / 64 + 1];

// The checks of a staged set that the live store relies on: every bucket head
// is 0 or a cell below tzmx; no link leaves the cells below tzmx (a free
// cell's link may be tzmx itself, the start of the untouched area); the free
// list runs from tz to tzmx without coming back on itself; every cell has a
// kind that a cell can have; each of the fixed cells 1 to 140 is the head of
// a plain or a list ring that comes back to it through cells in use of its
// own, none of them another fixed cell or a cell of another fixed ring. A
// set of random bytes fails the kinds at once. The file that fails, or -1.
int CheckStagedSet(const StagedSet& s) {
  const unsigned char* h = s.bytes[FHash].data();
  for (int i = 0; i < HASHN; i++)
    if (GetLE32(h + 4 * i) >= s.tzmx) return FHash;
  const unsigned char* ty = s.bytes[FTe].data();
  auto kind = [ty](UL c) { return GetLE16(ty + 2 * (size_t)c); };
  for (UL c = 0; c < s.tzmx; c++)
    if (!CellKinds.ok[kind(c)]) return FTe;
  for (UL c = 1; c < FixedCellsEnd; c++)
    if (kind(c) != TeHead && kind(c) != TeList) return FTe;
  const unsigned char* ct = s.bytes[FTctp].data();
  auto link = [ct](UL c) { return GetLE32(ct + 8 * (size_t)c + 4); };
  for (UL c = 0; c < s.tzmx; c++)
    if (link(c) > s.tzmx) return FTctp;
  UL c = s.tz;
  for (UL steps = 0; c != s.tzmx; steps++) {
    if (steps > s.tzmx) return FTctp;  // round and round
    UL nx = link(c);
    c = nx ? nx : c + 1;
  }
  // each cell is met once at most, so the walks together take tzmx steps
  memset(FixedSeen, 0, ((size_t)s.tzmx / 64 + 1) * sizeof FixedSeen[0]);
  auto seen = [](UL x) { return (FixedSeen[x / 64] >> (x % 64)) & 1; };
  for (UL head = 1; head < FixedCellsEnd; head++) {
    for (UL x = link(head); x != head; x = link(x)) {
      if (x < FixedCellsEnd || x >= s.tzmx || kind(x) == TeFree || seen(x)) return FTctp;
      FixedSeen[x / 64] |= 1ull << (x % 64);
    }
  }
  return -1;
}

// Replaces the live store by a checked staged set.
void PutStagedSet(const StagedSet& s) {
  UL n = s.tzmx;
  UL old = tzmx < DDTC ? tzmx : DDTC;
  if (old > n) {
    memset(tc + n, 0, (old - n) * sizeof tc[0]);
    memset(te + n, 0, (old - n) * sizeof te[0]);
    memset(tp + n, 0, (old - n) * sizeof tp[0]);
    memset(tt + n, 0, (old - n) * sizeof tt[0]);
    memset(tsf + n, 0, (old - n) * sizeof tsf[0]);
  }
  RunStoreReset(RsTranslator);
  const unsigned char* ct = s.bytes[FTctp].data();
  if constexpr (HostLE) {
    memcpy(te, s.bytes[FTe].data(), (size_t)n * 2);
    memcpy(tt, s.bytes[FTt].data(), (size_t)n * 2);
    memcpy(tsf, s.bytes[FTsf].data(), (size_t)n * 2);
    memcpy(oHashAr, s.bytes[FHash].data(), sizeof oHashAr);
    for (UL c = 0; c < n; c++) {
      uint64_t w;
      memcpy(&w, ct + 8 * (size_t)c, 8);
      tc[c] = (UL)w;
      tp[c] = (UL)(w >> 32);
    }
  } else {
    for (UL c = 0; c < n; c++) {
      te[c] = GetLE16(s.bytes[FTe].data() + 2 * (size_t)c);
      tt[c] = GetLE16(s.bytes[FTt].data() + 2 * (size_t)c);
      tsf[c] = GetLE16(s.bytes[FTsf].data() + 2 * (size_t)c);
      tc[c] = GetLE32(ct + 8 * (size_t)c);
      tp[c] = GetLE32(ct + 8 * (size_t)c + 4);
    }
    for (int i = 0; i < HASHN; i++) oHashAr[i] = GetLE32(s.bytes[FHash].data() + 4 * i);
  }
  tz = s.tz;
  tzmx = n;
  memset(ResultPoolBusy, 0, sizeof ResultPoolBusy);
  ForgetCellRegisters();
  AtrLinksForget();
}

// ---------------------------------------------------------------------------
// The set operations.

int SaveSet(bool b) {
  UL n = tzmx < DDTC ? tzmx : DDTC;
  // a store not laid out would replace the set with one that cannot be loaded
  if (!TzmxOk(n) || tz == 0 || tz > n) {
    Report(SaveWriteTag[FHd], b, false);
    return 0;
  }
  SetPaths p;
  PathsOf(p, 0, b);
  // after a put-back the save goes on over the set put back
  if (iMakeSetWhole(p, 0, b, -1) <= 0) return 0;
  // the order of the files as the system has always written them
  char t[SetNameLen + 8];
  SetSeal seal;
  for (int f : {FHash, FHd, FTe, FTt, FTctp, FTsf}) {
    snprintf(t, sizeof t, "%s.tmp", p.file[f]);
    int r = WriteBaseFile(t, f, n, seal);
    if (r != 0) {
      Report(r == 1 ? SaveOpenTag[f] : SaveWriteTag[f], b, r == 1);
      RemoveSetTemps(p);
      return 0;
    }
    if (SetStep()) return 0;
  }
  int bad = CommitSet(p, seal);
  if (bad == -2) return 0;
  if (bad >= 0) {
    Report(SaveWriteTag[bad < NFiles ? bad : FHd], b, false);
    RemoveSetTemps(p);
    return 0;
  }
  return 1;
}

// The failures of a staging, reported only once it is known which staging
// of the set counts.
struct StageReports {
  int n = 0;
  int f[3 * NFiles], what[3 * NFiles];
  void Add(int file, int w) {
    if (n < 3 * NFiles) {
      f[n] = file;
      what[n++] = w;
    }
  }
};

int LoadSet(bool b) {
  SetPaths p;
  PathsOf(p, 0, b);
  StagedSet s;
  StageReports rep;
  SetSeal seal;
  int sealState = 0;
  bool ok = false, sealed = false;
  auto stage = [&] {
    rep.n = 0;
    ok = StageSet(0, b, s, [&rep](int f, int what) { rep.Add(f, what); });
    sealState = ReadSetSeal(p.seal, seal);
    sealed = ok && sealState == 1 && s.Matches(seal);
  };
  stage();
  int whole = iMakeSetWhole(p, 0, b, ok && sealState == 1 ? sealed : -1);
  if (whole < 0) return 0;
  if (whole == 0) {
    Report("Error database load.NotLoaded", b, false);
    return 0;
  }
  if (whole == 2) stage();
  // files that are not the ones their seal names, and no kept set to go
  // back to: damaged, whatever their checks would say
  if (ok && sealState != 0 && !sealed) {
    ErMsgN(b ? "Er.database.Unsealed.B=%ld" : "Er.database.Unsealed=%ld", 0);
    Report("Error database load.NotLoaded", b, false);
    return 0;
  }
  for (int i = 0; i < rep.n; i++) {
    int f = rep.f[i];
    if (rep.what[i] == 0) {
      TraceNewLine();
      TraceNumber(b ? LoadOpenLabelB[f] : LoadOpenLabel[f], 0);
      if (f == FTe) Report("Er.database.load.te.f", b, true);
    } else {
      Report(LoadReadTag[f], b, false);
      if (f == FHd) {
        char t[64];
        SetTag(t, sizeof t, LoadReadTag[FHd], b, false);
        TraceNewLine();
        TraceStr(t);
      }
    }
  }
  if (ok) {
    int bad = CheckStagedSet(s);
    if (bad >= 0) {
      Report(LoadReadTag[bad], b, false);
      ok = false;
    }
  }
  if (!ok) {
    Report("Error database load.NotLoaded", b, false);
    return 0;
  }
  PutStagedSet(s);
  ResetBaseState();
  // the translator's count of numbered statics travels in ring 120
  UL first = tp[RingTrCounter];
  UL count = (first != RingTrCounter && first < tzmx) ? tc[first] : 0;
  if (StaticCountHook) StaticCountHook(count);
  return 1;
}

int CopySet(bool b, long from, long to) {
  if (from == to) {
    for (int f = 0; f < NFiles; f++) Report(CopyTag[f][CSame], b, f == FHash);
    return 0;
  }
  if (from < 0 || from > 4 || to < 0 || to > 4) {
    int which = (from < 0 || from > 4) ? CBadFrom : CBadTo;
    for (int f = 0; f < NFiles; f++) Report(CopyTag[f][which], b, f == FHash);
    return 0;
  }
  SetPaths src, dst;
  PathsOf(src, (int)from, b);
  PathsOf(dst, (int)to, b);
  int whole = iMakeSetWhole(src, (int)from, b, -1);
  if (whole < 0) return 0;
  if (whole == 0) {
    Report(CopyTag[FHash][CSource], b, true);
    return 0;
  }
  StagedSet s;
  bool ok = StageSet((int)from, b, s, [b, &s](int f, int what) {
    Report(CopyTag[f][what == 0 ? CSource : CRead], b, what == 0 || f == FHash);
    if (f == FTe && what == 1) {
      snprintf(MsgBuf, sizeof MsgBuf, b ? "Msg.BSte.tzmx.B=%ld" : "Msg.BSte.tzmx=%ld", (long)s.tzmx);
      PrnMsg(MsgBuf);
      UL got = (UL)(s.bytes[FTe].size() / 2);
      snprintf(MsgBuf, sizeof MsgBuf, b ? "Msg.BSte.s2.B=%ld" : "Msg.BSte.s2=%ld",
               (long)(got < s.tzmx ? got : s.tzmx));
      PrnMsg(MsgBuf);
    }
  }, true);
  if (!ok) return 0;
  whole = iMakeSetWhole(dst, (int)to, b, -1);
  if (whole < 0) return 0;
  if (whole == 0) {
    Report(CopyTag[FHash][CDest], b, true);
    return 0;
  }
  char t[SetNameLen + 8];
  SetSeal seal;
  for (int f = 0; f < NFiles; f++) {
    snprintf(t, sizeof t, "%s.tmp", dst.file[f]);
    int w = WriteSetFile(t, s.bytes[f].data(), s.bytes[f].size(), f, seal);
    if (w != 0) {
      Report(w == 1 ? CopyTag[f][CDest] : CopyTag[f][CWrite], b, w == 1 || f == FHash);
      RemoveSetTemps(dst);
      return 0;
    }
    if (SetStep()) return 0;
  }
  int bad = CommitSet(dst, seal);
  if (bad == -2) return 0;
  if (bad >= 0) {
    if (bad >= NFiles) bad = FHd;
    Report(CopyTag[bad][CWrite], b, bad == FHash);
    RemoveSetTemps(dst);
    return 0;
  }
  return 1;
}

}  // namespace basefiles

// ---------------------------------------------------------------------------

int SaveAll() {
  int r = basefiles::SaveSet(false);
  if (r) {
    snprintf(MsgBuf, sizeof MsgBuf, "SaveAll.tzmx=%ld", (long)tzmx);
    PrnMsg(MsgBuf);
    TraceNewLine();
    TraceNumber("SaveAll.tzmx=", (double)tzmx);
  }
  return r;
}

int SaveAllB() {
  int r = basefiles::SaveSet(true);
  if (r) {
    snprintf(MsgBuf, sizeof MsgBuf, "SaveAllB.tzmx=%ld", (long)tzmx);
    PrnMsg(MsgBuf);
    TraceLabelNumber("SaveAllB.tzmx=", (double)tzmx);
    TraceNewLine();
    TraceNumber("SaveAllB.tzmx=", (double)tzmx);
  }
  return r;
}

int LoadAll() {
  int r = basefiles::LoadSet(false);
  if (r) {
    snprintf(MsgBuf, sizeof MsgBuf, "LoadAll.tzmx=%ld", (long)tzmx);
    PrnMsg(MsgBuf);
    TraceNewLine();
    TraceNumber("LoadAll.tzmx=", (double)tzmx);
  }
  return r;
}

int LoadAllB() {
  int r = basefiles::LoadSet(true);
  if (r) {
    TraceNewLine();
    TraceNumber("LoadAllB.tzmx=", (double)tzmx);
  }
  return r;
}

int CopyBaseFiles(long from, long to) { return basefiles::CopySet(false, from, to); }
int CopyBaseFilesB(long from, long to) { return basefiles::CopySet(true, from, to); }

void TidyBaseFiles() {
  using namespace basefiles;
  for (bool b : {false, true}) {
    for (int num = 0; num <= 4; num++) {
      SetPaths p;
      PathsOf(p, num, b);
      if (SetHasLeftovers(p)) iMakeSetWhole(p, num, b, -1);
    }
  }
}
