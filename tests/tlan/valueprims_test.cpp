// The primitive rows 243 to 271 and 286 to 299 on rings, cells, number
// variables, the clock, the trace file and the geometry state, and the block
// rows 234 to 242 that are not available yet, run through the executor.
#include <functional>

#include "geometry/geometry.h"
#include "tlan_fixture.h"

namespace valueprims_test {

struct ValuePrimTest : PrimTest {
  static std::vector<double> Nums(UL ring) {
    std::vector<double> v;
    for (UL c : Elems(ring)) v.push_back(IfVar(c) ? GVC(c) : -99999);
    return v;
  }
  static size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
    return n;
  }
};

// Rows whose result is a number or a code computed from fixed data: one
// table. `num` says that the result is a number variable holding `want`;
// otherwise the result code is `want`.
TEST_F(ValuePrimTest, RowTable) {
  UL v25 = Num(2.5), vm1 = Num(-1);
  UL nums = ListOf({v25, W("word"), vm1});
  std::vector<UL> nc = CellsOf(nums);
  UL plain = ListOf({W("w1")});
  UL pc = tp[plain];
  tt[pc] = 5;
  tsf[pc] = (US)((2u << 12) | 3u);
  UL empty = NewListRing();
  UL halves = NewEmptyRing();
  te[halves] = TeNum;
  tb = halves, tbe = TeNum, tbc = 0;
  tim();
  US now = LogicalTime;
  US tick = LogicalTick;
  struct Row {
    const char* what;
    UL prim;
    std::vector<UL> args;
    bool num;
    double want;
  };
  const Row kRows[] = {
      {"243 a variable's number", 243, {Num((double)v25)}, true, 2.5},
      {"243 no variable", 243, {Num((double)W("word"))}, true, 0},
      {"247 k-th is a variable", 247, {nums, Num(3)}, true, -1},
      {"247 k-th is a word", 247, {nums, Num(2)}, false, 0},
      {"247 past the end", 247, {nums, Num(9)}, false, 0},
      {"248 cell holding a variable", 248, {nc[0]}, true, 2.5},
      {"248 cell holding a word", 248, {nc[1]}, false, 0},
      {"249 code of a variable", 249, {Num((double)vm1)}, true, -1},
      {"249 a word", 249, {Num((double)W("word"))}, false, 0},
      {"250 cell value as a number", 250, {nc[1]}, true, (double)W("word")},
      {"251 a variable gives its code", 251, {v25}, true, (double)v25},
      {"252 a word gives its code", 252, {W("word")}, true, (double)W("word")},
      {"253 a list cell's code", 253, {nc[2]}, false, (double)vm1},
      {"262 empty ring", 262, {empty}, false, 1},
      {"262 whole ring", 262, {nums}, false, 1},
      {"262 a free cell", 262, {DDTC - 10}, false, 0},
      {"263 a number variable", 263, {Num((double)v25)}, false, 0},
      {"263 two number halves", 263, {Num((double)halves)}, false, 1},
      {"264 list cell", 264, {nc[0]}, false, 1},
      {"264 word", 264, {W("word")}, false, 0},
      {"265 inside the window", 265, {pc, Num(4), Num(5), Num(3)}, false, 1},
      {"265 t1 = t2", 265, {pc, Num(5), Num(5), Num(3)}, false, 0},
      {"265 too many puts", 265, {pc, Num(4), Num(5), Num(2)}, false, 0},
      {"267 stamp", 267, {pc}, true, 5},
      {"268 put count", 268, {pc}, true, 3},
      {"270 tick", 270, {}, true, (double)tick},
      {"271 time", 271, {}, true, (double)now},
      {"286 no numeric attribute", 286, {W("colour")}, false, 0},
  };
  for (const Row& r : kRows) {
    UL res = Exec(r.prim, r.args);
    if (r.num) {
      EXPECT_TRUE(res >= ResultPoolFirst && res < ResultPoolFirst + OVARPVNLEN) << r.what;
      EXPECT_NEAR(GVC(res), r.want, 1e-7) << r.what;
    } else {
      EXPECT_EQ(res, (UL)r.want) << r.what;
    }
  }
  // the copies are new pool variables, not the elements themselves
  EXPECT_NE(Exec(247, {nums, Num(1)}), v25);
  EXPECT_TRUE(Drawn(" 2.500000")) << "243 shows its number";
  // the tests among them leave oifret
  Exec(262, {empty});
  EXPECT_EQ(oifret, 1u);
  Exec(262, {DDTC - 10});
  EXPECT_EQ(oifret, 0u);
  // 290: the head of the free list, which the released argument ring now is
  UL args = ListOf({});
  UL verb = ListOf({W("valueverb")});
  ExecuteBuiltinVerb(2, tp[verb], 290, args, 0);
  EXPECT_EQ(ResultRegister, args);
  EXPECT_EQ(te[args], TeFree);
  oDelRing(verb);
  // a bad answer code is also the verb's answer
  Exec(247, {nums, Num(2)});
  EXPECT_EQ(ResultVariable, 0u);
}

TEST_F(ValuePrimTest, RingsOfNumbers) {
  UL a = ListOf({Num(2.5), W("word"), Num(-1)});
  UL out = ListOf({W("old")});
  EXPECT_EQ(Exec(244, {a, out}), out);
  EXPECT_EQ(ResultVariable, out);
  EXPECT_EQ(Nums(out), (std::vector<double>{2.5, 0, -1}));
  EXPECT_EQ(Exec(256, {a, out}), out);
  EXPECT_EQ(Nums(out).size(), 6u);
  EXPECT_EQ(Exec(246, {Num(4.25), out}), out);
  EXPECT_EQ(Nums(out).back(), 4.25);
  UL words = ListOf({W("w1"), W("w2")});
  EXPECT_EQ(Exec(259, {words, out}), out);
  // a code as a number keeps eight digits, cut toward zero: it comes back to
  // the code when rounded
  std::vector<double> got = Nums(out);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(CodeOf(got[0]), W("w1"));
  EXPECT_EQ(CodeOf(got[1]), W("w2"));
  // 245 deletes the variables held in the ring
  std::vector<UL> vars = Elems(out);
  EXPECT_EQ(Exec(245, {out}), out);
  for (UL v : vars) EXPECT_EQ(te[v], TeFree);
  // bad rings: reported, nothing changes
  UL live = LiveCells();
  for (UL prim : {244u, 245u, 246u, 256u, 259u}) Exec(prim, {6000000, tzmx + 50});
  EXPECT_EQ(LiveCells(), live);
  EXPECT_TRUE(Traced("Er.CellArg"));
}

TEST_F(ValuePrimTest, SettingAVariableByItsWord) {
  UL v = Num(1);
  EXPECT_EQ(Exec(255, {v, Num(9.5)}), v);
  EXPECT_EQ(GVC(v), 9.5);
  UL w = W("notavar");
  gTextLog.clear();
  EXPECT_EQ(Exec(255, {w, Num(3)}), w);
  EXPECT_TRUE(Drawn("Er.NotVar_setq2.l1=" + std::to_string(w)));
  EXPECT_TRUE(Traced(" Er.NotVar_setq2."));
  EXPECT_TRUE(Traced("notavar"));
  EXPECT_FALSE(IfVar(w));
}

TEST_F(ValuePrimTest, ObjectsAttributesAndAnswerRings) {
  UL o = W("lamp"), a = W("colour"), v = W("red");
  Store(o, a, v);
  UL ring = ListOf({});
  EXPECT_EQ(ExecNum(260, {v, ring}), (double)ring);
  EXPECT_EQ(Elems(ring), (std::vector<UL>{o}));
  EXPECT_EQ(ExecNum(291, {a, ring}), (double)ring);
  EXPECT_EQ(Elems(ring), (std::vector<UL>{o}));
  EXPECT_EQ(ExecNum(260, {0, ring}), 0.0);
  EXPECT_EQ(ExecNum(291, {a, 0}), 0.0);
  to = o, ta = a;
  tq3();
  EXPECT_EQ(Exec(257, {}), u3h);
  EXPECT_EQ(Exec(258, {}), u4h);
  FreeTq3Rings();
  // 269: the first value cell after s, noting the attribute passed
  UL out = ListOf({});
  UL atr = tp[o];
  while (te[atr] != TeAtr) atr = tp[atr];
  UL val = tp[atr];
  EXPECT_EQ(ExecNum(269, {o, o, out}), (double)val);
  EXPECT_EQ(Elems(out), (std::vector<UL>{a}));
  UL kept = ListOf({W("keep")});
  EXPECT_EQ(ExecNum(269, {o, atr, kept}), (double)val);
  EXPECT_EQ(Elems(kept), (std::vector<UL>{W("keep")})) << "no attribute passed: out unchanged";
  EXPECT_EQ(Exec(269, {o, val, out}), 0u) << "the head ends the walk";
  // 286 on a numeric attribute; 254 removes such an attribute with its values
  EXPECT_EQ(Exec(286, {a}), 0u);
  AppendToRing(a, RingNumAtrs);
  EXPECT_EQ(Exec(286, {a}), 1u);
  EXPECT_EQ(Exec(254, {o, a}), o);
  to = o, ta = a;
  EXPECT_EQ(tq3(), 0);
  FreeTq3Rings();
  EXPECT_NE(te[v], TeFree) << "a word value stays";
}

TEST_F(ValuePrimTest, StampsCountsAndFreeing) {
  UL r = ListOf({W("x")});
  UL c = tp[r];
  tsf[c] = (US)((5u << 12) | 999u);
  Exec(266, {c});
  EXPECT_EQ(tt[c], LogicalTime);
  EXPECT_EQ(tsf[c], (US)((5u << 12) | 1000u));
  Exec(266, {c});
  EXPECT_EQ(tsf[c] & 0xFFF, 1000) << "the put count stops at 1000";
  EXPECT_EQ(tsf[c] >> 12, 5) << "s is untouched";
  // values past their fields are held to the field
  EXPECT_EQ(Exec(287, {c, Num(70000)}), c);
  EXPECT_EQ(tt[c], 0xFFFF);
  Exec(287, {c, Num(12)});
  EXPECT_EQ(tt[c], 12);
  EXPECT_EQ(Exec(288, {c, Num(5000)}), c);
  EXPECT_EQ(tsf[c], (US)((5u << 12) | 0xFFFu));
  // 265 reports a stamp later than the logical time
  tt[c] = (US)(LogicalTime + 3);
  gTextLog.clear();
  Exec(265, {c, Num(0), Num(65535), Num(4095)});
  EXPECT_TRUE(Drawn("Er.BadTime"));
  EXPECT_EQ(oifret, 1u);
  // 289 frees an empty ring, keeps a full one and every fixed ring
  UL e = NewListRing();
  EXPECT_EQ(Exec(289, {e}), e);
  EXPECT_EQ(te[e], TeFree);
  Exec(289, {r});
  EXPECT_NE(te[r], TeFree);
  ASSERT_TRUE(IsEmptyRing(CdVerbStack));
  Exec(289, {CdVerbStack});
  EXPECT_NE(te[CdVerbStack], TeFree);
  EXPECT_TRUE(Drawn("Er.FreeFixedRing="));
}

TEST_F(ValuePrimTest, NextRingHead) {
  UL h = NewEmptyRing();
  EXPECT_EQ(Exec(261, {h - 1}), h);
  EXPECT_TRUE(Traced("iMs.NEXTRINGHEAD"));
  UL v = Num(3);
  UL after = Exec(261, {v - 1});
  EXPECT_NE(after, v) << "a number variable is passed over";
  EXPECT_EQ(Exec(261, {tzmx - 1}), 0u);
  EXPECT_EQ(Exec(261, {4000000000u}), 0u);
}

TEST_F(ValuePrimTest, TraceRows) {
  TraceOpen();
  EXPECT_EQ(ExecNum(293, {W("hello")}), (double)W("hello"));
  EXPECT_EQ(ExecNum(294, {Num(12345)}), 12345.0);
  EXPECT_EQ(Exec(295, {}), 1u);
  std::string t = Trace();
  EXPECT_NE(t.find("hello "), std::string::npos) << t;
  EXPECT_NE(t.find("12345 "), std::string::npos) << t;
  EXPECT_EQ(Exec(292, {}), 1u);
  EXPECT_EQ(Trace().find("hello"), std::string::npos);
}

TEST_F(ValuePrimTest, GeometryStateRows) {
  rbblknum = 3;
  EXPECT_EQ(ExecNum(297, {}), 3.0);
  EXPECT_EQ(ExecNum(298, {Num(0)}), 0.0);
  EXPECT_EQ(rbblknum, 0);
  EXPECT_EQ(ExecNum(298, {Num(200)}), 200.0);
  gTextLog.clear();
  EXPECT_EQ(ExecNum(298, {Num(250)}), 200.0) << "a count past the block tables is refused";
  EXPECT_EQ(ExecNum(298, {Num(-70000)}), 200.0);
  EXPECT_EQ(rbblknum, 200);
  EXPECT_TRUE(Drawn("ErSetBlkNumOvr"));
  rbblknum = -2;
  EXPECT_EQ(ExecNum(297, {}), -2.0) << "the count is signed";
  // 299: the faces of block 1 get the group
  rbpfl = 3;
  rblay[0] = 1, rblay[1] = 2, rblay[2] = 1;
  rbg[0] = rbg[1] = rbg[2] = 0;
  EXPECT_EQ(ExecNum(299, {Num(7), Num(1)}), 1.0);
  EXPECT_EQ(rbg[0], 7);
  EXPECT_EQ(rbg[1], 0);
  EXPECT_EQ(rbg[2], 7);
  ExecNum(299, {Num(9), Num(-1)});  // no such block
  EXPECT_EQ(rbg[0], 7);
  EXPECT_EQ(rbg[1], 0);
  rbSenserNear = 0;
  EXPECT_EQ(Exec(296, {}), 1u);
  EXPECT_EQ(rbSenserNear, 10.0);
  rbpfl = 0;
  rbblknum = 0;
}

// The guarded moves by name give 0; a word that names no block or group
// moves nothing. The move by block number answers the block.
TEST_F(ValuePrimTest, GuardedMovesByNameGiveZero) {
  const struct {
    UL prim;
    std::vector<UL> args;
  } kRows[] = {
      {234, {W("blk"), Num(0), Num(5)}},
      {235, {W("blk"), Num(1), Num(5)}},
      {236, {W("grp")}},
      {237, {W("grp")}},
  };
  TraceOpen();
  for (const auto& r : kRows) EXPECT_EQ(Exec(r.prim, r.args), 0u) << r.prim;
  // 315 by block number: the value is the block; block 250 is refused.
  EXPECT_EQ(ExecNum(315, {Num(1), Num(1), Num(3), Num(0), Num(50), Num(1), Num(2)}), 3.0);
  gTextLog.clear();
  EXPECT_EQ(ExecNum(315, {Num(1), Num(1), Num(250), Num(0), Num(50), Num(1), Num(2)}), 250.0);
  EXPECT_TRUE(Drawn("Er.rbMoveParm"));
  EXPECT_EQ(Trace().find("NotYetAvailable"), std::string::npos);
}

}  // namespace valueprims_test
