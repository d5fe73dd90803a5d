// The fixture of the polygon, path and step-record words: point objects,
// edges and polygons planted as those words read them, step records linked
// under 104685, and stand-ins for the point, edge and chain words they call,
// each answering by its contract (read from the store as the word would).
//
// Cells kept: a word that makes objects and stores triples keeps what those
// stores take; the tests measure each store on a twin object made for the
// purpose (StoreCells), so the figure follows from the triples the word's
// description lists.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "binding_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

class ShapeTest : public BindingTest {
 public:
  static constexpr UL kPointAtr = 108536, kEnds = 130911, kCarriedEnds = 130918;
  static constexpr UL kEdges = 256010, kPlaneEdges = 260221, kLink = 104685, kOutcome = 100296;

  void SetUp() override {
    BindingTest::SetUp();
    SetLit(10289, 1);
    g90522 = 1e-6;
  }

  static UL Obj() { return onewNoHis(); }
  // A point object at (x, y, z).
  static UL At(double x, double y, double z = 0) {
    UL o = Obj();
    Put(o, kPointAtr, (UL)sfNewPoi(x, y, z));
    return o;
  }
  static std::vector<double> XYZ(UL o) {
    double p = library::Get(o, kPointAtr);
    return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)};
  }
  // An edge holding its ends under atr.
  static UL Edge(UL a, UL b, UL atr = kEnds) {
    UL e = Obj();
    Put(e, atr, a);
    Put(e, atr, b);
    return e;
  }
  // An object holding the values under atr, in order.
  static UL Holding(const std::vector<UL>& vals, UL atr) {
    UL o = Obj();
    for (UL v : vals) Put(o, atr, v);
    return o;
  }
  // The chain a -> b -> c ... under the link attribute; the first is the
  // root when asked.
  static void Chain(std::initializer_list<UL> recs, bool root = true) {
    PlantChain(kLink, recs);
    if (root && recs.size() > 0) Put(*recs.begin(), 104140, 104140);
  }
  static bool Has(UL o, UL a, UL v) { return sfTripleHolds(o, a, v) == 1; }
  static std::vector<UL> Vals(UL o, UL a) { return ValuesOf(o, a); }

  // The cells that the stores (a, v), in order, take on a new object made
  // with sfNewRing, the object included; or, with `object` false, on an
  // object that has none of the attributes yet.
  static long StoreCells(const std::vector<std::pair<double, double>>& avs, bool object = true) {
    UL twin = (UL)sfNewRing();
    UL before = LiveCells();
    for (const auto& [a, v] : avs) library::Store(twin, a, v);
    return (long)(LiveCells() - before) + (object ? kRecord : 0);
  }
  // The cells the outcome w takes on an object that has no outcome yet.
  static long OutcomeCells(UL w) { return StoreCells({{kOutcome, (double)w}}, false); }

  // The cells that the stores take on an object that holds `held` already
  // (an object that uses a value already gives it no second back-link).
  static long StoreCellsAfter(const std::vector<std::pair<double, double>>& held,
                              const std::vector<std::pair<double, double>>& avs) {
    UL twin = (UL)sfNewRing();
    for (const auto& [a, v] : held) library::Store(twin, a, v);
    UL before = LiveCells();
    for (const auto& [a, v] : avs) library::Store(twin, a, v);
    return (long)(LiveCells() - before);
  }

  // ---------------------------------------------------------------------------
  // Contract stand-ins of the words these words call.

  // One co-ordinate of a point object's point, 0 without one.
  static double Coord(double o, int k) {
    double p = library::Get(o, kPointAtr);
    if (CodeOf(p) == 0) return 0.0;
    return k == 0 ? sfPoiX(p) : k == 1 ? sfPoiY(p) : sfPoiZ(p);
  }
  // Two point objects at the same place within global 90522 (the condition
  // word too); the same object always.
  static double Near(double a, double b) {
    double r = 1.0;
    if (CodeOf(a) != CodeOf(b)) {
      double p = library::Get(a, kPointAtr), q = library::Get(b, kPointAtr);
      r = (CodeOf(p) == 0 || CodeOf(q) == 0) ? 0.0 : sfPoiNear(p, q, g90522);
    }
    oifret = (UL)r;
    return r;
  }
  // The two ends of edge e under atr (0 for a missing one).
  static std::pair<UL, UL> Ends(double e, UL atr = kEnds) {
    std::vector<UL> v = ValuesOf(CodeOf(e), atr);
    return {v.size() > 0 ? v[0] : 0, v.size() > 1 ? v[1] : 0};
  }
  // The other end of e from p, by code; 0 when p is neither end.
  static double OtherEnd(double p, double e) {
    auto [a, b] = Ends(e);
    if (CodeOf(p) == a) return b;
    if (CodeOf(p) == b) return a;
    return 0.0;
  }

  // The point readers, the position test and the edge-end words.
  struct PointWords {
    StandIn x{26624, [](const std::vector<double>& a) { return Coord(a[0], 0); }};
    StandIn y{26631, [](const std::vector<double>& a) { return Coord(a[0], 1); }};
    StandIn z{26638, [](const std::vector<double>& a) { return Coord(a[0], 2); }};
    StandIn near{26646, [](const std::vector<double>& a) { return Near(a[0], a[1]); }};
    StandIn other{26475, [](const std::vector<double>& a) { return OtherEnd(a[0], a[1]); }};
    // r := the edges at the other end of e from p, less e
    StandIn atOther{26484, [](const std::vector<double>& a) {
                      sfClearRing(a[2]);
                      library::AddHolders(OtherEnd(a[0], a[1]), kEnds, a[2]);
                      sfRemoveVal(a[1], a[2]);
                      return 0.0;
                    }};
    // the end of e that is not at p's position
    StandIn away{26386, [](const std::vector<double>& a) {
                   UL atr = sfHasPlainVal(a[1], kEnds) == 1 ? kEnds : kCarriedEnds;
                   auto [p, q] = Ends(a[1], atr);
                   return Near(a[0], p) == 1 ? (double)q : (double)p;
                 }};
  };

  // The chain words: the values of an attribute gathered upwards, the marks
  // of a new successor and the root of a chain.
  struct ChainWords {
    StandIn gather{25431, [](const std::vector<double>& a) {
                     double o = a[0];
                     sfClearRing(a[4]);
                     for (int k = 0; k < 1000 && CodeOf(o) != 0; k++) {
                       library::AddValues(o, a[1], a[4]);
                       if (CodeOf(library::Get(o, a[2])) == CodeOf(a[3])) break;
                       o = library::FirstHolder(o, kLink);
                     }
                     return a[4];
                   }};
    StandIn marks{25412, [](const std::vector<double>& a) {
                    library::Store(a[0], 105040, 112351);
                    library::Store(a[0], 274764, 274764);
                    return 0.0;
                  }};
    StandIn root{18557, [](const std::vector<double>& a) {
                   double o = a[0];
                   for (int k = 0; k < 1000 && CodeOf(o) != 0; k++) {
                     if (CodeOf(library::Get(o, 104140)) == 104140) return o;
                     o = library::FirstHolder(o, kLink);
                   }
                   return 0.0;
                 }};
  };
};
