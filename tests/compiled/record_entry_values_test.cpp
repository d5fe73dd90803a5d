// Record entry values and records from objects: the open entry, the range
// values of an indexed entry, the search over positions of an open entry,
// and a record built from an object's attributes.
#include <functional>
#include <memory>
#include <vector>

#include "record_section_fixture.h"

namespace record_entry_values_test {

constexpr UL kEntries = 108930, kName = 100111, kValue = 100236, kNumber = 108842, kOpen = 174960;
constexpr UL kRecLink = 97737, kKind1 = 108574, kKind2 = 108596, kIndexed = 141316;
constexpr UL kFixed = 108792, kStart = 108830, kEnd = 108824, kMark = 98686;

class RecordEntryValues : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kName, kValue, kNumber, kOpen, kRecLink, kKind1, kKind2, kIndexed, kFixed, kStart, kEnd,
           kMark, 181023});
    for (UL a : {kNumber, kFixed, kStart, kEnd}) sfDeclNumAtr(a);
  }
  // An entry of record r with a name and a value.
  static UL EntryOf(UL r, UL name, UL value) {
    UL e = Entry(r, name);
    Put(e, kValue, value);
    return e;
  }
};

TEST_F(RecordEntryValues, OpenEntryName) {
  SetLit(220516, Sentinel(1));  // no open entry
  SetLit(211362, 0);            // flag start
  SetLit(219263, 1);            // stop
  SetLit(220756, 1);            // hit
  UL rec = Obj(), a = W("alpha"), b = W("beta"), c = W("gamma");
  EXPECT_EQ(Call(24614, {(double)rec}), Sentinel(1));
  EntryOf(rec, a, W("red"));
  EXPECT_EQ(Call(24614, {(double)rec}), Sentinel(1));
  EntryOf(rec, b, kOpen);
  EntryOf(rec, c, kOpen);
  // the hit stops the walk: the first open entry
  EXPECT_EQ(Call(24614, {(double)rec}), (double)b);
  // a hit that does not stop it: the last open entry
  SetLit(220756, 2);
  EXPECT_EQ(Call(24614, {(double)rec}), (double)c);
}

TEST_F(RecordEntryValues, OpenEntryOfAName) {
  SetLit(219394, Sentinel(1));  // flag start
  SetLit(219861, 5);            // stop
  SetLit(219986, 1);            // hit
  UL rec = Obj(), a = W("alpha"), b = W("beta");
  EntryOf(rec, a, W("red"));
  EntryOf(rec, b, kOpen);
  struct Case {
    UL name;
    double want;
  } cases[] = {{b, 1}, {a, Sentinel(1)}, {W("delta"), Sentinel(1)}};
  for (const Case& c : cases) EXPECT_EQ(Call(24624, {(double)rec, (double)c.name}), c.want) << c.name;
  EXPECT_EQ(oifret, 7000001u);  // the rounded flag of the last case

  SetLit(218030, Sentinel(2));  // open entry name meaning none
  SetLit(220516, Sentinel(2));
  SetLit(211362, 0);
  SetLit(219263, 1);
  SetLit(220756, 1);
  SetLit(221328, Sentinel(3));
  SetLit(221323, 1);
  SetLit(221346, Sentinel(4));
  SetLit(221333, 0);
  EXPECT_EQ(Call(24634, {(double)rec}), Sentinel(3));
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(24634, {(double)Obj()}), Sentinel(4));
  EXPECT_EQ(oifret, 0u);
}

TEST_F(RecordEntryValues, RangeValuesFromTheEntryItsNameOrTheDefault) {
  SetLit(219717, Sentinel(1));
  SetLit(221341, Sentinel(2));
  SetLit(221658, Sentinel(3));
  struct Word {
    UL code, atr;
    double dflt;
  } words[] = {{24670, kFixed, Sentinel(1)}, {24678, kEnd, Sentinel(2)}, {24686, kStart, Sentinel(3)}};
  for (const Word& w : words) {
    UL e = Obj(), n = Obj();
    EXPECT_EQ(Call(w.code, {(double)e, (double)n}), w.dflt) << w.code;
    PutNum(n, w.atr, 7.5);
    EXPECT_EQ(Call(w.code, {(double)e, (double)n}), 7.5) << w.code;
    PutNum(e, w.atr, 2.25);
    EXPECT_EQ(Call(w.code, {(double)e, (double)n}), 2.25) << w.code;
  }
}

class IndexedValue : public RecordEntryValues {
 protected:
  void SetUp() override {
    RecordEntryValues::SetUp();
    SetLit(220107, Sentinel(1));  // found entry before the walk
    SetLit(219251, Sentinel(1));  // "none found"
    SetLit(219301, 4);            // steps between start and end
    SetLit(10300, 1);             // first position
    SetLit(219717, Sentinel(2));
    SetLit(221341, Sentinel(3));
    SetLit(221658, Sentinel(4));
    kind_ = Obj();
    name_ = W("reach");
  }
  UL Indexed(UL name) {
    UL e = Obj();
    Put(kind_, kIndexed, e);
    Put(e, kName, name);
    return e;
  }
  double Value(double d, double i, UL name) {
    return Call(24695, {d, i, (double)kind_, (double)name});
  }
  UL kind_ = 0, name_ = 0;
};

TEST_F(IndexedValue, StepsFromStartToEndOverPositions) {
  Indexed(W("other"));
  EXPECT_EQ(Value(42.5, 3, name_), 42.5);  // no entry of that name
  UL e = Indexed(name_);
  PutNum(e, kStart, 10);
  PutNum(e, kEnd, 30);
  struct Case {
    double i, want;
  } cases[] = {{1, 10}, {2, 15}, {5, 30}, {3, 20}};
  for (const Case& c : cases) EXPECT_EQ(Value(42.5, c.i, name_), c.want) << c.i;
  // the last entry of the name wins; its end comes from the name word
  UL e2 = Indexed(name_);
  PutNum(e2, kStart, 100);
  PutNum(name_, kEnd, 200);
  EXPECT_EQ(Value(42.5, 3, name_), 150);
  // a fixed value, on the entry or its name word, whatever the position
  PutNum(name_, kFixed, 8);
  EXPECT_EQ(Value(42.5, 3, name_), 8);
  PutNum(e2, kFixed, 9);
  EXPECT_EQ(Value(42.5, 1, name_), 9);
  EXPECT_EQ(Value(42.5, 4, name_), 9);
}

TEST_F(IndexedValue, NoStepsIsReportedNotACrash) {
  SetLit(219301, 0);
  UL e = Indexed(name_);
  PutNum(e, kStart, 10);
  PutNum(e, kEnd, 30);
  // the division gives the library's report and its stand-in quotient; the
  // first position still gives the start value
  EXPECT_EQ(Value(0, 1, name_), 10);
}

// The search over the positions of an open entry.
class EntrySearch : public RecordEntryValues {
 protected:
  void SetUp() override {
    RecordEntryValues::SetUp();
    const UL zeros[] = {222685, 222711, 222774, 222795, 222807, 222856};
    for (UL c : zeros) SetLit(c, 0);  // "none" of each step
    SetLit(222675, Sentinel(1));      // mode at the start
    SetLit(222680, Sentinel(2));      // answer at the start
    SetLit(222747, Sentinel(3));      // mode of a searchable record
    SetLit(222741, W("searchable"));
    SetLit(222847, 51);  // the entry finder's mode: by name
    SetLit(220516, 0);   // the open entry's name: none, then a stopping hit
    SetLit(211362, 0);
    SetLit(219263, 1);
    SetLit(220756, 1);
    SetLit(222902, 0);   // positions 1, 2, ... below 5
    SetLit(10289, 1);
    SetLit(222891, 5);
    SetLit(222907, -1);  // default value of a position
    SetLit(222877, Sentinel(4));  // mode and position of the fixed answer
    SetLit(222878, 3);
    SetLit(222875, Sentinel(5));
    SetLit(222864, Sentinel(6));
    SetLit(222865, Sentinel(7));
    SetLit(222852, Sentinel(8));  // "no answer yet"
    // the position values: 10 at position 1 up to 50 at position 5
    SetLit(220107, 0);
    SetLit(219251, 0);
    SetLit(219301, 4);
    SetLit(10300, 1);
    SetLit(219717, 0);
    SetLit(221341, 0);
    SetLit(221658, 0);

    a_ = Obj();
    marked_ = Obj();
    k1_ = Obj();
    k2_ = Obj();
    t_ = W("searchable");
    u_ = Obj();
    name_ = W("reach");
    Put(marked_, kRecLink, k1_);
    Put(k1_, kKind1, t_);
    Put(k1_, kMark, kMark);
    Put(a_, kRecLink, k2_);
    Put(k2_, kKind2, u_);
    entry_ = EntryOf(k2_, name_, kOpen);
    UL ie = Obj();
    Put(u_, kIndexed, ie);
    Put(ie, kName, name_);
    PutNum(ie, kStart, 10);
    PutNum(ie, kEnd, 50);
    // the entry of k2 by name: entry_ for its own name, else none
    finder_.reset();
    finder_ = std::make_unique<StandIn>(18780, [this](const std::vector<double>& args) {
      bool mine = CodeOf(args[0]) == k2_ && CodeOf(args[1]) == 51 && CodeOf(args[2]) == name_;
      return mine ? (double)entry_ : 0.0;
    });
  }
  std::unique_ptr<StandIn> finder_;
  UL a_ = 0, marked_ = 0, k1_ = 0, k2_ = 0, t_ = 0, u_ = 0, name_ = 0, entry_ = 0;
};

TEST_F(EntrySearch, FirstPositionWithAnAnswerStays) {
  StandIn up(22744, (double)marked_);
  StandIn shown(22818, 0.0);
  std::vector<double> numbers;
  // the kind's verb answers "not yet" until the entry holds 30
  StandIn verb(18573, [&](const std::vector<double>& args) {
    double n = First(entry_, kNumber);
    if (args[0] == k1_) numbers.push_back(n);
    return (args[0] == k1_ && n == 30) ? Sentinel(9) : Sentinel(8);
  });
  // the entry's number: an attribute cell and one number value
  EXPECT_EQ(Call(24704, {(double)a_}, kNumAtr + kNumVal), Sentinel(9));
  EXPECT_EQ(numbers, (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(ValuesOf(entry_, kNumber).size(), 1u);
  EXPECT_EQ(First(entry_, kNumber), 30);
  // each position runs the open record's verb first, then the marked one's
  ASSERT_EQ(verb.Calls(), 6u);
  EXPECT_EQ(verb.Args(0), (std::vector<double>{(double)k2_, (double)u_, (double)a_}));
  EXPECT_EQ(verb.Args(1), (std::vector<double>{(double)k1_, (double)t_, (double)a_}));
  EXPECT_EQ(shown.Calls(), 0u);
}

TEST_F(EntrySearch, ModesGiveTheirAnswersWithoutTheMarkedVerb) {
  StandIn up(22744, (double)marked_);
  StandIn verb(18573, Sentinel(8));
  // the fixed answer of the mode at position 3
  SetLit(222877, Sentinel(3));
  EXPECT_EQ(Call(24704, {(double)a_}, kNumAtr + kNumVal), Sentinel(5));
  EXPECT_EQ(First(entry_, kNumber), 30);
  EXPECT_EQ(verb.Calls(), 3u + 2u);  // positions 1 and 2 ask the marked verb too
  // the other mode answers at once
  SetLit(222877, Sentinel(4));
  SetLit(222864, Sentinel(3));
  EXPECT_EQ(Call(24704, {(double)a_}), Sentinel(7));
  EXPECT_EQ(First(entry_, kNumber), 10);
}

TEST_F(EntrySearch, OutOfPositionsShowsItsWordAndLeavesNumberZero) {
  StandIn up(22744, (double)marked_);
  StandIn verb(18573, Sentinel(8));
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Call(24704, {(double)a_}, kNumAtr + kNumVal), Sentinel(8));  // the last "not yet"
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 222887);
  EXPECT_EQ(ValuesOf(entry_, kNumber).size(), 1u);
  EXPECT_EQ(First(entry_, kNumber), 0);
  EXPECT_EQ(verb.Calls(), 8u);  // positions 1 to 4, two verbs each
}

TEST_F(EntrySearch, StepThatNeverReachesTheLimitIsCut) {
  StandIn up(22744, (double)marked_);
  StandIn verb(18573, Sentinel(8));
  StandIn shown(22818, 0.0);
  SetLit(10289, 0);
  EXPECT_EQ(Call(24704, {(double)a_}, kNumAtr + kNumVal), Sentinel(8));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 222887);
  EXPECT_EQ(First(entry_, kNumber), 0);
}

TEST_F(EntrySearch, EachMissingStepShowsItsWord) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    double marked;
    UL word;
  } cases[] = {
      {"no marked ancestor", [] {}, 0, 222701},
      {"no record of the ancestor", [&] { Del(marked_, kRecLink, k1_); }, (double)marked_, 222732},
      {"kind not searchable", [&] { Del(k1_, kKind1, t_); }, (double)marked_, 222763},
      {"no mark", [&] { Del(k1_, kMark, kMark); }, (double)marked_, 222763},
      {"no record", [&] { Del(a_, kRecLink, k2_); }, (double)marked_, 222786},
      {"no kind", [&] { Del(k2_, kKind2, u_); }, (double)marked_, 222805},
      {"no open entry", [&] { Del(entry_, kValue, kOpen); }, (double)marked_, 222835},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.spoil();
    StandIn verb2(18573, Sentinel(9));
    StandIn up(22744, c.marked);
    StandIn shown(22818, 0.0);
    EXPECT_EQ(Call(24704, {(double)a_}), Sentinel(2)) << c.what;
    ASSERT_EQ(shown.Calls(), 1u) << c.what;
    EXPECT_EQ(shown.Args(0)[0], c.word) << c.what;
    EXPECT_EQ(verb2.Calls(), 0u) << c.what;
  }
}

TEST_F(EntrySearch, NoEntryForTheNameShowsItsWord) {
  StandIn up(22744, (double)marked_);
  StandIn shown(22818, 0.0);
  StandIn name(24614, (double)W("elsewhere"));
  EXPECT_EQ(Call(24704, {(double)a_}), Sentinel(2));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 222888);
}

class RecordFromObject : public RecordEntryValues {
 protected:
  void SetUp() override {
    RecordEntryValues::SetUp();
    SetLit(219989, 0);  // no entry list
    SetLit(223826, 0);  // no kind under 108596
    SetLit(223831, 0);  // look under 108574 then
    SetLit(223836, 0);
    SetLit(223841, 0);  // no kind at all
    SetLit(223856, Sentinel(1));
    weight_ = W("weight");
    sfDeclNumAtr(weight_);
  }
  UL weight_ = 0;
};

TEST_F(RecordFromObject, ObjectWithEntriesIsReturnedAsItIs) {
  UL a = Obj();
  EntryOf(a, W("colour"), W("red"));
  StandIn names(21742, 0.0);
  EXPECT_EQ(Call(21764, {(double)a}), (double)a);
  EXPECT_EQ(names.Calls(), 0u);
}

TEST_F(RecordFromObject, ObjectWithoutKindsMakesNothing) {
  UL a = Obj();
  Put(a, W("colour"), W("red"));
  StandIn names(21742, 0.0);
  EXPECT_EQ(Call(21764, {(double)a}), Sentinel(1));  // no record, no triple
  EXPECT_EQ(names.Calls(), 0u);
}

TEST_F(RecordFromObject, EntriesForOwnAttributesAndTheKindsNames) {
  UL a = Obj(), kind = Obj(), colour = W("colour"), red = W("red"), size = W("size"), big = W("big");
  Put(a, kKind2, kind);
  Put(a, colour, red);
  PutNum(a, weight_, 4.5);
  Put(a, size, big);
  // the kind's names: one the object has already, one more it also holds
  StandIn names(21742, [&](const std::vector<double>& args) {
    EXPECT_EQ(args[0], (double)a);
    sfClearRing(args[1]);
    sfApndVal(size, args[1]);
    sfApndVal(colour, args[1]);
    return 0.0;
  });
  // the record and its kind; per entry: the entry, its list cell, its name
  // and its value
  const long kept = kNewRing + kTriple + kAtr + 3 * (kNewRing + kVal + kTriple) + 2 * kTriple +
                    (kNumAtr + kNumVal);
  double rec = Call(21764, {(double)a}, kept);
  ASSERT_NE(rec, 0.0);
  EXPECT_EQ(ValuesOf(rec, kKind2), std::vector<UL>{kind});
  std::vector<UL> es = ValuesOf(rec, kEntries);
  ASSERT_EQ(es.size(), 3u);
  EXPECT_EQ(First(es[0], kName), colour);
  EXPECT_EQ(First(es[0], kValue), red);
  EXPECT_EQ(First(es[1], kName), weight_);
  EXPECT_EQ(First(es[1], kNumber), 4.5);
  EXPECT_TRUE(ValuesOf(es[1], kValue).empty());
  EXPECT_EQ(First(es[2], kName), size);
  EXPECT_EQ(First(es[2], kValue), big);
}

TEST_F(RecordFromObject, KindsNamesTheObjectLacksGetTheNameAlone) {
  UL a = Obj(), kind = Obj(), size = W("size"), height = W("height");
  sfDeclNumAtr(height);
  Put(a, kKind2, kind);
  StandIn names(21742, [&](const std::vector<double>& args) {
    sfApndVal(size, args[1]);
    sfApndVal(height, args[1]);
    return 0.0;
  });
  // the record and its kind; per entry: the entry, its list cell, its name
  const long kept = kNewRing + kTriple + kAtr + 2 * (kNewRing + kVal + kTriple);
  double rec = Call(21764, {(double)a}, kept);
  std::vector<UL> es = ValuesOf(rec, kEntries);
  ASSERT_EQ(es.size(), 2u);
  for (UL e : es) {
    EXPECT_TRUE(ValuesOf(e, kValue).empty());
    EXPECT_TRUE(ValuesOf(e, kNumber).empty());
  }
  EXPECT_EQ(First(es[0], kName), size);
  EXPECT_EQ(First(es[1], kName), height);
}

TEST_F(RecordFromObject, KindUnderTheFirstKindAttribute) {
  UL a = Obj(), colour = W("colour");
  Put(a, kKind1, 181023);
  Put(a, colour, W("red"));
  // a kind of 181023: entries for the object's own attributes alone
  StandIn names(21742, 0.0);
  // the record and its kind; the entry, its list cell, its name and value
  const long kept = kNewRing + kTriple + (kNewRing + 3 * kTriple);
  double rec = Call(21764, {(double)a}, kept);
  EXPECT_EQ(names.Calls(), 0u);
  EXPECT_TRUE(ValuesOf(rec, kKind2).empty());
  EXPECT_EQ(ValuesOf(rec, kKind1), std::vector<UL>{181023});
  std::vector<UL> es = ValuesOf(rec, kEntries);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(First(es[0], kName), colour);
}

}  // namespace record_entry_values_test
