// The program as a newcomer starts it: --help, the working directory chosen
// by --home or VORN_HOME, file names taken from where it was started, and
// an event file with lines that are not events.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixture.h"

namespace cmdline_test {

namespace fs = std::filesystem;

struct Ran {
  int rc;
  std::string out, err;
};

// Runs the program from the test's directory; env comes first on the line
// (VORN_HOME is unset unless env sets it).
Ran Vorn(const std::string& args, const std::string& env = "") {
  std::string cmd = "env -u VORN_HOME " + env + " " + VORN_BINARY + " " + args + " >out.log 2>err.log";
  int s = std::system(cmd.c_str());
  return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, ReadFileBytes("out.log"), ReadFileBytes("err.log")};
}

// A working directory as scripts/run makes it: a copy of data/.
void CopyData(const std::string& dir) {
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(fs::path(VORN_SOURCE_DIR) / "data"))
    fs::copy_file(e.path(), fs::path(dir) / e.path().filename(), fs::copy_options::overwrite_existing);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CommandLine, HelpPrintsTheUsage) {
  for (const char* a : {"--help", "-h", "--headless --help"}) {
    Ran r = Vorn(a);
    EXPECT_EQ(r.rc, 0) << a;
    EXPECT_TRUE(Has(r.out, "usage: vorn")) << a << ": " << r.out;
    for (const char* opt : {"--home DIR", "--headless", "--events FILE", "--frames DIR", "--last",
                            "--screenshot", "--pending", "VORN_HOME"})
      EXPECT_TRUE(Has(r.out, opt)) << opt;
    EXPECT_EQ(r.err, "") << a;
  }
}

TEST(CommandLine, BadArgumentsAreToldAndRunNothing) {
  struct Case {
    const char* args;
    const char* told;
  };
  const Case kCases[] = {
      {"--bogus", "vorn: unknown argument --bogus (vorn --help lists them)\n"},
      {"--headless --events", "vorn: --events needs a value"},
      {"--headless --frames", "vorn: --frames needs a value"},
      {"--headless --home", "vorn: --home needs a value"},
      {"--headless --home ''", "vorn: --home needs a value"},
  };
  for (const Case& c : kCases) {
    Ran r = Vorn(c.args);
    EXPECT_EQ(r.rc, 2) << c.args;
    EXPECT_TRUE(Has(r.err, c.told)) << c.args << ": " << r.err;
    EXPECT_FALSE(fs::exists("tlaninC.txt")) << c.args;
  }
}

// Where the program works: --home, else VORN_HOME, else where it started;
// the event file, the frames and the screenshot are named from the start.
TEST(CommandLine, WorksInTheHomeItIsGiven) {
  CopyData("home");
  fs::create_directories("other");
  WriteFileBytes("home/JCntrlMaiin.txt", "0000");
  WriteFileBytes("ev.txt", "L 700 470\nU 700 470\n");
  struct Case {
    const char* args;
    const char* env;
  };
  const Case kCases[] = {
      {"--home home", ""},
      {"", "VORN_HOME=home"},
      {"--home home", "VORN_HOME=other"},  // the argument wins
      {"--home other --home home", ""},    // the last one wins
  };
  for (const Case& c : kCases) {
    fs::remove_all("frames");
    fs::remove("shot.png");
    fs::remove("home/tlaninC.txt");
    Ran r = Vorn(std::string(c.args) + " --headless --events ev.txt --frames frames --last --screenshot shot.png",
                 c.env);
    SCOPED_TRACE(std::string(c.env) + " " + c.args);
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The start-up read the sources of home and merged them there.
    EXPECT_TRUE(fs::exists("home/tlaninC.txt"));
    EXPECT_TRUE(fs::is_empty("other"));
    EXPECT_FALSE(fs::exists("tlaninC.txt"));
    EXPECT_TRUE(fs::exists("frames/frame-0002.png"));
    EXPECT_TRUE(fs::exists("shot.png"));
    EXPECT_FALSE(fs::exists("home/frames"));
  }
}

TEST(CommandLine, SaysWhereItWorksWhenThereAreNoSources) {
  fs::create_directories("empty");
  struct Case {
    const char* args;
    const char* env;
    std::string dir;
  };
  const std::string here = fs::current_path().string();
  const Case kCases[] = {
      {"--headless", "", here},
      {"--headless", "VORN_HOME=empty", here + "/empty"},
      {"--headless --home empty", "", here + "/empty"},
  };
  for (const Case& c : kCases) {
    Ran r = Vorn(c.args, c.env);
    SCOPED_TRACE(std::string(c.env) + " " + c.args);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.err, "vorn: working in " + c.dir +
                         ", which holds no TLan sources (tlaninA.txt); name a copy of data/ "
                         "with --home DIR or VORN_HOME\n");
  }
  Ran r = Vorn("--headless --home missing");
  EXPECT_EQ(r.rc, 1);
  EXPECT_EQ(r.err, "vorn: cannot work in missing: No such file or directory\n");
}

TEST(CommandLine, EventLinesThatAreNotEventsAreToldByNumber) {
  CopyData("home");
  WriteFileBytes("home/JCntrlMaiin.txt", "0000");
  WriteFileBytes("ev.txt", "# two clicks\nL 700 470\nL 700\nU 700 470\nclick\n");
  Ran r = Vorn("--home home --headless --events ev.txt --frames frames");
  const std::string ev = (fs::current_path() / "ev.txt").string();
  EXPECT_EQ(r.rc, 1);
  EXPECT_EQ(r.err, "vorn: " + ev + " line 3: L needs two numbers x y: L 700\n" +
                       "vorn: " + ev + " line 5: it is no event (L U R K T E S A or #): click\n");
  // The events that are events still ran, a frame each.
  EXPECT_TRUE(fs::exists("frames/frame-0002.png"));
  EXPECT_FALSE(fs::exists("frames/frame-0003.png"));

  r = Vorn("--home home --headless --events nowhere.txt");
  EXPECT_EQ(r.rc, 1);
  EXPECT_TRUE(Has(r.err, "vorn: cannot read event file " + (fs::current_path() / "nowhere.txt").string()))
      << r.err;
}

// A demonstration file that is not one: random bytes, a length that is not
// a whole number of records, a record no event has. Each is told by its
// record and the run ends with status 1; the good records still run.
TEST(CommandLine, DemonstrationRecordsThatAreNotEventsAreToldByNumber) {
  CopyData("home");
  WriteFileBytes("home/JCntrlMaiin.txt", "0000");
  auto rec = [](int32_t ms, int32_t x, int32_t y, int32_t ks, int key) {
    std::string r(17, '\0');
    const int32_t f[4] = {ms, x, y, ks};
    for (int k = 0; k < 4; k++)
      for (int b = 0; b < 4; b++) r[4 * k + b] = (char)(((uint32_t)f[k] >> (8 * b)) & 255);
    r[16] = (char)key;
    return r;
  };
  std::string noise;
  uint32_t v = 7;
  for (int i = 0; i < 17 * 30; i++) {
    v = v * 1664525u + 1013904223u;
    noise += (char)(v >> 24);
  }
  noise[1] = 0;
  struct Case {
    const char* what;
    std::string bytes;
    const char* told;  // the first report
    int frames;        // the frames of the events that ran, the first paint's too
  };
  const Case kCases[] = {
      {"random bytes", noise, " record 1: ", 1},
      {"a cut record", rec(1, 700, 470, 0, 0) + rec(2, 700, 470, 0, 0).substr(0, 5),
       " the last 5 bytes are not a whole 17-byte record", 2},
      {"a kind no event has", rec(1, 700, 470, 0, 0) + rec(9, 700, 470, 0, 0) + rec(2, 700, 470, 0, 0),
       " record 2: its mouse kind is not 0 to 3: 9 700 470 0 0", 3},
      {"a point out of reach", rec(1, 700, 470, 0, 0) + rec(2, 700, 470000000, 0, 0),
       " record 2: its point is out of reach: 2 700 470000000 0 0", 2},
      {"whole and sound", rec(1, 700, 470, 0, 0) + rec(2, 700, 470, 0, 0), nullptr, 3},
  };
  const std::string ev = (fs::current_path() / "ev.b").string();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("frames");
    WriteFileBytes("ev.b", c.bytes);
    Ran r = Vorn("--home home --headless --events ev.b --frames frames");
    if (!c.told) {
      EXPECT_EQ(r.rc, 0);
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_EQ(r.rc, 1);
      EXPECT_EQ(r.err.rfind("vorn: " + ev + c.told, 0), 0u) << r.err;
    }
    int frames = 0;
    while (fs::exists("frames/frame-000" + std::to_string(frames) + ".png")) frames++;
    if (std::string(c.what) != "random bytes") EXPECT_EQ(frames, c.frames);
  }
}

}  // namespace cmdline_test
