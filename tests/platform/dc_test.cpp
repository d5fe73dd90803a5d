// The software device context: pens and brushes, rectangles, lines at any
// 32-bit coordinate, pixels and block copies, probed pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <utility>

#include "colors.h"
#include "platform/platform.h"

namespace dc_test {

typedef std::set<std::pair<int, int>> PixelSet;

// The pixels of fb that are not white.
PixelSet Inked(const Framebuffer& fb) {
  PixelSet s;
  for (int y = 0; y < fb.h; y++)
    for (int x = 0; x < fb.w; x++)
      if (fb.At(x, y) != kWhite) s.insert({x, y});
  return s;
}

TEST(PlatformDc, FreshContextHasStockBlackPenAndWhiteBrush) {
  Framebuffer fb;
  fb.Resize(10, 10, kRed);
  CDC dc(&fb);
  ASSERT_NE(dc.CurrentPen(), nullptr);
  ASSERT_NE(dc.CurrentBrush(), nullptr);
  EXPECT_EQ(dc.CurrentPen()->col, RGB(0, 0, 0));
  EXPECT_EQ(dc.CurrentBrush()->col, kWhite);
  EXPECT_EQ(dc.GetCurrentPosition().x, 0);
  EXPECT_EQ(dc.GetCurrentPosition().y, 0);
  dc.Rectangle(0, 0, 3, 3);
  EXPECT_EQ(fb.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(fb.At(1, 1), kWhite);
}

TEST(PlatformDc, SelectionReturnsThePreviousObject) {
  Framebuffer fb;
  fb.Resize(4, 4);
  CDC dc(&fb);
  CPen* stockPen = dc.CurrentPen();
  CBrush* stockBrush = dc.CurrentBrush();
  CPen red(kRed), blue(kBlue);
  CBrush green(RGB(0, 255, 0));
  EXPECT_EQ(dc.SelectObject(&red), stockPen);
  EXPECT_EQ(dc.SelectObject(&blue), &red);
  EXPECT_EQ(dc.SelectObject(stockPen), &blue);
  EXPECT_EQ(dc.SelectObject(&green), stockBrush);
  EXPECT_EQ(dc.SelectObject(stockBrush), &green);
  // Selecting nothing changes nothing.
  EXPECT_EQ(dc.SelectObject((CPen*)nullptr), nullptr);
  EXPECT_EQ(dc.CurrentPen(), stockPen);
  EXPECT_EQ(dc.SelectObject((CBrush*)nullptr), nullptr);
  EXPECT_EQ(dc.CurrentBrush(), stockBrush);
}

// A rectangle covers left..right-1 and top..bottom-1 of its sorted corners:
// the outer ring of that area in the pen, the inside in the brush.
struct RectCase {
  int l, t, r, b;
};
const RectCase kRects[] = {
    {2, 3, 8, 7},     // ordinary
    {8, 7, 2, 3},     // corners given the other way round
    {5, 5, 6, 9},     // one pixel wide: all outline
    {4, 4, 6, 6},     // 2 x 2: all outline
    {3, 3, 5, 10},    // two wide: no inside
    {5, 5, 5, 9},     // empty width
    {5, 5, 9, 5},     // empty height
    {-5, -5, 4, 4},   // partly above and left
    {10, 10, 30, 30}, // partly below and right
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},  // outline far outside
    {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    {-2000000000, 3, 2000000000, 4},
};

TEST(PlatformDc, RectangleOutlineAndFillCoverTheirPixels) {
  for (const RectCase& c : kRects) {
    SCOPED_TRACE(testing::Message() << c.l << "," << c.t << "," << c.r << "," << c.b);
    Framebuffer fb;
    fb.Resize(16, 16);
    CDC dc(&fb);
    CPen pen(kRed);
    CBrush brush(kBlue);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.Rectangle(c.l, c.t, c.r, c.b);
    long long l = std::min(c.l, c.r), r = std::max(c.l, c.r);
    long long t = std::min(c.t, c.b), b = std::max(c.t, c.b);
    for (int y = 0; y < 16; y++)
      for (int x = 0; x < 16; x++) {
        COLORREF want = kWhite;
        if (x >= l && x < r && y >= t && y < b)
          want = (x == l || x == r - 1 || y == t || y == b - 1) ? kRed : kBlue;
        ASSERT_EQ(fb.At(x, y), want) << "at " << x << "," << y;
      }
  }
}

TEST(PlatformDc, FillSolidRectFillsItsAreaOnly) {
  Framebuffer fb;
  fb.Resize(8, 8);
  CDC dc(&fb);
  dc.FillSolidRect(6, 6, 2, 1, kRed);
  EXPECT_EQ(Inked(fb).size(), 4u * 5u);
  EXPECT_EQ(fb.At(2, 1), kRed);
  EXPECT_EQ(fb.At(5, 5), kRed);
  EXPECT_EQ(fb.At(6, 5), kWhite);
  EXPECT_EQ(fb.At(5, 6), kWhite);
  dc.FillSolidRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kBlue);
  EXPECT_EQ(fb.At(0, 0), kBlue);
  EXPECT_EQ(fb.At(7, 7), kBlue);
}

// Lines: the start pixel is drawn, the end pixel is not, every step of the
// major axis lights one pixel, and a line passing exactly between two pixels
// takes the upper one (x-major) or the right one (y-major).
struct LineCase {
  int x0, y0, x1, y1;
  PixelSet want;
};
const LineCase kLines[] = {
    {1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    {5, 1, 1, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
    {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}}},
    {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
    {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
    {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
    {4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
    {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    {3, 3, 3, 3, {}},
    {-3, 2, 2, 2, {{0, 2}, {1, 2}}},
};

TEST(PlatformDc, LineLightsStartNotEnd) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
    Framebuffer fb;
    fb.Resize(8, 8);
    CDC dc(&fb);
    CPen pen(kRed);
    dc.SelectObject(&pen);
    dc.MoveTo(c.x0, c.y0);
    dc.LineTo(c.x1, c.y1);
    EXPECT_EQ(Inked(fb), c.want);
    EXPECT_EQ(dc.GetCurrentPosition().x, c.x1);
    EXPECT_EQ(dc.GetCurrentPosition().y, c.y1);
    if (!c.want.empty() && c.x0 >= 0) {
      EXPECT_EQ(fb.At(c.x0, c.y0), kRed);
    }
  }
}

TEST(PlatformDc, ConsecutiveLinesShareTheCorner) {
  Framebuffer fb;
  fb.Resize(8, 8);
  CDC dc(&fb);
  dc.MoveTo(1, 1);
  dc.LineTo(5, 1);
  dc.LineTo(5, 5);
  PixelSet want = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
  EXPECT_EQ(Inked(fb), want);
}

// Lines reaching billions of pixels outside: only the visible pixels, one per
// column of an x-major line, at the place exact arithmetic gives.
TEST(PlatformDc, HugeLinesDrawOnlyTheirVisiblePixels) {
  Framebuffer fb;
  fb.Resize(200, 400);
  CDC dc(&fb);
  dc.MoveTo(-2000000000, 5);
  dc.LineTo(2000000000, 300);
  // At x = 0 the line is at 152.5 exactly (a tie, upward); just right of it
  // the line is past the middle.
  PixelSet want;
  want.insert({0, 152});
  for (int x = 1; x < 200; x++) want.insert({x, 153});
  EXPECT_EQ(Inked(fb), want);

  struct Huge {
    int x0, y0, x1, y1;
  };
  const Huge kHuge[] = {
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
      {50, INT_MIN, 50, INT_MAX},           {INT_MIN, 7, INT_MAX, 7},
      {0, 0, INT_MAX, INT_MIN},             {INT_MIN, INT_MAX, INT_MAX, INT_MIN},
      {-1000000000, -1000000000, 3000, 3},  {INT_MAX, 0, INT_MAX - 1, INT_MAX},
  };
  for (const Huge& c : kHuge) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
    Framebuffer f;
    f.Resize(64, 48);
    CDC d(&f);
    d.MoveTo(c.x0, c.y0);
    d.LineTo(c.x1, c.y1);
    // One pixel per step of the major axis, never more.
    long long dx = (long long)c.x1 - c.x0, dy = (long long)c.y1 - c.y0;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    std::set<int> steps;
    for (auto& p : Inked(f)) EXPECT_TRUE(steps.insert(xMajor ? p.first : p.second).second);
  }
  Framebuffer d1;
  d1.Resize(64, 48);
  CDC dd(&d1);
  dd.MoveTo(INT_MIN, INT_MIN);
  dd.LineTo(INT_MAX, INT_MAX);
  PixelSet diag;
  for (int i = 0; i < 48; i++) diag.insert({i, i});
  EXPECT_EQ(Inked(d1), diag);
  Framebuffer v1;
  v1.Resize(64, 48);
  CDC dv(&v1);
  dv.MoveTo(50, INT_MIN);
  dv.LineTo(50, INT_MAX);
  EXPECT_EQ(Inked(v1).size(), 48u);
  EXPECT_EQ(v1.At(50, 0), RGB(0, 0, 0));
  EXPECT_EQ(v1.At(50, 47), RGB(0, 0, 0));
}

TEST(PlatformDc, PixelsOutsideAreIgnored) {
  Framebuffer fb;
  fb.Resize(5, 5);
  CDC dc(&fb);
  const int kOut[][2] = {{-1, 0}, {0, -1}, {5, 0}, {0, 5}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
  for (auto& p : kOut) {
    dc.SetPixel(p[0], p[1], kRed);
    EXPECT_EQ(dc.GetPixel(p[0], p[1]), 0u);
  }
  EXPECT_TRUE(Inked(fb).empty());
  dc.SetPixel(4, 4, kRed);
  EXPECT_EQ(dc.GetPixel(4, 4), kRed);
  // A context without a framebuffer draws nothing and does not fail.
  CDC none(nullptr);
  none.SetPixel(1, 1, kRed);
  none.Rectangle(0, 0, 5, 5);
  none.MoveTo(0, 0);
  none.LineTo(4, 4);
  none.TextOut(0, 0, "A");
  EXPECT_EQ(none.GetPixel(1, 1), 0u);
}

TEST(PlatformDc, FramebufferSizeIsHeldToItsLimits) {
  Framebuffer fb;
  fb.Resize(-5, 3);
  EXPECT_EQ(fb.w, 0);
  EXPECT_EQ(fb.px.size(), 0u);
  fb.Resize(kFbMaxSide + 10, 1);
  EXPECT_EQ(fb.w, kFbMaxSide);
  EXPECT_EQ(fb.At(-1, 0), 0u);
  EXPECT_EQ(fb.At(kFbMaxSide, 0), 0u);
}

// A pattern whose every pixel tells where it came from.
COLORREF Src(int x, int y) { return RGB(x, y, 7); }

TEST(PlatformDc, BitBltCopiesClippedPixels) {
  CMemoryDC mem(10, 6);
  EXPECT_EQ(mem.bits.w, 10);
  EXPECT_EQ(mem.Target(), &mem.bits);
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < 10; x++) mem.SetPixel(x, y, Src(x, y));
  struct BltCase {
    int x, y, w, h, sx, sy;
  };
  const BltCase kBlt[] = {
      {1, 1, 4, 3, 2, 1},      {-2, -1, 6, 6, 0, 0},  {5, 5, 10, 10, 0, 0},
      {0, 0, 5, 5, -3, -2},    {0, 0, 20, 20, 8, 4},  {0, 0, -4, 4, 0, 0},
      {INT_MIN, 0, 5, 5, 0, 0}, {0, 0, INT_MAX, INT_MAX, 0, 0}, {3, 3, 4, 4, INT_MAX, INT_MIN},
  };
  for (const BltCase& c : kBlt) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " from "
                                    << c.sx << "," << c.sy);
    Framebuffer fb;
    fb.Resize(8, 8);
    CDC dc(&fb);
    dc.BitBlt(c.x, c.y, c.w, c.h, mem, c.sx, c.sy);
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        long long u = (long long)x - c.x, v = (long long)y - c.y;
        long long sx = c.sx + u, sy = c.sy + v;
        COLORREF want = kWhite;
        if (u >= 0 && v >= 0 && u < c.w && v < c.h && sx >= 0 && sy >= 0 && sx < 10 && sy < 6)
          want = Src((int)sx, (int)sy);
        ASSERT_EQ(fb.At(x, y), want) << x << "," << y;
      }
  }
}

TEST(PlatformDc, BitBltWithinOneBitmapCopiesTheOldPixels) {
  CMemoryDC mem(10, 6);
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < 10; x++) mem.SetPixel(x, y, Src(x, y));
  mem.BitBlt(2, 1, 6, 4, mem, 0, 0);
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < 10; x++) {
      bool moved = x >= 2 && x < 8 && y >= 1 && y < 5;
      ASSERT_EQ(mem.GetPixel(x, y), moved ? Src(x - 2, y - 1) : Src(x, y)) << x << "," << y;
    }
}

}  // namespace dc_test
