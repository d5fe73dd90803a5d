// The trace words: a code as its number and its word, a ring element by
// element or, at its length limit, the message word in its place.
#include <string>

#include "record_section_fixture.h"

namespace trace_words_test {

class TraceWords : public RecordSection {};

TEST_F(TraceWords, CodeIsWrittenAsNumberThenWord) {
  UL w = W("hello");
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf22805(w); }), 0.0) << "the fixed result";
  EXPECT_EQ(Trace(), std::to_string(w) + " hello ");
  // a code without characters: plain, then in the number form
  TraceFromHere();
  sf22805(0);
  std::string t = Trace();
  EXPECT_EQ(t.rfind("0 ", 0), 0u) << t;
  EXPECT_EQ(t.find("\r\n"), std::string::npos) << t;
  // with tracing off nothing at all is written
  TraceFromHere();
  TraceSw = 0;
  sf22805(w);
  TraceSw = 1;
  EXPECT_EQ(Trace(), "");
}

TEST_F(TraceWords, RingIsWrittenUpToItsLengthLimit) {
  SetLit(177191, 3);
  SetLit(179368, 42);
  UL a = W("ant"), b = W("bee"), c = W("cat");
  struct {
    std::vector<UL> elems;
    bool message;
  } const kCases[] = {
      {{}, false},         // an empty ring writes nothing
      {{a, b}, false},     // one shorter than the limit: every element
      {{a, b, c}, true},   // exactly at the limit: the message alone
      {{a, b, c, a}, true},
  };
  for (const auto& k : kCases) {
    StandIn message(35851, 1.0);
    UL r = ListOf(k.elems);
    TraceFromHere();
    EXPECT_EQ(Checked([&] { return sf22812(r); }), 0.0);
    std::string want;
    if (!k.message)
      for (UL e : k.elems) want += std::to_string(e) + " " + std::string(e == a ? "ant" : e == b ? "bee" : "cat") + " ";
    EXPECT_EQ(Trace(), want) << k.elems.size();
    ASSERT_EQ(message.Calls(), k.message ? 1u : 0u) << k.elems.size();
    if (k.message) {
      EXPECT_EQ(message.Args(0)[0], 179268);
      EXPECT_EQ(message.Args(0)[1], 42) << "the message kind of cell 179368";
    }
  }
}

TEST_F(TraceWords, TwoRingsShareOneLine) {
  SetLit(177191, 10);
  UL r = ListOf({W("ant")}), s = ListOf({W("bee")});
  TraceFromHere();
  sf22812(r);
  sf22812(s);
  EXPECT_EQ(Trace(), std::to_string(W("ant")) + " ant " + std::to_string(W("bee")) + " bee ");
}

TEST_F(TraceWords, RingThatLoopsWithoutItsHeadEnds) {
  SetLit(177191, 100);
  UL a = W("ant"), b = W("bee");
  UL r = ListOf({a, b});
  tp[tp[tp[r]]] = tp[r];  // the last element links back to the first
  TraceFromHere();
  sf22812(r);
  std::string t = Trace();
  EXPECT_NE(t.find(std::to_string(b) + " bee "), std::string::npos) << t;
  tp[tp[tp[r]]] = r;
}

TEST_F(TraceWords, MessageWordOnTheScreen) {
  PlantWord(179572, "tracemsg");
  gTextLog.clear();
  EXPECT_EQ(Call(22556), 0.0);
  EXPECT_TRUE(Drawn(" tracemsg"));
}

}  // namespace trace_words_test
