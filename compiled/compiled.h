// The compiled TLan library: what every section of compiled/ includes.
//
// A compiled word is a function of up to nine doubles that returns a double,
// named sf<verb code>. Its section's header declares it, and its section's
// table lists it with VORN_WORD(code, arity); the dispatcher looks verb codes
// up over the tables of all sections. The run-time library, the frame
// functions and the store operations that words call come with this header.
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
// and its call.
#define VORN_WORD(code, arity) \
  CompiledEntry { code, arity, WordCall<&sf##code>::params, &WordCall<&sf##code>::Call, "sf" #code }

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

// ---------------------------------------------------------------------------
// Words not built yet. A section lists its pending words in its pending.cpp as
// W(code, arity) lines of one macro; from that list come a body per word, which
// answers through PendingWord (a stand-in in force, else NotYetBuilt), and the
// section's pending list. Building a word deletes its line, so the pending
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
// Prints, per section, its pending words against its words, then the total.
void PrintPendingWords();

// The named parameters of a word of each arity, and the same names as the
// tail of a list.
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
// A pending body hands its arguments to PendingWord: the stand-in's answer
// when one is in force (the one test of StandInCount is made there, which
// keeps the thousands of bodies cheap to compile), else NotYetBuilt.
#define VORN_PENDING_BODY(code, arity)          \
  double sf##code VORN_PARAMS_##arity {         \
    const double args[] = {0.0 VORN_ARGS_##arity}; \
    return PendingWord(code, args + 1, arity);  \
  }
#define VORN_PENDING_CODE(code, arity) code,
// The bodies of every word of a pending list.
#define VORN_PENDING_BODIES(list) list(VORN_PENDING_BODY)
// The section's pending list (a trailing 0 keeps the array whole when the list
// is empty).
#define VORN_PENDING_LIST(var, name, list)                                         \
  static const UL var##Codes[] = {list(VORN_PENDING_CODE) 0};                      \
  const CompiledPending var = {name, var##Codes, sizeof var##Codes / sizeof(UL) - 1}
