// The real program in a real window (under Xvfb) draws what the headless
// engine draws for the same events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixture.h"
#include "platform/platform.h"

namespace window_test {

namespace fs = std::filesystem;

bool Have(const char* tool) {
  std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

TEST(Window, ScreenshotMatchesTheHeadlessFrame) {
  if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  WriteFileBytes("events.txt", "L 100 120\nU 100 120\nK 65\nR 300 200\n");
  std::string bin = VORN_BINARY;
  std::string win = "xvfb-run -a -s '-screen 0 1024x768x24' " + bin +
                    " --events events.txt --screenshot window.png >window.log 2>&1";
  ASSERT_EQ(std::system(win.c_str()), 0) << ReadFileBytes("window.log");
  std::string head = bin + " --headless --events events.txt --frames frames --last >headless.log 2>&1";
  ASSERT_EQ(std::system(head.c_str()), 0) << ReadFileBytes("headless.log");

  Framebuffer a, b;
  ASSERT_EQ(ReadPng(a, "window.png"), 1);
  std::string last;
  for (const auto& e : fs::directory_iterator("frames"))
    if (e.path().extension() == ".png") last = e.path().string();
  ASSERT_FALSE(last.empty());
  ASSERT_EQ(ReadPng(b, last), 1);
  ASSERT_EQ(a.w, b.w);
  ASSERT_EQ(a.h, b.h);
  size_t differ = 0;
  for (size_t i = 0; i < a.px.size(); i++) differ += a.px[i] != b.px[i];
  EXPECT_EQ(differ, 0u);
}

}  // namespace window_test
