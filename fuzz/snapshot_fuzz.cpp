// The scene snapshot and the view file. A small scene is packed and saved
// whole; the input then patches the six files: each patch is a file byte
// (the file number modulo 7: the header, the five area files, the view
// file), a 32-bit offset (modulo the file's size), a length byte and that
// many bytes; a patch whose length byte is 255 cuts the file at the offset
// instead. The scene's seal "GeoSet.b" is removed, so that the patched files
// reach the reader's own checks as a scene saved before seals does (the
// sceneset target keeps it). The scene and the view file are then loaded.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz.h"
#include "geometry/geometry.h"
#include "robot/robot.h"

static const char* const kFiles[7] = {"GeoHdr.b", "GeoLG.b", "GeoDB.b", "GeoSH.b", "GeoCH.b", "GeoUL.b", "ViewObjc.b"};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshView();
  TraceOpen();
  ResetGeoState();
  rgh = NodeReserved;
  rbpfl = 0;
  rbpf[0][0] = PolyEnd;
  rbblknum = 3;
  SetPrimSize(100, 50, 20, 0, 0);
  rbDefPrim(1, 1);
  SetPrimSize(30, 30, 30, 0, 0);
  rbDefPrim(1, 2);
  rbLowerBlk[2] = 1;
  rbLowerAxis[2] = 5;
  SaveGeoFiles();
  SvVwObj();
  std::vector<std::string> files(7);
  for (int i = 0; i < 7; i++) {
    std::vector<uint8_t> b;
    ReadWholeFile(kFiles[i], b);
    files[i].assign(b.begin(), b.end());
  }
  size_t at = 0;
  while (at + 6 <= size) {
    int f = data[at] % 7;
    size_t off = (size_t)data[at + 1] | (size_t)data[at + 2] << 8 | (size_t)data[at + 3] << 16 |
                 (size_t)data[at + 4] << 24;
    size_t n = data[at + 5];
    at += 6;
    std::string& s = files[f];
    off = s.empty() ? 0 : off % (s.size() + 1);
    if (n == 255) {
      s.resize(off);
      continue;
    }
    if (n > size - at) n = size - at;
    if (off + n > s.size()) s.resize(off + n);
    s.replace(off, n, (const char*)data + at, n);
    at += n;
  }
  for (int i = 0; i < 7; i++) fz::WriteFile(kFiles[i], files[i]);
  remove("GeoSet.b");
  LoadGeoFiles();
  LdVwObj();
  return 0;
}
