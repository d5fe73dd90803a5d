// Print and trace words of elements and group records: the label, the
// object's code and characters and one value ring on the screen, and the
// marks of a record as words in the trace file.
#include "topic_checks.h"

namespace element_prints_test {

class ElementPrints : public TopicTest {
 public:
  void SetUp() override {
    TopicTest::SetUp();
    sfDeclNumAtr(108520);
    sfDeclNumAtr(108526);
  }
};

TEST_F(ElementPrints, PointRingsShownByThePointPrinter) {
  PlantWord(255819, "GroupLabel");
  PlantWord(255869, "ElementLabel");
  const UL g = W("grp"), named = W("GroupName"), e = W("elem");
  const std::vector<UL> gp = Ws({"gp1", "gp2"}), ep = Ws({"ep1"});
  Put(g, 257426, named);
  for (UL p : gp) Put(g, 255535, p);
  for (UL p : ep) Put(e, 259890, p);
  std::vector<std::vector<UL>> shown;
  StandIn printer(26107, [&](const std::vector<double>& a) {
    shown.push_back(Elems((UL)a[0]));
    return 0.0;
  });
  Call(26229, {(double)g});
  Call(26238, {(double)e});
  EXPECT_EQ(shown, (std::vector<std::vector<UL>>{gp, ep}));
  const std::string s = Screen();
  const std::string group = "GroupLabel", code = "(" + std::to_string(named) + ") GroupName";
  ASSERT_NE(s.find(group), std::string::npos) << s;
  EXPECT_LT(s.find(group), s.find(code)) << s;
  EXPECT_NE(s.find("ElementLabel"), std::string::npos) << s;
  EXPECT_NE(s.find("(" + std::to_string(e) + ") elem"), std::string::npos) << s;
}

TEST_F(ElementPrints, MeasureNumbersAndTheirEmptyRing) {
  PlantWord(259671, "MeasureLabel");
  PlantWord(259625, "MappedLabel");
  const UL e = W("melem"), bare = W("bare");
  PutNum(e, 108520, 7.25);
  PutNum(e, 108526, 3.5);
  Call(26245, {(double)bare});
  EXPECT_NE(Screen().find("MeasureLabel"), std::string::npos);
  EXPECT_NE(Screen().find("NILL "), std::string::npos) << "no measure numbers: the empty ring's text";
  gTextLog.clear();
  Call(26245, {(double)e});
  EXPECT_EQ(Screen().find("NILL "), std::string::npos);
  EXPECT_NE(Screen().find("7.25"), std::string::npos) << Screen();
  Call(26253, {(double)e});
  EXPECT_NE(Screen().find("MappedLabel"), std::string::npos);
  EXPECT_NE(Screen().find("3.5"), std::string::npos) << Screen();
}

TEST_F(ElementPrints, RecordMarksTracedAsWords) {
  TraceSw = 1;
  struct {
    UL atr, value, word;
    const char* name;
  } const kMarks[] = {
      {105040, 103635, 260373, "TNew"},     {105040, 104736, 261710, "TOpen"},
      {105040, 133222, 261714, "TRule"},    {105040, 112351, 261718, "TSucc"},
      {112378, 94253, 155234, "TChoose1"},  {112378, 148287, 261723, "TChoose2"},
      {112378, 112342, 261727, "TChoose3"}, {126028, 129373, 155073, "TState1"},
      {126028, 133935, 153421, "TState2"},  {100296, 103510, 261731, "TYes"},
      {100296, 90337, 157052, "TNo"},
  };
  for (const auto& m : kMarks) PlantWord(m.word, m.name);
  PlantWord(233080, "TLinked");
  PlantWord(261764, "TMarked");
  SetLit(261733, 0);
  sfClrTestOut();
  sfTrWord(0);
  const std::string zero = Trace();  // a value 0 written as a word
  int i = 0;
  for (const auto& m : kMarks) {
    UL r = W(("tr" + std::to_string(i++)).c_str());
    Put(r, m.atr, m.value);
    sfClrTestOut();
    Call(22838, {(double)r});
    EXPECT_EQ(Trace(), std::string(m.name) + " " + zero) << m.name;
  }
  // several marks in the table's order, then the linked mark, the record
  // mark and the value of 157275 as a word
  UL r = W("trall"), last = W("Closing");
  Put(r, 100296, 90337);
  Put(r, 105040, 104736);
  Put(r, 210415, W("someone"));
  Put(r, 161949, 161949);
  Put(r, 157275, last);
  sfClrTestOut();
  Call(22838, {(double)r});
  EXPECT_EQ(Trace(), "TOpen TNo TLinked TMarked Closing ");

  // nothing at all: every value reads 0
  UL none = W("trnone");
  sfClrTestOut();
  Call(22838, {(double)none});
  EXPECT_EQ(Trace(), zero);
  SetLit(261733, 5);
  sfClrTestOut();
  Call(22838, {(double)none});
  EXPECT_EQ(Trace(), "TLinked " + zero) << "0 differs from the unset mark";
}

}  // namespace element_prints_test
