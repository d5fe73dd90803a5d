// The TLan source reader and its directives.
//
// A source is a run of statements ended by ";". "//" comments run to CR LF,
// "/*" comments to "*/"; line breaks and comment bytes never reach a
// statement. "#JUMP xy;" skips to "#LABEL xy;", a statement starting with "#"
// is dropped, and "END" at the start of a statement ends the read. Each
// statement goes to the handler of the pass: DoDirective in pass 1 (verb
// declarations, base initialisation and loading, translator switches, file
// copies), Readin in pass 2 (triples, queries, runs, saving, diagnostics).
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "settings/settings.h"
#include "store/store.h"
#include "tlan/tlan.h"

UL ReadPass = 2;
UL ReadinCount = 0;
unsigned char StmtHistory[3][61];

namespace reader {

// Bytes after which a statement stops growing and its last byte is replaced.
constexpr UL kLongStmt = 31997;
// Collected bytes at which the read stops.
constexpr UL kLineOvr = 31990;

UL ReadLen = 0;   // bytes collected in LineBuf

void ClearCollected() {
  memset(LineBuf, 0, ReadLen + 2 < LINEBUFN ? ReadLen + 2 : LINEBUFN);
  ReadLen = 0;
}

}  // namespace reader

UL StripMarkPair(UL len) {
  if (len < 2) return len;
  unsigned char a = LineBuf[len - 2], b = LineBuf[len - 1];
  if ((a == '/' && (b == '/' || b == '*')) || (a == '*' && b == '/') || (a == 13 && b == 10)) {
    LineBuf[len - 2] = LineBuf[len - 1] = 0;
    return len - 2;
  }
  return len;
}

int CheckUnderscorePos(UL len, UL n) {
  if (len < 3 || LineBuf[len - 1] != '_') return 1;
  snprintf(MsgBuf, sizeof MsgBuf, "Warn.No';'before'_'.Line%ld", (long)n);
  PrnMsg(MsgBuf);
  TraceLabelNumber("Warn.No';'before'_'.Line", n);
  snprintf(MsgBuf, sizeof MsgBuf, "lp=%ld", (long)len);
  PrnMsg(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "c10=%c", LineBuf[len - 2]);
  PrnMsg(MsgBuf);
  for (int back : {6, 20, 40}) {
    UL from = len > (UL)back ? len - back : 0;
    char part[100];
    UL k = 0;
    for (UL i = from; i < len + 20 && i < LINEBUFN && LineBuf[i] && k < sizeof part - 1; i++) part[k++] = (char)LineBuf[i];
    part[k] = 0;
    PrnNewLine();
    PrnMsg(part);
  }
  return 0;
}

namespace reader {

void ShiftHistory() {
  memmove(StmtHistory[0], StmtHistory[1], sizeof StmtHistory[0] * 2);
  memset(StmtHistory[2], 0, sizeof StmtHistory[2]);
  memcpy(StmtHistory[2], LineBuf, 60);
}

// The read shared by dReadFW and iReadFW.
int ReadSourceFile(const char* name, bool progress) {
  FILE* f = fopen(name, "rb");
  if (!f) return 0;
  static char iobuf[1 << 16];
  setvbuf(f, iobuf, _IOFBF, sizeof iobuf);
  ClearLineBuf();
  ReadLen = 0;
  bool cmt = false, bcmt = false, skip = false, lfWarned = false;
  unsigned char lab0 = 0, lab1 = 0;
  UL cnt = 0, stmt = 1;
  unsigned char p1 = 0, p2 = 0, p3 = 0;  // last three bytes read, p3 newest
  unsigned char win[10] = {0};
  for (;;) {
    int ci = getc_unlocked(f);
    if (ci == EOF) {
      fclose(f);
      bool open = bcmt || skip;
      for (UL i = 0; i < ReadLen && !open; i++)
        if (LineBuf[i] != ' ' && LineBuf[i] != '\t') open = true;
      if (open) {
        // the file ends inside a statement, a comment or a jump: what is
        // left is not read
        snprintf(MsgBuf, sizeof MsgBuf, "Warn.EndOfFileInStatement.Line=%ld ", (long)stmt);
        PrnMsg(MsgBuf);
        TraceLabelNumber("Warn.EndOfFileInStatement.Line=", stmt);
        ClearCollected();
      }
      return 1;
    }
    unsigned char b = (unsigned char)ci;
    p1 = p2;
    p2 = p3;
    p3 = b;
    cnt++;
    bool longStmt = cnt >= kLongStmt;
    if (longStmt && cnt % kLongStmt == 0 && ErrPrintLevel >= 3) {
      snprintf(MsgBuf, sizeof MsgBuf,
               "Warn.TooManyCharsIn1Line.';'IsNeededAtTheEndOf1Line. END(=EndOfReadin) "
               "MustBePlacedAtBeginnigOfLine.Line=%ld",
               (long)stmt);
      PrnMsg(MsgBuf);
    }
    bool out = !cmt && !bcmt && !skip;
    if (out) {
      if (longStmt && ReadLen > 0) {
        LineBuf[ReadLen - 1] = b;
      } else if (!(ReadLen == 0 && b == '$')) {
        LineBuf[ReadLen++] = b;
      }
      if (p1 == 'E' && p2 == 'N' && p3 == 'D' && ReadLen <= 4) {
        fclose(f);
        ClearCollected();
        return 1;
      }
    }
    if (b == 255) {
      ErMsg("Er.BadInputFile ");
      fclose(f);
      ClearCollected();
      return 0;
    }
    unsigned char prev = p2;
    if (prev == '/' && b == '*') {
      if (!bcmt && !cmt) ReadLen = StripMarkPair(ReadLen);
      bcmt = true;
      cmt = false;
    } else if (prev == '*' && b == '/' && (cmt || bcmt)) {
      cmt = bcmt = false;
      p3 = 0;  // the "/" starts nothing
    } else if (prev == '/' && b == '/' && !bcmt) {
      if (!cmt) ReadLen = StripMarkPair(ReadLen);
      cmt = true;
    } else if (cmt && b == 10 && prev != 13) {
      if (!lfWarned) {
        // a lone line feed does not end a "//" comment: text is being lost
        snprintf(MsgBuf, sizeof MsgBuf, "Warn.LineEndWithoutCR.Line=%ld ", (long)stmt);
        PrnMsg(MsgBuf);
        TraceLabelNumber("Warn.LineEndWithoutCR.Line=", stmt);
        lfWarned = true;
      }
    } else if (prev == 13 && b == 10 && !bcmt) {
      if (!cmt) ReadLen = StripMarkPair(ReadLen);
      cmt = false;
    }
    if (b == '_' && out && ErrPrintLevel >= 2 && !CheckUnderscorePos(ReadLen, stmt)) {
      PrnMsg("CheckWdBad");
      for (auto& h : StmtHistory) {
        PrnNewLine();
        PrnMsg((const char*)h);
      }
    }
    memmove(win, win + 1, 9);
    win[9] = b;
    bool inCmt = cmt || bcmt;
    if (b == ';' && !inCmt) {
      if (!skip && win[1] == '#' && win[2] == 'J' && win[5] == 'P') {
        skip = true;
        lab0 = win[7];
        lab1 = win[8];
        ClearCollected();
        cnt = 0;
      } else if (skip && win[0] == '#' && win[1] == 'L' && win[3] == 'B' && win[7] == lab0 && win[8] == lab1) {
        skip = false;
        ClearCollected();
        cnt = 0;
      } else if (skip) {
        ClearCollected();
        cnt = 0;
      } else if (LineBuf[0] == '#') {
        ClearCollected();
        cnt = 0;
      } else {
        // the statement end
        if (progress && stmt % 100 == 0 && TrMsgLevel == 2) {
          snprintf(MsgBuf, sizeof MsgBuf, "ReadFile.Line=%ld", (long)stmt);
          PrnTextXY(40, ReadPass == 1 ? 40 : 60, MsgBuf);
          TraceLabelNumber(ReadPass == 1 ? "dReadFW.1.llc=" : "dReadFW.2.llc=", stmt);
          PrnMsg("      ");
        }
        if (longStmt) {
          snprintf(MsgBuf, sizeof MsgBuf, "Er.TooLongLine.LineNumb>%ld", (long)stmt);
          PrnMsg(MsgBuf);
          if (ReadLen > 0) LineBuf[--ReadLen] = 0;
          PrnLineBuf();
        }
        cnt = 0;
        stmt++;
        if (ErrPrintLevel >= 3) {
          snprintf(MsgBuf, sizeof MsgBuf, "Line=%ld", (long)stmt);
          PrnMsg(MsgBuf);
          if (stmt >= 1000000) PrnMsg("Warn.TooBigLineNumber");
        }
        LineBuf[ReadLen] = 0;
        UL keep = ReadLen;
        if (ReadPass == 1) DoDirective(stmt);
        else Readin(stmt);
        // the handlers may have rewritten the buffer: clear all they can reach
        ReadLen = keep;
        ShiftHistory();
        memset(LineBuf, 0, sizeof LineBuf);
        ReadLen = 0;
        p1 = p2 = p3 = 0;
        cmt = bcmt = false;
      }
    }
    if (ReadLen >= kLineOvr) {
      ErMsg("Er.InputFileLineCharsOvr");
      fclose(f);
      ClearLineBuf();
      ReadLen = 0;
      return 0;
    }
  }
}

}  // namespace reader

int dReadFW() { return reader::ReadSourceFile("tlaninC.txt", true); }
int iReadFW() { return reader::ReadSourceFile("JTlanCodes.txt", false); }
