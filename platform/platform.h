// The platform under the engine: a small application framework and a software
// device context, standing where a desktop framework and its drawing context
// would stand.
//
// The device context draws into an RGB framebuffer (0x00RRGGBB per pixel).
// Coordinates are 32-bit client pixels; anything outside the framebuffer is
// clipped away, whatever the value. Text is code page 932 bytes, drawn
// top-left placed in black on an opaque white cell of 8 x 16 (half-width) or
// 16 x 16 (full-width) pixels.
//
// The framework has the shape the shell expects: an application with one
// single-document template (frame, document, view), a view whose input
// handlers store the event and invalidate, and a repaint that hands a device
// context to the view's OnDraw. The same framework runs in an SDL2 window or
// headless, with events from a file and frames written as PNG.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef uint32_t COLORREF;
inline constexpr COLORREF RGB(int r, int g, int b) {
  return ((COLORREF)(r & 255) << 16) | ((COLORREF)(g & 255) << 8) | (COLORREF)(b & 255);
}
inline int GetRValue(COLORREF c) { return (c >> 16) & 255; }
inline int GetGValue(COLORREF c) { return (c >> 8) & 255; }
inline int GetBValue(COLORREF c) { return c & 255; }

struct CPoint { int x = 0, y = 0; };
struct CRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// A solid pen of width 1, or a solid brush.
class CPen {
 public:
  CPen() = default;
  explicit CPen(COLORREF c) : col(c), made(true) {}
  void CreatePen(COLORREF c) { col = c; made = true; }
  void DeleteObject() { made = false; }
  COLORREF col = 0;
  bool made = false;
};
class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF c) : col(c), made(true) {}
  void CreateSolidBrush(COLORREF c) { col = c; made = true; }
  void DeleteObject() { made = false; }
  COLORREF col = 0;
  bool made = false;
};

// The pixels a device context draws into.
inline constexpr int kFbMaxSide = 16384;
struct Framebuffer {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // row-major, w * h
  // New size (each side held to 0..kFbMaxSide), every pixel set to fill.
  void Resize(int nw, int nh, COLORREF fill = RGB(255, 255, 255));
  COLORREF At(int x, int y) const;  // 0 outside
};

// One text draw, as the test log keeps it.
struct TextDraw {
  int x, y;
  std::string bytes;
};

class CDC {
 public:
  // A context over a framebuffer it does not own. A fresh context has its own
  // stock pen (black) and stock brush (white) selected, and position (0, 0).
  explicit CDC(Framebuffer* fb);
  virtual ~CDC() = default;
  // The selected pen and brush may be the context's own stock objects, so a
  // context is never copied.
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Text of n bytes (n < 0: up to the 0 byte) with its left top at (x, y).
  void TextOut(int x, int y, const char* s, int n = -1);
  // Pixel width of a text as TextOut draws it.
  static int TextWidth(const char* s, int n = -1);

  void MoveTo(int x, int y);
  // Line from the current position to (x, y) in the selected pen; the end
  // pixel is not drawn. (x, y) becomes the current position.
  void LineTo(int x, int y);
  // Outline in the pen, fill in the brush; covers left..right-1, top..bottom-1.
  void Rectangle(int left, int top, int right, int bottom);
  void FillSolidRect(int left, int top, int right, int bottom, COLORREF c);
  void SetPixel(int x, int y, COLORREF c);
  COLORREF GetPixel(int x, int y) const;

  // Selection returns the object that was selected before; selecting nullptr
  // changes nothing and returns nullptr.
  CPen* SelectObject(CPen* p);
  CBrush* SelectObject(CBrush* b);
  CPen* CurrentPen() const { return pen_; }
  CBrush* CurrentBrush() const { return brush_; }
  CPoint GetCurrentPosition() const { return pos_; }

  // Copies w x h pixels of another context's framebuffer to (x, y).
  void BitBlt(int x, int y, int w, int h, const CDC& src, int sx, int sy);

  Framebuffer* Target() const { return fb_; }

 private:
  void Plot(int x, int y, COLORREF c);
  Framebuffer* fb_;
  CPen stockPen_{RGB(0, 0, 0)};
  CBrush stockBrush_{RGB(255, 255, 255)};
  CPen* pen_;
  CBrush* brush_;
  CPoint pos_;
};

// A memory bitmap with its own context; its pixels are black at first, as a
// new bitmap's are.
class CMemoryDC : public CDC {
 public:
  CMemoryDC(int w, int h);
  Framebuffer bits;
};

// The test log of text draws: while on, every TextOut appends to it.
extern bool gTextLogOn;
extern std::vector<TextDraw> gTextLog;

// Code page 932 text.
// Decodes one character at s (up to n bytes left): its Unicode code point or 0
// for a blank cell, the number of bytes it takes, and whether it is full-width.
struct Cp932Char { uint32_t cp; int len; bool wide; };
Cp932Char DecodeCp932(const unsigned char* s, int n);
// UTF-8 of a code page 932 text (for titles and messages of the host).
std::string Cp932ToUtf8(const char* s, int n = -1);
// Code page 932 bytes of a UTF-8 text ("" when it does not convert).
std::string Utf8ToCp932(const std::string& u);
// Draws text with the font file at path from now on (nullptr: the installed
// unifont). A font that cannot be loaded draws blank cells.
void SetTextFont(const char* path);

// PNG files of a framebuffer. 1 written, 0 not.
int WritePng(const Framebuffer& fb, const std::string& path);
int ReadPng(Framebuffer& fb, const std::string& path);

// ---------------------------------------------------------------------------
// The framework.

class CDocument;
class CView;

class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;
};

struct CREATESTRUCT {
  int cx = 0, cy = 0;
  uint32_t dwExStyle = 0;
};
inline constexpr uint32_t WS_EX_TOPMOST = 8;

class CFrameWnd : public CCmdTarget {
 public:
  virtual bool PreCreateWindow(CREATESTRUCT& cs) { (void)cs; return true; }
  CREATESTRUCT cs;
};

class CDocument : public CCmdTarget {
 public:
  virtual bool OnNewDocument() { return true; }
  virtual void Serialize(bool storing) { (void)storing; }
  // Makes every view repaint at the next chance (the whole client area).
  void UpdateAllViews(CView* sender, long hint = 0);
  std::vector<CView*> views;
};

class CView : public CCmdTarget {
 public:
  virtual ~CView() = default;
  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnLButtonDown(unsigned flags, CPoint p) { (void)flags; (void)p; }
  virtual void OnLButtonUp(unsigned flags, CPoint p) { (void)flags; (void)p; }
  virtual void OnRButtonDown(unsigned flags, CPoint p) { (void)flags; (void)p; }
  virtual void OnKeyDown(unsigned vk, unsigned rep, unsigned flags) { (void)vk; (void)rep; (void)flags; }
  virtual int OnCreate() { return 0; }
  virtual void OnTimer(unsigned id) { (void)id; }
  // The client area took a new size: the view draws its picture again into
  // dc (the whole area) without handling an event.
  virtual void OnSize(CDC* dc) { (void)dc; }
  CDocument* GetDocument() const { return doc; }
  void GetClientRect(CRect* r) const;
  void Invalidate() { dirty = true; }
  // Starts a periodic timer; the host calls OnTimer(id) every ms milliseconds.
  void SetTimer(unsigned id, unsigned ms);

  CDocument* doc = nullptr;
  bool dirty = false;
  int clientW = 0, clientH = 0;
  unsigned timerId = 0, timerMs = 0;
};

// A single-document template: how to make the frame, document and view.
struct CSingleDocTemplate {
  int resourceId = 0;
  std::function<CDocument*()> newDoc;
  std::function<CFrameWnd*()> newFrame;
  std::function<CView*()> newView;
  std::string title;  // window title
};

// Where the host's events come from and where its frames go.
// Headless: the first paint is frame 0 and the frame after event i is frame
// i + 1; with lastFrameOnly only the final frame is written, under its own
// number. Windowed with an event file: the events are fed one at a time
// through the window's own loop, as live events are, and the live timer
// waits until they are done. A screenshot is taken after the last event in
// both modes (windowed: read back from the window, then the window closes).
// Run returns 1 when the window cannot be opened, a file cannot be read or
// written, or the event file has lines that are not events (the others run).
struct HostOptions {
  bool headless = false;
  std::string eventFile;   // a demo-format file or a text list of events
  std::string frameDir;    // headless: frames as frame-NNNN.png ("" writes none)
  bool lastFrameOnly = false;
  std::string screenshot;  // the frame after the last event as PNG
  int width = 780, height = 570;  // client area
};

class CWinApp : public CCmdTarget {
 public:
  CWinApp();
  virtual ~CWinApp();
  virtual bool InitInstance() = 0;
  virtual void OnAppAbout() {}
  virtual void OnFileNew() {}
  virtual void OnFileOpen() {}

  void LoadStdProfileSettings(int mru) { mruSize = mru; }
  void AddDocTemplate(CSingleDocTemplate* t) { docTemplate.reset(t); }
  // Creates the frame, the document and the view of the template; false when
  // the frame or the document refuses.
  bool ProcessShellCommand();
  // Runs the event loop until the window is closed or the events end; returns
  // the exit code.
  int Run(const HostOptions& opt);

  // The one view (nullptr before ProcessShellCommand).
  CView* View() const { return view.get(); }
  CDocument* Document() const { return doc.get(); }
  CFrameWnd* Frame() const { return frame.get(); }

  int mruSize = 0;
  std::unique_ptr<CSingleDocTemplate> docTemplate;
  std::unique_ptr<CFrameWnd> frame;
  std::unique_ptr<CDocument> doc;
  std::unique_ptr<CView> view;
};

// The running application (one per process).
CWinApp* AfxGetApp();

// The about box: a modal box with the text and an OK button (windowed), or a
// line on standard output (headless, or while an event file drives the
// window, so that a scripted run never waits for a click).
void ShowAboutBox(const char* text);

// Called from inside a long step (a pause of the engine): shows what has been
// drawn so far and takes the window system's events into the host's queue
// without handling them, for about ms milliseconds. Headless: returns at once.
void HostWait(int ms);

// A request to end the program that comes while a step runs. The window's
// close button, Alt+F4 and the window system's quit are queued events, which
// the host takes only between steps, so code that may run long (the TLan
// interpreter) asks HostQuitRequested() now and then. It takes in the window
// system's events at most every 20 ms and looks for a quit among them,
// leaving them queued. Once seen, a request stays: every later call answers
// true, and the host ends after the step in progress without running further
// events. Headless, only QuitPollHook can request it (tests inject a quit
// there; asked at every call, a true answer is the request).
bool HostQuitRequested();
// The request as seen so far, without looking for a new one.
bool HostQuitSeen();
// Forgets a request seen; each run of a host starts without one.
void ClearHostQuit();
extern bool (*QuitPollHook)();

// Events for the host and for tests.
enum HostEventKind { HE_LDOWN = 1, HE_LUP = 2, HE_RDOWN = 3, HE_KEY = 4, HE_TIMER = 5,
                     HE_EXPOSE = 6, HE_ABOUT = 7, HE_RESIZE = 8 };
struct HostEvent {
  int kind;
  int x, y;      // mouse point, or new size for HE_RESIZE
  unsigned vk;   // virtual-key code for HE_KEY
};
// Reads a headless event file: 17-byte demo records (mouse kind, x, y, key
// flag, key code) or a text list, one event a line: "L x y", "U x y", "R x y",
// "K code", "T" (timer tick), "E" (expose), "A" (about), "S w h" (resize),
// "#" comment. A line that is not an event is skipped and, with faults, told
// there as "line N: what is wrong: the line"; so is a record that holds a
// mouse kind, key flag or point no event has ("record N: what is wrong: its
// five fields"), and a partial record at the end is dropped and told too.
std::vector<HostEvent> ReadHostEvents(const std::string& path,
                                      std::vector<std::string>* faults = nullptr);
// Runs the events through the application's view as the window would: each
// input event calls its handler; a dirty view repaints once into fb. A timer
// tick calls OnTimer (when a timer is set) and paints nothing; an expose
// paints nothing new; a resize gives fb its new size (the pixels that fit are
// kept), which the view's client size takes at its next repaint; an about
// event calls the application's OnAppAbout.
// after(i, fb) is called after every event i, after its repaint if any.
// Once a quit has been requested no further event runs.
void DriveHeadless(CWinApp* app, Framebuffer& fb, const std::vector<HostEvent>& evs,
                   const std::function<void(int, const Framebuffer&)>& after = {});
// Repaints the view into fb once (as the first paint of the window).
// Every repaint erases the client area to white before OnDraw, as a window
// with a white background does; an empty fb first gets the default size of
// HostOptions (780 x 570). An invalidation made during OnDraw is dropped.
void PaintOnce(CWinApp* app, Framebuffer& fb);

// Virtual-key code of an SDL key (0 when it has none). In the window, keys
// pressed with Alt, Alt itself and F10 are the window system's keys and do not
// reach the view; Alt+A opens the about box (OnAppAbout), Alt+F4 closes.
unsigned VkOfSdlKey(int sdlKey);
