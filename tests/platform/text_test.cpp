// Code page 932 text: decoding, cell widths, the drawn cells and the log.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "colors.h"
#include "platform/platform.h"

namespace text_test {

struct DecodeCase {
  std::string bytes;
  uint32_t cp;
  int len;
  bool wide;
};
const DecodeCase kDecode[] = {
    {"A", 0x41, 1, false},
    {"\x5C", 0x5C, 1, false},
    {"\xB1", 0xFF71, 1, false},           // half-width katakana a
    {"\xDF", 0xFF9F, 1, false},
    {"\x8A\xBF", 0x6F22, 2, true},        // kanji
    {"\x82\xA0", 0x3042, 2, true},        // hiragana a
    {"\x95\xC2", 0x9589, 2, true},
    {"\x87\x40", 0x2460, 2, true},        // circled one
    {"\x82", 0, 1, false},                // lead byte at the end
    {std::string("\x82\x00", 2), 0, 1, false},  // lead byte before a non-trail byte
    {"\x82\x20", 0, 1, false},
    {"\x85\x40", 0, 2, true},             // pair the code page leaves undefined
    {"\x01", 0, 1, false},                // control bytes
    {"\x1F", 0, 1, false},
    {"\x7F", 0, 1, false},
    {"\x80", 0, 1, false},                // undefined single bytes
    {"\xA0", 0, 1, false},
    {"\xFD", 0, 1, false},
    {"\xFF", 0, 1, false},
};

TEST(PlatformText, DecodeGivesCodePointLengthAndWidth) {
  for (const DecodeCase& c : kDecode) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    Cp932Char got = DecodeCp932((const unsigned char*)c.bytes.data(), (int)c.bytes.size());
    EXPECT_EQ(got.cp, c.cp);
    EXPECT_EQ(got.len, c.len);
    EXPECT_EQ(got.wide, c.wide);
  }
  EXPECT_EQ(DecodeCp932(nullptr, 3).len, 0);
  EXPECT_EQ(DecodeCp932((const unsigned char*)"A", 0).len, 0);
}

TEST(PlatformText, WidthIsTheSumOfCells) {
  struct W {
    std::string s;
    int w;
  };
  const W kW[] = {{"", 0},         {"A", 8},           {"\xB1\xB2", 16},    {"\x8A\xBF", 16},
                  {"A\x8A\xBF", 24}, {"A\x82", 16},     {"\x82\x20", 16},    {"\x85\x40", 16},
                  {"\x01\x7F", 16}};
  for (const W& c : kW) EXPECT_EQ(CDC::TextWidth(c.s.data(), (int)c.s.size()), c.w) << testing::PrintToString(c.s);
  EXPECT_EQ(CDC::TextWidth("AB"), 16);
  EXPECT_EQ(CDC::TextWidth("ABC", 1), 8);
  EXPECT_EQ(CDC::TextWidth(nullptr), 0);
}

// Counts white and black pixels in a rectangle; other pixels are counted apart.
struct Tally {
  int white = 0, black = 0, other = 0;
};
Tally Count(const Framebuffer& fb, int x0, int y0, int w, int h) {
  Tally t;
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++) {
      COLORREF c = fb.At(x, y);
      if (c == kWhite) t.white++;
      else if (c == kBlack) t.black++;
      else t.other++;
    }
  return t;
}

class PlatformTextDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    fb.Resize(80, 40, kRed);
    gTextLog.clear();
    gTextLogOn = true;
  }
  void TearDown() override {
    gTextLogOn = false;
    gTextLog.clear();
    SetTextFont(nullptr);
  }
  Framebuffer fb;
};

TEST_F(PlatformTextDraw, EveryTextOutIsLogged) {
  CDC dc(&fb);
  dc.TextOut(3, 4, "AB");
  dc.TextOut(5, 6, "xyz", 2);
  dc.TextOut(-100000, INT_MAX, "far");
  ASSERT_EQ(gTextLog.size(), 3u);
  EXPECT_EQ(gTextLog[0].x, 3);
  EXPECT_EQ(gTextLog[0].y, 4);
  EXPECT_EQ(gTextLog[0].bytes, "AB");
  EXPECT_EQ(gTextLog[1].bytes, "xy");
  EXPECT_EQ(gTextLog[2].x, -100000);
  EXPECT_EQ(gTextLog[2].y, INT_MAX);
  gTextLogOn = false;
  dc.TextOut(0, 0, "off");
  EXPECT_EQ(gTextLog.size(), 3u);
}

TEST_F(PlatformTextDraw, LetterIsBlackInkOnAnOpaqueWhiteCell) {
  CDC dc(&fb);
  dc.TextOut(10, 12, "A");
  Tally cell = Count(fb, 10, 12, 8, 16);
  EXPECT_EQ(cell.other, 0);
  EXPECT_GT(cell.black, 10);
  EXPECT_GT(cell.white, 60);
  // Nothing outside the cell changes.
  EXPECT_EQ(Count(fb, 0, 0, 80, 40).other, 80 * 40 - 8 * 16);
  // The top-left corner of the cell is background; the letter stands on the
  // baseline, so the two bottom rows hold no ink for a capital.
  EXPECT_EQ(fb.At(10, 12), kWhite);
  EXPECT_EQ(Count(fb, 10, 26, 8, 2).black, 0);
}

TEST_F(PlatformTextDraw, CellsOfEachKind) {
  CDC dc(&fb);
  // half-width katakana, then a kanji, then an ASCII letter
  dc.TextOut(0, 0, "\xB1\x8A\xBF" "A");
  Tally kana = Count(fb, 0, 0, 8, 16), kanji = Count(fb, 8, 0, 16, 16), a = Count(fb, 24, 0, 8, 16);
  EXPECT_EQ(kana.other + kanji.other + a.other, 0);
  EXPECT_GT(kana.black, 0);
  EXPECT_GT(kanji.black, 30);
  EXPECT_GT(Count(fb, 8, 0, 8, 16).black, 0);   // the kanji inks both halves
  EXPECT_GT(Count(fb, 16, 0, 8, 16).black, 0);
  EXPECT_GT(a.black, 0);
  EXPECT_EQ(fb.At(32, 0), kRed);
}

TEST_F(PlatformTextDraw, BadBytesDrawBlankCells) {
  const std::string kBlank[] = {"\x01", "\x7F", "\x80", "\xFD", "\x82", "\x85\x40",
                                std::string("\0", 1)};
  for (const std::string& s : kBlank) {
    SCOPED_TRACE(testing::PrintToString(s));
    fb.Resize(80, 40, kRed);
    CDC dc(&fb);
    dc.TextOut(4, 4, s.data(), (int)s.size());
    int w = CDC::TextWidth(s.data(), (int)s.size());
    Tally t = Count(fb, 4, 4, w, 16);
    EXPECT_EQ(t.white, w * 16);
    EXPECT_EQ(Count(fb, 0, 0, 80, 40).other, 80 * 40 - w * 16);
  }
  // A lone lead byte at the end leaves the text before it whole.
  fb.Resize(80, 40, kRed);
  CDC dc(&fb);
  dc.TextOut(0, 0, "A\x82");
  EXPECT_GT(Count(fb, 0, 0, 8, 16).black, 0);
  EXPECT_EQ(Count(fb, 8, 0, 8, 16).white, 128);
  EXPECT_EQ(fb.At(16, 0), kRed);
}

TEST_F(PlatformTextDraw, TextFarOutsideDrawsOnlyWhatIsVisible) {
  CDC dc(&fb);
  std::string longText(5000, 'W');
  dc.TextOut(INT_MAX - 3, 0, longText.c_str());
  dc.TextOut(INT_MIN, 0, longText.c_str());
  dc.TextOut(0, INT_MIN, "A");
  dc.TextOut(0, INT_MAX, "A");
  EXPECT_EQ(Count(fb, 0, 0, 80, 40).other, 80 * 40);
  // Half a cell above the top: the lower half shows.
  dc.TextOut(76, -8, "AA");
  EXPECT_EQ(Count(fb, 76, 0, 4, 8).other, 0);
  EXPECT_EQ(fb.At(75, 0), kRed);
  EXPECT_EQ(fb.At(76, 8), kRed);
}

TEST_F(PlatformTextDraw, MissingFontDrawsBlankCells) {
  SetTextFont("/nonexistent/font.otf");
  CDC dc(&fb);
  dc.TextOut(0, 0, "A\x8A\xBF");
  EXPECT_EQ(Count(fb, 0, 0, 24, 16).white, 24 * 16);
  SetTextFont(nullptr);
  dc.TextOut(0, 20, "A");
  EXPECT_GT(Count(fb, 0, 20, 8, 16).black, 0);
}

TEST(PlatformTextConv, Cp932AndUtf8) {
  const std::string kUtf8 = "vorn \xEF\xBE\x92\xEF\xBE\x86\xEF\xBD\xAD\xEF\xBD\xB0\xE9\x96\x89\xE3\x81\x98";
  const std::string kCp = "vorn \xD2\xC6\xAD\xB0\x95\xC2\x82\xB6";
  EXPECT_EQ(Cp932ToUtf8(kCp.c_str()), kUtf8);
  EXPECT_EQ(Utf8ToCp932(kUtf8), kCp);
  EXPECT_EQ(Cp932ToUtf8("ab\ncd", 3), "ab\n");
  // Undefined bytes become "?"; a text that cannot be converted gives "".
  EXPECT_EQ(Cp932ToUtf8("A\x80" "B\x82"), "A?B?");
  EXPECT_EQ(Utf8ToCp932("\xE2\x82\xAC"), "");
  EXPECT_EQ(Utf8ToCp932("\xFF\xFE"), "");
  EXPECT_EQ(Utf8ToCp932(""), "");
  EXPECT_EQ(Cp932ToUtf8(nullptr), "");
}

}  // namespace text_test
