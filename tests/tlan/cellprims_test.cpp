// The primitive rows on single cells, rings used as lists, new object rings,
// the answer rings of the last query and triples, run through the executor
// with an argument ring as the interpreter builds one.
#include <algorithm>

#include "sentence/sentence.h"
#include "tlan_fixture.h"

namespace cellprims_test {

struct CellPrimTest : PrimTest {
  // 1 when the word's ring holds a value back-link to the object.
  static bool ValLinked(UL w, UL o) {
    UL c = tp[w];
    for (LoopGuard g; c != w && LinkOk(c) && !g.Looped(c); c = tp[c])
      if (te[c] == TeValLink && tc[c] == o) return true;
    return false;
  }
  // The values of (o, a) by a value query.
  static std::vector<UL> Values(UL o, UL a) {
    to = o, ta = a;
    std::vector<UL> out;
    if (tq3()) out = Elems(u1h);
    FreeTq3Rings();
    return out;
  }
};

TEST_F(CellPrimTest, CellFields) {
  UL r = ListOf({W("a"), W("b")});
  std::vector<UL> c = CellsOf(r);
  EXPECT_EQ(Exec(28, {}), tzmx);
  EXPECT_EQ(Exec(33, {c[0]}), c[1]);
  EXPECT_EQ(Exec(34, {c[0]}), W("a"));
  EXPECT_EQ(Exec(36, {c[1], W("z")}), W("z"));
  EXPECT_EQ(tc[c[1]], W("z"));
  EXPECT_EQ(ExecNum(125, {c[0]}), (double)(TeList & 0x1FF));
  tsf[c[0]] = (US)((3u << 12) | 77u);
  EXPECT_EQ(ExecNum(126, {c[0]}), 3.0);
  EXPECT_EQ(ExecNum(127, {c[0]}), 77.0);
  EXPECT_EQ(ExecNum(118, {c[1]}), (double)c[0]);
  // a number pair written over two cells and read back
  EXPECT_EQ(ExecNum(37, {c[0], Num(-2.5)}), -2.5);
  EXPECT_EQ(ExecNum(35, {c[0]}), -2.5);
  // an empty ring
  UL e = NewListRing();
  oifret = 0;
  EXPECT_EQ(ExecNum(98, {e}), 1.0);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(ExecNum(98, {r}), 0.0);
}

// Cell arguments of 0, past the store or on a free cell are reported and give
// the neutral result; nothing of the store changes.
TEST_F(CellPrimTest, BadCellsGiveTheNeutralResult) {
  const struct {
    UL prim;
    double neutral;
  } kRows[] = {{35, 0}, {98, 0}, {116, 0}, {117, 0}, {118, 0}, {125, 0},
               {126, 0}, {127, 0}, {122, 0}, {40, 0}, {41, 0}, {49, 0}};
  UL ring = ListOf({W("x")});
  Exec(34, {0});  // the first report sets up what it keeps
  // 1 stands for a free cell well above the cells the runs themselves take
  for (UL kind : {0u, 6000000u, 4000000000u, 1u}) {
    auto bad = [&] { return kind == 1 ? tzmx + 5000 : kind; };
    for (const auto& row : kRows) {
      UL live = LiveCells();
      UL x = bad();
      EXPECT_EQ(ExecNum(row.prim, {x, x, x}), row.neutral) << row.prim << " on " << x;
      EXPECT_EQ(LiveCells(), live) << row.prim << " on " << x;
    }
    for (UL prim : {33u, 34u, 36u, 38u, 39u, 42u, 50u, 51u, 52u, 55u, 75u, 113u, 114u, 174u, 175u, 32u}) {
      UL live = LiveCells();
      UL x = bad();
      Exec(prim, {x, x, x});
      EXPECT_EQ(LiveCells(), live) << prim << " on " << x;
      if (kind == 1) EXPECT_EQ(te[x], TeFree);
    }
    // the ring given with a bad cell is left as it was
    for (UL prim : {38u, 39u, 42u, 113u, 175u}) {
      UL x = bad();
      Exec(prim, {ring, x, x});
    }
    EXPECT_EQ(Elems(ring), (std::vector<UL>{W("x")}));
  }
  EXPECT_TRUE(Traced("Er.CellArg"));
}

TEST_F(CellPrimTest, ListRows) {
  UL a = ListOf({W("a"), W("b"), W("c")});
  UL b = ListOf({W("b"), W("c")});
  UL out = ListOf({W("old")});
  EXPECT_EQ(Exec(38, {a, out}), out);
  EXPECT_EQ(Elems(out), Elems(a));
  EXPECT_EQ(Exec(39, {b, out}), out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("a"), W("b"), W("c"), W("b"), W("c")}));
  EXPECT_EQ(ExecNum(40, {a, a}), 1.0);
  EXPECT_EQ(ExecNum(40, {a, b}), 0.0);
  EXPECT_EQ(ExecNum(41, {a, b}), 1.0);
  EXPECT_EQ(ExecNum(41, {b, a}), 0.0);
  UL c = ListOf({W("junk")});
  Exec(42, {a, b, c});
  EXPECT_EQ(Elems(c), (std::vector<UL>{W("b"), W("c")}));
  Exec(44, {a, b, c});
  EXPECT_EQ(Elems(c), (std::vector<UL>{W("a")}));
  Exec(43, {a, ListOf({W("d"), W("a")}), c});
  EXPECT_EQ(Elems(c), (std::vector<UL>{W("a"), W("b"), W("c"), W("d")}));
  EXPECT_EQ(ExecNum(49, {W("c"), a}), 1.0);
  EXPECT_EQ(ExecNum(49, {W("q9"), a}), 0.0);
  Exec(55, {out});
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("a"), W("b"), W("c")}));
  Exec(50, {W("b"), out});
  Exec(51, {W("e"), out});
  Exec(52, {out});
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("e"), W("c"), W("a")}));
  EXPECT_EQ(ExecNum(116, {out}), 3.0);
  std::vector<UL> oc = CellsOf(out);
  EXPECT_EQ(ExecNum(117, {out, W("c")}), (double)oc[1]);
  EXPECT_EQ(ExecNum(117, {out, W("nothere")}), 0.0);
  EXPECT_EQ(ExecNum(111, {out}), 1.0);
  EXPECT_EQ(ExecNum(123, {out}), 0.0);
  EXPECT_EQ(ExecNum(123, {W("a")}), 1.0);
  EXPECT_EQ(ExecNum(122, {out}), 1.0);
  EXPECT_EQ(ExecNum(110, {out}), (double)out);
}

TEST_F(CellPrimTest, InsertingAroundCells) {
  UL r = ListOf({W("a"), W("d")});
  std::vector<UL> c = CellsOf(r);
  Exec(114, {W("b"), c[0]});
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("a"), W("b"), W("d")}));
  Exec(119, {W("c"), c[1]});  // in front of "d"
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("a"), W("b"), W("c"), W("d")}));
  Exec(120, {ListOf({W("x"), W("y")}), c[0]});  // in front of "a"
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("x"), W("y"), W("a"), W("b"), W("c"), W("d")}));
  Exec(121, {7, c[1]});  // frees "d"
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("x"), W("y"), W("a"), W("b"), W("c")}));
  Exec(113, {ListOf({W("p"), W("q2")}), c[0]});
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("x"), W("y"), W("a"), W("p"), W("q2"), W("b"), W("c")}));
  // a broken ring: the cell before cannot be found, nothing is inserted
  UL b = ListOf({W("u"), W("v")});
  std::vector<UL> bc = CellsOf(b);
  tp[bc[1]] = 6000000;
  EXPECT_NEAR(ExecNum(119, {W("w"), bc[0]}), (double)W("w"), 0.5);
  Exec(121, {0, bc[0]});
  EXPECT_TRUE(Traced("Warn.PreCellDanger"));
  EXPECT_EQ(tc[bc[0]], W("u"));
  EXPECT_EQ(tp[b], bc[0]);
  EXPECT_EQ(tp[bc[0]], bc[1]);
  tp[bc[1]] = b;
  // a ring inserted in front of one of its own cells is copied as it was
  UL s = ListOf({W("m"), W("n")});
  Exec(120, {s, CellsOf(s)[1]});
  EXPECT_EQ(Elems(s), (std::vector<UL>{W("m"), W("m"), W("n"), W("n")}));
}

TEST_F(CellPrimTest, CountAndFill) {
  UL r = ListOf({W("a"), CdQue, W("a"), W("b")});
  EXPECT_EQ(Exec(174, {r, W("a")}), 2u);
  EXPECT_EQ(Exec(174, {r, W("zz")}), 0u);
  // while the rephraser runs, its own words and place-holders count as absent
  UL p = ListOf({W("$x"), W("$x"), CdOpen, W("q"), W("q"), W("a")});
  EXPECT_EQ(Exec(174, {p, W("$x")}), 2u);
  EXPECT_EQ(Exec(174, {p, W("q")}), 2u);
  RephrasingSw = 1;
  for (UL w : {W("$x"), CdOpen, W("q")}) EXPECT_EQ(Exec(174, {p, w}), 0u) << w;
  EXPECT_EQ(Exec(174, {p, W("a")}), 1u);
  RephrasingSw = 0;
  // more values than places: every place is filled and the rest ignored
  UL vals = ListOf({W("four"), W("six"), W("eight"), W("ten")});
  UL places = ListOf({CdQue, W("five"), CdQue});
  EXPECT_EQ(Exec(175, {vals, places, CdQue}), places);
  EXPECT_EQ(Elems(places), (std::vector<UL>{W("four"), W("five"), W("six")}));
  // fewer values than places
  UL places2 = ListOf({CdQue, W("five"), CdQue, CdQue});
  Exec(175, {ListOf({W("four"), W("six")}), places2, CdQue});
  EXPECT_EQ(Elems(places2), (std::vector<UL>{W("four"), W("five"), W("six"), CdQue}));
}

TEST_F(CellPrimTest, NewObjectRings) {
  UL h = Exec(53, {});
  ASSERT_TRUE(LinkOk(h));
  EXPECT_EQ(Exec(81, {}), h);
  UL h2 = Exec(53, {});
  EXPECT_EQ(Exec(81, {}), h2);
  EXPECT_EQ(Exec(82, {}), h);
  UL u = Exec(144, {});
  EXPECT_TRUE(LinkOk(u));
  EXPECT_TRUE(IsInAry(u, RingListedObjs));
  UL r = ListOf({W("a"), W("b")});
  EXPECT_EQ(ExecNum(75, {r}), (double)r);
  EXPECT_TRUE(IsEmptyRing(r));
}

TEST_F(CellPrimTest, StoringRunsOfValues) {
  UL o = W("obj"), at = W("colour"), x = W("red"), y = W("blue");
  EXPECT_EQ(Exec(11, {o, at, x, CdSemi, y}), CdSemi);
  EXPECT_EQ(Values(o, at), (std::vector<UL>{x}));
  EXPECT_TRUE(ValLinked(x, o));
  // under "seq" the ";" and what follows are stored too
  UL v = W("someverb");
  Exec(11, {v, CdSeq, x, CdSemi, y});
  EXPECT_EQ(Values(v, CdSeq), (std::vector<UL>{x, CdSemi, y}));
  // 160 stores the same, without back-links
  UL o2 = W("obj2"), z = W("green");
  EXPECT_EQ(Exec(160, {o2, at, z}), z);
  EXPECT_EQ(Values(o2, at), (std::vector<UL>{z}));
  EXPECT_FALSE(ValLinked(z, o2));
  EXPECT_EQ(VLinkSw, 1);
  EXPECT_EQ(ALinkSw, 1);
  // 12 deletes a triple
  Exec(12, {o, at, x});
  EXPECT_TRUE(Values(o, at).empty());
}

TEST_F(CellPrimTest, RingsToTriplesAndBack) {
  UL o = W("box"), at = W("holds");
  UL r = ListOf({W("pen"), W("cup")});
  EXPECT_EQ(Exec(45, {r, o, at}), o);
  EXPECT_EQ(Values(o, at), (std::vector<UL>{W("pen"), W("cup")}));
  EXPECT_FALSE(ValLinked(W("pen"), o));
  UL out = ListOf({W("old")});
  EXPECT_EQ(Exec(46, {o, at, out}), out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("pen"), W("cup"), W("old")}));
  // a broken link ends the walk with its report; what was stored stays
  UL b = ListOf({W("ink"), W("lid")});
  UL keep = tp[tp[b]];
  tp[tp[b]] = 0;
  Exec(45, {b, W("bag"), at});
  EXPECT_TRUE(Traced("Er.ARY2TRP"));
  EXPECT_EQ(Values(W("bag"), at), (std::vector<UL>{W("ink")}));
  tp[tp[b]] = keep;
}

// A ring whose last cell links back to its first (not to the head) ends
// every walk once the guard sees the loop (perhaps after a lap or two): no
// row runs on, and a loop is not reported as the broken link of 45.
TEST_F(CellPrimTest, LoopedRingsEndTheWalk) {
  UL at = W("holds");
  UL looped = ListOf({W("ink"), W("lid"), W("cap")});
  std::vector<UL> c = CellsOf(looped);
  tp[c[2]] = c[0];
  Exec(45, {looped, W("bag"), at});
  EXPECT_FALSE(Traced("Er.ARY2TRP"));
  EXPECT_EQ(Values(W("bag"), at), (std::vector<UL>{W("ink"), W("lid"), W("cap")}));
  // 175 with the values looped and with the places looped
  UL places = ListOf({CdQue, CdQue, CdQue, CdQue, CdQue});
  Exec(175, {looped, places, CdQue});
  std::vector<UL> filled = Elems(places);
  ASSERT_EQ(filled.size(), 5u);
  EXPECT_EQ(std::vector<UL>(filled.begin(), filled.begin() + 3),
            (std::vector<UL>{W("ink"), W("lid"), W("cap")}));
  UL loopedPlaces = ListOf({CdQue, W("x"), CdQue});
  std::vector<UL> p = CellsOf(loopedPlaces);
  tp[p[2]] = p[0];
  Exec(175, {ListOf({W("one"), W("two"), W("three"), W("four")}), loopedPlaces, CdQue});
  EXPECT_EQ(tc[p[0]], W("one"));
  EXPECT_EQ(tc[p[2]], W("two"));
  tp[p[2]] = loopedPlaces;
  tp[c[2]] = looped;
}

TEST_F(CellPrimTest, Queries) {
  UL at = W("size");
  Store(W("ant"), at, W("small"));
  Store(W("bee"), at, W("small"));
  Store(W("cow"), at, W("big"));
  // "q" in the object place: the ring of the objects
  UL ring = Exec(14, {CdQue, at, W("small")});
  ASSERT_TRUE(LinkOk(ring));
  std::vector<UL> objs = Elems(ring);
  std::sort(objs.begin(), objs.end());
  std::vector<UL> want = {W("ant"), W("bee")};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(objs, want);
  EXPECT_EQ(Exec(47, {}), u1h);
  EXPECT_EQ(ExecNum(99, {}), 0.0);
  EXPECT_EQ(ExecNum(100, {}), (double)Elems(u1h)[0]);
  UL codes = NewListRing();
  Exec(71, {codes});
  EXPECT_EQ(Elems(codes), Elems(u1h));
  // the single answer of 159
  EXPECT_EQ(Exec(159, {W("cow"), at, CdQue}), W("big"));
  EXPECT_EQ(Exec(159, {W("cow"), CdQue, W("big")}), 0u);
  EXPECT_EQ(Exec(159, {CdQue, at, W("big")}), W("cow"));
  ResultRegister = 4242;
  EXPECT_EQ(Exec(159, {W("cow"), at, W("big")}), 4242u) << "no q keeps the result before";
  // a list ring in the value place: the query runs once for each element
  UL both = Exec(14, {CdQue, at, ListOf({W("small"), W("big")})});
  ASSERT_TRUE(LinkOk(both));
  EXPECT_EQ(Elems(both).size(), 3u);
  EXPECT_EQ(Exec(14, {W("ant"), at, W("small")}), 0u) << "no open place: no query";
  // 158 lists a numeric attribute
  EXPECT_EQ(Exec(158, {W("weight")}), RingNumAtrs);
  EXPECT_TRUE(IsNumericAttr(W("weight")));
  UL n = RingLen(RingNumAtrs);
  Exec(158, {0});
  Exec(158, {6000000});
  EXPECT_EQ(RingLen(RingNumAtrs), n) << "no bad code joins the numeric attributes";
}

// The answer ring of 14 lives while the program that ran the query runs and
// is deleted with its frame.
TEST_F(CellPrimTest, QueryRingLivesUntilTheProgramEnds) {
  UL at = W("size");
  Store(W("ant"), at, W("small"));
  Store(W("bee"), at, W("small"));
  Declare(W("qry"), 3, 14);
  UL base = Prog("plainrun", "( ( 1 2 add ) ret )");
  UL v = Prog("askq", "( ( q size small qry ) ret )");
  UL live = LiveCells();
  Run(base);
  UL plain = LiveCells() - live;  // what any run leaves behind
  live = LiveCells();
  Run(v);
  EXPECT_FALSE(Traced("NotYetAvailable"));
  ExpectNoRunLeft();
  EXPECT_EQ(LiveCells() - live, plain) << "the answer rings are deleted with the frame";
  EXPECT_TRUE(IsEmptyRing(CdAnsRegistry));
}

// Statements about triples: stored, queried into answer rings, deleted.
TEST_F(CellPrimTest, StatementsAboutTriples) {
  UL src = onew(), said = W("said");
  UL o = W("sky"), at = W("hue"), val = W("grey");
  EXPECT_EQ(Exec(65, {src, said, o, at, val}), val);
  UL r = Exec(67, {src, said, o, at, CdQue});
  ASSERT_TRUE(LinkOk(r));
  EXPECT_EQ(Elems(r), (std::vector<UL>{val}));
  EXPECT_EQ(u3h, 0u);
  EXPECT_EQ(u5h, 0u);
  EXPECT_EQ(Exec(76, {}), u2h);
  UL cells = NewListRing();
  Exec(72, {cells});
  EXPECT_EQ(Elems(cells), Elems(u2h));
  EXPECT_EQ(ExecNum(70, {val}), (double)Elems(u2h)[0]);
  EXPECT_EQ(ExecNum(70, {W("nosuch")}), 0.0);
  UL copy = NewListRing();
  EXPECT_EQ(Exec(156, {copy}), copy);
  EXPECT_EQ(Elems(copy), Elems(u2h));
  EXPECT_EQ(ExecNum(73, {ListOf({W("k1"), W("k2")})}), (double)u1h);
  EXPECT_EQ(Elems(u1h), (std::vector<UL>{W("k1"), W("k2")}));
  Exec(66, {src, said, o, at, val});
  EXPECT_TRUE(Elems(Exec(67, {src, said, o, at, CdQue})).empty()) << "the statement is gone";
}

TEST_F(CellPrimTest, AttributesAndWordDeletion) {
  UL o = W("car"), c1 = W("wheels"), c2 = W("doors");
  Store(o, c1, W("four"));
  Store(o, c2, W("two"));
  UL atrs = NewListRing();
  EXPECT_EQ(ExecNum(132, {o, atrs}), (double)atrs);
  std::vector<UL> got = Elems(atrs);
  EXPECT_NE(std::find(got.begin(), got.end(), c1), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), c2), got.end());
  EXPECT_EQ(ExecNum(132, {0, atrs}), 0.0);
  UL pairs = NewListRing();
  Exec(133, {o, pairs});
  EXPECT_EQ(Elems(pairs).size(), 4u);
  // the next attribute cell of the object ring
  UL first = ExecNum(130, {o, o});
  EXPECT_TRUE(LinkOk(first));
  EXPECT_EQ(ExecNum(130, {0, o}), 0.0);
  EXPECT_EQ(ExecNum(155, {o, c1}), 1.0);
  EXPECT_TRUE(Values(o, c1).empty());
  EXPECT_EQ(Values(o, c2), (std::vector<UL>{W("two")}));
  Exec(151, {o});
  EXPECT_TRUE(Values(o, c2).empty());
}

}  // namespace cellprims_test
