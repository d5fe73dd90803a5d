// The support and contact rows 507 to 516, run as interpreted statements and
// through their compiled-code entries on the same small scene: a box that
// stands on the ground, a second box on it and a third beside it.
#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>

#include "enginerows/enginerows.h"
#include "geometry/geo_fixture.h"
#include "tlan/tlan_fixture.h"

namespace supportrows_test {

class SupportRows : public PrimTest {
 protected:
  // "Box" is block 1, 100 x 100 x 100 at the origin; "Lid" is block 2 on it;
  // block 3 stands beside block 1 and has no name.
  static void Scene() {
    ClearScene();
    ResetGeoState();
    rbTouchCnt1 = 0;   // no contact test has run on this scene
    BoxAt(1, 0, 0, 0, 100, 100, 100);
    BoxAt(2, 0, 0, 100, 100, 100, 100);
    BoxAt(3, 100, 0, 0, 100, 100, 100);
    Named("Box", 1);
    Named("Lid", 2);
  }
  static void Named(const char* name, double blk) {
    UL v = NewEmptyRing();
    DefVar(v);
    PutVarNumber(v, blk);
    to = W(name);
    ta = W("cBlkNum");
    tv = v;
    SetTrpLinkMode();
    StoreTriple();
  }
  // The face of the block whose outward normal is along (x, y, z).
  static int32_t FaceAlong(int32_t blk, double x, double y, double z) {
    for (int32_t f = 0; f < rbpfl; f++)
      if (rblay[f] == blk && FaceNormal(f) && rbFaceNrm[0] * x + rbFaceNrm[1] * y + rbFaceNrm[2] * z > 0.99) return f;
    return -1;
  }
  // What the rows may change: the nodes handed out, the saved axis points,
  // the contact count, the axis points themselves and the reports.
  static std::string State() {
    std::ostringstream s;
    s << "rgh " << rgh << " touch " << rbTouchCnt1 << "\n";
    for (int32_t n = 7; n < rgh && n < NodeMax; n++)
      s << n << ": " << NodeArea[n][0] << " " << NodeArea[n][1] << " " << NodeArea[n][2] << "\n";
    s << "svj " << std::hash<std::string>{}(std::string((const char*)rbAxisSvJ, sizeof rbAxisSvJ));
    s << " axis " << std::hash<std::string>{}(std::string((const char*)rbAxis, sizeof rbAxis)) << "\n";
    for (const TextDraw& d : gTextLog) s << d.bytes << "|";
    return s.str();
  }
};

// An argument of a case: a number, or the code of a word given by its name.
struct Arg {
  double x;
  const char* word;
  Arg(double v) : x(v), word(nullptr) {}
  Arg(int v) : x(v), word(nullptr) {}
  Arg(const char* w) : x(0), word(w) {}
};

// Each row on a fresh scene, once as a statement and once through its entry:
// the same engine state and reports after, the statement's number equal to
// the entry's result in the row's form. `before` runs on the scene first
// (the axis points saved, a block moved, a contact count left behind).
TEST_F(SupportRows, StatementAndEntryAgree) {
  auto moved = [] {
    SaveAllBlkAxis();
    ShiftBlk(1, 0, 0, 30);
  };
  auto turnedAway = [] {
    SaveAllBlkAxis();
    ShiftBlk(1, 40, 0, 0);
  };
  auto touched = [] { TouchPoi(FaceAlong(1, 0, 0, 1), FaceAlong(2, 0, 0, -1), 2, 3); };
  struct Case {
    UL prim;
    std::vector<Arg> args;
    std::function<void()> before;
    double want;   // the statement's number (to the nine digits a number
                   // pair keeps); NAN: not checked here
  };
  const Case kCases[] = {
      {507, {"Box", 1}, nullptr, NAN},   // the face it stands on
      {507, {"Box", 0}, nullptr, NAN},
      {507, {"Box", 2}, nullptr, -1},    // no such direction switch
      {507, {"Nothing", 1}, nullptr, -1},
      {508, {"Box", 0, 0, -9.8}, nullptr, NAN},
      {508, {"Lid", 3, 0, 0}, nullptr, NAN},
      {508, {"Box", 0, 0, 0}, nullptr, -1},   // no direction
      {509, {"Box", 1}, nullptr, NAN},
      {509, {"Box", 1200}, nullptr, -1},
      {509, {"Nothing", 1}, nullptr, -1},
      {510, {}, nullptr, 1},
      {510, {}, moved, 1},
      {511, {"Box"}, nullptr, 7},   // the first node after the reserved ones
      {511, {"Nothing"}, nullptr, 0},
      {512, {"Box"}, moved, 1},     // lifted along its laying direction
      {512, {"Box"}, turnedAway, 0},
      {512, {"Box"}, nullptr, -2},  // nothing saved, so no motion
      {512, {"Nothing"}, nullptr, -2},
      {513, {5, 6, 7, "Box"}, moved, 7},
      {513, {5, 6, 7, "Nothing"}, moved, 4294967294.0},
      {514, {0, 50, 0, "Box", 1, 100}, nullptr, 2},
      {514, {0, 50, 0.4, "Box", 1.6, 100}, nullptr, NAN},   // axis 2 after the rounding
      {514, {30, 0, 0, "Box", 1, 100}, nullptr, 0},         // a point on the axis has no arm
      {514, {0, 50, 0, "Nothing", 1, 100}, nullptr, 0},
      {515, {"top", "under", 4, 4}, nullptr, 25},
      {515, {"top", "beside", 4, 4}, nullptr, 0},
      {515, {"top", "under", 0, 4}, nullptr, 0},
      {515, {1300, "under", 2, 2}, nullptr, 0},
      {516, {}, nullptr, 0},
      {516, {}, touched, 12},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.prim);
    const PrimRow& row = PrimRows[c.prim];
    ASSERT_NE(row.body, nullptr);
    ASSERT_EQ(row.count, c.args.size());
    // Face names stand for the faces of the scene, the other names for
    // words, which a statement hands over as their codes.
    auto isFace = [](const Arg& a) {
      return a.word != nullptr && (!strcmp(a.word, "top") || !strcmp(a.word, "under") || !strcmp(a.word, "beside"));
    };
    auto value = [&](const Arg& a) -> double {
      if (a.word == nullptr) return a.x;
      if (!strcmp(a.word, "top")) return FaceAlong(1, 0, 0, 1);
      if (!strcmp(a.word, "under")) return FaceAlong(2, 0, 0, -1);
      if (!strcmp(a.word, "beside")) return FaceAlong(3, 0, 0, 1);
      return (double)W(a.word);
    };
    auto run = [&](bool asStatement, double* result) {
      Scene();
      if (c.before) c.before();
      gTextLog.clear();
      std::vector<double> xs;
      for (const Arg& a : c.args) xs.push_back(value(a));
      if (asStatement) {
        std::vector<UL> codes;
        for (size_t i = 0; i < xs.size(); i++)
          codes.push_back(c.args[i].word != nullptr && !isFace(c.args[i]) ? (UL)xs[i] : Num(xs[i]));
        *result = ExecNum(c.prim, codes);
      } else {
        double a[9] = {0};
        for (size_t i = 0; i < xs.size(); i++) a[i] = xs[i];
        switch (c.prim) {
          case 507: *result = sPVb507(a[0], a[1]); break;
          case 508: *result = sPVb508(a[0], a[1], a[2], a[3]); break;
          case 509: *result = sPVb509(a[0], a[1]); break;
          case 510: *result = sPVb510(); break;
          case 511: *result = sPVb511(a[0]); break;
          case 512: *result = sPVb512(a[0]); break;
          case 513: *result = sPVb513(a[0], a[1], a[2], a[3]); break;
          case 514: *result = sPVb514(a[0], a[1], a[2], a[3], a[4], a[5]); break;
          case 515: *result = sPVb515(a[0], a[1], a[2], a[3]); break;
          case 516: *result = sPVb516(); break;
          default: ADD_FAILURE() << "no entry in the test"; break;
        }
      }
      return State();
    };
    double stmt = 0, entry = 0;
    std::string stateS = run(true, &stmt);
    std::string stateE = run(false, &entry);
    EXPECT_EQ(stateS, stateE);
    if (!std::isnan(c.want)) EXPECT_NEAR(stmt, c.want, 1e-7 * std::max(1.0, std::fabs(c.want)));
    switch (row.entryOut) {
      case EntryOut::M1: EXPECT_EQ(entry, -1); break;
      case EntryOut::One: EXPECT_EQ(entry, 1); break;
      default: {
        double asRow = row.out == PrimOut::Uns && entry < 0 ? entry + 4294967296.0 : entry;
        EXPECT_NEAR(stmt, asRow, 1e-7 * std::max(1.0, std::fabs(asRow)));
      }
    }
    if (c.prim == 510) EXPECT_EQ(stmt, 1);
  }
  // The face answers are the box's own faces.
  Scene();
  EXPECT_EQ(ExecNum(507, {W("Box"), Num(1)}), FaceAlong(1, 0, 0, -1));
  EXPECT_EQ(ExecNum(508, {W("Lid"), Num(3), Num(0), Num(0)}), FaceAlong(2, 1, 0, 0));
  EXPECT_EQ(ExecNum(509, {W("Box"), Num(FaceAlong(1, 0, 0, 1))}), FaceAlong(1, 0, 0, -1));
}

}  // namespace supportrows_test
