// PNG files of a framebuffer: round trip, and bad files that change nothing.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"
#include "platform/platform.h"

namespace png_test {

Framebuffer Pattern(int w, int h) {
  Framebuffer fb;
  fb.Resize(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) fb.px[(size_t)y * w + x] = RGB(x * 37, y * 91, (x ^ y) * 13);
  return fb;
}

TEST(PlatformPng, RoundTripKeepsEveryPixel) {
  Framebuffer fb = Pattern(7, 5);
  ASSERT_EQ(WritePng(fb, "a.png"), 1);
  Framebuffer back;
  ASSERT_EQ(ReadPng(back, "a.png"), 1);
  EXPECT_EQ(back.w, 7);
  EXPECT_EQ(back.h, 5);
  EXPECT_EQ(back.px, fb.px);
  EXPECT_EQ(ReadFileBytes("a.png").substr(1, 3), "PNG");
  EXPECT_TRUE(ReadFileBytes("a.png.tmp").empty());
}

TEST(PlatformPng, BadFilesLeaveTheFramebufferAlone) {
  Framebuffer good = Pattern(7, 5);
  ASSERT_EQ(WritePng(good, "good.png"), 1);
  std::string bytes = ReadFileBytes("good.png");
  WriteFileBytes("short.png", bytes.substr(0, bytes.size() / 2));
  WriteFileBytes("header.png", bytes.substr(0, 8));
  WriteFileBytes("junk.png", "not a png at all, not at all");
  WriteFileBytes("empty.png", "");
  const char* kBad[] = {"missing.png", "short.png", "header.png", "junk.png", "empty.png"};
  for (const char* name : kBad) {
    Framebuffer fb = Pattern(3, 2);
    EXPECT_EQ(ReadPng(fb, name), 0) << name;
    EXPECT_EQ(fb.w, 3) << name;
    EXPECT_EQ(fb.px, Pattern(3, 2).px) << name;
  }
}

TEST(PlatformPng, UnwritableCasesReportFailure) {
  Framebuffer empty;
  EXPECT_EQ(WritePng(empty, "e.png"), 0);
  EXPECT_TRUE(ReadFileBytes("e.png").empty());
  EXPECT_EQ(WritePng(Pattern(2, 2), "no/such/dir/x.png"), 0);
  // A failed write leaves an older file whole.
  ASSERT_EQ(WritePng(Pattern(4, 4), "keep.png"), 1);
  std::string before = ReadFileBytes("keep.png");
  EXPECT_EQ(WritePng(empty, "keep.png"), 0);
  EXPECT_EQ(ReadFileBytes("keep.png"), before);
}

}  // namespace png_test
