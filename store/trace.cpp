// The trace file "TestOut.txt": the system's log.
//
// Every error report writes its tag and number here, and the interpreter, the
// built-in verbs and compiled words write labels, numbers and words while the
// trace switch is on. A line break (CR LF) is written by TraceNewLine and
// after every 100 characters of text. Only TraceOpen empties the file.
//
// The file stays open and the text is gathered in memory; TraceFlush writes
// it out (at the end of every engine step, at exit, when the buffer fills,
// and before a reader looks at the file). A flush writes to the file of that
// name in the working directory: when the open file is no longer the one
// there (removed, or the directory changed), that one is opened instead.
//
// A store that is full, or a program that fails the same way in a loop, can
// write the same report thousands of times a step. A line, or a group of up
// to four lines (a report and the verb log after it), written twice in a row
// is written no more; its further repeats are counted and given as one line
// when other text comes or at the next flush. And the file does not
// grow past a limit (256 MB; a trace is far smaller): text that would pass it
// is cut after its last whole line that fits together with the one line
// that says the trace stops there, and nothing more is written until
// TraceOpen empties the file.
// The program runs on.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "store/store.h"
#include "store/walk.h"

UL TraceSw = 0;
UL TraceCol = 0;

namespace trace {

const char* const TraceFile = "TestOut.txt";


constexpr uint64_t kDefaultLimit = 256ull << 20;
constexpr size_t kBufSize = 1 << 16;

char Buf[kBufSize];
size_t BufLen = 0;          // text gathered for the file
int Fd = -1;                // the open file, -1 when none
uint64_t FileSize = 0;      // the open file's size
uint64_t Limit = kDefaultLimit;
bool Stopped = false;       // the limit was reached
bool ExitHook = false;      // TraceFlush runs at exit

std::string Cur;            // the line being written, since the last line break
size_t CurOut = 0;          // bytes of Cur gathered already (a flush came mid-line)

// The file of the trace's name in the working directory, opened for
// appending when the open one is not it; FileSize is its size now.
bool FileReady() {
  struct stat here;
  bool exists = stat(TraceFile, &here) == 0;
  if (Fd >= 0) {
    struct stat held;
    if (exists && fstat(Fd, &held) == 0 && held.st_dev == here.st_dev && held.st_ino == here.st_ino) {
      FileSize = (uint64_t)held.st_size;
      return true;
    }
    close(Fd);
    Fd = -1;
  }
  Fd = open(TraceFile, O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (Fd < 0) return false;
  struct stat st;
  FileSize = fstat(Fd, &st) == 0 ? (uint64_t)st.st_size : 0;
  return true;
}

// What cannot be written is dropped: a trace that cannot be written has
// nowhere to report it.
void WriteAll(const char* p, size_t n) {
  size_t done = 0;
  while (done < n) {
    ssize_t k = write(Fd, p + done, n - done);
    if (k <= 0) break;
    done += (size_t)k;
  }
  FileSize += done;
}

// Where the file's last whole line ends: the place after the last line
// break before `end` (0 when there is none), found by reading the file back;
// false when the file cannot be read.
bool LineEndBefore(uint64_t end, uint64_t* at) {
  char chunk[4096];
  *at = 0;
  while (end > 0) {
    size_t k = end < sizeof chunk ? (size_t)end : sizeof chunk;
    ssize_t got = pread(Fd, chunk, k, (off_t)(end - k));
    if (got != (ssize_t)k) return false;
    for (size_t i = k; i > 0; i--)
      if (chunk[i - 1] == '\n') {
        *at = end - k + i;
        return true;
      }
    end -= k;
  }
  return true;
}

// Writes the gathered text. Text that would take the file past the limit is
// cut after its last whole line that leaves room for the line saying that
// the trace stops there, which ends the file: the file ends with whole lines
// and is no longer than the limit. When no gathered line fits, the file is
// cut back to its own last whole line that does.
void WriteOut() {
  if (BufLen == 0) return;
  if (!FileReady()) {
    BufLen = 0;
    return;
  }
  if (FileSize + BufLen <= Limit) {
    WriteAll(Buf, BufLen);
    BufLen = 0;
    return;
  }
  char line[160];
  size_t k = (size_t)snprintf(line, sizeof line, "Trace stopped: the file reached its limit of %llu bytes.\r\n",
                              (unsigned long long)Limit);
  uint64_t room = Limit > k ? Limit - k : 0;  // for the text before the line
  size_t n = FileSize < room ? (size_t)std::min<uint64_t>(room - FileSize, BufLen) : 0;
  while (n > 0 && Buf[n - 1] != '\n') n--;
  if (n > 0) {
    WriteAll(Buf, n);
  } else {
    uint64_t keep;
    if (LineEndBefore(std::min(FileSize, room), &keep) && keep < FileSize && ftruncate(Fd, (off_t)keep) == 0)
      FileSize = keep;
  }
  BufLen = 0;
  if (FileSize + k <= Limit) WriteAll(line, k);
  Stopped = true;
}

void Emit(const char* p, size_t n) {
  while (n > 0 && !Stopped) {
    if (BufLen == kBufSize) {
      WriteOut();
      continue;
    }
    size_t k = kBufSize - BufLen < n ? kBufSize - BufLen : n;
    memcpy(Buf + BufLen, p, k);
    BufLen += k;
    p += k;
    n -= k;
  }
  if (!ExitHook) {
    ExitHook = true;
    atexit(TraceFlush);
  }
}

// Repeats: the last lines gathered (since the last count line), and while a
// group of them is repeating, its length, the lines of the group seen so far
// in the current repeat, and the whole repeats held back.
constexpr size_t kGroupMax = 4;  // a report and the lines that come with it
std::string Recent[2 * kGroupMax];
size_t RecentN = 0;
size_t Period = 0;
std::vector<std::string> Partial;
uint64_t Repeats = 0;

void Remember(const std::string& line) {
  if (RecentN == 2 * kGroupMax) {
    for (size_t i = 1; i < RecentN; i++) Recent[i - 1].swap(Recent[i]);
    RecentN--;
  }
  Recent[RecentN++] = line;
}

// A group of lines written twice in a row: its further repeats are counted.
void LookForGroup() {
  for (size_t k = 1; k <= kGroupMax && 2 * k <= RecentN; k++) {
    size_t i = 0;
    while (i < k && Recent[RecentN - k + i] == Recent[RecentN - 2 * k + i]) i++;
    if (i == k) {
      Period = k;
      return;
    }
  }
}

void GatherLine(const char* p, size_t n) {
  Emit(p, n);
  Emit("\r\n", 2);
}

// Ends a run of repeats: the count, and the lines of an unfinished repeat.
void EndRepeats() {
  if (Period == 0) return;
  if (Repeats > 0) {
    char line[96];
    int k = Period == 1
                ? snprintf(line, sizeof line, "... the line above repeated %llu more times", (unsigned long long)Repeats)
                : snprintf(line, sizeof line, "... the %zu lines above repeated %llu more times", Period,
                           (unsigned long long)Repeats);
    GatherLine(line, (size_t)k);
    RecentN = 0;  // a group never spans a count line
  }
  Period = 0;
  Repeats = 0;
  for (const std::string& l : Partial) {
    GatherLine(l.data(), l.size());
    Remember(l);
  }
  Partial.clear();
}

// The line being written ends with a line break.
void EndLine() {
  if (Period > 0 && CurOut == 0 && Cur == Recent[RecentN - Period + Partial.size()]) {
    Partial.push_back(Cur);
    if (Partial.size() == Period) {
      Repeats++;
      Partial.clear();
    }
  } else {
    EndRepeats();
    GatherLine(Cur.data() + CurOut, Cur.size() - CurOut);
    Remember(Cur);
    LookForGroup();
  }
  Cur.clear();
  CurOut = 0;
}

void ResetLines() {
  Cur.clear();
  CurOut = 0;
  RecentN = 0;
  Period = 0;
  Partial.clear();
  Repeats = 0;
}

}  // namespace trace

void TraceOpen() {
  using namespace trace;
  BufLen = 0;
  ResetLines();
  if (Fd >= 0) close(Fd);
  Fd = open(TraceFile, O_RDWR | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  if (Fd < 0) return;
  FileSize = 0;
  Stopped = false;
  TraceCol = 0;
}

void TraceFlush() {
  using namespace trace;
  if (Stopped) return;
  EndRepeats();
  if (CurOut < Cur.size()) {
    Emit(Cur.data() + CurOut, Cur.size() - CurOut);
    CurOut = Cur.size();
  }
  WriteOut();
}

void SetTraceLimit(uint64_t bytes) { trace::Limit = bytes ? bytes : trace::kDefaultLimit; }

void TraceStr(const char* text) {
  using namespace trace;
  if (!TraceSw || !text) return;
  for (const char* p = text; *p; p++) {
    if (!Stopped) Cur += *p;
    if (++TraceCol >= 100) {
      if (!Stopped) EndLine();
      TraceCol = 0;
    }
  }
}

void TraceNewLine() {
  using namespace trace;
  if (!TraceSw) return;
  if (!Stopped) EndLine();
  TraceCol = 0;
}

void TraceBlank() { TraceStr(" "); }

void TraceInt(UL n) {
  char buf[16];
  snprintf(buf, sizeof buf, "%u", (unsigned)n);
  TraceStr(buf);
}

void TraceLabelInt(const char* label, UL n) {
  TraceStr(label);
  TraceInt(n);
}

namespace trace {

// The number part of TraceNumber: a blank (or " -"), the integer part, "."
// and three decimals cut off, and a blank.
void FormatNumber(double x, char* out, size_t size) {
  if (!std::isfinite(x)) {
    snprintf(out, size, " %s ", std::isnan(x) ? "NaN" : (x < 0 ? "-Inf" : "Inf"));
    return;
  }
  const char* sign = " ";
  if (x < 0) {
    sign = " -";
    x = -x;
  }
  double ip = std::floor(x);
  int dec = (int)((x - ip) * 1000.0);
  if (dec > 999) dec = 999;
  if (ip >= 1e9) {
    double bil = std::floor(ip / 1e9);
    double rest = ip - bil * 1e9;
    if (bil >= 1e9) {
      snprintf(out, size, "%sTooBigNumFloatF %.6e ", sign, x);
      return;
    }
    snprintf(out, size, "%s%.0f%09.0f.%03d ", sign, bil, rest, dec);
    return;
  }
  snprintf(out, size, "%s%u.%03d ", sign, (unsigned)ip, dec);
}

}  // namespace trace

void TraceNumber(const char* label, double x) {
  if (!TraceSw) return;
  char buf[400];
  char num[64];
  trace::FormatNumber(x, num, sizeof num);
  snprintf(buf, sizeof buf, "%s%s", label ? label : "", num);
  TraceStr(buf);
}

void TraceLabelNumber(const char* label, double x) {
  TraceNewLine();
  TraceNumber(label, x);
}

void TraceWord(UL code) {
  if (!TraceSw) return;
  if (code != 0 && code < DDTC && (dCodeToChars(code) || ReservedWordName(code))) {
    char buf[41];
    memcpy(buf, WordBuf, 40);
    buf[40] = 0;
    TraceStr(buf);
    return;
  }
  TraceNumber("", (double)code);
}

void TraceWordByCode(UL code) {
  if (code == 0) {
    WarnWordCode("Wr.0Cd3F ", "Wr.0Cd3F ");
    return;
  }
  if (code >= DDTC) {
    WarnWordCode("Wr.OvCd3Fb ", "Wr.OvrCd3Fb ");
    return;
  }
  if (!TraceSw) return;
  if (dCodeToChars(code) || ReservedWordName(code)) {
    char buf[104];
    snprintf(buf, sizeof buf, " %.100s", (const char*)WordBuf);
    TraceStr(buf);
  }
}

// x in exponent form from its number pair: the mantissa's digits give the
// leading digit and three decimals (cut), the exponent moves with them.
void TraceNumPair(double x) {
  if (!TraceSw) return;
  DoubleToNumber(x);
  UL m = NumMant & 0x7FFFFFFF;
  if (m == 0) {
    TraceStr("0.0 ");
    return;
  }
  long e = (long)(NumExp & 0x7FFFFFFF);
  if (NumExp & 0x80000000u) e = -e;
  UL scale = 1;
  int digits = 1;
  while (m / scale >= 10) {
    scale *= 10;
    digits++;
  }
  UL lead = m / scale;
  UL rest = m % scale;
  UL dec;
  if (digits - 1 >= 3) {
    UL cut = 1;
    for (int i = 0; i < digits - 1 - 3; i++) cut *= 10;
    dec = rest / cut;
  } else {
    dec = rest;
    for (int i = digits - 1; i < 3; i++) dec *= 10;
  }
  e += digits - 1;
  char buf[64];
  snprintf(buf, sizeof buf, "%s%u.%03ue%c%ld ", (NumMant & 0x80000000u) ? "-" : "", (unsigned)lead,
           (unsigned)dec, e < 0 ? '-' : '+', e < 0 ? -e : e);
  TraceStr(buf);
}

namespace trace {

// The elements of a ring, walked from its head until it comes back, meets a
// free cell or a bad link; f gets each element and its cell.
template <typename F>
void ForElements(UL ring, F f) {
  if (ring == 0 || ring >= DDTC) return;
  for (UL c : LiveRingCells(ring, tp[ring])) f(tc[c]);
}

}  // namespace trace

void ShowRingWords(UL ring) {
  if (IsEmptyRing(ring)) {
    PrnMsg("NILL ");
    return;
  }
  trace::ForElements(ring, [](UL v) {
    PrnWordByCode(v);
    if (v == 0) {
      char buf[16];
      snprintf(buf, sizeof buf, "=%ld", 0L);
      PrnMsg(buf);
    }
  });
}

void ShowAry(UL ring) {
  TraceNewLine();
  TraceNumber("ShowAry.AryHd==", (double)ring);
  if (IsEmptyRing(ring)) {
    TraceNumber("NILL ", 0);
    return;
  }
  trace::ForElements(ring, [](UL v) {
    TraceNumber(",cd=", (double)v);
    TraceWordByCode(v);
    if (v != 0 && v < DDTC && GetVarNumber(v)) TraceNumber("(d=)", VarNumber);
  });
}

void ShowAryNums(UL ring) {
  if (IsEmptyRing(ring)) {
    PrnMsg("NILL ");
    return;
  }
  trace::ForElements(ring, [](UL v) {
    char buf[400];
    double x = (v != 0 && v < DDTC && GetVarNumber(v)) ? VarNumber : (double)v;
    snprintf(buf, sizeof buf, "%f", x);
    PrnMsg(buf);
  });
}

namespace trace {

// The words of the tokeniser's code line up to and with its ";" (at most
// 4,000, ending at a 0 too): with the codes (ShowLineCodes) or without.
void ShowLine(const char* label, bool codes) {
  PrnMsg(label);
  TraceNewLine();
  TraceNumber(label, 0);
  for (UL j = 0; j < DCODESN; j++) {
    UL c = dCodesIn[j];
    if (c == 0) break;
    if (codes) {
      char buf[32];
      snprintf(buf, sizeof buf, "%ld=", (long)c);
      PrnMsg(buf);
      TraceNumber("=", (double)c);
    }
    PrnWordByCode(c);
    TraceWordByCode(c);
    if (c == CdSemi) break;
  }
  PrnMsg("]");
  TraceNumber("]", 0);
}

}  // namespace trace

void ShowLineCodes() { trace::ShowLine("LineCodes:[", true); }
void ShowLineWords() { trace::ShowLine("LineWords:[", false); }
