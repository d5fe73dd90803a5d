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
// Words not built yet. A section lists its pending words in its pending.cpp as
// W(code, arity) lines of one macro; from that list come a body per word, which
// answers through NotYetBuilt, and the section's pending list. Building a word
// deletes its line, so the pending figures only fall.

// The answer of a word that is not built yet: reports "NotYetBuilt=<code>" the
// first time the word runs, and gives 0.0.
double NotYetBuilt(UL code);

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

#define VORN_PARAMS_0 ()
#define VORN_PARAMS_1 (double)
#define VORN_PARAMS_2 (double, double)
#define VORN_PARAMS_3 (double, double, double)
#define VORN_PARAMS_4 (double, double, double, double)
#define VORN_PARAMS_5 (double, double, double, double, double)
#define VORN_PARAMS_6 (double, double, double, double, double, double)
#define VORN_PARAMS_7 (double, double, double, double, double, double, double)
#define VORN_PARAMS_8 (double, double, double, double, double, double, double, double)
#define VORN_PARAMS_9 (double, double, double, double, double, double, double, double, double)

#define VORN_PENDING_BODY(code, arity) \
  double sf##code VORN_PARAMS_##arity { return NotYetBuilt(code); }
#define VORN_PENDING_CODE(code, arity) code,
// The bodies of every word of a pending list.
#define VORN_PENDING_BODIES(list) list(VORN_PENDING_BODY)
// The section's pending list (a trailing 0 keeps the array whole when the list
// is empty).
#define VORN_PENDING_LIST(var, name, list)                                         \
  static const UL var##Codes[] = {list(VORN_PENDING_CODE) 0};                      \
  const CompiledPending var = {name, var##Codes, sizeof var##Codes / sizeof(UL) - 1}
