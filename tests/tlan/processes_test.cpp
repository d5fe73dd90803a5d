// The process table.
#include "tlan_fixture.h"

namespace processes_test {

using ProcessesTest = TLanTest;

TEST_F(ProcessesTest, TheFirstOfEqualPrioritiesRuns) {
  AddProcess(501, 0, 10);
  AddProcess(502, 0, 10);
  EXPECT_EQ(NextProcess(), 501u);
  SetProcPriority(502, 11);
  EXPECT_EQ(NextProcess(), 502u);
  SetProcDone(502, 1);
  EXPECT_EQ(NextProcess(), 501u);
  EXPECT_EQ(NextProcessAny(), 502u);
}

TEST_F(ProcessesTest, PriorityZeroNeverRuns) {
  AddProcess(601, 0, 0);
  EXPECT_EQ(NextProcess(), 0u);
}

TEST_F(ProcessesTest, AWaitingProcessRunsOnceItsStackIsRemoved) {
  AddProcess(701, 702, 10);
  AddProcess(702, 0, 5);
  EXPECT_EQ(NextProcess(), 702u);
  EXPECT_EQ(ReleaseWaiters(702), 701u);
  EXPECT_EQ(NextProcess(), 702u);  // released waiters get priority 0
  SetProcPriority(701, 10);
  RemoveProcess(702);
  EXPECT_EQ(NextProcess(), 701u);
  EXPECT_EQ(CountProcesses(), 1u);
  EXPECT_EQ(ReleaseWaiters(999), 0u);
}

TEST_F(ProcessesTest, RowsAndTheirColumns) {
  AddProcess(801, 0, 10);
  AddProcess(801, 0, 10);
  EXPECT_EQ(CountProcesses(), 1u);
  EXPECT_EQ(QHRV(801), 1u);
  EXPECT_EQ(QHRV(802), 1u);  // no row
  PutHRV(801, 0);
  EXPECT_EQ(QHRV(801), 0u);
  SetProcResult(801, 4242);
  EXPECT_EQ(GetProcResult(801), 4242u);
  EXPECT_EQ(GetProcResult(802), 0u);
  EXPECT_EQ(GetProcDone(801), 0u);
  RemoveProcess(801);
  EXPECT_EQ(CountProcesses(), 0u);
  EXPECT_EQ(QHRV(801), 0u);  // an empty table
  EXPECT_TRUE(Traced("ErQHRV "));
}

TEST_F(ProcessesTest, QueuedObjectsKeepTheirOrderApartFromTheTable) {
  QueueProcObj(11);
  QueueProcObj(12);
  EXPECT_EQ(CountProcesses(), 0u);
  EXPECT_TRUE(IsEmptyRing(ProcStack));
  EXPECT_EQ(TakeQueuedProc(), 11u);
  EXPECT_EQ(TakeQueuedProc(), 12u);
  EXPECT_EQ(TakeQueuedProc(), 0u);
}

TEST_F(ProcessesTest, ADamagedTableEndsEveryWalk) {
  AddProcess(901, 0, 10);
  AddProcess(902, 0, 10);
  // the second row of the stack column links back to the first
  UL first = tp[ProcStack];
  tp[tp[first]] = first;
  EXPECT_EQ(NextProcess(), 0u);
  EXPECT_EQ(QHRV(901), 0u);
  EXPECT_TRUE(Traced("ErQHRV2 "));
  EXPECT_EQ(GetProcResult(901), 0u);
  RemoveProcess(903);
  SetProcPriority(903, 1);
  AddProcess(904, 0, 10);
  // a column shorter than the stack column
  tp[tp[first]] = ProcStack;
  tp[ProcPriority] = ProcPriority;
  EXPECT_EQ(NextProcess(), 0u);
  EXPECT_EQ(CountProcesses(), 0u);
}

}  // namespace processes_test
