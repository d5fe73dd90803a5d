// Named access to the TLan globals: getters, setters, the guarded setter of
// global 86889, and the constant list words.
#include <vector>

#include "compiled/motion_b/motion_b.h"
#include "compiled/startup/globals.h"
#include "translator/compiled_fixture.h"

namespace global_accessors_test {

struct Accessor {
  double* global;
  UL code, getter, setter;  // setter 0: the global has none
};

const Accessor kAccessors[] = {
    {&g831938, 831938, 68291, 68302},
    {&g86864, 86864, 68314, 68326},
    {&g832652, 832652, 68335, 68344},
    {&g832720, 832720, 68353, 68362},
    {&g834643, 834643, 68370, 68378},
    {&g832390, 832390, 68386, 68394},
    {&g86707, 86707, 68402, 68410},
    {&g86889, 86889, 68419, 68428},
    {&g835054, 835054, 68437, 68446},
    {&g688059, 688059, 68456, 68466},
    {&g87910, 87910, 68474, 68482},
    {&g693618, 693618, 69082, 69090},
    {&g834138, 834138, 69099, 69108},
    {&g833988, 833988, 69117, 69126},
    {&g832373, 832373, 69134, 69142},
    {&g832648, 832648, 69150, 69158},
    {&g832420, 832420, 69166, 69174},
    {&g88073, 88073, 69182, 69190},
    {&g87258, 87258, 69199, 69208},
    {&g830898, 830898, 69217, 69226},
    {&g831198, 831198, 69235, 69244},
    {&g831524, 831524, 69254, 69264},
    {&g831799, 831799, 69273, 69282},
    {&g831199, 831199, 69293, 69304},
    {&g832099, 832099, 69313, 69322},
    {&g86696, 86696, 68490, 68498},
    {&g830177, 830177, 68547, 68555},
    {&g829644, 829644, 68563, 68571},
    {&g90248, 90248, 68586, 68593},
    {&g90253, 90253, 68600, 68607},
    {&g90258, 90258, 68614, 68621},
    {&g634414, 634414, 68629, 0},
    {&g630899, 630899, 68637, 0},
    {&g639270, 639270, 68645, 0},
    {&g832264, 832264, 68654, 68663},
    {&g832639, 832639, 68675, 68687},
    {&g684441, 684441, 68697, 68707},
    {&g834881, 834881, 68716, 68725},
    {&g642219, 642219, 68734, 0},
    {&g830874, 830874, 68744, 68754},
    {&g832649, 832649, 68766, 68778},
    {&g830763, 830763, 68786, 68794},
    {&g637459, 637459, 68803, 68812},
    {&g633785, 633785, 68820, 68828},
    {&g637139, 637139, 68836, 68844},
    {&g637889, 637889, 68852, 68860},
    {&g684085, 684085, 68870, 68880},
    {&g826536, 826536, 68887, 68894},
    {&g831167, 831167, 68902, 68910},
    {&g830852, 830852, 68918, 68926},
    {&g830907, 830907, 68934, 68942},
    {&g830787, 830787, 68949, 68956},
    {&g830782, 830782, 68963, 68970},
    {&g830867, 830867, 68978, 68986},
    {&g830957, 830957, 68994, 69002},
    {&g831052, 831052, 69010, 69018},
    {&g831117, 831117, 69028, 69038},
    {&g830772, 830772, 69047, 69056},
    {&g830667, 830667, 69065, 69074},
};

class GlobalAccessors : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    for (const Accessor& a : kAccessors) saved_.push_back(*a.global);
  }
  void TearDown() override {
    for (size_t k = 0; k < saved_.size(); k++) *kAccessors[k].global = saved_[k];
    CompiledTest::TearDown();
  }
  std::vector<double> saved_;
};

TEST_F(GlobalAccessors, SetterThenGetterGivesTheArgumentOfItsOwnGlobal) {
  for (const Accessor& a : kAccessors) *a.global = 0.0;
  for (const Accessor& a : kAccessors) {
    EXPECT_EQ(Call(a.getter), 0.0) << a.getter;
    if (a.setter == 0 || a.setter == 68428) continue;
    const double x = a.code + 0.25;  // not integral, distinct per global
    EXPECT_EQ(Call(a.setter, {x}), 0.0) << a.setter;
    EXPECT_EQ(*a.global, x) << a.setter;
    EXPECT_EQ(Call(a.getter), x) << a.getter;
  }
  // each setter reached its own global only
  for (const Accessor& a : kAccessors)
    if (a.setter != 0 && a.setter != 68428) EXPECT_EQ(*a.global, a.code + 0.25) << a.code;
}

TEST_F(GlobalAccessors, GetterSeesWhatTheExchangeLoads) {
  AddVarex(834643, VarexStaticBase + 1);
  AddVarex(86707, VarexStaticBase + 2);
  g834643 = 4;
  g86707 = 2.5;
  sVx2VarStrAll(0);
  g834643 = g86707 = 0;
  EXPECT_EQ(Call(68370), 0.0);
  sVx2VarStrAll(1);
  EXPECT_EQ(Call(68370), 4);
  EXPECT_NEAR(Call(68402), 2.5, 1e-3);
}

TEST_F(GlobalAccessors, GuardedSetterKeepsTheCellValueWhileGuarded) {
  SetLit(1553774, 66);
  struct Case {
    double before, arg, after;
  } cases[] = {
      {1435540, 5, 66},       // guarded: the argument is ignored
      {1435540.3, -1, 66},    // the test is on integers
      {0, 5, 5},
      {1435541, 7.5, 7.5},
  };
  for (const Case& c : cases) {
    g86889 = c.before;
    EXPECT_EQ(Call(68428, {c.arg}), 0.0);
    EXPECT_EQ(g86889, c.after) << c.before;
    EXPECT_EQ(Call(68419), c.after);
  }
}

TEST_F(GlobalAccessors, ConstantWordsNameTheirLists) {
  const std::pair<UL, UL> words[] = {{68506, 831723}, {68514, 831848}, {68522, 831973},
                                     {68531, 832123}, {68539, 832248}, {68579, 834933}};
  for (auto [w, list] : words) EXPECT_EQ(Call(w), list) << w;
}

}  // namespace global_accessors_test
