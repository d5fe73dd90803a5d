// What stands under a file's name where the program expects a file: a
// folder, or a file far longer than its format can have (3 GB, sparse).
// Every reader refuses it with its own report and its neutral result, holds
// none of it in memory, and leaves what it would have changed as it was.
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine.h"
#include "geometry/geometry.h"
#include "robot/robot.h"

namespace wholefiles_test {

namespace fs = std::filesystem;

struct ReaderCase {
  const char* file;        // the name the reader opens
  const char* folderSays;  // the start of its report for a folder
  const char* longSays;    // the start of its report for an overlong file
  std::function<int()> read;
  int neutral;             // its result when it refuses
};

// The case's reports: drawn, or written to the trace.
bool Said(const std::string& tag) {
  for (const TextDraw& t : gTextLog)
    if (t.bytes.find(tag) != std::string::npos) return true;
  TraceFlush();
  return ReadFileBytes("TestOut.txt").find(tag) != std::string::npos;
}

// Runs the reader as a command does, inside a step, drawing on the view.
int ReadOnScreen(Framebuffer& fb, const ReaderCase& c) {
  CDC dc(&fb);
  ViewDC = &dc;
  int r = c.read();
  ViewDC = nullptr;
  return r;
}

// The address space allowed the process: what it holds now and 1 GB more,
// so that taking memory for a 3 GB file fails at once (not where the
// address sanitizer reserves its shadow).
#if defined(__SANITIZE_ADDRESS__)
#define WHOLEFILES_TEST_NO_LIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WHOLEFILES_TEST_NO_LIMIT 1
#endif
#endif
struct AddressSpaceCap {
  rlimit old{};
  bool set = false;
  AddressSpaceCap() {
#ifndef WHOLEFILES_TEST_NO_LIMIT
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    if (pages <= 0 || getrlimit(RLIMIT_AS, &old) != 0) return;
    rlimit cap = old;
    cap.rlim_cur = (rlim_t)pages * (rlim_t)sysconf(_SC_PAGESIZE) + (1ull << 30);
    if (old.rlim_cur != RLIM_INFINITY && old.rlim_cur < cap.rlim_cur) return;
    set = setrlimit(RLIMIT_AS, &cap) == 0;
#endif
  }
  ~AddressSpaceCap() {
    if (set) setrlimit(RLIMIT_AS, &old);
  }
};
#undef WHOLEFILES_TEST_NO_LIMIT

std::vector<ReaderCase> Readers() {
  return {
      {"ViewObjc.b", "ErLdVwObj.FileOpen ", "ErLdVwObj.", [] { return LdVwObj(); }, 0},
      {"GeoHdr.b", "ErLdHd", "ErLdHd", [] { return LoadGeoFiles(); }, 0},
      {"JAxis.b", "ErRsAxFOpen1", "ErFRdU=", [] { return RsAxF(1, 2, 3); }, 0},
      {"JAction.b", "WrErRAcFRdOpen ", "WrErRAcFRdOpen ", [] { return RAcF(3, 2, 0.0, 1, 3); }, 0},
      {"JAxisNw.b", "ErjCopyFileJAxNw ", "ErjCopyFileJAxNw ", [] { return jCopyFile(2); }, 0},
      {"JActionNw.b", "ErjCopyFileJAcNw ", "ErjCopyFileJAcNw ", [] { return jCopyFile(1); }, 0},
      {"JFAM2.txt", "ErDoFAM2NotFOpen", "ErDoFAM2NotFOpen", [] { return DoFAM2(0, 0); }, 0},
      {"JFAM2.txt", "EriDoFAM3.in ", "EriDoFAM3.in ", [] { return iDoFAM3(); }, 0},
  };
}

// What the readers would change: the views, and the main block files that
// the twins are copied onto.
struct Kept {
  std::string axis, action;
  double view[NWin][4][3];
  // A small file's bytes; what stands there otherwise, by its kind and size.
  static std::string Look(const char* name) {
    std::error_code ec;
    if (!fs::is_regular_file(name, ec)) return fs::exists(name, ec) ? "(no file)" : "(none)";
    uintmax_t n = fs::file_size(name, ec);
    return n > (1u << 20) ? "(" + std::to_string(n) + " bytes)" : ReadFileBytes(name);
  }
  Kept() {
    axis = Look("JAxis.b");
    action = Look("JAction.b");
    memcpy(view, WinAxis, sizeof view);
  }
  void ExpectSame() const {
    EXPECT_EQ(Look("JAxis.b"), axis);
    EXPECT_EQ(Look("JAction.b"), action);
    EXPECT_EQ(memcmp(view, WinAxis, sizeof view), 0);
  }
};

TEST_F(Engine, AFolderWhereAFileIsExpectedIsRefused) {
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Start();
  for (const ReaderCase& c : Readers()) {
    SCOPED_TRACE(c.file);
    fs::remove_all(c.file);
    fs::create_directory(c.file);
    WriteFileBytes(std::string(c.file) + "/inside", "a file in the folder");
    if (std::string(c.file) != "JAxis.b") WriteFileBytes("JAxis.b", std::string(1732, 'x'));
    if (std::string(c.file) != "JAction.b") WriteFileBytes("JAction.b", std::string(140, 'y'));
    Kept kept;
    gTextLog.clear();
    TraceOpen();
    EXPECT_EQ(ReadOnScreen(fb, c), c.neutral);
    EXPECT_TRUE(Said(c.folderSays));
    kept.ExpectSame();
    fs::remove_all(c.file);
  }
}

TEST_F(Engine, AFileLongerThanItsFormatIsRefusedUnread) {
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Start();
  AddressSpaceCap cap;
  for (const ReaderCase& c : Readers()) {
    SCOPED_TRACE(c.file);
    fs::remove_all(c.file);
    WriteFileBytes(c.file, "");
    fs::resize_file(c.file, 3ull << 30);
    if (std::string(c.file) != "JAxis.b") WriteFileBytes("JAxis.b", std::string(1732, 'x'));
    if (std::string(c.file) != "JAction.b") WriteFileBytes("JAction.b", std::string(140, 'y'));
    Kept kept;
    gTextLog.clear();
    TraceOpen();
    EXPECT_EQ(ReadOnScreen(fb, c), c.neutral);
    EXPECT_TRUE(Said(c.longSays));
    kept.ExpectSame();
    fs::remove(c.file);
  }
  // Nothing of the 3 GB files was ever held.
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  EXPECT_LT(ru.ru_maxrss, 1L << 20);  // kilobytes: under 1 GB
}

// The view file is 450 doubles: a byte more is no view file.
TEST_F(Engine, AViewFileOneByteLongIsRefused) {
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Start();
  std::string views(3600, '\0');
  ASSERT_TRUE(ReplaceFile("ViewObjc.b", views.data(), views.size()));
  WinAxis[0][1][0] = 5.0;
  WriteFileBytes("ViewObjc.b", views + "x");
  EXPECT_EQ(LdVwObj(), 0);
  EXPECT_EQ(WinAxis[0][1][0], 5.0);
  WriteFileBytes("ViewObjc.b", views);
  EXPECT_EQ(LdVwObj(), 1);
  EXPECT_EQ(WinAxis[0][1][0], 0.0);
}

}  // namespace wholefiles_test
