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


// A view that is new, reset, maximised or restored shows the scene as Fit
// would: fitting it again changes nothing. Fit fits the graphic window the
// user clicked last.
struct FittedView {
  double scale, objc[3];
};
FittedView ViewOf(int w) { return {WinScale[w], {WinObReprPoi[w][0], WinObReprPoi[w][1], WinObReprPoi[w][2]}}; }
void ExpectFitted(int w, const char* why) {
  const FittedView was = ViewOf(w);
  ASSERT_EQ(FitView(w, 3, 0, 0, 0, 0), 1) << why;
  EXPECT_NEAR(WinScale[w], was.scale, 1e-9 * was.scale) << why;
  for (int i = 0; i < 3; i++) EXPECT_NEAR(WinObReprPoi[w][i], was.objc[i], 1e-6) << why;
}

TEST_F(ViewEngine, NewAndResetViewsShowTheSceneAsFitDoes) {
  WriteFileBytes("JCntrlMaiin.txt", "4000");
  Start();
  const int first = CurGWin;
  DoMenuCommand(142);  // OpnGraWin
  Drive({LUp(700, 470)});
  const int second = LastOpenedWin;
  ASSERT_NE(second, first);
  ASSERT_EQ(WinKind[second], WkGraphic);
  ExpectFitted(second, "a new window");
  ExpectSceneInside(second);

  // Fit after a click in the new window fits that one, not the first.
  for (int w : {first, second}) WinScale[w] *= 0.25;
  const double firstScale = WinScale[first];
  const int x = WinLeft[second] + WinWidth[second] / 2, y = WinTop[second] + WinHeight[second] / 2;
  Drive({LDown(x, y), LUp(x, y)});
  DoMenuCommand(146);
  Drive({LUp(700, 470)});
  EXPECT_EQ(WinScale[first], firstScale);
  ExpectFitted(second, "Fit on the clicked window");

  // Initialize, views: every graphic window shows the scene again.
  DoMenuCommand(110);
  Drive({LUp(700, 470), Key('V'), Key('Y')});
  ExpectFitted(first, "reset views, the first window");
  ExpectFitted(second, "reset views, the second window");

  // Menu4 answered "y" opens one more, fitted as well.
  DoMenuCommand(4);
  Drive({LUp(700, 470), Key('Y')});
  const int third = LastOpenedWin;
  ASSERT_NE(third, second);
  ASSERT_EQ(WinKind[third], WkGraphic);
  ExpectFitted(third, "Menu4");
}

TEST_F(ViewEngine, MaximisedAndRestoredWindowsRefit) {
  WriteFileBytes("JCntrlMaiin.txt", "4000");
  Start();
  const int w = CurGWin;
  const double normal = WinScale[w];
  MaximizeWin(w);
  ExpectFitted(w, "maximised");
  EXPECT_GT(WinScale[w], normal);
  ExpectSceneInside(w);
  RestoreWin(w);
  ExpectFitted(w, "restored");
  EXPECT_NEAR(WinScale[w], normal, 1e-9 * normal);
}

// Shrunk and grown back, the client area is drawn again at once: the
// windows are whole without waiting for the next event.
TEST_F(ViewEngine, AResizeRepaintsAtOnce) {
  WriteFileBytes("JCntrlMaiin.txt", "4000");
  Start();
  const int w = CurGWin;
  const int x = WinLeft[w] + WinWidth[w] - 40, y = WinTop[w] + 8;  // its title bar
  const COLORREF bar = fb.At(x, y);
  ASSERT_NE(bar, RGB(255, 255, 255));
  const int txt = iWn1stTx;
  const int tx = WinLeft[txt] + WinWidth[txt] - 40, ty = WinTop[txt] + 8;
  Drive({{HE_RESIZE, 300, 200, 0}, {HE_RESIZE, 780, 570, 0}});
  EXPECT_EQ(fb.w, 780);
  EXPECT_EQ(fb.At(x, y), bar);
  EXPECT_EQ(fb.At(tx, ty), bar);
  ExpectFacesDrawn(w, false);
}

// Texts stay where they belong: a new message replaces the old one whole,
// and the status line goes with its window.
TEST_F(ViewEngine, TextsAreWipedWithTheirWindows) {
  WriteFileBytes("JCntrlMaiin.txt", "4000");
  Start();
  const int txt = iWn1stTx;
  ASSERT_EQ(std::string(WinText[txt]), "NotYetAvailable.FirstScreenDemo=4 ");
  // "SvViewInf" (171) in the step of its click: nothing of the longer text
  // before it is left right of "SaveViewNum=0".
  gTextLog.clear();
  Drive({LDown(700, 470)});
  DoMenuCommand(171);
  Drive({LUp(700, 470)});
  ASSERT_EQ(std::string(WinText[txt]), "SaveViewNum=0");
  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) n += fb.At(x, y) != RGB(255, 255, 255);
    return n;
  };
  const int tx = WinLeft[txt] + 2, ty = WinTop[txt] + 18;
  EXPECT_GT(inkIn(tx, ty, tx + 13 * 8, ty + 16), 0);
  EXPECT_EQ(inkIn(tx + 13 * 8 + 2, ty, tx + 33 * 8, ty + 16), 0);

  // Dragged by its title bar, the main graphic window takes its status line
  // along.
  const int w = CurGWin;
  const int bx = WinLeft[w] + 100, by = WinTop[w] + 2;
  Drive({LDown(WinLeft[w] + 330, WinTop[w] + 5)});
  gTextLog.clear();
  Drive({LUp(WinLeft[w] + 380, WinTop[w] + 80)});
  ASSERT_EQ(WinTop[w], by - 2 + 75);
  EXPECT_EQ(inkIn(bx, by, bx + 180, by + 12), 0);
  EXPECT_GT(inkIn(bx, WinTop[w] + 2, bx + 180, WinTop[w] + 14), 0);

  // Minimised, the main graphic window shows no status line where its title
  // bar was.
  const int mx = WinLeft[w] + 100, my = WinTop[w] + 2;
  const int sx = WinLeft[w] + 120, sy = WinTop[w] + 40;
  MinimizeWin(w);
  gTextLog.clear();
  Drive({LUp(sx, sy)});
  for (const TextDraw& t : gTextLog) EXPECT_TRUE(t.bytes.find("CellUsed") == std::string::npos) << t.x << "," << t.y;
  EXPECT_EQ(inkIn(mx, my, mx + 180, my + 12), 0);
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
  // The box behind the tall one stands on the floor, which lies behind it:
  // the frame of its lower edges and of the edge between its two faces in
  // view is painted over the floor.
  const double corners[3][3] = {{-300, 0, -300}, {-600, 0, -300}, {-300, 150, -300}};
  for (const double* q : corners) {
    ViewWin::Pix(w, q, &px, &py);
    int framed = 0;
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) framed += fb.At((int)px + dx, (int)py + dy) == red;
    EXPECT_GT(framed, 0) << q[0] << " " << q[1] << " " << q[2] << " at " << px << "," << py;
  }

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
