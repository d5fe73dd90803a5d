// Variable exchange: the table in the store and the exchange of the statics.
#include "compiled_fixture.h"

namespace varex_test {

class VarexTestF : public CompiledTest {};

TEST_F(VarexTestF, SaveThenLoadGivesBackTheSavedValues) {
  static double g1, g2;
  UL c1 = W("gOne"), c2 = W("gTwo");
  AddVarex(c1, VarexStaticBase + 1);
  AddVarex(c2, VarexStaticBase + 2);
  EXPECT_EQ(VarexStaticCode(c2), VarexStaticBase + 2);
  EXPECT_EQ(VarexStaticCode(W("gNone")), 0u);
  const VarexRow rows[] = {{&g1, c1}, {&g2, c2}};
  ClearVarexRows();
  ASSERT_EQ(AddVarexRows(rows, 2), 1);
  g1 = 20155.3;
  g2 = -4;
  sVx2VarStrAll(0);
  EXPECT_EQ(g1, 20155.3) << "a save leaves the static";
  g1 = g2 = 99;
  sVx2VarStrAll(2);  // any switch but 0 loads
  EXPECT_NEAR(g1, 20155.3, 1e-3);
  EXPECT_EQ(g2, -4);
  ClearVarexRows();
}

TEST_F(VarexTestF, LoadOfAMissingWordGivesZero) {
  static double g;
  g = 5;
  const VarexRow rows[] = {{&g, W("gMissing")}};
  ClearVarexRows();
  AddVarexRows(rows, 1);
  gTextLog.clear();
  sVx2VarStrAll(1);
  EXPECT_EQ(g, 0.0);
  EXPECT_TRUE(Drawn("sErGetVarex "));
  EXPECT_TRUE(Drawn("InFunc="));
  g = 6;
  gTextLog.clear();
  sVx2VarStrAll(0);
  EXPECT_EQ(g, 6.0);
  EXPECT_TRUE(Drawn("sErPutVarex "));
  ClearVarexRows();
}

TEST_F(VarexTestF, TestVerbReplacesTheTable) {
  AddVarex(W("gReal"), VarexStaticBase + 1);
  gTextLog.clear();
  VarexTest();
  EXPECT_EQ(Elems(RingVarexCode), (std::vector<UL>{200, 201, 202}));
  EXPECT_EQ(GetVarex(200), 0.0);
  EXPECT_NEAR(GetVarex(201), 20155.3, 1e-3);
  EXPECT_NEAR(GetVarex(202), 20255.3, 1e-3);
  EXPECT_TRUE(Drawn("sErPutVarex "));
  EXPECT_TRUE(Drawn("|200"));
  EXPECT_TRUE(Drawn("v=20155.3"));
}

TEST_F(VarexTestF, DamagedTableEndsTheWalk) {
  AddVarex(W("gA"), VarexStaticBase + 1);
  tp[tp[RingVarexMant]] = 0;  // the mantissa ring breaks after its first cell
  gTextLog.clear();
  EXPECT_EQ(GetVarex(W("gB")), 0.0);
  EXPECT_TRUE(Drawn("sErGetVarex2 "));
  InitCells();  // the ring broken on purpose goes with the case
  ClearHashAr();
}

}  // namespace varex_test
