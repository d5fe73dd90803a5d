// The built-in rows that draw on the current drawing window, the top
// graphic window: 577 through the fixed drawing view, 578 its axes,
// balloons and mass points; and the window words 711 (the axis display
// switch) and 717 (the last graphic or text window). Each runs through its
// entry and as the interpreter runs it, from the argument slots.
#include <cmath>
#include <string>
#include <vector>

#include "enginerows/enginerows.h"
#include "tlan/primitives/entries.h"
#include "tlan/tlan.h"
#include "view_fixture.h"

namespace drawrows_test {

// Primitive p as the executor hands it to the dispatcher: slot k holds
// argument k plus 1.
double Dispatch(uint32_t p, const std::vector<double>& xs) {
  int k = 0;
  for (double x : xs) ArgSlots[k++] = x + 1.0;
  ArgSlots[k] = 0;
  return CallPrimitive549(p);
}

struct DrawRows : ViewWin {
  // A text drawn that holds the piece.
  bool Said(const std::string& piece) const {
    for (const TextDraw& t : gTextLog)
      if (t.bytes.find(piece) != std::string::npos) return true;
    return false;
  }
};

// s1 chooses the fixed eye; the second and third arguments are not read. The
// box about the view object point (1, 200, 400) shows in the window.
TEST_F(DrawRows, TheFixedDrawingViewOfRow577) {
  Box(1, 100, 100, 100, -49, 150, 350);
  struct Case {
    double s1;
    double eye[3];
  } const kCases[] = {{0, {1001, 1400, 1900}}, {1, {1001, 200, 400}}};
  for (const Case& c : kCases)
    for (int asStatement = 0; asStatement < 2; asStatement++) {
      SCOPED_TRACE(c.s1);
      IniWinAxis(wn);
      WinScale[wn] = 1;
      Wipe();
      const double r = asStatement ? Dispatch(577, {c.s1, 2.5, 7, 0, 0, 0}) : sPVb577(c.s1, 2.5, 7, 0, 0, 0);
      EXPECT_EQ(r, 1);
      for (int i = 0; i < 3; i++) EXPECT_EQ(WinAxis[wn][0][i], c.eye[i]);
      EXPECT_EQ(WinObReprPoi[wn][0], 1);
      EXPECT_EQ(WinObReprPoi[wn][1], 200);
      EXPECT_EQ(WinObReprPoi[wn][2], 400);
      EXPECT_EQ(WinScale[wn], 0.06);
      EXPECT_GT(CountInWin(kBlue), 0);
      EXPECT_EQ(RPFMode, 0);
    }
  // The range switch asks the pass for the faces p up to q; with no block
  // selected the pass leaves the request where the row put it.
  DrawBlkSel = 0;
  EXPECT_EQ(Dispatch(577, {0, 0, 0, 1, 6, 12}), 1);
  EXPECT_EQ(RPFMode, 1);
  EXPECT_EQ(RPFFaceFrom, 6);
  EXPECT_EQ(RPFFaceTo, 12);
  RPFMode = 0;
  // Without the switch p and q are not read.
  EXPECT_EQ(sPVb577(0, 0, 0, 0, 5000, -3), 1);
  EXPECT_EQ(RPFMode, 0);
}

// No graphic window to draw on, or a face range outside the table: reported,
// nothing drawn, the view and the request as they were, 0.
TEST_F(DrawRows, Row577RefusesWhatItCannotDraw) {
  Box(1, 100, 100, 100, -49, 150, 350);
  struct Case {
    int top;
    std::vector<double> args;
    const char* said;
  } const kCases[] = {
      {0, {0, 0, 0, 0, 0, 0}, "ErDrawWinByRPFOvr.wn=0"},
      {7, {0, 0, 0, 0, 0, 0}, "ErDrawWinByRPFOvr.wn=7"},   // no window there
      {-1, {0, 0, 0, 1, 1200, 1200}, "ErDrawWinByRPFOvr.face=1200"},
      {-1, {0, 0, 0, 1, -2, 12}, "ErDrawWinByRPFOvr.face=-1"},
      {-1, {0, 0, 0, 1, 6, 1201}, "ErDrawWinByRPFOvr.end=1201"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.said);
    IniWinAxis(wn);
    WinScale[wn] = 1;
    const double eye = WinAxis[wn][0][1];
    Wipe();
    gTextLog.clear();
    TopGWin = c.top < 0 ? wn : c.top;
    EXPECT_EQ(Dispatch(577, c.args), 0);
    EXPECT_TRUE(Said(c.said));
    EXPECT_EQ(WinAxis[wn][0][1], eye);
    EXPECT_EQ(WinScale[wn], 1);
    EXPECT_EQ(RPFMode, 0);
    EXPECT_EQ(CountInWin(kBlue), 0);
  }
}

// The world axes with their caption and a balloon, on the top graphic
// window; none of the six arguments is read.
TEST_F(DrawRows, Row578DrawsAxesBalloonsAndMassPoints) {
  AxisMode = 3;
  BlnSw = 1;
  rbblknum = 3;
  rbBlnPoiMax[2] = 1;
  rbBlnPoi[2][0][0] = 100;
  rbBlnR[2][0] = 30;
  EXPECT_EQ(Dispatch(578, {1, 2, 3, 4, 5, 6}), 1);
  EXPECT_TRUE(Near(350, 200, kRed));     // the world x axis
  EXPECT_TRUE(Near(430, 200, kGreen));   // the balloon's circle
  EXPECT_EQ(DrawnAt(120, 20), std::vector<std::string>{"AxisOfWorldCoodSystem(Wcs =AbsoluteCoodSys) Red:x G:y B:z"});
  // Without a graphic window nothing is drawn.
  Wipe();
  gTextLog.clear();
  TopGWin = 0;
  EXPECT_EQ(sPVb578(1, 2, 3, 4, 5, 6), 0);
  EXPECT_TRUE(Said("ErDispAxisBlnMassOvr.wn=0"));
  EXPECT_EQ(CountInWin(kRed), 0);
  EXPECT_EQ(CountInWin(kGreen), 0);
}

// The switch of row 711 is the one the redraw reads: the world axes appear
// with the window. A value that is no whole number is refused.
TEST_F(DrawRows, Row711SetsTheAxisSwitchOfTheRedraw) {
  EXPECT_EQ(Dispatch(711, {2.5}), 3);
  EXPECT_EQ(AxisMode, 3);
  Draw1Win(wn);
  EXPECT_TRUE(Near(400, 200, kRed));
  EXPECT_EQ(sPVb711(NAN), 0);
  EXPECT_EQ(sPVb711(1e300), 0);
  EXPECT_TRUE(Said("ErSetiDAxisOvr.s="));
  EXPECT_EQ(AxisMode, 3);
  EXPECT_EQ(sPVb711(0.4), 0);
  EXPECT_EQ(AxisMode, 0);
  // Row 717 reads the window the dispatcher keeps as the last graphic or
  // text window.
  PrevGTWin = wn;
  EXPECT_EQ(Dispatch(717, {}), wn);
  PrevGTWin = 0;
  EXPECT_EQ(sPVb717(), 0);
}

}  // namespace drawrows_test
