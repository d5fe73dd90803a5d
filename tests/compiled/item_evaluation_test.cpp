// Item evaluation: an entry is evaluated by what it carries; an item's
// numbers (0 for a word) followed by its verb word run through the
// interpreter, a group item goes through its sub-items even with a verb
// object, too many values send nothing; a mark is found where its two
// cells are adjacent, also across the head; the first open item-run
// record is chosen; running an object's item list finishes the action
// record and lists its linking record, global 89965 kept on every path.
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace item_evaluation_test {

constexpr UL kVerbObject = 640870, kValues = 86956, kSubItems = 663752, kSecond = 686798, kProgram = 154831;

constexpr UL kPairCode = 1999103;
inline std::vector<std::vector<double>>& PairCalls() {
  static std::vector<std::vector<double>> c;
  return c;
}
inline double KeepPair(double a, double b) {
  PairCalls().push_back({a, b});
  return 6;
}

class ItemEvaluation : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kVerbObject, kValues, kSubItems, kSecond, kProgram, 643353, 676318, 667900, 668735, 672367, 672382,
           623672, 672860, 667790, 100296, 592503, 209698, 151214});
    sfDeclNumAtr(kValues);
    const std::pair<UL, double> lits[] = {
        {10289, 1},   {695768, 0},  {695751, 0},  {696259, 0},  {696783, 5},  {696974, 31}, {690487, 32},
        {692462, 9001}, {692867, 0}, {696323, 33}, {695908, 0}, {696826, 0},  {690511, 0},  {696515, 1},
        {696560, 0},  {695683, 50}, {696758, 34}, {695808, 35}, {696500, 0},  {690462, 0},  {690846, 36},
        {696426, 1},  {697016, 9002}, {696416, 9003}, {696041, 0}, {694149, 37}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g86707 = 0;
    message_ = std::make_unique<StandIn>(35851, 0.0);
  }
  void TearDown() override {
    message_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(ItemEvaluation, AnItemsNumbersAndVerbWordRunThroughTheInterpreter) {
  static CompiledEntry words[1] = {
      CompiledEntry{kPairCode, 2, WordCall<&KeepPair>::params, &WordCall<&KeepPair>::Call, "KeepPair"}};
  static CompiledSection sec{"keep_pair", words, 1};
  static const int added = AddCompiledSection(&sec);
  EXPECT_EQ(added, 1);
  PlantWord(kPairCode, "keeppair");
  UL verb = Def("keeppair", 5, "( a varin ) ( b varin ) ( 0 ret )");
  Put(verb, W("cifTranslated"), W("cYes"));
  UL k = Obj(), item = Obj(), word = Obj();
  Put(k, kProgram, verb);
  Put(item, kVerbObject, k);
  PutNum(item, kValues, 3);
  Put(item, kValues, word);
  sf38041(item);  // the interpreter's first run enters what it needs
  PairCalls().clear();
  EXPECT_EQ(Checked([&] { return sf38041(item); }), 6);
  ASSERT_EQ(PairCalls().size(), 1u);
  EXPECT_EQ(PairCalls()[0], (std::vector<double>{3, 0}));  // the word sends 0
  // too many values: nothing is sent
  for (double x : {1.0, 2.0, 3.0, 4.0}) PutNum(item, kValues, x);
  EXPECT_EQ(R6(Checked([&] { return sf38041(item); })), 31);
  EXPECT_EQ(PairCalls().size(), 1u);
  // a verb object without a verb word
  UL noVerb = Obj(), item2 = Obj();
  Put(item2, kVerbObject, noVerb);
  StandIn shown(22818, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf38041(item2); })), 32);
  // a group item goes through its sub-items, verb object or not
  Put(item2, kSubItems, Obj());
  StandIn group(47322, 44.0);
  EXPECT_EQ(Checked([&] { return sf38041(item2); }), 44);
}

TEST_F(ItemEvaluation, AnEntryIsEvaluatedByWhatItCarries) {
  UL a = Obj(), b = Obj(), c = Obj();
  {
    StandIn second(47313, 1.0), items(38041, 2.0), sentence(32623, 3.0);
    Put(a, kSecond, Obj());
    Put(a, kVerbObject, Obj());
    Put(b, kVerbObject, Obj());
    EXPECT_EQ(Checked([&] { return sf38050(a); }), 1);
    EXPECT_EQ(Checked([&] { return sf38050(b); }), 2);
    EXPECT_EQ(Checked([&] { return sf38050(c); }), 3);
  }
  // sub-items without a verb object are passed over
  UL g = Obj(), s1 = Obj(), s2 = Obj();
  Put(s2, kVerbObject, Obj());
  Put(g, kSubItems, s1);
  Put(g, kSubItems, s2);
  StandIn entry(38050, 7.0);
  EXPECT_EQ(Checked([&] { return sf47322(g); }), 7);
  EXPECT_EQ(entry.Calls(), 1u);
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf47313(none); })), 33);
}

TEST_F(ItemEvaluation, AMarkIsFoundWhereItsCellsAreAdjacentAlsoAcrossTheHead) {
  UL b = Obj(), x = Obj();
  double r = ArgRing({676318, b, x});
  const double markCell = sfNextCell(sfNextCell(r));  // the cell holding b
  EXPECT_EQ(Checked([&] { return sf37949(r, b, r); }), markCell);
  const double last = sfLastCell(r);
  EXPECT_EQ(Checked([&] { return sf37949(last, b, r); }), markCell);
  EXPECT_EQ(R6(Checked([&] { return sf37949(r, x, r); })), 34);  // x is not marked
  oValiDelRing(CodeOf(r));
}

TEST_F(ItemEvaluation, TheFirstOpenRunIsChosen) {
  EXPECT_EQ(Checked([] { return sf37970(); }), 0);
  UL closed = Obj(), open1 = Obj(), open2 = Obj();
  Put(closed, 672367, Obj());
  Put(open1, 672367, 672382);
  Put(open2, 672367, 672382);
  for (UL r : {closed, open1, open2}) Put(667900, 668735, r);
  EXPECT_EQ(Checked([] { return sf37970(); }), open1);
}

TEST_F(ItemEvaluation, RunningAnItemListFinishesTheRecordAndListsItsLinkingRecord) {
  UL a = Obj(), b = Obj(), linking = Obj(), run = Obj();
  Put(linking, 104685, a);
  PlantRing(104685);
  StandIn make(37929, (double)run);
  StandIn step(37938, 1.0);
  g89965 = 4242;
  EXPECT_EQ(R6(sf38033(a, b)), 36);  // not runnable
  EXPECT_EQ(make.Calls(), 0u);
  Put(b, 623672, 672860);
  EXPECT_EQ(sf38033(a, b), 242521);
  EXPECT_EQ(ValuesOf(a, 100296), (std::vector<UL>{103510}));
  EXPECT_EQ(ValuesOf(linking, 592503), (std::vector<UL>{592503}));
  EXPECT_EQ(ValuesOf(209698, 151214), (std::vector<UL>{linking}));
  EXPECT_EQ(ValuesOf(run, 667790), (std::vector<UL>{linking}));
  EXPECT_EQ(g89965, 4242);
}

}  // namespace item_evaluation_test
