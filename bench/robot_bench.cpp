// The robot's motions and the scene files: LayRobo laying a robot-sized group
// of 12 boxes, lifted and tilted, onto a floor in a scene of 190 boxes; and a
// full scene snapshot (1,140 faces, 10,000 nodes) saved and loaded again.
// Goals: LayRobo under 1 s, the snapshot's save and load together under
// 100 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "bench/benchdir.h"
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
  const double o[3] = {x + a / 2, y, z + c / 2};
  for (int p = 1; p <= 4; p++)
    for (int i = 0; i < 3; i++) rbAxis[blk][p][i] = o[i] + (p >= 2 && i == p - 2 ? 1 : 0);
  SetBlkFaceGroup(grp, blk);
}

// Block 1 the floor (group 1, top at y = 0); blocks 2 to 13 the robot
// (group 2) standing 200 above it; blocks 14 to 189 boxes on the floor
// around it, each in a group of its own.
void MakeScene() {
  memset(rbpf, 0, sizeof rbpf);
  rbpfl = 0;
  memset(rbft, 0, sizeof rbft);
  memset(rbg, 0, sizeof rbg);
  memset(rbLowerBlk, 0, sizeof rbLowerBlk);
  ResetGeoState();
  ResetMoveState();
  rgh = NodeReserved;
  Box(1, -5000, -100, -5000, 10000, 100, 10000, 1);
  for (int32_t i = 0; i < 12; i++) {
    Box(2 + i, 60.0 * (i % 3), 200 + 60.0 * (i / 3), 60.0 * (i % 2), 50, 50, 50, 2);
    if (i > 0) rbLowerBlk[2 + i] = 2;
  }
  for (int32_t b = 14; b < 190; b++) Box(b, -4000 + 400.0 * (b % 20), 0, -4000 + 400.0 * (b / 20), 50, 50, 50, b);
  rbblknum = 190;
  rbGrpCnt = 200;
  ClearRbgs();
  CopyRbgToRbgnc();
}

double LowestY(int32_t g) {
  double m = 1e300;
  for (int32_t f = 0; f < rbpfl; f++)
    if (rbg[f] == g)
      for (int k = 0; k < FaceVertexCount(f); k++) m = std::min(m, rbpf[f][3 * k + 1]);
  return m;
}

void BM_LayRobo(benchmark::State& st) {
  MakeScene();
  static double pf[FaceMax][FaceLen];
  static double ax[BlkMax][AxPoiMax][3];
  memcpy(pf, rbpf, sizeof pf);
  memcpy(ax, rbAxis, sizeof ax);
  for (auto _ : st) {
    st.PauseTiming();
    memcpy(rbpf, pf, sizeof pf);
    memcpy(rbAxis, ax, sizeof ax);
    SetPrnXY(10, 0);
    st.ResumeTiming();
    LayRoboAtPoi(2, 1, 0, -1, 0);
  }
  st.counters["faces"] = rbpfl;
  st.counters["robotLowY"] = LowestY(2);
}
BENCHMARK(BM_LayRobo)->Unit(benchmark::kMillisecond);

void BM_SnapshotSaveLoad(benchmark::State& st) {
  BenchDir dir("vorn-robot-bench");
  MakeScene();
  for (int i = 0; i < 10000 - NodeReserved; i++) NewNode(i, -i, 0.5 * i);
  int ok = 1;
  for (auto _ : st) {
    SetPrnXY(10, 0);
    ok &= SaveGeoFiles();
    ok &= LoadGeoFiles();
  }
  st.counters["ok"] = ok;
  st.counters["faces"] = rbpfl;
  st.counters["nodes"] = rgh;
  st.counters["DBM"] = DBMCount;
}
BENCHMARK(BM_SnapshotSaveLoad)->Unit(benchmark::kMillisecond);

// The same scene packed and unpacked in memory, without the files.
void BM_SnapshotPackUnpack(benchmark::State& st) {
  MakeScene();
  for (int i = 0; i < 10000 - NodeReserved; i++) NewNode(i, -i, 0.5 * i);
  int ok = 1;
  for (auto _ : st) {
    PackGeo();
    ok &= UnpackGeo();
  }
  st.counters["ok"] = ok;
}
BENCHMARK(BM_SnapshotPackUnpack)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  static Framebuffer fb;
  fb.Resize(780, 570);
  static CDC dc(&fb);
  ViewDC = &dc;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
