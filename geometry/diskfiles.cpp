// Whole files of the working directory, read and replaced in one piece.
//
// The scene, view, block and motion files are small enough to be held in
// memory whole. A reader takes the whole file first and checks it before
// anything live changes; a writer puts the new content into "<name>.tmp"
// beside the file and renames it into place, so that a failed or cut-short
// write leaves the old file as it was. The files are little-endian; the
// hosts vorn runs on are too.
#include <bit>
#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "geometry/geometry.h"
#include "store/store.h"

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

int ReadWholeFile(const char* name, std::vector<uint8_t>& out, uint64_t limit) {
  out.clear();
  int fd;
  uint64_t size;
  WholeFileOpen o = OpenWholeFile(name, limit, &fd, &size);
  if (o == WholeFileMissing || o == WholeFileNotRegular) return 0;
  if (o == WholeFileTooLong) return -1;
  // The size first, so that the bytes come in one read; a file that grows
  // meanwhile is read to the limit, one that shrinks to its end.
  out.reserve((size_t)size);
  uint8_t buf[65536];
  bool bad = false;
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) bad = true;
    if (n <= 0) break;
    if (out.size() + (size_t)n > limit) {
      bad = true;  // it grew past what its format can have
      break;
    }
    out.insert(out.end(), buf, buf + n);
  }
  close(fd);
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
