// Link closure and link listing words: which objects the closures collect,
// that every object is listed once, that cycles end, and what the listing
// words print.
#include "compiled/block_axes/block_axes.h"
#include "compiled/startup/startup.h"
#include "translator/compiled_fixture.h"
#include "word_checks.h"

namespace link_words_test {
constexpr UL kLink = 104685, kClass = 105040, kMark = 104140;

class LinkWords : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    // the attributes and fixed values are words of the store
    for (UL c : {kLink, kClass, kMark, 97737u, 103635u, 104736u}) PlantRing(c);
    // start tests that never hold, the end of a walk at an empty pass, and a
    // distinct answer for each way out
    s_ = PlantSentinels({104975, 104450, 104100, 105115, 94526, 103497, 102211});
    PlantZeros({104620, 104081});
  }
  double StartHit() const { return s_[1]; }
  double Done18718() const { return s_[2]; }
  double Done18727() const { return s_[5]; }
  std::vector<double> s_;
};

struct ClosureCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> links;  // (parent, child)
  std::vector<const char*> other;                          // objects of another class
  std::vector<const char*> marked;                         // objects with the root mark
  std::vector<const char*> filtered, unfiltered;           // the output rings
};

const ClosureCase kClosures[] = {
    {"no links", {}, {}, {}, {"a"}, {"a"}},
    {"a chain", {{"a", "b"}, {"b", "c"}}, {}, {}, {"a", "b", "c"}, {"a", "b", "c"}},
    {"two paths to one object",
     {{"a", "b"}, {"a", "c"}, {"b", "d"}, {"c", "d"}},
     {},
     {},
     {"a", "b", "c", "d"},
     {"a", "b", "c", "d"}},
    {"another class is not walked through",
     {{"a", "b"}, {"b", "c"}, {"c", "d"}},
     {"c"},
     {},
     {"a", "b"},
     {"a", "b", "c", "d"}},
    {"a marked object is dropped", {{"a", "b"}, {"a", "m"}, {"m", "n"}}, {}, {"m"}, {"a", "b"},
     {"a", "b", "m", "n"}},
    {"a cycle back to the start", {{"a", "b"}, {"b", "c"}, {"c", "a"}}, {}, {}, {"a", "b", "c"},
     {"a", "b", "c"}},
    {"a cycle below the start",
     {{"a", "b"}, {"b", "c"}, {"c", "d"}, {"d", "b"}, {"c", "c"}},
     {},
     {},
     {"a", "b", "c", "d"},
     {"a", "b", "c", "d"}},
};

static std::vector<UL> WordCodes(const std::vector<const char*>& names) {
  std::vector<UL> out;
  for (const char* n : names) out.push_back(WordCode(n));
  return out;
}

TEST_F(LinkWords, ClosuresCollectEachReachableObjectOnce) {
  for (const ClosureCase& c : kClosures) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    UL cls = W("kind"), other = W("otherkind");
    for (const char* n : {"a", "b", "c", "d", "m", "n"}) Put(W(n), kClass, cls);
    for (const char* n : c.other) {
      to = W(n), ta = kClass, tv = cls;
      oTP();
      tkw0();
      Put(W(n), kClass, other);
    }
    for (const char* n : c.marked) Put(W(n), kMark, kMark);
    for (const auto& [p, ch] : c.links) Put(W(p), kLink, W(ch));
    UL out = ListOf({W("stale")});
    EXPECT_EQ(CallKeeping(18718, {(double)W("a"), (double)out}, (long)c.filtered.size() - 1), Done18718());
    EXPECT_EQ(Elems(out), WordCodes(c.filtered));
    EXPECT_EQ(CallKeeping(18727, {(double)W("a"), (double)out}, (long)c.unfiltered.size() - (long)c.filtered.size()), Done18727());
    EXPECT_EQ(Elems(out), WordCodes(c.unfiltered));
  }
}

// Where the end literal is not 0 the pass that reaches no new object ends the
// walk all the same, on a cycle too.
TEST_F(LinkWords, ClosureEndsWhenNoNewObjectIsReached) {
  SetLit(104620, 5);
  SetLit(104081, 5);
  PlantChain(kLink, {W("a"), W("b"), W("a")});
  UL out = ListOf({});
  EXPECT_EQ(CallKeeping(18718, {(double)W("a"), (double)out}, 2), Done18718());
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("a"), W("b")}));
  EXPECT_EQ(CallKeeping(18727, {(double)W("a"), (double)out}, 0), Done18727());
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("a"), W("b")}));
}

TEST_F(LinkWords, StartTestEndsAtOnceWithAnEmptyRing) {
  UL cls = W("kind");
  Put(W("a"), kClass, cls);
  PlantChain(kLink, {W("a"), W("b")});
  SetLit(104975, cls);
  SetLit(105115, cls);
  UL out = ListOf({W("stale")});
  EXPECT_EQ(CallKeeping(18718, {(double)W("a"), (double)out}, -1), StartHit());
  EXPECT_TRUE(Elems(out).empty());
  EXPECT_EQ(CallKeeping(18727, {(double)W("a"), (double)out}, 0), s_[4]);
  EXPECT_TRUE(Elems(out).empty());
}

TEST_F(LinkWords, RelabelGivesEveryCollectedObjectTheNewClass) {
  // the start object's class is 103635: it is replaced on every object
  PlantChain(kLink, {W("a"), W("b"), W("a")});
  Put(W("a"), kClass, 103635);
  Put(W("b"), kClass, 103635);
  EXPECT_EQ(CallKeeping(18737, {(double)W("a")}, 0), s_[6]);
  for (const char* n : {"a", "b"}) {
    EXPECT_EQ(sfTripleHolds(W(n), kClass, 104736), 1) << n;
    EXPECT_EQ(sfTripleHolds(W(n), kClass, 103635), 0) << n;
  }
  // another class stays beside the new one
  UL cls = W("kind");
  Put(W("x"), kClass, cls);
  EXPECT_EQ(CallKeeping(18737, {(double)W("x")}, 2), s_[6]);
  EXPECT_EQ(sfTripleHolds(W("x"), kClass, cls), 1);
  EXPECT_EQ(sfTripleHolds(W("x"), kClass, 104736), 1);
}

TEST_F(LinkWords, ListingWordsPrintTheLinks) {
  PlantWord(99080, "LinksOf");
  PlantWord(103585, "are");
  PlantChain(kLink, {W("top"), W("below")});
  UL top = W("top"), below = W("below");
  gTextLog.clear();
  EXPECT_EQ(CallKeeping(18746, {(double)top}, 0), 0);
  std::string shown = Screen();
  EXPECT_NE(shown.find("LinksOf"), std::string::npos) << shown;
  EXPECT_NE(shown.find("(" + std::to_string(top) + ")"), std::string::npos) << shown;
  EXPECT_NE(shown.find("(" + std::to_string(below) + ")"), std::string::npos) << shown;

  gTextLog.clear();
  EXPECT_EQ(CallKeeping(18700, {(double)top}, 0), 103510);
  EXPECT_NE(Screen().find("(" + std::to_string(top) + ")"), std::string::npos);

  SetLit(105835, 77);
  gTextLog.clear();
  EXPECT_EQ(CallKeeping(38850, {123, (double)below}, 0), 77);
  EXPECT_NE(Screen().find("below"), std::string::npos);
}

TEST_F(LinkWords, RecordsShownForLinkedObjectsExceptTheNoneValue) {
  SetLit(96306, W("norecord"));
  UL top = W("top"), r1 = W("rec1");
  PlantChain(kLink, {top, W("one")});
  PlantChain(kLink, {top, W("two")});
  Put(W("one"), 97737, r1);
  Put(W("two"), 97737, W("norecord"));
  StandIn show(18753, 0.0);
  EXPECT_EQ(CallKeeping(18773, {(double)top}, 0), 0);
  ASSERT_EQ(show.Calls(), 1u) << "the none value shows nothing";
  EXPECT_EQ(show.Args(0)[0], r1);
  EXPECT_EQ(CallKeeping(18761, {(double)W("two")}, 0), 0);
  EXPECT_EQ(show.Calls(), 1u);
}
}  // namespace link_words_test
