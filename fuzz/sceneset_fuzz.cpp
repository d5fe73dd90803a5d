// The scene snapshot as one set of six files with its seal "GeoSet.b". A
// scene is saved (when the flag byte's bit 0 is set), another scene is saved
// over it and stopped after the step that the first two bytes name (0: not
// stopped), as if the program were killed there; the input then patches what
// lies in the working directory: the six files, the seal, the written files
// beside them (".tmp"), the kept ones (".old") and the pending seal. Each
// patch is a file byte (modulo 20), a 32-bit offset (modulo the file's size),
// a length byte and that many bytes; the length byte 255 cuts the file at the
// offset, 254 removes it. The scene is then loaded twice.
//
// Without a patch the load must give exactly one of the two scenes (or, when
// there was none before and the new one was not committed, nothing), and the
// second load the same: anything else is a fault and stops the run.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz.h"
#include "geometry/geometry.h"
#include "robot/robot.h"
#include "store/setcommit.h"

namespace sceneset_fuzz {

const char* const kSet[7] = {"GeoLG.b", "GeoDB.b", "GeoSH.b", "GeoCH.b", "GeoUL.b", "GeoHdr.b", "GeoSet.b"};

// 0 to 6 the set and its seal, 7 to 13 the written files and the pending
// seal, 14 to 19 the kept files.
std::string Name(int i) {
  if (i < 7) return kSet[i];
  if (i < 14) return std::string(kSet[i - 7]) + ".tmp";
  return std::string(kSet[i - 14]) + ".old";
}

std::string ReadAll(const std::string& n) {
  std::vector<uint8_t> b;
  if (ReadWholeFile(n.c_str(), b) != 1) return std::string();
  return std::string(b.begin(), b.end());
}

// The areas as packed or loaded: the counts and the values.
std::string Areas() {
  std::string s;
  auto add = [&s](const void* p, size_t n) { s.append((const char*)p, n); };
  int32_t c[5] = {LGMCount, DBMCount, SHMCount, CHMCount, ULMCount};
  add(c, sizeof c);
  add(LGM, (size_t)LGMCount * 4);
  add(DBM, (size_t)DBMCount * 8);
  add(SHM, (size_t)SHMCount * 2);
  add(CHM, (size_t)CHMCount);
  add(ULM, (size_t)ULMCount * 4);
  return s;
}

void Scene(int boxes) {
  ResetGeoState();
  rgh = NodeReserved;
  rbpfl = 0;
  rbpf[0][0] = PolyEnd;
  rbblknum = 1;
  for (int b = 1; b <= boxes; b++) {
    SetPrimSize(100 + 10 * b, 50, 20 + b, 0, 0);
    rbDefPrim(1, b);
    rbblknum = (int16_t)(b + 1);
  }
}

void RemoveAll() {
  for (int i = 0; i < 20; i++) remove(Name(i).c_str());
}

}  // namespace sceneset_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sceneset_fuzz;
  fz::FreshView();
  TraceOpen();
  RemoveAll();
  if (size < 3) return 0;
  long stop = (long)data[0] | (long)data[1] << 8;
  bool before = data[2] & 1;
  std::string oldAreas, newAreas;
  if (before) {
    Scene(3);
    if (!SaveGeoFiles()) return 0;
    oldAreas = Areas();
  }
  Scene(2);
  StopSetAfter(stop);
  SaveGeoFiles();
  bool stopped = SetStopped;
  SetStopAt = -1;
  SetStopped = false;
  newAreas = Areas();

  size_t at = 3;
  bool patched = false;
  while (at + 6 <= size) {
    std::string name = Name(data[at] % 20);
    size_t off = (size_t)data[at + 1] | (size_t)data[at + 2] << 8 | (size_t)data[at + 3] << 16 |
                 (size_t)data[at + 4] << 24;
    size_t n = data[at + 5];
    at += 6;
    patched = true;
    if (n == 254) {
      remove(name.c_str());
      continue;
    }
    std::string s = ReadAll(name);
    off = s.empty() ? 0 : off % (s.size() + 1);
    if (n == 255) {
      s.resize(off);
    } else {
      if (n > size - at) n = size - at;
      if (off + n > s.size()) s.resize(off + n);
      s.replace(off, n, (const char*)data + at, n);
      at += n;
    }
    fz::WriteFile(name.c_str(), s);
  }

  Scene(1);
  std::string live = Areas();
  int loaded = LoadGeoFiles();
  std::string first = Areas();
  int again = LoadGeoFiles();
  if (patched) return 0;
  bool isOld = before && first == oldAreas, isNew = first == newAreas;
  if (loaded ? !(isOld || isNew) : before || !stopped) __builtin_trap();
  if (!loaded && first != live) __builtin_trap();
  if (again != loaded || Areas() != first) __builtin_trap();
  return 0;
}
