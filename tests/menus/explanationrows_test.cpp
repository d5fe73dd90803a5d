// The built-in rows 608 and 609: an explanation of "JExplane.txt" into a
// window, emptied first or appended to; window 0 is the current message
// window, and a window number outside the table writes nothing.
#include <string>

#include "fixture.h"
#include "menus/menus.h"
#include "screen/screen_fixture.h"
#include "store/store.h"
#include "tlan/primitives/entries.h"

namespace explanationrows_test {

struct ExplanationRows : WinDC {
  void SetUp() override {
    WinDC::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    TraceOpen();
    TraceSw = 1;
    iWn1stTx = 2;
    ExplaneOutSw = 1;
    ClrWnTxt(2);
    ClrWnTxt(3);
    WriteFileBytes("JExplane.txt", "#0005first$ #0007seven$ #0005second$");
  }
  void TearDown() override {
    TraceSw = 0;
    WinDC::TearDown();
  }
  static std::string Text(int wn) { return WinText[wn]; }
};

TEST_F(ExplanationRows, IntoAWindowEmptiedOrAppended) {
  PutWnTxt(3, ">");
  EXPECT_EQ(sPVb609(3, 5), 1.0);
  EXPECT_EQ(Text(3), ">firstsecond");
  EXPECT_EQ(sPVb608(3, 7), 1.0);
  EXPECT_EQ(Text(3), "seven");
  // Window 0: the current message window, which stays the current one.
  PutWnTxt(2, "old ");
  EXPECT_EQ(sPVb609(0, 7), 1.0);
  EXPECT_EQ(Text(2), "old seven");
  EXPECT_EQ(sPVb608(0, 7), 1.0);
  EXPECT_EQ(Text(2), "seven");
  EXPECT_EQ(iWn1stTx, 2);
  EXPECT_EQ(ExplaneOutSw, 1);
}

TEST_F(ExplanationRows, AWindowOutsideTheTableWritesNothing) {
  PutWnTxt(2, "kept");
  PutWnTxt(3, "kept");
  for (double wn : {30.0, 31.0, -2.0, 1e12}) {
    SCOPED_TRACE(wn);
    EXPECT_EQ(sPVb608(wn, 5), 0.0);
    EXPECT_EQ(sPVb609(wn, 5), 0.0);
    EXPECT_EQ(Text(2), "kept");
    EXPECT_EQ(Text(3), "kept");
  }
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("ErExplaneInWinOvr.wn="), std::string::npos);
  EXPECT_EQ(iWn1stTx, 2);
}

}  // namespace explanationrows_test
