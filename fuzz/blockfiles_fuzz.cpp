// The block files: the input's first byte chooses the mode of the readers
// and the next four give the length of "JAxis.b"; the bytes after them are
// "JAxis.b" and then "JAction.b". Both readers run in the chosen mode, then
// a delete through the twins, then a reload.
#include <cstdio>
#include <cstring>

#include "fuzz.h"
#include "geometry/geometry.h"
#include "robot/robot.h"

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
  rbblknum = 1;
  memset(RbBlksToFile, 0, sizeof RbBlksToFile);
  if (size < 5) return 0;
  int mode = data[0] & 3;
  size_t len = (size_t)data[1] | (size_t)data[2] << 8 | (size_t)data[3] << 16 | (size_t)data[4] << 24;
  size_t at = 5;
  if (len > size - at) len = size - at;
  fz::WriteFile("JAxis.b", data + at, len);
  at += len;
  fz::WriteFile("JAction.b", data + at, size - at);
  int32_t blk = (data[0] >> 2) & 7;
  if (data[0] & 0x20) PutNumToRbBlksToFile(blk, 0);
  SetBlkFileMode(mode);
  RsAxF(data[0] & 0x40 ? 0 : blk, 2, blk);
  SetBlkFileMode(mode);
  RAcF(data[0] & 0x80 ? 0 : blk, 1, 0.0, 1, blk);
  // A delete through the twins, then everything loaded back.
  SetBlkFileMode(2);
  RAcF(blk, 2, 0.0, 0, 0);
  jCopyFile(1);
  SetBlkFileMode(2);
  RsAxF(blk, 2, 0);
  jCopyFile(2);
  SetBlkFileMode(0);
  RAcF(0, 1, 0.0, 0, 0);
  return 0;
}
