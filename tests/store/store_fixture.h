// A fresh store for every test: InitBase on an empty dictionary, an empty
// trace file, a view to draw on with the text-draw log on, and no pauses.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fixture.h"
#include "geometry/geometry.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "store/store.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

// The first free cell after InitBase. 2141 is the first cell after the fixed
// cells and the pool; from there InitBase takes ten kind cells, eleven number
// variables of the argument words and the return variable, 2000 pool
// variables, the empty history ring (head, marker, end cell, open cell), seven
// process-list objects, the two numeric attributes of ring 107 and the number
// half of ring 120.
inline constexpr UL kAfterInitBase = 2141 + 10 + 11 * 4 + 2000 * 4 + 4 + 7 + 2 + 1;

class StoreTest : public ::testing::Test {
 protected:
  Framebuffer fb;
  std::unique_ptr<CDC> dc;

  void SetUp() override {
    // the rooms' reset steps, as the program has them from its start
    HookTLanResets();
    HookTranslatorResets();
    HookGeometryResets();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    TraceOpen();
    fb.Resize(780, 570);
    dc = std::make_unique<CDC>(&fb);
    ViewDC = dc.get();
    HookScreenText();
    gTextLogOn = true;
    gTextLog.clear();
    SetPrnXY(10, 0);
    DelayHook = [](unsigned) {};
  }
  void TearDown() override {
    ViewDC = nullptr;
    gTextLogOn = false;
    gTextLog.clear();
  }


 public:
  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
  static bool Traced(const std::string& s) { return Trace().find(s) != std::string::npos; }
  static bool Drawn(const std::string& s) {
    for (const TextDraw& d : gTextLog)
      if (d.bytes.find(s) != std::string::npos) return true;
    return false;
  }

  // The values of the cells after a ring's head, in ring order (at most 10,000).
  static std::vector<UL> Elems(UL head) {
    std::vector<UL> v;
    if (head == 0 || head >= DDTC) return v;
    for (UL c = tp[head]; c != head && LinkOk(c) && v.size() < 10000; c = tp[c]) v.push_back(tc[c]);
    return v;
  }
  // The cells after a ring's head, in ring order.
  static std::vector<UL> Cells(UL head) {
    std::vector<UL> v;
    if (head == 0 || head >= DDTC) return v;
    for (UL c = tp[head]; c != head && LinkOk(c) && v.size() < 10000; c = tp[c]) v.push_back(c);
    return v;
  }
  // Stores (o, a, v) as compiled code does: link mode from the operands.
  static void Put(UL o, UL a, UL v) {
    to = o;
    ta = a;
    tv = v;
    SetTrpLinkMode();
    StoreTriple();
  }
  static void Del(UL o, UL a, UL v) {
    to = o;
    ta = a;
    tv = v;
    SetTrpLinkMode();
    tkw0();
  }
  // The values tq3 answers for (o, a); the rings are freed.
  static std::vector<UL> Values(UL o, UL a) {
    to = o;
    ta = a;
    tq3();
    std::vector<UL> v = Elems(u1h);
    FreeTq3Rings();
    return v;
  }
  static std::vector<UL> Objects(UL a, UL v) {
    ta = a;
    tv = v;
    VLinkSw = 1;
    tq1();
    std::vector<UL> r = Elems(u6h);
    FreeTq1Rings();
    return r;
  }
  // A new list ring holding the values.
  static UL ListOf(const std::vector<UL>& vals) {
    UL h = NewListRing();
    for (UL v : vals) AppendToRing(v, h);
    return h;
  }
  // A ring of value cells (a program ring) holding the codes.
  static UL ProgramOf(const std::vector<UL>& codes) {
    UL h = NewEmptyRing();
    UL last = h;
    for (UL v : codes) {
      tb = last;
      tbe = TeVal;
      tbc = v;
      tim();
      last = tp[last];
    }
    return h;
  }
  // A checksum of the cells in use (type not 0): what queries, which take and
  // release list cells, leave unchanged.
  static uint64_t LiveSum() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t x) { h = (h ^ x) * 1099511628211ull; };
    for (UL c = 0; c < tzmx; c++) {
      if (te[c] == 0) continue;
      mix(c);
      mix(tc[c]);
      mix(((uint64_t)te[c] << 32) | tt[c]);
      mix(((uint64_t)tsf[c] << 32) | tp[c]);
    }
    return h;
  }
  // Every field of the store that a copy, a load or a restore must give back,
  // or a failed one leave as it was.
  struct StoreImage {
    uint64_t sum;
    UL tz, tzmx;
    std::vector<UL> hash;
    bool operator==(const StoreImage& o) const {
      return sum == o.sum && tz == o.tz && tzmx == o.tzmx && hash == o.hash;
    }
  };
  static StoreImage Image() { return {StoreSum(), tz, tzmx, std::vector<UL>(oHashAr, oHashAr + HASHN)}; }
  // A checksum of every field of the cells below tzmx.
  static uint64_t StoreSum() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint64_t x) { h = (h ^ x) * 1099511628211ull; };
    for (UL c = 0; c < tzmx; c++) {
      mix(tc[c]);
      mix(((uint64_t)te[c] << 32) | tt[c]);
      mix(((uint64_t)tsf[c] << 32) | tp[c]);
    }
    return h;
  }
};
