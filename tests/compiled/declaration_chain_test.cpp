// The declaration chain: entering it at a word runs that word and every word
// after it, the far end first; each global takes its cell's value, the two
// word globals their fixed words, the point globals new points from their
// three cells; rings are emptied and kind triples stored; running it again
// leaves nothing behind but the new points and the declarations.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace declaration_chain_test {

// Every literal cell the chain reads.
constexpr UL kCells[] = {
    638785, 643373, 634515, 638510, 643484, 640490, 635929, 635924, 635664, 635444, 638585, 638280, 633735,
    636599, 635994, 642149, 642774, 637119, 637749, 638374, 641499, 642933, 639599, 641849, 622623, 634374,
    689979, 690279, 692079, 692829, 692490, 692615, 692740, 692865, 690153, 690178, 690203, 690228, 690353,
    690458, 690523, 690548, 690573, 690598, 690643, 690688, 690953, 691038, 691063, 691088, 691193, 691258,
    691303, 691143, 691123, 691103, 690348, 690283, 693448, 689310, 689400, 693632, 693691, 693724, 693812,
    693854, 693753, 693716, 693473, 693382, 693497, 693640, 693704, 693846, 693375, 693400, 693437, 693703,
    693787, 693836, 689430, 689455, 689480, 689605, 689630, 689655, 689680, 689735, 689790, 689845, 693054,
    693073, 693093, 693135, 693159, 693179, 693217, 693265, 685712, 681608, 686652, 686947, 684881, 684006,
    686572, 685822, 683961, 684925, 684732, 684170, 688430, 686857, 685865, 688068, 682197, 686952, 686968,
    687963, 684717, 686835, 684337, 684158, 683967, 682699, 686901, 686710, 688237, 685028, 684837, 687881,
    685396, 688281, 686455, 688175, 684836, 686622, 686431, 686240, 688143, 684558, 684367, 684176, 683985,
    687692, 688317, 685862, 688876, 688731, 684656, 687913, 683481, 685335, 685528, 685621, 685771, 684865,
    685058, 683860, 685781, 688263, 686217, 687833, 687958, 688083, 688208, 688333, 686324, 686949, 684251,
    685751, 683935, 685310, 687932, 688182, 684128, 684753, 685378, 685380, 689089, 684980, 688218, 684933,
    684742, 684551, 684360, 687767, 685994, 685803, 685612, 686283, 686092, 685901, 685710, 688037, 684028,
    683456, 688161, 684030, 687816, 687986, 686571, 684487, 684182, 684695, 681509, 686170, 688464, 684258,
    684883, 685508, 686133, 686758, 684067, 684692, 685317, 685942, 643031, 643108, 639005, 634460, 635565,
    635260, 643312, 643437, 633779, 634404, 635029, 643344, 643378, 637065, 634834, 640980, 642984, 631999,
    634004, 634629, 639430, 643696, 640815, 624548, 616923, 640230, 639295, 635380, 635630, 643181, 643292,
    637865, 631704, 630179, 640730, 639795, 635880, 635345, 635040, 643395, 638210, 633639, 634264, 634889,
    638740, 616673, 639590, 639285, 634740, 619523, 643583, 637605, 636670, 622923, 639840, 641554, 641804,
    642054, 642529, 614433, 616498, 623998, 630344, 633884, 637589, 619873, 634599, 639864, 640619, 642569,
    618748, 641050, 634945, 636914, 637539, 637134, 640919, 641544, 642469, 616248, 636230, 638439, 639064,
    639689, 640314, 640939, 641564, 642189, 630628, 624873, 642169, 642794, 624373, 638139, 638764, 639389,
    640014, 640639, 641264, 641889, 642514, 617373, 639784, 621973, 623098, 625223, 629964, 630289, 630589,
    631114, 633402, 633462, 633617, 633692, 633772, 633912, 634072, 633982, 633557, 631464, 636303, 636578,
    637353, 638328, 638453, 638578};
// Every ring the chain empties.
constexpr UL kRings[] = {
    636409, 640450, 634769, 634744, 634269, 634319, 618798, 636280, 635730, 638790, 638240, 689208, 689963,
    693482, 693593, 693678, 685531, 681983, 687966, 685872, 686560, 633584, 642329, 634097, 638803};

class DeclarationChain : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    for (UL r : kRings) Words({r});
    Words({108, 94702, 619922, 635299, 640995, 643353, 643526, 640724, 86808, 640784, 641084, 336325, 388760});
    double v = 100;
    for (UL c : kCells) SetLit(c, v++);
    SetLit(637324, 77);
    tail_ = std::make_unique<StandIn>(53061, [this](const std::vector<double>&) {
      // the far end runs before any word of the chain has done its work
      tailSaw_ = {g634094, g639734, g619973, g687707};
      return 0.0;
    });
  }
  void TearDown() override {
    tail_.reset();
    RecordSection::TearDown();
  }
  static long PointCells() {
    const UL before = LiveCells();
    const double p = sfNewPoi(1, 2, 3);
    const long n = (long)(LiveCells() - before);
    sfDelPoi(p);
    return n;
  }
  std::vector<double> tailSaw_;
  std::unique_ptr<StandIn> tail_;
};

TEST_F(DeclarationChain, TheHeadRunsTheWholeChainFarEndFirst) {
  g634094 = g639734 = g619973 = g687707 = g637459 = -1;
  g685462 = g633905 = -1;
  Put(640450, 2, 3);  // a ring of the head with something in it
  EXPECT_EQ(sf37878(), 0);
  EXPECT_EQ(tail_->Calls(), 1u);
  EXPECT_EQ(tailSaw_, (std::vector<double>{-1, -1, -1, -1}));
  EXPECT_EQ(g634094, oVC(638785));  // the head
  EXPECT_EQ(g639734, oVC(639784));  // sf52632
  EXPECT_EQ(g619973, oVC(621973));  // sf52663
  EXPECT_EQ(g685462, oVC(685712));  // sf56691
  EXPECT_EQ(g633905, oVC(643031));  // sf49600
  EXPECT_EQ(g687707, 336325);
  EXPECT_EQ(g637459, 388760);
  EXPECT_EQ(sfPoiX(g640260), oVC(640815));
  EXPECT_EQ(sfPoiY(g640260), oVC(624548));
  EXPECT_EQ(sfPoiZ(g640260), oVC(616923));
  EXPECT_EQ(sfPoiZ(g690943), oVC(690283));  // the last point of sf53794
  EXPECT_TRUE(ValuesOf(640450, 2).empty());
  EXPECT_EQ(ValuesOf(619922, 108), std::vector<UL>{94702});
  EXPECT_EQ(ValuesOf(641084, 108), std::vector<UL>{94702});
  // Running it again leaves only the new points of its 40 point globals and
  // the 78 number attributes declared once more (a declaration appends its
  // code to the ring of number attributes every time).
  EXPECT_EQ(Checked([] { return sf37878(); }, 40 * PointCells() + 78), 0);
  EXPECT_EQ(ValuesOf(619922, 108), std::vector<UL>{94702});
}

TEST_F(DeclarationChain, EnteringInTheMiddleLeavesTheWordsBeforeItAlone) {
  g634094 = g640899 = g689929 = g690233 = g693460 = g693052 = -1;
  g685462 = g633905 = g641504 = g623123 = g639734 = g619973 = -1;
  EXPECT_EQ(R6(sf56691()), 0);
  for (double g : {g634094, g640899, g689929, g690233, g693460, g693052}) EXPECT_EQ(g, -1);
  EXPECT_EQ(g685462, oVC(685712));
  EXPECT_EQ(g633905, oVC(643031));
  EXPECT_EQ(g641504, oVC(641554));
  EXPECT_EQ(g623123, oVC(633884));
  EXPECT_EQ(g639734, oVC(639784));
  EXPECT_EQ(g619973, oVC(621973));
  EXPECT_EQ(tail_->Calls(), 1u);
  // the second word answers its cell
  EXPECT_EQ(sf47122(), 77);
  EXPECT_EQ(g640899, oVC(642149));
}

}  // namespace declaration_chain_test
