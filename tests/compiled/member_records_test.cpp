// Member records: the one-record forms of the builder, the reading of a
// list by mode with its result word, the proof against the list a mode
// selects, and the extension of two lists by the records the proof does
// not hold for.
#include "record_section_fixture.h"

namespace member_records_test {

class MemberRecords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({97837, 162909, 98162, 314794, 316283, 108911, 315153, 307681, 94253});
    sfDeclNumAtr(108911);
    o_ = Obj();
    for (int i = 0; i < 6; i++) k_[i] = Obj();
    Put(o_, 162909, k_[0]);
    Put(o_, 97837, k_[1]);
    Put(o_, 97837, k_[2]);
    Put(o_, 98162, k_[3]);
    Put(o_, 314794, k_[4]);
    Put(o_, 316283, k_[5]);
    PutNum(o_, 108911, 3.5);
    Put(o_, 315153, W("firstResult"));
    Put(o_, 307681, W("secondResult"));
    // modes: form 2, and the lists 316283, 314794 and 98162 of form 1
    SetLit(315379, 1001);
    SetLit(314458, 1002);
    SetLit(317583, 1003);
    SetLit(315834, 1004);
    // the result words: 1002 reads 315153, 1003 reads 307681
    SetLit(318324, 1002);
    SetLit(311535, 2002);
    SetLit(315653, 1003);
    SetLit(316278, 2003);
    PlantZeros({316357, 310594, 313732});
    SetLit(310421, 5);
    SetLit(308758, 5);
    SetLit(313982, 77);
    SetLit(311685, 77);
    g90695 = 5;
  }
  UL o_ = 0, k_[6] = {};

  struct Read {
    std::vector<UL> out;
    std::vector<double> nums;
    double result;
  };
  // sf22664 on o_, with out and nums read and freed inside the checked call.
  Read ReadList(double mode, double flag = 0) {
    Read r{};
    UL out = ListOf({}), nums = ListOf({});
    double unread = W("unread");
    r.result = Checked([&] {
      double x = sf22664(unread, o_, mode, flag, out, nums);
      r.out = Elems(out);
      r.nums = Nums(nums);
      sfDelSubRings(nums);
      sfClearRing(nums);
      sfClearRing(out);
      return x;
    });
    oValiDelRing(out);
    oValiDelRing(nums);
    return r;
  }
};

TEST_F(MemberRecords, OneRecordFormsHandTheBuilderTwoOneRecordRings) {
  std::vector<std::vector<UL>> rings;
  std::vector<double> fourth;
  StandIn builder(22650, [&](const std::vector<double>& a) {
    rings.push_back(Elems((UL)a[1]));
    rings.push_back(Elems((UL)a[2]));
    fourth.push_back(a[3]);
    EXPECT_EQ(a[0], 11.0);
    return 0.0;
  });
  StandIn derive(21756, 4242.0);
  StandIn registers(27192, 0.0);
  SetLit(316932, 31);
  SetLit(316437, 32);
  UL b = Obj(), c = Obj();
  Call(27208, {11, (double)b, (double)c});
  EXPECT_EQ(registers.Calls(), 0u);
  Call(27200, {11, (double)b, (double)c});
  ASSERT_EQ(rings.size(), 4u);
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(rings[2 * i], std::vector<UL>{b});
    EXPECT_EQ(rings[2 * i + 1], std::vector<UL>{c});
  }
  ASSERT_EQ(fourth.size(), 2u);
  EXPECT_EQ(CodeOf(fourth[0]), 31u);
  EXPECT_EQ(CodeOf(fourth[1]), 32u);
  ASSERT_EQ(derive.Calls(), 1u);
  EXPECT_EQ(derive.Args(0)[0], (double)b);
  ASSERT_EQ(registers.Calls(), 1u);
  EXPECT_EQ(registers.Args(0)[0], 4242.0) << "the derived record is registered";
}

TEST_F(MemberRecords, ReadsTheListAndResultWordOfTheMode) {
  StandIn traced(22845, 0.0);
  double first = W("firstResult"), second = W("secondResult");
  struct Case {
    double mode, level;
    std::vector<UL> out;
    double result;
  };
  const Case kCases[] = {
      {1001, 5, {k_[0], k_[1], k_[2]}, second},  // form 2: 162909 then 97837
      {1002, 5, {k_[5]}, first},
      {1003, 5, {k_[4]}, second},
      {1004, 5, {k_[3]}, 94253},   // a mode that names no result word
      {999, 5, {}, 94253},         // a mode that names no list reads none
      {1003, 4, {k_[3]}, first},   // below the list level: 98162 whatever the mode
      {1001, 0, {k_[0], k_[1], k_[2]}, second},
  };
  for (const Case& c : kCases) {
    g90695 = c.level;
    SCOPED_TRACE(c.mode * 10 + c.level);
    Read r = ReadList(c.mode);
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(r.out, c.out) << c.mode << " at " << c.level;
    EXPECT_EQ(r.nums, std::vector<double>(c.out.size(), 3.5)) << c.mode;
    EXPECT_EQ(r.result, c.result) << c.mode << " at " << c.level;
  }
  EXPECT_EQ(traced.Calls(), 4u) << "form 1 traces each record it reads";
}

TEST_F(MemberRecords, ResultWordsOfAFreshRecordAndTheDerivedForm) {
  StandIn traced(22845, 0.0);
  std::vector<std::vector<UL>> derived;
  StandIn derive(21788, [&](const std::vector<double>& a) {
    derived.push_back(Elems((UL)a[0]));
    return 0.0;
  });
  // the cells of no result word name the stored words: the undecided word
  SetLit(316357, W("secondResult"));
  SetLit(310594, W("firstResult"));
  EXPECT_EQ(ReadList(1001).result, 94253);
  EXPECT_EQ(ReadList(1002).result, 94253);
  SetLit(313732, W("firstResult"));
  g90695 = 0;
  EXPECT_EQ(ReadList(1002).result, 94253);
  EXPECT_TRUE(derived.empty());
  g90695 = 5;
  ReadList(1001, 77);
  ReadList(1003, 77);
  EXPECT_EQ(derived, (std::vector<std::vector<UL>>{{k_[0], k_[1], k_[2]}, {k_[4]}}));
}

TEST_F(MemberRecords, ProofAgainstTheSelectedList) {
  StandIn traced(22845, 0.0);
  PlantSentinels({316419, 316294});
  SetLit(316169, 0);
  SetLit(316844, 41);
  SetLit(316969, 42);
  std::vector<std::vector<UL>> seen;
  StandIn proof(23713, [&](const std::vector<double>& a) {
    seen.push_back(Elems((UL)a[0]));
    seen.push_back(Elems((UL)a[1]));
    EXPECT_EQ(CodeOf(a[2]), 41u);
    EXPECT_EQ(CodeOf(a[3]), 42u);
    return 1.0;
  });
  UL c = Obj();
  // an empty list: the empty answer and no proof
  Put(o_, 316283, k_[5]);
  Del(o_, 316283, k_[5]);
  EXPECT_EQ(Call(27272, {0, (double)o_, (double)c, 999}), Sentinel(1));
  EXPECT_EQ(oifret, (UL)Sentinel(2));
  EXPECT_EQ(proof.Calls(), 0u);
  EXPECT_EQ(Call(27272, {0, (double)o_, (double)c, 1003}), 1.0);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(seen, (std::vector<std::vector<UL>>{{c}, {k_[4]}}));
}

TEST_F(MemberRecords, ExtendsTheListsByTheRecordsNotProven) {
  SetLit(313682, 51);
  SetLit(315169, 52);
  UL x1 = Obj(), x2 = Obj(), y1 = Obj(), y2 = Obj();
  std::vector<double> modes;
  std::vector<size_t> heldAtCall;
  StandIn proof(27272, [&](const std::vector<double>& a) {
    modes.push_back(a[3]);
    heldAtCall.push_back(ValuesOf(o_, 314794).size());
    UL e = (UL)a[2];
    return (e == x1 || e == y2) ? 1.0 : 0.0;
  });
  UL r1 = ListOf({x1, x2}), r2 = ListOf({y1, y2}), none = ListOf({});
  Call(27264, {0, (double)none, (double)none, (double)o_});
  EXPECT_TRUE(modes.empty());
  // two further values under attributes o_ holds already
  Call(27264, {0, (double)r1, (double)r2, (double)o_}, 2 * kVal);
  EXPECT_EQ(ValuesOf(o_, 314794), (std::vector<UL>{k_[4], x2}));
  EXPECT_EQ(ValuesOf(o_, 316283), (std::vector<UL>{k_[5], y1}));
  EXPECT_EQ(modes.size(), 4u);
  for (size_t i = 0; i < modes.size(); i++) EXPECT_EQ(CodeOf(modes[i]), i < 2 ? 51u : 52u);
  EXPECT_EQ(heldAtCall, (std::vector<size_t>{1, 1, 2, 2})) << "a record stored is part of o for the later tests";
}

}  // namespace member_records_test
