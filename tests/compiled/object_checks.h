// A fixture for words that read and write objects of the store: new objects,
// the values of a triple, number lists, points, and the cells a store
// operation takes, measured on a twin so that a word's kept cells follow from
// what its description says it stores.
#pragma once

#include <vector>

#include "ring_checks.h"
#include "translator/compiled_fixture.h"

class ObjectTest : public CompiledTest {
 public:
  // A point: its head, three list cells and three number variables of five
  // cells each.
  static constexpr long kPoint = 1 + 3 + 3 * 5;

  static UL Obj() { return onewNoHis(); }
  static UL Point(double x, double y, double z) { return (UL)sfNewPoi(x, y, z); }
  static std::vector<double> XYZ(double p) { return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }
  static bool Freed(UL c) { return te[c] == TeFree; }

  // (o, a) as the words read it: the first value, a number attribute's number.
  static double Get(double o, double a) {
    to = CodeOf(o);
    ta = CodeOf(a);
    tv = oque;
    oTP();
    return otq3ed();
  }
  static std::vector<double> NumValues(UL o, UL a) {
    std::vector<double> out;
    for (UL v : ValuesOf(o, a)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
  static bool Holds(UL o, UL a, UL v) { return sfTripleHolds(o, a, v) == 1; }

  // store (o, a, v) as the words do: a number attribute keeps a number.
  static void Store(double o, double a, double v) {
    to = CodeOf(o);
    ta = CodeOf(a);
    stv = v;
    oTP();
    stkr0();
  }
  static void PutNums(UL o, UL a, std::initializer_list<double> xs) {
    sfDeclNumAtr(a);
    for (double x : xs) Store(o, a, x);
  }
  static void Del(UL o, UL a, UL v) {
    to = o;
    ta = a;
    tv = v;
    SetTrpLinkMode();
    tkw0();
    VLinkSw = ALinkSw = 1;
  }

  // The cells that f's store operations take.
  template <class F>
  static long Cells(F&& f) {
    UL before = LiveCells();
    f();
    return (long)LiveCells() - (long)before;
  }
  // The cells a new triple (o, a, v) takes, measured on a twin object.
  static long TripleCells(UL a, UL v) {
    UL twin = Obj();
    return Cells([&] { Store(twin, a, v); });
  }
  // The cells that object g holds: its ring, and the back-links and list
  // cells elsewhere that name it.
  static long ObjectCells(UL g) {
    long n = 1;
    for (UL c = tp[g]; c != g && LinkOk(c); c = tp[c]) n++;
    for (UL c = 1; c < tzmx; c++)
      if ((te[c] == TeValLink || te[c] == TeAtrLink || te[c] == TeList) && tc[c] == g) n++;
    return n;
  }
};
