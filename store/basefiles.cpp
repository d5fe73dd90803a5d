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
// places first and renames them into place only when all six are written (the
// files they replace are kept as links until then and put back when a rename
// fails), so a failure leaves the previous set whole. Loading stages all six
// files (mapped, not yet in the store) and checks them: their sizes, tz and
// tzmx, the bucket heads, the links, the free list; the live store is
// replaced only when all of it is good, otherwise it stays as it was and the
// report says why.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "store/store.h"
#include "translator/translator.h"

namespace {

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
  char digit[2] = {num > 0 ? (char)('0' + num) : 0, 0};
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

bool WriteAll(FILE* f, const void* p, size_t n) { return n == 0 || fwrite(p, 1, n, f) == n; }

bool WriteU16s(FILE* f, const US* a, UL n) {
  if constexpr (HostLE) return WriteAll(f, a, (size_t)n * 2);
  static unsigned char buf[ChunkBytes];
  for (UL i = 0; i < n;) {
    UL k = 0;
    for (; i < n && k + 2 <= ChunkBytes; i++, k += 2) PutLE16(buf + k, a[i]);
    if (!WriteAll(f, buf, k)) return false;
  }
  return true;
}

bool WriteU32s(FILE* f, const UL* a, UL n) {
  if constexpr (HostLE) return WriteAll(f, a, (size_t)n * 4);
  static unsigned char buf[ChunkBytes];
  for (UL i = 0; i < n;) {
    UL k = 0;
    for (; i < n && k + 4 <= ChunkBytes; i++, k += 4) PutLE32(buf + k, a[i]);
    if (!WriteAll(f, buf, k)) return false;
  }
  return true;
}

bool WriteTcTp(FILE* f, UL n) {
  static unsigned char buf[ChunkBytes];
  for (UL i = 0; i < n;) {
    UL k = 0;
    for (; i < n && k + 8 <= ChunkBytes; i++, k += 8) {
      PutLE32(buf + k, tc[i]);
      PutLE32(buf + k + 4, tp[i]);
    }
    if (!WriteAll(f, buf, k)) return false;
  }
  return true;
}

// Writes file f of the live store; 0 with the open (1) or write (2) failure.
int WriteBaseFile(const char* name, int f, UL n) {
  FILE* fp = fopen(name, "w+b");
  if (!fp) return 1;
  bool ok = false;
  switch (f) {
    case FHash: ok = WriteU32s(fp, oHashAr, HASHN); break;
    case FHd: {
      UL hd[2] = {tz, n};
      ok = WriteU32s(fp, hd, 2);
      break;
    }
    case FTe: ok = WriteU16s(fp, te, n); break;
    case FTt: ok = WriteU16s(fp, tt, n); break;
    case FTctp: ok = WriteTcTp(fp, n); break;
    case FTsf: ok = WriteU16s(fp, tsf, n); break;
  }
  if (fflush(fp) != 0) ok = false;
  if (fclose(fp) != 0) ok = false;
  return ok ? 0 : 2;
}

// ---------------------------------------------------------------------------
// Putting a written set into place.

void TempName(char* out, size_t n, const char* name) { snprintf(out, n, "%s.tmp", name); }
void OldName(char* out, size_t n, const char* name) { snprintf(out, n, "%s.old", name); }

void RemoveTemps(char names[NFiles][32]) {
  char t[40];
  for (int f = 0; f < NFiles; f++) {
    TempName(t, sizeof t, names[f]);
    unlink(t);
  }
}

// Renames the six written files over their places. A place that holds
// something other than a file is refused before anything moves; a rename that
// fails puts back what the renames before it replaced. -1 when all six moved,
// else the file that could not be put in place.
int PutSetInPlace(char names[NFiles][32]) {
  struct stat st;
  for (int f = 0; f < NFiles; f++) {
    if (lstat(names[f], &st) == 0 && !S_ISREG(st.st_mode)) return f;
  }
  bool existed[NFiles], kept[NFiles];
  char t[40], o[40];
  for (int f = 0; f < NFiles; f++) {
    OldName(o, sizeof o, names[f]);
    unlink(o);
    existed[f] = lstat(names[f], &st) == 0;
    kept[f] = existed[f] && link(names[f], o) == 0;
  }
  int done = 0;
  for (; done < NFiles; done++) {
    TempName(t, sizeof t, names[done]);
    if (rename(t, names[done]) != 0) break;
  }
  if (done < NFiles) {
    for (int f = 0; f < done; f++) {
      OldName(o, sizeof o, names[f]);
      if (kept[f]) rename(o, names[f]);
      else if (!existed[f]) unlink(names[f]);
    }
  }
  for (int f = 0; f < NFiles; f++) {
    OldName(o, sizeof o, names[f]);
    unlink(o);
  }
  return done == NFiles ? -1 : done;
}

// ---------------------------------------------------------------------------
// Reading and checking a set.

// The bytes of one file as read: the file mapped whole, private and read
// only, its pages brought in at once. The live store is written only from a
// set whose every file has been checked through these mappings; the files are
// the system's own and nothing else writes them while a set is loaded.
struct Bytes {
  const unsigned char* p = nullptr;
  size_t n = 0;
  Bytes() = default;
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;
  ~Bytes() { Free(); }
  void Free() {
    if (p && n) munmap((void*)p, n);
    p = nullptr;
    n = 0;
  }
  const unsigned char* data() const { return p; }
  size_t size() const { return n; }
};

// The six files of a set as read, and tz and tzmx.
struct StagedSet {
  Bytes bytes[NFiles];
  UL tz = 0, tzmx = 0;
};

// Maps a whole file of at most `limit` bytes: 0 when it does not open, 1 when
// mapped (its length may still differ from the one wanted), 2 when it is
// longer than the limit or cannot be mapped.
int ReadWholeFile(const char* name, Bytes& out, size_t limit) {
  out.Free();
  int fd = open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st;
  int r = 1;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 || (size_t)st.st_size > limit) {
    r = 2;
  } else if (st.st_size > 0) {
    void* m = mmap(nullptr, (size_t)st.st_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (m == MAP_FAILED) {
      r = 2;
    } else {
      out.p = (const unsigned char*)m;
      out.n = (size_t)st.st_size;
    }
  }
  close(fd);
  return r;
}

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
  for (int f : {FHash, FHd}) {
    FileName(name, sizeof name, f, num, b);
    int r = ReadWholeFile(name, s.bytes[f], WantedBytes(f, 0));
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
    int r = ReadWholeFile(name, s.bytes[f], want);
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

// The checks of a staged set that the live store relies on: every bucket head
// is 0 or a cell below tzmx; no link leaves the cells below tzmx (a free
// cell's link may be tzmx itself, the start of the untouched area); the free
// list runs from tz to tzmx without coming back on itself. The file that
// fails, or -1.
int CheckStagedSet(const StagedSet& s) {
  const unsigned char* h = s.bytes[FHash].data();
  for (int i = 0; i < HASHN; i++)
    if (GetLE32(h + 4 * i) >= s.tzmx) return FHash;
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
  ResetTranslator();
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
  char names[NFiles][32], t[40];
  UL n = tzmx < DDTC ? tzmx : DDTC;
  // a store not laid out would replace the set with one that cannot be loaded
  if (!TzmxOk(n) || tz == 0 || tz > n) {
    Report(SaveWriteTag[FHd], b, false);
    return 0;
  }
  for (int f = 0; f < NFiles; f++) FileName(names[f], sizeof names[f], f, 0, b);
  // the order of the files as the system has always written them
  for (int f : {FHash, FHd, FTe, FTt, FTctp, FTsf}) {
    TempName(t, sizeof t, names[f]);
    int r = WriteBaseFile(t, f, n);
    if (r != 0) {
      Report(r == 1 ? SaveOpenTag[f] : SaveWriteTag[f], b, r == 1);
      RemoveTemps(names);
      return 0;
    }
  }
  int bad = PutSetInPlace(names);
  if (bad >= 0) {
    Report(SaveWriteTag[bad], b, false);
    RemoveTemps(names);
    return 0;
  }
  return 1;
}

int LoadSet(bool b) {
  StagedSet s;
  bool ok = StageSet(0, b, s, [b](int f, int what) {
    if (what == 0) {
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
  });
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
  TrStaticCount[0] = count;
  TrStaticCount[1] = count;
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
  char names[NFiles][32], t[40];
  for (int f = 0; f < NFiles; f++) FileName(names[f], sizeof names[f], f, (int)to, b);
  for (int f = 0; f < NFiles; f++) {
    TempName(t, sizeof t, names[f]);
    FILE* fp = fopen(t, "w+b");
    if (!fp) {
      Report(CopyTag[f][CDest], b, true);
      RemoveTemps(names);
      return 0;
    }
    bool w = WriteAll(fp, s.bytes[f].data(), s.bytes[f].size());
    if (fflush(fp) != 0) w = false;
    if (fclose(fp) != 0) w = false;
    if (!w) {
      Report(CopyTag[f][CWrite], b, f == FHash);
      RemoveTemps(names);
      return 0;
    }
  }
  int bad = PutSetInPlace(names);
  if (bad >= 0) {
    Report(CopyTag[bad][CWrite], b, bad == FHash);
    RemoveTemps(names);
    return 0;
  }
  return 1;
}

}  // namespace

// ---------------------------------------------------------------------------

int SaveAll() {
  int r = SaveSet(false);
  if (r) {
    snprintf(MsgBuf, sizeof MsgBuf, "SaveAll.tzmx=%ld", (long)tzmx);
    PrnMsg(MsgBuf);
    TraceNewLine();
    TraceNumber("SaveAll.tzmx=", (double)tzmx);
  }
  return r;
}

int SaveAllB() {
  int r = SaveSet(true);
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
  int r = LoadSet(false);
  if (r) {
    snprintf(MsgBuf, sizeof MsgBuf, "LoadAll.tzmx=%ld", (long)tzmx);
    PrnMsg(MsgBuf);
    TraceNewLine();
    TraceNumber("LoadAll.tzmx=", (double)tzmx);
  }
  return r;
}

int LoadAllB() {
  int r = LoadSet(true);
  if (r) {
    TraceNewLine();
    TraceNumber("LoadAllB.tzmx=", (double)tzmx);
  }
  return r;
}

int CopyBaseFiles(long from, long to) { return CopySet(false, from, to); }
int CopyBaseFilesB(long from, long to) { return CopySet(true, from, to); }
