// Lua 5.4 as the anchor of the interpreter and translator benchmarks: a
// program body run ten times by `lua5.4`, its best time read back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Lua's best time of ten runs of the program body, in seconds; 0 when
// lua5.4 is not there.
inline double LuaSeconds(const char* body) {
  std::string path = (std::filesystem::temp_directory_path() / "vorn-bench.lua").string();
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return 0;
  fprintf(f,
          "local best = 1e9\n"
          "for k = 1, 10 do\n"
          "  local t0 = os.clock()\n"
          "  %s\n"
          "  local t = os.clock() - t0\n"
          "  if t < best then best = t end\n"
          "end\n"
          "print(string.format('%%.9f', best))\n",
          body);
  fclose(f);
  std::string cmd = "lua5.4 " + path + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return 0;
  char buf[64] = {0};
  double t = 0;
  if (fgets(buf, sizeof buf, p)) t = atof(buf);
  pclose(p);
  std::remove(path.c_str());
  return t;
}
