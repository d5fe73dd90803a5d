// The text files of the rephraser and the sentence input, read whole and then
// walked byte by byte by their readers.
//
// The texts are code page 932: a lead byte (0x81 to 0x9F, 0xE0 to 0xFC) and
// the byte after it are one character, so that second byte is never read as
// a letter of "END", a ";" or a "/" of its own. "END" ends a text only as a
// word of its own: at the start of the file or after a blank, a line break,
// ";" or a bracket, and followed by one of those or by the file's end.
#pragma once

#include <cstdio>
#include <vector>

#include "store/store.h"


// A byte that ends a word of the texts.
inline bool IsWordEdge(unsigned c) { return c <= 0x20 || c == ';' || c == '(' || c == ')'; }

// The bytes of the file; false when it cannot be opened or read.
inline bool ReadTextFile(const char* name, std::vector<unsigned char>* out) {
  out->clear();
  FILE* f = fopen(name, "rb");
  if (!f) return false;
  unsigned char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out->insert(out->end(), buf, buf + n);
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

// 1 when the bytes at i are a lead byte and its trail byte.
inline bool IsCp932Pair(const std::vector<unsigned char>& b, size_t i) {
  return i + 1 < b.size() && IsCp932Lead(b[i]) && IsCp932Trail(b[i + 1]);
}

// 1 when the word "END" stands at i (i is a character's first byte).
inline bool EndWordAt(const std::vector<unsigned char>& b, size_t i) {
  if (i + 3 > b.size() || b[i] != 'E' || b[i + 1] != 'N' || b[i + 2] != 'D') return false;
  if (i > 0 && !IsWordEdge(b[i - 1])) return false;
  return i + 3 == b.size() || IsWordEdge(b[i + 3]);
}
