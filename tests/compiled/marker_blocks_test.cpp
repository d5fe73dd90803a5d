// Marker blocks attached to a host: attach and release as a pair, the one
// relation entry per (record, host), the two refusals of the attach word, the
// release through a role word, the release of a free marker or of an object
// that is no marker, and the dissolving of an attachment.
//
// The words the four call into other sections (the cube supplier, the axis
// points, the frame conversions, the line test, the record writers, the pool
// and the clean-up words) are stand-ins here, each scripted to the contract
// its own description gives.
#include <cmath>
#include <string>
#include <vector>

#include "compiled/engine_glue/engine_glue.h"
#include "record_section_fixture.h"
#include "store/walk.h"

namespace marker_blocks_test {

constexpr UL kBlock = 108712, kPool = 87827, kInUse = 586639, kTaken = 10802;
constexpr UL kRelObj = 544628, kRelAtr = 552965, kEntRec = 556240, kEntHost = 555652, kEntPoi = 106393;
constexpr UL kFirstRef = 106378, kSecondRef = 106373;
constexpr UL kSpareObj = 1287544, kSpareAtr = 108864;

class MarkerBlockWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlock, kInUse, kTaken, kRelObj, kRelAtr, kEntRec, kEntHost, kEntPoi, kFirstRef, kSecondRef, kSpareObj,
           kSpareAtr, 820052});
    PlantRing(kPool, true);
    for (UL a : {kBlock, kEntPoi, kFirstRef, kSecondRef, kSpareAtr}) sfDeclNumAtr(a);
    // sf46919: tolerance, modes, the index pairs of the marker's and the
    // host's axis points, the two refusals with their kinds and results
    SetLit(1282309, 0.5);
    SetLit(1263135, 41);  // centre mode
    SetLit(1264198, 41);
    SetLit(1283308, 3);
    SetLit(1283933, 4);
    SetLit(1275308, 5);
    SetLit(1279207, 6);
    SetLit(1263515, 7);
    SetLit(1279533, 8);
    SetLit(1274297, 1);  // sfPoiNear's yes
    SetLit(1258233, 61);
    SetLit(1280292, 62);
    SetLit(1281582, 71);  // sf31140's yes
    SetLit(1276443, 72);
    SetLit(1280283, 73);
    // sf65535
    SetLit(1289959, 81);
    SetLit(1289969, 82);
    SetLit(1289974, 83);
    SetLit(1263797, 84);
    SetLit(1289964, 84);
    // sf36859
    SetLit(1281826, 91);
    SetLit(1279711, 92);
    SetLit(1283013, 93);
    SetLit(1276947, 94);
    SetLit(1276707, 95);
    SetLit(1267821, 96);  // no record
    SetLit(1267221, 97);
    SetLit(1280142, 98);  // no host
    SetLit(1241203, 99);
    SetLit(1241873, 101);
    SetLit(1279922, 102);
    // sf36789
    SetLit(1274403, 111);
    g87910 = g86707 = g693618 = g88073 = 0;
  }

  // A marker object with block number n, listed in the pool, handed out or free.
  static UL Marker(double n, bool inUse) {
    UL m = Obj();
    PutNum(m, kBlock, n);
    sfApndVal(m, kPool);
    if (inUse) Put(m, kInUse, kTaken);
    return m;
  }
  static bool InUse(UL m) { return !ValuesOf(m, kInUse).empty(); }
  // The relation entries of (record, host).
  static std::vector<UL> Entries(UL rec, UL host) {
    std::vector<UL> out;
    for (UL e : ValuesOf(kRelObj, kRelAtr))
      if (First(e, kEntRec) == rec && First(e, kEntHost) == host) out.push_back(e);
    return out;
  }
  // Deletes every attribute value of o.
  static void ClearObject(double o) {
    UL r = sMakeRing();
    AtrsToAry(CodeOf(o), r);
    for (UL a : Elems(r)) sfDelAtr(o, a);
    oValiDelRing(r);
  }
  static void PutPoint(double rec, UL atr, double p) {
    for (double x : {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}) PutNum(CodeOf(rec), atr, x);
  }
  static bool Near(const std::vector<double>& got, const std::vector<double>& want) {
    if (got.size() != want.size()) return false;
    for (size_t k = 0; k < got.size(); k++)
      if (std::fabs(got[k] - want[k]) > 1e-3) return false;
    return true;
  }

  // The attach word's callees. The marker's axis point (i, j) of object o is
  // the point (i, j, 0); a point goes to the world by adding (100, 0, 0) and
  // into the marker's frame by adding (0, 0, 5).
  struct AttachStandIns {
    explicit AttachStandIns(double marker)
        : supplier(46933, marker),
          axis(31484, [](const std::vector<double>& a) { return sfNewPoi(a[1], a[2], 0); }),
          toWorld(29825,
                  [](const std::vector<double>& a) {
                    return sfNewPoi(sfPoiX(a[0]) + 100, sfPoiY(a[0]), sfPoiZ(a[0]));
                  }),
          toMarker(29834,
                   [](const std::vector<double>& a) {
                     return sfNewPoi(sfPoiX(a[0]), sfPoiY(a[0]), sfPoiZ(a[0]) + 5);
                   }),
          move(30518, 0.0),
          line(31140, 0.0),
          message(35851, 0.0),
          first(35502,
                [](const std::vector<double>& a) {
                  sfDelAtr(a[1], kFirstRef);
                  PutPoint(a[1], kFirstRef, a[0]);
                  return 0.0;
                }),
          second(35495, [](const std::vector<double>& a) {
            sfDelAtr(a[1], kSecondRef);
            PutPoint(a[1], kSecondRef, a[0]);
            return 0.0;
          }) {}
    StandIn supplier, axis, toWorld, toMarker, move, line, message, first, second;
  };

  // The release's callees: the pool takes a number once (sf64002), the
  // record loses its two reference points (sf36805, sf36812), the entries of
  // (record, host) go (sf36819), and an object loses all its values (sf35802).
  struct ReleaseStandIns {
    ReleaseStandIns()
        : pool(64002,
               [](const std::vector<double>& a) {
                 for (double x : NumsOf(kSpareObj, kSpareAtr))
                   if (x == a[0]) return 0.0;
                 PutNum(kSpareObj, kSpareAtr, a[0]);
                 return 0.0;
               }),
          first(36805,
                [](const std::vector<double>& a) {
                  sfDelAtr(a[0], kFirstRef);
                  return 0.0;
                }),
          second(36812,
                 [](const std::vector<double>& a) {
                   sfDelAtr(a[0], kSecondRef);
                   return 0.0;
                 }),
          entries(36819,
                  [](const std::vector<double>& a) {
                    for (UL e : Entries(CodeOf(a[1]), CodeOf(a[0]))) {
                      sfDelAtr(e, kEntPoi);
                      Del(e, kEntRec, CodeOf(a[1]));
                      Del(e, kEntHost, CodeOf(a[0]));
                      Del(kRelObj, kRelAtr, e);
                      sfFreeIfEmpty(e);
                    }
                    return 0.0;
                  }),
          clear(35802,
                [](const std::vector<double>& a) {
                  ClearObject(a[0]);
                  return 0.0;
                }),
          message(35851, 0.0) {}
    StandIn pool, first, second, entries, clear, message;
  };
};

TEST_F(MarkerBlockWords, AttachThenReleaseLeavesNothingOfTheAttachment) {
  const UL m = Marker(7, true), host = Obj();
  PutNum(kSpareObj, kSpareAtr, 3);  // a number already spare stays first
  const UL rec = CodeOf(sfNewRing());
  const WordMarks before = Marks();
  double attached = 0.0;
  {
    AttachStandIns s(m);
    // mode 9 is not the centre mode: the reference point is axis point (3, 4)
    attached = sf46919(host, 2, 10, 20, 30, 9, rec);
    // D = W - R = (110, 20, 30) - (3, 4, 0)
    ASSERT_EQ(s.move.Calls(), 1u);
    EXPECT_TRUE(Near({s.move.Args(0)[0], s.move.Args(0)[1], s.move.Args(0)[2]}, {107, 16, 30}));
    EXPECT_EQ(CodeOf(s.move.Args(0)[3]), m);
    EXPECT_EQ(s.message.Calls(), 0u);
  }
  EXPECT_EQ(attached, (double)m);
  ASSERT_EQ(Entries(rec, host).size(), 1u);
  EXPECT_TRUE(Near(NumsOf(Entries(rec, host)[0], kEntPoi), {10, 20, 30}));
  EXPECT_TRUE(Near(NumsOf(rec, kFirstRef), {5, 6, 5}));
  EXPECT_TRUE(Near(NumsOf(rec, kSecondRef), {7, 8, 5}));

  ReleaseStandIns s;
  EXPECT_EQ(R6(sf36859(m, host, rec)), 91);
  EXPECT_TRUE(Entries(rec, host).empty());
  EXPECT_TRUE(ValuesOf(kRelObj, kRelAtr).empty());
  EXPECT_EQ(te[rec], TeFree) << "the emptied record ring is freed";
  EXPECT_FALSE(InUse(m));
  EXPECT_EQ(NumsOf(m, kBlock), std::vector<double>{7}) << "a marker keeps its block number";
  EXPECT_EQ(NumsOf(kSpareObj, kSpareAtr), (std::vector<double>{3, 7}));
  // Taking the new spare number and the in-use mark back leaves the store as
  // it was, but for the history entry the relation entry's ring left and the
  // record's freed head.
  sfDelAtr(kSpareObj, kSpareAtr);
  PutNum(kSpareObj, kSpareAtr, 3);
  Put(m, kInUse, kTaken);
  EXPECT_TRUE(LeftAsFound(before, 1 - 1));
}

TEST_F(MarkerBlockWords, CentreModeMovesTheBlocksCentreToThePoint) {
  // The marker is a named box of 4 x 4 x 4 at (20, 0, 0): its centre is
  // (22, 2, 2); the point (1, 2, 3) of the host is (101, 2, 3) in the world.
  const UL m = PlantBlock(5, "markerbox", 4, 4, 4, 20, 0, 0);
  sfApndVal(m, kPool);
  AttachStandIns s(m);
  EXPECT_EQ(sf46919(Obj(), 4, 1, 2, 3, 41, Obj()), (double)m);
  EXPECT_TRUE(ScratchRegister().empty());
  ASSERT_EQ(s.move.Calls(), 1u);
  EXPECT_TRUE(Near({s.move.Args(0)[0], s.move.Args(0)[1], s.move.Args(0)[2]}, {79, 0, 1}));
  EXPECT_EQ(s.axis.Calls(), 2u) << "the host's two axis points alone";
}

TEST_F(MarkerBlockWords, OneEntryPerRecordAndHost) {
  const UL host = Obj(), other = Obj(), rec = Obj();
  struct {
    UL host;
    double x, y, z, want;
    size_t entries;
    const char* what;
  } const kCases[] = {
      {host, 1, 2, 3, 82, 1, "the first point makes the entry"},
      {host, 4, 5, 6, 81, 1, "the second replaces its point"},
      {other, 7, 8, 9, 82, 2, "another host gets an entry of its own"},
  };
  for (const auto& k : kCases) {
    const double p = sfNewPoi(k.x, k.y, k.z);
    EXPECT_EQ(R6(sf65535(p, k.host, rec)), k.want) << k.what;
    sfDelPoi(p);
    EXPECT_TRUE(ScratchRegister().empty()) << k.what;
    EXPECT_EQ(ValuesOf(kRelObj, kRelAtr).size(), k.entries) << k.what;
    ASSERT_EQ(Entries(rec, k.host).size(), 1u) << k.what;
    EXPECT_TRUE(Near(NumsOf(Entries(rec, k.host)[0], kEntPoi), {k.x, k.y, k.z})) << k.what;
  }
  // A search flag that does not start open makes no entry.
  SetLit(1289964, 85);
  const double p = sfNewPoi(0, 0, 0);
  const UL rec2 = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf65535(p, host, rec2); }, 0)), 83);
  sfDelPoi(p);
  EXPECT_EQ(ValuesOf(kRelObj, kRelAtr).size(), 2u);
}

TEST_F(MarkerBlockWords, AttachRefusesCoincidingAxisPointsAndAPointOnTheAxisLine) {
  struct {
    double a2i, a2j, line;
    UL message;
    double kind, want;
    const char* what;
  } const kCases[] = {
      {5, 6, 0, 710761, 61, 62, "the host's two axis points coincide"},
      {7, 8, 71, 710785, 72, 73, "the point lies on the line through them"},
  };
  for (const auto& k : kCases) {
    SetLit(1263515, k.a2i);
    SetLit(1279533, k.a2j);
    const UL m = Marker(4, true), host = Obj(), rec = Obj();
    AttachStandIns s(m);
    StandIn line(31140, k.line);
    EXPECT_EQ(R6(Checked([&] { return sf46919(host, 2, 1, 1, 1, 9, rec); })), k.want) << k.what;
    ASSERT_EQ(s.message.Calls(), 1u) << k.what;
    EXPECT_EQ(R6(s.message.Args(0)), (std::vector<double>{(double)k.message, k.kind})) << k.what;
    EXPECT_EQ(s.first.Calls() + s.second.Calls(), 0u) << k.what;
    EXPECT_TRUE(Entries(rec, host).empty()) << k.what;
    EXPECT_TRUE(InUse(m)) << k.what << ": the marker stays handed out";
    EXPECT_EQ(s.move.Calls(), 1u) << k.what << ": and where it was moved";
  }
}

TEST_F(MarkerBlockWords, ReleaseGivesANumberBackOnlyForAMarkerInUse) {
  const UL host = Obj(), rec = Obj();
  struct {
    bool marker, inUse, role;
    double want;
    std::vector<double> spare;
    const char* what;
  } const kCases[] = {
      {true, true, false, 91, {12}, "a marker in use"},
      {true, false, false, 91, {}, "a marker already free gives nothing back"},
      {false, true, false, 92, {}, "an object that is no marker keeps its block"},
      {true, true, true, 91, {12}, "a role word releases the marker its global holds"},
  };
  for (const auto& k : kCases) {
    sfDelAtr(kSpareObj, kSpareAtr);
    UL m = k.marker ? Marker(12, k.inUse) : Obj();
    if (!k.marker) {
      PutNum(m, kBlock, 12);
      Put(m, kInUse, kTaken);
    }
    ReleaseStandIns s;
    StandIn role(56001, (double)m);
    const double arg = k.role ? 820052.0 : (double)m;
    EXPECT_EQ(R6(sf36859(arg, host, rec)), k.want) << k.what;
    EXPECT_EQ(role.Calls(), k.role ? 1u : 0u) << k.what;
    EXPECT_EQ(NumsOf(kSpareObj, kSpareAtr), k.spare) << k.what;
    EXPECT_EQ(InUse(m), !k.marker) << k.what;
    EXPECT_EQ(s.entries.Calls(), k.marker ? 1u : 0u) << k.what;
    EXPECT_TRUE(ScratchRegister().empty()) << k.what;
  }
  // Releasing the same marker twice puts its number back once.
  sfDelAtr(kSpareObj, kSpareAtr);
  const UL m = Marker(13, true);
  ReleaseStandIns s;
  sf36859(m, host, Obj());
  sf36859(m, host, Obj());
  EXPECT_EQ(s.pool.Calls(), 1u);
  EXPECT_EQ(NumsOf(kSpareObj, kSpareAtr), std::vector<double>{13});
}

TEST_F(MarkerBlockWords, ReleaseWithoutRecordOrHostLeavesTheAttachment) {
  struct {
    double host, rec;
    UL message;
    double kind, want;
  } const kCases[] = {
      {500, 96, 1269609, 97, 93},
      {98, 600, 1280688, 99, 94},
  };
  for (const auto& k : kCases) {
    sfDelAtr(kSpareObj, kSpareAtr);
    const UL m = Marker(2, true);
    ReleaseStandIns s;
    // The in-use mark goes; the block number goes to the empty pool.
    const long kept = -RecordSection::kTriple + RecordSection::kNumAtr + RecordSection::kNumVal;
    EXPECT_EQ(R6(Checked([&] { return sf36859(m, k.host, k.rec); }, kept)), k.want);
    ASSERT_EQ(s.message.Calls(), 1u);
    EXPECT_EQ(R6(s.message.Args(0)), (std::vector<double>{(double)k.message, k.kind}));
    EXPECT_FALSE(InUse(m)) << "the marker is free before the checks";
    EXPECT_EQ(s.entries.Calls() + s.first.Calls() + s.clear.Calls(), 0u);
  }
}

TEST_F(MarkerBlockWords, DissolvingClearsANonMarkerButNotAMarker) {
  for (bool marker : {false, true}) {
    const UL host = Obj(), o = marker ? Marker(5, false) : Obj();
    if (!marker) PutNum(o, kBlock, 5);
    const UL rec = CodeOf(sfNewRing());
    ReleaseStandIns s;
    EXPECT_EQ(R6(sf36789(host, o, rec)), 111);
    EXPECT_EQ(te[rec], TeFree);
    ASSERT_EQ(s.entries.Calls(), 1u);
    EXPECT_EQ(s.entries.Args(0), (std::vector<double>{(double)host, (double)rec}));
    EXPECT_EQ(s.clear.Calls(), marker ? 1u : 2u);
    EXPECT_EQ(NumsOf(o, kBlock).size(), marker ? 1u : 0u) << (marker ? "a marker keeps its number" : "");
    EXPECT_TRUE(ScratchRegister().empty());
  }
}

TEST_F(MarkerBlockWords, TraceLinesWhileTheSwitchesHoldTheirCells) {
  TraceSw = 1;
  sfClrTestOut();
  SetLit(1264390, 201);
  SetLit(1278908, 202);
  g87910 = 201;
  const UL m = Marker(6, true), host = Obj(), rec = Obj();
  {
    AttachStandIns s(m);
    StandIn frame(46844, 0.0), words(22805, 0.0);
    sf46919(host, 2, 1, 2, 3, 9, rec);
    EXPECT_EQ(words.Calls(), 2u) << "host and record of the argument line";
    EXPECT_EQ(frame.Calls(), 0u) << "the result line has a cell of its own";
  }
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("1.000"), std::string::npos);
  SetLit(1258586, 203);
  g86707 = 203;
  sfClrTestOut();
  ReleaseStandIns s;
  StandIn words(22805, 0.0);
  sf36859(m, host, rec);
  ASSERT_EQ(words.Calls(), 1u);
  EXPECT_EQ(words.Args(0)[0], (double)m);
}

}  // namespace marker_blocks_test
