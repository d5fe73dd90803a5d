// What the tests of many words share about the rings a word fills: the cells
// a ring gains when it comes to hold a number of elements, stand-in scripts
// that fill a ring argument as the word they stand for would, and a ring of
// numbers to hand a word.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "translator/compiled_fixture.h"

// Cells that ring r gains when it comes to hold n elements.
inline long Becomes(UL r, size_t n) { return (long)n - (long)CompiledTest::Elems(r).size(); }

// A stand-in script that fills its ring argument k with the values and
// answers `answer`.
inline StandIn::Script Fills(size_t k, std::vector<UL> vals, double answer = 0.0) {
  return [k, vals, answer](const std::vector<double>& args) {
    sfClearRing(args[k]);
    for (UL v : vals) sfApndVal(v, args[k]);
    return answer;
  };
}

// A stand-in script that fills its ring argument k with the values and
// answers the ring.
inline StandIn::Script FillsAnsweringRing(size_t k, std::vector<UL> vals) {
  return [k, vals](const std::vector<double>& args) {
    sfClearRing(args[k]);
    for (UL v : vals) sfApndVal(v, args[k]);
    return args[k];
  };
}

// A new list ring of new number variables holding xs, in order.
inline UL NumRing(std::initializer_list<double> xs) {
  UL r = CompiledTest::ListOf({});
  for (double x : xs) sfApndNum(x, r);
  return r;
}
