// The grid bench on a fresh 20 x 20 raster with the reset parameters, drawing
// into a framebuffer; rasters are written as rows of text, the top row first,
// "#" for ink.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "benches/benches.h"
#include "screen/screen_fixture.h"

struct Elem {
  double x1, y1, x2, y2;
  bool arc;
};

struct BenchTest : WinDC {
  void SetUp() override {
    WinDC::SetUp();
    memset(pltras, 0, sizeof pltras);
    memset(pln, 0, sizeof pln);
    pltw = plth = GridSide;
    pltxoff = pltyoff = 0;
    pltreset();
    plnfirst = PLNLEN = 1;
    OutShiftX = 0;
    OutShiftY = 0;
    pltresume = 0;
    GridPaint = 2;
    GridMode = 'r';
    StepCounter = 1;
  }
  void TearDown() override {
    StepCounter = 0;
    WinDC::TearDown();
  }
  // The raster from rows of text, the top row first.
  static void Paint(const std::vector<std::string>& rows) {
    memset(pltras, 0, sizeof pltras);
    pltresume = 0;
    plth = (int32_t)rows.size();
    pltw = rows.empty() ? 0 : (int32_t)rows[0].size();
    for (size_t r = 0; r < rows.size(); r++)
      for (size_t c = 0; c < rows[r].size(); c++)
        if (rows[r][c] == '#') pltras[r * pltw + c] = 2;
  }
  // The finished elements of one test over the raster.
  static std::vector<Elem> Traced() {
    GridBenchTest();
    return Elements();
  }
  static std::vector<Elem> Elements() {
    std::vector<Elem> v;
    for (int32_t i = plnfirst; i < PLNLEN && i < PlnMax; i++)
      if (!plndeleted(i)) v.push_back({pln[i].x1, pln[i].y1, pln[i].x2, pln[i].y2, !plnstraight(i)});
    return v;
  }
  // A cell of the raster by tracer co-ordinates holds ink, visited or not.
  static bool Ink(double x, double y) {
    int v = pltcell((int)std::lround(x), (int)std::lround(y));
    return v == 2 || v == 3;
  }
  // A key event of the step.
  static void Key(uint8_t code) {
    iMS = 0;
    iKS = 1;
    EvKeyCode = code;
    GridBenchEvent();
  }
  static void Click(int kind, int x, int y) {
    iKS = 0;
    iMS = kind;
    EvX = x;
    EvY = y;
    GridBenchEvent();
  }
  static std::string Describe(const std::vector<Elem>& v) {
    std::string s;
    for (const Elem& e : v)
      s += "(" + std::to_string(e.x1) + "," + std::to_string(e.y1) + ")-(" + std::to_string(e.x2) + "," +
           std::to_string(e.y2) + (e.arc ? ") arc\n" : ")\n");
    return s;
  }
};
