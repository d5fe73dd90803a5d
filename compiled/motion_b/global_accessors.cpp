// Named access to TLan globals: a getter and, for most, a setter per
// global, the guarded setter of global 86889 and the constant words that
// name the working list, its four save slots and the request queue.
//
// The getters and setters read and write the same statics that other
// compiled words use directly and that the variable exchange copies to and
// from the store. A setter has no result of its own: it gives 0.0.
#include "compiled/motion_b/motion_b.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace motion_b_globals {

using namespace library;

inline double GetGlobal(const double& g) {
  sCSR();
  return Leave(g);
}

inline double SetGlobal(double& g, double v) {
  sCSR();
  g = v;
  return Leave(0.0);
}

}  // namespace motion_b_globals

double sf68291() {
  VORN_STANDIN(68291);
  using namespace motion_b_globals;
  return GetGlobal(g831938);
}

double sf68302(double v1) {
  VORN_STANDIN(68302, v1);
  using namespace motion_b_globals;
  return SetGlobal(g831938, v1);
}

double sf68314() {
  VORN_STANDIN(68314);
  using namespace motion_b_globals;
  return GetGlobal(g86864);
}

double sf68326(double v1) {
  VORN_STANDIN(68326, v1);
  using namespace motion_b_globals;
  return SetGlobal(g86864, v1);
}

double sf68335() {
  VORN_STANDIN(68335);
  using namespace motion_b_globals;
  return GetGlobal(g832652);
}

double sf68344(double v1) {
  VORN_STANDIN(68344, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832652, v1);
}

double sf68353() {
  VORN_STANDIN(68353);
  using namespace motion_b_globals;
  return GetGlobal(g832720);
}

double sf68362(double v1) {
  VORN_STANDIN(68362, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832720, v1);
}

double sf68370() {
  VORN_STANDIN(68370);
  using namespace motion_b_globals;
  return GetGlobal(g834643);
}

double sf68378(double v1) {
  VORN_STANDIN(68378, v1);
  using namespace motion_b_globals;
  return SetGlobal(g834643, v1);
}

double sf68386() {
  VORN_STANDIN(68386);
  using namespace motion_b_globals;
  return GetGlobal(g832390);
}

double sf68394(double v1) {
  VORN_STANDIN(68394, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832390, v1);
}

double sf68402() {
  VORN_STANDIN(68402);
  using namespace motion_b_globals;
  return GetGlobal(g86707);
}

double sf68410(double v1) {
  VORN_STANDIN(68410, v1);
  using namespace motion_b_globals;
  return SetGlobal(g86707, v1);
}

double sf68419() {
  VORN_STANDIN(68419);
  using namespace motion_b_globals;
  return GetGlobal(g86889);
}

double sf68437() {
  VORN_STANDIN(68437);
  using namespace motion_b_globals;
  return GetGlobal(g835054);
}

double sf68446(double v1) {
  VORN_STANDIN(68446, v1);
  using namespace motion_b_globals;
  return SetGlobal(g835054, v1);
}

double sf68456() {
  VORN_STANDIN(68456);
  using namespace motion_b_globals;
  return GetGlobal(g688059);
}

double sf68466(double v1) {
  VORN_STANDIN(68466, v1);
  using namespace motion_b_globals;
  return SetGlobal(g688059, v1);
}

double sf68474() {
  VORN_STANDIN(68474);
  using namespace motion_b_globals;
  return GetGlobal(g87910);
}

double sf68482(double v1) {
  VORN_STANDIN(68482, v1);
  using namespace motion_b_globals;
  return SetGlobal(g87910, v1);
}

double sf69082() {
  VORN_STANDIN(69082);
  using namespace motion_b_globals;
  return GetGlobal(g693618);
}

double sf69090(double v1) {
  VORN_STANDIN(69090, v1);
  using namespace motion_b_globals;
  return SetGlobal(g693618, v1);
}

double sf69099() {
  VORN_STANDIN(69099);
  using namespace motion_b_globals;
  return GetGlobal(g834138);
}

double sf69108(double v1) {
  VORN_STANDIN(69108, v1);
  using namespace motion_b_globals;
  return SetGlobal(g834138, v1);
}

double sf69117() {
  VORN_STANDIN(69117);
  using namespace motion_b_globals;
  return GetGlobal(g833988);
}

double sf69126(double v1) {
  VORN_STANDIN(69126, v1);
  using namespace motion_b_globals;
  return SetGlobal(g833988, v1);
}

double sf69134() {
  VORN_STANDIN(69134);
  using namespace motion_b_globals;
  return GetGlobal(g832373);
}

double sf69142(double v1) {
  VORN_STANDIN(69142, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832373, v1);
}

double sf69150() {
  VORN_STANDIN(69150);
  using namespace motion_b_globals;
  return GetGlobal(g832648);
}

double sf69158(double v1) {
  VORN_STANDIN(69158, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832648, v1);
}

double sf69166() {
  VORN_STANDIN(69166);
  using namespace motion_b_globals;
  return GetGlobal(g832420);
}

double sf69174(double v1) {
  VORN_STANDIN(69174, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832420, v1);
}

double sf69182() {
  VORN_STANDIN(69182);
  using namespace motion_b_globals;
  return GetGlobal(g88073);
}

double sf69190(double v1) {
  VORN_STANDIN(69190, v1);
  using namespace motion_b_globals;
  return SetGlobal(g88073, v1);
}

double sf69199() {
  VORN_STANDIN(69199);
  using namespace motion_b_globals;
  return GetGlobal(g87258);
}

double sf69208(double v1) {
  VORN_STANDIN(69208, v1);
  using namespace motion_b_globals;
  return SetGlobal(g87258, v1);
}

double sf69217() {
  VORN_STANDIN(69217);
  using namespace motion_b_globals;
  return GetGlobal(g830898);
}

double sf69226(double v1) {
  VORN_STANDIN(69226, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830898, v1);
}

double sf69235() {
  VORN_STANDIN(69235);
  using namespace motion_b_globals;
  return GetGlobal(g831198);
}

double sf69244(double v1) {
  VORN_STANDIN(69244, v1);
  using namespace motion_b_globals;
  return SetGlobal(g831198, v1);
}

double sf69254() {
  VORN_STANDIN(69254);
  using namespace motion_b_globals;
  return GetGlobal(g831524);
}

double sf69264(double v1) {
  VORN_STANDIN(69264, v1);
  using namespace motion_b_globals;
  return SetGlobal(g831524, v1);
}

double sf69273() {
  VORN_STANDIN(69273);
  using namespace motion_b_globals;
  return GetGlobal(g831799);
}

double sf69282(double v1) {
  VORN_STANDIN(69282, v1);
  using namespace motion_b_globals;
  return SetGlobal(g831799, v1);
}

double sf69293() {
  VORN_STANDIN(69293);
  using namespace motion_b_globals;
  return GetGlobal(g831199);
}

double sf69304(double v1) {
  VORN_STANDIN(69304, v1);
  using namespace motion_b_globals;
  return SetGlobal(g831199, v1);
}

double sf69313() {
  VORN_STANDIN(69313);
  using namespace motion_b_globals;
  return GetGlobal(g832099);
}

double sf69322(double v1) {
  VORN_STANDIN(69322, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832099, v1);
}

double sf68490() {
  VORN_STANDIN(68490);
  using namespace motion_b_globals;
  return GetGlobal(g86696);
}

double sf68498(double v1) {
  VORN_STANDIN(68498, v1);
  using namespace motion_b_globals;
  return SetGlobal(g86696, v1);
}

double sf68547() {
  VORN_STANDIN(68547);
  using namespace motion_b_globals;
  return GetGlobal(g830177);
}

double sf68555(double v1) {
  VORN_STANDIN(68555, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830177, v1);
}

double sf68563() {
  VORN_STANDIN(68563);
  using namespace motion_b_globals;
  return GetGlobal(g829644);
}

double sf68571(double v1) {
  VORN_STANDIN(68571, v1);
  using namespace motion_b_globals;
  return SetGlobal(g829644, v1);
}

double sf68586() {
  VORN_STANDIN(68586);
  using namespace motion_b_globals;
  return GetGlobal(g90248);
}

double sf68593(double v1) {
  VORN_STANDIN(68593, v1);
  using namespace motion_b_globals;
  return SetGlobal(g90248, v1);
}

double sf68600() {
  VORN_STANDIN(68600);
  using namespace motion_b_globals;
  return GetGlobal(g90253);
}

double sf68607(double v1) {
  VORN_STANDIN(68607, v1);
  using namespace motion_b_globals;
  return SetGlobal(g90253, v1);
}

double sf68614() {
  VORN_STANDIN(68614);
  using namespace motion_b_globals;
  return GetGlobal(g90258);
}

double sf68621(double v1) {
  VORN_STANDIN(68621, v1);
  using namespace motion_b_globals;
  return SetGlobal(g90258, v1);
}

double sf68629() {
  VORN_STANDIN(68629);
  using namespace motion_b_globals;
  return GetGlobal(g634414);
}

double sf68637() {
  VORN_STANDIN(68637);
  using namespace motion_b_globals;
  return GetGlobal(g630899);
}

double sf68645() {
  VORN_STANDIN(68645);
  using namespace motion_b_globals;
  return GetGlobal(g639270);
}

double sf68654() {
  VORN_STANDIN(68654);
  using namespace motion_b_globals;
  return GetGlobal(g832264);
}

double sf68663(double v1) {
  VORN_STANDIN(68663, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832264, v1);
}

double sf68675() {
  VORN_STANDIN(68675);
  using namespace motion_b_globals;
  return GetGlobal(g832639);
}

double sf68687(double v1) {
  VORN_STANDIN(68687, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832639, v1);
}

double sf68697() {
  VORN_STANDIN(68697);
  using namespace motion_b_globals;
  return GetGlobal(g684441);
}

double sf68707(double v1) {
  VORN_STANDIN(68707, v1);
  using namespace motion_b_globals;
  return SetGlobal(g684441, v1);
}

double sf68716() {
  VORN_STANDIN(68716);
  using namespace motion_b_globals;
  return GetGlobal(g834881);
}

double sf68725(double v1) {
  VORN_STANDIN(68725, v1);
  using namespace motion_b_globals;
  return SetGlobal(g834881, v1);
}

double sf68734() {
  VORN_STANDIN(68734);
  using namespace motion_b_globals;
  return GetGlobal(g642219);
}

double sf68744() {
  VORN_STANDIN(68744);
  using namespace motion_b_globals;
  return GetGlobal(g830874);
}

double sf68754(double v1) {
  VORN_STANDIN(68754, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830874, v1);
}

double sf68766() {
  VORN_STANDIN(68766);
  using namespace motion_b_globals;
  return GetGlobal(g832649);
}

double sf68778(double v1) {
  VORN_STANDIN(68778, v1);
  using namespace motion_b_globals;
  return SetGlobal(g832649, v1);
}

double sf68786() {
  VORN_STANDIN(68786);
  using namespace motion_b_globals;
  return GetGlobal(g830763);
}

double sf68794(double v1) {
  VORN_STANDIN(68794, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830763, v1);
}

double sf68803() {
  VORN_STANDIN(68803);
  using namespace motion_b_globals;
  return GetGlobal(g637459);
}

double sf68812(double v1) {
  VORN_STANDIN(68812, v1);
  using namespace motion_b_globals;
  return SetGlobal(g637459, v1);
}

double sf68820() {
  VORN_STANDIN(68820);
  using namespace motion_b_globals;
  return GetGlobal(g633785);
}

double sf68828(double v1) {
  VORN_STANDIN(68828, v1);
  using namespace motion_b_globals;
  return SetGlobal(g633785, v1);
}

double sf68836() {
  VORN_STANDIN(68836);
  using namespace motion_b_globals;
  return GetGlobal(g637139);
}

double sf68844(double v1) {
  VORN_STANDIN(68844, v1);
  using namespace motion_b_globals;
  return SetGlobal(g637139, v1);
}

double sf68852() {
  VORN_STANDIN(68852);
  using namespace motion_b_globals;
  return GetGlobal(g637889);
}

double sf68860(double v1) {
  VORN_STANDIN(68860, v1);
  using namespace motion_b_globals;
  return SetGlobal(g637889, v1);
}

double sf68870() {
  VORN_STANDIN(68870);
  using namespace motion_b_globals;
  return GetGlobal(g684085);
}

double sf68880(double v1) {
  VORN_STANDIN(68880, v1);
  using namespace motion_b_globals;
  return SetGlobal(g684085, v1);
}

double sf68887() {
  VORN_STANDIN(68887);
  using namespace motion_b_globals;
  return GetGlobal(g826536);
}

double sf68894(double v1) {
  VORN_STANDIN(68894, v1);
  using namespace motion_b_globals;
  return SetGlobal(g826536, v1);
}

double sf68902() {
  VORN_STANDIN(68902);
  using namespace motion_b_globals;
  return GetGlobal(g831167);
}

double sf68910(double v1) {
  VORN_STANDIN(68910, v1);
  using namespace motion_b_globals;
  return SetGlobal(g831167, v1);
}

double sf68918() {
  VORN_STANDIN(68918);
  using namespace motion_b_globals;
  return GetGlobal(g830852);
}

double sf68926(double v1) {
  VORN_STANDIN(68926, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830852, v1);
}

double sf68934() {
  VORN_STANDIN(68934);
  using namespace motion_b_globals;
  return GetGlobal(g830907);
}

double sf68942(double v1) {
  VORN_STANDIN(68942, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830907, v1);
}

double sf68949() {
  VORN_STANDIN(68949);
  using namespace motion_b_globals;
  return GetGlobal(g830787);
}

double sf68956(double v1) {
  VORN_STANDIN(68956, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830787, v1);
}

double sf68963() {
  VORN_STANDIN(68963);
  using namespace motion_b_globals;
  return GetGlobal(g830782);
}

double sf68970(double v1) {
  VORN_STANDIN(68970, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830782, v1);
}

double sf68978() {
  VORN_STANDIN(68978);
  using namespace motion_b_globals;
  return GetGlobal(g830867);
}

double sf68986(double v1) {
  VORN_STANDIN(68986, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830867, v1);
}

double sf68994() {
  VORN_STANDIN(68994);
  using namespace motion_b_globals;
  return GetGlobal(g830957);
}

double sf69002(double v1) {
  VORN_STANDIN(69002, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830957, v1);
}

double sf69010() {
  VORN_STANDIN(69010);
  using namespace motion_b_globals;
  return GetGlobal(g831052);
}

double sf69018(double v1) {
  VORN_STANDIN(69018, v1);
  using namespace motion_b_globals;
  return SetGlobal(g831052, v1);
}

double sf69028() {
  VORN_STANDIN(69028);
  using namespace motion_b_globals;
  return GetGlobal(g831117);
}

double sf69038(double v1) {
  VORN_STANDIN(69038, v1);
  using namespace motion_b_globals;
  return SetGlobal(g831117, v1);
}

double sf69047() {
  VORN_STANDIN(69047);
  using namespace motion_b_globals;
  return GetGlobal(g830772);
}

double sf69056(double v1) {
  VORN_STANDIN(69056, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830772, v1);
}

double sf69065() {
  VORN_STANDIN(69065);
  using namespace motion_b_globals;
  return GetGlobal(g830667);
}

double sf69074(double v1) {
  VORN_STANDIN(69074, v1);
  using namespace motion_b_globals;
  return SetGlobal(g830667, v1);
}

// While global 86889 holds word 1435540 the argument is ignored and the
// global takes the value of cell 1553774.
double sf68428(double v1) {
  VORN_ENTER(motion_b_globals, 68428, v1);
  const double held = oVC(1553774);
  if (Eq(g86889, 1435540))
    g86889 = held;
  else
    g86889 = v1;
  return Leave(0.0);
}

// The constant words: each names one list of the store, empty or not.

double sf68506() {
  VORN_STANDIN(68506);
  return 831723;
}

double sf68514() {
  VORN_STANDIN(68514);
  return 831848;
}

double sf68522() {
  VORN_STANDIN(68522);
  return 831973;
}

double sf68531() {
  VORN_STANDIN(68531);
  return 832123;
}

double sf68539() {
  VORN_STANDIN(68539);
  return 832248;
}

double sf68579() {
  VORN_STANDIN(68579);
  return 834933;
}
