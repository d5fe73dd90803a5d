// A verb word for a group of records: defined at once, or searched for in
// three passes over candidate words before one is defined.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace verb_declarations_test {

class VerbDeclarations : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({154831, 101006});
    sfDeclNumAtr(108629);
    r_ = PlantSentinels({349026, 349241, 349521, 349626, 349791, 349826, 350081, 350311, 350726, 350901});
    SetLit(10289, 1), SetLit(349266, 10), SetLit(349326, 10);
    SetLit(349426, W("search"));
    for (UL c : {349486, 349546, 350751}) SetLit(c, W("never"));
    SetLit(349696, 1), SetLit(349731, 2), SetLit(349761, 3);
    SetLit(350936, 1), SetLit(350971, 2), SetLit(351031, 3);
    // each pass: the flag starts at 0; a find sets it to 1, which ends the
    // pass and the word
    for (UL c : {349851, 350116, 350381}) SetLit(c, 0);
    for (UL c : {349876, 350031, 350056, 350176, 350206, 350281, 350476, 350536, 350701}) SetLit(c, 1);
    SetLit(350441, 42);
    g90596 = 0;
  }
  void TearDown() override {
    g90596 = 0;
    RecordSection::TearDown();
  }
  std::vector<double> r_;
};

// The words a declaration asks, with m entry pairs and the path word.
struct Declaration {
  Declaration(long m, double path, UL w)
      : item(CompiledTest::W("pairItem")),
        regroup(25162, 0.0),
        dump(22845, 0.0),
        level(25305, 4.0),
        pairs(23221,
              [m](const std::vector<double>& v) {
                sfClearRing(v[1]);
                for (long k = 0; k < m; k++) sfApndVal(CompiledTest::W("pairItem"), v[1]);
                return 0.0;
              }),
        kinds(23229, path),
        mark(23238, 0.0),
        refuse(23245, 0.0),
        make(20818, (double)w) {}
  UL item;
  StandIn regroup, dump, level, pairs, kinds, mark, refuse, make;
};

TEST_F(VerbDeclarations, EmptyInputsEndAtOnceAndLeaveTheResultEmpty) {
  Declaration d(1, 0, 0);
  UL rec = Obj();
  UL e = ListOf({W("stale")}), none = ListOf({}), cs = ListOf({rec});
  // e is emptied
  EXPECT_EQ(Checked([&] { return sf23263(0, none, cs, 0, e); }, -1), r_[0]);
  EXPECT_TRUE(Elems(e).empty());
  UL b = ListOf({Obj()}), c = ListOf({});
  EXPECT_EQ(Checked([&] { return sf23263(0, b, c, 0, e); }), r_[1]);
}

TEST_F(VerbDeclarations, DefinedAtOnceWithTheLevelAndEveryDeclarationThatHolds) {
  UL W1 = Obj(), V = W("newVerb");
  Put(W1, 101006, V);
  UL b = ListOf({Obj()}), c = ListOf({Obj()}), e = ListOf({});
  {
    Declaration d(2, 0, W1);
    TraceFromHere();
    // P with its triple and its declaration's kind cell, the level number,
    // and V in e
    EXPECT_EQ(Checked([&] { return sf23263(0, b, c, 0, e); }, kNewRing + kTriple + 1 + kNumAtr + kNumVal + 1),
              r_[4]);
    EXPECT_EQ(First(V, 108629), 5);  // 4 + 1
    EXPECT_EQ(Elems(e), std::vector<UL>{V});
    EXPECT_TRUE(Traced("DeclrPVbT"));
    EXPECT_FALSE(Traced("DeclrPVbN"));
  }
}

TEST_F(VerbDeclarations, SearchPassesFindWordsBeforeAnyIsDefined) {
  UL b = ListOf({Obj()}), c = ListOf({Obj()}), e = ListOf({});
  UL x1 = W("candOne"), x2 = W("candTwo");
  auto fill = [&](const std::vector<double>& v) {
    sfClearRing(v[1]);
    sfApndVal(x1, v[1]);
    sfApndVal(x2, v[1]);
    return 0.0;
  };
  auto holdsFor = [](UL hit) {
    return [hit](const std::vector<double>& v) {
      oifret = CodeOf(v[0]) == hit ? 1 : 0;
      return 0.0;
    };
  };
  auto never = [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  };
  StandIn first(20780, fill), second(20656, fill);
  StandIn use(20803, 0.0);
  struct Case {
    UL pass1, pass2, pass3;
    double want;
    bool used;
  } cases[] = {
      {x2, 0, 0, r_[6], false},
      {0, x1, 0, r_[7], true},
      {0, 0, x2, r_[8], false},
  };
  for (const Case& k : cases) {
    Declaration d(1, W("search"), 0);
    StandIn t1(20604, k.pass1 ? holdsFor(k.pass1) : StandIn::Script(never));
    StandIn t2(20639, k.pass2 ? holdsFor(k.pass2) : StandIn::Script(never));
    StandIn t3(22163, k.pass3 ? holdsFor(k.pass3) : StandIn::Script(never));
    size_t uses = use.Calls();
    g90596 = 0;
    EXPECT_EQ(Checked([&] { return sf23263(0, b, c, 0, e); }, k.want == r_[6] ? 1 : 0), k.want);
    UL found = k.pass1 ? k.pass1 : k.pass2 ? k.pass2 : k.pass3;
    EXPECT_EQ(Elems(e), std::vector<UL>{found});
    EXPECT_EQ(use.Calls() - uses, k.used ? 1u : 0u);
    EXPECT_EQ(g90596, k.pass3 ? 42 : 0);
    EXPECT_EQ(d.make.Calls(), 0u);  // no new word
  }
}

}  // namespace verb_declarations_test
