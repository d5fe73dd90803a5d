// The windowed host: one SDL2 window showing the framebuffer.
//
// The loop sleeps in SDL's event wait until an event or the next timer tick
// is due. Each input event becomes a host event and runs through the same
// dispatch as the headless host: its handler, then one repaint if the view is
// dirty, then the frame is shown. Window exposure shows the last frame again
// and runs no step; a resize gives the framebuffer its new size and the view
// draws its picture again at once, without a step. A long step may call HostWait,
// which shows the frame drawn so far and lets SDL gather the window system's
// events into its queue, where they wait until the step is over.
//
// Keys arrive as virtual-key codes. Keys with Alt held (without Ctrl), Alt
// itself and the F10 key are the window system's own keys and never reach the
// view; Alt+A opens the about box and Alt+F4 closes the window. A held key
// repeats its key-down events.
//
// A step that runs long (a TLan program that never ends) cannot be left by
// the loop; HostQuitRequested, polled by such code, looks into SDL's queue
// for the close button, Alt+F4 or a quit, and the loop ends as soon as the
// step is over.
//
// An event file may drive the window: its events are fed one at a time
// through SDL's queue and handled as live events are; the live timer waits
// until they are done. With a screenshot name, the frame after the last event
// is read back from the renderer, written as PNG, and the window closes.
#include "platform/platform.h"
#include "platform/host.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace platform_window {

SDL_Window* gWin = nullptr;
SDL_Renderer* gRen = nullptr;
SDL_Texture* gTex = nullptr;
int gTexW = 0, gTexH = 0;
Framebuffer* gWinFb = nullptr;
bool gScripted = false;  // an event file is driving the window

// Draws fb into the window; with out, the window's pixels are read back into
// it before they are shown. False when out could not be read.
bool Present(const Framebuffer& fb, Framebuffer* out = nullptr) {
  if (!gRen || fb.w <= 0 || fb.h <= 0) return false;
  if (!gTex || gTexW != fb.w || gTexH != fb.h) {
    if (gTex) SDL_DestroyTexture(gTex);
    gTex = SDL_CreateTexture(gRen, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, fb.w, fb.h);
    gTexW = gTex ? fb.w : 0;
    gTexH = gTex ? fb.h : 0;
    if (!gTex) return false;
  }
  SDL_UpdateTexture(gTex, nullptr, fb.px.data(), fb.w * 4);
  SDL_SetRenderDrawColor(gRen, 255, 255, 255, 255);
  SDL_RenderClear(gRen);
  SDL_RenderCopy(gRen, gTex, nullptr, nullptr);
  bool ok = true;
  if (out) {
    int w = 0, h = 0;
    ok = SDL_GetRendererOutputSize(gRen, &w, &h) == 0 && w > 0 && h > 0 && w <= kFbMaxSide &&
         h <= kFbMaxSide;
    if (ok) {
      out->Resize(w, h);
      ok = SDL_RenderReadPixels(gRen, nullptr, SDL_PIXELFORMAT_RGB888, out->px.data(), w * 4) == 0;
      if (ok)
        for (uint32_t& p : out->px) p &= 0xFFFFFF;
    }
  }
  SDL_RenderPresent(gRen);
  return ok;
}

// Alt+F4 (Alt without Ctrl) is the window system's key to close the window.
bool IsCloseKey(const SDL_KeyboardEvent& k) {
  return k.keysym.sym == SDLK_F4 && (k.keysym.mod & KMOD_ALT) && !(k.keysym.mod & KMOD_CTRL);
}

// The host event of an SDL input event; kind 0 when it has none for the view.
HostEvent HostEventOf(const SDL_Event& e, bool* quit) {
  HostEvent h{0, 0, 0, 0};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) h = {HE_LDOWN, e.button.x, e.button.y, 0};
      else if (e.button.button == SDL_BUTTON_RIGHT) h = {HE_RDOWN, e.button.x, e.button.y, 0};
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) h = {HE_LUP, e.button.x, e.button.y, 0};
      break;
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      if (k == SDLK_LALT || k == SDLK_RALT || k == SDLK_F10) break;
      // Alt with Ctrl is how some keyboards type characters, not a system key.
      if ((e.key.keysym.mod & KMOD_ALT) && !(e.key.keysym.mod & KMOD_CTRL)) {
        if (k == SDLK_a && !e.key.repeat) h.kind = HE_ABOUT;
        else if (IsCloseKey(e.key)) *quit = true;
        break;
      }
      unsigned vk = VkOfSdlKey(k);
      if (vk) h = {HE_KEY, 0, 0, vk};
      break;
    }
    default:
      break;
  }
  return h;
}

bool gQuitSeen = false;
Uint64 gLastQuitPoll = 0;

// A quit among the window system's queued events (all left in the queue).
bool QuitQueued() {
  SDL_PumpEvents();
  if (SDL_HasEvent(SDL_QUIT)) return true;
  static SDL_Event seen[256];
  int n = SDL_PeepEvents(seen, 256, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < n; i++)
    if (seen[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
  n = SDL_PeepEvents(seen, 256, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
  for (int i = 0; i < n; i++)
    if (IsCloseKey(seen[i].key)) return true;
  return false;
}

void CloseWindow() {
  if (gTex) SDL_DestroyTexture(gTex);
  if (gRen) SDL_DestroyRenderer(gRen);
  if (gWin) SDL_DestroyWindow(gWin);
  gTex = nullptr;
  gRen = nullptr;
  gWin = nullptr;
  gTexW = gTexH = 0;
  gWinFb = nullptr;
  gScripted = false;
  SDL_Quit();
}

}  // namespace platform_window

int RunWindow(CWinApp* app, const HostOptions& opt) {
  using namespace platform_window;
  CView* v = app->View();
  if (!v) {
    fprintf(stderr, "vorn: no view to run\n");
    return 1;
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "vorn: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  std::string title = app->docTemplate ? Cp932ToUtf8(app->docTemplate->title.c_str()) : "";
  if (title.empty()) title = "vorn";
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (app->Frame() && (app->Frame()->cs.dwExStyle & WS_EX_TOPMOST)) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  int w = std::clamp(opt.width, 1, kFbMaxSide), h = std::clamp(opt.height, 1, kFbMaxSide);
  gWin = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, flags);
  if (gWin) {
    gRen = SDL_CreateRenderer(gWin, -1, 0);
    if (!gRen) gRen = SDL_CreateRenderer(gWin, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!gWin || !gRen) {
    fprintf(stderr, "vorn: cannot open a window: %s\n", SDL_GetError());
    CloseWindow();
    return 1;
  }
  SDL_StopTextInput();
  ClearHostQuit();
  const Uint32 kScriptEvent = SDL_RegisterEvents(1);

  Framebuffer fb;
  SDL_GetWindowSize(gWin, &w, &h);
  fb.Resize(w, h);
  gWinFb = &fb;

  int rc = 0;
  std::vector<HostEvent> evs;
  bool script = !opt.eventFile.empty() || !opt.screenshot.empty();
  if (!opt.eventFile.empty() && !LoadEventFile(opt.eventFile, evs)) rc = 1;
  gScripted = script;
  auto pushScript = [&](size_t i) {
    SDL_Event s{};
    s.type = kScriptEvent;
    s.user.code = (Sint32)std::min<size_t>(i, INT_MAX);
    SDL_PushEvent(&s);
  };

  // The first paint of the window.
  RepaintView(app, fb);
  Present(fb);
  if (script) pushScript(0);

  bool quit = false;
  bool timerOn = false;
  Uint64 nextTick = 0;
  // A quit seen inside a step ends the loop before any other event runs.
  while (!quit && !gQuitSeen) {
    if (!timerOn && !gScripted && v->timerMs > 0) {
      timerOn = true;
      nextTick = SDL_GetTicks64() + v->timerMs;
    }
    SDL_Event e;
    if (!SDL_PollEvent(&e)) {
      // Nothing queued: a due tick runs now, else sleep until an event or it.
      bool got;
      if (timerOn) {
        Uint64 now = SDL_GetTicks64();
        if (now >= nextTick) {
          nextTick += v->timerMs ? v->timerMs : 1000;
          if (nextTick <= now) nextTick = now + (v->timerMs ? v->timerMs : 1000);
          if (DispatchHostEvent(app, fb, {HE_TIMER, 0, 0, 0})) Present(fb);
          continue;
        }
        got = SDL_WaitEventTimeout(&e, (int)std::min<Uint64>(nextTick - now, INT_MAX)) != 0;
      } else {
        got = SDL_WaitEvent(&e) != 0;
        if (!got) {
          fprintf(stderr, "vorn: the window's events stopped: %s\n", SDL_GetError());
          rc = 1;
          break;
        }
      }
      if (!got) continue;
    }

    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (e.window.data1 != fb.w || e.window.data2 != fb.h)
          ResizeAndRepaint(app, fb, e.window.data1, e.window.data2);
        Present(fb);
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Present(fb);
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        break;
      }
      continue;
    }
    if (e.type == kScriptEvent) {
      size_t i = (size_t)e.user.code;
      if (i < evs.size()) {
        const HostEvent& ev = evs[i];
        if (ev.kind == HE_RESIZE) SDL_SetWindowSize(gWin, ev.x, ev.y);
        DispatchHostEvent(app, fb, ev);
        Present(fb);
        pushScript(i + 1);
        continue;
      }
      gScripted = false;
      if (!opt.screenshot.empty()) {
        Framebuffer shot;
        if (!Present(fb, &shot)) {
          fprintf(stderr, "vorn: the window's pixels cannot be read back; writing the frame drawn\n");
          shot = fb;
        }
        if (!WritePng(shot, opt.screenshot)) {
          fprintf(stderr, "vorn: cannot write %s\n", opt.screenshot.c_str());
          rc = 1;
        }
        break;
      }
      continue;
    }
    HostEvent h = HostEventOf(e, &quit);
    if (h.kind) {
      DispatchHostEvent(app, fb, h);
      Present(fb);
    }
  }
  CloseWindow();
  return rc;
}

void HostWait(int ms) {
  using namespace platform_window;
  if (!gWin) return;
  const Framebuffer* fb = gPaintFb ? gPaintFb : gWinFb;
  if (fb) Present(*fb);
  SDL_PumpEvents();
  if (ms > 0) SDL_Delay((Uint32)ms);
}

bool (*QuitPollHook)() = nullptr;

bool HostQuitRequested() {
  using namespace platform_window;
  if (gQuitSeen) return true;
  if (QuitPollHook && QuitPollHook()) gQuitSeen = true;
  if (!gQuitSeen && gWin) {
    // Taking in the window system's events costs microseconds; a person
    // closing a window does not notice 20 ms.
    Uint64 now = SDL_GetTicks64();
    if (now - gLastQuitPoll >= 20) {
      gLastQuitPoll = now;
      gQuitSeen = QuitQueued();
    }
  }
  return gQuitSeen;
}

bool HostQuitSeen() { return platform_window::gQuitSeen; }

void ClearHostQuit() {
  using namespace platform_window;
  gQuitSeen = false;
  gLastQuitPoll = 0;
}

void ShowAboutBox(const char* text) {
  using namespace platform_window;
  std::string msg = Cp932ToUtf8(text ? text : "");
  if (gWin && !gScripted) {
    SDL_MessageBoxButtonData ok = {
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"};
    SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, gWin, "About vorn", msg.c_str(), 1, &ok,
                              nullptr};
    int id = 0;
    if (SDL_ShowMessageBox(&box, &id) == 0) return;
  }
  printf("%s\n", msg.c_str());
  fflush(stdout);
}

unsigned VkOfSdlKey(int k) {
  if (k >= SDLK_a && k <= SDLK_z) return 65 + (unsigned)(k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return 48 + (unsigned)(k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (unsigned)(k - SDLK_F1);
  switch (k) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL: case SDLK_RCTRL: return 17;
    case SDLK_LALT: case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_0: return 96;
    case SDLK_KP_1: return 97;
    case SDLK_KP_2: return 98;
    case SDLK_KP_3: return 99;
    case SDLK_KP_4: return 100;
    case SDLK_KP_5: return 101;
    case SDLK_KP_6: return 102;
    case SDLK_KP_7: return 103;
    case SDLK_KP_8: return 104;
    case SDLK_KP_9: return 105;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return 0;
  }
}
