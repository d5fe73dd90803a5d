// The code page 932 forms of the menus' fixed texts.
//
// The help and board tables are written in UTF-8 so that they can be read and
// edited; the window texts and the text drawer take code page 932. Each text
// is converted once, on first use, and its converted form stays at a fixed
// address, so a caller may keep the pointer.
#include "menus/cp932text.h"

#include <string>
#include <unordered_map>

#include "platform/platform.h"

const char* Cp932Of(const char* utf8) {
  if (!utf8) return nullptr;
  static std::unordered_map<const char*, std::string> done;
  auto it = done.find(utf8);
  if (it == done.end()) it = done.emplace(utf8, Utf8ToCp932(utf8)).first;
  return it->second.c_str();
}
