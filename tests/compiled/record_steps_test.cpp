// The step decision of a record: early answers, the kind cascade, the state
// repair of kind 104736 and the common tail.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace record_steps_test {

constexpr UL kState = 100296, kKindAtr = 105040, kR = 124191, kQ = 333946, kLink = 104685, kU = 126028;
constexpr UL kKnowRec = 97737;

class RecordSteps : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kState, kKindAtr, kR, kQ, kLink, kU, kKnowRec, 129488, 131247, 103635, 112351, 133222, 174154,
           98614, 104736, 127452, 127165, 103510, 90337, 230840, 230826, 129373, 194192, 194198, 157275,
           171671, 161949, 99361, 98686, 108574, 108596});
    g90695 = 0;
    up_ = W("upNeighbour");
    across_ = W("acrossNeighbour");
    // every level limit out of reach unless a test sets it
    for (UL c : {338198, 338902, 340477, 343578, 343783, 343761, 343661, 337191, 341638}) SetLit(c, 99);
    std::vector<double> s = PlantSentinels({339788, 335788});
    none_ = s[0];
    failEarly_ = s[1];
    SetLit(341774, W("failEarly"));
    SetLit(334135, W("goOn"));
    SetLit(341324, W("hStart"));
    SetLit(336857, W("hOther"));
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
  UL up_ = 0, across_ = 0;
  double none_ = 0, failEarly_ = 0;
};

TEST_F(RecordSteps, EarlyAnswerOfThePendingStepReadsNothingElse) {
  UL a = Obj();
  Put(a, kKindAtr, 129488);
  Put(a, kR, 127165);
  for (double pending : {(double)W("failEarly"), (double)W("settled")}) {
    StandIn prep(25338, 0.0);
    StandIn early(23986, pending);
    StandIn nb(18533, 1.0);
    double want = pending == W("failEarly") ? failEarly_ : pending;
    EXPECT_EQ(Checked([&] { return sf18636(a); }), want);
    EXPECT_EQ(nb.Calls(), 0u);
  }
}

TEST_F(RecordSteps, KindCascadeAnswersItsNeighbours) {
  SetLit(340013, W("link8a"));
  SetLit(337285, W("link23"));
  struct Case {
    const char* what;
    UL kind, r, state, q, u, parts;
    double cls, viaParts, tailVerdict, link;
    double want;
  };
  const double up = up_, across = across_;
  const Case cases[] = {
      {"twin kind, r 127165", 129488, 127165, 0, 0, 0, 0, 0, 0, 0, 0, up},
      {"done state", 98614, 0, 103510, 0, 0, 0, 0, 0, 0, 0, up},
      {"kind 103635, q 230826", 103635, 0, 0, 230826, 0, 0, 0, 0, 0, 0, up},
      {"parts verdict 111237", 112351, 0, 0, 0, 129373, 194198, 0, 111237, 0, 0, across},
      {"parts verdict 111237 at the link", 112351, 0, 0, 0, 129373, 194198, 0, 111237, 230832, W("link8a"), none_},
      {"class verdict other", 133222, 0, 0, 0, 129373, 0, 127809, 0, 0, 0, up},
      {"103635 verdict 230709", 103635, 0, 0, 0, 129373, 0, 230709, 0, 0, 0, across},
      {"103635 at the link: the tail", 103635, 0, 0, 0, 129373, 0, 230709, 0, 230832, W("link23"), up},
      {"other kind: the tail finds no rule", W("oddKind"), 0, 0, 0, 0, 0, 0, 0, 0, 0, none_},
  };
  for (const Case& c : cases) {
    UL a = Obj();
    Put(a, kKindAtr, c.kind);
    if (c.r) Put(a, kR, c.r);
    if (c.state) Put(a, kState, c.state);
    if (c.q) Put(a, kQ, c.q);
    if (c.u) Put(a, kU, c.u);
    if (c.parts) Put(a, 194192, c.parts);
    if (c.link != 0) Put(a, kLink, (UL)c.link);
    StandIn prep(25338, 0.0);
    StandIn early(23986, (double)W("goOn"));
    StandIn nb(18533, [&](const std::vector<double>& x) { return x[1] == 196718 ? up : across; });
    StandIn cls(18542, c.cls);
    StandIn parts(18804, c.viaParts);
    StandIn tail(18629, c.tailVerdict);
    EXPECT_EQ(Checked([&] { return sf18636(a); }), c.want) << c.what;
    if (c.r == 127165) EXPECT_EQ(cls.Calls(), 0u) << c.what;
  }
}

TEST_F(RecordSteps, Kind104736LosesItsStateWhenTheRecordFails) {
  UL a = Obj(), d = Obj();
  Put(a, kKindAtr, 104736);
  Put(a, kState, W("pending"));
  Put(a, kState, W("pendingToo"));
  Put(a, 157275, 171671);
  Put(a, kU, 129373);
  Put(a, kKnowRec, d);
  SetLit(340688, 0), SetLit(341288, W("noKind")), SetLit(341338, W("no99361")), SetLit(343818, 0);
  StandIn prep(25338, 0.0);
  StandIn early(23986, (double)W("goOn"));
  StandIn nb(18533, [&](const std::vector<double>& x) { return x[1] == 196718 ? up_ : across_; });
  StandIn k25046(25046, 0.0);
  StandIn know(18581, 127809.0);
  StandIn cls(18542, 0.0);
  StandIn none1(23617, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  StandIn none2(25387, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  // the two state values go: two value cells, their back-links and the
  // attribute
  EXPECT_EQ(Checked([&] { return sf18636(a); }, -(kAtr + 2 * kVal)), up_);
  EXPECT_TRUE(ValuesOf(a, kState).empty());
  EXPECT_EQ(know.Calls(), 1u);
}

TEST_F(RecordSteps, TailTwinRecordWhoseAcrossIsItself) {
  UL a = Obj();
  Put(a, kKindAtr, 129488);
  StandIn prep(25338, 0.0);
  StandIn early(23986, (double)W("goOn"));
  StandIn nb(18533, [&](const std::vector<double>& x) { return x[1] == 196718 ? up_ : (double)a; });
  StandIn cls(18542, 134763.0);
  StandIn tail(18629, 134763.0);
  EXPECT_EQ(Checked([&] { return sf18636(a); }, kTriple), up_);
  EXPECT_EQ(First(a, kR), 127452);
  // an across neighbour other than the record is the answer, with no store
  UL b = Obj();
  Put(b, kKindAtr, 131247);
  EXPECT_EQ(Checked([&] { return sf18636(b); }), (double)a);
  EXPECT_TRUE(ValuesOf(b, kR).empty());
}

TEST_F(RecordSteps, TailRetriesAFailedNodeOnce) {
  SetLit(337191, 0);  // the retry level is reached
  SetLit(336857, W("hStart"));
  SetLit(341813, W("notReady"));
  UL a = Obj();
  Put(a, kKindAtr, 103635);
  Put(a, kState, 90337);
  StandIn prep(25338, 0.0);
  StandIn early(23986, (double)W("goOn"));
  StandIn tail(18629, 230709.0);
  for (double answer : {(double)W("notReady"), (double)W("chosen")}) {
    StandIn retry(28238, answer);
    StandIn nb(18533, [&](const std::vector<double>& x) { return x[1] == 196718 ? up_ : across_; });
    // a retry that answers is the answer; one that is not ready leaves the
    // verdict of the retry in place, which no rule takes
    EXPECT_EQ(Checked([&] { return sf18636(a); }), answer == W("chosen") ? answer : none_);
    EXPECT_EQ(retry.Calls(), 1u);
  }
}

}  // namespace record_steps_test
