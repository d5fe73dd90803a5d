// The registers, their clears, the answer array and its copies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "fixture.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "store/store.h"

namespace registers_test {

class Registers : public ::testing::Test {
 protected:
  Framebuffer fb;
  std::unique_ptr<CDC> dc;
  void SetUp() override {
    memset(BlkDef, 0, sizeof BlkDef);
    memset(PoiDef, 0, sizeof PoiDef);
    memset(VecDef, 0, sizeof VecDef);
    memset(LinkDef, 0, sizeof LinkDef);
    memset(VarDef, 0, sizeof VarDef);
    memset(FaceDef, 0, sizeof FaceDef);
    memset(AnsArray, 0, sizeof AnsArray);
    memset(AnsArySave, 0, sizeof AnsArySave);
    memset(QueryAnsAry, 0, sizeof QueryAnsAry);
    memset(WinText, 0, sizeof WinText);
    FloatNumAccumlater = 0;
    RegUnset = 1000000.0;
    TraceOpen();
    TraceSw = 1;
    fb.Resize(780, 570);
    dc = std::make_unique<CDC>(&fb);
    ViewDC = dc.get();
    HookScreenText();
    gTextLogOn = true;
    gTextLog.clear();
  }
  void TearDown() override {
    TraceSw = 0;
    ViewDC = nullptr;
    gTextLogOn = false;
  }
  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
};

TEST_F(Registers, ClearsWriteTheUnsetMark) {
  PutPoiDef(1, 2, 3, 5);
  PutVecDef(1, 2, 3, 4, 5, 6, 19);
  PutLinkDef(1, 2, 3, 4, 5, 6, 0);
  PutBlkDef(7, 2);
  iPutFaceDef(8, 3);
  PutVarDef(2.5, 4);
  ClrPoiDefs2();
  ClrLinkDefs();
  ClrBlkDefs();
  ClrFaceDefs();
  ClrVarDefs();
  EXPECT_EQ(PoiDef[5][0], 1000000.0);
  EXPECT_EQ(PoiDef[5][1], 2);   // y and z stay
  EXPECT_EQ(PoiDef[5][2], 3);
  EXPECT_EQ(LinkDef[0][0], 1000000.0);
  EXPECT_EQ(LinkDef[0][3], 4);
  EXPECT_EQ(BlkDef[2], 1000000);
  EXPECT_EQ(BlkDef[19], 1000000);
  EXPECT_EQ(FaceDef[3], 1000000);
  EXPECT_EQ(VarDef[4], 1000000.0);
  EXPECT_EQ(VecDef[19][0], 1);   // not a family these clears touch
}

// An index out of range writes one trace line and changes nothing.
TEST_F(Registers, IndexesOutOfRangeAreTracedAndChangeNothing) {
  struct Case {
    const char* label;
    std::function<double()> run;
  };
  const Case cases[] = {
      {"ErGetBlkDefOvr.n=%ld 20.000", [] { return (double)GetBlkDef(20); }},
      {"ErPutBlkDefOvr.n=%ld 4294967295.000", [] { return (double)PutBlkDef(1, (uint32_t)-1); }},
      {"ErGetPoiDefOvr.n=%ld 40.000", [] { return (double)GetPoiDef(40); }},
      {"ErPutPoiDefOvr.n=%ld 41.000", [] { return (double)PutPoiDef(1, 1, 1, 41); }},
      {"ErGetVarDefOvr.n=%ld 25.000", [] { return GetVarDef(25); }},
      {"ErPutVarDefOvr.n=%ld 20.000", [] { return (double)PutVarDef(1, 20); }},
      {"ErGetVecDefOvr.n=%ld 20.000", [] { return (double)GetVecDef(20); }},
      {"ErPutLinkDefOvr.n=%ld 20.000", [] { return (double)PutLinkDef(1, 1, 1, 1, 1, 1, 20); }},
      {"ErGetFaceDefOvr.n=%ld 20.000", [] { return (double)GetFaceDef(20); }},
      {"EriPutFaceDefOvr.n=%ld 21.000", [] { return (double)iPutFaceDef(1, 21); }},
      {"ErPutStrDefOvr.n=%ld 10.000", [] { return (double)PutStrDef(10); }},
      {"ErGetFromAnsAryOvr.n=%ld 0.000", [] { return (double)GetFromAnsAry(0); }},
      {"ErGetFromAnsAryOvr.n=%ld 98.000", [] { return (double)GetFromAnsAry(98); }},
      {"ErPutToAnsAryOvr.n=%ld 98.000", [] { return (double)PutToAnsAry(5, 98); }},
  };
  FloatNumAccumlater = 3.5;
  for (const Case& c : cases) {
    TraceOpen();
    EXPECT_EQ(c.run(), 0) << c.label;
    EXPECT_NE(Trace().find(c.label), std::string::npos) << c.label << " in " << Trace();
  }
  EXPECT_EQ(FloatNumAccumlater, 3.5);
  EXPECT_EQ(AnsArray[98], 0u);
  EXPECT_TRUE(gTextLog.empty());   // a trace line only
  EXPECT_EQ(PutToAnsAry(5, 97), 1);
  EXPECT_EQ(GetFromAnsAry(97), 5u);
}

TEST_F(Registers, ChecksComeInTheirOrder) {
  TraceOpen();
  EXPECT_EQ(PutVecDefByPoiDef(45, 0, 25), 0);
  EXPECT_NE(Trace().find("ErPutVecDefByPoiDefOvr.n=%ld"), std::string::npos);
  EXPECT_EQ(Trace().find("n1="), std::string::npos);
  TraceOpen();
  EXPECT_EQ(MovePoiInPoiDef(50, 60), 0);
  EXPECT_NE(Trace().find("ErMovePoiInPoiDefOvr.n1=%ld"), std::string::npos);
  EXPECT_EQ(Trace().find("n2="), std::string::npos);
}

TEST_F(Registers, AccessorsAndTheAccumulator) {
  PutBlkDef(12, 3);
  iPutFaceDef(44, 3);
  FloatNumAccumlater = 0;
  EXPECT_EQ(GetFaceDef(3), 44u);
  EXPECT_EQ(FloatNumAccumlater, 0);   // a face register leaves the accumulator
  EXPECT_EQ(GetBlkDef(3), 12u);
  EXPECT_EQ(FloatNumAccumlater, 12);
  PutVarDef(-2.25, 7);
  EXPECT_EQ(GetVarDef(7), -2.25);
  EXPECT_EQ(FloatNumAccumlater, -2.25);

  PutPoiDef(1, 2, 3, 0);
  PutPoiDef(4, 5, 6, 39);
  EXPECT_EQ(MovePoiInPoiDef(39, 1), 1);
  EXPECT_EQ(GetPoiDef(1), 1);
  EXPECT_EQ(ResultPoi[2], 6);
  EXPECT_EQ(PutVecDefByPoiDef(0, 1, 19), 1);
  EXPECT_EQ(GetVecDef(19), 1);
  EXPECT_EQ(ResultPoi[0], 1);
  EXPECT_EQ(ResultPoi2[0], 4);
  EXPECT_EQ(PutLinkDefByPoiDef(1, 0, 2), 1);
  EXPECT_EQ(GetLinkDef(2), 1);
  EXPECT_EQ(ResultPoi[1], 5);
  EXPECT_EQ(ResultPoi2[1], 2);

  memcpy(TSenEditLine, "box one", 8);
  EXPECT_EQ(PutStrDef(9), 1);
  memset(TSenEditLine, 0, sizeof TSenEditLine);
  EXPECT_EQ(GetStrDef(9), 1);
  EXPECT_STREQ(TSenEditLine, "box one");
}

TEST_F(Registers, AnswerListToNumberRegisters) {
  AnsArray[1] = 11, AnsArray[2] = 12, AnsArray[3] = 13;
  for (double& v : VarDef) v = 9;
  EXPECT_EQ(AnsAryToFromVarDef(0), 1);
  EXPECT_EQ(VarDef[2], 13);
  EXPECT_EQ(VarDef[3], 0.0);
  EXPECT_EQ(VarDef[4], 0.0);
  EXPECT_EQ(VarDef[5], 9);

  for (uint32_t i = 1; i <= 20; i++) AnsArray[i] = 100 + i;
  AnsArray[21] = 77;
  EXPECT_EQ(AnsAryToFromVarDef(0), 0);
  EXPECT_EQ(VarDef[19], 120);

  for (double& v : VarDef) v = 5;
  VarDef[0] = 2.9, VarDef[1] = 4, VarDef[2] = -1.5;
  EXPECT_EQ(AnsAryToFromVarDef(1), 0);
  EXPECT_EQ(AnsArray[1], 2u);   // truncated, not rounded
  EXPECT_EQ(AnsArray[2], 4u);
  EXPECT_EQ(AnsArray[3], 0u);
  // A number with no 32-bit entry stops the copy the same way.
  VarDef[2] = 1e12;
  EXPECT_EQ(AnsAryToFromVarDef(1), 0);
  VarDef[2] = std::nan("");
  EXPECT_EQ(AnsAryToFromVarDef(1), 0);
  VarDef[2] = 0;
  EXPECT_EQ(AnsAryToFromVarDef(1), 1);
  EXPECT_EQ(AnsAryToFromVarDef(3), 0);
}

TEST_F(Registers, AnswerListToBlockRegisters) {
  AnsArray[1] = 5, AnsArray[2] = 6;
  EXPECT_EQ(AnsAryToFromBlkDef(0), 1);
  EXPECT_EQ(BlkDef[1], 6);
  EXPECT_EQ(BlkDef[2], 0);
  BlkDef[0] = 8, BlkDef[1] = 0;
  EXPECT_EQ(AnsAryToFromBlkDef(1), 1);
  EXPECT_EQ(AnsArray[1], 8u);
  EXPECT_EQ(AnsArray[2], 0u);
}

TEST_F(Registers, SaveAndRestoreTheAnswerList) {
  AnsArray[1] = 3, AnsArray[2] = 4, AnsArray[3] = 0, AnsArray[4] = 99;
  AnsAryToFromSave(0);
  EXPECT_EQ(AnsArySave[1], 4u);
  EXPECT_EQ(AnsArySave[2], 0u);
  EXPECT_EQ(AnsArySave[3], 0u);   // the entry after the copied end
  memset(AnsArray, 0xff, sizeof AnsArray);
  AnsAryToFromSave(1);
  EXPECT_EQ(AnsArray[1], 3u);
  EXPECT_EQ(AnsArray[2], 4u);
  EXPECT_EQ(AnsArray[3], 0u);
  EXPECT_EQ(AnsArray[4], 0u);
  EXPECT_EQ(AnsArray[5], 0xffffffffu);

  QueryAnsAry[0] = 71;
  AnsAryToFromSave(7);
  QueryAnsAry[0] = 0;
  AnsAryToFromSave(17);
  EXPECT_EQ(QueryAnsAry[0], 71u);
  QueryToAnsAry();
  EXPECT_EQ(AnsArray[1], 71u);
}

TEST_F(Registers, AccumulatorAndAnswerEntries) {
  FloatNumAccumlater = 7.6;
  EXPECT_EQ(AcmToFromAnsAry(0, 4), 1);
  EXPECT_EQ(AnsArray[4], 8u);
  FloatNumAccumlater = -1;
  TraceOpen();
  EXPECT_EQ(AcmToFromAnsAry(0, 4), 0);
  EXPECT_NE(Trace().find("ErAcmToFromAnsAry.Negative.iAcmFnum= -1.000"), std::string::npos);
  EXPECT_EQ(AnsArray[4], 8u);
  FloatNumAccumlater = 1;
  EXPECT_EQ(AcmToFromAnsAry(0, 98), 0);
  EXPECT_EQ(AcmToFromAnsAry(1, 4), 1);
  EXPECT_EQ(FloatNumAccumlater, 8);
  EXPECT_EQ(PutAcmNumToiAnsAry(100), 1);
  EXPECT_EQ(AnsArray[100], 8u);
  EXPECT_EQ(GetiAnsAryToAcm(101), 0);
  EXPECT_NE(Trace().find("ErGetiAnsAryToAcmOvr.n= 101.000"), std::string::npos);
}

class WindowEcho : public Registers {
 protected:
  void SetUp() override {
    Registers::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    iWn1stTx = 5;
  }
};

TEST_F(WindowEcho, WordTextsAreAppendedUpTo397Characters) {
  UL w = WordCode("Brick");
  EXPECT_EQ(WrAdWTxtCd3(0, w), 1);
  EXPECT_STREQ(WinText[5], "Brick");
  memset(WinText[6], 'x', 396);
  WinText[6][396] = 0;
  EXPECT_EQ(WrAdWTxtCd3(6, w), 0);
  EXPECT_EQ(strlen(WinText[6]), 397u);
  EXPECT_EQ(WinText[6][396], 'B');
  EXPECT_EQ(WrAdWTxtCd3(30, w), 0);
  EXPECT_EQ(WrAdWTxtCd3(7, 0), 0);
  EXPECT_EQ(WrAdWTxtCd3(7, DDTC), 0);
  EXPECT_NE(Trace().find("WrAdWTxtCd3.Cd0 "), std::string::npos);
  EXPECT_NE(Trace().find("WrAdWTxtCd3.CdOver "), std::string::npos);
  iWn1stTx = 0;
  EXPECT_EQ(WrAdWTxtCd3(0, w), 0);
}

TEST_F(WindowEcho, ShowAnsAryListsCodesAndWords) {
  AnsArray[1] = WordCode("Brick");
  AnsArray[2] = WordCode("Ladder");
  ShowAnsAry();
  std::string want = std::to_string(AnsArray[1]) + " Brick," + std::to_string(AnsArray[2]) + " Ladder,";
  EXPECT_EQ(std::string(WinText[5]), want);
  memset(AnsArray, 0, sizeof AnsArray);
  ShowAnsAry();
  EXPECT_EQ(std::string(WinText[5]), want);   // nothing appended, nothing cleared
}

}  // namespace registers_test
