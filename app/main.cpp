// vorn: a world of blocks and a jointed robot, driven by menus, keys, mouse
// picks and sentences, with the TLan system underneath.
//
// The program reads and writes all its files in one working directory: the
// one named by --home, else by VORN_HOME, else the directory it was started
// in. File names given on the command line are taken from where the program
// was started, before it moves into its working directory.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "translator/translator.h"

namespace app_main {

namespace fs = std::filesystem;

const char kUsage[] =
    "usage: vorn [--home DIR] [--events FILE [--screenshot OUT.png]]\n"
    "       vorn --headless [--home DIR] [--events FILE] [--frames DIR] [--last]\n"
    "                       [--screenshot OUT.png]\n"
    "       vorn --pending | --help\n"
    "\n"
    "  --home DIR         work in DIR, which holds the control file \"JCntrlMaiin.txt\"\n"
    "                     and the TLan sources (a copy of data/); without it the\n"
    "                     directory named by VORN_HOME, else the current directory\n"
    "  --headless         no window: the events of FILE run, frames are written\n"
    "  --events FILE      events to run: a demonstration file (17-byte records) or\n"
    "                     a text list, one a line: L x y, U x y, R x y (left down,\n"
    "                     left up, right down), K code (a key by its virtual-key\n"
    "                     code), T (timer tick), E (uncovered), S w h (resized),\n"
    "                     A (about), # a comment\n"
    "  --frames DIR       headless: each frame as DIR/frame-NNNN.png\n"
    "  --last             headless: only the last frame\n"
    "  --screenshot OUT   the frame after the last event as a PNG file\n"
    "  --pending          how many compiled words are not built yet\n"
    "  --help             this text\n";

// A name given on the command line, as seen from the starting directory.
std::string FromStart(const std::string& name) {
  if (name.empty()) return name;
  std::error_code ec;
  fs::path p = fs::absolute(name, ec);
  return ec ? name : p.string();
}

// Moves into the working directory and says where that is when it holds no
// TLan sources (the program would then start with nothing to read). 0 when
// the directory cannot be entered.
int EnterHome(const std::string& home) {
  if (!home.empty() && chdir(home.c_str()) != 0) {
    fprintf(stderr, "vorn: cannot work in %s: %s\n", home.c_str(), strerror(errno));
    return 0;
  }
  std::error_code ec;
  if (!fs::exists("tlaninA.txt", ec)) {
    fs::path here = fs::current_path(ec);
    fprintf(stderr,
            "vorn: working in %s, which holds no TLan sources (tlaninA.txt); "
            "name a copy of data/ with --home DIR or VORN_HOME\n",
            here.string().c_str());
  }
  return 1;
}

}  // namespace app_main

int main(int argc, char** argv) {
  using namespace app_main;
  HostOptions opt;
  std::string home;
  bool homeGiven = false, pending = false;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    bool ok = true;
    auto next = [&](std::string& into) {
      if (i + 1 < argc) into = argv[++i];
      else ok = false;
    };
    if (a == "--help" || a == "-h") {
      fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--headless") opt.headless = true;
    else if (a == "--events") next(opt.eventFile);
    else if (a == "--frames") next(opt.frameDir);
    else if (a == "--last") opt.lastFrameOnly = true;
    else if (a == "--screenshot") next(opt.screenshot);
    else if (a == "--home") {
      next(home);
      homeGiven = true;
    } else if (a == "--pending") pending = true;
    else {
      fprintf(stderr, "vorn: unknown argument %s (vorn --help lists them)\n", argv[i]);
      return 2;
    }
    if (!ok || (homeGiven && a == "--home" && home.empty())) {
      fprintf(stderr, "vorn: %s needs a value (vorn --help lists the arguments)\n", a.c_str());
      return 2;
    }
  }
  if (pending) {
    PrintPendingWords();
    return 0;
  }
  if (!homeGiven) {
    const char* env = getenv("VORN_HOME");
    if (env && *env) home = env;
  }
  opt.eventFile = FromStart(opt.eventFile);
  opt.frameDir = FromStart(opt.frameDir);
  opt.screenshot = FromStart(opt.screenshot);
  if (!EnterHome(home)) return 1;
  CVornApp app;
  if (!app.InitInstance()) return 1;
  return app.Run(opt);
}
