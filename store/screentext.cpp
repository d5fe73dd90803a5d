// Text drawn on the screen at the running cursor, the one pause, labelled
// numbers in the trace, and the reports of routines not built yet.
//
// These are what every room uses to say something, so they live here at the
// ground floor; the screen lends only the drawing itself. It puts its text
// drawer and its message-window writer into the two hooks below when the
// program starts. Until then (and in a program without the screen) a text is
// not drawn but the cursor still moves, and a message-window text goes to the
// trace only, so a report never needs the screen to exist.
//
// The cursor counts 10 pixels a character whatever the font draws; after a
// text that takes x to 300 or more the next text starts a new line 20 lower.
// y is never held: texts below the view are simply not seen.
#include <cstdio>
#include <set>
#include <string>
#include <cstring>

#include "platform/platform.h"
#include "store/store.h"

int TextCursorX = 10, TextCursorY = 0;

void (*ScreenTextHook)(int x, int y, const char* text, size_t n) = nullptr;
void (*MsgWinTextHook)(const char* text) = nullptr;
void (*DelayHook)(unsigned n) = nullptr;

namespace screentext {

// A pixel sum worked in 64 bits, held to the 32-bit range: a cursor put
// anywhere moves on without overflowing.
int SatPx(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int)v; }

void DrawAt(int x, int y, const char* text, size_t n) {
  if (ScreenTextHook && n > 0) ScreenTextHook(x, y, text, n);
}

}  // namespace screentext

void PrnText(const char* text) {
  using namespace screentext;
  if (!text) return;
  size_t n = strlen(text);
  DrawAt(TextCursorX, TextCursorY, text, n);
  TextCursorX = SatPx((int64_t)TextCursorX + 10 * (int64_t)n);
  if (TextCursorX >= 300) {
    TextCursorX = 0;
    TextCursorY = SatPx((int64_t)TextCursorY + 20);
  }
}

void SetPrnXY(int x, int y) {
  TextCursorX = x;
  TextCursorY = y;
}

void PrnTextXY(int x, int y, const char* text) {
  if (text) screentext::DrawAt(x, y, text, strlen(text));
}

void PrnLabelNum(const char* label, double v) {
  TraceNewLine();
  TraceNumber(label, v);
}

void ReportErrValue(const char* label, double v) {
  char buf[160];
  snprintf(buf, sizeof buf, " %s", label ? label : "");
  PrnText(buf);
  // The value as an integer, truncated; out-of-range values are held to the
  // ends rather than converted with undefined behaviour.
  long n = v != v ? 0 : v >= 9.2e18 ? (long)9.2e18 : v <= -9.2e18 ? (long)-9.2e18 : (long)v;
  snprintf(buf, sizeof buf, "%ld", n);
  PrnText(buf);
  snprintf(buf, sizeof buf, "%lf", v);
  PrnText(buf);
  PrnLabelNum(label ? label : "", v);
}

void ShowInMsgWin(const char* text) {
  if (!text) return;
  if (MsgWinTextHook) {
    MsgWinTextHook(text);
    return;
  }
  TraceNewLine();
  TraceStr(text);
}

// The turns are really spent (the counter is volatile); every thousand units
// the host shows the picture drawn so far and takes the window system's
// events into its queue, so the window does not look hung.
void Delay(unsigned n) {
  if (DelayHook) {
    DelayHook(n);
    return;
  }
  if (n > 1000000) n = 1000000;
  volatile unsigned turn = 0;
  for (unsigned i = 0; i < n; i++) {
    for (int k = 0; k < 10000; k++) turn = turn + 1;
    if (i % 1000 == 999) HostWait(0);
  }
}

void NotYetAvailable(const char* what, long n) {
  char buf[96];
  snprintf(buf, sizeof buf, "NotYetAvailable.%s=%ld ", what ? what : "", n);
  ShowInMsgWin(buf);
  PrnLabelNum(buf, (double)n);
}

namespace screentext {
// The reports made once so far, each as its kind and key.
std::set<std::string>& ReportsSaid() {
  static std::set<std::string> said;
  return said;
}
}  // namespace screentext

int SaidOnce(const char* kind, const char* key) {
  std::string k = kind ? kind : "";
  k += '\x1f';
  k += key ? key : "";
  return screentext::ReportsSaid().insert(std::move(k)).second ? 1 : 0;
}

int SaidOnceN(const char* kind, unsigned long key) { return SaidOnce(kind, std::to_string(key).c_str()); }

void ForgetSaidOnce(const char* kind) {
  using screentext::ReportsSaid;
  if (!kind) {
    ReportsSaid().clear();
    return;
  }
  const std::string prefix = std::string(kind) + '\x1f';
  auto it = ReportsSaid().lower_bound(prefix);
  while (it != ReportsSaid().end() && it->compare(0, prefix.size(), prefix) == 0) it = ReportsSaid().erase(it);
}

int NotYetAvailableOnce(const char* what) {
  if (!SaidOnce("NotYetAvailable", what)) return 0;
  char buf[96];
  snprintf(buf, sizeof buf, "NotYetAvailable.%s", what ? what : "");
  ErMsg(buf);
  return 0;
}

void TraceNotYetAvailable(const char* what, double n) {
  char buf[96];
  snprintf(buf, sizeof buf, "%s.NotYetAvailable", what ? what : "");
  TraceLabelNumber(buf, n);
}
