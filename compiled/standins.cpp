// Stand-ins: scripted replacements of words, by verb code, that tests put in
// force for their own length.
//
// A small fixed table of (code, function, context) rows; StandInCount is the
// number of rows in use, so the hook at the entry of every word costs one test
// of it while the table is empty. Rows are packed: clearing one moves the last
// row into its place. Every code has at most one row.
#include "compiled/compiled.h"

namespace standins {
inline constexpr UL MaxStandIns = 64;
struct StandInRow {
  UL code;
  StandInFn fn;
  void* ctx;
};
StandInRow gRows[MaxStandIns];

// The row of the code, or nullptr.
inline StandInRow* RowOf(UL code) {
  for (UL i = 0; i < StandInCount; i++)
    if (gRows[i].code == code) return &gRows[i];
  return nullptr;
}
}  // namespace standins

UL StandInCount = 0;

int SetStandIn(UL code, StandInFn fn, void* ctx) {
  using namespace standins;
  if (code == 0 || fn == nullptr) return 0;
  StandInRow* r = RowOf(code);
  if (r == nullptr) {
    if (StandInCount >= MaxStandIns) return 0;
    r = &gRows[StandInCount++];
  }
  *r = StandInRow{code, fn, ctx};
  return 1;
}

void ClearStandIn(UL code) {
  using namespace standins;
  StandInRow* r = RowOf(code);
  if (r == nullptr) return;
  *r = gRows[--StandInCount];
  gRows[StandInCount] = StandInRow{0, nullptr, nullptr};
}

void ClearStandIns() {
  using namespace standins;
  for (UL i = 0; i < StandInCount; i++) gRows[i] = StandInRow{0, nullptr, nullptr};
  StandInCount = 0;
}

int iStandIn(UL code, const double* args, UL n, double* r) {
  using namespace standins;
  const StandInRow* row = RowOf(code);
  if (row == nullptr) return 0;
  // the row is copied: a stand-in may clear or replace itself while it runs
  StandInRow run = *row;
  *r = run.fn(run.ctx, args, n);
  return 1;
}
