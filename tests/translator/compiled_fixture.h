// A fresh store for compiled words and the run-time library: the
// interpreter's fixture with the store open up to every literal cell a word
// reads, a fresh scene, pauses that take no time and no stand-in in force;
// helpers that plant what a word reads (numbers in literal cells, ring heads,
// words, chains of links, knowledge records, blocks); stand-ins for the words
// it calls; and calls that check what every word leaves as it found it (the
// scratch-ring register empty, the node, face and block counts unchanged).
//
// Literal cells. The store is open up to LitTop, above every literal cell
// that the words' descriptions name, so oVC reads any of them without a
// report. The cells of our choosing (compiled/literal_cells.h) lie above the
// work area [LitTop, WorkTop): a test that plants one opens the store to it,
// and one that does not sees the report of a cell past the store's end. A literal cell that
// is not planted is a free cell and reads as its own code; plant 0 (the safe
// default, PlantZeros) where a word must see a neutral value, and distinct
// sentinels (PlantSentinels) where a test must see which literal a word
// answered with, and so which branch ran.
//
// Every literal cell stays free until a test plants it, the lowest ones (the
// counter step 10289, the loop cells 10390 and 10402, the exit cells of the
// ring walks from 10730 on) too: the free list is laid so that the cells the
// fixture's own set-up and the test take come from a work area above LitTop
// first, and only then from the cells that the base initialisation left.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "compiled/compiled.h"
#include "geometry/geo_fixture.h"
#include "tlan/tlan_fixture.h"

// One past the highest literal cell a compiled test can plant without
// opening the store further.
inline constexpr UL LitTop = 2000000;
// The work area [LitTop, WorkTop): the cells that the set-up and the test
// take (words, rings, triples, numbers) come from here while it lasts.
inline constexpr UL WorkCells = 400000;
inline constexpr UL WorkTop = LitTop + WorkCells;
// Sentinel k (from 1) is SentinelBase + k: a whole number past the store, so
// a word that takes it for a cell gets the library's report and the neutral
// cell, and one that compares it sees it differ from every code and count.
inline constexpr double SentinelBase = 7000000;

// A word's scripted stand-in, in force from its construction to the end of
// its scope (and never past the test: the fixture clears every stand-in in
// TearDown). It answers a constant or what the script gives for the
// arguments, and keeps the arguments of every call. One stand-in per word at
// a time: ending one ends the word's stand-in whichever set it last.
class StandIn {
 public:
  using Script = std::function<double(const std::vector<double>& args)>;

  StandIn(UL code, Script script) : code_(code), script_(std::move(script)) {
    EXPECT_EQ(SetStandIn(code, &Run, this), 1) << "stand-in for " << code;
  }
  StandIn(UL code, double answer)
      : StandIn(code, [answer](const std::vector<double>&) { return answer; }) {}
  ~StandIn() { ClearStandIn(code_); }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  UL Calls() const { return (UL)calls_.size(); }
  // The arguments of call k (from 0).
  const std::vector<double>& Args(UL k) const { return calls_.at(k); }

 private:
  static double Run(void* ctx, const double* args, UL n) {
    StandIn* s = static_cast<StandIn*>(ctx);
    s->calls_.emplace_back(args, args + n);
    return s->script_(s->calls_.back());
  }
  UL code_;
  Script script_;
  std::vector<std::vector<double>> calls_;
};

class CompiledTest : public TLanTest {
 protected:
  void SetUp() override {
    TLanTest::SetUp();
    ClearStandIns();
    ClearScene();
    ResetGeoState();
    Pauses().clear();
    DelayHook = [](unsigned n) { Pauses().push_back(n); };
    OpenStoreTo(LitTop);
  }
  void TearDown() override {
    ClearStandIns();
    DelayHook = [](unsigned) {};
    TLanTest::TearDown();
  }
  // Before the set-up's own words take their cells.
  void AfterInitBase() override { LayWorkArea(); }

 public:
  // The pauses asked of the clock since the test began, in units of 10,000
  // turns; none of them took time.
  static std::vector<unsigned>& Pauses() {
    static std::vector<unsigned> p;
    return p;
  }

  // ---------------------------------------------------------------------------
  // The store.

  // Opens the store up to cell top. The cells from tzmx up are untouched,
  // free, and linked by 0 ("the next cell"), so the free list runs on through
  // them as before and hands out the same cells in the same order.
  static void OpenStoreTo(UL top) {
    if (top > DDTC) top = DDTC;
    if (tzmx < top) tzmx = top;
  }

  // Lays the free list of a fresh store (released cells, then tzmx, tzmx + 1,
  // ...) as: the work area, then what the list held before, up to LitTop - 1,
  // then on from WorkTop. Every free cell stays on the list once and the list
  // still runs from tz to tzmx, which becomes WorkTop; only the order in which
  // cells are handed out changes. A store already open past LitTop is left as
  // it is.
  static void LayWorkArea() {
    if (tz == 0 || tz >= LitTop || tzmx >= LitTop) return;
    for (UL c = tzmx; c < WorkTop; c++) {
      te[c] = TeFree;
      tp[c] = 0;
    }
    tp[WorkTop - 1] = tz;
    tp[LitTop - 1] = WorkTop;
    tz = LitTop;
    tzmx = WorkTop;
  }

  // Takes free cell c off the free list and makes it an empty ring head of
  // value 0; false when c is a fixed cell, in use, or not on the list.
  static bool TakeFreeCell(UL c) {
    if (c < FirstFreeCell || c >= DDTC || te[c] != TeFree) return false;
    OpenStoreTo(c + 1);
    auto next = [](UL x) { return tp[x] ? tp[x] : x + 1; };
    if (tz == c) {
      tz = next(c);
    } else {
      // The cell before c on the list: the nearest free cell below c, where
      // the list runs upward there (as it does over cells never used), else
      // found by a walk from the head.
      UL prev = 0;
      for (UL x = c - 1, steps = 0; x >= FirstFreeCell && steps < 65536; x--, steps++)
        if (te[x] == TeFree) {
          if (next(x) == c) prev = x;
          break;
        }
      if (prev == 0) {
        UL x = tz;
        for (UL steps = 0; x != 0 && x < DDTC && steps < DDTC; steps++, x = next(x))
          if (next(x) == c) {
            prev = x;
            break;
          }
      }
      if (prev == 0) return false;
      tp[prev] = next(c);
    }
    te[c] = TeHead;
    tc[c] = 0;
    tp[c] = c;
    tt[c] = 0;
    tsf[c] = 0;
    return true;
  }

  // ---------------------------------------------------------------------------
  // Planting what a word reads.

  // Makes cell `code` a number variable holding x (again and again: a cell
  // planted before keeps its variable and takes the new number).
  static void SetLit(UL code, double x) {
    ASSERT_LT(code, DDTC) << "literal cell past the store";
    if (!IfVar(code)) {
      ASSERT_TRUE(TakeFreeCell(code)) << "literal cell " << code << " is not free";
      DefVar(code);
    }
    ASSERT_EQ(PutVarNumber(code, x), 1) << "literal cell " << code;
  }
  static void PlantNumber(UL code, double x) { SetLit(code, x); }
  // The safe default: every cell holds 0.
  static void PlantZeros(std::initializer_list<UL> codes) {
    for (UL c : codes) SetLit(c, 0);
  }
  static double Sentinel(UL k) { return SentinelBase + k; }
  // Cell k (from 1) of the list holds Sentinel(k); the values, in list order.
  static std::vector<double> PlantSentinels(std::initializer_list<UL> codes) {
    std::vector<double> out;
    for (UL c : codes) {
      out.push_back(Sentinel(out.size() + 1));
      SetLit(c, out.back());
    }
    return out;
  }

  // An empty ring head (value 0) at cell `code`; a list ring when asked.
  static UL PlantRing(UL code, bool list = false) {
    EXPECT_TRUE(TakeFreeCell(code)) << "ring head " << code << " is not free";
    if (list) MarkListRing(code);
    return code;
  }
  // A list ring at cell `code` holding the values.
  static UL PlantList(UL code, std::initializer_list<UL> vals) {
    PlantRing(code, true);
    for (UL v : vals) AppendToRing(v, code);
    return code;
  }

  // The dictionary word `name` with its code at cell `code`, so WordCode
  // finds it there. The word must be new.
  static void PlantWord(UL code, const char* name) {
    UL before = tz;
    UL w = W(name);
    ASSERT_NE(w, 0u) << name;
    if (w == code) return;
    ASSERT_NE(tz, before) << name << " is entered already, at " << w;
    ASSERT_EQ(tp[w], w) << name;
    ASSERT_TRUE(TakeFreeCell(code)) << "word cell " << code << " is not free";
    // the entry's closing cell holds the code; the code's value is the anchor
    UL anchor = tc[w], closing = 0;
    for (UL c = tp[anchor], k = 0; k < 30 && LinkOk(c); c = tp[c], k++)
      if (te[c] == TeMark && tc[c] == w) {
        closing = c;
        break;
      }
    ASSERT_NE(closing, 0u) << name;
    te[code] = te[w];
    tc[code] = anchor;
    tc[closing] = code;
    FreeCell(w);
    ASSERT_EQ(W(name), code) << name;
  }

  // The chain a -> b -> c ... under a link attribute: (a, atr, b), (b, atr,
  // c), ... A chain that names an object twice closes a cycle.
  static void PlantChain(UL atr, std::initializer_list<UL> objs) {
    const UL* p = objs.begin();
    for (size_t i = 0; i + 1 < objs.size(); i++) Put(p[i], atr, p[i + 1]);
  }

  // The knowledge record of an object: per (name, value) pair a new entry
  // object e, with (object, 108930, e), (e, 100111, name), (e, 100236, value)
  // stored in that order. The entries, in order.
  static constexpr UL AtrEntries = 108930, AtrEntryName = 100111, AtrEntryValue = 100236;
  static std::vector<UL> PlantRecord(UL object, std::initializer_list<std::pair<UL, UL>> entries) {
    std::vector<UL> out;
    for (const auto& [name, value] : entries) {
      UL e = onewNoHis();
      EXPECT_NE(e, 0u);
      Put(object, AtrEntries, e);
      Put(e, AtrEntryName, name);
      Put(e, AtrEntryValue, value);
      out.push_back(e);
    }
    return out;
  }

  // Block n of the scene: a box of a x b x c with its corner at (x, y, z),
  // the block count past it, and, when a name is given, the name word with
  // its "cBlkNum" value n. The name's code, or 0.
  static UL PlantBlock(int32_t n, const char* name = nullptr, double a = 10, double b = 10, double c = 10,
                       double x = 0, double y = 0, double z = 0) {
    EXPECT_TRUE(n > 0 && n < BlkMax) << "block " << n;
    if (!(n > 0 && n < BlkMax)) return 0;
    BoxAt(n, x, y, z, a, b, c);
    if (name == nullptr) return 0;
    UL nv = Num(n);
    Put(W(name), W("cBlkNum"), nv);
    EXPECT_EQ(BlockNumberOf(W(name)), n) << name;
    return W(name);
  }

  // ---------------------------------------------------------------------------
  // Calls that check what a word leaves.

  // What every word leaves as it found it: the counts of the scene and the
  // cells of the store in use (a word frees every ring it made or had listed,
  // nested words included).
  struct WordMarks {
    int32_t nodes, faces;
    int16_t blocks;
    UL cells;
  };
  static WordMarks Marks() { return WordMarks{rgh, rbpfl, rbblknum, LiveCells()}; }
  // The scratch-ring register is empty, the counts are as before and the
  // store holds `kept` cells more than before: what the word's description
  // says it keeps (records made with sfNewRing, points it returns), 0 for
  // most words; fewer than before when it empties a ring of the caller's.
  static ::testing::AssertionResult LeftAsFound(const WordMarks& before, long kept = 0) {
    UL rings = (UL)ScratchRegister().size();
    if (rings != 0) return ::testing::AssertionFailure() << "the scratch-ring register lists " << rings << " rings";
    if (rgh != before.nodes)
      return ::testing::AssertionFailure() << "node count " << rgh << ", was " << before.nodes;
    if (rbpfl != before.faces)
      return ::testing::AssertionFailure() << "face count " << rbpfl << ", was " << before.faces;
    if (rbblknum != before.blocks)
      return ::testing::AssertionFailure() << "block count " << rbblknum << ", was " << before.blocks;
    UL cells = LiveCells();
    if ((long)cells != (long)before.cells + kept)
      return ::testing::AssertionFailure() << "cells in use " << cells << ", was " << before.cells << " and "
                                           << kept << " kept";
    return ::testing::AssertionSuccess();
  }
  // Runs a direct call (a lambda that calls the word) and checks it.
  template <class F>
  static double Checked(F&& call, long kept = 0) {
    WordMarks m = Marks();
    double r = call();
    EXPECT_TRUE(LeftAsFound(m, kept));
    return r;
  }
  // Runs the word of the verb code through the dispatcher with the arguments
  // in osag, and checks it.
  static double Call(UL code, const std::vector<double>& args = {}, long kept = 0) {
    const CompiledEntry* e = FindCompiledWord(code);
    EXPECT_NE(e, nullptr) << "no compiled word " << code;
    if (e == nullptr) return 0.0;
    EXPECT_EQ(args.size(), (size_t)e->arity) << e->name;
    UL k = 0;
    for (double a : args)
      if (k < 10) osag[k++] = a;
    return Checked([code] { return sJumpAndDoSF(code); }, kept);
  }

  // ---------------------------------------------------------------------------
  // Small helpers.

  // Stores (o, a, v) as the word code v.
  static void Put(UL o, UL a, UL v) {
    to = o;
    ta = a;
    tv = v;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
  }
  static std::vector<UL> ScratchRegister() { return Elems(RingScratch); }
  // The values of (o, a) in store order, as codes (a number attribute's
  // number variables).
  static std::vector<UL> ValuesOf(UL o, UL a) {
    to = o;
    ta = a;
    tv = oque;
    oTP();
    tq3();
    std::vector<UL> v = Elems(u1h);
    FreeTq3Rings();
    return v;
  }
  // The numbers of a ring of number variables.
  static std::vector<double> Nums(UL ring) {
    std::vector<double> out;
    for (UL v : Elems(ring)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
};
