// Start-up reads every word of its sources through the dictionary: with the
// word index and with the bucket walk alone it must leave the same store,
// the same screen and the same trace.
#include <filesystem>

#include "settings/settings.h"
#include "tlan_fixture.h"

namespace startindex_test {

namespace fs = std::filesystem;

struct StartIndexTest : TLanTest {
  void TearDown() override {
    WordIxUse(1);
    TLanTest::TearDown();
  }
  struct Outcome {
    uint64_t sum;
    UL tz, tzmx;
    std::vector<UL> hash;
    std::string screen, trace;
  };
  static Outcome Start(bool indexed) {
    WordIxUse(indexed);
    TraceOpen();
    gTextLog.clear();
    StartTLanSystem();
    Outcome o{1469598103934665603ull, tz, tzmx, std::vector<UL>(oHashAr, oHashAr + HASHN), Screen(), Trace()};
    for (UL c = 0; c < tzmx; c++) {
      for (uint64_t x : {(uint64_t)tc[c], (uint64_t)tp[c], ((uint64_t)te[c] << 32) | tt[c], (uint64_t)tsf[c]})
        o.sum = (o.sum ^ x) * 1099511628211ull;
    }
    return o;
  }
  static void ExpectAlike(const char* what) {
    Outcome walk = Start(false);
    Outcome ix = Start(true);
    EXPECT_EQ(ix.sum, walk.sum) << what;
    EXPECT_EQ(ix.tz, walk.tz) << what;
    EXPECT_EQ(ix.tzmx, walk.tzmx) << what;
    EXPECT_EQ(ix.hash, walk.hash) << what;
    EXPECT_EQ(ix.screen, walk.screen) << what;
    EXPECT_EQ(ix.trace, walk.trace) << what;
  }
};

TEST_F(StartIndexTest, SameStoreWithAndWithoutTheIndex) {
  TrMsgLevel = 0;
  ErrPrintLevel = 0;
  TraceSw = 1;
  // the sample library
  for (const char* n : {"tlaninA.txt", "tlaninPlus0.txt", "tlaninPlus.txt", "tlaninPlus2.txt", "tlaninPlus3.txt",
                        "tlaninPlus4.txt", "tlaninPlus5.txt", "tlaninPlus6.txt", "tlaninPlus7.txt", "tlrphrs.txt"})
    fs::copy_file(fs::path(VORN_SOURCE_DIR) / "data" / n, n);
  ExpectAlike("sample library");
  // facts about objects of one bucket, their values in another, and a
  // program run at start-up
  std::string facts = "_LVERBP add 1;\r\n_TVERBP ret 21;\r\n_TVERBP prnum 3;\r\n";
  for (int i = 0; i < 600; i++)
    facts += "_REG zzz" + std::to_string(i) + " colour zzc" + std::to_string(i % 13) + ";\r\n";
  facts += "_TVERBD sumup;\r\n_REG sumup seq ( ( 1 2 add ) prnum );\r\n_EXE sumup;\r\n";
  facts += "_REG zzz5 colour zzc5;\r\n_REG zzz5 colour zzc6;\r\n";
  WriteFileBytes("tlaninA.txt", "#IN0\r\n" + facts + "//^^");
  WriteFileBytes("tlaninPlus0.txt", ";\r\n//^^");
  for (int i = 1; i < 8; i++) WriteFileBytes(i == 1 ? "tlaninPlus.txt" : "tlaninPlus" + std::to_string(i) + ".txt", "//^^");
  ExpectAlike("one bucket");
  EXPECT_TRUE(IsTripleByNames("zzz5", "colour", "zzc5"));
}

}  // namespace startindex_test
