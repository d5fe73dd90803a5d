// Frames pushed and popped on an execution stack: the top frame and the
// count agree with a walk of the stack's frame run after pushes, pops and
// changes of the run made behind the interpreter's back, and the frame limit
// holds.
#include "tlan_fixture.h"

namespace frames_test {

class FramesTest : public TLanTest {
 public:
  // The frame cells of a stack as a walk finds them: the value cells of the
  // run after the stack's attribute 24.
  static std::vector<UL> WalkFrames(UL s) {
    std::vector<UL> v;
    UL c = tp[s];
    while (c != s && !(te[c] == TeAtr && tc[c] == CdFrameStk)) c = tp[c];
    if (c == s) return v;
    for (c = tp[c]; c != s && LinkOk(c) && (te[c] & 0x80); c = tp[c])
      if (te[c] == TeVal) v.push_back(c);
    return v;
  }
  static void ExpectAsWalked(UL s, const char* when) {
    std::vector<UL> w = WalkFrames(s);
    EXPECT_EQ(CountFrames(s), w.size()) << when;
    EXPECT_EQ(TopFrame(s), w.empty() ? 0 : tc[w.back()]) << when;
  }
  static UL Stack(UL verb) {
    UL f = oOpenStack(verb);
    EXPECT_NE(f, 0u);
    return ovel;
  }
};

TEST_F(FramesTest, PushesAndPopsAgreeWithTheWalk) {
  UL verb = Prog("framed", "( 1 ret )");
  UL s = Stack(verb);
  ExpectAsWalked(s, "opened");
  std::vector<UL> frames = {TopFrame(s)};
  for (int i = 0; i < 300; i++) {
    UL f = oPileStack(s, verb, 0);
    ASSERT_NE(f, 0u) << i;
    frames.push_back(f);
    EXPECT_EQ(TopFrame(s), f);
  }
  ExpectAsWalked(s, "pushed");
  // a marker after the top frame's cell, as a statement about it makes one
  UL top = WalkFrames(s).back();
  tb = top;
  tbe = TeQuote;
  tbc = 0;
  tim();
  ExpectAsWalked(s, "marker after the top");
  UL f = oPileStack(s, verb, 0);
  frames.push_back(f);
  ExpectAsWalked(s, "pushed past the marker");
  EXPECT_EQ(tp[tp[top]], WalkFrames(s).back());
  // the marker taken out again: the top frame's cell follows another cell now
  tb = top;
  ter();
  ExpectAsWalked(s, "marker taken out");
  // a frame cell put at the end of the run by hand, then taken out again
  UL last = WalkFrames(s).back();
  tb = last;
  tbe = TeVal;
  tbc = frames[5];
  tim();
  ExpectAsWalked(s, "cell added by hand");
  tb = last;
  ter();
  ExpectAsWalked(s, "cell taken out by hand");
  // pops, down to the stack's first frame
  for (size_t i = frames.size() - 1; i > 0; i--) {
    LoadFrameRegs(TopFrame(s));
    ASSERT_EQ(PopFrame(s), 1) << i;
    ASSERT_EQ(TopFrame(s), frames[i - 1]) << i;
    if (i % 50 == 0) ExpectAsWalked(s, "popping");
  }
  DropStack(s);
  ExpectNoRunLeft();
}

TEST_F(FramesTest, TheLimitCountsEveryFrame) {
  UL verb = Prog("limited", "( 1 ret )");
  UL s = Stack(verb);
  for (UL n = 1; n < MaxFrames; n++) ASSERT_NE(oPileStack(s, verb, 0), 0u) << n;
  EXPECT_EQ(CountFrames(s), MaxFrames);
  TraceOpen();
  EXPECT_EQ(oPileStack(s, verb, 0), 0u);
  EXPECT_TRUE(Traced("Er.oPileStack.Frames= 10000.000"));
  // one frame fewer, by hand behind the interpreter's back: the walk before
  // the refusal finds room for one more
  std::vector<UL> w = WalkFrames(s);
  UL before = w[w.size() / 2];
  UL victim = tp[before];
  ASSERT_EQ(te[victim], TeVal);
  tb = before;
  ter();
  EXPECT_NE(oPileStack(s, verb, 0), 0u);
  EXPECT_EQ(oPileStack(s, verb, 0), 0u);
  ExpectAsWalked(s, "at the limit");
  DropStack(s);
  EXPECT_EQ(CountProcesses(), 0u);
}

}  // namespace frames_test
