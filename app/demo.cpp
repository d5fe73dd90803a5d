// The control file, and recording and playing back demonstrations.
//
// "JCntrlMaiin.txt" is read at every step: four digits (run mode, language,
// message level, delay level). A demonstration file is a row of 17-byte
// little-endian records (mouse kind, x, y, key flag: 32-bit; key code: 8-bit)
// with no header; "JDemo.b" is appended to while recording, one record an
// event, and is the file the run modes 2 and 3 play. A recording that
// cannot be written stops, said once; a playback in a run that is to end
// stops between two events.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "geometry/geometry.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "store/store.h"
#include "tlan/tlan.h"

int32_t DemoFileNo = 0;
int32_t DemoRecStopped = 0;
DemoEventRec DemoArea[1000];

namespace demo {

// Every recorded event passes through slot 0.
const int RecordPos = 0;

}  // namespace demo

// Reads the four digits. A value is stored as soon as its byte is read; a
// missing or short file, or a byte that is not a digit, gives run mode 0 and
// leaves the values from that byte on as they were. A digit out of a value's
// range gives that value's default.
int ReadCntrlFile() {
  FILE* f = fopen("JCntrlMaiin.txt", "rb");
  if (!f) {
    PrnLabelNum("ErJCntrlMaiin.In ", 0);
    return 0;
  }
  int digit[4];
  for (int k = 0; k < 4; k++) {
    int c = fgetc(f);
    if (c == EOF) {
      PrnLabelNum("NotErJCntrlMaiin.FileEnd= ", 0);
      fclose(f);
      return 0;
    }
    if (c < '0' || c > '9') {
      PrnLabelNum("ErJCntrlMaiin.In ", k + 1);
      fclose(f);
      return 0;
    }
    digit[k] = c - '0';
    switch (k) {
      case 1: Language = digit[1] <= 1 ? digit[1] : 0; break;
      case 2: TrMsgLevel = digit[2]; break;
      case 3: CopyDelayLevel = (digit[3] >= 1 && digit[3] <= 4) ? digit[3] : 1; break;
      default: break;
    }
  }
  fclose(f);
  return digit[0] <= 4 ? digit[0] : 0;
}

int RecDemoEvent() {
  if (iMS != 0 || iKS == 1) return PutDemoArea(demo::RecordPos, iMS, EvX, EvY, iKS, EvKeyCode);
  return 0;
}

int PutDemoArea(int n, int ms, int x, int y, int ks, int key) {
  if (n < 0 || n >= 1000) {
    PrnLabelNum("ErOvrDemoAreaA=%ld", n);
    return 0;
  }
  DemoArea[n] = DemoEventRec{ms, x, y, ks, (uint8_t)key};
  if (n + 1 >= 1000) {
    PrnLabelNum("ErOvrDemoAreaB=%ld", n + 1);
    return 0;
  }
  WrJDemoFile();
  return DemoRecStopped ? 0 : 1;
}

namespace demo {

void PutLE32(unsigned char* p, int32_t v) {
  uint32_t u = (uint32_t)v;
  for (int i = 0; i < 4; i++) p[i] = (unsigned char)(u >> (8 * i));
}
int32_t GetLE32(const unsigned char* p) {
  uint32_t u = 0;
  for (int i = 0; i < 4; i++) u |= (uint32_t)p[i] << (8 * i);
  return (int32_t)u;
}

const size_t RecBytes = 17;

// The label of a write that stopped after `done` bytes of the record: the
// field that was not stored whole.
const char* WriteFailLabel(ssize_t done) {
  static const char* const kFail[5] = {
      "NotErJDemoFileO.FileEnda= ", "NotErJDemoFileO.FileEndb= ", "NotErJDemoFileO.FileEndc= ",
      "NotErJDemoFileO.FileEndd= ", "NotErJDemoFileO.FileEnde= "};
  size_t field = done <= 0 ? 0 : (size_t)done / 4;
  return kFail[field < 4 ? field : 4];
}

}  // namespace demo

// The record goes to the file in one write, whole or not at all: a write
// that stores part of it is taken back, so the file holds whole records
// only. A failed write or close is reported once and ends the recording for
// the rest of the run.
void WrJDemoFile() {
  using namespace demo;
  if (DemoRecStopped) return;
  int fd = open("JDemo.b", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    PrnLabelNum("ErJDemoFile.Out ", 0);
    return;
  }
  const DemoEventRec& e = DemoArea[RecordPos];
  unsigned char rec[RecBytes];
  PutLE32(rec, e.ms);
  PutLE32(rec + 4, e.x);
  PutLE32(rec + 8, e.y);
  PutLE32(rec + 12, e.ks);
  rec[16] = e.key;
  struct stat st;
  off_t before = fstat(fd, &st) == 0 ? st.st_size : -1;
  // A record cut short in an older file would put every record after it
  // out of step: its bytes go before the next record is added.
  if (before > 0 && before % (off_t)RecBytes != 0) {
    off_t whole = before - before % (off_t)RecBytes;
    if (ftruncate(fd, whole) == 0) {
      PrnLabelNum("NotErJDemoFileO.CutRecord= ", (double)(before - whole));
      before = whole;
    }
  }
  ssize_t done;
  do {
    done = write(fd, rec, RecBytes);
  } while (done < 0 && errno == EINTR);
  bool ok = done == (ssize_t)RecBytes;
  if (!ok && done > 0 && before >= 0) (void)ftruncate(fd, before);
  if (close(fd) != 0 && ok) {
    ok = false;
    done = 0;  // the record may not have been stored at all
  }
  if (!ok) {
    ReportErrValue(WriteFailLabel(done), RecordPos);
    DemoRecStopped = 1;
  }
}

void ClrDemoArea() { memset(DemoArea, 0, sizeof DemoArea); }

namespace demo {

const char* DemoFileName() {
  switch (DemoFileNo) {
    case 2: return "JDemo2.b";
    case 3: return "JDemo3.b";
    case 4: return "JDemo4.b";
    default: return "JDemo.b";
  }
}

}  // namespace demo

// Reads at most 1,000 records from slot 0. A record cut short by the end of
// the file is dropped; a record whose mouse kind or key flag is out of range
// ends the reading there, so playback stops at it.
void RdJDemoFile() {
  using namespace demo;
  FILE* f = fopen(DemoFileName(), "rb");
  if (!f) {
    PrnLabelNum("ErJDemoFile.In ", 0);
    return;
  }
  static const char* const kEnd[5] = {
      "NotErJDemoFileIn.FileEnda= ", "NotErJDemoFileIn.FileEndb= ", "NotErJDemoFileIn.FileEndc= ",
      "NotErJDemoFileIn.FileEndd= ", "NotErJDemoFileIn.FileEnd= "};
  static const int kLen[5] = {4, 4, 4, 4, 1};
  for (int i = 0; i < 1000; i++) {
    unsigned char rec[17];
    int off = 0, k = 0;
    for (; k < 5; k++) {
      if (fread(rec + off, 1, (size_t)kLen[k], f) != (size_t)kLen[k]) break;
      off += kLen[k];
    }
    if (k < 5) {
      ReportErrValue(kEnd[k], i);
      DemoArea[i] = DemoEventRec{};
      break;
    }
    DemoEventRec e{GetLE32(rec), GetLE32(rec + 4), GetLE32(rec + 8), GetLE32(rec + 12), rec[16]};
    if (e.ms < 0 || e.ms > 3 || e.ks < 0 || e.ks > 1) {
      ReportErrValue("ErJDemoFileIn.BadRecord= ", i);
      DemoArea[i] = DemoEventRec{};
      break;
    }
    DemoArea[i] = e;
  }
  fclose(f);
}

namespace demo {

// Asks the host whether the run is to end, as the interpreter does between
// statements; a request seen is traced with the slot it stopped.
bool QuitBefore(int slot) {
  if (!HostQuitRequested()) return false;
  TraceLabelNumber("Tr.On.QuitRequested.DemoSlot=", slot);
  return true;
}

void PutEventRec(const DemoEventRec& e) {
  iMS = e.ms;
  EvX = e.x;
  EvY = e.y;
  iKS = e.ks;
  EvKeyCode = e.key;
}

}  // namespace demo

void PlayDemo(CDC* dc) {
  ViewDC = dc;
  SelectPenDefault();
  SelectBrushDefault();
  InitInterface(dc);
  ResetScene();
  StartTLanSystem();
  ReadRephraserFileSA();
  IniSenWordCodes();
  IniCandLists();
  IniLinkedActions();
  ShowDemoMarks(dc);
}

void ShowDemoMarks(CDC* dc) {
  ClrDemoArea();
  RdJDemoFile();
  int wn = (iWn1stTx > 0 && iWn1stTx < 30) ? iWn1stTx : 0;
  int capX = WinLeft[wn], capY = Sat((int64_t)WinTop[wn] + 126);
  int keyX = WinLeft[wn], keyY = Sat((int64_t)WinTop[wn] + 144);
  PrnTextXY(capX, capY, "RedCross-is-ToClickMouse.");
  DemoEventRec prev{};
  bool first = true;
  for (int i = 0; i < 1000; i++) {
    // A run that is to end (the close button, Alt+F4, an end signal) plays
    // no further event and waits no more.
    if (demo::QuitBefore(i)) break;
    const DemoEventRec e = DemoArea[i];
    demo::PutEventRec(e);
    if (e.ms == 0 && e.ks == 0) {
      RedrawWindows();
      Delay(160000);
      break;
    }
    RedrawWindows();
    PrnTextXY(capX, capY, "RedCross:ToClickMouse(LeftDown) Grn:LeftUp Blu:RightDown Black:EnterKey");
    if (e.ks == 1) {
      char ch[2] = {(char)e.key, 0};
      PrnTextXY(keyX, keyY, ch);
      Delay(14000);
      if ((e.key == 13 || e.key == 8) && !HostQuitRequested()) {
        PrnTextXY(280, 40, e.key == 13 ? " HitEnterKey " : " HitBackKey ");
        DrawDemoMark(1, 280, 48, 4, 5);
        bool same = !first && prev.ks == e.ks && prev.key == e.key;
        Delay(same ? 8000 : 80000);
      }
    } else {
      DrawDemoMark(1, e.x, e.y, 8, e.ms);
      Delay(40000);
      DrawDemoMark(1, e.x, e.y, 8, 4);
    }
    // An event whose pauses saw the request is not run.
    if (demo::QuitBefore(i)) break;
    prev = e;
    first = false;
    RngArnd(dc);
  }
}

int PlayDemoStep(CDC* dc) {
  // This step returns before the engine step takes its context: draw on this
  // repaint's context, never on the last one's.
  ViewDC = dc;
  SelectPenDefault();
  SelectBrushDefault();
  if (StepCounter < 2) return 0;
  uint32_t i = StepCounter - 2;
  if (i >= 1000) return 0;
  const DemoEventRec e = DemoArea[i];
  demo::PutEventRec(e);
  if (e.ms == 0 && e.ks == 0) return 0;
  RedrawWindows();
  DrawDemoMark(1, e.x, e.y, 8, e.ms);
  if (e.ks == 1) {
    int wn = (iWn1stTx > 0 && iWn1stTx < 30) ? iWn1stTx : 0;
    char ch[2] = {(char)e.key, 0};
    PrnTextXY(WinLeft[wn], Sat((int64_t)WinTop[wn] + 108), ch);
  }
  RngArnd(dc);
  return 1;
}

// A cross three pixels thick in the colour of the event kind.
void DrawDemoMark(int on, int x, int y, int d, int colour) {
  if (on != 1) return;
  static const int kPen[6] = {0, 1, 2, 3, 6, 5};
  if (colour >= 1 && colour <= 5) SelectPenN(kPen[colour]);
  // Points of a played file can be anywhere: add in 64 bits, then wrap.
  auto at = [](int a, int b) { return (int)(uint32_t)((int64_t)a + b); };
  for (int k = -1; k <= 1; k++) {
    MoveToXY(at(x, -d), at(y, k));
    LineToXY(at(x, d), at(y, k));
    MoveToXY(at(x, k), at(y, -d));
    LineToXY(at(x, k), at(y, d));
  }
  RestorePen();
}
