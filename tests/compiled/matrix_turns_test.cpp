// Points turned by a nine-number matrix: the turn through the kernel, which
// leaves the kernel's matrix and node count as it found them; the vector
// conversion between an axis frame and the fixed frame; the turn about an
// object's centre; and the scale, move and turn of every point of a ring of
// objects in place.
#include <cmath>

#include "compiled/topic_runs/topic_runs.h"
#include "geometry/geometry.h"
#include "record_section_fixture.h"

namespace matrix_turns_test {

constexpr UL kPoint = 108536;

class MatrixTurns : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPoint});
    // the cells of one number cell appended to a ring
    double r = (double)sMakeRing();
    UL before = LiveCells();
    sfApndNum(1.5, r);
    kNumCell = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    oValiDelRing(CodeOf(r));
    // a kernel matrix no word here would make, to see it given back
    for (int i = 0; i < 9; i++) rbe[i] = 10 + i;
  }
  long kNumCell = 0;

  static double Matrix(std::initializer_list<double> m) {
    double r = (double)sMakeRing();
    for (double x : m) sfApndNum(x, r);
    return r;
  }
  static void ExpectKernelKept() {
    for (int i = 0; i < 9; i++) EXPECT_EQ(rbe[i], 10 + i) << "rbe[" << i << "]";
  }
  static std::vector<double> Triple(double r) { return Nums(CodeOf(r)); }
  // A point object at (x, y, z); its point.
  static UL PointObject(double x, double y, double z, UL* point = nullptr) {
    UL o = Obj();
    UL p = CodeOf(sfNewPoi(x, y, z));
    Put(o, kPoint, p);
    if (point) *point = p;
    return o;
  }
  static std::vector<double> At(UL p) { return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }
  // numbers kept as number pairs hold about eight digits
  static void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); i++) EXPECT_NEAR(got[i], want[i], 1e-6) << what << " [" << i << "]";
  }
};

TEST_F(MatrixTurns, TurnGivesTheMatrixImageAndLeavesTheKernelAsFound) {
  struct {
    const char* name;
    std::vector<double> m;
    double x, y, z;
    std::vector<double> want;
  } const kCases[] = {
      {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 3, -4, 5, {3, -4, 5}},
      // the first three numbers are the image of the x axis
      {"quarter turn", {0, 1, 0, -1, 0, 0, 0, 0, 1}, 1, 0, 0, {0, 1, 0}},
      {"quarter turn of y", {0, 1, 0, -1, 0, 0, 0, 0, 1}, 0, 1, 0, {-1, 0, 0}},
      {"general", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 10, 100, {1 + 40 + 700, 2 + 50 + 800, 3 + 60 + 900}},
  };
  for (const auto& c : kCases) {
    double m = Matrix({});
    for (double x : c.m) sfApndNum(x, m);
    // out held two plain values: it ends with exactly the three numbers
    double out = (double)sMakeRing();
    sfApndVal(4711, out);
    sfApndVal(4712, out);
    int32_t nodes = rgh;
    Checked([&] { return sf25481(c.x, c.y, c.z, m, out); }, 3 * kNumCell - 2);
    ExpectNear(Triple(out), c.want, c.name);
    EXPECT_EQ(rgh, nodes) << c.name;
    ExpectKernelKept();
  }
}

TEST_F(MatrixTurns, TurnGivesTheKernelBackAfterABadMatrixOrAFullNodeArea) {
  // a ring of three numbers is no matrix: the kernel reports it and is
  // given its own matrix back
  double m = Matrix({1, 2, 3});
  double out = (double)sMakeRing();
  Checked([&] { return sf25481(1, 2, 3, m, out); }, 3 * kNumCell);
  EXPECT_TRUE(Drawn("Er.AryToRbe"));
  ExpectKernelKept();

  // no room for the scratch nodes: reported, and the count stays full
  double id = Matrix({1, 0, 0, 0, 1, 0, 0, 0, 1});
  double out2 = (double)sMakeRing();
  sfSetNodeCount(NodeMax);
  Checked([&] { return sf25481(1, 2, 3, id, out2); }, 3 * kNumCell);
  EXPECT_TRUE(Drawn("Er.OvrNodeArea"));
  EXPECT_EQ(rgh, NodeMax);
  ExpectKernelKept();
  sfSetNodeCount(0);
}

TEST_F(MatrixTurns, FrameConversionListsTheFramesByDirectionAndReleasesItsAxes) {
  std::vector<double> s = PlantSentinels({256245, 258248});
  for (UL c : {254881u, 256202u}) SetLit(c, 1);
  for (UL c : {256485u, 255319u}) SetLit(c, 2);
  for (UL c : {255394u, 256731u}) SetLit(c, 3);
  double next = 900001;
  StandIn make(26617, [&](const std::vector<double>&) { return next++; });
  std::vector<double> frames;
  StandIn matrix(25586, [&](const std::vector<double>& a) {
    frames = std::vector<double>();
    for (UL v : Elems(CodeOf(a[0]))) frames.push_back(v);
    // a frame-to-frame matrix that swaps x and y
    for (double x : {0, 1, 0, 1, 0, 0, 0, 0, 1}) sfApndNum(x, a[1]);
    return 0.0;
  });
  StandIn release(25991, 0.0);
  double v = Matrix({7, 8, 9});
  double b = (double)sMakeRing();
  for (double e : {501, 502, 503}) sfApndVal(e, b);
  struct {
    double dir;
    std::vector<double> frames;
  } const kCases[] = {
      {s[0], {501, 502, 503, 900001, 900002, 900003}},
      {s[1], {900004, 900005, 900006, 501, 502, 503}},
      {12345, {}},
  };
  for (const auto& c : kCases) {
    double out = (double)sMakeRing();
    Checked([&] { return sf26298(v, b, c.dir, out); }, 3 * kNumCell);
    EXPECT_EQ(frames, c.frames) << c.dir;
    ExpectNear(Triple(out), {8, 7, 9}, "converted");
    ExpectKernelKept();
  }
  // every axis point object made is released
  ASSERT_EQ(release.Calls(), 9u);
  for (UL k = 0; k < 9; k++) EXPECT_EQ(release.Args(k)[0], 900001 + k);
}

TEST_F(MatrixTurns, TurnAboutTheCentreConvertsAroundTheTurnForItsKindClass) {
  std::vector<double> s = PlantSentinels({258063, 260277, 255569, 260242});
  for (UL c : {260272u, 260387u, 260362u, 260197u}) SetLit(c, 1);
  for (UL c : {260402u, 260372u, 260302u, 260207u}) SetLit(c, 2);
  for (UL c : {254762u, 260412u, 260267u, 260157u}) SetLit(c, 3);
  StandIn centre(25767, 800001.0);
  StandIn cx(26624, 10.0), cy(26631, 20.0), cz(26638, 30.0);
  StandIn release(25991, 0.0);
  double klass = 0;
  StandIn kind(26203, [&](const std::vector<double>&) { return klass; });
  std::vector<double> dirs;
  // the conversion doubles the vector one way and adds 1 the other
  StandIn convert(26298, [&](const std::vector<double>& a) {
    dirs.push_back(a[2]);
    std::vector<double> v = Nums(CodeOf(a[0]));
    sfClearRing(a[3]);
    for (double x : v) sfApndNum(a[2] == s[2] ? 2 * x : x + 1, a[3]);
    return 0.0;
  });
  double m = Matrix({0, 1, 0, -1, 0, 0, 0, 0, 1});  // (x, y, z) -> (-y, x, z)
  double p = Matrix({11, 23, 35});                   // (1, 3, 5) from the centre
  struct {
    double klass;
    std::vector<double> dirs, want;
  } const kCases[] = {
      {777, {}, {10 - 3, 20 + 1, 30 + 5}},
      {s[0], {s[2]}, {10 - 6, 20 + 2, 30 + 10}},
      {s[1], {s[3]}, {10 - 3 + 1, 20 + 1 + 1, 30 + 5 + 1}},
  };
  for (const auto& c : kCases) {
    klass = c.klass;
    dirs.clear();
    double out = (double)sMakeRing();
    Checked([&] { return sf25776(800000, 600000, p, m, out); }, 3 * kNumCell);
    EXPECT_EQ(dirs, c.dirs) << c.klass;
    ExpectNear(Triple(out), c.want, "turned");
    ExpectKernelKept();
  }
  EXPECT_EQ(release.Calls(), 3u);
}

TEST_F(MatrixTurns, ScaleMoveAndTurnEveryPointInPlace) {
  // none (0: no point), the degree mode, the plane turn, its z, the matrix
  // mode and the places of the turned numbers
  PlantZeros({258297});
  SetLit(258287, 5);
  SetLit(258326, 5);
  SetLit(258292, 2 * M_PI);
  SetLit(258331, -7);
  SetLit(258361, 6);
  SetLit(258373, 1);
  SetLit(258380, 2);
  SetLit(258392, 3);
  double g = g90495;
  g90495 = 360;
  StandIn cx(26624, 1.0), cy(26631, 2.0), cz(26638, 3.0);
  UL pa = 0, pb = 0;
  UL a = PointObject(2, 2, 3, &pa), b = PointObject(1, 4, 9, &pb), bare = Obj();
  StandIn points(25759, [&](const std::vector<double>& args) {
    for (UL o : {a, bare, b}) sfApndVal(o, args[1]);
    return 0.0;
  });
  StandIn msg(22818, 0.0);
  double id = Matrix({0, 1, 0, -1, 0, 0, 0, 0, 1});
  struct {
    const char* name;
    double s, dx, dy, dz, t, k;
    std::vector<double> a, b;
  } const kCases[] = {
      // written back as they were, up to rounding
      {"no mode", 1, 0, 0, 0, 0, 99, {2, 2, 3}, {1, 4, 9}},
      {"scaled and moved", 2, 1, 0, -1, 0, 99, {4, 2, 2}, {2, 6, 14}},
      // 90 degrees about (1, 2) in the x-y plane; z becomes cell 258331
      {"plane turn", 1, 0, 0, 0, 90, 5, {1, 3, -7}, {-1, 2, -7}},
      {"matrix turn", 1, 0, 0, 0, id, 6, {1, 3, 3}, {-1, 2, 9}},
  };
  for (const auto& c : kCases) {
    sfSetPoi(pa, 2, 2, 3);
    sfSetPoi(pb, 1, 4, 9);
    UL calls = msg.Calls();
    Checked([&] { return sf26056(600000, 600001, c.s, c.dx, c.dy, c.dz, c.t, c.k); });
    ExpectNear(At(pa), c.a, c.name);
    ExpectNear(At(pb), c.b, c.name);
    // the object without a point is skipped with its message
    ASSERT_EQ(msg.Calls(), calls + 1) << c.name;
    EXPECT_EQ(msg.Args(calls)[0], 258324) << c.name;
    ExpectKernelKept();
  }
  g90495 = g;
}

}  // namespace matrix_turns_test
