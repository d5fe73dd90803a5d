// The cell store against SQLite in memory, on one workload: 1,000,000 triples
// over 10,000 objects and 100 attributes are stored, each (object, attribute)
// is queried with tq3, each (attribute, value) with tq1, and every triple is
// deleted. SQLite runs the same workload on a table (o, a, v) with indexes on
// (o, a) and (a, v), its stores and deletes in one transaction each. Each store
// operation is called the way compiled code calls it: the link mode from the
// operands (SetTrpLinkMode), then the operation.
//
// The value of (o, a) is value object (o mod 1000) * 100 + a of 100,000: each
// value is held by ten objects under one attribute, so there are 100,000
// (attribute, value) pairs with ten answers each.
//
// Reports, per operation, the rate of both and their ratio, and memory: the
// store's cells in use and bytes touched, the resident set, and the heap the
// store run took (none is expected: the store allocates only cells).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/benchdir.h"
#include "store/store.h"

namespace {

constexpr int kObjects = 10000, kAttrs = 100, kValues = 100000;
constexpr long kTriples = (long)kObjects * kAttrs;

inline int ValueOf(int o, int a) { return (o % 1000) * 100 + a; }

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

long StatusKb(const char* key) {
  FILE* f = fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kb = -1;
  size_t n = strlen(key);
  while (fgets(line, sizeof line, f))
    if (strncmp(line, key, n) == 0) kb = atol(line + n);
  fclose(f);
  return kb;
}

void InTempDir() {
  static bool done = false;
  if (done) return;
  done = true;
  EnterBenchDir("vorn-bench");
}

struct Rates {
  double store = 0, tq3 = 0, tq1 = 0, del = 0;  // operations a second
};

struct StoreFigures {
  Rates r;
  UL cellsInUse = 0;
  UL tzmxAfter = 0;
  long heapGrowth = 0;
  long rssGrowthKb = 0;
  bool ok = true;
};

StoreFigures RunStore() {
  StoreFigures f;
  ClearHashAr();
  ClearWordBuf();
  InitBase();
  std::vector<UL> obj(kObjects), atr(kAttrs), val(kValues);
  for (int i = 0; i < kObjects; i++) obj[i] = onewNoHis();
  for (int i = 0; i < kAttrs; i++) atr[i] = WordCode(("cAtr" + std::to_string(i)).c_str());
  for (int i = 0; i < kValues; i++) val[i] = onewNoHis();
  UL base = tzmx;
  long rss0 = StatusKb("VmRSS:");
  long heap0 = (long)mallinfo2().uordblks;

  double t = Now();
  for (int o = 0; o < kObjects; o++)
    for (int a = 0; a < kAttrs; a++) {
      to = obj[o];
      ta = atr[a];
      tv = val[ValueOf(o, a)];
      stv = (double)tv;
      SetTrpLinkMode();
      stkr0();
    }
  f.r.store = kTriples / (Now() - t);
  f.tzmxAfter = tzmx;
  f.cellsInUse = tzmx - base;

  t = Now();
  long found = 0;
  for (int o = 0; o < kObjects; o++)
    for (int a = 0; a < kAttrs; a++) {
      to = obj[o];
      ta = atr[a];
      SetTrpLinkMode();
      if (tq3() && tc[tp[u1h]] == val[ValueOf(o, a)]) found++;
      FreeTq3Rings();
    }
  f.r.tq3 = kTriples / (Now() - t);
  f.ok = f.ok && found == kTriples;

  t = Now();
  long answers = 0;
  for (int k = 0; k < kValues; k++) {
    ta = atr[k % 100];
    tv = val[k];
    SetTrpLinkMode();
    if (tq1())
      for (UL c = tp[u6h]; c != u6h; c = tp[c]) answers++;
    FreeTq1Rings();
  }
  f.r.tq1 = kValues / (Now() - t);
  f.ok = f.ok && answers == kTriples;

  t = Now();
  for (int o = 0; o < kObjects; o++)
    for (int a = 0; a < kAttrs; a++) {
      to = obj[o];
      ta = atr[a];
      tv = val[ValueOf(o, a)];
      SetTrpLinkMode();
      tkw0();
    }
  f.r.del = kTriples / (Now() - t);
  for (int o = 0; o < kObjects; o++) f.ok = f.ok && tp[obj[o]] == obj[o];
  for (int a = 0; a < kAttrs; a++) f.ok = f.ok && tp[atr[a]] == atr[a];

  f.heapGrowth = (long)mallinfo2().uordblks - heap0;
  f.rssGrowthKb = StatusKb("VmRSS:") - rss0;
  return f;
}

// The same stores with the attribute back-links left out: what a store costs
// besides the walk along the attribute's ring to its end.
double RunStoreWithoutAtrLinks() {
  ClearHashAr();
  ClearWordBuf();
  InitBase();
  std::vector<UL> obj(kObjects), atr(kAttrs), val(kValues);
  for (int i = 0; i < kObjects; i++) obj[i] = onewNoHis();
  for (int i = 0; i < kAttrs; i++) atr[i] = WordCode(("cAtr" + std::to_string(i)).c_str());
  for (int i = 0; i < kValues; i++) val[i] = onewNoHis();
  double t = Now();
  for (int o = 0; o < kObjects; o++)
    for (int a = 0; a < kAttrs; a++) {
      to = obj[o];
      ta = atr[a];
      tv = val[ValueOf(o, a)];
      stv = (double)tv;
      SetTrpLinkMode();
      ALinkSw = 0;
      stkr0();
    }
  return kTriples / (Now() - t);
}

struct SqlFigures {
  Rates r;
  long memHighwater = 0;
  bool ok = true;
};

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

SqlFigures RunSqlite() {
  SqlFigures f;
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  Exec(db, "CREATE TABLE t(o INTEGER, a INTEGER, v INTEGER)");
  Exec(db, "CREATE INDEX oa ON t(o, a)");
  Exec(db, "CREATE INDEX av ON t(a, v)");
  sqlite3_stmt *ins, *q3, *q1, *del;
  sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?, ?, ?)", -1, &ins, nullptr);
  sqlite3_prepare_v2(db, "SELECT v FROM t WHERE o = ? AND a = ?", -1, &q3, nullptr);
  sqlite3_prepare_v2(db, "SELECT o FROM t WHERE a = ? AND v = ?", -1, &q1, nullptr);
  sqlite3_prepare_v2(db, "DELETE FROM t WHERE o = ? AND a = ? AND v = ?", -1, &del, nullptr);

  double t = Now();
  Exec(db, "BEGIN");
  for (int o = 0; o < kObjects; o++)
    for (int a = 0; a < kAttrs; a++) {
      sqlite3_bind_int(ins, 1, o);
      sqlite3_bind_int(ins, 2, a);
      sqlite3_bind_int(ins, 3, ValueOf(o, a));
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
  Exec(db, "COMMIT");
  f.r.store = kTriples / (Now() - t);

  t = Now();
  long found = 0;
  for (int o = 0; o < kObjects; o++)
    for (int a = 0; a < kAttrs; a++) {
      sqlite3_bind_int(q3, 1, o);
      sqlite3_bind_int(q3, 2, a);
      while (sqlite3_step(q3) == SQLITE_ROW)
        if (sqlite3_column_int(q3, 0) == ValueOf(o, a)) found++;
      sqlite3_reset(q3);
    }
  f.r.tq3 = kTriples / (Now() - t);
  f.ok = f.ok && found == kTriples;

  t = Now();
  long answers = 0;
  for (int k = 0; k < kValues; k++) {
    sqlite3_bind_int(q1, 1, k % 100);
    sqlite3_bind_int(q1, 2, k);
    while (sqlite3_step(q1) == SQLITE_ROW) answers++;
    sqlite3_reset(q1);
  }
  f.r.tq1 = kValues / (Now() - t);
  f.ok = f.ok && answers == kTriples;

  t = Now();
  Exec(db, "BEGIN");
  for (int o = 0; o < kObjects; o++)
    for (int a = 0; a < kAttrs; a++) {
      sqlite3_bind_int(del, 1, o);
      sqlite3_bind_int(del, 2, a);
      sqlite3_bind_int(del, 3, ValueOf(o, a));
      sqlite3_step(del);
      sqlite3_reset(del);
    }
  Exec(db, "COMMIT");
  f.r.del = kTriples / (Now() - t);

  f.memHighwater = (long)sqlite3_memory_highwater(0);
  for (sqlite3_stmt* s : {ins, q3, q1, del}) sqlite3_finalize(s);
  sqlite3_close(db);
  return f;
}

void BM_TripleWorkload(benchmark::State& state) {
  InTempDir();
  StoreFigures s;
  SqlFigures q;
  double noAtrLinks = 0;
  for (auto _ : state) {
    s = RunStore();
    q = RunSqlite();
    noAtrLinks = RunStoreWithoutAtrLinks();
  }
  auto& c = state.counters;
  c["store/s"] = s.r.store;
  c["tq3/s"] = s.r.tq3;
  c["tq1/s"] = s.r.tq1;
  c["delete/s"] = s.r.del;
  c["sql_store/s"] = q.r.store;
  c["sql_tq3/s"] = q.r.tq3;
  c["sql_tq1/s"] = q.r.tq1;
  c["sql_delete/s"] = q.r.del;
  c["x_store"] = s.r.store / q.r.store;
  c["x_tq3"] = s.r.tq3 / q.r.tq3;
  c["x_tq1"] = s.r.tq1 / q.r.tq1;
  c["x_delete"] = s.r.del / q.r.del;
  c["store_noAL/s"] = noAtrLinks;
  if (!s.ok || !q.ok) state.SkipWithError("a query did not give the stored answers");

  printf("\n%-8s %14s %14s %8s\n", "", "store ops/s", "sqlite ops/s", "ratio");
  const char* names[4] = {"store", "tq3", "tq1", "delete"};
  double a[4] = {s.r.store, s.r.tq3, s.r.tq1, s.r.del};
  double b[4] = {q.r.store, q.r.tq3, q.r.tq1, q.r.del};
  for (int i = 0; i < 4; i++) printf("%-8s %14.0f %14.0f %8.2f\n", names[i], a[i], b[i], a[i] / b[i]);
  printf("%-8s %14.0f %14s %8.2f  (store without attribute back-links, for comparison)\n", "store-AL",
         noAtrLinks, "", noAtrLinks / q.r.store);
  printf("tq1 counts (attribute, value) pairs, 10 answers each; the others count triples.\n");
  printf("store: %u cells taken by the triples (%.1f MB of the 84 MB arrays touched in all, tzmx %u)\n",
         (unsigned)s.cellsInUse, s.tzmxAfter * 14.0 / 1e6, (unsigned)s.tzmxAfter);
  printf("store: heap growth during the run %ld bytes; resident set growth %ld kB\n", s.heapGrowth,
         s.rssGrowthKb);
  printf("sqlite: memory high-water %.1f MB\n", q.memHighwater / 1e6);
  printf("peak resident set of the process %ld kB\n", StatusKb("VmHWM:"));
}

BENCHMARK(BM_TripleWorkload)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
