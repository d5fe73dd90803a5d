// The database files: format, round trips, copies, and every kind of bad set
// and failed write leaving the store and the files as they were.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "store_fixture.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

namespace basefiles_test {

namespace fs = std::filesystem;

class BaseFilesTest : public StoreTest {
 protected:
  // A store with words, triples, numbers and released cells on the free list.
  static void Fill(int n) {
    UL color = WordCode("cColor"), size = WordCode("cSize");
    AppendToRing(size, RingNumAtrs);
    for (int i = 0; i < n; i++) {
      UL o = WordCode(("Blk" + std::to_string(i)).c_str());
      Put(o, color, WordCode(i % 2 ? "cRed" : "cGreen"));
      to = o;
      ta = size;
      stv = i * 1.5;
      SetTrpLinkMode();
      stkr0();
      if (i % 3 == 0) Del(o, color, WordCode(i % 2 ? "cRed" : "cGreen"));
    }
    oDelRing(ListOf({1, 2, 3}));
  }
  static std::string Name(const char* base, const char* set = "") { return std::string(base) + set + ".b"; }
  // The six files of a set by name ("" when missing).
  static std::map<std::string, std::string> SetFiles(const char* set = "") {
    std::map<std::string, std::string> m;
    for (const char* b : {"ohd", "oHashAr", "ote", "ott", "otctp", "otsf"}) {
      std::string n = Name(b, set);
      m[n] = fs::is_directory(n) ? std::string("<directory>")
             : fs::exists(n)     ? ReadFileBytes(n)
                                 : std::string("<missing>");
    }
    return m;
  }
  static void PutFiles(const std::map<std::string, std::string>& m) {
    for (auto& [n, bytes] : m) {
      fs::remove_all(n);
      WriteFileBytes(n, bytes);
    }
  }
  // Nothing but the six files of the sets (no temporary or kept files).
  static bool OnlySetFiles() {
    for (auto& e : fs::directory_iterator("."))
      if (e.path().extension() != ".b" && e.path().filename() != "TestOut.txt" &&
          e.path().filename() != "TrVerbNames.h")
        return false;
    return true;
  }
  static UL LE32(const std::string& s, size_t at) {
    UL v;
    memcpy(&v, s.data() + at, 4);
    return v;
  }
  static void SetLE32(std::string& s, size_t at, UL v) { memcpy(&s[at], &v, 4); }
};

TEST_F(BaseFilesTest, RawLittleEndianArrays) {
  Fill(50);
  ASSERT_EQ(SaveAll(), 1);
  auto f = SetFiles();
  ASSERT_EQ(f["ohd.b"].size(), 8u);
  EXPECT_EQ(LE32(f["ohd.b"], 0), tz);
  EXPECT_EQ(LE32(f["ohd.b"], 4), tzmx);
  ASSERT_EQ(f["oHashAr.b"].size(), 5184u);
  for (int i = 0; i < HASHN; i++) ASSERT_EQ(LE32(f["oHashAr.b"], 4 * i), oHashAr[i]) << i;
  ASSERT_EQ(f["otctp.b"].size(), 8u * tzmx);
  for (const char* n : {"ote.b", "ott.b", "otsf.b"}) ASSERT_EQ(f[n].size(), 2u * tzmx) << n;
  for (UL c = 0; c < tzmx; c += 97) {
    EXPECT_EQ(LE32(f["otctp.b"], 8 * c), tc[c]);
    EXPECT_EQ(LE32(f["otctp.b"], 8 * c + 4), tp[c]);
    US e, t, sf;
    memcpy(&e, f["ote.b"].data() + 2 * c, 2);
    memcpy(&t, f["ott.b"].data() + 2 * c, 2);
    memcpy(&sf, f["otsf.b"].data() + 2 * c, 2);
    EXPECT_EQ(e, te[c]);
    EXPECT_EQ(t, tt[c]);
    EXPECT_EQ(sf, tsf[c]);
  }
  EXPECT_TRUE(Drawn("SaveAll.tzmx=" + std::to_string(tzmx)));
  EXPECT_TRUE(OnlySetFiles());
}

TEST_F(BaseFilesTest, SaveLoadSaveIsByteIdentical) {
  Fill(200);
  tc[tp[RingTrCounter]] = 77;  // the translator's count of numbered statics
  UL blk7 = WordCode("Blk7");
  ASSERT_EQ(SaveAll(), 1);
  StoreImage saved = Image();
  auto first = SetFiles();
  // another store in memory
  InitBase();
  ClearHashAr();
  Fill(20);
  QuoteSw = 1;
  u1h = 12345;
  ASSERT_EQ(LoadAll(), 1);
  EXPECT_TRUE(Image() == saved);
  EXPECT_EQ(WordCode("Blk7"), blk7);
  EXPECT_EQ(TrStaticCount[0], 77u);
  EXPECT_EQ(TrStaticCount[1], 77u);
  EXPECT_EQ(QuoteSw, 0);  // the working state starts afresh
  EXPECT_EQ(u1h, 0u);     // no register names a cell of the store that was
  EXPECT_TRUE(Drawn("LoadAll.tzmx=" + std::to_string(tzmx)));
  ASSERT_EQ(SaveAll(), 1);
  EXPECT_TRUE(SetFiles() == first);
}

TEST_F(BaseFilesTest, SmallerStoreLeavesTheCellsAboveZero) {
  ASSERT_EQ(SaveAll(), 1);
  UL small = tzmx;
  Fill(500);
  UL big = tzmx;
  ASSERT_GT(big, small);
  ASSERT_EQ(LoadAll(), 1);
  EXPECT_EQ(tzmx, small);
  for (UL c = small; c < big; c++)
    ASSERT_EQ(tc[c] | te[c] | tp[c] | tt[c] | tsf[c], 0u) << c;
}

TEST_F(BaseFilesTest, TheBSetAndTheCopies) {
  Fill(30);
  ASSERT_EQ(SaveAllB(), 1);
  EXPECT_TRUE(Drawn("SaveAllB.tzmx="));
  auto b = SetFiles("B");
  for (auto& [n, bytes] : b) EXPECT_NE(bytes, "<missing>") << n;
  EXPECT_FALSE(fs::exists("ohd.b"));
  StoreImage saved = Image();
  InitBase();
  ASSERT_EQ(LoadAllB(), 1);
  EXPECT_TRUE(Image() == saved);
  EXPECT_TRUE(Traced("LoadAllB.tzmx="));

  // working set to copy 2 and back; B set to B copy 4
  ASSERT_EQ(SaveAll(), 1);
  UL keep = tzmx;
  ASSERT_EQ(CopyBaseFiles(0, 2), 1);
  EXPECT_EQ(tzmx, keep);
  auto work = SetFiles(), two = SetFiles("2");
  for (const char* base : {"ohd", "oHashAr", "ote", "ott", "otctp", "otsf"})
    EXPECT_EQ(work[Name(base)], two[Name(base, "2")]) << base;
  ASSERT_EQ(CopyBaseFilesB(0, 4), 1);
  auto b4 = SetFiles("4B");
  for (const char* base : {"ohd", "oHashAr", "ote", "ott", "otctp", "otsf"})
    EXPECT_EQ(b[Name(base, "B")], b4[Name(base, "4B")]) << base;
  fs::remove("ohd.b");
  ASSERT_EQ(CopyBaseFiles(2, 0), 1);
  EXPECT_TRUE(SetFiles() == work);
  EXPECT_TRUE(OnlySetFiles());
}

struct CopyCase {
  long from, to;
  std::vector<const char*> tags;
};

TEST_F(BaseFilesTest, CopiesThatAreRefused) {
  ASSERT_EQ(SaveAll(), 1);
  auto before = SetFiles();
  const CopyCase cases[] = {
      {0, 0, {"Er.CopyBSH", "Er.CopyBShd", "Er.CopyBSte", "Er.CopyBStt", "Er.CopyBStctp", "Er.CopyBStsf"}},
      {0, 5, {"Er.CopyBSHOut", "Er.CopyBShdOut", "Er.CopyBSteOut", "Er.CopyBSttOut", "Er.CopyBStctpOut", "Er.CopyBStsfOut"}},
      {7, 1, {"Er.CopyBSHIn", "Er.CopyBShdIn", "Er.CopyBSteIn", "Er.CopyBSttIn", "Er.CopyBStctpIn", "Er.CopyBStsfIn"}},
      {3, 0, {"Er.CopyBS.load.Hash.i.f", "Er.loadBS.hd.i.f", "Er.CopyBSIn.te.i.f", "Er.CopyBSIn.tt.i.f",
              "Er.SaveBase.tc.tp.i.f", "Er.CopyBSIn.tsf.i.f"}},
  };
  for (const CopyCase& k : cases) {
    TraceOpen();
    UL keep = tzmx;
    EXPECT_EQ(CopyBaseFiles(k.from, k.to), 0);
    for (const char* t : k.tags) EXPECT_TRUE(Traced(t)) << k.from << "," << k.to << " " << t;
    EXPECT_EQ(tzmx, keep);
    EXPECT_TRUE(SetFiles() == before);
  }
  // the B forms carry a B
  TraceOpen();
  EXPECT_EQ(CopyBaseFilesB(1, 1), 0);
  EXPECT_TRUE(Traced("Er.CopyBSHB"));
  EXPECT_TRUE(Traced("Er.CopyBShd.B"));
  EXPECT_TRUE(OnlySetFiles());
}

// A damaged source set is not copied: the destination keeps what it had.
TEST_F(BaseFilesTest, ShortSourceIsNotCopied) {
  ASSERT_EQ(SaveAll(), 1);
  ASSERT_EQ(CopyBaseFiles(0, 1), 1);
  auto one = SetFiles("1");
  Fill(40);
  ASSERT_EQ(SaveAll(), 1);
  std::string te0 = ReadFileBytes("ote.b");
  WriteFileBytes("ote.b", te0.substr(0, te0.size() - 2));
  EXPECT_EQ(CopyBaseFiles(0, 1), 0);
  EXPECT_TRUE(Traced("Er.CopyBSIn.te"));
  EXPECT_TRUE(Drawn("Msg.BSte.tzmx=" + std::to_string(tzmx)));
  EXPECT_TRUE(Drawn("Msg.BSte.s2=" + std::to_string(tzmx - 1)));
  EXPECT_TRUE(SetFiles("1") == one);
}

// A store that the sample library builds at start-up saves and loads whole:
// the checks of a load accept every cell a real store has.
TEST_F(BaseFilesTest, SampleLibraryStoreRoundTrip) {
  const char* const sources[] = {"tlaninA.txt",     "tlaninPlus0.txt", "tlaninPlus.txt",
                                 "tlaninPlus2.txt", "tlaninPlus3.txt", "tlaninPlus4.txt",
                                 "tlaninPlus5.txt", "tlaninPlus6.txt", "tlaninPlus7.txt",
                                 "tlrphrs.txt"};
  for (const char* n : sources) fs::copy_file(fs::path(VORN_SOURCE_DIR) / "data" / n, n);
  ErrPrintLevel = 0;
  StartTLanSystem();
  ASSERT_GT(tzmx, kAfterInitBase + 1000);
  ASSERT_EQ(SaveAll(), 1);
  StoreImage built = Image();
  InitBase();
  ClearHashAr();
  TraceOpen();
  ASSERT_EQ(LoadAll(), 1) << Trace();
  EXPECT_TRUE(Image() == built);
}

// ---------------------------------------------------------------------------
// Loading a bad set: the store stays as it was, the files too.

// What a saved set is known by, for the damage of a case.
struct SavedSet {
  UL tz, tzmx;
  UL free2;  // the cell after tz on the free list
};
using SetFilesMap = std::map<std::string, std::string>;

struct BadSet {
  const char* name;  // the test's name
  const char* tag;   // the report that names the fault
  std::function<void(SetFilesMap&, const SavedSet&)> damage;
};

void SetHd(SetFilesMap& m, UL tzv, UL tzmxv) {
  memcpy(&m["ohd.b"][0], &tzv, 4);
  memcpy(&m["ohd.b"][4], &tzmxv, 4);
}
void SetWord(SetFilesMap& m, const char* file, size_t at, UL v) { memcpy(&m[file][at], &v, 4); }
void SetKind(SetFilesMap& m, UL cell, US kind) { memcpy(&m["ote.b"][2 * (size_t)cell], &kind, 2); }
UL LinkIn(SetFilesMap& m, UL cell) {
  UL v;
  memcpy(&v, &m["otctp.b"][8 * (size_t)cell + 4], 4);
  return v;
}
void SetLink(SetFilesMap& m, UL cell, UL to) { SetWord(m, "otctp.b", 8 * (size_t)cell + 4, to); }

const BadSet kBadSets[] = {
    {"HashMissing", "OldHashAry.NotOpen=", [](auto& m, auto&) { m.erase("oHashAr.b"); }},
    {"HdMissing", "ohd.b.NotOpen=", [](auto& m, auto&) { m.erase("ohd.b"); }},
    {"TeMissing", "Er.database.load.te.f", [](auto& m, auto&) { m.erase("ote.b"); }},
    {"TtMissing", "ott.b.NotOpen=", [](auto& m, auto&) { m.erase("ott.b"); }},
    {"TctpMissing", "otctp.b.NotOpen=", [](auto& m, auto&) { m.erase("otctp.b"); }},
    {"TsfMissing", "otsf.b.NotOpen=", [](auto& m, auto&) { m.erase("otsf.b"); }},
    {"HashShort", "Error database load.Hash", [](auto& m, auto&) { m["oHashAr.b"].pop_back(); }},
    {"HdShort", "Error database load.hd", [](auto& m, auto&) { m["ohd.b"].pop_back(); }},
    {"TeShort", "Error database load.te", [](auto& m, auto&) { m["ote.b"].pop_back(); }},
    {"TtShort", "Error database load.tt", [](auto& m, auto&) { m["ott.b"].resize(10); }},
    {"TctpShort", "Error database load.tc.tp", [](auto& m, auto&) { m["otctp.b"].pop_back(); }},
    {"TsfShort", "Error database load.tsf", [](auto& m, auto&) { m["otsf.b"].clear(); }},
    {"HashLong", "Error database load.Hash", [](auto& m, auto&) { m["oHashAr.b"] += "x"; }},
    {"HdLong", "Error database load.hd", [](auto& m, auto&) { m["ohd.b"] += "x"; }},
    {"TeLong", "Error database load.te", [](auto& m, auto&) { m["ote.b"] += "xx"; }},
    {"TtLong", "Error database load.tt", [](auto& m, auto&) { m["ott.b"] += "x"; }},
    {"TctpLong", "Error database load.tc.tp", [](auto& m, auto&) { m["otctp.b"] += std::string(8, 'x'); }},
    {"TsfLong", "Error database load.tsf", [](auto& m, auto&) { m["otsf.b"] += "xx"; }},
    {"TzmxPastTheStore", "Error database load.hd", [](auto& m, auto& s) { SetHd(m, s.tz, 6000001); }},
    {"TzmxTheWholeStore", "Error database load.hd", [](auto& m, auto& s) { SetHd(m, s.tz, DDTC); }},
    {"TzmxOfNoStore", "Error database load.hd", [](auto& m, auto&) { SetHd(m, 100, 120); }},
    {"TzPastTzmx", "Error database load.hd", [](auto& m, auto& s) { SetHd(m, s.tzmx + 1, s.tzmx); }},
    {"TzZero", "Error database load.hd", [](auto& m, auto& s) { SetHd(m, 0, s.tzmx); }},
    {"BucketHeadPastTzmx", "Error database load.Hash",
     [](auto& m, auto& s) { SetWord(m, "oHashAr.b", 4 * 17, s.tzmx); }},
    {"BucketHeadFarPast", "Error database load.Hash",
     [](auto& m, auto&) { SetWord(m, "oHashAr.b", 4 * 1295, 0xFFFFFFFF); }},
    {"LinkPastTzmx", "Error database load.tc.tp",
     [](auto& m, auto& s) { SetWord(m, "otctp.b", 8 * 3000 + 4, s.tzmx + 1); }},
    {"LinkPastTheStore", "Error database load.tc.tp",
     [](auto& m, auto&) { SetWord(m, "otctp.b", 8 * 58 + 4, 0xFFFFFFFF); }},
    {"FreeListInACircle", "Error database load.tc.tp",
     [](auto& m, auto& s) { SetWord(m, "otctp.b", 8 * (size_t)s.free2 + 4, s.tz); }},
    {"FreeListIntoARing", "Error database load.tc.tp",
     [](auto& m, auto& s) { SetWord(m, "otctp.b", 8 * (size_t)s.free2 + 4, 58); }},
    // the contents of the cells
    {"TeRandomBytes", "Error database load.te",
     [](auto& m, auto&) {
       uint32_t x = 12345;
       for (char& c : m["ote.b"]) c = (char)((x = x * 1103515245u + 12345u) >> 24);
     }},
    {"KindNoCellHas", "Error database load.te", [](auto& m, auto&) { SetKind(m, 3000, 0x104); }},
    {"KindOfAHeadWithAKindAbove", "Error database load.te", [](auto& m, auto&) { SetKind(m, 3000, 0x3005); }},
    {"FixedCellFree", "Error database load.te", [](auto& m, auto&) { SetKind(m, RingListedObjs, TeFree); }},
    {"FixedCellAValueCell", "Error database load.te", [](auto& m, auto&) { SetKind(m, CdQue, TeVal); }},
    {"FixedRingIntoAnother", "Error database load.tc.tp", [](auto& m, auto&) { SetLink(m, 58, 59); }},
    {"FixedRingThroughAFreeCell", "Error database load.tc.tp",
     [](auto& m, auto& s) { SetLink(m, CdQue, s.tz); }},
    {"FixedRingWithoutEnd", "Error database load.tc.tp",
     [](auto& m, auto&) {
       // arg1's ring (58, marker, attribute, mantissa, exponent): the last
       // cell links back to the first instead of the head
       UL first = LinkIn(m, 58), last = first;
       while (LinkIn(m, last) != 58) last = LinkIn(m, last);
       SetLink(m, last, first);
     }},
    {"FixedRingsMeet", "Error database load.tc.tp",
     [](auto& m, auto&) { SetLink(m, 59, LinkIn(m, LinkIn(m, 58))); }},
};

class BadSetTest : public BaseFilesTest, public ::testing::WithParamInterface<BadSet> {};

// Each case in a fresh directory: a good set saved, damaged, then loaded into
// another store, which stays as it was, as do the files.
TEST_P(BadSetTest, IsNotLoaded) {
  Fill(100);
  ASSERT_EQ(SaveAll(), 1);
  SavedSet saved{tz, tzmx, tp[tz]};
  ASSERT_LT(saved.free2, saved.tzmx);
  SetFilesMap files = SetFiles();
  GetParam().damage(files, saved);
  for (auto& e : fs::directory_iterator(".")) if (e.path().extension() == ".b") fs::remove(e.path());
  PutFiles(files);
  InitBase();
  ClearHashAr();
  Fill(10);
  StoreImage live = Image();
  SetFilesMap onDisk = SetFiles();
  TraceOpen();
  EXPECT_EQ(LoadAll(), 0);
  EXPECT_TRUE(Image() == live);
  EXPECT_TRUE(SetFiles() == onDisk);
  EXPECT_TRUE(Traced(GetParam().tag)) << Trace();
  EXPECT_TRUE(Traced("Error database load.NotLoaded"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSetTest, ::testing::ValuesIn(kBadSets),
                         [](const auto& info) { return std::string(info.param.name); });

// The B set reports with its own tags; a good set loads after refused ones.
TEST_F(BaseFilesTest, BSetReportsAndAGoodSetAfterBadOnes) {
  Fill(30);
  ASSERT_EQ(SaveAll(), 1);
  SetFilesMap good = SetFiles();
  UL savedTzmx = tzmx;
  InitBase();
  StoreImage live = Image();
  EXPECT_EQ(LoadAllB(), 0);
  EXPECT_TRUE(Traced("OldHashAryB.NotOpen="));
  EXPECT_TRUE(Traced("ohd.b.NotOpen.B="));
  EXPECT_TRUE(Traced("Error database load.NotLoaded.B"));
  fs::remove("otsf.b");
  EXPECT_EQ(LoadAll(), 0);
  EXPECT_TRUE(Image() == live);
  PutFiles(good);
  EXPECT_EQ(LoadAll(), 1);
  EXPECT_EQ(tzmx, savedTzmx);
}

// ---------------------------------------------------------------------------
// Saving that fails part-way loses nothing of the previous set.

TEST_F(BaseFilesTest, PlaceThatCannotBeReplaced) {
  Fill(20);
  ASSERT_EQ(SaveAll(), 1);
  ASSERT_EQ(CopyBaseFiles(0, 3), 1);
  Fill(60);
  // "ott.b" is a directory now: the set cannot be put in place
  fs::remove("ott.b");
  fs::create_directory("ott.b");
  auto before = SetFiles();
  gTextLog.clear();
  EXPECT_EQ(SaveAll(), 0);
  EXPECT_TRUE(Traced("Error database save.tt"));
  EXPECT_FALSE(Drawn("SaveAll.tzmx="));
  EXPECT_TRUE(SetFiles() == before);
  // the same for a copy onto a set with such a place
  fs::remove("otsf3.b");
  fs::create_directory("otsf3.b");
  fs::remove_all("ott.b");
  ASSERT_EQ(SaveAll(), 1);
  auto three = SetFiles("3");
  EXPECT_EQ(CopyBaseFiles(0, 3), 0);
  EXPECT_TRUE(Traced("Er.CopyBSOut.tsf"));
  EXPECT_TRUE(SetFiles("3") == three);
  for (auto& e : fs::directory_iterator("."))
    EXPECT_TRUE(e.path().extension() == ".b" || e.path().filename() == "TestOut.txt" ||
                e.path().filename() == "TrVerbNames.h")
        << e.path();
}

// A full disk: a write fails part-way through the set.
TEST_F(BaseFilesTest, FullDiskWhileSaving) {
  Fill(20);
  ASSERT_EQ(SaveAll(), 1);
  auto before = SetFiles();
  Fill(400);
  // the trace is written before the limit; the big cell file does not fit
  TraceOpen();
  size_t limit = 8 * (size_t)tzmx - 1;
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit lim = old;
  lim.rlim_cur = limit;
  signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
  int r = SaveAll();
  int rc = CopyBaseFiles(0, 2);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(rc, 1);  // the saved set is small enough
  EXPECT_TRUE(Traced("Error database save.tc.tp"));
  EXPECT_TRUE(SetFiles() == before);
  EXPECT_TRUE(OnlySetFiles());
}

// The working directory made unwritable: by its mode, or, where permissions
// do not stop writes (run as root), by the file system's immutable flag.
// Undone by the destructor; `ok` false when neither way is open here.
struct ReadOnlyDir {
  bool ok = false, immutable = false;
  static bool Writable() {
    FILE* p = fopen("probe.tmp", "wb");
    if (!p) return false;
    fclose(p);
    fs::remove("probe.tmp");
    return true;
  }
  static bool SetImmutable(bool on) {
    int fd = open(".", O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
  }
  ReadOnlyDir() {
    chmod(".", 0555);
    if (!Writable()) {
      ok = true;
      return;
    }
    chmod(".", 0755);
    immutable = SetImmutable(true);
    ok = immutable && !Writable();
  }
  ~ReadOnlyDir() {
    if (immutable) SetImmutable(false);
    chmod(".", 0755);
  }
};

TEST_F(BaseFilesTest, ReadOnlyDirectory) {
  Fill(20);
  ASSERT_EQ(SaveAll(), 1);
  ASSERT_EQ(CopyBaseFiles(0, 1), 1);
  auto before = SetFiles();
  auto one = SetFiles("1");
  Fill(50);
  TraceOpen();
  int saved, copied;
  {
    ReadOnlyDir ro;
    if (!ro.ok) GTEST_SKIP() << "no way to make a directory unwritable here";
    saved = SaveAll();
    copied = CopyBaseFiles(0, 1);
  }
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(copied, 0);
  EXPECT_TRUE(Traced("Error database save.Hash.f"));
  EXPECT_TRUE(Traced("Er.CopyBS.load.Hash.o.f"));
  EXPECT_TRUE(SetFiles() == before);
  EXPECT_TRUE(SetFiles("1") == one);
  EXPECT_TRUE(OnlySetFiles());
}

// A store that was never laid out is not saved over a good set.
TEST_F(BaseFilesTest, StoreNotLaidOutIsNotSaved) {
  ASSERT_EQ(SaveAll(), 1);
  auto before = SetFiles();
  UL keepTz = tz, keepMx = tzmx;
  tz = 0;
  tzmx = 0;
  EXPECT_EQ(SaveAll(), 0);
  tz = keepTz;
  tzmx = keepMx;
  EXPECT_TRUE(Traced("Error database save.hd"));
  EXPECT_TRUE(SetFiles() == before);
}

}  // namespace basefiles_test
