// Register commands: the projection on a plane and the crossing of a line
// with a plane, each stored into its point register only when the index
// passes the word's test and always into the point of global 690033, with
// the scratch nodes and face row given back; and the whole count of a real,
// its refusals, and the step that would never reach its bound.
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "compiled/record_builders/record_builders.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "point_library_fixture.h"

namespace register_commands_test {

class RegisterCommands : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    message_ = std::make_unique<StandIn>(35851, 0.0);
    std::memset(PoiDef, 0, sizeof PoiDef);
    std::memset(VecDef, 0, sizeof VecDef);
    std::memset(VarDef, 0, sizeof VarDef);
    last_ = Pt(-9, -9, -9);
    g690033 = last_;
  }
  void TearDown() override {
    sfDelPoi(last_);
    g690033 = 0;
    message_.reset();
    PointLibrary::TearDown();
  }
  static Xyz Register(int n) { return Xyz{PoiDef[n][0], PoiDef[n][1], PoiDef[n][2]}; }
  // Coordinates as a literal cell holds them: to about seven digits.
  static void ExpectAt(const Xyz& v, const Xyz& w) {
    EXPECT_NEAR(v.x, w.x, 1e-6 * (1 + std::fabs(w.x)));
    EXPECT_NEAR(v.y, w.y, 1e-6 * (1 + std::fabs(w.y)));
    EXPECT_NEAR(v.z, w.z, 1e-6 * (1 + std::fabs(w.z)));
  }
  std::unique_ptr<StandIn> message_;
  double last_ = 0;
};

TEST_F(RegisterCommands, TheProjectionOnAPlaneGoesToTheRegisterOnlyWhenTheIndexPasses) {
  SetLit(715955, 2);
  SetLit(715023, 31);
  double b = Pt(0, 0, 0), c = Pt(1, 0, 0), d = Pt(0, 1, 0), a = Pt(1, 2, 5), e = Pt(-3, 4, -6);
  EXPECT_EQ(Checked([&] { return sf54121(a, b, c, d, 1); }), 31);
  ExpectAt(XyzOf(g690033), {1, 2, 0});
  ExpectAt(Register(1), {0, 0, 0});
  // a second call overwrites the point of global 690033 in place
  EXPECT_EQ(Checked([&] { return sf54121(e, b, c, d, 3); }), 31);
  EXPECT_EQ(g690033, last_);
  ExpectAt(XyzOf(g690033), {-3, 4, 0});
  ExpectAt(Register(3), {-3, 4, 0});
  // an index past the register is reported by the register; the point of
  // global 690033 is still set
  EXPECT_EQ(Checked([&] { return sf54121(a, b, c, d, 40); }), 31);
  ExpectAt(XyzOf(g690033), {1, 2, 0});
  for (double p : {a, b, c, d, e}) sfDelPoi(p);
}

TEST_F(RegisterCommands, TheCrossingOfALineWithAPlaneOrTheLiteralPointWhenThereIsNone) {
  SetLit(714342, 0);
  SetLit(713251, 0);
  SetLit(714293, 71);
  SetLit(714298, 72);
  SetLit(714303, 73);
  SetLit(714308, 81);
  SetLit(714325, 82);
  double c = Pt(0, 0, 0), d = Pt(1, 0, 0), e = Pt(0, 1, 0);
  struct Case {
    Xyz a, b;
    UL want;  // the answer's cell
    Xyz at;
  } cases[] = {
      {{2, 3, -1}, {2, 3, 1}, 714325, {2, 3, 0}},
      {{0, 0, 4}, {1, 1, 2}, 714325, {2, 2, 0}},  // beyond the segment: the line's crossing
      {{0, 0, 1}, {5, 1, 1}, 714308, {71, 72, 73}},  // parallel to the plane
  };
  for (const Case& k : cases) {
    double a = Pt(k.a), b = Pt(k.b);
    const int n = (int)(&k - cases) + 5;
    EXPECT_EQ(Checked([&] { return sf54094(a, b, c, d, e, n); }), oVC(k.want));
    ExpectAt(XyzOf(g690033), k.at);
    ExpectAt(Register(n), k.at);
    sfDelPoi(a);
    sfDelPoi(b);
  }
  // repeated calls give back their nodes and face row: the checks after
  // each call hold the node and face counts
  for (double p : {c, d, e}) sfDelPoi(p);
}

TEST_F(RegisterCommands, AnIndexBelowTheTestCellLeavesEveryRegisterAlone) {
  SetLit(714342, 6);
  SetLit(713251, 0);
  double a = Pt(2, 3, -1), b = Pt(2, 3, 1), c = Pt(0, 0, 0), d = Pt(1, 0, 0), e = Pt(0, 1, 0);
  Checked([&] { return sf54094(a, b, c, d, e, 5); });
  for (int n = 0; n < 40; n++) ExpectAt(Register(n), {0, 0, 0});
  ExpectAt(XyzOf(g690033), {2, 3, 0});
  for (double p : {a, b, c, d, e}) sfDelPoi(p);
}

TEST_F(RegisterCommands, TheWholeCountOfARealWithinItsBound) {
  SetLit(716311, 2);
  SetLit(716376, 10);
  SetLit(716734, -7);
  SetLit(715733, 93);
  struct Case {
    double step, a, want;
  } cases[] = {
      {1, 2, 2},       // the start after one comparison
      {1, 9, 9},       // one step below the bound
      {1, 10, -7},     // the bound
      {1, 5.4, 5},     // taken to a whole number
      {1, 1, -7},      // below the start
      {1, 40, -7},     // past the bound
      {3, 8, 8},
      {3, 4, -7},      // skipped by the steps
      {0, 2, 2},       // a step of 0 still answers the start
      {0, 5, -7},      // and never reaches the bound: refused
      {-1, 5, -7},
  };
  for (const Case& c : cases) {
    SetLit(715101, c.step);
    const UL before = message_->Calls();
    EXPECT_EQ(Call(54276, {c.a}), c.want) << c.step << " " << c.a;
    if (c.want == -7) {
      ASSERT_EQ(message_->Calls(), before + 1);
      EXPECT_EQ(message_->Args(before), (std::vector<double>{715275, 93}));
    } else {
      EXPECT_EQ(message_->Calls(), before);
    }
  }
}


// A member that computes its point through a library word: its index cell,
// its result cell, whether it also sets the point of global 690033, the call
// with register index n and the point it must store.
struct Member {
  UL code, least, done;
  bool glob;
  std::function<double(double n)> call;
  PointLibrary::Xyz want;
};

TEST_F(RegisterCommands, EachMemberStoresItsPointWhenTheIndexPassesAndAlwaysInTheLastPoint) {
  SetLit(468914, 1);
  double a = Pt(1, 2, 3), b = Pt(4, 6, 8), u = Pt(1, 0, 0), v = Pt(0, 3, 0), o = Pt(0, 0, 0), f = Pt(1, 5, 0);
  const Member members[] = {
      {53873, 702070, 701065, true, [&](double n) { return sf53873(a, n); }, {1, 2, 3}},
      {53894, 708223, 712593, true, [&](double n) { return sf53894(a, u, 2, n); }, {3, 2, 3}},
      {53901, 709354, 712253, true, [&](double n) { return sf53901(a, b, 0.5, n); }, {2.5, 4, 5.5}},
      {54016, 712837, 712862, true, [&](double n) { return sf54016(a, b, n); }, {3, 4, 5}},
      {54053, 712030, 711890, true, [&](double n) { return sf54053(a, b, n); }, {-3, -4, -5}},
      {54046, 705513, 712945, true, [&](double n) { return sf54046(a, b, n); }, {5, 8, 11}},
      {54061, 713366, 712015, true, [&](double n) { return sf54061(u, v, n); }, {0, 0, 3}},
      {54068, 713031, 713156, true, [&](double n) { return sf54068(v, n); }, {0, 1, 0}},
      {54077, 709630, 713226, true, [&](double n) { return sf54077(a, 2, n); }, {2, 4, 6}},
      {54112, 715961, 713999, true, [&](double n) { return sf54112(f, o, u, n); }, {1, 0, 0}},
      {54166, 715560, 715517, true, [&](double n) { return sf54166(o, u, v, n); }, {0, 0, 1}},
  };
  for (const Member& m : members) {
    SCOPED_TRACE(m.code);
    SetLit(m.least, 3);
    SetLit(m.done, 100 + (double)(&m - members));
    std::memset(PoiDef, 0, sizeof PoiDef);
    sfSetPoi(g690033, -9, -9, -9);
    // index 2 fails the test: no register changes; the last point is set
    EXPECT_EQ(Checked([&] { return m.call(2); }), 100 + (double)(&m - members));
    for (int n = 0; n < 40; n++) ExpectAt(Register(n), {0, 0, 0});
    ExpectAt(XyzOf(g690033), m.want);
    sfSetPoi(g690033, -9, -9, -9);
    Checked([&] { return m.call(4); });
    ExpectAt(Register(4), m.want);
    ExpectAt(XyzOf(g690033), m.glob ? m.want : Xyz{-9, -9, -9});
  }
  for (double p : {a, b, u, v, o, f}) sfDelPoi(p);
}

TEST_F(RegisterCommands, TheMembersWithoutTheLastPointLeaveItAlone) {
  SetLit(708007, 0);
  SetLit(716169, 0);
  SetLit(710854, 0);
  SetLit(443947, 0);
  StandIn axis(31484, [](const std::vector<double>& a) { return sfNewPoi(a[1], a[2], 7); });
  double a = Pt(1, 2, 3), b = Pt(4, 6, 8);
  Checked([&] { return sf53910(12345, 5, 6, 1); });
  ExpectAt(Register(1), {5, 6, 7});
  EXPECT_EQ(axis.Args(0)[0], 12345);
  // a copy between registers, through the result point
  PutPoiDef(7, 8, 9, 2);
  Checked([&] { return sf54238(2, 3); });
  ExpectAt(Register(3), {7, 8, 9});
  // a source past the register is reported and leaves the result point as
  // the last geometric call left it
  ResultPoi[0] = 1;
  ResultPoi[1] = 1;
  ResultPoi[2] = 1;
  Checked([&] { return sf54238(40, 5); });
  ExpectAt(Register(5), {1, 1, 1});
  Checked([&] { return sf53883(a, b, 6); });
  const double vec[6] = {1, 2, 3, 4, 6, 8};
  for (int k = 0; k < 6; k++) EXPECT_EQ(VecDef[6][k], vec[k]);
  ExpectAt(XyzOf(g690033), {-9, -9, -9});
  sfDelPoi(a);
  sfDelPoi(b);
}

TEST_F(RegisterCommands, TheTwoFarVerticesGoToTwoRegistersAndOnlyTheFirstToTheLastPoint) {
  SetLit(711422, 0);
  SetLit(711738, 0);
  SetLit(712553, 44);
  StandIn far(33417, [](const std::vector<double>& a) {
    sfApndVal(sfNewPoi(1, 2, 3), a[1]);
    sfApndVal(sfNewPoi(4, 5, 6), a[1]);
    return 0.0;
  });
  EXPECT_EQ(Checked([] { return sf53962(999, 7, 8); }), 44);
  ExpectAt(Register(7), {1, 2, 3});
  ExpectAt(Register(8), {4, 5, 6});
  ExpectAt(XyzOf(g690033), {1, 2, 3});
}

TEST_F(RegisterCommands, TheDirectionTablesAndTheirDefault) {
  SetLit(711426, 0);
  SetLit(712777, 0);
  SetLit(712776, 61);
  struct Entry {
    UL word, x, y, z;
  };
  const Entry world[] = {{0, 704686, 708320, 710967},      {196718, 701349, 705767, 710939},
                         {199146, 705965, 712458, 703093}, {704333, 712250, 711479, 702708},
                         {702518, 709774, 704883, 711443}, {709164, 708229, 707929, 703980},
                         {712604, 704353, 708000, 701629}};
  const Entry framed[] = {{0, 701955, 712656, 712661},      {196718, 712666, 712679, 712695},
                          {199146, 712704, 712711, 712721}, {388760, 712731, 712738, 712747},
                          {395806, 712758, 712765, 712781}, {393031, 712801, 712811, 712825},
                          {712787, 712796, 712795, 712791}};
  for (int k = 0; k < 7; k++) {
    SetLit(world[k].x, 10 * k + 1);
    SetLit(world[k].y, 10 * k + 2);
    SetLit(world[k].z, 10 * k + 3);
    SetLit(framed[k].x, 100 * k + 1);
    SetLit(framed[k].y, 100 * k + 2);
    SetLit(framed[k].z, 100 * k + 3);
  }
  // the local point in the world: shifted by (1000, 0, 0); the frame's origin (1, 1, 1)
  StandIn toWorld(29825, [](const std::vector<double>& a) {
    return sfNewPoi(sfPoiX(a[0]) + 1000, sfPoiY(a[0]), sfPoiZ(a[0]));
  });
  StandIn origin(31484, [](const std::vector<double>&) { return sfNewPoi(1, 1, 1); });
  for (int k = 0; k < 7; k++) {
    const double w = k == 0 ? 555555 : world[k].word;
    Checked([&] { return sf53977(w, 1); });
    ExpectAt(Register(1), {10.0 * k + 1, 10.0 * k + 2, 10.0 * k + 3});
    ExpectAt(XyzOf(g690033), {10.0 * k + 1, 10.0 * k + 2, 10.0 * k + 3});
    const double f = k == 0 ? 555555 : framed[k].word;
    Checked([&] { return sf53986(f, 4321, 0, 2); });
    ExpectAt(Register(2), {100.0 * k + 1001, 100.0 * k + 2, 100.0 * k + 3});
    Checked([&] { return sf53986(f, 4321, 61, 3); });
    ExpectAt(Register(3), {100.0 * k + 1000, 100.0 * k + 1, 100.0 * k + 2});
    EXPECT_EQ(toWorld.Args(toWorld.Calls() - 1)[1], 4321);
  }
}

TEST_F(RegisterCommands, TheAxisVectorOfAFrameAndItsThreeRefusals) {
  SetLit(713617, 0);
  SetLit(713577, 50);
  SetLit(713417, 91);
  SetLit(701978, 92);
  SetLit(701631, 20);
  SetLit(713607, 0);
  SetLit(713482, 81);
  SetLit(711440, 82);
  SetLit(707892, 83);
  SetLit(713567, 51);
  SetLit(704813, 52);
  SetLit(711336, 53);
  StandIn axis(31484, [](const std::vector<double>& a) { return sfNewPoi(a[2], 2 * a[2], 5); });
  struct Case {
    double c;
    UL want, shown, kind;  // the answer's cell, the message word, its kind's cell
  } cases[] = {{91, 713567, 713472, 713482},
               {92, 704813, 708269, 711440},
               {20, 711336, 711545, 707892},
               {25, 711336, 711545, 707892},
               {4, 713577, 0, 0}};
  for (const Case& c : cases) {
    std::memset(PoiDef, 0, sizeof PoiDef);
    const UL before = message_->Calls();
    EXPECT_EQ(Checked([&] { return sf54024(777, 1, c.c, 6); }), oVC(c.want)) << c.c;
    if (c.shown == 0) {
      EXPECT_EQ(message_->Calls(), before);
      ExpectAt(Register(6), {4, 8, 0});
      ExpectAt(XyzOf(g690033), {4, 8, 0});
    } else {
      ASSERT_EQ(message_->Calls(), before + 1);
      EXPECT_EQ(message_->Args(before), (std::vector<double>{(double)c.shown, oVC(c.kind)}));
      ExpectAt(Register(6), {0, 0, 0});
    }
  }
}

TEST_F(RegisterCommands, SegmentsThatDoNotCrossStoreNothing) {
  SetLit(712839, 0);
  SetLit(715661, 66);
  double a = Pt(0, 0, 0), b = Pt(2, 0, 0), c = Pt(1, -1, 0), d = Pt(1, 1, 0);
  {
    StandIn cross(31057, 4242.0);
    EXPECT_EQ(Checked([&] { return sf54103(a, b, c, d, 1); }), 66);
    ExpectAt(Register(1), {0, 0, 0});
    ExpectAt(XyzOf(g690033), {-9, -9, -9});
  }
  {
    StandIn cross(31057, [](const std::vector<double>&) { return sfNewPoi(1, 0, 0); });
    EXPECT_EQ(Checked([&] { return sf54103(a, b, c, d, 1); }), 66);
    ExpectAt(Register(1), {1, 0, 0});
    ExpectAt(XyzOf(g690033), {1, 0, 0});
  }
  for (double p : {a, b, c, d}) sfDelPoi(p);
}

TEST_F(RegisterCommands, TheFarthestElementStaysInTheCallersRingAndAnEmptyRingStoresNothing) {
  SetLit(709506, 0);
  SetLit(710602, 67);
  double e = Pt(3, 4, 5);
  StandIn far(33436, [&](const std::vector<double>& a) { return sfRingLen(a[1]) > 0 ? e : 12.0; });
  double R = sMakeRing();
  EXPECT_EQ(Checked([&] { return sf53937(e, R, 2); }), 67);
  ExpectAt(Register(2), {0, 0, 0});
  ExpectAt(XyzOf(g690033), {-9, -9, -9});
  sfApndVal(e, R);
  EXPECT_EQ(Checked([&] { return sf53937(e, R, 2); }), 67);
  ExpectAt(Register(2), {3, 4, 5});
  ExpectAt(XyzOf(g690033), {3, 4, 5});
  EXPECT_TRUE(IsPoi(CodeOf(e)));
  oValiDelRing(CodeOf(R));
  sfDelPoi(e);
}

TEST_F(RegisterCommands, TheStoredPointsBySelectorAndTheirRefusals) {
  struct Set {
    UL code;
    UL sel[4];
    double* glob[4];
    UL low, high, word, kind, done, refused, least;
  } sets[] = {
      {54222, {714854, 716007, 716032, 716057}, {&g690033, &g690083, &g690113, &g690143}, 716082, 716127, 715367,
       715474, 714599, 714824, 715244},
      {54230, {716110, 716135, 716160, 716225}, {&g690793, &g690823, &g690913, &g690943}, 716260, 716295, 716385,
       716594, 716627, 716601, 716608},
  };
  for (const Set& s : sets) {
    SCOPED_TRACE(s.code);
    SetLit(s.least, 0);
    SetLit(s.low, 0);
    SetLit(s.high, 10);
    SetLit(s.kind, 88);
    SetLit(s.done, 31);
    SetLit(s.refused, 32);
    std::vector<double> pts;
    for (int k = 0; k < 4; k++) {
      SetLit(s.sel[k], 2 + k);
      const double p = k == 0 && s.code == 54222 ? g690033 : Pt(k, k, k);
      if (!(k == 0 && s.code == 54222)) pts.push_back(p);
      sfSetPoi(p, 10 * k, 10 * k + 1, 10 * k + 2);
      *s.glob[k] = p;
    }
    auto call = [&](double a, double n) { return s.code == 54222 ? sf54222(a, n) : sf54230(a, n); };
    for (int k = 0; k < 4; k++) {
      EXPECT_EQ(Checked([&] { return call(2 + k, 7); }), 31);
      ExpectAt(Register(7), {10.0 * k, 10.0 * k + 1, 10.0 * k + 2});
    }
    std::memset(PoiDef, 0, sizeof PoiDef);
    for (double a : {0.0, 10.0, 12.0}) {
      const UL before = message_->Calls();
      EXPECT_EQ(Checked([&] { return call(a, 7); }), 32) << a;
      ASSERT_EQ(message_->Calls(), before + 1);
      EXPECT_EQ(message_->Args(before), (std::vector<double>{(double)s.word, 88}));
      ExpectAt(Register(7), {0, 0, 0});
    }
    // inside the range but none of the four: nothing stored
    EXPECT_EQ(Checked([&] { return call(8, 7); }), 31);
    ExpectAt(Register(7), {0, 0, 0});
    // the last point is the first stored point of the first set, never written here
    ExpectAt(XyzOf(g690033), s.code == 54222 ? Xyz{0, 1, 2} : Xyz{-9, -9, -9});
    sfSetPoi(g690033, -9, -9, -9);
    for (int k = 0; k < 4; k++) *s.glob[k] = 0;
    g690033 = last_;
    for (double p : pts) sfDelPoi(p);
  }
}

TEST_F(RegisterCommands, TheResultPointMembers) {
  SetLit(710674, 0);
  SetLit(711353, 0);
  SetLit(712984, 0);
  SetLit(710549, 0);
  const UL named = PlantBlock(1, "cube", 2, 4, 6, 10, 20, 30);
  Checked([&] { return sf53920(named, 1); });
  ExpectAt(Register(1), {11, 22, 33});
  ExpectAt(XyzOf(g690033), {11, 22, 33});
  // the turn of b about the axis through a and c: the turned point comes back
  // in the result point
  StandIn turn(34338, [](const std::vector<double>& a) {
    ResultPoi[0] = a[3] + a[2];
    ResultPoi[1] = a[4];
    ResultPoi[2] = a[5];
    return 0.0;
  });
  double a = Pt(0, 0, 0), b = Pt(1, 2, 3), c = Pt(0, 0, 1);
  Checked([&] { return sf54031(a, b, c, 90, 2); });
  EXPECT_EQ(turn.Args(0), (std::vector<double>{a, c, 90, 1, 2, 3}));
  ExpectAt(Register(2), {91, 2, 3});
  // a sentence of the number and verb 13875, which leaves its point in the
  // result point: a verb the store lacks leaves it as it was
  ResultPoi[0] = 4;
  ResultPoi[1] = 5;
  ResultPoi[2] = 6;
  Checked([&] { return sf53945(17, 3); });
  ExpectAt(Register(3), {4, 5, 6});
  for (double p : {a, b, c}) sfDelPoi(p);
}


// A number member: its index cell, the call with register index n, the
// number it must store and answer, and whether it sets the condition word.
struct NumberMember {
  UL code, least;
  std::function<double(double n)> call;
  double want;
  bool test;
};

TEST_F(RegisterCommands, EachNumberMemberStoresWhenTheIndexPassesAndAlwaysInTheLastNumber) {
  SetLit(701485, 5);
  SetLit(714058, 6);
  SetLit(714063, 180);
  SetLit(714068, 2);
  SetLit(714406, 1);
  SetLit(714431, 0);
  SetLit(714478, 1);
  SetLit(715622, 0);
  StandIn first(29882, 11.0), second(37256, 22.0), lines(31889, 0.5), vectors(46355, 0.25), line(31140, 1.0);
  double o = Pt(0, 0, 0), p = Pt(3, 4, 0), x = Pt(1, 0, 0), y = Pt(0, 1, 0), q = Pt(2, 2, 5), mid = Pt(1.5, 2, 0);
  const NumberMember members[] = {
      {53954, 709439, [&](double n) { return sf53954(7, 8, n, 5); }, 11, false},
      {53954, 709439, [&](double n) { return sf53954(7, 8, n, 4); }, 22, false},
      {54039, 713254, [&](double n) { return sf54039(o, p, n); }, 5, false},
      {54085, 714073, [&](double n) { return sf54085(o, p, x, y, 6, n); }, 45, false},
      {54085, 714073, [&](double n) { return sf54085(o, p, x, y, 7, n); }, 22.5, false},
      {54129, 714556, [&](double n) { return sf54129(q, o, p, 0.5, n); }, 1, true},
      {54129, 714556, [&](double n) { return sf54129(mid, o, p, 0.5, n); }, 0, true},
      {54129, 714556, [&](double n) { return sf54129(o, o, p, 0, n); }, 0, true},
      {54147, 714938, [&](double n) { return sf54147(q, o, x, y, 4.9, n); }, 0, true},
      {54147, 714938, [&](double n) { return sf54147(p, o, x, y, 0.01, n); }, 1, true},
      {54156, 715617, [&](double n) { return sf54156(q, o, p, 0.5, n); }, 1, true},
      {54174, 715380, [&](double n) { return sf54174(p, mid, 2, n); }, 1, true},
      {54174, 715380, [&](double n) { return sf54174(p, mid, 1, n); }, 0, true},
  };
  for (const NumberMember& m : members) {
    SCOPED_TRACE(testing::Message() << m.code << " case " << (&m - members));
    SetLit(m.least, 3);
    std::memset(VarDef, 0, sizeof VarDef);
    g690233 = -9;
    oifret = 7;
    EXPECT_EQ(Checked([&] { return m.call(2); }), m.want);
    for (int n = 0; n < 20; n++) EXPECT_EQ(VarDef[n], 0);
    EXPECT_EQ(g690233, m.want);
    if (m.test) EXPECT_EQ(oifret, (int)m.want);
    g690233 = -9;
    EXPECT_EQ(Checked([&] { return m.call(4); }), m.want);
    EXPECT_EQ(VarDef[4], m.want);
    EXPECT_EQ(g690233, m.want);
  }
  EXPECT_EQ(line.Args(0), (std::vector<double>{q, o, p, 0.5}));
  for (double k : {o, p, x, y, q, mid}) sfDelPoi(k);
}

TEST_F(RegisterCommands, ThePointInFaceTest) {
  SetLit(714256, 0);
  const double keep = sfNodeCount();
  const double f = sfFaceCount();
  sfNodeToFaceRow(f, sfNewNode(0, 0, 0), sfNewNode(4, 0, 0), sfNewNode(0, 4, 0));
  sfSetNodeCount(keep);
  double in = Pt(1, 1, 0), out = Pt(5, 5, 0);
  EXPECT_EQ(Checked([&] { return sf54137(in, f, 2); }), 1);
  EXPECT_EQ(oifret, 1);
  EXPECT_EQ(VarDef[2], 1);
  EXPECT_EQ(Checked([&] { return sf54137(out, f, 2); }), 0);
  EXPECT_EQ(oifret, 0);
  EXPECT_EQ(VarDef[2], 0);
  EXPECT_EQ(g690233, 0);
  sfDelPoi(in);
  sfDelPoi(out);
}

TEST_F(RegisterCommands, ACopyBetweenNumberRegistersLeavesTheLastNumberAlone) {
  SetLit(716814, 0);
  SetLit(714949, 12);
  PutVarDef(2.5, 1);
  g690233 = -9;
  EXPECT_EQ(Checked([] { return sf54246(1, 3); }), 12);
  EXPECT_EQ(VarDef[3], 2.5);
  // a source past the register gives 0 after its report
  EXPECT_EQ(Checked([] { return sf54246(20, 3); }), 12);
  EXPECT_EQ(VarDef[3], 0);
  EXPECT_EQ(g690233, -9);
}

}  // namespace register_commands_test
