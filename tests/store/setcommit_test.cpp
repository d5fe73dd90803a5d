// A database set committed as one step: a save or a copy stopped after any of
// its steps (as if the program were killed there), and a put-back stopped
// after any of its own, leave exactly the previous set or exactly the new one
// at the next load; what a save of the older kind left when it was killed;
// sets without a seal; files that do not match their seal; leftovers.
#include <filesystem>
#include <set>

#include "store/setcommit.h"
#include "store_fixture.h"

namespace setcommit_test {

namespace fs = std::filesystem;

const char* const kBases[] = {"oHashAr", "ohd", "ote", "ott", "otctp", "otsf"};

class SetCommitTest : public StoreTest {
 protected:
  void TearDown() override {
    NoStop();
    StoreTest::TearDown();
  }
  static void StopAfter(long k) { StopSetAfter(k); }
  static void NoStop() { StopAfter(-1); }

  // Objects "<tag>0", "<tag>1", ... with a colour each and a size; some
  // triples deleted again, so that the free list holds released cells.
  static void Fill(const std::string& tag, int n) {
    UL color = WordCode("cColor"), size = WordCode("cSize");
    WordCode("cBlue");
    AppendToRing(size, RingNumAtrs);
    for (int i = 0; i < n; i++) {
      UL o = WordCode((tag + std::to_string(i)).c_str());
      UL v = WordCode(i % 2 ? "cRed" : "cGreen");
      Put(o, color, v);
      to = o;
      ta = size;
      stv = i * 1.5;
      SetTrpLinkMode();
      stkr0();
      if (i % 3 == 0) Del(o, color, v);
    }
    oDelRing(ListOf(std::vector<UL>(100, 7)));  // room on the free list
  }
  // Another store of the same tzmx: colours changed, the cells of the old
  // ones taken for the new.
  static void ChangeInPlace() {
    UL mx = tzmx;
    UL color = WordCode("cColor"), blue = WordCode("cBlue");
    for (int i = 1; i < 40; i += 3) {
      UL o = WordCode(("A" + std::to_string(i)).c_str());
      Del(o, color, WordCode(i % 2 ? "cRed" : "cGreen"));
      Put(o, color, blue);
    }
    ASSERT_EQ(tzmx, mx);
  }
  static void Fresh() {
    ClearHashAr();
    ClearWordBuf();
    InitBase();
  }
  static int Save(bool b) { return b ? SaveAllB() : SaveAll(); }
  static int Load(bool b) { return b ? LoadAllB() : LoadAll(); }
  static std::string SetName(const char* base, const char* set) { return std::string(base) + set + ".b"; }
  static std::string SealOf(const char* set) { return SetName("oset", set); }
  // Files that saves leave only while they run.
  static std::set<std::string> Leftovers() {
    std::set<std::string> s;
    for (auto& e : fs::directory_iterator(".")) {
      std::string ext = e.path().extension().string();
      if (ext == ".tmp" || ext == ".old") s.insert(e.path().filename().string());
    }
    return s;
  }
  static void RemoveSetFiles() {
    for (auto& e : fs::directory_iterator(".")) {
      std::string ext = e.path().extension().string();
      if (ext == ".b" || ext == ".tmp" || ext == ".old") fs::remove(e.path());
    }
  }
};

// ---------------------------------------------------------------------------
// A save stopped after each of its steps.

struct KillCase {
  const char* name;
  bool b;         // the B set
  bool sameSize;  // the new set has the previous set's tzmx
  bool previous;  // there is a previous set
  bool sealed;    // the previous set has a seal (else it is of the older kind)
};

const KillCase kKills[] = {
    {"Grows", false, false, true, true},
    {"SameSize", false, true, true, true},
    {"BSetSameSize", true, true, true, true},
    {"OverASetWithoutSeal", false, true, true, false},
    {"FirstSave", false, false, false, false},
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KilledSaveTest : public SetCommitTest, public ::testing::WithParamInterface<KillCase> {};

// For k = 1, 2, ...: the previous set saved, the new store saved and stopped
// after step k, another store loaded over both: the load gives the previous
// set up to some step and the new one from there on, every leftover is gone,
// and the next save and load work.
TEST_P(KilledSaveTest, NextLoadGivesOneWholeSet) {
  const KillCase& c = GetParam();
  const char* set = c.b ? "B" : "";
  bool sawNew = false, saidPutBack = false;
  long k = 1;
  for (;; k++) {
    RemoveSetFiles();
    Fresh();
    Fill("A", 60);
    StoreImage before = Image();
    if (c.previous) {
      ASSERT_EQ(Save(c.b), 1);
      if (!c.sealed) fs::remove(SealOf(set));
    }
    if (c.sameSize) ChangeInPlace();
    else Fill("B", 40);
    StoreImage after = Image();
    ASSERT_FALSE(after == before);

    StopAfter(k);
    int saved = Save(c.b);
    bool stopped = SetStopped;
    NoStop();
    if (!stopped) {
      EXPECT_EQ(saved, 1);
      EXPECT_TRUE(Leftovers().empty());
      break;
    }
    ASSERT_EQ(saved, 0) << "step " << k;

    Fresh();
    Fill("Other", 5);
    StoreImage other = Image();
    TraceOpen();
    int loaded = Load(c.b);
    if (Traced(c.b ? "Warn.database.PutBack.B=0" : "Warn.database.PutBack=0")) {
      saidPutBack = true;
      EXPECT_FALSE(loaded && Image() == after) << "a put-back gave the new set after step " << k;
    }
    if (!c.previous && !sawNew && loaded == 0) {
      // nothing was saved before: still nothing, and the store as it was
      EXPECT_TRUE(Image() == other) << "step " << k;
      EXPECT_FALSE(fs::exists(SetName("ohd", set))) << "step " << k;
    } else {
      ASSERT_EQ(loaded, 1) << "step " << k << "\n" << Trace();
      bool isNew = Image() == after;
      EXPECT_TRUE(isNew || Image() == before) << "a mixture after step " << k;
      EXPECT_FALSE(sawNew && !isNew) << "the previous set again after step " << k;
      sawNew = sawNew || isNew;
    }
    EXPECT_TRUE(Leftovers().empty()) << "step " << k;
    // a second load gives the same, and says nothing more
    StoreImage first = Image();
    TraceOpen();
    if (loaded) {
      EXPECT_EQ(Load(c.b), 1);
      EXPECT_TRUE(Image() == first);
    }
    EXPECT_FALSE(Traced("Warn.database")) << "step " << k;
  }
  EXPECT_TRUE(sawNew) << "the new set never showed before the save's last step";
  EXPECT_TRUE(saidPutBack) << "no load said that it put back the previous set";
  // every rename and kept file is a step: the six files written, the pending
  // seal, six moves and the commit at least
  EXPECT_GT(k, 14);
  Fresh();
  ASSERT_EQ(Load(c.b), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledSaveTest, ::testing::ValuesIn(kKills),
                         [](const auto& info) { return std::string(info.param.name); });

// The put-back that a load does after a stopped save, itself stopped after
// each of its steps: the load after that still gives one whole set, the one
// the save would have left.
TEST_F(SetCommitTest, PutBackStoppedAndFinishedLater) {
  for (long k = 1;; k++) {
    RemoveSetFiles();
    Fresh();
    Fill("A", 60);
    ASSERT_EQ(SaveAll(), 1);
    Fill("B", 40);
    StopAfter(k);
    SaveAll();
    bool stopped = SetStopped;
    NoStop();
    if (!stopped) break;
    // what the load gives without a second stop
    std::map<std::string, std::string> files;
    for (auto& e : fs::directory_iterator(".")) files[e.path().filename().string()] = ReadFileBytes(e.path());
    Fresh();
    ASSERT_EQ(LoadAll(), 1);
    StoreImage want = Image();
    for (long j = 1;; j++) {
      RemoveSetFiles();
      for (auto& [n, bytes] : files) WriteFileBytes(n, bytes);
      Fresh();
      StopAfter(j);
      LoadAll();
      bool loadStopped = SetStopped;
      NoStop();
      if (!loadStopped) break;
      Fresh();
      ASSERT_EQ(LoadAll(), 1) << k << "," << j;
      EXPECT_TRUE(Image() == want) << "save stopped at " << k << ", put-back at " << j;
      EXPECT_TRUE(Leftovers().empty());
    }
  }
}

// A copy stopped after each of its steps: the start of the program puts the
// destination back or finds it committed; it holds one whole set.
TEST_F(SetCommitTest, KilledCopy) {
  bool sawNew = false;
  for (long k = 1;; k++) {
    RemoveSetFiles();
    Fresh();
    Fill("A", 30);
    ASSERT_EQ(SaveAll(), 1);
    ASSERT_EQ(CopyBaseFiles(0, 2), 1);
    StoreImage before = Image();
    Fill("B", 30);
    ASSERT_EQ(SaveAll(), 1);
    StoreImage after = Image();
    StopAfter(k);
    int copied = CopyBaseFiles(0, 2);
    bool stopped = SetStopped;
    NoStop();
    if (!stopped) {
      EXPECT_EQ(copied, 1);
      break;
    }
    TraceOpen();
    TidyBaseFiles();
    EXPECT_TRUE(Leftovers().empty()) << k;
    ASSERT_EQ(CopyBaseFiles(2, 0), 1) << k;
    Fresh();
    ASSERT_EQ(LoadAll(), 1) << k;
    bool isNew = Image() == after;
    EXPECT_TRUE(isNew || Image() == before) << "a mixture after step " << k;
    EXPECT_FALSE(sawNew && !isNew) << k;
    sawNew = sawNew || isNew;
  }
  EXPECT_TRUE(sawNew);
}

// ---------------------------------------------------------------------------
// What a save of the older kind (no seal; all six files kept as ".old" until
// its renames were done, then removed one by one) left when it was killed.

struct OlderCase {
  const char* name;
  int renamed;  // files of the new set moved in place, in the order of the set
  int kept;     // ".old" files still there (the last ones of the set)
  bool wantNew;
};

const OlderCase kOlder[] = {
    {"KilledAfterOneRename", 1, 6, false},
    {"KilledAfterFourRenames", 4, 6, false},
    {"KilledAfterAllRenames", 6, 6, false},
    {"KilledWhileRemovingKeptFiles", 6, 2, true},
};

TEST_F(SetCommitTest, LeftoversOfASaveWithoutSeal) {
  for (const OlderCase& c : kOlder) {
    RemoveSetFiles();
    Fresh();
    Fill("A", 50);
    ASSERT_EQ(SaveAll(), 1);
    StoreImage before = Image();
    std::map<std::string, std::string> old;
    for (const char* base : kBases) old[base] = ReadFileBytes(SetName(base, ""));
    Fill("B", 30);
    ASSERT_EQ(SaveAll(), 1);
    StoreImage after = Image();
    fs::remove(SealOf(""));
    // the older save's state: the first `renamed` files new, the rest old
    for (int f = c.renamed; f < 6; f++) WriteFileBytes(SetName(kBases[f], ""), old[kBases[f]]);
    for (int f = 6 - c.kept; f < 6; f++) WriteFileBytes(SetName(kBases[f], "") + ".old", old[kBases[f]]);
    Fresh();
    TraceOpen();
    ASSERT_EQ(LoadAll(), 1) << c.name << "\n" << Trace();
    EXPECT_TRUE(Image() == (c.wantNew ? after : before)) << c.name;
    EXPECT_EQ(Traced("Warn.database.PutBack=0"), !c.wantNew) << c.name;
    EXPECT_TRUE(Leftovers().empty()) << c.name;
  }
}

// ---------------------------------------------------------------------------
// Seals.

TEST_F(SetCommitTest, SealNamesTheSetAndCountsItsCommits) {
  Fill("A", 20);
  ASSERT_EQ(SaveAll(), 1);
  SetSeal s;
  ASSERT_EQ(ReadSetSeal("oset.b", s), 1);
  EXPECT_EQ(s.gen, 1u);
  EXPECT_EQ(fs::file_size("oset.b"), 128u);
  for (int f = 0; f < 6; f++) {
    std::string bytes = ReadFileBytes(SetName(kBases[f], ""));
    EXPECT_EQ(s.size[f], bytes.size()) << kBases[f];
    EXPECT_EQ(s.hash[f], SetBytesHash((const unsigned char*)bytes.data(), bytes.size())) << kBases[f];
  }
  ASSERT_EQ(SaveAll(), 1);
  ASSERT_EQ(ReadSetSeal("oset.b", s), 1);
  EXPECT_EQ(s.gen, 2u);
  // each set has its own
  ASSERT_EQ(SaveAllB(), 1);
  ASSERT_EQ(CopyBaseFiles(0, 3), 1);
  EXPECT_EQ(ReadSetSeal("osetB.b", s), 1);
  EXPECT_EQ(ReadSetSeal("oset3.b", s), 1);
  // a seal that is not one
  std::string seal = ReadFileBytes("oset.b");
  for (size_t at : {(size_t)0, (size_t)30, (size_t)127}) {
    std::string bad = seal;
    bad[at] ^= 1;
    WriteFileBytes("oset9.b", bad);
    EXPECT_EQ(ReadSetSeal("oset9.b", s), -1) << at;
  }
  WriteFileBytes("oset9.b", seal + "x");
  EXPECT_EQ(ReadSetSeal("oset9.b", s), -1);
  EXPECT_EQ(ReadSetSeal("oset8.b", s), 0);
}

TEST_F(SetCommitTest, HashSeesEveryByteAndTheLength) {
  std::string a(1000, 'a');
  auto h = [](const std::string& s) { return SetBytesHash((const unsigned char*)s.data(), s.size()); };
  uint64_t base = h(a);
  for (size_t at : {(size_t)0, (size_t)31, (size_t)32, (size_t)990, (size_t)999}) {
    std::string b = a;
    b[at] = 'b';
    EXPECT_NE(h(b), base) << at;
  }
  EXPECT_NE(h(a + '\0'), base);
  EXPECT_NE(h(a.substr(0, 999)), base);
  EXPECT_EQ(h(a), base);
  // in pieces, as a file is written: the same hash wherever the cuts fall
  for (size_t i = 0; i < a.size(); i++) a[i] = (char)(i * 7 + i / 13);
  base = h(a);
  for (size_t piece : {1, 3, 8, 31, 32, 33, 100, 999}) {
    SetHasher sh;
    for (size_t at = 0; at < a.size(); at += piece) sh.Add(a.data() + at, std::min(piece, a.size() - at));
    EXPECT_EQ(sh.Final(), base) << piece;
    EXPECT_EQ(sh.Size(), a.size());
  }
}

// A set saved before seals were kept loads as before; one whose files do not
// match its seal (a file changed by hand, say) is damaged and refused, even
// where its checks would pass.
TEST_F(SetCommitTest, SetsWithoutAMatchingSeal) {
  Fill("A", 40);
  ASSERT_EQ(SaveAll(), 1);
  StoreImage a = Image();
  fs::remove("oset.b");
  Fresh();
  TraceOpen();
  ASSERT_EQ(LoadAll(), 1);
  EXPECT_TRUE(Image() == a);
  EXPECT_FALSE(Traced("Warn.database"));

  ASSERT_EQ(SaveAll(), 1);
  std::string tt = ReadFileBytes("ott.b");
  tt[2 * 3000] ^= 1;  // the time stamp of a cell: the same length, other bytes
  WriteFileBytes("ott.b", tt);
  Fresh();
  StoreImage other = Image();
  TraceOpen();
  ASSERT_EQ(LoadAll(), 0);
  EXPECT_TRUE(Image() == other);
  EXPECT_TRUE(Drawn("Er.database.Unsealed=0"));
  EXPECT_TRUE(Traced("Error database load.NotLoaded"));
  EXPECT_TRUE(ReadFileBytes("ott.b") == tt);
  TraceOpen();
  ASSERT_EQ(LoadAllB(), 0);
  EXPECT_FALSE(Traced("Unsealed"));
  // without the seal the same files are a set of the older kind
  fs::remove("oset.b");
  TraceOpen();
  ASSERT_EQ(LoadAll(), 1);
  EXPECT_FALSE(Traced("Unsealed"));
}

// A sealed set whose files are not the ones the seal names: a file of random
// bytes of the same length, or one bit flipped in any of the six files or in
// the seal. Refused whole, in either set: the live store stays, and so do
// the files.
struct Damaged {
  const char* name;
  const char* base;  // the damaged file ("oset" the seal)
  bool random;       // all bytes random, else one bit flipped
  double at;         // where the bit is, as a part of the file's length
};

const Damaged kDamaged[] = {
    {"RandomTt", "ott", true, 0},       {"RandomTsf", "otsf", true, 0},
    {"FlipTsf", "otsf", false, 0.5},    {"FlipTe", "ote", false, 0.9},
    {"FlipTctp", "otctp", false, 0.7},  {"FlipTctpFirstByte", "otctp", false, 0},
    {"FlipHash", "oHashAr", false, 0.3}, {"FlipHashLastByte", "oHashAr", false, 1},
    {"FlipHd", "ohd", false, 0},         {"FlipSeal", "oset", false, 0.5},
};

TEST_F(SetCommitTest, DamagedSealedSetIsRefusedWhole) {
  for (bool b : {false, true}) {
    for (const Damaged& d : kDamaged) {
      SCOPED_TRACE(std::string(d.name) + (b ? " B" : ""));
      const char* set = b ? "B" : "";
      RemoveSetFiles();
      Fresh();
      Fill("A", 40);
      ASSERT_EQ(Save(b), 1);
      std::string name = SetName(d.base, set);
      std::string bytes = ReadFileBytes(name);
      ASSERT_FALSE(bytes.empty());
      if (d.random) {
        uint32_t x = 2463534242u;
        for (char& c : bytes) {
          x ^= x << 13, x ^= x >> 17, x ^= x << 5;
          c = (char)x;
        }
      } else {
        size_t at = std::min(bytes.size() - 1, (size_t)(d.at * (double)bytes.size()));
        bytes[at] ^= 0x10;
      }
      WriteFileBytes(name, bytes);
      std::map<std::string, std::string> files;
      for (auto& e : fs::directory_iterator("."))
        if (e.path().extension() == ".b") files[e.path().filename().string()] = ReadFileBytes(e.path());
      Fresh();
      Fill("Other", 5);
      StoreImage live = Image();
      TraceOpen();
      EXPECT_EQ(Load(b), 0);
      EXPECT_TRUE(Image() == live);
      EXPECT_TRUE(Drawn(b ? "Er.database.Unsealed.B=0" : "Er.database.Unsealed=0")) << Trace();
      EXPECT_TRUE(Traced(b ? "Error database load.NotLoaded.B" : "Error database load.NotLoaded"));
      for (auto& [n, want] : files) EXPECT_TRUE(ReadFileBytes(n) == want) << n;
    }
  }
}

// A damaged sealed set beside the kept files of the set before it (a save
// that stopped after its commit, before it removed them): the kept set goes
// back in place and is loaded; it has no seal of its own.
TEST_F(SetCommitTest, DamagedSetWithKeptFilesGivesTheKeptSet) {
  Fill("A", 40);
  ASSERT_EQ(SaveAll(), 1);
  StoreImage a = Image();
  Fill("B", 30);
  // the save stopped at the first step after which the new seal is in place
  // and all six files of the set before are still kept
  bool found = false;
  for (long k = 1; !found; k++) {
    StopAfter(k);
    SaveAll();
    bool stopped = SetStopped;
    NoStop();
    ASSERT_TRUE(stopped) << "no step left the kept files beside the new set";
    SetSeal s;
    found = ReadSetSeal("oset.b", s) == 1 && s.gen == 2;
    for (const char* base : kBases) found = found && fs::exists(SetName(base, "") + ".old");
    if (!found) {
      Fresh();
      ASSERT_EQ(LoadAll(), 1);  // whichever set it is, the next try starts from the first again
      RemoveSetFiles();
      Fresh();
      Fill("A", 40);
      ASSERT_EQ(SaveAll(), 1);
      Fill("B", 30);
    }
  }
  std::string tt = ReadFileBytes("ott.b");
  tt[tt.size() / 2] ^= 4;
  WriteFileBytes("ott.b", tt);
  Fresh();
  TraceOpen();
  ASSERT_EQ(LoadAll(), 1) << Trace();
  EXPECT_TRUE(Image() == a);
  EXPECT_TRUE(Traced("Warn.database.PutBack=0"));
  EXPECT_FALSE(Traced("Unsealed"));
  EXPECT_TRUE(Leftovers().empty());
  EXPECT_FALSE(fs::exists("oset.b"));
  // the kept set stays as it was put back, and a save seals it again
  Fresh();
  TraceOpen();
  ASSERT_EQ(LoadAll(), 1);
  EXPECT_TRUE(Image() == a);
  EXPECT_FALSE(Traced("Warn.database"));
  ASSERT_EQ(SaveAll(), 1);
  SetSeal s;
  EXPECT_EQ(ReadSetSeal("oset.b", s), 1);
}

// The same put-back stopped after each of its own steps: the next load
// finishes it and gives the kept set, never the damaged one under the seal
// that named the other files.
TEST_F(SetCommitTest, PutBackOfKeptFilesStoppedAndFinishedLater) {
  Fill("A", 40);
  ASSERT_EQ(SaveAll(), 1);
  StoreImage a = Image();
  std::map<std::string, std::string> files;
  for (const char* base : kBases) files[SetName(base, "") + ".old"] = ReadFileBytes(SetName(base, ""));
  Fill("B", 30);
  ASSERT_EQ(SaveAll(), 1);
  for (const char* base : kBases) files[SetName(base, "")] = ReadFileBytes(SetName(base, ""));
  files["oset.b"] = ReadFileBytes("oset.b");
  files["ott.b"][files["ott.b"].size() / 3] ^= 8;
  for (long j = 1;; j++) {
    RemoveSetFiles();
    for (auto& [n, bytes] : files) WriteFileBytes(n, bytes);
    Fresh();
    StopAfter(j);
    LoadAll();
    bool stopped = SetStopped;
    NoStop();
    if (!stopped) break;
    Fresh();
    ASSERT_EQ(LoadAll(), 1) << "put-back stopped at " << j;
    EXPECT_TRUE(Image() == a) << "put-back stopped at " << j;
    EXPECT_TRUE(Leftovers().empty()) << j;
    EXPECT_FALSE(fs::exists("oset.b")) << j;
  }
}

// A save after a save that stopped (while it wrote its files, after its
// pending seal, among its moves): the set before is put back first where
// anything had moved, then the new one is saved over it.
TEST_F(SetCommitTest, SaveAfterAStoppedSave) {
  for (long k : {3, 10, 16}) {
    bool putBack = k > 6;
    RemoveSetFiles();
    Fresh();
    Fill("A", 40);
    ASSERT_EQ(SaveAll(), 1);
    Fill("B", 30);
    StopAfter(k);
    SaveAll();
    ASSERT_TRUE(SetStopped) << k;
    NoStop();
    StoreImage b = Image();
    TraceOpen();
    EXPECT_EQ(SaveAll(), 1) << k;
    EXPECT_EQ(Traced("Warn.database.PutBack=0"), putBack) << k;
    EXPECT_TRUE(Traced("SaveAll.tzmx=")) << k;
    EXPECT_TRUE(Leftovers().empty()) << k;
    Fresh();
    ASSERT_EQ(LoadAll(), 1) << k;
    EXPECT_TRUE(Image() == b) << k;
  }
}

// What saves leave beside the sets goes at the start of the program; the
// sets stay as they are.
TEST_F(SetCommitTest, StartUpRemovesLeftovers) {
  Fill("A", 20);
  ASSERT_EQ(SaveAll(), 1);
  ASSERT_EQ(CopyBaseFiles(0, 2), 1);
  std::map<std::string, std::string> sets;
  for (auto& e : fs::directory_iterator("."))
    if (e.path().extension() == ".b") sets[e.path().filename().string()] = ReadFileBytes(e.path());
  for (const char* n : {"ote.b.tmp", "otsf2.b.tmp", "ohdB.b.old", "ott4B.b.tmp", "ohd.b.old"}) WriteFileBytes(n, "x");
  TraceOpen();
  TidyBaseFiles();
  EXPECT_TRUE(Leftovers().empty());
  for (auto& [n, bytes] : sets) EXPECT_EQ(ReadFileBytes(n), bytes) << n;
  EXPECT_FALSE(Traced("Warn.database"));
  // and at the next save
  WriteFileBytes("otctp.b.tmp", "x");
  ASSERT_EQ(SaveAll(), 1);
  EXPECT_TRUE(Leftovers().empty());
}

// A seal whose place holds a directory: refused before anything moves.
TEST_F(SetCommitTest, SealPlaceThatCannotBeReplaced) {
  Fill("A", 20);
  ASSERT_EQ(SaveAll(), 1);
  std::map<std::string, std::string> before;
  for (const char* base : kBases) before[base] = ReadFileBytes(SetName(base, ""));
  fs::remove("oset.b");
  fs::create_directory("oset.b");
  Fill("B", 20);
  TraceOpen();
  EXPECT_EQ(SaveAll(), 0);
  EXPECT_TRUE(Traced("Error database save.hd"));
  for (const char* base : kBases) EXPECT_EQ(ReadFileBytes(SetName(base, "")), before[base]) << base;
  EXPECT_TRUE(Leftovers().empty());
}

// A put-back that cannot move its files refuses the load and keeps the
// leftovers for the next try.
TEST_F(SetCommitTest, PutBackThatCannotMove) {
  Fill("A", 20);
  ASSERT_EQ(SaveAll(), 1);
  StoreImage a = Image();
  Fill("B", 20);
  StopAfter(16);  // in the middle of the moves
  SaveAll();
  ASSERT_TRUE(SetStopped);
  NoStop();
  ASSERT_FALSE(Leftovers().empty());
  // a directory where a kept file is to go back
  std::string moved;
  for (const char* base : kBases)
    if (fs::exists(SetName(base, "") + ".old") && moved.empty()) moved = SetName(base, "");
  ASSERT_FALSE(moved.empty());
  fs::remove(moved);
  fs::create_directory(moved);
  fs::create_directory(moved + "/x");
  Fresh();
  StoreImage other = Image();
  TraceOpen();
  EXPECT_EQ(LoadAll(), 0);
  EXPECT_TRUE(Image() == other);
  EXPECT_TRUE(Drawn("Er.database.PutBack=0"));
  EXPECT_TRUE(Traced("Error database load.NotLoaded"));
  EXPECT_FALSE(Leftovers().empty());
  fs::remove_all(moved);
  ASSERT_EQ(LoadAll(), 1);
  EXPECT_TRUE(Image() == a);
}

}  // namespace setcommit_test
