// A headless engine for the tests: the real application, view and engine
// step, driven with events as the window would drive them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "fixture.h"
#include "screen/screen.h"
#include "sentence/sentence.h"

// Puts the engine back to the state before its first step.
inline void ResetEngine() { ResetEngineState(); }

struct Engine : ::testing::Test {
  std::unique_ptr<CVornApp> app;
  Framebuffer fb;
  std::vector<unsigned> delays;

  void SetUp() override {
    ResetEngine();
    DelayHook = [](unsigned) {};
    app = std::make_unique<CVornApp>();
    ASSERT_TRUE(app->InitInstance());
    gTextLog.clear();
    gTextLogOn = true;
  }
  void TearDown() override {
    gTextLogOn = false;
    DelayHook = nullptr;
    ViewDC = nullptr;
  }
  void Start() { PaintOnce(app.get(), fb); }
  void Drive(const std::vector<HostEvent>& evs) { DriveHeadless(app.get(), fb, evs); }
  bool Drew(const std::string& text) const {
    for (const TextDraw& t : gTextLog)
      if (t.bytes == text) return true;
    return false;
  }
};

// One 17-byte record of a demonstration file.
inline std::string DemoRecord(int ms, int x, int y, int ks, int key) {
  std::string r(17, '\0');
  int32_t f[4] = {ms, x, y, ks};
  for (int k = 0; k < 4; k++)
    for (int b = 0; b < 4; b++) r[4 * k + b] = (char)(((uint32_t)f[k] >> (8 * b)) & 255);
  r[16] = (char)key;
  return r;
}

inline HostEvent LDown(int x, int y) { return {HE_LDOWN, x, y, 0}; }
inline HostEvent LUp(int x, int y) { return {HE_LUP, x, y, 0}; }
inline HostEvent RDown(int x, int y) { return {HE_RDOWN, x, y, 0}; }
inline HostEvent Key(unsigned vk) { return {HE_KEY, 0, 0, vk}; }
inline HostEvent Tick() { return {HE_TIMER, 0, 0, 0}; }
