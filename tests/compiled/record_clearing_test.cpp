// Emptying objects: every attribute goes (a number attribute with its
// numbers), an object with too many attributes is refused whole, a keep list
// spares attributes unless their keep argument is its none value, a counting
// walk refuses a long ring before it clears, an object's ring is freed only
// when it is empty, and the grasp records of one hand on one holder are
// deleted, every matching one.
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace record_clearing_test {

constexpr UL kA = 2100001, kB = 2100002, kC = 2100003, kNum = 2100004;
constexpr UL kLocalRecords = 544628, kLocalList = 552965, kHolderKey = 556240, kHandKey = 555652;
constexpr UL kLocalPoint = 106393, kFirstGrasp = 106378, kSecondGrasp = 106373;

class RecordClearing : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kA, kB, kC, kNum, kLocalRecords, kLocalList, kHolderKey, kHandKey, kLocalPoint, kFirstGrasp,
           kSecondGrasp});
    for (UL a : {kNum, kLocalPoint, kFirstGrasp, kSecondGrasp}) sfDeclNumAtr(a);
    // sf35802: limits, kinds, results
    SetLit(597782, 100);
    SetLit(598704, 50);
    SetLit(598804, 53);
    SetLit(598650, 54);
    SetLit(598652, 51);
    SetLit(598655, 52);
    // sf36513
    SetLit(595803, 100);
    SetLit(594338, 63);
    SetLit(595348, 61);
    SetLit(595473, 62);
    for (UL c : {595759, 594553, 595243, 594963}) SetLit(c, 7);
    // sf37244
    SetLit(595699, 9);
    SetLit(595347, 0);
    SetLit(10289, 1);
    SetLit(590701, 1000);
    SetLit(595895, 1000);
    SetLit(595881, 1000);
    SetLit(595222, 71);
    SetLit(599042, 72);
    // sf37232
    SetLit(603193, 9);
    SetLit(605106, 81);
    SetLit(600570, 82);
    SetLit(600595, 83);
    // sf36819
    SetLit(601650, 91);
    SetLit(602485, 92);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    shown_ = std::make_unique<StandIn>(22812, 0.0);
  }
  void TearDown() override {
    message_.reset();
    shown_.reset();
    RecordSection::TearDown();
  }
  // An object with two word attributes (one of two values) and a number
  // attribute of two numbers.
  void Fill(UL o) {
    Put(o, kA, Obj());
    Put(o, kA, Obj());
    Put(o, kB, Obj());
    PutNum(o, kNum, 1.5);
    PutNum(o, kNum, 2.5);
  }
  static bool Bare(UL o) { return tp[o] == o; }
  std::unique_ptr<StandIn> message_, shown_;
};

TEST_F(RecordClearing, EveryAttributeGoesWithItsNumbers) {
  UL o = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf35802(o); })), 51);  // empty already
  UL x = Obj(), y = Obj();
  WordMarks m = Marks();
  Put(o, kA, x);
  Put(o, kA, y);
  PutNum(o, kNum, 1.5);
  PutNum(o, kNum, 2.5);
  EXPECT_EQ(R6(sf35802(o)), 51);
  EXPECT_TRUE(LeftAsFound(m));  // the number variables are freed too
  EXPECT_TRUE(Bare(o));
  EXPECT_TRUE(Objects(kA, x).empty());
  EXPECT_EQ(message_->Calls(), 0u);
}

TEST_F(RecordClearing, AnObjectWithTooManyAttributesIsRefusedWhole) {
  struct Case {
    double hard, soft, result, kind;
    bool traced;
  } cases[] = {{3, 2, 53, 598796}, {4, 3, 54, 598699, true}, {3, 3, 53, 598796}};
  SetLit(598796, 301);
  SetLit(598699, 302);
  for (const Case& c : cases) {
    UL o = Obj();
    Fill(o);
    SetLit(597782, c.hard);
    SetLit(598704, c.soft);
    UL before = message_->Calls(), traced = shown_->Calls();
    EXPECT_EQ(R6(Checked([&] { return sf35802(o); })), c.result) << c.hard << " " << c.soft;
    EXPECT_EQ(ValuesOf(o, kA).size(), 2u);
    EXPECT_EQ(NumsOf(o, kNum), (std::vector<double>{1.5, 2.5}));
    ASSERT_EQ(message_->Calls(), before + 1);
    EXPECT_EQ(R6(message_->Args(before)[1]), c.kind == 598796 ? 301 : 302);
    EXPECT_EQ(shown_->Calls(), traced + (c.traced ? 1 : 0));
  }
}

TEST_F(RecordClearing, TheKeepListSparesAttributesUnlessTheyAreTheirNoneValue) {
  UL o = Obj();
  Fill(o);
  // b and d kept; c names kA but equals its none value, so kA goes
  SetLit(594553, kA);
  EXPECT_EQ(R6(Checked([&] { return sf36513(o, kB, kA, kNum, 7); }, -(kAtr + 2 * kVal))), 62);
  EXPECT_TRUE(ValuesOf(o, kA).empty());
  EXPECT_EQ(ValuesOf(o, kB).size(), 1u);
  EXPECT_EQ(NumsOf(o, kNum), (std::vector<double>{1.5, 2.5}));
  // every keep argument at its none value: everything goes
  SetLit(594553, 7);
  EXPECT_EQ(R6(sf36513(o, 7, 7, 7, 7)), 61);
  EXPECT_TRUE(Bare(o));
  // the single limit refuses
  UL p = Obj();
  Fill(p);
  SetLit(595803, 3);
  EXPECT_EQ(R6(Checked([&] { return sf36513(p, 7, 7, 7, 7); })), 63);
  EXPECT_EQ(ValuesOf(p, kA).size(), 2u);
}

TEST_F(RecordClearing, TheCountingWalkRefusesALongRingAndWarnsBefore) {
  // an attribute with one value: two cells, and the turn back to the head
  UL o = Obj();
  Put(o, kA, Obj());
  SetLit(590701, 2);
  SetLit(595895, 3);
  SetLit(595881, 3);
  SetLit(586650, 401);
  SetLit(595577, 402);
  SetLit(598977, 403);
  EXPECT_EQ(R6(Checked([&] { return sf37244(o); })), 72);
  EXPECT_EQ(ValuesOf(o, kA).size(), 1u);
  ASSERT_EQ(message_->Calls(), 3u);
  EXPECT_NEAR(message_->Args(0)[1], 401, 1e-3);
  EXPECT_NEAR(message_->Args(1)[1], 402, 1e-3);
  EXPECT_NEAR(message_->Args(2)[1], 403, 1e-3);
  // a limit past the last turn: the object is cleared
  SetLit(595881, 4);
  EXPECT_EQ(R6(sf37244(o)), 51);
  EXPECT_TRUE(Bare(o));
  EXPECT_EQ(R6(Checked([] { return sf37244(9); })), 71);
}

TEST_F(RecordClearing, ARingIsFreedOnlyWhenItIsEmpty) {
  UL full = Obj(), empty = Obj();
  Put(full, kA, Obj());
  EXPECT_EQ(R6(Checked([&] { return sf37232(full); })), 82);
  EXPECT_FALSE(Freed(full));
  EXPECT_EQ(ValuesOf(full, kA).size(), 1u);
  EXPECT_EQ(R6(sf37232(empty)), 83);
  EXPECT_TRUE(Freed(empty));
  EXPECT_EQ(R6(Checked([] { return sf37232(9); })), 81);
}

TEST_F(RecordClearing, TheGraspPointsGoWithTheirNumbers) {
  UL o = Obj();
  Put(o, kA, Obj());
  WordMarks m = Marks();
  for (double x : {1.0, 2.0, 3.0}) {
    PutNum(o, kFirstGrasp, x);
    PutNum(o, kSecondGrasp, x);
  }
  sf36805(o);
  EXPECT_TRUE(ValuesOf(o, kFirstGrasp).empty());
  EXPECT_EQ(NumsOf(o, kSecondGrasp).size(), 3u);
  sf36812(o);
  EXPECT_TRUE(LeftAsFound(m));
  EXPECT_EQ(ValuesOf(o, kA).size(), 1u);
}

TEST_F(RecordClearing, EveryLocalRecordOfTheHandAndHolderIsDeleted) {
  UL hand = Obj(), holder = Obj(), otherHand = Obj();
  auto record = [&](UL h) {
    UL x = Obj();
    Put(x, kHolderKey, holder);
    Put(x, kHandKey, h);
    for (double v : {1.0, 2.0, 3.0}) PutNum(x, kLocalPoint, v);
    Put(kLocalRecords, kLocalList, x);
    return x;
  };
  UL kept = record(otherHand);
  WordMarks m = Marks();
  UL x1 = record(hand), x2 = record(hand);
  EXPECT_EQ(R6(sf36819(hand, holder)), 91);
  EXPECT_TRUE(LeftAsFound(m));
  EXPECT_TRUE(Freed(x1));
  EXPECT_TRUE(Freed(x2));
  EXPECT_EQ(ValuesOf(kLocalRecords, kLocalList), (std::vector<UL>{kept}));
  EXPECT_EQ(R6(Checked([&] { return sf36819(hand, holder); })), 92);
  EXPECT_EQ(NumsOf(kept, kLocalPoint).size(), 3u);
}

}  // namespace record_clearing_test
