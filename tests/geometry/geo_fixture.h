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
  memset(BlkAxisRef, 0, sizeof BlkAxisRef);
  memset(FrameCopy, 0, sizeof FrameCopy);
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
  // Intersection, slots, balloons, motion and collision state.
  memset(rbgnc, 0, sizeof rbgnc);
  memset(rbBoolMark, 0, sizeof rbBoolMark);
  memset(rbCutMark, 0, sizeof rbCutMark);
  memset(rbTimeD, 0, sizeof rbTimeD);
  memset(rbSenserPoi, 0, sizeof rbSenserPoi);
  memset(rbcrs, 0, sizeof rbcrs);
  memset(rbcrsl, 0, sizeof rbcrsl);
  memset(rbcrsFace, 0, sizeof rbcrsFace);
  memset(rbpfCrsFace, 0, sizeof rbpfCrsFace);
  rbCrossPairN = rbCrossFound = 0;
  rbpflBuilt = 0;
  memset(GeomCopySlot, 0, sizeof GeomCopySlot);
  memset(rbBlnPoi, 0, sizeof rbBlnPoi);
  memset(rbBlnPoiL, 0, sizeof rbBlnPoiL);
  memset(rbBlnR, 0, sizeof rbBlnR);
  memset(rbBlnMark, 0, sizeof rbBlnMark);
  memset(rbBlnUprBlk, 0, sizeof rbBlnUprBlk);
  memset(rbBlnPoiUprPoi, 0, sizeof rbBlnPoiUprPoi);
  memset(rbBlnState, 0, sizeof rbBlnState);
  memset(rbBlnPoiMax, 0, sizeof rbBlnPoiMax);
  memset(rbBlnObjcType, 0, sizeof rbBlnObjcType);
  memset(rbMassPoi, 0, sizeof rbMassPoi);
  memset(rbMassPoiL, 0, sizeof rbMassPoiL);
  memset(rbMassPoiW, 0, sizeof rbMassPoiW);
  memset(rbMassPoiMax, 0, sizeof rbMassPoiMax);
  memset(rbBlnChkMark, 0, sizeof rbBlnChkMark);
  memset(rbBlnOvrList, 0, sizeof rbBlnOvrList);
  rbMoveDeg = 0;
  memset(rbMoveXYZ, 0, sizeof rbMoveXYZ);
  rbMoveAxisOnly = rbMoveTraceSw = 0;
  memset(MarkPoiList, 0, sizeof MarkPoiList);
  memset(rbElimPoi, 0, sizeof rbElimPoi);
  rbColFace = rbColVx = rbColOther = rbColCrossFace = 0;
  memset(ViewEye, 0, sizeof ViewEye);
  memset(ViewTurn, 0, sizeof ViewTurn);
  memset(WinViewPoi, 0, sizeof WinViewPoi);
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
    HookScreenText();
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

// A point, x, y and z.
using P3 = std::array<double, 3>;

// Face f := the listed vertices, owned by the block, live; the table's end
// follows it when f is the last face.
inline void PutFace(int32_t f, int32_t blk, std::initializer_list<std::array<double, 3>> pts) {
  int k = 0;
  for (const auto& p : pts) {
    rbpf[f][3 * k] = p[0];
    rbpf[f][3 * k + 1] = p[1];
    rbpf[f][3 * k + 2] = p[2];
    k++;
  }
  if (3 * k < FaceLen) rbpf[f][3 * k] = PolyEnd;
  rblay[f] = (int16_t)blk;
  rbft[f] = 0;
  if (f + 1 > rbpfl) rbpfl = f + 1;
  if (rbpfl < FaceMax) rbpf[rbpfl][0] = PolyEnd;
  rbpflBuilt = rbpfl;
}

// The area of a planar polygon face (Newell's normal), independent of the
// kernel's own area routine.
inline double PolyArea(int32_t f) {
  double n[3] = {0, 0, 0};
  int nv = FaceVertexCount(f);
  for (int k = 0; k < nv; k++) {
    const double* a = rbpf[f] + 3 * k;
    const double* b = rbpf[f] + 3 * ((k + 1) % nv);
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

// Moves every face vertex and axis point of the block by (dx, dy, dz).
inline void ShiftBlk(int32_t blk, double dx, double dy, double dz) {
  for (int32_t f = 0; f < rbpfl; f++) {
    if (rblay[f] != blk) continue;
    for (int k = 0; k < FaceVertexCount(f); k++) {
      rbpf[f][3 * k] += dx;
      rbpf[f][3 * k + 1] += dy;
      rbpf[f][3 * k + 2] += dz;
    }
  }
  for (int p = 0; p < AxPoiMax; p++) {
    rbAxis[blk][p][0] += dx;
    rbAxis[blk][p][1] += dy;
    rbAxis[blk][p][2] += dz;
  }
}

// A box of a x b x c with its corner at (x, y, z), faces owned by blk.
inline void BoxAt(int32_t blk, double x, double y, double z, double a, double b, double c) {
  SetPrimSize(a, b, c, 0, 0);
  ASSERT_EQ(rbDefPrim(1, blk), 1);
  ShiftBlk(blk, x, y, z);
  if (rbblknum <= blk) rbblknum = (int16_t)(blk + 1);
}
