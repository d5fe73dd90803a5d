// The current sequence object: selecting one and going back to it, the
// one-deep stack that a second switch to the default object overwrites,
// recording a step at the largest key plus the step (nothing for the none
// object), and the two globals set from their argument.
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace sequence_objects_test {

class SequenceObjects : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    g86707 = 0;
    SetLit(672190, 555);
    SetLit(677575, 9001);
    SetLit(669260, 31);
    SetLit(665741, 32);
    SetLit(670055, 0);
  }
};

TEST_F(SequenceObjects, SelectingSwitchingAndGoingBack) {
  UL a = Obj(), b = Obj();
  sf38187(a);
  EXPECT_EQ(g86889, a);
  sf38187(670541);
  EXPECT_EQ(g86889, a);  // back to a
  sf38197();
  EXPECT_EQ(R6(g86889), 555);
  sf38187(670541);
  EXPECT_EQ(g86889, a);
  // two switches in a row lose the first object
  sf38187(b);
  sf38197();
  sf38197();
  sf38187(670541);
  EXPECT_EQ(R6(g86889), 555);
}

TEST_F(SequenceObjects, AStepIsRecordedAtTheLargestKeyPlusTheStep) {
  UL seq = Obj(), w = Obj();
  g86889 = seq;
  StandIn largest(38216, 7.0);
  StandIn append(47013, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf38258(2, w, 1, 2, 3); })), 32);
  ASSERT_EQ(append.Calls(), 1u);
  EXPECT_EQ(append.Args(0), (std::vector<double>{(double)seq, 9, (double)w, 1, 2, 3, 0}));
  g86889 = 9001;
  EXPECT_EQ(R6(Checked([&] { return sf38258(2, w, 1, 2, 3); })), 31);
  EXPECT_EQ(append.Calls(), 1u);
}

TEST_F(SequenceObjects, TheTwoGlobalsTakeTheirArgument) {
  EXPECT_EQ(Checked([] { return sf53687(77); }), 77);
  EXPECT_EQ(g86889, 77);
  EXPECT_EQ(Checked([] { return sf53696(78); }), 78);
  EXPECT_EQ(g641599, 78);
}

}  // namespace sequence_objects_test
