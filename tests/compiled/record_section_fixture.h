// The fixture of the record, link and group words: fixed codes planted as
// words of the store, triples with numbers, the values and holders of a
// triple, and what the tests of these words share besides: marks, rings and
// number lists read and planted, block objects and points, and the literal
// cells of the axis and point-hub words.
#pragma once

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"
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

  // The number under the number attribute a of o (a code when it is none).
  static double NumOf(UL o, UL a) { return First(o, a); }
  // The elements of ring r, given as a word gives it.
  static std::vector<UL> ElemsOf(double r) { return Elems(CodeOf(r)); }
  // A new ring holding the values in order, as a word's ring argument.
  static double ArgRing(std::initializer_list<UL> vals) {
    double r = (double)sMakeRing();
    for (UL v : vals) sfApndVal(v, r);
    return r;
  }
  // The text s stands in a window on the screen.
  static bool OnScreen(const std::string& s) { return Screen().find(s) != std::string::npos; }
  // Object x carries the mark m.
  static void Mark(UL x, UL m) { Put(x, m, m); }
  // A new object with its values: (a, v) for each pair.
  static UL With(std::initializer_list<std::pair<UL, UL>> pairs) {
    UL o = Obj();
    for (const auto& [a, v] : pairs) Put(o, a, v);
    return o;
  }
  // A new ring of the objects, in order.
  static UL RingOf(std::initializer_list<UL> objs) {
    UL r = sMakeRing();
    for (UL o : objs) AppendToRing(o, r);
    return r;
  }
  // Ring r emptied, then holding the values.
  static void Fill(double ring, const std::vector<UL>& vals) {
    ClearRing(CodeOf(ring));
    for (UL v : vals) AppendToRing(v, CodeOf(ring));
  }
  // The records that follow r under the link attribute 104685.
  static std::vector<UL> Successors(UL r) { return ValuesOf(r, 104685); }
  // The numbers stored under the number attribute a of o, in order.
  static std::vector<double> NumsOf(UL o, UL a) {
    std::vector<double> out;
    for (UL v : ValuesOf(o, a)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
  // A literal or number read back from a number cell, to the cell's precision.
  static double R6(double x) { return std::round(x * 1e6) / 1e6; }
  static std::vector<double> R6(std::vector<double> v) {
    for (double& x : v) x = R6(x);
    return v;
  }

  // Blocks and points.

  // A block object: block number n under the number attribute 108712.
  static UL BlockObject(double n) {
    UL o = Obj();
    PutNum(o, 108712, n);
    return o;
  }
  // The centre of block n's volume.
  static std::array<double, 3> Centre(int n) {
    rbBlockVolumeCenter(n);
    return {rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]};
  }
  // The cells one point takes: what a word that returns a new point keeps.
  static long PointCells() {
    UL before = LiveCells();
    double p = sfNewPoi(0, 0, 0);
    long n = (long)LiveCells() - (long)before;
    sfDelPoi(p);
    return n;
  }
  static std::vector<double> XyzOf(double p) { return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }
  // Points compare within the precision of the store's number cells.
  static ::testing::AssertionResult Near(const std::vector<double>& got, const std::vector<double>& want) {
    for (size_t k = 0; k < 3; k++)
      if (std::fabs(got.at(k) - want.at(k)) > 1e-3)
        return ::testing::AssertionFailure() << "(" << got[0] << ", " << got[1] << ", " << got[2] << ") for ("
                                             << want[0] << ", " << want[1] << ", " << want[2] << ")";
    return ::testing::AssertionSuccess();
  }
  // The literal cells of the axis word of the given slot, from its first on.
  static void AxisLits(UL slot, std::initializer_list<double> vals) {
    UL k = 0;
    for (double v : vals) SetLit(axis_word_literals::LitCell(slot, k++), v);
  }
  // Literal k of the point-hub word of the given slot.
  static void Hub(UL slot, UL k, double x) { SetLit(point_hub_steps::HubLitCell(slot, k), x); }
};
