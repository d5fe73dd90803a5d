// The fixture of the point, body and contact words of the point library:
// literal cells planted by word and place, points made and read, named
// blocks that hold their number under 108712 too, stand-ins of the vector
// and node words these words call (to the contract of their words), and the
// message words shown.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "geometry/geometry.h"
#include "tlan/primitives/entries.h"
#include "record_section_fixture.h"

class PointBodies : public RecordSection {
 public:
  static constexpr UL kBlock = 108712, kLink = 104685;

 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlock, kLink});
    sfDeclNumAtr(kBlock);
    W("cBlkNum");  // the word the engine finds a block's number under
    UL before = LiveCells();
    double p = sfNewPoi(1, 2, 3);
    pointCells_ = (long)LiveCells() - (long)before;
    sfDelPoi(p);
    shown_.clear();
    messages_ = std::make_unique<StandIn>(22818, [this](const std::vector<double>& a) {
      shown_.push_back(CodeOf(a[0]));
      return 0.0;
    });
    // The vector words, each returning a new point; the unit vector of a
    // vector shorter than 1e-9 is the none value.
    vectors_.push_back(std::make_unique<StandIn>(29590, [](const std::vector<double>& a) {
      return sfNewPoi(sfPoiX(a[0]), sfPoiY(a[0]), sfPoiZ(a[0]));
    }));
    vectors_.push_back(std::make_unique<StandIn>(29675, [](const std::vector<double>& a) {
      return sfNewPoi(sfPoiX(a[0]) + sfPoiX(a[1]), sfPoiY(a[0]) + sfPoiY(a[1]), sfPoiZ(a[0]) + sfPoiZ(a[1]));
    }));
    vectors_.push_back(std::make_unique<StandIn>(29683, [](const std::vector<double>& a) {
      return sfNewPoi(sfPoiX(a[0]) - sfPoiX(a[1]), sfPoiY(a[0]) - sfPoiY(a[1]), sfPoiZ(a[0]) - sfPoiZ(a[1]));
    }));
    vectors_.push_back(std::make_unique<StandIn>(29628, [](const std::vector<double>& a) {
      double ax = sfPoiX(a[0]), ay = sfPoiY(a[0]), az = sfPoiZ(a[0]);
      double bx = sfPoiX(a[1]), by = sfPoiY(a[1]), bz = sfPoiZ(a[1]);
      return sfNewPoi(ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx);
    }));
    vectors_.push_back(std::make_unique<StandIn>(29642, [](const std::vector<double>& a) {
      double x = sfPoiX(a[0]), y = sfPoiY(a[0]), z = sfPoiZ(a[0]);
      double n = std::sqrt(x * x + y * y + z * z);
      if (n < 1e-9) return 0.0;
      return sfNewPoi(x / n, y / n, z / n);
    }));
    // The node words: a point appended as a node, a node read as a new point.
    vectors_.push_back(std::make_unique<StandIn>(30338, [](const std::vector<double>& a) {
      return sfNewNode(sfPoiX(a[0]), sfPoiY(a[0]), sfPoiZ(a[0]));
    }));
    vectors_.push_back(std::make_unique<StandIn>(30372, [](const std::vector<double>& a) {
      return sfNewPoi(sfNodeX(a[0]), sfNodeY(a[0]), sfNodeZ(a[0]));
    }));
  }
  void TearDown() override {
    messages_.reset();
    vectors_.clear();
    RecordSection::TearDown();
  }

 public:
  // Literal k of word w holds x.
  static void Lit(UL w, UL k, double x) { SetLit(library_steps::LitCell(w, k), x); }
  static void Lits(UL w, std::initializer_list<double> xs) {
    UL k = 0;
    for (double x : xs) Lit(w, k++, x);
  }
  static double Pt(double x, double y, double z) { return sfNewPoi(x, y, z); }
  // A list ring of the values, made by the test.
  static UL RingOf(std::initializer_list<double> vals) {
    UL r = sMakeRing();
    for (double v : vals) sfApndVal(v, r);
    return r;
  }
  // The cells one value takes when it is appended to a ring.
  static long ValueCells() {
    UL r = sMakeRing();
    UL before = LiveCells();
    sfApndVal(r, r);
    long n = (long)LiveCells() - (long)before;
    ClearRing(r);
    oValiDelRing(r);
    return n;
  }
  // A named block n of a x b x c with its corner at (x, y, z), holding its
  // number under 108712 too.
  static UL Block(int32_t n, const char* name, double x = 0, double y = 0, double z = 0, double a = 10,
                  double b = 10, double c = 10) {
    UL w = PlantBlock(n, name, a, b, c, x, y, z);
    PutNum(w, kBlock, n);
    return w;
  }

  // The cells of one point: a word that returns a new point keeps them.
  long PointCells() const { return pointCells_; }
  // The message words shown since the test began, in order.
  const std::vector<UL>& Shown() const { return shown_; }
  bool WasShown(UL w) const {
    for (UL s : shown_)
      if (s == w) return true;
    return false;
  }

 private:
  long pointCells_ = 0;
  std::vector<UL> shown_;
  std::unique_ptr<StandIn> messages_;
  std::vector<std::unique_ptr<StandIn>> vectors_;
};

// Numbers come back from the store in its decimal form: coordinates are
// compared to a millionth.
#define EXPECT_XYZ(p, x, y, z)             \
  do {                                     \
    std::vector<double> got_ = XyzOf(p);   \
    EXPECT_NEAR(got_[0], (x), 1e-6) << #p; \
    EXPECT_NEAR(got_[1], (y), 1e-6) << #p; \
    EXPECT_NEAR(got_[2], (z), 1e-6) << #p; \
  } while (0)
