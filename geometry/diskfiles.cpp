// Whole files of the working directory, read and replaced in one piece.
//
// The scene, view, block and motion files are small enough to be held in
// memory whole. A reader takes the whole file first and checks it before
// anything live changes; a writer puts the new content into "<name>.tmp"
// beside the file and renames it into place, so that a failed or cut-short
// write leaves the old file as it was. The files are little-endian; the
// hosts vorn runs on are too.
#include <bit>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "geometry/geometry.h"

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

int ReadWholeFile(const char* name, std::vector<uint8_t>& out) {
  out.clear();
  FILE* f = fopen(name, "rb");
  if (!f) return 0;
  // The size first, so that the bytes come in one read; a file that grows or
  // shrinks meanwhile is read to its end all the same.
  if (fseek(f, 0, SEEK_END) == 0) {
    long size = ftell(f);
    if (size > 0) out.reserve((size_t)size);
  }
  rewind(f);
  uint8_t buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  bool bad = ferror(f) != 0;
  fclose(f);
  return bad ? -1 : 1;
}

int ReplaceFile(const char* name, const void* data, size_t n) {
  std::string tmp = std::string(name) + ".tmp";
  FILE* f = fopen(tmp.c_str(), "wb");
  if (!f) return 0;
  bool ok = n == 0 || fwrite(data, 1, n, f) == n;
  ok = fflush(f) == 0 && ok;
  ok = fclose(f) == 0 && ok;
  if (ok && rename(tmp.c_str(), name) == 0) return 1;
  unlink(tmp.c_str());
  return 0;
}

int AppendToFile(const char* name, const void* data, size_t n) {
  FILE* f = fopen(name, "ab");
  if (!f) return 0;
  long old = ftell(f);
  bool ok = n == 0 || fwrite(data, 1, n, f) == n;
  ok = fflush(f) == 0 && ok;
  // A record written in part is taken back, so that the file keeps whole
  // records only.
  if (!ok && old >= 0 && ftruncate(fileno(f), old) != 0) ok = false;
  return (fclose(f) == 0 && ok) ? 1 : 0;
}
