// Selections against an extreme value: elements whose measure number exceeds
// a share of the largest, parts far from a point, and point objects of the
// elements nearest a point.
#include <algorithm>

#include "topic_checks.h"

namespace extreme_selections_test {

class ExtremeSelections : public TopicTest {
 public:
  void SetUp() override {
    TopicTest::SetUp();
    sfDeclNumAtr(108520);
    UsePoints();
  }
  UL Element(const char* name, std::vector<double> nums) {
    UL e = W(name);
    for (double x : nums) PutNum(e, 108520, x);
    return e;
  }
};

TEST_F(ExtremeSelections, LargestMeasureAndTheElementsBeyondItsShare) {
  const std::vector<double> sel = PlantSentinels({262820});
  SetLit(262795, 0);  // the start of the largest
  g90404 = 0.5;
  const UL x1 = Element("mx1", {5, 1}), x2 = Element("mx2", {5, 8}), x3 = Element("mx3", {1, 2}),
           x4 = Element("mx4", {9, 1});
  struct {
    std::vector<UL> ring;
    double kMax, kSel;
    double best;
    std::vector<UL> out;
    const char* what;
  } const kCases[] = {
      {{}, 1, 1, sel[0], {}, "an empty ring"},
      {{x1, x2, x3}, 1, 1, (double)x1, {x1, x2}, "a tie: the first is best, both are kept"},
      {{x4, x2, x3}, 1, 2, (double)x4, {x2}, "the extreme over one number, the selection over another"},
  };
  for (const auto& k : kCases) {
    SetLit(262885, k.kMax);
    SetLit(262990, k.kSel);
    UL r = ListOf(k.ring), out = ListOf({W("stale")});
    EXPECT_EQ(Call(26099, {(double)r, (double)out}, Becomes(out, k.out.size())), k.best) << k.what;
    EXPECT_EQ(Elems(out), k.out) << k.what;
  }
}

TEST_F(ExtremeSelections, PartsFarFromAPoint) {
  SetLit(257571, 0);
  g90404 = 0.5;
  const UL c = Point(300001, 0, 0), o = W("whole");
  // part -> (kind, largest side, distance of its centre from c)
  struct Part {
    const char* name;
    UL kind;
    double side, dist;
  } const kParts[] = {
      // a part below the bound right after a far one: it takes no distance
      // of the part before
      {"pfar", 257637, 5, 10}, {"psmall", 257637, 1, 30}, {"pnear", 257642, 5, 4},
      {"pedge", 256010, 5, 20}, {"pmid", 257642, 5, 6},
  };
  std::map<UL, double> side, dist;
  UL k = 310000;
  std::vector<UL> parts;
  for (const Part& p : kParts) {
    UL e = W(p.name);
    Put(e, 257630, p.kind);
    Put(o, 106226, e);
    side[e] = p.side;
    Point(++k, p.dist, 0);
    dist[e] = (double)k;
    parts.push_back(e);
  }
  std::vector<UL> made;
  // the edges of a part are the part itself; its centre is its point
  StandIn edges(25718, [](const std::vector<double>& a) {
    sfApndVal(a[0], a[1]);
    return a[1];
  });
  StandIn largest(25840, [&](const std::vector<double>& a) { return side[Elems((UL)a[0]).at(0)]; });
  StandIn centre(25767, [&](const std::vector<double>& a) {
    made.push_back((UL)dist[(UL)a[0]]);
    return dist[(UL)a[0]];
  });
  StandIn distance(25690, [&](const std::vector<double>& a) { return points[(UL)a[1]].x - points[(UL)a[0]].x; });
  UL out = ListOf({W("stale")});
  // largest distance 10 (the small part is below the bound): kept beyond 5
  EXPECT_EQ(Call(25854, {(double)c, (double)o, 2.0, (double)out}, Becomes(out, 2)), 0.0);
  EXPECT_EQ(Elems(out), (std::vector<UL>{parts[0], parts[4]}));
  std::sort(made.begin(), made.end());
  std::vector<UL> rel = released;
  std::sort(rel.begin(), rel.end());
  EXPECT_EQ(rel, made) << "every centre made is released";
  EXPECT_EQ(made.size(), 6u) << "three parts measured in each pass";

  const UL plain = W("plainwhole");
  Put(plain, 106226, parts[3]);
  Call(25854, {(double)c, (double)plain, 2.0, (double)out}, Becomes(out, 0));
  EXPECT_TRUE(Elems(out).empty()) << "no part of the two kinds";
}

TEST_F(ExtremeSelections, PointObjectsNearestAPoint) {
  SetLit(265375, 2);
  g90482 = 1e9;
  const UL c = Point(300001, 0, 0);
  const std::vector<UL> el = Ws({"ne1", "ne2", "ne3"});
  const std::map<UL, double> mid = {{el[0], 320001}, {el[1], 320002}, {el[2], 320003}};
  Point(320001, 3, 0);
  Point(320002, 1, 0);
  Point(320003, 2.5, 0);
  StandIn midpoint(25810, ByArg(0, mid));
  StandIn distance(25690, [&](const std::vector<double>& a) { return points[(UL)a[1]].x - points[(UL)a[0]].x; });
  UL r = ListOf(el), out = ListOf({W("stale")});
  // smallest 1, limit 2: only the second is kept
  EXPECT_EQ(Call(26281, {(double)c, (double)r, (double)out}, Becomes(out, 1)), 0.0);
  EXPECT_EQ(Elems(out), std::vector<UL>{320002});
  EXPECT_EQ(released, (std::vector<UL>{320001, 320002, 320003, 320001, 320003}))
      << "the first pass releases all, the second those not kept";
}

}  // namespace extreme_selections_test
