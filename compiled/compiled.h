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
