// The windowed host under a virtual X server: the frame a real window shows
// after a list of events equals the headless frame, and events that arrive
// during a pause inside a repaint wait until the repaint is over.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/platform.h"

namespace window_test {

// A private X server for one test; stopped (by its own process id) at the end.
class VirtualDisplay {
 public:
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      close(fds[0]);
      int nul = open("/dev/null", O_WRONLY);
      if (nul >= 0) {
        dup2(nul, 1);
        dup2(nul, 2);
      }
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", (char*)nullptr);
      _exit(127);
    }
    close(fds[1]);
    std::string num;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      num += c;
    }
    close(fds[0]);
    if (num.empty()) return false;
    const char* old = getenv("DISPLAY");
    oldDisplay_ = old ? old : "";
    hadDisplay_ = old != nullptr;
    setenv("DISPLAY", (":" + num).c_str(), 1);
    return true;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (hadDisplay_) setenv("DISPLAY", oldDisplay_.c_str(), 1);
    else unsetenv("DISPLAY");
  }

 private:
  pid_t pid_ = -1;
  std::string oldDisplay_;
  bool hadDisplay_ = false;
};

struct Drawn {
  int kind, x, y;
  unsigned vk;
  bool handlerDuringDraw;
};

// A view that draws its event history: a bar per event, the key as text.
class PaintView : public CView {
 public:
  void OnDraw(CDC* dc) override {
    inDraw = true;
    CRect r;
    GetClientRect(&r);
    CBrush b(RGB(40 * (int)log.size() % 256, 200, 90));
    CPen p(RGB(0, 0, 255));
    dc->SelectObject(&b);
    dc->SelectObject(&p);
    for (size_t i = 0; i < log.size(); i++) {
      int y = 20 + 12 * (int)i;
      dc->Rectangle(log[i].x % r.right, y, log[i].x % r.right + 40, y + 10);
      dc->MoveTo(0, y);
      dc->LineTo(r.right, y + 10);
    }
    char t[64];
    snprintf(t, sizeof t, "n=%zu vk=%u \xB1\x8A\xBF", log.size(), vk);
    dc->TextOut(4, 2, t);
    if (waitInDraw && log.size() == 1) {
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 7;
      e.button.y = 9;
      SDL_PushEvent(&e);
      HostWait(30);
    }
    if (SDL_Window* w = SDL_GetWindowFromID(1)) {
      title = SDL_GetWindowTitle(w);
      flags = SDL_GetWindowFlags(w);
    }
    draws++;
    inDraw = false;
  }
  void Note(int k, int x, int y, unsigned key) {
    log.push_back({k, x, y, key, inDraw});
    vk = key;
    GetDocument()->UpdateAllViews(nullptr);
  }
  void OnLButtonDown(unsigned, CPoint p) override { Note(1, p.x, p.y, 0); }
  void OnLButtonUp(unsigned, CPoint p) override { Note(2, p.x, p.y, 0); }
  void OnRButtonDown(unsigned, CPoint p) override { Note(3, p.x, p.y, 0); }
  void OnKeyDown(unsigned k, unsigned, unsigned) override { Note(4, 0, 0, k); }
  int OnCreate() override {
    SetTimer(1, 1000);
    return 0;
  }
  std::vector<Drawn> log;
  unsigned vk = 0;
  bool inDraw = false, waitInDraw = false;
  int draws = 0;
  std::string title;
  Uint32 flags = 0;
};

class TopFrame : public CFrameWnd {
 public:
  bool PreCreateWindow(CREATESTRUCT& c) override {
    c.dwExStyle |= WS_EX_TOPMOST;
    return true;
  }
};

class PaintApp : public CWinApp {
 public:
  bool InitInstance() override {
    auto* t = new CSingleDocTemplate;
    t->newDoc = [] { return new CDocument; };
    t->newFrame = [] { return new TopFrame; };
    t->newView = [] { return new PaintView; };
    t->title = "vorn";
    AddDocTemplate(t);
    return ProcessShellCommand();
  }
  PaintView* Paint() const { return static_cast<PaintView*>(View()); }
};

const char kEvents[] =
    "L 30 40\nU 31 41\nK 65\nT\nE\nR 200 100\nK 13\nK 190\nL 70 90\n";

TEST(PlatformWindow, RealWindowShowsTheHeadlessFrame) {
  VirtualDisplay x;
  if (!x.Start()) GTEST_SKIP() << "no Xvfb";
  WriteFileBytes("ev.txt", kEvents);

  PaintApp live;
  ASSERT_TRUE(live.InitInstance());
  HostOptions opt;
  opt.eventFile = "ev.txt";
  opt.screenshot = "window.png";
  opt.width = 320;
  opt.height = 200;
  ASSERT_EQ(live.Run(opt), 0);
  EXPECT_EQ(live.Paint()->title, "vorn");
  EXPECT_TRUE(live.Paint()->flags & SDL_WINDOW_ALWAYS_ON_TOP);
  EXPECT_TRUE(live.Paint()->flags & SDL_WINDOW_RESIZABLE);
  // First paint plus one repaint per input event.
  EXPECT_EQ(live.Paint()->draws, 1 + 7);

  PaintApp dead;
  ASSERT_TRUE(dead.InitInstance());
  opt.headless = true;
  opt.screenshot = "headless.png";
  ASSERT_EQ(dead.Run(opt), 0);

  Framebuffer a, b;
  ASSERT_EQ(ReadPng(a, "window.png"), 1);
  ASSERT_EQ(ReadPng(b, "headless.png"), 1);
  EXPECT_EQ(a.w, 320);
  EXPECT_EQ(a.h, 200);
  EXPECT_EQ(a.w, b.w);
  EXPECT_EQ(a.h, b.h);
  EXPECT_TRUE(a.px == b.px) << "the window's frame differs from the headless frame";
}

TEST(PlatformWindow, EventsDuringAPauseWaitForTheRepaintToEnd) {
  VirtualDisplay x;
  if (!x.Start()) GTEST_SKIP() << "no Xvfb";
  WriteFileBytes("ev.txt", "K 32\n");
  PaintApp app;
  ASSERT_TRUE(app.InitInstance());
  app.Paint()->waitInDraw = true;
  HostOptions opt;
  opt.eventFile = "ev.txt";
  opt.screenshot = "w.png";
  opt.width = 100;
  opt.height = 60;
  ASSERT_EQ(app.Run(opt), 0);
  const std::vector<Drawn>& log = app.Paint()->log;
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, 4);
  EXPECT_EQ(log[1].kind, 1);  // the click pushed during the pause
  EXPECT_EQ(log[1].x, 7);
  EXPECT_FALSE(log[1].handlerDuringDraw);
  EXPECT_EQ(app.Paint()->draws, 3);
}

// Live SDL input as the window system delivers it, pushed while the first
// paint draws: what reaches the view, and what the window keeps for itself.
class InputView : public PaintView {
 public:
  void OnDraw(CDC* dc) override {
    PaintView::OnDraw(dc);
    if (draws != 1) return;
    struct KeyIn {
      SDL_Keycode sym;
      Uint16 mod;
    };
    const KeyIn kKeys[] = {{SDLK_a, 0},        {SDLK_x, KMOD_LALT}, {SDLK_a, KMOD_LALT},
                           {SDLK_F10, 0},      {SDLK_LALT, 0},      {SDLK_LSHIFT, 0},
                           {SDLK_F1, 0},       {SDLK_PERIOD, KMOD_LSHIFT}};
    for (const KeyIn& k : kKeys) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = k.sym;
      e.key.keysym.mod = k.mod;
      SDL_PushEvent(&e);
    }
    const Uint32 kButtons[][2] = {{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT},
                                 {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT},
                                 {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE},
                                 {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT}};
    int n = 0;
    for (auto& b : kButtons) {
      SDL_Event e{};
      e.type = b[0];
      e.button.button = (Uint8)b[1];
      e.button.x = 10 + n;
      e.button.y = 20 + n++;
      SDL_PushEvent(&e);
    }
  }
};

class InputApp : public PaintApp {
 public:
  bool InitInstance() override {
    auto* t = new CSingleDocTemplate;
    t->newDoc = [] { return new CDocument; };
    t->newFrame = [] { return new CFrameWnd; };
    t->newView = [] { return new InputView; };
    AddDocTemplate(t);
    return ProcessShellCommand();
  }
  void OnAppAbout() override { abouts++; }
  int abouts = 0;
};

TEST(PlatformWindow, LiveKeysAndButtonsReachTheView) {
  VirtualDisplay x;
  if (!x.Start()) GTEST_SKIP() << "no Xvfb";
  WriteFileBytes("ev.txt", "T\n");
  InputApp app;
  ASSERT_TRUE(app.InitInstance());
  HostOptions opt;
  opt.eventFile = "ev.txt";
  opt.screenshot = "w.png";
  opt.width = 100;
  opt.height = 60;
  ASSERT_EQ(app.Run(opt), 0);
  const std::vector<Drawn>& log = app.Paint()->log;
  struct Want {
    int kind, x, y;
    unsigned vk;
  };
  const Want kWant[] = {{4, 0, 0, 65}, {4, 0, 0, 16}, {4, 0, 0, 112}, {4, 0, 0, 190},
                        {3, 10, 20, 0}, {2, 13, 23, 0}};
  ASSERT_EQ(log.size(), std::size(kWant));
  for (size_t i = 0; i < log.size(); i++) {
    EXPECT_EQ(log[i].kind, kWant[i].kind) << i;
    EXPECT_EQ(log[i].x, kWant[i].x) << i;
    EXPECT_EQ(log[i].y, kWant[i].y) << i;
    EXPECT_EQ(log[i].vk, kWant[i].vk) << i;
  }
  EXPECT_EQ(app.abouts, 1);
  EXPECT_EQ(app.Paint()->draws, 1 + 6);
  // The template has no title: the window is still named.
  EXPECT_EQ(app.Paint()->title, "vorn");
  EXPECT_FALSE(app.Paint()->flags & SDL_WINDOW_ALWAYS_ON_TOP);
}

// The live timer ticks while the window is idle and paints nothing.
class TickView : public PaintView {
 public:
  int OnCreate() override {
    SetTimer(7, 40);
    return 0;
  }
  void OnTimer(unsigned id) override {
    ids.push_back(id);
    if (ids.size() == 3) {
      SDL_Event q{};
      q.type = SDL_QUIT;
      SDL_PushEvent(&q);
    }
  }
  std::vector<unsigned> ids;
};

TEST(PlatformWindow, TimerTicksWithoutRepaint) {
  VirtualDisplay x;
  if (!x.Start()) GTEST_SKIP() << "no Xvfb";
  PaintApp app;
  auto* t = new CSingleDocTemplate;
  t->newDoc = [] { return new CDocument; };
  t->newView = [] { return new TickView; };
  app.AddDocTemplate(t);
  ASSERT_TRUE(app.ProcessShellCommand());
  HostOptions opt;
  opt.width = 64;
  opt.height = 48;
  ASSERT_EQ(app.Run(opt), 0);
  TickView* v = static_cast<TickView*>(app.View());
  EXPECT_EQ(v->ids, (std::vector<unsigned>{7, 7, 7}));
  EXPECT_EQ(v->draws, 1);
}

// A first step that never ends by itself, as a TLan program that loops: it
// puts one of the window system's ways to close into the queue and runs until
// the program is asked to end (or a few seconds, so a fault fails instead of
// hanging).
SDL_Event gCloseWith;
Uint64 gTestSpinMs = 5000;

class EndlessView : public PaintView {
 public:
  void OnDraw(CDC* dc) override {
    PaintView::OnDraw(dc);
    if (draws != 1) return;
    SDL_PushEvent(&gCloseWith);
    Uint64 until = SDL_GetTicks64() + gTestSpinMs;
    while (!(ended = HostQuitRequested()) && SDL_GetTicks64() < until) {
    }
  }
  bool ended = false;
};

TEST(PlatformWindow, CloseButtonAndAltF4EndAStepThatNeverEnds) {
  VirtualDisplay x;
  if (!x.Start()) GTEST_SKIP() << "no Xvfb";
  WriteFileBytes("ev.txt", "K 65\nL 5 5\n");
  struct Way {
    const char* name;
    Uint32 type;
    Uint8 windowEvent;
    SDL_Keycode key;
    Uint16 mod;
  };
  const Way kWays[] = {
      {"the close button", SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, 0, 0},
      {"Alt+F4", SDL_KEYDOWN, 0, SDLK_F4, KMOD_LALT},
      {"the window system's quit", SDL_QUIT, 0, 0, 0},
  };
  for (const Way& w : kWays) {
    gCloseWith = SDL_Event{};
    gCloseWith.type = w.type;
    gCloseWith.window.windowID = 1;
    gCloseWith.window.event = w.windowEvent;
    if (w.type == SDL_KEYDOWN) {
      gCloseWith.key.keysym.sym = w.key;
      gCloseWith.key.keysym.mod = w.mod;
    }
    PaintApp app;
    auto* t = new CSingleDocTemplate;
    t->newDoc = [] { return new CDocument; };
    t->newView = [] { return new EndlessView; };
    app.AddDocTemplate(t);
    ASSERT_TRUE(app.ProcessShellCommand());
    HostOptions opt;
    opt.eventFile = "ev.txt";
    opt.width = 64;
    opt.height = 48;
    EXPECT_EQ(app.Run(opt), 0) << w.name;
    auto* v = static_cast<EndlessView*>(app.View());
    EXPECT_TRUE(v->ended) << w.name;
    // The program ends after that step: no event of the file runs.
    EXPECT_TRUE(v->log.empty()) << w.name;
    EXPECT_EQ(v->draws, 1) << w.name;
  }
  // Ctrl+Alt+F4 is a key of the view, not a way to close.
  gCloseWith = SDL_Event{};
  gCloseWith.type = SDL_KEYDOWN;
  gCloseWith.key.keysym.sym = SDLK_F4;
  gCloseWith.key.keysym.mod = KMOD_LALT | KMOD_LCTRL;
  PaintApp app;
  auto* t = new CSingleDocTemplate;
  t->newDoc = [] { return new CDocument; };
  t->newView = [] { return new EndlessView; };
  app.AddDocTemplate(t);
  ASSERT_TRUE(app.ProcessShellCommand());
  WriteFileBytes("one.txt", "K 65\n");
  HostOptions opt;
  opt.eventFile = "one.txt";
  opt.screenshot = "w.png";
  opt.width = 64;
  opt.height = 48;
  gTestSpinMs = 300;
  EXPECT_EQ(app.Run(opt), 0);
  gTestSpinMs = 5000;
  auto* v = static_cast<EndlessView*>(app.View());
  EXPECT_FALSE(v->ended);
  ASSERT_EQ(v->log.size(), 2u);
  EXPECT_EQ(v->log[0].vk, 115u);  // F4
  EXPECT_EQ(v->log[1].vk, 65u);
}

TEST(PlatformWindow, NoDisplayIsReportedNotFatal) {
  const char* old = getenv("DISPLAY");
  std::string keep = old ? old : "";
  setenv("DISPLAY", ":987654", 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  PaintApp app;
  ASSERT_TRUE(app.InitInstance());
  HostOptions opt;
  EXPECT_EQ(app.Run(opt), 1);
  unsetenv("SDL_VIDEODRIVER");
  if (old) setenv("DISPLAY", keep.c_str(), 1);
  else unsetenv("DISPLAY");
}

}  // namespace window_test
