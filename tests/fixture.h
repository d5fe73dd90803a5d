// Helpers shared by the test programs.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#ifndef VORN_SOURCE_DIR
#define VORN_SOURCE_DIR "."
#endif

// Writes a file of the working directory.
inline void WriteFileBytes(const std::string& name, const std::string& bytes) {
  std::ofstream f(name, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), (std::streamsize)bytes.size());
}

void TraceFlush();

// Reads a whole file ("" when missing), with the trace written out first.
inline std::string ReadFileBytes(const std::string& name) {
  TraceFlush();
  std::ifstream f(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
