// A fresh scene for every test: all geometry tables zero, the geometry reset,
// an empty trace file with tracing on, and a view to draw on with the text-draw
// log on, so that screen reports can be looked at.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "fixture.h"
#include "geometry/geometry.h"
#include "platform/platform.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

// Every table of the kernel and of the builder back to its start state.
inline void ClearScene() {
  memset(NodeArea, 0, sizeof NodeArea);
  memset(rbpf, 0, sizeof rbpf);
  rbpfl = 0;
  memset(rblay, 0, sizeof rblay);
  memset(rbft, 0, sizeof rbft);
  memset(rbg, 0, sizeof rbg);
  memset(rbAxis, 0, sizeof rbAxis);
  memset(rbAxisBak, 0, sizeof rbAxisBak);
  memset(rbAxisKeep, 0, sizeof rbAxisKeep);
  memset(rbLowerBlk, 0, sizeof rbLowerBlk);
  memset(rbLowerAxis, 0, sizeof rbLowerAxis);
  memset(sflp, 0, sizeof sflp);
  memset(rbPrimSize, 0, sizeof rbPrimSize);
  memset(rbMovePoiXYZ, 0, sizeof rbMovePoiXYZ);
  memset(ResultPoi, 0, sizeof ResultPoi);
  memset(rbFaceNrm, 0, sizeof rbFaceNrm);
  rbilf = rbis = 0;
  rbCurBlk = 0;
  rbBlkn = 0;
  rbMoveFrameSet = 0;
}

class GeoTest : public ::testing::Test {
 protected:
  Framebuffer fb;
  std::unique_ptr<CDC> dc;

  void SetUp() override {
    ClearScene();
    ResetGeoState();
    TraceOpen();
    TraceSw = 1;
    fb.Resize(780, 570);
    dc = std::make_unique<CDC>(&fb);
    ViewDC = dc.get();
    gTextLogOn = true;
    gTextLog.clear();
    SetPrnXY(10, 0);
  }
  void TearDown() override {
    TraceSw = 0;
    ViewDC = nullptr;
    gTextLogOn = false;
    gTextLog.clear();
  }

  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
  static bool Traced(const std::string& s) { return Trace().find(s) != std::string::npos; }
  // The trace holds the tag of a screen report ("ErXOvr.node=25000"): the
  // text up to "=" with the number after it as the trace writes numbers.
  static bool TracedTag(const std::string& shown) {
    size_t eq = shown.find('=');
    if (eq == std::string::npos) return Traced(shown);
    std::string num = shown.substr(eq + 1);
    std::string sign = num.size() && num[0] == '-' ? " -" : " ";
    if (num.size() && num[0] == '-') num = num.substr(1);
    return Traced(shown.substr(0, eq + 1) + sign + num + ".000 ");
  }
  static bool Drawn(const std::string& s) {
    for (const TextDraw& d : gTextLog)
      if (d.bytes.find(s) != std::string::npos) return true;
    return false;
  }
  static void ClearReports() {
    gTextLog.clear();
    TraceOpen();
  }
  // A node holding the point.
  static int32_t N(double x, double y, double z) { return NewNode(x, y, z); }
  static void Builds(int kind, int32_t blk, double a, double b, double c) {
    SetPrimSize(a, b, c, 0, 0);
    ASSERT_EQ(rbDefPrim(kind, blk), 1) << "kind " << kind;
  }
};

inline ::testing::AssertionResult Near3(const double* got, double x, double y, double z, double tol = 1e-6) {
  if (std::fabs(got[0] - x) <= tol && std::fabs(got[1] - y) <= tol && std::fabs(got[2] - z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got[0] << ", " << got[1] << ", " << got[2] << ") != (" << x << ", "
                                       << y << ", " << z << ")";
}
