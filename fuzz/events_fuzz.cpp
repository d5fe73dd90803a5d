// The event dispatcher: the engine starts as the window starts it, then
// every four bytes of the input are one event through the view. Byte 0
// gives the kind (its low three bits: left down, left up, right down, key,
// timer, expose, key, resize) and two flags (bit 6 mirrors x, bit 5 moves
// the point far out of the view); bytes 1 and 2 give x and y over the client
// area (a resize: the new size), byte 3 the key code.
//
// The same bytes are also read as an event file given with --events. As a
// demonstration file (they hold a 0 byte) every whole record is either an
// event a window can give or a report, and a cut last record is told.
#include <cstdlib>
#include <cstring>

#include "fuzz.h"

namespace events_fuzz {

void CheckEventFile(const uint8_t* data, size_t size) {
  fz::WriteFile("ev.b", data, size);
  std::vector<std::string> faults;
  std::vector<HostEvent> evs = ReadHostEvents("ev.b", &faults);
  if (size == 0 || !memchr(data, 0, size)) return;
  size_t records = 0, cut = 0;
  for (const std::string& f : faults) {
    if (f.compare(0, 7, "record ") == 0) records++;
    else cut++;
  }
  if (evs.size() + records != size / 17 || cut != (size % 17 != 0 ? 1u : 0u)) abort();
  for (const HostEvent& e : evs) {
    if (e.kind != HE_LDOWN && e.kind != HE_LUP && e.kind != HE_RDOWN && e.kind != HE_KEY) abort();
    if (e.x < -1000000 || e.x > 1000000 || e.y < -1000000 || e.y > 1000000) abort();
  }
}

}  // namespace events_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  fz::WriteFile("JCntrlMaiin.txt", "0000");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  events_fuzz::CheckEventFile(data, size);
  static const int kKind[8] = {HE_LDOWN, HE_LUP, HE_RDOWN, HE_KEY, HE_TIMER, HE_EXPOSE, HE_KEY, HE_RESIZE};
  std::vector<HostEvent> evs;
  for (size_t i = 0; i + 4 <= size && evs.size() < 256; i += 4) {
    const uint8_t* p = data + i;
    HostEvent e{kKind[p[0] & 7], p[1] * 3, p[2] * 9 / 4, p[3]};
    if (e.kind == HE_RESIZE) {
      e.x = p[1] * 4;
      e.y = p[2] * 4;
    } else {
      if (p[0] & 0x40) e.x = -e.x;
      if (p[0] & 0x20) e.x += 40000, e.y -= 40000;
    }
    evs.push_back(e);
  }
  fz::FreshEngine();
  CVornApp app;
  if (!app.InitInstance()) return 0;
  Framebuffer fb;
  PaintOnce(&app, fb);
  DriveHeadless(&app, fb, evs);
  ViewDC = nullptr;
  return 0;
}
