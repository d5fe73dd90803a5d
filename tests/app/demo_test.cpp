// Recording events into "JDemo.b" and playing them back whole or by Enter.
#include "engine.h"

#include <cstring>
#include <filesystem>

#include "smalldisk.h"

namespace demo_test {

std::string Record(int ms, int x, int y, int ks, int key) { return DemoRecord(ms, x, y, ks, key); }

// What playback put into the event record, seen at the pause that follows
// each played event (14,000 after a key, 40,000 after a mouse mark).
struct Played {
  int ms, x, y, ks, key;
  COLORREF atPoint;
  bool operator==(const Played& o) const {
    return ms == o.ms && x == o.x && y == o.y && ks == o.ks && key == o.key;
  }
};
std::vector<Played> gPlayed;
Framebuffer* gFb = nullptr;

void CapturePause(unsigned n) {
  if (n != 14000 && n != 40000) return;
  COLORREF c = gFb ? gFb->At(EvX, EvY) : 0;
  gPlayed.push_back({iMS, EvX, EvY, iKS, EvKeyCode, c});
}

TEST_F(Engine, RecordingAppendsOneRecordPerInputEvent) {
  WriteFileBytes("JCntrlMaiin.txt", "1000");
  Start();  // the first step's own paint is not an input event
  EXPECT_EQ(ReadFileBytes("JDemo.b"), "");
  Drive({LDown(100, 200), LUp(101, 202), Tick(), RDown(7, 8), Key(13)});
  std::string want = Record(1, 100, 200, 0, 0) + Record(2, 101, 202, 0, 0) +
                     Record(3, 7, 8, 0, 0) + Record(0, 7, 8, 1, 13);
  EXPECT_EQ(ReadFileBytes("JDemo.b"), want);
}

TEST_F(Engine, RecordingGoesOnAfterTheControlFileIsSwitchedBack) {
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Start();
  Drive({LDown(1, 1)});
  EXPECT_EQ(ReadFileBytes("JDemo.b"), "");
  WriteFileBytes("JCntrlMaiin.txt", "1000");
  Drive({LDown(2, 2)});
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Drive({LDown(3, 3)});
  EXPECT_EQ(ReadFileBytes("JDemo.b"), Record(1, 2, 2, 0, 0) + Record(1, 3, 3, 0, 0));
}

TEST_F(Engine, WholeDemoPlaysTheRecordedEventsInOrder) {
  // Record a run...
  WriteFileBytes("JCntrlMaiin.txt", "1000");
  Start();
  std::vector<HostEvent> evs = {LDown(300, 200), LUp(310, 205), Key(65), RDown(50, 60), Key(13),
                                Key(13)};
  Drive(evs);
  std::string recorded = ReadFileBytes("JDemo.b");
  ASSERT_EQ(recorded.size(), 6u * 17);

  // ...then play it back in a new run.
  ResetEngine();
  WriteFileBytes("JCntrlMaiin.txt", "2000");
  gPlayed.clear();
  gFb = &fb;
  DelayHook = CapturePause;
  app = std::make_unique<CVornApp>();
  ASSERT_TRUE(app->InitInstance());
  std::vector<unsigned> pauses;
  Start();
  gFb = nullptr;
  std::vector<Played> want = {{1, 300, 200, 0, 0, 0}, {2, 310, 205, 0, 0, 0}, {0, 310, 205, 1, 65, 0},
                              {3, 50, 60, 0, 0, 0},   {0, 50, 60, 1, 13, 0},  {0, 50, 60, 1, 13, 0}};
  ASSERT_EQ(gPlayed.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) EXPECT_EQ(gPlayed[i], want[i]) << "event " << i;
  // Each mouse event is marked in the colour of its kind while it pauses.
  EXPECT_EQ(gPlayed[0].atPoint, RGB(255, 0, 0));
  EXPECT_EQ(gPlayed[1].atPoint, RGB(0, 255, 0));
  EXPECT_EQ(gPlayed[3].atPoint, RGB(0, 0, 255));
  EXPECT_TRUE(Drew(" HitEnterKey "));
  EXPECT_EQ(RunMode, 0);
  EXPECT_EQ(StepCounter, 3u);
  EXPECT_EQ(DemoRecSw, 0);
  // The marks are erased after their pause.
  EXPECT_EQ(fb.At(300, 200), RGB(255, 255, 255));
  // The next step reads the control file again but plays nothing.
  gPlayed.clear();
  DelayHook = CapturePause;
  Drive({LDown(1, 1)});
  EXPECT_TRUE(gPlayed.empty());
}

TEST_F(Engine, RepeatedEnterKeysPauseShorter) {
  WriteFileBytes("JDemo.b", Record(0, 0, 0, 1, 13) + Record(0, 0, 0, 1, 13) + Record(0, 0, 0, 1, 8));
  WriteFileBytes("JCntrlMaiin.txt", "2000");
  static std::vector<unsigned> pauses;
  pauses.clear();
  DelayHook = [](unsigned n) { pauses.push_back(n); };
  Start();
  std::vector<unsigned> want = {14000, 80000, 14000, 8000, 14000, 80000, 160000};
  EXPECT_EQ(pauses, want);
}

struct FileCase {
  const char* name;
  std::string bytes;
  int played;  // events that reach the event record
};

TEST_F(Engine, DemoFileFaults) {
  std::string two = Record(1, 10, 10, 0, 0) + Record(2, 11, 11, 0, 0);
  std::string many;
  for (int i = 0; i < 1005; i++) many += Record(1, i % 700, 5, 0, 0);
  const FileCase cases[] = {
      {"missing", "", 0},
      {"two", two, 2},
      {"partial record dropped", two + Record(1, 12, 12, 0, 0).substr(0, 9), 2},
      {"kind out of range", Record(1, 1, 1, 0, 0) + Record(9, 2, 2, 0, 0) + Record(1, 3, 3, 0, 0), 1},
      {"key flag out of range", Record(0, 1, 1, 7, 65) + Record(1, 3, 3, 0, 0), 0},
      {"more than 1000", many, 1000},
  };
  for (const FileCase& c : cases) {
    std::remove("JDemo.b");
    if (c.bytes.size()) WriteFileBytes("JDemo.b", c.bytes);
    ClrDemoArea();
    RdJDemoFile();
    int n = 0;
    while (n < 1000 && (DemoArea[n].ms != 0 || DemoArea[n].ks != 0)) n++;
    EXPECT_EQ(n, c.played) << c.name;
  }
}

TEST_F(Engine, StepByStepPlaysOneEventPerEnter) {
  WriteFileBytes("JDemo.b", Record(1, 200, 100, 0, 0) + Record(0, 0, 0, 1, 66));
  WriteFileBytes("JCntrlMaiin.txt", "3000");
  Start();
  EXPECT_EQ(StepCounter, 2u);
  Drive({Key(13)});
  // Slot 0, not the Enter itself: the red mark of a left click, under the
  // green mark that the click itself leaves in the idle state.
  EXPECT_EQ(EvX, 200);
  EXPECT_EQ(EvY, 100);
  EXPECT_EQ(fb.At(194, 100), RGB(255, 0, 0));
  EXPECT_EQ(fb.At(205, 105), RGB(0, 255, 0));
  Drive({Key(13)});
  EXPECT_EQ(EvKeyCode, 66);
  Drive({Key(13)});  // the end record
  EXPECT_EQ(DemoEndSw, 1);
  EXPECT_EQ(RunMode, 0);
  uint32_t steps = StepCounter;
  Drive({Key(13)});  // from now on an ordinary key
  EXPECT_EQ(EvKeyCode, 13);
  EXPECT_GE(StepCounter, steps);
}

TEST_F(Engine, StepByStepNeedsEnterAsTheFirstEvent) {
  WriteFileBytes("JDemo.b", Record(1, 200, 100, 0, 0));
  WriteFileBytes("JCntrlMaiin.txt", "3000");
  Start();
  Drive({LDown(5, 5)});  // not Enter: an ordinary step, the file is never loaded
  Drive({Key(13)});      // finds nothing to play and ends the playback
  EXPECT_EQ(DemoArea[0].ms, 0);
  EXPECT_EQ(DemoEndSw, 1);
  EXPECT_EQ(RunMode, 0);
}

TEST_F(Engine, MarksOfPointsFarOutsideDrawNothingOutside) {
  WriteFileBytes("JDemo.b", Record(1, 2147483647, -2147483647 - 1, 0, 0) + Record(1, -5, 3, 0, 0));
  WriteFileBytes("JCntrlMaiin.txt", "2000");
  Start();
  EXPECT_EQ(RunMode, 0);
}

// How many drawn texts hold part.
int DrawnWith(const std::string& part) {
  int n = 0;
  for (const TextDraw& t : gTextLog) n += t.bytes.find(part) != std::string::npos;
  return n;
}

// A disk that fills while a run records: the record that does not fit is
// taken back whole, the failure is said once, and the recording stops for
// the rest of the run, even when room comes back.
TEST_F(Engine, RecordingOnAFullDiskKeepsWholeRecordsAndStops) {
  SmallDisk disk(1 << 20);
  if (!disk.Ready()) GTEST_SKIP() << disk.Why();
  WriteFileBytes("JCntrlMaiin.txt", "1000");
  Start();
  // 240 records fill one page of 4,096 bytes but for 16; the next record
  // needs a page the disk no longer has.
  std::string kept;
  for (int i = 0; i < 240; i++) kept += Record(1, i, i, 0, 0);
  WriteFileBytes("JDemo.b", kept);
  TraceFlush();
  disk.Fill(0);
  Drive({LDown(10, 20), LUp(10, 20), RDown(30, 40), Key(65)});
  EXPECT_EQ(ReadFileBytes("JDemo.b"), kept);
  EXPECT_EQ(DrawnWith("NotErJDemoFileO.FileEnd"), 1);
  EXPECT_EQ(DemoRecStopped, 1);
  // Room again: this run records no more.
  disk.Unfill();
  Drive({LDown(50, 60), Key(66)});
  EXPECT_EQ(ReadFileBytes("JDemo.b"), kept);
  EXPECT_EQ(DrawnWith("NotErJDemoFileO.FileEnd"), 1);
  // A new run records again, after the whole records.
  ResetEngine();
  app = std::make_unique<CVornApp>();
  ASSERT_TRUE(app->InitInstance());
  Start();
  Drive({LDown(70, 80)});
  EXPECT_EQ(ReadFileBytes("JDemo.b"), kept + Record(1, 70, 80, 0, 0));
}

// A record cut short by an older failure is dropped before the next one is
// added, so that the records after it are read in step.
TEST_F(Engine, RecordingAfterACutRecordStaysInStep) {
  std::string two = Record(1, 10, 10, 0, 0) + Record(2, 11, 11, 0, 0);
  WriteFileBytes("JDemo.b", two + Record(1, 12, 12, 0, 0).substr(0, 9));
  WriteFileBytes("JCntrlMaiin.txt", "1000");
  Start();
  Drive({RDown(300, 200), Key(13)});
  EXPECT_EQ(ReadFileBytes("JDemo.b"), two + Record(3, 300, 200, 0, 0) + Record(0, 300, 200, 1, 13));
  EXPECT_EQ(DemoRecStopped, 0);
  ClrDemoArea();
  RdJDemoFile();
  EXPECT_EQ(DemoArea[2].ms, 3);
  EXPECT_EQ(DemoArea[2].x, 300);
  EXPECT_EQ(DemoArea[3].key, 13);
}

// The close button, Alt+F4 or an end signal during a whole-file playback:
// the event being played is the last, no further event is dispatched or
// waited for, and the host runs nothing after the step.
bool gQuitNow = false;
int gQuitAt = 0;
int gPauses = 0;

TEST_F(Engine, AQuitEndsAWholeFilePlaybackAtOnce) {
  std::string many;
  for (int i = 0; i < 1000; i++) many += Record(1 + i % 3, 100 + i % 500, 100 + i % 300, 0, 0);
  for (int quitAt : {1, 2, 40}) {
    SCOPED_TRACE(quitAt);
    ResetEngine();
    WriteFileBytes("JDemo.b", many);
    WriteFileBytes("JCntrlMaiin.txt", "2000");
    app = std::make_unique<CVornApp>();
    ASSERT_TRUE(app->InitInstance());
    ClearHostQuit();
    gQuitNow = false;
    gPauses = 0;
    gQuitAt = quitAt;
    DelayHook = [](unsigned n) {
      // the request comes while the quitAt-th event pauses
      if (n == 40000 && ++gPauses == gQuitAt) gQuitNow = true;
    };
    QuitPollHook = [] { return gQuitNow; };
    Start();
    QuitPollHook = nullptr;
    EXPECT_TRUE(HostQuitSeen());
    EXPECT_EQ(gPauses, quitAt);  // no event after the one that saw it
    EXPECT_NE(ReadFileBytes("TestOut.txt").find("Tr.On.QuitRequested.DemoSlot= " + std::to_string(quitAt - 1) + ".000"),
              std::string::npos);
    EXPECT_EQ(RunMode, 0);
    gTextLog.clear();
    Drive({LDown(700, 470), Key(65)});
    EXPECT_TRUE(gTextLog.empty());
    ClearHostQuit();
  }
}

}  // namespace demo_test
