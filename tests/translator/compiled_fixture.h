// A fresh store for compiled words: the interpreter's fixture, plus the
// literal cells a word reads at entry (number variables at fixed codes, the
// values of the database made alongside the words) and small ring helpers.
#pragma once

#include <cmath>
#include <vector>

#include "compiled/compiled.h"
#include "tlan/tlan_fixture.h"

class CompiledTest : public TLanTest {
 public:
  // Makes cell `code` a number variable holding x. Cells below it that are
  // not in use yet are taken and given back, so the free list stays whole.
  static void SetLit(UL code, double x) {
    std::vector<UL> taken;
    while (tzmx <= code) {
      tbc = 0;
      UL h = tlch();
      if (h == 0) break;
      if (h != code) taken.push_back(h);
    }
    for (UL h : taken) FreeCell(h);
    ASSERT_EQ(te[code], TeHead) << "literal cell " << code << " is not free";
    DefVar(code);
    PutVarNumber(code, x);
  }
  // Stores (o, a, v) as the word code v.
  static void Put(UL o, UL a, UL v) {
    to = o;
    ta = a;
    tv = v;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
  }
  static std::vector<UL> ScratchRegister() { return Elems(RingScratch); }
  // The numbers of a ring of number variables.
  static std::vector<double> Nums(UL ring) {
    std::vector<double> out;
    for (UL v : Elems(ring)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
};
