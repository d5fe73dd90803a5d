// Register entries read by a fixed index and the small selectors of the
// motion procedures: the selected list, the trace switch and the point test.
#include <string>

#include "compiled/motion_a/motion_a.h"
#include "menus/menus.h"
#include "object_checks.h"
#include "record_section_fixture.h"

namespace register_reads_test {

class RegisterReads : public RecordSection {
 protected:
  static constexpr long kPoint = ObjectTest::kPoint;
  void SetUp() override {
    RecordSection::SetUp();
    ClrBlkDefs();
    ClrVarDefs();
    ClrPoiDefs2();
  }
  void TearDown() override {
    ClrBlkDefs();
    ClrVarDefs();
    ClrPoiDefs2();
    RecordSection::TearDown();
  }
};

TEST_F(RegisterReads, BlockAndNumberRegistersByTheirCellsIndex) {
  struct {
    UL code, cell;
    bool block;
  } const kWords[] = {{67043, 1512844, true}, {67049, 1512741, true}, {67055, 1512510, false}};
  // distinct values in every register, so the wrong index shows
  for (UL n = 0; n < NBlkDef; n++) PutBlkDef(100 + n, n);
  for (UL n = 0; n < NVarDef; n++) PutVarDef(0.5 + n, n);
  for (const auto& k : kWords) {
    for (double n : {0.0, 7.0, 19.0}) {
      SetLit(k.cell, n);
      EXPECT_EQ(Call(k.code), k.block ? 100 + n : 0.5 + n) << k.code << " n=" << n;
    }
    // one past the table: reported, and the neutral 0
    SetLit(k.cell, 20);
    TraceFromHere();
    EXPECT_EQ(Call(k.code), 0.0) << k.code;
    EXPECT_TRUE(Traced(k.block ? "ErGetBlkDefOvr" : "ErGetVarDefOvr")) << Trace();
  }
}

TEST_F(RegisterReads, PointRegisterGivesANewPointOfItsEntry) {
  const UL kWords[][2] = {{66949, 1504377}, {66955, 1504597}, {67061, 1512908}, {67067, 1512360}};
  for (UL n = 0; n < NPoiDef; n++) PutPoiDef(n, 10 + n, 20 + n, n);
  for (const auto& k : kWords) {
    SetLit(k[1], 39);
    double p = Call(k[0], {}, kPoint);
    EXPECT_EQ(ObjectTest::XYZ(p), (std::vector<double>{39, 49, 59})) << k[0];
    sfDelPoi(p);
    // an index past the table: reported, and a point at the origin, not the
    // point the read before left behind
    SetLit(k[1], 40);
    TraceFromHere();
    p = Call(k[0], {}, kPoint);
    EXPECT_TRUE(Traced("ErGetPoiDefOvr")) << Trace();
    EXPECT_EQ(ObjectTest::XYZ(p), (std::vector<double>{0, 0, 0})) << k[0];
    sfDelPoi(p);
  }
}

TEST_F(RegisterReads, FixedObjectAndCurrentFace) {
  EXPECT_EQ(Call(66943), 336325);
  g832640 = 17;
  EXPECT_EQ(Call(66971), 17);
  // the traced face: a line break, the label, then the face's vertices
  StandIn vertices(33400, 0.0);
  PlantWord(1499114, "FaceLabel");
  TraceFromHere();
  EXPECT_EQ(Call(66965), 17);
  EXPECT_EQ(Trace().rfind("\r\nFaceLabel", 0), 0u) << Trace();
  ASSERT_EQ(vertices.Calls(), 1u);
  EXPECT_EQ(vertices.Args(0)[0], 17);
  g832640 = 0;
}

TEST_F(RegisterReads, ListWordAndListSelection) {
  SetLit(1499057, 5);
  SetLit(1501370, 606);
  EXPECT_EQ(Call(67790, {5}), 832119);
  EXPECT_EQ(Call(67790, {6}), 606);

  SetLit(1505003, 1);
  SetLit(1500842, 2);
  SetLit(1502933, 3);
  SetLit(1504867, 4);
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj(), e = Obj(), f = Obj();
  PlantList(1495556, {a});
  PlantList(1504975, {b, c});
  PlantList(1504990, {d, e, f});
  PlantList(832119, {f, a});
  struct {
    double selector;
    std::vector<UL> want;
  } const kCases[] = {
      {9, {f, a}},        // no match: left as it was
      {1, {a}},           // the first source
      {2, {b, c}},        // the second
      {3, {d, e, f}},     // the third
      {0, {d, e, f}},     // no match again
      {4, {}},            // emptied
      {2, {b, c}},        // filled again
  };
  for (const auto& k : kCases) {
    long before = (long)Elems(832119).size();
    Call(67798, {k.selector}, (long)k.want.size() - before);
    EXPECT_EQ(Elems(832119), k.want) << k.selector;
  }
  // the sources are read, never changed
  EXPECT_EQ(Elems(1495556), std::vector<UL>{a});
  EXPECT_EQ(Elems(1504975), (std::vector<UL>{b, c}));
  EXPECT_EQ(Elems(1504990), (std::vector<UL>{d, e, f}));
}

TEST_F(RegisterReads, TraceSwitchSetOnlyByItsKey) {
  SetLit(1512550, 3);
  g832390 = 8;
  Call(832011, {4, 1});
  EXPECT_EQ(g832390, 8) << "another key leaves the switch";
  Call(832011, {3, 1});
  EXPECT_EQ(g832390, 1);
  Call(832011, {3, 0});
  EXPECT_EQ(g832390, 0);
}

TEST_F(RegisterReads, PointTestOnItsX) {
  SetLit(1512828, 4);
  SetLit(1512890, 301);
  SetLit(1512548, 302);
  struct {
    double x, want;
  } const kCases[] = {{4, 301}, {4.4, 301}, {3.6, 301}, {5, 302}, {-4, 302}};
  for (const auto& k : kCases) {
    double p = sfNewPoi(k.x, 4, 4);
    EXPECT_EQ(Call(67074, {p}), k.want) << k.x;
    EXPECT_EQ(sfPoiX(p), k.x) << "the point is kept";
    sfDelPoi(p);
  }
  // not a point: reported by the point read, which gives 0
  EXPECT_EQ(Call(67074, {0}), 302);
}

}  // namespace register_reads_test
