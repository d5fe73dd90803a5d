// The grid bench's shell: keys and clicks on the grid, the grid file, the
// drawing of the grid and the raster's bounds.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "bench_fixture.h"
#include "platform/colors.h"

namespace gridbench_test {

std::string FileBytes(const char* name) {
  std::ifstream f(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void WriteBytes(const char* name, const std::string& bytes) {
  std::ofstream f(name, std::ios::binary);
  f << bytes;
}

// The colour of grid cell (c, r) in the picture.
COLORREF CellColour(const Framebuffer& fb, int c, int r) { return fb.At(8 * c + 4, 8 * r + 4); }

TEST_F(BenchTest, ClicksPaintAndEraseCellsOfTheGrid) {
  Click(1, 20, 30);   // a button down changes nothing
  EXPECT_EQ(iMS, 0);
  Click(2, 20, 30);   // released over column 2, row 3
  EXPECT_EQ(pltras[3 * 20 + 2], 2);
  EXPECT_EQ(CellColour(fb, 2, 3), RGB(0, 0, 255));
  EXPECT_EQ(CellColour(fb, 3, 3), RGB(160, 160, 160));
  // "E" (code 69) acts as "e": releases erase until "r" is typed.
  Key(69);
  EXPECT_EQ(GridPaint, 0);
  EXPECT_EQ(GridMode, 'r');
  EXPECT_EQ(iKC, 'r');
  Click(2, 20, 30);
  EXPECT_EQ(pltras[3 * 20 + 2], 0);
  Click(2, 159, 159);
  EXPECT_EQ(pltras[399], 0);
  Key('R');
  EXPECT_EQ(GridPaint, 2);
  Click(2, 159, 159);
  EXPECT_EQ(pltras[399], 2);
  Click(3, 0, 0);   // a right click only clears the event
  EXPECT_EQ(iMS, 0);
}

TEST_F(BenchTest, AClickOutsideTheGridNamesNoCell) {
  for (auto at : {std::pair{160, 10}, {10, 160}, {500, 400}, {-1, 5}, {5, -8}, {779, 569}}) {
    Click(2, at.first, at.second);
    for (int i = 0; i < PltRasSize; i++) ASSERT_EQ(pltras[i], 0) << at.first << "," << at.second << " cell " << i;
  }
}

TEST_F(BenchTest, KeysOfTheEditor) {
  for (int i = 0; i < 400; i++) pltras[i] = 2;
  Key('C');
  for (int i = 0; i < 400; i++) ASSERT_EQ(pltras[i], 0);
  EXPECT_EQ(CellColour(fb, 0, 0), RGB(160, 160, 160));
  // A key with a code outside 65 to 96 is used unchanged; "d" and unknown
  // keys redraw the grid.
  Key(13);
  EXPECT_EQ(GridPaint, 2);
  pltras[0] = 2;
  Key('D');
  EXPECT_EQ(CellColour(fb, 0, 0), RGB(0, 0, 255));
  // "t" traces over a white area and leaves the traced cells visited.
  for (int c = 0; c < 20; c++) pltras[10 * 20 + c] = 2;
  Key('T');
  EXPECT_EQ(PLNLEN, 2);   // the lone corner cell makes none, the row one
  EXPECT_EQ(pltras[10 * 20 + 5], 3);
  EXPECT_EQ(fb.At(600, 500), RGB(255, 255, 255));
}

TEST_F(BenchTest, TheGridFileGoesRoundAndRefusesWhatIsNoGrid) {
  for (int i = 0; i < 400; i++) pltras[i] = (uint8_t)(i % 7 == 0 ? 2 : 0);
  pltras[399] = 3;
  std::string grid((const char*)pltras, 400);
  Key('S');
  EXPECT_EQ(FileBytes("plttes.b"), grid);
  EXPECT_EQ(FileBytes("plttes.b.tmp"), "");
  Key('C');
  Key('L');
  EXPECT_EQ(std::string((const char*)pltras, 400), grid);
  EXPECT_FALSE(Drew("Error save.plttes.b"));
  EXPECT_FALSE(Drew("Error load.plttes.b"));

  // A short file fills the cells it holds and is reported.
  WriteBytes("plttes.b", std::string(100, '\2'));
  memset(pltras, 0, 400);
  pltras[300] = 2;
  LoadGridFile();
  EXPECT_TRUE(Drew("Error load.plttes.b"));
  EXPECT_EQ(pltras[99], 2);
  EXPECT_EQ(pltras[100], 0);
  EXPECT_EQ(pltras[300], 2);
  // A long file is no grid: reported, the grid as it was.
  gTextLog.clear();
  WriteBytes("plttes.b", std::string(401, '\2'));
  memset(pltras, 0, 400);
  LoadGridFile();
  EXPECT_TRUE(Drew("Error load.plttes.b"));
  for (int i = 0; i < 400; i++) ASSERT_EQ(pltras[i], 0);
  // A missing file likewise.
  gTextLog.clear();
  remove("plttes.b");
  LoadGridFile();
  EXPECT_TRUE(Drew("Error load.plttes.b"));
  for (int i = 0; i < 400; i++) ASSERT_EQ(pltras[i], 0);
}

TEST_F(BenchTest, ASaveThatCannotBeWrittenKeepsTheOldFile) {
  WriteBytes("plttes.b", std::string(400, '\0'));
  mkdir("plttes.b.tmp", 0755);   // the temporary file cannot be made
  pltras[0] = 2;
  SaveGridFile();
  EXPECT_TRUE(Drew("Error save.plttes.b"));
  EXPECT_EQ(FileBytes("plttes.b"), std::string(400, '\0'));
  rmdir("plttes.b.tmp");
}

TEST_F(BenchTest, TheFirstStepDrawsTheBoardAndResetsTheParameters) {
  StepCounter = 0;
  pltras[5] = 2;
  segtol = 0;
  StraightMark = 0;
  iKS = 0;
  iMS = 0;
  GridBenchStep(dc.get());
  EXPECT_EQ(StepCounter, 1u);
  EXPECT_EQ(pltras[5], 0);
  EXPECT_EQ(segtol, 4);
  EXPECT_EQ(StraightMark, 10000.0);
  EXPECT_EQ(DeletedMark, 10001.0);
  EXPECT_EQ(midtol, 2);
  EXPECT_EQ(neartol, 3);
  EXPECT_EQ(joinslack, 10.0);
  EXPECT_EQ(CellColour(fb, 5, 5), RGB(160, 160, 160));
  EXPECT_EQ(fb.At(64, 100), RGB(255, 0, 0));    // line 8 in red
  EXPECT_EQ(fb.At(72, 100), RGB(255, 255, 255));   // line 9 in white
  EXPECT_TRUE(Drew("[r(egiMd),e(raseMd),l(oad),s(ave),d(isp),c(lear),t(est)]?="));
  // The plain step keeps the parameters as they are.
  StepCounter = 0;
  segtol = 7;
  GridBenchStepPlain(dc.get());
  EXPECT_EQ(segtol, 7);
  EXPECT_EQ(StepCounter, 1u);
}

TEST_F(BenchTest, CellsOutsideTheRasterReadAsEmptyAndAreNeverWritten) {
  Paint({"##", "##"});
  EXPECT_EQ(pltcell(-1, 0), 0);
  EXPECT_EQ(pltcell(0, 2), 0);   // above the top row
  EXPECT_EQ(pltcell(2, 0), 0);
  EXPECT_EQ(pltcell(0, -1), 0);
  pltmarkval = 3;
  pltset(-1, 0);
  pltset(0, 2);
  pltset(2, 1);
  for (int i = 4; i < 16; i++) EXPECT_EQ(pltras[i], 0);
  // The writers keep the high four bits; an empty cell is not marked.
  pltras[0] = 0x52;
  pltvisit(0, 1);
  EXPECT_EQ(pltras[0], 0x53);
  EXPECT_EQ(pltcell(0, 1), 3);
  pltras[1] = 0x40;
  pltvisit(1, 1);
  EXPECT_EQ(pltras[1], 0x40);
  // Offsets move the tracer's origin.
  pltxoff = 1;
  pltyoff = 1;
  EXPECT_EQ(pltcell(-1, 0), 3);   // column 0, row 0
  EXPECT_EQ(pltcell(0, -1), 2);   // column 1, row 1
  EXPECT_EQ(pltcell(0, 0), 0);
}

}  // namespace gridbench_test
