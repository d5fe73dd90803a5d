// Solids: the Boolean of two 40-vertex prisms (a 39-gon base and its top, as
// the sweep makes them) crossing each other, each operation from the same
// scene; and the sweep of one prism by itself. The anchor is the copy of the
// two prisms' faces to a new block (jCopBlk), the cheapest whole-block
// operation on the same faces: the ratio says what the intersection and the
// classification add to it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "geometry/geometry.h"
#include "robot/robot.h"
#include "store/store.h"

namespace {

constexpr int kSides = 39;

// Face f := a regular n-gon of radius r about (cx, cy) at height z.
void NGon(int32_t f, double cx, double cy, double z, double r) {
  for (int k = 0; k < kSides; k++) {
    double a = 2 * M_PI * k / kSides;
    rbpf[f][3 * k] = cx + r * std::cos(a);
    rbpf[f][3 * k + 1] = cy + r * std::sin(a);
    rbpf[f][3 * k + 2] = z;
  }
  rbpf[f][3 * kSides] = PolyEnd;
  rbft[f] = 0;
  rbpfl = f + 1;
  rbpf[rbpfl][0] = PolyEnd;
}

void MakeScene() {
  memset(rbpf, 0, sizeof rbpf);
  memset(rbft, 0, sizeof rbft);
  memset(rblay, 0, sizeof rblay);
  memset(rbBoolMark, 0, sizeof rbBoolMark);
  ResetGeoState();
  rbpfl = 0;
  rbblknum = 3;
  int32_t up = NewNode(0, 0, 1);
  NGon(0, 0, 0, 0, 100);
  ColumnizBlk(1, 0, up, 200);
  NGon(rbpfl, 60, 20, 50, 100);
  ColumnizBlk(2, rbpfl - 1, up, 200);
  rgh = NodeReserved;
}

struct Scene {
  double pf[FaceMax][FaceLen];
  int16_t lay[FaceMax];
  uint8_t ft[FaceMax], mark[FaceMax];
  int32_t pfl;
};
Scene gScene;

void Save() {
  memcpy(gScene.pf, rbpf, sizeof rbpf);
  memcpy(gScene.lay, rblay, sizeof rblay);
  memcpy(gScene.ft, rbft, sizeof rbft);
  memcpy(gScene.mark, rbBoolMark, sizeof rbBoolMark);
  gScene.pfl = rbpfl;
}
void Restore() {
  memcpy(rbpf, gScene.pf, sizeof rbpf);
  memcpy(rblay, gScene.lay, sizeof rblay);
  memcpy(rbft, gScene.ft, sizeof rbft);
  memcpy(rbBoolMark, gScene.mark, sizeof rbBoolMark);
  rbpfl = gScene.pfl;
  rbblknum = 3;
  rgh = NodeReserved;
}

void BM_BooleanOfTwoPrisms(benchmark::State& state) {
  DelayHook = [](unsigned) {};
  TraceSw = 0;
  MakeScene();
  Save();
  int32_t made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    made = GenNewBoolBlkBy2B(1, 2, (int)state.range(0), 1);
    benchmark::DoNotOptimize(made);
  }
  state.counters["faces"] = rbpfl;
  state.counters["made"] = made;
}
BENCHMARK(BM_BooleanOfTwoPrisms)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The anchor: both prisms' faces copied to new blocks.
void BM_CopyOfTwoPrisms(benchmark::State& state) {
  DelayHook = [](unsigned) {};
  TraceSw = 0;
  MakeScene();
  Save();
  for (auto _ : state) {
    state.PauseTiming();
    Restore();
    state.ResumeTiming();
    benchmark::DoNotOptimize(jCopBlk(1, 3, 0) + jCopBlk(2, 4, 0));
  }
}
BENCHMARK(BM_CopyOfTwoPrisms)->Unit(benchmark::kMicrosecond);

void BM_SweepOfAPrism(benchmark::State& state) {
  DelayHook = [](unsigned) {};
  TraceSw = 0;
  for (auto _ : state) {
    state.PauseTiming();
    memset(rbpf, 0, sizeof(double) * FaceLen * 4);
    ResetGeoState();
    rbpfl = 0;
    int32_t up = NewNode(0, 0, 1);
    NGon(0, 0, 0, 0, 100);
    state.ResumeTiming();
    ColumnizBlk(1, 0, up, 200);
  }
}
BENCHMARK(BM_SweepOfAPrism)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
