// Filters over the declared relation attributes.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace relation_filters_test {

constexpr UL kDeclared = 347392, kRelAtr = 98266, kExcluded = 352588, kLeadsTo = 352988;

class RelationFilters : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kDeclared, kRelAtr, kExcluded, kLeadsTo, 1900701, 1900702, 1900703, 1900711, 1900712, 1900713, 103510, 90337});
  }
};

TEST_F(RelationFilters, CandidatesThatAgreeOnADeclaredRelation) {
  SetLit(348642, 1900713);  // the value that never matches
  Put(kDeclared, kRelAtr, 1900701);
  Put(kDeclared, kRelAtr, 1900702);
  UL a = Obj(), b = Obj();
  Put(b, 1900701, 1900711);
  Put(b, 1900702, 1900712);
  Put(b, 1900703, 1900711);  // not declared
  UL both = Obj(), one = Obj(), other = Obj(), excluded = Obj(), undeclared = Obj(), never = Obj();
  Put(both, 1900701, 1900711);
  Put(both, 1900702, 1900712);
  Put(one, 1900702, 1900712);
  Put(other, 1900701, 1900712);
  Put(excluded, 1900701, 1900711);
  Put(undeclared, 1900703, 1900711);
  Put(never, 1900701, 1900713);
  Put(b, 1900701, 1900713);  // b's first value stays 1900711: the none value still never matches
  Put(a, kExcluded, excluded);
  UL c = PlantList(900200, {both, one, other, excluded, undeclared, never});
  EXPECT_EQ(Checked([&] { return sf28660(a, b, c); }, -3), (double)c);
  // once per relation attribute on which a candidate agrees
  EXPECT_EQ(Elems(c), (std::vector<UL>{both, both, one}));
  // with no declared relation attribute the ring is emptied
  Del(kDeclared, kRelAtr, 1900701);
  Del(kDeclared, kRelAtr, 1900702);
  UL c2 = PlantList(900300, {both, one});
  Checked([&] { return sf28660(a, b, c2); }, -2);
  EXPECT_TRUE(Elems(c2).empty());
}

TEST_F(RelationFilters, RelationHeldWithTheDoneValueLeadsOn) {
  std::vector<double> s = PlantSentinels({349363, 351863});
  SetLit(350613, s[0]);  // a pair is taken while nothing was found
  SetLit(351238, 1900713);
  Put(1900701, kLeadsTo, 1900711);
  Put(1900701, kLeadsTo, 1900712);
  UL a = Obj();
  UL c = PlantRing(900400);
  sfApndVal(99, c);
  struct Case {
    std::vector<double> pairs;
    double want;
    std::vector<UL> led;
  } cases[] = {
      {{1900702, 103510, 1900701, 103510}, s[1], {1900711, 1900712}},
      {{1900701, 90337, 1900701, 1900713}, s[0], {}},
      {{1900701, 1900712}, s[0], {}},
      {{1900701, 103510, 1900701, 103510}, s[1], {1900711, 1900712}},  // taken once only
  };
  for (const Case& k : cases) {
    StandIn pairs(27902, [&](const std::vector<double>& args) {
      for (double x : k.pairs) sfApndVal(x, args[1]);
      return 0.0;
    });
    double got = Checked([&] { return sf29028(a, 1900701, c); }, (long)k.led.size() - (long)Elems(c).size());
    EXPECT_EQ(got, k.want);
    EXPECT_EQ(Elems(c), k.led);
  }
}

}  // namespace relation_filters_test
