// A start-up whose TLan program never ends: a quit requested while it runs
// stops it, the rest of the start-up runs no more TLan, and no event runs
// after the step; the real program in a window ends on the window system's
// quit.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace quit_test {

namespace fs = std::filesystem;

int gPolls = 0;
int gQuitAt = 0;

// The sample sources in dir with a verb "spin" that loops for ever, run at
// start-up between two runs of "hello" (which prints "VornReady").
void EndlessSources(const fs::path& dir) {
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(fs::path(VORN_SOURCE_DIR) / "data"))
    fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
  WriteFileBytes((dir / "JCntrlMaiin.txt").string(), "0000");
  std::string plus = ReadFileBytes((dir / "tlaninPlus.txt").string());
  plus.insert(plus.rfind("//^^"), "_VERBD spin;\r\n_REG spin seq label L1 goto L1;\r\n");
  WriteFileBytes((dir / "tlaninPlus.txt").string(), plus);
  std::string main = ReadFileBytes((dir / "tlaninA.txt").string());
  main.insert(main.rfind("//^^"), "_EXE spin;\r\n_EXE hello;\r\n");
  WriteFileBytes((dir / "tlaninA.txt").string(), main);
}

struct EndlessStartUp : Engine {
  void SetUp() override {
    Engine::SetUp();
    EndlessSources(".");
    gPolls = 0;
    QuitPollHook = [] { return ++gPolls == gQuitAt; };
  }
  void TearDown() override {
    QuitPollHook = nullptr;
    ClearHostQuit();
    Engine::TearDown();
  }
  int Drawn(const std::string& text) const {
    int n = 0;
    for (const TextDraw& t : gTextLog) n += t.bytes.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(EndlessStartUp, AQuitEndsTheProgramThatNeverEnds) {
  // The first "hello" takes a few dozen polls; the rest is "spin", which
  // nothing but the quit ends.
  gQuitAt = 100;
  Start();
  EXPECT_EQ(gPolls, 100);  // asked now and then, not at every statement
  EXPECT_TRUE(HostQuitSeen());
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("Tr.On.QuitRequested.ovel="), std::string::npos);
  // The first "hello" ran to its end; the one after "spin" stopped before it
  // printed anything.
  EXPECT_EQ(Drawn("VornReady"), 1);
  EXPECT_EQ(Drawn(" 144.000000"), 1);
  EXPECT_EQ(CountProcesses(), 0u);
  // The host runs no event after the step.
  gTextLog.clear();
  Drive({LDown(700, 470), Key(65)});
  EXPECT_TRUE(gTextLog.empty());
}

// The program in a window under Xvfb, its start-up spinning, is sent an
// end signal (TERM), which SDL turns into the window system's quit: it ends, with
// status 0, instead of running on until it is killed.
TEST(EndlessStartUpWindow, TheWindowSystemsQuitEndsTheProgram) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  EndlessSources("home");
  const std::string script =
      std::string(VORN_BINARY) + " --home home >run.log 2>&1 & p=$!; i=0; "
      // the merge is done once the window is open and the start-up runs
      "while [ ! -e home/tlaninC.txt ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done; sleep 1; "
      "kill -TERM $p; i=0; "
      "while kill -0 $p 2>/dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done; "
      "if kill -0 $p 2>/dev/null; then kill -KILL $p; echo running >rc; else wait $p; echo $? >rc; fi";
  WriteFileBytes("endless.sh", script);
  std::string cmd = "xvfb-run -a -s '-screen 0 1024x768x24' sh endless.sh >xvfb.log 2>&1";
  std::system(cmd.c_str());
  EXPECT_EQ(ReadFileBytes("rc"), "0\n") << ReadFileBytes("run.log") << ReadFileBytes("xvfb.log");
  EXPECT_NE(ReadFileBytes("home/TestOut.txt").find("Tr.On.QuitRequested"), std::string::npos);
}

// A whole-file playback of 1,000 events (minutes of pauses) in a window
// under Xvfb is sent an end signal: it stops between two events and the
// program ends with status 0 within seconds.
TEST(PlaybackWindow, AnEndSignalEndsALongPlayback) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  fs::create_directories("home");
  for (const auto& e : fs::directory_iterator(fs::path(VORN_SOURCE_DIR) / "data"))
    fs::copy_file(e.path(), fs::path("home") / e.path().filename(), fs::copy_options::overwrite_existing);
  WriteFileBytes("home/JCntrlMaiin.txt", "2000");
  std::string demo;
  for (int i = 0; i < 1000; i++) demo += DemoRecord(1 + i % 3, 100 + i % 400, 300 + i % 200, 0, 0);
  WriteFileBytes("home/JDemo.b", demo);
  const std::string script =
      std::string(VORN_BINARY) + " --home home >run.log 2>&1 & p=$!; i=0; "
      "while [ ! -e home/tlaninC.txt ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done; sleep 2; "
      "kill -TERM $p; i=0; "
      "while kill -0 $p 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done; "
      "if kill -0 $p 2>/dev/null; then kill -KILL $p; echo running >rc; else wait $p; echo $? >rc; fi";
  WriteFileBytes("playback.sh", script);
  std::string cmd = "xvfb-run -a -s '-screen 0 1024x768x24' sh playback.sh >xvfb.log 2>&1";
  std::system(cmd.c_str());
  EXPECT_EQ(ReadFileBytes("rc"), "0\n") << ReadFileBytes("run.log") << ReadFileBytes("xvfb.log");
  EXPECT_NE(ReadFileBytes("home/TestOut.txt").find("Tr.On.QuitRequested.DemoSlot="), std::string::npos);
}

}  // namespace quit_test
