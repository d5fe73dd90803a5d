// What the files of the translator share while they turn TLan functions into
// C++ source: the six text buffers, the element codes of a working ring, the
// counters, and reading and replacing generated files.
//
// Generated text is built in six fixed buffers and written with CR LF line
// ends; every generated file ends with the line "//?", and "?" is the end mark
// at which every reader of generated text stops.
#pragma once

#include <string>
#include <vector>

#include "tlan/tlan.h"
#include "translator/translator.h"

// ---------------------------------------------------------------------------
// The text buffers: SBf0 the declarations of a run, SBf1 the head and locals
// of a function, SBf2 its loads and body, SBf3 its close, SBf4 the dispatcher
// of the run, SBf5 the exchange lines of the run.

enum TextBuffer { SBf0, SBf1, SBf2, SBf3, SBf4, SBf5, TextBufferCount };
inline constexpr UL LineLength = 30;  // a "new line if long" breaks from this column on

void BufClear(int b);
void BufText(int b, const char* s);
void BufNumber(int b, UL n);
// The characters of word code c ("plus", "minus", "multi", "div" for the
// one-character operator words when b is SBf2); nothing when c is not a word.
void BufWord(int b, UL c);
void BufChar(int b, char ch);
void BufNewLine(int b);
void BufNewLineIfLong(int b);
// "l7b" and the label word's code, into SBf2.
void BufLabel(UL c);
const std::string& BufContents(int b);
// Text was cut or refused in some buffer since the run opened.
extern bool BufOverflow;

// ---------------------------------------------------------------------------
// Codes of a working ring from 100,000,000 up stand for what is not a word.

inline constexpr UL ElOpenBrace = 100000000, ElCloseBrace = 100000001;
inline constexpr UL ElLocalBase = 100000010;  // local v<n>: ElLocalBase + n
inline constexpr UL MaxLocals = VarexStaticBase - ElLocalBase - 1;
inline bool IsLocalEl(UL c) { return c > ElLocalBase && c < VarexStaticBase; }
inline bool IsStaticEl(UL c) { return c > VarexStaticBase; }
inline bool IsWordEl(UL c) { return c != 0 && c < ElOpenBrace; }

// The working ring of the function being translated: its word, "seq", then
// the program's elements in order, the last one ";".
extern std::vector<UL> WorkRing;

// A new local of the function (its "DB v<n>=0.0;" goes into SBf1).
UL NewLocal();
// A new static of the run (counted in the store; in single-file mode its
// "DB x<n>;" goes into SBf0).
UL NewStatic();
// "x" and n for a static, "v" and n for a local, else the decimal code, into SBf2.
void WriteOperand(UL c);
// The word of an element on the screen: a word by its characters, any other
// code as its number.
void PrnElement(UL c);
// Every element of the working ring that holds `from` takes `to`.
void ReplaceElements(UL from, UL to);
// Counted in the error counter: a translation error that abandons functions
// from the tenth on.
void CountTranslationError();

// Statement loop over the prepared working ring.
void TranslateStatements();

// 1 while the function being translated has failed in a way that makes its
// text unusable (more locals than the codes allow).
extern bool FuncFailed;

// ---------------------------------------------------------------------------
// Files. Names carry the build's extensions: ".cpp" for bodies, ".h" for
// headers.

// The bytes of a file up to its first "?" (the mark not included) and at
// most `limit` of them; 0 when it cannot be opened or is no regular file.
// *ended tells whether the "?" was there, *cut whether the limit ended the
// read first.
int ReadGenerated(const char* name, std::string& out, bool* ended = nullptr, size_t limit = WholeFileMax,
                  bool* cut = nullptr);
// Writes the bytes to "<name>.tmp" and renames it over the file: 1 when done;
// on a failure the file is as it was.
int ReplaceFileBytes(const char* name, const std::string& bytes);
// 1 when a file of that name can be made in the working directory now.
int CanWriteFile(const char* name);
// Appends the bytes to the file; 1 when done.
int AppendFileBytes(const char* name, const std::string& bytes);

// The scratch file of function bodies.
inline constexpr const char* TrAppendFile = "TrAppend.cpp";
// Set when the opening of a run failed or a buffer overflowed: the close then
// leaves every output file as it was.
extern bool RunSpoiled;
// The translator's "sErOpen<n> " with the error report.
void ReportOpen(const char* tag);

// ---------------------------------------------------------------------------
// The steps of a run that the directives and the tests call.

// Translates the function of the word: its text goes into the buffers and is
// appended to the scratch file of bodies.
void TranslateFunction(UL word);
void AppendFunctionText();
void WriteBlankSet();
void WriteJumpFunction();
void WriteJumpLine(UL code, UL params);
void WriteJumpEnd();
void WriteIncludeList(UL n, UL m);
void WriteStaticDecls(bool ext, UL a, UL b);
// The translation of one "varex" statement: the word before the element at
// index i of the working ring becomes a global of compiled code.
void DeclareVarex(size_t i);
// The words whose dispatcher lines stand in the text (an earlier run's
// lines) count as translated; ForgetTranslatedWords starts a run afresh.
void NoteTranslatedWords(const std::string& jumpLines);
void ForgetTranslatedWords();
