// The repaint, the handling of one event, event files and the headless host.
//
// Both hosts run an event the same way: its handler stores it and invalidates
// the view, then a dirty view repaints once, before the next event is looked
// at, so two events never merge into one repaint. A timer tick only calls
// the view's OnTimer; an expose shows the last frame again and runs no step.
//
// The headless host paints once as the window's first paint, then runs the
// events of a file, writing each frame as a PNG. A quit requested during a
// step ends the events after that step.
#include "platform/platform.h"
#include "platform/host.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

Framebuffer* gPaintFb = nullptr;

namespace headless {

// Draws the view into fb: the view takes fb's size as its client area, the
// ground is white, then draw(dc) paints through the view.
template <class Draw>
void DrawView(CView* v, Framebuffer& fb, Draw draw) {
  v->clientW = fb.w;
  v->clientH = fb.h;
  std::fill(fb.px.begin(), fb.px.end(), RGB(255, 255, 255));
  Framebuffer* outer = gPaintFb;
  gPaintFb = &fb;
  CDC dc(&fb);
  draw(&dc);
  gPaintFb = outer;
}

}  // namespace headless

void RepaintView(CWinApp* app, Framebuffer& fb) {
  CView* v = app ? app->View() : nullptr;
  if (!v) return;
  if (fb.w <= 0 || fb.h <= 0) {
    HostOptions deflt;
    fb.Resize(deflt.width, deflt.height);
  }
  headless::DrawView(v, fb, [v](CDC* dc) { v->OnDraw(dc); });
  v->dirty = false;
}

void ResizeKeeping(Framebuffer& fb, int w, int h) {
  Framebuffer n;
  n.Resize(w, h);
  int cw = std::min(fb.w, n.w), ch = std::min(fb.h, n.h);
  for (int y = 0; y < ch; y++)
    std::copy_n(fb.px.begin() + (ptrdiff_t)y * fb.w, cw, n.px.begin() + (ptrdiff_t)y * n.w);
  fb = std::move(n);
}

void ResizeAndRepaint(CWinApp* app, Framebuffer& fb, int w, int h) {
  ResizeKeeping(fb, w, h);
  CView* v = app ? app->View() : nullptr;
  if (!v || fb.w <= 0 || fb.h <= 0) return;
  headless::DrawView(v, fb, [v](CDC* dc) { v->OnSize(dc); });
}

int DispatchHostEvent(CWinApp* app, Framebuffer& fb, const HostEvent& ev) {
  CView* v = app ? app->View() : nullptr;
  if (!v) return 0;
  CPoint p{ev.x, ev.y};
  switch (ev.kind) {
    case HE_LDOWN: v->OnLButtonDown(1, p); break;   // the left button is down
    case HE_LUP: v->OnLButtonUp(0, p); break;
    case HE_RDOWN: v->OnRButtonDown(2, p); break;   // the right button is down
    case HE_KEY: v->OnKeyDown(ev.vk, 1, 0); break;
    case HE_TIMER:
      if (v->timerId != 0) v->OnTimer(v->timerId);
      break;
    case HE_ABOUT: app->OnAppAbout(); break;
    case HE_RESIZE: ResizeAndRepaint(app, fb, ev.x, ev.y); break;
    case HE_EXPOSE:
    default: break;
  }
  if (!v->dirty) return 0;
  RepaintView(app, fb);
  return 1;
}

void DriveHeadless(CWinApp* app, Framebuffer& fb, const std::vector<HostEvent>& evs,
                   const std::function<void(int, const Framebuffer&)>& after) {
  for (size_t i = 0; i < evs.size() && !HostQuitSeen(); i++) {
    DispatchHostEvent(app, fb, evs[i]);
    if (after) after((int)i, fb);
  }
}

void PaintOnce(CWinApp* app, Framebuffer& fb) { RepaintView(app, fb); }

// ---------------------------------------------------------------------------
// Event files.

namespace headless {

int32_t Le32(const unsigned char* b) {
  return (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
}

// A text list has no 0 byte and begins (after blanks) with a letter or "#";
// a demonstration file has 0 bytes in the high bytes of its small numbers.
bool LooksLikeText(const std::string& d) {
  if (d.find('\0') != std::string::npos) return false;
  for (unsigned char c : d) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    return isalpha(c) || c == '#';
  }
  return true;
}

// Reads the numbers of a text line; false when there are not exactly want
// numbers that fit in 32 bits.
bool LineNumbers(const char* s, int want, long long* out) {
  int got = 0;
  for (;;) {
    while (*s == ' ' || *s == '\t' || *s == '\r') s++;
    if (!*s) break;
    if (got == want) return false;
    char* end = nullptr;
    errno = 0;
    long long v = strtoll(s, &end, 10);
    if (end == s || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    if (*end && *end != ' ' && *end != '\t' && *end != '\r') return false;
    out[got++] = v;
    s = end;
  }
  return got == want;
}

// A line as a report shows it: printable ASCII, at most 60 characters.
std::string ShownLine(const std::string& line) {
  std::string o;
  for (unsigned char c : line) {
    if (c == '\r') continue;
    if (o.size() == 60) {
      o += "...";
      break;
    }
    o += (c >= 32 && c < 127) ? (char)c : '?';
  }
  return o;
}

void ReadTextEvents(const std::string& d, std::vector<HostEvent>& evs,
                    std::vector<std::string>* faults) {
  std::istringstream in(d);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    no++;
    size_t i = line.find_first_not_of(" \t\r");
    if (i == std::string::npos || line[i] == '#') continue;
    char k = line[i];
    const char* rest = line.c_str() + i + 1;
    long long n[2] = {0, 0};
    HostEvent e{0, 0, 0, 0};
    const char* bad = nullptr;
    if (*rest && *rest != ' ' && *rest != '\t' && *rest != '\r') k = 0;
    switch (k) {
      case 'L': case 'U': case 'R':
        if (!LineNumbers(rest, 2, n)) {
          bad = "needs two numbers x y";
          break;
        }
        e.kind = k == 'L' ? HE_LDOWN : k == 'U' ? HE_LUP : HE_RDOWN;
        e.x = (int)n[0];
        e.y = (int)n[1];
        break;
      case 'K':
        if (!LineNumbers(rest, 1, n) || n[0] < 0 || n[0] > 255) {
          bad = "needs one key code from 0 to 255";
          break;
        }
        e.kind = HE_KEY;
        e.vk = (unsigned)n[0];
        break;
      case 'T': case 'E': case 'A':
        if (!LineNumbers(rest, 0, n)) {
          bad = "takes no numbers";
          break;
        }
        e.kind = k == 'T' ? HE_TIMER : k == 'E' ? HE_EXPOSE : HE_ABOUT;
        break;
      case 'S':
        if (!LineNumbers(rest, 2, n) || n[0] < 1 || n[1] < 1 || n[0] > kFbMaxSide ||
            n[1] > kFbMaxSide) {
          bad = "needs a width and a height from 1 to 16384";
          break;
        }
        e.kind = HE_RESIZE;
        e.x = (int)n[0];
        e.y = (int)n[1];
        break;
      default:
        bad = "is no event (L U R K T E S A or #)";
        break;
    }
    if (bad) {
      if (faults) {
        std::string what = k ? std::string(1, k) + " " + bad : std::string("it ") + bad;
        faults->push_back("line " + std::to_string(no) + ": " + what + ": " + ShownLine(line));
      }
      continue;
    }
    evs.push_back(e);
  }
}

// No window, however large or wherever the mouse is dragged, gives a point
// this far out.
const int32_t kPointFar = 1000000;

// 17-byte records: mouse kind, x, y, key flag (int32 each), key code (byte).
// A key record is a key event whatever its mouse kind; a record with mouse
// kind 1, 2 or 3 and no key flag is that mouse event. A record that is
// neither (a mouse kind or key flag no event has, or neither a mouse event
// nor a key), or whose point is farther than any window reaches, is skipped
// and told by its number, as a bad line of a text list is.
void ReadDemoEvents(const std::string& d, std::vector<HostEvent>& evs,
                    std::vector<std::string>* faults) {
  const unsigned char* b = (const unsigned char*)d.data();
  size_t no = 0;
  for (size_t off = 0; off + 17 <= d.size(); off += 17) {
    no++;
    int32_t ms = Le32(b + off), x = Le32(b + off + 4), y = Le32(b + off + 8);
    int32_t ks = Le32(b + off + 12);
    unsigned code = b[off + 16];
    const char* bad = nullptr;
    if (ks != 0 && ks != 1) bad = "key flag is neither 0 nor 1";
    else if (ms < 0 || ms > 3) bad = "mouse kind is not 0 to 3";
    else if (ms == 0 && ks == 0) bad = "is neither a mouse event nor a key";
    else if (x < -kPointFar || x > kPointFar || y < -kPointFar || y > kPointFar) bad = "point is out of reach";
    if (bad) {
      if (faults)
        faults->push_back("record " + std::to_string(no) + ": " + (bad[0] == 'i' ? "it " : "its ") + bad +
                          ": " + std::to_string(ms) + " " + std::to_string(x) + " " + std::to_string(y) +
                          " " + std::to_string(ks) + " " + std::to_string(code));
      continue;
    }
    if (ks == 1) evs.push_back({HE_KEY, x, y, code});
    else if (ms == 1) evs.push_back({HE_LDOWN, x, y, 0});
    else if (ms == 2) evs.push_back({HE_LUP, x, y, 0});
    else evs.push_back({HE_RDOWN, x, y, 0});
  }
}

}  // namespace headless

std::vector<HostEvent> ReadHostEvents(const std::string& path, std::vector<std::string>* faults) {
  using namespace headless;
  std::vector<HostEvent> evs;
  std::ifstream f(path, std::ios::binary);
  if (!f) return evs;
  std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (LooksLikeText(d)) {
    ReadTextEvents(d, evs, faults);
  } else {
    ReadDemoEvents(d, evs, faults);
    if (faults && d.size() % 17 != 0)
      faults->push_back("the last " + std::to_string(d.size() % 17) +
                        " bytes are not a whole 17-byte record");
  }
  return evs;
}

int LoadEventFile(const std::string& path, std::vector<HostEvent>& evs) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    fprintf(stderr, "vorn: cannot read event file %s\n", path.c_str());
    evs.clear();
    return 0;
  }
  std::vector<std::string> faults;
  evs = ReadHostEvents(path, &faults);
  // A file of garbage would bury the terminal: the first few are enough.
  const size_t kShown = 20;
  for (size_t i = 0; i < faults.size() && i < kShown; i++)
    fprintf(stderr, "vorn: %s %s\n", path.c_str(), faults[i].c_str());
  if (faults.size() > kShown) {
    const char* what = faults[kShown].compare(0, 7, "record ") == 0 ? "records" : "lines";
    fprintf(stderr, "vorn: %s: %zu more %s are not events\n", path.c_str(), faults.size() - kShown, what);
  }
  return faults.empty() ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The headless host.

int RunHeadless(CWinApp* app, const HostOptions& opt) {
  if (!app->View()) {
    fprintf(stderr, "vorn: no view to run\n");
    return 1;
  }
  ClearHostQuit();
  int rc = 0;
  std::vector<HostEvent> evs;
  if (!opt.eventFile.empty() && !LoadEventFile(opt.eventFile, evs)) rc = 1;
  if (!opt.frameDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(opt.frameDir, ec);
  }
  auto writeFrame = [&](int n, const Framebuffer& fb) {
    if (opt.frameDir.empty()) return;
    char name[32];
    snprintf(name, sizeof name, "frame-%04d.png", n);
    std::string path = (std::filesystem::path(opt.frameDir) / name).string();
    if (!WritePng(fb, path)) {
      fprintf(stderr, "vorn: cannot write %s\n", path.c_str());
      rc = 1;
    }
  };

  Framebuffer fb;
  fb.Resize(opt.width, opt.height);
  PaintOnce(app, fb);
  if (!opt.lastFrameOnly) writeFrame(0, fb);
  int done = 0;
  DriveHeadless(app, fb, evs, [&](int i, const Framebuffer& f) {
    done = i + 1;
    if (!opt.lastFrameOnly) writeFrame(i + 1, f);
  });
  if (opt.lastFrameOnly) writeFrame(done, fb);
  if (!opt.screenshot.empty() && !WritePng(fb, opt.screenshot)) {
    fprintf(stderr, "vorn: cannot write %s\n", opt.screenshot.c_str());
    rc = 1;
  }
  return rc;
}
