// The event dispatcher: the engine starts as the window starts it, then
// every four bytes of the input are one event through the view. Byte 0
// gives the kind (its low three bits: left down, left up, right down, key,
// timer, expose, key, resize) and two flags (bit 6 mirrors x, bit 5 moves
// the point far out of the view); bytes 1 and 2 give x and y over the client
// area (a resize: the new size), byte 3 the key code.
#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  fz::WriteFile("JCntrlMaiin.txt", "0000");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
