// The compiled TLan library: what every section of compiled/ includes.
//
// A compiled word is a function of up to nine doubles that returns a double,
// named sf<verb code>. Each section lists its words once, in its
// <section>.def, as W(code, arity, PENDING) or W(code, arity, BUILT), with the
// TLan verb's word after the mark where it is known; from that list come the
// word's declaration (one parameter per argument), its row VORN_WORD(code,
// arity) in the section's table, and, while it is pending, its body. The
// dispatcher looks verb codes up over the tables of all sections, which
// compiled/sections.def lists in build order.
// The run-time library, the frame functions and the store operations that
// words call come with this header.
#pragma once

#include <cstddef>
#include <utility>

#include "store/store.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

// The call of a word from an array of arguments, and its parameter count.
template <auto F>
struct WordCall;

template <typename... A, double (*F)(A...)>
struct WordCall<F> {
  static constexpr UL params = sizeof...(A);
  template <size_t... I>
  static double Invoke(const double* a, std::index_sequence<I...>) {
    return F(a[I]...);
  }
  static double Call(const double* a) {
    (void)a;
    return Invoke(a, std::make_index_sequence<sizeof...(A)>{});
  }
};

// One table entry: the verb code, the arity the translator gave the word, the
// parameter count of its declaration (equal to the arity in a sound table),
// its call, and the TLan verb's word when one is given after the arity (a
// string literal; "" without one).
#define VORN_WORD(code, arity, ...)                                                                  \
  CompiledEntry {                                                                                    \
    code, arity, WordCall<&sf##code>::params, &WordCall<&sf##code>::Call, "sf" #code, "" __VA_ARGS__ \
  }

// A section's table: its name and its entries.
#define VORN_SECTION(var, name, table) \
  const CompiledSection var = {name, table, sizeof table / sizeof table[0]}

// ---------------------------------------------------------------------------
// Stand-ins. For the length of a test a word can be replaced, by its verb
// code, with a scripted function. Compiled words call one another directly,
// so the hook sits at the entry of the callee: the first line of every word
// body is VORN_STANDIN(code, v1, ...) with the word's own code and
// parameters. While no stand-in is in force the hook costs one test of
// StandInCount; while one is in force for the word, the word answers what the
// stand-in gives and its body does not run, whether it was called directly or
// through the dispatcher.

// A stand-in: its context, the word's arguments and their count.
typedef double (*StandInFn)(void* ctx, const double* args, UL n);
// Stand-ins in force.
extern UL StandInCount;
// Puts fn in force for the word of verb code `code`, in place of any stand-in
// it has; 1, or 0 (and nothing changes) for code 0, no function, or a full
// table.
int SetStandIn(UL code, StandInFn fn, void* ctx);
// Takes the word's stand-in out of force; a word without one is left as it is.
void ClearStandIn(UL code);
// Takes every stand-in out of force.
void ClearStandIns();
// 1 with *r the stand-in's answer when one is in force for the code, else 0.
int iStandIn(UL code, const double* args, UL n, double* r);

// The first line of every word: the stand-in's answer when one is in force.
// (The leading 0.0 keeps the array whole for a word without parameters.)
#define VORN_STANDIN(code, ...)                                                     \
  do {                                                                              \
    if (StandInCount != 0) {                                                        \
      const double standInArgs[] = {0.0, __VA_ARGS__};                              \
      double standInAnswer = 0.0;                                                   \
      if (iStandIn(code, standInArgs + 1, sizeof standInArgs / sizeof(double) - 1, \
                   &standInAnswer))                                                 \
        return standInAnswer;                                                       \
    }                                                                               \
  } while (0)

// The opening of a word that works in a frame of the scratch-ring register:
// the stand-in hook, the names of the word's own file (the namespace ns) and
// the word's mark in the register (sCSR). Literal loads follow it; every way
// out of the word then goes through Leave, or sDSR where the word deletes
// its own lists after the frame.
#define VORN_ENTER(ns, code, ...)  \
  VORN_STANDIN(code, __VA_ARGS__); \
  using namespace ns;              \
  sCSR()
// The same opening, and the word's answer r7s, 0.0 until a path sets it.
#define VORN_ENTER_ANSWER(ns, code, ...) \
  VORN_ENTER(ns, code, __VA_ARGS__);     \
  double r7s = 0.0
// The same opening for a word whose file has no names of its own.
#define VORN_ENTER_WORD(code, ...) \
  VORN_STANDIN(code, __VA_ARGS__); \
  sCSR()

// The way out of a framed word: deletes the rings listed in the register
// since the word's mark (sDSR) and gives the word's answer.
inline double Leave(double answer) {
  sDSR();
  return answer;
}

// ---------------------------------------------------------------------------
// Words not built yet. A word marked PENDING in its section's list gets a body
// that answers through PendingWord (a stand-in in force, else NotYetBuilt),
// and its code stands in the section's pending list. Building a word means
// defining it in the file of its group and marking it BUILT, so the pending
// figures only fall.

// The answer of a word that is not built yet: reports "NotYetBuilt=<code>" the
// first time the word runs, and gives 0.0.
double NotYetBuilt(UL code);
// The answer of a pending body: the stand-in's answer for the arguments when
// one is in force for the code, else NotYetBuilt(code).
double PendingWord(UL code, const double* args, UL n);

// The pending words of one section.
struct CompiledPending {
  const char* name;  // the section
  const UL* codes;   // its pending verb codes, in table order
  UL count;
};
// The sections that list pending words, in build order.
extern const CompiledPending* const PendingSections[];
extern const UL PendingSectionCount;
// Pending words over all sections.
UL PendingWordCount();
// PrintPendingWords (the program's "--pending") is declared with the
// translator's face.

// ---------------------------------------------------------------------------
// A section's list. Its header, its table and its pending bodies each include
// <section>.def with W defined as one of the VORN_* macros below.

// A word's body has to be the definition of its declaration. In C++ a body
// with another parameter count would be a new overload that nothing calls
// (and, for a pending word, the build would go on with the pending body), so
// a function defined without an earlier declaration is an error here.
#if defined(__clang__)
#pragma clang diagnostic error "-Wmissing-prototypes"
#elif defined(__GNUC__)
#pragma GCC diagnostic error "-Wmissing-declarations"
#endif

// The named parameters of a word of each arity, and the same names as the
// tail of a list. An arity without a line here does not compile.
#define VORN_PARAMS_0 ()
#define VORN_PARAMS_1 (double v1)
#define VORN_PARAMS_2 (double v1, double v2)
#define VORN_PARAMS_3 (double v1, double v2, double v3)
#define VORN_PARAMS_4 (double v1, double v2, double v3, double v4)
#define VORN_PARAMS_5 (double v1, double v2, double v3, double v4, double v5)
#define VORN_PARAMS_6 (double v1, double v2, double v3, double v4, double v5, double v6)
#define VORN_PARAMS_7 (double v1, double v2, double v3, double v4, double v5, double v6, double v7)
#define VORN_PARAMS_8 (double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8)
#define VORN_PARAMS_9 \
  (double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8, double v9)
#define VORN_ARGS_0
#define VORN_ARGS_1 , v1
#define VORN_ARGS_2 , v1, v2
#define VORN_ARGS_3 , v1, v2, v3
#define VORN_ARGS_4 , v1, v2, v3, v4
#define VORN_ARGS_5 , v1, v2, v3, v4, v5
#define VORN_ARGS_6 , v1, v2, v3, v4, v5, v6
#define VORN_ARGS_7 , v1, v2, v3, v4, v5, v6, v7
#define VORN_ARGS_8 , v1, v2, v3, v4, v5, v6, v7, v8
#define VORN_ARGS_9 , v1, v2, v3, v4, v5, v6, v7, v8, v9

// The two marks: what follows VORN_IF_<mark> stands only for a pending word.
// Any other mark does not compile.
#define VORN_IF_PENDING(...) __VA_ARGS__
#define VORN_IF_BUILT(...)
#define VORN_MARK_PENDING
#define VORN_MARK_BUILT

// A row of a list is W(code, arity, mark) or W(code, arity, mark, "verb"):
// the verb's word, where it is known, is a string literal after the mark and
// goes into the table row only.
// The header: every word declared, in table order.
#define VORN_DECLARE_WORD(code, arity, mark, ...) VORN_MARK_##mark double sf##code VORN_PARAMS_##arity;
// The table: one row per word, in the same order.
#define VORN_TABLE_ROW(code, arity, mark, ...) VORN_WORD(code, arity, __VA_ARGS__),
// The body of a pending word hands its arguments to PendingWord: the
// stand-in's answer when one is in force (the one test of StandInCount is made
// there, which keeps the thousands of bodies cheap to compile), else
// NotYetBuilt. A built word gets nothing here.
#define VORN_PENDING_DEFINE(code, arity)             \
  double sf##code VORN_PARAMS_##arity {              \
    const double args[] = {0.0 VORN_ARGS_##arity};   \
    return PendingWord(code, args + 1, arity);       \
  }
#define VORN_PENDING_BODY(code, arity, mark, ...) VORN_IF_##mark(VORN_PENDING_DEFINE(code, arity))
// The codes of the pending words, each followed by a comma.
#define VORN_PENDING_CODE(code, arity, mark, ...) VORN_IF_##mark(code, )
// The section's pending list from an array of its pending codes that ends in
// an extra 0 (which keeps the array whole when nothing is pending).
#define VORN_PENDING_LIST(var, name, codes) \
  const CompiledPending var = {name, codes, sizeof codes / sizeof(UL) - 1}
