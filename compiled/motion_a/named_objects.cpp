// The objects that the procedures of the motion sections act on.
//
// A named-object word gives the object at the current end of the link chain
// (1350702) of one fixed word: a sequence that succeeds the object hands on
// its block and its places and links the old object to the new one, so the
// word follows. A block-register object is the block object (an object of
// the list of 683789 under 682330) that holds the block number of a block
// register; an unexpected register value or search result is shown through
// the message word and the word goes on with what it has.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/motion_a/motion_a.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/register_setters/register_setters.h"
#include "compiled/show_steps/show_steps.h"

namespace named_objects {

// The object at the end of the chain of the fixed word w.
inline double NamedObject(double w) {
  sCSR();
  return Leave(sf18402(w));
}

// What one block-register object word reads: its register word, the cell
// that register value is tested against with its message and kind cell, and
// the cell the found object is tested against with its message and kind.
struct RegisterObject {
  double (*reg)();
  UL regTest, regMsg, regKind;
  UL objTest, objMsg, objKind;
};

inline double BlockRegisterObject(const RegisterObject& k) {
  double regTest = oVC(k.regTest), regKind = oVC(k.regKind);
  double objTest = oVC(k.objTest), objKind = oVC(k.objKind);
  sCSR();
  double r7s = 0.0;
  double n = k.reg();
  sfEqint(n, regTest);
  if (oifret == 1) sf35851(k.regMsg, regKind);
  double o = sf47162(683789, 682330, n);
  sfEqint(o, objTest);
  if (oifret == 1) sf35851(k.objMsg, objKind);
  r7s = o;
  return Leave(r7s);
}

}  // namespace named_objects

double sf66977() {
  VORN_STANDIN(66977);
  using namespace named_objects;
  return NamedObject(406638);
}

double sf72762() {
  VORN_STANDIN(72762);
  using namespace named_objects;
  return NamedObject(402367);
}

double sf66983() {
  VORN_STANDIN(66983);
  using namespace named_objects;
  return NamedObject(357021);
}

double sf66995() {
  VORN_STANDIN(66995);
  using namespace named_objects;
  return NamedObject(516131);
}

double sf66989() {
  VORN_STANDIN(66989);
  using namespace named_objects;
  return NamedObject(525264);
}

double sf67001() {
  VORN_STANDIN(67001);
  using namespace named_objects;
  return NamedObject(401370);
}

double sf67007() {
  VORN_STANDIN(67007);
  using namespace named_objects;
  return NamedObject(525179);
}

double sf67013() {
  VORN_STANDIN(67013);
  using namespace named_objects;
  return NamedObject(471876);
}

double sf67019() {
  VORN_STANDIN(67019);
  using namespace named_objects;
  return NamedObject(473407);
}

double sf1327845() {
  VORN_STANDIN(1327845);
  using namespace named_objects;
  return NamedObject(400291);
}

double sf67704() {
  VORN_STANDIN(67704);
  using namespace named_objects;
  return BlockRegisterObject({sf62183, 1503336, 1504700, 1504702, 1504707, 1504720, 1504722});
}

double sf67711() {
  VORN_STANDIN(67711);
  using namespace named_objects;
  return BlockRegisterObject({sf62189, 1504816, 1499061, 1486413, 1499090, 1503606, 1492742});
}

double sf67718() {
  VORN_STANDIN(67718);
  using namespace named_objects;
  return BlockRegisterObject({sf67043, 1504879, 1499891, 1498387, 1499245, 1492980, 1499012});
}

double sf67725() {
  VORN_STANDIN(67725);
  using namespace named_objects;
  return BlockRegisterObject({sf67049, 1504870, 1503972, 1504002, 1504037, 1504147, 1504167});
}
