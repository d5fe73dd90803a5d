// The fixture of the binding, signature, alternative and chain words: what
// they read (the values and holders of a triple) and what they leave in the
// store, counted from what each word is said to keep.
#pragma once

#include <vector>

#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"

class BindingTest : public CompiledTest {
 public:
  // Cells kept in the store. A record made with sfNewRing is kRecord cells
  // (its head and its place in the ring of new objects). A triple that a word
  // stores with an attribute new to its object takes kTriple cells (the
  // attribute cell, the value cell and the back-link in the value's ring), a
  // further value under that attribute kValue (the value cell and its
  // back-link). A number under a number attribute is a number variable of
  // kNumVar cells and its value cell, with the attribute cell when the
  // attribute is new to the object.
  static constexpr long kRecord = 2, kTriple = 3, kValue = 2, kNumVar = 5;
  static constexpr long kNumTriple = kNumVar + 2, kNumValue = kNumVar + 1;
  static UL First(UL o, UL a) {
    std::vector<UL> v = ValuesOf(o, a);
    return v.empty() ? 0 : v[0];
  }
  // Stores the number x under the number attribute a of o, as a word does.
  static void PutNum(UL o, UL a, double x) {
    if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    to = o;
    ta = a;
    stv = x;
    oTP();
    stkr0();
  }
  // The flag cells of the value of a key (sf20836): the walk stops at the
  // first pair of the key, and a key without a pair gives `none`.
  static void KeyValueFlags(double none) {
    SetLit(150598, none);
    SetLit(150219, 0);
    SetLit(148798, 1);
    SetLit(147562, 1);
  }
  // The flag cells of the pair de-duplication (sf20765): the inner walk stops
  // at its first hit, and a pair is kept when no hit occurred.
  static void DedupFlags() {
    SetLit(147563, 0);
    SetLit(149512, 1);
    SetLit(149517, 1);
    SetLit(149522, 0);
  }
  static std::vector<UL> Ws(std::initializer_list<const char*> names) {
    std::vector<UL> out;
    for (const char* n : names) out.push_back(W(n));
    return out;
  }
};
