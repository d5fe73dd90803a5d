// The geometry kernel: turning a block of 50 faces about its own axis (the
// motion that every arm and body move is made of), alone and among 1,000
// other faces; one free point about an axis; building and deleting a box;
// the face intersection of two blocks of 50 faces; and the collision depth
// of a block against a group of 20 blocks in a scene of 190.
#include <benchmark/benchmark.h>

#include <cstring>

#include "geometry/geometry.h"
#include "robot/robot.h"
#include "screen/screen.h"

namespace {

// Block 2, two rollers of 24 and 22 sides (50 faces, 276 vertices), hanging
// on block 1 at its axis 5; `others` faces of further boxes after them.
void MakeScene(int others) {
  memset(rbpf, 0, sizeof rbpf);
  rbpfl = 0;
  memset(rbLowerBlk, 0, sizeof rbLowerBlk);
  ResetGeoState();
  SetPrimSize(100, 100, 100, 0, 0);
  rbDefPrim(1, 1);
  SetPrimSize(200, 500, 24, 0, 0);
  rbDefPrim(3, 2);
  SetPrimSize(150, 400, 22, 0, 0);
  rbDefPrim(3, 2);
  SetPrimSize(50, 50, 50, 0, 0);
  for (int b = 3; rbpfl + 6 <= others + 56 && b < 190; b++) rbDefPrim(1, b);
  rbLowerBlk[2] = 1;
  rbLowerAxis[2] = 5;
}

void BM_RotateBlock50Faces(benchmark::State& st) {
  MakeScene((int)st.range(0));
  SetPrnXY(10, 0);
  int i = 0;
  for (auto _ : st) {
    RotBlkLowAx(2, 1 + (i++ % 3), 1.0);
    benchmark::DoNotOptimize(rbpf[10][0]);
    if (TextCursorY > 1000000) SetPrnXY(10, 0);
  }
  st.SetItemsProcessed(st.iterations());
  st.counters["faces"] = rbpfl;
}
BENCHMARK(BM_RotateBlock50Faces)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RotPoiAroundAxis(benchmark::State& st) {
  ResetGeoState();
  int32_t a = NewNode(100, 0, 0), b = NewNode(100, 0, 1);
  for (auto _ : st) {
    RotPoiAroundAxis(a, b, 30, 200, 0, 0);
    benchmark::DoNotOptimize(rbRotPoi[0]);
  }
}
BENCHMARK(BM_RotPoiAroundAxis)->Unit(benchmark::kNanosecond);

void BM_BuildAndDeleteBox(benchmark::State& st) {
  MakeScene(1000);
  SetPrimSize(100, 200, 800, 0, 0);
  for (auto _ : st) {
    rbDefPrim(1, 180);
    DelBlk(180);
  }
  st.counters["faces"] = rbpfl;
}
BENCHMARK(BM_BuildAndDeleteBox)->Unit(benchmark::kMicrosecond);

// Blocks a and b, two rollers each (24 and 22 sides: 50 faces a block), the
// second set turned a quarter about z and shifted so that its rollers cross
// those of the first, dz higher. Answers the face count.
int32_t MakeTwoRollerBlocks(double dz) {
  memset(rbpf, 0, sizeof rbpf);
  rbpfl = 0;
  memset(rbft, 0, sizeof rbft);
  ResetGeoState();
  for (int32_t blk : {1, 2}) {
    int32_t from = rbpfl;
    SetPrimSize(200, 500, 24, 0, 0);
    rbDefPrim(3, blk);
    SetPrimSize(150, 400, 22, 0, 0);
    rbDefPrim(3, blk);
    if (blk == 2)
      for (int32_t f = from; f < rbpfl; f++)
        for (int k = 0; k < FaceVertexCount(f); k++) {
          double* v = rbpf[f] + 3 * k;
          double x = v[0], y = v[1];
          v[0] = 800 - y + 250;   // a quarter turn about the line x = y = 600, then along x
          v[1] = x + 350;
          v[2] += dz;
        }
  }
  rbblknum = 3;
  rbpflBuilt = rbpfl;
  return rbpfl;
}

// The face intersection of two blocks of 50 faces, their axes at the same
// height (every roller of one block passes through both of the other) or
// 120 apart (the rollers cut into each other's sides). Each call divides the
// crossed faces into pieces; the pieces are dropped again and the divided
// faces made live, so that every call starts from the same table.
void BM_IntersectFaces50(benchmark::State& st) {
  const int32_t n0 = MakeTwoRollerBlocks((double)st.range(0));
  static uint8_t types[FaceMax];
  memcpy(types, rbft, sizeof types);
  SetPrnXY(10, 0);
  int32_t n = n0;
  for (auto _ : st) {
    rbCrossPairN = 0;   // as the readers of the pair list do
    n = IntersectFaces(n0, 1, 2);
    memcpy(rbft, types, n0);
    rbpf[n0][0] = PolyEnd;
    benchmark::DoNotOptimize(rbcrs[3][0]);
  }
  st.counters["faces"] = n0;
  st.counters["pieces"] = n - n0;
  st.counters["pairs"] = rbCrossPairN;
}
BENCHMARK(BM_IntersectFaces50)->Arg(0)->Arg(120)->Unit(benchmark::kMicrosecond);

// A cube (block 1) moved into a group of 20 boxes (blocks 2 to 21, group 7):
// it sits 5 deep in a floor and three walls go 5 into its sides; the other
// 16 boxes of the group stand around it without touching. Blocks 22 to 190 are boxes spread
// over the rest of the scene (190 boxes, 1,140 faces: the face table keeps
// room for the pieces of the intersections). Each call intersects the cube
// with all 20 blocks of the group and measures its deepest vertex.
void MakeCollisionScene() {
  memset(rbpf, 0, sizeof rbpf);
  rbpfl = 0;
  memset(rbft, 0, sizeof rbft);
  memset(rbg, 0, sizeof rbg);
  memset(rbCutMark, 0, sizeof rbCutMark);
  ResetGeoState();
  auto box = [](int32_t blk, double x, double y, double z, double a, double b, double c) {
    SetPrimSize(a, b, c, 0, 0);
    int32_t from = rbpfl;
    rbDefPrim(1, blk);
    for (int32_t f = from; f < rbpfl; f++)
      for (int k = 0; k < FaceVertexCount(f); k++) {
        rbpf[f][3 * k] += x;
        rbpf[f][3 * k + 1] += y;
        rbpf[f][3 * k + 2] += z;
      }
  };
  box(1, 0, 0, -5, 100, 100, 100);
  box(2, -300, -300, -100, 700, 700, 100);   // the floor
  box(3, -95, 20, 0, 100, 50, 50);           // walls 5 into three of the cube's sides
  box(4, 95, 20, 0, 100, 50, 50);
  box(5, 20, 95, 0, 50, 100, 50);
  for (int32_t b = 6; b <= 21; b++) box(b, 300 + 80.0 * (b % 4), 300 + 80.0 * (b / 4), 0, 50, 50, 50);
  for (int32_t b = 2; b <= 21; b++) SetBlkFaceGroup(7, b);
  SetBlkFaceGroup(5, 1);
  for (int32_t b = 22; b <= 190; b++) {
    box(b, 2000 + 120.0 * (b % 13), 2000 + 120.0 * (b / 13), 0, 60, 60, 60);
    SetBlkFaceGroup(9, b);
  }
  rbblknum = 200;
  SetNode(rbCenPoi1, 9000, 9000, 9000);
  SetNode(rbCenPoi2, 9000, 9000, 9010);
  SaveGeomSlot1();
}

void BM_BlockCollisionDepth(benchmark::State& st) {
  MakeCollisionScene();
  SetPrnXY(10, 0);
  int found = 0;
  for (auto _ : st) found += BlockCollisionDepth(1, 7, 1, NotFound);
  st.SetItemsProcessed(st.iterations());
  st.counters["faces"] = rbpfl;
  st.counters["found"] = found == (int)st.iterations() ? 1 : 0;
  st.counters["pairs"] = rbCrossPairN;
}
BENCHMARK(BM_BlockCollisionDepth)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
