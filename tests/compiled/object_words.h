// What the tests of the words over objects, records and rings of the first
// section share: reading values back, planting numbers and what the cells a
// word keeps come to.
#pragma once

#include <vector>

#include "compiled/startup/startup.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"

class ObjectWords : public CompiledTest {
 public:
  // Cells a word keeps, from what its description says it makes:
  // - a ring that comes to hold n elements in place of those it holds: one
  //   cell per element (Becomes);
  // - a new object (sfNewRing): its head and its cell in the ring of new
  //   objects (kObject);
  // - a triple new to its object: the attribute cell, the value cell and the
  //   value's back-link (kTriple); a further value under an attribute the
  //   object has: the value cell and its back-link (kValue); a value that is
  //   a bare code, no ring head, gets no back-link (kCodeTriple);
  // - a number variable: its head and four cells (kNumVar); a number stored
  //   under a number attribute: the attribute cell (when new), the value cell
  //   and the variable, no back-link.
  static constexpr long kObject = 2, kTriple = 3, kValue = 2, kCodeTriple = 2, kNumVar = 5;
  static constexpr long kNumTriple = 2 + kNumVar;

  // (o, a) as the words read it: the number of a number attribute.
  static double ValueOf(UL o, UL a) {
    to = o;
    ta = a;
    tv = oque;
    oTP();
    return otq3ed();
  }
  // Stores the number x under the number attribute atr.
  static void PutNum(UL o, UL atr, double x) {
    sfDeclNumAtr(atr);
    to = o;
    ta = atr;
    stv = x;
    oTP();
    stkr0();
  }
  // A stand-in script that answers by the code of argument k, with `other`
  // for a code the table does not hold.
  static StandIn::Script ByArg(size_t k, std::vector<std::pair<UL, double>> table, double other) {
    return [k, table, other](const std::vector<double>& args) {
      for (const auto& [code, answer] : table)
        if ((UL)args[k] == code) return answer;
      return other;
    };
  }
  // The same, also leaving the condition word as a predicate word does.
  static StandIn::Script Predicate(size_t k, std::vector<UL> yes, double rYes, double rNo) {
    return [k, yes, rYes, rNo](const std::vector<double>& args) {
      for (UL c : yes)
        if ((UL)args[k] == c) {
          oifret = 1;
          return rYes;
        }
      oifret = 0;
      return rNo;
    };
  }
};
