// The rephraser.
//
// Loading: "tlrphrsSA.txt" with 19,999 stored rephrasers (the most the file
// may hold), each a name, a priority, two "cReg" pairs and a rule of ten
// words, read into a fresh store; against the anchor of the same statements
// tokenised from memory and their triples stored by direct calls, which is
// the work left when the file reader is taken away.
//
// Matching: one statement of 24 words (with groups) against a full table of
// 80 rules, of which the last rewrites one word, by the statement rephraser
// and by extended rephrasing; against the anchor of comparing every rule's
// first word with every cell of the statement, the least work any matcher
// of 80 rules at every place must do.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "benchdir.h"
#include "sentence/sentence.h"
#include "store/store.h"

namespace {

constexpr int kRephrasers = 19999;

std::string Statement(int i) {
  return "rp" + std::to_string(i) + " " + std::to_string(i % 7) + " cReg cKind k" + std::to_string(i % 50) +
         " cReg cUse u" + std::to_string(i % 13) + " cRephraser w" + std::to_string(i % 97) +
         " QQ QQ := U2 x" + std::to_string(i % 31) + " U1 ;";
}

// A fresh store, laid out in the benchmark's own directory (the layout
// writes a file there).
void FreshStore() {
  EnterBenchDir("vorn-rephrasing");
  ClearHashAr();
  ClearWordBuf();
  InitBase();
}

void WriteSA() {
  std::string all;
  for (int i = 0; i < kRephrasers; i++) all += Statement(i) + "\r\n";
  all += "END\r\n";
  FILE* f = fopen("tlrphrsSA.txt", "wb");
  fwrite(all.data(), 1, all.size(), f);
  fclose(f);
}

void BM_LoadRephrasers(benchmark::State& st) {
  EnterBenchDir("vorn-rephrasing");
  WriteSA();
  for (auto _ : st) {
    st.PauseTiming();
    FreshStore();
    st.ResumeTiming();
    if (ReadRephraserFileSA() != 1) st.SkipWithError("read failed");
  }
  st.counters["rephrasers"] = kRephrasers;
  st.counters["tzmx"] = tzmx;
}

// Anchor: the same statements tokenised and their triples stored directly.
void BM_LoadRephrasersDirect(benchmark::State& st) {
  std::vector<std::string> stmts;
  for (int i = 0; i < kRephrasers; i++) stmts.push_back(Statement(i));
  for (auto _ : st) {
    st.PauseTiming();
    FreshStore();
    const UL names = WordCode("cRephsers"), nameAtr = WordCode("cRephName");
    const UL prio = WordCode("cRephrPriority1"), seq = WordCode("cRefSeq");
    st.ResumeTiming();
    for (const std::string& s : stmts) {
      ClearLineBuf();
      memcpy(LineBuf, s.data(), s.size());
      SplitLine();
      UL name = dCodesIn[0];
      auto put = [](UL o, UL a, UL v, int links, int fresh) {
        to = o, ta = a, tv = v;
        VLinkSw = ALinkSw = (US)links;
        NewCellSw = (US)fresh;
        StoreTriple();
      };
      put(name, dCodesIn[3], dCodesIn[4], 1, 0);
      put(name, dCodesIn[6], dCodesIn[7], 1, 0);
      put(names, nameAtr, name, 1, 0);
      put(name, prio, dCodesIn[1], 0, 0);
      for (UL k = 9; k < DCODESN && dCodesIn[k] != 0; k++) put(name, seq, dCodesIn[k], 0, 1);
      NewCellSw = 0;
      VLinkSw = ALinkSw = 1;
    }
  }
  st.counters["rephrasers"] = kRephrasers;
}

// 79 rules that meet nothing and one that rewrites "w23" at the end.
void FillRulesAndStatement() {
  FreshStore();
  ClrRfrs();
  for (int i = 0; i < NRfrs; i++) {
    std::string r = i == NRfrs - 1 ? "w23 QQ := U1 z ;" : "r" + std::to_string(i) + " QQ QQ := U2 U1 ;";
    ClearLineBuf();
    memcpy(LineBuf, r.data(), r.size());
    SplitLine();
    for (int k = 0; k < RfrLen && dCodesIn[k] != 0; k++) rfrs[i][k] = dCodesIn[k];
  }
  const char* stmt =
      "_REG v seq ( w1 w2 ( w3 w4 ) w5 ) w6 w7 ( w8 ( w9 w10 ) ) w11 w12 w13 w14 w15 w16 w17 w18 w19 w20 w21 "
      "w22 w23 w24 ;";
  ClearLineBuf();
  strcpy((char*)LineBuf, stmt);
  SplitLine();
}

void BM_MatchSentence80Rules(benchmark::State& st) {
  FillRulesAndStatement();
  std::vector<UL> codes(dCodesIn, dCodesIn + DCODESN);
  for (auto _ : st) {
    memcpy(dCodesIn, codes.data(), codes.size() * sizeof(UL));
    SaveWordsIn();
    if (MatchRephrasings() != 1) st.SkipWithError("no rewrite");
    RephRingScanA();
    RephRingScanB();
    RestoreWordsIn();
  }
}

void BM_ApplySentence80Rules(benchmark::State& st) {
  FillRulesAndStatement();
  std::vector<UL> codes(dCodesIn, dCodesIn + DCODESN);
  for (auto _ : st) {
    memcpy(dCodesIn, codes.data(), codes.size() * sizeof(UL));
    SaveWordsIn();
    benchmark::DoNotOptimize(ApplyRephrasings());
  }
}

// Anchor: every rule's first word against every word of the statement.
void BM_FirstWordScan80Rules(benchmark::State& st) {
  FillRulesAndStatement();
  SaveWordsIn();
  for (auto _ : st) {
    int hits = 0;
    for (int i = 0; i < NRfrs; i++)
      for (UL k = 0; k < RfrBufN && rfr3[k] != 0; k++) hits += rfr3[k] == rfrs[i][0];
    benchmark::DoNotOptimize(hits);
  }
}

}  // namespace

BENCHMARK(BM_LoadRephrasers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadRephrasersDirect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MatchSentence80Rules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplySentence80Rules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstWordScan80Rules)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
