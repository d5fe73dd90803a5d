// What the tests of the face-hub words and their callers share: the literal
// cells of the vertex and face walks, planted so that the engine's answers
// (no vertex 0, no further face 1,000,000) end them, and rings that a test
// hands to a word and that go, with the points they hold, at its end.
#pragma once

#include <utility>
#include <vector>

#include "record_section_fixture.h"

class FaceHubSection : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    W("cBlkNum");  // the word the engine finds a block's number under
    poi_ = PointCells();
  }
  void TearDown() override {
    for (double r : rings_) {
      for (UL p : ElemsOf(r))
        if (IsPoi(p)) sfDelPoi(p);
      sfDelSubRings(r);
      oValiDelRing(CodeOf(r));
    }
    RecordSection::TearDown();
  }
  // The walk over the distinct vertices of a block (sf33369): tolerance 0.01,
  // no block 0, faces from the engine's start, at most 1,200, vertices from
  // position 0 by 3; its result `result`.
  static void PlantVertexWalk(double result) {
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{513617, 0.01},
                                                          {510942, 0},
                                                          {512890, 1e6},
                                                          {505205, 0},
                                                          {10289, 1},
                                                          {512470, 1200},
                                                          {512867, 1e6},
                                                          {512639, 0},
                                                          {504670, 0},
                                                          {511989, 3},
                                                          {513605, result}})
      SetLit(c, x);
    // its membership test: not found 0, found 1, stop at 1
    SetLit(505590, 0);
    SetLit(514222, 1);
    SetLit(514227, 1);
    SetLit(514232, 1);
  }
  // Block n, a box of a x b x c with its corner at (x, y, z), and its name
  // word, which carries the block number both under "cBlkNum" (for the
  // engine) and under 108712 (for the words).
  static UL NamedBlock(int n, const char* name, double a, double b, double c, double x = 0, double y = 0,
                       double z = 0) {
    UL w = PlantBlock(n, name, a, b, c, x, y, z);
    PutNum(w, 108712, n);
    return w;
  }
  // A new ring for a word to fill; its points go with it at the end.
  double OwnRing() {
    double r = sMakeRing();
    rings_.push_back(r);
    return r;
  }
  // The coordinates of the points of ring r, in order.
  static std::vector<std::vector<double>> PointsOf(double r) {
    std::vector<std::vector<double>> out;
    for (UL p : ElemsOf(r)) out.push_back(XyzOf(p));
    return out;
  }
  // The cells a ring cell with a new point takes.
  long PointInRing() const { return poi_ + 1; }
  long poi_ = 0;
  std::vector<double> rings_;
};
