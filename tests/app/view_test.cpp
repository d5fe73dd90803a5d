// Views in the running program: a cube drawn in the graphic window lands on
// the pixels its view gives and stays there through the bitmap redraw of the
// next step; the zoom to a box, the pan and the zoom by dragging as commands
// in progress; and the scene that run mode 4 sets up in place of the
// demonstration screen.
#include "engine.h"

#include <cstdlib>
#include <filesystem>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/view_fixture.h"

namespace view_test {

struct ViewEngine : Engine {
  void TearDown() override {
    // The scene and the memory bitmap outlive a step; the next test starts
    // without them.
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    ClrBitMap();
    Engine::TearDown();
  }
  // Every edge of every live face, sampled, is drawn in blue.
  void ExpectFacesDrawn(int w, bool all) {
    int seen = 0, drawn = 0;
    for (int32_t f = 0; f < rbpfl; f++) {
      int n = FaceVertexCount(f);
      for (int k = 0; k < n; k++) {
        const double* a = rbpf[f] + 3 * k;
        const double* b = rbpf[f] + 3 * ((k + 1) % n);
        for (double t : {0.25, 0.5, 0.75}) {
          double p[3], x, y;
          for (int i = 0; i < 3; i++) p[i] = a[i] + t * (b[i] - a[i]);
          ViewWin::Pix(w, p, &x, &y);
          bool blue = false;
          for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) blue = blue || fb.At((int)x + dx, (int)y + dy) == RGB(0, 0, 255);
          seen++;
          drawn += blue;
        }
      }
    }
    if (all) EXPECT_EQ(drawn, seen);
    else EXPECT_GT(drawn, seen / 2);  // back faces are not drawn
  }
  void ExpectSceneInside(int w) {
    for (int32_t f = 0; f < rbpfl; f++)
      for (int k = 0; k < FaceVertexCount(f); k++) {
        double x, y;
        ViewWin::Pix(w, rbpf[f] + 3 * k, &x, &y);
        EXPECT_GE(x, WinLeft[w]);
        EXPECT_LT(x, WinLeft[w] + WinWidth[w]);
        EXPECT_GE(y, WinTop[w] + TitleBarH);
        EXPECT_LT(y, WinTop[w] + WinHeight[w]);
      }
  }
};

TEST_F(ViewEngine, ZoomToABoxShowsTheCubeWhereItsViewPutsIt) {
  Start();
  ViewWin::Box(1, 100, 100, 100, -50, -50, -50);
  DrawMode = 0;  // every edge
  const int w = CurGWin;
  ASSERT_EQ(w, TopGWin);
  iPickMode = 143;  // as the menu command leaves it
  Drive({LUp(700, 470)});
  EXPECT_EQ(iPickMode, 1432);
  EXPECT_NE(iWnMsg, 0);
  EXPECT_TRUE(Drew("DragDyagonallyOfBox "));
  // The box from (270, 120) to (430, 200): its centre, window pixel (350, 160),
  // comes to the window centre (350, 162); the width gives the factor.
  Drive({LDown(270, 120), LUp(430, 200)});
  EXPECT_EQ(iPickMode, 0);
  EXPECT_EQ(iWnMsg, 0);
  EXPECT_NEAR(WinScale[w], 560.0 / 160 * 0.8, 1e-12);
  EXPECT_NEAR(WinObReprPoi[w][0], 0, 1e-9);
  EXPECT_NEAR(WinObReprPoi[w][1], 2, 1e-9);
  ExpectFacesDrawn(w, true);
  // The next step draws the picture again from the memory bitmap.
  fb.Resize(780, 570);
  Drive({LDown(700, 470)});
  ExpectFacesDrawn(w, true);
}

TEST_F(ViewEngine, ZoomOfAClickIsRefusedAndTheCommandEnds) {
  Start();
  ViewWin::Box(1, 100, 100, 100, -50, -50, -50);
  const int w = CurGWin;
  iPickMode = 143;
  Drive({LUp(700, 470), LDown(300, 150), LUp(300, 150)});
  EXPECT_EQ(iPickMode, 0);
  EXPECT_EQ(WinScale[w], 1.0);
  EXPECT_TRUE(Drew("ErFitView.ZoomBox "));
}

TEST_F(ViewEngine, PanFollowsTheDragAndAKeyWaits) {
  Start();
  ViewWin::Box(1, 100, 100, 100, -50, -50, -50);
  const int w = CurGWin;
  const double p[3] = {50, 50, 50};
  double x0, y0, x1, y1;
  ViewWin::Pix(w, p, &x0, &y0);
  iPickMode = 145;
  Drive({LUp(700, 470)});
  EXPECT_TRUE(Drew("Drag "));
  Drive({Key('A')});
  EXPECT_EQ(iPickMode, 1452);
  Drive({LDown(200, 100), LUp(260, 140)});
  EXPECT_EQ(iPickMode, 0);
  ViewWin::Pix(w, p, &x1, &y1);
  EXPECT_NEAR(x1 - x0, 60, 1e-9);
  EXPECT_NEAR(y1 - y0, 40, 1e-9);
  ExpectFacesDrawn(w, false);
}

TEST_F(ViewEngine, ZoomByADragAboutTheCentre) {
  Start();
  const int w = CurGWin;
  iPickMode = 7;
  Drive({LUp(700, 470)});
  EXPECT_EQ(iPickMode, 1007);
  EXPECT_TRUE(Drew("Drag(Exp) "));
  // Window 2 spans (70, 0) to (630, 324): its centre is (350, 162).
  Drive({LDown(400, 162), LUp(450, 162)});
  EXPECT_EQ(iPickMode, 0);
  EXPECT_DOUBLE_EQ(WinScale[w], 2.0);
  EXPECT_EQ(std::string(WinText[iWn1stTx]).rfind("Exp=2", 0), 0u);
}

TEST_F(ViewEngine, RunMode4SetsUpAScene) {
  WriteFileBytes("JCntrlMaiin.txt", "4000");
  Start();
  EXPECT_GT(rbpfl, 6);
  const int w = CurGWin;
  ExpectSceneInside(w);
  fb.Resize(780, 570);
  Drive({LUp(700, 470)});
  ExpectFacesDrawn(w, false);
  EXPECT_NE(std::string(WinText[iWn1stTx]).find("NotYetAvailable.FirstScreenDemo=4"), std::string::npos);
}

TEST_F(ViewEngine, NormalFirstScreenHasNoScene) {
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Start();
  EXPECT_EQ(rbpfl, 0);
}


// Drawing mode 2 paints the scene of run mode 4: every block front face
// filled green with a red frame, the nearer blocks over the farther ones,
// nothing outside the graphic window, and the picture as kept (written
// instead of compared when VORN_REGOLDEN=1).
TEST_F(ViewEngine, RunMode4ScenePainted) {
  WriteFileBytes("JCntrlMaiin.txt", "4000");
  Start();
  const int w = CurGWin;
  DrawMode = 2;
  RedrawAllWindows();
  fb.Resize(780, 570);
  Drive({LUp(700, 470)});
  const COLORREF green = RGB(0, 255, 0), red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  int g = 0, r = 0, b = 0;
  for (int y = WinTop[w] + TitleBarH; y < WinTop[w] + WinHeight[w]; y++)
    for (int x = WinLeft[w]; x < WinLeft[w] + WinWidth[w]; x++) {
      g += fb.At(x, y) == green;
      r += fb.At(x, y) == red;
      b += fb.At(x, y) == blue;
    }
  EXPECT_GT(g, 5000);
  EXPECT_GT(r, 500);
  EXPECT_EQ(b, 0) << "no wire frame in drawing mode 2";
  for (int y = 0; y < 570; y++)
    for (int x = 0; x < 780; x++) {
      const bool inWin = x >= WinLeft[w] && x < WinLeft[w] + WinWidth[w] && y >= WinTop[w] &&
                         y < WinTop[w] + WinHeight[w];
      if (!inWin) ASSERT_NE(fb.At(x, y), green) << x << "," << y;
    }
  // The top face of the tall box lies in front of the floor: its centre is
  // filled, not framed.
  const double top[3] = {0, 500, -250};
  double px, py;
  ViewWin::Pix(w, top, &px, &py);
  EXPECT_EQ(fb.At((int)px, (int)py), green);

  namespace fs = std::filesystem;
  const fs::path golden = fs::path(VORN_SOURCE_DIR) / "tests" / "app" / "golden" / "painted-demo.png";
  const char* re = std::getenv("VORN_REGOLDEN");
  if (re && std::string(re) == "1") {
    ASSERT_EQ(WritePng(fb, golden.string()), 1);
    return;
  }
  Framebuffer want;
  ASSERT_EQ(ReadPng(want, golden.string()), 1) << "missing " << golden << " (VORN_REGOLDEN=1 writes it)";
  size_t differ = 0;
  for (size_t i = 0; i < fb.px.size() && i < want.px.size(); i++) differ += fb.px[i] != want.px[i];
  if (differ) WritePng(fb, "actual-painted-demo.png");
  EXPECT_EQ(differ, 0u) << "the actual picture is actual-painted-demo.png in the test's directory";
}

}  // namespace view_test
