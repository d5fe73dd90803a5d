// The painted drawing: the scan-line tables and their span merges, faces
// filled once and only inside their window below its title bar, colours per
// face, the order of the blocks (by the ordering verb on a copy of the store,
// or farthest first without it), the polygon outline and the seed fill of
// the bitmap painter.
#include <algorithm>
#include <vector>

#include "tlan/tlan_fixture.h"
#include "view_fixture.h"

namespace painting_test {

// The spans of a row (of one colour code, when given).
std::vector<std::pair<uint32_t, uint32_t>> Spans(int y, int code = -1) {
  std::vector<std::pair<uint32_t, uint32_t>> v;
  for (int i = 0; i < iP3MA[y].n; i += 2)
    if (code < 0 || iP3MA[y].col[i] == code) v.push_back({iP3MA[y].v[i], iP3MA[y].v[i + 1]});
  return v;
}

// No column of the row is covered by two spans; the columns covered.
int CoveredOnce(int y, int code) {
  auto s = Spans(y, code);
  std::sort(s.begin(), s.end());
  int n = 0;
  for (size_t i = 0; i < s.size(); i++) {
    if (i > 0) EXPECT_GT(s[i].first, s[i - 1].second) << "row " << y;
    n += (int)(s[i].second - s[i].first + 1);
  }
  return n;
}

void SetPoly(const std::vector<std::pair<double, double>>& pts) {
  size_t n = 0;
  for (; n < pts.size(); n++) {
    PoliXY[n][0] = pts[n].first;
    PoliXY[n][1] = pts[n].second;
  }
  PoliXY[n][0] = PolyEnd;
}

std::vector<std::pair<double, double>> RegularPolygon(int n, double cx, double cy, double r) {
  std::vector<std::pair<double, double>> v;
  for (int k = 0; k < n; k++) {
    const double a = 2 * M_PI * k / n;
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return v;
}

struct Paint : ViewWin {
  void SetUp() override {
    ViewWin::SetUp();
    TraceOpen();
    TraceSw = 1;
    ForgetMissingVerbs();
    PaintQuietSw = 1;
    SmallPolySw = 1;
    P3ClYL(0, P3Rows - 1);
    for (int& c : P3ErrCount) c = 0;
    // The clip window of window wn: columns 100 to 499, rows 50 to 349.
    PUTLNKDMtb(wn, 0, 0, 0, 0, 0);
    ClrBitMap();
  }
  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
  static bool Traced(const std::string& s) { return Trace().find(s) != std::string::npos; }
};

TEST_F(Paint, SpansMergeIntoTheFirstTheyOverlap) {
  const struct {
    std::vector<std::pair<uint32_t, uint32_t>> in;
    std::vector<unsigned char> col;
    std::vector<std::pair<uint32_t, uint32_t>> out;
  } cases[] = {
      {{{10, 20}, {12, 18}, {9, 21}, {30, 40}, {14, 24}, {28, 34}, {4, 42}}, {}, {{4, 42}, {28, 40}}},
      {{{10, 20}, {21, 30}}, {}, {{10, 20}, {21, 30}}},     // touching spans stay apart
      {{{10, 20}, {15, 25}}, {1, 2}, {{10, 20}, {15, 25}}},  // other colours never merge
      {{{10, 20}, {5, 12}}, {}, {{5, 20}}},
  };
  for (const auto& c : cases) {
    P3ClYL(4, 4);
    for (size_t i = 0; i < c.in.size(); i++)
      EXPECT_EQ(AddP3MA(4, c.in[i].first, c.in[i].second, c.col.empty() ? 3 : c.col[i]), 1);
    EXPECT_EQ(Spans(4), c.out);
  }
}

TEST_F(Paint, SpanIsClippedToTheWindowAndErasesFramePixelsUnderIt) {
  // Left of the window: from its left column + 1; right of it: to its right column.
  EXPECT_EQ(P3PutSpan(100, 50.5, 600.2, 2), 1);
  EXPECT_EQ(Spans(100), (std::vector<std::pair<uint32_t, uint32_t>>{{101, 499}}));
  EXPECT_EQ(P3PutSpan(101, 499, 700, 2), 1);
  EXPECT_TRUE(Spans(101).empty());
  EXPECT_EQ(P3PutSpan(102, -30, -2, 2), 1);
  EXPECT_TRUE(Spans(102).empty());
  // A span erases the frame pixels it covers, not the others.
  P3PLMF(103, 150, 1);
  P3PLMF(103, 300, 1);
  EXPECT_EQ(P3PutSpan(103, 140.0, 200.0, 2), 1);
  EXPECT_EQ(iP3MAF[103].x[0], P3Erased);
  EXPECT_EQ(iP3MAF[103].x[1], 300u);
  // A full row refuses the span and keeps the frame pixels under it.
  for (int i = 0; i < P3SpanUse / 2; i++) P3AL(104, 1000 + 2 * i, 1000 + 2 * i, 3);
  P3PLMF(104, 150, 1);
  EXPECT_EQ(P3PutSpan(104, 140.0, 200.0, 2), 0);
  EXPECT_EQ(iP3MAF[104].x[0], 150u);
  EXPECT_EQ(P3AL(104, 1, 2, 3), 0);
  EXPECT_TRUE(Traced("ErP3AL.2.OvrLim="));
}

TEST_F(Paint, TrianglesOfOneRowEnterNothing) {
  for (auto& r : P3SpanBuf) r[0] = r[1] = -7;
  P3FillTri(150, 120.2, 200, 120.7, 180, 120.9);
  for (int y = 0; y < P3Rows; y++) ASSERT_EQ(P3SpanBuf[y][0], -7) << y;
  // Two points in one row: only the lower half is converted.
  P3FillTri(150, 100, 250, 100, 200, 150);
  EXPECT_DOUBLE_EQ(P3SpanBuf[125][0], 175);
  EXPECT_DOUBLE_EQ(P3SpanBuf[125][1], 225);
}

TEST_F(Paint, ConvexFaceIsFilledOnceInsideItsWindowBelowTheTitleBar) {
  // A square that reaches over the window's top and left sides.
  SetPoly({{80, 30}, {300, 30}, {300, 200}, {80, 200}});
  EXPECT_EQ(P3OverPaint1Face(2, 1), 1);
  for (int y = 0; y < P3Rows; y++) {
    const auto s = Spans(y, 2);
    if (y < 66 || y >= 200) {
      EXPECT_TRUE(s.empty()) << y;
      continue;
    }
    EXPECT_EQ(CoveredOnce(y, 2), 200) << y;  // columns 101 to 300, each once
    EXPECT_EQ(s.front().first, 101u) << y;
  }
  P3Drw();
  for (int y = 0; y < 800; y++)
    for (int x = 0; x < 1200; x++)
      if (Vdm(x, y) != 0) {
        ASSERT_GE(x, 101) << y;
        ASSERT_LE(x, 499) << y;
        ASSERT_GE(y, 66) << x;
        ASSERT_LT(y, 349) << x;
      }
  EXPECT_EQ(Vdm(200, 150), 2);
}

TEST_F(Paint, PolygonOfManyPointsIsPaintedWhole) {
  // 30 points: the painter does not stop after 19 triangles.
  const auto pts = RegularPolygon(30, 300, 200, 100);
  SetPoly(pts);
  EXPECT_EQ(P3OverPaint1Face(3, 1), 1);
  EXPECT_FALSE(Traced("ErP3OverPaint1Face.vc="));
  // A triangle's last row is the one below its lowest point's row, so the
  // rows of the vertices themselves are left out of the comparison.
  auto vertexRow = [&](int y) {
    for (const auto& p : pts)
      if ((int)p.second == y) return true;
    return false;
  };
  for (int y = 110; y <= 290; y += 10) {
    if (vertexRow(y)) continue;
    auto s = Spans(y, 3);
    ASSERT_FALSE(s.empty()) << y;
    std::sort(s.begin(), s.end());
    const double half = std::sqrt(100.0 * 100 - (y - 200.0) * (y - 200.0));
    EXPECT_NEAR((double)s.front().first, 300 - half, 3) << y;
    EXPECT_NEAR((double)s.back().second, 300 + half, 3) << y;
    EXPECT_NEAR(CoveredOnce(y, 3), 2 * half, 6) << y;
  }
}

TEST_F(Paint, PolygonWithoutEndMarkOrPointsIsRefused) {
  for (int i = 0; i <= PoliXYMax; i++) PoliXY[i][0] = PoliXY[i][1] = 10;
  EXPECT_EQ(P3OverPaint1Face(2, 1), 0);
  EXPECT_TRUE(Traced("ErP3OverPaint1Face.BadPoliXY="));
  SetPoly({{10, 10}});
  EXPECT_EQ(P3OverPaint1Face(2, 1), 0);
  EXPECT_TRUE(Traced("ErP3OverPaint1Face.lpp="));
}

TEST_F(Paint, OutlineOfAPolygonInTheBitmap) {
  SetPoly({{150, 100}, {160, 100}});
  EXPECT_EQ(PUT1POLL(wn, 5), 0);
  EXPECT_TRUE(Traced("ErPUT1POLL.NoLink"));
  // A triangle 3 pixels wide: its open outline is written, not its closing edge.
  SetPoly({{150, 100}, {153, 110}, {150, 120}});
  EXPECT_EQ(PUT1POLL(wn, 5), 0);
  EXPECT_EQ(Vdm(151, 104), 5);
  EXPECT_EQ(Vdm(150, 110), 0);
  SmallPolySw = 0;
  EXPECT_EQ(PUT1POLL(wn, 5), 1);
  EXPECT_EQ(Vdm(150, 110), 5);
  EXPECT_DOUBLE_EQ(iVdXMin, 150);
  EXPECT_DOUBLE_EQ(iVdYMax, 120);
}

TEST_F(Paint, SeedFillPaintsAConvexFaceInItsFinalColours) {
  SetPoly({{150, 100}, {250, 100}, {250, 180}, {150, 180}});
  ASSERT_EQ(ClipPaint(wn, 200, 140, 0, 5, 4), 1);
  ChangeColDvmemo(4, 1);
  ChangeColDvmemo2(5, 2);
  for (int y = 100; y <= 180; y++)
    for (int x = 150; x <= 250; x++) {
      const int c = Vdm(x, y);
      ASSERT_TRUE(c == 1 || c == 2) << x << "," << y;
      if (x == 150 || x == 250 || y == 100 || y == 180) EXPECT_EQ(c, 2) << x << "," << y;
    }
  EXPECT_EQ(Vdm(200, 140), 1);
  EXPECT_EQ(Vdm(149, 140), 0);
  EXPECT_EQ(Vdm(251, 140), 0);
  EXPECT_EQ(IfOnScanLine(200, 140, 4), 1);
}

TEST_F(Paint, SeedFillFailures) {
  SetPoly({{150, 100}, {250, 100}, {250, 180}, {150, 180}});
  ASSERT_EQ(PUT1POLL(wn, 5), 1);
  // A seed left of the outline finds no edge before it.
  iVdXMin = 100;
  EXPECT_EQ(Pai1P(wn, 140, 140, 4, 5), 0);
  EXPECT_TRUE(Traced("ErPai1P.NoStartVacntPoi"));
  // The 19th span of a row is refused.
  for (int i = 0; i < 18; i++) EXPECT_EQ(WrtToBitMapL(i * 4, i * 4 + 1, 300, 2), 1);
  EXPECT_EQ(WrtToBitMapL(90, 91, 300, 2), 0);
  EXPECT_TRUE(Traced("ErWrtToBitMapL.vLim="));
}

TEST_F(Paint, FacesTurnedAwayAreSkippedAndColoursComeFromDefaults) {
  const int32_t keep = rgh;
  Box(1, 100, 100, 100, -50, -50, -50);
  // The standard view looks down the z axis: one face of the box faces the eye.
  DrawMode = 2;
  PaintWinByView(wn);
  int green = 0, red = 0, other = 0;
  for (int y = 0; y < 800; y++)
    for (int x = 0; x < 1200; x++) {
      const int c = Vdm(x, y);
      green += c == 2;
      red += c == 1;
      other += c != 0 && c != 1 && c != 2;
    }
  EXPECT_GT(green, 100 * 100 * 8 / 10);   // the front face, filled once
  EXPECT_LT(green, 100 * 100 * 12 / 10);
  EXPECT_GT(red, 0);                      // its frame
  EXPECT_EQ(other, 0);
  EXPECT_EQ(rgh, keep) << "scratch nodes given back";
}

TEST_F(Paint, WithoutTheOrderingVerbBlocksArePaintedFarthestFirstAndTheVerbIsNamedOnce) {
  // Two boxes, one behind the other as the eye sees them.
  Box(1, 200, 200, 100, -100, -100, -300);  // behind
  Box(2, 100, 100, 100, -50, -50, 0);       // in front
  DrawMode = 2;
  gTextLog.clear();
  PaintWinByView(wn);
  double x, y;
  const double front[3] = {0, 0, 100};
  Pix(front, &x, &y);
  // The front box covers the back one where they overlap; both are green, so
  // look at the frame: the front box's outline lies inside the back box's face.
  int inner = 0;
  for (int i = -60; i <= 60; i++) inner += Vdm((int)x + i, (int)y - 50) == 1 || Vdm((int)x + i, (int)y + 49) == 1;
  EXPECT_GT(inner, 50);
  // Said once, in the message window (here there is none: the trace keeps
  // it), never at the running text cursor.
  auto said = [] {
    const std::string t = Trace();
    int n = 0;
    for (size_t at = t.find("ErNoVerb.lcHiddenOrderProcAll3"); at != std::string::npos;
         at = t.find("ErNoVerb.lcHiddenOrderProcAll3", at + 1))
      n++;
    return n;
  };
  for (const TextDraw& t : gTextLog) EXPECT_NE(t.bytes, "ErNoVerb.lcHiddenOrderProcAll3 ");
  const int first = said();
  EXPECT_GE(first, 1);
  PaintWinByView(wn);
  EXPECT_EQ(said(), first);
}

TEST_F(Paint, DrawingRowsGiveTheirNodesBack) {
  const int32_t keep = rgh;
  EXPECT_EQ(DrwLineNodes(wn, 0, 0, 0, 100, 100, 0, 2), 1);
  EXPECT_EQ(DrwCrossNodes(wn, 0, 0, 0, 1, 10), 1);
  EXPECT_EQ(DrwPoiDefLine(wn, 45, 1), 1);  // no such register: reported
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(LabelKind, 0);
}

// The ordering verb runs on a copy of the store: its changes are gone after
// the painting, and the order it leaves decides which block covers which.
struct PaintByVerb : PrimTest {
  int wn = 0;
  void SetUp() override {
    PrimTest::SetUp();
    ResetWindowTable();
    InitGeoState();
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    memset(rblay, 0, sizeof rblay);
    memset(rbft, 0, sizeof rbft);
    memset(rbAxis, 0, sizeof rbAxis);
    for (int w = 0; w < NWin; w++) IniWinAxis(w);
    PanX = PanY = 0;
    ClrBitMap();
    wn = GenWin(1, 0, 0, 0, 0, 0);
    WinLeft[wn] = 100;
    WinTop[wn] = 50;
    WinWidth[wn] = 400;
    WinHeight[wn] = 300;
    CurGWin = TopGWin = wn;
    ForgetMissingVerbs();
  }
  // The store's cells as they stand, below tzmx.
  static std::vector<UL> Cells() {
    std::vector<UL> v;
    for (UL c = 0; c < tzmx; c++) {
      v.push_back(tc[c]);
      v.push_back(tp[c]);
      v.push_back(te[c]);
    }
    v.push_back(tz);
    v.push_back(tzmx);
    return v;
  }
};

TEST_F(PaintByVerb, VerbOrderIsUsedAndTheStoreIsAsBefore) {
  // Block 1 is nearer the eye, block 2 farther; the verb's order paints the
  // near one first, so the far one covers it.
  ViewWin::Box(1, 100, 100, 100, -50, -50, 0);
  ViewWin::Box(2, 200, 200, 100, -100, -100, -300);
  const UL rb1 = W("RB1"), order = W("cHDGrpBlksAftSortAndReplace");
  const UL near = W("BlkNear"), far = W("BlkFar");
  Store(near, W("cBlkNum"), Num(1));
  Store(far, W("cBlkNum"), Num(2));
  Store(far, W("cBlkColr"), Num(3));
  Store(rb1, order, near);
  Store(rb1, order, far);
  W("PaintScratch");
  Def("lcHiddenOrderProcAll3", 5, "( 77 PaintScratch setq ) ( 1 ret )");
  const std::vector<UL> before = Cells();
  const int32_t keep = rgh;
  DrawMode = 2;
  PaintWinByView(wn);
  EXPECT_EQ(Cells(), before);
  // The far block, painted last, covers the near one: blue where both are.
  const int cx = 300, cy = 200;
  EXPECT_EQ(Vdm(cx, cy), 3);
  EXPECT_EQ(rgh, keep);
}

TEST_F(PaintByVerb, ColoursPerFaceFromTheBlockWord) {
  const UL b = W("BlkC");
  Store(b, W("cBlkColr"), Num(3));
  Store(b, W("cBlkColr"), Num(27));
  GetBlkColrs(b, 1);
  EXPECT_EQ(BlkFillColr, 3);
  EXPECT_EQ(BlkFrameColr, 1);
  GetBlkColrs(b, 2);
  EXPECT_EQ(BlkFillColr, 27);
  GetBlkColrs(b, 5);
  EXPECT_EQ(BlkFillColr, 3);
  GetBlkColrs(W("BlkPlain"), 1);
  EXPECT_EQ(BlkFillColr, 2);
  EXPECT_EQ(BlkFrameColr, 1);
}

}  // namespace painting_test
