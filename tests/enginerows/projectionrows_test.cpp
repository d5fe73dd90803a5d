// The rows of the two-dimensional block projection (620 to 624) and the
// geometry self-test (365), run as interpreted statements and through their
// compiled-code entries in the current graphic window.
#include <string>
#include <vector>

#include "enginerows/enginerows.h"
#include "screen/screen.h"
#include "translator/compiled_fixture.h"

namespace projectionrows_test {

class ProjectionRows : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    PlantBlock(1, "BoxA", 100, 100, 100);
    PlantBlock(2, "BoxB", 50, 50, 50, 300, 0, 0);   // nearer an eye on +x
    PlantBlock(3, "BoxC", 10, 10, 10, 0, 0, 5000);  // far beside both from +x
    Put(W("cBlk"), W("cNames"), W("BoxA"));
    Put(W("cBlk"), W("cNames"), W("BoxB"));
    for (int w = 0; w < NWin; w++) IniWinAxis(w);
    CurGWin = 2;
    SetStdView1();
    gTextLog.clear();
  }
  static double InterpretNum(UL n, const std::vector<double>& args) {
    std::vector<UL> codes;
    for (double x : args) codes.push_back(Num(x));
    UL ring = ListOf(codes);
    UL verb = ListOf({W("primverb")});
    ExecuteBuiltinVerb(2, tp[verb], n, ring, 0);
    oDelRing(verb);
    return GVC(ResultRegister);
  }
};

TEST_F(ProjectionRows, TheRowsProjectAndCompareBlocksInTheCurrentWindow) {
  EXPECT_EQ(InterpretNum(624, {}), 1);
  EXPECT_EQ(jNewLinkNum2D, 0);
  EXPECT_EQ(BlkFace2D[0][0], 1000000);
  for (double b : {1.0, 2.0, 2.6}) EXPECT_EQ(InterpretNum(623, {b}), 1) << b;   // 2.6 names block 3
  EXPECT_EQ(jNewLinkNum2D, 72);
  EXPECT_EQ(InterpretNum(620, {1, 2}), 1);     // B is seen over A
  EXPECT_EQ(InterpretNum(620, {1, 3}), 0);
  EXPECT_EQ(InterpretNum(621, {2, 1}), 1);     // B in front of A
  EXPECT_EQ(InterpretNum(621, {1, 2}), 0);
  // The entries give the same answers.
  EXPECT_EQ(sPVb620(1, 2), 1);
  EXPECT_EQ(sPVb620(0.6, 2.9), 0);             // 1 and 3
  EXPECT_EQ(sPVb621(1.6, 0.9), 1);
  EXPECT_EQ(sPVb621(2, 2), 0);
  EXPECT_EQ(sPVb624(), 1);
  EXPECT_EQ(sPVb623(1), 1);
  EXPECT_EQ(jNewLinkNum2D, 24);
  // A block number past the table is reported, and nothing is projected.
  EXPECT_EQ(sPVb623(1e12), 0);
  EXPECT_EQ(jNewLinkNum2D, 24);
}

TEST_F(ProjectionRows, TheNameRowTracesTheBlocksNameAndGivesOne) {
  TraceOpen();
  TraceSw = 1;
  EXPECT_EQ(InterpretNum(622, {2}), 1);
  EXPECT_EQ(sPVb622(7), 1);   // no such name: nothing traced, 1 all the same
  TraceSw = 0;
  EXPECT_TRUE(Traced("BoxB"));
  EXPECT_FALSE(Traced("BoxA"));
}

TEST_F(ProjectionRows, TheSelfTestRunsWhateverItsArguments) {
  for (const std::vector<double>& args : {std::vector<double>{}, {5}, {1, 2, 3}}) {
    TraceOpen();
    TraceSw = 1;
    const int32_t keep = rgh;
    EXPECT_EQ(InterpretNum(365, args), 0);
    TraceSw = 0;
    EXPECT_EQ(rgh, keep);
    EXPECT_TRUE(Traced(" jNewLinkNum2DAft2.jNewLinkNum2D= 24.000")) << args.size();   // block 2 alone
    EXPECT_FALSE(Traced("NotYetAvailable.GeometrySelfTest"));
  }
  // Blocks 2, 4, 7, 11, 8, 12 and 15: only block 2 stands here; 7 and 12 are
  // empty, so every nearness test answers 0.
  TraceOpen();
  TraceSw = 1;
  InterpretNum(365, {});
  TraceSw = 0;
  EXPECT_FALSE(Traced("lret= 1.000"));
}

}  // namespace projectionrows_test
