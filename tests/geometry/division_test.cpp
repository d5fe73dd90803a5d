// Face division on hand-made faces and cross lists: the rings of a list, their
// class against a face, the split of a face along a ring, the faces made of
// rings, the side marks, and the cleaning of redundant vertices.
#include "geometry/geo_fixture.h"

namespace division_test {

// Face 0: the square 0..100 in z = 0, counter-clockwise seen from +z.
class Division : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    PutFace(0, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  }
  // The cross list of face f := the rings, each point crossed by face `by`.
  static void SetRings(int32_t f, std::initializer_list<std::vector<P3>> rings, int32_t by = 7) {
    int w = 0;
    bool firstRing = true;
    for (const auto& r : rings) {
      if (!firstRing) {
        rbcrs[f][w] = CrsSep;
        w += 3;
      }
      firstRing = false;
      for (const P3& p : r) {
        memcpy(rbcrs[f] + w, p.data(), sizeof(double) * 3);
        for (int e = 0; e < 3; e++) rbcrsFace[f][w + e] = by;
        w += 3;
      }
    }
    rbcrs[f][w] = PolyEnd;
    rbcrsl[f] = (int16_t)(w + 1);
  }
  static std::vector<P3> Verts(int32_t f) {
    std::vector<P3> v;
    for (int k = 0; k < FaceVertexCount(f); k++) v.push_back({rbpf[f][3 * k], rbpf[f][3 * k + 1], rbpf[f][3 * k + 2]});
    return v;
  }
};

TEST_F(Division, RingsOfAListAreWalkedDeletedAndMoved) {
  SetRings(0, {{{1, 1, 0}, {2, 2, 0}}, {{3, 3, 0}, {4, 4, 0}, {5, 5, 0}}, {{6, 6, 0}, {7, 7, 0}}});
  EXPECT_EQ(NextRing(0, -1), 0);
  EXPECT_EQ(NextRing(0, 0), 9);
  EXPECT_EQ(rbRingEnd, 6);
  EXPECT_EQ(NextRing(0, 9), 21);
  EXPECT_EQ(NextRing(0, 21), -1);
  EXPECT_EQ(rbRingEnd, 27);

  // The middle ring moves to face 5's empty list, then goes from face 0.
  rbcrs[5][0] = PolyEnd;
  rbcrsl[5] = 1;
  ASSERT_EQ(MoveRing(0, 9, 5), 1);
  EXPECT_EQ(rbcrsl[5], 10);
  EXPECT_EQ(rbcrs[5][6], 5);
  EXPECT_EQ(rbcrs[5][9], PolyEnd);
  DeleteRing(0, 9);
  EXPECT_EQ(rbcrs[0][9], 6);
  EXPECT_EQ(rbcrs[0][15], PolyEnd);
  EXPECT_EQ(rbcrsl[0], 16);
  // A second ring joins face 5's list behind a separator.
  ASSERT_EQ(MoveRing(0, 0, 5), 1);
  EXPECT_EQ(rbcrs[5][9], CrsSep);
  EXPECT_EQ(rbcrs[5][12], 1);
  EXPECT_EQ(rbcrsl[5], 19);
  // Deleting the last ring takes its separator with it.
  DeleteRing(0, 9);
  EXPECT_EQ(rbcrs[0][6], PolyEnd);
  EXPECT_EQ(rbcrsl[0], 7);
  DeleteRing(0, 0);
  EXPECT_EQ(rbcrs[0][0], PolyEnd);
  EXPECT_EQ(NextRing(0, -1), -1);
}

TEST_F(Division, AMoveThatWouldPassTheRowIsRefused) {
  std::vector<P3> longRing;
  for (int i = 0; i < 30; i++) longRing.push_back({(double)i, 1, 0});
  SetRings(0, {longRing});
  SetRings(5, {longRing});
  ASSERT_EQ(MoveRing(0, 0, 5), 0);
  EXPECT_TRUE(Drawn("Err=ov.RBPRING3. "));
  EXPECT_EQ(rbcrsl[5], 91);
  EXPECT_EQ(rbcrs[5][90], PolyEnd);
}

TEST_F(Division, RingClassesAgainstTheSquare) {
  struct Case {
    const char* what;
    std::vector<P3> ring;
    int cls;
  };
  const Case cases[] = {
      {"closed ring inside", {{40, 40, 0}, {60, 40, 0}, {60, 60, 0}, {40, 60, 0}, {40, 40, 0}}, 6},
      {"touches the boundary once", {{50, 0, 0}, {50, 50, 0}}, 8},
      {"twice on one edge", {{20, 0, 0}, {30, 20, 0}, {40, 0, 0}}, 754},
      {"from edge to edge", {{50, 0, 0}, {50, 100, 0}}, 1},
      {"from edge to edge, bent", {{0, 30, 0}, {50, 50, 0}, {30, 100, 0}}, 1},
  };
  for (const Case& c : cases) {
    SetRings(0, {c.ring});
    EXPECT_EQ(ClassifyRing(0, 0, -1), c.cls) << c.what;
  }
  // Across: the ring starts on edge 0 (so vertex 3 follows) and ends on
  // edge 2 (vertex 9 follows).
  SetRings(0, {{{50, 0, 0}, {50, 100, 0}}});
  int32_t keep = rgh;
  ClassifyRing(0, 0, -1);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(rbRingStartEdge, 3);
  EXPECT_EQ(rbRingEndEdge, 9);
  EXPECT_EQ(rbRingCrs, 2);
  // No ring.
  rbcrs[0][0] = PolyEnd;
  rbcrsl[0] = 1;
  EXPECT_EQ(ClassifyRing(0, 0, -1), 2);
}

TEST_F(Division, ASquareCutAcrossGivesTwoHalvesThatShareTheCut) {
  SetRings(0, {{{50, 0, 0}, {50, 100, 0}}}, 9);
  int32_t keep = rgh;
  EXPECT_EQ(DivideFace(0, 1), 3);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(rbft[0], 2);
  EXPECT_EQ(Verts(1), (std::vector<P3>{{0, 100, 0}, {0, 0, 0}, {50, 0, 0}, {50, 100, 0}}));
  EXPECT_EQ(Verts(2), (std::vector<P3>{{100, 0, 0}, {100, 100, 0}, {50, 100, 0}, {50, 0, 0}}));
  for (int32_t c : {1, 2}) {
    EXPECT_EQ(rbft[c], 0);
    EXPECT_EQ(rblay[c], 1);
    EXPECT_EQ(rbcrs[c][0], PolyEnd);
    EXPECT_NEAR(PolyArea(c), 5000, 1e-9);
    // Both pieces keep the square's orientation.
    ASSERT_EQ(FaceNormal(c), 1);
    EXPECT_NEAR(rbFaceNrm[2], 1, 1e-12);
  }
  // The cut vertices carry the face that made the cut.
  EXPECT_EQ(rbpfCrsFace[1][0], -1);
  EXPECT_EQ(rbpfCrsFace[1][6], 9);
  EXPECT_EQ(rbpfCrsFace[1][9], 9);
  EXPECT_EQ(rbpfCrsFace[2][3], -1);
  EXPECT_EQ(rbpfCrsFace[2][6], 9);
}

TEST_F(Division, TheSecondRingGoesToThePieceItCuts) {
  // Two parallel cuts: the first splits the square, the second moves to the
  // right-hand piece and divides it when that piece's turn comes.
  SetRings(0, {{{30, 0, 0}, {30, 100, 0}}, {{70, 0, 0}, {70, 100, 0}}});
  int32_t p = DivideFace(0, 1);
  ASSERT_EQ(p, 3);
  int32_t withRing = rbcrs[1][0] != PolyEnd ? 1 : 2;
  EXPECT_EQ(rbcrs[3 - withRing][0], PolyEnd);
  EXPECT_NEAR(rbcrs[withRing][0], 70, 1e-12);
  p = DivideFace(withRing, p);
  EXPECT_EQ(p, 5);
  double sum = 0;
  for (int32_t f = 1; f < 5; f++)
    if (rbft[f] == 0) sum += PolyArea(f);
  EXPECT_NEAR(sum, 10000, 1e-9);
}

TEST_F(Division, RingsInsideTheFaceBecomeFacesOfTheirOwn) {
  SetRings(0, {{{40, 40, 0}, {60, 40, 0}, {60, 60, 0}, {40, 60, 0}, {40, 40, 0}}, {{50, 0, 0}, {50, 20, 0}}});
  rbCutMark[1] = rbCutMark[2] = 2;   // marks left in the rows by earlier faces
  EXPECT_EQ(DivideFace(0, 1), 3);
  // The closed ring: a face without its repeated point, cut-marked.
  EXPECT_EQ(Verts(1), (std::vector<P3>{{40, 40, 0}, {60, 40, 0}, {60, 60, 0}, {40, 60, 0}}));
  EXPECT_EQ(rbCutMark[1], 2);
  EXPECT_EQ(rbBoolMark[1], 1);
  EXPECT_EQ(rbft[1], 0);
  // The ring that touches the boundary once: a line face.
  EXPECT_EQ(rbft[2], 1);
  EXPECT_EQ(rbCutMark[2], 0);
  EXPECT_EQ(rbBoolMark[2], 1);
  // The square itself is not split.
  EXPECT_EQ(rbft[0], 0);
}

TEST_F(Division, APieceThatWouldNotFitInAFaceRowIsRefused) {
  // A 38-gon of radius 100 cut by a zig-zag ring of 30 points: one piece
  // would have 19 boundary vertices and the 30 ring points.
  for (int k = 0; k < 38; k++) {
    double a = 2 * M_PI * k / 38;
    rbpf[0][3 * k] = 100 * std::cos(a);
    rbpf[0][3 * k + 1] = 100 * std::sin(a);
    rbpf[0][3 * k + 2] = 0;
  }
  rbpf[0][114] = PolyEnd;
  auto mid = [](int k) {
    double a = 2 * M_PI * k / 38, b = 2 * M_PI * (k + 1) / 38;
    return P3{50 * (std::cos(a) + std::cos(b)), 50 * (std::sin(a) + std::sin(b)), 0};
  };
  std::vector<P3> ring = {mid(0)};
  for (int i = 0; i < 28; i++) ring.push_back({90 - 180.0 * i / 27, i % 2 ? 3.0 : 6.0, 0});
  ring.push_back(mid(19));
  SetRings(0, {ring});
  ASSERT_EQ(ClassifyRing(0, 0, -1), 1);
  for (int32_t f = 1; f < 4; f++) rbpf[f][0] = 777;
  EXPECT_EQ(DivideFace(0, 1), 1);
  EXPECT_TRUE(Drawn("ErSplitFaceOvr.vx=49"));
  EXPECT_EQ(rbft[0], 0);
  for (int32_t f = 1; f < 4; f++) EXPECT_EQ(rbpf[f][0], 777);
}

TEST_F(Division, NoRoomForTheFacesOfADivision) {
  SetRings(0, {{{50, 0, 0}, {50, 100, 0}}});
  EXPECT_EQ(DivideFace(0, FaceMax - 2), FaceMax - 2);
  EXPECT_EQ(rbft[0], 0);
  SetRings(0, {{{40, 40, 0}, {60, 40, 0}, {60, 60, 0}, {40, 40, 0}}, {{50, 0, 0}, {50, 100, 0}}});
  EXPECT_EQ(DivideFace(0, FaceMax - 3), FaceMax - 2);   // the ring face fits, the split does not
  EXPECT_TRUE(Drawn("Err=RBER4. "));
  EXPECT_EQ(rbft[0], 0);
}

TEST_F(Division, ExtremeVertexAndDegenerateFaces) {
  PutFace(1, 1, {{0, 0, 0}, {5, 1, 0}, {5, 3, 0}, {5, 3, -1}, {2, 9, 0}});
  EXPECT_EQ(ExtremeVertex(1), 6);
  EXPECT_EQ(rbExtPrev, 3);
  EXPECT_EQ(rbExtNext, 9);
  PutFace(1, 1, {{9, 0, 0}, {5, 1, 0}, {2, 9, 0}});
  EXPECT_EQ(ExtremeVertex(1), 0);
  EXPECT_EQ(rbExtPrev, 6);
  EXPECT_EQ(rbExtNext, 3);

  struct Case {
    std::vector<P3> v;
    int want;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 0},
      {{{0, 0, 0}, {0.02, 0, 0}}, 1},                         // two vertices, the second on the first
      {{{0, 0, 0}, {10, 0, 0}, {0.02, 0.01, 0}, {0, 0.03, 0}}, 1},   // two near the first
      {{{0, 0, 0}, {10, 0, 0}, {0.02, 0, 0}, {10, 10, 0}}, 0},
  };
  for (const Case& c : cases) {
    for (size_t k = 0; k < c.v.size(); k++) memcpy(rbpf[1] + 3 * k, c.v[k].data(), sizeof(double) * 3);
    rbpf[1][3 * c.v.size()] = PolyEnd;
    EXPECT_EQ(IfFaceDegenerate(1), c.want) << c.v.size();
  }
  rbft[1] = 1;
  EXPECT_EQ(IfFaceDegenerate(1), 1);
  rbpf[1][0] = PolyEnd;
  EXPECT_EQ(IfFaceDegenerate(1), -1);
}

TEST_F(Division, CleaningRemovesRepeatedAndCollinearVertices) {
  struct Case {
    std::vector<P3> in, out;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {100, 100, 0}}, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}},
      {{{0, 0, 0}, {0.005, 0, 0}, {100, 0, 0}, {100, 100, 0}}, {{0.005, 0, 0}, {100, 0, 0}, {100, 100, 0}}},
      {{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}},
  };
  for (const Case& c : cases) {
    for (size_t k = 0; k < c.in.size(); k++) memcpy(rbary + 3 * k, c.in[k].data(), sizeof(double) * 3);
    rbary[3 * c.in.size()] = PolyEnd;
    EXPECT_EQ(CleanRbary(), (int)(3 * c.out.size()));
    for (size_t k = 0; k < c.out.size(); k++) EXPECT_TRUE(Near3(rbary + 3 * k, c.out[k][0], c.out[k][1], c.out[k][2]));
  }
  // The links of a face follow its vertices.
  PutFace(1, 1, {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  for (int i = 0; i < FaceLen; i++) rbpfCrsFace[1][i] = i < 12 ? i / 3 : -1;
  FaceToRbary(1);
  CleanRbaryLinked(1);
  EXPECT_EQ(rbpfCrsFace[1][3], 2);
  EXPECT_EQ(rbpfCrsFace[1][6], 3);
  EXPECT_EQ(rbpfCrsFace[1][9], -1);
}

}  // namespace division_test
