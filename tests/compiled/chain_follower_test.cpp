// The chain follower: the end of a chain of successor links, the limit and
// nil messages, and the walks that must end (a cycle, a step that never
// reaches the limit).
#include <string>

#include "compiled/register_setters/register_setters.h"
#include "record_section_fixture.h"

namespace chain_follower_test {

constexpr UL kChainAtr = 1350702;
constexpr UL kLimitMsg = 1350621, kNilMsg = 1350664;

class ChainFollower : public RecordSection {
 protected:
  // counter start 0, step 1, pass limit `limit`, nil value `nil`, end value
  // `end`, message kinds 71 (limit) and 72 (nil)
  void Cells(double limit, double nil, double end, double step = 1) {
    SetLit(1349917, 0);
    SetLit(10289, step);
    SetLit(1350593, limit);
    SetLit(1350632, nil);
    SetLit(1350689, end);
    SetLit(1350623, 71);
    SetLit(1350680, 72);
  }
};

TEST_F(ChainFollower, FollowsToTheEndOrStopsWithAMessage) {
  // objects by index: 0 a, 1 b, 2 c, 3 d, 4 the nil value, 5 the end value;
  // fresh objects for every case
  enum { A, B, C, D, NIL, END };
  enum Msg { kNone, kLimit, kNil };
  struct {
    const char* name;
    std::vector<int> chain;  // planted links, in order
    double limit;
    bool endIsObject;  // the end value is object END, else 0
    int start, want;
    Msg msg;
  } const kCases[] = {
      {"no link: its own end", {}, 50, false, A, A, kNone},
      {"a, b, c yields c", {A, B, C}, 50, false, A, C, kNone},
      {"a link to the end value ends at its holder", {A, B, END}, 50, true, A, B, kNone},
      {"two objects linked to each other", {A, B, A}, 50, false, A, A, kLimit},
      {"a nil start, before any query", {NIL, B}, 50, false, NIL, NIL, kNil},
      {"a link to the nil value", {A, B, NIL}, 50, false, A, A, kNil},
      // limit 3: passes 1 and 2 follow a link each, pass 3 stops
      {"one link fewer than the limit allows", {A, B}, 3, false, A, B, kNone},
      {"two links: at the limit", {A, B, C}, 3, false, A, A, kLimit},
      {"three links: past the limit", {A, B, C, D}, 3, false, A, A, kLimit},
  };
  for (const auto& k : kCases) {
    UL o[6];
    for (UL& x : o) x = Obj();
    for (size_t i = 0; i + 1 < k.chain.size(); i++) Put(o[k.chain[i]], kChainAtr, o[k.chain[i + 1]]);
    Cells(k.limit, (double)o[NIL], k.endIsObject ? (double)o[END] : 0.0);
    StandIn message(35851, 9.0);
    EXPECT_EQ(Call(18402, {(double)o[k.start]}), (double)o[k.want]) << k.name;
    ASSERT_EQ(message.Calls(), k.msg == kNone ? 0u : 1u) << k.name;
    if (k.msg == kLimit) EXPECT_EQ(message.Args(0), (std::vector<double>{kLimitMsg, 71})) << k.name;
    if (k.msg == kNil) EXPECT_EQ(message.Args(0), (std::vector<double>{kNilMsg, 72})) << k.name;
    // nothing changed: the same answer again
    EXPECT_EQ(Checked([&] { return sf18402(o[k.start]); }), (double)o[k.want]) << k.name;
  }
}

TEST_F(ChainFollower, CycleEndsEvenWhenTheCounterNeverReachesTheLimit) {
  UL a = Obj(), b = Obj(), c = Obj();
  PlantChain(kChainAtr, {a, b, c, b});
  Cells(50, 0.5e9, 0, /*step=*/0);
  StandIn message(35851, 9.0);
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf18402(a); }), (double)a);
  EXPECT_TRUE(Traced("ChainOvr")) << Trace();
  ASSERT_EQ(message.Calls(), 1u);
  EXPECT_EQ(message.Args(0), (std::vector<double>{kLimitMsg, 71}));
}

TEST_F(ChainFollower, ShowsItsMessagesThroughTheMessageWord) {
  // the real message word: the limit message reaches the trace
  UL a = Obj(), b = Obj();
  PlantWord(kLimitMsg, "ChainLimit");
  PlantChain(kChainAtr, {a, b, a});
  Cells(10, 0.5e9, 0);
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf18402(a); }), (double)a);
  EXPECT_TRUE(Traced("ChainLimit")) << Trace();
}

}  // namespace chain_follower_test
