// A start-up whose TLan program never ends: a quit requested while it runs
// stops it, the rest of the start-up runs no more TLan, and no event runs
// after the step.
#include <filesystem>
#include <string>

#include "engine.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace fs = std::filesystem;

namespace {

int gPolls = 0;
int gQuitAt = 0;

struct EndlessStartUp : Engine {
  void SetUp() override {
    Engine::SetUp();
    for (const auto& e : fs::directory_iterator(fs::path(VORN_SOURCE_DIR) / "data"))
      fs::copy_file(e.path(), e.path().filename(), fs::copy_options::overwrite_existing);
    WriteFileBytes("JCntrlMaiin.txt", "0000");
    // "spin" loops for ever; "hello" prints "VornReady" before and after it.
    std::string plus = ReadFileBytes("tlaninPlus.txt");
    plus.insert(plus.rfind("//^^"), "_VERBD spin;\r\n_REG spin seq label L1 goto L1;\r\n");
    WriteFileBytes("tlaninPlus.txt", plus);
    std::string main = ReadFileBytes("tlaninA.txt");
    main.insert(main.rfind("//^^"), "_EXE spin;\r\n_EXE hello;\r\n");
    WriteFileBytes("tlaninA.txt", main);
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

}  // namespace
