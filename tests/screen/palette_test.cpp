// The palette: which pen and brush each selection leaves in the context, and
// what the rectangles and lines drawn with them cover.
#include <gtest/gtest.h>

#include "screen/screen.h"

namespace palette_test {

struct StepDC : ::testing::Test {
  Framebuffer fb;
  std::unique_ptr<CDC> dc;
  void SetUp() override {
    fb.Resize(200, 100);
    dc = std::make_unique<CDC>(&fb);
    ViewDC = dc.get();
    HookScreenText();
    SelectPenDefault();
    SelectBrushDefault();
  }
  void TearDown() override { ViewDC = nullptr; }
};

TEST_F(StepDC, DefaultsSelectBlackAndRestoreGoesBackToTheContextsOwn) {
  CPen* own = nullptr;
  {
    // A fresh context: the defaults keep its own objects.
    Framebuffer f2;
    f2.Resize(10, 10);
    CDC fresh(&f2);
    own = fresh.CurrentPen();
    ViewDC = &fresh;
    SelectPenDefault();
    SelectBrushDefault();
    EXPECT_EQ(fresh.CurrentPen(), &Palette[5]);
    EXPECT_EQ(fresh.CurrentBrush(), &Brushes[6]);
    SelectPen1();
    SelectPen3();
    RestorePen();
    EXPECT_EQ(fresh.CurrentPen(), own);  // not pen 1, the one before pen 3
    SelectBrush2();
    RestoreBrush();
    EXPECT_EQ(fresh.CurrentBrush()->col, RGB(255, 255, 255));
    ViewDC = dc.get();
    HookScreenText();
  }
}

TEST_F(StepDC, PenAndBrushByColourCode) {
  struct Case { int code; int pen; int brush; };
  const Case cases[] = {
      {2, 2, 2}, {1, 3, 3}, {4, 1, 1}, {6, 4, 4}, {0, 5, 5}, {7, 6, 7},
  };
  for (const Case& c : cases) {
    SelectPenByCol(c.code);
    SelectBrushByCol(c.code);
    EXPECT_EQ(dc->CurrentPen(), &Palette[c.pen]) << "code " << c.code;
    EXPECT_EQ(dc->CurrentBrush(), &Brushes[c.brush]) << "code " << c.code;
  }
  // Other codes select nothing.
  SelectPen12();
  SelectBrush3();
  SelectPenByCol(3);
  SelectBrushByCol(5);
  EXPECT_EQ(dc->CurrentPen(), &Palette[12]);
  EXPECT_EQ(dc->CurrentBrush(), &Brushes[3]);
}

TEST_F(StepDC, TwoRgbPensLeaveOnePenInTheSecondColour) {
  SelectPenRGB(10, 20, 30);
  SelectPenRGB(40, 50, 60);
  EXPECT_EQ(dc->CurrentPen(), &Palette[21]);
  EXPECT_EQ(Palette[21].col, RGB(40, 50, 60));
  MoveToXY(5, 5);
  LineToXY(15, 5);
  EXPECT_EQ(fb.At(5, 5), RGB(40, 50, 60));
  EXPECT_EQ(fb.At(15, 5), RGB(255, 255, 255));  // the end pixel is left out
}

TEST_F(StepDC, RectByColourFillsAndRestoresTheBrush) {
  // Code 0 keeps the selected brush: black right after the defaults.
  DrawRectByCol(0, 10, 10, 20, 10);
  EXPECT_EQ(fb.At(15, 15), RGB(0, 0, 0));
  // Codes 1..7 are brushes 1, 2, 3, 4, 6, 5, 7.
  struct Case { int code; COLORREF fill; };
  const Case cases[] = {{1, RGB(255, 0, 0)},  {2, RGB(0, 255, 0)},     {3, RGB(0, 0, 255)},
                        {4, RGB(125, 255, 65)}, {5, RGB(0, 0, 0)},     {6, RGB(160, 160, 160)},
                        {7, RGB(255, 255, 255)}};
  for (const Case& c : cases) {
    DrawRectByCol(c.code, 50, 50, 30, 20);
    EXPECT_EQ(fb.At(60, 60), c.fill) << "code " << c.code;
    EXPECT_EQ(fb.At(50, 50), RGB(0, 0, 0)) << "outline in the pen";
    EXPECT_EQ(fb.At(80, 60), RGB(255, 255, 255)) << "right edge not covered";
  }
  // Code 8 or more draws nothing, and the brush is back to the kept one.
  DrawRectByCol(8, 100, 10, 20, 20);
  EXPECT_EQ(fb.At(110, 20), RGB(255, 255, 255));
}

TEST_F(StepDC, CellsAndDots) {
  SelectBrush1();
  DrawCell(2, 3, 10);  // (20, 30) .. (30, 40)
  EXPECT_EQ(fb.At(25, 35), RGB(255, 0, 0));
  EXPECT_EQ(fb.At(30, 35), RGB(255, 255, 255));
  DrawDot2x2(100, 50);
  EXPECT_EQ(fb.At(100, 50), RGB(0, 0, 0));  // a 2 x 2 dot is all outline
  EXPECT_EQ(fb.At(101, 51), RGB(0, 0, 0));
  EXPECT_EQ(fb.At(102, 50), RGB(255, 255, 255));
}

TEST(Palette, DrawingWithoutAContextDoesNothing) {
  ViewDC = nullptr;
  SelectPenDefault();
  SelectPen1();
  MoveToXY(0, 0);
  LineToXY(10, 10);
  DrawRect(0, 0, 5, 5);
  DrawRectByCol(1, 0, 0, 5, 5);
  SetPixelRGB(1, 1, 1, 2, 3);
  SUCCEED();
}

}  // namespace palette_test
