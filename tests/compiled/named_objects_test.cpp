// The objects the motion procedures act on: the named-object words (the end
// of the successor chain of a fixed word) and the block-register objects
// (the block object that holds a block register's number).
#include <functional>

#include "compiled/motion_a/motion_a.h"
#include "record_section_fixture.h"

namespace named_objects_test {

constexpr UL kChainAtr = 1350702;

class NamedObjects : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    // the chain follower: start 0, step 1, limit 50, a nil value no object
    // has, end value 0
    SetLit(1349917, 0);
    SetLit(10289, 1);
    SetLit(1350593, 50);
    SetLit(1350632, 0.5e9);
    SetLit(1350689, 0);
    SetLit(1350623, 71);
    SetLit(1350680, 72);
  }
};

struct Named {
  UL code;
  double (*word)();
  UL fixed;
};
const Named kNamed[] = {
    {66977, sf66977, 406638}, {72762, sf72762, 402367}, {66983, sf66983, 357021},
    {66995, sf66995, 516131}, {66989, sf66989, 525264}, {67001, sf67001, 401370},
    {67007, sf67007, 525179}, {67013, sf67013, 471876}, {67019, sf67019, 473407},
    {1327845, sf1327845, 400291},
};

TEST_F(NamedObjects, EachWordGivesTheEndOfItsOwnFixedWordsChain) {
  for (const Named& k : kNamed) Words({k.fixed});
  // without a link every word gives its fixed word
  for (const Named& k : kNamed) EXPECT_EQ(Call(k.code), (double)k.fixed) << k.code;
  // each fixed word succeeded twice: the words follow, each along its own chain
  std::vector<UL> ends;
  for (const Named& k : kNamed) {
    UL mid = Obj(), end = Obj();
    PlantChain(kChainAtr, {k.fixed, mid, end});
    ends.push_back(end);
  }
  for (size_t i = 0; i < std::size(kNamed); i++) {
    EXPECT_EQ(Call(kNamed[i].code), (double)ends[i]) << kNamed[i].code;
    EXPECT_EQ(Checked([&] { return kNamed[i].word(); }), (double)ends[i]) << kNamed[i].code;
  }
}

TEST_F(NamedObjects, BrokenChainGivesTheFixedWord) {
  StandIn message(35851, 9.0);
  for (const Named& k : kNamed) {
    Words({k.fixed});
    UL other = Obj();
    PlantChain(kChainAtr, {k.fixed, other, k.fixed});
  }
  for (const Named& k : kNamed) EXPECT_EQ(Call(k.code), (double)k.fixed) << k.code;
  EXPECT_EQ(message.Calls(), std::size(kNamed)) << "one limit message each";
}

// The four block-register objects: register word, first test cell, message
// and kind; second test cell, message and kind.
struct RegObj {
  UL code;
  double (*word)();
  UL reg, test1, msg1, kind1, test2, msg2, kind2;
};
const RegObj kRegObj[] = {
    {67704, sf67704, 62183, 1503336, 1504700, 1504702, 1504707, 1504720, 1504722},
    {67711, sf67711, 62189, 1504816, 1499061, 1486413, 1499090, 1503606, 1492742},
    {67718, sf67718, 67043, 1504879, 1499891, 1498387, 1499245, 1492980, 1499012},
    {67725, sf67725, 67049, 1504870, 1503972, 1504002, 1504037, 1504147, 1504167},
};

TEST_F(NamedObjects, BlockRegisterObjectSearchesTheListAndReportsOddValues) {
  struct {
    const char* name;
    double reg;    // the register's value
    double found;  // what the search gives
    std::vector<int> msgs;  // 1: the register message, 2: the search message
  } const kCases[] = {
      {"plain", 7, 500, {}},
      {"register value = first test cell", 61, 500, {1}},
      {"search result = second test cell", 7, 62, {2}},
      {"both", 61, 62, {1, 2}},
  };
  for (const RegObj& r : kRegObj) {
    SetLit(r.test1, 61);
    SetLit(r.kind1, 81);
    SetLit(r.test2, 62);
    SetLit(r.kind2, 82);
    for (const auto& k : kCases) {
      StandIn reg(r.reg, k.reg);
      StandIn search(47162, k.found);
      StandIn message(35851, 9.0);
      EXPECT_EQ(Call(r.code), k.found) << r.code << " " << k.name;
      ASSERT_EQ(search.Calls(), 1u);
      EXPECT_EQ(search.Args(0), (std::vector<double>{683789, 682330, k.reg})) << "the search runs all the same";
      ASSERT_EQ(message.Calls(), k.msgs.size()) << r.code << " " << k.name;
      for (size_t i = 0; i < k.msgs.size(); i++) {
        std::vector<double> want = k.msgs[i] == 1 ? std::vector<double>{(double)r.msg1, 81}
                                                   : std::vector<double>{(double)r.msg2, 82};
        EXPECT_EQ(message.Args(i)[0], want[0]) << r.code << " " << k.name;
        EXPECT_NEAR(message.Args(i)[1], want[1], 1e-6) << r.code << " " << k.name;
      }
    }
  }
}

}  // namespace named_objects_test
