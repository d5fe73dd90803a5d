// The framework and the headless host: shell command, event files, and the
// rule that each input event is one repaint.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>

#include "fixture.h"
#include "platform/platform.h"

namespace host_test {

// What a repaint saw.
struct Seen {
  int kind;  // last handler: 1 left down, 2 left up, 3 right down, 4 key
  int x, y;
  unsigned vk;
  int w, h;  // client size
};

// A view as the shell builds it: handlers store the event and update all
// views; each repaint draws a mark for the count of repaints so far.
class ProbeView : public CView {
 public:
  void OnDraw(CDC* dc) override {
    CRect r;
    GetClientRect(&r);
    seen.push_back({kind, x, y, vk, r.right, r.bottom});
    dc->SetPixel((int)seen.size(), 0, RGB(255, 0, 0));
    if (invalidateInDraw) Invalidate();
  }
  void OnLButtonDown(unsigned, CPoint p) override { Store(1, p); }
  void OnLButtonUp(unsigned, CPoint p) override { Store(2, p); }
  void OnRButtonDown(unsigned, CPoint p) override { Store(3, p); }
  void OnKeyDown(unsigned k, unsigned, unsigned) override {
    kind = 4;
    vk = k;
    GetDocument()->UpdateAllViews(nullptr);
  }
  int OnCreate() override {
    if (refuseCreate) return -1;
    SetTimer(1, 1000);
    return 0;
  }
  void OnTimer(unsigned id) override { ticks.push_back(id); }
  void Store(int k, CPoint p) {
    kind = k;
    x = p.x;
    y = p.y;
    GetDocument()->UpdateAllViews(nullptr);
  }
  int kind = 0, x = 0, y = 0;
  unsigned vk = 0;
  std::vector<Seen> seen;
  std::vector<unsigned> ticks;
  bool invalidateInDraw = false;
  static bool refuseCreate;
};
bool ProbeView::refuseCreate = false;

class ProbeFrame : public CFrameWnd {
 public:
  bool PreCreateWindow(CREATESTRUCT& c) override {
    c.cx = 780;
    c.cy = 570;
    c.dwExStyle |= WS_EX_TOPMOST;
    return !refuse;
  }
  static bool refuse;
};
bool ProbeFrame::refuse = false;

class ProbeDoc : public CDocument {
 public:
  bool OnNewDocument() override { return !refuse; }
  static bool refuse;
};
bool ProbeDoc::refuse = false;

class ProbeApp : public CWinApp {
 public:
  bool InitInstance() override {
    auto* t = new CSingleDocTemplate;
    t->resourceId = 128;
    t->newDoc = [] { return new ProbeDoc; };
    t->newFrame = [] { return new ProbeFrame; };
    t->newView = [] { return new ProbeView; };
    t->title = "vorn";
    AddDocTemplate(t);
    return ProcessShellCommand();
  }
  void OnAppAbout() override { abouts++; }
  ProbeView* Probe() const { return static_cast<ProbeView*>(View()); }
  int abouts = 0;
};

class PlatformHost : public ::testing::Test {
 protected:
  void SetUp() override {
    ProbeView::refuseCreate = ProbeFrame::refuse = ProbeDoc::refuse = false;
  }
};

TEST_F(PlatformHost, ShellCommandMakesFrameDocumentAndView) {
  ProbeApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(app.View(), nullptr);
  ASSERT_TRUE(app.InitInstance());
  ASSERT_NE(app.View(), nullptr);
  EXPECT_EQ(app.View()->GetDocument(), app.Document());
  ASSERT_EQ(app.Document()->views.size(), 1u);
  EXPECT_EQ(app.Document()->views[0], app.View());
  EXPECT_EQ(app.Frame()->cs.cx, 780);
  EXPECT_EQ(app.Frame()->cs.cy, 570);
  EXPECT_EQ(app.Frame()->cs.dwExStyle, WS_EX_TOPMOST);
  EXPECT_EQ(app.View()->timerId, 1u);
  EXPECT_EQ(app.View()->timerMs, 1000u);
}

TEST_F(PlatformHost, ShellCommandFailsWhenAPartRefuses) {
  bool* kRefusers[] = {&ProbeFrame::refuse, &ProbeDoc::refuse, &ProbeView::refuseCreate};
  for (bool* r : kRefusers) {
    SetUp();
    *r = true;
    ProbeApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.View(), nullptr);
    // A refused start runs nothing when asked to.
    HostOptions opt;
    opt.headless = true;
    EXPECT_EQ(app.Run(opt), 1);
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  ProbeApp none;
  EXPECT_FALSE(none.ProcessShellCommand());  // no template
}

TEST_F(PlatformHost, UpdateAllViewsSkipsTheSender) {
  ProbeApp app;
  ASSERT_TRUE(app.InitInstance());
  CView* v = app.View();
  app.Document()->UpdateAllViews(v);
  EXPECT_FALSE(v->dirty);
  app.Document()->UpdateAllViews(nullptr, 5);
  EXPECT_TRUE(v->dirty);
}

TEST_F(PlatformHost, EachInputEventIsOneRepaint) {
  ProbeApp app;
  ASSERT_TRUE(app.InitInstance());
  ProbeView* v = app.Probe();
  Framebuffer fb;
  fb.Resize(40, 30);
  PaintOnce(&app, fb);
  ASSERT_EQ(v->seen.size(), 1u);
  EXPECT_EQ(v->seen[0].w, 40);
  EXPECT_EQ(v->seen[0].h, 30);
  const std::vector<HostEvent> evs = {
      {HE_LDOWN, 5, 6, 0}, {HE_LUP, 7, 8, 0},  {HE_TIMER, 0, 0, 0}, {HE_KEY, 0, 0, 13},
      {HE_EXPOSE, 0, 0, 0}, {HE_RDOWN, 9, 1, 0}, {HE_ABOUT, 0, 0, 0}, {HE_RESIZE, 50, 20, 0},
      {HE_KEY, 0, 0, 65},
  };
  std::vector<size_t> repaintsAfter;
  DriveHeadless(&app, fb, evs, [&](int i, const Framebuffer& f) {
    EXPECT_EQ(&f, &fb);
    EXPECT_EQ((size_t)i, repaintsAfter.size());
    repaintsAfter.push_back(v->seen.size());
  });
  // Repaints: first paint, then one for each input event only.
  const std::vector<size_t> kWant = {2, 3, 3, 4, 4, 5, 5, 5, 6};
  EXPECT_EQ(repaintsAfter, kWant);
  ASSERT_EQ(v->seen.size(), 6u);
  // Each repaint saw its own event: events never merge.
  EXPECT_EQ(v->seen[1].kind, 1);
  EXPECT_EQ(v->seen[1].x, 5);
  EXPECT_EQ(v->seen[2].kind, 2);
  EXPECT_EQ(v->seen[2].y, 8);
  EXPECT_EQ(v->seen[3].kind, 4);
  EXPECT_EQ(v->seen[3].vk, 13u);
  EXPECT_EQ(v->seen[4].kind, 3);
  EXPECT_EQ(v->seen[5].vk, 65u);
  // The timer ticked with its id; the about box came through the application.
  EXPECT_EQ(v->ticks, std::vector<unsigned>{1});
  EXPECT_EQ(app.abouts, 1);
  // The resize took effect at the next repaint.
  EXPECT_EQ(v->seen[4].w, 40);
  EXPECT_EQ(v->seen[5].w, 50);
  EXPECT_EQ(v->seen[5].h, 20);
  EXPECT_EQ(fb.w, 50);
  EXPECT_EQ(fb.h, 20);
  EXPECT_FALSE(v->dirty);
}

TEST_F(PlatformHost, RepaintStartsOnAWhiteClientArea) {
  ProbeApp app;
  ASSERT_TRUE(app.InitInstance());
  Framebuffer fb;
  fb.Resize(20, 10, RGB(0, 0, 255));
  PaintOnce(&app, fb);
  EXPECT_EQ(fb.At(1, 0), RGB(255, 0, 0));
  EXPECT_EQ(fb.At(5, 5), RGB(255, 255, 255));
  DriveHeadless(&app, fb, {{HE_LDOWN, 1, 1, 0}});
  // The mark of the first repaint is gone; the second one's is there.
  EXPECT_EQ(fb.At(1, 0), RGB(255, 255, 255));
  EXPECT_EQ(fb.At(2, 0), RGB(255, 0, 0));
}

TEST_F(PlatformHost, InvalidatingWhileDrawingRepaintsNoMore) {
  ProbeApp app;
  ASSERT_TRUE(app.InitInstance());
  app.Probe()->invalidateInDraw = true;
  Framebuffer fb;
  fb.Resize(20, 10);
  PaintOnce(&app, fb);
  DriveHeadless(&app, fb, {{HE_TIMER, 0, 0, 0}, {HE_KEY, 0, 0, 27}, {HE_EXPOSE, 0, 0, 0}});
  EXPECT_EQ(app.Probe()->seen.size(), 2u);
}

// --- event files -----------------------------------------------------------

std::string Rec(int32_t ms, int32_t x, int32_t y, int32_t ks, uint8_t key) {
  std::string r(17, '\0');
  int32_t v[4] = {ms, x, y, ks};
  for (int i = 0; i < 4; i++)
    for (int b = 0; b < 4; b++) r[i * 4 + b] = (char)((uint32_t)v[i] >> (8 * b));
  r[16] = (char)key;
  return r;
}

bool Same(const HostEvent& a, const HostEvent& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.vk == b.vk;
}

void ExpectEvents(const std::vector<HostEvent>& got, const std::vector<HostEvent>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i++)
    EXPECT_TRUE(Same(got[i], want[i])) << "event " << i << ": kind " << got[i].kind << " x "
                                       << got[i].x << " y " << got[i].y << " vk " << got[i].vk;
}

TEST(PlatformEvents, DemoRecords) {
  std::string d = Rec(1, 100, 200, 0, 0) + Rec(2, 101, 201, 0, 0) + Rec(0, 0, 0, 0, 0) +
                  Rec(3, -5, 70000, 0, 0) + Rec(0, 101, 201, 1, 13) + Rec(7, 1, 1, 0, 0) +
                  Rec(0, 0, 0, 1, 190);
  WriteFileBytes("JDemo.b", d + Rec(1, 9, 9, 0, 0).substr(0, 16));
  ExpectEvents(ReadHostEvents("JDemo.b"), {{HE_LDOWN, 100, 200, 0},
                                           {HE_LUP, 101, 201, 0},
                                           {HE_RDOWN, -5, 70000, 0},
                                           {HE_KEY, 101, 201, 13},
                                           {HE_KEY, 0, 0, 190}});
  std::vector<std::string> faults;
  ReadHostEvents("JDemo.b", &faults);
  EXPECT_EQ(faults, (std::vector<std::string>{
                        "record 3: it is neither a mouse event nor a key: 0 0 0 0 0",
                        "record 6: its mouse kind is not 0 to 3: 7 1 1 0 0",
                        "the last 16 bytes are not a whole 17-byte record"}));
  WriteFileBytes("short.b", Rec(1, 9, 9, 0, 0).substr(0, 10));
  EXPECT_TRUE(ReadHostEvents("short.b").empty());
  EXPECT_TRUE(ReadHostEvents("missing.b").empty());
}

// A record no event has is told by its number and skipped; the others run.
TEST(PlatformEvents, DemoRecordsThatNoEventHas) {
  struct Case {
    std::string rec;
    const char* told;
  };
  const Case kCases[] = {
      {Rec(4, 1, 1, 0, 0), "record 2: its mouse kind is not 0 to 3: 4 1 1 0 0"},
      {Rec(-1, 1, 1, 0, 0), "record 2: its mouse kind is not 0 to 3: -1 1 1 0 0"},
      {Rec(1, 1, 1, 2, 0), "record 2: its key flag is neither 0 nor 1: 1 1 1 2 0"},
      {Rec(0, 1, 1, -1, 65), "record 2: its key flag is neither 0 nor 1: 0 1 1 -1 65"},
      {Rec(0, 5, 5, 0, 65), "record 2: it is neither a mouse event nor a key: 0 5 5 0 65"},
      {Rec(1, 1000001, 1, 0, 0), "record 2: its point is out of reach: 1 1000001 1 0 0"},
      {Rec(2, 1, -1000001, 0, 0), "record 2: its point is out of reach: 2 1 -1000001 0 0"},
      {Rec(0, -2000000000, 7, 1, 13), "record 2: its point is out of reach: 0 -2000000000 7 1 13"},
  };
  for (const Case& c : kCases) {
    WriteFileBytes("JDemo.b", Rec(1, 1000000, -1000000, 0, 0) + c.rec + Rec(0, 3, 4, 1, 13));
    std::vector<std::string> faults;
    ExpectEvents(ReadHostEvents("JDemo.b", &faults), {{HE_LDOWN, 1000000, -1000000, 0}, {HE_KEY, 3, 4, 13}});
    EXPECT_EQ(faults, std::vector<std::string>{c.told});
  }
  // Random bytes are no demonstration: nearly every record is told.
  std::string noise;
  uint32_t v = 12345;
  for (int i = 0; i < 17 * 200; i++) {
    v = v * 1103515245u + 12345u;
    noise += (char)(v >> 16);
  }
  noise[0] = 0;  // read as records, not as a text list
  WriteFileBytes("noise.b", noise);
  std::vector<std::string> faults;
  std::vector<HostEvent> evs = ReadHostEvents("noise.b", &faults);
  EXPECT_EQ(evs.size() + faults.size(), 200u);
  EXPECT_GE(faults.size(), 195u);
}

TEST(PlatformEvents, TextList) {
  WriteFileBytes("ev.txt",
                 "# a comment\n"
                 "L 10 20\n"
                 "\n"
                 "  U 11 21\r\n"
                 "R -3 4\n"
                 "K 13\n"
                 "T\n"
                 "E\n"
                 "A\n"
                 "S 640 480\n"
                 "L 1\n"            // too few numbers
                 "L 1 2 3\n"        // too many
                 "L a b\n"
                 "L 5000000000 1\n" // past 32 bits
                 "Lx 1 2\n"
                 "K 300\n"
                 "K -1\n"
                 "S 0 5\n"
                 "S 100000 5\n"
                 "X 1 2\n"
                 "K 65");
  ExpectEvents(ReadHostEvents("ev.txt"), {{HE_LDOWN, 10, 20, 0},
                                          {HE_LUP, 11, 21, 0},
                                          {HE_RDOWN, -3, 4, 0},
                                          {HE_KEY, 0, 0, 13},
                                          {HE_TIMER, 0, 0, 0},
                                          {HE_EXPOSE, 0, 0, 0},
                                          {HE_ABOUT, 0, 0, 0},
                                          {HE_RESIZE, 640, 480, 0},
                                          {HE_KEY, 0, 0, 65}});
  // Each line that is not an event is told with its number and what is wrong.
  std::vector<std::string> faults;
  ReadHostEvents("ev.txt", &faults);
  const std::vector<std::string> kFaults = {
      "line 11: L needs two numbers x y: L 1",
      "line 12: L needs two numbers x y: L 1 2 3",
      "line 13: L needs two numbers x y: L a b",
      "line 14: L needs two numbers x y: L 5000000000 1",
      "line 15: it is no event (L U R K T E S A or #): Lx 1 2",
      "line 16: K needs one key code from 0 to 255: K 300",
      "line 17: K needs one key code from 0 to 255: K -1",
      "line 18: S needs a width and a height from 1 to 16384: S 0 5",
      "line 19: S needs a width and a height from 1 to 16384: S 100000 5",
      "line 20: X is no event (L U R K T E S A or #): X 1 2",
  };
  EXPECT_EQ(faults, kFaults);
  WriteFileBytes("odd.txt", "T 5\r\nK 13\nL 1 2\x01\xff" + std::string(80, 'x') + "\n");
  faults.clear();
  ExpectEvents(ReadHostEvents("odd.txt", &faults), {{HE_KEY, 0, 0, 13}});
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0], "line 1: T takes no numbers: T 5");
  // Bytes a terminal cannot show are shown as "?", and a long line is cut.
  EXPECT_EQ(faults[1], "line 3: L needs two numbers x y: L 1 2??" + std::string(53, 'x') + "...");
  WriteFileBytes("lead.txt", "\n\n  # only\nK 27\n");
  ExpectEvents(ReadHostEvents("lead.txt"), {{HE_KEY, 0, 0, 27}});
  WriteFileBytes("empty.txt", "");
  EXPECT_TRUE(ReadHostEvents("empty.txt").empty());
}

// --- the headless run --------------------------------------------------------

TEST_F(PlatformHost, HeadlessRunWritesAFramePerEvent) {
  ProbeApp app;
  ASSERT_TRUE(app.InitInstance());
  WriteFileBytes("ev.txt", "L 3 3\nT\nK 13\n");
  HostOptions opt;
  opt.headless = true;
  opt.eventFile = "ev.txt";
  opt.frameDir = "out/frames";
  opt.width = 32;
  opt.height = 24;
  opt.screenshot = "shot.png";
  EXPECT_EQ(app.Run(opt), 0);
  Framebuffer f[4];
  for (int i = 0; i < 4; i++) {
    char name[64];
    snprintf(name, sizeof name, "out/frames/frame-%04d.png", i);
    ASSERT_EQ(ReadPng(f[i], name), 1) << name;
    EXPECT_EQ(f[i].w, 32);
  }
  EXPECT_TRUE(ReadFileBytes("out/frames/frame-0004.png").empty());
  // Frame n shows repaint count marks: first paint 1, L 2, T none, K 3.
  EXPECT_EQ(f[0].At(1, 0), RGB(255, 0, 0));
  EXPECT_EQ(f[1].At(2, 0), RGB(255, 0, 0));
  EXPECT_EQ(f[2].px, f[1].px);
  EXPECT_EQ(f[3].At(3, 0), RGB(255, 0, 0));
  Framebuffer shot;
  ASSERT_EQ(ReadPng(shot, "shot.png"), 1);
  EXPECT_EQ(shot.px, f[3].px);
}

TEST_F(PlatformHost, HeadlessRunLastFrameOnly) {
  ProbeApp app;
  ASSERT_TRUE(app.InitInstance());
  WriteFileBytes("ev.txt", "L 3 3\nU 3 3\n");
  HostOptions opt;
  opt.headless = true;
  opt.eventFile = "ev.txt";
  opt.frameDir = "frames";
  opt.lastFrameOnly = true;
  EXPECT_EQ(app.Run(opt), 0);
  EXPECT_TRUE(ReadFileBytes("frames/frame-0000.png").empty());
  EXPECT_TRUE(ReadFileBytes("frames/frame-0001.png").empty());
  Framebuffer last;
  ASSERT_EQ(ReadPng(last, "frames/frame-0002.png"), 1);
  EXPECT_EQ(last.w, 780);
  EXPECT_EQ(last.h, 570);
  EXPECT_EQ(last.At(3, 0), RGB(255, 0, 0));
}

TEST_F(PlatformHost, HeadlessRunReportsAMissingEventFile) {
  ProbeApp app;
  ASSERT_TRUE(app.InitInstance());
  HostOptions opt;
  opt.headless = true;
  opt.eventFile = "none.txt";
  EXPECT_EQ(app.Run(opt), 1);
  EXPECT_EQ(app.Probe()->seen.size(), 1u);  // the first paint still ran
}

TEST_F(PlatformHost, HeadlessRunTellsLinesThatAreNotEvents) {
  ProbeApp app;
  ASSERT_TRUE(app.InitInstance());
  std::string bad;
  for (int i = 0; i < 25; i++) bad += "Q\n";
  WriteFileBytes("ev.txt", "L 3 3\nL 4\nK 13\n" + bad);
  HostOptions opt;
  opt.headless = true;
  opt.eventFile = "ev.txt";
  testing::internal::CaptureStderr();
  EXPECT_EQ(app.Run(opt), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("vorn: ev.txt line 2: L needs two numbers x y: L 4\n"), std::string::npos) << err;
  // The first twenty are told one by one, the rest counted.
  EXPECT_NE(err.find("vorn: ev.txt line 22: Q is no event"), std::string::npos) << err;
  EXPECT_EQ(err.find("line 23:"), std::string::npos) << err;
  EXPECT_NE(err.find("vorn: ev.txt: 6 more lines are not events\n"), std::string::npos) << err;
  // The good events still ran.
  ASSERT_EQ(app.Probe()->seen.size(), 3u);
  EXPECT_EQ(app.Probe()->seen[2].vk, 13u);
}

// A step that runs until the program is asked to end, as a TLan program
// that never ends does.
class SpinView : public ProbeView {
 public:
  void OnDraw(CDC* dc) override {
    ProbeView::OnDraw(dc);
    while (!HostQuitRequested()) polls++;
  }
  int polls = 0;
};

class SpinApp : public ProbeApp {
 public:
  bool InitInstance() override {
    auto* t = new CSingleDocTemplate;
    t->newDoc = [] { return new CDocument; };
    t->newView = [] { return new SpinView; };
    AddDocTemplate(t);
    return ProcessShellCommand();
  }
};

int gQuitPolls = 0;

TEST_F(PlatformHost, QuitDuringTheFirstStepEndsTheHeadlessRun) {
  SpinApp app;
  ASSERT_TRUE(app.InitInstance());
  WriteFileBytes("ev.txt", "L 3 3\nK 13\n");
  gQuitPolls = 0;
  QuitPollHook = [] { return ++gQuitPolls == 5; };
  for (bool last : {false, true}) {
    HostOptions opt;
    opt.headless = true;
    opt.eventFile = "ev.txt";
    opt.frameDir = last ? "last" : "all";
    opt.lastFrameOnly = last;
    gQuitPolls = 0;
    EXPECT_EQ(app.Run(opt), 0);
    EXPECT_TRUE(HostQuitSeen());
    EXPECT_EQ(gQuitPolls, 5);
    // The request stays: every later poll answers at once.
    EXPECT_TRUE(HostQuitRequested());
    EXPECT_EQ(gQuitPolls, 5);
    // The step that saw it ended; no event ran after it. The frame of the
    // first paint is written, numbered as the events that ran.
    Framebuffer f;
    EXPECT_EQ(ReadPng(f, opt.frameDir + "/frame-0000.png"), 1);
    EXPECT_TRUE(ReadFileBytes(opt.frameDir + "/frame-0001.png").empty());
  }
  EXPECT_EQ(app.Probe()->seen.size(), 2u);
  QuitPollHook = nullptr;
  ClearHostQuit();
  EXPECT_FALSE(HostQuitRequested());  // headless and no hook: never
}

TEST(PlatformHostMisc, HeadlessAboutBoxAndWait) {
  testing::internal::CaptureStdout();
  ShowAboutBox("vorn Version 1.0");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "vorn Version 1.0\n");
  HostWait(100000);  // no window: returns at once
}

TEST(PlatformHostMisc, VirtualKeysOfSdlKeys) {
  struct K {
    int sdl;
    unsigned vk;
  };
  const K kKeys[] = {
      {SDLK_a, 65},          {SDLK_z, 90},          {SDLK_0, 48},          {SDLK_9, 57},
      {SDLK_RETURN, 13},     {SDLK_KP_ENTER, 13},   {SDLK_ESCAPE, 27},     {SDLK_BACKSPACE, 8},
      {SDLK_TAB, 9},         {SDLK_SPACE, 32},      {SDLK_LEFT, 37},       {SDLK_UP, 38},
      {SDLK_RIGHT, 39},      {SDLK_DOWN, 40},       {SDLK_DELETE, 46},     {SDLK_HOME, 36},
      {SDLK_END, 35},        {SDLK_PAGEUP, 33},     {SDLK_PAGEDOWN, 34},   {SDLK_F1, 112},
      {SDLK_F10, 121},       {SDLK_F12, 123},       {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187},
      {SDLK_COMMA, 188},     {SDLK_MINUS, 189},     {SDLK_PERIOD, 190},    {SDLK_SLASH, 191},
      {SDLK_BACKQUOTE, 192}, {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
      {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},  {SDLK_KP_0, 96},       {SDLK_KP_1, 97},
      {SDLK_KP_5, 101},      {SDLK_KP_9, 105},      {SDLK_LSHIFT, 16},     {SDLK_RSHIFT, 16},
      {SDLK_LCTRL, 17},      {SDLK_RCTRL, 17},      {'A', 0},              {SDLK_UNKNOWN, 0},
  };
  for (const K& k : kKeys) EXPECT_EQ(VkOfSdlKey(k.sdl), k.vk) << "SDL key " << k.sdl;
}

}  // namespace host_test
