// The fixture of the plane-geometry words: the point library's fixture with
// faces of the test's own in the face table, the cells a ring value takes,
// and a comparison of numbers that went through the store's number cells.
#pragma once

#include <cmath>
#include <initializer_list>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"

// Numbers go through the store's number cells, which keep about eight
// significant digits.
inline ::testing::AssertionResult Same(double got, double want) {
  if (std::fabs(got - want) <= 1e-6 * std::fmax(1.0, std::fabs(want))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " is not " << want;
}

class PlaneGeometry : public PointLibrary {
 public:
  // A face of its own with these vertices, the rest of its row ended; its
  // number.
  static double Face(std::initializer_list<Xyz> vs) {
    const int32_t f = rbpfl++;
    int i = 0;
    for (const Xyz& v : vs) {
      rbpf[f][i++] = v.x;
      rbpf[f][i++] = v.y;
      rbpf[f][i++] = v.z;
    }
    while (i < FaceLen) rbpf[f][i++] = PolyEnd;
    return f;
  }
  // The cells one value takes in a ring.
  static long ElementCells() {
    const double r = sMakeRing();
    const long before = (long)LiveCells();
    sfApndVal(5, r);
    const long n = (long)LiveCells() - before;
    sfClearRing(r);
    oValiDelRing(CodeOf(r));
    return n;
  }
};
