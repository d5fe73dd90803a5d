// Geometry save slots: whole-scene and group copies and what they leave out.
#include <random>

#include "geometry/geo_fixture.h"

namespace slots_test {

// Everything a slot keeps, and a few things it does not.
struct SceneCopy {
  double pf[FaceMax][FaceLen];
  uint8_t ft[FaceMax];
  int16_t lay[FaceMax];
  double ax[BlkMax][AxPoiMax][3], axBak[BlkMax][AxPoiMax][3], sens[BlkMax][AxPoiMax][3];
  double bln[BlkMax][BlnMax][3], mass[BlkMax][MassMax][3];
  double blnR[BlkMax][BlnMax], massW[BlkMax][MassMax];
  int32_t grp[FaceMax];

  void Take() {
    memcpy(pf, rbpf, sizeof pf);
    memcpy(ft, rbft, sizeof ft);
    memcpy(lay, rblay, sizeof lay);
    memcpy(ax, rbAxis, sizeof ax);
    memcpy(axBak, rbAxisBak, sizeof axBak);
    memcpy(sens, rbSenserPoi, sizeof sens);
    memcpy(bln, rbBlnPoi, sizeof bln);
    memcpy(mass, rbMassPoi, sizeof mass);
    memcpy(blnR, rbBlnR, sizeof blnR);
    memcpy(massW, rbMassPoiW, sizeof massW);
    memcpy(grp, rbg, sizeof grp);
  }
};

// Eight boxes with random axes, backup axes, sensor points, balloons and
// mass points; groups 1 (blocks 1 to 4) and 2 (blocks 5 to 8).
class Slots : public GeoTest {
 protected:
  std::unique_ptr<SceneCopy> before = std::make_unique<SceneCopy>();
  std::unique_ptr<SceneCopy> after = std::make_unique<SceneCopy>();
  std::mt19937 gen{11};

  void SetUp() override {
    GeoTest::SetUp();
    for (int b = 1; b <= 8; b++) {
      BoxAt(b, 150.0 * b, 0, 0, 100, 100, 100);
      SetBlkFaceGroup(b <= 4 ? 1 : 2, b);
    }
    rbblknum = 9;
    Scramble();
  }
  // New values in every table a slot covers (and in the radii and masses).
  void Scramble() {
    std::uniform_real_distribution<double> u(-500, 500);
    for (int32_t f = 0; f < rbpfl; f++)
      for (int k = 0; k < FaceVertexCount(f); k++)
        for (int i = 0; i < 3; i++) rbpf[f][3 * k + i] += u(gen);
    for (int b = 0; b < BlkMax; b++) {
      for (int p = 0; p < AxPoiMax; p++)
        for (int i = 0; i < 3; i++) {
          rbAxis[b][p][i] = u(gen);
          rbAxisBak[b][p][i] = u(gen);
          rbSenserPoi[b][p][i] = u(gen);
        }
      for (int p = 0; p < BlnMax; p++) {
        for (int i = 0; i < 3; i++) rbBlnPoi[b][p][i] = u(gen);
        rbBlnR[b][p] = u(gen);
      }
      for (int p = 0; p < MassMax; p++) {
        for (int i = 0; i < 3; i++) rbMassPoi[b][p][i] = u(gen);
        rbMassPoiW[b][p] = u(gen);
      }
    }
    for (int32_t f = 0; f < rbpfl; f++) rbft[f] = (uint8_t)(gen() % 3);
  }
};

struct WholeSlot {
  int n;
  void (*save)();
  void (*restore)();
};

TEST_F(Slots, SaveChangeRestoreGivesBackEveryFieldExactly) {
  const WholeSlot slots[] = {{1, SaveGeomSlot1, RestoreGeomSlot1},
                             {2, SaveGeomSlot2, RestoreGeomSlot2},
                             {3, SaveGeomSlot3, RestoreGeomSlot3}};
  for (const WholeSlot& s : slots) {
    before->Take();
    s.save();
    Scramble();
    double radii[BlkMax][BlnMax];
    memcpy(radii, rbBlnR, sizeof radii);
    s.restore();
    after->Take();
    // The faces below the count and the blocks below the block count.
    for (int32_t f = 0; f < rbpfl; f++) {
      EXPECT_EQ(memcmp(after->pf[f], before->pf[f], sizeof after->pf[f]), 0) << "slot " << s.n << " face " << f;
      EXPECT_EQ(after->ft[f], before->ft[f]);
      EXPECT_EQ(after->lay[f], before->lay[f]);
    }
    for (int b = 0; b < rbblknum; b++) {
      EXPECT_EQ(memcmp(after->ax[b], before->ax[b], sizeof after->ax[b]), 0) << "slot " << s.n << " blk " << b;
      EXPECT_EQ(memcmp(after->axBak[b], before->axBak[b], sizeof after->axBak[b]), 0);
      EXPECT_EQ(memcmp(after->sens[b], before->sens[b], sizeof after->sens[b]), 0);
    }
    // Balloon centres and mass points of all 200 blocks.
    EXPECT_EQ(memcmp(after->bln, before->bln, sizeof after->bln), 0) << s.n;
    EXPECT_EQ(memcmp(after->mass, before->mass, sizeof after->mass), 0) << s.n;
    // Radii are not part of a slot.
    EXPECT_EQ(memcmp(radii, rbBlnR, sizeof radii), 0);
    // Blocks past the block count are not copied.
    EXPECT_NE(memcmp(after->ax[20], before->ax[20], sizeof after->ax[20]), 0);
  }
}

TEST_F(Slots, SlotFourIsAReferenceThatIsNeverRestored) {
  SaveGeomSlot1();
  double face[FaceLen];
  memcpy(face, rbpf[3], sizeof face);
  SaveGeomSlot4();
  EXPECT_EQ(memcmp(GeomCopySlot[3].pf[3], face, sizeof face), 0);
  EXPECT_EQ(memcmp(GeomCopySlot[3].ax[2], rbAxis[2], sizeof rbAxis[2]), 0);
  // Slot 4 keeps no backup axes, balloons or mass points.
  EXPECT_EQ(GeomCopySlot[3].axBak[2][1][0], 0);
  EXPECT_EQ(GeomCopySlot[3].bln[2][1][0], 0);
  Scramble();
  RestoreGeomSlot1();
  EXPECT_EQ(memcmp(GeomCopySlot[3].pf[3], face, sizeof face), 0);
  RestoreBlkAxisSlot(4, 2);
  EXPECT_TRUE(Drawn("ErRestoreBlkAxisSlotOvr.slot=4"));
}

TEST_F(Slots, AGroupSaveTakesOnlyThatGroup) {
  before->Take();
  SaveGroupSlot1(2);
  Scramble();
  after->Take();
  RestoreGroupSlot1(2);
  for (int32_t f = 0; f < rbpfl; f++) {
    bool g2 = rbg[f] == 2;
    const double* want = g2 ? before->pf[f] : after->pf[f];
    EXPECT_EQ(memcmp(rbpf[f], want, sizeof rbpf[f]), 0) << f;
    EXPECT_EQ(rbft[f], g2 ? before->ft[f] : after->ft[f]);
  }
  for (int b = 1; b <= 8; b++) {
    const SceneCopy& want = b >= 5 ? *before : *after;
    EXPECT_EQ(memcmp(rbAxis[b], want.ax[b], sizeof rbAxis[b]), 0) << b;
    EXPECT_EQ(memcmp(rbAxisBak[b], want.axBak[b], sizeof rbAxisBak[b]), 0) << b;
    EXPECT_EQ(memcmp(rbSenserPoi[b], want.sens[b], sizeof rbSenserPoi[b]), 0) << b;
  }
  // Balloons are not part of a group copy; a block without faces never is.
  EXPECT_EQ(memcmp(rbBlnPoi, after->bln, sizeof rbBlnPoi), 0);
  EXPECT_EQ(memcmp(rbAxis[0], after->ax[0], sizeof rbAxis[0]), 0);
  // A group that no face has copies nothing.
  memset(GeomCopySlot[0].pf, 0, sizeof GeomCopySlot[0].pf);
  SaveGroupSlot1(7);
  double zero[FaceLen] = {};
  for (int32_t f = 0; f < rbpfl; f++) EXPECT_EQ(memcmp(GeomCopySlot[0].pf[f], zero, sizeof zero), 0);
}

TEST_F(Slots, ATooHighBlockCountIsReportedAndTheTableKept) {
  rbblknum = 205;
  SaveGeomSlot1();
  EXPECT_TRUE(Drawn("ErSvAFtFtOverBlkNum=205"));
  EXPECT_TRUE(Traced("ErSvAFtFtOverBlkNum= 205.000"));
  EXPECT_EQ(memcmp(GeomCopySlot[0].ax[199], rbAxis[199], sizeof rbAxis[199]), 0);
  ClearReports();
  SaveGeomSlot2();
  EXPECT_FALSE(Drawn("ErSvAFtFtOverBlkNum"));
}

TEST_F(Slots, ASlotNeverWrittenRestoresZeros) {
  RestoreGeomSlot3();
  for (int32_t f = 0; f < rbpfl; f++) EXPECT_EQ(rbpf[f][0], 0);
  EXPECT_NE(rbpf[rbpfl][0], 0);   // past the count nothing changes
}

TEST_F(Slots, BalloonAndMassPointCopies) {
  before->Take();
  SaveBlnPoiSlot1();
  SaveMassPoiSlot3();
  Scramble();
  RestoreBlnPoiSlot1();
  RestoreMassPoiSlot3();
  EXPECT_EQ(memcmp(rbBlnPoi, before->bln, sizeof rbBlnPoi), 0);
  EXPECT_EQ(memcmp(rbMassPoi, before->mass, sizeof rbMassPoi), 0);
}

TEST_F(Slots, Dumps) {
  SvWrtrbpf[2][0] = 1.5;
  SvWrtrbpf[2][1] = PolyEnd;
  ShowSavedMoveFace(2);
  EXPECT_TRUE(Drawn("SvWrtrbpf[2][]="));
  EXPECT_TRUE(Drawn("1.500000 "));
  ShowSavedMoveFace(40);
  EXPECT_TRUE(Drawn("ErShowSavedMoveFaceOvr.face=40"));
  ShowWPoi(1, 2, 3);
  EXPECT_TRUE(Drawn("WPoix=1.000000"));
  EXPECT_TRUE(Drawn("z=3.000000 "));
}

}  // namespace slots_test
