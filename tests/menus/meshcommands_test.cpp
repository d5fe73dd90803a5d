// The named commands of the drawing mesh: the plane from three point
// registers and the grid counts, pitch and mark size from four numbers.
#include <cstring>

#include "geometry/geometry.h"
#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "tlan/tlan_fixture.h"

namespace meshcommands_test {

struct MeshCmd : TLanTest {
  void SetUp() override {
    TLanTest::SetUp();
    for (const char* f : kTLanSources) WriteFileBytes(f, "//^^");
    StartTLanSystem();
    ForgetMissingVerbs();
    InitGeoState();
    RegUnset = 1000000.0;
    memset(PoiDef, 0, sizeof PoiDef);
    memset(CFuncArgs, 0, sizeof CFuncArgs);
    IniMesh();
  }
  void TearDown() override {
    IniMesh();
    TLanTest::TearDown();
  }
};

TEST_F(MeshCmd, PlaneFromThreePointRegistersKeepsThePitch) {
  const double o[3] = {100, 0, 50}, a[3] = {100, 300, 50}, b[3] = {100, 0, 90};
  memcpy(PoiDef[0], o, sizeof o);
  memcpy(PoiDef[1], a, sizeof a);
  memcpy(PoiDef[2], b, sizeof b);
  CFuncArgs[1] = W("$pa"), CFuncArgs[2] = W("$pb"), CFuncArgs[3] = W("$pc");
  const int32_t nodes = rgh;
  EXPECT_EQ(cDefMeshPln(), 1.0);
  EXPECT_EQ(rgh, nodes);
  EXPECT_EQ(MeshOriginPoi[0], 100);
  EXPECT_EQ(MeshOriginPoi[2], 50);
  EXPECT_NEAR(MeshVec1[1], 20, 1e-12);
  EXPECT_NEAR(MeshVec2[2], 20, 1e-12);
  // An unset origin or a second point on the origin change nothing.
  const double keep1[3] = {MeshVec1[0], MeshVec1[1], MeshVec1[2]};
  PoiDef[0][0] = RegUnset;
  EXPECT_EQ(cDefMeshPln(), 0.0);
  memcpy(PoiDef[0], o, sizeof o);
  memcpy(PoiDef[2], o, sizeof o);
  EXPECT_EQ(cDefMeshPln(), 0.0);
  EXPECT_EQ(memcmp(keep1, MeshVec1, sizeof keep1), 0);
  EXPECT_EQ(rgh, nodes);
}

TEST_F(MeshCmd, SizeSetsCountsAndKeepsPitchAndMarkForZero) {
  CFuncArgs[1] = MkNumVar(8), CFuncArgs[2] = MkNumVar(8), CFuncArgs[3] = MkNumVar(0), CFuncArgs[4] = MkNumVar(0);
  EXPECT_EQ(cDefMeshSize(), 1.0);
  EXPECT_EQ(MeshRows, 8);
  EXPECT_EQ(MeshCols, 8);
  EXPECT_EQ(MeshSize, 20.0);
  EXPECT_EQ(MeshMarkSize, 2);
  CFuncArgs[3] = MkNumVar(50), CFuncArgs[4] = MkNumVar(4);
  EXPECT_EQ(cDefMeshSize(), 1.0);
  EXPECT_EQ(MeshSize, 50.0);
  EXPECT_EQ(MeshMarkSize, 4);
}

}  // namespace meshcommands_test
