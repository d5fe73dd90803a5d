// The fixture of the point library: every literal cell of its words planted
// with a working value (none 0, yes 1, no 0, the unit directions of a frame,
// the axis points 1, 2 and 3 as a block's frame), the block-number attribute
// declared a number attribute, blocks with frames of their own and a
// reference object on the world axes, and the message words the words show,
// kept by a stand-in of the message word. The frame matrix of two blocks is
// built by a stand-in of its word to that word's contract: a ring of the six
// points (origin, first and second axis point of each block) gives the nine
// numbers ai . bj, row by row.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "compiled/point_library/point_steps.h"
#include "record_section_fixture.h"

class PointLibrary : public RecordSection {
 public:
  static constexpr UL kBlk = 108712;
  struct Xyz {
    double x, y, z;
  };

  static UL L(UL code, UL k) { return point_steps::LitCell(code, k); }
  // Literal k of word sf<code> holds x: in the cells the word's description
  // names for it (more than one where one literal stands for several named
  // cells), else in the word's block.
  static void Plant(UL code, UL k, double x) {
    bool named = false;
    for (const Named& n : kNamed)
      if (n.code == code && n.k == k) {
        SetLit(n.cell, x);
        named = true;
      }
    if (!named) SetLit(L(code, k), x);
  }

 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({393223, 400338, 396888, 393323, 354633, 397597, 399916, 398433, 398741, 388186});
    sfDeclNumAtr(kBlk);
    PlantZeros({117378, 121473});  // the absolute value word
    // every cell 0 first, from the highest down (each cell then takes the
    // free cell below it off the list without a walk)
    std::vector<std::pair<UL, UL>> used(std::begin(kUsed), std::end(kUsed));
    std::sort(used.begin(), used.end());
    for (auto it = used.rbegin(); it != used.rend(); ++it)
      for (UL k = it->second; k-- > 0;) Plant(it->first, k, 0);
    for (const Default& d : kDefaults) Plant(d.code, d.k, d.x);
    // the six unit directions: +z, -z, +x, -x, +y, -y
    Plant(29691, 0, -1);
    Plant(29691, 1, 0);
    const double c[15] = {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    for (UL k = 0; k < 15; k++) Plant(29691, 2 + k, c[k]);
    UL before = LiveCells();
    double p = sfNewPoi(0, 0, 0);
    poiCells_ = (long)LiveCells() - (long)before;
    sfDelPoi(p);
    double r = sMakeRing();
    before = LiveCells();
    sfApndNum(1.5, r);
    numCells_ = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    oValiDelRing(CodeOf(r));
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    traced_ = std::make_unique<StandIn>(22805, 0.0);
    matrix_ = std::make_unique<StandIn>(25473, [](const std::vector<double>& a) { return FrameMatrix(a[0], a[1]); });
    g89762 = FrameBlock(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  }
  void TearDown() override {
    shown_.reset();
    traced_.reset();
    matrix_.reset();
    RecordSection::TearDown();
  }

 public:
  long poiCells_ = 0, numCells_ = 0;

  // The message words shown since the test began, in order.
  std::vector<double> Shown() const {
    std::vector<double> out;
    for (UL k = 0; k < shown_->Calls(); k++) out.push_back(shown_->Args(k)[0]);
    return out;
  }
  // The objects written to the trace file by code and word.
  std::vector<double> TracedObjects() const {
    std::vector<double> out;
    for (UL k = 0; k < traced_->Calls(); k++) out.push_back(traced_->Args(k)[0]);
    return out;
  }

  static double Pt(double x, double y, double z) { return sfNewPoi(x, y, z); }
  static double Pt(const Xyz& v) { return sfNewPoi(v.x, v.y, v.z); }
  static Xyz XyzOf(double p) { return Xyz{sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }
  static ::testing::AssertionResult IsAt(double p, const Xyz& w, double tol = 1e-6) {
    if (!IsPoi(CodeOf(p))) return ::testing::AssertionFailure() << p << " is no point";
    Xyz v = XyzOf(p);
    if (std::fabs(v.x - w.x) > tol || std::fabs(v.y - w.y) > tol || std::fabs(v.z - w.z) > tol)
      return ::testing::AssertionFailure() << "(" << v.x << ", " << v.y << ", " << v.z << ") is not (" << w.x << ", "
                                           << w.y << ", " << w.z << ")";
    return ::testing::AssertionSuccess();
  }

  // An object of block n whose frame is O, P1, P2 at axis points 1, 2, 3.
  static UL FrameBlock(int n, const Xyz& O, const Xyz& P1, const Xyz& P2) {
    SetFrame(n, O, P1, P2);
    UL o = Obj();
    PutNum(o, kBlk, n);
    return o;
  }
  static void SetFrame(int n, const Xyz& O, const Xyz& P1, const Xyz& P2) {
    const Xyz pts[3] = {O, P1, P2};
    for (int k = 0; k < 3; k++) {
      rbAxis[n][1 + k][0] = pts[k].x;
      rbAxis[n][1 + k][1] = pts[k].y;
      rbAxis[n][1 + k][2] = pts[k].z;
    }
  }

  // The frame matrix of the six points in ring S, appended to ring m.
  static double FrameMatrix(double S, double m) {
    double e[2][3][3];
    for (int f = 0; f < 2; f++) {
      Xyz O = XyzOf(sfNthNum(S, 3 * f + 1)), P1 = XyzOf(sfNthNum(S, 3 * f + 2)), P2 = XyzOf(sfNthNum(S, 3 * f + 3));
      double a[3] = {P1.x - O.x, P1.y - O.y, P1.z - O.z}, b[3] = {P2.x - O.x, P2.y - O.y, P2.z - O.z};
      Unit(a);
      double c[3];
      CrossOf(a, b, c);
      Unit(c);
      double d[3];
      CrossOf(c, a, d);
      for (int j = 0; j < 3; j++) {
        e[f][0][j] = a[j];
        e[f][1][j] = d[j];
        e[f][2][j] = c[j];
      }
    }
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        sfApndNum(e[0][i][0] * e[1][j][0] + e[0][i][1] * e[1][j][1] + e[0][i][2] * e[1][j][2], m);
    return 0;
  }

 private:
  struct Default {
    UL code, k;
    double x;
  };
  struct Named {
    UL code, k, cell;
  };
  static constexpr Named kNamed[] = {
      {29642, 0, 393042}, {29642, 1, 385359},  // tolerance, none
      {29660, 0, 398012}, {29660, 1, 398077}, {29660, 2, 398207}, {29660, 3, 398347}, {29660, 4, 385359},
      {29660, 5, 398177}, {29660, 6, 398237},  // the condition words
      {29567, 0, 388712}, {29567, 1, 395301}, {29574, 0, 388538}, {29574, 1, 393242},
      {29825, 0, 399500}, {29825, 1, 399520}, {29825, 2, 399525}, {29825, 3, 399530},
      {29834, 0, 385786}, {29834, 1, 398031}, {29834, 2, 398156}, {29834, 3, 398281},
      {29834, 4, 398406}, {29834, 5, 387931}, {29834, 6, 395930},  // the places of x, y, z
      {29920, 0, 397695}, {29920, 1, 398196}, {29920, 2, 386746}, {29920, 3, 398852}, {29920, 4, 399018},
      {29920, 5, 399445}, {29920, 6, 398020}, {29920, 7, 397636}, {29920, 8, 399238}, {29920, 9, 399029},
      {29920, 10, 393827},
      // the failures of sf29614: no block, no stored point, another kind
      {29614, 1, 392717}, {29614, 1, 389197}, {29614, 1, 387919},
  };
  // The words and the number of literal cells each reads.
  static constexpr std::pair<UL, UL> kUsed[] = {
      {29590, 1}, {29675, 1}, {29683, 1}, {29668, 1}, {29628, 1}, {29642, 2}, {29660, 7}, {29699, 4},
      {29537, 3}, {29544, 1}, {29567, 2}, {29574, 2}, {29553, 4}, {29798, 14}, {29825, 4}, {29834, 7},
      {29807, 2}, {30016, 4}, {29920, 11}, {29963, 2}, {29928, 2}, {29614, 3}, {29599, 2}, {29736, 2},
      {29873, 3}, {29560, 5}, {29691, 18}, {29720, 3}, {29728, 2}, {29946, 2}, {29912, 3}, {29762, 2},
      {29851, 6}, {29936, 2}, {29901, 1}, {29780, 2}, {29771, 2}, {29893, 4}, {29843, 4}, {29970, 4},
  };
  // Literal cells that do not hold 0.
  static constexpr Default kDefaults[] = {
      {29642, 0, 1e-12},                                           // tolerance of the unit vector
      {29660, 0, 1}, {29660, 1, 1}, {29660, 2, 1}, {29660, 5, 1},  // K1, K2, yes, true
      {29537, 0, 7}, {29537, 1, 8}, {29537, 2, 9},                 // the fixed point
      {29553, 2, 1},                                               // axis point 1: an origin
      {29798, 2, 1}, {29798, 4, 1}, {29798, 5, 1}, {29798, 6, 1}, {29798, 7, 2},
      {29798, 8, 1}, {29798, 10, 1}, {29798, 11, 1}, {29798, 12, 1}, {29798, 13, 2},
      {29825, 2, 1}, {29834, 2, 1}, {30016, 2, 1},
      {29834, 4, 1}, {29834, 5, 2}, {29834, 6, 3},
      {29920, 2, 1}, {29920, 3, 2}, {29920, 4, 3},                 // the three selectors
      {29920, 5, 1}, {29920, 7, 1}, {29920, 8, 1}, {29920, 9, 1}, {29920, 10, 2},
      {29560, 0, 0.5}, {29560, 2, 1},                              // tolerance, found
      {29720, 0, 0.01}, {29720, 1, 1},                             // tolerance, yes
      {29762, 0, 1}, {29851, 4, 1}, {29936, 0, 1}, {29771, 1, 1},  // the yes literals
      {29893, 2, 1}, {29843, 2, 1}, {29970, 3, 1},
  };
  static void Unit(double* v) {
    double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (n > 1e-12)
      for (int i = 0; i < 3; i++) v[i] /= n;
  }
  static void CrossOf(const double* a, const double* b, double* c) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
  }
  std::unique_ptr<StandIn> shown_, traced_, matrix_;
};
