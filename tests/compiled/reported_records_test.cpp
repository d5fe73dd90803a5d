// Reported records hung on a knowledge record, and the two ring trace
// words. The report words and the record-chain readers are stand-ins that
// hand back objects made by the test.
#include <vector>

#include "face_hubs_fixture.h"

namespace reported_records_test {

class ReportedRecords : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({242283, 242481, 108394, 125878, 178344, 46629, 210823});
  }
};

TEST_F(ReportedRecords, ReportHangsOnTheRecordAndReplacesTheOldOne) {
  SetLit(501765, 0);
  SetLit(499703, 61);
  UL b = Obj(), s = Obj(), c = Obj();
  std::vector<UL> made = {Obj(), Obj()};
  size_t next = 0;
  StandIn chain(27436, 5.0);
  StandIn report(24020, [&](const std::vector<double>&) { return (double)made.at(next++); });
  StandIn about(22997, (double)s);
  StandIn copy(27466, (double)c);
  StandIn shown(22818, 0.0);
  double r1 = sf27443(7, b);
  double r2 = sf27443(8, b);
  EXPECT_EQ(r1, made[0]);
  EXPECT_EQ(r2, made[1]);
  EXPECT_EQ(report.Args(0), (std::vector<double>{7, 5}));
  EXPECT_EQ(ValuesOf(b, 242283), (std::vector<UL>{made[1]})) << "the newer record alone";
  EXPECT_EQ(ValuesOf(b, 242481), (std::vector<UL>{46629}));
  for (UL r : made) {
    EXPECT_EQ(ValuesOf(r, 125878), (std::vector<UL>{210823}));
    EXPECT_EQ(ValuesOf(r, 178344), (std::vector<UL>{c}));
  }
  EXPECT_EQ(copy.Args(0)[0], (double)s);
  EXPECT_EQ(shown.Calls(), 0u);
  EXPECT_EQ(ValuesOf(b, 108394).size(), 1u);

  // No 182535 value along b's chain: the message, and the report goes on.
  StandIn none(27436, 0.0);
  made.push_back(Obj());
  EXPECT_EQ(sf27443(9, b), made[2]);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 500976);
  EXPECT_EQ(report.Args(2), (std::vector<double>{9, 0}));
}

TEST_F(ReportedRecords, ReportThroughTheRecordBuilder) {
  SetLit(498287, 33);
  SetLit(496223, 62);
  UL b = Obj(), r1 = Obj(), r2 = Obj();
  int k = 0;
  StandIn report(32760, [&](const std::vector<double>&) { return (double)(k++ == 0 ? r1 : r2); });
  EXPECT_EQ(sf33023(4, b), r1);
  EXPECT_EQ(sf33023(4, b), r2);
  EXPECT_EQ(report.Args(0), (std::vector<double>{4, 33}));
  EXPECT_EQ(ValuesOf(b, 242283), (std::vector<UL>{r2}));
  EXPECT_EQ(ValuesOf(r1, 125878), (std::vector<UL>{210823}));
  EXPECT_EQ(ValuesOf(r2, 125878), (std::vector<UL>{210823}));
}

class RingTraces : public ReportedRecords {
 protected:
  void SetUp() override {
    ReportedRecords::SetUp();
    PlantWord(503697, "ringlabel");
    PlantWord(506228, "cellat");
    PlantWord(506128, "boundhit");
    PlantWord(503312, "linkset");
    SetLit(505828, 0);
    SetLit(10289, 1);
    SetLit(506278, Sentinel(1));
    SetLit(502056, Sentinel(2));
    TraceFromHere();
  }
  static size_t Count(const std::string& s, const std::string& w) {
    size_t n = 0;
    for (size_t p = s.find(w); p != std::string::npos; p = s.find(w, p + 1)) n++;
    return n;
  }
};

TEST_F(RingTraces, CellsOfARingUpToTheBound) {
  double r = OwnRing();
  for (UL v : {PlantRing(1900001), PlantRing(1900002), PlantRing(1900003)}) sfApndVal(v, r);
  EXPECT_EQ(Checked([&] { return sf33070(r, 100, 0); }), Sentinel(1));
  EXPECT_EQ(Count(Trace(), "cellat"), 4u) << "the head and the three cells: " << Trace();
  EXPECT_EQ(Count(Trace(), "boundhit"), 0u);
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf33070(r, 3, 0); }), Sentinel(1));
  EXPECT_EQ(Count(Trace(), "cellat"), 2u) << Trace();
  EXPECT_EQ(Count(Trace(), "boundhit"), 1u);
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf33070(r, 1, 0); }), Sentinel(1));
  EXPECT_EQ(Count(Trace(), "ringlabel"), 1u);
  EXPECT_EQ(Count(Trace(), "cellat"), 0u) << "a bound at the first step writes the label alone";
  EXPECT_EQ(Count(Trace(), "boundhit"), 1u);
}

TEST_F(RingTraces, LinkedSetOfAnObject) {
  UL a = Obj(), x = PlantRing(1900011);
  StandIn set(18718, [&](const std::vector<double>& args) {
    sfApndVal(a, args[1]);
    sfApndVal(x, args[1]);
    return args[1];
  });
  EXPECT_EQ(Checked([&] { return sf33063(a, 17); }), Sentinel(2));
  EXPECT_EQ(set.Args(0)[0], (double)a);
  EXPECT_TRUE(Traced("linkset 17 ")) << Trace();
}

}  // namespace reported_records_test
