// The triple journal "JTriplesNew.txt".
//
// The journal records store operations as statements, one a line: "regTF o a
// v;", "q1TF o a;", "q3TF o a;", "delTF o a v;", "delOATF o a;", each ended by
// CR LF. Its writers only append; iDoTF runs the statements back. The file is
// plain text in the statement syntax of the system's text files, so a person
// may edit it: "//" comments to the line end, "END" ends the read, a line end
// inside a statement joins the words on both sides of it.
//
// Running back, the answer words "cTFAns1" to "cTFAns3" stand for the first
// answers of the last three queries run (iTFAns1 newest), which lets a later
// statement use what an earlier query found.
//
// A statement is written whole or not at all: one that would not fit the
// statement length, or whose word has no spelling that reads back as that
// word, is refused, and a failed write leaves the file as it was. A statement
// runs back only when it reads as its keyword and exactly its operands.
#include <sys/types.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "store/store.h"

double iTFAns1 = 0, iTFAns2 = 0, iTFAns3 = 0;

namespace journal {

const char* const TFFile = "JTriplesNew.txt";

// The longest statement the journal holds, without its ";".
inline constexpr size_t TFStmtMax = 100;

}  // namespace journal

// ---------------------------------------------------------------------------
// Writing.

void iClrTFile() {
  FILE* f = fopen(journal::TFFile, "wb");
  if (!f) {
    TraceLabelNumber("EriClrTFile ", 0);
    return;
  }
  fclose(f);
}

int NumToWordBuf(double x) {
  memset(WordBuf, 0, 20);
  if (!std::isfinite(x)) {
    ErMsg("Er.NumToWordBuf");
    WordBuf[0] = '0';
    return 1;
  }
  double m = std::floor(std::fabs(x) + 0.5);
  if (m < 1e18) {
    unsigned long long u = (unsigned long long)m;
    snprintf((char*)WordBuf, 20, "%s%llu", (x < 0 && u != 0) ? "-" : "", u);
  } else {
    // beyond nineteen digits a number is written as the tokeniser reads it back
    snprintf((char*)WordBuf, 20, "%s%.9e", x < 0 ? "-" : "", m);
  }
  return 1;
}

int iStrToTF(const char* text) {
  using namespace journal;
  if (!text) return 0;
  size_t len = strnlen(text, TFStmtMax + 1);
  if (len > TFStmtMax) {
    ErMsgN("EriStrToTF.TooLong=%ld", (long)strlen(text));
    return 0;
  }
  FILE* f = fopen(TFFile, "ab");
  if (!f) {
    TraceLabelNumber("EriStrToTF.Out ", 0);
    return 0;
  }
  fseek(f, 0, SEEK_END);
  long before = ftell(f);
  char line[TFStmtMax + 4];
  memcpy(line, text, len);
  memcpy(line + len, ";\r\n", 3);
  size_t put = fwrite(line, 1, len + 3, f);
  bool ok = put == len + 3 && fflush(f) == 0;
  if (!ok) {
    // a statement is in the file whole or not at all
    if (before >= 0) (void)ftruncate(fileno(f), before);
    ReportErrValue("EriStrToTF.FileEnd= ", (double)(put < len ? put : len));
    fclose(f);
    return 0;
  }
  if (fclose(f) != 0) {
    ReportErrValue("EriStrToTF.FileEnd= ", (double)len);
    return 0;
  }
  return 1;
}

namespace journal {

// The statement being built: words separated by single blanks.
struct TFStmt {
  char buf[200];
  size_t len = 0;
  bool bad = false;
};

// A spelling reads back as one word when it holds no separator of the
// statement syntax and no comment mark.
bool ReadsBackAsWord(const unsigned char* w) {
  if (w[0] == 0) return false;
  for (size_t i = 0; i < sizeof WordBuf && w[i]; i++) {
    unsigned char c = w[i];
    if (c <= ' ' || c == ',' || c == ';' || c == 0x7F) return false;
    if (c == '/' && w[i + 1] == '/') return false;
  }
  return true;
}

// Appends the text in WordBuf as the next word.
void AddWordBuf(TFStmt& s) {
  if (!ReadsBackAsWord(WordBuf)) {
    s.bad = true;
    return;
  }
  size_t n = strnlen((const char*)WordBuf, sizeof WordBuf);
  if (s.len > 0) {
    if (s.len + 1 >= sizeof s.buf) {
      s.bad = true;
      return;
    }
    s.buf[s.len++] = ' ';
  }
  if (s.len + n >= sizeof s.buf) {
    s.bad = true;
    return;
  }
  memcpy(s.buf + s.len, WordBuf, n);
  s.len += n;
  s.buf[s.len] = 0;
}

// The spelling of a code: a dictionary word or a reserved word.
void AddCode(TFStmt& s, UL code) {
  if (code != 0 && code < DDTC && (dCodeToChars(code) || ReservedWordName(code))) AddWordBuf(s);
  else s.bad = true;
}

void AddKeyword(TFStmt& s, const char* kw) { AddCode(s, WordCode(kw)); }

// Writes the statement, or refuses it with the report of its first bad word.
int PutStmt(TFStmt& s, const char* kw) {
  if (s.bad) {
    snprintf(MsgBuf, sizeof MsgBuf, "EriStrToTF.NoWord.%s", kw);
    ErMsg(MsgBuf);
    return 0;
  }
  return iStrToTF(s.buf);
}

void AnswerWordCodes(UL w[3]) {
  w[0] = WordCode("cTFAns1");
  w[1] = WordCode("cTFAns2");
  w[2] = WordCode("cTFAns3");
}

}  // namespace journal

int RegTF(UL o, UL a, double x) {
  using namespace journal;
  UL ans[3];
  AnswerWordCodes(ans);
  TFStmt s;
  AddKeyword(s, "regTF");
  AddCode(s, o);
  AddCode(s, a);
  if (IsNumericAttr(a) && x != (double)ans[0] && x != (double)ans[1] && x != (double)ans[2]) {
    NumToWordBuf(x);
    AddWordBuf(s);
  } else {
    AddCode(s, CodeOf(x));
  }
  return PutStmt(s, "regTF");
}

namespace journal {

int OATF(const char* kw, UL o, UL a) {
  TFStmt s;
  AddKeyword(s, kw);
  AddCode(s, o);
  AddCode(s, a);
  return PutStmt(s, kw);
}

}  // namespace journal

int Q1TF(UL o, UL a) { return journal::OATF("q1TF", o, a); }
int Q3TF(UL o, UL a) { return journal::OATF("q3TF", o, a); }
int DelOATF(UL o, UL a) { return journal::OATF("delOATF", o, a); }

int DelTF(UL o, UL a, UL v) {
  using namespace journal;
  TFStmt s;
  AddKeyword(s, "delTF");
  AddCode(s, o);
  AddCode(s, a);
  AddCode(s, v);
  return PutStmt(s, "delTF");
}

// ---------------------------------------------------------------------------
// Running back.

namespace journal {

UL AnsCode[3];

}  // namespace journal

double TFWordVal(UL code) {
  using namespace journal;
  if (code != 0 && code == AnsCode[0]) return iTFAns1;
  if (code != 0 && code == AnsCode[1]) return iTFAns2;
  if (code != 0 && code == AnsCode[2]) return iTFAns3;
  return (double)code;
}

namespace journal {

// A new number variable holding x (the ring and its four cells), 0 when the
// store has no room.
UL NewNumVarOf(double x) {
  if (tz >= DDTC || !iRoomFor(5)) {
    TraceLabelNumber("ErMkVarStrPutDNum.DNum=", x);
    return 0;
  }
  UL v = NewEmptyRing();
  DefVar(v);
  PutVarNumber(v, x);
  return v;
}

void ShiftAnswers(double first) {
  iTFAns3 = iTFAns2;
  iTFAns2 = iTFAns1;
  iTFAns1 = first;
}

void TraceAnswers(const char* q) {
  char label[40];
  snprintf(label, sizeof label, "DDtf.%s.iTFAns3=", q);
  TraceLabelNumber(label, iTFAns3);
  TraceWord(CodeOf(iTFAns3));
  TraceNumber(",iTFAns2=", iTFAns2);
  TraceWord(CodeOf(iTFAns2));
  TraceNumber(",iTFAns1=", iTFAns1);
  TraceWord(CodeOf(iTFAns1));
}

void TraceWords(const char* label, UL o, UL a) {
  TraceNewLine();
  TraceStr(label);
  TraceWordByCode(o);
  TraceWordByCode(a);
}

void StoreTF(UL o, UL a, UL v) {
  to = o;
  ta = a;
  tv = v;
  SetTrpLinkMode();
  StoreTriple();
  VLinkSw = 1;
  ALinkSw = 1;
}

void DeleteTF(UL o, UL a, UL v) {
  to = o;
  ta = a;
  tv = v;
  SetTrpLinkMode();
  tkw0();
  VLinkSw = 1;
  ALinkSw = 1;
}

enum { KReg, KQ1, KQ3, KDel, KDelOA, NKeys };
const char* const TFKeyword[NKeys] = {"regTF", "q1TF", "q3TF", "delTF", "delOATF"};
const int TFOperands[NKeys] = {3, 2, 2, 3, 2};

// Runs the statement k o a v.
void RunTF(int k, UL o, UL a, UL v, bool trace) {
  switch (k) {
    case KReg: {
      o = CodeOf(TFWordVal(o));
      a = CodeOf(TFWordVal(a));
      if (IsNumericAttr(a)) {
        double fnum = 0;
        for (int i = 0; i < 3; i++)
          if (v == AnsCode[i]) {
            fnum = TFWordVal(v);
            v = NewNumVarOf(fnum);
            break;
          }
        if (trace) {
          TraceLabelNumber("DDtf.reg.Num.cd4=", v);
          TraceWordByCode(o);
          TraceWordByCode(a);
          GetVarNumber(v);
          TraceNumber(",d=", VarNumber);
          TraceNumber(",fnum=", fnum);
        }
        if (!CheckVarCode(v)) {
          TraceLabelNumber("Er.DDtf.Reg.cd4=", v);
          return;
        }
      } else {
        v = CodeOf(TFWordVal(v));
        if (trace) {
          TraceLabelNumber("DDtf.reg.NotNum.cd4=", v);
          TraceWordByCode(o);
          TraceWordByCode(a);
          TraceWordByCode(v);
        }
      }
      StoreTF(o, a, v);
      return;
    }
    case KQ1:
      if (trace) TraceWords("DDtf.q1", o, a);
      Otq1ToiAnsAry(o, a);
      ShiftAnswers(iAnsAry[0]);
      if (trace) TraceAnswers("q1");
      return;
    case KQ3:
      if (trace) TraceWords("DDtf.q3", o, a);
      Otq3ToiAnsAry(o, a);
      ShiftAnswers(iAnsAry[0]);
      if (IsNumericAttr(a) && iAnsAry[0] != 0 && IfVar(iAnsAry[0]) && GetVarNumber(iAnsAry[0])) {
        iTFAns1 = VarNumber;
        if (trace) TraceNumber("DDtf,q3.d=", VarNumber);
      }
      if (trace) TraceAnswers("q3");
      return;
    case KDel:
      if (trace) {
        TraceWords("DDtf.del", o, a);
        TraceWordByCode(v);
      }
      DeleteTF(o, a, v);
      return;
    case KDelOA: {
      if (trace) TraceWords("DDtf.delOA", o, a);
      if (IsNumericAttr(a)) {
        if (trace) TraceStr("DDtf.delOA.Num");
        to = o;
        ta = a;
        DelObjAtr();
        return;
      }
      Otq3ToiAnsAry(o, a);
      UL vals[NIANSARY];
      memcpy(vals, iAnsAry, sizeof vals);
      for (UL i = 0; i < NIANSARY && vals[i] != 0; i++) {
        if (trace) TraceNumber("DDtf.delOA.NotNumOAV.val", vals[i]);
        DeleteTF(o, a, vals[i]);
      }
      return;
    }
  }
}

// The statement in dCodesIn, when its first word is a keyword and exactly the
// keyword's operands follow it; -1 when it is no journal statement (nothing
// runs), -2 when it is one with other operands.
int ParseTF(const UL key[NKeys], UL* o, UL* a, UL* v) {
  UL n = 0;
  while (n < DCODESN && dCodesIn[n] != CdSemi && dCodesIn[n] != 0) n++;
  if (n >= DCODESN || dCodesIn[n] != CdSemi || n == 0) return -1;
  int k = -1;
  for (int i = 0; i < NKeys; i++)
    if (dCodesIn[0] == key[i]) k = i;
  if (k < 0) return -1;
  if (n != (UL)TFOperands[k] + 1) return -2;
  *o = dCodesIn[1];
  *a = dCodesIn[2];
  *v = TFOperands[k] == 3 ? dCodesIn[3] : 0;
  return k;
}

bool IsLineEnd(unsigned char c) { return c == '\r' || c == '\n'; }
bool IsWordEnd(int c) {
  return c == EOF || c == ' ' || c == '\t' || c == ';' || c == ',' || IsLineEnd((unsigned char)c);
}
// Bytes that text of the journal does not hold.
bool IsBinaryByte(unsigned char c) { return (c < ' ' && c != '\t' && !IsLineEnd(c)) || c == 0x7F; }

}  // namespace journal

int iDoTF(long traceSw, long n) {
  using namespace journal;
  (void)n;
  FILE* f = fopen(TFFile, "rb");
  if (!f) {
    TraceLabelNumber("EriDoTF.in ", 0);
    return 0;
  }
  UL key[NKeys];
  for (int i = 0; i < NKeys; i++) key[i] = WordCode(TFKeyword[i]);
  AnswerWordCodes(AnsCode);
  bool trace = traceSw == 1;
  long stmt = 1;
  UL len = 0;
  bool comment = false, binary = false, stopped = false;
  int prev = 0;
  char word[4] = {0, 0, 0, 0};  // the first bytes of the current word
  int wordLen = 0;
  ClearLineBuf();
  for (;;) {
    int c = fgetc(f);
    // "END" ends the read as a word of its own, outside comments
    if (!comment && IsWordEnd(c)) {
      if (wordLen == 3 && memcmp(word, "END", 3) == 0) break;
      wordLen = 0;
    }
    if (c == EOF) {
      snprintf(MsgBuf, sizeof MsgBuf, "Msg.iDoTFFile.FileEndLine= %ld", stmt);
      PrnMsg(MsgBuf);
      TraceLabelNumber("Msg.iDoTFFile.FileEndLine= ", (double)stmt);
      break;
    }
    unsigned char b = (unsigned char)c;
    if (IsLineEnd(b)) {
      // a line end never reaches the tokeniser, and ends a comment
      comment = false;
      prev = c;
      continue;
    }
    if (comment) {
      prev = c;
      continue;
    }
    if (b == '/' && prev == '/') {
      comment = true;
      if (len > 0) LineBuf[--len] = 0;  // the first "/" is no part of the statement
      wordLen = 0;
      prev = 0;
      continue;
    }
    prev = c;
    if (!IsWordEnd(c)) {
      if (wordLen < 4) word[wordLen] = (char)b;
      wordLen++;
    }
    if (IsBinaryByte(b)) binary = true;
    if (b == '\t') b = ' ';
    if (len >= 31996) {
      TraceLabelNumber("ErDoTFOvrWords=", (double)len);
      stopped = true;
      break;
    }
    LineBuf[len++] = b;
    if (b != ';') continue;
    if (binary) {
      ErMsgN("ErDoTF.BinaryByte.Stmt=%ld", stmt);
    } else if (!SplitLine()) {
      ErMsgN("ErDoTF.BadStmt=%ld", stmt);
    } else {
      UL o = 0, a = 0, v = 0;
      int k = ParseTF(key, &o, &a, &v);
      if (k == -2) ErMsgN("ErDoTF.Operands.Stmt=%ld", stmt);
      else if (k >= 0) RunTF(k, o, a, v, trace);
    }
    stmt++;
    comment = false;
    binary = false;
    ClearLineBuf();
    len = 0;
  }
  fclose(f);
  if (stopped) {
    char text[64];
    snprintf(text, sizeof text, "JTriplesNew.txt was stopped at statement %ld.", stmt);
    ErMsgN("ErDoTF.StoppedAt=%ld", stmt);
    ShowInMsgWin(text);
  } else {
    ShowInMsgWin("JTriplesNew.txt was executed.     ");
  }
  return stopped ? 0 : 1;
}
