// A store for the record-entry words: the fixed codes a word stores under or
// compares with are ring heads, objects are dictionary words, and a few
// helpers plant links, marks and lists.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "translator/compiled_fixture.h"
#include "word_checks.h"

class EntryTest : public CompiledTest {
 public:
  static constexpr UL kLink = 104685, kEnd = 104140, kCollect = 161949;

  // Fixed codes become ring heads so that triples can hang on them.
  static void Heads(std::initializer_list<UL> codes) {
    for (UL c : codes) PlantRing(c);
  }
  static UL O(const char* name) { return W(name); }
  // A new object (not a dictionary word).
  static UL NewObj() { return onewNoHis(); }
  // parent holds child under the link attribute.
  static void Link(UL parent, UL child) { Put(parent, kLink, child); }
  static void Mark(UL o, UL m) { Put(o, m, m); }
  // store (o, a, x) with x a number (a number attribute keeps it as one).
  static void PutNum(UL o, UL a, double x) { library::Store(o, a, x); }
  static bool Holds(UL o, UL a, UL v) { return sfTripleHolds(o, a, v) == 1; }
  static std::vector<UL> ValuesOf(UL o, UL a) {
    UL r = ListOf({});
    library::Values(o, a, r);
    std::vector<UL> out = Elems(r);
    oDelRing(r);
    return out;
  }
  static double First(UL o, UL a) { return library::Get(o, a); }
  static std::vector<UL> Codes(const std::vector<const char*>& names) {
    std::vector<UL> out;
    for (const char* n : names) out.push_back(W(n));
    return out;
  }
  static std::vector<double> D(std::initializer_list<UL> v) { return std::vector<double>(v.begin(), v.end()); }
  static bool OnScreen(const std::string& s) { return Screen().find(s) != std::string::npos; }
  // A stand-in that answers a and leaves c in the condition word.
  static StandIn::Script Answers(double a, UL c) {
    return [a, c](const std::vector<double>&) {
      oifret = c;
      return a;
    };
  }
};

// Runs the word through the dispatcher, then `undo` takes away what the
// word's description says it keeps; the store must then hold as many cells
// as before the call, but for `listed` cells: each object made with
// sfNewRing stays listed in the store's ring of new objects.
template <class F>
inline double CallThenUndo(UL code, const std::vector<double>& args, F&& undo, long listed = 0) {
  UL before = CompiledTest::LiveCells();
  CompiledTest::WordMarks m = CompiledTest::Marks();
  UL k = 0;
  for (double a : args)
    if (k < 10) osag[k++] = a;
  double r = sJumpAndDoSF(code);
  EXPECT_TRUE(CompiledTest::ScratchRegister().empty()) << "sf" << code << " leaves rings listed";
  EXPECT_EQ(rbblknum, m.blocks);
  EXPECT_EQ(rgh, m.nodes);
  EXPECT_EQ(rbpfl, m.faces);
  undo();
  EXPECT_EQ((long)CompiledTest::LiveCells() - (long)before, listed) << "cells left by sf" << code;
  return r;
}
