// Start-up words: the TLan globals take their starting values, the number
// attributes are declared, the fixed facts are stored and the global list
// rings are emptied or filled.
//
// The words test nothing and can run any number of times: each run sets the
// same globals, empties the same rings, appends every declared code to the
// numeric-attribute ring again (a code declared twice stands there twice) and
// stores the same triples again (raising their put counts). Their steps are
// kept as tables in the order they run; a global that is set twice keeps the
// second value. None of them sets its result, so each answers 0.0.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace startup_words {

// Stores (o, a, v) with v a word code: the value is stored as that code
// unless a is a number attribute, when it becomes a number variable.
inline void StoreCode(UL o, UL a, UL v) {
  to = o;
  ta = a;
  tv = v;
  stv = (double)v;
  oTP();
  stkr0();
}

// ---------------------------------------------------------------------------
// sf18465: 263 globals from literal cells, 4 set to word codes, 41
// number-attribute declarations, one call of sf35213 and 67 rings emptied.

enum StartOp : unsigned char { kSetLit, kSetCode, kDeclNum, kEmpty, kCall, kStore };
struct StartStep {
  StartOp op;
  double* global;  // the global a kSetLit or kSetCode step writes
  UL code;         // the literal cell, word code, attribute or ring
};

const StartStep kStart18465[] = {
    {kSetLit, &g86649, 86657}, {kSetLit, &g86655, 86662}, {kSetLit, &g86672, 86680},
    {kSetLit, &g86678, 86685}, {kSetLit, &g86696, 86698}, {kSetLit, &g86707, 86709},
    {kSetLit, &g86718, 86720}, {kSetLit, &g86728, 86730}, {kSetLit, &g86740, 86742},
    {kSetLit, &g86753, 86762}, {kSetLit, &g86760, 86767}, {kDeclNum, nullptr, 86775},
    {kDeclNum, nullptr, 86780}, {kDeclNum, nullptr, 86785}, {kDeclNum, nullptr, 86791},
    {kDeclNum, nullptr, 86796}, {kDeclNum, nullptr, 86802}, {kDeclNum, nullptr, 86808},
    {kSetLit, &g86864, 86866}, {kSetLit, &g86877, 86879}, {kSetLit, &g86889, 86891},
    {kSetLit, &g86903, 86905}, {kSetLit, &g86916, 86918}, {kSetLit, &g86929, 86931},
    {kSetLit, &g86943, 86945}, {kDeclNum, nullptr, 86956}, {kSetLit, &g86967, 86969},
    {kSetLit, &g86979, 86981}, {kSetLit, &g86991, 86993}, {kCall, nullptr, 35213},
    {kSetLit, &g87005, 87007}, {kSetLit, &g87018, 87020}, {kSetLit, &g87030, 87032},
    {kSetLit, &g87041, 87061}, {kSetLit, &g87047, 87066}, {kSetLit, &g87053, 87071},
    {kSetLit, &g87059, 87076}, {kSetLit, &g87085, 87093}, {kSetLit, &g87091, 87098},
    {kSetLit, &g87111, 87113}, {kSetLit, &g87121, 87123}, {kDeclNum, nullptr, 87132},
    {kDeclNum, nullptr, 87140}, {kDeclNum, nullptr, 87146}, {kDeclNum, nullptr, 87152},
    {kDeclNum, nullptr, 87158}, {kDeclNum, nullptr, 87164}, {kSetLit, &g87171, 87207},
    {kSetLit, &g87178, 87212}, {kSetLit, &g87183, 87217}, {kSetLit, &g87188, 87222},
    {kSetLit, &g87193, 87227}, {kSetLit, &g87198, 87232}, {kSetLit, &g87205, 87237},
    {kSetLit, &g87246, 87248}, {kSetLit, &g87258, 87260}, {kSetLit, &g87269, 87278},
    {kSetLit, &g87276, 87283}, {kSetLit, &g87293, 87325}, {kSetLit, &g87298, 87330},
    {kSetLit, &g87303, 87335}, {kSetLit, &g87308, 87340}, {kSetLit, &g87313, 87345},
    {kSetLit, &g87318, 87350}, {kSetLit, &g87323, 87355}, {kSetLit, &g87363, 87370},
    {kSetLit, &g87368, 87375}, {kSetLit, &g87383, 87385}, {kSetLit, &g87395, 87397},
    {kSetLit, &g87405, 87442}, {kSetLit, &g87410, 87447}, {kSetLit, &g87415, 87452},
    {kSetLit, &g87420, 87457}, {kSetLit, &g87425, 87462}, {kSetLit, &g87430, 87467},
    {kSetLit, &g87435, 87472}, {kSetLit, &g87440, 87477}, {kDeclNum, nullptr, 87486},
    {kSetLit, &g87492, 87494}, {kDeclNum, nullptr, 87502}, {kDeclNum, nullptr, 87508},
    {kDeclNum, nullptr, 87516}, {kSetLit, &g87522, 87524}, {kDeclNum, nullptr, 87532},
    {kDeclNum, nullptr, 87537}, {kSetLit, &g87545, 87584}, {kSetLit, &g87552, 87589},
    {kSetLit, &g87559, 87594}, {kSetLit, &g87564, 87599}, {kSetLit, &g87570, 87604},
    {kSetLit, &g87576, 87609}, {kSetLit, &g87582, 87614}, {kDeclNum, nullptr, 87624},
    {kSetLit, &g87632, 87676}, {kSetLit, &g87638, 87681}, {kSetLit, &g87644, 87686},
    {kSetLit, &g87650, 87691}, {kSetLit, &g87656, 87696}, {kSetLit, &g87662, 87701},
    {kSetLit, &g87668, 87706}, {kSetLit, &g87674, 87711}, {kSetLit, &g87724, 87726},
    {kDeclNum, nullptr, 87734}, {kSetLit, &g87741, 87743}, {kEmpty, nullptr, 87754},
    {kEmpty, nullptr, 87761}, {kSetLit, &g87771, 87773}, {kSetLit, &g87782, 87784},
    {kSetLit, &g87792, 87808}, {kSetLit, &g87800, 87813}, {kSetLit, &g87806, 87818},
    {kEmpty, nullptr, 87827}, {kEmpty, nullptr, 87833}, {kEmpty, nullptr, 87838},
    {kEmpty, nullptr, 87843}, {kSetLit, &g87848, 87855}, {kSetLit, &g87853, 87860},
    {kSetLit, &g87869, 87871}, {kSetLit, &g87880, 87882}, {kDeclNum, nullptr, 87892},
    {kDeclNum, nullptr, 87898}, {kDeclNum, nullptr, 87904}, {kSetLit, &g87910, 87912},
    {kDeclNum, nullptr, 87920}, {kDeclNum, nullptr, 87925}, {kDeclNum, nullptr, 87930},
    {kDeclNum, nullptr, 87935}, {kDeclNum, nullptr, 87942}, {kDeclNum, nullptr, 87948},
    {kSetLit, &g87955, 87957}, {kDeclNum, nullptr, 87969}, {kDeclNum, nullptr, 87976},
    {kEmpty, nullptr, 87983}, {kEmpty, nullptr, 87990}, {kEmpty, nullptr, 87996},
    {kDeclNum, nullptr, 88001}, {kDeclNum, nullptr, 88008}, {kDeclNum, nullptr, 88014},
    {kDeclNum, nullptr, 88021}, {kDeclNum, nullptr, 88026}, {kDeclNum, nullptr, 88031},
    {kSetLit, &g88038, 88040}, {kDeclNum, nullptr, 88049}, {kDeclNum, nullptr, 87948},
    {kSetLit, &g88056, 88058}, {kEmpty, nullptr, 88067}, {kSetLit, &g88073, 88075},
    {kSetLit, &g88084, 88086}, {kSetLit, &g88095, 88097}, {kSetLit, &g88107, 88109},
    {kSetLit, &g88119, 88121}, {kEmpty, nullptr, 88130}, {kEmpty, nullptr, 88136},
    {kEmpty, nullptr, 88142}, {kEmpty, nullptr, 88148}, {kSetLit, &g88160, 88162},
    {kSetLit, &g88172, 88174}, {kSetLit, &g88183, 88185}, {kSetLit, &g88195, 88197},
    {kSetLit, &g88207, 88209}, {kSetLit, &g88218, 88220}, {kSetLit, &g88229, 88231},
    {kSetLit, &g88241, 88243}, {kSetLit, &g88253, 88255}, {kSetLit, &g88265, 88267},
    {kSetLit, &g88277, 88279}, {kSetLit, &g88289, 88291}, {kSetLit, &g88301, 88303},
    {kSetLit, &g88313, 88315}, {kSetLit, &g88325, 88327}, {kSetLit, &g88337, 88339},
    {kSetLit, &g88349, 88351}, {kSetLit, &g88361, 88363}, {kSetLit, &g88372, 88374},
    {kSetLit, &g88383, 88391}, {kSetLit, &g88389, 88396}, {kSetLit, &g88406, 88408},
    {kSetLit, &g88418, 88420}, {kSetLit, &g88430, 88432}, {kSetLit, &g88442, 88444},
    {kSetLit, &g88453, 88455}, {kSetLit, &g88465, 88467}, {kEmpty, nullptr, 88476},
    {kEmpty, nullptr, 88482}, {kEmpty, nullptr, 88488}, {kEmpty, nullptr, 88494},
    {kEmpty, nullptr, 88500}, {kEmpty, nullptr, 88506}, {kSetLit, &g88515, 88517},
    {kSetLit, &g88527, 88529}, {kSetLit, &g88539, 88541}, {kSetLit, &g88551, 88553},
    {kSetLit, &g88563, 88565}, {kSetLit, &g88573, 88575}, {kSetLit, &g88583, 88585},
    {kSetLit, &g88594, 88596}, {kEmpty, nullptr, 88608}, {kSetLit, &g88614, 88616},
    {kSetLit, &g88625, 88627}, {kSetLit, &g88636, 88638}, {kSetLit, &g88647, 88649},
    {kSetLit, &g88658, 88660}, {kSetLit, &g88669, 88671}, {kSetLit, &g88680, 88682},
    {kSetLit, &g88690, 88692}, {kSetLit, &g88702, 88709}, {kSetLit, &g88707, 88714},
    {kSetLit, &g88723, 88725}, {kEmpty, nullptr, 88735}, {kSetLit, &g88741, 88743},
    {kSetLit, &g88752, 88754}, {kEmpty, nullptr, 88765}, {kSetLit, &g88771, 88773},
    {kSetLit, &g88785, 88787}, {kSetLit, &g88797, 88813}, {kSetLit, &g88804, 88818},
    {kSetLit, &g88811, 88823}, {kEmpty, nullptr, 88832}, {kEmpty, nullptr, 88838},
    {kEmpty, nullptr, 88843}, {kEmpty, nullptr, 88849}, {kSetLit, &g88857, 88859},
    {kSetLit, &g88870, 88872}, {kSetLit, &g88883, 88906}, {kSetLit, &g88890, 88911},
    {kSetLit, &g88897, 88916}, {kSetLit, &g88904, 88921}, {kSetLit, &g88929, 88931},
    {kSetLit, &g88940, 88948}, {kSetLit, &g88946, 88953}, {kSetLit, &g88962, 88976},
    {kSetLit, &g88968, 88981}, {kSetLit, &g88974, 88986}, {kSetLit, &g88994, 89006},
    {kSetLit, &g88999, 89011}, {kSetLit, &g89004, 89016}, {kSetLit, &g89029, 89031},
    {kSetLit, &g89040, 89042}, {kEmpty, nullptr, 89055}, {kEmpty, nullptr, 89063},
    {kEmpty, nullptr, 89071}, {kEmpty, nullptr, 89079}, {kSetLit, &g89088, 89090},
    {kSetLit, &g89100, 89102}, {kSetLit, &g89113, 89115}, {kSetLit, &g89125, 89127},
    {kSetLit, &g89140, 89142}, {kSetLit, &g89152, 89160}, {kSetLit, &g89158, 89165},
    {kSetLit, &g89175, 89195}, {kSetLit, &g89181, 89200}, {kSetLit, &g89187, 89205},
    {kSetLit, &g89193, 89210}, {kSetLit, &g89222, 89232}, {kSetLit, &g89230, 89237},
    {kSetLit, &g89250, 89270}, {kSetLit, &g89256, 89275}, {kSetLit, &g89262, 89280},
    {kSetLit, &g89268, 89285}, {kSetLit, &g89297, 89307}, {kSetLit, &g89305, 89312},
    {kSetLit, &g89324, 89334}, {kSetLit, &g89332, 89339}, {kSetLit, &g89351, 89374},
    {kSetLit, &g89358, 89379}, {kSetLit, &g89365, 89384}, {kSetLit, &g89372, 89389},
    {kSetLit, &g89401, 89424}, {kSetLit, &g89408, 89429}, {kSetLit, &g89415, 89434},
    {kSetLit, &g89422, 89439}, {kSetLit, &g89451, 89453}, {kSetLit, &g89462, 89464},
    {kSetLit, &g89474, 89476}, {kSetLit, &g89485, 89487}, {kSetLit, &g89497, 89499},
    {kSetLit, &g89508, 89510}, {kSetLit, &g89520, 89522}, {kEmpty, nullptr, 89534},
    {kEmpty, nullptr, 89544}, {kSetLit, &g89549, 89556}, {kSetLit, &g89554, 89561},
    {kSetLit, &g89572, 89574}, {kSetLit, &g89585, 89587}, {kSetLit, &g89596, 89598},
    {kSetLit, &g89609, 89611}, {kSetLit, &g89621, 89623}, {kEmpty, nullptr, 89633},
    {kEmpty, nullptr, 89643}, {kEmpty, nullptr, 89653}, {kSetLit, &g89660, 89662},
    {kSetLit, &g89671, 89673}, {kSetLit, &g89685, 89720}, {kSetLit, &g89693, 89725},
    {kSetLit, &g89703, 89730}, {kSetLit, &g89711, 89735}, {kSetLit, &g89718, 89740},
    {kSetLit, &g89750, 89752}, {kSetCode, &g89762, 89770}, {kEmpty, nullptr, 89816},
    {kSetLit, &g89823, 89825}, {kSetLit, &g89833, 89835}, {kSetLit, &g89845, 89863},
    {kSetLit, &g89854, 89868}, {kSetLit, &g89861, 89873}, {kEmpty, nullptr, 89883},
    {kEmpty, nullptr, 89888}, {kSetLit, &g89894, 89896}, {kSetLit, &g89906, 89908},
    {kSetLit, &g89917, 89919}, {kEmpty, nullptr, 89928}, {kEmpty, nullptr, 89937},
    {kEmpty, nullptr, 89946}, {kSetLit, &g89955, 89957}, {kSetLit, &g89965, 89967},
    {kEmpty, nullptr, 89977}, {kEmpty, nullptr, 89984}, {kSetLit, &g89991, 89993},
    {kSetLit, &g90003, 90005}, {kSetLit, &g90016, 90018}, {kSetLit, &g90030, 90032},
    {kSetLit, &g90043, 90045}, {kEmpty, nullptr, 90055}, {kSetLit, &g90063, 90065},
    {kEmpty, nullptr, 90075}, {kEmpty, nullptr, 90082}, {kEmpty, nullptr, 90089},
    {kEmpty, nullptr, 90096}, {kEmpty, nullptr, 90103}, {kEmpty, nullptr, 90110},
    {kEmpty, nullptr, 90117}, {kEmpty, nullptr, 90126}, {kEmpty, nullptr, 90134},
    {kEmpty, nullptr, 90141}, {kEmpty, nullptr, 90148}, {kEmpty, nullptr, 90155},
    {kSetLit, &g90161, 90163}, {kSetLit, &g90172, 90174}, {kSetLit, &g90183, 90185},
    {kEmpty, nullptr, 90194}, {kSetLit, &g90264, 90266}, {kSetLit, &g90275, 90277},
    {kSetLit, &g90286, 90288}, {kSetLit, &g90297, 90299}, {kSetLit, &g90309, 90311},
    {kSetLit, &g90321, 90323}, {kSetCode, &g90332, 90337}, {kSetLit, &g90344, 90346},
    {kSetLit, &g90356, 90358}, {kSetLit, &g90368, 90370}, {kSetLit, &g90380, 90382},
    {kSetLit, &g90391, 90393}, {kSetLit, &g90404, 90406}, {kSetLit, &g90418, 90438},
    {kSetLit, &g90427, 90443}, {kSetLit, &g90436, 90448}, {kSetLit, &g90459, 90461},
    {kSetLit, &g90471, 90473}, {kSetLit, &g90482, 90484}, {kSetLit, &g90495, 90497},
    {kSetLit, &g90505, 90507}, {kSetLit, &g90522, 90524}, {kSetLit, &g90553, 90555},
    {kSetLit, &g90606, 90613}, {kSetCode, &g90623, 90631}, {kSetLit, &g90637, 90639},
    {kSetCode, &g90701, 90708}, {kEmpty, nullptr, 90818}, {kEmpty, nullptr, 90825},
    {kEmpty, nullptr, 90832}, {kEmpty, nullptr, 90839}, {kEmpty, nullptr, 90846},
    {kEmpty, nullptr, 90853}, {kEmpty, nullptr, 90859}, {kEmpty, nullptr, 90867},
    {kEmpty, nullptr, 90875},
};
constexpr UL kSteps18465 = sizeof kStart18465 / sizeof kStart18465[0];
// One static per literal cell read, in the order of the steps.
double xs18465[kSteps18465];

// ---------------------------------------------------------------------------
// sf18472: one call of sf35221, 233 number-attribute declarations (231
// codes) and 13 triple stores.

struct DeclStep {
  StartOp op;  // kDeclNum, kStore or kCall
  UL a, b, c;  // the attribute of a declaration, or the triple of a store
};
const DeclStep kStart18472[] = {
    {kCall, 35221, 0, 0}, {kDeclNum, 106373, 0, 0}, {kDeclNum, 106378, 0, 0}, {kDeclNum, 106393, 0, 0},
    {kDeclNum, 106402, 0, 0}, {kDeclNum, 106421, 0, 0}, {kDeclNum, 106436, 0, 0}, {kDeclNum, 106445, 0, 0},
    {kDeclNum, 106454, 0, 0}, {kDeclNum, 106463, 0, 0}, {kDeclNum, 106470, 0, 0}, {kDeclNum, 106477, 0, 0},
    {kDeclNum, 106484, 0, 0}, {kDeclNum, 106491, 0, 0}, {kDeclNum, 106502, 0, 0}, {kDeclNum, 106517, 0, 0},
    {kDeclNum, 106537, 0, 0}, {kDeclNum, 106554, 0, 0}, {kDeclNum, 106576, 0, 0}, {kDeclNum, 106591, 0, 0},
    {kDeclNum, 106598, 0, 0}, {kDeclNum, 106620, 0, 0}, {kDeclNum, 106627, 0, 0}, {kStore, 106646, 106656, 106662},
    {kDeclNum, 106669, 0, 0}, {kDeclNum, 106677, 0, 0}, {kDeclNum, 106705, 0, 0}, {kDeclNum, 106724, 0, 0},
    {kDeclNum, 106734, 0, 0}, {kDeclNum, 106748, 0, 0}, {kDeclNum, 106754, 0, 0}, {kDeclNum, 106760, 0, 0},
    {kDeclNum, 106778, 0, 0}, {kDeclNum, 106800, 0, 0}, {kDeclNum, 106815, 0, 0}, {kDeclNum, 106830, 0, 0},
    {kDeclNum, 106837, 0, 0}, {kDeclNum, 106844, 0, 0}, {kDeclNum, 106858, 0, 0}, {kDeclNum, 106891, 0, 0},
    {kDeclNum, 106901, 0, 0}, {kDeclNum, 106911, 0, 0}, {kDeclNum, 106917, 0, 0}, {kDeclNum, 106924, 0, 0},
    {kDeclNum, 106931, 0, 0}, {kDeclNum, 106966, 0, 0}, {kDeclNum, 106974, 0, 0}, {kDeclNum, 106981, 0, 0},
    {kDeclNum, 106992, 0, 0}, {kDeclNum, 107027, 0, 0}, {kDeclNum, 107044, 0, 0}, {kDeclNum, 107053, 0, 0},
    {kDeclNum, 107070, 0, 0}, {kDeclNum, 107089, 0, 0}, {kDeclNum, 107096, 0, 0}, {kDeclNum, 107103, 0, 0},
    {kDeclNum, 107109, 0, 0}, {kDeclNum, 107120, 0, 0}, {kDeclNum, 107134, 0, 0}, {kDeclNum, 107145, 0, 0},
    {kDeclNum, 107157, 0, 0}, {kDeclNum, 107165, 0, 0}, {kDeclNum, 107175, 0, 0}, {kDeclNum, 107181, 0, 0},
    {kDeclNum, 107187, 0, 0}, {kDeclNum, 107193, 0, 0}, {kDeclNum, 107199, 0, 0}, {kDeclNum, 107208, 0, 0},
    {kDeclNum, 107219, 0, 0}, {kDeclNum, 107235, 0, 0}, {kDeclNum, 107250, 0, 0}, {kDeclNum, 107262, 0, 0},
    {kDeclNum, 107269, 0, 0}, {kDeclNum, 107279, 0, 0}, {kDeclNum, 107293, 0, 0}, {kDeclNum, 107307, 0, 0},
    {kDeclNum, 107323, 0, 0}, {kDeclNum, 107343, 0, 0}, {kDeclNum, 107363, 0, 0}, {kDeclNum, 107379, 0, 0},
    {kDeclNum, 107399, 0, 0}, {kDeclNum, 107419, 0, 0}, {kDeclNum, 107435, 0, 0}, {kDeclNum, 107449, 0, 0},
    {kDeclNum, 107462, 0, 0}, {kDeclNum, 107468, 0, 0}, {kDeclNum, 107473, 0, 0}, {kDeclNum, 107479, 0, 0},
    {kDeclNum, 107484, 0, 0}, {kDeclNum, 107492, 0, 0}, {kDeclNum, 107506, 0, 0}, {kDeclNum, 107520, 0, 0},
    {kDeclNum, 107535, 0, 0}, {kDeclNum, 107544, 0, 0}, {kDeclNum, 107553, 0, 0}, {kDeclNum, 107567, 0, 0},
    {kDeclNum, 107581, 0, 0}, {kDeclNum, 107595, 0, 0}, {kDeclNum, 107604, 0, 0}, {kDeclNum, 107617, 0, 0},
    {kDeclNum, 107626, 0, 0}, {kDeclNum, 107635, 0, 0}, {kDeclNum, 107644, 0, 0}, {kDeclNum, 107653, 0, 0},
    {kDeclNum, 107662, 0, 0}, {kDeclNum, 107677, 0, 0}, {kDeclNum, 107688, 0, 0}, {kDeclNum, 107695, 0, 0},
    {kDeclNum, 107703, 0, 0}, {kDeclNum, 107719, 0, 0}, {kDeclNum, 107731, 0, 0}, {kDeclNum, 107753, 0, 0},
    {kDeclNum, 107765, 0, 0}, {kDeclNum, 107777, 0, 0}, {kDeclNum, 107797, 0, 0}, {kDeclNum, 107808, 0, 0},
    {kDeclNum, 107827, 0, 0}, {kDeclNum, 107838, 0, 0}, {kDeclNum, 107843, 0, 0}, {kDeclNum, 107848, 0, 0},
    {kDeclNum, 107853, 0, 0}, {kDeclNum, 107867, 0, 0}, {kDeclNum, 107881, 0, 0}, {kDeclNum, 107891, 0, 0},
    {kDeclNum, 107907, 0, 0}, {kDeclNum, 107914, 0, 0}, {kDeclNum, 107935, 0, 0}, {kDeclNum, 107951, 0, 0},
    {kDeclNum, 107959, 0, 0}, {kDeclNum, 107983, 0, 0}, {kDeclNum, 107994, 0, 0}, {kDeclNum, 108005, 0, 0},
    {kDeclNum, 108020, 0, 0}, {kDeclNum, 108032, 0, 0}, {kDeclNum, 108051, 0, 0}, {kDeclNum, 108058, 0, 0},
    {kDeclNum, 108085, 0, 0}, {kDeclNum, 108100, 0, 0}, {kDeclNum, 108115, 0, 0}, {kDeclNum, 108128, 0, 0},
    {kDeclNum, 108133, 0, 0}, {kDeclNum, 108139, 0, 0}, {kDeclNum, 108156, 0, 0}, {kDeclNum, 108172, 0, 0},
    {kDeclNum, 108187, 0, 0}, {kDeclNum, 108195, 0, 0}, {kDeclNum, 108203, 0, 0}, {kDeclNum, 108211, 0, 0},
    {kDeclNum, 108217, 0, 0}, {kDeclNum, 108221, 0, 0}, {kDeclNum, 108226, 0, 0}, {kDeclNum, 108252, 0, 0},
    {kDeclNum, 108265, 0, 0}, {kDeclNum, 108270, 0, 0}, {kDeclNum, 108278, 0, 0}, {kDeclNum, 108284, 0, 0},
    {kDeclNum, 108292, 0, 0}, {kDeclNum, 108300, 0, 0}, {kDeclNum, 108304, 0, 0}, {kDeclNum, 108322, 0, 0},
    {kDeclNum, 108328, 0, 0}, {kDeclNum, 108338, 0, 0}, {kDeclNum, 108351, 0, 0}, {kDeclNum, 108357, 0, 0},
    {kDeclNum, 108364, 0, 0}, {kDeclNum, 108377, 0, 0}, {kDeclNum, 108384, 0, 0}, {kDeclNum, 108394, 0, 0},
    {kDeclNum, 108413, 0, 0}, {kDeclNum, 108423, 0, 0}, {kDeclNum, 108434, 0, 0}, {kDeclNum, 108439, 0, 0},
    {kDeclNum, 108444, 0, 0}, {kDeclNum, 108450, 0, 0}, {kDeclNum, 108456, 0, 0}, {kDeclNum, 108462, 0, 0},
    {kDeclNum, 108469, 0, 0}, {kDeclNum, 108477, 0, 0}, {kDeclNum, 108485, 0, 0}, {kDeclNum, 108491, 0, 0},
    {kDeclNum, 108501, 0, 0}, {kDeclNum, 108515, 0, 0}, {kDeclNum, 108520, 0, 0}, {kDeclNum, 108526, 0, 0},
    {kDeclNum, 108531, 0, 0}, {kDeclNum, 108536, 0, 0}, {kDeclNum, 108542, 0, 0}, {kDeclNum, 108547, 0, 0},
    {kDeclNum, 108561, 0, 0}, {kStore, 108574, 108587, 108587}, {kStore, 108596, 108587, 108587}, {kStore, 108615, 108587, 108587},
    {kDeclNum, 108629, 0, 0}, {kDeclNum, 108639, 0, 0}, {kDeclNum, 108645, 0, 0}, {kDeclNum, 108662, 0, 0},
    {kDeclNum, 108675, 0, 0}, {kDeclNum, 108688, 0, 0}, {kDeclNum, 108697, 0, 0}, {kDeclNum, 108707, 0, 0},
    {kDeclNum, 108712, 0, 0}, {kDeclNum, 108721, 0, 0}, {kDeclNum, 108726, 0, 0}, {kDeclNum, 108731, 0, 0},
    {kDeclNum, 108738, 0, 0}, {kDeclNum, 108745, 0, 0}, {kDeclNum, 108759, 0, 0}, {kDeclNum, 108768, 0, 0},
    {kDeclNum, 108774, 0, 0}, {kDeclNum, 108781, 0, 0}, {kDeclNum, 108787, 0, 0}, {kDeclNum, 108792, 0, 0},
    {kDeclNum, 108804, 0, 0}, {kDeclNum, 108810, 0, 0}, {kDeclNum, 108818, 0, 0}, {kDeclNum, 108824, 0, 0},
    {kDeclNum, 108830, 0, 0}, {kDeclNum, 108836, 0, 0}, {kDeclNum, 108842, 0, 0}, {kDeclNum, 108848, 0, 0},
    {kDeclNum, 108854, 0, 0}, {kDeclNum, 108859, 0, 0}, {kDeclNum, 108864, 0, 0}, {kDeclNum, 108871, 0, 0},
    {kDeclNum, 108876, 0, 0}, {kDeclNum, 108881, 0, 0}, {kDeclNum, 108887, 0, 0}, {kDeclNum, 108893, 0, 0},
    {kDeclNum, 108899, 0, 0}, {kDeclNum, 108905, 0, 0}, {kDeclNum, 108911, 0, 0}, {kDeclNum, 108918, 0, 0},
    {kDeclNum, 108925, 0, 0}, {kDeclNum, 106421, 0, 0}, {kStore, 108574, 108587, 108587}, {kStore, 108596, 108587, 108587},
    {kStore, 108615, 108587, 108587}, {kStore, 108930, 108587, 108587}, {kDeclNum, 108936, 0, 0}, {kDeclNum, 94617, 0, 0},
    {kDeclNum, 94652, 0, 0}, {kDeclNum, 108804, 0, 0}, {kStore, 94677, 108, 94702}, {kStore, 94732, 108, 94702},
    {kStore, 94762, 108, 94702}, {kStore, 94792, 108, 94702}, {kStore, 94822, 108, 94702},
};

// ---------------------------------------------------------------------------
// sf18480: 12 globals from literal cells (90768 twice), one store and one
// global set to a word code.

struct LitSet {
  double* global;
  UL cell;
};
const LitSet kFirst18480[] = {
    {&g90762, 97577}, {&g90768, 98481}, {&g90757, 98506}, {&g90768, 98531},
    {&g90773, 98556}, {&g90779, 98581}, {&g90596, 98606},
};
const LitSet kLast18480[] = {
    {&g90214, 98736}, {&g90221, 98761}, {&g90229, 98786}, {&g90237, 98811}, {&g89088, 98836},
};
double xs18480[12];

}  // namespace startup_words

double sf18465() {
  using namespace startup_words;
  VORN_STANDIN(18465);
  UL k = 0;
  for (const StartStep& s : kStart18465)
    if (s.op == kSetLit) xs18465[k++] = oVC(s.code);
  sCSR();
  double r7s = 0.0;
  k = 0;
  for (const StartStep& s : kStart18465) {
    switch (s.op) {
      case kSetLit:
        *s.global = xs18465[k++];
        break;
      case kSetCode:
        *s.global = (double)s.code;
        break;
      case kDeclNum:
        sfDeclNumAtr(s.code);
        break;
      case kEmpty:
        sfClearRing(s.code);
        break;
      case kCall:
        sf35213();
        break;
      default:
        break;
    }
  }
  return Leave(r7s);
}

double sf18472() {
  VORN_ENTER_ANSWER(startup_words, 18472);
  for (const DeclStep& s : kStart18472) {
    switch (s.op) {
      case kDeclNum:
        sfDeclNumAtr(s.a);
        break;
      case kStore:
        StoreCode(s.a, s.b, s.c);
        break;
      case kCall:
        sf35221();
        break;
      default:
        break;
    }
  }
  return Leave(r7s);
}

double sf18480() {
  VORN_ENTER(startup_words, 18480);
  UL k = 0;
  for (const LitSet& s : kFirst18480) xs18480[k++] = oVC(s.cell);
  for (const LitSet& s : kLast18480) xs18480[k++] = oVC(s.cell);
  double r7s = 0.0;
  k = 0;
  for (const LitSet& s : kFirst18480) *s.global = xs18480[k++];
  StoreCode(98656, 98686, 98686);
  g90207 = 98726;
  for (const LitSet& s : kLast18480) *s.global = xs18480[k++];
  return Leave(r7s);
}

// ---------------------------------------------------------------------------
// sf18487: the global list rings from the constant lists (each copy empties
// its target first, an append adds to it), then 7 triple stores and the
// geometry kernel's work list cleared.

namespace startup_words {

struct ListStep {
  bool copy;  // a copy (the target emptied first), else an append
  UL from, into;
};
const ListStep kLists18487[] = {
    {true, 100601, 90795},  {true, 100726, 90801},  {true, 100826, 90806},  {true, 100976, 90880},
    {false, 101051, 90880}, {false, 101086, 90880}, {false, 99087, 90880},  {false, 99162, 90880},
    {false, 99412, 90880},  {false, 99462, 90880},  {false, 99562, 90880},  {false, 99637, 90880},
    {false, 99712, 90880},  {false, 99762, 90880},  {false, 99887, 90880},  {true, 99937, 90880},
    {true, 100112, 90942},  {true, 100162, 90784},  {true, 100237, 90886},  {true, 100362, 90891},
    {true, 100487, 90948},  {true, 100687, 90954},  {true, 100787, 90906},  {false, 100912, 90906},
    {true, 100987, 90918},  {true, 101137, 90930},  {true, 101237, 90912},  {true, 101387, 90924},
    {true, 101612, 90936},
};
const UL kValues18487[] = {99676, 99826, 100001, 100126, 100251, 100386};

}  // namespace startup_words

double sf18487() {
  VORN_ENTER_ANSWER(startup_words, 18487);
  for (const ListStep& s : kLists18487) {
    if (s.copy)
      sfCpyAry(s.from, s.into);
    else
      sfApA(s.from, s.into);
  }
  for (UL v : kValues18487) StoreCode(99401, 99551, v);
  StoreCode(100551, 108587, 108587);
  sPVb457();
  return Leave(r7s);
}
