// The control and demonstration files: the first byte gives the length of
// the control file "JCntrlMaiin.txt" (0 to 7 bytes, taken from the input
// after it), the rest is the demonstration file "JDemo.b". The engine then
// starts as the window starts it and gets a few Enter keys and clicks, so a
// playback, a recording or the first-screen demonstration runs as the
// control file asks. A recording leaves whole records behind it: a
// "JDemo.b" that the run wrote to is a whole number of records long.
#include <cstdlib>
#include <filesystem>

#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  size_t n = data[0] % 8;
  if (n > size - 1) n = size - 1;
  fz::WriteFile("JCntrlMaiin.txt", data + 1, n);
  fz::WriteFile("JDemo.b", data + 1 + n, size - 1 - n);
  fz::FreshEngine();
  CVornApp app;
  if (!app.InitInstance()) return 0;
  Framebuffer fb;
  PaintOnce(&app, fb);
  const std::vector<HostEvent> evs = {{HE_KEY, 0, 0, 13}, {HE_LDOWN, 20, 30, 0}, {HE_LUP, 20, 30, 0},
                                      {HE_KEY, 0, 0, 13}, {HE_KEY, 0, 0, 65},    {HE_KEY, 0, 0, 13}};
  DriveHeadless(&app, fb, evs);
  ViewDC = nullptr;
  std::error_code ec;
  uintmax_t left = std::filesystem::file_size("JDemo.b", ec);
  if (!ec && left != size - 1 - n && left % 17 != 0) abort();
  return 0;
}
