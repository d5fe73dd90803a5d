// The switch word: the switches of its table take their cells' values before
// the robot model is built, the five mode globals after it; the model is
// built with the word's two cells; a switch not in its table keeps its value.
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace switch_word_test {

class SwitchWord : public RecordSection {};

TEST_F(SwitchWord, SwitchesBeforeTheModelModesAfterIt) {
  const UL before[] = {634547, 641518, 642143, 636238, 638238, 640863, 640613, 638988, 638488,
                       637988, 637488, 614348, 640073, 634447, 642573, 638918, 642043, 637763,
                       640888, 636608, 639733, 639798, 614274, 638643, 634577};
  const UL after[] = {639418, 642543, 638263, 641388, 637108};
  double v = 10;
  for (UL c : before) SetLit(c, v++);
  for (UL c : after) SetLit(c, v++);
  SetLit(640573, 91);
  SetLit(636293, 92);
  g86707 = 5;
  g88771 = g636069 = -1;
  std::vector<double> atBuild;
  StandIn model(24901, [&](const std::vector<double>&) {
    atBuild = {g88707, g87492, g88453, g87910, g88771, g636069};
    return 0.0;
  });
  EXPECT_EQ(Checked([] { return sf34305(); }), 0);
  ASSERT_EQ(model.Calls(), 1u);
  EXPECT_EQ(R6(model.Args(0)), (std::vector<double>{91, 92}));
  // the table read column by column: 88707 first, 87492 last; 88453 ninth
  EXPECT_EQ(R6(atBuild), (std::vector<double>{10, 34, 18, 32, -1, -1}));
  EXPECT_EQ(R6(g88771), 35);
  EXPECT_EQ(R6(g636069), 38);
  EXPECT_EQ(R6(g86740), 39);
  EXPECT_EQ(g86707, 5);
}

}  // namespace switch_word_test
