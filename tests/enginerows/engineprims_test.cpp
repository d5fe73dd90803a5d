// Built-in primitives 300 to 365 and the trace switch rows, run as TLan
// statements.
#include <cmath>

#include "robot/robot.h"
#include "tlan/tlan_fixture.h"

namespace engineprims_test {

struct EnginePrims : PrimTest {
  void SetUp() override {
    PrimTest::SetUp();
    const struct {
      const char* name;
      UL prim;
    } kRows[] = {{"traceon", 455}, {"traceoff", 454}, {"trnum", 362}, {"trpair", 452}};
    for (const auto& r : kRows) Declare(W(r.name), 2, r.prim);
  }
};

// Between 455 and 454 the two number rows write their lines; after 454
// nothing more reaches the trace file.
TEST_F(EnginePrims, TraceRowsWriteOnlyWhileTheSwitchIsOn) {
  UL v = Prog("traced", "( traceoff ) ( 1.5 trnum ) ( traceon ) ( 2.5 trnum ) ( 7.25 trpair ) ( traceoff ) "
                        "( 9 trnum ) ( 11 trpair ) ( 3 ret )");
  TraceOpen();
  EXPECT_NEAR(RunNum(v), 3, 1e-9);
  std::string ran = Trace();
  EXPECT_EQ(TraceSw, 0u);
  // the same writers, called directly on a fresh trace
  TraceOpen();
  TraceSw = 1;
  TraceNumber("", 2.5);
  TraceNumPair(7.25);
  EXPECT_EQ(ran, Trace());
  EXPECT_EQ(ran.find("1.500"), std::string::npos);
  EXPECT_EQ(ran.find("9.000"), std::string::npos);
}

TEST_F(EnginePrims, RowsGiveTheirNumbers) {
  struct Case {
    UL prim;
    std::vector<double> args;
    double want;
  } const kCases[] = {
      {302, {1, 4, 0}, 6},           // p + 2, whatever the ring
      {321, {}, 1},  {322, {}, 60}, {323, {}, 10},
      {357, {0, 1}, M_PI / 2},       // atan2(y, x), radians
      {362, {4.5}, 4.5},
      {328, {7, 9}, 7},  {330, {3}, 0},  {332, {1, 2, 3, 4}, 0},
      {306, {}, 0},
      {347, {12}, 12},  {346, {}, 12},
      {351, {1, 2, 3}, 12}, {348, {12}, 1}, {350, {12}, 3},
  };
  rbpfl = 0;
  for (const Case& c : kCases) {
    std::vector<UL> codes;
    for (double x : c.args) codes.push_back(Num(x));
    EXPECT_NEAR(ExecNum(c.prim, codes), c.want, 1e-7) << c.prim;
  }
  // 300 keeps the fractions and gives the first truncated as a code
  EXPECT_EQ(Exec(300, {Num(2.7), Num(3.5), Num(4), Num(5), Num(6)}), 2u);
  EXPECT_EQ(rbPrimSize[0], 2.7);
  // the face count is held to the table
  ExecNum(307, {Num(5000)});
  EXPECT_EQ(rbpfl, 0);
  ExecNum(307, {Num(9)});
  EXPECT_EQ(rbpfl, 9);
}

}  // namespace engineprims_test
