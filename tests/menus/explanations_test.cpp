// Numbered explanations from "JExplane.txt": an entry is "#", four digits and
// its text up to "$"; what is shown, what is skipped and where reading stops.
#include <string>

#include "fixture.h"
#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "screen/screen_fixture.h"
#include "store/store.h"

namespace explanations_test {

struct Explanations : WinDC {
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
  }
  void TearDown() override {
    TraceSw = 0;
    WinDC::TearDown();
  }
  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
  static bool Traced(const std::string& s) { return Trace().find(s) != std::string::npos; }
  static std::string Shown() { return WinText[2]; }
};

TEST_F(Explanations, EntriesAreFoundByTheirNumber) {
  WriteFileBytes("JExplane.txt", "About the blocks.\r\n#0012Hello$ and #0013World\r\nagain$ end");
  const struct {
    int n;
    const char* shown;
  } kCases[] = {{12, "Hello"}, {13, "World\r\nagain"}, {14, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.n);
    ClrWnTxt(2);
    EXPECT_EQ(GetExplane(c.n), 1);
    EXPECT_EQ(Shown(), c.shown);
  }
  EXPECT_TRUE(Traced("NotErJExplane.FileEnd= "));

  // Two entries of one number: shown in turn, the second replacing the
  // first; appended both into a window, the first first.
  WriteFileBytes("JExplane.txt", "#0005first$#0005second$");
  EXPECT_EQ(GetExplane(5), 1);
  EXPECT_EQ(Shown(), "second");
  ClrWnTxt(3);
  AddWnTxt(3, ">");
  EXPECT_EQ(AddExplaneInWin(3, 5), 1);
  EXPECT_EQ(std::string(WinText[3]), ">firstsecond");
  EXPECT_EQ(ExplaneInWin(3, 5), 1);
  EXPECT_EQ(std::string(WinText[3]), "firstsecond");
  EXPECT_EQ(iWn1stTx, 2);
  EXPECT_EQ(ExplaneOutSw, 1);
}

// An entry of 198 characters or more is not shown, and those after it are.
TEST_F(Explanations, ALongEntryIsSkippedAlone) {
  const std::string t197(197, 'a'), t198(198, 'b');
  WriteFileBytes("JExplane.txt", "#0001" + t197 + "$#0001" + t198 + "$#0001short$");
  ClrWnTxt(3);
  EXPECT_EQ(AddExplaneInWin(3, 1), 1);
  EXPECT_EQ(std::string(WinText[3]), t197 + "short");
  EXPECT_TRUE(Traced("ErJExplaneLongText.Num="));
}

// Files whose entries cannot be told apart are reported and read no further;
// a file over 99,999 bytes is not read at all.
TEST_F(Explanations, BadFilesAreReportedAndReadNoFurther) {
  const struct {
    const char* why;
    std::string bytes;
    const char* tag;
    const char* shown;
  } kCases[] = {
      {"no file", "", "ErJExplaneNotOpen ", ""},
      {"too long", "#0007seven$" + std::string(99990, ' '), "ErJExplaneOvrChar", ""},
      {"a # without digits", "#0007seven$ #12ab x$ #0007again$", "ErJExplaneBadNum.At=", "seven"},
      {"a $ missing before the next entry", "#0007seven #0007again$", "ErJExplaneNoDollar.Num=", ""},
      {"a $ missing at the end", "#0007seven$#0008open", "ErJExplaneNoDollar.Num=", "seven"},
      {"a # at the very end", "#0007seven$#00", "ErJExplaneBadNum.At=", "seven"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    if (c.bytes.empty()) remove("JExplane.txt");
    else WriteFileBytes("JExplane.txt", c.bytes);
    TraceOpen();
    ClrWnTxt(2);
    EXPECT_EQ(GetExplane(7), 0);
    EXPECT_TRUE(Traced(c.tag));
    EXPECT_FALSE(Traced("NotErJExplane.FileEnd"));
    EXPECT_EQ(Shown(), c.shown);
  }
  // 99,999 bytes are still read.
  WriteFileBytes("JExplane.txt", "#0007seven$" + std::string(99999 - 11, ' '));
  EXPECT_EQ(GetExplane(7), 1);
  EXPECT_EQ(Shown(), "seven");
}

TEST_F(Explanations, TheCommandTakesANumberWord) {
  WriteFileBytes("JExplane.txt", "#0003three$");
  VarDef[1] = 2.5;
  CFuncArgs[1] = WordCode("$nb");
  EXPECT_EQ(cFuncExplane(), 1.0);
  EXPECT_EQ(Shown(), "three");
  ClrWnTxt(2);
  CFuncArgs[1] = WordCode("cNoNumber");
  EXPECT_EQ(cFuncExplane(), 0.0);
  EXPECT_TRUE(Traced("ErCFuncExplaneNoArg "));
  EXPECT_EQ(Shown(), "");
}

}  // namespace explanations_test
