// The arrows between the rooms of the source tree.
//
// The allowed arrows are the table in README.md ("| room | may include |");
// every `#include "room/..."` of a room's sources into another room must be
// one of them. Two rooms that include each other are allowed only as one of
// the pairs that README.md lists after "Pairs of rooms that include each
// other", each with its reason; that list only gets shorter: the test holds
// its length and fails when the list grows, and it fails on a listed pair
// that no longer includes each other, so the list is shortened when a pair
// is parted. The checkers are tried on small trees first, so that a checker
// that sees nothing cannot pass the real tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace layering_test {

namespace fs = std::filesystem;

// room -> the rooms it may include; a target mapped to a file name may be
// included from that file of the room only ("" for any file).
using Allowed = std::map<std::string, std::map<std::string, std::set<std::string>>>;

std::string Trim(std::string s) {
  size_t a = s.find_first_not_of(" \t");
  size_t b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The rows of the table after the header "| room | may include |".
Allowed ReadTable(const std::string& text) {
  Allowed out;
  std::istringstream in(text);
  std::string line;
  bool inTable = false;
  static const std::regex entry(R"(^([a-z_]+)(?:\s*\(([^)]+)\))?$)");
  while (std::getline(in, line)) {
    if (line.rfind("| room | may include |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    if (line.rfind("|", 0) != 0) break;
    if (line.rfind("| ---", 0) == 0) continue;
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    std::string cell;
    while (std::getline(row, cell, '|')) cells.push_back(Trim(cell));
    if (cells.size() < 2) continue;
    auto& room = out[cells[0]];
    std::stringstream targets(cells[1]);
    std::string t;
    while (std::getline(targets, t, ',')) {
      std::smatch m;
      t = Trim(t);
      if (std::regex_match(t, m, entry)) room[m[1]].insert(m[2].matched ? Trim(m[2]) : "");
    }
  }
  return out;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The folders of the tree that hold sources and are not the tests, the
// fuzz targets, the benchmarks or a build (build/, build-sanitize/, ...).
std::set<std::string> SourceRooms(const fs::path& root) {
  static const std::set<std::string> notRooms = {"tests", "fuzz", "bench", "data", "docs", "scripts"};
  std::set<std::string> rooms;
  for (const auto& d : fs::directory_iterator(root)) {
    std::string name = d.path().filename().string();
    if (!d.is_directory() || name[0] == '.' || name.rfind("build", 0) == 0 || notRooms.count(name)) continue;
    for (const auto& f : fs::recursive_directory_iterator(d.path())) {
      std::string ext = f.path().extension().string();
      if (ext == ".h" || ext == ".cpp") {
        rooms.insert(name);
        break;
      }
    }
  }
  return rooms;
}

// One line per arrow that the table does not allow, and per room it does not
// name.
std::vector<std::string> Violations(const fs::path& root, const Allowed& allowed) {
  std::vector<std::string> bad;
  static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
  for (const std::string& room : SourceRooms(root)) {
    auto rules = allowed.find(room);
    if (rules == allowed.end()) {
      bad.push_back(room + "/ is no room of the table");
      continue;
    }
    for (const auto& f : fs::recursive_directory_iterator(root / room)) {
      std::string ext = f.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      std::istringstream in(ReadFile(f.path()));
      std::string line;
      for (int n = 1; std::getline(in, line); n++) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        std::string to = m[1];
        if (to == room) continue;
        auto rule = rules->second.find(to);
        std::string file = f.path().filename().string();
        bool ok = rule != rules->second.end() && (rule->second.count("") || rule->second.count(file));
        if (!ok)
          bad.push_back(fs::relative(f.path(), root).string() + ":" + std::to_string(n) + " reaches " + to + "/");
      }
    }
  }
  return bad;
}

// The rooms each room includes, from the `#include "room/..."` lines of its
// sources (itself and folders that are no room left out).
std::map<std::string, std::set<std::string>> Arrows(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
  const std::set<std::string> rooms = SourceRooms(root);
  std::map<std::string, std::set<std::string>> out;
  for (const std::string& room : rooms) {
    for (const auto& f : fs::recursive_directory_iterator(root / room)) {
      std::string ext = f.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      std::istringstream in(ReadFile(f.path()));
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, include) && m[1] != room && rooms.count(m[1])) out[room].insert(m[1]);
      }
    }
  }
  return out;
}

// A pair of rooms, in name order.
using Pair = std::pair<std::string, std::string>;
Pair PairOf(const std::string& a, const std::string& b) { return a < b ? Pair{a, b} : Pair{b, a}; }

// The pairs of rooms that include each other.
std::set<Pair> MutualPairs(const fs::path& root) {
  std::set<Pair> out;
  const auto arrows = Arrows(root);
  for (const auto& [a, tos] : arrows)
    for (const std::string& b : tos) {
      auto back = arrows.find(b);
      if (back != arrows.end() && back->second.count(a)) out.insert(PairOf(a, b));
    }
  return out;
}

// The pairs listed after the line that starts "Pairs of rooms that include
// each other": one "- a and b: reason" item each (its reason may go on in
// indented lines), up to the first other line after the first item. A pair
// listed twice counts twice.
std::vector<Pair> ReadPairList(const std::string& text) {
  std::vector<Pair> out;
  std::istringstream in(text);
  std::string line;
  bool inList = false;
  static const std::regex item(R"(^- ([a-z_]+) and ([a-z_]+):)");
  while (std::getline(in, line)) {
    if (!inList) {
      inList = line.rfind("Pairs of rooms that include each other", 0) == 0;
      continue;
    }
    std::smatch m;
    if (std::regex_search(line, m, item)) {
      out.push_back(PairOf(m[1], m[2]));
    } else if (!out.empty()) {
      bool rest = !line.empty() && line[0] == ' ' && !Trim(line).empty();
      if (!rest) break;  // neither an item nor the indented rest of one: the end of the list
    }
  }
  return out;
}

// One line per pair that includes each other without being listed, and per
// listed pair that no longer does.
std::vector<std::string> PairFaults(const std::set<Pair>& found, const std::vector<Pair>& listed) {
  std::vector<std::string> bad;
  const std::set<Pair> known(listed.begin(), listed.end());
  for (const Pair& p : found)
    if (!known.count(p)) bad.push_back(p.first + " and " + p.second + " include each other");
  for (const Pair& p : known)
    if (!found.count(p)) bad.push_back(p.first + " and " + p.second + " no longer include each other");
  return bad;
}

class TreeTest : public ::testing::Test {
 protected:
  fs::path root = fs::current_path() / "tree";
  void Put(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
};

const char kTable[] =
    "| room | may include |\n"
    "| --- | --- |\n"
    "| store | platform |\n"
    "| platform | — |\n"
    "| translator | store, compiled (dispatch.cpp) |\n"
    "| compiled | store, translator |\n"
    "\n"
    "| app | store |\n";

TEST_F(TreeTest, TheTableIsReadAsWritten) {
  Allowed a = ReadTable(kTable);
  ASSERT_EQ(a.size(), 4u);  // the table ends at its first line that is no row
  EXPECT_TRUE(a["platform"].empty());
  EXPECT_EQ(a["store"].count("platform"), 1u);
  EXPECT_EQ(a["translator"]["compiled"], std::set<std::string>{"dispatch.cpp"});
  EXPECT_EQ(a["translator"]["store"], std::set<std::string>{""});
}

TEST_F(TreeTest, EveryArrowOutsideTheTableIsFound) {
  Put("platform/platform.h", "#pragma once\n");
  Put("store/store.h", "#include \"platform/platform.h\"\n#include \"store/walk.h\"\n");
  Put("store/cells.cpp", "// #include \"screen/screen.h\" in a comment\n  #  include \"translator/translator.h\"\n");
  Put("translator/dispatch.cpp", "#include \"compiled/compiled.h\"\n");
  Put("translator/output.cpp", "#include \"compiled/compiled.h\"\n#include <vector>\n");
  Put("compiled/compiled.h", "#include \"translator/translator.h\"\n");
  Put("compiled/a/a.cpp", "#include \"store/store.h\"\n#include \"platform/platform.h\"\n");
  Put("extra/x.cpp", "\n");
  Put("tests/t.cpp", "#include \"app/app.h\"\n");
  Put("docs/readme.txt", "#include \"app/app.h\"\n");
  std::vector<std::string> bad = Violations(root, ReadTable(kTable));
  std::set<std::string> got(bad.begin(), bad.end());
  std::set<std::string> want = {
      "store/cells.cpp:2 reaches translator/",
      "translator/output.cpp:1 reaches compiled/",
      "compiled/a/a.cpp:2 reaches platform/",
      "extra/ is no room of the table",
  };
  EXPECT_EQ(got, want);
}

TEST_F(TreeTest, RoomsThatIncludeEachOtherAreFound) {
  Put("store/store.h", "#include \"platform/platform.h\"\n");
  Put("platform/platform.h", "#include \"store/store.h\"\n");
  Put("screen/a.cpp", "#include \"menus/menus.h\"\n#include \"tests/t.h\"\n");
  Put("menus/sub/b.cpp", "  # include \"screen/screen.h\"\n");
  Put("app/app.cpp", "#include \"screen/screen.h\"\n#include \"app/app.h\"\n");
  Put("tests/t.cpp", "#include \"app/app.h\"\n");  // tests are no room
  Put("tlan/tlan.h", "// #include \"app/app.h\" in a comment\n");
  EXPECT_EQ(MutualPairs(root), (std::set<Pair>{{"menus", "screen"}, {"platform", "store"}}));
}

TEST_F(TreeTest, TheListOfPairsIsReadAndHeldToTheTree) {
  const char text[] =
      "Pairs of rooms that include each other, each for its reason:\n"
      "\n"
      "- menus and screen: the menus draw their windows;\n"
      "  the screen shows the registers.\n"
      "- store and platform: a reason.\n"
      "- app and screen: another.\n"
      "\n"
      "- tlan and app: after the list, not part of it\n";
  std::vector<Pair> listed = ReadPairList(text);
  ASSERT_EQ(listed, (std::vector<Pair>{{"menus", "screen"}, {"platform", "store"}, {"app", "screen"}}));
  std::vector<std::string> bad = PairFaults({{"menus", "screen"}, {"platform", "store"}, {"geometry", "screen"}}, listed);
  EXPECT_EQ(std::set<std::string>(bad.begin(), bad.end()),
            (std::set<std::string>{"geometry and screen include each other", "app and screen no longer include each other"}));
  EXPECT_TRUE(ReadPairList("| room | may include |\n- a and b: no list header\n").empty());
}

TEST(Layering, TheTreeKeepsTheArrowsOfTheTable) {
  const fs::path root = VORN_SOURCE_DIR;
  Allowed allowed = ReadTable(ReadFile(root / "README.md"));
  ASSERT_GE(allowed.size(), 10u) << "the table of README.md was not found";
  // the ground floor as the design has it, whatever the table says
  std::set<std::string> store;
  for (const auto& [to, files] : allowed["store"]) store.insert(to);
  EXPECT_EQ(store, (std::set<std::string>{"platform", "settings"}));
  EXPECT_TRUE(allowed["platform"].empty());
  EXPECT_TRUE(allowed["settings"].empty());
  for (const auto& [room, rules] : allowed) {
    auto c = rules.find("compiled");
    if (c == rules.end()) continue;
    EXPECT_TRUE(room == "translator" && c->second == std::set<std::string>{"dispatch.cpp"})
        << room << " may not reach compiled/";
  }
  std::vector<std::string> bad = Violations(root, allowed);
  std::string list;
  for (const std::string& b : bad) list += "\n  " + b;
  EXPECT_TRUE(bad.empty()) << "arrows the table does not allow:" << list;
}

// The most pairs of rooms that may include each other. The number only goes
// down: a pair that is parted comes off the list in README.md, and this
// number with it.
constexpr size_t kMutualPairsMax = 4;

TEST(Layering, OnlyTheListedPairsOfRoomsIncludeEachOther) {
  const fs::path root = VORN_SOURCE_DIR;
  std::vector<Pair> listed = ReadPairList(ReadFile(root / "README.md"));
  ASSERT_FALSE(listed.empty()) << "the list of pairs of README.md was not found";
  EXPECT_LE(listed.size(), kMutualPairsMax) << "the list of pairs that include each other may not grow";
  std::vector<std::string> bad = PairFaults(MutualPairs(root), listed);
  std::string list;
  for (const std::string& b : bad) list += "\n  " + b;
  EXPECT_TRUE(bad.empty()) << "the pairs of rooms do not match the list of README.md:" << list;
}

}  // namespace layering_test
