// The task runner: ready tasks run their kind's step verb with the task and
// its four arguments; a task that goes on loses its ready flag and keeps its
// place; one that ends releases the task waiting for it, which runs in the
// same call, and leaves the list with its first candidate record; a task
// marked not to run, a kind without a verb, two tasks waiting for one. A
// task marked ready when it waits for nothing, and the fixed candidate set.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "record_section_fixture.h"

namespace task_runner_test {

constexpr UL kMark = 462630, kKindAtr = 463080, kReadyAtr = 472429, kWaits = 472434, kNoRun = 471134;
constexpr UL kRes = 471189, kArg = 463830, kGoOn = 164316, kDone = 106662;

class TaskRunner : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kMark, kKindAtr, kReadyAtr, kWaits, kNoRun, kRes, kArg, 359513, 135140, 106724, 154831, 106656,
           463292, 461100, 469448, 455882, 456073, 543482, 546603, 89063});
    MarkListRing(89063);
    SetLit(10289, 1);
    sfDeclNumAtr(kArg);  // the answer travels as a number
    // the step verb answers the task's first argument
    echo_ = Def("stepanswer", 5,
                "( t varin ) ( a varin ) ( b varin ) ( c varin ) ( d varin ) ( t arg1 setq ) ( a arg2 setq ) "
                "( b arg3 setq ) ( c arg4 setq ) ( d arg5 setq ) ( a ret )");
    kind_ = Obj();
    Put(kind_, 154831, echo_);
    PlantZeros({554850, 555074, 555246, 554807, 554967, 555033, 554810, 556016});
    SetLit(554946, 3);
    SetLit(555183, 3);  // a task not run counts as ended
    SetLit(555083, 0);
    SetLit(554889, Sentinel(1));
    SetLit(555437, Sentinel(2));
    // the candidate deletion of the finished tasks
    for (UL c : {545078u, 546378u}) SetLit(c, 9);
    for (UL c : {545853u, 546653u}) SetLit(c, 5);
    PlantZeros({546128, 546253, 543272, 543567, 471184});
    g90695 = 0;
    Warm();
  }
  // A ready task answering r, listed in the run list.
  UL Task(UL r) {
    UL x = Obj();
    Put(x, kMark, kMark);
    Put(x, kKindAtr, kind_);
    Put(x, kReadyAtr, kReadyAtr);
    PutNum(x, kArg, r);
    for (UL a : {359513u, 135140u, 106724u}) Put(x, a, W("arg"));
    AppendToRing(x, 89063);
    return x;
  }
  static bool Ready(UL x) { return First(x, kReadyAtr) == kReadyAtr; }
  double Run() {
    double r = sf32208(89063);
    EXPECT_TRUE(ScratchRegister().empty());
    return r;
  }
  // The interpreter's first run may enter words: once, on a task of its own.
  void Warm() {
    if (warm_) return;
    warm_ = true;
    UL t = Task(kGoOn);
    sf32208(89063);
    sfRemoveVal(t, 89063);
  }
  UL echo_ = 0, kind_ = 0;
  bool warm_ = false;
};

TEST_F(TaskRunner, ReadyTasksRunAndGoOn) {
  UL other = Obj();
  AppendToRing(other, 89063);  // not a task
  EXPECT_EQ(Run(), Sentinel(2));
  UL x = Task(kGoOn);
  UL waiting = Task(kGoOn);
  Put(waiting, kWaits, Obj());
  EXPECT_EQ(Run(), Sentinel(1));
  EXPECT_FALSE(Ready(x));
  EXPECT_TRUE(Ready(waiting));  // not run
  EXPECT_EQ(Elems(89063), (std::vector<UL>{other, x, waiting}));
}

TEST_F(TaskRunner, AnEndedTaskReleasesItsWaiterInTheSameCall) {
  UL x = Task(kDone);
  Put(x, kRes, W("found"));
  Put(x, 463292, W("pairone"));
  Put(x, 461100, W("pairtwo"));
  // x owns a candidate record, which goes with it
  UL holder = Obj(), cand = CodeOf(sfNewRing());
  Put(holder, 455882, cand);
  Put(cand, 456073, x);
  UL y = Task(kGoOn);
  Put(y, kWaits, x);
  sfRemoveVal(y, 89063);  // not in the list: it runs once released
  Del(y, kReadyAtr, kReadyAtr);
  EXPECT_EQ(Run(), Sentinel(1));
  EXPECT_EQ(First(y, kRes), W("found"));
  EXPECT_EQ(First(y, 463292), W("pairone"));
  EXPECT_EQ(First(y, 469448), 469448);
  EXPECT_FALSE(Ready(y));  // it ran (and went on)
  EXPECT_TRUE(ValuesOf(y, kWaits).empty());
  EXPECT_TRUE(ValuesOf(x, kMark).empty());  // its attributes cleared
  EXPECT_TRUE(Freed(cand));
  EXPECT_TRUE(ValuesOf(holder, 455882).empty());
  EXPECT_TRUE(Elems(89063).empty());
}

TEST_F(TaskRunner, EndedWithoutAWaiterStaysUnlessAtTheLastLevel) {
  SetLit(555033, 4);
  UL x = Task(kDone);
  Run();
  EXPECT_EQ(Elems(89063), (std::vector<UL>{x}));
  g90695 = 4;
  Put(x, kReadyAtr, kReadyAtr);
  Run();
  EXPECT_TRUE(Elems(89063).empty());
}

TEST_F(TaskRunner, NotRunTasksAndTwoWaiters) {
  UL x = Task(kGoOn);
  Put(x, kNoRun, kNoRun);
  Put(x, kRes, W("kept"));
  UL y1 = Task(kGoOn), y2 = Task(kGoOn);
  for (UL y : {y1, y2}) {
    Put(y, kWaits, x);
    Del(y, kReadyAtr, kReadyAtr);
  }
  Run();
  // not run, ended at once: the first waiter released, with no result
  EXPECT_TRUE(ValuesOf(y1, kRes).empty());
  EXPECT_TRUE(ValuesOf(y1, kWaits).empty());
  EXPECT_EQ(ValuesOf(y2, kWaits), (std::vector<UL>{x}));
  EXPECT_FALSE(Ready(y2));
}

TEST_F(TaskRunner, KindWithoutAVerbKeepsItsReadyFlag) {
  StandIn shown(22818, 0.0);
  UL x = Task(kGoOn);
  UL bare = Obj();
  Del(x, kKindAtr, kind_);
  Put(x, kKindAtr, bare);
  Run();
  EXPECT_TRUE(Ready(x));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 555159);
}

TEST_F(TaskRunner, ReadyWhenWaitingForNothing) {
  SetLit(551929, Sentinel(3));
  SetLit(556021, Sentinel(4));
  UL x = Obj(), t = Obj(), w = Obj();
  Put(t, kMark, kMark);
  Put(w, kMark, kMark);
  Put(w, kWaits, Obj());
  EXPECT_EQ(Call(32217, {(double)x}), Sentinel(3));
  EXPECT_EQ(Call(32217, {(double)t}, kTriple), Sentinel(4));
  EXPECT_TRUE(Ready(t));
  EXPECT_EQ(Call(32217, {(double)w}), Sentinel(4));
  EXPECT_FALSE(Ready(w));
}

TEST_F(TaskRunner, FixedCandidateSet) {
  SetLit(561411, Sentinel(5));
  Words({426252, 443202, 451071});
  PlantList(562286, {W("aa"), W("bb")});
  PlantList(562436, {W("cc")});
  Put(426252, 443202, W("old"));
  std::vector<UL> objects;
  StandIn cand(31584, [&](const std::vector<double>& a) {
    objects.push_back(CodeOf(a[0]));
    return 0.0;
  });
  UL before = Obj();
  AppendToRing(before, 89063);
  EXPECT_EQ(sf34405(1), Sentinel(5));
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(objects, (std::vector<UL>{407376, 409186, 400291, 311469, 411598}));
  std::vector<UL> run = Elems(89063);
  ASSERT_EQ(run.size(), 6u);
  EXPECT_EQ(run[0], before);
  for (UL k = 0; k < 5; k++) EXPECT_EQ(run[1 + k], CodeOf(cand.Args(k)[4]));
  EXPECT_EQ(ValuesOf(426252, 443202), (std::vector<UL>{W("aa"), W("bb")}));
  EXPECT_EQ(ValuesOf(426252, 451071), (std::vector<UL>{W("cc")}));
}

}  // namespace task_runner_test
