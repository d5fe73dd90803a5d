// The fixture of the record, link and group words: fixed codes planted as
// words of the store, triples with numbers, and the values and holders of a
// triple.
#pragma once

#include <initializer_list>
#include <vector>

#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "translator/compiled_fixture.h"

class RecordSection : public CompiledTest {
 public:
  // Cells of the store a triple takes. An attribute new to its object: its
  // attribute cell and the object's back-link in the attribute's ring
  // (kAtr). Each value: its value cell and the back-link in the value's ring
  // (kVal). A number attribute new to its object: its attribute cell alone
  // (kNumAtr); each number value: its value cell and the new number variable
  // with its cells and its back-link (kNumVal).
  static constexpr long kAtr = 2, kVal = 2, kTriple = kAtr + kVal, kNumAtr = 1, kNumVal = 6;
  // An object made by sfNewRing: its head and its cell in the store's ring
  // of new objects.
  static constexpr long kNewRing = 2;

  // Fixed codes (attributes, marks, fixed words and objects) as empty rings,
  // each planted once.
  static void Words(std::initializer_list<UL> codes) {
    for (UL c : codes)
      if (c >= FirstFreeCell && c < DDTC && te[c] == TeFree) PlantRing(c);
  }
  // A new object (not a dictionary word).
  static UL Obj() { return onewNoHis(); }
  // stores (o, a, x) as compiled code does: a number attribute keeps x in a
  // new number variable.
  static void PutNum(UL o, UL a, double x) {
    to = o;
    ta = a;
    stv = x;
    oTP();
    stkr0();
  }
  static double First(UL o, UL a) {
    to = o;
    ta = a;
    tv = oque;
    oTP();
    return otq3ed();
  }
  static void Del(UL o, UL a, UL v) {
    to = o;
    ta = a;
    tv = v;
    oTP();
    tkw0();
  }
  // The objects that hold v under a, in store order.
  static std::vector<UL> Objects(UL a, UL v) {
    to = oque;
    ta = a;
    tv = v;
    oTP();
    tq1();
    std::vector<UL> r = Elems(u6h);
    FreeTq1Rings();
    return r;
  }
  // A new entry of object o under 108930 with its name alone.
  static UL Entry(UL o, UL name) {
    UL e = onewNoHis();
    Put(o, 108930, e);
    Put(e, 100111, name);
    return e;
  }
  static bool Holds(UL o, UL a, UL v) { return sfTripleHolds(o, a, v) == 1; }
  static bool Freed(UL c) { return te[c] == TeFree; }
  // Traces from a clean file.
  static void TraceFromHere() {
    TraceSw = 1;
    sfClrTestOut();
  }
};
