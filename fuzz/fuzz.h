// What every fuzz target shares: a working directory of its own, a view to
// draw into, the store and the engine put back to a fresh start by the
// system's own resets before each input, and the files an input becomes.
//
// libFuzzer calls LLVMFuzzerTestOneInput again and again in one process, so
// nothing of one input may reach the next: each target calls FreshStore or
// FreshEngine first. The working directory is a temporary folder made once
// and removed at exit; every file a target reads or writes lives there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/app.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace fz {

inline std::string& WorkDir() {
  static std::string dir;
  return dir;
}

inline void RemoveWorkDir() {
  std::error_code ec;
  if (!WorkDir().empty()) std::filesystem::remove_all(WorkDir(), ec);
}

// The temporary working directory, the drawing target and no pauses.
inline void Setup() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vorn-fuzz-XXXXXX").string();
  if (mkdtemp(tmpl.data()) && chdir(tmpl.c_str()) == 0) {
    WorkDir() = tmpl;
    atexit(RemoveWorkDir);
  }
  DelayHook = [](unsigned) {};
  gTextLogOn = false;
}

inline void WriteFile(const char* name, const uint8_t* p, size_t n) {
  FILE* f = fopen(name, "wb");
  if (!f) return;
  if (n) fwrite(p, 1, n, f);
  fclose(f);
}
inline void WriteFile(const char* name, const std::string& s) {
  WriteFile(name, (const uint8_t*)s.data(), s.size());
}

// A view of the window's default size for the store's reports and prints.
inline void FreshView() {
  static Framebuffer fb;
  static std::unique_ptr<CDC> dc;
  if (!dc) {
    fb.Resize(780, 570);
    dc = std::make_unique<CDC>(&fb);
  }
  ViewDC = dc.get();
  SetPrnXY(10, 0);
}

// The store as the start-up lays it out, with the interpreter's tables.
inline void FreshStore() {
  FreshView();
  ClearHashAr();
  ClearWordBuf();
  UL runs = InterpLayoutRuns;
  InitBase();
  if (InterpLayoutRuns == runs) {
    ResetInterpState();
    MakeProcessLists();
  }
  TraceOpen();
}

// The engine as before its first step: no window on the stack, no demo, the
// input modes at rest. A new application then starts from InitInstance.
inline void FreshEngine() {
  ResetEngineState();
  TraceOpen();
}

}  // namespace fz
