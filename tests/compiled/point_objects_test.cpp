// Point and vector objects and block faces: points and vectors kept as
// numbers of scratch objects, the frame axis that lies best along a face,
// the face a point lies over, and the words with no block to work on.
#include <cmath>

#include "record_section_fixture.h"

namespace point_objects_test {

constexpr UL kPoint = 108662, kVector = 108675, kFrame = 108688, kBlock = 108712;

class PointObjects : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPoint, kVector, kFrame, kBlock, 217154, 216617, 211168, 216000, 216472, 216493, 218985, 219208,
           219202, 219194, 219223, 220636, 220648, 220654});
    for (UL a : {kPoint, kVector, kFrame, kBlock}) sfDeclNumAtr(a);
    // the absolute value
    PlantZeros({117378, 121473});
    // places 1, 2, 3 of every point and vector read
    for (UL c : {218295u, 218531u, 218611u, 217858u, 217554u, 218203u}) SetLit(c, 1);
    for (UL c : {218327u, 218569u, 218639u, 217983u, 218179u, 218186u}) SetLit(c, 2);
    for (UL c : {218364u, 218602u, 218657u, 218108u, 218120u, 218210u}) SetLit(c, 3);
    SetLit(218274, 1e-9);
    // every scratch object holds a point already, so a word that replaces
    // it keeps no cell
    for (UL o : {211168u, 216000u, 216472u, 216493u, 217154u, 216617u, 219202u, 219194u, 220636u})
      SetXyz(o, kPoint, 0, 0, 0);
    for (UL o : {219208u, 219223u, 220648u, 220654u}) SetXyz(o, kVector, 0, 0, 0);
  }
  static void SetXyz(UL o, UL a, double x, double y, double z) {
    sfDelAtr(o, a);
    PutNum(o, a, x);
    PutNum(o, a, y);
    PutNum(o, a, z);
  }
  static std::vector<double> Xyz(UL o, UL a) {
    std::vector<double> out;
    for (UL v : ValuesOf(o, a)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
  // sf24519 and sf24469 as their Part states them: the projection on the
  // face's plane into q, the distance between two point objects.
  static double Project(const std::vector<double>& a) {
    std::vector<double> p = Xyz(CodeOf(a[0]), kPoint);
    sfNewNodeTagged(p[0], p[1], p[2], a[1]);
    double x = sfResX(), y = sfResY(), z = sfResZ();
    SetXyz(CodeOf(a[2]), kPoint, x, y, z);
    return 0;
  }
  static double Distance(const std::vector<double>& a) {
    std::vector<double> p = Xyz(CodeOf(a[0]), kPoint), q = Xyz(CodeOf(a[1]), kPoint);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
  }
  // The place (from 1) of the face of the named block whose unit normal is
  // n, found through the library.
  static double PlaceOfFace(UL name, double nx, double ny, double nz) {
    for (int k = 1; k <= 6; k++) {
      double f = sfNthFaceOfBlk(name, k);
      sfFaceNormal(f);
      if (std::fabs(sfResX() - nx) + std::fabs(sfResY() - ny) + std::fabs(sfResZ() - nz) < 1e-6) return k;
    }
    return -1;
  }
};

TEST_F(PointObjects, VectorsNormaliseSubtractAndMultiply) {
  UL v = Obj(), w = Obj(), p = Obj(), q = Obj();
  SetXyz(v, kVector, 3, 0, 4);
  Checked([&] { return sf24526(v); });
  std::vector<double> n = Xyz(v, kVector);
  EXPECT_NEAR(n[0], 0.6, 1e-12);
  EXPECT_NEAR(n[1], 0.0, 1e-12);
  EXPECT_NEAR(n[2], 0.8, 1e-12);

  // a vector no longer than the least length stays and the message is shown
  SetXyz(v, kVector, 1e-6, 0, 0);
  SetLit(218274, 1e-6);
  {
    StandIn msg(22818, 0.0);
    Checked([&] { return sf24526(v); });
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], 218376);
  }
  EXPECT_EQ(Xyz(v, kVector), (std::vector<double>{1e-6, 0, 0}));

  // the components are taken at the places the cells give: v read as
  // (z, x, y), w as (y, z, x)
  SetXyz(v, kVector, 1, 2, 3);
  SetXyz(w, kVector, 10, 20, 30);
  SetLit(218531, 3);
  SetLit(218569, 1);
  SetLit(218602, 2);
  SetLit(218611, 2);
  SetLit(218639, 3);
  SetLit(218657, 1);
  EXPECT_EQ(Checked([&] { return sf24533(v, w); }), 3 * 20 + 1 * 30 + 2 * 10);

  // q - p into a new vector object: the attribute and three numbers stay
  SetXyz(p, kPoint, 1, 2, 3);
  SetXyz(q, kPoint, 4, 0, 9);
  Checked([&] { return sf24548(p, q, w); });
  EXPECT_EQ(Xyz(w, kVector), (std::vector<double>{3, -2, 6}));
  UL fresh = Obj();
  Checked([&] { return sf24548(p, q, fresh); }, kNumAtr + 3 * kNumVal);
  EXPECT_EQ(Xyz(fresh, kVector), (std::vector<double>{3, -2, 6}));
}

TEST_F(PointObjects, FaceVertexNormalAndPointOnFace) {
  UL name = PlantBlock(1, "blkA", 10, 10, 10);
  double top = sfNthFaceOfBlk(name, PlaceOfFace(name, 0, 0, 1));
  UL p = Obj(), v = Obj();
  SetXyz(p, kPoint, 7, 7, 7);
  SetXyz(v, kVector, 7, 7, 7);
  Checked([&] { return sf24445(top, 1, p); });
  sfFaceRowPoi(top, 1);
  EXPECT_EQ(Xyz(p, kPoint), (std::vector<double>{sfResX(), sfResY(), sfResZ()}));
  Checked([&] { return sf24562(top, v); });
  EXPECT_EQ(Xyz(v, kVector), (std::vector<double>{0, 0, 1}));

  struct {
    double x, y, z, want;
  } const kCases[] = {{5, 5, 10, 1}, {15, 5, 10, 0}};
  for (const auto& c : kCases) {
    SetXyz(p, kPoint, c.x, c.y, c.z);
    oifret = 7;
    EXPECT_EQ(Checked([&] { return sf24540(p, top); }), c.want) << c.x;
    EXPECT_EQ(oifret, (UL)c.want) << c.x;
  }
}

TEST_F(PointObjects, WordsWithoutABlock) {
  std::vector<double> s = PlantSentinels({217803, 219140, 219191});
  SetLit(214450, -1);
  SetLit(218451, -1);
  SetLit(219197, s[0]);
  SetLit(219209, 0);
  UL o = BlockObject(-1);
  UL frame = 218985;
  SetXyz(frame, kFrame, 1, 2, 3);
  PlantBlock(1, "blkA");
  std::vector<double> before(rbpf[0], rbpf[0] + 18);
  Checked([&] { return sf24429(o, 1, 90); });
  EXPECT_EQ(std::vector<double>(rbpf[0], rbpf[0] + 18), before);
  EXPECT_EQ(Checked([&] { return sf24554(o, 0, frame); }), s[0]);
  EXPECT_EQ(Checked([&] { return sf24579(o, 1); }), s[2]);
  EXPECT_EQ(Xyz(frame, kFrame), (std::vector<double>{1, 2, 3}));
  // with a block the turn reaches the built-in
  UL withBlock = BlockObject(1);
  Checked([&] { return sf24429(withBlock, 0, 90); });
  EXPECT_TRUE(Drawn("MB.blkn")) << Screen();
}

TEST_F(PointObjects, FrameTakesNineAxisNumbers) {
  std::vector<double> s = PlantSentinels({217803, 219140});
  SetLit(218451, -1);
  SetLit(217768, 0);
  SetLit(217730, 2);
  SetLit(217821, 1);
  PlantBlock(1, "blkA", 10, 20, 30, 5, 6, 7);
  UL o = BlockObject(1), fr = Obj();
  SetXyz(fr, kFrame, 9, 9, 9);
  EXPECT_EQ(Checked([&] { return sf24554(o, 1, fr); }, 6 * kNumVal), s[1]);
  std::vector<double> want;
  for (double off : {0, 2, 1}) {
    sfGetAxisXYZ(1, 1, off);
    want.insert(want.end(), {sfResX(), sfResY(), sfResZ()});
  }
  EXPECT_EQ(Xyz(fr, kFrame), want);
}

// The frame of sf24579 as the test lays it: origin at places 1-3, axis a
// (1 to 3) at places 3a+1 .. 3a+3, t counting 1, 2, 3 (start 0, step 1,
// end 4) and j = (t - 0 + 0) * 3 + 1.
class FrameAxis : public PointObjects {
 protected:
  void SetUp() override {
    PointObjects::SetUp();
    PlantSentinels({217803, 219140, 219191});
    SetLit(218451, -1);
    SetLit(219197, -5);
    SetLit(219209, 0);
    PlantZeros({218004, 218735, 218935});
    SetLit(218001, 3);
    SetLit(218036, 1);
    SetLit(217976, 1);
    SetLit(219084, 2);
    SetLit(219195, 1);
    SetLit(219190, 2);
    SetLit(219015, 3);
    SetLit(10289, 1);
    SetLit(218870, 4);
    SetLit(218765, 2);  // above any |cos|
    SetLit(218915, -3);
    // the frame holds twelve numbers already: each call replaces them
    for (int k = 0; k < 12; k++) PutNum(218985, kFrame, k);
  }
  // sf24554 scripted: frame 218985 := the nine numbers, the done result.
  std::vector<double> frame_;
  double Frame(const std::vector<double>& a) {
    sfDelAtr(a[2], kFrame);
    for (double x : frame_) PutNum(CodeOf(a[2]), kFrame, x);
    return 0;
  }
};

TEST_F(FrameAxis, AxisMostNearlyAlongTheFace) {
  UL name = PlantBlock(1, "blkA");
  double top = sfNthFaceOfBlk(name, PlaceOfFace(name, 0, 0, 1));
  UL o = BlockObject(1);
  struct {
    std::vector<double> frame;
    double want;
    const char* what;
  } const kCases[] = {
      {{0, 0, 0, 0, 0, 5, 5, 0, 0, 0, 5, 0}, 2, "axis 1 along the normal; 2 and 3 tie, the earlier stays"},
      {{1, 1, 1, 1, 1, 9, 1, 4, 1, 4, 1, 4}, 2, "origin off zero; axis 2 lies in the face"},
      {{0, 0, 0, 1, 0, 1, 0, 1, 3, 0, 0, 9}, 1, "axis 1 leans least"},
  };
  StandIn f(24554, [&](const std::vector<double>& a) { return Frame(a); });
  for (const auto& c : kCases) {
    frame_ = c.frame;
    EXPECT_EQ(Checked([&] { return sf24579(o, top); }), c.want) << c.what;
    EXPECT_EQ(Xyz(219202, kPoint), (std::vector<double>(c.frame.begin(), c.frame.begin() + 3))) << c.what;
  }
  // a second block alone and after the first: each call replaces the origin
  frame_ = kCases[1].frame;
  double alone = sf24579(o, top);
  frame_ = kCases[0].frame;
  sf24579(o, top);
  frame_ = kCases[1].frame;
  EXPECT_EQ(Checked([&] { return sf24579(o, top); }), alone);
}

TEST_F(FrameAxis, StepThatNeverEndsStopsAtTheCap) {
  UL name = PlantBlock(1, "blkA");
  double top = sfNthFaceOfBlk(name, 1);
  UL o = BlockObject(1);
  SetLit(10289, 0);
  frame_ = {0, 0, 0, 0, 0, 5, 5, 0, 0, 0, 5, 0};
  StandIn f(24554, [&](const std::vector<double>& a) { return Frame(a); });
  StandIn n(24562, 0.0), u(24526, 0.0), d(24533, 5.0);
  EXPECT_EQ(Checked([&] { return sf24579(o, top); }), -3);
  EXPECT_TRUE(Drawn("Er.FrameAxisOvr")) << Screen();
}

class FaceOfPoint : public PointObjects {
 protected:
  void SetUp() override {
    PointObjects::SetUp();
    PlantZeros({220656, 219743});
    SetLit(220683, 1);
    SetLit(219793, 1);
    SetLit(220713, 1000000);
    SetLit(219878, 1000000);
    SetLit(220661, -2);
    SetLit(219718, 1e9);
    SetLit(220674, -11);
    SetLit(219768, -12);
  }
};

TEST_F(FaceOfPoint, SquarestAndNearestFace) {
  UL name = PlantBlock(1, "blkA", 10, 10, 10);
  StandIn proj(24519, [](const std::vector<double>& a) { return Project(a); });
  StandIn dist(24469, [](const std::vector<double>& a) { return Distance(a); });
  UL p = Obj();
  struct {
    double x, y, z, nx, ny, nz;
    const char* what;
  } const kCases[] = {
      {5, 5, 25, 0, 0, 1, "above the top"},
      {5, -8, 5, 0, -1, 0, "in front"},
      {30, 5, 5, 1, 0, 0, "to the right"},
  };
  for (const auto& c : kCases) {
    SetXyz(p, kPoint, c.x, c.y, c.z);
    double want = PlaceOfFace(name, c.nx, c.ny, c.nz);
    EXPECT_EQ(Checked([&] { return sf41183(p, name); }), want) << c.what;
    EXPECT_EQ(Checked([&] { return sf24571(p, name); }), want) << c.what;
  }
  // over none of the faces: the start results
  SetXyz(p, kPoint, 500, 500, 500);
  EXPECT_EQ(Checked([&] { return sf41183(p, name); }), -11);
  EXPECT_EQ(Checked([&] { return sf24571(p, name); }), -12);
  // a name without a block has no faces
  UL none = W("noBlock");
  EXPECT_EQ(Checked([&] { return sf24571(p, none); }), -12);
}

TEST_F(FaceOfPoint, StepThatNeverEndsStopsAtTheCap) {
  UL name = PlantBlock(1, "blkA", 10, 10, 10);
  SetLit(220683, 0);
  SetLit(219793, 0);
  SetLit(220656, 1);
  SetLit(219743, 1);
  UL p = Obj();
  SetXyz(p, kPoint, 500, 500, 500);
  StandIn proj(24519, 0.0);
  EXPECT_EQ(Checked([&] { return sf41183(p, name); }), -11);
  EXPECT_TRUE(Drawn("Er.FaceOverPoiOvr")) << Screen();
  EXPECT_EQ(Checked([&] { return sf24571(p, name); }), -12);
  EXPECT_TRUE(Drawn("Er.NearFaceOvr")) << Screen();
}

TEST_F(PointObjects, VolumesCentresAndFaceEnds) {
  // sf24495: va at most vb / [215949]
  std::vector<double> s = PlantSentinels({210336, 211611});
  SetLit(216578, 1);
  SetLit(215782, 0);
  SetLit(215949, 2);
  UL a = Obj(), b = Obj();
  struct {
    double va, vb, want;
    UL cond;
  } const kVol[] = {{4, 8, s[0], 1}, {4.5, 8, s[1], 0}, {3, 8, s[0], 1}};
  for (const auto& c : kVol) {
    StandIn vol(24437, [&](const std::vector<double>& x) { return CodeOf(x[0]) == a ? c.va : c.vb; });
    EXPECT_EQ(Checked([&] { return sf24495(a, b); }), c.want) << c.va;
    EXPECT_EQ(oifret, c.cond) << c.va;
  }

  // sf24461: the two centres into their own objects, then their distance
  {
    StandIn centre(24511, 0.0);
    StandIn dist(24469, 42.0);
    EXPECT_EQ(Checked([&] { return sf24461(3, 4); }), 42.0);
    ASSERT_EQ(centre.Calls(), 2u);
    EXPECT_EQ(centre.Args(0), (std::vector<double>{3, 217154}));
    EXPECT_EQ(centre.Args(1), (std::vector<double>{4, 216617}));
    EXPECT_EQ(dist.Args(0), (std::vector<double>{217154, 216617}));
  }

  // sf24452: d1 = |v1 c|, d2 = |v2 c|, m = s / 4 + s / 4
  SetLit(216551, 1);
  SetLit(216536, 3);
  SetLit(215046, 4);
  SetLit(214349, 4);
  struct {
    double d1, d2, want;
  } const kEnds[] = {{6, 4, 215858}, {5, 5, 215858}, {3, 7, 216352}, {4.9, 5.1, 216352}};
  for (const auto& c : kEnds) {
    StandIn vertex(24445, 0.0), centre(24511, 0.0), proj(24519, 0.0);
    StandIn dist(24469, [&](const std::vector<double>& x) { return CodeOf(x[0]) == 211168 ? c.d1 : c.d2; });
    EXPECT_EQ(Checked([&] { return sf24452(5, 9); }), c.want) << c.d1;
    EXPECT_EQ(vertex.Args(0), (std::vector<double>{9, 1, 211168}));
    EXPECT_EQ(vertex.Args(1), (std::vector<double>{9, 3, 216000}));
    EXPECT_EQ(proj.Args(0), (std::vector<double>{216472, 9, 216493}));
  }
  // both ends nearer than m: the middle word
  SetLit(215046, 1);
  {
    StandIn vertex(24445, 0.0), centre(24511, 0.0), proj(24519, 0.0), dist(24469, 5.0);
    EXPECT_EQ(Checked([&] { return sf24452(5, 9); }), 90708);
  }

  // sf24504: a constant answer
  std::vector<double> k = PlantSentinels({220446});
  SetLit(220421, 1);
  oifret = 0;
  EXPECT_EQ(Call(24504, {1, 2}), k[0]);
  EXPECT_EQ(oifret, 1u);
}

}  // namespace point_objects_test
