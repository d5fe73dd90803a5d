// Registration of motion processes: a record takes the word it runs under,
// the object linked to that word is marked busy and joins the process list
// once however often it is registered; the end of a process takes the mark
// and the record's word away and leaves the list; a record made while
// another is stepped inherits that one's registration; the registry test
// tells whether any ticket still runs a process.
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace process_registration_test {

constexpr UL kHeld = 597774, kBusy = 592503, kNoOwner = 634201, kLink = 104685;
constexpr UL kListObject = 209698, kList = 151214, kRegistry = 600182, kTickets = 600188, kRunning = 600201;

class ProcessRegistration : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kHeld, kBusy, kNoOwner, kLink, kListObject, kList, kRegistry, kTickets, kRunning, 622230, 636227,
           639026, 639646, 700601});
    // sf36868: none word, no owner, results
    SetLit(641397, 11);
    SetLit(641522, 12);
    SetLit(636626, 13);
    SetLit(624650, 14);
    // sf36878: none word, no owner, trace switches
    SetLit(642477, 15);
    SetLit(636177, 16);
    SetLit(642557, 17);
    SetLit(639957, 18);
    // sf36319
    SetLit(700326, 19);
    SetLit(700976, 20);
    SetLit(701576, 21);
    SetLit(702101, 22);
    SetLit(702276, 23);
    SetLit(702576, 24);
    SetLit(700651, 31);
    SetLit(701276, 32);
    SetLit(701426, 33);
    SetLit(702951, 34);
    // sf36904
    SetLit(641311, 41);
    SetLit(613948, 42);
    SetLit(641002, 43);
    SetLit(638701, 44);
    g86707 = g87910 = g87724 = g87782 = 0;
    word_ = Obj();
    owner_ = Obj();
    Put(owner_, kLink, word_);
  }
  std::vector<UL> ListNow() { return ValuesOf(kListObject, kList); }
  std::vector<UL> Busy() { return Objects(kBusy, kBusy); }
  UL word_ = 0, owner_ = 0;
};

TEST_F(ProcessRegistration, TwoRecordsUnderOneWordShareOneMarkAndOneListEntry) {
  UL r1 = Obj(), r2 = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36868(word_, r1); }, 3 * kTriple)), 14);
  EXPECT_EQ(R6(Checked([&] { return sf36868(word_, r2); }, kTriple)), 14);
  EXPECT_EQ(ValuesOf(r1, kHeld), (std::vector<UL>{word_}));
  EXPECT_EQ(ValuesOf(r2, kHeld), (std::vector<UL>{word_}));
  EXPECT_EQ(Busy(), (std::vector<UL>{owner_}));
  EXPECT_EQ(ListNow(), (std::vector<UL>{owner_}));

  // ending either ends the mark of the common owner; the list keeps it
  Checked([&] { return sf36878(r1); }, -kTriple - kTriple);
  EXPECT_TRUE(ValuesOf(r1, kHeld).empty());
  EXPECT_TRUE(Busy().empty());
  EXPECT_EQ(ListNow(), (std::vector<UL>{owner_}));
  EXPECT_EQ(ValuesOf(r2, kHeld), (std::vector<UL>{word_}));
  // the other record loses its word; nothing else changes
  Checked([&] { return sf36878(r2); }, -kTriple);
  EXPECT_TRUE(ValuesOf(r2, kHeld).empty());
  EXPECT_EQ(ListNow(), (std::vector<UL>{owner_}));
}

TEST_F(ProcessRegistration, TheUnownedWordIsStoredAndNothingElse) {
  UL r = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36868(kNoOwner, r); }, kTriple)), 13);
  EXPECT_EQ(ValuesOf(r, kHeld), (std::vector<UL>{kNoOwner}));
  EXPECT_TRUE(Busy().empty());
  EXPECT_TRUE(ListNow().empty());
  // the end of such a record changes nothing
  Checked([&] { return sf36878(r); });
  EXPECT_EQ(ValuesOf(r, kHeld), (std::vector<UL>{kNoOwner}));
}

TEST_F(ProcessRegistration, AWordWithoutOwnerOrTheNoneWordRegistersNothing) {
  UL r = Obj(), lonely = Obj(), noneWord = Obj();
  // the none word is refused even though an object is linked to it
  Put(Obj(), kLink, noneWord);
  SetLit(641397, noneWord);
  for (UL w : {noneWord, lonely}) {
    EXPECT_EQ(Checked([&] { return sf36868(w, r); }), 14) << w;
    EXPECT_TRUE(ValuesOf(r, kHeld).empty()) << w;
  }
  EXPECT_TRUE(Busy().empty());
  EXPECT_TRUE(ListNow().empty());
  // the first holder of a word nobody links to is 0, not the none cell: no
  // mark is put on object 0 either
  EXPECT_TRUE(Objects(kBusy, kBusy).empty());
}

TEST_F(ProcessRegistration, EndingARecordWithoutItsWordKeepsTheMark) {
  UL r = Obj(), stale = Obj();
  sf36868(word_, r);
  // a record naming the word but whose attribute is gone: the mark stays
  Checked([&] { return sf36878(stale); });
  EXPECT_EQ(Busy(), (std::vector<UL>{owner_}));
  // a record holding the none cell's word ends nothing
  UL noneWord = Obj();
  Put(owner_, kLink, noneWord);
  SetLit(642477, noneWord);
  Put(stale, kHeld, noneWord);
  Checked([&] { return sf36878(stale); });
  EXPECT_EQ(Busy(), (std::vector<UL>{owner_}));
  EXPECT_EQ(ValuesOf(stale, kHeld), (std::vector<UL>{noneWord}));
}

TEST_F(ProcessRegistration, AStepRecordInheritsTheSteppedRegistration) {
  UL stepped = Obj(), other = Obj(), otherOwner = Obj();
  Put(otherOwner, kLink, other);
  Put(stepped, kHeld, other);
  g87782 = stepped;
  UL r = Obj();
  // the stepped record's word wins over the caller's; nothing is marked
  EXPECT_EQ(R6(Checked([&] { return sf36319(word_, r); }, kTriple)), 32);
  EXPECT_EQ(ValuesOf(r, kHeld), (std::vector<UL>{other}));
  EXPECT_TRUE(Busy().empty());
  EXPECT_TRUE(ListNow().empty());
  // a stepped record without an owner hands on the unowned word
  UL s2 = Obj(), r2 = Obj();
  Put(s2, kHeld, kNoOwner);
  g87782 = s2;
  EXPECT_EQ(R6(Checked([&] { return sf36319(word_, r2); }, kTriple)), 31);
  EXPECT_EQ(ValuesOf(r2, kHeld), (std::vector<UL>{kNoOwner}));
}

TEST_F(ProcessRegistration, WithoutInheritanceTheCallersWordRegistersAndMarks) {
  // the stepped record holds the word of cell 700976: not inherited
  UL notInherited = Obj();
  SetLit(700976, notInherited);
  UL stepped = Obj();
  Put(stepped, kHeld, notInherited);
  // and a stepped record with no registration at all hands on nothing
  UL bare = Obj();
  for (UL s : {stepped, bare}) {
    g87782 = s;
    UL r = Obj();
    EXPECT_EQ(Checked([&] { return sf36319(word_, r); }, s == stepped ? 3 * kTriple : kTriple), 34) << s;
    EXPECT_EQ(ValuesOf(r, kHeld), (std::vector<UL>{word_})) << s;
    EXPECT_EQ(Busy(), (std::vector<UL>{owner_})) << s;
    EXPECT_EQ(ListNow(), (std::vector<UL>{owner_})) << s;
  }
  UL r3 = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36319(kNoOwner, r3); }, kTriple)), 33);
  EXPECT_EQ(ValuesOf(r3, kHeld), (std::vector<UL>{kNoOwner}));
}

TEST_F(ProcessRegistration, TheHoldBackSwitchRegistersWithoutMarkOrListEntry) {
  g87724 = 23;
  UL r = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36319(word_, r); }, kTriple)), 34);
  EXPECT_EQ(ValuesOf(r, kHeld), (std::vector<UL>{word_}));
  EXPECT_TRUE(Busy().empty());
  EXPECT_TRUE(ListNow().empty());
  // a word without owner, or the none word, registers nothing at all
  UL lonely = Obj(), r2 = Obj(), noneWord = Obj();
  Put(owner_, kLink, noneWord);
  SetLit(701576, noneWord);
  for (UL w : {lonely, noneWord}) {
    EXPECT_EQ(Checked([&] { return sf36319(w, r2); }), 34) << w;
    EXPECT_TRUE(ValuesOf(r2, kHeld).empty()) << w;
  }
}

TEST_F(ProcessRegistration, TheRegistryTellsWhetherAnyTicketStillRuns) {
  EXPECT_EQ(R6(Checked([] { return sf36904(); })), 41);
  EXPECT_EQ(oifret, 41u);
  UL idle = Obj(), busy = Obj();
  Put(kRegistry, kTickets, idle);
  EXPECT_EQ(R6(Checked([] { return sf36904(); })), 41);
  Put(kRegistry, kTickets, busy);
  Put(busy, kRunning, Obj());
  EXPECT_EQ(R6(Checked([] { return sf36904(); })), 43);
  EXPECT_EQ(oifret, 43u);
  // a start value equal to the settled cell tests no ticket
  SetLit(641311, 42);
  EXPECT_EQ(R6(Checked([] { return sf36904(); })), 42);
}

}  // namespace process_registration_test
