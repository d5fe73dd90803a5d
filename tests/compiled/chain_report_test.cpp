// The trace report of a record chain: numbered lines over the linked set,
// the variant that lists only marked records, and the kind lines. The
// linked set and the status and kind-record writers are stand-ins.
#include <string>
#include <vector>

#include "face_hubs_fixture.h"

namespace chain_report_test {

class ChainReport : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({161949, 97737, 108574, 108596, 329071, 321352});
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{506091, 100},
                                                          {10289, 1},
                                                          {505055, 1},
                                                          {502597, 2},
                                                          {505036, 3},
                                                          {505231, 0},
                                                          {507613, 0},
                                                          {501041, 0},
                                                          {504354, 0},
                                                          {505157, 0}})
      SetLit(c, x);
    PlantWord(504841, "chainhead");
    PlantWord(503773, "recordline");
    PlantWord(361312, "wordof");
    PlantWord(1904001, "kindword");
    TraceFromHere();
  }
};

TEST_F(ChainReport, NumberedLinesKeepTheirPlacesWhenRecordsAreLeftOut) {
  UL a = Obj(), b = Obj(), c = Obj(), kr = Obj(), kind = Obj();
  Put(a, 161949, 161949);
  Put(c, 161949, 161949);
  Put(c, 97737, kr);
  Put(kr, 108596, kind);  // no first kind: the second
  Put(kind, 329071, 1904001);
  StandIn set(18718, [&](const std::vector<double>& x) {
    for (UL r : {a, b, c}) sfApndVal(r, x[1]);
    return x[1];
  });
  StandIn status(22838, 0.0), kindRecord(22845, 0.0);
  Checked([&] { return sf22853(a, 1); });
  std::string t = Trace();
  EXPECT_NE(t.find("chainhead"), std::string::npos) << t;
  EXPECT_NE(t.find("\n101 "), std::string::npos) << t;
  EXPECT_EQ(t.find("\n102 "), std::string::npos) << "b carries no mark: " << t;
  EXPECT_NE(t.find("\n103 "), std::string::npos) << "c keeps its place: " << t;
  EXPECT_NE(t.find("wordof kindword"), std::string::npos) << t;
  EXPECT_EQ(status.Calls(), 2u);
  ASSERT_EQ(kindRecord.Calls(), 1u) << "a has no kind record";
  EXPECT_EQ(kindRecord.Args(0)[0], (double)kr);
}

TEST_F(ChainReport, PositionsOfTheLinkedRecords) {
  UL a = Obj(), b = Obj();
  Put(a, 104685, b);
  StandIn set(18718, [&](const std::vector<double>& x) {
    for (UL r : {a, b}) sfApndVal(r, x[1]);
    return x[1];
  });
  StandIn status(22838, 0.0);
  StandIn position(20957, 42.0);
  Checked([&] { return sf22853(a, 3); });
  ASSERT_EQ(position.Calls(), 1u);
  EXPECT_EQ(position.Args(0)[1], (double)b);
  EXPECT_NE(Trace().find(" 42 "), std::string::npos) << Trace();
}

}  // namespace chain_report_test
