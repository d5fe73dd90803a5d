// The explanation file "JExplane.txt": the input is the file, whole; every
// entry number the input's first two bytes name is looked up, shown into the
// message window and added into the first text window. The reader must stop
// on whatever it meets: no "$", a "#" without digits, a text too long, a
// file too big.
#include "fuzz.h"
#include "menus/menus.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshView();
  fz::FreshEngine();
  fz::WriteFile("JExplane.txt", data, size);
  const int n = size >= 2 ? (data[0] | data[1] << 8) % 10000 : 0;
  GetExplane(n);
  AddExplaneInWin(0, n);
  return 0;
}
