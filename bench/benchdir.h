// The working directory of a benchmark program: a fresh directory in the
// system's temporary directory, entered at the first call and removed with
// everything in it when the program ends (the working directory goes back to
// where the program started first, so nothing is left open inside it).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

class BenchDir {
 public:
  explicit BenchDir(const char* prefix) {
    std::error_code ec;
    start_ = std::filesystem::current_path(ec);
    std::string tmpl = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "-XXXXXX")).string();
    if (char* d = mkdtemp(tmpl.data())) {
      dir_ = d;
      std::filesystem::current_path(dir_, ec);
    }
  }
  ~BenchDir() {
    if (dir_.empty()) return;
    std::error_code ec;
    std::filesystem::current_path(start_, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;

 private:
  std::filesystem::path start_, dir_;
};

// Works in the program's benchmark directory from now on (made at the first
// call, removed at exit).
inline void EnterBenchDir(const char* prefix) { static BenchDir dir(prefix); }
