// Guarded moves: a robot-sized group of 20 boxes, hung on one of them,
// shoved along x by rbMoveParm into two loose boxes that it pushes into a
// wall, in a scene of 190 boxes on a floor (block count 200; the face table
// keeps room for the pieces of the intersections). The move stops the row in
// front of the wall and then lets the 168 other boxes settle: one call is
// the whole move, from the same scene every time.
#include <benchmark/benchmark.h>

#include <cstring>

#include "geometry/geometry.h"
#include "robot/robot.h"
#include "screen/screen.h"

namespace {

void Box(int32_t blk, double x, double y, double z, double a, double b, double c, int32_t grp) {
  SetPrimSize(a, b, c, 0, 0);
  int32_t from = rbpfl;
  rbDefPrim(1, blk);
  for (int32_t f = from; f < rbpfl; f++)
    for (int k = 0; k < FaceVertexCount(f); k++) {
      rbpf[f][3 * k] += x;
      rbpf[f][3 * k + 1] += y;
      rbpf[f][3 * k + 2] += z;
    }
  // the first frame at the middle of the bottom, its x axis along world x
  const double o[3] = {x + a / 2, y + b / 2, z};
  for (int p = 1; p <= 4; p++)
    for (int i = 0; i < 3; i++) rbAxis[blk][p][i] = o[i] + (p >= 2 && i == p - 2 ? 1 : 0);
  SetBlkFaceGroup(grp, blk);
}

// Block 1 the floor, blocks 2 to 21 the robot (4 high, 5 wide, hung on
// block 2), block 22 the wall (all of group 1), blocks 23 and 24 the loose
// boxes in front of the robot, blocks 25 to 189 boxes behind it, each loose
// box in its own group.
void MakeScene() {
  memset(rbpf, 0, sizeof rbpf);
  rbpfl = 0;
  memset(rbft, 0, sizeof rbft);
  memset(rbg, 0, sizeof rbg);
  memset(rbCutMark, 0, sizeof rbCutMark);
  memset(rbLowerBlk, 0, sizeof rbLowerBlk);
  ResetGeoState();
  ResetMoveState();
  Box(1, -3000, -1000, -100, 4000, 2000, 100, 1);
  for (int32_t i = 0; i < 20; i++) {
    Box(2 + i, 0, 50.0 * (i % 5), 1 + 50.0 * (i / 5), 40, 40, 40, 1);
    if (i > 0) rbLowerBlk[2 + i] = 2;
  }
  Box(22, 255, -100, 0, 145, 500, 300, 1);
  Box(23, 130, -10, 0, 120, 105, 210, 3);
  Box(24, 130, 96, 0, 120, 154, 210, 4);
  for (int32_t b = 25; b < 190; b++) Box(b, -2800 + 110.0 * (b % 20), -900 + 110.0 * (b / 20), 0, 50, 50, 50, b);
  rbblknum = 200;
  rbGrpCnt = 200;
  // the turn axis of the motion set before lies far away
  SetNode(rbCenPoi1, 90000, 90000, 90000);
  SetNode(rbCenPoi2, 90000, 90000, 90010);
  SetNode(rbCenPoi3, 90010, 90000, 90000);
  ClearRbgs();
  CopyRbgToRbgnc();
}

double MinX(int32_t blk) {
  double m = 1e300;
  for (int32_t f = 0; f < rbpfl; f++)
    if (rblay[f] == blk)
      for (int k = 0; k < FaceVertexCount(f); k++) m = std::min(m, rbpf[f][3 * k]);
  return m;
}

void BM_PushIntoWall(benchmark::State& st) {
  MakeScene();
  static double pf[FaceMax][FaceLen];
  static double ax[BlkMax][AxPoiMax][3];
  memcpy(pf, rbpf, sizeof pf);
  memcpy(ax, rbAxis, sizeof ax);
  SetPrnXY(10, 0);
  for (auto _ : st) {
    st.PauseTiming();
    memcpy(rbpf, pf, sizeof pf);
    memcpy(rbAxis, ax, sizeof ax);
    SetPrnXY(10, 0);
    st.ResumeTiming();
    rbMoveParm(1.0, 1, 2, 0, 100, 1, 2);
  }
  st.counters["faces"] = rbpfl;
  st.counters["robot"] = MinX(2);
  st.counters["box"] = MinX(23);
  st.counters["wall"] = MinX(22);
}
BENCHMARK(BM_PushIntoWall)->Unit(benchmark::kMillisecond);

// The settling alone, over the same scene at rest: every box asks for the
// face under it and finds itself lying on it already.
void BM_SettleSceneAtRest(benchmark::State& st) {
  MakeScene();
  SetPrnXY(10, 0);
  for (auto _ : st) SettleBlocks(1, 2, 1.0);
  st.counters["faces"] = rbpfl;
}
BENCHMARK(BM_SettleSceneAtRest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
