// What the tests of knowledge records, record tests, number lists and
// similarity words share: reading values back, planting numbers and marks,
// the cells a stored triple takes, and a stand-in for the single-value
// setter sf21422 that keeps its contract.
#pragma once

#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "ring_checks.h"
#include "translator/compiled_fixture.h"

class RecordTest : public CompiledTest {
 public:
  // Cells kept in the store, by what a word stores. An object made with
  // sfNewRing is its head and its place in the ring of listed objects. A
  // triple whose attribute is a code without a ring of its own (the fixed
  // attribute codes of the records, in these tests) takes an attribute cell
  // and a value cell when the attribute is new to the object, a value cell
  // when it is not, and one cell more, the back-link, when the value is a
  // ring head; a number value is a number variable of five cells more.
  static constexpr long kObj = 2, kRun = 2, kMore = 1, kLink = 1, kNumVar = 5;

  // The first value of (o, a): a number attribute's number, else the code.
  static double First(UL o, UL a) {
    to = o;
    ta = a;
    tv = oque;
    oTP();
    return otq3ed();
  }
  static void PutNum(UL o, UL atr, double x) {
    to = o;
    ta = atr;
    stv = x;
    oTP();
    stkr0();
  }
  // Object x carries the mark m.
  static void Mark(UL x, UL m) { Put(x, m, m); }
  // The number attributes of records, entries and lists.
  static void DeclareNumberAttrs() {
    for (UL a : {108836u, 108842u, 108859u, 108854u, 108864u, 108871u}) sfDeclNumAtr(a);
  }
  // The mark test sf19313 answers through its condition cells: 1 for a
  // marked attribute, 0 for any other.
  static void PlantMarkTest() {
    SetLit(115071, 1);
    SetLit(115614, 0);
  }
  // sf21422's contract: (a, b) ends with the single value c.
  static double SetSingle(const std::vector<double>& args) {
    UL a = (UL)(args[0] + 0.5), b = (UL)(args[1] + 0.5);
    if (IsNumericAttr(b)) {
      sfDelAtr(a, b);
    } else {
      for (UL v : ValuesOf(a, b)) {
        to = a;
        ta = b;
        tv = v;
        oTP();
        tkw0();
      }
    }
    PutNum(a, b, args[2]);
    return 0;
  }
  // A record object with one entry per (name, value), whose entries hold
  // their datum under 100236 (a word) or, for a number, under 108842.
  static std::vector<UL> Entries(UL rec) { return ValuesOf(rec, 108930); }
  static std::vector<UL> NamesOf(const std::vector<UL>& entries) {
    std::vector<UL> out;
    for (UL e : entries) out.push_back((UL)First(e, 100111));
    return out;
  }
  // A kind object's indexed entries: name and position each.
  static std::vector<UL> PlantIndexed(UL kind, std::initializer_list<std::pair<UL, double>> items) {
    std::vector<UL> out;
    for (const auto& [name, pos] : items) {
      UL i = onewNoHis();
      Put(kind, 141316, i);
      Put(i, 100111, name);
      PutNum(i, 108836, pos);
      out.push_back(i);
    }
    return out;
  }
};
