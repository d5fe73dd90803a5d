// The drawing surface of a benchmark that draws: a frame buffer of the
// window's client size (780 x 570) with its device context as the view's.
#pragma once

#include <memory>

#include "screen/screen.h"

struct BenchScreen {
  Framebuffer fb;
  std::unique_ptr<CDC> dc;
  BenchScreen() {
    fb.Resize(780, 570);
    ClientW = 780;
    ClientH = 570;
    dc = std::make_unique<CDC>(&fb);
    ViewDC = dc.get();
  }
};
