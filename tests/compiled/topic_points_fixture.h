// The fixture of the point, edge and number-ring words of the topic runs:
// point objects (a point under 108536) made and read by stand-ins of the
// point-object maker and readers, to the contract of their words; edges under
// 130911 or 130918; the four globals the words read; and the cost in cells of
// what the words hand back (a point object, an appended number).
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

class TopicPoints : public RecordSection {
 public:
  static constexpr UL kPoint = 108536, kEnds = 130911, kEndsAlt = 130918, kMeasures = 108520,
                      kMapped = 108526, kParts = 106226;
  // What the readers answer for an object without a point.
  static constexpr double kNoX = -9001, kNoY = -9002, kNoZ = -9003;

 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPoint, kEnds, kEndsAlt, kMeasures, kMapped, kParts, 247353, 259890, 247989});
    for (UL a : {kPoint, kMeasures, kMapped}) sfDeclNumAtr(a);
    g90495 = 360;
    g90505 = 0.5;
    g90482 = 1000;
    g90471 = 100;
    // the absolute value word
    PlantZeros({117378, 121473});
    misses_ = 0;
    made_.clear();
    maker_ = std::make_unique<StandIn>(26617, [this](const std::vector<double>& a) {
      UL o = MakePoint(a[0], a[1], a[2]);
      made_.push_back(o);
      return (double)o;
    });
    readX_ = Reader(26624, 0, kNoX);
    readY_ = Reader(26631, 1, kNoY);
    readZ_ = Reader(26638, 2, kNoZ);
    UL before = LiveCells();
    MakePoint(0, 0, 0);
    pointCells_ = (long)LiveCells() - (long)before;
    UL r = sMakeRing();
    before = LiveCells();
    sfApndNum(1.5, r);
    numCells_ = (long)LiveCells() - (long)before;
    before = LiveCells();
    sfApndVal(r, r);
    valCells_ = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    ClearRing(r);
    oValiDelRing(r);
  }
  void TearDown() override {
    maker_.reset();
    readX_.reset();
    readY_.reset();
    readZ_.reset();
    RecordSection::TearDown();
  }

  // A point object as the maker's word makes one: a point, a new object, and
  // the point's head under 108536.
  static UL MakePoint(double x, double y, double z) {
    double p = sfNewPoi(x, y, z);
    UL o = CodeOf(sfNewRing());
    PutNum(o, kPoint, p);
    return o;
  }
  // The co-ordinates of point object o ({} without a point).
  static std::vector<double> XyzOf(UL o) {
    double p = First(o, kPoint);
    if (p == 0) return {};
    return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)};
  }
  // An edge holding p and q under attribute a.
  static UL Edge(UL p, UL q, UL a = kEnds) {
    UL e = Obj();
    if (p) Put(e, a, p);
    if (q) Put(e, a, q);
    return e;
  }
  // A list ring of the values, made by the test and released with DropRing.
  static UL RingOf(std::initializer_list<UL> vals) {
    UL r = sMakeRing();
    for (UL v : vals) sfApndVal(v, r);
    return r;
  }
  static UL NumRing(std::initializer_list<double> nums) {
    UL r = sMakeRing();
    for (double x : nums) sfApndNum(x, r);
    return r;
  }
  static std::vector<double> NumsOf(UL r) {
    std::vector<double> out;
    for (UL c = tp[r]; c != r; c = tp[c]) out.push_back(sfCellNum(c));
    return out;
  }
  // The value a literal cell holds as the words read it (numbers are kept in
  // the store's decimal form, not always as the double planted).
  static double L(UL c) { return oVC(c); }
  static void PutNums(UL o, UL a, std::initializer_list<double> nums) {
    for (double x : nums) PutNum(o, a, x);
  }

  // The cells of one point object, of one number appended to a ring, of one
  // value appended to a ring.
  long PointCells() const { return pointCells_; }
  long NumCells() const { return numCells_; }
  long ValCells() const { return valCells_; }
  // Calls of the readers for an object without a point (each would show its
  // message word).
  int Misses() const { return misses_; }
  // The point objects the maker has made since the test began, in order.
  const std::vector<UL>& Made() const { return made_; }
  // The arguments of the reader calls, in order (X reader).
  const StandIn& ReaderX() const { return *readX_; }

 private:
  std::unique_ptr<StandIn> Reader(UL code, int k, double none) {
    return std::make_unique<StandIn>(code, [this, k, none](const std::vector<double>& a) {
      std::vector<double> p = XyzOf(CodeOf(a[0]));
      if (p.empty()) {
        misses_++;
        return none;
      }
      return p[k];
    });
  }
  std::unique_ptr<StandIn> maker_, readX_, readY_, readZ_;
  std::vector<UL> made_;
  int misses_ = 0;
  long pointCells_ = 0, numCells_ = 0, valCells_ = 0;
};
