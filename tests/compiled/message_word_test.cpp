// The message word: the screen text and the trace line of a message word,
// the fixed result, and the four kind comparisons that show nothing.
#include <string>

#include "compiled/core_verbs/core_verbs.h"
#include "record_section_fixture.h"

namespace message_word_test {

class MessageWord : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    // kind cells and the result cell, each distinct
    kinds = {11, 22, 33, 44};
    SetLit(1404698, kinds[0]);
    SetLit(1405477, kinds[1]);
    SetLit(1405727, kinds[2]);
    SetLit(1406352, kinds[3]);
    SetLit(1407502, 4321);
  }
  std::vector<double> kinds;
};

TEST_F(MessageWord, ShowsTheWordAndTracesItOnALineOfItsOwn) {
  UL w = W("abc");
  TraceFromHere();
  gTextLog.clear();
  int x0 = TextCursorX, y0 = TextCursorY;
  EXPECT_EQ(Call(35851, {(double)w, 0}), 4321);
  EXPECT_EQ(Trace(), "\r\nabc ");
  EXPECT_TRUE(Drawn("abc")) << Screen();
  if (x0 + 40 <= 299)
    EXPECT_EQ(TextCursorX, x0 + 40) << "a blank and three characters";
  else
    EXPECT_NE(TextCursorY, y0) << "past 299 the text goes on on the next line";
}

TEST_F(MessageWord, TracingOffStillShowsTheText) {
  UL w = W("xyz");
  TraceFromHere();
  TraceSw = 0;
  gTextLog.clear();
  EXPECT_EQ(Checked([&] { return sf35851(w, 0); }), 4321);
  TraceSw = 1;
  EXPECT_EQ(Trace(), "");
  EXPECT_TRUE(Drawn("xyz")) << Screen();
}

TEST_F(MessageWord, KindChangesNeitherTextNorResultAndTicksFourTimes) {
  UL w = W("msg");
  // each kind cell, no kind at all, and a value past 32 bits
  const double kCases[] = {11, 22, 33, 44, 0, 55, 1e300};
  for (double b : kCases) {
    TraceFromHere();
    gTextLog.clear();
    LogicalTick = 0;
    LogicalTime = 0;
    EXPECT_EQ(Checked([&] { return sf35851(w, b); }), 4321) << b;
    EXPECT_EQ(LogicalTick, 4) << b;
    EXPECT_EQ(Trace(), "\r\nmsg ") << b;
    EXPECT_TRUE(Drawn("msg")) << b;
  }
}

TEST_F(MessageWord, NoWordShowsNothingAndTracesTheNumber) {
  TraceFromHere();
  gTextLog.clear();
  int x0 = TextCursorX;
  EXPECT_EQ(Checked([&] { return sf35851(0, 22); }), 4321);
  EXPECT_EQ(Screen(), "");
  EXPECT_EQ(TextCursorX, x0);
  std::string t = Trace();
  EXPECT_EQ(t.rfind("\r\n", 0), 0u) << t;
  EXPECT_NE(t.find("0.000"), std::string::npos) << "the number form of 0: " << t;
  EXPECT_EQ(t.back(), ' ') << t;
}

}  // namespace message_word_test
