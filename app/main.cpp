// vorn: a world of blocks and a jointed robot, driven by menus, keys, mouse
// picks and sentences, with the TLan system underneath.
//
//   vorn                      the window
//   vorn --headless [--events FILE] [--frames DIR] [--last]
//                             no window: events from FILE (demo records or a
//                             text list), frames written as PNG into DIR
//   vorn --events FILE --screenshot OUT.png
//                             the window, fed FILE's events, then OUT.png
//   vorn --pending            prints how many compiled words are not built yet,
//                             per section and in total
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app.h"
#include "compiled/compiled.h"

int main(int argc, char** argv) {
  HostOptions opt;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto next = [&](std::string& into) {
      if (i + 1 < argc) into = argv[++i];
    };
    if (a == "--headless") opt.headless = true;
    else if (a == "--events") next(opt.eventFile);
    else if (a == "--frames") next(opt.frameDir);
    else if (a == "--last") opt.lastFrameOnly = true;
    else if (a == "--screenshot") next(opt.screenshot);
    else if (a == "--pending") {
      PrintPendingWords();
      return 0;
    }
    else {
      fprintf(stderr, "vorn: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  CVornApp app;
  if (!app.InitInstance()) return 1;
  return app.Run(opt);
}
