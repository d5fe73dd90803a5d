// The generated files of a translation run: the opening and the close in
// single-file and multi-file mode, the blank skeletons, the dispatcher text.
//
// Single-file mode keeps everything in "TrOut.cpp": declarations between
// "//EB" and "//EE", bodies between "//VB" and "//VE", dispatcher lines
// between "//JB" and "//JE"; a run carries the blocks of earlier runs forward.
// Multi-file mode writes output file n ("TrOut.cpp", "TrOut1.cpp" to
// "TrOut3.cpp") with its headers, the dispatcher of all runs into
// "TrJump.cpp" (through "TrTemp.cpp") and the exchange function into
// "TrVarex.cpp".
//
// Every file is replaced whole (written beside it, then renamed), and only at
// the close: a run whose opening failed, whose earlier output had no markers
// or no end mark, or whose text overflowed a buffer leaves every output file
// as it was.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "translator/generation.h"

bool RunSpoiled = false;

// ---------------------------------------------------------------------------
// Files.

int ReadGenerated(const char* name, std::string& out, bool* ended, size_t limit, bool* cut) {
  out.clear();
  if (ended) *ended = false;
  if (cut) *cut = false;
  // Only a regular file is read; its length alone refuses nothing, since the
  // text ends at its mark or at the limit.
  int fd;
  uint64_t size;
  if (OpenWholeFile(name, UINT64_MAX, &fd, &size) != WholeFileReady) return 0;
  char buf[65536];
  for (;;) {
    ssize_t got = read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    size_t n = (size_t)got;
    bool stop = false;
    if (const char* q = (const char*)memchr(buf, '?', n)) {
      n = (size_t)(q - buf);
      stop = true;
      if (ended) *ended = true;
    }
    if (out.size() + n >= limit) {
      n = limit - out.size();
      stop = true;
      if (cut) *cut = true;
    }
    out.append(buf, n);
    if (stop) break;
  }
  close(fd);
  return 1;
}

int ReplaceFileBytes(const char* name, const std::string& bytes) {
  std::string tmp = std::string(name) + ".tmp";
  FILE* f = fopen(tmp.c_str(), "wb");
  if (!f) return 0;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = fflush(f) == 0 && ok;
  ok = fclose(f) == 0 && ok;
  if (!ok || rename(tmp.c_str(), name) != 0) {
    remove(tmp.c_str());
    return 0;
  }
  return 1;
}

int CanWriteFile(const char* name) {
  std::string tmp = std::string(name) + ".tmp";
  FILE* f = fopen(tmp.c_str(), "wb");
  if (!f) return 0;
  fclose(f);
  remove(tmp.c_str());
  return 1;
}

int AppendFileBytes(const char* name, const std::string& bytes) {
  FILE* f = fopen(name, "ab");
  if (!f) return 0;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = fclose(f) == 0 && ok;
  return ok ? 1 : 0;
}

void ReportOpen(const char* tag) {
  PrnMsg(tag);
  TrErReport();
}

namespace outputfiles {

// The text that follows `mark` up to the next `stop` (not included); found
// tells whether the mark was there.
std::string After(const std::string& s, const char* mark, const char* stop, bool* found) {
  size_t p = s.find(mark);
  *found = p != std::string::npos;
  if (!*found) return std::string();
  p += strlen(mark);
  size_t e = s.find(stop, p);
  return s.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

// The run's output is withheld; says why.
void Spoil(const char* tag) {
  PrnMsg(tag);
  TrErReport();
  RunSpoiled = true;
}

// Writes SBf0 into the file, or says `tag`: 1 when written.
int WriteSBf0(const char* name, const char* tag) {
  if (ReplaceFileBytes(name, BufContents(SBf0))) return 1;
  ReportOpen(tag);
  return 0;
}

const char* const kOut[4] = {"TrOut.cpp", "TrOut1.cpp", "TrOut2.cpp", "TrOut3.cpp"};
const char* const kNonExt[4] = {"TrOutNonExt.h", "TrOut1NonExt.h", "TrOut2NonExt.h", "TrOut3NonExt.h"};
const char* const kExt[4] = {"TrOutExt.h", "TrOut1Ext.h", "TrOut2Ext.h", "TrOut3Ext.h"};

void Includes() {
  BufText(SBf0, "#include \"stdafx.h\"");
  BufNewLine(SBf0);
  BufText(SBf0, "#include \"Trn2.h\"");
  BufNewLine(SBf0);
}

void Lines(int b, std::initializer_list<const char*> lines, bool lastBreak = true) {
  size_t k = 0;
  for (const char* l : lines) {
    BufText(b, l);
    if (++k < lines.size() || lastBreak) BufNewLine(b);
  }
}

}  // namespace outputfiles

// ---------------------------------------------------------------------------
// The dispatcher text.

void WriteJumpFunction() {
  BufNewLine(SBf4);
  BufText(SBf4, "DB sJumpAndDoSF(UL v)");
  BufNewLine(SBf4);
  BufText(SBf4, "{DB d;");
}

void WriteJumpLine(UL code, UL params) {
  BufNewLine(SBf4);
  BufText(SBf4, " if(v==");
  BufNumber(SBf4, code);
  BufText(SBf4, "){d=sf");
  BufNumber(SBf4, code);
  BufChar(SBf4, '(');
  for (UL i = 0; i < params; i++) {
    if (i > 0) BufChar(SBf4, ',');
    BufText(SBf4, "osag[");
    BufNumber(SBf4, i);
    BufChar(SBf4, ']');
  }
  BufText(SBf4, ");return(d);}");
}

void WriteJumpEnd() {
  BufNewLine(SBf4);
  BufText(SBf4, " d=0.0;return(d);");
  BufNewLine(SBf4);
  BufText(SBf4, "}");
  BufNewLine(SBf4);
}

// ---------------------------------------------------------------------------
// Single-file mode.

namespace outputfiles {

void OpenSingle() {
  if (!ReplaceFileBytes(TrAppendFile, "")) {
    Spoil("sErOpen1 ");
    return;
  }
  BufClear(SBf0);
  Includes();
  PrnMsg("sIF1 ");
  WriteJumpFunction();
  PrnMsg("sIF2 ");
  std::string old;
  bool ended = false;
  if (!ReadGenerated(kOut[0], old, &ended)) {
    Spoil("sErOpen2 ");
    return;
  }
  bool eb, vb, jb;
  std::string decls = After(old, "//EB", "/", &eb);
  std::string bodies = After(old, "//VB", "//", &vb);
  std::string jumps = After(old, "//JB", "/", &jb);
  if (!ended) Spoil("sErTrOutNoEnd ");
  if (!eb || !jb) Spoil("sErTrOutNoMark ");
  if (RunSpoiled) return;
  BufText(SBf0, "//EB");
  BufText(SBf0, decls.c_str());
  PrnMsg("sIF3 ");
  if (!AppendFileBytes(TrAppendFile, bodies)) {
    Spoil("sErOpen3 ");
    return;
  }
  PrnMsg("sIF4 ");
  BufText(SBf4, "//JB");
  BufText(SBf4, jumps.c_str());
  NoteTranslatedWords(jumps);
  PrnMsg("sIF5 ");
}

void CloseSingle() {
  BufText(SBf0, "//EE");
  BufNewLine(SBf0);
  BufNewLine(SBf4);
  BufText(SBf4, "//JE");
  WriteJumpEnd();
  BufText(SBf4, "//?");
  std::string bodies;
  if (!ReadGenerated(TrAppendFile, bodies)) Spoil("sErOpen30 ");
  if (BufOverflow) Spoil("sErOvrSBf.OutputKept ");
  if (!RunSpoiled) {
    std::string out = BufContents(SBf0) + "//VB" + bodies + "//VE\r\n" + BufContents(SBf4);
    if (!ReplaceFileBytes(kOut[0], out)) ReportOpen("sErOpen31 ");
  } else {
    PrnMsg("sErTrOutKept ");
    TrErReport();
  }
  WriteBlankSet();
}

}  // namespace outputfiles

// ---------------------------------------------------------------------------
// Multi-file mode.

void WriteIncludeList(UL n, UL m) {
  using namespace outputfiles;
  if (n >= 4 || m >= 4) {
    PrnMsg("sErWEx ");
    return;
  }
  for (UL k = 0; k <= m; k++) {
    BufText(SBf0, "#include \"");
    BufText(SBf0, k == n ? kNonExt[k] : kExt[k]);
    BufChar(SBf0, '"');
    BufNewLine(SBf0);
  }
}

void WriteStaticDecls(bool ext, UL a, UL b) {
  BufNewLineIfLong(SBf0);
  BufText(SBf0, ext ? "extern DB " : "DB ");
  for (UL k = a + 1; k <= b; k++) {
    BufChar(SBf0, 'x');
    BufNumber(SBf0, k);
    if (k < b) BufChar(SBf0, ',');
    BufNewLineIfLong(SBf0);
  }
  BufChar(SBf0, ';');
  BufNewLineIfLong(SBf0);
}

namespace outputfiles {

void OpenMulti() {
  UL n = MultiFileMode[1];
  if (!ReplaceFileBytes(TrAppendFile, "")) {
    Spoil("sErOpen7 ");
    return;
  }
  BufClear(SBf0);
  static const char* const kOpenTag[4] = {"sErOpen8 ", "sErOpen9 ", "sErOpen10 ", "sErOpen11 "};
  if (n < 4 && !CanWriteFile(kOut[n])) {
    Spoil(kOpenTag[n]);
    return;
  }
  std::string jump;
  bool ended = false;
  if (!ReadGenerated("TrJump.cpp", jump, &ended)) {
    Spoil("sErOpen12 ");
    return;
  }
  size_t p = jump.find("//JB");
  if (!ended) Spoil("sErTrJumpNoEnd ");
  if (p == std::string::npos) Spoil("sErTrJumpNoMark ");
  if (RunSpoiled) return;
  p += 4;
  size_t e = jump.find('/', p);
  std::string head = jump.substr(0, e == std::string::npos ? std::string::npos : e) + "?";
  NoteTranslatedWords(head);
  if (!ReplaceFileBytes("TrTemp.cpp", head)) Spoil("sErOpen13 ");
}

void Merge() {
  UL n = MultiFileMode[1], m = MultiFileMode[2];
  if (n >= 4 || m >= 4) {
    PrnMsg("sErMgMF ");
    return;
  }
  if (BufOverflow) Spoil("sErOvrSBf.OutputKept ");
  if (RunSpoiled) {
    PrnMsg("sErTrOutKept ");
    TrErReport();
    return WriteBlankSet();
  }
  // Both headers are written first beside their files, so a failure leaves
  // the pair as it was.
  std::string decls = BufContents(SBf0);
  BufClear(SBf0);
  WriteStaticDecls(false, TrStaticCount[1], TrStaticCount[0]);
  std::string nonExt = decls + BufContents(SBf0);
  BufClear(SBf0);
  WriteStaticDecls(true, TrStaticCount[1], TrStaticCount[0]);
  std::string ext = decls + BufContents(SBf0);
  BufClear(SBf0);
  if (!ReplaceFileBytes(kNonExt[n], nonExt) || !ReplaceFileBytes(kExt[n], ext)) {
    PrnMsg("sErMfOpnF ");
    return;
  }
  std::string bodies;
  if (!ReadGenerated(TrAppendFile, bodies)) {
    ReportOpen("sErOpen33 ");
    return;
  }
  Includes();
  WriteIncludeList(n, m);
  std::string out = BufContents(SBf0) + bodies + "\r\n//?";
  BufClear(SBf0);
  if (!ReplaceFileBytes(kOut[n], out)) {
    static const char* const kMgTag[4] = {"sEr.MgMf", "sEr.MgMf1", "sEr.MgMf2", "sEr.MgMf3"};
    PrnMsg(kMgTag[n]);
    return;
  }
  BufNewLine(SBf4);
  BufText(SBf4, "//JE");
  WriteJumpEnd();
  BufText(SBf4, "//?");
  std::string head;
  if (!ReadGenerated("TrTemp.cpp", head)) {
    PrnMsg("sEr.MgMftTrTemp");
    return;
  }
  if (!ReplaceFileBytes("TrJump.cpp", head + BufContents(SBf4))) {
    PrnMsg("sEr.MgMfjTrJump");
    return;
  }
  if (!BufContents(SBf5).empty()) {
    BufNewLine(SBf5);
    BufText(SBf5, " return;");
    BufNewLine(SBf5);
    BufText(SBf5, "}");
    BufNewLine(SBf5);
    BufText(SBf5, "//?");
    BufNewLine(SBf5);
    BufClear(SBf0);
    Lines(SBf0, {"extern void sVx2VarStrAll(UL);", "extern void rbDrawAllPlanesWin(UL);", "extern void iClear1Win(UL);",
                 "extern void rbLoadGeo();", "void sVx2VarStrAll(UL Sw)", "{UL s;s=Sw;"},
          false);
    std::string varex = BufContents(SBf0) + BufContents(SBf5);
    BufClear(SBf0);
    if (!ReplaceFileBytes("TrVarex.cpp", varex)) {
      ReportOpen("sEr.MgMftTrVarex2 ");
      return;
    }
  }
  WriteBlankSet();
}

void WriteBlankSetMulti() {
  BufClear(SBf0);
  Includes();
  BufText(SBf0, "//?");
  static const char* const kB[4] = {"TrOutB.cpp", "TrOut1B.cpp", "TrOut2B.cpp", "TrOut3B.cpp"};
  static const char* const kBTag[4] = {"sErOpen16 ", "sErOpen17 ", "sErOpen18 ", "sErOpen19 "};
  for (int k = 0; k < 4; k++)
    if (!WriteSBf0(kB[k], kBTag[k])) return BufClear(SBf0);
  BufClear(SBf0);
  BufText(SBf0, "//");
  BufNewLine(SBf0);
  static const char* const kH[8] = {"TrOutNonExtB.h",  "TrOutExtB.h",  "TrOut1NonExtB.h", "TrOut1ExtB.h",
                                    "TrOut2NonExtB.h", "TrOut2ExtB.h", "TrOut3NonExtB.h", "TrOut3ExtB.h"};
  for (int k = 0; k < 8; k++) {
    char tag[16];
    snprintf(tag, sizeof tag, "sErOpen%d ", 20 + k);
    if (!WriteSBf0(kH[k], tag)) return BufClear(SBf0);
  }
  BufClear(SBf0);
  Lines(SBf0, {"#include \"stdafx.h\"", "#include \"Trn2.h\"", "#include \"TrOutExt.h\"", "#include \"TrOut1Ext.h\"",
               "#include \"TrOut2Ext.h\"", "#include \"TrOut3Ext.h\"", "#include \"TrVarex.cpp\"",
               "extern DB sJumpAndDoSF(UL);", "DB sJumpAndDoSF(UL v)", "{DB d;//JB", "//JE", " d=0.0;return(d);", "}",
               "//?"});
  if (!WriteSBf0("TrJumpB.cpp", "sErOpen28 ")) return BufClear(SBf0);
  BufClear(SBf0);
  Lines(SBf0, {"#include \"stdafx.h\"", "extern void sVx2VarStrAll(UL);", "void sVx2VarStrAll(UL Sw)", "{return;", "}",
               "//?"});
  WriteSBf0("TrVarexB.cpp", "sErOpen29 ");
  BufClear(SBf0);
}

}  // namespace outputfiles

// ---------------------------------------------------------------------------
// The entries.

void OpenTranslatorFiles() {
  using namespace outputfiles;
  RunSpoiled = false;
  BufOverflow = false;
  // A run writes its own dispatcher and exchange lines; those of an earlier
  // run come back from the files it wrote.
  BufClear(SBf4);
  BufClear(SBf5);
  ForgetTranslatedWords();
  if (MultiFileMode[0]) OpenMulti();
  else OpenSingle();
}

void ClearTrOut() {
  // The output is replaced whole at the close; here it is only made sure
  // that it can be.
  if (!CanWriteFile(outputfiles::kOut[0])) ReportOpen("sErOpen29 ");
}

void CloseTranslatorFiles() {
  using namespace outputfiles;
  if (MultiFileMode[0]) Merge();
  else CloseSingle();
}

void WriteBlankSet() {
  using namespace outputfiles;
  if (MultiFileMode[0]) return WriteBlankSetMulti();
  BufClear(SBf0);
  BufText(SBf0, "#include \"stdafx.h\"");
  BufNewLine(SBf0);
  Lines(SBf0, {"#define DB double", "#define UL uint32_t", "//EB", "extern DB sJumpAndDoSF(UL);", "//EE",
               "DB sJumpAndDoSF(UL v)", "{DB d;", "//JB", "//JE", "d=v;return(d);}", "//?"},
        false);
  if (!WriteSBf0("TrOutB.cpp", "sErOpen15 ")) return BufClear(SBf0);
  BufClear(SBf0);
  BufText(SBf0, "//?");
  BufNewLine(SBf0);
  WriteSBf0("TrVarexB.cpp", "sErOpen29 ");
  BufClear(SBf0);
}

void AppendFunctionText() {
  std::string t = BufContents(SBf1) + BufContents(SBf2) + BufContents(SBf3);
  if (!AppendFileBytes(TrAppendFile, t)) {
    ReportOpen("sErOpen34 ");
    RunSpoiled = true;
  }
}
