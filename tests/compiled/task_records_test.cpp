// Composite task records: a task of a composite kind expands into a plan
// with one step per item, in the items' order, each holding its derived
// record; a kind that is not composite, has no template or no items
// expands into nothing; the kind test answers through the condition word;
// the summary of a plan's steps is decided by the first step that is not
// done; and a part leaves the scene list everywhere, the rest in order.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace task_records_test {

constexpr UL kKindAtr = 108596, kComposite = 623672, kCompositeMark = 623297, kTemplate = 622297, kItems = 619922;
constexpr UL kLink = 104685, kKnowRec = 97737, kOutcome = 100296, kSucceeded = 103510, kFailed = 90337;
constexpr UL kScene = 426252, kSceneList = 443202;

class TaskRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKindAtr, kComposite, kCompositeMark, kTemplate, kItems, kLink, kKnowRec, kOutcome, kSucceeded, kFailed,
           kScene, kSceneList, 242283, 242481, 46629, 105040, 104736, 161949, 112378, 148287, 112342, 126028,
           129373, 133935, 210415, 122651, 108574});
    const std::pair<UL, double> lits[] = {{618881, 0},   {614686, 9001}, {616511, 0},  {619052, 9002}, {613002, 51},
                                          {616127, 61},  {624111, 52},   {618157, 62}, {619231, 53},   {618732, 63},
                                          {614102, 54},  {624296, 64},   {623847, 65}, {616062, 0},    {613611, 71},
                                          {624216, 72},  {624551, 73},   {625797, 80}, {614162, 80},   {617046, 9003},
                                          {628808, 81},  {617956, 82},   {625341, 83}, {613845, 0},    {615352, 0},
                                          {620542, 84},  {614815, 0},    {626629, 85}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    report_ = std::make_unique<StandIn>(22853, 0.0);
  }
  void TearDown() override {
    message_.reset();
    report_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> message_, report_;
};

TEST_F(TaskRecords, ACompositeTaskExpandsIntoOneStepPerItem) {
  UL kind = Obj(), tmpl = Obj(), task = Obj(), holder = Obj(), old = Obj(), plan = Obj();
  Put(kind, kComposite, kCompositeMark);
  Put(kind, kTemplate, tmpl);
  std::vector<UL> items = {Obj(), Obj(), Obj()}, derived = {Obj(), Obj(), Obj()};
  for (UL i : items) Put(kind, kItems, i);
  Put(task, kKindAtr, kind);
  Put(holder, 242283, old);
  StandIn make(32760, (double)plan);
  StandIn derive(32656, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], task);
    EXPECT_EQ(a[1], tmpl);
    for (size_t k = 0; k < items.size(); k++)
      if (a[2] == items[k]) return (double)derived[k];
    return 0.0;
  });
  EXPECT_EQ(R6(sf37105(task, holder)), 65);
  EXPECT_EQ(g87848, plan);
  std::vector<UL> steps = ValuesOf(plan, kLink);
  ASSERT_EQ(steps.size(), 3u);
  for (size_t k = 0; k < 3; k++) {
    EXPECT_EQ(ValuesOf(steps[k], kKnowRec), (std::vector<UL>{derived[k]}));
    EXPECT_EQ(ValuesOf(steps[k], 112378), (std::vector<UL>{112342}));
  }
  EXPECT_EQ(ValuesOf(plan, 112378), (std::vector<UL>{148287}));
  EXPECT_EQ(ValuesOf(holder, 242283), (std::vector<UL>{plan}));
  EXPECT_EQ(ValuesOf(holder, 242481), (std::vector<UL>{46629}));
}

TEST_F(TaskRecords, AKindThatCannotExpandStoresNothing) {
  UL plain = Obj(), noTemplate = Obj(), noItems = Obj(), tmpl = Obj();
  Put(noTemplate, kComposite, kCompositeMark);
  Put(noTemplate, kItems, Obj());
  Put(noItems, kComposite, kCompositeMark);
  Put(noItems, kTemplate, tmpl);
  StandIn make(32760, 0.0);
  struct Case {
    UL kind;
    double want, outcome;
  } cases[] = {{plain, 61, 51}, {noTemplate, 63, 53}, {noItems, 64, 54}};
  for (const Case& c : cases) {
    UL task = Obj();
    Put(task, kKindAtr, c.kind);
    EXPECT_EQ(R6(Checked([&] { return sf37105(task, 9002); })), c.want);
    EXPECT_EQ(R6(g87848), c.outcome);
  }
  EXPECT_EQ(make.Calls(), 0u);
  EXPECT_EQ(message_->Calls(), 3u);
}

TEST_F(TaskRecords, TheKindTestAnswersThroughTheConditionWord) {
  UL composite = Obj(), plain = Obj(), a = Obj(), b = Obj(), c = Obj(), none = Obj();
  Put(composite, kComposite, kCompositeMark);
  Put(a, kKindAtr, composite);
  Put(b, kKindAtr, plain);
  Put(c, 108574, composite);  // the other kind attribute
  struct Case {
    UL rec;
    UL want;
  } cases[] = {{a, 72}, {b, 73}, {c, 72}, {none, 71}};
  for (const Case& k : cases) {
    EXPECT_EQ(R6(Checked([&] { return sf37113(k.rec); })), k.want);
    EXPECT_EQ(oifret, k.want);
  }
}

TEST_F(TaskRecords, TheSummaryIsDecidedByTheFirstStepNotDone) {
  auto plan = [&](std::vector<UL> statuses) {
    UL p = Obj();
    for (UL s : statuses) {
      UL step = Obj();
      Put(step, kOutcome, s);
      Put(p, kLink, step);
    }
    return p;
  };
  UL other = Obj();
  UL done = plan({kSucceeded, kSucceeded}), failed = plan({kSucceeded, kFailed, other}),
     odd = plan({other, kFailed});
  EXPECT_EQ(R6(Checked([&] { return sf37123(done); })), 80);
  EXPECT_EQ(R6(Checked([&] { return sf37123(failed); })), 82);
  EXPECT_EQ(message_->Calls(), 0u);  // decided before the third step
  EXPECT_EQ(R6(Checked([&] { return sf37123(odd); })), 83);
  EXPECT_EQ(message_->Calls(), 1u);
  g89965 = 0;
  EXPECT_EQ(R6(Checked([] { return sf37135(); })), 84);
  g89965 = plan({kFailed});
  EXPECT_EQ(R6(Checked([] { return sf37135(); })), 82);
}

TEST_F(TaskRecords, APartLeavesTheSceneListEverywhere) {
  UL x = Obj(), y = Obj(), z = Obj();
  for (UL v : {x, y, x, z}) Put(kScene, kSceneList, v);
  EXPECT_EQ(R6(sf37633(x)), 85);
  EXPECT_EQ(ValuesOf(kScene, kSceneList), (std::vector<UL>{y, z}));
}

}  // namespace task_records_test
