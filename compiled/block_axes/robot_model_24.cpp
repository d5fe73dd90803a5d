// A robot model of 24 parts: its part records, the blocks built from them,
// one further block, and the robot-build glue.
//
// Each part record holds its kind, the three dimensions of its primitive, the
// points of its local axis frames (nine numbers a frame), the lower axis on
// its parent's block and the links to the parts that hang on it (104685, in
// the order the builder numbers them). Every number comes from a literal
// cell. The frame numbers of the parts that the sources give no cells for lie
// in the registry's block of single constants from literal_cells::FixedCell(100)
// on, part after part in store
// order, as many cells as the part has numbers.
//
// Nothing of an earlier run is deleted: the records of a second run get a
// second run of numbers after the first, while kinds, links and marks, which
// are value codes, are only stamped again.
#include <vector>

#include "compiled/block_axes/block_axes.h"
#include "compiled/literal_cells.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace robot_model_24 {

using namespace library;

constexpr double kModelMark = 354633, kMarked = 354767, kModelList = 233456;
constexpr double kGlueRing = 90134;
constexpr double kBalloonCount = 106517, kBalloons = 106537, kBalloonLinks = 106554;
constexpr UL kPalm = 450888;
constexpr UL kOwnFrameCells = literal_cells::FixedCell(100);

constexpr UL kFrames336325[27] = {477969, 478094, 478219, 478344, 479193, 479218, 479243, 479268, 479293,
                                  479318, 479343, 479368, 479393, 479418, 479443, 479468, 479493, 479518,
                                  479543, 479568, 479593, 479618, 479643, 479668, 479693, 479718, 479743};
constexpr UL kFrames357021a[36] = {481766, 481771, 481776, 481781, 481806, 481811, 481816, 481821, 481826,
                                   481831, 481838, 481847, 481853, 481858, 481876, 481881, 481887, 481893,
                                   481900, 481905, 481912, 481917, 481924, 481929, 481936, 481941, 481950,
                                   481974, 481979, 481985, 481990, 481995, 481999, 482004, 482006, 482018};
constexpr UL kFrames357021b[36] = {482048, 482055, 482060, 482067, 482072, 482077, 482091, 482096, 482102,
                                   482108, 482113, 482120, 482125, 482132, 482137, 482146, 482151, 482165,
                                   482195, 482209, 482218, 482245, 482252, 482261, 482271, 482276, 482281,
                                   482286, 482334, 482344, 482349, 482358, 482390, 482404, 482409, 482432};
constexpr UL kFrames401370[18] = {478201, 478326, 476251, 473290, 476723, 475772, 474821, 471466, 475293,
                                  474342, 471046, 476516, 471291, 473557, 476037, 475086, 473474, 475558};
constexpr UL kFrames400291[9] = {482806, 482776, 482799, 482769, 482780, 482766, 482747, 482750, 482716};

// The balloon numbers of part 401370: six groups of five, alternating
// between the balloon list and the balloon link list.
constexpr UL kBalloonGroups[6][5] = {{477710, 477835, 477960, 478085, 478210}, {478335, 476476, 473222, 472557, 475997},
                                     {475046, 473274, 475518, 474567, 470809}, {476741, 473239, 473320, 476262, 475311},
                                     {474360, 475783, 474832, 471741, 471076}, {471746, 472885, 474669, 475294, 475919}};

struct Link {
  UL parent, child;
};
struct PartRecord {
  UL part, kind;
  UL dims[3];
  UL frameCount;
  const UL* frameCells;  // nullptr: cells of the group's own block
  UL lowerAxis;          // 0 on the root
  std::vector<Link> linksBefore;
};

// The 24 records in store order, each with the links stored just before it.
inline const std::vector<PartRecord>& Records() {
  static const std::vector<PartRecord> r = {
      {357021, kBox, {481746, 481751, 481756}, 36, nullptr, 482437, {{401370, 357021}}},
      {407376, kBox, {482444, 482449, 482454}, 18, nullptr, 482621, {{357021, 407376}}},
      {409186, kBox, {482626, 482631, 482635}, 18, nullptr, 482830, {{407376, 409186}}},
      {400291, kPalm, {482835, 482798, 482813}, 9, kFrames400291, 482720, {{409186, 400291}}},
      {406938, kBox, {482724, 482696, 482704}, 18, nullptr, 482420, {{357021, 406938}}},
      {407540, kBox, {482419, 482441, 482427}, 18, nullptr, 482295, {{406938, 407540}}},
      {400316, kPalm, {482269, 482265, 482248}, 9, nullptr, 482173, {{407540, 400316}}},
      {311469, kBox, {482172, 482164, 482159}, 18, nullptr, 481843, {{357021, 311469}}},
      {411598, kBox, {481797, 481798, 481795}, 18, nullptr, 474534, {{311469, 411598}}},
      {402663, kPalm, {475159, 475784, 476409}, 9, nullptr, 475547, {{411598, 402663}}},
      {356726, kPalm, {474596, 471703, 475068}, 18, nullptr, 477701, {{402367, 356726}}},
      {401370, kPalm, {477826, 477951, 478076}, 18, kFrames401370, 474607, {{356726, 401370}}},
      {336325, kBox, {476544, 477719, 477844}, 27, kFrames336325, 0, {}},
      {406638, kBox, {479788, 479813, 479838}, 27, nullptr, 480538, {{336325, 406638}, {336325, 479778}}},
      {402367, kBox, {480563, 480588, 480613}, 18, nullptr, 481088, {{406638, 402367}}},
      {479778, kBox, {481113, 481138, 481163}, 27, nullptr, 475941, {}},
      {474538, kBox, {474212, 470727, 476386}, 18, nullptr, 475123, {{479778, 474538}, {479778, 471876}}},
      {471876, kBox, {474172, 472658, 476346}, 18, nullptr, 476179, {}},
      {477696, kBox, {477746, 477871, 477996}, 18, nullptr, 476683, {{474538, 477696}}},
      {473407, kBox, {474156, 472258, 473121}, 18, nullptr, 475067, {{471876, 473407}}},
      {434664, kBox, {473379, 471258, 474588}, 18, nullptr, 478239, {{477696, 434664}}},
      {479182, kBox, {479192, 479217, 479242}, 18, nullptr, 479717, {{473407, 479182}}},
      {434312, kBox, {479742, 479767, 479792}, 9, nullptr, 480042, {{434664, 434312}}},
      {480077, kBox, {480087, 480112, 480137}, 9, nullptr, 480387, {{479182, 480077}}},
  };
  return r;
}

// The parts that carry the mark, in the order they receive it.
constexpr UL kMarkedParts[9] = {311469, 411598, 402663, 407376, 409186, 400291, 406938, 407540, 400316};

inline void StoreLit(double o, double a, UL cell) { Store(o, a, oVC(cell)); }

// The further attributes of part 401370, after its lower axis.
inline void StoreBalloonData(double part) {
  Store(part, 476156, 473358);
  StoreLit(part, 473419, 474374);
  StoreLit(part, 475624, 475874);
  StoreLit(part, kBalloonCount, 476499);
  for (int g = 0; g < 6; g++)
    for (UL c : kBalloonGroups[g]) StoreLit(part, g % 2 == 0 ? kBalloons : kBalloonLinks, c);
}

}  // namespace robot_model_24

double sf24937(double v1, double v2) {
  VORN_ENTER(robot_model_24, 24937, v1, v2);
  const double faces = oVC(481736), blocks = oVC(481741), level = oVC(481761);
  const double d1 = oVC(480412), d2 = oVC(480437), d3 = oVC(480462), p4 = oVC(480487), p5 = oVC(480512);
  const double kind = oVC(480537), turn = oVC(480562), mx = oVC(480587), my = oVC(480612), mz = oVC(480637);
  const double save = oVC(480662), group = oVC(480687), noList = oVC(480712), step = oVC(10289);
  sfResetEngState();
  sfSetFaceCount(faces);
  sfSetBlkCount(blocks);
  const bool firstSet = (AtLevel(level));
  UL own = kOwnFrameCells;
  for (const PartRecord& r : Records()) {
    for (const Link& l : r.linksBefore) Store(l.parent, kLink, l.child);
    const double p = r.part;
    Store(p, kPartKind, r.kind);
    for (UL c : r.dims) StoreLit(p, kDims, c);
    const UL* cells = r.frameCells;
    if (r.part == 357021) cells = firstSet ? kFrames357021a : kFrames357021b;
    for (UL k = 0; k < r.frameCount; k++) StoreLit(p, kFrames, cells != nullptr ? cells[k] : own++);
    if (r.lowerAxis != 0) StoreLit(p, kLowerAxis, r.lowerAxis);
    if (r.part == 401370) StoreBalloonData(p);
  }
  sf24199(kHand, v2);
  double n = sfBlkCount();
  sfSetEngParm(d1, d2, d3, p4, p5);
  sfDefPrim(kind, n);
  sfSetMoveParm(turn, mx, my, mz);
  sfRbMoveBlock2(n, save);
  sfSetBlkFaceVal(n, group);
  Store(kFurther, kBlockNumber, n);
  if (sfNeInt(v1, noList), oifret == 1) Store(v1, kModelList, kFurther);
  sfSetBlkCount(sfplus(n, step));
  sfClearFaceFlags();
  sfSetFaceCount(sfFaceCount());
  sfCopyFaceVals();
  sfResetFaceVals();
  for (UL p : kMarkedParts) Store(p, kModelMark, kMarked);
  sfClearRing(kGlueRing);
  sf27527(kHand, kPlaceholder, kGlueRing);
  return Leave(0.0);
}
